#pragma once
// The horse link: the one form in which every HTML text of the program
// (order and appointment subjects and remarks, planner items, the
// due-shoeing grid, the current-day view) names a horse:
//   <a href="pferd;ID">NAME</a>
// the horse id in decimal as the link target, the name as the link text.
// The name is written HTML-escaped, so a "<" or "&" in it cannot break the
// text around it; the parser gives the name back unescaped.
#include <QString>

QString pferdLink(int pferdId, const QString& name);

// The id and name of the first horse link of the text. Without a link both
// outputs stay as they were. A link whose id is no whole number, or that the
// text ends inside of, gives 0 and "".
void zerlegePferdLink(const QString& html, int& pferdId, QString& name);
// Only the id of that link, 0 without a whole one (as zerlegePferdLink);
// the name is not read.
int pferdIdAusLink(const QString& html);
