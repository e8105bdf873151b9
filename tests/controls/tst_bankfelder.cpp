// The bank fields every window with bank data shares: "< BIC / IBAN" after
// an earlier press had formed a valid IBAN and turned the square green;
// leaving a typed IBAN; the button looks up the bank of the code a record
// came with, and a lookup that finds no BIC keeps the record's.
#include "TestMain.h"
#include "uBankFelder.h"
#include "uIBAN.h"

#include <QFrame>
#include <QLineEdit>
#include <QWidget>

namespace {

// The fields and the square of one bank connection, in a window of their own.
struct TBankFenster {
    QWidget eltern;
    TBankFelder::TFelder felder;
    TBankFenster()
    {
        for (QLineEdit** feld : {&felder.blz, &felder.bank, &felder.bic, &felder.konto, &felder.iban})
            *feld = new QLineEdit(&eltern);
        felder.anzeige = new QFrame(&eltern);
    }
};

}  // namespace

class TestBankFelder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knopfNachGueltigerIban_data()
    {
        QTest::addColumn<QString>("blz");
        QTest::addColumn<QString>("konto");
        // Typed into the IBAN field before the second press; empty: the
        // field keeps what the first press wrote.
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("gruen");
        QTest::newRow("gültig") << "370 400 44" << "532013000" << "" << "DE89370400440532013000" << true;
        QTest::newRow("Konto 11 Stellen über alter IBAN") << "370 400 44" << "12345678901" << "" << "" << false;
        QTest::newRow("BLZ 7 Stellen") << "370 400 4" << "532013000" << "" << "" << false;
        QTest::newRow("Österreich getippt, ohne Konto") << "370 400 44" << "" << "AT61 1904 3002 3457 3201"
                                                        << "AT611904300234573201" << true;
    }
    void knopfNachGueltigerIban()
    {
        QFETCH(QString, blz);
        QFETCH(QString, konto);
        QFETCH(QString, getippt);
        QFETCH(QString, iban);
        QFETCH(bool, gruen);
        TBankFenster fenster;
        const TBankFelder::TFelder& f = fenster.felder;
        TBankFelder felder(f, [](const QString&, const QString&, QString& name, QString& bic) {
            name = QStringLiteral("Commerzbank");
            bic = QStringLiteral("COBADEFFXXX");
        }, true, &fenster.eltern);
        f.blz->setText(QStringLiteral("37040044"));
        f.konto->setText(QStringLiteral("532013000"));
        felder.bicUndIban();
        QCOMPARE(f.iban->text(), QStringLiteral("DE89370400440532013000"));
        QVERIFY(f.anzeige->styleSheet().contains(QLatin1String("#00ff00")));

        f.blz->setText(blz);
        f.konto->setText(konto);
        if (!getippt.isEmpty()) f.iban->setText(getippt);
        felder.bicUndIban();
        QCOMPARE(f.iban->text(), iban);
        QVERIFY2(f.anzeige->styleSheet().contains(QLatin1String(gruen ? "#00ff00" : "#ff0000")),
                 qPrintable(f.anzeige->styleSheet()));
    }

    // Leaving the IBAN field: a typed IBAN that passes its check (blanks and
    // lower case allowed) takes its electronic form and fills the bank code
    // and an empty account; one that fails stays as typed, red. The IBAN a
    // record came with is shown as stored until it is edited.
    void ibanVerlassen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("getippt");  // typed, else shown as a record's
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("farbe");
        QTest::addColumn<QString>("blz");
        const QString de89 = QStringLiteral("DE89370400440532013000");
        QTest::newRow("Blanks") << "DE89 3704 0044 0532 0130 00" << true << de89 << "#00ff00" << "37040044";
        QTest::newRow("klein") << "de89370400440532013000" << true << de89 << "#00ff00" << "37040044";
        QTest::newRow("beides") << "de89 3704 0044 0532 0130 00" << true << de89 << "#00ff00" << "37040044";
        QTest::newRow("Schweiz klein") << "ch93 0076 2011 6238 5295 7" << true << "CH9300762011623852957" << "#00ff00"
                                       << "";
        QTest::newRow("falsch") << "de89 3704 0044 0532 0130 01" << true << "de89 3704 0044 0532 0130 01" << "#ff0000"
                                << "";
        QTest::newRow("gespeichert mit Blanks") << "DE89 3704 0044 0532 0130 00" << false
                                                << "DE89 3704 0044 0532 0130 00" << "#00ff00" << "37040044";
        QTest::newRow("nur Blanks") << "  " << true << "  " << "" << "";
    }
    void ibanVerlassen()
    {
        QFETCH(QString, text);
        QFETCH(bool, getippt);
        QFETCH(QString, iban);
        QFETCH(QString, farbe);
        QFETCH(QString, blz);
        TBankFenster fenster;
        const TBankFelder::TFelder& f = fenster.felder;
        TBankFelder felder(f, [](const QString&, const QString&, QString&, QString&) {}, false, &fenster.eltern);
        if (getippt)
            QTest::keyClicks(f.iban, text);
        else
            f.iban->setText(text);
        felder.geladen();
        felder.ibanVerlassen();
        QCOMPARE(f.iban->text(), iban);
        QVERIFY2(farbe.isEmpty() ? f.anzeige->styleSheet().isEmpty() : f.anzeige->styleSheet().contains(farbe),
                 qPrintable(f.anzeige->styleSheet()));
        QCOMPARE(f.blz->text(), blz);
        QCOMPARE(f.konto->text(), blz.isEmpty() ? QString() : QStringLiteral("532013000"));
    }

    // A stored record with a bank code: leaving the code unchanged asks
    // nothing; "< BIC / IBAN" looks its bank up once. What the lookup gives
    // (a bank with its BIC, a branch not chosen, none found) fills the
    // fields; the BIC stored stays where the lookup finds none.
    void knopfSchlaegtGespeicherteBlzNach_data()
    {
        QTest::addColumn<QString>("bankGespeichert");
        QTest::addColumn<QString>("bicGespeichert");
        QTest::addColumn<QString>("gefunden");  // bank;BIC the lookup finds, empty: none
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("bic");
        QTest::newRow("ohne Bank") << "" << "" << "Kreissparkasse Syke;BRLADE21SYK" << "Kreissparkasse Syke"
                                   << "BRLADE21SYK";
        QTest::newRow("Bank ohne BIC") << "KSK Syke" << "" << "Kreissparkasse Syke;BRLADE21SYK"
                                       << "Kreissparkasse Syke" << "BRLADE21SYK";
        QTest::newRow("keine gefunden") << "KSK Syke" << "BRLADE21XXX" << "" << "KSK Syke" << "BRLADE21XXX";
    }
    void knopfSchlaegtGespeicherteBlzNach()
    {
        QFETCH(QString, bankGespeichert);
        QFETCH(QString, bicGespeichert);
        QFETCH(QString, gefunden);
        QFETCH(QString, bank);
        QFETCH(QString, bic);
        TBankFenster fenster;
        const TBankFelder::TFelder& f = fenster.felder;
        int gefragt = 0;
        TBankFelder felder(f, [&](const QString&, const QString& bisher, QString& name, QString& neuerBic) {
            ++gefragt;
            name = gefunden.isEmpty() ? bisher : gefunden.section(QLatin1Char(';'), 0, 0);
            neuerBic = gefunden.section(QLatin1Char(';'), 1, 1);
        }, true, &fenster.eltern);
        f.blz->setText(QStringLiteral("291 517 00"));
        f.bank->setText(bankGespeichert);
        f.bic->setText(bicGespeichert);
        f.konto->setText(QStringLiteral("1234567"));
        felder.geladen();

        felder.blzVerlassen();
        QCOMPARE(gefragt, 0);
        felder.bicUndIban();
        QCOMPARE(gefragt, 1);
        QCOMPARE(f.bank->text(), bank);
        QCOMPARE(f.bic->text(), bic);
        QCOMPARE(f.iban->text(), berechneIBAN(QStringLiteral("29151700"), QStringLiteral("1234567")));
        QVERIFY(f.anzeige->styleSheet().contains(QLatin1String("#00ff00")));
        // Once looked up, the code is not asked for again.
        felder.bicUndIban();
        QCOMPARE(gefragt, 1);

        // Another code whose bank is not found: the BIC of the old one goes.
        f.blz->setText(QStringLiteral("99999999"));
        gefunden.clear();
        felder.blzVerlassen();
        QCOMPARE(gefragt, 2);
        QCOMPARE(f.bic->text(), QString());
    }
};

TARNISEL_TEST_MAIN(TestBankFelder)
#include "tst_bankfelder.moc"
