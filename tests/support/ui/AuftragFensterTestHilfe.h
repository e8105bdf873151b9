#pragma once
// The frames of the tests that drive the orders window and the new-order
// dialog, for the orders window's own tests (tests/orders_ui) and those that
// reach other subsystems' windows from them (tests/shell). A test class
// derives from one of them and calls its set-up (richteAuftragsFensterEin,
// richteAuftragNeuEin) in init() and its cleanup in cleanup().
#include "uDruckAnfrage.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <initializer_list>
#include <memory>
#include <vector>

class TListenAnsicht;
class TfrmAuftrag;
class TfrmAuftragNeu;

// A data folder with its main ini, DBase on a copy of the demo database with
// its settings, lookup caches and names loaded, the working date in June
// 2025 (the demo's last month); afterwards the orders window closed. The
// second currency's fields are hidden as in the default settings; ctest runs
// each test once more with them shown (TARNISEL_TEST_2TEWAEHRUNG=0).
void bereiteAuftragsTestVor(const QTemporaryDir& ordner);
void schliesseAuftragsTest();

// The window's list of orders (lstvAuftraege in its list part). The controls
// of the three parts are their own: tests find them by objectName in the
// part that holds them (kindMitName<QLineEdit>(f->detail(), "editKosten")).
TListenAnsicht* auftragsListe(const TfrmAuftrag* f);

// The orders window on its June 2025 list, the print dialog answered by the
// test: what it was asked goes into m_anfragen, m_ergebnis is its answer (an
// invoice that goes out is billed as by the print run).
class TAuftragsFensterTest : public QObject {
    Q_OBJECT

protected:
    void richteAuftragsFensterEin();
    void raeumeAuftragsFensterAuf();

    // The first unbilled order of June 2025, and the same made a billed invoice.
    static qint64 offenerAuftrag();
    static qint64 rechnung();
    // The orders window as the registry opens it, shown.
    static TfrmAuftrag* fenster();
    // These orders selected in the list, the first one current.
    static void waehle(TfrmAuftrag* f, std::initializer_list<qint64> ids);

    QTemporaryDir m_ordner;
    std::vector<TDruckAnfrage> m_anfragen;
    TDruckErgebnis m_ergebnis;
};

// The new-order dialog on a copy of the demo database on its busiest day,
// with the dialog and the orders window registered, as the user "quosk" with
// every right; m_kunde is a customer of the demo with two horses or more,
// m_pferde his horses by name.
class TAuftragNeuTest : public QObject {
    Q_OBJECT

protected:
    // Saturday, 5 July 2025.
    static constexpr double kTag = 45843;

    // The dates and numbers as the German locale writes them (initTestCase).
    static void richteFormatEin();
    void richteAuftragNeuEin();
    void raeumeAuftragNeuAuf();

    // The dialog opened from m_kunde.
    void zeigeFuerKunden(TfrmAuftragNeu& d) const;
    // The first value of a query on DBase; 0 without a row.
    static qint64 wert(const QString& sql, const QVariantList& parameter = {});

    std::unique_ptr<QTemporaryDir> m_ordner;
    int m_kunde = 0;
    QList<int> m_pferde;

private:
    // A customer of the demo with at least two horses, and his horses' ids by name.
    static int kundeMitPferden(QList<int>& pferde);
};
