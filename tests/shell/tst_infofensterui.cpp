// The update dialog, the about box and the first steps as the user meets
// them: reached from the top row, the help menu and the file menu, showing
// what they found, and writing only what succeeded.
#include "HauptfensterTestHilfe.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "TestMaus.h"
#include "TestWebDav.h"
#include "TestWidgets.h"
#include "aboutU.h"
#include "erstSchritteU.h"
#include "loginU.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uMainForm.h"
#include "uProzess.h"
#include "uStatusLeiste.h"
#include "VL_Menu.h"
#include "ufrmAbout.h"
#include "ufrmInitial.h"
#include "ufrmInternet.h"
#include "ufrmKarte.h"
#include "ufrmMandanten.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>


class TestInfoFensterUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_daten;
    QTemporaryDir m_serverOrdner;
    TTestWebDav m_server{m_serverOrdner.path(), false};

    void richteDownloadEin(const QString& basis)
    {
        TIniDatei ini(sIniDatei);
        ini.schreibeText(QStringLiteral("Server"), QStringLiteral("DownloadBasis"), basis);
        ini.schreibeText(QStringLiteral("Server"), QStringLiteral("CADatei"), m_server.caDatei());
        ini.speichere();
    }

private Q_SLOTS:
    void initTestCase()
    {
        STARTE_TEST_WEBDAV(m_server);
        schreibeDatei(m_server.wurzel() + QStringLiteral("/neu/v8.8/version.txt"), "8.9.0.1\n");
        schreibeDatei(m_server.wurzel() + QStringLiteral("/neu/v8.8/Aenderungen.txt"),
                      "8.9.0.1\n- Rechnungen als PDF verschicken\n- Terminplaner schneller\n\n8.8.0.0\n- erste Ausgabe\n");
        schreibeDatei(m_server.wurzel() + QStringLiteral("/leer/v8.8/README"), "");
    }
    void init()
    {
        meldeHauptkontoAn(m_daten, QDate(2026, 3, 5));
        sVersion = QStringLiteral("8.8.0.0");
    }
    void cleanup()
    {
        delete frmInitial;
        DBase.reset();
        setzeUrlOeffner({});
        leereRegister();
    }

    // A newer version: both versions, the notes between them, and "Ja" leads
    // to the version's page instead of starting anything.
    void neueVersion()
    {
        richteDownloadEin(m_server.adresse() + QStringLiteral("/neu/"));
        QList<QUrl> geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) {
            geoeffnet << url;
            return true;
        });
        TfrmInternet d;
        d.show();
        QTRY_COMPARE(d.lblBugfix->text(), QStringLiteral("8.9.0.1"));
        QCOMPARE(d.lblVers_curr->text(), QStringLiteral("8.8.0.0"));
        QVERIFY(d.Label2->isVisible());
        QVERIFY(d.btnJa->isVisible());
        QVERIFY(d.Memo1->toPlainText().startsWith(QStringLiteral("8.9.0.1\n- Rechnungen als PDF verschicken")));
        QVERIFY(!d.Memo1->toPlainText().contains(QStringLiteral("erste Ausgabe")));
        PRUEFE_BILD(&d, QStringLiteral("update_neu.png"), {QStringLiteral("lblBugfix"), QStringLiteral("Memo1")});
        d.btnJa->click();
        QCOMPARE(geoeffnet, QList<QUrl>{QUrl(m_server.adresse() + QStringLiteral("/neu/v8.8/"))});
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // No version file on the server: "not found" in red, no question.
    void nichtGefunden()
    {
        richteDownloadEin(m_server.adresse() + QStringLiteral("/leer/"));
        TfrmInternet d;
        d.show();
        QTRY_COMPARE(d.lblBugfix->text(), QStringLiteral("not found"));
        QVERIFY(d.lblBugfix->styleSheet().contains(QStringLiteral("red")));
        QVERIFY(!d.btnJa->isVisible());
        QVERIFY(!QFileInfo::exists(sDatenPfad + QStringLiteral("version.txt")));
    }

    // The top row's "Inet-Upd." cell and the menu open the update dialog; the
    // help menu's "Info" the about box.
    void erreichbar()
    {
        richteDownloadEin(m_server.adresse() + QStringLiteral("/neu/"));
        AutoCheckUpdateInternet = false;
        TMainForm fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QStringList geoeffnet;
        auto waechter = schliesseJedenModalenDialog([&](QWidget* w) { geoeffnet << w->objectName(); });
        TVL_Menu* mnu = fenster.seitenMenue();
        const QPoint inetUpd(mnu->width() / 8, skaliere(25));
        bewegeMaus(mnu, inetUpd);
        QCOMPARE(mnu->hinweisBei(inetUpd), QStringLiteral("Neue Version prüfen"));
        QTest::mouseClick(mnu, Qt::LeftButton, {}, inetUpd);
        fenster.menuBar()->findChild<QAction*>(QStringLiteral("HelpAboutItem"))->trigger();
        waechter->stop();
        QCOMPARE(geoeffnet, (QStringList{QStringLiteral("frmInternet"), QStringLiteral("AboutBox")}));
    }

    // The check at the start finds the newer version: the notice in the
    // status bar and the dialog.
    void pruefungBeimStart()
    {
        richteDownloadEin(m_server.adresse() + QStringLiteral("/neu/"));
        AutoCheckUpdateInternet = true;
        QStringList geoeffnet;
        auto waechter = schliesseJedenModalenDialog([&](QWidget* w) { geoeffnet << w->objectName(); });
        TMainForm fenster;
        fenster.show();
        QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
        QCOMPARE(geoeffnet, QStringList{QStringLiteral("frmInternet")});
        QCOMPARE(fenster.statusLeiste()->sUpdateHinweis, QStringLiteral("Aktualisierung im Internet: 8.9.0.1"));
    }

    // A click on the notice opens the dialog right above the notice panel.
    void hinweisOeffnetDialogDarueber()
    {
        richteDownloadEin(m_server.adresse() + QStringLiteral("/neu/"));
        AutoCheckUpdateInternet = false;
        TMainForm fenster;
        fenster.resize(1000, 700);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        TStatusLeiste& leiste = *fenster.statusLeiste();
        leiste.sUpdateHinweis = QStringLiteral("Aktualisierung im Internet: 8.9.0.1");
        QRect dialogRahmen;
        QString name;
        auto waechter = schliesseJedenModalenDialog([&](QWidget* w) {
            name = w->objectName();
            dialogRahmen = w->frameGeometry();
        });
        fenster.panelKlick(TStatusLeiste::pHinweis);
        waechter->stop();
        QCOMPARE(name, QStringLiteral("frmInternet"));
        const QPoint panel = leiste.mapToGlobal(QPoint(leiste.panelFlaeche(TStatusLeiste::pHinweis).left(), 0));
        QCOMPARE(dialogRahmen.left(), panel.x());
        QCOMPARE(dialogRahmen.bottom() + 1, panel.y());
    }

    void aboutTexte()
    {
        QCOMPARE(datenbankGroesseText(1572864), QStringLiteral("Datenbank-Größe: 1,500 Mb"));
        // Technical figures as "%.3f" writes them: no thousands separator.
        QCOMPARE(speicherText(1024, 3145728), QStringLiteral("freies RAM 1,000 / 3072,000 Mb"));
        QCOMPARE(cpuText(4500), QStringLiteral("CPU-Geschw. 4500,000 MHz"));
        QCOMPARE(cpuText(2096.024), QStringLiteral("CPU-Geschw. 2096,024 MHz"));
        QCOMPARE(datenbankGroesseText(qint64(1536) * 1024 * 1024), QStringLiteral("Datenbank-Größe: 1536,000 Mb"));
        QVERIFY(holeSpeicher(0) > 0);
        QCOMPARE(holeSpeicher(9), 0);
    }

    void aboutBox()
    {
        TAboutBox d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.Version2->text(), QStringLiteral("Version 8.8.0.0"));
        // The web site and the mail address; the change notes of this version
        // and the thanks with the licences ship beside the program.
        QVERIFY(d.HTMLabel1->text().contains(QStringLiteral("<a href=\"https://www.tarnisel.de\">Web</a>  |  ")));
        QVERIFY(d.HTMLabel1->text().contains(QStringLiteral(">Email</a>")));
        QVERIFY(d.memoAend->toPlainText().startsWith(QStringLiteral("8.8.0.0\n")));
        QVERIFY(d.memoDanke->toPlainText().contains(QStringLiteral("SQLite 3: gemeinfrei")));
        PRUEFE_BILD(&d, QStringLiteral("about_version.png"), {QStringLiteral("lblProduct"), QStringLiteral("Version2")});
        d.PageControl1->setCurrentIndex(2);
        QCOMPARE(d.DBPfad->toolTip(), QDir::toNativeSeparators(DBase->datei()));
        QVERIFY(d.Label7->text().startsWith(QStringLiteral("Datenbank-Größe: ")));
        QVERIFY(d.Label3->text().startsWith(QStringLiteral("CPU-Geschw. ")));
        QVERIFY(d.Label5->text().startsWith(QStringLiteral("freies RAM ")));
        // A version, written as the title bar writes it, not a decimal number.
        QCOMPARE(d.lblDbVersion->text(), QStringLiteral("Datenbank-Version: 8.8"));
        PRUEFE_BILD(&d, QStringLiteral("about_technik.png"),
                    {QStringLiteral("Label3"), QStringLiteral("Label5"), QStringLiteral("DBPfad"), QStringLiteral("lbl_inifile")});
    }

    // The change notes and the thanks in the language of the screen: the
    // English files shipped beside the German ones; a language without its
    // own files reads the German ones.
    void aboutBoxInDerSprache_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("aenderungen");
        QTest::addColumn<QString>("danke");
        QTest::newRow("deutsch") << "de" << "Neu in dieser Version" << "Vielen Dank";
        QTest::newRow("englisch") << "en" << "New in this version" << "Many thanks";
        QTest::newRow("französisch") << "fr" << "Neu in dieser Version" << "Vielen Dank";
    }
    void aboutBoxInDerSprache()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, aenderungen);
        QFETCH(QString, danke);
        sSpracheKurz = sprache;
        TAboutBox d;
        sSpracheKurz = QStringLiteral("de");
        QVERIFY(d.memoAend->toPlainText().startsWith(QStringLiteral("8.8.0.0\n\n") + aenderungen));
        QVERIFY(d.memoDanke->toPlainText().startsWith(danke));
    }

    // The hidden menu item's command shows the map of Germany drawn at
    // build time, in a window of fixed size.
    void uebersichtskarte()
    {
        QString titel;
        QSize groesse, kleinste, groesste, bild;
        auto waechter = schliesseJedenModalenDialog([&](QWidget* w) {
            auto* karte = qobject_cast<TfrmKarte*>(w);
            QVERIFY(karte);
            titel = karte->windowTitle();
            groesse = karte->size();
            kleinste = karte->minimumSize();
            groesste = karte->maximumSize();
            bild = karte->Image1->pixmap().size();
        });
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuUebersichtskarte")));
        waechter->stop();
        QCOMPARE(titel, QStringLiteral("Übersichtskarte"));
        QCOMPARE(bild, QSize(520, 649));
        QCOMPARE(kleinste, groesse);
        QCOMPARE(groesste, groesse);
    }

    // Esc acts as "weiter >>": it writes the choice of "Nicht mehr zeigen"
    // and closes. The title bar's close button alone leaves it as it was.
    void ersteSchritteEscapeWieWeiter_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("geschrieben");  // bErsteSchritte in the ini afterwards; 9: not written
        QTest::addColumn<bool>("zeigen");
        QTest::newRow("Esc") << true << 0 << false;
        QTest::newRow("Schließen der Titelleiste") << false << 9 << true;
    }
    void ersteSchritteEscapeWieWeiter()
    {
        QFETCH(bool, escape);
        QFETCH(int, geschrieben);
        QFETCH(bool, zeigen);
        bErsteSchritte = true;
        fuehreBefehlAus(QStringLiteral("mnuErsteSchritte"));
        QVERIFY(frmInitial);
        frmInitial->chkVerbergen->setChecked(true);
        frmInitial->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmInitial));
        if (escape)
            QTest::keyClick(frmInitial, Qt::Key_Escape);
        else
            frmInitial->close();
        QTRY_VERIFY(!frmInitial);
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("Allgemein"), QStringLiteral("bErsteSchritte"), 9), geschrieben);
        QCOMPARE(bErsteSchritte, zeigen);
    }

    // The company entered in step 3 shows in the status bar as soon as its
    // dialog closes with OK, as after the menu's "Mandant(en)".
    void ersteSchritteMandantInDerStatusleiste()
    {
        {
            TIniDatei ini(sIniDatei);
            ini.schreibeInt(QStringLiteral("Allgemein"), QStringLiteral("bErsteSchritte"), 1);
            ini.speichere();
        }
        TMainForm fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
        QVERIFY(frmInitial);
        TStatusLeiste* status = fenster.statusLeiste();
        QCOMPARE(status->text(TStatusLeiste::pMandant), QStringLiteral("  Mandant: Brandt, Jonas"));
        beimModalenDialog<TfrmMandanten>([](TfrmMandanten* d) {
            kindMitName<QLineEdit>(d, "editName")->setText(QStringLiteral("Hufner"));
            kindMitName<QLineEdit>(d, "editVorname")->setText(QStringLiteral("Hanna"));
            QTest::mouseClick(kindMitName<QPushButton>(d, "btnOk"), Qt::LeftButton);
        });
        QTest::mouseClick(frmInitial->btnMandant, Qt::LeftButton);
        QCOMPARE(status->text(TStatusLeiste::pMandant), QStringLiteral("  Mandant: Hufner, Hanna"));
        QVERIFY(schrittErledigt(sIniDatei, 3));
        QCOMPARE(frmInitial->Shape[2]->property("erledigt").toBool(), true);
    }

    // The circles follow the marks; "Leere Datenbank" makes a new database
    // of its own the standard; a failed download marks nothing; "weiter >>"
    // writes whether the window comes again.
    void ersteSchritte()
    {
        markiereSchritt(sIniDatei, 3);
        bErsteSchritte = true;
        fuehreBefehlAus(QStringLiteral("mnuErsteSchritte"));
        QVERIFY(frmInitial);
        TfrmInitial& f = *frmInitial;
        QVERIFY(!f.chkVerbergen->isChecked());
        QCOMPARE(f.Shape[2]->property("erledigt").toBool(), true);
        QCOMPARE(f.Shape[0]->property("erledigt").toBool(), false);
        PRUEFE_BILD(&f, QStringLiteral("erste_schritte.png"), {QStringLiteral("rgDB"), QStringLiteral("rgDownload")});

        // Where no database can be made: the message, the entry not left
        // chosen, nothing taken over; choosing it again tries again.
        {
            auto& fehler = installiereTestDialoge();
            const QString ordner = Pfad, vorher = db_name;
            schreibeDatei(m_daten.filePath(QStringLiteral("keinOrdner")), "");
            Pfad = m_daten.filePath(QStringLiteral("keinOrdner")) + QLatin1Char('/');
            QTest::mouseClick(f.rbDB[1], Qt::LeftButton);
            Pfad = ordner;
            QCOMPARE(fehler.texte().size(), 1);
            QVERIFY(!f.rbDB[0]->isChecked() && !f.rbDB[1]->isChecked());
            QCOMPARE(db_name, vorher);
            QVERIFY(!schrittErledigt(sIniDatei, 1));
        }
        auto& dialoge = installiereTestDialoge();
        QTest::mouseClick(f.rbDB[1], Qt::LeftButton);
        QVERIFY(db_name.startsWith(QStringLiteral("tarnisel_firma")));
        QVERIFY(QFileInfo::exists(Pfad + db_name));
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("db_name")), db_name);
        QVERIFY(schrittErledigt(sIniDatei, 1));
        QCOMPARE(f.Shape[0]->property("erledigt").toBool(), true);
        QVERIFY(dialoge.texte().value(0).contains(db_name));
        // Chosen again, it makes no second database.
        const QString erste = db_name;
        QTest::mouseClick(f.rbDB[1], Qt::LeftButton);
        QCOMPARE(db_name, erste);
        QCOMPARE(QDir(Pfad).entryList({QStringLiteral("tarnisel_firma*")}, QDir::Files), QStringList{erste});
        QCOMPARE(dialoge.texte().size(), 1);

        richteDownloadEin(QString());
        auto& download = installiereTestDialoge();
        f.rbDownload[1]->click();
        QVERIFY2(download.texte().value(0).contains(QStringLiteral("nicht geladen")), qPrintable(download.texte().join('\n')));
        QVERIFY(!schrittErledigt(sIniDatei, 2));
        QVERIFY(f.rbDownload[0]->isChecked());

        f.chkVerbergen->setChecked(true);
        f.btnWeiter->click();
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("Allgemein"), QStringLiteral("bErsteSchritte"), 9), 0);
        QTRY_VERIFY(!frmInitial);
    }
};

TARNISEL_TEST_MAIN(TestInfoFensterUi)
#include "tst_infofensterui.moc"
