/*
 * Reads and saves the bookkeeping settings and builds the overview of past runs. The general flags
 * and the GRIPS and Banana settings are written to their ini files first, and the program-wide
 * values change only after a save succeeds. The tax adviser's data go into the chart rows through
 * the record writer. The overview rows come from one of three sources for the chosen target
 * program: the DATEV ini's run log, the run folders below the DATEV folder, or the files of the
 * Banana or FlexFibu folder. Each row's file paths are then derived from its folder and its type.
 */
#include "fibuEinstellungenU.h"

#include "fibuLaufU.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDatensatz.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uOrdner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The section that holds every key written or read here in the DATEV, GRIPS and Banana files.
const QString kAllgemein = QStringLiteral("Allgemein");

// Counted in blocks, for every row of the overview: a year's export is not
// held whole in memory only to be counted. A last line without a line break
// counts. 0 for a file that is not read (a pipe, a device, over the bound).
int zeilenZahl(const QString& datei)
{
    // A non-empty text from the check means the file is refused and is not opened at all.
    if (!dateiPruefung(datei, TDateiArt::Buchungen).isEmpty()) return 0;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    int zeilen = 0;
    // Starting at '\n' makes an empty file count 0 rather than 1. For "a\nb" one '\n' is counted
    // and the last byte is 'b', so the result is 2.
    char letztes = '\n';
    QByteArray block;
    // read returns an empty block at the end of the file and on a read error, so either one ends
    // the loop.
    while (!(block = f.read(64 * 1024)).isEmpty()) {
        zeilen += int(block.count('\n'));
        letztes = block.back();
    }
    return zeilen + (letztes == '\n' ? 0 : 1);
}

// The first of the names that exists in the folder; empty when none.
QString vorhandeneDatei(const QString& ordner, const QStringList& namen)
{
    for (const QString& name : namen) {
        const QString pfad = fibuDatei(ordner, name);
        // isFile passes over a folder or a missing path of that name and goes on to the next name.
        if (QFileInfo(pfad).isFile()) return pfad;
    }
    return {};
}

TDatensatz beraterZeile(const TDatevBerater& b)
{
    // The numbers are cut to 7 and 5 characters here. Both the edited and the shown data pass
    // through this builder, so they are compared after the same cut.
    return TDatensatz()
        .setze(QStringLiteral("Beraternummer"), b.beraternummer.left(7))
        .setze(QStringLiteral("Beratername"), b.beratername)
        .setze(QStringLiteral("anrede"), b.anrede)
        .setze(QStringLiteral("Namenskuerzel"), b.namenskuerzel)
        .setze(QStringLiteral("BeraterEMail"), b.email)
        .setze(QStringLiteral("Mandantennummer"), b.mandantennummer.left(5));
}

}  // namespace

QString gripsIni() { return pfadOhneGrossKlein(sDatenPfad, QStringLiteral("fibu/grips/tarnisel_grips.ini")); }
QString bananaIni() { return pfadOhneGrossKlein(sDatenPfad, QStringLiteral("fibu/banana/tarnisel_banana.ini")); }

TFiBuAllgemein fiBuAllgemein()
{
    // A flag is true only when its program-wide value is exactly 1; any other number reads as
    // false.
    return {RechInFiBu == 1, KasseInFiBu == 1, RechNrAlpha == 1, OPOSInFiBu == 1};
}

bool speichereFiBuAllgemein(const TFiBuAllgemein& a, QString& fehler)
{
    // The folder is made first so that the ini can be saved into a data folder that has no fibu
    // folder yet.
    QDir().mkpath(QFileInfo(datevIni()).absolutePath());
    TIniDatei ini(datevIni());
    ini.schreibeInt(kAllgemein, QStringLiteral("OPOSInFiBu"), a.zahlungen ? 1 : 0);
    ini.schreibeInt(kAllgemein, QStringLiteral("RechInFiBu"), a.rechnungen ? 1 : 0);
    ini.schreibeInt(kAllgemein, QStringLiteral("KasseInFiBu"), a.kasse ? 1 : 0);
    ini.schreibeInt(kAllgemein, QStringLiteral("RechNrAlpha"), a.ohneBuchstaben ? 1 : 0);
    if (!ini.speichere()) {
        fehler = ini.speicherFehlerText();
        return false;
    }
    // Reached only after speichere succeeded, so a failed save leaves the running program on its
    // old settings.
    OPOSInFiBu = a.zahlungen ? 1 : 0;
    RechInFiBu = a.rechnungen ? 1 : 0;
    KasseInFiBu = a.kasse ? 1 : 0;
    RechNrAlpha = a.ohneBuchstaben ? 1 : 0;
    return true;
}

TDatevBerater ladeDatevBerater(TDBase& db)
{
    TDatevBerater b;
    const auto t = db.oeffneAbfrage(QStringLiteral(
        "SELECT Beraternummer, Beratername, anrede, Namenskuerzel, BeraterEMail, Mandantennummer "
        "FROM kontenrahmen WHERE nid <> 0 ORDER BY nid LIMIT 1"));
    // Without a chart row every field stays empty.
    if (t->istEnde()) return b;
    b.beraternummer = t->feldAlsText("Beraternummer");
    b.beratername = t->feldAlsText("Beratername");
    b.anrede = t->feldAlsText("anrede");
    b.namenskuerzel = t->feldAlsText("Namenskuerzel");
    b.email = t->feldAlsText("BeraterEMail");
    b.mandantennummer = t->feldAlsText("Mandantennummer");
    return b;
}

bool speichereDatevBerater(TDBase& db, const TDatevBerater& b, const std::optional<TDatevBerater>& gezeigt)
{
    const TDatensatz zeile = nurGeaendertSeitGezeigt(gezeigt, beraterZeile(b), beraterZeile);
    // An unchanged dialog returns true before any transaction is opened.
    if (zeile.istLeer()) return true;
    TTransaktion transaktion(db);
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid FROM kontenrahmen WHERE nid <> 0")); !t->istEnde();
         t->naechster())
        if (!aendereDatensatz(db, QStringLiteral("kontenrahmen"), QStringLiteral("nid"), t->feldAlsInt64("nid"), zeile))
            return false;
    // Confirmed only after every chart row was written.
    transaktion.bestaetige();
    return true;
}

TGripsEinstellungen gripsEinstellungen()
{
    return {sGripsVerzeichnis, sGripsBuchungen, sGripsKonten, sGripsKostenstellen};
}

bool speichereGrips(const TGripsEinstellungen& g, QString& fehler)
{
    QDir().mkpath(QFileInfo(gripsIni()).absolutePath());
    TIniDatei ini(gripsIni());
    ini.schreibeText(kAllgemein, QStringLiteral("Verzeichnis"), g.verzeichnis);
    ini.schreibeText(kAllgemein, QStringLiteral("Buchungen"), g.buchungen);
    ini.schreibeText(kAllgemein, QStringLiteral("Konten"), g.konten);
    ini.schreibeText(kAllgemein, QStringLiteral("Kostenstellen"), g.kostenstellen);
    if (!ini.speichere()) {
        fehler = ini.speicherFehlerText();
        return false;
    }
    sGripsVerzeichnis = g.verzeichnis;
    sGripsBuchungen = g.buchungen;
    sGripsKonten = g.konten;
    sGripsKostenstellen = g.kostenstellen;
    return true;
}

TBananaEinstellungen bananaEinstellungen()
{
    return {sBananaVerzeichnis, sBananaBuchungen};
}

bool speichereBanana(const TBananaEinstellungen& b, QString& fehler)
{
    QDir().mkpath(QFileInfo(bananaIni()).absolutePath());
    TIniDatei ini(bananaIni());
    ini.schreibeText(kAllgemein, QStringLiteral("Verzeichnis"), b.verzeichnis);
    ini.schreibeText(kAllgemein, QStringLiteral("Buchungen"), b.buchungen);
    if (!ini.speichere()) {
        fehler = ini.speicherFehlerText();
        return false;
    }
    sBananaVerzeichnis = b.verzeichnis;
    sBananaBuchungen = b.buchungen;
    return true;
}

QString gripsProgramm()
{
    const QString programm = TIniDatei(gripsIni()).liesText(kAllgemein, QStringLiteral("Programm"));
    // A missing or empty Programm key falls back to the default program in the configured folder.
    return programm.isEmpty() ? fibuDatei(sGripsVerzeichnis, QStringLiteral("buch.exe")) : programm;
}

QString bananaProgramm()
{
    const QString programm = TIniDatei(bananaIni()).liesText(kAllgemein, QStringLiteral("Programm"));
    return programm.isEmpty() ? fibuDatei(sBananaVerzeichnis, QStringLiteral("banana50.exe")) : programm;
}

QList<TFiBuLaufZeile> fiBuUebersicht(const QString& system)
{
    QList<TFiBuLaufZeile> zeilen;
    if (system == QLatin1String("DATEV")) {
        const TIniDatei ini(datevIni());
        // With no key the default -1 yields no rows. With 2 the rows are lauf0, lauf1 and lauf2.
        const int letzte = ini.liesInt(kAllgemein, QStringLiteral("Datentraegernr"), -1);
        const QString laeufe = QStringLiteral("FiBu_Laeufe");
        for (int n = 0; n <= letzte; ++n) {
            const QString lauf = QStringLiteral("lauf%1").arg(n);
            TFiBuLaufZeile z;
            z.nr = QString::number(n);
            z.datum = ini.liesText(laeufe, lauf);
            z.typ = QStringLiteral("SELF(ini)");
            z.anzahl = ini.liesText(laeufe, lauf + QStringLiteral("_anz"));
            z.verzeichnis = ini.liesText(laeufe, lauf + QStringLiteral("_verz"));
            // The log stores only the folder, so it serves both as the shown column and as the
            // folder the buttons use.
            z.ordner = z.verzeichnis;
            zeilen << z;
        }
        return zeilen;
    }
    if (system == QLatin1String("DATEVCSV")) {
        const QStringList ordner =
            QDir(datevOrdner()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : ordner) {
            // Folders still ending in ".unfertig" belong to runs that were never put in place and
            // are not listed.
            if (name.endsWith(QStringLiteral(".unfertig"))) continue;
            TFiBuLaufZeile z;
            // Numbers count only listed folders, from 1, so skipped folders leave no gaps.
            z.nr = QString::number(zeilen.size() + 1);
            z.verzeichnis = name;
            z.ordner = mitSchraegstrich(datevOrdner()) + name;
            const QString txt = vorhandeneDatei(z.ordner, {QStringLiteral("buchung.txt")});
            const QString csv = vorhandeneDatei(z.ordner, {QStringLiteral("buchung.csv")});
            // buchung.txt wins over buchung.csv when a folder holds both. The count is taken from
            // whichever of the two was chosen.
            z.typ = !txt.isEmpty() ? QStringLiteral("SELF") : !csv.isEmpty() ? QStringLiteral("CSV") : QStringLiteral("?");
            z.anzahl = QString::number(zeilenZahl(!txt.isEmpty() ? txt : csv));
            zeilen << z;
        }
        return zeilen;
    }
    const bool banana = system == QLatin1String("Banana");
    // Any system other than Banana, DATEV and DATEVCSV lists the .csv files of the FlexFibu
    // folder.
    const QString ordner = banana ? sBananaVerzeichnis : flexFibuOrdner();
    for (const QString& name : QDir(ordner).entryList({banana ? QStringLiteral("*.txt") : QStringLiteral("*.csv")},
                                                      QDir::Files, QDir::Name)) {
        TFiBuLaufZeile z;
        z.nr = QString::number(zeilen.size() + 1);
        z.typ = banana ? QStringLiteral("Banana") : QStringLiteral("Flex");
        z.verzeichnis = name;
        z.ordner = ordner;
        z.datei = mitSchraegstrich(ordner) + name;
        z.anzahl = QString::number(zeilenZahl(z.datei));
        zeilen << z;
    }
    return zeilen;
}

namespace {

// The file of the run, named also when it is missing, so that the message
// says which file the run folder lacks: a row of a file ("Flex", "Banana")
// its file; a "CSV" run its "buchung.csv"; the converter's runs ("SELF",
// "SELF(ini)") and a folder that holds no booking file ("?") the name of
// the converter's file. Empty for a row that names no folder.
QString dateiDesLaufs(const TFiBuLaufZeile& z, const QString& nameDesKonverters)
{
    // "Flex" and "Banana" rows carry their file in datei, so the converter's name plays no part
    // for them.
    if (!z.datei.isEmpty()) return z.datei;
    if (z.ordner.isEmpty()) return {};
    // A "CSV" row in folder X gives X/buchung.csv. A "SELF" or "?" row in X gives X plus the name
    // passed in.
    return fibuDatei(z.ordner, z.typ == QLatin1String("CSV") ? QStringLiteral("buchung.csv") : nameDesKonverters);
}

}  // namespace

QString protokollDatei(const TFiBuLaufZeile& z)
{
    // Only the name used for non-CSV runs differs from buchungsDatei.
    return dateiDesLaufs(z, QStringLiteral("Damo32.prt"));
}

QString buchungsDatei(const TFiBuLaufZeile& z)
{
    return dateiDesLaufs(z, QStringLiteral("buchung.txt"));
}

QString stammDatei(const TFiBuLaufZeile& z)
{
    // The "SELF" prefix covers both "SELF" and "SELF(ini)". deb_kred.txt is preferred over
    // debitor.txt.
    if (z.typ.startsWith(QStringLiteral("SELF")) || z.typ == QLatin1String("CSV"))
        return vorhandeneDatei(z.ordner, {QStringLiteral("deb_kred.txt"), QStringLiteral("debitor.txt")});
    // File rows ("Flex", "Banana") and any other type have no master data file.
    return {};
}
