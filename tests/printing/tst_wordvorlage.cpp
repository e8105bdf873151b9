// Filling the boarding contract: every placeholder replaced in .odt and
// .docx documents, also where the word processor split it into several runs,
// the values written as XML text, the file never written over an earlier
// one and its name kept to the folder; the shipped sample carries all
// fourteen placeholders.
#include "RechnungTestHilfe.h"
#include "TestOrdner.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "besitzerKontaktU.h"
#include "uDB.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "uUhr.h"
#include "uWordVorlage.h"
#include "uZip.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace {

// The shipped sample, read from the source tree; init copies it into the program folder.
const QString kMuster = testQuellOrdner() + QStringLiteral("/word/Einstellvertrag.odt");

// The fourteen placeholders in a fixed order. platzhalterIn returns its matches in this order, so
// comparing its result with kAlle checks that all of them are present.
const QStringList kAlle = {
    QStringLiteral("<MAND_VORNAME>"), QStringLiteral("<MAND_NAME>"), QStringLiteral("<MAND_NAME_VOR>"),
    QStringLiteral("<MAND_STRASSE>"), QStringLiteral("<MAND_PLZORT>"), QStringLiteral("<ANREDE>"),
    QStringLiteral("<VORNAME>"),      QStringLiteral("<NAME>"),       QStringLiteral("<STRASSE>"),
    QStringLiteral("<PLZ>"),          QStringLiteral("<ORT>"),        QStringLiteral("<DATUM>"),
    QStringLiteral("<ANZ_PFERDE>"),   QStringLiteral("<STR_PFERDE>")};

// Only four values are given. NAME holds &, < and > to check that values are written as escaped
// XML text.
TPlatzhalter testWerte()
{
    return {{QStringLiteral("<ANREDE>"), QStringLiteral("Frau")},
            {QStringLiteral("<NAME>"), QStringLiteral("Müller & Söhne <GmbH>")},
            {QStringLiteral("<PLZ>"), QStringLiteral("12345")},
            {QStringLiteral("<ORT>"), QStringLiteral("Köln")}};
}

// The entry of the archive file, empty when there is none.
QByteArray eintrag(const QString& archiv, const QString& name)
{
    // entpackeAlle gives nothing for bytes that are no archive; that case, like an entry that is
    // not found, yields an empty array.
    const auto e = entpackeAlle(liesDatei(archiv), 1 << 26);
    if (!e) return {};
    for (const TZipEintrag& z : *e)
        if (z.name == name) return z.daten;
    return {};
}

// The text a reader sees in an XML part: markup left out, entities read.
QString lesbarerText(const QByteArray& xml)
{
    QString t = QString::fromUtf8(xml);
    // Paragraph ends become line breaks first, so the text of two paragraphs does not run together
    // once the tags are removed.
    t.replace(QRegularExpression(QStringLiteral("</text:p>|</w:p>")), QStringLiteral("\n"));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // &amp; is read last. Done first, &amp;lt; would turn into &lt; and then into <; in this order
    // it gives &lt;, as a reader sees it. Numeric references such as &#60; are not read.
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return t;
}

QStringList platzhalterIn(const QString& text)
{
    QStringList r;
    for (const QString& p : kAlle)
        if (text.contains(p)) r << p;
    return r;
}

}  // namespace

class TestWordVorlage : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    // The word folder of the test data folder. init does not make it, so the tests start with a
    // data folder that has none.
    QString wordOrdner() const { return m_ordner.filePath(QStringLiteral("daten/word")); }
    // The test home's desktop folder, under the name its desktop gives it.
    static QString desktop() { return QDir::home().filePath(QStringLiteral("Schreibtisch")); }
    // The contracts lying in the folder.
    static QStringList vertraege(const QString& ordner)
    {
        // Contracts are the files starting EV_; hidden files count too, so no part of a contract
        // escapes the checks.
        return QDir(ordner).entryList({QStringLiteral("EV_*")}, QDir::Files | QDir::Hidden);
    }

private Q_SLOTS:
    void init()
    {
        // The database is closed before its folder is removed and made again.
        DBase.reset();
        QDir(m_ordner.path()).removeRecursively();
        QDir().mkpath(m_ordner.filePath(QStringLiteral("daten")));
        QDir().mkpath(m_ordner.filePath(QStringLiteral("programm/word")));
        setzeDruckVorgaben(m_ordner.filePath(QStringLiteral("daten")));
        // sProgPfad ends in a slash, and its word folder holds the sample, as an installation
        // would.
        sProgPfad = m_ordner.filePath(QStringLiteral("programm/"));
        QVERIFY(QFile::copy(kMuster, m_ordner.filePath(QStringLiteral("programm/word/Einstellvertrag.odt"))));
        DBase = oeffneDemoKopie(m_ordner.path());
        ladeDemoMandant(*DBase);
        // The clock is fixed so that the date written into contracts is known.
        setzeTestUhr(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
        // The desktop names its folder in the user's folder list.
        schreibeDatei(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QStringLiteral("/user-dirs.dirs"),
                      "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
        // The desktop is emptied and made again for each test. The user-dirs file written above
        // names the desktop Schreibtisch under home, which desktop() mirrors.
        QDir(desktop()).removeRecursively();
        QVERIFY(QDir().mkpath(desktop()));
        // Removes the contracts that vertragOhneDesktopImHeimordner leaves in the home folder.
        for (const QString& alt : vertraege(QDir::homePath())) QFile::remove(QDir::home().filePath(alt));
    }
    void cleanup()
    {
        // Goes back to the real clock.
        setzeTestUhr({});
        DBase.reset();
    }

    void ersetztImXml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QByteArray>("erwartet");
        // <ANREDE> starts in the first run and ends in the bold one. The value goes where the
        // placeholder starts, and the bold run keeps only its leftover space. Each w:t that is
        // rewritten gets xml:space=preserve, so spaces at its edges survive.
        QTest::newRow("Word teilt in Läufe")
            << QByteArray("<w:p><w:r><w:t>Sehr geehrte &lt;AN</w:t></w:r><w:proofErr w:type=\"spellStart\"/>"
                          "<w:r><w:rPr><w:b/></w:rPr><w:t>REDE&gt; </w:t></w:r><w:r><w:t>&lt;NAME&gt;</w:t></w:r></w:p>")
            << QByteArray("<w:p><w:r><w:t xml:space=\"preserve\">Sehr geehrte Frau</w:t></w:r><w:proofErr w:type=\"spellStart\"/>"
                          "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\"> </w:t></w:r>"
                          "<w:r><w:t xml:space=\"preserve\">Müller &amp; Söhne &lt;GmbH&gt;</w:t></w:r></w:p>");
        // Here <PLZ> ends and <ORT> starts inside the span: 12345 goes before the span, and Köln
        // goes into the span after its space. OpenDocument text gets no xml:space.
        QTest::newRow("OpenDocument teilt mit span")
            << QByteArray("<text:p>&lt;PLZ<text:span text:style-name=\"T1\">&gt; &lt;</text:span>ORT&gt;</text:p>")
            << QByteArray("<text:p>12345<text:span text:style-name=\"T1\"> Köln</text:span></text:p>");
        // Decimal and hex character references are read as < and >, so the placeholder is found.
        QTest::newRow("Zeichenreferenzen") << QByteArray("<text:p>&#60;ORT&#x3E;</text:p>")
                                           << QByteArray("<text:p>Köln</text:p>");
        // A placeholder is never joined across paragraphs.
        QTest::newRow("Absätze bleiben getrennt") << QByteArray("<text:p>&lt;NA</text:p><text:p>ME&gt;</text:p>")
                                                  << QByteArray("<text:p>&lt;NA</text:p><text:p>ME&gt;</text:p>");
        // An element inside the text, such as text:s here or w:br below, ends the joined text, so
        // the placeholder is kept as it is.
        QTest::newRow("Leerzeichen-Element trennt") << QByteArray("<text:p>&lt;PL<text:s/>Z&gt;</text:p>")
                                                    << QByteArray("<text:p>&lt;PL<text:s/>Z&gt;</text:p>");
        QTest::newRow("Zeilenumbruch trennt") << QByteArray("<w:p><w:r><w:t>&lt;PL</w:t><w:br/><w:t>Z&gt;</w:t></w:r></w:p>")
                                              << QByteArray("<w:p><w:r><w:t>&lt;PL</w:t><w:br/><w:t>Z&gt;</w:t></w:r></w:p>");
        // The prolog and comments are left alone, a bare &lt; is not the start of a placeholder,
        // and the unknown <FOO> stays.
        QTest::newRow("Fremdes bleibt wie es ist")
            << QByteArray("<?xml version=\"1.0\"?><!-- &lt;ORT&gt; --><w:t>a &lt; b &lt;FOO&gt; &amp;c</w:t>")
            << QByteArray("<?xml version=\"1.0\"?><!-- &lt;ORT&gt; --><w:t>a &lt; b &lt;FOO&gt; &amp;c</w:t>");
        // A > inside an attribute value does not end the tag, and xml:space goes before the
        // existing attribute.
        QTest::newRow("> im Attribut") << QByteArray("<w:t w:x=\"a>b\">&lt;PLZ&gt;</w:t>")
                                       << QByteArray("<w:t xml:space=\"preserve\" w:x=\"a>b\">12345</w:t>");
        // Two placeholders next to each other are both replaced; the search goes on after each
        // inserted value.
        QTest::newRow("eingesetzter Wert wird nicht weiter ersetzt")
            << QByteArray("<text:p>&lt;ORT&gt;&lt;PLZ&gt;</text:p>") << QByteArray("<text:p>Köln12345</text:p>");
    }
    void ersetztImXml()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QByteArray, erwartet);
        QCOMPARE(QString::fromUtf8(ersetzeImXml(xml, testWerte())), QString::fromUtf8(erwartet));
    }

    void wertMitPlatzhalterBleibtWert()
    {
        // A customer called "<ORT>" keeps that name.
        const TPlatzhalter werte = {{QStringLiteral("<NAME>"), QStringLiteral("<ORT>")},
                                    {QStringLiteral("<ORT>"), QStringLiteral("Köln")}};
        // There is one pass only: the value <ORT> of NAME is written escaped and is not replaced
        // by the value of ORT, while the real <ORT> in the text is.
        QCOMPARE(ersetzeImXml("<text:p>&lt;NAME&gt; in &lt;ORT&gt;</text:p>", werte),
                 QByteArray("<text:p>&lt;ORT&gt; in Köln</text:p>"));
    }

    void musterTraegtAlleVierzehn()
    {
        // Read as text, the sample's content.xml holds all fourteen placeholders.
        const QString text = lesbarerText(eintrag(kMuster, QStringLiteral("content.xml")));
        QCOMPARE(platzhalterIn(text), kAlle);
    }

    void vertragFuerKundenMitPferden()
    {
        // A demo customer whose horses are named pferd1 and pferd2.
        const TDemoRechnung kunde = waehleDemoKunde(*DBase);
        QString fehler;
        const QString datei = erstelleEinstellvertrag(*DBase, int(kunde.kunde), &fehler);
        QVERIFY2(!datei.isEmpty(), qPrintable(fehler));
        // The sample came into the new data folder's "word" folder, the
        // contract lies on the desktop.
        QVERIFY(QFile::exists(wordOrdner() + QStringLiteral("/Einstellvertrag.odt")));
        // The contract lies on the desktop, not in the word folder where the template is.
        QCOMPARE(QFileInfo(datei).absolutePath(), desktop());
        QVERIFY(vertraege(wordOrdner()).isEmpty());
        const auto vorname = DBase->oeffneAbfrage(QStringLiteral("SELECT vorname FROM besitzer WHERE id = ?1"), {kunde.kunde})
                                 ->feldAlsText("vorname");
        // The file name is the one einstellvertragDatei builds from the name and the first name.
        // Only the name is compared, since that helper is given the word folder.
        QCOMPARE(QFileInfo(datei).fileName(),
                 QFileInfo(einstellvertragDatei(wordOrdner(), kunde.kundenName, vorname, QStringLiteral(".odt"))).fileName());

        const QString text = lesbarerText(eintrag(datei, QStringLiteral("content.xml")));
        // Every placeholder is gone; on failure the leftovers are listed.
        QVERIFY2(platzhalterIn(text).isEmpty(), qPrintable(platzhalterIn(text).join(QLatin1Char(' '))));
        QVERIFY(text.contains(Mandant.vollerName));
        QVERIFY(text.contains(kunde.kundenName));
        QVERIFY(text.contains(datumZuText(QDate(2026, 3, 14))));
        const int pferde = DBase->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM verbind WHERE besitzerindex = ?1"),
                                                {kunde.kunde})
                               ->feldAlsInt("n");
        // The count of the customer's rows in verbind is written into the sentence.
        QVERIFY(text.contains(QStringLiteral("stellt %1 Pferd(e)").arg(pferde)));
        QVERIFY(text.contains(kunde.pferd1) && text.contains(kunde.pferd2));
        // For a look by eye (a word processor shows it).
        if (!qEnvironmentVariableIsEmpty("TARNISEL_BILDER"))
            QFile::copy(datei, QDir(qEnvironmentVariable("TARNISEL_BILDER")).filePath(QStringLiteral("einstellvertrag.odt")));
        // The other parts of the document are the template's own.
        QCOMPARE(eintrag(datei, QStringLiteral("mimetype")), QByteArray("application/vnd.oasis.opendocument.text"));
        // The manifest comes unchanged from the sample.
        QCOMPARE(eintrag(datei, QStringLiteral("META-INF/manifest.xml")), eintrag(kMuster, QStringLiteral("META-INF/manifest.xml")));

        // A second contract for the same customer keeps the first.
        const QByteArray erster = liesDatei(datei);
        // The name is already taken, so the second contract gets -2 after the base name, and the
        // first keeps its bytes.
        const QString zweite = erstelleEinstellvertrag(*DBase, int(kunde.kunde), &fehler);
        QCOMPARE(QFileInfo(zweite).completeBaseName(), QFileInfo(datei).completeBaseName() + QStringLiteral("-2"));
        QCOMPARE(liesDatei(datei), erster);
    }

    void kundeOhnePferdeUndMitPfadZeichen()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, anrede, papierkorb)"
                                           " VALUES (99001, '../../etc/Berg', 'A/B', 'Herr', 0)"));
        QString fehler;
        // The stored name is ../../etc/Berg and the first name A/B. The file name drops their dots
        // and slashes, giving EV_etcBerg_AB.odt on the desktop, while the contract text keeps both
        // as stored.
        const QString datei = erstelleEinstellvertrag(*DBase, 99001, &fehler);
        QVERIFY2(!datei.isEmpty(), qPrintable(fehler));
        QCOMPARE(QFileInfo(datei).absolutePath(), desktop());
        QCOMPARE(QFileInfo(datei).fileName(), QStringLiteral("EV_etcBerg_AB.odt"));
        const QString text = lesbarerText(eintrag(datei, QStringLiteral("content.xml")));
        // With no horses the count is 0 and the list after the colon is empty.
        QVERIFY2(text.contains(QStringLiteral("stellt 0 Pferd(e) im Betrieb des Stallbetreibers ein: .")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Herr A/B ../../etc/Berg")));
    }

    // Without a desktop folder the contract goes into the home folder.
    void vertragOhneDesktopImHeimordner()
    {
        // Once the desktop is removed, the contract goes to the home folder and the desktop folder
        // is not made again.
        QVERIFY(QDir(desktop()).removeRecursively());
        QString fehler;
        const QString datei = erstelleEinstellvertrag(*DBase, int(waehleDemoKunde(*DBase).kunde), &fehler);
        QVERIFY2(!datei.isEmpty(), qPrintable(fehler));
        QCOMPARE(QFileInfo(datei).absolutePath(), QDir::homePath());
        QVERIFY(!QFileInfo::exists(desktop()));
    }

    // A full desktop: the message names the file and says the disk is
    // full; no contract, whole or part, is left.
    void vertragAufVollerPlatte()
    {
        // The desktop folder is the small disk, which is filled before the contract is made.
        TKleinePlatte platte(desktop());
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        platte.fuelle();
        const TDemoRechnung kunde = waehleDemoKunde(*DBase);
        QString fehler;
        QVERIFY(erstelleEinstellvertrag(*DBase, int(kunde.kunde), &fehler).isEmpty());
        // The message starts with the full path of the file it tried to write: on the desktop,
        // with the EV_ prefix.
        QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei %1/EV_").arg(desktop())), qPrintable(fehler));
        QVERIFY2(fehler.contains(QStringLiteral(" kann nicht geschrieben werden. Der Datenträger ist voll.")), qPrintable(fehler));
        // No file named EV_ is left, hidden files included.
        QVERIFY2(vertraege(desktop()).isEmpty(), qPrintable(vertraege(desktop()).join(QLatin1Char(' '))));
    }

    void docxMitKopfzeile()
    {
        // A minimal .docx is built in memory: content types, a body with <ANREDE> split over two
        // runs, a header, and a binary picture that must come through untouched.
        const QByteArray typen = "<?xml version=\"1.0\"?><Types><Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
        const QByteArray bild(500, '\x89');
        const std::vector<TZipEintrag> teile = {
            {QStringLiteral("[Content_Types].xml"), typen},
            {QStringLiteral("word/document.xml"),
             "<w:document><w:body><w:p><w:r><w:t>&lt;ANR</w:t></w:r><w:r><w:t>EDE&gt; &lt;NAME&gt;</w:t></w:r></w:p></w:body></w:document>"},
            {QStringLiteral("word/header1.xml"), "<w:hdr><w:p><w:r><w:t>&lt;PLZ&gt; &lt;ORT&gt;</w:t></w:r></w:p></w:hdr>"},
            {QStringLiteral("word/media/image1.png"), bild},
        };
        const QString vorlage = m_ordner.filePath(QStringLiteral("vertrag.docx"));
        schreibeDatei(vorlage, packeAlle(teile));
        QString fehler;
        // fuelleWordVorlage takes the template, the target folder, the base name and the values;
        // the file name gets the template's extension.
        const QString datei = fuelleWordVorlage(vorlage, wordOrdner(), QStringLiteral("EV_Test"), testWerte(), &fehler);
        QVERIFY2(!datei.isEmpty(), qPrintable(fehler));
        QCOMPARE(QFileInfo(datei).fileName(), QStringLiteral("EV_Test.docx"));
        QCOMPARE(lesbarerText(eintrag(datei, QStringLiteral("word/document.xml"))).trimmed(),
                 QStringLiteral("Frau Müller & Söhne <GmbH>"));
        // Header parts are filled as well as the body.
        QCOMPARE(lesbarerText(eintrag(datei, QStringLiteral("word/header1.xml"))).trimmed(), QStringLiteral("12345 Köln"));
        // The picture and the content types are copied byte for byte.
        QCOMPARE(eintrag(datei, QStringLiteral("word/media/image1.png")), bild);
        QCOMPARE(eintrag(datei, QStringLiteral("[Content_Types].xml")), typen);
    }

    void abgelehnteVorlagen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund");
        // A file named .doc is refused with a message that names the kinds accepted.
        QTest::newRow("altes Word-Format") << "vertrag.doc" << QByteArray("\xD0\xCF\x11\xE0", 4) << ".odt oder .docx";
        QTest::newRow("kein Archiv") << "vertrag.odt" << QByteArray("kein zip") << "kein lesbares Dokument";
        QTest::newRow("fehlt") << "" << QByteArray() << "kann nicht gelesen werden";
    }
    void abgelehnteVorlagen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        // The row with an empty name points at fehlt.odt, which is never written.
        QString vorlage = m_ordner.filePath(QStringLiteral("fehlt.odt"));
        if (!name.isEmpty()) {
            vorlage = m_ordner.filePath(name);
            schreibeDatei(vorlage, inhalt);
        }
        QString fehler;
        QVERIFY(fuelleWordVorlage(vorlage, wordOrdner(), QStringLiteral("EV_Test"), testWerte(), &fehler).isEmpty());
        QVERIFY2(fehler.contains(grund), qPrintable(fehler));
        // The message names the template's path exactly once, with native separators.
        QVERIFY2(fehler.count(QDir::toNativeSeparators(vorlage)) == 1, qPrintable(fehler));  // named once
        // A refused template leaves nothing in the word folder.
        QVERIFY(QDir(wordOrdner()).entryList(QDir::Files).isEmpty());
    }

    // A data folder without a "word" folder gets the shipped sample, as an
    // installation brings it, and the contract is filled from it.
    void neuerDatenordnerBekommtMuster()
    {
        // init makes no word folder, so this data folder starts without one.
        QVERIFY(!QFileInfo::exists(wordOrdner()));
        QString fehler;
        QVERIFY2(!erstelleEinstellvertrag(*DBase, int(waehleDemoKunde(*DBase).kunde), &fehler).isEmpty(), qPrintable(fehler));
        // The sample comes byte for byte from the program folder's copy.
        QCOMPARE(liesDatei(wordOrdner() + QStringLiteral("/Einstellvertrag.odt")), liesDatei(kMuster));
    }

    // Once the data folder has its "word" folder, a template the user
    // removed is not brought back: the contract says which one is missing.
    // A template of the user's (a .docx in any case) is found and left alone.
    void vorlageDesBenutzersBleibt()
    {
        // The word folder exists but is empty, so no template is found and the sample is not
        // copied in.
        QVERIFY(QDir().mkpath(wordOrdner()));
        QVERIFY(einstellvertragVorlage(sDatenPfad, sProgPfad).isEmpty());
        QVERIFY(!gibtEinstellvertragVorlage(sDatenPfad, sProgPfad));
        QString fehler;
        QVERIFY(erstelleEinstellvertrag(*DBase, int(waehleDemoKunde(*DBase).kunde), &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("Im Ordner \"word\" des Datenordners liegt keine Vorlage \"Einstellvertrag.odt\"."));
        // The failed contract writes nothing into the word folder.
        QVERIFY(QDir(wordOrdner()).entryList(QDir::Files).isEmpty());
        // The lookup ignores case and accepts .docx, so it takes this upper-case file.
        schreibeDatei(wordOrdner() + QStringLiteral("/EINSTELLVERTRAG.DOCX"), "x");
        QCOMPARE(QFileInfo(einstellvertragVorlage(sDatenPfad, sProgPfad)).fileName(), QStringLiteral("EINSTELLVERTRAG.DOCX"));
        // Only the user's file lies there; the sample was not added.
        QCOMPARE(QDir(wordOrdner()).entryList(QDir::Files), QStringList{QStringLiteral("EINSTELLVERTRAG.DOCX")});
    }

    // The sample cannot be put into a new data folder: the message says,
    // after the missing template, which folder or file could not be made
    // and why.
    void musterNichtKopiert_data()
    {
        QTest::addColumn<bool>("vollePlatte");
        QTest::addColumn<QString>("grund");
        QTest::newRow("volle Platte") << true << "Der Datenträger ist voll.";
        QTest::newRow("Datei statt Ordner") << false << "";
    }
    void musterNichtKopiert()
    {
        QFETCH(bool, vollePlatte);
        QFETCH(QString, grund);
        // optional, because the small disk is made only for the full-disk row.
        std::optional<TKleinePlatte> platte;
        if (vollePlatte) {
            platte.emplace(sDatenPfad);
            if (!platte->warumNicht().isEmpty()) QSKIP(qPrintable(platte->warumNicht()));
            platte->fuelle();
        } else {
            // A file stands where the word folder should be, so the folder cannot be made; the
            // expected reason names its path twice.
            schreibeDatei(wordOrdner(), "keine Vorlagen");
            grund = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.\n%1 ist kein Ordner.").arg(wordOrdner());
        }
        QString fehler;
        QVERIFY(erstelleEinstellvertrag(*DBase, int(waehleDemoKunde(*DBase).kunde), &fehler).isEmpty());
        // The message first names the missing template, then gives the reason.
        QVERIFY2(fehler.startsWith(QStringLiteral("Im Ordner \"word\" des Datenordners liegt keine Vorlage")), qPrintable(fehler));
        QVERIFY2(fehler.contains(grund), qPrintable(fehler));
        // No contract is left on the desktop.
        QVERIFY2(vertraege(desktop()).isEmpty(), qPrintable(vertraege(desktop()).join(QLatin1Char(' '))));
    }
};

TARNISEL_TEST_MAIN(TestWordVorlage)
#include "tst_wordvorlage.moc"
