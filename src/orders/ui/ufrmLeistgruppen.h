#pragma once
// TfrmLeistgruppen, the work window "L+A-Gruppen" (caption "Leistungs- und
// Artikel- (L+A) Gruppen"): groups of services and articles with counts,
// which one drag puts into an order. The list shows each group's working
// time and its price at a level (net or gross), "[!] " when a watched article
// lacks stock for it; the detail shows the head, the members and two pick
// lists from which services and articles are dragged or double-clicked in.
// A stored group writes each member change at once and keeps one VAT rate;
// a new group keeps its members in the window until its first save. A group
// whose members carry several rates (from earlier versions) says so: orders
// bill it as one line per rate.
#include "uDatensatzFenster.h"
#include "uKatalogFenster.h"

#include <QPointer>
#include <QSet>
#include <unordered_map>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
struct TGruppenPreis;

class TfrmLeistgruppen : public TKatalogFenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterLeistgruppen;

    explicit TfrmLeistgruppen(QWidget* parent = nullptr);
    ~TfrmLeistgruppen() override;

    bool zeigeLeistgruppe(int id);
    bool zeigeId(int id) override { return zeigeLeistgruppe(id); }

    // Adds a service (typ 0) or article (typ 1) to the group shown: written
    // at once for a stored group (one rate per group), kept in the window
    // for a new one.
    void fuegePostenHinzu(int typ, int id);
    // The pick lists of services and articles, anew.
    void fuelleKatalog();
    // "&Löschen": the selected member, after the question.
    void loeschePosten();
    // The members and the price fields of the group shown.
    void zeigeGruppenPosten();

    int nAktLeistgruppe = 0;

    TListenAnsicht* lstvLeistgruppen = nullptr;

    QLineEdit* editBemerkung = nullptr;
    QLineEdit* editArbeitsdauer = nullptr;
    std::vector<QLineEdit*> editPreis;      // levels 1..5, base currency
    std::vector<QLineEdit*> editPreisEuro;  // levels 1..5, Euro
    QTreeWidget* lstvPosten = nullptr;
    QLabel* lblGemischt = nullptr;
    QPushButton* btnLoeschen = nullptr;
    // The members left, the pick lists right; the members' width is kept.
    QSplitter* Splitter1 = nullptr;
    QTabWidget* pcKatalog = nullptr;
    TListenAnsicht* lstvLeist = nullptr;
    TListenAnsicht* lstvArtikel = nullptr;

protected:
    bool speichereDatensatz() override;
    void merkeAktuell(int id) override;
    int aktuelleId() const override { return nAktLeistgruppe; }
    void ladeDatensatz(int id) override;
    void leereDetail() override;
    void vorDemFuellen() override;
    void preisStufeGewechselt() override;
    QString mehrzahl() const override;
    QString fuelleDatensatz(TDatensatz& f, bool neu) const override;
    void speichereEinstellungen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* baueListe();
    QWidget* baueDetail();
    void katalogDoppelklick(int typ);
    // The price fields and working time from the members shown.
    void rechnePreisfelder();

    // The list's sums at the level, from one query over all groups.
    std::unordered_map<qint64, std::vector<TGruppenPreis>> m_summen;
    QSet<qint64> m_nichtLieferbar;
};

extern QPointer<TfrmLeistgruppen> frmLeistgruppen;
