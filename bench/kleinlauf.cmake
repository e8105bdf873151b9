# Runs every bench it is given at its small size (BENCH_KLEIN=1, see
# BenchStart.h) and fails when one stops or ends with an error, when it
# lacks one of the ratio lines the table names for it or prints one the
# table does not name, or when a ratio is no number ("nan", "inf"). It shows
# that each bench still runs and measures all it measured; its times say
# nothing at this size and are not looked at.
#
#   cmake -DBENCHES=<program|program|...> -DTABELLE=<file> -P kleinlauf.cmake
#
# The table (written from bench/CMakeLists.txt) has one line per ratio line
# a bench prints, "<bench>=<name>": the bench by its program's name, the
# ratio line by how it begins, up to its colon or its first parenthesis
# ("cash_book_year" for "cash_book_year: ours … ms, baseline … ms, ratio …").
# A line belongs to the longest name it begins with; a bench that prints two
# lines of one name has that name twice in the table.
cmake_minimum_required(VERSION 3.25)
if(NOT BENCHES OR NOT TABELLE)
  message(FATAL_ERROR "kleinlauf.cmake needs -DBENCHES and -DTABELLE")
endif()
file(STRINGS ${TABELLE} tabelle ENCODING UTF-8)
string(REPLACE "|" ";" benches "${BENCHES}")
set(fehler "")
foreach(programm ${benches})
  get_filename_component(name ${programm} NAME)
  set(erwartet "")
  foreach(eintrag ${tabelle})
    if(eintrag MATCHES "^${name}=(.+)$")
      list(APPEND erwartet "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT erwartet)
    string(APPEND fehler "${name}: the table names none of its ratio lines\n")
    continue()
  endif()
  execute_process(COMMAND ${programm} RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehlerausgabe
                  TIMEOUT 60)
  if(NOT ergebnis EQUAL 0)
    string(APPEND fehler "${name}: ended with ${ergebnis}\n${ausgabe}${fehlerausgabe}\n")
    continue()
  endif()
  string(REPLACE ";" "," ausgabe_als_text "${ausgabe}")
  string(REGEX MATCHALL "[^\n]*ratio [^\n]*" zeilen "${ausgabe_als_text}")
  set(offen ${erwartet})
  set(probleme "")
  foreach(zeile ${zeilen})
    set(linie "")
    foreach(kandidat ${erwartet})
      string(LENGTH "${kandidat}" laenge)
      string(SUBSTRING "${zeile}" 0 ${laenge} anfang)
      string(LENGTH "${linie}" bisher)
      if(anfang STREQUAL kandidat AND laenge GREATER bisher)
        set(linie "${kandidat}")
      endif()
    endforeach()
    string(REGEX MATCH "ratio ([^ ,]*)" treffer "${zeile}")
    set(verhaeltnis "${CMAKE_MATCH_1}")
    if(NOT linie)
      string(APPEND probleme "  a ratio line the table does not name: ${zeile}\n")
      continue()
    endif()
    list(FIND offen "${linie}" stelle)
    if(stelle LESS 0)
      string(APPEND probleme "  one ratio line \"${linie}\" more than the table names: ${zeile}\n")
    else()
      list(REMOVE_AT offen ${stelle})
    endif()
    if(NOT verhaeltnis MATCHES "^[0-9]+([.][0-9]+)?([eE][-+]?[0-9]+)?$")
      string(APPEND probleme "  the ratio of \"${linie}\" is no number: ratio ${verhaeltnis}\n")
    endif()
  endforeach()
  foreach(linie ${offen})
    string(APPEND probleme "  no ratio line \"${linie}\"\n")
  endforeach()
  if(probleme)
    string(APPEND fehler "${name}:\n${probleme}${ausgabe}${fehlerausgabe}\n")
  else()
    list(LENGTH erwartet anzahl)
    message(STATUS "${name}: ${anzahl} ratio lines")
  endif()
endforeach()
if(fehler)
  message(FATAL_ERROR "Benches that no longer run or measure less:\n${fehler}")
endif()
