// The login routine: one table of outcomes over names, passwords, stored
// rows and database files, and the order of its work (authentication before
// any write, the journal header, the side databases, the user of the run).
#include "AnmeldeTestHilfe.h"
#include "TestAbfrage.h"
#include "TestDateien.h"
#include "TestDb.h"
#include "TestMain.h"
#include "uAltDatenbank.h"
#include "uDB_Sicherung.h"
#include "uDruckLauf.h"
#include "uLokaleEinstellungen.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uSettings.h"
#include "uUhr.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <sqlite3.h>

namespace {

QByteArray pruefsumme(const QString& datei)
{
    return QCryptographicHash::hash(liesDatei(datei), QCryptographicHash::Sha256);
}

qint64 zahlAnmelden(const QString& datei, const QString& sql)
{
    TDBase db(datei);
    auto t = db.oeffneAbfrage(sql);
    return t->istEnde() ? -1 : t->feldAlsInt64(t->spaltenName(0));
}

QString textAnmelden(const QString& datei, const QString& sql)
{
    TDBase db(datei);
    return abfrageText(db, sql);
}

// The file's schema and every row, read without writing, leaving out the
// record of failed logins: the one thing a refused login writes.
QStringList inhaltOhneAnmeldeFehler(const QString& datei)
{
    QStringList inhalt;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("nicht lesbar")};
    }
    auto lies = [db](const QByteArray& sql) {
        QStringList zeilen;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) return QStringList{QString::fromUtf8(sql)};
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList zellen;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                zellen << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
            zeilen << zellen.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        return zeilen;
    };
    const QStringList tabellen = lies("SELECT name FROM sqlite_master WHERE type='table' AND name <> '_lokaleinstellungen'"
                                      " ORDER BY name");
    inhalt << lies("SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE '%lokaleinstellungen%' ORDER BY name")
           << lies("PRAGMA user_version");
    for (const QString& t : tabellen) {
        QStringList zeilen = lies("SELECT * FROM \"" + t.toUtf8() + "\"");
        zeilen.sort();
        inhalt << t << zeilen;
    }
    sqlite3_close(db);
    return inhalt;
}

const QString kBenutzerZeilen = QStringLiteral("SELECT group_concat(Username||'='||Password) FROM kennwort");
const QString kFalsch = QStringLiteral("Ungültiger Benutzername und/oder Passwort!\nkeine Zugriffsrechte");

}  // namespace

class TestAnmelden : public QObject {
    Q_OBJECT

    std::unique_ptr<TAnmeldeUmgebung> m_u;
    TTestDialoge* m_dialoge = nullptr;

    bool melde(const QString& benutzer, const QString& kennwort)
    {
        TAnmeldeUmgebung::bereiteVor();
        return bool(anmelden(QStringLiteral("05.03.2026"), benutzer, kennwort, {}));
    }

private Q_SLOTS:
    void init()
    {
        m_u = std::make_unique<TAnmeldeUmgebung>();
        m_dialoge = &installiereTestDialoge();
    }
    void cleanup() { m_u.reset(); }

    void ergebnisse_data()
    {
        QTest::addColumn<QString>("dbName");   // db_name of the main ini; the file is firma.db3
        QTest::addColumn<QString>("zeilen");   // statements run on the file before
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<bool>("erfolg");
        QTest::addColumn<QString>("meldung");

        const QString f = QStringLiteral("firma.db3");
        const QString anna = QStringLiteral("INSERT INTO kennwort (nID, Username, Password, rechte) "
                                            "VALUES (2, 'anna', '{hash:Sattel7}', 3);");
        QTest::newRow("Hauptkonto, leeres Kennwort") << f << "" << "quosk" << "" << true << "";
        QTest::newRow("Hauptkonto, falsches Kennwort") << f << "" << "quosk" << "x" << false << kFalsch;
        QTest::newRow("Hauptkonto mit Kennwort")
            << f << "UPDATE kennwort SET Password='{hash:Hufe2024}';" << "quosk" << "Hufe2024" << true << "";
        QTest::newRow("Hauptkonto mit Kennwort, leer eingegeben")
            << f << "UPDATE kennwort SET Password='{hash:Hufe2024}';" << "quosk" << "" << false << kFalsch;
        QTest::newRow("Name ohne Zeile") << f << "" << "anna" << "" << false << kFalsch;
        QTest::newRow("Servicekonto ohne Zeile") << f << "" << "plivern" << "egal" << false << kFalsch;
        QTest::newRow("Benutzerin") << f << anna << "anna" << "Sattel7" << true << "";
        QTest::newRow("Kennwort: Groß/klein zählt") << f << anna << "anna" << "sattel7" << false << kFalsch;
        QTest::newRow("Name: Groß/klein zählt") << f << anna << "Anna" << "Sattel7" << false << kFalsch;
        QTest::newRow("Klartext einer alten Datenbank")
            << f << "INSERT INTO kennwort (nID, Username, Password) VALUES (2, 'anna', 'Sattel7');" << "anna"
            << "Sattel7" << true << "";
        QTest::newRow("Klartext, falsch")
            << f << "INSERT INTO kennwort (nID, Username, Password) VALUES (2, 'anna', 'Sattel7');" << "anna"
            << "Sattel" << false << kFalsch;
        QTest::newRow("Tabelle leer") << f << "DELETE FROM kennwort;" << "quosk" << "" << true << "";
        QTest::newRow("Tabelle fehlt") << f << "DROP TABLE kennwort;" << "quosk" << "" << true << "";
        QTest::newRow("Benutzer, aber kein Hauptkonto")
            << f << "DELETE FROM kennwort; " + anna << "quosk" << "" << false << kFalsch;
        QTest::newRow("Einschleusung: OR im Namen") << f << anna << "x' OR '1'='1" << "x" << false << kFalsch;
        QTest::newRow("Einschleusung: Kommentar") << f << "" << "quosk' --" << "" << false << kFalsch;
        QTest::newRow("Einschleusung: doppelte Anführungszeichen")
            << f << "" << "quosk\" OR \"1\"=\"1" << "" << false << kFalsch;
        QTest::newRow("Einschleusung: UNION") << f << anna << "x' UNION SELECT 1, 'a' --" << "a" << false << kFalsch;
        QTest::newRow("Platzhalter im Namen") << f << anna << "%" << "Sattel7" << false << kFalsch;
        QTest::newRow("Einschleusung im Kennwort") << f << anna << "anna" << "' OR ''='" << false << kFalsch;
        QTest::newRow("Anführungszeichen in Name und Kennwort")
            << f
            << "INSERT INTO kennwort (nID, Username, Password, rechte) VALUES (3, 'O''Brien', '{hash:a'b\"c%--}', 1);"
            << "O'Brien" << "a'b\"c%--" << true << "";
        QTest::newRow("Endung .DB3") << "firma.DB3" << "" << "quosk" << "" << true << "";
        QTest::newRow(".sql ohne .db3") << "nix.sql" << "" << "quosk" << "" << false
                                        << "Falsches Datenbankformat (nix.sql)";
        QTest::newRow("Datei fehlt") << "fehlt.db3" << "" << "quosk" << "" << false
                                     << "Datenbank nicht gefunden!\n\nPfad => {pfad}fehlt.db3";
        // A ".DB3" name without any file of its base name is reported missing
        // with its path, not as a wrong format.
        QTest::newRow("Endung .DB3, keine Datei") << "fehlt.DB3" << "" << "quosk" << "" << false
                                                  << "Datenbank nicht gefunden!\n\nPfad => {pfad}fehlt.DB3";
    }
    void ergebnisse()
    {
        QFETCH(QString, dbName);
        QFETCH(QString, zeilen);
        QFETCH(QString, benutzer);
        QFETCH(QString, kennwort);
        QFETCH(bool, erfolg);
        QFETCH(QString, meldung);

        const QString datei = m_u->datenbank(dbName == QLatin1String("firma.DB3") ? dbName : QStringLiteral("firma.db3"));
        TAnmeldeUmgebung::fuehreAus(datei, zeilen);
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), dbName);
        const QByteArray vorher = pruefsumme(datei);
        const QStringList inhaltVorher = inhaltOhneAnmeldeFehler(datei);

        QCOMPARE(melde(benutzer, kennwort), erfolg);
        meldung.replace(QLatin1String("{pfad}"), QDir::toNativeSeparators(m_u->daten.path() + QLatin1Char('/')));
        QCOMPARE(m_dialoge->texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        if (erfolg) {
            QVERIFY(DBase && DBase->journalAn());
            QCOMPARE(sBenutzer, benutzer);
            QCOMPARE(m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("Anmeldung_User")), benutzer);
            QCOMPARE(sLoginDatum, QStringLiteral("05.03.2026"));
        } else {
            // Refused: no connection left, nothing written, not even the
            // name; only a refused password leaves its failure behind, in
            // the local settings (the login brake).
            QVERIFY(!DBase);
            if (meldung == kFalsch) {
                QCOMPARE(inhaltOhneAnmeldeFehler(datei), inhaltVorher);
                TDBase db(datei);
                QCOMPARE(leseAnmeldeFehler(db, benutzer).anzahl, 1);
                QCOMPARE(db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM _lokaleinstellungen"))->feldAlsInt("n"), 1);
            } else {
                QCOMPARE(pruefsumme(datei), vorher);
            }
            QVERIFY(!QFileInfo::exists(m_u->daten.filePath(QStringLiteral("firma.sql"))));
            QCOMPARE(m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("Anmeldung_User")), QString());
            QCOMPARE(sBenutzer, QStringLiteral("quosk"));  // as the start read it, not the refused name
        }
    }

    // The login's date: a day other than today becomes the working date;
    // today (which keeps its time of day), an empty text and one that is no
    // date leave it as it is. The dialog refuses such a text before it
    // logs in (tst_loginui: datumSetztArbeitsdatum); the start without the
    // dialog hands over today's text.
    void loginDatum_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("arbeitsdatum");  // empty: left as it was
        QTest::newRow("anderer Tag") << "02.03.2026" << "02.03.2026";
        QTest::newRow("heute") << "31.12.2026" << "";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("kein Datum") << "31.02.2026" << "";
    }
    void loginDatum()
    {
        QFETCH(QString, text);
        QFETCH(QString, arbeitsdatum);
        setzeTestUhr(QDateTime(QDate(2026, 12, 31), QTime(8, 15)));
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatumZeit(jetzt()));
        const double vorher = tdArbeitsdatum.datum;
        uebernimmLoginDatum(text);
        setzeTestUhr({});
        if (arbeitsdatum.isEmpty())
            QCOMPARE(tdArbeitsdatum.datum, vorher);
        else
            QCOMPARE(tdArbeitsdatum.datumText, arbeitsdatum);
    }

    // The brake outlives the program: the failures of a user and the time of
    // the last one stay in the database's local settings, so a try too soon
    // after a restart is refused before its password is checked, while
    // another user is not held up; a success forgets them. The record is
    // never journaled.
    void bremseUeberlebtNeustart()
    {
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(datei, QStringLiteral("INSERT INTO kennwort (nID, Username, Password, rechte) "
                                                          "VALUES (2, 'anna', '{hash:Sattel7}', 3);"));
        anmeldeBremse() = TAnmeldeBremse(1000, 30000);
        const QDateTime t0(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC);
        setzeTestUhr(t0);
        QVERIFY(!melde(QStringLiteral("quosk"), QStringLiteral("falsch")));  // then 1 s
        setzeTestUhr(t0.addMSecs(1500));
        QVERIFY(!melde(QStringLiteral("quosk"), QStringLiteral("falsch")));  // then 2 s
        QCOMPARE(anmeldeBremse().wartezeitMs(), 2000);

        // The program ends; the database reopened keeps the record.
        schliesseDatenbanken();
        anmeldeBremse() = TAnmeldeBremse(1000, 30000);
        {
            TDBase db(datei);
            const TAnmeldeFehler f = leseAnmeldeFehler(db, QStringLiteral("quosk"));
            QCOMPARE(f.anzahl, 2);
            QCOMPARE(f.letzter, t0.addMSecs(1500));
        }
        m_dialoge = &installiereTestDialoge();
        setzeTestUhr(t0.addMSecs(2600));
        QVERIFY(!melde(QStringLiteral("quosk"), QString()));
        QCOMPARE(m_dialoge->texte(),
                 QStringList{QStringLiteral("Zu viele fehlgeschlagene Anmeldungen. Bitte warten Sie noch 1 Sekunde.")});
        QCOMPARE(anmeldeBremse().wartezeitMs(), 900);
        QVERIFY(!DBase);
        {
            TDBase db(datei);
            QCOMPARE(leseAnmeldeFehler(db, QStringLiteral("QUOSK")).anzahl, 2);  // the refusal counts no failure
        }
        QVERIFY(melde(QStringLiteral("anna"), QStringLiteral("Sattel7")));
        schliesseDatenbanken();

        setzeTestUhr(t0.addMSecs(3500));
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        QCOMPARE(leseAnmeldeFehler(*DBase, QStringLiteral("quosk")).anzahl, 0);
        QVERIFY(!liesDatei(DBase->journalDatei()).contains("lokaleinstellungen"));
        schliesseDatenbanken();
        setzeTestUhr({});
    }

    // A database of an earlier version stays byte for byte as it was after a
    // refused password, a restart and "Nein" to the upgrade: the brake keeps
    // its record in this computer's main ini meanwhile, so the wait still
    // holds after the restart. The login that goes through forgets it.
    void bremseAlterDatenbankImIni_data()
    {
        QTest::addColumn<bool>("ersteVersion");
        QTest::newRow("erste Version") << true;
        QTest::newRow("Version 8.6") << false;
    }
    void bremseAlterDatenbankImIni()
    {
        QFETCH(bool, ersteVersion);
        QString datei;
        if (ersteVersion) {
            datei = m_u->daten.filePath(QStringLiteral("firma.db3"));
            erzeugeAlteDatenbankDatei(datei, {.kunden = 5, .pferde = 8, .auftraege = 20, .zeilen = 40, .verweise = 10});
            m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("firma.db3"));
        } else {
            datei = m_u->datenbank();
            TAnmeldeUmgebung::fuehreAus(datei, QStringLiteral("UPDATE _dbversion SET db_version='8.6';"));
        }
        const QByteArray vorher = liesDatei(datei);
        const auto eintraege = [] { return TIniDatei(sIniDatei).schluessel(QStringLiteral("Anmeldefehler")).size(); };
        anmeldeBremse() = TAnmeldeBremse(1000, 30000);
        const QDateTime t0(QDate(2026, 3, 5), QTime(9, 0), Qt::UTC);
        setzeTestUhr(t0);
        QVERIFY(!melde(QStringLiteral("quosk"), QStringLiteral("falsch")));
        QCOMPARE(liesDatei(datei), vorher);
        QCOMPARE(eintraege(), 1);

        // The program ends and starts again: the try comes too soon.
        schliesseDatenbanken();
        anmeldeBremse() = TAnmeldeBremse(1000, 30000);
        m_dialoge = &installiereTestDialoge();
        setzeTestUhr(t0.addMSecs(400));
        QVERIFY(!melde(QStringLiteral("quosk"), QString()));
        QCOMPARE(m_dialoge->texte(),
                 QStringList{QStringLiteral("Zu viele fehlgeschlagene Anmeldungen. Bitte warten Sie noch 1 Sekunde.")});
        QVERIFY(m_dialoge->fragen.isEmpty());

        // After the wait the right password, and "Nein" to the upgrade.
        setzeTestUhr(t0.addMSecs(1500));
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        QVERIFY(!melde(QStringLiteral("quosk"), QString()));
        QCOMPARE(m_dialoge->fragen.size(), 1);
        QVERIFY(!DBase);
        QCOMPARE(liesDatei(datei), vorher);

        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        QCOMPARE(eintraege(), 0);
        QCOMPARE(leseAnmeldeFehler(*DBase, QStringLiteral("quosk")).anzahl, 0);
        schliesseDatenbanken();
        setzeTestUhr({});
    }

    // The login completes the documents of a print run that was killed after
    // its COMMIT (its mark is in the database), and removes those of a run
    // that was rolled back (no mark).
    void anmeldungVollendetBelege()
    {
        const QString datei = m_u->datenbank();
        QDir().mkpath(pdfOrdner());
        QDir().mkpath(archivOrdner());
        auto lauf = [&](const QString& id, const QString& nummer) {
            const QString pdf = QDir(pdfOrdner()).filePath(QStringLiteral("Rechnung_%1.pdf").arg(nummer));
            const QString qrs = QDir(archivOrdner()).filePath(QStringLiteral("%1_R.qrs").arg(nummer));
            schreibeDatei(pdf + QStringLiteral(".unfertig"), "pdf");
            schreibeDatei(qrs + QStringLiteral(".unfertig"), "qrs");
            schreibeDatei(QDir(archivOrdner()).filePath(id + QStringLiteral(".beleglauf")),
                          QStringLiteral("Lauf=%1\nDatenbank=%2\nPdf=0%3\nArchiv=%4\n").arg(id, datei, pdf, qrs).toUtf8());
        };
        lauf(QStringLiteral("bestaetigt"), QStringLiteral("RE1"));
        lauf(QStringLiteral("verworfen"), QStringLiteral("RE2"));
        {
            TDBase db(datei);
            schreibeLokaleEinstellung(db, QStringLiteral("Beleglauf_bestaetigt"), QStringLiteral("1"));
            schreibeLokaleEinstellung(db, QStringLiteral("Beleglauf_frueher"), QStringLiteral("1"));
        }
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        QCOMPARE(QDir(pdfOrdner()).entryList(QDir::Files), QStringList{QStringLiteral("Rechnung_RE1.pdf")});
        QCOMPARE(QDir(archivOrdner()).entryList(QDir::Files), QStringList{QStringLiteral("RE1_R.qrs")});
        // The marks have done their work.
        QVERIFY(lokaleEinstellungsSchluessel(*DBase, QStringLiteral("Beleglauf_")).isEmpty());
    }

    // A clear text of an earlier version becomes a hash at its first login.
    void klartextWirdGehasht()
    {
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(datei, QStringLiteral("UPDATE kennwort SET Password='alt1234';"));
        QVERIFY(melde(QStringLiteral("quosk"), QStringLiteral("alt1234")));
        const QString gespeichert = textAnmelden(datei, QStringLiteral("SELECT Password FROM kennwort"));
        QVERIFY(gespeichert.startsWith(QLatin1String("$argon2id$v=19$m=19456,t=2,p=1$")));
        QVERIFY(kennwortPasst(gespeichert, QStringLiteral("alt1234")));
        // The conversion stays on this computer: the journal has no line for it.
        QCOMPARE(liesDatei(DBase->journalDatei()).count('\n'), 1);
        schliesseDatenbanken();
        QVERIFY(melde(QStringLiteral("quosk"), QStringLiteral("alt1234")));
    }

    // A missing or empty table gets the main account before anything else,
    // after a checked copy of the database as it came.
    void hauptkontoFuerAlteDatenbanken_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<int>("rechte");
        QTest::addColumn<QString>("kopieHat");
        QTest::newRow("leer") << "DELETE FROM kennwort;" << 31 << "SELECT COUNT(*) FROM kennwort";
        QTest::newRow("fehlt") << "DROP TABLE kennwort;" << 31
                               << "SELECT COUNT(*) FROM sqlite_master WHERE name = 'kennwort'";
    }
    void hauptkontoFuerAlteDatenbanken()
    {
        QFETCH(QString, zeilen);
        QFETCH(int, rechte);
        QFETCH(QString, kopieHat);
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(datei, zeilen);
        m_u->ini(QStringLiteral("DB"), QStringLiteral("idBASIS"), QStringLiteral("20000000"));
        // Only the main account: any other name stays out.
        QVERIFY(!melde(QStringLiteral("anna"), QString()));
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        schliesseDatenbanken();
        const QDir sicherung(m_u->daten.filePath(QStringLiteral("savebase")));
        const QStringList kopien = sicherung.entryList(QDir::Files);
        QCOMPARE(kopien.size(), 1);
        QCOMPARE(zahlAnmelden(sicherung.filePath(kopien.first()), kopieHat), 0);
        QCOMPARE(zahlAnmelden(datei, QStringLiteral("SELECT COUNT(*) FROM kennwort")), 1);
        QCOMPARE(zahlAnmelden(datei, QStringLiteral("SELECT rechte FROM kennwort WHERE Username='quosk'")), rechte);
        // numbered in this computer's range
        const qint64 nid = zahlAnmelden(datei, QStringLiteral("SELECT nID FROM kennwort"));
        QVERIFY2(nid > 20000000 && nid < 30000000, qPrintable(QString::number(nid)));
        QVERIFY(istKennwortHash(textAnmelden(datei, QStringLiteral("SELECT Password FROM kennwort"))));
        QCOMPARE(nRechte, quint16(rechte));
    }

    // Without a sound copy the main account is not written and the login
    // ends with the reason.
    void hauptkontoNurNachSicherung()
    {
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(datei, QStringLiteral("DELETE FROM kennwort;"));
        schreibeDatei(m_u->daten.filePath(QStringLiteral("savebase")));  // a file where the folder goes
        QVERIFY(!melde(QStringLiteral("quosk"), QString()));
        QVERIFY(!DBase);
        QCOMPARE(m_dialoge->texte().size(), 1);
        QVERIFY(m_dialoge->texte().first().startsWith(
            QStringLiteral("Die Sicherungskopie der Datenbank konnte nicht angelegt werden; die Datenbank wird nicht geöffnet.")));
        QCOMPARE(zahlAnmelden(datei, QStringLiteral("SELECT COUNT(*) FROM kennwort")), 0);
    }

    // The journal's header names this computer and its id base.
    void journalKopfMitIdBasis()
    {
        m_u->datenbank();
        m_u->ini(QStringLiteral("DB"), QStringLiteral("idBASIS"), QStringLiteral("30000000"));
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        QCOMPARE(liesDatei(m_u->daten.filePath(QStringLiteral("firma.sql"))), QByteArray("Rechner-ID=ABCD1234_30000000;Nr=1\r\n"));
        QCOMPARE(nIdBasis, 30000000);
    }

    // A database the login cannot open is refused with its reason, no guess
    // of the user's (the brake counts none), and the file stays as it was. A
    // damaged one names the copies the program made of it.
    void unzugaenglicheDatenbank_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<QStringList>("kopien");  // files in "savebase" beforehand
        QTest::addColumn<QString>("meldung");     // {datei}, {ordner}, {savebase}: native paths
        const QString beschaedigt = QStringLiteral("Die Datenbank {datei} ist beschädigt und kann nicht gelesen werden.\n\n");
        const QString keineKopie =
            QStringLiteral("Im Ordner {savebase}, in den das Programm seine Sicherungskopien legt, liegt keine Kopie von ihr.");
        QTest::newRow("halbiert, ohne Kopie") << int(TUnzugaenglicheDatenbank::halbiert) << QStringList()
                                              << beschaedigt + keineKopie;
        QTest::newRow("halbiert, mit Kopien")
            << int(TUnzugaenglicheDatenbank::halbiert)
            << QStringList{"2026-03-04-17-30-00_firma.db3", "2026-03-05-09-00-00-2_firma.db3",
                           "2026-03-05-09-00-00_firma.db3", "2026-03-06-08-00-00_andere.db3", "notiz_firma.db3"}
            << beschaedigt
                   + QStringLiteral("Die Sicherungskopien, die das Programm von ihr angelegt hat, liegen im Ordner "
                                    "{savebase}, die jüngste ist 2026-03-05-09-00-00-2_firma.db3. Kopieren Sie eine "
                                    "davon unter einem neuen Namen in den Datenbank-Ordner und wählen Sie sie in der Liste.");
        QTest::newRow("keine Datenbank") << int(TUnzugaenglicheDatenbank::keineDatenbank) << QStringList()
                                         << beschaedigt + keineKopie;
        // An empty file, as a crash during a copy leaves it, is a damaged one.
        QTest::newRow("leer, mit Kopie")
            << int(TUnzugaenglicheDatenbank::leer) << QStringList{"2026-03-05-09-00-00_firma.db3"}
            << beschaedigt
                   + QStringLiteral("Die Sicherungskopien, die das Programm von ihr angelegt hat, liegen im Ordner "
                                    "{savebase}, die jüngste ist 2026-03-05-09-00-00_firma.db3. Kopieren Sie eine "
                                    "davon unter einem neuen Namen in den Datenbank-Ordner und wählen Sie sie in der Liste.");
        QTest::newRow("gesperrt") << int(TUnzugaenglicheDatenbank::gesperrt) << QStringList()
                                  << QStringLiteral("Die Datenbank {datei} ist in einem anderen laufenden Programm "
                                                    "geöffnet (Sperrdatei {datei}.lock).");
        QTest::newRow("Ordner schreibgeschützt")
            << int(TUnzugaenglicheDatenbank::ordnerSchreibgeschuetzt) << QStringList()
            << QStringLiteral("In den Ordner {ordner} kann nicht geschrieben werden, daher öffnet das Programm die "
                              "Datenbank firma.db3 nicht: es braucht dort eine Sperrdatei. Geben Sie den Ordner zum "
                              "Schreiben frei oder kopieren Sie die Datenbank in einen Ordner, in den Sie schreiben dürfen.");
    }
    void unzugaenglicheDatenbank()
    {
        QFETCH(int, fall);
        QFETCH(QStringList, kopien);
        QFETCH(QString, meldung);
        TUnzugaenglicheDatenbank db(*m_u, TUnzugaenglicheDatenbank::TFall(fall));
        if (!db.warumNicht().isEmpty()) QSKIP(qPrintable(db.warumNicht()));
        const QString savebase = QFileInfo(db.datei).absolutePath() + QStringLiteral("/savebase");
        for (const QString& kopie : kopien) schreibeDatei(savebase + QLatin1Char('/') + kopie, "Kopie");
        const QByteArray vorher = pruefsumme(db.datei);

        TAnmeldeUmgebung::bereiteVor();
        QCOMPARE(int(anmelden(sLoginDatum, QStringLiteral("quosk"), QString(), {}).ausgang), int(TAnmeldung::gescheitert));
        meldung.replace(QLatin1String("{datei}"), QDir::toNativeSeparators(db.datei))
            .replace(QLatin1String("{ordner}"), QDir::toNativeSeparators(QFileInfo(db.datei).absolutePath()))
            .replace(QLatin1String("{savebase}"), QDir::toNativeSeparators(savebase));
        QCOMPARE(m_dialoge->texte(), QStringList{meldung});
        QVERIFY(!DBase);
        QCOMPARE(pruefsumme(db.datei), vorher);
        if (fall == TUnzugaenglicheDatenbank::leer) QCOMPARE(QFileInfo(db.datei).size(), 0);
        QVERIFY(!QFileInfo::exists(QFileInfo(db.datei).absolutePath() + QStringLiteral("/firma.sql")));
    }

    // The program holds the lock beside its database while it is open; a
    // database another running program holds is not opened.
    void sperrdateiDerDatenbank()
    {
        const QString datei = m_u->datenbank();
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        QLockFile anderer(datei + QStringLiteral(".lock"));
        QVERIFY(!anderer.tryLock(0));
        schliesseDatenbanken();
        QVERIFY(anderer.tryLock(0));
        QVERIFY(!melde(QStringLiteral("quosk"), QString()));
        QVERIFY(!DBase);
        QVERIFY(m_dialoge->texte().join(QLatin1Char('\n')).contains(QStringLiteral("in einem anderen laufenden Programm")));
    }

    // The user of the run is the one who logged in, whatever the ini held.
    void benutzerDerSitzung()
    {
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(
            datei, QStringLiteral("INSERT INTO kennwort (nID, Username, Password, rechte) VALUES (2, 'anna', '{hash:Sattel7}', 10);"));
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("Anmeldung_User"), QStringLiteral("quosk"));
        QVERIFY(melde(QStringLiteral("anna"), QStringLiteral("Sattel7")));
        QCOMPARE(sBenutzer, QStringLiteral("anna"));
        QCOMPARE(nRechte, quint16(10));
        QVERIFY(hatRecht(TRecht::Adressen) && hatRecht(TRecht::Abrechnung) && !hatRecht(TRecht::Pferde));
        QVERIFY(!istHauptkonto());
        QVERIFY(!bServiceModus);
    }

    void servicemodusNurNachErfolg()
    {
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(
            datei, QStringLiteral("INSERT INTO kennwort (nID, Username, Password, rechte) VALUES (2, 'plivern', '{hash:Werkstatt}', 0);"));
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("Anmeldung_User"), QStringLiteral("quosk"));
        QVERIFY(!melde(QStringLiteral("plivern"), QStringLiteral("falsch")));
        QVERIFY(!bServiceModus);
        QVERIFY(melde(QStringLiteral("plivern"), QStringLiteral("Werkstatt")));
        QVERIFY(bServiceModus);
        // The service account is not kept as the name of the next start.
        QCOMPARE(m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("Anmeldung_User")), QStringLiteral("quosk"));
    }

    // A wrong password on an older database neither copies nor upgrades it:
    // the question comes only after the password was accepted, and the
    // version rows name that user.
    void kennwortVorDemUpgrade()
    {
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(datei, QStringLiteral("UPDATE _dbversion SET db_version='8.6';"
                                                          "UPDATE kennwort SET Password='{hash:Hufe2024}';"));
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("Anmeldung_User"), QStringLiteral("anna"));
        bool gelaufen = false;
        upgradeSchritteDerAnmeldung() = {{8.8, 8.8, [&gelaufen](TDBase&, const TFortschrittProc&) { gelaufen = true; }}};

        QVERIFY(!melde(QStringLiteral("quosk"), QStringLiteral("falsch")));
        QVERIFY(m_dialoge->fragen.isEmpty());
        QVERIFY(!gelaufen);
        QVERIFY(!QDir(m_u->daten.filePath(QStringLiteral("savebase"))).exists());

        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QVERIFY(melde(QStringLiteral("quosk"), QStringLiteral("Hufe2024")));
        QVERIFY(gelaufen);
        QCOMPARE(m_dialoge->fragen.size(), 1);
        QCOMPARE(QDir(m_u->daten.filePath(QStringLiteral("savebase"))).entryList(QDir::Files).size(), 1);
        schliesseDatenbanken();
        QCOMPARE(textAnmelden(datei, QStringLiteral("SELECT user FROM _dbversion ORDER BY rowid DESC LIMIT 1")),
                 QStringLiteral("quosk"));
    }

    // Declining the upgrade keeps the copy and leaves no connection open.
    void upgradeAbgelehnt()
    {
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(datei, QStringLiteral("UPDATE _dbversion SET db_version='8.6';"));
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        QVERIFY(!melde(QStringLiteral("quosk"), QString()));
        QVERIFY(!DBase);
        QVERIFY(m_dialoge->texte().isEmpty());
        QCOMPARE(QDir(m_u->daten.filePath(QStringLiteral("savebase"))).entryList(QDir::Files).size(), 1);
    }

    // A database of an earlier version stays byte for byte as it was when
    // the upgrade is declined: neither the hash of a clear-text password nor
    // the main account of a database without users is written before the
    // user agreed. After "Ja" both are written once the upgrade is through,
    // and the first copy in savebase is the untouched file.
    void neinLaesstAlteDatenbankUnveraendert_data()
    {
        QTest::addColumn<QString>("vorbereitung");
        QTest::addColumn<QString>("kennwort");
        QTest::newRow("Klartext-Kennwort") << "UPDATE kennwort SET Password='Hufe2024';" << "Hufe2024";
        QTest::newRow("ohne Benutzer") << "DELETE FROM kennwort;" << "";
    }
    void neinLaesstAlteDatenbankUnveraendert()
    {
        QFETCH(QString, vorbereitung);
        QFETCH(QString, kennwort);
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(datei, QStringLiteral("UPDATE _dbversion SET db_version='8.6';") + vorbereitung);
        const QByteArray vorher = liesDatei(datei);
        const QString benutzerVorher = textAnmelden(datei, kBenutzerZeilen);
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        QVERIFY(!melde(QStringLiteral("quosk"), kennwort));
        QVERIFY(!DBase);
        QCOMPARE(m_dialoge->fragen.size(), 1);
        QCOMPARE(liesDatei(datei), vorher);

        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QVERIFY(melde(QStringLiteral("quosk"), kennwort));
        schliesseDatenbanken();
        QCOMPARE(zahlAnmelden(datei, QStringLiteral("SELECT COUNT(*) FROM kennwort WHERE Username='quosk'")), 1);
        QVERIFY(istKennwortHash(textAnmelden(datei, QStringLiteral("SELECT Password FROM kennwort"))));
        const QDir sicherung(m_u->daten.filePath(QStringLiteral("savebase")));
        const QStringList kopien = sicherung.entryList(QDir::Files);
        QCOMPARE(kopien.size(), 2);
        for (const QString& kopie : kopien) {
            QCOMPARE(textAnmelden(sicherung.filePath(kopie), kBenutzerZeilen), benutzerVorher);
            QCOMPARE(textAnmelden(sicherung.filePath(kopie), QStringLiteral("SELECT db_version FROM _dbversion")),
                     QStringLiteral("8.6"));
        }
    }

    // A name that is not a database file, or one ending in ".DB3" (a copy
    // from Windows), gives way to its ".db3" twin; the start's early checks
    // look at that file too.
    void zwillingMitDb3_data()
    {
        QTest::addColumn<QString>("dbName");
        QTest::newRow(".sql, Datei .db3") << "firma.sql";
        QTest::newRow("Endung .DB3, Datei .db3") << "firma.DB3";
    }
    void zwillingMitDb3()
    {
        QFETCH(QString, dbName);
        m_u->datenbank(QStringLiteral("firma.db3"));
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), dbName);
        TAnmeldeUmgebung::bereiteVor();
        QCOMPARE(datenbankDatei(), Pfad + QStringLiteral("firma.db3"));
        QVERIFY(datenbankVorhanden());
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Datenbank firma.db3 als Standard setzen? (Ja)")});
        QCOMPARE(db_name, QStringLiteral("firma.db3"));
        QCOMPARE(m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name")), QStringLiteral("firma.db3"));
        QCOMPARE(m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_pfad")), Pfad);
    }

    // A second call closes what the first left and ends with its own connection.
    void zweiterVersuch()
    {
        m_u->datenbank();
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        // A temporary table lives only as long as its connection: it marks the first
        // one (a freed connection's address may well be taken by the next).
        QCOMPARE(sqlite3_exec(DBase->handle(), "CREATE TEMP TABLE erste_verbindung (x)", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        const auto merkmal = [] {
            return DBase
                ->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_temp_master "
                                               "WHERE name = 'erste_verbindung'"),
                                {})
                ->feldAlsInt("n");
        };
        QCOMPARE(merkmal(), 1);
        QVERIFY(!melde(QStringLiteral("quosk"), QStringLiteral("falsch")));
        QVERIFY(!DBase);
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        QVERIFY(DBase && DBase->journalAn());
        QCOMPARE(merkmal(), 0);
    }

    // Side databases open read-only; one that is missing switches its lookup off.
    void nebenDatenbanken()
    {
        m_u->datenbank();
        // Austria: the build ships the German side databases only.
        m_u->ini(QStringLiteral("International"), QStringLiteral("Land"), QStringLiteral("A"));
        neueDb(m_u->daten.filePath(QStringLiteral("A_plz.db3")),
               QStringLiteral("CREATE TABLE plz (plz TEXT, Ort TEXT); INSERT INTO plz VALUES ('12345', 'Adorf');"));
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        QVERIFY(DBase_PLZ);
        QCOMPARE(PLZAuto, 1);
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, DBase_PLZ->fuehreSqlAus(QStringLiteral("DELETE FROM plz")));
        QVERIFY(!DBase_BLZ);
        QCOMPARE(BLZAuto, 0);
        QCOMPARE(m_u->ini(QStringLiteral("International"), QStringLiteral("BLZAuto")), QStringLiteral("0"));
        QCOMPARE(m_u->ini(QStringLiteral("International"), QStringLiteral("PLZAuto")), QString());
    }

    void einstellungenGeladen()
    {
        m_u->datenbank();
        m_u->ini(QStringLiteral("Abrechnung"), QStringLiteral("RechKreis"), QStringLiteral("RG"));
        MwSt = 0;
        QVERIFY(melde(QStringLiteral("quosk"), QString()));
        QCOMPARE(MwSt, 19.0);
        QCOMPARE(RechKreis, QStringLiteral("RG"));
        QCOMPARE(m_u->ini(QStringLiteral("Update"), QStringLiteral("8.8.0.0")), QStringLiteral("1"));
    }

    void datenbankListe()
    {
        for (const char* name : {"b.db3", "A.DB3", "D_plz.db3", "at_BLZ.db3", "notiz.txt"})
            schreibeDatei(m_u->daten.filePath(QString::fromLatin1(name)));
        QDir(m_u->daten.path()).mkdir(QStringLiteral("ordner.db3"));
        QCOMPARE(datenbankDateien(m_u->daten.path()), (QStringList{QStringLiteral("A.DB3"), QStringLiteral("b.db3")}));
    }

    // The first start finds the demo database in the data folder.
    void demoBeimErstenStart()
    {
        TAnmeldeUmgebung::bereiteVor();
        QCOMPARE(db_name, QStringLiteral("tarnisel_demo.db3"));
        QCOMPARE(sBenutzer, QStringLiteral("quosk"));
        QVERIFY(QFileInfo(m_u->daten.filePath(QStringLiteral("tarnisel_demo.db3"))).isWritable());
        QVERIFY(anmelden(sLoginDatum, QStringLiteral("quosk"), QString(), {}));
        QCOMPARE(nRechte, nAlleRechte);
    }

    // A demo database that cannot be put in place says why; nothing half
    // copied is left for the login to open.
    void demoKopieGescheitert_data()
    {
        QTest::addColumn<bool>("ordnerBelegt");  // a file stands where the database folder would be
        QTest::addColumn<QString>("meldung");     // %1: the data folder
        QTest::newRow("Ordner") << true << "Der Ordner %1/belegt/ kann nicht angelegt werden.";
        QTest::newRow("Vorlage fehlt") << false << "%1/ohneVorlage/tarnisel_demo.db3";
    }
    void demoKopieGescheitert()
    {
        QFETCH(bool, ordnerBelegt);
        QFETCH(QString, meldung);
        const QString ordner = m_u->daten.filePath(QStringLiteral("belegt"));
        if (ordnerBelegt) {
            schreibeDatei(ordner);
            m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_pfad"), QStringLiteral("belegt"));
        } else {
            setzeOrdner(m_u->daten.path(), m_u->daten.filePath(QStringLiteral("ohneVorlage")));
        }
        TAnmeldeUmgebung::bereiteVor();
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->meldungen[0].art, TMeldungsArt::Fehler);
        QVERIFY2(m_dialoge->meldungen[0].text.contains(meldung.arg(m_u->daten.path())),
                 qPrintable(m_dialoge->meldungen[0].text));
        QVERIFY(!QFileInfo::exists(Pfad + QStringLiteral("tarnisel_demo.db3")));
    }
};

TARNISEL_TEST_MAIN(TestAnmelden)
#include "tst_anmelden.moc"
