# Runs scripts/check-catalogue.cmake over small catalogues of its own: a text
# that two files translate differently is refused with both translations;
# the same translation twice, a context of its own, a text with a ";" and
# headers that differ pass.
#   cmake -DPRUEFUNG=<check-catalogue.cmake> -DMSGCAT=<msgcat> -DORDNER=<scratch folder> -P check-catalogue-test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ORDNER})

function(schreibe datei kopf inhalt)
  file(WRITE ${ORDNER}/${datei} "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n${kopf}\n${inhalt}\n")
endfunction()
function(pruefe ergebnis_var ausgabe_var)
  file(GLOB teile ${ORDNER}/*.po)
  string(REPLACE ";" "|" teile "${teile}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DMSGCAT=${MSGCAT} -DTEILE=${teile} -DAUSGABE=${ORDNER}/gesamt
                          -P ${PRUEFUNG}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  set(${ergebnis_var} ${ergebnis} PARENT_SCOPE)
  set(${ausgabe_var} "${ausgabe}" PARENT_SCOPE)
endfunction()

set(gemeinsam "msgid \"Kunde\"\nmsgstr \"Customer\"\n\nmsgid \"A; B\"\nmsgstr \"A; B\"\n")
schreibe(a.po "\"Language: en\\n\"\n" "${gemeinsam}\nmsgid \"Tag\"\nmsgstr \"Day\"\n")
schreibe(b.po "" "${gemeinsam}\nmsgctxt \"Schlagwort\"\nmsgid \"Tag\"\nmsgstr \"Keyword\"\n")
pruefe(ergebnis ausgabe)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "catalogues without a clash were refused:\n${ausgabe}")
endif()

schreibe(c.po "" "msgid \"Gesamt\"\nmsgstr \"Total\"\n\nmsgctxt \"Schlagwort\"\nmsgid \"Tag\"\nmsgstr \"Tag\"\n")
schreibe(d.po "" "msgid \"Gesamt\"\nmsgstr \"Overview\"\n")
pruefe(ergebnis ausgabe)
if(ergebnis EQUAL 0)
  message(FATAL_ERROR "two translations of one text were let through:\n${ausgabe}")
endif()
foreach(erwartet "msgid \"Gesamt\"" "Total" "Overview" "c.po" "d.po" "msgctxt \"Schlagwort\"" "Keyword")
  string(FIND "${ausgabe}" "${erwartet}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "the refusal does not name ${erwartet}:\n${ausgabe}")
  endif()
endforeach()
foreach(frei "msgid \"Kunde\"" "A; B")
  string(FIND "${ausgabe}" "${frei}" stelle)
  if(NOT stelle EQUAL -1)
    message(FATAL_ERROR "the refusal names ${frei}, which has one translation:\n${ausgabe}")
  endif()
endforeach()
