/*
 * Prepares the program's global state for the tests of the orders window and the new-order dialog,
 * and tears it down again. The set-up functions put DBase on a demo copy, load settings and
 * caches, fix the working date and the test clock, and reset the window's remembered list state.
 * The cleanups delete an open orders window, clear the clock and drop DBase. The orders-window
 * frame replaces the print dialog with a lambda that records each request and returns the test's
 * chosen result.
 */
#include "AuftragFensterTestHilfe.h"
#include "../../controls/ControlsTestHilfe.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "auftragListeU.h"
#include "uAuftragsRegistrierung.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "uSettings.h"
#include "uUhr.h"
#include "TestWidgets.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragNeu.h"

#include <QItemSelectionModel>
#include <QLocale>

void bereiteAuftragsTestVor(const QTemporaryDir& ordner)
{
    neueHauptIni(ordner);
    oeffneDemoKopie(ordner);
    ladeSettings(*DBase);
    puffer_Zahlungsarten(*DBase);
    ladeTagUndMonatsnamen();
    // The working date is 15 June 2025 as a day number, and the test clock set next stands at
    // 10:00 on that day.
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 15)));
    setzeTestUhr(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
    // The list state is static, so without this reset a previous test's context and selected order
    // would carry over.
    TfrmAuftrag::listenStand().kontext = {};
    TfrmAuftrag::listenStand().auftragId = 0;
    bool gesetzt = false;
    // gesetzt is true only when the variable holds an integer. When it is unset or not numeric,
    // ZweiteWaehrung falls back to 1.
    ZweiteWaehrung = qEnvironmentVariableIntValue("TARNISEL_TEST_2TEWAEHRUNG", &gesetzt);
    if (!gesetzt)
        ZweiteWaehrung = 1;
    bNotizPlainText = false;
    // A double click in a catalogue list takes the row into the order (the
    // setting's other value opens the catalogue window, tested on its own).
    Doppelklick = 1;
    sSpracheKurz = QStringLiteral("de");
}

void schliesseAuftragsTest()
{
    // frmAuftrag is tested first so an already closed window is not deleted again.
    if (frmAuftrag)
        delete frmAuftrag.data();
    setzeTestUhr({});
    DBase.reset();
}

TListenAnsicht* auftragsListe(const TfrmAuftrag* f)
{
    return kindMitName<TListenAnsicht>(f->liste(), "lstvAuftraege");
}

// ---- The orders window ----------------------------------------------------------

void TAuftragsFensterTest::richteAuftragsFensterEin()
{
    bereiteAuftragsTestVor(m_ordner);
    installiereTestDialoge();
    m_anfragen.clear();
    m_ergebnis = {};
    // The lambda captures this, so raeumeAuftragsFensterAuf must clear it before the test object
    // goes away. Requests are kept in call order.
    setzeDruckDialog([this](const TDruckAnfrage& a, QWidget*) {
        m_anfragen.push_back(a);
        // An invoice that goes out is billed by the print run.
        if (m_ergebnis.rechnungGedruckt)
            for (const aDruckList& e : a.auftraege)
                DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = -1, rechnungsnr = 'RE%1' "
                                                   "WHERE id = %1")
                                        .arg(e.id));
        return m_ergebnis;
    });
}

void TAuftragsFensterTest::raeumeAuftragsFensterAuf()
{
    setzeDruckDialog({});
    schliesseAuftragsTest();
}

qint64 TAuftragsFensterTest::offenerAuftrag()
{
    // Day numbers 45809 up to but excluding 45839 cover June 2025. Ordering by id makes every run
    // pick the same order.
    return zahl(*DBase, QStringLiteral("SELECT id FROM auftrag WHERE abgerechnet = 0 AND papierkorb = 0 AND "
                                       "termin >= 45809 AND termin < 45839 AND auftragstyp <> -99 ORDER BY id LIMIT 1"));
}

qint64 TAuftragsFensterTest::rechnung()
{
    const qint64 id = offenerAuftrag();
    // Bills that order on 45823 (15 June, the working date) as invoice RE4711, with nfibu 0 and
    // storniert NULL.
    DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = -1, abgerechnetam = 45823, rechnungsnr = "
                                       "'RE4711', nfibu = 0, storniert = NULL WHERE id = %1")
                            .arg(id));
    return id;
}

TfrmAuftrag* TAuftragsFensterTest::fenster()
{
    TfrmAuftrag* f = oeffneAuftraege();
    f->show();
    return f;
}

void TAuftragsFensterTest::waehle(TfrmAuftrag* f, std::initializer_list<qint64> ids)
{
    TListenAnsicht* liste = auftragsListe(f);
    // Clearing first leaves exactly the given ids selected.
    liste->clearSelection();
    TListenModell* m = liste->modell();
    // Each id is narrowed to int and mapped to its row through zeileMitId.
    for (qint64 id : ids)
        liste->selectionModel()->select(m->index(m->zeileMitId(int(id)), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The first id becomes current without changing the selection, so ids must hold at least one
    // entry.
    liste->selectionModel()->setCurrentIndex(m->index(m->zeileMitId(int(*ids.begin())), 0),
                                             QItemSelectionModel::NoUpdate);
}

// ---- The new-order dialog -------------------------------------------------------

int TAuftragNeuTest::kundeMitPferden(QList<int>& pferde)
{
    // Takes the lowest-numbered owner linked to two or more horses that are neither in the bin nor
    // deactivated, so every run picks the same customer. A NULL deaktiv counts as active.
    const int kunde = int(wert(QStringLiteral(
        "SELECT besitzerindex FROM verbind v JOIN pferd p ON p.id = v.pferdindex WHERE p.papierkorb = 0 "
        "AND ifnull(p.deaktiv, 0) = 0 GROUP BY besitzerindex HAVING COUNT(*) >= 2 ORDER BY besitzerindex LIMIT 1")));
    // The same filters then list that owner's horses sorted by name, bound through ?1.
    const auto t = DBase->oeffneAbfrage(
        QStringLiteral("SELECT p.id FROM verbind v JOIN pferd p ON p.id = v.pferdindex WHERE v.besitzerindex = ?1 "
                       "AND p.papierkorb = 0 AND ifnull(p.deaktiv, 0) = 0 ORDER BY p.name"),
        {kunde});
    for (; !t->istEnde(); t->naechster())
        pferde << t->feldAlsInt("id");
    return kunde;
}

void TAuftragNeuTest::richteFormatEin()
{
    // The format settings are taken from the default QLocale at the time of the call.
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
}

void TAuftragNeuTest::richteAuftragNeuEin()
{
    // Each test gets a new folder, and replacing the pointer deletes the previous one.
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
    // kTag (5 July 2025) is the working date, while the test clock stands at 1 July 2025, 8:00.
    tdArbeitsdatum = tDatumAus(kTag);
    setzeTestUhr(QDateTime(QDate(2025, 7, 1), QTime(8, 0)));
    installiereTestDialoge();
    // Emptying the registry first leaves only the new-order dialog and the orders window
    // registered.
    leereRegister();
    registriereAuftragNeu();
    registriereAuftragsFenster();
    puffer_Zahlungsarten(*DBase);
    ladeTagUndMonatsnamen();
    TfrmAuftrag::listenStand().auftragId = 0;
    m_pferde.clear();
    m_kunde = kundeMitPferden(m_pferde);
    // With no suitable customer, wert gives 0, the horse list stays empty and set-up fails here.
    QVERIFY(m_pferde.size() >= 2);
}

void TAuftragNeuTest::raeumeAuftragNeuAuf()
{
    if (frmAuftrag)
        delete frmAuftrag.data();
    leereRegister();
    setzeTestUhr({});
    // DBase is closed before the folder that holds its file is removed.
    DBase.reset();
    m_ordner.reset();
}

void TAuftragNeuTest::zeigeFuerKunden(TfrmAuftragNeu& d) const
{
    // The origin reads "besitzer;<id>", for example "besitzer;42" for customer 42, and is set
    // before show().
    d.sUrsprung = QStringLiteral("besitzer;%1").arg(m_kunde);
    d.show();
}

qint64 TAuftragNeuTest::wert(const QString& sql, const QVariantList& parameter)
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    // A missing row and a value of 0 both give 0.
    return t->istEnde() ? 0 : t->feldNachIndex(0).toLongLong();
}
