/*
 * Tests the note editor TfrmMiniEdit and the note helpers against an empty company database opened
 * in a temporary folder. The tests cover formatting surviving the stored RTF, the plain-text mode
 * and its ini setting, and creating, editing and deleting notes through the modal editor and a
 * grid. They also cover refused saves and writing RTF and PDF files. init points DBase, the ini
 * path and the data path into that folder and installs test dialogs. Those dialogs record
 * messages, questions and texts, and take answers and file names from queues that a test fills
 * before the click that needs them. beimModalenDialog hands a lambda the editor that the next call
 * opens modally; the lambda must close the editor so that call can return.
 */
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestDruckDialog.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIni.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"
#include "ufrmMiniEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

namespace {

QTextEdit* textfeld(QWidget* editor)
{
    // The editor's text widget is found by object name; the tests use no other way to reach it.
    return editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
}

void klicke(QWidget* editor, const char* name)
{
    // A failing QVERIFY here returns only from this helper. The failure is recorded, but the
    // calling test carries on.
    auto* knopf = editor->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(knopf, name);
    knopf->click();
}

// Selects the characters [von, bis) of the editor's text.
void markiere(QTextEdit* feld, int von, int bis)
{
    QTextCursor c = feld->textCursor();
    c.setPosition(von);
    c.setPosition(bis, QTextCursor::KeepAnchor);
    feld->setTextCursor(c);
}

QTextCharFormat formatBei(const QTextDocument& d, int position)
{
    // QTextCursor wants a non-const document; the cursor is only read from.
    QTextCursor c(const_cast<QTextDocument*>(&d));
    // charFormat() gives the format of the character before the cursor, hence the +1. For position
    // 0 the cursor goes to 1 and reports the first character.
    c.setPosition(position + 1);
    return c.charFormat();
}

} // namespace

class TestNotizDialoge : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        // Each test gets its own database copy; cleanup drops the previous one first.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        // Every test starts without a saved setting. klartextNurNachUmschaltenUndOk checks that
        // the file stays absent.
        QFile::remove(sIniDatei);
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        // Rich text is the default mode for notes; klartextModus shows how it becomes true.
        bNotizPlainText = false;
        installiereTestDialoge();
    }
    void cleanup() { DBase.reset(); }

    // What the formatting controls do reaches the stored RTF and comes back
    // when the note is loaded again.
    void formatierungUeberlebtSpeichern()
    {
        TfrmMiniEdit editor;
        QTextEdit* feld = textfeld(&editor);
        // Words sit at [0,4), [5,11), [12,17), [18,22) and [23,26), and the newline at 26. The
        // second line starts at 27. "€Ω" checks characters outside Latin-1 through RTF.
        feld->setPlainText(QStringLiteral("Fett kursiv unter groß rot\nMitte Grüße €Ω"));
        markiere(feld, 0, 4);
        klicke(&editor, "btnFett");
        markiere(feld, 5, 11);
        klicke(&editor, "btnKursiv");
        markiere(feld, 12, 17);
        klicke(&editor, "btnUStrich");
        markiere(feld, 18, 22);
        auto* groesse = editor.findChild<QComboBox*>(QStringLiteral("cmbSize"));
        groesse->setCurrentText(QStringLiteral("16"));
        // setCurrentText alone does not emit textActivated, which Qt sends only for user choices,
        // so the signal is emitted by hand.
        Q_EMIT groesse->textActivated(QStringLiteral("16"));
        markiere(feld, 23, 26);
        QTextCharFormat rot;
        rot.setForeground(QColor(255, 0, 0));
        // The colour goes onto the selection directly, without a button.
        feld->mergeCurrentCharFormat(rot);
        markiere(feld, 27, 28);
        // Only the caret's line is selected; the checks below expect that line centred after this
        // click.
        klicke(&editor, "SpeedButton3");
        QVERIFY(editor.findChild<QToolButton*>(QStringLiteral("btnFett"))->isEnabled());

        // The note is stored from editor.text() and loaded into a second editor, so every check
        // below goes through the stored form.
        const int id = fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 1, editor.text());
        TfrmMiniEdit wieder;
        wieder.setzeText(ladeNotiz(*DBase, QStringLiteral("besitzer"), 1, id)->bemerkung);
        const QTextDocument& d = *textfeld(&wieder)->document();
        QCOMPARE(d.toPlainText(), QStringLiteral("Fett kursiv unter groß rot\nMitte Grüße €Ω"));
        QVERIFY(formatBei(d, 0).font().bold());
        QVERIFY(!formatBei(d, 5).font().bold());
        QVERIFY(formatBei(d, 5).fontItalic());
        QVERIFY(formatBei(d, 12).fontUnderline());
        QCOMPARE(formatBei(d, 18).fontPointSize(), 16.0);
        // Text without formatting keeps the editor's defaults of 9 points and Arial.
        QCOMPARE(formatBei(d, 0).fontPointSize(), 9.0);
        QCOMPARE(formatBei(d, 23).foreground().color(), QColor(255, 0, 0));
        QCOMPARE(d.lastBlock().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(formatBei(d, 0).fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    }

    void klartextModus()
    {
        TfrmMiniEdit editor;
        QTextEdit* feld = textfeld(&editor);
        feld->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
        markiere(feld, 0, 5);
        klicke(&editor, "btnFett");
        auto* plain = editor.findChild<QCheckBox*>(QStringLiteral("chkPlainText"));
        QCOMPARE(plain->text(), QStringLiteral("Nur Text"));
        // Switching to plain text disables the formatting controls and removes the bold from the
        // text. editor.text() then gives the bare lines.
        plain->click();
        QVERIFY(!editor.findChild<QToolButton*>(QStringLiteral("btnFett"))->isEnabled());
        QVERIFY(!editor.findChild<QFontComboBox*>(QStringLiteral("cmbFonts"))->isEnabled());
        QVERIFY(!formatBei(*feld->document(), 0).font().bold());
        QCOMPARE(editor.text(), QStringLiteral("Zeile 1\nZeile 2"));
        // Only OK after switching stores the mode: in the global, and as "1" in the ini under
        // Allgemein.
        klicke(&editor, "btnOK");
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QVERIFY(bNotizPlainText);
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("Notiz_ist_PlainText")),
                 QStringLiteral("1"));

        // A new editor reads the mode and opens with the box ticked and the buttons disabled.
        TfrmMiniEdit naechster;
        QVERIFY(naechster.findChild<QCheckBox*>(QStringLiteral("chkPlainText"))->isChecked());
        QVERIFY(!naechster.findChild<QToolButton*>(QStringLiteral("btnKursiv"))->isEnabled());
    }

    // The notes' mode changes only by an OK after the box was switched:
    // Abbrechen, or an OK with the box as it opened, leave the setting and
    // the ini alone. The editor of a letter template is rich text without
    // the box, whatever the notes use, and leaves them alone too.
    void klartextNurNachUmschaltenUndOk_data()
    {
        QTest::addColumn<bool>("nurTextVorher");
        QTest::addColumn<bool>("richText");
        QTest::addColumn<int>("umschalten");  // clicks on the box
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<bool>("nurTextDann");
        QTest::newRow("umgeschaltet, Abbrechen") << false << false << 1 << "btnAbbrechen" << false;
        QTest::newRow("nicht umgeschaltet, OK") << true << false << 0 << "btnOK" << true;
        // Two clicks bring the box back to how it opened, so OK counts as no switch.
        QTest::newRow("zweimal umgeschaltet, OK") << true << false << 2 << "btnOK" << true;
        QTest::newRow("Vorlage, OK") << true << true << 0 << "btnOK" << true;
        QTest::newRow("Vorlage, Abbrechen") << true << true << 0 << "btnAbbrechen" << true;
    }
    void klartextNurNachUmschaltenUndOk()
    {
        QFETCH(bool, nurTextVorher);
        QFETCH(bool, richText);
        QFETCH(int, umschalten);
        QFETCH(QString, knopf);
        QFETCH(bool, nurTextDann);
        bNotizPlainText = nurTextVorher;
        // The RichText kind hides the box and ignores bNotizPlainText for its own state.
        TfrmMiniEdit editor(nullptr, richText ? TEditorArt::RichText : TEditorArt::Notiz);
        editor.setzeText(QStringLiteral("Zeile 1"));
        auto* plain = editor.findChild<QCheckBox*>(QStringLiteral("chkPlainText"));
        QCOMPARE(plain->isVisibleTo(&editor), !richText);
        QCOMPARE(plain->isChecked(), nurTextVorher && !richText);
        QCOMPARE(editor.findChild<QToolButton*>(QStringLiteral("btnFett"))->isEnabled(), !plain->isChecked());
        for (int i = 0; i < umschalten; ++i) plain->click();
        klicke(&editor, knopf.toLatin1().constData());
        QCOMPARE(bNotizPlainText, nurTextDann);
        // No row writes the ini, not even the OK rows.
        QVERIFY(!QFileInfo::exists(sIniDatei));
    }

    void neueNotizUeberDenEditor()
    {
        // The lambda runs once the editor opened by neueNotiz below is shown. Its OK lets
        // neueNotiz return the new id.
        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) {
            QCOMPARE(editor->windowTitle(), QStringLiteral("Notiz für Pferd bearbeiten"));
            QVERIFY(editor->findChild<QWidget*>(QStringLiteral("HTMLabel1"))->isHidden());
            textfeld(editor)->setPlainText(QStringLiteral("Eisen vorne neu"));
            klicke(editor, "btnOK");
        });
        const int id = neueNotiz(QStringLiteral("pferd"), 8, notizTitel("Pferd"));
        QVERIFY(id > 0);
        // notizText with "/" as separator turns the stored note into a single line.
        QCOMPARE(notizText(ladeNotiz(*DBase, QStringLiteral("pferd"), 8, id)->bemerkung, QStringLiteral("/")),
                 QStringLiteral("Eisen vorne neu"));

        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) {
            textfeld(editor)->setPlainText(QStringLiteral("verworfen"));
            klicke(editor, "btnAbbrechen");
        });
        // Cancel stores nothing and neueNotiz returns 0.
        QCOMPARE(neueNotiz(QStringLiteral("pferd"), 8, notizTitel("Pferd")), 0);
        // OK on an empty editor also returns 0, so the count stays at the one note from the first
        // dialog.
        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) { klicke(editor, "btnOK"); });
        QCOMPARE(neueNotiz(QStringLiteral("pferd"), 8, notizTitel("Pferd")), 0);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM notizen")), 1);
    }

    // The editor opens with the focus in its text: a note typed at once,
    // key by key to whatever has the focus, arrives whole and not bold (on
    // the bold button the first word was lost and the blank made the rest
    // bold).
    void ersteEingabeImText()
    {
        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) {
            // The guard closes the editor even when a QVERIFY below returns early. Without it the
            // modal loop would never end.
            const auto schliesse = qScopeGuard([editor] {
                if (editor->isVisible()) klicke(editor, "btnOK");
            });
            // Key events need an active window, or the focus widget may be null.
            QVERIFY(QTest::qWaitForWindowActive(editor));
            for (const QChar zeichen : QStringLiteral("Erste Zeile")) {
                QWidget* fokus = QApplication::focusWidget();
                QVERIFY(fokus);
                // Each key goes to whatever has the focus, not to the text field, so the test
                // shows where the focus starts and stays.
                QTest::keyClick(fokus, zeichen.toLatin1());
            }
        });
        const int id = neueNotiz(QStringLiteral("besitzer"), 7, notizTitel("Kunde"));
        QVERIFY(id > 0);
        TfrmMiniEdit wieder;
        wieder.setzeText(ladeNotiz(*DBase, QStringLiteral("besitzer"), 7, id)->bemerkung);
        const QTextDocument& d = *textfeld(&wieder)->document();
        QCOMPARE(d.toPlainText(), QStringLiteral("Erste Zeile"));
        // characterCount() includes the closing paragraph separator, hence the -1.
        for (int i = 0; i < d.characterCount() - 1; ++i)
            QVERIFY2(!formatBei(d, i).font().bold(), qPrintable(QString::number(i)));
    }

    // A refused save (the database's disk full) keeps the editor open with
    // what was typed and says why; once the database takes it, OK stores it.
    void abgelehntesSpeichernBehaeltDenText_data()
    {
        QTest::addColumn<bool>("neu");
        QTest::newRow("neue Notiz") << true;
        QTest::newRow("Notiz bearbeiten") << false;
    }
    void abgelehntesSpeichernBehaeltDenText()
    {
        QFETCH(bool, neu);
        TTestDialoge& d = installiereTestDialoge();
        // The note that the editing row works on. In the new-note row it makes the final count 2.
        const int alt = fuegeNotizEin(*DBase, QStringLiteral("pferd"), 8, QStringLiteral("Eisen hinten"));
        // Triggers that abort every INSERT and UPDATE with the disk-full error, so both the new
        // and the edit path fail on the first OK.
        for (const char* wann : {"INSERT", "UPDATE"})
            DBase->fuehreSqlAus(QStringLiteral("CREATE TRIGGER voll_%1 BEFORE %1 ON notizen "
                                               "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;")
                                    .arg(QLatin1String(wann)));
        const QString text = QStringLiteral("Eisen vorne links locker, Termin in zwei Wochen");
        bool offen = false;
        QString behalten;
        beimModalenDialog<TfrmMiniEdit>([&](TfrmMiniEdit* editor) {
            textfeld(editor)->setPlainText(text);
            klicke(editor, "btnOK");
            // Read after the refused OK: the editor must still be shown and still hold the typed
            // text.
            offen = editor->isVisible();
            behalten = textfeld(editor)->toPlainText();
            // The triggers are dropped while the editor is open, so the second OK stores the note
            // and closes it.
            for (const char* wann : {"INSERT", "UPDATE"})
                DBase->fuehreSqlAus(QStringLiteral("DROP TRIGGER voll_%1").arg(QLatin1String(wann)));
            klicke(editor, "btnOK");
        });
        const int id = neu ? neueNotiz(QStringLiteral("pferd"), 8, notizTitel("Pferd"))
                           : (bearbeiteNotiz(QStringLiteral("pferd"), 8, alt, notizTitel("Pferd")) ? alt : 0);
        QVERIFY(offen);
        QCOMPARE(behalten, text);
        // Exactly one message, from the first OK; the second OK shows none.
        QCOMPARE(d.meldungen.size(), 1);
        QVERIFY2(d.meldungen.front().text.contains(QStringLiteral("database or disk is full")),
                 qPrintable(d.meldungen.front().text));
        QVERIFY(id > 0);
        QCOMPARE(notizText(ladeNotiz(*DBase, QStringLiteral("pferd"), 8, id)->bemerkung, QStringLiteral("/")), text);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM notizen")), neu ? 2 : 1);
    }

    // A note deleted while its editor is open (by another computer's
    // journal): OK asks; Ja stores the text as a new note of the same horse
    // and closes, Nein keeps the editor open with the text.
    void geloeschteNotizAlsNeueSpeichern_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void geloeschteNotizAlsNeueSpeichern()
    {
        QFETCH(bool, ja);
        TTestDialoge& d = installiereTestDialoge();
        const int alt = fuegeNotizEin(*DBase, QStringLiteral("pferd"), 8, QStringLiteral("Eisen hinten"));
        const QString text = QStringLiteral("Eisen hinten neu, Strahl gesund");
        bool offen = false;
        QString behalten;
        beimModalenDialog<TfrmMiniEdit>([&](TfrmMiniEdit* editor) {
            // The note is deleted while its editor is open, before OK is pressed.
            DBase->fuehreSqlAus(QStringLiteral("DELETE FROM notizen WHERE nid = %1").arg(alt));
            textfeld(editor)->setPlainText(text);
            // The answer is queued before the click that asks the question.
            d.antworten.enqueue(ja ? TAntwort::Ja : TAntwort::Nein);
            klicke(editor, "btnOK");
            offen = editor->isVisible();
            behalten = textfeld(editor)->toPlainText();
            // After Nein the editor stays open and is cancelled here, so bearbeiteNotiz can
            // return.
            if (offen) klicke(editor, "btnAbbrechen");
        });
        const bool gespeichert = bearbeiteNotiz(QStringLiteral("pferd"), 8, alt, notizTitel("Pferd"));
        // The only question asked is the one about the deleted note, and no error message comes
        // with it.
        QCOMPARE(d.fragen, QStringList{QStringLiteral("Die Notiz wurde inzwischen gelöscht. Als neue Notiz speichern?")});
        QVERIFY(d.meldungen.isEmpty());
        QCOMPARE(gespeichert, ja);
        QCOMPARE(offen, !ja);
        QCOMPARE(behalten, text);
        // After Ja the stored note is a new one with the edited text; after Nein the horse has
        // none.
        const QList<TNotiz> notizen = notizenVon(*DBase, QStringLiteral("pferd"), 8, QStringLiteral("/"));
        QCOMPARE(notizen.size(), ja ? 1 : 0);
        if (ja) QCOMPARE(notizen.front().text, text);
    }

    void gitterEinesDatensatzes()
    {
        QTableWidget gitter;
        richteNotizGitterEin(&gitter);
        // Without notes the grid still shows one row. Its id is 0, and deleting from it is refused
        // without a question.
        fuelleNotizen(&gitter, QStringLiteral("stall"), 4);
        QCOMPARE(gitter.rowCount(), 1);
        QCOMPARE(notizIdImGitter(&gitter), 0);
        QVERIFY(!loescheNotizImGitter(&gitter, QStringLiteral("stall"), 4));

        // An RTF note with a \'e4 escape and two paragraphs.
        fuegeNotizEin(*DBase, QStringLiteral("stall"), 4, QStringLiteral("{\\rtf1 Box 3\\par Tr\\'e4nke defekt\\par}"));
        const int zweite = fuegeNotizEin(*DBase, QStringLiteral("stall"), 4, QStringLiteral("Stroh bestellt"));
        fuelleNotizen(&gitter, QStringLiteral("stall"), 4);
        QCOMPARE(gitter.rowCount(), 2);
        // The note inserted second comes first. The RTF note is shown as plain text with the
        // escape decoded and its paragraphs joined by "/".
        QCOMPARE(gitter.item(1, 3)->text(), QStringLiteral("Box 3/Tränke defekt"));
        QCOMPARE(gitter.item(0, 2)->text(), gitter.item(1, 2)->text());

        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) {
            QCOMPARE(textfeld(editor)->toPlainText(), QStringLiteral("Stroh bestellt"));
            textfeld(editor)->setPlainText(QStringLiteral("Stroh geliefert"));
            klicke(editor, "btnOK");
        });
        // The current row chooses which note the editor opens, here "Stroh bestellt".
        gitter.setCurrentCell(0, 3);
        QVERIFY(bearbeiteNotizImGitter(&gitter, QStringLiteral("stall"), 4, notizTitel("Stall")));
        QCOMPARE(gitter.item(0, 3)->text(), QStringLiteral("Stroh geliefert"));

        // Installed anew so that the recorded questions hold only this deletion's question.
        TTestDialoge& d = installiereTestDialoge();
        d.antworten.enqueue(TAntwort::Nein);
        gitter.setCurrentCell(0, 3);
        // Nein deletes nothing, keeps both rows and returns false.
        QVERIFY(!loescheNotizImGitter(&gitter, QStringLiteral("stall"), 4));
        QCOMPARE(d.fragen, QStringList{QStringLiteral("Soll die Notiz wirklich gelöscht werden?")});
        QCOMPARE(gitter.rowCount(), 2);
        d.antworten.enqueue(TAntwort::Ja);
        QVERIFY(loescheNotizImGitter(&gitter, QStringLiteral("stall"), 4));
        QCOMPARE(gitter.rowCount(), 1);
        // Ja removes the row-0 note from the grid and from the database.
        QVERIFY(!ladeNotiz(*DBase, QStringLiteral("stall"), 4, zweite));
    }

    void rtfDateiSpeichernUndOeffnen()
    {
        TTestDialoge& d = installiereTestDialoge();
        TfrmMiniEdit editor;
        textfeld(&editor)->setPlainText(QStringLiteral("Vorlage für Mahnung"));
        // An empty file name counts as a cancelled save dialog, so no file is written.
        d.dateien.enqueue(QString());
        klicke(&editor, "btnSaveRTF");
        QVERIFY(QDir(m_ordner.path()).entryList({QStringLiteral("*.rtf")}).isEmpty());

        const QString ziel = m_ordner.filePath(QStringLiteral("mahnung"));
        d.dateien.enqueue(ziel);
        klicke(&editor, "btnSaveRTF");
        // The name is chosen without an extension, and ".rtf" is added to it.
        QVERIFY(liesDatei(ziel + QStringLiteral(".rtf")).startsWith("{\\rtf1"));

        // A folder under the name chosen: the message names the file and why.
        const QString ordner = m_ordner.filePath(QStringLiteral("ablage.rtf"));
        QVERIFY(QDir().mkpath(ordner));
        d.dateien.enqueue(ordner);
        klicke(&editor, "btnSaveRTF");
        QCOMPARE(d.texte(), QStringList{QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n"
                                                       "Unter diesem Namen steht ein Ordner.")
                                            .arg(ordner)});
        // The folder is left in place after the refused write.
        QVERIFY(QFileInfo(ordner).isDir());

        TfrmMiniEdit anderer;
        // A second editor loads the file and gets the same plain text back.
        d.dateien.enqueue(ziel + QStringLiteral(".rtf"));
        klicke(&anderer, "btnLoadRTF");
        QCOMPARE(textfeld(&anderer)->toPlainText(), QStringLiteral("Vorlage für Mahnung"));
    }

    // "Drucken" to a file ("Print to File" in the print dialog): the PDF is
    // written whole, and a disk without room for it keeps the file as it was
    // and says that the disk is full.
    void druckInDatei_data() { druckInDateiZeilen(); }
    void druckInDatei()
    {
        // Rows come from druckInDateiZeilen. A negative frei takes the branch with no space limit;
        // the others leave the disk short of room.
        QFETCH(qint64, frei);
        QTemporaryDir ordner;
        const TDruckDatei ziel(ordner.path(), QStringLiteral("notiz.pdf"), frei);
        // Rows whose limited-space setup cannot be made here are skipped.
        if (!ziel.warumNicht().isEmpty()) QSKIP(qPrintable(ziel.warumNicht()));
        TTestDialoge& d = installiereTestDialoge();
        TfrmMiniEdit editor;
        editor.setWindowTitle(QStringLiteral("Notiz für Stall bearbeiten"));
        // Some pages, more than the few kilobytes a disk may have left.
        QStringList zeilen;
        // 250 long lines give a PDF of some pages, larger than the little space the limited rows
        // leave.
        for (int i = 1; i <= 250; ++i)
            zeilen << QStringLiteral("%1. Besuch: Hufeisen für Wallach Max bestellen, Tränke in Box %1 defekt").arg(i);
        textfeld(&editor)->setPlainText(zeilen.join(QLatin1Char('\n')));
        klicke(&editor, "btnDrucken");
        // With no limit there is no message, and the file is a whole PDF from its header to the
        // closing %%EOF.
        if (frei < 0) {
            QCOMPARE(d.texte(), QStringList());
            const QByteArray pdf = liesDatei(ziel.pfad());
            QVERIFY(pdf.startsWith("%PDF-"));
            QVERIFY(pdf.trimmed().endsWith("%%EOF"));
            return;
        }
        QCOMPARE(d.meldungen.size(), 1);
        const QString meldung = d.meldungen[0].text;
        QVERIFY2(meldung.startsWith(QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.")
                                        .arg(ziel.pfad())),
                 qPrintable(meldung));
        // On a full disk the file must hold exactly what TDruckDatei::vorher() gives, the content
        // it had before printing.
        QCOMPARE(liesDatei(ziel.pfad()), TDruckDatei::vorher());
    }
};

TARNISEL_TEST_MAIN(TestNotizDialoge)
#include "tst_notizdialoge.moc"
