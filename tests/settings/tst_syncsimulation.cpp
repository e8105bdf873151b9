// Two and three computers of one company on the program's own company
// database, each doing a farrier's office work through the program's
// services: new customers with debtor numbers, their horses, orders billed
// with invoice numbers, payments and cash receipts, and on the first
// computer a new user and a password change. More work is done between the
// wizard's steps. Every change is recorded with the computer that made it
// and the journal line number its transaction ended on; at every step each
// database must hold exactly the changes its marks say it holds (the rest
// wait in journals for it), never one twice, and no id or number twice.
#include "../data/TransferTestHilfe.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "auftragNeuU.h"
#include "benutzerU.h"
#include "besitzerDetailU.h"
#include "kassenEintragU.h"
#include "manuellerPostenU.h"
#include "pferdDetailU.h"
#include "pferdVerbindU.h"
#include "rechnungsNrU.h"
#include "uDatum.h"
#include "uDB.h"
#include "uFormat.h"
#include "uRechte.h"
#include "uSync.h"
#include "uUhr.h"
#include "zahlungU.h"



namespace {

// While it lives the computer runs the program: its database is the company
// database the services write to.
class TAmRechner {
public:
    explicit TAmRechner(TRechner& r) : m_r(r)
    {
        r.aktiv();
        DBase.swap(r.db);
    }
    ~TAmRechner() { DBase.swap(m_r.db); }
    TAmRechner(const TAmRechner&) = delete;
    TAmRechner& operator=(const TAmRechner&) = delete;

private:
    TRechner& m_r;
};

// Columns whose values must never repeat across the computers.
struct TEindeutig {
    const char* tabelle;
    const char* spalte;
};
constexpr TEindeutig kEindeutig[] = {
    {"besitzer", "id"},          {"besitzer", "debitornr"}, {"besitzer", "kundennr"}, {"pferd", "id"},
    {"verbind", "id"},           {"auftrag", "id"},         {"auftrag", "auftragsnr"}, {"auftrag", "rechnungsnr"},
    {"verbindauftrag", "id"},    {"kasse", "id"},           {"kasse", "buchungsnr"},   {"termine", "id"},
    {"kennwort", "nID"},         {"kennwort", "Username"},  {"rechnungsnr", "rechnungsnr"}, {"belegnrE", "belegnr"},
};

}  // namespace

class TestSyncSimulation : public QObject {
    Q_OBJECT

    // One change and how to find it in a database: the query counts its
    // rows, 1 when the database holds it, 0 when not. The test's own type,
    // so that the class uses none of the file's anonymous namespace.
    struct TAenderung {
        QString rechner;
        qint64 nr = 0;  // the maker's journal line its transaction ended on
        QString sql;
        QVariantList parameter;
    };

    QTemporaryDir m_dir{transferTestOrdner()};
    TRechner a{QStringLiteral("AAAA0001"), 0, {}, {}};
    TRechner b{QStringLiteral("BBBB0002"), 10000000, {}, {}};
    TRechner c{QStringLiteral("CCCC0003"), 20000000, {}, {}};
    QString stick;
    QString wurzel;
    std::vector<TAenderung> aenderungen;
    int zaehler = 0;
    int ablehnungen = 0;  // exchanges refused and begun anew

    void merke(TRechner& r, const QString& sql, const QVariantList& parameter)
    {
        aenderungen.push_back({r.id, leseMarke(*DBase, r.id), sql, parameter});
    }

    // A day's work on the computer: a customer, his horse, an order for it
    // with one line, billed, paid, and a cash receipt; each its own
    // transaction, as the windows save them.
    void arbeite(TRechner& r)
    {
        TAmRechner am(r);
        const QString name = QStringLiteral("%1 Kunde %2").arg(r.id).arg(++zaehler);
        TBesitzerFelder kunde;
        kunde.insert(QStringLiteral("Name"), name);
        kunde.insert(QStringLiteral("Vorname"), QStringLiteral("Anna"));
        const TBesitzerGespeichert k = speichereBesitzer(*DBase, kunde, 0);
        QVERIFY2(k.id > 0, qPrintable(k.fehler));
        merke(r, QStringLiteral("SELECT count(*) FROM besitzer WHERE name = ?1 AND debitornr = ?2"),
              {name, k.debitorNr.toLongLong()});

        TPferdFelder pferd;
        pferd.name = name + QStringLiteral(" Pferd");
        const int pferdId = schreibePferd(*DBase, pferd, 0, 0);
        merke(r, QStringLiteral("SELECT count(*) FROM pferd WHERE name = ?1"), {pferd.name});
        speichereVerbindAuswahl(*DBase, TVerbindModus::Besitzer, pferdId, k.id, name);
        merke(r, QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = ?1 AND besitzerindex = ?2"),
              {pferdId, k.id});

        TAuftrag auftrag;
        auftrag.idKunde = k.id;
        auftrag.ursprung = QStringLiteral("Vorgang");
        auftrag.bezeichnung = QStringLiteral("Ihre Rechnung");
        auftrag.termin = tdArbeitsdatum.datum;
        auftrag.auftragstyp = 10;
        auftrag.waehrung = 1;
        auftrag.pferde = {QStringLiteral("%1;%2;%3").arg(pferdId).arg(datumZuText(auftrag.termin), pferd.name)};
        const TAufResult au = erstelleAuftrag(*DBase, auftrag);
        QVERIFY(au.id > 0);
        merke(r, QStringLiteral("SELECT count(*) FROM auftrag WHERE id = ?1 AND auftragsnr = ?2"), {au.id, au.auftragsNr});
        fuegeManuellenPostenHinzu(*DBase, au.id, au.vbIds.at(0), {QStringLiteral("Beschlag vorne"), 1, 80, 19, 45});
        merke(r, QStringLiteral("SELECT count(*) FROM verbindauftrag WHERE auftragindex = ?1 AND typ = 99"), {au.id});

        const QString rechnungsNr = rechneAuftragAb(*DBase, au.id, true);
        QVERIFY(!rechnungsNr.isEmpty());
        merke(r, QStringLiteral("SELECT count(*) FROM auftrag WHERE id = ?1 AND rechnungsnr = ?2"), {au.id, rechnungsNr});

        const TZahlungsAuftrag offen = ladeZahlungsAuftrag(*DBase, au.id);
        TZahlungsBuchung zahlung;
        zahlung.wahl = TZahlungsWahl::Bezahlt;
        zahlung.betragLeer = false;
        zahlung.eingabe = eingabeAusAuftrag(offen);
        zahlung.eingabe.zahlung = ausgleichsBetrag(offen, zahlung.eingabe);
        zahlung.bezahltam = tdArbeitsdatum.datum;
        zahlung.bezahltwie = 2;
        bucheZahlung(*DBase, offen, zahlung);
        merke(r, QStringLiteral("SELECT count(*) FROM auftrag WHERE id = ?1 AND bezahlt = -1 AND davonbezahlt > 0"),
              {au.id});

        TKassenSpeichern kasse;
        kasse.eintrag.richtung = 0;
        kasse.eintrag.bezeichnung = name + QStringLiteral(" bar");
        kasse.eintrag.besitzer = k.id;
        kasse.eintrag.termin = tdArbeitsdatum.datum;
        kasse.eintrag.betrag = 2500;
        kasse.eintrag.mwst = 19;
        kasse.automatischeNummer = true;
        const TKassenSpeicherErgebnis beleg = speichereKassenEintrag(*DBase, kasse);
        QVERIFY2(beleg.ok, qPrintable(beleg.meldung));
        merke(r, QStringLiteral("SELECT count(*) FROM kasse WHERE id = ?1 AND buchungsnr = ?2"), {beleg.id, beleg.nummer});
    }

    // A new user and her password change on the first computer.
    void benutzerAufA()
    {
        TAmRechner am(a);
        int nid = 0;
        QCOMPARE(legeBenutzerAn(*DBase, sHauptkonto, QStringLiteral("Lena"), QStringLiteral("Anfang123"), 0, &nid),
                 QString());
        merke(a, QStringLiteral("SELECT count(*) FROM kennwort WHERE nID = ?1 AND Username = 'Lena'"), {nid});
        QCOMPARE(aendereBenutzer(*DBase, QStringLiteral("Lena"), nid, QStringLiteral("Anfang123"),
                                 QStringLiteral("Geheim456"), 0, 0),
                 QString());
        auto hash = DBase->oeffneAbfrage(QStringLiteral("SELECT Password FROM kennwort WHERE nID = ?1"), {nid});
        merke(a, QStringLiteral("SELECT count(*) FROM kennwort WHERE nID = ?1 AND Password = ?2"),
              {nid, hash->feldAlsText(u"Password")});
    }

    TSyncSchrittErgebnis schritt(TRechner& r)
    {
        r.aktiv();
        auto e = fuehreSyncSchrittAus(r.db, stick, r.dateien(), true, &dialogTransferFragen());
        zeigeTransferErgebnis(e.anzeige);
        return e;
    }

    // The database holds every change its marks cover, once, and none
    // beyond them; no id and no number twice; its journal ends on its mark.
    void pruefe(TRechner& r)
    {
        TTransaktion lesen(*r.db);  // one snapshot for every check; nothing is written
        const QMap<QString, qint64> marken = leseMarken(*r.db);
        for (const TAenderung& x : aenderungen) {
            const qint64 erwartet = marken.value(x.rechner, 0) >= x.nr ? 1 : 0;
            auto t = r.db->oeffneAbfrage(x.sql, x.parameter);
            QVERIFY2(t->feldAlsInt64(t->spaltenName(0)) == erwartet,
                     qPrintable(QStringLiteral("%1: %2 %3 (%4 line %5, mark %6)")
                                    .arg(r.id, x.sql, x.parameter.value(0).toString(), x.rechner)
                                    .arg(x.nr)
                                    .arg(marken.value(x.rechner, 0))));
        }
        for (const TEindeutig& e : kEindeutig) {
            const QString sql = QStringLiteral("SELECT count(*) - count(DISTINCT %1) FROM %2 WHERE %1 IS NOT NULL "
                                               "AND %1 <> '' AND %1 <> 0")
                                    .arg(QLatin1String(e.spalte), QLatin1String(e.tabelle));
            QVERIFY2(zahl(*r.db, sql) == 0, qPrintable(r.id + QLatin1Char(' ') + sql));
        }
        QVERIFY(r.journalStimmt());
    }
    void pruefeAlle()
    {
        for (TRechner* r : {&a, &b, &c}) {
            if (!r->db) continue;
            pruefe(*r);
            if (QTest::currentTestFailed()) return;
        }
    }

    // One exchange by stick with work between the steps; a refused one
    // begins again on the computer the message names.
    void tausche(TRechner* erster, TRechner* zweiter, bool arbeiten)
    {
        auto tu = [&](TRechner* r) {
            if (arbeiten) arbeite(*r);
        };
        for (int versuch = 0; versuch < 2; ++versuch) {
            tu(erster);
            QVERIFY(schritt(*erster).fertig);
            pruefeAlle();
            tu(zweiter);
            tu(erster);
            TTestDialoge* d = &installiereTestDialoge();
            auto e = schritt(*zweiter);
            pruefeAlle();
            if (!e.zurueckgesetzt) {
                QVERIFY(e.fertig);
                tu(erster);
                tu(zweiter);
                d = &installiereTestDialoge();
                e = schritt(*erster);
                pruefeAlle();
            }
            if (QTest::currentTestFailed()) return;
            if (!e.zurueckgesetzt) {
                QVERIFY(e.fertig);
                QCOMPARE(leseStickStatus(stick).schritt, 3);
                return;
            }
            QVERIFY2(e.meldung.contains(zweiter->id), qPrintable(e.meldung));
            // One instruction only: the computer to begin on anew.
            QCOMPARE(d->texte().join(QLatin1Char('\n')).count(QStringLiteral("Beginnen Sie")), 1);
            ++ablehnungen;
            QCOMPARE(leseStickStatus(stick).schritt, 0);
            std::swap(erster, zweiter);
        }
        QFAIL("refused twice");
    }

    // Every table of the database but the local ones, read in one snapshot.
    static QMap<QString, QStringList> inhalt(TDBase& db)
    {
        TTransaktion lesen(db);  // nothing is written
        return tabellenInhalt(db);
    }

    // After a closing round every computer holds the same tables as A and
    // every change; the user logs in with her new password everywhere.
    void pruefeGleich(const std::vector<TRechner*>& rechner, bool anmelden)
    {
        const auto vonA = inhalt(*a.db);
        for (TRechner* r : rechner) {
            if (r != &a) QVERIFY2(inhalt(*r->db) == vonA, qPrintable(r->id));
            for (const TAenderung& x : aenderungen) QVERIFY(leseMarke(*r->db, x.rechner) >= x.nr);
            if (anmelden) QVERIFY(pruefeAnmeldung(*r->db, QStringLiteral("Lena"), QStringLiteral("Geheim456")) > 0);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
        QVERIFY(QFileInfo::exists(testBinOrdner() + QStringLiteral("/tarnisel_d.db3")));
    }

    void init()
    {
        installiereTestDialoge();
        setzeTestUhr(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2024, 3, 11)));
        sBenutzer = sHauptkonto;
        sIniDatei.clear();
        RechKreis = QStringLiteral("RE");
        RechStart = 10000;
        RechNrAuto = 1;
        RechNrWechsel = 0;
        AutoDebitor = 1;
        StartDebitor = 10000;
        nBelegAuto = true;
        sBelegPraefixE = QStringLiteral("E");
        nBelegStartE = 1;
        bOffsetIni = true;
        wurzel = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        a.ordner = wurzel + QStringLiteral("/a");
        b.ordner = wurzel + QStringLiteral("/b");
        c.ordner = wurzel + QStringLiteral("/c");
        stick = wurzel + QStringLiteral("/stick");
        QDir().mkpath(stick);
        // The company's database as a new company gets it, opened once on
        // the first computer (main account, company key) and copied.
        QDir().mkpath(a.ordner);
        QVERIFY(QFile::copy(testBinOrdner() + QStringLiteral("/tarnisel_d.db3"), a.datei()));
        QFile::setPermissions(a.datei(), QFile::ReadOwner | QFile::WriteOwner);
        {
            TDBase db(a.datei());
            sichereHauptkonto(db);
            stelleFirmenSchluesselSicher(db);
        }
        for (TRechner* r : {&a, &b, &c}) {
            QDir().mkpath(r->ordner);
            if (r != &a) QVERIFY(QFile::copy(a.datei(), r->datei()));
            schreibeDatei(r->dateien().rechnungVorlage, "Rechnung von " + r->id.toUtf8());
            schreibeDatei(r->dateien().mahnungVorlage, "Mahnung von " + r->id.toUtf8());
            schreibeDatei(r->dateien().logo, "Logo von " + r->id.toUtf8());
            r->oeffne();
        }
        aenderungen.clear();
        ablehnungen = 0;
    }
    void cleanup()
    {
        a.schliesse();
        b.schliesse();
        c.schliesse();
        DBase.reset();
        bOffsetIni = false;
        nIdBasis = 0;
        sRechnerID.clear();
        setzeTestUhr({});
    }

    // The wizard in every order of starting computers and in the chain.
    void wizard_data()
    {
        QTest::addColumn<QString>("reihe");  // exchanges: first and second computer
        QTest::addColumn<int>("abgelehnt");  // of them and the closing round, refused and begun anew
        QTest::newRow("zwei A-B") << "AB" << 0;
        QTest::newRow("zwei B-A") << "BA" << 0;
        QTest::newRow("Kette A-B B-C C-A") << "AB BC CA" << 0;
        QTest::newRow("A-C C-B B-A") << "AC CB BA" << 0;
        QTest::newRow("B-A A-C C-B") << "BA AC CB" << 0;
        QTest::newRow("B-C C-A A-B") << "BC CA AB" << 0;
        QTest::newRow("C-A A-B B-C") << "CA AB BC" << 1;
        QTest::newRow("C-B B-A A-C") << "CB BA AC" << 0;
        QTest::newRow("A-B A-C B-C") << "AB AC BC" << 2;
    }
    void wizard()
    {
        QFETCH(QString, reihe);
        QFETCH(int, abgelehnt);
        auto rechner = [&](QChar ch) { return ch == QLatin1Char('A') ? &a : ch == QLatin1Char('B') ? &b : &c; };
        const bool drei = reihe.contains(QLatin1Char('C'));
        if (!drei) c.schliesse();
        benutzerAufA();
        for (const QString& paar : reihe.split(QLatin1Char(' '))) {
            tausche(rechner(paar[0]), rechner(paar[1]), true);
            if (QTest::currentTestFailed()) return;
        }
        // Closing round without work: everything meets on A and goes back.
        const std::vector<TRechner*> andere = drei ? std::vector<TRechner*>{&b, &c} : std::vector<TRechner*>{&b};
        const size_t vorher = aenderungen.size();
        for (int runde = 0; runde < 2; ++runde)
            for (TRechner* r : andere) {
                tausche(r, &a, false);
                if (QTest::currentTestFailed()) return;
            }
        QCOMPARE(aenderungen.size(), vorher);
        QCOMPARE(ablehnungen, abgelehnt);
        pruefeAlle();
        pruefeGleich(andere, true);
    }

    // The network sync from each computer in turn, with work everywhere
    // before each: each round the two others are the targets.
    void netzwerk()
    {
        benutzerAufA();
        for (TRechner* hier : {&a, &b, &c, &a}) {
            for (TRechner* r : {&a, &b, &c}) {
                if (!r->db) r->oeffne();
                arbeite(*r);
            }
            std::vector<TRechner*> ziele;
            for (TRechner* r : {&a, &b, &c})
                if (r != hier) ziele.push_back(r);
            for (TRechner* z : ziele) z->schliesse();
            hier->aktiv();
            const auto e = synchronisiereNetzwerk(*hier->db, {ziele[0]->datei(), ziele[1]->datei()});
            QVERIFY2(e[0].uebernommen && e[1].uebernommen, qPrintable(e[0].meldung + QLatin1Char('\n') + e[1].meldung));
            for (TRechner* z : ziele) z->oeffne();
            pruefeAlle();
            if (QTest::currentTestFailed()) return;
            pruefeGleich({&b, &c}, false);
        }
        pruefeGleich({&b, &c}, true);
    }

    // The journal and the database of another company, made apart from the
    // same empty database, are refused by the wizard and the network sync;
    // nothing changes here.
    void andereFirma()
    {
        c.schliesse();
        QFile::remove(c.datei());
        QFile::remove(c.journal());
        QVERIFY(QFile::copy(testBinOrdner() + QStringLiteral("/tarnisel_d.db3"), c.datei()));
        QFile::setPermissions(c.datei(), QFile::ReadOwner | QFile::WriteOwner);
        c.oeffne();
        stelleFirmenSchluesselSicher(*c.db);
        arbeite(a);
        arbeite(c);
        QVERIFY(schritt(c).fertig);
        auto& d = installiereTestDialoge();
        d.antworten.enqueue(TAntwort::Nein);  // the main account's override declined
        const auto vorher = tabellenInhalt(*a.db);
        const auto e = schritt(a);
        QVERIFY(!e.fertig && !e.zurueckgesetzt);
        QVERIFY(tabellenInhalt(*a.db) == vorher);
        QCOMPARE(leseStickStatus(stick).schritt, 1);
        QVERIFY2(d.texte().join(QLatin1Char('\n')).contains(QStringLiteral("nicht von einem Rechner dieser Firma")),
                 qPrintable(d.texte().join(QLatin1Char('\n'))));

        arbeite(b);
        b.schliesse();
        c.schliesse();
        const QByteArray fremd = liesDatei(c.datei());
        a.aktiv();
        const auto netz = synchronisiereNetzwerk(*a.db, {b.datei(), c.datei()});
        QVERIFY(netz[0].uebernommen);
        QVERIFY(!netz[1].uebernommen);
        QVERIFY2(netz[1].meldung.contains(QStringLiteral("gehört nicht zu dieser Firma")), qPrintable(netz[1].meldung));
        QCOMPARE(liesDatei(c.datei()), fremd);
        b.oeffne();
        pruefe(a);
        pruefe(b);
    }
};

TARNISEL_TEST_MAIN(TestSyncSimulation)
#include "tst_syncsimulation.moc"
