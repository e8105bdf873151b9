// Qt's own buttons and dialogs speak the program's language, and so do the
// names of days and months that QLocale() gives, while dates and numbers keep
// the settings' format; the login names that language in its own words.
#include "TestMain.h"
#include "TestSprache.h"
#include "uFormat.h"
#include "uQtUebersetzung.h"
#include "uSystem.h"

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

    // The language's names on an English screen; "15.12.2026" and "1.234,56"
    // as before, also when the settings are read anew at the login.
    void namenInDerSpracheZahlenWieEingestellt_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("monat");
        QTest::addColumn<QString>("wochentag");
        QTest::newRow("deutsch") << false << "Dezember" << "Mo.";
        QTest::newRow("englisch") << true << "December" << "Mon";
    }
    void namenInDerSpracheZahlenWieEingestellt()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, monat);
        QFETCH(QString, wochentag);
        const TEnglisch sprache(englisch);
        QCOMPARE(QLocale().standaloneMonthName(12), monat);
        QCOMPARE(QLocale().dayName(1, QLocale::ShortFormat), wochentag);
        // A German system's weeks, in English too.
        QCOMPARE(QLocale().firstDayOfWeek(), Qt::Monday);
        leseLaenderEinstellungen();
        QCOMPARE(datumZuText(QDate(2026, 12, 15)), QStringLiteral("15.12.2026"));
        QCOMPARE(betragZuText(1234.56), QStringLiteral("1.234,56"));
        QCOMPARE(formatAusLocale().dezimalTrenner, QLatin1Char(','));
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
