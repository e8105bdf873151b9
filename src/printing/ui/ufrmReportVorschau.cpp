/*
 * Shows a laid-out TReportDokument page by page in a modal dialog. TSeitenAnsicht draws the one
 * page the dialog points it at, and sizes itself to the zoom so the scroll area around it scrolls.
 * Every change of page or zoom passes through zeigeSeite or setzeZoom into aktualisiere, which
 * hands page and zoom to the view and refreshes the label and navigation buttons. Printing and PDF
 * both work on the dialog's own copy of the document.
 */
#include "ufrmReportVorschau.h"

#include "uDialogDienst.h"
#include "uReportArchiv.h"
#include "uReportAusgabe.h"
#include "uReportDrucker.h"
#include "uTranslate.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

// The current page, drawn from the display list at the chosen zoom.
class TSeitenAnsicht : public QWidget {
public:
    explicit TSeitenAnsicht(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("pnlSeite")); }

    // The fixed size is the page converted to screen pixels (size times logical DPI over
    // kPunkteJeZoll) times the zoom; without a page it shrinks to 1×1 and paints only white. The
    // page is not owned: it points into the dialog's document.
    void setze(const TSeite* seite, double zoom)
    {
        m_seite = seite;
        m_zoom = zoom;
        const double faktor = zoom * logicalDpiX() / kPunkteJeZoll;
        setFixedSize(seite ? QSize(qRound(seite->groesse.width() * faktor), qRound(seite->groesse.height() * faktor))
                           : QSize(1, 1));
        update();
    }

protected:
    // The painter is scaled by the zoom before richteMalerEin and zeichneSeite, so the drawing
    // code meets the zoom only through the painter's transform.
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.fillRect(rect(), Qt::white);
        if (!m_seite) return;
        maler.scale(m_zoom, m_zoom);
        richteMalerEin(maler);
        zeichneSeite(maler, *m_seite);
    }

private:
    const TSeite* m_seite = nullptr;
    double m_zoom = 1.0;
};

namespace {

QToolButton* knopf(QWidget* parent, const char* name, const QString& text, const QString& tipp)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(tipp);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

// Must stay ascending: the shrink and grow buttons walk it in order to find the neighbouring step,
// and setzeZoom clamps to its first and last entries.
constexpr double kZoomStufen[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

}  // namespace

TfrmReportVorschau::TfrmReportVorschau(TReportDokument dokument, QWidget* parent)
    : TDialogFenster(parent), m_dokument(std::move(dokument))
{
    setObjectName(QStringLiteral("frmReportVorschau"));
    setWindowTitle(m_dokument.titel.isEmpty() ? _("Vorschau") : _("Vorschau") + QStringLiteral(" - ") + m_dokument.titel);
    auto* leiste = new QHBoxLayout;
    m_btnErste = knopf(this, "btnErste", QStringLiteral("|<"), _("Erste Seite"));
    m_btnZurueck = knopf(this, "btnZurueck", QStringLiteral("<"), _("Vorige Seite"));
    m_lblSeite = new QLabel(this);
    m_lblSeite->setObjectName(QStringLiteral("lblSeite"));
    m_btnWeiter = knopf(this, "btnWeiter", QStringLiteral(">"), _("Nächste Seite"));
    m_btnLetzte = knopf(this, "btnLetzte", QStringLiteral(">|"), _("Letzte Seite"));
    auto* btnKleiner = knopf(this, "btnKleiner", QStringLiteral("−"), _("Verkleinern"));
    auto* btnGroesser = knopf(this, "btnGroesser", QStringLiteral("+"), _("Vergrößern"));
    auto* btnDrucken = knopf(this, "btnDrucken", _("Drucken"), _("Auf einem Drucker ausgeben"));
    auto* btnPDF = knopf(this, "btnPDF", _("PDF"), _("Als PDF-Datei speichern"));
    m_btnLayout = knopf(this, "btnLayout", _("&Layout"), _("Formular gestalten"));
    m_btnLayout->setEnabled(false);
    auto* btnSchliessen = knopf(this, "btnSchliessen", _("Schließen"), QString());
    for (QWidget* w : std::initializer_list<QWidget*>{m_btnErste, m_btnZurueck, m_lblSeite, m_btnWeiter, m_btnLetzte})
        leiste->addWidget(w);
    leiste->addSpacing(16);
    leiste->addWidget(btnKleiner);
    leiste->addWidget(btnGroesser);
    leiste->addSpacing(16);
    leiste->addWidget(btnDrucken);
    leiste->addWidget(btnPDF);
    leiste->addWidget(m_btnLayout);
    leiste->addStretch();
    leiste->addWidget(btnSchliessen);

    m_rollbereich = new QScrollArea(this);
    m_rollbereich->setObjectName(QStringLiteral("scrSeite"));
    m_rollbereich->setAlignment(Qt::AlignHCenter);
    m_rollbereich->setBackgroundRole(QPalette::Dark);
    m_ansicht = new TSeitenAnsicht(m_rollbereich);
    m_rollbereich->setWidget(m_ansicht);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addWidget(m_rollbereich, 1);

    connect(m_btnErste, &QToolButton::clicked, this, [this] { zeigeSeite(0); });
    connect(m_btnZurueck, &QToolButton::clicked, this, [this] { zeigeSeite(m_seite - 1); });
    connect(m_btnWeiter, &QToolButton::clicked, this, [this] { zeigeSeite(m_seite + 1); });
    connect(m_btnLetzte, &QToolButton::clicked, this, [this] { zeigeSeite(int(m_dokument.seiten.size()) - 1); });
    connect(btnKleiner, &QToolButton::clicked, this, [this] {
        // Shrinking picks the largest step below the current zoom, else the smallest: from 1.0 the
        // candidates are 0.5 and 0.75, so 0.75 wins; at 0.5 it stays. The 1e-9 keeps a step from
        // counting as below itself.
        double z = kZoomStufen[0];
        for (double s : kZoomStufen)
            if (s < m_zoom - 1e-9) z = s;
        setzeZoom(z);
    });
    connect(btnGroesser, &QToolButton::clicked, this, [this] {
        // Growing takes the first step above the current zoom (1.0 gives 1.25); at 2.0 nothing
        // changes.
        for (double s : kZoomStufen)
            if (s > m_zoom + 1e-9) return setzeZoom(s);
    });
    connect(btnDrucken, &QToolButton::clicked, this, &TfrmReportVorschau::btnDruckenClick);
    connect(btnPDF, &QToolButton::clicked, this, &TfrmReportVorschau::btnPDFClick);
    connect(btnSchliessen, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_btnLayout, &QToolButton::clicked, this, [this] {
        if (m_layout) m_layout();
    });
    // Within the screen, and the page's width within the window: the largest
    // zoom step up to 100 % at which the whole width shows.
    QSize groesse(900, 1000);
    // The start size is 900×1000 shrunk to the screen's available area less 40×60.
    if (const QScreen* schirm = screen())
        groesse = groesse.boundedTo(schirm->availableGeometry().size() - QSize(40, 60));
    resize(groesse);
    // Only the first page's width is checked against the room left after both margins, a scroll
    // bar, the frame and 8 pixels. Example: a page 800 pixels wide at 100 % with 700 pixels of
    // room fails at 1.0, fits at 0.75 (600), so the preview opens at 75 %. If even 0.5 fails it
    // still opens at 0.5; an empty document keeps 1.0.
    if (!m_dokument.seiten.empty()) {
        const double seitenBreite = m_dokument.seiten.front().groesse.width() * logicalDpiX() / kPunkteJeZoll;
        const int platz = groesse.width() - 2 * layout->contentsMargins().left() -
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * m_rollbereich->frameWidth() - 8;
        m_zoom = kZoomStufen[0];
        for (double stufe : kZoomStufen)
            if (stufe <= 1.0 && seitenBreite * stufe <= platz) m_zoom = stufe;
    }
    aktualisiere();
}

void TfrmReportVorschau::zeigeSeite(int seite)
{
    // With no pages the upper bound becomes 0, so m_seite stays 0 and aktualisiere shows no page.
    m_seite = qBound(0, seite, qMax(0, int(m_dokument.seiten.size()) - 1));
    aktualisiere();
}

void TfrmReportVorschau::setzeLayout(std::function<void()> layout)
{
    m_layout = std::move(layout);
    m_btnLayout->setEnabled(bool(m_layout));
}

void TfrmReportVorschau::setzeZoom(double zoom)
{
    // Clamped to the smallest and largest step, not snapped: after 0.9 the next shrink goes to
    // 0.75 and the next grow to 1.0.
    m_zoom = qBound(kZoomStufen[0], zoom, kZoomStufen[std::size(kZoomStufen) - 1]);
    aktualisiere();
}

void TfrmReportVorschau::aktualisiere()
{
    const int anzahl = int(m_dokument.seiten.size());
    // With no pages the view gets null, the label reads "Seite 0 von 0", and anzahl - 1 is -1, so
    // the forward buttons are disabled too.
    m_ansicht->setze(anzahl > 0 ? &m_dokument.seiten[m_seite] : nullptr, m_zoom);
    m_lblSeite->setText(_("Seite %1 von %2").arg(anzahl > 0 ? m_seite + 1 : 0).arg(anzahl));
    m_btnErste->setEnabled(m_seite > 0);
    m_btnZurueck->setEnabled(m_seite > 0);
    m_btnWeiter->setEnabled(m_seite < anzahl - 1);
    m_btnLetzte->setEnabled(m_seite < anzahl - 1);
}

void TfrmReportVorschau::keyPressEvent(QKeyEvent* ereignis)
{
    switch (ereignis->key()) {
    // The page keys go through zeigeSeite, which clamps, so PageDown on the last page does
    // nothing; other keys reach QDialog, which handles Escape.
    case Qt::Key_PageDown: zeigeSeite(m_seite + 1); return;
    case Qt::Key_PageUp: zeigeSeite(m_seite - 1); return;
    case Qt::Key_Home: zeigeSeite(0); return;
    case Qt::Key_End: zeigeSeite(int(m_dokument.seiten.size()) - 1); return;
    default: QDialog::keyPressEvent(ereignis);
    }
}

void TfrmReportVorschau::btnDruckenClick()
{
    if (!druckerVorhanden_und_OK()) return;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(m_dokument.titel);
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // "Print to File": Qt would write the file in place and call a full disk
    // a success; the PDF is written whole or not at all.
    if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty()) {
        if (schreibeAlsPdf(drucker.outputFileName())) Q_EMIT gedruckt();
        return;
    }
    QString fehler;
    // The copy count chosen in the print dialog is passed on; a failure shows its text and emits
    // nothing.
    if (!druckeDokument(m_dokument, drucker, drucker.copyCount(), &fehler)) {
        zeigeFehler(fehler);
        return;
    }
    Q_EMIT gedruckt();
}

void TfrmReportVorschau::btnPDFClick()
{
    // The proposed name is the title, or "Ausdruck" without one, plus ".pdf"; an empty path means
    // the user cancelled.
    const QString pfad = dialoge().dateiSpeichern(_("Als PDF-Datei speichern"),
                                                  (m_dokument.titel.isEmpty() ? _("Ausdruck") : m_dokument.titel)
                                                      + QStringLiteral(".pdf"),
                                                  _("PDF-Dateien (*.pdf)"));
    if (!pfad.isEmpty() && schreibeAlsPdf(pfad)) Q_EMIT pdfGeschrieben(pfad);
}

bool TfrmReportVorschau::schreibeAlsPdf(const QString& pfad)
{
    QString fehler;
    if (schreibePdf(m_dokument, pfad, &fehler)) return true;
    zeigeFehler(fehler);
    return false;
}

void zeigeVorschau(TReport& report, TReportEreignisse& ereignisse, QWidget* parent)
{
    // Modal; nachVorschau is raised once the dialog closes, however it was closed.
    TfrmReportVorschau vorschau(report.erzeuge(ereignisse), parent);
    vorschau.exec();
    ereignisse.nachVorschau(report);
}

bool zeigeArchiviertenBeleg(const QString& pfad, QWidget* parent)
{
    QString fehler;
    std::optional<TReportDokument> d = ladeArchiv(pfad, &fehler);
    if (!d) {
        zeigeFehler(fehler);
        return false;
    }
    // No setzeLayout is called, so the Layout button stays disabled.
    TfrmReportVorschau vorschau(std::move(*d), parent);
    vorschau.exec();
    return true;
}
