#include "mahnungU.h"

#include "auftragSummenU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uGlobal.h"

#include <algorithm>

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

void zaehleMahnungen(TDBase& db)
{
    nOffeneRechnungen = 0;
    nFaelligeMahnungen = 0;
    // The first two conditions are those of the index of the open invoices,
    // which holds every column read here: the count reads that index alone,
    // not every order ever paid.
    const auto t = db.oeffneAbfrage(QStringLiteral(
        "SELECT gedrucktam, mahnstufe1druck, mahnstufe2druck, mahnstufe3druck, mahnstufe4druck, bezahlt, rechbetrag2, "
        "waehrung, davonbezahlt, mwst, auftragstyp FROM auftrag WHERE abgerechnet = -1 AND bezahlt IS NOT -1 "
        "AND (gedrucktam > 0.0) AND (papierkorb = 0) AND (storniert IS NOT 1) AND (auftragstyp <> -99)"));
    for (; !t->istEnde(); t->naechster()) {
        ++nOffeneRechnungen;
        const TMahnDaten daten = mahnDatenAus(*t);
        if (daten.rechbetrag2 > 0 && daten.bezahlt != -1 && istMahnungFaellig(daten, tdArbeitsdatum.datum))
            ++nFaelligeMahnungen;
    }
}
