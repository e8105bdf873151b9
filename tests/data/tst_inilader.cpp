/*
 * Tests that the ini loaders fill the program's global settings: defaults when the files are
 * missing, file values when present, the language's own ini, fibu files found whatever their
 * letter case, keys without a value left as they are, and a migration that runs once. Before each
 * test, init calls neueDaten, which gives the test an empty temporary data folder, points the
 * folders there and sets the language names. The settings are globals shared by all tests, so a
 * test that changes one that later tests read sets it back before returning.
 */
#include "TestDateien.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uIniLaden.h"
#include "uTranslate.h"
#include "uOrdner.h"
#include "uUhr.h"

#include <QFile>
#include <QTemporaryDir>

class TestIniLader : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_daten;

    // Replacing m_daten drops the previous temporary folder. The language code is set before
    // setzeSprachabhaengigeNamen so the derived file names follow it, as "en" gives
    // tarnisel_en.ini in englischLiestSeineIni.
    void neueDaten(const QString& spracheKurz = QStringLiteral("de"))
    {
        m_daten = std::make_unique<QTemporaryDir>();
        setzeOrdner(m_daten->path(), m_daten->path());
        sSpracheKurz = spracheKurz;
        setzeSprachabhaengigeNamen();
    }

private Q_SLOTS:
    void init() { neueDaten(); }

    void leereIniGibtVorgaben()
    {
        // The data folder is empty, so no ini supplies a start number; the 10000 set here is what
        // RechStart, sRechNrStart and nRechNrStart are expected to hold afterwards.
        RechStart = 10000;
        ladeDatevIni();
        ladeGripsIni();
        // The Banana booking file name carries a time stamp, so the clock is pinned to 5 March
        // 2024 09:07:03 to give "05.03.2024 09.07.03-tarnisel.txt". It is cleared right after so
        // later calls use the real clock.
        setzeTestUhr(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
        ladeBananaIni();
        setzeTestUhr({});
        ladeRechKreis(RechKreis, RechStart);
        ladeEinstellungenIni();

        QCOMPARE(RechInFiBu, 1);
        QCOMPARE(KasseInFiBu, 1);
        QCOMPARE(RechNrAlpha, 0);
        const QString g = sDatenPfad + "fibu/grips";
        QCOMPARE(sGripsVerzeichnis, g + "/Zero");
        QCOMPARE(sGripsBuchungen, g + "/Zero/tar_buchung.txt");
        QCOMPARE(sGripsKonten, g + "/Zero/tar_konto.txt");
        QCOMPARE(sGripsKostenstellen, g + "/Zero/tar_kost.txt");
        QCOMPARE(sBananaVerzeichnis, sDatenPfad + "fibu/banana");
        QCOMPARE(sBananaBuchungen, sDatenPfad + "fibu/banana/05.03.2024 09.07.03-tarnisel.txt");

        QCOMPARE(RechKreis, QStringLiteral("RE"));
        QCOMPARE(RechStart, 10000);
        QCOMPARE(sRechNrStart, QStringLiteral("10000"));
        QCOMPARE(nRechNrStart, 10000);
        QCOMPARE(bRechKreisNeu, false);
        QCOMPARE(RechNrAuto, 1);
        QCOMPARE(RechNrWechsel, 0);
        QCOMPARE(offeneRechnungen, true);
        QCOMPARE(int(LAGruppeRechnung), 0);
        QCOMPARE(int(LAReihenfolge), 0);
        QCOMPARE(int(PferdStall), 1);
        QCOMPARE(RechpostenBrutto, false);
        QCOMPARE(InfoZeile, QString());
        QCOMPARE(Umsatzsteuer, true);
        // With language "de", the six total labels default to their German words.
        QCOMPARE(QStringList({Summe1, Summe2, Summe3, Summe4, Summe5, Summe6}),
                 QStringList({"Nettobetrag", "Umsatzsteuer", "Rechnungsbetrag", "Rechnungsbetrag minus Skonto",
                              "Stornobetrag", "Rechnungsbetrag mit Kredit"}));
        QCOMPARE(PLZAuto, 1);
        QCOMPARE(BLZAuto, 1);
        QCOMPARE(Logo, sDatenPfad + "reports/Tarnisel.bmp");
        QCOMPARE(LogoProportional, false);
        QCOMPARE(AutoCheckUpdateInternet, true);
        QCOMPARE(bNotizPlainText, false);
        QCOMPARE(int(Schnelleingabe), 0);
        QCOMPARE(iniVersion, 1);
    }

    void gefuellteIniGibtWerte()
    {
        // The files use CRLF line ends. Only Summe1 and Summe6 are given, so Summe2 must keep its
        // default "Umsatzsteuer".
        schreibeDatei(sIniDatei,
                 "[Allgemein]\r\niniVersion=1\r\nLogo=/srv/logo.png\r\nLogoProportional=1\r\n"
                 "AutoCheckUpdateInternet=0\r\nNotiz_ist_PlainText=1\r\n"
                 "[Abrechnung]\r\nRechKreis=RG-\r\nRechStart=500\r\nbRechKreisNEU=1\r\nRechNrAuto=0\r\n"
                 "RechNrWechsel=1\r\noffeneRechnungen=0\r\nLAGruppeRechnung=3\r\nLAReihenfolge=1\r\n"
                 "PferdStall=0\r\nRechpostenBrutto=1\r\nInfozeile=Danke, bis bald!\r\nUmsatzsteuer=0\r\n"
                 "Summe1=Netto\r\nSumme6=Kredit\r\n"
                 "[Kasse]\r\nsBelegPraefixE=EIN\r\nnBelegStartE=7\r\nsBelegPraefixA=AUS\r\nnBelegStartA=9\r\n"
                 "[International]\r\nPLZAuto=0\r\nBLZAuto=0\r\n[Anzeige]\r\nSchnelleingabe=1\r\n");
        schreibeDatei(datevIniDatei(), "[Allgemein]\r\nRechInFiBu=0\r\nKasseInFiBu=0\r\nRechNrAlpha=1\r\n");
        schreibeDatei(gripsIniDatei(), "[Allgemein]\r\nVerzeichnis=/g\r\nBuchungen=/g/b.txt\r\nKonten=/g/k.txt\r\n"
                                  "Kostenstellen=/g/ks.txt\r\n");
        schreibeDatei(bananaIniDatei(), "[Allgemein]\r\nVerzeichnis=/b\r\nBuchungen=/b/x.txt\r\n");

        ladeDatevIni();
        ladeGripsIni();
        ladeBananaIni();
        ladeRechKreis(RechKreis, RechStart);
        ladeEinstellungenIni();

        QCOMPARE(RechInFiBu, 0);
        QCOMPARE(KasseInFiBu, 0);
        QCOMPARE(RechNrAlpha, 1);
        QCOMPARE(QStringList({sGripsVerzeichnis, sGripsBuchungen, sGripsKonten, sGripsKostenstellen}),
                 QStringList({"/g", "/g/b.txt", "/g/k.txt", "/g/ks.txt"}));
        QCOMPARE(sBananaVerzeichnis, QStringLiteral("/b"));
        QCOMPARE(sBananaBuchungen, QStringLiteral("/b/x.txt"));
        QCOMPARE(RechKreis, QStringLiteral("RG-"));
        QCOMPARE(RechStart, 500);
        QCOMPARE(sRechNrStart, QStringLiteral("500"));
        QCOMPARE(nRechNrStart, 500);
        QCOMPARE(bRechKreisNeu, true);
        QCOMPARE(RechNrAuto, 0);
        QCOMPARE(RechNrWechsel, 1);
        QCOMPARE(offeneRechnungen, false);
        QCOMPARE(int(LAGruppeRechnung), 3);
        QCOMPARE(int(LAReihenfolge), 1);
        QCOMPARE(int(PferdStall), 0);
        QCOMPARE(RechpostenBrutto, true);
        QCOMPARE(InfoZeile, QStringLiteral("Danke, bis bald!"));
        QCOMPARE(Umsatzsteuer, false);
        QCOMPARE(Summe1, QStringLiteral("Netto"));
        QCOMPARE(Summe2, QStringLiteral("Umsatzsteuer"));
        QCOMPARE(Summe6, QStringLiteral("Kredit"));
        QCOMPARE(sBelegPraefixE, QStringLiteral("EIN"));
        QCOMPARE(nBelegStartE, 7);
        QCOMPARE(sBelegPraefixA, QStringLiteral("AUS"));
        QCOMPARE(nBelegStartA, 9);
        QCOMPARE(PLZAuto, 0);
        QCOMPARE(BLZAuto, 0);
        QCOMPARE(Logo, QStringLiteral("/srv/logo.png"));
        QCOMPARE(LogoProportional, true);
        QCOMPARE(AutoCheckUpdateInternet, false);
        QCOMPARE(bNotizPlainText, true);
        QCOMPARE(int(Schnelleingabe), 1);
    }

    void englischLiestSeineIni()
    {
        neueDaten(QStringLiteral("en"));
        QCOMPARE(sIniDatei, sDatenPfad + "tarnisel_en.ini");
        // A German ini with a different RechKreis is written as well; getting "INV" proves that
        // only the English file is read.
        schreibeDatei(sDatenPfad + "tarnisel.ini", "[Abrechnung]\r\nRechKreis=DEUTSCH\r\n");
        schreibeDatei(sIniDatei, "[Abrechnung]\r\nRechKreis=INV\r\nRechStart=42\r\n");
        ladeRechKreis(RechKreis, RechStart);
        ladeEinstellungenIni();
        QCOMPARE(RechKreis, QStringLiteral("INV"));
        QCOMPARE(sRechNrStart, QStringLiteral("42"));
        // With no Logo key, the default logo lies in the language's own reports subfolder.
        QCOMPARE(Logo, sDatenPfad + "reports/en/Tarnisel.bmp");
    }

    void fibuDateienInWindowsSchreibung()
    {
        // Folder, file, section and key names differ in letter case from what the loaders use, yet
        // both values are still read.
        schreibeDatei(sDatenPfad + "Fibu/DATEV/Tarnisel_Datev.ini", "[ALLGEMEIN]\r\nrechinfibu=0\r\n");
        schreibeDatei(sDatenPfad + "Fibu/Banana/TARNISEL_BANANA.INI", "[Allgemein]\r\nVerzeichnis=/bn\r\n");
        ladeDatevIni();
        ladeBananaIni();
        QCOMPARE(RechInFiBu, 0);
        QCOMPARE(sBananaVerzeichnis, QStringLiteral("/bn"));
        // RechInFiBu is a global that this test set to 0, so it is put back to 1 for the tests
        // that run after it.
        RechInFiBu = 1;
    }

    void summenUebersetzt()
    {
        neueDaten(QStringLiteral("en"));
        // The language switch as the start makes it, without a window to
        // translate: the totals' words need only the language code.
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        // The language is switched back to German right after loading, yet the totals stay
        // English. This shows their words are fixed when ladeEinstellungenIni runs.
        leiteSprachcodeAb();
        ladeEinstellungenIni();
        setzeUebersetzung(QStringLiteral("deutsch"), testBinOrdner() + QStringLiteral("/"));
        leiteSprachcodeAb();
        QCOMPARE(Summe1, QStringLiteral("Net amount"));
        QCOMPARE(Summe6, QStringLiteral("Invoice amount with credit"));
    }

    void logoNurDateiname()
    {
        // A Logo value without a folder is taken relative to the data folder.
        schreibeDatei(sIniDatei, "[Allgemein]\r\niniVersion=1\r\nLogo=firma.bmp\r\n");
        ladeEinstellungenIni();
        QCOMPARE(Logo, sDatenPfad + "firma.bmp");
    }

    void belegSchluesselBehaltenAktuelleWerte()
    {
        // These four globals get values other than the usual ones before loading from an empty
        // folder. They must come back unchanged, because a missing key leaves them as they were
        // instead of resetting them. Afterwards they are set to E, 1, A and 1000.
        sBelegPraefixE = QStringLiteral("X");
        nBelegStartE = 55;
        sBelegPraefixA = QStringLiteral("Y");
        nBelegStartA = 66;
        ladeEinstellungenIni();
        QCOMPARE(sBelegPraefixE, QStringLiteral("X"));
        QCOMPARE(nBelegStartE, 55);
        QCOMPARE(sBelegPraefixA, QStringLiteral("Y"));
        QCOMPARE(nBelegStartA, 66);
        sBelegPraefixE = QStringLiteral("E");
        nBelegStartE = 1;
        sBelegPraefixA = QStringLiteral("A");
        nBelegStartA = 1000;
    }

    void migrationEinmal()
    {
        // This ini has no iniVersion. Loading it removes the old list layout section, writes
        // iniVersion=1 and keeps the other sections such as frmKunden.
        schreibeDatei(sIniDatei, "[Allgemein]\r\nlogin=0\r\n[frmMahnung.lstvMahnungen]\r\nwidth_0=80\r\n"
                            "[frmKunden]\r\nFenster=1,2,3,4\r\n");
        ladeEinstellungenIni();
        {
            const TIniDatei ini(sIniDatei);
            QVERIFY(!ini.hatAbschnitt("frmMahnung.lstvMahnungen"));
            QCOMPARE(ini.liesInt("Allgemein", "iniVersion", 0), 1);
            QCOMPARE(ini.liesText("frmKunden", "Fenster"), QStringLiteral("1,2,3,4"));
        }
        // A list layout stored afterwards survives the next login.
        {
            // The block ends this TIniDatei before the next load. That load sees iniVersion
            // already at 1, so the stored width of 90 is kept.
            TIniDatei ini(sIniDatei);
            ini.schreibeInt("frmMahnung.lstvMahnungen", "width_0", 90);
        }
        ladeEinstellungenIni();
        QCOMPARE(TIniDatei(sIniDatei).liesInt("frmMahnung.lstvMahnungen", "width_0", 0), 90);
    }
};

TARNISEL_TEST_MAIN(TestIniLader)
#include "tst_inilader.moc"
