/*
 * Builds the one help window of the run around a text browser and keeps it in a function-local
 * guarded pointer. zeigeHilfeImFenster builds the window only when none is open, loads the page as
 * a local file and brings it to the front; hilfeFenster reports the same pointer.
 */
#include "ufrmHilfe.h"

#include "uFensterRegeln.h"
#include "uHilfe.h"
#include "uI.h"
#include "uTranslate.h"

#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The guarded pointer turns null by itself once the window is deleted, which WA_DeleteOnClose does
// on close; the next request builds a new window.
QPointer<TfrmHilfe>& offenesFenster()
{
    static QPointer<TfrmHilfe> fenster;
    return fenster;
}

}  // namespace

TfrmHilfe::TfrmHilfe(QWidget* parent)
    : QWidget(parent, Qt::Window), m_txtHilfe(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHilfe"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(_("Tarnisel-Hilfe"));
    m_txtHilfe->setObjectName(QStringLiteral("txtHilfe"));
    // Links to other pages stay in the window; web links go to the desktop.
    m_txtHilfe->setOpenExternalLinks(true);

    auto* btnZurueck = new QPushButton(_("Zurück"), this);
    btnZurueck->setObjectName(QStringLiteral("btnZurueck"));
    // Disabled until backwardAvailable reports history in the browser.
    btnZurueck->setEnabled(false);
    connect(btnZurueck, &QPushButton::clicked, m_txtHilfe, &QTextBrowser::backward);
    connect(m_txtHilfe, &QTextBrowser::backwardAvailable, btnZurueck, &QPushButton::setEnabled);
    auto* btnInhalt = new QPushButton(_("Inhalt"), this);
    btnInhalt->setObjectName(QStringLiteral("btnInhalt"));
    // Shows the start page from hilfeStartseite.
    connect(btnInhalt, &QPushButton::clicked, this, [this] { zeigeSeite(hilfeStartseite()); });
    auto* btnSchliessen = new QPushButton(_("Schließen"), this);
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnZurueck);
    knoepfe->addWidget(btnInhalt);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnSchliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(knoepfe);
    layout->addWidget(m_txtHilfe, 1);
    resize(skaliere(640), skaliere(560));
}

void TfrmHilfe::zeigeSeite(const QString& pfad)
{
    m_txtHilfe->setSource(QUrl::fromLocalFile(pfad));
}

void zeigeHilfeImFenster(const QString& pfad)
{
    QPointer<TfrmHilfe>& fenster = offenesFenster();
    // Created without a parent, so the window stands on its own.
    if (!fenster) fenster = new TfrmHilfe;
    fenster->zeigeSeite(pfad);
    fenster->show();
    holeNachVorne(fenster);
}

TfrmHilfe* hilfeFenster()
{
    return offenesFenster();
}
