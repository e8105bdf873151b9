/*
 * Turns what the new-order dialog holds into the values it shows and into the TAuftrag that
 * erstelleAuftrag takes. The small helpers each read one thing, from a text or from the database:
 * the opener's origin, the standard type's title, the standard account, a payment kind's terms, a
 * day's note and its first free quarter hour. baueAuftrag copies the fields across, picking the
 * prefix by type and the account by the automatic flag, and loads the payment terms again itself.
 */
#include "auftragNeuDialogU.h"

#include "terminU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uKontext.h"
#include "uTranslate.h"
#include "zahlungskondU.h"

#include <cmath>

TVorgangsUrsprung leseUrsprung(const QString& ursprung)
{
    TVorgangsUrsprung u;
    // An empty origin stays Leer with id 0.
    if (ursprung.isEmpty())
        return u;
    const TKontext kontext = TKontext::ausText(ursprung);
    u.id = int(kontext.id);
    switch (kontext.art) {
    case TKontextArt::Besitzer: u.art = TVorgangsUrsprung::Besitzer; break;
    case TKontextArt::Pferd: u.art = TVorgangsUrsprung::Pferd; break;
    case TKontextArt::Terminplaner: u.art = TVorgangsUrsprung::Terminplaner; break;
    default:
        // For any kind other than these three, exactly "Vorgang" means the orders window and
        // anything else is Anderer; id still holds whatever TKontext read.
        u.art = ursprung == QLatin1String("Vorgang") ? TVorgangsUrsprung::Vorgang : TVorgangsUrsprung::Anderer;
        break;
    }
    return u;
}

TStandardTyp holeStandardTyp(TDBase& db, int nid)
{
    TStandardTyp typ;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT text, titel FROM zauftragstyp WHERE (nid = ?1)"), {nid});
    if (!t->istEnde()) {
        typ.text = t->feldAlsText("text");
        typ.titel = t->feldAlsText("titel");
    }
    // A missing row and a type with an empty title fall back to the same title.
    if (typ.titel.isEmpty())
        typ.titel = _("Ihre Rechnung");
    return typ;
}

int holeStandardkonto(TDBase& db)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT standardkonto FROM kontenrahmen LIMIT 1"));
    // Without a chart-of-accounts row the account is 0.
    return t->istEnde() ? 0 : t->feldAlsInt("standardkonto");
}

QString auftragsPraefix(const QString& typText)
{
    return typText == QLatin1String("Angebot") ? QStringLiteral("ANG") : sAuftragsPraefix;
}

TKonditionsAnzeige konditionsAnzeige(TDBase& db, int zahlungsart)
{
    const TZahlungskond kond = ladeZahlungskond(db, zahlungsart, TKondQuelle::Zahlungsart);
    TKonditionsAnzeige a;
    a.sofort = kond.tage == -1;
    a.tage = kond.tage;
    double wert = 0;
    // A fixed amount wins over a percent: with betrag 5 and prozent 2 the dialog shows 5 Euro. The
    // sign picks discount or surcharge, and the shown value drops it, so -3 % gives art -1 and
    // wert "3".
    if (kond.betrag != 0) {
        wert = kond.betrag;
        a.einheit = QStringLiteral("Euro");
    } else if (kond.prozent != 0) {
        wert = kond.prozent;
        a.einheit = QStringLiteral("%");
    }
    a.art = wert > 0 ? 1 : (wert < 0 ? -1 : 0);
    a.wert = zahlZuText(std::fabs(wert));
    return a;
}

TTagesNotiz tagesNotiz(double tag)
{
    TTagesNotiz notiz;
    // floor drops the time of day, so weekday and holiday compare on the day alone.
    const double datum = std::floor(tag);
    if (wochentag(datum) == 7) {
        notiz.text = _("Sonntag");
        notiz.rot = true;
    }
    // Sunday is checked first, so a holiday replaces its text but keeps rot; holidays with date 0
    // are skipped, and a later match overwrites an earlier one.
    for (const TFeiertag& f : feiertageDesJahres(datum))
        if (f.datum != 0 && std::floor(f.datum) == datum)
            notiz.text = f.name;
    return notiz;
}

TFreieZeit freieZeit(TDBase& db, double tag)
{
    TFreieZeit frei;
    QString konflikt;
    frei.slot = findeFreienTermin(db, konflikt, frei.html, tag);
    // Slot n maps to aViertelstunden[n - 1]; -1, or a number past the table, gives "00:00".
    frei.uhrzeit = frei.slot >= 1 && frei.slot <= int(aViertelstunden.size()) ? aViertelstunden[frei.slot - 1]
                                                                               : QStringLiteral("00:00");
    return frei;
}

TAuftrag baueAuftrag(TDBase& db, const TVorgangsEingabe& e)
{
    TAuftrag a;
    a.nrPraefix = auftragsPraefix(e.typText);
    a.idKunde = e.partei;
    a.idHufprotokoll = e.hufprotokoll;
    a.idMitarbeiter = e.mitarbeiter;
    a.ursprung = e.ursprung;
    a.uhrzeit = e.uhrzeit;
    a.bezeichnung = e.titel;
    a.terminText = e.parteiText;
    a.termin = std::floor(e.datum);
    a.auftragstyp = e.typ;
    a.waehrung = e.euro ? 1 : 0;
    a.preisstufe = e.preisstufe;
    a.bezahltwie = e.zahlungsart;
    // With automatic accounts any typed account text is ignored.
    if (e.autoKonto) {
        a.nKonto = -1;
    } else {
        bool ok = false;
        // " 8400 " is trimmed and read as 8400; "84a" is no whole number and raises the conversion
        // error.
        a.nKonto = e.kontoText.trimmed().toInt(&ok);
        if (!ok)
            keinGueltigerIntegerwert(e.kontoText);
    }
    a.dauer = e.dauer;
    a.zahlungskond = ladeZahlungskond(db, e.zahlungsart, TKondQuelle::Zahlungsart);
    // Each horse becomes "id;date;name", the form lesePferdEintrag splits; the name goes last
    // because it may hold ";".
    for (const TZielPferd& p : e.pferde)
        a.pferde << QString::number(p.id) + QLatin1Char(';') + p.termin + QLatin1Char(';') + p.name;
    a.mitProfil = e.mitProfil;
    return a;
}

