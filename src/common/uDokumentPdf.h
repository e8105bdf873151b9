#pragma once
// A text document as a PDF file's bytes, made in memory so that the file is
// then written whole by schreibeDateiAtomar: Qt's own file output (a printer
// set to "Print to File") writes the file in place, and on a full disk it
// leaves a cut-off PDF and reports success.
#include <QByteArray>
#include <QString>

class QPageLayout;
class QTextDocument;

// The document laid out on pages of that layout, with the title in the
// PDF's properties; empty when no PDF could be made.
QByteArray dokumentAlsPdf(const QTextDocument& dokument, const QPageLayout& seite, const QString& titel);
