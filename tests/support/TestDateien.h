#pragma once
// Files the tests write and read back whole. New database files are the data
// layer's affair (daten/TestDb.h).
#include <QByteArray>
#include <QString>

// Writes the bytes as the whole file, creating its folder first; a file that
// cannot be written fails the running test.
void schreibeDatei(const QString& pfad, const QByteArray& inhalt = {});
// The whole file; empty when it cannot be read.
QByteArray liesDatei(const QString& pfad);
// Copies the folder with its subfolders and files into `nach` (made first);
// files already there stay.
void kopiereOrdner(const QString& von, const QString& nach);
