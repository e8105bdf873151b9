/*
 * Qt Test slots for the program-wide globals and the helpers around them: start values, constant
 * tables, data and program folders, language-dependent file names, database path, amount parsing,
 * text formatting, mail links and starting programs. The slots share global state. setzeOrdner
 * sets sDatenPfad and sProgPfad, ladeSprache reads lang.ini, and setzeSprachabhaengigeNamen
 * derives sIniDatei and the report paths from that. So a slot that loads another language sets
 * sSprache and sSpracheKurz back to German before it ends. QTest runs the slots in declaration
 * order, so anfangswerte sees the globals before any other slot has touched them.
 */
#include "TestDateien.h"
#include "TestMain.h"
#include "uAllgemein.h"
#include "uProzess.h"
#include "uDateiLesen.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uOrdner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestGlobal : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Runs first, so it checks the values the globals hold at program start, before any slot or
    // setter has changed them.
    void anfangswerte()
    {
        QCOMPARE(Eurofaktor1, 1.0);
        QCOMPARE(RechKreis, QStringLiteral("RECH"));
        QCOMPARE(RechStart, 10000);
        QCOMPARE(nRechNrStart, 10000);
        QCOMPARE(sRechNrStart, QStringLiteral("10000"));
        QCOMPARE(bRechKreisNeu, false);
        QCOMPARE(sAuftragPraefix, QStringLiteral("AUF"));
        QCOMPARE(sBelegPraefixE, QStringLiteral("E"));
        QCOMPARE(nBelegStartE, 1);
        QCOMPARE(sBelegPraefixA, QStringLiteral("A"));
        QCOMPARE(nBelegStartA, 1000);
        QCOMPARE(OPOSInFiBu, 0);
        QCOMPARE(RechInFiBu, 1);
        QCOMPARE(KasseInFiBu, 1);
        QCOMPARE(RechNrAlpha, 0);
        QCOMPARE(int(nabrechnungstyp), 0);
        QCOMPARE(bErstesAnzeigen, true);
        QCOMPARE(sReportPfad, QStringLiteral("reports"));
        QCOMPARE(bDebug, false);
    }

    void konstanteTabellen()
    {
        // The table texts are UTF-8 char strings, so they go through fromUtf8 before they are
        // compared; the umlaut and ß would not match otherwise.
        QCOMPARE(QString::fromUtf8(aStellungVorne[0].text), QStringLiteral("regelmäßig"));
        QCOMPARE(QString::fromUtf8(aStellungVorne[3].bild), QStringLiteral("VO_ZEHENWEIT"));
        QCOMPARE(QString::fromUtf8(aStellungHinten[3].text), QStringLiteral("zeheneng"));
        QCOMPARE(QString::fromUtf8(aStellungHinten[4].bild), QStringLiteral("HI_KUHHESSIG"));
        QCOMPARE(QString::fromUtf8(aPostenArten.lang[0]), QStringLiteral("< Lst.gruppe >"));
        QCOMPARE(QString::fromUtf8(aPostenArten.kurz[3]), QStringLiteral("man."));
        QCOMPARE(QString::fromUtf8(aPostenArten.tabelle[2]), QStringLiteral("artikel"));
        QCOMPARE(QString::fromUtf8(aPreisArten[1]), QStringLiteral("Brutto"));
        // 0xBBGGRR: yellow active time is red 254, green 255, blue 151.
        QCOMPARE(planerFarbschemata[1].aktiv, 0x97FFFEu);
        QCOMPARE(planerFarbschemata[0].inaktiv, 0xE9CDBEu);
        QCOMPARE(planerFarbschemata[0].spur, 0x0000FFu);
    }

    void datenPfad()
    {
        // The old value is kept so the environment can be put back; isNull tells an unset variable
        // from one set to an empty text.
        const QByteArray alt = qgetenv("APPDATA");
        qputenv("APPDATA", m_ordner.path().toUtf8());
        // With APPDATA set, the data folder is APPDATA plus the program's folder name and a
        // closing slash.
        QCOMPARE(ermittleDatenPfad(), m_ordner.path() + "/dasTarnisel/");
        qunsetenv("APPDATA");
        // Without APPDATA, the generic data location of QStandardPaths takes its place, with the
        // same folder name appended.
        QCOMPARE(ermittleDatenPfad(),
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/dasTarnisel/");
        if (!alt.isNull()) qputenv("APPDATA", alt);
    }

    void sprachabhaengigeNamen_data()
    {
        QTest::addColumn<QByteArray>("langIni");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("reports");
        // Without lang.ini, German is used with the plain tarnisel.ini. A short code such as en
        // gives tarnisel_en.ini and reports/en. Section and key names match in any case. A short
        // code that holds a path, as in ../x, is refused, and the whole row falls back to German,
        // the language name x as well.
        QTest::newRow("ohne lang.ini") << QByteArray() << "deutsch" << "de" << "tarnisel.ini" << "reports";
        QTest::newRow("englisch") << QByteArray("[Allgemein]\r\nSprache=english\r\nSpracheKurz=en\r\n")
                                  << "english" << "en" << "tarnisel_en.ini" << "reports/en";
        QTest::newRow("Gross und klein") << QByteArray("[ALLGEMEIN]\r\nsprache=dansk\r\nsprachekurz=dk\r\n")
                                         << "dansk" << "dk" << "tarnisel_dk.ini" << "reports/dk";
        QTest::newRow("Code mit Pfad") << QByteArray("[Allgemein]\r\nSprache=x\r\nSpracheKurz=../x\r\n")
                                       << "deutsch" << "de" << "tarnisel.ini" << "reports";
    }
    void sprachabhaengigeNamen()
    {
        QFETCH(QByteArray, langIni);
        QFETCH(QString, sprache);
        QFETCH(QString, kurz);
        QFETCH(QString, ini);
        QFETCH(QString, reports);
        QTemporaryDir daten;
        // An empty langIni means no lang.ini is written at all, which is not the same as an empty
        // file.
        if (!langIni.isEmpty()) schreibeDatei(daten.filePath("lang.ini"), langIni);
        setzeOrdner(daten.path(), QStringLiteral("/opt/tarnisel"));
        // setzeOrdner ends both folders with a slash; the ini and report names below are built on
        // that.
        QCOMPARE(sDatenPfad, daten.path() + "/");
        QCOMPARE(sProgPfad, QStringLiteral("/opt/tarnisel/"));
        // The names can only be derived once the language has been read, so this order is needed.
        ladeSprache();
        setzeSprachabhaengigeNamen();
        QCOMPARE(sSprache, sprache);
        QCOMPARE(sSpracheKurz, kurz);
        QCOMPARE(sIniDatei, daten.path() + "/" + ini);
        QCOMPARE(sReportPfad, reports);
        // The original report folder always sits below the language's report folder, here
        // reports/original or reports/en/original.
        QCOMPARE(sOriginalPfad, reports + "/original");
    }

    void pfadOhneGrossKlein_data()
    {
        QTest::addColumn<QStringList>("vorhanden");  // files made in the folder
        QTest::addColumn<QString>("gesucht");
        QTest::addColumn<QString>("erwartet");
        // Each part of the path is matched without regard to case. A part that is not found keeps
        // the spelling that was asked for, so the first row returns the request unchanged. In the
        // last row only FIBU exists, so that part takes the found case and the rest stays
        // lowercase.
        QTest::newRow("fehlt") << QStringList() << "fibu/datev/tarnisel_datev.ini"
                               << "fibu/datev/tarnisel_datev.ini";
        QTest::newRow("Windows-Schreibung") << QStringList{"Fibu/DATEV/Tarnisel_Datev.ini"}
                                            << "fibu/datev/tarnisel_datev.ini" << "Fibu/DATEV/Tarnisel_Datev.ini";
        // With two files that differ only in case, the exact spelling wins over the first
        // case-insensitive match.
        QTest::newRow("genaue zuerst") << QStringList{"TARNISEL.INI", "tarnisel.ini"} << "tarnisel.ini"
                                       << "tarnisel.ini";
        QTest::newRow("nur der Ordner da") << QStringList{"FIBU/x.txt"} << "fibu/grips/tarnisel_grips.ini"
                                           << "FIBU/grips/tarnisel_grips.ini";
    }
    void pfadOhneGrossKlein()
    {
        QFETCH(QStringList, vorhanden);
        QFETCH(QString, gesucht);
        QFETCH(QString, erwartet);
        QTemporaryDir ordner;
        for (const QString& datei : vorhanden) schreibeDatei(ordner.filePath(datei));
        QCOMPARE(::pfadOhneGrossKlein(ordner.path() + "/", gesucht), ordner.path() + "/" + erwartet);
    }

    void iniDateienInWindowsSchreibung()
    {
        // A data folder copied from Windows keeps the case its files had there.
        QTemporaryDir daten;
        // Data and program folder are the same temporary folder here.
        setzeOrdner(daten.path(), daten.path());
        schreibeDatei(daten.filePath("LANG.INI"), "[Allgemein]\r\nSprache=english\r\nSpracheKurz=en\r\n");
        schreibeDatei(daten.filePath("Tarnisel_EN.ini"));
        ladeSprache();
        setzeSprachabhaengigeNamen();
        QCOMPARE(sSpracheKurz, QStringLiteral("en"));
        // The ini name is found in the Windows case Tarnisel_EN.ini, not built as tarnisel_en.ini;
        // LANG.INI is found the same way.
        QCOMPARE(sIniDatei, daten.filePath("Tarnisel_EN.ini"));
        // Puts German back so the slots after this one find the default language.
        sSprache = QStringLiteral("deutsch");
        sSpracheKurz = QStringLiteral("de");
    }

    // The first start in English keeps the database folder and the window
    // placements of the German settings; an English ini of its own is left
    // as it is.
    void spracheWechselnBehaeltEinstellungen()
    {
        QTemporaryDir daten;
        setzeOrdner(daten.path(), daten.path());
        schreibeDatei(daten.filePath("tarnisel.ini"),
                      "[Allgemein]\r\ndb_pfad=/srv/firma\r\n[frmPferde]\r\nFenster=10;20;500;700\r\n");
        schreibeDatei(daten.filePath("lang.ini"), "[Allgemein]\r\nSprache=english\r\nSpracheKurz=en\r\n");
        ladeSprache();
        setzeSprachabhaengigeNamen();
        // No English ini exists yet, so the German one is taken over: db_pfad and the window
        // placement are found there afterwards.
        uebernimmEinstellungenInNeueSprache();
        QCOMPARE(sIniDatei, daten.filePath("tarnisel_en.ini"));
        // setzeDatenbankPfad reads db_pfad from sIniDatei and ends it with a slash, so /srv/firma
        // becomes /srv/firma/.
        setzeDatenbankPfad();
        QCOMPARE(Pfad, QStringLiteral("/srv/firma/"));
        QCOMPARE(TIniDatei(sIniDatei).liesText("frmPferde", "Fenster"), QStringLiteral("10;20;500;700"));

        TIniDatei englisch(sIniDatei);
        englisch.schreibeText("Allgemein", "db_pfad", "/srv/englisch");
        QVERIFY(englisch.speichere());
        // Now the English ini exists, so a second call leaves it alone, and the value written
        // there stays.
        uebernimmEinstellungenInNeueSprache();
        setzeDatenbankPfad();
        QCOMPARE(Pfad, QStringLiteral("/srv/englisch/"));
        // Back to German for the later slots.
        sSprache = QStringLiteral("deutsch");
        sSpracheKurz = QStringLiteral("de");
    }

    // A German ini that cannot be taken over (it is refused as too large, or
    // the new one cannot be written) is said with the file and the reason.
    void spracheWechselnOhneKopie_data()
    {
        QTest::addColumn<bool>("lesen");
        QTest::newRow("deutsche Ini abgelehnt") << true;
        QTest::newRow("neue Ini nicht geschrieben") << false;
    }
    void spracheWechselnOhneKopie()
    {
        // lesen true makes the German ini one byte larger than the limit for settings files. lesen
        // false gives it valid content, but blocks the place where the English ini is to be
        // written.
        QFETCH(bool, lesen);
        QTemporaryDir daten;
        setzeOrdner(daten.path(), daten.path());
        QFile deutsch(daten.filePath("tarnisel.ini"));
        QVERIFY(deutsch.open(QIODevice::WriteOnly));
        // resize on the open, empty file sets its length without writing content, which is enough
        // to exceed the limit.
        if (lesen) QVERIFY(deutsch.resize(dateiGrenze(TDateiArt::Einstellungen) + 1));
        else deutsch.write("[Allgemein]\r\ndb_pfad=/srv/firma\r\n");
        deutsch.close();
        schreibeDatei(daten.filePath("lang.ini"), "[Allgemein]\r\nSprache=english\r\nSpracheKurz=en\r\n");
        ladeSprache();
        setzeSprachabhaengigeNamen();
        // A dangling link where the new ini is to be written: the rename of
        // the copy would replace it, its folder refuses the link's target.
        if (!lesen) QVERIFY(QFile::link(daten.filePath("fehlt/ziel.ini"), sIniDatei));
        const QString fehler = uebernimmEinstellungenInNeueSprache();
        // Only the start of the message is compared, because the reason follows after it.
        const QString erwartet = lesen ? QStringLiteral("Die Datei %1 ist größer als").arg(deutsch.fileName())
                                       : QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n").arg(sIniDatei);
        QVERIFY2(fehler.startsWith(erwartet), qPrintable(fehler));
        // Back to German for the later slots.
        sSprache = QStringLiteral("deutsch");
        sSpracheKurz = QStringLiteral("de");
    }

    void datenbankPfad_data()
    {
        QTest::addColumn<QString>("dbPfad");
        // The data folder is only known at run time, so the placeholder is replaced in the test
        // slot.
        QTest::addColumn<QString>("erwartet");  // "DATEN" stands for the data folder
        // A missing key or one of blanks only gives the data folder. An absolute path gets exactly
        // one closing slash. A relative path is trimmed of blanks and placed inside the data
        // folder.
        QTest::newRow("ohne Schluessel") << QString() << "DATEN";
        QTest::newRow("nur Blanks") << "   " << "DATEN";
        QTest::newRow("eigener Ordner") << "/srv/tarnisel" << "/srv/tarnisel/";
        QTest::newRow("mit Schraegstrich") << "/srv/tarnisel/" << "/srv/tarnisel/";
        // The two string literals join into DATENfirma/, so the placeholder takes the data folder
        // in front of firma/.
        QTest::newRow("relativ im Datenordner") << "firma" << "DATEN" "firma/";
        QTest::newRow("relativ mit Blanks") << " firma/db " << "DATEN" "firma/db/";
    }
    void datenbankPfad()
    {
        QFETCH(QString, dbPfad);
        QFETCH(QString, erwartet);
        QTemporaryDir daten;
        setzeOrdner(daten.path(), daten.path());
        // The short code de makes sIniDatei the German tarnisel.ini in the fresh folder.
        sSpracheKurz = QStringLiteral("de");
        setzeSprachabhaengigeNamen();
        // A null dbPfad writes no ini at all, while the blank row writes the key with blanks.
        if (!dbPfad.isNull()) {
            TIniDatei ini(sIniDatei);
            ini.schreibeText("Allgemein", "db_pfad", dbPfad);
            QVERIFY(ini.speichere());
        }
        setzeDatenbankPfad();
        // Replaces the five characters of DATEN with the data folder, which already ends in a
        // slash.
        if (erwartet.startsWith("DATEN")) erwartet.replace(0, 5, sDatenPfad);
        QCOMPARE(Pfad, erwartet);
    }

    void programmOrdner()
    {
        // The program folder is the application's folder with a closing slash.
        QCOMPARE(ermittleProgPfad(), QCoreApplication::applicationDirPath() + "/");
    }

    void programmVersion()
    {
        // Starting at 9 makes a call that leaves its outputs untouched fail the comparison.
        quint16 a = 9, b = 9, c = 9, d = 9;
        holeProgrammVersion(a, b, c, d);
        // The four parts read from the program must give back the build's version text.
        QCOMPARE(QStringLiteral("%1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d), QStringLiteral(TARNISEL_VERSION));
        // An empty text sets all four parts to 0, not leaving the 9s from before.
        versionAusText(QString(), a, b, c, d);
        QVERIFY(a == 0 && b == 0 && c == 0 && d == 0);
        // Four dotted numbers go into the four parts in order; 558 shows the last part is not
        // limited to one digit.
        versionAusText(QStringLiteral("7.1.0.558"), a, b, c, d);
        QVERIFY(a == 7 && b == 1 && c == 0 && d == 558);
    }

    void keinDebugger()
    {
        // ctest runs the test without a tracer.
        if (qEnvironmentVariableIsSet("TARNISEL_UNTER_DEBUGGER")) QSKIP("run under a debugger");
        // Set TARNISEL_UNTER_DEBUGGER to run the slot under a debugger, where the check would
        // fail.
        QVERIFY(!debuggerAktiv());
    }

    void formatiereBLZ_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        // Blanks are dropped, at most the first eight digits are kept, and they are grouped 3, 3
        // and 2. 3704004499 keeps 37040044 and gives 370 400 44. Shorter input is grouped as far
        // as its digits reach, so 37040 becomes 370 40.
        QTest::newRow("acht Ziffern") << "37040044" << "370 400 44";
        QTest::newRow("Blanks woanders") << "3 7040 0 44" << "370 400 44";
        QTest::newRow("schon gruppiert") << "370 400 44" << "370 400 44";
        QTest::newRow("zu lang") << "3704004499" << "370 400 44";
        QTest::newRow("fuenf") << "37040" << "370 40";
        QTest::newRow("drei") << "370" << "370";
        QTest::newRow("leer") << "" << "";
    }
    void formatiereBLZ()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(::formatiereBLZ(text), erwartet);
    }

    void entferneLeerzeichen()
    {
        // Only blanks are removed; the second line shows a tab stays.
        QCOMPARE(::entferneLeerzeichen(QStringLiteral(" DE 89 3704 ")), QStringLiteral("DE893704"));
        QCOMPARE(::entferneLeerzeichen(QStringLiteral("a\tb")), QStringLiteral("a\tb"));
    }

    void textZuBetrag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("erwartet");
        QTest::addColumn<bool>("englisch");
        QTest::newRow("Waehrung davor") << "EUR 12,50" << 12.5 << false;
        QTest::newRow("Zeichen danach") << "12,50 €" << 12.5 << false;
        QTest::newRow("negativ") << "-3,1" << -3.1 << false;
        QTest::newRow("ganz") << "7" << 7.0 << false;
        // The result is rounded to four decimals: 1,23456 gives 1.2346, while 1,2345 in a later
        // row stays as it is.
        QTest::newRow("vier Nachkommastellen") << "1,23456" << 1.2346 << false;
        // Typed amounts are read as every typed number: thousands grouped.
        QTest::newRow("Tausender") << "1.234,50 €" << 1234.5 << false;
        // In the German settings a lone dot before two digits is the decimal separator, so 12.50
        // is 12.5.
        QTest::newRow("Punkt") << "12.50" << 12.5 << false;
        // What a user types around a number: blanks and the currency, in any
        // case, before or after it.
        QTest::newRow("Leerzeichen") << " 1 234,50 " << 1234.5 << false;
        QTest::newRow("Euro danach") << "12,50 Euro" << 12.5 << false;
        QTest::newRow("euro klein davor") << "euro12" << 12.0 << false;
        QTest::newRow("eur klein danach") << "-7,5eur" << -7.5 << false;
        QTest::newRow("Zeichen davor, Name danach") << "€ 3 EUR" << 3.0 << false;
        // The slot sets the base currency to CHF, so chf is taken as a currency in any case. USD
        // in the error rows is refused.
        QTest::newRow("Basiswaehrung") << "12,5 chf" << 12.5 << false;
        QTest::newRow("Plus") << "+5" << 5.0 << false;
        // A blank inside the number only separates thousands groups; the
        // settings' thousands separator followed by groups of three digits
        // and no decimal separator groups thousands too.
        QTest::newRow("Leerzeichen Tausender") << "1 234,56" << 1234.56 << false;
        QTest::newRow("Leerzeichen Tausender ganz") << "12 345" << 12345.0 << false;
        QTest::newRow("Punkt Tausender") << "1.234" << 1234.0 << false;
        QTest::newRow("Punkt Zehntausender") << "12.345" << 12345.0 << false;
        QTest::newRow("Punkt Tausender mit Zeichen") << "1.234 €" << 1234.0 << false;
        QTest::newRow("Minus, Leerzeichen") << "- 12,50" << -12.5 << false;
        // A lone separator before one, two or four digits, or after a first
        // group beginning with 0, is the decimal separator.
        QTest::newRow("Null vor dem Punkt") << "0.125" << 0.125 << false;
        QTest::newRow("Komma eine Stelle") << "12,5" << 12.5 << false;
        QTest::newRow("Punkt eine Stelle") << "1.5" << 1.5 << false;
        QTest::newRow("Komma vier Stellen") << "1,2345" << 1.2345 << false;
        // The English settings group thousands with a comma.
        QTest::newRow("englisch Tausender") << "1,234" << 1234.0 << true;
        // In the English settings the dot is decimal and the comma groups thousands, yet a comma
        // before two digits is still read as decimal, as in 12,50.
        QTest::newRow("englisch Punkt") << "1.234" << 1.234 << true;
        QTest::newRow("englisch Komma zwei Stellen") << "12,50" << 12.5 << true;
        QTest::newRow("englisch Leerzeichen Tausender") << "1 234.56" << 1234.56 << true;
    }
    void textZuBetrag()
    {
        QFETCH(QString, text);
        QFETCH(double, erwartet);
        QFETCH(bool, englisch);
        // The base currency and the format settings are globals, so they are saved here and set
        // back before the comparison. A failing QCOMPARE returns from the slot at once and would
        // leave them changed for later rows.
        const QString basis = Basiswaehrung;
        const TFormatEinstellungen format = formatEinstellungen();
        Basiswaehrung = QStringLiteral("CHF");
        if (englisch)
            uebernehmeFormatEinstellungen(formatAusLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        const double gelesen = ::textZuBetrag(text);
        Basiswaehrung = basis;
        uebernehmeFormatEinstellungen(format);
        QCOMPARE(gelesen, erwartet);
    }

    void textZuBetragFehler_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        // The message quotes what was typed.
        QTest::newRow("nur Waehrung") << "EUR" << "'EUR' ist kein gültiger Fließkommawert";
        QTest::newRow("Gruppen falsch") << "1.23,50" << "'1.23,50' ist kein gültiger Fließkommawert";
        QTest::newRow("Schraegstrich") << "1/2" << "'1/2' ist kein gültiger Fließkommawert";
        // A letter inside or around the number is a typo, never dropped.
        QTest::newRow("Buchstabe") << "a" << "'a' ist kein gültiger Fließkommawert";
        QTest::newRow("Buchstabe in der Zahl") << "12a5" << "'12a5' ist kein gültiger Fließkommawert";
        QTest::newRow("O statt Null") << "1O,50" << "'1O,50' ist kein gültiger Fließkommawert";
        QTest::newRow("Exponent") << "1e3" << "'1e3' ist kein gültiger Fließkommawert";
        QTest::newRow("Waehrung in der Mitte") << "12EUR50" << "'12EUR50' ist kein gültiger Fließkommawert";
        QTest::newRow("andere Waehrung") << "12 USD" << "'12 USD' ist kein gültiger Fließkommawert";
        QTest::newRow("Prozent") << "12%" << "'12%' ist kein gültiger Fließkommawert";
        // A blank between digits that does not separate thousands groups.
        QTest::newRow("Leerzeichen in der Zahl") << "12 5" << "'12 5' ist kein gültiger Fließkommawert";
        QTest::newRow("Leerzeichen vor dem Komma") << "1 2,50" << "'1 2,50' ist kein gültiger Fließkommawert";
        QTest::newRow("Leerzeichen am Komma") << "12 ,50" << "'12 ,50' ist kein gültiger Fließkommawert";
        QTest::newRow("Leerzeichen nach dem Komma") << "1,2 5" << "'1,2 5' ist kein gültiger Fließkommawert";
    }
    void textZuBetragFehler()
    {
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        // Any text without an EConvertError fails the row. The message must match in full, with
        // the typed text quoted.
        try {
            ::textZuBetrag(text);
            QFAIL("no error");
        } catch (const EConvertError& fehler) {
            QCOMPARE(fehler.meldung(), meldung);
        }
    }

    void entferneHtmlTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        // Everything from a < to the next > is removed. A lone > is dropped, which leaves the two
        // blanks of a > b. An unclosed < drops the rest of the text.
        QTest::newRow("Schrift") << "<font color=\"#FF0000\">rot</font>" << "rot";
        QTest::newRow("einzelnes >") << "a > b" << "a  b";
        QTest::newRow("offener Tag") << "a <b" << "a ";
        QTest::newRow("ohne Tags") << "Stall" << "Stall";
    }
    void entferneHtmlTags()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(::entferneHtmlTags(text), erwartet);
    }

    void holeHtmlFarbe_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("erwartet");
        // Gives the six hex digits of the first font colour without the #. It gives an empty text
        // when there is no colour or the closing quote is missing.
        QTest::newRow("Farbe") << "<font color=\"#00FF80\">x</font>" << "00FF80";
        QTest::newRow("erste Farbe") << "<font color=\"#111111\">a</font><font color=\"#222222\">b" << "111111";
        QTest::newRow("ohne Farbe") << "<b>fett</b>" << "";
        QTest::newRow("ohne Ende") << "<font color=\"#123456" << "";
    }
    void holeHtmlFarbe()
    {
        QFETCH(QString, html);
        QFETCH(QString, erwartet);
        QCOMPARE(::holeHtmlFarbe(html), erwartet);
    }

    void pruefeEMail_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("betreff");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        // A query is added only when there is a subject; Body then follows even when empty.
        // Subject and body are percent-encoded as UTF-8, so & becomes %26 and ü becomes %C3%BC.
        QTest::newRow("nur Adresse") << "info@example.org" << "" << "" << "mailto:info@example.org";
        QTest::newRow("mit Betreff") << "a@b.de" << "Frage" << "" << "mailto:a@b.de?subject=Frage&Body=";
        QTest::newRow("Zeichen kodiert") << "a@b.de" << "A&B" << "x=1 ü"
                                         << "mailto:a@b.de?subject=A%26B&Body=x%3D1%20%C3%BC";
    }
    void pruefeEMail()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, betreff);
        QFETCH(QString, text);
        QFETCH(QString, link);
        QList<QUrl> geoeffnet;
        // Instead of opening a mail program, the opener only records each URL and reports success.
        // It is reset to its default right after the call.
        setzeUrlOeffner([&](const QUrl& url) { geoeffnet << url; return true; });
        QVERIFY(::pruefeEMail(adresse, betreff, text));
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet.size(), 1);
        // FullyEncoded is needed to compare the percent-encoded form of the link.
        QCOMPARE(geoeffnet.first().toString(QUrl::FullyEncoded), link);
    }

    void pruefeEMailOhneAdresse()
    {
        auto& dialoge = installiereTestDialoge();
        int geoeffnet = 0;
        setzeUrlOeffner([&](const QUrl&) { ++geoeffnet; return true; });
        // An empty address opens no URL, returns false and shows a single message, which the test
        // dialogs capture.
        QVERIFY(!::pruefeEMail(QString(), QStringLiteral("x"), QString()));
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet, 0);
        QCOMPARE(dialoge.texte(), QStringList({QStringLiteral("Keine e-Mail Adresse angegeben")}));
    }

    void starteProgrammOhneShell()
    {
        QTemporaryDir ordner;
        // Passed through a shell, this name would create a file b next to it.
        const QString ziel = ordner.filePath("a; touch b");
        // The argument reaches the program as one text, no shell splits it.
        QVERIFY(starteProgramm(QStringLiteral("/usr/bin/touch"), {ziel}));
        // The program runs on its own, so QTRY_VERIFY waits until the file appears.
        QTRY_VERIFY(QFile::exists(ziel));
        // No b means the semicolon did not split the command.
        QVERIFY(!QFile::exists(ordner.filePath("b")));
    }

    void gibNull() { QCOMPARE(::gibNull(), 0); }
};

TARNISEL_TEST_MAIN(TestGlobal)
#include "tst_global.moc"
