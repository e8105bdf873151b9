#include "kundenImportU.h"

#include "besitzerDetailU.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uUhr.h"

void ergaenzeNeuenKunden(TDBase& db, TDatensatz& zeile, int status, const QStringList& zugeordnet)
{
    const auto ausDerDatei = [&](const char* spalte) {
        return zugeordnet.contains(QLatin1String(spalte), Qt::CaseInsensitive);
    };
    if (status >= 0)
        zeile.setze(QStringLiteral("nStatus"), status);
    if (!ausDerDatei("aufgenommenam"))
        zeile.setze(QStringLiteral("aufgenommenam"),
                    tdArbeitsdatum.datum > 0 ? datumAusTagesnummer(tdArbeitsdatum.datum) : jetzt().date());
    zeile.setze(QStringLiteral("erstelltam"), jetzt());
    zeile.setze(QStringLiteral("erstelltvon"), sBenutzer);
    if (AutoDebitor == 1 && !ausDerDatei("KundenNr") && !ausDerDatei("DebitorNr")) {
        const qint64 nummer = naechsteDebitorNrVorschlag(db);
        zeile.setze(QStringLiteral("DebitorNr"), nummer);
        zeile.setze(QStringLiteral("KundenNr"), QString::number(nummer));
    }
}
