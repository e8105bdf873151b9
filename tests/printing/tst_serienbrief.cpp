// Serial letters: each recipient's salutation and name go into the RTF
// escaped, so names with "\", "{", "}" and umlauts print as written and the
// letter stays valid RTF; one letter per recipient with only that
// recipient's address, in database order; a template that cannot be read
// stops the run with a message instead of printing a placeholder text.
#include "RechnungTestHilfe.h"
#include "TestOrdner.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDruckLauf.h"
#include "uGlobal.h"
#include "uRtf.h"
#include "uSerienbrief.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// The template is plain 7-bit RTF. It holds the placeholders #anrede and #name in lower case and a
// capitalised "#Name" that the tests expect to stay untouched, so only the exact lower-case
// spellings are replaced.
const QByteArray kBrief = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                          "Sehr geehrte(r) #anrede #name,\\par wir laden Sie ein. #Name bleibt.\\par}";

// Parses the RTF with rtfInDokument and returns what a reader would see, so checks compare printed
// text rather than escaped bytes. A "\par" comes back as "\n", as the expected string in
// werteBleibenGueltigesRtf shows.
QString klartext(const QByteArray& rtf)
{
    QTextDocument d;
    rtfInDokument(rtf, d);
    return d.toPlainText();
}

// The texts of one component on a page, joined by blanks.
QString texteAuf(const TSeite& seite, const QString& komponente)
{
    QStringList r;
    for (const TTextLauf& t : seite.texte)
        if (t.komponente.compare(komponente, Qt::CaseInsensitive) == 0) r << t.text;
    return r.join(QLatin1Char(' '));
}

}  // namespace

class TestSerienbrief : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    // Builds a serial-letter request with fixed druckTyp and formular values. The list query
    // ignores its int argument and always returns the recipient query for exactly the given ids.
    // The template path travels inside the TSerienbriefDaten set as listenDaten.
    TDruckAnfrage anfrage(const QList<qint64>& ids, const QString& vorlage)
    {
        TDruckAnfrage a;
        a.druckTyp = 17;
        a.formular = 27;
        a.listenAbfrage = [ids](int) { return serienbriefEmpfaengerAbfrage(ids); };
        auto daten = std::make_shared<TSerienbriefDaten>();
        daten->vorlage = vorlage;
        a.listenDaten = daten;
        return a;
    }

    // Form 27 uses the lstBrief layout and any other number uses lstBrief2. Output goes to the
    // screen with a preview callback that does nothing, so the finished document is only returned
    // in the result.
    TDruckLaufErgebnis drucke(const TDruckAnfrage& a, int formular = 27)
    {
        TDruckAuftragsDaten d;
        d.formular = formular;
        d.ausgabe = TAusgabeArt::Bildschirm;
        d.vorlage = testQuellOrdner() + QStringLiteral("/reports/original/%1.qr2")
                        .arg(formular == 27 ? QStringLiteral("lstBrief") : QStringLiteral("lstBrief2"));
        d.titel = QStringLiteral("Brief");
        TAusgabeWege wege;
        wege.vorschau = [](const TReportDokument&) {};
        return fuehreDruckAus(*DBase, a, d, wege);
    }

    // The path lies under sDatenPfad, so it follows the folder set up in init.
    QString briefDatei() const { return sDatenPfad + QStringLiteral("RTF/Einladung.rtf"); }

    // Ids 99001 and 99002 sit above the demo rows so later filters can pick them out. 99002 is
    // deactivated (deaktiv = 1). The tags "Stall a%b" and "Stall ab" differ only by a percent
    // sign, which quelleFiltert relies on.
    void legeKundenAn()
    {
        const QStringList spalten =
            QString::fromLatin1("id,anrede,name,vorname,strasse,plz,ort,kundennr,papierkorb,deaktiv,tags").split(QLatin1Char(','));
        schreibe(*DBase, QStringLiteral("besitzer"), spalten,
                 {99001, QStringLiteral("Frau"), QStringLiteral("Müller {GmbH}"), QStringLiteral("Anna"),
                  QStringLiteral("Hofweg 1"), QStringLiteral("50667"), QStringLiteral("Köln"), QStringLiteral("K-1"), 0, 0,
                  QStringLiteral("Stall a%b")});
        schreibe(*DBase, QStringLiteral("besitzer"), spalten,
                 {99002, QStringLiteral("Herr"), QStringLiteral("Back\\Slash"), QStringLiteral("Bernd"),
                  QStringLiteral("Weideweg 2"), QStringLiteral("80331"), QStringLiteral("München"), QStringLiteral("K-2"), 0, 1,
                  QStringLiteral("Stall ab")});
    }

private Q_SLOTS:
    // The old database is released before the print defaults and a fresh demo copy are set up, so
    // each test starts from unchanged data.
    void init()
    {
        DBase.reset();
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneDemoKopie(m_ordner.path());
        ladeDemoMandant(*DBase);
        legeKundenAn();
        // Emptying the RTF folder before writing the template means vorlagenListe sees only the
        // files the tests write. Removing tmp.txt lets the checks on that file start from nothing.
        QDir(sDatenPfad + QStringLiteral("RTF")).removeRecursively();
        schreibeDatei(briefDatei(), kBrief);
        QFile::remove(sDatenPfad + QStringLiteral("tmp.txt"));
    }
    void cleanup() { DBase.reset(); }

    // The rows cover braces and an umlaut, and a backslash followed by a literal "\par" that must
    // print as text, not as a paragraph break. They also cover a character outside the template's
    // code page 1252, a value that looks like a placeholder and must not be replaced a second
    // time, and a lone "}" that would close the group early if left unescaped.
    void werteBleibenGueltigesRtf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Klammern und Umlaut") << QStringLiteral("Müller {GmbH}");
        QTest::newRow("Rückstrich") << QStringLiteral("Back\\Slash \\par");
        QTest::newRow("außerhalb Windows-1252") << QStringLiteral("Łukasiewicz");
        QTest::newRow("Platzhalter im Wert") << QStringLiteral("#anrede");
        QTest::newRow("nur Klammer zu") << QStringLiteral("}");
    }
    void werteBleibenGueltigesRtf()
    {
        QFETCH(QString, name);
        const QByteArray brief = ersetzeSerienbriefVariablen(kBrief, QStringLiteral("Frau"), name);
        // Every byte must stay below 0x80, so umlauts and characters outside code page 1252 have
        // to be written as RTF escapes.
        for (const char c : brief) QVERIFY2(uchar(c) < 0x80, "the letter stays 7-bit RTF");
        // The closing "\par}" must survive, so no inserted value can end or open a group.
        QVERIFY(brief.endsWith("\\par}"));
        QCOMPARE(klartext(brief), QStringLiteral("Sehr geehrte(r) Frau %1,\nwir laden Sie ein. #Name bleibt.").arg(name));
    }

    // A template without an RTF header gets its values inserted unescaped, as UTF-8 text with the
    // braces kept as they are.
    void textVorlageOhneRtf()
    {
        const QByteArray brief = ersetzeSerienbriefVariablen("Hallo #anrede #name!", QStringLiteral("Frau"),
                                                             QStringLiteral("Müller {GmbH}"));
        QCOMPARE(QString::fromUtf8(brief), QStringLiteral("Hallo Frau Müller {GmbH}!"));
    }

    // Names that are empty, blanks only, or contain path separators, wildcards, quotes, angle
    // brackets or a pipe are rejected, and so is "..".
    void briefNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("normal") << "Einladung Sommerfest" << true;
        QTest::newRow("Umlaute") << "Rundschreiben März" << true;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("Leerzeichen") << "   " << false;
        QTest::newRow("Schrägstrich") << "a/b" << false;
        QTest::newRow("Rückstrich") << "a\\b" << false;
        QTest::newRow("Stern") << "a*" << false;
        QTest::newRow("Anführung") << "\"x\"" << false;
        QTest::newRow("spitze Klammer") << "<x>" << false;
        QTest::newRow("senkrechter Strich") << "a|b" << false;
        QTest::newRow("Punkte") << ".." << false;
    }
    void briefNamen()
    {
        QFETCH(QString, name);
        QFETCH(bool, gueltig);
        QCOMPARE(istGueltigerBriefName(name), gueltig);
    }

    // The result holds one page per distinct recipient, in id order. 99001 comes first and the
    // doubled 99002 prints once. 99002 prints although it is deactivated, because the id query
    // does not filter on that.
    void einBriefJeEmpfaengerInDatenbankReihenfolge()
    {
        // Taken over in the other order and one of them twice.
        const TDruckLaufErgebnis e = drucke(anfrage({99002, 99001, 99002}, briefDatei()));
        QVERIFY(e.ausgegeben);
        QCOMPARE(int(e.dokument.seiten.size()), 2);
        const TSeite& erste = e.dokument.seiten[0];
        const TSeite& zweite = e.dokument.seiten[1];
        // The text is passed as the failure message so a mismatch shows what was actually printed.
        QVERIFY2(texteAuf(erste, QStringLiteral("qRTF3")).contains(QStringLiteral("Sehr geehrte(r) Frau Müller {GmbH},")),
                 qPrintable(texteAuf(erste, QStringLiteral("qRTF3"))));
        QVERIFY(texteAuf(erste, QStringLiteral("qRTF3")).contains(QStringLiteral("#Name bleibt.")));
        QVERIFY(texteAuf(zweite, QStringLiteral("qRTF3")).contains(QStringLiteral("Sehr geehrte(r) Herr Back\\Slash,")));
        // Each letter's address block holds its recipient alone.
        QVERIFY(texteAuf(erste, QStringLiteral("qrMemo1")).contains(QStringLiteral("Hofweg 1")));
        QVERIFY(!texteAuf(erste, QStringLiteral("qrMemo1")).contains(QStringLiteral("Weideweg")));
        QVERIFY(texteAuf(zweite, QStringLiteral("qrMemo1")).contains(QStringLiteral("Weideweg 2")));
        QVERIFY(!texteAuf(zweite, QStringLiteral("qrMemo1")).contains(QStringLiteral("Hofweg")));
        // QRLabel12 carries the customer number of that page's recipient.
        QCOMPARE(texteAuf(zweite, QStringLiteral("QRLabel12")), QStringLiteral("K-2"));
        // tmp.txt holds the last letter.
        const QString tmp = QString::fromUtf8(liesDatei(sDatenPfad + QStringLiteral("tmp.txt")));
        // The copy holds the plain text of the last letter, with the backslash printed as written
        // rather than escaped.
        QVERIFY(tmp.startsWith(QStringLiteral("Sehr geehrte(r) Herr Back\\Slash,")));
    }

    // Form 28 takes the lstBrief2 layout, where the letter text lands in qrMemo2 and the address
    // in qrMemo5. Page two not containing "Müller" shows the text is built anew for each
    // recipient.
    void zweitesLayoutAlsText()
    {
        const TDruckLaufErgebnis e = drucke(anfrage({99001, 99002}, briefDatei()), 28);
        QVERIFY(e.ausgegeben);
        QCOMPARE(int(e.dokument.seiten.size()), 2);
        QVERIFY(texteAuf(e.dokument.seiten[0], QStringLiteral("qrMemo2")).contains(QStringLiteral("Frau Müller {GmbH},")));
        QVERIFY(texteAuf(e.dokument.seiten[1], QStringLiteral("qrMemo5")).contains(QStringLiteral("80331")));
        QVERIFY(!texteAuf(e.dokument.seiten[1], QStringLiteral("qrMemo2")).contains(QStringLiteral("Müller")));
    }

    void unlesbareVorlageStopptDenLauf()
    {
        // The test dialogs record messages instead of showing them, so the refusal can be counted
        // and read.
        TTestDialoge& dialoge = installiereTestDialoge();
        const QString fehlt = sDatenPfad + QStringLiteral("RTF/gibtsnicht.rtf");
        const TDruckLaufErgebnis e = drucke(anfrage({99001}, fehlt));
        // A missing template yields no output and no pages. Exactly one message is shown, and
        // tmp.txt is never created.
        QVERIFY(!e.ausgegeben);
        QVERIFY(e.dokument.seiten.empty());
        QCOMPARE(dialoge.meldungen.size(), 1);
        // The refusal names the file once; the question follows it.
        QCOMPARE(dialoge.meldungen.front().text,
                 QStringLiteral("Die Datei %1 wurde nicht gefunden.\nHaben Sie das Dokument z.B. gerade in Word geöffnet?")
                     .arg(fehlt));
        QVERIFY(!QFile::exists(sDatenPfad + QStringLiteral("tmp.txt")));
    }

    // The letter's copy "tmp.txt" that cannot be written stops the run with
    // the file and the reason.
    void kopieNichtGeschriebenStopptDenLauf()
    {
        const QString tmp = sDatenPfad + QStringLiteral("tmp.txt");
        // A directory at tmp.txt's path makes writing that file fail.
        QVERIFY(QDir().mkpath(tmp));
        TTestDialoge& dialoge = installiereTestDialoge();
        const TDruckLaufErgebnis e = drucke(anfrage({99001}, briefDatei()));
        // The directory is removed right after the run, before any check can return. init's
        // QFile::remove cannot delete a directory, so a left-over one would break the following
        // tests.
        QDir(tmp).removeRecursively();
        QVERIFY(!e.ausgegeben);
        QCOMPARE(dialoge.meldungen.size(), 1);
        const QString text = dialoge.meldungen.front().text;
        QVERIFY2(text.startsWith(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n").arg(tmp)), qPrintable(text));
        // Whatever follows the first line break is the reason, and it must not be empty.
        QVERIFY2(text.section(QLatin1Char('\n'), 1).size() > 0, qPrintable(text));
    }

    // The extension is matched regardless of case, so "Absage.RTF" counts and "notiz.txt" does
    // not. The list comes back sorted by name.
    void vorlagenListe()
    {
        schreibeDatei(sDatenPfad + QStringLiteral("RTF/Absage.RTF"), kBrief);
        schreibeDatei(sDatenPfad + QStringLiteral("RTF/notiz.txt"), "x");
        QCOMPARE(ladeBriefVorlagen(), (QStringList{QStringLiteral("Absage.RTF"), QStringLiteral("Einladung.rtf")}));
    }

    // An empty tag means no tag filter. "a%b" must match only the literal tag, because as a LIKE
    // wildcard it would also match "Stall ab". "STALL AB" must find only 99002, whatever the case.
    // The quoted text is treated purely as a value and finds nobody.
    void quelleFiltert_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("ohneDeaktive");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("alle") << "" << false << QList<qint64>{99001, 99002};
        QTest::newRow("ohne deaktivierte") << "" << true << QList<qint64>{99001};
        QTest::newRow("Tag mit Prozent wörtlich") << "a%b" << false << QList<qint64>{99001};
        QTest::newRow("Tag ohne Groß/klein") << "STALL AB" << false << QList<qint64>{99002};
        QTest::newRow("Tag mit Anführung") << "x' OR '1'='1" << false << QList<qint64>{};
    }
    void quelleFiltert()
    {
        QFETCH(QString, tag);
        QFETCH(bool, ohneDeaktive);
        QFETCH(QList<qint64>, ids);
        TEmpfaengerFilter f;
        f.tag = tag;
        f.ohneDeaktive = ohneDeaktive;
        const TListenAbfrage q = serienbriefQuelle(f);
        QList<qint64> gefunden;
        // ORDER BY fixes the order for the comparison, and the parameters go separately from the
        // SQL text. Rows below 99000 are demo customers and are skipped.
        for (auto t = DBase->oeffneAbfrage(q.sql + QStringLiteral(" ORDER BY besitzer.id"), q.parameter); !t->istEnde();
             t->naechster())
            if (t->feldAlsInt64("id") >= 99000) gefunden << t->feldAlsInt64("id");
        QCOMPARE(gefunden, ids);
    }
};

TARNISEL_TEST_MAIN(TestSerienbrief)
#include "tst_serienbrief.moc"
