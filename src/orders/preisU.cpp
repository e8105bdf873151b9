/*
 * Helpers for catalogue price levels, customer VAT overrides and typed prices. Each level passes
 * gueltigePreisstufe before it names a column, so only the five levels' columns are ever built.
 * The customer's rates are read from besitzer and applied by kundenMwSt. A typed price is
 * converted by rechnePreisEingabeUm, unless zuSpeichernderPreis finds the field still showing the
 * loaded price. fuelleArtikelLeistungListe builds semicolon-joined entries, which
 * sucheInKatalogListe splits again.
 */
#include "preisU.h"

#include "uAllgemein.h"
#include "uDB.h"
#include "uFormat.h"
#include "uGlobal.h"

#include <algorithm>

int gueltigePreisstufe(int stufe)
{
    return std::clamp(stufe, 1, 5);
}

int holePreisstufe(TDBase& db, qint64 auftragId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT npreisstufe FROM auftrag WHERE id = ?1"), {auftragId});
    // A missing order gives level 1.
    return t->istEnde() ? 1 : gueltigePreisstufe(t->feldAlsInt("npreisstufe"));
}

QString preisSpalte(TKatalog katalog, int stufe, bool euro)
{
    // For example, Artikel at level 7 in Euro gives "vkpreis5euro".
    const QString basis = katalog == TKatalog::Artikel ? QStringLiteral("vkpreis") : QStringLiteral("preis");
    return basis + QString::number(gueltigePreisstufe(stufe)) + (euro ? QStringLiteral("euro") : QString());
}

QString preisSpalteFuerWaehrung(TKatalog katalog, int stufe, int waehrung)
{
    // Any currency other than 0 selects the Euro column.
    return preisSpalte(katalog, stufe, waehrung != 0);
}

TKundenUst kundenUst(const TDBTable& besitzer)
{
    // NULL means no override, as -1 does.
    TKundenUst ust;
    // NULL reads as -1, the same as no override.
    ust.ust1 = besitzer.istNull("ust1") ? -1 : besitzer.feldAlsFloat("ust1");
    ust.ust2 = besitzer.istNull("ust2") ? -1 : besitzer.feldAlsFloat("ust2");
    return ust;
}

TKundenUst holeKundenUst(TDBase& db, qint64 besitzerId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT ust1, ust2 FROM besitzer WHERE id = ?1"), {besitzerId});
    return t->istEnde() ? TKundenUst() : kundenUst(*t);
}

double kundenMwSt(double satz, const TKundenUst& ust)
{
    // Because the test is > -1, an override of 0 counts. The second test sees the already replaced
    // value: with MwSt 19, MwSt2 7, ust1 7 and ust2 0, a rate of 19 becomes 7 and then 0.
    if (satz == MwSt && ust.ust1 > -1)
        satz = ust.ust1;
    if (satz == MwSt2 && ust.ust2 > -1)
        satz = ust.ust2;
    return satz;
}

double rechnePreisEingabeUm(const QString& preisText, const QString& mwstText, int preisArt)
{
    // A blank text returns 0 before parsing, so it raises no error.
    if (preisText.trimmed().isEmpty())
        return 0;
    double preis = textZuBetrag(preisText);
    const QString satzText = mwstText.trimmed();
    // An empty or "0" rate gives factor 1. Typing in the billing's own kind converts nothing: 119
    // gross at 19 % under net billing gives 100.
    const double faktor = satzText.isEmpty() || satzText == QLatin1String("0") ? 1.0 : 1.0 + eingabeZuZahl(satzText) / 100.0;
    if (nabrechnungstyp == 0 && preisArt == 1)
        preis /= faktor;
    else if (nabrechnungstyp == 1 && preisArt == 0)
        preis *= faktor;
    return rundeBetrag(preis, 4);
}

bool stehtFuerGespeichertenPreis(const QString& text, const std::optional<TGezeigterPreis>& gezeigt,
                                 bool satzGeaendert, bool verborgen)
{
    // Without gezeigt the result is always false. With verborgen set, a changed rate does not
    // matter.
    return gezeigt && text == gezeigt->text && (verborgen || !satzGeaendert);
}

double zuSpeichernderPreis(const QString& text, const std::optional<TGezeigterPreis>& gezeigt, bool satzGeaendert,
                           bool verborgen, const QString& mwstText, int preisArt)
{
    if (stehtFuerGespeichertenPreis(text, gezeigt, satzGeaendert, verborgen))
        return gezeigt->gespeichert;
    return rechnePreisEingabeUm(text, mwstText, preisArt);
}

QStringList fuelleArtikelLeistungListe(TDBase& db, int stufe)
{
    // The list prices use the Euro columns when Hauptwaehrung is 1.
    const bool euro = Hauptwaehrung == 1;
    const QString sql =
        QStringLiteral("SELECT 2 AS typ, id, nr, bezeichnung, 'ml' AS einheit, %1 AS preis, mwst, 0 AS arbeitsdauer "
                       "FROM artikel UNION SELECT 1 AS typ, id, nr, bezeichnung, 'h' AS einheit, %2 AS preis, mwst, "
                       "arbeitsdauer FROM leistungen ORDER BY bezeichnung COLLATE DEUTSCH ASC")
            .arg(preisSpalte(TKatalog::Artikel, stufe, euro), preisSpalte(TKatalog::Leistung, stufe, euro));
    QStringList liste;
    for (auto t = db.oeffneAbfrage(sql); !t->istEnde(); t->naechster())
        liste << QStringList{t->feldAlsText("typ"),
                             t->feldAlsText("id"),
                             t->feldAlsText("nr"),
                             t->feldAlsText("bezeichnung"),
                             t->feldAlsText("einheit"),
                             zahlZuText(t->feldAlsFloat("preis")),
                             zahlZuText(t->feldAlsFloat("mwst")),
                             t->feldAlsText("arbeitsdauer")}
                     .join(QLatin1Char(';'));
    return liste;
}

QList<int> sucheInKatalogListe(const QStringList& liste, const QString& text, int grenze)
{
    QList<int> treffer;
    const QString suche = text.trimmed();
    if (suche.isEmpty())
        return treffer;
    // The loop stops once grenze hits are found, so a grenze of 0 or below finds nothing. Entries
    // with fewer than four fields are skipped.
    for (int i = 0; i < liste.size() && treffer.size() < grenze; ++i) {
        const QStringList teile = liste[i].split(QLatin1Char(';'));
        if (teile.size() < 4)
            continue;
        // Fields 2 and 3 are the number and the description.
        if (teile[2].contains(suche, Qt::CaseInsensitive) || teile[3].contains(suche, Qt::CaseInsensitive))
            treffer << i;
    }
    return treffer;
}

double holeLeistungsPreisMitMwSt(TDBase& db, qint64 leistungId, int stufe)
{
    // The Euro column is read whatever the main currency.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT mwst, %1 AS preis FROM leistungen WHERE id = ?1").arg(preisSpalte(TKatalog::Leistung, stufe, true)),
        {leistungId});
    if (t->istEnde())
        return 0;
    const double preis = t->feldAlsFloat("preis");
    // Under gross accounting the stored price is returned, only rounded.
    if (nabrechnungstyp == 1)
        return rundeBetrag(preis, 4);
    return rundeBetrag(preis * (1.0 + t->feldAlsFloat("mwst") / 100.0), 4);
}
