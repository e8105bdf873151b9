// MT940 statement files: the :61: grammar (dates, marks, reversals, funds
// code, amounts, the transaction type after the amount), structured and
// plain :86: texts, several statements, a statement without transactions,
// a German bank's whole file, and files cut off or broken.
#include "Mt940TestDatei.h"
#include "TestMain.h"
#include "mt940U.h"

#include <tuple>

namespace {

// A statement opening with 1.000,00 whose transactions sum to summe: its
// closing balance is the sum of both.
QByteArray auszug(const QByteArray& umsaetze, TCent summe, const QByteArray& referenz = "STARTUMS", bool ende = true)
{
    const TCent schluss = 100000 + summe;
    const TCent betrag = schluss < 0 ? -schluss : schluss;
    const QByteArray schlussText = (schluss < 0 ? "D" : "C") + QByteArray::number(betrag / 100) + ',' +
                                   QByteArray::number(betrag % 100).rightJustified(2, '0');
    return ":20:" + referenz + "\r\n:25:10020030/1234567\r\n:28C:5/1\r\n:60F:C240301EUR1000,00\r\n" + umsaetze +
           ":62F:" + schlussText.left(1) + "240331EUR" + schlussText.mid(1) + "\r\n:64:D240331EUR12,5\r\n" +
           (ende ? "-\r\n" : "");
}

// A statement closing February 2026 with one bank charge; each part can be
// replaced by a row of the table below.
struct TFebruarAuszug {
    QByteArray anfang = "C260131EUR1000,00";
    QByteArray umsatz = "2602270227D12,50NCHGNONREF";
    QByteArray schluss = "C260228EUR987,50";
    QByteArray valuta = "C260228EUR987,50";

    QByteArray datei() const
    {
        return ":20:ABSCHLUSS\r\n:25:10020030/1234567\r\n:28C:2/1\r\n:60F:" + anfang + "\r\n:61:" + umsatz +
               "\r\n:86:805?00ENTGELTABSCHLUSS?20Abschluss Februar\r\n:62F:" + schluss + "\r\n:64:" + valuta +
               "\r\n-\r\n";
    }
};

}  // namespace

class TestMT940 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One transaction per row of the table: its value date, amount and
    // bank reference, or why the :61: line does not fit, which refuses the
    // whole file.
    void umsatzZeile_data()
    {
        QTest::addColumn<QByteArray>("zeile61");
        QTest::addColumn<QDate>("valuta");
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<QString>("bankreferenz");
        QTest::addColumn<QString>("grund");

        QTest::newRow("Gutschrift") << QByteArray("240315C119,00NTRFNONREF//B4C15") << QDate(2024, 3, 15)
                                    << qint64(11900) << "B4C15" << "";
        QTest::newRow("Jahr 99") << QByteArray("990315C1,NTRFNONREF") << QDate(1999, 3, 15) << qint64(100) << "" << "";
        QTest::newRow("Jahr 12") << QByteArray("120315C1,NTRFNONREF") << QDate(2012, 3, 15) << qint64(100) << "" << "";
        QTest::newRow("Komma am Ende") << QByteArray("240315C50,NTRFNONREF") << QDate(2024, 3, 15) << qint64(5000)
                                       << "" << "";
        QTest::newRow("Lastschrift") << QByteArray("240315D50,NDDTNONREF") << QDate(2024, 3, 15) << qint64(-5000)
                                     << "" << "";
        QTest::newRow("Storno einer Gutschrift") << QByteArray("240315RC50,NTRFNONREF") << QDate(2024, 3, 15)
                                                 << qint64(-5000) << "" << "";
        QTest::newRow("Storno einer Lastschrift") << QByteArray("240315RD50,NTRFNONREF") << QDate(2024, 3, 15)
                                                  << qint64(5000) << "" << "";
        QTest::newRow("Buchungsdatum") << QByteArray("2403150318C12,34NTRFNONREF") << QDate(2024, 3, 15)
                                       << qint64(1234) << "" << "";
        QTest::newRow("Buchungsdatum und Storno") << QByteArray("2403150318RD12,34NTRFNONREF") << QDate(2024, 3, 15)
                                                  << qint64(1234) << "" << "";
        QTest::newRow("Währungskennung") << QByteArray("240315CR1234,5NTRFNONREF") << QDate(2024, 3, 15)
                                         << qint64(123450) << "" << "";
        QTest::newRow("Kennung N im Betrag stört nicht") << QByteArray("2403150318DR7,NCHGNONREF") << QDate(2024, 3, 15)
                                                         << qint64(-700) << "" << "";
        QTest::newRow("Buchungsart F") << QByteArray("240315C12,00FCHK123") << QDate(2024, 3, 15) << qint64(1200)
                                       << "" << "";
        QTest::newRow("Buchungsart S") << QByteArray("240315C12,00S103NONREF") << QDate(2024, 3, 15) << qint64(1200)
                                       << "" << "";
        QTest::newRow("Buchungsart mit Ziffern") << QByteArray("240315C12,00N051NONREF") << QDate(2024, 3, 15)
                                                 << qint64(1200) << "" << "";
        QTest::newRow("15 Zeichen") << QByteArray("240315C123456789012,34NTRF") << QDate(2024, 3, 15)
                                    << qint64(12345678901234) << "" << "";
        const auto fehler = [](const char* name, const QByteArray& zeile, const QString& grund) {
            QTest::newRow(name) << zeile << QDate() << qint64(0) << QString() << grund;
        };
        fehler("kein Zeichen", "240315X12,00NTRF", QStringLiteral("nach dem Datum steht nicht C, D, RC oder RD"));
        fehler("kein Betrag", "240315CNTRF", QStringLiteral("der Betrag fehlt oder ist keine Zahl mit Dezimalkomma"));
        fehler("Datum falsch", "241315C1,00NTRF", QStringLiteral("das Valutadatum 15.13.2024 gibt es nicht"));
        fehler("zu kurz", "2403", QStringLiteral("sie beginnt nicht mit dem Valutadatum JJMMTT"));
        fehler("zwei Kommas", "240315C1,0,0NTRF", QStringLiteral("der Betrag fehlt oder ist keine Zahl mit Dezimalkomma"));
        fehler("Betrag zu lang", "240315C1234567890123,45NTRF", QStringLiteral("der Betrag hat mehr als 15 Zeichen"));
        fehler("Betrag riesig", "240315C" + QByteArray(5000, '9') + ",00NTRF",
               QStringLiteral("der Betrag hat mehr als 15 Zeichen"));
        // The amount runs up to the first character that is neither digit nor
        // comma; what follows must be the transaction type, or the amount
        // was not read whole.
        fehler("Tausenderpunkt", "240315C1.428,00NTRFNONREF",
               QStringLiteral("nach dem Betrag „1“ folgt „.428“ statt der Buchungsart (N, F oder S und drei Zeichen)"));
        fehler("Dezimalpunkt", "240315C65.50NTRFNONREF",
               QStringLiteral("nach dem Betrag „65“ folgt „.50N“ statt der Buchungsart (N, F oder S und drei Zeichen)"));
        fehler("andere Buchungsart", "240315C12,00XTRFNONREF",
               QStringLiteral("nach dem Betrag „12,00“ folgt „XTRF“ statt der Buchungsart (N, F oder S und drei Zeichen)"));
        fehler("Buchungsart zu kurz", "240315C12,00NTR",
               QStringLiteral("nach dem Betrag „12,00“ folgt „NTR“ statt der Buchungsart (N, F oder S und drei Zeichen)"));
        fehler("keine Buchungsart", "240315C12,00",
               QStringLiteral("nach dem Betrag „12,00“ fehlt die Buchungsart (N, F oder S und drei Zeichen)"));
    }
    void umsatzZeile()
    {
        QFETCH(QByteArray, zeile61);
        QFETCH(QDate, valuta);
        QFETCH(qint64, betrag);
        QFETCH(QString, bankreferenz);
        QFETCH(QString, grund);
        const TKontoauszug a =
            leseMT940(auszug(":61:" + zeile61 + "\r\n:86:Rechnung\r\n", betrag), QStringLiteral("auszug.sta"));
        QVERIFY(a.mt940);
        QVERIFY(a.fehler.isEmpty());
        if (!grund.isEmpty()) {
            // Nothing of the file is read; the message quotes the line, cut
            // to a readable length.
            QCOMPARE(a.zeilen.size(), 0);
            QCOMPARE(a.abgelehnt, QStringLiteral("auszug.sta, Zeile 5: Die Umsatzzeile „") +
                                      zitat(QString::fromLatin1(":61:" + zeile61)) +
                                      QStringLiteral("“ ist nicht lesbar: ") + grund +
                                      QStringLiteral(". Die Datei wird nicht gelesen."));
            QVERIFY(a.abgelehnt.size() < 250);
            return;
        }
        QVERIFY2(a.abgelehnt.isEmpty(), qPrintable(a.abgelehnt));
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
        const TKontoauszug a = leseMT940(auszug(":61:240315C119,00NTRFNONREF\r\n:86:Rechnung RE-1\r\n", 11900));
        QCOMPARE(a.spalten.size(), 10);
        QCOMPARE(a.spalten.first(), QStringLiteral("Auftragsreferenz-Nr."));
        const QStringList& f = a.zeilen.first().felder;
        QCOMPARE(f.at(0), QStringLiteral("STARTUMS"));
        QCOMPARE(f.at(1), QStringLiteral("10020030/1234567"));
        QCOMPARE(f.at(2), QStringLiteral("5/1"));
        QCOMPARE(f.at(3), QStringLiteral("1.000,00"));
        QCOMPARE(f.at(4), QStringLiteral("15.03.2024"));
        QCOMPARE(f.at(5), QStringLiteral("119,00"));
        QCOMPARE(f.at(7), QStringLiteral("Rechnung RE-1"));
        QCOMPARE(f.at(8), QStringLiteral("1.119,00"));
        // ":64:" has a four-character tag: the mark and the first digit stay.
        QCOMPARE(f.at(9), QStringLiteral("-12,50"));
        QCOMPARE(a.zeilen.first().waehrung, QStringLiteral("EUR"));
    }

    // :86: texts: continuation lines of a plain text join with a blank; a
    // structured text gives its purpose (?20…) and name (?32/?33) pieces
    // joined as the bank cut them; a tag inside a text is no tag (one at the
    // start of a line that lost a colon refuses the file, tst_hbciui).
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
        QTest::newRow("Tag im Text") << QByteArray(":86:Zahlung\r\nZiel :60 Tage, :20: Stueck\r\n") << ""
                                     << "Zahlung Ziel :60 Tage, :20: Stueck";
        QTest::newRow("Bindestrich am Zeilenanfang") << QByteArray(":86:Rechnung RE\r\n-10023\r\n") << ""
                                                     << "Rechnung RE -10023";
        QTest::newRow("strukturiert")
            << QByteArray(":86:166?00GUTSCHRIFT?109249?20SVWZ+Rechnung RE-100\r\n?2123 vom 1.3.?30BYLADEM1001?31DE02"
                          "\r\n?32MUELLER, ANNA?33 UND HANS\r\n")
            << "MUELLER, ANNA UND HANS" << "SVWZ+Rechnung RE-10023 vom 1.3.";
        QTest::newRow("strukturiert über Zeilen") << QByteArray(":86:166?00GUTSCHRIFT?20RE-1\r\n0023?32ANNA\r\n") << "ANNA"
                                                  << "RE-10023";
        // A card payment's time, wrapped by the bank to the start of a line,
        // and a line of a plain text that starts with a time are text.
        QTest::newRow("Uhrzeit umbrochen")
            << QByteArray(":86:106?00KARTENZAHLUNG?109249?20Hufbedarf Nord 2025-06-03T\r\n09:41 Debitk.1 2027-12"
                          "?32Hufbedarf Nord\r\n")
            << "Hufbedarf Nord" << "Hufbedarf Nord 2025-06-03T09:41 Debitk.1 2027-12";
        QTest::newRow("Zeile beginnt mit Uhrzeit") << QByteArray(":86:Hufbeschlag Bella\r\n10:00 Uhr Stall Sonnenhof\r\n")
                                                   << "" << "Hufbeschlag Bella 10:00 Uhr Stall Sonnenhof";
        QTest::newRow("@@ im Text") << QByteArray(":86:Rechnung@@RE-1\r\n") << "" << "Rechnung@@RE-1";
    }
    void texte86()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(QString, verwendung);
        const TKontoauszug a = leseMT940(auszug(":61:240315C50,NTRFNONREF\r\n" + text, 5000));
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
                                                "?31DE02120300000000202051?32MUELLER ANNA\r\n",
                                                5000));
        QCOMPARE(a.zeilen.size(), 1);
        QCOMPARE(a.zeilen.first().felder.at(7),
                 QStringLiteral("166?00GUTSCHRIFT?20RE-10023?30BYLADEM1001 ?31DE02120300000000202051?32MUELLER ANNA"));
        QCOMPARE(a.zeilen.first().verwendung, QStringLiteral("RE-10023"));
        QCOMPARE(a.zeilen.first().name, QStringLiteral("MUELLER ANNA"));
    }

    // A line of a :61: or :86: field that starts like the tag of a balance,
    // a transaction or its text without a colon refuses the file, naming
    // the tag it looks like; any other line there is text.
    void tagOhneDoppelpunkt_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("tag");  // empty: read as text

        QTest::newRow("61:") << QByteArray("61:240316C60,NTRFNONREF") << ":61:";
        QTest::newRow(":61 ") << QByteArray(":61 240316C60,NTRFNONREF") << ":61:";
        QTest::newRow("86:") << QByteArray("86:166?00GUTSCHRIFT?20RE-2") << ":86:";
        QTest::newRow(":86 ") << QByteArray(":86 Rechnung RE-2") << ":86:";
        QTest::newRow("60F:") << QByteArray("60F:C240301EUR1000,00") << ":60F:";
        QTest::newRow("60M:") << QByteArray("60M:C240301EUR1000,00") << ":60M:";
        QTest::newRow("62F:") << QByteArray("62F:C240331EUR1050,00") << ":62F:";
        QTest::newRow(":62M ") << QByteArray(":62M C240331EUR1050,00") << ":62M:";
        QTest::newRow("64:") << QByteArray("64:C240331EUR1050,00") << ":64:";
        QTest::newRow("65:") << QByteArray("65:C240401EUR1050,00") << ":65:";
        QTest::newRow("Kartenzahlung") << QByteArray("09:41 Debitk.1 2027-12") << "";
        QTest::newRow("Uhrzeit") << QByteArray("10:00 Uhr Stall Sonnenhof") << "";
        QTest::newRow("Mitternacht") << QByteArray("23:59 Uhr") << "";
        QTest::newRow("anderes Feld") << QByteArray("20:00 Uhr, Ref. 28C:5") << "";
        QTest::newRow("Doppelpunkt und Minuten") << QByteArray(":10 Minuten") << "";
        QTest::newRow("Buchstabe fremd") << QByteArray("61X:Text") << "";
    }
    void tagOhneDoppelpunkt()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QString, tag);
        const TKontoauszug a = leseMT940(auszug(":61:240315C50,NTRFNONREF\r\n:86:eins\r\n" + zeile + "\r\n", 5000),
                                         QStringLiteral("auszug.sta"));
        if (tag.isEmpty()) {
            QVERIFY2(a.abgelehnt.isEmpty(), qPrintable(a.abgelehnt));
            QCOMPARE(a.zeilen.size(), 1);
            QCOMPARE(a.zeilen.first().verwendung, QStringLiteral("eins ") + QString::fromLatin1(zeile));
            return;
        }
        QVERIFY(a.zeilen.isEmpty());
        QCOMPARE(a.abgelehnt, QStringLiteral("auszug.sta, Zeile 7: „%1“ beginnt wie ein MT940-Feld, dem ein Doppelpunkt "
                                             "fehlt (richtig etwa „%2“). Die Datei wird nicht gelesen.")
                                  .arg(QString::fromLatin1(zeile), tag));
    }

    // The same statement saved otherwise reads as the bank's file: the same
    // rows with the same texts, amounts and lines, and the same hashes, so
    // rows booked from one show as booked in the other.
    void wieMusterdatei_data()
    {
        QTest::addColumn<QByteArray>("datei");
        const QByteArray muster = mt940Musterdatei();
        const QByteArray bom = "\xEF\xBB\xBF";
        QTest::newRow("Byte-Order-Mark") << bom + muster;
        QTest::newRow("nur LF") << QByteArray(muster).replace("\r\n", "\n");
        QTest::newRow("@@ statt CR LF") << QByteArray(muster).replace("\r\n", "@@");
        QTest::newRow("@@ vor CR LF") << QByteArray(muster).replace("\r\n", "@@\r\n");
        QTest::newRow("Byte-Order-Mark und @@") << bom + QByteArray(muster).replace("\r\n", "@@");
    }
    void wieMusterdatei()
    {
        QFETCH(QByteArray, datei);
        const TKontoauszug soll = leseMT940(mt940Musterdatei());
        const TKontoauszug a = leseMT940(datei, QStringLiteral("auszug.sta"));
        QVERIFY2(a.abgelehnt.isEmpty(), qPrintable(a.abgelehnt));
        QCOMPARE(a.zeilen.size(), soll.zeilen.size());
        for (qsizetype i = 0; i < a.zeilen.size(); ++i) {
            const TAuszugsZeile& z = a.zeilen.at(i);
            const TAuszugsZeile& s = soll.zeilen.at(i);
            QCOMPARE(z.felder, s.felder);
            QCOMPARE(z.hash, s.hash);
            QCOMPARE(z.zeile, s.zeile);
            QCOMPARE(z.betrag, s.betrag);
            QCOMPARE(z.name, s.name);
            QCOMPARE(z.verwendung, s.verwendung);
        }
    }

    // A message quotes at most 60 characters of the file, however long the
    // text it names (here the statement's number or reference).
    void langeTexteGekuerzt_data()
    {
        QTest::addColumn<QByteArray>("datei");
        const QByteArray lang(5000, 'X');
        QTest::newRow("Nummer ohne Schlusssaldo") << QByteArray(":20:A\r\n:25:1/2\r\n:28C:" + lang + "\r\n");
        QTest::newRow("Referenz ohne Anfangssaldo") << QByteArray(":20:" + lang + "\r\n:62F:C240331EUR0,\r\n-\r\n");
        QTest::newRow("Nummer geht nicht auf")
            << QByteArray(auszug(":61:240315C50,NTRFNONREF\r\n", 0)).replace(":28C:5/1", ":28C:" + lang);
        QTest::newRow("ganze Datei eine Zeile") << QByteArray(mt940Musterdatei()).replace("\r\n", "@ @");
    }
    void langeTexteGekuerzt()
    {
        QFETCH(QByteArray, datei);
        const TKontoauszug a = leseMT940(datei, QStringLiteral("auszug.sta"));
        QVERIFY(a.zeilen.isEmpty());
        QVERIFY(!a.abgelehnt.isEmpty());
        QVERIFY2(a.abgelehnt.size() < 400, qPrintable(a.abgelehnt));
        QVERIFY2(a.abgelehnt.contains(QStringLiteral("…“")), qPrintable(a.abgelehnt));
    }

    void mehrereAuszuege()
    {
        const QByteArray datei =
            auszug(":61:240315C50,NTRFNONREF\r\n:86:eins\r\n:61:240316C60,NTRFNONREF\r\n:86:zwei\r\n", 11000, "A1") +
            auszug("", 0, "LEER") + auszug(":61:240317D70,NTRFNONREF\r\n:86:drei\r\n", -7000, "A3", false);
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

    // A file cut off inside a statement is refused whole, naming the first
    // line of the statement that lacks its closing balance: the statements
    // before it are not listed either.
    void abgeschnitten_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("auszug");

        const QByteArray erster = auszug(":61:240315C50,NTRFNONREF\r\n:86:eins\r\n", 5000, "A1");
        QTest::newRow("nach :61:") << erster + ":20:A2\r\n:25:1/2\r\n:28C:6/1\r\n:60F:C240301EUR0,\r\n:61:240316C60,NTRF"
                                   << 10 << "6/1";
        QTest::newRow("nach :86:") << erster + ":20:A2\r\n:61:240316C60,NTRF\r\n:86:zw" << 10 << "A2";
        QTest::newRow("nur Kopf") << QByteArray(":20:A2\r\n:25:1/2") << 1 << "A2";
        QTest::newRow("Müll") << QByteArray("\x01\x02:20\r\n::\r\n:61:\r\n-") << 3 << "";
    }
    void abgeschnitten()
    {
        QFETCH(QByteArray, datei);
        QFETCH(int, zeile);
        QFETCH(QString, auszug);
        const TKontoauszug a = leseMT940(datei, QStringLiteral("auszug.sta"));
        QVERIFY(a.zeilen.isEmpty());
        QVERIFY(a.fehler.isEmpty());
        QCOMPARE(a.abgelehnt, QStringLiteral("auszug.sta, Zeile %1: Der Auszug „%2“ endet vor seinem Schlusssaldo. Die "
                                             "Datei ist unvollständig und wird nicht gelesen.")
                                  .arg(zeile)
                                  .arg(auszug));
    }

    // Tags of two digits that are not read are passed over with their
    // lines; SWIFT block headers too, and the ":NS:" field of German banks,
    // also before the first statement.
    void unbekannteTags()
    {
        const QByteArray datei = "{1:F01BANKDEFFAXXX0000000000}{2:I940BANKDEFFXXXXN}{4:\r\n:NS:19Kontoauszug\r\n" +
                                 auszug(":21:NONREF\r\nweiter\r\n:61:240315C50,NTRFNONREF\r\n:86:eins\r\n"
                                        ":NS:22Anna Meier\r\n23Girokonto\r\n"
                                        ":34F:EURC0,\r\n:13D:2403151200+0100\r\n:65:C240401EUR1,\r\n",
                                        5000) +
                                 "-}\r\n";
        const TKontoauszug a = leseMT940(datei);
        QVERIFY2(a.abgelehnt.isEmpty(), qPrintable(a.abgelehnt));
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
        QTest::newRow("eine Ziffer") << QByteArray(":6:240316C60,NTRFNONREF\r\n") << ":6:";
    }
    void falscheTags()
    {
        QFETCH(QByteArray, zeilen);
        QFETCH(QString, tag);
        const QByteArray datei = auszug(zeilen, 0);
        const TKontoauszug a = leseMT940(datei, QStringLiteral("/x/auszug.mt940"));
        QVERIFY(a.zeilen.isEmpty());
        QVERIFY(a.fehler.isEmpty());
        const int zeile = int(datei.left(datei.indexOf(tag.toLatin1())).count('\n')) + 1;
        QCOMPARE(a.abgelehnt, QStringLiteral("/x/auszug.mt940, Zeile %1: „%2“ ist kein MT940-Feld (nach dem Doppelpunkt "
                                             "stehen zwei Ziffern). Die Datei wird nicht gelesen.")
                                  .arg(zeile)
                                  .arg(tag));
    }

    // Amounts of 15 digits add up beyond any number after some hundred
    // lines: the line where the sum no longer fits refuses the file.
    void riesigeSumme()
    {
        QByteArray umsaetze;
        for (int i = 0; i < 100; ++i)
            umsaetze += ":61:240315C999999999999999NTRF\r\n";
        const TKontoauszug a = leseMT940(auszug(umsaetze, 0), QStringLiteral("auszug.sta"));
        QVERIFY(a.zeilen.isEmpty());
        QCOMPARE(a.abgelehnt, QStringLiteral("auszug.sta, Zeile 97: Die Umsatzzeile „:61:240315C999999999999999NTRF“ ist "
                                             "nicht lesbar: der Betrag übersteigt mit den Umsätzen davor jeden "
                                             "Kontostand. Die Datei wird nicht gelesen."));
    }

    // Banks count interest and fees in months of 30 days and date closing
    // entries 30 February, or 29 February in a year without one: in a value
    // date and a balance such a day is the last day of that February, the
    // row's date; amount and hash are those of the bytes as they stand. Any
    // other day a month lacks refuses the file naming file and line; an
    // available balance (:64:) that is no date is shown empty, as before.
    void februar_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("valuta");  // the row's shown value date
        QTest::addColumn<QString>("salden");  // opening, amount, closing and available balance as shown
        QTest::addColumn<QString>("meldung"); // empty: read

        const QString abschluss = QStringLiteral("1.000,00|-12,50|987,50|987,50");
        const auto mit = [](auto teil, const QByteArray& text) {
            TFebruarAuszug a;
            a.*teil = text;
            return a.datei();
        };
        const auto umsatz = &TFebruarAuszug::umsatz;
        QTest::newRow("Valuta 30.02.") << mit(umsatz, "2602300302D12,50NCHGNONREF") << "28.02.2026" << abschluss << "";
        QTest::newRow("Valuta 29.02. ohne Schalttag") << mit(umsatz, "2502290301D12,50NCHGNONREF") << "28.02.2025"
                                                      << abschluss << "";
        QTest::newRow("Valuta 30.02. im Schaltjahr") << mit(umsatz, "2402300301D12,50NCHGNONREF") << "29.02.2024"
                                                     << abschluss << "";
        QTest::newRow("Valuta 29.02. im Schaltjahr") << mit(umsatz, "2402290229D12,50NCHGNONREF") << "29.02.2024"
                                                     << abschluss << "";
        QTest::newRow("Anfangssaldo 30.02.") << mit(&TFebruarAuszug::anfang, "C260230EUR1000,00") << "27.02.2026"
                                             << abschluss << "";
        QTest::newRow("Schlusssaldo 30.02.") << mit(&TFebruarAuszug::schluss, "C260230EUR987,50") << "27.02.2026"
                                             << abschluss << "";
        QTest::newRow("Valutensaldo 30.02.") << mit(&TFebruarAuszug::valuta, "C260230EUR987,50") << "27.02.2026"
                                             << abschluss << "";
        QTest::newRow("Valutensaldo 31.02.") << mit(&TFebruarAuszug::valuta, "C260231EUR987,50") << "27.02.2026"
                                             << "1.000,00|-12,50|987,50|" << "";

        // The message names the day the calendar lacks.
        const QString umsatzUnlesbar = QStringLiteral("auszug.sta, Zeile 5: Die Umsatzzeile „:61:%1“ ist nicht lesbar: "
                                                      "das Valutadatum %2 gibt es nicht. Die Datei wird nicht gelesen.");
        const std::tuple<const char*, QByteArray, const char*> unmoeglich[] = {
            {"Valuta 31.02.", "2602310302D12,50NCHGNONREF", "31.02.2026"},
            {"Valuta 31.04.", "2604310501D12,50NCHGNONREF", "31.04.2026"},
            {"Valuta Monat 13", "2613010101D12,50NCHGNONREF", "01.13.2026"},
            {"Valuta Tag 00", "2602000228D12,50NCHGNONREF", "00.02.2026"}};
        for (const auto& [name, zeile, datum] : unmoeglich)
            QTest::newRow(name) << mit(umsatz, zeile) << "" << ""
                                << umsatzUnlesbar.arg(QString::fromLatin1(zeile), QString::fromLatin1(datum));
        const QString saldoUnlesbar = QStringLiteral("auszug.sta, Zeile %1: Der %2 „%3“ ist nicht lesbar (C oder D, "
                                                     "Datum JJMMTT, Währung, Betrag mit Dezimalkomma). Die Datei wird "
                                                     "nicht gelesen.");
        QTest::newRow("Anfangssaldo 31.02.")
            << mit(&TFebruarAuszug::anfang, "C260231EUR1000,00") << "" << ""
            << saldoUnlesbar.arg(QStringLiteral("4"), QStringLiteral("Anfangssaldo"), QStringLiteral("C260231EUR1000,00"));
        QTest::newRow("Schlusssaldo 31.04.")
            << mit(&TFebruarAuszug::schluss, "C260431EUR987,50") << "" << ""
            << saldoUnlesbar.arg(QStringLiteral("7"), QStringLiteral("Schlusssaldo"), QStringLiteral("C260431EUR987,50"));
        QTest::newRow("Schlusssaldo Monat 13")
            << mit(&TFebruarAuszug::schluss, "C261301EUR987,50") << "" << ""
            << saldoUnlesbar.arg(QStringLiteral("7"), QStringLiteral("Schlusssaldo"), QStringLiteral("C261301EUR987,50"));
    }
    void februar()
    {
        QFETCH(QByteArray, datei);
        QFETCH(QString, valuta);
        QFETCH(QString, salden);
        QFETCH(QString, meldung);
        const TKontoauszug a = leseMT940(datei, QStringLiteral("auszug.sta"));
        if (!meldung.isEmpty()) {
            QVERIFY(a.zeilen.isEmpty());
            QCOMPARE(a.abgelehnt, meldung);
            return;
        }
        QVERIFY2(a.abgelehnt.isEmpty(), qPrintable(a.abgelehnt));
        QCOMPARE(a.zeilen.size(), 1);
        const TAuszugsZeile& z = a.zeilen.first();
        QCOMPARE(z.felder.at(mtValuta), valuta);
        QCOMPARE(z.datum, QDate::fromString(valuta, QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(QStringList({z.felder.at(mtAnfangssaldo), z.felder.at(mtBetrag), z.felder.at(mtSchlusssaldo),
                              z.felder.at(mtValutensaldo)})
                     .join(QLatin1Char('|')),
                 salden);
        QCOMPARE(z.betrag, TCent(-1250));
        // The hash is over the account line and the transaction's lines as
        // the file holds them.
        QByteArray roh;
        for (const QByteArray& zeile : datei.split('\n'))
            if (zeile.startsWith(":25:") || zeile.startsWith(":61:") || zeile.startsWith(":86:"))
                roh += zeile.trimmed();
        QCOMPARE(z.hash, zeilenHash(roh));
    }

    // A German bank's file (Windows-1252, structured texts): every
    // transaction with its value date, amount, name, purpose and own hash,
    // the statement's texts on each row.
    void musterDatei()
    {
        const TKontoauszug a = leseMT940(mt940Musterdatei(), QStringLiteral("auszug.sta"));
        QVERIFY2(a.abgelehnt.isEmpty(), qPrintable(a.abgelehnt));
        QVERIFY(a.fehler.isEmpty());
        QStringList betraege;
        QSet<QString> hashes;
        for (const TAuszugsZeile& z : a.zeilen) {
            betraege << z.felder.at(5);
            hashes.insert(z.hash);
            QCOMPARE(z.felder.at(2), QStringLiteral("00006/001"));
            QCOMPARE(z.felder.at(3), QStringLiteral("2.345,67"));
            QCOMPARE(z.felder.at(8), QStringLiteral("2.838,77"));
        }
        QCOMPARE(betraege, mt940MusterBetraege());
        QCOMPARE(hashes.size(), 8);
        QCOMPARE(a.zeilen.at(0).datum, QDate(2025, 6, 2));
        QCOMPARE(a.zeilen.at(0).name, QStringLiteral("Müller, Anna"));
        QCOMPARE(a.zeilen.at(0).verwendung, QStringLiteral("SVWZ+Rechnung RE-10023 Hufbeschlag Bella"));
        QCOMPARE(a.zeilen.at(0).felder.at(6), QStringLiteral("2506021234-0000001"));
        QCOMPARE(a.zeilen.at(1).name, QStringLiteral("Hufbedarf Größ KG"));
        QCOMPARE(a.zeilen.at(4).verwendung, QStringLiteral("Kontoführung Mai"));
        QCOMPARE(a.zeilen.at(7).datum, QDate(2025, 6, 30));
    }
};

TARNISEL_TEST_MAIN(TestMT940)
#include "tst_mt940.moc"
