#pragma once
// Program-wide values shared by the windows: folders, language, identity.
#include <QString>

extern QString sProgPfad;      // folder of the program file, with trailing '/'
extern QString sDatenPfad;     // data folder, with trailing '/'
extern QString sIniDatei;      // full path of the main ini
extern QString sReportPfad;
extern QString sOriginalPfad;
extern QString sSprache;
extern QString sSpracheKurz;
extern QString sLand;
extern QString sVersion;
extern QString sRechnerID;
extern QString sBenutzer;
extern bool bStartAbbruch;
extern bool bDebug;
