/*
 * Builds and runs the notes window: a search line, a list of notes and action buttons. The list is
 * filled from sucheNotizen, keeping only notes whose module the user's rights open. Each row shows
 * "Kunde" for a customer note but keeps the stored kind word in the user role of the Tabelle
 * column. auswahl reads that stored word back, so editing, deleting and showing the record all get
 * the kind as stored. Every successful edit or delete refills the list with the current search
 * text and reselects the note by its id.
 */
#include "ufrmNotizen.h"

#include "uDB.h"
#include "uFeldHelfer.h"
#include "uFensterAufrufe.h"
#include "ufrmBesitzer.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uHtmlSicher.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// A QPointer, so it turns null by itself once the window is destroyed.
QPointer<TfrmNotizen> frmNotizen;

namespace {

// Column indices in the order of the header labels; spId and spTabelleId are hidden but hold the
// keys that auswahl reads back.
enum TSpalte { spId, spDatum, spTabelle, spTabelleId, spText };

// The caption word of the editor for a note of that kind.
const char* titelWort(const QString& tabelle)
{
    if (tabelle == QLatin1String(sNotizPferd))
        return "Pferd";
    if (tabelle == QLatin1String(sNotizStall))
        return "Stall";
    if (tabelle == QLatin1String(sNotizLieferant))
        return "Lieferant";
    if (tabelle == QLatin1String(sNotizMitarbeiter))
        return "Mitarbeiter";
    return "Adresse";
}

// The module whose right opens the records of that kind: customers and
// suppliers are addresses, stables and staff the team.
TModul modulDerNotiz(const QString& tabelle)
{
    // A kind not listed here falls to TModul::Frei.
    if (tabelle == QLatin1String(sNotizBesitzer) || tabelle == QLatin1String(sNotizLieferant))
        return TModul::Adressen;
    if (tabelle == QLatin1String(sNotizPferd))
        return TModul::Pferde;
    if (tabelle == QLatin1String(sNotizStall) || tabelle == QLatin1String(sNotizMitarbeiter))
        return TModul::Staelle;
    return TModul::Frei;
}

} // namespace

TfrmNotizen::TfrmNotizen(QWidget* parent) : TArbeitsfenster(parent, QStringLiteral("frmNotizen"), sTabWort)
{
    auto* lblSuche = benannt(new QLabel(_("Suche"), this), "lblSuche");
    m_editSuch = benannt(new QLineEdit(this), "editSuch");
    auto* btnSuche = benannt(new QPushButton(QStringLiteral(">"), this), "btnSuche");
    btnSuche->setFixedWidth(skaliere(30));
    auto* oben = new QHBoxLayout;
    oben->addWidget(lblSuche);
    oben->addWidget(m_editSuch, 1);
    oben->addWidget(btnSuche);

    m_lvNotizen = benannt(new QTreeWidget(this), "lvNotizen");
    m_lvNotizen->setRootIsDecorated(false);
    m_lvNotizen->setUniformRowHeights(true);
    m_lvNotizen->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvNotizen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lvNotizen->setHeaderLabels({_("ID"), _("Datum"), _("Tabelle"), _("Tabelle-ID"), _("Bem.")});
    m_lvNotizen->setColumnHidden(spId, true);
    m_lvNotizen->setColumnHidden(spTabelleId, true);
    m_lvNotizen->setColumnWidth(spDatum, skaliere(100));
    m_lvNotizen->setColumnWidth(spTabelle, skaliere(60));
    m_lvNotizen->setColumnWidth(spText, skaliere(150));

    auto* btnNotiz = benannt(new QPushButton(_("Notiz"), this), "btnNotiz");
    m_btnDatensatz = benannt(new QPushButton(_("Datensatz"), this), "btnDatensatz");
    auto* btnLoeschen = benannt(new QPushButton(_("Löschen"), this), "btnLoeschen");
    auto* btnClose = benannt(new QPushButton(_("Schließen"), this), "btnClose");
    btnClose->setToolTip(_("Schließt dieses Fenster (<Esc>)"));
    auto* unten = new QHBoxLayout;
    unten->addWidget(btnNotiz);
    unten->addWidget(m_btnDatensatz);
    unten->addWidget(btnLoeschen);
    unten->addStretch(1);
    unten->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(m_lvNotizen, 1);
    layout->addLayout(unten);
    resize(skaliere(632), skaliere(422));
    merkeSpaltenbreiten(m_lvNotizen);

    connect(btnSuche, &QPushButton::clicked, this, [this] { fuelleNotizListe(m_editSuch->text()); });
    connect(btnNotiz, &QPushButton::clicked, this, &TfrmNotizen::bearbeiteNotiz);
    connect(m_btnDatensatz, &QPushButton::clicked, this, &TfrmNotizen::zeigeDatensatz);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmNotizen::loescheNotiz);
    connect(btnClose, &QPushButton::clicked, this, &TfrmNotizen::schliesseFenster);
    connect(m_lvNotizen, &QTreeWidget::itemDoubleClicked, this, &TfrmNotizen::bearbeiteNotiz);
    connect(m_lvNotizen, &QTreeWidget::currentItemChanged, this, &TfrmNotizen::aktualisiereKnoepfe);
    installiereTastenVorschau(this, [this](QKeyEvent* e) { return taste(e); });

    fuelleNotizListe(QString());
}

void TfrmNotizen::fuelleNotizListe(const QString& suchtext)
{
    // The selected note's id is taken before clear() deletes the items; it is 0 without a
    // selection.
    const int gewaehlt = m_lvNotizen->currentItem() ? m_lvNotizen->currentItem()->text(spId).toInt() : 0;
    m_lvNotizen->clear();
    QList<QTreeWidgetItem*> zeilen;
    for (const TNotiz& n : sucheNotizen(*DBase, suchtext)) {
        // Only the notes of records the user may open.
        if (!darf(modulDerNotiz(n.tabelle)))
            continue;
        auto* zeile = new QTreeWidgetItem;
        zeile->setText(spId, QString::number(n.nid));
        zeile->setText(spDatum, datumZuText(n.datum));
        // Only the shown text is translated; the stored kind goes into the user role on the next
        // line, and auswahl reads it from there.
        zeile->setText(spTabelle, n.tabelle == QLatin1String(sNotizBesitzer) ? _("Kunde") : n.tabelle);
        zeile->setData(spTabelle, Qt::UserRole, n.tabelle);
        zeile->setText(spTabelleId, QString::number(n.tabelleId));
        zeile->setText(spText, n.text);
        // The tooltip shows the remark with its parts joined by line breaks, passed through
        // klartextTipp.
        zeile->setToolTip(spText, klartextTipp(notizText(n.bemerkung, QStringLiteral("\n"))));
        zeilen.append(zeile);
    }
    // All rows are added in one call, after the loop has built them.
    m_lvNotizen->addTopLevelItems(zeilen);
    // If the remembered note is no longer listed, no row becomes current and the buttons are
    // disabled accordingly.
    for (QTreeWidgetItem* zeile : std::as_const(zeilen))
        if (zeile->text(spId).toInt() == gewaehlt)
            m_lvNotizen->setCurrentItem(zeile);
    aktualisiereKnoepfe();
}

void TfrmNotizen::aktualisiereKnoepfe()
{
    QString tabelle;
    int tabelleId = 0, notizId = 0;
    // Enabled only for a selected customer note, the same test zeigeDatensatz makes before it
    // opens the owner window.
    m_btnDatensatz->setEnabled(auswahl(tabelle, tabelleId, notizId) && tabelle == QLatin1String(sNotizBesitzer));
}

bool TfrmNotizen::auswahl(QString& tabelle, int& tabelleId, int& notizId) const
{
    const QTreeWidgetItem* zeile = m_lvNotizen->currentItem();
    if (!zeile)
        return false;
    // Read from the user role rather than the text, because the text of a customer note is
    // "Kunde", not the stored kind word.
    tabelle = zeile->data(spTabelle, Qt::UserRole).toString();
    tabelleId = zeile->text(spTabelleId).toInt();
    notizId = zeile->text(spId).toInt();
    return true;
}

void TfrmNotizen::bearbeiteNotiz()
{
    QString tabelle;
    int tabelleId = 0, notizId = 0;
    if (!auswahl(tabelle, tabelleId, notizId))
        return;
    // The list is refilled only when the editor reports a change.
    if (::bearbeiteNotiz(tabelle, tabelleId, notizId, notizTitel(titelWort(tabelle)), this))
        fuelleNotizListe(m_editSuch->text());
}

void TfrmNotizen::loescheNotiz()
{
    QString tabelle;
    int tabelleId = 0, notizId = 0;
    if (auswahl(tabelle, tabelleId, notizId) && loescheNotizNachFrage(tabelle, tabelleId, notizId))
        fuelleNotizListe(m_editSuch->text());
}

void TfrmNotizen::zeigeDatensatz()
{
    QString tabelle;
    int tabelleId = 0, notizId = 0;
    if (auswahl(tabelle, tabelleId, notizId) && tabelle == QLatin1String(sNotizBesitzer))
        zeigeBesitzerFenster(tabelleId);
}

bool TfrmNotizen::taste(QKeyEvent* ereignis)
{
    // Enter in the search field runs the search; anywhere else it edits the selected note. Either
    // way the key is consumed; other keys go to formTasteGedrueckt.
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        if (focusWidget() == m_editSuch)
            fuelleNotizListe(m_editSuch->text());
        else
            bearbeiteNotiz();
        return true;
    }
    return formTasteGedrueckt(this, ereignis);
}

void TfrmNotizen::resizeEvent(QResizeEvent* ereignis)
{
    TArbeitsfenster::resizeEvent(ereignis);
    // The base class resizes first; then the last column is fitted to the new width.
    passeLetzteSpalteAn(m_lvNotizen);
}
