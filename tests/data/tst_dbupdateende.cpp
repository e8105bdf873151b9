// The whole upgrade to 8.8: a database of the first version, and one of
// each intermediate version, ends exactly like a database the program makes
// new; the data migrations of the later steps; every step run a second time.
//
// The first test is a guard for every later change: a table, column, type,
// default or index added to the program's schema (uSchemaTabellen.cpp)
// without an upgrade step that adds it to older databases makes it fail.
#include "AltDbHilfe.h"
#include "TestMain.h"
#include "uBesitzerName.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uUhr.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QStringList kOhne = {QStringLiteral("pferdimpfung_OLD")};

QStringList zeilenDbupdateende(TDBase& db, const QString& sql)
{
    QStringList ergebnis;
    for (auto t = db.oeffneAbfrage(sql); !t->istEnde(); t->naechster()) ergebnis << t->feldNachIndex(0);
    return ergebnis;
}

// The data of every table but the version rows and the users (whose main
// account gets a password hash with a salt of its own in each database).
QMap<QString, QStringList> daten(TDBase& db)
{
    QMap<QString, QStringList> inhalt = tabellenInhalt(db);
    inhalt.remove(QStringLiteral("_dbversion"));
    inhalt.remove(QStringLiteral("kennwort"));
    return inhalt;
}

// Table by table, so a difference names its table.
void vergleicheDaten(const QMap<QString, QStringList>& ist, const QMap<QString, QStringList>& soll)
{
    QCOMPARE(ist.keys(), soll.keys());
    for (auto it = soll.cbegin(); it != soll.cend(); ++it) {
        const QStringList zeilenDbupdateende = ist.value(it.key());
        QVERIFY2(zeilenDbupdateende == it.value(), qPrintable(it.key() + QStringLiteral(": ") + zeilenDbupdateende.join(QStringLiteral(" ; ")) +
                                                  QStringLiteral("  instead of  ") + it.value().join(QStringLiteral(" ; "))));
    }
}

// What a new database has and the upgraded one lacks, and the reverse,
// per table; empty when the shapes agree.
QString schemaUnterschied(const QMap<QString, QStringList>& aktualisiert, const QMap<QString, QStringList>& neu)
{
    QStringList unterschiede;
    QStringList tabellen = neu.keys() + aktualisiert.keys();
    tabellen.removeDuplicates();
    for (const QString& tabelle : tabellen) {
        const QSet<QString> a(aktualisiert.value(tabelle).cbegin(), aktualisiert.value(tabelle).cend());
        const QSet<QString> n(neu.value(tabelle).cbegin(), neu.value(tabelle).cend());
        if (!aktualisiert.contains(tabelle))
            unterschiede << QStringLiteral("table %1 is not made by the upgrade").arg(tabelle);
        else if (!neu.contains(tabelle))
            unterschiede << QStringLiteral("table %1 is left by the upgrade only").arg(tabelle);
        else if (a != n)
            unterschiede << QStringLiteral("%1: new only [%2], upgraded only [%3]")
                                .arg(tabelle, QStringList((n - a).values()).join(QStringLiteral(", ")),
                                     QStringList((a - n).values()).join(QStringLiteral(", ")));
    }
    return unterschiede.join(QLatin1Char('\n'));
}

} // namespace

class TestDbUpdateEnde : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    TTestDialoge* m_dialoge = nullptr;
    QMap<QString, QStringList> m_neu;  // the shape of a new database
    // Upgraded fixtures that several rows of a table read, by version and
    // statements; and the data of the first version's database upgraded.
    QTemporaryDir m_vorrat;
    QMap<QString, std::shared_ptr<TDBase>> m_aktualisierte;

    QString datei(const QString& name) const { return m_ordner->filePath(name); }

    // The fixture at the version, written by the program's steps up to it,
    // then the statements run on it.
    std::unique_ptr<TDBase> altDbBei(const QString& name, double version, const QString& vorher = {})
    {
        auto db = altDb(datei(name));
        fDbVersion = 1.0;
        aktualisiereDb(*db, QStringLiteral("quosk"), {}, schritteBis(upgradeSchritte(testDienste()), version));
        if (!vorher.isEmpty()) db->fuehreSkriptAus(vorher);
        return db;
    }
    void aufNeuestenStand(TDBase& db)
    {
        fDbVersion = leseDbVersion(db);
        aktualisiereDb(db, QStringLiteral("quosk"), {}, upgradeSchritte(testDienste()));
        QCOMPARE(fDbVersion, 8.8);
    }
    // The fixture at the version with the statements, upgraded to 8.8, made
    // once for every test that asks for it.
    TDBase& aktualisiert(double version, const QString& vorher)
    {
        const QString schluessel = QString::number(version) + QLatin1Char('|') + vorher;
        if (!m_aktualisierte.contains(schluessel)) {
            const QString name = QStringLiteral("vorrat%1.db3").arg(m_aktualisierte.size());
            QFile::remove(datei(name));
            std::shared_ptr<TDBase> db = altDbBei(name, version, vorher);
            aufNeuestenStand(*db);
            db.reset();
            QFile::rename(datei(name), m_vorrat.filePath(name));
            m_aktualisierte.insert(schluessel, std::make_shared<TDBase>(m_vorrat.filePath(name)));
        }
        return *m_aktualisierte.value(schluessel);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QTemporaryDir ordner;
        m_neu = schemaBild(*leereFirmenDb(ordner.filePath(QStringLiteral("neu.db3"))));
        // One main ini for every upgrade of the program: the orders list had
        // widths of its own, the article list of the orders window too.
        sIniDatei = m_vorrat.filePath(QStringLiteral("tarnisel.ini"));
        schreibeSpaltenbreiten(QStringLiteral("frmAuftrag"), QStringLiteral("lstvAuftraege"), {80, 120, 60});
        schreibeSpaltenbreiten(QStringLiteral("frmAuftrag"), QStringLiteral("lstvArtikel"), {10, 10});
    }

    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        m_dialoge = &installiereTestDialoge();
        sVersion = QStringLiteral("8.8.0.1");
        sRechnerID = QStringLiteral("RECHNER1");
        nIdBasis = 0;
        setzeTestUhr(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    }

    void cleanup()
    {
        setzeTestUhr({});
        m_ordner.reset();
    }

    void cleanupTestCase() { m_aktualisierte.clear(); }

    // Every step from the first version on: the end is a new database's
    // shape, table by table and column by column (name, declared type,
    // default), indexes included; each step leaves its version row.
    void ersteVersionWieNeu()
    {
        TDBase* db = &aktualisiert(1.0, {});
        // A difference here means: the program's schema changed without an
        // upgrade step that brings older databases along. Add that step.
        const QString unterschied = schemaUnterschied(schemaBild(*db, kOhne), m_neu);
        QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
        const QStringList versionen = zeilenDbupdateende(*db, QStringLiteral("SELECT db_version FROM _dbversion ORDER BY rowid"));
        QCOMPARE(versionen.size(), 42);
        QCOMPARE(versionen.mid(13, 10), (QStringList{"6", "6.09999990463257", "6.19999980926514", "6.30000019073486",
                                                     "6.40000009536743", "6.5", "6.59999990463257", "6.69999980926514",
                                                     "6.80000019073486", "6.90000009536743"}));
        QCOMPARE(versionen.mid(32), (QStringList{"7.90000009536743", "7.94999980926514", "8", "8.10000038146973",
                                                 "8.19999980926514", "8.30000019073486", "8.39999961853027", "8.5",
                                                 "8.60000038146973", "8.80000019073486"}));
        QCOMPARE(leseDbVersion(*db), double(8.8f));
    }

    // A database of any earlier version upgrades to the same end, and to the
    // same data: one of version 7.95 runs steps 7.9 and 7.95 again.
    void jedeVersionWieNeu_data()
    {
        QTest::addColumn<double>("version");
        QTest::addColumn<int>("neueZeilen");
        for (const double v : {2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0})
            QTest::newRow(qPrintable(QString::number(v))) << v << 0;
        // From 5.4 the 34 steps 5.5 to 8.8 each add their row; one of
        // version 7.9 or 7.95 runs step 7.9 (guarded by 8.0) once more, and
        // one of 7.95 step 7.95 too.
        QTest::newRow("5.4") << 5.4 << 0;
        QTest::newRow("7.9") << 7.9 << 1;
        QTest::newRow("7.95") << 7.95 << 2;
    }
    void jedeVersionWieNeu()
    {
        QFETCH(double, version);
        QFETCH(int, neueZeilen);
        const QMap<QString, QStringList> direkt = daten(aktualisiert(1.0, {}));
        auto zwischen = altDbBei(QStringLiteral("zwischen.db3"), version);
        QCOMPARE(leseDbVersion(*zwischen), double(float(version)));
        aufNeuestenStand(*zwischen);
        const QString unterschied = schemaUnterschied(schemaBild(*zwischen, kOhne), m_neu);
        QVERIFY2(unterschied.isEmpty(), qPrintable(unterschied));
        QCOMPARE(zahl(*zwischen, QStringLiteral("SELECT COUNT(*) FROM _dbversion")), 42 + neueZeilen);
        vergleicheDaten(daten(*zwischen), direkt);
    }

    // After the whole upgrade every step runs once more without an error
    // and without changing a row: the statements that run every time are
    // safe to repeat.
    void alleSchritteNochEinmal()
    {
        auto db = altDbBei(QStringLiteral("alt.db3"), 7.7,
                           QStringLiteral("INSERT INTO stallintern (id, name, typ, anzreihen) VALUES (1, 'Stall Nord', '1', 1);"
                                          "INSERT INTO stallboxen (StallInternID, BoxNr, PferdID, weide) VALUES (1, 1, 1, 1);"
                                          "INSERT INTO pferdimpfung (ID, PferdID, impfung1) VALUES (1, 1, 42492);"));
        aufNeuestenStand(*db);
        const QMap<QString, QStringList> vorher = daten(*db);
        fDbVersion = 1.0;
        aktualisiereDb(*db, QStringLiteral("quosk"), {}, upgradeSchritte(testDienste()));
        vergleicheDaten(daten(*db), vorher);
        QVERIFY(schemaUnterschied(schemaBild(*db, kOhne), m_neu).isEmpty());
    }

    // The migrations of the later steps, each on a fixture of the version
    // before it: the statements, the query after the upgrade, its rows.
    void migrationen_data()
    {
        QTest::addColumn<double>("version");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("abfrage");
        QTest::addColumn<QStringList>("erwartet");

        // Horses after the renumbering: Blitz 1, Donner 2, Zweitblitz 3, Wolke 5.
        const QString staelle = QStringLiteral(
            "INSERT INTO stallintern (id, name, typ) VALUES (1, 'Stall Nord', '1'), (2, 'Stall Süd', '2');"
            "INSERT INTO stallboxen (StallInternID, BoxNr, PferdID, gesperrt, Preis, weide, weide_rhythmus, weide_mitid, "
            "W_algtyp, reiten) VALUES (1, 1, 1, 0, 180.0, 1, 2, 1, 3, 1), (2, 1, 2, 0, 160.0, 0, 0, 0, 0, 1), "
            "(1, 2, NULL, 1, 0.0, 0, 0, 0, 0, 0), (1, 3, NULL, 0, 150.0, 0, 0, 0, 0, 0);");
        QTest::newRow("Boxen beider Ställe")
            << 7.7 << staelle
            << "SELECT idStallIntern||'/'||BoxNr||'/'||idPferd||'/'||bGesperrt||'/'||preis||'/'||(id>0) FROM stallboxen_neu "
               "ORDER BY idStallIntern, BoxNr"
            << QStringList{"1/1/1/0/180.0/1", "1/2/0/1/0.0/1", "1/3/0/0/150.0/1", "2/1/2/0/160.0/1"};
        QTest::newRow("Tätigkeiten aus der Box")
            << 7.7 << staelle << "SELECT Name||':'||W||'/'||W_rhythmus||'/'||W_mitid||'/'||W_algtyp||'/'||R FROM pferd WHERE id IN (1,2)"
            << QStringList{"Blitz:1/2/1/3/1", "Donner:0/0/0/0/1"};
        // Donner stands in a box of the layout "Stall Süd" but has no stable
        // link: the layout's id is no stable's, so he keeps no stable.
        QTest::newRow("Stall aus Box oder Verbindung")
            << 7.7 << staelle << "SELECT Name||':'||IFNULL(idStall,'-')||'/'||IFNULL(Stall,'-') FROM pferd ORDER BY id"
            << QStringList{"Blitz:1/Reitstall Sonnenhof", "Donner:-/-", "Zweitblitz:-/-", "Wolke:-/-"};
        QTest::newRow("Impfungen nach Kalenderjahr")
            << 8.1
            << "INSERT INTO pferdimpfung (ID, PferdID, Jahr, impfung1, wk_jan, impfung3, impftyp1) "
               "VALUES (4, 1, 2016, 42492, 42828, 44000, 1), (5, 2, 2016, 0, 0, 0, 0);"
            << "SELECT id||'/'||pferdid||'/'||jahr||'/'||impfung1||'/'||wk_jan||'/'||impfung3||'/'||impftyp1||'/'||"
               "IFNULL(impfung6,'-') FROM pferdimpfung ORDER BY jahr"
            << QStringList{"4/1/2016/42492.0/0.0/0.0/1/-", "4/1/2017/0.0/42828.0/0.0/1/-", "4/1/2020/0.0/0.0/44000.0/1/-"};
        QTest::newRow("alte Impfungen bleiben")
            << 8.1 << "INSERT INTO pferdimpfung (ID, PferdID, impfung1) VALUES (4, 1, 42492);"
            << "SELECT ID||'/'||impfung1 FROM pferdimpfung_OLD" << QStringList{"4/42492.0"};
        QTest::newRow("Futterplan ohne Id")
            << 8.0 << "INSERT INTO futterplan (id, idPferd) VALUES (7, 1), (NULL, 2), (NULL, 5);"
            << "SELECT idPferd||':'||id FROM futterplan ORDER BY rowid" << QStringList{"1:7", "2:8", "5:9"};
        QTest::newRow("Buchhaltung neu")
            << 1.0 << "" << "SELECT fibu FROM besitzer UNION ALL SELECT fibu FROM lieferant"
            << QStringList{"0", "0", "0", "0", "0"};
        QTest::newRow("Texte der Pferde")
            << 1.0 << ""
            << "SELECT Name||':'||IFNULL(rasse,'-')||'/'||IFNULL(status,'-')||'/'||IFNULL(rhythmus,'-')||'/'||"
               "IFNULL(adresse,'-')||'/'||IFNULL(idAdresse,'-')||'/'||IFNULL(letzterbeschlag,'-') FROM pferd ORDER BY id"
            << QStringList{"Blitz:Haflinger/13434828/6 Wochen/Albers, Anna/1/45030.0", "Donner:Friese/-/-/Brandt/3/-",
                           "Zweitblitz:-/-/-/-/-/-", "Wolke:-/-/-/-/-/-"};
        QTest::newRow("Texte der Kunden, Artikel und Aufträge")
            << 1.0 << ""
            << "SELECT Name||':'||IFNULL(status,'-') FROM besitzer UNION ALL SELECT Bezeichnung||':'||IFNULL(einheit,'-') "
               "FROM artikel UNION ALL SELECT auftragsnr||':'||sAuftyp FROM auftrag"
            << QStringList{"Albers:13421823", "Brandt:-", "Dr. Vogt:-", "Hufnägel:-", "Hufeisen Gr. 2:Stück",
                           "AUF30:Rechnung", "AUF31:Bestellung an Lieferant", "AUF32:Rechnung", "AUF33:Angebot"};
        QTest::newRow("Beträge und Adressen der Aufträge")
            << 1.0 << "" << "SELECT auftragsnr||':'||rechbetrag||'/'||rechbetrag2||'/'||adresse FROM auftrag ORDER BY id"
            << QStringList{"AUF30:104.0/123.76/1:1", "AUF31:0.0/0.0/2:2", "AUF32:0.0/0.0/1:99", "AUF33:120.0/142.8/4:3"};
        QTest::newRow("Rechte der Benutzer") << 1.0 << "" << "SELECT Username||':'||rechte FROM kennwort"
                                             << QStringList{"quosk:31"};
        // Rights a database holds already are never raised to every right.
        QTest::newRow("Rechte bleiben")
            << 6.7
            << "ALTER TABLE kennwort ADD COLUMN rechte INTEGER DEFAULT 0; ALTER TABLE kennwort ADD COLUMN rechtecrypt TEXT;"
               "UPDATE kennwort SET rechte=3;"
            << "SELECT Username||':'||rechte FROM kennwort" << QStringList{"quosk:3"};
        // Text and id of the owner from one link, the first one made (not the
        // lowest id); an empty first name gives no ", ".
        QTest::newRow("erster Besitzer des Pferds")
            << 6.8
            << "INSERT INTO besitzer (id, name, vorname) VALUES (40, 'Ohne', '');"
               "INSERT INTO verbind (id, pferdindex, besitzerindex) SELECT 9, p.id, b.id FROM pferd p, besitzer b "
               "WHERE p.Name='Wolke' AND b.Name='Brandt';"
               "INSERT INTO verbind (id, pferdindex, besitzerindex) SELECT 3, p.id, b.id FROM pferd p, besitzer b "
               "WHERE p.Name='Wolke' AND b.Name='Albers';"
               "INSERT INTO verbind (id, pferdindex, besitzerindex) SELECT 10, id, 40 FROM pferd WHERE Name='Zweitblitz';"
            << "SELECT Name||':'||IFNULL(adresse,'-')||'/'||IFNULL(idAdresse,'-') FROM pferd "
               "WHERE Name IN ('Wolke', 'Zweitblitz') ORDER BY Name"
            << QStringList{"Wolke:Brandt/3", "Zweitblitz:Ohne/40"};
        QTest::newRow("Bestellungen und Barzahlungen")
            << 1.0 << "" << "SELECT text||':'||IFNULL(report,'-')||'/'||IFNULL(titel,'-') FROM zauftragstyp ORDER BY nID"
            << QStringList{"Rechnung:-/-", "Bestellung an Lieferant:lstBestellung.QR2/Bestellung", "Angebot:-/-",
                           "Barzahlungs-Vorgang:-/Barzahlung"};
        QTest::newRow("Tätigkeiten der Einstellungen")
            << 1.0 << "" << "SELECT var||'='||wert FROM settings2 ORDER BY id"
            << QStringList{"W=Weide/Koppel", "L=Longieren", "R=Reiten", "S=(Frei-)springen", "F=Führen", "V=Verschiedenes"};
        QTest::newRow("Menge und Bestand als Zahl")
            << 1.0 << "" << "SELECT typeof(Anzahl)||'/'||Anzahl FROM verbindauftrag WHERE id=1 UNION ALL "
                            "SELECT typeof(Lagerbestand)||'/'||Lagerbestand FROM artikel WHERE id=2"
            << QStringList{"real/2.0", "real/12.0"};
    }
    void migrationen()
    {
        QFETCH(double, version);
        QFETCH(QString, vorher);
        QFETCH(QString, abfrage);
        QTEST(zeilenDbupdateende(aktualisiert(version, vorher), abfrage), "erwartet");
    }

    // The owner text the upgrade writes is the program's own form, for
    // every name and first name a row may hold.
    void besitzerNameWieImProgramm_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QVariant>("vorname");
        QTest::newRow("mit Vorname") << QVariant(QStringLiteral("Meier")) << QVariant(QStringLiteral("Anna"));
        QTest::newRow("Vorname leer") << QVariant(QStringLiteral("Zappa")) << QVariant(QString(""));
        QTest::newRow("Vorname NULL") << QVariant(QStringLiteral("Zappa")) << QVariant();
        QTest::newRow("Vorname ein Leerzeichen") << QVariant(QStringLiteral("Zappa")) << QVariant(QStringLiteral(" "));
        QTest::newRow("Name NULL") << QVariant() << QVariant(QStringLiteral("Anna"));
    }
    void besitzerNameWieImProgramm()
    {
        QFETCH(QVariant, name);
        QFETCH(QVariant, vorname);
        auto db = leereFirmenDb(datei(QStringLiteral("form.db3")));
        const auto t = db->oeffneAbfrage(
            QStringLiteral("SELECT %1 AS text FROM (SELECT ? AS name, ? AS vorname)").arg(nameKommaVornameSql()),
            {name, vorname});
        QCOMPARE(t->feldAlsText("text"), nameKommaVorname(name.toString(), vorname.toString()));
    }

    // Step 6.5 gives the catalogue lists their column widths, step 8.8 lets
    // the orders list start anew with its built-in columns.
    void spaltenbreiten()
    {
        aktualisiert(1.0, {});
        const TIniDatei ini(sIniDatei);
        QVERIFY(!ini.hatAbschnitt(spaltenAbschnitt(QStringLiteral("frmAuftrag"), QStringLiteral("lstvAuftraege"))));
        const QStringList listen = {"frmAuftrag.lstvArtikel", "frmAuftrag.lstvLeist", "frmAuftrag.lstvLeistGruppe",
                                    "frmLeistgruppen.lstvArtikel", "frmLeistgruppen.lstvLeist"};
        for (const QString& abschnitt : listen) {
            QList<int> breiten;
            for (int i = 0; i < 7; ++i) breiten << ini.liesInt(abschnitt, spaltenSchluessel(i), -1);
            QCOMPARE(breiten, (QList<int>{190, 40, 40, 0, 56, 0, 0}));
        }
    }
};

TARNISEL_TEST_MAIN(TestDbUpdateEnde)
#include "tst_dbupdateende.moc"
