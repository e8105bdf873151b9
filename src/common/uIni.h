#pragma once
// Ini files as the program has always kept them: sections and keys are found
// without regard to case and the first match wins; a value is the raw text
// after "=" to the end of the line (blanks at both ends and one pair of
// surrounding quotes dropped), with no escaping and no lists. Everything else
// in the file (comments, other sections, odd lines) is kept as it stands.
//
// Reading: UTF-8 when the bytes are valid UTF-8, else Windows-1252, so files
// written by earlier versions keep their umlauts. Writing: UTF-8 with CR LF;
// a value comes back as written (blanks at its ends, quotes, ";" and "="
// included: one that the reader would trim or unquote is written in double
// quotes), except that its line breaks become blanks.
//
// Changes are held in memory until speichere(); the destructor saves what is
// still unsaved. speichere() reads the file once more and applies only this
// object's changes, so two objects on the same file do not undo each other's
// keys. The save is atomic: a temporary file in the same folder, then rename.
//
// A save that fails loses the settings the user just chose at the next
// start. A caller that reads the result of speichere() tells the user itself
// (or keeps silent on purpose); a failure nobody reads (the result let go,
// the destructor's save) is told by the ini: once per file until a save of
// that file succeeds, in a box of the dialog service, or after the main
// window closed on the error output. A failure whose result was read counts as
// told for that file: the failed changes stay pending, so the destructor
// tries once more, and that try fails silently.
#include "uDateiFehler.h"

#include <QString>
#include <QStringList>
#include <vector>

// The result of TIniDatei::speichere(): true when the file was written (or
// nothing needed writing). Reading it takes the telling over for that file;
// let go unread, a failure is told when the result goes (see above).
class TIniSpeicherung {
public:
    explicit operator bool() const;
    ~TIniSpeicherung();

    TIniSpeicherung(const TIniSpeicherung&) = delete;
    TIniSpeicherung& operator=(const TIniSpeicherung&) = delete;

private:
    friend class TIniDatei;
    TIniSpeicherung(const QString& pfad, bool gespeichert, const TSchreibFehler& fehler = {});

    QString m_pfad;
    bool m_gespeichert;
    TSchreibFehler m_fehler;
    mutable bool m_gelesen = false;
};

// Set by the main window when it closes: from then on a failed save nobody
// read goes to the error output (TDialogDienst::protokolliere), since no one
// is there to answer a box; off again when a main window opens.
void setzeIniFehlerInsProtokoll(bool an);

class TIniDatei {
public:
    TIniDatei() = default;
    // Reads the file when it exists; a missing file gives an empty ini whose
    // reads return the defaults.
    explicit TIniDatei(const QString& pfad);
    ~TIniDatei();

    TIniDatei(const TIniDatei&) = delete;
    TIniDatei& operator=(const TIniDatei&) = delete;

    // Forgets everything and reads the file anew; false when it does not
    // exist or cannot be read (the ini is then empty).
    bool oeffne(const QString& pfad);
    const QString& pfad() const { return m_pfad; }
    bool vorhanden() const { return m_vorhanden; }
    // Why a file that is there was not read (leseDatei: no regular file, over
    // the bound of a settings file, unreadable); empty when it was read or is
    // missing. Such a file is never saved over.
    const QString& leseFehler() const { return m_leseFehler; }

    QString liesText(const QString& abschnitt, const QString& schluessel,
                     const QString& vorgabe = {}) const;
    // A decimal integer; anything else gives the default.
    int liesInt(const QString& abschnitt, const QString& schluessel, int vorgabe) const;
    // An integer, not 0 is true; anything else gives the default.
    bool liesBool(const QString& abschnitt, const QString& schluessel, bool vorgabe) const;
    // A number with the program's decimal separator ("." also accepted);
    // anything else gives the default.
    double liesFloat(const QString& abschnitt, const QString& schluessel, double vorgabe) const;

    bool hatAbschnitt(const QString& abschnitt) const;
    bool hatSchluessel(const QString& abschnitt, const QString& schluessel) const;
    // Section names in file order, each once (first spelling).
    QStringList abschnitte() const;
    // Key names of the section in file order, each once (first spelling).
    QStringList schluessel(const QString& abschnitt) const;

    void schreibeText(const QString& abschnitt, const QString& schluessel, const QString& wert);
    void schreibeInt(const QString& abschnitt, const QString& schluessel, int wert);
    // Written as "1" or "0".
    void schreibeBool(const QString& abschnitt, const QString& schluessel, bool wert);
    // Written with the program's decimal separator.
    void schreibeFloat(const QString& abschnitt, const QString& schluessel, double wert);
    void schluesselLoeschen(const QString& abschnitt, const QString& schluessel);
    void abschnittLoeschen(const QString& abschnitt);

    bool geaendert() const { return !m_aenderungen.empty(); }
    // Writes the changes; false (and the file untouched) when the file cannot
    // be written. Without changes nothing is written and the result is true.
    TIniSpeicherung speichere();
    // Why the last speichere() failed: the system's text, and whether the
    // disk had no room for the file (see uDateiFehler.h).
    const QString& speicherFehler() const { return m_speicherFehler; }
    bool platteVoll() const { return m_platteVoll; }
    // The same as the user reads it: "Die Datei … kann nicht geschrieben
    // werden.", on a full disk the program's full-disk sentence, and the
    // system's text (dateiFehlerText).
    QString speicherFehlerText() const;

    // The whole text as it would be saved.
    QString text() const;

    struct Zeile {
        QString inhalt;   // without the line end
        QString ende;     // "\r\n", "\n", "\r" or "" for a last line without one
    };
    struct Aenderung {
        enum Art { Schreiben, SchluesselLoeschen, AbschnittLoeschen } art;
        QString abschnitt;
        QString schluessel;
        QString wert;
    };

private:
    void wendeAn(std::vector<Zeile>& zeilen, const Aenderung& aenderung) const;
    void aendere(Aenderung aenderung);

    QString m_pfad;
    bool m_vorhanden = false;
    QString m_leseFehler;
    std::vector<Zeile> m_zeilen;
    std::vector<Aenderung> m_aenderungen;
    QString m_speicherFehler;
    bool m_platteVoll = false;
};
