#pragma once
// TfrmLeistungen, the work window "Leistungen": the catalogue of services
// (table leistungen) with number, name, working time, VAT rate, five price
// levels in two currencies, the staff wage, a category colour, one automatic
// tag and the position on the invoice. The list shows the prices of one
// level, net or gross ("Brutto-Anzeige"); the detail edits one service with
// net or gross input. New, copy ("<name> (Kopie)"), save and the recycle bin
// (after a question that says how many orders use the service) go through
// katalogU. Other windows open it on a service with zeigeLeistung (through
// the registry: oeffneUndRufe("Leistungen", "zeigeLeistung", id)).
#include "uStammFenster.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TKategorieFeld;
class TPreisFelder;
class TTagViewer;

class TfrmLeistungen : public TStammFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = "Leistungen";
    // The automatic tags a service can carry (one of them).
    static constexpr const char* sTagListe = "Beschlag Aufhalten Reinigen Anfahrt Orthopädisch";

    explicit TfrmLeistungen(QWidget* parent = nullptr);
    ~TfrmLeistungen() override;

    // Selects the service and opens its detail; "Datensatz nicht gefunden!"
    // when the list does not hold it.
    Q_INVOKABLE bool zeigeLeistung(int id);
    // The SELECT of the list (search, sort) or of one service, with its
    // bound values; the print dialog prints the list from it.
    TSqlBedingung baueListenSQL(bool einzelsatz, int id) const;
    void fuelleListe() override;

    // The copy of the selected service, selected in the list.
    void kopiereLeistung();

    int nAktLeistung = 0;
    bool bBruttoAnzeige = false;

    QLineEdit* editSuche = nullptr;
    QComboBox* cmbSortier = nullptr;
    QToolButton* btnSort = nullptr;
    QCheckBox* chkBrutto = nullptr;
    QComboBox* cmbPreisStufe = nullptr;
    TListenAnsicht* lstvLeistungen = nullptr;

    QLineEdit* editNummer = nullptr;
    QLabel* lblBezeichnung = nullptr;
    QLineEdit* editBezeichnung = nullptr;
    TKategorieFeld* kategorie = nullptr;
    QLineEdit* editArbeitsdauer = nullptr;
    QLineEdit* editPosition = nullptr;
    QPlainTextEdit* memoBemerkung = nullptr;
    TTagViewer* tagViewer = nullptr;
    TPreisFelder* preise = nullptr;

protected:
    bool speichereDatensatz() override;
    void neuerDatensatz() override;
    void loescheDatensatz() override;
    void merkeAktuell(int id) override;
    void ladeDetail(int id) override;
    void drucke() override;
    void speichereEinstellungen() override;

private:
    QWidget* baueListe();
    QWidget* baueDetail();
    void leereDetail();
    int preisStufe() const;
};

extern QPointer<TfrmLeistungen> frmLeistungen;
