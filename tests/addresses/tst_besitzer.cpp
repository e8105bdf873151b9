/*
 * Checks the customer lookups and lists against a company database that init builds before every
 * test from an empty copy plus the kKunden rows, and that cleanup releases afterwards. DBase is
 * the global connection that both the tests and the functions under test use, so every call takes
 * *DBase. Data-driven cases pair a _data slot, which adds named rows, with a slot that fetches
 * them by column name. Some tests add rows of their own on top. demoDatenbank instead opens the
 * demo copy and compares the functions, row by row, with a query written out here.
 */
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "besitzerU.h"
#include "uDB.h"

#include <QTemporaryDir>

// Customers of the fixture: Meyer with everything, Huber without first name
// (NULL), Schulz without customer number, Lange deactivated, Alt in the
// recycle bin.
static const char* kKunden =
    "INSERT INTO besitzer (id, anrede, name, vorname, zusatz, strasse, plz, ort, land, kundennr, email, telefon, "
    "telefonprivat, telefonhandy, deaktiv, nstatus, preisstufe, zahlungsweise, papierkorb) VALUES "
    "(1, 'Frau', 'Meyer', 'Anna', 'Gestüt Sonnenhof', 'Lindenweg 3', '27283', 'Verden', 'D', 'K-1', "
    "'anna@example.org', '04231 1234', '04231 9999', '', 0, 2, 0, 2, 0),"
    "(2, 'Herr', 'Huber', NULL, NULL, 'Dorfstr. 1', '27308', 'Kirchlinteln', NULL, 'K-2', NULL, NULL, NULL, "
    "'0171 555', NULL, 4, 7, 1, 0),"
    "(3, 'Dr.', 'Schulz', 'Eva', '', '', '', '', '', NULL, '', '', '', '', NULL, 1, 3, NULL, 0),"
    "(4, 'Frau', 'Lange', 'Ute', '', '', '', '', '', 'K-4', '', '', '', '', 1, 1, NULL, NULL, 0),"
    "(5, 'Herr', 'Alt', 'Otto', '', '', '', '', '', 'K-5', '', '', '', '', 0, 1, 6, NULL, 1);"
    "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 10, 1), (2, 10, 2), (3, 10, 4), (4, 11, 3);"
    "INSERT INTO verbindbesitzstall (id, besitzerindex, stallindex) VALUES (1, 3, 7), (2, 1, 7);";

// Private slots run as test functions in declaration order, and init and cleanup wrap each one.
// m_ordner keeps the temporary folder for the object's whole life, so every database copy lands in
// it.
class TestBesitzer : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        // DBase must be assigned before the script runs, because fuehreSkriptAus and every
        // function under test go through this global. installiereTestDialoge then installs the
        // dialogs whose recorded messages doppelt inspects.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        DBase->fuehreSkriptAus(QString::fromUtf8(kKunden));
        installiereTestDialoge();
    }
    // Releasing the connection here lets the next init open its own copy. The connection that
    // demoDatenbank swaps in is released the same way.
    void cleanup() { DBase.reset(); }

    // The modes, as the rows show: 0 gives the name, 1 adds ", first name", 2 adds " (customer
    // number)", and any mode above 2 acts as 2. A NULL part drops out together with its separator:
    // Huber, who has no first name, gives "Huber (K-2)" in mode 2, and Schulz, who has no number,
    // gives "Schulz, Eva". An id without a row gives an empty string.
    void name_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("modus");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Name") << 1 << 0 << "Meyer";
        QTest::newRow("mit Vorname") << 1 << 1 << "Meyer, Anna";
        QTest::newRow("mit Nummer") << 1 << 2 << "Meyer, Anna (K-1)";
        QTest::newRow("Modus über 2") << 1 << 5 << "Meyer, Anna (K-1)";
        QTest::newRow("ohne Vorname 1") << 2 << 1 << "Huber";
        QTest::newRow("ohne Vorname 2") << 2 << 2 << "Huber (K-2)";
        QTest::newRow("ohne Nummer") << 3 << 2 << "Schulz, Eva";
        QTest::newRow("keine Zeile") << 99 << 2 << "";
    }
    void name()
    {
        QFETCH(int, id);
        QFETCH(int, modus);
        QFETCH(QString, erwartet);
        // quint8 matches the mode parameter, and 5 still fits, so the "Modus über 2" row reaches
        // the function unchanged.
        QCOMPARE(holeBesitzerName(*DBase, id, quint8(modus)), erwartet);
    }

    void adresse()
    {
        // ladeAdresseBesitzer fills a tAdresse that the caller owns and builds the combined fields
        // from the columns: "Meyer" and "Anna" give nameVorname "Meyer, Anna" and vornameName
        // "Anna Meyer", and plz and ort give "27283 Verden".
        tAdresse a;
        ladeAdresseBesitzer(*DBase, 1, a);
        QCOMPARE(a.anrede, QStringLiteral("Frau"));
        QCOMPARE(a.nameVorname, QStringLiteral("Meyer, Anna"));
        QCOMPARE(a.vornameName, QStringLiteral("Anna Meyer"));
        QCOMPARE(a.zusatz, QStringLiteral("Gestüt Sonnenhof"));
        QCOMPARE(a.strasse, QStringLiteral("Lindenweg 3"));
        QCOMPARE(a.plzOrt, QStringLiteral("27283 Verden"));
        QCOMPARE(a.kundenNr, QStringLiteral("K-1"));
        QCOMPARE(a.email, QStringLiteral("anna@example.org"));
        QCOMPARE(a.id, 1);
        QCOMPARE(a.vorname, QStringLiteral("Anna"));
        QCOMPARE(a.plz, QStringLiteral("27283"));
        QCOMPARE(a.ort, QStringLiteral("Verden"));

        // The next customer leaves nothing of the one before, not even the
        // first name he lacks.
        ladeAdresseBesitzer(*DBase, 2, a);
        QCOMPARE(a.id, 2);
        QCOMPARE(a.vorname, QString());
        QCOMPARE(a.nameVorname, QStringLiteral("Huber"));
        QCOMPARE(a.vornameName, QStringLiteral("Huber"));
        QCOMPARE(a.zusatz, QString());
        QCOMPARE(a.plz, QStringLiteral("27308"));
        QCOMPARE(a.ort, QStringLiteral("Kirchlinteln"));
        QCOMPARE(a.email, QString());

        // An id without a row (99) leaves the struct as it was, so the snapshot taken after Huber
        // must still match afterwards.
        const tAdresse vorher = a;
        ladeAdresseBesitzer(*DBase, 99, a);
        QCOMPARE(a.name, vorher.name);
        QCOMPARE(a.strasse, vorher.strasse);
    }

    void adressText()
    {
        // The lines are joined by "\r" alone, in the order name, addition, street, town, country,
        // then the labelled phones and the email. Meyer's empty mobile number still keeps its
        // "Mobil: " line. Huber's many NULLs still give nine parts, that is eight separators, and
        // an unknown id gives an empty string.
        QCOMPARE(holeAdressText(*DBase, 1),
                 QStringLiteral("Anna Meyer\rGestüt Sonnenhof\rLindenweg 3\r27283 Verden\rD\rTel.: 04231 1234\r"
                                "Tel.-priv: 04231 9999\rMobil: \rEmail: anna@example.org"));
        QCOMPARE(holeAdressText(*DBase, 2).split(QLatin1Char('\r')).size(), 9);
        QVERIFY(!holeAdressText(*DBase, 2).contains(QLatin1Char('\n')));
        QCOMPARE(holeAdressText(*DBase, 99), QString());
    }

    // "Herr" becomes the letter form "Herrn". "Firma", "Dr." and even a value carrying quotes come
    // back as passed.
    void briefanrede_data()
    {
        QTest::addColumn<QString>("anrede");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Herr") << "Herr" << "Herrn";
        QTest::newRow("Firma") << "Firma" << "Firma";
        QTest::newRow("unbekannt") << "Dr." << "Dr.";
        QTest::newRow("Anführungszeichen") << "Frau' OR '1'='1" << "Frau' OR '1'='1";
    }
    void briefanrede()
    {
        QFETCH(QString, anrede);
        QFETCH(QString, erwartet);
        QCOMPARE(holeBriefanrede(*DBase, anrede), erwartet);
    }

    // Six invoices of one customer; only the billed, printed, open one counts.
    void offenePosten()
    {
        // The counting rule: not in the recycle bin, abgerechnet -1, gedrucktam above 0, storniert
        // not 1 and bezahlt not -1, where NULL counts as neither cancelled nor paid. Customer 1
        // keeps only row 1. Customer 2 counts row 7 (bezahlt NULL) and row 8, so 2.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO auftrag (id, besitzerindex, papierkorb, abgerechnet, gedrucktam, storniert, bezahlt) VALUES "
            "(1, 1, 0, -1, 45000, NULL, 0),"   // open
            "(2, 1, 0, -1, 45000, 1, 0),"      // cancelled
            "(3, 1, 0, -1, 45000, 0, -1),"     // paid
            "(4, 1, 0, -1, 0, 0, 0),"          // never printed
            "(5, 1, 1, -1, 45000, 0, 0),"      // recycle bin
            "(6, 1, 0, 0, 45000, 0, 0),"       // not billed
            "(7, 2, 0, -1, 45000, 0, NULL),"   // other customer, open
            "(8, 2, 0, -1, 45001, 0, 0);"));
        QCOMPARE(zaehleOffenePosten(*DBase, 1), 1);
        QCOMPARE(zaehleOffenePosten(*DBase, 2), 2);
        QCOMPARE(zaehleOffenePosten(*DBase, 99), 0);
        // The text and colour follow the count: 0 reads "keine OP's", 1 the singular "1 OP", and
        // more read "n OP's". A count of 0 is white and 2 is red.
        QCOMPARE(offenePostenText(0), QStringLiteral("keine OP's"));
        QCOMPARE(offenePostenText(1), QStringLiteral("1 OP"));
        QCOMPARE(offenePostenText(2), QStringLiteral("2 OP's"));
        QCOMPARE(offenePostenFarbe(0), clWhite);
        QCOMPARE(offenePostenFarbe(2), clRed);
    }

    void listeEinesPferds()
    {
        QList<TBesitzerListenZeile> zeilen;
        // The arguments here are: include deactivated customers, horse 10, no stable. The return
        // value counts customers: 3, namely those linked to horse 10. zeilen gets one row per
        // customer, sorted by name, and after each customer one row per non-empty phone number,
        // with an empty id and a title indented by three spaces. Meyer's empty mobile number gets
        // no row. Deactivated Lange is prefixed "(d) ". typ follows nstatus: 4 Tierarzt, 1 Kunde,
        // 2 Stammkunde.
        QCOMPARE(fuelleBesitzerListe(*DBase, zeilen, true, 10, 0), 3);
        QStringList texte;
        for (const auto& z : zeilen)
            texte << z.titel + QLatin1Char('|') + z.id + QLatin1Char('|') + z.text + QLatin1Char('|') + z.farbe +
                         QLatin1Char('|') + z.typ;
        QCOMPARE(texte, QStringList({"K-2|2|Huber|13421823|Tierarzt", "   Mobil||0171 555|8421504|",
                                     "K-4|4|(d) Lange, Ute|16777215|Kunde",
                                     "K-1|1|Meyer, Anna|13434828|Stammkunde", "   Tel.||04231 1234|8421504|",
                                     "   Priv.||04231 9999|8421504|"}));

        // Without deactivated customers Lange drops out, which leaves 2.
        QCOMPARE(fuelleBesitzerListe(*DBase, zeilen, false, 10, 0), 2);
        for (const auto& z : zeilen)
            QVERIFY(!z.text.startsWith(QLatin1String("(d) ")));
    }

    // The labels of the phone rows read in the language shown.
    void telefonZeilen_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QStringList>("titel");
        QTest::newRow("deutsch") << false << QStringList{"   Tel.", "   Priv.", "   Mobil", "   Tel.2", "   Mobil2"};
        QTest::newRow("englisch") << true << QStringList{"   Phone", "   Home", "   Mobile", "   Phone 2", "   Mobile 2"};
    }
    void telefonZeilen()
    {
        QFETCH(bool, englisch);
        QFETCH(QStringList, titel);
        // Stable 7 links Schulz, who has no phone numbers, and Meyer, who now has all five. Only
        // phone rows have an empty id, so gezeigt lists Meyer's five titles in a fixed order:
        // office, private, mobile, second office, second mobile.
        DBase->fuehreSkriptAus(QStringLiteral("UPDATE besitzer SET telefonhandy = '0171 1', telefon2 = '04231 2', "
                                              "telefonmobil2 = '0171 2' WHERE id = 1"));
        // The flag goes into TEnglisch before the list is filled, and the labels come out in that
        // language.
        const TEnglisch sprache(englisch);
        QList<TBesitzerListenZeile> zeilen;
        QCOMPARE(fuelleBesitzerListe(*DBase, zeilen, false, 0, 7), 2);
        QStringList gezeigt;
        for (const auto& z : zeilen)
            if (z.id.isEmpty()) gezeigt << z.titel;
        QCOMPARE(gezeigt, titel);
    }

    void listeEinesStalls()
    {
        QList<TBesitzerListenZeile> zeilen;
        // Stable 7 links Meyer and Schulz, and Meyer comes first because the rows are sorted by
        // name. For the all-customers call below, five rows minus Alt leaves 4; deactivated Lange
        // still counts because the flag is true.
        QCOMPARE(fuelleBesitzerListe(*DBase, zeilen, true, 0, 7), 2);
        QCOMPARE(zeilen.first().text, QStringLiteral("Meyer, Anna"));
        // All customers: the recycle bin is left out.
        QCOMPARE(fuelleBesitzerListe(*DBase, zeilen, true, 0, 0), 4);
    }

    void doppelt()
    {
        // The last argument is the id of the customer being edited, and that customer is excluded:
        // Meyer checked against herself is no duplicate and raises no message. Names are trimmed
        // before comparing, so " Meyer " and "Anna " with id 0 match row 1 and record one message
        // that begins with the name found. A quote in the name simply fails to match.
        auto& dialoge = installiereTestDialoge();
        QVERIFY(!pruefeBesitzerDoppelt(*DBase, QStringLiteral("Meyer"), QStringLiteral("Anna"), 1));
        QVERIFY(dialoge.meldungen.isEmpty());
        QVERIFY(pruefeBesitzerDoppelt(*DBase, QStringLiteral(" Meyer "), QStringLiteral("Anna "), 0));
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(dialoge.meldungen.first().text.startsWith(QStringLiteral("Kunde doppelt?\n\nAnna Meyer\n")));
        // The recycle bin counts.
        QVERIFY(pruefeBesitzerDoppelt(*DBase, QStringLiteral("Alt"), QStringLiteral("Otto"), 0));
        QVERIFY(!pruefeBesitzerDoppelt(*DBase, QStringLiteral("O'Neil"), QStringLiteral("x"), 0));
        // A first name never entered (NULL) equals an empty one.
        QVERIFY(pruefeBesitzerDoppelt(*DBase, QStringLiteral("Huber"), QString(), 0));
    }

    void personentyp()
    {
        // A matching candidate decides: "Veterinär" matches nothing, and "Tierarzt" gives 4, the
        // nstatus Huber carries. No match, or an empty list, gives 0.
        QCOMPARE(holePersonentyp(*DBase, {QStringLiteral("Veterinär"), QStringLiteral("Tierarzt")}), 4);
        QCOMPARE(holePersonentyp(*DBase, {QStringLiteral("Schmied")}), 0);
        QCOMPARE(holePersonentyp(*DBase, {}), 0);
    }

    // Stored price levels are clamped into 1..5: 0 becomes 1, 6 and 7 become 5, and NULL becomes
    // 1. A NULL zahlungsweise becomes 0. A missing row still overwrites both outputs, with 1 and
    // 0, which is why preisstufe() starts them at 9.
    void preisstufe_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("weise");
        QTest::newRow("0 wird 1") << 1 << 1 << 2;
        QTest::newRow("7 wird 5") << 2 << 5 << 1;
        QTest::newRow("3 bleibt") << 3 << 3 << 0;
        QTest::newRow("NULL wird 1") << 4 << 1 << 0;
        QTest::newRow("6 wird 5") << 5 << 5 << 0;
        QTest::newRow("keine Zeile") << 99 << 1 << 0;
    }
    void preisstufe()
    {
        QFETCH(int, id);
        QFETCH(int, stufe);
        QFETCH(int, weise);
        quint8 p = 9, z = 9;
        holePreisstufeZahlungsweise(*DBase, id, p, z);
        QCOMPARE(int(p), stufe);
        QCOMPARE(int(z), weise);
    }

    void besitzerVonAuftrag()
    {
        // holeBesitzerVonAuftrag reads the order's besitzerindex and gives 0 for an unknown order.
        // The note title embeds the mode-2 name in quotes.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO auftrag (id, besitzerindex) VALUES (40, 3)"));
        QCOMPARE(holeBesitzerVonAuftrag(*DBase, 40), 3);
        QCOMPARE(holeBesitzerVonAuftrag(*DBase, 41), 0);
        QCOMPARE(neueNotizTitelBesitzer(*DBase, 1), QStringLiteral("Notiz für \"Meyer, Anna (K-1)\" anlegen"));
    }

    // On the demo database every customer's count matches the rule, and the
    // names and address blocks are complete.
    void demoDatenbank()
    {
        // Reassigning DBase drops the kKunden copy. The query restates the open-items rule
        // independently, so each customer's count, mode-2 name and eight-separator address text is
        // compared against the demo data. mitOp makes sure at least one customer really has open
        // items; otherwise the count check would only compare zeros.
        DBase = oeffneDemoKopie(m_ordner.path());
        const auto t = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT b.id, b.name, b.vorname, b.kundennr, (SELECT count(*) FROM auftrag a WHERE a.besitzerindex = b.id "
            "AND a.papierkorb = 0 AND a.abgerechnet = -1 AND a.gedrucktam > 0 AND ifnull(a.storniert, 0) <> 1 "
            "AND ifnull(a.bezahlt, 0) <> -1) AS op FROM besitzer b WHERE b.id <> 0"));
        int mitOp = 0;
        for (; !t->istEnde(); t->naechster()) {
            const int id = t->feldAlsInt("id");
            QCOMPARE(zaehleOffenePosten(*DBase, id), t->feldAlsInt("op"));
            mitOp += t->feldAlsInt("op") > 0;
            QCOMPARE(holeBesitzerName(*DBase, id, 2), t->feldAlsText("name") + QStringLiteral(", ") + t->feldAlsText("vorname") +
                                                  QStringLiteral(" (") + t->feldAlsText("kundennr") + QLatin1Char(')'));
            QCOMPARE(holeAdressText(*DBase, id).count(QLatin1Char('\r')), 8);
        }
        QVERIFY(mitOp > 0);
    }
};

TARNISEL_TEST_MAIN(TestBesitzer)
#include "tst_besitzer.moc"
