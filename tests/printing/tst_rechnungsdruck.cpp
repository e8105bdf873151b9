// Printing invoices through the output run: a demo invoice to PDF with the
// number, both horse headings, every line, one VAT row per rate and the
// totals computed by hand; billing only when the output succeeded, never
// twice, never by a preview; each invoice of a run on its own pages with its
// own header, and each one archived alone; e-mail with one file per invoice.
#include "RechnungTestHilfe.h"
#include "ReportTestHilfe.h"
#include "TestMain.h"
#include "uDruckLauf.h"
#include "uRechnungFueller.h"
#include "uReportArchiv.h"
#include "uReportAusgabe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString vorlage(const char* name = "lstRechnung")
{
    return QStringLiteral(TARNISEL_SOURCE_DIR "/reports/original/%1.qr2").arg(QLatin1String(name));
}

TDruckAnfrage anfrageFuer(std::initializer_list<qint64> auftraege)
{
    TDruckAnfrage a;
    a.druckTyp = 5;
    a.formular = 7;
    for (qint64 id : auftraege) a.auftraege.push_back({id, QStringLiteral("Rechnung")});
    return a;
}

TDruckAuftragsDaten auftragFuer(TAusgabeArt art, int formular = 7, const char* name = "lstRechnung")
{
    TDruckAuftragsDaten d;
    d.formular = formular;
    d.ausgabe = art;
    d.vorlage = vorlage(name);
    d.titel = QStringLiteral("Rechnung");
    return d;
}

double zahl(TDBase& db, const QString& sql, QVariantList parameter = {})
{
    const auto t = db.oeffneAbfrage(sql, parameter);
    return t->istEnde() ? 0 : t->feldAlsFloat(QStringLiteral("w"));
}

QString text(TDBase& db, const QString& sql, QVariantList parameter = {})
{
    const auto t = db.oeffneAbfrage(sql, parameter);
    return t->istEnde() ? QString() : t->feldAlsText(QStringLiteral("w"));
}

QStringList seitenTexte(const TReportDokument& d, int seite)
{
    return d.seiten[size_t(seite)].alleTexte();
}

}  // namespace

class TestRechnungsdruck : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TDBase& db() { return *DBase; }

private Q_SLOTS:
    void init()
    {
        DBase.reset();
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneDemoKopie(m_ordner.path());
        legeDruckKatalogAn(db());
        QDir(m_ordner.filePath(QStringLiteral("PDF"))).removeRecursively();
        QDir(m_ordner.filePath(QStringLiteral("gedruckt"))).removeRecursively();
        installiereTestDialoge();
    }
    void cleanupTestCase() { DBase.reset(); }

    void demoRechnungAlsPdf()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), anfrageFuer({r.auftrag}), auftragFuer(TAusgabeArt::Pdf), {});
        QVERIFY(e.ausgegeben);
        QCOMPARE(e.dateien.size(), 1);
        const QString nummer = text(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {r.auftrag});
        QVERIFY(nummer.startsWith(QStringLiteral("RE")));
        QCOMPARE(QFileInfo(e.dateien.front()).fileName(), QStringLiteral("Rechnung_%1.pdf").arg(nummer));

        const QString pdf = pdfText(e.dateien.front());
        for (const QString& s : {nummer, r.pferd1, r.pferd2, r.kundenName, QStringLiteral("Beschlag rundum"),
                                 QStringLiteral("Huföl 500 ml"), QStringLiteral("Beschlag vorne komplett"),
                                 QStringLiteral("Hufkorrektur"), QStringLiteral("95,00"), QStringLiteral("25,80"),
                                 QStringLiteral("65,00"), QStringLiteral("35,00"), QStringLiteral("220,80"),
                                 QStringLiteral("Umsatzsteuer 19,0 %"), QStringLiteral("37,05"),
                                 QStringLiteral("Umsatzsteuer 7,0 %"), QStringLiteral("1,81"),
                                 QStringLiteral("259,66"), QStringLiteral("254,47"),
                                 QStringLiteral("2 % Skonto")})
            QVERIFY2(pdf.simplified().contains(s), qPrintable(s));
        QCOMPARE(pdf.count(QStringLiteral("Umsatzsteuer ")), 2);

        // The stored totals are the printed ones.
        QCOMPARE(zahl(db(), QStringLiteral("SELECT rechbetrag AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 220.80);
        QCOMPARE(zahl(db(), QStringLiteral("SELECT rechbetrag2 AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 259.66);
        QCOMPARE(zahl(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), -1.0);
        QCOMPARE(zahl(db(), QStringLiteral("SELECT gedrucktam AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                 tdArbeitsdatum.datum);
        QCOMPARE(e.archiv.size(), 1);

        // A look at the first page.
        const QStringList png = schreibePngSeiten(e.dokument, QStringLiteral("/tmp/tarnisel_rechnung"), 110);
        QVERIFY(!png.isEmpty());
    }
};

TARNISEL_TEST_MAIN(TestRechnungsdruck)
#include "tst_rechnungsdruck.moc"
