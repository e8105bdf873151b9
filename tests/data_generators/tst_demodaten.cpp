/*
 * Checks the generated demo database and the files built from it. initTestCase writes one demo
 * file into a temporary folder and opens it, and most slots query that shared connection, so they
 * rely on it having run first. Table-driven rows give a count query with inclusive bounds, or a
 * violation query that must count zero; the other slots check stored value kinds per column, order
 * totals against their lines, ranges of heights and dates, id counters, byte-for-byte
 * reproducibility by seed and the sizes of benchmark files. Databases beside the test program are
 * checked only when present, otherwise skipped.
 */
#include "../data/DBTestHilfe.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDemoDaten.h"
#include "uFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <map>

class TestDemoDaten : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Path of the first demo file, kept so that gleicherSeedGleicheDatei can compare a second
    // generation against it byte for byte.
    QString m_demo;
    // Connection shared by the slots; created in initTestCase only after the file exists, hence
    // held by pointer.
    std::unique_ptr<TDBase> m_db;

private Q_SLOTS:
    void initTestCase()
    {
        // Stops before anything is generated when the temporary folder could not be made.
        QVERIFY(m_ordner.isValid());
        m_demo = m_ordner.filePath(QStringLiteral("demo.db3"));
        // Built from the same demoUmfang() that datenRelativZumStichtag reads its reference date
        // from, so both agree on the day.
        erzeugeDemoDatenbankDatei(m_demo, demoUmfang());
        m_db = std::make_unique<TDBase>(m_demo);
    }

    // Each row is a query returning one count and its inclusive bounds; equal bounds pin an exact
    // number, as 150 customers and 300 horses.
    void umfang_data()
    {
        QTest::addColumn<QString>("abfrage");
        QTest::addColumn<int>("mindestens");
        QTest::addColumn<int>("hoechstens");
        QTest::newRow("Kunden") << "SELECT COUNT(*) FROM besitzer" << 150 << 150;
        QTest::newRow("Pferde") << "SELECT COUNT(*) FROM pferd" << 300 << 300;
        QTest::newRow("Ställe") << "SELECT COUNT(*) FROM stall" << 5 << 20;
        QTest::newRow("Boxen") << "SELECT COUNT(*) FROM stallboxen_neu" << 100 << 1000;
        QTest::newRow("Mitarbeiter") << "SELECT COUNT(*) FROM mitarbeiter" << 2 << 10;
        QTest::newRow("Lieferanten") << "SELECT COUNT(*) FROM lieferant" << 3 << 10;
        QTest::newRow("Leistungen") << "SELECT COUNT(*) FROM leistungen WHERE Bezeichnung IN ('Beschlag vorne','Barhufbearbeitung')" << 2 << 2;
        QTest::newRow("Hufeisen") << "SELECT COUNT(*) FROM Artikel WHERE Bezeichnung LIKE 'Hufeisen%'" << 2 << 10;
        QTest::newRow("Gruppen") << "SELECT COUNT(*) FROM leistgruppen" << 1 << 10;
        QTest::newRow("Vorgänge") << "SELECT COUNT(*) FROM auftrag" << 1000 << 5000;
        QTest::newRow("Rechnungen") << "SELECT COUNT(*) FROM auftrag WHERE rechnungsnr LIKE 'RE%'" << 500 << 5000;
        QTest::newRow("bezahlt") << "SELECT COUNT(*) FROM auftrag WHERE bezahlt=-1" << 500 << 5000;
        QTest::newRow("offen") << "SELECT COUNT(*) FROM auftrag WHERE abgerechnet=-1 AND bezahlt<>-1" << 1 << 500;
        QTest::newRow("Kasse Einnahmen") << "SELECT COUNT(*) FROM kasse WHERE neinaus=0" << 20 << 1000;
        QTest::newRow("Kasse Ausgaben") << "SELECT COUNT(*) FROM kasse WHERE neinaus=1" << 20 << 1000;
        QTest::newRow("Termine kommend") << "SELECT COUNT(*) FROM termine WHERE ursprung='pferd'" << 50 << 300;
        QTest::newRow("Hufprotokolle") << "SELECT COUNT(*) FROM verbindbeschlag" << 1000 << 20000;
        // Together with the next row (300 distinct horses, 300 series rows of origin 'pferd') this
        // means each horse has exactly one rhythm series.
        QTest::newRow("Rhythmus je Pferd") << "SELECT COUNT(DISTINCT npferd) FROM termineR WHERE ursprung='pferd' AND typ=1 AND rhythmus>0 AND zeitpunkt>0" << 300 << 300;
        QTest::newRow("eine Rhythmus-Serie je Pferd") << "SELECT COUNT(*) FROM termineR WHERE ursprung='pferd'" << 300 << 300;
        // The weekday column is cast first, so a value stored as text still matches 1 to 7.
        QTest::newRow("wöchentliche Serien") << "SELECT COUNT(*) FROM termineR WHERE typ=2 AND CAST(zeitwoche AS INTEGER) BETWEEN 1 AND 7" << 2 << 20;
        QTest::newRow("monatliche Serien") << "SELECT COUNT(*) FROM termineR WHERE typ=3 AND zeitmonat BETWEEN 1 AND 28" << 2 << 20;
    }
    // Runs one row of umfang_data; a count outside the bounds fails with the actual count as
    // message.
    void umfang()
    {
        QFETCH(QString, abfrage);
        QFETCH(int, mindestens);
        QFETCH(int, hoechstens);
        // zahl reads the single value the query returns.
        const qint64 n = zahl(*m_db, abfrage);
        QVERIFY2(n >= mindestens && n <= hoechstens, qPrintable(QString::number(n)));
    }

    // Every reference reaches an existing row.
    void keineWaisen_data()
    {
        QTest::addColumn<QString>("abfrage");
        // Each row counts broken references or rule breaks; any count above zero fails in
        // keineWaisen.
        QTest::newRow("Besitzer des Pferds") << "SELECT COUNT(*) FROM pferd WHERE idAdresse NOT IN (SELECT id FROM besitzer)";
        QTest::newRow("Pferd ohne Besitzer-Verbindung") << "SELECT COUNT(*) FROM pferd WHERE id NOT IN (SELECT pferdindex FROM verbind)";
        QTest::newRow("verbind") << "SELECT COUNT(*) FROM verbind WHERE pferdindex NOT IN (SELECT id FROM pferd) OR besitzerindex NOT IN (SELECT id FROM besitzer)";
        QTest::newRow("Stall des Pferds") << "SELECT COUNT(*) FROM pferd WHERE idStall IS NOT NULL AND idStall NOT IN (SELECT id FROM stall)";
        QTest::newRow("verbindstall") << "SELECT COUNT(*) FROM verbindstall WHERE pferdindex NOT IN (SELECT id FROM pferd) OR stallindex NOT IN (SELECT id FROM stall)";
        QTest::newRow("verbindbesitzstall") << "SELECT COUNT(*) FROM verbindbesitzstall WHERE besitzerindex NOT IN (SELECT id FROM besitzer) OR stallindex NOT IN (SELECT id FROM stall)";
        // An idPferd of 0 is an empty box and needs no horse.
        QTest::newRow("Boxen") << "SELECT COUNT(*) FROM stallboxen_neu WHERE (idPferd<>0 AND idPferd NOT IN (SELECT id FROM pferd)) OR idStallIntern NOT IN (SELECT id FROM stallintern)";
        QTest::newRow("Rasse") << "SELECT COUNT(*) FROM pferd WHERE RassenIndex NOT IN (SELECT nID FROM zpferderassen)";
        QTest::newRow("Rhythmus") << "SELECT COUNT(*) FROM pferd WHERE Beschlagsrhythmus NOT IN (SELECT nID FROM zbeschlagsrhythmus)";
        // The rows split orders by type: type 11 points at a supplier, every other type at a
        // customer.
        QTest::newRow("Kunde des Vorgangs") << "SELECT COUNT(*) FROM auftrag WHERE auftragstyp<>11 AND besitzerindex NOT IN (SELECT id FROM besitzer)";
        QTest::newRow("Lieferant der Bestellung") << "SELECT COUNT(*) FROM auftrag WHERE auftragstyp=11 AND besitzerindex NOT IN (SELECT id FROM lieferant)";
        QTest::newRow("Vorgangstyp") << "SELECT COUNT(*) FROM auftrag WHERE auftragstyp NOT IN (SELECT nID FROM zauftragstyp)";
        QTest::newRow("Mitarbeiter") << "SELECT COUNT(*) FROM auftrag WHERE mitarbeiterindex IS NOT NULL AND mitarbeiterindex NOT IN (SELECT id FROM mitarbeiter)";
        QTest::newRow("Zeile ohne Vorgang") << "SELECT COUNT(*) FROM verbindauftrag WHERE auftragindex NOT IN (SELECT id FROM auftrag)";
        QTest::newRow("Zeile Leistung") << "SELECT COUNT(*) FROM verbindauftrag WHERE typ=1 AND [index] NOT IN (SELECT id FROM leistungen)";
        QTest::newRow("Zeile Artikel") << "SELECT COUNT(*) FROM verbindauftrag WHERE typ=2 AND [index] NOT IN (SELECT id FROM Artikel)";
        QTest::newRow("Zeilenart") << "SELECT COUNT(*) FROM verbindauftrag WHERE typ NOT IN (1, 2)";
        // Every line hangs on a horse link of its own order, as the orders
        // window adds it; an order without horses has one link without a horse.
        QTest::newRow("Zeile Pferd") << "SELECT COUNT(*) FROM verbindauftrag v WHERE NOT EXISTS (SELECT 1 FROM vbauftragpferd p WHERE p.nID=v.nvbauftragindex AND p.nauftragindex=v.auftragindex)";
        // A horse index of 0 is the link without a horse and is exempt.
        QTest::newRow("vbauftragpferd") << "SELECT COUNT(*) FROM vbauftragpferd WHERE nauftragindex NOT IN (SELECT id FROM auftrag) OR (npferdindex<>0 AND npferdindex NOT IN (SELECT id FROM pferd))";
        // Type 11 orders need exactly one horseless link, every other order none; a second
        // horseless link on any order is also counted.
        QTest::newRow("Vorgang ohne Pferde") << "SELECT COUNT(*) FROM auftrag a WHERE (SELECT COUNT(*) FROM vbauftragpferd v WHERE v.nauftragindex=a.id AND v.npferdindex=0) <> CASE WHEN a.auftragstyp=11 THEN 1 ELSE 0 END";
        QTest::newRow("Pferd gehört dem Kunden") << "SELECT COUNT(*) FROM vbauftragpferd v JOIN auftrag a ON a.id=v.nauftragindex WHERE v.npferdindex<>0 AND NOT EXISTS (SELECT 1 FROM verbind b WHERE b.pferdindex=v.npferdindex AND b.besitzerindex=a.besitzerindex)";
        // Orders as the new-order dialog makes them: the title of their type
        // (an invoice's names it an invoice, so its print shows the number)
        // and the main currency.
        QTest::newRow("Titel des Vorgangstyps") << "SELECT COUNT(*) FROM auftrag a JOIN zauftragstyp t ON t.nID=a.auftragstyp WHERE a.bezeichnung IS NOT t.titel";
        // The order currency must be 1 when settings name a main currency (non-zero) and 0
        // otherwise.
        QTest::newRow("Hauptwährung") << "SELECT COUNT(*) FROM auftrag WHERE waehrung <> (SELECT CASE WHEN Hauptwaehrung<>0 THEN 1 ELSE 0 END FROM settings)";
        QTest::newRow("Hufprotokoll") << "SELECT COUNT(*) FROM vbauftragpferd WHERE nhufprotokoll<>0 AND nhufprotokoll NOT IN (SELECT id FROM verbindbeschlag)";
        QTest::newRow("verbindbeschlag") << "SELECT COUNT(*) FROM verbindbeschlag WHERE pferdindex NOT IN (SELECT id FROM pferd) OR auftragindex NOT IN (SELECT id FROM auftrag)";
        QTest::newRow("Gruppenglieder") << "SELECT COUNT(*) FROM verbindleistgruppe WHERE leistgruppeindex NOT IN (SELECT id FROM leistgruppen) OR (typ=0 AND [index] NOT IN (SELECT id FROM leistungen)) OR (typ=1 AND [index] NOT IN (SELECT id FROM Artikel))";
        // A zero index means no reference and is exempt.
        QTest::newRow("Kasse") << "SELECT COUNT(*) FROM kasse WHERE (Besitzerindex<>0 AND Besitzerindex NOT IN (SELECT id FROM besitzer)) OR (pferdindex<>0 AND pferdindex NOT IN (SELECT id FROM pferd)) OR (Lieferantindex<>0 AND Lieferantindex NOT IN (SELECT id FROM lieferant))";
        QTest::newRow("vbkassepferd") << "SELECT COUNT(*) FROM vbkassepferd WHERE nkasseindex NOT IN (SELECT id FROM kasse) OR npferdindex NOT IN (SELECT id FROM pferd)";
        QTest::newRow("Termin Pferd") << "SELECT COUNT(*) FROM termine WHERE nPferd IS NOT NULL AND nPferd NOT IN (SELECT id FROM pferd)";
        QTest::newRow("Termin Vorgang") << "SELECT COUNT(*) FROM termine WHERE nVorgang IS NOT NULL AND nVorgang NOT IN (SELECT id FROM auftrag)";
        QTest::newRow("Serie Pferd") << "SELECT COUNT(*) FROM termineR WHERE ursprung='pferd' AND (npferd NOT IN (SELECT id FROM pferd) OR rhythmus NOT IN (SELECT nID FROM zbeschlagsrhythmus))";
        QTest::newRow("Rechnungsnummer") << "SELECT COUNT(*) FROM auftrag WHERE rechnungsnr IS NOT NULL AND rechnungsnr NOT IN (SELECT rechnungsnr FROM rechnungsnr)";
        // A receipt number passes if it appears in either the income or the expense numbers.
        QTest::newRow("Beleg") << "SELECT COUNT(*) FROM kasse WHERE Buchungsnr NOT IN (SELECT belegnr FROM belegnrE UNION SELECT belegnr FROM belegnrA)";
        QTest::newRow("Artikel-Lieferant") << "SELECT COUNT(*) FROM Artikel WHERE Lieferantindex NOT IN (SELECT id FROM lieferant)";
        QTest::newRow("Notizen") << "SELECT COUNT(*) FROM notizen WHERE (tabelle='besitzer' AND tabelle_id NOT IN (SELECT id FROM besitzer)) OR (tabelle='pferd' AND tabelle_id NOT IN (SELECT id FROM pferd))";
        QTest::newRow("Lastschrift ohne IBAN") << "SELECT COUNT(*) FROM besitzer WHERE zahlungsweise=3 AND COALESCE(iban,'')=''";
        // Counts repeated ids: ids 1, 2, 2 give 3 minus 2, so 1.
        QTest::newRow("doppelte Ids") << "SELECT COUNT(*) - COUNT(DISTINCT id) FROM auftrag";
        // A cash sale is a paid order; the cash book lists the order, so no
        // cash entry of the same customer, day and amount stands beside it.
        QTest::newRow("Barverkauf doppelt") << "SELECT COUNT(*) FROM kasse k JOIN auftrag a ON a.besitzerindex=k.Besitzerindex AND CAST(a.bezahltam AS INTEGER)=CAST(k.Termin AS INTEGER) AND ABS(a.davonBezahlt-k.Betrag)<0.005 WHERE k.neinaus=0";
        // Counter sales are stored net under net accounting: the catalogue's
        // net price times the count.
        QTest::newRow("Verkauf netto") << "SELECT COUNT(*) FROM kasse k WHERE k.neinaus=0 AND NOT EXISTS (SELECT 1 FROM Artikel a WHERE k.Bezeichnung='Verkauf '||a.Bezeichnung AND k.mwst=a.MwSt AND (ABS(k.Betrag-a.VKPreis1)<0.005 OR ABS(k.Betrag-2*a.VKPreis1)<0.005))";
        // The delivered count of a supplier order line is a whole number, as
        // the delivery dialog writes it.
        // The books of a configured company, so that the bookkeeping export
        // refuses nothing: invoice numbers, suppliers, accounts of the chart.
        QTest::newRow("abgerechnet ohne Rechnungsnummer") << "SELECT COUNT(*) FROM auftrag WHERE abgerechnet=-1 AND IFNULL(rechnungsnr,'')=''";
        QTest::newRow("Ausgabe ohne Lieferant") << "SELECT COUNT(*) FROM kasse WHERE neinaus=1 AND IFNULL(Lieferantindex,0)=0";
        // Gathers every account an order, a paid order's second account, a cash entry or a default
        // of the chart uses; -1 is exempt, NULL counts as outside, and the number is cast to text
        // before it is looked up.
        QTest::newRow("Konto außerhalb des Kontenrahmens") << "SELECT COUNT(*) FROM (SELECT nkonto AS k FROM auftrag UNION ALL SELECT nKonto2 FROM auftrag WHERE bezahlt=-1 UNION ALL SELECT nKonto FROM kasse UNION ALL SELECT standardkonto FROM kontenrahmen UNION ALL SELECT standardkonto2 FROM kontenrahmen UNION ALL SELECT standardkontobuchen FROM kontenrahmen UNION ALL SELECT standardkontokasse FROM kontenrahmen) WHERE k IS NOT -1 AND (k IS NULL OR CAST(k AS TEXT) NOT IN (SELECT KontoNr FROM konten))";
        // A value must survive a round trip through integer: '3' becomes 3 and '3' again and
        // passes, '2.5' becomes 2 and '2' and is counted.
        QTest::newRow("geliefert als Zahl") << "SELECT COUNT(*) FROM verbindauftrag WHERE geliefert IS NOT NULL AND CAST(CAST(geliefert AS INTEGER) AS TEXT) IS NOT geliefert";
    }
    void keineWaisen()
    {
        QFETCH(QString, abfrage);
        // QCOMPARE prints the count found, so a failure shows how many rows break the rule.
        QCOMPARE(zahl(*m_db, abfrage), 0);
    }

    // Every value lies in its column's declared kind: no text or blob in a
    // numeric column (SQLite keeps what it cannot convert as given).
    void spaltenTypen()
    {
        QStringList fehler;
        QStringList tabellen;
        // Table names are collected first, leaving out SQLite's own tables.
        for (auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"));
             !t->istEnde(); t->naechster())
            tabellen << t->feldAlsText("name");
        int geprueft = 0;
        for (const QString& tabelle : tabellen) {
            for (auto s = m_db->oeffneAbfrage(QStringLiteral("SELECT name, type FROM pragma_table_info(?1)"), {tabelle});
                 !s->istEnde(); s->naechster()) {
                const QString spalte = s->feldAlsText("name");
                // Declared types are free text, so they are upper-cased before the substring
                // tests.
                const QString typ = s->feldAlsText("type").toUpper();
                // SQLite's affinity rules, in their order.
                const bool text = !typ.contains(QLatin1String("INT"))
                                  && (typ.contains(QLatin1String("CHAR")) || typ.contains(QLatin1String("CLOB"))
                                      || typ.contains(QLatin1String("TEXT")));
                // Skips text columns, columns without a declared type and BLOB columns; for
                // example INTEGER and BIGINT are checked, VARCHAR(20) is skipped.
                if (text || typ.isEmpty() || typ.contains(QLatin1String("BLOB")))
                    continue;
                // Names are bracketed so that mixed-case or unusual table and column names still
                // parse.
                const QString abfrage = QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE typeof([%2]) IN ('text', 'blob')")
                                            .arg(tabelle, spalte);
                // Collects every offending column instead of stopping at the first, with its
                // table, column, type and count.
                if (const qint64 n = zahl(*m_db, abfrage); n > 0)
                    fehler << QStringLiteral("%1.%2 %3: %4").arg(tabelle, spalte, typ).arg(n);
                ++geprueft;
            }
        }
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1String("; "))));
        // More than 500 checked columns keeps a schema query that found nothing from passing
        // unnoticed.
        QVERIFY(geprueft > 500);
    }

    // Net is the sum of the lines in cents; gross adds the VAT per rate of
    // settings, rounded per rate.
    void summenStimmen()
    {
        // Only the first settings row is read.
        auto s = m_db->oeffneAbfrage(QStringLiteral("SELECT MwSt, mwst2 FROM settings"));
        const double satz1 = s->feldAlsFloat("MwSt");
        const double satz2 = s->feldAlsFloat("mwst2");
        // Every line must carry one of the two rates of settings.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag WHERE mwst NOT IN (%1,%2)").arg(satz1).arg(satz2)), 0);
        // At least one line uses the second rate, so the per-rate rounding below covers two rates.
        QVERIFY(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag WHERE mwst=%1").arg(satz2)) > 0);

        // Order id to rate to net sum; the inner map keeps one entry per rate, so VAT is rounded
        // once per rate.
        std::map<qint64, std::map<double, double>> nettoJeSatz;
        for (auto z = m_db->oeffneAbfrage(QStringLiteral("SELECT auftragindex, mwst, Anzahl, preis FROM verbindauftrag"));
             !z->istEnde(); z->naechster())
            nettoJeSatz[z->feldAlsInt64("auftragindex")][z->feldAlsFloat("mwst")] +=
                rundeBetrag(z->feldAlsFloat("Anzahl") * z->feldAlsFloat("preis"));
        int geprueft = 0;
        // Every order is checked, including supplier orders.
        for (auto a = m_db->oeffneAbfrage(QStringLiteral("SELECT id, rechbetrag, rechbetrag2, bezahlt, davonBezahlt FROM auftrag"));
             !a->istEnde(); a->naechster()) {
            double netto = 0, brutto = 0;
            // operator[] gives an order without lines an empty map, so such an order must have net
            // and gross of 0.
            for (const auto& [satz, summe] : nettoJeSatz[a->feldAlsInt64("id")]) {
                netto += summe;
                brutto += summe + rundeBetrag(summe * satz / 100.0);
            }
            // A tolerance below one cent absorbs floating-point noise only.
            QVERIFY2(std::abs(a->feldAlsFloat("rechbetrag") - rundeBetrag(netto)) < 0.001, qPrintable(a->feldAlsText("id")));
            QVERIFY2(std::abs(a->feldAlsFloat("rechbetrag2") - rundeBetrag(brutto)) < 0.001, qPrintable(a->feldAlsText("id")));
            // An order whose paid flag is -1 must be paid in full, its paid amount equal to its
            // gross.
            if (a->feldAlsInt("bezahlt") == -1)
                QVERIFY(std::abs(a->feldAlsFloat("davonBezahlt") - a->feldAlsFloat("rechbetrag2")) < 0.001);
            ++geprueft;
        }
        // Guards against an empty order table passing the loop.
        QVERIFY(geprueft > 1000);
    }

    // Heights at the withers in metres, as "Stockmaß (m)" shows them: ponies
    // from 0,95, horses up to 1,78, to the centimetre.
    void stockmassInMetern()
    {
        // BETWEEN is inclusive, so 0.95 and 1.78 both count; all 300 horses must lie in range.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM pferd WHERE stockmass BETWEEN 0.95 AND 1.78")), 300);
        // Animal kind 2 must stay at or below 1.40, kind 1 at or above 1.50.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM pferd WHERE nTierart = 2 AND stockmass > 1.40")), 0);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM pferd WHERE nTierart = 1 AND stockmass < 1.50")), 0);
        // Whole centimetres up to floating-point noise: 1.45 × 100 gives 144.99999999999997, which
        // is within 1e-9 of 145 and passes.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM pferd WHERE abs(stockmass * 100 - round(stockmass * 100)) > 1e-9")), 0);
    }

    // Everything lies at or before the reference date, within two years;
    // only the due shoeings lie ahead.
    void datenRelativZumStichtag()
    {
        // Day number of the reference date; 731 days below is two years of 365 plus one leap day.
        const qint64 stichtag = static_cast<qint64>(tagesnummerAusDatum(demoUmfang().referenzDatum));
        QVERIFY(zahl(*m_db, QStringLiteral("SELECT CAST(MAX(termin) AS INTEGER) FROM auftrag")) <= stichtag);
        QVERIFY(zahl(*m_db, QStringLiteral("SELECT CAST(MIN(termin) AS INTEGER) FROM auftrag")) >= stichtag - 731);
        QVERIFY(zahl(*m_db, QStringLiteral("SELECT CAST(MAX(bezahltam) AS INTEGER) FROM auftrag")) <= stichtag);
        // Upcoming horse appointments must begin on or after the reference day.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM termine WHERE ursprung='pferd' AND beginn < %1").arg(stichtag)), 0);
        // Horses keep their rhythm: hardly any is overdue on the reference date.
        QVERIFY(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM pferd WHERE naechsterBeschlag < %1").arg(stichtag - 14)) < 15);
    }

    // Each row names a table and its id column; vbauftragpferd counts by nID.
    void zaehlerStehenAufHoechsterId_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("idSpalte");
        QTest::newRow("besitzer") << "besitzer" << "id";
        QTest::newRow("pferd") << "pferd" << "id";
        QTest::newRow("auftrag") << "auftrag" << "id";
        QTest::newRow("Verbindauftrag") << "Verbindauftrag" << "id";
        QTest::newRow("vbauftragpferd") << "vbauftragpferd" << "nID";
        QTest::newRow("termine") << "termine" << "id";
        QTest::newRow("kasse") << "kasse" << "id";
    }
    void zaehlerStehenAufHoechsterId()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, idSpalte);
        // The highest id must be positive, so the table holds rows.
        const qint64 hoechste = zahl(*m_db, QStringLiteral("SELECT MAX(%1) FROM %2").arg(idSpalte, tabelle));
        QVERIFY(hoechste > 0);
        // The stored counter must equal the highest id; lower() on both sides matches names such
        // as Verbindauftrag whatever their case.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE lower(tbl)=lower('%1')").arg(tabelle)), hoechste);
        // The next id handed out follows the highest: 300 gives 301.
        QCOMPARE(m_db->naechsteIdTabelle(tabelle), static_cast<int>(hoechste + 1));
    }

    // Generating again with the same extent and seed must give the identical file.
    void gleicherSeedGleicheDatei()
    {
        const QString zweite = m_ordner.filePath(QStringLiteral("demo2.db3"));
        erzeugeDemoDatenbankDatei(zweite, demoUmfang());
        QCOMPARE(liesDatei(zweite), liesDatei(m_demo));

        TDemoUmfang anders = demoUmfang();
        // Any other seed must change the file.
        anders.seed = 815;
        const QString dritte = m_ordner.filePath(QStringLiteral("demo3.db3"));
        erzeugeDemoDatenbankDatei(dritte, anders);
        QVERIFY(liesDatei(dritte) != liesDatei(m_demo));
    }

    void benchmarkGroesse()
    {
        const QString datei = m_ordner.filePath(QStringLiteral("bench.db3"));
        // The three numbers are the sizes checked below: 400 customers, 600 horses and 3000 orders
        // not of type 11.
        erzeugeDemoDatenbankDatei(datei, benchUmfang(400, 600, 3000));
        TDBase db(datei);
        auto t = db.oeffneAbfrage(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM besitzer) AS k, (SELECT COUNT(*) FROM pferd) AS p, "
            "(SELECT COUNT(*) FROM auftrag WHERE auftragstyp<>11) AS a, "
            "(SELECT COUNT(*) FROM verbindauftrag WHERE auftragindex NOT IN (SELECT id FROM auftrag)) AS w"));
        QCOMPARE(t->feldAlsInt("k"), 400);
        QCOMPARE(t->feldAlsInt("p"), 600);
        QCOMPARE(t->feldAlsInt("a"), 3000);
        QCOMPARE(t->feldAlsInt("w"), 0);
    }

    // A benchmark database spreads its orders over the years asked for.
    void benchmarkJahre()
    {
        const QString datei = m_ordner.filePath(QStringLiteral("jahre.db3"));
        // The last argument is the number of years; the first order must fall in the third year
        // back.
        const TDemoUmfang umfang = benchUmfang(100, 150, 2000, 4711, 3);
        erzeugeDemoDatenbankDatei(datei, umfang);
        TDBase db(datei);
        const qint64 stichtag = static_cast<qint64>(tagesnummerAusDatum(umfang.referenzDatum));
        const qint64 erster = zahl(db, QStringLiteral("SELECT CAST(MIN(termin) AS INTEGER) FROM auftrag"));
        // With three years the first order lies from stichtag − 1096 up to, but not including,
        // stichtag − 730.
        QVERIFY2(erster >= stichtag - 3 * 365 - 1 && erster < stichtag - 2 * 365, qPrintable(QString::number(erster)));
        // One rhythm series per horse, so 150 for 150 horses.
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM termineR WHERE ursprung='pferd'")), 150);
    }

    // The build writes the demo and the empty database beside the program.
    void datenbankenDesBuilds_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("kunden");
        QTest::newRow("Demo") << "tarnisel_demo.db3" << 150;
        QTest::newRow("leer") << "tarnisel_d.db3" << 0;
    }
    void datenbankenDesBuilds()
    {
        QFETCH(QString, datei);
        QFETCH(int, kunden);
        // The files are looked for in the test program's folder.
        const QString pfad = testBinOrdner() + QStringLiteral("/") + datei;
        // Skips the row when the build did not write the databases.
        if (!QFile::exists(pfad))
            QSKIP("Die Datenbanken des Builds fehlen (Ziel databases nicht gebaut).");
        TDBase db(pfad);
        auto t = db.oeffneAbfrage(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM besitzer) AS k, (SELECT db_version FROM _dbversion) AS v"));
        QCOMPARE(t->feldAlsInt("k"), kunden);
        // The version is compared as text exactly as stored, so any change in how it is written
        // fails.
        QCOMPARE(t->feldAlsText("v"), QStringLiteral("8.80000019073486"));
    }
};

// Expands to the test program's entry point running this class.
TARNISEL_TEST_MAIN(TestDemoDaten)
#include "tst_demodaten.moc"
