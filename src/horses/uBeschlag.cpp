/*
 * Keeps a horse's shoeing dates in step with its appointments. These are the horse row's
 * letzterbeschlag and naechsterbeschlag, its termine rows and its termineR series rows. The last
 * two are selected by beschlagsZeilen as the rows whose origin is "pferd" and whose npferd is the
 * horse. Each writing call opens a TTransaktion and confirms it at its end. beschlagsStichtag
 * gives the cut-off below which appointments are left in place, and berechneNaechstenBeschlag
 * derives the next date from the horse's rhythm.
 */
#include "uBeschlag.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uNeueZeile.h"
#include "uUhr.h"

#include <cmath>

namespace {

const QString sPferdTabelle = QStringLiteral("pferd");

// Rows of the horse's shoeing appointments or series (with their values).
std::unique_ptr<TDBTable> beschlagsZeilen(TDBase& db, const QString& tabelle, const QString& spalten, int pferdId,
                                          const QString& bedingung = {}, const QVariantList& weitere = {})
{
    // pferdId binds the first "?"; the values in weitere bind the placeholders in bedingung, which
    // come after it in the SQL text.
    QVariantList parameter{pferdId};
    parameter += weitere;
    return db.oeffneAbfrage(QStringLiteral("SELECT id, %1 FROM %2 WHERE (lower(ursprung) = 'pferd') "
                                               "AND (npferd = ?)%3")
                                    .arg(spalten, tabelle, bedingung),
                                parameter);
}

} // namespace

double beschlagsStichtag()
{
    const double jetztTag = tagesnummerAusDatumZeit(jetzt());
    // The week's start from wochenanfang plus today's fraction of a day. At 18:00 the fraction is
    // 0.75, so the cut-off is that week's start at 18:00.
    return wochenanfang(jetztTag) + (jetztTag - std::floor(jetztTag));
}

void setzeLetztenBeschlag(TDBase& db, int pferdId, double tag)
{
    aendereFallsVorhanden(db, sPferdTabelle, sIdSpalte, pferdId,
                          TDatensatz().setze(QStringLiteral("letzterbeschlag"), tag));
}

void setzeNaechstenBeschlag(TDBase& db, int pferdId, double tag)
{
    TTransaktion transaktion(db, TTransaktion::Teil);
    aendereFallsVorhanden(db, sPferdTabelle, sIdSpalte, pferdId,
                          TDatensatz().setze(QStringLiteral("naechsterbeschlag"), tag));
    // Every series row of the horse gets the new day as its zeitpunkt, whatever it held before.
    for (auto t = beschlagsZeilen(db, QStringLiteral("termineR"), QStringLiteral("zeitpunkt"), pferdId); !t->istEnde();
         t->naechster())
        schreibeAenderung(db, QStringLiteral("termineR"), sIdSpalte, t->feldAlsInt64("id"),
                          TDatensatz().setze(QStringLiteral("zeitpunkt"), tag));
    transaktion.bestaetige();
}

void verschiebeBeschlagTermine(TDBase& db, int pferdId, double tag)
{
    TTransaktion transaktion(db, TTransaktion::Teil);
    // The next shoeing and the series are set first. Then each appointment that begins at or after
    // the cut-off gets the day as both beginn and ende.
    setzeNaechstenBeschlag(db, pferdId, tag);
    for (auto t = beschlagsZeilen(db, QStringLiteral("termine"), QStringLiteral("beginn"), pferdId,
                                  QStringLiteral(" AND (beginn >= ?)"), {beschlagsStichtag()});
         !t->istEnde(); t->naechster())
        schreibeAenderung(db, QStringLiteral("termine"), sIdSpalte, t->feldAlsInt64("id"),
                          TDatensatz().setze(QStringLiteral("beginn"), tag).setze(QStringLiteral("ende"), tag));
    transaktion.bestaetige();
}

void verschiebeBeschlagUmWoche(TDBase& db, int pferdId)
{
    // A date that is not set stays unset, as "NULL + 7" would leave it.
    const auto eineWocheSpaeter = [](const TDBTable& t, const char* spalte, TDatensatz& zeile) {
        if (!t.istNull(spalte))
            zeile.setze(QString::fromLatin1(spalte), t.feldAlsFloat(spalte) + 7);
    };
    // A single transaction covers the horse, the appointments and the series, so the one-week
    // shift is confirmed once at the end.
    TTransaktion transaktion(db);
    const auto pferd = db.oeffneAbfrage(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = ?"),
                                            {pferdId});
    // A missing horse, or a NULL naechsterbeschlag, leaves the horse row unwritten.
    if (!pferd->istEnde()) {
        TDatensatz zeile;
        eineWocheSpaeter(*pferd, "naechsterbeschlag", zeile);
        if (!zeile.istLeer())
            schreibeAenderung(db, sPferdTabelle, sIdSpalte, pferdId, zeile);
    }
    for (auto t = beschlagsZeilen(db, QStringLiteral("termine"), QStringLiteral("beginn, ende"), pferdId,
                                  QStringLiteral(" AND (beginn >= ?)"), {beschlagsStichtag()});
         !t->istEnde(); t->naechster()) {
        TDatensatz zeile;
        eineWocheSpaeter(*t, "beginn", zeile);
        eineWocheSpaeter(*t, "ende", zeile);
        schreibeAenderung(db, QStringLiteral("termine"), sIdSpalte, t->feldAlsInt64("id"), zeile);
    }
    for (auto t = beschlagsZeilen(db, QStringLiteral("termineR"), QStringLiteral("zeitpunkt"), pferdId); !t->istEnde();
         t->naechster()) {
        TDatensatz zeile;
        eineWocheSpaeter(*t, "zeitpunkt", zeile);
        if (!zeile.istLeer())
            schreibeAenderung(db, QStringLiteral("termineR"), sIdSpalte, t->feldAlsInt64("id"), zeile);
    }
    transaktion.bestaetige();
}

double berechneNaechstenBeschlag(TDBase& db, int pferdId, double tag)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT zbeschlagsrhythmus.tage FROM pferd LEFT JOIN zbeschlagsrhythmus "
                       "ON (zbeschlagsrhythmus.nid = pferd.beschlagsrhythmus) WHERE (pferd.id = ?)"),
        {pferdId});
    // Through the LEFT JOIN a horse without a rhythm still gives a row, and its days are read from
    // a NULL value. The result is clamped to 0..65535, so a negative value becomes 0 and the
    // function returns 0. With 42 days the result is datumPlusTage(42, tag).
    const int tage = t->istEnde() ? 0 : qBound(0, t->feldAlsInt("tage"), 65535);
    return tage == 0 ? 0.0 : datumPlusTage(tage, tag);
}

double holeLetztenAuftragsTermin(TDBase& db, int pferdId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT termin FROM pferd, vbauftragpferd WHERE pferd.ID = ? "
                       "AND vbauftragpferd.npferdindex = pferd.ID ORDER BY termin DESC LIMIT 1"),
        {pferdId});
    // The row with the highest termin is taken; a missing, zero or negative date gives 0.
    const double termin = t->istEnde() ? 0.0 : t->feldAlsFloat("termin");
    return termin > 0 ? termin : 0.0;
}
