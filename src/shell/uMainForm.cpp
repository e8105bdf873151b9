#include "uMainForm.h"

#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uDebugProtokoll.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uStart.h"
#include "uTranslate.h"
#include "ufrmDebug.h"
#include "ufrmKalender.h"
#include "ufrmKennwort.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent),
      m_mdi(new QMdiArea),
      m_tabs(new QTabBar),
      m_lblArbeitsdatum(new QLabel),
      m_lblDatenbank(new QLabel)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tarnisel"));
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_tabs->setObjectName(QStringLiteral("tabFenster"));
    m_tabs->setDocumentMode(true);
    m_tabs->setExpanding(false);

    auto* mitte = new QWidget;
    auto* layout = new QVBoxLayout(mitte);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_mdi, 1);
    setCentralWidget(mitte);

    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    m_lblArbeitsdatum->setObjectName(QStringLiteral("lblArbeitsdatum"));
    m_lblArbeitsdatum->setToolTip(_("Arbeitsdatum ändern"));
    m_lblArbeitsdatum->installEventFilter(this);
    m_lblDatenbank->setObjectName(QStringLiteral("lblDatenbank"));
    statusBar()->addWidget(m_lblArbeitsdatum);
    statusBar()->addPermanentWidget(m_lblDatenbank);
    if (DBase) m_lblDatenbank->setText(QFileInfo(DBase->datei()).fileName());

    ladeHauptfensterDaten();
    baueMenue();
    installiereTabHaken();
    zeigeArbeitsdatum();
    TranslateProperties(this);
    debugZeile(QStringLiteral(" Main: TranslateProperties()"));
    debugZeile(QStringLiteral(" Main: Hauptfenster erzeugt"));
    resize(1024, 720);
}

TMainForm::~TMainForm()
{
    gibPersonentypenFrei();
    // Windows that close later (dialogs of their own) find hooks that do nothing.
    fuegeTabHinzu = waehleTab = entferneTab = [](const QString&) {};
    mdiHauptbereich = nullptr;
}

void TMainForm::baueMenue()
{
    QMenu* datei = menuBar()->addMenu(_("&Datei"));
    datei->setObjectName(QStringLiteral("mnuDatei"));
    QAction* benutzer = datei->addAction(_("Benutzer + Zugriffsrechte"), this, [this] {
        TfrmKennwort dialog(this);
        dialog.exec();
    });
    benutzer->setObjectName(QStringLiteral("mnuBenutzer"));
    datei->addSeparator();
    QAction* beenden = datei->addAction(_("Beenden"), this, &QWidget::close);
    beenden->setObjectName(QStringLiteral("mnuBeenden"));

    QMenu* hilfe = menuBar()->addMenu(_("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("mnuHilfe"));
    QAction* inhalt = hilfe->addAction(_("Inhalt"), this, [] { zeigeHilfe(hhInhalt, 0); });
    inhalt->setObjectName(QStringLiteral("mnuHilfeInhalt"));
    inhalt->setShortcut(QKeySequence::HelpContents);
}

void TMainForm::installiereTabHaken()
{
    mdiHauptbereich = m_mdi;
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
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0) return;  // a click beside the tabs
        QMdiSubWindow* fenster = fensterMitTitel(m_tabs->tabText(index));
        if (fenster && fenster->widget()) holeNachVorne(fenster->widget());
    });
}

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

void TMainForm::zeigeArbeitsdatum()
{
    m_lblArbeitsdatum->setText(_("Arbeitsdatum: %1").arg(tdArbeitsdatum.datumText));
}

void TMainForm::waehleArbeitsdatum()
{
    const QString gewaehlt = waehleDatum(tdArbeitsdatum.datumText, this);
    if (gewaehlt == tdArbeitsdatum.datumText) return;
    tdArbeitsdatum = tDatumAus(datumTextZuTagesnummer(gewaehlt));
    fuelleFeiertage(tdArbeitsdatum.datum);
    zeigeArbeitsdatum();
}

bool TMainForm::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_lblArbeitsdatum && ereignis->type() == QEvent::MouseButtonDblClick) {
        waehleArbeitsdatum();
        return true;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void TMainForm::closeEvent(QCloseEvent* ereignis)
{
    // The work windows close first, so each saves its placement and column
    // widths; one that refuses keeps the program running.
    m_mdi->closeAllSubWindows();
    const auto offen = m_mdi->subWindowList();
    if (std::any_of(offen.begin(), offen.end(), [](const QMdiSubWindow* f) { return f->isVisible(); })) {
        ereignis->ignore();
        return;
    }
    QMainWindow::closeEvent(ereignis);
}

void TMainForm::showEvent(QShowEvent* ereignis)
{
    QMainWindow::showEvent(ereignis);
    merkeMitte();
    if (!m_ersteAnzeige) return;
    m_ersteAnzeige = false;
    debugZeile(QStringLiteral(" Main: FormShow()..."));
    if (bDebug) oeffneDebugFenster();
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
}
