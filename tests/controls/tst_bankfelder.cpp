// The bank fields every window with bank data shares: "< BIC / IBAN" after
// an earlier press had formed a valid IBAN and turned the square green.
#include "TestMain.h"
#include "uBankFelder.h"

#include <QFrame>
#include <QLineEdit>
#include <QWidget>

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
                                                        << "AT61 1904 3002 3457 3201" << true;
    }
    void knopfNachGueltigerIban()
    {
        QFETCH(QString, blz);
        QFETCH(QString, konto);
        QFETCH(QString, getippt);
        QFETCH(QString, iban);
        QFETCH(bool, gruen);
        QWidget fenster;
        TBankFelder::TFelder f;
        for (QLineEdit** feld : {&f.blz, &f.bank, &f.bic, &f.konto, &f.iban}) *feld = new QLineEdit(&fenster);
        f.anzeige = new QFrame(&fenster);
        TBankFelder felder(f, [](const QString&, const QString&, QString& name, QString& bic) {
            name = QStringLiteral("Commerzbank");
            bic = QStringLiteral("COBADEFFXXX");
        }, true, &fenster);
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
};

TARNISEL_TEST_MAIN(TestBankFelder)
#include "tst_bankfelder.moc"
