// The readers of bank statement files: delimited files by a structure and
// MT940 files. The first byte chooses the reader (MT940, the window's choice
// by content, or the delimited reader) and, for delimited files, the
// separator (";", tab, or "," with the amounts in quotes since their decimal
// comma is the separator too), the decimal and thousands separators, the
// title line and the cut texts of the structure; the second byte the field
// count and the field of the amount.
#include "FuzzHilfe.h"
#include "bankDateiU.h"
#include "mt940U.h"
#include "zahlungsAbgleichU.h"

TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 2) return 0;
    const std::uint8_t wahl = daten[0];
    const std::uint8_t felder = daten[1];
    const QByteArray roh = bytes(daten + 2, groesse - 2);
    TKontoauszug auszug;
    if (wahl & 1) {
        auszug = leseMT940(roh);
    } else {
        static const char trenner[] = {';', '\t', ',', ','};
        TBankStruktur struktur;
        struktur.vorhanden = true;
        THBCIDaten& s = struktur.daten;
        s.anzFelder = 1 + (felder & 15);
        s.trennzeichen = QLatin1Char(trenner[(wahl >> 1) & 3]);
        s.dezimaltrenner = QLatin1Char((wahl & 8) ? ',' : '.');
        s.tausendertrenner = QLatin1Char((wahl & 8) ? '.' : ',');
        s.titelZeile = wahl & 16;
        if ((wahl & 16) && s.trennzeichen != QLatin1Char(',')) {
            s.prefixFeld = QStringLiteral("\"");
            s.postfixFeld = QStringLiteral("*");
        }
        s.fBuchungsdatum = 1;
        s.fName = 2;
        s.fInfo = 3;
        s.fHaben = 1 + (felder >> 4) % 8;
        s.formatDatum = (wahl & 32) ? QStringLiteral("dd.mm.yy") : QString();
        auszug = (wahl & 64) ? leseBankAuszug(roh, struktur) : leseKontoauszug(roh, s);
    }
    // What was read goes on into the matching, as in the window.
    QVector<TOffeneRechnung> rechnungen(2);
    rechnungen[0].rechnungsnr = QStringLiteral("RE-10023");
    rechnungen[0].kunde = QStringLiteral("Müller, Anna (K12)");
    rechnungen[0].offenAnfangs = 11900;
    rechnungen[1].rechnungsnr = auszug.zeilen.isEmpty() ? QString() : auszug.zeilen.first().verwendung;
    rechnungen[1].kunde = auszug.zeilen.isEmpty() ? QString() : auszug.zeilen.first().name;
    rechnungen[1].offenAnfangs = 5000;
    ordneZahlungenZu(rechnungen, auszug, [](const TAuszugsZeile&, const QVector<int>& r) { return r.first(); });
    if (!auszug.zeilen.isEmpty())
        weiseZu(rechnungen, auszug, 0, 1);
    return 0;
}
