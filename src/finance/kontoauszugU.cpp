#include "kontoauszugU.h"

#include "bankZeilenU.h"
#include "uKodierung.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QCryptographicHash>
#include <algorithm>

namespace {

// One field as it stands in the file after quotes, blanks, prefix and postfix.
using TFeld = QByteArray;

struct TSatz {
    QVector<TFeld> felder;
    QVector<bool> inAnfz;          // per field: it stood in quotes
    qsizetype ende = 0;            // offset after the record's line end
    int zeilen = 1;                // physical lines it spans
    bool offenesAnfz = false;      // a quote not closed by the end of the file
    bool textNachAnfz = false;     // text between a closing quote and the separator
};

bool istBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray ohneBlanks(const QByteArray& b)
{
    qsizetype a = 0;
    qsizetype e = b.size();
    while (a < e && istBlank(b.at(a)))
        ++a;
    while (e > a && istBlank(b.at(e - 1)))
        --e;
    return b.mid(a, e - a);
}

// The RFC 4180 record that starts at pos.
TSatz leseSatz(const QByteArray& d, qsizetype pos, char trenner)
{
    TSatz s;
    QByteArray feld;
    bool inAnfz = false;
    bool warAnfz = false;         // the field began with a quote
    bool feldBegonnen = false;    // a character other than a blank was seen
    const auto schliesseFeld = [&] {
        s.felder.push_back(warAnfz ? feld : ohneBlanks(feld));
        s.inAnfz.push_back(warAnfz);
        feld.clear();
        warAnfz = false;
        feldBegonnen = false;
    };
    while (pos < d.size()) {
        const char c = d.at(pos);
        if (inAnfz) {
            if (c == '"') {
                if (pos + 1 < d.size() && d.at(pos + 1) == '"') {
                    feld += '"';
                    pos += 2;
                    continue;
                }
                inAnfz = false;
            } else {
                if (c == '\n' && (pos == 0 || d.at(pos - 1) != '\r'))
                    ++s.zeilen;
                else if (c == '\r')
                    ++s.zeilen;
                feld += c;
            }
            ++pos;
            continue;
        }
        if (c == trenner) {
            schliesseFeld();
            ++pos;
            continue;
        }
        if (c == '\r' || c == '\n') {
            s.ende = naechsteZeile(d, pos);
            schliesseFeld();
            return s;
        }
        if (c == '"' && !feldBegonnen) {
            inAnfz = true;
            warAnfz = true;
            feldBegonnen = true;
            feld.clear();
            ++pos;
            continue;
        }
        if (!istBlank(c) || warAnfz)
            feldBegonnen = true;
        // Blanks after a closing quote are dropped; other text is kept.
        if (!(warAnfz && istBlank(c))) {
            s.textNachAnfz = s.textNachAnfz || warAnfz;
            feld += c;
        }
        ++pos;
    }
    s.offenesAnfz = inAnfz;
    s.ende = d.size();
    schliesseFeld();
    return s;
}

QByteArray schneideRaender(QByteArray feld, bool inAnfz, const QByteArray& prefix, const QByteArray& postfix)
{
    if (inAnfz)
        return feld;
    if (!prefix.isEmpty() && feld.startsWith(prefix))
        feld.remove(0, prefix.size());
    if (!postfix.isEmpty() && feld.size() > postfix.size() && feld.endsWith(postfix))
        feld.chop(postfix.size());
    return feld;
}

struct TLeser {
    const QByteArray& daten;
    const THBCIDaten& s;
    bool utf8;
    QByteArray prefix;
    QByteArray postfix;

    QString text(const QByteArray& b) const
    {
        return utf8 ? QString::fromUtf8(b) : cp1252ZuText(b);
    }
    QByteArray bytes(const QString& t) const
    {
        return utf8 ? t.toUtf8() : textZuCp1252(t);
    }
    // Field n (from 1) of a record; empty beyond its fields.
    static QByteArray feld(const QVector<TFeld>& felder, int n)
    {
        return n >= 1 && n <= felder.size() ? felder.at(n - 1) : QByteArray();
    }
    // The same with prefix and postfix cut off.
    QByteArray feldOhneRaender(const TSatz& satz, int n) const
    {
        return schneideRaender(feld(satz.felder, n), n <= satz.inAnfz.size() && satz.inAnfz.at(n - 1), prefix, postfix);
    }
};

// The record holds the structure's fields: exactly anz_felder, or more when
// the further ones are empty.
bool hatFelderDerStruktur(const TSatz& satz, int anzFelder)
{
    if (satz.felder.size() < anzFelder)
        return false;
    for (qsizetype i = anzFelder; i < satz.felder.size(); ++i)
        if (!satz.felder.at(i).isEmpty() || satz.inAnfz.at(i))
            return false;
    return true;
}

int zeilenNummer(const QVector<qsizetype>& anfaenge, qsizetype pos)
{
    return int(std::upper_bound(anfaenge.begin(), anfaenge.end(), pos) - anfaenge.begin());
}

// False when the record makes no row (its error is reported).
bool fuegeZeileHinzu(TKontoauszug& auszug, const TLeser& l, const TSatz& satz, int zeile)
{
    const THBCIDaten& s = l.s;
    TAuszugsZeile z;
    z.zeile = zeile;
    QByteArray hashText;
    for (int n = 1; n <= s.anzFelder; ++n) {
        const QByteArray f = l.feldOhneRaender(satz, n);
        hashText += f;
        z.felder << l.text(f);
    }
    const auto feldText = [&](int n) { return n >= 1 && n <= s.anzFelder ? z.felder.at(n - 1) : QString(); };
    const QString betragText = feldText(s.fHaben);
    const std::optional<TCent> betrag = textZuBetrag(betragText, s);
    if (!betrag) {
        auszug.fehler.push_back({zeile, formatiere(_("Zeile %d: Der Betrag „%s“ ist keine Zahl."),
                                                   {zeile, zitat(betragText)})});
        return false;
    }
    const QString datumText = feldText(s.fBuchungsdatum).trimmed();
    if (!datumText.isEmpty()) {
        z.datum = textZuBankDatum(datumText, s);
        if (!z.datum.isValid()) {
            auszug.fehler.push_back({zeile, formatiere(_("Zeile %d: Das Datum „%s“ passt nicht zur Strukturdatei."),
                                                       {zeile, zitat(datumText)})});
            return false;
        }
    }
    z.betrag = *betrag;
    z.rest = z.betrag;
    z.name = feldText(s.fName);
    z.verwendung = feldText(s.fInfo);
    z.waehrung = feldText(s.fWaehrung);
    z.hash = zeilenHash(hashText);
    auszug.zeilen.push_back(std::move(z));
    return true;
}

// A continuation line's texts join the purpose of the row before it, so an
// invoice number the bank put there is found; the row's hash stays that of
// its own record.
void setzeFort(TAuszugsZeile& z, const TLeser& l, const TSatz& satz)
{
    const int info = l.s.fInfo;
    if (info < 1 || info > l.s.anzFelder)
        return;
    QStringList texte;
    for (int n = 1; n <= satz.felder.size(); ++n)
        if (const QString t = l.text(l.feldOhneRaender(satz, n)).trimmed(); !t.isEmpty())
            texte << t;
    if (texte.isEmpty())
        return;
    QString& feld = z.felder[info - 1];
    feld = (feld.trimmed() + QLatin1Char(' ') + texte.join(QLatin1Char(' '))).trimmed();
    z.verwendung = feld;
}

}  // namespace

QString zeilenHash(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper());
}

TKontoauszug leseKontoauszug(const QByteArray& inhalt, const THBCIDaten& struktur, const QString& datei)
{
    if (const QString grund = keinText(inhalt, datei); !grund.isEmpty())
        return abgelehnterAuszug(grund);
    TKontoauszug auszug;
    const bool utf8 = istGueltigesUtf8(inhalt.constData(), inhalt.size());
    TLeser l{inhalt, struktur, utf8, {}, {}};
    l.prefix = l.bytes(struktur.prefixFeld);
    l.postfix = l.bytes(struktur.postfixFeld);
    const char trenner = char(struktur.trennzeichen.unicode() < 0x80 ? struktur.trennzeichen.unicode() : ';');
    for (int i = 0; i < struktur.anzFelder; ++i)
        auszug.spalten << QString::number(i);

    // The first offset of every line, for the line numbers of the messages.
    QVector<qsizetype> anfaenge{0};
    for (qsizetype p = naechsteZeile(inhalt, 0); p < inhalt.size(); p = naechsteZeile(inhalt, p))
        anfaenge.push_back(p);

    qsizetype pos = 0;
    for (int i = 0; i < struktur.fuehrendeZeilen && pos < inhalt.size(); ++i)
        pos = naechsteZeile(inhalt, pos);
    bool titel = struktur.titelZeile;
    int ueberspringen = 0;
    int vorige = -1;               // the row the record before made
    const auto passtNicht = [&](int zeile, const TSatz& satz) {
        // When not even the first record fits, the file is of another kind
        // altogether, not a file of this bank with one broken line.
        const bool keinerPasst = auszug.zeilen.isEmpty() && auszug.fehler.isEmpty();
        return abgelehnterAuszug(formatiere(
            keinerPasst
                ? _("%s, Zeile %d: Die Datei ist weder eine MT940-Datei (deren erste Zeile mit „:20:“ beginnt) noch "
                    "eine Textdatei, wie die gewählte Strukturdatei sie beschreibt (%d Felder, die Strukturdatei nennt "
                    "%d). Wählen Sie die Strukturdatei der Bank, von der die Datei stammt. Die Datei wird nicht gelesen.")
                : _("%s, Zeile %d: %d Felder, die Strukturdatei nennt %d. Die Strukturdatei passt nicht zu dieser Datei "
                    "(ein Betrag mit dem Feldtrenner ohne Anführungszeichen, eine abgeschnittene Zeile?); die Datei wird "
                    "nicht gelesen."),
            {datei, zeile, int(satz.felder.size()), struktur.anzFelder}));
    };
    while (pos < inhalt.size()) {
        const int zeile = zeilenNummer(anfaenge, pos);
        const TSatz satz = leseSatz(inhalt, pos, trenner);
        // A quote that runs over lines into a record of the wrong shape was
        // never meant to run on: the record it starts in is the fault.
        const bool verlaufen = satz.zeilen > 1 && (satz.felder.size() > struktur.anzFelder || satz.textNachAnfz);
        if (satz.offenesAnfz || verlaufen) {
            auszug.fehler.push_back({zeile, formatiere(_("Zeile %d: Ein Anführungszeichen wird nicht geschlossen."),
                                                       {zeile})});
            pos = naechsteZeile(inhalt, pos);
            titel = false;
            vorige = -1;
            continue;
        }
        pos = satz.ende;
        if (titel) {
            titel = false;
            if (!hatFelderDerStruktur(satz, struktur.anzFelder))
                return passtNicht(zeile, satz);
            for (int i = 0; i < struktur.anzFelder; ++i)
                auszug.spalten[i] = l.text(TLeser::feld(satz.felder, i + 1));
            continue;
        }
        if (ueberspringen > 0) {
            --ueberspringen;
            vorige = -1;
            continue;
        }
        const QByteArray erstes = ohneBlanks(TLeser::feld(satz.felder, 1));
        if (erstes == "CLNR") {
            ueberspringen = 2;
            vorige = -1;
            continue;
        }
        if (erstes.isEmpty()) {
            if (vorige >= 0)
                setzeFort(auszug.zeilen[vorige], l, satz);
            continue;
        }
        if (!hatFelderDerStruktur(satz, struktur.anzFelder))
            return passtNicht(zeile, satz);
        vorige = fuegeZeileHinzu(auszug, l, satz, zeile) ? int(auszug.zeilen.size()) - 1 : -1;
    }
    if (auszug.zeilen.isEmpty() && auszug.fehler.isEmpty())
        return abgelehnterAuszug(keineKontoauszuege(datei));
    return auszug;
}

QString kuerzeLeerraum(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    int blanks = 0;
    for (const QChar c : text) {
        blanks = c == QLatin1Char(' ') ? blanks + 1 : 0;
        if (blanks <= 2)
            ergebnis += c;
    }
    return ergebnis;
}

namespace {

// UTF-16 without its mark: in Latin text every other byte is null, the
// others are not.
bool istUtf16OhneMarke(const QByteArray& inhalt)
{
    const qsizetype n = qMin<qsizetype>(inhalt.size(), 200) & ~qsizetype(1);
    if (n < 4)
        return false;
    for (const int null : {0, 1}) {
        bool passt = true;
        for (qsizetype i = 0; i < n && passt; ++i)
            passt = (inhalt.at(i) == '\0') == (i % 2 == null);
        if (passt)
            return true;
    }
    return false;
}

}  // namespace

QString keinText(const QByteArray& inhalt, const QString& datei)
{
    TBytemarke marke = TBytemarke::Keine;
    ohneUtf8Bytemarke(inhalt, &marke);
    const bool bom16 = marke == TBytemarke::Utf16;
    const qsizetype null = inhalt.indexOf('\0');
    if (!bom16 && null < 0)
        return {};
    if (bom16 || istUtf16OhneMarke(inhalt))
        return formatiere(_("keine Kontoauszüge in %s\nDie Datei ist in UTF-16 (Unicode) gespeichert. Erwartet wird "
                            "UTF-8 oder Windows-1252 (ANSI): speichern Sie sie in einer dieser Kodierungen."),
                          {datei});
    const int zeile = int(inhalt.left(null).count('\n') + 1);
    return formatiere(_("keine Kontoauszüge in %s\nZeile %d enthält Nullbytes: die Datei ist keine Textdatei."),
                      {datei, zeile});
}

QString keineKontoauszuege(const QString& datei)
{
    return formatiere(_("keine Kontoauszüge in %s"), {datei});
}

TKontoauszug abgelehnterAuszug(const QString& meldung)
{
    TKontoauszug a;
    a.abgelehnt = meldung;
    return a;
}

QString zitat(const QString& text)
{
    constexpr int kLaenge = 60;
    return text.size() <= kLaenge ? text : text.left(kLaenge) + QStringLiteral("…");
}
