// The new-order dialog from a customer with the settings' date dialog: the
// date moving every chosen horse, one horse with a date of its own.
#include "AuftragFensterTestHilfe.h"
#include "TestDatumsEingabe.h"
#include "TestDemoDb.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "auftragListeU.h"
#include "auftragNeuDialogU.h"
#include "mahnungU.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uIni.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "uSettings.h"
#include "uUhr.h"
#include "uAuftragsRegistrierung.h"
#include "uEinstellungenFenster.h"
#include "uDB_Puffer.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragNeu.h"
#include "vorgangZuTerminU.h"
#include "zahlungskondU.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Reads column 3 of every top-level row of the target list, which holds each chosen horse's date
// as "dd.MM.yyyy", in list order; an empty target list gives an empty list, so comparisons against
// two dates also catch a missing row.
QStringList zielTermine(const TfrmAuftragNeu& d)
{
    QStringList t;
    for (int i = 0; i < d.lstvZiel->topLevelItemCount(); ++i)
        t << d.lstvZiel->topLevelItem(i)->text(3);
    return t;
}

}  // namespace

// Runs on the TAuftragNeuTest fixture: `init` builds the customer and horses before each test
// function and `cleanup` removes them again, so every test starts from the same data.
class TestAuftragNeuDatum : public TAuftragNeuTest {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all test functions, so the date and number formats the texts below compare
    // against are in place.
    void initTestCase() { richteFormatEin(); }
    void init() { richteAuftragNeuEin(); }
    void cleanup() { raeumeAuftragNeuAuf(); }

    // From a customer: he alone is the party, his horses are offered, his
    // price level and payment kind are preset; the date moves the horses.
    void vomKundenMitDatumswechsel()
    {
        // The customer and horses come from the fixture; at least two horses are needed because
        // two different rows are added and one is later removed.
        const int kunde = m_kunde;
        const QList<int>& pferde = m_pferde;
        QVERIFY(pferde.size() >= 2);
        TfrmAuftragNeu d;
        zeigeFuerKunden(d);
        QCOMPARE(d.cmbKunde_o_Lief->count(), 1);
        QCOMPARE(d.partei(), kunde);
        QCOMPARE(d.lstvQuelle->anzahl(), pferde.size());
        QCOMPARE(d.cmbPreisStufe->currentData().toInt(),
                 int(wert(QStringLiteral("SELECT preisstufe FROM besitzer WHERE id = ?1"), {kunde})));
        QCOMPARE(d.cmbZahlungsart->currentData().toInt(),
                 int(wert(QStringLiteral("SELECT zahlungsweise FROM besitzer WHERE id = ?1"), {kunde})));
        QVERIFY(d.lblOP->text().contains(QStringLiteral("OP")));

        d.lstvQuelle->waehleId(pferde[0]);
        d.btnHinzu->click();
        d.lstvQuelle->waehleId(pferde[1]);
        d.btnHinzu->click();
        // The second horse is still selected, so this click offers it again; the row count staying
        // at 2 shows a duplicate is refused.
        d.btnHinzu->click();  // a horse is in the order once
        QCOMPARE(d.lstvZiel->topLevelItemCount(), 2);
        QCOMPARE(zielTermine(d), QStringList({QStringLiteral("05.07.2025"), QStringLiteral("05.07.2025")}));

        // Moves the dialog's date one day forward, 05.07.2025 to 06.07.2025, and every target row
        // follows, because no row has a date of its own yet.
        d.btnTagVor->click();
        QCOMPARE(d.DateTimePicker1->date(), QDate(2025, 7, 6));
        QCOMPARE(zielTermine(d), QStringList({QStringLiteral("06.07.2025"), QStringLiteral("06.07.2025")}));
        QCOMPARE(d.Label14->text(), QStringLiteral("Sonntag"));
        // Setting the picker directly has the same effect as the buttons: both rows move to
        // 03.10.2025, and the day label names the holiday instead of the weekday.
        d.DateTimePicker1->setDate(QDate(2025, 10, 3));
        QCOMPARE(zielTermine(d), QStringList({QStringLiteral("03.10.2025"), QStringLiteral("03.10.2025")}));
        QCOMPARE(d.Label14->text(), QStringLiteral("Nationalfeiertag"));
        QCOMPARE(d.Label12->text(), QStringLiteral("Eingetragene Termine am 03.10.2025"));
        // One day back is 02.10.2025, for which the day label is expected to be empty.
        d.btnTagZurueck->click();
        QCOMPARE(d.Label14->text(), QString());

        // One horse gets a date of its own; "zurück" takes the other out.
        d.lstvZiel->setCurrentItem(d.lstvZiel->topLevelItem(0));
        // The per-horse date is typed into the settings' date dialog, so it is registered before
        // the first double-click.
        registriereEinstellungsFenster();
        tippeDatumBeimNaechstenDialog(QStringLiteral("7.10.2025"));
        // A double-click asks for a date for the current row only; "7.10.2025" is accepted and
        // shown padded as 07.10.2025, while row 1 keeps 02.10.2025.
        d.lstvZielDblClick();
        // Text that is no date leaves row 0 at 07.10.2025; the message shown for it quotes the
        // input, which the check after the next one reads from the last recorded dialog text.
        tippeDatumBeimNaechstenDialog(QStringLiteral("kein Datum"));
        d.lstvZielDblClick();
        QCOMPARE(zielTermine(d).value(0), QStringLiteral("07.10.2025"));
        QVERIFY(dynamic_cast<TTestDialoge&>(dialoge()).texte().last().contains(QStringLiteral("kein Datum")));
        d.lstvZiel->setCurrentItem(d.lstvZiel->topLevelItem(1));
        // Removes the current row, the second horse, leaving one row.
        d.btnWeg->click();
        QCOMPARE(d.lstvZiel->topLevelItemCount(), 1);
    }

};

TARNISEL_TEST_MAIN(TestAuftragNeuDatum)
#include "tst_auftragneudatum.moc"
