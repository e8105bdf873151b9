// The contact import: vCard 2.1, 3.0 and 4.0 cards of one file (folding,
// quoted-printable with soft breaks, CHARSET, several values per property)
// read into the contact fields, the default mapping and the field chooser's
// rule, and the import of the chosen cards as customers.
#include "../data/DBTestHilfe.h"
#include "ImportTestHilfe.h"
#include "TestOrdner.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "kontaktImportU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uKodierung.h"
#include "uUhr.h"
#include "vCardU.h"

#include <QFile>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

// Reads the three-card fixture file from the source tree and returns an empty list when it cannot
// be opened, so callers compare the size with 3 first and fail clearly instead of indexing past
// the end.
QList<TVCard> fixture()
{
    QFile f(testQuellOrdner() + QStringLiteral("/tests/exchange/daten/drei_kontakte.vcf"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return leseVCardsOhneMarke(f.readAll());
}

// Looks up a field's position in kontaktFeldNamen by its exact display name; a misspelt name
// yields -1, which an at() call in the tests would then reject.
int feld(const char* name)
{
    return int(kontaktFeldNamen().indexOf(QString::fromUtf8(name)));
}

}  // namespace

// Every test slot runs against a fresh copy of the empty company database held in m_ordner, a
// temporary directory that lives as long as the test object.
class TestKontaktImport : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Qt runs init before each test function and before each data row, so every row starts with
    // only customer row 0, nIdBasis and AutoDebitor at 0, and "quosk" as the user.
    void init() { oeffneFirmaOhneKunden(m_ordner); }
    // Dropping the global DBase after each row closes the copy, so the next init can open a fresh
    // one.
    void cleanup() { DBase.reset(); }

    // The card column indexes the fixture: 0 is the 2.1 card, 1 the 3.0 card and 2 the 4.0 card,
    // as the row names show.
    void felderDerKarten_data()
    {
        QTest::addColumn<int>("karte");
        QTest::addColumn<QString>("feldName");
        QTest::addColumn<QString>("wert");
        QTest::newRow("2.1 CHARSET Nachname") << 0 << "Nachname" << "Müller";
        QTest::newRow("2.1 Anrede aus N") << 0 << "Anrede" << "Herr";
        QTest::newRow("2.1 QP mit weichem Umbruch") << 0 << "Adresse geschäftlich: Land" << "Deutschland";
        QTest::newRow("2.1 QP UTF-8 Straße") << 0 << "Adresse geschäftlich: Straße" << "Am Grünen Weg 5";
        // The whole business address is street, then postcode and town, then country, joined by
        // newlines.
        QTest::newRow("2.1 ganze Adresse") << 0 << "Adresse geschäftlich" << "Am Grünen Weg 5\n28195 Bremen\nDeutschland";
        QTest::newRow("2.1 zweites Telefon") << 0 << "Telefon geschäftlich 2" << "0421 5678";
        QTest::newRow("2.1 Fax") << 0 << "Fax geschäftlich" << "0421 9999";
        QTest::newRow("2.1 Mobil") << 0 << "Mobiltelefon" << "0170 111";
        QTest::newRow("2.1 Geburtstag") << 0 << "Geburtstag" << "17.05.1970";
        // Unfolding must rejoin the folded lines exactly, and the quotes around the horse's name
        // must survive.
        QTest::newRow("3.0 gefaltete Notiz") << 1 << "Notizen"
                                             << "Stute \"Bella\" lahmt, beschlagen am Montag\nzweite Zeile mit einem "
                                                "sehr langen Text; der gefaltet ist";
        // An empty BDAY must give an empty field, not a default date.
        QTest::newRow("3.0 leerer Geburtstag") << 1 << "Geburtstag" << "";
        QTest::newRow("3.0 zweite E-Mail") << 1 << "E-Mail 2" << "kai2@example.de";
        QTest::newRow("3.0 privat PLZ") << 1 << "Adresse privat: PLZ" << "28832";
        QTest::newRow("3.0 Telefon privat") << 1 << "Telefon privat" << "04202 55";
        // A PREF phone fills both the main phone and the company switchboard with the same number.
        QTest::newRow("4.0 PREF Haupttelefon") << 2 << "Haupttelefon" << "+49-421-777";
        QTest::newRow("4.0 Zentrale") << 2 << "Telefonzentrale Firma" << "+49-421-777";
        QTest::newRow("4.0 Gruppe vor EMAIL") << 2 << "E-Mail" << "ute@example.de";
        QTest::newRow("4.0 Firma") << 2 << "Firma" << "Reitstall Zimmer";
        QTest::newRow("4.0 Ort") << 2 << "Adresse geschäftlich: Ort" << "Verden";
    }
    // The size check comes first because at() on a short or empty list would abort the run rather
    // than report a failure.
    void felderDerKarten()
    {
        QFETCH(int, karte);
        QFETCH(QString, feldName);
        QFETCH(QString, wert);
        const QList<TVCard> karten = fixture();
        QCOMPARE(karten.size(), 3);
        QCOMPARE(kontaktWerte(karten.at(karte)).at(feld(feldName.toUtf8().constData())), wert);
    }

    // The default mapping sends Nachname to the customer column "name" and the business postcode
    // to "plz", while Anrede gets target 0, the value for an unmapped field. Assigning the
    // business phone's target to "Telefon privat 2" takes it away from the business phone, so each
    // target is held by only one field.
    void vorgabeUndFeldwahl()
    {
        TKontaktZuordnung z;
        QCOMPARE(kundenZiel(z.ziel(feld("Nachname"))).spalte, "name");
        QCOMPARE(kundenZiel(z.ziel(feld("Adresse geschäftlich: PLZ"))).spalte, "plz");
        QCOMPARE(z.ziel(feld("Anrede")), 0);
        const int telefon = z.ziel(feld("Telefon geschäftlich"));
        z.setze(feld("Telefon privat 2"), telefon);
        QCOMPARE(z.ziel(feld("Telefon privat 2")), telefon);
        QCOMPARE(z.ziel(feld("Telefon geschäftlich")), 0);
    }

    void importGewaehlterKarten()
    {
        // With automatic debtor numbers on, the first imported customer gets 20000 and the next
        // 20001; the expected rows show the customer number equals the debtor number.
        AutoDebitor = 1;
        StartDebitor = 20000;
        const QList<TVCard> karten = fixture();
        // Only cards 0 and 1 are chosen, so the 4.0 card must not be written.
        const TKontaktImportErgebnis e = importiereKontakte(*DBase, karten, {0, 1}, TKontaktZuordnung(), -1);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        QCOMPARE(e.eingefuegt, 2);
        QStringList zeilen;
        for (auto t = DBase->oeffneAbfrage(
                 "SELECT name, vorname, strasse, plz, ort, land, email, email2, bemerkung, geburtstag, nstatus, "
                 "debitornr, kundennr, erstelltvon FROM besitzer WHERE id <> 0 ORDER BY debitornr");
             !t->istEnde(); t->naechster())
            zeilen << QStringList{t->feldAlsText("name"),      t->feldAlsText("vorname"),
                                  t->feldAlsText("strasse"),   t->feldAlsText("plz"),
                                  t->feldAlsText("ort"),       t->feldAlsText("land"),
                                  t->feldAlsText("email"),     t->feldAlsText("email2"),
                                  t->feldAlsText("bemerkung").left(13), t->feldAlsDatum("geburtstag"),
                                  t->feldAlsVariant("nstatus").isNull() ? "NULL" : "gesetzt",
                                  t->feldAlsText("debitornr"), t->feldAlsText("kundennr"),
                                  t->feldAlsText("erstelltvon")}
                          .join('|');
        // The note is cut to its first 13 characters: S-t-u-t-e, space, quote, B-e-l-l-a, quote
        // makes 13. Neither customer gets a value in nstatus, and O'Neill's empty BDAY leaves the
        // birthday empty.
        QCOMPARE(zeilen, (QStringList{
                             "Müller|Jürgen|Am Grünen Weg 5|28195|Bremen|Deutschland|juergen@example.de||"
                             "|17.05.1970|NULL|20000|20000|quosk",
                             "O'Neill|Kai|||||kai@example.de|kai2@example.de|Stute \"Bella\"||NULL|20001|20001|quosk"}));
        // A failed compare returns early and skips this line; the next init sets AutoDebitor back
        // to 0 anyway.
        AutoDebitor = 0;
    }

    // A customer taken in by the import is taken in on the working date, as
    // one entered in the customer window: the intake date is that day (no
    // time of day); only the creation stamp is the moment of the import.
    void aufgenommenAmArbeitsdatum()
    {
        // The clock day (5 July) and the working date (30 June) differ, so the test can tell which
        // of the two each column takes.
        setzeTestUhr(QDateTime(QDate(2025, 7, 5), QTime(14, 30)));
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 30)));
        // The guard resets both globals on every exit, including the early return after a failed
        // check.
        const auto zurueck = qScopeGuard([] {
            tdArbeitsdatum = {};
            setzeTestUhr({});
        });
        const TKontaktImportErgebnis e = importiereKontakte(*DBase, fixture(), {0}, TKontaktZuordnung(), -1);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        // The newest customer row is the one just imported.
        const auto t = DBase->oeffneAbfrage(
            "SELECT aufgenommenam, erstelltam FROM besitzer WHERE id <> 0 ORDER BY id DESC LIMIT 1");
        QVERIFY(!t->istEnde());
        // The intake date is compared as an exact day number, so any fraction for a time of day
        // would fail. The creation stamp is only checked for its calendar day.
        QCOMPARE(t->feldAlsFloat("aufgenommenam"), tagesnummerAusDatum(QDate(2025, 6, 30)));
        QCOMPARE(datumAusTagesnummer(t->feldAlsFloat("erstelltam")), QDate(2025, 7, 5));
    }

    // Each case: the customers written (name|vorname|birthday), what the
    // contact list shows for the first card, and the message the user reads.
    void importFaelle_data()
    {
        // The remaining columns hold the raw card bytes, the expected customer rows, the display
        // name of the first card and the text the user reads.
        QTest::addColumn<QString>("vorbereitung");  // SQL run first
        QTest::addColumn<QByteArray>("karten");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("anzeige");
        QTest::addColumn<QString>("meldung");
        const QByteArray anfang = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
        const QByteArray ende = "END:VCARD\r\n";
        // With empty N and no FN, the organisation becomes the customer name and the display name,
        // and the first name stays empty.
        QTest::newRow("Firma ohne N und FN") << "" << anfang + "N:;;;;\r\nORG:Reitstall Sonnenhof GmbH\r\n" + ende
                                             << QStringList{"Reitstall Sonnenhof GmbH||"} << "Reitstall Sonnenhof GmbH"
                                             << "Fertig!\n\nEs wurden 1 Kontakte übernommen.";
        // An FN equal to the organisation's first component still counts as a company; the second
        // ORG component "Stall" does not reach the name.
        QTest::newRow("Firma mit FN gleich ORG")
            << "" << anfang + "N:;;;;\r\nFN:Reitstall Sonnenhof GmbH\r\nORG:Reitstall Sonnenhof GmbH;Stall\r\n" + ende
            << QStringList{"Reitstall Sonnenhof GmbH||"} << "Reitstall Sonnenhof GmbH"
            << "Fertig!\n\nEs wurden 1 Kontakte übernommen.";
        // "Anna Gut" from FN is split into surname Gut and first name Anna, while the display
        // keeps the FN's order; with N present the display is "Gut, Anna".
        QTest::newRow("Person mit Firma") << "" << anfang + "FN:Anna Gut\r\nORG:Hof GmbH\r\n" + ende
                                          << QStringList{"Gut|Anna|"} << "Anna Gut"
                                          << "Fertig!\n\nEs wurden 1 Kontakte übernommen.";
        // A yearless birthday leaves the birthday column empty and adds this count to the summary.
        const QString ohneJahr = "Fertig!\n\nEs wurden 1 Kontakte übernommen.\n\nBei 1 Kontakt fehlt dem Geburtstag das "
                                 "Jahr; er wurde nicht als Geburtsdatum übernommen.";
        QTest::newRow("Geburtstag ohne Jahr, vCard 3") << "" << anfang + "N:Gut;Anna;;;\r\nBDAY:--03-12\r\n" + ende
                                                       << QStringList{"Gut|Anna|"} << "Gut, Anna" << ohneJahr;
        // The 4.0 form --MMDD is accepted, even for 29 February.
        QTest::newRow("Geburtstag ohne Jahr, vCard 4")
            << "" << "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Gut;Anna;;;\r\nBDAY:--0229\r\n" + ende
            << QStringList{"Gut|Anna|"} << "Gut, Anna" << ohneJahr;
        // An X-APPLE-OMIT-YEAR equal to the date's year (1604 here) marks the date as yearless.
        QTest::newRow("Geburtstag ohne Jahr, Apple")
            << "" << anfang + "N:Gut;Anna;;;\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-03-12\r\n" + ende
            << QStringList{"Gut|Anna|"} << "Gut, Anna" << ohneJahr;
        // Lower-case parameter names, an item group prefix and the compact date form are
        // recognised the same way.
        QTest::newRow("Geburtstag ohne Jahr, Apple, Grundform")
            << "" << anfang + "N:Gut;Anna;;;\r\nitem1.BDAY;value=date;x-apple-omit-year=1604:16040229\r\n" + ende
            << QStringList{"Gut|Anna|"} << "Gut, Anna" << ohneJahr;
        // Two yearless birthdays switch the summary to the plural "Kontakten".
        QTest::newRow("Geburtstag ohne Jahr, zwei Kontakte")
            << "" << anfang + "N:Gut;Anna;;;\r\nBDAY:--03-12\r\n" + ende + anfang +
                   "N:Bode;Bernd;;;\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1604-07-01\r\n" + ende
            << QStringList{"Gut|Anna|", "Bode|Bernd|"} << "Gut, Anna"
            << "Fertig!\n\nEs wurden 2 Kontakte übernommen.\n\nBei 2 Kontakten fehlt dem Geburtstag das Jahr; er wurde "
               "nicht als Geburtsdatum übernommen.";
        QTest::newRow("Geburtstag mit Jahr") << "" << anfang + "N:Gut;Anna;;;\r\nBDAY:19700517\r\n" + ende
                                             << QStringList{"Gut|Anna|17.05.1970"} << "Gut, Anna"
                                             << "Fertig!\n\nEs wurden 1 Kontakte übernommen.";
        // When the Apple year (1604) differs from the date's year (1970), the date keeps its year
        // and is stored.
        QTest::newRow("Geburtstag mit Jahr, Apple nennt ein anderes")
            << "" << anfang + "N:Gut;Anna;;;\r\nBDAY;X-APPLE-OMIT-YEAR=1604:1970-05-17\r\n" + ende
            << QStringList{"Gut|Anna|17.05.1970"} << "Gut, Anna" << "Fertig!\n\nEs wurden 1 Kontakte übernommen.";
        // The unique index rejects the second card's repeated e-mail. Nothing is kept, not even
        // the first card. The message names card 2 by its FN, gives the column's label "e-Mail",
        // and passes on the database's text.
        QTest::newRow("Datenbank lehnt Spalte ab")
            << "CREATE UNIQUE INDEX eindeutig ON besitzer (email);"
            << anfang + "N:Gut;Anna;;;\r\nEMAIL:hof@example.de\r\nNOTE:geheim\r\n" + ende + anfang +
                   "FN:Bernd Bode\r\nEMAIL:hof@example.de\r\nNOTE:geheim\r\n" + ende
            << QStringList{} << "Gut, Anna"
            << "Kontakt 2 (\"Bernd Bode\") kann nicht importiert werden: Die Datenbank nimmt den Wert der Spalte "
               "\"e-Mail\" nicht an (UNIQUE constraint failed: besitzer.email).\nEs wurde nichts übernommen.";
        // The trigger aborts any insert whose note is 'geheim'; the message carries the RAISE text
        // but must not quote the note itself.
        QTest::newRow("Datenbank lehnt Kontakt ab")
            << "CREATE TRIGGER nein BEFORE INSERT ON besitzer WHEN NEW.bemerkung = 'geheim' "
               "BEGIN SELECT RAISE(ABORT, 'nicht hier'); END;"
            << anfang + "N:Gut;Anna;;;\r\nNOTE:geheim\r\n" + ende << QStringList{} << "Gut, Anna"
            << "Kontakt 1 (\"Gut, Anna\") kann nicht importiert werden: Die Datenbank hat den Satz abgelehnt (nicht "
               "hier).\nEs wurde nichts übernommen.";
        // The bound that every journal line meets names the field and the limit.
        QTest::newRow("Wert über der Grenze")
            << "" << anfang + "N:Gut;Anna;;;\r\nNOTE:" + QByteArray(kJournalWertGrenze + 1, 'x') + "\r\n" + ende
            << QStringList{} << "Gut, Anna"
            << "Kontakt 1 (\"Gut, Anna\") kann nicht importiert werden: Das Feld „bemerkung“ (Tabelle besitzer) ist "
               "länger als 16 MB und wird nicht gespeichert: die anderen Rechner der Firma könnten es mit dem Journal "
               "nicht übernehmen. Bitte kürzen Sie seinen Inhalt.\nEs wurde nichts übernommen.";
    }
    // Each row's preparation SQL runs before journaling is switched on.
    void importFaelle()
    {
        QFETCH(QString, vorbereitung);
        QFETCH(QByteArray, karten);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, anzeige);
        QFETCH(QString, meldung);
        if (!vorbereitung.isEmpty())
            DBase->fuehreSkriptAus(vorbereitung);
        // As the program imports: every write journaled, under the journal's bound.
        DBase->setzeJournal(true);
        const QList<TVCard> gelesen = leseVCardsOhneMarke(karten);
        // The display name is checked on the parsed cards, before anything is written.
        QCOMPARE(kontaktAnzeigeName(gelesen.first()), anzeige);
        // Every parsed card is selected, in file order.
        QList<int> alle;
        for (int i = 0; i < gelesen.size(); ++i)
            alle << i;
        const TKontaktImportErgebnis e = importiereKontakte(*DBase, gelesen, alle, TKontaktZuordnung(), -1);
        // On success the summary text is compared and on failure the error, both against the same
        // expected column.
        QCOMPARE(e.fehler.isEmpty() ? kontaktImportMeldung(e) : e.fehler, meldung);
        QStringList neu;
        // Ordering by id lists the customers in insertion order.
        for (auto t = DBase->oeffneAbfrage("SELECT name, vorname, geburtstag FROM besitzer WHERE id <> 0 ORDER BY id");
             !t->istEnde(); t->naechster())
            neu << t->feldAlsText("name") + "|" + t->feldAlsText("vorname") + "|" + t->feldAlsDatum("geburtstag");
        QCOMPARE(neu, zeilen);
        // No message may contain the note value "geheim".
        QVERIFY(!meldung.contains(QStringLiteral("geheim")));
    }

    // A file with a byte order mark, as address books save them: UTF-8
    // with and without it, UTF-16 in either byte order with it, a mark
    // saved twice, two marked files joined into one. Both cards are read,
    // umlauts and all, from the file as from its bytes.
    void dateiMitBytemarke_data()
    {
        // Both cards hold umlauts or ß, so a wrong decoding would show up in the display names.
        QTest::addColumn<QByteArray>("datei");
        const QString karten = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Jörg;;;\r\nEND:VCARD\r\n"
                                              "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Weiß;Änne;;;\r\nEND:VCARD\r\n");
        // WriteBom puts the byte order mark ahead of the UTF-16 data in the chosen byte order.
        const auto utf16 = [&karten](QStringEncoder::Encoding art) {
            QStringEncoder kodierer(art, QStringEncoder::Flag::WriteBom);
            return QByteArray(kodierer.encode(karten));
        };
        QTest::newRow("UTF-8") << karten.toUtf8();
        QTest::newRow("UTF-8 mit Marke") << QByteArray("\xEF\xBB\xBF") + karten.toUtf8();
        QTest::newRow("UTF-16 LE mit Marke") << utf16(QStringEncoder::Utf16LE);
        QTest::newRow("UTF-16 BE mit Marke") << utf16(QStringEncoder::Utf16BE);
        const QByteArray marke("\xEF\xBB\xBF");
        QTest::newRow("UTF-8 mit doppelter Marke") << marke + marke + karten.toUtf8();
        // The search starts at position 1 to skip the first BEGIN at 0. It finds where the second
        // card starts, so each half can carry its own mark.
        const qsizetype zweite = karten.indexOf(QStringLiteral("BEGIN"), 1);
        QTest::newRow("zwei Dateien mit Marke aneinander")
            << marke + karten.left(zweite).toUtf8() + marke + karten.mid(zweite).toUtf8();
    }
    void dateiMitBytemarke()
    {
        QFETCH(QByteArray, datei);
        // The bytes are written to disk unchanged, so the file reader sees exactly the marks under
        // test.
        const QString pfad = m_ordner.filePath(QStringLiteral("kontakte.vcf"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(datei), datei.size());
        f.close();
        QList<TVCard> karten;
        QString fehler;
        // leseKontaktDatei reports failure through its return value and puts the reason in fehler.
        QVERIFY2(leseKontaktDatei(pfad, karten, fehler), qPrintable(fehler));
        QCOMPARE(karten.size(), 2);
        QCOMPARE(kontaktAnzeigeName(karten[0]), QStringLiteral("Müller, Jörg"));
        QCOMPARE(kontaktAnzeigeName(karten[1]), QStringLiteral("Weiß, Änne"));
        // Stripping the mark in memory and parsing the result must also yield both cards, matching
        // the file path.
        QCOMPARE(leseVCardsOhneMarke(ohneBytemarke(datei)).size(), 2);
    }

    void vCardTextUndFaltung()
    {
        // Comma, semicolon and backslash each get a backslash, and CRLF becomes \n: "a,b;c\d",
        // CRLF, "e" turns into a\,b\;c\\d\ne.
        QCOMPARE(vCardText("a,b;c\\d\r\ne"), QStringLiteral("a\\,b\\;c\\\\d\\ne"));
        // 80 ü take two UTF-8 bytes each; with "NOTE:" that is 165 octets, so the line must fold
        // several times.
        const QByteArray zeile = vCardZeile("NOTE:" + QString(80, QChar(0x00FC)));
        // Splitting on LF leaves each part's trailing CR, hence 76 rather than 75.
        for (const QByteArray& teil : zeile.split('\n'))
            QVERIFY(teil.size() <= 76);  // 75 octets and the CR
        // Reading the folded line back must restore all 80 ü exactly.
        const QList<TVCard> zurueck = leseVCardsOhneMarke("BEGIN:VCARD\r\n" + zeile + "END:VCARD\r\n");
        QCOMPARE(zurueck.first().erster("NOTE"), QString(80, QChar(0x00FC)));
    }
};

TARNISEL_TEST_MAIN(TestKontaktImport)
#include "tst_kontaktimport.moc"
