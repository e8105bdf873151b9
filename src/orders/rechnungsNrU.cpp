#include "rechnungsNrU.h"

#include "auftragU.h"
#include "leistgruppeU.h"
#include "uAlleSprachen.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uNummernBlock.h"
#include "uTranslate.h"
#include "zahlungskondU.h"

#include <QHash>
#include <optional>

namespace {

const QString kAbrechnung = QStringLiteral("Abrechnung");

// The row of a drawn number; written inside the caller's transaction.
void schreibeNummer(TDBase& db, const TRechnungsNrEntwurf& entwurf, const QString& auftragsNr)
{
    if (fuegeDatensatzEin(db, QStringLiteral("rechnungsnr"), QStringLiteral("id"),
                          TDatensatz()
                              .setze(QStringLiteral("rechnungsnr"), entwurf.nummer)
                              .setze(QStringLiteral("auftragsnr"), auftragsNr)
                              .setze(QStringLiteral("r_kreis"), entwurf.kreis)
                              .setze(QStringLiteral("r_start"), entwurf.start)
                              .setze(QStringLiteral("r_nr"), entwurf.laufendeNr)) == 0)
        throw EFehler(_("Die Rechnungsnummer %1 konnte nicht gespeichert werden.").arg(entwurf.nummer));
}

// A new circle's setting changes. They wait for the number to be kept: a
// print that fails and gives the number back leaves its circle new,
// exception included.
void uebernimmKreiswechsel(const TRechnungsNrEntwurf& entwurf)
{
    if (!entwurf.kreisNeuLoeschen && !entwurf.startAufNull)
        return;
    TIniDatei ini;
    if (!sIniDatei.isEmpty())
        ini.oeffne(sIniDatei);
    if (entwurf.kreisNeuLoeschen) {
        bRechKreisNeu = false;
        ini.schreibeBool(kAbrechnung, QStringLiteral("bRechKreisNeu"), false);
    }
    if (entwurf.startAufNull) {
        RechStart = 0;
        nRechNrStart = 0;
        sRechNrStart = QStringLiteral("0");
        ini.schreibeInt(kAbrechnung, QStringLiteral("RechStart"), 0);
    }
    if (!sIniDatei.isEmpty())
        ini.speichere();
}

// The highest running number of a circle and start of a database that is on
// paper although its row was lost: the print run failed after the printer had
// taken the job. No later draw of this session hands it out again.
qint64& verlorenGezogen(TDBase& db, const QString& kreis, qint64 start)
{
    static QHash<QString, qint64> nummern;
    return nummern[db.datei() + QLatin1Char('\n') + kreis + QLatin1Char('\n') + QString::number(start)];
}

// The last running number drawn in circle and start; none for a new circle.
std::optional<qint64> letzteLaufendeNr(TDBase& db, const QString& kreis, qint64 start)
{
    const auto letzte = db.oeffneAbfrage(
        QStringLiteral("SELECT r_nr FROM rechnungsnr WHERE r_kreis = ?1 AND r_start = ?2 ORDER BY r_nr DESC LIMIT 1"),
        {kreis, start});
    const qint64 verloren = verlorenGezogen(db, kreis, start);
    if (letzte->istEnde())
        return verloren > 0 ? std::optional<qint64>(verloren) : std::nullopt;
    return std::max(letzte->feldAlsInt64("r_nr"), verloren);
}

// Once the number's transaction ends. A committed number stands, and a new
// circle's settings follow it. A number whose row was lost (a failed COMMIT,
// a rollback) is given back by doing nothing: the next draw takes the
// highest committed number plus one, which is this one again. Unless the
// document that shows it may have left the program meanwhile, which the print
// run marks on its transaction (the printer took the job): then it is kept as
// if committed, never drawn again in this session and, when the database
// takes its row now, for good. When it does not, the number lives only in
// this session: that is raised for the run to tell the user.
void nachDerZiehung(TDBase& db, const TRechnungsNrEntwurf& entwurf, const QString& auftragsNr)
{
    db.beimEnde([&db, entwurf, auftragsNr](const TDBase::TTransaktionsEnde& ende) {
        const bool bestaetigt = ende.art == TDBase::TEndeArt::Bestaetigt;
        if (!bestaetigt && !ende.hinaus)
            return;
        uebernimmKreiswechsel(entwurf);
        if (bestaetigt)
            return;
        qint64& verloren = verlorenGezogen(db, entwurf.kreis, entwurf.start);
        verloren = std::max(verloren, entwurf.laufendeNr);
        try {
            TTransaktion transaktion(db);
            schreibeNummer(db, entwurf, auftragsNr);
            transaktion.bestaetige();
        } catch (const EFehler& e) {
            throw ERechnungsNrNichtGespeichert(entwurf.nummer, auftragsNr, e.meldung());
        }
        TRechnungenAufPapier::vermerke(db, {entwurf.nummer, auftragsNr});
    });
}

TRechnungenAufPapier* aufPapierListe = nullptr;

}  // namespace

TRechnungenAufPapier::TRechnungenAufPapier(TDBase& db) : m_db(db), m_vorher(aufPapierListe)
{
    aufPapierListe = this;
}

TRechnungenAufPapier::~TRechnungenAufPapier()
{
    aufPapierListe = m_vorher;
}

void TRechnungenAufPapier::vermerke(TDBase& db, const TRechnungAufPapier& rechnung)
{
    if (aufPapierListe && &aufPapierListe->m_db == &db) aufPapierListe->m_behalten.push_back(rechnung);
}

ERechnungsNrNichtGespeichert::ERechnungsNrNichtGespeichert(const QString& nummer, const QString& auftragsNr,
                                                           const QString& grund)
    : EFehler(_("Die Rechnungsnummer %1 des Auftrags %2 konnte nicht gespeichert werden und kann noch einmal "
                "vergeben werden.")
                  .arg(nummer, auftragsNr)
              + QStringLiteral("\n\n") + grund),
      m_nummer(nummer),
      m_auftragsNr(auftragsNr),
      m_grund(grund)
{
}

TKreisRegeln aktuelleKreisRegeln()
{
    return {bRechKreisNeu, RechNrWechsel != 0};
}

TRechnungsNrEntwurf entwerfeRechnungsNr(TDBase& db, const QString& vorlage, qint64 startwert,
                                        const TKreisRegeln& regeln)
{
    if (vorlage.contains(QLatin1Char('%')))
        throw EFehler(_("Die Vorlage der Rechnungsnummer darf kein Prozentzeichen enthalten: %1").arg(vorlage));
    TRechnungsNrEntwurf entwurf;
    QString monatText;
    ersetzeDatumsPlatzhalter(vorlage, entwurf.kreis, monatText);
    entwurf.start = nummernStart(db, TNummernArt::Rechnung, startwert);

    std::optional<qint64> letzte = letzteLaufendeNr(db, entwurf.kreis, entwurf.start);
    if (!letzte && regeln.kreisNeu) {
        entwurf.kreisNeuLoeschen = true;
    } else if (!letzte && regeln.nrWechsel) {
        entwurf.startAufNull = true;
        entwurf.start = nummernStart(db, TNummernArt::Rechnung, 0);
        // An earlier number of this run may have restarted the circle already.
        letzte = letzteLaufendeNr(db, entwurf.kreis, entwurf.start);
    }
    entwurf.laufendeNr = letzte.value_or(0) + 1;
    QString kreisMitMonat = entwurf.kreis;
    kreisMitMonat.replace(QStringLiteral("%s"), monatText);
    entwurf.nummer = kreisMitMonat + QString::number(entwurf.laufendeNr + entwurf.start);
    return entwurf;
}

QString holeRechnungsNr(TDBase& db, const QString& vorlage, const QString& auftragsNr, qint64 startwert, bool commit)
{
    const TRechnungsNrEntwurf entwurf = entwerfeRechnungsNr(db, vorlage, startwert);
    if (!commit)
        return entwurf.nummer;
    TTransaktion transaktion(db, TTransaktion::Teil);
    schreibeNummer(db, entwurf, auftragsNr);
    nachDerZiehung(db, entwurf, auftragsNr);
    transaktion.bestaetige();
    return entwurf.nummer;
}

TAuftragsTitel holeAuftragsTitel(TDBase& db, qint64 auftragId)
{
    TAuftragsTitel titel;
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT bezeichnung, auftragsnr, rechnungsnr FROM auftrag WHERE id = ?1"), {auftragId});
    if (t->istEnde()) {
        titel.bezeichnung = _("Ihre Rechnung");
        return titel;
    }
    titel.vorhanden = true;
    titel.bezeichnung = t->feldAlsText("bezeichnung");
    titel.auftragsNr = t->feldAlsText("auftragsnr");
    titel.rechnungsNr = t->feldAlsText("rechnungsnr");
    return titel;
}

bool istRechnungsTitel(const QString& titel, bool mitBarzahlung)
{
    // The title is stored (German as shipped, or the user's own): matched in every language.
    if (enthaeltInEinerSprache(titel, QStringLiteral("Rechnung")) || titel.contains(QLatin1String("rechnung")))
        return true;
    return mitBarzahlung && enthaeltInEinerSprache(titel, QStringLiteral("Barzahlung"));
}

QString rechneAuftragAb(TDBase& db, qint64 auftragId, bool commit)
{
    const TAuftragsTitel titel = holeAuftragsTitel(db, auftragId);
    if (!titel.vorhanden)
        return {};
    const auto zustand =
        db.oeffneAbfrage(QStringLiteral("SELECT abgerechnet FROM auftrag WHERE id = ?1"), {auftragId});
    if (zustand->feldAlsInt("abgerechnet") != 0)
        return titel.rechnungsNr;

    if (!commit)
        return RechNrAuto != 0 ? entwerfeRechnungsNr(db, RechKreis, RechStart).nummer : titel.rechnungsNr;

    TTransaktion transaktion(db);
    TRechnungsNrEntwurf entwurf;
    QString nummer = titel.rechnungsNr;
    if (RechNrAuto != 0) {
        entwurf = entwerfeRechnungsNr(db, RechKreis, RechStart);
        schreibeNummer(db, entwurf, titel.auftragsNr);
        nachDerZiehung(db, entwurf, titel.auftragsNr);
        nummer = entwurf.nummer;
    }
    friereGruppenEin(db, auftragId);
    TDatensatz zeile;
    setzeZahlungskond(zeile, ladeAbrechnungsKond(db, auftragId));
    zeile.setze(QStringLiteral("rechnungsnr"), nummer)
        .setze(QStringLiteral("abgerechnet"), -1)
        .setze(QStringLiteral("abgerechnetam"), tdArbeitsdatum.datum);
    aendereZeile(db, QStringLiteral("auftrag"), QStringLiteral("id"), auftragId, zeile);
    transaktion.bestaetige();
    return nummer;
}
