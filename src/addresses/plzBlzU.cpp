/*
 * Looks up postcodes, towns and banks in the two side databases. Every lookup first checks whether
 * its database is open and otherwise returns an empty result. Postcode rows come through plzZeilen
 * and bank rows through bankZeilen, and both take a TSqlBedingung whose bound parameters carry the
 * typed text. The bank table name comes from the country code. sucheBankZuBLZ turns a bank code
 * into name and BIC and asks the installed chooser, a function-local hook that setzeBankAuswahl
 * replaces, when several banks share the code.
 */
#include "plzBlzU.h"

#include "uAllgemein.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uDB_Suche.h"
#include "uSeitenDatenbankBau.h"
#include "uTranslate.h"


namespace {

TBankAuswahl& bankAuswahlHook()
{
    // A function-local static is built on first use; while it holds no function, waehleBank falls
    // back to the dialog.
    static TBankAuswahl auswahl;
    return auswahl;
}

bool istOffen(const std::unique_ptr<TDBase>& db)
{
    // A missing database object and a closed one both count as not open.
    return db && !db->istGeschlossen();
}

std::vector<TPLZOrt> plzZeilen(const TSqlBedingung& bedingung)
{
    std::vector<TPLZOrt> zeilen;
    if (!plzDatenbankOffen()) return zeilen;
    auto tabelle = DBase_PLZ->oeffneAbfrage(QStringLiteral("SELECT plz, ort FROM plz WHERE ") + bedingung.sql,
                                            bedingung.parameter);
    for (; !tabelle->istEnde(); tabelle->naechster())
        zeilen.push_back({tabelle->feldAlsText("plz"), tabelle->feldAlsText("ort")});
    return zeilen;
}

QStringList ersteSpalte(TDBTable& tabelle)
{
    QStringList werte;
    for (; !tabelle.istEnde(); tabelle.naechster()) {
        // Only the first column is read; empty values are dropped and duplicates keep their first
        // position.
        const QString wert = tabelle.feldNachIndex(0);
        if (!wert.isEmpty() && !werte.contains(wert)) werte << wert;
    }
    return werte;
}

// The bank table of the country; empty (no lookup) for a code that cannot
// name a table.
QString bankTabelle()
{
    return blzTabelle(landKuerzel());
}

std::vector<TBankEintrag> bankZeilen(const TSqlBedingung& bedingung, const QString& ordnung = {})
{
    std::vector<TBankEintrag> zeilen;
    const QString tabelle = bankTabelle();
    // An empty table name means the country code cannot name a table, so no query is sent.
    if (!blzDatenbankOffen() || tabelle.isEmpty()) return zeilen;
    auto ergebnis = DBase_BLZ->oeffneAbfrage(
        QStringLiteral("SELECT blz,institutezkurz,ort,biccode FROM %1 WHERE %2%3").arg(tabelle, bedingung.sql, ordnung),
        bedingung.parameter);
    for (; !ergebnis->istEnde(); ergebnis->naechster())
        zeilen.push_back({ergebnis->feldAlsText("blz"), ergebnis->feldAlsText("institutezkurz"),
                          ergebnis->feldAlsText("ort"), ergebnis->feldAlsText("biccode")});
    return zeilen;
}

// The column ends with the text.
TSqlBedingung endetMit(const QString& spalte, const QString& text)
{
    // Only a leading % is added, so "Mitte" matches a branch "Berlin-Mitte"; both the column and
    // the text are folded and the text is LIKE-escaped.
    return {QStringLiteral("(tfold(%1) LIKE ? ESCAPE '\\')").arg(spalte),
            {QLatin1Char('%') + likeMaskiert(faltText(text))}};
}

std::optional<int> waehleBank(const QString& frage, const QString& anzahl, const QStringList& zeilen)
{
    if (bankAuswahlHook()) return bankAuswahlHook()(frage, anzahl, zeilen);
    const auto gewaehlt = dialoge().eingabe(_("Banken"), frage + QLatin1Char('\n') + anzahl, {}, zeilen);
    if (!gewaehlt) return std::nullopt;
    // The chosen text is mapped back to its index; text not in the list gives nothing, and
    // identical lines resolve to the first one.
    const qsizetype index = zeilen.indexOf(*gewaehlt);
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

} // namespace

QString landKuerzel()
{
    // A blank sLand also falls back to "D"; otherwise the value is used trimmed.
    return sLand.trimmed().isEmpty() ? QStringLiteral("D") : sLand.trimmed();
}

bool plzDatenbankOffen()
{
    return istOffen(DBase_PLZ);
}

bool blzDatenbankOffen()
{
    return istOffen(DBase_BLZ);
}

QStringList orteZuPLZ(const QString& plz)
{
    if (!plzDatenbankOffen()) return {};
    // The postcode is compared exactly after trimming.
    auto tabelle = DBase_PLZ->oeffneAbfrage(QStringLiteral("SELECT ort FROM plz WHERE plz = ?"), {plz.trimmed()});
    return ersteSpalte(*tabelle);
}

QStringList plzZuOrt(const QString& ort)
{
    if (!plzDatenbankOffen()) return {};
    // Both sides are folded by the same rule, so the town is matched regardless of the differences
    // that folding removes.
    auto tabelle = DBase_PLZ->oeffneAbfrage(QStringLiteral("SELECT plz FROM plz WHERE tfold(ort) = ? ORDER BY plz"),
                                            {faltText(ort.trimmed())});
    return ersteSpalte(*tabelle);
}

std::vector<TPLZOrt> suchePLZ(const QString& anfang)
{
    return plzZeilen(beginntMit(QStringLiteral("plz"), anfang));
}

std::vector<TPLZOrt> sucheOrt(const QString& anfang)
{
    return plzZeilen(beginntMit(QStringLiteral("ort"), anfang));
}

std::vector<TBankEintrag> sucheBankenZuBLZ(const QString& blz)
{
    return bankZeilen(beginntMit(QStringLiteral("blz"), entferneLeerzeichen(blz)),
                      QStringLiteral(" ORDER BY institutezkurz"));
}

std::vector<TBankEintrag> sucheBankenNachName(const QString& text)
{
    const TSqlBedingung kurz = beginntMit(QStringLiteral("institutezkurz"), text);
    const TSqlBedingung filiale = endetMit(QStringLiteral("institutsniederlassung"), text);
    // The parameters are joined in the same order as the two conditions' placeholders; this query
    // adds no ORDER BY, so rows come in database order.
    return bankZeilen({kurz.sql + QStringLiteral(" OR ") + filiale.sql, kurz.parameter + filiale.parameter});
}

std::vector<std::pair<QString, QString>> bankDetails(const QString& blz)
{
    std::vector<std::pair<QString, QString>> details;
    const QString tabelle = bankTabelle();
    if (!blzDatenbankOffen() || tabelle.isEmpty()) return details;
    const TSqlBedingung bedingung = beginntMit(QStringLiteral("blz"), entferneLeerzeichen(blz));
    auto ergebnis = DBase_BLZ->oeffneAbfrage(
        QStringLiteral("SELECT * FROM %1 WHERE %2 LIMIT 1").arg(tabelle, bedingung.sql), bedingung.parameter);
    if (ergebnis->istEnde()) return details;
    // Each column is paired with its original name, in the table's column order.
    for (int i = 0; i < ergebnis->anzahlSpalten(); ++i)
        details.emplace_back(ergebnis->spaltenNameOriginal(i), ergebnis->feldNachIndex(i));
    return details;
}

QDate blzStand()
{
    // Without an info table the date is unknown, so an invalid date is returned.
    if (!blzDatenbankOffen() || !DBase_BLZ->tabelleVorhanden(QStringLiteral("info"))) return {};
    auto ergebnis =
        DBase_BLZ->oeffneAbfrage(QStringLiteral("SELECT wert FROM info WHERE schluessel = 'stand'"));
    // The value must be an ISO date such as "2024-03-01"; any other text gives an invalid date.
    return ergebnis->istEnde() ? QDate() : QDate::fromString(ergebnis->feldNachIndex(0), Qt::ISODate);
}

QString bankAuswahlZeile(const TBankEintrag& bank)
{
    // For example "10010010 | PBNKDEFF | Postbank (Berlin)".
    return bank.blz + QStringLiteral(" | ") + bank.bic + QStringLiteral(" | ") + bank.name + QStringLiteral(" (") +
           bank.ort + QLatin1Char(')');
}

void setzeBankAuswahl(TBankAuswahl auswahl)
{
    bankAuswahlHook() = std::move(auswahl);
}

void sucheBankZuBLZ(const QString& blz, const QString& aktuellerName, TBankBLZ& bank)
{
    // The database is checked before the record is cleared, so a closed database leaves the
    // caller's name and BIC untouched.
    if (!blzDatenbankOffen()) return;
    bank.name.clear();
    bank.bic.clear();
    try {
        const auto banken = sucheBankenZuBLZ(blz);
        if (banken.size() == 1) {
            bank.name = banken.front().name;
            bank.bic = banken.front().bic;
        } else if (banken.size() > 1) {
            QStringList zeilen;
            for (const auto& b : banken) zeilen << bankAuswahlZeile(b);
            const QString frage =
                _("Es wurden mehrere Banken mit der BLZ \"%s\" gefunden, wählen Sie bitte eine aus:")
                    .replace(QLatin1String("%s"), entferneLeerzeichen(blz));
            const QString anzahl = _("< %d > %s angezeigt")
                                       .replace(QLatin1String("%d"), QString::number(banken.size()))
                                       .replace(QLatin1String("%s"), _("Banken"));
            if (const auto index = waehleBank(frage, anzahl, zeilen)) {
                bank.name = banken[size_t(*index)].name;
                bank.bic = banken[size_t(*index)].bic;
            }
        }
    } catch (const EFehler&) {
        // The error is reported and the code falls through to the name fallback below.
        zeigeFehler(_("Kann nicht auf BLZ-Datenbank zugreifen.") + QStringLiteral("\n\n") + _("- im Verzeichnis?") +
                    QStringLiteral("\n\n") + _("- gerade aktiviert?"));
    }
    // No bank, a cancelled choice or a bank without a short name all leave the name as the user
    // typed it.
    if (bank.name.isEmpty()) bank.name = aktuellerName;
}

void sucheBankNameUndBIC(const QString& blz, const QString& aktuellerName, QString& name, QString& bic)
{
    // The BIC starts empty and the name starts as aktuellerName, so a closed database hands those
    // back unchanged.
    TBankBLZ bank{{}, aktuellerName};
    sucheBankZuBLZ(blz, aktuellerName, bank);
    name = bank.name;
    bic = bank.bic;
}
