// Report templates: the reader, and a run over what it accepted (one
// record per detail band), drawn at a low resolution.
#include "FuzzHilfe.h"
#include "uReport.h"
#include "uReportAusgabe.h"
#include "uReportVorlage.h"

namespace {

class TDreiSaetze : public TReportEreignisse {
public:
    int saetze = 0;
    void datensatz(TReport&, bool& weitere) override { weitere = saetze++ < 3; }
};

}  // namespace

TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const TVorlageErgebnis e = liesVorlage(bytes(daten, groesse));
    if (!e) return 0;
    TReport report(*e.vorlage);
    TDreiSaetze saetze;
    const TReportDokument d = report.erzeuge(saetze);
    for (size_t i = 0; i < d.seiten.size() && i < 3; ++i) seiteAlsBild(d.seiten[i], 8);
    schreibeVorlage(*e.vorlage);
    return 0;
}
