// Payment posting: discount and surcharge by the deadline, the final amount
// and the rest, "ausgleichen" and part payments, and what a booking writes.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "auftragFensterU.h"
#include "auftragSummenU.h"
#include "zahlungU.h"

namespace {

// Turns a calendar day of 2024 into the day number the payment code compares, so deadlines are
// plain differences: 11 March minus 1 March is 10 days.
double tagZahlung(int monat, int tagImMonat)
{
    return tagesnummerAusDatum(QDate(2024, monat, tagImMonat));
}

}  // namespace

// Each test gets a fresh company database from init, dropped in cleanup. The helpers write order 1
// and drive the payment functions on it the way the payment dialog does.
class TestZahlung : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Recreated in every init, so no test sees another test's bookings or changed globals in the
    // database.
    std::unique_ptr<TDBase> m_db;

    // Order 1: one line 1 × 100.00 at 19 % (gross 119.00), billed, first
    // printed on 1 March 2024, with the given terms.
    void rechnung(int tage, double betrag, double prozent, double gedruckt = tagZahlung(3, 1))
    {
        TTestAuftrag a;
        // -1 marks the order as billed, the state in which the payment code treats it as an
        // invoice.
        a.abgerechnet = -1;
        schreibeAuftrag(*m_db, a);
        schreibePosten(*m_db, 1, 1, 1, 100, 19);
        // The totals are stored first, so the row already holds the gross 119.00 when the terms
        // are added.
        speichereAuftragsSummen(*m_db, 1, true);
        // Writes the deadline start, the terms and an invoice number straight into the row. A
        // gedruckt of 0 means never printed, which nieGedruckt relies on.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = %1, skontotage = %2, skontobetrag = %3, "
                                          "skontoprozent = %4, rechnungsnr = 'RE10001' WHERE id = 1")
                               .arg(gedruckt)
                               .arg(tage)
                               .arg(betrag)
                               .arg(prozent));
    }

    // Loads order 1, takes its input as the dialog would, overrides only the date and the typed
    // amount in cents, and computes without writing anything. The typed amount lowers the rest:
    // 118.50 final minus 10.00 typed leaves 108.50.
    TZahlungsBetraege amTag(double zahlungstag, TCent zahlung = 0)
    {
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(*m_db, 1);
        TZahlungsEingabe e = eingabeAusAuftrag(a);
        e.zahlungsdatum = zahlungstag;
        e.zahlung = zahlung;
        return berechneZahlung(a, e);
    }

    // Reads one column of order 1 as a float. The name is spliced into the SQL text, so callers
    // pass the literal column names of the table.
    double feld(const char* spalte)
    {
        return m_db->oeffneAbfrage(QStringLiteral("SELECT %1 FROM auftrag WHERE id = 1").arg(QLatin1String(spalte)))
            ->feldAlsFloat(spalte);
    }

    // Builds a booking as the dialog would. std::nullopt models an empty amount field: betragLeer
    // is set and 0 is booked.
    void buche(TZahlungsWahl wahl, double zahlungstag, std::optional<TCent> zahlung)
    {
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(*m_db, 1);
        TZahlungsBuchung b;
        b.wahl = wahl;
        b.eingabe = eingabeAusAuftrag(a);
        b.eingabe.zahlungsdatum = zahlungstag;
        b.betragLeer = !zahlung.has_value();
        b.eingabe.zahlung = zahlung.value_or(0);
        // For "ausgleichen" the given amount is replaced by the open rest, so callers pass
        // TCent(0) and it is ignored.
        if (wahl == TZahlungsWahl::Ausgleichen)
            b.eingabe.zahlung = ausgleichsBetrag(a, b.eingabe);
        b.bezahltam = zahlungstag;
        // The payment method, the place and the account are fixed. The quote in the place checks
        // that the text is read back exactly.
        b.bezahltwie = 2;
        b.bezahltwo = QStringLiteral("Sparkasse 'Nord'");
        b.konto = 1200;
        bucheZahlung(*m_db, a, b);
    }

private Q_SLOTS:
    // The dunning fee is switched off for every test unless the test turns it on. The working date
    // of 20 March is the invoice date nieGedruckt expects.
    void init()
    {
        m_db = frischeFirmenDb(m_ordner);
        mahngebuehrein = 0;
        tdArbeitsdatum = tDatumAus(tagZahlung(3, 20));
    }
    // Drops the database before the next init makes a new one.
    void cleanup() { m_db.reset(); }

    // The terms by the payment date; fixed amounts win over the percent.
    void bedingungen_data()
    {
        QTest::addColumn<int>("tage");
        QTest::addColumn<double>("betrag");
        QTest::addColumn<double>("prozent");
        QTest::addColumn<double>("bezahltAm");
        QTest::addColumn<qint64>("skonto");
        QTest::addColumn<qint64>("endbetrag");

        // 10 days from 1 March end on 11 March inclusive: 2 % of 119.00 is 2.38, leaving 116.62 to
        // pay.
        QTest::newRow("2 % in 10 Tagen, am 11.3.") << 10 << 0.0 << 2.0 << tagZahlung(3, 11) << qint64(238) << qint64(11662);
        // One day past the deadline, nothing is taken off.
        QTest::newRow("2 % in 10 Tagen, am 12.3.") << 10 << 0.0 << 2.0 << tagZahlung(3, 12) << qint64(0) << qint64(11900);
        // A negative percent is a surcharge that applies only after the deadline. 31 March is day
        // 30, still on time.
        QTest::newRow("-3 % nach 30 Tagen, Tag 30") << 30 << 0.0 << -3.0 << tagZahlung(3, 31) << qint64(0) << qint64(11900);
        // 1 April is day 31: 3 % of 119.00 is 3.57, added to give 122.57.
        QTest::newRow("-3 % nach 30 Tagen, Tag 31") << 30 << 0.0 << -3.0 << tagZahlung(4, 1) << qint64(-357)
                                                    << qint64(12257);
        // The fixed 5.00 is used and the 2 % is ignored: 119.00 minus 5.00 is 114.00.
        QTest::newRow("5,00 fest vor 2 %") << 10 << 5.0 << 2.0 << tagZahlung(3, 5) << qint64(500) << qint64(11400);
        // A negative fixed amount after 11 March adds 5.00 to give 124.00.
        QTest::newRow("-5,00 Aufschlag, zu spät") << 10 << -5.0 << 0.0 << tagZahlung(3, 20) << qint64(-500) << qint64(12400);
        QTest::newRow("-5,00 Aufschlag, pünktlich") << 10 << -5.0 << 0.0 << tagZahlung(3, 10) << qint64(0) << qint64(11900);
        // Terms of -1 days mean "immediate": the discount holds only on the invoice day itself.
        QTest::newRow("sofort 2 %, am Rechnungstag") << -1 << 0.0 << 2.0 << tagZahlung(3, 1) << qint64(238) << qint64(11662);
        QTest::newRow("sofort 2 %, einen Tag später") << -1 << 0.0 << 2.0 << tagZahlung(3, 2) << qint64(0) << qint64(11900);
        // Zero days with no amount or percent grants nothing on any date.
        QTest::newRow("keine Bedingung") << 0 << 0.0 << 0.0 << tagZahlung(3, 2) << qint64(0) << qint64(11900);
    }
    // Nothing is paid and the typed amount is 0, so the rest must equal the final amount.
    void bedingungen()
    {
        QFETCH(int, tage);
        QFETCH(double, betrag);
        QFETCH(double, prozent);
        QFETCH(double, bezahltAm);
        QFETCH(qint64, skonto);
        QFETCH(qint64, endbetrag);
        rechnung(tage, betrag, prozent);
        const TZahlungsBetraege b = amTag(bezahltAm);
        QCOMPARE(b.skonto, skonto);
        QCOMPARE(b.endbetrag, endbetrag);
        QCOMPARE(b.rest, endbetrag);
    }

    // Half a cent of a discount goes away from zero, as every amount of the
    // program: 2 % of 112,25 is 2,25, and 110,00 remain to pay.
    void halberCentDesSkontos()
    {
        TTestAuftrag a;
        a.abgerechnet = -1;
        schreibeAuftrag(*m_db, a);
        // At a 0 % rate the gross stays 112.25, so 2 % gives exactly 2.245 and the rounding of the
        // half cent is tested.
        schreibePosten(*m_db, 1, 1, 1, 112.25, 0);
        speichereAuftragsSummen(*m_db, 1, true);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = %1, skontotage = 10, skontoprozent = 2, "
                                          "rechnungsnr = 'RE10001' WHERE id = 1")
                               .arg(tagZahlung(3, 1)));
        // 5 March lies inside the 10 days from 1 March.
        const TZahlungsBetraege b = amTag(tagZahlung(3, 5));
        QCOMPARE(b.skonto, TCent(225));
        QCOMPARE(b.endbetrag, TCent(11000));
    }

    // An invoice never printed runs its deadline from the working date.
    void nieGedruckt()
    {
        // A gedruckt of 0 leaves the invoice unprinted, so its date falls back to the working date
        // of 20 March set in init, and the deadline becomes 30 March.
        rechnung(10, 0, 2, 0);
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(*m_db, 1);
        QCOMPARE(a.rechnungsdatum, tagZahlung(3, 20));
        QCOMPARE(skontoFrist(a), tagZahlung(3, 30));
        // The deadline day still grants the 2.38 and the day after grants nothing.
        QCOMPARE(amTag(tagZahlung(3, 30)).skonto, TCent(238));
        QCOMPARE(amTag(tagZahlung(3, 31)).skonto, TCent(0));
    }

    // The terms switched off grant nothing, whatever the date.
    void skontoAbgewaehlt()
    {
        rechnung(10, 0, 2);
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(*m_db, 1);
        TZahlungsEingabe e = eingabeAusAuftrag(a);
        e.zahlungsdatum = tagZahlung(3, 5);
        // The dialog's switch for the terms is turned off. The amount the terms would grant is
        // still reported in bedingung.
        e.skontoAn = false;
        const TZahlungsBetraege b = berechneZahlung(a, e);
        QCOMPARE(b.skonto, TCent(0));
        QCOMPARE(b.bedingung, TCent(238));
        QCOMPARE(b.endbetrag, TCent(11900));
    }

    // The final amount is cash-rounded whatever led to it; the dunning fee
    // of the highest printed letter adds to it.
    void endbetragGerundetMitGebuehr()
    {
        // 2.5 % of 119.00 is 2.975, which rounds to 2.98.
        rechnung(10, 0, 2.5);
        NachkommaRunden = 2;
        mahngebuehrein = 1;
        // Level 1 costs 2.50. Only the level 1 letter gets a print date, so that fee is the one
        // added.
        mahngebuehr = {2.5f, 5.0f, 0, 0};
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mahnstufe1druck = %1 WHERE id = 1").arg(tagZahlung(3, 16)));
        // 119.00 - 2.98 + 2.50 = 118.52, on 0 or 5 cents: 118.50.
        const TZahlungsBetraege b = amTag(tagZahlung(3, 5), 1000);
        QCOMPARE(b.skonto, TCent(298));
        QCOMPARE(b.endbetrag, TCent(11850));
        // The typed 10.00 leaves 118.50 minus 10.00, which is 108.50.
        QCOMPARE(b.rest, TCent(10850));
    }

    // "ausgleichen" after a part payment books the open rest and closes it.
    void ausgleichenNachTeilzahlung()
    {
        rechnung(0, 0, 0);
        // 50.00 is already paid, so 119.00 minus 50.00 leaves 69.00 to balance.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET davonbezahlt = 50 WHERE id = 1"));
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(*m_db, 1);
        QCOMPARE(ausgleichsBetrag(a, eingabeAusAuftrag(a)), TCent(6900));
        // The amount is ignored: buche replaces it with the 69.00 balance.
        buche(TZahlungsWahl::Ausgleichen, tagZahlung(3, 20), TCent(0));
        QCOMPARE(feld("davonbezahlt"), 119.0);
        // -1 is the closed flag, and the payment date, method, place and account are written with
        // it.
        QCOMPARE(int(feld("bezahlt")), -1);
        QCOMPARE(feld("bezahltam"), tagZahlung(3, 20));
        QCOMPARE(int(feld("bezahltwie")), 2);
        QCOMPARE(int(feld("nKonto2")), 1200);
        QCOMPARE(m_db->oeffneAbfrage(QStringLiteral("SELECT bezahltwo FROM auftrag"))->feldAlsText("bezahltwo"),
                 QStringLiteral("Sparkasse 'Nord'"));
    }

    // A part payment keeps the invoice open; one that reaches the total
    // closes it.
    void teilzahlungen()
    {
        rechnung(0, 0, 0);
        // 30.00 of 119.00 leaves the invoice open.
        buche(TZahlungsWahl::Teilbezahlt, tagZahlung(3, 20), TCent(3000));
        QCOMPARE(feld("davonbezahlt"), 30.0);
        QCOMPARE(int(feld("bezahlt")), 0);
        buche(TZahlungsWahl::Teilbezahlt, tagZahlung(3, 21), TCent(3000));
        QCOMPARE(feld("davonbezahlt"), 60.0);
        QCOMPARE(int(feld("bezahlt")), 0);
        // After two payments of 30.00, 119.00 minus 60.00 leaves 59.00.
        QCOMPARE(amTag(tagZahlung(3, 22)).rest, TCent(5900));
        // This payment brings the paid sum to the total, which closes the invoice.
        buche(TZahlungsWahl::Teilbezahlt, tagZahlung(3, 22), TCent(5900));
        QCOMPARE(feld("davonbezahlt"), 119.0);
        QCOMPARE(int(feld("bezahlt")), -1);
    }

    // A discount booked with the payment is taken once: the next opening
    // still starts from the invoice amount.
    void skontoNurEinmal()
    {
        rechnung(10, 0, 2);
        // Paying 100.00 on the last discount day writes the discount and the reduced amount.
        // 100.00 is short of 116.62, so the invoice stays open.
        buche(TZahlungsWahl::Teilbezahlt, tagZahlung(3, 11), TCent(10000));
        QCOMPARE(feld("skonto"), 2.38);
        QCOMPARE(feld("skontoprozent"), 2.0);
        QCOMPARE(feld("rechbetrag2"), 116.62);
        QCOMPARE(int(feld("bezahlt")), 0);
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(*m_db, 1);
        // The loaded invoice amount is still the 119.00 of the order, not 116.62, so reopening
        // does not deduct the discount a second time.
        QCOMPARE(a.rechnungsbetrag, TCent(11900));
        QCOMPARE(a.bezahlt, TCent(10000));
        const TZahlungsBetraege b = amTag(tagZahlung(3, 11));
        QCOMPARE(b.skonto, TCent(238));
        QCOMPARE(b.endbetrag, TCent(11662));
        // The discount is computed again from 119.00 to 116.62, and 116.62 minus the 100.00 paid
        // leaves 16.62.
        QCOMPARE(b.rest, TCent(1662));
        // Paying the 16.62 reaches 116.62, closes the invoice and leaves the discount columns as
        // they were.
        buche(TZahlungsWahl::Teilbezahlt, tagZahlung(3, 11), TCent(1662));
        QCOMPARE(feld("skonto"), 2.38);
        QCOMPARE(feld("rechbetrag2"), 116.62);
        QCOMPARE(feld("davonbezahlt"), 116.62);
        QCOMPARE(int(feld("bezahlt")), -1);
    }

    // "bezahlt" closes the invoice; without a typed amount the paid amount
    // stays as it was.
    void bezahltOhneBetrag()
    {
        rechnung(0, 0, 0);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET davonbezahlt = 20 WHERE id = 1"));
        // With an empty field the invoice is closed but the 20.00 already paid is not overwritten.
        buche(TZahlungsWahl::Bezahlt, tagZahlung(3, 20), std::nullopt);
        QCOMPARE(int(feld("bezahlt")), -1);
        QCOMPARE(feld("davonbezahlt"), 20.0);
    }

    // The paid amount is read by one rule wherever it is shown or used: the
    // totals, the order list and the payment dialog. A counter-record's
    // payment counts negatively whichever sign it was stored with; an older
    // order with a header rate kept it net under net accounting.
    void bezahltEineRegel_data()
    {
        QTest::addColumn<bool>("storno");
        QTest::addColumn<double>("gespeichert");
        QTest::addColumn<double>("fest");
        QTest::addColumn<int>("art");
        QTest::addColumn<qint64>("bezahlt");
        // A plain invoice reads the stored 50.00 as 5000 cents.
        QTest::newRow("Rechnung") << false << 50.0 << 0.0 << 0 << qint64(5000);
        // A counter-record reads as -50.00 whether the column holds +50 or -50.
        QTest::newRow("Gegenbuchung positiv gespeichert") << true << 50.0 << 0.0 << 0 << qint64(-5000);
        QTest::newRow("Gegenbuchung negativ gespeichert") << true << -50.0 << 0.0 << 0 << qint64(-5000);
        // With a header rate of 19 and accounting type 0, the stored 100.00 is net and is read as
        // 119.00 gross.
        QTest::newRow("Kopfsatz netto") << false << 100.0 << 19.0 << 0 << qint64(11900);
        // With accounting type 1 the stored 119.00 is already gross and is kept.
        QTest::newRow("Kopfsatz brutto") << false << 119.0 << 19.0 << 1 << qint64(11900);
        // The net -100.00 of a counter-record becomes -119.00.
        QTest::newRow("Gegenbuchung Kopfsatz netto") << true << -100.0 << 19.0 << 0 << qint64(-11900);
    }
    void bezahltEineRegel()
    {
        QFETCH(bool, storno);
        QFETCH(double, gespeichert);
        QFETCH(double, fest);
        QFETCH(int, art);
        QFETCH(qint64, bezahlt);
        // This global accounting type decides net or gross and is set back to 0 at the end.
        nabrechnungstyp = art;
        rechnung(0, 0, 0);
        // An auftragstyp of -99 makes the row a counter-record; other rows get 10.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET auftragstyp = %1, davonbezahlt = %2, mwst = %3 WHERE id = 1")
                               .arg(storno ? -99 : 10)
                               .arg(gespeichert)
                               .arg(fest));
        // The totals, the payment loader and the row reader must all return the same cents.
        QCOMPARE(berechneAuftragsSummen(*m_db, 1).bezahlt, bezahlt);
        QCOMPARE(ladeZahlungsAuftrag(*m_db, 1).bezahlt, bezahlt);
        const auto zeile = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = 1"));
        QCOMPARE(bezahltBetrag(*zeile), bezahlt);
        nabrechnungstyp = 0;
    }

    // "bezahlt + ausgleichen" on a counter-record whose earlier refund was
    // stored negative books only what is left to refund.
    void stornoAusgleichenNachErstattung()
    {
        rechnung(0, 0, 0);
        // The earlier refund of 50.00 is stored with a negative sign.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET auftragstyp = -99, davonbezahlt = -50 WHERE id = 1"));
        // The totals are recomputed as a counter-record, which gives the negated invoice amount of
        // -119.00.
        speichereAuftragsSummen(*m_db, 1, true);
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(*m_db, 1);
        QCOMPARE(a.rechnungsbetrag, TCent(-11900));
        // -119.00 minus the -50.00 already refunded leaves -69.00.
        QCOMPARE(ausgleichsBetrag(a, eingabeAusAuftrag(a)), TCent(-6900));
        buche(TZahlungsWahl::Ausgleichen, tagZahlung(3, 5), TCent(0));
        // The column holds the full 119.00 positive, and the loader reads it back as -119.00.
        QCOMPARE(feld("davonbezahlt"), 119.0);
        QCOMPARE(ladeZahlungsAuftrag(*m_db, 1).bezahlt, TCent(-11900));
        QCOMPARE(int(feld("bezahlt")), -1);
    }

    // A counter-record computes with negated amounts and keeps them as
    // copied in the table.
    void stornoGegenbuchung()
    {
        rechnung(10, 0, 2);
        // The stored 19.00 is positive and is read as -19.00 for the counter-record.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET auftragstyp = -99, davonbezahlt = 19 WHERE id = 1"));
        speichereAuftragsSummen(*m_db, 1, true);
        const TZahlungsAuftrag a = ladeZahlungsAuftrag(*m_db, 1);
        QVERIFY(a.storno);
        QCOMPARE(a.rechnungsbetrag, TCent(-11900));
        QCOMPARE(a.bezahlt, TCent(-1900));
        const TZahlungsBetraege b = amTag(tagZahlung(3, 5));
        // The discount and the final amount are negated, and the rest is -116.62 minus -19.00,
        // which is -97.62.
        QCOMPARE(b.skonto, TCent(-238));
        QCOMPARE(b.endbetrag, TCent(-11662));
        QCOMPARE(b.rest, TCent(-9762));
        buche(TZahlungsWahl::Ausgleichen, tagZahlung(3, 5), TCent(0));
        // The paid and discount columns are stored positive, while rechbetrag2 keeps the negative
        // final amount.
        QCOMPARE(feld("davonbezahlt"), 116.62);
        QCOMPARE(feld("skonto"), 2.38);
        QCOMPARE(feld("rechbetrag2"), -116.62);
        QCOMPARE(int(feld("bezahlt")), -1);
    }

    // A dunned invoice owes its fee; its cancellation's counter-record owes none.
    void stornoOhneMahngebuehr()
    {
        rechnung(10, 0, 0);
        mahngebuehrein = 1;
        mahngebuehr = {2.5f, 5.0f, 0, 0};
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mahnstufe1druck = %1 WHERE id = 1").arg(tagZahlung(3, 16)));
        // The level 1 letter dated 16 March brings the 2.50 fee.
        QCOMPARE(ladeZahlungsAuftrag(*m_db, 1).mahngebuehr, TCent(250));
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET auftragstyp = -99 WHERE id = 1"));
        // The same row turned into a counter-record owes no fee when reloaded.
        QCOMPARE(ladeZahlungsAuftrag(*m_db, 1).mahngebuehr, TCent(0));
    }

    // Each row gives the choice, whether the amount field is empty, the typed cents and the
    // expected result, all against 119.00 with nothing paid.
    void pruefungen_data()
    {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<bool>("leer");
        QTest::addColumn<qint64>("zahlung");
        QTest::addColumn<int>("ergebnis");
        // Without a choice the check reports that first, even with an amount typed.
        QTest::newRow("keine Wahl") << int(TZahlungsWahl::Keine) << false << qint64(100)
                                    << int(TZahlungsPruefung::KeineWahl);
        // An empty field with money still open asks for an amount.
        QTest::newRow("leer mit Rest") << int(TZahlungsWahl::Teilbezahlt) << true << qint64(0)
                                       << int(TZahlungsPruefung::BetragFehlt);
        // One cent above 119.00 is refused.
        QTest::newRow("über Rechnungswert") << int(TZahlungsWahl::Teilbezahlt) << false << qint64(11901)
                                            << int(TZahlungsPruefung::UeberRechnungswert);
        QTest::newRow("genau Rechnungswert") << int(TZahlungsWahl::Bezahlt) << false << qint64(11900)
                                             << int(TZahlungsPruefung::Ok);
        // Closing the invoice short asks first; a part payment leaves it open.
        QTest::newRow("bezahlt mit Rest") << int(TZahlungsWahl::Bezahlt) << false << qint64(11358)
                                          << int(TZahlungsPruefung::RestOffen);
        QTest::newRow("ausgleichen mit Rest") << int(TZahlungsWahl::Ausgleichen) << false << qint64(11358)
                                              << int(TZahlungsPruefung::RestOffen);
        QTest::newRow("teilbezahlt mit Rest") << int(TZahlungsWahl::Teilbezahlt) << false << qint64(11358)
                                              << int(TZahlungsPruefung::Ok);
    }
    // An empty row passes 0 to the calculation, as an empty field would, while pruefeZahlung still
    // receives the row's amount.
    void pruefungen()
    {
        QFETCH(int, wahl);
        QFETCH(bool, leer);
        QFETCH(qint64, zahlung);
        QFETCH(int, ergebnis);
        rechnung(0, 0, 0);
        const TZahlungsBetraege b = amTag(tagZahlung(3, 20), leer ? 0 : zahlung);
        QCOMPARE(int(pruefeZahlung(TZahlungsWahl(wahl), leer, b, zahlung)), ergebnis);
    }

    // One logged update of the changed columns reaches the journal.
    void journal()
    {
        rechnung(0, 0, 0);
        // The journal is switched on after the set-up, so it holds only what the booking writes.
        m_db->setzeJournal(true);
        buche(TZahlungsWahl::Teilbezahlt, tagZahlung(3, 20), TCent(3000));
        const QStringList zeilen = journalZeilen(m_db->journalDatei());
        // Two lines are expected, and the second must be the update of the order.
        QCOMPARE(zeilen.size(), 2);
        QVERIFY(zeilen[1].startsWith(QLatin1String("UPDATE auftrag SET")));
        QVERIFY(zeilen[1].contains(QLatin1String("davonBezahlt")));
        // With no terms the reduced amount does not change, so its column is left out of the
        // update.
        QVERIFY(!zeilen[1].contains(QLatin1String("rechbetrag2")));
    }

    // The default account when the order names none.
    void standardKonto()
    {
        rechnung(0, 0, 0);
        // The default chart yields account 0.
        QCOMPARE(ladeZahlungsAuftrag(*m_db, 1).konto, 0);
        // The chart is replaced by one row whose booking default 1360 then serves the order.
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM kontenrahmen"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kontenrahmen (nID, standardkontobuchen) VALUES (1, 1360)"));
        QCOMPARE(ladeZahlungsAuftrag(*m_db, 1).konto, 1360);
        // An account on the order itself wins over the chart's default.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nKonto2 = 1200 WHERE id = 1"));
        QCOMPARE(ladeZahlungsAuftrag(*m_db, 1).konto, 1200);
        // A missing order is reported through vorhanden instead of failing.
        QVERIFY(!ladeZahlungsAuftrag(*m_db, 99).vorhanden);
    }

    // "bezahlt auf" offers the company's banks first, then the other places
    // orders were paid to, each once and none empty.
    void bezahltAufVorschlaege()
    {
        // Bank 1 is set and bank 2 is left empty, so only one bank can be offered.
        m_db->fuehreSqlAus(
            QStringLiteral("UPDATE settingsmandant SET bank1 = 'Sparkasse', bank2 = '' WHERE nMandantNr = 1"));
        int id = 0;
        // Five orders, one per place, with a duplicate, an empty place and a place equal to the
        // bank.
        for (const char* ort : {"Volksbank", "Sparkasse", "", "Bar", "Volksbank"}) {
            TTestAuftrag a;
            a.id = ++id;
            a.auftragsnr = QStringLiteral("AUF%1").arg(id);
            schreibeAuftrag(*m_db, a);
            m_db->fuehreSqlAus(
                QStringLiteral("UPDATE auftrag SET bezahltwo = '%1' WHERE id = %2").arg(QLatin1String(ort)).arg(id));
        }
        // Sparkasse appears once, as a bank. Bar comes before Volksbank although Volksbank was
        // written first, and the empty place is left out.
        QCOMPARE(::bezahltAufVorschlaege(*m_db),
                 (QStringList{QStringLiteral("Sparkasse"), QStringLiteral("Bar"), QStringLiteral("Volksbank")}));
    }
};

TARNISEL_TEST_MAIN(TestZahlung)
#include "tst_zahlung.moc"
