#pragma once
// The bank fields of the windows that hold bank data (customers, suppliers,
// stables, the company dialog): bank code, bank name, BIC, account number
// and IBAN with its check square. It keeps the rules of their lookups in one
// place:
//  - leaving a changed bank code formats it and looks up bank name and BIC;
//    the lookup runs once per code, so a branch chosen from several is not
//    asked for again (not by "< BIC / IBAN" either);
//  - the code a record came with counts as unchanged, but its bank was not
//    looked up: "< BIC / IBAN" does that first (a bank or BIC missing from
//    the record is filled);
//  - a lookup that finds no BIC for the code shown (no bank of that code, a
//    choice cancelled, the lookup database closed) leaves the BIC field as
//    it is; one for a new code empties it;
//  - leaving a typed IBAN checks it; one that passes (blanks and lower case
//    allowed) takes its electronic form (elektronischeIBAN, uIBAN.h), one
//    that fails stays as typed; a German one fills the bank code (and with
//    it bank and BIC) and an empty account number;
//  - "< BIC / IBAN" looks the bank up when still needed, fills the IBAN
//    field as ibanFuerFeld (uIBAN.h) says (the IBAN of bank code and
//    account; when they form none, an old German IBAN emptied, a foreign one
//    kept) and colours the square by what the field then holds.
// The window hands over its fields and the lookup of its subsystem.
#include <QObject>
#include <QString>
#include <functional>

class QFrame;
class QLineEdit;

class TBankFelder : public QObject {
    Q_OBJECT
public:
    struct TFelder {
        QLineEdit* blz = nullptr;
        QLineEdit* bank = nullptr;
        QLineEdit* bic = nullptr;
        QLineEdit* konto = nullptr;
        QLineEdit* iban = nullptr;
        QFrame* anzeige = nullptr;  // green when the IBAN passes its check, red otherwise
    };
    // The lookup: bank code and the bank name typed so far in, the bank name
    // and BIC to show out; it may ask the user to choose among branches.
    using TSuche = std::function<void(const QString& blz, const QString& name, QString& neuerName, QString& bic)>;

    // blzAuto: the bank-code lookup is on (BLZAuto).
    TBankFelder(const TFelder& felder, TSuche suche, bool blzAuto, QObject* parent);

    // After a record was loaded or emptied: leaving its bank code unchanged
    // looks nothing up, the square shows nothing.
    void geladen();

    void blzVerlassen();
    void ibanVerlassen();
    // "< BIC / IBAN".
    void bicUndIban();

    // The square's colour for a check result.
    static void zeigeIbanPruefung(QFrame* anzeige, bool gueltig);

private:
    // The lookup for the code shown; `auchGeladene`: also for the code the
    // record came with, as long as its bank was not looked up.
    void sucheBank(bool auchGeladene);

    TFelder m_f;
    TSuche m_suche;
    bool m_blzAuto;
    QString m_gesuchteBlz;  // the code whose bank was looked up last, or the record's
    bool m_nachgeschlagen = false;  // the fields hold the lookup's result for that code
};
