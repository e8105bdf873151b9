// Bank statement files read by a structure file: the structure's checks and
// gap rules, amounts by the structure's separators, the RFC 4180 reader with
// its per-row errors, and the row hash that recognises booked rows.
#include "../orders/AuftragTestHilfe.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "bankDateiU.h"
#include "bankGebuchtU.h"
#include "bankStrukturU.h"
#include "kontoauszugU.h"
#include "uDB_Help.h"

#include <QRandomGenerator>

#include <algorithm>
#include <optional>

namespace {

// The structure of the tests: five fields "Datum;Name;Zweck;Betrag;Whr".
const QByteArray kStruktur =
    "[Main]\r\nname=Sparkasse Nord\r\nkonto=12345\r\n"
    "[Aufbau]\r\nanz_felder=5\r\ntrennzeichen=;\r\ndezimaltrenner=,\r\ntausendertrenner=.\r\n"
    "titel_zeile=0\r\nformat_datum=dd.mm.yyyy\r\n"
    "[Felder]\r\nf_buchungsdatum=1\r\nf_name=2\r\nf_info=3\r\nf_betrag=4\r\nf_waehrung=5\r\n";

}  // namespace

class TestKontoauszug : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Every call overwrites the same hbci.ini in the temporary folder, so the structure comes only
    // from the bytes passed in.
    TBankStruktur struktur(const QByteArray& ini)
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("hbci.ini"));
        schreibeDatei(pfad, ini);
        return ladeBankStruktur(pfad);
    }

private Q_SLOTS:
    void strukturLueckenUndFehler_data()
    {
        // Each row gives an ini text, the expected field numbers as one string, and the expected
        // number of errors.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("felder");  // soll haben betrag name
        // felder lists fSoll, fHaben, fBetrag and fName in that order. 255 stands for a field that
        // is not set.
        QTest::addColumn<int>("fehler");

        const QByteArray kopf = "[Aufbau]\nanz_felder=6\ndezimaltrenner=,\n[Felder]\n";
        // f_betrag alone fills soll and haben too: "4 4 4". Soll and haben alone leave betrag at
        // 255.
        QTest::newRow("Betrag füllt Soll und Haben") << kopf + "f_betrag=4\nf_info=3\n" << "4 4 4 3" << 0;
        QTest::newRow("Soll und Haben, kein Betrag") << kopf + "f_soll=4\nf_haben=5\nf_name=2\n" << "4 5 255 2" << 0;
        QTest::newRow("nur Haben") << kopf + "f_haben=5\n" << "255 5 255 255" << 0;
        // With anz_felder=6, f_name=7 counts one error but is still stored as 7.
        QTest::newRow("Feld hinter anz_felder") << kopf + "f_betrag=4\nf_name=7\n" << "4 4 4 7" << 1;
        // A field number that is not a number leaves all four fields at 255.
        QTest::newRow("keine Zahl") << kopf + "f_betrag=vier\n" << "255 255 255 255" << 2;
        QTest::newRow("anz_felder zu groß") << QByteArray("[Aufbau]\nanz_felder=300\ndezimaltrenner=,\n[Felder]\nf_betrag=2\n")
                                             << "2 2 2 255" << 3;
        QTest::newRow("kein Dezimaltrenner") << QByteArray("[Aufbau]\nanz_felder=3\n[Felder]\nf_betrag=2\n")
                                              << "2 2 2 255" << 1;
        QTest::newRow("Trenner gleich") << QByteArray("[Aufbau]\nanz_felder=3\ndezimaltrenner=,\ntausendertrenner=,\n"
                                                      "[Felder]\nf_betrag=2\n")
                                        << "2 2 2 255" << 1;
        // A structure with no [Felder] section is refused with one error.
        QTest::newRow("keine Felder") << QByteArray("[Aufbau]\ndezimaltrenner=,\n") << "255 255 255 255" << 1;
    }
    void strukturLueckenUndFehler()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, felder);
        QFETCH(int, fehler);
        const TBankStruktur s = struktur(ini);
        const THBCIDaten& d = s.daten;
        // Formatting the four field numbers into one string lets a whole row of the table be
        // compared in one QCOMPARE.
        QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(d.fSoll).arg(d.fHaben).arg(d.fBetrag).arg(d.fName), felder);
        QCOMPARE(s.fehler.size(), fehler);
        // In every row here, nutzbar() is true exactly when the error list is empty.
        QCOMPARE(s.nutzbar(), fehler == 0);
    }

    void strukturWerte()
    {
        const TBankStruktur s = struktur(kStruktur);
        QVERIFY(s.nutzbar());
        QCOMPARE(s.daten.name, QStringLiteral("Sparkasse Nord"));
        QCOMPARE(s.daten.konto, QStringLiteral("12345"));
        QCOMPARE(s.daten.trennzeichen, QLatin1Char(';'));
        // The word "TAB" in trennzeichen stands for the tab character.
        const TBankStruktur tab = struktur("[Aufbau]\nanz_felder=2\ntrennzeichen=TAB\ndezimaltrenner=.\n[Felder]\nf_betrag=2\n");
        QCOMPARE(tab.daten.trennzeichen, QLatin1Char('\t'));
        // A missing structure file is not an error. vorhanden is false, the error list is empty,
        // nutzbar() is false, and the name falls back to "Bank".
        const TBankStruktur fehlt = ladeBankStruktur(m_ordner.filePath(QStringLiteral("fehlt.ini")));
        QVERIFY(!fehlt.vorhanden);
        QVERIFY(!fehlt.nutzbar());
        QVERIFY(fehlt.fehler.isEmpty());
        QCOMPARE(fehlt.daten.name, QStringLiteral("Bank"));
    }

    void betraege_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dezimal");
        QTest::addColumn<QString>("tausender");
        QTest::addColumn<qint64>("cent");  // -999999 for unreadable

        // -999999 marks an amount that textZuBetrag refuses, that is, returns no value.
        const qint64 x = -999999;
        QTest::newRow("deutsch") << "1.234,56" << "," << "." << qint64(123456);
        QTest::newRow("ohne Gruppen") << "1234,5" << "," << "." << qint64(123450);
        // With "." as thousands separator, "12.50" has a group of two digits after it, so the
        // amount is refused instead of read as 1250.
        QTest::newRow("Punkt falsch gruppiert") << "12.50" << "," << "." << x;
        // Without a thousands separator, the "." is no allowed character at all.
        QTest::newRow("Punkt ohne Tausender") << "12.50" << "," << "" << x;
        QTest::newRow("englisch") << "1,234.56" << "." << "," << qint64(123456);
        QTest::newRow("englisch einfach") << "12.50" << "." << "," << qint64(1250);
        QTest::newRow("Minus vorn") << "-98,00" << "," << "." << qint64(-9800);
        QTest::newRow("Minus hinten") << "98,00-" << "," << "." << qint64(-9800);
        // A plus sign followed by a blank still reads as positive: "+ 5" gives 500 cent.
        QTest::newRow("Plus") << "+ 5" << "," << "." << qint64(500);
        // A blank field is zero, not unreadable.
        QTest::newRow("leer") << "  " << "," << "." << qint64(0);
        // A third decimal is rounded: 0,125 is 12.5 cent and gives 13.
        QTest::newRow("drei Stellen") << "0,125" << "," << "." << qint64(13);
        QTest::newRow("Buchstaben") << "12,5O" << "," << "." << x;
        QTest::newRow("Komma allein") << "," << "," << "." << x;
        // A digit string this long is refused, not wrapped around.
        QTest::newRow("Riesenzahl") << "1234567890123456" << "," << "." << x;
    }
    void betraege()
    {
        QFETCH(QString, text);
        QFETCH(QString, dezimal);
        QFETCH(QString, tausender);
        QFETCH(qint64, cent);
        THBCIDaten s;
        s.dezimaltrenner = dezimal.at(0);
        // An empty column becomes a null QChar, meaning the amount has no thousands separator.
        s.tausendertrenner = tausender.isEmpty() ? QChar() : tausender.at(0);
        const std::optional<TCent> b = textZuBetrag(text, s);
        // A missing value is mapped to the same -999999 the data rows use.
        QCOMPARE(b.has_value() ? qint64(*b) : qint64(-999999), cent);
    }

    // Booking dates: by format_datum ("mm" the month), else the three forms
    // German banks write, whatever the workstation's format.
    void bankDaten_data()
    {
        QTest::addColumn<QString>("maske");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");  // invalid for unreadable

        QTest::newRow("ohne Maske, deutsch") << "" << "20.06.2025" << QDate(2025, 6, 20);
        QTest::newRow("ohne Maske, kurzes Jahr") << "" << "20.06.25" << QDate(2025, 6, 20);
        QTest::newRow("ohne Maske, ISO") << "" << "2025-06-20" << QDate(2025, 6, 20);
        // Without a mask, only the German and ISO forms are read, so month-first "06/20/2025"
        // gives an invalid date.
        QTest::newRow("ohne Maske, amerikanisch") << "" << "06/20/2025" << QDate();
        // The quotes around the date are dropped before the mask is applied.
        QTest::newRow("Maske, mm ist der Monat") << "dd.mm.yyyy" << "\"20.06.2025\"" << QDate(2025, 6, 20);
        // A two-digit year splits at 50: "49" gives 2049 and "50" gives 1950.
        QTest::newRow("Maske, Jahr 49") << "dd.mm.yy" << "20.06.49" << QDate(2049, 6, 20);
        QTest::newRow("Maske, Jahr 50") << "dd.mm.yy" << "20.06.50" << QDate(1950, 6, 20);
        QTest::newRow("Maske passt nicht") << "dd.mm.yyyy" << "2025-06-20" << QDate();
    }
    void bankDaten()
    {
        QFETCH(QString, maske);
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        THBCIDaten s;
        s.formatDatum = maske;
        QCOMPARE(textZuBankDatum(text, s), datum);
    }

    // Hash vectors of FIPS 180-4 (SHA-1).
    void hashVektoren()
    {
        // zeilenHash returns the digest as upper-case hexadecimal.
        QCOMPARE(zeilenHash(""), QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
        QCOMPARE(zeilenHash("abc"), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
        QCOMPARE(zeilenHash("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
                 QStringLiteral("84983E441C3BD26EBAAE4AA1F95129E5E54670F1"));
    }

    // The reader, one file per row of the table: how many rows, the fields
    // of the first one joined by "|", and the lines of the errors.
    void leser_data()
    {
        // aufbau replaces the line "titel_zeile=0\r\n" inside [Aufbau] of kStruktur, so a row can
        // set the title line or add other [Aufbau] keys in its place.
        QTest::addColumn<QByteArray>("aufbau");  // in place of the structure's title line key
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("fehlerZeilen");

        const QByteArray t0 = "titel_zeile=0\r\n";
        QTest::newRow("eine Zeile") << t0 << QByteArray("01.03.2024;Anna;RE 1;119,00;EUR")
                                    << 1 << "01.03.2024|Anna|RE 1|119,00|EUR" << "";
        QTest::newRow("Feldtrenner in Anführungszeichen")
            << t0 << QByteArray("01.03.2024;\"Meier; Stall\";\"RE 1001;1002\";50,00;EUR\r\n")
            << 1 << "01.03.2024|Meier; Stall|RE 1001;1002|50,00|EUR" << "";
        QTest::newRow("verdoppelte Anführungszeichen")
            << t0 << QByteArray("01.03.2024;\"Hof \"\"Eiche\"\"\";x;1,00;EUR\n") << 1
            << "01.03.2024|Hof \"Eiche\"|x|1,00|EUR" << "";
        QTest::newRow("Zeilenumbruch im Feld")
            << t0 << QByteArray("01.03.2024;Anna;\"RE 1\r\nRE 2\";2,00;EUR\r\n02.03.2024;Bert;y;3,00;EUR\r\n")
            << 2 << "01.03.2024|Anna|RE 1\r\nRE 2|2,00|EUR" << "";
        QTest::newRow("offenes Anführungszeichen nur eine Zeile")
            << t0 << QByteArray("01.03.2024;\"Anna;x;1,00;EUR\n02.03.2024;Bert;y;3,00;EUR\n") << 1
            << "02.03.2024|Bert|y|3,00|EUR" << "1";
        QTest::newRow("offenes Anführungszeichen schluckt keine Sätze")
            << t0
            << QByteArray("01.03.2024;\"Anna;x;1,00;EUR\n02.03.2024;Bert;y;3,00;EUR\n03.03.2024;Carl;\"z;4,00;EUR\n")
            << 1 << "02.03.2024|Bert|y|3,00|EUR" << "1 3";
        QTest::newRow("Titelzeile") << QByteArray("titel_zeile=1\r\n")
                                    << QByteArray("Datum;Name;Zweck;Betrag;Whr\n01.03.2024;Anna;x;1,00;EUR\n") << 1
                                    << "01.03.2024|Anna|x|1,00|EUR" << "";
        QTest::newRow("führende Zeilen") << t0 + "fuehrende_zeilen=2\r\n"
                                         << QByteArray("Konto 123\nStand\n01.03.2024;Anna;x;1,00;EUR\n") << 1
                                         << "01.03.2024|Anna|x|1,00|EUR" << "";
        // A record starting with "CLNR" is skipped together with the two records after it. Only
        // the fourth line is read.
        QTest::newRow("CLNR überspringt drei Sätze")
            << t0 << QByteArray("CLNR;;;;\na;b;c;1,00;d\ne;f;g;2,00;h\n01.03.2024;Anna;x;1,00;EUR\n") << 1
            << "01.03.2024|Anna|x|1,00|EUR" << "";
        // A record starting with two empty fields continues the previous row: its texts are
        // appended to the purpose, joined by blanks.
        QTest::newRow("Folgezeile zum Zweck") << t0 << QByteArray("01.03.2024;Anna;x;1,00;EUR\n;;Fortsetzung;RE 7\n")
                                              << 1 << "01.03.2024|Anna|x Fortsetzung RE 7|1,00|EUR" << "";
        // A continuation that falls among the records skipped after CLNR attaches to nothing and
        // reports no error.
        QTest::newRow("Folgezeile nach CLNR") << t0 << QByteArray("CLNR;;;;\na\nb\n;;Fortsetzung;;\n01.03.2024;Anna;x;1,00;EUR\n")
                                              << 1 << "01.03.2024|Anna|x|1,00|EUR" << "";
        // The prefix "#" and postfix "*" are stripped only at the start and end of an unquoted
        // field. The "*" inside "x*y" stays.
        QTest::newRow("Präfix und Postfix") << t0 + "prefix_feld=#\r\npostfix_feld=*\r\n"
                                            << QByteArray("01.03.2024;#Anna*;x*y;#1,00*;EUR\n") << 1
                                            << "01.03.2024|Anna|x*y|1,00|EUR" << "";
        // In the quoted field "#Anna*" both marks stay, while the unquoted "x*" and "#1,00*" lose
        // theirs.
        QTest::newRow("in Anführungszeichen kein Präfix und Postfix")
            << t0 + "prefix_feld=#\r\npostfix_feld=*\r\n" << QByteArray("01.03.2024;\"#Anna*\";x*;#1,00*;EUR\n") << 1
            << "01.03.2024|#Anna*|x|1,00|EUR" << "";
        QTest::newRow("Betrag unlesbar, Rest gelesen")
            << t0 << QByteArray("01.03.2024;Anna;x;12.50;EUR\n02.03.2024;Bert;y;3,00;EUR\n") << 1
            << "02.03.2024|Bert|y|3,00|EUR" << "1";
        // A row with an unreadable amount is reported by its line and dropped. Both later rows are
        // read, so two rows result.
        QTest::newRow("Betrag ist Text, die Zeilen danach gelesen")
            << t0 << QByteArray("01.03.2024;Anna;x;abc;EUR\n02.03.2024;Bert;y;3,00;EUR\n03.03.2024;Carl;z;4,00;EUR\n")
            << 2 << "02.03.2024|Bert|y|3,00|EUR" << "1";
        // 31 February is no date, so the only row becomes an error and no row is read.
        QTest::newRow("Datum unlesbar") << t0 << QByteArray("31.02.2024;Anna;x;1,00;EUR\n") << 0 << ""
                                        << "1";
        // Empty fields beyond anz_felder at the end of a record are accepted.
        QTest::newRow("leere Felder am Ende") << t0 << QByteArray("01.03.2024;Anna;x;1,00;EUR;;\n") << 1
                                              << "01.03.2024|Anna|x|1,00|EUR" << "";
        QTest::newRow("Windows-1252") << t0 << QByteArray("01.03.2024;M\xfcller;x;1,00;EUR\n") << 1
                                      << QStringLiteral("01.03.2024|Müller|x|1,00|EUR") << "";
        QTest::newRow("leere Datei") << t0 << QByteArray() << 0 << "" << "";
        // A lone CR ends a record just as LF and CR LF do.
        QTest::newRow("nur CR") << t0 << QByteArray("01.03.2024;Anna;x;1,00;EUR\r02.03.2024;B;y;2,00;EUR\r")
                                << 2 << "01.03.2024|Anna|x|1,00|EUR" << "";
    }
    void leser()
    {
        QFETCH(QByteArray, aufbau);
        QFETCH(QByteArray, datei);
        QFETCH(int, zeilen);
        QFETCH(QString, erste);
        QFETCH(QString, fehlerZeilen);
        // Every row must give a usable structure. Otherwise the failure shows the structure's
        // errors, not a wrong reading.
        const TBankStruktur s = struktur(QByteArray(kStruktur).replace("titel_zeile=0\r\n", aufbau));
        QVERIFY2(s.nutzbar(), qPrintable(s.fehler.join(QLatin1Char('\n'))));
        const TKontoauszug a = leseKontoauszug(datei, s.daten);
        QCOMPARE(a.zeilen.size(), zeilen);
        if (zeilen > 0)
            QCOMPARE(a.zeilen.first().felder.join(QLatin1Char('|')), erste);
        QStringList fz;
        for (const TLeseFehler& f : a.fehler)
            fz << QString::number(f.zeile);
        QCOMPARE(fz.join(QLatin1Char(' ')), fehlerZeilen);
    }

    // A delimited file keeps its bytes: a byte-order mark before its first
    // record and "@@" are text of their fields and of the row's hash.
    void bytesWieGelesen()
    {
        // Setting the date field to 255 keeps the first field from being read as a date, so the
        // byte-order mark stuck to it causes no error.
        const TBankStruktur s = struktur(QByteArray(kStruktur).replace("f_buchungsdatum=1", "f_buchungsdatum=255"));
        const TKontoauszug a =
            leseKontoauszug("\xEF\xBB\xBF" "01.03.2024;Anna@@;x@@y;1,00;EUR@@\r\n02.03.2024;Bert;y;2,00;EUR@@", s.daten);
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler.value(0).text));
        QCOMPARE(a.zeilen.size(), 2);
        QCOMPARE(a.zeilen.at(0).felder.join(QLatin1Char('|')),
                 QString::fromUtf8("\xEF\xBB\xBF" "01.03.2024|Anna@@|x@@y|1,00|EUR@@"));
        // The hash covers the field texts joined with no separator: the mark and every "@@"
        // included, the CR LF line end excluded.
        QCOMPARE(a.zeilen.at(0).hash, zeilenHash("\xEF\xBB\xBF" "01.03.2024Anna@@x@@y1,00EUR@@"));
        QCOMPARE(a.zeilen.at(1).hash, zeilenHash("02.03.2024Berty2,00EUR@@"));
        QCOMPARE(a.zeilen.at(1).zeile, 2);
    }

    // Amount, date, name and purpose of a row, and its hash over the raw
    // bytes of its field texts.
    void zeilenWerte()
    {
        const TBankStruktur s = struktur(kStruktur);
        const TKontoauszug a =
            leseKontoauszug("\"01.03.2024\";\"M\xfcller, Anna\";\"Rechnung RE-10023\";\"1.119,00\";EUR\r\n", s.daten);
        QCOMPARE(a.zeilen.size(), 1);
        const TAuszugsZeile& z = a.zeilen.first();
        QCOMPARE(z.zeile, 1);
        QCOMPARE(z.datum, QDate(2024, 3, 1));
        QCOMPARE(z.betrag, TCent(111900));
        // Before any booking, rest equals the whole amount.
        QCOMPARE(z.rest, TCent(111900));
        QCOMPARE(z.name, QStringLiteral("Müller, Anna"));
        QCOMPARE(z.verwendung, QStringLiteral("Rechnung RE-10023"));
        QCOMPARE(z.waehrung, QStringLiteral("EUR"));
        // The hash is taken over the raw bytes, with the Windows-1252 "ü" as the single byte \xfc,
        // not over its UTF-8 form.
        QCOMPARE(z.hash, zeilenHash("01.03.2024M\xfcller, AnnaRechnung RE-100231.119,00EUR"));
        QCOMPARE(s.daten.titelZeile, false);
        // Without a title line, the columns are named by their indices from "0".
        QCOMPARE(a.spalten, (QStringList{"0", "1", "2", "3", "4"}));
    }

    // Read again after booking, a booked row shows as booked; of two equal
    // rows, as many as were booked.
    void gebuchteZeilen()
    {
        auto db = frischeFirmenDb(m_ordner);
        const TBankStruktur s = struktur(kStruktur);
        const QByteArray datei = "01.03.2024;Anna;Rate;50,00;EUR\n01.03.2024;Anna;Rate;50,00;EUR\n"
                                 "02.03.2024;Bert;x;3,00;EUR\n";
        TKontoauszug a = leseKontoauszug(datei, s.daten);
        // The first two rows are identical and share one hash. Nothing is booked yet, so all three
        // rows start unbooked.
        markiereGebuchte(*db, a);
        QCOMPARE(a.zeilen.at(0).hash, a.zeilen.at(1).hash);
        QVERIFY(!a.zeilen.at(0).gebucht && !a.zeilen.at(1).gebucht && !a.zeilen.at(2).gebucht);

        // One mark for the shared hash books only one of the two equal rows, the first. The second
        // stays open, and anzahlGebucht counts one mark.
        merkeGebucht(*db, a.zeilen.at(0).hash);
        merkeGebucht(*db, a.zeilen.at(2).hash);
        a = leseKontoauszug(datei, s.daten);
        markiereGebuchte(*db, a);
        QVERIFY(a.zeilen.at(0).gebucht);
        QVERIFY(!a.zeilen.at(1).gebucht);
        QVERIFY(a.zeilen.at(2).gebucht);
        QCOMPARE(anzahlGebucht(*db, a.zeilen.at(0).hash), 1);

        // hebeGebuchtAuf removes the mark of this row, so after marking again row 2 shows as
        // unbooked.
        hebeGebuchtAuf(*db, a.zeilen.at(2));
        markiereGebuchte(*db, a);
        QVERIFY(!a.zeilen.at(2).gebucht);

        // Of two equal rows booked, taking the mark of one leaves the other.
        merkeGebucht(*db, a.zeilen.at(1).hash);
        markiereGebuchte(*db, a);
        QVERIFY(a.zeilen.at(0).gebucht && a.zeilen.at(1).gebucht);
        // Each equal row carries its own booking. Taking back row 1's leaves row 0 booked and the
        // count at one.
        hebeGebuchtAuf(*db, a.zeilen.at(1));
        markiereGebuchte(*db, a);
        QVERIFY(a.zeilen.at(0).gebucht);
        QVERIFY(!a.zeilen.at(1).gebucht);
        QCOMPARE(anzahlGebucht(*db, a.zeilen.at(0).hash), 1);
    }

    // "," as field separator, its amounts quoted with their decimal comma; a
    // record whose amount is not quoted has a field too many, and the file
    // is refused naming its line.
    void kommaAlsFeldtrenner()
    {
        const TBankStruktur s = struktur(QByteArray(kStruktur).replace("trennzeichen=;", "trennzeichen=,"));
        QVERIFY2(s.nutzbar(), qPrintable(s.fehler.join(QLatin1Char('\n'))));
        const QByteArray gut = "01.03.2024,Anna,\"RE 1, RE 2\",\"1.234,50\",EUR\r\n02.03.2024,Bert,y,\"3,00\",EUR\r\n";
        // The file name is passed in only so a refusal can name it.
        TKontoauszug a = leseKontoauszug(gut, s.daten, QStringLiteral("auszug.csv"));
        QVERIFY(a.abgelehnt.isEmpty());
        QCOMPARE(a.zeilen.size(), 2);
        QCOMPARE(a.zeilen.at(0).betrag, TCent(123450));
        QCOMPARE(a.zeilen.at(0).verwendung, QStringLiteral("RE 1, RE 2"));
        QCOMPARE(a.zeilen.at(1).betrag, TCent(300));

        a = leseKontoauszug(gut + "03.03.2024,Carl,z,4,00,EUR\r\n", s.daten, QStringLiteral("auszug.csv"));
        QVERIFY(a.zeilen.isEmpty());
        QCOMPARE(a.abgelehnt,
                 QStringLiteral("auszug.csv, Zeile 3: 6 Felder, die Strukturdatei nennt 5. Die Strukturdatei passt nicht zu "
                                "dieser Datei (ein Betrag mit dem Feldtrenner ohne Anführungszeichen, eine abgeschnittene "
                                "Zeile?); die Datei wird nicht gelesen."));
    }

    // A long statement is checked whole: booked rows far down the file, and
    // rows without a hash, show right.
    void gebuchteZeilenLangeDatei()
    {
        auto db = frischeFirmenDb(m_ordner);
        const TBankStruktur s = struktur(kStruktur);
        QByteArray datei;
        // Each row's customer name differs, so all 12000 hashes differ. Three of them are marked,
        // at the start, the middle and the end.
        for (int i = 0; i < 12000; ++i) datei += "01.03.2024;Kunde " + QByteArray::number(i) + ";Rate;50,00;EUR\n";
        TKontoauszug a = leseKontoauszug(datei, s.daten);
        QCOMPARE(a.zeilen.size(), 12000);
        for (const int i : {0, 5000, 11999}) merkeGebucht(*db, a.zeilen.at(i).hash);
        // Row 1 gets an empty hash and a stale booked flag. markiereGebuchte must reset it, and a
        // row without a hash is never booked, so exactly three rows end booked.
        a.zeilen[1].hash.clear();
        a.zeilen[1].gebucht = true;
        markiereGebuchte(*db, a);
        const qsizetype gebucht = std::count_if(a.zeilen.cbegin(), a.zeilen.cend(), [](const TAuszugsZeile& z) { return z.gebucht; });
        QCOMPARE(gebucht, qsizetype(3));
        QVERIFY(a.zeilen.at(0).gebucht && a.zeilen.at(5000).gebucht && a.zeilen.at(11999).gebucht);
        QVERIFY(!a.zeilen.at(1).gebucht);
    }

    // Many hashes, repeated rows, whole and part bookings, marks of other
    // files and marks whose part is no amount: the rows come out as a plain
    // reading of every booking in id order assigns them.
    void gebuchteZeilenWieJedeBuchungEinzeln_data()
    {
        // saat seeds QRandomGenerator, so each row of the table replays the same rows and
        // bookings.
        QTest::addColumn<quint32>("saat");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("buchungen");
        QTest::addColumn<bool>("auchTeile");  // some rows end booked in part only
        QTest::newRow("wenige") << 1u << 12 << 10 << false;
        QTest::newRow("viele Teile") << 7u << 60 << 200 << true;
        QTest::newRow("mehr Buchungen als Zeilen") << 23u << 40 << 400 << false;
        QTest::newRow("lang") << 99u << 900 << 1500 << true;
    }

    void gebuchteZeilenWieJedeBuchungEinzeln()
    {
        QFETCH(quint32, saat);
        QFETCH(int, zeilen);
        QFETCH(int, buchungen);
        QFETCH(bool, auchTeile);
        auto db = frischeFirmenDb(m_ordner);
        QRandomGenerator z(saat);
        const auto hashNr = [](int i) { return zeilenHash("zeile" + QByteArray::number(i)); };
        TKontoauszug a;
        for (int i = 0; i < zeilen; ++i) {
            TAuszugsZeile zeile;
            // A third of the rows repeat an earlier row's texts; a few have no hash.
            zeile.hash = z.bounded(20) == 0 ? QString() : hashNr(z.bounded(std::max(1, zeilen * 2 / 3)));
            // The rows' amounts run from 100 to 5099 cent. The hashes come from a pool of zeilen *
            // 2 / 3 numbers (at least 1), so several rows share a hash, and about one row in
            // twenty has none.
            zeile.betrag = 100 + z.bounded(5000);
            a.zeilen << zeile;
        }
        for (int i = 0; i < buchungen; ++i) {
            // Hashes of the file and of no row of it (up to zeilen).
            const QString hash = hashNr(z.bounded(zeilen));
            // Booking hashes come from 0 up to zeilen - 1, some beyond the rows' pool. Cases 0 and
            // 1 book whole, and cases 2 and 3 book a part of 1 to 3000 cent.
            switch (z.bounded(6)) {
            case 0: case 1: merkeGebucht(*db, hash); break;
            case 2: case 3: merkeGebucht(*db, hash, TCent(1 + z.bounded(3000))); break;
            // The part "/0" or "/x" after the hash is no positive amount. Each insert gets its own
            // id, 100000 + i.
            case 4: db->fuehreSqlAus(QStringLiteral("INSERT INTO buchung (id, Hash) VALUES (%1, %2)")
                                         .arg(100000 + i).arg(sqlText(hash + (z.bounded(2) ? QStringLiteral("/0") : QStringLiteral("/x"))))); break;
            // The hash's first 39 characters plus "-" give a key that no row's hash equals.
            default: db->fuehreSqlAus(QStringLiteral("INSERT INTO buchung (id, Hash) VALUES (%1, %2)")
                                          .arg(100000 + i).arg(sqlText(hash.left(39) + u'-'))); break;
            }
        }
        TKontoauszug erwartet = a;
        {
            // The reference model groups all booking ids by the text before "/", in id order, each
            // with its part amount or none.
            QHash<QString, QVector<std::pair<qint64, std::optional<TCent>>>> nachHash;
            for (auto t = db->oeffneAbfrage(QStringLiteral("SELECT id, Hash FROM buchung ORDER BY id")); !t->istEnde();
                 t->naechster()) {
                const QString h = t->feldAlsText(u"Hash");
                const qsizetype trenner = h.indexOf(QLatin1Char('/'));
                std::optional<TCent> teil;
                // A part counts only if it is a positive integer. "/0" and "/x" leave teil empty
                // and so count as whole bookings.
                if (trenner >= 0) {
                    bool ok = false;
                    const qint64 cent = h.mid(trenner + 1).toLongLong(&ok);
                    if (ok && cent > 0) teil = cent;
                }
                // Without a "/", the whole Hash column is the key.
                nachHash[trenner < 0 ? h : h.left(trenner)].push_back({t->feldAlsInt64(u"id"), teil});
            }
            // For each hash, the index of the next booking not yet taken. Rows sharing a hash take
            // their bookings in turn, in row order.
            QHash<QString, int> naechster;
            for (TAuszugsZeile& r : erwartet.zeilen) {
                r.gebucht = false;
                r.gebuchtTeil = 0;
                r.buchungen.clear();
                if (!r.hash.isEmpty()) {
                    const auto eintraege = nachHash.value(r.hash);
                    int& i = naechster[r.hash];
                    // A row keeps taking bookings until one is whole or the parts reach its
                    // amount. For example, with amount 1000 and parts 400 and 700, after 400 it is
                    // open, and after 700 it is booked at 1100. With only the 400 it stays open,
                    // with rest 600.
                    while (!r.gebucht && i < eintraege.size()) {
                        const auto& e = eintraege.at(i++);
                        r.buchungen << e.first;
                        r.gebuchtTeil += e.second.value_or(0);
                        r.gebucht = !e.second || r.gebuchtTeil >= r.betrag;
                    }
                }
                // A booked row reports no part amount and a rest of 0.
                if (r.gebucht) r.gebuchtTeil = 0;
                r.rest = r.gebucht ? 0 : r.betrag - r.gebuchtTeil;
            }
        }
        markiereGebuchte(*db, a);
        int gebucht = 0, teilweise = 0;
        for (int i = 0; i < zeilen; ++i) {
            const TAuszugsZeile& ist = a.zeilen.at(i);
            const TAuszugsZeile& soll = erwartet.zeilen.at(i);
            // Bookings, part and rest must match the model on every row. The message names the
            // first row that differs.
            QVERIFY2(ist.gebucht == soll.gebucht && ist.gebuchtTeil == soll.gebuchtTeil && ist.rest == soll.rest &&
                         ist.buchungen == soll.buchungen,
                     qPrintable(QStringLiteral("Zeile %1").arg(i)));
            gebucht += ist.gebucht;
            // Counts the rows that are booked in part only, for the check that auchTeile rows
            // actually reach that case.
            teilweise += !ist.gebucht && ist.gebuchtTeil > 0;
        }
        // The cases reach both outcomes.
        QVERIFY(gebucht > 0);
        if (auchTeile) QVERIFY(teilweise > 0);
    }

    void dateien()
    {
        const TBankStruktur s = struktur(kStruktur);
        // A missing statement file gives no value, not an empty statement.
        QVERIFY(!leseBankAuszugDatei(m_ordner.filePath(QStringLiteral("fehlt.csv")), s).has_value());
        // A run of more than two blanks is cut to two ("a     b" to "a  b"), and a run of two is
        // kept.
        QCOMPARE(kuerzeLeerraum(QStringLiteral("a     b  c")), QStringLiteral("a  b  c"));
    }

    // A file of nothing but blanks, tabs and line ends (a byte-order mark
    // perhaps) holds no statement, whatever structure is loaded or none.
    void keineAuszuege_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("mitStruktur");
        // Each content is tried twice, with a usable structure and with none, through the two
        // addRow calls below.
        const std::pair<const char*, QByteArray> dateien[] = {
            {"leer", QByteArray()},
            {"Zeilenenden", "\r\n\r\n\n\r"},
            {"Blanks und Tabs", " \t \r\n\t\r\n  "},
            {"Byte-Order-Mark", "\xEF\xBB\xBF"},
            {"Byte-Order-Mark und Zeilenenden", "\xEF\xBB\xBF\r\n \r\n"},
        };
        for (const auto& [name, inhalt] : dateien) {
            QTest::addRow("%s, mit Struktur", name) << inhalt << true;
            QTest::addRow("%s, ohne Struktur", name) << inhalt << false;
        }
    }
    void keineAuszuege()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, mitStruktur);
        // The structure of the tests reads a title line: a line end would be
        // a title of one field.
        const TBankStruktur s = mitStruktur ? struktur(QByteArray(kStruktur).replace("titel_zeile=0", "titel_zeile=1"))
                                            : ladeBankStruktur(m_ordner.filePath(QStringLiteral("fehlt.ini")));
        // The missing structure file gives an unusable structure, so the "ohne Struktur" rows read
        // without one.
        QCOMPARE(s.nutzbar(), mitStruktur);
        const TKontoauszug a = leseBankAuszug(inhalt, s, QStringLiteral("/x/auszug.sta"));
        QVERIFY(a.zeilen.isEmpty());
        // The message is the same with and without a structure and names the path that was passed
        // in.
        QCOMPARE(a.abgelehnt, QStringLiteral("keine Kontoauszüge in /x/auszug.sta"));
    }

    // A file is MT940 by its content, whatever its name: its first line that
    // is not empty starts with ":20:" or a SWIFT block header.
    void mt940AmInhalt_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("mt940");
        QTest::newRow("Feld 20") << QByteArray(":20:STARTUMSE\r\n:25:10020030/1\r\n") << true;
        QTest::newRow("Leerzeilen davor") << QByteArray("\r\n  \r\n:20:STARTUMSE\r\n") << true;
        QTest::newRow("SWIFT-Kopf") << QByteArray("{1:F01BYLADEM1AXXX0000000000}{2:O940}{4:\r\n:20:X\r\n") << true;
        QTest::newRow("nur LF") << QByteArray(":20:X\n:25:1\n") << true;
        QTest::newRow("CSV") << QByteArray("Datum;Name;Zweck;Betrag;Whr\r\n:20:\r\n") << false;
        // A blank before ":20:" makes the first line no MT940 start. A first field other than 20
        // is refused too.
        QTest::newRow("eingerückt") << QByteArray(" :20:STARTUMSE\r\n") << false;
        QTest::newRow("anderes Feld zuerst") << QByteArray(":25:10020030/1\r\n:20:X\r\n") << false;
        QTest::newRow("leer") << QByteArray() << false;
        // A UTF-8 byte-order mark is passed over; a file whose first line
        // holds "@@" ends its lines with it, with or without CR LF after it.
        QTest::newRow("Byte-Order-Mark") << QByteArray("\xEF\xBB\xBF:20:STARTUMSE\r\n:25:10020030/1\r\n") << true;
        QTest::newRow("Byte-Order-Mark vor Leerzeilen") << QByteArray("\xEF\xBB\xBF\r\n\r\n:20:STARTUMSE\r\n") << true;
        // Here "@@" ends the lines in place of CR LF.
        QTest::newRow("@@") << QByteArray(":20:STARTUMSE@@:25:10020030/1@@") << true;
        QTest::newRow("@@ mit CR LF") << QByteArray(":20:STARTUMSE@@\r\n:25:10020030/1@@\r\n") << true;
        QTest::newRow("@@ nach Leerzeile") << QByteArray("@@:20:STARTUMSE@@") << true;
        QTest::newRow("SWIFT-Kopf mit @@") << QByteArray("{1:F01BYLADEM1AXXX0000000000}@@:20:X@@") << true;
        QTest::newRow("Byte-Order-Mark und @@") << QByteArray("\xEF\xBB\xBF:20:X@@:25:1@@") << true;
        QTest::newRow("@@ in CSV") << QByteArray("Datum;Name@@;Zweck;Betrag;Whr\r\n") << false;
        QTest::newRow("Byte-Order-Mark vor CSV") << QByteArray("\xEF\xBB\xBF" "Datum;Name;Zweck;Betrag;Whr\r\n") << false;
    }
    void mt940AmInhalt()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, mt940);
        // istMT940 on the raw bytes and the mt940 flag of leseBankAuszug must agree for every row,
        // whatever structure is loaded.
        QCOMPARE(istMT940(inhalt), mt940);
        QCOMPARE(leseBankAuszug(inhalt, struktur(kStruktur), QStringLiteral("auszug.sta")).mt940, mt940);
    }
};

TARNISEL_TEST_MAIN(TestKontoauszug)
#include "tst_kontoauszug.moc"
