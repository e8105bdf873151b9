#pragma once
// The customer export file for address programs.
//
// Format: one single line of Windows-1252 text ended by CR LF. Every field is
// followed by ";" (the last one too) and every record is ended by "|" right
// after its last ";". First comes a header record that shows the layout with
// sample values, then one record per customer (the reserved row 0 left out,
// deactivated customers and the recycle bin included), seven fields each:
// debtor number, salutation, "first name name", empty, street, "postcode
// town", name. The format knows no quoting, so a ";", "|" or line break
// inside a value would shift every following record in the reader: such
// characters are replaced (";" by ",", "|" by "/", line breaks by a blank)
// and the user is told how many records were affected. Letters the code page
// lacks ("Ł" of "Łódź") become "?", and the user is told how many records
// lost letters so.
#include <QByteArray>
#include <QString>

class TDBase;

struct TKundenExport {
    QByteArray inhalt;       // the file's bytes
    int anzahl = 0;          // customer records (header not counted)
    int ersetzt = 0;         // records in which characters were replaced
    int ohneCp1252 = 0;      // records with letters Windows-1252 lacks, written as "?"
};

// Builds the file from the customers of the given database.
TKundenExport bildeKundenExport(TDBase& db);

// The default path of the export: adr.txt in the data folder.
QString kundenExportVorgabePfad();

// Asks for the path (the last one from the main ini), writes the file
// atomically, keeps the path in the ini and reports the count. Cancel writes
// nothing; a path that cannot be written is reported and the ini keeps the
// previous path. False when nothing was written.
bool exportiereKundenCSV(TDBase& db);
