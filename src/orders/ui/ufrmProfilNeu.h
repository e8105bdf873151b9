#pragma once
// TfrmProfilNeu, the work window "Profil-Bestätigen-Abrechnen": every active
// customer with his active horses (or only those with a profile), the sums
// of their profiles' period numbers (W, M, Q, J) and, in "Rech", the period
// of the working date in which the customer last had an order. Beside it the
// profile of the chosen row: its lines with their period numbers, edited in
// place, and a search of the catalogue that adds a line. A click in the
// first column marks a row "-> R"; "Rechnung erstellen" makes one order
// "Auto-Auftrag" per marked row from its profile, each in one transaction,
// and shows the grid anew.
#include "profilU.h"
#include "uArbeitsfenster.h"

#include <QPointer>
#include <QStringList>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QTableView;
class QTableWidget;
class TBefehlsLeiste;
class TProfilRasterModell;

class TfrmProfilNeu : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterProfilNeu;
    // Columns of the customer and horse grid.
    enum TSpalte { sNr = 0, sKunde, sPferd, sProfil, sTyp, sW, sM, sQ, sJ, sRech, sIdKd, sIdPfd };
    // Columns of the profile grid.
    enum TProfilSpalte { pIdVbd = 0, pTyp, pId, pNr, pBezeichnung, pW, pM, pQ, pJ };
    // Ids of the command bar.
    enum TBefehl { mRechnung = 1, mSpeichern, mHilfe };

    explicit TfrmProfilNeu(QWidget* parent = nullptr);
    ~TfrmProfilNeu() override;

    // The grid anew: rows, period sums, invoiced periods; the marks cleared.
    void fuelleKdPfdGrid();
    // The profile of the grid row in the profile grid.
    void zeigeProfil(int zeile);
    // A click in the first column marks or unmarks the row.
    void schalteMarke(int zeile);
    // A click on a cell of the grid: the mark (first column), the profile.
    void zelleGeklickt(int zeile, int spalte);
    // The text of a cell of the grid as shown.
    QString rasterText(int zeile, int spalte) const;
    int rasterZeilen() const;
    // The orders of the marked rows, after the question.
    void erstelleRechnungen();
    // Saves every line of the profile shown; false when a period number is
    // no whole number (the user is told).
    bool speichereAlle();
    // Takes the catalogue entry (an entry of the catalogue list) as a new
    // line of the profile shown, stored at once.
    void uebernehmeLeistung(const QString& eintrag);

    QCheckBox* chkNurmitProfil = nullptr;
    QLineEdit* editKdPfd = nullptr;
    // The customers and horses: a view over a model of the loaded rows
    // (tens of thousands of rows cost no widget item each).
    QTableView* sgKdPfd = nullptr;
    QTableWidget* sgProfil = nullptr;
    QLineEdit* editLst = nullptr;
    QListWidget* lstTreffer = nullptr;
    TBefehlsLeiste* mnu = nullptr;

    // The rows of the grid as loaded.
    const std::vector<TProfilZeile>& zeilen() const { return m_zeilen; }
    // Whose profile is shown.
    const TProfilInhaber& inhaber() const { return m_inhaber; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void befehl(int ebene, int id);
    void sucheKatalog(const QString& text);
    void sucheKdPfd(const QString& text);
    void fuelleProfilZeile(int zeile, const TProfilPosten& posten);

    std::vector<TProfilZeile> m_zeilen;
    TProfilRasterModell* m_raster = nullptr;
    TProfilInhaber m_inhaber;
    int m_profilZeile = -1;
    QStringList m_katalog;
};

extern QPointer<TfrmProfilNeu> frmProfilNeu;
