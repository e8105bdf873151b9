/*
 * Builds and runs the open-items window. The constructor takes the pending filter text, lays out
 * the controls and shows that context. Every later change of year, sort, direction or search, a
 * finished print, a booked payment or a data notice about orders leads back to fuelleListe.
 * fuelleListe reads the rows through filter() and ladeOffenePosten into m_posten, rebuilds the
 * tree in that same order and recomputes the sum, so druckListe can match tree row i to
 * m_posten[i]. Printing builds its request in druckAnfrage for the print dialog. m_aufbau keeps
 * the signal handlers from filling the list while the window is still being built.
 */
#include "ufrmMahnung.h"

#include "auftragListeU.h"
#include "besitzerU.h"
#include "uAuftragUiTeile.h"
#include "uDB.h"
#include "uDatenMelder.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uIcons.h"
#include "uKontext.h"
#include "uListenEinstellungen.h"
#include "uListenExport.h"
#include "uSchema.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "ufrmAuftrag.h"
#include "ufrmVerbuchen.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// A guarded pointer: it reads null once the window is destroyed, so callers can test it before
// use.
QPointer<TfrmMahnung> frmMahnung;
// Starts at 2, so the first window of a run shows the open amount; schalteSumme cycles it, and
// windows opened later start with the last choice.
int nSummenModus = 2;

namespace {

// The fallback sort column, used when the ini names none or names one that cmbSortier does not
// offer.
const char* const kStandardSortFeld = "Gedrucktam";

// Title, width and alignment of one list column; a width of 0 hides the column (see
// baueOberflaeche).
struct TSpaltenKopf {
    const char* titel;
    int breite;
    Qt::Alignment ausrichtung;
};
// Indexed by TfrmMahnung::Spalte, so its order must match the enum entry for entry. Bezeichnung,
// ID, Währungsflag and Termin have width 0 and stay hidden, but the items still carry their texts,
// and gewaehlteId and the print list read the id from spId.
const TSpaltenKopf kSpalten[TfrmMahnung::spAnzahl] = {
    {"Anmahnen", 65, Qt::AlignHCenter}, {"Bezeichnung", 0, Qt::AlignHCenter}, {"ID", 0, Qt::AlignLeft},
    {"Rechnungs-Nr.", 85, Qt::AlignLeft}, {"Betrag", 60, Qt::AlignRight}, {"Mahngeb.", 60, Qt::AlignRight},
    {"Gesamt", 60, Qt::AlignRight}, {"Skonto", 60, Qt::AlignRight}, {"Bezahlt", 60, Qt::AlignRight},
    {"Offen", 60, Qt::AlignRight}, {"Whr.", 40, Qt::AlignLeft}, {"Währungsflag", 0, Qt::AlignLeft},
    {"Termin", 0, Qt::AlignLeft}, {"Rech.druck", 70, Qt::AlignLeft}, {"Kunde", 120, Qt::AlignLeft},
    {"Tage", 40, Qt::AlignLeft}, {"=> Stufe", 60, Qt::AlignLeft}, {"St1.druck", 70, Qt::AlignLeft},
    {"St2.druck", 70, Qt::AlignLeft}, {"St3.druck", 70, Qt::AlignLeft}, {"St4.druck", 70, Qt::AlignLeft}};

// The caption of btnSumme for nSummenModus; any value other than 0 or 1 reads as "Offen".
QString summenName(int modus)
{
    switch (modus) {
    case 0: return _("Summe");
    case 1: return _("Bezahlt");
    default: return _("Offen");
    }
}

// The row's texts, in column order.
QStringList zeilenTexte(const TOffenerPosten& p)
{
    // Starts with spAnzahl empty strings, so every column index exists before the assignments by
    // enum below and unset columns stay empty.
    QStringList t;
    for (int i = 0; i < TfrmMahnung::spAnzahl; ++i) t << QString();
    t[TfrmMahnung::spAnmahnen] = p.faellig ? _("Ja") : _("Nein");
    t[TfrmMahnung::spBezeichnung] = p.bezeichnung;
    t[TfrmMahnung::spId] = QString::number(p.id);
    t[TfrmMahnung::spRechnungsNr] = p.rechnungsNr;
    t[TfrmMahnung::spBetrag] = betragZuText(p.betrag.betrag);
    // The fee column shows an amount only when mahngebuehrein is 1; any other setting shows the
    // word "keine".
    t[TfrmMahnung::spGebuehr] = mahngebuehrein == 1 ? betragZuText(p.betrag.gebuehr) : _("keine");
    t[TfrmMahnung::spGesamt] = betragZuText(p.betrag.gesamt());
    t[TfrmMahnung::spSkonto] = p.skonto;
    // A refund booked as a negative payment shows as the sum counts it.
    t[TfrmMahnung::spBezahlt] = p.betrag.bezahlt != 0 ? betragZuText(p.betrag.bezahlt) : QString();
    // When nothing is paid, the word "offen" stands in place of an amount; any payment, even a
    // part one, shows the amount offen() gives.
    t[TfrmMahnung::spOffen] = p.betrag.bezahlt == 0 ? _("offen") : betragZuText(p.betrag.offen());
    t[TfrmMahnung::spWaehrung] = waehrungsText(p.waehrung);
    // The hidden column keeps the raw currency flag as a number next to its readable text.
    t[TfrmMahnung::spWaehrungsFlag] = QString::number(p.waehrung);
    t[TfrmMahnung::spTermin] = QString::number(p.termin);
    t[TfrmMahnung::spRechDruck] = tagText(p.daten.gedrucktam);
    // Only a positive owner id triggers a name lookup; 0 or less leaves the cell empty.
    t[TfrmMahnung::spKunde] = p.besitzer > 0 ? holeBesitzerName(*DBase, int(p.besitzer), 2) : QString();
    // A negative day count leaves the cell empty.
    t[TfrmMahnung::spTage] = p.tage >= 0 ? QString::number(p.tage) : QString();
    t[TfrmMahnung::spStufe] = QString::number(p.stufe);
    // Letters 1 to 4 go to spSt1 to spSt4, which follow one another in the enum, so spSt1 + brief
    // - 1 hits each in turn.
    for (int brief = 1; brief <= 4; ++brief) t[TfrmMahnung::spSt1 + brief - 1] = briefDatum(p, brief);
    return t;
}

}  // namespace

// Takes the pending filter text and clears the global, so a later opening without a new filter
// does not reuse the old one.
TfrmMahnung::TfrmMahnung(QWidget* parent)
    : TArbeitsfenster(parent, QStringLiteral("frmMahnung"), sTabWort)
{
    m_kontext = sMahnungFilter;
    sMahnungFilter.clear();
    baueOberflaeche();
    resize(skaliere(787), skaliere(422));
    merkeSpaltenbreiten(lstvMahnungen);
    // Enter moves on, Esc closes, as in the other forms; Ctrl+A (keyPressEvent)
    // is the window's own.
    installiereTastenVorschau(this);
    // This is the first fill of the list; zeigeKontext blocks cmbJahr's signals while it sets the
    // year.
    zeigeKontext(m_kontext);
    // From here on the year, sort and search handlers refill the list; before, they return at
    // once, so setting the controls during the build triggers no fill.
    m_aufbau = false;
    // A payment booked elsewhere (a bank statement, the orders window) or a
    // journal replayed shows at once.
    folgeDaten(this, {QStringLiteral("auftrag")}, [this] { fuelleListe(); });
}

// Creates and lays out every control and connects all handlers; it must run before zeigeKontext,
// which reads cmbJahr, cmbSortier and the list.
void TfrmMahnung::baueOberflaeche()
{
    auto* layout = new QVBoxLayout(this);

    auto* oben = new QHBoxLayout;
    cmbJahr = benannt(new QComboBox(this), "cmbJahr");
    fuelleJahre(cmbJahr);
    auto* zurueck = benannt(new QToolButton(this), "btnJahrZurueck");
    zurueck->setArrowType(Qt::LeftArrow);
    auto* vor = benannt(new QToolButton(this), "btnJahrVor");
    vor->setArrowType(Qt::RightArrow);
    cmbSortier = benannt(new QComboBox(this), "cmbSortier");
    btnSort = benannt(new QToolButton(this), "btnSort");
    editSuche = benannt(new QLineEdit(this), "editSuche");
    editSuche->setPlaceholderText(_("Suchen"));
    btnExport = benannt(new QToolButton(this), "btnExport");
    btnExport->setText(_("Export"));
    btnEinstellungen = benannt(new QToolButton(this), "btnEinstellungen");
    btnEinstellungen->setText(_("E"));
    btnEinstellungen->setToolTip(_("Einstellungen"));
    btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    btnHilfe->setFixedWidth(skaliere(28));
    btnHilfe->setVisible(hilfeInSprache());
    oben->addWidget(new QLabel(_("Jahr"), this));
    oben->addWidget(zurueck);
    oben->addWidget(cmbJahr);
    oben->addWidget(vor);
    oben->addSpacing(skaliere(12));
    oben->addWidget(new QLabel(_("Sortierung"), this));
    oben->addWidget(cmbSortier);
    oben->addWidget(btnSort);
    oben->addWidget(editSuche, 1);
    oben->addWidget(btnExport);
    oben->addWidget(btnEinstellungen);
    oben->addWidget(btnHilfe);
    layout->addLayout(oben);

    // Hidden as the window always shows the unpaid invoices only.
    chkAusgebucht = benannt(new QCheckBox(_("keine ausgeglichenen Posten"), this), "chkAusgebucht");
    // Kept checked, so filter() always sets keineAusgeglichenen.
    chkAusgebucht->setChecked(true);
    chkAusgebucht->hide();

    lstvMahnungen = benannt(new QTreeWidget(this), "lstvMahnungen");
    QStringList titel;
    QList<int> breiten;
    for (const TSpaltenKopf& s : kSpalten) {
        titel << QString::fromUtf8(s.titel);
        breiten << s.breite;
    }
    richteAdvListeEin(lstvMahnungen, titel, breiten);
    for (int i = 0; i < spAnzahl; ++i) {
        lstvMahnungen->headerItem()->setTextAlignment(i, kSpalten[i].ausrichtung | Qt::AlignVCenter);
        // Zero-width columns are hidden, yet their texts stay readable from the items.
        if (kSpalten[i].breite == 0) lstvMahnungen->setColumnHidden(i, true);
    }
    // Several rows can be selected, as a manual print and the list print take every selected row.
    lstvMahnungen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstvMahnungen->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(lstvMahnungen, 1);

    mnuListe = new QMenu(this);
    mnuListe->addAction(_("&Buchen"), this, &TfrmMahnung::bucheZahlung)->setObjectName(QStringLiteral("mnuBuchen"));
    mnuListe->addAction(_("zeige &Kunde"), this, &TfrmMahnung::zeigeKunde)->setObjectName(QStringLiteral("mnuZeigeKunde"));
    mnuListe->addAction(_("zeige V&organg"), this, &TfrmMahnung::zeigeVorgang)->setObjectName(QStringLiteral("mnuZeigeVorgang"));
    mnuListe->addAction(_("alle Vorgänge des Kunden"), this, &TfrmMahnung::alleVorgaengeDesKunden)
        ->setObjectName(QStringLiteral("mnuAlleVorgdesKunden"));

    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(_("Mahnungen drucken:"), this));
    btnAutomatisch = benannt(new QPushButton(_("&automatisch"), this), "btnAutomatisch");
    btnManuell = benannt(new QPushButton(_("&manuell"), this), "btnManuell");
    btnManuellStufe = benannt(new QToolButton(this), "btnManuellStufe");
    btnManuellStufe->setText(QStringLiteral(">"));
    btnManuellStufe->setToolTip(_("man. Mahnungen mit folg. Stufe drucken"));
    btnManuellStufe->setPopupMode(QToolButton::InstantPopup);
    auto* stufen = new QMenu(_("man. Mahnungen mit folg. Stufe drucken"), btnManuellStufe);
    // All five level actions join one exclusive group, so exactly one is checked; "indiv." is
    // checked at start and makes manuelleStufe return 0.
    auto* gruppe = new QActionGroup(stufen);
    mnuMahnStufeInd = stufen->addAction(_("Mahnstufe indiv."));
    mnuMahnStufeInd->setObjectName(QStringLiteral("mnuMahnStufeInd"));
    for (int stufe = 1; stufe <= 4; ++stufe) {
        mnuMahnstufe[stufe - 1] = stufen->addAction(_("Mahnstufe %1").arg(stufe));
        mnuMahnstufe[stufe - 1]->setObjectName(QStringLiteral("mnuMahnstufe%1").arg(stufe));
    }
    for (QAction* a : stufen->actions()) {
        a->setCheckable(true);
        gruppe->addAction(a);
    }
    mnuMahnStufeInd->setChecked(true);
    btnManuellStufe->setMenu(stufen);
    btnMahnListe = benannt(new QPushButton(_("&Liste"), this), "btnMahnListe");
    btnBuchen = benannt(new QPushButton(_("&Buchen"), this), "btnBuchen");
    // The caption follows the global mode, so a new window matches the sum it will show.
    btnSumme = benannt(new QPushButton(summenName(nSummenModus), this), "btnSumme");
    editSumBezahlt = benannt(new QLineEdit(this), "editSumBezahlt");
    editSumBezahlt->setReadOnly(true);
    editSumBezahlt->setAlignment(Qt::AlignRight);
    editSumBezahlt->setMinimumWidth(skaliere(120));
    btnClose = benannt(new QPushButton(_("Schließen"), this), "btnClose");
    unten->addWidget(btnAutomatisch);
    unten->addWidget(btnManuell);
    unten->addWidget(btnManuellStufe);
    unten->addSpacing(skaliere(12));
    unten->addWidget(btnMahnListe);
    unten->addStretch(1);
    unten->addWidget(btnBuchen);
    layout->addLayout(unten);
    // The sums and "Schließen" get a row of their own so the window fits the
    // narrowest work area without cutting the print buttons' caption.
    auto* summen = new QHBoxLayout;
    summen->addStretch(1);
    summen->addWidget(btnSumme);
    summen->addWidget(editSumBezahlt);
    summen->addWidget(btnClose);
    layout->addLayout(summen);

    // Sort: the columns of the orders table, the one from the ini when it is one of them.
    const TSortierung sortierung = liesSortierung(objectName());
    {
        // Blocked so that filling the combo fires no currentIndexChanged.
        const QSignalBlocker sperre(cmbSortier);
        fuelleSortierCombo(cmbSortier, spaltenVon(QStringLiteral("auftrag")),
                           sortierung.feld.isEmpty() ? QString::fromUtf8(kStandardSortFeld) : sortierung.feld);
        // An ini field that is not among the orders table's columns leaves no current entry, and
        // the standard field is taken instead.
        if (cmbSortier->currentIndex() < 0) cmbSortier->setCurrentIndex(cmbSortier->findText(QString::fromUtf8(kStandardSortFeld)));
    }
    // The property "richtung" holds 1 for ascending and 0 for descending; any stored value other
    // than 1 becomes descending.
    btnSort->setProperty("richtung", sortierung.richtung == 1 ? 1 : 0);
    // Copied into the btnSort handler below, so icon and tooltip follow each flip.
    auto zeigeRichtung = [this] {
        const bool auf = btnSort->property("richtung").toInt() == 1;
        btnSort->setIcon(style()->standardIcon(auf ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
        btnSort->setToolTip(auf ? _("aufsteigend sortiert") : _("absteigend sortiert"));
    };
    zeigeRichtung();

    btnExport->setMenu(erzeugeExportMenue(btnExport, [this] { return exportListe(lstvMahnungen, tabTitel()); }));
    btnExport->setPopupMode(QToolButton::InstantPopup);

    // Stepping left stops at index 0, which filter() reads as no year limit; stepping right stops
    // at the last entry.
    connect(zurueck, &QToolButton::clicked, this, [this] {
        if (cmbJahr->currentIndex() > 0) cmbJahr->setCurrentIndex(cmbJahr->currentIndex() - 1);
    });
    connect(vor, &QToolButton::clicked, this, [this] {
        if (cmbJahr->currentIndex() + 1 < cmbJahr->count()) cmbJahr->setCurrentIndex(cmbJahr->currentIndex() + 1);
    });
    connect(cmbJahr, &QComboBox::currentIndexChanged, this, [this] {
        if (m_aufbau) return;
        // Another year leaves the customer's view.
        m_kundeId = 0;
        fuelleListe();
    });
    connect(cmbSortier, &QComboBox::currentIndexChanged, this, [this] {
        if (m_aufbau) return;
        fuelleListe();
        lstvMahnungen->setFocus();
    });
    // Flips 1 to 0 and anything else to 1, then updates the icon and refills.
    connect(btnSort, &QToolButton::clicked, this, [this, zeigeRichtung] {
        btnSort->setProperty("richtung", btnSort->property("richtung").toInt() == 1 ? 0 : 1);
        zeigeRichtung();
        fuelleListe();
    });
    connect(editSuche, &QLineEdit::textChanged, this, [this] {
        if (!m_aufbau) fuelleListe();
    });
    connect(btnAutomatisch, &QPushButton::clicked, this, [this] { druckeMahnungen(true); });
    connect(btnManuell, &QPushButton::clicked, this, [this] { druckeMahnungen(false); });
    connect(btnMahnListe, &QPushButton::clicked, this, &TfrmMahnung::druckeListe);
    connect(btnBuchen, &QPushButton::clicked, this, &TfrmMahnung::bucheZahlung);
    connect(btnSumme, &QPushButton::clicked, this, &TfrmMahnung::schalteSumme);
    connect(btnClose, &QPushButton::clicked, this, [this] { schliesseFenster(); });
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(8); });
    connect(btnEinstellungen, &QToolButton::clicked, this,
            [] { fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), TSeitenKontext{QStringLiteral("14")}.text()); });
    connect(lstvMahnungen, &QTreeWidget::itemDoubleClicked, this, [this] { bucheZahlung(); });
    // A click on one of the first five columns (up to "Betrag") books too;
    // further right it only selects the row.
    connect(lstvMahnungen, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int spalte) {
        // This is the visual position, not the logical column, so after the user moves columns the
        // first five positions on screen are the ones that book; hidden columns keep their
        // positions and count among them.
        if (lstvMahnungen->header()->visualIndex(spalte) < 5) bucheZahlung();
    });
    connect(lstvMahnungen, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mnuListe->popup(lstvMahnungen->viewport()->mapToGlobal(p)); });
}

// Replaces the stored context and always drops any previous customer filter before reading the new
// one.
bool TfrmMahnung::zeigeKontext(const QString& kontext)
{
    m_kontext = kontext;
    m_kundeId = 0;
    // Blocked so that setting the year here does not fire the year handler, which would reset the
    // m_kundeId set just below and fill the list a second time.
    const QSignalBlocker sperre(cmbJahr);
    const TKontext k = TKontext::ausText(kontext);
    if (k.art == TKontextArt::Kunden) {
        m_kundeId = k.id;
        // Index 0 is the all-years entry, since filter() gives year 0 for it.
        cmbJahr->setCurrentIndex(0);
    } else if (k.art == TKontextArt::Aktuell) {
        cmbJahr->setCurrentIndex(0);
    } else {
        const int jahr = cmbJahr->findText(QString::number(tdArbeitsdatum.jahr));
        // When the working date's year is not in the combo, all years are shown.
        cmbJahr->setCurrentIndex(jahr >= 0 ? jahr : 0);
    }
    fuelleListe();
    return true;
}

bool TfrmMahnung::mahneAutomatisch()
{
    // Switches to all years and no customer first, so druckListe(true) sees every due invoice and
    // not just those of one year or customer.
    zeigeKontext(TKontext{TKontextArt::Aktuell}.text());
    druckeMahnungen(true);
    return true;
}

int TfrmMahnung::manuelleStufe() const
{
    // Looks for a checked fixed level; with "indiv." checked none of the four is, so the result is
    // 0.
    for (int stufe = 1; stufe <= 4; ++stufe)
        if (mnuMahnstufe[stufe - 1]->isChecked()) return stufe;
    return 0;
}

TOffenePostenFilter TfrmMahnung::filter() const
{
    TOffenePostenFilter f;
    f.kundeId = m_kundeId;
    // Index 0 gives year 0, which means no year limit.
    f.jahr = cmbJahr->currentIndex() > 0 ? cmbJahr->currentText().toInt() : 0;
    QStringList erlaubt;
    for (int i = 0; i < cmbSortier->count(); ++i) erlaubt << cmbSortier->itemText(i);
    // The sort field is checked against the combo's own entries and falls back to the standard
    // field; lowercased, it serves both as the search column and in the sort clause.
    const QString spalte = erlaubtesSortFeld(cmbSortier->currentText(), erlaubt, QString::fromUtf8(kStandardSortFeld));
    f.suchSpalte = spalte.toLower();
    f.suchText = editSuche->text();
    f.sortKlausel = sortierKlausel(f.suchSpalte, btnSort->property("richtung").toInt());
    f.keineAusgeglichenen = chkAusgebucht->isChecked();
    return f;
}

void TfrmMahnung::fuelleListe()
{
    // Remembered before the reload so the same invoice can be selected again; 0 when nothing is
    // selected.
    const qint64 gewaehlt = gewaehlteId();
    m_posten = ladeOffenePosten(*DBase, offenePostenAbfrage(filter()), tdArbeitsdatum.datum);

    // Painting stays off while the tree is cleared and refilled; it is switched on again once all
    // rows are in.
    lstvMahnungen->setUpdatesEnabled(false);
    lstvMahnungen->clear();
    const QIcon ausruf(ladeIcon(QStringLiteral("AUSRUF")));
    const QIcon geld(ladeIcon(QStringLiteral("GELD")));
    const QIcon grau(ladeIcon(QStringLiteral("AUSRUF_GRAU")));
    QList<QTreeWidgetItem*> zeilen;
    for (size_t i = 0; i < m_posten.size(); ++i) {
        const TOffenerPosten& p = m_posten[i];
        auto* zeile = new QTreeWidgetItem(zeilenTexte(p));
        // A grey mark when not due, the money icon when the row counts as paid, otherwise the
        // exclamation mark.
        zeile->setIcon(0, !p.faellig ? grau : p.bezahlt ? geld : ausruf);
        // Rows alternate in pairs: rows 0 and 1 are banded, 2 and 3 are not, 4 and 5 are banded
        // again.
        const bool band = i % 4 < 2;
        for (int s = 0; s < spAnzahl; ++s) {
            zeile->setTextAlignment(s, kSpalten[s].ausrichtung | Qt::AlignVCenter);
            if (p.faellig) zeile->setForeground(s, QColor(Qt::red));
            // The first five columns always get a blue background, the darker shade on banded
            // rows; the remaining columns are coloured only on banded rows.
            if (s < 5)
                zeile->setBackground(s, band ? QColor(183, 211, 255) : QColor(202, 223, 255));
            else if (band)
                zeile->setBackground(s, QColor(238, 245, 255));
        }
        QFont fett = zeile->font(spGesamt);
        fett.setBold(true);
        zeile->setFont(spGesamt, fett);
        // Compares texts, so a row with nothing paid (empty text) or with a part payment, such as
        // 50,00 against 80,00, shows Bezahlt in red.
        if (zeile->text(spBezahlt) != zeile->text(spBetrag)) zeile->setForeground(spBezahlt, QColor(Qt::red));
        zeilen << zeile;
    }
    lstvMahnungen->addTopLevelItems(zeilen);
    QString titel = _("Offene Posten");
    if (m_kundeId > 0)
        titel += QLatin1Char(' ') + _("für Kunde [%1]").arg(holeBesitzerName(*DBase, int(m_kundeId), 2));
    titel += QLatin1Char(' ') + _("< %1 > angezeigt").arg(m_posten.size());
    setWindowTitle(titel);
    // The first row is current unless some row carries the remembered id; with nothing remembered
    // (0) no row matches.
    if (!zeilen.isEmpty()) {
        QTreeWidgetItem* wahl = zeilen.front();
        for (QTreeWidgetItem* z : zeilen)
            if (z->text(spId).toLongLong() == gewaehlt) wahl = z;
        lstvMahnungen->setCurrentItem(wahl);
        lstvMahnungen->scrollToItem(wahl);
    }
    lstvMahnungen->setUpdatesEnabled(true);
    // Summed from m_posten, not from the tree, then shown in the current mode.
    m_summe = summiereOffenePosten(m_posten);
    zeigeSumme();
}

void TfrmMahnung::zeigeSumme()
{
    // Mode 0 shows the billed total, 1 the paid amount and 2 the open amount, followed by the
    // currency text.
    const TCent wert = nSummenModus == 0 ? m_summe.betrag : nSummenModus == 1 ? m_summe.bezahlt : m_summe.offen();
    editSumBezahlt->setText(betragZuText(wert) + QLatin1Char(' ') + sWaehrungText);
}

void TfrmMahnung::schalteSumme()
{
    // Cycles 0, 1, 2 and back to 0.
    nSummenModus = (nSummenModus + 1) % 3;
    btnSumme->setText(summenName(nSummenModus));
    zeigeSumme();
}

qint64 TfrmMahnung::gewaehlteId() const
{
    const QTreeWidgetItem* z = lstvMahnungen ? lstvMahnungen->currentItem() : nullptr;
    // A current item that is not selected counts as no choice, so the result is 0, as it is with
    // no list or no current item.
    return z && z->isSelected() ? z->text(spId).toLongLong() : 0;
}

std::vector<aDruckList> TfrmMahnung::druckListe(bool nurFaellige) const
{
    std::vector<aDruckList> liste;
    for (int i = 0; i < lstvMahnungen->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* z = lstvMahnungen->topLevelItem(i);
        // The automatic print picks by the due flag of m_posten at the same index, which matches
        // because fuelleListe adds the rows in m_posten's order; the manual print takes the
        // selected rows.
        const bool nimm = nurFaellige ? m_posten[size_t(i)].faellig : z->isSelected();
        if (nimm) liste.push_back({z->text(spId).toLongLong(), QString()});
    }
    return liste;
}

// Every form of the dialog prints from here: the letters from the print
// list, the list (form 10) from the window's own query as it shows it.
TDruckAnfrage TfrmMahnung::druckAnfrage(int formular, const std::vector<aDruckList>& auftraege) const
{
    TDruckAnfrage a;
    a.druckTyp = 6;
    a.formular = formular;
    a.auftraege = auftraege;
    a.brutto = true;  // the window shows the gross amounts
    // For example "Gedrucktam Desc".
    a.sortierung = cmbSortier->currentText() +
                   (btnSort->property("richtung").toInt() == 1 ? QStringLiteral(" Asc") : QStringLiteral(" Desc"));
    // Builds the query from filter() when it is called, so the list reflects the controls at print
    // time; the int argument is not used.
    a.listenAbfrage = [this](int) {
        const TSqlBedingung q = offenePostenAbfrage(filter());
        return TListenAbfrage{q.sql, q.parameter};
    };
    return a;
}

void TfrmMahnung::druckeMahnungen(bool automatisch)
{
    // With an empty list there is nothing to print and no message.
    if (lstvMahnungen->topLevelItemCount() == 0) return;
    TDruckAnfrage a = druckAnfrage(9, druckListe(automatisch));
    // The automatic print passes level 0; the manual one passes the level chosen in the menu.
    a.mahnStufe = automatisch ? 0 : manuelleStufe();
    // A manual print with no selection returns silently; only the automatic print tells the user
    // that nothing is due.
    if (a.auftraege.empty()) {
        if (automatisch) zeigeInfo(_("Es stehen keine Mahnungen zum Druck an!"));
        return;
    }
    // The list is refreshed only when the dialog reports that a letter was printed.
    nachDruck(zeigeDruckDialog(a, this).mahnungGedruckt);
}

void TfrmMahnung::druckeListe()
{
    // Passes the selected rows; with none selected the list form is still requested.
    nachDruck(zeigeDruckDialog(druckAnfrage(10, druckListe(false)), this).mahnungGedruckt);
}

void TfrmMahnung::nachDruck(bool gedruckt)
{
    if (!gedruckt) return;
    // Counts and open items are updated in the database before the reload, so the list shows the
    // new levels and dates.
    zaehleMahnungen(*DBase);
    aktualisiereOffenePosten();
    fuelleListe();
}

void TfrmMahnung::bucheZahlung()
{
    const qint64 id = gewaehlteId();
    if (id <= 0) return;
    // Both flags are reset before the dialog, which sets them when it books; the list reloads only
    // when one of them is set afterwards.
    bOPZahlungGebucht = false;
    bZahlungGebucht = false;
    TfrmVerbuchen dialog(this);
    dialog.sKontext = TKontext{TKontextArt::Mahnung, id}.text();
    dialog.setWindowTitle(_("Verbuchen d. Rechnung"));
    dialog.exec();
    if (!bOPZahlungGebucht && !bZahlungGebucht) return;
    zaehleMahnungen(*DBase);
    aktualisiereOffenePosten();
    fuelleListe();
}

void TfrmMahnung::zeigeKunde()
{
    const qint64 id = gewaehlteId();
    if (id <= 0) return;
    const int kunde = holeBesitzerVonAuftrag(*DBase, int(id));
    // An order without an owner opens nothing.
    if (kunde <= 0) return;
    // The first letter of the shown name goes to the address window's search together with the
    // customer id.
    const QString name = lstvMahnungen->currentItem()->text(spKunde);
    if (TDatensatzFenster* fenster = oeffneDatensatzFenster(kFensterAdressen))
        fenster->zeigeIdMitSuche(kunde, name.left(1));
}

void TfrmMahnung::zeigeVorgang()
{
    const qint64 id = gewaehlteId();
    if (id > 0) oeffneAuftraege({TAuftragKontextArt::Mahnungen, id}, id);
}

void TfrmMahnung::alleVorgaengeDesKunden()
{
    const qint64 id = gewaehlteId();
    if (id <= 0) return;
    oeffneAuftraege({TAuftragKontextArt::Kunde, holeBesitzerVonAuftrag(*DBase, int(id))});
}

void TfrmMahnung::speichereEinstellungen()
{
    // Keeps the chosen sort column and direction for the window.
    speichereSortierung(this, cmbSortier->currentText(), btnSort->property("richtung").toInt(), 0);
}

void TfrmMahnung::fensterAktiviert()
{
    lstvMahnungen->setFocus();
}

void TfrmMahnung::keyPressEvent(QKeyEvent* ereignis)
{
    // Ctrl+A selects every row and scrolls to the top; every other key goes to the base window.
    if (ereignis->matches(QKeySequence::SelectAll)) {
        lstvMahnungen->selectAll();
        if (lstvMahnungen->topLevelItemCount() > 0) lstvMahnungen->scrollToItem(lstvMahnungen->topLevelItem(0));
        return;
    }
    TArbeitsfenster::keyPressEvent(ereignis);
}
