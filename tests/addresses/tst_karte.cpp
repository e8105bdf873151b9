#include "TestMain.h"
#include "uKarte.h"
#include "uProzess.h"

class TestKarte : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void link_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("strasse");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("einfach") << "Verden" << "Lindenweg 3"
                                 << "https://maps.google.com/maps?q=Verden,Lindenweg%203&z=12";
        QTest::newRow("Umlaute") << "Köln" << "Hauptstraße 5"
                                 << "https://maps.google.com/maps?q=K%C3%B6ln,Hauptstra%C3%9Fe%205&z=12";
        QTest::newRow("leer") << "" << "" << "https://maps.google.com/maps?q=,&z=12";
        // Characters that would end the query value or the link stay inside it.
        QTest::newRow("Sonderzeichen") << "A&z=1#x" << "B?c=%d\"<>"
                                       << "https://maps.google.com/maps?q=A%26z%3D1%23x,B%3Fc%3D%25d%22%3C%3E&z=12";
    }
    void link()
    {
        QFETCH(QString, ort);
        QFETCH(QString, strasse);
        QFETCH(QString, erwartet);
        const QUrl link = kartenLink(ort, strasse);
        QVERIFY(link.isValid());
        QCOMPARE(link.toString(QUrl::FullyEncoded), erwartet);
        QCOMPARE(link.host(), QStringLiteral("maps.google.com"));
    }

    void oeffnetNurDenLink()
    {
        QList<QUrl> geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) {
            geoeffnet << url;
            return true;
        });
        QVERIFY(zeigeKarte(QStringLiteral("file:///etc/passwd"), QStringLiteral("x")));
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet.size(), 1);
        QCOMPARE(geoeffnet.first().scheme(), QStringLiteral("https"));
        QCOMPARE(geoeffnet.first().path(), QStringLiteral("/maps"));
    }
};

TARNISEL_TEST_MAIN(TestKarte)
#include "tst_karte.moc"
