// The sync wizard on the demo database: the settings page writes sync mode
// and the id base, the USB page shows the stick's state and runs its step,
// the network page reports each computer; the main menu reaches it.
#include "../controls/ControlsTestHilfe.h"
#include "TestAbfrage.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "TestWidgets.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uJournalMarken.h"
#include "uLaufwerke.h"
#include "uRechte.h"
#include "uSync.h"
#include "uTransferBefehle.h"
#include "ufrmSync.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <sys/stat.h>

// Each slot runs on a copy of the demo database with SYNC on and base 0; cleanup undoes the
// globals that outlive a slot.
class TestSyncAssistent : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // The folder written to the ini as USB Ersatzordner in init; the wizard's USB page shows it as
    // the stick, and its __usb_stick.ini records the step.
    QString m_stick;

    // A new TIniDatei is opened on every call, so the value comes from the file on disk rather
    // than from anything cached.
    QString ini(const QString& abschnitt, const QString& schluessel) const
    {
        return TIniDatei(sIniDatei).liesText(abschnitt, schluessel);
    }
    // The colour behind the widget, which is how the wizard marks the current step (yellow) and
    // finished shapes (green).
    static QColor farbe(QWidget* w) { return w->palette().color(QPalette::Window); }
    // "SYNC ein", ticked, ticked off on the page "Einstellungen", then "O K".
    static void schalteSyncAus(TfrmSync& f)
    {
        f.show();
        f.PageControl1->setCurrentWidget(f.tabEinstellungen);
        QVERIFY(f.chkSYNC->isChecked());
        f.chkSYNC->click();
        f.btnOK->click();
    }

private Q_SLOTS:
    // The globals and the ini are set in step: bOffsetIni true with bOffsetIni=1 in the DB
    // section, base 0, full rights, and the transfer commands registered so that the menu command
    // in ausDemMenue exists.
    void init()
    {
        neueHauptIni(m_ordner);
        oeffneDemoKopie(m_ordner);
        sRechnerID = QStringLiteral("ASSI0001");
        nIdBasis = 0;
        bOffsetIni = true;
        stelleFirmenSchluesselSicher(*DBase);
        DBase->setzeJournal(true);
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        sReportPfad = QStringLiteral("reports");
        // Two report templates are written under reports, the folder set as sReportPfad.
        for (const char* name : {"reports/lstRechnung.qr2", "reports/lstMahnung.qr2"})
            schreibeDatei(m_ordner.filePath(QString::fromLatin1(name)), "vorlage");
        m_stick = m_ordner.filePath(QStringLiteral("stick"));
        QDir().mkpath(m_stick);
        TIniDatei i(sIniDatei);
        i.schreibeText(QStringLiteral("USB"), QStringLiteral("Ersatzordner"), m_stick);
        i.schreibeInt(QStringLiteral("DB"), QStringLiteral("bOffsetIni"), 1);
        i.speichere();
        nRechte = 0xFFFF;
        sBenutzer = sHauptkonto;
        leereRegister();
        registriereTransferBefehle();
    }
    // The format is reset to the system locale because groessenImZahlformat switches it, and the
    // Ersatz drive is cleared so no later slot finds a stick.
    void cleanup()
    {
        DBase.reset();
        leereRegister();
        setzeErsatzLaufwerk({});
        bOffsetIni = false;
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
    }

    void einstellungen()
    {
        auto& dialoge = installiereTestDialoge();
        TfrmSync f;
        // The local journal's size in the country's number format.
        QVERIFY2(QRegularExpression(QStringLiteral("^PC \\(.+\\) Journal, Größe = \\d+,\\d{3} KB$")).match(f.lblStatPC->text()).hasMatch(),
                 qPrintable(f.lblStatPC->text()));
        f.show();
        f.PageControl1->setCurrentWidget(f.tabEinstellungen);
        QVERIFY(f.btnOK->isVisible());
        QVERIFY(!f.btnAktualisieren->isVisible());
        // Turning SYNC off shows base 0 and disables both the base field and btn2.
        f.chkSYNC->click();  // off
        QCOMPARE(f.editBasisID->text(), QStringLiteral("0"));
        QVERIFY(!f.editBasisID->isEnabled());
        QVERIFY(!f.btn2->isEnabled());
        f.chkSYNC->click();  // on again
        // With SYNC on again, btn2 fills in the proposed base 20000000.
        f.btn2->click();
        QCOMPARE(f.editBasisID->text(), QStringLiteral("20000000"));
        // An empty list from pruefeBild means the window matches the stored picture.
        QCOMPARE(pruefeBild(&f, QStringLiteral("sync_einstellungen.png")), QStringList());
        f.btnOK->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // OK writes both keys to the ini and also sets the global nIdBasis.
        QCOMPARE(ini(QStringLiteral("DB"), QStringLiteral("idBASIS")), QStringLiteral("20000000"));
        QCOMPARE(ini(QStringLiteral("DB"), QStringLiteral("bOffsetIni")), QStringLiteral("1"));
        QCOMPARE(nIdBasis, 20000000);
        QVERIFY(dialoge.texte().isEmpty());
    }

    // A base that is no number is refused before anything is written.
    void basisKeineZahl()
    {
        auto& dialoge = installiereTestDialoge();
        TfrmSync f;
        f.PageControl1->setCurrentWidget(f.tabEinstellungen);
        // setChecked is used here, unlike the click in einstellungen, so the box is unticked
        // without a click.
        f.chkSYNC->setChecked(false);
        f.editBasisID->setText(QStringLiteral("zwei"));
        f.btnOK->click();
        // The message must come before any write: bOffsetIni=1 remains in the ini and the dialog
        // is not accepted.
        QVERIFY(dialoge.texte().value(0).contains(QStringLiteral("keine gültige Basis-ID")));
        QCOMPARE(ini(QStringLiteral("DB"), QStringLiteral("bOffsetIni")), QStringLiteral("1"));
        QVERIFY(f.result() != int(QDialog::Accepted));
    }

    // OK on the settings page with the data folder on a full disk: one box
    // that says the disk is full, and nothing is taken over.
    void einstellungenAufVollerPlatte()
    {
        const QString ordner = m_ordner.filePath(QStringLiteral("platte"));
        TKleinePlatte platte(ordner);
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        // The ini is copied onto the disk and sIniDatei is pointed at the copy before filling, so
        // the wizard's write meets the full disk.
        QVERIFY(QFile::copy(sIniDatei, ordner + QStringLiteral("/tarnisel.ini")));
        sIniDatei = ordner + QStringLiteral("/tarnisel.ini");
        platte.fuelle();
        auto& dialoge = installiereTestDialoge();
        {
            TfrmSync f;
            f.show();
            f.PageControl1->setCurrentWidget(f.tabEinstellungen);
            f.editBasisID->setText(QStringLiteral("20000000"));
            f.btnOK->click();
            QVERIFY(f.result() != int(QDialog::Accepted));
        }
        QCOMPARE(dialoge.texte().size(), 1);
        QVERIFY2(dialoge.texte()[0].startsWith(
                     QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.")
                         .arg(QDir::toNativeSeparators(sIniDatei))),
                 qPrintable(dialoge.texte()[0]));
        // Neither the global nor the ini takes the base when the write fails; idBASIS stays
        // absent.
        QCOMPARE(nIdBasis, 0);
        QCOMPARE(ini(QStringLiteral("DB"), QStringLiteral("idBASIS")), QString());
    }

    // "SYNC ein" switched off: the table's counters give the next ids, past
    // those drawn through tbloffset.ini while it was on.
    void syncAusNaechsteIdFrei()
    {
        // fuegeEin takes its column list and values from the globals sFelder and sWerte, which is
        // why they are set just before each call; it returns the new row's id.
        const auto neuerKunde = [](const QString& name) {
            sFelder = QStringLiteral("name");
            sWerte = sqlText(name);
            return DBase->fuegeEin(QStringLiteral("besitzer"), QStringLiteral("id"));
        };
        // This row is added while SYNC is still on, so its id is drawn through the offsets.
        const int mitSync = neuerKunde(QStringLiteral("SyncNull"));
        TfrmSync f;
        schalteSyncAus(f);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(!bOffsetIni);
        const int ohneSync = neuerKunde(QStringLiteral("NachSync"));
        // After switching off, the next id follows straight on from the one drawn with SYNC on, so
        // no id is given out twice.
        QCOMPARE(ohneSync, mitSync + 1);
        QCOMPARE(abfrageText(QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE id IN (?1, ?2)"), {mitSync, ohneSync}),
                 QStringLiteral("2"));
    }

    // "SYNC ein" switched off raises the counters for the new base before
    // anything is switched. A raise that fails leaves SYNC on, the base and
    // the ini as they were, and says so with its reason.
    void syncAusHebtZaehlerZuerst_data()
    {
        QTest::addColumn<QString>("fall");   // "Trigger", "volle Platte", "gelingt"
        QTest::addColumn<QString>("grund");  // the reason the message ends with; empty: switched
        QTest::newRow("Zähler gesperrt") << "Trigger" << "Zähler gesperrt";
        QTest::newRow("volle Platte") << "volle Platte"
                                      << "Die Datenbank {datei} kann nicht geschrieben werden. Der Datenträger ist voll. "
                                         "Bitte schaffen Sie dort Platz und versuchen Sie es erneut.";
        // Base 0's range holds the demo's customers up to 150; base 20000000's none.
        QTest::newRow("gelingt, mit der neuen Basis") << "gelingt" << QString();
    }
    void syncAusHebtZaehlerZuerst()
    {
        QFETCH(QString, fall);
        QFETCH(QString, grund);
        // The disk is only set up for the full-disk row; the other rows leave platte empty.
        std::unique_ptr<TKleinePlatte> platte;
        if (fall == QLatin1String("volle Platte")) {
            const QString ordner = m_ordner.filePath(QStringLiteral("platte"));
            platte = std::make_unique<TKleinePlatte>(ordner, 16 * 1024 * 1024);
            if (!platte->warumNicht().isEmpty()) QSKIP(qPrintable(platte->warumNicht()));
            // The open database is closed before being copied, and DBase is reopened on the copy
            // so that its writes land on the disk that is filled later.
            DBase.reset();
            QVERIFY(QFile::copy(m_ordner.filePath(QStringLiteral("demo.db3")), ordner + QStringLiteral("/demo.db3")));
            DBase = std::make_unique<TDBase>(ordner + QStringLiteral("/demo.db3"));
        }
        // The customer counter is set to 140, below the demo's highest customer id of 150, so the
        // raise has work to do: on success it must reach 150.
        DBase->fuehreSkriptAus(QStringLiteral("UPDATE _tblOffsets SET idMax=140 WHERE tbl='besitzer';"));
        // The trigger aborts every update of _tblOffsets with the text "Zähler gesperrt", which
        // the message must show as its reason.
        if (fall == QLatin1String("Trigger"))
            DBase->fuehreSkriptAus(QStringLiteral("CREATE TRIGGER zaehlerSperre BEFORE UPDATE ON _tblOffsets "
                                                  "BEGIN SELECT RAISE(ABORT, 'Zähler gesperrt'); END;"));
        {
            TIniDatei i(sIniDatei);
            // Base 20000000 is written to both the ini and the global, so a failed switch can be
            // checked against these values.
            i.schreibeInt(QStringLiteral("DB"), QStringLiteral("idBASIS"), 20000000);
            QVERIFY(i.speichere());
        }
        nIdBasis = 20000000;
        const QByteArray iniVorher = liesDatei(sIniDatei);
        // The disk is filled only after the ini has been written and its bytes saved.
        if (platte) platte->fuelle();
        auto& dialoge = installiereTestDialoge();
        TfrmSync f;
        schalteSyncAus(f);
        // The counter is read after the wizard has run, in every row, to see whether the raise
        // took place.
        const qint64 zaehler =
            abfrageText(QStringLiteral("SELECT idMax FROM _tblOffsets WHERE tbl='besitzer'")).toLongLong();
        // On success the base returns to 0, SYNC is off in both the global and the ini, and the
        // counter has gone from 140 to 150.
        if (grund.isEmpty()) {
            QCOMPARE(f.result(), int(QDialog::Accepted));
            QCOMPARE(dialoge.texte(), QStringList());
            QVERIFY(!bOffsetIni);
            QCOMPARE(nIdBasis, 0);
            QCOMPARE(ini(QStringLiteral("DB"), QStringLiteral("bOffsetIni")), QStringLiteral("0"));
            QCOMPARE(zaehler, qint64(150));
            return;
        }
        QVERIFY(f.result() != int(QDialog::Accepted));
        // The placeholder in the data row is replaced by the database path, since that is only
        // known at run time.
        grund.replace(QLatin1String("{datei}"), QDir::toNativeSeparators(DBase->datei()));
        // The reason follows the fixed sentence after a blank line, and nothing else is shown.
        QCOMPARE(dialoge.texte(),
                 QStringList{QStringLiteral("Die Nummernzähler der Datenbank konnten nicht auf die höchsten Nummern "
                                            "ihrer Tabellen gebracht werden. SYNC und die Basis-ID bleiben, wie sie "
                                            "waren.\n\n")
                             + grund});
        // On failure everything stays as before: SYNC on, base 20000000, the ini's bytes unchanged
        // and the counter still at 140.
        QVERIFY(bOffsetIni);
        QCOMPARE(nIdBasis, 20000000);
        QCOMPARE(liesDatei(sIniDatei), iniVorher);
        QCOMPARE(zaehler, qint64(140));
    }

    void keinStick()
    {
        TIniDatei i(sIniDatei);
        // The Ersatzordner is emptied; a real removable drive on the machine would make the
        // expectations below untrue, so the slot is skipped in that case.
        i.schreibeText(QStringLiteral("USB"), QStringLiteral("Ersatzordner"), QString());
        i.speichere();
        TfrmSync f;
        QStringList sticks;
        if (laufwerkeNachTyp(TLaufwerksTyp::Wechseldatentraeger, sticks) > 0) QSKIP("this machine has a stick");
        f.show();
        // With no stick the wizard opens on the USB page, offers Aktualisieren instead of OK, and
        // shows "-/-" as the drive.
        QCOMPARE(f.PageControl1->currentWidget(), f.tabUSB);
        QVERIFY(f.txtStat->text().contains(QStringLiteral("Kein USB-Stick gesteckt!")));
        QVERIFY(!f.btnOK->isVisible());
        QVERIFY(f.btnAktualisieren->isVisible());
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("-/-"));
    }

    // Step 1 on this computer: the journal goes to the stick; opened again,
    // the wizard shows that this computer wrote step 1 and does nothing.
    void schrittEinsUndEigenerStick()
    {
        auto& dialoge = installiereTestDialoge();
        {
            TfrmSync f;
            f.show();
            // Label1 shows the stick's folder and Label1a its size in GB.
            QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label1"))->text(), m_stick);
            QVERIFY(f.findChild<QLabel*>(QStringLiteral("Label1a"))->text().endsWith(QStringLiteral(" GB")));
            QCOMPARE(f.lblSchritt[0]->text(), QStringLiteral("Journal auf %1 kopieren").arg(m_stick));
            // Step 0 is the current one (yellow) and the stick shape is green.
            QCOMPARE(farbe(f.lblSchritt[0]), QColor(255, 255, 128));
            QCOMPARE(farbe(f.shpUSB[0]), QColor(184, 255, 113));
            QVERIFY(f.btnOK->isVisible());
            QCOMPARE(pruefeBild(&f, QStringLiteral("sync_usb_schritt0.png")), QStringList());
            f.btnOK->click();
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QVERIFY2(dialoge.texte().contains(QStringLiteral("Entfernen Sie den USB-Stick und stecken ihn in den zweiten Rechner.")),
                 qPrintable(dialoge.texte().join('\n')));
        // After step 0 the stick's status records step 1.
        QCOMPARE(leseStickStatus(m_stick).schritt, 1);
        TfrmSync f;
        f.show();
        // On reopening, the labels say this computer wrote the journal and the stick must go to
        // the other computer; step 1 is now current.
        QCOMPARE(f.lblSchritt[0]->text(), QStringLiteral("Journal von diesem Rechner auf Stick"));
        QCOMPARE(f.lblSchritt[1]->text(), QStringLiteral("Zum Fortfahren Stick in den anderen Rechner"));
        QCOMPARE(farbe(f.lblSchritt[1]), QColor(255, 255, 128));
        QCOMPARE(farbe(f.shpSTEP[0]), QColor(184, 255, 113));
        QVERIFY(f.txtStat->text().contains(QStringLiteral("auf dem Stick, Größe = ")));
        QVERIFY(f.pnlStatus->title().startsWith(QStringLiteral("Status von ")));
        QCOMPARE(pruefeBild(&f, QStringLiteral("sync_usb_schritt1.png")), QStringList());
        const QByteArray vorher = liesDatei(m_stick + QStringLiteral("/__usb_stick.ini"));
        f.btnOK->click();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // OK at this point leaves __usb_stick.ini byte for byte as it was.
        QCOMPARE(liesDatei(m_stick + QStringLiteral("/__usb_stick.ini")), vorher);
    }

    // A stick written by another computer: at step 1 the journal it put
    // there, at step 2 its database.
    void stickDesAnderenRechners_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<QString>("lbl1");
        QTest::addColumn<QString>("lbl2");
        QTest::addColumn<QString>("status");
        QTest::newRow("Schritt 1") << 1 << "Journal von Rechner ANDR0002_10000000"
                                   << QStringLiteral("Journal von %1 einbinden, Datenbank auf %1 kopieren")
                                   << "Journal \"2024-03-05-10-00-00_firma.sql\" auf dem Stick, Größe = 0,03 KB";
        QTest::newRow("Schritt 2") << 2 << "Journal von Rechner ANDR0002_10000000"
                                   << "Datenbank von Rechner ANDR0002_10000000"
                                   << "Datenbank \"2024-03-05-10-01-00_firma.db3\" auf dem Stick, Größe = 0,01 KB";
    }
    void stickDesAnderenRechners()
    {
        QFETCH(int, schritt);
        QFETCH(QString, lbl1);
        QFETCH(QString, lbl2);
        QFETCH(QString, status);
        // The journal is 35 bytes and the database 15, which show as 0,03 KB and 0,01 KB in the
        // status rows.
        schreibeDatei(m_stick + QStringLiteral("/2024-03-05-10-00-00_firma.sql"), "Rechner-ID=ANDR0002_10000000;Nr=1\r\n");
        schreibeDatei(m_stick + QStringLiteral("/2024-03-05-10-01-00_firma.db3"), "SQLite format 3");
        TIniDatei i(m_stick + QStringLiteral("/__usb_stick.ini"));
        i.schreibeText(QStringLiteral("Journal"), QStringLiteral("Datei"), QStringLiteral("2024-03-05-10-00-00_firma.sql"));
        i.schreibeText(QStringLiteral("Sicherung"), QStringLiteral("db"), QStringLiteral("2024-03-05-10-01-00_firma.db3"));
        i.schreibeInt(QStringLiteral("Sync"), QStringLiteral("Step"), schritt);
        // A Rechner-ID other than sRechnerID ASSI0001 makes the wizard treat the stick as written
        // by the other computer.
        i.schreibeText(QStringLiteral("Sync"), QStringLiteral("Rechner-ID"), QStringLiteral("ANDR0002_10000000"));
        QVERIFY(i.speichere());
        TfrmSync f;
        f.show();
        QCOMPARE(f.lblSchritt[0]->text(), lbl1);
        // Only row 1's second label contains %1, which is filled with the stick path; row 2's
        // label is compared as it stands.
        QCOMPARE(f.lblSchritt[1]->text(), lbl2.contains(QLatin1String("%1")) ? lbl2.arg(m_stick) : lbl2);
        QCOMPARE(f.lblSchritt[2]->text(), QStringLiteral("Synchronisierte Datenbank von %1 einlesen").arg(m_stick));
        // The label of the step read from the stick is the yellow one.
        QCOMPARE(farbe(f.lblSchritt[schritt]), QColor(255, 255, 128));
        QCOMPARE(f.txtStat->text().trimmed(), status);
        QCOMPARE(pruefeBild(&f, QStringLiteral("sync_usb_anderer_schritt%1.png").arg(schritt)), QStringList());
    }

    // Every size of the window reads in the program's number format: the
    // stick's beside it and in the status box, this computer's journal and
    // the journal on the stick; none in another one.
    void groessenImZahlformat_data()
    {
        QTest::addColumn<QLocale>("land");
        QTest::addColumn<QString>("komma");
        QTest::addColumn<QString>("tausender");
        QTest::newRow("deutsch") << QLocale(QLocale::German, QLocale::Germany) << "," << ".";
        QTest::newRow("englisch") << QLocale(QLocale::English, QLocale::UnitedStates) << "." << ",";
    }
    void groessenImZahlformat()
    {
        QFETCH(QLocale, land);
        QFETCH(QString, komma);
        QFETCH(QString, tausender);
        uebernehmeFormatEinstellungen(formatAusLocale(land));
        // 28 bytes, 0,027 KB: "0,03" with the two decimals of the stick's line.
        schreibeDatei(m_stick + QStringLiteral("/2024-03-05-10-00-00_firma.sql"), "Rechner-ID=ANDR0002_1;Nr=1\r\n");
        TIniDatei i(m_stick + QStringLiteral("/__usb_stick.ini"));
        i.schreibeText(QStringLiteral("Journal"), QStringLiteral("Datei"), QStringLiteral("2024-03-05-10-00-00_firma.sql"));
        i.schreibeInt(QStringLiteral("Sync"), QStringLiteral("Step"), 1);
        i.schreibeText(QStringLiteral("Sync"), QStringLiteral("Rechner-ID"), QStringLiteral("ANDR0002_1"));
        QVERIFY(i.speichere());
        TfrmSync f;
        f.show();
        // The pattern is one to three digits, then any number of groups of three digits each led
        // by the thousands separator, then the decimal separator. In German, 1.234, followed by
        // the decimals matches.
        const QString zahl = QStringLiteral("\\d{1,3}(%1\\d{3})*%2")
                                 .arg(QRegularExpression::escape(tausender), QRegularExpression::escape(komma));
        const QString stick = f.findChild<QLabel*>(QStringLiteral("Label1a"))->text();
        // The stick's size carries two decimals before GB.
        QVERIFY2(QRegularExpression(QStringLiteral("^%1\\d\\d GB$").arg(zahl)).match(stick).hasMatch(), qPrintable(stick));
        // The status box title repeats the same size text, so both places use the same format.
        QCOMPARE(f.pnlStatus->title(), QStringLiteral("Status von %1 (%2)").arg(m_stick, stick));
        // This computer's journal size carries three decimals before KB.
        QVERIFY2(QRegularExpression(QStringLiteral("^PC \\(.+\\) Journal, Größe = %1\\d{3} KB$").arg(zahl))
                     .match(f.lblStatPC->text()).hasMatch(),
                 qPrintable(f.lblStatPC->text()));
        // The stick's journal is 28 bytes, shown as 0 followed by the decimal separator and 03.
        QCOMPARE(f.txtStat->text().trimmed(),
                 QStringLiteral("Journal \"2024-03-05-10-00-00_firma.sql\" auf dem Stick, Größe = 0%1 KB").arg(komma + QStringLiteral("03")));
    }

    // Only PC2: its result in Label6, Label7 shows 0 and PC3 is untouched.
    void netzwerkNurPc2()
    {
        // The returned reference is not kept; the dialogs are installed only so that no real box
        // opens.
        installiereTestDialoge();
        // PC2: a copy of this company's database, closed.
        const QString pc2 = m_ordner.filePath(QStringLiteral("pc2/demo.db3"));
        QDir().mkpath(QFileInfo(pc2).absolutePath());
        QVERIFY(QFile::copy(DBase->datei(), pc2));
        TfrmSync f;
        f.PageControl1->setCurrentWidget(f.tabNetzwerk);
        f.show();
        // PC3 is unchecked but given a path, so that its folder not existing afterwards shows it
        // was left alone.
        f.chkPC2->setChecked(true);
        f.editPC2->setText(pc2);
        f.chkPC3->setChecked(false);
        f.editPC3->setText(m_ordner.filePath(QStringLiteral("pc3/demo.db3")));
        QVERIFY(f.btnOK->isVisible());
        QVERIFY(!f.btnAktualisieren->isVisible());
        QCOMPARE(pruefeBild(&f, QStringLiteral("sync_netzwerk.png")), QStringList());
        f.btnOK->click();
        // Both labels report zero changes, since the copy has the same journal; Label7 adds that
        // PC3 was not chosen.
        QCOMPARE(f.Label6->text(), QStringLiteral("Fertig! 0 Änderungen aus Journal übernommen."));
        QVERIFY(!f.Label6->isHidden());
        QCOMPARE(f.Label7->text(), QStringLiteral("Fertig! 0 Änderungen aus Journal übernommen. (PC3 nicht gewählt)"));
        QVERIFY(!QFileInfo::exists(m_ordner.filePath(QStringLiteral("pc3"))));
        // A journal folder beside PC2's database, and the PC2 path but no PC3 path in the ini,
        // show that only PC2 was processed.
        QVERIFY(QFileInfo::exists(m_ordner.filePath(QStringLiteral("pc2/journal"))));
        QCOMPARE(ini(QStringLiteral("SYNC"), QStringLiteral("PC2")), pc2);
        QVERIFY(ini(QStringLiteral("SYNC"), QStringLiteral("PC3")).isEmpty());
    }

    // A folder or a named pipe as PC2: one message that names the path the
    // user chose, shown in Label6 too; no copy of the database beside it.
    void netzwerkZielKeineDatei_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("was");
        QTest::newRow("Ordner") << false << "ein Ordner, keine Datei; das Programm schreibt nichts an seine Stelle.";
        QTest::newRow("benannte Pipe") << true << "eine benannte Pipe, keine Datei; das Programm schreibt nichts an ihre Stelle.";
    }
    void netzwerkZielKeineDatei()
    {
        QFETCH(bool, pipe);
        QFETCH(QString, was);
        auto& dialoge = installiereTestDialoge();
        // Each row uses its own parent folder, so the directory listing below sees only that row's
        // entry.
        const QString pc2 = m_ordner.filePath(pipe ? QStringLiteral("pc2-pipe/dir.db3") : QStringLiteral("pc2-ordner/dir.db3"));
        QDir().mkpath(QFileInfo(pc2).absolutePath());
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(pc2).constData(), 0644), 0);
        else
            QVERIFY(QDir().mkdir(pc2));
        TfrmSync f;
        f.PageControl1->setCurrentWidget(f.tabNetzwerk);
        f.show();
        f.chkPC2->setChecked(true);
        f.editPC2->setText(pc2);
        f.chkPC3->setChecked(false);
        f.btnOK->click();
        // The message is the native path, then " ist ", then the row's text.
        const QString meldung = QDir::toNativeSeparators(pc2) + QStringLiteral(" ist ") + was;
        QCOMPARE(dialoge.texte(), QStringList{meldung});
        QCOMPARE(f.Label6->text(), meldung);
        // The parent folder must still hold dir.db3 alone, so no database copy or other file was
        // made beside it.
        QCOMPARE(QDir(QFileInfo(pc2).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("dir.db3")});
        QCOMPARE(QFileInfo(pc2).isDir(), !pipe);
    }

    // The main menu's "Assistent" opens the wizard.
    void ausDemMenue()
    {
        installiereTestDialoge();
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuAssistent")));
        bool gesehen = false;
        // The callback runs when TfrmSync is shown modally; reject ends its modal loop so
        // fuehreBefehlAus can return.
        beimModalenDialog<TfrmSync>([&](TfrmSync* d) {
            gesehen = true;
            d->reject();
        });
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuAssistent")));
        QVERIFY(gesehen);
    }
};

TARNISEL_TEST_MAIN(TestSyncAssistent)
#include "tst_syncassistent.moc"
