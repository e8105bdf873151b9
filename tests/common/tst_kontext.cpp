#include "TestMain.h"
#include "uKontext.h"

Q_DECLARE_METATYPE(TKontextArt)

class TestKontext : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every word the windows hand each other reads back to its kind and is
    // written with the same spelling.
    void datensatz_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TKontextArt>("art");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("geschrieben");
        using A = TKontextArt;
        QTest::newRow("Vorgang") << "vorgang;17" << A::Vorgang << qint64(17) << "vorgang;17";
        QTest::newRow("Mahnung") << "mahnung;18" << A::Mahnung << qint64(18) << "mahnung;18";
        QTest::newRow("Kunden") << "kunden;3" << A::Kunden << qint64(3) << "kunden;3";
        QTest::newRow("Besitzer") << "besitzer;4" << A::Besitzer << qint64(4) << "besitzer;4";
        QTest::newRow("Lieferant") << "lieferant;5" << A::Lieferant << qint64(5) << "lieferant;5";
        QTest::newRow("Lieferanten") << "lieferanten;2" << A::Lieferanten << qint64(2) << "lieferanten;2";
        QTest::newRow("Mitarbeiter") << "mitarbeiter;1" << A::Mitarbeiter << qint64(1) << "mitarbeiter;1";
        QTest::newRow("Pferd") << "pferd;40" << A::Pferd << qint64(40) << "pferd;40";
        QTest::newRow("Pferd ohne Id") << "pferd;" << A::Pferd << qint64(0) << "pferd;0";
        QTest::newRow("Pferde") << "pferde;41" << A::Pferde << qint64(41) << "pferde;41";
        QTest::newRow("Auftrag eines Pferdes") << "pferdauftrag;42" << A::PferdAuftrag << qint64(42) << "pferdauftrag;42";
        QTest::newRow("Terminplaner") << "terminplaner;9" << A::Terminplaner << qint64(9) << "terminplaner;9";
        QTest::newRow("Kassenbuch") << "kassenbuch;60" << A::Kassenbuch << qint64(60) << "kassenbuch;60";
        QTest::newRow("Kasse") << "kasse;345" << A::Kasse << qint64(345) << "kasse;345";
        QTest::newRow("FiBu") << "fibu;5" << A::FiBu << qint64(5) << "fibu;5";
        QTest::newRow("Mahnungen") << "mahnungen;8" << A::Mahnungen << qint64(8) << "mahnungen;8";
        QTest::newRow("Behandlung") << "behandlung;6" << A::Behandlung << qint64(6) << "behandlung;6";
        QTest::newRow("Aktuell ohne Id") << "aktuell;-" << A::Aktuell << qint64(0) << "aktuell;0";
        QTest::newRow("große Id") << "kunden;4294967296" << A::Kunden << qint64(4294967296) << "kunden;4294967296";
        QTest::newRow("Leerzeichen") << " kunden ; 7 " << A::Kunden << qint64(7) << "kunden;7";
        QTest::newRow("keine Zahl") << "vorgang;x" << A::Vorgang << qint64(0) << "vorgang;0";
        QTest::newRow("zu viele Teile") << "pferd;1;2" << A::Pferd << qint64(0) << "pferd;0";
        // A word is read whole, never by its beginning.
        QTest::newRow("Wortanfang") << "kunde;3" << A::Keiner << qint64(0) << "";
        QTest::newRow("Großschreibung") << "Vorgang" << A::Keiner << qint64(0) << "";
        QTest::newRow("fremdes Wort") << "irgendwo;30" << A::Keiner << qint64(0) << "";
        QTest::newRow("leer") << "" << A::Keiner << qint64(0) << "";
    }
    void datensatz()
    {
        QFETCH(QString, text);
        QFETCH(TKontextArt, art);
        QFETCH(qint64, id);
        QFETCH(QString, geschrieben);
        const TKontext kontext = TKontext::ausText(text);
        QVERIFY(kontext == (TKontext{art, id}));
        QCOMPARE(kontext.text(), geschrieben);
        QVERIFY(TKontext::ausText(kontext.text()) == kontext);
    }

    // A page alone, or a page and its value; an empty value after ";" is
    // still a value ("* Alle *" and "" mean all years to the statistics).
    void seite_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<bool>("mitWert");
        QTest::addColumn<QString>("wert");
        QTest::newRow("Nummer") << "9" << "9" << false << "";
        QTest::newRow("Name") << "tabKasse" << "tabKasse" << false << "";
        QTest::newRow("mit Jahr") << "3;2024" << "3" << true << "2024";
        QTest::newRow("alle Jahre") << "4;* Alle *" << "4" << true << "* Alle *";
        QTest::newRow("leerer Wert") << "3;" << "3" << true << "";
        QTest::newRow("leer") << "" << "" << false << "";
    }
    void seite()
    {
        QFETCH(QString, text);
        QFETCH(QString, seite);
        QFETCH(bool, mitWert);
        QFETCH(QString, wert);
        const TSeitenKontext kontext = TSeitenKontext::ausText(text);
        QCOMPARE(kontext.seite, seite);
        QCOMPARE(kontext.wert.has_value(), mitWert);
        QCOMPARE(kontext.wert.value_or(QString()), wert);
        QCOMPARE(kontext.text(), text);
        QVERIFY(TSeitenKontext::ausText(kontext.text()) == kontext);
    }
};

TARNISEL_TEST_MAIN(TestKontext)
#include "tst_kontext.moc"
