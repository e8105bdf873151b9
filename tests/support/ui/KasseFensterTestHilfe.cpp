#include "KasseFensterTestHilfe.h"

#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uSettings.h"

#include <QApplication>
#include <QLocale>

TDBase& TKasseFensterTest::db()
{
    return *DBase;
}

TfrmKasse* TKasseFensterTest::oeffne()
{
    auto* f = qobject_cast<TfrmKasse*>(oeffneArbeitsfenster(QStringLiteral("Kasse")));
    if (f) {
        f->resize(1100, 620);
        f->show();
    }
    return f;
}

void TKasseFensterTest::initTestCase()
{
    nRechte = nAlleRechte;
    ladeTagUndMonatsnamen();
    registriereFinanzFenster();
    setzeDruckDialog([this](const TDruckAnfrage& a, QWidget*) {
        m_anfrage = a;
        ++m_drucke;
        return TDruckErgebnis{};
    });
}

void TKasseFensterTest::init()
{
    DBase.reset();
    DBase = oeffneDemoKopie(m_ordner.path());
    sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
    sDatenPfad = m_ordner.path() + QLatin1Char('/');
    ladeSettings(db());
    puffer_Zahlungsarten(db());
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 30)));
    sBenutzer = QStringLiteral("tester");
    installiereTestDialoge();
    m_drucke = 0;
}

void TKasseFensterTest::cleanup()
{
    if (frmKasse) frmKasse->schliesseFenster();
    QApplication::processEvents();
}
