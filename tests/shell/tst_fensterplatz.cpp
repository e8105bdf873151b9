// Where and how large a window opens the first time (no placement stored),
// in the main window at its first size, in German and in English: every
// registered work window and the service window lie inside the work area, in
// its middle, no smaller than their layouts' minimum (as far as the area has
// room); the first steps open at their own size 50, 50 into the work area.
// Every dialog that centres itself opens on the main window's centre, moved
// only as far as needed to lie whole on the screen with every button in
// reach, with the main window at its first size in the screen's corner and
// as wide as the screen; so does the file dialog of the hoof protocol once
// its side bar has widened it. The test runs on a screen of 1600 x 1000
// pixels and on one of 1024 x 768, where the hoof protocol is larger than
// the screen.
#include "HauptfensterTestHilfe.h"
#include "SpracheTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "uDateiDialog.h"
#include "uFensterRegeln.h"
#include "uQtUebersetzung.h"
#include "uTranslateBaum.h"
#include "ufrmInitial.h"
#include "ufrmService.h"

#include "ufrmAbout.h"
#include "ufrmAllgEingabe.h"
#include "ufrmAllgEingabe2.h"
#include "ufrmAuftragNeu.h"
#include "ufrmAuftragPferd.h"
#include "ufrmAuftragPosten.h"
#include "ufrmBankAuswahl.h"
#include "ufrmBesitzerNeu.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstKrankheit.h"
#include "ufrmEinstellungen2.h"
#include "ufrmEinstellungen3.h"
#include "ufrmEinstellungen4.h"
#include "ufrmExportOutlook.h"
#include "ufrmHufprotokoll.h"
#include "ufrmHufprotokoll1.h"
#include "ufrmImport1.h"
#include "ufrmImportOutlook.h"
#include "ufrmImportText.h"
#include "ufrmKalender.h"
#include "ufrmKarte.h"
#include "ufrmKasseNeu.h"
#include "ufrmKennwort.h"
#include "ufrmKontenrahmen.h"
#include "ufrmLieferantNeu.h"
#include "ufrmMandanten.h"
#include "ufrmMiniEdit.h"
#include "ufrmMwst.h"
#include "ufrmPapierkorb.h"
#include "ufrmPferdNeu.h"
#include "ufrmPferdStellung.h"
#include "ufrmPferdVerbind.h"
#include "ufrmQuick.h"
#include "ufrmQuick2.h"
#include "ufrmServerZugang.h"
#include "ufrmSkonto.h"
#include "ufrmSuche.h"
#include "ufrmSync.h"
#include "ufrmVerbuchen.h"
#include "ufrm_anzeige_bild.h"

#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTableView>
#include <QTreeView>
#include <QUrl>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace {


QString groesse(const QSize& s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

void sprachZeilen()
{
    QTest::addColumn<QString>("sprache");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("en") << QStringLiteral("en");
}

// What is wrong with the place of a window in its work-area frame.
QStringList platzBefunde(QWidget* form)
{
    QStringList befunde;
    auto* rahmen = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    if (!rahmen) return {QStringLiteral("kein Rahmen im Arbeitsbereich")};
    const QRect bereich = rahmen->mdiArea()->viewport()->rect();
    const QRect lage = rahmen->geometry();
    const QSize rand = rahmen->size() - form->size();
    if (!bereich.contains(lage))
        befunde << QStringLiteral("liegt bei %1, %2 (%3) nicht im Arbeitsbereich (%4)")
                       .arg(lage.x()).arg(lage.y()).arg(groesse(lage.size()), groesse(bereich.size()));
    const QSize platz = bereich.size() - rand;
    const QSize mindestens = form->minimumSizeHint().boundedTo(platz);
    if (form->width() < mindestens.width() || form->height() < mindestens.height())
        befunde << QStringLiteral("ist %1 groß, braucht %2").arg(groesse(form->size()), groesse(mindestens));
    if ((lage.center() - bereich.center()).manhattanLength() > 2)
        befunde << QStringLiteral("nicht in der Mitte: %1, %2").arg(lage.x()).arg(lage.y());
    return befunde;
}

// The dialogs that centre themselves (zentriereFormular), as their openers
// make them.
struct TDialogZeile {
    const char* name;
    std::function<QWidget*()> erzeuge;
};

std::vector<TDialogZeile> zentrierteDialoge()
{
    return {
        {"Hufprotokoll", [] { return new TfrmHufprotokoll; }},
        {"neues Pferd", [] { return new TfrmPferdNeu; }},
        {"Pferde des Vorgangs", [] { return new TfrmAuftragPferd(TfrmAuftragPferd::TModus::Auftrag, 0); }},
        {"Pferd des Vorgangs wählen", [] { return new TfrmHufprotokoll1(0); }},
        {"Stellung", [] { return new TfrmPferdStellung; }},
        {"Besitzer zuordnen", [] { return new TfrmPferdVerbind(TVerbindModus::Besitzer); }},
        {"Bild", [] { return new Tfrm_anzeige_bild; }},
        {"neuer Kunde", [] { return new TfrmBesitzerNeu; }},
        {"neuer Lieferant", [] { return new TfrmLieferantNeu; }},
        {"Schnellerfassung", [] { return new TfrmQuick; }},
        {"Schnellerfassung Vorgang", [] { return new TfrmQuick2; }},
        {"Bankauswahl",
         [] {
             return new TfrmBankAuswahl(QStringLiteral("Es wurden mehrere Banken gefunden, wählen Sie bitte eine aus:"),
                                        QStringLiteral("< 2 > Banken angezeigt"),
                                        {QStringLiteral("70150000 | SSKMDEMMXXX | Stadtsparkasse München"),
                                         QStringLiteral("70150000 | SSKMDEMMXXX | Stadtsparkasse München, Filiale")});
         }},
        {"neuer Vorgang", [] { return new TfrmAuftragNeu; }},
        {"Posten", [] { return new TfrmAuftragPosten; }},
        {"Zahlung buchen", [] { return new TfrmVerbuchen; }},
        {"Kassenbuch-Eintrag", [] { return new TfrmKasseNeu(TKassenEintragAufruf{}); }},
        {"Kontenrahmen", [] { return new TfrmKontenrahmen; }},
        {"Konto", [] { return new TfrmKonto; }},
        {"Suche", [] { return new TfrmSuche; }},
        {"Kalender", [] { return new TfrmKalender(QStringLiteral("05.03.2026")); }},
        {"Notiz", [] { return new TfrmMiniEdit; }},
        {"Eingabe", [] { return new TfrmAllgEingabe; }},
        {"Eingabe 2", [] { return new TfrmAllgEingabe2; }},
        {"Einstellungen 1", [] { return new TfrmEigenschaften; }},
        {"Krankheit", [] { return new TfrmEinstKrankheit; }},
        {"Einstellungen 2", [] { return new TfrmEinstellungen2; }},
        {"Einstellungen 3", [] { return new TfrmEinstellungen3; }},
        {"Einstellungen 4", [] { return new TfrmEinstellungen4; }},
        {"Kennwort", [] { return new TfrmKennwort; }},
        {"Mandanten", [] { return new TfrmMandanten; }},
        {"MwSt-Änderung", [] { return new TfrmMwst; }},
        {"Skonto", [] { return new TfrmSkonto; }},
        {"Outlook-Export", [] { return new TfrmExportOutlook; }},
        {"Import", [] { return new TfrmImport1; }},
        {"Kontakt-Import", [] { return new TfrmImportOutlook; }},
        {"Text-Import", [] { return new TfrmImportText; }},
        {"Trennzeichen", [] { return new TfrmTrennzeichen(QStringLiteral(";")); }},
        {"Server einrichten", [] { return new TfrmServerZugang; }},
        {"Sync", [] { return new TfrmSync; }},
        {"Papierkorb", [] { return new TfrmPapierkorb; }},
        {"Info", [] { return new TAboutBox; }},
        {"Karte", [] { return new TfrmKarte; }},
    };
}

// What of a dialog is out of reach: the dialog beyond the free part of the
// screen, or one of its buttons beyond the screen or outside the dialog.
QStringList ausserReichweite(QWidget* dialog, const QRect& schirm)
{
    QStringList befunde;
    const QRect rahmen = dialog->frameGeometry();
    if (!schirm.contains(rahmen))
        befunde << QStringLiteral("liegt bei %1, %2 (%3) nicht auf dem Bildschirm")
                       .arg(rahmen.x()).arg(rahmen.y()).arg(groesse(rahmen.size()));
    for (QAbstractButton* knopf : dialog->findChildren<QAbstractButton*>()) {
        if (!knopf->isVisible() || knopf->window() != dialog) continue;
        const QRect lage(knopf->mapToGlobal(QPoint(0, 0)), knopf->size());
        if (!schirm.contains(lage))
            befunde << QStringLiteral("Knopf \"%1\" bei %2, %3 nicht auf dem Bildschirm")
                           .arg(knopf->text()).arg(lage.x()).arg(lage.y());
        else if (!dialog->rect().contains(QRect(knopf->mapTo(dialog, QPoint(0, 0)), knopf->size())))
            befunde << QStringLiteral("Knopf \"%1\" liegt außerhalb des Dialogs").arg(knopf->text());
    }
    return befunde;
}

// What is wrong with the place of a dialog: it is out of reach, or it is not
// centred on the main window's centre as far as the screen allows.
QStringList dialogBefunde(QWidget* dialog, const QRect& schirm)
{
    QStringList befunde = ausserReichweite(dialog, schirm);
    const QRect rahmen = dialog->frameGeometry();
    const QPoint mitte = ptHauptfensterMitte;
    const QRect mittig(QPoint(mitte.x() - dialog->width() / 2, mitte.y() - dialog->height() / 2), rahmen.size());
    const QPoint soll = legeAufBildschirm(mittig, {schirm}, mittig).topLeft();
    if ((rahmen.topLeft() - soll).manhattanLength() > 2)
        befunde << QStringLiteral("liegt bei %1, %2 statt %3, %4")
                       .arg(rahmen.x()).arg(rahmen.y()).arg(soll.x()).arg(soll.y());
    return befunde;
}

}  // namespace

class TestFensterplatz : public QObject {
    Q_OBJECT
    QTemporaryDir m_daten;

    void oeffneHauptfenster(TMainForm& fenster)
    {
        fenster.resize(990, 650);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
    }

private Q_SLOTS:
    void init()
    {
        meldeHauptkontoAn(m_daten, QDate(2026, 3, 5));
        bErsteSchritte = false;
    }
    void cleanup() { beendeSprachTest(); }

    // Each window opened while the one before is still open, as a user
    // opens them: the area's own placement would put it into a free corner.
    void ersteOeffnung_data() { sprachZeilen(); }
    void ersteOeffnung()
    {
        QFETCH(QString, sprache);
        setzeTestSprache(sprache);
        TMainForm fenster;
        oeffneHauptfenster(fenster);
        QStringList befunde;
        QWidget* vorige = nullptr;
        const auto pruefe = [&](QWidget* form, const QString& titel) {
            QCoreApplication::processEvents();
            speichereBild(form, QStringLiteral("platz_%1_%2.png").arg(titel, sprache).replace(QLatin1Char(' '), QLatin1Char('_')));
            const QStringList b = platzBefunde(form);
            for (const QString& z : b) befunde << titel + QStringLiteral(": ") + z;
            if (vorige) fensterRahmen(vorige)->close();
            vorige = form;
        };
        for (const QString& titel : gebauteFenster()) {
            QWidget* form = oeffneArbeitsfenster(titel);
            QVERIFY2(form, qPrintable(titel));
            pruefe(form, titel);
        }
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuService")));
        QVERIFY(frmService);
        pruefe(frmService, QStringLiteral("Service"));
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }

    // At the first size in the screen's lower right corner the large
    // dialogs would reach beyond it; as wide as the screen beneath it.
    void dialogeAufDemBildschirm_data()
    {
        QTest::addColumn<bool>("inDerEcke");
        QTest::newRow("990 x 650 in der Ecke") << true;
        QTest::newRow("so breit wie der Bildschirm") << false;
    }
    void dialogeAufDemBildschirm()
    {
        QFETCH(bool, inDerEcke);
        TMainForm fenster;
        const QRect schirm = fenster.screen()->availableGeometry();
        QVERIFY2(schirm.width() >= 1024 && schirm.height() >= 768, qPrintable(groesse(schirm.size())));
        fenster.resize(inDerEcke ? QSize(990, 650) : QSize(schirm.width(), schirm.height() - 20));
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
        const QSize aussen = fenster.frameGeometry().size();
        fenster.move(inDerEcke ? QPoint(schirm.right() + 1 - aussen.width(), schirm.bottom() + 1 - aussen.height())
                               : schirm.topLeft());
        QTRY_COMPARE(ptHauptfensterMitte, fenster.frameGeometry().center());
        QStringList befunde;
        for (const TDialogZeile& zeile : zentrierteDialoge()) {
            std::unique_ptr<QWidget> dialog(zeile.erzeuge());
            dialog->show();
            QVERIFY2(QTest::qWaitForWindowExposed(dialog.get()), zeile.name);
            QCoreApplication::processEvents();
            for (const QString& b : dialogBefunde(dialog.get(), schirm))
                befunde << QString::fromUtf8(zeile.name) + QStringLiteral(": ") + b;
            if (std::string_view(zeile.name) == "Hufprotokoll")
                speichereBild(dialog.get(), QStringLiteral("platz_Hufprotokoll_%1_%2x%3.png")
                                                .arg(QString::fromUtf8(QTest::currentDataTag()))
                                                .arg(schirm.width()).arg(schirm.height())
                                                .replace(QLatin1Char(' '), QLatin1Char('_')));
        }
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }

    // The file dialog of the protocol's photos widens until its side bar
    // shows a long folder name whole (a home folder's, say): it then moves
    // back onto the screen, every button in reach.
    void dateiDialogNachDemVerbreitern()
    {
        TMainForm fenster;
        oeffneHauptfenster(fenster);
        const QRect schirm = fenster.screen()->availableGeometry();
        TfrmHufprotokoll protokoll;
        protokoll.show();
        QVERIFY(QTest::qWaitForWindowExposed(&protokoll));
        const QString lang = QStringLiteral("Hufbeschlagschmiede Mustermann und Söhne, Werkstatt am alten "
                                            "Marktplatz, Oberschleißheim bei München");
        QVERIFY(QDir(m_daten.path()).mkpath(lang));
        const QString ordner = QDir(m_daten.path()).filePath(lang);
        TDateiDialog datei(&protokoll, QStringLiteral("Photo Laden"), ordner);
        datei.setOption(QFileDialog::DontUseNativeDialog);
        datei.setSidebarUrls({QUrl::fromLocalFile(ordner)});
        datei.show();
        QVERIFY(QTest::qWaitForWindowExposed(&datei));
        QCoreApplication::processEvents();
        speichereBild(&datei, QStringLiteral("platz_Dateidialog_%1x%2.png").arg(schirm.width()).arg(schirm.height()));
        // The side bar shows the name whole as far as the screen has room.
        auto* leiste = datei.findChild<QListView*>(QStringLiteral("sidebar"));
        QVERIFY(leiste);
        QVERIFY2(leiste->width() >= std::min(leiste->sizeHintForColumn(0), schirm.width() / 2),
                 qPrintable(QStringLiteral("Seitenleiste %1 breit, braucht %2").arg(leiste->width())
                                .arg(leiste->sizeHintForColumn(0))));
        const QStringList befunde = ausserReichweite(&datei, schirm);
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }

    // The lists as they first show in the main window at its first size, on
    // the demo: the horse list's columns up to "Stall" lie inside the list,
    // and the profile window's last column ("Rech") is whole and wide enough
    // for its caption.
    void listenBeiErsterGroesse()
    {
        TMainForm fenster;
        oeffneHauptfenster(fenster);
        QWidget* pferde = oeffneArbeitsfenster(QString::fromUtf8(kFensterPferde));
        QVERIFY(pferde);
        QCoreApplication::processEvents();
        speichereBild(pferde, QStringLiteral("liste_Pferde.png"));
        auto* liste = pferde->findChild<QTreeView*>(QStringLiteral("lstvPferde"));
        QVERIFY(liste);
        const int stall = 7;
        QCOMPARE(liste->model()->headerData(stall, Qt::Horizontal).toString(), QStringLiteral("Stall"));
        QVERIFY2(liste->header()->sectionViewportPosition(stall) + liste->header()->sectionSize(stall) <=
                     liste->viewport()->width(),
                 qPrintable(QStringLiteral("Stall endet bei %1, die Liste ist %2 breit")
                                .arg(liste->header()->sectionViewportPosition(stall) + liste->header()->sectionSize(stall))
                                .arg(liste->viewport()->width())));
        fensterRahmen(pferde)->close();

        QWidget* profil = oeffneArbeitsfenster(QString::fromUtf8(kFensterProfilNeu));
        QVERIFY(profil);
        QCoreApplication::processEvents();
        speichereBild(profil, QStringLiteral("liste_Profil.png"));
        auto* raster = profil->findChild<QTableView*>(QStringLiteral("sgKdPfd"));
        QVERIFY(raster);
        const int rech = 9;
        QCOMPARE(raster->model()->headerData(rech, Qt::Horizontal).toString(), QStringLiteral("Rech"));
        const QHeaderView* kopf = raster->horizontalHeader();
        QVERIFY2(kopf->sectionViewportPosition(rech) + kopf->sectionSize(rech) <= raster->viewport()->width(),
                 qPrintable(QStringLiteral("Rech endet bei %1, das Raster ist %2 breit")
                                .arg(kopf->sectionViewportPosition(rech) + kopf->sectionSize(rech))
                                .arg(raster->viewport()->width())));
        QVERIFY(kopf->sectionSize(rech) >= kopf->fontMetrics().horizontalAdvance(QStringLiteral("Rech")));
    }

    // The bank window without a stored placement opens at its own size,
    // wide enough for its two lists side by side, as far as the work area
    // has room (the test screen is narrower than that width).
    void bankFensterErsteGroesse()
    {
        TMainForm fenster;
        const QRect schirm = fenster.screen()->availableGeometry();
        fenster.resize(schirm.size());
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
        QWidget* bank = oeffneArbeitsfenster(QString::fromUtf8(kFensterHBCI));
        QVERIFY(bank);
        QCoreApplication::processEvents();
        auto* rahmen = qobject_cast<QMdiSubWindow*>(bank->parentWidget());
        QVERIFY(rahmen && rahmen->mdiArea());
        const int platz = rahmen->mdiArea()->viewport()->width() - (rahmen->width() - bank->width());
        QCOMPARE(bank->width(), qMin(skaliere(1100), platz));
        QCOMPARE(bank->height(), skaliere(560));
    }

    void ersteSchritte_data() { sprachZeilen(); }
    void ersteSchritte()
    {
        QFETCH(QString, sprache);
        setzeTestSprache(sprache);
        TMainForm fenster;
        oeffneHauptfenster(fenster);
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuErsteSchritte")));
        QVERIFY(frmInitial);
        QVERIFY(QTest::qWaitForWindowExposed(frmInitial));
        speichereBild(frmInitial, QStringLiteral("platz_Erste_Schritte_%1.png").arg(sprache));
        // Its own size, in German and in English: the texts fit it.
        QCOMPARE(frmInitial->size(), QSize(skaliere(697), skaliere(390)));
        QVERIFY(frmInitial->minimumSizeHint().width() <= skaliere(697));
        // 50, 50 into the work area, unless the (small, headless) screen
        // needs it moved to show it whole.
        const QRect schirm = frmInitial->screen()->availableGeometry();
        const QRect ziel(mdiHauptbereich->viewport()->mapToGlobal(QPoint(skaliere(50), skaliere(50))),
                         frmInitial->frameGeometry().size());
        QCOMPARE(frmInitial->pos(), legeAufBildschirm(ziel, {schirm}, ziel).topLeft());
        QVERIFY(schirm.contains(frmInitial->frameGeometry()));
        frmInitial->close();
        QTRY_VERIFY(!frmInitial);
    }
};

TARNISEL_TEST_MAIN(TestFensterplatz)
#include "tst_fensterplatz.moc"
