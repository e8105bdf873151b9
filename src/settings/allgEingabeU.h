#pragma once
// What the general input dialog writes beyond the lookup lists (those are
// nachschlageU's) and the dunning captions (eigenschaftenU's): a new feed-plan
// type and the date of a horse's link to an order or a cash entry.
#include <QString>

class TDBase;

// A new feed-plan type (futterplantempl) with its short name, in the grey of a
// new type; returns its id.
int legeFutterplanTypAn(TDBase& db, const QString& name, const QString& kurzname);

// Sets the date (termin) of the horse link nid of vbauftragpferd (the horses
// of an order) or vbkassepferd (the horses of a cash entry) and, when the day lies after
// this week's Monday, moves the horse's shoeing appointments to it
// (appointments before that Monday are history and stay). One transaction:
// a failure leaves neither the date nor the appointments changed. The day
// the line holds already changes nothing. Another table, or a link that is
// missing, raises EFehler.
void setzePferdVerbindungsDatum(TDBase& db, const QString& tabelle, int nid, double tag);
