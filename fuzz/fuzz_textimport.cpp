// The text import: a file from another program read (UTF-16 with its byte
// order mark, UTF-8, Windows-1252), cut into records and fields by the
// separators the first byte chooses, and its records inserted into a table of
// the company database made once (the insert rolled back after each input).
#include "FuzzDatenbank.h"
#include "textImportU.h"


TARNISEL_FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) return 0;
    const std::uint8_t wahl = daten[0];
    const QString datei = fuzzDatei(QStringLiteral("import.txt"), bytes(daten + 1, groesse - 1));
    QString text;
    if (!leseImportDatei(datei, text)) return 0;
    static const QString satzTrenner[] = {kZeilenende, QStringLiteral(";"), QStringLiteral("|"), kLeerzeichen};
    static const QString feldTrenner[] = {QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\t"), QString()};
    const TTextSaetze schnitt = schneideText(text, satzTrenner[wahl & 3], feldTrenner[(wahl >> 2) & 3]);
    const QString fehler = schnittFehler(schnitt);
    if (!fehler.isEmpty() || schnitt.saetze.isEmpty() || !(wahl & 16)) return 0;

    // The first records into the customers, their fields onto the first columns.
    TDBase& db = fuzzDatenbank();
    const QString tabelle = importTabellen().at((wahl >> 5) % importTabellen().size());
    const QStringList spalten = importZielSpalten(db, tabelle);
    QList<TFeldZuordnung> zuordnung;
    for (int f = 0; f < std::min<int>(schnitt.anzahlFelder, spalten.size()); ++f) zuordnung.append({f, spalten.at(f)});
    QList<int> auswahl;
    for (int i = 0; i < std::min<int>(schnitt.saetze.size(), 20); ++i) auswahl.append(i);
    TTransaktion umschlag(db);
    try {
        importiereSaetze(db, tabelle, schnitt.saetze, auswahl, zuordnung, -1);
    } catch (const EFehler&) {
        // Refused: said to the user, nothing written.
    }
    umschlag.verwerfe();
    return 0;
}
