// Qt's own buttons and dialogs speak the program's language, and the login
// names that language in its own words.
#include "TestMain.h"
#include "uQtUebersetzung.h"

#include <QDialogButtonBox>
#include <QPushButton>

class TestQtUebersetzung : public QObject {
    Q_OBJECT

    static QString abbrechenText()
    {
        QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
        return knoepfe.button(QDialogButtonBox::Cancel)->text();
    }

private Q_SLOTS:
    void cleanupTestCase() { ladeQtUebersetzung(QStringLiteral("en")); }

    void knoepfe_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("abbrechen");
        QTest::newRow("deutsch") << "de" << "&Abbrechen";
        QTest::newRow("englisch") << "en" << "&Cancel";
        QTest::newRow("französisch") << "fr" << "&Annuler";
        // Back to German after another language: one catalogue at a time.
        QTest::newRow("wieder deutsch") << "de" << "&Abbrechen";
    }
    void knoepfe()
    {
        QFETCH(QString, code);
        QFETCH(QString, abbrechen);
        QVERIFY(ladeQtUebersetzung(code));
        QCOMPARE(abbrechenText().remove(QLatin1Char('&')), abbrechen.remove(QLatin1Char('&')));
    }

    void unbekannteSprache()
    {
        QVERIFY(!ladeQtUebersetzung(QStringLiteral("xx")));
        QCOMPARE(abbrechenText().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    }

    void spracheInEigenenWorten_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("de") << "de" << "Deutsch";
        QTest::newRow("leer ist deutsch") << "" << "Deutsch";
        QTest::newRow("en") << "en" << "English";
        QTest::newRow("se ist schwedisch") << "se" << "Svenska";
        QTest::newRow("dk ist dänisch") << "dk" << "Dansk";
        QTest::newRow("fr") << "fr" << "Français";
        QTest::newRow("es") << "es" << "Español";
        QTest::newRow("unbekannt") << "xx" << "xx";
    }
    void spracheInEigenenWorten()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(::spracheInEigenenWorten(code), name);
    }
};

TARNISEL_TEST_MAIN(TestQtUebersetzung)
#include "tst_qtuebersetzung.moc"
