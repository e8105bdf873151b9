// The login dialog: what it shows, a refused login, the database list, the
// standard database, and the inputs coming back after a failed upgrade.
#include "AnmeldeTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "uDB_Update.h"
#include "uDatum.h"
#include "uFensterRegeln.h"
#include "uLokaleEinstellungen.h"
#include "uUhr.h"
#include "ufrmLogin.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace {

const QString kFalschLoginui = QStringLiteral("Ungültiger Benutzername und/oder Passwort!\nkeine Zugriffsrechte");

template <typename T>
T* teilLoginui(QWidget& dialog, const char* name)
{
    T* w = dialog.findChild<T*>(QLatin1String(name));
    if (!w) qFatal("no %s", name);
    return w;
}

void bild(QWidget& dialog, const char* name)
{
    PRUEFE_BILD(&dialog, QLatin1String(name), {"editBenutzer", "editDatum", "lblVersion", "btnOK"});
}

// The program's clock, held by the test at `start` until it ends; `um`
// moves it to that many milliseconds after the start and lets the dialog's
// wait look at it, as its timer would at that moment. So a wait is measured
// to the millisecond however slowly the machine runs.
class TTestZeit {
public:
    explicit TTestZeit(const QDateTime& start) : m_start(start) { setzeTestUhr(start); }
    ~TTestZeit() { setzeTestUhr({}); }
    TTestZeit(const TTestZeit&) = delete;
    TTestZeit& operator=(const TTestZeit&) = delete;

    QDateTime bei(int ms) const { return m_start.addMSecs(ms); }
    void um(TfrmLogin& dialog, int ms) const
    {
        setzeTestUhr(bei(ms));
        auto* warteUhr = dialog.findChild<QTimer*>(QStringLiteral("warteUhr"));
        if (!warteUhr) qFatal("no warteUhr");
        QMetaObject::invokeMethod(warteUhr, "timeout");
    }

private:
    QDateTime m_start;
};

const QDateTime kKlick(QDate(2025, 3, 14), QTime(10, 0));

}  // namespace

class TestLoginUi : public QObject {
    Q_OBJECT

    std::unique_ptr<TAnmeldeUmgebung> m_u;
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void init()
    {
        m_u = std::make_unique<TAnmeldeUmgebung>();
        m_dialoge = &installiereTestDialoge();
        bStartAbbruch = false;
    }
    void cleanup() { m_u.reset(); }

    void zeigtBenutzerDatumUndVersion()
    {
        m_u->datenbank(QStringLiteral("tarnisel_demo.db3"), QStringLiteral("tarnisel_demo.db3"));
        m_u->datenbank(QStringLiteral("zweite.db3"));
        schreibeDatei(m_u->daten.filePath(QStringLiteral("D_plz.db3")));
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("tarnisel_demo.db3"));
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("Anmeldung_User"), QStringLiteral("###"));
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(teilLoginui<QLineEdit>(dialog, "editBenutzer")->text(), QStringLiteral("quosk"));
        QVERIFY(teilLoginui<QLineEdit>(dialog, "editBenutzer")->toolTip().contains(QLatin1String("quosk")));
        QCOMPARE(teilLoginui<QLineEdit>(dialog, "editDatum")->text(), sLoginDatum);
        QCOMPARE(teilLoginui<QLineEdit>(dialog, "editPasswort")->echoMode(), QLineEdit::Password);
        QVERIFY(teilLoginui<QLineEdit>(dialog, "editPasswort")->text().isEmpty());
        QCOMPARE(teilLoginui<QLabel>(dialog, "lblVersion")->text(), QStringLiteral("Version 8.8.0.0"));
        QVERIFY(teilLoginui<QLabel>(dialog, "lblDbEngine")->text().startsWith(QLatin1String("DBEngine SQLite 3.")));
        QVERIFY(teilLoginui<QPushButton>(dialog, "btnHilfe")->isVisible());
        // The password field has the focus, the list is folded away.
        QTRY_COMPARE(QApplication::focusWidget(), teilLoginui<QLineEdit>(dialog, "editPasswort"));
        QVERIFY(!teilLoginui<QListWidget>(dialog, "lstDatenbanken")->isVisible());
        bild(dialog, "login.png");

        const int zugeklappt = dialog.width();
        teilLoginui<QToolButton>(dialog, "updownDBRechts")->click();
        auto* liste = teilLoginui<QListWidget>(dialog, "lstDatenbanken");
        QVERIFY(liste->isVisible());
        QCOMPARE(liste->count(), 2);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("tarnisel_demo.db3"));
        QCOMPARE(liste->currentItem()->text(), QStringLiteral("tarnisel_demo.db3"));
        QTRY_VERIFY(dialog.width() > zugeklappt + skaliere(200));
        bild(dialog, "login_aufgeklappt.png");
        teilLoginui<QToolButton>(dialog, "updownDBLinks")->click();
        QVERIFY(!liste->isVisible());
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    void jedesTeilHatSeinenNamen()
    {
        TfrmLogin dialog;
        for (const char* name : {"Shape1", "imgLogo", "lblDasTarnisel", "lblVersion", "lblDbEngine", "lblLanguage",
                                 "pnlBottom", "lblDatum", "editDatum", "btnDatum", "lblBenutzer", "editBenutzer",
                                 "lblKennwort", "editPasswort", "btnHilfe", "btnOK", "btnAbbruch", "updownDB",
                                 "lblDatenbank", "lstDatenbanken", "chkDBStandard", "btnAktualisieren",
                                 "btnWaehleVerzeichnis", "btnVerzeichnis", "pbar"})
            QVERIFY2(dialog.findChild<QWidget*>(QLatin1String(name)), name);
    }

    // The login names the language the program speaks, not the system's.
    void zeigtDieSpracheDesProgramms()
    {
        const QString vorher = sSpracheKurz;
        sSpracheKurz = QStringLiteral("en");
        TfrmLogin englisch;
        sSpracheKurz = vorher;
        QCOMPARE(englisch.findChild<QLabel*>(QStringLiteral("lblLanguage"))->text(), QStringLiteral("English"));
        TfrmLogin deutsch;
        QCOMPARE(deutsch.findChild<QLabel*>(QStringLiteral("lblLanguage"))->text(), QStringLiteral("Deutsch"));
    }

    void falschesKennwortKlapptDieListeAuf()
    {
        m_u->datenbank();
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        teilLoginui<QLineEdit>(dialog, "editPasswort")->setText(QStringLiteral("falsch"));
        teilLoginui<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(m_dialoge->texte(), QStringList{kFalschLoginui});
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.istAufgeklappt());
        QVERIFY(teilLoginui<QListWidget>(dialog, "lstDatenbanken")->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), teilLoginui<QLineEdit>(dialog, "editPasswort"));
        QVERIFY(!DBase);

        teilLoginui<QLineEdit>(dialog, "editPasswort")->clear();
        teilLoginui<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(DBase);
    }

    // Each failed login makes the next try wait longer: OK, Enter and a
    // double click on a database do nothing until the time is up, and a
    // successful login starts afresh. Measured on the program's clock.
    void fehlversucheBremsen()
    {
        anmeldeBremse() = TAnmeldeBremse(150, 1200);
        m_u->datenbank();
        const TTestZeit zeit(kKlick);
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = teilLoginui<QPushButton>(dialog, "btnOK");
        auto* passwort = teilLoginui<QLineEdit>(dialog, "editPasswort");
        passwort->setText(QStringLiteral("falsch"));
        ok->click();
        QVERIFY(!ok->isEnabled());
        QCOMPARE(ok->text(), QStringLiteral("OK (1)"));
        bild(dialog, "login_wartet.png");

        // The right password, but too soon.
        passwort->setText(QString());
        zeit.um(dialog, 149);
        QTest::keyClick(passwort, Qt::Key_Return);
        auto* liste = teilLoginui<QListWidget>(dialog, "lstDatenbanken");
        QTRY_VERIFY(liste->visualItemRect(liste->item(0)).isValid());
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
        QVERIFY(!DBase);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(!ok->isEnabled());
        zeit.um(dialog, 150);
        QVERIFY(ok->isEnabled());
        QCOMPARE(ok->text(), QStringLiteral("OK"));

        // The second failure waits twice as long.
        passwort->setText(QStringLiteral("falsch"));
        ok->click();
        QCOMPARE(anmeldeBremse().fehlversuche(), 2);
        QCOMPARE(anmeldeBremse().wartezeitMs(), 300);
        zeit.um(dialog, 150 + 299);
        QVERIFY(!ok->isEnabled());
        zeit.um(dialog, 150 + 300);
        QVERIFY(ok->isEnabled());

        passwort->setText(QString());
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(anmeldeBremse().fehlversuche(), 0);
    }

    // OK comes back when the wait is over by the program's clock, the clock
    // the login measures it by: a click at that very moment is taken, after
    // each of three failures (the third waits longest).
    void klickBeiFreigabeWirdGenommen()
    {
        anmeldeBremse() = TAnmeldeBremse(500, 4000);
        m_u->datenbank();
        const TTestZeit zeit(kKlick);
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = teilLoginui<QPushButton>(dialog, "btnOK");
        auto* passwort = teilLoginui<QLineEdit>(dialog, "editPasswort");
        passwort->setText(QStringLiteral("falsch"));
        ok->click();
        int fehlschlag = 0;  // ms after the start
        for (int versuch = 1; versuch <= 3; ++versuch) {
            const int frei = fehlschlag + anmeldeBremse().wartezeitMs(versuch);
            zeit.um(dialog, frei - 1);
            QVERIFY2(!ok->isEnabled(), qPrintable(QString::number(versuch)));
            zeit.um(dialog, frei);
            QVERIFY2(ok->isEnabled(), qPrintable(QString::number(versuch)));
            if (versuch == 3) passwort->clear();
            fehlschlag = frei;
            ok->click();
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_dialoge->texte(), QStringList({kFalschLoginui, kFalschLoginui, kFalschLoginui}));
    }

    // A click that comes too soon for the database's record (another
    // program failed meanwhile) makes OK wait what remains of the stored
    // wait, not the whole wait of the dialog's own failures once more.
    // Measured on the program's clock, moved on by the test.
    void zuFruehWartetNurDenRest()
    {
        anmeldeBremse() = TAnmeldeBremse(1000, 8000);
        const QString datei = m_u->datenbank();
        const TTestZeit zeit(kKlick);
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = teilLoginui<QPushButton>(dialog, "btnOK");
        auto* passwort = teilLoginui<QLineEdit>(dialog, "editPasswort");
        passwort->setText(QStringLiteral("falsch"));
        ok->click();
        QVERIFY(!ok->isEnabled());
        {
            // The record says: the same failure, but 400 ms later.
            TDBase db(datei);
            schreibeLokaleEinstellung(db, QStringLiteral("Anmeldefehler_quosk"),
                                      QStringLiteral("1;") + zeit.bei(400).toUTC().toString(Qt::ISODateWithMs));
        }
        zeit.um(dialog, 1000);
        QVERIFY(ok->isEnabled());
        passwort->clear();
        ok->click();
        QCOMPARE(m_dialoge->texte(),
                 QStringList({kFalschLoginui,
                              QStringLiteral("Zu viele fehlgeschlagene Anmeldungen. Bitte warten Sie noch 1 Sekunde.")}));
        // 400 ms after this click, when the record's wait ends.
        zeit.um(dialog, 1399);
        QVERIFY(!ok->isEnabled());
        zeit.um(dialog, 1400);
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The wait counts from the click that was refused, not from the closing
    // of its message: a message left open 1.5 seconds is waited, whether
    // the password was wrong or the try came too soon for the database's
    // record. Measured on the program's clock, moved on by the test.
    void warteZaehltAbDemKlick_data()
    {
        QTest::addColumn<bool>("zuFrueh");  // else a wrong password
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<int>("warteMs");   // from the click
        QTest::newRow("falsches Kennwort") << false << kFalschLoginui << 4000;
        QTest::newRow("zu früh") << true
                                 << "Zu viele fehlgeschlagene Anmeldungen. Bitte warten Sie noch 4 Sekunden." << 3900;
    }
    void warteZaehltAbDemKlick()
    {
        QFETCH(bool, zuFrueh);
        QFETCH(QString, meldung);
        QFETCH(int, warteMs);
        anmeldeBremse() = TAnmeldeBremse(4000, 8000);
        const QString datei = m_u->datenbank();
        const QDateTime klick = kKlick;
        const TTestZeit zeit(klick);
        if (zuFrueh) {
            // Another program's failure 0.1 seconds before the click.
            TDBase db(datei);
            schreibeLokaleEinstellung(db, QStringLiteral("Anmeldefehler_quosk"),
                                      QStringLiteral("1;") + klick.toUTC().addMSecs(-100).toString(Qt::ISODateWithMs));
        }
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = teilLoginui<QPushButton>(dialog, "btnOK");
        auto* passwort = teilLoginui<QLineEdit>(dialog, "editPasswort");
        passwort->setText(zuFrueh ? QString() : QStringLiteral("falsch"));
        m_dialoge->beimZeigen = [&](const QString&) { setzeTestUhr(klick.addMSecs(1500)); };
        ok->click();
        m_dialoge->beimZeigen = {};
        QCOMPARE(m_dialoge->texte(), QStringList{meldung});
        // What is left after the 1.5 seconds the message stood open.
        QVERIFY(!ok->isEnabled());
        QCOMPARE(ok->text(), QStringLiteral("OK (%1)").arg((warteMs - 1500 + 999) / 1000));
        zeit.um(dialog, warteMs - 1);
        QVERIFY(!ok->isEnabled());
        QCOMPARE(ok->text(), QStringLiteral("OK (1)"));
        zeit.um(dialog, warteMs);
        QVERIFY(ok->isEnabled());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // The login takes the try at that very moment.
        passwort->clear();
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_dialoge->texte(), QStringList{meldung});
    }

    // Only a refused name or password is a guess that counts and makes the
    // next try wait; a database that cannot be opened is said and the user
    // may try another one at once.
    void nurFalscheEingabenBremsen_data()
    {
        QTest::addColumn<int>("fall");  // TUnzugaenglicheDatenbank::TFall, -1: a sound database
        QTest::addColumn<int>("fehlversuche");
        QTest::newRow("falsches Kennwort") << -1 << 1;
        QTest::newRow("halbiert") << int(TUnzugaenglicheDatenbank::halbiert) << 0;
        QTest::newRow("keine Datenbank") << int(TUnzugaenglicheDatenbank::keineDatenbank) << 0;
        QTest::newRow("gesperrt") << int(TUnzugaenglicheDatenbank::gesperrt) << 0;
        QTest::newRow("Ordner schreibgeschützt") << int(TUnzugaenglicheDatenbank::ordnerSchreibgeschuetzt) << 0;
    }
    void nurFalscheEingabenBremsen()
    {
        QFETCH(int, fall);
        QFETCH(int, fehlversuche);
        anmeldeBremse() = TAnmeldeBremse(150, 1200);
        std::optional<TUnzugaenglicheDatenbank> db;
        if (fall >= 0) db.emplace(*m_u, TUnzugaenglicheDatenbank::TFall(fall));
        else m_u->datenbank();
        if (db && !db->warumNicht().isEmpty()) QSKIP(qPrintable(db->warumNicht()));
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = teilLoginui<QPushButton>(dialog, "btnOK");
        teilLoginui<QLineEdit>(dialog, "editPasswort")->setText(fall >= 0 ? QString() : QStringLiteral("falsch"));
        ok->click();
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(!DBase);
        QCOMPARE(anmeldeBremse().fehlversuche(), fehlversuche);
        QCOMPARE(ok->isEnabled(), fehlversuche == 0);
        QVERIFY(dialog.istAufgeklappt());
    }

    // The date field sets the working date until the next start; a text
    // that is no date is refused before anything is opened.
    void datumSetztArbeitsdatum()
    {
        m_u->datenbank();
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* datum = teilLoginui<QLineEdit>(dialog, "editDatum");
        datum->setText(QStringLiteral("31.02.2026"));
        teilLoginui<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("'31.02.2026' ist kein gültiges Datum")});
        QVERIFY(dialog.isVisible());
        QVERIFY(!DBase);
        // The field has the focus back, its text selected for the correction.
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(datum));
        QCOMPARE(datum->selectedText(), QStringLiteral("31.02.2026"));

        datum->setText(QStringLiteral("02.03.2026"));
        teilLoginui<QPushButton>(dialog, "btnOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(tdArbeitsdatum.datumText, QStringLiteral("02.03.2026"));
        QCOMPARE(int(tdArbeitsdatum.monat), 3);
        QCOMPARE(int(tdArbeitsdatum.kw), 10);
    }

    // A double click logs in with that entry, and with "als Standard setzen"
    // a folder chosen in the dialog becomes the standard.
    void doppelklickUndStandard()
    {
        m_u->datenbank(QStringLiteral("firma.db3"));
        const QString anderer = m_u->daten.filePath(QStringLiteral("andere"));
        QDir().mkpath(anderer);
        QVERIFY(QFile::copy(testBinOrdner() + QStringLiteral("/tarnisel_d.db3"), anderer + QStringLiteral("/zweite.db3")));
        QFile(anderer + QStringLiteral("/zweite.db3")).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        teilLoginui<QToolButton>(dialog, "updownDBRechts")->click();
        m_dialoge->dateien.enqueue(anderer);
        teilLoginui<QPushButton>(dialog, "btnWaehleVerzeichnis")->click();
        auto* liste = teilLoginui<QListWidget>(dialog, "lstDatenbanken");
        QCOMPARE(liste->count(), 1);
        teilLoginui<QCheckBox>(dialog, "chkDBStandard")->setChecked(true);
        QTRY_VERIFY(liste->visualItemRect(liste->item(0)).isValid());
        const QPoint stelle = liste->visualItemRect(liste->item(0)).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, stelle);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, stelle);
        QCOMPARE(m_dialoge->texte(), QStringList());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QFileInfo(DBase->datei()).fileName(), QStringLiteral("zweite.db3"));
        QCOMPARE(m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name")), QStringLiteral("zweite.db3"));
        QCOMPARE(m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_pfad")), anderer + QLatin1Char('/'));
    }

    // An upgrade hides the inputs for its progress; when it fails, they come
    // back, the error is shown and no connection is left open.
    void eingabenNachFehlgeschlagenemUpgrade()
    {
        const QString datei = m_u->datenbank();
        TAnmeldeUmgebung::fuehreAus(datei, QStringLiteral("UPDATE _dbversion SET db_version='8.6';"));
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* eingaben = teilLoginui<QWidget>(dialog, "pnlBottom");
        auto* balken = teilLoginui<QProgressBar>(dialog, "pbar");
        bool waehrendVerborgen = false;
        upgradeSchritteDerAnmeldung() = {{8.8, 8.8, [&](TDBase&, const TFortschrittProc& fortschritt) {
                                              fortschritt(0, 0, 0, 0, 0);
                                              fortschritt(1, 3, 1, 0, 10);
                                              fortschritt(2, 3, 1, 5, 10);
                                              waehrendVerborgen = !eingaben->isVisible() && balken->isVisible()
                                                  && balken->value() == 5;
                                              throw EFehler(QStringLiteral("Spalte fehlt"));
                                          }}};
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        teilLoginui<QPushButton>(dialog, "btnOK")->click();
        QVERIFY(waehrendVerborgen);
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(m_dialoge->texte().first().endsWith(QLatin1String("Spalte fehlt")));
        QVERIFY(eingaben->isVisible());
        QVERIFY(!balken->isVisible());
        QVERIFY(!DBase);
        QVERIFY(dialog.isVisible());
    }

    void fehlendeDateiWirdGezeigt()
    {
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("fehlt.db3"));
        TfrmLogin dialog;
        dialog.show();
        QTRY_COMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->texte().first(), QStringLiteral("Datenbank nicht gefunden!\n\nPfad => ")
                                                 + QDir::toNativeSeparators(m_u->daten.filePath(QStringLiteral("fehlt.db3"))));
        QVERIFY(dialog.istAufgeklappt());
        QVERIFY(teilLoginui<QLabel>(dialog, "lblDatenbank")->styleSheet().contains(QLatin1String("red")));
    }

    // One click on OK with a database that is not there, the dialog just
    // shown: said once, by the login, not a second time by the dialog's own
    // look at the file when it comes up; and once more for a later click.
    void fehlendeDateiEinmalGemeldet()
    {
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("fehlt.db3"));
        const QString meldung = QStringLiteral("Datenbank nicht gefunden!\n\nPfad => ")
            + QDir::toNativeSeparators(m_u->daten.filePath(QStringLiteral("fehlt.db3")));
        TfrmLogin dialog;
        dialog.show();
        auto* ok = teilLoginui<QPushButton>(dialog, "btnOK");
        ok->click();
        QTest::qWait(100);
        QCOMPARE(m_dialoge->texte(), QStringList{meldung});
        QVERIFY(dialog.istAufgeklappt());
        ok->click();
        QCOMPARE(m_dialoge->texte(), QStringList({meldung, meldung}));
        QVERIFY(!DBase);
    }

    void abbrechen()
    {
        m_u->datenbank();
        TfrmLogin dialog;
        dialog.show();
        teilLoginui<QPushButton>(dialog, "btnAbbruch")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(bStartAbbruch);
        QVERIFY(!DBase);
    }

    // The help button is there where the help speaks the language in use:
    // German and English have their pages, another language has none.
    void hilfeInDerSpracheDerSeiten_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("deutsch") << "de" << true;
        QTest::newRow("englisch") << "en" << true;
        QTest::newRow("französisch") << "fr" << false;
    }
    void hilfeInDerSpracheDerSeiten()
    {
        QFETCH(QString, sprache);
        QFETCH(bool, sichtbar);
        QVERIFY(QFile::exists(sProgPfad + QStringLiteral("help/en/anmeldung.html")));
        sSpracheKurz = sprache;
        TfrmLogin dialog;
        dialog.show();
        QCOMPARE(teilLoginui<QPushButton>(dialog, "btnHilfe")->isVisible(), sichtbar);
        sSpracheKurz = QStringLiteral("de");
    }
};

TARNISEL_TEST_MAIN(TestLoginUi)
#include "tst_loginui.moc"
