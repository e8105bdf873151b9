// Invoice numbers: every circle rule, a preview without any side effect, the
// per-computer start, and billing as one transaction.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "rechnungsNrU.h"
#include "uFehlerMeldung.h"
#include "uIni.h"

#include <QFile>

namespace {

// Sets the global working date from which the circle placeholders are filled; the tests move it to
// April to start a new month's circle.
void setzeArbeitsdatum(int jahr, int monat, int tag)
{
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(jahr, monat, tag)));
}

}  // namespace

// Each test gets a fresh database of its own. The number settings the tests change (nIdBasis,
// RechNrWechsel, bRechKreisNeu, RechStart, sIniDatei, RechKreis) are globals.
class TestRechnungsNr : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

    // Counts one row per number actually drawn; previews and rolled-back draws leave this count as
    // it was.
    qint64 anzahlNummern() { return zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM rechnungsnr")); }

private Q_SLOTS:
    void init()
    {
        // Releases the previous test's database before a new one is made in the same folder.
        m_db.reset();
        m_db = frischeFirmenDb(m_ordner);
    }
    // rechnerBloecke switches to another computer's block; resetting here keeps later tests on the
    // first block even when that test stops midway.
    void cleanup() { nIdBasis = 0; }

    void kreisMitMonat()
    {
        // The arguments are template, order number, start, and whether to draw. March 2024 fills
        // {JJ} with 24 and {MM} with 3, with no leading zero; the number is start plus counter,
        // 10000 + 1.
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE{JJ}-{MM}-"), QStringLiteral("AUF1"), 10000, true),
                 QStringLiteral("RE24-3-10001"));
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE{JJ}-{MM}-"), QStringLiteral("AUF2"), 10000, true),
                 QStringLiteral("RE24-3-10002"));
        // The newest row holds the circle text, the start, the counter 2 and the order the number
        // was drawn for.
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM rechnungsnr ORDER BY r_nr DESC"));
        QCOMPARE(t->feldAlsText("rechnungsnr"), QStringLiteral("RE24-3-10002"));
        QCOMPARE(t->feldAlsText("auftragsnr"), QStringLiteral("AUF2"));
        QCOMPARE(t->feldAlsText("r_kreis"), QStringLiteral("RE24-3-"));
        QCOMPARE(t->feldAlsInt("r_start"), 10000);
        QCOMPARE(t->feldAlsInt("r_nr"), 2);
        // April gives the circle RE24-4-, whose counter begins again: 10001.
        setzeArbeitsdatum(2024, 4, 1);
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE{JJ}-{MM}-"), QString(), 10000, true),
                 QStringLiteral("RE24-4-10001"));
    }

    void kreisLaeuftUeberMonate()
    {
        // With {*MM} the month still shows in the number, but the circle is stored as R%s/, so
        // March and April share one counter: R3/10001, then R4/10002.
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("R{*MM}/"), QString(), 10000, true), QStringLiteral("R3/10001"));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM rechnungsnr WHERE r_kreis = 'R%s/'")), qint64(1));
        setzeArbeitsdatum(2024, 4, 2);
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("R{*MM}/"), QString(), 10000, true), QStringLiteral("R4/10002"));
    }

    void weiterePlatzhalter_data()
    {
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QString>("nummer");
        QTest::newRow("Quartal und vierstelliges Jahr") << "R{Q}/{JJJJ}-" << "RI/2024-10001";
        QTest::newRow("zweistelliges Jahr vor vierstelligem") << "{JJ}{JJJJ}" << "24{JJJJ}10001";
        QTest::newRow("nur das erste Vorkommen") << "{MM}-{MM}-" << "3-{MM}-10001";
        QTest::newRow("ohne Platzhalter") << "RE" << "RE10001";
    }
    void weiterePlatzhalter()
    {
        QFETCH(QString, vorlage);
        QFETCH(QString, nummer);
        QCOMPARE(holeRechnungsNr(*m_db, vorlage, QString(), 10000, false), nummer);
    }

    void neuerKreisBeginntBeiEins()
    {
        const QString ini = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        // sIniDatei points into the temporary folder, so the settings the draw saves land there.
        sIniDatei = ini;
        RechNrWechsel = 1;
        // With RechNrWechsel 1, a new circle ignores the start and counts from 1. RechStart
        // becomes 0 in memory and in the ini under Abrechnung, so the circle's next number is
        // RE24-2.
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE{JJ}-"), QString(), RechStart, true), QStringLiteral("RE24-1"));
        QCOMPARE(RechStart, 0);
        QCOMPARE(TIniDatei(ini).liesInt(QStringLiteral("Abrechnung"), QStringLiteral("RechStart"), -1), 0);
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE{JJ}-"), QString(), RechStart, true), QStringLiteral("RE24-2"));
    }

    void kreisNeuBehaeltStartEinmal()
    {
        const QString ini = m_ordner.filePath(QStringLiteral("tarnisel2.ini"));
        sIniDatei = ini;
        RechNrWechsel = 1;
        bRechKreisNeu = true;
        // bRechKreisNeu lets the first circle after the switch keep the start 10000 once: the
        // number is RE3-10001 and RechStart stays 10000. The flag is then cleared in memory and
        // written as 0 to the ini.
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE{MM}-"), QString(), RechStart, true), QStringLiteral("RE3-10001"));
        QVERIFY(!bRechKreisNeu);
        QCOMPARE(RechStart, 10000);
        QCOMPARE(TIniDatei(ini).liesInt(QStringLiteral("Abrechnung"), QStringLiteral("bRechKreisNeu"), -1), 0);
        // The next new circle follows RechNrWechsel.
        setzeArbeitsdatum(2024, 4, 1);
        // April is a new circle and the flag is now off, so it starts at 1.
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE{MM}-"), QString(), RechStart, true), QStringLiteral("RE4-1"));
    }

    void vorschauOhneWirkung()
    {
        holeRechnungsNr(*m_db, QStringLiteral("RE"), QString(), 10000, true);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE"), QString(), 10000, false), QStringLiteral("RE10002"));
        QCOMPARE(anzahlNummern(), qint64(1));
        // A preview of a new circle changes no setting in memory either.
        RechNrWechsel = 1;
        bRechKreisNeu = true;
        // The next calls preview a new circle. With the flag set, the preview keeps the start
        // (10001) and leaves the flag set; without it, it shows 1 and leaves RechStart at 10000.
        // The table still holds one row.
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("NEU"), QString(), 10000, false), QStringLiteral("NEU10001"));
        QVERIFY(bRechKreisNeu);
        bRechKreisNeu = false;
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("NEU"), QString(), 10000, false), QStringLiteral("NEU1"));
        QCOMPARE(RechStart, 10000);
        QCOMPARE(anzahlNummern(), qint64(1));
    }

    void prozentInVorlage()
    {
        try {
            // A % in the template is refused with the template named in the message, and no row is
            // stored; stored circles use %s for a floating month, as kreisLaeuftUeberMonate shows.
            holeRechnungsNr(*m_db, QStringLiteral("RE%d-"), QString(), 10000, true);
            QFAIL("keine Ausnahme");
        } catch (const EFehler& f) {
            QVERIFY(f.meldung().contains(QStringLiteral("RE%d-")));
        }
        QCOMPARE(anzahlNummern(), qint64(0));
    }

    void rechnerBloecke()
    {
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE"), QString(), 10000, true), QStringLiteral("RE10001"));
        // The second computer draws from its own block, RE110001 and RE110002, and the first
        // computer's counter then goes on at RE10002 unaffected.
        nIdBasis = int(nIdBereich);  // the second computer
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE"), QString(), 10000, true), QStringLiteral("RE110001"));
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE"), QString(), 10000, true), QStringLiteral("RE110002"));
        nIdBasis = 0;
        QCOMPARE(holeRechnungsNr(*m_db, QStringLiteral("RE"), QString(), 10000, true), QStringLiteral("RE10002"));
    }

    void abrechnen()
    {
        // The payment text has quotes, a line break and a % sign; the checks further down show it
        // reaches the order unchanged.
        schreibeAuftragMitSofortSkonto(*m_db, QStringLiteral("Zahlbar \"sofort\"\r\nmit 2 % Skonto."));
        schreibe(*m_db, QStringLiteral("leistungen"), QString::fromLatin1("id,bezeichnung,mwst,preis1").split(QLatin1Char(',')),
                 {1, QStringLiteral("Beschlag"), 19.0, 20.0});
        // Group 3 holds 2 x service 1 (Beschlag, 20.00 at 19 %).
        schreibe(*m_db, QStringLiteral("verbindleistgruppe"), QString::fromLatin1("id,leistgruppeindex,typ,index,anzahl").split(QLatin1Char(',')),
                 {1, 3, 0, 1, 2.0});
        schreibePosten(*m_db, 1, 1, 1, 40, 19, 0, 3);

        // The journal is on so that billing's writes are journaled; it is switched off again at
        // the end.
        m_db->setzeJournal(true);
        // Billing draws the number and in the same step marks the order: abgerechnet -1, the
        // working date, and the payment text with skontotage -1 and 2 % discount. Exactly one line
        // gets a freezeLAGrp text naming Beschlag.
        QCOMPARE(rechneAuftragAb(*m_db, 1, true), QStringLiteral("RE10001"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = 1"));
        QCOMPARE(t->feldAlsText("rechnungsnr"), QStringLiteral("RE10001"));
        QCOMPARE(t->feldAlsInt("abgerechnet"), -1);
        QCOMPARE(t->feldAlsFloat("abgerechnetam"), tdArbeitsdatum.datum);
        QCOMPARE(t->feldAlsText("zahlungsart"), QStringLiteral("Zahlbar \"sofort\"\r\nmit 2 % Skonto."));
        QCOMPARE(t->feldAlsInt("skontotage"), -1);
        QCOMPARE(t->feldAlsFloat("skontoprozent"), 2.0);
        QCOMPARE(t->feldAlsFloat("skontobetrag"), 0.0);
        QVERIFY(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag WHERE freezeLAGrp LIKE '#!1l=Beschlag;%'")) == 1);
        auto nr = m_db->oeffneAbfrage(QStringLiteral("SELECT auftragsnr FROM rechnungsnr"));
        // The number row records the order's number, AUF10002, as the test order is written with
        // it.
        QCOMPARE(nr->feldAlsText("auftragsnr"), QStringLiteral("AUF10002"));

        // Billed once: a second call draws nothing.
        QCOMPARE(rechneAuftragAb(*m_db, 1, true), QStringLiteral("RE10001"));
        QCOMPARE(anzahlNummern(), qint64(1));
        // No order: nothing drawn.
        QCOMPARE(rechneAuftragAb(*m_db, 99, true), QString());
        QCOMPARE(anzahlNummern(), qint64(1));
        m_db->setzeJournal(false);
    }

    // The condition chosen in the orders window (its name in zahlungsart) is
    // the one billing copies, not the payment kind's.
    void abrechnenMitGewaehlterKondition()
    {
        schreibeAuftragMitSofortSkonto(*m_db, QStringLiteral("sofort zahlbar"));
        schreibe(*m_db, QStringLiteral("zskonto"), QString::fromLatin1("nid,text,tage,betrag,prozent,rechtext").split(QLatin1Char(',')),
                 {6, QStringLiteral("30 Tage netto"), 30, 0.0, 0.0, QStringLiteral("Zahlbar in 30 Tagen.")});
        // The order names the condition "30 Tage netto". Billing looks it up in zskonto and writes
        // its invoice text, 30 days and 0 %, instead of the 2 % terms seen in abrechnen.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET zahlungsart = '30 Tage netto' WHERE id = 1"));
        rechneAuftragAb(*m_db, 1, true);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = 1"));
        QCOMPARE(t->feldAlsText("zahlungsart"), QStringLiteral("Zahlbar in 30 Tagen."));
        QCOMPARE(t->feldAlsInt("skontotage"), 30);
        QCOMPARE(t->feldAlsFloat("skontoprozent"), 0.0);
    }

    void vorschauDerAbrechnung()
    {
        schreibeAuftrag(*m_db, TTestAuftrag());
        // With false, billing only computes the number: no row is drawn and the order stays
        // unbilled.
        QCOMPARE(rechneAuftragAb(*m_db, 1, false), QStringLiteral("RE10001"));
        QCOMPARE(anzahlNummern(), qint64(0));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT abgerechnet FROM auftrag")), qint64(0));
    }

    void handNummer()
    {
        // With RechNrAuto 0, the number typed into the order is used. The doubled quote in the SQL
        // stores 2024/'17, which billing returns and keeps; it draws no row but still marks the
        // order billed.
        RechNrAuto = 0;
        schreibeAuftrag(*m_db, TTestAuftrag());
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechnungsnr = '2024/''17'"));
        QCOMPARE(rechneAuftragAb(*m_db, 1, true), QStringLiteral("2024/'17"));
        QCOMPARE(anzahlNummern(), qint64(0));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT abgerechnet FROM auftrag")), qint64(-1));
    }

    void fehlschlagLaesstNichtsZurueck()
    {
        schreibeAuftrag(*m_db, TTestAuftrag());
        // The trigger makes billing fail after its number was drawn, when the order is updated.
        m_db->fuehreSkriptAus(QStringLiteral(
            "CREATE TRIGGER sperre BEFORE UPDATE OF rechnungsnr ON auftrag BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
        m_db->setzeJournal(true);
        // Journal line count before billing; the failed draw must not leave a line there either.
        const int zeilenVorher = journalZeilen(m_db->journalDatei()).size();
        QVERIFY_THROWS_EXCEPTION(EFehler, rechneAuftragAb(*m_db, 1, true));
        // Number row, billed flag, journal and transaction depth are all back where they were.
        QCOMPARE(anzahlNummern(), qint64(0));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT abgerechnet FROM auftrag")), qint64(0));
        QCOMPARE(journalZeilen(m_db->journalDatei()).size(), zeilenVorher);
        QCOMPARE(m_db->transaktionsTiefe(), 0);
        m_db->setzeJournal(false);
    }

    void titel_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("barzahlung");
        QTest::addColumn<bool>("rechnung");
        // istRechnungsTitel(titel, barzahlung): the invoice titles count either way, Quittung with
        // cash payment does not, and Barzahlung counts only when barzahlung is true (printing),
        // not in a PDF.
        QTest::newRow("Ihre Rechnung") << "Ihre Rechnung" << false << true;
        QTest::newRow("Abschlagsrechnung") << "Abschlagsrechnung" << false << true;
        QTest::newRow("Quittung") << "Quittung" << true << false;
        QTest::newRow("Barzahlung beim Druck") << "Barzahlung" << true << true;
        QTest::newRow("Barzahlung im PDF") << "Barzahlung" << false << false;
    }
    void titel()
    {
        QFETCH(QString, titel);
        QFETCH(bool, barzahlung);
        QFETCH(bool, rechnung);
        QCOMPARE(istRechnungsTitel(titel, barzahlung), rechnung);
    }

    // A number drawn inside a larger transaction that is then rolled back
    // (a print that failed) leaves its circle new: the one-time exception
    // and the start value stay, memory and ini alike, and the next draw hands
    // out the same number.
    void zurueckgenommeneZiehungLaesstKreisNeu_data()
    {
        QTest::addColumn<bool>("kreisNeu");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<int>("startDanach");
        QTest::newRow("erster Kreis nach dem Wechsel") << true << "RE3-10001" << 10000;
        QTest::newRow("neuer Kreis beginnt bei 1") << false << "RE3-1" << 0;
    }
    void zurueckgenommeneZiehungLaesstKreisNeu()
    {
        QFETCH(bool, kreisNeu);
        QFETCH(QString, nummer);
        QFETCH(int, startDanach);
        const QString ini = m_ordner.filePath(QStringLiteral("kreis.ini"));
        // The ini is removed first, so the check after the rollback shows nothing was written to
        // it.
        QFile::remove(ini);
        sIniDatei = ini;
        RechKreis = QStringLiteral("RE{MM}-");
        RechNrWechsel = 1;
        bRechKreisNeu = kreisNeu;
        schreibeAuftrag(*m_db, TTestAuftrag());
        {
            // The outer transaction stands for the print; leaving the block without confirming
            // rolls back the draw made inside it.
            TTransaktion druck(*m_db);
            QCOMPARE(rechneAuftragAb(*m_db, 1, true), nummer);
            // The printer refuses the job: the print's transaction rolls back.
        }
        QCOMPARE(anzahlNummern(), qint64(0));
        // Flag and start keep the values they had before the draw.
        QCOMPARE(bRechKreisNeu, kreisNeu);
        QCOMPARE(RechStart, 10000);
        QVERIFY(!QFile::exists(ini));
        // The second draw hands out the same number and now takes effect: the flag is cleared, and
        // RechStart is 10000 when the circle kept its start, 0 when it began at 1.
        QCOMPARE(rechneAuftragAb(*m_db, 1, true), nummer);
        QVERIFY(!bRechKreisNeu);
        QCOMPARE(RechStart, startDanach);
    }

    // A print run that fails after drawing a number, at its record (rolled
    // back before the COMMIT) or at the COMMIT itself. Once the printer took
    // the invoice (the run marks its transaction) the number is on paper, so
    // it is never drawn again: its row is written afterwards and journaled
    // when the database takes it, kept in memory when not, and then the end
    // of the transaction (the COMMIT's error, or the rollback) raises it with
    // its order for the run's message. A PDF or an e-mail
    // goes out only after the COMMIT: its number is given back, nothing is
    // written or journaled, and the next invoice gets it.
    void gescheiterterCommitVerbrauchtNummer_data()
    {
        QTest::addColumn<QString>("kreis");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("amCommit");
        QTest::addColumn<bool>("nachgetragen");
        QTest::newRow("Drucker, COMMIT, Zeile nachgetragen") << "RA" << "Drucker" << true << true;
        QTest::newRow("Drucker, COMMIT, nur gemerkt") << "RB" << "Drucker" << true << false;
        QTest::newRow("Drucker, Lauf, Zeile nachgetragen") << "RC" << "Drucker" << false << true;
        QTest::newRow("Drucker, Lauf, nur gemerkt") << "RD" << "Drucker" << false << false;
        QTest::newRow("PDF, COMMIT") << "RE" << "PDF" << true << true;
        QTest::newRow("PDF, Lauf") << "RF" << "PDF" << false << true;
        QTest::newRow("E-Mail, COMMIT") << "RG" << "E-Mail" << true << true;
        QTest::newRow("E-Mail, Lauf") << "RH" << "E-Mail" << false << true;
    }
    void gescheiterterCommitVerbrauchtNummer()
    {
        QFETCH(QString, kreis);
        QFETCH(QString, weg);
        QFETCH(bool, amCommit);
        QFETCH(bool, nachgetragen);
        // Only printer runs mark the transaction below; the PDF and e-mail rows expect their
        // number back.
        const bool behalten = weg == QLatin1String("Drucker");
        RechKreis = kreis;
        // A COMMIT fails on a deferred foreign key broken in its transaction.
        m_db->fuehreSkriptAus(QStringLiteral(
            "PRAGMA foreign_keys = ON;"
            "CREATE TABLE _eltern (id INTEGER PRIMARY KEY);"
            "CREATE TABLE _kind (e INTEGER REFERENCES _eltern (id) DEFERRABLE INITIALLY DEFERRED);"));
        // Without nachgetragen, every later number row also breaks the deferred key. Writing the
        // row after the failure then cannot commit, so the number is only kept in memory.
        if (!nachgetragen)
            m_db->fuehreSkriptAus(QStringLiteral(
                "CREATE TRIGGER _jede_nummer AFTER INSERT ON rechnungsnr BEGIN INSERT INTO _kind VALUES (1); END;"));
        TTestAuftrag zweiter;
        zweiter.id = 2;
        zweiter.auftragsnr = QStringLiteral("AUF10003");
        // Order 1 (AUF10002) is billed in the failing run; order 2 (AUF10003) draws the next
        // number afterwards.
        schreibeAuftrag(*m_db, TTestAuftrag());
        schreibeAuftrag(*m_db, zweiter);
        m_db->setzeJournal(true);
        const QStringList journalVorher = journalZeilen(m_db->journalDatei());
        QStringList gemeldet;  // the numbers the end raised as not stored, with their orders
        {
            TTransaktion druck(*m_db);
            // Each case uses its own circle, so its first number is 10001.
            QCOMPARE(rechneAuftragAb(*m_db, 1, true), kreis + QStringLiteral("10001"));
            if (behalten) m_db->markiereHinaus();
            try {
                if (amCommit) {
                    // An orphan child row breaks the deferred key, so the COMMIT called by
                    // bestaetige fails.
                    m_db->fuehreSqlAus(QStringLiteral("INSERT INTO _kind VALUES (1)"));
                    druck.bestaetige();
                    QFAIL("the COMMIT went through");
                }
                // Otherwise the run's record cannot be written: it rolls back.
                druck.verwerfe();
            } catch (const EFehler& e) {
                // The caught error carries follow-up errors. Each is rethrown to tell a number not
                // stored (reported with its number and order) from any other error, whose text is
                // kept so that it makes the comparison below differ.
                for (const std::exception_ptr& f : e.folgeFehler()) {
                    try {
                        std::rethrow_exception(f);
                    } catch (const ERechnungsNrNichtGespeichert& n) {
                        gemeldet << n.nummer() + QLatin1Char(' ') + n.auftragsNr();
                    } catch (...) {
                        gemeldet << fehlerText(f);
                    }
                }
            }
        }
        // Only a printer run whose number row could not be written reports the number, for example
        // RB10001 AUF10002.
        QCOMPARE(gemeldet, behalten && !nachgetragen ? QStringList{kreis + QStringLiteral("10001 AUF10002")} : QStringList());
        // The order is never marked billed, whatever the path.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT abgerechnet FROM auftrag WHERE id = 1")), qint64(0));
        const bool eingetragen = behalten && nachgetragen;
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM rechnungsnr WHERE auftragsnr = 'AUF10002'")),
                 qint64(eingetragen ? 1 : 0));
        const QStringList neu = journalZeilen(m_db->journalDatei()).mid(journalVorher.size());
        // The journal holds the late insert, with its number, exactly when the row was written;
        // otherwise the journal is unchanged line for line.
        QCOMPARE(neu.filter(QStringLiteral("INSERT INTO rechnungsnr")).size(), eingetragen ? 1 : 0);
        if (eingetragen)
            QVERIFY(neu.filter(QStringLiteral("INSERT INTO rechnungsnr")).front().contains(kreis + QStringLiteral("10001")));
        else
            QCOMPARE(journalZeilen(m_db->journalDatei()), journalVorher);
        m_db->setzeJournal(false);
        // The trigger is dropped before the next draw so that order 2 can be billed. Printer cases
        // then get 10002 because their 10001 is used; PDF and e-mail get 10001 again.
        m_db->fuehreSkriptAus(QStringLiteral("DROP TRIGGER IF EXISTS _jede_nummer;"));
        QCOMPARE(rechneAuftragAb(*m_db, 2, true), kreis + (behalten ? QStringLiteral("10002") : QStringLiteral("10001")));
    }

    void auftragsTitel()
    {
        // An order that does not exist yields vorhanden false, the default title "Ihre Rechnung"
        // and no order number.
        const TAuftragsTitel fehlt = holeAuftragsTitel(*m_db, 5);
        QVERIFY(!fehlt.vorhanden);
        QCOMPARE(fehlt.bezeichnung, QStringLiteral("Ihre Rechnung"));
        QVERIFY(fehlt.auftragsNr.isEmpty());
        schreibeAuftrag(*m_db, TTestAuftrag());
        QCOMPARE(holeAuftragsTitel(*m_db, 1).auftragsNr, QStringLiteral("AUF10002"));
    }
};

TARNISEL_TEST_MAIN(TestRechnungsNr)
#include "tst_rechnungsnr.moc"
