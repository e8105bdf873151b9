// The list frame of the orders window: the bar above the list and the list.
#include "ufrmAuftragListe.h"

#include "uDatum.h"
#include "uFuellen.h"
#include "uListenExport.h"
#include "uListenModell.h"
#include "uTranslate.h"
#include "uDatumFelder.h"
#include "ufrmAuftragPosten.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

TAuftragListe::TAuftragListe(const QString& anzeigeDatum, bool einKlick, std::function<QString()> titel,
                             QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlGesamt"));
    auto* leiste = new QHBoxLayout;
    cmbMonat = new QComboBox(this);
    cmbMonat->setObjectName(QStringLiteral("cmbMonat"));
    cmbMonat->addItem(_("* Alle *"));
    for (const QString& name : aMonatsNamen)
        cmbMonat->addItem(name);
    cmbJahr = new QComboBox(this);
    cmbJahr->setObjectName(QStringLiteral("cmbJahr"));
    fuelleJahre(cmbJahr);
    UpDown1 = new TPfeilPaar(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    btnAnzeigeTyp = new QToolButton(this);
    btnAnzeigeTyp->setObjectName(QStringLiteral("btnAnzeigeTyp"));
    btnAnzeigeTyp->setToolTip(_("Datum der Anzeige: Termin, Druck- oder Zahlungsdatum"));
    m_anzeigeMenue = new QMenu(btnAnzeigeTyp);
    const auto anzeigeEintrag = [this, &anzeigeDatum](const char* name, const QString& text, const QString& art) {
        QAction* a = m_anzeigeMenue->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        a->setChecked(art == anzeigeDatum);
        connect(a, &QAction::triggered, this, [this, art] { Q_EMIT anzeigeDatumGewaehlt(art); });
    };
    anzeigeEintrag("mnuTdatum", _("T - Termin"), QStringLiteral("T"));
    anzeigeEintrag("mnuDdatum", _("D - Druckdatum"), QStringLiteral("D"));
    anzeigeEintrag("mnuZdatum", _("Z - Zahlungsdatum"), QStringLiteral("Z"));
    btnAnzeigeTyp->setMenu(m_anzeigeMenue);
    btnAnzeigeTyp->setPopupMode(QToolButton::InstantPopup);
    btnAnzeigeTyp->setText(anzeigeDatum);
    auto* lblSuche = new QLabel(_("Suche:"), this);
    editSuche = new QLineEdit(this);
    editSuche->setObjectName(QStringLiteral("editSuche"));
    editSuche->setClearButtonEnabled(true);
    cmbSortier = new QComboBox(this);
    cmbSortier->setObjectName(QStringLiteral("cmbSortier"));
    btnSort = new QToolButton(this);
    btnSort->setObjectName(QStringLiteral("btnSort"));
    lblLoad = new QLabel(this);
    lblLoad->setObjectName(QStringLiteral("lblLoad"));
    lblLoad->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    leiste->addWidget(cmbMonat);
    leiste->addWidget(cmbJahr);
    leiste->addWidget(UpDown1);
    leiste->addWidget(btnAnzeigeTyp);
    leiste->addSpacing(12);
    leiste->addWidget(lblSuche);
    leiste->addWidget(editSuche, 1);
    leiste->addWidget(cmbSortier);
    leiste->addWidget(btnSort);
    leiste->addWidget(lblLoad);

    // The list as shown: exported to a file, or shown in the browser.
    auto* btnExport = new QToolButton(this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setText(_("Export"));
    btnExport->setToolTip(_("Liste exportieren"));
    btnExport->setMenu(erzeugeExportMenue(btnExport, [this, titel] { return exportListe(lstvAuftraege, titel()); }));
    btnExport->setPopupMode(QToolButton::InstantPopup);
    auto* btnHtml = new QToolButton(this);
    btnHtml->setObjectName(QStringLiteral("btnHtml"));
    btnHtml->setText(QStringLiteral("HTML"));
    btnHtml->setToolTip(_("Liste im Browser zeigen"));
    connect(btnHtml, &QToolButton::clicked, this,
            [this, titel] { zeigeListeImBrowser(exportListe(lstvAuftraege, titel())); });
    leiste->addWidget(btnExport);
    leiste->addWidget(btnHtml);

    lstvAuftraege = new TListenAnsicht(this);
    lstvAuftraege->setObjectName(QStringLiteral("lstvAuftraege"));
    lstvAuftraege->setSelectionMode(einKlick ? QAbstractItemView::SingleSelection
                                            : QAbstractItemView::ExtendedSelection);
    lstvAuftraege->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* alleDesKunden = new QAction(_("alle Vorgänge des Kunden"), lstvAuftraege);
    alleDesKunden->setObjectName(QStringLiteral("mnuAlleVorgdesKunden"));
    lstvAuftraege->addAction(alleDesKunden);
    connect(alleDesKunden, &QAction::triggered, this, &TAuftragListe::alleVorgaengeDesKunden);
    auto* alsPdf = new QAction(_("als PDF ausgeben"), lstvAuftraege);
    alsPdf->setObjectName(QStringLiteral("mnuAlsPDF"));
    lstvAuftraege->addAction(alsPdf);
    connect(alsPdf, &QAction::triggered, this, [this] { Q_EMIT alsPdfAusgeben(false); });
    auto* perEmail = new QAction(_("per Email versenden"), lstvAuftraege);
    perEmail->setObjectName(QStringLiteral("mnuPerEmail"));
    lstvAuftraege->addAction(perEmail);
    connect(perEmail, &QAction::triggered, this, [this] { Q_EMIT alsPdfAusgeben(true); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(leiste);
    layout->addWidget(lstvAuftraege, 1);
}

void TAuftragListe::zeigeAnzeigeDatum(const QString& art)
{
    btnAnzeigeTyp->setText(art);
    for (QAction* a : m_anzeigeMenue->actions())
        a->setChecked(a->objectName().at(3) == art.at(0));
}
