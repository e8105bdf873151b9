// MT940 statement files: the :61: grammar (dates, marks, reversals, funds
// code, amounts), structured and plain :86: texts, several statements, a
// statement without transactions, and files cut off or broken.
#include "TestMain.h"
#include "mt940U.h"

namespace {

QByteArray auszug(const QByteArray& umsaetze, const QByteArray& referenz = "STARTUMS", bool ende = true)
{
    return ":20:" + referenz + "\r\n:25:10020030/1234567\r\n:28C:5/1\r\n:60F:C240301EUR1000,00\r\n" + umsaetze +
           ":62F:C240331EUR1119,00\r\n:64:D240331EUR12,5\r\n" + (ende ? "-\r\n" : "");
}

}  // namespace

class TestMT940 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One transaction per row of the table: its value date, amount and
    // bank reference, or "Fehler" when the :61: line does not fit.
    void umsatzZeile_data()
    {
        QTest::addColumn<QByteArray>("zeile61");
        QTest::addColumn<QDate>("valuta");
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<QString>("bankreferenz");

        QTest::newRow("Gutschrift") << QByteArray("240315C119,00NTRFNONREF//B4C15") << QDate(2024, 3, 15)
                                    << qint64(11900) << "B4C15";
        QTest::newRow("Jahr 99") << QByteArray("990315C1,NTRFNONREF") << QDate(1999, 3, 15) << qint64(100) << "";
        QTest::newRow("Jahr 12") << QByteArray("120315C1,NTRFNONREF") << QDate(2012, 3, 15) << qint64(100) << "";
        QTest::newRow("Komma am Ende") << QByteArray("240315C50,NTRFNONREF") << QDate(2024, 3, 15) << qint64(5000)
                                       << "";
        QTest::newRow("Lastschrift") << QByteArray("240315D50,NDDTNONREF") << QDate(2024, 3, 15) << qint64(-5000)
                                     << "";
        QTest::newRow("Storno einer Gutschrift") << QByteArray("240315RC50,NTRFNONREF") << QDate(2024, 3, 15)
                                                 << qint64(-5000) << "";
        QTest::newRow("Storno einer Lastschrift") << QByteArray("240315RD50,NTRFNONREF") << QDate(2024, 3, 15)
                                                  << qint64(5000) << "";
        QTest::newRow("Buchungsdatum") << QByteArray("2403150318C12,34NTRFNONREF") << QDate(2024, 3, 15)
                                       << qint64(1234) << "";
        QTest::newRow("Buchungsdatum und Storno") << QByteArray("2403150318RD12,34NTRFNONREF") << QDate(2024, 3, 15)
                                                  << qint64(1234) << "";
        QTest::newRow("Währungskennung") << QByteArray("240315CR1234,5NTRFNONREF") << QDate(2024, 3, 15)
                                         << qint64(123450) << "";
        QTest::newRow("Kennung N im Betrag stört nicht") << QByteArray("2403150318DR7,NCHGNONREF") << QDate(2024, 3, 15)
                                                         << qint64(-700) << "";
        QTest::newRow("kein Zeichen") << QByteArray("240315X12,00NTRF") << QDate() << qint64(0) << "Fehler";
        QTest::newRow("kein Betrag") << QByteArray("240315CNTRF") << QDate() << qint64(0) << "Fehler";
        QTest::newRow("Datum falsch") << QByteArray("241315C1,00NTRF") << QDate() << qint64(0) << "Fehler";
        QTest::newRow("zu kurz") << QByteArray("2403") << QDate() << qint64(0) << "Fehler";
        QTest::newRow("zwei Kommas") << QByteArray("240315C1,0,0NTRF") << QDate() << qint64(0) << "Fehler";
        QTest::newRow("15 Zeichen") << QByteArray("240315C123456789012,34NTRF") << QDate(2024, 3, 15)
                                    << qint64(12345678901234) << "";
        QTest::newRow("Betrag zu lang") << QByteArray("240315C1234567890123,45NTRF") << QDate() << qint64(0) << "Fehler";
        QTest::newRow("Betrag riesig") << QByteArray("240315C") + QByteArray(5000, '9') + ",00NTRF" << QDate()
                                       << qint64(0) << "Fehler";
    }
    void umsatzZeile()
    {
        QFETCH(QByteArray, zeile61);
        QFETCH(QDate, valuta);
        QFETCH(qint64, betrag);
        QFETCH(QString, bankreferenz);
        const TKontoauszug a = leseMT940(auszug(":61:" + zeile61 + "\r\n:86:Rechnung\r\n"));
        QVERIFY(a.mt940);
        if (bankreferenz == QLatin1String("Fehler")) {
            QCOMPARE(a.zeilen.size(), 0);
            QCOMPARE(a.fehler.size(), 1);
            QCOMPARE(a.fehler.first().zeile, 5);
            // The message quotes the line, cut to a readable length.
            QVERIFY2(a.fehler.first().text.startsWith(QStringLiteral("Zeile 5: Die Umsatzzeile „:61:") +
                                                       QString::fromLatin1(zeile61.left(4))),
                     qPrintable(a.fehler.first().text));
            QVERIFY(a.fehler.first().text.size() < 120);
            return;
        }
        QCOMPARE(a.fehler.size(), 0);
        QCOMPARE(a.zeilen.size(), 1);
        const TAuszugsZeile& z = a.zeilen.first();
        QCOMPARE(z.datum, valuta);
        QCOMPARE(qint64(z.betrag), betrag);
        QCOMPARE(z.felder.at(5), betragZuText(betrag));
        QCOMPARE(z.felder.at(6), bankreferenz);
        QCOMPARE(z.zeile, 5);
    }

    void spaltenUndSalden()
    {
        const TKontoauszug a = leseMT940(auszug(":61:240315C50,NTRFNONREF\r\n:86:Rechnung RE-1\r\n"));
        QCOMPARE(a.spalten.size(), 10);
        QCOMPARE(a.spalten.first(), QStringLiteral("Auftragsreferenz-Nr."));
        const QStringList& f = a.zeilen.first().felder;
        QCOMPARE(f.at(0), QStringLiteral("STARTUMS"));
        QCOMPARE(f.at(1), QStringLiteral("10020030/1234567"));
        QCOMPARE(f.at(2), QStringLiteral("5/1"));
        QCOMPARE(f.at(3), QStringLiteral("1.000,00"));
        QCOMPARE(f.at(4), QStringLiteral("15.03.2024"));
        QCOMPARE(f.at(5), QStringLiteral("50,00"));
        QCOMPARE(f.at(7), QStringLiteral("Rechnung RE-1"));
        QCOMPARE(f.at(8), QStringLiteral("1.119,00"));
        // ":64:" has a four-character tag: the mark and the first digit stay.
        QCOMPARE(f.at(9), QStringLiteral("-12,50"));
        QCOMPARE(a.zeilen.first().waehrung, QStringLiteral("EUR"));
    }

    // :86: texts: continuation lines of a plain text join with a blank; a
    // structured text gives its purpose (?20…) and name (?32/?33) pieces
    // joined as the bank cut them; a tag inside a text is no tag.
    void texte86_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("verwendung");

        QTest::newRow("einfach") << QByteArray(":86:Rechnung RE-1\r\nAnna Meier\r\n") << ""
                                 << "Rechnung RE-1 Anna Meier";
        const QByteArray voll = "Rechnung RE-1002 Hufbeschlag Stute Bella und Wallach Max RE-1";  // 61 characters
        QTest::newRow("volle Zeile nach Breite geteilt")
            << QByteArray(":86:" + voll + "\r\n0023 danke\r\n") << ""
            << QString::fromLatin1(voll + "0023 danke");
        QTest::newRow("Tag im Text") << QByteArray(":86:Zahlung\r\n:60 Tage Ziel, :20: Stueck\r\n") << ""
                                     << "Zahlung :60 Tage Ziel, :20: Stueck";
        QTest::newRow("Bindestrich am Zeilenanfang") << QByteArray(":86:Rechnung RE\r\n-10023\r\n") << ""
                                                     << "Rechnung RE -10023";
        QTest::newRow("strukturiert")
            << QByteArray(":86:166?00GUTSCHRIFT?109249?20SVWZ+Rechnung RE-100\r\n?2123 vom 1.3.?30BYLADEM1001?31DE02"
                          "\r\n?32MUELLER, ANNA?33 UND HANS\r\n")
            << "MUELLER, ANNA UND HANS" << "SVWZ+Rechnung RE-10023 vom 1.3.";
        QTest::newRow("strukturiert über Zeilen") << QByteArray(":86:166?00GUTSCHRIFT?20RE-1\r\n0023?32ANNA\r\n") << "ANNA"
                                                  << "RE-10023";
    }
    void texte86()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(QString, verwendung);
        const TKontoauszug a = leseMT940(auszug(":61:240315C50,NTRFNONREF\r\n" + text));
        QCOMPARE(a.zeilen.size(), 1);
        QCOMPARE(a.zeilen.first().name, name);
        QCOMPARE(a.zeilen.first().verwendung, verwendung);
        QCOMPARE(a.fehler.size(), 0);
        if (name.isEmpty())
            QCOMPARE(a.zeilen.first().felder.at(7), verwendung);
    }

    // The multi-purpose column shows a structured :86: whole: posting text,
    // IBAN and BIC too, not only name and purpose.
    void mehrzweckfeldGanz()
    {
        const TKontoauszug a = leseMT940(auszug(":61:240315C50,NTRFNONREF\r\n:86:166?00GUTSCHRIFT?20RE-10023?30BYLADEM1001\r\n"
                                                "?31DE02120300000000202051?32MUELLER ANNA\r\n"));
        QCOMPARE(a.zeilen.size(), 1);
        QCOMPARE(a.zeilen.first().felder.at(7),
                 QStringLiteral("166?00GUTSCHRIFT?20RE-10023?30BYLADEM1001 ?31DE02120300000000202051?32MUELLER ANNA"));
        QCOMPARE(a.zeilen.first().verwendung, QStringLiteral("RE-10023"));
        QCOMPARE(a.zeilen.first().name, QStringLiteral("MUELLER ANNA"));
    }

    void mehrereAuszuege()
    {
        const QByteArray datei =
            auszug(":61:240315C50,NTRFNONREF\r\n:86:eins\r\n:61:240316C60,NTRFNONREF\r\n:86:zwei\r\n", "A1") +
            auszug("", "LEER") + auszug(":61:240317D70,NTRFNONREF\r\n:86:drei\r\n", "A3", false);
        const TKontoauszug a = leseMT940(datei);
        QCOMPARE(a.fehler.size(), 0);
        QCOMPARE(a.zeilen.size(), 4);
        QCOMPARE(a.zeilen.at(0).verwendung, QStringLiteral("eins"));
        QCOMPARE(a.zeilen.at(1).verwendung, QStringLiteral("zwei"));
        QCOMPARE(a.zeilen.at(1).felder.at(0), QStringLiteral("A1"));
        // A statement without transactions gives one row of its own texts, no
        // amount or purpose of the transaction before it.
        QCOMPARE(a.zeilen.at(2).felder.at(0), QStringLiteral("LEER"));
        QCOMPARE(a.zeilen.at(2).felder.at(3), QStringLiteral("1.000,00"));
        QCOMPARE(a.zeilen.at(2).felder.at(5), QString());
        QCOMPARE(a.zeilen.at(2).felder.at(7), QString());
        QCOMPARE(a.zeilen.at(2).betrag, TCent(0));
        // The last statement without its closing "-" keeps its row.
        QCOMPARE(a.zeilen.at(3).betrag, TCent(-7000));
        // Every row has its own hash.
        QSet<QString> hashes;
        for (const TAuszugsZeile& z : a.zeilen)
            hashes.insert(z.hash);
        QCOMPARE(hashes.size(), 4);
    }

    // A file cut off inside a statement: that statement is reported and not
    // read; the statements before it stay.
    void abgeschnitten_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("fehlerZeile");

        const QByteArray erster = auszug(":61:240315C50,NTRFNONREF\r\n:86:eins\r\n", "A1");
        QTest::newRow("nach :61:") << erster + ":20:A2\r\n:25:1/2\r\n:28C:6/1\r\n:60F:C240301EUR0,\r\n:61:240316C60,NTRF"
                                   << 1 << 10;
        QTest::newRow("nach :86:") << erster + ":20:A2\r\n:61:240316C60,NTRF\r\n:86:zw" << 1 << 10;
        QTest::newRow("nur Kopf") << QByteArray(":20:A2\r\n:25:1/2") << 0 << 1;
        QTest::newRow("Müll") << QByteArray("\x01\x02:20\r\n::\r\n:61:\r\n-") << 0 << 0;
    }
    void abgeschnitten()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, zeilen);
        QFETCH(int, fehlerZeile);
        const TKontoauszug a = leseMT940(datei);
        QCOMPARE(a.zeilen.size(), zeilen);
        if (fehlerZeile == 0) {
            QVERIFY(a.fehler.size() <= 1);
            return;
        }
        QCOMPARE(a.fehler.size(), 1);
        QCOMPARE(a.fehler.first().zeile, fehlerZeile);
    }

    // Tags of two digits that are not read are passed over with their
    // lines; SWIFT block headers too.
    void unbekannteTags()
    {
        const QByteArray datei = "{1:F01BANKDEFFAXXX0000000000}{2:I940BANKDEFFXXXXN}{4:\r\n" +
                                 auszug(":21:NONREF\r\nweiter\r\n:61:240315C50,NTRFNONREF\r\n:86:eins\r\n"
                                        ":34F:EURC0,\r\n:13D:2403151200+0100\r\n:65:C240401EUR1,\r\n") +
                                 "-}\r\n";
        const TKontoauszug a = leseMT940(datei);
        QCOMPARE(a.fehler.size(), 0);
        QCOMPARE(a.zeilen.size(), 1);
        QCOMPARE(a.zeilen.first().verwendung, QStringLiteral("eins"));
    }

    // A tag whose first two characters are not digits stops the read: its
    // transaction would be lost and its text glued onto the one before.
    void falscheTags_data()
    {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QString>("tag");
        QTest::newRow("l statt 1") << QByteArray(":61:240315C50,NTRFNONREF\r\n:86:eins\r\n:6l:240316C60,NTRFNONREF\r\n")
                                   << ":6l:";
        QTest::newRow("NS") << QByteArray(":NS:22Kontoinhaber\r\n:61:240315C50,NTRFNONREF\r\n") << ":NS:";
        QTest::newRow("eine Ziffer") << QByteArray(":6:240316C60,NTRFNONREF\r\n") << ":6:";
    }
    void falscheTags()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QString, tag);
        const TKontoauszug a = leseMT940(auszug(zeilen), QStringLiteral("/x/auszug.mt940"));
        QVERIFY(a.zeilen.isEmpty());
        QVERIFY(a.fehler.isEmpty());
        const int zeile = int(auszug(zeilen).left(auszug(zeilen).indexOf(tag.toLatin1())).count('\n')) + 1;
        QCOMPARE(a.abgelehnt, QStringLiteral("/x/auszug.mt940, Zeile %1: „%2“ ist kein MT940-Feld (nach dem Doppelpunkt "
                                             "stehen zwei Ziffern). Die Datei wird nicht gelesen.")
                                  .arg(zeile)
                                  .arg(tag));
    }
};

TARNISEL_TEST_MAIN(TestMT940)
#include "tst_mt940.moc"
