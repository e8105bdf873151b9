#include "mt940U.h"

#include "uFormat.h"
#include "uKodierung.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QFile>

#include <cctype>

namespace {

struct TRohZeile {
    int nr = 0;                    // from 1
    QByteArray bytes;              // without the line end
};

struct TUmsatz {
    int zeile = 0;
    QByteArray zeile61;            // the :61: content with its further lines
    QByteArray roh;                // bytes of its :61: and :86: lines
    QVector<QByteArray> texte86;   // the :86: content, line by line
};

struct TAuszug {
    int zeile = 0;                 // line of its first tag
    QByteArray referenz, konto, kontoRoh, nummer;
    QByteArray anfang, schluss, valuta;
    bool hatSchluss = false;
    QVector<TUmsatz> umsaetze;
};

QVector<TRohZeile> zeilenVon(const QByteArray& d)
{
    QVector<TRohZeile> zeilen;
    qsizetype pos = 0;
    int nr = 0;
    while (pos < d.size()) {
        qsizetype ende = pos;
        while (ende < d.size() && d.at(ende) != '\r' && d.at(ende) != '\n')
            ++ende;
        zeilen.push_back({++nr, d.mid(pos, ende - pos)});
        pos = ende;
        if (pos < d.size() && d.at(pos) == '\r') {
            ++pos;
            if (pos < d.size() && d.at(pos) == '\n')
                ++pos;
        } else if (pos < d.size()) {
            ++pos;
        }
    }
    return zeilen;
}

// The tag of a line (":20:" gives "20", ":28C:" "28C"); empty for none.
QByteArray tagVon(const QByteArray& zeile, qsizetype& inhaltAb)
{
    if (zeile.size() < 4 || zeile.at(0) != ':')
        return {};
    qsizetype i = 1;
    while (i < zeile.size() && i <= 4 && (std::isalnum(static_cast<unsigned char>(zeile.at(i)))))
        ++i;
    if (i < 3 || i >= zeile.size() || zeile.at(i) != ':')
        return {};
    inhaltAb = i + 1;
    return zeile.mid(1, i - 1);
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

QDate datumJJMMTT(const QByteArray& b, qsizetype von)
{
    if (!ziffern(b, von, 6))
        return {};
    const int jj = zahl(b, von, 2);
    return QDate(jj < 50 ? 2000 + jj : 1900 + jj, zahl(b, von + 2, 2), zahl(b, von + 4, 2));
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
};

std::optional<TBuchungsZeile> lese61(const QByteArray& inhalt)
{
    TBuchungsZeile b;
    const qsizetype zeilenEnde = inhalt.indexOf('\n');
    const QByteArray s = zeilenEnde < 0 ? inhalt : inhalt.left(zeilenEnde);
    b.valuta = datumJJMMTT(s, 0);
    if (!b.valuta.isValid())
        return std::nullopt;
    qsizetype i = ziffern(s, 6, 4) ? 10 : 6;
    bool negativ = false;
    if (s.mid(i, 2) == "RC" || s.mid(i, 2) == "RD") {
        negativ = s.at(i + 1) == 'C';
        i += 2;
    } else if (i < s.size() && (s.at(i) == 'C' || s.at(i) == 'D')) {
        negativ = s.at(i) == 'D';
        i += 1;
    } else {
        return std::nullopt;
    }
    if (i < s.size() && std::isalpha(static_cast<unsigned char>(s.at(i))))
        ++i;  // the funds code, the third letter of the currency
    const qsizetype anfang = i;
    while (i < s.size() && i - anfang < 15 && ((s.at(i) >= '0' && s.at(i) <= '9') || s.at(i) == ','))
        ++i;
    const std::optional<TCent> betrag = swiftBetrag(s.mid(anfang, i - anfang));
    if (!betrag || i == anfang)
        return std::nullopt;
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

TText86 lese86(const QVector<QByteArray>& zeilen)
{
    TText86 t;
    const QByteArray zusammen = zeilen.join(QByteArray());
    const bool strukturiert = zusammen.size() > 4 && ziffern(zusammen, 0, 3) && zusammen.at(3) == '?';
    if (!strukturiert) {
        t.text = zeilen.join(' ').trimmed();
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
    t.text = t.name.isEmpty() ? t.verwendung : t.name + ", " + t.verwendung;
    return t;
}

class TMT940Leser {
public:
    explicit TMT940Leser(const QByteArray& inhalt)
        : m_utf8(istGueltigesUtf8(inhalt.constData(), inhalt.size())), m_zeilen(zeilenVon(inhalt))
    {
        m_auszug.mt940 = true;
        m_auszug.spalten = mt940Spalten();
    }

    TKontoauszug lies()
    {
        for (const TRohZeile& z : m_zeilen)
            liesZeile(z);
        schliesseAuszug();
        return std::move(m_auszug);
    }

private:
    QString text(const QByteArray& b) const { return m_utf8 ? QString::fromUtf8(b) : cp1252ZuText(b); }

    void liesZeile(const TRohZeile& z)
    {
        const QByteArray& b = z.bytes;
        if (b.startsWith('{'))
            return;
        if (b.trimmed() == "-" || b.startsWith("-}")) {
            schliesseAuszug();
            return;
        }
        qsizetype ab = 0;
        const QByteArray tag = tagVon(b, ab);
        if (tag.isEmpty()) {
            setzeFort(b);
            return;
        }
        const QByteArray inhalt = b.mid(ab);
        m_tag = tag;
        if (tag == "20") {
            schliesseAuszug();
            m_offen = true;
            m_akt = TAuszug();
            m_akt.zeile = z.nr;
            m_akt.referenz = inhalt.trimmed();
            return;
        }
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
        } else if (tag == "62F" || tag == "62M") {
            m_akt.schluss = inhalt.trimmed();
            m_akt.hatSchluss = true;
        } else if (tag == "64") {
            m_akt.valuta = inhalt.trimmed();
        } else if (tag == "61") {
            TUmsatz u;
            u.zeile = z.nr;
            u.zeile61 = inhalt;
            u.roh = b;
            m_akt.umsaetze.push_back(u);
        } else if (tag == "86" && !m_akt.umsaetze.isEmpty()) {
            m_akt.umsaetze.last().texte86.push_back(inhalt);
            m_akt.umsaetze.last().roh += b;
        } else {
            m_tag = "?";  // passed over with its further lines
        }
    }

    void setzeFort(const QByteArray& b)
    {
        if (!m_offen || m_akt.umsaetze.isEmpty())
            return;
        TUmsatz& u = m_akt.umsaetze.last();
        if (m_tag == "61") {
            u.zeile61 += '\n' + b;
            u.roh += b;
        } else if (m_tag == "86") {
            u.texte86.push_back(b);
            u.roh += b;
        }
    }

    void schliesseAuszug()
    {
        if (!m_offen)
            return;
        m_offen = false;
        m_tag.clear();
        if (!m_akt.hatSchluss) {
            m_auszug.fehler.push_back(
                {m_akt.zeile, formatiere(_("Zeile %d: Der Auszug „%s“ endet vor seinem Schlusssaldo. Die Datei ist unvollständig, der Auszug wurde nicht gelesen."),
                                         {m_akt.zeile, text(m_akt.referenz)})});
            return;
        }
        const QString waehrung = QString::fromLatin1(leseSaldo(m_akt.anfang).waehrung);
        const auto zeileMit = [&](int nr) {
            TAuszugsZeile z;
            z.zeile = nr;
            z.waehrung = waehrung;
            z.felder = QStringList{text(m_akt.referenz), text(m_akt.konto), text(m_akt.nummer),
                                   saldoText(m_akt.anfang), QString(), QString(), QString(), QString(),
                                   saldoText(m_akt.schluss), saldoText(m_akt.valuta)};
            return z;
        };
        if (m_akt.umsaetze.isEmpty()) {
            TAuszugsZeile z = zeileMit(m_akt.zeile);
            z.hash = zeilenHash(m_akt.kontoRoh + m_akt.referenz + m_akt.nummer);
            m_auszug.zeilen.push_back(z);
            return;
        }
        for (const TUmsatz& u : m_akt.umsaetze) {
            const std::optional<TBuchungsZeile> b = lese61(u.zeile61);
            if (!b) {
                m_auszug.fehler.push_back(
                    {u.zeile, formatiere(_("Zeile %d: Die Umsatzzeile „%s“ ist nicht lesbar."),
                                         {u.zeile, text(u.zeile61.left(u.zeile61.indexOf('\n')))})});
                continue;
            }
            const TText86 t86 = lese86(u.texte86);
            TAuszugsZeile z = zeileMit(u.zeile);
            z.datum = b->valuta;
            z.betrag = b->betrag;
            z.rest = b->betrag;
            z.name = text(t86.name);
            z.verwendung = text(t86.verwendung);
            z.felder[4] = datumZuText(b->valuta);
            z.felder[5] = betragZuText(b->betrag);
            z.felder[6] = text(b->bankreferenz);
            z.felder[7] = text(t86.text);
            z.hash = zeilenHash(m_akt.kontoRoh + u.roh);
            m_auszug.zeilen.push_back(z);
        }
    }

    bool m_utf8;
    QVector<TRohZeile> m_zeilen;
    TKontoauszug m_auszug;
    TAuszug m_akt;
    bool m_offen = false;
    QByteArray m_tag;
};

}  // namespace

QStringList mt940Spalten()
{
    return {_("Auftragsreferenz-Nr."), _("Kontobezeichnung"), _("Auszugsnummer"), _("Anfangssaldo"), _("Valuta"),
            _("Betrag"), _("Bankreferenz"), _("Mehrzweckfeld"), _("Schlußsaldo"), _("Aktueller Valutensaldo")};
}

TKontoauszug leseMT940(const QByteArray& inhalt)
{
    return TMT940Leser(inhalt).lies();
}

std::optional<TKontoauszug> leseMT940Datei(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return leseMT940(datei.readAll());
}
