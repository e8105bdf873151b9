#pragma once
// Texts from the database that are meant to hold a little HTML (the subject
// and remark of an appointment carry links to the customer and the horse)
// are shown through this filter: <br>, <b>, <i>, <u> and the links the
// caller allows stay; every other tag, and every stray "<", "&", ">" or
// quote, is shown as the text it is. So a stored "<img src=…>" or a link to
// anywhere else never reaches the views as markup. A text that needs no
// change comes back shared, not copied. linkErlaubt sees the target as a view
// into the text itself.
#include <QString>
#include <QStringView>
#include <functional>

QString bereinigeHtml(const QString& html, const std::function<bool(QStringView ziel)>& linkErlaubt);

// A plain text as a tooltip shows it: one that Qt would take for rich text
// (it holds a tag) comes escaped, so a note, a name or a piece of a help page
// is shown as written.
QString klartextTipp(const QString& text);
