#pragma once
// TfrmLeistungen, the work window "Leistungen": the catalogue of services
// (table leistungen) with number, name, working time, VAT rate, five price
// levels in two currencies, the staff wage, a category colour, one automatic
// tag and the position on the invoice. The list shows the prices of one
// level, net or gross ("Brutto-Anzeige"); the detail edits one service with
// net or gross input. New, copy ("<name> (Kopie)"), save and the recycle bin
// (after a question that says how many orders use the service) are the
// catalogue windows' own. Other windows open it on a service through the
// registry: zeigeDatensatzIn(kFensterLeistungen, id).
#include "uDatensatzFenster.h"
#include "uKatalogFenster.h"

#include <QPointer>

class QLineEdit;
class QPlainTextEdit;
class TKategorieFeld;
class TPreisFelder;
class TTagViewer;

class TfrmLeistungen : public TKatalogFenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterLeistungen;
    // The automatic tags a service can carry (one of them).
    static constexpr const char* sTagListe = "Beschlag Aufhalten Reinigen Anfahrt Orthopädisch";

    explicit TfrmLeistungen(QWidget* parent = nullptr);
    ~TfrmLeistungen() override;

    // Selects the service and opens its detail; "Datensatz nicht gefunden!"
    // when the list does not hold it.
    bool zeigeLeistung(int id);
    bool zeigeId(int id) override { return zeigeLeistung(id); }

    int nAktLeistung = 0;

    TListenAnsicht* lstvLeistungen = nullptr;

    TKategorieFeld* kategorie = nullptr;
    QLineEdit* editArbeitsdauer = nullptr;
    QPlainTextEdit* memoBemerkung = nullptr;
    TTagViewer* tagViewer = nullptr;
    TPreisFelder* preise = nullptr;

protected:
    bool speichereDatensatz() override;
    void merkeAktuell(int id) override;
    int aktuelleId() const override { return nAktLeistung; }
    void ladeDatensatz(int id) override;
    void leereDetail() override;
    // The tags chosen.
    TFeldTexte weitereFelder() const override;
    void zeigeWeitereFelder(const TFeldTexte& felder) override;
    QString mehrzahl() const override;
    QString fuelleDatensatz(TDatensatz& f, bool neu) const override;

private:
    QWidget* baueListe();
    QWidget* baueDetail();
};

extern QPointer<TfrmLeistungen> frmLeistungen;
