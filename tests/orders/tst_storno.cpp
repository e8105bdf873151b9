// Cancelling a billed invoice by a counter-record in one transaction (NULLs
// kept, quotes copied, lines once), the refusals, and the recycle bin that
// takes no billed or posted invoice.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "auftragSummenU.h"
#include "stornoU.h"

// Ids above those the allocator hands out to the new rows.
constexpr qint64 kRechnung = 5001;

// Each test runs on a fresh company database that init builds anew, holding only the billed
// invoice kRechnung and its two lines, so no test sees rows another one wrote.
class TestStorno : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // Replaced in init before every test and released in cleanupTestCase; it is built from
    // m_ordner, which is declared first and so outlives it.
    std::unique_ptr<TDBase> m_db;

    TDBase& db() { return *m_db; }
    // Reads one auftrag row by id through a bound parameter, letting the tests inspect any column
    // of the invoice or of its counter-record.
    std::unique_ptr<TDBTable> zeile(qint64 id)
    {
        return db().oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?1"), {id});
    }
    // Every counting query passed here must name its count column n, the only column this helper
    // reads.
    int anzahl(const QString& sql) { return db().oeffneAbfrage(sql)->feldAlsInt(QStringLiteral("n")); }

    // Invoice 1: billed, two lines (2 × 50,00 at 19 %, 1 × 10,00 at 7 %),
    // an address with quotes, no remark (NULL).
    void schreibeRechnung()
    {
        TTestAuftrag a;
        a.id = kRechnung;
        // -1 marks the invoice billed, which pruefeStorno requires; offenerVorgangNichtStornierbar
        // undoes it together with abgerechnetam.
        a.abgerechnet = -1;
        a.waehrung = 0;
        schreibeAuftrag(db(), a);
        // The stored amounts match the lines: net 2 × 50 + 10 = 110, gross 119 + 10.70 = 129.70.
        // The address carries a double quote and an SQL-doubled single quote so the copy can be
        // checked letter for letter; bemerkung is never set and stays NULL.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechnungsnr = 'RE10001', abgerechnetam = 45366, gedrucktam = 45366,"
                                         " adresse = 'Stall \"Am Berg\", O''Brien', rechbetrag = 110, rechbetrag2 = 129.7,"
                                         " nfibu = 0 WHERE id = 5001"));
        // Line ids live in verbindauftrag, so 5001 here does not clash with the invoice id.
        schreibePosten(db(), 5001, kRechnung, 2, 50, 19);
        schreibePosten(db(), 5002, kRechnung, 1, 10, 7);
    }

private Q_SLOTS:
    void init()
    {
        // Dropping the previous connection first closes the old database before a fresh one is
        // built in the same folder.
        m_db.reset();
        m_db = frischeFirmenDb(m_ordner);
        // gegenbuchung expects this name in erstelltvon, so the counter-record takes its creator
        // from this global user.
        sBenutzer = QStringLiteral("Anna");
        schreibeRechnung();
    }
    void cleanupTestCase() { m_db.reset(); }

    void gegenbuchung()
    {
        QCOMPARE(pruefeStorno(db(), kRechnung).pruefung, TStornoPruefung::Moeglich);
        // The counter-record is a new auftrag row, so its id must be positive and differ from the
        // invoice it cancels.
        const qint64 storno = storniereRechnung(db(), kRechnung);
        QVERIFY(storno > 0 && storno != kRechnung);
        QCOMPARE(zeile(kRechnung)->feldAlsInt("storniert"), 1);
        const auto s = zeile(storno);
        // The counter-record has type -99, keeps the invoice number, negates both amounts (110 →
        // -110, 129.7 → -129.7), clears the print date and stays unposted and billed.
        QCOMPARE(s->feldAlsInt("auftragstyp"), -99);
        QCOMPARE(s->feldAlsText("bezeichnung"), QStringLiteral("Storno"));
        QCOMPARE(s->feldAlsText("rechnungsnr"), QStringLiteral("RE10001"));
        QCOMPARE(s->feldAlsFloat("rechbetrag"), -110.0);
        QCOMPARE(s->feldAlsFloat("rechbetrag2"), -129.7);
        QCOMPARE(s->feldAlsFloat("gedrucktam"), 0.0);
        QCOMPARE(s->feldAlsInt("nfibu"), 0);
        QCOMPARE(s->feldAlsText("erstelltvon"), QStringLiteral("Anna"));
        QCOMPARE(s->feldAlsInt("abgerechnet"), -1);
        // The SQL doubling of the single quote is gone after the copy: the text reads back exactly
        // as first written.
        QCOMPARE(s->feldAlsText("adresse"), QStringLiteral("Stall \"Am Berg\", O'Brien"));
        // NULL stays NULL (never the empty text), numbers stay numbers.
        QVERIFY(s->istNull("bemerkung"));
        QVERIFY(s->istNull("bezahltam"));
        QVERIFY(s->istNull("storniert"));
        // SQLite keeps a storage class per value; copying through text would turn abgerechnetam or
        // besitzerindex into text, and this count would then be 0.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) AS n FROM auftrag WHERE id = %1 AND typeof(abgerechnetam) = 'real'"
                                       " AND typeof(besitzerindex) = 'integer'")
                            .arg(storno)),
                 1);
        const auto z = db().oeffneAbfrage(QStringLiteral("SELECT * FROM verbindauftrag WHERE auftragindex = ?1 ORDER BY id"),
                                          {storno});
        // Both lines are copied once, each marked nr -99 and nvbauftragindex -1; the first line's
        // price stays +50, so the negative totals come from the header being a counter-record.
        QCOMPARE(z->zeilenAnzahl(), 2);
        QCOMPARE(z->feldAlsText("nr"), QStringLiteral("-99"));
        QCOMPARE(z->feldAlsInt("nvbauftragindex"), -1);
        QCOMPARE(z->feldAlsFloat("preis"), 50.0);
        // The counter-record counts negatively.
        const TAuftragsSummen summen = berechneAuftragsSummen(db(), storno);
        // -11000 = -(2 × 5000 + 1000) cents; brutto adds 19 % on 100 and 7 % on 10: -(11000 + 1900
        // + 70).
        QCOMPARE(summen.netto, TCent(-11000));
        QCOMPARE(summen.brutto, TCent(-12970));
    }

    void zweitesStornoVerweigert()
    {
        const qint64 storno = storniereRechnung(db(), kRechnung);
        // After one cancellation the invoice reports SchonStorniert and the counter-record itself
        // IstStorno, so neither can be cancelled again.
        QCOMPARE(pruefeStorno(db(), kRechnung).pruefung, TStornoPruefung::SchonStorniert);
        QCOMPARE(pruefeStorno(db(), storno).pruefung, TStornoPruefung::IstStorno);
        QCOMPARE(stornoMeldung(TStornoPruefung::SchonStorniert), QStringLiteral("Sie haben diese Rechnung bereits storniert."));
        // The refused second call must throw and must not leave a second -99 row, as the count
        // below checks.
        QVERIFY_THROWS_EXCEPTION(EFehler, storniereRechnung(db(), kRechnung));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) AS n FROM auftrag WHERE auftragstyp = -99")), 1);
    }

    void offenerVorgangNichtStornierbar()
    {
        // Clearing both billing marks makes the invoice an open order, which cannot be cancelled;
        // id 99 has no row at all.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = 0, abgerechnetam = NULL WHERE id = 5001"));
        QCOMPARE(pruefeStorno(db(), kRechnung).pruefung, TStornoPruefung::NichtAbgerechnet);
        QCOMPARE(pruefeStorno(db(), 99).pruefung, TStornoPruefung::FehltDatensatz);
        QCOMPARE(stornoFrage(QStringLiteral("RE7")), QStringLiteral("Wollen Sie die Rechnung RE7 wirklich stornieren?"));
    }

    void stornoZeilenNichtNochmals()
    {
        // A third line already numbered -99 looks like a copied counter-line; the cancellation
        // skips it, so two lines, not three, follow the counter-record.
        schreibePosten(db(), 5003, kRechnung, 1, 5, 19);
        db().fuehreSqlAus(QStringLiteral("UPDATE verbindauftrag SET nr = '-99' WHERE id = 5003"));
        const qint64 storno = storniereRechnung(db(), kRechnung);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) AS n FROM verbindauftrag WHERE auftragindex = %1").arg(storno)), 2);
    }

    void fehlerHinterlaesstNichts()
    {
        // The trigger aborts inserting any counter-line, so the cancellation fails; the checks
        // show nothing stays: storniert still NULL, one auftrag row, the original two lines.
        db().fuehreSqlAus(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON verbindauftrag WHEN NEW.nr = '-99'"
                                         " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        QVERIFY_THROWS_EXCEPTION(EFehler, storniereRechnung(db(), kRechnung));
        QVERIFY(zeile(kRechnung)->istNull("storniert"));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) AS n FROM auftrag")), 1);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) AS n FROM verbindauftrag")), 2);
    }

    // aenderung is a SET clause applied to the invoice before the check; empty leaves it billed.
    // Posting (nfibu not 0) wins over a cancellation, and a counter-record counts as billed.
    void papierkorb_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("pruefung");
        QTest::newRow("abgerechnet") << "" << int(TPapierkorbPruefung::Abgerechnet);
        QTest::newRow("bar abgerechnet") << "abgerechnet = 1" << int(TPapierkorbPruefung::Abgerechnet);
        QTest::newRow("gebucht") << "abgerechnet = 0, nfibu = 1" << int(TPapierkorbPruefung::Gebucht);
        QTest::newRow("storniert") << "storniert = 1" << int(TPapierkorbPruefung::Moeglich);
        QTest::newRow("storniert und gebucht") << "storniert = 1, nfibu = 2" << int(TPapierkorbPruefung::Gebucht);
        QTest::newRow("Gegenbuchung") << "auftragstyp = -99" << int(TPapierkorbPruefung::Abgerechnet);
        // The open row clears the billing mark, the billing date and the invoice number together.
        QTest::newRow("offen") << "abgerechnet = 0, abgerechnetam = 0, rechnungsnr = ''" << int(TPapierkorbPruefung::Moeglich);
    }
    void papierkorb()
    {
        QFETCH(QString, aenderung);
        QFETCH(int, pruefung);
        // The clause is pasted into the SQL text, so each data row must hold valid SQL.
        if (!aenderung.isEmpty()) db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET %1 WHERE id = 5001").arg(aenderung));
        QCOMPARE(int(pruefePapierkorb(db(), kRechnung)), pruefung);
        // For refused rows the move must throw and leave neither the papierkorb flag nor a bin
        // row; allowed rows are only classified here.
        if (pruefung != int(TPapierkorbPruefung::Moeglich)) {
            QVERIFY_THROWS_EXCEPTION(EFehler, verschiebeInPapierkorb(db(), kRechnung));
            QCOMPARE(zeile(kRechnung)->feldAlsInt("papierkorb"), 0);
            QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) AS n FROM papierkorb WHERE [index] = 5001")), 0);
        }
    }

    void inDenPapierkorb()
    {
        // Same reset as the open row of papierkorb_data, so the move is allowed.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = 0, abgerechnetam = 0, rechnungsnr = '' WHERE id = 5001"));
        // Three appointments point at the invoice through nvorgang and differ only in ursprung;
        // the count after the move shows only two of them follow it into the bin.
        schreibe(db(), QStringLiteral("termine"), QString::fromLatin1("id,ursprung,nvorgang,papierkorb").split(QLatin1Char(',')),
                 {5, QStringLiteral("vorgang"), kRechnung, 0});
        schreibe(db(), QStringLiteral("termine"), QString::fromLatin1("id,ursprung,nvorgang,papierkorb").split(QLatin1Char(',')),
                 {6, QStringLiteral("Vorg."), kRechnung, 0});
        schreibe(db(), QStringLiteral("termine"), QString::fromLatin1("id,ursprung,nvorgang,papierkorb").split(QLatin1Char(',')),
                 {7, QStringLiteral("kasse"), kRechnung, 0});
        verschiebeInPapierkorb(db(), kRechnung);
        QCOMPARE(zeile(kRechnung)->feldAlsInt("papierkorb"), 1);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) AS n FROM termine WHERE papierkorb = 1")), 2);
        // One bin row records the invoice under table Auftrag, with its id in index and an ID of
        // its own.
        const auto p = db().oeffneAbfrage(QStringLiteral("SELECT * FROM papierkorb"));
        QCOMPARE(p->zeilenAnzahl(), 1);
        QCOMPARE(p->feldAlsText("name"), QStringLiteral("AUF10002"));
        QCOMPARE(p->feldAlsText("tabelle"), QStringLiteral("Auftrag"));
        QCOMPARE(p->feldAlsInt64("index"), kRechnung);
        QVERIFY(p->feldAlsInt64("ID") > 0);
    }

    void papierkorbArt_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QString>("art");
        // Starting from the billed invoice: a paid mark turns Rechnung into Bezahlt except under
        // abgerechnet = 1; storniert or type -99 give Storno; nfibu 2 outranks the cancellation.
        QTest::newRow("Rechnung") << "" << "Rechnung";
        QTest::newRow("Auftrag") << "abgerechnetam = 0" << "Auftrag";
        QTest::newRow("Bezahlt") << "bezahlt = -1" << "Bezahlt";
        QTest::newRow("Kasse") << "bezahlt = -1, abgerechnet = 1" << "Rechnung";
        QTest::newRow("Storno") << "storniert = 1" << "Storno";
        QTest::newRow("Gegenbuchung") << "auftragstyp = -99" << "Storno";
        QTest::newRow("FiBu") << "nfibu = 2, storniert = 1" << "FiBu";
    }
    void papierkorbArt()
    {
        QFETCH(QString, aenderung);
        QFETCH(QString, art);
        if (!aenderung.isEmpty()) db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET %1 WHERE id = 5001").arg(aenderung));
        // The leading :: reaches the free function, which this slot's own name would otherwise
        // hide.
        QCOMPARE(::papierkorbArt(db(), kRechnung), art);
    }
};

TARNISEL_TEST_MAIN(TestStorno)
#include "tst_storno.moc"
