#include "kundenImportU.h"

#include "besitzerDetailU.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uUhr.h"

void ergaenzeNeuenKunden(TDBase& db, TDatensatz& zeile, int status)
{
    // A value the row holds stays; a column it leaves out or blank gets what
    // every new customer gets.
    const auto leer = [&](const char* spalte) {
        const QVariant wert = zeile.wert(QLatin1String(spalte));
        return wert.isNull() || (wert.typeId() == QMetaType::QString && wert.toString().trimmed().isEmpty());
    };
    if (status >= 0 && leer("nStatus"))
        zeile.setze(QStringLiteral("nStatus"), status);
    if (leer("aufgenommenam"))
        zeile.setze(QStringLiteral("aufgenommenam"),
                    tdArbeitsdatum.datum > 0 ? datumAusTagesnummer(tdArbeitsdatum.datum) : jetzt().date());
    if (leer("erstelltam"))
        zeile.setze(QStringLiteral("erstelltam"), jetzt());
    if (leer("erstelltvon"))
        zeile.setze(QStringLiteral("erstelltvon"), sBenutzer);
    // The customer and the debtor number are one number: a row that gives
    // either gets neither drawn.
    const bool ohneNummer = leer("KundenNr") && leer("DebitorNr");
    if (AutoDebitor == 1 && ohneNummer) {
        const qint64 nummer = naechsteDebitorNrVorschlag(db);
        zeile.setze(QStringLiteral("DebitorNr"), nummer);
        zeile.setze(QStringLiteral("KundenNr"), QString::number(nummer));
    } else if (leer("KundenNr") && zeile.enthaelt(QStringLiteral("KundenNr"))) {
        zeile.setze(QStringLiteral("KundenNr"), QVariant());  // no number, as without the column
    }
}
