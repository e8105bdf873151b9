#pragma once
// A GNU gettext message catalogue (".mo"), read for exact lookups only: the
// header words, the table of source strings and the table of translations.
// The hash table, plural forms and message contexts are not used.
//
// The file is read whole once, through the program's file check (uDateiLesen.h:
// a regular file, up to the bound of a catalogue), and searched in place. A
// named pipe in its place would hold the start before any window in open()
// until some program writes into it; a mapping of the file would end the
// program when the file is cut short while it runs.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class TMoKatalog {
public:
    // Why oeffne failed: no file of that name (a folder is none either), or
    // one that is no catalogue: not a regular file, over the bound, not
    // readable, or bytes that are no catalogue (truncated, garbled).
    enum class TFehler { Keiner, Fehlt, Ungueltig };

    TMoKatalog() = default;
    TMoKatalog(const TMoKatalog&) = delete;
    TMoKatalog& operator=(const TMoKatalog&) = delete;

    // Reads the file and checks every header word, table entry and string
    // against the file size, so that no later lookup can read past its end.
    // False for a missing file or one that is no catalogue (letzterFehler
    // tells which); for one that is no catalogue the reason goes into fehler:
    // "This file is not a valid GNU gettext mo file: <path>".
    bool oeffne(const QString& pfad, QString* fehler = nullptr);
    void schliesse();
    // Why the last oeffne failed; Keiner after a successful one.
    TFehler letzterFehler() const { return m_fehler; }

    // The translation of the UTF-8 source bytes; nothing when the catalogue
    // does not hold them.
    std::optional<QByteArrayView> suche(QByteArrayView quelle) const;
    // The translation of a text; nothing when the catalogue does not hold
    // it or holds no valid UTF-8 for it (a broken entry).
    std::optional<QString> uebersetzung(const QString& deutsch) const;

private:
    quint32 wort(quint64 offset) const;
    QByteArrayView text(quint32 tabelle, quint32 index) const;
    bool tabelleGueltig(quint32 tabelle) const;

    QByteArray m_inhalt;
    bool m_vertauscht = false;
    quint32 m_anzahl = 0;
    quint32 m_quellTabelle = 0;
    quint32 m_zielTabelle = 0;
    TFehler m_fehler = TFehler::Keiner;
};
