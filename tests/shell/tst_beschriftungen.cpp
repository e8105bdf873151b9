// Nothing cut: every work window, opened on the demo in the main window at
// its first size and at 1600 x 1000, in its list and its detail view, and
// every dialog at the size it opens with, each page of it, show each text
// whole: labels, fields, buttons, group titles, tabs, side-menu captions and
// list rows, in German and in English; the cash book's sum rows in English
// at the window's first size and maximised.
#include "HauptfensterTestHilfe.h"
#include "SpracheTestHilfe.h"
#include "TestOrdner.h"
#include "TestBeschriftung.h"
#include "TestBild.h"
#include "ufrmFiBuEinstellungen.h"
#include "TestMain.h"
#include "loginU.h"
#include "uDB.h"
#include "uDateiDialog.h"
#include "uFensterRegister.h"
#include "uFormMasterDetail.h"
#include "uMainForm.h"
#include "uQtUebersetzung.h"
#include "ufrmAuftragNeu.h"
#include "ufrmBesitzerNeu.h"
#include "ufrmKalender.h"
#include "ufrmKennwort.h"
#include "ufrmServerZugang.h"
#include "ufrmAbout.h"
#include "ufrmInitial.h"
#include "ufrmLieferung.h"
#include "ufrmLogin.h"
#include "ufrmMandanten.h"
#include "ufrmMiniEdit.h"
#include "ufrmAuftragPferd.h"
#include "ufrmHufprotokoll.h"
#include "ufrmPferdNeu.h"
#include "ufrmTelefonbuch.h"
#include "ufrmVorlagenDesigner.h"
#include "terminDialogU.h"
#include "uTranslateBaum.h"
#include "ufrmAllgEingabe.h"
#include "ufrmAllgEingabe2.h"
#include "ufrmAuftragPosten.h"
#include "ufrmBankAuswahl.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstKrankheit.h"
#include "ufrmEinstellungen2.h"
#include "ufrmEinstellungen3.h"
#include "ufrmEinstellungen4.h"
#include "ufrmExportOutlook.h"
#include "ufrmImport1.h"
#include "ufrmImportOutlook.h"
#include "ufrmImportText.h"
#include "ufrmKarte.h"
#include "ufrmKasse.h"
#include "ufrmKasseNeu.h"
#include "kassenAnzeigeU.h"
#include "uKassenModell.h"
#include "uDatum.h"
#include "ufrmKontenrahmen.h"
#include "ufrmLegende.h"
#include "ufrmLieferantNeu.h"
#include "ufrmMitarbeiterAusfall.h"
#include "ufrmMwst.h"
#include "ufrmPapierkorb.h"
#include "ufrmPferdStellung.h"
#include "ufrmPferdVerbind.h"
#include "ufrmProfil.h"
#include "ufrmQuick.h"
#include "ufrmQuick2.h"
#include "ufrmSkonto.h"
#include "ufrmSuche.h"
#include "ufrmSync.h"
#include "ufrmTerminNeu.h"
#include "ufrmVerbuchen.h"
#include "ufrm_anzeige_bild.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeView>

namespace {

// Shows the main window and blocks until the window system has exposed it and the form reports its
// first display done, so the labels are measured only after the window has been laid out at the
// size set with resize.
void warteAufAnzeige(TMainForm& fenster)
{
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // QTRY_VERIFY keeps processing events and re-checks ersteAnzeigeErledigt until it turns true;
    // if the timeout runs out first, the test fails.
    QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
}

// Builds the screenshot file name from the title, the size and the view. Example: "Kasse en" at
// 990 x 650 with "erste" gives "beschriftung_Kasse_en_990x650_erste.png".
QString bildName(const QString& titel, const QSize& groesse, const char* ansicht)
{
    QString name = titel;
    // Each character outside A–Z, a–z and 0–9 becomes one underscore, including spaces, umlauts
    // and "ß", so the name stays plain ASCII.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return QStringLiteral("beschriftung_%1_%2x%3_%4.png").arg(name).arg(groesse.width()).arg(groesse.height()).arg(QLatin1String(ansicht));
}

// A title bar's icon and its buttons (minimise, maximise, close).
constexpr int kTitelKnoepfe = 120;

// The findings of a window and of each page of its page controls.
QStringList abgeschnittenAufAllenSeiten(QWidget* fenster)
{
    // Starts with the findings for the pages as they currently stand. merke adds only findings not
    // yet in the list, so a label cut on several pages is reported once.
    QStringList befunde = abgeschnitteneBeschriftungen(fenster);
    const auto merke = [&] {
        // Lets the page switch take effect before the labels are measured again.
        QCoreApplication::processEvents();
        for (const QString& b : abgeschnitteneBeschriftungen(fenster))
            if (!befunde.contains(b)) befunde << b;
    };
    // Checks only tab widgets visible within this window, and on each one only its visible tabs;
    // hidden tabs are never selected.
    for (QTabWidget* reiter : fenster->findChildren<QTabWidget*>()) {
        if (!reiter->isVisibleTo(fenster)) continue;
        const int vorher = reiter->currentIndex();
        for (int i = 0; i < reiter->count(); ++i) {
            if (!reiter->isTabVisible(i)) continue;
            reiter->setCurrentIndex(i);
            merke();
        }
        // Restores the tab the window opened with, so the second view in pruefe and later checks
        // start from the same state.
        reiter->setCurrentIndex(vorher);
    }
    // Only stacked widgets named "PageControl1" are paged through; any other QStackedWidget is
    // checked on its current page only. Unlike the tabs, no visibility test is made here, so every
    // page is visited.
    for (QStackedWidget* stapel : fenster->findChildren<QStackedWidget*>(QStringLiteral("PageControl1"))) {
        const int vorher = stapel->currentIndex();
        for (int i = 0; i < stapel->count(); ++i) {
            stapel->setCurrentIndex(i);
            merke();
        }
        stapel->setCurrentIndex(vorher);
    }
    return befunde;
}

}  // namespace

// Registers the factory type as a metatype, so a QTest data column can carry one dialog factory
// per row.
Q_DECLARE_METATYPE(std::function<QWidget*()>)

class TestBeschriftungen : public QObject {
    Q_OBJECT
    QTemporaryDir m_daten;

    // Every label of the window and, for a list-and-detail window, of its
    // other view.
    static QStringList pruefe(QWidget* form, const QString& titel, const QSize& groesse)
    {
        // Applies pending layout before the first screenshot and the first measurement.
        QCoreApplication::processEvents();
        speichereBild(form, bildName(titel, groesse, "erste"));
        QStringList befunde = abgeschnittenAufAllenSeiten(form);
        // A master-detail form is checked in its other view as well: with nAnsicht 0 it switches
        // to the list view, otherwise to the detail view. The form is left in the switched view,
        // and that screenshot is saved as "zweite".
        if (auto* md = qobject_cast<TFormMasterDetail*>(form)) {
            if (md->nAnsicht == 0)
                md->zeigeListenAnsicht();
            else
                md->zeigeDetailAnsicht();
            QCoreApplication::processEvents();
            speichereBild(form, bildName(titel, groesse, "zweite"));
            befunde += abgeschnittenAufAllenSeiten(form);
        }
        // Only when something was cut is one more line appended, comparing the window size with
        // minimumSizeHint to show how far the window falls short.
        if (!befunde.isEmpty())
            befunde << QStringLiteral("Fenster %1 x %2, braucht mindestens %3 x %4")
                           .arg(form->width()).arg(form->height()).arg(form->minimumSizeHint().width()).arg(form->minimumSizeHint().height());
        // Prefixes each finding with the title, which already includes the language, and the
        // width. Example: "Kasse de 990: …".
        for (QString& befund : befunde) befund.prepend(titel + QStringLiteral(" ") + QString::number(groesse.width()) + QStringLiteral(": "));
        return befunde;
    }

private Q_SLOTS:
    void init()
    {
        // Each test row starts from a fresh temporary data folder, a start ini, a database path
        // and a logged-in main account.
        bereiteHauptfensterTestVor(m_daten, QDate(2026, 3, 5));
        ladeStartIni();
        bereiteDatenbankPfadVor();
        QVERIFY(anmelden(sLoginDatum, sHauptkonto, QString(), {}));
        autoaktuell = false;
        // Qt's own buttons in German, as the program shows them.
        ladeQtUebersetzung(QStringLiteral("de"));
    }
    // Resets the language to German, drops the database and empties the window register, so the
    // next row starts without open forms or a connection.
    void cleanup()
    {
        setzeTestSprache(QStringLiteral("de"));
        DBase.reset();
        leereRegister();
    }

    // Two sizes times two languages give four rows.
    void keinTextAbgeschnitten_data()
    {
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<QString>("sprache");
        for (const char* sprache : {"de", "en"}) {
            // The main window's first size; the headless screen is smaller.
            QTest::addRow("erste Größe %s", sprache) << QSize(990, 650) << QString::fromLatin1(sprache);
            QTest::addRow("1600 x 1000 %s", sprache) << QSize(1600, 1000) << QString::fromLatin1(sprache);
        }
    }
    void keinTextAbgeschnitten()
    {
        QFETCH(QSize, groesse);
        QFETCH(QString, sprache);
        setzeTestSprache(sprache);
        // The main window lives on the stack, so it is destroyed at the end of the row, along with
        // the work windows opened in it.
        TMainForm fenster;
        fenster.resize(groesse);
        warteAufAnzeige(fenster);
        // Fails the row if the resize was not honoured; otherwise the row would be measuring
        // another size than its name says.
        QCOMPARE(fenster.size(), groesse);
        const QStringList titel = gebauteFenster();
        // Requiring at least 6 titles keeps an empty window list from passing with no findings.
        QVERIFY(titel.size() >= 6);
        QStringList befunde;
        for (const QString& t : titel) {
            QWidget* form = oeffneArbeitsfenster(t);
            QVERIFY2(form, qPrintable(t));
            // The finding prefix uses the main window's size, not the work window's own size.
            befunde += pruefe(form, t + QLatin1Char(' ') + sprache, fenster.size());
            // A form in an MDI frame is closed through the frame, so the frame goes too.
            // Processing events afterwards lets the close finish before the next window opens.
            if (auto* rahmen = qobject_cast<QMdiSubWindow*>(form->parentWidget())) rahmen->close();
            else form->close();
            QCoreApplication::processEvents();
        }
        // Findings from every window are gathered and reported together, so one failing run lists
        // every cut label.
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }

    // The cash book in English, its sum rows in view: "VAT out=" and the
    // bold "Balance=" whole, with the window at its first size and maximised.
    void kassenbuchSummenGanz_data()
    {
        // One row at the main window's first size and one with the cash book maximised in the MDI
        // area.
        QTest::addColumn<bool>("maximiert");
        QTest::newRow("Kasse erste Größe en") << false;
        QTest::newRow("Kasse maximiert en") << true;
    }
    void kassenbuchSummenGanz()
    {
        QFETCH(bool, maximiert);
        setzeTestSprache(QStringLiteral("en"));
        TMainForm fenster;
        fenster.resize(990, 650);
        warteAufAnzeige(fenster);
        QWidget* form = oeffneArbeitsfenster(kFensterKasse);
        QVERIFY(form);
        auto* rahmen = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        QVERIFY(rahmen);
        if (maximiert) rahmen->showMaximized();
        QCoreApplication::processEvents();
        auto* liste = form->findChild<QTreeView*>(QStringLiteral("lstvKasse"));
        QVERIFY(liste);
        // The row that holds "VAT out=" at the top of the view.
        const QAbstractItemModel* modell = liste->model();
        // Searches the top-level rows, in every column, for the text "VAT out="; the outer loop
        // stops at the first row that has it.
        int summe = -1;
        for (int zeile = 0; zeile < modell->rowCount() && summe < 0; ++zeile)
            for (int spalte = 0; spalte < modell->columnCount(); ++spalte)
                if (modell->index(zeile, spalte).data().toString() == QStringLiteral("VAT out="))
                    summe = zeile;
        QVERIFY2(summe >= 0, "no sum rows in the list");
        // Scrolls that row to the top of the view, so the sum rows are on screen where the label
        // check can see them.
        liste->scrollTo(modell->index(summe, 0), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        const QString titel = QStringLiteral("Kasse en %1").arg(maximiert ? QStringLiteral("maximiert") : QStringLiteral("erste"));
        // The file name takes the form's size, so the two rows save their screenshots under
        // different names.
        speichereBild(form, bildName(titel, form->size(), "summen"));
        QStringList befunde = abgeschnitteneBeschriftungen(form);
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
        rahmen->close();
    }

    // The cash book at the main window's first size, on a month with
    // entries: the list shows every column up to the VAT amount whole, and
    // the choice on the left still shows its tree.
    void kassenbuchBetraegeImBlick_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("en") << QStringLiteral("en");
    }
    void kassenbuchBetraegeImBlick()
    {
        QFETCH(QString, sprache);
        setzeTestSprache(sprache);
        TMainForm fenster;
        fenster.resize(990, 650);
        warteAufAnzeige(fenster);
        // Opened once on the working date's month and closed: what the
        // columns fitted then does not hold them the next time.
        auto* erstes = qobject_cast<TfrmKasse*>(oeffneArbeitsfenster(kFensterKasse));
        QVERIFY(erstes);
        QCoreApplication::processEvents();
        qobject_cast<QMdiSubWindow*>(erstes->parentWidget())->close();
        QTRY_VERIFY(!offenesArbeitsfenster(kFensterKasse));
        auto* form = qobject_cast<TfrmKasse*>(oeffneArbeitsfenster(kFensterKasse));
        QVERIFY(form);
        // Selects 2025, then entry 4 of aMonatsNamen (the fifth month). MatchRecursive finds the
        // month below its year node.
        form->cmbJahr->setCurrentText(QStringLiteral("2025"));
        const QList<QTreeWidgetItem*> mai = form->tvDatum->findItems(aMonatsNamen[4], Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY(!mai.isEmpty());
        form->tvDatum->setCurrentItem(mai.front());
        // More than 3 data rows ensures the list actually has entries whose amounts can be cut.
        QVERIFY(form->modell->liste().datenZeilen > 3);
        const QHeaderView* kopf = form->lstvKasse->header();
        // The right edge of the VAT amount column in viewport coordinates. Example: the section
        // starts at 700 and is 90 wide, so it ends at 790; with a viewport 780 wide the finding
        // reads "USt-Betrag endet bei 790, die Liste zeigt 780".
        const auto rechterRand = [&] { return kopf->sectionViewportPosition(kspUStBetrag) + kopf->sectionSize(kspUStBetrag); };
        // The columns fit and the pages give way once the rows are laid out:
        // the settled window shows the amounts whole and cuts no caption.
        const auto befunde = [&] {
            QStringList b = abgeschnitteneBeschriftungen(form);
            if (rechterRand() > form->lstvKasse->viewport()->width())
                b << QStringLiteral("USt-Betrag endet bei %1, die Liste zeigt %2")
                         .arg(rechterRand())
                         .arg(form->lstvKasse->viewport()->width());
            return b;
        };
        // The check is repeated until no finding remains or the timeout fails the test; the
        // failure message computes the findings once more.
        QTRY_VERIFY2(befunde().isEmpty(), qPrintable(befunde().join(QLatin1Char('\n'))));
        speichereBild(form, bildName(QStringLiteral("Kasse Mai ") + sprache, form->size(), "betraege"));
        // The date tree on the left must still be shown after the columns have taken their room.
        QVERIFY(form->tvDatum->isVisible());
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(form->parentWidget())) rahmen->close();
    }

    // The dialogs at the size they open with; the title bar needs room for
    // the title and its three buttons as well.
    void dialogeZeigenAllesGanz_data()
    {
        QTest::addColumn<std::function<QWidget*()>>("erzeuge");
        QTest::addColumn<QString>("sprache");
        // Every dialog is listed once in German and once in English.
        for (const char* sprache : {"de", "en"}) dialogZeilen(QString::fromLatin1(sprache));
    }

    static void dialogZeilen(const QString& sprache)
    {
        struct TZeile {
            const char* name;
            std::function<QWidget*()> erzeuge;
        };
        // Returns a factory that captures the appointment kind by value, so each row builds a
        // fresh TfrmTerminNeu and switches it to that kind before the check.
        const auto termin = [](int art) {
            return std::function<QWidget*()>([art] {
                auto* d = new TfrmTerminNeu(0, 0);
                d->waehleArt(art);
                return d;
            });
        };
        // The rows hold factories, not widgets: each dialog is built only inside its own test row,
        // after setzeTestSprache, so its texts are in that row's language.
        const std::vector<TZeile> zeilen = {
            {"Anmeldung", [] { return new TfrmLogin; }},
            {"Kennwort", [] { return new TfrmKennwort; }},
            {"Server einrichten", [] { return new TfrmServerZugang; }},
            {"Info", [] { return new TAboutBox; }},
            {"Erste Schritte", [] { return new TfrmInitial; }},
            {"neuer Kunde", [] { return new TfrmBesitzerNeu; }},
            {"neuer Lieferant", [] { return new TfrmLieferantNeu; }},
            {"neues Pferd", [] { return new TfrmPferdNeu; }},
            {"neuer Vorgang", [] { return new TfrmAuftragNeu; }},
            {"Mandanten", [] { return new TfrmMandanten; }},
            {"Kalender", [] { return new TfrmKalender(QStringLiteral("05.03.2026")); }},
            {"Notiz", [] { return new TfrmMiniEdit; }},
            {"Telefon ändern", [] { return new TfrmTelefonAendern(TTelefonArt::Lieferant, 1); }},
            {"Lieferung", [] { return new TfrmLieferung(1); }},
            {"FiBu-Einstellungen", [] { return new TfrmFiBuEinst; }},
            {"DATEV-Einstellungen", [] { return new TfrmDatev; }},
            {"Grips-Einstellungen", [] { return new TfrmGrips; }},
            {"Banana-Einstellungen", [] { return new TfrmBanana; }},
            {"FiBu-Übersicht", [] { return new TfrmFiBuUebersicht; }},
            {"Hufprotokoll", [] { return new TfrmHufprotokoll; }},
            {"Pferde des Vorgangs", [] { return new TfrmAuftragPferd(TfrmAuftragPferd::TModus::Auftrag, 0); }},
            {"Formular-Designer",
             [] {
                 // The designer opens on the invoice template loaded from the reports folder next
                 // to the test binary.
                 return new TfrmVorlagenDesigner(
                     *ladeVorlage(testBinOrdner() + QStringLiteral("/reports/original/lstRechnung.qr2")).vorlage,
                     QStringLiteral("lstRechnung.qr2"), vertragDesFormulars(7));
             }},
            {"Schnellerfassung", [] { return new TfrmQuick; }},
            {"Schnellerfassung Vorgang", [] { return new TfrmQuick2; }},
            {"Kassenbuch-Eintrag", [] { return new TfrmKasseNeu(TKassenEintragAufruf{}); }},
            {"Kontenrahmen", [] { return new TfrmKontenrahmen; }},
            {"Konto", [] { return new TfrmKonto; }},
            {"Stellung", [] { return new TfrmPferdStellung; }},
            {"Besitzer zuordnen", [] { return new TfrmPferdVerbind(TVerbindModus::Besitzer); }},
            {"Stall zuordnen", [] { return new TfrmPferdVerbind(TVerbindModus::Stall); }},
            {"Bild", [] { return new Tfrm_anzeige_bild; }},
            {"Posten", [] { return new TfrmAuftragPosten; }},
            {"Profil", [] { return new TfrmProfil; }},
            {"Zahlung buchen", [] { return new TfrmVerbuchen; }},
            {"Legende", [] { return new TfrmLegende({QStringLiteral("Beschlag"), QStringLiteral("Vorgang")}); }},
            {"Ausfall", [] { return new TfrmMitarbeiterAusfallFrage(QStringLiteral("Urlaub 28.11.2023 – 11.12.2023 entfernen?")); }},
            {"Suche", [] { return new TfrmSuche; }},
            {"Termin Start", [] { return new TfrmTerminNeu(0, 0); }},
            {"Termin einmalig", termin(nArtEinzel)},
            {"Termin Serie", termin(nArtSerie)},
            {"Termin Beschlag", termin(nArtBeschlag)},
            {"Termin Vorgang", termin(nArtVorgang)},
            {"Eingabe", [] { return new TfrmAllgEingabe; }},
            {"Eingabe 2", [] { return new TfrmAllgEingabe2; }},
            {"Mahnungs-Überschrift",
             [] {
                 auto* d = new TfrmAllgEingabe;
                 // The title goes through _() at creation time, so it follows the row's language.
                 d->setWindowTitle(_("Mahnungs-Überschrift ändern"));
                 d->sModus = QStringLiteral("mahnstufe1caption");
                 d->editBez->setText(QStringLiteral("1. Mahnung"));
                 return d;
             }},
            {"Einstellungen 1", [] { return new TfrmEigenschaften; }},
            {"Krankheit", [] { return new TfrmEinstKrankheit; }},
            {"Einstellungen 2", [] { return new TfrmEinstellungen2; }},
            {"Einstellungen 3", [] { return new TfrmEinstellungen3; }},
            {"Einstellungen 4", [] { return new TfrmEinstellungen4; }},
            {"Outlook-Export", [] { return new TfrmExportOutlook; }},
            {"Import", [] { return new TfrmImport1; }},
            {"Kontakt-Import", [] { return new TfrmImportOutlook; }},
            {"Text-Import", [] { return new TfrmImportText; }},
            {"Trennzeichen", [] { return new TfrmTrennzeichen(QStringLiteral(";")); }},
            {"Karte", [] { return new TfrmKarte; }},
            {"MwSt-Änderung", [] { return new TfrmMwst; }},
            {"Papierkorb", [] { return new TfrmPapierkorb; }},
            {"Skonto", [] { return new TfrmSkonto; }},
            {"Sync", [] { return new TfrmSync; }},
            {"Bankauswahl",
             [] {
                 // The bank choice gets three long entries, so its list and its text must fit rows
                 // of full length.
                 return new TfrmBankAuswahl(
                     QStringLiteral("Es wurden mehrere Banken mit der BLZ \"70150000\" gefunden, wählen Sie bitte eine aus:"),
                     QStringLiteral("< 3 > Banken angezeigt"),
                     {QStringLiteral("70150000 | SSKMDEMMXXX | Stadtsparkasse München, Filiale Schwabing-Nord (München)"),
                      QStringLiteral("70150000 | SSKMDEMMXXX | Stadtsparkasse München, Zweigstelle Fürstenried-West (München)"),
                      QStringLiteral("70150000 | SSKMDEMMXXX | Stadtsparkasse München (München)")});
             }},
            {"Datei öffnen",
             [] {
                 // The program's file dialog on the root folder: the folder box
                 // shows the path, which must not depend on where the checkout
                 // lies (a deep one does not fit).
                 auto* d = new TDateiDialog(nullptr, QStringLiteral("Datei öffnen"), QDir::rootPath());
                 // Forces Qt's own file dialog, whose child widgets exist and can be measured; the
                 // Detail view adds the column headers to the check.
                 d->setOption(QFileDialog::DontUseNativeDialog);
                 d->setViewMode(QFileDialog::Detail);
                 return d;
             }},
        };
        // The row tag joins the name and the language, e.g. "Kennwort en"; dialogeZeigenAllesGanz
        // uses that tag as the screenshot name.
        for (const TZeile& z : zeilen)
            QTest::addRow("%s %s", z.name, qPrintable(sprache)) << z.erzeuge << sprache;
    }

    void dialogeZeigenAllesGanz()
    {
        QFETCH(std::function<QWidget*()>, erzeuge);
        QFETCH(QString, sprache);
        setzeTestSprache(sprache);
        // unique_ptr deletes the dialog at the end of the row, even when a QVERIFY returns early.
        std::unique_ptr<QWidget> dialog(erzeuge());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCoreApplication::processEvents();
        speichereBild(dialog.get(), QStringLiteral("dialog_%1.png").arg(QString::fromUtf8(QTest::currentDataTag())));
        QStringList befunde = abgeschnittenAufAllenSeiten(dialog.get());
        // The room the title needs is the title's width in the dialog's own font plus
        // kTitelKnoepfe. Example: a title 200 wide needs 320, so a dialog 300 wide gets the
        // finding "(braucht 320, hat 300)".
        const int titel = dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()) + kTitelKnoepfe;
        if (titel > dialog->width())
            befunde << QStringLiteral("Titel \"%1\" (braucht %2, hat %3)")
                           .arg(dialog->windowTitle(), QString::number(titel), QString::number(dialog->width()));
        // The page findings and the title finding fail the row together, in one message.
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }
};

// Expands to the test program's main, which runs every slot of TestBeschriftungen.
TARNISEL_TEST_MAIN(TestBeschriftungen)
#include "tst_beschriftungen.moc"
