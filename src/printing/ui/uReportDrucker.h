#pragma once
// Printer output of laid-out reports, the printer list and the check that
// every window runs before it asks for a printed document. Preview and PDF
// need no printer; only the printer output does.
#include "uReport.h"
#include "uReportSeiten.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;

// Tests and machines without printers put printers of their own in place of
// the installed ones: names (the first is the default) and a function that
// makes the printer of a name (for instance one writing a PDF file). An
// empty list with a function stands for a machine without printers; an
// empty list without one brings back the installed printers.
using TDruckerFabrik = std::function<std::unique_ptr<QPrinter>(const QString& name)>;
void setzeDruckerQuelle(const QStringList& namen, TDruckerFabrik fabrik);

// The installed printers and the default one (empty when there is none).
QStringList druckerListe();
QString standardDrucker();

// The printer of a name from druckerListe(); none when it is not installed.
std::unique_ptr<QPrinter> erzeugeDrucker(const QString& name);

// True when the default printer is usable; otherwise shows "Kein gültiger
// Drucker installiert!" and gives false.
bool druckerVorhanden_und_OK();

struct TDruckAuftrag {
    QString drucker;     // printer name; empty: the default printer
    int kopien = 1;
    QString jobTitel;    // name of the job in the printer queue
};

// Prints the pages on the named printer; false with the reason.
bool druckeDokument(const TReportDokument& dokument, const TDruckAuftrag& auftrag, QString* fehler = nullptr);
// Prints on a prepared printer (also a PDF printer). A printer that cannot
// make copies itself gets the pages as often as asked.
bool druckeDokument(const TReportDokument& dokument, QPrinter& drucker, int kopien, QString* fehler = nullptr);

// Lays the report out and prints it; the after-print event follows a
// printed job. The document comes back for the archive.
bool druckeReport(TReport& report, TReportEreignisse& ereignisse, const TDruckAuftrag& auftrag,
                  TReportDokument* dokument = nullptr, QString* fehler = nullptr);
