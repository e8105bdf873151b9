#include "zahlungsAbgleichU.h"

#include "auftragFensterU.h"
#include "bankGebuchtU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "zahlungU.h"
#include "zahlungskondU.h"
#include "uGlobal.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <span>
#include <vector>

namespace {

// ---- Whole-word search ------------------------------------------------------

bool istZahlTrenner(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('.');
}

// A digit that belongs to the number running through position i from the
// left or right: digits joined by "," or "." are one number ("100,00").
bool zahlLinks(QStringView t, qsizetype p)
{
    if (p <= 0)
        return false;
    const QChar c = t.at(p - 1);
    return c.isDigit() || (istZahlTrenner(c) && p >= 2 && t.at(p - 2).isDigit());
}

bool zahlRechts(QStringView t, qsizetype e)
{
    if (e >= t.size())
        return false;
    const QChar c = t.at(e);
    return c.isDigit() || (istZahlTrenner(c) && e + 1 < t.size() && t.at(e + 1).isDigit());
}

// The word (name, number, "re-10023") stands in the text with no letter or
// digit glued to it, and a number of it not inside a longer number.
bool enthaeltWort(QStringView text, QStringView wort)
{
    if (wort.isEmpty())
        return false;
    const bool zifferVorn = wort.front().isDigit();
    const bool zifferHinten = wort.back().isDigit();
    for (qsizetype p = text.indexOf(wort); p >= 0; p = text.indexOf(wort, p + 1)) {
        const qsizetype e = p + wort.size();
        if (p > 0 && text.at(p - 1).isLetterOrNumber())
            continue;
        if (e < text.size() && text.at(e).isLetterOrNumber())
            continue;
        if ((zifferVorn && zahlLinks(text, p)) || (zifferHinten && zahlRechts(text, e)))
            continue;
        return true;
    }
    return false;
}

// The digits of an invoice number as a number of their own: letters may
// stand before it ("RE10023"), no digit around it.
bool enthaeltZiffern(QStringView text, QStringView ziffern)
{
    if (ziffern.isEmpty())
        return false;
    for (qsizetype p = text.indexOf(ziffern); p >= 0; p = text.indexOf(ziffern, p + 1))
        if (!zahlLinks(text, p) && !zahlRechts(text, p + ziffern.size()))
            return true;
    return false;
}

QString nurKlein(const QString& text)
{
    return text.toLower();
}

// The letters a text starts with: the key under which a row's words find a
// name, or a number without digits.
QString ersteBuchstaben(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isLetter())
        ++i;
    return text.left(i);
}

// ---- What is compared, worked out once per invoice and per row --------------

struct TRechnungsMerkmale {
    QString nummer;                // lower case
    QString ziffern;
    QString form;                  // "re 10023"
    QString formKompakt;           // "re10023"
    QString name;
    QString vorname;
    QString letzteZiffern;         // the last run of digits: the key of the number
    QString nameSchluessel;        // the first word of the surname
    QString vornameSchluessel;     // the first word of the first name
    bool ohneSchluessel = false;   // a surname that starts with no letter: compare with every row
};

struct TZeilenMerkmale {
    QString name;
    QString verwendung;
};

// What the score reads of an invoice.
struct TRechnungsTexte {
    QStringView nummer;
    QStringView ziffern;
    QStringView form;
    QStringView formKompakt;
    QStringView name;
    QStringView vorname;
};

TRechnungsTexte texte(const TRechnungsMerkmale& m)
{
    return {m.nummer, m.ziffern, m.form, m.formKompakt, m.name, m.vorname};
}

// Each text made once, and shared where two are alike: every matching
// works these out for every open invoice, and the fewer blocks it takes,
// the less memory a longer list churns through.
void liesNummer(const QString& rechnungsnr, TRechnungsMerkmale& m)
{
    m.nummer = nurKlein(rechnungsnr.trimmed());
    QString buchstaben;
    qsizetype laufAnfang = 0;
    qsizetype laufEnde = -1;
    for (qsizetype i = 0; i < m.nummer.size(); ++i) {
        const QChar c = m.nummer.at(i);
        if (c.isDigit()) {
            if (laufEnde != i)
                laufAnfang = i;
            laufEnde = i + 1;
            if (m.ziffern.isEmpty())
                m.ziffern.reserve(m.nummer.size() - i);
            m.ziffern += c;
        } else if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            if (buchstaben.isEmpty())
                buchstaben.reserve(m.nummer.size() - i);
            buchstaben += c;
        }
    }
    if (laufEnde < 0) {
        // A number without digits is found under its first word.
        m.letzteZiffern = ersteBuchstaben(m.nummer);
        m.ohneSchluessel = !m.nummer.isEmpty() && m.letzteZiffern.isEmpty();
    } else {
        m.letzteZiffern = laufEnde - laufAnfang == m.ziffern.size() ? m.ziffern : m.nummer.mid(laufAnfang, laufEnde - laufAnfang);
    }
    if (buchstaben.isEmpty() || m.ziffern.isEmpty()) {
        m.form = buchstaben.isEmpty() ? m.ziffern : buchstaben;
        m.formKompakt = m.form;
    } else {
        m.form = buchstaben + QLatin1Char(' ') + m.ziffern;
        m.formKompakt = buchstaben + m.ziffern;
    }
}

void liesKunde(QStringView kunde, TRechnungsMerkmale& m)
{
    const qsizetype komma = kunde.indexOf(QLatin1Char(','));
    QStringView name = komma < 0 ? QStringView() : kunde.left(komma);
    const QStringView nachKomma = komma < 0 ? kunde : kunde.mid(komma + 1);
    const qsizetype klammer = nachKomma.indexOf(QLatin1String(" ("));
    // A customer without a number has no " (": the first name runs to the end.
    QStringView vorname = klammer < 0 ? nachKomma : nachKomma.left(klammer);
    if (name.trimmed().isEmpty()) {
        const qsizetype auf = kunde.indexOf(QLatin1Char('('));
        name = auf < 0 ? kunde : kunde.left(auf);
        if (vorname.trimmed().isEmpty())
            vorname = name;
    }
    m.name = name.trimmed().toString().toLower();
    m.vorname = vorname.trimmed().toString().toLower();
    m.nameSchluessel = ersteBuchstaben(m.name);
    m.vornameSchluessel = ersteBuchstaben(m.vorname);
}

TRechnungsMerkmale merkmale(const TOffeneRechnung& r)
{
    TRechnungsMerkmale m;
    liesNummer(r.rechnungsnr, m);
    liesKunde(r.kunde, m);
    m.ohneSchluessel = m.ohneSchluessel || (!m.name.isEmpty() && m.nameSchluessel.isEmpty());
    return m;
}

TZeilenMerkmale merkmale(const TAuszugsZeile& z)
{
    TZeilenMerkmale m;
    m.verwendung = nurKlein(z.verwendung);
    m.name = z.name.trimmed().isEmpty() ? m.verwendung : nurKlein(z.name);
    return m;
}

// What the customer's name alone scores in a row: the same for every
// invoice of that name.
struct TNamensTreffer {
    int punkte = 0;                // surname with first name, in the name and in the purpose
    bool gefunden = false;         // the surname in name or purpose: the amount may score
};

TNamensTreffer namensTreffer(QStringView name, QStringView vorname, const TZeilenMerkmale& z)
{
    const bool nameImNamen = enthaeltWort(z.name, name);
    const bool nameImText = enthaeltWort(z.verwendung, name);
    return {int(nameImNamen && enthaeltWort(z.name, vorname)) + int(nameImText && enthaeltWort(z.verwendung, vorname)),
            nameImNamen || nameImText};
}

// The open amount without the dunning fee still owed in it: what a
// customer pays who pays the invoice as it was written.
TCent offenOhneGebuehr(TCent offen, TCent gebuehr)
{
    return gebuehr > 0 && offen > gebuehr ? offen - gebuehr : offen;
}

bool betragPasst(TCent offen, TCent gebuehr, TCent betrag)
{
    return std::llabs(offen - betrag) < 50 || std::llabs(offenOhneGebuehr(offen, gebuehr) - betrag) < 50;
}

int punkte(const TRechnungsTexte& r, const TZeilenMerkmale& z, TCent offen, TCent gebuehr, TCent betrag)
{
    const TNamensTreffer n = namensTreffer(r.name, r.vorname, z);
    int p = n.punkte;
    if (r.ziffern.size() >= 3 && enthaeltZiffern(z.verwendung, r.ziffern))
        p += 1;
    if (n.gefunden && betragPasst(offen, gebuehr, betrag))
        p += 1;
    if (enthaeltWort(z.verwendung, r.nummer))
        p += 4;
    if (enthaeltWort(z.verwendung, r.form) || (r.formKompakt != r.form && enthaeltWort(z.verwendung, r.formKompakt)))
        p += 3;
    return p;
}

// The words (letter runs) and numbers (digit runs) of a text: the keys under
// which a row is found for an invoice.
void sammleSchluessel(const QString& text, QSet<QString>& schluessel)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        qsizetype e = i + 1;
        if (c.isLetter()) {
            while (e < text.size() && text.at(e).isLetter())
                ++e;
        } else if (c.isDigit()) {
            while (e < text.size() && text.at(e).isDigit())
                ++e;
        } else {
            i = e;
            continue;
        }
        schluessel.insert(text.mid(i, e - i));
        i = e;
    }
}

// Money received that earlier bookings did not take whole.
bool kannZahlen(const TAuszugsZeile& z)
{
    return !z.gebucht && z.betrag - z.gebuchtTeil > 0;
}

void setzeZurueck(QVector<TOffeneRechnung>& rechnungen, TKontoauszug& auszug)
{
    for (TOffeneRechnung& r : rechnungen) {
        r.punkte = 0;
        r.offen = r.offenAnfangs;
        r.angewendet = 0;
        r.anteile.clear();
        r.zumBuchen = false;
        r.zahlungsdatum = {};
        r.bild = -1;
    }
    for (TAuszugsZeile& z : auszug.zeilen) {
        z.rest = z.gebucht ? 0 : z.betrag - z.gebuchtTeil;
        z.rechnungen.clear();
    }
}

void wendeAn(TOffeneRechnung& r, int ri, TAuszugsZeile& z, int zi, TCent betrag)
{
    r.offen -= betrag;
    r.angewendet += betrag;
    r.anteile.push_back({zi, betrag});
    r.bild = int(TAuftragsBild::Geld);
    if (z.datum.isValid() && (!r.zahlungsdatum.isValid() || z.datum > r.zahlungsdatum))
        r.zahlungsdatum = z.datum;
    z.rest -= betrag;
    if (!z.rechnungen.contains(ri))
        z.rechnungen.push_back(ri);
}

// Gives back what the invoice received from the row.
void nimmZurueck(TOffeneRechnung& r, int ri, TAuszugsZeile& z, int zi)
{
    for (qsizetype i = r.anteile.size() - 1; i >= 0; --i) {
        if (r.anteile.at(i).zeile != zi)
            continue;
        const TCent betrag = r.anteile.at(i).betrag;
        r.offen += betrag;
        r.angewendet -= betrag;
        z.rest += betrag;
        r.anteile.remove(i);
    }
    z.rechnungen.removeAll(ri);
    if (r.anteile.isEmpty()) {
        r.zumBuchen = false;
        r.zahlungsdatum = {};
        r.bild = -1;
    }
}

struct TPaar {
    int rechnung = 0;
    int zeile = 0;
    int punkte = 0;
};

// Lists of positions under keys, the lists one after the other in one
// array: one block for all of them, not one for each key. Filled by key
// and position, then closed, then only read.
template <typename K>
class TListenJeSchluessel {
public:
    void fuegeAn(const K& schluessel, int position) { m_neu.push_back({schluessel, position}); }

    void schliesse()
    {
        for (const auto& [k, p] : m_neu)
            ++m_bereiche[k].second;
        qsizetype anfang = 0;
        for (auto& [von, anzahl] : m_bereiche) {
            von = anfang;
            anfang += anzahl;
            anzahl = 0;
        }
        m_positionen.resize(size_t(anfang));
        for (const auto& [k, p] : m_neu) {
            auto& [von, anzahl] = m_bereiche[k];
            m_positionen[size_t(von + anzahl++)] = p;
        }
        m_neu = {};
    }

    std::span<const int> operator[](const K& schluessel) const
    {
        const auto b = m_bereiche.constFind(schluessel);
        if (b == m_bereiche.cend())
            return {};
        return {m_positionen.data() + b->first, size_t(b->second)};
    }

    auto schluesselAnfang() const { return m_bereiche.keyBegin(); }
    auto schluesselEnde() const { return m_bereiche.keyEnd(); }
    qsizetype anzahlSchluessel() const { return m_bereiche.size(); }

private:
    std::vector<std::pair<K, int>> m_neu;
    QHash<K, std::pair<qsizetype, qsizetype>> m_bereiche;     // the key's list: where it starts, how long
    std::vector<int> m_positionen;
};

// A text's place in the index's store of texts.
struct TTextStelle {
    qsizetype anfang = 0;
    qsizetype laenge = 0;
};

// The places of what the score reads of an invoice (TRechnungsTexte).
struct TRechnungsStellen {
    TTextStelle nummer;
    TTextStelle ziffern;
    TTextStelle form;
    TTextStelle formKompakt;
    TTextStelle name;
    TTextStelle vorname;
};

// One customer name (surname and first name, lower case) of open invoices.
struct TNamensGruppe {
    TTextStelle name;
    TTextStelle vorname;
};

// The open invoices under the keys a row must hold for a pair to score at
// all: the number (its last run of digits, all its digits), the surname
// with the open amount (in steps of 50 cents, the closeness the score asks
// for), and the customer names under surname with first name. A row looks
// up the keys its words make, so each row meets only the invoices it may
// match. Every pair that scores a point is among them. Built once, then
// only read.
//
// The surname and first-name keys are few however long the list, so each
// is numbered once, and the tables that grow with the invoices are keyed by
// these numbers: a look-up there reads no text, and a row turns its words
// into numbers once, not once for each pair of its words.
//
// The invoices' texts stand one after the other in one store, not each in
// a block of its own, and a name's texts once for all its invoices: the
// index of a longer list takes fewer, denser blocks to build, read and
// free.
struct TAbgleichsIndex {
    // Moved, never copied: a copy's views would point into the original's store.
    TAbgleichsIndex() = default;
    TAbgleichsIndex(const TAbgleichsIndex&) = delete;
    TAbgleichsIndex& operator=(const TAbgleichsIndex&) = delete;
    TAbgleichsIndex(TAbgleichsIndex&&) = default;
    TAbgleichsIndex& operator=(TAbgleichsIndex&&) = default;

    QString textAblage;
    QVector<TRechnungsStellen> stellen;
    TListenJeSchluessel<QStringView> nachNummer;    // its keys views into the store, complete before they are taken
    // A bit per hash of the number keys: most of a row's words are no
    // invoice's number, and this answers "none" from a few kilobytes,
    // where the table, which grows with the invoices beyond the caches,
    // would be read at random for every word.
    std::vector<bool> nummernSieb = std::vector<bool>(64);  // a power of two
    QHash<QString, int> nachnamen;                  // surname key: its number
    QHash<QString, int> vornamen;                   // first-name key (possibly empty): its number
    TListenJeSchluessel<std::pair<int, qint64>> nachBetrag;   // surname, amount step: the invoices
    TListenJeSchluessel<std::pair<int, int>> nachName;        // surname, first name: the names (positions)
    QVector<TNamensGruppe> gruppen;
    TListenJeSchluessel<int> rechnungenJeGruppe;
    QVector<int> immer;                             // compared with every row

    TTextStelle lege(QStringView text)
    {
        const TTextStelle s{textAblage.size(), text.size()};
        textAblage += text;
        return s;
    }

    QStringView text(TTextStelle s) const
    {
        return QStringView(textAblage).mid(s.anfang, s.laenge);
    }

    TRechnungsTexte texte(int ri) const
    {
        const TRechnungsStellen& s = stellen.at(ri);
        return {text(s.nummer), text(s.ziffern), text(s.form), text(s.formKompakt), text(s.name), text(s.vorname)};
    }
};

// Amounts less than 50 cents apart lie in the same or a neighbouring step.
qint64 betragsStufe(TCent betrag)
{
    return betrag >= 0 ? betrag / 50 : -((-betrag + 49) / 50);
}

// Eight bits per key leave about one word in eight to the table.
std::vector<bool> sieb(const TListenJeSchluessel<QStringView>& tabelle)
{
    size_t bits = 64;
    while (bits < 8 * size_t(tabelle.anzahlSchluessel()))
        bits *= 2;
    std::vector<bool> s(bits);
    for (auto k = tabelle.schluesselAnfang(); k != tabelle.schluesselEnde(); ++k)
        s[qHash(*k) & (bits - 1)] = true;
    return s;
}

bool vielleichtIn(const std::vector<bool>& sieb, const QString& schluessel)
{
    return sieb[qHash(schluessel) & (sieb.size() - 1)];
}

// The key's number in the table, a new one for a new key.
int nummerIn(QHash<QString, int>& nummern, const QString& schluessel)
{
    const auto it = nummern.constFind(schluessel);
    return it != nummern.cend() ? *it : *nummern.insert(schluessel, int(nummern.size()));
}

// An invoice whose name is keyed under surname and first name: it joins
// that name's group, which holds the name's texts for all its invoices.
bool inNamensGruppe(const TRechnungsMerkmale& m)
{
    return !m.ohneSchluessel && !m.nameSchluessel.isEmpty() && !m.vorname.isEmpty();
}

// The invoice's texts into the store; its name only when it joins no group.
void legeAb(TAbgleichsIndex& x, const TRechnungsMerkmale& m, TRechnungsStellen& s)
{
    s.nummer = x.lege(m.nummer);
    s.ziffern = x.lege(m.ziffern);
    s.form = x.lege(m.form);
    s.formKompakt = m.formKompakt == m.form ? s.form : x.lege(m.formKompakt);
    if (!inNamensGruppe(m)) {
        s.name = x.lege(m.name);
        s.vorname = x.lege(m.vorname);
    }
}

TAbgleichsIndex baueIndex(const QVector<TOffeneRechnung>& rechnungen)
{
    TAbgleichsIndex x;
    x.stellen.resize(rechnungen.size());
    QHash<std::pair<QString, QString>, int> gruppeJeName;
    // The number keys, in the store of texts: looked at there only once
    // the store is complete and no longer moves.
    std::vector<std::pair<TTextStelle, int>> nummern;
    for (int ri = 0; ri < rechnungen.size(); ++ri) {
        const TOffeneRechnung& r = rechnungen.at(ri);
        if (r.offen <= 0)
            continue;
        const TRechnungsMerkmale m = merkmale(r);
        legeAb(x, m, x.stellen[ri]);
        if (m.ohneSchluessel) {
            x.immer.push_back(ri);
            continue;
        }
        // A number without digits also scores by its letters read as one
        // word ("ab-cd" as "abcd"), which a row holds as a key of its own.
        const TRechnungsStellen& s = x.stellen.at(ri);
        const QString buchstabenWort = m.ziffern.isEmpty() ? m.form : QString();
        const QString nummernSchluessel[]{m.letzteZiffern, m.ziffern, buchstabenWort};
        for (auto k = std::begin(nummernSchluessel); k != std::end(nummernSchluessel); ++k)
            if (!k->isEmpty() && std::find(std::begin(nummernSchluessel), k, *k) == k)
                nummern.push_back({*k == m.ziffern ? s.ziffern : *k == m.form ? s.form : x.lege(*k), ri});
        if (m.nameSchluessel.isEmpty())
            continue;
        const int nameNr = nummerIn(x.nachnamen, m.nameSchluessel);
        x.nachBetrag.fuegeAn({nameNr, betragsStufe(r.offen)}, ri);
        const TCent ohneGebuehr = offenOhneGebuehr(r.offen, r.mahngebuehr);
        if (betragsStufe(ohneGebuehr) != betragsStufe(r.offen))
            x.nachBetrag.fuegeAn({nameNr, betragsStufe(ohneGebuehr)}, ri);
        // Without a first name the name scores nothing. A first name that
        // starts with no letter has no key: the surname alone finds it.
        if (!inNamensGruppe(m))
            continue;
        const std::pair<QString, QString> voll{m.name, m.vorname};
        auto g = gruppeJeName.constFind(voll);
        if (g == gruppeJeName.cend()) {
            g = gruppeJeName.insert(voll, int(x.gruppen.size()));
            x.gruppen.push_back({x.lege(m.name), x.lege(m.vorname)});
            x.nachName.fuegeAn({nameNr, nummerIn(x.vornamen, m.vornameSchluessel)}, *g);
        }
        x.rechnungenJeGruppe.fuegeAn(*g, ri);
        x.stellen[ri].name = x.gruppen.at(*g).name;
        x.stellen[ri].vorname = x.gruppen.at(*g).vorname;
    }
    for (const auto& [stelle, ri] : nummern)
        x.nachNummer.fuegeAn(x.text(stelle), ri);
    x.nachNummer.schliesse();
    x.rechnungenJeGruppe.schliesse();
    x.nachBetrag.schliesse();
    x.nachName.schliesse();
    x.nummernSieb = sieb(x.nachNummer);
    return x;
}

// Scores the rows of one statement against the index, one row after the
// other. What the name alone scores is the same for every invoice of that
// name, and a common name has more invoices the longer the list: a row
// scores each name once, and each invoice in full only when its number or
// its amount can add to that. The others score what the name does; they
// are paired with the row only at 2 points, and otherwise only take the
// name's best over all rows as their own best (gibNamensPunkteWeiter). So
// the work grows with the rows, the invoices and the pairs applied,
// however often a name repeats.
class TZeilenWerter {
public:
    TZeilenWerter(const TAbgleichsIndex& index, QVector<TOffeneRechnung>& rechnungen)
        : m_index(index), m_rechnungen(rechnungen), m_namensBeste(index.gruppen.size(), 0),
          m_gewertetIn(rechnungen.size(), -1)
    {
    }

    // One row against the index, its pairs of 2 points or more added.
    void werte(const TAuszugsZeile& zeile, int zi, std::vector<TPaar>& paare)
    {
        const TZeilenMerkmale z = merkmale(zeile);
        m_schluessel.clear();
        sammleSchluessel(z.name, m_schluessel);
        sammleSchluessel(z.verwendung, m_schluessel);
        m_kandidaten.assign(m_index.immer.cbegin(), m_index.immer.cend());
        m_paarende.clear();
        // The first names the row's words could be: without a first name
        // (its key empty), and each letter word.
        m_vornamen.clear();
        for (const QString& v : std::as_const(m_schluessel))
            if (v.front().isLetter())
                nimmVorname(v);
        nimmVorname({});
        for (const QString& k : std::as_const(m_schluessel)) {
            if (vielleichtIn(m_index.nummernSieb, k))
                nimm(m_index.nachNummer[k]);
            const auto name = m_index.nachnamen.constFind(k);
            if (name == m_index.nachnamen.cend())
                continue;
            for (qint64 d = -1; d <= 1; ++d)
                nimm(m_index.nachBetrag[{*name, betragsStufe(zeile.betrag) + d}]);
            for (const int v : std::as_const(m_vornamen))
                for (const int gi : m_index.nachName[{*name, v}]) {
                    const TNamensGruppe& g = m_index.gruppen.at(gi);
                    const int p = namensTreffer(m_index.text(g.name), m_index.text(g.vorname), z).punkte;
                    m_namensBeste[gi] = qMax(m_namensBeste.at(gi), p);
                    if (p >= 2)
                        m_paarende.push_back({gi, p});
                }
        }
        std::sort(m_kandidaten.begin(), m_kandidaten.end());
        m_kandidaten.erase(std::unique(m_kandidaten.begin(), m_kandidaten.end()), m_kandidaten.end());
        for (const int ri : std::as_const(m_kandidaten)) {
            TOffeneRechnung& r = m_rechnungen[ri];
            const int p = punkte(m_index.texte(ri), z, r.offen, r.mahngebuehr, zeile.betrag);
            r.punkte = qMax(r.punkte, p);
            m_gewertetIn[ri] = zi;
            if (p >= 2)
                paare.push_back({ri, zi, p});
        }
        for (const auto& [gi, p] : std::as_const(m_paarende))
            for (const int ri : m_index.rechnungenJeGruppe[gi])
                if (m_gewertetIn.at(ri) != zi)
                    paare.push_back({ri, zi, p});
    }

    void nimm(std::span<const int> rechnungen)
    {
        m_kandidaten.insert(m_kandidaten.end(), rechnungen.begin(), rechnungen.end());
    }

    void nimmVorname(const QString& v)
    {
        const auto it = m_index.vornamen.constFind(v);
        if (it != m_index.vornamen.cend())
            m_vornamen.push_back(*it);
    }

    // Every invoice of a name has at least the best the name scored in any row.
    void gibNamensPunkteWeiter()
    {
        for (int gi = 0; gi < m_index.gruppen.size(); ++gi)
            for (const int ri : m_index.rechnungenJeGruppe[gi])
                m_rechnungen[ri].punkte = qMax(m_rechnungen.at(ri).punkte, m_namensBeste.at(gi));
    }

private:
    const TAbgleichsIndex& m_index;
    QVector<TOffeneRechnung>& m_rechnungen;
    QVector<int> m_namensBeste;                   // per name: the best it scored in any row
    QVector<int> m_gewertetIn;                    // per invoice: the last row that scored it in full
    // The work of one row, its memory kept from row to row.
    QSet<QString> m_schluessel;
    std::vector<int> m_kandidaten;
    QVector<int> m_vornamen;                      // the first names (numbers) the row's words could be
    QVector<std::pair<int, int>> m_paarende;      // names (positions) of 2 points or more, and their points
};

}  // namespace

QVector<TOffeneRechnung> ladeOffeneRechnungen(TDBase& db)
{
    QVector<TOffeneRechnung> rechnungen;
    const auto t = db.oeffneAbfrage(QStringLiteral(
        "SELECT id, bezeichnung, termin, uhrzeit, auftragsnr, gedrucktam, abgerechnetam, abgerechnet, nfibu, bezahlt, "
        "skonto, sAuftyp, lieferung, auftragstyp, storniert FROM auftrag "
        "WHERE papierkorb = 0 AND abgerechnet IN (-1, 1) AND storniert IS NOT 1 AND auftragstyp <> -99 "
        "AND bezahlt IS NOT -1 ORDER BY termin DESC, id DESC"));
    for (; !t->istEnde(); t->naechster()) {
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(db, t->feldAlsInt64(u"id"));
        if (!a.vorhanden)
            continue;
        TOffeneRechnung r;
        r.id = a.id;
        r.bezeichnung = t->feldAlsText(u"bezeichnung");
        r.termin = t->feldAlsFloat(u"termin");
        r.uhrzeit = t->feldAlsFloat(u"uhrzeit");
        r.auftragsnr = t->feldAlsText(u"auftragsnr");
        r.rechnungsnr = a.rechnungsnr;
        r.gedrucktam = t->feldAlsFloat(u"gedrucktam");
        r.abgerechnetam = t->feldAlsFloat(u"abgerechnetam");
        r.bezahltam = a.bezahltam;
        r.abgerechnet = a.abgerechnet;
        r.nfibu = t->feldAlsInt(u"nfibu");
        r.bild = int(auftragsBild(*t));
        r.waehrung = a.waehrung;
        r.kunde = a.kunde;
        if (t->feldAlsInt(u"bezahlt") == 0) {
            const TZahlungskond kond = a.abgerechnet == -1
                                           ? TZahlungskond{{}, {}, 0, a.festerBetrag, a.prozent}
                                           : ladeZahlungskond(db, a.id, TKondQuelle::Auftrag);
            r.skonto = skontoText(kond.betrag, kond.prozent);
        } else {
            // Taken discounts are stored net; the list shows gross amounts.
            double genommen = t->feldAlsFloat(u"skonto");
            if (nabrechnungstyp == 0)
                genommen *= 1.0 + (a.festeMwSt ? a.festerSatz : MwSt) / 100.0;
            r.skonto = genommen != 0 ? betragZuText(inCent(genommen)) : QStringLiteral("-");
        }
        TZahlungsEingabe ohneBedingungen = eingabeAusAuftrag(a);
        ohneBedingungen.skontoAn = false;
        r.bezahlt = a.bezahlt;
        r.offenAnfangs = qMax<TCent>(0, ausgleichsBetrag(a, ohneBedingungen));
        // The fee is owed besides the invoice's amount: shown apart, and
        // left open by a payment of the amount alone.
        TZahlungsAuftrag ohneGebuehr = a;
        ohneGebuehr.mahngebuehr = 0;
        const TCent offenOhne = qMax<TCent>(0, ausgleichsBetrag(ohneGebuehr, ohneBedingungen));
        r.mahngebuehr = r.offenAnfangs - offenOhne;
        r.betrag = offenOhne + a.bezahlt;
        r.offen = r.offenAnfangs;
        rechnungen.push_back(r);
    }
    return rechnungen;
}

bool ohneMahngebuehrBezahlt(const TOffeneRechnung& rechnung)
{
    return rechnung.mahngebuehr > 0 && rechnung.angewendet > 0 && rechnung.offen == rechnung.mahngebuehr;
}

QString skontoText(double festerBetrag, double prozent)
{
    const bool betrag = festerBetrag != 0;
    const double wert = betrag ? festerBetrag : prozent;
    if (wert == 0)
        return QStringLiteral("-");
    const QString text = zahlZuText(std::abs(wert)) + QLatin1Char(' ') + (betrag ? QStringLiteral("Euro") : QStringLiteral("%"));
    return wert < 0 ? QStringLiteral("K ") + text : text;
}

int bewerte(const TOffeneRechnung& rechnung, const TAuszugsZeile& zeile)
{
    const TRechnungsMerkmale m = merkmale(rechnung);
    return punkte(texte(m), merkmale(zeile), rechnung.offen, rechnung.mahngebuehr, zeile.betrag);
}

void ordneZahlungenZu(QVector<TOffeneRechnung>& rechnungen, TKontoauszug& auszug, const TGleichstandFrage& frage)
{
    setzeZurueck(rechnungen, auszug);

    const TAbgleichsIndex index = baueIndex(rechnungen);
    TZeilenWerter werter(index, rechnungen);
    std::vector<TPaar> paare;
    for (int zi = 0; zi < auszug.zeilen.size(); ++zi)
        if (kannZahlen(auszug.zeilen.at(zi)))
            werter.werte(auszug.zeilen.at(zi), zi, paare);
    werter.gibNamensPunkteWeiter();

    // The pairs by score, the best first; within one score row by row in
    // list order. Each group (one row at one score) is applied in turn.
    std::stable_sort(paare.begin(), paare.end(), [](const TPaar& a, const TPaar& b) {
        if (a.punkte != b.punkte)
            return a.punkte > b.punkte;
        if (a.zeile != b.zeile)
            return a.zeile < b.zeile;
        return a.rechnung < b.rechnung;
    });
    QHash<int, int> beste;
    for (const TPaar& p : paare)
        beste[p.zeile] = qMax(beste.value(p.zeile), p.punkte);
    QSet<int> abgelehnt;
    for (auto gruppe = paare.begin(); gruppe != paare.end();) {
        const auto ende = std::find_if(gruppe, paare.end(), [&](const TPaar& p) {
            return p.punkte != gruppe->punkte || p.zeile != gruppe->zeile;
        });
        const int zi = gruppe->zeile;
        TAuszugsZeile& z = auszug.zeilen[zi];
        if (frage && gruppe->punkte == beste.value(zi) && !abgelehnt.contains(zi)) {
            // A tie is asked only now, when the better pairs of every row
            // have paid: an invoice one of them paid in full is out of the
            // question, and with one invoice left there is nothing to ask.
            QVector<int> gleich;
            TCent summe = 0;
            for (auto p = gruppe; p != ende; ++p)
                if (rechnungen.at(p->rechnung).offen > 0) {
                    gleich.push_back(p->rechnung);
                    summe += rechnungen.at(p->rechnung).offen;
                }
            if (gleich.size() >= 2 && z.rest > 0 && z.rest < summe) {
                const int wahl = frage(z, gleich);
                if (!gleich.contains(wahl))
                    abgelehnt.insert(zi);
                else
                    std::stable_partition(gruppe, ende, [&](const TPaar& p) { return p.rechnung == wahl; });
            }
        }
        if (!abgelehnt.contains(zi))
            for (auto p = gruppe; p != ende; ++p) {
                TOffeneRechnung& r = rechnungen[p->rechnung];
                const TCent betrag = qMin(r.offen, z.rest);
                if (betrag <= 0)
                    continue;
                wendeAn(r, p->rechnung, z, zi, betrag);
                if (p->punkte >= 3)
                    r.zumBuchen = true;
            }
        gruppe = ende;
    }
}

bool weiseZu(QVector<TOffeneRechnung>& rechnungen, TKontoauszug& auszug, int zeile, int rechnung)
{
    if (zeile < 0 || zeile >= auszug.zeilen.size() || rechnung < 0 || rechnung >= rechnungen.size())
        return false;
    TAuszugsZeile& z = auszug.zeilen[zeile];
    if (!kannZahlen(z))
        return false;
    for (const int ri : QVector<int>(z.rechnungen))
        nimmZurueck(rechnungen[ri], ri, z, zeile);
    TOffeneRechnung& r = rechnungen[rechnung];
    for (const TZahlungsAnteil& a : QVector<TZahlungsAnteil>(r.anteile))
        nimmZurueck(r, rechnung, auszug.zeilen[a.zeile], a.zeile);
    const TCent betrag = qMin(r.offen, z.rest);
    if (betrag <= 0)
        return false;
    wendeAn(r, rechnung, z, zeile, betrag);
    r.zumBuchen = true;
    return true;
}

void behalteZuordnungen(QVector<TOffeneRechnung>& rechnungen, TKontoauszug& auszug)
{
    for (int zi = 0; zi < auszug.zeilen.size(); ++zi) {
        TAuszugsZeile& z = auszug.zeilen[zi];
        TCent angewendet = 0;
        for (const int ri : std::as_const(z.rechnungen))
            for (const TZahlungsAnteil& a : std::as_const(rechnungen.at(ri).anteile))
                if (a.zeile == zi)
                    angewendet += a.betrag;
        if (z.gebucht || angewendet > z.rest) {
            const TCent rest = z.rest;
            for (const int ri : QVector<int>(z.rechnungen))
                nimmZurueck(rechnungen[ri], ri, z, zi);
            z.rest = rest;
        } else {
            z.rest -= angewendet;
        }
    }
}

int bucheZahlungen(TDBase& db, QVector<TOffeneRechnung>& rechnungen, TKontoauszug& auszug,
                   const TBankBuchungsWahl& wahl)
{
    int anzahl = 0;
    QMap<int, TCent> gebuchtJeZeile;   // what this booking takes of each statement row
    TTransaktion transaktion(db);
    for (TOffeneRechnung& r : rechnungen) {
        if (!r.zumBuchen || r.angewendet <= 0)
            continue;
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(db, r.id);
        if (!a.vorhanden)
            continue;
        TZahlungsBuchung b;
        b.wahl = TZahlungsWahl::Teilbezahlt;
        b.betragLeer = false;
        b.bedingungenBehalten = true;
        b.eingabe = eingabeAusAuftrag(a);
        b.eingabe.skontoAn = false;
        // Never more than is open now, should the invoice have been paid
        // in another window meanwhile.
        const TCent offen = ausgleichsBetrag(a, b.eingabe);
        b.eingabe.zahlung = qMin(r.angewendet, offen);
        if (b.eingabe.zahlung <= 0)
            continue;
        const double tag = r.zahlungsdatum.isValid() ? tagesnummerAusDatum(r.zahlungsdatum) : tdArbeitsdatum.datum;
        b.eingabe.zahlungsdatum = tag;
        b.bezahltam = tag;
        b.bezahltwie = wahl.zahlungsart > 0 ? wahl.zahlungsart : a.bezahltwie;
        b.bezahltwo = wahl.bezahltwo;
        b.konto = a.konto;
        bucheZahlung(db, a, b);
        ++anzahl;
        // The rows' shares in the order they were applied, up to what was booked.
        TCent uebrig = b.eingabe.zahlung;
        for (const TZahlungsAnteil& anteil : std::as_const(r.anteile)) {
            const TCent teil = qMin(anteil.betrag, uebrig);
            if (teil > 0)
                gebuchtJeZeile[anteil.zeile] += teil;
            uebrig -= teil;
        }
    }
    // A row is booked for the money booked, no more: what an unmarked
    // invoice received from it stays its rest, to be assigned later.
    for (auto it = gebuchtJeZeile.cbegin(); it != gebuchtJeZeile.cend(); ++it) {
        const TAuszugsZeile& z = auszug.zeilen.at(it.key());
        const bool ganz = z.gebuchtTeil == 0 && it.value() >= z.betrag;
        merkeGebucht(db, z.hash, ganz ? std::nullopt : std::optional<TCent>(it.value()));
    }
    transaktion.bestaetige();
    for (auto it = gebuchtJeZeile.cbegin(); it != gebuchtJeZeile.cend(); ++it) {
        TAuszugsZeile& z = auszug.zeilen[it.key()];
        z.gebuchtTeil += it.value();
        z.gebucht = z.gebuchtTeil >= z.betrag;
        if (z.gebucht)
            z.gebuchtTeil = 0;
    }
    return anzahl;
}
