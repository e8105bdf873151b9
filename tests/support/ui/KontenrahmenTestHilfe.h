#pragma once
// The frame of the chart of accounts' tests: a copy of the demo database
// holding a chart of accounts of thirteen entries with its default accounts,
// read from a file written in the data folder. A test class derives from
// TKontenrahmenTest and adds its test slots.
#include <QObject>
#include <QString>
#include <QTemporaryDir>

class TKontenrahmenTest : public QObject {
    Q_OBJECT

protected:
    // The file of that chart of accounts (CP1252), written anew.
    QString chartDatei();

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void initTestCase();
    void init();
};
