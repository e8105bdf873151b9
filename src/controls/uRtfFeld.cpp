#include "uRtfFeld.h"

#include "uGlobal.h"
#include "uRtf.h"

#include <QTextEdit>

void setzeRtfText(const QString& text, QTextEdit* feld)
{
    const QByteArray bytes = text.toUtf8();
    if (bNotizPlainText && !istRtf(bytes)) {
        feld->setPlainText(text);
        return;
    }
    rtfInDokument(bytes, *feld->document());
}

QString holeRtfText(const QTextEdit* feld)
{
    if (bNotizPlainText)
        return feld->toPlainText().trimmed();
    // The writer's line breaks stay: they delimit control words, and the
    // journal keeps a text with line breaks on one line.
    return QString::fromLatin1(dokumentZuRtf(*feld->document())).trimmed();
}
