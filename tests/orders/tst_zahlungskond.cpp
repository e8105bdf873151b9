// Payment conditions: the three ways to load one, the columns billing copies,
// the deduction of the terms and the text of the "Skonto" column.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "zahlungskondU.h"

#include <QScopeGuard>
#include <utility>

class TestZahlungskond : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // Created once in initTestCase and shared by every test, so the tests only read from it.
    std::unique_ptr<TDBase> m_db;

private Q_SLOTS:
    void initTestCase()
    {
        // The number format is taken from the system locale before any test formats a value.
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
        m_db = frischeFirmenDb(m_ordner);
        // The order and payment method written here carry a text with double quotes, which
        // spaltenFuerAbrechnung expects back unchanged.
        schreibeAuftragMitSofortSkonto(*m_db, QStringLiteral("Sofort zahlbar mit 2 % \"Skonto\"."));
    }

    // quelle is the integer of TKondQuelle: 0 loads from an order, 1 from a payment method (as in
    // TKondQuelle::Zahlungsart with key 5), and 2 from a condition.
    void laden_data()
    {
        QTest::addColumn<int>("quelle");
        QTest::addColumn<qint64>("schluessel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tage");
        QTest::addColumn<double>("prozent");
        // Payment method 5 and order 1 give the same immediate 2 % terms, with days of -1.
        QTest::newRow("Zahlungsart") << 1 << qint64(5) << "sofort 2 %" << -1 << 2.0;
        QTest::newRow("Auftrag") << 0 << qint64(1) << "sofort 2 %" << -1 << 2.0;
        QTest::newRow("Kondition") << 2 << qint64(3) << "8 Tage 2 % Skonto" << 8 << 2.0;
        QTest::newRow("Überweisung") << 1 << qint64(2) << "14 Tage netto" << 14 << 0.0;
        // An unknown key gives empty text and zero terms instead of an error, from a payment
        // method or an order alike.
        QTest::newRow("fehlt: 0 Tage") << 1 << qint64(99) << "" << 0 << 0.0;
        QTest::newRow("Auftrag fehlt") << 0 << qint64(99) << "" << 0 << 0.0;
    }
    void laden()
    {
        QFETCH(int, quelle);
        QFETCH(qint64, schluessel);
        QFETCH(QString, text);
        QFETCH(int, tage);
        QFETCH(double, prozent);
        const TZahlungskond k = ladeZahlungskond(*m_db, schluessel, TKondQuelle(quelle));
        QCOMPARE(k.text, text);
        QCOMPARE(k.tage, tage);
        QCOMPARE(k.prozent, prozent);
        QCOMPARE(k.betrag, 0.0);
        // A text for the invoice exists exactly when the condition's text does.
        QCOMPARE(k.rechText.isEmpty(), text.isEmpty());
    }

    // Billing copies exactly four columns: the payment text and the days, percent and fixed amount
    // of the terms.
    void spaltenFuerAbrechnung()
    {
        TDatensatz zeile;
        setzeZahlungskond(zeile, ladeZahlungskond(*m_db, 5, TKondQuelle::Zahlungsart));
        QCOMPARE(zeile.felder().size(), 4);
        QCOMPARE(zeile.wert(QStringLiteral("zahlungsart")).toString(), QStringLiteral("Sofort zahlbar mit 2 % \"Skonto\"."));
        QCOMPARE(zeile.wert(QStringLiteral("skontotage")).toInt(), -1);
        QCOMPARE(zeile.wert(QStringLiteral("skontoprozent")).toDouble(), 2.0);
        QCOMPARE(zeile.wert(QStringLiteral("skontobetrag")).toDouble(), 0.0);
    }

    void abzug_data()
    {
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<double>("fest");
        QTest::addColumn<double>("prozent");
        QTest::addColumn<qint64>("abzug");
        // 2 % of 119.00 is 2.38.
        QTest::newRow("2 % von 119,00") << qint64(11900) << 0.0 << 2.0 << qint64(238);
        QTest::newRow("fester Betrag vor Prozent") << qint64(11900) << 5.0 << 2.0 << qint64(500);
        // A negative percent gives a negative deduction, 3 % of 119.00 being -3.57.
        QTest::newRow("Aufschlag -3 %") << qint64(11900) << 0.0 << -3.0 << qint64(-357);
        QTest::newRow("fester Aufschlag") << qint64(11900) << -5.0 << 0.0 << qint64(-500);
        QTest::newRow("keine Bedingung") << qint64(11900) << 0.0 << 0.0 << qint64(0);
    }
    void abzug()
    {
        QFETCH(qint64, betrag);
        QFETCH(double, fest);
        QFETCH(double, prozent);
        QFETCH(qint64, abzug);
        // The plain form and the TZahlungskond form must give the same cents.
        QCOMPARE(skontoAusBedingung(betrag, fest, prozent), abzug);
        TZahlungskond k;
        k.betrag = fest;
        k.prozent = prozent;
        QCOMPARE(skontoAusBedingung(betrag, k), abzug);
    }

    // Each row gives the "show terms" flag, the discount taken, the fixed amount, the percent, the
    // paid flag, the order type and the expected text.
    void skontoSpalte_data()
    {
        QTest::addColumn<bool>("zeigen");
        QTest::addColumn<double>("skonto");
        QTest::addColumn<double>("betrag");
        QTest::addColumn<double>("prozent");
        QTest::addColumn<int>("bezahlt");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("text");
        // A fixed amount carries the currency of the settings.
        QTest::newRow("fester Betrag gewinnt") << false << 0.0 << 5.0 << 3.0 << 0 << 10 << QStringLiteral("5 CHF");
        // A negative value is shown with a "K" prefix and without its sign.
        QTest::newRow("Aufschlag offen") << false << 0.0 << 0.0 << -1.5 << 0 << 10 << QStringLiteral("K1,5 %");
        // Once paid, the amount taken is shown, not the terms.
        QTest::newRow("bezahlt mit Aufschlag") << false << -3.2 << 0.0 << -1.5 << -1 << 10 << QStringLiteral("K3,20");
        QTest::newRow("Prozent offen") << false << 0.0 << 0.0 << 2.0 << 0 << 10 << QStringLiteral("2 %");
        QTest::newRow("ohne Bedingung") << false << 0.0 << 0.0 << 0.0 << 0 << 10 << QStringLiteral("-");
        QTest::newRow("bezahlt mit Skonto") << false << 2.38 << 0.0 << 2.0 << -1 << 10 << QStringLiteral("2,38");
        // Paid without a discount taken shows a dash.
        QTest::newRow("bezahlt ohne Skonto") << false << 0.0 << 0.0 << 2.0 << -1 << 10 << QStringLiteral("-");
        // With the flag on, the terms are shown even after payment.
        QTest::newRow("bezahlt, Bedingung gezeigt") << true << 2.38 << 0.0 << 2.0 << -1 << 10 << QStringLiteral("2 %");
        // A counter-record with type -99 shows its discount with the "K" prefix.
        QTest::newRow("Storno") << false << 2.38 << 0.0 << 2.0 << -1 << -99 << QStringLiteral("K2,38");
    }
    void skontoSpalte()
    {
        QFETCH(bool, zeigen);
        QFETCH(double, skonto);
        QFETCH(double, betrag);
        QFETCH(double, prozent);
        QFETCH(int, bezahlt);
        QFETCH(int, typ);
        QFETCH(QString, text);
        // The currency is set to CHF for the fixed-amount row, and the scope guard restores it
        // even when a compare leaves the test early.
        const QString waehrung = std::exchange(sWaehrungText, QStringLiteral("CHF"));
        const auto zurueck = qScopeGuard([waehrung] { sWaehrungText = waehrung; });
        // A one-row query of bound values stands in for an order row, so no order has to be
        // written.
        auto zeile = m_db->oeffneAbfrage(
            QStringLiteral("SELECT ?1 AS skonto, ?2 AS skontoBetrag, ?3 AS skontoProzent, ?4 AS bezahlt, ?5 AS auftragstyp"),
            {skonto, betrag, prozent, bezahlt, typ});
        QCOMPARE(formatiereSkonto(zeigen, *zeile), text);
    }

    void zahlungsartText()
    {
        QCOMPARE(leseZahlungsartText(*m_db, 2), QStringLiteral("Überweisung"));
        // An unknown payment method gives a null string.
        QCOMPARE(leseZahlungsartText(*m_db, 99), QString());
    }
};

TARNISEL_TEST_MAIN(TestZahlungskond)
#include "tst_zahlungskond.moc"
