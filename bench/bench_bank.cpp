// Bank statements, in a temporary folder.
//
// (a) Matching 800 statement rows against 1,500 open invoices (every pair
//     scored, applied best first) against a nested loop doing one
//     precomputed contains per pair (the invoice number in the lower-cased
//     purpose text). Target: ratio <= 4.
// (b) Reading a delimited file of 5,000 rows and checking each against
//     100,000 hashes already booked in buchung, against reading the same
//     file without the check. Target: ratio <= 1.5.
// Best of 7 alternating runs (BENCH_RUNDEN overrides).
#include "BenchStart.h"
#include "bankGebuchtU.h"
#include "kontoauszugU.h"
#include "uDB.h"
#include "zahlungsAbgleichU.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRechnungen = 1500;
constexpr int kZeilen = 800;
constexpr int kDateiZeilen = 5000;
constexpr int kGebucht = 100000;

int runden()
{
    const int n = qEnvironmentVariableIntValue("BENCH_RUNDEN");
    return n > 0 ? n : 7;
}

const char* const kNamen[] = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker",
                              "Schulz", "Hoffmann", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Neumann"};
const char* const kVornamen[] = {"Anna", "Hans", "Eva", "Karl", "Lena", "Paul", "Marie", "Jonas"};

QVector<TOffeneRechnung> rechnungen()
{
    QVector<TOffeneRechnung> r;
    for (int i = 0; i < kRechnungen; ++i) {
        TOffeneRechnung x;
        x.rechnungsnr = QStringLiteral("RE-%1").arg(10000 + i);
        x.kunde = QStringLiteral("%1, %2 (K%3)")
                      .arg(QString::fromUtf8(kNamen[i % 16]), QString::fromUtf8(kVornamen[i % 8]))
                      .arg(i % 400);
        x.offenAnfangs = 5000 + (i % 97) * 100;
        x.offen = x.offenAnfangs;
        r.push_back(x);
    }
    return r;
}

TKontoauszug auszug()
{
    TKontoauszug a;
    for (int i = 0; i < kZeilen; ++i) {
        TAuszugsZeile z;
        const int n = (i * 7) % kRechnungen;
        z.name = QStringLiteral("%1 %2").arg(QString::fromUtf8(kVornamen[n % 8]), QString::fromUtf8(kNamen[n % 16]))
                     .toUpper();
        z.verwendung = i % 3 == 0 ? QStringLiteral("Rechnung RE-%1 Hufbeschlag vom 1.3.2024").arg(10000 + n)
                                  : QStringLiteral("Beschlag %1 Pferd Nr. %2, Kunde %3").arg(i).arg(n).arg(n % 400);
        z.betrag = 5000 + (n % 97) * 100;
        z.rest = z.betrag;
        z.datum = QDate(2024, 3, 1 + i % 28);
        z.hash = zeilenHash(QByteArray::number(i));
        a.zeilen.push_back(z);
    }
    return a;
}

double miss(const std::function<void()>& lauf)
{
    QElapsedTimer t;
    t.start();
    lauf();
    return double(t.nsecsElapsed()) / 1e6;
}

void melde(const char* name, double unser, double basis)
{
    std::printf("%s: ours %.2f ms, baseline %.2f ms, ratio %.2f\n", name, unser, basis, unser / basis);
}

void abgleich()
{
    const QVector<TOffeneRechnung> r0 = rechnungen();
    const TKontoauszug a0 = auszug();
    double unser = 1e99;
    double basis = 1e99;
    int treffer = 0;
    for (int runde = 0; runde < runden(); ++runde) {
        QVector<TOffeneRechnung> r = r0;
        TKontoauszug a = a0;
        unser = qMin(unser, miss([&] { ordneZahlungenZu(r, a); }));
        basis = qMin(basis, miss([&] {
            QStringList zwecke;
            for (const TAuszugsZeile& z : a0.zeilen)
                zwecke << z.verwendung.toLower();
            QStringList nummern;
            for (const TOffeneRechnung& x : r0)
                nummern << x.rechnungsnr.toLower();
            int n = 0;
            for (const QString& nummer : std::as_const(nummern))
                for (const QString& zweck : std::as_const(zwecke))
                    n += zweck.contains(nummer);
            treffer = n;
        }));
    }
    std::printf("  (%d contains hits)\n", treffer);
    melde("bank_matching", unser, basis);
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
    double unser = 1e99;
    double basis = 1e99;
    int gebucht = 0;
    for (int runde = 0; runde < runden(); ++runde) {
        basis = qMin(basis, miss([&] {
            const TKontoauszug a = leseKontoauszug(inhalt, s);
            if (a.zeilen.size() != kDateiZeilen)
                std::abort();
        }));
        unser = qMin(unser, miss([&] {
            TKontoauszug a = leseKontoauszug(inhalt, s);
            markiereGebuchte(db, a);
            gebucht = int(std::count_if(a.zeilen.cbegin(), a.zeilen.cend(), [](const TAuszugsZeile& z) { return z.gebucht; }));
        }));
    }
    std::printf("  (%d of %d rows booked)\n", gebucht, kDateiZeilen);
    melde("bank_read_booked", unser, basis);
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
