#pragma once
// A new order for an appointment that has none yet (the link "vorgang;0;"
// + horse id of a shoeing appointment): the new-order dialog of the orders
// subsystem opens prepared with the appointment's day, its time (or the
// next free time of the day), its hoof protocol, its horse and the horse's
// owners; its OK links the new order to the appointment instead of making
// a second one. The planner hands the appointment over as a context text
// of the command "vorgangZuTermin", which the orders subsystem registers:
//   fuehreBefehlAus("vorgangZuTermin", vorgangZuTerminKontext(id, "10:30", pferd, tag));
#include <QColor>
#include <QList>
#include <QString>

class TDBase;

QString vorgangZuTerminKontext(int terminId, const QString& uhrzeit, int pferdId, double tag);

struct TVorgangZuTermin {
    int terminId = 0;
    double tag = 0;
    QString uhrzeit;            // "hh:mm": the given time, the next free one, or "00:00"
    qint64 hufprotokoll = 0;    // the appointment's hoof protocol, 0 none
    int pferdId = 0;            // 0 when the horse does not exist
    QString pferdName;
    QColor pferdFarbe;          // the horse's status colour; invalid without
    struct TBesitzer {
        int id = 0;
        QString text;           // "Name, Vorname  (KundenNr)", "Name  (KundenNr)" without first name
    };
    QList<TBesitzer> besitzer;
    // The origin the order dialog gets: "terminplaner;" + the appointment id.
    QString ursprung() const;
};

// The appointment's horse as the order dialog offers it in its list of
// horses to choose from: the name, two blanks and "(id)". The row it makes
// in the order's own list keeps the plain name.
QString vorgangZuTerminPferdText(const QString& name, int pferdId);

// Reads the context text back and prepares the dialog's values; false for a
// text that is no such context.
bool bereiteVorgangZuTerminVor(TDBase& db, const QString& kontext, TVorgangZuTermin& vorlage);
