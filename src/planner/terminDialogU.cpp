/*
 * Holds the data side of the appointment dialog: default fields for a new appointment taken from
 * the planner's selection, the checks and the saving of the dialog's fields, and the loading of a
 * stored appointment or series back into them. ladeTermin reads one row of termine or termineR
 * and, for shoeing and order appointments, also builds an HTML info text with links to protocol,
 * order, stable and owners. speichereTermin validates with pruefeTermin, converts every text with
 * terminZeile and, for an update, keeps only the columns that differ from the stored row rebuilt
 * the same way, then writes inside one transaction. Times are day fractions in the database and
 * "HH:MM" texts in the fields.
 */
#include "terminDialogU.h"

#include "besitzerU.h"
#include "pferdU.h"
#include "planerLinkU.h"
#include "terminU.h"
#include "uBeschlag.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uNeueZeile.h"
#include "uPferdLink.h"
#include "uTerminListe.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <cmath>

namespace {

int einheit()
{
    // The planner's time unit in minutes; 15 when the setting is zero or negative. Selection rows
    // are counted in this unit.
    return nzeiteinheit > 0 ? nzeiteinheit : 15;
}

double gewaehlterTag(const TPlanerZustand& zustand)
{
    // In the week view the day of the selected column when tagAn yields one; in every other case
    // the day of datum without its time.
    if (zustand.ansicht == 1)
        if (const std::optional<double> tag = zustand.tagAn(zustand.selPosition)) return *tag;
    return std::floor(zustand.datum);
}

// The day fraction of a time text; 0 for an empty text.
double zeitWert(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0;
    // "09:30" gives 570 / 1440 ≈ 0.396. The 0 for a blank text is the same value that stands for
    // "no time" in beginnzeit and endezeit.
    return minutenAusUhrzeit(text.trimmed()) / 1440.0;
}

QString feld(const QString& name, const QString& wert)
{
    // Only the value is HTML-escaped; the label is inserted as given.
    return QStringLiteral("<br>    ") + name + QStringLiteral(": ") + wert.toHtmlEscaped();
}

QString ortZeile(const TDBTable& t)
{
    // Country, postcode and place are joined with spaces before escaping, so missing parts leave
    // extra spaces.
    return QStringLiteral("<br>    ") + _("PLZ") + QLatin1Char('/') + _("Ort") + QStringLiteral(": ") +
           (t.feldAlsText("land") + QLatin1Char(' ') + t.feldAlsText("plz") + QLatin1Char(' ') + t.feldAlsText("ort"))
               .toHtmlEscaped();
}

// The inside of a link's opening tag, a href="target", for the texts that
// hold "<%1>…</a>".
QString anker(const TPlanerLink& link)
{
    // Gives only the tag's inside, e.g. a href="…", because the translated texts supply the "<"
    // and ">" around %1.
    return QStringLiteral("a href=\"") + planerLinkZiel(link) + QLatin1Char('"');
}

QString stallBlock(TDBase& db, int pferdId)
{
    // Only one linked stable is shown; with none the whole block, its separator included, is
    // empty.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT stall.* FROM verbindstall, stall WHERE (verbindstall.pferdindex = ?) "
                       "AND (stall.id = verbindstall.stallindex) LIMIT 1"),
        {pferdId});
    if (t->istEnde())
        return {};
    return QStringLiteral("<br><hr><br>") + _("Stall") + QStringLiteral(" => ") +
           planerLink({TPlanerLink::Stall, t->feldAlsInt("id")}, t->feldAlsText("name").toHtmlEscaped()) +
           feld(_("Telefon"), t->feldAlsText("telefon")) + feld(_("Straße"), t->feldAlsText("strasse")) + ortZeile(*t);
}

QString besitzerBlock(const TDBTable& t)
{
    const QString name = t.feldAlsText("vorname") + QLatin1Char(' ') + t.feldAlsText("name") + QStringLiteral(" (") +
                         t.feldAlsText("kundennr") + QLatin1Char(')');
    return QStringLiteral("<br><hr><br>") + _("Kunde(n)") + QStringLiteral(" => ") +
           planerLink({TPlanerLink::Kunde, t.feldAlsInt("id")}, name.toHtmlEscaped()) +
           feld(_("Telefon"), t.feldAlsText("telefonhandy")) + feld(_("Straße"), t.feldAlsText("strasse")) + ortZeile(t);
}

// One block per owner of the horse (all, or the first only).
QString besitzerBloecke(TDBase& db, int pferdId, bool alle)
{
    QStringList bloecke;
    // Ordered by the link rows, so with alle false the "first" owner is the earliest linked one; a
    // horse without owners gives an empty text.
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT besitzer.* FROM verbind, besitzer WHERE (verbind.pferdindex = ?) "
                                                      "AND (besitzer.id = verbind.besitzerindex) ORDER BY verbind.rowid"),
                                       {pferdId});
         !t->istEnde(); t->naechster()) {
        bloecke << besitzerBlock(*t);
        if (!alle)
            break;
    }
    return bloecke.join(QStringLiteral("<br><br>"));
}

// The protocol and order lines of a shoeing appointment, its stable and its owners.
QString beschlagInfo(TDBase& db, const TDBTable& t, int pferdId)
{
    const qint64 protokoll = t.feldAlsInt64("nhufprotokoll");
    const qint64 vorgang = t.feldAlsInt64("nvorgang");
    QString info = QStringLiteral("<br>");
    // A protocol number of 0 means none yet and gives a link that creates one for the horse;
    // otherwise a link that edits it, showing its number. The order line below follows the same
    // rule.
    info += protokoll == 0
                ? _("jetzt ein <%1>Hufprotokoll</a> anlegen").arg(anker({TPlanerLink::NeuesHufprotokoll, pferdId}))
                : _("Hufprotokoll <%1>%2</a> bearbeiten")
                      .arg(anker({TPlanerLink::Hufprotokoll, int(protokoll)}), QString::number(protokoll));
    info += QStringLiteral("<br><hr><br>");
    info += vorgang == 0
                ? _("jetzt einen <%1>Vorgang</a> anlegen").arg(anker({TPlanerLink::NeuerVorgang, pferdId}))
                : _("Vorgang <%1>%2</a> bearbeiten")
                      .arg(anker({TPlanerLink::Vorgang, int(vorgang)}), QString::number(vorgang));
    info += stallBlock(db, pferdId);
    info += besitzerBloecke(db, pferdId, true);
    return info;
}

// The horses of an order or a cash entry and the first owner of the last one.
QString vorgangInfo(TDBase& db, const QString& ursprung, int vorgang, int& letztesPferd)
{
    // "kasse" (already trimmed and lower-case by the caller) reads the horses of a cash entry; any
    // other origin those of an order.
    const bool kasse = ursprung == QLatin1String("kasse");
    const auto t = db.oeffneAbfrage(
        kasse ? QStringLiteral("SELECT pferd.id, pferd.name FROM vbkassepferd, pferd WHERE (nkasseindex = ?) "
                               "AND (pferd.id = vbkassepferd.npferdindex)")
              : QStringLiteral("SELECT pferd.id, pferd.name FROM vbauftragpferd, pferd WHERE (nauftragindex = ?) "
                               "AND (pferd.id = vbauftragpferd.npferdindex)"),
        {vorgang});
    QStringList pferde;
    for (; !t->istEnde(); t->naechster()) {
        // letztesPferd is an out-parameter: each row overwrites it, so after the loop it holds the
        // last horse; with no rows it keeps the value passed in.
        letztesPferd = t->feldAlsInt("id");
        pferde << pferdLink(letztesPferd, t->feldAlsText("name")) +
                      QStringLiteral(" (%1)").arg(letztesPferd);
    }
    // With no horses the line still reads "Pferd(e) => " with nothing after it.
    QString info = QStringLiteral("<br>") + _("Pferd(e)") + QStringLiteral(" => ") + pferde.join(QStringLiteral("<br><br>"));
    if (letztesPferd != 0)
        info += besitzerBloecke(db, letztesPferd, false);
    return info;
}

void ladeEinzeltermin(TDBase& db, TTerminAnsicht& a, int art, const TDBTable& t)
{
    TTerminFelder& f = a.felder;
    f.thema = aufgeloestesThema(db, t.feldAlsText("thema"));
    f.ort = t.feldAlsText("ort");
    f.bemerkung = t.feldAlsText("bemerkung");
    // A NULL category (and below, NULL staff) becomes -1.
    f.kategorie = t.istNull("kategorie") ? -1 : t.feldAlsInt("kategorie");
    f.beginn = t.feldAlsFloat("beginn");
    f.ende = t.feldAlsFloat("ende");
    const double beginnZeit = t.feldAlsFloat("beginnzeit");
    // A begin time of 0 means all day, so a timed appointment stored at exactly 00:00 also loads
    // as all day; the time texts then keep their defaults.
    f.ganztaegig = beginnZeit == 0;
    if (!f.ganztaegig) {
        f.beginnZeit = zeitZuText(beginnZeit);
        f.endeZeit = zeitZuText(t.feldAlsFloat("endezeit"));
    }
    f.ursprung = t.feldAlsText("ursprung");
    f.vorgang = t.feldAlsInt("nvorgang");
    // The origin is compared trimmed and lower-case; f.ursprung keeps it as stored.
    const QString ursprung = f.ursprung.trimmed().toLower();
    // Shoeing info needs the origin "pferd"; order info needs a nonzero order and one of the
    // origins "vorgang", "vorg." or "kasse". Any other combination leaves the info text empty.
    if (art == nArtBeschlag && ursprung == QLatin1String("pferd")) {
        f.pferd = t.feldAlsInt("npferd");
        a.info = beschlagInfo(db, t, f.pferd);
    } else if (art == nArtVorgang && f.vorgang != 0 &&
               (ursprung == QLatin1String("vorgang") || ursprung == QLatin1String("vorg.") || ursprung == QLatin1String("kasse"))) {
        a.info = vorgangInfo(db, ursprung, f.vorgang, f.pferd);
    }
    f.mitarbeiter = t.istNull("nmitarbeiter") ? -1 : t.feldAlsInt("nmitarbeiter");
}

void ladeSerie(TTerminAnsicht& a, const TDBTable& t)
{
    TTerminFelder& f = a.felder;
    f.serienTyp = t.feldAlsInt("typ");
    const double zeitpunkt = t.feldAlsFloat("zeitpunkt");
    // A start of 0 loads as an empty text, which pruefeTermin rejects as a missing start date.
    f.serienStart = zeitpunkt == 0 ? QString() : datumZuText(zeitpunkt);
    switch (f.serienTyp) {
    case nSerieRhythmisch: f.rhythmus = t.feldAlsInt("rhythmus"); break;
    case nSerieWoechentlich: f.wochentag = wochentagAusZeitwoche(t.feldAlsText("zeitwoche")); break;
    case nSerieMonatlich: f.monatstag = t.feldAlsInt("zeitmonat"); break;
    case nSerieJaehrlich: break;
    // An unknown type becomes 0, which pruefeTermin rejects; a yearly series reads no extra
    // column.
    default: f.serienTyp = 0; break;
    }
    f.thema = t.feldAlsText("thema");
    f.ort = t.feldAlsText("ort");
    f.bemerkung = t.feldAlsText("bemerkung");
    const double beginnZeit = t.feldAlsFloat("beginnzeit");
    f.ganztaegig = beginnZeit == 0;
    if (!f.ganztaegig)
        f.beginnZeit = zeitZuText(beginnZeit);
    // Unlike single appointments, the end time is read whenever it is nonzero, even for an all-day
    // series.
    if (t.feldAlsFloat("endezeit") != 0)
        f.endeZeit = zeitZuText(t.feldAlsFloat("endezeit"));
    f.mitarbeiter = t.istNull("nmitarbeiter") ? -1 : t.feldAlsInt("nmitarbeiter");
    f.kategorie = t.istNull("kategorie") ? -1 : t.feldAlsInt("kategorie");
    f.ursprung = t.feldAlsText("ursprung");
    f.pferd = t.feldAlsInt("npferd");
}

// The columns every kind writes: times, staff and category.
void setzeZeitenUndZuordnung(TDatensatz& z, const TTerminFelder& f, double beginnZeit, double endeZeit)
{
    // All-day writes 0 for both times, whatever the time texts hold.
    z.setze(QStringLiteral("beginnzeit"), f.ganztaegig ? 0.0 : beginnZeit)
        .setze(QStringLiteral("endezeit"), f.ganztaegig ? 0.0 : endeZeit)
        .setze(QStringLiteral("nMitarbeiter"), f.mitarbeiter)
        .setze(QStringLiteral("Kategorie"), f.kategorie);
}

TDatensatz serienZeile(const TTerminFelder& f, double beginnZeit, double endeZeit)
{
    TDatensatz z;
    z.setze(QStringLiteral("thema"), f.thema)
        .setze(QStringLiteral("ort"), f.ort)
        .setze(QStringLiteral("bemerkung"), f.bemerkung.trimmed().replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r')))
        .setze(QStringLiteral("typ"), f.serienTyp)
        .setze(QStringLiteral("zeitpunkt"), tagAusEingabe(f.serienStart));
    switch (f.serienTyp) {
    case nSerieRhythmisch: z.setze(QStringLiteral("rhythmus"), f.rhythmus); break;
    case nSerieWoechentlich: z.setze(QStringLiteral("zeitwoche"), zeitwocheText(f.wochentag)); break;
    case nSerieMonatlich: z.setze(QStringLiteral("zeitmonat"), f.monatstag); break;
    default: break;
    }
    setzeZeitenUndZuordnung(z, f, beginnZeit, endeZeit);
    return z;
}

} // namespace

TTerminFelder neuerTerminVorgabe(const TPlanerZustand& zustand, int art)
{
    TTerminFelder f;
    f.art = art;
    f.beginn = f.ende = gewaehlterTag(zustand);
    // Selection rows times the unit give minutes; an empty selection gets one unit. With unit 15,
    // selStart 36 and selEnde 36 give 540 and 555, "09:00" and "09:15".
    int beginn = zustand.selStart * einheit();
    int ende = zustand.selEnde * einheit();
    if (ende == beginn)
        ende = beginn + einheit();
    // The begin is capped at 23:45; the end may reach 1440, which minutenText shows as "00:00".
    f.beginnZeit = minutenText(std::clamp(beginn, 0, 23 * 60 + 45));
    f.endeZeit = minutenText(std::clamp(ende, 0, 24 * 60));
    return f;
}

bool liegtInVergangenheit(double tag)
{
    // Compares whole days only, so an earlier hour of the working date is not in the past.
    return std::floor(tag) < std::floor(tdArbeitsdatum.datum);
}

double serienStartVorgabe(const TPlanerZustand& zustand)
{
    // Week view: the selected day; view 3: the day of datum; any other view gives 0.
    if (zustand.ansicht == 1)
        return gewaehlterTag(zustand);
    if (zustand.ansicht == 3)
        return std::floor(zustand.datum);
    return 0;
}

QString minutenText(int minuten)
{
    // 24:00 is the end of the day ("00:00" at the end of the end-time list).
    return QStringLiteral("%1:%2").arg((minuten / 60) % 24, 2, 10, QLatin1Char('0')).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

QString dauerText(const QString& beginn, const QString& ende)
{
    bool ok1 = false, ok2 = false;
    const QString b = normalisiereUhrzeit(beginn, ok1);
    const QString e = normalisiereUhrzeit(ende, ok2);
    if (!ok1 || !ok2 || b.isEmpty() || e.isEmpty())
        return {};
    // An end before the begin counts as past midnight: 22:00 to 01:00 gives -1260 + 1440 = 180,
    // "03:00". Equal times give "00:00"; an invalid or empty time gives an empty text.
    int minuten = minutenAusUhrzeit(e) - minutenAusUhrzeit(b);
    if (minuten < 0)
        minuten += 24 * 60;
    return minutenText(minuten) + QLatin1Char(' ') + _("Stunden", "Std.");
}

QString pruefeTermin(const TTerminFelder& f)
{
    // A subject is required only for series and single appointments; shoeing and order
    // appointments are not checked for one.
    if ((f.art == nArtSerie || f.art == nArtEinzel) && f.thema.trimmed().isEmpty())
        return _("Das Feld < %1 > darf nicht leer sein!").arg(_("Betreff"));
    if (f.art == nArtSerie) {
        // The type is checked as a numeric range from nSerieRhythmisch to nSerieJaehrlich.
        if (f.serienTyp < nSerieRhythmisch || f.serienTyp > nSerieJaehrlich)
            return _("Bitte wählen Sie einen Termin-Serientyp (Rhythm./Woche/Monat/Jahr)!");
        if (f.serienTyp == nSerieRhythmisch && f.rhythmus <= 0)
            return _("Bitte wählen Sie einen Rhythmus!");
        if (f.serienStart.trimmed().isEmpty())
            return _("Bitte geben Sie an, ab wann die Serie gilt (Startdatum)!");
        if (f.serienTyp == nSerieWoechentlich && (f.wochentag < 1 || f.wochentag > 7))
            return _("Bitte wählen Sie einen Wochentag!");
        if (f.serienTyp == nSerieMonatlich && (f.monatstag < 1 || f.monatstag > 31))
            return _("Bitte wählen Sie einen Tag des Monats!");
    }
    // Only a new shoeing needs a horse; a stored one keeps the horse it has.
    if (f.art == nArtBeschlag && f.id == 0 && f.pferd <= 0)
        return _("Wählen Sie ein Pferd aus");
    return {};
}

namespace {

struct TTerminZeile {
    TDatensatz zeile;
    double beginnZeit = 0;
    double endeZeit = 0;
};

// The columns of the appointment's kind; converts every text first (raises
// EConvertError for a date or time that is none).
TTerminZeile terminZeile(TDBase& db, const TTerminFelder& f)
{
    const bool neu = f.id == 0;
    TTerminZeile r;
    r.beginnZeit = zeitWert(f.beginnZeit);
    r.endeZeit = zeitWert(f.endeZeit);
    // "00:00" at the end of the end-time list is the end of the day.
    if (r.endeZeit == 0 && r.beginnZeit > 0 && !f.endeZeit.trimmed().isEmpty())
        r.endeZeit = 1439 / 1440.0;
    TDatensatz& z = r.zeile;
    if (f.art == nArtSerie) {
        z = serienZeile(f, r.beginnZeit, r.endeZeit);
    } else if (f.art == nArtBeschlag && neu) {
        // A new shoeing lasts half an hour.
        r.endeZeit = f.beginnZeit.trimmed().isEmpty() ? 0 : std::min(r.beginnZeit * 1440 + 30, 1439.0) / 1440.0;
        // A new shoeing gets origin "pferd", the horse and a subject made of the translated word
        // and a link to the horse; it begins and ends on the day of beginn.
        z.setze(QStringLiteral("ursprung"), QStringLiteral("pferd"))
            .setze(QStringLiteral("nPferd"), f.pferd)
            .setze(QStringLiteral("thema"), _("Beschlag") + QLatin1Char(' ') + pferdLink(f.pferd, holePferdName(db, f.pferd)))
            .setze(QStringLiteral("beginn"), std::floor(f.beginn))
            .setze(QStringLiteral("ende"), std::floor(f.beginn));
        setzeZeitenUndZuordnung(z, f, r.beginnZeit, r.endeZeit);
    } else if (f.art == nArtBeschlag || f.art == nArtVorgang) {
        // Stored shoeings and all order appointments write only their day, times, staff and
        // category; subject, place and remark are not written, and the end day is forced to the
        // begin day.
        z.setze(QStringLiteral("beginn"), std::floor(f.beginn)).setze(QStringLiteral("ende"), std::floor(f.beginn));
        setzeZeitenUndZuordnung(z, f, r.beginnZeit, r.endeZeit);
    } else {
        // "\r\n" is replaced first so a Windows line end becomes one space, not two.
        QString bemerkung = f.bemerkung.trimmed();
        bemerkung.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        z.setze(QStringLiteral("thema"), f.thema)
            .setze(QStringLiteral("ort"), f.ort)
            .setze(QStringLiteral("bemerkung"), bemerkung)
            .setze(QStringLiteral("beginn"), std::floor(f.beginn))
            .setze(QStringLiteral("ende"), std::floor(std::max(f.beginn, f.ende)));
        setzeZeitenUndZuordnung(z, f, r.beginnZeit, r.endeZeit);
    }
    return r;
}

}  // namespace

TTerminGespeichert speichereTermin(TDBase& db, const TTerminFelder& f)
{
    // Validation comes first and raises EFehler with the message, before any conversion or query.
    const QString fehler = pruefeTermin(f);
    if (!fehler.isEmpty())
        throw EFehler(fehler);
    TTerminGespeichert ergebnis;
    const bool neu = f.id == 0;
    const bool serie = f.art == nArtSerie;
    const QString tabelle = serie ? QStringLiteral("termineR") : QStringLiteral("termine");
    // Every text is converted before anything is written.
    const TTerminZeile gebaut = terminZeile(db, f);
    const double beginnZeit = gebaut.beginnZeit;
    TDatensatz z = gebaut.zeile;
    // Over a stored appointment only what differs from it as the dialog
    // loads it: saved unchanged, nothing is written (an empty place stays NULL).
    if (!neu)
        if (const TTerminAnsicht gespeichert = ladeTermin(db, f.art, f.id); gespeichert.gefunden)
            z = nurGeaenderte(terminZeile(db, gespeichert.felder).zeile, z);

    TTransaktion transaktion(db);
    if (f.art == nArtBeschlag) {
        const int pferd = f.pferd;
        // For a shoeing on or after beschlagsWochenanfang the horse's next shoeing is set to this
        // day, inside the same transaction; earlier days leave it alone.
        if (pferd > 0 && std::floor(f.beginn) >= beschlagsWochenanfang())
            setzeNaechstenBeschlag(db, pferd, std::floor(f.beginn));
    }
    if (neu) {
        // A new row gets its creation columns through setzeErstellung, and the inserted id is
        // returned.
        ergebnis.id = fuegeDatensatzEin(db, tabelle, QStringLiteral("id"), setzeErstellung(z));
    } else {
        ergebnis.id = f.id;
        schreibeAenderung(db, tabelle, QStringLiteral("id"), f.id, z);
        if (!serie) {
            // After updating a single appointment its origin and order are read back; only single
            // and order appointments of an order that is not a cash entry are transferred, and
            // vorgangGesperrt is set when the transfer returns false.
            const auto t = db.oeffneAbfrage(QStringLiteral("SELECT ursprung, nvorgang FROM termine WHERE id = ?"), {f.id});
            const int vorgang = t->istEnde() ? 0 : t->feldAlsInt("nvorgang");
            const bool kasse = !t->istEnde() && t->feldAlsText("ursprung").trimmed().toLower() == QLatin1String("kasse");
            if (vorgang != 0 && !kasse && (f.art == nArtEinzel || f.art == nArtVorgang))
                ergebnis.vorgangGesperrt = !uebertrageTerminAufVorgang(db, vorgang, std::floor(f.beginn), beginnZeit, f.mitarbeiter);
        }
    }
    // The transaction is confirmed only here; any throw before this line skips bestaetige.
    transaktion.bestaetige();
    return ergebnis;
}

TTerminAnsicht ladeTermin(TDBase& db, int art, int id)
{
    TTerminAnsicht a;
    a.felder.art = art;
    a.felder.id = id;
    // The kind chooses the table; when the row is missing, gefunden stays false and only the kind
    // and id are set.
    const auto t = db.oeffneAbfrage(art == nArtSerie ? QStringLiteral("SELECT * FROM termineR WHERE id = ?")
                                                          : QStringLiteral("SELECT * FROM termine WHERE id = ?"),
                                        {id});
    if (t->istEnde())
        return a;
    a.gefunden = true;
    if (art == nArtSerie)
        ladeSerie(a, *t);
    else
        ladeEinzeltermin(db, a, art, *t);
    return a;
}
