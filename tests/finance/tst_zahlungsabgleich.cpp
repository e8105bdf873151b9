// Matching statement rows to open invoices and booking the matches: the
// score of a pair (whole words only), the best match first, ties asked,
// never more than is open, assigning by hand, and the booking through the
// payment posting in one transaction, after which a re-read shows the rows
// booked.
#include "../orders/AuftragTestHilfe.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "auftragSummenU.h"
#include "bankGebuchtU.h"
#include "uDB_Help.h"
#include "zahlungsAbgleichU.h"

#include <QRandomGenerator>

namespace {

TOffeneRechnung rechnung(const QString& nummer, const QString& kunde, TCent offen)
{
    TOffeneRechnung r;
    r.rechnungsnr = nummer;
    r.kunde = kunde;
    r.offenAnfangs = offen;
    r.offen = offen;
    return r;
}

TAuszugsZeile zeile(const QString& name, const QString& verwendung, TCent betrag, const QString& hash = {})
{
    TAuszugsZeile z;
    z.name = name;
    z.verwendung = verwendung;
    z.betrag = betrag;
    z.rest = betrag;
    z.datum = QDate(2024, 3, 20);
    z.hash = hash.isEmpty() ? zeilenHash((name + verwendung).toUtf8() + QByteArray::number(betrag)) : hash;
    return z;
}

// Scores every pair of invoice and row, applies those of 2 points or more
// best first (no question asked), and compares the matching's outcome with
// that: each invoice's best score, what is left open, the mark for booking,
// the rows it took money from, and each row's rest and invoices.
void vergleicheMitJedemPaar(QVector<TOffeneRechnung>& r, TKontoauszug& a, int paareMindestens)
{
    // Every pair scored, applied best first (no question asked).
    struct Paar {
        int p, zi, ri;
    };
    std::vector<Paar> paare;
    QVector<int> punkte(r.size(), 0);
    for (int zi = 0; zi < a.zeilen.size(); ++zi)
        for (int ri = 0; ri < r.size(); ++ri) {
            const int p = bewerte(r.at(ri), a.zeilen.at(zi));
            punkte[ri] = qMax(punkte.at(ri), p);
            if (p >= 2)
                paare.push_back({p, zi, ri});
        }
    std::stable_sort(paare.begin(), paare.end(), [](const Paar& x, const Paar& y) {
        return x.p != y.p ? x.p > y.p : x.zi != y.zi ? x.zi < y.zi : x.ri < y.ri;
    });
    QVector<TCent> offen, rest;
    QVector<bool> zumBuchen(r.size(), false);
    QVector<QVector<int>> zeilenJeRechnung(r.size()), rechnungenJeZeile(a.zeilen.size());
    for (const TOffeneRechnung& x : r)
        offen.push_back(x.offenAnfangs);
    for (const TAuszugsZeile& x : a.zeilen)
        rest.push_back(x.betrag);
    for (const Paar& x : paare) {
        const TCent betrag = qMin(offen.at(x.ri), rest.at(x.zi));
        if (betrag <= 0)
            continue;
        offen[x.ri] -= betrag;
        rest[x.zi] -= betrag;
        zeilenJeRechnung[x.ri].push_back(x.zi);
        if (!rechnungenJeZeile.at(x.zi).contains(x.ri))
            rechnungenJeZeile[x.zi].push_back(x.ri);
        zumBuchen[x.ri] = zumBuchen.at(x.ri) || x.p >= 3;
    }
    QVERIFY(int(paare.size()) >= paareMindestens);

    ordneZahlungenZu(r, a);
    for (int ri = 0; ri < r.size(); ++ri) {
        QCOMPARE(r.at(ri).punkte, punkte.at(ri));
        QCOMPARE(r.at(ri).offen, offen.at(ri));
        QCOMPARE(r.at(ri).zumBuchen, zumBuchen.at(ri));
        QVector<int> zeilen;
        for (const TZahlungsAnteil& anteil : r.at(ri).anteile)
            zeilen.push_back(anteil.zeile);
        QCOMPARE(zeilen, zeilenJeRechnung.at(ri));
    }
    for (int zi = 0; zi < a.zeilen.size(); ++zi) {
        QCOMPARE(a.zeilen.at(zi).rest, rest.at(zi));
        QCOMPARE(a.zeilen.at(zi).rechnungen, rechnungenJeZeile.at(zi));
    }
}

const QByteArray kStrukturZahlungsabgleich =
    "[Main]\r\nname=Sparkasse Nord\r\nkonto=12345\r\n"
    "[Aufbau]\r\nanz_felder=5\r\ntrennzeichen=;\r\ndezimaltrenner=,\r\ntausendertrenner=.\r\n"
    "titel_zeile=1\r\nformat_datum=dd.mm.yyyy\r\n"
    "[Felder]\r\nf_buchungsdatum=1\r\nf_name=2\r\nf_info=3\r\nf_betrag=4\r\nf_waehrung=5\r\n";

}  // namespace

class TestZahlungsabgleich : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

    // A customer and a billed invoice of one line at 19 %, printed on 1 March 2024.
    void rechnungInDb(qint64 id, const QString& nummer, double netto, qint64 kunde, double kopfSatz = 0)
    {
        TTestAuftrag a;
        a.id = id;
        a.abgerechnet = -1;
        a.besitzer = kunde;
        a.mwst = kopfSatz;
        a.termin = 45366 + double(id);
        schreibeAuftrag(*m_db, a);
        schreibePosten(*m_db, id, id, 1, netto, 19);
        speichereAuftragsSummen(*m_db, id, true);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = 45352, rechnungsnr = %1 WHERE id = %2")
                               .arg(sqlText(nummer))
                               .arg(id));
    }
    void kundeInDb(qint64 id, const QString& name, const QString& vorname, const QString& nr)
    {
        schreibe(*m_db, QStringLiteral("besitzer"), {"id", "name", "vorname", "kundennr", "papierkorb"},
                 {id, name, vorname, nr, 0});
    }
    double feld(qint64 id, const char* spalte)
    {
        return m_db->oeffneAbfrage(QStringLiteral("SELECT %1 FROM auftrag WHERE id = ?1").arg(QLatin1String(spalte)),
                                   {id})
            ->feldAlsFloat(spalte);
    }
    TKontoauszug lies(const QByteArray& datei)
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("bank.ini"));
        schreibeDatei(pfad, kStrukturZahlungsabgleich);
        const TBankStruktur s = ladeBankStruktur(pfad);
        TKontoauszug a = leseKontoauszug("Datum;Name;Zweck;Betrag;Whr\r\n" + datei, s.daten);
        markiereGebuchte(*m_db, a);
        return a;
    }

private Q_SLOTS:
    void init()
    {
        m_db = frischeFirmenDb(m_ordner);
        mahngebuehrein = 0;
    }
    void cleanup() { m_db.reset(); }

    // The terms as the invoice list shows them.
    void skonto_data()
    {
        QTest::addColumn<double>("betrag");
        QTest::addColumn<double>("prozent");
        QTest::addColumn<QString>("text");
        QTest::newRow("Prozent") << 0.0 << 2.0 << QStringLiteral("2 %");
        QTest::newRow("Betrag vor Prozent") << 5.0 << 2.0 << QStringLiteral("5 Euro");
        QTest::newRow("Aufschlag") << 0.0 << -1.5 << QStringLiteral("K 1,5 %");
        QTest::newRow("keine") << 0.0 << 0.0 << QStringLiteral("-");
    }
    void skonto()
    {
        QFETCH(double, betrag);
        QFETCH(double, prozent);
        QFETCH(QString, text);
        QCOMPARE(skontoText(betrag, prozent), text);
    }

    void punkte_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("kunde");
        QTest::addColumn<qint64>("offen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("zweck");
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<int>("punkte");

        QTest::newRow("Nummer und Ziffern") << "RE-10023" << "Müller, Anna (K12)" << qint64(11900) << "ANNA MUELLER"
                                            << "Rechnung re-10023" << qint64(11900) << 5;
        QTest::newRow("Name und Betrag") << "RE-5" << "Meier, Hans (K3)" << qint64(5000) << "Volksbank"
                                         << "Hans Meier Hufbeschlag" << qint64(4980) << 2;
        QTest::newRow("Name, Betrag zu weit weg") << "RE-5" << "Meier, Hans (K3)" << qint64(5000) << "Volksbank"
                                                  << "Hans Meier Hufbeschlag" << qint64(4950) << 1;
        QTest::newRow("alles") << "RE-10023" << "Müller, Anna (K12)" << qint64(11900) << "Anna Müller"
                               << "RE-10023 RE 10023 Anna Müller" << qint64(11900) << 11;
        QTest::newRow("zwei Ziffern nie") << "R-12" << "X, Y (1)" << qint64(100) << "Bank" << "Rechnung 12"
                                          << qint64(100) << 0;
        QTest::newRow("re-1 steht nicht in re-10023") << "RE-1" << "X, Y (1)" << qint64(100) << "Bank"
                                                      << "Rechnung RE-10023" << qint64(100) << 0;
        QTest::newRow("100 steht nicht in 100,00") << "100" << "X, Y (1)" << qint64(100) << "Bank"
                                                   << "Betrag 100,00 Euro" << qint64(100) << 0;
        QTest::newRow("100 für sich") << "100" << "X, Y (1)" << qint64(100) << "Bank" << "Rechnung 100, 50,00 Euro"
                                      << qint64(100) << 8;
        QTest::newRow("angeklebte Buchstaben") << "RE-10023" << "X, Y (1)" << qint64(100) << "Bank" << "RE10023"
                                               << qint64(100) << 4;
        QTest::newRow("längere Nummer") << "RE-10023" << "X, Y (1)" << qint64(100) << "Bank" << "RE-100234"
                                        << qint64(100) << 0;
        QTest::newRow("bauer nicht in bauerfeind") << "" << "Bauer, Eva (K1)" << qint64(100) << "Eva Bauerfeind"
                                                   << "Miete" << qint64(100) << 0;
        QTest::newRow("ohne Komma") << "" << "Meier Stall (K7)" << qint64(100) << "MEIER STALL" << "Box"
                                    << qint64(100) << 2;
        QTest::newRow("ohne Nummer") << "" << "Huber, Josef" << qint64(100) << "Josef Huber" << "Box" << qint64(100)
                                     << 2;
        QTest::newRow("leerer Name findet nichts") << "" << "" << qint64(100) << "" << "" << qint64(100) << 0;
        QTest::newRow("Name, Betrag knapp darüber") << "RE-5" << "Meier, Hans (K3)" << qint64(5000) << "Volksbank"
                                                    << "Meier Hufbeschlag" << qint64(5049) << 1;
        QTest::newRow("Name, Betrag knapp darunter") << "RE-5" << "Meier, Hans (K3)" << qint64(5000) << "Volksbank"
                                                     << "Meier Hufbeschlag" << qint64(4951) << 1;
        QTest::newRow("Vorname mit Bindestrich") << "" << "Meier, Hans-Peter (K3)" << qint64(100) << "HANS-PETER MEIER"
                                                 << "Box" << qint64(300) << 1;
        QTest::newRow("Nachname aus zwei Wörtern") << "" << "von Berg, Eva (K4)" << qint64(100) << "Eva von Berg"
                                                   << "Eva von Berg Box" << qint64(100) << 3;
        QTest::newRow("Vorname ohne Buchstaben vorn") << "" << "Meier, 2. Hans (K3)" << qint64(100) << "2. Hans Meier"
                                                      << "Box" << qint64(300) << 1;
        QTest::newRow("Name fehlt, Zweck zählt") << "" << "Meier, Hans (K3)" << qint64(100) << ""
                                                 << "Hans Meier" << qint64(100) << 3;
        QTest::newRow("Nummer aus zwei Zahlen") << "2024-17" << "X, Y (1)" << qint64(100) << "Bank"
                                                << "Rg 2024-17, Re 202417" << qint64(100) << 8;
        QTest::newRow("letzte Zahl allein") << "AB12CD34" << "X, Y (1)" << qint64(100) << "Bank" << "Rechnung 34 und 1234"
                                            << qint64(100) << 1;
        QTest::newRow("Nummer mit Leerzeichen") << " re 5 " << "X, Y (1)" << qint64(100) << "Bank" << "RE 5"
                                                << qint64(100) << 7;
    }
    void punkte()
    {
        QFETCH(QString, nummer);
        QFETCH(QString, kunde);
        QFETCH(qint64, offen);
        QFETCH(QString, name);
        QFETCH(QString, zweck);
        QFETCH(qint64, betrag);
        QFETCH(int, punkte);
        QCOMPARE(bewerte(rechnung(nummer, kunde, offen), zeile(name, zweck, betrag)), punkte);
        // The matching scores the same through its index of words.
        QVector<TOffeneRechnung> r{rechnung(nummer, kunde, offen)};
        TKontoauszug a;
        a.zeilen = {zeile(name, zweck, betrag)};
        ordneZahlungenZu(r, a);
        QCOMPARE(r.first().punkte, punkte);
        QCOMPARE(r.first().angewendet, punkte >= 2 ? qMin(offen, betrag) : TCent(0));
        QCOMPARE(r.first().zumBuchen, punkte >= 3);
    }

    // 50.00 over two invoices of 30.00 and 40.00 that both score: the tie is
    // asked, the chosen one is paid in full and the rest goes to the other.
    void gleichstand()
    {
        const auto zwei = [] {
            return QVector<TOffeneRechnung>{rechnung("RE-1", "Meier, Hans (K3)", 3000),
                                            rechnung("RE-2", "Meier, Hans (K3)", 4000)};
        };
        TKontoauszug a;
        a.zeilen = {zeile("Hans Meier", "Hans Meier Hufbeschlag", 5000)};
        QVector<TOffeneRechnung> r = zwei();
        QVector<int> gefragt;
        ordneZahlungenZu(r, a, [&](const TAuszugsZeile&, const QVector<int>& kandidaten) {
            gefragt = kandidaten;
            return 0;
        });
        QCOMPARE(gefragt, (QVector<int>{0, 1}));
        QCOMPARE(r.at(0).angewendet, TCent(3000));
        QCOMPARE(r.at(1).angewendet, TCent(2000));
        QCOMPARE(a.zeilen.first().rest, TCent(0));
        QCOMPARE(a.zeilen.first().rechnungen, (QVector<int>{0, 1}));

        r = zwei();
        ordneZahlungenZu(r, a, [](const TAuszugsZeile&, const QVector<int>&) { return 1; });
        QCOMPARE(r.at(1).angewendet, TCent(4000));
        QCOMPARE(r.at(0).angewendet, TCent(1000));

        r = zwei();
        ordneZahlungenZu(r, a, [](const TAuszugsZeile&, const QVector<int>&) { return -1; });
        QCOMPARE(r.at(0).angewendet + r.at(1).angewendet, TCent(0));
        QCOMPARE(a.zeilen.first().rest, TCent(5000));

        // Money enough for both: nothing to ask.
        r = zwei();
        a.zeilen = {zeile("Hans Meier", "Hans Meier Hufbeschlag", 8000)};
        bool frage = false;
        ordneZahlungenZu(r, a, [&](const TAuszugsZeile&, const QVector<int>&) { return frage = true, 0; });
        QVERIFY(!frage);
        QCOMPARE(a.zeilen.first().rest, TCent(1000));
    }

    // A tie is asked only after the better pairs have paid: when a better
    // row pays one of the tied invoices in full, the other is all that is
    // left, and nobody is asked.
    void keineUnnoetigeFrage()
    {
        QVector<TOffeneRechnung> r{rechnung("RE-1", "Meier, Hans (K3)", 3000),
                                   rechnung("RE-2", "Meier, Hans (K3)", 4000)};
        TKontoauszug a;
        a.zeilen = {zeile("Hans Meier", "Hans Meier Hufbeschlag", 5000), zeile("Bank", "RE-1", 3000)};
        bool gefragt = false;
        ordneZahlungenZu(r, a, [&](const TAuszugsZeile&, const QVector<int>&) { return gefragt = true, 0; });
        QVERIFY(!gefragt);
        QCOMPARE(r.at(0).anteile.size(), 1);
        QCOMPARE(r.at(0).anteile.first().zeile, 1);
        QCOMPARE(r.at(1).angewendet, TCent(4000));
        QCOMPARE(a.zeilen.at(0).rest, TCent(1000));
    }

    // The best match pays first, whatever the list order; an invoice takes
    // no more than it has open, and the rest stays with the row.
    void besterZuerst()
    {
        QVector<TOffeneRechnung> r{rechnung("RE-1", "Meier, Hans (K3)", 5000),
                                   rechnung("RE-2", "Meier, Hans (K3)", 5000)};
        TKontoauszug a;
        a.zeilen = {zeile("Bank", "Hans Meier RE-2", 5000), zeile("Bank", "Hans Meier RE-2", 5000),
                    zeile("Bank", "RE-1", 9000)};
        ordneZahlungenZu(r, a);
        QCOMPARE(r.at(1).anteile.size(), 1);
        QCOMPARE(r.at(1).anteile.first().zeile, 0);
        QCOMPARE(r.at(1).offen, TCent(0));
        // The second row finds RE-2 paid, and RE-1 (2 points) paid by the
        // third row, which matched it with 4.
        QCOMPARE(r.at(0).anteile.first().zeile, 2);
        QCOMPARE(r.at(0).angewendet, TCent(5000));
        QCOMPARE(a.zeilen.at(2).rest, TCent(4000));
        QCOMPARE(a.zeilen.at(1).rest, TCent(5000));
        QVERIFY(a.zeilen.at(1).rechnungen.isEmpty());
    }

    // Booked rows and money paid out are never matched.
    void nichtZugeordnet()
    {
        QVector<TOffeneRechnung> r{rechnung("RE-10023", "Müller, Anna (K12)", 11900)};
        TKontoauszug a;
        a.zeilen = {zeile("Anna Müller", "RE-10023", 11900), zeile("Anna Müller", "RE-10023", -11900)};
        a.zeilen[0].gebucht = true;
        ordneZahlungenZu(r, a);
        QCOMPARE(r.first().angewendet, TCent(0));
        QCOMPARE(r.first().punkte, 0);
    }

    // Many invoices of few names, statement rows that name them in every
    // way: the matching looks at the pairs its keys find, and must come to
    // what scoring every pair of invoice and row and applying them best
    // first comes to.
    void vieleGleicheNamen()
    {
        const QStringList namen{"Müller", "Meier", "Müller-Meier", "von Berg", "Schmidt"};
        const QStringList vornamen{"Hans", "Anna", "Hans-Peter"};
        QRandomGenerator z(7);
        QVector<TOffeneRechnung> r;
        for (int i = 0; i < 60; ++i)
            r.push_back(rechnung(QStringLiteral("RE-%1").arg(1000 + i),
                                 QStringLiteral("%1, %2 (K%3)").arg(namen.at(z.bounded(5)), vornamen.at(z.bounded(3))).arg(i % 7),
                                 1000 * (1 + z.bounded(4))));
        TKontoauszug a;
        for (int i = 0; i < 80; ++i) {
            const int ri = z.bounded(60);
            const QString kunde = r.at(ri).kunde;
            const QString name = kunde.section(QLatin1Char(','), 0, 0);
            const QString vorname = kunde.section(QStringLiteral(", "), 1).section(QStringLiteral(" ("), 0, 0);
            const TCent betrag = r.at(ri).offenAnfangs + (z.bounded(3) - 1) * 49;
            switch (i % 6) {
            case 0: a.zeilen.push_back(zeile(vorname + QLatin1Char(' ') + name, r.at(ri).rechnungsnr, betrag)); break;
            case 1: a.zeilen.push_back(zeile(name.toUpper(), QStringLiteral("Rg %1").arg(1000 + ri), betrag)); break;
            case 2: a.zeilen.push_back(zeile(QStringLiteral("Bank"), name + QLatin1Char(' ') + vorname, betrag)); break;
            case 3: a.zeilen.push_back(zeile(vorname + QLatin1Char(' ') + name, QStringLiteral("Beschlag"), betrag)); break;
            case 4: a.zeilen.push_back(zeile(name, QStringLiteral("re %1 und RE%2").arg(1000 + ri).arg(1000 + z.bounded(60)), betrag)); break;
            default: a.zeilen.push_back(zeile(QStringLiteral("Weide"), QStringLiteral("Miete %1").arg(z.bounded(100)), betrag));
            }
        }

        vergleicheMitJedemPaar(r, a, 81);
    }

    // A row scores each customer name once, and each invoice of that name
    // in full only when its number or amount can add to the name's points:
    // the cases where that could part from scoring every pair. An invoice
    // is "number;customer;open", a row "name;purpose;amount".
    void wieJedesPaar_data()
    {
        QTest::addColumn<QStringList>("rechnungen");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("paare");         // pairs of 2 points or more, at least

        const QStringList annas{"RE-1;Müller, Anna (K1);5000", "RE-2;Müller, Anna (K2);7000", "RE-3;Müller, Anna (K1);9000",
                                "RE-4;Müller, Hans (K3);5000", "RE-5;Meier, Anna (K4);5000"};
        QTest::newRow("name in name and purpose: every invoice of it")
            << annas << QStringList{"Anna Müller;Beschlag Müller Anna;12000"} << 3;
        QTest::newRow("name in name and purpose, one also by number, one by amount")
            << annas << QStringList{"Anna Müller;Müller Anna RE-2;7000", "Anna Müller;Müller Anna;9020"} << 6;
        QTest::newRow("name once: a point, no pair")
            << annas << QStringList{"ANNA MÜLLER;Danke;100", "Bank;Anna;5000", "Müller;Anna Meier;3"} << 0;
        QTest::newRow("name once and the amount")
            << annas << QStringList{"Anna Müller;Danke;7049", "Anna Müller;Danke;8951", "Anna Müller;Danke;7050"} << 2;
        QTest::newRow("name once, a better row for one of them")
            << annas << QStringList{"Anna Müller;Danke;100", "Bank;RE-3;9000"} << 1;
        QTest::newRow("names sharing their first words")
            << QStringList{"RE-10;Müller-Meier, Hans-Peter (K1);4000", "RE-11;Müller, Hans-Peter (K2);4000",
                           "RE-12;Müller, Hans (K3);4000", "RE-13;Müller-Meier, Hans (K4);4000", "RE-14;Meier, Hans-Peter (K5);4000"}
            << QStringList{"Hans-Peter Müller-Meier;Müller-Meier Hans-Peter;4000", "Hans Müller;Müller Hans Peter;8000",
                           "HANS MÜLLER-MEIER;Rg 12;4000"}
            << 8;
        QTest::newRow("first name starting with no letter, none at all")
            << QStringList{"RE-20;Berg, 3. Stall (K1);6000", "RE-21;Berg, 3. Stall (K2);6500", "RE-22;Schulz, (K3);2500",
                           "RE-23;Berg, Stall (K4);6000"}
            << QStringList{"Berg 3. Stall;Berg 3. Stall;20000", "Schulz;Schulz;2500", "Stall Berg;RE 21;6500"} << 4;
        QTest::newRow("a number without digits, its letters as one word")
            << QStringList{"AB-CD;Müller, Anna (K1);5000", "AB-CE;Müller, Anna (K2);6000", "XY;Berg, Eva (K3);2000"}
            << QStringList{"Anna Müller;Anna Müller abcd;100", "Bank;abce;6000", "Eva;xy;2000"} << 3;
        QTest::newRow("one name in several spellings, numbers of several runs")
            << QStringList{"RE-30;Müller, Anna (K1);5000", "RE-31;MÜLLER,  anna (K2);6000", "2024-17;Müller, (K3);7000",
                           "AB12CD34;Berg, Eva (K4);2000", "XY;Müller, Anna;2000"}
            << QStringList{"Anna Müller;Rg 2024-17;7000", "Bank;abcd 34;2000", "ANNA MÜLLER;Re 31 Müller Anna;6000",
                           "Eva Berg;1234 Berg Eva;100", "Müller;xy;2000"}
            << 6;
        QTest::newRow("a name of several rows, money running out")
            << annas << QStringList{"Anna Müller;Müller Anna;6000", "Anna Müller;Müller Anna;6000", "Bank;RE 3;9000",
                                    "Hans Müller;Müller Hans;5000"}
            << 8;
    }

    void wieJedesPaar()
    {
        QFETCH(QStringList, rechnungen);
        QFETCH(QStringList, zeilen);
        QFETCH(int, paare);
        QVector<TOffeneRechnung> r;
        for (const QString& x : rechnungen)
            r.push_back(rechnung(x.section(QLatin1Char(';'), 0, 0), x.section(QLatin1Char(';'), 1, 1),
                                 x.section(QLatin1Char(';'), 2, 2).toLongLong()));
        TKontoauszug a;
        for (const QString& x : zeilen)
            a.zeilen.push_back(zeile(x.section(QLatin1Char(';'), 0, 0), x.section(QLatin1Char(';'), 1, 1),
                                     x.section(QLatin1Char(';'), 2, 2).toLongLong()));
        vergleicheMitJedemPaar(r, a, paare);
    }

    // By hand: the row's earlier invoice and the invoice's earlier row get
    // back what they gave; the new pair never exceeds what is open.
    void vonHand()
    {
        QVector<TOffeneRechnung> r{rechnung("RE-1", "A, B (1)", 3000), rechnung("RE-2", "C, D (2)", 4000)};
        TKontoauszug a;
        a.zeilen = {zeile("Bank", "RE-1", 5000), zeile("Bank", "RE-2", 1000), zeile("Bank", "x", -500)};
        ordneZahlungenZu(r, a);
        QCOMPARE(r.at(0).angewendet, TCent(3000));
        QCOMPARE(r.at(1).angewendet, TCent(1000));
        QCOMPARE(a.zeilen.at(0).rest, TCent(2000));

        QVERIFY(weiseZu(r, a, 0, 1));
        QCOMPARE(r.at(0).angewendet, TCent(0));
        QCOMPARE(r.at(0).offen, TCent(3000));
        QVERIFY(!r.at(0).zumBuchen);
        QCOMPARE(a.zeilen.at(1).rest, TCent(1000));
        QVERIFY(a.zeilen.at(1).rechnungen.isEmpty());
        QCOMPARE(r.at(1).angewendet, TCent(4000));
        QCOMPARE(r.at(1).offen, TCent(0));
        QVERIFY(r.at(1).zumBuchen);
        QCOMPARE(a.zeilen.at(0).rest, TCent(1000));
        QCOMPARE(a.zeilen.at(0).rechnungen, (QVector<int>{1}));
        QVERIFY(!weiseZu(r, a, 2, 0));
    }

    // After the bookings were read anew: the matches stay, those made by
    // hand too, but a row booked now gives back what it paid.
    void zuordnungenBleiben()
    {
        QVector<TOffeneRechnung> r{rechnung("RE-1", "A, B (1)", 3000), rechnung("RE-2", "C, D (2)", 4000)};
        TKontoauszug a;
        a.zeilen = {zeile("Bank", "RE-1", 5000), zeile("Bank", "RE-2", 1000)};
        ordneZahlungenZu(r, a);
        QVERIFY(weiseZu(r, a, 0, 1));
        QCOMPARE(a.zeilen.at(0).rest, TCent(1000));
        // Row 1 marked booked, the rests read anew as markiereGebuchte reads them.
        a.zeilen[0].rest = 5000;
        a.zeilen[1].gebucht = true;
        a.zeilen[1].rest = 0;
        behalteZuordnungen(r, a);
        QCOMPARE(r.at(1).angewendet, TCent(4000));
        QVERIFY(r.at(1).zumBuchen);
        QCOMPARE(a.zeilen.at(0).rest, TCent(1000));
        // Row 0 booked too: its payment goes back.
        a.zeilen[0].gebucht = true;
        a.zeilen[0].rest = 0;
        behalteZuordnungen(r, a);
        QCOMPARE(r.at(1).angewendet, TCent(0));
        QCOMPARE(r.at(1).offen, TCent(4000));
        QVERIFY(!r.at(1).zumBuchen);
        QCOMPARE(a.zeilen.at(0).rest, TCent(0));
        QVERIFY(a.zeilen.at(0).rechnungen.isEmpty());
    }

    // An invoice paid by two rows is paid on the later value date, whichever
    // row was applied last.
    void zahltagIstDerLetzteEingang()
    {
        QVector<TOffeneRechnung> r{rechnung("RE-1", "A, B (1)", 5000)};
        TKontoauszug a;
        a.zeilen = {zeile("Bank", "RE-1", 2000), zeile("Bank", "RE-1 Rest", 3000)};
        a.zeilen[0].datum = QDate(2024, 3, 22);
        ordneZahlungenZu(r, a);
        QCOMPARE(r.at(0).angewendet, TCent(5000));
        QCOMPARE(r.at(0).anteile.last().zeile, 1);
        QCOMPARE(r.at(0).zahlungsdatum, QDate(2024, 3, 22));
    }

    // The whole road: a file read, matched and booked; the orders carry the
    // payment, buchung the rows, and reading the file again shows them booked.
    void buchen()
    {
        kundeInDb(1, QStringLiteral("Müller"), QStringLiteral("Anna"), QStringLiteral("K12"));
        kundeInDb(2, QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("K3"));
        rechnungInDb(1, QStringLiteral("RE-10023"), 100, 1);   // 119.00
        rechnungInDb(2, QStringLiteral("RE-10024"), 100, 2);   // 119.00, paid 98.00 below
        rechnungInDb(3, QStringLiteral("RE-10025"), 100, 2);   // 119.00, name only
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahltwie = 3 WHERE id = 2"));
        // The payment's account, as the payment dialog writes it.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kontenrahmen (nID, standardkontobuchen) VALUES (1, 1200)"));
        const QByteArray datei = "20.03.2024;ANNA MUELLER;Rechnung re-10023;119,00;EUR\r\n"
                                 "21.03.2024;Hans Meier;RE-10024;98,00;EUR\r\n"
                                 "22.03.2024;Bank;Gebuehr;-5,00;EUR\r\n";
        TKontoauszug a = lies(datei);
        QCOMPARE(a.zeilen.size(), 3);
        QVector<TOffeneRechnung> r = ladeOffeneRechnungen(*m_db);
        QCOMPARE(r.size(), 3);
        QCOMPARE(r.first().id, qint64(3));  // newest first
        QCOMPARE(r.last().kunde, QStringLiteral("Müller, Anna (K12)"));
        QCOMPARE(r.last().offen, TCent(11900));
        ordneZahlungenZu(r, a);
        QCOMPARE(r.at(2).punkte, 5);
        QVERIFY(r.at(2).zumBuchen);
        QVERIFY(r.at(1).zumBuchen);
        QVERIFY(!r.at(0).zumBuchen);

        QCOMPARE(bucheZahlungen(*m_db, r, a, {0, QStringLiteral("Sparkasse 'Nord' 12345")}), 2);
        QCOMPARE(feld(1, "bezahlt"), -1.0);
        QCOMPARE(feld(1, "davonbezahlt"), 119.0);
        QCOMPARE(feld(1, "bezahltam"), tagesnummerAusDatum(QDate(2024, 3, 20)));
        QCOMPARE(m_db->oeffneAbfrage(QStringLiteral("SELECT bezahltwo FROM auftrag WHERE id = 1"))->feldAlsText("bezahltwo"),
                 QStringLiteral("Sparkasse 'Nord' 12345"));
        // 98.00 on 119.00: a part payment that stays open; no payment kind
        // chosen keeps the order's.
        QCOMPARE(feld(2, "bezahlt"), 0.0);
        QCOMPARE(feld(2, "davonbezahlt"), 98.0);
        QCOMPARE(feld(2, "bezahltwie"), 3.0);
        QCOMPARE(feld(3, "davonbezahlt"), 0.0);
        QCOMPARE(feld(1, "nKonto2"), 1200.0);
        QCOMPARE(feld(2, "nKonto2"), 1200.0);
        QCOMPARE(feld(3, "nKonto2"), 0.0);
        QCOMPARE(zahl(*m_db, "SELECT COUNT(*) FROM buchung"), 2);

        TKontoauszug wieder = lies(datei);
        QVERIFY(wieder.zeilen.at(0).gebucht);
        QVERIFY(wieder.zeilen.at(1).gebucht);
        QVERIFY(!wieder.zeilen.at(2).gebucht);
        // The part-paid invoice stays open with its rest; the booked rows pay nothing twice.
        r = ladeOffeneRechnungen(*m_db);
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(1).offen, TCent(2100));
        // "Bezahlt" shows what was paid as stored (gross), never raised by the rate.
        QCOMPARE(r.at(1).bezahlt, TCent(9800));
        ordneZahlungenZu(r, wieder);
        // Ticked without a payment applied, the part-paid invoice with its
        // earlier payment date is passed over: nothing is rewritten.
        r[1].zumBuchen = true;
        QCOMPARE(bucheZahlungen(*m_db, r, wieder, {2, QStringLiteral("Kasse")}), 0);
        QCOMPARE(feld(2, "davonbezahlt"), 98.0);
        QCOMPARE(feld(2, "bezahltwie"), 3.0);
        QCOMPARE(feld(2, "bezahltam"), tagesnummerAusDatum(QDate(2024, 3, 21)));
        QCOMPARE(zahl(*m_db, "SELECT COUNT(*) FROM buchung"), 2);
    }

    // A row that pays a marked invoice and an unmarked one is booked for the
    // marked money only: read again, it is open for the rest, which pays the
    // other invoice at the next booking; after that it is booked whole.
    void halbGebucht()
    {
        kundeInDb(1, QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("K3"));
        rechnungInDb(1, QStringLiteral("RE-10023"), 50, 1);   // 59.50, named in the purpose
        rechnungInDb(2, QStringLiteral("RE-10024"), 50, 1);   // 59.50, the name only
        const QByteArray datei = "20.03.2024;Hans Meier;Hans Meier RE-10023;119,00;EUR\r\n";
        TKontoauszug a = lies(datei);
        QVector<TOffeneRechnung> r = ladeOffeneRechnungen(*m_db);
        const auto nr = [&](qint64 id) {
            return int(std::find_if(r.cbegin(), r.cend(), [&](const TOffeneRechnung& x) { return x.id == id; }) - r.cbegin());
        };
        ordneZahlungenZu(r, a);
        QVERIFY(r.at(nr(1)).zumBuchen);
        QVERIFY(!r.at(nr(2)).zumBuchen);
        QCOMPARE(r.at(nr(2)).angewendet, TCent(5950));
        QCOMPARE(bucheZahlungen(*m_db, r, a, {}), 1);
        QCOMPARE(feld(1, "bezahlt"), -1.0);
        QCOMPARE(feld(2, "davonbezahlt"), 0.0);
        QVERIFY(!a.zeilen.first().gebucht);

        a = lies(datei);
        QVERIFY(!a.zeilen.first().gebucht);
        QCOMPARE(a.zeilen.first().gebuchtTeil, TCent(5950));
        QCOMPARE(a.zeilen.first().rest, TCent(5950));
        r = ladeOffeneRechnungen(*m_db);
        QCOMPARE(r.size(), 1);
        ordneZahlungenZu(r, a);
        QCOMPARE(r.first().angewendet, TCent(5950));
        QCOMPARE(a.zeilen.first().rest, TCent(0));
        r.first().zumBuchen = true;  // ticked by the user
        QCOMPARE(bucheZahlungen(*m_db, r, a, {}), 1);
        QCOMPARE(feld(2, "bezahlt"), -1.0);
        QCOMPARE(feld(2, "davonbezahlt"), 59.5);

        a = lies(datei);
        QVERIFY(a.zeilen.first().gebucht);
        QCOMPARE(a.zeilen.first().buchungen.size(), 2);
        // Unmarked, the row is open for its whole amount again.
        hebeGebuchtAuf(*m_db, a.zeilen.first());
        a = lies(datei);
        QVERIFY(!a.zeilen.first().gebucht);
        QCOMPARE(a.zeilen.first().rest, TCent(11900));
        QCOMPARE(zahl(*m_db, "SELECT COUNT(*) FROM buchung"), 0);
    }

    // The paid amount of an order with a header rate is kept net only under
    // net accounting, as the payment dialog keeps it.
    void nettoOderBrutto_data()
    {
        QTest::addColumn<int>("abrechnungstyp");
        QTest::addColumn<double>("davonbezahlt");
        QTest::newRow("netto") << 0 << 100.0;
        QTest::newRow("brutto") << 1 << 119.0;
    }
    void nettoOderBrutto()
    {
        QFETCH(int, abrechnungstyp);
        QFETCH(double, davonbezahlt);
        nabrechnungstyp = abrechnungstyp;
        kundeInDb(1, QStringLiteral("Müller"), QStringLiteral("Anna"), QStringLiteral("K12"));
        rechnungInDb(1, QStringLiteral("RE-10023"), abrechnungstyp == 0 ? 100 : 119, 1, 19);
        TKontoauszug a = lies("20.03.2024;Anna Mueller;RE-10023;119,00;EUR\r\n");
        QVector<TOffeneRechnung> r = ladeOffeneRechnungen(*m_db);
        QCOMPARE(r.first().offen, TCent(11900));
        ordneZahlungenZu(r, a);
        QCOMPARE(bucheZahlungen(*m_db, r, a, {}), 1);
        QCOMPARE(feld(1, "davonbezahlt"), davonbezahlt);
        QCOMPARE(feld(1, "bezahlt"), -1.0);
        nabrechnungstyp = 0;
    }

    // The list's pictures by the invoice's state, the last rule winning:
    // not billed (no billing date) 0, billed 4, settled in cash 6, handed to
    // the bookkeeping 7. Paid invoices are not listed.
    void bilder_data()
    {
        QTest::addColumn<int>("abgerechnet");
        QTest::addColumn<double>("abgerechnetam");
        QTest::addColumn<int>("nfibu");
        QTest::addColumn<int>("bild");
        QTest::newRow("ohne Abrechnungsdatum") << -1 << 0.0 << 0 << 0;
        QTest::newRow("abgerechnet") << -1 << 45352.0 << 0 << 4;
        QTest::newRow("bar") << 1 << 45352.0 << 0 << 6;
        QTest::newRow("Buchhaltung") << -1 << 45352.0 << 1 << 7;
        QTest::newRow("bar und Buchhaltung") << 1 << 45352.0 << 3 << 7;
    }
    void bilder()
    {
        QFETCH(int, abgerechnet);
        QFETCH(double, abgerechnetam);
        QFETCH(int, nfibu);
        QFETCH(int, bild);
        kundeInDb(1, QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("K3"));
        rechnungInDb(1, QStringLiteral("RE-10023"), 100, 1);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = %1, abgerechnetam = %2, nfibu = %3")
                               .arg(QString::number(abgerechnet), QString::number(abgerechnetam), QString::number(nfibu)));
        const QVector<TOffeneRechnung> r = ladeOffeneRechnungen(*m_db);
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.first().bild, bild);
    }

    // Matching takes every picture away and gives the paid one to the
    // invoices that received money; a new run starts again without any.
    void bilderNachDemAbgleich()
    {
        kundeInDb(1, QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("K3"));
        rechnungInDb(1, QStringLiteral("RE-10023"), 100, 1);
        rechnungInDb(2, QStringLiteral("RE-10024"), 100, 1);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnetam = 45352"));
        QVector<TOffeneRechnung> r = ladeOffeneRechnungen(*m_db);
        for (const TOffeneRechnung& x : std::as_const(r))
            QCOMPARE(x.bild, int(4));
        TKontoauszug a = lies("20.03.2024;Hans Meier;RE-10023;119,00;EUR\r\n");
        ordneZahlungenZu(r, a);
        const auto bildVon = [&](qint64 id) {
            return std::find_if(r.cbegin(), r.cend(), [&](const TOffeneRechnung& x) { return x.id == id; })->bild;
        };
        QCOMPARE(bildVon(1), 5);
        QCOMPARE(bildVon(2), -1);
        QCOMPARE(a.zeilen.first().rechnungen.size(), 1);
        TKontoauszug leer;
        ordneZahlungenZu(r, leer);
        QCOMPARE(bildVon(1), -1);
        QCOMPARE(bildVon(2), -1);
    }

    // A dunning fee is owed besides the invoice: the list carries it apart,
    // a payment of the invoice with or without it earns the amount point,
    // and one without it books part-paid with the fee left open.
    void mahngebuehr_data()
    {
        QTest::addColumn<QByteArray>("betrag");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<double>("bezahlt");
        QTest::addColumn<double>("davonbezahlt");
        QTest::addColumn<bool>("gebuehrOffen");
        QTest::newRow("ohne Gebühr") << QByteArray("119,00") << 7 << 0.0 << 119.0 << true;
        QTest::newRow("mit Gebühr") << QByteArray("124,00") << 7 << -1.0 << 124.0 << false;
        QTest::newRow("weder noch") << QByteArray("110,00") << 6 << 0.0 << 110.0 << false;
    }
    void mahngebuehr()
    {
        QFETCH(QByteArray, betrag);
        QFETCH(int, punkte);
        QFETCH(double, bezahlt);
        QFETCH(double, davonbezahlt);
        QFETCH(bool, gebuehrOffen);
        const auto vorher = std::pair(mahngebuehrein, ::mahngebuehr);
        mahngebuehrein = 1;
        ::mahngebuehr = {2.5, 5.0, 7.5, 10.0};
        kundeInDb(1, QStringLiteral("Meier"), QStringLiteral("Hans"), QStringLiteral("K3"));
        rechnungInDb(1, QStringLiteral("RE-10023"), 100, 1);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mahnstufe1druck = 45360, mahnstufe2druck = 45370"));
        TKontoauszug a = lies("20.03.2024;Hans Meier;Rechnung RE-10023;" + betrag + ";EUR\r\n");
        QVector<TOffeneRechnung> r = ladeOffeneRechnungen(*m_db);
        QCOMPARE(r.first().betrag, TCent(11900));
        QCOMPARE(r.first().mahngebuehr, TCent(500));
        QCOMPARE(r.first().offen, TCent(12400));
        ordneZahlungenZu(r, a);
        QCOMPARE(r.first().punkte, punkte);
        QCOMPARE(ohneMahngebuehrBezahlt(r.first()), gebuehrOffen);
        QCOMPARE(bucheZahlungen(*m_db, r, a, {}), 1);
        QCOMPARE(feld(1, "bezahlt"), bezahlt);
        QCOMPARE(feld(1, "davonbezahlt"), davonbezahlt);
        // Listed again, what is open is the rest with the fee.
        r = ladeOffeneRechnungen(*m_db);
        QCOMPARE(r.size(), bezahlt == -1.0 ? 0 : 1);
        if (!r.isEmpty())
            QCOMPARE(r.first().offen, TCent(12400) - inCent(davonbezahlt));
        std::tie(mahngebuehrein, ::mahngebuehr) = vorher;
    }

    // A failing write books nothing: no order, no buchung row.
    void eineTransaktion()
    {
        kundeInDb(1, QStringLiteral("Müller"), QStringLiteral("Anna"), QStringLiteral("K12"));
        rechnungInDb(1, QStringLiteral("RE-10023"), 100, 1);
        rechnungInDb(2, QStringLiteral("RE-10024"), 100, 1);
        TKontoauszug a = lies("20.03.2024;x;RE-10023;119,00;EUR\r\n21.03.2024;x;RE-10024;119,00;EUR\r\n");
        QVector<TOffeneRechnung> r = ladeOffeneRechnungen(*m_db);
        ordneZahlungenZu(r, a);
        m_db->fuehreSqlAus(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON buchung BEGIN "
                                          "SELECT RAISE(ABORT, 'gesperrt'); END"));
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, bucheZahlungen(*m_db, r, a, {}));
        QCOMPARE(zahl(*m_db, "SELECT COUNT(*) FROM auftrag WHERE bezahlt = -1"), 0);
        QCOMPARE(zahl(*m_db, "SELECT COUNT(*) FROM buchung"), 0);
        QVERIFY(!a.zeilen.at(0).gebucht);
    }
};

TARNISEL_TEST_MAIN(TestZahlungsabgleich)
#include "tst_zahlungsabgleich.moc"
