# Refuses the includes that would slip past the layers of src/ (see
# "Layers and folders" in docs/architecture.md). Each library's include
# folder is its own flat folder, so a bare name finds only its own headers and
# those of the libraries it links; a widget in a logic library fails to build.
# Some spellings would get round that and still build the program:
#   - an include with a path, quoted ("../orders/auftragU.h",
#     "ui/ufrmAuftrag.h") or in angle brackets (<../../orders/ui/ufrmAuftrag.h>):
#     from any include folder it climbs into any other folder of src,
#     whatever the library links;
#   - a Qt header by its module path (<QtWidgets/QWidget>,
#     <qt6/QtWidgets/QWidget>, <QtCore/../QtWidgets/QWidget>): Qt Core's
#     include folder, and the system's above it, hold every module's folder;
#   - an include whose name the preprocessor makes (#include QT_STRINGIFY(...))
#     or that a comment hides from a plain reading;
#   - #import, the compiler's other spelling of #include, and a directive
#     whose "#" or name a backslash continues on the next line ("#\" and
#     "include <...>" below it), which a reading line by line never sees.
# So no quoted include in src/ names a path; no include in angle brackets
# climbs (".."), begins with "ui/" or passes through a folder of src
# (<sys/stat.h>, <libical/ical.h> are the system's); every include names its
# header in quotes or angle brackets, comments between taken out; no
# #import and no directive line ending in its "#" or its name before a
# backslash; and no
# logic folder includes a header of Qt's widget modules, whatever folders the
# path passes through. This is the early, readable refusal; the test
# shell/schichten_kompiliert checks what the compiler really read.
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

# The names of src's folders ("orders", "ui", "generators" ...): an include in
# angle brackets that passes through one reaches a header of src by a path.
file(GLOB_RECURSE unterordner LIST_DIRECTORIES true RELATIVE ${QUELLEN} ${QUELLEN}/*)
set(ordner_namen src)
foreach(eintrag ${unterordner})
  if(IS_DIRECTORY ${QUELLEN}/${eintrag})
    get_filename_component(name ${eintrag} NAME)
    list(APPEND ordner_namen ${name})
  endif()
endforeach()
list(REMOVE_DUPLICATES ordner_namen)
list(JOIN ordner_namen "|" ordner_namen)

file(GLOB_RECURSE dateien RELATIVE ${QUELLEN} ${QUELLEN}/*.cpp ${QUELLEN}/*.h)
list(SORT dateien)
set(verstoesse "")
foreach(datei ${dateien})
  get_filename_component(ordner ${datei} DIRECTORY)
  set(ist_logik OFF)
  if(ordner IN_LIST logik_ordner)
    set(ist_logik ON)
  endif()
  # "%:" is the digraph of "#"; a comment may stand anywhere on the line.
  file(STRINGS ${QUELLEN}/${datei} zeilen REGEX "(#|%:)")
  foreach(zeile ${zeilen})
    string(REGEX REPLACE "/[*]([^*]|[*]+[^*/])*[*]+/" " " zeile "${zeile}")
    if(zeile MATCHES "^[ \t]*(#|%:)[ \t]*[A-Za-z_]*\\\\$")
      string(STRIP "${zeile}" anfang)
      string(APPEND verstoesse
        "src/${datei}: ${anfang}: a directive is written with its name on the line of its \"#\", never continued by a backslash\n")
      continue()
    endif()
    if(zeile MATCHES "^[ \t]*(#|%:)[ \t]*import(.*)$")
      string(STRIP "${CMAKE_MATCH_2}" name)
      string(APPEND verstoesse
        "src/${datei}: #import ${name}: a header is included with #include, never #import\n")
      continue()
    endif()
    if(NOT zeile MATCHES "^[ \t]*(#|%:)[ \t]*include(.*)$")
      continue()
    endif()
    string(STRIP "${CMAKE_MATCH_2}" name)
    if(name MATCHES "^\"([^\"]*)\"")
      set(pfad "${CMAKE_MATCH_1}")
      if(pfad MATCHES "[/\\]")
        string(APPEND verstoesse
          "src/${datei}: \"${pfad}\": an include names a bare header of this library or of one it links, never a path\n")
      endif()
    elseif(name MATCHES "^<([^>]*)>")
      set(pfad "${CMAKE_MATCH_1}")
      if(pfad MATCHES "(^|[/\\])[.][.]([/\\]|$)|^ui[/\\]|(^|[/\\])(${ordner_namen})[/\\]")
        string(APPEND verstoesse
          "src/${datei}: <${pfad}>: an include in angle brackets names a system or Qt header; one of src is named bare, never by a path\n")
      elseif(ist_logik AND pfad MATCHES "(^|[/\\])(${widget_module})([/\\]|$)")
        string(APPEND verstoesse
          "src/${datei}: <${pfad}>: a logic folder (src/${ordner}) includes no widget; a window belongs in src/<subsystem>/ui\n")
      endif()
    else()
      string(APPEND verstoesse
        "src/${datei}: #include ${name}: an include names its header in quotes or angle brackets, never through a macro\n")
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
