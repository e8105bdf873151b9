#pragma once
// The dialog of an order line typed by hand ("neuer Vorgangs-Posten <
// manuell >") or changed ("Vorgangs-Posten ändern"): text (several lines),
// count, unit price in either currency, VAT rate and minutes. The price may be
// typed net or gross; it is stored on the accounting basis in the order's
// currency (manuellerPostenU.h).
//
// The orders window sets the public fields, calls leereFelder (new line) or
// ladePosten (a stored line), shows the dialog modally and refreshes its lines
// after it.
#include "manuellerPostenU.h"
#include "preisU.h"
#include "uFensterAbbau.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// A pair of arrows across (left: down, right: up).
class TPfeilPaar : public QWidget {
    Q_OBJECT
public:
    explicit TPfeilPaar(QWidget* parent = nullptr);
    QToolButton* btnRunter = nullptr;
    QToolButton* btnHoch = nullptr;
Q_SIGNALS:
    void geklickt(bool hoch);
};

class TfrmAuftragPosten : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmAuftragPosten(QWidget* parent = nullptr);

    // Set by the opener.
    int bearbeiten = 0;             // 0 a new manual line, 1 a stored line
    qint64 nPostenID = 0;           // the stored line
    qint64 nAuftragID = 0;          // the order of a new line
    qint64 nPferdVerbindung = -1;   // the horse link a new line goes to; -1 none
    int nWaehrung = 0;              // the order's currency: 0 base, 1 Euro
    bool bTrotzSperre = false;      // service mode: billed orders stay editable

    // Empty fields, count 1, the standard rate.
    void leereFelder();
    // Text, count, price of the order's currency, rate and minutes of the
    // stored line nPostenID; an order with a header rate shows that rate,
    // fixed.
    void ladePosten();
    // The order's header rate, shown and fixed (orders of older databases).
    void setzeFesteMwSt(double satz);
    // "Pferd, Termin : " and the caption of the horse page.
    void setzePferd(const QString& seite);

    // The id of the line written; 0 until OK stored one.
    qint64 nGespeichertID = 0;

    QPlainTextEdit* memoBezeichnung = nullptr;
    QLineEdit* editAnzahl = nullptr;
    TPfeilPaar* UpDown1 = nullptr;
    QLineEdit* editPreis = nullptr;
    QLineEdit* editPreisEuro = nullptr;
    TPfeilPaar* UpDown2 = nullptr;
    QComboBox* cmbMwSt = nullptr;
    QLineEdit* editDauer = nullptr;
    QGroupBox* rbBruttoNetto = nullptr;
    QRadioButton* rbNetto = nullptr;
    QRadioButton* rbBrutto = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnQuit = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void baueOberflaeche();
    int eingabeArt() const;  // 0 "Netto (*)", 1 "Brutto"
    QLineEdit* preisFeld() const;
    void editPreisExit();
    void editPreisEuroExit();
    void UpDown1Click(bool hoch);
    void UpDown2Click(bool hoch);
    void rbBruttoNettoClick();
    void btnOkClick();
    bool speicherePosten();
    // The line as the fields hold it; none when a field does not read, which
    // with `melden` is said and gets the focus.
    std::optional<TPostenWerte> werteAusFeldern(bool melden) const;

    // Whether the rate differs from the one the stored line was shown with.
    bool satzGeaendert() const;

    QLabel* m_lblWaehrung2 = nullptr;
    QLabel* m_lblEuro = nullptr;
    QLabel* m_lblWaehrungInfo = nullptr;
    QLabel* m_lblPferd = nullptr;
    double m_hoechsterEuroPreis = 0;  // 0: no limit
    bool m_gezeigt = false;
    // What the price field of the order's currency showed for the stored
    // line (none for a new one) and the rate it was shown with.
    std::optional<TGezeigterPreis> m_gezeigterPreis;
    double m_geladenerSatz = 0;
    // What the fields gave as they showed the stored line.
    std::optional<TPostenWerte> m_gezeigteWerte;
};
