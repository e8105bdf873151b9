# Checks the layers on what the compiler really read, whatever the spelling
# of an include (see "Layers and folders" in docs/architecture.md): Ninja
# keeps, for every object, the list of headers the compiler wrote while
# building it.
#   - No object of a logic library (one without Qt6::Widgets) may depend on a
#     header of Qt's widget modules, on any header in a folder named "ui", or
#     on a header of src/controls or src/shell.
#   - No object of a window library may depend on a header of a ui folder of
#     src other than those its links reach: its own, those of the window
#     libraries it links and theirs (finance/ui reads printing/ui, every one
#     common/ui); another subsystem's window is opened through the registry.
# Each finding names the object and the header.
#
#   cmake -DNINJA=<ninja> -DBAU=<build folder> -DQUELLEN=<src folder> -DLOGIK=<library|library|...>
#         -DFENSTER=<library=ui folder,ui folder,...|...> -P check-layers-deps.cmake
#
# The ui folders are named relative to QUELLEN ("finance/ui"). Every library
# must have objects with a recorded list, so an unbuilt tree fails instead of
# passing with nothing read.
cmake_minimum_required(VERSION 3.25)
if(NOT NINJA OR NOT BAU OR NOT QUELLEN OR NOT LOGIK OR NOT FENSTER)
  message(FATAL_ERROR "check-layers-deps.cmake needs -DNINJA, -DBAU, -DQUELLEN, -DLOGIK and -DFENSTER")
endif()
string(REPLACE "|" ";" logik "${LOGIK}")
set(fenster "")
string(REPLACE "|" ";" fenster_eintraege "${FENSTER}")
foreach(eintrag ${fenster_eintraege})
  string(REGEX MATCH "^([^=]+)=(.*)$" treffer "${eintrag}")
  list(APPEND fenster ${CMAKE_MATCH_1})
  string(REPLACE "," ";" erlaubt_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
set(bibliotheken ${logik} ${fenster})
list(JOIN bibliotheken "|" bibliotheken_muster)
set(widget_verboten "(^|/)(QtWidgets|QtPrintSupport|QtCharts|QtSvgWidgets|QtOpenGLWidgets|ui)/")
# A header of src as the compiler names it: by its absolute path, or relative
# to the build folder.
file(RELATIVE_PATH quellen_relativ ${BAU} ${QUELLEN})
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" quellen_muster "${QUELLEN}")
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" relativ_muster "${quellen_relativ}")
set(quelle "^(${quellen_muster}|${relativ_muster})/")

execute_process(COMMAND ${NINJA} -C ${BAU} -t targets all
                OUTPUT_VARIABLE ziele RESULT_VARIABLE ergebnis ERROR_VARIABLE fehler)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "ninja -t targets failed: ${fehler}")
endif()
string(REGEX MATCHALL "[^\n]*CMakeFiles/(${bibliotheken_muster})[.]dir/[^\n:]*[.]o:" objekte "${ziele}")
list(TRANSFORM objekte REPLACE ":$" "")
if(NOT objekte)
  message(FATAL_ERROR "no object of the libraries (${LOGIK}|${FENSTER}) in ${BAU}")
endif()

execute_process(COMMAND ${NINJA} -C ${BAU} -t deps ${objekte}
                OUTPUT_VARIABLE deps RESULT_VARIABLE ergebnis ERROR_VARIABLE fehler)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "ninja -t deps failed: ${fehler}")
endif()
string(REPLACE ";" "\\;" deps "${deps}")
string(REPLACE "\n" ";" zeilen "${deps}")

set(verstoesse "")
set(gelesen "")
set(objekt "")
set(bibliothek "")
foreach(zeile ${zeilen})
  if(zeile MATCHES "^([^ ].*[.]o): #deps [1-9]")
    set(objekt "${CMAKE_MATCH_1}")
    set(bibliothek "")
    if(objekt MATCHES "CMakeFiles/([^/]+)[.]dir/")
      set(bibliothek ${CMAKE_MATCH_1})
      list(APPEND gelesen ${bibliothek})
    endif()
    continue()
  elseif(zeile MATCHES "^[^ ]")
    set(objekt "")
    continue()
  endif()
  if(NOT objekt)
    continue()
  endif()
  string(STRIP "${zeile}" kopf)
  if(bibliothek IN_LIST logik)
    if(kopf MATCHES "${widget_verboten}" OR kopf MATCHES "${quelle}(controls|shell)/")
      string(APPEND verstoesse "${objekt}: ${kopf}\n")
    endif()
  elseif(kopf MATCHES "${quelle}(.+/ui)/[^/]+$")
    set(ordner "${CMAKE_MATCH_2}")
    if(NOT ordner IN_LIST erlaubt_${bibliothek})
      list(JOIN erlaubt_${bibliothek} ", " erlaubt)
      string(APPEND verstoesse "${objekt}: ${kopf} (${bibliothek} reaches the ui folders ${erlaubt})\n")
    endif()
  endif()
endforeach()

set(ungelesen ${bibliotheken})
list(REMOVE_ITEM ungelesen ${gelesen})
if(ungelesen)
  message(FATAL_ERROR "no recorded header list for the objects of ${ungelesen}: build ${BAU} first")
endif()
if(verstoesse)
  message(NOTICE "Objects that read a header their layer may not:\n${verstoesse}")
  message(FATAL_ERROR "A logic library depends on a widget, a ui folder, src/controls or src/shell, or a window "
                      "library on another subsystem's windows (the lines above name each object and header).")
endif()
list(LENGTH objekte anzahl)
message(STATUS "${anzahl} objects of the logic and window libraries read only the headers their layers allow")
