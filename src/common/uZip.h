#pragma once
// The program's one way to write and read ZIP archives (libzip), for the
// archives that carry one file: a journal on its way to the server.
// Everything happens in memory; an archive from outside is read with limits,
// so a broken or hostile file gives a clear refusal and never a crash.
#include <QByteArray>
#include <QString>
#include <optional>

struct TZipEintrag {
    QString name;     // the entry's name inside the archive
    QByteArray daten;
};

// An archive holding the bytes under the bare file name (no folders),
// deflated. Raises EFehler when libzip fails.
QByteArray packeEinzeln(const QString& name, const QByteArray& daten);
// The one entry of an archive. None when the bytes are no ZIP archive, hold
// not exactly one entry, the entry's name has a folder part, or it unpacks
// to more than maxGroesse bytes; fehler then says why.
std::optional<TZipEintrag> entpackeEinzeln(const QByteArray& archiv, qint64 maxGroesse, QString* fehler = nullptr);
