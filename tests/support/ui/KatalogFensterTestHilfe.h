#pragma once
// The frames of the catalogue windows' tests (services and articles, groups
// and profiles), on the orders' set-up of AuftragUiHilfe.h: every right, the
// orders windows registered, net accounting and scripted dialogs; afterwards
// the windows the test opened are deleted. A test class derives from one of
// the last two and adds its test slots.
#include "uDruckAnfrage.h"
#include "uKassenEintragAufruf.h"

#include <QObject>
#include <QTemporaryDir>

class TfrmArtikel;
class TfrmLeistgruppen;
class TfrmLeistungen;

class TKatalogFensterTest : public QObject {
    Q_OBJECT

protected:
    QTemporaryDir m_ordner;

protected Q_SLOTS:
    void initTestCase();
    void init();
};

// The services and articles windows, the print and cash-entry requests
// recorded instead of shown.
class TLeistungenFensterTest : public TKatalogFensterTest {
    Q_OBJECT

protected:
    // Each window opened as the registry opens it, sized and shown.
    TfrmLeistungen* leistungen();
    TfrmArtikel* artikel();

    TDruckAnfrage m_anfrage;  // the last print request
    int m_drucke = 0;
    TKassenEintragAufruf m_kasse;  // the last cash entry asked for
    int m_kassen = 0;

protected Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
};

// The service groups and profiles windows.
class TLeistgruppenFensterTest : public TKatalogFensterTest {
    Q_OBJECT

protected:
    // The window opened as the registry opens it, sized and shown.
    TfrmLeistgruppen* gruppen();

protected Q_SLOTS:
    void cleanup();
};
