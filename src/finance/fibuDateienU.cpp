/*
 * Stages the files of an export run under a ".unfertig" name and gives them their real names only
 * when the whole run has succeeded. schreibe writes a file's bytes, or its lines as CP1252 with
 * CRLF endings. ordner prepares a staged folder, and verknuepfe puts a staged file at a second
 * path. pruefeZiele checks every target before vollziehe renames the staged entries. Until
 * vollziehe succeeds, the destructor deletes every staged file and folder still registered.
 */
#include "fibuDateienU.h"

#include "uDateiFehler.h"
#include "uDateien.h"
#include "uKodierung.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

TFiBuDateien::~TFiBuDateien()
{
    // After a failed vollziehe, m_vollzogen is false again, so the entries not yet renamed are
    // removed here.
    if (m_vollzogen) return;
    for (const Eintrag& e : std::as_const(m_eintraege)) {
        if (e.istOrdner) QDir(unfertig(e.ziel)).removeRecursively();
        else QFile::remove(unfertig(e.ziel));
    }
}

QString TFiBuDateien::unfertig(const QString& ziel)
{
    return ziel + QStringLiteral(".unfertig");
}

bool TFiBuDateien::schreibe(const QString& ziel, const QStringList& zeilen, QString& fehler)
{
    qsizetype laenge = 0;
    // Reserves one unit per character plus two per line for CRLF, so the buffer seldom has to grow
    // while encoding.
    for (const QString& zeile : zeilen) laenge += zeile.size() + 2;
    QByteArray bytes;
    bytes.reserve(laenge);
    for (const QString& zeile : zeilen) {
        qsizetype ersetzt = 0;
        haengeCp1252An(bytes, zeile, &ersetzt);
        // Counts lines, not characters, in which haengeCp1252An had to replace something.
        if (ersetzt > 0) ++m_ersetzteZeilen;
        bytes += "\r\n";
    }
    return schreibe(ziel, bytes, fehler);
}

bool TFiBuDateien::schreibe(const QString& ziel, const QByteArray& inhalt, QString& fehler)
{
    if (!legeOrdnerAn(QFileInfo(ziel).absolutePath(), &fehler)) return false;
    // The entry is recorded before writing, so the destructor also removes a staged file whose
    // write failed partway.
    m_eintraege.append({ziel, false});
    TSchreibFehler grund;
    if (!schreibeDateiAtomar(unfertig(ziel), inhalt, &grund)) {
        fehler = dateiFehlerText(dateiNichtGeschrieben(ziel),
                                 grund);
        return false;
    }
    return true;
}

QString TFiBuDateien::ordner(const QString& ziel, QString& fehler)
{
    const QString pfad = unfertig(ziel);
    // Leftovers of an earlier aborted run at the staged path are cleared first.
    QDir(pfad).removeRecursively();
    if (!legeOrdnerAn(pfad, &fehler)) return {};
    m_eintraege.append({ziel, true});
    return pfad;
}

bool TFiBuDateien::verknuepfe(const QString& ziel, const QString& pfad, QString& fehler)
{
    const QByteArray quelle = QFile::encodeName(unfertig(ziel));
    // A hard link shares the staged file's content without copying it. Where linking fails, for
    // instance across file systems, the file is copied instead.
    if (::link(quelle.constData(), QFile::encodeName(pfad).constData()) == 0) return true;
    QFile kopie(unfertig(ziel));
    if (kopie.copy(pfad)) return true;
    fehler = dateiFehlerText(dateiNichtGeschrieben(pfad),
                             kopie.errorString(), false);
    return false;
}

bool TFiBuDateien::pruefeZiele(QString& fehler) const
{
    for (const Eintrag& e : m_eintraege) {
        const QString satz = _("Die Datei %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(e.ziel));
        // A folder target that already exists is refused with EEXIST; file targets are judged by
        // schreibZielGrund alone.
        if (e.istOrdner && QFileInfo::exists(e.ziel)) {
            fehler = dateiFehlerText(satz, EEXIST);
            return false;
        }
        if (const QString grund = schreibZielGrund(e.ziel); !grund.isEmpty()) {
            fehler = dateiFehlerText(satz, grund, false);
            return false;
        }
    }
    return true;
}

bool TFiBuDateien::vollziehe(QString& fehler)
{
    m_vollzogen = true;
    // All files are renamed in a first pass, then all folders in a second.
    for (const bool ordner : {false, true}) {
        for (const Eintrag& e : std::as_const(m_eintraege)) {
            if (e.istOrdner != ordner) continue;
            if (std::rename(QFile::encodeName(unfertig(e.ziel)).constData(), QFile::encodeName(e.ziel).constData()) != 0) {
                fehler = dateiFehlerText(_("Die Datei %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(e.ziel)),
                                         errno);
                m_vollzogen = false;
                return false;
            }
        }
    }
    return true;
}

QString sichererDateiname(const QString& name)
{
    QString r;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32) continue;
        r += c;
    }
    while (r.startsWith(QLatin1Char('.'))) r.remove(0, 1);
    r = r.trimmed();
    return r.isEmpty() ? QStringLiteral("FiBu") : r;
}
