#pragma once
// A GNU gettext message catalogue (".mo"), read for exact lookups only: the
// header words, the table of source strings and the table of translations.
// The hash table, plural forms and message contexts are not used.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <optional>

class TMoKatalog {
public:
    TMoKatalog() = default;
    TMoKatalog(const TMoKatalog&) = delete;
    TMoKatalog& operator=(const TMoKatalog&) = delete;

    // Maps the file and checks every header word, table entry and string
    // against the file size, so that no later lookup can read past its end.
    // False, with the reason in fehler, for a missing, truncated or garbled file.
    bool oeffne(const QString& pfad, QString* fehler = nullptr);
    void schliesse();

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

    QFile m_datei;
    QByteArray m_kopie;  // only when the file cannot be mapped
    const uchar* m_daten = nullptr;
    quint64 m_groesse = 0;
    bool m_vertauscht = false;
    quint32 m_anzahl = 0;
    quint32 m_quellTabelle = 0;
    quint32 m_zielTabelle = 0;
};
