// The bank statement window on the demo database: opened from the menu, a
// statement file of two open invoices read by its structure, matched,
// shown and booked through the buttons; assigning and marking by hand; the
// column widths kept in the main ini, never in the structure file; MT940
// files told by their content, and broken files refused whole.
#include "HbciFensterTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "../finance/Mt940TestDatei.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSonderDateien.h"
#include "TestSpaltenZiehen.h"
#include "bankGebuchtU.h"
#include "mt940U.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDateiLesen.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uFarben.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "TagViewer.h"
#include "TestWidgets.h"
#include "uIni.h"
#include "uProzess.h"
#include "ufrmKasseNeu2.h"
#include "../orders/AuftragTestHilfe.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uSettings.h"
#include "ufrmHBCI.h"
#include "zahlungsAbgleichU.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

class TestHBCIUi : public THbciFensterTest {
    Q_OBJECT

    // The row of the list whose column holds the text.
    static QTreeWidgetItem* zeileMit(QTreeWidget* liste, int spalte, const QString& text)
    {
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->text(spalte) == text)
                return liste->topLevelItem(i);
        return nullptr;
    }

    // What a refused file must leave as it was: the bookings and the paid amounts.
    static QString datenStand()
    {
        return DBase
            ->oeffneAbfrage(QStringLiteral("SELECT (SELECT COUNT(*) FROM buchung) || '/' || "
                                           "(SELECT TOTAL(davonbezahlt) FROM auftrag) || '/' || "
                                           "(SELECT TOTAL(bezahlt) FROM auftrag) AS s"))
            ->feldAlsText(u"s");
    }

    // The file was refused with the message (%1 the file): its path shown,
    // "Buchen" books nothing and nothing is written.
    void pruefeAbgelehnt(TfrmHBCI* f, const QString& pfad, const QString& meldung, const QString& vorher)
    {
        QVERIFY(!m_dialoge->meldungen.isEmpty());
        QCOMPARE(m_dialoge->meldungen.first().text, meldung.arg(pfad));
        QCOMPARE(f->editBuchdatei->text(), pfad);
        f->btnBuchen->click();
        QVERIFY(std::any_of(m_dialoge->meldungen.cbegin(), m_dialoge->meldungen.cend(), [](const auto& m) {
            return m.text == QStringLiteral("Es wurden 0 Vorgänge / Rechnungen verbucht.");
        }));
        QCOMPARE(datenStand(), vorher);
    }

    // Whether the widget shows a pixel of about that colour.
    static bool zeigtFarbe(QWidget* w, const QColor& farbe)
    {
        const QImage bild = w->grab().toImage();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                if (qAbs(c.red() - farbe.red()) < 40 && qAbs(c.green() - farbe.green()) < 40 &&
                    qAbs(c.blue() - farbe.blue()) < 40)
                    return true;
            }
        return false;
    }

    // Without a statement read the file label is red on yellow, the
    // statement panel asks for a file on yellow and the buttons that work on
    // a statement are hidden; with one the label has its normal colours, the
    // panel says "Buchungen" on light green and the buttons show.
    void pruefeStartHinweise(TfrmHBCI* f, bool geladen)
    {
        QApplication::processEvents();
        auto* label = f->findChild<QLabel*>(QStringLiteral("lblBuchungsdatei"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Buchungsdatei"));
        QCOMPARE(label->grab().toImage().pixelColor(1, 1) == QColor(Qt::yellow), !geladen);
        QCOMPARE(zeigtFarbe(label, Qt::red), !geladen);
        QCOMPARE(f->pnlBTop->text(), geladen ? QStringLiteral("Buchungen") : QStringLiteral("Laden Sie eine Buchungsdatei"));
        QCOMPARE(f->pnlBTop->grab().toImage().pixelColor(1, 1), geladen ? zuQColor(6487984) : QColor(Qt::yellow));
        for (QWidget* w : std::initializer_list<QWidget*>{f->btnZuweisen, f->btnF5, f->btnBuchen, f->pnlGrau, f->pnlGruen})
            QVERIFY2(w->isVisible() == geladen, qPrintable(w->objectName()));
        QVERIFY(f->btnBuchDatei->isVisible());
    }

private Q_SLOTS:
    // The window as it starts, with a statement whose payment is dated 30
    // February read and booked, and with a refused one.
    void startHinweiseUndFebruar()
    {
        TfrmHBCI* f = oeffne();
        pruefeStartHinweise(f, false);
        QVERIFY(f->editBuchdatei->text().isEmpty());
        const QStringList maengelStart = pruefeBild(f, QStringLiteral("kontoauszug_start.png"),
                                                    {"cmbKonto", "cmbZahlungsart", "editStrukt", "lstvAuftraege",
                                                     "pnlBTop", "lblBuchungsdatei"});
        QVERIFY2(maengelStart.isEmpty(), qPrintable(maengelStart.join(QLatin1Char('\n'))));

        // The bank dates its closing entries 30 February; 2025 has no 29th.
        const TOffeneRechnung& rechnung = m_offen.at(0);
        const QByteArray betrag = QByteArray::number(rechnung.offen / 100) + ',' +
                                  QByteArray::number(rechnung.offen % 100).rightJustified(2, '0');
        const QString februar = m_ordner.filePath(QStringLiteral("februar.sta"));
        schreibeDatei(februar, ":20:ABSCHLUSS\r\n:25:10020030/1234567\r\n:28C:2/1\r\n:60F:C250131EUR0,\r\n"
                               ":61:2502300303C" + betrag + "NTRFNONREF\r\n:86:Rechnung " + rechnung.rechnungsnr.toUtf8() +
                               " danke\r\n:62F:C250230EUR" + betrag + "\r\n-\r\n");
        m_dialoge->dateien.enqueue(februar);
        f->btnBuchDatei->click();
        QVERIFY2(m_dialoge->meldungen.isEmpty(), qPrintable(m_dialoge->meldungen.value(0).text));
        pruefeStartHinweise(f, true);
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 1);
        QCOMPARE(f->lstvBuchungen->topLevelItem(0)->text(mtValuta), QStringLiteral("28.02.2025"));
        QCOMPARE(f->lstvBuchungen->topLevelItem(0)->text(mtSchlusssaldo), betragZuText(rechnung.offen));
        QTreeWidgetItem* bezahlt = zeileMit(f->lstvAuftraege, 3, rechnung.rechnungsnr);
        QVERIFY(bezahlt);
        QCOMPARE(bezahlt->checkState(0), Qt::Checked);
        QCOMPARE(bezahlt->text(10), QStringLiteral("28.02.2025"));
        const QStringList maengel = pruefeBild(f, QStringLiteral("kontoauszug_februar.png"),
                                               {"editBuchdatei", "lstvAuftraege", "lstvBuchungen", "pnlBTop",
                                                "btnZuweisen", "btnBuchen"});
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QLatin1Char('\n'))));
        f->btnBuchen->click();
        QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("Es wurden 1 Vorgänge / Rechnungen verbucht."));
        QCOMPARE(DBase->oeffneAbfrage(QStringLiteral("SELECT bezahltam FROM auftrag WHERE id = ?1"), {rechnung.id})
                     ->feldAlsFloat("bezahltam"),
                 tagesnummerAusDatum(QDate(2025, 2, 28)));

        // A refused file empties the list and keeps its path; the window asks
        // for a file again.
        const QString falsch = m_ordner.filePath(QStringLiteral("falsch.sta"));
        schreibeDatei(falsch, liesDatei(februar).replace(":61:250230", ":61:250231"));
        m_dialoge->meldungen.clear();
        QVERIFY(!f->ladeBuchungsdatei(falsch));
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        // The message names the day that does not exist.
        QVERIFY(m_dialoge->meldungen.first().text.startsWith(falsch + QStringLiteral(", Zeile 5: Die Umsatzzeile")));
        QVERIFY2(m_dialoge->meldungen.first().text.endsWith(
                     QStringLiteral("ist nicht lesbar: das Valutadatum 31.02.2025 gibt es nicht. Die Datei wird nicht gelesen.")),
                 qPrintable(m_dialoge->meldungen.first().text));
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 0);
        QCOMPARE(f->editBuchdatei->text(), falsch);
        pruefeStartHinweise(f, false);
    }

    // A file read, matched, looked at, booked; read again, its rows are booked.
    void lesenUndBuchen()
    {
        TfrmHBCI* f = oeffne();
        QVERIFY(f);
        QCOMPARE(f->editStrukt->text(), m_ordner.filePath(QStringLiteral("hbci/hbci.ini")));
        QCOMPARE(f->cmbKonto->currentText(), QStringLiteral("Sparkasse Nord DE02 1234"));
        QCOMPARE(f->lstvAuftraege->topLevelItemCount(), m_offen.size());

        (*m_dialoge).dateien.enqueue(m_datei);
        f->btnBuchDatei->click();
        QCOMPARE(f->editBuchdatei->text(), m_datei);
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 3);
        QCOMPARE(f->lstvBuchungen->headerItem()->text(2), QStringLiteral("Verwendungszweck"));
        QCOMPARE(f->lstvBuchungen->headerItem()->text(5), QStringLiteral("REST"));
        for (int i = 0; i < 2; ++i) {
            QTreeWidgetItem* r = f->lstvAuftraege->topLevelItem(i);
            QCOMPARE(r->checkState(0), Qt::Checked);
            QCOMPARE(r->text(14), betragZuText(m_offen.at(i).offen));
            QCOMPARE(f->lstvBuchungen->topLevelItem(i)->text(5), QStringLiteral("0,00"));
        }
        QCOMPARE(f->lstvAuftraege->topLevelItem(2)->checkState(0), Qt::Unchecked);
        QCOMPARE(f->lstvBuchungen->topLevelItem(2)->text(5), QStringLiteral("-7,50"));
        QApplication::processEvents();
        const QStringList maengel =
            pruefeBild(f, QStringLiteral("kontoauszug.png"),
                       {"cmbKonto", "cmbZahlungsart", "editBuchdatei", "editStrukt", "lstvAuftraege", "lstvBuchungen"});
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QLatin1Char('\n'))));

        // Clicking a statement row shows the invoice it pays.
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(1));
        Q_EMIT f->lstvBuchungen->itemClicked(f->lstvBuchungen->topLevelItem(1), 0);
        QCOMPARE(f->lstvAuftraege->currentItem(), f->lstvAuftraege->topLevelItem(1));

        f->btnBuchen->click();
        QCOMPARE((*m_dialoge).meldungen.last().text, QStringLiteral("Es wurden 2 Vorgänge / Rechnungen verbucht."));
        for (int i = 0; i < 2; ++i) {
            const auto t = DBase->oeffneAbfrage(
                QStringLiteral("SELECT bezahlt, bezahltwo, bezahltam FROM auftrag WHERE id = ?1"), {m_offen.at(i).id});
            QCOMPARE(t->feldAlsInt("bezahlt"), -1);
            QCOMPARE(t->feldAlsText("bezahltwo"), QStringLiteral("Sparkasse Nord DE02 1234"));
            QCOMPARE(t->feldAlsFloat("bezahltam"), tagesnummerAusDatum(QDate(2025, 6, 20 + i)));
        }
        // The refresh after booking reads the file again: its rows are booked.
        QCOMPARE(f->lstvAuftraege->topLevelItemCount(), m_offen.size() - 2);
        QCOMPARE(f->lstvBuchungen->topLevelItem(0)->text(5), QStringLiteral("gebucht"));
        QCOMPARE(f->lstvBuchungen->topLevelItem(1)->text(5), QStringLiteral("gebucht"));
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM buchung"), 2);
    }

    // By hand: the chosen row pays the chosen invoice; marking and unmarking.
    void vonHandUndMarkieren()
    {
        TfrmHBCI* f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        QTreeWidgetItem* dritte = zeileMit(f->lstvAuftraege, 3, m_offen.at(2).rechnungsnr);
        QVERIFY(dritte);
        f->lstvAuftraege->setCurrentItem(dritte);
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(0));
        f->btnZuweisen->click();
        dritte = zeileMit(f->lstvAuftraege, 3, m_offen.at(2).rechnungsnr);
        const TCent bezahlt = qMin(m_offen.at(2).offen, m_offen.at(0).offen);
        QCOMPARE(dritte->text(14), betragZuText(bezahlt));
        QCOMPARE(dritte->checkState(0), Qt::Checked);
        QCOMPARE(zeileMit(f->lstvAuftraege, 3, m_offen.at(0).rechnungsnr)->text(14), QString());

        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->markiere(true);
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM buchung"), 1);
        QCOMPARE(f->lstvBuchungen->topLevelItem(2)->text(5), QStringLiteral("gebucht"));
        // Marking another row keeps what was assigned by hand.
        dritte = zeileMit(f->lstvAuftraege, 3, m_offen.at(2).rechnungsnr);
        QCOMPARE(dritte->text(14), betragZuText(bezahlt));
        QCOMPARE(dritte->checkState(0), Qt::Checked);
        QCOMPARE(zeileMit(f->lstvAuftraege, 3, m_offen.at(0).rechnungsnr)->text(14), QString());
        // A booked row is not marked a second time.
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->markiere(true);
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM buchung"), 1);
        QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("Eintrag ist schon gebucht"));
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->markiere(false);
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM buchung"), 0);
    }

    // An invoice paid by two rows: a click on it leaves the statement list
    // without a selection, a double-click selects both rows.
    void zweiZeilenEineRechnung()
    {
        const TOffeneRechnung& rechnung = m_offen.at(0);
        const TCent haelfte = rechnung.offen / 2;
        QByteArray inhalt = "Datum;Name;Verwendungszweck;Betrag;Whr\r\n";
        inhalt += "30.06.2025;Sparkasse Nord;Kontofuehrung Juni;-7,50;EUR\r\n";
        for (const TCent teil : {haelfte, rechnung.offen - haelfte})
            inhalt += "20.06.2025;Kunde;Rechnung " + rechnung.rechnungsnr.toUtf8() + ";" + betragZuText(teil).toUtf8() + ";EUR\r\n";
        const QString datei = m_ordner.filePath(QStringLiteral("zwei.csv"));
        schreibeDatei(datei, inhalt);
        TfrmHBCI* f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(datei));
        QTreeWidgetItem* item = zeileMit(f->lstvAuftraege, 3, rechnung.rechnungsnr);
        QCOMPARE(item->text(17), QStringLiteral("1;2"));
        f->lstvBuchungen->topLevelItem(0)->setSelected(true);
        f->lstvAuftraege->setCurrentItem(item);
        Q_EMIT f->lstvAuftraege->itemClicked(item, 0);
        QVERIFY(f->lstvBuchungen->selectedItems().isEmpty());
        Q_EMIT f->lstvAuftraege->itemDoubleClicked(item, 0);
        const QList<QTreeWidgetItem*> gewaehlt = f->lstvBuchungen->selectedItems();
        QCOMPARE(gewaehlt.size(), 2);
        QVERIFY(gewaehlt.contains(f->lstvBuchungen->topLevelItem(1)));
        QVERIFY(gewaehlt.contains(f->lstvBuchungen->topLevelItem(2)));
    }

    // Column widths go to the main ini; the user's structure file stays as
    // it was. The statement list, whose columns come with the file, gets
    // them back when the next file is read.
    void spaltenbreiten()
    {
        TfrmHBCI* f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        zieheSpaltenbreite(f->lstvBuchungen->header(), 1, 177);
        QCOMPARE(f->lstvBuchungen->columnWidth(1), 177);
        f->schliesseFenster();
        QTRY_VERIFY(!frmHBCI);
        QCOMPARE(liesDatei(m_ordner.filePath(QStringLiteral("hbci/hbci.ini"))), kStruktur);
        QVERIFY(liesDatei(sIniDatei).contains("frmHBCI.lstvBuchungen"));

        f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        QCOMPARE(f->lstvBuchungen->columnWidth(1), 177);
    }

    // Clicks the tag of that word in the word viewer.
    static void klickeWort(TTagViewer* viewer, const QString& wort)
    {
        viewer->ordneAn();
        for (int i = 0; i < viewer->anzahl(); ++i) {
            const TTag& t = viewer->tag(i);
            if (t.text == wort) {
                QTest::mouseClick(viewer, Qt::LeftButton, {}, QPoint((t.links + t.rechts) / 2, (t.oben + t.unten) / 2));
                return;
            }
        }
        QFAIL(qPrintable(wort));
    }

    // A bank charge taken into the cash book through its dialog: the payee's
    // words choose the supplier, a purpose word the designation, the slider
    // books half of it net of VAT; the entry, the row's mark and the learned
    // pair are written. Next time the dialog comes with the learned supplier.
    void inDieKasse()
    {
        schreibe(*DBase, QStringLiteral("lieferant"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("papierkorb")},
                 {990001, QStringLiteral("Sparkasse Nord"), 0});
        TfrmHBCI* f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        QStringList maengel;
        beimModalenDialog<TfrmKasseNeu2>([&](TfrmKasseNeu2* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Buchung in die Kasse übernehmen"));
            QCOMPARE(d->dtp->date(), QDate(2025, 6, 30));
            QCOMPARE(d->editBetrag->text(), QStringLiteral("-7,50"));
            QCOMPARE(d->editBetrag_K->text(), QStringLiteral("7,50"));
            QCOMPARE(d->editProzent->text(), QStringLiteral("100"));
            QCOMPARE(d->lblWaehrung->text(), QStringLiteral("Euro"));
            QCOMPARE(d->cmbLieferant->currentIndex(), -1);
            klickeWort(d->tagLief, QStringLiteral("Sparkasse"));
            klickeWort(d->tagLief, QStringLiteral("Nord"));
            QCOMPARE(d->cmbLieferant->currentData().toLongLong(), qint64(990001));
            klickeWort(d->tagVerwendung, QStringLiteral("Kontofuehrung"));
            QCOMPARE(d->cmbBezeichnung->currentText(), QStringLiteral("Kontofuehrung"));
            d->cmbMwSt->setCurrentIndex(1);
            d->tBarProz->setValue(10);
            QCOMPARE(d->editProzent->text(), QStringLiteral("50"));
            QCOMPARE(d->editBetrag_K->text(), QStringLiteral("3,75"));
            maengel = pruefeBild(d, QStringLiteral("kasse_aus_kontoauszug.png"),
                                 {"tagLief", "tagVerwendung", "cmbLieferant", "cmbBezeichnung", "editBetrag_K"});
            d->btnSpeichern->click();
        });
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->inDieKasse();
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QLatin1Char('\n'))));
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM kasse WHERE lieferantindex = 990001"));
        QVERIFY(!t->istEnde());
        QCOMPARE(t->feldAlsInt("neinaus"), 1);
        QCOMPARE(t->feldAlsText("bezeichnung"), QStringLiteral("Kontofuehrung"));
        // 3,75 gross at 19 %, its net kept to four decimals.
        QCOMPARE(t->feldAlsFloat("betrag"), 3.1513);
        QCOMPARE(t->feldAlsFloat("prozentual"), 50.0);
        QCOMPARE(t->feldAlsFloat("termin"), tagesnummerAusDatum(QDate(2025, 6, 30)));
        QCOMPARE(f->lstvBuchungen->topLevelItem(2)->text(5), QStringLiteral("gebucht"));
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM buchung_paare WHERE hbci_lief = 'Sparkasse Nord' "
                              "AND lief = 'Sparkasse Nord'"), 1);

        // A booked row is not taken twice.
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->inDieKasse();
        QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("Eintrag ist schon gebucht"));

        // Unmarked and taken again: the learned supplier is chosen; cancelling writes nothing.
        f->markiere(false);
        qint64 angeboten = 0;
        beimModalenDialog<TfrmKasseNeu2>([&](TfrmKasseNeu2* d) {
            angeboten = d->cmbLieferant->currentData().toLongLong();
            d->btnAbbrechen->click();
        });
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->inDieKasse();
        QCOMPARE(angeboten, qint64(990001));
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM kasse WHERE lieferantindex = 990001"), 1);
        QCOMPARE(f->lstvBuchungen->topLevelItem(2)->text(5), QStringLiteral("-7,50"));
    }

    // A click beside the words selects none: the supplier and the text the
    // user chose after clicking words stay as chosen.
    void klickNebenDieWoerter()
    {
        schreibe(*DBase, QStringLiteral("lieferant"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("papierkorb")},
                 {990001, QStringLiteral("Sparkasse Nord"), 0});
        schreibe(*DBase, QStringLiteral("lieferant"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("papierkorb")},
                 {990002, QStringLiteral("Werkstatt Meyer"), 0});
        TfrmHBCI* f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        const auto klickeDaneben = [](TTagViewer* viewer) {
            viewer->ordneAn();
            const TTag& letzter = viewer->tag(viewer->anzahl() - 1);
            const QPoint punkt(letzter.rechts + 8, (letzter.oben + letzter.unten) / 2);
            QVERIFY(punkt.x() < viewer->width() - 20 && viewer->tagBei(punkt) < 0);
            QTest::mouseClick(viewer, Qt::LeftButton, {}, punkt);
        };
        qint64 lieferant = 0;
        QString bezeichnung;
        beimModalenDialog<TfrmKasseNeu2>([&](TfrmKasseNeu2* d) {
            klickeWort(d->tagLief, QStringLiteral("Sparkasse"));
            klickeWort(d->tagLief, QStringLiteral("Nord"));
            klickeWort(d->tagVerwendung, QStringLiteral("Kontofuehrung"));
            QCOMPARE(d->cmbLieferant->currentData().toLongLong(), qint64(990001));
            for (int i = 0; i < d->cmbLieferant->count(); ++i)
                if (d->cmbLieferant->itemData(i).toLongLong() == 990002)
                    d->cmbLieferant->setCurrentIndex(i);
            d->cmbBezeichnung->setCurrentText(QStringLiteral("Bankgebühren"));
            klickeDaneben(d->tagLief);
            klickeDaneben(d->tagVerwendung);
            QCOMPARE(d->tagLief->Selected(), QStringLiteral("Sparkasse Nord "));
            lieferant = d->cmbLieferant->currentData().toLongLong();
            bezeichnung = d->cmbBezeichnung->currentText();
            d->btnAbbrechen->click();
        });
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->inDieKasse();
        QCOMPARE(lieferant, qint64(990002));
        QCOMPARE(bezeichnung, QStringLiteral("Bankgebühren"));
    }

    // The currency beside the amount to book: a row in "EUR" and a row whose
    // file has no currency column both read "Euro", as the entry is booked
    // in Euro; another currency is named as the file names it.
    void waehrungImKassenDialog_data()
    {
        QTest::addColumn<QString>("waehrung");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("EUR") << QStringLiteral("EUR") << QStringLiteral("Euro");
        QTest::newRow("eur klein") << QStringLiteral("eur") << QStringLiteral("Euro");
        QTest::newRow("ohne Waehrung") << QString() << QStringLiteral("Euro");
        QTest::newRow("USD") << QStringLiteral("USD") << QStringLiteral("USD");
    }

    void waehrungImKassenDialog()
    {
        QFETCH(QString, waehrung);
        QFETCH(QString, gezeigt);
        TAuszugsZeile zeile;
        zeile.datum = QDate(2025, 6, 30);
        zeile.betrag = -750;
        zeile.name = QStringLiteral("Sparkasse Nord");
        zeile.waehrung = waehrung;
        TfrmKasseNeu2 d(zeile);
        QCOMPARE(d.editWhrg->text(), waehrung);
        QCOMPARE(d.lblWaehrung->text(), gezeigt);
    }

    // Choosing a supplier offers its own designations of the year; one
    // without entries leaves none of the supplier chosen before.
    void bezeichnungenDesLieferanten()
    {
        const QStringList lief{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("papierkorb")};
        schreibe(*DBase, QStringLiteral("lieferant"), lief, {990001, QStringLiteral("Sparkasse Nord"), 0});
        schreibe(*DBase, QStringLiteral("lieferant"), lief, {990002, QStringLiteral("Werkstatt Meyer"), 0});
        schreibe(*DBase, QStringLiteral("kasse"),
                 {QStringLiteral("id"), QStringLiteral("bezeichnung"), QStringLiteral("lieferantindex"), QStringLiteral("termin")},
                 {990101, QStringLiteral("Kontogebühr"), 990001, tagesnummerAusDatum(QDate(2025, 3, 31))});
        TAuszugsZeile zeile;
        zeile.datum = QDate(2025, 6, 30);
        zeile.betrag = -750;
        zeile.name = QStringLiteral("Sparkasse Nord");
        TfrmKasseNeu2 d(zeile);
        const auto waehle = [&d](qint64 id) {
            d.cmbLieferant->setCurrentIndex(d.cmbLieferant->findData(id));
        };
        waehle(990001);
        QCOMPARE(d.cmbBezeichnung->count(), 1);
        QCOMPARE(d.cmbBezeichnung->currentText(), QStringLiteral("Kontogebühr"));
        waehle(990002);
        QCOMPARE(d.cmbBezeichnung->count(), 0);
        QCOMPARE(d.cmbBezeichnung->currentText(), QString());
    }

    // The row's date changed by typing, as in every date field, is the
    // cash entry's date.
    void inDieKasseMitGetipptemDatum()
    {
        schreibe(*DBase, QStringLiteral("lieferant"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("papierkorb")},
                 {990001, QStringLiteral("Sparkasse Nord"), 0});
        TfrmHBCI* f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        beimModalenDialog<TfrmKasseNeu2>([&](TfrmKasseNeu2* d) {
            klickeWort(d->tagLief, QStringLiteral("Sparkasse"));
            klickeWort(d->tagVerwendung, QStringLiteral("Kontofuehrung"));
            QApplication::setActiveWindow(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            QLineEdit* feld = d->dtp->zeile();
            feld->setFocus();
            feld->selectAll();
            QTest::keyClicks(feld, QStringLiteral("1.7.25"));
            QTest::keyClick(feld, Qt::Key_Tab);
            QCOMPARE(feld->text(), QStringLiteral("01.07.2025"));
            d->btnSpeichern->click();
        });
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->inDieKasse();
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM kasse WHERE lieferantindex = 990001"), 1);
        QCOMPARE(zahl(*DBase, "SELECT CAST(termin AS INTEGER) FROM kasse WHERE lieferantindex = 990001"),
                 qint64(tagesnummerAusDatum(QDate(2025, 7, 1))));
    }

    // The invoice list carries all its columns; the technical ones hidden.
    void rechnungsSpalten()
    {
        // Printed 25 June, after the payment the statement brings (20 June).
        QVERIFY(DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = 45833 WHERE id = %1").arg(m_offen.at(0).id)));
        TfrmHBCI* f = oeffne();
        QCOMPARE(f->btnQuit->text(), QStringLiteral("Abbrechen"));
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        QCOMPARE(f->lstvAuftraege->columnCount(), 20);
        const QTreeWidgetItem* kopf = f->lstvAuftraege->headerItem();
        // The dunning fee, the twentieth column, stands beside the amount.
        QCOMPARE(kopf->text(19), QStringLiteral("Mahngeb."));
        QCOMPARE(f->lstvAuftraege->header()->visualIndex(19), f->lstvAuftraege->header()->visualIndex(6) + 1);
        QCOMPARE(kopf->text(7), QStringLiteral("Skonto"));
        QCOMPARE(kopf->text(8), QStringLiteral("Druck am"));
        QCOMPARE(kopf->text(16), QStringLiteral("Kunde"));
        for (const int s : {1, 2, 4, 13, 17, 18})
            QVERIFY(f->lstvAuftraege->isColumnHidden(s));
        const QTreeWidgetItem* erste = f->lstvAuftraege->topLevelItem(0);
        QCOMPARE(erste->text(1), QString::number(m_offen.at(0).id));
        QCOMPARE(erste->text(17), QStringLiteral("0"));
        QVERIFY(!erste->text(18).isEmpty());
        QVERIFY(!erste->text(7).isEmpty());
        // The score is shown; the payment applied: what it brings in blue,
        // its sum green when nothing stays open, the days red when negative.
        QVERIFY(!f->lstvAuftraege->isColumnHidden(5));
        QVERIFY(erste->text(5).toInt() >= 3);
        QCOMPARE(erste->foreground(14).color(), QColor(Qt::darkGreen));
        QCOMPARE(erste->text(15), erste->text(12));
        QVERIFY(!erste->text(15).isEmpty());
        for (const int s : {9, 10})
            QCOMPARE(erste->foreground(s).color(), QColor(Qt::blue));
        QCOMPARE(erste->text(11), QStringLiteral("-5"));
        QCOMPARE(erste->foreground(11).color(), QColor(Qt::red));
        QCOMPARE(f->lstvAuftraege->topLevelItem(2)->foreground(11).style(), Qt::NoBrush);
    }

    // The pictures: before a statement is read each invoice shows its state
    // with a tooltip that names it; matching takes them away and gives the
    // paid picture to the rows of both lists that were matched.
    void bilder()
    {
        TfrmHBCI* f = oeffne();
        QVERIFY(f->lstvAuftraege->topLevelItemCount() > 2);
        const QStringList zustaende{QStringLiteral("nicht abgerechnet"), QStringLiteral("abgerechnet, nicht bezahlt"),
                                    QStringLiteral("bar bezahlt (Kasse)"), QStringLiteral("an die Buchhaltung übergeben")};
        for (int i = 0; i < f->lstvAuftraege->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = f->lstvAuftraege->topLevelItem(i);
            QVERIFY(!r->icon(0).isNull());
            QVERIFY2(zustaende.contains(r->toolTip(0)), qPrintable(r->toolTip(0)));
        }
        if (!qEnvironmentVariable("TARNISEL_BILDER").isEmpty())
            f->grab().save(QDir(bildOrdner(m_ordner.path())).filePath(QStringLiteral("hbci_zustand.png")));
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        for (int i = 0; i < f->lstvAuftraege->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = f->lstvAuftraege->topLevelItem(i);
            const bool zugeordnet = !r->text(14).isEmpty();
            QCOMPARE(!r->icon(0).isNull(), zugeordnet);
            QCOMPARE(r->toolTip(0), zugeordnet ? QStringLiteral("Zahlung aus dem Kontoauszug zugeordnet") : QString());
        }
        for (int i = 0; i < 3; ++i)
            QCOMPARE(f->lstvBuchungen->topLevelItem(i)->icon(0).isNull(), i == 2);
        if (!qEnvironmentVariable("TARNISEL_BILDER").isEmpty())
            f->grab().save(QDir(bildOrdner(m_ordner.path())).filePath(QStringLiteral("hbci_bilder.png")));
    }

    // An invoice with a dunning letter of level 2 shows the fee beside its
    // amount. The statement pays the amount alone: the invoice is found all
    // the same, the list says that the fee stays open, and "Buchen" books it
    // part-paid with the fee open.
    void mahngebuehrBleibtOffen()
    {
        const auto vorher = std::pair(mahngebuehrein, ::mahngebuehr);
        mahngebuehrein = 1;
        ::mahngebuehr[1] = 5.0;
        const TOffeneRechnung erste = m_offen.at(0);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET mahnstufe1druck = 45800, mahnstufe2druck = 45810 "
                                           "WHERE id = %1")
                                .arg(erste.id));
        TfrmHBCI* f = oeffne();
        QTreeWidgetItem* zeile = zeileMit(f->lstvAuftraege, 3, erste.rechnungsnr);
        QVERIFY(zeile);
        QCOMPARE(zeile->text(6), betragZuText(erste.betrag));
        QCOMPARE(zeile->text(19), QStringLiteral("5,00"));
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        zeile = zeileMit(f->lstvAuftraege, 3, erste.rechnungsnr);
        QCOMPARE(zeile->text(14), betragZuText(erste.offen));
        QCOMPARE(zeile->text(19), QStringLiteral("5,00 offen"));
        QVERIFY(!zeile->toolTip(19).isEmpty());
        QCOMPARE(zeile->checkState(0), Qt::Checked);
        f->btnBuchen->click();
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT bezahlt, davonbezahlt FROM auftrag WHERE id = ?1"),
                                            {erste.id});
        QCOMPARE(t->feldAlsInt("bezahlt"), 0);
        QCOMPARE(inCent(t->feldAlsFloat("davonbezahlt")), erste.bezahlt + erste.offen);
        zeile = zeileMit(f->lstvAuftraege, 3, erste.rechnungsnr);
        QVERIFY(zeile);
        QCOMPARE(zeile->text(19), QStringLiteral("5,00"));
        std::tie(mahngebuehrein, ::mahngebuehr) = vorher;
    }

    // "zeige" and "Edit." hand the files to the desktop; the open dialog
    // starts at the file type used last and keeps the one chosen; a structure
    // picked while a statement is loaded is noted for that folder.
    void dateienUndEinstellungen()
    {
        QList<QUrl> geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) { geoeffnet << url; return true; });
        {
            TIniDatei ini(sIniDatei);
            ini.schreibeInt(QStringLiteral("Allgemein"), QStringLiteral("HBCI_filtIndex"), 3);
            ini.speichere();
        }
        TfrmHBCI* f = oeffne();
        m_dialoge->dateien.enqueue(m_datei);
        m_dialoge->filterWahl = 0;
        f->btnBuchDatei->click();
        QCOMPARE(m_dialoge->filterStart, 3);
        // Without a folder used before, the statements' folder of the data
        // folder; the first filter shows every kind of statement.
        QCOMPARE(m_dialoge->dateiOrdner, sDatenPfad + QStringLiteral("hbci/"));
        QVERIFY2(m_dialoge->dateiFilter.startsWith(QStringLiteral("Kontoauszüge (*.csv *.txt *.kto *.mt940 *.sta);;")),
                 qPrintable(m_dialoge->dateiFilter));
        f->btnZeigeBuchDatei->click();
        f->btnEditStruktDatei->click();
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet, (QList<QUrl>{QUrl::fromLocalFile(m_datei),
                                         QUrl::fromLocalFile(m_ordner.filePath(QStringLiteral("hbci/hbci.ini")))}));

        // A structure picked empties the list: the window asks for the
        // statement again as it did before the first.
        pruefeStartHinweise(f, true);
        const QString zweite = m_ordner.filePath(QStringLiteral("hbci/zweite.ini"));
        schreibeDatei(zweite, kStruktur);
        m_dialoge->dateien.enqueue(zweite);
        f->btnStruktDatei->click();
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 0);
        pruefeStartHinweise(f, false);
        QCOMPARE(f->lblInfo->text(), QString());
        speichereBild(f, QStringLiteral("kontoauszug_neue_struktur.png"));
        const TIniDatei ini(sIniDatei);
        QCOMPARE(ini.liesInt(QStringLiteral("Allgemein"), QStringLiteral("HBCI_filtIndex"), -1), 0);
        QCOMPARE(ini.liesText(QStringLiteral("Allgemein"), QStringLiteral("HBCIini")), zweite);
        QCOMPARE(ini.liesText(QStringLiteral("Allgemein"), QStringLiteral("HBCI_") + m_ordner.path() + QLatin1Char('/')),
                 zweite);
        // A file picked outside the data folder opens too.
        QTemporaryDir anderswo;
        const QString fremd = anderswo.filePath(QStringLiteral("fremd.csv"));
        QFile::copy(m_datei, fremd);
        QVERIFY(f->ladeBuchungsdatei(fremd));
        setzeUrlOeffner([&](const QUrl& url) { geoeffnet << url; return true; });
        f->btnZeigeBuchDatei->click();
        setzeUrlOeffner({});
        QCOMPARE(geoeffnet.last(), QUrl::fromLocalFile(QFileInfo(fremd).canonicalFilePath()));
    }

    // Malformed files, one per row: the message the window gives (%1 stands
    // for the file), nothing listed, nothing written, and "Buchen" books
    // nothing.
    void kaputteDateien_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");

        const QByteArray titel = "Datum;Name;Verwendungszweck;Betrag;Whr\r\n";
        const QByteArray mt940Kopf = ":20:STARTUMS\r\n:25:10020030/1234567\r\n:28C:5/1\r\n:60F:C250601EUR0,\r\n";
        const QByteArray mt940Ende = ":62F:C250630EUR0,\r\n-\r\n";
        const QString keine = QStringLiteral("keine Kontoauszüge in %1");
        const QString utf16 = keine + QStringLiteral("\nDie Datei ist in UTF-16 (Unicode) gespeichert. Erwartet wird "
                                                     "UTF-8 oder Windows-1252 (ANSI): speichern Sie sie in einer dieser "
                                                     "Kodierungen.");
        const QString unlesbar = QStringLiteral("Diese Zeilen von %1 sind nicht lesbar und fehlen in der Liste:\n");
        QTest::newRow("leer") << "leer.csv" << QByteArray() << keine;
        QTest::newRow("leer MT940") << "leer.mt940" << QByteArray() << keine;
        QTest::newRow("nur Zeilenenden") << "zeilen.csv" << QByteArray("\r\n \r\n\t\n") << keine;
        QTest::newRow("nur Titel") << "titel.csv" << titel << keine;
        QTest::newRow("MT940 ohne Auszug") << "brief.mt940" << QByteArray("Sehr geehrte Damen und Herren,\r\n")
                                           << QStringLiteral("%1, Zeile 1: Die Datei ist weder eine MT940-Datei (deren erste "
                                                             "Zeile mit „:20:“ beginnt) noch eine Textdatei, wie die "
                                                             "gewählte Strukturdatei sie beschreibt (1 Felder, die "
                                                             "Strukturdatei nennt 5). Wählen Sie die Strukturdatei der "
                                                             "Bank, von der die Datei stammt. Die Datei wird nicht "
                                                             "gelesen.");
        const auto alsUtf16 = [](const QString& t) {
            return QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
        };
        QTest::newRow("UTF-16") << "utf16.csv" << QByteArray("\xFF\xFE", 2) + alsUtf16(QString::fromLatin1(titel))
                                << utf16;
        QTest::newRow("UTF-16 ohne Marke") << "utf16.mt940" << alsUtf16(QString::fromLatin1(mt940Kopf)) << utf16;
        QTest::newRow("binär") << "bild.csv" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                               << keine + QStringLiteral("\nZeile 3 enthält Nullbytes: die Datei ist keine Textdatei.");
        QTest::newRow("abgeschnitten") << "kurz.csv" << titel + "20.06.2025;Kunde;Rechnung 1;12,00;EUR\r\n21.06.2025;Ku"
                                       << QStringLiteral("%1, Zeile 3: 2 Felder, die Strukturdatei nennt 5. Die "
                                                         "Strukturdatei passt nicht zu dieser Datei (ein Betrag mit dem "
                                                         "Feldtrenner ohne Anführungszeichen, eine abgeschnittene Zeile?); "
                                                         "die Datei wird nicht gelesen.");
        QTest::newRow("riesiges Feld") << "gross.csv" << titel + "20.06.2025;Kunde;x;" + QByteArray(100000, '1') + ";EUR\r\n"
                                       << unlesbar + QStringLiteral("Zeile 2: Der Betrag „") + QString(60, QLatin1Char('1')) +
                                              QStringLiteral("…“ ist keine Zahl.");
        QTest::newRow("MT940 falsches Tag")
            << "tag.mt940" << mt940Kopf + ":61:250620C12,NTRFNONREF\r\n:86:eins\r\n:6l:250621C13,NTRFNONREF\r\n" + mt940Ende
            << QStringLiteral("%1, Zeile 7: „:6l:“ ist kein MT940-Feld (nach dem Doppelpunkt stehen zwei Ziffern). "
                              "Die Datei wird nicht gelesen.");
        QTest::newRow("MT940 riesiger Betrag")
            << "betrag.mt940" << mt940Kopf + ":61:250620C" + QByteArray(3000, '9') + ",NTRF\r\n" + mt940Ende
            << QStringLiteral("%1, Zeile 5: Die Umsatzzeile „:61:250620C") + QString(49, QLatin1Char('9')) +
                   QStringLiteral("…“ ist nicht lesbar: der Betrag hat mehr als 15 Zeichen. Die Datei wird nicht "
                                  "gelesen.");
        QTest::newRow("MT940 abgeschnitten") << "ende.mt940" << mt940Kopf + ":61:250620C12,NTRF"
                                             << QStringLiteral("%1, Zeile 1: Der Auszug „5/1“ endet vor seinem "
                                                               "Schlusssaldo. Die Datei ist unvollständig und wird "
                                                               "nicht gelesen.");
    }
    void kaputteDateien()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        const QString pfad = m_ordner.filePath(name);
        schreibeDatei(pfad, inhalt);
        const QString vorher = datenStand();
        TfrmHBCI* f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 3);
        m_dialoge->meldungen.clear();
        f->ladeBuchungsdatei(pfad);
        if (!meldung.startsWith(QLatin1String("Diese Zeilen")))
            QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 0);
        pruefeAbgelehnt(f, pfad, meldung, vorher);
    }

    // "..." beside "Buchungsdatei" on what a picked path may name: a named
    // pipe, /dev/zero, a folder and a file over the bound of a statement are
    // refused at once with their sentence, nothing listed or written; the
    // window never waits in the pipe. A statement file is read.
    void sonderDateien_data()
    {
        QTest::addColumn<int>("art");
        sonderDateiZeilen();
    }
    void sonderDateien()
    {
        QFETCH(int, art);
        const auto sonder = TSonderDatei(art);
        const qint64 grenze = dateiGrenze(TDateiArt::Kontoauszug);
        const QString name = QStringLiteral("auszug%1.sta").arg(art);
        const QString pfad =
            sonder == TSonderDatei::Datei ? m_datei : legeSonderDateiAn(m_ordner.path(), sonder, name, grenze, {});
        const QString vorher = datenStand();
        TfrmHBCI* f = oeffne();
        m_dialoge->dateien.enqueue(pfad);
        QElapsedTimer uhr;
        uhr.start();
        TLeseWache wache(pfad);
        f->btnBuchDatei->click();
        QVERIFY2(!wache.beende(), "the window waited in the pipe");
        QVERIFY(uhr.elapsed() < 5000);
        if (sonder == TSonderDatei::Datei) {
            QVERIFY2(m_dialoge->meldungen.isEmpty(), qPrintable(m_dialoge->meldungen.value(0).text));
            QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 3);
            return;
        }
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY2(m_dialoge->meldungen.first().text.contains(sonderDateiSatz(sonder, grenze)),
                 qPrintable(m_dialoge->meldungen.first().text));
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 0);
        QCOMPARE(datenStand(), vorher);
    }

    // A German bank's MT940 file and its variants, one per row: read whole
    // (the 8 amounts listed, no message) whatever its name, or refused with
    // the message naming file and line (%1 the file), nothing listed,
    // nothing booked or written. No transaction vanishes and no amount is
    // misread without a word.
    void mt940Dateien_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");

        const QByteArray muster = mt940Musterdatei();
        const QString gelesen;
        QTest::newRow("wie von der Bank") << "auszug.sta" << muster << gelesen;
        QTest::newRow("Endung MT940") << "auszug.MT940" << muster << gelesen;
        QTest::newRow("Endung mt940") << "auszug.mt940" << muster << gelesen;
        QTest::newRow("Endung csv") << "auszug.csv" << muster << gelesen;
        QTest::newRow("SWIFT-Kopf") << "swift.sta"
                                    << "{1:F01BYLADEM1AXXX0000000000}{2:O9401200250630BYLADEM1AXXX}{4:\r\n" + muster +
                                           "-}\r\n"
                                    << gelesen;
        QTest::newRow("Leerzeilen davor") << "leer.sta" << "\r\n\r\n" + muster << gelesen;
        QTest::newRow("mit :NS:") << "ns.sta"
                                  << mt940Variante(":28C:00006/001\r\n",
                                                   ":28C:00006/001\r\n:NS:22Anna Meier Hufbeschlag\r\n23Girokonto\r\n")
                                  << gelesen;
        // Purpose lines that start with a time: a card payment's, wrapped
        // by the bank at 65 columns, and one of a plain text.
        QTest::newRow("Uhrzeit umbrochen")
            << "karte.sta"
            << mt940Variante(":86:805?00ENTGELTABSCHLUSS?20Kontof\xfchrung Mai",
                             ":86:106?00KARTENZAHLUNG?109249?20Hufbedarf Nord 2025-06-16T\r\n09:41 Debitk.1 2027-12")
            << gelesen;
        QTest::newRow("Zeile mit Uhrzeit")
            << "uhr.sta"
            << mt940Variante(":86:117?00DAUERAUFTRAG?20SVWZ+Miete Stall Juni?32Hof Eichengrund",
                             ":86:Miete Stall Juni\r\n10:00 Uhr Stall Sonnenhof")
            << gelesen;
        // Saved with a byte-order mark, or with "@@" ending the lines; in a
        // file of CR LF "@@" is text.
        QTest::newRow("Byte-Order-Mark") << "bom.sta" << "\xEF\xBB\xBF" + muster << gelesen;
        QTest::newRow("@@ statt CR LF") << "at.sta" << QByteArray(muster).replace("\r\n", "@@") << gelesen;
        QTest::newRow("@@ vor CR LF") << "atcrlf.sta" << QByteArray(muster).replace("\r\n", "@@\r\n") << gelesen;
        QTest::newRow("@@ im Text") << "attext.sta" << mt940Variante("ENTGELTABSCHLUSS", "ENTGELT@@ABSCHLUSS") << gelesen;
        // The bank charge valued 30 February, as banks date closing entries.
        QTest::newRow("Valuta 30.02.") << "februar.sta" << mt940Variante(":61:2506160616", ":61:2502300616") << gelesen;

        // A :61: tag that lost a colon, within the transaction before.
        const QString ohneDoppelpunkt = QStringLiteral("%1, Zeile %2: „%3“ beginnt wie ein MT940-Feld, dem ein "
                                                       "Doppelpunkt fehlt (richtig etwa „%4“). Die Datei wird nicht "
                                                       "gelesen.");
        QTest::newRow("61: ohne ersten Doppelpunkt")
            << "a.sta" << mt940Variante(":61:2506030603", "61:2506030603")
            << ohneDoppelpunkt.arg(QStringLiteral("%1"), QStringLiteral("9"),
                                   QStringLiteral("61:2506030603D86,40NDDTNONREF//2506031234-0000002"),
                                   QStringLiteral(":61:"));
        QTest::newRow(":61 ohne zweiten Doppelpunkt")
            << "b.sta" << mt940Variante(":61:2506030603", ":61 2506030603")
            << ohneDoppelpunkt.arg(QStringLiteral("%1"), QStringLiteral("9"),
                                   QStringLiteral(":61 2506030603D86,40NDDTNONREF//2506031234-0000002"),
                                   QStringLiteral(":61:"));
        QTest::newRow("86: ohne ersten Doppelpunkt")
            << "a86.sta" << mt940Variante(":86:105?00", "86:105?00")
            << ohneDoppelpunkt.arg(QStringLiteral("%1"), QStringLiteral("10"),
                                   QStringLiteral("86:105?00FOLGELASTSCHRIFT?109310?20SVWZ+Hufeisen Gr. 2 und N…"),
                                   QStringLiteral(":86:"));
        QTest::newRow("62F: ohne ersten Doppelpunkt")
            << "a62.sta" << mt940Variante(":62F:", "62F:")
            << ohneDoppelpunkt.arg(QStringLiteral("%1"), QStringLiteral("24"), QStringLiteral("62F:C250630EUR2838,77"),
                                   QStringLiteral(":62F:"));

        // A lost tag not seen in its line shows in the balances.
        const QString gehtNichtAuf = QStringLiteral("%1, Zeile 24: Der Auszug „00006/001“ geht nicht auf: Anfangssaldo "
                                                    "2.345,67 und Umsätze %2 ergeben %3, der Schlusssaldo nennt %4. Ein "
                                                    "Umsatz fehlt oder ist falsch geschrieben; die Datei wird nicht "
                                                    "gelesen.");
        const QString ohneLastschrift = gehtNichtAuf.arg(QStringLiteral("%1"), QStringLiteral("579,50"),
                                                         QStringLiteral("2.925,17"), QStringLiteral("2.838,77"));
        QTest::newRow(": 61: mit Leerzeichen") << "c.sta" << mt940Variante(":61:2506030603", ": 61:2506030603")
                                               << ohneLastschrift;
        QTest::newRow("61 ohne Doppelpunkte") << "d.sta" << mt940Variante(":61:2506030603", "612506030603")
                                              << ohneLastschrift;
        QTest::newRow("erste Gutschrift ohne Doppelpunkt")
            << "e.sta" << mt940Variante(":61:2506020602", "61:2506020602")
            << gehtNichtAuf.arg(QStringLiteral("%1"), QStringLiteral("374,10"), QStringLiteral("2.719,77"),
                                QStringLiteral("2.838,77"));
        QTest::newRow("Schlusssaldo falsch") << "f.sta" << mt940Variante(":62F:C250630EUR2838,77", ":62F:C250630EUR2838,78")
                                             << gehtNichtAuf.arg(QStringLiteral("%1"), QStringLiteral("493,10"),
                                                                 QStringLiteral("2.838,77"), QStringLiteral("2.838,78"));

        // Amounts written with a point: read only up to it, so refused.
        const QString unlesbar = QStringLiteral("%1, Zeile %2: Die Umsatzzeile „%3“ ist nicht lesbar: nach dem Betrag "
                                                "„%4“ folgt „%5“ statt der Buchungsart (N, F oder S und drei Zeichen). "
                                                "Die Datei wird nicht gelesen.");
        QTest::newRow("Tausenderpunkt")
            << "g.sta" << mt940Variante("C1428,00", "C1.428,00")
            << unlesbar.arg(QStringLiteral("%1"), QStringLiteral("12"),
                            QStringLiteral(":61:2506040604C1.428,00NTRFNONREF//2506041234-0000003"), QStringLiteral("1"),
                            QStringLiteral(".428"));
        QTest::newRow("Dezimalpunkt")
            << "h.sta" << mt940Variante("C65,50", "C65.50")
            << unlesbar.arg(QStringLiteral("%1"), QStringLiteral("14"),
                            QStringLiteral(":61:2506100610C65.50NTRFNONREF//2506101234-0000004"), QStringLiteral("65"),
                            QStringLiteral(".50N"));

        // Balances missing or unreadable.
        QTest::newRow("ohne Anfangssaldo")
            << "i.sta" << mt940Variante(":60F:C250531EUR2345,67\r\n", "")
            << QStringLiteral("%1, Zeile 1: Der Auszug „00006/001“ hat keinen Anfangssaldo (:60F:/:60M:). Ohne ihn lässt "
                              "sich nicht prüfen, ob ein Umsatz fehlt; die Datei wird nicht gelesen.");
        QTest::newRow("Anfangssaldo unlesbar")
            << "j.sta" << mt940Variante("EUR2345,67", "EUR2.345,67")
            << QStringLiteral("%1, Zeile 4: Der Anfangssaldo „C250531EUR2.345,67“ ist nicht lesbar (C oder D, Datum "
                              "JJMMTT, Währung, Betrag mit Dezimalkomma). Die Datei wird nicht gelesen.");
        QTest::newRow("ohne Schlusssaldo")
            << "k.sta" << muster.left(muster.indexOf(":62F:"))
            << QStringLiteral("%1, Zeile 1: Der Auszug „00006/001“ endet vor seinem Schlusssaldo. Die Datei ist "
                              "unvollständig und wird nicht gelesen.");
        QTest::newRow("Schlusssaldo unlesbar")
            << "l.sta" << mt940Variante(":62F:C250630EUR2838,77", ":62F:C250630EUR2838.77")
            << QStringLiteral("%1, Zeile 24: Der Schlusssaldo „C250630EUR2838.77“ ist nicht lesbar (C oder D, Datum "
                              "JJMMTT, Währung, Betrag mit Dezimalkomma). Die Datei wird nicht gelesen.");

        // However long the statement's number, a message quotes at most 60
        // characters of it.
        QTest::newRow("langer Auszugsname")
            << "lang.sta" << QByteArray(muster.left(muster.indexOf(":62F:"))).replace(":28C:00006/001", ":28C:" + QByteArray(3000, '7'))
            << QStringLiteral("%1, Zeile 1: Der Auszug „") + QString(60, QLatin1Char('7')) +
                   QStringLiteral("…“ endet vor seinem Schlusssaldo. Die Datei ist unvollständig und wird nicht "
                                  "gelesen.");

        // Days a month lacks, other than 29 and 30 February: the message names the day.
        const QString datumUnlesbar = QStringLiteral("%1, Zeile 16: Die Umsatzzeile „:61:%2D7,50NCHGNONREF“ ist nicht "
                                                     "lesbar: das Valutadatum %3 gibt es nicht. Die Datei wird nicht "
                                                     "gelesen.");
        const std::pair<const char*, const char*> unmoeglich[] = {
            {"2502310616", "31.02.2025"}, {"2504310616", "31.04.2025"}, {"2513010616", "01.13.2025"}};
        for (const auto& [datum, tag] : unmoeglich)
            QTest::addRow("Valuta %s", datum)
                << "datum.sta" << mt940Variante(":61:2506160616", ":61:" + QByteArray(datum))
                << datumUnlesbar.arg(QStringLiteral("%1"), QString::fromLatin1(datum), QString::fromLatin1(tag));

        // Other mistyped tags, and files of other kinds.
        QTest::newRow(":6l:") << "m.sta" << mt940Variante(":61:2506030603", ":6l:2506030603")
                              << QStringLiteral("%1, Zeile 9: „:6l:“ ist kein MT940-Feld (nach dem Doppelpunkt stehen "
                                                "zwei Ziffern). Die Datei wird nicht gelesen.");
        QTest::newRow("camt") << "auszug.xml"
                              << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document xmlns=\"urn:iso:std:"
                                            "iso:20022:tech:xsd:camt.053.001.02\">\n<BkToCstmrStmt/>\n</Document>\n")
                              << QStringLiteral("%1, Zeile 2: Die Datei ist ein Kontoauszug im camt-Format (XML, "
                                                "camt.053). Dieses Format liest das Programm nicht: laden Sie den "
                                                "Auszug bei Ihrer Bank als MT940-Datei (.sta oder .mt940) oder als "
                                                "CSV-Datei herunter.");
        QTest::newRow("camt mit Byte-Order-Mark")
            << "bom.xml"
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document xmlns=\"urn:iso:std:"
                          "iso:20022:tech:xsd:camt.053.001.02\">\n<BkToCstmrStmt/>\n</Document>\n")
            << QStringLiteral("%1, Zeile 2: Die Datei ist ein Kontoauszug im camt-Format (XML, camt.053). Dieses Format "
                              "liest das Programm nicht: laden Sie den Auszug bei Ihrer Bank als MT940-Datei (.sta oder "
                              ".mt940) oder als CSV-Datei herunter.");
        QTest::newRow("weder noch") << "brief.sta" << QByteArray("Sehr geehrte Damen und Herren,\r\nanbei ...\r\n")
                                    << QStringLiteral("%1, Zeile 1: Die Datei ist weder eine MT940-Datei (deren erste "
                                                      "Zeile mit „:20:“ beginnt) noch eine Textdatei, wie die gewählte "
                                                      "Strukturdatei sie beschreibt (1 Felder, die Strukturdatei nennt "
                                                      "5). Wählen Sie die Strukturdatei der Bank, von der die Datei "
                                                      "stammt. Die Datei wird nicht gelesen.");
    }
    void mt940Dateien()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        QVERIFY(!inhalt.isEmpty());
        const QString pfad = m_ordner.filePath(name);
        schreibeDatei(pfad, inhalt);
        const QString vorher = datenStand();
        TfrmHBCI* f = oeffne();
        if (meldung.isEmpty()) {
            // The first transaction, booked from the bank's file, shows as
            // booked however the file was saved: its hash is the same.
            merkeGebucht(*DBase, leseMT940(mt940Musterdatei()).zeilen.first().hash);
            QVERIFY(f->ladeBuchungsdatei(pfad));
            QVERIFY2(m_dialoge->meldungen.isEmpty(), qPrintable(m_dialoge->meldungen.value(0).text));
            QStringList betraege;
            for (int i = 0; i < f->lstvBuchungen->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* zeile = f->lstvBuchungen->topLevelItem(i);
                betraege << zeile->text(5);
                QCOMPARE(zeile->text(3), QStringLiteral("2.345,67"));
                QCOMPARE(zeile->text(8), QStringLiteral("2.838,77"));
                QCOMPARE(zeile->text(10), i == 0 ? QStringLiteral("gebucht") : zeile->text(5));
            }
            QCOMPARE(betraege, mt940MusterBetraege());
            QVERIFY(f->lstvBuchungen->topLevelItem(1)->text(7).endsWith(QStringLiteral("Hufbedarf Größ KG")));
            QCOMPARE(f->lstvBuchungen->topLevelItem(4)->text(mtValuta),
                     name == QStringLiteral("februar.sta") ? QStringLiteral("28.02.2025") : QStringLiteral("16.06.2025"));
            pruefeStartHinweise(f, true);
            return;
        }
        // A refused file also takes away the rows of the one read before.
        const QString gut = m_ordner.filePath(QStringLiteral("gut.sta"));
        schreibeDatei(gut, mt940Musterdatei());
        QVERIFY(f->ladeBuchungsdatei(gut));
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 8);
        m_dialoge->meldungen.clear();
        QVERIFY(!f->ladeBuchungsdatei(pfad));
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 0);
        // No header of the file before is left over the empty list.
        QCOMPARE(f->lstvBuchungen->columnCount(), 1);
        pruefeStartHinweise(f, false);
        pruefeAbgelehnt(f, pfad, meldung, vorher);
    }

    // Without a usable structure a delimited file is not read; the user is told.
    void ohneStruktur()
    {
        const QString struktur = m_ordner.filePath(QStringLiteral("hbci/hbci.ini"));
        QFile::remove(struktur);
        TfrmHBCI* f = oeffne();
        // A missing structure file is told by the red label, not by a message.
        QVERIFY(m_dialoge->meldungen.isEmpty());
        QVERIFY(!f->ladeBuchungsdatei(m_datei));
        QCOMPARE((*m_dialoge).meldungen.last().text,
                 m_datei + QStringLiteral(" ist keine MT940-Datei (ihre erste Zeile beginnt nicht mit „:20:“ oder „{1:“); "
                                          "Textdateien liest das Programm nach der Strukturdatei. Bitte wählen Sie "
                                          "zuerst eine verwendbare Strukturdatei."));
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 0);
        // A file of nothing, or of line ends, holds no statement: that is
        // said, not that a structure is missing.
        for (const QByteArray& inhalt : {QByteArray(), QByteArray("\xEF\xBB\xBF\r\n\r\n")}) {
            const QString leer = m_ordner.filePath(QStringLiteral("leer.sta"));
            schreibeDatei(leer, inhalt);
            QVERIFY(!f->ladeBuchungsdatei(leer));
            QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("keine Kontoauszüge in ") + leer);
        }
        // A structure file with faults names each of them when it is loaded.
        f->schliesseFenster();
        QTRY_VERIFY(!frmHBCI);
        schreibeDatei(struktur, "[Aufbau]\r\nanz_felder=abc\r\ndezimaltrenner=;\r\n");
        f = oeffne();
        QCOMPARE(m_dialoge->meldungen.last().text,
                 QStringLiteral("Die Strukturdatei %1 ist nicht verwendbar:\n"
                                "Der Wert „abc“ von anz_felder ist keine Zahl von 0 bis 255.\n"
                                "Der Dezimaltrenner „;“ ist weder Komma noch Punkt.\n"
                                "Die Strukturdatei nennt keine Felder (anz_felder).")
                     .arg(struktur));
    }
};

TARNISEL_TEST_MAIN(TestHBCIUi)
#include "tst_hbciui.moc"
