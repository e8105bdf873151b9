#include "uReportDrucker.h"

#include "uDialogDienst.h"
#include "uDruckFunctions.h"
#include "uReportAusgabe.h"
#include "uTranslate.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QPageLayout seitenLayout(const TSeite& seite)
{
    const QSizeF mm(punkteZuMm(seite.groesse.width()), punkteZuMm(seite.groesse.height()));
    const bool quer = mm.width() > mm.height();
    const QPageSize format(quer ? mm.transposed() : mm, QPageSize::Millimeter);
    return QPageLayout(format, quer ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

}  // namespace

QStringList druckerListe()
{
    return QPrinterInfo::availablePrinterNames();
}

QString standardDrucker()
{
    return QPrinterInfo::defaultPrinterName();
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
    drucker.setFullPage(true);
    drucker.setPageLayout(seitenLayout(dokument.seiten.front()));
    if (!dokument.titel.isEmpty() && drucker.docName().isEmpty()) drucker.setDocName(dokument.titel);
    int eigeneKopien = 1;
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
                drucker.setPageLayout(seitenLayout(seite));
                drucker.newPage();
            }
            erste = false;
            maler.save();
            richteMalerEin(maler);
            zeichneSeite(maler, seite);
            maler.restore();
        }
    if (!maler.end()) {
        if (fehler) *fehler = _("Der Druckauftrag wurde nicht angenommen.");
        return false;
    }
    return true;
}

bool druckeDokument(const TReportDokument& dokument, const TDruckAuftrag& auftrag, QString* fehler)
{
    const QString name = auftrag.drucker.isEmpty() ? standardDrucker() : auftrag.drucker;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull()) {
        if (fehler) *fehler = _("Der Drucker \"%1\" ist nicht installiert.").arg(name);
        return false;
    }
    QPrinter drucker(info, QPrinter::HighResolution);
    drucker.setDocName(auftrag.jobTitel.isEmpty() ? dokument.titel : auftrag.jobTitel);
    return druckeDokument(dokument, drucker, auftrag.kopien, fehler);
}

bool druckeReport(TReport& report, TReportEreignisse& ereignisse, const TDruckAuftrag& auftrag,
                  TReportDokument* dokument, QString* fehler)
{
    TReportDokument d = report.erzeuge(ereignisse);
    if (!druckeDokument(d, auftrag, fehler)) return false;
    ereignisse.nachDruck(report);
    if (dokument) *dokument = std::move(d);
    return true;
}
