#pragma once
// International bank account numbers (ISO 13616, check by ISO 7064 MOD 97-10).
#include <QString>

// A German IBAN ("DE", check digits, bank code, account padded to ten digits;
// 22 characters, no blanks). Empty when the bank code is not exactly eight
// digits or the account is empty, longer than ten characters or not all digits.
void berechneIBAN(const QString& blz, const QString& kontoNr, QString& iban);
QString berechneIBAN(const QString& blz, const QString& kontoNr);

// True when the check digits are right. Blanks, lower case and other signs
// fail; neither the country nor its length is checked.
bool pruefeIBAN(const QString& iban);

// The IBAN as it is shown and stored: a text that passes the check once its
// blanks are removed and its letters are capitals (the paper form "de89 3704
// …" as well as the electronic one) in that electronic form; any other text
// as typed, so a wrong IBAN stays as the user wrote it.
QString elektronischeIBAN(const QString& text);

// What a German IBAN that passes its check names: the bank code and the
// account without its leading zeros. Blanks and lower case are allowed;
// anything else (another country, a wrong check) gives nothing.
struct TIBANTeile {
    QString blz;
    QString kontoNr;
};
bool zerlegeIBAN(const QString& iban, TIBANTeile& teile);

// What "< BIC / IBAN" leaves in the IBAN field (`feld`) of a window's bank
// fields: the German IBAN of bank code and account (blanks removed from
// both) when the two form one. When they form none, a German IBAN in the
// field is emptied, as it no longer belongs to them; any other (an Austrian
// or Swiss one typed by hand) stays, as elektronischeIBAN gives it. gueltig:
// what stays passes its check; an empty field does not.
struct TIBANErgebnis {
    QString iban;
    bool gueltig = false;
};
TIBANErgebnis ibanFuerFeld(const QString& blz, const QString& kontoNr, const QString& feld);
