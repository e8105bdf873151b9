/*
 * Builds the common shell of the lookup windows and places new ones. The constructor creates the
 * field grid, which subclasses fill through felder(), above a row with the help and close buttons.
 * zeigeNeuesNachschlageFenster translates the form, then shows it either in its MDI frame or,
 * without a frame, as a top-level window that deletes itself on close.
 */
#include "uNachschlageFenster.h"

#include "uGlobal.h"
#include "uFensterAbbau.h"
#include "uFormHelper.h"
#include "uHilfe.h"
#include "uTranslateBaum.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TNachschlageFenster::TNachschlageFenster(const QString& name, int hilfeThema, QWidget* parent)
    : QWidget(parent), m_felder(new QGridLayout)
{
    setObjectName(name);
    auto* btnSchliessen = new QPushButton(_("Schließen"), this);
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    connect(btnSchliessen, &QPushButton::clicked, this, [this] { schliesseMitRahmen(this); });
    auto* btnHilfe = new QPushButton(QStringLiteral("?"), this);
    btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    // The help button always exists but is visible only when hilfeInSprache reports help for the
    // language in use.
    btnHilfe->setVisible(hilfeInSprache());
    connect(btnHilfe, &QPushButton::clicked, this, [hilfeThema] { zeigeHilfethema(hilfeThema); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnHilfe);
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnSchliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_felder, 1);
    layout->addLayout(knoepfe);
    // Keys other than Escape go to formTasteGedrueckt, whose result says whether the key was
    // handled. Escape closes the window with its frame and is always consumed.
    installiereTastenVorschau(this, [this](QKeyEvent* taste) {
        if (taste->key() != Qt::Key_Escape) return formTasteGedrueckt(this, taste);
        schliesseMitRahmen(this);
        return true;
    });
}

TNachschlageFenster::~TNachschlageFenster()
{
    // Its fields must not reach the window whose own part is gone.
    verstummeZumAbbau(this);
}

void zeigeNeuesNachschlageFenster(QWidget* form, QMdiSubWindow* rahmen)
{
    TranslateProperties(form);
    if (!rahmen) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        return;
    }
    zeigeImRahmen(form, rahmen, rahmen->geometry());
    // A maximized frame keeps its place.
    if (rahmen->isMaximized()) return;
    // Without an MDI area the size is invalid (-1 by -1), so both offsets come out negative and
    // are clamped to 0, which puts the frame at the top left.
    const QSize bereich = rahmen->mdiArea() ? rahmen->mdiArea()->viewport()->size() : QSize();
    // Example: an area of 1000×700 and a frame of 400×300 give x = 300 and y = (700 − 300 − 30) /
    // 2 = 185.
    rahmen->move(qMax(0, (bereich.width() - rahmen->width()) / 2),
                 qMax(0, (bereich.height() - rahmen->height() - 30) / 2));
}
