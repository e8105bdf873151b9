/*
 * Prints laid-out report pages. The printer list comes from QPrinterInfo unless setzeDruckerQuelle
 * has put names and a printer factory in place, held in one static shared by every function here.
 * druckeReport lays out the report and hands it to the named-printer overload of druckeDokument.
 * That overload creates the printer and sets the job name, then the QPrinter overload sets each
 * page's size and paints it.
 */
#include "uReportDrucker.h"

#include "uDialogDienst.h"
#include "uDruckFunctions.h"
#include "uReportAusgabe.h"
#include "uTranslate.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

struct TDruckerQuelle {
    QStringList namen;
    TDruckerFabrik fabrik;
};

TDruckerQuelle& ersatzDrucker()
{
    // One replacement source for the whole program; empty until setzeDruckerQuelle is called.
    static TDruckerQuelle quelle;
    return quelle;
}

bool druckerErsetzt()
{
    // The replacement is active when it has a factory or names; with neither, the installed
    // printers are used again.
    return ersatzDrucker().fabrik || !ersatzDrucker().namen.isEmpty();
}

QPageLayout seitenLayout(const TSeite& seite)
{
    const QSizeF mm(punkteZuMm(seite.groesse.width()), punkteZuMm(seite.groesse.height()));
    // QPageSize takes portrait dimensions, so a wider page is transposed and marked landscape: 297
    // x 210 mm becomes 210 x 297 mm, landscape.
    const bool quer = mm.width() > mm.height();
    const QPageSize format(quer ? mm.transposed() : mm, QPageSize::Millimeter);
    return QPageLayout(format, quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace

void setzeDruckerQuelle(const QStringList& namen, TDruckerFabrik fabrik)
{
    ersatzDrucker() = {namen, std::move(fabrik)};
}

QStringList druckerListe()
{
    if (druckerErsetzt()) return ersatzDrucker().namen;
    return QPrinterInfo::availablePrinterNames();
}

QString standardDrucker()
{
    if (druckerErsetzt()) return ersatzDrucker().namen.value(0);
    return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<QPrinter> erzeugeDrucker(const QString& name)
{
    // Only names in the current list, replacement or installed, give a printer.
    if (name.isEmpty() || !druckerListe().contains(name)) return nullptr;
    if (ersatzDrucker().fabrik) return ersatzDrucker().fabrik(name);
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
}

bool druckerVorhanden_und_OK()
{
    if (istDruckerBrauchbar(standardDrucker())) return true;
    zeigeInfo(_("Kein gültiger Drucker installiert!"));
    return false;
}

bool druckeDokument(const TReportDokument& dokument, QPrinter& drucker, int kopien, QString* fehler)
{
    if (dokument.seiten.empty()) {
        if (fehler) *fehler = _("Keine Seiten zum Drucken.");
        return false;
    }
    // Full page puts the painter's origin at the paper edge, matching pages laid out without
    // printer margins.
    drucker.setFullPage(true);
    drucker.setPageLayout(seitenLayout(dokument.seiten.front()));
    if (!dokument.titel.isEmpty() && drucker.docName().isEmpty()) drucker.setDocName(dokument.titel);
    int eigeneKopien = 1;
    // A printer that makes copies itself gets the count; otherwise the page loop below repeats the
    // pages.
    if (drucker.supportsMultipleCopies()) drucker.setCopyCount(qMax(1, kopien));
    else eigeneKopien = qMax(1, kopien);
    QPainter maler;
    if (!maler.begin(&drucker)) {
        if (fehler) *fehler = _("Der Drucker \"%1\" kann nicht angesprochen werden.").arg(drucker.printerName());
        return false;
    }
    bool erste = true;
    for (int kopie = 0; kopie < eigeneKopien; ++kopie)
        for (const TSeite& seite : dokument.seiten) {
            if (!erste) {
                // Pages may differ in size; the layout is set before newPage so the new page gets
                // it. The first page got its layout before begin.
                drucker.setPageLayout(seitenLayout(seite));
                drucker.newPage();
            }
            erste = false;
            maler.save();
            richteMalerEin(maler);
            zeichneSeite(maler, seite);
            maler.restore();
        }
    // A failing end() means the job was not handed over.
    if (!maler.end()) {
        if (fehler) *fehler = _("Der Druckauftrag wurde nicht angenommen.");
        return false;
    }
    return true;
}

bool druckeDokument(const TReportDokument& dokument, const TDruckAuftrag& auftrag, QString* fehler)
{
    const QString name = auftrag.drucker.isEmpty() ? standardDrucker() : auftrag.drucker;
    std::unique_ptr<QPrinter> drucker = erzeugeDrucker(name);
    if (name.isEmpty() || !drucker) {
        if (fehler) *fehler = _("Der Drucker \"%1\" ist nicht installiert.").arg(name);
        return false;
    }
    drucker->setDocName(auftrag.jobTitel.isEmpty() ? dokument.titel : auftrag.jobTitel);
    return druckeDokument(dokument, *drucker, auftrag.kopien, fehler);
}

bool druckeReport(TReport& report, TReportEreignisse& ereignisse, const TDruckAuftrag& auftrag,
                  TReportDokument* dokument, QString* fehler)
{
    TReportDokument d = report.erzeuge(ereignisse);
    if (!druckeDokument(d, auftrag, fehler)) return false;
    // The after-print event and the returned document follow only a successful print.
    ereignisse.nachDruck(report);
    if (dokument) *dokument = std::move(d);
    return true;
}
