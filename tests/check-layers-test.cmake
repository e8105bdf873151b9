# Runs scripts/check-layers.cmake over a small tree of its own: every
# spelling that would slip past the layers is refused with its file and rule,
# the allowed ones pass, and a clean tree leaves the build's stamp.
#   cmake -DPRUEFUNG=<check-layers.cmake> -DORDNER=<scratch folder> -P check-layers-test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ORDNER})

function(schreibe datei inhalt)
  file(WRITE ${ORDNER}/src/${datei} "${inhalt}\n")
endfunction()
function(pruefe ergebnis_var ausgabe_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLEN=${ORDNER}/src -DLOGIK=orders|data/generators
                          -DSTEMPEL=${ORDNER}/stempel -P ${PRUEFUNG}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  set(${ergebnis_var} ${ergebnis} PARENT_SCOPE)
  set(${ausgabe_var} "${ausgabe}" PARENT_SCOPE)
endfunction()

# Allowed: bare names, Qt's non-widget modules, the system's headers by their
# path, comments around a name, widgets in a window folder.
schreibe(orders/gut.cpp "#include \"auftragU.h\"\n#include <QString>\n#include <QtGui/QColor>\n#include <sys/stat.h>
#include <libical/ical.h>\n#include /* Grund */ \"kasseU.h\"  // und warum\n// #include <QtWidgets/QWidget>")
schreibe(orders/ui/fenster.cpp "#include <QtWidgets/QWidget>\n#include \"ufrmAuftrag.h\"\n#include <qt6/QtWidgets/QLabel>")
pruefe(ergebnis ausgabe)
if(NOT ergebnis EQUAL 0 OR NOT EXISTS ${ORDNER}/stempel)
  message(FATAL_ERROR "a clean tree was refused:\n${ausgabe}")
endif()

set(verstoesse
  "orders/hinauf.cpp|#include \"../orders/auftragU.h\"|src/orders/hinauf.cpp: \"../orders/auftragU.h\": an include names a bare header"
  "orders/tief.h|#  include \"../../orders/ui/ufrmAuftrag.h\"|src/orders/tief.h: \"../../orders/ui/ufrmAuftrag.h\": an include names"
  "orders/hinab.cpp|#include \"ui/ufrmAuftrag.h\"|src/orders/hinab.cpp: \"ui/ufrmAuftrag.h\": an include names"
  "orders/ui/quer.cpp|#include \"../../finance/ui/ufrmKasse.h\"|src/orders/ui/quer.cpp: \"../../finance/ui/ufrmKasse.h\": an include names"
  "orders/widget.cpp|#include <QtWidgets/QWidget>|src/orders/widget.cpp: <QtWidgets/QWidget>: a logic folder [(]src/orders[)] includes no widget"
  "orders/modul.h|#include <QtWidgets>|src/orders/modul.h: <QtWidgets>: a logic folder"
  "data/generators/drucker.cpp|#include <QtPrintSupport/QPrinter>|src/data/generators/drucker.cpp: <QtPrintSupport/QPrinter>: a logic folder"
  "orders/qt6.cpp|#include <qt6/QtWidgets/QWidget>|src/orders/qt6.cpp: <qt6/QtWidgets/QWidget>: a logic folder"
  "orders/absolut.cpp|#include </usr/include/qt6/QtCharts/QChart>|src/orders/absolut.cpp: </usr/include/qt6/QtCharts/QChart>: a logic folder"
  "orders/kommentar.cpp|#include /* Fenster */ <QtWidgets/QWidget>|src/orders/kommentar.cpp: <QtWidgets/QWidget>: a logic folder"
  "orders/davor.cpp|/* alt */ # /* neu */ include <QtWidgets/QDialog>|src/orders/davor.cpp: <QtWidgets/QDialog>: a logic folder"
  "orders/digraph.cpp|%:include <QtSvgWidgets/QSvgWidget>|src/orders/digraph.cpp: <QtSvgWidgets/QSvgWidget>: a logic folder"
  "orders/makro.cpp|#include QT_STRINGIFY(QtWidgets/QWidget)|src/orders/makro.cpp: #include QT_STRINGIFY[(]QtWidgets/QWidget[)]: an include names its header in quotes or angle brackets, never through a macro"
  "orders/offen.cpp|#include /* bis zur Zeile danach|src/orders/offen.cpp: #include /[*] bis zur Zeile danach: an include names its header"
  "orders/modulzurueck.cpp|#include <QtCore/../QtWidgets/QWidget>|src/orders/modulzurueck.cpp: <QtCore/[.][.]/QtWidgets/QWidget>: an include in angle brackets names a system or Qt header"
  "orders/ui/winkel.cpp|#include <../../orders/ui/ufrmAuftrag.h>|src/orders/ui/winkel.cpp: <[.][.]/[.][.]/orders/ui/ufrmAuftrag.h>: an include in angle brackets"
  "orders/winkelui.cpp|#include <ui/ufrmAuftrag.h>|src/orders/winkelui.cpp: <ui/ufrmAuftrag.h>: an include in angle brackets"
  "orders/ui/quer2.cpp|#include <finance/ui/ufrmKasse.h>|src/orders/ui/quer2.cpp: <finance/ui/ufrmKasse.h>: an include in angle brackets"
  "shell/src.cpp|#include <src/orders/auftragU.h>|src/shell/src.cpp: <src/orders/auftragU.h>: an include in angle brackets"
  "addresses/ui/import.cpp|#import <../../orders/ui/ufrmAuftrag.h>|src/addresses/ui/import.cpp: #import <[.][.]/[.][.]/orders/ui/ufrmAuftrag.h>: a header is included with #include, never #import"
  "addresses/ui/fortgesetzt.cpp|#\\\ninclude <../../orders/ui/ufrmAuftrag.h>|src/addresses/ui/fortgesetzt.cpp: #\\\\: a directive is written with its name on the line of its \"#\""
  "addresses/ui/halb.cpp|  %:inc\\\nlude \"../../orders/ui/ufrmAuftrag.h\"|src/addresses/ui/halb.cpp: %:inc\\\\: a directive is written")
foreach(fall ${verstoesse})
  string(REPLACE "|" ";" fall "${fall}")
  list(GET fall 0 datei)
  list(GET fall 1 zeile)
  schreibe(${datei} "${zeile}")
endforeach()
file(REMOVE ${ORDNER}/stempel)
pruefe(ergebnis ausgabe)
if(ergebnis EQUAL 0 OR EXISTS ${ORDNER}/stempel)
  message(FATAL_ERROR "includes that break the layers passed:\n${ausgabe}")
endif()
foreach(fall ${verstoesse})
  string(REPLACE "|" ";" fall "${fall}")
  list(GET fall 2 meldung)
  if(NOT ausgabe MATCHES "${meldung}")
    message(FATAL_ERROR "no message \"${meldung}\" in:\n${ausgabe}")
  endif()
endforeach()
if(ausgabe MATCHES "gut[.]cpp|fenster[.]cpp")
  message(FATAL_ERROR "an allowed include was refused:\n${ausgabe}")
endif()
