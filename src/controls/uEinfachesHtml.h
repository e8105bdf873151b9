#pragma once
// The small HTML most cells hold (text, <b>, <a href="…">, <br> and the
// entities the program writes: &amp; &lt; &gt; &quot; &#39; &apos; &nbsp;) read into a text with its formats, as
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

// None when the HTML holds any other tag or entity, tags that are not
// nested or left open, or white space that HTML would fold (a run, one at
// the start or end of a line, any but the plain and the no-break space).
std::optional<TEinfachesHtml> einfachesHtml(const QString& html);
