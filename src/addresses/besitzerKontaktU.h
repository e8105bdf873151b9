#pragma once
// besitzerKontaktU: the links and file names the customer window builds
// from what a customer record holds. Typed text never becomes a command or
// a path outside its folder: web addresses are only http(s) links, phone
// numbers only skype call links, and a letter's file name keeps to letters,
// digits and a few signs.
#include <QString>
#include <QUrl>

// The web address as a link: a text without scheme gets "http://"; any
// scheme other than http and https, or a text that names no host, gives an
// invalid link.
QUrl webLink(const QString& adresse);

// "skype:<number>?call" with the number's digits (a leading "+" kept);
// invalid when there are none.
QUrl skypeLink(const QString& nummer);

// A name part of a file name: letters (umlauts too), digits, blank, "-" and
// "_"; everything else dropped, "unbenannt" when nothing is left.
QString dateinamenTeil(const QString& text);

// The boarding contract written for a customer: "EV_<name>_<first name>"
// and the ending (".doc" unless given) inside the folder.
QString einstellvertragDatei(const QString& ordner, const QString& name, const QString& vorname,
                             const QString& endung = QStringLiteral(".doc"));

// The boarding contract's template in the folder "word" of the data folder:
// "Einstellvertrag.odt", else "Einstellvertrag.docx" (names in any case).
// A data folder that has no "word" folder yet first gets the sample template
// the program ships ("word" in the program folder), as an installation would
// bring it, so a new data folder has a contract to start from; once the
// folder exists, what the user keeps there is left alone, and a template the
// user removed is not brought back. Empty when there is none; when the sample
// could not be put there, fehler says why, naming the folder or the file.
QString einstellvertragVorlage(const QString& datenPfad, const QString& progPfad, QString* fehler = nullptr);
// Whether a contract can be filled: a template lies in the folder "word", or
// there is no such folder yet and the sample is there to be copied. Writes
// nothing.
bool gibtEinstellvertragVorlage(const QString& datenPfad, const QString& progPfad);
