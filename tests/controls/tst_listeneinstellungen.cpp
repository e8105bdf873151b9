// The sort settings of the list windows in the main ini, and the whitelist
// through which a sort column reaches SQL.
#include "ControlsTestHilfe.h"
#include "TestMain.h"
#include "uIni.h"
#include "uListenEinstellungen.h"

#include <QWidget>

class TestListenEinstellungen : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Runs before every test, so each one starts from a new main ini in m_ordner and a sort saved
    // by one test never shows up in another.
    void init() { neueHauptIni(m_ordner); }

    void nieGeschlossenesFenster()
    {
        // A window with no section in the ini loads as ";1;0". The parts are
        // Sort-Feld;Sort-Dir;Zeige_Alle, as the saved case below shows, so the default is no
        // field, direction 1 and 0 for the third part.
        QCOMPARE(ladeSortierung(QStringLiteral("frmStall")), QStringLiteral(";1;0"));
    }

    void speichernUndLaden()
    {
        QWidget fenster;
        fenster.setObjectName(QStringLiteral("frmStall"));
        // The window's objectName becomes the ini section; field "ort", direction 0 and 0 are
        // written under it.
        speichereSortierung(&fenster, QStringLiteral("ort"), 0, 0);
        const TIniDatei ini(sIniDatei);
        QCOMPARE(ini.liesText("frmStall", "Sort-Feld"), QStringLiteral("ort"));
        QCOMPARE(ini.liesText("frmStall", "Sort-Dir"), QStringLiteral("0"));
        QCOMPARE(ini.liesText("frmStall", "Zeige_Alle"), QStringLiteral("0"));
        // Section names compare without regard to case.
        QCOMPARE(ladeSortierung(QStringLiteral("FRMSTALL")), QStringLiteral("ort;0;0"));
        // Without a window there is no section to write to, so the load after it still returns the
        // values saved before.
        speichereSortierung(nullptr, QStringLiteral("name"), 1, 1);
        QCOMPARE(ladeSortierung(QStringLiteral("frmStall")), QStringLiteral("ort;0;0"));
    }

    void erlaubtesFeld_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("ergebnis");
        // erlaubtesSortFeld gives the fallback "name" for anything not on the list: empty text, an
        // unlisted column, an expression or a trailing comment. A listed field comes back trimmed
        // and in lower case, e.g. "  plz " becomes "plz" and "ARTIKEL.NR" becomes "artikel.nr".
        QTest::newRow("leer") << "" << "name";
        QTest::newRow("angeboten") << "Ort" << "ort";
        QTest::newRow("Leerzeichen") << "  plz " << "plz";
        QTest::newRow("mit Tabelle") << "ARTIKEL.NR" << "artikel.nr";
        QTest::newRow("nicht angeboten") << "kennwort" << "name";
        QTest::newRow("Ausdruck") << "name DESC, (SELECT 1)" << "name";
        QTest::newRow("Kommentar") << "ort --" << "name";
    }
    void erlaubtesFeld()
    {
        QFETCH(QString, feld);
        QFETCH(QString, ergebnis);
        const QStringList erlaubt = {QStringLiteral("ort"), QStringLiteral("plz"), QStringLiteral("artikel.nr")};
        QCOMPARE(erlaubtesSortFeld(feld, erlaubt, QStringLiteral("name")), ergebnis);
    }

    void sortierKlauseln_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("richtung");
        QTest::addColumn<QString>("klausel");
        // Each dotted part is quoted on its own and the clause is collated DEUTSCH. Direction 1
        // gives ASC and every other value gives DESC, so 7 gives DESC. A keyword such as "index"
        // is safe only because it is quoted.
        QTest::newRow("aufsteigend") << "name" << 1 << " ORDER BY \"name\" COLLATE DEUTSCH ASC";
        QTest::newRow("absteigend") << "gedrucktam" << 0 << " ORDER BY \"gedrucktam\" COLLATE DEUTSCH DESC";
        QTest::newRow("andere Richtung") << "nr" << 7 << " ORDER BY \"nr\" COLLATE DEUTSCH DESC";
        QTest::newRow("mit Tabelle") << "artikel.nr" << 1 << " ORDER BY \"artikel\".\"nr\" COLLATE DEUTSCH ASC";
        QTest::newRow("Schlüsselwort") << "index" << 1 << " ORDER BY \"index\" COLLATE DEUTSCH ASC";
    }
    void sortierKlauseln()
    {
        QFETCH(QString, feld);
        QFETCH(int, richtung);
        QFETCH(QString, klausel);
        QCOMPARE(sortierKlausel(feld, richtung), klausel);
    }
};

TARNISEL_TEST_MAIN(TestListenEinstellungen)
#include "tst_listeneinstellungen.moc"
