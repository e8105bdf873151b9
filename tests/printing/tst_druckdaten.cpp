// What drives each form: the asking window's own list, the fixed queries,
// the month of staff deployments, the empty source's message, and the print
// list of the orders window.
#include "RechnungTestHilfe.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "uDruckDaten.h"
#include "uDruckFormulare.h"
#include "uDB_Help.h"
#include "uRechnungDaten.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

// Each slot works on its own copy of the demo database inside m_ordner. It checks what the print
// preparation returns for a form number and a TDruckAnfrage: whether printing goes on, whether it
// prints from the print list, which rows its source holds and which messages reach the recording
// dialogs.
class TestDruckDaten : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TDBase& db() { return *DBase; }

private Q_SLOTS:
    // This runs before every test slot, so each slot starts from an unchanged demo copy. The
    // previous connection is dropped first, then the print defaults are pointed at m_ordner, and
    // only then is the new copy opened into DBase.
    void init()
    {
        DBase.reset();
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneDemoKopie(m_ordner.path());
        installiereTestDialoge();
    }
    // Closes the last connection before the test object, and with it m_ordner, is destroyed.
    void cleanupTestCase() { DBase.reset(); }

    // Each row pairs a form number and a language with the one message expected when that form's
    // source is empty.
    void leereQuelleMeldet_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("meldung");
        const QString leer = QStringLiteral("Der Ausdruck ergibt nur eine leere Seite!");
        QTest::newRow("Vorgangs-Liste") << 6 << false << leer;
        // For form 8 the message gets a second paragraph, after two carriage returns, pointing to
        // the other list.
        QTest::newRow("Rechnungs-Liste") << 8 << false
                                         << leer + QStringLiteral("\r\rVersuchen Sie stattdessen eine Vorgangs-Liste zu drucken.");
        // The advice is translated with the message it follows.
        QTest::newRow("Rechnungs-Liste englisch")
            << 8 << true
            << QStringLiteral("The printout would only be an empty page!\r\rTry printing an order list instead.");
        // Forms 21 and 24 show the bare message, with nothing appended.
        QTest::newRow("Quittung ohne Quelle") << 21 << false << leer;
        QTest::newRow("Beschlagstermine, keiner fällig") << 24 << false << leer;
    }
    // Every form gets a list query expected to yield no rows. Printing must then stop and exactly
    // the row's message must be raised.
    void leereQuelleMeldet()
    {
        QFETCH(int, formular);
        QFETCH(bool, englisch);
        QFETCH(QString, meldung);
        // sprache lives to the end of the function, so the message is produced in the row's
        // language.
        const TEnglisch sprache(englisch);
        TTestDialoge& dialoge = installiereTestDialoge();
        TDruckAnfrage a;
        a.listenAbfrage = [](int) { return TListenAbfrage{QStringLiteral("SELECT * FROM auftrag WHERE id < 0"), {}}; };
        const TDruckDaten d = bereiteDatenVor(db(), formular, a);
        QVERIFY(!d.weiter);
        QCOMPARE(dialoge.texte(), QStringList{meldung});
    }

    // The callback records each form number it is asked for. This proves it is called exactly
    // once, for form 6, and that the source then holds as many rows as the same owner filter
    // counts directly.
    void listeDesFensters()
    {
        // The window's own query with its parameters, asked for the form.
        TDruckAnfrage a;
        QList<int> gefragt;
        a.listenAbfrage = [&](int formular) {
            gefragt << formular;
            // ?1 takes the first value of the parameter list, here 1.
            return TListenAbfrage{QStringLiteral("SELECT id FROM auftrag WHERE besitzerindex = ?1 ORDER BY id DESC"), {1}};
        };
        const TDruckDaten d = bereiteDatenVor(db(), 6, a);
        QVERIFY(d.weiter);
        QCOMPARE(gefragt, QList<int>{6});
        QCOMPARE(d.daten->zeilenAnzahl(),
                 int(zahl(db(), QStringLiteral("SELECT COUNT(*) FROM auftrag WHERE besitzerindex = 1"))));
    }

    // These form numbers print from the print list: the preparation continues with listenDruck set
    // and builds no data source, even for an empty request.
    void belegeAusDerDruckliste()
    {
        for (int formular : {7, 9, 33, 34, 35, 25}) {
            const TDruckDaten d = bereiteDatenVor(db(), formular, {});
            QVERIFY(d.weiter);
            QVERIFY(d.listenDruck);
            QVERIFY(!d.daten);
        }
        QVERIFY(bereiteDatenVor(db(), 18, {}).weiter);
    }

    // Orders dated 31 January, 1 February, 29 February and 1 March 2024 are assigned to
    // mitarbeiterindex 1. For February, form 23 must return exactly the two February orders, in
    // date order.
    void mitarbeiterEinsaetzeImSchaltjahr()
    {
        // Clearing every order's index first leaves only the four new orders with index 1.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mitarbeiterindex = 0"));
        const double ersterFeb = tagesnummerAusDatum(QDate(2024, 2, 1));
        for (int i : {0, 28, 29, -1}) {
            TTestAuftrag t;
            t.id = 99400 + i + 1;
            // Adding i moves the date by i days: with i = 28 the date is 29 February, which exists
            // in 2024, and with i = 29 it is 1 March.
            t.termin = ersterFeb + i;
            schreibeAuftrag(db(), t);
            db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mitarbeiterindex = 1 WHERE id = %1").arg(t.id));
        }
        TDruckAnfrage a;
        a.monat = 2;
        a.jahr = 2024;
        const TDruckDaten d = bereiteDatenVor(db(), 23, a);
        QVERIFY(d.weiter);
        // Two rows: 29 February falls inside the month, while 31 January and 1 March fall outside
        // it.
        QCOMPARE(d.daten->zeilenAnzahl(), 2);
        QCOMPARE(d.daten->feldAlsFloat("termin"), ersterFeb);
        d.daten->naechster();
        QCOMPARE(d.daten->feldAlsFloat("termin"), ersterFeb + 28);
    }

    // Owner 1 becomes active through deaktiv NULL and owner 2 is deactivated. Form 30 must list
    // owner 1 either way, and owner 2 only when mitDeaktivierten is set.
    void adressenMitPferden()
    {
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET deaktiv = NULL WHERE id = 1"));
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET deaktiv = 1 WHERE id = 2"));
        const auto kunden = [&](bool alle) {
            TDruckAnfrage a;
            a.mitDeaktivierten = alle;
            QSet<qint64> ids;
            for (auto d = bereiteDatenVor(db(), 30, a).daten; !d->istEnde(); d->naechster()) ids << d->feldAlsInt64("besitzer_ID");
            return ids;
        };
        QVERIFY(kunden(false).contains(1));
        QVERIFY(!kunden(false).contains(2));
        QVERIFY(kunden(true).contains(2));
    }

    void pferdeDesStalls()
    {
        // The lowest stall with at least two horses is chosen, so after one horse is deactivated
        // another remains and the loop must see at least one row.
        const qint64 stall = zahl(db(), QStringLiteral("SELECT stallindex FROM verbindstall GROUP BY stallindex"
                                                       " HAVING COUNT(*) >= 2 ORDER BY stallindex LIMIT 1"));
        const qint64 pferd = zahl(db(), QStringLiteral("SELECT pferdindex FROM verbindstall WHERE stallindex = %1 LIMIT 1").arg(stall));
        db().fuehreSqlAus(QStringLiteral("UPDATE pferd SET deaktiv = 1 WHERE id = %1").arg(pferd));
        TDruckAnfrage a;
        a.datensatzId = stall;
        // Starting at -1 lets the first row pass; after that, naechsterbeschlag must never
        // decrease.
        double vorher = -1;
        int n = 0;
        for (auto d = bereiteDatenVor(db(), 32, a).daten; !d->istEnde(); d->naechster(), ++n) {
            QVERIFY(d->feldAlsInt64("pferd_ID") != pferd);
            QCOMPARE(d->feldAlsInt64("stall_ID"), stall);
            QVERIFY(d->feldAlsFloat("naechsterbeschlag") >= vorher);
            vorher = d->feldAlsFloat("naechsterbeschlag");
        }
        QVERIFY(n >= 1);
    }

    // Each row pairs the template name stored on order kind 10 with the file name vorlagenPfad
    // must resolve to in the report folder.
    void vorlageDerAuftragsart_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("eigene Vorlage") << "eigene.QR2" << "eigene.QR2";
        QTest::newRow("Groß und klein") << "EIGENE.qr2" << "eigene.QR2";
        // A shipped template prints at once, from its copy in the report folder.
        QTest::newRow("mitgeliefert") << "lstRechnung2.qr2" << "lstRechnung2.qr2";
        // One found nowhere is not replaced by another: its load fails.
        QTest::newRow("fehlt") << "lstBestellung.QR2" << "lstBestellung.QR2";
        // A folder part, an absolute path, a name without the template extension and an empty name
        // all fall back to lstRechnung.qr2.
        QTest::newRow("Ordner") << "../eigene.QR2" << "lstRechnung.qr2";
        QTest::newRow("absolut") << "/etc/passwd" << "lstRechnung.qr2";
        QTest::newRow("keine Vorlage") << "eigene.txt" << "lstRechnung.qr2";
        QTest::newRow("leer") << "" << "lstRechnung.qr2";
    }
    void vorlageDerAuftragsart()
    {
        QFETCH(QString, report);
        QFETCH(QString, erwartet);
        const QString ordner = sDatenPfad + sReportPfad;
        schreibeDatei(ordner + QStringLiteral("/eigene.QR2"), "TARNISEL-VORLAGE 1\n");
        // A second copy lies in m_ordner, outside the report folder, where a name with a folder
        // part could reach it; that row still expects the standard template.
        schreibeDatei(m_ordner.filePath(QStringLiteral("eigene.QR2")), "TARNISEL-VORLAGE 1\n");
        db().fuehreSqlAus(QStringLiteral("UPDATE zauftragstyp SET report = %1 WHERE nid = 10").arg(sqlText(report)));
        TTestAuftrag a;
        a.id = 99601;
        schreibeAuftrag(db(), a);
        // Both entries name the same order and title, so that order's kind decides the template.
        const std::vector<aDruckList> liste{{99601, QStringLiteral("Rechnung")}, {99601, QStringLiteral("Rechnung")}};
        const QString pfad = vorlagenPfad(db(), 7, false, liste);
        QCOMPARE(pfad, ordner + QLatin1Char('/') + erwartet);
        // Every resolved path points at an existing file except in the lstBestellung.QR2 row,
        // where that name is returned as it stands.
        QCOMPARE(QFile::exists(pfad), report != QLatin1String("lstBestellung.QR2"));
        // Orders of different kinds print with the standard template.
        const std::vector<aDruckList> gemischt{{99601, QStringLiteral("Rechnung")}, {99601, QStringLiteral("Storno")}};
        // Here the entries share one order and differ only in title, which is enough to give the
        // standard template.
        QCOMPARE(vorlagenPfad(db(), 7, false, gemischt), ordner + QStringLiteral("/lstRechnung.qr2"));
    }

    void vorlagenDerAuftragsarten()
    {
        // A fresh data folder lists the shipped templates; a template of its
        // own joins them, and a copy of a shipped one is listed once.
        const QString ordner = sDatenPfad + sReportPfad;
        // With the report folder removed, only the shipped templates can be listed.
        QDir(ordner).removeRecursively();
        QVERIFY(verfuegbareVorlagen().contains(QStringLiteral("lstRechnung2.qr2")));
        schreibeDatei(ordner + QStringLiteral("/lstangebot.qr2"), "TARNISEL-VORLAGE 1\n");
        schreibeDatei(ordner + QStringLiteral("/lstrechnung.qr2"), "TARNISEL-VORLAGE 1\n");
        const QStringList vorlagen = verfuegbareVorlagen();
        QVERIFY(vorlagen.contains(QStringLiteral("lstangebot.qr2")));
        // A case-insensitive filter finds exactly one lstrechnung entry, spelled as the file in
        // the folder.
        QCOMPARE(vorlagen.filter(QStringLiteral("lstrechnung.qr2"), Qt::CaseInsensitive), QStringList{QStringLiteral("lstrechnung.qr2")});
        QVERIFY(std::is_sorted(vorlagen.begin(), vorlagen.end(),
                               [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }));
    }

    void druckliste_data()
    {
        QTest::addColumn<int>("automatisch");
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("eintraege");
        QTest::addColumn<int>("meldungen");
        // With RechNrAuto 1 and mode 1 the preparation succeeds with two entries. By hand, mode 0
        // fails quietly but keeps both entries, while mode 1 fails with one message and an empty
        // list.
        QTest::newRow("automatisch") << 1 << 1 << true << 2 << 0;
        QTest::newRow("von Hand, Druck") << 0 << 0 << false << 2 << 0;
        QTest::newRow("von Hand, Zahlung") << 0 << 1 << false << 0 << 1;
    }
    void druckliste()
    {
        QFETCH(int, automatisch);
        QFETCH(int, modus);
        QFETCH(bool, ok);
        QFETCH(int, eintraege);
        QFETCH(int, meldungen);
        TTestDialoge& dialoge = installiereTestDialoge();
        RechNrAuto = automatisch;
        // The numbers the orders hold count, not what a list showed of them.
        const qint64 mitNummer = zahl(db(), QStringLiteral("SELECT MIN(id) FROM auftrag"));
        const qint64 ohneNummer = zahl(db(), QStringLiteral("SELECT MIN(id) FROM auftrag WHERE id > %1").arg(mitNummer));
        // The lowest order id gets number RE1 and the next order a blank number, which must count
        // as none.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechnungsnr = 'RE1' WHERE id = %1").arg(mitNummer));
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechnungsnr = ' ' WHERE id = %1").arg(ohneNummer));
        // The Summe entry with id -1 must drop out, leaving both orders in their given order, so
        // the Storno entry is at index 1.
        const TDruckListe liste = bereiteDruckVor(db(),
                                                  {{mitNummer, QStringLiteral("Rechnung")},
                                                   {-1, QStringLiteral("Summe")},
                                                   {ohneNummer, QStringLiteral("Storno")}},
                                                  modus);
        QCOMPARE(liste.ok, ok);
        QCOMPARE(int(liste.auftraege.size()), eintraege);
        QCOMPARE(dialoge.texte().size(), meldungen);
        if (eintraege) {
            QCOMPARE(liste.auftraege[1].id, ohneNummer);
            QCOMPARE(liste.auftraege[1].titel, QStringLiteral("Storno"));
        }
        // RechNrAuto is global, so it is set back to 1 for the tests that follow.
        RechNrAuto = 1;
    }
};

TARNISEL_TEST_MAIN(TestDruckDaten)
#include "tst_druckdaten.moc"
