#pragma once
// A template open in the designer: the report layer's own template model,
// the file it is saved to, the contract of its form (the names the fillers
// write) and every change as one step of an undo stack.
//
// Each change replaces the whole template by its changed copy and keeps the
// one before for undo: a template is a few hundred small values (pictures
// are shared, not copied), and undo then restores exactly what was there.
// Components are addressed by name, which is unique in a template (compared
// without regard to case); bands by their index in the band list.
//
// Deleting or renaming a component that a filler writes asks first and
// names what the program prints there; without that name the value stays
// unprinted.
#include "uReportVorlage.h"
#include "uVorlagenVertrag.h"

#include <QObject>
#include <QUndoStack>

class TVorlagenEntwurf : public QObject {
    Q_OBJECT
public:
    TVorlagenEntwurf(TVorlage vorlage, QString pfad, std::vector<TVertragsName> vertrag, QObject* eltern = nullptr);

    const TVorlage& vorlage() const { return m_vorlage; }
    const QString& pfad() const { return m_pfad; }
    const std::vector<TVertragsName>& vertrag() const { return m_vertrag; }
    QUndoStack& schritte() { return m_schritte; }
    bool istGeaendert() const { return !m_schritte.isClean(); }

    // Writes the template to its file (whole or not at all); false with the
    // reason in fehler.
    bool speichere(QString* fehler = nullptr);

    // Band and index of a component, {-1, -1} when there is none.
    struct TOrt {
        int band = -1;
        int komponente = -1;
        bool gueltig() const { return band >= 0; }
    };
    TOrt finde(const QString& name) const;
    const TKomponente* komponente(const QString& name) const;
    // What a filler writes into the component, empty when nothing.
    QString verwendung(const QString& name) const;

    // --- Components ---
    // A new component of the kind at the position (mm within the band) with
    // a name no other component and no filler uses; its name.
    QString fuegeKomponenteHinzu(TKomponentenArt art, int band, QPointF position);
    // Replaces the component's values (not its name) and, with zielBand >= 0,
    // moves it into that band. Changes with the same nonzero zusammenfassen
    // key in a row make one undo step (typing in a field).
    bool aendereKomponente(const QString& name, const TKomponente& werte, int zielBand = -1, int zusammenfassen = 0);
    // False when refused: empty or taken name, or the user kept a name a
    // filler writes. The message went to the user.
    bool benenneUm(const QString& alt, const QString& neu);
    bool loescheKomponente(const QString& name);

    // --- Bands ---
    // A new band of the kind after the band at index (at the end for -1);
    // its index.
    int fuegeBandHinzu(TBandArt art, int nachIndex = -1);
    // Kind, name, height, stretch and page break of the band; its
    // components stay.
    bool aendereBand(int index, const TBand& werte, int zusammenfassen = 0);
    // Removes the band with its components (asks for names a filler writes).
    bool loescheBand(int index);

Q_SIGNALS:
    // The template changed (a change, undo or redo).
    void geaendert();

private:
    friend class TEntwurfsSchritt;
    void setzeVorlage(const TVorlage& vorlage);
    void uebernimm(TVorlage neu, const QString& text, int zusammenfassen = 0);
    // Asks whether the components may go although fillers write them; true
    // when none of them is in the contract or the user agrees.
    bool darfVerlieren(const QStringList& namen, bool umbenennen) const;
    bool istNameFrei(const QString& name, const QString& ausser = {}) const;

    TVorlage m_vorlage;
    QString m_pfad;
    std::vector<TVertragsName> m_vertrag;
    QUndoStack m_schritte;
};

// Rules for component names: letters, digits and "_", starting with a
// letter, as the fillers name them.
bool istGueltigerKomponentenName(const QString& name);
