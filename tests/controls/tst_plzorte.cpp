/*
 * Checks how fuellePLZOrte fills a combo box with the places stored for a postal code in the
 * database held by DBase_PLZ. Each data row writes a new database file in a temporary folder. It
 * then calls the function with an editable combo that already has an item and typed text, and
 * compares the items and the text output. cleanup resets DBase_PLZ after every test, so later
 * tests start without a database. Two further tests cover the call with no database and with a
 * database that lacks the plz table.
 */
#include "TestDateien.h"
#include "TestDb.h"
#include "TestMain.h"
#include "uDB.h"
#include "uPLZOrte.h"

#include <QComboBox>
#include <QTemporaryDir>

class TestPLZOrte : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void cleanup()
    {
        // Without this reset the next test would still see the previous database;
        // fuellePLZOrteOhneDatenbank relies on DBase_PLZ being empty.
        DBase_PLZ.reset();
    }

    void fuellePLZOrte_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QStringList>("orte");
        QTest::addColumn<QString>("ort");
        // The table holds four rows for 12345, one of them with an empty place, and the empty one
        // must not become an item; with several matches the text output is empty.
        QTest::newRow("drei Orte") << "12345" << QStringList({"Adorf", "Bedorf", "Cedorf"}) << "";
        QTest::newRow("ein Ort") << "54321" << QStringList({"Einsdorf"}) << "Einsdorf";
        QTest::newRow("keiner") << "99999" << QStringList() << "";
        // The expected empty result shows the quoted condition is compared as one postal code
        // value and does not widen the query.
        QTest::newRow("Einschleusung") << "1\" OR \"1\"=\"1" << QStringList() << "";
    }
    void fuellePLZOrte()
    {
        QFETCH(QString, plz);
        QFETCH(QStringList, orte);
        QFETCH(QString, ort);
        DBase_PLZ = neueDb(m_ordner.filePath("D_plz.db3"),
                           "CREATE TABLE plz (plz TEXT, Ort TEXT);"
                           "INSERT INTO plz VALUES ('12345','Adorf'),('12345',''),('12345','Bedorf'),"
                           "('12345','Cedorf'),('54321','Einsdorf');");
        QComboBox combo;
        combo.setEditable(true);
        // The old item, the typed text and "vorher" are preset so the checks show what the call
        // replaces: the item list is rebuilt and the text is overwritten.
        combo.addItem(QStringLiteral("alt"));
        combo.setEditText(QStringLiteral("getippt"));
        QString text = QStringLiteral("vorher");
        ::fuellePLZOrte(&combo, plz, text);
        QStringList inListe;
        for (int i = 0; i < combo.count(); ++i) inListe << combo.itemText(i);
        QCOMPARE(inListe, orte);
        QCOMPARE(text, ort);
        if (orte.size() == 1) QCOMPARE(combo.currentText(), ort);
        if (orte.size() > 1) QCOMPARE(combo.currentText(), QStringLiteral("getippt"));
        combo.hidePopup();
    }

    void fuellePLZOrteOhneDatenbank()
    {
        QComboBox combo;
        combo.addItem(QStringLiteral("bleibt"));
        QString text = QStringLiteral("bleibt");
        ::fuellePLZOrte(&combo, QStringLiteral("12345"), text);
        QCOMPARE(combo.count(), 1);
        QCOMPARE(text, QStringLiteral("bleibt"));
    }

    void fuellePLZOrteLesefehler()
    {
        auto& dialoge = installiereTestDialoge();
        DBase_PLZ = neueDb(m_ordner.filePath("kaputt_plz.db3"), "CREATE TABLE andere (x TEXT);");
        QComboBox combo;
        QString text;
        ::fuellePLZOrte(&combo, QStringLiteral("12345"), text);
        // The message text is expected exactly as shown, and the combo gets no items when the
        // query fails.
        QCOMPARE(combo.count(), 0);
        QCOMPARE(dialoge.texte(),
                 QStringList({"Kann nicht auf PLZ-Datenbank zugreifen.\n\n- im Verzeichnis?\n\n- gerade aktiviert?"}));
    }
};

TARNISEL_TEST_MAIN(TestPLZOrte)
#include "tst_plzorte.moc"
