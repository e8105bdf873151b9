// A bank statement row taken into the cash book: the share of its amount,
// the supplier chosen by clicked words or by the learned pair, the
// designation by purpose words, and the save that writes the entry, the
// row's booked mark and the pair together or not at all.
#include "KasseTestHilfe.h"
#include "TestMain.h"
#include "bankKasseU.h"
#include "uFehler.h"
#include "uUhr.h"

// Each test starts from a fresh company database that init puts in the global DBase; db() only
// dereferences it, so it is valid only between init and the next reset.
class TestBankKasse : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TDBase& db() { return *DBase; }

    // Builds the takeover of a 23.80 bank charge that every save test starts from: half of -2380
    // cents gives 1190, the supplier id 5 matches the row that init writes, and "SPK NORD" is the
    // clicked text that the save learns as a pair.
    static TKassenUebernahme gebuehr()
    {
        TKassenUebernahme u;
        u.hash = QStringLiteral("AB12");
        u.datum = tag(2024, 3, 8);
        u.bezeichnung = QStringLiteral("Kontoführung");
        u.lieferant = 5;
        u.lieferantText = QStringLiteral("Sparkasse Nord");
        u.geklickt = QStringLiteral("SPK NORD");
        u.anteil = anteilVomBetrag(-2380, 50);
        u.mwst = 19;
        u.prozent = 50;
        return u;
    }

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }
    void init()
    {
        // The old database is released before the new one is created in the same temporary folder.
        DBase.reset();
        DBase = frischeFirmenDb(m_ordner);
        sBenutzer = QStringLiteral("tester");
        // The clock is fixed, so dates and receipt numbers do not depend on the day the test runs.
        setzeTestUhr(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
        // Net accounting with automatic receipt numbers prefixed "A" from 1000;
        // wieJederKasseneintrag overrides both settings per row.
        nabrechnungstyp = 0;
        nBelegAuto = 1;
        sBelegPraefixA = QStringLiteral("A");
        nBelegStartA = 1000;
        schreibe(db(), QStringLiteral("lieferant"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("papierkorb")},
                 {5, QStringLiteral("Sparkasse Nord"), 0});
    }

    void anteil_data()
    {
        QTest::addColumn<int>("betrag");
        QTest::addColumn<int>("prozent");
        QTest::addColumn<int>("anteil");
        // The sign of the statement amount is dropped, so a debit of -23.80 gives a positive share
        // of 2380 cents.
        QTest::newRow("ganz, abgebucht") << -2380 << 100 << 2380;
        QTest::newRow("die Hälfte") << -2380 << 50 << 1190;
        // 25 % of 1001 cents is 250.25, which is expected as 250.
        QTest::newRow("ein Viertel rundet") << 1001 << 25 << 250;
        QTest::newRow("nichts") << -500 << 0 << 0;
    }
    void anteil()
    {
        QFETCH(int, betrag);
        QFETCH(int, prozent);
        QFETCH(int, anteil);
        QCOMPARE(anteilVomBetrag(betrag, prozent), TCent(anteil));
    }

    void lieferantWahl_data()
    {
        QTest::addColumn<QString>("woerter");
        QTest::addColumn<int>("index");
        QTest::newRow("Name in den Wörtern") << QStringLiteral("SPARKASSE NORD") << 1;
        QTest::newRow("Wort im Namen") << QStringLiteral("schmied") << 0;
        // The words match only the "(4711)" in brackets in the first name, so no supplier is
        // chosen.
        QTest::newRow("Klammer zählt nicht") << QStringLiteral("4711") << -1;
        // "nord" is in both "Sparkasse Nord" (index 1) and "Nordstahl, Lager" (index 2); the later
        // one is expected.
        QTest::newRow("der letzte gewinnt") << QStringLiteral("nord") << 2;
        QTest::newRow("leer") << QString() << -1;
    }
    void lieferantWahl()
    {
        QFETCH(QString, woerter);
        QFETCH(int, index);
        const QStringList lieferanten{QStringLiteral("Schmiedebedarf Meyer (4711)"), QStringLiteral("Sparkasse Nord"),
                                      QStringLiteral("Nordstahl, Lager")};
        QCOMPARE(lieferantZuWoertern(lieferanten, woerter), index);
    }

    void bezeichnungWahl()
    {
        const QStringList b{QStringLiteral("Kontoführung"), QStringLiteral("Zinsen Konto"), QStringLiteral("Porto")};
        // "KONTO" in capitals still finds a designation, and index 1 ("Zinsen Konto") is expected
        // rather than "Kontoführung".
        QCOMPARE(bezeichnungZuWoertern(b, QStringLiteral("KONTO")), 1);
        QCOMPARE(bezeichnungZuWoertern(b, QStringLiteral("Miete")), -1);
        // The purpose words become a designation with a capital first letter and the rest in lower
        // case.
        QCOMPARE(alsBezeichnung(QStringLiteral("KONTOFUEHRUNG JUNI")), QStringLiteral("Kontofuehrung juni"));
    }

    // Half of a 23.80 charge at 19 %: 11.90 gross, 10.00 net stored; the row
    // is booked and the clicked words learned for the supplier, once.
    void uebernahme()
    {
        // The preview is read before the save, so it must equal the number that the save then
        // uses.
        const QString nummer = belegNrVorschau(db(), 1);
        const TKassenSpeicherErgebnis r = uebernimmInKasse(db(), gebuehr());
        QVERIFY2(r.ok, qPrintable(r.meldung));
        const auto t = db().oeffneAbfrage(QStringLiteral("SELECT * FROM kasse WHERE id = ?1"), {r.id});
        // A debit row is stored with neinaus 1.
        QCOMPARE(t->feldAlsInt("neinaus"), 1);
        QCOMPARE(t->feldAlsFloat("betrag"), 10.0);
        QCOMPARE(t->feldAlsFloat("mwst"), 19.0);
        QCOMPARE(t->feldAlsFloat("prozentual"), 50.0);
        QCOMPARE(t->feldAlsInt("lieferantindex"), 5);
        QCOMPARE(t->feldAlsFloat("termin"), tag(2024, 3, 8));
        QCOMPARE(t->feldAlsFloat("bezahltam"), tag(2024, 3, 8));
        QCOMPARE(t->feldAlsText("buchungsnr"), nummer);
        QVERIFY(nummer.startsWith(QLatin1Char('A')));
        QCOMPARE(zahl(db(), "SELECT COUNT(*) FROM buchung WHERE hash = 'AB12'"), 1);
        QCOMPARE(gelernterLieferant(db(), QStringLiteral("SPK NORD")), QStringLiteral("Sparkasse Nord"));
        // Two spaces between the words still find the learned pair, but the words run together do
        // not.
        const auto paar = gelerntesPaarIn(db(), QStringLiteral("SPK  NORD Entgelt Maerz"));
        QVERIFY(paar);
        QCOMPARE(paar->lieferant, QStringLiteral("Sparkasse Nord"));
        QVERIFY(!gelerntesPaarIn(db(), QStringLiteral("SPKNORD Entgelt")));

        // A second row with a new hash is booked again, yet the pair count stays 1, so learning
        // the same pair twice adds no row.
        TKassenUebernahme zweite = gebuehr();
        zweite.hash = QStringLiteral("CD34");
        QVERIFY(uebernimmInKasse(db(), zweite).ok);
        QCOMPARE(zahl(db(), "SELECT COUNT(*) FROM buchung_paare"), 1);
        const auto vorlage = kassenVorlage(db(), QStringLiteral("Kontoführung"));
        QVERIFY(vorlage);
        QCOMPARE(vorlage->mwst, 19.0);
        QCOMPARE(vorlage->prozentual.value_or(0), 50.0);
        QCOMPARE(sliderStufe(*vorlage->prozentual), 10);
    }

    // The entry is stored as the cash entry dialog stores one: net under net
    // accounting, gross under gross accounting; the booking text kept; the
    // receipt number typed when automatic numbers are off.
    void wieJederKasseneintrag_data()
    {
        QTest::addColumn<int>("abrechnung");
        QTest::addColumn<int>("belegAuto");
        QTest::addColumn<double>("betrag");
        QTest::addColumn<QString>("belegNr");  // empty: the program's next number
        QTest::addColumn<qint64>("lieferant");
        QTest::newRow("netto, Nummer vom Programm") << 0 << 1 << 10.0 << QString() << qint64(5);
        QTest::newRow("brutto, Nummer getippt, kein Lieferant") << 1 << 0 << 11.9 << QStringLiteral("B-7") << qint64(0);
    }
    void wieJederKasseneintrag()
    {
        QFETCH(int, abrechnung);
        QFETCH(int, belegAuto);
        QFETCH(double, betrag);
        QFETCH(QString, belegNr);
        QFETCH(qint64, lieferant);
        nabrechnungstyp = abrechnung;
        nBelegAuto = belegAuto;
        TKassenUebernahme u = gebuehr();
        // The typed number is always set, but it is stored only when automatic numbers are off;
        // otherwise the program's preview is expected.
        u.belegNr = QStringLiteral("B-7");
        u.buchungstext = QStringLiteral("Gebühr März");
        u.lieferant = lieferant;
        if (belegNr.isEmpty())
            belegNr = belegNrVorschau(db(), 1);
        const TKassenSpeicherErgebnis r = uebernimmInKasse(db(), u);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        const auto t = db().oeffneAbfrage(QStringLiteral("SELECT * FROM kasse WHERE id = ?1"), {r.id});
        QCOMPARE(t->feldAlsFloat("betrag"), betrag);
        QCOMPARE(t->feldAlsText("buchungsnr"), belegNr);
        QCOMPARE(t->feldAlsText("buchungstext"), QStringLiteral("Gebühr März"));
        QCOMPARE(t->feldAlsInt64("lieferantindex"), lieferant);
    }

    // A failure after the entry was written leaves neither entry, mark nor
    // pair: the row can be taken again without booking it twice.
    void allesOderNichts()
    {
        // Without the table that holds the booked mark, the save fails after the cash entry would
        // be written; the empty kasse table shows that the entry was rolled back with it.
        db().fuehreSqlAus(QStringLiteral("DROP TABLE buchung"));
        QVERIFY_THROWS_EXCEPTION(EFehler, uebernimmInKasse(db(), gebuehr()));
        QCOMPARE(zahl(db(), "SELECT COUNT(*) FROM kasse"), 0);
        QCOMPARE(zahl(db(), "SELECT COUNT(*) FROM buchung_paare"), 0);
    }

    void ohneBezeichnungAbgelehnt()
    {
        TKassenUebernahme u = gebuehr();
        u.bezeichnung.clear();
        // A missing designation is refused with a message rather than an exception, and no booked
        // mark is written.
        const TKassenSpeicherErgebnis r = uebernimmInKasse(db(), u);
        QVERIFY(!r.ok);
        QCOMPARE(r.meldung, QStringLiteral("Das Feld < Bezeichnung > darf nicht leer sein!"));
        QCOMPARE(zahl(db(), "SELECT COUNT(*) FROM buchung"), 0);
    }
};

TARNISEL_TEST_MAIN(TestBankKasse)
#include "tst_bankkasse.moc"
