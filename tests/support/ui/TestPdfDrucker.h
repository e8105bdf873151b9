#pragma once
// A printer for tests: "Büro-Laser" stands in for the installed printers and
// prints into a PDF file, until setzeDruckerQuelle({}, {}) brings them back.
#include "uReportDrucker.h"

#include <QPrinter>
#include <QString>
#include <memory>

inline void setzePdfDrucker(const QString& pdf)
{
    setzeDruckerQuelle({QStringLiteral("Büro-Laser")}, [pdf](const QString&) {
        auto d = std::make_unique<QPrinter>(QPrinter::HighResolution);
        d->setOutputFormat(QPrinter::PdfFormat);
        d->setOutputFileName(pdf);
        return d;
    });
}
