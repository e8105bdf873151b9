// The bank statement window on the demo database: opened from the menu, a
// statement file of two open invoices read by its structure, matched,
// shown and booked through the buttons; assigning and marking by hand; the
// column widths kept in the main ini, never in the structure file.
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "bankGebuchtU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uKassenEintragAufruf.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHauptmenue.h"
#include "uRechte.h"
#include "uSettings.h"
#include "ufrmHBCI.h"
#include "zahlungsAbgleichU.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QByteArray kStruktur =
    "[Main]\r\nname=Sparkasse Nord\r\nkonto=DE02 1234\r\n"
    "[Aufbau]\r\nanz_felder=5\r\ntrennzeichen=;\r\ndezimaltrenner=,\r\ntausendertrenner=.\r\n"
    "titel_zeile=1\r\nformat_datum=dd.mm.yyyy\r\n"
    "[Felder]\r\nf_buchungsdatum=1\r\nf_name=2\r\nf_info=3\r\nf_betrag=4\r\nf_waehrung=5\r\n";

QByteArray betragText(TCent cent)
{
    return QByteArray::number(cent / 100) + ',' + QByteArray::number(cent % 100).rightJustified(2, '0');
}

}  // namespace

class TestHBCIUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QVector<TOffeneRechnung> m_offen;
    QString m_datei;
    TTestDialoge* m_dialoge = nullptr;

    TfrmHBCI* oeffne()
    {
        auto* f = qobject_cast<TfrmHBCI*>(oeffneArbeitsfenster(QStringLiteral("HBCI")));
        if (f) {
            f->resize(1300, 620);
            f->show();
        }
        return f;
    }

    // The row of the list whose column holds the text.
    static QTreeWidgetItem* zeileMit(QTreeWidget* liste, int spalte, const QString& text)
    {
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            if (liste->topLevelItem(i)->text(spalte) == text)
                return liste->topLevelItem(i);
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        nRechte = nAlleRechte;
        ladeTagUndMonatsnamen();
        registriereFinanzFenster();
    }
    void init()
    {
        DBase.reset();
        DBase = oeffneDemoKopie(m_ordner.path());
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        QFile::remove(sIniDatei);
        ladeSettings(*DBase);
        puffer_Zahlungsarten(*DBase);
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 30)));
        sBenutzer = QStringLiteral("tester");
        m_dialoge = &installiereTestDialoge();
        QDir(m_ordner.path()).mkpath(QStringLiteral("hbci"));
        schreibeDatei(m_ordner.filePath(QStringLiteral("hbci/hbci.ini")), kStruktur);

        // A statement that pays the two newest open invoices by their numbers, and a bank charge.
        m_offen = ladeOffeneRechnungen(*DBase);
        QVERIFY(m_offen.size() >= 3);
        QByteArray inhalt = "Datum;Name;Verwendungszweck;Betrag;Whr\r\n";
        for (int i = 0; i < 2; ++i)
            inhalt += "2" + QByteArray::number(i) + ".06.2025;Kunde;Rechnung " + m_offen.at(i).rechnungsnr.toUtf8() +
                      " danke;" + betragText(m_offen.at(i).offen) + ";EUR\r\n";
        inhalt += "30.06.2025;Sparkasse Nord;Kontofuehrung Juni;-7,50;EUR\r\n";
        m_datei = m_ordner.filePath(QStringLiteral("auszug.csv"));
        schreibeDatei(m_datei, inhalt);
    }
    void cleanup()
    {
        if (frmHBCI) frmHBCI->schliesseFenster();
        QApplication::processEvents();
    }

    void menue()
    {
        registriereFensterBefehle();
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuHBCI")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuHBCI")));
        QVERIFY(frmHBCI);
        QCOMPARE(frmHBCI->tabWort(), QStringLiteral("HBCI"));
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
            QCOMPARE(r->text(8), betragZuText(m_offen.at(i).offen));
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
        QTreeWidgetItem* dritte = zeileMit(f->lstvAuftraege, 1, m_offen.at(2).rechnungsnr);
        QVERIFY(dritte);
        f->lstvAuftraege->setCurrentItem(dritte);
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(0));
        f->btnZuweisen->click();
        dritte = zeileMit(f->lstvAuftraege, 1, m_offen.at(2).rechnungsnr);
        const TCent bezahlt = qMin(m_offen.at(2).offen, m_offen.at(0).offen);
        QCOMPARE(dritte->text(8), betragZuText(bezahlt));
        QCOMPARE(dritte->checkState(0), Qt::Checked);
        QCOMPARE(zeileMit(f->lstvAuftraege, 1, m_offen.at(0).rechnungsnr)->text(8), QString());

        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->markiere(true);
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM buchung"), 1);
        QCOMPARE(f->lstvBuchungen->topLevelItem(2)->text(5), QStringLiteral("gebucht"));
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->markiere(false);
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM buchung"), 0);
    }

    // Column widths go to the main ini; the user's structure file stays as it was.
    void spaltenbreiten()
    {
        TfrmHBCI* f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        f->lstvBuchungen->setColumnWidth(1, 177);
        f->schliesseFenster();
        QApplication::processEvents();
        QCOMPARE(liesDatei(m_ordner.filePath(QStringLiteral("hbci/hbci.ini"))), kStruktur);
        QVERIFY(liesDatei(sIniDatei).contains("frmHBCI.lstvBuchungen"));
    }

    // A statement row taken into the cash book: the dialog opens as an
    // expense of the row, the row is booked, and the payee's supplier is
    // chosen again the next time.
    void inDieKasse()
    {
        const qint64 lieferant = zahl(*DBase, "SELECT MIN(id) FROM lieferant WHERE papierkorb = 0");
        QVERIFY(lieferant > 0);
        QList<TKassenEintragAufruf> aufrufe;
        setzeKassenEintragDialog([&](const TKassenEintragAufruf& a, QWidget*) {
            aufrufe << a;
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO kasse (id, neinaus, lieferantindex, betrag) "
                                               "VALUES (%1, 1, %2, 7.5)").arg(900000 + aufrufe.size()).arg(lieferant));
            return TKassenEintragErgebnis{true, 900000 + aufrufe.size(), a.datum};
        });
        TfrmHBCI* f = oeffne();
        QVERIFY(f->ladeBuchungsdatei(m_datei));
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->inDieKasse();
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(aufrufe.first().richtung, 1);
        QCOMPARE(aufrufe.first().betragEuro.value_or(0), 7.5);
        QCOMPARE(aufrufe.first().text, QStringLiteral("Kontofuehrung Juni"));
        QCOMPARE(aufrufe.first().datum, tagesnummerAusDatum(QDate(2025, 6, 30)));
        QCOMPARE(aufrufe.first().lieferant, qint64(0));
        QCOMPARE(f->lstvBuchungen->topLevelItem(2)->text(5), QStringLiteral("gebucht"));
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM buchung_paare WHERE hbci_lief = 'Sparkasse Nord'"), 1);

        // A booked row is not taken twice.
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->inDieKasse();
        QCOMPARE(aufrufe.size(), 1);
        QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("Eintrag ist schon gebucht"));

        // The next charge of the same payee comes with the learned supplier.
        f->markiere(false);
        f->lstvBuchungen->setCurrentItem(f->lstvBuchungen->topLevelItem(2));
        f->inDieKasse();
        QCOMPARE(aufrufe.size(), 2);
        QCOMPARE(aufrufe.last().lieferant, lieferant);
        QCOMPARE(zahl(*DBase, "SELECT COUNT(*) FROM buchung_paare WHERE hbci_lief = 'Sparkasse Nord'"), 1);
        setzeKassenEintragDialog({});
    }

    // Without a usable structure a delimited file is not read; the user is told.
    void ohneStruktur()
    {
        QFile::remove(m_ordner.filePath(QStringLiteral("hbci/hbci.ini")));
        TfrmHBCI* f = oeffne();
        QVERIFY(!f->ladeBuchungsdatei(m_datei));
        QCOMPARE((*m_dialoge).meldungen.last().text,
                 QStringLiteral("Bitte wählen Sie zuerst eine verwendbare Strukturdatei."));
        QCOMPARE(f->lstvBuchungen->topLevelItemCount(), 0);
    }
};

TARNISEL_TEST_MAIN(TestHBCIUi)
#include "tst_hbciui.moc"
