#include "mahnungU.h"

#include "auftragSummenU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uSchema.h"

#include <algorithm>
#include <cmath>

int nOffeneRechnungen = 0;
QString sMahnungFilter;
int nFaelligeMahnungen = 0;

namespace {

int tageSeit(double datum, double arbeitsdatum)
{
    return datumsDifferenz(deTage, arbeitsdatum, datum);
}

int abstandNachBrief(int brief)
{
    switch (brief) {
    case 1: return Mahnstufe[1] - Mahnstufe[0];
    case 2: return Mahnstufe[2] - Mahnstufe[1];
    default: return Mahnstufe[3] - Mahnstufe[2];
    }
}

}  // namespace

TMahnDaten mahnDatenAus(const TDBTable& auftrag)
{
    TMahnDaten d;
    d.gedrucktam = auftrag.feldAlsFloat("gedrucktam");
    d.briefGedruckt = {auftrag.feldAlsFloat("mahnstufe1druck"), auftrag.feldAlsFloat("mahnstufe2druck"),
                       auftrag.feldAlsFloat("mahnstufe3druck"), auftrag.feldAlsFloat("mahnstufe4druck")};
    d.rechbetrag2 = auftrag.feldAlsFloat("rechbetrag2");
    d.bezahlt = auftrag.feldAlsInt("bezahlt");
    d.waehrung = auftrag.feldAlsInt("waehrung");
    d.bezahltBrutto = bezahltAusGespeichert(auftrag.feldAlsFloat("davonbezahlt"), auftrag.feldAlsInt("auftragstyp") == -99,
                                            auftrag.feldAlsFloat("mwst"), nabrechnungstyp);
    return d;
}

int mahnstufe(const TMahnDaten& daten, double arbeitsdatum)
{
    if (daten.gedrucktam <= 0)
        return 0;
    const int tage = tageSeit(daten.gedrucktam, arbeitsdatum);
    for (int stufe = 4; stufe >= 1; --stufe)
        if (tage > Mahnstufe[stufe - 1])
            return stufe;
    return 0;
}

bool pruefeMahnabstand(int brief, const TMahnDaten& daten, bool& faellig, double arbeitsdatum)
{
    const double gedruckt = daten.briefGedruckt[std::clamp(brief, 1, 4) - 1];
    if (gedruckt <= 0)
        return true;
    if (tageSeit(gedruckt, arbeitsdatum) > abstandNachBrief(brief))
        return false;
    faellig = false;
    return true;
}

bool istMahnungFaellig(const TMahnDaten& daten, double arbeitsdatum)
{
    if (mahnstufe(daten, arbeitsdatum) == 0)
        return false;
    bool faellig = true;
    for (int brief = 1; brief <= 4; ++brief)
        if (pruefeMahnabstand(brief, daten, faellig, arbeitsdatum))
            break;
    return faellig;
}

int druckMahnstufe(const TMahnDaten& daten, double arbeitsdatum)
{
    if (mahnstufe(daten, arbeitsdatum) == 0)
        return 0;
    bool faellig = true;
    for (int brief = 1; brief <= 4; ++brief)
        if (pruefeMahnabstand(brief, daten, faellig, arbeitsdatum))
            return brief;
    return 4;
}

int hoechsteGedruckteStufe(const TMahnDaten& daten)
{
    for (int brief = 4; brief >= 1; --brief)
        if (daten.briefGedruckt[brief - 1] > 0)
            return brief;
    return 0;
}

namespace {

TCent gebuehrDerStufe(const TMahnDaten& daten, int stufe)
{
    if (stufe < 1 || stufe > 4)
        return 0;
    const TCent cent = inCent(mahngebuehr[stufe - 1]);
    // The fees are kept in the main currency.
    const bool inEuro = Hauptwaehrung == 1;
    if ((daten.waehrung != 0) == inEuro)
        return cent;
    return inZweitwaehrung(cent, inEuro ? 1 : 0);
}

}  // namespace

TCent holeMahngebuehr(const TMahnDaten& daten)
{
    return gebuehrDerStufe(daten, hoechsteGedruckteStufe(daten));
}

TMahnBetrag mahnBetrag(const TMahnDaten& daten, int gebuehrStufe)
{
    TMahnBetrag b;
    b.betrag = inCent(daten.rechbetrag2);
    b.gebuehr = mahngebuehrein == 1 ? gebuehrDerStufe(daten, gebuehrStufe) : 0;
    b.bezahlt = daten.bezahltBrutto;
    return b;
}

namespace {

// "More than tage days since the date" (tageSeit) as the range [von, bis) of
// sqlMahnTag of a date above 0: below the working date less the days, in
// whole days; a date beyond 9999 (-1) counts 0 days, so it lies in the range
// when tage is below 0. A working date that is no date counts 0 days for
// every date.
QVariantList mehrTageAls(int tage, double arbeitsdatum)
{
    const double von = tage < 0 ? -1.0 : 0.0;
    if (!istTagesnummer(arbeitsdatum))
        return {von, tage < 0 ? kTagNachDemLetzten : 0.0};
    const qint64 heute = qint64(std::trunc(arbeitsdatum));
    return {von, double(std::clamp<qint64>(heute - tage, 0, qint64(kTagNachDemLetzten)))};
}

void haengeBereichAn(TSqlBedingung& bedingung, const QString& tag, int tage, double arbeitsdatum)
{
    bedingung.sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(tag);
    bedingung.parameter += mehrTageAls(tage, arbeitsdatum);
}

// The same range for a column that holds a number above 0 (the printing date
// of an open invoice, the date of a letter counted as printed), weighed row by
// row beside the index's keys: one comparison instead of sqlMahnTag twice.
// sqlMahnTag keeps such a date below kTagNachDemLetzten as it is, which lies
// above a start of 0 or -1; from there on it makes it -1, which lies below every end
// (0 at the least) and in the range only when the range starts at -1.
void haengeDatumsBereichAn(TSqlBedingung& bedingung, const QString& spalte, int tage, double arbeitsdatum)
{
    const QVariantList bereich = mehrTageAls(tage, arbeitsdatum);
    bedingung.sql += bereich[0].toDouble() < 0
                         ? QStringLiteral(" AND (%1 < ? OR %1 >= %2)").arg(spalte, sqlTagNachDemLetzten())
                         : QStringLiteral(" AND %1 < ?").arg(spalte);
    bedingung.parameter << bereich[1];
}

}  // namespace

TSqlBedingung sqlMahnungFaelligBeiFolge(int folge, double arbeitsdatum)
{
    // mahnstufe above 0: more days since the print than the lowest level's.
    const int niedrigste = *std::min_element(Mahnstufe.cbegin(), Mahnstufe.cend());
    // pruefeMahnabstand letter by letter: each printed letter's gap has
    // passed, and the next is not printed (or all four are). The last date
    // weighed is the index's key; the earlier ones are read beside it.
    TSqlBedingung b{QStringLiteral("%1 = %2").arg(sqlMahnFolge(), QString::number(folge)), {}};
    haengeBereichAn(b, sqlMahnDatum(), folge == 0 ? niedrigste : abstandNachBrief(folge), arbeitsdatum);
    if (folge > 0)
        haengeDatumsBereichAn(b, QStringLiteral("gedrucktam"), niedrigste, arbeitsdatum);
    for (int brief = 1; brief < folge; ++brief)
        haengeDatumsBereichAn(b, QStringLiteral("mahnstufe%1druck").arg(brief), abstandNachBrief(brief),
                              arbeitsdatum);
    return b;
}

void zaehleMahnungen(TDBase& db)
{
    nOffeneRechnungen = 0;
    nFaelligeMahnungen = 0;
    // Both counts read the open invoices' index alone, never a row of an
    // order: the open ones are its entries, the due ones a range of it for
    // each number of letters printed, found in the index's order instead of
    // judged one by one.
    QString faellig;
    QVariantList parameter;
    for (int folge = 0; folge <= 4; ++folge) {
        const TSqlBedingung teil = sqlMahnungFaelligBeiFolge(folge, tdArbeitsdatum.datum);
        faellig += QStringLiteral("%1(SELECT COUNT(*) FROM auftrag WHERE %2 AND %3)")
                       .arg(folge == 0 ? QString() : QStringLiteral(" + "), sqlOffeneRechnung(), teil.sql);
        parameter += teil.parameter;
    }
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM auftrag WHERE %1) AS offen, %2 AS faellig").arg(sqlOffeneRechnung(), faellig),
        parameter);
    nOffeneRechnungen = t->feldAlsInt("offen");
    nFaelligeMahnungen = t->feldAlsInt("faellig");
}
