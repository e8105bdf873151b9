/*
 * Shows one picture in a modal dialog: a header panel (Panel1) holds the size label, the
 * description and the buttons, and sits above a picture area (Panel2) that holds the draggable
 * TBildFlaeche. On the first show, showEvent reads the file named by the window title, sizes the
 * window to it, and after the base show picks original or fitted display. From then on, each
 * resize refits the picture. Paging sets a new title, reloads the file, resizes the window and
 * refits. m_bild is the picture every step works on, and m_laedt marks the first show.
 */
#include "ufrm_anzeige_bild.h"

#include "uBildAnsicht.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uFensterTeile.h"
#include "uI.h"
#include "uPferdFotos.h"
#include "uProzess.h"
#include "uTranslate.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// The picture, drawn scaled smoothly into whatever size it is given, and
// moved by dragging with any mouse button.
class TBildFlaeche : public QWidget {
public:
    explicit TBildFlaeche(QWidget* eltern) : QWidget(eltern) { setCursor(Qt::OpenHandCursor); }
    QImage bild;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole image is stretched to the widget's rectangle, so the geometry the dialog sets
        // is also the scale.
        maler.drawImage(rect(), bild);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        m_zieht = true;
        // Positions are global so that moving the widget does not shift the reference point: a
        // press at (100,100) with pos (10,10), followed by the mouse at (130,90), moves the widget
        // to (40,0).
        m_start = e->globalPosition().toPoint();
        m_lage = pos();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (m_zieht)
            move(m_lage + e->globalPosition().toPoint() - m_start);
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_zieht = false; }

private:
    bool m_zieht = false;
    QPoint m_start;
    QPoint m_lage;
};

namespace {
// Margin around the picture; the window and the fitted area use it twice in width.
constexpr int kRand = 10;
}

Tfrm_anzeige_bild::Tfrm_anzeige_bild(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frm_anzeige_bild"));
    Panel1 = benannt(new QWidget(this), "Panel1");
    Panel2 = benannt(new QWidget(this), "Panel2");
    Panel2->setAutoFillBackground(true);
    Image1 = benannt(new TBildFlaeche(Panel2), "Image1");
    lblGroesse = benannt(new QLabel(Panel1), "lblGroesse");
    lblName = benannt(new QLabel(Panel1), "lblName");
    lblName->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const auto knopf = [this](const char* name, const QString& text) {
        auto* k = benannt(new QPushButton(text, Panel1), name);
        // Keeps a focused button from becoming the dialog's default button.
        k->setAutoDefault(false);
        return k;
    };
    auto* btnClose = knopf("btnClose", _("Schließen"));
    btnClose->setToolTip(_("Schließt dieses Fenster (<Esc>)"));
    auto* btnVerzeichnis = knopf("btnVerzeichnis", _("Verzeichnis öffnen"));
    auto* btnOptimal = knopf("btnOptimal", _("Optimale Größe"));
    auto* btnOriginal = knopf("btnOriginal", _("Tatsächliche Größe"));
    btnZurueck = knopf("btnZurueck", QStringLiteral("<"));
    btnZurueck->setToolTip(_("Vorheriges Bild"));
    btnVor = knopf("btnVor", QStringLiteral(">"));
    btnVor->setToolTip(_("Nächstes Bild"));
    // Rejecting ends exec() in zeigeBildAn.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnVerzeichnis, &QPushButton::clicked, this, &Tfrm_anzeige_bild::btnVerzeichnisClick);
    connect(btnOptimal, &QPushButton::clicked, this, &Tfrm_anzeige_bild::btnOptimalClick);
    connect(btnOriginal, &QPushButton::clicked, this, &Tfrm_anzeige_bild::btnOriginalClick);
    connect(btnZurueck, &QPushButton::clicked, this, &Tfrm_anzeige_bild::btnZurueckClick);
    connect(btnVor, &QPushButton::clicked, this, &Tfrm_anzeige_bild::btnVorClick);

    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {btnClose, btnVerzeichnis, btnOptimal, btnOriginal, btnZurueck, btnVor})
        knoepfe->addWidget(k);
    knoepfe->addStretch(1);
    auto* kopf = new QVBoxLayout(Panel1);
    kopf->addWidget(lblGroesse);
    kopf->addWidget(lblName);
    kopf->addLayout(knoepfe);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2, 1);
    TranslateProperties(this);
}

void Tfrm_anzeige_bild::setzeBild(const QImage& bild)
{
    m_bild = bild;
    Image1->bild = bild;
    // Starts at the picture's own size; btnOriginalClick or btnOptimalClick place it later.
    Image1->resize(bild.size());
    lblGroesse->setText(_("Größe") + QStringLiteral(": %1 x %2").arg(bild.height()).arg(bild.width()));
    Image1->update();
}

QRect Tfrm_anzeige_bild::bildGeometrie() const
{
    return Image1->geometry();
}

void Tfrm_anzeige_bild::ladeDatei(const QString& datei)
{
    if (!datei.isEmpty()) {
        // On a rejected or unreadable file the error is shown, but the result is still passed to
        // setzeBild. An empty name re-shows the picture already held in m_bild, with "-" as
        // description.
        const TBildDatei gelesen = leseBildDatei(datei);
        if (!gelesen.abgelehnt.isEmpty())
            zeigeFehler(gelesen.abgelehnt);
        else if (!gelesen.ok())
            zeigeFehler(_("Unsupported image file, or not an image!") + QLatin1Char('\n') + datei);
        setzeBild(gelesen.bild);
    } else {
        setzeBild(m_bild);
    }
    lblName->setText(_("Beschreibung") + QStringLiteral(": ") + (datei.isEmpty() ? QStringLiteral("-") : fotoBeschreibung(datei)));
}

void Tfrm_anzeige_bild::passeFensterAn()
{
    // With no screen, a 1024x768 area is assumed.
    const QRect schirm = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int kopf = Panel1->sizeHint().height();
    const int mindestBreite = Panel1->sizeHint().width();
    // For an 800x600 picture, a header 120 high and 500 wide, and a 1920x1040 screen: 600+120+10 <
    // 1040, so the window becomes 820 x 740. A larger picture gets the whole screen, less 28 in
    // height.
    if (m_bild.width() < schirm.width() && m_bild.height() + kopf + kRand < schirm.height()) {
        resize(std::max(m_bild.width(), mindestBreite) + 2 * kRand, m_bild.height() + kopf + 2 * kRand);
        zentriereFormular(this);
    } else {
        setGeometry(schirm.left(), schirm.top(), schirm.width(), schirm.height() - 28);
    }
}

void Tfrm_anzeige_bild::showEvent(QShowEvent* ereignis)
{
    // m_laedt is true only until the first show completes; later shows skip this setup.
    if (m_laedt) {
        const bool mitListe = !BildListe.isEmpty();
        btnZurueck->setVisible(mitListe);
        btnVor->setVisible(mitListe);
        if (mitListe)
            nBildIndex = std::clamp(nBildIndex, 0, int(BildListe.size()) - 1);
        // The title is the file path; it is empty when the opener supplied the picture with
        // setzeBild.
        ladeDatei(windowTitle());
        passeFensterAn();
    }
    QDialog::showEvent(ereignis);
    // The choice uses Panel2's size, read after the base showEvent. m_laedt is cleared first so
    // that later resizes refit.
    if (m_laedt) {
        m_laedt = false;
        zeigeBeimOeffnen();
    }
}

void Tfrm_anzeige_bild::zeigeBeimOeffnen()
{
    // The window was made to hold the picture: it shows at its own size,
    // sharp, and only a later change of the window fits it. A picture larger
    // than the screen is fitted at once, so the whole photo shows first.
    const QSize flaeche = Panel2->size();
    if (m_bild.width() <= flaeche.width() && m_bild.height() <= flaeche.height())
        btnOriginalClick();
    else
        btnOptimalClick();
}

void Tfrm_anzeige_bild::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    // During the first show, the resize caused by passeFensterAn must not fit the picture;
    // zeigeBeimOeffnen decides instead.
    if (!m_laedt)
        btnOptimalClick();
}

void Tfrm_anzeige_bild::btnOptimalClick()
{
    // The area is Panel2 less 20 in width and 10 in height, shifted by (10,5). A Panel2 of 820x620
    // gives 800x610 at offset (10,5).
    const QSize flaeche(std::max(0, Panel2->width() - 2 * kRand), std::max(0, Panel2->height() - kRand));
    Image1->setGeometry(optimalesBildRechteck(m_bild.size(), flaeche).translated(kRand, kRand / 2));
}

void Tfrm_anzeige_bild::btnOriginalClick()
{
    Image1->setGeometry(zentriertesBildRechteck(m_bild.size(), Panel2->size()));
}

void Tfrm_anzeige_bild::blaettereNach(bool vor)
{
    // An unchanged or negative index leaves the current picture in place.
    const int neu = blaettere(nBildIndex, int(BildListe.size()), vor);
    if (neu == nBildIndex || neu < 0)
        return;
    nBildIndex = neu;
    // The title is set first because btnVerzeichnisClick reads the path from it.
    setWindowTitle(BildListe[neu].datei);
    ladeDatei(BildListe[neu].datei);
    // Each picture gets its window as at opening: a larger one is not
    // shrunk into the window of a small one.
    passeFensterAn();
    // Also covers the case where passeFensterAn leaves the size unchanged and no resizeEvent
    // refits.
    btnOptimalClick();
}

void Tfrm_anzeige_bild::btnVerzeichnisClick()
{
    // A picture held only in memory has no folder to open.
    if (!windowTitle().isEmpty())
        zeigeOrdner(QFileInfo(windowTitle()).absolutePath());
}

void zeigeBildAn(const QString& datei, QWidget* eltern, const QList<TBildListenEintrag>& liste, int index)
{
    // The list and index must be set before exec(), because showEvent reads them.
    Tfrm_anzeige_bild fenster(eltern);
    fenster.setWindowTitle(datei);
    fenster.BildListe = liste;
    fenster.nBildIndex = index;
    fenster.exec();
}
