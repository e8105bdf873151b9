#pragma once
// The "Karte" buttons of the customer, supplier, staff and stables windows:
// the record's address on the web map service, in the user's browser.
#include <QString>
#include <QUrl>

// https://maps.google.com/maps?q=<town>,<street>&z=12 with the query
// percent-encoded, so no address text can change the link. Empty fields
// still give a link (q holds only ",").
QUrl kartenLink(const QString& ort, const QString& strasse);

// Hands the link to the desktop's browser (nothing else is ever opened);
// without a browser a message says so.
bool zeigeKarte(const QString& ort, const QString& strasse);
