/*
 * Checks every shipped template in reports/original against the component names its form's fillers
 * write. Each file must be the template of a form number, have a name list in vertrag(), load, and
 * carry each listed name. It must also lay out: a filler writes Wert into every name and ends the
 * document after the first record. The result must be one page with Wert printed once for each
 * label, memo or rich text among the names. A last test checks that the templates lie beside the
 * built program.
 */
#include "TestMain.h"
#include "uKassenDruck.h"
#include "uMahnFueller.h"
#include "uDruckFunctions.h"
#include "uRechnungFueller.h"
#include "uReport.h"

#include <QDir>
#include <QHash>

namespace {

// Builds names from praefix and each number from von to bis, both ends included: QRLabel, 1, 4
// gives QRLabel1 to QRLabel4.
QStringList namen(const char* praefix, int von, int bis)
{
    QStringList r;
    for (int i = von; i <= bis; ++i) r << QStringLiteral("%1%2").arg(QLatin1String(praefix)).arg(i);
    return r;
}

// The components that the fillers of each form write; a shipped template
// must carry every one of them, or its value silently stays unprinted.
const QHash<QString, QStringList>& vertrag()
{
    // The table is built once, on the first call. Forms that share a filler share its list, and
    // the lstRechnung, lstQuittungVorg and lstMahnung lists add firmenFussKomponenten().
    static const QHash<QString, QStringList> v = {
        {QStringLiteral("lstPferde"), namen("QRLabel", 1, 4) << QStringLiteral("Memo1")},
        {QStringLiteral("lstStall"), namen("QRLabel", 1, 7)},
        {QStringLiteral("lstLieferanten"), namen("QRLabel", 1, 7)},
        {QStringLiteral("lstMitarbeiter"), namen("QRLabel", 1, 10)},
        {QStringLiteral("lstAufgaben"), namen("QRLabel", 1, 2)},
        {QStringLiteral("lstRechnung"), rechnungsKomponenten() + firmenFussKomponenten()},
        {QStringLiteral("lstRechnung2"), rechnungsKomponenten() + firmenFussKomponenten()},
        {QStringLiteral("lstRechnung_Mac"), rechnungsKomponenten() + firmenFussKomponenten()},
        {QStringLiteral("lstQuittungVorg"), rechnungsKomponenten() + firmenFussKomponenten()},
        {QStringLiteral("lstKassenbuch"), kassenbuchKomponenten()},
        {QStringLiteral("lstQuittung"), quittungsKomponenten()},
        {QStringLiteral("lstQuittungA5"), quittungsKomponenten()},
        {QStringLiteral("lstMahnung"), mahnungsKomponenten() + firmenFussKomponenten()},
        {QStringLiteral("lstMahnliste"), mahnlisteKomponenten()},
    };
    return v;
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
        // An empty folder would give no rows, and the test would pass having checked nothing.
        QVERIFY(!dateien.isEmpty());
        for (const QString& d : dateien) QTest::newRow(qPrintable(d)) << ordner.filePath(d);
    }
    void jedeVorlageTraegtIhreNamen()
    {
        QFETCH(QString, datei);
        const QString name = QFileInfo(datei).completeBaseName();
        bool istFormular = false;
        // Form numbers run from 1 to 35, the range of vorlagenName.
        for (int f = 1; f <= 35; ++f) istFormular = istFormular || vorlagenName(f) == name;
        QVERIFY2(istFormular, "keine Vorlage eines Formulars");
        QVERIFY2(vertrag().contains(name), "für diese Vorlage ist keine Namensliste hinterlegt");
        TVorlageErgebnis e = ladeVorlage(datei);
        QVERIFY2(e, qPrintable(e.fehler));
        TReport r(*e.vorlage);
        for (const QString& n : vertrag().value(name)) QVERIFY2(r.komponente(n), qPrintable(n));
        // The template lays out: one page with every name filled, one record
        // that ends its document; every text component prints its value.
        class T : public TReportEreignisse {
        public:
            QStringList namen;
            void vorDruck(TReport& r) override
            {
                // Each name goes through all three setters, since the list does not say its kind;
                // the check below expects each text component to print Wert exactly once.
                for (const QString& n : namen) {
                    setzeLabel(r, n, QStringLiteral("Wert"));
                    fuegeMemoZeileHinzu(r, n, QStringLiteral("Wert"));
                    // setzeRichText takes the value before the name, unlike the two setters above.
                    setzeRichText(r, QStringLiteral("Wert"), n);
                }
            }
            void datensatz(TReport& r, bool& weitere) override
            {
                // The document is ended only while further records are reported.
                if (weitere) r.belegEnde(QStringLiteral("1_R"));
            }
        } fueller;
        fueller.namen = vertrag().value(name);
        int texte = 0;
        // The bool adds 1 when the name is a label, memo or rich text, and 0 for any other kind.
        for (const QString& n : fueller.namen)
            texte += r.komponente(n, TKomponentenArt::Label) || r.komponente(n, TKomponentenArt::Memo)
                     || r.komponente(n, TKomponentenArt::RichText);
        const TReportDokument d = r.erzeuge(fueller);
        QCOMPARE(int(d.seiten.size()), 1);
        QCOMPARE(d.seiten[0].alleTexte().count(QStringLiteral("Wert")), texte);
    }

    void ausgelieferteVorlagenLiegenBeimProgramm()
    {
        QVERIFY(QFile::exists(QStringLiteral(TARNISEL_BIN_DIR "/reports/original/lstStall.qr2")));
    }
};

TARNISEL_TEST_MAIN(TestVorlagenVertrag)
#include "tst_vorlagenvertrag.moc"
