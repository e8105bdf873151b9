// The two quick entries without a window: reading the free text, and what
// one save writes, in which order, or, when a step fails, not at all.
#include "../data/DBTestHilfe.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "auftragNeuU.h"
#include "schnellEingabeU.h"
#include "schnellTextU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uUhr.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Counts every row of the named table in the open company database. The name is pasted straight
// into the SQL, so it may only be one of the fixed table names these tests pass.
qint64 anzahl(const QString& tabelle)
{
    return zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM ") + tabelle);
}

// The tables of the journal's inserts, in the order they were written.
QStringList eingefuegteTabellen(const QStringList& zeilen)
{
    // Built once and shared by every call. It takes an INSERT at the start of a journal line, with
    // the table name quoted or not, and captures that name. The name is lowercased so the expected
    // lists can be written in lower case. Lines that do not start with INSERT are skipped.
    static const QRegularExpression insert(QStringLiteral("^INSERT INTO \"?(\\w+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList tabellen;
    for (const QString& z : zeilen) {
        const auto m = insert.match(z);
        if (m.hasMatch()) tabellen << m.captured(1).toLower();
    }
    return tabellen;
}

// Leaving out age, shoeing rhythm or next shoeing passes -1. alterUndBeschlag shows what an age of
// -1 becomes: an "Alter" of 0 and no alteram date. A horse gets a shoeing series and appointment
// only when rhythm and next shoeing are given, as in schreibReihenfolge.
recPferd pferd(const QString& name, double alter = -1, int rhythmus = -1, double naechster = -1)
{
    recPferd p;
    p.name = name;
    p.alter = alter;
    p.beschlagsrhythmus = rhythmus;
    p.naechsterBeschlag = naechster;
    return p;
}

// The customer is a map keyed by field name, so pflichtfelder can overwrite "Name" alone. stallId
// is not set here; zeilen sets it afterwards. An empty stallName with no stallId saves no stable
// (the "ohne Stall" row).
TSchnellEingabe eingabe(const QList<recPferd>& pferde, const QString& stallName = {})
{
    TSchnellEingabe e;
    e.kunde = {{QStringLiteral("Name"), QStringLiteral("Hansen")}, {QStringLiteral("Vorname"), QStringLiteral("Hanna")}};
    e.stall.name = stallName;
    e.pferde = pferde;
    return e;
}

// "Pony Fritzi" resolves to kind 2 through the kinds init writes. A sum of 119 with 19 % VAT works
// out to 119 / 1.19 = 100 net, which the auftrag tests expect as the line price.
TSchnellAuftragEingabe auftragEingabe()
{
    TSchnellAuftragEingabe e;
    e.kundenText = QStringLiteral("Anna Berger\nLindenweg 4\n24937 Flensburg");
    e.tierText = QStringLiteral("Pony Fritzi");
    e.behandlung = QStringLiteral("Hufe ausgeschnitten");
    e.termin = tag(2025, 3, 3);
    e.summe = QStringLiteral("119");
    e.mwst = 19;
    return e;
}

}  // namespace

// Registers recPferd as a meta type so QList<recPferd> can be a QTest data column in zeilen_data.
Q_DECLARE_METATYPE(recPferd)

class TestSchnelleingabe : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Runs once before all test functions and takes the number and date formats from the default
    // locale.
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }
    void init()
    {
        // QtTest calls this before each test function. Stable id 5 "Lindenhof" is the stable the
        // "gewaehlter Stall" row picks. The kinds are replaced by exactly three so that "Pony"
        // gives 2, "es" gives 3 and "Kamel" gives -1 in tierText.
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO stall (id, name) VALUES (5, 'Lindenhof');"
            "DELETE FROM zTierarten;"
            "INSERT INTO zTierarten (nID, text) VALUES (1, 'Pferd'), (2, 'Pony'), (3, 'Esel');"));
        sBenutzer = QStringLiteral("tester");
        AutoDebitor = 0;
        // The first customer drawn in auftragAusText gets kundennr and debitornr 10000, and the
        // second gets 10001.
        StartDebitor = 10000;
        // ohneBehandlungBleibtSumme sets this to 1 and expects the order's waehrung to be 1.
        Hauptwaehrung = 0;
        // The working date and the fixed clock both fall on 1 March 2025. alterUndBeschlag expects
        // that day as the date the age was recorded.
        tdArbeitsdatum = tDatumAus(tag(2025, 3, 1));
        setzeTestUhr(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    }
    void cleanup()
    {
        // Dropping the database after each test pairs with oeffneFirmaMit in init. The counts the
        // tests compare start from the rows init writes.
        DBase.reset();
        // An empty time undoes the fixed clock set in init.
        setzeTestUhr({});
    }

    // The lines are read by position: first name and surname, street, postcode and town, mobile,
    // email. A first line of several words gives its first word to the first name and the rest to
    // the surname. A single word goes to the surname only.
    void kundenText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("werte");  // vorname, name, strasse, plz, ort, handy, email
        QTest::newRow("fuenf Zeilen") << QStringLiteral("Max Mustermann\nHauptstr. 5\n12345 Musterstadt\n0171 2345678\nmax@example.de")
                                      << QStringList{"Max", "Mustermann", "Hauptstr. 5", "12345", "Musterstadt", "0171 2345678", "max@example.de"};
        QTest::newRow("drei Worte") << QStringLiteral("Anna Maria Berger\nLindenweg 4\n24937 Flensburg")
                                    << QStringList{"Anna", "Maria Berger", "Lindenweg 4", "24937", "Flensburg", "", ""};
        // CRLF line ends are read like LF. A third line that is only "Flensburg" goes wholly into
        // the town and leaves the postcode empty.
        QTest::newRow("ein Wort") << QStringLiteral("Berger\r\nLindenweg 4\r\nFlensburg")
                                  << QStringList{"", "Berger", "Lindenweg 4", "", "Flensburg", "", ""};
        // Surrounding and repeated spaces are dropped: "  Max   Mustermann  " gives "Max" and
        // "Mustermann".
        QTest::newRow("nur Name") << QStringLiteral("  Max   Mustermann  ")
                                  << QStringList{"Max", "Mustermann", "", "", "", "", ""};
        // The empty second line leaves the street empty. The postcode line is not moved up into
        // the street.
        QTest::newRow("leere Zeile bleibt leer") << QStringLiteral("Max Mustermann\n\n12345 Musterstadt")
                                                 << QStringList{"Max", "Mustermann", "", "12345", "Musterstadt", "", ""};
        // Only the first word of the third line is the postcode. The rest, spaces included, is the
        // town: "25813 Husum Nord" gives "25813" and "Husum Nord".
        QTest::newRow("Ort mit Leerzeichen") << QStringLiteral("Ute Kahl\nAm Deich 1\n25813 Husum Nord")
                                             << QStringList{"Ute", "Kahl", "Am Deich 1", "25813", "Husum Nord", "", ""};
    }
    void kundenText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, werte);
        const TKundenText k = leseKundenText(text);
        // All seven fields are compared as one list, so a failure shows every field at once.
        QCOMPARE((QStringList{k.vorname, k.name, k.strasse, k.plz, k.ort, k.handy, k.email}), werte);
    }

    // The first word is the kind as typed and the rest is the name. The kind is kept even when no
    // kind in zTierarten matches it.
    void tierText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tierart");
        QTest::newRow("Art und Name") << QStringLiteral("Pony Fritzi") << QStringLiteral("Pony") << QStringLiteral("Fritzi") << 2;
        // The lowercase "es" finds Esel, id 3, so a case-insensitive beginning of a kind is
        // enough.
        QTest::newRow("Anfang, klein") << QStringLiteral("es Grauer Max") << QStringLiteral("es") << QStringLiteral("Grauer Max") << 3;
        // A single word is the name and leaves the kind empty. An empty kind finds nothing (-1).
        QTest::newRow("nur Name") << QStringLiteral(" Fritzi ") << QString() << QStringLiteral("Fritzi") << -1;
        QTest::newRow("unbekannte Art") << QStringLiteral("Kamel Kurt") << QStringLiteral("Kamel") << QStringLiteral("Kurt") << -1;
        // A "%" finds no kind, just as an unknown word does.
        QTest::newRow("Platzhalter") << QStringLiteral("% Kurt") << QStringLiteral("%") << QStringLiteral("Kurt") << -1;
    }
    void tierText()
    {
        QFETCH(QString, text);
        QFETCH(QString, art);
        QFETCH(QString, name);
        QFETCH(int, tierart);
        const TTierText t = leseTierText(text);
        QCOMPARE(t.art, art);
        QCOMPARE(t.name, name);
        // The kind text is looked up in the database separately from the parsing; -1 means no kind
        // matched.
        QCOMPARE(findeTierart(*DBase, t.art), tierart);
    }

    // Customer, new stable and two horses: the rows in the order the
    // business expects them, the second horse with series and appointment.
    void schreibReihenfolge()
    {
        // The journal records each write, so the order of the inserts can be read back from its
        // lines.
        DBase->setzeJournal(true);
        // Journal lines written before this save are counted and skipped by mid() below. Only this
        // save's inserts are compared.
        const int vorher = journalZeilen(DBase->journalDatei()).size();
        const TSchnellGespeichert g = speichereSchnelleingabe(
            eingabe({pferd(QStringLiteral("Bella")), pferd(QStringLiteral("Max"), -1, 3, tag(2025, 4, 12))},
                    QStringLiteral("Birkenhof")));
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        const QStringList tabellen = eingefuegteTabellen(journalZeilen(DBase->journalDatei()).mid(vorher));
        // Customer first, then the new stable and its link to the customer. Then, for each horse:
        // the horse, its owner link and its stable link. The second horse, with rhythm 3 and a
        // next shoeing on 12 April, adds terminer and termine between its own row and its links.
        QCOMPARE(tabellen, (QStringList{"besitzer", "stall", "verbindbesitzstall", "pferd", "verbind", "verbindstall",
                                        "pferd", "terminer", "termine", "verbind", "verbindstall"}));
        // Switches the journal off again after the insert order has been read back.
        DBase->setzeJournal(false);
    }

    // The stable count includes Lindenhof from init. "ohne Stall" therefore expects 1 and "neuer
    // Stall" expects 2. Picking stable 5 adds no stable but links the customer once and each of
    // the three horses once.
    void zeilen_data()
    {
        QTest::addColumn<QList<recPferd>>("pferde");
        QTest::addColumn<int>("stallId");
        QTest::addColumn<QString>("stallName");
        QTest::addColumn<QList<qint64>>("anzahlen");  // pferd, verbind, stall, verbindbesitzstall, verbindstall
        QTest::newRow("ohne Stall") << QList<recPferd>{pferd(QStringLiteral("Bella"))} << 0 << QString()
                                    << QList<qint64>{1, 1, 1, 0, 0};
        QTest::newRow("neuer Stall") << QList<recPferd>{pferd(QStringLiteral("Bella"))} << 0 << QStringLiteral("Birkenhof")
                                     << QList<qint64>{1, 1, 2, 1, 1};
        QTest::newRow("gewaehlter Stall, drei Pferde")
            << QList<recPferd>{pferd(QStringLiteral("Bella")), pferd(QStringLiteral("Max")), pferd(QStringLiteral("Fritzi"))}
            << 5 << QStringLiteral("Lindenhof") << QList<qint64>{3, 3, 1, 1, 3};
        // An empty second page is left out without error. By contrast, pflichtfelder shows a
        // single page with a blank name being refused.
        QTest::newRow("Seite ohne Namen") << QList<recPferd>{pferd(QStringLiteral("Bella")), pferd(QString())} << 0
                                          << QString() << QList<qint64>{1, 1, 1, 0, 0};
    }
    void zeilen()
    {
        QFETCH(QList<recPferd>, pferde);
        QFETCH(int, stallId);
        QFETCH(QString, stallName);
        QFETCH(QList<qint64>, anzahlen);
        TSchnellEingabe e = eingabe(pferde, stallName);
        // A stallId of 0 means no chosen stable. The stable name alone then decides whether a new
        // one is written.
        e.stallId = stallId;
        const TSchnellGespeichert g = speichereSchnelleingabe(e);
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        // Every row saves exactly one customer.
        QCOMPARE(anzahl(QStringLiteral("besitzer")), qint64(1));
        QCOMPARE((QList<qint64>{anzahl(QStringLiteral("pferd")), anzahl(QStringLiteral("verbind")),
                                anzahl(QStringLiteral("stall")), anzahl(QStringLiteral("verbindbesitzstall")),
                                anzahl(QStringLiteral("verbindstall"))}),
                 anzahlen);
        // Every saved horse must point to the new customer. feld returns text, so the id is
        // compared as a string.
        for (int id : g.pferdIds)
            QCOMPARE(feld(QStringLiteral("SELECT besitzerindex FROM verbind WHERE pferdindex = %1").arg(id)),
                     QString::number(g.besitzerId));
    }

    // With an age of 4.5, "Alter" is 4.5 and alteram is the working day. CAST to INTEGER drops any
    // time fraction before comparing with tag(2025, 3, 1).
    void alterUndBeschlag()
    {
        const TSchnellGespeichert g = speichereSchnelleingabe(
            eingabe({pferd(QStringLiteral("Bella"), 4.5), pferd(QStringLiteral("Max"))}));
        QCOMPARE(g.pferdIds.size(), 2);
        QCOMPARE(feld(QStringLiteral("SELECT \"Alter\" FROM pferd WHERE id = %1").arg(g.pferdIds[0])), QStringLiteral("4.5"));
        QCOMPARE(feld(QStringLiteral("SELECT CAST(alteram AS INTEGER) FROM pferd WHERE id = %1").arg(g.pferdIds[0])),
                 QString::number(qint64(tag(2025, 3, 1))));
        // A horse without an age stores 0 and alteram 0.0; no date is filled in.
        QCOMPARE(feld(QStringLiteral("SELECT \"Alter\" || '|' || alteram FROM pferd WHERE id = %1").arg(g.pferdIds[1])),
                 QStringLiteral("0|0.0"));
        // Without a next shoeing date no series and no appointment.
        QCOMPARE(anzahl(QStringLiteral("termine")), qint64(0));
        // No shoeing series either, just as termine holds no appointment above.
        QCOMPARE(anzahl(QStringLiteral("termineR")), qint64(0));
    }

    // Spaces alone count as an empty name. The message names the record the empty field belongs
    // to, in the chosen language.
    void pflichtfelder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pferdName");
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Besitzer") << QStringLiteral("  ") << QStringLiteral("Bella") << false
                                  << QStringLiteral("Das Feld < Name > darf beim Besitzer nicht leer sein!");
        QTest::newRow("Pferd") << QStringLiteral("Hansen") << QStringLiteral(" ") << false
                               << QStringLiteral("Das Feld < Name > darf beim Pferd nicht leer sein!");
        // The one new customer: "Owner", not the owners of a horse.
        QTest::newRow("Besitzer englisch") << QStringLiteral("  ") << QStringLiteral("Bella") << true
                                           << QStringLiteral("The field < Name > must not be empty (Owner)!");
        QTest::newRow("Pferd englisch") << QStringLiteral("Hansen") << QStringLiteral(" ") << true
                                        << QStringLiteral("The field < Name > must not be empty (Horse)!");
    }
    void pflichtfelder()
    {
        QFETCH(QString, name);
        QFETCH(QString, pferdName);
        QFETCH(bool, englisch);
        QFETCH(QString, meldung);
        TSchnellEingabe e = eingabe({pferd(pferdName)});
        e.kunde[QStringLiteral("Name")] = name;
        // Kept alive to the end of the function, so the message is produced in the row's language.
        const TEnglisch sprache(englisch);
        QCOMPARE(speichereSchnelleingabe(e).fehler, meldung);
        // A failed required field writes neither the customer nor the horse.
        QCOMPARE(anzahl(QStringLiteral("besitzer")), qint64(0));
        QCOMPARE(anzahl(QStringLiteral("pferd")), qint64(0));
    }

    // A failure at the last write of the second horse leaves nothing behind.
    void fehlerSchreibtNichts()
    {
        // The trigger lets the first stable link through and aborts the second. That link is the
        // last insert of the second horse in the order schreibReihenfolge checks, so almost the
        // whole save has already run when it fails.
        DBase->fuehreSkriptAus(QStringLiteral(
            "CREATE TRIGGER sperre BEFORE INSERT ON verbindstall WHEN (SELECT COUNT(*) FROM verbindstall) >= 1 "
            "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
        // The abort surfaces as an EFehler exception instead of an error text in fehler.
        QVERIFY_THROWS_EXCEPTION(EFehler, speichereSchnelleingabe(eingabe(
            {pferd(QStringLiteral("Bella")), pferd(QStringLiteral("Max"), -1, 3, tag(2025, 4, 12))}, QStringLiteral("Birkenhof"))));
        // Owner, links, horses and appointments are all gone again, including those of the first
        // horse, which were written before the failure.
        for (const char* t : {"besitzer", "verbindbesitzstall", "pferd", "verbind", "verbindstall", "termine", "termineR"})
            QCOMPARE(anzahl(QLatin1String(t)), qint64(0));
        QCOMPARE(anzahl(QStringLiteral("stall")), qint64(1));  // only the one there before
        // A depth of 0 means the save left no transaction open after the exception.
        QCOMPARE(DBase->transaktionsTiefe(), 0);
    }

    // 119 including 19 % VAT: the line is priced 100 net, the order shows the
    // line, the animal its kind, customer number and debtor number are drawn.
    void auftragAusText()
    {
        const TSchnellAuftragGespeichert g = speichereSchnellAuftrag(auftragEingabe());
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        QCOMPARE(feld(QStringLiteral("SELECT vorname || '|' || name || '|' || strasse || '|' || plz || '|' || ort || '|' || "
                                     "kundennr || '|' || debitornr FROM besitzer WHERE id = %1").arg(g.besitzerId)),
                 QStringLiteral("Anna|Berger|Lindenweg 4|24937|Flensburg|10000|10000"));
        QCOMPARE(feld(QStringLiteral("SELECT name || '|' || ntierart FROM pferd WHERE id = %1").arg(g.pferdId)),
                 QStringLiteral("Fritzi|2"));
        QCOMPARE(feld(QStringLiteral("SELECT besitzerindex FROM verbind WHERE pferdindex = %1").arg(g.pferdId)),
                 QString::number(g.besitzerId));
        // The gross 119 at 19 % becomes net 100.0. The line holds quantity 1 and the treatment
        // text as its description.
        QCOMPARE(feld(QStringLiteral("SELECT preis || '|' || mwst || '|' || anzahl || '|' || typ || '|' || bezeichnung "
                                     "FROM verbindauftrag WHERE id = %1").arg(g.postenId)),
                 QStringLiteral("100.0|19.0|1.0|99|Hufe ausgeschnitten"));
        // The order is tied to the new animal through vbauftragpferd.
        QCOMPARE(feld(QStringLiteral("SELECT npferdindex FROM vbauftragpferd WHERE nauftragindex = %1").arg(g.auftragId)),
                 QString::number(g.pferdId));
        QCOMPARE(feld(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = %1").arg(g.auftragId)),
                 QString::number(g.besitzerId));
        // A second customer gets the next number.
        const TSchnellAuftragGespeichert zweiter = speichereSchnellAuftrag(auftragEingabe());
        QCOMPARE(feld(QStringLiteral("SELECT kundennr FROM besitzer WHERE id = %1").arg(zweiter.besitzerId)),
                 QStringLiteral("10001"));
    }

    // The order takes the next order number ("AUF" and the next number of
    // this computer's block) as an order made in the orders window does, in
    // one series with them; not the order id plus the invoice start number.
    void auftragsNummerWieJederAuftrag()
    {
        // Both start numbers are set to 5000. An order number built as id plus 5000 would then
        // show up in the check at the end.
        RechStart = 5000;
        nRechNrStart = 5000;
        const TSchnellAuftragGespeichert erster = speichereSchnellAuftrag(auftragEingabe());
        TAuftrag a;
        a.idKunde = erster.besitzerId;
        a.termin = tag(2025, 3, 3);
        // An order made the way the orders window makes it, placed between the two quick orders.
        const TAufResult fenster = erstelleAuftrag(*DBase, a);
        const TSchnellAuftragGespeichert zweiter = speichereSchnellAuftrag(auftragEingabe());
        const auto nummer = [](qint64 id) { return feld(QStringLiteral("SELECT auftragsnr FROM auftrag WHERE id = %1").arg(id)); };
        // The three numbers follow one another whichever path created the order.
        QCOMPARE(nummer(erster.auftragId), QStringLiteral("AUF10002"));
        QCOMPARE(fenster.auftragsNr, QStringLiteral("AUF10003"));
        QCOMPARE(nummer(zweiter.auftragId), QStringLiteral("AUF10004"));
        // No order number may equal its id plus 5000.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM auftrag WHERE auftragsnr = CAST(id + 5000 AS TEXT)")),
                 qint64(0));
    }

    void auftragSchalter_data()
    {
        QTest::addColumn<bool>("mitTier");
        QTest::addColumn<bool>("mitBehandlung");
        QTest::addColumn<bool>("mitAuftrag");
        QTest::addColumn<QString>("summe");
        QTest::addColumn<QList<qint64>>("anzahlen");  // pferd, auftrag, vbauftragpferd, verbindauftrag
        // Column order of the counts: horses, orders, order-animal links, order lines.
        QTest::newRow("alles") << true << true << true << "119" << QList<qint64>{1, 1, 1, 1};
        // Without the order switch only the customer and the animal are saved.
        QTest::newRow("ohne Auftrag") << true << true << false << "119" << QList<qint64>{1, 0, 0, 0};
        // Without an animal the order still gets its vbauftragpferd row.
        QTest::newRow("ohne Tier") << false << true << true << "119" << QList<qint64>{0, 1, 1, 1};
        // A sum without a treatment still gives one line, the flat-rate line of
        // ohneBehandlungBleibtSumme.
        QTest::newRow("ohne Behandlung, mit Summe") << true << false << true << "119" << QList<qint64>{1, 1, 1, 1};
        // Without a treatment and without a sum, the order is written with no line at all.
        QTest::newRow("ohne Behandlung und Summe") << true << false << true << "" << QList<qint64>{1, 1, 1, 0};
    }
    void auftragSchalter()
    {
        QFETCH(bool, mitTier);
        QFETCH(bool, mitBehandlung);
        QFETCH(bool, mitAuftrag);
        QFETCH(QString, summe);
        QFETCH(QList<qint64>, anzahlen);
        TSchnellAuftragEingabe e = auftragEingabe();
        e.mitTier = mitTier;
        e.mitBehandlung = mitBehandlung;
        e.mitAuftrag = mitAuftrag;
        e.summe = summe;
        const TSchnellAuftragGespeichert g = speichereSchnellAuftrag(e);
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        QCOMPARE((QList<qint64>{anzahl(QStringLiteral("pferd")), anzahl(QStringLiteral("auftrag")),
                                anzahl(QStringLiteral("vbauftragpferd")), anzahl(QStringLiteral("verbindauftrag"))}),
                 anzahlen);
        // An order without an animal hangs on horse 0, as every order without horses.
        if (mitAuftrag && !mitTier)
            QCOMPARE(feld(QStringLiteral("SELECT npferdindex FROM vbauftragpferd WHERE nauftragindex = %1").arg(g.auftragId)),
                     QStringLiteral("0"));
    }

    // Unticking the treatment keeps the typed sum: the order's amounts come
    // from its lines, so it becomes a flat-rate line; the order is in the
    // main currency.
    void ohneBehandlungBleibtSumme()
    {
        // Makes the main currency 1 so the order's waehrung can be told apart from the default 0.
        Hauptwaehrung = 1;
        TSchnellAuftragEingabe e = auftragEingabe();
        e.mitBehandlung = false;
        const TSchnellAuftragGespeichert g = speichereSchnellAuftrag(e);
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        // rechbetrag holds the net 100.0 and rechbetrag2 the gross 119.0, both taken from the one
        // flat-rate line.
        QCOMPARE(feld(QStringLiteral("SELECT rechbetrag || '|' || rechbetrag2 || '|' || waehrung FROM auftrag WHERE id = %1")
                          .arg(g.auftragId)),
                 QStringLiteral("100.0|119.0|1"));
        QCOMPARE(feld(QStringLiteral("SELECT bezeichnung || '|' || preis FROM verbindauftrag WHERE auftragindex = %1")
                          .arg(g.auftragId)),
                 QStringLiteral("Pauschale|100.0"));
    }

    void auftragPruefung_data()
    {
        QTest::addColumn<QString>("kunde");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<QString>("behandlung");
        QTest::addColumn<QString>("meldung");
        // Customer, animal and treatment are checked in that order, and only the first gap is
        // reported. In the second row both animal and treatment are empty, yet the animal is
        // named.
        QTest::newRow("Kunde vor allem") << QString() << QString() << QString()
                                         << QStringLiteral("Geben Sie zuerst einen Kunden ein!");
        QTest::newRow("Tier vor Behandlung") << QStringLiteral("Max Muster") << QString() << QString()
                                             << QStringLiteral("Geben Sie zuerst ein Tier ein!");
        // A treatment of only a space counts as missing.
        QTest::newRow("Behandlung") << QStringLiteral("Max Muster") << QStringLiteral("Fritzi") << QStringLiteral(" ")
                                    << QStringLiteral("Geben Sie zuerst eine Behandlung ein!");
    }
    void auftragPruefung()
    {
        QFETCH(QString, kunde);
        QFETCH(QString, tier);
        QFETCH(QString, behandlung);
        QFETCH(QString, meldung);
        TSchnellAuftragEingabe e = auftragEingabe();
        e.kundenText = kunde;
        e.tierText = tier;
        e.behandlung = behandlung;
        QCOMPARE(speichereSchnellAuftrag(e).fehler, meldung);
        // A refused entry writes neither a customer nor an order.
        QCOMPARE(anzahl(QStringLiteral("besitzer")), qint64(0));
        QCOMPARE(anzahl(QStringLiteral("auftrag")), qint64(0));
    }

    void auftragFehlerSchreibtNichts()
    {
        // Every order line is refused, so the save fails after customer, animal and order have
        // been written.
        DBase->fuehreSkriptAus(QStringLiteral(
            "CREATE TRIGGER sperre BEFORE INSERT ON verbindauftrag BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
        QVERIFY_THROWS_EXCEPTION(EFehler, speichereSchnellAuftrag(auftragEingabe()));
        // Everything written before the failed line is undone.
        for (const char* t : {"besitzer", "pferd", "verbind", "auftrag", "vbauftragpferd", "termine"})
            QCOMPARE(anzahl(QLatin1String(t)), qint64(0));
    }

    void doppelterKunde()
    {
        // Saves Anna Berger, Lindenweg 4, 24937 Flensburg as the customer to find again.
        speichereSchnellAuftrag(auftragEingabe());
        // Same name, postcode and town, but a different street: she is still found.
        const int id = findeKundeAusText(*DBase, leseKundenText(QStringLiteral("Anna Berger\nIrgendwo\n24937 Flensburg")));
        QVERIFY(id > 0);
        // A different postcode, with the street left empty, finds no one (0).
        QCOMPARE(findeKundeAusText(*DBase, leseKundenText(QStringLiteral("Anna Berger\n\n24939 Flensburg"))), 0);
    }
};

TARNISEL_TEST_MAIN(TestSchnelleingabe)
#include "tst_schnelleingabe.moc"
