// The frozen composition of a billed group (text from the database): the
// reader, and the writer on what it read.
#include "FuzzHilfe.h"
#include "leistgruppeU.h"

TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::vector<TGruppenGlied> glieder = leseEingefroreneGruppe(QString::fromUtf8(bytes(daten, groesse)));
    schreibeEingefroreneGruppe(glieder);
    return 0;
}
