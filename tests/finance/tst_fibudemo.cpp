// The demo database hands its last quarter (April to June 2025) over to each
// bookkeeping program as a configured company's would: the check list finds
// no faulty row, the run is not refused, and a second run hands over the
// payments received for the invoices of the first.
#include "FiBuTestHilfe.h"
#include "KasseTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "fibuBuchungU.h"
#include "fibuLaufU.h"
#include "fibuPruefungU.h"
#include "uGlobal.h"
#include "uSettings.h"
#include "uUhr.h"

#include <QTemporaryDir>

class TestFiBuDemo : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

    // The verdicts of the faulty rows, for the message of a failure.
    static QString fehlerhafteZeilen(const TFiBuPruefung& pruefung)
    {
        QStringList zeilen;
        for (const TFiBuPruefZeile& z : pruefung.zeilen)
            if (z.fehlerhaft) zeilen << z.spalten[fsId] + QStringLiteral(": ") + z.spalten[fsTauglichkeit];
        return zeilen.join(QLatin1Char('\n'));
    }

private Q_SLOTS:
    void init()
    {
        m_db = oeffneDemoKopie(m_ordner.path());
        ladeSettings(*m_db);
        sDatenPfad = m_ordner.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        RechInFiBu = 1;
        KasseInFiBu = 1;
        RechNrAlpha = 0;
        OPOSInFiBu = 1;
        sGripsVerzeichnis = sDatenPfad + QStringLiteral("fibu/grips/Zero");
        sGripsBuchungen = sGripsVerzeichnis + QStringLiteral("/tar_buchung.txt");
        sGripsKostenstellen = sGripsVerzeichnis + QStringLiteral("/tar_kost.txt");
        sBananaVerzeichnis = sDatenPfad + QStringLiteral("fibu/banana");
        sBananaBuchungen = sBananaVerzeichnis + QStringLiteral("/tarnisel.txt");
        setzeTestUhr(QDateTime(QDate(2025, 7, 2), QTime(10, 0)));
        installiereKonverter();
        const QByteArray spalten = "[Feld1]\r\nTyp=DATUM\r\nExTitel=Date\r\n[Feld2]\r\nTyp=BELEGNR\r\nExTitel=Doc\r\n"
                                   "[Feld3]\r\nTyp=BUCHUNGSTEXT\r\nExTitel=Description\r\n"
                                   "[Feld4]\r\nTyp=KONTO_SOLL\r\nExTitel=AccountDebit\r\n"
                                   "[Feld5]\r\nTyp=KONTO_HABEN\r\nExTitel=AccountCredit\r\n"
                                   "[Feld6]\r\nTyp=BETRAG\r\nExTitel=Amount\r\n[Feld7]\r\nTyp=MWST\r\nExTitel=Vat\r\n";
        schreibeDatei(bananaSpaltenDatei(), spalten);
        schreibeDatei(flexFibuSpaltenDatei(), spalten);
    }
    void cleanup()
    {
        m_db.reset();
        setzeTestUhr({});
    }

    void letztesQuartalOhneAblehnung_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("istVersteuerung");
        for (const char* system : {"DATEV", "DATEVCSV", "Grips", "Banana", "FlexFibu"}) {
            QTest::addRow("%s, Ist", system) << QString::fromLatin1(system) << 1;
            QTest::addRow("%s, Soll", system) << QString::fromLatin1(system) << 0;
        }
    }
    void letztesQuartalOhneAblehnung()
    {
        QFETCH(QString, system);
        QFETCH(int, istVersteuerung);
        TFibuOptions optionen;
        optionen.istVersteuerung = quint8(istVersteuerung);
        optionen.zeitraum = QStringLiteral("2. Quartal 2025");
        for (const int lauf : {1, 2}) {
            TFiBuEinstellungen e = fiBuEinstellungen(*m_db, tag(2025, 4, 1), tag(2025, 6, 30));
            e.system = system;
            const TFiBuPruefung pruefung = fuelleFiBuListe(*m_db, optionen, TFiBuAnsicht(), e);
            QVERIFY2(pruefung.fehlerhaft == 0, qPrintable(fehlerhafteZeilen(pruefung)));
            QCOMPARE(laufHindernis(pruefung, e, false), QString());
            const TFiBuErgebnis r = exportiereFiBu(*m_db, optionen, false, e);
            QVERIFY2(r.ok, qPrintable(r.meldung));
            QVERIFY(r.anzahl > 0);
            QCOMPARE(r.ausgelassen + r.ohnePosten, 0);
            // The first run hands over the invoices and the cash book; what
            // is left are the payments received for those invoices, which
            // the second run hands over.
            const TFiBuPruefung danach = fuelleFiBuListe(*m_db, optionen, TFiBuAnsicht(), e);
            if (lauf == 2) {
                QCOMPARE(danach.alle, 0);
                continue;
            }
            QVERIFY(danach.alle > 0);
            for (const TFiBuPruefZeile& z : danach.zeilen) QCOMPARE(z.art, int(baZahlung));
        }
    }
};

TARNISEL_TEST_MAIN(TestFiBuDemo)
#include "tst_fibudemo.moc"
