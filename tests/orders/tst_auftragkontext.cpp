// The orders window's view context as the registry carries it: each kind
// written and read back, the words other windows send, and the plain list
// for a text of no kind.
#include "TestMain.h"
#include "auftragKontextU.h"

// Registers the enum with Qt's meta-type system so that QTest::addColumn and QFETCH can carry it
// as a data column.
Q_DECLARE_METATYPE(TAuftragKontextArt)

class TestAuftragKontext : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textUndZurueck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TAuftragKontextArt>("art");
        QTest::addColumn<qint64>("id");
        // The text that text() must give back. It differs from the input where another window's
        // word is read: "lieferanten;4" comes back as "lieferant;4".
        QTest::addColumn<QString>("geschrieben");
        using A = TAuftragKontextArt;
        QTest::newRow("Kunde") << "kunden;17" << A::Kunde << qint64(17) << "kunden;17";
        QTest::newRow("Lieferant") << "lieferant;3" << A::Lieferant << qint64(3) << "lieferant;3";
        QTest::newRow("Lieferant, Wort des Lieferantenfensters") << "lieferanten;4" << A::Lieferant << qint64(4) << "lieferant;4";
        QTest::newRow("Mitarbeiter") << "mitarbeiter;2" << A::Mitarbeiter << qint64(2) << "mitarbeiter;2";
        QTest::newRow("Pferd") << "pferde;40" << A::Pferd << qint64(40) << "pferde;40";
        QTest::newRow("Auftrag eines Pferdes") << "pferdauftrag;40" << A::PferdAuftrag << qint64(40) << "pferdauftrag;40";
        QTest::newRow("Terminplaner") << "terminplaner;9" << A::Terminplaner << qint64(9) << "terminplaner;9";
        QTest::newRow("FiBu") << "fibu;5" << A::FiBu << qint64(5) << "fibu;5";
        QTest::newRow("Kasse") << "kasse;345" << A::Kasse << qint64(345) << "kasse;345";
        QTest::newRow("Mahnungen") << "mahnungen;8" << A::Mahnungen << qint64(8) << "mahnungen;8";
        QTest::newRow("Behandlung") << "behandlung;6" << A::Behandlung << qint64(6) << "behandlung;6";
        QTest::newRow("Aktuell") << "aktuell;12" << A::Aktuell << qint64(12) << "aktuell;12";
        // 4294967296 is 2^32, one past the 32-bit range, so the id must survive as a 64-bit value
        // both when read and when written.
        QTest::newRow("große Id") << "kunden;4294967296" << A::Kunde << qint64(4294967296) << "kunden;4294967296";
        // An id that is not a number keeps the kind but reads as 0, and is written back with 0.
        QTest::newRow("keine Zahl") << "kunden;x" << A::Kunde << qint64(0) << "kunden;0";
        QTest::newRow("ohne Id") << "aktuell;-" << A::Aktuell << qint64(0) << "aktuell;0";
        // Empty text and an unknown word both fall back to the plain list with id 0, and that
        // context writes as empty text.
        QTest::newRow("leer") << "" << A::Liste << qint64(0) << "";
        QTest::newRow("fremdes Wort") << "vorgang;5" << A::Liste << qint64(0) << "";
    }
    void textUndZurueck()
    {
        QFETCH(QString, text);
        QFETCH(TAuftragKontextArt, art);
        QFETCH(qint64, id);
        QFETCH(QString, geschrieben);
        const TAuftragKontext kontext = TAuftragKontext::ausText(text);
        // The extra parentheses keep the comma inside the brace list from splitting the macro's
        // argument.
        QVERIFY(kontext == (TAuftragKontext{art, id}));
        QCOMPARE(kontext.text(), geschrieben);
        // Reading the written text again must give the same context, so the written words are a
        // fixed point even where the input was another window's word.
        QVERIFY(TAuftragKontext::ausText(kontext.text()) == kontext);
    }
};

TARNISEL_TEST_MAIN(TestAuftragKontext)
#include "tst_auftragkontext.moc"
