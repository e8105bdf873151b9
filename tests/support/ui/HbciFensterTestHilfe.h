#pragma once
// The frame of the bank statement window's tests: a copy of the demo
// database with its settings and the working date of 30 June 2025, the
// structure file of a bank in the data folder and a statement that pays the
// two newest open invoices by their numbers and books a bank charge. A test
// class derives from THbciFensterTest and adds its test slots.
#include "FinanzFensterTestHilfe.h"
#include "TestDialoge.h"
#include "ufrmHBCI.h"
#include "zahlungsAbgleichU.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

class THbciFensterTest : public TFinanzFensterTest {
    Q_OBJECT

protected:
    // The window opened as the registry opens it, sized and shown.
    TfrmHBCI* oeffne();

    // The structure file of the bank (hbci/hbci.ini in the data folder).
    static const QByteArray kStruktur;

    QVector<TOffeneRechnung> m_offen;
    QString m_datei;  // the statement
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void init();
    void cleanup();
};
