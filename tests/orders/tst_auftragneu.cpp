// Creating orders: the row, horse links, shoeing dates, profile lines and
// planner appointment in one transaction; names with quotes, line breaks and
// ";"; order numbers from the highest number of this computer's block.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "TestAnweisungen.h"
#include "auftragNeuU.h"
#include "auftragPostenU.h"
#include "uUhr.h"

#include <QRegularExpression>

namespace {

const double kTag = 45366;  // Friday, 15 March 2024

// Formats a day number as the date text that the horse entries carry, using the format settings
// taken in initTestCase.
QString datumText(double tag)
{
    return datumZuText(tag);
}

}  // namespace

class TestAuftragNeu : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    // DBase is replaced for every test in init, so db() always refers to the current test's
    // database.
    TDBase& db() { return *DBase; }
    // The table name is appended to the SQL as text, so only fixed table names are passed.
    qint64 anzahl(const QString& tabelle) { return zahl(db(), QStringLiteral("SELECT COUNT(*) FROM ") + tabelle); }

    // Builds an order for customer 12 and employee 3, at 08:00 on kTag, of type 10. Each horse
    // entry has the form "id;date;name", and the name may itself contain ";".
    TAuftrag auftrag(const QStringList& pferde = {})
    {
        TAuftrag a;
        a.idKunde = 12;
        a.idMitarbeiter = 3;
        a.ursprung = QStringLiteral("Vorgang");
        a.uhrzeit = QStringLiteral("08:00");
        a.bezeichnung = QStringLiteral("Ihre Rechnung");
        a.termin = kTag;
        a.auftragstyp = 10;
        a.waehrung = 1;
        a.preisstufe = 1;
        a.bezahltwie = 2;
        a.dauer = 3;
        a.pferde = pferde;
        return a;
    }

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }
    void init()
    {
        // The previous database is dropped before a fresh one is made in the same temporary
        // folder.
        DBase.reset();
        DBase = frischeFirmenDb(m_ordner);
        // The user name ends up in erstelltvon. A fixed test clock makes the dates the code
        // derives repeatable.
        sBenutzer = QStringLiteral("tester");
        setzeTestUhr(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
        // A customer whose name holds quotes and a line break; two horses of 4 weeks' rhythm.
        schreibe(db(), QStringLiteral("besitzer"), QString::fromLatin1("id,name,vorname,kundennr").split(QLatin1Char(',')),
                 {12, QStringLiteral("Stall \"Am Berg\" O'Neill"), QStringLiteral("Anna\r\nMaria"), QStringLiteral("10001")});
        const QStringList pferd = QString::fromLatin1("id,name,beschlagsrhythmus").split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("pferd"), pferd, {77, QStringLiteral("Bella"), 1});
        schreibe(db(), QStringLiteral("pferd"), pferd, {78, QStringLiteral("Max; \"der Große\""), 1});
        schreibe(db(), QStringLiteral("lieferant"), {QStringLiteral("id"), QStringLiteral("name")},
                 {12, QStringLiteral("Hufeisen GmbH")});
        schreibe(db(), QStringLiteral("leistungen"), QString::fromLatin1("id,bezeichnung,mwst,preis1euro").split(QLatin1Char(',')),
                 {1, QStringLiteral("Beschlag"), 19.0, 10.0});
    }
    void cleanup()
    {
        // nummernAusDemHoechsten switches to the second computer's block, so the block base and
        // the clock are reset for the tests that follow.
        nIdBasis = 0;
        setzeTestUhr({});
    }
    void cleanupTestCase() { DBase.reset(); }

    void auftragMitPferden()
    {
        const TAufResult r = erstelleAuftrag(db(), auftrag({QStringLiteral("77;%1;Bella").arg(datumText(kTag)),
                                                            QStringLiteral("78;%1;Max; \"der Große\"").arg(datumText(kTag - 1))}));
        // In a fresh database the first number is AUF10002; nummernAusDemHoechsten counts on from
        // here.
        QCOMPARE(r.auftragsNr, QStringLiteral("AUF10002"));
        QCOMPARE(int(r.vbIds.size()), 2);

        auto a = db().oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?1"), {r.id});
        QCOMPARE(a->feldAlsText("auftragsnr"), QStringLiteral("AUF10002"));
        // The address is built as "name, first name (customer number)", and the quotes and the
        // CR/LF are kept exactly as given.
        QCOMPARE(a->feldAlsText("adresse"), QStringLiteral("Stall \"Am Berg\" O'Neill, Anna\r\nMaria (10001)"));
        QCOMPARE(a->feldAlsText("sAuftyp"), QStringLiteral("Rechnung"));
        // The time "08:00" is stored as a fraction of a day: 8/24.
        QCOMPARE(a->feldAlsFloat("uhrzeit"), 8.0 / 24.0);
        QCOMPARE(a->feldAlsInt("abgerechnet"), 0);
        QCOMPARE(a->feldAlsInt("bezahlt"), 0);
        QCOMPARE(a->feldAlsInt("papierkorb"), 0);
        QCOMPARE(a->feldAlsFloat("mwst"), 0.0);
        // No lines yet: the totals are 0, not NULL.
        QCOMPARE(zahl(db(), QStringLiteral("SELECT count(*) FROM auftrag WHERE id = %1 AND typeof(rechbetrag) = 'real' "
                                           "AND rechbetrag = 0 AND typeof(rechbetrag2) = 'real' AND rechbetrag2 = 0 "
                                           "AND arbeitsdauer IS 0").arg(r.id)),
                 1);
        QCOMPARE(a->feldAlsText("erstelltvon"), QStringLiteral("tester"));
        QCOMPARE(a->feldAlsInt("mitarbeiterindex"), 3);

        auto vb = db().oeffneAbfrage(QStringLiteral("SELECT * FROM vbauftragpferd ORDER BY nid"));
        QCOMPARE(vb->zeilenAnzahl(), 2);
        // Link rows follow the order of the horse entries, and vbIds lists their ids in the same
        // order. Each row keeps its own date, so the second row is one day earlier.
        QCOMPARE(vb->feldAlsInt64("nid"), r.vbIds[0]);
        QCOMPARE(vb->feldAlsInt("npferdindex"), 77);
        QCOMPARE(vb->feldAlsFloat("termin"), kTag);
        vb->naechster();
        QCOMPARE(vb->feldAlsFloat("termin"), kTag - 1);

        // Shoeing dates: last = the date, next = date + 28 days.
        auto p = db().oeffneAbfrage(QStringLiteral("SELECT letzterbeschlag, naechsterbeschlag FROM pferd WHERE id = 77"));
        QCOMPARE(p->feldAlsFloat("letzterbeschlag"), kTag);
        QCOMPARE(p->feldAlsFloat("naechsterbeschlag"), kTag + 28);

        // One planner appointment: the order's number as its link, both horses in its remark.
        auto t = db().oeffneAbfrage(QStringLiteral("SELECT * FROM termine"));
        QCOMPARE(t->zeilenAnzahl(), 1);
        // The origin "Vorgang" is stored in the appointment shortened to "Vorg.".
        QCOMPARE(t->feldAlsText("ursprung"), QStringLiteral("Vorg."));
        QCOMPARE(t->feldAlsInt64("nvorgang"), r.id);
        // The appointment's horse is 78, the second entry.
        QCOMPARE(t->feldAlsInt("npferd"), 78);
        QCOMPARE(t->feldAlsFloat("beginn"), kTag);
        QVERIFY(t->feldAlsText("thema").contains(QStringLiteral(">AUF10002</a>")));
        QVERIFY(t->feldAlsText("bemerkung").contains(QStringLiteral("<a href=\"pferd;77\">Bella</a>")));
        QVERIFY(t->feldAlsText("bemerkung").contains(QStringLiteral("<a href=\"pferd;78\">")));
    }

    void ohnePferdMitKundenprofil()
    {
        const QStringList profil = QString::fromLatin1("id,kdindex,pferdindex,typ,index,anzahl,J,M").split(QLatin1Char(','));
        // A customer profile (kdindex 12, no horse) for an order without horses still gets one
        // link row, with horse 0 and the order's date.
        schreibe(db(), QStringLiteral("verbindprofil"), profil, {1, 12, 0, 1, 1, 0.0, 1, 12});
        TAuftrag a = auftrag();
        a.mitProfil = true;
        const TAufResult r = erstelleAuftrag(db(), a);
        QCOMPARE(int(r.vbIds.size()), 1);
        auto vb = db().oeffneAbfrage(QStringLiteral("SELECT npferdindex, termin FROM vbauftragpferd"));
        QCOMPARE(vb->feldAlsInt("npferdindex"), 0);
        QCOMPARE(vb->feldAlsFloat("termin"), kTag);
        auto z = db().oeffneAbfrage(QStringLiteral("SELECT anzahl, nvbauftragindex FROM verbindauftrag"));
        // The profile's anzahl is 0, yet the line carries 12 units. The totals follow from that:
        // 12 × 10.00 = 120.00 net and 142.80 gross at 19 %.
        QCOMPARE(z->feldAlsFloat("anzahl"), 12.0);
        QCOMPARE(z->feldAlsInt64("nvbauftragindex"), r.vbIds[0]);
        auto s = db().oeffneAbfrage(QStringLiteral("SELECT rechbetrag, rechbetrag2 FROM auftrag"));
        QCOMPARE(s->feldAlsFloat("rechbetrag"), 120.0);
        QCOMPARE(s->feldAlsFloat("rechbetrag2"), 142.8);
    }

    void zweiPferdeMitProfil()
    {
        const QStringList profil = QString::fromLatin1("id,kdindex,pferdindex,typ,index,anzahl").split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("verbindprofil"), profil, {1, 0, 77, 1, 1, 3.0});
        schreibe(db(), QStringLiteral("verbindprofil"), profil, {2, 0, 78, 1, 1, 1.0});
        // Profile type 2 with index 99 refers to nothing in the fixture, so this line is not
        // written but reported.
        schreibe(db(), QStringLiteral("verbindprofil"), profil, {3, 0, 78, 2, 99, 1.0});  // article gone: skipped
        TAuftrag a = auftrag({QStringLiteral("77;%1;Bella").arg(datumText(kTag)),
                              QStringLiteral("78;%1;Max").arg(datumText(kTag))});
        a.mitProfil = true;
        const TAufResult r = erstelleAuftrag(db(), a);
        QCOMPARE(anzahl(QStringLiteral("verbindauftrag")), qint64(2));
        // Named with its horse; a line without description by kind and id.
        QCOMPARE(int(r.fehlendeProfilPosten.size()), 1);
        QCOMPARE(r.fehlendeProfilPosten[0].bezeichnung, QStringLiteral("Artikel 99"));
        // The horse's name comes from the order's entry "Max", not from the stored name "Max;
        // \"der Große\"".
        QCOMPARE(r.fehlendeProfilPosten[0].pferd, QStringLiteral("Max"));
        // 4 × 10.00 at 19 %: the 3 units of the first horse add 5.70 VAT.
        auto s = db().oeffneAbfrage(QStringLiteral("SELECT rechbetrag, rechbetrag2 FROM auftrag"));
        QCOMPARE(s->feldAlsFloat("rechbetrag"), 40.0);
        QCOMPARE(s->feldAlsFloat("rechbetrag2"), 47.6);
    }

    // An order with its horse's profile, as the new-order window makes it:
    // everything inside its transaction, the order's frame read once, its
    // totals written once for all the profile's lines, an item named twice
    // counted up.
    void profilInEinemSchritt()
    {
        schreibe(db(), QStringLiteral("leistungen"), QString::fromLatin1("id,bezeichnung,mwst,preis1euro").split(QLatin1Char(',')),
                 {2, QStringLiteral("Anfahrt"), 19.0, 5.0});
        const QStringList profil = QString::fromLatin1("id,kdindex,pferdindex,typ,index,anzahl").split(QLatin1Char(','));
        // Horse 77's profile names item 1 twice (2 and 1 units) and item 2 once; the two lines for
        // item 1 must become one line of 3 units.
        schreibe(db(), QStringLiteral("verbindprofil"), profil, {1, 0, 77, 1, 1, 2.0});
        schreibe(db(), QStringLiteral("verbindprofil"), profil, {2, 0, 77, 1, 2, 1.0});
        schreibe(db(), QStringLiteral("verbindprofil"), profil, {3, 0, 77, 1, 1, 1.0});
        // The dummy update lets the journal's setup statements run before recording starts, so
        // they are not counted.
        db().setzeJournal(true);
        db().fuehreSqlAus(QStringLiteral("UPDATE pferd SET name = name WHERE id = 78"));  // the journal set up
        // Records every statement run on the connection from here on.
        TAnweisungsKosten kosten(db().handle());
        TAuftrag a = auftrag({QStringLiteral("77;%1;Bella").arg(datumText(kTag))});
        a.mitProfil = true;
        const TAufResult r = erstelleAuftrag(db(), a);
        db().setzeJournal(false);

        QVERIFY(!kosten.anweisungen().isEmpty());
        // The first recorded statement is BEGIN, so creating the order and writing its profile
        // lines happen inside one transaction.
        QCOMPARE(kosten.anweisungen().constFirst(), QStringLiteral("BEGIN"));
        // The totals are written once for all profile lines, not once per line.
        QCOMPARE(kosten.anzahl(QStringLiteral("UPDATE auftrag")), 1);
        // The order's frame (order joined with its customer) is read only once.
        QCOMPARE(kosten.anweisungen().filter(QStringLiteral("FROM auftrag a LEFT JOIN besitzer")).size(), 1);
        auto z = db().oeffneAbfrage(QStringLiteral("SELECT [index], anzahl FROM verbindauftrag ORDER BY id"));
        QCOMPARE(z->zeilenAnzahl(), 2);
        QCOMPARE(z->feldAlsInt("index"), 1);
        QCOMPARE(z->feldAlsFloat("anzahl"), 3.0);
        // 3 × 10.00 + 5.00 at 19 %.
        auto s = db().oeffneAbfrage(QStringLiteral("SELECT rechbetrag, rechbetrag2 FROM auftrag WHERE id = ?1"), {r.id});
        QCOMPARE(s->feldAlsFloat("rechbetrag"), 35.0);
        QCOMPARE(s->feldAlsFloat("rechbetrag2"), 41.65);
    }

    void ausDemPlaner()
    {
        // An appointment that already exists in the planner, and a hoof record for horse 77; the
        // origin "terminplaner;17" points the new order at that appointment.
        schreibe(db(), QStringLiteral("termine"), {QStringLiteral("id"), QStringLiteral("ursprung")}, {17, QStringLiteral("pferd")});
        schreibe(db(), QStringLiteral("verbindbeschlag"), {QStringLiteral("id"), QStringLiteral("pferdindex")}, {5, 77});
        TAuftrag a = auftrag({QStringLiteral("77;%1;Bella").arg(datumText(kTag))});
        a.ursprung = QStringLiteral("terminplaner;17");
        a.idHufprotokoll = 5;
        const TAufResult r = erstelleAuftrag(db(), a);
        // No second appointment is made. Instead the existing one is linked to the new order, as
        // is the hoof record.
        QCOMPARE(anzahl(QStringLiteral("termine")), qint64(1));
        QCOMPARE(zahl(db(), QStringLiteral("SELECT nvorgang FROM termine WHERE id = 17")), r.id);
        QCOMPARE(zahl(db(), QStringLiteral("SELECT auftragindex FROM verbindbeschlag WHERE id = 5")), r.id);
    }

    void lieferantenBestellung()
    {
        TAuftrag a = auftrag();
        // Type 11 is a supplier order. Its address comes from supplier 12 ("Hufeisen GmbH"), not
        // from customer 12, who shares the id.
        a.auftragstyp = 11;
        const TAufResult r = erstelleAuftrag(db(), a);
        auto t = db().oeffneAbfrage(QStringLiteral("SELECT adresse, sAuftyp FROM auftrag WHERE id = ?1"), {r.id});
        QCOMPARE(t->feldAlsText("adresse"), QStringLiteral("Hufeisen GmbH"));
        QCOMPARE(t->feldAlsText("sAuftyp"), QStringLiteral("Bestellung an Lieferant"));
    }

    void ohneBeschlag()
    {
        TAuftrag a = auftrag({QStringLiteral("77;%1;Bella").arg(datumText(kTag))});
        a.beschlagEintragen = false;
        erstelleAuftrag(db(), a);
        // With beschlagEintragen off, the horse's last shoeing stays NULL, which IFNULL turns into
        // 0.
        QCOMPARE(zahl(db(), QStringLiteral("SELECT IFNULL(letzterbeschlag, 0) FROM pferd WHERE id = 77")), qint64(0));
    }

    void nummernAusDemHoechsten()
    {
        QCOMPARE(erstelleAuftrag(db(), auftrag()).auftragsNr, QStringLiteral("AUF10002"));
        TAuftrag angebot = auftrag();
        angebot.nrPraefix = QStringLiteral("ANG");
        // Another prefix does not start its own count: ANG10003 follows AUF10002.
        QCOMPARE(erstelleAuftrag(db(), angebot).auftragsNr, QStringLiteral("ANG10003"));
        QCOMPARE(erstelleAuftrag(db(), auftrag()).auftragsNr, QStringLiteral("AUF10004"));
        // Rows deleted for good do not bring a number back that is still in use.
        db().fuehreSqlAus(QStringLiteral("DELETE FROM auftrag WHERE auftragsnr = 'AUF10002'"));
        // The next number follows the highest remaining number, 10004. Numbers of deleted rows are
        // not used again.
        QCOMPARE(holeNaechsteAuftragsNr(db(), QStringLiteral("AUF")), QStringLiteral("AUF10005"));
        // Numbers of other computers' blocks and odd numbers do not count.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET auftragsnr = 'AUF110009' WHERE auftragsnr = 'AUF10004'"));
        schreibe(db(), QStringLiteral("auftrag"), {QStringLiteral("id"), QStringLiteral("auftragsnr")}, {900, QStringLiteral("X 10%")});
        // With 10004 moved to another block and "X 10%" not parsed as a number, the highest number
        // in this block is ANG10003, so the next is AUF10004.
        QCOMPARE(holeNaechsteAuftragsNr(db(), QStringLiteral("AUF")), QStringLiteral("AUF10004"));
        // The second computer draws from its own block.
        nIdBasis = int(nIdBereich);
        QCOMPARE(holeNaechsteAuftragsNr(db(), QStringLiteral("AUF")), QStringLiteral("AUF110010"));
    }

    // An order made with its lines in one transaction, as the window makes
    // it: one savepoint for the order, no index made on the way, each line
    // reading its order once, and the totals right.
    void auftragMitPostenInEinerOperation()
    {
        db().setzeJournal(true);
        db().fuehreSqlAus(QStringLiteral("UPDATE pferd SET name = name WHERE id = 78"));  // the journal set up
        TAnweisungsKosten kosten(db().handle());
        // An outer transaction stands for the window's operation. Creating the order inside it
        // must use one savepoint, not BEGIN.
        TTransaktion operation(db());
        const TAufResult r = erstelleAuftrag(db(), auftrag({QStringLiteral("77;%1;Bella").arg(datumText(kTag))}));
        // Marks where the line's statements begin, so that only those statements are checked for
        // reads of the order.
        const int vorDenPosten = int(kosten.anweisungen().size());
        fuegePostenHinzu(db(), r.id, 0, 1, 1, 2);
        const QStringList postenAnweisungen = kosten.anweisungen().mid(vorDenPosten);
        operation.bestaetige();

        QCOMPARE(kosten.anzahl(QStringLiteral("SAVEPOINT")), 1);
        QCOMPARE(kosten.anzahl(QStringLiteral("CREATE INDEX")), 0);
        // Besides the record writer's comparison before it writes the totals.
        const QRegularExpression liestAuftrag(QStringLiteral("\\bFROM auftrag\\b"), QRegularExpression::CaseInsensitiveOption);
        int leseAuftrag = 0;
        for (const QString& anweisung : postenAnweisungen.filter(liestAuftrag))
            if (!anweisung.contains(QLatin1String("COLLATE BINARY"))) ++leseAuftrag;
        QCOMPARE(leseAuftrag, 1);
        // The gross total is compared in whole cents, 23.80 = 20.00 net at 19 %, so that
        // floating-point rounding cannot fail the comparison.
        QCOMPARE(zahl(db(), QStringLiteral("SELECT CAST(round(rechbetrag2 * 100) AS INTEGER) FROM auftrag WHERE id = %1")
                                .arg(r.id)),
                 qint64(2380));
        db().setzeJournal(false);
    }

    void vielePferde()
    {
        QStringList pferde;
        // The same horse is named 120 times; each entry still gets its own link row.
        for (int i = 0; i < 120; ++i)
            pferde << QStringLiteral("77;%1;Bella").arg(datumText(kTag));
        QCOMPARE(int(erstelleAuftrag(db(), auftrag(pferde)).vbIds.size()), 120);
    }

    void fehlerLaesstNichtsZurueck_data()
    {
        QTest::addColumn<QString>("pferd");
        QTest::addColumn<QString>("uhrzeit");
        QTest::addColumn<bool>("sperre");
        // Each row fails at a different step: a horse id that is not a number, the 31st of
        // February, the time 25:99, and an insert into termine that a trigger aborts after the
        // order row has been written.
        QTest::newRow("Pferd ohne Zahl") << "x7;15.03.2024;Bella" << "08:00" << false;
        QTest::newRow("Datum falsch") << "77;31.02.2024;Bella" << "08:00" << false;
        QTest::newRow("Uhrzeit falsch") << "77;15.03.2024;Bella" << "25:99" << false;
        QTest::newRow("Termin scheitert") << "77;15.03.2024;Bella" << "08:00" << true;
    }
    void fehlerLaesstNichtsZurueck()
    {
        QFETCH(QString, pferd);
        QFETCH(QString, uhrzeit);
        QFETCH(bool, sperre);
        if (sperre)
            db().fuehreSkriptAus(QStringLiteral(
                "CREATE TRIGGER sperre BEFORE INSERT ON termine BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
        db().setzeJournal(true);
        // The journal line count is taken before the call, so the check after the failure shows
        // that the failed create wrote nothing to the journal.
        const int zeilen = journalZeilen(db().journalDatei()).size();
        TAuftrag a = auftrag({pferd});
        a.uhrzeit = uhrzeit;
        QVERIFY_THROWS_EXCEPTION(EFehler, erstelleAuftrag(db(), a));
        QCOMPARE(anzahl(QStringLiteral("auftrag")), qint64(0));
        QCOMPARE(anzahl(QStringLiteral("vbauftragpferd")), qint64(0));
        QCOMPARE(anzahl(QStringLiteral("termine")), qint64(0));
        QCOMPARE(zahl(db(), QStringLiteral("SELECT IFNULL(letzterbeschlag, 0) FROM pferd WHERE id = 77")), qint64(0));
        QCOMPARE(journalZeilen(db().journalDatei()).size(), zeilen);
        // No transaction or savepoint is left open after the exception.
        QCOMPARE(db().transaktionsTiefe(), 0);
        db().setzeJournal(false);
    }
};

TARNISEL_TEST_MAIN(TestAuftragNeu)
#include "tst_auftragneu.moc"
