/*
 * Builds the check list of the bookkeeping window. pruefeBuchungen walks the postings, skips
 * written rows unless they are shown, and gives each row a verdict: written, left out for lacking
 * lines, or the messages of meldungen. It then applies the display filter and fills the fsAnzahl
 * column texts. The counters alle, geschrieben, ausgelassen and fehlerhaft are taken before the
 * display filter, so laufHindernis judges every counted row of the period. fuelleFiBuListe first
 * collects the postings from the database and passes them on.
 */
#include "fibuPruefungU.h"

#include "fibuLaufU.h"
#include "fibuTexteU.h"
#include "uFormat.h"
#include "uTranslate.h"

namespace {

// A payment counts as written only at mark 2, any other posting at marks 1 to 4; a mark of 0 or
// above 4 counts as not written.
bool istGeschrieben(const TFiBuBuchung& b)
{
    if (b.art == baZahlung) return b.markeVorher == 2;
    return b.markeVorher >= 1 && b.markeVorher <= 4;
}

// An empty account and "0" both count as no account.
bool ohneKonto(const QString& konto)
{
    return konto.isEmpty() || konto == QLatin1String("0");
}

// Payments show their counter account; an automatic account (stored as "-1") shows the account it
// resolved to, or "?" when none was resolved.
QString kontoText(const TFiBuBuchung& b)
{
    if (b.art == baZahlung) return ohneKonto(b.gegenkonto) ? QStringLiteral("-") : b.gegenkonto;
    if (ohneKonto(b.kontoGespeichert)) return QStringLiteral("-");
    if (b.kontoGespeichert == QLatin1String("-1"))
        return _("Auto -> %1").arg(b.gegenkonto.isEmpty() ? QStringLiteral("?") : b.gegenkonto);
    return b.kontoGespeichert;
}

// Collects the messages of one unwritten posting in the header's order and hands back the receipt
// number to show. That number is cleaned when correction is allowed (setting korrigiert), then
// stripped of letters when the settings ask. The automatic-account case at 0 % replaces every
// other message by the single VAT one.
QStringList meldungen(const TFiBuBuchung& b, const TFiBuAnsicht& ansicht, const TFiBuEinstellungen& e,
                      QString& beleg, bool& korrigiert)
{
    // Cash kinds are those from baKasseEin upward in the enum.
    const bool kasse = b.art >= baKasseEin;
    QStringList m;
    if (b.art == baZahlung) {
        if (ohneKonto(b.gegenkonto)) m << _("Konto = 0");
    } else if (ohneKonto(b.kontoGespeichert)) {
        m << _("kein Konto angebunden oder Konto = 0");
    }
    // b.fehler is added once: here for a lost person, further down for any other posting that
    // carries one.
    if (b.personFehlt) m << b.fehler;
    else if (!kasse && b.personNr == 0) m << _("keine DebitorNr. oder DebitorNr. = 0");
    if (b.betrag == 0) m << (kasse ? _("Betrag 0,00") : _("Rechnungsbetrag 0,00"));

    beleg = b.belegNrRoh;
    // Cleaning changes the text only when it held refused characters, so comparing the two detects
    // them.
    if (bereinigeBelegfeld(beleg) != beleg) {
        if (ansicht.korrigieren) {
            beleg = bereinigeBelegfeld(beleg);
            korrigiert = true;
        } else {
            m << _("R.-/Beleg-Nr.: unerlaubte(s) Zeichen");
        }
    }
    if (beleg.isEmpty()) m << _("keine R.-/Beleg-Nr.");
    else if (beleg.size() > 12 && e.system != QLatin1String("Banana")) m << _("R.-/Beleg-Nr. > 12 Zeichen");
    if (!b.personFehlt && !b.fehler.isEmpty()) m << b.fehler;

    // An empty country counts as domestic.
    const bool inland = b.land.isEmpty() || b.land == QLatin1String("D");
    if ((b.art == baRechnung && b.kontoGespeichert == QLatin1String("-1") && b.satz == 0 && inland) ||
        (kasse && b.kontoGespeichert == QLatin1String("5400") && b.satz == 0))
        m = QStringList{_("MwSt=0 Satz bei Konten-Automatik")};
    // Letters are removed only after the checks, so the emptiness and length tests see the number
    // with its letters.
    if (e.ohneBuchstaben) beleg = entferneBuchstaben(beleg);
    return m;
}

}  // namespace

TFiBuPruefung pruefeBuchungen(const QList<TFiBuBuchung>& buchungen, const TFiBuAnsicht& ansicht,
                              const TFiBuEinstellungen& e)
{
    TFiBuPruefung r;
    for (const TFiBuBuchung& b : buchungen) {
        TFiBuPruefZeile z;
        z.art = b.art;
        z.satzId = b.satzId;
        z.geschrieben = istGeschrieben(b);
        // Written rows hidden by the switch are neither counted nor shown.
        if (z.geschrieben && !ansicht.geschriebeneZeigen) continue;
        ++r.alle;
        const bool kasse = b.art >= baKasseEin;
        QString beleg = b.belegNrRoh;
        QString urteil;
        if (z.geschrieben) {
            ++r.geschrieben;
            urteil = _("schon geschrieben");
        } else if (b.ohnePosten) {
            z.ausgelassen = true;
            ++r.ausgelassen;
            urteil = _("keine Positionen: wird nicht übergeben");
        } else {
            const QStringList m = meldungen(b, ansicht, e, beleg, z.korrigiert);
            z.fehlerhaft = !m.isEmpty();
            if (z.fehlerhaft) ++r.fehlerhaft;
            urteil = z.fehlerhaft ? m.join(QLatin1Char('\n'))
                                  : z.korrigiert ? _("okay!") + QStringLiteral(", ") + _("R.-/Beleg-Nr. korrigiert")
                                                 : _("okay!");
        }
        // Filter 1 keeps only rows whose verdict is exactly "okay!", so a corrected row with its
        // extra note drops out; filter 2 keeps unwritten rows that are faulty, corrected or left
        // out.
        if (ansicht.anzeige == 1 && urteil != _("okay!")) continue;
        if (ansicht.anzeige == 2 && (z.geschrieben || !(z.fehlerhaft || z.korrigiert || z.ausgelassen))) continue;

        // Amounts show gross when asked, and always for payments, else net; the VAT column is
        // gross minus net, and "-" for payments.
        const TCent betrag = ansicht.brutto || b.art == baZahlung ? b.betrag : b.nettoBetrag;
        z.spalten = QStringList(fsAnzahl);
        // The row number is the running count alle, so rows hidden by the display filter still use
        // up numbers, e.g. 3 may be followed by 5.
        z.spalten[fsSatzNr] = QString::number(r.alle);
        z.spalten[fsId] = (kasse ? QStringLiteral("K") : QString()) + QString::number(b.satzId);
        z.spalten[fsBeleg] = beleg;
        z.spalten[fsVorgang] = kasse ? _("(Kasse)") : b.vorgangsNr;
        z.spalten[fsDatum] = b.datum == 0 ? QString() : datumZuText(b.datum);
        z.spalten[fsBetrag] = betragZuText(ausCent(betrag));
        z.spalten[fsMwSt] = b.art == baZahlung ? QStringLiteral("-") : betragZuText(ausCent(b.betrag - b.nettoBetrag));
        z.spalten[fsSkonto] = b.skonto == 0 ? QStringLiteral("-") : betragZuText(ausCent(b.skonto));
        z.spalten[fsBezahlt] = b.bezahlt ? _("ja") : QStringLiteral("-");
        z.spalten[fsLand] = kasse ? QString() : b.land;
        z.spalten[fsKonto] = kontoText(b);
        z.spalten[fsPersonNr] = b.personFehlt ? QStringLiteral("-") : QString::number(b.personNr);
        z.spalten[fsName] = b.name;
        z.spalten[fsSaetze] = QString::number(b.anzahlSaetze);
        z.spalten[fsTauglichkeit] = urteil;
        r.zeilen << z;
    }
    return r;
}

TFiBuPruefung fuelleFiBuListe(TDBase& db, const TFibuOptions& optionen, const TFiBuAnsicht& ansicht,
                              const TFiBuEinstellungen& einstellungen)
{
    // Without a start of the period there is nothing to collect and the result is empty.
    if (einstellungen.von <= 0) return {};
    // Written postings are fetched when they are shown or when a rerun is asked.
    return pruefeBuchungen(
        sammleBuchungen(db, optionen, ansicht.geschriebeneZeigen || ansicht.erneut, einstellungen), ansicht,
        einstellungen);
}

QString laufHindernis(const TFiBuPruefung& pruefung, const TFiBuEinstellungen& e, bool erneut)
{
    // A rerun skips every check, the DATEV files included.
    if (erneut) return {};
    if (e.system == QLatin1String("DATEV")) {
        const QStringList fehlend = fehlendeDatevDateien();
        if (!fehlend.isEmpty())
            return _("Folgende Datei(en) fehlen:\n\n%1\n\nPrüfen Sie die Installation!").arg(fehlend.join(QLatin1Char('\n')));
    }
    if (e.von <= 0) return _("Wählen Sie einen Zeitraum!");
    // Rows left out do not count: 10 rows with 2 left out leave 8 to write, and if all 8 are
    // written the run is refused as bringing nothing new.
    const int zuSchreiben = pruefung.alle - pruefung.ausgelassen;
    if (zuSchreiben == 0) return _("Keine Sätze vorhanden!");
    if (pruefung.fehlerhaft > 0)
        return _("Es gibt noch fehlerhafte Rechnungs-Sätze, korrigieren Sie diese zunächst.") + QStringLiteral("\n\n") +
               _("Die Liste dieses Fensters zeigt sie jetzt unter „Fehlerhafte Rechnungs-Sätze“; die Spalte "
                 "„FiBu-Tauglichkeit“ nennt bei jedem Satz, was ihm fehlt.");
    if (pruefung.geschrieben == zuSchreiben) return _("Sämtliche angezeigten Sätze sind bereits geschrieben.");
    return {};
}
