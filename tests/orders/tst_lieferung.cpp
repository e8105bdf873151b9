// The delivery of a supplier order: the state bits read back, "ja" copying
// the ordered counts, the delivered articles booked into stock by the
// difference to what was booked before, services and groups booking
// nothing, and a count that is no number writing nothing.
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "lieferungU.h"
#include "uDB.h"
#include "uFehler.h"
#include "uGlobal.h"

#include <QTemporaryDir>

namespace {

// Reads the current stock of one article from the global DBase.
double bestand(int artikel)
{
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT lagerbestand FROM artikel WHERE id = ?"), {artikel});
    return t->feldAlsFloat("lagerbestand");
}

// The delivered counts by line, the article's line first.
TLieferung mitAnzahlen(const QStringList& anzahlen)
{
    // Loads order 1 and overwrites the delivered count of the first lines, in the order the lines
    // come back. The list must not be longer than the order's three lines.
    TLieferung l = ladeLieferung(*DBase, 1);
    for (int i = 0; i < anzahlen.size(); ++i)
        l.zeilen[i].geliefert = anzahlen[i];
    return l;
}

}  // namespace

class TestLieferung : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        // Each test opens its own empty company copy. cleanup releases it so the next init starts
        // afresh.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // lieferung 13 is read back as delivered, incomplete and defective but not late. The order
        // has one line of each kind: the article 5 with 10 ordered, service 3 once, and group 4
        // twice. Article 6 is in no line and shows that nothing else gets booked.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO auftrag (id, lieferung, geliefertam, liefernotiz) VALUES (1, 13, 45000, 'Karton nass');"
            "INSERT INTO artikel (id, bezeichnung, lagerbestand) VALUES (5, 'Eisen 8', 20), (6, 'Nägel', 100);"
            "INSERT INTO verbindauftrag (id, auftragindex, typ, [index], bezeichnung, anzahl, position) VALUES "
            "(10, 1, 2, 5, 'Eisen 8', 10, 1), (11, 1, 1, 3, 'Anfahrt', 1, 2), (12, 1, 0, 4, 'Beschlag komplett', 2, 3);"));
        aktualisiereTabellenOffsets(*DBase);
        installiereTestDialoge();
        LAReihenfolge = 1;
    }
    void cleanup() { DBase.reset(); }

    void zustandLesen()
    {
        const TLieferung l = ladeLieferung(*DBase, 1);
        QVERIFY(l.bits & lbGeliefert);
        QVERIFY(!(l.bits & lbVerspaetet));
        QVERIFY(l.bits & lbUnvollstaendig);
        QVERIFY(l.bits & lbDefekt);
        QCOMPARE(l.datum, datumZuText(45000.0));
        QCOMPARE(l.notiz, QStringLiteral("Karton nass"));
        QCOMPARE(l.zeilen.size(), 3);
        QCOMPARE(l.zeilen[0].bezeichnung, QStringLiteral("Eisen 8"));
        // A line whose delivery was never saved has an empty delivered count.
        QCOMPARE(l.zeilen[0].geliefert, QString());
        QCOMPARE(lieferZeilenArt(l.zeilen[2].typ), QStringLiteral("L/A-Gruppe"));
    }

    // The kind of one line; "Artikel" is one article: "Article" in English.
    void zeilenArt_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("art");
        QTest::newRow("Gruppe") << false << 0 << "L/A-Gruppe";
        QTest::newRow("Leistung") << false << 1 << "Leistung";
        QTest::newRow("Artikel") << false << 2 << "Artikel";
        QTest::newRow("group") << true << 0 << "S/A group";
        QTest::newRow("service") << true << 1 << "Service";
        QTest::newRow("article") << true << 2 << "Article";
    }
    void zeilenArt()
    {
        QFETCH(bool, englisch);
        QFETCH(int, typ);
        QFETCH(QString, art);
        // sprache holds the chosen language while lieferZeilenArt is called.
        const TEnglisch sprache(englisch);
        QCOMPARE(lieferZeilenArt(typ), art);
    }

    void jaUebernimmtBestellteAnzahl()
    {
        TLieferung l = ladeLieferung(*DBase, 1);
        l.bits = 0;
        // alleGeliefert sets the delivered bit and copies each ordered count as text: "10" for the
        // article and "2" for the group.
        alleGeliefert(l);
        QVERIFY(l.bits & lbGeliefert);
        QCOMPARE(l.zeilen[0].geliefert, QStringLiteral("10"));
        QCOMPARE(l.zeilen[2].geliefert, QStringLiteral("2"));
    }

    // Ordered 10: 6 now and the rest later add 6 and then 4; lowering the
    // count books the difference back out; saving again books nothing.
    void lagerNachDifferenz_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QList<double>>("bestaende");
        // Stock starts at 20. Saving "6" gives 26, and then "10" adds only the missing 4, giving
        // 30.
        QTest::newRow("erst 6, dann 10") << QStringList{"6", "10"} << QList<double>{26, 30};
        QTest::newRow("zweimal gleich") << QStringList{"6", "6"} << QList<double>{26, 26};
        // Lowering 10 to 7 books 3 back out: 30 becomes 27.
        QTest::newRow("weniger") << QStringList{"10", "7"} << QList<double>{30, 27};
        // An empty count counts as 0, so the 4 booked before are taken back out.
        QTest::newRow("geleert") << QStringList{"4", ""} << QList<double>{24, 20};
    }
    void lagerNachDifferenz()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QList<double>, bestaende);
        for (int i = 0; i < schritte.size(); ++i) {
            // Every save passes "1" and "2" for the service and the group lines. These must not
            // move any stock.
            speichereLieferung(*DBase, mitAnzahlen({schritte[i], QStringLiteral("1"), QStringLiteral("2")}));
            QCOMPARE(bestand(5), bestaende[i]);
        }
        // The count is stored as typed, and an empty text is stored as empty.
        QCOMPARE(ladeLieferung(*DBase, 1).zeilen[0].geliefert, schritte.last());
    }

    void dienstleistungUndGruppeBuchenNichts()
    {
        // An empty article count books nothing. The service and group counts are still saved.
        speichereLieferung(*DBase, mitAnzahlen({QString(), QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(bestand(5), 20.0);
        QCOMPARE(bestand(6), 100.0);
        const TLieferung l = ladeLieferung(*DBase, 1);
        QCOMPARE(l.zeilen[1].geliefert, QStringLiteral("1"));
        QCOMPARE(l.zeilen[2].geliefert, QStringLiteral("2"));
    }

    void kopfWirdGeschrieben()
    {
        TLieferung l = ladeLieferung(*DBase, 1);
        l.bits = lbGeliefert | lbVerspaetet;
        l.datum = datumZuText(45100.0);
        l.notiz = QStringLiteral("Fahrer \"spät\"");
        speichereLieferung(*DBase, l);
        const TLieferung wieder = ladeLieferung(*DBase, 1);
        // lbGeliefert together with lbVerspaetet must read back as 3. The quoted note round-trips
        // unchanged.
        QCOMPARE(wieder.bits, 3);
        QCOMPARE(wieder.datum, datumZuText(45100.0));
        QCOMPARE(wieder.notiz, QStringLiteral("Fahrer \"spät\""));
    }

    void keineAnzahlSchreibtNichts_data()
    {
        QTest::addColumn<QString>("text");
        // A short code, a fraction or a negative number is no delivered count. Each one makes the
        // whole save throw.
        QTest::newRow("Kürzel") << "OK";
        QTest::newRow("Bruch") << "2,5";
        QTest::newRow("negativ") << "-1";
    }
    void keineAnzahlSchreibtNichts()
    {
        QFETCH(QString, text);
        TLieferung l = mitAnzahlen({QStringLiteral("6"), QStringLiteral("1"), text});
        l.notiz = QStringLiteral("neu");
        QVERIFY_THROWS_EXCEPTION(EConvertError, speichereLieferung(*DBase, l));
        // Neither the valid article count of 6 nor the new note reaches the database.
        QCOMPARE(bestand(5), 20.0);
        QCOMPARE(ladeLieferung(*DBase, 1).notiz, QStringLiteral("Karton nass"));
        QCOMPARE(ladeLieferung(*DBase, 1).zeilen[0].geliefert, QString());
    }

    // A date that is none stops the save before anything is written: the
    // order, the stock and the journal stay as they were.
    void falschesDatumSchreibtNichts_data()
    {
        QTest::addColumn<bool>("mitGezeigt");
        QTest::addColumn<bool>("anzahl");  // a delivered count changed; else the note
        QTest::newRow("Notiz") << false << false;
        QTest::newRow("Notiz, wie gezeigt verglichen") << true << false;
        QTest::newRow("Anzahl, wie gezeigt verglichen") << true << true;
    }
    void falschesDatumSchreibtNichts()
    {
        QFETCH(bool, mitGezeigt);
        QFETCH(bool, anzahl);
        // The journal is switched on, so its file can be compared as well as the tables.
        DBase->setzeJournal(true);
        const QMap<QString, QStringList> vorher = tabellenInhalt(*DBase);
        const QStringList journalVorher = journalZeilen(DBase->journalDatei());
        const TLieferung gezeigt = ladeLieferung(*DBase, 1);
        TLieferung l = gezeigt;
        // 31 February does not exist, so the date cannot be converted.
        l.datum = QStringLiteral("31.02.2024");
        if (anzahl)
            l.zeilen[0].geliefert = QStringLiteral("6");
        else
            l.notiz = QStringLiteral("neu");
        // The save is tried both with and without the state the dialog showed. In each case it
        // must throw before any write.
        QVERIFY_THROWS_EXCEPTION(EConvertError, speichereLieferung(*DBase, l, mitGezeigt ? std::optional(gezeigt) : std::nullopt));
        QCOMPARE(bestand(5), 20.0);
        // The contents of every table must be unchanged, not only the order and the stock.
        QVERIFY(tabellenInhalt(*DBase) == vorher);
        QCOMPARE(journalZeilen(DBase->journalDatei()), journalVorher);
    }
};

TARNISEL_TEST_MAIN(TestLieferung)
#include "tst_lieferung.moc"
