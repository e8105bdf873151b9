// Bank statements, in a temporary folder.
//
// (a) Matching statement rows against open invoices (every pair that may
//     score found, scored, applied best first), at two sizes: 1,500
//     invoices and 800 rows, and four times as many. The customers carry
//     realistic names: 320 surnames (the demo's 57 alone and joined two
//     by two) drawn unevenly (a few very common, many rare) and the demo's
//     80 first names, about four invoices each; a row pays one
//     invoice by its number, by its digits, by the customer's name and the
//     amount, or belongs to no invoice. Baseline: the same keyed work by
//     the plainest means, in plain C++: the invoices' keys (number digits,
//     surname with first name, surname with the amount in 50-cent steps; of
//     each name its first word, as the program keys them) in a hash table,
//     each row's words (alone, in pairs, and with the amount) looked up
//     there for the candidate pairs, each scored (contains on the
//     lower-cased texts), those of 2 points or more kept in order of score.
//     Target: ratio <= 2 at each size; the larger size within 5 times the
//     smaller (linear growth). The surnames do not grow with the data, so
//     each name's invoices do: a row meets more candidates at the larger
//     size, on both sides alike. Each round times both sizes, the sizes
//     taking turns at going first; each side runs once untimed first, so
//     that both sizes meet warm caches and memory already taken, then the
//     larger size is timed over 2 runs and the smaller over 8 (as much work,
//     some 100 ms, so that a moment's load weighs alike on both). The
//     growth is the median of the rounds' own ratios, each taken from two
//     timings of the same moment.
// (b) Reading a delimited file of 5,000 rows and checking each against
//     100,000 hashes already booked in buchung, against reading the same
//     file without the check. Target: ratio <= 1.5.
// Medians of 7 alternating runs (BENCH_RUNDEN overrides).
#include "BenchMedian.h"
#include "BenchStart.h"
#include "bankGebuchtU.h"
#include "kontoauszugU.h"
#include "uDemoNamen.h"
#include "uDB.h"
#include "zahlungsAbgleichU.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <functional>

namespace {

const int kRechnungen = benchGroesse(1500, 150);
const int kZeilen = benchGroesse(800, 80);
const int kDateiZeilen = benchGroesse(5000, 500);
const int kGebucht = benchGroesse(100000, 5000);

int runden()
{
    return benchRunden(7);
}

// The demo's surnames, alone and joined two by two ("Müller-Behrens"), give
// the surnames; its first names the first names.
constexpr int kEinfach = int(std::size(demo::nachnamen));
constexpr int kNachnamen = 320;
constexpr int kVornamen = int(std::size(demo::vornamenWeiblich) + std::size(demo::vornamenMaennlich));

QString nachnameNr(int i)
{
    if (i < kEinfach)
        return QString::fromUtf8(demo::nachnamen[i]);
    const int j = i - kEinfach;
    return QString::fromUtf8(demo::nachnamen[j % kEinfach]) + QLatin1Char('-') +
           QString::fromUtf8(demo::nachnamen[(j / kEinfach + 1 + j % kEinfach) % kEinfach]);
}

QString zufallsVorname(QRandomGenerator& z)
{
    const int i = z.bounded(kVornamen);
    const int w = int(std::size(demo::vornamenWeiblich));
    return QString::fromUtf8(i < w ? demo::vornamenWeiblich[i] : demo::vornamenMaennlich[i - w]);
}

struct TFall {
    QVector<TOffeneRechnung> rechnungen;
    TKontoauszug auszug;
};

// Surnames drawn unevenly: the square of a uniform number favours the first.
QString nachname(QRandomGenerator& z)
{
    const double u = z.generateDouble();
    return nachnameNr(int(u * u * kNachnamen));
}

TFall fall(int faktor)
{
    QRandomGenerator z(1234);
    TFall f;
    const int rechnungen = kRechnungen * faktor;
    const int kunden = rechnungen / 4;
    QStringList namen, vornamen;
    for (int k = 0; k < kunden; ++k) {
        namen << nachname(z);
        vornamen << zufallsVorname(z);
    }
    for (int i = 0; i < rechnungen; ++i) {
        const int k = z.bounded(kunden);
        TOffeneRechnung x;
        x.rechnungsnr = QStringLiteral("RE-%1").arg(10000 + i);
        x.kunde = QStringLiteral("%1, %2 (K%3)").arg(namen[k], vornamen[k]).arg(k);
        x.offenAnfangs = 3000 + z.bounded(40000);
        x.offen = x.offenAnfangs;
        f.rechnungen.push_back(x);
    }
    for (int i = 0; i < kZeilen * faktor; ++i) {
        TAuszugsZeile zeile;
        const int n = z.bounded(rechnungen);
        const TOffeneRechnung& r = f.rechnungen.at(n);
        const QString name = r.kunde.section(QLatin1Char(','), 0, 0);
        const QString vorname = r.kunde.section(QLatin1Char(','), 1).section(QStringLiteral(" ("), 0, 0).trimmed();
        zeile.betrag = r.offenAnfangs;
        switch (i % 5) {
        case 0:
            zeile.name = (vorname + QLatin1Char(' ') + name).toUpper();
            zeile.verwendung = QStringLiteral("Rechnung %1 Hufbeschlag vom 1.3.2024").arg(r.rechnungsnr);
            break;
        case 1:
            zeile.name = name.toUpper() + QStringLiteral(", ") + vorname.toUpper();
            zeile.verwendung = QStringLiteral("RG %1 Kd.-Nr. %2").arg(10000 + n).arg(n % 997);
            break;
        case 2:
            zeile.name = vorname + QLatin1Char(' ') + name;
            zeile.verwendung = QStringLiteral("Hufschmied Beschlag Pferd %1 %2").arg(name, vorname);
            break;
        case 3:
            zeile.name = vorname + QLatin1Char(' ') + name;
            zeile.verwendung = QStringLiteral("Danke fuer die Arbeit, Stute Luna");
            zeile.betrag += z.bounded(2) * 20;
            break;
        default:
            zeile.name = zufallsVorname(z) + QLatin1Char(' ') + nachname(z);
            zeile.verwendung = QStringLiteral("Miete Weide Maerz 2024 Vertrag %1").arg(z.bounded(100000));
            zeile.betrag = 1000 + z.bounded(90000);
        }
        zeile.rest = zeile.betrag;
        zeile.datum = QDate(2024, 3, 1 + i % 28);
        zeile.hash = zeilenHash(QByteArray::number(i));
        f.auszug.zeilen.push_back(zeile);
    }
    return f;
}

double miss(const std::function<void()>& lauf)
{
    QElapsedTimer t;
    t.start();
    lauf();
    return double(t.nsecsElapsed()) / 1e6;
}

void melde(const char* name, double unser, double basis, const char* ziel)
{
    std::printf("%s: ours %.2f ms, baseline %.2f ms, ratio %.2f (target <= %s)\n", name, unser, basis, unser / basis,
                ziel);
}

// The letter runs and digit runs of a text, lower case.
QStringList woerter(const QString& text)
{
    QStringList w;
    const QString t = text.toLower();
    qsizetype i = 0;
    while (i < t.size()) {
        qsizetype e = i + 1;
        if (t.at(i).isLetter())
            while (e < t.size() && t.at(e).isLetter()) ++e;
        else if (t.at(i).isDigit())
            while (e < t.size() && t.at(e).isDigit()) ++e;
        else {
            i = e;
            continue;
        }
        w << t.mid(i, e - i);
        i = e;
    }
    return w;
}

QString erstesWort(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isLetter())
        ++i;
    return text.left(i);
}

// The baseline: the same keyed work by the plainest means, a hash table of
// the invoices' keys and each row's words looked up in it; returns the
// pairs of 2 points or more.
int basisAbgleich(const TFall& f)
{
    struct TRechnung {
        QString nummer, ziffern, form, name, vorname;
        qint64 offen;
    };
    std::vector<TRechnung> r;
    r.reserve(size_t(f.rechnungen.size()));
    QHash<QString, std::vector<int>> schluessel;
    for (int ri = 0; ri < f.rechnungen.size(); ++ri) {
        const TOffeneRechnung& x = f.rechnungen.at(ri);
        TRechnung e;
        e.nummer = x.rechnungsnr.toLower();
        QString buchstaben;
        for (const QChar c : e.nummer) {
            if (c.isDigit())
                e.ziffern += c;
            else if (c.isLetter())
                buchstaben += c;
        }
        e.form = buchstaben + QLatin1Char(' ') + e.ziffern;
        e.name = x.kunde.section(QLatin1Char(','), 0, 0).trimmed().toLower();
        e.vorname = x.kunde.section(QLatin1Char(','), 1).section(QStringLiteral(" ("), 0, 0).trimmed().toLower();
        e.offen = x.offen;
        // Keyed, like the program, by the first word of each name: a row's
        // words are letter runs, so "müller-behrens" is found as "müller".
        const QString nameWort = erstesWort(e.name), vornameWort = erstesWort(e.vorname);
        schluessel[e.ziffern].push_back(ri);
        schluessel[nameWort + QLatin1Char('|') + vornameWort].push_back(ri);
        schluessel[nameWort + QStringLiteral("|#") + QString::number(e.offen / 50)].push_back(ri);
        r.push_back(std::move(e));
    }
    struct TPaar {
        int p, zi, ri;
    };
    std::vector<TPaar> paare;
    std::vector<int> kandidaten;
    for (int zi = 0; zi < f.auszug.zeilen.size(); ++zi) {
        const TAuszugsZeile& x = f.auszug.zeilen.at(zi);
        const QString name = x.name.toLower(), zweck = x.verwendung.toLower();
        const QStringList liste = woerter(x.name + QLatin1Char(' ') + x.verwendung);
        const QSet<QString> w(liste.cbegin(), liste.cend());
        kandidaten.clear();
        const auto nimm = [&](const QString& k) {
            const auto it = schluessel.constFind(k);
            if (it != schluessel.cend())
                kandidaten.insert(kandidaten.end(), it->cbegin(), it->cend());
        };
        for (const QString& a : w) {
            nimm(a);
            for (const QString& b : w)
                nimm(a + QLatin1Char('|') + b);
            for (qint64 d = -1; d <= 1; ++d)
                nimm(a + QStringLiteral("|#") + QString::number(x.betrag / 50 + d));
        }
        std::sort(kandidaten.begin(), kandidaten.end());
        kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
        for (const int ri : kandidaten) {
            const TRechnung& e = r[size_t(ri)];
            const bool imNamen = name.contains(e.name), imZweck = zweck.contains(e.name);
            const int p = int(imNamen && name.contains(e.vorname)) + int(imZweck && zweck.contains(e.vorname)) +
                          int(e.ziffern.size() >= 3 && zweck.contains(e.ziffern)) +
                          int((imNamen || imZweck) && std::abs(e.offen - x.betrag) < 50) +
                          4 * int(zweck.contains(e.nummer)) + 3 * int(zweck.contains(e.form));
            if (p >= 2)
                paare.push_back({p, zi, ri});
        }
    }
    std::sort(paare.begin(), paare.end(), [](const TPaar& a, const TPaar& b) {
        return a.p != b.p ? a.p > b.p : a.zi != b.zi ? a.zi < b.zi : a.ri < b.ri;
    });
    return int(paare.size());
}

// One size's case and its timings, one a round, each the time of one run.
struct TGroesse {
    int faktor = 1;
    TFall fall;
    std::vector<double> unser, basis;
    int zugeordnet = 0;
    int paare = 0;
};

TGroesse groesse(int faktor)
{
    TGroesse g;
    g.faktor = faktor;
    g.fall = fall(faktor);
    return g;
}

// Ours and the baseline at one size, each run once untimed and then
// `laeufe` times in a row.
void missGroesse(TGroesse& g, int laeufe)
{
    // A copy of its own, as the window holds: sharing with the case would
    // time the copy on the first write. The matching clears its earlier
    // result, so every run meets the same work.
    TFall f = g.fall;
    f.rechnungen.detach();
    f.auszug.zeilen.detach();
    ordneZahlungenZu(f.rechnungen, f.auszug);
    g.unser.push_back(miss([&] {
                          for (int i = 0; i < laeufe; ++i)
                              ordneZahlungenZu(f.rechnungen, f.auszug);
                      }) /
                      laeufe);
    g.zugeordnet = int(std::count_if(f.auszug.zeilen.cbegin(), f.auszug.zeilen.cend(),
                                     [](const TAuszugsZeile& z) { return !z.rechnungen.isEmpty(); }));
    g.paare = basisAbgleich(g.fall);
    g.basis.push_back(miss([&] {
                          for (int i = 0; i < laeufe; ++i)
                              g.paare = basisAbgleich(g.fall);
                      }) /
                      laeufe);
}

void meldeGroesse(const TGroesse& g)
{
    std::printf("  (%d invoices, %d rows: %d rows assigned; baseline %d pairs of 2 points or more)\n",
                int(g.fall.rechnungen.size()), int(g.fall.auszug.zeilen.size()), g.zugeordnet, g.paare);
    const QByteArray name =
        g.faktor == 1 ? QByteArray("bank_matching") : QByteArray("bank_matching_x") + QByteArray::number(g.faktor);
    melde(name.constData(), median(g.unser), median(g.basis), "2");
}

void abgleich()
{
    constexpr int kFaktor = 4;
    constexpr int kLaeufe = 2;                      // of the larger size a round
    TGroesse klein = groesse(1);
    TGroesse gross = groesse(kFaktor);
    std::vector<double> wachstum, basisWachstum;
    for (int runde = 0; runde < runden(); ++runde) {
        if (runde % 2 == 0) {
            missGroesse(klein, kFaktor * kLaeufe);
            missGroesse(gross, kLaeufe);
        } else {
            missGroesse(gross, kLaeufe);
            missGroesse(klein, kFaktor * kLaeufe);
        }
        wachstum.push_back(gross.unser.back() / klein.unser.back());
        basisWachstum.push_back(gross.basis.back() / klein.basis.back());
    }
    meldeGroesse(klein);
    meldeGroesse(gross);
    std::printf("bank_matching growth (4 times the invoices and rows): ours %.2f -> %.2f ms, %.2f times "
                "(target <= 5); baseline %.2f -> %.2f ms, %.2f times (medians; the growth the median of the "
                "rounds' ratios)\n",
                median(klein.unser), median(gross.unser), median(wachstum), median(klein.basis), median(gross.basis),
                median(basisWachstum));
}

QByteArray datei()
{
    QByteArray d = "Datum;Name;Zweck;Betrag;Whr\r\n";
    for (int i = 0; i < kDateiZeilen; ++i)
        d += QStringLiteral("%1.03.2024;Kunde %2;\"Rechnung RE-%3; Hufbeschlag\";%4,%5;EUR\r\n")
                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                 .arg(i)
                 .arg(10000 + i)
                 .arg(10 + i % 900)
                 .arg(i % 100, 2, 10, QLatin1Char('0'))
                 .toUtf8();
    return d;
}

void lesen()
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("bank.db3"));
    {
        sqlite3* db = nullptr;
        sqlite3_open(pfad.toUtf8().constData(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE buchung ([id] INTEGER, [Hash] TEXT);"
                     "CREATE INDEX idx_buchung_id ON buchung ([id]);"
                     "CREATE INDEX idx_buchung_Hash ON buchung ([Hash]);",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO buchung (id, Hash) VALUES (?, ?)", -1, &st, nullptr);
        for (int i = 0; i < kGebucht; ++i) {
            const QByteArray h = zeilenHash("gebucht" + QByteArray::number(i)).toLatin1();
            sqlite3_bind_int(st, 1, i + 1);
            sqlite3_bind_text(st, 2, h.constData(), int(h.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    TDBase db(pfad);
    THBCIDaten s;
    s.anzFelder = 5;
    s.dezimaltrenner = QLatin1Char(',');
    s.tausendertrenner = QLatin1Char('.');
    s.formatDatum = QStringLiteral("dd.mm.yyyy");
    s.fBuchungsdatum = 1;
    s.fName = 2;
    s.fInfo = 3;
    s.fHaben = 4;
    s.fWaehrung = 5;
    const QByteArray inhalt = datei();
    std::vector<double> unser, basis;
    int gebucht = 0;
    for (int runde = 0; runde < runden(); ++runde) {
        basis.push_back(miss([&] {
            const TKontoauszug a = leseKontoauszug(inhalt, s);
            if (a.zeilen.size() != kDateiZeilen)
                std::abort();
        }));
        unser.push_back(miss([&] {
            TKontoauszug a = leseKontoauszug(inhalt, s);
            markiereGebuchte(db, a);
            gebucht = int(std::count_if(a.zeilen.cbegin(), a.zeilen.cend(), [](const TAuszugsZeile& z) { return z.gebucht; }));
        }));
    }
    std::printf("  (%d of %d rows booked)\n", gebucht, kDateiZeilen);
    melde("bank_read_booked", median(unser), median(basis), "1.5");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    richteDeutschesFormatEin();
    abgleich();
    lesen();
    return 0;
}
