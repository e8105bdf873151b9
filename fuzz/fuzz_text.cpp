// The text helpers that take texts a user can type or a file can bring:
// the printf-style placeholders, the SQL value lists and template filler,
// the filter of stored HTML and the Windows-1252 decoding. The first byte chooses
// the helper.
#include "FuzzHilfe.h"
#include "uDB_Help.h"
#include "uHtmlSicher.h"
#include "uKodierung.h"
#include "uTextFormat.h"

TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) return 0;
    const QByteArray roh = bytes(daten + 1, groesse - 1);
    const QString text = QString::fromUtf8(roh);
    switch (daten[0] % 5) {
    case 0: formatiere(text, {QStringLiteral("Wert"), 42, 3.25, QString(), -7}); break;
    case 1: {
        const qsizetype mitte = text.size() / 2;
        fuelleVorlage(text.left(mitte), text.mid(mitte));
        teileWerte(text);
        break;
    }
    case 2: bereinigeHtml(text, [](QStringView ziel) { return ziel.startsWith(QLatin1String("pferd;")); }); break;
    case 3: sqlText(text); dbErsetzeAlle(text, QStringLiteral("%s"), text.left(3)); break;
    case 4: cp1252ZuText(roh); textZuCp1252(text); break;
    }
    return 0;
}
