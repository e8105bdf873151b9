/*
 * Lays a document out into a PDF held in memory: QPdfWriter writes through a QBuffer into a byte
 * array, which is returned instead of a file, with a fixed creator name.
 */
#include "uDokumentPdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

QByteArray dokumentAlsPdf(const QTextDocument& dokument, const QPageLayout& seite, const QString& titel)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    if (!puffer.open(QIODevice::WriteOnly)) return {};
    {
        QPdfWriter pdf(&puffer);
        pdf.setPageLayout(seite);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Tarnisel"));
        dokument.print(&pdf);
    }
    return daten;
}
