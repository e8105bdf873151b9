/*
 * Builds German IBANs from a bank code and an account number and checks any IBAN by its MOD 97
 * rule. It also brings typed IBANs into their compact form and splits German ones back into their
 * parts. ibanFuerFeld combines these for a window's bank fields. The remainders are computed digit
 * by digit, so the long numbers never have to fit into an int.
 */
#include "uIBAN.h"

#include "uAllgemein.h"
#include "uStr.h"

void berechneIBAN(const QString& blz, const QString& kontoNr, QString& iban)
{
    iban.clear();
    if (blz.size() != 8 || kontoNr.isEmpty() || kontoNr.size() > 10)
        return;
    // Letters or signs would give a number that no bank accepts.
    if (nurZiffern(blz) != blz || nurZiffern(kontoNr) != kontoNr)
        return;
    // The account is padded to ten digits. The country letters become 13 and 14, followed by 00 in
    // place of the check digits.
    const QString konto = kontoNr.rightJustified(10, QLatin1Char('0'));
    const QString zahl = blz + konto + QStringLiteral("131400"); // D=13, E=14, check 00
    int rest = 0;
    // The remainder stays below 97, so rest * 10 + 9 never overflows.
    for (QChar c : zahl)
        rest = (rest * 10 + c.digitValue()) % 97;
    // For bank code 37040044 and account 532013000 the remainder is 9, which gives check digits 89
    // and DE89370400440532013000.
    iban = QStringLiteral("DE%1").arg(98 - rest, 2, 10, QLatin1Char('0')) + blz + konto;
}

QString berechneIBAN(const QString& blz, const QString& kontoNr)
{
    QString iban;
    berechneIBAN(blz, kontoNr, iban);
    return iban;
}

bool pruefeIBAN(const QString& iban)
{
    if (iban.size() < 5 || iban.size() > 34)
        return false;
    // The first four characters move to the end. Each letter counts as two digits (A=10 up to
    // Z=35), hence the factor of 100. A valid IBAN leaves a remainder of 1.
    const QString umgestellt = iban.mid(4) + iban.left(4);
    int rest = 0;
    for (QChar c : umgestellt) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            rest = (rest * 10 + c.digitValue()) % 97;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            rest = (rest * 100 + (c.unicode() - 'A' + 10)) % 97;
        else
            return false;
    }
    return rest == 1;
}

QString elektronischeIBAN(const QString& text)
{
    const QString kompakt = entferneLeerzeichen(text).toUpper();
    return pruefeIBAN(kompakt) ? kompakt : text;
}

bool zerlegeIBAN(const QString& iban, TIBANTeile& teile)
{
    // Only blanks are removed, so other whitespace fails the check. The length of 22 is DE, two
    // check digits, an eight-digit bank code and a ten-digit account.
    const QString text = QString(iban).remove(QLatin1Char(' ')).toUpper();
    if (text.size() != 22 || !text.startsWith(QLatin1String("DE")) || !pruefeIBAN(text))
        return false;
    teile.blz = text.mid(4, 8);
    QString konto = text.mid(12);
    // At least one digit remains, so an account of all zeros gives "0".
    while (konto.size() > 1 && konto.startsWith(QLatin1Char('0')))
        konto.remove(0, 1);
    teile.kontoNr = konto;
    return true;
}

TIBANErgebnis ibanFuerFeld(const QString& blz, const QString& kontoNr, const QString& feld)
{
    TIBANErgebnis ergebnis;
    ergebnis.iban = berechneIBAN(entferneLeerzeichen(blz), entferneLeerzeichen(kontoNr));
    if (ergebnis.iban.isEmpty()) {
        const QString getippt = entferneLeerzeichen(feld).toUpper();
        // A field starting with DE stays empty here. An empty result fails pruefeIBAN because it
        // is shorter than five characters.
        if (!getippt.startsWith(QLatin1String("DE"))) ergebnis.iban = elektronischeIBAN(feld);
    }
    ergebnis.gueltig = pruefeIBAN(ergebnis.iban);
    return ergebnis;
}
