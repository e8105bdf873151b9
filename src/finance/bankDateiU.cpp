/*
 * Tells a bank statement's kind from its bytes and hands it to the matching reader. leseBankAuszug
 * checks in a fixed order: non-text bytes, a blank file, MT940, camt XML, then a text file read by
 * the structure. The first match returns, so a file starting with ":20:" is read as MT940 even
 * with a structure loaded. leseBankAuszugDatei reads the file and takes the same path.
 */
#include "bankDateiU.h"

#include "bankZeilenU.h"
#include "mt940U.h"
#include "uDateiLesen.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QFileInfo>

namespace {

// The camt message a file of XML holds ("camt.053") and the line of its
// document element; nullopt for any other file.
struct TCamt {
    QString format;
    int zeile = 0;
};

// The format is the 8 bytes from the first "camt.0", such as "camt.053". The line counts the line
// feeds before "<Document" plus one, so an element on the third line gives 3. Both strings may
// stand anywhere, but the line ersteZeile returns must begin with "<".
std::optional<TCamt> camtAuszug(const QByteArray& inhalt)
{
    const qsizetype dokument = inhalt.indexOf("<Document");
    const qsizetype camt = inhalt.indexOf("camt.0");
    if (!ersteZeile(inhalt).trimmed().startsWith('<') || dokument < 0 || camt < 0)
        return std::nullopt;
    return TCamt{QString::fromLatin1(inhalt.mid(camt, 8)), int(inhalt.left(dokument).count('\n')) + 1};
}

}  // namespace

bool istMT940(const QByteArray& inhalt)
{
    const QByteArray zeile = ersteZeile(inhalt);
    return zeile.startsWith(":20:") || zeile.startsWith("{1:");
}

TKontoauszug leseBankAuszug(const QByteArray& inhalt, const TBankStruktur& struktur, const QString& datei)
{
    if (const QString grund = keinText(inhalt, datei); !grund.isEmpty())
        return abgelehnterAuszug(grund);
    // Nothing but blanks and line ends holds no statement of either kind,
    // whatever structure is loaded.
    if (ersteZeile(inhalt).isEmpty())
        return abgelehnterAuszug(keineKontoauszuege(datei));
    // MT940 is checked before the structure, so a loaded structure never reads such a file.
    if (istMT940(inhalt))
        return leseMT940(inhalt, datei);
    if (const std::optional<TCamt> camt = camtAuszug(inhalt))
        return abgelehnterAuszug(
            formatiere(_("%s, Zeile %d: Die Datei ist ein Kontoauszug im camt-Format (XML, %s). Dieses Format liest das "
                         "Programm nicht: laden Sie den Auszug bei Ihrer Bank als MT940-Datei (.sta oder .mt940) oder "
                         "als CSV-Datei herunter."),
                       {datei, camt->zeile, camt->format}));
    // Reached only by a file that is neither MT940 nor camt.
    if (!struktur.nutzbar())
        return abgelehnterAuszug(
            formatiere(_("%s ist keine MT940-Datei (ihre erste Zeile beginnt nicht mit „:20:“ oder „{1:“); Textdateien "
                         "liest das Programm nach der Strukturdatei. Bitte wählen Sie zuerst eine verwendbare "
                         "Strukturdatei."),
                       {datei}));
    return leseKontoauszug(inhalt, struktur.daten, datei);
}

std::optional<TKontoauszug> leseBankAuszugDatei(const QString& pfad, const TBankStruktur& struktur)
{
    // Only a missing path gives nullopt. A file that exists but cannot be read gives a refused
    // statement with leseDatei's reason.
    if (!QFileInfo::exists(pfad))
        return std::nullopt;
    QString fehler;
    const std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Kontoauszug, &fehler);
    if (!inhalt)
        return abgelehnterAuszug(fehler);
    return leseBankAuszug(*inhalt, struktur, pfad);
}
