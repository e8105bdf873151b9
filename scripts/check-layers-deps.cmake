# Checks the layers on what the compiler really read, whatever the spelling
# of an include (see "Layers and folders" in docs/architecture.md): Ninja
# keeps, for every object, the list of headers the compiler wrote while
# building it. No object of a logic library (one without Qt6::Widgets) may
# depend on a header of Qt's widget modules or on any header in a folder
# named "ui". Each finding names the object and the header.
#
#   cmake -DNINJA=<ninja> -DBAU=<build folder> -DLOGIK=<library|library|...> -P check-layers-deps.cmake
#
# Every logic library must have objects with a recorded list, so an unbuilt
# tree fails instead of passing with nothing read.
cmake_minimum_required(VERSION 3.25)
if(NOT NINJA OR NOT BAU OR NOT LOGIK)
  message(FATAL_ERROR "check-layers-deps.cmake needs -DNINJA, -DBAU and -DLOGIK")
endif()
string(REPLACE "|" ";" bibliotheken "${LOGIK}")
list(JOIN bibliotheken "|" bibliotheken_muster)
set(verboten "(^|/)(QtWidgets|QtPrintSupport|QtCharts|QtSvgWidgets|QtOpenGLWidgets|ui)/")

execute_process(COMMAND ${NINJA} -C ${BAU} -t targets all
                OUTPUT_VARIABLE ziele RESULT_VARIABLE ergebnis ERROR_VARIABLE fehler)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "ninja -t targets failed: ${fehler}")
endif()
string(REGEX MATCHALL "[^\n]*CMakeFiles/(${bibliotheken_muster})[.]dir/[^\n:]*[.]o:" objekte "${ziele}")
list(TRANSFORM objekte REPLACE ":$" "")
if(NOT objekte)
  message(FATAL_ERROR "no object of the logic libraries (${LOGIK}) in ${BAU}")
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
foreach(zeile ${zeilen})
  if(zeile MATCHES "^([^ ].*[.]o): #deps [1-9]")
    set(objekt "${CMAKE_MATCH_1}")
    if(objekt MATCHES "CMakeFiles/([^/]+)[.]dir/")
      list(APPEND gelesen ${CMAKE_MATCH_1})
    endif()
  elseif(zeile MATCHES "^[^ ]")
    set(objekt "")
  elseif(objekt AND zeile MATCHES "${verboten}")
    string(STRIP "${zeile}" kopf)
    string(APPEND verstoesse "${objekt}: ${kopf}\n")
  endif()
endforeach()

set(ungelesen ${bibliotheken})
list(REMOVE_ITEM ungelesen ${gelesen})
if(ungelesen)
  message(FATAL_ERROR "no recorded header list for the objects of ${ungelesen}: build ${BAU} first")
endif()
if(verstoesse)
  message(NOTICE "Objects of a logic library that read a widget or window header:\n${verstoesse}")
  message(FATAL_ERROR "A logic library depends on a widget or a ui folder (the lines above name each object and header).")
endif()
list(LENGTH objekte anzahl)
message(STATUS "${anzahl} objects of the logic libraries read no widget or ui header")
