// Rules of the orders window: the state picture of a row, the amounts and
// sums of the list, the month steps and the lock of the detail.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "auftragFensterU.h"

// Drives the free functions behind the orders window on hand-built rows and on plain values,
// without opening the window.
class TestAuftragFenster : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Opened afresh for each test by init and released in cleanup.
    std::unique_ptr<TDBase> m_db;

    // One row with the columns the rules read.
    std::unique_ptr<TDBTable> zeile(const QString& typ, int auftragstyp, double abgerechnetam, int abgerechnet,
                                    int bezahlt, int storniert, int nfibu, int lieferung, double gedrucktam)
    {
        // Builds a one-row result from the bound values ?1 to ?9 with the column names the rules
        // read, so no table has to be filled.
        return m_db->oeffneAbfrage(
            QStringLiteral("SELECT ?1 AS sAuftyp, ?2 AS auftragstyp, ?3 AS abgerechnetam, ?4 AS abgerechnet, "
                           "?5 AS bezahlt, ?6 AS storniert, ?7 AS nfibu, ?8 AS lieferung, ?9 AS gedrucktam"),
            {typ, auftragstyp, abgerechnetam, abgerechnet, bezahlt, storniert, nfibu, lieferung, gedrucktam});
    }

private Q_SLOTS:
    void init()
    {
        // The fresh database also resets the money settings; the loaded month names are the ones
        // the arrow texts use.
        m_db = frischeFirmenDb(m_ordner);
        ladeTagUndMonatsnamen();
    }
    void cleanup() { m_db.reset(); }

    void bild_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<int>("auftragstyp");
        QTest::addColumn<double>("abgerechnetam");
        QTest::addColumn<int>("abgerechnet");
        QTest::addColumn<int>("bezahlt");
        QTest::addColumn<int>("storniert");
        QTest::addColumn<int>("nfibu");
        QTest::addColumn<int>("lieferung");
        QTest::addColumn<double>("gedrucktam");
        QTest::addColumn<int>("bild");
        const QString auftrag = QStringLiteral("Auftrag");
        const QString bestellung = sLieferantenBestellung;
        // The other cases are variations on this row. -99 and storniert both give picture 9; a
        // nonzero nfibu gives 7 even when the order was never invoiced. A supplier order gives 10,
        // printed 11, lieferung 1 gives 12 and lieferung 2 gives 13.
        QTest::newRow("offen") << auftrag << 10 << 0.0 << 0 << 0 << 0 << 0 << 0 << 0.0 << 0;
        QTest::newRow("abgerechnet") << auftrag << 10 << 45000.0 << -1 << 0 << 0 << 0 << 0 << 45000.0 << 4;
        QTest::newRow("bezahlt") << auftrag << 10 << 45000.0 << -1 << -1 << 0 << 0 << 0 << 0.0 << 5;
        QTest::newRow("bar") << auftrag << 10 << 45000.0 << 1 << -1 << 0 << 0 << 0 << 0.0 << 6;
        QTest::newRow("Gegenbuchung") << auftrag << -99 << 45000.0 << -1 << 0 << 0 << 0 << 0 << 0.0 << 9;
        QTest::newRow("storniert") << auftrag << 10 << 45000.0 << -1 << -1 << 1 << 0 << 0 << 0.0 << 9;
        QTest::newRow("gebucht und bezahlt") << auftrag << 10 << 45000.0 << -1 << -1 << 0 << 2 << 0 << 0.0 << 7;
        QTest::newRow("gebucht, nie abgerechnet") << auftrag << 10 << 0.0 << 0 << 0 << 0 << 3 << 0 << 0.0 << 7;
        QTest::newRow("Bestellung") << bestellung << 4 << 45000.0 << -1 << -1 << 0 << 1 << 0 << 0.0 << 10;
        QTest::newRow("Bestellung gedruckt") << bestellung << 4 << 0.0 << 0 << 0 << 1 << 0 << 0 << 45000.0 << 11;
        QTest::newRow("Bestellung geliefert") << bestellung << 4 << 0.0 << 0 << 0 << 0 << 0 << 1 << 45000.0 << 12;
        QTest::newRow("Bestellung teilweise") << bestellung << 4 << 0.0 << 0 << 0 << 0 << 0 << 2 << 0.0 << 13;
    }
    void bild()
    {
        QFETCH(QString, typ);
        QFETCH(int, auftragstyp);
        QFETCH(double, abgerechnetam);
        QFETCH(int, abgerechnet);
        QFETCH(int, bezahlt);
        QFETCH(int, storniert);
        QFETCH(int, nfibu);
        QFETCH(int, lieferung);
        QFETCH(double, gedrucktam);
        QFETCH(int, bild);
        const auto z =
            zeile(typ, auftragstyp, abgerechnetam, abgerechnet, bezahlt, storniert, nfibu, lieferung, gedrucktam);
        QCOMPARE(int(auftragsBild(*z)), bild);
        // Type -99 is named "Storno"; every other row keeps its sAuftyp text.
        QCOMPARE(auftragsTypText(*z), auftragstyp == -99 ? QStringLiteral("Storno") : typ);
    }

    // The sums come from the stored values: the invoices apart from the
    // other orders, supplier orders negated, paid amounts with gross display.
    void summen()
    {
        // An open order, an invoice and its counter-record, a supplier order, and an older invoice
        // at 16 % VAT. Only the invoices carry an invoice number.
        const QString sql = QStringLiteral(
            "SELECT 'Auftrag' AS sAuftyp, 10 AS auftragstyp, '' AS rechnungsnr, 100.0 AS rechbetrag, "
            "119.0 AS rechbetrag2, 0.0 AS davonbezahlt, 0.0 AS mwst "
            "UNION ALL SELECT 'Rechnung', 10, 'RE10001', 10.005, 11.9, 11.9, 0.0 "
            "UNION ALL SELECT 'Rechnung', -99, 'RE10001', -10.005, -11.9, 11.9, 0.0 "
            "UNION ALL SELECT ?1, 4, '', 50.0, 59.5, 0.0, 0.0 "
            "UNION ALL SELECT 'alt', 10, 'RE1', 100.0, 116.0, 50.0, 16.0");
        const auto t = m_db->oeffneAbfrage(sql, {sLieferantenBestellung});
        // Walks every row with geheZuSatz and adds it in, either net or gross.
        const auto summen = [&t](bool brutto) {
            TListenSummen s;
            for (int z = 0; z < t->zeilenAnzahl(); ++z) {
                t->geheZuSatz(z);
                addiereZeile(s, *t, brutto);
            }
            return s;
        };
        const TListenSummen netto = summen(false);
        // 100.00 for the order minus 50.00 for the supplier order. In the invoices, 10.005 counts
        // as 1001 cents and its counter-record takes the same back, leaving the older invoice's
        // 100.00.
        QCOMPARE(netto.vorgaenge, TCent(10000 - 5000));
        QCOMPARE(netto.rechnungen, TCent(1001 - 1001 + 10000));
        QCOMPARE(netto.bezahlt, TCent(0));
        const TListenSummen brutto = summen(true);
        QCOMPARE(brutto.vorgaenge, TCent(11900 - 5950));
        QCOMPARE(brutto.rechnungen, TCent(1190 - 1190 + 11600));
        // 11.90, the counter-record's -11.90, and 50 net at 16 %: 58.00.
        QCOMPARE(brutto.bezahlt, TCent(5800));
    }

    void monate_data()
    {
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("zurueckMonat");
        QTest::addColumn<int>("zurueckJahr");
        QTest::addColumn<int>("vorMonat");
        QTest::addColumn<int>("vorJahr");
        // Year 0 and month 0 mean "all". Year n stands for 1997 + n, so 1 is 1998 and 27 is 2024.
        // Stepping back from January 1998 reaches "all/all", and from January 2024 reaches
        // December 2023 (12, 26).
        QTest::newRow("Alle/Alle") << 0 << 0 << 0 << 0 << 1 << 1;
        QTest::newRow("Januar 1998") << 1 << 1 << 0 << 0 << 2 << 1;
        QTest::newRow("Alle 1998") << 0 << 1 << 0 << 0 << 1 << 1;
        QTest::newRow("Januar 2024") << 1 << 27 << 12 << 26 << 2 << 27;
        QTest::newRow("Dezember 2024") << 12 << 27 << 11 << 27 << 1 << 28;
        QTest::newRow("Juni 2024") << 6 << 27 << 5 << 27 << 7 << 27;
        QTest::newRow("Alle 2024") << 0 << 27 << 12 << 26 << 1 << 27;
        QTest::newRow("März, alle Jahre") << 3 << 0 << 2 << 0 << 4 << 0;
        QTest::newRow("Dezember im letzten Jahr") << 12 << 30 << 11 << 30 << 12 << 30;
    }
    void monate()
    {
        QFETCH(int, monat);
        QFETCH(int, jahr);
        QFETCH(int, zurueckMonat);
        QFETCH(int, zurueckJahr);
        QFETCH(int, vorMonat);
        QFETCH(int, vorJahr);
        QCOMPARE(vorigerMonat({monat, jahr}), (TMonatsWahl{zurueckMonat, zurueckJahr}));
        // 30 is the last year number. In year 30 December cannot step forward and stays December
        // of that year.
        QCOMPARE(naechsterMonat({monat, jahr}, 30), (TMonatsWahl{vorMonat, vorJahr}));
    }

    void pfeile()
    {
        QCOMPARE(monatsPfeile(1).zurueck, QStringLiteral("<< Dezember"));
        QCOMPARE(monatsPfeile(1).vor, QStringLiteral("Februar >>"));
        QCOMPARE(monatsPfeile(12).vor, QStringLiteral("Januar >>"));
        QCOMPARE(monatsPfeile(7).zurueck, QStringLiteral("<< Juni"));
        // Month 0 has no back arrow, and its forward arrow puts the arrows before "Januar".
        QCOMPARE(monatsPfeile(0).zurueck, QString());
        QCOMPARE(monatsPfeile(0).vor, QStringLiteral(">> Januar"));
    }

    void sperre()
    {
        // A nonzero first value (-1 or 1) locks the detail, as does a second value of 3. With -1
        // and 1, a true third argument unlocks it.
        QVERIFY(!istDetailGesperrt(0, 0, false));
        QVERIFY(istDetailGesperrt(-1, 0, false));
        QVERIFY(istDetailGesperrt(1, 0, false));
        QVERIFY(istDetailGesperrt(0, 3, false));
        QVERIFY(!istDetailGesperrt(-1, 1, true));
    }
};

TARNISEL_TEST_MAIN(TestAuftragFenster)
#include "tst_auftragfenster.moc"
