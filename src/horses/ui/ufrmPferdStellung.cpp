/*
 * Builds and runs the stance chooser: five clickable pictures with captions in one row, with OK
 * and Abbruch below. The constructor only lays out the widgets. showEvent loads the pictures and
 * captions for the side in sSeite and marks nStellung, so the opener sets both before showing.
 * Clicking a picture calls waehle, which records the stance and thickens that picture's frame. OK
 * writes the stance for a stored horse and accepts; reject sets -1.
 */
#include "ufrmPferdStellung.h"

#include "pferdDetailU.h"
#include "uDB.h"
#include "uFehlerMeldung.h"
#include "uFensterTeile.h"
#include "uI.h"
#include "uStellungsBild.h"
#include "uTranslate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPferdStellung::TfrmPferdStellung(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmPferdStellung"));
    m_lblHinweis = benannt(new QLabel(_("Wählen Sie eine Stellung für dieses Pferd:"), this), "lblHinweis");
    auto* raster = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        auto* bild = new TStellungsBild(this);
        bild->setObjectName(QStringLiteral("imgStellung%1").arg(i + 1));
        auto* text = new QLabel(this);
        text->setObjectName(QStringLiteral("lblStellung%1").arg(i + 1));
        text->setAlignment(Qt::AlignHCenter);
        raster->addWidget(bild, 0, i);
        raster->addWidget(text, 1, i);
        m_bilder << bild;
        m_texte << text;
        // Stances count from 1, so the picture at index i stands for stance i + 1. The lambda
        // captures that number by value.
        const int stellung = i + 1;
        connect(bild, &TStellungsBild::geklickt, this, [this, stellung] { waehle(stellung); });
        // A double click first selects the picture, then confirms.
        connect(bild, &TStellungsBild::doppelGeklickt, this, &TfrmPferdStellung::btnOKClick);
    }
    auto* btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnOK->setDefault(true);
    auto* btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    connect(btnOK, &QPushButton::clicked, this, &TfrmPferdStellung::btnOKClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &TfrmPferdStellung::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblHinweis);
    layout->addLayout(raster);
    layout->addLayout(knoepfe);
    TranslateProperties(this);
    resize(skaliere(560), skaliere(250));
    zentriereFormular(this);
}

void TfrmPferdStellung::showEvent(QShowEvent* ereignis)
{
    // Any side other than exactly "vorne" gets the hind pictures and texts.
    const bool vorne = sSeite == QLatin1String("vorne");
    setWindowTitle(_("Stellung") + QLatin1Char(' ') + sSeite);
    for (int i = 0; i < 5; ++i) {
        m_bilder[i]->setzeBild(stellungsBildName(vorne, i + 1));
        m_texte[i]->setText(stellungsText(vorne, i + 1));
    }
    // Marks the stance the opener set. With 0 no picture matches, so every frame stays at width 1.
    waehle(nStellung);
    QDialog::showEvent(ereignis);
}

void TfrmPferdStellung::waehle(int stellung)
{
    nStellung = stellung;
    // The chosen picture gets frame width 2 and all others width 1, so only one ever looks
    // selected.
    for (int i = 0; i < m_bilder.size(); ++i)
        m_bilder[i]->setzeRahmenBreite(i + 1 == stellung ? 2 : 1);
}

void TfrmPferdStellung::btnOKClick()
{
    // With id 0 nothing is written and the dialog accepts at once. If the write fails, the dialog
    // stays open and nStellung keeps the choice.
    if (nPferdID != 0
        && !fuehreAusMitFehlerMeldung([&] { setzePferdStellung(*DBase, nPferdID, sSeite == QLatin1String("vorne"), nStellung); }))
        return;
    accept();
}

void TfrmPferdStellung::reject()
{
    nStellung = -1;
    QDialog::reject();
}
