#pragma once
// Rich text in RTF, the form in which notes, serial letters and the rich-text
// fields of printed documents are stored: a reader into QTextDocument and a
// writer back. It covers what the program's editors produce (paragraphs and
// their alignment, line breaks, tabs, bold, italic, underline, font and font
// size, colour); everything else is skipped without losing the text.
#include <QByteArray>
#include <QString>

class QTextDocument;

// True when the bytes start (after blanks) with "{\rtf".
bool istRtf(const QByteArray& bytes);

// Replaces the document's content with the RTF. Bytes that are no RTF are
// taken as plain text (UTF-8, or Windows-1252 when not valid UTF-8).
// 8-bit characters (\'xx and raw bytes) are Windows-1252.
void rtfInDokument(const QByteArray& rtf, QTextDocument& dokument);

// The document as RTF: ASCII only, other characters as \'xx (Windows-1252)
// or \uN.
QByteArray dokumentZuRtf(const QTextDocument& dokument);

// A plain text as RTF text: "\\", "{" and "}" escaped, line breaks as
// \line, tabs as \tab, letters outside ASCII as \'xx (Windows-1252) or
// \uN; so a name put into an RTF document keeps it valid.
QByteArray rtfMaskiert(const QString& text);

// RTF kept as text (a database column) back as the bytes the reader takes:
// characters of Windows-1252 as its bytes, others as \uN.
QByteArray rtfBytes(const QString& rtf);
// The same reader for RTF kept as text; a text that is no RTF becomes the
// document's plain text as it stands.
void rtfTextInDokument(const QString& rtf, QTextDocument& dokument);

// The text as the reader sees it: RTF read as rtfInDokument reads it (plain
// text taken as it stands), paragraphs and line breaks joined by `trenner`,
// blanks and control characters trimmed at both ends.
QString rtfZuText(const QString& rtf, const QString& trenner);
