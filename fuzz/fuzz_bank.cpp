// The readers of bank statement files: delimited files by a structure and
// MT940 files. The first byte chooses the reader and, for delimited files,
// the separator, the field count and the cut texts of the structure.
#include "FuzzHilfe.h"
#include "kontoauszugU.h"
#include "mt940U.h"
#include "zahlungsAbgleichU.h"

TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) return 0;
    const std::uint8_t wahl = daten[0];
    const QByteArray roh = bytes(daten + 1, groesse - 1);
    TKontoauszug auszug;
    if (wahl & 1) {
        auszug = leseMT940(roh);
    } else {
        THBCIDaten s;
        s.anzFelder = 1 + (wahl >> 4);
        s.trennzeichen = QLatin1Char((wahl & 2) ? ';' : '\t');
        s.dezimaltrenner = QLatin1Char((wahl & 4) ? ',' : '.');
        s.tausendertrenner = QLatin1Char((wahl & 4) ? '.' : ',');
        s.titelZeile = wahl & 8;
        if (wahl & 8) {
            s.prefixFeld = QStringLiteral("\"");
            s.postfixFeld = QStringLiteral("*");
        }
        s.fBuchungsdatum = 1;
        s.fName = 2;
        s.fInfo = 3;
        s.fHaben = 2 + (wahl >> 5);
        s.formatDatum = (wahl & 16) ? QStringLiteral("dd.mm.yy") : QString();
        auszug = leseKontoauszug(roh, s);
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
