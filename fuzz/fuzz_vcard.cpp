// The vCard reader (versions 2.1, 3.0 and 4.0, folding, quoted-printable,
// charsets). Every text value read is written back as vCard 3.0 and must
// read again as the same value (line breaks of any kind come back as LF).
#include "FuzzHilfe.h"
#include "uKodierung.h"
#include "vCardU.h"

TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QList<TVCard> karten = leseVCardsOhneMarke(ohneBytemarke(bytes(daten, groesse)));
    for (const TVCard& karte : karten) {
        for (const TVCardEigenschaft& e : karte.eigenschaften) {
            if (e.name.isEmpty() || e.teile.size() != 1) continue;
            const QString wert = e.teile.first();
            QString erwartet = wert;
            erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            QByteArray zurueck = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
            zurueck += vCardZeile(QStringLiteral("NOTE:") + vCardText(wert));
            zurueck += "END:VCARD\r\n";
            const QList<TVCard> wieder = leseVCardsOhneMarke(zurueck);
            if (wieder.size() != 1 || wieder.first().erster(QStringLiteral("NOTE")) != erwartet) std::abort();
        }
    }
    return 0;
}
