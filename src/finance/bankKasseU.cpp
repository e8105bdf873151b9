/*
 * Takes a statement row into the cash book and proposes suppliers and labels for it.
 * zeileFuerKasse extracts the row's day, words, amount and hash. lieferantZuWoertern,
 * gelernterLieferant and gelerntesPaarIn propose a supplier from a list or from the pairs kept in
 * buchung_paare, and kassenVorlage reuses the VAT and percentage of a label's latest cash entry.
 * uebernimmInKasse saves the entry, marks the row booked and learns the pair in one transaction.
 */
#include "bankKasseU.h"

#include "bankGebuchtU.h"
#include "kontenrahmenU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uGlobal.h"

#include <QRegularExpression>

namespace {

QString klein(const QString& text)
{
    return text.trimmed().toLower();
}

// Whether every word of `woerter` stands as a whole word in `text`.
bool stehtIn(const QString& woerter, const QString& text)
{
    // Words are split at blanks only and must match whole: "Stadtwerke Nord" stands in "Abschlag
    // Stadtwerke Nord 05", but "Stadt" does not match "Stadtwerke". No words gives false.
    const QStringList gesucht = klein(woerter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (gesucht.isEmpty())
        return false;
    const QStringList vorhanden = klein(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(gesucht.cbegin(), gesucht.cend(), [&](const QString& w) { return vorhanden.contains(w); });
}

}  // namespace

TZeileFuerKasse zeileFuerKasse(const TAuszugsZeile& zeile)
{
    TZeileFuerKasse z;
    // A row without a valid date gets day 0.
    z.datum = zeile.datum.isValid() ? tagesnummerAusDatum(zeile.datum) : 0;
    // Name and purpose are joined by a blank; line feeds become blanks and CRs go.
    z.woerter = kuerzeLeerraum((zeile.name.trimmed() + QLatin1Char(' ') + zeile.verwendung.trimmed()).trimmed())
                    .replace(QLatin1Char('\n'), QLatin1Char(' '))
                    .remove(QLatin1Char('\r'));
    z.betrag = zeile.betrag;
    z.waehrung = zeile.waehrung.trimmed();
    z.hash = zeile.hash;
    return z;
}

TCent anteilVomBetrag(TCent betrag, int prozent)
{
    // The sign is dropped, so a debit gives a positive share.
    return prozentVon(qAbs(betrag), prozent);
}

int sliderStufe(double prozent)
{
    // Steps of 5 percent: 37.4 gives 7 and 37.5 gives 8; the result is clamped to 0 … 20, so 120
    // gives 20.
    return qBound(0, int(std::lround(prozent / 5.0)), 20);
}

int lieferantZuWoertern(const QStringList& lieferanten, const QString& woerter)
{
    const QString gesucht = klein(woerter);
    if (gesucht.isEmpty())
        return -1;
    int gefunden = -1;
    for (int i = 0; i < lieferanten.size(); ++i) {
        // Only the text before the first "(" counts ("Stadtwerke (Strom)" is compared as
        // "stadtwerke"), matching in either direction. The last match wins, and -1 means none.
        const QString text = klein(lieferanten.at(i).section(QLatin1Char('('), 0, 0));
        if (!text.isEmpty() && (text.contains(gesucht) || gesucht.contains(text)))
            gefunden = i;
    }
    return gefunden;
}

QString gelernterLieferant(TDBase& db, const QString& woerter)
{
    const QString w = woerter.trimmed();
    if (w.isEmpty())
        return {};
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT lief FROM buchung_paare WHERE hbci_lief = ?1 ORDER BY id DESC LIMIT 1"), {w});
    return t->istEnde() ? QString() : t->feldAlsText(u"lief");
}

std::optional<TGelerntesPaar> gelerntesPaarIn(TDBase& db, const QString& text)
{
    // Newest pairs first; the first whose words all stand in the text is returned.
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT hbci_lief, lief FROM buchung_paare ORDER BY id DESC"));
         !t->istEnde(); t->naechster()) {
        const QString woerter = t->feldAlsText(u"hbci_lief");
        if (stehtIn(woerter, text))
            return TGelerntesPaar{woerter, t->feldAlsText(u"lief")};
    }
    return std::nullopt;
}

int bezeichnungZuWoertern(const QStringList& bezeichnungen, const QString& woerter)
{
    const QString gesucht = klein(woerter);
    if (gesucht.isEmpty())
        return -1;
    int gefunden = -1;
    for (int i = 0; i < bezeichnungen.size(); ++i)
        if (bezeichnungen.at(i).toLower().contains(gesucht))
            gefunden = i;
    return gefunden;
}

QString alsBezeichnung(const QString& woerter)
{
    const QString w = woerter.trimmed().toLower();
    // "  STROM abschlag " gives "Strom abschlag".
    return w.isEmpty() ? w : w.left(1).toUpper() + w.mid(1);
}

std::optional<TKassenVorlage> kassenVorlage(TDBase& db, const QString& bezeichnung)
{
    if (bezeichnung.trimmed().isEmpty())
        return std::nullopt;
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT mwst, prozentual FROM kasse WHERE bezeichnung = ?1 ORDER BY id DESC LIMIT 1"),
        {bezeichnung});
    if (t->istEnde())
        return std::nullopt;
    TKassenVorlage v;
    v.mwst = t->feldAlsFloat(u"mwst");
    // A NULL percentage leaves prozentual unset.
    if (!t->istNull(u"prozentual"))
        v.prozentual = t->feldAlsFloat(u"prozentual");
    return v;
}

TKassenSpeicherErgebnis uebernimmInKasse(TDBase& db, const TKassenUebernahme& u)
{
    TKassenSpeichern s;
    TKassenEintrag& e = s.eintrag;
    e.richtung = 1;
    e.bezeichnung = u.bezeichnung;
    e.buchungstext = u.buchungstext;
    e.buchungsnr = u.belegNr;
    e.lieferant = u.lieferant;
    e.termin = u.datum;
    e.bezahltam = u.datum;
    e.mwst = u.mwst;
    e.betrag = eingabeZuBetrag(ausCent(u.anteil), u.mwst, true);
    e.waehrung = 1;
    e.prozentual = u.prozent;
    s.automatischeNummer = nBelegAuto != 0;
    s.herkunft = QStringLiteral("Kasse");

    // Everything up to bestaetige runs in one TTransaktion; a failed save returns before
    // bestaetige is reached.
    TTransaktion transaktion(db);
    e.konto = standardKontoKasse(db);
    TKassenSpeicherErgebnis r = speichereKassenEintrag(db, s);
    if (!r.ok)
        return r;
    // The row is marked booked whole, with no cent part.
    merkeGebucht(db, u.hash);
    const QString woerter = u.geklickt.trimmed();
    // A pair is learned only when both texts are non-empty and it is not kept yet, so taking the
    // same row again adds no copy.
    if (!woerter.isEmpty() && !u.lieferantText.isEmpty() &&
        db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM buchung_paare WHERE hbci_lief = ?1 AND lief = ?2"),
                         {woerter, u.lieferantText})
                ->feldAlsInt(u"n") == 0) {
        TDatensatz paar;
        paar.setze(QStringLiteral("hbci_lief"), woerter).setze(QStringLiteral("lief"), u.lieferantText);
        fuegeDatensatzEin(db, QStringLiteral("buchung_paare"), QStringLiteral("id"), paar);
    }
    transaktion.bestaetige();
    return r;
}
