#pragma once
// TKatalogFenster: what the work windows of the catalogue (services,
// articles, groups) share. The list head (search, sort, "Brutto-Anzeige",
// price level), the list with its context entry for a copy, the number and
// name fields of the detail, and how a record is started, copied, saved,
// moved to the recycle bin and printed; the list query comes from
// katalogListeU. A window adds its columns, its detail and its own fields.
#include "uStammFenster.h"

#include "katalogListeU.h"
#include "katalogU.h"
#include "uListenModell.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class TDBTable;

// The form and caption of a catalogue window.
struct TKatalogFensterArt {
    QString formName;           // "frmLeistungen": ini section and objectName
    const char* tabWort;        // the window's tab word
    int hilfeThema;
    TKatalogTabelle tabelle;
    QString bruttoAbschnitt;    // the ini section of the "brutto" switch
    int druckTyp;               // the print dialog's context
    int formular;
};

class TKatalogFenster : public TStammFenster {
    Q_OBJECT
public:
    void fuelleListe() override;
    // The list query as the window shows it (search, sort, filters); the
    // print dialog prints the list from it.
    TSqlBedingung baueListenSQL() const;
    // A copy of the selected entry, selected in the list directly above the
    // entry copied; the search stays.
    void kopiereGewaehlten();
    int preisStufe() const;

    bool bBruttoAnzeige = false;

    QLineEdit* editSuche = nullptr;
    QComboBox* cmbSortier = nullptr;
    QToolButton* btnSort = nullptr;
    QCheckBox* chkBrutto = nullptr;
    QComboBox* cmbPreisStufe = nullptr;

    QLineEdit* editNummer = nullptr;
    QLabel* lblBezeichnung = nullptr;
    QLineEdit* editBezeichnung = nullptr;
    QLineEdit* editPosition = nullptr;

protected:
    explicit TKatalogFenster(QWidget* parent, const TKatalogFensterArt& art);

    // The window's layout from its two panels; the list is the main list.
    void setzeRahmen(QWidget* pnlListe, QWidget* pnlDetail, TListenAnsicht* liste, int breite, int hoehe);
    // The list panel: the head above the list, with the context entry that
    // copies the selected entry.
    QWidget* baueListenPanel(QWidget* panel, TListenAnsicht* liste, const QString& kopieText);
    // Number, name (marked while empty) and invoice position; a number
    // typed into an empty position becomes the position too.
    void baueNummerUndName(QWidget* panel, bool positionAusNummer);
    // A named line edit, narrowed to breite (unscaled) when given.
    static QLineEdit* neuesFeld(QWidget* panel, const char* name, int breite = 0);
    // The list columns of the VAT rate and of the category colour (hidden).
    static TListenSpalte mwstSpalte(int breite);
    static TListenSpalte katFarbeSpalte();
    // The colours of a list cell: the row bands, the VAT column (mwstSpalte)
    // bold when its rate is not the usual one, the category's colour as
    // text colour from the second column on.
    static QVariant katalogZelle(const TDBTable& z, int zeile, int spalte, int rolle, int mwstSpalte);

    // The detail emptied for a new record.
    void leereDetail() override = 0;
    // Filters of the window beyond the search (the articles have some).
    virtual TKatalogListenFilter listenFilter() const;
    // Before the list is filled (the groups compute their sums).
    virtual void vorDemFuellen() {}
    void ladeListeNeu() override;
    virtual void bruttoGewechselt() { fuelleListe(); }
    virtual void preisStufeGewechselt() { fuelleListe(); }
    // The recycle bin's question names the entries in this plural.
    virtual QString mehrzahl() const = 0;

    // After a save wrote the record: it is current, unchanged and selected
    // in the refilled list, and the other catalogue lists follow.
    void nachDemSpeichern(qint64 id);
    void neuerDatensatz() override;
    void loescheDatensatz() override;
    void drucke() override;
    void speichereEinstellungen() override;

    // The row of the detail to load.
    std::unique_ptr<TDBTable> ladeEintrag(int id) const;
    // Number, name and invoice position of the row into the detail.
    void zeigeKopfFelder(const TDBTable& z);
    // The fields every entry has into the record to save: number ("0" when
    // empty), name, invoice position, appID. The text to tell the user when
    // the name is empty; raises EConvertError for a position that is no
    // whole number.
    QString setzeKopfFelder(TDatensatz& f) const;
    // The detail holds an entry not stored yet.
    bool istNeu() const { return !bDatensatzVorhanden || aktuelleId() <= 0; }
    // Every column the detail's fields write (setzeKopfFelder and the
    // window's own); the text to tell the user when the name is empty;
    // raises EConvertError for a number that is no number. Changes no field.
    virtual QString fuelleDatensatz(TDatensatz& f, bool neu) const = 0;
    // The record to write over the stored entry: only the columns whose value
    // differs from what the fields wrote as they showed the entry, so that
    // an unchanged save writes nothing and an empty text stays NULL.
    TDatensatz nurGeaendert(const TDatensatz& f) const;
    void merkeGezeigteWerte() override;

    const TKatalogFensterArt m_art;

private:
    // What the fields wrote as they showed the stored entry.
    std::optional<TDatensatz> m_gezeigt;
    // The list query; a copy just made (kopie > 0) stands above its source.
    TSqlBedingung baueListenSQL(qint64 kopie, qint64 kopieVon) const;
    void ladeListe(const TSqlBedingung& abfrage);
};
