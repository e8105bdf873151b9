/*
 * Loads and stores the shoeing periods of table zeitraeume and the categories of table zkategorie.
 * zeitraumWert turns a date text into a period's stored day offset and zeitraumDatum turns an
 * offset back into a day number. speichereZeitraum uses both to check that the end does not lie
 * before the start before it writes. When given what the window showed, both savers write only the
 * columns changed since then; categories are checked for their kind and name first.
 */
#include "einstellungenZeitKatU.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QDate>

std::vector<TZeitraum> ladeZeitraeume(TDBase& db)
{
    std::vector<TZeitraum> zeitraeume;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM zeitraeume")); !t->istEnde(); t->naechster())
        zeitraeume.push_back({t->feldAlsInt("nID"), t->feldAlsInt("nVon"), t->feldAlsInt("nBis"), t->feldAlsText("text")});
    return zeitraeume;
}

double zeitraumDatum(int wert, int jahr)
{
    // A negative value counts from 1 January of the year before. Example: wert -31 in working year
    // J gives 1 January of J-1 plus 31 days, which is 1 February of J-1.
    return addiereTage(wert < 0 ? jahr - 1 : jahr, 1, 1, qAbs(wert));
}

int zeitraumWert(const QString& datumText, int jahr)
{
    double tag = 0;
    try {
        tag = datumTextZuTagesnummer(datumText.trimmed());
    } catch (const EFehler&) {
        throw EFehler(formatiere(_("\"%s\" ist kein gültiges Datum."), {datumText}));
    }
    const double diesesJahr = addiereTage(jahr, 1, 1, 0);
    const double vorjahr = addiereTage(jahr - 1, 1, 1, 0);
    const double naechstesJahr = addiereTage(jahr + 1, 1, 1, 0);
    // 1 January of the working year gives 0, and 2 January gives 1.
    if (tag >= diesesJahr && tag < naechstesJahr) return int(tag - diesesJahr);
    // The bound is strict because 1 January of the year before would also give 0, which already
    // stands for 1 January of the working year. Example: 2 January of J-1 gives -1.
    if (tag > vorjahr && tag < diesesJahr) return -int(tag - vorjahr);
    throw EFehler(formatiere(_("Das Datum %s muss zwischen dem 2.1.%d und dem 31.12.%d liegen."),
                             {datumText, jahr - 1, jahr}));
}

namespace {

// The stored start and end of one period; 0 for a row that is gone.
TZeitraum gespeicherterZeitraum(TDBase& db, int id)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nVon, nBis FROM zeitraeume WHERE nID = ?1"), {id});
    if (t->istEnde()) return {};
    return {id, t->feldAlsInt("nVon"), t->feldAlsInt("nBis"), QString()};
}

}  // namespace

int speichereZeitraum(TDBase& db, int id, const QString& von, const QString& bis, const QString& text, int jahr,
                      const std::optional<TZeitraumFelder>& gezeigt)
{
    // A new period (id 0) or a save without a snapshot treats every field as changed, so every
    // field is checked and written.
    const bool bearbeitet = gezeigt && id != 0;
    const bool vonWieGezeigt = bearbeitet && von == gezeigt->von;
    const bool bisWieGezeigt = bearbeitet && bis == gezeigt->bis;
    // The stored date is needed only to check it against the other one the
    // user changed; left both as shown, neither is checked nor written.
    const TZeitraum gespeichert = vonWieGezeigt != bisWieGezeigt ? gespeicherterZeitraum(db, id) : TZeitraum{};
    const int vonWert = vonWieGezeigt ? gespeichert.von : zeitraumWert(von, jahr);
    const int bisWert = bisWieGezeigt ? gespeichert.bis : zeitraumWert(bis, jahr);
    // If only one date changed, it is compared with the stored value of the other. If both are
    // left as shown, gespeichert stays empty and its zeros are neither compared nor written.
    if (!(vonWieGezeigt && bisWieGezeigt) && zeitraumDatum(bisWert, jahr) < zeitraumDatum(vonWert, jahr))
        throw EFehler(_("Das Datum-bis liegt vor dem Datum-von."));
    TDatensatz zeile;
    if (!vonWieGezeigt) zeile.setze(QStringLiteral("nVon"), vonWert);
    if (!bisWieGezeigt) zeile.setze(QStringLiteral("nBis"), bisWert);
    if (!bearbeitet || text != gezeigt->text) zeile.setze(QStringLiteral("text"), text);
    // On insert, the id returned is the new row's key.
    if (id == 0) return fuegeDatensatzEin(db, QStringLiteral("zeitraeume"), QStringLiteral("nID"), zeile);
    if (!aendereDatensatz(db, QStringLiteral("zeitraeume"), QStringLiteral("nID"), id, zeile))
        throw EFehler(db.letzterFehler());
    return id;
}

const QStringList& kategorieTabellen()
{
    static const QStringList tabellen = {QStringLiteral("Artikel"), QStringLiteral("Kalender"),
                                         QStringLiteral("Kunden-/Adress-Status"), QStringLiteral("Pferde-Status")};
    return tabellen;
}

std::vector<TKategorie> ladeKategorien(TDBase& db, const QString& tabelle)
{
    std::vector<TKategorie> kategorien;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM zkategorie WHERE tabelle = ?1 ORDER BY nid"), {tabelle});
         !t->istEnde(); t->naechster())
        kategorien.push_back({t->feldAlsInt("nid"), tabelle, t->feldAlsText("name"),
                              t->istNull("farbe") ? kKategorieWeiss : t->feldAlsInt("farbe")});
    return kategorien;
}

int kategorieFarbe(TDBase& db, int id)
{
    // Id 0 means no category and gives black without querying.
    if (id == 0) return 0;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT farbe FROM zkategorie WHERE nid = ?1"), {id});
    if (t->istEnde()) return 0;
    return t->istNull("farbe") ? kKategorieWeiss : t->feldAlsInt("farbe");
}

namespace {

TDatensatz kategorieZeile(const TKategorie& k)
{
    return TDatensatz()
        .setze(QStringLiteral("tabelle"), k.tabelle)
        .setze(QStringLiteral("name"), k.name.trimmed())
        .setze(QStringLiteral("farbe"), k.farbe);
}

}  // namespace

int speichereKategorie(TDBase& db, const TKategorie& kategorie, const std::optional<TKategorie>& gezeigt)
{
    // Both checks run before any write, so a refused category leaves the table untouched.
    if (!kategorieTabellen().contains(kategorie.tabelle))
        throw EFehler(_("Bitte wählen Sie die Tabelle der Kategorie."));
    if (kategorie.name.trimmed().isEmpty()) throw EFehler(_("Bitte geben Sie den Namen der Kategorie ein."));
    if (kategorie.id == 0)
        return fuegeDatensatzEin(db, QStringLiteral("zkategorie"), QStringLiteral("nid"), kategorieZeile(kategorie));
    // A failed update raises the database's last error text instead of returning the id.
    if (!aendereDatensatz(db, QStringLiteral("zkategorie"), QStringLiteral("nid"), kategorie.id,
                          nurGeaendertSeitGezeigt(gezeigt, kategorieZeile(kategorie), kategorieZeile)))
        throw EFehler(db.letzterFehler());
    return kategorie.id;
}
