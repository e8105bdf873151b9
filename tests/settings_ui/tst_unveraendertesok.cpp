// What an OK without a change leaves: the settings pages and the company
// dialog keep what another computer changed meanwhile, and the settings
// dialogs write neither the row nor the journal for a stored NULL, a plain
// text shown in a rich-text editor, a trailing blank or a number the field
// cannot hold; a value the user changed is stored.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "einstellungenZeitKatU.h"
#include "uFormat.h"
#include "uMandant.h"
#include "uNotizDialoge.h"
#include "uUhr.h"
#include "ufrmAllgEingabe.h"
#include "ufrmAllgEingabe2.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstKrankheit.h"
#include "ufrmEinstellungen2.h"
#include "ufrmEinstellungen3.h"
#include "ufrmEinstellungen4.h"
#include "ufrmMandanten.h"
#include "ufrmMiniEdit.h"
#include "ufrmSkonto.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>

namespace {

// A change that reaches the database as a journal from another computer
// does: written without a journal line of this computer.
void aendereVonAussen(const QStringList& anweisungen)
{
    // The guard lives across the whole loop, so each statement runs under it and none adds a line
    // to this computer's journal.
    TJournalAus aus(*DBase);
    for (const QString& sql : anweisungen) DBase->fuehreSqlAus(sql);
}

// The rows of the table as quote()d texts.
QStringList zeilenVon(const QString& tabelle)
{
    // tabellenInhalt gives every table's rows. The name is matched ignoring case, and an unknown
    // table stops the test with qFatal, which does not return.
    const auto alle = tabellenInhalt(*DBase);
    for (auto it = alle.cbegin(); it != alle.cend(); ++it)
        if (it.key().compare(tabelle, Qt::CaseInsensitive) == 0) return it.value();
    qFatal("keine Tabelle %s", qPrintable(tabelle));
}

// The day number so many days after today.
int tagIn(int tage)
{
    // Adds the days to the date of jetzt() and turns the result into the day number the tables
    // store; e.g. tagIn(30) is 30 above tagIn(0).
    return int(tagesnummerAusDatum(jetzt().date().addDays(tage)));
}

QTreeWidgetItem* eintragMitId(QTreeWidget* baum, int id)
{
    // Walks every item of the tree, nested ones too, and matches the id kept in column 0 under
    // Qt::UserRole. Returns nullptr when no item holds it.
    for (QTreeWidgetItemIterator it(baum); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == id) return *it;
    return nullptr;
}

// The rich-text editor, once it is up: a new text when asked, then OK.
void imEditor(bool aendern, const QString& neu)
{
    // Each case calls this before the step that opens the editor (btnRTF, btnEditMahnClick,
    // bearbeiteNotiz). With aendern false, the text is confirmed exactly as shown.
    beimModalenDialog<TfrmMiniEdit>([aendern, neu](TfrmMiniEdit* e) {
        if (aendern) kindMitName<QTextEdit>(e, "RichEdit1")->setPlainText(neu);
        kindMitName<QPushButton>(e, "btnOK")->click();
    });
}

// A dialog of the table: the rows it starts from, how it is opened and
// confirmed (with or without one change), and what the change stores.
struct TDialogFall {
    // The name goes into the data tag through %s, so it stays a C string.
    const char* name;
    QString tabelle;
    // These statements run through aendereVonAussen before the snapshot, so they form the starting
    // rows and add no journal line.
    QStringList vorbereitung;
    std::function<void(bool aendern)> okDruecken;
    // A query yielding one value, compared as text with nachAenderung after the changed run.
    QString abfrage;
    QString nachAenderung;
};

QList<TDialogFall> dialogFaelle()
{
    // A 60-character title; the Vorgangstyp case checks that its length is still 60 after a
    // change.
    const QString titel60(60, QLatin1Char('T'));
    return {
        {"Krankheit ohne Typ und Beschreibung", QStringLiteral("zpferdekrankheiten"),
         {QStringLiteral("INSERT INTO zpferdekrankheiten (nID, text, typ, beschreibung) VALUES (990, 'Hufabszess', NULL, NULL)")},
         [](bool aendern) {
             // Both typ and beschreibung are NULL, and the unchanged OK must leave the row exactly
             // as it was.
             TfrmEinstKrankheit e;
             e.setzeEintrag(QStringLiteral("Krankheit ändern"), 990);
             e.show();
             if (aendern) e.editBez->setText(QStringLiteral("Hufabszess akut"));
             e.btnOK->click();
         },
         QStringLiteral("SELECT text FROM zpferdekrankheiten WHERE nID = 990"), QStringLiteral("Hufabszess akut")},
        {"Krankheit, Klartext und Blank am Ende", QStringLiteral("zpferdekrankheiten"),
         {QStringLiteral("INSERT INTO zpferdekrankheiten (nID, text, typ, beschreibung) "
                         "VALUES (991, 'Mauke ', 'Haut', 'Entzündung der Fesselbeuge')")},
         [](bool aendern) {
             // The name ends in a blank, and the description is plain text that the rich-text
             // editor opens.
             TfrmEinstKrankheit e;
             e.setzeEintrag(QStringLiteral("Krankheit ändern"), 991);
             e.show();
             imEditor(aendern, QStringLiteral("Entzündung der Ballen"));
             e.btnRTF->click();
             e.btnOK->click();
         },
         QStringLiteral("SELECT instr(beschreibung, 'Ballen') > 0 FROM zpferdekrankheiten WHERE nID = 991"),
         QStringLiteral("1")},
        {"Mahntext als Klartext", QStringLiteral("settings"),
         {QStringLiteral("UPDATE settings SET mahnstufe2text = 'Bitte zahlen Sie bis #biszum.'")},
         [](bool aendern) {
             TfrmEigenschaften d;
             d.show();
             imEditor(aendern, QStringLiteral("Letzte Erinnerung bis #biszum."));
             // The dialog is cancelled after the text edit, yet the changed run expects the new
             // text. The editor step therefore stores it by itself, and an unchanged text must not
             // be written there.
             d.btnEditMahnClick(2);
             d.btnAbbruch->click();
         },
         QStringLiteral("SELECT instr(mahnstufe2text, 'Letzte Erinnerung') > 0 FROM settings"), QStringLiteral("1")},
        {"Mahnüberschrift mit Blank am Ende", QStringLiteral("settings"),
         {QStringLiteral("UPDATE settings SET mahnstufe2caption = 'Zweite Erinnerung '")},
         [](bool aendern) {
             TfrmEigenschaften d;
             d.show();
             // The caption is edited in a TfrmAllgEingabe; the trailing blank of the stored
             // caption must survive an unchanged OK.
             beimModalenDialog<TfrmAllgEingabe>([aendern](TfrmAllgEingabe* e) {
                 if (aendern) e->editBez->setText(QStringLiteral("Zweite Mahnung"));
                 e->btnOK->click();
             });
             d.btnMahnClick(2);
             d.btnAbbruch->click();
         },
         QStringLiteral("SELECT mahnstufe2caption FROM settings"), QStringLiteral("Zweite Mahnung")},
        {"Notiz als Klartext", QStringLiteral("notizen"),
         {QStringLiteral("INSERT INTO notizen (nID, tabelle, tabelle_id, datum, bemerkung) "
                         "VALUES (990, 'pferd', 7, 45000, 'Eisen hinten locker')")},
         [](bool aendern) {
             imEditor(aendern, QStringLiteral("Eisen vorne locker"));
             // The note of pferd 7 with id 990 is opened directly, with no dialog shown first.
             bearbeiteNotiz(QStringLiteral("pferd"), 7, 990, QStringLiteral("Notiz"));
         },
         QStringLiteral("SELECT instr(bemerkung, 'vorne') > 0 FROM notizen WHERE nID = 990"), QStringLiteral("1")},
        {"Einstellungen [1], Planer-Einheit und -Farbe, die die Listen nicht bieten", QStringLiteral("settingsplaner"),
         {QStringLiteral("UPDATE settingsplaner SET nzeiteinheit = 20, nfarbe = 3")},
         [](bool aendern) {
             TfrmEigenschaften d;
             d.show();
             // 20 and 3 are shown as stored, though the case name says the lists do not offer
             // them. Choosing 30 must still keep colour 3.
             QCOMPARE(d.cmbZeitEinheit->currentText(), QStringLiteral("20 Minuten"));
             QCOMPARE(d.cmbPlanerFarbe->currentText(), QStringLiteral("3"));
             if (aendern) d.cmbZeitEinheit->setCurrentIndex(d.cmbZeitEinheit->findData(30));
             d.btnOK->click();
         },
         QStringLiteral("SELECT nzeiteinheit || '|' || nfarbe FROM settingsplaner"), QStringLiteral("30|3")},
        {"Mandant mit NULL", QStringLiteral("settingsmandant"),
         {QStringLiteral("UPDATE settingsmandant SET FAX = NULL, BLZ2 = NULL, Bank2 = NULL, IBAN2 = NULL, "
                         "BICSWIFT2 = NULL, Konto2 = NULL, Strasse = 'Am Anger 3 ' WHERE nID = 1")},
         [](bool aendern) {
             TfrmMandanten d;
             // The dialog is never shown, and its OK is clicked directly. editTelC feeds the FAX
             // column, as the query and the expected value show. Strasse ends in a blank.
             if (aendern) d.findChild<QLineEdit*>(QStringLiteral("editTelC"))->setText(QStringLiteral("0421 77"));
             d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
         },
         QStringLiteral("SELECT FAX FROM settingsmandant WHERE nID = 1"), QStringLiteral("0421 77")},
        {"Kategorie ohne Farbe, Blank am Ende", QStringLiteral("zkategorie"),
         {QStringLiteral("INSERT INTO zkategorie (nID, tabelle, name, farbe) VALUES (990, 'Kalender', 'Privat ', NULL)")},
         [](bool aendern) {
             TfrmEinstellungen4 f;
             f.tvKat->setCurrentItem(eintragMitId(f.tvKat, 990));
             // The click handler loads the selected category into the editors, as a click on the
             // tree would.
             f.tvKatClick();
             // NULL reads as white, as in the tree and the category lists.
             QCOMPARE(f.farbe(), kKategorieWeiss);
             if (aendern) f.editKategorie->setText(QStringLiteral("Privat 2"));
             f.btnSpeichern->click();
         },
         QStringLiteral("SELECT name FROM zkategorie WHERE nID = 990"), QStringLiteral("Privat 2")},
        {"Rhythmus mit 400 Tagen", QStringLiteral("zbeschlagsrhythmus"),
         {QStringLiteral("INSERT INTO zbeschlagsrhythmus (nID, text, tage) VALUES (990, 'Jahr und Monat', 400)")},
         [](bool aendern) {
             // The mode, number and id are set and the name is filled before show, as each
             // TfrmAllgEingabe case here does.
             TfrmAllgEingabe d;
             d.sModus = QStringLiteral("zbeschlagsrhythmus");
             d.nEdit = 1;
             d.nID = 990;
             d.editBez->setText(QStringLiteral("Jahr und Monat"));
             d.show();
             // 400 days still shows as 400; when changed, the entry whose data is 42 is chosen.
             QCOMPARE(d.cmbTyp->currentText(), QStringLiteral("400"));
             if (aendern) d.cmbTyp->setCurrentIndex(d.cmbTyp->findData(42));
             d.btnOK->click();
         },
         QStringLiteral("SELECT tage FROM zbeschlagsrhythmus WHERE nID = 990"), QStringLiteral("42")},
        {"Zahlungsart mit gelöschter Kondition", QStringLiteral("zzahlungsart"),
         {QStringLiteral("INSERT INTO zzahlungsart (nID, text, nskonto) VALUES (990, 'Raten', 9999)")},
         [](bool aendern) {
             TfrmAllgEingabe d;
             d.sModus = QStringLiteral("zzahlungsart");
             d.nEdit = 1;
             d.nID = 990;
             d.editBez->setText(QStringLiteral("Raten"));
             d.show();
             // nskonto 9999 names no condition, so the list shows the missing-condition entry.
             // Renaming must still keep 9999.
             QCOMPARE(d.cmbTyp->currentText(), QStringLiteral("*** Zahlungskondition fehlt ***"));
             if (aendern) d.editBez->setText(QStringLiteral("Raten monatlich"));
             d.btnOK->click();
         },
         QStringLiteral("SELECT text || '|' || nskonto FROM zzahlungsart WHERE nID = 990"),
         QStringLiteral("Raten monatlich|9999")},
        {"Tag einer Pferdezeile, Beschlag seither verschoben", QStringLiteral("termine"),
         {QStringLiteral("INSERT INTO pferd (id, name, naechsterBeschlag) VALUES (990, 'Blitz', %1)").arg(tagIn(40)),
          QStringLiteral("INSERT INTO vbauftragpferd (nID, nauftragindex, npferdindex, termin) VALUES (990, 1, 990, %1)")
              .arg(tagIn(30)),
          QStringLiteral("INSERT INTO termine (id, ursprung, nPferd, beginn, ende) VALUES (990, 'pferd', 990, %1, %1)")
              .arg(tagIn(40))},
         [](bool aendern) {
             // The horse's next shoeing and its appointment lie 40 days ahead, while the order
             // line says 30. An unchanged OK must leave the appointment at 40; a change to 35
             // moves its begin to 35.
             TfrmAllgEingabe d;
             d.sModus = QStringLiteral("vbauftragpferd");
             d.nEdit = 1;
             d.nID = 990;
             d.editBez->setText(datumZuText(double(tagIn(30))));
             d.show();
             if (aendern) d.editBez->setText(datumZuText(double(tagIn(35))));
             d.btnOK->click();
         },
         QStringLiteral("SELECT CAST(beginn AS INTEGER) FROM termine WHERE id = 990"), QString::number(tagIn(35))},
        {"Vorgangstyp: langer Titel, Formular in Großbuchstaben", QStringLiteral("zauftragstyp"),
         {QStringLiteral("INSERT INTO zauftragstyp (nID, text, report, titel) VALUES (990, 'Reparatur', "
                         "'LSTRECHNUNG2.QR2', '%1')")
              .arg(titel60)},
         [](bool aendern) {
             TfrmAllgEingabe2 d;
             d.nID = 990;
             d.show();
             // The report is stored in capitals and shown in mixed case. After a change, the
             // stored spelling and the 60-character title must both remain.
             QCOMPARE(d.cmbTyp->currentText(), QStringLiteral("lstRechnung2.qr2"));
             if (aendern) d.editBez->setText(QStringLiteral("Reparatur vor Ort"));
             d.btnOK->click();
         },
         QStringLiteral("SELECT text || '|' || report || '|' || length(titel) FROM zauftragstyp WHERE nID = 990"),
         QStringLiteral("Reparatur vor Ort|LSTRECHNUNG2.QR2|60")},
        {"Zahlungskondition mit NULL-Texten", QStringLiteral("zskonto"),
         {QStringLiteral("INSERT INTO zskonto (nID, text, tage, betrag, prozent, rechtext, rechbemerkung) "
                         "VALUES (990, NULL, 10, 0, 2, 'Zeile 1' || char(13, 10) || 'Zeile 2', NULL)")},
         [](bool aendern) {
             // The name and note are NULL, and the invoice text holds a CR LF between its lines.
             // An unchanged OK must write none of them.
             TfrmSkonto d;
             d.nID = 990;
             d.show();
             if (aendern) d.editBezeichnung->setText(QStringLiteral("2 % in 10 Tagen"));
             d.btnOK->click();
         },
         QStringLiteral("SELECT text FROM zskonto WHERE nID = 990"), QStringLiteral("2 % in 10 Tagen")},
        {"Zeitraum ohne Text, Ende im nächsten Jahr", QStringLiteral("zeitraeume"),
         {QStringLiteral("INSERT INTO zeitraeume (nID, nVon, nBis, text) VALUES (990, 10, 400, NULL)")},
         [](bool aendern) {
             TfrmEinstellungen3 f;
             f.lstvZeitraeume->setCurrentItem(eintragMitId(f.lstvZeitraeume, 990));
             // The double-click loads the period into the editors. After a change, nBis 400 and
             // the NULL text must stay.
             f.lstvZeitraeumeDblClick();
             if (aendern) f.editVon->setText(QStringLiteral("15.01.2024"));
             f.btnSpeichern->click();
         },
         QStringLiteral("SELECT nVon || '|' || nBis || '|' || quote(text) FROM zeitraeume WHERE nID = 990"),
         QStringLiteral("14|400|NULL")},
    };
}

}  // namespace

class TestUnveraendertesOk : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Set in init from bereiteEinstellungenVor; it records the messages each test checks.
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void init()
    {
        m_dialoge = &bereiteEinstellungenVor(m_ordner);
        // Cleared before each test; the note case answers a TfrmMiniEdit, the rich-text editor.
        bNotizPlainText = false;
        // The global company is reset and loaded from row 1, so it holds the database's values
        // from before any outside change.
        Mandant = TMandant();
        ladeMandant(*DBase, 1, Mandant);
    }
    void cleanup() { DBase.reset(); }

    // Another computer's change arrives before the dialog opens (currency
    // page, company dialog: their values were loaded earlier) or while it is
    // open (Einstellungen [1] reloads when it opens); OK without a change
    // keeps it and adds no journal line. With one field of the page changed
    // by the user, that column alone is written and journaled, and the other
    // computer's change of another column of the page stays.
    void fremdeAenderungBleibt_data()
    {
        // dialog picks the window: 0 is the currency page of TfrmEinstellungen2, 1 is
        // TfrmEigenschaften, 2 is TfrmMandanten.
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QStringList>("aenderung");
        QTest::addColumn<QString>("feld");  // the field the user changes, none when empty
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("abfrage");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QStringList>("journalNeu");
        const QStringList mahnung = {QStringLiteral("UPDATE settings SET mahngebuehr1 = 7.5, mahnstufe1 = 21")};
        const QString mahnAbfrage = QStringLiteral("SELECT mahngebuehr1 || '|' || mahnstufe1 FROM settings");
        // With no field changed, journalNeu is empty: OK must add no journal line.
        QTest::newRow("Währung") << 0 << mahnung << "" << "" << mahnAbfrage << "7.5|21" << QStringList();
        QTest::newRow("Einstellungen [1], settings") << 1 << mahnung << "" << "" << mahnAbfrage << "7.5|21" << QStringList();
        QTest::newRow("Einstellungen [1], settingsplaner")
            << 1 << QStringList{QStringLiteral("UPDATE settingsplaner SET nzeiteinheit = 30, nfarbe = 3")} << "" << ""
            << "SELECT nzeiteinheit || '|' || nfarbe FROM settingsplaner" << "30|3" << QStringList();
        QTest::newRow("Mandant")
            << 2
            << QStringList{QStringLiteral(
                   "UPDATE settingsmandant SET Telefon = '0421 123', email = 'neu@huber.example', Bank1 = 'Nordbank' "
                   "WHERE nID = 1")}
            << "" << ""
            << "SELECT Telefon || '|' || email || '|' || Bank1 FROM settingsmandant WHERE nID = 1"
            << "0421 123|neu@huber.example|Nordbank" << QStringList();
        // MwSt typed as 16 is the only journaled line, while Basiswaehrung and Eurofaktor1 from
        // outside stay. The stored MwSt concatenates as 16.0.
        QTest::newRow("Währung, Mehrwertsteuer geändert, Basiswährung von außen")
            << 0
            << QStringList{QStringLiteral("UPDATE settings SET Basiswaehrung = 'CHF', Eurofaktor1 = 1.5")}
            << "txtMwSt" << "16"
            << "SELECT MwSt || '|' || Basiswaehrung || '|' || Eurofaktor1 FROM settings" << "16.0|CHF|1.5"
            << QStringList{QStringLiteral("UPDATE settings SET MwSt=16;")};
        // 2,5 typed with a comma is stored and journaled as 2.5, and only mahngebuehr2 is written.
        QTest::newRow("Einstellungen [1], Gebühr 2 geändert, Gebühr 1 von außen")
            << 1 << mahnung << "editMahnGeb2" << "2,5"
            << "SELECT mahngebuehr1 || '|' || mahnstufe1 || '|' || mahngebuehr2 FROM settings" << "7.5|21|2.5"
            << QStringList{QStringLiteral("UPDATE settings SET mahngebuehr2=2.5;")};
        // Choosing 30 writes only nzeiteinheit; nfarbe and naktivvon from outside stay.
        QTest::newRow("Einstellungen [1], Zeiteinheit geändert, Farbe von außen")
            << 1 << QStringList{QStringLiteral("UPDATE settingsplaner SET nfarbe = 1, naktivvon = 30")}
            << "cmbZeitEinheit" << "30"
            << "SELECT nzeiteinheit || '|' || nfarbe || '|' || naktivvon FROM settingsplaner" << "30|1|30"
            << QStringList{QStringLiteral("UPDATE settingsplaner SET nzeiteinheit=30;")};
    }
    void fremdeAenderungBleibt()
    {
        QFETCH(int, dialog);
        QFETCH(QStringList, aenderung);
        QFETCH(QString, feld);
        QFETCH(QString, neu);
        QFETCH(QString, abfrage);
        QFETCH(QString, erwartet);
        QFETCH(QStringList, journalNeu);
        const QStringList journal = journalZeilen(DBase->journalDatei());
        // The user's one change: a text typed, or the entry of that value chosen.
        const auto aendereFeld = [&feld, &neu](QWidget& fenster) {
            if (feld.isEmpty()) return;
            if (auto* text = fenster.findChild<QLineEdit*>(feld)) {
                text->setText(neu);
                return;
            }
            auto* liste = fenster.findChild<QComboBox*>(feld);
            QVERIFY2(liste, qPrintable(feld));
            liste->setCurrentIndex(liste->findData(neu.toInt()));
            QVERIFY(liste->currentIndex() >= 0);
        };
        // The currency page opens after the outside change. TfrmEigenschaften gets the change
        // after show, while it is open.
        if (dialog == 0) {
            aendereVonAussen(aenderung);
            TfrmEinstellungen2 d;
            d.show();
            d.zeigeSeite(e2Waehrung);
            aendereFeld(d);
            d.btnOK->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        } else if (dialog == 1) {
            TfrmEigenschaften d;
            d.show();
            aendereVonAussen(aenderung);
            aendereFeld(d);
            d.btnOK->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        } else {
            aendereVonAussen(aenderung);
            TfrmMandanten d;
            // The dialog, made after the outside change, shows the new phone number; after OK, the
            // global Mandant holds it too.
            QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("editTelA"))->text(), QStringLiteral("0421 123"));
            d.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(Mandant.telefon, QStringLiteral("0421 123"));
        }
        QCOMPARE(wert(abfrage), erwartet);
        // Only the journal lines added since the start are compared: none without a user change,
        // otherwise the single line for the changed column.
        QCOMPARE(journalZeilen(DBase->journalDatei()).mid(journal.size()), journalNeu);
    }

    // Each dialog confirmed without a change leaves its table and the
    // journal as they were; with one change, that change is stored. Neither
    // asks or warns.
    void okOhneAenderungSchreibtNichts_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<bool>("aendern");
        // Each case gives two rows, unchanged and changed. Only the index goes into the data, so
        // dialogFaelle must list the cases in the same order on every call.
        const QList<TDialogFall> faelle = dialogFaelle();
        for (int i = 0; i < faelle.size(); ++i) {
            QTest::addRow("%s, unverändert", faelle[i].name) << i << false;
            QTest::addRow("%s, geändert", faelle[i].name) << i << true;
        }
    }
    void okOhneAenderungSchreibtNichts()
    {
        QFETCH(int, fall);
        QFETCH(bool, aendern);
        // The case is rebuilt from its index; its std::function is not stored as data.
        const TDialogFall f = dialogFaelle().at(fall);
        // The starting rows go in unjournaled, and only then are the table and the journal
        // captured.
        aendereVonAussen(f.vorbereitung);
        const QStringList zeilen = zeilenVon(f.tabelle);
        const QStringList journal = journalZeilen(DBase->journalDatei());
        f.okDruecken(aendern);
        // No message may appear, whether or not a field was changed.
        QCOMPARE(m_dialoge->texte(), QStringList());
        if (aendern) {
            // The changed run must store the case's expected value and add to the journal.
            QCOMPARE(wert(f.abfrage), f.nachAenderung);
            QVERIFY(journalZeilen(DBase->journalDatei()).size() > journal.size());
        } else {
            QCOMPARE(zeilenVon(f.tabelle), zeilen);
            QCOMPARE(journalZeilen(DBase->journalDatei()), journal);
        }
    }
};

TARNISEL_TEST_MAIN(TestUnveraendertesOk)
#include "tst_unveraendertesok.moc"
