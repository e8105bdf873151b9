/*
 * Exercises TIniDatei against files written into temporary folders. Lookup ignores case and takes
 * the first match, drops one pair of quotes and edge blanks, and reads UTF-8 or Windows-1252.
 * Values convert to numbers and flags, and a save keeps unknown lines byte for byte while adding
 * keys at the end of their section. The later slots force failing saves with a file size limit, a
 * full disk, a read-only folder or a file where a folder should be. They check that the old file
 * stays whole, no temporary file remains, the changes stay pending, and a failure read by nobody
 * is told once.
 */
#include "TestDateien.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "uIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/resource.h>

class TestIni : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Slots write their file before using it, so rows that reuse a name do not see each other's
    // content.
    QString pfad(const QString& name) const { return m_ordner.filePath(name); }

private Q_SLOTS:
    void liest_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("abschnitt");
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<QString>("erwartet");
        // CRLF line ends, as Windows tools write them.
        const QByteArray grund = "[Allgemein]\r\nLogin=1\r\n";
        QTest::newRow("gleiche Schreibung") << grund << "Allgemein" << "Login" << "1";
        QTest::newRow("Abschnitt klein") << grund << "allgemein" << "Login" << "1";
        QTest::newRow("Schluessel gross") << grund << "ALLGEMEIN" << "LOGIN" << "1";
        // Keys match without regard to case and the first match wins, so the later X never shows.
        QTest::newRow("erster Schluessel gewinnt")
            << QByteArray("[A]\nx=erster\nX=zweiter\n") << "a" << "x" << "erster";
        // Sections also match without regard to case, and only the first of two same-named
        // sections is read: y in the second [a] is not found.
        QTest::newRow("erster Abschnitt gewinnt")
            << QByteArray("[A]\nx=1\n[a]\nx=2\ny=3\n") << "A" << "x" << "1";
        QTest::newRow("zweiter gleichnamiger Abschnitt ungelesen")
            << QByteArray("[A]\nx=1\n[a]\ny=3\n") << "A" << "y" << "VORGABE";
        // A comma is no list separator; the value comes back whole.
        QTest::newRow("Komma bleibt") << QByteArray("[V]\nZahlungsartKasse=1,12\n") << "V"
                                      << "ZahlungsartKasse" << "1,12";
        // Only the first = splits key from value.
        QTest::newRow("Gleichheitszeichen im Wert")
            << QByteArray("[A]\nformel=a=b=c\n") << "A" << "formel" << "a=b=c";
        // One pair of surrounding quotes is dropped, and the blank inside it is kept.
        QTest::newRow("Anfuehrungszeichen fallen")
            << QByteArray("[A]\nt=\"mit Blanks \"\n") << "A" << "t" << "mit Blanks ";
        QTest::newRow("einfache Anfuehrungszeichen fallen")
            << QByteArray("[A]\nt='x'\n") << "A" << "t" << "x";
        QTest::newRow("inneres Anfuehrungszeichen bleibt")
            << QByteArray("[A]\nt=Sag \"ja\" bitte\n") << "A" << "t" << "Sag \"ja\" bitte";
        QTest::newRow("Blanks an den Enden fallen")
            << QByteArray("[A]\n  t  =  Wert mit Blank   \n") << "A" << "t" << "Wert mit Blank";
        // Backslashes are no escapes: \t and \n stay two characters each.
        QTest::newRow("Backslash roh") << QByteArray("[A]\np=C:\\Daten\\tab\\n\n") << "A" << "p"
                                       << "C:\\Daten\\tab\\n";
        // A semicolon starts a comment only at the start of a line, as the next row shows; inside
        // a value it stays.
        QTest::newRow("Semikolon im Wert") << QByteArray("[A]\nf=aktuell;-\n") << "A" << "f" << "aktuell;-";
        QTest::newRow("Kommentar ist kein Schluessel")
            << QByteArray("[A]\n;t=1\n") << "A" << ";t" << "VORGABE";
        QTest::newRow("leerer Wert") << QByteArray("[A]\nt=\n") << "A" << "t" << "";
        // A key belongs only to the section it stands in.
        QTest::newRow("Schluessel anderer Abschnitt")
            << QByteArray("[A]\nt=1\n[B]\n") << "B" << "t" << "VORGABE";
        QTest::newRow("ohne Zeilenende am Schluss") << QByteArray("[A]\nt=zuletzt") << "A" << "t" << "zuletzt";
        QTest::newRow("utf8 Umlaute") << QByteArray("[A]\nt=Gr\xc3\xb6\xc3\x9f" "e\n") << "A" << "t"
                                      << QStringLiteral("Größe");
        // Bytes that are not valid UTF-8 make the file read as Windows-1252, which the expected
        // text shows.
        QTest::newRow("Windows-1252 Umlaute") << QByteArray("[A]\nt=Stra\xdf" "e \xfc\x62\x65r \x80\r\n")
                                              << "A" << "t" << QStringLiteral("Straße über €");
        // A leading UTF-8 byte order mark does not become part of the first section name.
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[A]\nt=1\n") << "A" << "t" << "1";
    }
    void liest()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, abschnitt);
        QFETCH(QString, schluessel);
        QFETCH(QString, erwartet);
        schreibeDatei(pfad("liest.ini"), inhalt);
        const TIniDatei ini(pfad("liest.ini"));
        QCOMPARE(ini.liesText(abschnitt, schluessel, QStringLiteral("VORGABE")), erwartet);
    }

    void zahlenUndWahrheitswerte_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("alsInt");
        QTest::addColumn<bool>("alsBool");
        QTest::addColumn<double>("alsFloat");
        // Defaults: 7, true, 2.5
        QTest::newRow("null") << "0" << 0 << false << 0.0;
        QTest::newRow("eins") << "1" << 1 << true << 1.0;
        QTest::newRow("minus") << "-3" << -3 << true << -3.0;
        // liesInt takes only whole numbers: text, true, 1,5 and 1.5 all give the default 7.
        QTest::newRow("Text") << "ja" << 7 << true << 2.5;
        QTest::newRow("true ist keine Zahl") << "true" << 7 << true << 2.5;
        // liesFloat accepts both a comma and a point as the decimal separator.
        QTest::newRow("Komma") << "1,5" << 7 << true << 1.5;
        QTest::newRow("Punkt") << "1.5" << 7 << true << 1.5;
        // An empty value gives the default of each reader.
        QTest::newRow("leer") << "" << 7 << true << 2.5;
    }
    void zahlenUndWahrheitswerte()
    {
        QFETCH(QString, wert);
        QFETCH(int, alsInt);
        QFETCH(bool, alsBool);
        QFETCH(double, alsFloat);
        schreibeDatei(pfad("zahl.ini"), "[A]\r\nk=" + wert.toUtf8() + "\r\n");
        const TIniDatei ini(pfad("zahl.ini"));
        QCOMPARE(ini.liesInt("A", "k", 7), alsInt);
        QCOMPARE(ini.liesBool("A", "k", true), alsBool);
        QCOMPARE(ini.liesFloat("A", "k", 2.5), alsFloat);
    }

    void fehlendeDateiGibtVorgaben()
    {
        const TIniDatei ini(pfad("gibt-es-nicht.ini"));
        // A missing file reads as empty, and every reader returns its default.
        QVERIFY(!ini.vorhanden());
        QCOMPARE(ini.liesText("Allgemein", "db_name", "tarnisel_demo.db3"), QStringLiteral("tarnisel_demo.db3"));
        QCOMPARE(ini.liesInt("Allgemein", "login", 1), 1);
        QCOMPARE(ini.liesBool("Allgemein", "x", true), true);
        QVERIFY(ini.abschnitte().isEmpty());
        // Reading alone must not create the file.
        QVERIFY(!QFile::exists(pfad("gibt-es-nicht.ini")));
    }

    void unbekannterInhaltBleibtByteGenau()
    {
        // Holds a comment, a line without =, an indented key, an empty line, LF-only lines, a
        // UTF-8 section name and a last line with no end; all must survive a save unchanged.
        const QByteArray vorher =
            "; Kommentar oben\r\n"
            "[Allgemein]\r\n"
            "login=1\r\n"
            "komische Zeile ohne Gleichheitszeichen\r\n"
            "  eingerueckt = mit Blanks  \r\n"
            "\r\n"
            "[frmKunden]\n"
            "Fenster=10,20,300,400\n"
            "[Gr\xc3\xb6\xc3\x9f" "e]\r\n"
            "t=\xc3\xa4\r\n"
            "letzte=ohne Ende";
        schreibeDatei(pfad("erhalt.ini"), vorher);
        {
            TIniDatei ini(pfad("erhalt.ini"));
            // Section and key are given in different case; the existing login line is changed in
            // place, keeping its spelling and CRLF.
            ini.schreibeInt("ALLGEMEIN", "Login", 0);
            QVERIFY(ini.speichere());
        }
        QByteArray erwartet = vorher;
        // Only the value of that one line may differ.
        erwartet.replace("login=1", "login=0");
        QCOMPARE(liesDatei(pfad("erhalt.ini")), erwartet);
    }

    void schreibtNeueSchluesselUndAbschnitte()
    {
        schreibeDatei(pfad("neu.ini"), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
        {
            TIniDatei ini(pfad("neu.ini"));
            // a matches the existing [A], so z goes after A's last key, before the empty line.
            ini.schreibeText("a", "z", "drei, vier");
            // A line break in a value is written as a blank, as k=Zeile1 Zeile2 below shows.
            ini.schreibeText("C", "k", "Zeile1\nZeile2");
            ini.schreibeBool("C", "b", true);
            ini.schreibeFloat("C", "f", 1.5);
        }  // the destructor saves
        // The new section C goes at the end of the file with CRLF ends, and true is written as 1.
        QCOMPARE(liesDatei(pfad("neu.ini")),
                 QByteArray("[A]\r\nx=1\r\nz=drei, vier\r\n\r\n[B]\r\ny=2\r\n"
                            "[C]\r\nk=Zeile1 Zeile2\r\nb=1\r\nf=1,5\r\n"));
        const TIniDatei ini(pfad("neu.ini"));
        QCOMPARE(ini.abschnitte(), QStringList({"A", "B", "C"}));
        // Keys are listed in the order written, and the section name matches without regard to
        // case.
        QCOMPARE(ini.schluessel("c"), QStringList({"k", "b", "f"}));
        QCOMPARE(ini.liesFloat("C", "f", 0), 1.5);
    }

    // A value comes back exactly as written, in memory and from the file;
    // only its line breaks become blanks. One the reader would trim or
    // unquote stands in double quotes, every other as earlier versions
    // wrote it.
    void werteKommenZurueck_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("zurueck");
        QTest::addColumn<QByteArray>("zeile");
        // The reader would trim edge blanks, so the writer quotes the whole value.
        QTest::newRow("Blank am Ende") << "x y " << "x y " << QByteArray("k=\"x y \"");
        QTest::newRow("Blank am Anfang") << " x" << " x" << QByteArray("k=\" x\"");
        QTest::newRow("nur Blanks") << "   " << "   " << QByteArray("k=\"   \"");
        QTest::newRow("Tabulator am Ende") << "x\t" << "x\t" << QByteArray("k=\"x\t\"");
        QTest::newRow("geschütztes Blank am Ende") << QStringLiteral("x\u00A0") << QStringLiteral("x\u00A0")
                                                   << QByteArray("k=\"x\xc2\xa0\"");
        QTest::newRow("Semikolon") << "a;b" << "a;b" << QByteArray("k=a;b");
        QTest::newRow("Semikolon vorn") << ";a" << ";a" << QByteArray("k=;a");
        QTest::newRow("Gleichheitszeichen") << "=a=b" << "=a=b" << QByteArray("k==a=b");
        // A value already in quotes gets another pair, so the reader drops only the outer one.
        QTest::newRow("in Anführungszeichen") << "\"x\"" << "\"x\"" << QByteArray("k=\"\"x\"\"");
        QTest::newRow("in einfachen Anführungszeichen") << "'x'" << "'x'" << QByteArray("k=\"'x'\"");
        QTest::newRow("zwei Anführungszeichen") << "\"\"" << "\"\"" << QByteArray("k=\"\"\"\"");
        // A single quote, or quotes that do not pair up, are written bare, since the reader only
        // strips a matching pair.
        QTest::newRow("ein Anführungszeichen") << "\"" << "\"" << QByteArray("k=\"");
        QTest::newRow("Anführungszeichen vorn") << "\"x" << "\"x" << QByteArray("k=\"x");
        QTest::newRow("verschiedene Anführungszeichen") << "\"x'" << "\"x'" << QByteArray("k=\"x'");
        QTest::newRow("Anführungszeichen und Blank") << " \"x\" " << " \"x\" " << QByteArray("k=\" \"x\" \"");
        // CRLF, LF and CR each become one blank, so a CRLF pair yields one blank, not two.
        QTest::newRow("Zeilenumbrüche werden Blanks") << "a\r\nb\nc\rd" << "a b c d" << QByteArray("k=a b c d");
        // The line break becomes a trailing blank, which then needs quotes.
        QTest::newRow("Zeilenumbruch am Ende") << "a\n" << "a " << QByteArray("k=\"a \"");
        QTest::newRow("Pfad mit Backslash") << "C:\\neu\\tab" << "C:\\neu\\tab" << QByteArray("k=C:\\neu\\tab");
        QTest::newRow("Klammern") << "[A]" << "[A]" << QByteArray("k=[A]");
        QTest::newRow("leer") << "" << "" << QByteArray("k=");
    }
    void werteKommenZurueck()
    {
        QFETCH(QString, wert);
        QFETCH(QString, zurueck);
        QFETCH(QByteArray, zeile);
        const QString datei = pfad("werte.ini");
        // All rows use one file, so it is removed for each row to start empty.
        QFile::remove(datei);
        {
            TIniDatei ini(datei);
            ini.schreibeText("A", "k", wert);
            // The value is checked in memory before the save, and from a new object after it.
            QCOMPARE(ini.liesText("A", "k"), zurueck);
            QVERIFY(ini.speichere());
        }
        // The file must hold exactly the section header and the one expected line.
        QCOMPARE(liesDatei(datei), "[A]\r\n" + zeile + "\r\n");
        QCOMPARE(TIniDatei(datei).liesText("A", "k"), zurueck);
    }

    void abschnittUndSchluesselLoeschen()
    {
        // Two sections whose names differ only in case, with [A] between them.
        schreibeDatei(pfad("loeschen.ini"),
                      "[frmMahnung.lstvMahnungen]\r\nwidth_0=10\r\n[A]\r\nx=1\r\ny=2\r\n"
                      "[FRMMAHNUNG.lstvMahnungen]\r\nwidth_1=3\r\n");
        TIniDatei ini(pfad("loeschen.ini"));
        // Deleting a section removes every section of that name regardless of case, headers and
        // keys both.
        ini.abschnittLoeschen("frmmahnung.LSTVMAHNUNGEN");
        // Deleting X in a removes only x=1, leaving y.
        ini.schluesselLoeschen("a", "X");
        QVERIFY(ini.speichere());
        QCOMPARE(liesDatei(pfad("loeschen.ini")), QByteArray("[A]\r\ny=2\r\n"));
    }

    void legacyDateiWirdUtf8Gespeichert()
    {
        // The name is stored in the one-byte legacy encoding.
        schreibeDatei(pfad("alt.ini"), "[Mandant]\r\nName=M\xfcller\r\n");
        TIniDatei ini(pfad("alt.ini"));
        QCOMPARE(ini.liesText("Mandant", "Name"), QStringLiteral("Müller"));
        ini.schreibeText("Mandant", "Ort", QStringLiteral("Köln"));
        QVERIFY(ini.speichere());
        // After the save the whole file is UTF-8, including the old value.
        QCOMPARE(liesDatei(pfad("alt.ini")), QByteArray("[Mandant]\r\nName=M\xc3\xbcller\r\nOrt=K\xc3\xb6ln\r\n"));
    }

    void zweiObjekteLoeschenEinanderNichts()
    {
        schreibeDatei(pfad("zwei.ini"), "[A]\r\nx=1\r\n");
        // erstes loads the file before zweites adds [B] and saves it in its destructor. B's y=2
        // must survive erstes's save, so a save cannot just write back what erstes read.
        TIniDatei erstes(pfad("zwei.ini"));
        {
            TIniDatei zweites(pfad("zwei.ini"));
            zweites.schreibeText("B", "y", "2");
        }
        erstes.schreibeText("A", "x", "3");
        QVERIFY(erstes.speichere());
        const TIniDatei ini(pfad("zwei.ini"));
        QCOMPARE(ini.liesText("A", "x"), QStringLiteral("3"));
        QCOMPARE(ini.liesText("B", "y"), QStringLiteral("2"));
    }

    void fehlgeschlagenesSpeichernLaesstDateiGanz()
    {
        // The disk "fills up" in the middle of writing: a file size limit
        // smaller than the new text. The old file stays whole, no temporary
        // file is left, and the save reports failure.
        QTemporaryDir ordner;
        const QString datei = ordner.filePath("fest.ini");
        schreibeDatei(datei, "[A]\r\nx=1\r\n");
        TIniDatei ini(datei);
        // 50000 characters, far beyond the 4096-byte limit set below.
        ini.schreibeText("A", "x", QString(50000, QLatin1Char('y')));

        rlimit alt{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &alt) == 0);
        // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; while it is
        // ignored, the write just fails.
        const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit eng = alt;
        // Only the soft limit is lowered, so raising it back below is allowed.
        eng.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &eng) == 0);
        // The result is checked only after limit and signal are restored, because a failing
        // QVERIFY returns from the slot at once.
        const bool ok = bool(ini.speichere());
        setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, altesSignal);

        QVERIFY(!ok);
        // The changes stay pending in memory.
        QVERIFY(ini.geaendert());
        QCOMPARE(liesDatei(datei), QByteArray("[A]\r\nx=1\r\n"));
        // Hidden files are listed too, so a leftover temporary dot-file would show.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"fest.ini"}));
        QVERIFY(ini.speichere());  // with room again the changes are still there
        QCOMPARE(TIniDatei(datei).liesText("A", "x").size(), 50000);
    }

    // On a real full disk, whatever the size of the new text (a short one
    // used to pass unseen in a buffer): the save reports the full disk, the
    // old file keeps every byte and no temporary file is left.
    void vollePlatteLaesstDateiGanz_data()
    {
        QTest::addColumn<int>("laenge");
        // The sizes run from one byte to 400000, both well below and well above a few kilobytes.
        for (const int laenge : {1, 5000, 15000, 17000, 400000})
            QTest::addRow("%d Bytes", laenge) << laenge;
    }
    void vollePlatteLaesstDateiGanz()
    {
        QFETCH(int, laenge);
        QTemporaryDir ordner;
        TKleinePlatte platte(ordner.filePath("platte"));
        // When the small disk cannot be set up, warumNicht gives the reason and the test is
        // skipped.
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        const QString datei = ordner.filePath("platte/tarnisel.ini");
        const QByteArray alt = "[Allgemein]\r\ndb_name=firma.db3\r\n";
        schreibeDatei(datei, alt);
        // The old file is written before the disk is filled, so only the save meets the full disk.
        platte.fuelle();

        TIniDatei ini(datei);
        ini.schreibeText("Allgemein", "neu", QString(laenge, QLatin1Char('n')));
        QVERIFY(!ini.speichere());
        // platteVoll tells a full disk apart from other failures; speicherFehler carries the
        // message.
        QVERIFY(ini.platteVoll());
        QVERIFY(!ini.speicherFehler().isEmpty());
        QVERIFY(ini.geaendert());
        QCOMPARE(liesDatei(datei), alt);
        // .fuellung is the file fuelle leaves; besides it only the ini may exist.
        QCOMPARE(QDir(ordner.filePath("platte")).entryList(QDir::Files | QDir::Hidden),
                 QStringList({".fuellung", "tarnisel.ini"}));
    }

    // A save that fails and whose result nobody reads (let go, or the
    // destructor's) is told once per file until a save of it succeeds; a
    // caller that reads the result tells it itself. After the main window
    // closed it goes to the error output instead of a box.
    void verlorenesSpeichernWirdGesagt_data()
    {
        QTest::addColumn<bool>("vollePlatte");  // else a folder that takes no files
        QTest::newRow("schreibgeschützter Ordner") << false;
        QTest::newRow("volle Platte") << true;
    }
    void verlorenesSpeichernWirdGesagt()
    {
        QFETCH(bool, vollePlatte);
        // The recorder collects message boxes in meldungen and error output lines in protokoll for
        // the whole slot.
        TTestDialoge& dialoge = installiereTestDialoge();
        QTemporaryDir ordner;
        const QString platz = ordner.filePath("platz");
        std::unique_ptr<TKleinePlatte> platte;
        if (vollePlatte) {
            platte = std::make_unique<TKleinePlatte>(platz);
            if (!platte->warumNicht().isEmpty()) QSKIP(qPrintable(platte->warumNicht()));
        }
        QDir().mkpath(platz);
        if (!vollePlatte) {
            const TSchreibgeschuetzterOrdner probe(platz);
            // If the folder cannot be protected, the reason is given and the test is skipped; the
            // probe is lifted again at the end of this block.
            if (!probe.warumNichtGeschuetzt().isEmpty()) QSKIP(qPrintable(probe.warumNichtGeschuetzt()));
        }
        const QString datei = platz + QStringLiteral("/tarnisel.ini");
        schreibeDatei(datei, "[Allgemein]\r\nzeige_fenster_mwst=1\r\n");
        // Closes the file to changes, or opens it again.
        std::unique_ptr<TSchreibgeschuetzterOrdner> schutz;
        // On the full disk, fuelle and removing .fuellung toggle the space. For the folder, the
        // protection lives in schutz and is lifted by resetting it.
        auto sperre = [&](bool zu) {
            if (vollePlatte) {
                if (zu) platte->fuelle();
                else QVERIFY(QFile::remove(platz + QStringLiteral("/.fuellung")));
                return;
            }
            // The old protection must go before a new one is made on the same folder.
            schutz.reset();
            if (zu) schutz = std::make_unique<TSchreibgeschuetzterOrdner>(platz);
        };
        // Changes one key and lets the object go without calling speichere, so only the destructor
        // saves and nobody reads the result.
        auto verliere = [&](const char* schluessel) {
            TIniDatei ini(datei);
            ini.schreibeText("Allgemein", schluessel, "2");
        };
        // Every warning must start with this text; the full-disk row adds one more sentence.
        const QString meldung = QStringLiteral("Die Einstellungen können nicht in der Datei %1 gespeichert werden; "
                                               "was Sie zuletzt eingestellt haben, fehlt beim nächsten Start.")
                                    .arg(QDir::toNativeSeparators(datei));

        sperre(true);
        {
            TIniDatei ini(datei);
            ini.schreibeText("Allgemein", "zeige_fenster_mwst", "2");
            // The result is not read, so the failure is told now, as one warning.
            ini.speichere();
            QCOMPARE(dialoge.meldungen.size(), 1);
            QCOMPARE(int(dialoge.meldungen[0].art), int(TMeldungsArt::Warnung));
            QVERIFY2(dialoge.meldungen[0].text.startsWith(meldung), qPrintable(dialoge.meldungen[0].text));
            // The full-disk sentence appears only in the full-disk row.
            QCOMPARE(dialoge.meldungen[0].text.contains(QStringLiteral("Der Datenträger ist voll.")), vollePlatte);
        }  // its destructor fails once more: not told again
        // Another unread failure of the same file: still one message.
        verliere("Fensterplatz");
        {
            TIniDatei ini(datei);
            ini.schreibeText("Allgemein", "x", "1");
            // The result is read, so the ini stays silent, even when its destructor fails again.
            QVERIFY(!ini.speichere());  // read: the caller tells
        }
        QCOMPARE(dialoge.meldungen.size(), 1);
        // None of the failed saves touched the file.
        QCOMPARE(liesDatei(datei), QByteArray("[Allgemein]\r\nzeige_fenster_mwst=1\r\n"));

        // A save that succeeds makes the next failure worth telling again.
        sperre(false);
        // This save succeeds, so the next failure is told again.
        verliere("Fensterplatz");
        QCOMPARE(TIniDatei(datei).liesText("Allgemein", "Fensterplatz"), QStringLiteral("2"));
        sperre(true);
        verliere("Fensterplatz2");
        QCOMPARE(dialoge.meldungen.size(), 2);
        QVERIFY(dialoge.meldungen[1].text.startsWith(meldung));
        // All reports so far went to boxes, none to the error output.
        QVERIFY(dialoge.protokoll.isEmpty());

        // After the main window closed: the error output, no box.
        sperre(false);
        verliere("Fensterplatz");
        sperre(true);
        // Reporting goes to protokoll for the two lost saves, then back to boxes for the slots
        // that follow.
        setzeIniFehlerInsProtokoll(true);
        verliere("Fensterplatz3");
        verliere("Fensterplatz4");
        setzeIniFehlerInsProtokoll(false);
        QCOMPARE(dialoge.meldungen.size(), 2);
        // Two failures give one line, so once per file holds for the error output too.
        QCOMPARE(dialoge.protokoll.size(), 1);
        QVERIFY(dialoge.protokoll[0].startsWith(meldung));
        // Lifts the block again before the temporary folder is removed at the end of the slot.
        sperre(false);
    }

    // A save below a plain file fails whoever runs it. A caller that reads
    // the result tells the user itself (or keeps silent on purpose): the ini
    // tells nothing, neither when its destructor tries the pending changes
    // once more nor when a later save of that file fails unread. Let go, the
    // failure is told once.
    void gelesenesScheiternSagtDerAufrufer_data()
    {
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<int>("meldungen");
        QTest::newRow("gelesen") << true << 0;
        QTest::newRow("losgelassen") << false << 1;
    }
    void gelesenesScheiternSagtDerAufrufer()
    {
        QFETCH(bool, gelesen);
        QFETCH(int, meldungen);
        TTestDialoge& dialoge = installiereTestDialoge();
        QTemporaryDir ordner;
        // A plain file stands where the folder should be, so every save below fails, for any user.
        schreibeDatei(ordner.filePath("keinOrdner"), "eine Datei");
        const QString datei = ordner.filePath("keinOrdner/tarnisel.ini");
        {
            TIniDatei ini(datei);
            ini.schreibeText("Allgemein", "Einfache_Darstellung", "1");
            if (gelesen)
                QVERIFY(!ini.speichere());
            else
                ini.speichere();
            // A failed save leaves the changes pending.
            QVERIFY(ini.geaendert());
        }
        {
            // This object's destructor fails unread. After a read failure it stays silent, after
            // an unread one it is not told again, so at most one message appears.
            TIniDatei spaeter(datei);
            spaeter.schreibeText("Allgemein", "Fensterplatz", "2");
        }
        QCOMPARE(dialoge.meldungen.size(), meldungen);
    }

    // A folder on the way that cannot be made is the reason the save gives.
    void ordnerDerNichtAngelegtWerdenKannIstDerGrund()
    {
        QTemporaryDir ordner;
        const QString keinOrdner = ordner.filePath("keinOrdner");
        schreibeDatei(keinOrdner, "eine Datei");
        // The ini lies two levels below the plain file.
        TIniDatei ini(ordner.filePath("keinOrdner/unten/tarnisel.ini"));
        ini.schreibeText("Allgemein", "Fensterplatz", "2");
        QVERIFY(!ini.speichere());
        // The message names the plain file on the way, not the ini's own folder.
        QCOMPARE(ini.speicherFehler(), QStringLiteral("%1 ist kein Ordner.").arg(QDir::toNativeSeparators(keinOrdner)));
        // This failure does not count as a full disk.
        QVERIFY(!ini.platteVoll());
    }

    void legtFehlendenOrdnerAn()
    {
        // The save creates both missing folder levels.
        TIniDatei ini(pfad("fibu/datev/tarnisel_datev.ini"));
        ini.schreibeInt("Allgemein", "RechInFiBu", 0);
        QVERIFY(ini.speichere());
        QVERIFY(QFile::exists(pfad("fibu/datev/tarnisel_datev.ini")));
    }
};

TARNISEL_TEST_MAIN(TestIni)
#include "tst_ini.moc"
