#pragma once
// A stand-in for the DATEV converter in the data folder's DATEV folder, with
// the converter's files an installation holds beside it: it leaves its
// result files in the folder it runs in (ED00002 for the master data), writes
// its protocol, and ends with the exit code written in the file "ende" (0
// without one).
#include "TestDateien.h"
#include "fibuLaufU.h"

#include <QFile>

inline void installiereKonverter()
{
    const QString ordner = datevOrdner();
    const QString programm = ordner + QStringLiteral("/Damo32.exe");
    schreibeDatei(programm,
                  "#!/bin/sh\n"
                  "case \"$1\" in\n"
                  "  /F:OPOS-ST-KNE) echo stamm > ED00002 ;;\n"
                  "  /F:FBOP-BW-KNE) echo kopf > EV01; echo daten > ED00001 ;;\n"
                  "  *) exit 9 ;;\n"
                  "esac\n"
                  "echo \"Lauf $1\" >> Damo32.prt\n"
                  "[ -f ende ] && exit $(cat ende)\n"
                  "exit 0\n");
    QFile(programm).setPermissions(QFile(programm).permissions() | QFileDevice::ExeOwner);
    schreibeDatei(ordner + QStringLiteral("/Damo32.ini"), "[Einstellungen]\r\n");
    schreibeDatei(ordner + QStringLiteral("/input32.ini"));
    schreibeDatei(ordner + QStringLiteral("/output32.ini"));
}
