#pragma once
// Reading vCard files (versions 2.1, 3.0 and 4.0) as desktop and phone
// address books write them, and writing vCard 3.0.
//
// Reading: lines end with CR LF, LF or CR; a line that begins with a blank
// or a tab continues the previous one (folding), and in a quoted-printable
// value a line ending with "=" continues too (soft line break). A property
// is "[group.]NAME[;param]...:value". Parameters come as TYPE=WORK,FAX (3.0
// and 4.0), as bare words WORK;FAX (2.1), ENCODING=QUOTED-PRINTABLE or bare
// QUOTED-PRINTABLE (2.1) and CHARSET=... (2.1). A value is text: "\\,",
// "\\;", "\\n" and "\\\\" are unescaped; structured values (N, ADR, ORG) are
// cut at the unescaped ";" first. Without CHARSET the bytes are read as UTF-8,
// or as Windows-1252 when they are not valid UTF-8. Several cards per file;
// lines outside BEGIN:VCARD ... END:VCARD are ignored. A card that a new
// BEGIN:VCARD or the end of the file cuts off before its END:VCARD is kept
// but marked incomplete: the file was cut short and the card may lack lines.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct TVCardEigenschaft {
    QString name;            // upper case, without group
    QStringList typen;       // upper case: WORK, HOME, CELL, FAX, PREF …
    QStringList teile;       // the value cut at ";" and unescaped
    // Every parameter written as name=value (TYPE, ENCODING and CHARSET
    // too), by its name in upper case, the value as written without quotes
    // (X-APPLE-OMIT-YEAR=1604).
    QHash<QString, QString> parameter;
    QString wert() const { return teile.join(QLatin1Char(';')); }
    bool hatTyp(const QString& typ) const { return typen.contains(typ); }
};

struct TVCard {
    QList<TVCardEigenschaft> eigenschaften;
    bool vollstaendig = false;  // its END:VCARD was read
    // The properties of that name in file order.
    QList<const TVCardEigenschaft*> alle(const QString& name) const;
    // The value of the first property of that name; empty when none.
    QString erster(const QString& name) const;
};

// The cards of a file's bytes whose byte order mark ohneBytemarke
// (uKodierung.h) has taken, a UTF-16 file read as UTF-8. A UTF-8 mark left
// at the start of a line (a doubled mark, marked files joined into one) is
// dropped there.
QList<TVCard> leseVCardsOhneMarke(const QByteArray& bytes);

// Escapes a text value for vCard 3.0 ("\\", ",", ";" and line breaks).
QString vCardText(const QString& text);
// Folds one content line after 75 octets (continuation lines begin with a
// blank) and ends it with CR LF; never cuts a UTF-8 sequence.
QByteArray vCardZeile(const QString& zeile);
