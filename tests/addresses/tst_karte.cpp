/*
 * Tests the map link built from place and street, that showing a map opens only that link, and
 * what the map and "www" actions do when no browser takes a link. setzeUrlOeffner swaps the
 * function that opens URLs for a lambda that records or refuses them, and each test resets it with
 * an empty function before its comparisons. installiereTestDialoge collects the messages shown, so
 * the no-browser case can check their kind and text. The fallback is checked through the system
 * clipboard.
 */
#include "TestMain.h"
#include "uAllgemein.h"
#include "uKarte.h"
#include "uProzess.h"

#include <QClipboard>
#include <QGuiApplication>

class TestKarte : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void link_data()
    {
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("strasse");
        QTest::addColumn<QString>("erwartet");
        // Place and street are joined by a comma in `q`, a space becomes %20, and `z=12` is
        // appended.
        QTest::newRow("einfach") << "Verden" << "Lindenweg 3"
                                 << "https://maps.google.com/maps?q=Verden,Lindenweg%203&z=12";
        // Non-ASCII letters are percent-encoded as UTF-8: ö gives %C3%B6 and ß gives %C3%9F.
        QTest::newRow("Umlaute") << "Köln" << "Hauptstraße 5"
                                 << "https://maps.google.com/maps?q=K%C3%B6ln,Hauptstra%C3%9Fe%205&z=12";
        // Empty input still gives a valid link with a lone comma.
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
        // The file URL is passed as the place and only ends up inside `q`. The opener receives one
        // https link with path /maps, and the true result is the stub's.
        QVERIFY(zeigeKarte(QStringLiteral("file:///etc/passwd"), QStringLiteral("x")));
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet.size(), 1);
        QCOMPARE(geoeffnet.first().scheme(), QStringLiteral("https"));
        QCOMPARE(geoeffnet.first().path(), QStringLiteral("/maps"));
    }

    // Without a browser that takes the link, "Karte" and a "www" button say
    // so and put the address on the clipboard, where the user can paste it.
    void ohneBrowser_data()
    {
        QTest::addColumn<bool>("karte");
        QTest::addColumn<QString>("adresse");
        // The expected address keeps a plain space, because the message and the clipboard hold the
        // readable form of the link.
        QTest::newRow("Karte") << true << "https://maps.google.com/maps?q=Verden,Lindenweg 3&z=12";
        QTest::newRow("www") << false << "https://www.hufbeschlag-verden.de";
    }
    void ohneBrowser()
    {
        QFETCH(bool, karte);
        QFETCH(QString, adresse);
        TTestDialoge& dialoge = installiereTestDialoge();
        // An opener that refuses every URL stands for a system without a browser.
        setzeUrlOeffner([](const QUrl&) { return false; });
        const bool geoeffnet = karte ? zeigeKarte(QStringLiteral("Verden"), QStringLiteral("Lindenweg 3"))
                                     : zeigeWebseite(QUrl(adresse));
        setzeUrlOeffner({});
        QVERIFY(!geoeffnet);
        // Exactly one message, of kind Information, is shown, and the clipboard then holds the
        // same address as the message.
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen.first().art, TMeldungsArt::Information);
        QCOMPARE(dialoge.meldungen.first().text,
                 QStringLiteral("Es ist kein Browser eingerichtet, der die Seite %1 öffnen kann. "
                                "Die Adresse steht in der Zwischenablage.").arg(adresse));
        QCOMPARE(QGuiApplication::clipboard()->text(), adresse);
    }
};

TARNISEL_TEST_MAIN(TestKarte)
#include "tst_karte.moc"
