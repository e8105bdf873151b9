#include "mahnungU.h"

#include "auftragSummenU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"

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

// A stored number as the rule reads it (TDBTable::feldAlsFloat): NULL and
// anything that is no number count as 0.
QString alsZahl(const QString& spalte)
{
    return QStringLiteral("(CASE WHEN typeof(%1) IN ('integer', 'real') THEN %1 ELSE 0 END)").arg(spalte);
}

// tageSeit in SQL: whole days between the dates of two day numbers, 0 when
// either is no date (istTagesnummer); the cast truncates as std::trunc does.
QString tageSeitSql(const QString& spalte, double arbeitsdatum)
{
    if (!istTagesnummer(arbeitsdatum))
        return QStringLiteral("0");
    const QString zahl = alsZahl(spalte);
    return QStringLiteral("(CASE WHEN %1 >= -693593.0 AND %1 < 2958466.0 THEN %2 - CAST(%1 AS INTEGER) ELSE 0 END)")
        .arg(zahl, QString::number(qint64(std::trunc(arbeitsdatum))));
}

}  // namespace

QString sqlMahnungFaellig(double arbeitsdatum)
{
    // rechbetrag2 > 0, bezahlt (as a 32-bit int, feldAlsInt) not -1.
    const QString bezahlt =
        QStringLiteral("(CASE typeof(bezahlt) WHEN 'integer' THEN bezahlt WHEN 'real' THEN (CASE WHEN bezahlt > -9.2e18 AND "
                       "bezahlt < 9.2e18 THEN CAST(bezahlt AS INTEGER) ELSE 0 END) ELSE 0 END)");
    QString sql = QStringLiteral("(%1 > 0 AND (%2 & 4294967295) <> 4294967295").arg(alsZahl(QStringLiteral("rechbetrag2")), bezahlt);
    // mahnstufe: printed, and more days ago than the lowest level's.
    const int niedrigste = *std::min_element(Mahnstufe.cbegin(), Mahnstufe.cend());
    sql += QStringLiteral(" AND %1 > 0 AND %2 > %3")
               .arg(alsZahl(QStringLiteral("gedrucktam")), tageSeitSql(QStringLiteral("gedrucktam"), arbeitsdatum))
               .arg(niedrigste);
    // pruefeMahnabstand letter by letter: the first letter not printed makes
    // it due, the first printed within its gap not.
    sql += QStringLiteral(" AND (CASE");
    for (int brief = 1; brief <= 4; ++brief) {
        const QString spalte = QStringLiteral("mahnstufe%1druck").arg(brief);
        sql += QStringLiteral(" WHEN NOT (%1 > 0) THEN 1 WHEN %2 <= %3 THEN 0")
                   .arg(alsZahl(spalte), tageSeitSql(spalte, arbeitsdatum))
                   .arg(abstandNachBrief(brief));
    }
    return sql + QStringLiteral(" ELSE 1 END) = 1)");
}

void zaehleMahnungen(TDBase& db)
{
    nOffeneRechnungen = 0;
    nFaelligeMahnungen = 0;
    // The first two conditions are those of the index of the open invoices,
    // which holds every column read here: the count reads that index alone,
    // not every order ever paid. The rule of a due letter (istMahnungFaellig)
    // is counted by the engine, so no invoice is loaded.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT COUNT(*) AS offen, TOTAL(%1) AS faellig FROM auftrag WHERE abgerechnet = -1 AND "
                       "bezahlt IS NOT -1 AND (gedrucktam > 0.0) AND (papierkorb = 0) AND (storniert IS NOT 1) AND "
                       "(auftragstyp <> -99)")
            .arg(sqlMahnungFaellig(tdArbeitsdatum.datum)));
    nOffeneRechnungen = t->feldAlsInt("offen");
    nFaelligeMahnungen = int(t->feldAlsInt64("faellig"));
}
