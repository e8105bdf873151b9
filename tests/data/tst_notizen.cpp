/*
 * Tests the notes store. fuegeNotizEin records a note for a table name and row id and stamps date,
 * creation time and user from the test clock and sBenutzer. aendereNotiz and loescheNotiz act only
 * when table and row id match the note as well as its id. notizText and sucheNotizen work on the
 * plain text of a note, so RTF markup and font names are never matched and paragraphs are joined
 * by a separator. notizAusDokument and notizInDokument carry a note to and from a QTextDocument.
 * init gives each test an empty company copy with journaling on, a fixed user and a fixed clock.
 */
#include "DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uNotizen.h"
#include "uUhr.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// A note as the editor writes it: bold, a second paragraph, an umlaut and a
// character beyond Windows-1252.
const QString kRtfNotiz = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
    "\\pard\\ql {\\f0\\fs18\\b Hufschmied} {\\f0\\fs18 M\\'fcller}\\par\\pard\\qc {\\f0\\fs18\\cf1 Eisen \\u937?}}");

// Reads the single number a query such as SELECT COUNT(*) returns, on the global DBase.
int anzahl(const QString& sql)
{
    return int(zahl(*DBase, sql));
}

} // namespace

class TestNotizen : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        // Each test gets a fresh copy in the temporary folder, so the notes table starts empty.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        DBase->setzeJournal(true);
        sBenutzer = QStringLiteral("anna");
        // A fixed clock makes the stored date and creation time predictable.
        setzeTestUhr(QDateTime(QDate(2024, 5, 17), QTime(10, 30)));
    }
    void cleanup()
    {
        DBase.reset();
        // An empty QDateTime clears the fixed time set in init.
        setzeTestUhr({});
    }

    void neueNotizWirdGespeichert()
    {
        const int id = fuegeNotizEin(*DBase, QString::fromLatin1(sNotizPferd), 17, kRtfNotiz);
        QVERIFY(id > 0);
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM notizen WHERE nid=?"), {id});
        QVERIFY(!t->istEnde());
        // sNotizPferd is a Latin-1 byte string; the row stores it as "pferd".
        QCOMPARE(t->feldAlsText("tabelle"), QStringLiteral("pferd"));
        QCOMPARE(t->feldAlsInt("tabelle_id"), 17);
        QCOMPARE(t->feldAlsText("bemerkung"), kRtfNotiz);
        // datum holds only the day number of the date, while erstelltam includes the time of
        // 10:30.
        QCOMPARE(t->feldAlsFloat("datum"), tagesnummerAusDatum(QDate(2024, 5, 17)));
        QCOMPARE(t->feldAlsFloat("erstelltam"), tagesnummerAusDatumZeit(QDateTime(QDate(2024, 5, 17), QTime(10, 30))));
        QCOMPARE(t->feldAlsText("erstelltvon"), QStringLiteral("anna"));
        const QStringList journal = journalZeilen(DBase->journalDatei());
        // The insert is the last journal line.
        QVERIFY(journal.last().contains(QStringLiteral("notizen")));
    }

    void listeEinesDatensatzes()
    {
        const int alt = fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 3, QStringLiteral("alte Notiz"));
        // The clock moves on so the second note is newer; the list puts it first.
        setzeTestUhr(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
        const int neu = fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 3, kRtfNotiz);
        // A note of another owner and one of a pferd with the same number 3 must stay out of the
        // list.
        fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 4, QStringLiteral("fremd"));
        fuegeNotizEin(*DBase, QStringLiteral("pferd"), 3, QStringLiteral("Pferd mit gleicher Nummer"));

        const QList<TNotiz> liste = notizenVon(*DBase, QStringLiteral("besitzer"), 3, QStringLiteral("/"));
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste[0].nid, neu);
        // The RTF note comes back as plain text with its escaped ü and Ω decoded and its two
        // paragraphs joined by the separator.
        QCOMPARE(liste[0].text, QStringLiteral("Hufschmied Müller/Eisen Ω"));
        QCOMPARE(liste[1].nid, alt);
        QCOMPARE(liste[1].text, QStringLiteral("alte Notiz"));
        // A record without notes yields an empty list.
        QVERIFY(notizenVon(*DBase, QStringLiteral("besitzer"), 99, QStringLiteral("/")).isEmpty());
    }

    void aendernNurEigeneNotiz()
    {
        const int id = fuegeNotizEin(*DBase, QStringLiteral("stall"), 5, QStringLiteral("vorher"));
        // A wrong row id or a wrong table makes aendereNotiz return false and leaves the text as
        // it was.
        QVERIFY(!aendereNotiz(*DBase, QStringLiteral("stall"), 6, id, QStringLiteral("fremd geändert")));
        QVERIFY(!aendereNotiz(*DBase, QStringLiteral("pferd"), 5, id, QStringLiteral("fremd geändert")));
        QCOMPARE(ladeNotiz(*DBase, QStringLiteral("stall"), 5, id)->bemerkung, QStringLiteral("vorher"));
        QVERIFY(aendereNotiz(*DBase, QStringLiteral("stall"), 5, id, QStringLiteral("nachher")));
        QCOMPARE(ladeNotiz(*DBase, QStringLiteral("stall"), 5, id)->bemerkung, QStringLiteral("nachher"));
        // ladeNotiz returns an empty optional for a note id that does not exist.
        QVERIFY(!ladeNotiz(*DBase, QStringLiteral("stall"), 5, id + 1));
    }

    void loeschenNurEigeneNotiz()
    {
        const int id = fuegeNotizEin(*DBase, QStringLiteral("mitarbeiter"), 2, QStringLiteral("Urlaub"));
        // A delete with a row id the note does not belong to leaves it in place.
        loescheNotiz(*DBase, QStringLiteral("mitarbeiter"), 3, id);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM notizen")), 1);
        loescheNotiz(*DBase, QStringLiteral("mitarbeiter"), 2, id);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM notizen")), 0);
        // The successful delete is the last journal line.
        QVERIFY(journalZeilen(DBase->journalDatei()).last().startsWith(QStringLiteral("DELETE FROM notizen")));
    }

    // The counts refer to the four notes in sucheImGelesenenText. The search ignores case, umlauts
    // included, and finds the second RTF paragraph. It never matches markup or font names, takes %
    // and _ literally rather than as wildcards, and an empty search finds every note.
    void sucheImGelesenenText_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<int>("treffer");
        QTest::newRow("umlaut gross") << QStringLiteral("MÜ") << 2;
        QTest::newRow("klein") << QStringLiteral("müller") << 2;
        QTest::newRow("zweiter absatz") << QStringLiteral("eisen ω") << 1;
        QTest::newRow("markup nicht") << QStringLiteral("fonttbl") << 0;
        QTest::newRow("schriftname nicht") << QStringLiteral("Arial") << 0;
        QTest::newRow("prozent woertlich") << QStringLiteral("50%") << 1;
        QTest::newRow("unterstrich woertlich") << QStringLiteral("a_b") << 1;
        QTest::newRow("anfuehrung") << QStringLiteral("\"Blitz\"") << 1;
        QTest::newRow("leer findet alle") << QString() << 4;
    }
    void sucheImGelesenenText()
    {
        QFETCH(QString, suche);
        QFETCH(int, treffer);
        // The four notes lie on different tables and rows; the search runs over all of them.
        fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 1, kRtfNotiz);
        fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 2, QStringLiteral("Frau Müller zahlt 50% an"));
        fuegeNotizEin(*DBase, QStringLiteral("pferd"), 3, QStringLiteral("Stute \"Blitz\" lahmt"));
        fuegeNotizEin(*DBase, QStringLiteral("pferd"), 4, QStringLiteral("Datei a_b.txt"));
        QCOMPARE(sucheNotizen(*DBase, suche).size(), treffer);
    }

    void klartextBehaeltZeilenumbrueche()
    {
        QTextDocument d;
        d.setPlainText(QStringLiteral("Zeile eins\nZeile zwei\n\nnach Leerzeile"));
        // With true, notizAusDokument stores plain text, keeping each line break including the
        // empty line.
        const QString gespeichert = notizAusDokument(d, true);
        QCOMPARE(gespeichert, QStringLiteral("Zeile eins\nZeile zwei\n\nnach Leerzeile"));
        const int id = fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 1, gespeichert);
        QTextDocument zurueck;
        notizInDokument(ladeNotiz(*DBase, QStringLiteral("besitzer"), 1, id)->bemerkung, zurueck, true);
        // Three lines plus the empty one give four blocks after the round trip.
        QCOMPARE(zurueck.blockCount(), 4);
        QCOMPARE(zurueck.toPlainText(), d.toPlainText());
        // notizText joins the lines by the separator, so the empty line shows as "//".
        QCOMPARE(::notizText(gespeichert, QStringLiteral("/")), QStringLiteral("Zeile eins/Zeile zwei//nach Leerzeile"));
    }

    // The plain text of a note keeps every letter, "é" included; the
    // paragraphs are joined by the separator, none after the last.
    void notizText_data()
    {
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("text");
        // The same RTF note is joined by "/" for the notes grid and by a space for the search
        // window; a newline in a plain note counts as a paragraph end.
        const QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}"
                                           "\\pard {\\f0\\fs18 Caf\\'e9 M\\'fcller gr\\'fc\\'dft}\\par"
                                           "\\pard {\\f0\\fs18 Zeile zwei}\\par}");
        QTest::newRow("Notizen-Raster") << rtf << "/" << "Café Müller grüßt/Zeile zwei";
        QTest::newRow("Suche im Notizen-Fenster") << rtf << " " << "Café Müller grüßt Zeile zwei";
        QTest::newRow("Klartext") << "Café Müller grüßt\nZeile zwei" << "/" << "Café Müller grüßt/Zeile zwei";
    }
    void notizText()
    {
        QFETCH(QString, bemerkung);
        QFETCH(QString, trenner);
        QFETCH(QString, text);
        QCOMPARE(::notizText(bemerkung, trenner), text);
    }

    void rtfAlsKlartextGeladenVerliertNurDasFormat()
    {
        QTextDocument d;
        // Loading the RTF note in plain mode keeps its text and paragraphs but drops the bold of
        // the first word.
        notizInDokument(kRtfNotiz, d, true);
        QCOMPARE(d.toPlainText(), QStringLiteral("Hufschmied Müller\nEisen Ω"));
        QVERIFY(!d.firstBlock().begin().fragment().charFormat().font().bold());
    }

    void grosseNotizMitBild()
    {
        // A picture group of 70,000 data characters checks that a large note is stored at full
        // length.
        QString rtf = QStringLiteral("{\\rtf1 Anfang {\\pict\\pngblip ");
        rtf += QString(70000, QLatin1Char('a'));
        rtf += QStringLiteral("} Ende}");
        const int id = fuegeNotizEin(*DBase, QStringLiteral("pferd"), 1, rtf);
        const std::optional<TNotiz> n = ladeNotiz(*DBase, QStringLiteral("pferd"), 1, id);
        QCOMPARE(n->bemerkung.size(), rtf.size());
        // The picture group is dropped from the plain text while the spaces on both sides of it
        // remain, hence two spaces.
        QCOMPARE(::notizText(n->bemerkung, QStringLiteral("/")), QStringLiteral("Anfang  Ende"));
    }
};

TARNISEL_TEST_MAIN(TestNotizen)
#include "tst_notizen.moc"
