#pragma once
// TfrmProfil, the modal dialog of one horse's or customer's service profile:
// its entries (groups, services and articles with a count) and three pick
// lists from which entries are dragged or double-clicked in. Every add and
// removal is written at once; closing sets the owner's bProfil. Opened by
// the command "profil" with "besitzer;<id>" or "pferd;<id>" (the customer
// and horse windows' "Profil"); its result is 1 when the profile has
// entries, else 2.
#include "profilU.h"
#include "uFensterAbbau.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TListenAnsicht;

class TfrmProfil : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmProfil(QWidget* parent = nullptr);

    // Keeps the owner and fills the list; the caption names the owner.
    void ladeProfil(const TProfilInhaber& inhaber, const QString& name);
    // Adds the selected row of a pick list (0 groups, 1 services, 2 articles).
    void fuegeEintragHinzu(int typ);
    void loescheEintrag();

    QTreeWidget* lstvProfil = nullptr;
    QTabWidget* pcKatalog = nullptr;
    TListenAnsicht* lstvLeistGruppe = nullptr;
    TListenAnsicht* lstvLeist = nullptr;
    TListenAnsicht* lstvArtikel = nullptr;
    QPushButton* btnLoeschen = nullptr;
    QPushButton* btnSchliessen = nullptr;

    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void fuelleProfilListe();
    void fuegeHinzu(int typ, int id);
    TListenAnsicht* katalog(int typ) const;

    TProfilInhaber m_inhaber;
};

// Registers the command "profil" (context "besitzer;<id>" or "pferd;<id>").
void registriereProfilDialog();
