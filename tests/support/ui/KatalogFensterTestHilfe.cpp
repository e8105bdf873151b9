/*
 * Builds the catalogue windows' test frames: once per run every right and the orders windows
 * registered, and before each test a fresh orders set-up in m_ordner with accounting type 0 and
 * scripted dialogs. The services frame also records print and cash-entry requests and deletes its
 * windows after each test; the groups frame deletes its own.
 */
#include "KatalogFensterTestHilfe.h"

#include "../../printing/DruckTestHilfe.h"
#include "../../orders_ui/AuftragUiHilfe.h"
#include "TestFenster.h"
#include "uAuftragsRegistrierung.h"
#include "uRechte.h"
#include "ufrmArtikel.h"
#include "ufrmLeistgruppen.h"
#include "ufrmLeistungen.h"
#include "ufrmProfilNeu.h"

void TKatalogFensterTest::initTestCase()
{
    nRechte = nAlleRechte;
    registriereAuftragsFenster();
}

void TKatalogFensterTest::init()
{
    bereiteAuftragsTestVor(m_ordner);
    nabrechnungstyp = 0;
    installiereTestDialoge();
}

TfrmLeistungen* TLeistungenFensterTest::leistungen()
{
    return oeffneRegistriertGezeigt<TfrmLeistungen>(kFensterLeistungen, 1000, 560);
}

TfrmArtikel* TLeistungenFensterTest::artikel()
{
    return oeffneRegistriertGezeigt<TfrmArtikel>(kFensterArtikel, 1100, 600);
}

void TLeistungenFensterTest::initTestCase()
{
    TKatalogFensterTest::initTestCase();
    protokolliereDrucke(m_anfrage, m_drucke);
    // Each cash entry the window asks for is kept in m_kasse and counted in m_kassen, and an empty
    // result is returned in place of a dialog.
    setzeKassenEintragDialog([this](const TKassenEintragAufruf& a, QWidget*) {
        m_kasse = a;
        ++m_kassen;
        return TKassenEintragErgebnis{};
    });
}

void TLeistungenFensterTest::cleanup()
{
    delete frmLeistungen.data();
    delete frmArtikel.data();
    schliesseAuftragsTest();
}

void TLeistungenFensterTest::cleanupTestCase()
{
    // Empty handlers drop both recorders, whose lambdas hold this.
    setzeDruckDialog({});
    setzeKassenEintragDialog({});
}

TfrmLeistgruppen* TLeistgruppenFensterTest::gruppen()
{
    return oeffneRegistriertGezeigt<TfrmLeistgruppen>(kFensterLeistgruppen, 1100, 620);
}

void TLeistgruppenFensterTest::cleanup()
{
    delete frmLeistgruppen.data();
    delete frmProfilNeu.data();
    schliesseAuftragsTest();
}
