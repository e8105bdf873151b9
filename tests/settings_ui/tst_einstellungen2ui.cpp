// The lookup-lists dialog driven through its pages: new, change and delete
// on every list, entries still in use kept with the count, the state
// colours with their caches, the cash-book choice of the payment kinds, the
// currency page, and the page the dialog opens on.
#include "LesbareSchrift.h"
#include "../settings/EinstellungenTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uEinstellungenFenster.h"
#include "uFarbWahl.h"
#include "uFensterRegister.h"
#include "ufrmAllgEingabe.h"
#include "ufrmEinstKrankheit.h"
#include "ufrmEinstellungen2.h"
#include "ufrmSkonto.h"
#include "waehrungU.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// Collects the row texts of a list page, the items of a QListWidget or the first column of each
// top-level QTreeWidget item; any other widget gives an empty list.
QStringList texteEinstellungen2ui(QWidget* liste)
{
    QStringList t;
    if (auto* l = qobject_cast<QListWidget*>(liste))
        for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
    if (auto* b = qobject_cast<QTreeWidget*>(liste))
        for (int i = 0; i < b->topLevelItemCount(); ++i) t << b->topLevelItem(i)->text(0);
    return t;
}

// Returns the text of the current row, or an empty string when nothing is selected or the widget
// is neither a list nor a tree.
QString gewaehlt(QWidget* liste)
{
    if (auto* l = qobject_cast<QListWidget*>(liste)) return l->currentItem() ? l->currentItem()->text() : QString();
    if (auto* b = qobject_cast<QTreeWidget*>(liste)) return b->currentItem() ? b->currentItem()->text(0) : QString();
    return {};
}

// Selects the row whose text matches exactly; with no match, value(0) yields nullptr, so the
// current item is cleared instead.
void waehle(QWidget* liste, const QString& text)
{
    if (auto* l = qobject_cast<QListWidget*>(liste))
        l->setCurrentItem(l->findItems(text, Qt::MatchExactly).value(0));
    if (auto* b = qobject_cast<QTreeWidget*>(liste))
        b->setCurrentItem(b->findItems(text, Qt::MatchExactly).value(0));
}

}  // namespace

// Each slot builds its own TfrmEinstellungen2 on the prepared database and drives it through its
// buttons, then checks the tables, caches, ini and globals it should have changed.
class TestEinstellungen2Ui : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Points at the object bereiteEinstellungenVor returns: tests queue answers in its antworten
    // and read the questions and texts it recorded.
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    // Runs before every test: a fresh prepared folder and database, start page 0, and an emptied
    // register refilled with the settings windows so fuehreBefehlAus can find "mnuEinstellungen2".
    void init()
    {
        m_dialoge = &bereiteEinstellungenVor(m_ordner, true);
        nEinstellungen2Seite = 0;
        leereRegister();
        registriereEinstellungsFenster();
    }
    // Drops the colour-choice stub so a later test does not get a fixed colour, and releases the
    // database.
    void cleanup()
    {
        setzeFarbWahl({});
        DBase.reset();
    }

    // Every list page: "Ne&u" through the general input dialog with the
    // page's caption, "Änd&ern", and "Löschen" after the question.
    void jedeListe_data()
    {
        // One row per list page: its page number, its table, and the window titles expected from
        // "Ne&u" and "Änd&ern".
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("neuTitel");
        QTest::addColumn<QString>("aendernTitel");
        const struct {
            int seite;
            const char* tabelle;
            const char* neu;
            const char* aendern;
        } seiten[] = {
            {e2Zahlungsart, "zzahlungsart", "neue Zahlungsart", "Zahlungsart ändern"},
            {e2Tierart, "ztierarten", "neue Tierart", "Tierart ändern"},
            {e2Rasse, "zpferderassen", "neue Rasse", "Pferde-Rasse ändern"},
            {e2PferdeStatus, "zpferdestatus", "neuer Pferde-Status", "Pferde-Status ändern"},
            {e2Haltung, "zhaltung", "neue Haltung", "Haltung ändern"},
            {e2Rhythmus, "zbeschlagsrhythmus", "neuer Rhythmus", "Beschlagsrhythmus ändern"},
            {e2Strahlfaeule, "zstrahlfaeule", "neue Strahlfäule", "Strahlfäule ändern"},
            {e2Hornqualitaet, "zhornqualitaet", "neue Hornqualität", "Hornqualität ändern"},
            {e2Besonderheit, "zbesonderheiten", "neue Besonderheit", "Besonderheit ändern"},
            {e2Pflegehinweis, "zpflegehinweise", "neuer Pflegehinweis", "Pflegehinweis ändern"},
            {e2Eisenart, "zeisenart", "neue Eisenart", "Eisenart ändern"},
            {e2AdressStatus, "zpersonentypen", "neue Adress-Status", "Adress-Status ändern"},
            {e2Anrede, "zanrede", "neue Anrede", "Anrede ändern"},
            {e2Einheit, "einheit", "neue Einheit", "Einheit ändern"},
            {e2Lieferung1, "zversandart", "neue Versandart", "Versandart ändern"},
            {e2Lieferung2, "zlieferbedingung", "neue Lieferbedingung", "Lieferbedingung ändern"},
        };
        // Rows are named after the table, so a failure reports which list broke.
        for (const auto& s : seiten)
            QTest::newRow(s.tabelle) << s.seite << QString::fromLatin1(s.tabelle) << QString::fromUtf8(s.neu)
                                     << QString::fromUtf8(s.aendern);
    }
    // Adds, changes and deletes one entry on the given page, checking titles, row counts, the
    // selection and the delete question.
    void jedeListe()
    {
        QFETCH(int, seite);
        QFETCH(QString, tabelle);
        QFETCH(QString, neuTitel);
        QFETCH(QString, aendernTitel);
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.zeigeSeite(seite);
        QWidget* liste = dialog.liste(seite);
        QVERIFY(liste);
        QVERIFY(dialog.btnNeu->isVisible());
        // The table "einheit" keeps its text in a column of the same name; every other table here
        // uses "text".
        const QString textSpalte = tabelle == QLatin1String("einheit") ? QStringLiteral("einheit") : QStringLiteral("text");
        const QString anzahl = QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle);
        // Row count before the test, so the checks do not depend on how many entries the demo data
        // holds.
        const qint64 vorher = zahl(*DBase, anzahl);

        QString titel;
        // The callback is set up before the click that opens the modal input dialog; it records
        // the title, types the entry and confirms.
        beimModalenDialog<TfrmAllgEingabe>([&titel](TfrmAllgEingabe* d) {
            titel = d->windowTitle();
            d->editBez->setText(QStringLiteral("Test-Eintrag"));
            d->btnOK->click();
        });
        dialog.btnNeuPostenClick();
        QCOMPARE(titel, neuTitel);
        QCOMPARE(zahl(*DBase, anzahl), vorher + 1);
        // Only the start is compared, so a page whose row shows more than the bare text still
        // passes.
        QVERIFY(gewaehlt(liste).startsWith(QStringLiteral("Test-Eintrag")));

        beimModalenDialog<TfrmAllgEingabe>([&titel](TfrmAllgEingabe* d) {
            titel = d->windowTitle();
            d->editBez->setText(QStringLiteral("Test-Eintrag geändert"));
            d->btnOK->click();
        });
        dialog.btnEditPostenClick();
        QCOMPARE(titel, aendernTitel);
        QVERIFY(gewaehlt(liste).startsWith(QStringLiteral("Test-Eintrag geändert")));
        // Exactly one row holds the changed text, so the change updated the entry rather than
        // adding a second one.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'Test-Eintrag geändert'").arg(tabelle, textSpalte)), 1);

        // "Nein" to the question keeps the entry: the question text is recorded, but the count
        // stays one above the start.
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        dialog.btnDelPostenClick();
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Diesen Eintrag wirklich löschen?"));
        QCOMPARE(zahl(*DBase, anzahl), vorher + 1);
        // "Ja" deletes it, bringing the count back to where it was before the test.
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        dialog.btnDelPostenClick();
        QCOMPARE(zahl(*DBase, anzahl), vorher);
        // No row that starts with the test text may remain in the list.
        for (const QString& t : texteEinstellungen2ui(liste)) QVERIFY(!t.startsWith(QStringLiteral("Test-Eintrag")));
    }

    // A rhythm changed from 42 to 56 days shows 56 in its list.
    void rhythmusTage()
    {
        // A rhythm of 42 days inserted directly; its new id is kept to check that the change keeps
        // the same row.
        const int id = DBase->fuegeEinSql(QStringLiteral("INSERT INTO zbeschlagsrhythmus (text, tage) VALUES ('Test-Rhythmus', 42)"),
                                          QStringLiteral("zbeschlagsrhythmus"), QStringLiteral("nid"));
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.zeigeSeite(e2Rhythmus);
        waehle(dialog.lstvBRhythmus, QStringLiteral("Test-Rhythmus"));
        // Column 2 of the rhythm list shows the days, column 1 the id.
        QCOMPARE(dialog.lstvBRhythmus->currentItem()->text(2), QStringLiteral("42"));
        beimModalenDialog<TfrmAllgEingabe>([](TfrmAllgEingabe* d) {
            QCOMPARE(d->cmbTyp->currentText(), QStringLiteral("42"));
            // The combo is set by index; the list check below proves that index 56 stands for 56
            // days.
            d->cmbTyp->setCurrentIndex(56);
            d->btnOK->click();
        });
        dialog.btnEditPostenClick();
        // The id is unchanged, so editing updated the existing row rather than adding one.
        QCOMPARE(dialog.lstvBRhythmus->currentItem()->text(1).toInt(), id);
        QCOMPARE(dialog.lstvBRhythmus->currentItem()->text(2), QStringLiteral("56"));
    }

    // Without a selected entry, change and delete do nothing and ask nothing.
    void ohneAuswahlNichts()
    {
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.zeigeSeite(e2Rasse);
        // Clears the selection; neither button may then open a question or a dialog.
        qobject_cast<QListWidget*>(dialog.liste(e2Rasse))->setCurrentRow(-1);
        const int fragen = m_dialoge->fragen.size();
        dialog.btnDelPostenClick();
        dialog.btnEditPostenClick();
        // No new question was recorded, and no input dialog was expected, so both clicks did
        // nothing.
        QCOMPARE(m_dialoge->fragen.size(), fragen);
    }

    // A race still used by horses stays even after "Ja", and the message given names how many
    // horses use it.
    void verwendeteRasseBleibt()
    {
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.zeigeSeite(e2Rasse);
        // Any one race that at least one horse refers to through RassenIndex.
        const QString rasse = wert(QStringLiteral("SELECT text FROM zpferderassen WHERE nid IN (SELECT RassenIndex FROM pferd) LIMIT 1"));
        const qint64 pferde = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM pferd WHERE RassenIndex = "
                                                         "(SELECT nid FROM zpferderassen WHERE text = '%1')").arg(rasse));
        QVERIFY(pferde > 0);
        waehle(dialog.liste(e2Rasse), rasse);
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        dialog.btnDelPostenClick();
        // The last text shown must contain the horse count, e.g. "3" when three horses have that
        // race.
        QVERIFY(m_dialoge->texte().last().contains(QString::number(pferde)));
        QVERIFY(texteEinstellungen2ui(dialog.liste(e2Rasse)).contains(rasse));
    }

    // "Ne&u" with the text of an entry there already adds none: that entry
    // is selected, without a word.
    void neuMitVorhandenemTextWaehltIhn()
    {
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.zeigeSeite(e2Rasse);
        auto* liste = qobject_cast<QListWidget*>(dialog.liste(e2Rasse));
        QVERIFY(liste->count() >= 2);
        // The text of the last row while the first is selected, so the selection must move to the
        // existing entry.
        const QString rasse = liste->item(liste->count() - 1)->text();
        liste->setCurrentRow(0);
        const QString anzahl = QStringLiteral("SELECT COUNT(*) FROM zpferderassen");
        const qint64 vorher = zahl(*DBase, anzahl);
        beimModalenDialog<TfrmAllgEingabe>([&rasse](TfrmAllgEingabe* d) {
            d->editBez->setText(rasse);
            d->btnOK->click();
        });
        dialog.btnNeuPostenClick();
        QCOMPARE(zahl(*DBase, anzahl), vorher);
        QCOMPARE(gewaehlt(liste), rasse);
        // The text is still in the list just once, and the count check above shows that no row was
        // added.
        QCOMPARE(texteEinstellungen2ui(liste).count(rasse), 1);
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // The state lists draw each name in a colour that reads on white, with a
    // swatch of the stored colour before it: white and pale greys in black,
    // a light colour darkened in its own hue, a dark one as it is.
    void statusZeilenLesbar_data()
    {
        // The rows with colour and kind come from lesbareSchriftFaelle, shared with the other
        // readability tests.
        lesbareSchriftFaelle();
    }
    void statusZeilenLesbar()
    {
        QFETCH(QColor, farbe);
        QFETCH(QString, art);
        // A state with id 61 and the colour under test, stored in the form zuTFarbe gives; INSERT
        // OR REPLACE lets each data row overwrite it.
        DBase->fuehreSqlAus(QStringLiteral("INSERT OR REPLACE INTO zpferdestatus (nID, text, farbe) VALUES (61, 'Probe', '%1')")
                                .arg(zuTFarbe(farbe)));
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.zeigeSeite(e2PferdeStatus);
        const QList<QTreeWidgetItem*> treffer = dialog.lstvPfStatus->findItems(QStringLiteral("Probe"), Qt::MatchExactly);
        QCOMPARE(treffer.size(), 1);
        const QColor schrift = treffer.first()->foreground(0).color();
        // The font colour of the row is judged against the stored colour by the shared check.
        pruefeLesbareSchrift(schrift, farbe, art);
        // Stops once the font check failed, so the swatch check adds no second failure.
        if (QTest::currentTestFailed()) return;
        const QImage feld = treffer.first()->icon(0).pixmap(16, 16).toImage();
        QVERIFY(!feld.isNull());
        // The middle pixel of the 16×16 swatch must be exactly the stored colour.
        QCOMPARE(feld.pixelColor(feld.width() / 2, feld.height() / 2), farbe);
    }

    // A disease is shown as "type - name" and a payment condition as "name / text", each selected
    // after being added through its own dialog.
    void krankheitUndZahlungskondition()
    {
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.zeigeSeite(e2Krankheit);
        beimModalenDialog<TfrmEinstKrankheit>([](TfrmEinstKrankheit* d) {
            QCOMPARE(d->lblHeadline->text(), QStringLiteral("neue Krankheit"));
            d->editBez->setText(QStringLiteral("Zwanghuf"));
            d->cmbTyp->setEditText(QStringLiteral("Huf"));
            d->btnOK->click();
        });
        dialog.btnNeuPostenClick();
        QCOMPARE(gewaehlt(dialog.liste(e2Krankheit)), QStringLiteral("Huf - Zwanghuf"));

        dialog.zeigeSeite(e2Zahlungskond);
        beimModalenDialog<TfrmSkonto>([](TfrmSkonto* d) {
            d->editBezeichnung->setText(QStringLiteral("30 Tage netto"));
            d->editTage->setText(QStringLiteral("30"));
            d->Memo1->setPlainText(QStringLiteral("Zahlbar in 30 Tagen."));
            d->btnOK->click();
        });
        dialog.btnNeuPostenClick();
        QCOMPARE(gewaehlt(dialog.liste(e2Zahlungskond)), QStringLiteral("30 Tage netto / Zahlbar in 30 Tagen."));
    }

    // A state's colour reaches the table and the cache, whatever its id.
    void statusFarbe_data()
    {
        // Id 3 comes from the demo data; id 60 is inserted by the test itself as "Gast" in white.
        QTest::addColumn<int>("id");
        QTest::newRow("id 3") << 3;
        QTest::newRow("id 60") << 60;
    }
    void statusFarbe()
    {
        QFETCH(int, id);
        DBase->fuehreSqlAus(QStringLiteral("INSERT OR REPLACE INTO zpferdestatus (nID, text, farbe) VALUES (60, 'Gast', '16777215')"));
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.zeigeSeite(e2PferdeStatus);
        // Selects the row whose id in column 1 matches.
        for (int i = 0; i < dialog.lstvPfStatus->topLevelItemCount(); ++i)
            if (dialog.lstvPfStatus->topLevelItem(i)->text(1).toInt() == id)
                dialog.lstvPfStatus->setCurrentItem(dialog.lstvPfStatus->topLevelItem(i));
        // Stubs the colour choice so the button gets (200, 100, 50) without a real dialog.
        setzeFarbWahl([](const QColor&, QWidget*) { return QColor(200, 100, 50); });
        dialog.btnPfStatusFarbe->click();
        const QString farbe = QString::number(zuTFarbe(QColor(200, 100, 50)));
        // Both the table and the colour cache must hold the new value as a number string.
        QCOMPARE(wert(QStringLiteral("SELECT farbe FROM zpferdestatus WHERE nid = ?1"), {id}), farbe);
        QCOMPARE(holePferdestatusFarbeAusPuffer(id), farbe);
        // The selection stays on the same state after the list is redrawn.
        QCOMPARE(dialog.lstvPfStatus->currentItem()->text(1).toInt(), id);
        // Cancelled: nothing changes.
        setzeFarbWahl([](const QColor&, QWidget*) { return QColor(); });
        dialog.btnPfStatusFarbe->click();
        QCOMPARE(wert(QStringLiteral("SELECT farbe FROM zpferdestatus WHERE nid = ?1"), {id}), farbe);
    }

    // "1,12" ticks the kinds 1 and 12, not 2; ticking writes the ini at once.
    void kassenAuswahl()
    {
        // Kind 12 exists alongside 1 and 2, so "1,12" tests that whole ids are matched and kind 2
        // is not ticked.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zzahlungsart (nID, text, nskonto) VALUES (12, 'Gutschein', 0)"));
        // Stored before the dialog is built, so the dialog shows this choice when it opens.
        speichereZahlungsartKasse(QStringLiteral("1,12"));
        TfrmEinstellungen2 dialog;
        dialog.show();
        // Finds the payment-kind row by the id in column 1; nullptr when there is none.
        const auto zeile = [&](int id) {
            for (int i = 0; i < dialog.lstvZahlungsart->topLevelItemCount(); ++i)
                if (dialog.lstvZahlungsart->topLevelItem(i)->text(1).toInt() == id) return dialog.lstvZahlungsart->topLevelItem(i);
            return static_cast<QTreeWidgetItem*>(nullptr);
        };
        QCOMPARE(zeile(1)->checkState(0), Qt::Checked);
        QCOMPARE(zeile(12)->checkState(0), Qt::Checked);
        QCOMPARE(zeile(2)->checkState(0), Qt::Unchecked);
        QVERIFY(dialog.rbKasseWaehle->isChecked());
        PRUEFE_BILD(&dialog, QStringLiteral("einstellungen2_zahlungsart.png"), {"lstvZahlungsart", "rbKasseWaehle"});

        // Ticking kind 2 writes the ini at once, with the ids in ascending order: 1,2,12.
        zeile(2)->setCheckState(0, Qt::Checked);
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse")),
                 QStringLiteral("1,2,12"));
        // With kind 1 selected, the button takes it out of the choice, leaving 2,12 in the global.
        dialog.lstvZahlungsart->setCurrentItem(zeile(1));
        dialog.btnZahlungsartKasse->click();
        QCOMPARE(ZahlungsartKasse, QStringLiteral("2,12"));
        // "Alle" writes the word "alle" instead of a list of ids.
        dialog.rbKasseAlle->click();
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse")),
                 QStringLiteral("alle"));
        // Going back to "Wählen" starts from an empty choice, and kind 1 is shown unticked.
        dialog.rbKasseWaehle->click();
        QCOMPARE(ZahlungsartKasse, QString());
        QCOMPARE(zeile(1)->checkState(0), Qt::Unchecked);
        // "Abbruch" does not take it back.
        dialog.btnAbbruch->click();
        // The default "x" would show a missing key; getting an empty string proves the emptied
        // value was written and not undone by "Abbruch".
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse"), QStringLiteral("x")),
                 QString());
    }

    void zahlungsartZeigtKonditionUndAnzahl()
    {
        TfrmEinstellungen2 dialog;
        dialog.show();
        // The payment-kind list shows, for "Bar", the count of orders paid that way in column 4
        // and its condition in column 3.
        QTreeWidgetItem* bar = dialog.lstvZahlungsart->findItems(QStringLiteral("Bar"), Qt::MatchExactly).value(0);
        QVERIFY(bar);
        QCOMPARE(bar->text(4), QString::number(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM auftrag WHERE bezahltwie = %1").arg(bar->text(1)))));
        QVERIFY(!bar->text(3).isEmpty());
    }

    // The currency page has no list buttons and shows the stored VAT of 19 with the Euro label for
    // the main currency.
    void waehrungSpeichern()
    {
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.zeigeSeite(e2Waehrung);
        QVERIFY(!dialog.btnNeu->isVisible());
        QCOMPARE(dialog.txtMwSt->text(), QStringLiteral("19"));
        QVERIFY(dialog.lblHauptwaehrungEuro->isVisible());
        QVERIFY(!dialog.lblHauptwaehrungBasis->isVisible());
        PRUEFE_BILD(&dialog, QStringLiteral("einstellungen2_waehrung.png"), {"txtMwSt", "cmbWaehrung"});
        // Choosing CHF renames the radio button; clicking it switches the label to the
        // base-currency one.
        dialog.cmbWaehrung->setCurrentText(QStringLiteral("CHF"));
        QCOMPARE(dialog.rbWaehrung->text(), QStringLiteral("CHF"));
        dialog.rbWaehrung->click();
        QVERIFY(dialog.lblHauptwaehrungBasis->isVisible());
        // Inputs use decimal commas; the saved values below use points.
        dialog.txtEuro1->setText(QStringLiteral("0,9312"));
        dialog.txtEuro1seit->setText(QStringLiteral("01.01.2024"));
        dialog.txtEuro2->clear();
        dialog.txtMwSt2->setText(QStringLiteral("7,7"));

        // A factor of 0 is refused; nothing is written.
        dialog.txtEuro2->setText(QStringLiteral("0"));
        // The journal before OK, so it can be shown that a refused save wrote nothing.
        const QStringList journal = journalZeilen(DBase->journalDatei());
        dialog.btnOK->click();
        // The dialog stays open after the refusal, and the global base currency is still EUR.
        QVERIFY(dialog.isVisible());
        QVERIFY(m_dialoge->texte().last().contains(QStringLiteral("größer als 0")));
        QCOMPARE(journalZeilen(DBase->journalDatei()), journal);
        QCOMPARE(Basiswaehrung, QStringLiteral("EUR"));

        dialog.txtEuro2->clear();
        // With factor 2 empty the save goes through, and the empty factor is stored as 1.0.
        dialog.btnOK->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(wert(QStringLiteral("SELECT Basiswaehrung || '|' || Hauptwaehrung || '|' || Eurofaktor1 || '|' || Eurofaktor2 "
                                     "|| '|' || mwst2 FROM settings")),
                 QStringLiteral("CHF|0|0.9312|1.0|7.7"));
        // The date is stored as the day number datumTextZuTagesnummer gives for the typed text.
        QCOMPARE(wert(QStringLiteral("SELECT Eurofaktor1seit FROM settings")).toDouble(),
                 datumTextZuTagesnummer(QStringLiteral("01.01.2024")));
        // After OK the globals for base currency, currency text and factor 2 take the new values.
        QCOMPARE(Basiswaehrung, QStringLiteral("CHF"));
        QCOMPARE(sWaehrungText, QStringLiteral("CHF"));
        QCOMPARE(Eurofaktor2, 1.0);
    }

    // Cancelling leaves the base currency in the settings table at EUR.
    void abbruchLaesstWaehrung()
    {
        TfrmEinstellungen2 dialog;
        dialog.show();
        dialog.cmbWaehrung->setCurrentText(QStringLiteral("GBP"));
        dialog.btnAbbruch->click();
        QCOMPARE(wert(QStringLiteral("SELECT Basiswaehrung FROM settings")), QStringLiteral("EUR"));
    }

    // The page of the opener, and the previous page for the menu.
    void seiteDesOeffners()
    {
        // Records the page the dialog opened on, then cancels it so the command returns.
        int seite = -1;
        const auto merke = [&seite](TfrmEinstellungen2* d) {
            seite = d->seite();
            d->btnAbbruch->click();
        };
        beimModalenDialog<TfrmEinstellungen2>(merke);
        // The argument "4" opens the race page.
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen2"), QStringLiteral("4")));
        QCOMPARE(seite, int(e2Rasse));
        beimModalenDialog<TfrmEinstellungen2>(merke);
        // Without an argument the dialog opens on the page used last, here the race page again.
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen2")));
        QCOMPARE(seite, int(e2Rasse));
        beimModalenDialog<TfrmEinstellungen2>(merke);
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen2"), QStringLiteral("0")));
        QCOMPARE(seite, int(e2Zahlungsart));
        beimModalenDialog<TfrmEinstellungen2>(merke);
        // A page can also be named by its tab name, here the currency page.
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen2"), QStringLiteral("tabWaehrung")));
        QCOMPARE(seite, int(e2Waehrung));
    }

    // Every page drawn on the demo database, for a look.
    void seitenBilder()
    {
        // Every page is drawn; a page with a list must show entries from the demo data, and each
        // image is named with a two-digit page number, e.g. page 3 as einstellungen2_03.png.
        TfrmEinstellungen2 dialog;
        dialog.show();
        for (int s = 0; s < e2AnzahlSeiten; ++s) {
            dialog.zeigeSeite(s);
            if (QWidget* liste = dialog.liste(s)) QVERIFY2(!texteEinstellungen2ui(liste).isEmpty(), qPrintable(QString::number(s)));
            PRUEFE_BILD(&dialog, QStringLiteral("einstellungen2_%1.png").arg(s, 2, 10, QLatin1Char('0')), {});
        }
        // The salutation list shows its entries in this order.
        QCOMPARE(texteEinstellungen2ui(dialog.liste(e2Anrede)), (QStringList{QStringLiteral("Familie"), QStringLiteral("Firma"),
                                                            QStringLiteral("Frau"), QStringLiteral("Herr (Herrn)")}));
    }
};

// Entry point of the test program for this class.
TARNISEL_TEST_MAIN(TestEinstellungen2Ui)
#include "tst_einstellungen2ui.moc"
