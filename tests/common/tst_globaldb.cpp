/*
 * Qt Test slots for the helpers that read the company database and the postcode database. Each
 * slot builds its own SQLite file in the object's temporary folder with neueDb: firma builds the
 * three company tables plus the row's inserts, and the postcode slots build their own plz table.
 * Both databases are globals (DBase and DBase_PLZ), so cleanup resets them after every slot.
 * fuellePLZOrteOhneDatenbank depends on that reset, since it runs with no postcode database.
 */
#include "TestDateien.h"
#include "TestMain.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uPLZOrte.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

class TestGlobalDb : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // The inserts of a row are appended to the schema, so the tables and their rows are made in
    // one step.
    void firma(const QString& zeilen)
    {
        DBase = neueDb(m_ordner.filePath("firma.db3"),
                       "CREATE TABLE besitzer (id INTEGER, debitornr INTEGER, papierkorb INTEGER);"
                       "CREATE TABLE lieferant (id INTEGER, kreditornr INTEGER);"
                       "CREATE TABLE zzahlungsart (nid INTEGER, text TEXT);"
                           + zeilen);
    }

private Q_SLOTS:
    void cleanup()
    {
        // Drops both connections so no slot sees a database left over from the one before.
        DBase.reset();
        DBase_PLZ.reset();
    }

    void naechsteDebitorNr_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("erwartet");
        // An empty table gives the start number, but never less than 1. A highest number of 0 also
        // gives the start or 1. A positive highest number gives that number plus one, whatever the
        // start. A negative highest number gives 1.
        QTest::newRow("leer") << "" << 100 << 100;
        QTest::newRow("leer Start 0") << "" << 0 << 1;
        QTest::newRow("leer Start negativ") << "" << -5 << 1;
        QTest::newRow("hoechste 0") << "INSERT INTO besitzer VALUES (0,0,0),(1,0,0);" << 100 << 100;
        QTest::newRow("hoechste 0 Start 0") << "INSERT INTO besitzer VALUES (1,0,0);" << 0 << 1;
        QTest::newRow("hoechste plus eins") << "INSERT INTO besitzer VALUES (1,10004,0),(2,7,0);" << 100 << 10005;
        QTest::newRow("negativ") << "INSERT INTO besitzer VALUES (1,-9,0);" << 100 << 1;
    }
    void naechsteDebitorNr()
    {
        QFETCH(QString, zeilen);
        QFETCH(int, start);
        QFETCH(int, erwartet);
        firma(zeilen);
        StartDebitor = start;
        QCOMPARE(::naechsteDebitorNr(), erwartet);
    }

    void naechsteKreditorNr_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("erwartet");
        // Unlike the debitor numbers, a highest creditor number of 0 gives 1, not the start.
        QTest::newRow("leer") << "" << 70000 << 70000;
        QTest::newRow("hoechste 0") << "INSERT INTO lieferant VALUES (1,0);" << 70000 << 1;
        QTest::newRow("hoechste plus eins") << "INSERT INTO lieferant VALUES (1,70003),(2,5);" << 70000 << 70004;
    }
    void naechsteKreditorNr()
    {
        QFETCH(QString, zeilen);
        QFETCH(int, start);
        QFETCH(int, erwartet);
        firma(zeilen);
        StartKreditor = start;
        QCOMPARE(::naechsteKreditorNr(), erwartet);
    }

    void anzahlKunden()
    {
        // Of the four rows, the one in the trash and the one with id and debitor number 0 are not
        // counted, which leaves 2.
        firma("INSERT INTO besitzer VALUES (0,0,0),(1,1,0),(2,2,1),(3,3,0);");
        QCOMPARE(::anzahlKunden(), 2);
    }

    void holeLastschriftId_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<QString>("erwartet");
        // The result is the nid of the payment type Lastschrift as text, or n/a when there is
        // none.
        QTest::newRow("vorhanden") << "INSERT INTO zzahlungsart VALUES (1,'bar'),(4,'Lastschrift');" << "4";
        QTest::newRow("fehlt") << "INSERT INTO zzahlungsart VALUES (1,'bar');" << "n/a";
        // With double-quoted strings a column named like the text would match.
        QTest::newRow("Spalte heisst nicht Lastschrift") << "" << "n/a";
    }
    void holeLastschriftId()
    {
        QFETCH(QString, zeilen);
        QFETCH(QString, erwartet);
        firma(zeilen);
        QCOMPARE(::holeLastschriftId(), erwartet);
    }

    void fuellePLZOrte_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QStringList>("orte");
        QTest::addColumn<QString>("ort");
        // The empty place name for 12345 is left out of the list. The postcode in the last row is
        // matched as a value, so the quotes find nothing.
        QTest::newRow("drei Orte") << "12345" << QStringList({"Adorf", "Bedorf", "Cedorf"}) << "";
        QTest::newRow("ein Ort") << "54321" << QStringList({"Einsdorf"}) << "Einsdorf";
        QTest::newRow("keiner") << "99999" << QStringList() << "";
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
        // Closes the list in case filling it opened one.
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
        // A postcode database without the plz table makes the query fail.
        DBase_PLZ = neueDb(m_ordner.filePath("kaputt_plz.db3"), "CREATE TABLE andere (x TEXT);");
        QComboBox combo;
        QString text;
        ::fuellePLZOrte(&combo, QStringLiteral("12345"), text);
        QCOMPARE(combo.count(), 0);
        QCOMPARE(dialoge.texte(),
                 QStringList({"Kann nicht auf PLZ-Datenbank zugreifen.\n\n- im Verzeichnis?\n\n- gerade aktiviert?"}));
    }
};

TARNISEL_TEST_MAIN(TestGlobalDb)
#include "tst_globaldb.moc"
