/*
 * Stores a horse's or hoof protocol's photos as files named prefix_ending in fotoOrdner, where the
 * prefix is "pferd" or "hufpro" followed by the id. Each photo's original file name is kept in
 * fotos.ini under Orig_filenames. Videos are not copied: videos.ini maps a generated key to the
 * video's path, in one section per horse id. Names coming from outside pass istFotoDesPferds
 * before they become paths, and both pferdFotoPfad and loeschePferdFoto go through that check.
 */
#include "uPferdFotos.h"

#include "uDateien.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uFehler.h"
#include "uFoto.h"
#include "uIni.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kAbschnittHerkunft = QStringLiteral("Orig_filenames");

QString praefix(int id, TFotoArt art = TFotoArt::Pferd)
{
    // Id 17 gives "pferd17" for TFotoArt::Pferd and "hufpro17" for any other art.
    return (art == TFotoArt::Pferd ? QStringLiteral("pferd%1") : QStringLiteral("hufpro%1")).arg(id);
}

QString fotosIni()
{
    return QDir(fotoOrdner()).filePath(QStringLiteral("fotos.ini"));
}

QString videosIni()
{
    return QDir(fotoOrdner()).filePath(QStringLiteral("videos.ini"));
}

// Only plain names of the horse's own photos are accepted, so a name from a
// list or a file can never reach beyond the photos folder.
bool istFotoDesPferds(int pferdId, const QString& name, TFotoArt art)
{
    // For horse 17, "pferd17_a.jpg" passes. "pferd170_a.jpg" fails because the underscore must
    // follow the id directly, and "pferd17_..jpg" fails on "..".
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name.startsWith(praefix(pferdId, art) + QLatin1Char('_'), Qt::CaseInsensitive)
           && !name.contains(QLatin1String(".."));
}

} // namespace

QStringList pferdFotoDateien(int pferdId, TFotoArt art)
{
    // An id of 0 or less lists nothing. Otherwise the folder is filtered by prefix_*.*, sorted by
    // name, and files ending in ini are dropped.
    if (pferdId <= 0)
        return {};
    const QStringList namen = QDir(fotoOrdner()).entryList({praefix(pferdId, art) + QStringLiteral("_*.*")}, QDir::Files, QDir::Name);
    QStringList fotos;
    for (const QString& name : namen)
        if (QFileInfo(name).suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) != 0)
            fotos << name;
    // "za" follows "z": shorter suffixes first keeps the order of adding.
    std::stable_sort(fotos.begin(), fotos.end(),
                     [](const QString& a, const QString& b) { return QFileInfo(a).completeBaseName().size() < QFileInfo(b).completeBaseName().size(); });
    return fotos;
}

QString pferdFotoPfad(int pferdId, const QString& name, TFotoArt art)
{
    // An empty string when the name fails the check, so callers can test for it.
    return istFotoDesPferds(pferdId, name, art) ? QDir(fotoOrdner()).filePath(name) : QString();
}

QString speicherePferdFoto(int pferdId, const QString& quelle, TFotoArt art)
{
    const TBildDatei bild = leseBildDatei(quelle, false);
    // The reader's own rejection text is raised as it is; any other unreadable content raises the
    // generic message, and nothing is written in either case.
    if (!bild.abgelehnt.isEmpty())
        throw EFehler(bild.abgelehnt);
    if (!bild.ok())
        throw EFehler(_("Unsupported image file, or not an image!"));

    const QFileInfo herkunft(quelle);
    // The lower-cased suffix of the source is kept. Source "Foto.JPG" with ending e for horse 17
    // gives "pferd17_e.jpg".
    const QString name = praefix(pferdId, art) + QLatin1Char('_') + naechsteFotoEndung(praefix(pferdId, art))
                         + (herkunft.suffix().isEmpty() ? QString() : QLatin1Char('.') + herkunft.suffix().toLower());
    const QString ziel = QDir(fotoOrdner()).filePath(name);

    TSchreibFehler fehler;
    // The photo file is written before fotos.ini is touched; a failure throws with the target path
    // and the error details and leaves the ini unchanged.
    if (!schreibeDateiAtomar(ziel, bild.inhalt, &fehler))
        throw EFehler(dateiFehlerText(formatiere(_("Das Foto kann nicht gespeichert werden: %s"), {ziel}), fehler));

    TIniDatei ini(fotosIni());
    // The key is the base name without extension, and the value is the source's file name.
    ini.schreibeText(kAbschnittHerkunft, QFileInfo(name).completeBaseName(), herkunft.fileName());
    ini.speichere();
    return name;
}

bool loeschePferdFoto(int pferdId, const QString& name, TFotoArt art)
{
    const QString pfad = pferdFotoPfad(pferdId, name, art);
    // An invalid name or a failed removal returns false and leaves fotos.ini alone.
    if (pfad.isEmpty() || !QFile::remove(pfad))
        return false;
    TIniDatei ini(fotosIni());
    ini.schluesselLoeschen(kAbschnittHerkunft, QFileInfo(name).completeBaseName());
    // Both key forms are removed, so an entry with or without the extension goes.
    ini.schluesselLoeschen(kAbschnittHerkunft, name);
    ini.speichere();
    return true;
}

QString fotoBeschreibung(const QString& fotoPfad)
{
    const QFileInfo foto(fotoPfad);
    // A path without a file name gives "-".
    if (foto.fileName().isEmpty())
        return QStringLiteral("-");
    const TIniDatei ini(fotosIni());
    // Earlier versions keyed the entry with the extension.
    QString herkunft = ini.liesText(kAbschnittHerkunft, foto.completeBaseName());
    if (herkunft.isEmpty())
        herkunft = ini.liesText(kAbschnittHerkunft, foto.fileName());
    return herkunft.isEmpty() ? QStringLiteral("-") : herkunft;
}

QString merkePferdVideo(int pferdId, const QString& videoPfad)
{
    // The videos are not copied, so the next key follows the keys already
    // recorded, not the files in the folder.
    QDir().mkpath(fotoOrdner());
    TIniDatei ini(videosIni());
    const QString abschnitt = QString::number(pferdId);
    const QString anfang = praefix(pferdId) + QStringLiteral("v_");
    QString hoechste;
    for (const QString& schluessel : ini.schluessel(abschnitt)) {
        if (!schluessel.startsWith(anfang, Qt::CaseInsensitive))
            continue;
        const QString endung = QFileInfo(schluessel.mid(anfang.size())).completeBaseName();
        // The longer ending wins, then the greater text. With keys pferd17v_z.bmp and
        // pferd17v_za.bmp, "za" is the highest.
        if (endung.size() > hoechste.size() || (endung.size() == hoechste.size() && endung > hoechste))
            hoechste = endung;
    }
    // With no key yet, the highest ending is empty and folgendeFotoEndung starts from it; every
    // key ends in ".bmp".
    const QString schluessel = anfang + folgendeFotoEndung(hoechste) + QStringLiteral(".bmp");
    ini.schreibeText(abschnitt, schluessel, videoPfad);
    ini.speichere();
    return schluessel;
}

QStringList pferdVideos(int pferdId)
{
    const TIniDatei ini(videosIni());
    const QString abschnitt = QString::number(pferdId);
    QStringList pfade;
    // Paths come back in the order the ini lists the keys, one per key.
    for (const QString& schluessel : ini.schluessel(abschnitt))
        pfade << ini.liesText(abschnitt, schluessel);
    return pfade;
}
