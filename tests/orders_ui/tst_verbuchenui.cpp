// The payment dialog driven through its fields on an invoice of the demo
// database: the discount by the payment date, settling, part payments, the
// checks before booking, the receipt-number preview of a cash order, and
// booking from the orders window.
#include "AuftragUiHilfe.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "auftragSummenU.h"
#include "manuellerPostenU.h"
#include "uRechte.h"
#include "ufrmVerbuchen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

double feldVerbuchenui(qint64 id, const char* spalte)
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT %1 FROM auftrag WHERE id = %2").arg(QLatin1String(spalte)).arg(id))
        ->feldAlsFloat(spalte);
}

}  // namespace

class TestVerbuchenUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // Holds the id of the invoice that rechnung() rebuilt. dialog() and the checks work on this
    // id.
    qint64 m_id = 0;

    // An invoice of 1 × 100.00 at 19 % (119.00), first printed on 1 March
    // 2024, with the terms given.
    void rechnung(int tage, double prozent, double betrag = 0)
    {
        // Reuses the first unbilled order. Its lines are replaced by a single manual line, and
        // then it is marked as billed. All payment columns are cleared, so every test starts from
        // an unpaid invoice of 119,00.
        m_id = zahl(*DBase, QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet = 0 ORDER BY id LIMIT 1"));
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM verbindauftrag WHERE auftragindex = %1").arg(m_id));
        fuegeManuellenPostenHinzu(*DBase, m_id, -1, {QStringLiteral("Beschlag"), 1, 100, 19, 0});
        // The terms work as follows. A tage of -1 means "sofort". A negative prozent is a
        // surcharge, and a negative betrag is a fixed surcharge. (0, 0) gives an invoice without
        // terms.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = -1, rechnungsnr = 'RE777', "
                                           "gedrucktam = 45352, skontotage = %1, skontoprozent = %2, skontobetrag = %3, "
                                           "bezahlt = 0, davonbezahlt = 0, skonto = 0, bezahltam = 0, waehrung = 0 "
                                           "WHERE id = %4")
                                .arg(tage)
                                .arg(prozent)
                                .arg(betrag)
                                .arg(m_id));
    }

    std::unique_ptr<TfrmVerbuchen> dialog()
    {
        // The context is set before show(), because the fields are already filled when dialog()
        // returns. A later change of the context needs ladeAuftrag(), as rechnungDrucken shows.
        auto d = std::make_unique<TfrmVerbuchen>();
        d->sKontext = QStringLiteral("vorgang;%1").arg(m_id);
        d->show();
        // The unique_ptr closes the dialog at the end of its scope. teilzahlungen relies on this
        // to open a second dialog on the same invoice.
        return d;
    }

private Q_SLOTS:
    void init()
    {
        bereiteAuftragsTestVor(m_ordner);
        // Globals that affect rounding, fees and the currency text are fixed. The "EUR" reappears
        // in lblSkontoBisZum.
        nabrechnungstyp = 0;
        NachkommaRunden = 0;
        mahngebuehrein = 0;
        Basiswaehrung = QStringLiteral("EUR");
        // Reset so that each test sees only its own booking flag.
        bZahlungGebucht = false;
    }
    void cleanup()
    {
        // ausDemOffenenVorgang switches service mode on. Turning it off here keeps it from
        // reaching the next test.
        bServiceModus = false;
        schliesseAuftragsTest();
    }

    // 2 % within 10 days: granted on 11 March, not on 12 March; settling
    // books the final amount with the discount.
    void skontoUndAusgleichen()
    {
        // 2 % of 119,00 is 2,38, which leaves 116,62. 12.03 is after the ten days from 1 March, so
        // no discount; 11.03 is inside them.
        rechnung(10, 2);
        auto d = dialog();
        QCOMPARE(d->lblKopf->text(), QStringLiteral("Rechnung RE777 buchen"));
        QCOMPARE(d->editRBetrag1->text(), QStringLiteral("119,00"));
        // editRBetrag shows the net amount of 100,00, and editRBetrag1 shows the gross amount.
        QCOMPARE(d->editRBetrag->text(), QStringLiteral("100,00"));
        QCOMPARE(d->editBezahlt->text(), QStringLiteral("0,00"));
        QVERIFY(d->chkSkonto->isChecked());
        d->editBezahltam->setText(QStringLiteral("12.03.2024"));
        QCOMPARE(d->editSkonto1->text(), QStringLiteral("0,00"));
        QCOMPARE(d->editEndbetrag1->text(), QStringLiteral("119,00"));
        d->editBezahltam->setText(QStringLiteral("11.03.2024"));
        QCOMPARE(d->editSkonto1->text(), QStringLiteral("2,38"));
        QCOMPARE(d->editEndbetrag1->text(), QStringLiteral("116,62"));
        QCOMPARE(d->lblSkontoBisZum->text(), QStringLiteral("2,38 EUR Abschlag bis zum 11.03.2024"));
        d->rbVollBezahlt->click();
        // "ausgleichen" takes the final amount after the discount as the payment, so the rest
        // becomes 0,00.
        QCOMPARE(d->editTeilzahlung1->text(), QStringLiteral("116,62"));
        QCOMPARE(d->editRestBetrag1->text(), QStringLiteral("0,00"));
        d->btnOK->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(bZahlungGebucht);
        QCOMPARE(int(feldVerbuchenui(m_id, "bezahlt")), -1);
        QCOMPARE(feldVerbuchenui(m_id, "davonbezahlt"), 116.62);
        QCOMPARE(feldVerbuchenui(m_id, "skonto"), 2.38);
        QCOMPARE(feldVerbuchenui(m_id, "rechbetrag2"), 116.62);
        // 45362 is ten days after the stored print day 45352, matching the payment date
        // 11.03.2024.
        QCOMPARE(feldVerbuchenui(m_id, "bezahltam"), 45362.0);
    }

    // "sofort": the discount on the invoice date itself.
    void sofortAmRechnungstag()
    {
        // With tage -1, the discount holds only on the print date itself and is gone one day
        // later.
        rechnung(-1, 2);
        auto d = dialog();
        d->editBezahltam->setText(QStringLiteral("01.03.2024"));
        QCOMPARE(d->lblSkontoBisZum->text(), QStringLiteral("sofort"));
        QCOMPARE(d->editSkonto1->text(), QStringLiteral("2,38"));
        d->editBezahltam->setText(QStringLiteral("02.03.2024"));
        QCOMPARE(d->editSkonto1->text(), QStringLiteral("0,00"));
    }

    // A surcharge after the deadline.
    void aufschlag()
    {
        // A negative rate turns the box into "Kredit". 3 % of 119,00 gives 3,57, so the final
        // amount is 122,57.
        rechnung(30, -3);
        auto d = dialog();
        QCOMPARE(d->chkSkonto->text(), QStringLiteral("Kredit"));
        d->editBezahltam->setText(QStringLiteral("01.04.2024"));
        QCOMPARE(d->editSkonto1->text(), QStringLiteral("3,57"));
        QCOMPARE(d->editEndbetrag1->text(), QStringLiteral("122,57"));
    }

    // A fixed surcharge paid after its deadline: the terms box is ticked on
    // opening, so settling books the surcharge the final amount holds.
    void festerAufschlagNachDerFrist()
    {
        // A fixed -5 adds 5,00 after the deadline, so the final amount is 124,00. The stored
        // skonto keeps the negative sign of the terms.
        rechnung(10, 0, -5);
        auto d = dialog();
        d->editBezahltam->setText(QStringLiteral("01.04.2024"));
        QVERIFY(d->chkSkonto->isChecked());
        QCOMPARE(d->editSkonto1->text(), QStringLiteral("5,00"));
        QCOMPARE(d->editEndbetrag1->text(), QStringLiteral("124,00"));
        d->rbVollBezahlt->click();
        d->btnOK->click();
        QCOMPARE(feldVerbuchenui(m_id, "davonbezahlt"), 124.0);
        QCOMPARE(feldVerbuchenui(m_id, "skonto"), -5.0);
        QCOMPARE(int(feldVerbuchenui(m_id, "bezahlt")), -1);
    }

    // An invoice offering 2 % within 10 days (2,38 of 119,00), paid on the
    // fifth day with 116,62, the payment kind "Überweisung" ("14 Tage netto")
    // chosen before or after the amount. A billed invoice keeps the discount
    // it printed, whatever kind is chosen; an order not billed yet takes the
    // kind's terms, and closing it at 116,62 asks first, naming the 2,38 left
    // open (answered "Ja" here).
    void zahlungsartUndSkonto_data()
    {
        QTest::addColumn<bool>("abgerechnet");
        QTest::addColumn<bool>("artZuerst");
        QTest::addColumn<int>("wahl");
        QTest::addColumn<bool>("frage");
        QTest::addColumn<double>("skonto");
        QTest::addColumn<double>("davonbezahlt");
        QTest::addColumn<int>("bezahlt");
        const int bezahlt = int(TZahlungsWahl::Bezahlt);
        const int ausgleichen = int(TZahlungsWahl::Ausgleichen);
        const int teil = int(TZahlungsWahl::Teilbezahlt);
        // Each of the five cases runs twice: once with the payment kind chosen before the amount
        // and once after it.
        for (const bool artZuerst : {true, false}) {
            const char* wann = artZuerst ? "Zahlungsart vor dem Betrag" : "Zahlungsart nach dem Betrag";
            QTest::addRow("abgerechnet, bezahlt, %s", wann) << true << artZuerst << bezahlt << false << 2.38 << 116.62 << -1;
            QTest::addRow("abgerechnet, ausgleichen, %s", wann)
                << true << artZuerst << ausgleichen << false << 2.38 << 116.62 << -1;
            QTest::addRow("abgerechnet, teilbezahlt, %s", wann) << true << artZuerst << teil << false << 2.38 << 116.62 << -1;
            // For an unbilled order, the kind's terms grant no discount. Booking 116,62 as
            // "bezahlt" therefore leaves 2,38 open and asks first.
            QTest::addRow("offen, bezahlt, %s", wann) << false << artZuerst << bezahlt << true << 0.0 << 116.62 << -1;
            // A part payment of 116,62 leaves the order open (bezahlt 0) and asks nothing.
            QTest::addRow("offen, teilbezahlt, %s", wann) << false << artZuerst << teil << false << 0.0 << 116.62 << 0;
        }
        // "ausgleichen" takes the amount the terms leave open when clicked.
        QTest::newRow("offen, ausgleichen, Zahlungsart vor dem Betrag")
            << false << true << ausgleichen << false << 0.0 << 119.0 << -1;
        // When "ausgleichen" comes first, it takes 116,62 under the printed terms. The later kind
        // drops the discount, so 2,38 stays open and the question is asked.
        QTest::newRow("offen, ausgleichen, Zahlungsart nach dem Betrag")
            << false << false << ausgleichen << true << 0.0 << 116.62 << -1;
    }
    void zahlungsartUndSkonto()
    {
        QFETCH(bool, abgerechnet);
        QFETCH(bool, artZuerst);
        QFETCH(int, wahl);
        QFETCH(bool, frage);
        QFETCH(double, skonto);
        QFETCH(double, davonbezahlt);
        QFETCH(int, bezahlt);
        rechnung(10, 2);
        if (!abgerechnet)
            DBase->fuehreSqlAus(
                QStringLiteral("UPDATE auftrag SET abgerechnet = 0, rechnungsnr = '' WHERE id = %1").arg(m_id));
        auto& dialoge = installiereTestDialoge();
        // One "Ja" is queued before the dialog opens. Cases that ask no question leave it unused,
        // and dialoge.fragen tells them apart.
        dialoge.antworten.enqueue(TAntwort::Ja);
        auto d = dialog();
        d->editBezahltam->setText(QStringLiteral("05.03.2024"));
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to act like a
        // user's choice.
        const auto waehleUeberweisung = [&d] {
            const int ueberweisung = d->cmbZahlungsart->findText(QStringLiteral("Überweisung"));
            QVERIFY(ueberweisung >= 0);
            d->cmbZahlungsart->setCurrentIndex(ueberweisung);
            Q_EMIT d->cmbZahlungsart->activated(ueberweisung);
        };
        if (artZuerst)
            waehleUeberweisung();
        switch (TZahlungsWahl(wahl)) {
        case TZahlungsWahl::Ausgleichen:
            d->rbVollBezahlt->click();
            break;
        case TZahlungsWahl::Bezahlt:
            d->rbBezahlt->click();
            d->editTeilzahlung1->setText(QStringLiteral("116,62"));
            break;
        default:
            d->rbTeilbezahlt->click();
            d->editTeilzahlung1->setText(QStringLiteral("116,62"));
            break;
        }
        if (!artZuerst)
            waehleUeberweisung();
        d->btnOK->click();
        QCOMPARE(dialoge.fragen, frage ? QStringList{QStringLiteral("Es bleiben 2,38 offen. Trotzdem als bezahlt buchen?")}
                                       : QStringList());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(feldVerbuchenui(m_id, "skonto"), skonto);
        QCOMPARE(feldVerbuchenui(m_id, "davonbezahlt"), davonbezahlt);
        QCOMPARE(int(feldVerbuchenui(m_id, "bezahlt")), bezahlt);
        // The stored payment kind must be the one the combo box shows when OK is clicked.
        QCOMPARE(int(feldVerbuchenui(m_id, "bezahltwie")), d->cmbZahlungsart->currentData().toInt());
    }

    // What is typed, the choice, the question asked and its answer, and the
    // four columns stored, on the invoice of 119,00 without terms: a letter
    // in the amount is refused when booking, never dropped, and nothing is
    // said while typing it; a currency around it is not a letter; a negative payment asks first, naming by how much the open
    // amount grows; "bezahlt" sets the payment to 0,00 and its question says
    // what books the amount.
    void eingabeFrageUndBuchung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wahl");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QStringList>("fragen");
        QTest::addColumn<bool>("gebucht");
        QTest::addColumn<int>("bezahlt");
        QTest::addColumn<double>("davonbezahlt");
        QTest::addColumn<double>("skonto");
        QTest::addColumn<double>("rechbetrag2");
        const int teil = int(TZahlungsWahl::Teilbezahlt);
        const int voll = int(TZahlungsWahl::Bezahlt);
        const QString ungueltig = QStringLiteral("Geben Sie einen gültigen Betrag ein!");
        const QString negativ = QStringLiteral("Eine negative Zahlung erhöht den offenen Betrag um 50,00. Trotzdem buchen?");
        // The stray letter is reported only on OK. Nothing is booked, and rechbetrag2 stays at the
        // gross 119,00.
        QTest::newRow("Buchstabe in der Zahl")
            << "12a5" << teil << true << QStringList{QStringLiteral("'12a5' ist kein gültiger Fließkommawert\n") + ungueltig}
            << QStringList() << false << 0 << 0.0 << 0.0 << 119.0;
        QTest::newRow("O statt Null")
            << "1O,50" << teil << true << QStringList{QStringLiteral("'1O,50' ist kein gültiger Fließkommawert\n") + ungueltig}
            << QStringList() << false << 0 << 0.0 << 0.0 << 119.0;
        QTest::newRow("Euro-Zeichen") << "50,00 €" << teil << true << QStringList() << QStringList() << true << 0 << 50.0
                                      << 0.0 << 119.0;
        // "eur 119" is read as 119,00. This reaches the full amount, so the part payment closes
        // the invoice (bezahlt -1).
        QTest::newRow("Waehrung davor, schliesst") << "eur 119" << teil << true << QStringList() << QStringList() << true
                                                   << -1 << 119.0 << 0.0 << 119.0;
        // -50 raises the open amount from 119,00 to 169,00. The question names the 50,00, and
        // "Nein" books nothing.
        QTest::newRow("negativ, Nein") << "-50" << teil << false << QStringList() << QStringList{negativ} << false << 0
                                       << 0.0 << 0.0 << 119.0;
        QTest::newRow("negativ, Ja") << "-50" << teil << true << QStringList() << QStringList{negativ} << true << 0
                                     << -50.0 << 0.0 << 119.0;
        // "bezahlt" alone books a payment of 0,00. After "Ja", the invoice is closed with
        // davonbezahlt 0 and 119,00 still open.
        QTest::newRow("bezahlt ohne Betrag")
            << QString() << voll << true << QStringList()
            << QStringList{QStringLiteral("Es bleiben 119,00 offen. Trotzdem als bezahlt buchen?\n\n„bezahlt“ setzt die "
                                          "Zahlung auf 0,00. Den Betrag bucht „bezahlt + ausgleichen“, oder geben Sie "
                                          "ihn nach der Wahl „bezahlt“ ein.")}
            << true << -1 << 0.0 << 0.0 << 119.0;
    }
    void eingabeFrageUndBuchung()
    {
        QFETCH(QString, text);
        QFETCH(int, wahl);
        QFETCH(bool, ja);
        QFETCH(QStringList, meldungen);
        QFETCH(QStringList, fragen);
        QFETCH(bool, gebucht);
        QFETCH(int, bezahlt);
        QFETCH(double, davonbezahlt);
        QFETCH(double, skonto);
        QFETCH(double, rechbetrag2);
        rechnung(0, 0);
        auto& dialoge = installiereTestDialoge();
        // Exactly one answer is queued, for the one question the row may lead to.
        dialoge.antworten.enqueue(ja ? TAntwort::Ja : TAntwort::Nein);
        auto d = dialog();
        if (TZahlungsWahl(wahl) == TZahlungsWahl::Bezahlt) {
            d->rbBezahlt->click();
            // Choosing "bezahlt" resets the payment field to 0,00.
            QCOMPARE(d->editTeilzahlung1->text(), QStringLiteral("0,00"));
        } else {
            d->rbTeilbezahlt->click();
            // Typed character by character: no message while the text is not yet an amount.
            for (qsizetype n = 1; n <= text.size(); ++n)
                d->editTeilzahlung1->setText(text.left(n));
        }
        d->btnOK->click();
        QCOMPARE(dialoge.texte(), meldungen);
        QCOMPARE(dialoge.fragen, fragen);
        QCOMPARE(bZahlungGebucht, gebucht);
        // The dialog closes exactly when the payment was booked.
        QCOMPARE(d->isVisible(), !gebucht);
        QCOMPARE(int(feldVerbuchenui(m_id, "bezahlt")), bezahlt);
        QCOMPARE(feldVerbuchenui(m_id, "davonbezahlt"), davonbezahlt);
        QCOMPARE(feldVerbuchenui(m_id, "skonto"), skonto);
        QCOMPARE(feldVerbuchenui(m_id, "rechbetrag2"), rechbetrag2);
    }

    // "Nein" to the rest left open books nothing and keeps the dialog open.
    void restOffenNein()
    {
        rechnung(0, 0);
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Nein);
        auto d = dialog();
        d->rbBezahlt->click();
        d->editTeilzahlung1->setText(QStringLiteral("100"));
        d->btnOK->click();
        // 119,00 minus the 100 paid leaves 19,00, which the question names.
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Es bleiben 19,00 offen. Trotzdem als bezahlt buchen?")});
        QVERIFY(d->isVisible());
        QVERIFY(!bZahlungGebucht);
        QCOMPARE(int(feldVerbuchenui(m_id, "bezahlt")), 0);
        QCOMPARE(feldVerbuchenui(m_id, "davonbezahlt"), 0.0);
    }

    // A part payment keeps the invoice open; the one that reaches the rest
    // closes it.
    void teilzahlungen()
    {
        rechnung(0, 0);
        {
            auto d = dialog();
            d->rbTeilbezahlt->click();
            QTest::keyClicks(d->editTeilzahlung1, QStringLiteral("30,00"));
            // 119,00 minus 30,00 leaves 89,00 open.
            QCOMPARE(d->editRestBetrag1->text(), QStringLiteral("89,00"));
            d->btnOK->click();
        }
        QCOMPARE(int(feldVerbuchenui(m_id, "bezahlt")), 0);
        QCOMPARE(feldVerbuchenui(m_id, "davonbezahlt"), 30.0);
        {
            auto d = dialog();
            // The reopened dialog shows the stored part payment of 30,00 and the rest of 89,00.
            QVERIFY(d->rbTeilbezahlt->isChecked());
            QCOMPARE(d->editBezahlt1->text(), QStringLiteral("30,00"));
            QCOMPARE(d->editBezahlt->text(), QStringLiteral("30,00"));
            QCOMPARE(d->editRestBetrag1->text(), QStringLiteral("89,00"));
            d->editTeilzahlung1->setText(QStringLiteral("89"));
            QCOMPARE(d->editRestBetrag1->text(), QStringLiteral("0,00"));
            d->btnOK->click();
        }
        QCOMPARE(int(feldVerbuchenui(m_id, "bezahlt")), -1);
        // The stored davonbezahlt is the sum 30 + 89 of both payments, not the last one alone.
        QCOMPARE(feldVerbuchenui(m_id, "davonbezahlt"), 119.0);
    }

    // The checks: no choice, no amount, too much (refused), a text.
    void pruefungen()
    {
        rechnung(0, 0);
        auto& dialoge = installiereTestDialoge();
        auto d = dialog();
        // The calls go in order: OK without a choice, then "teilbezahlt" without an amount. Each
        // gives one message, and neither is a question.
        d->btnOK->click();
        d->rbTeilbezahlt->click();
        d->btnOK->click();
        d->editTeilzahlung1->setText(QStringLiteral("200"));
        // The "Nein" must be queued before the OK whose 200 exceeds the 119,00.
        dialoge.antworten.enqueue(TAntwort::Nein);
        d->btnOK->click();
        QCOMPARE(dialoge.texte(),
                 (QStringList{QStringLiteral("Geben Sie zuerst ein, ob \"teilbezahlt\" oder \"bezahlt\" (und ausgeglichen)!"),
                              QStringLiteral("Geben Sie einen Betrag ein!")}));
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Dieser Betrag übersteigt den Rechnungswert! Trotzdem buchen?")});
        QVERIFY(d->isVisible());
        QCOMPARE(feldVerbuchenui(m_id, "davonbezahlt"), 0.0);
        d->editKonto->setText(QStringLiteral("12a"));
        d->editTeilzahlung1->setText(QStringLiteral("10"));
        d->btnOK->click();
        // The account "12a" adds a third message even though the amount of 10 is valid, and still
        // nothing is booked.
        QCOMPARE(dialoge.meldungen.size(), 3);
        QCOMPARE(feldVerbuchenui(m_id, "davonbezahlt"), 0.0);
        d->btnQuit->click();
        QVERIFY(!bZahlungGebucht);
    }

    // A cash order without a number shows the next receipt number, drawing none.
    void belegNummerBarzahlung()
    {
        rechnung(0, 0);
        // With abgerechnet 1 and no number, the dialog's heading reads as a cash order.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = 1, rechnungsnr = '' WHERE id = %1").arg(m_id));
        nBelegAuto = true;
        sBelegPraefixE = QStringLiteral("E");
        nBelegStartE = 1;
        // The preview is worked out from belegnrE before the dialog opens. The row count is
        // checked afterwards to prove that neither opening the dialog nor the button drew a
        // number.
        const qint64 gezogen = zahl(*DBase, QStringLiteral("SELECT count(*) FROM belegnrE"));
        const QString erwartet = QStringLiteral("E%1").arg(
            zahl(*DBase, QStringLiteral("SELECT IFNULL(MAX(b_nr), 0) FROM belegnrE WHERE b_kreis = 'E' AND b_start = 1")) + 2);
        auto d = dialog();
        QCOMPARE(d->lblKopf->text(), QStringLiteral("Barzahlung(s-Vorgang)"));
        QCOMPARE(d->lblRechNr->text(), QStringLiteral("-"));
        QCOMPARE(d->editBelegNr->text(), erwartet);
        QCOMPARE(d->lblBelegAuto->text(), QStringLiteral("(auto)"));
        d->editBelegNr->clear();
        // After the field is cleared, the button shows the same preview again without drawing.
        d->btnBelegNr->click();
        QCOMPARE(d->editBelegNr->text(), erwartet);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM belegnrE")), gezogen);
        // The chart of accounts comes with the bookkeeping: it says so.
        auto& dialoge = installiereTestDialoge();
        d->btnKonten->click();
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Diese Funktion ist noch nicht verfügbar.")});
    }

    // From the orders window: "Buchen" on the selected invoice.
    void ausDemFenster()
    {
        rechnung(0, 0);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET termin = 45823 WHERE id = %1").arg(m_id));
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        // The invoice must be selected in the list, because the menu entry works on the selection.
        QVERIFY(auftragsListe(f)->waehleId(int(m_id)));
        // The handler must be registered before the menu call that opens the modal dialog.
        beimModalenDialog<TfrmVerbuchen>([](TfrmVerbuchen* d) {
            d->rbVollBezahlt->click();
            d->btnOK->click();
        });
        f->menueGeklickt(1, 3);
        QVERIFY(bZahlungGebucht);
        QCOMPARE(int(feldVerbuchenui(m_id, "bezahlt")), -1);
        TListenModell* m = auftragsListe(f)->modell();
        // The booked invoice's row is updated at once, with the money image and "ja" in column 9.
        QCOMPARE(m->bildIndex(m->zeileMitId(int(m_id))), int(TAuftragsBild::Geld));
        QCOMPARE(m->text(m->zeileMitId(int(m_id)), 9), QStringLiteral("ja"));
    }

    // Booked from the order open in the detail: its page "Zahlung" shows the
    // booked kind at once, and a save of another field afterwards keeps it.
    void ausDemOffenenVorgang()
    {
        rechnung(0, 0);
        // bezahltwie 0 leaves the detail's payment-kind combo box without a selection (index -1)
        // before booking.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET termin = 45823, bezahltwie = 0 WHERE id = %1").arg(m_id));
        const qint64 ueberweisung = zahl(*DBase, QStringLiteral("SELECT nid FROM zzahlungsart WHERE text = 'Überweisung'"));
        QVERIFY(ueberweisung > 0);
        // The service mode keeps the billed invoice open to changes.
        bServiceModus = true;
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        QVERIFY(auftragsListe(f)->waehleId(int(m_id)));
        f->zeigeDetailAnsicht();
        auto* zahlungsart = kindMitName<QComboBox>(f->detail(), "cmbZahlungsart");
        QCOMPARE(zahlungsart->currentIndex(), -1);
        beimModalenDialog<TfrmVerbuchen>([ueberweisung](TfrmVerbuchen* d) {
            // The kind is picked by its nid, the value stored in bezahltwie, rather than by its
            // text.
            d->cmbZahlungsart->setCurrentIndex(d->cmbZahlungsart->findData(int(ueberweisung)));
            d->rbVollBezahlt->click();
            d->btnOK->click();
        });
        f->menueGeklickt(1, 3);
        QCOMPARE(qint64(feldVerbuchenui(m_id, "bezahltwie")), ueberweisung);
        // The open detail takes the booked kind at once, without being reopened.
        QCOMPARE(zahlungsart->currentData().toLongLong(), ueberweisung);
        auto* bezeichnung = kindMitName<QLineEdit>(f->detail(), "editBezeichnung");
        bezeichnung->setFocus();
        // Editing and saving another field checks that the detail's save keeps the booked kind in
        // bezahltwie.
        QTest::keyClicks(bezeichnung, QStringLiteral(" bezahlt"));
        QVERIFY(f->speichereAuftrag());
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT bezeichnung, bezahltwie FROM auftrag WHERE id = %1").arg(m_id));
        QVERIFY(t->feldAlsText("bezeichnung").endsWith(QLatin1String(" bezahlt")));
        QCOMPARE(t->feldAlsInt64("bezahltwie"), ueberweisung);
    }

    // "&Rechnung" prints the invoice of the orders window's selection through
    // the print dialog; from the open items there is none to print.
    void rechnungDrucken()
    {
        rechnung(0, 0);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET termin = 45823 WHERE id = %1").arg(m_id));
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        QVERIFY(auftragsListe(f)->waehleId(int(m_id)));
        QList<TDruckAnfrage> anfragen;
        // The stub records each print request and returns an empty result, so nothing is printed.
        setzeDruckDialog([&](const TDruckAnfrage& anfrage, QWidget*) {
            anfragen << anfrage;
            return TDruckErgebnis{};
        });
        auto d = dialog();
        QVERIFY(d->btnRechnung->isEnabled());
        d->btnRechnung->click();
        // Exactly one request must arrive, for form 7 and the one selected order.
        QCOMPARE(anfragen.size(), 1);
        QCOMPARE(anfragen.front().formular, 7);
        QCOMPARE(anfragen.front().auftraege.size(), size_t(1));
        QCOMPARE(anfragen.front().auftraege.front().id, m_id);
        // The stub is removed here because cleanup() does not reset it.
        setzeDruckDialog({});

        d->sKontext = QStringLiteral("mahnung;%1").arg(m_id);
        // After the context is switched to "mahnung;", the order is loaded again so the button
        // state is recomputed.
        d->ladeAuftrag();
        QVERIFY(!d->btnRechnung->isEnabled());
    }
};

TARNISEL_TEST_MAIN(TestVerbuchenUi)
#include "tst_verbuchenui.moc"
