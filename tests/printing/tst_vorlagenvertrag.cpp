#include "TestMain.h"
#include "uKassenDruck.h"
#include "uMahnFueller.h"
#include "uDruckFunctions.h"
#include "uRechnungFueller.h"
#include "uReport.h"
#include "uVorlagenVertrag.h"

#include <QDir>
#include <QHash>

namespace {

QStringList namenDes(const std::vector<TVertragsName>& vertrag)
{
    QStringList r;
    for (const TVertragsName& e : vertrag) r << e.name;
    return r;
}

}  // namespace

class TestVorlagenVertrag : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jedeVorlageTraegtIhreNamen_data()
    {
        QTest::addColumn<QString>("datei");
        const QDir ordner(QStringLiteral(TARNISEL_SOURCE_DIR "/reports/original"));
        const QStringList dateien = ordner.entryList({QStringLiteral("*.qr2")}, QDir::Files, QDir::Name);
        QVERIFY(!dateien.isEmpty());
        for (const QString& d : dateien) QTest::newRow(qPrintable(d)) << ordner.filePath(d);
    }
    void jedeVorlageTraegtIhreNamen()
    {
        QFETCH(QString, datei);
        const QString name = QFileInfo(datei).completeBaseName();
        bool istFormular = false;
        for (int f = 1; f <= 35; ++f) istFormular = istFormular || vorlagenName(f) == name;
        QVERIFY2(istFormular, "keine Vorlage eines Formulars");
        const QStringList vertrag = namenDes(vorlagenVertrag(name));
        QVERIFY2(!vertrag.isEmpty(), "für diese Vorlage ist keine Namensliste hinterlegt");
        QVERIFY(vertragsVorlagen().contains(name));
        TVorlageErgebnis e = ladeVorlage(datei);
        QVERIFY2(e, qPrintable(e.fehler));
        TReport r(*e.vorlage);
        for (const QString& n : vertrag) QVERIFY2(r.komponente(n), qPrintable(n));
        // The template lays out: one page with every name filled, one record
        // that ends its document; every text component prints its value.
        class T : public TReportEreignisse {
        public:
            QStringList namen;
            void vorDruck(TReport& r) override
            {
                for (const QString& n : namen) {
                    setzeLabel(r, n, QStringLiteral("Wert"));
                    fuegeMemoZeileHinzu(r, n, QStringLiteral("Wert"));
                    setzeRichText(r, QStringLiteral("Wert"), n);
                }
            }
            void datensatz(TReport& r, bool& weitere) override
            {
                if (weitere) r.belegEnde(QStringLiteral("1_R"));
            }
        } fueller;
        fueller.namen = vertrag;
        int texte = 0;
        for (const QString& n : fueller.namen)
            texte += r.komponente(n, TKomponentenArt::Label) || r.komponente(n, TKomponentenArt::Memo)
                     || r.komponente(n, TKomponentenArt::RichText);
        const TReportDokument d = r.erzeuge(fueller);
        QCOMPARE(int(d.seiten.size()), 1);
        QCOMPARE(d.seiten[0].alleTexte().count(QStringLiteral("Wert")), texte);
    }

    // The table names what the fillers of the cash book write (they list
    // their names themselves), each name once, each with the use the
    // designer shows.
    void vertragDecktDieFueller_data()
    {
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QStringList>("fueller");
        QTest::newRow("lstKassenbuch") << QStringLiteral("lstKassenbuch") << kassenbuchKomponenten();
        QTest::newRow("lstQuittung") << QStringLiteral("lstQuittung") << quittungsKomponenten();
        QTest::newRow("lstQuittungA5") << QStringLiteral("lstQuittungA5") << quittungsKomponenten();
    }
    void vertragDecktDieFueller()
    {
        QFETCH(QString, vorlage);
        QFETCH(QStringList, fueller);
        const std::vector<TVertragsName> vertrag = vorlagenVertrag(vorlage);
        QStringList namen = namenDes(vertrag);
        for (const QString& n : std::as_const(fueller)) QVERIFY2(namen.contains(n), qPrintable(n));
        for (const TVertragsName& e : vertrag) QVERIFY2(!e.verwendung.isEmpty(), qPrintable(e.name));
        const qsizetype anzahl = namen.size();
        namen.removeDuplicates();
        QCOMPARE(namen.size(), anzahl);
    }

    void verwendungUnabhaengigVonGrossKlein()
    {
        const std::vector<TVertragsName> v = vertragDesFormulars(7);
        QCOMPARE(vertragsVerwendung(v, QStringLiteral("QRLABEL13")), QStringLiteral("Rechnungs- oder Vorgangsnummer"));
        QVERIFY(vertragsVerwendung(v, QStringLiteral("lblFrei1")).isEmpty());
        QVERIFY(vertragDesFormulars(18).empty());
    }

    void ausgelieferteVorlagenLiegenBeimProgramm()
    {
        QVERIFY(QFile::exists(QStringLiteral(TARNISEL_BIN_DIR "/reports/original/lstStall.qr2")));
    }
};

TARNISEL_TEST_MAIN(TestVorlagenVertrag)
#include "tst_vorlagenvertrag.moc"
