/*
 * Builds the customer export file for address programs in memory and writes it where the user
 * chooses. bildeKundenExport walks every customer row except id 0, passes each value through
 * sicheresFeld to remove the format's separators, and lets haengeSatzAn join seven fields and
 * encode them as Windows-1252 into one byte buffer, counting records that needed replacements or
 * lost letters. exportiereKundenCSV proposes the path kept in the ini, writes the buffer
 * atomically, stores the path only after that write succeeded and reports the counts to the user.
 */
#include "kundenExportU.h"

#include "uAnzahlText.h"
#include "uDB.h"
#include "uDateiFehler.h"
#include "uDateien.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uKodierung.h"
#include "uTranslate.h"


namespace {

// Ini section and key of the last export path, read as the dialog's default and written after a
// successful export.
const QString kAbschnitt = QStringLiteral("Allgemein");
const QString kSchluessel = QStringLiteral("Export_kunde_csv");

// Makes a value safe for a format without quoting; counts in `ersetzt`.
QString sicheresFeld(QString wert, bool& ersetzt)
{
    // Example: "A;B|C\nD" becomes "A,B/C D". The flag is only ever set, so one flag can collect
    // all fields of a record.
    static const QString kGefaehrlich = QStringLiteral(";|\r\n");
    for (QChar& c : wert) {
        if (!kGefaehrlich.contains(c))
            continue;
        ersetzt = true;
        if (c == QLatin1Char(';'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char('|'))
            c = QLatin1Char('/');
        else
            c = QLatin1Char(' ');
    }
    return wert;
}

// Appends the record in Windows-1252; true when a letter the code page lacks
// became "?".
bool haengeSatzAn(QByteArray& inhalt, const QString (&felder)[7])
{
    QString text;
    // Every field gets its ';', the last one too, and '|' closes the record; nothing separates
    // records by line, so the whole file stays one line.
    for (const QString& feld : felder) {
        text += feld;
        text += QLatin1Char(';');
    }
    text += QLatin1Char('|');
    // haengeCp1252An reports in fehlend how many characters the code page could not hold.
    qsizetype fehlend = 0;
    haengeCp1252An(inhalt, text, &fehlend);
    return fehlend > 0;
}

}  // namespace

TKundenExport bildeKundenExport(TDBase& db)
{
    TKundenExport ergebnis;
    // The two empty entries line up with the empty fourth field and the bare name in the seventh
    // field of every record.
    const QString kopf[7] = {QStringLiteral("Debitornummer (10000)"),
                             QStringLiteral("Anrede (Herr)"),
                             QStringLiteral("Vor- und Nachname(Max Mustermann)"),
                             QString(),
                             QStringLiteral("Strasse und Hausnr. (Hufeisenweg 12)"),
                             QStringLiteral("PLZ und Ort (12345 Musterhausen)"),
                             QString()};
    // The result is ignored, so the header counts toward neither counter.
    haengeSatzAn(ergebnis.inhalt, kopf);

    for (auto t = db.oeffneAbfrage(QStringLiteral(
             "SELECT debitornr, anrede, vorname, name, strasse, plz, ort FROM besitzer WHERE (id <> 0)"));
         !t->istEnde(); t->naechster()) {
        // Reset per record, so ergebnis.ersetzt counts records, not replaced characters.
        bool ersetzt = false;
        // Computed once because the name appears twice: inside the combined name field and alone
        // as the seventh field.
        const QString name = sicheresFeld(t->feldAlsText("name").trimmed(), ersetzt);
        const QString satz[7] = {
            sicheresFeld(t->feldAlsText("debitornr"), ersetzt),
            sicheresFeld(t->feldAlsText("anrede"), ersetzt),
            sicheresFeld(t->feldAlsText("vorname").trimmed(), ersetzt) + QLatin1Char(' ') + name,
            QString(),
            sicheresFeld(t->feldAlsText("strasse"), ersetzt),
            sicheresFeld(t->feldAlsText("plz"), ersetzt) + QLatin1Char(' ') +
                sicheresFeld(t->feldAlsText("ort"), ersetzt),
            name};
        if (haengeSatzAn(ergebnis.inhalt, satz))
            ++ergebnis.ohneCp1252;
        ++ergebnis.anzahl;
        if (ersetzt)
            ++ergebnis.ersetzt;
    }
    // The only line ending in the file, after the last record's '|'.
    ergebnis.inhalt += "\r\n";
    return ergebnis;
}

QString kundenExportVorgabePfad()
{
    return sDatenPfad + QStringLiteral("adr.txt");
}

bool exportiereKundenCSV(TDBase& db)
{
    TIniDatei ini(sIniDatei);
    const QString bisher = ini.liesText(kAbschnitt, kSchluessel, kundenExportVorgabePfad());
    const std::optional<QString> antwort =
        dialoge().eingabe(_("Kunden-Liste exportieren"), _("CSV-Datei"), bisher, {});
    // Cancel or a blank answer returns before anything is built, and the ini is not touched.
    if (!antwort || antwort->trimmed().isEmpty())
        return false;
    const QString pfad = antwort->trimmed();

    const TKundenExport exportDaten = bildeKundenExport(db);
    // A failed write returns before the ini update, so the previously stored path stays.
    if (TSchreibFehler fehler; !schreibeDateiAtomar(pfad, exportDaten.inhalt, &fehler)) {
        zeigeFehler(dateiFehlerText(dateiNichtGeschrieben(pfad), fehler));
        return false;
    }
    ini.schreibeText(kAbschnitt, kSchluessel, pfad);
    ini.speichere();

    QString meldung = _("%1 Datensätze nach %2 exportiert.").arg(QString::number(exportDaten.anzahl), pfad);
    // Each note is added only for a nonzero count; anzahlText picks singular or plural from that
    // count.
    if (exportDaten.ersetzt > 0)
        meldung += QStringLiteral("\n\n") +
                   anzahlText(exportDaten.ersetzt,
                              "In %1 Datensatz standen \";\", \"|\" oder Zeilenumbrüche; sie wurden durch \",\", \"/\" "
                              "und Leerzeichen ersetzt, weil das Format sie nicht kennt.",
                              "In %1 Datensätzen standen \";\", \"|\" oder Zeilenumbrüche; sie wurden durch \",\", \"/\" "
                              "und Leerzeichen ersetzt, weil das Format sie nicht kennt.")
                       .arg(exportDaten.ersetzt);
    if (exportDaten.ohneCp1252 > 0)
        meldung += QStringLiteral("\n\n") +
                   anzahlText(exportDaten.ohneCp1252,
                              "In %1 Datensatz standen Buchstaben, die der Zeichensatz der Datei (Windows-1252) nicht "
                              "kennt; sie wurden durch \"?\" ersetzt.",
                              "In %1 Datensätzen standen Buchstaben, die der Zeichensatz der Datei (Windows-1252) nicht "
                              "kennt; sie wurden durch \"?\" ersetzt.")
                       .arg(exportDaten.ohneCp1252);
    zeigeInfo(meldung);
    return true;
}
