# Runs every bench it is given at its small size (BENCH_KLEIN=1, see
# BenchStart.h) and fails when one stops, ends with an error or prints no
# ratio line (or a ratio that is no number). It shows that each bench still
# runs; its times say nothing at this size and are not looked at.
#
#   cmake -DBENCHES=<program|program|...> -P kleinlauf.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT BENCHES)
  message(FATAL_ERROR "kleinlauf.cmake needs -DBENCHES")
endif()
string(REPLACE "|" ";" benches "${BENCHES}")
set(fehler "")
foreach(programm ${benches})
  get_filename_component(name ${programm} NAME)
  execute_process(COMMAND ${programm} RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehlerausgabe
                  TIMEOUT 60)
  string(REGEX MATCHALL "[^\n]*ratio [^\n]*" verhaeltnisse "${ausgabe}")
  if(NOT ergebnis EQUAL 0)
    string(APPEND fehler "${name}: ended with ${ergebnis}\n${ausgabe}${fehlerausgabe}\n")
  elseif(NOT ausgabe MATCHES "ratio [0-9]")
    string(APPEND fehler "${name}: no ratio line\n${ausgabe}${fehlerausgabe}\n")
  elseif(ausgabe MATCHES "ratio -?(nan|inf)")
    string(APPEND fehler "${name}: a ratio that is no number\n${ausgabe}\n")
  else()
    list(LENGTH verhaeltnisse anzahl)
    message(STATUS "${name}: ${anzahl} ratio lines")
  endif()
endforeach()
if(fehler)
  message(FATAL_ERROR "Benches that no longer run:\n${fehler}")
endif()
