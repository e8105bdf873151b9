#pragma once
// Filling a word processor's document template for one customer: the
// boarding contract ("Einstellvertrag") of the customer window.
//
// The template is an OpenDocument text (.odt) or an Office Open XML document
// (.docx); both are ZIP archives of XML parts. Every XML part of the archive
// is searched for the placeholders ("<NAME>" …), which the document holds as
// text, so in the XML as "&lt;NAME&gt;". A word processor may split what the
// user typed as one word into several runs (a spelling mark, a change of
// formatting, an edit in the middle): "&lt;NA</w:t></w:r><w:r><w:t>ME&gt;".
// So the text of each paragraph is read across its markup, the placeholders
// are found in that text, and each is replaced inside the first text piece
// it starts in, the rest of it cut from the pieces that follow; markup and
// formatting stay as they were. Every other entry of the archive is copied
// unchanged, in its order (an OpenDocument's uncompressed "mimetype" first).
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class TDBase;
struct TMandant;
struct tAdresse;

using TPlatzhalter = QList<QPair<QString, QString>>;

// The fourteen placeholders and their values in the order they are replaced:
// the company's (from the company record), the customer's (id, salutation,
// name, first name, street, postcode, town of the address), the date (heute
// as date text) and the customer's horses in the database (their number and
// their names joined by ", ").
TPlatzhalter vertragsPlatzhalter(TDBase& db, const tAdresse& adresse, const TMandant& mandant, const QDate& heute);

// One XML part with every placeholder replaced, also where markup splits it;
// the values are written as XML text.
QByteArray ersetzeImXml(const QByteArray& xml, const TPlatzhalter& werte);

// True for the kinds of template that can be filled (.odt, .docx).
bool istFuellbareVorlage(const QString& pfad);

// Fills the template and writes the result as a new file into the folder,
// named "<basis>" and the template's ending ("<basis>-2" … when that name is
// taken: an earlier file is never replaced). The path written, or empty with
// the reason in fehler.
QString fuelleWordVorlage(const QString& vorlage, const QString& ordner, const QString& basis, const TPlatzhalter& werte,
                          QString* fehler);

// The boarding contract of the database's customer: the template of the data
// folder (einstellvertragVorlage) filled with the customer's and the company's
// data and written onto the user's desktop (the home folder where there is no
// desktop folder) as "EV_<name>_<first name>" with the template's ending,
// beside any earlier one. The path, or empty with the reason in fehler.
QString erstelleEinstellvertrag(TDBase& db, int besitzerId, QString* fehler);
