// The RTF reader, the layout of what it read, and the writer on it.
#include "FuzzHilfe.h"
#include "uRtf.h"

#include <QTextDocument>

TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    QTextDocument dokument;
    rtfInDokument(bytes(daten, groesse), dokument);
    dokument.setTextWidth(400);
    dokument.size();
    QTextDocument zurueck;
    rtfInDokument(dokumentZuRtf(dokument), zurueck);
    rtfZuText(QString::fromUtf8(bytes(daten, groesse)), QStringLiteral("/"));
    return 0;
}
