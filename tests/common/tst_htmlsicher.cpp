// bereinigeHtml: what a stored text may keep of its markup, and that a text
// which keeps all of it comes back shared (the lists filter thousands of
// them and copy none of those).
#include "TestMain.h"
#include "uHtmlSicher.h"

class TestHtmlSicher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bereinigt_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("leer") << "" << "";
        QTest::newRow("ohne Markup") << "Huf vorne links" << "Huf vorne links";
        QTest::newRow("eigene Formen") << "a<br>b <b>c</b> <i>d</i> <u>e</u>" << "a<br>b <b>c</b> <i>d</i> <u>e</u>";
        QTest::newRow("erlaubter Link") << "Beschlag <a href=\"pferd;1\">Max</a>" << "Beschlag <a href=\"pferd;1\">Max</a>";
        // A link whose target the rule rejects loses its tags but keeps its text.
        QTest::newRow("fremder Link") << "<a href=\"http://x\">klick</a>" << "klick";
        // An allowed link left open is closed at the end of the text.
        QTest::newRow("Link ohne Ende") << "<a href=\"pferd;1\">Max" << "<a href=\"pferd;1\">Max</a>";
        // End tags with no open link are dropped, whatever their case.
        QTest::newRow("Ende ohne Link") << "Max</a> und </A>" << "Max und ";
        // A rejected link nested in an allowed one is stripped; the outer link stays and its text
        // joins up.
        QTest::newRow("fremder im erlaubten") << "<a href=\"pferd;1\"><a href=\"x\">a</a>b</a>"
                                              << "<a href=\"pferd;1\">ab</a>";
        // Characters in a kept target are escaped, and the target is always written in double
        // quotes.
        QTest::newRow("Ziel mit Zeichen") << "<a href=\"pferd;<1&\">M</a>" << "<a href=\"pferd;&lt;1&amp;\">M</a>";
        QTest::newRow("Ziel in Hochkommas") << "<a href='pferd;2'>M</A>" << "<a href=\"pferd;2\">M</a>";
        QTest::newRow("Link mit Leerraum") << "<a  href = \"pferd;3\" >M< /a >" << "<a href=\"pferd;3\">M</a>";
        // Tag names ignore case and blanks and come back lower case.
        QTest::newRow("Großbuchstaben") << "<BR><B>x</ b >" << "<br><b>x</b>";
        // Self-closing <br/> and <br /> are written as <br>.
        QTest::newRow("selbstschließend") << "a<br/>b<br />" << "a<br>b<br>";
        QTest::newRow("schließendes br") << "a</br>b" << "a</br>b";
        // A > that closes no kept tag is escaped, even after =.
        QTest::newRow("Pfeil") << "Kunde => <a href=\"pferd;4\">K</a><br>Pferd(e) => M"
                               << "Kunde =&gt; <a href=\"pferd;4\">K</a><br>Pferd(e) =&gt; M";
        // Double quotes become &quot;; single quotes stay.
        QTest::newRow("Anführungszeichen") << "\"zitat\" '1'" << "&quot;zitat&quot; '1'";
        QTest::newRow("Entitäten") << "&nbsp;&#12;&#x1f;&amp;" << "&nbsp;&#12;&#x1f;&amp;";
        // Only well-formed entities survive. An unknown or overlong name, a seven-digit number and
        // an empty hex form each get their & escaped.
        QTest::newRow("keine Entitäten") << "& &bogus &abcdefghi; &#1234567; &#x;"
                                         << "&amp; &amp;bogus &amp;abcdefghi; &amp;#1234567; &amp;#x;";
        QTest::newRow("Bild") << "<img src=x onerror=y>" << "&lt;img src=x onerror=y&gt;";
        // A < that opens no kept tag becomes &lt;, even directly before a kept <br>.
        QTest::newRow("offene Klammer") << "a < b <<br> <" << "a &lt; b &lt;<br> &lt;";
        QTest::newRow("leerer Tag") << "<>< >" << "&lt;&gt;&lt; &gt;";
        // With no closing > nothing forms a tag, so everything is escaped, quotes included.
        QTest::newRow("Link ohne Klammer zu") << "<a href=\"pferd;5\"" << "&lt;a href=&quot;pferd;5&quot;";
        QTest::newRow("Umlaute und Umbruch") << "Stall Müller<br>Weg ä & ö" << "Stall Müller<br>Weg ä &amp; ö";
    }
    void bereinigt()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        // The one link rule for every row: only targets starting with pferd; are kept.
        const auto pferde = [](QStringView ziel) { return ziel.startsWith(QLatin1String("pferd;")); };
        const QString ergebnis = bereinigeHtml(gespeichert, pferde);
        QCOMPARE(ergebnis, gezeigt);
        // Unchanged means shared: not a copy of the same characters.
        QCOMPARE(ergebnis.constData() == gespeichert.constData(), gezeigt == gespeichert);
    }

    // Without a rule for links none is kept.
    void ohneLinkRegel()
    {
        // With a default-constructed rule even a pferd; link loses its tags, while <b> stays.
        QCOMPARE(bereinigeHtml(QStringLiteral("<a href=\"pferd;1\">Max</a> <b>B</b>"), {}), QStringLiteral("Max <b>B</b>"));
    }
};

TARNISEL_TEST_MAIN(TestHtmlSicher)
#include "tst_htmlsicher.moc"
