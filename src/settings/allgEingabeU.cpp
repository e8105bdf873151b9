#include "allgEingabeU.h"

#include "uBeschlag.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uTranslate.h"

#include <QStringList>

#include <cmath>

int legeFutterplanTypAn(TDBase& db, const QString& name, const QString& kurzname)
{
    // The grey of a new feed-plan type.
    constexpr int kFutterplanGrau = 8421504;
    return fuegeDatensatzEin(db, QStringLiteral("futterplantempl"), QStringLiteral("id"),
                             TDatensatz()
                                 .setze(QStringLiteral("name"), name)
                                 .setze(QStringLiteral("namekurz"), kurzname)
                                 .setze(QStringLiteral("farbe"), kFutterplanGrau));
}

namespace {

// The link table as the program spells it; empty for another name.
QString pferdVerbindungsTabelle(const QString& tabelle)
{
    for (const char* name : {"vbauftragpferd", "vbkassepferd"})
        if (tabelle.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return QLatin1String(name);
    return {};
}

}  // namespace

void setzePferdVerbindungsDatum(TDBase& db, const QString& tabelle, int nid, double tag)
{
    const QString name = pferdVerbindungsTabelle(tabelle);
    if (name.isEmpty()) throw EFehler(_("Unbekannte Pferde-Verbindung: %1").arg(tabelle));
    TTransaktion transaktion(db);
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT npferdindex, termin FROM %1 WHERE nid = ?1").arg(name), {nid});
    // The day the line holds, confirmed again, moves nothing: the horse's
    // shoeing and its appointments may have been set to other days since.
    if (!t->istEnde() && !t->istNull("termin") && std::floor(t->feldAlsFloat("termin")) == tag) return;
    if (!aendereDatensatz(db, name, QStringLiteral("nid"), nid, TDatensatz().setze(QStringLiteral("termin"), tag)))
        throw EFehler(db.letzterFehler());
    const int pferd = t->istEnde() ? 0 : t->feldAlsInt("npferdindex");
    if (pferd > 0 && tag > beschlagsStichtag()) verschiebeBeschlagTermine(db, pferd, tag);
    transaktion.bestaetige();
}
