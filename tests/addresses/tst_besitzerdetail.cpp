// The customer detail's save: every column of a new and an existing
// customer, the conversions of dates, numbers, bank codes and VAT rates, a
// failed save that writes nothing more, the name copied into the customer's
// horses and own orders only, the debtor number, deactivation and the
// recycle bin.
#include "../data/DBTestHilfe.h"
#include "TestMain.h"
#include "besitzerDetailU.h"
#include "uDatum.h"
#include "uDB.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uUhr.h"

#include <QTemporaryDir>

namespace {

// Gives each detail column the text "x-" plus its name, so a value stored in the wrong column
// shows up. It then overrides the columns that the save converts: flags and choices as digits,
// dates as dd.MM.yyyy, a decimal comma ("2,5"), a spaced bank code, "n/a" as a VAT rate, -1 as
// employee, quotes in the names, CRLF inside adresse2, and empty strings where an empty date or
// number must still be accepted.
TBesitzerFelder volleFelder()
{
    TBesitzerFelder f;
    for (const QString& spalte : besitzerDetailSpalten()) f.insert(spalte, QStringLiteral("x-") + spalte);
    f[QStringLiteral("deaktiv")] = QStringLiteral("0");
    f[QStringLiteral("nStatus")] = QStringLiteral("2");
    f[QStringLiteral("preisstufe")] = QStringLiteral("3");
    f[QStringLiteral("duzen")] = QStringLiteral("1");
    f[QStringLiteral("Name")] = QStringLiteral("O'Hara");
    f[QStringLiteral("Vorname")] = QStringLiteral("Anna \"Anni\"");
    f[QStringLiteral("PLZ")] = QStringLiteral(" 24986 ");
    f[QStringLiteral("aufgenommenam")] = QStringLiteral("01.02.2024");
    f[QStringLiteral("kuendigungam")] = QString();
    f[QStringLiteral("geburtstag")] = QStringLiteral("03.04.1980");
    f[QStringLiteral("rst_fEinh")] = QStringLiteral("2,5");
    f[QStringLiteral("rst_Intervall")] = QStringLiteral("14");
    f[QStringLiteral("rst_fHinzu")] = QString();
    f[QStringLiteral("BLZ")] = QStringLiteral("370 501 98");
    f[QStringLiteral("BLZ2")] = QString();
    f[QStringLiteral("DebitorNr")] = QStringLiteral("4711");
    f[QStringLiteral("ust1")] = QStringLiteral("n/a");
    f[QStringLiteral("ust2")] = QStringLiteral("7");
    f[QStringLiteral("zahlungsweise")] = QStringLiteral("1");
    f[QStringLiteral("mitarbeiterID")] = QStringLiteral("-1");
    f[QStringLiteral("adresse2")] = QStringLiteral("Zeile 1\r\nZeile 2");
    return f;
}

// Returns the first column of the first row, or the marker "<keine Zeile>", so that a missing row
// cannot pass as an empty text.
QString text(const QString& sql)
{
    auto t = DBase->oeffneAbfrage(sql);
    return t->istEnde() ? QStringLiteral("<keine Zeile>") : t->feldNachIndex(0);
}

} // namespace

class TestBesitzerDetail : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // All tests share m_ordner, and this counter gives each init its own file (firma1.db3,
    // firma2.db3, ...).
    int m_datei = 0;

private Q_SLOTS:
    void init()
    {
        // The clock, fixed at 14.03.2025 12:00, is what erstelltam and loeschdatum show below.
        // sBenutzer, BLZAuto, AutoDebitor and StartDebitor are globals that the save reads.
        // Several tests change AutoDebitor, so each test starts from these values again.
        DBase = leereFirmenDb(m_ordner.filePath(QStringLiteral("firma%1.db3").arg(++m_datei)));
        setzeTestUhr(QDateTime(QDate(2025, 3, 14), QTime(12, 0)));
        sBenutzer = QStringLiteral("Tester");
        BLZAuto = 1;
        AutoDebitor = 0;
        StartDebitor = 10000;
        installiereTestDialoge();
    }
    void cleanup()
    {
        DBase.reset();
        // An empty QDateTime hands the clock back after each test.
        setzeTestUhr({});
    }

    void neuerKundeSchreibtJedeSpalte()
    {
        // Id 0 asks for a new row. The photo path is the fourth argument, not one of the fields,
        // and the returned struct carries either the new id or the text in fehler.
        const auto gespeichert = speichereBesitzer(*DBase, volleFelder(), 0, QStringLiteral("/bilder/anna.jpg"));
        QVERIFY2(gespeichert.id > 0, qPrintable(gespeichert.fehler));
        const int id = gespeichert.id;
        auto zeile = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM besitzer WHERE id = ?"), {id});
        QVERIFY(!zeile->istEnde());
        const QStringList texte = {"KundenNr", "Anrede", "Zusatz", "Land", "Ort", "Telefon", "TelefonPrivat",
                                   "TelefonHandy", "kfzkennzeichen", "kfzstandort", "kuendigungsgrund",
                                   "unternehmen", "position", "FAX", "email", "url", "email2", "telefon2",
                                   "telefonmobil2", "account", "bank", "bic_swift", "KontoNr", "iban", "bank2",
                                   "bic_swift2", "KontoNr2", "iban2", "ust_id", "Bemerkung"};
        // Plain text columns are stored exactly as typed.
        for (const QString& spalte : texte) QCOMPARE(zeile->feldAlsText(spalte), QStringLiteral("x-") + spalte);
        // This is checked apart from the list above: the field "Strasse" lands in the column
        // strasse.
        QCOMPARE(zeile->feldAlsText("strasse"), QStringLiteral("x-Strasse"));
        QCOMPARE(zeile->feldAlsText("Name"), QStringLiteral("O'Hara"));
        QCOMPARE(zeile->feldAlsText("Vorname"), QStringLiteral("Anna \"Anni\""));
        QCOMPARE(zeile->feldAlsText("adresse2"), QStringLiteral("Zeile 1\r\nZeile 2"));
        // The conversions: the postcode is trimmed (" 24986 " becomes "24986"), and the spaces
        // leave the bank code ("370 501 98" becomes "37050198").
        QCOMPARE(zeile->feldAlsText("PLZ"), QStringLiteral("24986"));
        QCOMPARE(zeile->feldAlsText("BLZ"), QStringLiteral("37050198"));
        QCOMPARE(zeile->feldAlsDatum("aufgenommenam"), QStringLiteral("01.02.2024"));
        // An empty date is stored as NULL, an empty number as 0 (rst_fHinzu), and "2,5" as 2.5.
        QVERIFY(zeile->istNull("kuendigungam"));
        QCOMPARE(zeile->feldAlsDatum("geburtstag"), QStringLiteral("03.04.1980"));
        QCOMPARE(zeile->feldAlsFloat("rst_fEinh"), 2.5);
        QCOMPARE(zeile->feldAlsFloat("rst_fHinzu"), 0.0);
        QCOMPARE(zeile->feldAlsInt("rst_Intervall"), 14);
        QCOMPARE(zeile->feldAlsInt("DebitorNr"), 4711);
        // "n/a" is no number and is stored as -1, while "7" stays 7.
        QCOMPARE(zeile->feldAlsFloat("ust1"), -1.0);
        QCOMPARE(zeile->feldAlsFloat("ust2"), 7.0);
        QCOMPARE(zeile->feldAlsInt("nStatus"), 2);
        // Saving nStatus 2 also copies farbe from zpersonentypen row 2 into status.
        QCOMPARE(zeile->feldAlsText("status"), text(QStringLiteral("SELECT farbe FROM zpersonentypen WHERE nid = 2")));
        QCOMPARE(zeile->feldAlsInt("preisstufe"), 3);
        QCOMPARE(zeile->feldAlsInt("duzen"), 1);
        QCOMPARE(zeile->feldAlsInt("deaktiv"), 0);
        QCOMPARE(zeile->feldAlsInt("zahlungsweise"), 1);
        // The employee -1 is stored as 0, and a new customer gets fibu 0.
        QCOMPARE(zeile->feldAlsInt("mitarbeiterID"), 0);
        QCOMPARE(zeile->feldAlsInt("fibu"), 0);
        QCOMPARE(zeile->feldAlsText("foto"), QStringLiteral("/bilder/anna.jpg"));
        // erstelltvon comes from sBenutzer, and erstelltam from the test clock.
        QCOMPARE(zeile->feldAlsText("erstelltvon"), QStringLiteral("Tester"));
        QCOMPARE(zeile->feldAlsDatum("erstelltam"), QStringLiteral("14.03.2025"));

        // Loaded back, every field shows what was typed (bank code grouped).
        auto geladen = ladeBesitzerDetail(*DBase, id);
        QVERIFY(geladen);
        // The expected fields are the typed ones, except where the save changed them: the trimmed
        // postcode, 0 for the empty number and for employee -1, and "-1" for the VAT rate that was
        // "n/a".
        TBesitzerFelder erwartet = volleFelder();
        erwartet[QStringLiteral("PLZ")] = QStringLiteral("24986");
        erwartet[QStringLiteral("rst_fHinzu")] = QStringLiteral("0");
        erwartet[QStringLiteral("mitarbeiterID")] = QStringLiteral("0");
        erwartet[QStringLiteral("ust1")] = QStringLiteral("-1");  // "n/a" is stored as -1, which shows as such
        for (const QString& spalte : besitzerDetailSpalten())
            QVERIFY2(geladen->value(spalte) == erwartet.value(spalte),
                     qPrintable(spalte + QStringLiteral(": ") + geladen->value(spalte)));
        // foto is compared on its own and holds the path passed to speichereBesitzer.
        QCOMPARE(geladen->value(QStringLiteral("foto")), QStringLiteral("/bilder/anna.jpg"));
    }

    void bestehenderKunde()
    {
        AutoDebitor = 1;
        // ust1 -10000 and ust2 NULL both load as "k. A.". -10000 is a different stored value from
        // -1, as the last line of this test shows.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, debitornr, ust1, ust2, foto) "
                                           "VALUES (5, 'Alt', 'Anna', 777, -10000, NULL, 'alt.jpg')"));
        auto felder = ladeBesitzerDetail(*DBase, 5);
        QVERIFY(felder);
        QCOMPARE(felder->value(QStringLiteral("ust1")), QStringLiteral("k. A."));
        QCOMPARE(felder->value(QStringLiteral("ust2")), QStringLiteral("k. A."));
        (*felder)[QStringLiteral("Name")] = QStringLiteral("Neu");
        (*felder)[QStringLiteral("DebitorNr")] = QStringLiteral("999");
        (*felder)[QStringLiteral("ust1")] = QStringLiteral("-1");
        // For an existing customer the photo argument does not replace the stored foto, so
        // "alt.jpg" stays.
        const auto gespeichert = speichereBesitzer(*DBase, *felder, 5, QStringLiteral("anderes.jpg"));
        QCOMPARE(gespeichert.id, 5);
        QCOMPARE(text(QStringLiteral("SELECT name FROM besitzer WHERE id = 5")), QStringLiteral("Neu"));
        // With automatic debtor numbers an existing customer keeps its number.
        QCOMPARE(text(QStringLiteral("SELECT debitornr FROM besitzer WHERE id = 5")), QStringLiteral("777"));
        // Saving an existing customer leaves fibu at -1, where a new one got 0.
        QCOMPARE(text(QStringLiteral("SELECT fibu FROM besitzer WHERE id = 5")), QStringLiteral("-1"));
        QCOMPARE(text(QStringLiteral("SELECT foto FROM besitzer WHERE id = 5")), QStringLiteral("alt.jpg"));
        // "-1" typed into ust1 is stored as -1 and loads back as "-1", not as "k. A.".
        QCOMPARE(ladeBesitzerDetail(*DBase, 5)->value(QStringLiteral("ust1")), QStringLiteral("-1"));
    }

    void leererNameSchreibtNichts()
    {
        TBesitzerFelder felder = volleFelder();
        felder[QStringLiteral("Name")] = QStringLiteral("   ");
        // Spaces alone count as empty. The save returns id 0 and the message instead of throwing,
        // and afterwards no row exists besides id 0.
        const auto gespeichert = speichereBesitzer(*DBase, felder, 0);
        QCOMPARE(gespeichert.id, 0);
        QCOMPARE(gespeichert.fehler, QStringLiteral("Das Feld < Name > darf nicht leer sein!"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM besitzer WHERE id <> 0")), 0);
    }

    void ungueltigeEingabeSchreibtNichts_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("wert");
        // Each row spoils one converted field: an impossible date, a word where a number belongs,
        // SQL text as the interval, and letters in the debtor number.
        QTest::newRow("Datum") << "aufgenommenam" << "31.02.2024";
        QTest::newRow("Zahl") << "rst_fEinh" << "zwei";
        QTest::newRow("Intervall") << "rst_Intervall" << "1; DROP TABLE besitzer";
        QTest::newRow("Debitor") << "DebitorNr" << "12a";
    }
    void ungueltigeEingabeSchreibtNichts()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, wert);
        TBesitzerFelder felder = volleFelder();
        felder[spalte] = wert;
        // Unlike the empty name, a failed conversion escapes as EConvertError, and it does so
        // before any row is written.
        QVERIFY_THROWS_EXCEPTION(EConvertError, speichereBesitzer(*DBase, felder, 0));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM besitzer WHERE id <> 0")), 0);
    }

    void nameInPferdeUndEigeneAuftraege()
    {
        // Horses 1 and 2 are linked to customer 7 and carry the old text. Horse 3 is linked but
        // names someone else, and horse 4 has the text but no link. Orders 2 and 3 are of type 11,
        // one of them with a NULL sAuftyp, and order 4 belongs to customer 8.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, kundennr) VALUES (7, 'Alt', 'Anna', '10007');"
            "INSERT INTO pferd (id, name, idAdresse, adresse) VALUES (1, 'Haupt', 7, 'Alt, Anna'),"
            " (2, 'Verbunden', 0, 'Alt, Anna'), (3, 'Fremd', 0, 'Ander, Otto'), (4, 'Nicht verbunden', 0, 'Alt, Anna');"
            "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 1, 7), (2, 2, 7), (3, 3, 7);"
            "INSERT INTO auftrag (id, besitzerindex, auftragstyp, sAuftyp, adresse) VALUES"
            " (1, 7, 1, 'Rechnung', 'Alt, Anna (10007)'),"
            " (2, 7, 11, 'Bestellung an Lieferant', 'Lieferant Sieben'),"
            " (3, 7, 11, NULL, 'Lieferant Sieben'),"
            " (4, 8, 1, 'Rechnung', 'Jemand');"));
        TBesitzerFelder felder = *ladeBesitzerDetail(*DBase, 7);
        felder[QStringLiteral("Name")] = QStringLiteral("Neu");
        felder[QStringLiteral("Vorname")] = QString();
        felder[QStringLiteral("KundenNr")] = QString();
        // With the first name and number empty, the text is just "Neu": no comma and no
        // parentheses.
        QCOMPARE(speichereBesitzer(*DBase, felder, 7).id, 7);
        // Only horses 1 and 2 change. Of the orders, only order 1 changes; both type-11 orders
        // keep their text.
        QCOMPARE(text(QStringLiteral("SELECT group_concat(adresse, '|') FROM (SELECT adresse FROM pferd ORDER BY id)")),
                 QStringLiteral("Neu|Neu|Ander, Otto|Alt, Anna"));
        QCOMPARE(text(QStringLiteral("SELECT group_concat(adresse, '|') FROM (SELECT adresse FROM auftrag ORDER BY id)")),
                 QStringLiteral("Neu|Lieferant Sieben|Lieferant Sieben|Jemand"));
    }

    // The journal, which every other computer replays, holds what the save
    // changed: a customer saved for the first time has no horses and no
    // orders whose texts could name him; a new customer number shows in his
    // orders, not in his horses.
    void journalNurWasSichAendert_data()
    {
        QTest::addColumn<QString>("spalte");  // empty: a new customer
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QStringList>("zeilen");  // their beginnings, %1 the customer's id
        // The insert and the line that gives its row the id drawn, one unit.
        QTest::newRow("erste Speicherung") << "" << "" << QStringList{"INSERT INTO besitzer ", "UPDATE besitzer SET id=%1 "};
        QTest::newRow("Kunden-Nr.") << "KundenNr" << "10008"
                                    << QStringList{"UPDATE besitzer SET ", "UPDATE auftrag SET adresse='Alt, Anna (10008)'"};
        QTest::newRow("Vorname") << "Vorname" << "Bea"
                                 << QStringList{"UPDATE besitzer SET ", "UPDATE pferd SET adresse='Alt, Bea'",
                                                "UPDATE auftrag SET adresse='Alt, Bea (10007)'"};
    }
    void journalNurWasSichAendert()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, wert);
        QFETCH(QStringList, zeilen);
        // The fixture runs before setzeJournal(true), and vorher counts the lines already present,
        // so mid(vorher) keeps only what the save wrote.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, kundennr) VALUES (7, 'Alt', 'Anna', '10007');"
            "INSERT INTO pferd (id, name, idAdresse, adresse) VALUES (1, 'Haupt', 7, 'Alt, Anna');"
            "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 1, 7);"
            "INSERT INTO auftrag (id, besitzerindex, auftragstyp, sAuftyp, adresse) VALUES"
            " (1, 7, 1, 'Rechnung', 'Alt, Anna (10007)');"));
        DBase->setzeJournal(true);
        const qsizetype vorher = journalZeilen(DBase->journalDatei()).size();
        TBesitzerGespeichert gespeichert;
        // An empty column stands for a new customer saved from volleFelder. Otherwise customer 7
        // is loaded, one column is changed, and the fields are saved back.
        if (spalte.isEmpty()) {
            gespeichert = speichereBesitzer(*DBase, volleFelder(), 0);
        } else {
            const auto geladen = ladeBesitzerDetail(*DBase, 7);
            TBesitzerFelder felder = *geladen;
            felder[spalte] = wert;
            // The loaded fields go in twice: once edited and once unchanged as a further argument.
            // The expected lines show the besitzer update plus only those horse and order texts
            // that the changed column reaches.
            gespeichert = speichereBesitzer(*DBase, felder, 7, {}, geladen);
        }
        QVERIFY2(gespeichert.id > 0, qPrintable(gespeichert.fehler));
        const QStringList journal = journalZeilen(DBase->journalDatei()).mid(vorher);
        QStringList anfaenge;
        // Only the first 60 characters of each line go into the failure message.
        for (const QString& zeile : journal) anfaenge << zeile.left(60);
        const QString alle = anfaenge.join(QLatin1Char('\n'));
        QVERIFY2(journal.size() == zeilen.size(), qPrintable(alle));
        // %1 in each expected beginning becomes the id the save returned. A returned id of 12
        // would turn the second new-customer line into "UPDATE besitzer SET id=12 ".
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            QVERIFY2(journal[i].startsWith(QString(zeilen[i]).replace(QLatin1String("%1"), QString::number(gespeichert.id))),
                     qPrintable(alle));
    }

    // Placeholders typed into a name are text like any other: every write of
    // the customer's services takes them as they are.
    void platzhalterImNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("%1") << "%1";
        QTest::newRow("%2") << "%2";
        QTest::newRow("%3") << "Meyer %3";
        QTest::newRow("mehrere") << "%2%1 & %99 %L1";
    }
    void platzhalterImNamen()
    {
        QFETCH(QString, name);
        // Horse 1 is tied to the customer by idAdresse, horse 2 is linked through verbind, and
        // order 1 is a type-1 order of customer 7.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, kundennr) VALUES (7, 'Alt', 'Anna', '10007');"
            "INSERT INTO pferd (id, name, idAdresse, adresse) VALUES (1, 'Haupt', 7, 'Alt, Anna'),"
            " (2, 'Verbunden', 0, 'Alt, Anna');"
            "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 2, 7);"
            "INSERT INTO auftrag (id, besitzerindex, auftragstyp, sAuftyp, adresse) VALUES"
            " (1, 7, 1, 'Rechnung', 'Alt, Anna (10007)');"));
        TBesitzerFelder felder = *ladeBesitzerDetail(*DBase, 7);
        felder[QStringLiteral("Name")] = name;
        felder[QStringLiteral("Vorname")] = QStringLiteral("%1");
        felder[QStringLiteral("KundenNr")] = QStringLiteral("%2");
        // The first name "%1" and the number "%2" go in as well, and every text comes out with the
        // markers untouched. For example, the name "%1" gives the horses "%1, %1" and the order
        // "%1, %1 (%2)".
        QCOMPARE(speichereBesitzer(*DBase, felder, 7).id, 7);
        QCOMPARE(text(QStringLiteral("SELECT name FROM besitzer WHERE id = 7")), name);
        QCOMPARE(text(QStringLiteral("SELECT group_concat(adresse, '|') FROM (SELECT adresse FROM pferd ORDER BY id)")),
                 name + QStringLiteral(", %1|") + name + QStringLiteral(", %1"));
        QCOMPARE(text(QStringLiteral("SELECT adresse FROM auftrag WHERE id = 1")), name + QStringLiteral(", %1 (%2)"));
        // The second save finds the linked horse by the owner text just written.
        felder[QStringLiteral("Vorname")] = QStringLiteral("Bea");
        QCOMPARE(speichereBesitzer(*DBase, felder, 7).id, 7);
        QCOMPARE(text(QStringLiteral("SELECT adresse FROM pferd WHERE id = 2")), name + QStringLiteral(", Bea"));

        // The tag is appended after a space to the empty tags, and the returned text equals what
        // is stored.
        QCOMPARE(fuegeBesitzerTagHinzu(*DBase, 7, name), QLatin1Char(' ') + name);
        setzeBesitzerFoto(*DBase, 7, QStringLiteral("/bilder/") + name + QStringLiteral(".jpg"));
        QCOMPARE(text(QStringLiteral("SELECT tags || '|' || foto FROM besitzer WHERE id = 7")),
                 QLatin1Char(' ') + name + QStringLiteral("|/bilder/") + name + QStringLiteral(".jpg"));
        // The name passed is stored as papierkorb.name exactly as given.
        verschiebeBesitzerInPapierkorb(*DBase, 7, name);
        QCOMPARE(text(QStringLiteral("SELECT name FROM papierkorb")), name);
    }

    void fehlgeschlagenesSpeichernHaeltAn()
    {
        // The trigger aborts every update of besitzer, so saving the existing customer 7 fails.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname) VALUES (7, 'Alt', 'Anna');"
            "INSERT INTO pferd (id, name, idAdresse, adresse) VALUES (1, 'Haupt', 7, 'Alt, Anna');"
            "INSERT INTO auftrag (id, besitzerindex, adresse) VALUES (1, 7, 'Alt, Anna ()');"
            "CREATE TRIGGER gesperrt BEFORE UPDATE ON besitzer BEGIN SELECT RAISE(ABORT, 'Satz gesperrt'); END;"));
        TBesitzerFelder felder = *ladeBesitzerDetail(*DBase, 7);
        felder[QStringLiteral("Name")] = QStringLiteral("Neu");
        // The save reports id 0 and passes the database message on in fehler. Neither the horse
        // text nor the order text changed, so nothing after the failed update took effect.
        const auto gespeichert = speichereBesitzer(*DBase, felder, 7);
        QCOMPARE(gespeichert.id, 0);
        QVERIFY2(gespeichert.fehler.contains(QLatin1String("Satz gesperrt")), qPrintable(gespeichert.fehler));
        QCOMPARE(text(QStringLiteral("SELECT adresse FROM pferd WHERE id = 1")), QStringLiteral("Alt, Anna"));
        QCOMPARE(text(QStringLiteral("SELECT adresse FROM auftrag WHERE id = 1")), QStringLiteral("Alt, Anna ()"));
    }

    void debitorNummerNeuerKunden()
    {
        AutoDebitor = 1;
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, debitornr) VALUES (3, 'Da', 10004)"));
        // The proposal is the next number after those taken: 10004 is in use, so 10005 is offered.
        const int angeboten = naechsteDebitorNrVorschlag(*DBase);
        QCOMPARE(angeboten, 10005);
        TBesitzerFelder felder = volleFelder();
        felder[QStringLiteral("DebitorNr")] = QString::number(angeboten);
        felder[QStringLiteral("KundenNr")] = QString::number(angeboten);
        // Someone else took the offered number meanwhile.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, debitornr) VALUES (4, 'Schneller', 10005)"));
        // 10005 is taken by now, so the save draws 10006. The customer number was the offered
        // number, so it follows to 10006 too.
        const auto erster = speichereBesitzer(*DBase, felder, 0);
        QCOMPARE(erster.debitorNr, QStringLiteral("10006"));
        QCOMPARE(text(QStringLiteral("SELECT debitornr || '/' || kundennr FROM besitzer WHERE id = %1").arg(erster.id)),
                 QStringLiteral("10006/10006"));
        felder[QStringLiteral("KundenNr")] = QStringLiteral("K-1");
        // A customer number of one's own is kept while the debtor number is drawn anew: 10007
        // after 10006.
        const auto zweiter = speichereBesitzer(*DBase, felder, 0);
        QCOMPARE(text(QStringLiteral("SELECT debitornr || '/' || kundennr FROM besitzer WHERE id = %1").arg(zweiter.id)),
                 QStringLiteral("10007/K-1"));
    }

    // A customer that holds a number only as customer number (an import, a
    // number typed by hand) holds it: the proposal and the draw skip it.
    void vorschlagUeberspringtKundenNr()
    {
        AutoDebitor = 1;
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, kundennr) VALUES (3, 'Nur Kundennummer', '10000');"
            "INSERT INTO besitzer (id, name, kundennr) VALUES (4, 'Buchstaben', 'K-10005');"
            "INSERT INTO besitzer (id, name, kundennr) VALUES (5, 'Anderer Block', '99999');"));
        // "10000" as a customer number makes 10001 the proposal. "K-10005" is not a number, and
        // "99999" does not raise the proposal.
        QCOMPARE(naechsteDebitorNrVorschlag(*DBase), 10001);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET kundennr = '10003' WHERE id = 4"));
        // With "10003" taken, the proposal is 10004, not the free 10001: it goes past the highest
        // number taken.
        QCOMPARE(naechsteDebitorNrVorschlag(*DBase), 10004);
        TBesitzerFelder felder = volleFelder();
        felder[QStringLiteral("DebitorNr")] = QStringLiteral("10000");
        felder[QStringLiteral("KundenNr")] = QStringLiteral("10000");
        // The typed 10000 is already held as a customer number, so the save draws 10004 for both
        // fields.
        const auto neu = speichereBesitzer(*DBase, felder, 0);
        QCOMPARE(text(QStringLiteral("SELECT debitornr || '/' || kundennr FROM besitzer WHERE id = %1").arg(neu.id)),
                 QStringLiteral("10004/10004"));
    }

    void kurzeingabe_data()
    {
        QTest::addColumn<int>("autoDebitor");
        QTest::addColumn<QString>("kundenNr");
        QTest::addColumn<QString>("erwartet");  // debitornr/kundennr
        // Without automatic debtor numbers, debitornr stays 0 and the typed number is kept. With
        // them, the quick entry writes the offered 10000, and an own customer number such as "K7"
        // is kept beside it.
        QTest::newRow("ohne Automatik") << 0 << "K7" << "0/K7";
        QTest::newRow("Automatik") << 1 << "10000" << "10000/10000";
        QTest::newRow("Automatik, eigene Kundennummer") << 1 << "K7" << "10000/K7";
    }
    void kurzeingabe()
    {
        QFETCH(int, autoDebitor);
        QFETCH(QString, kundenNr);
        QFETCH(QString, erwartet);
        AutoDebitor = autoDebitor;
        // The working date is a global. It becomes aufgenommenam, and it is cleared at the end so
        // that later tests do not inherit it.
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 1, 31)));
        const TBesitzerFelder felder{{"Name", "Neu"}, {"Vorname", "Nina"}, {"Strasse", "Weg 1"}, {"PLZ", " 24937 "},
                                     {"Ort", "Flensburg"}, {"nStatus", "1"}, {"KundenNr", kundenNr},
                                     {"DebitorNr", autoDebitor ? "10000" : ""}};
        const auto gespeichert = fuegeBesitzerKurzEin(*DBase, felder);
        QVERIFY(gespeichert.id > 0);
        const QString sql = QStringLiteral("SELECT debitornr || '/' || kundennr FROM besitzer WHERE id = %1").arg(gespeichert.id);
        QCOMPARE(text(sql), erwartet);
        auto zeile = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM besitzer WHERE id = ?"), {gespeichert.id});
        QCOMPARE(zeile->feldAlsText("strasse"), QStringLiteral("Weg 1"));
        QCOMPARE(zeile->feldAlsText("plz"), QStringLiteral("24937"));
        QCOMPARE(zeile->feldAlsDatum("aufgenommenam"), QStringLiteral("31.01.2025"));  // the working date
        // Fields the quick entry is not given still take defaults: ust1 is -1, and telefonhandy
        // stays NULL rather than an empty string.
        QCOMPARE(zeile->feldAlsFloat("ust1"), -1.0);
        QVERIFY(zeile->istNull("telefonhandy"));
        tdArbeitsdatum = {};
    }

    void kurzeingabeOhneName()
    {
        // Whitespace alone is empty here too. The quick entry returns id 0 and its own wording of
        // the message.
        const auto gespeichert = fuegeBesitzerKurzEin(*DBase, {{"Name", " "}});
        QCOMPARE(gespeichert.id, 0);
        QCOMPARE(gespeichert.fehler, QStringLiteral("Das Feld < Name > darf beim Kunden nicht leer sein!"));
    }

    void deaktivierenUndPapierkorb()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname) VALUES (9, 'Weg', 'Willi')"));
        // Each toggle is read back through the loaded fields, so both directions are checked.
        setzeBesitzerDeaktiv(*DBase, 9, true);
        QVERIFY(istBesitzerDeaktiv(*ladeBesitzerDetail(*DBase, 9)));
        setzeBesitzerDeaktiv(*DBase, 9, false);
        QVERIFY(!istBesitzerDeaktiv(*ladeBesitzerDetail(*DBase, 9)));
        // Moving to the recycle bin sets papierkorb to 1 and adds one papierkorb row holding the
        // given name, table "Besitzer", index 9, the clock's date and a new id.
        verschiebeBesitzerInPapierkorb(*DBase, 9, QStringLiteral("Weg, Willi"));
        QCOMPARE(text(QStringLiteral("SELECT papierkorb FROM besitzer WHERE id = 9")), QStringLiteral("1"));
        auto zeile = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM papierkorb"));
        QCOMPARE(zeile->zeilenAnzahl(), 1);
        QCOMPARE(zeile->feldAlsText("name"), QStringLiteral("Weg, Willi"));
        QCOMPARE(zeile->feldAlsText("tabelle"), QStringLiteral("Besitzer"));
        QCOMPARE(zeile->feldAlsInt("index"), 9);
        QCOMPARE(zeile->feldAlsDatum("loeschdatum"), QStringLiteral("14.03.2025"));
        QVERIFY(zeile->feldAlsInt("ID") > 0);
    }
    // The customer window's side lists and choices leave out what lies in
    // the recycle bin and what belongs to other customers; the free-text
    // choices offer each stored value once, and no other column reaches the SQL.
    void auswahlUndSeitenlisten()
    {
        // Customer 5 has the horses Bella and Alf, with Weg in the bin, and the stable Sonnenhof,
        // with Alt in the bin. The horse Fremd and one Sonnenhof link belong to customer 6. "Hof
        // Huber" and "Chefin" each occur twice, alongside NULL and "".
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, unternehmen, position) VALUES "
            "(5, 'Huber', 'Anna', 'Hof Huber', 'Chefin'), (6, 'Maier', 'Max', 'Hof Huber', ''), (7, 'Zorn', 'Zoe', NULL, 'Chefin');"
            "INSERT INTO pferd (id, name, papierkorb) VALUES (1, 'Bella', 0), (2, 'Alf', 0), (3, 'Weg', 1), (4, 'Fremd', 0);"
            "INSERT INTO verbind (pferdindex, besitzerindex) VALUES (1, 5), (2, 5), (3, 5), (4, 6);"
            "INSERT INTO stall (id, name, papierkorb) VALUES (8, 'Sonnenhof', 0), (9, 'Alt', 1);"
            "INSERT INTO verbindbesitzstall (id, besitzerindex, stallindex) VALUES (1, 5, 8), (2, 5, 9), (3, 6, 8);"));
        // Runs a built condition with its parameters and collects one column from every row.
        const auto spalte = [](const TSqlBedingung& q, const char* name) {
            QStringList werte;
            for (auto t = DBase->oeffneAbfrage(q.sql, q.parameter); !t->istEnde(); t->naechster())
                werte << t->feldAlsText(name);
            return werte;
        };
        // The horses come sorted by name, Alf before Bella, without Weg and Fremd.
        QCOMPARE(spalte(besitzerPferdeSQL(5), "name"), (QStringList{QStringLiteral("Alf"), QStringLiteral("Bella")}));
        QCOMPARE(spalte(besitzerStaelleSQL(5), "name"), QStringList{QStringLiteral("Sonnenhof")});
        // Each stored text appears once, and NULL and empty texts are left out.
        QCOMPARE(spalte(besitzerTextwerteSQL(QStringLiteral("unternehmen")), "text"), QStringList{QStringLiteral("Hof Huber")});
        QCOMPARE(spalte(besitzerTextwerteSQL(QStringLiteral("position")), "text"), QStringList{QStringLiteral("Chefin")});
        // A column outside the allowed ones gives an empty condition instead of SQL.
        QVERIFY(besitzerTextwerteSQL(QStringLiteral("name; DROP TABLE besitzer")).leer());
        DBase->fuehreSkriptAus(QStringLiteral("DELETE FROM zzahlungsart; INSERT INTO zzahlungsart (nid, text) VALUES "
                                              "(0, ''), (2, 'Lastschrift'), (1, 'Bar');"));
        // The payment kinds leave out row 0 with its empty text and come sorted by text: Bar
        // before Lastschrift.
        QCOMPARE(spalte(zahlungsartenSQL(), "text"), (QStringList{QStringLiteral("Bar"), QStringLiteral("Lastschrift")}));
    }
};

TARNISEL_TEST_MAIN(TestBesitzerDetail)
#include "tst_besitzerdetail.moc"
