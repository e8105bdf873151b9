/*
 * Text helpers on QString: replacement with optional ASCII case folding, character filters, quote
 * stripping, a character shift along a fixed alphabet, splitting of separated lines and picking of
 * single fields. The three split functions share one contract: the list's current size is the
 * fixed capacity, every entry is cleared first, and a surplus field raises EFehler through
 * zuVieleFelder. holeFeldText and holeFeldZahl build on the plain holeFeld and add a default for
 * an empty field.
 */
#include "uStr.h"

#include "uFehler.h"
#include "uFormat.h"
#include "uTranslate.h"

namespace {

QChar grossAZ(QChar c)
{
    // Folds only ASCII by subtracting 32 ('a' 97 becomes 'A' 65); umlauts and other letters stay,
    // so 'ä' never matches 'Ä'.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? QChar(c.unicode() - 32) : c;
}

bool gleichAb(const QString& text, qsizetype pos, const QString& suche, bool grossKleinBeachten)
{
    // A match that would run past the end is refused before any index is read, which keeps
    // text[pos + i] in range.
    if (pos + suche.size() > text.size())
        return false;
    for (qsizetype i = 0; i < suche.size(); ++i) {
        const QChar a = text[pos + i];
        const QChar b = suche[i];
        if (grossKleinBeachten ? a != b : grossAZ(a) != grossAZ(b))
            return false;
    }
    return true;
}

// A fixed shuffle of digits and capitals, so the stored computer identifier
// does not show the raw one at a glance.
const QString kAlphabet = QStringLiteral("K7QW2ZP9XEM4RJ1TBH6YNC0GS8DVF3LAU5IO");

[[noreturn]] void zuVieleFelder(const char* meldung)
{
    // The message is translated only when thrown, so callers pass the German key.
    throw EFehler(_(meldung));
}

void leere(QStringList& felder)
{
    for (QString& feld : felder)
        feld.clear();
}

// The plain split behind csv_to_sArr and csv_to_sArrC; the message names the
// caller. Returns the number of fields.
int teileAuf(QChar trenner, const QString& text, QStringList& felder, const char* meldung)
{
    leere(felder);
    // split keeps empty parts: "a;;b" gives three fields, and an empty text gives one empty field.
    const QStringList teile = text.split(trenner);
    // Checked before anything is stored, so a line with too many fields leaves every entry empty.
    if (teile.size() > felder.size())
        zuVieleFelder(meldung);
    for (qsizetype i = 0; i < teile.size(); ++i)
        felder[i] = teile[i];
    return int(teile.size());
}

} // namespace

QString ersetzeText(const QString& text, const QString& suche, const QString& ersatz,
                    bool grossKleinBeachten)
{
    // An empty search text would match at every position; the text comes back unchanged instead.
    if (suche.isEmpty())
        return text;
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        // After a match the scan jumps past it, so matches never overlap: replacing "aa" in "aaa"
        // replaces only the first two characters.
        if (gleichAb(text, i, suche, grossKleinBeachten)) {
            ergebnis += ersatz;
            i += suche.size();
        } else {
            ergebnis += text[i++];
        }
    }
    return ergebnis;
}

QString ersetzeAlle(const QString& text, const QString& suche, const QString& ersatz)
{
    return ersetzeText(text, suche, ersatz, true);
}

QString nurZiffern(const QString& text)
{
    QString ergebnis;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ergebnis += c;
    return ergebnis;
}

QString nurBuchstaben(const QString& text)
{
    QString ergebnis;
    for (QChar c : text)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            ergebnis += c;
    return ergebnis;
}

QString entferneZeichen(const QString& text, QChar zeichen)
{
    QString ergebnis = text;
    ergebnis.remove(zeichen);
    return ergebnis;
}

QString entferneAnfuehrungszeichen(const QString& text)
{
    const QChar quote = QLatin1Char('"');
    if (!text.startsWith(quote))
        return text;
    QString rest = text.mid(1);
    // The closing quote goes only when it is the sole quote left: "\"ab\"" gives ab, while
    // "\"a\"b\"" gives a\"b\".
    if (rest.endsWith(quote) && rest.count(quote) == 1)
        rest.chop(1);
    return rest;
}

QString verschiebeZeichen(const QString& text, int n)
{
    const qsizetype laenge = kAlphabet.size();
    // Brings the step into 0 to laenge - 1 even for a negative n: n = -1 gives laenge - 1, one
    // place back.
    const qsizetype schritt = ((n % laenge) + laenge) % laenge;
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (QChar c : text) {
        // Characters outside the alphabet also come out upper-cased, 'ä' as 'Ä'.
        const QChar gross = c.toUpper();
        const qsizetype pos = kAlphabet.indexOf(gross);
        ergebnis += pos < 0 ? gross : kAlphabet[(pos + schritt) % laenge];
    }
    return ergebnis;
}

void csv_to_sArr(const QString& text, QStringList& felder)
{
    teileAuf(QLatin1Char(';'), text, felder, "csv_to_sArr(): Werte-array überschreitet Array-Größe.");
}

int csv_to_sArrC(QChar trenner, const QString& text, QStringList& felder)
{
    return teileAuf(trenner, text, felder, "csv_to_sArrC(): Werte-array überschreitet Array-Größe.");
}

int csv_to_sArrC_ANFZ(QChar trenner, const QString& text, QStringList& felder)
{
    const QChar quote = QLatin1Char('"');
    leere(felder);
    QString rest = text;
    int anzahl = 0;
    // Each stored field counts against felder.size(); the error comes with the first surplus
    // field, when the earlier fields are already stored.
    auto speichere = [&](const QString& wert) {
        if (anzahl >= felder.size())
            zuVieleFelder("csv_to_sArrC_ANFZ(): Werte-array überschreitet Array-Größe.");
        felder[anzahl++] = wert;
    };
    for (;;) {
        const qsizetype sep = rest.indexOf(trenner);
        const qsizetype auf = rest.indexOf(quote);
        // When a quote comes before the next separator, the field is taken as quoted, from that
        // quote on.
        if (auf >= 0 && (sep < 0 || auf < sep)) {
            rest = rest.mid(auf + 1);
            const qsizetype zu = rest.indexOf(quote);
            if (zu < 0) {
                speichere(quote + rest + quote);
                return anzahl;
            }
            speichere(quote + rest.left(zu) + quote);
            rest = rest.mid(zu + 1);
            // Anything between the closing quote and the next separator is skipped; with no
            // separator left, rest becomes empty, and the next pass stores the one empty last
            // field.
            const qsizetype naechster = rest.indexOf(trenner);
            rest = naechster < 0 ? QString() : rest.mid(naechster + 1);
        } else if (sep >= 0) {
            speichere(rest.left(sep));
            rest = rest.mid(sep + 1);
        } else {
            speichere(rest);
            return anzahl;
        }
    }
}

void holeFeld(const QString& text, QChar trenner, int n, QString& feld)
{
    const QStringList teile = text.split(trenner);
    // n = 0 or below reads the first field; n = 3 reads index 2.
    const qsizetype index = n <= 1 ? 0 : n - 1;
    // Trimmed, so a field of blanks only counts as empty for the defaults below.
    feld = index < teile.size() ? teile[index].trimmed() : QString();
}

QString holeFeld(const QString& text, QChar trenner, int n)
{
    QString feld;
    holeFeld(text, trenner, n, feld);
    return feld;
}

void holeFeldText(const QString& text, QChar trenner, int n, QString& feld, const QString& vorgabe)
{
    holeFeld(text, trenner, n, feld);
    // The default also replaces an all-blank field, and it is trimmed as well.
    if (feld.isEmpty())
        feld = vorgabe.trimmed();
}

int holeFeldZahl(const QString& text, QChar trenner, int n, int vorgabe)
{
    const QString feld = holeFeld(text, trenner, n);
    if (feld.isEmpty())
        return vorgabe;
    bool ok = false;
    const int wert = feld.toInt(&ok);
    // A field such as "1,5" or "12a" fails toInt and goes to keinGueltigerIntegerwert; an empty
    // field never gets here, it gives the default.
    if (!ok)
        keinGueltigerIntegerwert(feld);
    return wert;
}
