/*
 * Reads vCard bytes into cards, and writes escaped, folded content lines. Reading runs in one
 * order: entfalte turns the bytes into content lines, undoing folding and quoted-printable soft
 * breaks. leseEigenschaft cuts each line at the first colon outside quotes, reads the name and
 * parameters, decodes the value by its encoding and charset, and splits it at unescaped
 * semicolons. leseVCardsOhneMarke gathers the properties between BEGIN and END lines into cards.
 * vCardText and vCardZeile work on their own for writing.
 */
#include "vCardU.h"

#include "uKodierung.h"

#include <QStringDecoder>

namespace {

// Whether the content line's value is quoted-printable.
bool istQuotedPrintable(const QByteArray& zeile)
{
    // Only the text before the first colon is searched, so "QUOTED-PRINTABLE" inside the value
    // does not count; a line starting with a colon gives false.
    const qsizetype doppelpunkt = zeile.indexOf(':');
    return doppelpunkt > 0 && zeile.left(doppelpunkt).toUpper().contains("QUOTED-PRINTABLE");
}

// The physical lines joined into content lines (still bytes).
QList<QByteArray> entfalte(QByteArray bytes)
{
    // CR LF is replaced before a lone CR, so the pair becomes one line end rather than two, and
    // every line ends in LF for the split.
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    QList<QByteArray> zeilen;
    // Set again after each line. Take "NOTE;ENCODING=QUOTED-PRINTABLE:ab=" followed by "cd": the
    // flag is true after the first, and the second chops the "=" and appends, giving "…:abcd".
    bool weichUmbruch = false;  // the last line is quoted-printable and ends in "="
    for (const QByteArray& physisch : bytes.split('\n')) {
        if (weichUmbruch) {
            zeilen.last().chop(1);
            // One leading blank or tab of a soft-break continuation is dropped as well.
            zeilen.last() += physisch.startsWith(' ') || physisch.startsWith('\t') ? physisch.mid(1) : physisch;
        } else if (!zeilen.isEmpty() && (physisch.startsWith(' ') || physisch.startsWith('\t'))) {
            // A folded continuation loses its one leading blank or tab and is appended to the
            // content line before it.
            zeilen.last() += physisch.mid(1);
        } else if (!physisch.isEmpty()) {
            zeilen << physisch;
        }
        weichUmbruch = !zeilen.isEmpty() && zeilen.last().endsWith('=') && istQuotedPrintable(zeilen.last());
    }
    return zeilen;
}

// "=XX" with two hex digits becomes that byte, so "a=3Db" gives "a=b"; a "=" without two valid hex
// digits after it is copied as it stands.
QByteArray quotedPrintable(const QByteArray& wert)
{
    QByteArray ergebnis;
    for (qsizetype i = 0; i < wert.size(); ++i) {
        if (wert[i] == '=' && i + 2 < wert.size()) {
            bool ok = false;
            const int byte = wert.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                ergebnis += char(byte);
                i += 2;
                continue;
            }
        }
        ergebnis += wert[i];
    }
    return ergebnis;
}

QString dekodiere(const QByteArray& bytes, const QString& zeichensatz)
{
    // The charset name is already upper case (leseEigenschaft upper-cases it); ISO-8859-1 takes
    // the same Windows-1252 path, and a name QStringDecoder does not know falls back to
    // textAusBytes.
    if (zeichensatz.isEmpty() || zeichensatz == QStringLiteral("UTF-8"))
        return textAusBytes(bytes);
    if (zeichensatz == QStringLiteral("ISO-8859-1") || zeichensatz == QStringLiteral("WINDOWS-1252") ||
        zeichensatz == QStringLiteral("CP1252"))
        return cp1252ZuText(bytes);
    QStringDecoder decoder(zeichensatz.toLatin1().constData());
    if (!decoder.isValid())
        return textAusBytes(bytes);
    return decoder.decode(bytes);
}

// Cuts at unescaped ";" and unescapes each part.
QStringList teileUndEntschluessele(const QString& wert)
{
    QStringList teile;
    QString teil;
    // A backslash keeps the next character whatever it is, turning only n or N into a line feed,
    // so "Müller;Hans\;Peter;;" gives "Müller", "Hans;Peter", "" and "". A lone trailing backslash
    // is kept, and an empty value gives one empty part.
    for (qsizetype i = 0; i < wert.size(); ++i) {
        const QChar c = wert[i];
        if (c == QLatin1Char('\\') && i + 1 < wert.size()) {
            const QChar d = wert[++i];
            teil += d == QLatin1Char('n') || d == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : d;
        } else if (c == QLatin1Char(';')) {
            teile << teil;
            teil.clear();
        } else {
            teil += c;
        }
    }
    teile << teil;
    return teile;
}

TVCardEigenschaft leseEigenschaft(const QByteArray& zeile)
{
    TVCardEigenschaft e;
    // The colon after the parameters: a quoted parameter value may hold one.
    qsizetype doppelpunkt = -1;
    bool inAnfuehrung = false;
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        if (zeile[i] == '"')
            inAnfuehrung = !inAnfuehrung;
        else if (zeile[i] == ':' && !inAnfuehrung) {
            doppelpunkt = i;
            break;
        }
    }
    // A line without a colon outside quotes gives an empty name, which leseVCardsOhneMarke skips.
    if (doppelpunkt < 0)
        return e;
    const QList<QByteArray> kopf = zeile.left(doppelpunkt).split(';');
    QByteArray name = kopf.first().trimmed().toUpper();
    // A group prefix goes: "item1.TEL" becomes "TEL".
    if (const qsizetype punkt = name.lastIndexOf('.'); punkt >= 0)
        name = name.mid(punkt + 1);
    e.name = QString::fromLatin1(name);

    bool qp = false;
    QString zeichensatz;
    for (qsizetype k = 1; k < kopf.size(); ++k) {
        const QString param = QString::fromLatin1(kopf[k]).trimmed();
        const qsizetype gleich = param.indexOf(QLatin1Char('='));
        const QString schluessel = gleich < 0 ? QString() : param.left(gleich).toUpper();
        // A bare parameter has no key: its whole text is the value, and it is not stored in
        // parameter.
        QString wert = gleich < 0 ? param : param.mid(gleich + 1);
        wert.remove(QLatin1Char('"'));
        if (!schluessel.isEmpty())
            e.parameter.insert(schluessel, wert);
        // Upper-cased only after storing, so parameter keeps the value as written.
        wert = wert.toUpper();
        // Only QUOTED-PRINTABLE sets qp; other ENCODING values leave the raw bytes undecoded.
        if (schluessel == QStringLiteral("ENCODING") || (gleich < 0 && wert == QStringLiteral("QUOTED-PRINTABLE")))
            qp = qp || wert == QStringLiteral("QUOTED-PRINTABLE");
        else if (schluessel == QStringLiteral("CHARSET"))
            zeichensatz = wert;
        else if (schluessel == QStringLiteral("PREF"))
            e.typen << QStringLiteral("PREF");
        else if (schluessel.isEmpty() || schluessel == QStringLiteral("TYPE"))
            for (const QString& typ : wert.split(QLatin1Char(','), Qt::SkipEmptyParts))
                e.typen << typ.trimmed();
    }
    const QByteArray roh = zeile.mid(doppelpunkt + 1);
    // Quoted-printable is undone first and the charset applied to the resulting bytes; only then
    // are escapes and ";" read, so an encoded "=3B" cuts the value too.
    const QString wert = dekodiere(qp ? quotedPrintable(roh) : roh, zeichensatz);
    e.teile = teileUndEntschluessele(wert);
    return e;
}

}  // namespace

QList<const TVCardEigenschaft*> TVCard::alle(const QString& name) const
{
    // The pointers point into eigenschaften and hold only while the card's list is left unchanged.
    QList<const TVCardEigenschaft*> liste;
    for (const TVCardEigenschaft& e : eigenschaften)
        if (e.name == name)
            liste << &e;
    return liste;
}

QString TVCard::erster(const QString& name) const
{
    for (const TVCardEigenschaft& e : eigenschaften)
        if (e.name == name)
            return e.wert();
    return {};
}

QList<TVCard> leseVCardsOhneMarke(const QByteArray& bytes)
{
    QList<TVCard> karten;
    bool inKarte = false;
    for (QByteArray zeile : entfalte(bytes)) {
        // Marked files joined into one, or a file saved with its mark
        // twice: a mark stands before a later card's BEGIN:VCARD.
        while (zeile.startsWith(kUtf8Bytemarke))
            zeile.remove(0, kUtf8Bytemarke.size());
        const TVCardEigenschaft e = leseEigenschaft(zeile);
        // A BEGIN inside an open card starts a new one, leaving the earlier card with vollstaendig
        // false.
        if (e.name == QStringLiteral("BEGIN") && e.wert().trimmed().toUpper() == QStringLiteral("VCARD")) {
            karten << TVCard();
            inKarte = true;
        } else if (e.name == QStringLiteral("END") && e.wert().trimmed().toUpper() == QStringLiteral("VCARD")) {
            // An END without a BEGIN before it marks nothing.
            if (inKarte)
                karten.last().vollstaendig = true;
            inKarte = false;
        } else if (inKarte && !e.name.isEmpty()) {
            karten.last().eigenschaften << e;
        }
    }
    return karten;
}

QString vCardText(const QString& text)
{
    QString ergebnis;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Colons are not escaped. A CR LF pair becomes one "\n", and a lone CR or LF one each:
        // "a,b\r\nc" gives "a\,b\nc".
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';')) {
            ergebnis += QLatin1Char('\\');
            ergebnis += c;
        } else if (c == QLatin1Char('\r')) {
            ergebnis += QStringLiteral("\\n");
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            ergebnis += QStringLiteral("\\n");
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

QByteArray vCardZeile(const QString& zeile)
{
    const QByteArray utf8 = zeile.toUtf8();
    QByteArray ergebnis;
    qsizetype laenge = 0;  // octets on the current physical line
    for (qsizetype i = 0; i < utf8.size();) {
        qsizetype zeichen = 1;  // octets of the UTF-8 sequence starting here
        // The lead byte sets the sequence length: 0xF0 and up 4, 0xE0 up 3, 0xC0 up 2, anything
        // else 1. Continuation bytes are skipped as part of their sequence.
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0xF0)
            zeichen = 4;
        else if (b >= 0xE0)
            zeichen = 3;
        else if (b >= 0xC0)
            zeichen = 2;
        // A character that would pass 75 octets starts a new line. With 74 ASCII octets and then
        // "ä" (2 octets), 76 > 75 breaks, and the new line " ä" counts 3 with its blank. The
        // closing CR LF is not counted.
        if (laenge + zeichen > 75) {
            ergebnis += "\r\n ";
            laenge = 1;
        }
        ergebnis += utf8.mid(i, zeichen);
        laenge += zeichen;
        i += zeichen;
    }
    ergebnis += "\r\n";
    return ergebnis;
}
