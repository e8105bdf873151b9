#pragma once
// What the record windows (customers, horses, stables, suppliers, staff) and
// the quick search do with notes: open the note editor for a new or an
// existing note and store it on OK, delete a note after asking, and fill the
// small notes grid (set up with richteNotizGitterEin). The kind words are
// those of uNotizen.h (sNotizBesitzer …).
//
//     // button "N" of the horses window (pferdId: the id of the horse it shows)
//     neueNotizImGitter(grdNotizen, sNotizPferd, pferdId, notizTitel("Pferd"));
//     // button "+" or a double click on the grid
//     bearbeiteNotizImGitter(grdNotizen, sNotizPferd, pferdId, notizTitel("Pferd"));
//     // button "-"
//     loescheNotizImGitter(grdNotizen, sNotizPferd, pferdId);
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QTableWidget;
class QToolButton;

// "Notiz für %s bearbeiten" with the translation of the caption word.
QString notizTitel(const char* wort);

// Opens the editor for a new note of the record with that caption; on OK
// stores the note before the editor closes. The new note's id; 0 when
// cancelled or left empty. A failed write is reported and keeps the editor
// open with the text (OK again, or Abbrechen).
int neueNotiz(const QString& tabelle, int tabelleId, const QString& titel, QWidget* eltern = nullptr);
// Opens the editor on that note of the record; on OK stores the change
// before the editor closes, and nothing when the text was left as shown.
// True when it was stored; a failed write is reported and keeps the editor
// open with the text. A note deleted meanwhile (by another computer's
// journal) asks "Die Notiz wurde inzwischen gelöscht. Als neue Notiz
// speichern?": Ja stores the text as a new note of the record, Nein keeps
// the editor open.
bool bearbeiteNotiz(const QString& tabelle, int tabelleId, int notizId, const QString& titel,
                    QWidget* eltern = nullptr);
// Asks "Soll die Notiz wirklich gelöscht werden?"; Yes deletes it. True
// when deleted.
bool loescheNotizNachFrage(const QString& tabelle, int tabelleId, int notizId);

// The grid of a record window: one row per note, newest first (hidden id,
// mark, date, text with its paragraphs joined by "/"); one empty row when
// the record has none.
void fuelleNotizen(QTableWidget* gitter, const QString& tabelle, int tabelleId);
// The note id of the grid's current row; 0 when there is none.
int notizIdImGitter(const QTableWidget* gitter);
// The three buttons of a record window; each refills the grid after a
// change. A record id of 0 (no stored record) does nothing.
bool neueNotizImGitter(QTableWidget* gitter, const QString& tabelle, int tabelleId, const QString& titel);
bool bearbeiteNotizImGitter(QTableWidget* gitter, const QString& tabelle, int tabelleId, const QString& titel);
bool loescheNotizImGitter(QTableWidget* gitter, const QString& tabelle, int tabelleId);

// The notes page of a record window ("tabNotizen"): the grid "grdNotizen" in
// small type and beside it the buttons "btnNeuNotiz" (caption neuText),
// "btnEditNotiz" ("+", a double click on a note does the same) and
// "btnDelNotiz" ("-"). They act on the notes of the kind `tabelle` of the
// record `datensatz` names (0 while the record is not stored); the note
// editor's caption names the record by `titelWort`.
class TNotizSeite : public QWidget {
public:
    TNotizSeite(QWidget* eltern, const QString& tabelle, const char* titelWort, const QString& neuText,
                std::function<int()> datensatz);
    // The notes of the record id; the buttons work for a stored one (not 0).
    void zeige(int id);

private:
    QString m_tabelle;
    QTableWidget* m_gitter;
    QList<QToolButton*> m_knoepfe;
};
