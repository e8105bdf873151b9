#pragma once
// The sketch editor ("Editor"): on the page "Skala" the user gives each
// region of an animal kind's sketch one of six health colours for the chosen
// horse; on the page "Editor" he marks new regions as polygons (a click per
// corner, a double click closes and names it) and saves them to the kind's
// annotation file.
#include "uArbeitsfenster.h"
#include "uSkizzenAnnotation.h"

#include <QPointer>

class QComboBox;
class QListWidget;
class QTabWidget;
class QToolButton;
class TListenAnsicht;
class TSkizzenFlaeche;

class TfrmPferdEditor : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterPferdEditor;
    explicit TfrmPferdEditor(QWidget* parent = nullptr);

    void waehleTierart(int index);
    void waehlePferd();
    void waehleFarbe(int nummer);
    void klickAufSkizze(QPoint punkt);
    void doppelklickAufSkizze(QPoint punkt);
    // On the page "Editor" the caption names the pixel under the mouse.
    void mausAufSkizze(QPoint punkt);
    void btnLadenClick();
    void btnSpeichernClick();

    const TSkizzenAnnotation& annotation() const { return m_annotation; }
    bool istGeaendert() const { return m_geaendert; }
    int gezeigtesPferd() const { return m_pferd; }
    QRgb aktuelleFarbe() const { return m_farbe; }

protected:
    bool darfSchliessen() override;

private:
    // Shows the kind of the box's entry `index`: its sketch, regions and horses.
    void zeigeTierart(int index);
    // The kind shown (its entry's id; 0 or below: "* Alle *").
    int gezeigteTierart() const;
    // Whether regions drawn and not saved may go: asked as on closing; "Ja"
    // saves them to the file of the kind they were drawn on.
    bool darfRegionenVerwerfen();
    void ladeSkizze();
    bool speichereAnnotation();
    void speichereFarben();
    void zeigeRegionen();
    bool istEditorSeite() const;

    QComboBox* cmbTierart = nullptr;
    QTabWidget* pgSeiten = nullptr;
    TSkizzenFlaeche* Image1 = nullptr;
    TListenAnsicht* lstvTiere = nullptr;
    QListWidget* lstRegionen = nullptr;
    QList<QToolButton*> m_farbKnoepfe;

    TSkizzenAnnotation m_annotation;
    TSkizzenRegion m_neueRegion;
    QString m_annotationsPfad;
    // Why the annotation file was not taken (refused or damaged); such a
    // file is never saved over.
    QString m_annotationAbgelehnt;
    QRgb m_farbe = 0;
    int m_pferd = -1;
    int m_tierartIndex = -1;  // the box's entry whose kind is shown
    bool m_geaendert = false;
    bool m_farbenGeaendert = false;  // the user coloured a region of the shown horse
};

extern QPointer<TfrmPferdEditor> frmPferdEditor;
