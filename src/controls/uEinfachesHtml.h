#pragma once
// The small HTML most cells hold (text, <b>, <a href="…">, <br> and the
// entities the program writes) read into a text with its formats, as
// QTextDocument would read it, for a QTextLayout that sets it without a
// document. Anything else is left to a document.
#include <QList>
#include <QString>
#include <QTextLayout>

#include <optional>

struct TEinfachesHtml {
    QString text;  // <br> as QChar::LineSeparator
    QList<QTextLayout::FormatRange> formate;
};

// None when the HTML holds any other tag or entity, a tag left open, or
// white space that HTML would fold (a run, one at the start or end of a
// line, a line break in the source).
std::optional<TEinfachesHtml> einfachesHtml(const QString& html);
