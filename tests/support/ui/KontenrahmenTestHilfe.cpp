/*
 * Gives each chart-of-accounts test a fresh demo copy in m_ordner with the data path pointing at
 * it, then takes over a fixed SKR03 chart read back from a file written there. initTestCase grants
 * every right and registers the finance windows once.
 */
#include "KontenrahmenTestHilfe.h"

#include "TestDateien.h"
#include "TestDemoDb.h"
#include "kontenrahmenU.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uGlobal.h"
#include "uKodierung.h"
#include "uRechte.h"

namespace {

// Three header lines name the chart and its default accounts; each further line is
// number;name;;description, ending in CR LF.
const char* const kSkr03Kontenrahmen =
    "Kontenrahmen=SKR03 (Hufbeschlag)\r\n"
    "Standardkonto=8400\r\n"
    "Standardkonto_Buchen=1200\r\n"
    "Standardkonto_Kasse=1000\r\n"
    "0;Anlage- und Kapitalkonten;;\r\n"
    "1000;Kasse;;Barkasse des Betriebs\r\n"
    "1200;Bank;;Girokonto Sparkasse\r\n"
    "1360;Geldtransit;;\r\n"
    "1576;Abziehbare Vorsteuer 19 %;;\r\n"
    "1776;Umsatzsteuer 19 %;;\r\n"
    "3200;Wareneingang;;Hufeisen, Nägel\r\n"
    "4530;Laufende Kfz-Betriebskosten;;Diesel\r\n"
    "4930;Bürobedarf;;\r\n"
    "8;Erlöskonten;;\r\n"
    "8300;Erlöse 7 % USt;;\r\n"
    "8400;Erlöse 19 % USt;;Hufbeschlag\r\n"
    "10000;Sammelkonto Kunden;;\r\n";

}  // namespace

QString TKontenrahmenTest::chartDatei()
{
    const QString pfad = m_ordner.filePath(QStringLiteral("skr03.txt"));
    // Stored as CP1252, so the umlauts in the names become single bytes; the file is rewritten on
    // every call.
    schreibeDatei(pfad, textZuCp1252(QString::fromUtf8(kSkr03Kontenrahmen)));
    return pfad;
}

void TKontenrahmenTest::initTestCase()
{
    nRechte = nAlleRechte;
    registriereFinanzFenster();
}

void TKontenrahmenTest::init()
{
    // The previous test's database is closed before a new copy is opened in the same folder.
    DBase.reset();
    DBase = oeffneDemoKopie(m_ordner.path());
    sDatenPfad = m_ordner.path() + QLatin1Char('/');
    // Emptied before the chart is taken over, so nothing from an earlier test remains in it.
    sGripsKonten.clear();
    uebernimmKontenrahmen(*DBase, leseKontenrahmenDatei(chartDatei()));
}
