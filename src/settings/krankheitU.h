#pragma once
// The diseases of the lookup list zpferdekrankheiten: a name, a type (the
// group it belongs to), a description (RTF) and an optional sketch picture.
// The pictures lie in the folder "sonst" of the data folder, named after the
// disease with the picture's extension. The file name is made from the name
// with every character that could lead out of the folder replaced, and a
// stored name is only used when it is a bare name inside that folder: no
// name typed or read from the database ever reaches another folder.
#include <QString>
#include <QStringList>
#include <optional>

class TDBase;

struct TKrankheit {
    int id = 0;               // 0: a new disease
    QString name;             // column text
    QString typ;
    QString beschreibung;     // RTF
    QString skizze;           // skizze_dateiname: the file's name in "sonst"
};

// The row; a missing row gives an empty disease with the id 0.
TKrankheit ladeKrankheit(TDBase& db, int id);
// Every type used so far, sorted (the empty one included when a row has it).
QStringList krankheitsTypen(TDBase& db);

// The folder of the sketches: sDatenPfad + "sonst/".
QString skizzenOrdner();
// The full path of a stored sketch name; empty when the name is no bare file
// name (a folder part, "..", a drive) and for an empty name.
QString skizzenPfad(const QString& dateiname);
// The file name for a disease: its name with every character other than
// letters, digits, blank, "-" and "_" replaced by "_" (a name left without
// letters or digits becomes "Krankheit" and the id), then the extension
// (".jpg", taken from the picture's name; empty for none).
QString skizzenDateiname(const QString& name, const QString& endung, int id);
// The extension of a file name, the dot included; empty without one.
QString dateiEndung(const QString& dateiname);

// What happens to the sketch when the disease is saved.
struct TSkizzenAenderung {
    QString neuesBild;       // a picture chosen: its full path, copied into "sonst"
    bool loeschen = false;   // "Löschen": the sketch is removed
};

// Saves the disease in one transaction and returns its id. A chosen picture
// is copied into "sonst" under the disease's file name (with "_" and the id
// when another row names that file already); a renamed disease takes its
// sketch file along; the file of a sketch replaced or removed is deleted.
// A file that another row names as well is never deleted or taken away: a
// renamed disease then takes a copy under its new name. A new disease saved
// without a picture names no file. When the picture cannot be copied,
// nothing is saved and EFehler says why; when the old file cannot be renamed
// (or copied) the row keeps the old file name, so the picture is still found. With `gezeigt`, the disease as the editor showed it, a
// stored disease gets only the columns the user changed since: a NULL type
// stays NULL, a description stays in the form it was stored in.
int speichereKrankheit(TDBase& db, const TKrankheit& krankheit, const TSkizzenAenderung& skizze,
                       const std::optional<TKrankheit>& gezeigt = std::nullopt);
