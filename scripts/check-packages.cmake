# Holds that every name of the package list of scripts/install-deps.sh is a
# package that dpkg reports "install ok installed". The script skips apt-get
# only when dpkg says so of every name; a name that another package only
# provides (libqt6svg6-dev, provided by qt6-svg-dev) or a virtual one is never
# reported installed, so every run of the build and test scripts would call
# apt-get, which needs root and the package registry and fails while another
# apt-get holds the lock.
#
# The list is the bash array "packages=( … )": the words from its opening
# bracket to the closing one, comments ("#" at the start of a word, to the
# end of the line) left out. Each must be a plain Debian package name.
#
#   cmake -DSKRIPT=<install-deps.sh> -DDPKG_QUERY=<dpkg-query> -P check-packages.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SKRIPT OR NOT DPKG_QUERY)
  message(FATAL_ERROR "check-packages.cmake needs -DSKRIPT and -DDPKG_QUERY")
endif()

# The reason on lines of its own (an error's text is wrapped), then the stop.
function(lehne_ab grund)
  message(NOTICE "${grund}")
  message(FATAL_ERROR "The package list of ${SKRIPT} was refused (see above).")
endfunction()

file(READ ${SKRIPT} inhalt)
string(FIND "${inhalt}" "packages=(" anfang)
if(anfang EQUAL -1)
  lehne_ab("${SKRIPT} holds no package list \"packages=( … )\".")
endif()
math(EXPR anfang "${anfang} + 10")
string(SUBSTRING "${inhalt}" ${anfang} -1 inhalt)
# Lists split at ";" and bind at brackets: the rest of the script holds both.
string(REPLACE ";" " " inhalt "${inhalt}")
string(REPLACE "[" " " inhalt "${inhalt}")
string(REPLACE "]" " " inhalt "${inhalt}")
string(REPLACE "\n" ";" zeilen "${inhalt}")
set(namen "")
set(geschlossen FALSE)
foreach(zeile IN LISTS zeilen)
  string(REGEX REPLACE "(^|[ \t])#.*" "" zeile "${zeile}")
  string(FIND "${zeile}" ")" ende)
  if(NOT ende EQUAL -1)
    string(SUBSTRING "${zeile}" 0 ${ende} zeile)
    set(geschlossen TRUE)
  endif()
  string(REGEX MATCHALL "[^ \t]+" woerter "${zeile}")
  list(APPEND namen ${woerter})
  if(geschlossen)
    break()
  endif()
endforeach()
if(NOT geschlossen OR NOT namen)
  lehne_ab("The package list of ${SKRIPT} is not closed or empty.")
endif()

set(fehler "")
foreach(name IN LISTS namen)
  if(NOT name MATCHES "^[a-z0-9][a-z0-9+.-]+$")
    string(APPEND fehler "  ${name}: no plain package name\n")
    continue()
  endif()
  execute_process(COMMAND ${DPKG_QUERY} -W "-f=\${Status}" ${name}
                  OUTPUT_VARIABLE status ERROR_VARIABLE grund RESULT_VARIABLE ergebnis)
  if(NOT status MATCHES "install ok installed")
    string(STRIP "${status}${grund}" grund)
    string(APPEND fehler "  ${name}: ${grund}\n")
  endif()
endforeach()
if(fehler)
  lehne_ab("Names of the package list of ${SKRIPT} that dpkg does not report installed:\n${fehler}\
Name the package itself (dpkg -S <file> names it), not one it provides: with such a name every run calls apt-get.")
endif()
list(LENGTH namen anzahl)
message(STATUS "${anzahl} packages, each installed.")
