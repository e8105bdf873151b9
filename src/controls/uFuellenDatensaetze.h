#pragma once
// Fillers of the choice combos of a customer, a staff member, a supplier or
// a horse, the horse lists of the order and cash dialogs, and the catalogue
// lists (articles, services, service-and-article groups) that the catalogue
// windows, the orders window and the service profiles show and drag from.
// As in uFuellen: each entry carries the row's id as its data, coloured
// entries are HTML with the names escaped, everything is read from DBase.
//
// A rule that belongs to a later subsystem (whether a group can be delivered
// from stock) comes in as a parameter; this layer calls none above it.
#include <QString>
#include <array>
#include <functional>

class QComboBox;
class THtmlComboBox;
class TListenAnsicht;

// The columns of every catalogue list: caption, width (all left-aligned).
struct TKatalogSpalte {
    const char* titel;
    int breite;
};
inline constexpr std::array<TKatalogSpalte, 8> aKatalogSpalten{{{"Bezeichnung", 150},
                                                                 {"Pos", 40},
                                                                 {"Nr", 40},
                                                                 {"ID", 0},
                                                                 {"MwSt", 56},
                                                                 {"Farbe", 0},
                                                                 {"idLief", 0},
                                                                 {"Zusatz", 50}}};
// Column of the record id in the catalogue lists.
inline constexpr int nKatalogSpalteId = 3;

// Active customers (not deactivated, not in the recycle bin) by name:
// "name, vorname  (kundennr)", in the colour of the person type. Modes:
// "kein" (nothing selected), "idx_besitzer" (the customer `id` selected),
// "pferd" (only the owners of the horse `id`). No customer: one red entry
// "*** Besitzer fehlt ***" with the id -1.
void fuelleBesitzerCombo(THtmlComboBox* combo, const QString& modus, int id);
// Staff "name, vorname  (nr)" (the brackets also without number); the member
// `id` selected (-1: none).
void fuelleMitarbeiterCombo(QComboBox* combo, int id);
// Suppliers "Name, zusatz"; the supplier `id` selected.
void fuelleLieferantenCombo(QComboBox* combo, int id);
// Select the stored staff member, supplier or customer `id` in a box of the
// fillers above (none: 0 or below, selects nothing). One the box leaves out (in the recycle bin,
// deactivated) is shown all the same, as an entry of its own
// (waehleGespeicherteId, uGespeicherteAuswahl.h): as the box would list
// it, followed by "[Papierkorb]" when it lies there, or "*** Mitarbeiter
// fehlt ***" (… Lieferant, Besitzer) when the row is gone. So the box never
// shows blank what the record holds, and saving it unchanged keeps it.
void waehleMitarbeiter(QComboBox* combo, int id);
void waehleLieferant(QComboBox* combo, int id);
void waehleBesitzer(QComboBox* combo, int id);
// Horses (of one owner when `nurVonBesitzer`), "(d) " before a deactivated
// one; ordnung 0: "name / stall" by name, 1: "stall / name" by stable; in the
// colour of the horse's status; the horse `auswahl` selected.
void fuellePferdeCombo(THtmlComboBox* combo, bool nurVonBesitzer, int besitzerId, int auswahl, int ordnung);
// Active horses by name (caption name, then id and status colour); picture
// by colour scale. `spalte` limits them: "verbind.besitzerindex" (horses of
// one owner), "nTierart" (one animal kind), "pferd.id" (that horse alone) or
// empty (all); the first row is
// selected.
void fuellePferdeListe(TListenAnsicht* liste, const QString& spalte, int wert);

// The catalogue lists, sorted as the owning window was left (sections
// frmArtikel, frmleistungen, frmleistgruppen); columns as aKatalogSpalten.
// Articles whose minimum stock is reached are marked "[!] " and show the
// picture for low stock.
void fuelleArtikelListe(TListenAnsicht* liste, int bildNormal, int bildKnapp);
void fuelleLeistungen(TListenAnsicht* liste, int bild);
void fuelleLeistungenCombo(QComboBox* combo);
// Groups; those istLieferbar(group id) says cannot be delivered from stock
// are marked "[!] ".
void fuelleLeistgruppenListe(TListenAnsicht* liste, int bild, const std::function<bool(int)>& istLieferbar);

// An article is low on stock when it has a minimum (1 or more) that its
// stock does not exceed.
bool istLagerKnapp(double mindestmenge, double lagerbestand);

// The colour part of a category value "Huf|255": up to 15 characters after
// the first bar; "0" without a bar and for the button-face colour.
QString holeKategorieFarbe(const QString& wert);
// The VAT text of a catalogue row: "19,0 %", empty for 0.
QString katalogMwStText(double satz);
