// Every form the print dialog offers prints: each window that asks for the
// dialog, on the demo database, hands over the data of every form of its
// context. The real dialog is opened on each request and every form it
// offers is shown as preview; each preview has a page with a filled row.
#include "../horses_ui/PferdUiHilfe.h"
#include "TestOrdner.h"
#include "../orders_ui/AuftragUiHilfe.h"
#include "../printing/RechnungTestHilfe.h"
#include "TestMain.h"
#include "uDruckFormulare.h"
#include "uReportAusgabe.h"
#include "TestBild.h"
#include "uRegistrierung.h"
#include "uStammFenster.h"
#include "ufrmArtikel.h"
#include "ufrmBesitzer.h"
#include "ufrmDrucken.h"
#include "uKassenModell.h"
#include "ufrmKasse.h"
#include "ufrmKasseNeu.h"
#include "ufrmLeistgruppen.h"
#include "ufrmLeistungen.h"
#include "ufrmLieferant.h"
#include "ufrmMahnung.h"
#include "ufrmMitarbeiter.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"
#include "ufrmTerminplaner.h"

#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// A filled row: a text that the filler put into a component of a detail band
// (the template leaves it empty; captions of the band do not count).
bool hatDatenzeile(const TReportDokument& d, const QString& vorlage)
{
    // Collects the lower-cased names of detail-band components that have no text, lines or rtf of
    // their own in the template, so only the filler can give them content; lower-casing both sides
    // makes the name match ignore case.
    QSet<QString> gefuellt;
    // An empty template path is what gibAllesAus stores for the request's own form, so any page
    // with a text or a picture counts as a row there.
    if (vorlage.isEmpty()) {
        // A view the window draws itself: its picture or its texts.
        for (const TSeite& s : d.seiten)
            if (!s.texte.empty() || !s.bilder.empty()) return true;
        return false;
    }
    const TVorlageErgebnis v = ladeVorlage(vorlage);
    // A template that cannot be loaded counts as no filled row, and the test then reports the form
    // as having no data.
    if (!v) return false;
    for (const TBand& b : v.vorlage->baender)
        if (b.art == TBandArt::Detail)
            for (const TKomponente& k : b.komponenten)
                if (k.text.isEmpty() && k.zeilen.isEmpty() && k.rtf.isEmpty()) gefuellt.insert(k.name.toLower());
    // A text run counts only if its component is in the collected set and its text is not blank
    // after trimming, so a run of spaces in a filled component does not pass.
    for (const TSeite& s : d.seiten)
        for (const TTextLauf& t : s.texte)
            if (gefuellt.contains(t.komponente.toLower()) && !t.text.trimmed().isEmpty()) return true;
    return false;
}

// Returns the column aliased "w" from the first row of the query, or 0 when the query gives no
// row, so every caller must alias its column as w.
qint64 zahl(const QString& sql)
{
    const auto t = DBase->oeffneAbfrage(sql);
    return t->istEnde() ? 0 : t->feldAlsInt64("w");
}

}  // namespace

// Each data row calls rufe, which opens a window and asks it to print; the print dialog hook set
// in init sends the request to gibAllesAus, which records it, and the preview hook collects the
// documents that jedesAngeboteneFormularDruckt then checks form by form.
class TestDruckAufrufer : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TTabProtokoll m_tabs;
    // Reset in each init, so a row that never reaches the print dialog leaves it empty and fails
    // with "kein Druckdialog".
    std::optional<TDruckAnfrage> m_anfrage;
    QMap<int, TReportDokument> m_vorschau;  // form -> its preview
    QMap<int, QString> m_vorlage;            // form -> its template ("" printed without)
    // The test demands this stays empty: every form the dialog lists must be enabled.
    QList<int> m_gesperrt;                   // forms offered disabled

    // The real dialog on the request: every form it offers to the preview.
    TDruckErgebnis gibAllesAus(const TDruckAnfrage& a, QWidget* fenster)
    {
        // Stored first, so the print type can be checked even when the list offers nothing.
        m_anfrage = a;
        TfrmDrucken d(a, fenster);
        auto* liste = d.findChild<QTreeWidget*>(QStringLiteral("lstvListen"));
        for (int i = 0; i < liste->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = liste->topLevelItem(i);
            // Column 1 of the dialog's list holds the form number as text.
            const int formular = item->text(1).toInt();
            // Disabled entries are only recorded, never selected or printed.
            if (!(item->flags() & Qt::ItemIsEnabled)) {
                m_gesperrt << formular;
                continue;
            }
            // The entry is made current and selected before the screen button is clicked, so that
            // click previews this form; the preview hook from init then stores the document under
            // the form number.
            liste->setCurrentItem(item);
            item->setSelected(true);
            // The request's own form gets an empty path, which sends hatDatenzeile to its branch
            // for windows that draw their own view.
            m_vorlage[formular] = formular == a.eigenesFormular ? QString() : vorlagenPfad(*DBase, formular, false, a.auftraege);
            d.findChild<QToolButton*>(QStringLiteral("shpBildschirm"))->click();
        }
        return {};
    }

    // Sizes and shows the window and hands it back, passing a null pointer through unchanged.
    template <class T>
    T* zeige(T* f)
    {
        if (f) {
            f->resize(1100, 650);
            f->show();
        }
        return f;
    }

    // Maps each caller name from the data table to the steps that open its window and start
    // printing; a name matching no branch does nothing, leaving m_anfrage empty.
    void rufe(const QString& aufrufer)
    {
        if (aufrufer == QStringLiteral("Pferde")) {
            TfrmPferde* f = zeige(oeffneArbeitsfenster(frmPferde));
            QVERIFY(f->zeigePferd(int(zahl(QStringLiteral("SELECT pferdindex AS w FROM verbindbeschlag WHERE pferdindex > 0 LIMIT 1")))));
            klickeBefehl(f->befehle(), 0, TStammFenster::mDrucken);
        } else if (aufrufer == QStringLiteral("Adressen")) {
            zeige(oeffneArbeitsfenster(frmBesitzer))->drucke();
        } else if (aufrufer == QStringLiteral("Stall")) {
            TfrmStall* f = zeige(oeffneArbeitsfenster(frmStall));
            // Picks a stall holding a horse that is not deactivated; "IS NOT 1" also matches a
            // NULL deaktiv.
            QVERIFY(f->zeigeStall(int(zahl(QStringLiteral("SELECT stallindex AS w FROM verbindstall, pferd WHERE pferd.id = pferdindex "
                                                          "AND pferd.deaktiv IS NOT 1 LIMIT 1")))));
            klickeBefehl(f->befehle(), 0, TStammFenster::mDrucken);
        } else if (aufrufer == QStringLiteral("Vorgänge")) {
            TfrmAuftrag* f = zeige(oeffneAuftraege());
            f->zeigeAuftrag(2600);
            f->druckeAuswahl();
        } else if (aufrufer == QStringLiteral("Mahnungen drucken") || aufrufer == QStringLiteral("Mahnliste")) {
            // Both reminder callers share one window with its first reminder current; only the
            // print call differs.
            TfrmMahnung* f = zeige(oeffneArbeitsfenster(frmMahnung));
            QVERIFY(f->lstvMahnungen->topLevelItemCount() > 0);
            f->lstvMahnungen->setCurrentItem(f->lstvMahnungen->topLevelItem(0));
            if (aufrufer == QStringLiteral("Mahnliste")) f->druckeListe();
            else f->druckeMahnungen(false);
        } else if (aufrufer == QStringLiteral("Leistungen")) {
            klickeBefehl(zeige(oeffneArbeitsfenster(frmLeistungen))->befehle(), 0, TStammFenster::mDrucken);
        } else if (aufrufer == QStringLiteral("Artikel")) {
            klickeBefehl(zeige(oeffneArbeitsfenster(frmArtikel))->befehle(), 0, TStammFenster::mDrucken);
        } else if (aufrufer == QStringLiteral("L+A Gruppen")) {
            klickeBefehl(zeige(oeffneArbeitsfenster(frmLeistgruppen))->befehle(), 0, TStammFenster::mDrucken);
        } else if (aufrufer == QStringLiteral("Lieferanten")) {
            klickeBefehl(zeige(oeffneArbeitsfenster(frmLieferant))->befehle(), 0, TStammFenster::mDrucken);
        } else if (aufrufer == QStringLiteral("Mitarbeiter")) {
            klickeBefehl(zeige(oeffneArbeitsfenster(frmMitarbeiter))->befehle(), 0, TStammFenster::mDrucken);
        } else if (aufrufer == QStringLiteral("Terminplaner")) {
            // A horse due for shoeing on the day the planner shows.
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, papierkorb, ursprung, nPferd, thema, beginn, ende, "
                                               "beginnzeit, endezeit) VALUES (990001, 0, 'pferd', %1, 'Beschlag', %2, %2, 0, 0)")
                                    .arg(zahl(QStringLiteral("SELECT id AS w FROM pferd WHERE deaktiv IS NOT 1 LIMIT 1")))
                                    .arg(tagesnummerAusDatum(QDate(2025, 6, 28))));
            TfrmTerminplaner* f = zeige(oeffneArbeitsfenster(frmTerminplaner));
            // Shows the same day the appointment above was inserted on, so the planner has an
            // entry to print.
            f->zeigeDatum(QStringLiteral("28.06.2025"));
            f->drucke();
        } else if (aufrufer == QStringLiteral("Kassenbuch") || aufrufer == QStringLiteral("Quittung")) {
            TfrmKasse* f = zeige(oeffneArbeitsfenster(frmKasse));
            // Finds the month-name item anywhere in the date tree; the first match becomes
            // current.
            const QList<QTreeWidgetItem*> monat =
                f->tvDatum->findItems(aMonatsNamen[5], Qt::MatchExactly | Qt::MatchRecursive);
            QVERIFY(!monat.isEmpty());
            f->tvDatum->setCurrentItem(monat.front());
            // Takes the first row that is an entry of kind kzEintrag and a record; zeile stays -1
            // when no row qualifies.
            int zeile = -1;
            for (int z = 0; z < f->modell->rowCount() && zeile < 0; ++z)
                if (const aList* a = f->modell->zeile(z); a && a->art == kzEintrag && a->istDatensatz()) zeile = z;
            QVERIFY(zeile >= 0);
            f->lstvKasse->setCurrentIndex(f->modell->index(zeile, 0));
            if (aufrufer == QStringLiteral("Quittung")) f->btnQuittung->click();
            else f->btnKassenListe->click();
        } else if (aufrufer == QStringLiteral("Kasseneintrag")) {
            // This caller opens the entry dialog directly on one cash row with neinaus 0, not in
            // the bin (IFNULL counts a NULL papierkorb as 0), the earliest from 1 June 2025 on.
            TKassenEintragAufruf aufruf;
            aufruf.herkunft = QStringLiteral("Kasse");
            aufruf.eintragId = zahl(QStringLiteral("SELECT id AS w FROM kasse WHERE neinaus = 0 AND IFNULL(papierkorb, 0) = 0 "
                                                   "AND termin >= %1 ORDER BY termin LIMIT 1")
                                        .arg(tagesnummerAusDatum(QDate(2025, 6, 1))));
            TfrmKasseNeu d(aufruf);
            d.show();
            d.btnQuittungClick();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // All rights are granted once for the whole test case.
        nRechte = nAlleRechte;
        registriereSubsysteme();
    }
    void init()
    {
        // Each test gets a fresh folder; the paths and the demo client are set up after
        // bereiteAuftragsTestVor.
        bereiteAuftragsTestVor(m_ordner);
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        sProgPfad = testBinOrdner() + QStringLiteral("/");
        sReportPfad = QStringLiteral("reports");
        sOriginalPfad = QStringLiteral("reports/original");
        ladeDemoMandant(*DBase);
        m_tabs.installiere();
        installiereTestDialoge();
        m_anfrage.reset();
        m_vorschau.clear();
        m_vorlage.clear();
        m_gesperrt.clear();
        // The same form previewed again overwrites its earlier document.
        TfrmDrucken::setzeVorschau([this](const TReportDokument& d, int formular) { m_vorschau[formular] = d; });
        setzeDruckDialog([this](const TDruckAnfrage& a, QWidget* fenster) { return gibAllesAus(a, fenster); });
    }
    void cleanup()
    {
        // The hooks capture this test object, so they are removed before the windows close.
        setzeDruckDialog({});
        TfrmDrucken::setzeVorschau({});
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        // Lets the closes just requested run before the order test is torn down.
        QApplication::processEvents();
        schliesseAuftragsTest();
    }

    void jedesAngeboteneFormularDruckt_data()
    {
        QTest::addColumn<QString>("aufrufer");
        QTest::addColumn<int>("druckTyp");
        // Several callers share a print type, for example Kassenbuch, Quittung and Kasseneintrag
        // all expect 14; fromUtf8 keeps the umlaut of "Vorgänge".
        for (const auto& [aufrufer, typ] : std::vector<std::pair<const char*, int>>{
                 {"Pferde", 1}, {"Adressen", 2}, {"Stall", 3}, {"Vorgänge", 5}, {"Mahnungen drucken", 6},
                 {"Mahnliste", 6}, {"Leistungen", 7}, {"Artikel", 8}, {"L+A Gruppen", 9}, {"Lieferanten", 10},
                 {"Mitarbeiter", 11}, {"Terminplaner", 13}, {"Kassenbuch", 14}, {"Quittung", 14}, {"Kasseneintrag", 14}})
            QTest::newRow(aufrufer) << QString::fromUtf8(aufrufer) << typ;
    }
    void jedesAngeboteneFormularDruckt()
    {
        QFETCH(QString, aufrufer);
        QFETCH(int, druckTyp);
        rufe(aufrufer);
        QVERIFY2(m_anfrage, "kein Druckdialog");
        QCOMPARE(m_anfrage->druckTyp, druckTyp);
        QCOMPARE(m_gesperrt, QList<int>());
        // Walks every form of the context, not only those the dialog listed, so a form the dialog
        // left out fails at the preview check.
        for (const TFormular& f : formulareDesKontexts(druckTyp)) {
            const QString name = QStringLiteral("%1 (%2)").arg(f.titel).arg(f.nummer);
            QVERIFY2(m_vorschau.contains(f.nummer), qPrintable(name + QStringLiteral(": keine Vorschau")));
            // value() gives an empty path for a form without a stored template.
            QVERIFY2(hatDatenzeile(m_vorschau[f.nummer], m_vorlage.value(f.nummer)),
                     qPrintable(name + QStringLiteral(": keine Zeile mit Daten")));
            if (f.nummer == 20) {
                // Cash entries in the base currency "EUR" and orders in Euro,
                // one money at the factor 1: the column names it once.
                QSet<QString> waehrungen;
                // Collects the distinct texts of QRLabel5 over all pages; the set comparison
                // requires exactly one, "Euro".
                for (const TSeite& s : m_vorschau[20].seiten)
                    for (const TTextLauf& t : s.texte)
                        if (t.komponente == QLatin1String("QRLabel5")) waehrungen.insert(t.text);
                QCOMPARE(waehrungen, QSet<QString>{QStringLiteral("Euro")});
            }
            // Page images are written only when the environment variable is set and not empty, one
            // file name per form number.
            if (!qEnvironmentVariableIsEmpty("TARNISEL_BILDER"))
                schreibePngSeiten(m_vorschau[f.nummer].ausschnitt(0, 0),
                                  QDir(bildOrdner({})).filePath(QStringLiteral("tarnisel_formular_%1").arg(f.nummer)), 60);
        }
    }
};

TARNISEL_TEST_MAIN(TestDruckAufrufer)
#include "tst_druckaufrufer.moc"
