// The orders window acting on its selected orders: printing through the
// print dialog (what it is asked, and the reload and lock after an invoice
// went out), cancelling an invoice, the recycle bin, and the customer link.
#include "AuftragUiHilfe.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uDruckAnfrage.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uPdfLauf.h"
#include "uProzess.h"
#include "ufrmMiniEdit.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QLineEdit>
#include <QTextEdit>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QToolButton>

namespace {

double feldAuftragaktionenui(qint64 id, const char* spalte)
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT %1 FROM auftrag WHERE id = %2").arg(QLatin1String(spalte)).arg(id))
        ->feldAlsFloat(spalte);
}

int zaehle(const QString& sql)
{
    return int(zahl(*DBase, sql));
}

class TKundenProbe : public QWidget, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterAdressen;
    using QWidget::QWidget;
    bool zeigeId(int id) override
    {
        gezeigt << id;
        return true;
    }
    QList<int> gezeigt;
};
QPointer<TKundenProbe> frmKundenProbe;

}  // namespace

class TestAuftragAktionenUi : public TAuftragsFensterTest {
    Q_OBJECT

private Q_SLOTS:
    void init() { richteAuftragsFensterEin(); }
    void cleanup() { raeumeAuftragsFensterAuf(); }

    // The dialog is asked for the orders context with the invoice
    // preselected and the selected orders in list order; an invoice that
    // went out shows its number and locks the detail.
    void druckenRechnung()
    {
        RechNrAuto = 1;
        const qint64 a = offenerAuftrag();
        const qint64 b = zahl(*DBase, QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet = 0 AND papierkorb = 0 "
                                                     "AND termin >= 45809 AND termin < 45839 AND id > %1 ORDER BY id LIMIT 1")
                                          .arg(a));
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(a);
        waehle(f, {b, a});
        m_ergebnis = {7, true, false};
        f->menueGeklickt(0, 7);
        QCOMPARE(m_anfragen.size(), size_t(1));
        const TDruckAnfrage& anfrage = m_anfragen.front();
        QCOMPARE(anfrage.druckTyp, 5);
        QCOMPARE(anfrage.formular, 7);
        QVERIFY(!anfrage.ohneRechnungsNr);
        QCOMPARE(anfrage.auftraege.size(), size_t(2));
        TListenModell* m = auftragsListe(f)->modell();
        const bool aZuerst = m->zeileMitId(int(a)) < m->zeileMitId(int(b));
        QCOMPARE(anfrage.auftraege[0].id, aZuerst ? a : b);
        QCOMPARE(anfrage.auftraege[0].titel, m->text(m->zeileMitId(int(anfrage.auftraege[0].id)), 0));
        QVERIFY(anfrage.listenAbfrage);
        // The printed list holds the rows of the list, with every column a
        // form may print.
        const QString druck = anfrage.listenAbfrage(6).sql;
        QVERIFY2(druck.startsWith(QStringLiteral("SELECT auftrag.* FROM ")), qPrintable(druck));
        QCOMPARE(druck.mid(druck.indexOf(QStringLiteral(" FROM "))), m->sql().mid(m->sql().indexOf(QStringLiteral(" FROM "))));
        QCOMPARE(anfrage.listenAbfrage(6).parameter, m->parameter());

        QCOMPARE(m->text(m->zeileMitId(int(a)), 3), QStringLiteral("RE%1").arg(a));
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editRechNr")->text(), QStringLiteral("RE%1").arg(a));
        QVERIFY(f->bGesperrt);
    }

    // "als PDF ausgeben" writes the selected invoices into one file without
    // the print dialog, opens it and shows the billed order locked; with
    // numbers typed by hand an order without one stops it before anything
    // is written.
    void alsPdfAusgeben()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        sProgPfad = testBinOrdner() + QStringLiteral("/");
        sReportPfad = QStringLiteral("reports");
        sOriginalPfad = QStringLiteral("reports/original");
        QList<QUrl> geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) {
            geoeffnet << url;
            return true;
        });
        const qint64 a = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezeichnung = 'Rechnung' WHERE id = %1").arg(a));
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(a);
        waehle(f, {a});
        QAction* alsPdf = auftragsListe(f)->findChild<QAction*>(QStringLiteral("mnuAlsPDF"));
        QVERIFY(alsPdf);
        QVERIFY(auftragsListe(f)->findChild<QAction*>(QStringLiteral("mnuPerEmail")));

        RechNrAuto = 0;
        alsPdf->trigger();
        QCOMPARE(feldAuftragaktionenui(a, "abgerechnet"), 0.0);
        QVERIFY(geoeffnet.isEmpty());
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Keine Rechnungs-Nr. angegeben!")});

        RechNrAuto = 1;
        waehle(f, {a});
        alsPdf->trigger();
        setzeUrlOeffner({});
        QVERIFY(m_anfragen.empty());
        QVERIFY(feldAuftragaktionenui(a, "abgerechnet") != 0.0);
        QCOMPARE(geoeffnet.size(), 1);
        QCOMPARE(geoeffnet.front().toLocalFile(), rechnungPdfDatei());
        QVERIFY(QFile::exists(rechnungPdfDatei()));
        QVERIFY(f->bGesperrt);
    }

    // A dialog closed without an invoice output changes nothing; with
    // numbers typed by hand a missing one is told to the dialog.
    void druckenOhneAusgabe()
    {
        RechNrAuto = 0;
        const qint64 a = offenerAuftrag();
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(a);
        waehle(f, {a});
        f->menueGeklickt(0, 7);
        QCOMPARE(m_anfragen.size(), size_t(1));
        QVERIFY(m_anfragen.front().ohneRechnungsNr);
        QCOMPARE(m_anfragen.front().auftraege.size(), size_t(1));
        QVERIFY(!f->bGesperrt);
        QCOMPARE(feldAuftragaktionenui(a, "abgerechnet"), 0.0);
    }

    // A sum row alone prints nothing; no selection prints the first row.
    void druckenSummenzeileUndOhneAuswahl()
    {
        TfrmAuftrag* f = fenster();
        TListenModell* m = auftragsListe(f)->modell();
        QVERIFY(m->rowCount() > m->anzahlDatenzeilen());
        auftragsListe(f)->waehleZeile(m->rowCount() - 1);
        f->menueGeklickt(0, 7);
        QVERIFY(m_anfragen.empty());

        auftragsListe(f)->clearSelection();
        f->menueGeklickt(0, 7);
        QCOMPARE(m_anfragen.size(), size_t(1));
        QCOMPARE(m_anfragen.front().auftraege.size(), size_t(1));
        QCOMPARE(m_anfragen.front().auftraege.front().id, qint64(m->id(0)));
    }

    // Cancelling asks, writes the counter-record and lists it; a second
    // cancellation and the cancellation of the counter-record are refused.
    void stornieren()
    {
        const qint64 id = rechnung();
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(id);
        auto& d = installiereTestDialoge();
        d.antworten.enqueue(TAntwort::Ja);
        f->menueGeklickt(1, 4);
        QCOMPARE(d.fragen, QStringList{QStringLiteral("Wollen Sie die Rechnung RE4711 wirklich stornieren?")});
        QCOMPARE(feldAuftragaktionenui(id, "storniert"), 1.0);
        const qint64 storno = zahl(*DBase, QStringLiteral("SELECT id FROM auftrag WHERE rechnungsnr = 'RE4711' AND auftragstyp = -99"));
        QVERIFY(storno > 0);
        TListenModell* m = auftragsListe(f)->modell();
        QVERIFY(m->zeileMitId(int(storno)) >= 0);
        QCOMPARE(m->text(m->zeileMitId(int(storno)), 0), QStringLiteral("Storno"));

        auftragsListe(f)->waehleId(int(id));
        f->menueGeklickt(1, 4);
        QCOMPARE(d.meldungen.last().text, QStringLiteral("Sie haben diese Rechnung bereits storniert."));
        auftragsListe(f)->waehleId(int(storno));
        f->menueGeklickt(1, 4);
        QCOMPARE(d.meldungen.last().text, QStringLiteral("Sie können ein Storno nicht stornieren."));
        QCOMPARE(d.fragen.size(), 1);
        QCOMPARE(zaehle(QStringLiteral("SELECT COUNT(*) FROM auftrag WHERE rechnungsnr = 'RE4711'")), 2);
    }

    // An unbilled order needs no cancellation; "No" writes nothing.
    void stornoUnnoetigOderAbgelehnt()
    {
        const qint64 offen = offenerAuftrag();
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(offen);
        auto& d = installiereTestDialoge();
        f->menueGeklickt(1, 4);
        QCOMPARE(d.meldungen.last().text, QStringLiteral("Vorgang wurde noch nicht abgerechnet. Stornierung unnötig."));

        const qint64 id = rechnung();
        f->fuelleListe();
        auftragsListe(f)->waehleId(int(id));
        d.antworten.enqueue(TAntwort::Nein);
        f->menueGeklickt(1, 4);
        QCOMPARE(zaehle(QStringLiteral("SELECT COUNT(*) FROM auftrag WHERE auftragstyp = -99 AND rechnungsnr = 'RE4711'")), 0);
        QCOMPARE(feldAuftragaktionenui(id, "storniert"), 0.0);
    }

    // An open order goes to the recycle bin with the Del key after asking;
    // the row now at its place is selected. A billed invoice is refused.
    void papierkorb()
    {
        const qint64 billed = rechnung();
        const qint64 id = offenerAuftrag();
        TfrmAuftrag* f = fenster();
        TListenModell* m = auftragsListe(f)->modell();
        QVERIFY(auftragsListe(f)->waehleId(int(billed)));
        QCOMPARE(f->gewaehlteZeilen().size(), size_t(1));
        QCOMPARE(f->gewaehlteZeilen().front().vorgangsNr, QStringLiteral("RE4711"));
        auto& d = installiereTestDialoge();
        f->menueGeklickt(0, 4);
        QVERIFY(d.fragen.isEmpty());
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen.last().text,
                 QStringLiteral("Eine abgerechnete Rechnung kann nicht in den Papierkorb verschoben werden. Stornieren Sie sie."));
        QCOMPARE(feldAuftragaktionenui(billed, "papierkorb"), 0.0);

        auftragsListe(f)->waehleId(int(id));
        const int zeile = m->zeileMitId(int(id));
        const QString titel = m->text(zeile, 0);
        const int nachfolger = m->id(zeile + 1);
        d.antworten.enqueue(TAntwort::Ja);
        QApplication::setActiveWindow(f);
        auftragsListe(f)->setFocus();
        QTest::keyClick(auftragsListe(f), Qt::Key_Delete);
        QCOMPARE(d.fragen.size(), 1);
        QCOMPARE(d.fragen.last(), QStringLiteral("Soll \"%1\" wirklich in den Papierkorb verschoben werden?").arg(titel));
        QCOMPARE(feldAuftragaktionenui(id, "papierkorb"), 1.0);
        QCOMPARE(zaehle(QStringLiteral("SELECT COUNT(*) FROM papierkorb WHERE [index] = %1 AND tabelle = 'Auftrag'").arg(id)), 1);
        QCOMPARE(m->zeileMitId(int(id)), -1);
        QCOMPARE(auftragsListe(f)->gewaehlteZeile(), zeile);
        if (nachfolger > 0) QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(nachfolger));
    }

    // "+" on the page "Bemerkung" edits the remark in the rich-text editor
    // and stores it at once, formatting and line breaks kept; a billed
    // order's editor stays shut.
    void bemerkungImEditor()
    {
        const qint64 id = offenerAuftrag();
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(id);
        QVERIFY(kindMitName<QToolButton>(f->detail(), "btnEditBemerkung")->isEnabled());
        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) {
            QVERIFY(editor->windowTitle().contains(QStringLiteral("bearbeiten")));
            auto* feldAuftragaktionenui = editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
            feldAuftragaktionenui->setHtml(QStringLiteral("<b>Eisen</b> neu<br>Zahlung bar"));
            kindMitName<QPushButton>(editor, "btnOK")->click();
        });
        kindMitName<QToolButton>(f->detail(), "btnEditBemerkung")->click();
        QVERIFY(kindMitName<QTextEdit>(f->detail(), "RichEdit1")->toPlainText().contains(
            QStringLiteral("Zahlung bar")));
        const QString gespeichert = DBase->oeffneAbfrage(QStringLiteral("SELECT bemerkung FROM auftrag WHERE id = ?1"),
                                                        {id})->feldAlsText("bemerkung");
        QVERIFY2(gespeichert.startsWith(QStringLiteral("{\\rtf")), qPrintable(gespeichert.left(40)));
        QVERIFY(gespeichert.contains(QStringLiteral("Eisen")));

        const qint64 abgerechnet = rechnung();
        f->zeigeAuftrag(abgerechnet);
        QVERIFY(!kindMitName<QToolButton>(f->detail(), "btnEditBemerkung")->isEnabled());
    }

    // The editor confirmed without a change leaves a plain-text remark as it
    // is stored, not rewritten as RTF.
    void bemerkungUnveraendertBleibt()
    {
        const qint64 id = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bemerkung = 'Hufe kürzen' WHERE id = %1").arg(id));
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(id);
        beimModalenDialog<TfrmMiniEdit>(
            [](TfrmMiniEdit* editor) { kindMitName<QPushButton>(editor, "btnOK")->click(); });
        kindMitName<QToolButton>(f->detail(), "btnEditBemerkung")->click();
        QCOMPARE(DBase->oeffneAbfrage(QStringLiteral("SELECT bemerkung FROM auftrag WHERE id = ?1"), {id})
                     ->feldAlsText("bemerkung"),
                 QStringLiteral("Hufe kürzen"));
    }

    // A remark the database refuses (its disk full) keeps the editor open
    // with the text and the window's remark as stored; once the database
    // takes it, OK stores it and the window shows it.
    void abgelehnteBemerkungBleibtImEditor()
    {
        TTestDialoge& d = installiereTestDialoge();
        const qint64 id = offenerAuftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bemerkung = 'Hufe kürzen' WHERE id = %1").arg(id));
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(id);
        auto* bemerkung = kindMitName<QTextEdit>(f->detail(), "RichEdit1");
        DBase->fuehreSqlAus(QStringLiteral("CREATE TRIGGER voll BEFORE UPDATE OF bemerkung ON auftrag "
                                           "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"));
        const QString text = QStringLiteral("Eisen vorne neu, Zahlung bar");
        bool offen = false;
        QString behalten, imFenster;
        beimModalenDialog<TfrmMiniEdit>([&](TfrmMiniEdit* editor) {
            auto* feld = kindMitName<QTextEdit>(editor, "RichEdit1");
            feld->setPlainText(text);
            kindMitName<QPushButton>(editor, "btnOK")->click();
            offen = editor->isVisible();
            behalten = feld->toPlainText();
            imFenster = bemerkung->toPlainText();
            DBase->fuehreSqlAus(QStringLiteral("DROP TRIGGER voll"));
            kindMitName<QPushButton>(editor, "btnOK")->click();
        });
        kindMitName<QToolButton>(f->detail(), "btnEditBemerkung")->click();
        QVERIFY(offen);
        QCOMPARE(behalten, text);
        QCOMPARE(imFenster, QStringLiteral("Hufe kürzen"));
        QCOMPARE(d.meldungen.size(), 1);
        QVERIFY2(d.meldungen.front().text.contains(QStringLiteral("database or disk is full")),
                 qPrintable(d.meldungen.front().text));
        QCOMPARE(bemerkung->toPlainText(), text);
        QVERIFY(DBase->oeffneAbfrage(QStringLiteral("SELECT bemerkung FROM auftrag WHERE id = ?1"), {id})
                    ->feldAlsText("bemerkung")
                    .contains(text));
    }

    // ">" beside the customer shows the order's customer in the customers
    // window, reached through the main window's registry.
    void kundeZeigen()
    {
        registriereFenster(TModul::Frei, frmKundenProbe);
        const qint64 id = offenerAuftrag();
        const int kunde = int(feldAuftragaktionenui(id, "besitzerindex"));
        TfrmAuftrag* f = fenster();
        f->zeigeAuftrag(id);
        QVERIFY(kindMitName<QToolButton>(f->detail(), "btnZeigeKunde")->isEnabled());
        kindMitName<QToolButton>(f->detail(), "btnZeigeKunde")->click();
        QVERIFY(frmKundenProbe);
        QCOMPARE(frmKundenProbe->gezeigt, QList<int>{kunde});
        delete frmKundenProbe.data();
    }

};

TARNISEL_TEST_MAIN(TestAuftragAktionenUi)
#include "tst_auftragaktionenui.moc"
