# Refuses the includes that would slip past the layers of src/ (see
# "Layers and folders" in docs/architecture.md). Each library's include
# folder is its own flat folder, so a bare name finds only its own headers and
# those of the libraries it links; a widget in a logic library fails to build.
# Two spellings would get round that and still build the program:
#   - a quoted include with a path ("../orders/auftragU.h",
#     "ui/ufrmAuftrag.h"): it reaches any folder, whatever the library links;
#   - a Qt header by its module path (<QtWidgets/QWidget>): Qt Core's include
#     folder holds every module's folder.
# So no quoted include in src/ names a path, and no logic folder includes a
# header of Qt's widget modules under any spelling.
#
#   cmake -DQUELLEN=<src folder> -DLOGIK=<folder|folder|...> [-DSTEMPEL=<file>] -P check-layers.cmake
#
# LOGIK names the logic folders relative to QUELLEN; STEMPEL is touched when
# nothing is refused, so the build runs the check again only after a change.
cmake_minimum_required(VERSION 3.25)
if(NOT QUELLEN OR NOT DEFINED LOGIK)
  message(FATAL_ERROR "check-layers.cmake needs -DQUELLEN and -DLOGIK")
endif()
string(REPLACE "|" ";" logik_ordner "${LOGIK}")
set(widget_module "QtWidgets|QtPrintSupport|QtCharts|QtSvgWidgets|QtOpenGLWidgets")

file(GLOB_RECURSE dateien RELATIVE ${QUELLEN} ${QUELLEN}/*.cpp ${QUELLEN}/*.h)
list(SORT dateien)
set(verstoesse "")
foreach(datei ${dateien})
  get_filename_component(ordner ${datei} DIRECTORY)
  set(ist_logik OFF)
  if(ordner IN_LIST logik_ordner)
    set(ist_logik ON)
  endif()
  file(STRINGS ${QUELLEN}/${datei} zeilen REGEX "^[ \t]*#[ \t]*include")
  foreach(zeile ${zeilen})
    if(zeile MATCHES "#[ \t]*include[ \t]*\"([^\"]*[/\\\\][^\"]*)\"")
      string(APPEND verstoesse
        "src/${datei}: \"${CMAKE_MATCH_1}\": an include names a bare header of this library or of one it links, never a path\n")
    elseif(ist_logik AND zeile MATCHES "#[ \t]*include[ \t]*<((${widget_module})(/[^>]*)?)>")
      string(APPEND verstoesse
        "src/${datei}: <${CMAKE_MATCH_1}>: a logic folder (src/${ordner}) includes no widget; a window belongs in src/<subsystem>/ui\n")
    endif()
  endforeach()
endforeach()

if(verstoesse)
  # Unformatted, so that each refusal stays one line with its file.
  message(NOTICE "Includes that break the layers:\n${verstoesse}")
  message(FATAL_ERROR "The layers' includes were refused (the lines above name each file and rule).")
endif()
if(STEMPEL)
  file(TOUCH ${STEMPEL})
endif()
