#pragma once
// The remark fields of the record windows: a stored remark into a rich-text
// field and back. Remarks are RTF, or plain text while the setting
// Notiz_ist_PlainText (bNotizPlainText) is on; a remark stored the other way
// is still read (RTF is recognised by its opening "{\rtf").
#include <QString>

class QTextEdit;

void setzeRtfText(const QString& text, QTextEdit* feld);
// The field's content as the setting stores it: RTF, or plain text; blanks
// at both ends removed.
QString holeRtfText(const QTextEdit* feld);
