#pragma once
// The links in the planner's texts: the subjects and remarks of
// appointments, the due-shoeing list, the list view and the appointment
// dialog's info panel carry anchors whose target is a kind word and its
// arguments, separated by ";":
//   pferd;ID  kunde;ID  stall;ID           the horse, customer, stable
//   vorgang;1;ID  Vorg.;1;ID               the order
//   vorgang;0;PFERD                        a new order for the appointment
//   kasse;1;ID (any case)                  the cash entry
//   hufprotokoll;1;ID  hufprotokoll;0;PFERD the hoof protocol, or a new one
//   legende  näWo;PFERD                    the due list's legend, next week
// Stored texts pass bereinigeHtml with sindPlanerLinks, so only these reach
// a view as links.
#include <QString>
#include <QStringView>

struct TPlanerLink {
    enum Art { Keiner, Pferd, Kunde, Stall, Vorgang, NeuerVorgang, Kasse, Hufprotokoll, NeuesHufprotokoll,
               Legende, NaechsteWoche };
    Art art = Keiner;
    int id = 0;
};

TPlanerLink zerlegePlanerLink(QStringView ziel);
bool istPlanerLink(QStringView ziel);

// A stored subject or remark as the planner shows it: <br>, <b>, <i>, <u>
// and the planner's links kept, everything else shown as the text it is.
QString planerHtml(const QString& html);
// What the user reads of such a text: tags gone, entities resolved, <br> a
// line break.
QString planerKlartext(const QString& html);
