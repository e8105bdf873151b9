#include "uMainForm.h"

#include <QMdiArea>
#include <QStatusBar>

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tarnisel"));
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setViewMode(QMdiArea::TabbedView);
    setCentralWidget(m_mdi);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    resize(1024, 720);
}
