/*
 * Shows one statistic per year as a chart and lets the user print it or copy it. The constructor
 * builds the toolbar, presets year and type from the shared nStatistikJahr and nStatistikTyp, and
 * draws. A change of type or year recomputes m_tabelle with berechneStatistik before zeichne
 * builds a new chart. A change of display style only redraws from the stored table.
 * registriereStatistik sets those shared presets from menu entries or a page context before
 * opening the single window held in frmStatistik.
 */
#include "ufrmStatistik.h"

#include "uDB.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDialogDienst.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uI.h"
#include "uKontext.h"
#include "uReportDrucker.h"
#include "uStatistikDiagramm.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Being a QPointer, this becomes null when the window is destroyed.
QPointer<TfrmStatistik> frmStatistik;

namespace {

QLabel* beschriftung(QWidget* eltern, const QString& text, QWidget* fuer)
{
    auto* l = new QLabel(text, eltern);
    l->setBuddy(fuer);
    return l;
}

QToolButton* pfeil(QWidget* eltern, const char* name, Qt::ArrowType richtung)
{
    auto* k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setArrowType(richtung);
    k->setAutoRaise(true);
    return k;
}

}  // namespace

TfrmStatistik::TfrmStatistik(QWidget* parent)
    : TArbeitsfenster(parent, QStringLiteral("frmStatistik"), sTabWort)
{
    cmbStat = new QComboBox(this);
    cmbStat->setObjectName(QStringLiteral("cmbStat"));
    cmbJahr = new QComboBox(this);
    cmbJahr->setObjectName(QStringLiteral("cmbJahr"));
    UpDown1 = new QWidget(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    auto* zurueck = pfeil(UpDown1, "UpDown1Zurueck", Qt::LeftArrow);
    auto* vor = pfeil(UpDown1, "UpDown1Vor", Qt::RightArrow);
    auto* pfeile = new QHBoxLayout(UpDown1);
    pfeile->setContentsMargins(0, 0, 0, 0);
    pfeile->setSpacing(0);
    pfeile->addWidget(zurueck);
    pfeile->addWidget(vor);
    cmbAnzeige = new QComboBox(this);
    cmbAnzeige->setObjectName(QStringLiteral("cmbAnzeige"));
    btnPrint = new QPushButton(_("Drucken"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setToolTip(_("Druckt sofort auf den aktuellen Standarddrucker"));
    btnClipboard = new QPushButton(_("Clipboard"), this);
    btnClipboard->setObjectName(QStringLiteral("btnClipboard"));
    btnClipboard->setToolTip(_("Kopiert die Grafik in die Zwischenablage (engl. Clipboard)"));
    AABsoftGraph1 = new QChartView(this);
    AABsoftGraph1->setObjectName(QStringLiteral("AABsoftGraph1"));
    AABsoftGraph1->setRenderHint(QPainter::Antialiasing);

    auto* leiste = new QWidget(this);
    leiste->setFixedHeight(skaliere(33));
    auto* oben = new QHBoxLayout(leiste);
    oben->setContentsMargins(skaliere(6), 0, skaliere(6), 0);
    oben->addWidget(beschriftung(leiste, _("Typ"), cmbStat));
    oben->addWidget(cmbStat, 3);
    oben->addSpacing(skaliere(10));
    oben->addWidget(beschriftung(leiste, _("Jahr"), cmbJahr));
    oben->addWidget(cmbJahr, 1);
    oben->addWidget(UpDown1);
    oben->addSpacing(skaliere(10));
    m_lblAnzeige = beschriftung(leiste, _("Anzeige"), cmbAnzeige);
    oben->addWidget(m_lblAnzeige);
    oben->addWidget(cmbAnzeige, 1);
    oben->addStretch();
    oben->addWidget(btnPrint);
    oben->addWidget(btnClipboard);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(leiste);
    layout->addWidget(AABsoftGraph1, 1);

    // The year of the presets; 0 means the working date's year, which is kept.
    fuelleJahre(cmbJahr);
    // A preset of 0 is replaced by the working date's year and stored back into nStatistikJahr.
    if (nStatistikJahr == 0) nStatistikJahr = quint16(tdArbeitsdatum.jahr);
    const int jahrEintrag = cmbJahr->findText(QString::number(nStatistikJahr));
    // If the year is not in the list, the combo box keeps the entry that fuelleJahre left
    // selected.
    if (jahrEintrag >= 0) cmbJahr->setCurrentIndex(jahrEintrag);

    cmbAnzeige->addItems({_("Balkengrafik"), _("Fieberkurve")});
    cmbAnzeige->setCurrentIndex(0);
    // The line style is offered in German only; elsewhere every chart is bars.
    const bool deutsch = istDeutsch();
    cmbAnzeige->setVisible(deutsch);
    m_lblAnzeige->setVisible(deutsch);
    // The entries follow the order of TStatistikArt, so a combo index converts directly to that
    // type.
    for (int e = 0; e < kAnzahlStatistiken; ++e) cmbStat->addItem(statistikName(TStatistikArt(e)));
    cmbStat->setCurrentIndex(int(statistikAusTyp(nStatistikTyp)));

    // activated fires only on user choice, not on setCurrentIndex. That is why blaettereJahr calls
    // typOderJahrGeaendert itself.
    connect(cmbStat, &QComboBox::activated, this, &TfrmStatistik::typOderJahrGeaendert);
    connect(cmbJahr, &QComboBox::activated, this, &TfrmStatistik::typOderJahrGeaendert);
    connect(zurueck, &QToolButton::clicked, this, [this] { blaettereJahr(-1); });
    connect(vor, &QToolButton::clicked, this, [this] { blaettereJahr(1); });
    connect(cmbAnzeige, &QComboBox::activated, this, &TfrmStatistik::zeichne);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmStatistik::druckeDiagramm);
    connect(btnClipboard, &QPushButton::clicked, this, &TfrmStatistik::kopiereDiagramm);

    resize(skaliere(740), skaliere(494));
    // Keys reach the window before its controls: Esc closes it from any of them.
    installiereTastenVorschau(this, [this](QKeyEvent* taste) { return escSchliesst(this, taste); });
    zeigeStatistik();
}

int TfrmStatistik::gewaehltesJahr() const
{
    bool zahl = false;
    const int jahr = cmbJahr->currentText().toInt(&zahl);
    // Text that is not a number (for example an "all years" entry) gives 0.
    return zahl ? jahr : 0;
}

bool TfrmStatistik::istLinie() const
{
    // isVisibleTo ignores whether the window itself is shown yet, so the style is known while the
    // constructor draws. A hidden combo box always means bars.
    return cmbAnzeige->isVisibleTo(this) && cmbAnzeige->currentIndex() == 1;
}

void TfrmStatistik::typOderJahrGeaendert()
{
    const int typ = statistikTyp(TStatistikArt(cmbStat->currentIndex()));
    // A negative mapping leaves the stored preset unchanged, but the chart is still recomputed.
    if (typ >= 0) nStatistikTyp = quint8(typ);
    zeigeStatistik();
}

void TfrmStatistik::blaettereJahr(int schritt)
{
    // Clamping keeps the arrows at the ends of the list: at the first entry, going back by one
    // stays at index 0.
    cmbJahr->setCurrentIndex(qBound(0, cmbJahr->currentIndex() + schritt, cmbJahr->count() - 1));
    typOderJahrGeaendert();
}

void TfrmStatistik::zeigeStatistik()
{
    if (!DBase) return;
    // The current year from the clock is passed along with the chosen year.
    m_tabelle = berechneStatistik(*DBase, TStatistikArt(cmbStat->currentIndex()), gewaehltesJahr(), jetzt().date().year());
    zeichne();
}

void TfrmStatistik::zeichne()
{
    QChart* alt = AABsoftGraph1->chart();
    // The view releases but does not delete the previous chart, so it is deleted here once the new
    // one is in place.
    AABsoftGraph1->setChart(erzeugeStatistikDiagramm(m_tabelle, istLinie()));
    delete alt;
}

bool TfrmStatistik::druckeDiagramm()
{
    if (!druckerVorhanden_und_OK()) return false;
    const std::unique_ptr<QPrinter> drucker = erzeugeDrucker(standardDrucker());
    if (!drucker) {
        zeigeInfo(_("Kein gültiger Drucker installiert!"));
        return false;
    }
    // The statistic's title names the print job.
    drucker->setDocName(m_tabelle.titel);
    drucker->setPageOrientation(QPageLayout::Landscape);
    QPainter maler;
    if (!maler.begin(drucker.get())) {
        zeigeFehler(_("Der Drucker \"%1\" kann nicht angesprochen werden.").arg(drucker->printerName()));
        return false;
    }
    // The chart is laid out again for the page, so it prints sharp and whole.
    QChartView seite;
    seite.setRenderHint(QPainter::Antialiasing);
    seite.setChart(erzeugeStatistikDiagramm(m_tabelle, istLinie()));
    const QRect ziel = maler.viewport();
    // The width is fixed and the height follows the page's ratio. For example, a 4000×2800
    // viewport gives a height of 0.7 × skaliere(1000). qMax prevents a division by zero.
    seite.resize(skaliere(1000), skaliere(1000) * ziel.height() / qMax(1, ziel.width()));
    // The whole view is scaled into the page viewport.
    seite.render(&maler, QRectF(ziel), seite.rect());
    return maler.end();
}

void TfrmStatistik::kopiereDiagramm()
{
    // The clipboard gets a pixmap of the chart exactly as it appears on screen.
    QApplication::clipboard()->setPixmap(AABsoftGraph1->grab());
}

void registriereStatistik()
{
    registriereFenster(TModul::Abrechnung, frmStatistik);
    // Each menu entry sets its own fixed type number before opening the window.
    static const std::pair<const char*, quint8> kMenue[] = {
        {"mnuStatistik1", 6}, {"mnuStatistikMit", 7}, {"mnuStatistik2", 3}, {"mnuStatistik3", 4}};
    for (const auto& [name, typ] : kMenue)
        registriereBefehl(QString::fromLatin1(name), TModul::Abrechnung, [typ] {
            nStatistikTyp = typ;
            oeffneArbeitsfenster(frmStatistik);
        });
    registriereBefehl(QStringLiteral("Statistik"), TModul::Abrechnung, [](const QString& kontext) {
        const TSeitenKontext seite = TSeitenKontext::ausText(kontext);
        bool typOk = false;
        const int typ = seite.seite.toInt(&typOk);
        // Page values outside 0 to 7, or that are not numbers, leave the stored type unchanged.
        if (typOk && typ >= 0 && typ <= 7) nStatistikTyp = quint8(typ);
        if (seite.wert) {
            // Anything that is no year ("* Alle *") counts as all years' preset 0.
            bool jahrOk = false;
            const int jahr = seite.wert->toInt(&jahrOk);
            // Years outside 1 to 65535 also become 0, which the constructor replaces with the
            // working date's year.
            nStatistikJahr = jahrOk && jahr > 0 && jahr < 65536 ? quint16(jahr) : 0;
        }
        oeffneArbeitsfenster(frmStatistik);
    });
}
