/*
 * Tests writing and parsing horse links of the form `<a href="pferd;ID">name</a>`. Parsing reads
 * the first such link found anywhere in the text and turns HTML entities back into characters.
 * Text with no horse link leaves both outputs untouched. A horse link that is broken or cut off
 * sets the id to 0 and the name to empty.
 */
#include "TestMain.h"
#include "uPferdLink.h"

class TestPferdLink : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zerlege_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("Link") << "<a href=\"pferd;12\">Bella</a>" << 12 << "Bella";
        QTest::newRow("im Text") << "Beschlag <a href=\"pferd;7\">Max &amp; Moritz</a> am Montag" << 7 << "Max & Moritz";
        // No horse link is found, so the caller's values -5 and "vorher" survive.
        QTest::newRow("kein Link") << "Beschlag Bella" << -5 << "vorher";
        QTest::newRow("leer") << "" << -5 << "vorher";
        // A link to another kind of record counts as no link at all.
        QTest::newRow("anderer Link") << "<a href=\"kunde;3\">Meyer</a>" << -5 << "vorher";
        // Once "pferd;" is found, any broken remainder resets the outputs instead of leaving the
        // old values.
        QTest::newRow("Id keine Zahl") << "<a href=\"pferd;x1\">Bella</a>" << 0 << "";
        QTest::newRow("Id leer") << "<a href=\"pferd;\">Bella</a>" << 0 << "";
        // Only the first horse link is read.
        QTest::newRow("zwei Links") << "<a href=\"pferd;3\">Max</a>, <a href=\"pferd;4\">Moritz</a>" << 3 << "Max";
        QTest::newRow("Name leer") << "<a href=\"pferd;3\"></a>" << 3 << "";
        QTest::newRow("endet in der Id") << "<a href=\"pferd;12" << 0 << "";
        QTest::newRow("endet nach dem Anführungszeichen") << "<a href=\"pferd;12\"" << 0 << "";
        QTest::newRow("endet nach >") << "<a href=\"pferd;12\">" << 0 << "";
        QTest::newRow("endet im Namen") << "<a href=\"pferd;12\">Bel" << 0 << "";
        QTest::newRow("nur der Anfang") << "<a href=\"pferd;" << 0 << "";
    }
    void zerlege()
    {
        QFETCH(QString, html);
        QFETCH(int, id);
        QFETCH(QString, name);
        int gefunden = -5;
        QString gefundenerName = QStringLiteral("vorher");
        zerlegePferdLink(html, gefunden, gefundenerName);
        QCOMPARE(gefunden, id);
        QCOMPARE(gefundenerName, name);
    }

    void schreibenUndLesen()
    {
        const QString name = QStringLiteral("Lady <\"Sunshine\"> & Co's");
        const QString link = pferdLink(42, name);
        // Special characters in the name are escaped, so only the two tag brackets remain as '<'.
        QCOMPARE(link.count(QLatin1Char('<')), 2);
        QVERIFY(link.startsWith(QLatin1String("<a href=\"pferd;42\">")));
        int id = 0;
        QString gelesen;
        zerlegePferdLink(QStringLiteral("Beschlag ") + link, id, gelesen);
        QCOMPARE(id, 42);
        // Reading the written link gives back the exact name, quotes, ampersand and apostrophe
        // included.
        QCOMPARE(gelesen, name);
    }
};

TARNISEL_TEST_MAIN(TestPferdLink)
#include "tst_pferdlink.moc"
