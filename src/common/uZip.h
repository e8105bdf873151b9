#pragma once
// The program's one way to write and read ZIP archives (libzip): archives
// that carry one file (a journal on its way to the server) and whole
// archives of several entries (the documents of a word processor, .odt and
// .docx, which are ZIP archives of XML parts).
// Everything happens in memory; an archive from outside is read with limits,
// so a broken or hostile file gives a clear refusal and never a crash.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct TZipEintrag {
    QString name;     // the entry's name inside the archive
    QByteArray daten;
    bool ungepackt = false;  // stored as it is (an OpenDocument's "mimetype")
};

// An archive holding the bytes under the bare file name (no folders),
// deflated. Raises EFehler when libzip fails.
QByteArray packeEinzeln(const QString& name, const QByteArray& daten);
// The one entry of an archive. None when the bytes are no ZIP archive, hold
// not exactly one entry, the entry's name has a folder part, or it unpacks
// to more than maxGroesse bytes; fehler then says why.
std::optional<TZipEintrag> entpackeEinzeln(const QByteArray& archiv, qint64 maxGroesse, QString* fehler = nullptr);

// Every file entry of an archive in the archive's order (folder entries left
// out). None when the bytes are no ZIP archive, hold more than maxEintraege
// entries, or unpack to more than maxGroesse bytes together; fehler then
// says why. Names are kept as they stand: callers never take them as paths.
std::optional<std::vector<TZipEintrag>> entpackeAlle(const QByteArray& archiv, qint64 maxGroesse,
                                                     int maxEintraege = 10000, QString* fehler = nullptr);
// An archive of the entries in their order, each deflated unless marked
// ungepackt. Raises EFehler when libzip fails.
QByteArray packeAlle(const std::vector<TZipEintrag>& eintraege);
