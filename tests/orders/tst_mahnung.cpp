// Dunning levels, the due state in whole days, the level the next letter
// prints, fees as money, and the counters of the side menu.
#include "AuftragTestHilfe.h"
#include "TestAnweisungen.h"
#include "TestMain.h"
#include "mahnungU.h"

#include <QRandomGenerator>

namespace {

const double kHeute = 45366;  // 15 March 2024

// Days ago as a day number; -1: not printed (0).
double vor(int tage)
{
    return tage < 0 ? 0.0 : kHeute - tage;
}

// The rule for every number of letters at once, as a condition on any row
// (the keys of the ranges hold for a printing date above 0).
TSqlBedingung faelligInSql(double arbeitsdatum)
{
    TSqlBedingung b{QStringLiteral("(gedrucktam > 0.0 AND ("), {}};
    for (int folge = 0; folge <= 4; ++folge) {
        const TSqlBedingung teil = sqlMahnungFaelligBeiFolge(folge, arbeitsdatum);
        b.sql += (folge == 0 ? QStringLiteral("(") : QStringLiteral(" OR (")) + teil.sql + QLatin1Char(')');
        b.parameter += teil.parameter;
    }
    b.sql += QStringLiteral("))");
    return b;
}

}  // namespace

class TestMahnung : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { setzeAbrechnungsVorgaben(); }

    void stufen_data()
    {
        QTest::addColumn<int>("gedruckt");
        QTest::addColumn<QList<int>>("briefe");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("faellig");
        QTest::addColumn<int>("druckstufe");
        const QList<int> keine{-1, -1, -1, -1};
        QTest::newRow("14 Tage: Stufe 0") << 14 << keine << 0 << false << 0;
        QTest::newRow("15 Tage: Stufe 1, fällig") << 15 << keine << 1 << true << 1;
        QTest::newRow("Brief 1 vor 10 Tagen") << 30 << QList<int>{10, -1, -1, -1} << 2 << false << 1;
        QTest::newRow("Brief 1 vor 15 Tagen") << 30 << QList<int>{15, -1, -1, -1} << 2 << true << 2;
        QTest::newRow("alle Briefe, der vierte vor 15 Tagen") << 120 << QList<int>{90, 70, 50, 15} << 4 << true << 4;
        QTest::newRow("alle Briefe, der vierte vor 14 Tagen") << 120 << QList<int>{90, 70, 50, 14} << 4 << false << 4;
        QTest::newRow("100 Tage alt, kein Brief") << 100 << keine << 4 << true << 1;
        QTest::newRow("Brief 1 vor 3 Tagen") << 100 << QList<int>{3, -1, -1, -1} << 4 << false << 1;
        QTest::newRow("nie gedruckt") << -1 << keine << 0 << false << 0;
        QTest::newRow("Stufe 3") << 43 << QList<int>{28, 15, -1, -1} << 3 << true << 3;
    }
    void stufen()
    {
        QFETCH(int, gedruckt);
        QFETCH(QList<int>, briefe);
        QFETCH(int, stufe);
        QFETCH(bool, faellig);
        QFETCH(int, druckstufe);
        TMahnDaten d;
        d.gedrucktam = vor(gedruckt);
        for (int i = 0; i < 4; ++i)
            d.briefGedruckt[i] = vor(briefe[i]);
        d.rechbetrag2 = 119;
        QCOMPARE(mahnstufe(d, kHeute), stufe);
        QCOMPARE(istMahnungFaellig(d, kHeute), faellig);
        QCOMPARE(druckMahnstufe(d, kHeute), druckstufe);
    }

    void ganzeTage()
    {
        // Printed late on one day, counted early on the next: one whole day.
        TMahnDaten d;
        d.gedrucktam = kHeute - 15 + 0.9;
        QCOMPARE(mahnstufe(d, kHeute + 0.1), 1);
        d.briefGedruckt[0] = kHeute - 14 + 0.9;
        d.gedrucktam = kHeute - 40;
        bool faellig = true;
        QVERIFY(pruefeMahnabstand(1, d, faellig, kHeute + 0.1));
        QVERIFY(!faellig);
        faellig = true;
        QVERIFY(!pruefeMahnabstand(1, d, faellig, kHeute + 1.0));
        QVERIFY(faellig);
    }

    void gebuehren_data()
    {
        QTest::addColumn<QList<int>>("briefe");
        QTest::addColumn<int>("waehrung");
        QTest::addColumn<qint64>("gebuehr");
        QTest::newRow("Briefe 1 und 3: Stufe 3") << QList<int>{30, -1, 10, -1} << 1 << qint64(1010);
        QTest::newRow("kein Brief") << QList<int>{-1, -1, -1, -1} << 1 << qint64(0);
        QTest::newRow("Brief 4") << QList<int>{30, 20, 10, 5} << 1 << qint64(1500);
        QTest::newRow("in der Basiswährung") << QList<int>{30, -1, -1, -1} << 0 << qint64(215);
    }
    void gebuehren()
    {
        QFETCH(QList<int>, briefe);
        QFETCH(int, waehrung);
        QFETCH(qint64, gebuehr);
        mahngebuehr = {1.10, 2.5, 10.10, 15.0};
        Eurofaktor1 = 1.95583;
        TMahnDaten d;
        d.waehrung = waehrung;
        for (int i = 0; i < 4; ++i)
            d.briefGedruckt[i] = vor(briefe[i]);
        QCOMPARE(holeMahngebuehr(d), gebuehr);
    }

    void zaehlen()
    {
        QTemporaryDir ordner;
        auto db = frischeFirmenDb(ordner);
        tdArbeitsdatum = tDatumAus(kHeute);
        const QStringList spalten = QString::fromLatin1(
            "id,papierkorb,abgerechnet,gedrucktam,storniert,bezahlt,auftragstyp,rechbetrag2,mahnstufe1druck").split(QLatin1Char(','));
        // id, bin, billed, printed, cancelled, paid, type, gross, letter 1
        const QList<QVariantList> zeilen = {
            {1, 0, -1, vor(20), 0, 0, 10, 119.0, 0.0},    // open, due
            {2, 0, -1, vor(20), 0, 0, 10, 119.0, vor(5)},  // open, letter running
            {3, 0, -1, vor(20), 0, 0, 10, 0.0, 0.0},      // open, nothing to pay
            {4, 0, -1, vor(5), QVariant(), QVariant(), 10, 50.0, 0.0},  // open, too young
            {5, 0, -1, vor(20), 0, -1, 10, 119.0, 0.0},   // paid
            {6, 0, -1, vor(20), 1, 0, 10, 119.0, 0.0},    // cancelled
            {7, 0, -1, vor(20), 0, 0, -99, -119.0, 0.0},  // counter-record
            {8, 1, -1, vor(20), 0, 0, 10, 119.0, 0.0},    // recycle bin
            {9, 0, -1, 0.0, 0, 0, 10, 119.0, 0.0},        // never printed
            {10, 0, 0, vor(20), 0, 0, 10, 119.0, 0.0},    // not billed
        };
        for (const QVariantList& z : zeilen)
            schreibe(*db, QStringLiteral("auftrag"), spalten, z);
        zaehleMahnungen(*db);
        QCOMPARE(nOffeneRechnungen, 4);
        QCOMPARE(nFaelligeMahnungen, 1);
    }

    // The count of due letters runs the rule in SQL (sqlMahnungFaelligBeiFolge): on
    // every row of a grid of printing dates, letters, amounts, paid marks,
    // working dates and level settings it says what istMahnungFaellig says
    // of the row as read, and the side menu's count, which counts it in
    // ranges of the open invoices' index, counts those rows.
    void faelligInSqlWieDieRegel_data()
    {
        QTest::addColumn<double>("arbeitsdatum");
        QTest::addColumn<QList<int>>("stufen");
        for (const double datum : {kHeute, kHeute + 0.75, -0.25, 3.0e6})
            for (const QList<int>& stufen : {QList<int>{14, 28, 42, 56}, QList<int>{10, 5, 30, 20}, QList<int>{0, 0, 0, 0},
                                              QList<int>{-3, 7, 7, 100}})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2,%3,%4,%5")
                                             .arg(datum)
                                             .arg(stufen[0])
                                             .arg(stufen[1])
                                             .arg(stufen[2])
                                             .arg(stufen[3])))
                    << datum << stufen;
    }
    void faelligInSqlWieDieRegel()
    {
        QFETCH(double, arbeitsdatum);
        QFETCH(QList<int>, stufen);
        QTemporaryDir ordner;
        auto db = frischeFirmenDb(ordner);
        for (int i = 0; i < 4; ++i)
            Mahnstufe[std::size_t(i)] = stufen[i];
        const QList<QVariant> daten = {QVariant(), 0.0, -0.5, 0.25, kHeute, kHeute + 0.99, vor(3), vor(5), vor(7) + 0.5,
                                       vor(10), vor(14), vor(15), vor(28), vor(29), vor(43), vor(60), vor(400), 2958466.0,
                                       -693594.0, 1.0e300, qint64(45300)};
        const QList<QVariant> betraege = {QVariant(), 0.0, 0.01, -5.0, qint64(3)};
        const QList<QVariant> bezahlt = {QVariant(), 0, 1, -1.5, qint64(4294967295LL), 2.5};
        QRandomGenerator zufall(4711);
        const auto eines = [&](const QList<QVariant>& werte) { return werte[zufall.bounded(int(werte.size()))]; };
        {
            TTransaktion transaktion(*db);
            for (int id = 1; id <= 3000; ++id) {
                QVariantList zeile{id, -1, 0, 10, eines(daten), eines(betraege), eines(bezahlt)};
                // Letters printed in order, each a date of the grid or none.
                for (int brief = 0; brief < 4; ++brief)
                    zeile << (zufall.bounded(3) == 0 ? QVariant(0.0) : eines(daten));
                schreibe(*db, QStringLiteral("auftrag"),
                         QString::fromLatin1("id,abgerechnet,papierkorb,auftragstyp,gedrucktam,rechbetrag2,bezahlt,"
                                             "mahnstufe1druck,mahnstufe2druck,mahnstufe3druck,mahnstufe4druck")
                             .split(QLatin1Char(',')),
                         zeile);
            }
            transaktion.bestaetige();
        }
        int faellige = 0;
        const TSqlBedingung faellig = faelligInSql(arbeitsdatum);
        for (auto t = db->oeffneAbfrage(QStringLiteral("SELECT *, %1 AS inSql FROM auftrag").arg(faellig.sql), faellig.parameter);
             !t->istEnde(); t->naechster()) {
            const TMahnDaten d = mahnDatenAus(*t);
            const bool regel = d.rechbetrag2 > 0 && d.bezahlt != -1 && istMahnungFaellig(d, arbeitsdatum);
            faellige += regel ? 1 : 0;
            QVERIFY2(regel == (t->feldAlsInt("inSql") == 1),
                     qPrintable(QStringLiteral("id %1: Regel %2").arg(t->feldAlsInt("id")).arg(regel)));
        }
        // The grid holds due invoices whenever the levels let any be due.
        if (arbeitsdatum == kHeute && stufen[0] == 14)
            QVERIFY(faellige > 50);
        TDatum datum;
        datum.datum = arbeitsdatum;
        tdArbeitsdatum = datum;
        zaehleMahnungen(*db);
        QCOMPARE(nFaelligeMahnungen, faellige);
        QCOMPARE(nOffeneRechnungen,
                 int(db->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM auftrag WHERE gedrucktam > 0.0"))->feldAlsInt("n")));
    }

    // A text where a date or amount belongs is no number: the count goes on
    // and takes it as 0 (the invoice is open, not due).
    void zaehlenMitTextStattZahl()
    {
        QTemporaryDir ordner;
        auto db = frischeFirmenDb(ordner);
        tdArbeitsdatum = tDatumAus(kHeute);
        const QStringList spalten =
            QString::fromLatin1("id,papierkorb,abgerechnet,gedrucktam,bezahlt,auftragstyp,rechbetrag2").split(QLatin1Char(','));
        schreibe(*db, QStringLiteral("auftrag"), spalten, {1, 0, -1, vor(20), 0, 10, 119.0});
        schreibe(*db, QStringLiteral("auftrag"), spalten, {2, 0, -1, QStringLiteral("gestern"), 0, 10, 119.0});
        schreibe(*db, QStringLiteral("auftrag"), spalten, {3, 0, -1, vor(20), 0, 10, QStringLiteral("viel")});
        zaehleMahnungen(*db);
        QCOMPARE(nOffeneRechnungen, 3);
        QCOMPARE(nFaelligeMahnungen, 1);
    }

    // The count reads the open invoices, however many paid ones there are:
    // ten years of paid invoices cost it nothing.
    void zaehlenLiestNurOffeneRechnungen()
    {
        QTemporaryDir ordner;
        auto db = frischeFirmenDb(ordner);
        tdArbeitsdatum = tDatumAus(kHeute);
        const QStringList spalten =
            QString::fromLatin1("id,papierkorb,abgerechnet,gedrucktam,bezahlt,auftragstyp,rechbetrag2").split(QLatin1Char(','));
        const auto schreibeRechnungen = [&](int von, int bis, int bezahlt) {
            TTransaktion transaktion(*db);
            for (int id = von; id < bis; ++id)
                schreibe(*db, QStringLiteral("auftrag"), spalten, {id, 0, -1, vor(20 + id % 300), bezahlt, 10, 119.0});
            transaktion.bestaetige();
        };
        const auto kosten = [&] {
            TAnweisungsKosten k(db->handle());
            zaehleMahnungen(*db);
            return k.schritte();
        };
        schreibeRechnungen(1, 21, 0);
        schreibeRechnungen(100, 200, -1);
        const qint64 wenige = kosten();
        QCOMPARE(nOffeneRechnungen, 20);
        schreibeRechnungen(200, 5200, -1);
        const qint64 viele = kosten();
        QCOMPARE(nOffeneRechnungen, 20);
        QVERIFY2(viele <= wenige + wenige / 10, qPrintable(QStringLiteral("%1 %2").arg(wenige).arg(viele)));
    }
};

TARNISEL_TEST_MAIN(TestMahnung)
#include "tst_mahnung.moc"
