// The bookkeeping window on the demo database: the period boxes, the check
// list with the same counter accounts the run writes, attaching the default
// accounts, a DATEV-CSV run from the button, the mail to the tax adviser
// handed to the mail program, the settings dialogs writing their files, and
// the main menu's settings items following the chosen program.
#include "FibuFensterTestHilfe.h"
#include "../finance/FiBuTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSonderDateien.h"
#include "TestWidgets.h"
#include "fibuEinstellungenU.h"
#include "fibuLaufU.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uMandant.h"
#include "uNachschlageMelder.h"
#include "uProzess.h"
#include "uRechte.h"
#include "ufrmFiBu.h"
#include "ufrmFiBuEinstellungen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

class TestFiBuUi : public TFibuFensterTest {
    Q_OBJECT

private Q_SLOTS:
    void zeitraumUndListe()
    {
        auto& dialoge = installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        QVERIFY(f);
        // The first and the last month ticked: the middle one too.
        QVERIFY(f->chkDat2->isChecked());
        QCOMPARE(f->chkDat1->text(), QStringLiteral("Apr.'25"));
        QCOMPARE(f->chkDat3->text(), QStringLiteral("Jun.'25"));
        QCOMPARE(f->lblZeitraum->text(), QStringLiteral("01.04.2025 - 30.06.2025"));
        // The demo's orders have no account yet: every invoice row is faulty.
        QVERIFY(f->lstvFiBu->topLevelItemCount() > 300);
        QVERIFY(f->pruefung().fehlerhaft > 300);
        QVERIFY(spalte(f->lstvFiBu, fsTauglichkeit).first().contains(QStringLiteral("kein Konto angebunden")));
        // Going back one month from April shows January to March.
        f->btnZurueck->click();
        QCOMPARE(f->chkDat1->text(), QStringLiteral("Mär.'25"));
        f->btnVor->click();
        f->chkDat1->click();
        f->chkDat2->click();
        f->chkDat3->click();
        QCOMPARE(f->lblZeitraum->text(), QStringLiteral("bitte einstellen (s.o.)"));
        f->btnDiskette->click();
        QCOMPARE(dialoge.meldungen.last().text, QStringLiteral("Wählen Sie einen Zeitraum!"));
    }

    void kontenAnbindenUndLauf()
    {
        auto& dialoge = installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        QVERIFY(f);
        // Faulty rows keep the run from starting.
        f->btnDiskette->click();
        QVERIFY(dialoge.meldungen.last().text.contains(QStringLiteral("fehlerhafte Rechnungs-Sätze")));
        // The message says where they are, and the list now shows just them, each with what it lacks.
        QVERIFY(dialoge.meldungen.last().text.contains(QStringLiteral("„FiBu-Tauglichkeit“")));
        QCOMPARE(f->cmbAnzeige->currentIndex(), 2);
        int nenntMangel = 0;
        for (const QString& urteil : spalte(f->lstvFiBu, fsTauglichkeit))
            if (!urteil.isEmpty() && !urteil.startsWith(QStringLiteral("okay!")) &&
                !urteil.startsWith(QStringLiteral("keine Positionen")))
                ++nenntMangel;
        QCOMPARE(nenntMangel, f->pruefung().fehlerhaft);
        f->cmbAnzeige->setCurrentIndex(0);
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->btnKontenAnbindenClick();
        QVERIFY2(dialoge.meldungen.last().text.contains(QStringLiteral("geändert")), qPrintable(dialoge.meldungen.last().text));
        // The list shows the counter account the run writes.
        const QStringList konten = spalte(f->lstvFiBu, fsKonto);
        QVERIFY2(konten.contains(QStringLiteral("8400")), qPrintable(konten.mid(0, 5).join(QLatin1Char('|'))));
        speichereBild(f, QStringLiteral("fibu.png"));
        const int faulty = f->pruefung().fehlerhaft;
        if (faulty > 0) {
            // What remains faulty (no debtor number in the demo) is for the user to mend: "erneut" overrides.
            f->chkErneut->setChecked(true);
        }
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->btnDisketteClick();
        QVERIFY2(dialoge.meldungen.last().text.startsWith(QStringLiteral("Der FiBu-Lauf ist abgeschlossen.")),
                 qPrintable(dialoge.meldungen.last().text));
        QVERIFY(QFile::exists(datevOrdner() + QStringLiteral("/buchung.csv")));
        // The closing message names the booking file the run wrote.
        QVERIFY2(dialoge.meldungen.last().text.contains(
                     QStringLiteral("\n\n(%1)").arg(QDir::toNativeSeparators(fibuDatei(datevOrdner(), QStringLiteral("buchung.csv"))))),
                 qPrintable(dialoge.meldungen.last().text));
        QVERIFY(f->chkGeschriebene->isChecked());
        QVERIFY(spalte(f->lstvFiBu, fsTauglichkeit).contains(QStringLiteral("schon geschrieben")));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM auftrag WHERE nfibu = 1 AND abgerechnetam >= 45748 "
                                              "AND abgerechnetam < 45839")),
                 zahl(*DBase, QStringLiteral("SELECT count(*) FROM auftrag WHERE abgerechnet IN (-1, 1) AND papierkorb = 0 "
                                              "AND auftragstyp IS NOT -99 AND storniert IS NOT 1 AND abgerechnetam >= 45748 "
                                              "AND abgerechnetam < 45839")));
    }

    // A refused run shows the faulty rows alone; once they are mended the
    // list shows again what it showed before, here after the run went
    // through, and not an empty list of faulty rows.
    void anzeigeNachDenFehlern_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::newRow("Alle") << 0;
        QTest::newRow("Richtige Rechnungs-Sätze") << 1;
    }
    void anzeigeNachDenFehlern()
    {
        QFETCH(int, vorher);
        auto& dialoge = installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        QVERIFY(f);
        f->cmbAnzeige->setCurrentIndex(vorher);
        f->btnDiskette->click();
        QCOMPARE(f->cmbAnzeige->currentIndex(), 2);
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->btnKontenAnbindenClick();
        QCOMPARE(f->pruefung().fehlerhaft, 0);
        QCOMPARE(f->cmbAnzeige->currentIndex(), vorher);
        QVERIFY(f->lstvFiBu->topLevelItemCount() > 0);
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->btnDisketteClick();
        QVERIFY2(dialoge.meldungen.last().text.startsWith(QStringLiteral("Der FiBu-Lauf ist abgeschlossen.")),
                 qPrintable(dialoge.meldungen.last().text));
        QCOMPARE(f->cmbAnzeige->currentIndex(), vorher);
        if (vorher == 0) QVERIFY(f->lstvFiBu->topLevelItemCount() > 0);
    }

    // "alle Konten anbinden!" with nothing left to bind says so, with the count.
    void kontenOkayMitAnzahl()
    {
        auto& dialoge = installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        QVERIFY(f);
        dialoge.antworten << TAntwort::Ja << TAntwort::Ja;
        f->btnKontenAnbindenClick();
        f->btnKontenAnbindenClick();
        QCOMPARE(dialoge.meldungen.last().text, QStringLiteral("Alle Konten okay!\n\n0 Rechnungs-Sätze geändert."));
    }

    // Cash entries go to the bookkeeping and the cash account is 0: the error
    // names it and the menu that sets it, and nothing is bound.
    void kassenkontoNullBeiKasseInFiBu()
    {
        auto& dialoge = installiereTestDialoge();
        QCOMPARE(KasseInFiBu, 1);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kontenrahmen SET standardkontokasse = 0"));
        const QString ohneKonto = QStringLiteral(
            "SELECT (SELECT count(*) FROM auftrag WHERE IFNULL(nkonto, 0) = 0) || '|' || "
            "(SELECT count(*) FROM kasse WHERE IFNULL(nkonto, 0) = 0) AS n");
        const QString vorher = DBase->oeffneAbfrage(ohneKonto)->feldAlsText("n");
        TfrmFiBu* f = oeffne();
        QVERIFY(f);
        f->btnKontenAnbindenClick();
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen.last().art, TMeldungsArt::Fehler);
        QCOMPARE(dialoge.meldungen.last().text,
                 QStringLiteral("Das Standardkonto-Kasse ist gleich 0.\nLegen Sie ein Standardkonto-Kasse ungleich 0 fest.*\n\n"
                                "* Menü: \"Optionen\" -> \"FiBu\" -> \"Kontenrahmen\""));
        QVERIFY(dialoge.fragen.isEmpty());
        QCOMPARE(DBase->oeffneAbfrage(ohneKonto)->feldAlsText("n"), vorher);
    }

    void mailAnDenBerater()
    {
        const QString protokoll = m_ordner.filePath(QStringLiteral("mail.txt"));
        const QString skript = m_ordner.filePath(QStringLiteral("mail.sh"));
        QFile::remove(protokoll);
        QFile s(skript);
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n").arg(protokoll).toUtf8());
        s.close();
        s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TIniDatei ini(sIniDatei);
        ini.schreibeText(QStringLiteral("Allgemein"), QStringLiteral("MailProgramm"), skript);
        QVERIFY(ini.speichere());

        auto& dialoge = installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        f->chkErneut->setChecked(true);
        // Without the company's own address nothing is run or sent.
        Mandant.email.clear();
        f->btnEMailClick();
        QCOMPARE(dialoge.meldungen.last().text,
                 QStringLiteral("Geben Sie zuerst Ihre E-Mail Adresse (Menü \"Datei\" -> \"Mandant(en)\")"));
        QVERIFY(!QFile::exists(datevOrdner() + QStringLiteral("/buchung.csv")));
        QVERIFY(!QFile::exists(protokoll));

        Mandant.email = QStringLiteral("huf@example.org");
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->btnEMailClick();
        const QString meldung = dialoge.meldungen.last().text;
        QVERIFY2(meldung.contains(QStringLiteral("übergeben")) && !meldung.contains(QStringLiteral("gesendet")),
                 qPrintable(meldung));
        const QStringList argumente = QString::fromUtf8(liesDatei(protokoll)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(argumente.contains(QStringLiteral("mailto:berater@example.org")));
        QStringList anhaenge;
        for (qsizetype i = 0; i + 1 < argumente.size(); ++i)
            if (argumente[i] == QLatin1String("--attach")) anhaenge << QFileInfo(argumente[i + 1]).fileName();
        QCOMPARE(anhaenge, (QStringList{QStringLiteral("deb_kred.txt"), QStringLiteral("buchung.csv")}));
    }

    // "DTA Diskette erstellen" runs the DATEV converter and names the run's
    // folder and data medium number; no diskette drive is asked for.
    void dtaOhneDiskette()
    {
        sFiBuSystem = QStringLiteral("DATEV");
        installiereKonverter();
        auto& dialoge = installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        f->chkErneut->setChecked(true);
        dialoge.antworten.enqueue(TAntwort::Ja);
        f->btnDisketteClick();
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Möchten Sie jetzt den DATEV-Lauf starten?")});
        const QString meldung = dialoge.meldungen.last().text;
        QVERIFY2(meldung.startsWith(QStringLiteral("Der FiBu-Lauf ist abgeschlossen.")) &&
                     meldung.contains(QStringLiteral("Datenträger-Nr. 1")) && !meldung.contains(QStringLiteral("Diskette")),
                 qPrintable(meldung));
    }

    // Without the adviser's address the message names the menu item where
    // it is typed in, as the main menu has it; nothing is run.
    void ohneBeraterAdresse()
    {
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kontenrahmen SET BeraterEMail = ''"));
        Mandant.email = QStringLiteral("huf@example.org");
        auto& dialoge = installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        f->chkErneut->setChecked(true);
        f->btnEMailClick();
        QCOMPARE(dialoge.meldungen.last().text,
                 QStringLiteral("Geben Sie zuerst die E-Mail Adresse Ihres Beraters ein\n"
                                "Menü \"Optionen\" -> \"FiBu\" -> \"Einstellungen ( DATEV )\""));
        QVERIFY(dialoge.fragen.isEmpty());
        QVERIFY(!QFile::exists(datevOrdner() + QStringLiteral("/buchung.csv")));
    }

    // With DATEV-CSV the run button exports as the other programs do; the
    // mail to the adviser is a DATEV run. "Nein" writes nothing.
    void frageDerKnoepfe_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("frage");
        QTest::newRow("Lauf") << "btnDiskette" << "Möchten Sie die Sätze jetzt exportieren?";
        QTest::newRow("E-Mail") << "btnEMail" << "Möchten Sie jetzt den DATEV-Lauf starten?";
    }
    void frageDerKnoepfe()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, frage);
        Mandant.email = QStringLiteral("huf@example.org");
        auto& dialoge = installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        QVERIFY(f);
        f->chkErneut->setChecked(true);
        const QString marken = QStringLiteral("SELECT count(*) FROM auftrag WHERE nfibu > 0");
        const qint64 vorher = zahl(*DBase, marken);
        dialoge.antworten.enqueue(TAntwort::Nein);
        QTest::mouseClick(f->findChild<QPushButton*>(knopf), Qt::LeftButton);
        QCOMPARE(dialoge.fragen, QStringList{frage});
        QVERIFY(dialoge.meldungen.isEmpty());
        QVERIFY(!QFile::exists(datevOrdner() + QStringLiteral("/buchung.csv")));
        QCOMPARE(zahl(*DBase, marken), vorher);
    }

    // Choosing another program in the main menu while the window is open.
    void knoepfeFolgenDemProgramm()
    {
        installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        QVERIFY(f);
        QCOMPARE(f->btnDiskette->text(), QStringLiteral("DATEV exportieren"));
        sFiBuSystem = QStringLiteral("Banana");
        // As the main window tells the open window.
        meldeNachschlageGeaendert(QStringLiteral("fibusystem"));
        QCOMPARE(f->btnDiskette->text(), QStringLiteral("zu Banana exportieren"));
        QCOMPARE(f->btnEMail->text(), QStringLiteral("Banana starten"));
        QCOMPARE(f->btnDatev->text(), QStringLiteral("Banana"));
        QVERIFY(f->btnProtokoll->isHidden());
        QVERIFY(!f->btnUebersicht->isHidden());
        QApplication::processEvents();
        QVERIFY2(pruefeBild(f, QStringLiteral("fibu_banana.png")).isEmpty(),
                 qPrintable(pruefeBild(f, QStringLiteral("fibu_banana.png")).join(QLatin1Char('\n'))));
        sFiBuSystem = QStringLiteral("Grips");
        meldeNachschlageGeaendert(QStringLiteral("fibusystem"));
        QCOMPARE(f->btnDiskette->text(), QStringLiteral("nach Grips exportieren"));
        QVERIFY(f->btnUebersicht->isHidden());
        QVERIFY(f->btnEMail->isEnabled());
        // FlexFibu's "per Email" has nothing to do: shown, not offered.
        sFiBuSystem = QStringLiteral("FlexFibu");
        meldeNachschlageGeaendert(QStringLiteral("fibusystem"));
        QCOMPARE(f->btnEMail->text(), QStringLiteral("per Email"));
        QVERIFY(!f->btnEMail->isEnabled());
    }

    // A billed order without lines is listed with the reason it is not handed over.
    void auftragOhnePostenInDerListe()
    {
        installiereTestDialoge();
        const qint64 id = zahl(*DBase, QStringLiteral(
            "SELECT id FROM auftrag WHERE abgerechnet IN (-1, 1) AND papierkorb = 0 AND auftragstyp IS NOT -99 "
            "AND storniert IS NOT 1 AND abgerechnetam >= 45748 AND abgerechnetam < 45839 ORDER BY id LIMIT 1"));
        QVERIFY(id > 0);
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM verbindauftrag WHERE auftragindex = %1").arg(id));
        TfrmFiBu* f = oeffne();
        QVERIFY(f);
        f->cmbAnzeige->setCurrentIndex(2);
        const QStringList ids = spalte(f->lstvFiBu, fsId);
        const qsizetype i = ids.indexOf(QString::number(id));
        QVERIFY(i >= 0);
        QCOMPARE(spalte(f->lstvFiBu, fsTauglichkeit)[i], QStringLiteral("keine Positionen: wird nicht übergeben"));
        QCOMPARE(spalte(f->lstvFiBu, fsSaetze)[i], QStringLiteral("0"));
        speichereBild(f, QStringLiteral("fibu_ohne_posten.png"));
        f->cmbAnzeige->setCurrentIndex(1);
        QVERIFY(!spalte(f->lstvFiBu, fsId).contains(QString::number(id)));
    }

    // Each of the options that decide what the list holds refills an open
    // bookkeeping window when it changes, "Rechnungen übergeben" too.
    void optionenFuellenDieListe()
    {
        installiereTestDialoge();
        TfrmFiBu* f = oeffne();
        QVERIFY(f);
        const int vorher = f->lstvFiBu->topLevelItemCount();
        QVERIFY(vorher > 300);
        TfrmFiBuEinst allgemein;
        QVERIFY(allgemein.chkRechnungen->isChecked());
        allgemein.chkRechnungen->setChecked(false);
        allgemein.btnOk->click();
        QCOMPARE(RechInFiBu, 0);
        QVERIFY2(f->lstvFiBu->topLevelItemCount() < vorher / 10, qPrintable(QString::number(f->lstvFiBu->topLevelItemCount())));
    }

    void einstellungsDialoge()
    {
        installiereTestDialoge();
        TfrmFiBuEinst allgemein;
        allgemein.chkKasse->setChecked(false);
        allgemein.chkOPOS->setChecked(true);
        speichereBild(&allgemein, QStringLiteral("fibu_einstellungen.png"));
        allgemein.btnOk->click();
        const TIniDatei datev(datevIni());
        QCOMPARE(datev.liesInt(QStringLiteral("allgemein"), QStringLiteral("kasseinfibu"), 1), 0);
        QCOMPARE(datev.liesInt(QStringLiteral("Allgemein"), QStringLiteral("OPOSInFiBu"), 0), 1);
        QCOMPARE(KasseInFiBu, 0);

        // The adviser's texts reach the chart row as they are, quotes included.
        TfrmDatev berater;
        berater.editBeraternummer->setText(QStringLiteral("1234567"));
        berater.editBeratername->setText(QStringLiteral("Steuerbüro \"Huf\" O'Neill"));
        berater.editMandantennummer->setText(QStringLiteral("42"));
        speichereBild(&berater, QStringLiteral("fibu_datev.png"));
        berater.btnOk->click();
        const TDatevBerater b = ladeDatevBerater(*DBase);
        QCOMPARE(b.beratername, QStringLiteral("Steuerbüro \"Huf\" O'Neill"));
        QCOMPARE(b.beraternummer, QStringLiteral("1234567"));
        QCOMPARE(b.email, QStringLiteral("berater@example.org"));

        TfrmGrips grips;
        grips.editBuchungen->setText(sDatenPfad + QStringLiteral("grips/buchungen.txt"));
        speichereBild(&grips, QStringLiteral("fibu_grips.png"));
        grips.btnOk->click();
        QCOMPARE(TIniDatei(gripsIni()).liesText(QStringLiteral("Allgemein"), QStringLiteral("Buchungen")),
                 sDatenPfad + QStringLiteral("grips/buchungen.txt"));

        TfrmBanana banana;
        banana.editVerzeichnis->setText(sDatenPfad + QStringLiteral("banana"));
        speichereBild(&banana, QStringLiteral("fibu_banana.png"));
        banana.btnOk->click();
        QCOMPARE(sBananaVerzeichnis, sDatenPfad + QStringLiteral("banana"));
    }

    // "!" writes to the adviser as every e-mail button does: an empty field
    // is named, and without a mail program the address is copied.
    void datevEMail_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("mailProgramm");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("leer") << "" << true << "" << "Keine e-Mail Adresse angegeben";
        QTest::newRow("nur Leerzeichen") << "  " << true << "" << "Keine e-Mail Adresse angegeben";
        QTest::newRow("Adresse") << "berater@example.org" << true << "mailto:berater@example.org" << "";
        QTest::newRow("ohne Mail-Programm") << "berater@example.org" << false << "mailto:berater@example.org"
                                            << "Die Adresse steht in der Zwischenablage.";
    }
    void datevEMail()
    {
        QFETCH(QString, adresse);
        QFETCH(bool, mailProgramm);
        QFETCH(QString, link);
        QFETCH(QString, meldung);
        TTestDialoge& dialoge = installiereTestDialoge();
        QStringList geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) {
            geoeffnet << url.toString();
            return mailProgramm;
        });
        TfrmDatev berater;
        berater.editEMail->setText(adresse);
        berater.btnEMail->click();
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet, link.isEmpty() ? QStringList{} : QStringList{link});
        QCOMPARE(dialoge.meldungen.size(), meldung.isEmpty() ? 0 : 1);
        if (!meldung.isEmpty())
            QVERIFY2(dialoge.meldungen.front().text.contains(meldung), qPrintable(dialoge.meldungen.front().text));
        if (!mailProgramm) QCOMPARE(QApplication::clipboard()->text(), adresse);
    }

    void uebersichtDerLaeufe()
    {
        sFiBuSystem = QStringLiteral("DATEV");
        QDir().mkpath(datevOrdner());
        QFile ini(datevIni());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Allgemein]\r\nDatentraegernr=2\r\n[FiBu_Laeufe]\r\nlauf1=03.02.2025\r\nlauf1_anz=17\r\nlauf1_verz=/x/1\r\n"
                  "lauf2=04.03.2025\r\nlauf2_anz=9\r\nlauf2_verz=/x/2\r\n");
        ini.close();
        TfrmFiBuUebersicht u;
        QCOMPARE(u.lstvFiBUUebersicht->topLevelItemCount(), 3);
        QCOMPARE(u.lstvFiBUUebersicht->topLevelItem(2)->text(3), QStringLiteral("9"));
        QCOMPARE(u.lstvFiBUUebersicht->topLevelItem(0)->text(1), QString());
        speichereBild(&u, QStringLiteral("fibu_uebersicht.png"));
    }

    // A run's protocol is shown as text. A file the run folder lacks is
    // named with its folder: the protocol of a run without one, the protocol
    // and the bookings of a folder that holds no booking file ("?"); a run
    // entry that names no folder says so.
    void protokollDesLaufs_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("gezeigt");
        const QStringList beide{QStringLiteral("buchung.txt"), QStringLiteral("Damo32.prt")};
        const QStringList buchung{QStringLiteral("buchung.txt")};
        QTest::newRow("vorhanden") << "DATEVCSV" << beide << "btnProt" << "Lauf beendet, 6 Sätze";
        QTest::newRow("Protokoll fehlt") << "DATEVCSV" << buchung << "btnProt"
                                         << "Die Datei {ordner}/Damo32.prt wurde nicht gefunden.";
        QTest::newRow("?: Protokoll") << "DATEVCSV" << QStringList() << "btnProt"
                                      << "Die Datei {ordner}/Damo32.prt wurde nicht gefunden.";
        QTest::newRow("?: Buchungen") << "DATEVCSV" << QStringList() << "btnDatei"
                                      << "Die Datei {ordner}/buchung.txt wurde nicht gefunden.";
        QTest::newRow("ohne Ordner: Protokoll") << "DATEV" << QStringList() << "btnProt"
                                                << "Für diesen Lauf ist kein Ordner vermerkt.";
        QTest::newRow("ohne Ordner: Buchungen") << "DATEV" << QStringList() << "btnDatei"
                                                << "Für diesen Lauf ist kein Ordner vermerkt.";
    }
    void protokollDesLaufs()
    {
        QFETCH(QString, system);
        QFETCH(QStringList, dateien);
        QFETCH(QString, knopf);
        QFETCH(QString, gezeigt);
        const QString ordner = QDir(datevOrdner()).filePath(QStringLiteral("lauf1"));
        QVERIFY(QDir().mkpath(ordner));
        for (const QString& name : std::as_const(dateien))
            legeSonderDateiAn(ordner, TSonderDatei::Datei, name, 0, QStringLiteral("Lauf beendet, 6 Sätze").toLatin1());
        // A run of the history that lacks its entries.
        schreibeDatei(datevIni(), "[Allgemein]\r\nDatentraegernr=0\r\n");
        sFiBuSystem = system;
        auto& dialoge = installiereTestDialoge();
        QStringList geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) {
            geoeffnet << url.toLocalFile();
            return true;
        });
        TfrmFiBuUebersicht u;
        QCOMPARE(u.lstvFiBUUebersicht->topLevelItemCount(), 1);
        u.lstvFiBUUebersicht->setCurrentItem(u.lstvFiBUUebersicht->topLevelItem(0));
        u.findChild<QPushButton*>(knopf)->click();
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet, QStringList());
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY2(dialoge.meldungen.first().text.contains(gezeigt.replace(QStringLiteral("{ordner}"), ordner)),
                 qPrintable(dialoge.meldungen.first().text));
    }

    // "Deb.-/Kreditoren" of a DATEV-CSV run opens the run's master data;
    // a run that wrote none says so in its own words; a file that no
    // program takes says that no program was found, not that it is missing.
    void stammdatenDesLaufs_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<bool>("programm");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("ohne Datei") << false << true << "Keine OPOS-ST Datei geschrieben!";
        QTest::newRow("geöffnet") << true << true << "";
        QTest::newRow("ohne Programm") << true << false << "wurde kein Programm gefunden, das sie öffnen kann.";
    }
    void stammdatenDesLaufs()
    {
        QFETCH(bool, vorhanden);
        QFETCH(bool, programm);
        QFETCH(QString, gezeigt);
        const QString ordner = QDir(datevOrdner()).filePath(QStringLiteral("lauf1"));
        QVERIFY(QDir().mkpath(ordner));
        legeSonderDateiAn(ordner, TSonderDatei::Datei, QStringLiteral("buchung.csv"), 0, "a\n");
        const QString stamm = QDir(ordner).filePath(QStringLiteral("deb_kred.txt"));
        if (vorhanden) legeSonderDateiAn(ordner, TSonderDatei::Datei, QStringLiteral("deb_kred.txt"), 0, "10000;Probe\n");
        sFiBuSystem = QStringLiteral("DATEVCSV");
        auto& dialoge = installiereTestDialoge();
        QStringList geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) {
            geoeffnet << url.toLocalFile();
            return programm;
        });
        TfrmFiBuUebersicht u;
        QCOMPARE(u.lstvFiBUUebersicht->topLevelItem(0)->text(2), QStringLiteral("CSV"));
        u.lstvFiBUUebersicht->setCurrentItem(u.lstvFiBUUebersicht->topLevelItem(0));
        u.btnDebitor->click();
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet, vorhanden ? QStringList{QFileInfo(stamm).canonicalFilePath()} : QStringList{});
        QCOMPARE(dialoge.meldungen.size(), gezeigt.isEmpty() ? 0 : 1);
        if (!gezeigt.isEmpty())
            QVERIFY2(dialoge.meldungen.first().text.contains(gezeigt), qPrintable(dialoge.meldungen.first().text));
    }

    // A DATEV-CSV run counts the lines of its booking file, a last one
    // without a line break too, also when the file is read in several
    // blocks; what is no file to read counts none, at once.
    void zeilenDerCsvLaeufe_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("anzahl");
        for (const auto& [name, art] : sonderDateien())
            if (art != TSonderDatei::Datei) QTest::newRow(name) << int(art) << QByteArray() << "0";
        const int datei = int(TSonderDatei::Datei);
        QTest::newRow("leer") << datei << QByteArray() << "0";
        QTest::newRow("ohne letzten Umbruch") << datei << QByteArray("a\r\nb\r\nc") << "3";
        QTest::newRow("mit letztem Umbruch") << datei << QByteArray("a\nb\n") << "2";
        QTest::newRow("mehrere Blöcke") << datei << QByteArray("Buchung;1\n").repeated(20000) << "20000";
    }
    void zeilenDerCsvLaeufe()
    {
        QFETCH(int, art);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, anzahl);
        const QString ordner = QDir(datevOrdner()).filePath(QStringLiteral("lauf1"));
        QVERIFY(QDir().mkpath(ordner));
        const QString pfad = legeSonderDateiAn(ordner, TSonderDatei(art), QStringLiteral("buchung.txt"),
                                               dateiGrenze(TDateiArt::Buchungen), inhalt);
        TLeseWache wache(pfad);
        const QList<TFiBuLaufZeile> zeilen = fiBuUebersicht(QStringLiteral("DATEVCSV"));
        QVERIFY(!wache.beende());
        QCOMPARE(zeilen.size(), 1);
        QCOMPARE(zeilen.first().anzahl, anzahl);
    }

};

TARNISEL_TEST_MAIN(TestFiBuUi)
#include "tst_fibuui.moc"
