/*
 * Builds a throwaway help folder once in initTestCase: three HTML pages and one text file. It
 * loads the folder with ladeHilfeSeiten into m_seiten, which every later slot reads and none
 * changes. The slots check the loaded pages (order, title, plain text with entities decoded) and
 * the matching and ranking rules of sucheInHilfe, including the excerpt of a hit. They also check
 * hilfeInhalt, which reads a table of contents from a start page. inhalt writes index.html into
 * the same folder only after loading, so it does not add to m_seiten.
 */
#include "TestDateien.h"
#include "TestMain.h"
#include "uHilfeSuche.h"

#include <QTemporaryDir>

class TestHilfeSuche : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // The tests index into this list by position; seitenMitTitelUndText expects drucken, pferde,
    // staelle, which is alphabetical by file name.
    QList<THilfeSeite> m_seiten;

    // Keeps the order sucheInHilfe returned, so comparing with a QStringList checks both which
    // pages matched and how they ranked.
    static QStringList dateien(const QList<THilfeTreffer>& treffer)
    {
        QStringList namen;
        for (const THilfeTreffer& t : treffer) namen << t.datei;
        return namen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every file path below depends on the temporary folder, so the test stops here if it
        // could not be made.
        QVERIFY(m_ordner.isValid());
        // The file name is written out while the title and heading carry the umlaut, so
        // written-out searches can only reach this page through the page's text.
        schreibeDatei(m_ordner.filePath(QStringLiteral("staelle.html")),
                      "<html><head><title>Ställe</title></head><body><h1>Ställe</h1>"
                      "<p>Die Straße des Stalls und seine Pferde. Ein Pferd steht im Stall.</p></body></html>");
        schreibeDatei(m_ordner.filePath(QStringLiteral("pferde.html")),
                      "<html><head><title>Pferde</title></head><body><h1>Pferde</h1>"
                      "<p>Jedes Pferd hat einen Rhythmus; der Beschlag ist fällig.</p></body></html>");
        schreibeDatei(m_ordner.filePath(QStringLiteral("drucken.html")),
                      "<html><head><title>Drucken</title></head><body><h1>Drucken</h1>"
                      "<p>Die Rechnung geht an den Drucker. &lt;b&gt; bleibt Text.</p></body></html>");
        // Contains the search word Pferd; because the pferd search below finds only two files, it
        // shows that non-HTML files are not loaded.
        schreibeDatei(m_ordner.filePath(QStringLiteral("notiz.txt")), "Pferd");
        m_seiten = ladeHilfeSeiten(m_ordner.path());
    }

    void seitenMitTitelUndText()
    {
        QCOMPARE(m_seiten.size(), 3);  // the text file is no page
        QCOMPARE(m_seiten.at(0).datei, QStringLiteral("drucken.html"));
        QCOMPARE(m_seiten.at(2).titel, QStringLiteral("Ställe"));
        // The escaped &lt;b&gt; must come back as literal characters, while real tags are
        // stripped; the search row zeichen aus html relies on this.
        QVERIFY(m_seiten.at(0).text.contains(QStringLiteral("<b> bleibt Text")));
        // Index 1 is pferde.html; its paragraph tag must not survive into the text.
        QVERIFY(!m_seiten.at(1).text.contains(QLatin1Char('<') + QStringLiteral("p>")));
    }

    // Every word must be found; case, umlaut spelling and word parts do not matter.
    void suche_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QStringList>("erwartet");
        // pferde.html must rank first; it has the word in its title as well as its text,
        // staelle.html only in its text.
        QTest::newRow("ein wort, zwei seiten, die mit mehr stellen zuerst")
            << QStringLiteral("pferd") << QStringList{QStringLiteral("pferde.html"), QStringLiteral("staelle.html")};
        QTest::newRow("umlaut ausgeschrieben") << QStringLiteral("Staelle") << QStringList{QStringLiteral("staelle.html")};
        // Upper-case STRASSE must find Straße, so the comparison ignores case and treats ß like
        // ss.
        QTest::newRow("ß ausgeschrieben") << QStringLiteral("STRASSE") << QStringList{QStringLiteral("staelle.html")};
        QTest::newRow("umlaut getippt") << QStringLiteral("fällig") << QStringList{QStringLiteral("pferde.html")};
        // rechn finds Rechnung: a search word may be just part of a longer word.
        QTest::newRow("wortteil") << QStringLiteral("rechn") << QStringList{QStringLiteral("drucken.html")};
        // The comma separates words and both must occur; pferde.html lacks Straße, so only
        // staelle.html remains.
        QTest::newRow("zwei woerter, beide noetig") << QStringLiteral("Pferd, Straße")
                                                    << QStringList{QStringLiteral("staelle.html")};
        QTest::newRow("nichts") << QStringLiteral("Kassenbuch") << QStringList{};
        // Blanks and a comma leave no word at all, which yields no hits rather than every page.
        QTest::newRow("leer") << QStringLiteral("  , ") << QStringList{};
        // The search runs over decoded text, so <b> is found through the entities in drucken.html.
        QTest::newRow("zeichen aus html") << QStringLiteral("<b>") << QStringList{QStringLiteral("drucken.html")};
    }
    void suche()
    {
        QFETCH(QString, suche);
        QFETCH(QStringList, erwartet);
        QCOMPARE(dateien(sucheInHilfe(m_seiten, suche)), erwartet);
    }

    // A word in the title weighs more than places in the text.
    void titelZaehltMehr()
    {
        // Only staelle.html has stall in its text (Stalls, Stall).
        const QList<THilfeTreffer> treffer = sucheInHilfe(m_seiten, QStringLiteral("stall"));
        QCOMPARE(dateien(treffer), QStringList{QStringLiteral("staelle.html")});
        const QList<THilfeTreffer> pferd = sucheInHilfe(m_seiten, QStringLiteral("pferde"));
        QCOMPARE(pferd.first().datei, QStringLiteral("pferde.html"));
        // The bound 10 expects the title hit to weigh well above the few places in the text.
        QVERIFY(pferd.first().gewicht > 10);
    }

    // The excerpt shows the first place in the text (past the title), in the
    // page's own spelling, on one line.
    void auszug()
    {
        // Only staelle.html contains Straße, which the written-out strasse must match.
        const QList<THilfeTreffer> treffer = sucheInHilfe(m_seiten, QStringLiteral("strasse"));
        QCOMPARE(treffer.size(), 1);
        // The excerpt keeps ß as the page wrote it, though the search was written out; on failure
        // the excerpt itself is printed.
        QVERIFY2(treffer.first().auszug.contains(QStringLiteral("Straße des Stalls")), qPrintable(treffer.first().auszug));
        QVERIFY(!treffer.first().auszug.contains(QLatin1Char('\n')));
    }

    // The contents are the links of the start page's bulleted lists in their
    // order: pages only, a link split by its formatting once, no web, mail or
    // in-page links, nothing from numbered steps or the text.
    void inhalt()
    {
        const QString start = m_ordner.filePath(QStringLiteral("index.html"));
        // Of the bulleted links only pferde.html and adressen.html#neu may count. The web, mail
        // and start-page links drop out. The #fenster link lies outside any list, and the numbered
        // list is ignored.
        schreibeDatei(start, "<html><body><h1>Inhalt</h1><p><a href=\"#fenster\">Fenster</a></p><ul>"
                             "<li><a href=\"pferde.html\">Die <b>Pferde</b></a></li>"
                             "<li><a href=\"https://example.org\">Web</a></li>"
                             "<li><a href=\"mailto:a@example.org\">Post</a></li>"
                             "<li><a href=\"index.html\">Inhalt</a></li>"
                             "<li><a href=\"adressen.html#neu\">Neuer Kunde</a></li></ul>"
                             "<ol><li><a href=\"vorgaenge.html\">ein Schritt</a></li></ol></body></html>");
        const QList<THilfeEintrag> eintraege = hilfeInhalt(start);
        QCOMPARE(eintraege.size(), 2);
        // The <b> inside the link is removed and the link text is joined with a single blank.
        QCOMPARE(eintraege.at(0).titel, QStringLiteral("Die Pferde"));
        QCOMPARE(eintraege.at(0).datei, QStringLiteral("pferde.html"));
        // An anchor after a page name stays part of datei.
        QCOMPARE(eintraege.at(1).datei, QStringLiteral("adressen.html#neu"));
        // A start page that does not exist gives an empty list rather than an error.
        QVERIFY(hilfeInhalt(m_ordner.filePath(QStringLiteral("fehlt.html"))).isEmpty());
    }
};

TARNISEL_TEST_MAIN(TestHilfeSuche)
#include "tst_hilfesuche.moc"
