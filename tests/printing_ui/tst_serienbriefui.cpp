// The serial-letters window on a copy of the demo database: customers taken
// over into the recipients with their e-mail addresses, the filters, a new
// template written in the note editor, the template opened in the word
// processor, and printing: the print dialog gets context 17 with form 27,
// the recipients and the template, and the letters it prints hold one
// recipient each.
#include "../printing/RechnungTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "TestWidgets.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDruckLauf.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uProzess.h"
#include "uRechte.h"
#include "uReportAusgabe.h"
#include "uRtf.h"
#include "uSerienbrief.h"
#include "ufrmMiniEdit.h"
#include "ufrmSerienbrief.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The RTF letter template that init writes as the only file in the RTF folder; #anrede and #name
// are the placeholders that printing must replace per recipient, and two tests compare the stored
// file against these bytes.
const QByteArray kBriefSerienbriefui = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 "
                          "Sehr geehrte(r) #anrede #name,\\par\\par zu unserem Sommerfest am Samstag laden wir Sie "
                          "und Ihre Pferde herzlich ein.\\par\\par Mit freundlichen Gr\\'fc\\'dfen\\par}";

}  // namespace

// QTest runs init before and cleanup after each test slot, so every slot starts with a fresh copy
// of the demo database, a single template and a newly opened window.
class TestSerienbriefUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // A QPointer becomes null once the window is deleted, which is why cleanup checks it before
    // closing.
    QPointer<TfrmSerienbrief> m_fenster;
    // Holds the last request the print-dialog hook received; it stays empty when the window
    // refused to print before calling the dialog.
    std::optional<TDruckAnfrage> m_anfrage;
    // Every URL handed to the URL opener, in call order.
    QList<QUrl> m_geoeffnet;

    template <class T>
    T* kind(const char* name)
    {
        // Every lookup starts at the serial-letters window, so these helpers are only usable while
        // init's window exists.
        return kindMitName<T>(m_fenster.data(), name);
    }
    // lstvQ holds the customers to choose from and lstvZ the chosen recipients, as the tests move
    // rows from the one to the other.
    QTreeWidget* quelle() { return kind<QTreeWidget>("lstvQ"); }
    QTreeWidget* empfaenger() { return kind<QTreeWidget>("lstvZ"); }
    void klicke(const char* knopf) { kind<QPushButton>(knopf)->click(); }
    // Reads the column named n, so every query passed here must alias its count AS n.
    int zahl(const QString& sql) { return DBase->oeffneAbfrage(sql)->feldAlsInt("n"); }

private Q_SLOTS:
    void init()
    {
        // The old database is released before the print defaults and the new demo copy point into
        // this test's folder.
        DBase.reset();
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneDemoKopie(m_ordner.path());
        ladeDemoMandant(*DBase);
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        // An empty ini in the temporary folder, so no setting carries over from another test or
        // the user.
        schreibeDatei(sIniDatei, {});
        // The folder is cleared and given exactly one template, which the template-list counts of
        // 1 and 2 in later tests rely on.
        QDir(sDatenPfad + QStringLiteral("RTF")).removeRecursively();
        schreibeDatei(sDatenPfad + QStringLiteral("RTF/Sommerfest.rtf"), kBriefSerienbriefui);
        installiereTestDialoge();
        leereRegister();
        // All rights, so no button is refused for lack of a right.
        nRechte = nAlleRechte;
        registriereSerienbriefe();
        m_anfrage.reset();
        // The print dialog is replaced: it records the request and returns a default result, so
        // nothing prints and the test can inspect what was asked for.
        setzeDruckDialog([this](const TDruckAnfrage& a, QWidget*) {
            m_anfrage = a;
            return TDruckErgebnis{};
        });
        m_geoeffnet.clear();
        // Reporting success without opening anything lets the word-processor button run without
        // launching a program.
        setzeUrlOeffner([this](const QUrl& url) {
            m_geoeffnet << url;
            return true;
        });
        // qobject_cast yields null if the registry opened a window of another type, and QVERIFY
        // then stops the test.
        m_fenster = qobject_cast<TfrmSerienbrief*>(oeffneArbeitsfenster(kFensterSerienbrief));
        QVERIFY(m_fenster);
        // A fixed size keeps the layout the same for the screenshot comparison.
        m_fenster->resize(1000, 560);
    }
    void cleanup()
    {
        // Closing can delete the window later; QTRY_VERIFY waits until the global pointer is
        // cleared, so the next init opens a new window.
        if (m_fenster) m_fenster->schliesseFenster();
        QTRY_VERIFY(!frmSerienbrief);
        // The hooks capture this, so they are cleared before the next test.
        setzeDruckDialog({});
        setzeUrlOeffner({});
        DBase.reset();
    }

    void auswahlUndEmail()
    {
        // Active customers as the list must show them: not id 0, not in the trash, and not
        // deactivated; IS NOT 1 counts a NULL flag as active too.
        const int aktive = zahl(QStringLiteral("SELECT COUNT(*) AS n FROM besitzer WHERE id <> 0 AND papierkorb = 0"
                                               " AND deaktiv IS NOT 1"));
        // More than ten rows, so rows 0 and 2 chosen below exist.
        QVERIFY(aktive > 10);
        QCOMPARE(quelle()->topLevelItemCount(), aktive);
        // The button names the count, e.g. "Alle (25) >>" for 25 active customers.
        QCOMPARE(kind<QPushButton>("btnAlle")->text(), QStringLiteral("Alle (%1) >>").arg(aktive));
        quelle()->topLevelItem(0)->setSelected(true);
        quelle()->topLevelItem(2)->setSelected(true);
        QCOMPARE(kind<QPushButton>("btnAuswahl")->text(), QStringLiteral("Auswahl (2) >>"));
        const QString erster = quelle()->topLevelItem(0)->text(0);
        const QString mail = quelle()->topLevelItem(0)->text(5);
        klicke("btnAuswahl");
        QCOMPARE(empfaenger()->topLevelItemCount(), 2);
        QCOMPARE(empfaenger()->topLevelItem(0)->text(0), erster);
        // Taken-over rows leave the source list.
        QCOMPARE(quelle()->topLevelItemCount(), aktive - 2);
        // The recipients were chosen from what the filters show: those stay.
        QVERIFY(!kind<QCheckBox>("chkDeaktive")->isEnabled());
        // Only checked when the first customer has an address; it must lead the list, followed by
        // a comma.
        if (!mail.isEmpty()) QVERIFY(kind<QPlainTextEdit>("memoEmail")->toPlainText().startsWith(mail + QLatin1Char(',')));

        // Deactivated customers join when the box is cleared, marked "(d) ".
        kind<QCheckBox>("chkDeaktive")->setEnabled(true);
        // The box is enabled only so the test can clear it; clearing reloads the source list with
        // deactivated customers.
        kind<QCheckBox>("chkDeaktive")->setChecked(false);
        // The same count without the deactivation condition.
        const int alle = zahl(QStringLiteral("SELECT COUNT(*) AS n FROM besitzer WHERE id <> 0 AND papierkorb = 0"));
        QCOMPARE(quelle()->topLevelItemCount(), alle);
        // The marker can only be looked for when the demo data holds deactivated customers.
        if (alle > aktive) {
            bool markiert = false;
            for (int i = 0; i < quelle()->topLevelItemCount(); ++i)
                markiert = markiert || quelle()->topLevelItem(i)->text(0).startsWith(QStringLiteral("(d) "));
            QVERIFY(markiert);
        }
        klicke("btnAlle");
        QCOMPARE(quelle()->topLevelItemCount(), 0);
        // After the reload the source showed all customers again, the two already chosen included,
        // so moving them all ends with alle + 2 recipients.
        QCOMPARE(empfaenger()->topLevelItemCount(), alle + 2);
    }

    void tagFiltert()
    {
        // The queued text answers the input prompt the button opens; no customer carries that tag,
        // so the list empties.
        installiereTestDialoge().eingaben.enqueue(QStringLiteral("gibt es nicht %"));
        klicke("btnAddTag");
        QCOMPARE(quelle()->topLevelItemCount(), 0);
    }

    void druckenMitEmpfaengernUndVorlage()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        klicke("btnDrucken");
        // Without recipients printing is refused with one message, before the print dialog is
        // reached.
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Wählen Sie zuerst einen oder mehrere Adressen aus!")});
        QVERIFY(!m_anfrage);

        // Two recipients taken over in the list's order.
        quelle()->topLevelItem(1)->setSelected(true);
        quelle()->topLevelItem(3)->setSelected(true);
        // The second recipient's name, found later on the printed pages by its last word.
        const QString zweiter = quelle()->topLevelItem(3)->text(0);
        klicke("btnAuswahl");
        PRUEFE_BILD(m_fenster, QStringLiteral("serienbrief.png"), {"lstvQ", "lstvZ", "btnDrucken"});
        klicke("btnDrucken");
        QVERIFY(m_anfrage);
        QCOMPARE(m_anfrage->druckTyp, 17);
        QCOMPARE(m_anfrage->formular, 27);
        // dynamic_cast yields null when the list data is of another type, which QVERIFY catches.
        const auto* daten = dynamic_cast<const TSerienbriefDaten*>(m_anfrage->listenDaten.get());
        QVERIFY(daten);
        QCOMPARE(daten->vorlage, sDatenPfad + QStringLiteral("RTF/Sommerfest.rtf"));

        // What the print dialog then prints: one letter per recipient.
        TDruckAuftragsDaten d;
        d.formular = 27;
        d.ausgabe = TAusgabeArt::Bildschirm;
        d.vorlage = testQuellOrdner() + QStringLiteral("/reports/original/lstBrief.qr2");
        TAusgabeWege wege;
        // An empty preview callback keeps screen output from showing anything.
        wege.vorschau = [](const TReportDokument&) {};
        const TDruckLaufErgebnis e = fuehreDruckAus(*DBase, *m_anfrage, d, wege);
        // Two recipients give two pages, one letter each.
        QCOMPARE(int(e.dokument.seiten.size()), 2);
        // Both pages' texts joined with '|', so each contains check covers the two letters.
        const QString seiten = e.dokument.seiten[0].alleTexte().join(QLatin1Char(' ')) + QLatin1Char('|')
                               + e.dokument.seiten[1].alleTexte().join(QLatin1Char(' '));
        QVERIFY2(seiten.contains(QStringLiteral("zu unserem Sommerfest am Samstag")), qPrintable(seiten));
        QVERIFY(seiten.contains(QStringLiteral("Mit freundlichen Grüßen")));
        // section with -1 takes the last space-separated word, e.g. "Huber Franz" gives "Franz".
        QVERIFY(seiten.contains(zweiter.section(QLatin1Char(' '), -1)));
        // Neither placeholder may be left on any page.
        QVERIFY(!seiten.contains(QStringLiteral("#anrede")) && !seiten.contains(QStringLiteral("#name")));
        const QString bild = bildOrdner(m_ordner.path()) + QStringLiteral("/serienbrief_seite1.png");
        seiteAlsBild(e.dokument.seiten[0], 100).save(bild);
    }

    void ohneVorlage()
    {
        QDir(sDatenPfad + QStringLiteral("RTF")).removeRecursively();
        // The template list was filled in init, so it is reloaded after the folder is gone.
        m_fenster->ladeBriefVorlagen();
        quelle()->topLevelItem(0)->setSelected(true);
        klicke("btnAuswahl");
        TTestDialoge& dialoge = installiereTestDialoge();
        klicke("btnDrucken");
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Wählen Sie zuerst eine Briefvorlage aus!")});
        klicke("btnWordoeffnen");
        // Opening in the word processor refuses as well, with its own message.
        QCOMPARE(dialoge.texte().last(), QStringLiteral("Wählen Sie zumindest einen Eintrag aus."));
        QVERIFY(!m_anfrage);
    }

    // A template gone since the list was filled: the refusal names it once.
    void aendernOhneDatei()
    {
        const QString pfad = sDatenPfad + QStringLiteral("RTF/Sommerfest.rtf");
        auto* vorlagen = kind<QTreeWidget>("lstvVorlagen");
        vorlagen->setCurrentItem(vorlagen->topLevelItem(0));
        // The file goes after the list was filled, so the list still offers it.
        QVERIFY(QFile::remove(pfad));
        QString erwartet;
        // The expected text is the refusal the file reader itself gives for this path; the window
        // must show exactly that one message.
        QVERIFY(!leseDatei(pfad, TDateiArt::Brief, &erwartet));
        TTestDialoge& dialoge = installiereTestDialoge();
        klicke("btnAendern");
        QCOMPARE(dialoge.texte(), QStringList{erwartet});
    }

    // A stored template confirmed in the editor without a change keeps its
    // file byte for byte; a change is written.
    void unveraenderteVorlageBleibt()
    {
        const QString pfad = sDatenPfad + QStringLiteral("RTF/Sommerfest.rtf");
        auto* vorlagen = kind<QTreeWidget>("lstvVorlagen");
        vorlagen->setCurrentItem(vorlagen->topLevelItem(0));
        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) {
            editor->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        klicke("btnAendern");
        // Confirming without a change leaves the file identical to the bytes init wrote.
        QCOMPARE(liesDatei(pfad), kBriefSerienbriefui);
        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) {
            editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->setPlainText(QStringLiteral("Einladung"));
            editor->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        klicke("btnAendern");
        QVERIFY(liesDatei(pfad).contains("Einladung"));
    }

    // The template's editor is rich text while the notes use plain text,
    // and neither OK nor Abbrechen changes the notes' setting or the ini.
    void vorlageLaesstNurTextInRuhe_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::newRow("OK") << QStringLiteral("btnOK");
        QTest::newRow("Abbrechen") << QStringLiteral("btnAbbrechen");
    }
    void vorlageLaesstNurTextInRuhe()
    {
        QFETCH(QString, knopf);
        // The ini with the plain-text setting for notes, and the global flag to match.
        schreibeDatei(sIniDatei, "[Allgemein]\r\nNotiz_ist_PlainText=1\r\n");
        bNotizPlainText = true;
        auto* vorlagen = kind<QTreeWidget>("lstvVorlagen");
        vorlagen->setCurrentItem(vorlagen->topLevelItem(0));
        bool formatierbar = false;
        beimModalenDialog<TfrmMiniEdit>([&](TfrmMiniEdit* editor) {
            // Records whether the editor opened in rich text with its bold button usable.
            formatierbar = !editor->istPlainText() && editor->findChild<QToolButton*>(QStringLiteral("btnFett"))->isEnabled();
            editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->setPlainText(QStringLiteral("Einladung"));
            editor->findChild<QPushButton*>(knopf)->click();
        });
        klicke("btnAendern");
        QVERIFY(formatierbar);
        QVERIFY(bNotizPlainText);
        // The ini stays identical byte for byte, CRLF line ends included.
        QCOMPARE(liesDatei(sIniDatei), QByteArray("[Allgemein]\r\nNotiz_ist_PlainText=1\r\n"));
        // The changed text reaches the file only on OK.
        QCOMPARE(liesDatei(sDatenPfad + QStringLiteral("RTF/Sommerfest.rtf")).contains("Einladung"), knopf == QLatin1String("btnOK"));
    }

    void neueVorlageImEditor()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        // A name with a folder part is dropped without a word.
        dialoge.eingaben.enqueue(QStringLiteral("../Sommer"));
        klicke("btnNeu");
        // The name is dropped without a message; the list still holds the one template.
        QCOMPARE(kind<QTreeWidget>("lstvVorlagen")->topLevelItemCount(), 1);
        // Nor does a new template replace one of the same name.
        dialoge.eingaben.enqueue(QStringLiteral("sommerfest"));
        klicke("btnNeu");
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Eine Vorlage \"sommerfest\" gibt es schon.")});
        // "sommerfest" clashes with Sommerfest.rtf although the case differs, and the existing
        // file stays as it was.
        QCOMPARE(liesDatei(sDatenPfad + QStringLiteral("RTF/Sommerfest.rtf")), kBriefSerienbriefui);

        dialoge.eingaben.enqueue(QStringLiteral("Rundschreiben März"));
        QString titel;
        beimModalenDialog<TfrmMiniEdit>([&titel](TfrmMiniEdit* editor) {
            titel = editor->windowTitle();
            editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->setPlainText(QStringLiteral("Liebe(r) #anrede #name"));
            editor->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        klicke("btnNeu");
        QCOMPARE(titel, QStringLiteral("Serienbrief 'Rundschreiben März' bearbeiten"));
        const QByteArray gespeichert = liesDatei(sDatenPfad + QStringLiteral("RTF/Rundschreiben März.rtf"));
        QVERIFY(gespeichert.startsWith("{\\rtf"));
        QTextDocument brief;
        // The stored RTF, with the two placeholders replaced by the two given words, reads back as
        // plain text with them in place.
        rtfInDokument(ersetzeSerienbriefVariablen(gespeichert, QStringLiteral("Herr"), QStringLiteral("Öztürk")), brief);
        QCOMPARE(brief.toPlainText(), QStringLiteral("Liebe(r) Herr Öztürk"));
        auto* vorlagen = kind<QTreeWidget>("lstvVorlagen");
        QCOMPARE(vorlagen->topLevelItemCount(), 2);
        // The new template becomes the current entry, which the word-processor button then opens.
        QCOMPARE(vorlagen->currentItem()->text(0), QStringLiteral("Rundschreiben März.rtf"));

        klicke("btnWordoeffnen");
        QCOMPARE(m_geoeffnet.size(), 1);
        // canonicalFilePath resolves links in the temporary path, so the comparison matches the
        // resolved path.
        QCOMPARE(m_geoeffnet.front().toLocalFile(), QFileInfo(sDatenPfad + QStringLiteral("RTF/Rundschreiben März.rtf")).canonicalFilePath());
    }

    // A template that cannot be saved (a full disk) keeps the editor open
    // with its text, for the user to save once there is room or to copy;
    // nothing half is written.
    void abgelehntesSpeichernBehaeltDenText()
    {
        TKleinePlatte platte(sDatenPfad + QStringLiteral("RTF"));
        // Skips with the given reason when a small disk cannot be set up here.
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        platte.fuelle();
        TTestDialoge& dialoge = installiereTestDialoge();
        dialoge.eingaben.enqueue(QStringLiteral("Voller Brief"));
        // The phrase has 42 characters, so 50 repeats give 2100 characters.
        const QString text = QStringLiteral("Liebe(r) #anrede #name, ein langer Brief. ").repeated(50);
        bool offen = false;
        QString behalten;
        beimModalenDialog<TfrmMiniEdit>([&](TfrmMiniEdit* editor) {
            editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->setPlainText(text);
            editor->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            // Read right after OK and before Abbrechen closes the editor.
            offen = editor->isVisible();
            behalten = editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText();
            editor->findChild<QPushButton*>(QStringLiteral("btnAbbrechen"))->click();
        });
        klicke("btnNeu");
        QVERIFY(offen);
        QCOMPARE(behalten, text);
        // Exactly one message for the failed save.
        QCOMPARE(dialoge.meldungen.size(), 1);
        const QString pfad = sDatenPfad + QStringLiteral("RTF/Voller Brief.rtf");
        QVERIFY2(dialoge.meldungen.front().text.startsWith(
                     QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.").arg(pfad)),
                 qPrintable(dialoge.meldungen.front().text));
        // No partial file is left behind.
        QVERIFY(!QFileInfo::exists(pfad));
        // The list still holds only the template from init.
        QCOMPARE(kind<QTreeWidget>("lstvVorlagen")->topLevelItemCount(), 1);
    }
};

// The test class with Q_OBJECT is declared in this .cpp, so its moc output is included right
// after.
TARNISEL_TEST_MAIN(TestSerienbriefUi)
#include "tst_serienbriefui.moc"
