#pragma once
// The links in the planner's texts: the subjects and remarks of
// appointments, the due-shoeing list, the list view and the appointment
// dialog's info panel carry anchors whose target is a kind word and its
// arguments, separated by ";":
//   pferd;ID  kunde;ID  stall;ID           the horse, customer, stable
//   vorgang;1;ID  Vorg.;1;ID               the order (Vorg. as earlier versions
//                                          wrote an order appointment's subject)
//   vorgang;0;PFERD                        a new order for the appointment
//   kasse;1;ID (any case)                  the cash entry
//   hufprotokoll;1;ID  hufprotokoll;0;PFERD the hoof protocol, or a new one
//   legende  näWo;PFERD                    the due list's legend, next week
// Stored texts pass bereinigeHtml with sindPlanerLinks, so only these reach
// a view as links.
#include <QList>
#include <QString>
#include <QStringView>

struct TPlanerLink {
    enum Art { Keiner, Pferd, Kunde, Stall, Vorgang, NeuerVorgang, Kasse, Hufprotokoll, NeuesHufprotokoll,
               Legende, NaechsteWoche };
    Art art = Keiner;
    int id = 0;
};

// The one reader of a link target: every spelling above.
TPlanerLink zerlegePlanerLink(QStringView ziel);
bool istPlanerLink(QStringView ziel);

// The one writer: the target of a link in the spelling above ("kunde;17",
// "vorgang;1;30", "vorgang;0;5" for a new order for horse 5, "kasse;1;9",
// "legende" …); empty for Keiner.
QString planerLinkZiel(const TPlanerLink& link);
// What following the link does, in the user's words ("Pferd anzeigen"),
// for the planner's status line; empty for Keiner. The target itself is
// for the program, not for the user.
QString planerLinkWirkung(const TPlanerLink& link);
// <a href="target">text</a>; the text is HTML already.
QString planerLink(const TPlanerLink& link, const QString& textHtml);
// The link in the subject of an order's or a cash entry's appointment: the
// appointment's origin word, ";1;" and the id ("Vorg.;1;30", "Kasse;1;9"),
// as every version has stored it; read back as Vorgang or Kasse.
QString herkunftsLink(const QString& ursprung, int id, const QString& textHtml);
// The links of a stored text, in their order (every anchor whose target
// zerlegePlanerLink reads).
QList<TPlanerLink> planerLinksIn(QStringView html);

// A stored subject or remark as the planner shows it: <br>, <b>, <i>, <u>
// and the planner's links kept, everything else shown as the text it is.
QString planerHtml(const QString& html);
// What the user reads of such a text: tags gone, entities resolved, <br> a
// line break.
QString planerKlartext(const QString& html);
