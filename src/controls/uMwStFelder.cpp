/*
 * Fills the VAT combo and converts paired amount fields: net and gross by the factor 1 + rate/100,
 * first and second currency by Eurofaktor1. Both kinds of pair go through rechne, which reads the
 * amount and may skip when the partner holds a value. It then rewrites the amount rounded and
 * writes the converted value into the partner. The factor is checked before rechne runs, so a bad
 * rate or factor shows a message and leaves both fields untouched.
 */
#include "uMwStFelder.h"

#include "uAllgemein.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <optional>

namespace {

enum class TRichtung { Mal, Durch };

bool istLeer(const QLineEdit* feld)
{
    return feld->text().trimmed().isEmpty();
}

// Whether the partner holds a value other than 0 (then it keeps it). A text
// that is no number is reported; nothing changes.
std::optional<bool> partnerHatWert(const QLineEdit* partner)
{
    // An empty partner counts as holding no value, not as an error.
    if (istLeer(partner))
        return false;
    try {
        return textZuBetrag(partner->text()) != 0;
    } catch (const EConvertError& fehler) {
        zeigeFehler(QString::fromUtf8(fehler.what()));
        // No value at all, unlike false, tells the caller the partner could not be read and the
        // conversion must stop.
        return std::nullopt;
    }
}

// The shared steps of both pairs: read, check, rewrite, convert.
bool rechne(QLineEdit* betrag, QLineEdit* partner, bool nurWennPartnerLeer, double faktor, TRichtung richtung,
            int nachkommastellen)
{
    if (istLeer(betrag))
        return true;
    if (nurWennPartnerLeer) {
        const auto belegt = partnerHatWert(partner);
        if (!belegt)
            return false;
        // The partner keeps its value; this is no refusal, so the result is true.
        if (*belegt)
            return true;
    }
    double wert = 0;
    try {
        wert = textZuBetrag(betrag->text());
    } catch (const EConvertError& fehler) {
        zeigeFehler(QString::fromUtf8(fehler.what()));
        return false;
    }
    // Rate 19: faktor 1.19, so net 100 gives gross 119 and gross 119 gives net 100.
    const double ergebnis = richtung == TRichtung::Mal ? wert * faktor : wert / faktor;
    // The amount is written first so that, when betrag and partner are the same field, the
    // converted value written next is what the field ends with.
    betrag->setText(feldBetragText(wert, nachkommastellen));
    partner->setText(feldBetragText(ergebnis, nachkommastellen));
    return true;
}

bool faktorGueltig(double faktor, const QString& meldung)
{
    // Rejects NaN and infinity, and a rate of -100 % (factor 0), which would make the division in
    // rechne divide by zero.
    if (std::isfinite(faktor) && faktor > 0)
        return true;
    zeigeFehler(meldung);
    return false;
}

bool rechneMwSt(QLineEdit* betrag, QLineEdit* partner, bool nurWennPartnerLeer, double satz, TRichtung richtung,
                int nachkommastellen)
{
    const double faktor = satz * 0.01 + 1;
    if (!faktorGueltig(faktor, formatiere(_("Der Mehrwertsteuersatz %s %% ist ungültig: er muss größer als -100 %% sein."),
                                          {zahlZuText(satz)})))
        return false;
    return rechne(betrag, partner, nurWennPartnerLeer, faktor, richtung, nachkommastellen);
}

bool rechneWaehrung(QLineEdit* betrag, QLineEdit* partner, TRichtung richtung, int nachkommastellen)
{
    const QString meldung = _("Der Umrechnungsfaktor der Währungen (%s) ist ungültig: er muss größer als 0 sein. Bitte korrigieren Sie ihn in den Einstellungen.");
    if (!faktorGueltig(Eurofaktor1, formatiere(meldung, {zahlZuText(Eurofaktor1)})))
        return false;
    // Currency pairs always pass true: the partner is filled only while it is empty or 0.
    return rechne(betrag, partner, true, Eurofaktor1, richtung, nachkommastellen);
}

}  // namespace

void fuelleMwStCombo(QComboBox* combo)
{
    combo->clear();
    combo->addItem(QString());
    combo->addItem(zahlZuText(MwSt));
    combo->addItem(zahlZuText(MwSt2));
    combo->setCurrentIndex(1);
}

void waehleMwSt(QComboBox* combo, double satz)
{
    if (satz == 0) {
        combo->setCurrentIndex(0);
        return;
    }
    // The entry of that rate, whatever the box held before: a rate chosen for
    // an earlier text or line stays listed but is never taken for this one.
    for (int i = 1; i < combo->count(); ++i) {
        if (eingabeAlsZahl(combo->itemText(i)) == satz) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    // Appended once; a later call with the same rate finds this entry in the loop.
    combo->addItem(zahlZuText(satz));
    combo->setCurrentIndex(combo->count() - 1);
}

double mwStAusCombo(const QComboBox* combo)
{
    const QString text = combo->currentText().trimmed();
    if (text.isEmpty())
        return 0;
    // Text that is no number yields 0, the same as the empty entry.
    return eingabeAlsZahl(text).value_or(0.0);
}

QString feldBetragText(double betrag, int nachkommastellen)
{
    const double gerundet = rundeBetrag(betrag, nachkommastellen);
    // A result that rounds to zero, such as -0.001 at two decimals, is shown as 0 rather than a
    // negative zero. Negative decimals are clamped to 0.
    return QString::number(gerundet == 0 ? 0.0 : gerundet, 'f', std::max(0, nachkommastellen))
        .replace(QLatin1Char('.'), formatEinstellungen().dezimalTrenner);
}

bool rechneNettoZuBrutto(QLineEdit* betrag, QLineEdit* partner, bool nurWennPartnerLeer, double satz,
                         int nachkommastellen)
{
    return rechneMwSt(betrag, partner, nurWennPartnerLeer, satz, TRichtung::Mal, nachkommastellen);
}

bool rechneBruttoZuNetto(QLineEdit* betrag, QLineEdit* partner, bool nurWennPartnerLeer, double satz,
                         int nachkommastellen)
{
    return rechneMwSt(betrag, partner, nurWennPartnerLeer, satz, TRichtung::Durch, nachkommastellen);
}

bool umrechnenInZweitwaehrung(QLineEdit* betrag, QLineEdit* partner, int nachkommastellen)
{
    // Divides by Eurofaktor1, the units of the first currency per unit of the second: with factor
    // 2, an amount of 10 becomes 5.
    return rechneWaehrung(betrag, partner, TRichtung::Durch, nachkommastellen);
}

bool umrechnenInErstwaehrung(QLineEdit* betrag, QLineEdit* partner, int nachkommastellen)
{
    return rechneWaehrung(betrag, partner, TRichtung::Mal, nachkommastellen);
}
