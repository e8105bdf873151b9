/*
 * Packs an appointment into the four-part text "id;time;horse;day" and reads it back, filling a
 * TVorgangZuTermin with time, hoof protocol, horse and owners from the database.
 * vorgangZuTerminKontext and bereiteVorgangZuTerminVor must agree on the order of the parts and on
 * ';' as separator; a time that itself contains ';' yields more than four parts and is rejected.
 */
#include "vorgangZuTerminU.h"

#include "terminU.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFarben.h"
#include "uKontext.h"

#include <QStringList>
#include <cmath>

QString vorgangZuTerminKontext(int terminId, const QString& uhrzeit, int pferdId, double tag)
{
    // The day is floored and written as a whole number, for example 45000.7 becomes "45000", so
    // toLongLong can read it back.
    return QStringLiteral("%1;%2;%3;%4").arg(terminId).arg(uhrzeit.trimmed()).arg(pferdId).arg(qint64(std::floor(tag)));
}

QString TVorgangZuTermin::ursprung() const
{
    return TKontext{TKontextArt::Terminplaner, terminId}.text();
}

QString vorgangZuTerminPferdText(const QString& name, int pferdId)
{
    return name + QStringLiteral("  (") + QString::number(pferdId) + QLatin1Char(')');
}

bool bereiteVorgangZuTerminVor(TDBase& db, const QString& kontext, TVorgangZuTermin& v)
{
    const QStringList teile = kontext.split(QLatin1Char(';'));
    // Exactly four parts are required, and id, horse and day must all parse; the time may be
    // empty.
    if (teile.size() != 4)
        return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    v.terminId = teile[0].toInt(&ok1);
    v.uhrzeit = teile[1].trimmed();
    const int pferd = teile[2].toInt(&ok2);
    v.tag = teile[3].toLongLong(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return false;
    if (v.uhrzeit.isEmpty()) {
        // The next free quarter hour of the day, "00:00" when none is left.
        QString konflikt, html;
        const int slot = findeFreienTermin(db, konflikt, html, v.tag);
        // The slot is one-based: slot 3 selects aViertelstunden[2], and 0 or less means no free
        // time is left.
        v.uhrzeit = slot > 0 ? aViertelstunden[std::size_t(slot - 1)] : QStringLiteral("00:00");
    }
    const auto termin = db.oeffneAbfrage(QStringLiteral("SELECT nHufprotokoll FROM termine WHERE id = ?"), {v.terminId});
    // A missing appointment gives 0 as its hoof protocol.
    v.hufprotokoll = termin->istEnde() ? 0 : termin->feldAlsInt64("nHufprotokoll");
    const auto p = db.oeffneAbfrage(
        QStringLiteral("SELECT pferd.id, pferd.name, zpferdestatus.farbe FROM pferd LEFT JOIN zpferdestatus "
                       "ON pferd.nstatus = zpferdestatus.nid WHERE pferd.id = ?"),
        {pferd});
    // A missing horse leaves pferdId at 0 and the colour invalid; the owner query still runs with
    // the parsed horse id.
    if (!p->istEnde()) {
        v.pferdId = p->feldAlsInt("id");
        v.pferdName = p->feldAlsText("name");
        if (!p->istNull("farbe"))
            v.pferdFarbe = zuQColor(TFarbe(p->feldAlsText("farbe").toLongLong()) & 0xFFFFFF);  // stored as text or number
    }
    // Owners are sorted by name and first name, and those with a non-zero papierkorb are left out.
    for (auto b = db.oeffneAbfrage(
             QStringLiteral("SELECT besitzer.id AS bes_ID, besitzer.name, besitzer.vorname, besitzer.kundennr "
                            "FROM verbind, besitzer WHERE (verbind.pferdindex = ?) AND (besitzer.id = verbind.besitzerindex) "
                            "AND ifnull(besitzer.papierkorb, 0) = 0 ORDER BY besitzer.name, besitzer.vorname"),
             {pferd});
         !b->istEnde(); b->naechster())
        v.besitzer.append({b->feldAlsInt("bes_ID"), nameKommaVorname(b->feldAlsText("name"), b->feldAlsText("vorname")) +
                                                         QStringLiteral("  (") + b->feldAlsText("kundennr") + QLatin1Char(')')});
    return true;
}
