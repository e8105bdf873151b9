/*
 * Loads one month of staff absences for the grid and edits single absences. ladeAusfallMonat reads
 * the staff not in the recycle bin, every absence row clipped to 1-based days of the month, and,
 * per staff member and day, the number of the last order. typAm answers colour questions from that
 * loaded month alone. ausfallAm asks the database for the same absence with its full range, so
 * that it can be shown and deleted by id. Dates are stored as day numbers and are floored when
 * read, so any time of day is ignored.
 */
#include "mitarbeiterZeitenU.h"

#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uTranslate.h"

#include <QDate>
#include <cmath>

// Indexed by type. ladeAusfallMonat skips types outside 1 … nAusfallTypen, so entry 0 only pairs
// with typAm's 0 for "none".
const std::array<QColor, nAusfallTypen + 1> aAusfallFarben = {
    QColor(0x00, 0x00, 0x00), QColor(0xA2, 0xF6, 0x2A), QColor(0x70, 0xB9, 0x07), QColor(0xE1, 0xFF, 0x13),
    QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0x80, 0x40), QColor(0xC0, 0xC0, 0xC0)};

QString ausfallName(int typ)
{
    // Any type outside 1 … 6 gives an empty string, like entry 0 of the colour table.
    switch (typ) {
    case 1: return _("Urlaub");
    case 2: return _("Sonderurlaub");
    case 3: return _("Weiterbildung");
    case 4: return _("Krankheit");
    case 5: return _("FlAz");
    case 6: return _("Sonstiges");
    default: return {};
    }
}

namespace {

double tagNummer(int jahr, int monat, int tag)
{
    // A day number on the same scale as the von, bis and termin columns the queries compare with.
    return tagesnummerAusDatum(QDate(jahr, monat, tag));
}

} // namespace

int TAusfallMonat::typAm(int mitarbeiterId, int tag) const
{
    int typ = 0;
    // Every absence is checked and the last match is kept. Because ausfaelle is loaded in rowid
    // order, the later row wins where absences overlap. Days are days of the month.
    for (const TAusfall& a : ausfaelle)
        if (a.mitarbeiter == mitarbeiterId && tag >= a.vonTag && tag <= a.bisTag)
            typ = a.typ;
    return typ;
}

TAusfallMonat ladeAusfallMonat(TDBase& db, int jahr, int monat)
{
    TAusfallMonat m;
    m.jahr = jahr;
    m.monat = monat;
    // The last day of the month; it is also the upper end the absences are clipped to.
    m.tage = tageImMonat(jahr, monat);
    for (auto t = db.oeffneAbfrage(
             QStringLiteral("SELECT name, vorname, id, nr FROM mitarbeiter WHERE (ifnull(papierkorb, 0) = 0) ORDER BY id"));
         !t->istEnde(); t->naechster())
        m.mitarbeiter.push_back({t->feldAlsInt("id"), nameKommaVorname(t->feldAlsText("name"), t->feldAlsText("vorname")) +
                                                          QStringLiteral(" (") + t->feldAlsText("nr") + QLatin1Char(')')});
    const double erster = tagNummer(jahr, monat, 1);
    const double letzter = tagNummer(jahr, monat, m.tage);
    // Every absence that touches the month, clipped to it.
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT id, idMitarbeiter, typ, von, bis FROM mitarbeiterzeiten "
                                                      "WHERE von <= ?2 AND bis >= ?1 ORDER BY rowid"),
                                       {erster, letzter});
         !t->istEnde(); t->naechster()) {
        // Unknown types are dropped, so a type used as an index into aAusfallFarben stays within 1
        // … nAusfallTypen.
        const int typ = t->feldAlsInt("typ");
        if (typ < 1 || typ > nAusfallTypen)
            continue;
        // The day is floored, clipped to the month and then made 1-based. For example, an absence
        // from 28 Feb to 3 Mar, loaded for March, gives vonTag 1 and bisTag 3.
        const double von = std::max(erster, std::floor(t->feldAlsFloat("von")));
        const double bis = std::min(letzter, std::floor(t->feldAlsFloat("bis")));
        m.ausfaelle.push_back({t->feldAlsInt("id"), t->feldAlsInt("idMitarbeiter"), typ, int(von - erster) + 1,
                               int(bis - erster) + 1});
    }
    // The upper bound letzter + 1 is exclusive, so orders at any time on the last day are
    // included.
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT termin, mitarbeiterindex, auftragsnr FROM auftrag "
                                                      "WHERE (termin >= ?1 AND termin < ?2) AND (ifnull(papierkorb, 0) = 0) "
                                                      "ORDER BY termin, uhrzeit, id"),
                                       {erster, letzter + 1});
         !t->istEnde(); t->naechster()) {
        const int tag = int(std::floor(t->feldAlsFloat("termin")) - erster) + 1;
        // Rows come ordered by termin, uhrzeit and id, so each later order of the same staff
        // member and day overwrites the entry. The one left is that day's latest.
        m.auftraege[{t->feldAlsInt("mitarbeiterindex"), tag}] = t->feldAlsText("auftragsnr");
    }
    return m;
}

QString ausfallFrage(int vonTag, int bisTag, int monat, const QString& mitarbeiter)
{
    // min and max make a range dragged backwards read forwards. For example, vonTag 8, bisTag 5
    // and monat 3 give "5.3. - 8.3.". Both ends use the same month.
    return _("%1.%2. - %3.%4. als Termin für %5 speichern?")
        .arg(QString::number(std::min(vonTag, bisTag)), QString::number(monat), QString::number(std::max(vonTag, bisTag)),
             QString::number(monat), mitarbeiter);
}

int speichereAusfall(TDBase& db, int mitarbeiterId, int jahr, int monat, int vonTag, int bisTag, int typ)
{
    TDatensatz z;
    // The earlier day is stored as von. The id returned is the one fuegeDatensatzEin gives the new
    // row.
    z.setze(QStringLiteral("idMitarbeiter"), mitarbeiterId)
        .setze(QStringLiteral("von"), tagNummer(jahr, monat, std::min(vonTag, bisTag)))
        .setze(QStringLiteral("bis"), tagNummer(jahr, monat, std::max(vonTag, bisTag)))
        .setze(QStringLiteral("typ"), typ);
    return fuegeDatensatzEin(db, QStringLiteral("mitarbeiterzeiten"), QStringLiteral("id"), z);
}

std::optional<TAusfallEintrag> ausfallAm(TDBase& db, int mitarbeiterId, int jahr, int monat, int tag)
{
    // The same absence the day's colour shows: the last one covering it.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT id, typ, von, bis FROM mitarbeiterzeiten WHERE idMitarbeiter = ?1 "
                                                       "AND von < ?2 + 1 AND bis >= ?2 AND typ BETWEEN 1 AND ?3 "
                                                       "ORDER BY rowid DESC LIMIT 1"),
                                        {mitarbeiterId, tagNummer(jahr, monat, tag), nAusfallTypen});
    // Either no absence covers the day, or only absences of unknown types do. The query's "von <
    // day + 1" also catches an absence stored with a time later that same day.
    if (t->istEnde())
        return std::nullopt;
    return TAusfallEintrag{t->feldAlsInt64("id"), t->feldAlsInt("typ"), std::floor(t->feldAlsFloat("von")),
                           std::floor(t->feldAlsFloat("bis"))};
}

QString ausfallEntfernenFrage(const TAusfallEintrag& a)
{
    return _("%1 %2 – %3 entfernen?").arg(ausfallName(a.typ), datumZuText(a.von), datumZuText(a.bis));
}

void loescheAusfall(TDBase& db, qint64 id)
{
    // Deletes the whole row, including the parts of it that lie in other months.
    db.fuehreSqlAus(QStringLiteral("DELETE FROM mitarbeiterzeiten WHERE id=%1").arg(id));
}

std::vector<TAusfallAuftrag> auftraegeAm(TDBase& db, int mitarbeiterId, double tag)
{
    std::vector<TAusfallAuftrag> liste;
    // The window from floor(tag) up to floor(tag) + 1 is the whole calendar day, whatever time tag
    // carries.
    const double erster = std::floor(tag);
    for (auto t = db.oeffneAbfrage(
             QStringLiteral("SELECT auftrag.id, auftrag.uhrzeit, auftrag.auftragsnr, auftrag.rechnungsnr, besitzer.name, "
                            "besitzer.vorname, besitzer.kundennr, ifnull(auftrag.besitzerindex, 0) AS kunde FROM auftrag "
                            "LEFT JOIN besitzer ON besitzer.id = auftrag.besitzerindex "
                            "WHERE auftrag.termin >= ?1 AND auftrag.termin < ?2 AND auftrag.mitarbeiterindex = ?3 "
                            "AND ifnull(auftrag.papierkorb, 0) = 0 ORDER BY auftrag.uhrzeit, auftrag.id"),
             {erster, erster + 1, mitarbeiterId});
         !t->istEnde(); t->naechster()) {
        TAusfallAuftrag a;
        a.id = t->feldAlsInt("id");
        a.uhrzeit = zeitZuText(t->feldAlsFloat("uhrzeit"));
        // The invoice number is preferred; the order number is used only when the invoice number
        // is empty.
        a.auftrag = t->feldAlsText("rechnungsnr").isEmpty() ? t->feldAlsText("auftragsnr") : t->feldAlsText("rechnungsnr");
        // A customer is shown only when the order has a non-zero owner index and the LEFT JOIN
        // found that owner. Otherwise kunde stays empty.
        if (t->feldAlsInt("kunde") != 0 && !t->istNull("name")) {
            a.kunde = nameKommaVorname(t->feldAlsText("name"), t->feldAlsText("vorname")) + QStringLiteral(" (") +
                      t->feldAlsText("kundennr") + QLatin1Char(')');
        }
        liste.push_back(a);
    }
    return liste;
}

QString mitarbeiterName(TDBase& db, int mitarbeiterId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT name, vorname FROM mitarbeiter WHERE id = ?"), {mitarbeiterId});
    // Empty when no staff row has this id.
    return t->istEnde() ? QString() : nameKommaVorname(t->feldAlsText("name"), t->feldAlsText("vorname"));
}
