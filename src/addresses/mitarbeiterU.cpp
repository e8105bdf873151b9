/*
 * Reads, lists and saves the staff members of the table mitarbeiter, and writes their colour,
 * photo and recycle-bin state. Every save turns the window's text fields into a TDatensatz through
 * mitarbeiterZeile before the first write, so a bad number or date stops the save with nothing
 * written. An edit writes only the columns that differ from what the shown fields would have
 * written. After a save or a colour change, frischePufferAuf reloads the cached staff colours so
 * lists and the planner pick them up.
 */
#include "mitarbeiterU.h"

#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDB_Puffer.h"
#include "uDeutscheSortierung.h"
#include "uFormat.h"
#include "uNeueZeile.h"
#include "uNummernBlock.h"
#include "uPapierkorbEintrag.h"
#include "uTextFormat.h"
#include "uTranslate.h"

// Written by the staff window; nothing in this file reads it.
int nAktMitarbeiter = 0;

namespace {

// The table name that every insert, change and recycle-bin move here is given.
const QString sMitarbeiter = QStringLiteral("mitarbeiter");

// The staff colours of the lists and the planner come from the cache.
void frischePufferAuf(TDBase& db)
{
    // Must run after the write is committed, or the cache would reload the old colours.
    puffer_MitarbeiterFarben(db);
}

}  // namespace

QString holeMitarbeiterName(TDBase& db, int mitarbeiterId)
{
    const auto t =
        db.oeffneAbfrage(QStringLiteral("SELECT name, vorname, id FROM mitarbeiter WHERE id = ?"), {mitarbeiterId});
    if (t->istEnde())
        return {};
    // nameKommaVorname puts ", " only before a non-empty first name, so name "Muster", first name
    // "Eva" and id 7 give "Muster, Eva  (7)", and a row without first name gives "Muster  (7)".
    QString name = nameKommaVorname(t->feldAlsText("name"), t->feldAlsText("vorname"));
    const qint64 id = t->feldAlsInt64("id");
    // Row 0 is the reserved record and gets no bracketed id.
    if (id != 0)
        name += QStringLiteral("  (") + QString::number(id) + QLatin1Char(')');
    return name;
}

qint64 naechsteMitarbeiterNr(TDBase& db)
{
    return naechsteNummerImBlock(db, sMitarbeiter, {QStringLiteral("nr")}, TNummernArt::Mitarbeiter, 1);
}

TSqlBedingung baueMitarbeiterListenSQL(TDBase& db, bool einzelsatz, int id)
{
    TSqlBedingung abfrage;
    // The recycle-bin filter also applies to the single-record case, so a binned member yields no
    // row even by id.
    abfrage.sql = QStringLiteral("SELECT * FROM mitarbeiter WHERE (papierkorb = 0)");
    if (einzelsatz) {
        abfrage.sql += QStringLiteral(" AND (id = ?)");
        abfrage.parameter << id;
        return abfrage;
    }
    // The reserved row 0 is left out of the list; id as the last key keeps members with equal name
    // and first name in a fixed order.
    abfrage.sql += QStringLiteral(" AND (id <> 0) ORDER BY ") + deutschSortiert(QStringLiteral("name")) +
                   QStringLiteral(" ASC, ") + deutschSortiert(QStringLiteral("vorname")) + QStringLiteral(", id");
    return abfrage;
}

std::optional<TMitarbeiterFelder> ladeMitarbeiter(TDBase& db, int id)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM mitarbeiter WHERE id = ?"), {id});
    if (t->istEnde())
        return std::nullopt;
    TMitarbeiterFelder f;
    f.nr = t->feldAlsText("nr");
    // A NULL colour loads as white, the same value the struct holds by default.
    f.farbe = t->istNull("farbe") ? 16777215 : t->feldAlsInt64("farbe");
    f.anrede = t->feldAlsText("anrede");
    f.name = t->feldAlsText("name");
    f.vorname = t->feldAlsText("vorname");
    f.kuerzel = t->feldAlsText("kuerzel");
    f.strasse = t->feldAlsText("strasse");
    f.plz = t->feldAlsText("plz");
    f.ort = t->feldAlsText("ort");
    // The birthday is stored as a day number and shown through tagText as date text.
    const double geburtstag = t->feldAlsFloat("geburtstag");
    f.geburtstag = tagText(geburtstag);
    f.position = t->feldAlsText("position");
    f.telefon = t->feldAlsText("telefon");
    f.telefonPrivat = t->feldAlsText("telefonprivat");
    f.telefonHandy = t->feldAlsText("telefonhandy");
    f.fax = t->feldAlsText("fax");
    f.email = t->feldAlsText("email");
    f.bemerkung = t->feldAlsText("bemerkung");
    // The photo is loaded for display but is not among the columns mitarbeiterZeile writes.
    f.foto = t->feldAlsText("foto");
    return f;
}

namespace {

// The columns the window writes; raises EConvertError for a staff number
// that is no whole number or a birthday that is no date. An empty number
// takes the next of this computer's block.
TDatensatz mitarbeiterZeile(TDBase& db, const TMitarbeiterFelder& f)
{
    const QString nrText = f.nr.trimmed();
    qint64 nr = 0;
    if (!nrText.isEmpty()) {
        bool ok = false;
        // Text such as "12a" fails toLongLong and leaves through keinGueltigerIntegerwert.
        nr = nrText.toLongLong(&ok);
        if (!ok)
            keinGueltigerIntegerwert(nrText);
    }
    const QString geburtstagText = f.geburtstag.trimmed();
    // Both an empty field and "0" store NULL rather than a day number.
    const QVariant geburtstag = geburtstagText.isEmpty() || geburtstagText == QLatin1String("0")
                                    ? QVariant()
                                    : QVariant(datumTextZuTagesnummer(geburtstagText));
    TDatensatz zeile;
    // A number is drawn from the block only when the field is empty; a typed number is written as
    // given.
    zeile.setze(QStringLiteral("nr"), nrText.isEmpty() ? naechsteMitarbeiterNr(db) : nr)
        .setze(QStringLiteral("farbe"), f.farbe)
        .setze(QStringLiteral("anrede"), f.anrede)
        .setze(QStringLiteral("name"), f.name.trimmed())
        .setze(QStringLiteral("vorname"), f.vorname)
        .setze(QStringLiteral("kuerzel"), f.kuerzel)
        .setze(QStringLiteral("strasse"), f.strasse)
        .setze(QStringLiteral("plz"), f.plz)
        .setze(QStringLiteral("ort"), f.ort)
        .setze(QStringLiteral("geburtstag"), geburtstag)
        .setze(QStringLiteral("position"), f.position)
        .setze(QStringLiteral("telefon"), f.telefon)
        .setze(QStringLiteral("telefonprivat"), f.telefonPrivat)
        .setze(QStringLiteral("telefonhandy"), f.telefonHandy)
        .setze(QStringLiteral("fax"), f.fax)
        .setze(QStringLiteral("email"), f.email)
        .setze(QStringLiteral("bemerkung"), f.bemerkung);
    return zeile;
}

}  // namespace

TMitarbeiterGespeichert speichereMitarbeiter(TDBase& db, const TMitarbeiterFelder& f, int id,
                                             const std::optional<TMitarbeiterFelder>& gezeigt)
{
    // Nothing is written for an empty or blank name; id 0 plus the message tells the caller the
    // save failed.
    if (f.name.trimmed().isEmpty())
        return {0, formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_("Name")})};
    const bool neu = id == 0;
    // Every conversion before the first write.
    TDatensatz zeile = mitarbeiterZeile(db, f);
    if (!neu)
        zeile = nurGeaendertSeitGezeigt(gezeigt, zeile, [&db](const TMitarbeiterFelder& g) { return mitarbeiterZeile(db, g); });
    TTransaktion transaktion(db);
    if (neu) {
        // Only a new member takes the photo path here; a stored member's photo is written by
        // setzeMitarbeiterFoto.
        if (!f.foto.isEmpty())
            zeile.setze(QStringLiteral("foto"), f.foto);
        // setzeErstellung is applied only to inserts, and the new row's id becomes the result.
        id = fuegeDatensatzEin(db, sMitarbeiter, sIdSpalte, setzeErstellung(zeile));
    } else {
        schreibeAenderung(db, sMitarbeiter, sIdSpalte, id, zeile);
    }
    // Nothing is committed unless control reaches this point without an exception.
    transaktion.bestaetige();
    frischePufferAuf(db);
    return {id, {}};
}

QString mitarbeiterKuerzel(const QString& vorname, const QString& name)
{
    // Each part is trimmed first, so " eva" and "Muster" give "eM"; an empty first name gives only
    // the name's letter.
    return vorname.trimmed().left(1) + name.trimmed().left(1);
}

void setzeMitarbeiterFarbe(TDBase& db, int id, qint64 farbe)
{
    schreibeAenderung(db, sMitarbeiter, sIdSpalte, id, TDatensatz().setze(QStringLiteral("farbe"), farbe));
    // The colour is cached, so the cache is reloaded after the write; the photo change below needs
    // no reload.
    frischePufferAuf(db);
}

void setzeMitarbeiterFoto(TDBase& db, int id, const QString& pfad)
{
    schreibeAenderung(db, sMitarbeiter, sIdSpalte, id,
                      TDatensatz().setze(QStringLiteral("foto"), pfad.isEmpty() ? QVariant() : QVariant(pfad)));
}

void verschiebeMitarbeiterInPapierkorb(TDBase& db, int id, const QString& name)
{
    verschiebeDatensatzInPapierkorb(db, sMitarbeiter, id, name, QStringLiteral("Mitarbeiter"));
}
