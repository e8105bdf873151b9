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

# Allowed: bare names, Qt's non-widget modules, widgets in a window folder.
schreibe(orders/gut.cpp "#include \"auftragU.h\"\n#include <QString>\n#include <QtGui/QColor>")
schreibe(orders/ui/fenster.cpp "#include <QtWidgets/QWidget>\n#include \"ufrmAuftrag.h\"")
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
  "data/generators/drucker.cpp|#include <QtPrintSupport/QPrinter>|src/data/generators/drucker.cpp: <QtPrintSupport/QPrinter>: a logic folder")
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
