#include "mt940U.h"

#include "bankZeilenU.h"
#include "uFormat.h"
#include "uKodierung.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QtNumeric>

#include <algorithm>
#include <cctype>

namespace {

struct TUmsatz {
    int zeile = 0;
    QByteArray zeile61Roh;         // the :61: line as it stands, tag included
    QByteArray zeile61;            // the :61: content with its further lines
    QByteArray roh;                // bytes of its :61: and :86: lines
    QVector<QByteArray> texte86;   // the :86: content, line by line
};

struct TAuszug {
    int zeile = 0;                 // line of its first tag
    QByteArray referenz, konto, kontoRoh, nummer;
    QByteArray anfang, schluss, valuta;
    int anfangZeile = 0;           // line of :60F:/:60M:; 0 while there is none
    int schlussZeile = 0;          // line of :62F:/:62M:; 0 while there is none
    QVector<TUmsatz> umsaetze;
};

// The tag of a line (":20:" gives "20", ":28C:" "28C", ":6l:" "6l"): one
// to four characters, no blank among them, between two colons at the start
// of the line; empty for none (":60 Tage Ziel" is text).
QByteArray tagVon(const QByteArray& zeile, qsizetype& inhaltAb)
{
    if (zeile.size() < 3 || zeile.at(0) != ':')
        return {};
    const qsizetype ende = zeile.indexOf(':', 1);
    if (ende < 2 || ende > 5)
        return {};
    for (qsizetype i = 1; i < ende; ++i)
        if (static_cast<unsigned char>(zeile.at(i)) <= ' ')
            return {};
    inhaltAb = ende + 1;
    return zeile.mid(1, ende - 1);
}

bool ziffern(const QByteArray& b, qsizetype von, qsizetype anzahl)
{
    if (von + anzahl > b.size())
        return false;
    for (qsizetype i = von; i < von + anzahl; ++i)
        if (b.at(i) < '0' || b.at(i) > '9')
            return false;
    return true;
}

int zahl(const QByteArray& b, qsizetype von, qsizetype anzahl)
{
    return b.mid(von, anzahl).toInt();
}

// The year of two digits YY: 00 to 49 are 20YY, the rest 19YY.
int jahrJJ(const QByteArray& b, qsizetype von)
{
    const int jj = zahl(b, von, 2);
    return jj < 50 ? 2000 + jj : 1900 + jj;
}

// A date YYMMDD of a value date or a balance. German banks count interest
// and fees in months of 30 days and date their closing entries 30 February,
// or 29 February in a year without one: such a day stands for the last day
// of that February. Any other day a month lacks gives an invalid date.
QDate datumJJMMTT(const QByteArray& b, qsizetype von)
{
    if (!ziffern(b, von, 6))
        return {};
    const int jahr = jahrJJ(b, von);
    const int monat = zahl(b, von + 2, 2);
    const int tag = zahl(b, von + 4, 2);
    if (monat == 2 && (tag == 29 || tag == 30))
        return QDate(jahr, 3, 1).addDays(-1);
    return QDate(jahr, monat, tag);
}

// Six digits YYMMDD as the date they name, "31.02.2026", whether the
// calendar has that day or not.
QString datumsTextJJMMTT(const QByteArray& b, qsizetype von)
{
    return QString::fromLatin1(b.mid(von + 4, 2) + '.' + b.mid(von + 2, 2) + '.') + QString::number(jahrJJ(b, von));
}

// "1234,5" and "50," with a decimal comma; nullopt for anything else.
std::optional<TCent> swiftBetrag(const QByteArray& b)
{
    static const THBCIDaten komma = [] {
        THBCIDaten d;
        d.dezimaltrenner = QLatin1Char(',');
        return d;
    }();
    if (b.isEmpty() || b.count(',') > 1)
        return std::nullopt;
    for (const char c : b)
        if ((c < '0' || c > '9') && c != ',')
            return std::nullopt;
    return textZuBetrag(QString::fromLatin1(b), komma);
}

struct TBuchungsZeile {
    QDate valuta;
    TCent betrag = 0;
    QByteArray bankreferenz;
    QString fehler;                // why the line does not fit the grammar; empty when read
};

bool alphanumerisch(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

TBuchungsZeile lese61(const QByteArray& inhalt)
{
    TBuchungsZeile b;
    const auto fehler = [&](const QString& grund) {
        b.fehler = grund;
        return b;
    };
    const qsizetype zeilenEnde = inhalt.indexOf('\n');
    const QByteArray s = zeilenEnde < 0 ? inhalt : inhalt.left(zeilenEnde);
    b.valuta = datumJJMMTT(s, 0);
    if (!b.valuta.isValid())
        return fehler(ziffern(s, 0, 6) ? formatiere(_("das Valutadatum %s gibt es nicht"), {datumsTextJJMMTT(s, 0)})
                                       : _("sie beginnt nicht mit dem Valutadatum JJMMTT"));
    qsizetype i = ziffern(s, 6, 4) ? 10 : 6;
    bool negativ = false;
    if (s.mid(i, 2) == "RC" || s.mid(i, 2) == "RD") {
        negativ = s.at(i + 1) == 'C';
        i += 2;
    } else if (i < s.size() && (s.at(i) == 'C' || s.at(i) == 'D')) {
        negativ = s.at(i) == 'D';
        i += 1;
    } else {
        return fehler(_("nach dem Datum steht nicht C, D, RC oder RD"));
    }
    if (i < s.size() && std::isalpha(static_cast<unsigned char>(s.at(i))))
        ++i;  // the funds code, the third letter of the currency
    // At most 15 characters, the comma included; a longer amount is no
    // amount of this format and is not cut to one.
    const auto imBetrag = [&](qsizetype p) { return p < s.size() && ((s.at(p) >= '0' && s.at(p) <= '9') || s.at(p) == ','); };
    const qsizetype anfang = i;
    while (imBetrag(i))
        ++i;
    if (i - anfang > 15)
        return fehler(_("der Betrag hat mehr als 15 Zeichen"));
    const QByteArray betragText = s.mid(anfang, i - anfang);
    const std::optional<TCent> betrag = swiftBetrag(betragText);
    if (!betrag)
        return fehler(_("der Betrag fehlt oder ist keine Zahl mit Dezimalkomma"));
    // The transaction type follows the amount at once: "N", "F" or "S" and
    // three letters or digits. Anything else means the amount was not read
    // whole ("1.428,00" would be read as 1 and "65.50" as 65).
    const QByteArray art = s.mid(i, 4);
    if (art.size() < 4 || (art.at(0) != 'N' && art.at(0) != 'F' && art.at(0) != 'S') ||
        !std::all_of(art.cbegin() + 1, art.cend(), alphanumerisch))
        return fehler(art.isEmpty() ? formatiere(_("nach dem Betrag „%s“ fehlt die Buchungsart (N, F oder S und drei "
                                                   "Zeichen)"),
                                                 {zitat(QString::fromLatin1(betragText))})
                                    : formatiere(_("nach dem Betrag „%s“ folgt „%s“ statt der Buchungsart (N, F oder S "
                                                   "und drei Zeichen)"),
                                                 {zitat(QString::fromLatin1(betragText)), zitat(cp1252ZuText(art))}));
    b.betrag = negativ ? -*betrag : *betrag;
    const qsizetype doppel = s.indexOf("//", i);
    if (doppel >= 0)
        b.bankreferenz = s.mid(doppel + 2).trimmed();
    return b;
}

struct TSaldo {
    bool gueltig = false;
    TCent betrag = 0;
    QByteArray waehrung;
};

TSaldo leseSaldo(const QByteArray& s)
{
    TSaldo saldo;
    if (s.size() < 11 || (s.at(0) != 'C' && s.at(0) != 'D') || !datumJJMMTT(s, 1).isValid())
        return saldo;
    const std::optional<TCent> betrag = swiftBetrag(s.mid(10).trimmed());
    if (!betrag)
        return saldo;
    saldo.gueltig = true;
    saldo.betrag = s.at(0) == 'D' ? -*betrag : *betrag;
    saldo.waehrung = s.mid(7, 3);
    return saldo;
}

QString saldoText(const QByteArray& s)
{
    const TSaldo saldo = leseSaldo(s);
    return saldo.gueltig ? betragZuText(saldo.betrag) : QString();
}

struct TText86 {
    QByteArray text;               // as shown
    QByteArray name;
    QByteArray verwendung;
};

// The lines of a text joined as the statement's multi-purpose field shows them:
// after one blank, except after a line of the format's full 65 characters,
// which the bank cut by width (inside a word or a number): that one joins
// the next without a blank.
QByteArray verbindeZeilen(const QVector<QByteArray>& zeilen, qsizetype ersteBreite)
{
    QByteArray text;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0 && zeilen.at(i - 1).size() < (i == 1 ? ersteBreite : 65))
            text += ' ';
        text += zeilen.at(i);
    }
    return text.trimmed();
}

// zeilen: the content of the :86: line (after its tag) and its further lines.
TText86 lese86(const QVector<QByteArray>& zeilen)
{
    TText86 t;
    // The first line's content is four characters (":86:") short of 65.
    t.text = verbindeZeilen(zeilen, 61);
    const QByteArray zusammen = zeilen.join(QByteArray());
    const bool strukturiert = zusammen.size() > 4 && ziffern(zusammen, 0, 3) && zusammen.at(3) == '?';
    if (!strukturiert) {
        t.verwendung = t.text;
        return t;
    }
    qsizetype pos = 3;
    while (pos < zusammen.size()) {
        const qsizetype naechstes = [&] {
            for (qsizetype p = pos + 3; p + 2 < zusammen.size(); ++p)
                if (zusammen.at(p) == '?' && ziffern(zusammen, p + 1, 2))
                    return p;
            return zusammen.size();
        }();
        if (zusammen.at(pos) == '?' && ziffern(zusammen, pos + 1, 2)) {
            const int code = zahl(zusammen, pos + 1, 2);
            const QByteArray teil = zusammen.mid(pos + 3, naechstes - pos - 3);
            if ((code >= 20 && code <= 29) || (code >= 60 && code <= 63))
                t.verwendung += teil;
            else if (code == 32 || code == 33)
                t.name += teil;
        }
        pos = naechstes;
    }
    t.verwendung = t.verwendung.trimmed();
    t.name = t.name.trimmed();
    return t;
}

// The tag a line looks like when it lost a colon ("61:…" and ":61 …" give
// ":61:"); empty for any other line. Within a :61: or :86: field such a line
// would be read as text of the transaction before and its own transaction
// would vanish. Only the tags of balances, transactions and their texts
// count, none of which is an hour: "09:41 Debitk.1" or "10:00 Uhr" wrapped
// into a purpose is text, and should a tag be lost in such a line, the
// balances tell.
QByteArray wieTagOhneDoppelpunkt(const QByteArray& zeile)
{
    static const QByteArrayList tags{"60", "60F", "60M", "61", "62", "62F", "62M", "64", "65", "86"};
    const bool mitDoppelpunkt = zeile.startsWith(':');
    const QByteArray rest = mitDoppelpunkt ? zeile.mid(1) : zeile;
    // Without its first colon the tag ends at the second; without the second
    // at a blank.
    const qsizetype ende = rest.indexOf(mitDoppelpunkt ? ' ' : ':');
    if (ende < 2 || ende > 3)
        return {};
    const QByteArray tag = rest.left(ende);
    return tags.contains(tag) ? ':' + tag + ':' : QByteArray();
}

class TMT940Leser {
public:
    TMT940Leser(const QByteArray& inhalt, const QString& datei)
        : m_utf8(istGueltigesUtf8(inhalt.constData(), inhalt.size())), m_datei(datei), m_zeilen(mt940Zeilen(inhalt))
    {
        m_auszug.mt940 = true;
        m_auszug.spalten = mt940Spalten();
    }

    TKontoauszug lies()
    {
        for (const TDateiZeile& z : m_zeilen)
            if (!liesZeile(z))
                return abgelehnt(m_abgelehnt);
        if (!schliesseAuszug())
            return abgelehnt(m_abgelehnt);
        if (m_auszug.zeilen.isEmpty())
            return abgelehnt(keineKontoauszuege(m_datei));
        return std::move(m_auszug);
    }

private:
    QString text(const QByteArray& b) const { return m_utf8 ? QString::fromUtf8(b) : cp1252ZuText(b); }

    TKontoauszug abgelehnt(const QString& text) const
    {
        TKontoauszug a;
        a.mt940 = true;
        a.spalten = m_auszug.spalten;
        a.abgelehnt = text;
        return a;
    }

    // Always false: the file is refused with the message.
    bool lehneAb(const QString& meldung)
    {
        m_abgelehnt = meldung;
        return false;
    }

    // The statement as messages name it: its number (:28C:), else its reference.
    QString auszugsName() const { return zitat(text(m_akt.nummer.isEmpty() ? m_akt.referenz : m_akt.nummer)); }

    // False when the line stops the read (m_abgelehnt says why).
    bool liesZeile(const TDateiZeile& z)
    {
        const QByteArray& b = z.bytes;
        if (b.startsWith('{'))
            return true;
        if (b.trimmed() == "-" || b.startsWith("-}"))
            return schliesseAuszug();
        qsizetype ab = 0;
        const QByteArray tag = tagVon(b, ab);
        if (tag.isEmpty())
            return setzeFort(z);
        // German banks write the owner's details as ":NS:"; nothing of it is
        // read, and it opens no statement.
        if (tag == "NS") {
            m_tag = "?";
            return true;
        }
        // Every other tag starts with two digits; a mistyped one (":6l:")
        // would lose its transaction and glue the text after it onto the one
        // before, so the file is not read at all.
        if (!ziffern(tag, 0, 2))
            return lehneAb(formatiere(_("%s, Zeile %d: „%s“ ist kein MT940-Feld (nach dem Doppelpunkt stehen zwei "
                                        "Ziffern). Die Datei wird nicht gelesen."),
                                      {m_datei, z.nr, zitat(text(b.left(ab)))}));
        const QByteArray inhalt = b.mid(ab);
        if (tag == "20") {
            if (!schliesseAuszug())
                return false;
            m_offen = true;
            m_akt = TAuszug();
            m_akt.zeile = z.nr;
            m_akt.referenz = inhalt.trimmed();
            m_tag = tag;
            return true;
        }
        m_tag = tag;
        if (!m_offen) {
            m_offen = true;
            m_akt = TAuszug();
            m_akt.zeile = z.nr;
        }
        if (tag == "25") {
            m_akt.konto = inhalt.trimmed();
            m_akt.kontoRoh = b;
        } else if (tag == "28C" || tag == "28") {
            m_akt.nummer = inhalt.trimmed();
        } else if (tag == "60F" || tag == "60M") {
            m_akt.anfang = inhalt.trimmed();
            m_akt.anfangZeile = z.nr;
        } else if (tag == "62F" || tag == "62M") {
            m_akt.schluss = inhalt.trimmed();
            m_akt.schlussZeile = z.nr;
        } else if (tag == "64") {
            m_akt.valuta = inhalt.trimmed();
        } else if (tag == "61") {
            TUmsatz u;
            u.zeile = z.nr;
            u.zeile61Roh = b;
            u.zeile61 = inhalt;
            u.roh = b;
            m_akt.umsaetze.push_back(u);
        } else if (tag == "86" && !m_akt.umsaetze.isEmpty()) {
            m_akt.umsaetze.last().texte86.push_back(inhalt);
            m_akt.umsaetze.last().roh += b;
        } else {
            m_tag = "?";  // passed over with its further lines
        }
        return true;
    }

    // A line without a tag continues the field before it; false when it is
    // a tag that lost a colon inside a transaction.
    bool setzeFort(const TDateiZeile& z)
    {
        if (!m_offen || m_akt.umsaetze.isEmpty() || (m_tag != "61" && m_tag != "86"))
            return true;
        const QByteArray& b = z.bytes;
        if (const QByteArray tag = wieTagOhneDoppelpunkt(b); !tag.isEmpty())
            return lehneAb(formatiere(_("%s, Zeile %d: „%s“ beginnt wie ein MT940-Feld, dem ein Doppelpunkt fehlt "
                                        "(richtig etwa „%s“). Die Datei wird nicht gelesen."),
                                      {m_datei, z.nr, zitat(text(b)), QString::fromLatin1(tag)}));
        TUmsatz& u = m_akt.umsaetze.last();
        if (m_tag == "61") {
            u.zeile61 += '\n' + b;
            u.roh += b;
        } else {
            u.texte86.push_back(b);
            u.roh += b;
        }
        return true;
    }

    // Adds the rows of the statement read so far; false when it refuses the
    // file: a balance missing or unreadable, a :61: line that does not fit,
    // or an opening balance that the transactions do not take to the
    // closing one (a transaction lost or misread).
    bool schliesseAuszug()
    {
        if (!m_offen)
            return true;
        m_offen = false;
        m_tag.clear();
        if (m_akt.schlussZeile == 0)
            return lehneAb(formatiere(_("%s, Zeile %d: Der Auszug „%s“ endet vor seinem Schlusssaldo. Die Datei ist "
                                        "unvollständig und wird nicht gelesen."),
                                      {m_datei, m_akt.zeile, auszugsName()}));
        if (m_akt.anfangZeile == 0)
            return lehneAb(formatiere(_("%s, Zeile %d: Der Auszug „%s“ hat keinen Anfangssaldo (:60F:/:60M:). Ohne ihn "
                                        "lässt sich nicht prüfen, ob ein Umsatz fehlt; die Datei wird nicht gelesen."),
                                      {m_datei, m_akt.zeile, auszugsName()}));
        const TSaldo anfang = leseSaldo(m_akt.anfang);
        if (!anfang.gueltig)
            return lehneAb(formatiere(_("%s, Zeile %d: Der Anfangssaldo „%s“ ist nicht lesbar (C oder D, Datum JJMMTT, "
                                        "Währung, Betrag mit Dezimalkomma). Die Datei wird nicht gelesen."),
                                      {m_datei, m_akt.anfangZeile, zitat(text(m_akt.anfang))}));
        const TSaldo schluss = leseSaldo(m_akt.schluss);
        if (!schluss.gueltig)
            return lehneAb(formatiere(_("%s, Zeile %d: Der Schlusssaldo „%s“ ist nicht lesbar (C oder D, Datum JJMMTT, "
                                        "Währung, Betrag mit Dezimalkomma). Die Datei wird nicht gelesen."),
                                      {m_datei, m_akt.schlussZeile, zitat(text(m_akt.schluss))}));
        const QString waehrung = QString::fromLatin1(anfang.waehrung);
        const auto zeileMit = [&](int nr) {
            TAuszugsZeile z;
            z.zeile = nr;
            z.waehrung = waehrung;
            z.felder = QStringList(mtAnzahl);
            z.felder[mtReferenz] = text(m_akt.referenz);
            z.felder[mtKonto] = text(m_akt.konto);
            z.felder[mtNummer] = text(m_akt.nummer);
            z.felder[mtAnfangssaldo] = saldoText(m_akt.anfang);
            z.felder[mtSchlusssaldo] = saldoText(m_akt.schluss);
            z.felder[mtValutensaldo] = saldoText(m_akt.valuta);
            return z;
        };
        QVector<TAuszugsZeile> zeilen;
        TCent summe = 0;
        TCent stand = anfang.betrag;
        for (const TUmsatz& u : std::as_const(m_akt.umsaetze)) {
            TBuchungsZeile b = lese61(u.zeile61);
            // Amounts of 15 digits add up beyond what a number holds after
            // some hundred lines; no account ever reaches that.
            if (b.fehler.isEmpty() && (qAddOverflow(summe, b.betrag, &summe) || qAddOverflow(stand, b.betrag, &stand)))
                b.fehler = _("der Betrag übersteigt mit den Umsätzen davor jeden Kontostand");
            if (!b.fehler.isEmpty())
                return lehneAb(formatiere(_("%s, Zeile %d: Die Umsatzzeile „%s“ ist nicht lesbar: %s. Die Datei wird "
                                            "nicht gelesen."),
                                          {m_datei, u.zeile, zitat(text(u.zeile61Roh)), b.fehler}));
            const TText86 t86 = lese86(u.texte86);
            TAuszugsZeile z = zeileMit(u.zeile);
            z.datum = b.valuta;
            z.betrag = b.betrag;
            z.rest = b.betrag;
            z.name = text(t86.name);
            z.verwendung = text(t86.verwendung);
            z.felder[mtValuta] = datumZuText(b.valuta);
            z.felder[mtBetrag] = betragZuText(b.betrag);
            z.felder[mtBankreferenz] = text(b.bankreferenz);
            z.felder[mtMehrzweckfeld] = text(t86.text);
            z.hash = zeilenHash(m_akt.kontoRoh + u.roh);
            zeilen.push_back(z);
        }
        if (stand != schluss.betrag)
            return lehneAb(formatiere(_("%s, Zeile %d: Der Auszug „%s“ geht nicht auf: Anfangssaldo %s und Umsätze %s "
                                        "ergeben %s, der Schlusssaldo nennt %s. Ein Umsatz fehlt oder ist falsch "
                                        "geschrieben; die Datei wird nicht gelesen."),
                                      {m_datei, m_akt.schlussZeile, auszugsName(), betragZuText(anfang.betrag),
                                       betragZuText(summe), betragZuText(stand), betragZuText(schluss.betrag)}));
        if (zeilen.isEmpty()) {
            TAuszugsZeile z = zeileMit(m_akt.zeile);
            z.hash = zeilenHash(m_akt.kontoRoh + m_akt.referenz + m_akt.nummer);
            zeilen.push_back(z);
        }
        m_auszug.zeilen += zeilen;
        return true;
    }

    bool m_utf8;
    QString m_datei;
    QString m_abgelehnt;
    QVector<TDateiZeile> m_zeilen;
    TKontoauszug m_auszug;
    TAuszug m_akt;
    bool m_offen = false;
    QByteArray m_tag;
};

}  // namespace

QStringList mt940Spalten()
{
    QStringList spalten(mtAnzahl);
    spalten[mtReferenz] = _("Auftragsreferenz-Nr.");
    spalten[mtKonto] = _("Kontobezeichnung");
    spalten[mtNummer] = _("Auszugsnummer");
    spalten[mtAnfangssaldo] = _("Anfangssaldo");
    spalten[mtValuta] = _("Valuta");
    spalten[mtBetrag] = _("Betrag");
    spalten[mtBankreferenz] = _("Bankreferenz");
    spalten[mtMehrzweckfeld] = _("Mehrzweckfeld");
    spalten[mtSchlusssaldo] = _("Schlußsaldo");
    spalten[mtValutensaldo] = _("Aktueller Valutensaldo");
    return spalten;
}

TKontoauszug leseMT940(const QByteArray& inhalt, const QString& datei)
{
    if (const QString grund = keinText(inhalt, datei); !grund.isEmpty()) {
        TKontoauszug a;
        a.mt940 = true;
        a.spalten = mt940Spalten();
        a.abgelehnt = grund;
        return a;
    }
    return TMT940Leser(inhalt, datei).lies();
}
