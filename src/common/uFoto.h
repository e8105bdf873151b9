#pragma once
// Photo and video files of the records: they lie in the folder "photos" of
// the data folder, named by a record prefix ("pferd" and the horse id; for
// its videos "pferd", the id and "v"), "_", a letter suffix and the
// extension. The suffixes run a … z, za … zz, zza …, so each new file sorts
// after all earlier ones of the record.
#include <QString>

// sDatenPfad + "photos", without trailing separator.
QString fotoOrdner();

// The suffix that follows `bisher`: its last letter moved on by one, or "a"
// appended after a "z" (c gives d, z gives za, zz gives zza); "a" for none.
QString folgendeFotoEndung(const QString& bisher);

// The suffix for the record's next file. Creates the photos folder when it
// is missing (EFehler when that fails). The prefix may carry a leading
// separator ("\pferd12" as older callers pass it).
QString naechsteFotoEndung(const QString& praefix);
