#include "zahlungsAbgleichU.h"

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

TRechnungsMerkmale merkmale(const TOffeneRechnung& r)
{
    TRechnungsMerkmale m;
    m.nummer = nurKlein(r.rechnungsnr.trimmed());
    QString buchstaben;
    QString lauf;
    for (const QChar c : m.nummer) {
        if (c.isDigit()) {
            m.ziffern += c;
            lauf += c;
            continue;
        }
        if (!lauf.isEmpty())
            m.letzteZiffern = lauf;
        lauf.clear();
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            buchstaben += c;
    }
    if (!lauf.isEmpty())
        m.letzteZiffern = lauf;
    if (m.letzteZiffern.isEmpty()) {
        // A number without digits is found under its first word.
        m.letzteZiffern = ersteBuchstaben(m.nummer);
        m.ohneSchluessel = !m.nummer.isEmpty() && m.letzteZiffern.isEmpty();
    }
    m.form = (buchstaben + QLatin1Char(' ') + m.ziffern).trimmed();
    m.formKompakt = buchstaben + m.ziffern;

    const QString& kunde = r.kunde;
    const qsizetype komma = kunde.indexOf(QLatin1Char(','));
    QString name = komma < 0 ? QString() : kunde.left(komma);
    const QString nachKomma = komma < 0 ? kunde : kunde.mid(komma + 1);
    const qsizetype klammer = nachKomma.indexOf(QLatin1String(" ("));
    // A customer without a number has no " (": the first name runs to the end.
    QString vorname = klammer < 0 ? nachKomma : nachKomma.left(klammer);
    if (name.trimmed().isEmpty()) {
        const qsizetype auf = kunde.indexOf(QLatin1Char('('));
        name = auf < 0 ? kunde : kunde.left(auf);
        if (vorname.trimmed().isEmpty())
            vorname = name;
    }
    m.name = nurKlein(name.trimmed());
    m.vorname = nurKlein(vorname.trimmed());
    m.nameSchluessel = ersteBuchstaben(m.name);
    m.vornameSchluessel = ersteBuchstaben(m.vorname);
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

TNamensTreffer namensTreffer(const QString& name, const QString& vorname, const TZeilenMerkmale& z)
{
    const bool nameImNamen = enthaeltWort(z.name, name);
    const bool nameImText = enthaeltWort(z.verwendung, name);
    return {int(nameImNamen && enthaeltWort(z.name, vorname)) + int(nameImText && enthaeltWort(z.verwendung, vorname)),
            nameImNamen || nameImText};
}

int punkte(const TRechnungsMerkmale& r, const TZeilenMerkmale& z, TCent offen, TCent betrag)
{
    const TNamensTreffer n = namensTreffer(r.name, r.vorname, z);
    int p = n.punkte;
    if (r.ziffern.size() >= 3 && enthaeltZiffern(z.verwendung, r.ziffern))
        p += 1;
    if (n.gefunden && std::llabs(offen - betrag) < 50)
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
    }
}

struct TPaar {
    int rechnung = 0;
    int zeile = 0;
    int punkte = 0;
};

// The open invoices of one customer name (surname and first name, lower case).
struct TNamensGruppe {
    QString name;
    QString vorname;
    QVector<int> rechnungen;
};

// The open invoices under the keys a row must hold for a pair to score at
// all: the number (its last run of digits, all its digits), the surname
// with the open amount (in steps of 50 cents, the closeness the score asks
// for), and the customer names under surname with first name. A row looks
// up the keys its words make, so each row meets only the invoices it may
// match. Every pair that scores a point is among them. Built once, then
// only read.
struct TAbgleichsIndex {
    QVector<TRechnungsMerkmale> merkmale;
    QHash<QString, QVector<int>> nachNummer;
    QHash<std::pair<QString, qint64>, QVector<int>> nachBetrag;   // surname, amount step: the invoices
    QHash<std::pair<QString, QString>, QVector<int>> nachName;    // surname, first name: the names (positions)
    QVector<TNamensGruppe> gruppen;
    QSet<QString> nachnamen;
    QVector<int> immer;                             // compared with every row
};

// Amounts less than 50 cents apart lie in the same or a neighbouring step.
qint64 betragsStufe(TCent betrag)
{
    return betrag >= 0 ? betrag / 50 : -((-betrag + 49) / 50);
}

TAbgleichsIndex baueIndex(const QVector<TOffeneRechnung>& rechnungen)
{
    TAbgleichsIndex x;
    x.merkmale.resize(rechnungen.size());
    QHash<std::pair<QString, QString>, int> gruppeJeName;
    for (int ri = 0; ri < rechnungen.size(); ++ri) {
        const TOffeneRechnung& r = rechnungen.at(ri);
        if (r.offen <= 0)
            continue;
        const TRechnungsMerkmale& m = x.merkmale[ri] = merkmale(r);
        if (m.ohneSchluessel) {
            x.immer.push_back(ri);
            continue;
        }
        // A number without digits also scores by its letters read as one
        // word ("ab-cd" as "abcd"), which a row holds as a key of its own.
        const QString buchstabenWort = m.ziffern.isEmpty() ? m.form : QString();
        for (const QString& k : {m.letzteZiffern, m.ziffern, buchstabenWort})
            if (!k.isEmpty() && !x.nachNummer.value(k).endsWith(ri))
                x.nachNummer[k].push_back(ri);
        if (m.nameSchluessel.isEmpty())
            continue;
        x.nachnamen.insert(m.nameSchluessel);
        x.nachBetrag[{m.nameSchluessel, betragsStufe(r.offen)}].push_back(ri);
        // Without a first name the name scores nothing. A first name that
        // starts with no letter has no key: the surname alone finds it.
        if (m.vorname.isEmpty())
            continue;
        const std::pair<QString, QString> voll{m.name, m.vorname};
        auto g = gruppeJeName.constFind(voll);
        if (g == gruppeJeName.cend()) {
            g = gruppeJeName.insert(voll, int(x.gruppen.size()));
            x.gruppen.push_back({m.name, m.vorname, {}});
            x.nachName[{m.nameSchluessel, m.vornameSchluessel}].push_back(*g);
        }
        x.gruppen[*g].rechnungen.push_back(ri);
    }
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
        m_kandidaten = m_index.immer;
        m_paarende.clear();
        const auto werteNamen = [&](const QString& name, const QString& vorname) {
            for (const int gi : m_index.nachName.value({name, vorname})) {
                const TNamensGruppe& g = m_index.gruppen.at(gi);
                const int p = namensTreffer(g.name, g.vorname, z).punkte;
                m_namensBeste[gi] = qMax(m_namensBeste.at(gi), p);
                if (p >= 2)
                    m_paarende.push_back({gi, p});
            }
        };
        for (const QString& k : std::as_const(m_schluessel)) {
            m_kandidaten += m_index.nachNummer.value(k);
            if (!m_index.nachnamen.contains(k))
                continue;
            for (qint64 d = -1; d <= 1; ++d)
                m_kandidaten += m_index.nachBetrag.value({k, betragsStufe(zeile.betrag) + d});
            werteNamen(k, {});
            for (const QString& v : std::as_const(m_schluessel))
                if (v.front().isLetter())
                    werteNamen(k, v);
        }
        std::sort(m_kandidaten.begin(), m_kandidaten.end());
        m_kandidaten.erase(std::unique(m_kandidaten.begin(), m_kandidaten.end()), m_kandidaten.end());
        for (const int ri : std::as_const(m_kandidaten)) {
            TOffeneRechnung& r = m_rechnungen[ri];
            const int p = punkte(m_index.merkmale.at(ri), z, r.offen, zeile.betrag);
            r.punkte = qMax(r.punkte, p);
            m_gewertetIn[ri] = zi;
            if (p >= 2)
                paare.push_back({ri, zi, p});
        }
        for (const auto& [gi, p] : std::as_const(m_paarende))
            for (const int ri : std::as_const(m_index.gruppen.at(gi).rechnungen))
                if (m_gewertetIn.at(ri) != zi)
                    paare.push_back({ri, zi, p});
    }

    // Every invoice of a name has at least the best the name scored in any row.
    void gibNamensPunkteWeiter()
    {
        for (int gi = 0; gi < m_index.gruppen.size(); ++gi)
            for (const int ri : m_index.gruppen.at(gi).rechnungen)
                m_rechnungen[ri].punkte = qMax(m_rechnungen.at(ri).punkte, m_namensBeste.at(gi));
    }

private:
    const TAbgleichsIndex& m_index;
    QVector<TOffeneRechnung>& m_rechnungen;
    QVector<int> m_namensBeste;                   // per name: the best it scored in any row
    QVector<int> m_gewertetIn;                    // per invoice: the last row that scored it in full
    // The work of one row, its memory kept from row to row.
    QSet<QString> m_schluessel;
    QVector<int> m_kandidaten;
    QVector<std::pair<int, int>> m_paarende;      // names (positions) of 2 points or more, and their points
};

}  // namespace

QVector<TOffeneRechnung> ladeOffeneRechnungen(TDBase& db)
{
    QVector<TOffeneRechnung> rechnungen;
    const auto t = db.oeffneAbfrage(QStringLiteral(
        "SELECT id, bezeichnung, termin, uhrzeit, auftragsnr, gedrucktam, abgerechnetam, nfibu, bezahlt, skonto FROM auftrag "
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
        r.betrag = r.offenAnfangs + a.bezahlt;
        r.offen = r.offenAnfangs;
        rechnungen.push_back(r);
    }
    return rechnungen;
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
    return punkte(merkmale(rechnung), merkmale(zeile), rechnung.offen, zeile.betrag);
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
