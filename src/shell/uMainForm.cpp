#include "uMainForm.h"

#include "VL_List.h"
#include "VL_Menu.h"
#include "aufgabenU.h"
#include "mainU.h"
#include "uAdressenAnzahl.h"
#include "uAllgemein.h"
#include "uAllgemeinDB.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uDebugProtokoll.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uFormMasterDetail.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHauptfenster.h"
#include "uHauptmenue.h"
#include "uHilfe.h"
#include "uI.h"
#include "uIcons.h"
#include "uIni.h"
#include "uIniLaden.h"
#include "uMandant.h"
#include "uNachschlageMelder.h"
#include "uOrdner.h"
#include "uReportDrucker.h"
#include "uSchnellsuche.h"
#include "uStart.h"
#include "uStatusLeiste.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "ufrmDebug.h"
#include "ufrmKalender.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <future>

namespace {

bool gibtEsDrucker()
{
    return !standardDrucker().isEmpty();
}

std::function<bool()>& druckerPruefung()
{
    static std::function<bool()> pruefung = gibtEsDrucker;
    return pruefung;
}

// The bookkeeping programs and their menu items.
const QList<QPair<QString, QString>>& fiBuPunkte()
{
    static const QList<QPair<QString, QString>> punkte{
        {QStringLiteral("DATEVCSV"), QStringLiteral("mnuDATEVCSV")},
        {QStringLiteral("DATEV"), QStringLiteral("mnuDATEV")},
        {QStringLiteral("Grips"), QStringLiteral("mnuGrips")},
        {QStringLiteral("Banana"), QStringLiteral("mnuBanana")},
        {QStringLiteral("FlexFibu"), QStringLiteral("mnuFlexFibu")}};
    return punkte;
}

const char* const kFensterListe = "fensterListe";

// Qt fills large areas with a gradient (the style's scroll bars) on threads
// of a pool it makes at the first such fill: made on the main thread, that
// holds up the paint. A fill of this kind on a thread of its own makes them
// there instead.
void bereiteMalFaedenVor()
{
    QImage bild(8, 1024, QImage::Format_ARGB32_Premultiplied);
    QLinearGradient verlauf(0, 0, bild.width(), 0);
    verlauf.setColorAt(0, Qt::white);
    verlauf.setColorAt(1, Qt::gray);
    QPainter(&bild).fillRect(bild.rect(), verlauf);
}

// What the start runs by itself, not at the user's request: only once it is
// built, without a word otherwise.
void fuehreWennGebaut(const QString& befehl)
{
    if (istBefehlVerfuegbar(befehl)) fuehreBefehlAus(befehl);
}

QString zustandsText(Qt::WindowStates zustand)
{
    if (zustand & Qt::WindowMinimized) return QStringLiteral("wsMinimized");
    if (zustand & Qt::WindowMaximized) return QStringLiteral("wsMaximized");
    return QStringLiteral("wsNormal");
}

}  // namespace

void TMainForm::setzeDruckerPruefung(std::function<bool()> pruefung)
{
    druckerPruefung() = pruefung ? std::move(pruefung) : gibtEsDrucker;
}

TMainForm::TMainForm(QWidget* parent) : TMainForm(TOhneSitzung{}, parent)
{
    beginneSitzung();
}

TMainForm::TMainForm(TOhneSitzung, QWidget* parent)
    : QMainWindow(parent),
      m_teiler(new QSplitter(Qt::Horizontal)),
      m_mnu(new TVL_Menu),
      m_lstSuche(new TVL_List),
      m_mdi(new QMdiArea),
      m_tabs(new QTabBar),
      m_pnl(new QWidget),
      m_lst(new TVL_List),
      m_status(nullptr)
{
    setObjectName(QStringLiteral("MainForm"));
    // Someone is there again to read what a failed settings save says.
    setzeIniFehlerInsProtokoll(false);
    // Decoding the side menu's icons takes a while: it runs beside the
    // main thread, and the session takes them up.
    m_icons = std::async(std::launch::async, leseMenuIcons);
    // The menus first: they measure no text, so they are built while the
    // font configuration is still being read on its thread. The status bar
    // measures its height at once and waits for it.
    baueMenue();
    m_status = new TStatusLeiste;
    baueOberflaeche();
    debugZeile(QStringLiteral(" Main: TranslateProperties()"));
    TranslateProperties(this);
    // F1 shows the help pages beside the program from here on.
    debugZeile(QStringLiteral(" Main: Application.HelpFile"));
    installiereHilfeTaste();
    m_mnu->bSuchfeld = true;
    installiereTabHaken();
    halteArbeitsfensterImBereich(m_mdi);
    bEnterWeiter = true;
    // Where the user left the window, before it is first shown; the title
    // gets the database's version with the session.
    wendePlatzAn();
    setWindowTitle(QStringLiteral("%1 %2").arg(_("Tarnisel"), sVersion));
}

void TMainForm::beginneSitzung()
{
    if (debuggerAktiv()) bDebug = true;
    debugZeile(QStringLiteral("  Main: uDB_Puffer.puffer_..."));
    ladeHauptfensterDaten();
    if (DBase) ladeMandant(*DBase, 1, Mandant);
    if (DBase) ladeRechte(*DBase, sBenutzer);
    wendeRechteAn(menuBar());

    debugZeile(QStringLiteral(" Main: mainU.mnu_Init()"));
    if (m_icons.valid()) {
        ladeMenuIcons(*m_mnu, m_icons.get());
        QApplication::setWindowIcon(QIcon(ladeIcon(QStringLiteral("MAINICON"))));
    }
    mnu_Init(*m_mnu);
    oeffneErsteGruppe();

    if (PLZAuto == 0) schalteAus(menuBar(), QStringLiteral("mnuPostleitzahlen"));
    if (BLZAuto == 0) schalteAus(menuBar(), QStringLiteral("mnuBanken"));

    setWindowTitle(bildeTitel());
    if (!bStartAbbruch) {
        debugZeile(QStringLiteral(" Main: get settings from .db + ini"));
        if (DBase) sLastschriftId = holeLastschriftId(*DBase);
        ladeEinstellungen();
        aktualisiereStatus();
        setzeOffenePostenAnzeige([this] { zeigeOffenePosten(*m_mnu); });
        zeigeAdressenZahl = [this](int anzahl) { m_status->setzeText(TStatusLeiste::pAdressen, statusAdressen(anzahl)); };
        if (zeige_fenster_mwst < 2) fuehreWennGebaut(QStringLiteral("MwSt1"));
    }
    merkeMitte();
    m_laden = false;
    m_sitzungBegonnen = true;
    planeErsteAnzeige();
}

TMainForm::~TMainForm()
{
    // Windows that close later (dialogs of their own) find hooks that do nothing.
    fuegeTabHinzu = waehleTab = entferneTab = [](const QString&) {};
    setzeOffenePostenAnzeige({});
    zeigeAdressenZahl = [](int) {};
    mdiHauptbereich = nullptr;
}

// --- Building ----------------------------------------------------------------------

void TMainForm::baueOberflaeche()
{
    m_mnu->setObjectName(QStringLiteral("mnu"));
    m_mnu->SetDirection(mdVertical);
    m_mnu->setMinimumWidth(skaliere(60));
    // An error the user's request raises (the database engine's) ends in the
    // error box inside the slot, never in Qt's frames above it.
    connect(m_mnu, &TVL_Menu::OnClick, this, [this] { fuehreAusMitFehlerMeldung([this] { mnuClick(); }); });

    m_lstSuche->setObjectName(QStringLiteral("lstSuche"));
    m_lstSuche->hide();
    connect(m_mnu, &TVL_Menu::OnKeyDown, this, [this] { fuehreAusMitFehlerMeldung([this] { sucheSchnell(); }); });
    connect(m_lstSuche, &TVL_List::OnClick, this, [this] { fuehreAusMitFehlerMeldung([this] { lstSucheClick(); }); });

    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_tabs->setObjectName(QStringLiteral("tabOffen"));
    m_tabs->setDocumentMode(true);
    m_tabs->setExpanding(false);
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setTabsClosable(true);
    m_tabs->setMinimumHeight(skaliere(25));
    connect(m_tabs, &QTabBar::tabCloseRequested, this, &TMainForm::schliesseTab);

    auto* mitte = new QWidget;
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(m_mdi, 1);
    spalte->addWidget(m_tabs);

    // The task panel on the right: nothing widens it.
    m_pnl->setObjectName(QStringLiteral("pnl"));
    auto* pnl2 = new QWidget(m_pnl);
    pnl2->setObjectName(QStringLiteral("pnl2"));
    auto* knoepfe = new QHBoxLayout(pnl2);
    auto* btnAufgabe = new QPushButton(QStringLiteral("A"));
    btnAufgabe->setObjectName(QStringLiteral("btnAufgabe"));
    auto* btnTermine = new QPushButton(QStringLiteral("T"));
    btnTermine->setObjectName(QStringLiteral("btnTermine"));
    auto* beta = new QLabel(QStringLiteral("ßeta"));
    beta->setObjectName(QStringLiteral("Label1"));
    setzeSchriftfarbe(beta, Qt::red);
    QFont fett = beta->font();
    fett.setBold(true);
    beta->setFont(fett);
    knoepfe->addWidget(btnAufgabe);
    knoepfe->addWidget(btnTermine);
    knoepfe->addWidget(beta);
    m_lst->setObjectName(QStringLiteral("lst"));
    auto* pnlSpalte = new QVBoxLayout(m_pnl);
    pnlSpalte->setContentsMargins(0, 0, 0, 0);
    pnlSpalte->addWidget(pnl2);
    pnlSpalte->addWidget(m_lst, 1);
    connect(btnAufgabe, &QPushButton::clicked, this,
            [this] { fuehreAusMitFehlerMeldung([this] { fuelleAufgaben(*m_lst); }); });
    connect(btnTermine, &QPushButton::clicked, this,
            [this] { fuehreAusMitFehlerMeldung([this] { fuehreMenuepunktAus(QStringLiteral("mnuTerminplaner")); }); });
    m_pnl->hide();

    m_teiler->setObjectName(QStringLiteral("splitL"));
    m_teiler->setHandleWidth(5);
    m_teiler->setChildrenCollapsible(false);
    m_teiler->addWidget(m_mnu);
    m_teiler->addWidget(m_lstSuche);
    m_teiler->addWidget(mitte);
    m_teiler->addWidget(m_pnl);
    m_teiler->setStretchFactor(2, 1);
    // The handles in the program's blue. Through the palette, not a style
    // sheet: that would reach every window inside and slow each one down.
    for (int i = 1; i < m_teiler->count(); ++i) {
        fuelleHintergrund(m_teiler->handle(i), QColor(0, 128, 192));
    }
    m_teiler->setSizes({skaliere(200), 0, 800, 0});
    connect(m_teiler, &QSplitter::splitterMoved, this, [this] {
        // The side menu is never wider than two of its columns.
        if (m_mnu->width() <= skaliere(200)) return;
        QList<int> groessen = m_teiler->sizes();
        groessen[2] += groessen[0] - skaliere(200);
        groessen[0] = skaliere(200);
        m_teiler->setSizes(groessen);
    });
    setCentralWidget(m_teiler);
    setStatusBar(m_status);
    connect(m_status, &TStatusLeiste::panelGeklickt, this,
            [this](int panel) { fuehreAusMitFehlerMeldung([this, panel] { panelKlick(panel); }); });
}

void TMainForm::baueMenue()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    const auto fuehreAus = [this](const QString& name) {
        fuehreAusMitFehlerMeldung([this, &name] { fuehreMenuepunktAus(name); });
    };
    baueHauptmenue(menuBar(), fuehreAus);
    if (auto* fenster = menuBar()->findChild<QMenu*>(QStringLiteral("Window1")))
        connect(fenster, &QMenu::aboutToShow, this, [this, fenster] { fuelleFensterMenue(fenster); });
    m_popup = bauePopupMenue(this, fuehreAus);
}

void TMainForm::ladeEinstellungen()
{
    TIniDatei ini(sIniDatei);
    if (ladeHauptfensterEinstellungen(ini)) {
        ini.speichere();
        zeigeInfo(_("Anzahl Nachkommastellen auf 2 (Minimum) gesetzt.\n\ns. Einstellungen - Rechnung 3"));
    }
    waehleFiBu(sFiBuSystem);
}

void TMainForm::wendePlatzAn()
{
    const THauptfensterPlatz platz = liesHauptfensterPlatz(TIniDatei(sIniDatei));
    QList<QRect> schirme;
    for (const QScreen* schirm : QGuiApplication::screens()) schirme << schirm->availableGeometry();
    const QRect ort = legeAufBildschirm(platz.rechteck, schirme, THauptfensterPlatz().rechteck);
    move(ort.topLeft());
    resize(ort.size());
    if (platz.zustand == QLatin1String("wsMaximized"))
        setWindowState(Qt::WindowMaximized);
    else if (platz.zustand == QLatin1String("wsMinimized"))
        setWindowState(Qt::WindowMinimized);
    else if (platz.zustand == QLatin1String("wsNormal"))
        setWindowState(Qt::WindowNoState);
}

void TMainForm::installiereTabHaken()
{
    mdiHauptbereich = m_mdi;
    // Commands of other libraries reach the open main window through the
    // register; these find it when they run, so they need no removing.
    setzeStatusAktualisierung([] {
        if (TMainForm* f = offenesHauptfenster()) f->aktualisiereStatus();
    });
    setzeArbeitsfensterSchliessen([] {
        TMainForm* f = offenesHauptfenster();
        return !f || f->schliesseArbeitsfenster();
    });
    fuegeTabHinzu = [this](const QString& titel) {
        m_tabs->setCurrentIndex(m_tabs->addTab(titel));
    };
    waehleTab = [this](const QString& titel) {
        const int index = tabIndex(titel);
        if (index >= 0) m_tabs->setCurrentIndex(index);
    };
    entferneTab = [this](const QString& titel) {
        const int index = tabIndex(titel);
        if (index >= 0) m_tabs->removeTab(index);
    };
    // Only the user's clicks arrive here, never the program's own changes.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0) return;  // a click beside the tabs
        const QString titel = m_tabs->tabText(index);
        if (QMdiSubWindow* rahmen = fensterMitTitel(titel); rahmen && rahmen->widget())
            holeNachVorne(rahmen->widget());
        else if (QWidget* fenster = offenesArbeitsfenster(titel))
            holeNachVorne(fenster);
    });
}

// --- Tabs and windows ------------------------------------------------------------------

int TMainForm::tabIndex(const QString& titel) const
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabText(i) == titel) return i;
    return -1;
}

QMdiSubWindow* TMainForm::fensterMitTitel(const QString& titel) const
{
    // The tab caption that oeffneFenster gave the frame; a form may show
    // another title (or none) in its frame.
    for (QMdiSubWindow* fenster : m_mdi->subWindowList())
        if (tabTitel(fenster) == titel) return fenster;
    return nullptr;
}

void TMainForm::schliesseTab(int index)
{
    const QString titel = m_tabs->tabText(index);
    if (QMdiSubWindow* rahmen = fensterMitTitel(titel))
        rahmen->close();
    else if (QWidget* fenster = offenesArbeitsfenster(titel))
        schliesseMitRahmen(fenster);
    else
        m_tabs->removeTab(index);  // a tab whose window has gone
}

void TMainForm::fuelleFensterMenue(QMenu* menue)
{
    for (QAction* alt : menue->actions())
        if (alt->property(kFensterListe).toBool()) {
            menue->removeAction(alt);
            alt->deleteLater();
        }
    const auto fenster = m_mdi->subWindowList();
    if (fenster.isEmpty()) return;
    menue->addSeparator()->setProperty(kFensterListe, true);
    for (QMdiSubWindow* rahmen : fenster) {
        QAction* punkt = menue->addAction(tabTitel(rahmen));
        punkt->setProperty(kFensterListe, true);
        punkt->setCheckable(true);
        punkt->setChecked(rahmen == m_mdi->activeSubWindow());
        connect(punkt, &QAction::triggered, rahmen, [rahmen] { holeNachVorne(rahmen->widget()); });
    }
}

// --- Commands ----------------------------------------------------------------------------

void TMainForm::fuehreMenuepunktAus(const QString& name)
{
    const auto nebeneinander = [this](bool senkrecht) {
        QList<QMdiSubWindow*> offen;
        for (QMdiSubWindow* r : m_mdi->subWindowList())
            if (!r->isMinimized()) offen << r;
        if (offen.isEmpty()) return;
        const QRect flaeche = m_mdi->viewport()->rect();
        const int n = int(offen.size());
        for (int i = 0; i < n; ++i) {
            offen[i]->showNormal();
            offen[i]->setGeometry(senkrecht ? QRect(i * flaeche.width() / n, 0, flaeche.width() / n, flaeche.height())
                                            : QRect(0, i * flaeche.height() / n, flaeche.width(), flaeche.height() / n));
        }
    };
    if (name == QLatin1String("mnuArbeitsdatum")) {
        waehleArbeitsdatum();
    } else if (name == QLatin1String("mnuEnde")) {
        close();
    } else if (name == QLatin1String("WindowCascadeItem")) {
        m_mdi->cascadeSubWindows();
    } else if (name == QLatin1String("WindowTileItem")) {
        nebeneinander(true);
    } else if (name == QLatin1String("mnuUntereinander")) {
        nebeneinander(false);
    } else if (name == QLatin1String("WindowArrangeItem")) {
        int x = 0;
        for (QMdiSubWindow* r : m_mdi->subWindowList())
            if (r->isMinimized()) {
                r->move(x, m_mdi->viewport()->height() - r->height());
                x += r->width();
            }
    } else if (name == QLatin1String("WindowMinimizeItem")) {
        const auto fenster = m_mdi->subWindowList();
        for (auto it = fenster.rbegin(); it != fenster.rend(); ++it) (*it)->showMinimized();
    } else if (name == QLatin1String("Hilfethemen1")) {
        zeigeHilfe(hhInhalt, 0);
    } else if (const auto fibu = std::find_if(fiBuPunkte().begin(), fiBuPunkte().end(),
                                              [&](const auto& p) { return p.second == name; });
               fibu != fiBuPunkte().end()) {
        waehleFiBu(fibu->first);
    } else if (!istBefehlVerfuegbar(name)) {
        meldeNochNichtVerfuegbar(menuepunktText(menuBar(), name));
    } else {
        fuehreBefehlAus(name);
        aktualisiereStatus();
    }
}

void TMainForm::waehleFiBu(const QString& name)
{
    for (const auto& [system, punkt] : fiBuPunkte()) {
        if (system != name) continue;
        if (auto* aktion = menuBar()->findChild<QAction*>(punkt)) aktion->setChecked(true);
        if (!m_laden) speichereFiBuSystem(name);
        sFiBuSystem = name;
        if (auto* menue = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFiBu"))) aktualisiereMenueZustand(menue);
        // An open bookkeeping window shows the buttons of the new program.
        meldeNachschlageGeaendert(QStringLiteral("fibusystem"));
    }
}

void TMainForm::mnuClick()
{
    if (m_mnu->nTop >= 0) {
        switch (m_mnu->nTop) {
        case 0: fuehreMenuepunktAus(QStringLiteral("mnuNeueVersion")); break;
        case 1: fuehreMenuepunktAus(QStringLiteral("mnuTerminplaner")); break;
        // The statistics as last chosen, without a preset of its own.
        case 2: oeffneArbeitsfenster(kFensterStatistik); break;
        case 3:
            // Below the top row, a quarter of the menu's width left of the splitter.
            m_popup->popup(m_mnu->mapToGlobal(QPoint(m_mnu->width() - m_mnu->width() / 4 - 1, skaliere(50) + 1)));
            break;
        }
        return;
    }
    m_mnu->waehleAnMaus();
    if (m_mnu->nL1 < 0) return;
    const int item = m_mnu->nL2;
    if (m_mnu->width() < skaliere(90)) {
        QList<int> groessen = m_teiler->sizes();
        groessen[2] -= 2 * skaliere(85) - groessen[0];
        groessen[0] = 2 * skaliere(85);
        m_teiler->setSizes(groessen);
        m_mnu->erzeugePuffer();
    }
    m_mnu->setzeMarkierungZurueck();
    baueMenuGruppe(*m_mnu, m_mnu->nL1);
    m_mnu->zeichneHintergrund();
    m_mnu->neuZeichnen();
    mnuAktion(m_mnu->nL1, item);
}

void TMainForm::oeffneErsteGruppe()
{
    // The first group the user may open is shown with its items from the
    // start, so the top row and the items are there before the first click.
    for (const TVL_MenuEintrag& gruppe : m_mnu->List()) {
        if (gruppe.objekt.icon <= 0) continue;
        m_mnu->nL1 = gruppe.objekt.id;
        baueMenuGruppe(*m_mnu, m_mnu->nL1);
        m_mnu->zeigeZweiteEbene();
        return;
    }
}

void TMainForm::zeigeZaehler()
{
    zaehleAlles(tdArbeitsdatum.datum);
    const int offen = m_mnu->nL1;
    mnu_Init(*m_mnu);
    if (offen >= 0) {
        m_mnu->nL1 = offen;
        baueMenuGruppe(*m_mnu, offen);
        m_mnu->zeigeZweiteEbene();
    }
    m_mnu->neuZeichnen();
}

void TMainForm::richteSuchlisteEin()
{
    m_lstSuche->Caption = _("Gefunden:");
    m_lstSuche->Template.clear();
    QList<int> groessen = m_teiler->sizes();
    const int breite = m_lstSuche->isVisible() ? 200 : 0;
    groessen[2] += groessen[1] - breite;
    groessen[1] = breite;
    m_teiler->setSizes(groessen);
}

void TMainForm::sucheSchnell()
{
    const bool zeigen = istSuchtextLangGenug(m_mnu->SuchText);
    if (zeigen != m_lstSuche->isVisible()) {
        m_lstSuche->setVisible(zeigen);
        richteSuchlisteEin();
    }
    if (!zeigen) return;
    m_lstSuche->List.clear();
    for (const TSchnellTreffer& treffer : ::sucheSchnell(m_mnu->SuchText))
        m_lstSuche->fuegeHinzu(treffer.text, treffer.id);
    m_lstSuche->Repaint();
}

void TMainForm::lstSucheClick()
{
    const int index = m_lstSuche->ItemIndex();
    if (index < 0 || index >= m_lstSuche->List.size()) return;
    const TVL_ListEintrag& eintrag = m_lstSuche->List.at(index);
    oeffneNotizZumTreffer(eintrag.text, eintrag.objekt.toInt());
}

void TMainForm::mnuAktion(int gruppe, int item)
{
    const QString befehl = menuBefehl(gruppe, item, m_mnu->bUeberPfeil);
    if (!befehl.isEmpty()) fuehreMenuepunktAus(befehl);
}

// --- Status bar and working date ------------------------------------------------------------

void TMainForm::aktualisiereStatus()
{
    m_status->setzeText(TStatusLeiste::pBenutzer, statusBenutzer());
    zeigeArbeitsdatum();
    if (DBase) m_status->setzeText(TStatusLeiste::pAdressen, statusAdressen(anzahlKunden(*DBase)));
    zeigeHinweis();
    m_status->setzeText(TStatusLeiste::pDatenbank, statusDatenbank());
    if (!Mandant.name.isEmpty() || !Mandant.vorname.isEmpty())
        m_status->setzeText(TStatusLeiste::pMandant, statusMandant(Mandant));
    m_status->bNurLesbar = DBase && DBase->istNurLesbar();
}

void TMainForm::zeigeHinweis()
{
    m_status->setzeText(TStatusLeiste::pHinweis,
                        bServiceModus  ? QStringLiteral("OVR")
                        : m_druckerFehlt ? _("Kein Drucker eingerichtet – Vorschau und PDF gehen trotzdem")
                                         : QString());
}

void TMainForm::zeigeArbeitsdatum()
{
    m_status->bArbeitsdatumAnders = int(tdArbeitsdatum.datum) != int(tagesnummerAusDatum(heute()));
    m_status->setzeText(TStatusLeiste::pArbeitsdatum, statusArbeitsdatum(tdArbeitsdatum));
}

void TMainForm::waehleArbeitsdatum()
{
    const QString gewaehlt = waehleDatum(tdArbeitsdatum.datumText, this);
    if (gewaehlt == tdArbeitsdatum.datumText) return;
    tdArbeitsdatum = tDatumAus(datumTextZuTagesnummer(gewaehlt));
    fuelleFeiertage(tdArbeitsdatum.datum);
    zeigeArbeitsdatum();
}

void TMainForm::panelKlick(int panel)
{
    switch (panel) {
    case TStatusLeiste::pBenutzer: fuehreMenuepunktAus(QStringLiteral("mnuBenutzer")); break;
    case TStatusLeiste::pArbeitsdatum: waehleArbeitsdatum(); break;
    case TStatusLeiste::pAdressen:
        if (QWidget* offen = offenesArbeitsfenster(kFensterAdressen))
            holeNachVorne(offen);
        else
            oeffneArbeitsfenster(kFensterAdressen);
        break;
    case TStatusLeiste::pMandant:
        fuehreMenuepunktAus(QStringLiteral("mnuMandanten"));
        break;
    case TStatusLeiste::pHinweis:
        if (!m_status->sUpdateHinweis.isEmpty()) fuehreBefehlAus(QStringLiteral("UpdateUeberHinweis"));
        break;
    default: break;
    }
}

// --- Showing, moving, closing -------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* ereignis)
{
    QMainWindow::showEvent(ereignis);
    merkeMitte();
}

void TMainForm::paintEvent(QPaintEvent* ereignis)
{
    QMainWindow::paintEvent(ereignis);
    if (m_gezeichnet) return;
    m_gezeichnet = true;
    QTimer::singleShot(0, this, [this] {
        beginneDruckerPruefung();
        m_malFaeden = std::async(std::launch::async, bereiteMalFaedenVor);
        Q_EMIT erstmalsGezeichnet();
        planeErsteAnzeige();
    });
}

void TMainForm::beginneDruckerPruefung()
{
    if (!m_druckerDa.valid()) m_druckerDa = std::async(std::launch::async, druckerPruefung());
}

void TMainForm::planeErsteAnzeige()
{
    // The user sees the window before what the start opens in it, and
    // before the answer of the print system is waited for.
    if (!m_gezeichnet || !m_sitzungBegonnen || m_ersteAnzeigeGeplant) return;
    m_ersteAnzeigeGeplant = true;
    QTimer::singleShot(0, this, &TMainForm::ersteAnzeige);
}

void TMainForm::ersteAnzeige()
{
    debugZeile(QStringLiteral(" Main: FormShow()..."));
    zeigeZaehler();
    if (bErsteSchritte) fuehreWennGebaut(QStringLiteral("mnuErsteSchritte"));
    if (bDebug) oeffneDebugFenster();
    if (!bStartAbbruch) {
        // What the settings open by themselves opens only once it is built.
        if (nautoplaner == 1 && istFensterGebaut(kFensterTerminplaner))
            oeffneArbeitsfenster(kFensterTerminplaner);
        if (autoaktuell && istFensterGebaut(kFensterAktuell)) oeffneArbeitsfenster(kFensterAktuell);
    }
    // The print system's answer is waited for last: its check loads the
    // print libraries meanwhile. Previews and PDF files need no printer, so
    // a missing one is only noted.
    debugZeile(QStringLiteral(" Main: druckerVorhanden_und_OK()"));
    m_druckerFehlt = !(m_druckerDa.valid() ? m_druckerDa.get() : druckerPruefung()());
    zeigeHinweis();
    // Ask for the company data only where the dialog to enter them exists.
    if (istMandantPlatzhalter(Mandant) && istBefehlVerfuegbar(QStringLiteral("mnuMandanten")) &&
        frageJaNein(_("Sie haben noch keine Mandanten-Angaben eingetragen.") + QLatin1Char('\n') +
                    _("Möchten Sie dies jetzt tun?")))
        fuehreBefehlAus(QStringLiteral("mnuMandanten"));
    if (!Mandant.name.isEmpty() || !Mandant.vorname.isEmpty())
        m_status->setzeText(TStatusLeiste::pMandant, statusMandant(Mandant));
    fuehreWennGebaut(QStringLiteral("StartUpdatePruefung"));
    m_ersteAnzeigeErledigt = true;
    Q_EMIT ersteAnzeigeFertig();
}

void TMainForm::merkeMitte()
{
    ptHauptfensterMitte = frameGeometry().center();
}

void TMainForm::moveEvent(QMoveEvent* ereignis)
{
    QMainWindow::moveEvent(ereignis);
    merkeMitte();
}

void TMainForm::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    merkeMitte();
    // The size in the title helps when a user describes a layout problem.
    if (!m_laden) setWindowTitle(QStringLiteral("%1 %2 x %3").arg(bildeTitel(), QString::number(width()), QString::number(height())));
}

bool TMainForm::schliesseArbeitsfenster()
{
    // Unsaved records: one question for all windows, before any closes.
    QList<TFormMasterDetail*> fenster;
    for (QMdiSubWindow* rahmen : m_mdi->subWindowList())
        if (auto* f = qobject_cast<TFormMasterDetail*>(rahmen->widget())) fenster << f;
    if (!klaereAenderungenVorDemBeenden(fenster)) return false;
    // Each window saves its placement and column widths; one that refuses
    // keeps the others from going on.
    m_mdi->closeAllSubWindows();
    const auto offen = m_mdi->subWindowList();
    return std::none_of(offen.begin(), offen.end(), [](const QMdiSubWindow* f) { return f->isVisible(); });
}

void TMainForm::closeEvent(QCloseEvent* ereignis)
{
    if (!schliesseArbeitsfenster()) {
        ereignis->ignore();
        return;
    }
    // The program is ending: a settings file that cannot take what is saved
    // from now on is told on the error output; no box holds up the end.
    setzeIniFehlerInsProtokoll(true);
    bStartAbbruch = true;
    if (PLZAuto) DBase_PLZ.reset();
    if (BLZAuto) DBase_BLZ.reset();
    TIniDatei ini(sIniDatei);
    ini.schreibeBool(QStringLiteral("Allgemein"), QStringLiteral("b_debug_win"), bDebug);
    THauptfensterPlatz platz;
    platz.zustand = zustandsText(windowState());
    platz.rechteck = windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)
                         ? normalGeometry()
                         : QRect(pos(), size());
    schreibeHauptfensterPlatz(ini, platz);
    ini.schreibeInt(QStringLiteral("Allgemein"), QStringLiteral("Doppelklick"), Doppelklick);
    ini.speichere();
    // A language chosen during this run starts next time with its own main
    // ini: the window comes back where it is now, not at the first size.
    const QString naechsteIni = pfadOhneGrossKlein(sDatenPfad, iniDateiName(sSpracheKurz));
    if (QFileInfo(naechsteIni).fileName().compare(QFileInfo(sIniDatei).fileName(), Qt::CaseInsensitive) != 0) {
        TIniDatei neue(naechsteIni);
        schreibeHauptfensterPlatz(neue, platz);
        neue.speichere();
    }
    gibPersonentypenFrei();
    // The help window would keep the program running.
    zeigeHilfe(hhSchliessen, 0);
    DBase.reset();
    QMainWindow::closeEvent(ereignis);
}

// --- Tasks ---------------------------------------------------------------------------------------

TMainForm* offenesHauptfenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TMainForm*>(w)) return f;
    return nullptr;
}

void fuelleAufgaben(TVL_List& liste)
{
    liste.Caption = _("Aufgaben");
    liste.List.clear();
    if (DBase)
        for (const TAufgabe& a : ladeAufgaben(*DBase))
            liste.fuegeHinzu(QStringLiteral("%1 (%2)").arg(a.text, QString::number(a.id)));
    liste.Repaint();
}
