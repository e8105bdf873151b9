#pragma once
// Serial letters: letter templates in RTF (the folder "RTF" of the data
// folder, "*.rtf"), in which "#anrede" and "#name" stand for each
// recipient's salutation and name, printed through the print dialog as one
// letter per recipient (forms 27 and 28).
//
// A recipient's values go into the RTF escaped ("\", "{", "}" and letters
// outside ASCII as RTF escapes), so a name such as "Müller {GmbH}" prints as
// it is written and never breaks the letter. The placeholders are matched
// with their case: "#Name" stays as it is.
#include "uDruckAnfrage.h"
#include "uReport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TDBase;
class TDBTable;

// What the serial-letter window hands to the print dialog: the template
// file the letters are filled from.
struct TSerienbriefDaten : TDruckListenDaten {
    QString vorlage;  // full path
};

// The folder of the letter templates, with a trailing '/'.
QString serienbriefOrdner();
// The names of the templates (file names, ending included), sorted.
QStringList ladeBriefVorlagen();
// A name the user may give a new template: not empty, none of
// \ / * ? " < > | and no name that is only dots.
bool istGueltigerBriefName(const QString& name);

// The customers the window offers: not deleted, with the tag (contained
// in their tags, any case), of the person type (0 all), without the
// deactivated ones when asked; columns id, name, vorname, kundennr, email,
// deaktiv and farbe (the person type's colour). No ORDER BY: the window adds
// its sort.
struct TEmpfaengerFilter {
    QString tag;
    int personentyp = 0;
    bool ohneDeaktive = true;
};
TListenAbfrage serienbriefQuelle(const TEmpfaengerFilter& filter);

// One customer of the choice list as the query gives him.
struct TSerienbriefKunde {
    QString id, name, kundennr, vorname, farbe, email;
    bool deaktiviert = false;
};
QList<TSerienbriefKunde> ladeSerienbriefKunden(TDBase& db, const TListenAbfrage& abfrage);

// The recipients in the order the database gives them: every customer of
// the ids once, however often an id is given.
TListenAbfrage serienbriefEmpfaengerAbfrage(const QList<qint64>& ids);

// The bytes of the request's template. A template that cannot be read shows
// the refusal, which names the file, with the question whether it is open in
// a word processor, and gives none: the run stops there.
std::optional<QByteArray> oeffneSerienbriefDokument(const TDruckAnfrage& anfrage);

// The letter of one recipient: every "#anrede" and "#name" of the template
// replaced (RTF-escaped when the template is RTF, as they stand in a plain
// text template).
QByteArray ersetzeSerienbriefVariablen(const QByteArray& vorlage, const QString& anrede, const QString& name);

// The filler of forms 27 and 28: one letter per recipient row, each on its
// own page: the logo, the address block (qrMemo1, qrMemo5), the customer
// number (QRLabel12), the working date (QRLabel21), the letter as rich text (qRTF3) and as plain text
// (qrMemo2); the plain text of each letter is also written to "tmp.txt" in
// the data folder, which so holds the last letter of the run. A copy that
// cannot be written raises EFehler naming it with the reason: the run stops.
class TSerienbriefFueller : public TReportEreignisse {
public:
    TSerienbriefFueller(TDBase& db, TDBTable* empfaenger, QByteArray brief);
    void datensatz(TReport& report, bool& weitere) override;

private:
    TDBase& m_db;
    TDBTable* m_empfaenger;
    QByteArray m_brief;
    bool m_erster = true;
};
