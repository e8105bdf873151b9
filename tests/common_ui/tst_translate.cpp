/*
 * Checks the program's gettext translation: lookups through _() in binary .mo catalogues of both
 * byte orders, contexts, counted texts, and the per-thread German override. It also checks that a
 * missing, damaged or special catalogue file gives one message, the start check
 * pruefeUebersetzung, the search for a text across every catalogue of the program folder, and
 * TranslateProperties on a form. initTestCase builds a little- and a big-endian catalogue from
 * KATALOG_PO with the system's msgfmt, and all tests fail there without it. englischMit gives each
 * English row a fresh numbered folder; cleanup returns to German, and m_dialoge collects the
 * messages the tests count.
 */
#include "TestDateien.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "TestSonderDateien.h"
#include "uDateiLesen.h"
#include "uAlleSprachen.h"
#include "uAnzahlText.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "uTranslateBaum.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QFileInfo>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtEndian>

#include <future>
#include <optional>

namespace {

// Source of the test catalogues; findet, imKontext and formular expect these translations, and
// "Tag" appears once in the context "Schlagwort" and once without a context.
const char* const KATALOG_PO = R"(msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Language: en\n"

msgid "Abbrechen"
msgstr "Cancel"

msgid "Kalender"
msgstr "Calendar"

msgid "Löschen"
msgstr "Delete"

msgid "März"
msgstr "March"

msgid "Montag"
msgstr "Monday"

msgctxt "Schlagwort"
msgid "Tag"
msgstr "Keyword"

msgid "Tag"
msgstr "Day"

msgid "Zurück"
msgstr "Back"

msgid "Öffnen"
msgstr "Open"
)";

// A catalogue as msgfmt writes it, in the given byte order.
QByteArray moAusPo(const QTemporaryDir& dir, const QString& endian)
{
    // Both byte orders share one quelle.po; each order gets its own .mo name in the same folder.
    const QString po = dir.filePath(QStringLiteral("quelle.po"));
    const QString mo = dir.filePath(QStringLiteral("quelle-%1.mo").arg(endian));
    schreibeDatei(po, KATALOG_PO);
    const QString msgfmt = QStandardPaths::findExecutable(QStringLiteral("msgfmt"));
    if (msgfmt.isEmpty()) return {};
    // execute waits for msgfmt to end, and only exit code 0 counts; an absent msgfmt or a failed
    // run gives an empty array, which initTestCase rejects.
    if (QProcess::execute(msgfmt, {QStringLiteral("--endianness=") + endian, QStringLiteral("-o"), mo, po}) != 0) return {};
    return liesDatei(mo);
}

void setzeWort(QByteArray& mo, int offset, quint32 wert)
{
    // Writes a 32-bit word at a byte offset in little-endian order, which matches only m_moLittle;
    // offset plus 4 must lie within the array.
    qToLittleEndian(wert, mo.data() + offset);
}

}  // namespace

class TestTranslate : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The same catalogue in both byte orders, built once per run and reused by every test.
    QByteArray m_moLittle;
    QByteArray m_moBig;
    // Set in init to the test dialogs, whose recorded messages the tests count.
    TTestDialoge* m_dialoge = nullptr;

    // Switches to English with the given catalogue beside a fresh program folder.
    QString englischMit(const QByteArray& inhalt)
    {
        // Each call makes a new numbered folder, so a catalogue written for an earlier row never
        // lies where this row looks.
        const QString ordner = m_dir.filePath(QStringLiteral("prog%1/").arg(++m_ordnerNr));
        QDir().mkpath(ordner);
        // A null array writes nothing and leaves the catalogue missing; an empty but non-null
        // array writes a zero-byte file.
        if (!inhalt.isNull()) schreibeDatei(katalogPfad(ordner, QStringLiteral("en")), inhalt);
        setzeUebersetzung(QStringLiteral("english"), ordner);
        // Only after TranslateProperties does _() use the new catalogue;
        // vorDemErstenTranslateProperties shows it still answers German before that call.
        TranslateProperties(qApp);
        return ordner;
    }
    // Counts the folders made by englischMit, so the first one is prog1.
    int m_ordnerNr = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_moLittle = moAusPo(m_dir, QStringLiteral("little"));
        m_moBig = moAusPo(m_dir, QStringLiteral("big"));
        QVERIFY2(!m_moLittle.isEmpty() && !m_moBig.isEmpty(), "msgfmt did not write the catalogues");
        // The two byte orders must differ, or the big-endian rows would test nothing the
        // little-endian rows do not.
        QVERIFY(m_moLittle != m_moBig);
    }
    void init() { m_dialoge = &installiereTestDialoge(); }
    void cleanup()
    {
        setzeUebersetzung(QStringLiteral("deutsch"), QString());
        TranslateProperties(nullptr);
    }

    // A stored text is read in every language the program folder holds a
    // catalogue for, whatever the language of the moment: German first,
    // then the catalogues by their folder, each form once.
    void inAllenSprachen_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::newRow("deutsch") << false;
        QTest::newRow("englisch") << true;
    }
    void inAllenSprachen()
    {
        QFETCH(bool, englisch);
        const QString ordner = m_dir.filePath(QStringLiteral("sprachen%1/").arg(englisch));
        schreibeDatei(katalogPfad(ordner, QStringLiteral("en")), m_moLittle);
        const QString schwedisch = m_dir.filePath(QStringLiteral("schwedisch.po"));
        // A one-entry Swedish source is compiled by msgfmt into the se catalogue path of the same
        // folder.
        schreibeDatei(schwedisch, QByteArrayLiteral("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                                    "msgid \"Montag\"\nmsgstr \"M\xc3\xa5ndag\"\n"));
        // The se catalogue's folder is made before msgfmt writes into it.
        QDir().mkpath(QFileInfo(katalogPfad(ordner, QStringLiteral("se"))).path());
        QCOMPARE(QProcess::execute(QStandardPaths::findExecutable(QStringLiteral("msgfmt")),
                                   {QStringLiteral("-o"), katalogPfad(ordner, QStringLiteral("se")), schwedisch}),
                 0);
        const QString vorher = sProgPfad;
        // The guard restores sProgPfad when the function leaves, also when a failing QCOMPARE
        // returns early.
        const auto zurueck = qScopeGuard([&] { sProgPfad = vorher; });
        sProgPfad = ordner;
        // In the English row the current catalogue lies in another folder; the same expected list
        // shows that sProgPfad's folder decides which catalogues are read.
        if (englisch)
            englischMit(m_moLittle);

        // "Montag" gives three forms, while a text no catalogue holds gives only itself.
        QCOMPARE(::inAllenSprachen(QStringLiteral("Montag")),
                 (QStringList{QStringLiteral("Montag"), QStringLiteral("Monday"), QStringLiteral("Måndag")}));
        QCOMPARE(::inAllenSprachen(QStringLiteral("Unbekannt")), QStringList{QStringLiteral("Unbekannt")});
        QVERIFY(istInEinerSprache(QStringLiteral("Måndag"), QStringLiteral("Montag")));
        // istInEinerSprache matches whole forms and is case-sensitive unless asked;
        // enthaeltInEinerSprache finds a form inside a longer text, and "Mond" holds none of the
        // forms whole.
        QVERIFY(!istInEinerSprache(QStringLiteral("monday"), QStringLiteral("Montag")));
        QVERIFY(istInEinerSprache(QStringLiteral("monday"), QStringLiteral("Montag"), Qt::CaseInsensitive));
        QVERIFY(!istInEinerSprache(QStringLiteral("Dienstag"), QStringLiteral("Montag")));
        QVERIFY(enthaeltInEinerSprache(QStringLiteral("jeden Monday"), QStringLiteral("Montag")));
        QVERIFY(!enthaeltInEinerSprache(QStringLiteral("Mond"), QStringLiteral("Montag")));

        // A program folder without catalogues: German and the language of the moment.
        sProgPfad = m_dir.filePath(QStringLiteral("leer/"));
        // With no catalogue in the folder, the English row still adds "Monday" from the language
        // in use.
        QCOMPARE(::inAllenSprachen(QStringLiteral("Montag")),
                 englisch ? QStringList({QStringLiteral("Montag"), QStringLiteral("Monday")})
                          : QStringList{QStringLiteral("Montag")});
    }

    void sprachCode_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("code");
        QTest::newRow("deutsch") << "deutsch" << "de";
        QTest::newRow("englisch") << "englisch" << "en";
        QTest::newRow("english") << "english" << "en";
        QTest::newRow("französisch") << "französisch" << "fr";
        QTest::newRow("francais") << "francais" << "fr";
        QTest::newRow("espanol") << "espanol" << "es";
        QTest::newRow("schwedisch") << "schwedisch" << "se";
        QTest::newRow("svenska") << "svenska" << "se";
        QTest::newRow("dänisch") << "dänisch" << "dk";
        QTest::newRow("dansk") << "dansk" << "dk";
        QTest::newRow("italiano") << "italiano" << "it";
        // Only the exact lowercase names are known; "English", an unknown name and the empty name
        // all fall back to "de".
        QTest::newRow("case matters") << "English" << "de";
        QTest::newRow("unknown") << "klingonisch" << "de";
        QTest::newRow("empty") << "" << "de";
    }
    void sprachCode()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, code);
        QCOMPARE(::sprachCode(sprache), code);
    }

    void katalogOrdner()
    {
        QCOMPARE(katalogPfad(QStringLiteral("/prog/"), QStringLiteral("se")),
                 QStringLiteral("/prog/locale/se/LC_MESSAGES/default.mo"));
        // Only the first two letters of the code name the folder: "enx" gives "en".
        QCOMPARE(katalogPfad(QStringLiteral("/prog/"), QStringLiteral("enx")),
                 QStringLiteral("/prog/locale/en/LC_MESSAGES/default.mo"));
    }

    // German, an unknown or an empty name: no catalogue is looked for, so
    // even a missing one gives no message.
    void ohneKatalog_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::newRow("deutsch") << "deutsch";
        QTest::newRow("unknown") << "klingonisch";
        QTest::newRow("empty") << "";
    }
    void ohneKatalog()
    {
        QFETCH(QString, sprache);
        // The "leer" folder is never created, so any lookup of a catalogue there would find
        // nothing and record a message.
        setzeUebersetzung(sprache, m_dir.filePath(QStringLiteral("leer/")));
        QDialog form;
        form.setWindowTitle(QStringLiteral("Kalender"));
        TranslateProperties(&form);
        QCOMPARE(_("Montag"), QStringLiteral("Montag"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Kalender"));
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    void vorDemErstenTranslateProperties()
    {
        // No TranslateProperties yet: _() stays German, and the missing English catalogue records
        // no message.
        setzeUebersetzung(QStringLiteral("english"), m_dir.filePath(QStringLiteral("leer/")));
        QCOMPARE(_("Montag"), QStringLiteral("Montag"));
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    void findet_data()
    {
        QTest::addColumn<QString>("endian");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("erwartet");
        for (const QString& endian : {QStringLiteral("little"), QStringLiteral("big")}) {
            // Each row name carries the byte order in front, and the first column is filled, e.g.
            // "little first" with endian "little".
            auto zeile = [&](const char* name) -> QTestData& { return QTest::addRow("%s %s", qPrintable(endian), name) << endian; };
            zeile("first") << "Abbrechen" << "Cancel";
            zeile("middle") << "Montag" << "Monday";
            zeile("last") << "Öffnen" << "Open";
            zeile("umlaut") << "März" << "March";
            zeile("umlaut in the middle") << "Löschen" << "Delete";
            // Texts the catalogue lacks come back unchanged: before or after all entries, between
            // two, a prefix of "Montag", and the empty text.
            zeile("before the first") << "AAA" << "AAA";
            zeile("after the last") << "ÿ" << "ÿ";
            zeile("between two") << "Mai" << "Mai";
            zeile("prefix of an entry") << "Mon" << "Mon";
            zeile("empty text") << "" << "";
        }
    }
    void findet()
    {
        QFETCH(QString, endian);
        QFETCH(QString, deutsch);
        QFETCH(QString, erwartet);
        englischMit(endian == QLatin1String("big") ? m_moBig : m_moLittle);
        QCOMPARE(_(deutsch), erwartet);
        // The const char* overload takes UTF-8 bytes and must find the same entries, umlauts
        // included.
        QCOMPARE(_(deutsch.toUtf8().constData()), erwartet);
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // A text in a context is its own entry of the same table; a context the
    // catalogue does not hold for the text gives its plain translation.
    void imKontext_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("kontext");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("in its context") << "english" << "Schlagwort" << "Tag" << "Keyword";
        // An unknown context falls back to the plain "Day"; a text the catalogue lacks gives
        // itself; a text with only a plain entry is found under any context.
        QTest::newRow("other context") << "english" << "Planer" << "Tag" << "Day";
        QTest::newRow("in no context") << "english" << "Schlagwort" << "Mai" << "Mai";
        QTest::newRow("context of another text") << "english" << "Schlagwort" << "Montag" << "Monday";
        QTest::newRow("German") << "deutsch" << "Schlagwort" << "Tag" << "Tag";
        QTest::newRow("empty text") << "english" << "Schlagwort" << "" << "";
    }
    void imKontext()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, kontext);
        QFETCH(QString, deutsch);
        QFETCH(QString, erwartet);
        englischMit(m_moLittle);
        if (sprache == QLatin1String("deutsch")) {
            // English is set first and then replaced by German, so this row checks that switching
            // back drops the catalogue.
            setzeUebersetzung(sprache, QString());
            TranslateProperties(qApp);
        }
        QCOMPARE(_(kontext.toUtf8().constData(), deutsch.toUtf8().constData()), erwartet);
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // A thread working ahead of the window answers German while it says so;
    // the main thread goes on translating, and the thread after it does too.
    void nurDeutschAufEinemThread()
    {
        englischMit(m_moLittle);
        const auto aufDemThread = [](bool nurDeutsch) {
            // launch::async runs the lambda on a new thread and get() waits for it, so each call
            // is one finished thread.
            return std::async(std::launch::async, [nurDeutsch] {
                       std::optional<TNurDeutschAufDiesemThread> deutsch;
                       // The guard is placed in the optional only when asked, so one lambda covers
                       // both the override and its absence.
                       if (nurDeutsch) deutsch.emplace();
                       return _("Montag");
                   }).get();
        };
        QCOMPARE(aufDemThread(true), QStringLiteral("Montag"));
        {
            // While that thread answers German, the main thread still translates.
            std::promise<void> gefragt;
            std::promise<void> fertig;
            // gefragt tells the main thread that the guard is in place; fertig keeps that thread,
            // and so its guard, alive while the main thread translates.
            auto deutscherThread = std::async(std::launch::async, [&gefragt, &fertig] {
                const TNurDeutschAufDiesemThread deutsch;
                gefragt.set_value();
                fertig.get_future().wait();
                return _("Montag");
            });
            gefragt.get_future().wait();
            QCOMPARE(_("Montag"), QStringLiteral("Monday"));
            fertig.set_value();
            // get() waits for the thread, so it has ended before the next checks.
            QCOMPARE(deutscherThread.get(), QStringLiteral("Montag"));
        }
        QCOMPARE(_("Montag"), QStringLiteral("Monday"));
        // A new thread without a guard translates again, so the earlier thread's guard left
        // nothing behind.
        QCOMPARE(aufDemThread(false), QStringLiteral("Monday"));
        {
            // On the main thread too the guard acts only within its scope.
            const TNurDeutschAufDiesemThread deutsch;
            QCOMPARE(_("Montag"), QStringLiteral("Montag"));
        }
        QCOMPARE(_("Montag"), QStringLiteral("Monday"));
    }

    void fehlenderKatalog()
    {
        // A null array writes no file, so the catalogue is missing.
        const QString ordner = englischMit(QByteArray());
        QCOMPARE(_("Montag"), QStringLiteral("Montag"));
        QCOMPARE(_("Abbrechen"), QStringLiteral("Abbrechen"));
        // One message, though two texts were looked up, so the missing file is reported once.
        QCOMPARE(m_dialoge->texte(),
                 QStringList{QStringLiteral("Error! translation file not found:\n\n") + katalogPfad(ordner, "en")});
    }

    // Every damaged catalogue is no catalogue: German, one message that says
    // so, and nothing is read beyond the end of the file.
    void beschaedigterKatalog_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        // Every damage starts from the good little-endian catalogue, matching the byte order
        // setzeWort writes.
        const QByteArray gut = m_moLittle;
        // QByteArray("") is empty but not null, so englischMit writes a zero-byte file.
        QTest::newRow("empty file") << QByteArray("");
        // Cuts at 4, 18 and 40 bytes end within the fixed header or the tables it points to; the
        // last row drops the file's final two bytes.
        QTest::newRow("only the magic") << gut.left(4);
        QTest::newRow("header cut") << gut.left(18);
        QTest::newRow("tables cut") << gut.left(40);
        QTest::newRow("last byte missing") << gut.left(gut.size() - 2);
        QByteArray magic = gut;
        // Offset 0 of an mo file holds the magic number; any other value there makes it no
        // catalogue.
        setzeWort(magic, 0, 0x12345678);
        QTest::newRow("wrong magic") << magic;
        QByteArray anzahl = gut;
        // Offset 8 holds the entry count N; 0x10000000 entries would put the tables far beyond the
        // file's end.
        setzeWort(anzahl, 8, 0x10000000);
        QTest::newRow("huge N") << anzahl;
        QByteArray tabelle = gut;
        // Offset 16 holds the translation table's offset, moved here close to the 4 GiB limit.
        setzeWort(tabelle, 16, 0xFFFFFFF0);
        QTest::newRow("translation table outside") << tabelle;
        // Offset 12 points to the table of original strings, whose entries are 8-byte length and
        // offset pairs; +8 and +12 are therefore the second entry's length and offset.
        const quint32 quellTabelle = qFromLittleEndian<quint32>(gut.constData() + 12);
        QByteArray laenge = gut;
        setzeWort(laenge, int(quellTabelle) + 8, 0xFFFFFFFF);
        QTest::newRow("string length outside") << laenge;
        QByteArray offset = gut;
        // The second string now starts at the file's last byte, so its length runs past the end.
        setzeWort(offset, int(quellTabelle) + 12, quint32(gut.size()) - 1);
        QTest::newRow("string offset at the end") << offset;
    }
    void beschaedigterKatalog()
    {
        QFETCH(QByteArray, inhalt);
        const QString ordner = englischMit(inhalt);
        QCOMPARE(_("Montag"), QStringLiteral("Montag"));
        QCOMPARE(_("Öffnen"), QStringLiteral("Öffnen"));
        // One message for the file, not one per lookup.
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->meldungen.first().text,
                 QStringLiteral("This file is not a valid GNU gettext mo file: ") + katalogPfad(ordner, "en"));
    }

    void ungueltigesUtf8BleibtDeutsch()
    {
        QByteArray mo = m_moLittle;
        const qsizetype stelle = mo.indexOf("Monday");
        QVERIFY(stelle > 0);
        mo[stelle + 1] = char(0xC3);  // a lead byte followed by "n": no valid sequence
        englischMit(mo);
        // Only the damaged translation falls back to German; "März" in the same file is still
        // translated.
        QCOMPARE(_("Montag"), QStringLiteral("Montag"));
        QCOMPARE(_("März"), QStringLiteral("March"));
    }

    // The start's check tells a missing catalogue from a file that is no
    // catalogue, each with its message, and the start goes on in German; a
    // named pipe in the catalogue's place is refused at once instead of
    // holding the start before any window.
    void pruefeUebersetzung_data()
    {
        QTest::addColumn<QString>("kurz");
        QTest::addColumn<QByteArray>("inhalt");  // the file's bytes; none when null
        QTest::addColumn<int>("sonder");         // a TSonderDatei in its place, or -1
        QTest::addColumn<QString>("meldung");    // before the path; empty: none
        const QString fehlt = QStringLiteral("Error! translation file not found:\n\n");
        const QString ungueltig = QStringLiteral("This file is not a valid GNU gettext mo file: ");
        // Only an absent path or a folder counts as not found; a pipe, a device or an oversized
        // file is reported as no valid catalogue.
        QTest::newRow("german needs none") << "de" << QByteArray() << -1 << QString();
        QTest::newRow("english present") << "en" << m_moLittle << -1 << QString();
        QTest::newRow("english missing") << "en" << QByteArray() << -1 << fehlt;
        QTest::newRow("english a folder") << "en" << QByteArray() << int(TSonderDatei::Ordner) << fehlt;
        QTest::newRow("english truncated") << "en" << m_moLittle.left(30) << -1 << ungueltig;
        // 4096 bytes of one repeated letter: a plain file of some size that is still no catalogue.
        QTest::newRow("english garbled") << "en" << QByteArray(4096, '\x5a') << -1 << ungueltig;
        QTest::newRow("english a named pipe") << "en" << QByteArray() << int(TSonderDatei::Pipe) << ungueltig;
        QTest::newRow("english a device") << "en" << QByteArray() << int(TSonderDatei::Geraet) << ungueltig;
        QTest::newRow("english too large") << "en" << QByteArray() << int(TSonderDatei::ZuGross) << ungueltig;
    }
    void pruefeUebersetzung()
    {
        QFETCH(QString, kurz);
        QFETCH(QByteArray, inhalt);
        QFETCH(int, sonder);
        QFETCH(QString, meldung);
        QTemporaryDir prog;
        // A fresh temporary program folder for each row, so a pipe or device made in one row never
        // remains for the next.
        sProgPfad = prog.path() + QLatin1Char('/');
        const QString pfad = katalogPfad(sProgPfad, kurz);
        if (!inhalt.isNull()) schreibeDatei(pfad, inhalt);
        if (sonder >= 0) {
            QVERIFY(QDir().mkpath(QFileInfo(pfad).path()));
            legeSonderDateiAn(QFileInfo(pfad).path(), TSonderDatei(sonder), QFileInfo(pfad).fileName(),
                              dateiGrenze(TDateiArt::Katalog), {});
        }
        // Both language variables are set directly, so only pruefeUebersetzung decides whether
        // they change.
        sSprache = kurz == QLatin1String("de") ? QStringLiteral("deutsch") : QStringLiteral("english");
        sSpracheKurz = kurz;

        TLeseWache wache(pfad);
        // The check gives true exactly when no message is expected.
        QCOMPARE(::pruefeUebersetzung(), meldung.isEmpty());
        QVERIFY(!wache.beende());
        if (meldung.isEmpty()) {
            QVERIFY(m_dialoge->meldungen.isEmpty());
            QCOMPARE(sSpracheKurz, kurz);
        } else {
            QCOMPARE(m_dialoge->texte(), QStringList{meldung + pfad});
            QCOMPARE(sSprache, QStringLiteral("deutsch"));
            QCOMPARE(sSpracheKurz, QStringLiteral("de"));
        }
    }

    void formular()
    {
        englischMit(m_moLittle);
        QDialog form;
        form.setWindowTitle(QStringLiteral("Kalender"));
        auto* knopf = new QPushButton(QStringLiteral("Löschen"), &form);
        // The object name is the German "Abbrechen" yet must stay as it is, since only displayed
        // properties are translated.
        knopf->setObjectName(QStringLiteral("Abbrechen"));
        knopf->setToolTip(QStringLiteral("Zurück"));
        auto* aktion = new QAction(QStringLiteral("Öffnen"), &form);
        aktion->setToolTip(QStringLiteral("März"));
        auto* rahmen = new QGroupBox(QStringLiteral("Montag"), &form);
        auto* beschriftung = new QLabel(QStringLiteral("Kalender"), rahmen);
        // The line edit's text is treated as data and stays German, while its placeholder is
        // translated, as the checks below show.
        auto* feld = new QLineEdit(QStringLiteral("Löschen"), rahmen);
        feld->setPlaceholderText(QStringLiteral("Zurück"));
        auto* reiter = new QTabWidget(&form);
        reiter->addTab(new QWidget, QStringLiteral("März"));
        reiter->addTab(new QWidget, QStringLiteral("Unbekannt"));
        auto* liste = new QTreeWidget(&form);
        liste->setHeaderLabels({QStringLiteral("Montag"), QStringLiteral("Name")});
        // Letters of names are data: "März" stays on a button of such a bar.
        auto* leiste = new QWidget(&form);
        bleibtUnuebersetzt(leiste);
        // The button is created after its parent was marked and is still skipped, so the mark
        // covers later children.
        auto* buchstabe = new QPushButton(QStringLiteral("März"), leiste);

        // One call on the form reaches nested widgets such as the label inside the group box, as
        // well as actions, tabs and tree headers.
        TranslateProperties(&form);

        QCOMPARE(form.windowTitle(), QStringLiteral("Calendar"));
        QCOMPARE(knopf->text(), QStringLiteral("Delete"));
        QCOMPARE(knopf->toolTip(), QStringLiteral("Back"));
        QCOMPARE(knopf->objectName(), QStringLiteral("Abbrechen"));
        QCOMPARE(aktion->text(), QStringLiteral("Open"));
        QCOMPARE(aktion->toolTip(), QStringLiteral("March"));
        QCOMPARE(rahmen->title(), QStringLiteral("Monday"));
        QCOMPARE(beschriftung->text(), QStringLiteral("Calendar"));
        QCOMPARE(feld->text(), QStringLiteral("Löschen"));
        QCOMPARE(feld->placeholderText(), QStringLiteral("Back"));
        QCOMPARE(reiter->tabText(0), QStringLiteral("March"));
        // Texts with no entry, "Unbekannt" and "Name", stay as they were.
        QCOMPARE(reiter->tabText(1), QStringLiteral("Unbekannt"));
        QCOMPARE(liste->headerItem()->text(0), QStringLiteral("Monday"));
        QCOMPARE(liste->headerItem()->text(1), QStringLiteral("Name"));
        QCOMPARE(buchstabe->text(), QStringLiteral("März"));
    }

    // The catalogue the build places beside the program.
    void englischerKatalogDesProgramms()
    {
        // The test binary folder holds the catalogue the build places there, which must contain
        // the dialog's title.
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        QCOMPARE(_("Wählen Sie ein Datum aus"), QStringLiteral("Choose a date"));
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // A counted text has its own text for the count 1, in German and in the
    // program's English catalogue; any other count takes the plural.
    void gezaehlterText_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("text");
        QTest::newRow("deutsch, 1") << "deutsch" << 1 << "1 Kontakt ohne Namen ist nicht importierbar und wurde übersprungen.";
        QTest::newRow("deutsch, 2") << "deutsch" << 2 << "2 Kontakte ohne Namen sind nicht importierbar und wurden übersprungen.";
        QTest::newRow("deutsch, 0") << "deutsch" << 0 << "0 Kontakte ohne Namen sind nicht importierbar und wurden übersprungen.";
        QTest::newRow("englisch, 1") << "english" << 1 << "1 contact without a name cannot be imported and was skipped.";
        QTest::newRow("englisch, 2") << "english" << 2 << "2 contacts without a name cannot be imported and were skipped.";
    }
    void gezaehlterText()
    {
        QFETCH(QString, sprache);
        QFETCH(int, anzahl);
        QFETCH(QString, text);
        setzeUebersetzung(sprache, testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        // anzahlText picks the first text only for the count 1, so 0 takes the plural as the
        // German row shows; the chosen text comes back in the set language, and arg puts the count
        // in.
        QCOMPARE(anzahlText(anzahl, "%1 Kontakt ohne Namen ist nicht importierbar und wurde übersprungen.",
                            "%1 Kontakte ohne Namen sind nicht importierbar und wurden übersprungen.")
                     .arg(anzahl),
                 text);
    }
};

TARNISEL_TEST_MAIN(TestTranslate)
#include "tst_translate.moc"
