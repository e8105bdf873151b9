// Users and rights: the rules of benutzerU as tables of cases, and the users
// dialog driven through its controls.
#include "../shell/AnmeldeTestHilfe.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "benutzerU.h"
#include "uDatum.h"
#include "ufrmKennwort.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Looks a control up by object name; `qFatal` ends the test run when it is missing, so callers
// never receive a null pointer.
template <typename T>
T* teil(QWidget& dialog, const char* name)
{
    T* w = dialog.findChild<T*>(QLatin1String(name));
    if (!w) qFatal("no %s", name);
    return w;
}

// Collects the item texts in display order, for comparing whole lists at once.
QStringList eintraege(const QListWidget* liste)
{
    QStringList namen;
    for (int i = 0; i < liste->count(); ++i) namen << liste->item(i)->text();
    return namen;
}

// Message texts that several data tables expect word for word.
const QString kAltFalsch = QStringLiteral("Das alte Kennwort ist nicht richtig!");
const QString kNurHaupt =
    QStringLiteral("Benutzer anlegen, löschen und ihre Rechte ändern darf nur der Benutzer \"quosk\".");

}  // namespace

// Each test function gets a fresh login environment in `init` and logs in through `meldeAn` with
// the user its data row names.
class TestBenutzer : public QObject {
    Q_OBJECT

    std::unique_ptr<TAnmeldeUmgebung> m_u;
    // Points at the dialog recorder installed in `init`: `texte` and `meldungen` hold what was
    // shown, `fragen` the questions, and `antworten` answers queued for the next questions.
    TTestDialoge* m_dialoge = nullptr;

    // The empty company database with quosk (no password), anna (Sattel7,
    // rights 3) and bernd (no password, rights 8), logged in as `wer`.
    void meldeAn(const QString& wer, const QString& kennwort = {})
    {
        // The two extra users are written straight into the database file, and the kennwort offset
        // is set to 3, the highest nID inserted, before the environment is prepared and the login
        // runs.
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(datei, QStringLiteral(
            "INSERT INTO kennwort (nID, Username, Password, rechte) VALUES (2, 'anna', '{hash:Sattel7}', 3);"
            "INSERT INTO kennwort (nID, Username, Password, rechte) VALUES (3, 'bernd', '{hash:}', 8);"
            "UPDATE _tblOffsets SET idMax=3 WHERE lower(tbl)='kennwort';"));
        TAnmeldeUmgebung::bereiteVor();
        QVERIFY(anmelden(sLoginDatum, wer, kennwort, {}));
    }

    // The stored password hash text of a row, or an empty text when no row has that nID.
    QString gespeichert(int nid)
    {
        auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT Password FROM kennwort WHERE nID=?1"), {nid});
        return t->istEnde() ? QString() : t->feldAlsText(u"Password");
    }
    // -1 marks a missing row, so it cannot be mistaken for a stored rights value of 0.
    int rechte(int nid)
    {
        auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT rechte FROM kennwort WHERE nID=?1"), {nid});
        return t->istEnde() ? -1 : t->feldAlsInt(u"rechte");
    }
    // 0 marks a name with no row; the deletion tests compare against it.
    int nidVon(const QString& name)
    {
        auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT nID FROM kennwort WHERE Username=?1"), {name});
        return t->istEnde() ? 0 : t->feldAlsInt(u"nID");
    }

private Q_SLOTS:
    void init()
    {
        // A new environment per test function, so users added, changed or deleted in one function
        // never reach the next.
        m_u = std::make_unique<TAnmeldeUmgebung>();
        m_dialoge = &installiereTestDialoge();
    }
    void cleanup() { m_u.reset(); }

    // An empty `meldung` means the user is created; any other text is the exact message expected,
    // and then the user count must stay at 3.
    void neuerBenutzer_data()
    {
        QTest::addColumn<QString>("angemeldet");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("gut") << "quosk" << "carla" << "Hufeisen1" << "";
        QTest::newRow("ohne Kennwort") << "quosk" << "carla" << "" << "";
        QTest::newRow("Name 3 Zeichen") << "quosk" << "abc" << "" << "Der Name muß mindestens 4 Zeichen lang sein!";
        // Length edges as pairs: 3 characters refused, 4 accepted in other rows; 64 accepted, 65
        // refused; for passwords 7 refused and 8 accepted, 14 accepted and 15 refused.
        QTest::newRow("Name 64 Zeichen") << "quosk" << QString(64, QLatin1Char('n')) << "" << "";
        QTest::newRow("Name 65 Zeichen") << "quosk" << QString(65, QLatin1Char('n')) << ""
                                         << "Der Name darf maximal 64 Zeichen lang sein!";
        QTest::newRow("Zeilenumbruch im Namen") << "quosk" << "car\nla" << ""
                                                << "Der Name darf keine Steuerzeichen enthalten!";
        QTest::newRow("Name vergeben") << "quosk" << "anna" << "" << "Den Benutzer \"anna\" gibt es bereits!";
        // The blanks at either end are taken off; a name that differs from
        // another only in blanks or case is that user again.
        QTest::newRow("Blanks außen") << "quosk" << "  carla " << "" << "";
        QTest::newRow("vergeben, Blank am Ende") << "quosk" << "anna " << "" << "Den Benutzer \"anna\" gibt es bereits!";
        QTest::newRow("vergeben, groß geschrieben") << "quosk" << "ANNA" << "" << "Den Benutzer \"anna\" gibt es bereits!";
        QTest::newRow("vergeben, Blank im Namen") << "quosk" << "qu osk" << "" << "Den Benutzer \"quosk\" gibt es bereits!";
        QTest::newRow("3 Zeichen mit Blanks") << "quosk" << " abc " << "" << "Der Name muß mindestens 4 Zeichen lang sein!";
        QTest::newRow("Kennwort 3 Zeichen") << "quosk" << "carla" << "abc"
                                            << "Das Kennwort muß mindestens 8 Zeichen lang sein!";
        QTest::newRow("Kennwort 7 Zeichen") << "quosk" << "carla" << "abcdefg"
                                            << "Das Kennwort muß mindestens 8 Zeichen lang sein!";
        QTest::newRow("Kennwort 8 Zeichen") << "quosk" << "carla" << "abcdefgh" << "";
        // A lone UTF-16 high surrogate after seven letters: eight code units, so the length rule
        // passes and only the character check can refuse it.
        QTest::newRow("Kennwort mit halbem Zeichen") << "quosk" << "carla" << QStringLiteral("abcdefg") + QChar(0xD800)
                                                     << "Das Kennwort enthält ein ungültiges Zeichen!";
        QTest::newRow("Kennwort 14 Zeichen") << "quosk" << "carla" << "abcdefghijklmn" << "";
        QTest::newRow("Kennwort 15 Zeichen") << "quosk" << "carla" << "abcdefghijklmno"
                                             << "Das Kennwort darf maximal 14 Zeichen lang sein!";
        // Quotes, semicolons and comment marks in name and password must be stored as plain text;
        // the count of 4 afterwards shows no other row was touched.
        QTest::newRow("SQL im Namen") << "quosk" << "x'); DELETE FROM kennwort; --" << "a'b\"%--xyz" << "";
        QTest::newRow("nicht das Hauptkonto") << "anna" << "carla" << "" << kNurHaupt;
    }
    void neuerBenutzer()
    {
        QFETCH(QString, angemeldet);
        QFETCH(QString, name);
        QFETCH(QString, kennwort);
        QFETCH(QString, meldung);
        // Only anna has a password among the users that log in here; quosk and bernd log in with
        // an empty one.
        meldeAn(angemeldet, angemeldet == QLatin1String("anna") ? QStringLiteral("Sattel7") : QString());
        int nid = 0;
        // All rights bits are requested; the new nID comes back through the pointer, and the
        // returned text is compared with the expected message.
        QCOMPARE(legeBenutzerAn(*DBase, angemeldet, name, kennwort, 0xFFFF, &nid), meldung);
        if (!meldung.isEmpty()) {
            QCOMPARE(anzahlBenutzer(*DBase), 3);
            return;
        }
        QCOMPARE(anzahlBenutzer(*DBase), 4);
        // The name is found again only after trimming, as the blank rows expect: "  carla " is
        // stored as "carla".
        QCOMPARE(nidVon(name.trimmed()), nid);
        QCOMPARE(rechte(nid), 31);  // only the five module bits
        QVERIFY(istKennwortHash(gespeichert(nid)));
        QVERIFY(kennwortPasst(gespeichert(nid), kennwort));
        // The journal carries the hash, never the password.
        const QString journal = QString::fromUtf8(liesDatei(DBase->journalDatei()));
        QVERIFY(journal.contains(gespeichert(nid)));
        if (!kennwort.isEmpty()) QVERIFY(!journal.contains(kennwort));
    }

    // A new user without a password gets none, whoever was selected before.
    void neuerBenutzerErbtKeinKennwort()
    {
        meldeAn(QStringLiteral("quosk"));
        int nid = 0;
        // `sBenutzer` is the name of the user logged in by `meldeAn`.
        QCOMPARE(legeBenutzerAn(*DBase, sBenutzer, QStringLiteral("carla"), QString(), 1, &nid), QString());
        QVERIFY(kennwortPasst(gespeichert(nid), QString()));
        QVERIFY(!kennwortPasst(gespeichert(nid), QStringLiteral("Sattel7")));
    }

    void aendern_data()
    {
        QTest::addColumn<QString>("angemeldet");
        QTest::addColumn<QString>("wen");
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<int>("rechteNeu");
        QTest::addColumn<QString>("meldung");
        // `giltDann` must log in after the change, whether it succeeded or not, and `rechteDann`
        // is the rights value then stored.
        QTest::addColumn<QString>("giltDann");  // the password that logs in afterwards
        QTest::addColumn<int>("rechteDann");
        QTest::newRow("eigenes, altes richtig") << "anna" << "anna" << "Sattel7" << "Zaumzeug99" << 3 << "" << "Zaumzeug99" << 3;
        QTest::newRow("eigenes, altes falsch") << "anna" << "anna" << "sattel7" << "Zaumzeug99" << 3 << kAltFalsch
                                               << "Sattel7" << 3;
        QTest::newRow("eigenes, altes fehlt") << "anna" << "anna" << "" << "Zaumzeug99" << 3 << kAltFalsch << "Sattel7" << 3;
        QTest::newRow("eigenes, beide leer: bleibt") << "anna" << "anna" << "" << "" << 3 << "" << "Sattel7" << 3;
        QTest::newRow("eigenes, neues leer: wird leer") << "anna" << "anna" << "Sattel7" << "" << 3 << "" << "" << 3;
        QTest::newRow("eigenes ohne Kennwort: setzen") << "bernd" << "bernd" << "" << "Hufeisen1" << 8 << "" << "Hufeisen1" << 8;
        // anna asks for 31 for herself but keeps 3: a user who is not the main account cannot
        // change their own rights.
        QTest::newRow("eigene Rechte bleiben") << "anna" << "anna" << "" << "" << 31 << "" << "Sattel7" << 3;
        QTest::newRow("neues zu kurz") << "anna" << "anna" << "Sattel7" << "abc" << 3
                                       << "Das Kennwort muß mindestens 8 Zeichen lang sein!" << "Sattel7" << 3;
        QTest::newRow("Hauptkonto setzt fremdes") << "quosk" << "anna" << "" << "Zaumzeug99" << 3 << "" << "Zaumzeug99" << 3;
        QTest::newRow("Hauptkonto, fremdes leer: bleibt") << "quosk" << "anna" << "" << "" << 19 << "" << "Sattel7" << 19;
        QTest::newRow("fremdes ohne Hauptkonto") << "bernd" << "anna" << "" << "Zaumzeug99" << 3 << kNurHaupt << "Sattel7" << 3;
        // The main account setting its own password still needs the old one; its old password is
        // empty, so "x" is refused and the empty password keeps working.
        QTest::newRow("Hauptkonto, eigenes braucht das alte")
            << "quosk" << "quosk" << "x" << "Neu12345" << 31 << kAltFalsch << "" << 31;
    }
    void aendern()
    {
        QFETCH(QString, angemeldet);
        QFETCH(QString, wen);
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(int, rechteNeu);
        QFETCH(QString, meldung);
        QFETCH(QString, giltDann);
        QFETCH(int, rechteDann);
        meldeAn(angemeldet, angemeldet == QLatin1String("anna") ? QStringLiteral("Sattel7") : QString());
        const int nid = nidVon(wen);
        // The rights as the dialog would show them, passed so `aendereBenutzer` can tell which
        // bits the caller changed.
        const quint16 gezeigt = quint16(rechte(nid));
        QCOMPARE(aendereBenutzer(*DBase, angemeldet, nid, alt, neu, quint16(rechteNeu), gezeigt), meldung);
        QVERIFY(kennwortPasst(gespeichert(nid), giltDann));
        QVERIFY(istKennwortHash(gespeichert(nid)));
        QCOMPARE(rechte(nid), rechteDann);
        // Logging in with `giltDann` must give back the changed user's nID.
        QCOMPARE(pruefeAnmeldung(*DBase, wen, giltDann), nid);
    }

    // The boxes show the known rights only: the main account saving another
    // user keeps the bits beyond them, and rights left as shown write
    // nothing (a NULL mask stays NULL). A right another computer changed
    // after the boxes were shown keeps its new state unless the user
    // changed that very box.
    void unbekannteRechteBleiben_data()
    {
        QTest::addColumn<int>("gezeigt");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("rechteNeu");
        QTest::addColumn<QString>("rechteDann");
        // Worked cases: shown 3, stored 67 (64 + 3), new 19 changes only bit 16, so 67 + 16 = 83.
        // Stored 71 (bit 4 from elsewhere), new 19 gives 87; new 1 clears only bit 2, 71 − 2 = 69.
        QTest::newRow("unverändert") << 3 << "67" << 3 << "67";
        QTest::newRow("geändert") << 3 << "67" << 19 << "83";
        QTest::newRow("NULL unverändert") << 0 << "NULL" << 0 << "NULL";
        QTest::newRow("NULL geändert") << 0 << "NULL" << 8 << "8";
        QTest::newRow("anderer Rechner gab ein Recht, unverändert") << 3 << "71" << 3 << "71";
        QTest::newRow("anderer Rechner nahm ein Recht, unverändert") << 3 << "65" << 3 << "65";
        QTest::newRow("anderer Rechner gab ein Recht, ein anderes geändert") << 3 << "71" << 19 << "87";
        QTest::newRow("anderer Rechner gab ein Recht, ein anderes abgewählt") << 3 << "71" << 1 << "69";
    }
    void unbekannteRechteBleiben()
    {
        QFETCH(int, gezeigt);
        QFETCH(QString, gespeichert);
        QFETCH(int, rechteNeu);
        QFETCH(QString, rechteDann);
        meldeAn(QStringLiteral("quosk"));
        const int nid = nidVon(QStringLiteral("anna"));
        // The stored value is put into the SQL as text, so the "NULL" rows store a real NULL.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kennwort SET rechte = %1 WHERE nID = %2").arg(gespeichert).arg(nid));
        // Snapshot of the journal; when the rights stay as stored, the journal must be
        // byte-for-byte the same afterwards.
        const QByteArray journal = liesDatei(DBase->journalDatei());
        QCOMPARE(aendereBenutzer(*DBase, QStringLiteral("quosk"), nid, {}, {}, quint16(rechteNeu), quint16(gezeigt)),
                 QString());
        // `quote` renders NULL as "NULL" and an integer as its digits, so one text column covers
        // both kinds of row.
        auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT quote(rechte) AS r FROM kennwort WHERE nID=?1"), {nid});
        QCOMPARE(t->feldAlsText(u"r"), rechteDann);
        if (rechteDann == gespeichert) QCOMPARE(liesDatei(DBase->journalDatei()), journal);
    }

    void loeschen_data()
    {
        QTest::addColumn<QString>("angemeldet");
        QTest::addColumn<QString>("wen");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Hauptkonto löscht") << "quosk" << "anna" << "";
        QTest::newRow("Hauptkonto bleibt") << "quosk" << "quosk" << "Der Benutzer \"quosk\" kann nicht gelöscht werden!";
        QTest::newRow("nicht das Hauptkonto") << "bernd" << "anna" << kNurHaupt;
    }
    void loeschen()
    {
        QFETCH(QString, angemeldet);
        QFETCH(QString, wen);
        QFETCH(QString, meldung);
        meldeAn(angemeldet);
        QCOMPARE(loescheBenutzer(*DBase, angemeldet, nidVon(wen)), meldung);
        // The user is gone exactly when no message came back.
        QCOMPARE(nidVon(wen) == 0, meldung.isEmpty());
    }

    void listeUndLoginSchalter()
    {
        meldeAn(QStringLiteral("quosk"));
        QStringList namen;
        // The main account lists every user, in the order anna, bernd, quosk; anna gets only her
        // own row.
        for (const TBenutzer& b : benutzerListe(*DBase, QStringLiteral("quosk"))) namen << b.name;
        QCOMPARE(namen, (QStringList{QStringLiteral("anna"), QStringLiteral("bernd"), QStringLiteral("quosk")}));
        QCOMPARE(benutzerListe(*DBase, QStringLiteral("anna")).size(), 1);
        // The login switch needs the main account alone in the table, so it is refused while anna
        // and bernd exist and allowed once both are deleted.
        QVERIFY(!darfLoginAusblenden(*DBase, QStringLiteral("quosk")));
        loescheBenutzer(*DBase, sBenutzer, nidVon(QStringLiteral("anna")));
        loescheBenutzer(*DBase, sBenutzer, nidVon(QStringLiteral("bernd")));
        QVERIFY(darfLoginAusblenden(*DBase, QStringLiteral("quosk")));
        // Someone alone in the table, but not the main account: no switch.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kennwort SET Username='anna'"));
        QVERIFY(!darfLoginAusblenden(*DBase, QStringLiteral("anna")));
    }

    void jedesTeilHatSeinenNamen()
    {
        meldeAn(QStringLiteral("quosk"));
        TfrmKennwort dialog;
        for (const char* name : {"lstUser", "editBenutzer", "editKennwortAlt", "editKennwort", "lblZugriff", "chkPferde",
                                 "chkAdressen", "chkStall", "chkAbrechnung", "chkFinanzen", "chkLogin", "btnNeu",
                                 "btnAendern", "btnDelete", "btnSpeichern", "btnAbbrechen", "btnClose", "btnHilfe"})
            QVERIFY2(dialog.findChild<QWidget*>(QLatin1String(name)), name);
    }

    // The main account creates a user through the dialog's controls.
    void dialogLegtBenutzerAn()
    {
        meldeAn(QStringLiteral("quosk"));
        TfrmKennwort dialog;
        dialog.show();
        // Waiting for exposure lets `isVisible` of the children reflect the shown dialog.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* liste = teil<QListWidget>(dialog, "lstUser");
        QCOMPARE(eintraege(liste), (QStringList{QStringLiteral("anna"), QStringLiteral("bernd"), QStringLiteral("quosk")}));
        QVERIFY(teil<QPushButton>(dialog, "btnNeu")->isVisible());
        QVERIFY(teil<QCheckBox>(dialog, "chkFinanzen")->isVisible());
        QCOMPARE(teil<QCheckBox>(dialog, "chkStall")->text(), QStringLiteral("Team"));
        // anna's rights are shown
        QVERIFY(teil<QCheckBox>(dialog, "chkPferde")->isChecked());
        QVERIFY(teil<QCheckBox>(dialog, "chkAdressen")->isChecked());
        QVERIFY(!teil<QCheckBox>(dialog, "chkAbrechnung")->isChecked());
        QVERIFY(!teil<QLineEdit>(dialog, "editKennwortAlt")->isVisible());
        QVERIFY(!teil<QCheckBox>(dialog, "chkLogin")->isEnabled());

        // The new-user mode disables the list and the close button until saving or cancelling.
        teil<QPushButton>(dialog, "btnNeu")->click();
        QVERIFY(!liste->isEnabled());
        QVERIFY(!teil<QPushButton>(dialog, "btnClose")->isEnabled());
        QVERIFY(teil<QLineEdit>(dialog, "editBenutzer")->text().isEmpty());
        // A name with a blank and an apostrophe, saved and found again below.
        QTest::keyClicks(teil<QLineEdit>(dialog, "editBenutzer"), QStringLiteral("Carla O'Neil"));
        QTest::keyClicks(teil<QLineEdit>(dialog, "editKennwort"), QStringLiteral("Hu"));
        teil<QCheckBox>(dialog, "chkPferde")->setChecked(true);
        teil<QCheckBox>(dialog, "chkFinanzen")->setChecked(true);
        teil<QPushButton>(dialog, "btnSpeichern")->click();
        // "Hu" has two characters, so saving is refused with the length message and the dialog
        // stays in the new-user mode.
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Das Kennwort muß mindestens 8 Zeichen lang sein!")});
        QVERIFY(teil<QPushButton>(dialog, "btnSpeichern")->isEnabled());  // still in the mode

        // `keyClicks` appends to the field, making "Hufeisen", exactly 8 characters.
        QTest::keyClicks(teil<QLineEdit>(dialog, "editKennwort"), QStringLiteral("feisen"));
        teil<QPushButton>(dialog, "btnSpeichern")->click();
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(liste->isEnabled());
        QCOMPARE(liste->currentItem()->text(), QStringLiteral("Carla O'Neil"));
        const int nid = nidVon(QStringLiteral("Carla O'Neil"));
        // 17 = chkPferde (1) + chkFinanzen (16); the new user logs in with "Hufeisen".
        QCOMPARE(rechte(nid), 17);
        QCOMPARE(pruefeAnmeldung(*DBase, QStringLiteral("Carla O'Neil"), QStringLiteral("Hufeisen")), nid);

        // Row 0 is selected so the screenshot is taken with a fixed selection.
        liste->setCurrentRow(0);
        PRUEFE_BILD(&dialog, QStringLiteral("benutzer.png"),
                    {"lstUser", "editBenutzer", "chkPferde", "chkAdressen", "chkAbrechnung", "btnNeu", "btnAendern"});
    }

    // Someone else sees only their own row and changes their password by
    // giving the old one; the rights stay as they are.
    void dialogEigenesKennwort()
    {
        meldeAn(QStringLiteral("anna"), QStringLiteral("Sattel7"));
        TfrmKennwort dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A user other than the main account sees only their own row and no rights boxes or create
        // and delete buttons.
        QCOMPARE(eintraege(teil<QListWidget>(dialog, "lstUser")), QStringList{QStringLiteral("anna")});
        QVERIFY(!teil<QPushButton>(dialog, "btnNeu")->isVisible());
        QVERIFY(!teil<QPushButton>(dialog, "btnDelete")->isVisible());
        QVERIFY(!teil<QLabel>(dialog, "lblZugriff")->isVisible());
        QVERIFY(!teil<QCheckBox>(dialog, "chkPferde")->isVisible());
        QVERIFY(!teil<QCheckBox>(dialog, "chkLogin")->isEnabled());

        teil<QPushButton>(dialog, "btnAendern")->click();
        QVERIFY(teil<QLineEdit>(dialog, "editKennwortAlt")->isVisible());
        QVERIFY(!teil<QLineEdit>(dialog, "editBenutzer")->isEnabled());
        // The wrong old password gives `kAltFalsch`; `setText` then replaces the old field instead
        // of appending to it.
        QTest::keyClicks(teil<QLineEdit>(dialog, "editKennwortAlt"), QStringLiteral("falsch"));
        QTest::keyClicks(teil<QLineEdit>(dialog, "editKennwort"), QStringLiteral("Zaumzeug99"));
        teil<QPushButton>(dialog, "btnSpeichern")->click();
        QCOMPARE(m_dialoge->texte(), QStringList{kAltFalsch});
        teil<QLineEdit>(dialog, "editKennwortAlt")->setText(QStringLiteral("Sattel7"));
        teil<QPushButton>(dialog, "btnSpeichern")->click();
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(!teil<QLineEdit>(dialog, "editKennwortAlt")->isVisible());
        // anna (nID 2) logs in with the new password, and her rights are still 3.
        QCOMPARE(pruefeAnmeldung(*DBase, QStringLiteral("anna"), QStringLiteral("Zaumzeug99")), 2);
        QCOMPARE(rechte(2), 3);
    }

    // The main account shows anna (rights 3), another computer's journal
    // gives her the stables meanwhile, and the main account sets only her
    // password: the new right stays, and no rights travel in the journal.
    void dialogFremdeRechteBleiben()
    {
        meldeAn(QStringLiteral("quosk"));
        TfrmKennwort dialog;
        dialog.show();
        auto* liste = teil<QListWidget>(dialog, "lstUser");
        liste->setCurrentRow(eintraege(liste).indexOf(QStringLiteral("anna")));
        QVERIFY(!teil<QCheckBox>(dialog, "chkStall")->isChecked());
        {
            // The block limits `TJournalAus` to this one update, which gives anna rights 7
            // underneath the open dialog.
            TJournalAus aus(*DBase);
            DBase->fuehreSqlAus(QStringLiteral("UPDATE kennwort SET rechte = 7 WHERE nID = 2"));
        }
        const QByteArray journal = liesDatei(DBase->journalDatei());
        teil<QPushButton>(dialog, "btnAendern")->click();
        QTest::keyClicks(teil<QLineEdit>(dialog, "editKennwort"), QStringLiteral("Zaumzeug99"));
        teil<QPushButton>(dialog, "btnSpeichern")->click();
        QCOMPARE(m_dialoge->texte(), QStringList());
        QCOMPARE(pruefeAnmeldung(*DBase, QStringLiteral("anna"), QStringLiteral("Zaumzeug99")), 2);
        QCOMPARE(rechte(2), 7);
        // Only the part appended after the snapshot is searched, so the password save may write to
        // the journal but must not carry rights.
        QVERIFY(!liesDatei(DBase->journalDatei()).mid(journal.size()).contains("rechte"));

        // A box the user changes is written over what the row holds now.
        teil<QPushButton>(dialog, "btnAendern")->click();
        teil<QCheckBox>(dialog, "chkFinanzen")->setChecked(true);
        teil<QPushButton>(dialog, "btnSpeichern")->click();
        // Only the changed box is applied to what the row holds now: 7 + 16 = 23.
        QCOMPARE(rechte(2), 23);
    }

    // Deleting asks first; with the main account alone the login switch is
    // offered, and closing writes it.
    void dialogLoeschenUndLoginSchalter()
    {
        meldeAn(QStringLiteral("quosk"));
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM kennwort WHERE Username='bernd'"));
        TfrmKennwort dialog;
        dialog.show();
        auto* liste = teil<QListWidget>(dialog, "lstUser");
        // With bernd deleted, the list holds anna in row 0 and quosk in row 1.
        liste->setCurrentRow(1);  // quosk
        // The delete button stays disabled while the main account is selected.
        QVERIFY(!teil<QPushButton>(dialog, "btnDelete")->isEnabled());
        liste->setCurrentRow(0);  // anna
        // The queued "No" answers the confirmation, so anna stays and the list keeps both rows.
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        teil<QPushButton>(dialog, "btnDelete")->click();
        QCOMPARE(liste->count(), 2);
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        teil<QPushButton>(dialog, "btnDelete")->click();
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Wollen Sie den Benutzer \"anna\" wirklich löschen?"));
        QCOMPARE(eintraege(liste), QStringList{QStringLiteral("quosk")});
        auto* login = teil<QCheckBox>(dialog, "chkLogin");
        QVERIFY(login->isEnabled());
        QVERIFY(!login->isChecked());
        login->setChecked(true);
        teil<QPushButton>(dialog, "btnClose")->click();
        // Checking the login box and closing writes "0" under Allgemein/login in the ini.
        QCOMPARE(m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("login")), QStringLiteral("0"));
    }
};

TARNISEL_TEST_MAIN(TestBenutzer)
#include "tst_benutzer.moc"
