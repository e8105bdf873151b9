/*
 * Checks that every routine reading a file the user picks or types refuses special paths quickly
 * with the expected sentence, and reads an ordinary file of its kind. alleLeser builds one table
 * of readers. Each entry holds a file kind, an extension, sample content, an optional expected
 * message, and a lambda that calls the real reading code and turns its outcome into the text the
 * user would get (empty when the file was read). The data function crosses every reader with every
 * entry of sonderDateien. For each row, the test builds that special path in a folder of its own,
 * runs the reader under a TLeseWache and a timer, and checks what it said.
 */
#include "TestDateien.h"
#include "TestMain.h"
#include "TestSonderDateien.h"
#include "bankDateiU.h"
#include "bankStrukturU.h"
#include "kontaktImportU.h"
#include "kontenrahmenU.h"
#include "textImportU.h"
#include "uBild.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uFehler.h"
#include "uFotoPanel.h"
#include "uGlobal.h"
#include "uHttps.h"
#include "uJournalUebernahme.h"
#include "uPferdFotos.h"
#include "uReport.h"
#include "uReportVorlage.h"
#include "uSerienbrief.h"
#include "uWordVorlage.h"
#include "uZip.h"
#include "ufrmMiniEdit.h"
#include "ufrmVorlagenDesigner.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>

namespace {

// Bank structure in INI form, used both as the structure file the statement reader loads and as
// the sample content of the structure-file reader. The statement sample's three
// semicolon-separated columns line up with f_buchungsdatum, f_name and f_betrag in that order, and
// its amount "119,00" matches the comma decimal separator declared here.
const QByteArray kStruktur = "[Main]\r\nname=Sparkasse Nord\r\n[Aufbau]\r\nanz_felder=3\r\ntitel_zeile=0\r\n"
                             "format_datum=dd.mm.yyyy\r\ndezimaltrenner=,\r\ntausendertrenner=.\r\n"
                             "[Felder]\r\nf_buchungsdatum=1\r\nf_name=2\r\nf_betrag=3\r\n";

// A 3×2 blue picture encoded as PNG through bildDaten gives the three image readers a small,
// well-formed file of their kind.
QByteArray pngBytes()
{
    QImage bild(3, 2, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    return bildDaten(bild, "PNG");
}

// Runs the callable and turns a thrown EFehler into its what() text, decoded as UTF-8. A normal
// return yields an empty string, which the test reads as "file was read". Exceptions of other
// types are not caught here.
QString fehlerVon(const std::function<void()>& lauf)
{
    try {
        lauf();
    } catch (const EFehler& f) {
        return QString::fromUtf8(f.what());
    }
    return {};
}

// A reader of files the user picks or types: the kind it reads as, a file
// of that kind it takes, what it says of that file (empty: nothing, it was
// read), and the reader itself, giving what the user is told.
struct TLeser {
    const char* name;
    TDateiArt art;
    const char* endung;
    QByteArray inhalt;
    // Non-empty only for readers whose sample is meant to be refused even as an ordinary file. For
    // those, the message must contain this text instead of being empty.
    QString zumInhalt;
    // Besides the path, the reader gets its row's own folder, so readers that need a side file
    // (structure file, copy target, filled template) write it there rather than next to other
    // rows.
    std::function<QString(const QString& pfad, const QString& ordner)> lies;
};

// The table is a function-local static built once on first use. Rows store indices into it, so its
// order must be the same when the data function runs and when each row runs.
const std::vector<TLeser>& alleLeser()
{
    static const std::vector<TLeser> leser = {
        {"Kontoauszug", TDateiArt::Kontoauszug, "csv", "01.03.2024;Anna;119,00\r\n", {},
         [](const QString& pfad, const QString& ordner) {
             // The structure file is rewritten into the row folder on every call before being
             // loaded. A missing statement result is reported as "nicht gelesen"; otherwise the
             // statement's abgelehnt text is the answer, empty when nothing was rejected.
             const QString struktur = QDir(ordner).filePath(QStringLiteral("hbci.ini"));
             schreibeDatei(struktur, kStruktur);
             const std::optional<TKontoauszug> a = leseBankAuszugDatei(pfad, ladeBankStruktur(struktur));
             return a ? a->abgelehnt : QStringLiteral("nicht gelesen");
         }},
        {"Strukturdatei", TDateiArt::Einstellungen, "ini", kStruktur, {},
         [](const QString& pfad, const QString&) { return ladeBankStruktur(pfad).fehler.join(QLatin1Char('\n')); }},
        {"vCard", TDateiArt::Kontakte, "vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Probe;Anna;;;\r\nEND:VCARD\r\n", {},
         [](const QString& pfad, const QString&) {
             QList<TVCard> karten;
             QString fehler;
             // The vCard counts as read only when the call succeeds and exactly one card came out.
             // Otherwise the reader's error text is returned, which may be empty if the count
             // alone was wrong.
             return leseKontaktDatei(pfad, karten, fehler) && karten.size() == 1 ? QString() : fehler;
         }},
        {"Textimport", TDateiArt::Textimport, "csv", "Name;Ort\r\nGut;Bremen\r\n", {},
         [](const QString& pfad, const QString&) {
             QString text, fehler;
             return leseImportDatei(pfad, text, &fehler) ? QString() : fehler;
         }},
        {"Kontenrahmen", TDateiArt::Kontenrahmen, "txt",
         "Kontenrahmen=SKR03\r\nStandardkonto=8400\r\nStandardkonto_Buchen=1200\r\nStandardkonto_Kasse=1000\r\n"
         "1000;Kasse;;Barkasse\r\n",
         {},
         [](const QString& pfad, const QString&) {
             const TKontenImport r = leseKontenrahmenDatei(pfad);
             return r.ok ? QString() : r.fehler;
         }},
        {"Journal", TDateiArt::Journal, "sql", "Rechner-ID=ABCD1234_0;Nr=1\r\nDELETE FROM kasse WHERE id=1;\r\n", {},
         [](const QString& pfad, const QString&) { return fehlerVon([&] { leseJournalDatei(pfad, {}); }); }},
        {"Pferdefoto", TDateiArt::Bild, "png", pngBytes(), {},
         [](const QString& pfad, const QString&) { return fehlerVon([&] { speicherePferdFoto(7, pfad); }); }},
        {"Kundenfoto", TDateiArt::Bild, "png", pngBytes(), {},
         [](const QString& pfad, const QString&) { return bildDateiFehler(leseBildDatei(pfad)); }},
        {"Kopie", TDateiArt::Bild, "png", pngBytes(), {},
         [](const QString& pfad, const QString& ordner) {
             // The copy goes to kopie.png in the row folder. On failure, only the reading side of
             // the reason (grund.lesen) is reported, since the source path is what the test
             // varies.
             TKopierFehler grund;
             return kopiereDateiAtomar(pfad, QDir(ordner).filePath(QStringLiteral("kopie.png")), TDateiArt::Bild, &grund)
                        ? QString()
                        : grund.lesen;
         }},
        {"Formularvorlage", TDateiArt::Dokument, "qr2", schreibeVorlage(TVorlage{}), {},
         [](const QString& pfad, const QString&) { return ladeVorlage(pfad).fehler; }},
        {"Formular-Designer", TDateiArt::Dokument, "qr2", "object QuickRep1: TQuickRep\n",
         QStringLiteral("keine Tarnisel-Vorlage"),
         [](const QString& pfad, const QString&) {
             // Test dialogs are installed before the designer opens, so its messages are collected
             // instead of shown. The sample is expected to draw the zumInhalt sentence even as an
             // ordinary file.
             TTestDialoge& d = installiereTestDialoge();
             zeigeVorlagenDesigner(pfad, 7, nullptr);
             return d.texte().join(QLatin1Char('\n'));
         }},
        {"Formular zum Drucken", TDateiArt::Dokument, "qr2", schreibeVorlage(TVorlage{}), {},
         [](const QString& pfad, const QString&) {
             TTestDialoge& d = installiereTestDialoge();
             // Loading the report is the read. Only when TReport::lade fails are the collected
             // dialog texts returned.
             return TReport::lade(pfad) ? QString() : d.texte().join(QLatin1Char('\n'));
         }},
        {"Serienbrief", TDateiArt::Brief, "rtf", "{\\rtf1 Sehr geehrte(r) #anrede #name}", {},
         [](const QString& pfad, const QString&) {
             TTestDialoge& d = installiereTestDialoge();
             TDruckAnfrage anfrage;
             // The request carries shared list data whose vorlage is the picked path, so opening
             // the letter document reads exactly that file.
             auto daten = std::make_shared<TSerienbriefDaten>();
             daten->vorlage = pfad;
             anfrage.listenDaten = daten;
             return oeffneSerienbriefDokument(anfrage) ? QString() : d.texte().join(QLatin1Char('\n'));
         }},
        {"Word-Vorlage", TDateiArt::Dokument, "odt", packeEinzeln(QStringLiteral("content.xml"), "<t>NAME</t>"), {},
         [](const QString& pfad, const QString& ordner) {
             QString fehler;
             // fuelleWordVorlage signals failure with an empty result. The test therefore inverts
             // it: an empty return yields the error text, anything else means the template was
             // read.
             return fuelleWordVorlage(pfad, ordner, QStringLiteral("brief"), {}, &fehler).isEmpty() ? fehler : QString();
         }},
        {"Zertifikat", TDateiArt::Zertifikat, "pem", "kein Zertifikat", QStringLiteral("enthält kein Zertifikat"),
         [](const QString& pfad, const QString&) {
             THttpsZugang zugang;
             zugang.caDatei = pfad;
             // The picked file serves as the CA file of an HTTPS request to a local port. The
             // one-second wait keeps any connection attempt well inside the 5000 ms the test
             // allows. The sample is no certificate, so the zumInhalt sentence is expected in the
             // returned error.
             zugang.wartezeitMs = 1000;
             return httpsAnfrage(zugang, "GET", QUrl(QStringLiteral("https://127.0.0.1:9/")), {}, {}).fehler;
         }},
        {"Notiz als RTF", TDateiArt::Brief, "rtf", "{\\rtf1 Hufbeschlag}", {},
         [](const QString& pfad, const QString&) {
             TTestDialoge& d = installiereTestDialoge();
             TfrmMiniEdit editor;
             // Queuing the path first answers the file dialog that btnLoadRTF opens. The first
             // message shown wins; without one, the editor text must contain the sample's word.
             d.dateien.enqueue(pfad);
             editor.findChild<QPushButton*>(QStringLiteral("btnLoadRTF"))->click();
             if (!d.meldungen.isEmpty()) return d.meldungen.first().text;
             return editor.findChild<QTextEdit*>()->toPlainText().contains(QStringLiteral("Hufbeschlag"))
                        ? QString()
                        : QStringLiteral("nicht geladen");
         }},
    };
    return leser;
}

}  // namespace

class TestGewaehlteDateien : public QObject {
    Q_OBJECT
private:
    // Lives for the whole test run; every row creates its own subfolder under it.
    QTemporaryDir m_tmp;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        // The data path is pointed at the temporary directory, with a trailing slash, before any
        // row runs.
        sDatenPfad = m_tmp.path() + QLatin1Char('/');
    }

    // Every reader over what a picked or typed path may name: a named pipe,
    // /dev/zero, a folder and a file over the bound of its kind are refused at
    // once with their sentence; a file of its kind is read.
    void jederLeserLehntAb_data()
    {
        QTest::addColumn<int>("leser");
        QTest::addColumn<int>("art");
        // One row per reader and special kind. The row data are the reader's index and the kind as
        // int, and the row name joins both names, e.g. "vCard: <kind>".
        for (int i = 0; i < int(alleLeser().size()); ++i)
            for (const auto& [name, art] : sonderDateien())
                QTest::addRow("%s: %s", alleLeser()[size_t(i)].name, name) << i << int(art);
    }
    void jederLeserLehntAb()
    {
        QFETCH(int, leser);
        QFETCH(int, art);
        const TLeser& l = alleLeser()[size_t(leser)];
        // Folder names join the two indices, e.g. "3-1", so side files and special paths of
        // different rows never meet.
        const QString ordner = m_tmp.filePath(QStringLiteral("%1-%2").arg(leser).arg(art));
        QVERIFY(QDir().mkpath(ordner));
        const auto sonder = TSonderDatei(art);
        // The bound comes from the reader's kind. It is used both to build the special path and to
        // derive the sentence expected at the end, so the two always agree.
        const qint64 grenze = dateiGrenze(l.art);
        const QString pfad =
            legeSonderDateiAn(ordner, sonder, QStringLiteral("datei.") + QLatin1String(l.endung), grenze, l.inhalt);

        QElapsedTimer uhr;
        uhr.start();
        // The guard is set on the path before the reader runs and ended after it. A true result
        // from beende means the reader blocked on the pipe.
        TLeseWache wache(pfad);
        const QString gesagt = l.lies(pfad, ordner);
        QVERIFY2(!wache.beende(), "the reader waited in the pipe");
        // Every refusal, and every ordinary read, must finish within five seconds.
        QVERIFY(uhr.elapsed() < 5000);
        // The ordinary file of the reader's kind is judged by zumInhalt alone. The refusal checks
        // below apply only to the special paths.
        if (sonder == TSonderDatei::Datei) {
            QVERIFY2(l.zumInhalt.isEmpty() ? gesagt.isEmpty() : gesagt.contains(l.zumInhalt),
                     qPrintable(gesagt));
            return;
        }
        // The answer must contain the sentence for this special kind and bound, and it must name
        // the native-separator form of the path exactly once.
        QVERIFY2(gesagt.contains(sonderDateiSatz(sonder, grenze)), qPrintable(gesagt));
        // Named once, by the refusal.
        QVERIFY2(gesagt.count(QDir::toNativeSeparators(pfad)) == 1, qPrintable(gesagt));
    }
};

TARNISEL_TEST_MAIN(TestGewaehlteDateien)
#include "tst_gewaehltedateien.moc"
