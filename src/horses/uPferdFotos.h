#pragma once
// Photos and videos of a horse. Photos are copies in the photos folder named
// "pferd" + id + "_" + letter suffix + extension; fotos.ini there, section
// "Orig_filenames", keeps for each copy (key: its name without extension)
// the name of the file it came from, shown as its description. Videos are
// not copied: videos.ini, section = horse id, records the chosen paths.
// A hoof protocol's photos lie beside them as "hufpro" + protocol id + "_" …,
// kept and listed the same way.
#include <QString>
#include <QStringList>

enum class TFotoArt { Pferd, Hufprotokoll };

// The horse's photo files (names only), in suffix order.
QStringList pferdFotoDateien(int pferdId, TFotoArt art = TFotoArt::Pferd);
// Full path of one of the horse's photos; empty when `name` is not one.
QString pferdFotoPfad(int pferdId, const QString& name, TFotoArt art = TFotoArt::Pferd);
// Copies a picture into the photos folder under the horse's next free name
// and records its source name. EFehler "Unsupported image file, or not an
// image!" when the file is no readable picture. Gives the new name.
QString speicherePferdFoto(int pferdId, const QString& quelle, TFotoArt art = TFotoArt::Pferd);
// Deletes one of the horse's photos and its description; a name that is not
// one of the horse's photos deletes nothing and gives false.
bool loeschePferdFoto(int pferdId, const QString& name, TFotoArt art = TFotoArt::Pferd);
// "-" when the photo has no recorded source name.
QString fotoBeschreibung(const QString& fotoPfad);
// Records a video path for the horse under its next free key; gives the key.
QString merkePferdVideo(int pferdId, const QString& videoPfad);
QStringList pferdVideos(int pferdId);
