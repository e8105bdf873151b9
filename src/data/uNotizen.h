#pragma once
// Notes of the records: customers, horses, stables, suppliers and staff carry
// any number of dated notes, all in table notizen, each naming its record by
// a kind word (tabelle) and the record's id (tabelle_id). A note is stored as
// RTF when it was written with formatting, or as plain text (line breaks
// kept) when notes are edited as plain text; lists and searches work on the
// text as the user reads it, never on the markup.
//
// The record windows use the openers of uNotizDialoge.h (editor, grid,
// delete question); this unit is what they call underneath, and what a
// service calls that stores a note without a window.
#include <QList>
#include <QString>
#include <optional>

class QTextDocument;
class TDBase;

// Kind words of the records that carry notes.
inline constexpr const char* sNotizBesitzer = "besitzer";
inline constexpr const char* sNotizPferd = "pferd";
inline constexpr const char* sNotizStall = "stall";
inline constexpr const char* sNotizLieferant = "lieferanten";
inline constexpr const char* sNotizMitarbeiter = "mitarbeiter";

struct TNotiz {
    int nid = 0;
    QString tabelle;     // kind word of the record
    int tabelleId = 0;   // the record's id
    double datum = 0;    // day the note was written
    QString bemerkung;   // as stored: RTF or plain text
    QString text;        // what the user reads (filled by the list functions)
};

// Stores a new note for the record, dated today, by the logged-in user;
// returns its id. An engine error is raised.
int fuegeNotizEin(TDBase& db, const QString& tabelle, int tabelleId, const QString& bemerkung);
// Replaces the text of that note of that record; false (db.letzterFehler()
// tells why) when the note is not the record's or could not be written.
[[nodiscard]] bool aendereNotiz(TDBase& db, const QString& tabelle, int tabelleId, int notizId,
                                const QString& bemerkung);
// Deletes that note of that record; nothing when it is not the record's.
void loescheNotiz(TDBase& db, const QString& tabelle, int tabelleId, int notizId);
// The note, when it belongs to that record.
std::optional<TNotiz> ladeNotiz(TDBase& db, const QString& tabelle, int tabelleId, int notizId);

// The notes of one record, newest first; their text with the paragraphs
// joined by `trenner`.
QList<TNotiz> notizenVon(TDBase& db, const QString& tabelle, int tabelleId, const QString& trenner);
// Every note, newest first, whose text contains the search text (case and
// umlauts folded); all of them for an empty search text. Paragraphs are
// joined by a blank.
QList<TNotiz> sucheNotizen(TDBase& db, const QString& suchtext);

// The text the user reads from a stored note; paragraphs joined by `trenner`.
QString notizText(const QString& bemerkung, const QString& trenner);

// The stored form of an editor's document: RTF, or with alsText its plain
// text with the line breaks kept. Blanks at both ends are dropped.
QString notizAusDokument(const QTextDocument& dokument, bool alsText);
// Puts a stored note (RTF or plain text) into a document; with alsText the
// formatting is dropped.
void notizInDokument(const QString& bemerkung, QTextDocument& dokument, bool alsText);
