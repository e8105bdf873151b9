#pragma once
// TfrmArtikel, the work window "Artikel": the catalogue of goods with
// purchase price, five sales price levels in two currencies, VAT, unit,
// supplier, storage place, stock and minimum stock. Low stock (a minimum of
// 1 or more that the stock does not exceed) marks a row "[!] " in red; the
// second level of the command bar lists only those ("zu bestellende
// Artikel"). The stock is never written from the form: a save books the
// difference to the stock loaded, "..." books an increase at once and may
// enter the purchase in the cash book. Other windows open it on an article
// with zeigeArtikel, or on a supplier's articles with zeigeKontext
// ("lieferanten;<id>"), through the registry.
#include "uDatensatzFenster.h"
#include "uKatalogFenster.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TKategorieFeld;
class TPreisFelder;

class TfrmArtikel : public TKatalogFenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterArtikel;
    // Ids of the second level.
    enum TZweite { m1Klick = 1, mBrutto, mZuBestellen };

    explicit TfrmArtikel(QWidget* parent = nullptr);
    ~TfrmArtikel() override;

    bool zeigeArtikel(int id);
    bool zeigeId(int id) override { return zeigeArtikel(id); }
    // "lieferanten;<id>": only that supplier's articles; empty: all.
    bool zeigeKontext(const QString& kontext) override;
    // "...": asks for the quantity, books it and offers the cash entry.
    void erhoeheLagerbestand();

    int nAktArtikel = 0;
    bool b1click = false;
    bool bNurZuBestellende = false;
    int nFilterLieferant = 0;

    TListenAnsicht* lstvArtikel = nullptr;

    QLineEdit* editZusatz = nullptr;
    QPlainTextEdit* memoBeschreibung = nullptr;
    QComboBox* cmbEinheit = nullptr;
    TKategorieFeld* kategorie = nullptr;
    QComboBox* cmbLieferant = nullptr;
    QLineEdit* editLagerNr = nullptr;
    QLineEdit* editLagerOrt = nullptr;
    QLineEdit* editLagerbestand = nullptr;
    QToolButton* btnLagerbestand = nullptr;
    QLineEdit* editMindestmenge = nullptr;
    QLabel* lblMindestmenge = nullptr;
    TPreisFelder* preise = nullptr;

protected:
    bool speichereDatensatz() override;
    void merkeAktuell(int id) override;
    int aktuelleId() const override { return nAktArtikel; }
    void ladeDatensatz(int id) override;
    void leereDetail() override;
    TKatalogListenFilter listenFilter() const override;
    void bruttoGewechselt() override;
    QString mehrzahl() const override;
    QString fuelleDatensatz(TDatensatz& f, bool neu) const override;
    void baueZweiteEbene() override;
    void zweiteEbeneGeklickt(int id) override;
    void speichereEinstellungen() override;

private:
    // The unit's columns as the article stores them, written back while the
    // unit box shows the entry added for them.
    QVariant m_einheitIndexGespeichert;
    QVariant m_einheitGespeichert;
    QWidget* baueListe();
    QWidget* baueDetail();
    void ladeAuswahllisten();
    void zeigeLagerWarnung();

    // The stock the detail showed when it was loaded, plus what "..."
    // booked since: a save books the typed stock's difference to it.
    double m_lagerGeladen = 0;
};

extern QPointer<TfrmArtikel> frmArtikel;
