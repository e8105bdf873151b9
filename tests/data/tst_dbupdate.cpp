// The upgrade of a database of the first version up to 5.9 and the id
// renumbering: version rows, the guards of the column groups, the number
// circles, references that keep reaching their row, a failing step and its
// repetition, and files the upgrade must leave alone.
#include "AltDbHilfe.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "uDB_FixIDs.h"
#include "uDB_Update_Fcts.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uUhr.h"

#include <QDir>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// A reference of the fixture as "row of the referring table: text of the
// row it reaches" (the first row by rowid where an id repeats), one line per
// referring row.
const char* const kVerweise[][2] = {
    {"Zeile einer Leistung", "SELECT v.rowid||':'||(SELECT Bezeichnung FROM leistungen WHERE id=v.[index] ORDER BY rowid LIMIT 1) FROM verbindauftrag v WHERE typ=0"},
    {"Zeile eines Artikels", "SELECT v.rowid||':'||(SELECT Bezeichnung FROM artikel WHERE id=v.[index] ORDER BY rowid LIMIT 1) FROM verbindauftrag v WHERE typ=1"},
    {"Zeile einer Gruppe", "SELECT v.rowid||':'||(SELECT Bezeichnung FROM leistgruppen WHERE id=v.[index] ORDER BY rowid LIMIT 1) FROM verbindauftrag v WHERE typ=2"},
    {"Zeile zum Auftrag", "SELECT v.rowid||':'||(SELECT auftragsnr FROM auftrag WHERE id=v.auftragindex ORDER BY rowid LIMIT 1) FROM verbindauftrag v"},
    {"Zeile zum Pferd des Auftrags", "SELECT v.rowid||':'||(SELECT termin FROM vbauftragpferd WHERE nID=v.nvbauftragindex ORDER BY rowid LIMIT 1) FROM verbindauftrag v"},
    {"Kunde des Auftrags", "SELECT a.rowid||':'||IFNULL((SELECT Name FROM besitzer WHERE id=a.besitzerindex ORDER BY rowid LIMIT 1),'-') FROM auftrag a WHERE auftragstyp<>(SELECT nID FROM zauftragstyp WHERE text='Bestellung an Lieferant')"},
    {"Lieferant der Bestellung", "SELECT a.rowid||':'||(SELECT Name FROM lieferant WHERE id=a.besitzerindex ORDER BY rowid LIMIT 1) FROM auftrag a WHERE auftragstyp=(SELECT nID FROM zauftragstyp WHERE text='Bestellung an Lieferant')"},
    {"Art des Auftrags", "SELECT a.rowid||':'||(SELECT text FROM zauftragstyp WHERE nID=a.auftragstyp ORDER BY rowid LIMIT 1) FROM auftrag a"},
    {"Mitarbeiter des Auftrags", "SELECT a.rowid||':'||IFNULL((SELECT name FROM mitarbeiter WHERE id=a.mitarbeiterindex ORDER BY rowid LIMIT 1),'-') FROM auftrag a"},
    {"Zahlungsart des Auftrags", "SELECT a.rowid||':'||IFNULL((SELECT text FROM zzahlungsart WHERE nID=a.bezahltwie ORDER BY rowid LIMIT 1),'-') FROM auftrag a"},
    {"Notiz eines Kunden", "SELECT n.rowid||':'||(SELECT Name FROM besitzer WHERE id=n.tabelle_id ORDER BY rowid LIMIT 1) FROM notizen n WHERE tabelle='besitzer'"},
    {"Notiz eines Lieferanten", "SELECT n.rowid||':'||(SELECT Name FROM lieferant WHERE id=n.tabelle_id ORDER BY rowid LIMIT 1) FROM notizen n WHERE tabelle='lieferanten'"},
    {"Papierkorb: Rechnung", "SELECT p.rowid||':'||(SELECT auftragsnr FROM auftrag WHERE id=p.[index] ORDER BY rowid LIMIT 1) FROM papierkorb p WHERE tabelle='Rechnung'"},
    {"Papierkorb: Pferd", "SELECT p.rowid||':'||(SELECT Name FROM pferd WHERE id=p.[index] ORDER BY rowid LIMIT 1) FROM papierkorb p WHERE tabelle='Pferd'"},
    {"Kassenbeleg eines Pferdes", "SELECT k.rowid||':'||(SELECT Bezeichnung FROM kasse WHERE id=k.nkasseindex ORDER BY rowid LIMIT 1)||'/'||(SELECT Name FROM pferd WHERE id=k.npferdindex ORDER BY rowid LIMIT 1) FROM vbkassepferd k"},
    {"Termin eines Auftrags", "SELECT t.rowid||':'||(SELECT auftragsnr FROM auftrag WHERE id=t.nVorgang ORDER BY rowid LIMIT 1)||'/'||(SELECT Name FROM pferd WHERE id=t.nPferd ORDER BY rowid LIMIT 1)||'/'||(SELECT name FROM mitarbeiter WHERE id=t.nMitarbeiter ORDER BY rowid LIMIT 1) FROM termine t WHERE ursprung='vorgang'"},
    {"Termin eines Kassenbelegs", "SELECT t.rowid||':'||(SELECT Bezeichnung FROM kasse WHERE id=t.nVorgang ORDER BY rowid LIMIT 1) FROM termine t WHERE ursprung='kasse'"},
    {"Rasse, Tierarzt und Rhythmus", "SELECT p.rowid||':'||IFNULL((SELECT text FROM zpferderassen WHERE nID=p.RassenIndex AND nID<>0 ORDER BY rowid LIMIT 1),'-')||'/'||IFNULL((SELECT Name FROM besitzer WHERE id=p.idVet ORDER BY rowid LIMIT 1),'-')||'/'||IFNULL((SELECT text FROM zbeschlagsrhythmus WHERE nID=p.Beschlagsrhythmus ORDER BY rowid LIMIT 1),'-') FROM pferd p WHERE id<>0"},
    {"Einheit und Lieferant eines Artikels", "SELECT a.rowid||':'||IFNULL((SELECT einheit FROM einheit WHERE id=a.Einheitindex ORDER BY rowid LIMIT 1),'-')||'/'||IFNULL((SELECT Name FROM lieferant WHERE id=a.Lieferantindex ORDER BY rowid LIMIT 1),'-') FROM artikel a"},
    {"Pferd und Kunde verbunden", "SELECT v.rowid||':'||(SELECT Name FROM pferd WHERE id=v.pferdindex ORDER BY rowid LIMIT 1)||'/'||(SELECT Name FROM besitzer WHERE id=v.besitzerindex ORDER BY rowid LIMIT 1) FROM verbind v"},
    {"Kasse: Personen", "SELECT k.rowid||':'||IFNULL((SELECT name FROM mitarbeiter WHERE id=k.Mitarbeiterindex ORDER BY rowid LIMIT 1),'-')||'/'||IFNULL((SELECT Name FROM lieferant WHERE id=k.Lieferantindex ORDER BY rowid LIMIT 1),'-') FROM kasse k"},
    {"Glied einer Gruppe", "SELECT g.rowid||':'||(SELECT Bezeichnung FROM leistgruppen WHERE id=g.leistgruppeindex ORDER BY rowid LIMIT 1)||'/'||(SELECT Bezeichnung FROM leistungen WHERE id=g.[index] ORDER BY rowid LIMIT 1) FROM verbindleistgruppe g WHERE typ=0"},
    {"Stall eines Pferdes", "SELECT v.rowid||':'||(SELECT Name FROM stall WHERE id=v.stallindex ORDER BY rowid LIMIT 1) FROM verbindstall v"},
    {"Tierart eines Pferdes", "SELECT p.rowid||':'||IFNULL((SELECT Text FROM zTierarten WHERE nID=p.nTierart ORDER BY rowid LIMIT 1),'-') FROM pferd p WHERE id<>0"},
    {"Mitarbeiter eines Kunden", "SELECT b.rowid||':'||IFNULL((SELECT name FROM mitarbeiter WHERE id=b.MitarbeiterID ORDER BY rowid LIMIT 1),'-') FROM besitzer b WHERE id<>0"},
    {"Krankheit eines Pferdes", "SELECT v.rowid||':'||(SELECT text FROM zpferdekrankheiten WHERE nID=v.krankheitindex ORDER BY rowid LIMIT 1) FROM verbindpferdkrankheit v"},
};

// Runs the query and collects the first column of each result row as text, in the order the query
// returns them; a query without rows gives an empty list. Each query in kVerweise builds that one
// column as "rowid:text", so one string records both the referring row and the row it reaches.
QStringList zeilen(TDBase& db, const QString& sql)
{
    QStringList ergebnis;
    for (auto t = db.oeffneAbfrage(sql); !t->istEnde(); t->naechster()) ergebnis << t->feldNachIndex(0);
    return ergebnis;
}

// What step 6.2 adds before the renumbering, on a database at 5.9.
void bereiteRenummerierungVor(TDBase& db)
{
    // The _tblOffsets counters start at 0 for every table that exists when the INSERT runs.
    // zTierarten gets nID 2 in rowid 1 and nID 1 in rowid 2, so its ids differ from their rowids
    // and the renumbering has to swap them. Without the two UPDATEs the new columns would hold
    // only their default 0.
    db.fuehreSkriptAus(QStringLiteral(
        "CREATE TABLE \"_tblOffsets\" ([tbl] TEXT, [idMax] INTEGER DEFAULT 0);"
        "INSERT INTO \"_tblOffsets\" SELECT tbl_name,0 FROM sqlite_master WHERE type='table';"
        "ALTER TABLE pferd ADD COLUMN nTierart INTEGER DEFAULT 0;"
        "ALTER TABLE besitzer ADD COLUMN MitarbeiterID INTEGER DEFAULT 0;"
        "CREATE TABLE zTierarten ([tmp] REAL,[nID] INTEGER,[Schluessel] INTEGER DEFAULT 0,[Text] BLOB,[Text_lang] BLOB,"
        "[Skizze_dateiname] BLOB);"
        "INSERT INTO zTierarten (nID, Text) VALUES (2, 'Pony'), (1, 'Pferd');"
        "UPDATE pferd SET nTierart=1, idVet=7 WHERE Name='Blitz';"
        "UPDATE besitzer SET MitarbeiterID=9 WHERE Name='Albers';"));
}

} // namespace

// Each test slot gets a new temporary folder, ini path, dialog recorder, fixed clock and
// first-version database from init(). cleanup() restores the globals that init() changed.
class TestDbUpdate : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    // Reset before m_ordner in cleanup(), so the database file is closed before its folder is
    // deleted.
    std::unique_ptr<TDBase> m_db;
    // Not owned. Points at the object that installiereTestDialoge returns. Tests read the
    // meldungen and fragen it recorded and queue the antworten it gives to questions.
    TTestDialoge* m_dialoge = nullptr;

    // Builds a path inside this test's temporary folder, so files such as the ini, the database
    // and the savebase copies never outlive the test.
    QString datei(const char* name) const { return m_ordner->filePath(QString::fromLatin1(name)); }
    // Writes a single key and saves right away. The code under test opens sIniDatei itself, so it
    // sees only what has been saved.
    void ini(const QString& abschnitt, const QString& schluessel, const QString& wert)
    {
        TIniDatei datei(sIniDatei);
        datei.schreibeText(abschnitt, schluessel, wert);
        datei.speichere();
    }
    // fDbVersion must hold the file's current version before aktualisiereDb runs, because the
    // steps to run are chosen from it.
    void aktualisiereBis59()
    {
        fDbVersion = leseDbVersion(*m_db);
        aktualisiereDb(*m_db, QStringLiteral("quosk"), {}, upgradeSchritte2bis5());
    }

private Q_SLOTS:
    // sIniDatei is set before anything reads the ini. The clock is fixed so that dated output
    // repeats from run to run. nIdBasis 0 is the first computer's id range.
    void init()
    {
        // A new folder for each slot keeps one test's ini, database and savebase copies away from
        // the next.
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        sIniDatei = datei("tarnisel.ini");
        m_dialoge = &installiereTestDialoge();
        sVersion = QStringLiteral("8.8.0.1");
        sRechnerID = QStringLiteral("RECHNER1");
        nIdBasis = 0;
        setzeTestUhr(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        m_db = altDb(datei("alt.db3"));
    }

    // The clock, nIdBasis and the other values set in init are process-wide, so they are put back
    // here and do not leak into later slots.
    void cleanup()
    {
        setzeTestUhr({});
        nIdBasis = 0;
        m_db.reset();
        m_ordner.reset();
    }

    // From the first version every step up to 5.9 runs once and records its
    // number as every version of the program wrote it; step 2.0 creates the
    // user table with the main account.
    void ersteVersionBis59()
    {
        // altDb builds a file at version 1.0, so every step from 2.0 on runs.
        QCOMPARE(leseDbVersion(*m_db), 1.0);
        // The recorded numbers are float step numbers widened to double and written with 15
        // significant digits. For example, 5.1f is 5.0999999046325684 as a double and is stored as
        // "5.09999990463257", while 5.5 is exact.
        aktualisiereBis59();
        QCOMPARE(zeilen(*m_db, QStringLiteral("SELECT db_version FROM _dbversion ORDER BY rowid")),
                 (QStringList{"2", "3", "4", "5", "5.09999990463257", "5.19999980926514", "5.30000019073486",
                              "5.40000009536743", "5.5", "5.59999990463257", "5.69999980926514", "5.80000019073486",
                              "5.90000009536743"}));
        // Every version row's nID equals its rowid.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM _dbversion WHERE nID<>rowid")), 0);
        // "(nID=rowid)" gives 1, so the single account's nID matches its rowid.
        QCOMPARE(zeilen(*m_db, QStringLiteral("SELECT Username||'/'||(nID=rowid) FROM kennwort")), QStringList{"quosk/1"});
        QCOMPARE(text(*m_db, QStringLiteral("SELECT type||' '||dflt_value FROM pragma_table_info('stallintern') WHERE name='skalierung'")),
                 QStringLiteral("INTEGER 75"));
        QVERIFY(m_db->spalteVorhanden(QStringLiteral("verbindbeschlag"), QStringLiteral("alter")));
        // Steps that found their work done pass over it without an error.
        fDbVersion = 1.0;
        aktualisiereDb(*m_db, QStringLiteral("quosk"), {}, upgradeSchritte2bis5());
        // A second pass must not add a second main account.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kennwort")), 1);
    }

    // Step 2.0 adds the main account's row only to a user table without any
    // row: beside other accounts, an account with an empty password would let
    // anyone in.
    void hauptkontoNurInLeereBenutzertabelle_data()
    {
        // The text is split at ";" with SkipEmptyParts, so "" inserts no user at all.
        QTest::addColumn<QString>("vorher");  // users before the upgrade, ";" between
        QTest::addColumn<QStringList>("nachher");
        QTest::newRow("leere Tabelle") << "" << QStringList{"quosk"};
        QTest::newRow("andere Benutzer") << "anna;bernd" << QStringList{"anna", "bernd"};
        QTest::newRow("Hauptkonto da") << "quosk" << QStringList{"quosk"};
    }
    void hauptkontoNurInLeereBenutzertabelle()
    {
        QFETCH(QString, vorher);
        QFETCH(QStringList, nachher);
        // The table exists before the upgrade, so step 2.0 finds it instead of creating it.
        m_db->fuehreSqlAus(QStringLiteral("CREATE TABLE kennwort (nID INTEGER, Username TEXT, [Group] TEXT, Password TEXT)"));
        for (const QString& name : vorher.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kennwort (Username, Password) VALUES ('%1', 'x')").arg(name));
        aktualisiereBis59();
        // Sorting by name keeps the expected list independent of insertion order.
        QCOMPARE(zeilen(*m_db, QStringLiteral("SELECT Username FROM kennwort ORDER BY Username")), nachher);
    }

    // One column decides for its group: where it exists, the rest of the
    // group is not added, and the group's data work does not run.
    void gruppenWaechter_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("vorhanden");
        QTest::addColumn<QString>("fehlt");
        // Each row adds only the guard before the upgrade. In the Stallboxen row the guard is the
        // stallboxen table itself, and skalierung in stallintern is still expected while iGruppe
        // is not.
        QTest::newRow("Hufprotokoll") << "ALTER TABLE verbindbeschlag ADD COLUMN ppn_name TEXT;" << "verbindbeschlag"
                                      << "ppn_name" << "tierart";
        QTest::newRow("Rechnungskreis") << "ALTER TABLE rechnungsnr ADD COLUMN r_kreis TEXT;" << "rechnungsnr"
                                        << "r_kreis" << "r_nr";
        QTest::newRow("Stallboxen") << "CREATE TABLE stallboxen ([ID] TEXT, [BoxNr] INTEGER, [gesperrt] INTEGER);"
                                    << "stallintern" << "skalierung" << "iGruppe";
    }
    void gruppenWaechter()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, tabelle);
        QFETCH(QString, vorhanden);
        QFETCH(QString, fehlt);
        m_db->fuehreSkriptAus(vorher);
        aktualisiereBis59();
        QVERIFY(m_db->spalteVorhanden(tabelle, vorhanden));
        QVERIFY(!m_db->spalteVorhanden(tabelle, fehlt));
        // The circle's group did not run: no next number is announced.
        QCOMPARE(m_dialoge->meldungen.isEmpty(), tabelle == QLatin1String("rechnungsnr"));
    }

    // The latest invoice number of the circle is found as a number and
    // carries circle, start and running number; the user learns the next one.
    void rechnungsKreis_data()
    {
        // markiert lists the marked rows as "number|circle|start|running number" joined by ";".
        // The next number is circle + (start + running + 1). For example, 10000 + 12 + 1 gives
        // RE10013, 10000 − 1 + 1 gives RE10000, and a digit run too long to be a number gives 0,
        // so RE10001.
        QTest::addColumn<QString>("kreis");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("nummern");
        QTest::addColumn<QString>("markiert");
        QTest::addColumn<QString>("naechste");
        QTest::newRow("als Zahl verglichen") << "RE" << "10000" << QStringList{} << "RE10012|RE|10000|12" << "RE10013";
        QTest::newRow("nur unter dem Start") << "RE" << "10000" << QStringList{"RE9999"} << "RE9999|RE|10000|-1"
                                             << "RE10000";
        QTest::newRow("Ziffern ohne Zahl") << "RE" << "10000" << QStringList{"RE99999999999999999999"}
                                           << "RE99999999999999999999|RE|10000|0" << "RE10001";
        // RE2016-12 is chosen over RE2016-7 because the tails are compared as numbers, not as
        // text.
        QTest::newRow("Kreis mit Ziffern") << "RE2016-" << "0" << QStringList{"RE2016-7", "RE2016-12"}
                                           << "RE2016-12|RE2016-|0|12" << "RE2016-13";
        // No row begins with "R-", so nothing is marked and nothing is announced.
        QTest::newRow("keine Nummer im Kreis") << "R-" << "100" << QStringList{} << "" << "";
    }
    void rechnungsKreis()
    {
        QFETCH(QString, kreis);
        QFETCH(QString, start);
        QFETCH(QStringList, nummern);
        QFETCH(QString, naechste);
        ini(QStringLiteral("Abrechnung"), QStringLiteral("RechKreis"), kreis);
        ini(QStringLiteral("Abrechnung"), QStringLiteral("RechStart"), start);
        // The fixture's rows are removed only when a row supplies its own numbers. An empty list
        // keeps them.
        if (!nummern.isEmpty()) m_db->fuehreSqlAus(QStringLiteral("DELETE FROM rechnungsnr"));
        for (const QString& nummer : nummern)
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO rechnungsnr (rechnungsnr) VALUES ('%1')").arg(nummer));
        aktualisiereBis59();
        // Rows outside the circle keep r_kreis NULL and are left out here.
        QTEST(zeilen(*m_db, QStringLiteral("SELECT rechnungsnr||'|'||r_kreis||'|'||r_start||'|'||r_nr FROM rechnungsnr "
                                           "WHERE r_kreis IS NOT NULL")).join(QLatin1Char(';')),
              "markiert");
        // Without a number in the circle there is no message at all, not even an empty one.
        if (naechste.isEmpty()) {
            QVERIFY(m_dialoge->meldungen.isEmpty());
            return;
        }
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->meldungen[0].art, TMeldungsArt::Information);
        // The trailing newline ends the number, so RE10013 cannot pass as the start of a longer
        // number.
        QVERIFY2(m_dialoge->meldungen[0].text.contains(QStringLiteral("Nächste RechnungsNr. = ") + naechste + QLatin1Char('\n')),
                 qPrintable(m_dialoge->meldungen[0].text));
    }

    // The receipt circles are marked with the prefix and start the cash book
    // will look for (main ini, section Kasse).
    void belegKreis_data()
    {
        QTest::addColumn<QString>("praefixE");
        QTest::addColumn<QString>("markiert");
        // With the default prefix, the E row reads as 7 − start 1 = running number 6. With the
        // prefix EIN no receipt matches, so only the A circle is marked.
        QTest::newRow("Vorgaben") << "" << "E7|E|1|6;A1001|A|1000|1";
        QTest::newRow("eigener Praefix ohne Beleg") << "EIN" << "A1001|A|1000|1";
    }
    void belegKreis()
    {
        QFETCH(QString, praefixE);
        // The key is written only when the row gives a prefix, so "Vorgaben" runs on the program's
        // own defaults.
        if (!praefixE.isEmpty()) ini(QStringLiteral("Kasse"), QStringLiteral("sBelegPraefixE"), praefixE);
        aktualisiereBis59();
        QTEST(zeilen(*m_db, QStringLiteral("SELECT belegnr||'|'||b_kreis||'|'||b_start||'|'||b_nr FROM belegnrE "
                                           "WHERE b_kreis IS NOT NULL UNION ALL SELECT belegnr||'|'||b_kreis||'|'||b_start||'|'||b_nr "
                                           "FROM belegnrA WHERE b_kreis IS NOT NULL"))
                  .join(QLatin1Char(';')),
              "markiert");
    }

    // After the renumbering every reference reaches the row it reached
    // before, the conditional ones included; of rows sharing an id the first
    // keeps its references.
    void verweiseBleiben()
    {
        // The renumbering expects a database at 5.9 plus what step 6.2 adds, so both come first.
        aktualisiereBis59();
        bereiteRenummerierungVor(*m_db);
        QList<QStringList> vorher;
        for (const auto& [name, sql] : kVerweise) {
            vorher << zeilen(*m_db, QString::fromUtf8(sql));
            // A query that finds no rows would compare equal before and after and prove nothing.
            QVERIFY2(!vorher.last().isEmpty(), name);
        }
        // The empty second argument means no progress is reported.
        korrigiereIDs(*m_db, {});
        for (qsizetype i = 0; i < vorher.size(); ++i) {
            const QStringList nachher = zeilen(*m_db, QString::fromUtf8(kVerweise[i][1]));
            // On failure the message names the reference and shows both lists.
            QVERIFY2(nachher == vorher[i], qPrintable(QStringLiteral("%1: %2 / %3").arg(
                                               QString::fromUtf8(kVerweise[i][0]), vorher[i].join(QLatin1Char(';')),
                                               nachher.join(QLatin1Char(';')))));
        }
    }

    // An earlier version that broke off its renumbering left a horse with
    // the id "F" and its rowid, and every reference to it moved the same
    // way; the renumbering now takes those as the new id they name.
    void abgebrocheneRenummerierung()
    {
        aktualisiereBis59();
        bereiteRenummerierungVor(*m_db);
        QList<QStringList> vorher;
        for (const auto& [name, sql] : kVerweise) vorher << zeilen(*m_db, QString::fromUtf8(sql));
        // "F" followed by Blitz's rowid. The count on verbind below shows this is "F1".
        const QString neu = text(*m_db, QStringLiteral("SELECT 'F'||rowid FROM pferd WHERE Name='Blitz'"));
        m_db->fuehreSqlAus(QStringLiteral("UPDATE pferd SET id='%1' WHERE Name='Blitz'").arg(neu));
        // Each reference to Pferd whose column exists at this version is moved from 12 to the "F"
        // id, and a reference's condition is appended with AND. For example, this gives UPDATE
        // "verbind" SET [pferdindex]='F1' WHERE [pferdindex]=12.
        for (const TIdTabelle& eintrag : renummerierungsListe()) {
            if (eintrag.tabelle != QLatin1String("Pferd")) continue;
            for (const TIdVerweis& verweis : eintrag.verweise) {
                if (!m_db->spalteVorhanden(verweis.tabelle, verweis.spalte)) continue;
                m_db->fuehreSqlAus(QStringLiteral("UPDATE \"%1\" SET [%2]='%3' WHERE [%2]=12%4")
                                       .arg(verweis.tabelle, verweis.spalte, neu,
                                            verweis.bedingung.isEmpty() ? QString() : QStringLiteral(" AND ") + verweis.bedingung));
            }
        }
        // Shows that the simulated break-off actually reached verbind.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbind WHERE pferdindex='F1'")), 1);
        korrigiereIDs(*m_db, {});
        for (qsizetype i = 0; i < vorher.size(); ++i)
            QCOMPARE(zeilen(*m_db, QString::fromUtf8(kVerweise[i][1])), vorher[i]);
        // No "F" id is left, and the horse's id is an integer equal to its rowid.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM pferd WHERE typeof(id)<>'integer' OR id<>rowid")), 0);
    }

    // Ids become rowids, rows of id 0 go (the settings keep theirs), and each
    // counter lies at or above the highest id of this computer's range.
    void renummerierungsErgebnis_data()
    {
        QTest::addColumn<int>("basis");
        QTest::newRow("erster Rechner") << 0;
        // The second computer's ids start above 10000000.
        QTest::newRow("zweiter Rechner") << 10000000;
    }
    void renummerierungsErgebnis()
    {
        QFETCH(int, basis);
        aktualisiereBis59();
        bereiteRenummerierungVor(*m_db);
        // Set only after the upgrade, so only the renumbering works with this range.
        nIdBasis = basis;
        QList<int> fortschritt;
        // The callback records the kind and total of each progress report. The first two reports
        // must be kind 1 and then kind 2, each with total 66.
        korrigiereIDs(*m_db, [&](quint8 art, quint16 gesamt, quint16, quint16, qint32) { fortschritt << art << gesamt; });
        QCOMPARE(fortschritt.mid(0, 4), (QList<int>{1, 66, 2, 66}));

        for (const TIdTabelle& eintrag : renummerierungsListe()) {
            if (!m_db->tabelleVorhanden(eintrag.tabelle)) continue;
            const QString id = eintrag.idSpalte;
            // Settings tables are left out of this check, because they keep id 0.
            if (!eintrag.tabelle.startsWith(QLatin1String("Settings"), Qt::CaseInsensitive))
                QVERIFY2(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE [%2]<>rowid OR [%2]=0")
                                         .arg(eintrag.tabelle, id)) == 0,
                         qPrintable(eintrag.tabelle));
            // The highest id in this computer's range, or 0 when the table has none above the
            // basis.
            const qint64 hoechste = zahl(*m_db, QStringLiteral("SELECT IFNULL(MAX([%2]),0) FROM \"%1\" WHERE [%2]>%3")
                                                    .arg(eintrag.tabelle, id).arg(basis));
            const qint64 zaehler = zahl(*m_db, QStringLiteral("SELECT MAX(idMax) FROM _tblOffsets WHERE LOWER(tbl)=LOWER('%1')")
                                                   .arg(eintrag.tabelle));
            // For example, with basis 10000000 and a highest id of 10000005, the counter must be
            // at least 5.
            QVERIFY2(zaehler + basis >= hoechste || hoechste == 0, qPrintable(eintrag.tabelle));
        }
        // Ids become rowids, so no horse has an id above 10000000, and the second computer starts
        // its range at basis + 1.
        QCOMPARE(m_db->naechsteIdTabelle(QStringLiteral("pferd")), basis ? basis + 1 : 6);
        // Rows of id 0 are gone, and the rest keep their rowid order.
        QCOMPARE(zeilen(*m_db, QStringLiteral("SELECT Name FROM besitzer ORDER BY rowid")),
                 (QStringList{"Albers", "Brandt", "Dr. Vogt"}));
        QCOMPARE(zeilen(*m_db, QStringLiteral("SELECT text FROM zauftragstyp ORDER BY rowid")),
                 (QStringList{"Rechnung", "Bestellung an Lieferant", "Angebot", "Barzahlungs-Vorgang"}));
        // A reference of 0 stays 0 and is not mapped to any row.
        QCOMPARE(text(*m_db, QStringLiteral("SELECT RassenIndex FROM pferd WHERE Name='Wolke'")), QStringLiteral("0"));
        QCOMPARE(text(*m_db, QStringLiteral("SELECT id FROM settings")), QStringLiteral("0"));
        // The settingsmandant row is found by its nID and nMandantNr, both 1 after the
        // renumbering.
        QCOMPARE(text(*m_db, QStringLiteral("SELECT name FROM settingsmandant WHERE nID=1 AND nMandantNr=1")),
                 QStringLiteral("Hufbeschlag Huber"));
        // The horse id inside the link in thema must be the renumbered one, 1.
        QCOMPARE(text(*m_db, QStringLiteral("SELECT thema FROM termineR")),
                 QStringLiteral("Beschl.Rh <a href=\"pferd;1\">Blitz</a>"));
    }

    // The ids the main ini keeps of order types and payment kinds follow
    // their rows: order types 10, 11, 0, 1, 5 become 1 to 5 (0 goes), the
    // payment kinds 2 and 1 become 1 and 2. A missing standard type is the
    // program's default 10; what names no row stays as it is.
    void iniIdsFolgen_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("kasse");
        QTest::addColumn<QString>("typNachher");
        QTest::addColumn<QString>("kasseNachher");
        // With no key written, the read's default "10" would show that nothing was written. The
        // expected "1" shows that the upgrade stored the default type under its new id.
        QTest::newRow("Vorgabe") << "" << "" << "1" << "";
        // The order type 11 becomes 2. In "1, 2", 1 becomes 2 and 2 becomes 1, and the spaces are
        // dropped.
        QTest::newRow("Bestellung, beide Zahlungsarten") << "11" << "1, 2" << "2" << "2,1";
        // Order type 5 keeps 5, and "alle" names no id, so it stays as it is.
        QTest::newRow("alle Zahlungsarten") << "5" << "alle" << "5" << "alle";
        // Only the 2 maps (to 1). The values 77, "x" and 9 name no row and are kept.
        QTest::newRow("unbekannte Ids") << "77" << "2,x,9" << "77" << "1,x,9";
    }
    void iniIdsFolgen()
    {
        QFETCH(QString, typ);
        QFETCH(QString, kasse);
        if (!typ.isEmpty()) ini(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp"), typ);
        if (!kasse.isEmpty()) ini(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse"), kasse);
        aktualisiereBis59();
        bereiteRenummerierungVor(*m_db);
        korrigiereIDs(*m_db, {});
        const TIniDatei datei(sIniDatei);
        // The third argument is the value read when the key is missing.
        QTEST(datei.liesText(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp"), QStringLiteral("10")),
              "typNachher");
        QTEST(datei.liesText(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse")), "kasseNachher");
    }

    // Inside the upgrade step the ini follows only its commit: after a
    // rollback it still names the rows by the ids they have again.
    void iniIdsErstNachDemCommit()
    {
        ini(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp"), QStringLiteral("11"));
        aktualisiereBis59();
        bereiteRenummerierungVor(*m_db);
        const auto typ = [] {
            return TIniDatei(sIniDatei).liesText(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp"));
        };
        {
            // This transaction leaves scope without bestaetige(), so its changes are taken back,
            // and the ini must not have followed them.
            TTransaktion schritt(*m_db);
            korrigiereIDs(*m_db, {});
            // While the step is still open, the ini keeps the old id.
            QCOMPARE(typ(), QStringLiteral("11"));
        }
        QCOMPARE(typ(), QStringLiteral("11"));
        // The second run starts from the restored rows, so 11 is again the order type that becomes
        // 2.
        TTransaktion schritt(*m_db);
        korrigiereIDs(*m_db, {});
        QCOMPARE(typ(), QStringLiteral("11"));
        schritt.bestaetige();
        // The ini changes only once the commit has gone through.
        QCOMPARE(typ(), QStringLiteral("2"));
    }

    // The ini is written anew beside itself: a writable ini in a folder that
    // takes no file is refused before any row changes.
    void iniImGeschuetztenOrdnerVorDerRenummerierungAbgelehnt()
    {
        // access() asks with the real user's rights, which root keeps.
        if (geteuid() == 0) QSKIP("root may write in any folder");
        // The ini gets its own subfolder, so only that folder is protected and the database folder
        // stays writable.
        QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("ini")));
        sIniDatei = datei("ini/tarnisel.ini");
        // The ini is written while its folder still accepts files.
        ini(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp"), QStringLiteral("11"));
        aktualisiereBis59();
        bereiteRenummerierungVor(*m_db);
        const QString typen = QStringLiteral("SELECT nID FROM zauftragstyp ORDER BY rowid");
        const QStringList vorher = zeilen(*m_db, typen);
        // Protects the folder for as long as schutz lives. When protection cannot be set up,
        // warumNichtGeschuetzt() gives the reason and the test is skipped.
        const TSchreibgeschuetzterOrdner schutz(datei("ini"));
        if (!schutz.warumNichtGeschuetzt().isEmpty()) QSKIP(qPrintable(schutz.warumNichtGeschuetzt()));
        // The renumbering must throw EFehler, and the message has to name the ini file.
        try {
            korrigiereIDs(*m_db, {});
            QFAIL("an ini that cannot be written anew must stop the renumbering");
        } catch (const EFehler& fehler) {
            QVERIFY2(fehler.meldung().contains(QStringLiteral("tarnisel.ini")), qPrintable(fehler.meldung()));
        }
        // The order type ids are unchanged, so the refusal came before any row was renumbered.
        QCOMPARE(zeilen(*m_db, typen), vorher);
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp")),
                 QStringLiteral("11"));
    }

    // A step that fails is taken back whole and says so; the file stays at
    // the version before it, and the next attempt asks again and completes.
    void fehlschlagUndWiederholung()
    {
        // Without belegnrA the step to 5.4 has nothing to work on and fails.
        m_db->fuehreSqlAus(QStringLiteral("DROP TABLE belegnrA"));
        // Answers the question that pruefeDbVersion asks before it upgrades.
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        try {
            pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, 5.9, upgradeSchritte2bis5());
            QFAIL("the step without its table must fail");
        } catch (const EFehler& fehler) {
            // The message names the failed step, the version the file keeps and the missing table.
            QVERIFY2(fehler.meldung().contains(QStringLiteral("Version 5.4 ")), qPrintable(fehler.meldung()));
            QVERIFY2(fehler.meldung().contains(QStringLiteral("Die Datenbank bleibt auf Version 5.3;")),
                     qPrintable(fehler.meldung()));
            QVERIFY2(fehler.meldung().contains(QStringLiteral("belegnrA")), qPrintable(fehler.meldung()));
        }
        // No transaction is left open after the failure.
        QCOMPARE(m_db->transaktionsTiefe(), 0);
        // Compared as a widened float, because versions are stored that way, as
        // "5.30000019073486".
        QCOMPARE(leseDbVersion(*m_db), double(5.3f));
        // The invoice circle's column was not added either.
        QVERIFY(!m_db->spalteVorhanden(QStringLiteral("rechnungsnr"), QStringLiteral("r_kreis")));
        // After the rollback SQLite still finds the file intact.
        QCOMPARE(m_db->oeffneAbfrage(QStringLiteral("PRAGMA integrity_check"))->feldNachIndex(0), QStringLiteral("ok"));

        // The table is recreated so that the second attempt can complete.
        m_db->fuehreSqlAus(QStringLiteral("CREATE TABLE belegnrA ([id] INTEGER, [belegnr] TEXT, [nr] INTEGER)"));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QVERIFY(pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, 5.9, upgradeSchritte2bis5()));
        // Each of the two attempts asked exactly once.
        QCOMPARE(m_dialoge->fragen.size(), 2);
        QCOMPARE(leseDbVersion(*m_db), double(5.9f));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM rechnungsnr WHERE r_kreis='RE'")), 1);
        // Each attempt keeps its own copy, even within the same second.
        QCOMPARE(QDir(datei("savebase")).entryList(QDir::Files).size(), 2);
    }

    // A file that is no company database, or one of a newer version, is
    // refused with its message and left as it was: no copy, no question.
    void fremdeUndNeuereBleibenUnberuehrt_data()
    {
        QTest::addColumn<QString>("skript");
        QTest::addColumn<QString>("meldung");
        // A plz table is not a company database, and a besitzer table alone is not enough to count
        // as one.
        QTest::newRow("keine Firmendatenbank") << "CREATE TABLE plz ([plz] TEXT, [Ort] TEXT); INSERT INTO plz VALUES ('26121', 'Oldenburg');"
                                               << "Falsches Datenbankformat (fremd.db3)";
        QTest::newRow("nur Kunden") << "CREATE TABLE besitzer ([id] INTEGER, [Name] TEXT);"
                                    << "Falsches Datenbankformat (fremd.db3)";
        QTest::newRow("neuere Version") << "CREATE TABLE _dbversion ([nID] INTEGER, [db_version] TEXT); "
                                           "INSERT INTO _dbversion VALUES (1, '9.5');"
                                        << "Datenbank-Version = 9.5; dieses Programm kennt nur Versionen bis 8.8!";
    }
    void fremdeUndNeuereBleibenUnberuehrt()
    {
        QFETCH(QString, skript);
        QFETCH(QString, meldung);
        // The fixture database is closed, because this test works only on its own file.
        m_db.reset();
        const QString pfad = datei("fremd.db3");
        // The returned database is closed at once, so the file is complete on disk before its
        // bytes are read.
        neueDb(pfad, skript).reset();
        const QByteArray vorher = liesDatei(pfad);
        {
            // Scoped so the file is closed again before its bytes are compared.
            TDBase db(pfad);
            // Only the first line of the refusal is compared.
            QCOMPARE(datenbankAblehnung(db, 8.8).section(QLatin1Char('\n'), 0, 0), meldung);
            // pruefeDbVersion returns false instead of throwing.
            QVERIFY(!pruefeDbVersion(db, QStringLiteral("quosk"), {}, 8.8, upgradeSchritte2bis5()));
        }
        // Exactly one message is shown, no question is asked, no backup folder is created, and the
        // file's bytes stay identical.
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(m_dialoge->meldungen[0].text.startsWith(meldung));
        QVERIFY(m_dialoge->fragen.isEmpty());
        QVERIFY(!QDir(datei("savebase")).exists());
        QCOMPARE(liesDatei(pfad), vorher);
    }
};

// The class declares Q_OBJECT in this .cpp file, so the .moc include below must follow the class.
TARNISEL_TEST_MAIN(TestDbUpdate)
#include "tst_dbupdate.moc"
