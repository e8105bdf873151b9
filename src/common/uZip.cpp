/*
 * Packs and unpacks ZIP archives wholly in memory through libzip. Packing adds every entry to an
 * archive over a growable buffer source and closes it, which has libzip compress and write the
 * entries; the finished bytes are then read back out of that same source. Unpacking opens a
 * read-only archive over the given bytes with oeffneArchiv, checks each entry's stat (count, name,
 * size) against the caller's limits before liesEintrag reads it, and hands the first refusal to
 * the optional fehlerText. Packing failures throw EFehler; unpacking failures return none.
 */
#include "uZip.h"

#include "uFehler.h"
#include "uTranslate.h"

#include <zip.h>

#include <memory>

namespace {

// Text of a zip_error_t, for failures before an archive exists; later failures are read from the
// archive with zip_strerror.
QString zipFehler(zip_error_t* fehler)
{
    return QString::fromUtf8(zip_error_strerror(fehler));
}

struct TQuelleFrei {
    void operator()(zip_source_t* q) const { zip_source_free(q); }
};
using TQuelle = std::unique_ptr<zip_source_t, TQuelleFrei>;

// zip_discard drops an archive without writing it, so an archive left behind by an exception is
// freed unwritten; only zip_close writes.
struct TArchivZu {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using TArchiv = std::unique_ptr<zip_t, TArchivZu>;

// A name without a folder part: not empty, not "." or "..", without either slash and without a
// NUL. "b.txt" passes, "a/b.txt" and "a\b.txt" fail.
bool istBloserName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

}  // namespace

QByteArray packeAlle(const std::vector<TZipEintrag>& eintraege)
{
    // The prefix shared by every libzip failure while packing.
    const QString fehlerText = _("Das Archiv kann nicht angelegt werden:") + QLatin1Char(' ');
    zip_error_t fehler;
    zip_error_init(&fehler);
    // The archive is written into a buffer source that outlives the archive.
    TQuelle puffer(zip_source_buffer_create(nullptr, 0, 0, &fehler));
    if (!puffer) throw EFehler(fehlerText + zipFehler(&fehler));
    // One extra reference: the archive takes one and drops it when it is closed, while puffer
    // keeps the source alive to read the written bytes back.
    zip_source_keep(puffer.get());
    // ZIP_TRUNCATE starts an empty archive in the empty buffer.
    TArchiv archiv(zip_open_from_source(puffer.get(), ZIP_TRUNCATE, &fehler));
    if (!archiv) zip_source_free(puffer.get());  // the reference the archive would have taken
    if (!archiv) throw EFehler(fehlerText + zipFehler(&fehler));
    for (const TZipEintrag& e : eintraege) {
        // libzip reads the bytes only at zip_close, while eintraege still holds them.
        zip_source_t* inhalt = zip_source_buffer(archiv.get(), e.daten.constData(), zip_uint64_t(e.daten.size()), 0);
        const QByteArray name = e.name.toUtf8();
        // A null source gives index -1 and ends in the same error branch as a failed add.
        const zip_int64_t index = inhalt ? zip_file_add(archiv.get(), name.constData(), inhalt, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive did not take the source, so it is freed here.
            if (inhalt) zip_source_free(inhalt);
            throw EFehler(fehlerText + QString::fromUtf8(zip_strerror(archiv.get())));
        }
        // Each entry gets its method: stored when ungepackt, deflated otherwise.
        if (zip_set_file_compression(archiv.get(), zip_uint64_t(index), e.ungepackt ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0)
            != 0)
            throw EFehler(fehlerText + QString::fromUtf8(zip_strerror(archiv.get())));
    }
    // If closing fails, archiv still owns the archive and its deleter discards it.
    if (zip_close(archiv.get()) != 0) throw EFehler(fehlerText + QString::fromUtf8(zip_strerror(archiv.get())));
    archiv.release();  // closed: zip_close freed it

    // The size of the written archive comes from the buffer's stat; the source is then opened to
    // read it.
    zip_stat_t st;
    if (zip_source_stat(puffer.get(), &st) != 0 || zip_source_open(puffer.get()) != 0)
        throw EFehler(_("Das Archiv kann nicht angelegt werden."));
    QByteArray ergebnis(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t gelesen = zip_source_read(puffer.get(), ergebnis.data(), st.size);
    // Closed before the check, so the source is closed on both paths.
    zip_source_close(puffer.get());
    if (gelesen != zip_int64_t(st.size)) throw EFehler(_("Das Archiv kann nicht angelegt werden."));
    return ergebnis;
}

QByteArray packeEinzeln(const QString& name, const QByteArray& daten)
{
    // ungepackt keeps its default false, so the entry is deflated; the name is not checked here.
    return packeAlle({TZipEintrag{name, daten}});
}

namespace {

// The archive of the bytes, read-only; null with the reason in grund.
TArchiv oeffneArchiv(const QByteArray& archivDaten, QString& grund)
{
    zip_error_t fehler;
    zip_error_init(&fehler);
    // The 0 for freep leaves the bytes with archivDaten; the source reads them where they are.
    TQuelle quelle(zip_source_buffer_create(archivDaten.constData(), zip_uint64_t(archivDaten.size()), 0, &fehler));
    if (!quelle) {
        grund = zipFehler(&fehler);
        return nullptr;
    }
    // The same reference scheme as in packeAlle: quelle keeps one reference beside the archive's.
    zip_source_keep(quelle.get());
    // ZIP_CHECKCONS has libzip check the archive's consistency on opening; every opening failure
    // is reported as no ZIP archive.
    TArchiv archiv(zip_open_from_source(quelle.get(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler));
    if (!archiv) {
        zip_source_free(quelle.get());  // the reference the archive would have taken
        grund = _("Die Datei ist kein ZIP-Archiv.");
    }
    return archiv;
}

// The bytes of the entry at the index, whose size st announced. Reads one
// byte more than announced: an entry whose header lies about its size is
// refused instead of filling memory.
std::optional<QByteArray> liesEintrag(zip_t* archiv, zip_uint64_t index, const zip_stat_t& st, QString& grund)
{
    zip_file_t* datei = zip_fopen_index(archiv, index, 0);
    if (!datei) {
        grund = QString::fromUtf8(zip_strerror(archiv));
        return std::nullopt;
    }
    // One spare byte: for st.size 10 the buffer holds 11 and zip_fread asks for 11. An honest
    // entry yields 10; one that yields 11 is refused.
    QByteArray daten(qsizetype(st.size) + 1, Qt::Uninitialized);
    const zip_int64_t gelesen = zip_fread(datei, daten.data(), zip_uint64_t(daten.size()));
    // The close is checked even when the count matched.
    const bool gut = zip_fclose(datei) == 0;
    if (!gut || gelesen != zip_int64_t(st.size)) {
        grund = _("Das Archiv ist beschädigt.");
        return std::nullopt;
    }
    // Drops the spare byte again.
    daten.truncate(qsizetype(st.size));
    return daten;
}

}  // namespace

std::optional<TZipEintrag> entpackeEinzeln(const QByteArray& archivDaten, qint64 maxGroesse, QString* fehlerText)
{
    QString grund;
    // Writes the reason only when the caller passed a place for it.
    auto nein = [&](const QString& text) -> std::optional<TZipEintrag> {
        if (fehlerText) *fehlerText = text;
        return std::nullopt;
    };
    const TArchiv archiv = oeffneArchiv(archivDaten, grund);
    if (!archiv) return nein(grund);
    // Exactly one: an empty archive and one of two entries are refused alike.
    if (zip_get_num_entries(archiv.get(), 0) != 1) return nein(_("Das Archiv enthält nicht genau eine Datei."));
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archiv.get(), 0, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_NAME))
        return nein(_("Die Datei ist kein ZIP-Archiv."));
    const QString name = QString::fromUtf8(st.name);
    if (!istBloserName(name)) return nein(_("Die Datei im Archiv liegt in einem Ordner."));
    // Checked against the announced size before any memory is taken; liesEintrag then refuses an
    // entry that yields more.
    if (st.size > zip_uint64_t(maxGroesse)) return nein(_("Die Datei im Archiv ist zu groß."));
    std::optional<QByteArray> daten = liesEintrag(archiv.get(), 0, st, grund);
    if (!daten) return nein(grund);
    return TZipEintrag{name, *daten};
}

std::optional<std::vector<TZipEintrag>> entpackeAlle(const QByteArray& archivDaten, qint64 maxGroesse, int maxEintraege,
                                                     QString* fehlerText)
{
    QString grund;
    auto nein = [&](const QString& text) -> std::optional<std::vector<TZipEintrag>> {
        if (fehlerText) *fehlerText = text;
        return std::nullopt;
    };
    const TArchiv archiv = oeffneArchiv(archivDaten, grund);
    if (!archiv) return nein(grund);
    const zip_int64_t anzahl = zip_get_num_entries(archiv.get(), 0);
    // A negative count, libzip's error value, is refused with the same message.
    if (anzahl < 0 || anzahl > maxEintraege) return nein(_("Das Archiv enthält zu viele Dateien."));
    std::vector<TZipEintrag> eintraege;
    // Bytes read so far across all entries, measured against maxGroesse.
    qint64 gesamt = 0;
    for (zip_int64_t i = 0; i < anzahl; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archiv.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)
            || !(st.valid & ZIP_STAT_NAME))
            return nein(_("Die Datei ist kein ZIP-Archiv."));
        const QString name = QString::fromUtf8(st.name);
        // A name ending in "/" is a folder entry: skipped, and not counted against either limit.
        if (name.endsWith(QLatin1Char('/'))) continue;
        // What remains of the budget: with maxGroesse 100 and gesamt 70, an entry of 40 exceeds 30
        // and is refused.
        if (st.size > zip_uint64_t(maxGroesse - gesamt)) return nein(_("Die Datei im Archiv ist zu groß."));
        std::optional<QByteArray> daten = liesEintrag(archiv.get(), zip_uint64_t(i), st, grund);
        if (!daten) return nein(grund);
        gesamt += daten->size();
        // Stored only when libzip reports the method and it is ZIP_CM_STORE, so packeAlle writes
        // such an entry stored again.
        const bool ungepackt = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
        eintraege.push_back({name, *daten, ungepackt});
    }
    return eintraege;
}
