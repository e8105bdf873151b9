// The new-order dialog from a customer with the settings' date dialog: the
// date moving every chosen horse, one horse with a date of its own.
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
#include <QDateEdit>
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

// Saturday, 5 July 2025: the demo's busiest day.
const double kTag = 45843;

qint64 wertAuftragneuui(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? 0 : t->feldNachIndex(0).toLongLong();
}

// A customer of the demo with at least two horses, and his horses' ids.
int kundeMitPferden(QList<int>& pferde)
{
    const int kunde = int(wertAuftragneuui(QStringLiteral(
        "SELECT besitzerindex FROM verbind v JOIN pferd p ON p.id = v.pferdindex WHERE p.papierkorb = 0 "
        "AND ifnull(p.deaktiv, 0) = 0 GROUP BY besitzerindex HAVING COUNT(*) >= 2 ORDER BY besitzerindex LIMIT 1")));
    const auto t = DBase->oeffneAbfrage(
        QStringLiteral("SELECT p.id FROM verbind v JOIN pferd p ON p.id = v.pferdindex WHERE v.besitzerindex = ?1 "
                       "AND p.papierkorb = 0 AND ifnull(p.deaktiv, 0) = 0 ORDER BY p.name"),
        {kunde});
    for (; !t->istEnde(); t->naechster())
        pferde << t->feldAlsInt("id");
    return kunde;
}

QStringList zielTermine(const TfrmAuftragNeu& d)
{
    QStringList t;
    for (int i = 0; i < d.lstvZiel->topLevelItemCount(); ++i)
        t << d.lstvZiel->topLevelItem(i)->text(3);
    return t;
}

}  // namespace

class TestAuftragNeuDatum : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_ordner;
    // A customer of the demo with two horses or more, and his horses by name.
    int m_kunde = 0;
    QList<int> m_pferde;

    void zeigeFuerKunden(TfrmAuftragNeu& d)
    {
        d.sUrsprung = QStringLiteral("besitzer;%1").arg(m_kunde);
        d.show();
    }

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }

    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        DBase = oeffneDemoKopie(m_ordner->path());
        ladeSettings(*DBase);
        ladeSettingsPlaner(*DBase);
        ladeSettings2(*DBase);
        sIniDatei = m_ordner->filePath(QStringLiteral("tarnisel.ini"));
        sBenutzer = QStringLiteral("quosk");
        sSpracheKurz = QStringLiteral("de");
        StdAuftragsTyp = 10;
        nRechte = 31;
        tdArbeitsdatum = tDatumAus(kTag);
        setzeTestUhr(QDateTime(QDate(2025, 7, 1), QTime(8, 0)));
        installiereTestDialoge();
        leereRegister();
        registriereAuftragNeu();
        registriereAuftragsFenster();
        puffer_Zahlungsarten(*DBase);
        ladeTagUndMonatsnamen();
        TfrmAuftrag::listenStand().auftragId = 0;
        m_pferde.clear();
        m_kunde = kundeMitPferden(m_pferde);
        QVERIFY(m_pferde.size() >= 2);
    }

    void cleanup()
    {
        if (frmAuftrag)
            delete frmAuftrag.data();
        leereRegister();
        setzeTestUhr({});
        DBase.reset();
        m_ordner.reset();
    }

    // From a customer: he alone is the party, his horses are offered, his
    // price level and payment kind are preset; the date moves the horses.
    void vomKundenMitDatumswechsel()
    {
        const int kunde = m_kunde;
        const QList<int>& pferde = m_pferde;
        QVERIFY(pferde.size() >= 2);
        TfrmAuftragNeu d;
        zeigeFuerKunden(d);
        QCOMPARE(d.cmbKunde_o_Lief->count(), 1);
        QCOMPARE(d.partei(), kunde);
        QCOMPARE(d.lstvQuelle->anzahl(), pferde.size());
        QCOMPARE(d.cmbPreisStufe->currentData().toInt(),
                 int(wertAuftragneuui(QStringLiteral("SELECT preisstufe FROM besitzer WHERE id = ?1"), {kunde})));
        QCOMPARE(d.cmbZahlungsart->currentData().toInt(),
                 int(wertAuftragneuui(QStringLiteral("SELECT zahlungsweise FROM besitzer WHERE id = ?1"), {kunde})));
        QVERIFY(d.lblOP->text().contains(QStringLiteral("OP")));

        d.lstvQuelle->waehleId(pferde[0]);
        d.btnHinzu->click();
        d.lstvQuelle->waehleId(pferde[1]);
        d.btnHinzu->click();
        d.btnHinzu->click();  // a horse is in the order once
        QCOMPARE(d.lstvZiel->topLevelItemCount(), 2);
        QCOMPARE(zielTermine(d), QStringList({QStringLiteral("05.07.2025"), QStringLiteral("05.07.2025")}));

        d.btnTagVor->click();
        QCOMPARE(d.DateTimePicker1->date(), QDate(2025, 7, 6));
        QCOMPARE(zielTermine(d), QStringList({QStringLiteral("06.07.2025"), QStringLiteral("06.07.2025")}));
        QCOMPARE(d.Label14->text(), QStringLiteral("Sonntag"));
        d.DateTimePicker1->setDate(QDate(2025, 10, 3));
        QCOMPARE(zielTermine(d), QStringList({QStringLiteral("03.10.2025"), QStringLiteral("03.10.2025")}));
        QCOMPARE(d.Label14->text(), QStringLiteral("Nationalfeiertag"));
        QCOMPARE(d.Label12->text(), QStringLiteral("Eingetragene Termine am 03.10.2025"));
        d.btnTagZurueck->click();
        QCOMPARE(d.Label14->text(), QString());

        // One horse gets a date of its own; "zurück" takes the other out.
        d.lstvZiel->setCurrentItem(d.lstvZiel->topLevelItem(0));
        registriereEinstellungsFenster();
        tippeDatumBeimNaechstenDialog(QStringLiteral("7.10.2025"));
        d.lstvZielDblClick();
        tippeDatumBeimNaechstenDialog(QStringLiteral("kein Datum"));
        d.lstvZielDblClick();
        QCOMPARE(zielTermine(d).value(0), QStringLiteral("07.10.2025"));
        QVERIFY(dynamic_cast<TTestDialoge&>(dialoge()).texte().last().contains(QStringLiteral("kein Datum")));
        d.lstvZiel->setCurrentItem(d.lstvZiel->topLevelItem(1));
        d.btnWeg->click();
        QCOMPARE(d.lstvZiel->topLevelItemCount(), 1);
    }

};

TARNISEL_TEST_MAIN(TestAuftragNeuDatum)
#include "tst_auftragneudatum.moc"
