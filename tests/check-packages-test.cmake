# Runs scripts/check-packages.cmake over package lists of its own, with a
# dpkg-query of its own that knows a few installed packages: a list spread
# over lines, with comments (one holding a bracket) and the closing bracket
# followed by a comment, passes; a name only provided by another package, a
# word that is no package name, an empty list and a script without one are
# refused, each named.
#   cmake -DPRUEFUNG=<check-packages.cmake> -DORDNER=<scratch folder> -P check-packages-test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})

# Answers as dpkg-query -W -f='${Status}' does: the status of an installed
# package, else its error and exit code.
file(WRITE ${ORDNER}/dpkg-query
  "#!/bin/sh\n"
  "for name; do :; done\n"
  "case \" g++ qt6-svg-dev rclone libzip-dev \" in\n"
  "  *\" $name \"*) printf 'install ok installed' ;;\n"
  "  *) echo \"dpkg-query: no packages found matching $name\" >&2; exit 1 ;;\n"
  "esac\n")
file(CHMOD ${ORDNER}/dpkg-query PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(pruefe liste ergebnis_var ausgabe_var)
  file(WRITE ${ORDNER}/install-deps.sh
    "#!/usr/bin/env bash\nset -euo pipefail\n${liste}\n"
    "missing=()\nfor p in \"\${packages[@]}\"; do :; done  # [not] the list\n"
    "if [ \${#missing[@]} -gt 0 ]; then apt-get install \"\${missing[@]}\"; fi\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSKRIPT=${ORDNER}/install-deps.sh -DDPKG_QUERY=${ORDNER}/dpkg-query
                          -P ${PRUEFUNG}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  set(${ergebnis_var} ${ergebnis} PARENT_SCOPE)
  set(${ausgabe_var} "${ausgabe}" PARENT_SCOPE)
endfunction()

pruefe("packages=(g++  # the compiler (C++20)\n          qt6-svg-dev\n  libzip-dev\n          rclone)  # rclone: the tests' server"
       ergebnis ausgabe)
if(NOT ergebnis EQUAL 0 OR NOT ausgabe MATCHES "4 packages, each installed")
  message(FATAL_ERROR "a list of installed packages was refused:\n${ausgabe}")
endif()

# Refused: the list, and what the message must name.
set(faelle
  "packages=(g++ libqt6svg6-dev\n  rclone)@@libqt6svg6-dev: dpkg-query: no packages found matching libqt6svg6-dev"
  "packages=(g++ \"rclone\")@@\"rclone\": no plain package name"
  "packages=()@@is not closed or empty"
  "pakete=(g++)@@holds no package list")
foreach(fall ${faelle})
  string(REPLACE "@@" ";" fall "${fall}")
  list(GET fall 0 liste)
  list(GET fall 1 meldung)
  pruefe("${liste}" ergebnis ausgabe)
  string(FIND "${ausgabe}" "${meldung}" stelle)
  if(ergebnis EQUAL 0 OR stelle EQUAL -1)
    message(FATAL_ERROR "\"${liste}\" was not refused with \"${meldung}\":\n${ausgabe}")
  endif()
endforeach()
