/*
 * Creates an order with everything that hangs on it, and draws its number. erstelleAuftrag parses
 * the time and the horse entries before touching the database. Then, inside one TTransaktion, it
 * reads the type and the address, draws the number, and inserts the auftrag row and one
 * vbauftragpferd link per horse (or one link without a horse). On each link it records shoeing
 * dates and adds profile lines, and finally makes an appointment or links the planner appointment
 * it came from. uebernimmProfil collects the profile rows whose catalogue item is gone, and the
 * note helpers at the end turn them into text for the user.
 */
#include "auftragNeuU.h"

#include "LieferantU.h"
#include "auftragPostenU.h"
#include "auftragU.h"
#include "auftragsartU.h"
#include "besitzerU.h"
#include "terminU.h"
#include "uAllgemein.h"
#include "uAnzahlText.h"
#include "uBeschlag.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uKontext.h"
#include "uNummernBlock.h"
#include "uSchema.h"
#include "uPferdLink.h"
#include "uTranslate.h"
#include "uUhr.h"

namespace {

// The first number of an order circle: an empty table always gave 10002.
constexpr qint64 kErsteAuftragsNr = 10002;

// One parsed entry of TAuftrag::pferde.
struct TPferdEintrag {
    qint64 id = 0;
    double datum = 0;
    QString name;
};

// "id;date;name": the name is everything after the second ";".
TPferdEintrag lesePferdEintrag(const QString& eintrag)
{
    TPferdEintrag p;
    const QString idText = eintrag.section(QLatin1Char(';'), 0, 0).trimmed();
    bool ok = false;
    p.id = idText.toLongLong(&ok);
    // An id that is no whole number stops the order before any transaction opens.
    if (!ok)
        keinGueltigerIntegerwert(idText);
    p.datum = datumTextZuTagesnummer(eintrag.section(QLatin1Char(';'), 1, 1).trimmed());
    // section with no end field takes everything from the third field on, so an entry
    // id;date;Max;Moritz yields the name Max;Moritz.
    p.name = eintrag.section(QLatin1Char(';'), 2);
    return p;
}

double uhrzeitAusText(const QString& text)
{
    // An empty time is stored as 0, midnight.
    if (text.trimmed().isEmpty())
        return 0;
    const QTime zeit = leseUhrzeit(text);
    if (!zeit.isValid())
        throw EConvertError(keineGueltigeUhrzeitMeldung(text));
    // The time as a fraction of a day: 10:30 gives 630 / 1440 = 0.4375.
    return (zeit.hour() * 60 + zeit.minute()) / 1440.0;
}

qint64 fuegeVerbindungEin(TDBase& db, qint64 auftragId, qint64 pferdId, double datum)
{
    // The returned nid is the horse link that the order's lines are attached to.
    return fuegeDatensatzEin(db, QStringLiteral("vbauftragpferd"), QStringLiteral("nid"),
                             TDatensatz()
                                 .setze(QStringLiteral("nauftragindex"), auftragId)
                                 .setze(QStringLiteral("npferdindex"), pferdId)
                                 .setze(QStringLiteral("nhufprotokoll"), 0)
                                 .setze(QStringLiteral("termin"), datum));
}

// A missing item by the description its profile line keeps, else by its
// kind and id.
QString fehlenderPostenName(int typ, qint64 index, const QString& bezeichnung)
{
    if (!bezeichnung.trimmed().isEmpty())
        return bezeichnung.trimmed();
    // typ 2 is an article, 1 a service and anything else a group; a service line with index 55 and
    // no description reads as the service word followed by 55.
    const QString art = typ == 2 ? _("Einzahl", "Artikel") : typ == 1 ? _("Leistung") : _("L+A Gruppe");
    return art + QLatin1Char(' ') + QString::number(index);
}

}  // namespace

QString holeNaechsteAuftragsNr(TDBase& db, const QString& praefix)
{
    // The MAX looks only inside this computer's block, so numbers drawn in other blocks never
    // raise it.
    const auto [start, ende] = nummernBereich(db, TNummernArt::Auftrag, kErsteAuftragsNr);
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT MAX(%1) AS m FROM auftrag WHERE %1 BETWEEN ?1 AND ?2").arg(sqlAuftragsNummer()),
        {start, ende});
    // An empty block starts at its first number; otherwise the next number is one past the
    // highest: with start 10002 and highest 10017 it is 10018.
    const qint64 naechste = t->istEnde() || t->istNull("m") ? start : t->feldAlsInt64("m") + 1;
    // Past the block's end the order is refused rather than given a number from another block.
    if (naechste > ende)
        throw EFehler(_("Die Nummern dieses Computers von %1 bis %2 sind aufgebraucht.").arg(start).arg(ende));
    return praefix + QString::number(naechste);
}

bool uebernimmProfil(TDBase& db, bool nachKunde, qint64 pferdId, const QString& pferdName, qint64 kundeId,
                     qint64 auftragId, qint64 vbId, std::vector<TFehlenderProfilPosten>& fehlend)
{
    // Whether the line's item is still in the catalogue of its kind.
    static const QString vorhanden = [] {
        // Built once per run from aPostenArten.tabelle: one WHEN per kind checks that kind's
        // catalogue table for v.[index], so each row says whether its item still exists.
        QString fall = QStringLiteral("CASE v.typ");
        for (int typ = 0; typ < int(aPostenArten.tabelle.size()); ++typ)
            fall += QStringLiteral(" WHEN %1 THEN EXISTS (SELECT 1 FROM %2 WHERE id = v.[index])")
                        .arg(QString::number(typ), QLatin1String(aPostenArten.tabelle[typ]));
        return fall + QStringLiteral(" END AS vorhanden");
    }();
    // The profile is chosen by the customer or by the horse column; rows come in kind order, then
    // by id, and the lines are added in that order.
    const auto profil = db.oeffneAbfrage(
        QStringLiteral("SELECT v.*, %1 FROM verbindprofil v WHERE %2 = ?1 ORDER BY v.typ, v.id")
            .arg(vorhanden, nachKunde ? QStringLiteral("v.kdindex") : QStringLiteral("v.pferdindex")),
        {nachKunde ? kundeId : pferdId});
    // With no profile rows nothing is added, and false tells the caller so.
    if (profil->istEnde())
        return false;
    std::vector<TNeuerPosten> posten;
    for (; !profil->istEnde(); profil->naechster()) {
        const int typ = profil->feldAlsInt("typ");
        // Kinds outside 0..2 are skipped without a note and are not reported as missing.
        if (typ < 0 || typ > 2)
            continue;
        if (profil->feldAlsInt("vorhanden") == 0) {
            fehlend.push_back(
                {fehlenderPostenName(typ, profil->feldAlsInt64("index"), profil->feldAlsText("bezeichnung")), pferdName});
            continue;
        }
        double anzahl = profil->feldAlsFloat("anzahl");
        // Without a count, J, Q, M and W are tried in that order and the last positive one wins: J
        // 1 and M 12 give 12.
        if (anzahl == 0.0)
            for (const char* zeitraum : {"J", "Q", "M", "W"})
                if (profil->feldAlsFloat(QLatin1StringView(zeitraum)) > 0)
                    anzahl = profil->feldAlsFloat(QLatin1StringView(zeitraum));
        posten.push_back({typ, profil->feldAlsInt64("index"), anzahl, true});
    }
    // All lines go in one call after the loop; even when every row was skipped, the call is made
    // with an empty list and true is returned.
    fuegePostenHinzu(db, auftragId, vbId, posten);
    return true;
}

TAufResult erstelleAuftrag(TDBase& db, const TAuftrag& a)
{
    TAufResult ergebnis;
    // Parsing here, before the transaction, means bad input throws before anything is written.
    const double uhrzeit = uhrzeitAusText(a.uhrzeit);
    std::vector<TPferdEintrag> pferde;
    for (const QString& eintrag : a.pferde)
        pferde.push_back(lesePferdEintrag(eintrag));

    // The reads too: one lock for the whole order, and what it reads stays
    // as written until it is made.
    TTransaktion transaktion(db);
    const QString typText = holeAuftragstypText(db, a.auftragstyp);
    const bool lieferant = istLieferantenTyp(typText);
    // A supplier type takes its address from the supplier and any other type from the customer;
    // the same text names the appointment when terminText is empty.
    const QString adresse = lieferant ? holeLieferantName(db, int(a.idKunde)) : holeBesitzerName(db, int(a.idKunde), 2);
    // The number is drawn inside the transaction, so its MAX lookup and the insert that uses it go
    // together.
    ergebnis.auftragsNr = holeNaechsteAuftragsNr(db, a.nrPraefix);
    ergebnis.id = fuegeDatensatzEin(db, QStringLiteral("auftrag"), QStringLiteral("id"),
                                    TDatensatz()
                                        .setze(QStringLiteral("auftragsnr"), ergebnis.auftragsNr)
                                        .setze(QStringLiteral("termin"), a.termin)
                                        .setze(QStringLiteral("uhrzeit"), uhrzeit)
                                        .setze(QStringLiteral("auftragstyp"), a.auftragstyp)
                                        .setze(QStringLiteral("sAuftyp"), typText)
                                        .setze(QStringLiteral("bezeichnung"), a.bezeichnung)
                                        .setze(QStringLiteral("besitzerindex"), a.idKunde)
                                        .setze(QStringLiteral("mitarbeiterindex"), a.idMitarbeiter)
                                        .setze(QStringLiteral("waehrung"), a.waehrung)
                                        .setze(QStringLiteral("npreisstufe"), a.preisstufe)
                                        .setze(QStringLiteral("bezahltwie"), a.bezahltwie)
                                        .setze(QStringLiteral("nkonto"), a.nKonto)
                                        .setze(QStringLiteral("adresse"), adresse)
                                        .setze(QStringLiteral("monat"), a.monat)
                                        .setze(QStringLiteral("mwst"), 0.0)
                                        // The totals of no lines; each line added writes them anew.
                                        .setze(QStringLiteral("rechbetrag"), 0.0)
                                        .setze(QStringLiteral("rechbetrag2"), 0.0)
                                        .setze(QStringLiteral("arbeitsdauer"), 0)
                                        .setze(QStringLiteral("abgerechnet"), 0)
                                        .setze(QStringLiteral("bezahlt"), 0)
                                        .setze(QStringLiteral("papierkorb"), 0)
                                        .setze(QStringLiteral("erstelltam"), jetzt())
                                        .setze(QStringLiteral("erstelltvon"), sBenutzer));
    // An id of 0 means the insert failed; throwing here, before bestaetige, abandons the whole
    // order.
    if (ergebnis.id == 0)
        throw EFehler(_("Der Vorgang konnte nicht gespeichert werden."));

    QStringList pferdeLinks;
    qint64 letztesPferd = 0;
    for (const TPferdEintrag& p : pferde) {
        const qint64 vb = fuegeVerbindungEin(db, ergebnis.id, p.id, p.datum);
        ergebnis.vbIds.push_back(vb);
        // The visit is recorded as the horse's last shoeing, and when a next shoeing date follows
        // from it, the horse's later shoeing appointments move to that date.
        if (a.beschlagEintragen) {
            setzeLetztenBeschlag(db, int(p.id), p.datum);
            const double naechster = berechneNaechstenBeschlag(db, int(p.id), p.datum);
            if (naechster > 0)
                verschiebeBeschlagTermine(db, int(p.id), naechster);
        }
        pferdeLinks << pferdLink(int(p.id), p.name);
        // The last horse in list order becomes the appointment's horse; it stays 0 when there are
        // no horses.
        letztesPferd = p.id;
        // Each horse's profile lines hang on that horse's own link.
        if (a.mitProfil) uebernimmProfil(db, false, p.id, p.name, a.idKunde, ergebnis.id, vb, ergebnis.fehlendeProfilPosten);
    }
    if (pferde.empty()) {
        // An order without horses still gets one link, with horse 0 on the order date, so its
        // lines and the customer's profile have a link to hang on.
        const qint64 vb = fuegeVerbindungEin(db, ergebnis.id, 0, a.termin);
        ergebnis.vbIds.push_back(vb);
        if (a.mitProfil)
            uebernimmProfil(db, true, 0, {}, a.idKunde, ergebnis.id, vb, ergebnis.fehlendeProfilPosten);
    }

    const TKontext ursprung = TKontext::ausText(a.ursprung);
    // An order made from the planner joins the existing appointment instead of making a new one.
    if (ursprung.art != TKontextArt::Terminplaner) {
        const QString name = a.terminText.isEmpty() ? adresse : entferneHtmlTags(a.terminText);
        // The appointment carries the kind "Vorg.", the order number, the horse links joined by ",
        // ", the trimmed time and the duration index.
        erzeugeTermin(db, int(ergebnis.id), int(letztesPferd), int(a.idMitarbeiter), int(a.idKunde), a.termin,
                      QStringLiteral("Vorg."), ergebnis.auftragsNr, name, pferdeLinks.join(QStringLiteral(", ")),
                      a.uhrzeit.trimmed(), a.dauer);
    } else {
        // The hoof protocol and the planner appointment point back to the new order; each update
        // is skipped when its id is 0 or less.
        if (a.idHufprotokoll > 0)
            db.fuehreSqlAus(QStringLiteral("UPDATE verbindbeschlag SET auftragindex = %1 WHERE id = %2")
                                .arg(QString::number(ergebnis.id), QString::number(a.idHufprotokoll)));
        if (ursprung.id > 0)
            db.fuehreSqlAus(QStringLiteral("UPDATE termine SET nvorgang = %1 WHERE id = %2")
                                .arg(QString::number(ergebnis.id), QString::number(ursprung.id)));
    }
    // Only here does the order become permanent; a throw anywhere above leaves none of it.
    transaktion.bestaetige();
    return ergebnis;
}

QString fehlenderPostenText(const TFehlenderProfilPosten& posten, const QString& kunde)
{
    // A line of the customer's own profile has no horse, so it names the customer instead.
    return posten.bezeichnung + QStringLiteral(" – ") + (posten.pferd.isEmpty() ? kunde : posten.pferd);
}

QString fehlendePostenHinweis(const QStringList& zeilen, const char* einer, const char* mehrere)
{
    // An empty list gives an empty note, so callers can show the note only when it has text.
    if (zeilen.isEmpty()) return {};
    // anzahlText picks the heading for one or for several items by the count.
    return anzahlText(qint64(zeilen.size()), einer, mehrere) + QLatin1Char('\n') + zeilen.join(QLatin1Char('\n'));
}

QString fehlendeProfilPostenHinweis(const TAufResult& ergebnis, const QString& kunde)
{
    QStringList zeilen;
    for (const TFehlenderProfilPosten& p : ergebnis.fehlendeProfilPosten) zeilen << fehlenderPostenText(p, kunde);
    return fehlendePostenHinweis(zeilen, "Diesen Posten eines Profils gibt es im Katalog nicht mehr; er fehlt im neuen Vorgang:",
                                 "Diese Posten der Profile gibt es im Katalog nicht mehr; sie fehlen im neuen Vorgang:");
}
