/*
 * Runs the debug trace window and routes the program's debug lines into it. The constructor
 * registers haengeAn as the output through setzeDebugAusgabe, and the destructor removes it again.
 * frmDebug points at the one open window. oeffneDebugFenster creates that window only while bDebug
 * is set and first replays the start-up lines. It then puts the window into a work-area subwindow
 * when neuerMdiRahmen gives one, else shows it as a free window.
 */
#include "ufrmDebug.h"

#include "uDebugProtokoll.h"
#include "uGlobal.h"
#include "uI.h"

#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrmDebug* frmDebug = nullptr;

TfrmDebug::TfrmDebug(QWidget* parent)
    : QWidget(parent), m_Memo1(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("frmDebug"));
    setWindowTitle(QStringLiteral("debug (switch on/off in tarnisel.ini)"));
    m_Memo1->setObjectName(QStringLiteral("Memo1"));
    m_Memo1->setReadOnly(true);
    m_Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_Memo1);
    // The lambda captures this, so the destructor has to remove it before the memo goes.
    setzeDebugAusgabe([this](const QString& zeile) { haengeAn(zeile); });
    frmDebug = this;
}

TfrmDebug::~TfrmDebug()
{
    // frmDebug is reset only while it still points here, so a newer window stays registered.
    setzeDebugAusgabe({});
    if (frmDebug == this) frmDebug = nullptr;
}

void TfrmDebug::haengeAn(const QString& zeile)
{
    m_Memo1->appendPlainText(zeile);
}

TfrmDebug* oeffneDebugFenster()
{
    if (!bDebug) return nullptr;
    // One window: a second would take the lines, and closing either would
    // leave the other without them.
    if (frmDebug) return frmDebug;
    auto* fenster = new TfrmDebug;
    for (const QString& zeile : nimmStartProtokoll()) fenster->haengeAn(zeile);
    QWidget* rahmen = fenster;
    if (QMdiSubWindow* mdiRahmen = neuerMdiRahmen()) {
        mdiRahmen->setWidget(fenster);
        mdiRahmen->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
        rahmen = mdiRahmen;
    } else {
        // A free window deletes itself on close; its destructor then clears frmDebug, so the next
        // call builds a fresh window.
        fenster->setAttribute(Qt::WA_DeleteOnClose);
    }
    rahmen->resize(350, 500);
    rahmen->show();
    return fenster;
}
