/*
 * A settings dialog with a page list on the left and a QStackedWidget on the right, one page per
 * row of kEinstellungsSeiten, where the row index, the stack index and the e2 constant are the
 * same number. Each page except the currency page shows a list filled from its lookup table in
 * DBase. Neu, Ändern and Löschen act on the current page: they open TfrmSkonto, TfrmEinstKrankheit
 * or TfrmAllgEingabe and then refill the list with the affected id selected. The global
 * frmEinstellungen2 and nEinstellungen2Seite let oeffneEinstellungen2 bring an open dialog forward
 * and reopen on the last page shown.
 */
#include "ufrmEinstellungen2.h"

#include "besitzerU.h"
#include "nachschlageU.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFarbWahl.h"
#include "uFehler.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uNachschlageMelder.h"
#include "uSeitenListe.h"
#include "ufrmAllgEingabe.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstKrankheit.h"
#include "ufrmSkonto.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

// As a QPointer it becomes null when the dialog is destroyed, so oeffneEinstellungen2 only reuses
// a dialog that still exists.
QPointer<TfrmEinstellungen2> frmEinstellungen2;
// Last page shown, kept across dialog instances; cLstBoxClick updates it and the constructor opens
// on it.
int nEinstellungen2Seite = 0;

namespace {

// titel and icon feed the side list, objekt names the page and is matched by the string overload
// of oeffneEinstellungen2, liste names the list widget (nullptr where there is none), tabelle is
// the lookup table and ueberschrift the page heading.
struct TEinstellungsSeite {
    const char* titel;
    const char* icon;
    const char* objekt;
    const char* liste;
    const char* tabelle;
    const char* ueberschrift;
};

// The order must match the e2 constants, because every method turns a page number directly into a
// row of this table.
constexpr TEinstellungsSeite kEinstellungsSeiten[e2AnzahlSeiten] = {
    {"Zahlungsart", "GELD", "tabZahlungsart", "lstvZahlungsart", "zzahlungsart", "Zahlungsart"},
    {"Zahlungskond.", "GELD", "tabZahlungskond", "lstZahlungskond", "zskonto", "Zahlungskonditionen"},
    {"Währung", "GELD", "tabWaehrung", nullptr, "settings", "Währungs-Einstellungen"},
    {"Tierart", "PFERD", "tabTierart", "lstTierart", "ztierarten", "Tierart"},
    {"Rasse", "PFERD", "tabRasse", "lstRassen", "zpferderassen", "Rasse"},
    {"Krankheit", "PFERD", "tabKrankheit", "lstKrankheiten", "zpferdekrankheiten", "Krankheit"},
    {"Pferde-Status", "PFERD", "tabPferdeStatus", "lstvPfStatus", "zpferdestatus", "Pferde-Status"},
    {"Haltung", "PFERD", "tabHaltung", "lstHaltung", "zhaltung", "Haltung"},
    {"Rhythmus", "PFERD", "tabRhythmus", "lstvBRhythmus", "zbeschlagsrhythmus", "Beschlagsrhythmus"},
    {"Strahlfäule", "BEHANDLUNG", "tabStrahlfaeule", "lstStrahlfaeule", "zstrahlfaeule", "Strahlfäule"},
    {"Hornqualität", "BEHANDLUNG", "tabHornqualitaet", "lstHornqualitaet", "zhornqualitaet", "Hornqualität"},
    {"Besonderheit", "BEHANDLUNG", "tabBesonderheit", "lstBesonderheiten", "zbesonderheiten", "Besonderheit"},
    {"Pflegehinweis", "BEHANDLUNG", "tabPflegehinweis", "lstPflegehinweise", "zpflegehinweise", "Pflegehinweis"},
    {"Eisenart", "BEHANDLUNG", "tabEisenart", "lstEisenart", "zeisenart", "Eisenart"},
    {"Adress-Status", "ADRESSE", "tabAdressStatus", "lstvAdrStatus", "zpersonentypen", "Adress-Status"},
    {"Anrede", "ADRESSE", "tabAnrede", "lstAnrede", "zanrede", "Anrede"},
    {"Einheit", "ARTIKEL", "tabEinheit", "lstEinheit", "einheit", "Einheit"},
    {"Lieferung 1", "BESTELLUNG", "tabLieferung1", "lstVersandart", "zversandart", "Versandart"},
    {"Lieferung 2", "BESTELLUNG", "tabLieferung2", "lstLieferbedingung", "zlieferbedingung", "Lieferbedingung"},
};

const TSeitenEintrag* einstellungsSeitenEintraege()
{
    // Static so the returned pointer stays valid after the call; it is refilled on each call.
    static TSeitenEintrag eintraege[e2AnzahlSeiten];
    for (int i = 0; i < e2AnzahlSeiten; ++i) eintraege[i] = {kEinstellungsSeiten[i].titel, kEinstellungsSeiten[i].icon};
    return eintraege;
}

// Column of the id in the list views.
constexpr int kIdSpalte = 1;

QString tabelleVon(int seite)
{
    // No range check: callers pass a valid page index.
    return QLatin1String(kEinstellungsSeiten[seite].tabelle);
}

// A small square of the colour, for the state lists.
QIcon farbFeld(TFarbe farbe)
{
    QPixmap feld(skaliere(12), skaliere(12));
    feld.fill(zuQColor(farbe));
    QPainter maler(&feld);
    maler.setPen(Qt::gray);
    // The rectangle is shrunk by one pixel so the right and bottom edges of the frame fall inside
    // the pixmap.
    maler.drawRect(feld.rect().adjusted(0, 0, -1, -1));
    return QIcon(feld);
}

}  // namespace

TfrmEinstellungen2::TfrmEinstellungen2(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmEinstellungen2"));
    // Set before anything else, so oeffneEinstellungen2 finds this dialog while it is open.
    frmEinstellungen2 = this;
    setWindowTitle(_("Einstellungen [2]"));
    baueOberflaeche();
    TranslateProperties(this);
    btnHilfe->setVisible(hilfeInSprache());
    installiereTastenVorschau(this);
    // m_fuellt is true only while the constructor fills the pages.
    m_fuellt = true;
    for (int s = 0; s < e2AnzahlSeiten; ++s)
        if (s != e2Waehrung) fuelleListe(s);
    fuelleWaehrung();
    m_fuellt = false;
    resize(skaliere(780), skaliere(560));
    zentriereFormular(this);
    // A stored page number past the last page opens the last page, and a negative one opens the
    // first.
    zeigeSeite(std::clamp(nEinstellungen2Seite, 0, e2AnzahlSeiten - 1));
    // The lists follow changes made elsewhere while the dialog is open (a
    // payment condition renamed changes the payment kinds' column).
    folgeNachschlage(this, {QStringLiteral("zskonto")}, [this] { fuelleZahlungsarten(gewaehlteId(e2Zahlungsart)); });
}

TfrmEinstellungen2::~TfrmEinstellungen2() = default;

void TfrmEinstellungen2::baueOberflaeche()
{
    PageControl1 = benannt(new QStackedWidget(this), "PageControl1");
    // Pages are added in index order so that stack index s is page s; only Zahlungsart and Währung
    // have their own builders.
    for (int s = 0; s < e2AnzahlSeiten; ++s) {
        if (s == e2Zahlungsart)
            PageControl1->addWidget(baueZahlungsartSeite());
        else if (s == e2Waehrung)
            PageControl1->addWidget(baueWaehrungSeite());
        else
            PageControl1->addWidget(baueListenSeite(s));
    }
    cLstBox = baueSeitenListe(this, einstellungsSeitenEintraege(), e2AnzahlSeiten, PageControl1);
    connect(cLstBox, &QListWidget::currentRowChanged, this, &TfrmEinstellungen2::cLstBoxClick);

    btnNeu = neuerKnopf(this, "btnNeu", _("Ne&u"), _("Neuen Eintrag anlegen"));
    btnAendern = neuerKnopf(this, "btnAendern", _("Änd&ern"), _("Gewählten Eintrag ändern"));
    btnLoeschen = neuerKnopf(this, "btnLoeschen", _("Löschen"), _("Gewählten Eintrag löschen"));
    btnOK = benannt(new QPushButton(_("OK"), this), "btnOK");
    btnOK->setToolTip(_("Speichern [F8]"));
    btnOK->setDefault(true);
    btnAbbruch = neuerKnopf(this, "btnAbbruch", _("Abbruch"), _("Abbruch [F9]"));
    btnHilfe = neuerKnopf(this, "btnHilfe", QStringLiteral("?"), _("Hilfe-Thema zeigen"));
    btnE1 = neuerKnopf(this, "btnE1", QStringLiteral("E1 >>"), _("Einstellungen [1]"));
    btnE1->hide();
    connect(btnNeu, &QPushButton::clicked, this, &TfrmEinstellungen2::btnNeuPostenClick);
    connect(btnAendern, &QPushButton::clicked, this, &TfrmEinstellungen2::btnEditPostenClick);
    connect(btnLoeschen, &QPushButton::clicked, this, &TfrmEinstellungen2::btnDelPostenClick);
    connect(btnOK, &QPushButton::clicked, this, &TfrmEinstellungen2::btnOKClick);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    // The shortcuts click the buttons, so F8 and F9 take the same path as a mouse click.
    connect(new QShortcut(Qt::Key_F8, this), &QShortcut::activated, btnOK, &QPushButton::click);
    connect(new QShortcut(Qt::Key_F9, this), &QShortcut::activated, btnAbbruch, &QPushButton::click);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(3); });
    connect(btnE1, &QPushButton::clicked, this, &TfrmEinstellungen2::oeffneEigenschaften);

    auto* fuss = benannt(new QLabel(_("Ändern Sie hier häufig genutzte Vorgabewerte"), this), "lblFuss");
    fuss->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnNeu);
    knoepfe->addWidget(btnAendern);
    knoepfe->addWidget(btnLoeschen);
    knoepfe->addStretch();
    knoepfe->addWidget(btnE1);
    knoepfe->addWidget(btnHilfe);
    knoepfe->addWidget(btnOK);
    knoepfe->addWidget(btnAbbruch);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(PageControl1, 1);
    rechts->addLayout(knoepfe);
    auto* oben = new QHBoxLayout;
    oben->addWidget(cLstBox);
    oben->addLayout(rechts, 1);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben, 1);
    spalte->addWidget(fuss);
}

// Each column is a title and an unscaled width; a width of 0 hides the column but keeps its text,
// which is how the ID and colour columns hold data that gewaehlteId and faerbeStatusZeilen read.
QTreeWidget* TfrmEinstellungen2::neueListenAnsicht(QWidget* eltern, const char* name,
                                                   const QList<QPair<const char*, int>>& spalten)
{
    auto* liste = benannt(new QTreeWidget(eltern), name);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList titel;
    for (const auto& [text, breite] : spalten) titel << _(text);
    liste->setHeaderLabels(titel);
    for (int i = 0; i < spalten.size(); ++i) {
        liste->setColumnWidth(i, skaliere(spalten.at(i).second));
        liste->setColumnHidden(i, spalten.at(i).second == 0);
    }
    liste->header()->setStretchLastSection(true);
    // A double click anywhere in the view opens the current row in the editor.
    connect(liste, &QTreeWidget::itemDoubleClicked, this, &TfrmEinstellungen2::btnEditPostenClick);
    return liste;
}

QWidget* TfrmEinstellungen2::baueListenSeite(int s)
{
    const TEinstellungsSeite& def = kEinstellungsSeiten[s];
    QWidget* seite = baueSeite(PageControl1, def.objekt, _(def.ueberschrift));
    auto* spalte = static_cast<QVBoxLayout*>(seite->layout());
    // Both state pages get the same five columns, of which only Name and Bemerkung are visible,
    // plus a colour button bound to that list and to its own table.
    if (s == e2PferdeStatus || s == e2AdressStatus) {
        const bool pferd = s == e2PferdeStatus;
        QTreeWidget* liste = neueListenAnsicht(seite, def.liste,
                                               {{"Name", 160}, {"ID", 0}, {"Bemerkung", 200}, {"Farbe (intern)", 0}, {"Farbe", 0}});
        (pferd ? lstvPfStatus : lstvAdrStatus) = liste;
        auto* knopf = benannt(new QPushButton(_("Farbe ..."), seite), pferd ? "btnPfStatusFarbe" : "btnAdrStatusFarbe");
        // Without this the button can become the default when it has focus, and Enter would open
        // the colour dialog instead of pressing OK.
        knopf->setAutoDefault(false);
        knopf->setToolTip(pferd ? _("Farbe für die Anzeige des Pferde-Status wählen")
                                : _("Farbe für die Anzeige des Adress-Status wählen"));
        (pferd ? btnPfStatusFarbe : btnAdrStatusFarbe) = knopf;
        connect(knopf, &QPushButton::clicked, this,
                [this, liste, pferd] { waehleFarbe(liste, pferd ? QStringLiteral("zpferdestatus") : QStringLiteral("zpersonentypen")); });
        spalte->addWidget(liste, 1);
        auto* reihe = new QHBoxLayout;
        reihe->addWidget(knopf);
        reihe->addStretch();
        spalte->addLayout(reihe);
        return seite;
    }
    if (s == e2Rhythmus) {
        lstvBRhythmus = neueListenAnsicht(seite, def.liste, {{"Bezeichnung", 150}, {"ID", 0}, {"Tage", 70}});
        spalte->addWidget(lstvBRhythmus, 1);
        return seite;
    }
    // All remaining pages use a plain list whose items hold the id in Qt::UserRole.
    auto* liste = benannt(new QListWidget(seite), def.liste);
    connect(liste, &QListWidget::itemDoubleClicked, this, &TfrmEinstellungen2::btnEditPostenClick);
    spalte->addWidget(liste, 1);
    return seite;
}

QWidget* TfrmEinstellungen2::liste(int s) const
{
    if (s < 0 || s >= e2AnzahlSeiten || !kEinstellungsSeiten[s].liste) return nullptr;
    // nullptr for an index out of range or for a page without a list name, such as Währung;
    // otherwise the child found by that object name.
    return PageControl1->widget(s)->findChild<QWidget*>(QLatin1String(kEinstellungsSeiten[s].liste));
}

int TfrmEinstellungen2::seite() const
{
    return PageControl1->currentIndex();
}

// setCurrentRow emits currentRowChanged only when the row actually changes, so the direct call
// keeps page and buttons in step when row s is already current.
void TfrmEinstellungen2::zeigeSeite(int s)
{
    cLstBox->setCurrentRow(s);
    cLstBoxClick(s);
}

void TfrmEinstellungen2::cLstBoxClick(int s)
{
    // -1 arrives when the side list has no current row.
    if (s < 0) return;
    PageControl1->setCurrentIndex(s);
    nEinstellungen2Seite = s;
    // The currency page has no entries, so the three entry buttons are hidden there.
    const bool mitKnoepfen = s != e2Waehrung;
    btnNeu->setVisible(mitKnoepfen);
    btnAendern->setVisible(mitKnoepfen);
    btnLoeschen->setVisible(mitKnoepfen);
}

// Rebuilds page s from its table and then selects the row whose id equals auswahl; if no id
// matches, no row is selected.
void TfrmEinstellungen2::fuelleListe(int s, int auswahl)
{
    if (s == e2Zahlungsart) {
        fuelleZahlungsarten(auswahl);
        return;
    }
    QWidget* w = liste(s);
    if (auto* baum = qobject_cast<QTreeWidget*>(w)) {
        baum->clear();
        const bool rhythmus = s == e2Rhythmus;
        for (const TNachschlageZeile& z : ladeNachschlageZeilen(*DBase, tabelleVon(s))) {
            auto* zeile = new QTreeWidgetItem(baum);
            zeile->setText(0, z.text);
            zeile->setText(kIdSpalte, QString::number(z.id));
            // The id is kept both in the hidden column, which gewaehlteId reads, and in
            // Qt::UserRole, which the reselection below reads.
            zeile->setData(0, Qt::UserRole, z.id);
            if (rhythmus) {
                zeile->setText(2, z.tage);
                zeile->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
                // Rhythmus rows end with the days column and get no colour.
                continue;
            }
            zeile->setText(2, z.beschreibung);
            zeile->setText(3, z.farbe);
            const qint64 farbe = z.farbe.toLongLong();
            // The raw value stays in column 3; column 4 gets a hex string only for values of 1 or
            // more, so 0, an empty field or non-numeric text, all of which toLongLong reads as 0,
            // leave it empty.
            zeile->setText(4, farbe >= 1 ? QStringLiteral("#") + farbeZuHex(TFarbe(farbe)) : QString());
        }
        if (!rhythmus) faerbeStatusZeilen(baum);
        // No break: with duplicate ids the last matching row ends up current.
        for (int i = 0; i < baum->topLevelItemCount(); ++i)
            if (baum->topLevelItem(i)->data(0, Qt::UserRole).toInt() == auswahl)
                baum->setCurrentItem(baum->topLevelItem(i));
        return;
    }
    auto* lst = qobject_cast<QListWidget*>(w);
    if (!lst) return;
    lst->clear();
    // Selection by id and gewaehlteId both read Qt::UserRole from the items, so every branch here
    // has to store the id there.
    if (s == e2Zahlungskond) {
        fuelleSkontoListe(lst);
    } else if (s == e2Einheit) {
        for (const TNachschlageZeile& z : ladeNachschlageZeilen(*DBase, tabelleVon(s)))
            (new QListWidgetItem(z.text, lst))->setData(Qt::UserRole, z.id);
    } else if (s == e2Krankheit || s == e2Anrede) {
        for (const TNachschlageZeile& z : ladeNachschlageZeilen(*DBase, tabelleVon(s))) {
            // Krankheit and Anrede show a combined display text, so the sort below orders by that
            // text and not by the table order.
            const QString text = s == e2Krankheit ? krankheitListenText(z.typ, z.text) : anredeListenText(z.text, briefanredeAnzeige(z.briefanrede));
            auto* eintrag = new QListWidgetItem(text, lst);
            eintrag->setData(Qt::UserRole, z.id);
        }
        lst->sortItems();
    } else {
        fuelleZListe(tabelleVon(s), lst);
    }
    for (int i = 0; i < lst->count(); ++i)
        if (lst->item(i)->data(Qt::UserRole).toInt() == auswahl) lst->setCurrentRow(i);
}

void TfrmEinstellungen2::faerbeStatusZeilen(QTreeWidget* baum)
{
    for (int i = 0; i < baum->topLevelItemCount(); ++i) {
        QTreeWidgetItem* zeile = baum->topLevelItem(i);
        const QString intern = zeile->text(3);
        // Only an empty column 3 is skipped; a stored "0" is still painted as colour 0.
        if (intern.isEmpty()) continue;
        const TFarbe farbe = TFarbe(intern.toLongLong());
        zeile->setIcon(0, farbFeld(farbe));
        zeile->setForeground(0, zuQColor(lesbareSchriftfarbe(farbe)));
    }
}

// Returns -1 when the page has no list or no current row, and callers treat any negative value as
// "nothing selected".
int TfrmEinstellungen2::gewaehlteId(int s) const
{
    QWidget* w = liste(s);
    if (auto* baum = qobject_cast<QTreeWidget*>(w))
        return baum->currentItem() ? baum->currentItem()->text(kIdSpalte).toInt() : -1;
    if (auto* lst = qobject_cast<QListWidget*>(w))
        return lst->currentItem() ? lst->currentItem()->data(Qt::UserRole).toInt() : -1;
    return -1;
}

QString TfrmEinstellungen2::gewaehlterText(int s) const
{
    QWidget* w = liste(s);
    // Column 0 or the item text, which on the Krankheit and Anrede pages is the combined display
    // text and not the bare name.
    if (auto* baum = qobject_cast<QTreeWidget*>(w)) return baum->currentItem() ? baum->currentItem()->text(0) : QString();
    if (auto* lst = qobject_cast<QListWidget*>(w)) return lst->currentItem() ? lst->currentItem()->text() : QString();
    return {};
}

void TfrmEinstellungen2::btnNeuPostenClick()
{
    // On the currency page nothing opens; every other page ends by refilling its list with the new
    // id selected.
    const int s = seite();
    int neu = 0;
    if (s == e2Zahlungskond) {
        TfrmSkonto editor(this);
        editor.nID = 0;
        if (editor.exec() != QDialog::Accepted) return;
        neu = editor.nID;
    } else if (s == e2Krankheit) {
        TfrmEinstKrankheit editor(this);
        // The editor announces the changed table itself on OK; the true argument asks
        // nachschlageTitel for the heading of a new entry.
        editor.setzeEintrag(nachschlageTitel(tabelleVon(s), true), 0);
        if (editor.exec() != QDialog::Accepted) return;
        neu = editor.nID;
    } else if (s != e2Waehrung) {
        TfrmAllgEingabe eingabe(this);
        eingabe.setWindowTitle(nachschlageTitel(tabelleVon(s), true));
        eingabe.sModus = tabelleVon(s);
        eingabe.nEdit = 0;
        if (eingabe.exec() != QDialog::Accepted) return;
        // The general editor reports the id of the new row in nErgebnisId.
        neu = eingabe.nErgebnisId;
    } else {
        return;
    }
    fuelleListe(s, neu);
}

void TfrmEinstellungen2::btnEditPostenClick()
{
    const int s = seite();
    const int id = gewaehlteId(s);
    // Nothing happens without a selected row or on the currency page.
    if (id < 0 || s == e2Waehrung) return;
    if (s == e2Zahlungskond) {
        TfrmSkonto editor(this);
        editor.nID = id;
        if (editor.exec() != QDialog::Accepted) return;
    } else if (s == e2Krankheit) {
        TfrmEinstKrankheit editor(this);
        editor.setzeEintrag(nachschlageTitel(tabelleVon(s), false), id);
        if (editor.exec() != QDialog::Accepted) return;
    } else {
        TfrmAllgEingabe eingabe(this);
        eingabe.setWindowTitle(nachschlageTitel(tabelleVon(s), false));
        eingabe.sModus = tabelleVon(s);
        // nEdit 1 with nID opens the general editor on an existing row, and the refill below keeps
        // that row selected.
        eingabe.nEdit = 1;
        eingabe.nID = id;
        // The salutation's editor loads its text and letter salutation itself.
        if (s != e2Anrede) eingabe.editBez->setText(gewaehlterText(s));
        if (eingabe.exec() != QDialog::Accepted) return;
    }
    fuelleListe(s, id);
}

void TfrmEinstellungen2::btnDelPostenClick()
{
    const int s = seite();
    const int id = gewaehlteId(s);
    if (id < 0 || s == e2Waehrung) return;
    // Asks for confirmation before anything reaches the database.
    if (!frageJaNein(_("Diesen Eintrag wirklich löschen?"))) return;
    try {
        const int anzahl = loescheNachschlageEintrag(*DBase, tabelleVon(s), id);
        // A positive count is reported with verwendetMeldung, and the method returns before the
        // change is announced or the list refilled.
        if (anzahl > 0) {
            zeigeInfo(verwendetMeldung(anzahl));
            return;
        }
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return;
    }
    meldeNachschlageGeaendert(tabelleVon(s));
    // Refilled with nothing selected, since the deleted row is gone.
    fuelleListe(s);
}

void TfrmEinstellungen2::waehleFarbe(QTreeWidget* liste, const QString& tabelle)
{
    QTreeWidgetItem* zeile = liste->currentItem();
    // The colour button does nothing unless a row is selected.
    if (!zeile) return;
    const QString intern = zeile->text(3);
    // A state without a colour: the dialog opens on the button face.
    const QColor alt = intern.isEmpty() ? QColor() : zuQColor(TFarbe(intern.toLongLong()));
    const QColor farbe = waehleFarbeDialog(alt, this);
    // An invalid colour means the colour dialog was cancelled.
    if (!farbe.isValid()) return;
    const int id = zeile->text(kIdSpalte).toInt();
    try {
        setzeNachschlageFarbe(*DBase, tabelle, id, zuTFarbe(farbe));
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return;
    }
    // The caches of both state lists follow, whatever the id.
    meldeNachschlageGeaendert(tabelle);
    // The list pointer decides which state page is refilled, and the recoloured row stays
    // selected.
    fuelleListe(liste == lstvPfStatus ? e2PferdeStatus : e2AdressStatus, id);
}

void TfrmEinstellungen2::oeffneEigenschaften()
{
    oeffneEigenschaftenDialog(this, -1);
}

void oeffneEinstellungen2(QWidget* eltern, const QString& seite)
{
    bool zahl = false;
    // A numeric string is used as the page index; any other string is compared with the pages'
    // object names, for example "tabKrankheit" gives 5, and an unknown name gives -1, which keeps
    // the last page.
    int nummer = seite.trimmed().toInt(&zahl);
    if (!zahl) {
        nummer = -1;
        for (int i = 0; i < e2AnzahlSeiten; ++i)
            if (seite.trimmed() == QLatin1String(kEinstellungsSeiten[i].objekt)) nummer = i;
    }
    oeffneEinstellungen2(eltern, nummer);
}

void oeffneEinstellungen2(QWidget* eltern, int seite)
{
    // A negative page keeps the stored one; it is stored before a new dialog is built because the
    // constructor reads it.
    if (seite >= 0) nEinstellungen2Seite = seite;
    if (frmEinstellungen2) {
        frmEinstellungen2->zeigeSeite(nEinstellungen2Seite);
        holeNachVorne(frmEinstellungen2);
        return;
    }
    // Modal and on the stack: exec blocks until the dialog closes, and its destruction nulls
    // frmEinstellungen2.
    TfrmEinstellungen2 dialog(eltern);
    dialog.exec();
}
