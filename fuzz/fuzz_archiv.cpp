// Archived documents: the reader, and each page it accepted drawn at a low
// resolution (a damaged file once asked for a picture of 22 GB).
#include "FuzzHilfe.h"
#include "uReportArchiv.h"
#include "uReportAusgabe.h"

TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::optional<TReportDokument> d = liesArchiv(bytes(daten, groesse));
    if (!d) return 0;
    for (size_t i = 0; i < d->seiten.size() && i < 3; ++i) seiteAlsBild(d->seiten[i], 8);
    archivDaten(*d);
    return 0;
}
