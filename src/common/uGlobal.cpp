#include "uGlobal.h"

QString sProgPfad;
QString sDatenPfad;
QString sIniDatei;
QString sReportPfad = QStringLiteral("reports");
QString sOriginalPfad;
QString sSprache;
QString sSpracheKurz;
QString sLand;
QString sVersion;
QString sRechnerID;
QString sBenutzer;
bool bStartAbbruch = false;
bool bDebug = false;
