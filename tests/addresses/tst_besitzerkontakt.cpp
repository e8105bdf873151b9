// Links and file names built from customer data: only http(s) and skype
// links, and contract files that stay inside their folder.
#include "TestMain.h"
#include "besitzerKontaktU.h"

#include <QDir>
#include <QFileInfo>

// Each test function below is a Qt data-driven pair: the `_data` slot adds columns and rows, and
// the slot of the same name fetches one row per run and compares.
class TestBesitzerKontakt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void web_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("link");
        QTest::newRow("ohne Schema") << "www.hufbeschlag-nord.de" << "http://www.hufbeschlag-nord.de";
        QTest::newRow("https") << " https://example.org/a?b=1 " << "https://example.org/a?b=1";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("Datei") << "file:///etc/passwd" << "";
        QTest::newRow("Programm") << "/usr/bin/xterm" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("Leerzeichen im Host") << "foo bar" << "";
    }
    void web()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, link);
        // The test compares string forms, so a rejected input shows up as an empty QUrl printing
        // as "".
        QCOMPARE(webLink(eingabe).toString(), link);
    }

    void skype_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("link");
        // Every non-digit is dropped: "0461 / 12 34-5" keeps 046112345. A leading + survives, as
        // the international row shows.
        QTest::newRow("mit Zeichen") << "0461 / 12 34-5" << "skype:046112345?call";
        QTest::newRow("international") << "+49 461 1234" << "skype:+494611234?call";
        // The digits 1, 2, 3 and the 1 from `x=1` give "1231". The `?chat&` part never reaches the
        // link, so only `?call` is ever appended.
        QTest::newRow("Einschleusung") << "123?chat&x=1" << "skype:1231?call";
        // Text without any digit gives an empty link rather than a bare `skype:?call`.
        QTest::newRow("keine Ziffern") << "privat" << "";
    }
    void skype()
    {
        QFETCH(QString, nummer);
        QFETCH(QString, link);
        QCOMPARE(skypeLink(nummer).toString(), link);
    }

    void vertragsDateiBleibtImOrdner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("datei");
        QTest::newRow("normal") << "Müller" << "Anna" << "EV_Müller_Anna.doc";
        // Slashes and dots are removed, not replaced: "../../etc/x" becomes "etcx" and "a/b"
        // becomes "ab", so no path step survives.
        QTest::newRow("Schrägstriche") << "../../etc/x" << "a/b" << "EV_etcx_ab.doc";
        // A part made only of dots is left empty after cleaning and is replaced by "unbenannt".
        QTest::newRow("Punkte") << ".." << "." << "EV_unbenannt_unbenannt.doc";
        // Colon, asterisk, question mark and slash are dropped, so "El:ke*?" becomes "Elke".
        QTest::newRow("Zeichen, die kein Dateiname trägt") << "Ahr/ens" << "El:ke*?" << "EV_Ahrens_Elke.doc";
        // Umlauts, hyphens and inner spaces stay, so ordinary double names keep their form.
        QTest::newRow("Doppelname") << "Meyer-Lüdenscheidt" << "Jan Ole" << "EV_Meyer-Lüdenscheidt_Jan Ole.doc";
    }
    void vertragsDateiBleibtImOrdner()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorname);
        QFETCH(QString, datei);
        const QString pfad = einstellvertragDatei(QStringLiteral("/home/nutzer/Schreibtisch"), name, vorname);
        QCOMPARE(QFileInfo(pfad).fileName(), datei);
        // Comparing the parent folder proves the file lies directly in the given folder, neither
        // above it nor in a subfolder.
        QCOMPARE(QFileInfo(pfad).absolutePath(), QStringLiteral("/home/nutzer/Schreibtisch"));
    }
};

TARNISEL_TEST_MAIN(TestBesitzerKontakt)
#include "tst_besitzerkontakt.moc"
