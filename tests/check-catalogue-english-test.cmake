# Runs scripts/check-catalogue-english.cmake over a small tree of its own:
# texts with an entry pass, a text in two pieces counts as the joined text and
# a text handed over in a variable is not seen; a text without an entry, one
# whose entry is fuzzy or empty, and one asked for in a context that only the
# plain entry has are refused and named with their place.
#   cmake -DPRUEFUNG=<check-catalogue-english.cmake> -DXGETTEXT=<xgettext> -DMSGCAT=<msgcat>
#         -DMSGMERGE=<msgmerge> -DMSGATTRIB=<msgattrib> -DORDNER=<scratch folder> -P check-catalogue-english-test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ORDNER})

function(pruefe ergebnis_var ausgabe_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${XGETTEXT} -DMSGCAT=${MSGCAT} -DMSGMERGE=${MSGMERGE}
                          -DMSGATTRIB=${MSGATTRIB} -DWURZEL=${ORDNER} -DKATALOG=${ORDNER}/locale/en
                          -DORDNER=${ORDNER}/arbeit -P ${PRUEFUNG}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  set(${ergebnis_var} ${ergebnis} PARENT_SCOPE)
  set(${ausgabe_var} "${ausgabe}" PARENT_SCOPE)
endfunction()

set(kopf "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")
file(WRITE ${ORDNER}/locale/en/a.po "${kopf}msgid \"Kunde\"\nmsgstr \"Customer\"\n\n"
                                    "msgid \"Möchten Sie\\nanbinden?\"\nmsgstr \"Link?\"\n")
file(WRITE ${ORDNER}/locale/en/b.po "${kopf}msgctxt \"Schlagwort\"\nmsgid \"Tag\"\nmsgstr \"Keyword\"\n\n"
                                    "msgid \"Stornieren\"\nmsgstr \"Cancel\"\n\n"
                                    "#, fuzzy\nmsgid \"Unscharf\"\nmsgstr \"Fuzzy\"\n\n"
                                    "msgid \"Leer\"\nmsgstr \"\"\n")
file(WRITE ${ORDNER}/src/ui/a.cpp "QString a() { return _(\"Kunde\") + _(\"Möchten Sie\\n\"\n"
                                  "                                       \"anbinden?\"); }\n"
                                  "QString b(const char* wort) { return _(\"Schlagwort\", \"Tag\") + _(wort); }\n")
pruefe(ergebnis ausgabe)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "texts that all have an entry were refused:\n${ausgabe}")
endif()

file(WRITE ${ORDNER}/src/b.h "inline QString c() { return _(\"Fehlt\") + _(\"Unscharf\") + _(\"Leer\")\n"
                             "    + _(\"Kasse\", \"Stornieren\"); }\n")
pruefe(ergebnis ausgabe)
if(ergebnis EQUAL 0)
  message(FATAL_ERROR "texts without an entry were let through:\n${ausgabe}")
endif()
foreach(erwartet "src/b.h:1" "msgid \"Fehlt\"" "msgid \"Unscharf\"" "msgid \"Leer\"" "msgctxt \"Kasse\"")
  string(FIND "${ausgabe}" "${erwartet}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "the refusal does not name ${erwartet}:\n${ausgabe}")
  endif()
endforeach()
foreach(frei "msgid \"Kunde\"" "anbinden" "Schlagwort")
  string(FIND "${ausgabe}" "${frei}" stelle)
  if(NOT stelle EQUAL -1)
    message(FATAL_ERROR "the refusal names ${frei}, which has an entry:\n${ausgabe}")
  endif()
endforeach()
