// Printing invoices through the output run: a demo invoice to PDF with the
// number, both horse headings, every line, one VAT row per rate and the
// totals computed by hand; billing only when the output succeeded, never
// twice, never by a preview; each invoice of a run on its own pages with its
// own header, and each one archived alone; e-mail with one file per invoice.
#include "RechnungTestHilfe.h"
#include "TestAbfrage.h"
#include "TestOrdner.h"
#include "TestVollePlatte.h"
#include "ReportTestHilfe.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "auftragNeuDialogU.h"
#include "auftragSummenU.h"
#include "rechnungsNrU.h"
#include "uDruckFunctions.h"
#include "stornoU.h"
#include "uAllgemein.h"
#include "uDB_Help.h"
#include "uDatensatz.h"
#include "uUhr.h"
#include "uDruckLauf.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uRechnungPosten.h"
#include "uRechnungFueller.h"
#include "uReportArchiv.h"
#include "uReportAusgabe.h"

#include <QDir>

#include <algorithm>
#include <QRegularExpression>
#include <QPainter>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <sqlite3.h>

namespace {

QString vorlage(const char* name = "lstRechnung")
{
    return (testQuellOrdner() + QStringLiteral("/reports/original/%1.qr2")).arg(QLatin1String(name));
}

TDruckAnfrage anfrageFuerRechnungsdruck(std::initializer_list<qint64> auftraege)
{
    TDruckAnfrage a;
    a.druckTyp = 5;
    a.formular = 7;
    for (qint64 id : auftraege) a.auftraege.push_back({id, QStringLiteral("Rechnung")});
    return a;
}

TDruckAuftragsDaten auftragFuerRechnungsdruck(TAusgabeArt art, int formular = 7, const char* name = "lstRechnung")
{
    TDruckAuftragsDaten d;
    d.formular = formular;
    d.ausgabe = art;
    d.vorlage = vorlage(name);
    d.titel = QStringLiteral("Rechnung");
    return d;
}

double wertRechnungsdruck(TDBase& db, const QString& sql, QVariantList parameter = {})
{
    const auto t = db.oeffneAbfrage(sql, parameter);
    return t->istEnde() ? 0 : t->feldAlsFloat(QStringLiteral("w"));
}

QString textRechnungsdruck(TDBase& db, const QString& sql, QVariantList parameter = {})
{
    return abfrageText(db, sql, parameter);
}

QStringList seitenTexte(const TReportDokument& d, int seite)
{
    return d.seiten[size_t(seite)].alleTexte();
}

// The text a component shows on the page, its lines joined, trimmed.
QString komponentenText(const TSeite& seite, const char* name)
{
    QStringList texte;
    for (const TTextLauf& t : seite.texte)
        if (t.komponente.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) texte << t.text;
    return texte.join(QLatin1Char(' ')).trimmed();
}

// The texts of a row as the invoice prints them.
QString zeile(const TRechnungsZeile& z)
{
    return QStringList{z.kopf, z.nummer, z.art, z.text, z.anzahl, z.einzelpreis, z.gesamt, z.mwst}.join(QLatin1Char('|'));
}

QStringList zeilen(TDBase& db, qint64 auftrag)
{
    QStringList r;
    for (const TRechnungsZeile& z : baueRechnungsZeilen(db, auftrag)) r << zeile(z);
    return r;
}

QStringList summen(TDBase& db, qint64 auftrag, bool skonto = false)
{
    TZahlungsbedingung b;
    b.mitSkonto = skonto;
    b.kond.prozent = skonto ? 2 : 0;
    QStringList r;
    for (const TSummenZeile& z : baueSummenBlock(berechneAuftragsSummen(db, auftrag), b).zeilen)
        r << QStringList{z.titel, z.betrag, z.waehrung}.join(QLatin1Char('|'));
    return r;
}

// The invoice as the preview would show it.
TReportDokument vorschau(TDBase& db, const TDruckAnfrage& a, int formular = 7)
{
    TDruckAuftragsDaten d = auftragFuerRechnungsdruck(TAusgabeArt::Bildschirm, formular);
    TReportDokument gezeigt;
    TAusgabeWege wege;
    wege.vorschau = [&](const TReportDokument& dok) { gezeigt = dok; };
    fuehreDruckAus(db, a, d, wege);
    return gezeigt;
}

// The invoice forms and their shipped templates, as a table of cases.
void rechnungsVorlagen()
{
    QTest::addColumn<int>("formular");
    QTest::addColumn<QString>("vorlage");
    QTest::newRow("7") << 7 << "lstRechnung";
    QTest::newRow("34") << 34 << "lstRechnung2";
    QTest::newRow("35") << 35 << "lstRechnung_Mac";
    QTest::newRow("25") << 25 << "lstQuittungVorg";
}

}  // namespace

class TestRechnungsdruck : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TDBase& db() { return *DBase; }

    bool fehuehre(qint64 auftrag, TAusgabeArt art, const TAusgabeWege& wege, TDruckLaufErgebnis* ergebnis = nullptr)
    {
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), anfrageFuerRechnungsdruck({auftrag}), auftragFuerRechnungsdruck(art), wege);
        if (ergebnis) *ergebnis = e;
        return e.ausgegeben;
    }

private Q_SLOTS:
    void init()
    {
        DBase.reset();
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneDemoKopie(m_ordner.path());
        legeDruckKatalogAn(db());
        ladeDemoMandant(db());
        QDir(m_ordner.filePath(QStringLiteral("PDF"))).removeRecursively();
        QDir(m_ordner.filePath(QStringLiteral("gedruckt"))).removeRecursively();
        installiereTestDialoge();
    }
    void cleanupTestCase() { DBase.reset(); }

    void demoRechnungAlsPdf()
    {
        // A logo: a horseshoe in the company's colour.
        QImage logo(480, 240, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        {
            QPainter p(&logo);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 34, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRect(30, 25, 190, 190), 200 * 16, 320 * 16);
            p.setFont(QFont(QStringLiteral("Liberation Serif"), 54, QFont::Bold));
            p.drawText(QRect(235, 40, 245, 160), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("HB"));
        }
        Logo = m_ordner.filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(Logo));
        hufprotokollaufrechnung = QStringLiteral("1245");

        const TDemoRechnung r = legeDemoRechnungAn(db());
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), anfrageFuerRechnungsdruck({r.auftrag}), auftragFuerRechnungsdruck(TAusgabeArt::Pdf), {});
        QVERIFY(e.ausgegeben);
        QCOMPARE(e.dateien.size(), 1);
        const QString nummer = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {r.auftrag});
        QVERIFY(nummer.startsWith(QStringLiteral("RE")));
        QCOMPARE(QFileInfo(e.dateien.front()).fileName(), QStringLiteral("Rechnung_%1.pdf").arg(nummer));

        const QString pdf = pdfText(e.dateien.front());
        for (const QString& s : {nummer, Mandant.vollerName, Mandant.bank1.iban, r.pferd1, r.pferd2, r.kundenName, QStringLiteral("Beschlag rundum"),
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
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT rechbetrag AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 220.80);
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT rechbetrag2 AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 259.66);
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), -1.0);
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT gedrucktam AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                 tdArbeitsdatum.datum);
        QCOMPARE(e.archiv.size(), 1);

        // A look at the first page.
        const QStringList png = schreibePngSeiten(e.dokument, QDir(bildOrdner(m_ordner.path())).filePath(QStringLiteral("tarnisel_rechnung")), 110);
        QVERIFY(!png.isEmpty());
    }

    void zeilenJePferd()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        const QStringList z = zeilen(db(), r.auftrag);
        QCOMPARE(z.size(), 4);
        // Each horse's first line carries its heading (with the stable); the
        // amounts are the cents the totals add up.
        QVERIFY2(z[0].startsWith(r.pferd2), qPrintable(z[0]));
        QVERIFY(z[0].endsWith(QStringLiteral("|1|Lst. 202|Hufkorrektur|1|35,00|35,00|19,0")));
        QVERIFY(z[1].startsWith(r.pferd1));
        QVERIFY(z[2].startsWith(QStringLiteral("|3|Art. 301|Huföl 500 ml|2|12,90|25,80|7,0")));
        QCOMPARE(z[3], QStringLiteral("|4|L.grp G9|Beschlag vorne komplett|1|65,00|65,00|19,0"));
        QCOMPARE(summen(db(), r.auftrag, true),
                 (QStringList{QStringLiteral("Nettobetrag|220,80|EUR"), QStringLiteral("Umsatzsteuer  19,0 %|37,05|EUR"),
                              QStringLiteral("Umsatzsteuer  7,0 %|1,81|EUR"), QStringLiteral("||"),
                              QStringLiteral("Rechnungsbetrag|259,66|EUR"),
                              QStringLiteral("Rechnungsbetrag minus Skonto|254,47|EUR")}));
    }

    void pferdEntferntAllgemein()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        // A line without horse and a line whose horse link is gone follow
        // the horses under the neutral heading; nothing is left out.
        db().fuehreSqlAus(QStringLiteral("DELETE FROM vbauftragpferd WHERE nid = %1").arg(r.vb[1]));
        fuegePostenHinzu(db(), r.auftrag, r.vb[0], 1, 9002, 1);
        db().fuehreSqlAus(QStringLiteral("INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, [index], nr,"
                                         " bezeichnung, anzahl, preis, mwst) VALUES (99001, %1, 0, 99, 0, '',"
                                         " 'Anfahrt', 1, 12.5, 19)").arg(r.auftrag));
        const std::vector<TRechnungsZeile> z = baueRechnungsZeilen(db(), r.auftrag);
        QStringList texte;
        for (const TRechnungsZeile& x : z) texte << x.kopf + QLatin1Char(':') + x.text;
        QCOMPARE(texte, (QStringList{r.pferd1 + QStringLiteral(" (Hof Brandt):Beschlag rundum"), QStringLiteral(":Huföl 500 ml"),
                                     QStringLiteral(":Beschlag vorne komplett"), QStringLiteral(":Hufkorrektur"),
                                     QStringLiteral("Allgemein:Hufkorrektur"), QStringLiteral(":Anfahrt")}));
    }

    void gruppen_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("eingefroren");
        QTest::addColumn<QStringList>("erwartet");
        const QString gruppe = QStringLiteral("|1|L.grp G9|Beschlag vorne komplett|1|65,00|65,00|19,0");
        const QString gruppeLeer = QStringLiteral("|1|L.grp G9|Beschlag vorne komplett|1|||");
        for (bool eingefroren : {false, true}) {
            const char* art = eingefroren ? "eingefroren" : "offen";
            QTest::newRow(qPrintable(QStringLiteral("0 %1").arg(QLatin1String(art)))) << 0 << eingefroren << QStringList{gruppe};
            QTest::newRow(qPrintable(QStringLiteral("1 %1").arg(QLatin1String(art))))
                << 1 << eingefroren
                << QStringList{gruppe, QStringLiteral("||Lst. 203|Eisen vorne|2|-||19,0"),
                               QStringLiteral("||Lst. 204|Aufschlagen|1|-||19,0")};
            QTest::newRow(qPrintable(QStringLiteral("2 %1").arg(QLatin1String(art))))
                << 2 << eingefroren
                << QStringList{gruppeLeer, QStringLiteral("||Lst. 203|Eisen vorne|2|20,00|40,00|19,0"),
                               QStringLiteral("||Lst. 204|Aufschlagen|1|25,00|25,00|19,0")};
            QTest::newRow(qPrintable(QStringLiteral("3 %1").arg(QLatin1String(art))))
                << 3 << eingefroren
                << QStringList{QStringLiteral("|1|Lst. 203|Eisen vorne|2|20,00|40,00|19,0"),
                               QStringLiteral("||Lst. 204|Aufschlagen|1|25,00|25,00|19,0")};
        }
    }
    void gruppen()
    {
        QFETCH(int, modus);
        QFETCH(bool, eingefroren);
        QFETCH(QStringList, erwartet);
        TDemoRechnung r = waehleDemoKunde(db());
        TTestAuftrag a;
        a.id = 99101;
        a.besitzer = r.kunde;
        a.waehrung = 0;
        schreibeAuftrag(db(), a);
        fuegePostenHinzu(db(), a.id, 0, 0, 9021, 1);
        if (eingefroren) {
            rechneAuftragAb(db(), a.id, true);
            // The catalogue changes after billing; the invoice keeps what was billed.
            db().fuehreSqlAus(QStringLiteral("UPDATE leistungen SET preis1 = 99, preis1euro = 99, bezeichnung = 'neu'"
                                             " WHERE id IN (9003, 9004)"));
        }
        LAGruppeRechnung = quint8(modus);
        QCOMPARE(zeilen(db(), a.id), erwartet);
    }

    void eingefroreneGruppeGenau()
    {
        // "#!1" is a prefix of "#!10": every member keeps its own fields.
        TTestAuftrag a;
        a.id = 99102;
        a.abgerechnet = -1;
        a.waehrung = 0;
        schreibeAuftrag(db(), a);
        QString textRechnungsdruck;
        for (int i = 1; i <= 11; ++i)
            textRechnungsdruck += QStringLiteral("#!%1l=Glied %1;0;1;%1;N%1;%2.0000;%2.0000;19.0000;").arg(i).arg(i * 10);
        db().fuehreSqlAus(QStringLiteral("INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, [index], nr,"
                                         " bezeichnung, anzahl, preis, mwst, freezeLAGrp) VALUES (99002, 99102, 0, 0, 9021,"
                                         " 'G9', 'Gruppe', 1, 660, 19, '%1')").arg(textRechnungsdruck));
        LAGruppeRechnung = 2;
        const QStringList z = zeilen(db(), a.id);
        QCOMPARE(z.size(), 12);
        QCOMPARE(z[1], QStringLiteral("||Lst. N1|Glied 1|1|10,00|10,00|19,0"));
        QCOMPARE(z[10], QStringLiteral("||Lst. N10|Glied 10|1|100,00|100,00|19,0"));
        QCOMPARE(z[11], QStringLiteral("||Lst. N11|Glied 11|1|110,00|110,00|19,0"));
    }

    // A group line of count 2 bills two groups: its members print twice
    // their counts, and the rows that carry amounts add up to what the
    // group line bills and to the invoice's net amount.
    void gruppeMitAnzahl_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("eingefroren");
        QTest::addColumn<QStringList>("erwartet");
        const QStringList glieder{QStringLiteral("||Lst. 203|Eisen vorne|4|20,00|80,00|19,0"),
                                  QStringLiteral("||Lst. 204|Aufschlagen|2|25,00|50,00|19,0")};
        for (bool eingefroren : {false, true}) {
            const QString art = eingefroren ? QStringLiteral(" eingefroren") : QStringLiteral(" offen");
            QTest::newRow(qPrintable(QStringLiteral("2") + art))
                << 2 << eingefroren
                << QStringList{QStringLiteral("|1|L.grp G9|Beschlag vorne komplett|2|||")} + glieder;
            QTest::newRow(qPrintable(QStringLiteral("3") + art))
                << 3 << eingefroren
                << QStringList{QStringLiteral("|1|Lst. 203|Eisen vorne|4|20,00|80,00|19,0"), glieder[1]};
        }
    }
    void gruppeMitAnzahl()
    {
        QFETCH(int, modus);
        QFETCH(bool, eingefroren);
        QFETCH(QStringList, erwartet);
        TTestAuftrag a;
        a.id = 99103;
        a.besitzer = waehleDemoKunde(db()).kunde;
        a.waehrung = 0;
        schreibeAuftrag(db(), a);
        fuegePostenHinzu(db(), a.id, 0, 0, 9021, 2);
        if (eingefroren) rechneAuftragAb(db(), a.id, true);
        LAGruppeRechnung = quint8(modus);
        QCOMPARE(zeilen(db(), a.id), erwartet);
        TCent gedruckt = 0;
        for (const TRechnungsZeile& z : baueRechnungsZeilen(db(), a.id)) gedruckt += z.betrag;
        QCOMPARE(betragZuText(gedruckt), QStringLiteral("130,00"));
        QCOMPARE(betragZuText(berechneAuftragsSummen(db(), a.id).netto), QStringLiteral("130,00"));
    }

    // The running number names the order's lines: a group's members and a
    // line from position 900 take none, and the numbers have no gap.
    void nummernOhneLuecke_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<QStringList>("erwartet");  // text and number of every row
        const QString vor = QStringLiteral("Vorher 1");
        QTest::newRow("0") << 0
                           << QStringList{vor, QStringLiteral("Beschlag vorne komplett 2"), QStringLiteral("Hinweis "),
                                          QStringLiteral("Nachher 3")};
        for (int modus : {1, 2})
            QTest::newRow(qPrintable(QString::number(modus)))
                << modus
                << QStringList{vor, QStringLiteral("Beschlag vorne komplett 2"), QStringLiteral("Eisen vorne "),
                               QStringLiteral("Aufschlagen "), QStringLiteral("Hinweis "), QStringLiteral("Nachher 3")};
        QTest::newRow("3") << 3
                           << QStringList{vor, QStringLiteral("Eisen vorne 2"), QStringLiteral("Aufschlagen "),
                                          QStringLiteral("Hinweis "), QStringLiteral("Nachher 3")};
    }
    void nummernOhneLuecke()
    {
        QFETCH(int, modus);
        QFETCH(QStringList, erwartet);
        TTestAuftrag a;
        a.id = 99104;
        a.waehrung = 0;
        schreibeAuftrag(db(), a);
        // In the order they were added: a note from position 900 between the lines.
        const QString zeile = QStringLiteral("INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, [index], nr,"
                                             " bezeichnung, anzahl, preis, mwst, position) VALUES (%1, 99104, 0, %2, %3,"
                                             " '%4', '%5', 1, %6, 19, %7)");
        db().fuehreSqlAus(zeile.arg(99011).arg(99).arg(0).arg(QString(), QStringLiteral("Vorher")).arg(10).arg(1));
        db().fuehreSqlAus(zeile.arg(99012).arg(0).arg(9021).arg(QStringLiteral("G9"), QStringLiteral("Beschlag vorne komplett"))
                              .arg(65).arg(2));
        db().fuehreSqlAus(zeile.arg(99013).arg(99).arg(0).arg(QString(), QStringLiteral("Hinweis")).arg(0).arg(950));
        db().fuehreSqlAus(zeile.arg(99014).arg(99).arg(0).arg(QString(), QStringLiteral("Nachher")).arg(5).arg(3));
        LAReihenfolge = 0;
        LAGruppeRechnung = quint8(modus);
        QStringList gedruckt;
        for (const TRechnungsZeile& z : baueRechnungsZeilen(db(), a.id)) gedruckt << z.text + QLatin1Char(' ') + z.nummer;
        QCOMPARE(gedruckt, erwartet);
    }

    void vorschauAendertNichts()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        const int nummern = int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr")));
        const TReportDokument d = vorschau(db(), anfrageFuerRechnungsdruck({r.auftrag}));
        QVERIFY(seitenTexte(d, 0).contains(QStringLiteral("beim \"Ausdruck\"")));
        QCOMPARE(int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr"))), nummern);
        const auto t = db().oeffneAbfrage(QStringLiteral("SELECT abgerechnet, gedrucktam, rechnungsnr FROM auftrag WHERE id = ?1"),
                                          {r.auftrag});
        QCOMPARE(t->feldAlsInt("abgerechnet"), 0);
        QVERIFY(t->feldAlsFloat("gedrucktam") == 0);
        QVERIFY(!QDir(m_ordner.filePath(QStringLiteral("gedruckt"))).exists());
    }

    void zweiterDruckOhneNeueNummer()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        QVERIFY(fuehreDruckAus(db(), anfrageFuerRechnungsdruck({r.auftrag}), auftragFuerRechnungsdruck(TAusgabeArt::Pdf), {}).ausgegeben);
        const QString nummer = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {r.auftrag});
        const int nummern = int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr")));
        tdArbeitsdatum = tDatumAus(tdArbeitsdatum.datum + 3);
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), anfrageFuerRechnungsdruck({r.auftrag}), auftragFuerRechnungsdruck(TAusgabeArt::Pdf), {});
        QVERIFY(e.ausgegeben);
        QCOMPARE(textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), nummer);
        QCOMPARE(int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr"))), nummern);
        // The first print date stays, and the file of the first print too.
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT gedrucktam AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                 tdArbeitsdatum.datum - 3);
        QCOMPARE(QFileInfo(e.dateien.front()).fileName(), QStringLiteral("Rechnung_%1-2.pdf").arg(nummer));
        QCOMPARE(e.archiv.size(), 1);
        QCOMPARE(QDir(archivOrdner()).entryList(QDir::Files).size(), 2);
        // The reprint is archived beside the first print, which stays.
        QCOMPARE(QFileInfo(e.archiv.front()).fileName(), QStringLiteral("%1_R-2.qrs").arg(r.auftrag));
        QVERIFY(QFileInfo::exists(QDir(archivOrdner()).filePath(QStringLiteral("%1_R.qrs").arg(r.auftrag))));
    }

    void fehlgeschlageneAusgabeHinterlaesstNichts()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        const int nummern = int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr")));
        TTestDialoge& dialoge = installiereTestDialoge();
        TAusgabeWege wege;
        wege.drucker = [](const TReportDokument&, QString* fehler) {
            *fehler = QStringLiteral("Der Drucker hat den Auftrag abgelehnt.");
            return false;
        };
        QVERIFY(!fehuehre(r.auftrag, TAusgabeArt::Drucker, wege));
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Der Drucker hat den Auftrag abgelehnt.")});
        // The PDF folder cannot be made: a file stands in its place.
        schreibeDatei(pdfOrdner());
        QVERIFY(!fehuehre(r.auftrag, TAusgabeArt::Pdf, {}));
        QVERIFY(!fehuehre(r.auftrag, TAusgabeArt::Email, {}));
        QCOMPARE(int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr"))), nummern);
        const auto t = db().oeffneAbfrage(QStringLiteral("SELECT abgerechnet, gedrucktam, rechnungsnr FROM auftrag WHERE id = ?1"),
                                          {r.auftrag});
        QCOMPARE(t->feldAlsInt("abgerechnet"), 0);
        QVERIFY(t->feldAlsFloat("gedrucktam") == 0);
        QVERIFY(t->feldAlsText("rechnungsnr").isEmpty());
        QVERIFY(!QDir(archivOrdner()).exists());
        QFile::remove(pdfOrdner());
    }

    // The files get their names only after the COMMIT: while it runs, only
    // their unfinished twins exist, so a crash at that moment leaves no file
    // that shows a number the database never billed.
    void dateiErstNachDemCommit_data()
    {
        QTest::addColumn<int>("artZahl");
        QTest::newRow("PDF") << int(TAusgabeArt::Pdf);
        QTest::newRow("E-Mail") << int(TAusgabeArt::Email);
    }
    void dateiErstNachDemCommit()
    {
        QFETCH(int, artZahl);
        const auto art = TAusgabeArt(artZahl);
        const TDemoRechnung r = legeDemoRechnungAn(db());
        QStringList beimCommit;
        sqlite3_commit_hook(
            db().handle(),
            [](void* liste) {
                *static_cast<QStringList*>(liste) += QDir(pdfOrdner()).entryList(QDir::Files | QDir::Hidden);
                return 0;
            },
            &beimCommit);
        TAusgabeWege wege;
        QStringList angehaengt;
        wege.email = [&](const TMail& m, QString*) {
            angehaengt += m.anhaenge;
            return true;
        };
        TDruckLaufErgebnis e;
        const bool ausgegeben = fehuehre(r.auftrag, art, wege, &e);
        sqlite3_commit_hook(db().handle(), nullptr, nullptr);
        QVERIFY(ausgegeben);
        QVERIFY(!beimCommit.isEmpty());
        for (const QString& name : std::as_const(beimCommit))
            QVERIFY2(name.endsWith(QLatin1String(".pdf.unfertig")), qPrintable(name));
        const QString nummer = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {r.auftrag});
        const QString name = QStringLiteral("Rechnung_%1.pdf").arg(nummer);
        QCOMPARE(QDir(pdfOrdner()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QCOMPARE(e.dateien, QStringList{QDir(pdfOrdner()).filePath(name)});
        if (art == TAusgabeArt::Email) QCOMPARE(angehaengt, QStringList{QDir::toNativeSeparators(e.dateien.front())});
        QVERIFY(pdfText(e.dateien.front()).contains(nummer));
    }

    // A COMMIT that fails at the last moment leaves neither a number nor a file.
    void scheiternderCommitHinterlaesstNichts()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        const int nummern = int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr")));
        installiereTestDialoge();
        sqlite3_commit_hook(db().handle(), [](void*) { return 1; }, nullptr);
        const bool ausgegeben = fehuehre(r.auftrag, TAusgabeArt::Pdf, {});
        sqlite3_commit_hook(db().handle(), nullptr, nullptr);
        QVERIFY(!ausgegeben);
        QCOMPARE(int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr"))), nummern);
        QCOMPARE(QDir(pdfOrdner()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A run that fails after drawing the number, at its record (the archive
    // folder cannot be written) or at its COMMIT: the number the printer took
    // stays used, journaled, and the next invoice gets the next one; a PDF or
    // an e-mail, which leave only after the COMMIT, give it back: nothing in
    // rechnungsnr, the journal unchanged, and the next run draws it. The order
    // stays unbilled either way, and the message names every invoice of the
    // run on paper with its order: those whose numbers stay used, and those
    // whose row was refused too (the disk of the database is full), since
    // only this session knows their numbers; the run is not done.
    void nummerBleibtNurAufPapier_data()
    {
        QTest::addColumn<int>("artZahl");
        QTest::addColumn<bool>("amCommit");
        // What becomes of the drawn numbers: 0 given back, 1 kept while the
        // orders stay unbilled, 2 kept with the billing committed (paper
        // that went out stays billed although the run's record is missing),
        // 3 on paper while their rows are refused too (the disk is full),
        // 4 the last one's row refused, the others kept.
        QTest::addColumn<int>("folge");
        QTest::addColumn<int>("rechnungen");  // invoices of the run
        QTest::newRow("Drucker, Lauf") << int(TAusgabeArt::Drucker) << false << 2 << 1;
        QTest::newRow("Drucker, COMMIT") << int(TAusgabeArt::Drucker) << true << 1 << 1;
        QTest::newRow("Drucker, COMMIT, zwei Rechnungen") << int(TAusgabeArt::Drucker) << true << 1 << 2;
        QTest::newRow("Drucker, COMMIT, volle Platte") << int(TAusgabeArt::Drucker) << true << 3 << 1;
        QTest::newRow("Drucker, COMMIT, volle Platte, zwei Rechnungen") << int(TAusgabeArt::Drucker) << true << 3 << 2;
        QTest::newRow("Drucker, COMMIT, zweite Nummer abgelehnt") << int(TAusgabeArt::Drucker) << true << 4 << 2;
        QTest::newRow("PDF, Lauf") << int(TAusgabeArt::Pdf) << false << 0 << 1;
        QTest::newRow("PDF, COMMIT") << int(TAusgabeArt::Pdf) << true << 0 << 1;
        QTest::newRow("E-Mail, Lauf") << int(TAusgabeArt::Email) << false << 0 << 1;
        QTest::newRow("E-Mail, COMMIT") << int(TAusgabeArt::Email) << true << 0 << 1;
    }
    void nummerBleibtNurAufPapier()
    {
        QFETCH(int, artZahl);
        QFETCH(bool, amCommit);
        QFETCH(int, folge);
        QFETCH(int, rechnungen);
        const auto art = TAusgabeArt(artZahl);
        // How many of the run's numbers keep their row (the first ones), how
        // many are lost (the last ones).
        const int behalten = folge == 1 || folge == 2 ? rechnungen : folge == 4 ? rechnungen - 1 : 0;
        const int verloren = folge == 3 ? rechnungen : folge == 4 ? 1 : 0;
        const bool abgerechnet = folge == 2;
        const bool ungebucht = folge == 1 || folge >= 3;  // on paper, the orders unbilled
        // Numbers on paper stay drawn for the session's database file, so
        // such a run gets a database of its own; for the full disk on a small
        // disk filled when the run commits and again once its rollback has
        // freed what its journal held.
        std::optional<TKleinePlatte> platte;
        if (ungebucht) {
            const QString ordner = m_ordner.filePath(QStringLiteral("eigen%1_%2").arg(folge).arg(rechnungen));
            if (folge == 3) {
                platte.emplace(ordner, 32 * 1024 * 1024);
                if (!platte->warumNicht().isEmpty()) QSKIP(qPrintable(platte->warumNicht()));
            } else {
                QVERIFY(QDir().mkpath(ordner));
            }
            DBase.reset();
            DBase = oeffneDemoKopie(ordner);
            legeDruckKatalogAn(db());
            ladeDemoMandant(db());
        }
        TDruckAnfrage anfrage = anfrageFuerRechnungsdruck({});
        std::vector<TDemoRechnung> r;
        for (int i = 0; i < rechnungen; ++i) {
            r.push_back(legeDemoRechnungAn(db(), i));
            anfrage.auftraege.push_back({r.back().auftrag, QStringLiteral("Rechnung")});
        }
        const QString gezogen = rechneAuftragAb(db(), r.front().auftrag, false);
        // The numbers the run draws, one after the other.
        const auto naechste = [](const QString& nummer) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(.*?)(\\d+)$")).match(nummer);
            return m.captured(1) + QString::number(m.captured(2).toLongLong() + 1);
        };
        QStringList gedruckt{gezogen};
        while (gedruckt.size() < rechnungen) gedruckt << naechste(gedruckt.last());
        const int nummern = int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr")));
        TTestDialoge& dialoge = installiereTestDialoge();
        TAusgabeWege wege;
        wege.drucker = [](const TReportDokument&, QString*) { return true; };
        wege.email = [](const TMail&, QString*) { return true; };
        // The COMMITs from the run's on, one bit each (lowest first): 1 fails.
        // The run's fails; what follows it commits, but the row of the last
        // number where only that one is refused.
        unsigned scheitern = folge == 4 ? 1u | 1u << rechnungen : 1u;
        if (amCommit)
            fDruckHaltepunkt = [this, &scheitern, &platte](TDruckSchritt schritt) {
                if (platte && (schritt == TDruckSchritt::VorCommit || schritt == TDruckSchritt::NachGescheitertemCommit))
                    platte->fuelle();
                if (schritt != TDruckSchritt::VorCommit || platte) return;
                sqlite3_commit_hook(
                    db().handle(),
                    [](void* n) {
                        unsigned& bits = *static_cast<unsigned*>(n);
                        const int ab = int(bits & 1u);
                        bits >>= 1;
                        return ab;
                    },
                    &scheitern);
            };
        else
            schreibeDatei(archivOrdner());
        db().setzeJournal(true);
        const QStringList journalVorher = journalZeilen(db().journalDatei());
        const TDruckLaufErgebnis e =
            fuehreDruckAus(db(), anfrage, auftragFuerRechnungsdruck(art), wege);
        fDruckHaltepunkt = {};
        sqlite3_commit_hook(db().handle(), nullptr, nullptr);
        if (platte) platte->gibFrei();
        QFile::remove(archivOrdner());
        QCOMPARE(e.ausgegeben, abgerechnet);
        QVERIFY(!dialoge.texte().isEmpty());
        QStringList seiten;
        for (int i = 0; i < int(e.dokument.seiten.size()); ++i) seiten += seitenTexte(e.dokument, i);
        for (const QString& nummer : std::as_const(gedruckt))
            if (folge > 0) QVERIFY2(seiten.contains(nummer), qPrintable(nummer));
        // Only numbers on paper of unbilled orders are named, each with its
        // order under what becomes of it, then why the run failed: a PDF or
        // an e-mail that gave its numbers back names none.
        const QString meldung = dialoge.texte().join(QStringLiteral("\n\n"));
        const QString bleiben = QStringLiteral("ihre Nummern bleiben belegt und werden nicht noch einmal vergeben");
        const QString nochmal = QStringLiteral("können noch einmal vergeben werden");
        QVERIFY2(meldung.contains(bleiben) == (behalten > 0 && !abgerechnet), qPrintable(meldung));
        QVERIFY2(meldung.contains(nochmal) == (verloren > 0), qPrintable(meldung));
        QVERIFY2(meldung.contains(QStringLiteral("nicht gebucht")) == ungebucht, qPrintable(meldung));
        if (ungebucht) {
            QCOMPARE(dialoge.texte().size(), 1);
            QVERIFY2(meldung.startsWith(QStringLiteral("Der Druck ist ausgeführt, aber nicht gebucht: die Aufträge sind "
                                                       "nicht abgerechnet. Diese Rechnungen stehen auf dem Papier")),
                     qPrintable(meldung));
            for (int i = 0; i < rechnungen; ++i) {
                const QString zeile = QStringLiteral("\nRechnung %1 zum Auftrag %2\n")
                                          .arg(gedruckt[i], textRechnungsdruck(db(), QStringLiteral("SELECT auftragsnr AS w FROM auftrag WHERE id = ?1"),
                                                                               {r[size_t(i)].auftrag}));
                const qsizetype wo = meldung.indexOf(zeile);
                QVERIFY2(wo > 0, qPrintable(meldung));
                // Under the sentence of its own group.
                const qsizetype bleibtBei = meldung.indexOf(bleiben);
                const qsizetype nochmalBei = meldung.indexOf(nochmal);
                if (i < behalten)
                    QVERIFY2(bleibtBei >= 0 && bleibtBei < wo && (nochmalBei < 0 || wo < nochmalBei), qPrintable(meldung));
                else
                    QVERIFY2(nochmalBei >= 0 && nochmalBei < wo, qPrintable(meldung));
            }
            QCOMPARE(meldung.count(QStringLiteral(" zum Auftrag ")), rechnungen);
            QVERIFY2(meldung.contains(QStringLiteral("Geben Sie diese Ausdrucke nicht heraus, und drucken Sie die "
                                                     "Aufträge erneut, sobald der Fehler behoben ist.\n\n")),
                     qPrintable(meldung));
            if (folge == 3) QVERIFY2(meldung.contains(QStringLiteral("Der Datenträger ist voll.")), qPrintable(meldung));
        }
        // Paper billed without its record: the folder's message says so.
        if (folge == 2)
            QVERIFY2(meldung.contains(QStringLiteral("kann nicht angelegt werden. Der Druck ist ausgeführt, aber nicht "
                                                     "archiviert.\n")),
                     qPrintable(meldung));

        for (const TDemoRechnung& a : r)
            QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {a.auftrag}),
                     abgerechnet ? -1.0 : 0.0);
        QCOMPARE(int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr"))), nummern + behalten);
        for (int i = 0; i < rechnungen; ++i)
            QCOMPARE(int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr WHERE rechnungsnr = ?1"),
                                            {gedruckt[i]})),
                     i < behalten ? 1 : 0);
        const QStringList neu = journalZeilen(db().journalDatei()).mid(journalVorher.size());
        if (abgerechnet) {
            const QStringList zeile = neu.filter(QStringLiteral("INSERT INTO rechnungsnr"));
            QCOMPARE(zeile.size(), 1);
            QVERIFY2(zeile.front().contains(gezogen), qPrintable(zeile.front()));
        } else {
            QCOMPARE(neu.size(), 2 * behalten);  // each kept number's row and its id
            for (int i = 0; i < behalten; ++i)
                QVERIFY2(neu[2 * i].startsWith(QStringLiteral("INSERT INTO rechnungsnr")) && neu[2 * i].contains(gedruckt[i]),
                         qPrintable(neu[2 * i]));
        }
        db().setzeJournal(false);

        QVERIFY(fehuehre(r.front().auftrag, TAusgabeArt::Pdf, {}));
        const QString neueNummer =
            textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {r.front().auftrag});
        // A billed order prints its own number again; an unbilled one takes
        // the given-back number or, after numbers on paper (kept, or known
        // only to this session), the one after the last.
        QCOMPARE(neueNummer, folge == 0 || folge == 2 ? gezogen : naechste(gedruckt.last()));
    }

    // A run that bills decides by its own COMMIT what becomes of its
    // numbers, files and mails: inside a transaction already open (where its
    // end would only release a savepoint) it is refused before anything is
    // drawn or goes out. A preview bills nothing and is shown.
    void druckInOffenerTransaktion_data()
    {
        QTest::addColumn<int>("artZahl");
        QTest::newRow("Drucker") << int(TAusgabeArt::Drucker);
        QTest::newRow("Vorschau") << int(TAusgabeArt::Bildschirm);
    }
    void druckInOffenerTransaktion()
    {
        QFETCH(int, artZahl);
        const auto art = TAusgabeArt(artZahl);
        const TDemoRechnung r = legeDemoRechnungAn(db());
        const int nummern = int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr")));
        int ausgaben = 0;
        TAusgabeWege wege;
        wege.drucker = [&ausgaben](const TReportDokument&, QString*) { return ++ausgaben > 0; };
        wege.vorschau = [&ausgaben](const TReportDokument&) { ++ausgaben; };
        {
            TTransaktion offen(db());
            if (art == TAusgabeArt::Bildschirm)
                QVERIFY(fehuehre(r.auftrag, art, wege));
            else
                QVERIFY_THROWS_EXCEPTION(EAssertionFailed, fehuehre(r.auftrag, art, wege));
            offen.bestaetige();
        }
        QCOMPARE(ausgaben, art == TAusgabeArt::Bildschirm ? 1 : 0);
        QCOMPARE(int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr"))), nummern);
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 0.0);
    }

    // What a run that never committed left behind goes at the next start;
    // every other file stays.
    void unfertigeBelegeWerdenEntfernt()
    {
        QDir().mkpath(pdfOrdner());
        const QDir ordner(pdfOrdner());
        for (const char* name : {"Rechnung_RE10023.pdf.unfertig", ".Rechnung_RE10024.pdf.unfertig", "Rechnung_RE10022.pdf",
                                 "Liste.unfertig.pdf", "notiz.txt"})
            schreibeDatei(ordner.filePath(QLatin1String(name)), "x");
        entferneUnfertigeBelege();
        QCOMPARE(ordner.entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"Liste.unfertig.pdf", "Rechnung_RE10022.pdf", "notiz.txt"}));
    }

    // A print that fails after drawing the first number of a new circle
    // leaves the circle new: the next print draws that number again, with
    // the start value the circle's one-time exception keeps.
    void fehlgeschlagenerDruckLaesstKreisNeu()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        RechKreis = QStringLiteral("N{MM}-");
        RechNrWechsel = 1;
        bRechKreisNeu = true;
        TAusgabeWege wege;
        wege.drucker = [](const TReportDokument&, QString* fehler) {
            *fehler = QStringLiteral("Papierstau");
            return false;
        };
        QVERIFY(!fehuehre(r.auftrag, TAusgabeArt::Drucker, wege));
        QVERIFY(bRechKreisNeu);
        QCOMPARE(RechStart, 10000);
        QVERIFY(fehuehre(r.auftrag, TAusgabeArt::Pdf, {}));
        QCOMPARE(textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                 QStringLiteral("N3-10001"));
        QVERIFY(!bRechKreisNeu);
    }

    // The gross lines on paper add up to the invoice amount when net prices
    // print gross, as the net lines add up to the net amount otherwise: each
    // line is rounded to cents before the lines are summed.
    void zeilenErgebenDieSumme_data()
    {
        QTest::addColumn<QString>("zeilen");  // count x net price @ rate, per line
        QTest::addColumn<bool>("brutto");
        QTest::addColumn<QString>("summe");
        QTest::newRow("drei Zeilen 1 x 1,03 brutto") << "1x1.03@19;1x1.03@19;1x1.03@19" << true << "3,69";
        QTest::newRow("drei Zeilen 1 x 1,03 netto") << "1x1.03@19;1x1.03@19;1x1.03@19" << false << "3,09";
        QTest::newRow("eine Zeile 3 x 1,03 brutto") << "3x1.03@19" << true << "3,68";
        QTest::newRow("zwei Sätze brutto") << "1x0.99@19;2x0.55@7;1x0.99@19" << true << "3,54";
    }
    void zeilenErgebenDieSumme()
    {
        QFETCH(QString, zeilen);
        QFETCH(bool, brutto);
        QFETCH(QString, summe);
        RechpostenBrutto = brutto;
        TTestAuftrag a;
        a.id = 990001;
        a.auftragsnr = QStringLiteral("AUF990001");
        schreibeAuftrag(db(), a);
        qint64 zeile = 990001;
        for (const QString& z : zeilen.split(QLatin1Char(';'))) {
            const QStringList teile = z.split(QRegularExpression(QStringLiteral("[x@]")));
            schreibePosten(db(), zeile++, a.id, teile[0].toDouble(), teile[1].toDouble(), teile[2].toDouble(), 99);
        }
        speichereAuftragsSummen(db(), a.id);
        TCent gedruckt = 0;
        for (const TRechnungsZeile& z : baueRechnungsZeilen(db(), a.id))
            gedruckt += inCent(textZuBetrag(z.gesamt));
        QCOMPARE(betragZuText(gedruckt), summe);
        const TAuftragsSummen s = berechneAuftragsSummen(db(), a.id);
        QCOMPARE(betragZuText(brutto ? s.rechnungsbetrag : s.netto), summe);
        QCOMPARE(baueSummenBlock(s, {}).gesamt, betragZuText(s.rechnungsbetrag));
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT rechbetrag2 AS w FROM auftrag WHERE id = ?1"), {a.id}), ausCent(s.brutto));
        RechpostenBrutto = false;
    }

    // The closing rows where the invoice reads better than the bare rule: a
    // surcharge follows the invoice amount as "Rechnungsbetrag mit Kredit"
    // (the amount plus it), a cash rounding has a row of its own above the
    // amount, and a cancellation shows no discount row.
    void summenBlockZuschlagRundungStorno_data()
    {
        QTest::addColumn<QString>("posten");  // count x price @ rate
        QTest::addColumn<int>("rundung");
        QTest::addColumn<bool>("storno");
        QTest::addColumn<double>("prozent");  // of the payment condition; negative: a surcharge
        QTest::addColumn<QStringList>("zeilen");
        QTest::newRow("Zuschlag") << "1x100@19" << 0 << false << -2.0
                                  << QStringList{"Nettobetrag|100,00", "Umsatzsteuer  19,0 %|19,00", "|",
                                                 "Rechnungsbetrag|119,00", "Rechnungsbetrag mit Kredit|121,38"};
        QTest::newRow("Skonto") << "1x100@19" << 0 << false << 2.0
                                << QStringList{"Nettobetrag|100,00", "Umsatzsteuer  19,0 %|19,00", "|",
                                               "Rechnungsbetrag|119,00", "Rechnungsbetrag minus Skonto|116,62"};
        QTest::newRow("Rundung") << "1x10.11@19" << 2 << false << 0.0
                                 << QStringList{"Nettobetrag|10,11", "Umsatzsteuer  19,0 %|1,92", "Rundung|0,02", "|",
                                                "Rechnungsbetrag|12,05"};
        QTest::newRow("Storno mit Skonto") << "1x100@19" << 0 << true << 2.0
                                           << QStringList{"Nettobetrag|-100,00", "Umsatzsteuer  19,0 %|-19,00", "|",
                                                          "Stornobetrag|-119,00"};
    }
    void summenBlockZuschlagRundungStorno()
    {
        QFETCH(QString, posten);
        QFETCH(int, rundung);
        QFETCH(bool, storno);
        QFETCH(double, prozent);
        QFETCH(QStringList, zeilen);
        const QStringList teile = posten.split(QRegularExpression(QStringLiteral("[x@]")));
        TSummenRahmen rahmen;
        rahmen.rundungsModus = rundung;
        rahmen.storno = storno;
        const TAuftragsSummen summen =
            berechneSummen({TPosten{teile[0].toDouble(), teile[1].toDouble(), teile[2].toDouble(), 0}}, rahmen);
        TZahlungsbedingung bedingung;
        bedingung.mitSkonto = prozent != 0;
        bedingung.kond.prozent = prozent;
        const int zweiteWaehrung = ZweiteWaehrung;
        ZweiteWaehrung = 1;
        QStringList gedruckt;
        for (const TSummenZeile& z : baueSummenBlock(summen, bedingung).zeilen) gedruckt << z.titel + QLatin1Char('|') + z.betrag;
        ZweiteWaehrung = zweiteWaehrung;
        QCOMPARE(gedruckt, zeilen);
    }

    void vorlageFehltRechnetNichtAb()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        TDruckAuftragsDaten d = auftragFuerRechnungsdruck(TAusgabeArt::Pdf);
        d.vorlage = m_ordner.filePath(QStringLiteral("fehlt.qr2"));
        QVERIFY(!fuehreDruckAus(db(), anfrageFuerRechnungsdruck({r.auftrag}), d, {}).ausgegeben);
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 0.0);
    }

    void mehrereRechnungenJeEigeneSeiten()
    {
        const TDemoRechnung a = legeDemoRechnungAn(db(), 0);
        const TDemoRechnung b = legeDemoRechnungAn(db(), 1);
        // Enough lines that the first invoice runs over two pages.
        for (int i = 0; i < 40; ++i)
            db().fuehreSqlAus(QStringLiteral("INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, [index],"
                                             " bezeichnung, anzahl, preis, mwst) VALUES (%1, %2, %3, 99, 0, 'Zusatzarbeit %4',"
                                             " 1, 10, 19)")
                                  .arg(99300 + i)
                                  .arg(a.auftrag)
                                  .arg(a.vb[0])
                                  .arg(i + 1));
        const TDruckLaufErgebnis e =
            fuehreDruckAus(db(), anfrageFuerRechnungsdruck({a.auftrag, b.auftrag}), auftragFuerRechnungsdruck(TAusgabeArt::Pdf), {});
        QVERIFY(e.ausgegeben);
        const TReportDokument& d = e.dokument;
        QCOMPARE(int(d.belege.size()), 2);
        QCOMPARE(d.belege[0].schluessel, QStringLiteral("%1_R").arg(a.auftrag));
        QCOMPARE(d.belege[1].schluessel, QStringLiteral("%1_R").arg(b.auftrag));
        QVERIFY(d.belege[0].letzteSeite >= 1);
        QCOMPARE(d.belege[1].ersteSeite, d.belege[0].letzteSeite + 1);
        const QString nrA = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {a.auftrag});
        const QString nrB = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {b.auftrag});
        QVERIFY(nrA != nrB);
        for (int s = 0; s < int(d.seiten.size()); ++s) {
            const bool ersteRechnung = s <= d.belege[0].letzteSeite;
            const QStringList t = seitenTexte(d, s);
            QVERIFY2(t.contains(ersteRechnung ? nrA : nrB), qPrintable(QString::number(s)));
            QVERIFY(!t.contains(ersteRechnung ? nrB : nrA));
            QVERIFY(t.join(QLatin1Char(' ')).contains(ersteRechnung ? a.kundenName : b.kundenName));
        }
        QVERIFY(seitenTexte(d, 1).join(QLatin1Char(' ')).contains(QStringLiteral("Fortsetzung")));
        // The archive holds each invoice's own pages.
        QCOMPARE(e.archiv.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const auto archiv = ladeArchiv(e.archiv[i]);
            QVERIFY(archiv.has_value());
            QCOMPARE(int(archiv->seiten.size()), d.belege[size_t(i)].letzteSeite - d.belege[size_t(i)].ersteSeite + 1);
            QVERIFY(archiv->seiten.front().alleTexte().contains(i == 0 ? nrA : nrB));
        }
        QCOMPARE(pdfSeiten(e.dateien.front()), int(d.seiten.size()));
    }

    void emailJeRechnungEineDatei()
    {
        const TDemoRechnung a = legeDemoRechnungAn(db(), 0);
        const TDemoRechnung b = legeDemoRechnungAn(db(), 1);
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET email = 'a@example.org' WHERE id = %1").arg(a.kunde));
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET email = '' WHERE id = %1").arg(b.kunde));
        TTestDialoge& dialoge = installiereTestDialoge();
        dialoge.eingaben.enqueue(QStringLiteral("b@example.org"));
        std::vector<TMail> mails;
        TAusgabeWege wege;
        wege.email = [&](const TMail& m, QString*) {
            mails.push_back(m);
            return true;
        };
        const TDruckLaufErgebnis e =
            fuehreDruckAus(db(), anfrageFuerRechnungsdruck({a.auftrag, b.auftrag}), auftragFuerRechnungsdruck(TAusgabeArt::Email), wege);
        QVERIFY(e.ausgegeben);
        QCOMPARE(e.emails, 2);
        QCOMPARE(int(mails.size()), 2);
        QCOMPARE(mails[0].empfaenger, QStringLiteral("a@example.org"));
        QCOMPARE(mails[1].empfaenger, QStringLiteral("b@example.org"));
        const QString nrA = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {a.auftrag});
        const QString nrB = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {b.auftrag});
        QCOMPARE(mails[0].betreff, QStringLiteral("Rechnung ") + nrA);
        QVERIFY(mails[0].text.contains(Mandant.vollerName));
        // One file per invoice, each holding only its own invoice.
        QVERIFY(mails[0].anhaenge.front() != mails[1].anhaenge.front());
        QVERIFY(pdfText(mails[0].anhaenge.front()).contains(nrA));
        QVERIFY(!pdfText(mails[0].anhaenge.front()).contains(nrB));
        QVERIFY(pdfText(mails[1].anhaenge.front()).contains(nrB));
        QVERIFY(!pdfText(mails[1].anhaenge.front()).contains(nrA));
    }

    // A run of two invoices whose second mail is not taken over: the
    // message names that invoice, by number and customer, and the first
    // one not at all; with the mail program's own reason below it.
    void emailFehlerNenntDenBeleg_data()
    {
        QTest::addColumn<bool>("mailProgramm");  // a real program that fails, or a refusal without a reason
        QTest::newRow("ohne Grund") << false;
        QTest::newRow("Mailprogramm meldet Fehler") << true;
    }
    void emailFehlerNenntDenBeleg()
    {
        QFETCH(bool, mailProgramm);
        const TDemoRechnung a = legeDemoRechnungAn(db(), 0);
        const TDemoRechnung b = legeDemoRechnungAn(db(), 1);
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET name = 'Albers', vorname = 'Anna', email = 'a@example.org' "
                                         "WHERE id = %1").arg(a.kunde));
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET name = 'Brandt', vorname = 'Bernd', email = 'b@example.org' "
                                         "WHERE id = %1").arg(b.kunde));
        TAusgabeWege wege;
        const QString skript = m_ordner.filePath(QStringLiteral("mailer.sh"));
        if (mailProgramm) {
            // Takes the first mail, fails on the second's recipient.
            QFile f(skript);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\nfor a in \"$@\"; do [ \"$a\" = mailto:b@example.org ] && exit 3; done\nexit 0\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
            TIniDatei ini(sIniDatei);
            ini.schreibeText(QStringLiteral("Allgemein"), QStringLiteral("MailProgramm"), skript);
            QVERIFY(ini.speichere());
        } else {
            wege.email = [](const TMail& m, QString*) { return m.empfaenger != QLatin1String("b@example.org"); };
        }
        TTestDialoge& dialoge = installiereTestDialoge();
        const TDruckLaufErgebnis e =
            fuehreDruckAus(db(), anfrageFuerRechnungsdruck({a.auftrag, b.auftrag}), auftragFuerRechnungsdruck(TAusgabeArt::Email), wege);
        sIniDatei.clear();
        QVERIFY(e.ausgegeben);
        QCOMPARE(e.emails, 1);
        const QString nrA = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {a.auftrag});
        const QString nrB = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {b.auftrag});
        QVERIFY(!nrA.isEmpty() && !nrB.isEmpty());
        QString erwartet = QStringLiteral("Die E-Mail zu %1 (Brandt, Bernd) konnte nicht übergeben werden.").arg(nrB);
        if (mailProgramm) erwartet += QStringLiteral("\nDas Mail-Programm %1 meldet einen Fehler (3).").arg(skript);
        QCOMPARE(dialoge.texte(), QStringList{erwartet});
        QCOMPARE(dialoge.meldungen.front().art, TMeldungsArt::Fehler);
    }

    // The counter-record of a cancelled invoice prints as a cancellation:
    // the number of the invoice it takes back, every amount negated, no
    // payment terms, no discount, whatever the invoice was paid with.
    void stornoDrucktAlsStorno()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        QVERIFY(fehuehre(r.auftrag, TAusgabeArt::Pdf, {}));
        const QString nummer = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {r.auftrag});
        const double rechnungsDatum = tdArbeitsdatum.datum;
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt = -1, bezahltam = %1 WHERE id = %2")
                              .arg(rechnungsDatum)
                              .arg(r.auftrag));
        const qint64 storno = storniereRechnung(db(), r.auftrag);
        tdArbeitsdatum = tDatumAus(rechnungsDatum + 5);

        TDruckLaufErgebnis e;
        QVERIFY(fehuehre(storno, TAusgabeArt::Pdf, {}, &e));
        const QStringList t = seitenTexte(e.dokument, 0);
        const QString alles = t.join(QLatin1Char('|'));
        QVERIFY2(alles.contains(QStringLiteral("Storno zur Rechnung ") + nummer), qPrintable(alles));
        QVERIFY(t.contains(nummer));
        QVERIFY(t.contains(datumZuText(tdArbeitsdatum.datum)));
        QVERIFY(t.contains(QStringLiteral("Dieses Storno hebt die Rechnung %1 vom %2 auf.")
                               .arg(nummer, datumZuText(rechnungsDatum))));
        // Lines and totals are negative; the invoice's positive amounts appear nowhere.
        for (const QString& betrag : {QStringLiteral("95,00"), QStringLiteral("25,80"), QStringLiteral("65,00"),
                                      QStringLiteral("35,00"), QStringLiteral("220,80"), QStringLiteral("37,05"),
                                      QStringLiteral("1,81"), QStringLiteral("259,66")}) {
            QVERIFY2(t.contains(QLatin1Char('-') + betrag), qPrintable(betrag));
            QVERIFY2(!t.contains(betrag), qPrintable(betrag));
        }
        QVERIFY(t.contains(QStringLiteral("Stornobetrag")));
        // No payment asked for, no discount, no note of payment.
        for (const QString& fremd : {QStringLiteral("Bitte zahlen"), QStringLiteral("Skonto"), QStringLiteral("254,47"),
                                     QStringLiteral("Rechnungsbetrag minus Skonto"), QStringLiteral("erhalten"),
                                     QStringLiteral("Zahlungsbedingungen")})
            QVERIFY2(!alles.contains(fremd), qPrintable(fremd));
        // The first print dates the cancellation; the invoice keeps its number.
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT gedrucktam AS w FROM auftrag WHERE id = ?1"), {storno}),
                 tdArbeitsdatum.datum);
        QCOMPARE(QFileInfo(e.dateien.front()).fileName(), QStringLiteral("Storno_%1.pdf").arg(nummer));
        schreibePngSeiten(e.dokument, QDir(bildOrdner(m_ordner.path())).filePath(QStringLiteral("tarnisel_storno")), 90);
    }

    // A cancellation keeps the number of the invoice it takes back, even one
    // whose billed mark got lost: printing it draws no number of its own.
    void stornoZiehtKeineNummer()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        QVERIFY(fehuehre(r.auftrag, TAusgabeArt::Pdf, {}));
        const QString nummer = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {r.auftrag});
        const qint64 storno = storniereRechnung(db(), r.auftrag);
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = 0 WHERE id = %1").arg(storno));
        TDruckLaufErgebnis e;
        QVERIFY(fehuehre(storno, TAusgabeArt::Pdf, {}, &e));
        QCOMPARE(textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {storno}), nummer);
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {storno}), 0.0);
        QVERIFY(seitenTexte(e.dokument, 0).join(QLatin1Char('|')).contains(QStringLiteral("Storno zur Rechnung ") + nummer));
    }

    void angebotOhneRechnung()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db(), 0, QStringLiteral("Angebot"));
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET sAuftyp = 'Angebot', auftragstyp = 1 WHERE id = %1").arg(r.auftrag));
        setzeTestUhr(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        QVERIFY(fehuehre(r.auftrag, TAusgabeArt::Pdf, {}));
        const double erstes = wertRechnungsdruck(db(), QStringLiteral("SELECT angebotam AS w FROM auftrag WHERE id = ?1"), {r.auftrag});
        setzeTestUhr(QDateTime(QDate(2024, 3, 16), QTime(11, 0)));
        QVERIFY(fehuehre(r.auftrag, TAusgabeArt::Pdf, {}));
        setzeTestUhr({});
        QVERIFY(wertRechnungsdruck(db(), QStringLiteral("SELECT angebotam AS w FROM auftrag WHERE id = ?1"), {r.auftrag}) > erstes);
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT gedrucktam AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 0.0);
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 0.0);
    }

    void beschriftungen_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("abgerechnet");
        QTest::addColumn<QString>("datumTitel");
        QTest::addColumn<QString>("nummerTitel");
        QTest::addColumn<QString>("kundenTitel");
        QTest::newRow("Rechnung") << "Rechnung" << 10 << true << "Rechnungsdatum" << "Rechnungsnummer" << "Kundennummer";
        QTest::newRow("Barzahlung") << "Barzahlung" << 5 << true << "Rechnungsdatum" << "Rechnungsnummer" << "Kundennummer";
        QTest::newRow("Lieferschein") << "Lieferschein" << 3 << false << "Datum" << "Vorgangsnummer" << "Kundennummer";
        QTest::newRow("Auftragsbestätigung") << "Auftragsbestätigung" << 2 << false << "Datum" << "Vorgangsnummer"
                                             << "Kundennummer";
        QTest::newRow("Rechnung mit Zusatz") << "Rechnung Juli" << 10 << true << "Rechnungsdatum" << "Rechnungsnummer"
                                             << "Kundennummer";
        QTest::newRow("nur klein") << "Teilrechnung" << 10 << true << "Datum" << "Vorgangsnummer" << "Kundennummer";
        // A supplier order names the supplier's creditor number and its own order number.
        QTest::newRow("Bestellung") << "Bestellung an Lieferant" << 11 << false << "Datum" << "Auftr.-Nr." << "Kred-Nr.";
    }
    void beschriftungen()
    {
        QFETCH(QString, titel);
        QFETCH(int, typ);
        QFETCH(bool, abgerechnet);
        QFETCH(QString, datumTitel);
        QFETCH(QString, nummerTitel);
        QFETCH(QString, kundenTitel);
        const TDemoRechnung r = legeDemoRechnungAn(db(), 0, titel);
        const qint64 lieferant = 1;
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET auftragstyp = %1 WHERE id = %2").arg(typ).arg(r.auftrag));
        if (typ == 11)
            db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET besitzerindex = %1 WHERE id = %2").arg(lieferant).arg(r.auftrag));
        TDruckLaufErgebnis e;
        QVERIFY(fehuehre(r.auftrag, TAusgabeArt::Pdf, {}, &e));
        const QStringList t = seitenTexte(e.dokument, 0);
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                 abgerechnet ? -1.0 : 0.0);
        QVERIFY2(t.contains(datumTitel), qPrintable(t.join(QLatin1Char('|'))));
        QVERIFY(t.contains(nummerTitel));
        QVERIFY(t.contains(kundenTitel));
        const QString auftragsNr = textRechnungsdruck(db(), QStringLiteral("SELECT auftragsnr AS w FROM auftrag WHERE id = ?1"), {r.auftrag});
        if (!abgerechnet || datumTitel == QLatin1String("Datum")) QVERIFY(t.contains(auftragsNr));
        if (typ == 11) {
            const QString name = textRechnungsdruck(db(), QStringLiteral("SELECT name AS w FROM lieferant WHERE id = ?1"), {lieferant});
            QVERIFY(t.join(QLatin1Char(' ')).contains(name));
            QVERIFY(!t.contains(QStringLiteral("Zahlungsbedingungen")));
        }
    }

    // The order's title is stored ("< Neue Rechnung >" and "Rechnung" as
    // shipped): in every language it decides whether printing bills the order
    // and whether the invoice number shows under its caption; only the
    // printed title is translated. A cancellation shows the number of the
    // invoice it takes back and draws none.
    void rechnungsTitelInJederSprache_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("titel");     // "Storno": the cancellation of a billed invoice
        QTest::addColumn<QString>("gedruckt");  // %1: the invoice number
        for (const bool englisch : {false, true}) {
            const QString sprache = englisch ? QStringLiteral("englisch, ") : QStringLiteral("deutsch, ");
            QTest::newRow(qPrintable(sprache + QStringLiteral("< Neue Rechnung >")))
                << englisch << "< Neue Rechnung >" << (englisch ? "Your Invoice" : "Ihre Rechnung");
            QTest::newRow(qPrintable(sprache + QStringLiteral("Rechnung Juli"))) << englisch << "Rechnung Juli" << "Rechnung Juli";
            // The title a new order of a type without one takes, in the
            // language of the day it was made.
            QTest::newRow(qPrintable(sprache + QStringLiteral("Standardtitel"))) << englisch << "Standardtitel" << "Standardtitel";
            QTest::newRow(qPrintable(sprache + QStringLiteral("Storno")))
                << englisch << "Storno" << (englisch ? "Cancellation of invoice %1" : "Storno zur Rechnung %1");
        }
    }
    void rechnungsTitelInJederSprache()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, titel);
        QFETCH(QString, gedruckt);
        sProgPfad = testBinOrdner() + QStringLiteral("/");
        if (titel == QLatin1String("Standardtitel")) {
            const TEnglisch sprache(englisch);
            titel = gedruckt = holeStandardTyp(db(), -1).titel;
        }
        const bool storno = titel == QLatin1String("Storno");
        const TDemoRechnung r = legeDemoRechnungAn(db(), 0, storno ? QStringLiteral("Rechnung") : titel);
        qint64 auftrag = r.auftrag;
        if (storno) {
            QVERIFY(fehuehre(r.auftrag, TAusgabeArt::Pdf, {}));
            auftrag = storniereRechnung(db(), r.auftrag);
        }
        const int nummern = int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr")));
        const TEnglisch sprache(englisch);
        TDruckLaufErgebnis e;
        QVERIFY(fehuehre(auftrag, TAusgabeArt::Pdf, {}, &e));

        const QString nummer = textRechnungsdruck(db(), QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), {auftrag});
        QVERIFY(!nummer.isEmpty());
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {auftrag}), -1.0);
        QCOMPARE(int(wertRechnungsdruck(db(), QStringLiteral("SELECT COUNT(*) AS w FROM rechnungsnr"))), nummern + (storno ? 0 : 1));
        // The template's caption of the invoice number stays (the program
        // would put "Vorgangsnummer", translated, in its place), and the
        // invoice number stands beside it.
        const TSeite& seite = e.dokument.seiten.front();
        QCOMPARE(komponentenText(seite, "qrLabel52"), gedruckt.replace(QLatin1String("%1"), nummer));
        QCOMPARE(komponentenText(seite, "qrLabel54"), QStringLiteral("Rechnungsnummer"));
        QCOMPARE(komponentenText(seite, "QRLabel13"), nummer);
        const QString pdf = pdfText(e.dateien.front());
        QVERIFY2(pdf.contains(QStringLiteral("Rechnungsnummer")) && pdf.contains(nummer), qPrintable(pdf));
        QVERIFY(!pdf.contains(englisch ? QStringLiteral("Order number") : QStringLiteral("Vorgangsnummer")));
    }

    void bezahltUndOffenePosten()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        BezahltText = QStringLiteral("Betrag am %s dankend erhalten.");
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt = -1, bezahltam = %1 WHERE id = %2")
                              .arg(tdArbeitsdatum.datum - 1)
                              .arg(r.auftrag));
        // Two older open invoices of the customer, one too young to be reminded of.
        TTestAuftrag alt;
        alt.id = 99201;
        alt.waehrung = 0;
        alt.besitzer = r.kunde;
        alt.abgerechnet = -1;
        schreibeAuftrag(db(), alt);
        schreibePosten(db(), 99201, 99201, 1, 100, 19);
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = %1, rechnungsnr = 'RE-ALT', storniert = 0,"
                                         " davonbezahlt = 19 WHERE id = 99201").arg(tdArbeitsdatum.datum - 40));
        alt.id = 99202;
        schreibeAuftrag(db(), alt);
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = %1, rechnungsnr = 'RE-JUNG' WHERE id = 99202")
                              .arg(tdArbeitsdatum.datum - 3));
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt = -1 WHERE besitzerindex = %1 AND id < 99000").arg(r.kunde));
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt = -1 WHERE id = %1").arg(r.auftrag));
        const QStringList t = seitenTexte(vorschau(db(), anfrageFuerRechnungsdruck({r.auftrag})), 0);
        QVERIFY(t.contains(QStringLiteral("Betrag am %1 dankend erhalten.").arg(datumZuText(tdArbeitsdatum.datum - 1))));
        QVERIFY2(t.contains(QStringLiteral("Sie haben 1 offene Rechnung(en):")), qPrintable(t.join(QLatin1Char('|'))));
        QVERIFY(t.contains(QStringLiteral("%1: RE-ALT (100,00 EUR)").arg(datumZuText(tdArbeitsdatum.datum - 40))));
        QVERIFY(!t.join(QLatin1Char(' ')).contains(QStringLiteral("RE-JUNG")));
    }

    void hufprotokoll()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        schreibeHufprotokoll(db(), 99501, r.auftrag, r.pferd1, QStringLiteral("ruhig beim Beschlag"));
        schreibeHufprotokoll(db(), 99502, r.auftrag, r.pferd2, QStringLiteral("tritt"));
        hufprotokollaufrechnung = QStringLiteral("147");
        QCOMPARE(hufprotokollFuerRechnung(db(), r.auftrag).split(QLatin1Char('\n')),
                 (QStringList{QStringLiteral("Hufprotokoll für ") + r.pferd1, QStringLiteral("alter Hufbeschlag: Eisen locker"),
                              QStringLiteral("Bemerkung: ruhig beim Beschlag"),
                              QStringLiteral("nächster Termin: ") + datumZuText(45400) + QStringLiteral(" 12:00")}));
        const qint64 pferd2 = db().oeffneAbfrage(QStringLiteral("SELECT id FROM pferd WHERE name = ?1"), {r.pferd2})->feldAlsInt64("id");
        QVERIFY(hufprotokollFuerRechnung(db(), r.auftrag, pferd2).contains(QStringLiteral("Bemerkung: tritt")));
        hufprotokollaufrechnung.clear();
        QCOMPARE(hufprotokollFuerRechnung(db(), r.auftrag), QStringLiteral("Hufprotokoll für ") + r.pferd1);
        // On the invoice, below the totals.
        hufprotokollaufrechnung = QStringLiteral("4");
        QVERIFY(seitenTexte(vorschau(db(), anfrageFuerRechnungsdruck({r.auftrag})), 0).join(QLatin1Char(' ')).contains(
            QStringLiteral("Bemerkung: ruhig beim Beschlag")));
        // The horses to choose the summary's from: each once, by name.
        schreibeHufprotokoll(db(), 99503, r.auftrag, r.pferd2, QStringLiteral("zweites"));
        const std::vector<THufprotokollPferd> pferde = hufprotokollPferde(db(), r.auftrag);
        QCOMPARE(pferde.size(), size_t(2));
        QVERIFY(QString::localeAwareCompare(pferde[0].name, pferde[1].name) <= 0);
        QVERIFY(pferde[0].id == pferd2 || pferde[1].id == pferd2);
        QVERIFY(hufprotokollPferde(db(), r.auftrag + 1000000).empty());
    }

    // Names and remarks print every letter as typed, also those Windows-1252
    // lacks; a remark kept as RTF with its letters as they stand too.
    void buchstabenAusserhalbDerCodepage_data()
    {
        QTest::addColumn<QString>("bemerkung");
        QTest::newRow("Text") << QStringLiteral("Hufe kühlen, Łukasiewicz ✓");
        QTest::newRow("RTF") << QStringLiteral("{\\rtf1 Hufe k\\'fchlen, \\u321?ukasiewicz \\u10003?}");
        QTest::newRow("RTF mit Buchstaben") << QStringLiteral("{\\rtf1 Hufe kühlen, Łukasiewicz ✓}");
    }
    void buchstabenAusserhalbDerCodepage()
    {
        QFETCH(QString, bemerkung);
        const TDemoRechnung r = legeDemoRechnungAn(db());
        db().fuehreSqlAus(QStringLiteral("UPDATE pferd SET name = 'Łada ✓' WHERE name = %1").arg(sqlText(r.pferd1)));
        QVERIFY(aendereDatensatz(db(), QStringLiteral("auftrag"), QStringLiteral("id"), r.auftrag,
                                 TDatensatz().setze(QStringLiteral("bemerkung"), bemerkung)));
        schreibeHufprotokoll(db(), 99501, r.auftrag, QStringLiteral("Łada ✓"), QStringLiteral("Żelazo ✓"));
        hufprotokollaufrechnung = QStringLiteral("4");
        const QStringList t = seitenTexte(vorschau(db(), anfrageFuerRechnungsdruck({r.auftrag})), 0);
        for (const QString& s : {QStringLiteral("Hufe kühlen, Łukasiewicz ✓"), QStringLiteral("Hufprotokoll für Łada ✓"),
                                 QStringLiteral("Bemerkung: Żelazo ✓")})
            QVERIFY2(t.contains(s), qPrintable(s + QStringLiteral(" | ") + t.join(QLatin1Char('|'))));
    }

    // Above the address, in the envelope's window, the sender in one line:
    // company, street, postcode and town.
    void absenderZeile()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        const QString zeile = ruecksendeZeile(Mandant);
        QVERIFY(!Mandant.strasse.trimmed().isEmpty());
        QVERIFY(zeile.contains(Mandant.strasse.trimmed()) && zeile.contains(Mandant.plzOrt.trimmed()));
        const QStringList t = seitenTexte(vorschau(db(), anfrageFuerRechnungsdruck({r.auftrag})), 0);
        QVERIFY2(t.contains(zeile), qPrintable(t.join(QLatin1Char('|'))));
    }

    void zweiteWaehrung()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        ZweiteWaehrung = 0;
        Basiswaehrung = QStringLiteral("CHF");
        Eurofaktor1 = 2;
        const QStringList s = summen(db(), r.auftrag, true);
        QCOMPARE(s.last(), QStringLiteral("|(127,24|Euro)"));
        // The currency labels of the head and the page foot name the
        // currency of the order printed.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET waehrung = 0 WHERE id = %1").arg(r.auftrag));
        const TReportDokument d = vorschau(db(), anfrageFuerRechnungsdruck({r.auftrag}));
        QStringList waehrungen;
        for (const TTextLauf& t : d.seiten.front().texte)
            if (t.komponente.compare(QLatin1String("qrLabel35"), Qt::CaseInsensitive) == 0
                || t.komponente.compare(QLatin1String("qrLabel36"), Qt::CaseInsensitive) == 0)
                waehrungen << t.text;
        QCOMPARE(waehrungen, (QStringList{QStringLiteral("CHF"), QStringLiteral("CHF")}));
    }

    // With two company banks the payment box shows both bank lines one
    // below the other, whole and inside the box, however long they are.
    void zweiBankverbindungen_data() { rechnungsVorlagen(); }
    void zweiBankverbindungen()
    {
        QFETCH(int, formular);
        QFETCH(QString, vorlage);
        Mandant.bank1 = {QStringLiteral("Volksbank Raiffeisenbank Verden-Hoya und Umgebung eG"), QStringLiteral("1234567890"),
                         QStringLiteral("29162394"), QStringLiteral("DE12 2916 2394 1234 5678 90"), QStringLiteral("GENODEF1SHR")};
        Mandant.bank2 = {QStringLiteral("Kreissparkasse Verden"), QStringLiteral("12345678"), QStringLiteral("29152670"),
                         QStringLiteral("DE17 2915 2670 0012 3456 78"), QStringLiteral("BRLADE21VER")};
        TDruckAuftragsDaten d = auftragFuerRechnungsdruck(TAusgabeArt::Bildschirm, formular);
        d.vorlage = (testQuellOrdner() + QStringLiteral("/reports/original/%1.qr2")).arg(vorlage);
        TReportDokument gezeigt;
        TAusgabeWege wege;
        wege.vorschau = [&](const TReportDokument& dok) { gezeigt = dok; };
        fuehreDruckAus(db(), anfrageFuerRechnungsdruck({legeDemoRechnungAn(db()).auftrag}), d, wege);
        QVERIFY(!gezeigt.seiten.empty());
        const TSeite& seite = gezeigt.seiten.front();
        QRectF bank1, bank2, kasten;
        QString text1, text2;
        for (const TTextLauf& t : seite.texte) {
            if (t.komponente == QLatin1String("qrLabel115")) {
                bank1 |= t.rechteck;
                text1 += t.text + QLatin1Char(' ');
            }
            if (t.komponente == QLatin1String("qrLabel119")) {
                bank2 |= t.rechteck;
                text2 += t.text + QLatin1Char(' ');
            }
        }
        for (const TFormElement& f : seite.formen)
            if (f.komponente == QLatin1String("shpZahlung")) kasten = f.rechteck;
        QVERIFY(text1.contains(QStringLiteral("Volksbank Raiffeisenbank")) && text1.contains(QStringLiteral("GENODEF1SHR")));
        QVERIFY(text2.contains(QStringLiteral("Kreissparkasse Verden")) && text2.contains(QStringLiteral("BRLADE21VER")));
        QVERIFY2(bank1.bottom() <= bank2.top(), "die Bankzeilen überlappen");
        QVERIFY(kasten.contains(bank1) && kasten.contains(bank2));
        QVERIFY2(kasten.bottom() - bank2.bottom() >= mmZuPunkte(1), "die letzte Bankzeile berührt den Rand");
        schreibePngSeiten(gezeigt, QDir(bildOrdner(m_ordner.path())).filePath(QStringLiteral("tarnisel_banken_") + vorlage), 90);
    }

    void alleVorlagen_data() { rechnungsVorlagen(); }
    void alleVorlagen()
    {
        QFETCH(int, formular);
        QFETCH(QString, vorlage);
        const TDemoRechnung r = legeDemoRechnungAn(db());
        TDruckAuftragsDaten d = auftragFuerRechnungsdruck(TAusgabeArt::Pdf, formular);
        d.vorlage = (testQuellOrdner() + QStringLiteral("/reports/original/%1.qr2")).arg(vorlage);
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), anfrageFuerRechnungsdruck({r.auftrag}), d, {});
        QVERIFY(e.ausgegeben);
        QCOMPARE(int(e.dokument.seiten.size()), 1);
        // Form 25, a receipt, bills nothing; the invoice forms do.
        QCOMPARE(wertRechnungsdruck(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                 formular == 25 ? 0.0 : -1.0);
        QVERIFY(pdfText(e.dateien.front()).contains(QStringLiteral("259,66")));
        schreibePngSeiten(e.dokument, QDir(bildOrdner(m_ordner.path())).filePath(QStringLiteral("tarnisel_%1").arg(vorlage)), 90);
    }

    // The demo's invoice RE12497 (order 2600): eight lines of two horses, the
    // hoof-protocol heading and the box of the customer's open invoices. Its
    // closing text fits on the first page, so nothing goes to a second one.
    // With the second currency shown (2teWaehrung 0) the totals gain the line
    // "(484,33 EUR)", and the greeting no longer fits on the first page (3 mm
    // short on forms 7 and 34, a fraction of a millimetre on form 35): it
    // goes to the second page together with the box of open invoices, so no
    // page holds only the header, the captions and the greeting.
    void demoRechnungBrauchtEineSeite_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<int>("zweiteWaehrung");
        QTest::newRow("Rechnung") << 7 << QStringLiteral("lstRechnung") << 1;
        QTest::newRow("Rechnung 2") << 34 << QStringLiteral("lstRechnung2") << 1;
        QTest::newRow("Rechnung (Mac)") << 35 << QStringLiteral("lstRechnung_Mac") << 1;
        QTest::newRow("Rechnung, zweite Währung") << 7 << QStringLiteral("lstRechnung") << 0;
        QTest::newRow("Rechnung 2, zweite Währung") << 34 << QStringLiteral("lstRechnung2") << 0;
        QTest::newRow("Rechnung (Mac), zweite Währung") << 35 << QStringLiteral("lstRechnung_Mac") << 0;
    }
    void demoRechnungBrauchtEineSeite()
    {
        QFETCH(int, formular);
        QFETCH(QString, vorlage);
        QFETCH(int, zweiteWaehrung);
        // On its billing day, with the customer's invoice of May unpaid for
        // more than the 14 days of the first dunning level.
        const TDatum arbeitsdatum = tdArbeitsdatum;
        const int mahnstufe1 = Mahnstufe[0];
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 28)));
        Mahnstufe[0] = 14;
        ZweiteWaehrung = zweiteWaehrung;
        hufprotokollaufrechnung = QStringLiteral("1");
        TDruckAuftragsDaten d = auftragFuerRechnungsdruck(TAusgabeArt::Bildschirm, formular);
        d.vorlage = (testQuellOrdner() + QStringLiteral("/reports/original/%1.qr2")).arg(vorlage);
        TReportDokument gezeigt;
        TAusgabeWege wege;
        wege.vorschau = [&gezeigt](const TReportDokument& dok) { gezeigt = dok; };
        QVERIFY(fuehreDruckAus(db(), anfrageFuerRechnungsdruck({2600}), d, wege).ausgegeben);
        hufprotokollaufrechnung.clear();
        tdArbeitsdatum = arbeitsdatum;
        Mahnstufe[0] = mahnstufe1;
        schreibePngSeiten(gezeigt,
                          QDir(bildOrdner(m_ordner.path()))
                              .filePath(QStringLiteral("tarnisel_RE12497_%1_%2").arg(vorlage).arg(zweiteWaehrung)),
                          60);
        const auto hat = [&gezeigt](int seite, const char* komponente) {
            const auto& laeufe = gezeigt.seiten[size_t(seite)].texte;
            return std::any_of(laeufe.begin(), laeufe.end(),
                               [komponente](const TTextLauf& t) { return t.komponente == QLatin1String(komponente); });
        };
        const QStringList texte = seitenTexte(gezeigt, 0);
        QVERIFY(texte.contains(QStringLiteral("RE12497")));
        QVERIFY(!texte.filter(QStringLiteral("Hufprotokoll")).isEmpty());
        QVERIFY(texte.contains(QStringLiteral("(484,33")) == (zweiteWaehrung == 0));
        if (zweiteWaehrung == 1) {
            QVERIFY(!texte.filter(QStringLiteral("RE12343")).isEmpty());
            QCOMPARE(int(gezeigt.seiten.size()), 1);
            QVERIFY(hat(0, "lblGruss"));
            QVERIFY(!texte.contains(QStringLiteral("bitte wenden!")));
            return;
        }
        QCOMPARE(int(gezeigt.seiten.size()), 2);
        QVERIFY(texte.contains(QStringLiteral("bitte wenden!")));
        QVERIFY(!hat(0, "lblGruss"));
        const QStringList zweite = seitenTexte(gezeigt, 1);
        QVERIFY(hat(1, "lblGruss"));
        QVERIFY(!zweite.filter(QStringLiteral("RE12343")).isEmpty());
        QVERIFY(!zweite.contains(QStringLiteral("bitte wenden!")));
    }
};

TARNISEL_TEST_MAIN(TestRechnungsdruck)
#include "tst_rechnungsdruck.moc"
