/*
 * Loads a .mo catalogue whole into memory, checks its header and both string tables against the
 * file size in oeffne, and then finds translations by binary search over the sorted source table.
 * Every header and table word is read through wort, which swaps bytes when the file has the other
 * byte order. The reads in text and suche carry no checks of their own and stay inside the buffer
 * only because oeffne checked the tables. After schliesse or a failed oeffne the count is 0, so
 * every lookup finds nothing.
 */
#include "uMoKatalog.h"

#include "uDateiLesen.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

constexpr quint32 MAGIC = 0x950412DE;
constexpr quint32 MAGIC_VERTAUSCHT = 0xDE120495;
constexpr quint64 KOPF_GROESSE = 20;  // magic, revision, N, two table offsets

// Unsigned byte order, a prefix before the longer text: the order msgfmt sorts by.
int vergleiche(QByteArrayView a, QByteArrayView b)
{
    // Compares the common prefix as unsigned bytes, then sorts the shorter text first: "ab" comes
    // before "abc".
    const qsizetype n = std::min(a.size(), b.size());
    if (n > 0) {
        if (const int c = std::memcmp(a.data(), b.data(), size_t(n)); c != 0) return c;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

quint32 TMoKatalog::wort(quint64 offset) const
{
    quint32 w;
    // memcpy reads the word at any alignment; the caller must keep offset+4 inside m_inhalt.
    std::memcpy(&w, m_inhalt.constData() + offset, sizeof w);
    return m_vertauscht ? qbswap(w) : w;
}

QByteArrayView TMoKatalog::text(quint32 tabelle, quint32 index) const
{
    // Each table entry is 8 bytes, the length and then the offset: entry 3 of a table at 28 starts
    // at 28+24=52.
    const quint64 eintrag = quint64(tabelle) + quint64(index) * 8;
    const quint32 laenge = wort(eintrag);
    const quint32 offset = wort(eintrag + 4);
    return QByteArrayView(m_inhalt.constData() + offset, qsizetype(laenge));
}

bool TMoKatalog::tabelleGueltig(quint32 tabelle) const
{
    const quint64 groesse = quint64(m_inhalt.size());
    // The whole table must fit before any entry is read; the sum is taken in 64 bits so it cannot
    // wrap.
    if (quint64(tabelle) + quint64(m_anzahl) * 8 > groesse) return false;
    for (quint32 i = 0; i < m_anzahl; ++i) {
        const quint64 eintrag = quint64(tabelle) + quint64(i) * 8;
        // Each string must end inside the file; offset plus length is added in 64 bits so a huge
        // offset cannot wrap round to a small end.
        if (quint64(wort(eintrag + 4)) + wort(eintrag) > groesse) return false;
    }
    return true;
}

bool TMoKatalog::oeffne(const QString& pfad, QString* fehler)
{
    schliesse();
    auto scheitere = [&](TFehler art) {
        if (fehler && art == TFehler::Ungueltig)
            *fehler = QStringLiteral("This file is not a valid GNU gettext mo file: ") + pfad;
        schliesse();
        m_fehler = art;
        return false;
    };

    std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Katalog);
    if (!inhalt) {
        const QFileInfo datei(pfad);
        // A failed read of an existing file that is not a folder means the file is unusable; a
        // folder or no file at all counts as missing.
        return scheitere(datei.exists() && !datei.isDir() ? TFehler::Ungueltig : TFehler::Fehlt);
    }
    m_inhalt = std::move(*inhalt);
    // The header words at offsets 0, 8, 12 and 16 are read next, so all 20 bytes must be present
    // before any call to wort.
    if (quint64(m_inhalt.size()) < KOPF_GROESSE) return scheitere(TFehler::Ungueltig);

    const quint32 magic = wort(0);
    if (magic != MAGIC && magic != MAGIC_VERTAUSCHT) return scheitere(TFehler::Ungueltig);
    // A magic number read reversed means every later word must be byte-swapped as well.
    m_vertauscht = (magic == MAGIC_VERTAUSCHT);
    m_anzahl = wort(8);
    m_quellTabelle = wort(12);
    m_zielTabelle = wort(16);
    if (!tabelleGueltig(m_quellTabelle) || !tabelleGueltig(m_zielTabelle)) return scheitere(TFehler::Ungueltig);
    return true;
}

void TMoKatalog::schliesse()
{
    m_inhalt.clear();
    m_vertauscht = false;
    m_anzahl = m_quellTabelle = m_zielTabelle = 0;
    m_fehler = TFehler::Keiner;
}

std::optional<QByteArrayView> TMoKatalog::suche(QByteArrayView quelle) const
{
    // Binary search over the sorted source strings, in place in the file's bytes.
    quint32 unten = 0;
    quint32 oben = m_anzahl;
    while (unten < oben) {
        // Computing the midpoint this way cannot overflow quint32, however large the count.
        const quint32 mitte = unten + (oben - unten) / 2;
        const int c = vergleiche(quelle, text(m_quellTabelle, mitte));
        if (c == 0) return text(m_zielTabelle, mitte);
        if (c < 0) oben = mitte;
        else unten = mitte + 1;
    }
    return std::nullopt;
}

std::optional<QString> TMoKatalog::uebersetzung(const QString& deutsch) const
{
    const std::optional<QByteArrayView> treffer = suche(deutsch.toUtf8());
    if (!treffer) return std::nullopt;
    // An entry that is not valid UTF-8 sets hasError and counts as not found, instead of giving
    // replacement characters.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString uebersetzt = utf8.decode(*treffer);
    if (utf8.hasError()) return std::nullopt;
    return uebersetzt;
}
