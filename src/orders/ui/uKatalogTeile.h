#pragma once
// What the service and article windows share in their detail: the price
// fields of the five levels in the base currency and in Euro (plus one more
// pair: the staff wage or the purchase price), the VAT combo and the choice
// "Eingabe als ..." of net or gross input.
//
// Prices are stored in the kind of the billing mode (nabrechnungstyp) and
// shown in the kind the user types: 4 decimals while net, 2 while gross.
// Leaving a price field fills its empty partner of the other currency with
// Eurofaktor1; switching the input kind converts every field in place (the
// hidden currency's too), a field still showing its stored price shown anew
// from that price. A save takes zuSpeichernderPreis of each field: the
// stored price where the field still stands for it, else its text converted
// (rechnePreisEingabeUm). While the second currency is hidden (2teWaehrung 1)
// only the main currency's fields are shown, in the Euro column.
#include "preisU.h"
#include "uDatensatz.h"

#include <QColor>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class TDBTable;
enum class TKatalog;

// The kinds the catalogue lists drag their rows as, by line type: service
// group, service, article. Drag sources and drop targets name them alike.
inline const QStringList kKatalogZiehArten = {QStringLiteral("leistgruppe"), QStringLiteral("leistung"),
                                              QStringLiteral("artikel")};

// A category colour as stored ("255"): none for white or no colour.
QColor katalogFarbe(const QString& farbe);

class TPreisFelder : public QObject {
    Q_OBJECT
public:
    // Index 0..4: the levels; 5: the extra pair.
    static constexpr int kExtra = 5;
    using TPreise = std::array<double, 6>;

    // namensStamm: "editPreis" gives editPreis1 … editPreis5 and
    // editPreis1Euro …; extraName: "editPreisMA" gives editPreisMA and
    // editPreisMAEuro. extraUmrechnen: whether the extra pair is a price
    // (converted between net and gross) or an amount kept as typed.
    TPreisFelder(QWidget* eltern, const QString& namensStamm, const QString& extraName, const QString& extraTitel,
                 bool extraUmrechnen);

    QComboBox* cmbMwSt = nullptr;
    QGroupBox* rbBruttoNetto = nullptr;
    QRadioButton* rbNetto = nullptr;
    QRadioButton* rbBrutto = nullptr;
    std::array<QLineEdit*, 6> basis{};
    std::array<QLineEdit*, 6> euro{};

    // The grid of the fields with their captions.
    QWidget* preisTeil() const { return m_teil; }

    // The input kind (true gross) without converting; sets the decimals.
    void setzeEingabeBrutto(bool brutto);
    bool eingabeBrutto() const { return m_brutto; }
    int nachkommastellen() const { return m_brutto ? 2 : 4; }

    // Shows stored prices (converted into the input kind with the rate).
    void zeigeGespeichert(const TPreise& basisPreise, const TPreise& euroPreise, double mwst);
    void leere();
    // The value to store for a field (zuSpeichernderPreis); raises
    // EConvertError for a text that is no number.
    double gespeichert(int index, bool inEuro) const;
    // Fills the empty base price of level 1 from its Euro partner.
    void fuelleBasisAusEuro();
    // The VAT rate, the five levels in both currencies and the extra pair
    // (extraSpalte and extraSpalte + "Euro") of a catalogue row.
    void zeigeAusZeile(const TDBTable& z, TKatalog katalog, const QString& extraSpalte);
    // The same into the record to save (a save fills the base price of
    // level 1 from Euro first, fuelleBasisAusEuro); raises EConvertError for
    // a text that is no number.
    void schreibeInDatensatz(TDatensatz& f, TKatalog katalog, const QString& extraSpalte) const;

private:
    void eingabeArtGeklickt();
    void feldVerlassen(int index, bool inEuro);
    // A field of the second currency while it is hidden.
    static bool verborgen(bool inEuro);
    bool satzGeaendert() const;
    std::optional<TGezeigterPreis>& gezeigt(int index, bool inEuro);

    QWidget* m_teil = nullptr;
    bool m_brutto = false;
    bool m_extraUmrechnen = true;
    // What each field showed when the program filled it (none for a new
    // item), and the VAT rate shown with it.
    std::array<std::optional<TGezeigterPreis>, 6> m_gezeigtBasis{};
    std::array<std::optional<TGezeigterPreis>, 6> m_gezeigtEuro{};
    double m_geladenerSatz = 0;
};

class QCheckBox;
class QHBoxLayout;
class QToolButton;
class TListenAnsicht;
class TDBTable;
enum class TKatalogTabelle;

// The head of a catalogue list: search, sort column and direction, "Brutto-
// Anzeige" and the price level ("1" to "5", level 1 chosen).
struct TKatalogKopf {
    QLineEdit* editSuche = nullptr;
    QComboBox* cmbSortier = nullptr;
    QToolButton* btnSort = nullptr;
    QCheckBox* chkBrutto = nullptr;
    QComboBox* cmbPreisStufe = nullptr;
};
QHBoxLayout* baueKatalogKopf(QWidget* panel, TKatalogKopf& kopf);

// The ini switch "brutto" of a window's section (display gross).
bool liesBruttoAnzeige(const QString& abschnitt);
void schreibeBruttoAnzeige(const QString& abschnitt, bool brutto);

// Asks before the selected rows go to the recycle bin ("Soll "x" wirklich
// …" or "Sollen 3 Leistungen wirklich …"), naming how many orders use them;
// moves them, each in its own transaction, and says which failed. The ids
// and captions of the rows; the plural word ("Leistungen"). True when any
// row moved.
bool verschiebeKatalogInPapierkorb(TKatalogTabelle tabelle, const QList<int>& ids, const QStringList& namen,
                                   const QString& mehrzahl);

// A catalogue list that hands its rows to another list (the groups window,
// the profiles), by line type (0 group, 1 service, 2 article): the kinds'
// pictures, its rows dragged as that kind, the context entry "anzeigen"
// opening the chosen row's window, and a double click calling doppelklick.
void richteKatalogQuelleEin(TListenAnsicht* liste, int typ, const QList<QIcon>& bilder,
                            const std::function<void()>& doppelklick);

// The ids and first-column texts of the selected rows of a list.
QList<int> gewaehlteIds(const TListenAnsicht* liste);
QStringList gewaehlteTexte(const TListenAnsicht* liste);

// A whole number typed into a field (0 when empty); raises EConvertError
// naming the field otherwise.
int ganzeZahlAusFeld(const QLineEdit* feld, const QString& name);

// The category of a catalogue item with its colour (s_kat_u_farbe, "Huf|255"):
// an editable combo of the categories used in the table, the colour swatch
// and the button "..." that chooses a colour (waehleFarbeDialog). Choosing
// a category takes its colour; a choice that changed the category or the
// colour counts as a change (geaendert); the entry or colour shown chosen
// again does not, nor the entry the box picks by itself when the focus
// leaves it (TBenutzerAuswahl).
class TKategorieFeld : public QObject {
    Q_OBJECT
public:
    TKategorieFeld(QWidget* eltern, const QString& tabelle);

    QComboBox* cmbKategorie = nullptr;
    QLabel* lblFarbe = nullptr;
    QToolButton* btnKatFarbe = nullptr;

    // Empties the fields and fills the combo anew from the table.
    void leere();
    void lade(const QString& wert);
    // The value to store: "<category>|<colour>"; none for a new item
    // without a chosen colour (its column stays empty).
    std::optional<QString> wert(bool neu) const;
    quint32 farbe() const { return m_farbe; }
    // The categories anew, keeping the one typed (after a save).
    void aktualisiere();

Q_SIGNALS:
    void geaendert();

private:
    void zeigeFarbe(quint32 farbe);
    // The category shown: its entry in the colour shown, else as the text.
    void zeigeKategorie(const QString& kategorie);
    QString m_tabelle;
    quint32 m_farbe;
};

// After an entry of the catalogue was saved, copied or deleted: the
// catalogue lists of the open orders and groups windows anew.
void aktualisiereKatalogListen();
