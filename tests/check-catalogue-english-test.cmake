# Runs scripts/check-catalogue-english.cmake over a small tree of its own:
# texts with an entry pass, a text in two pieces counts as the joined text and
# a text handed over in a variable is not seen; a text without an entry, one
# whose entry is fuzzy or empty, and one asked for in a context that only the
# plain entry has are refused and named with their place. Then the list of
# short texts that keep one meaning: a short text used without a context in
# two files (a table's literal counting, the context of a call not) passes
# only when it stands on the list, and is refused with its places otherwise;
# a listed text no longer used so and a list out of order are refused.
#   cmake -DPRUEFUNG=<check-catalogue-english.cmake> -DXGETTEXT=<xgettext> -DMSGCAT=<msgcat>
#         -DMSGMERGE=<msgmerge> -DMSGATTRIB=<msgattrib> -DORDNER=<scratch folder> -P check-catalogue-english-test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ORDNER})

function(pruefe ergebnis_var ausgabe_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DXGETTEXT=${XGETTEXT} -DMSGCAT=${MSGCAT} -DMSGMERGE=${MSGMERGE}
                          -DMSGATTRIB=${MSGATTRIB} -DWURZEL=${ORDNER} -DKATALOG=${ORDNER}/locale/en
                          -DEINDEUTIG=${ORDNER}/eindeutig.txt -DORDNER=${ORDNER}/arbeit -P ${PRUEFUNG}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  set(${ergebnis_var} ${ergebnis} PARENT_SCOPE)
  set(${ausgabe_var} "${ausgabe}" PARENT_SCOPE)
endfunction()

set(kopf "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n")
file(WRITE ${ORDNER}/eindeutig.txt "# no text\n")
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

# --- The list of short texts that keep one meaning --------------------------
# A tree in which every text has its entry: "Std." once in a context and once
# in a table, "Kasse" once as a context and once plain; "Nr.", "[x];y" and
# "Ab" in quotes plain in two files and listed (";", "[" and an escape in a
# text); a text of seven characters and a sentence in two files, not short.
# (Texts with a ";" stay out of CMake lists, which split on it.)
set(eintraege "${kopf}msgctxt \"Stunden\"\nmsgid \"Std.\"\nmsgstr \"hrs\"\n\n")
string(APPEND eintraege "msgctxt \"Kasse\"\nmsgid \"Stornieren\"\nmsgstr \"Cancel entry\"\n\n")
foreach(text IN ITEMS "Nr." "[x];y" "\\\"Ab\\\"" "Kasse" "Sehr lang" "Das ist gut." "Abcdefg" "Größen" "Beleg-Nr.")
  string(APPEND eintraege "msgid \"${text}\"\nmsgstr \"x\"\n\n")
endforeach()
set(beide "_(\"Nr.\") + _(\"[x];y\") + _(\"\\\"Ab\\\"\") + _(\"Sehr lang\") + _(\"Das ist gut.\") + _(\"Abcdefg\")")
set(basis_liste "# one meaning\nNr.\n[x];y\n\\\"Ab\\\"\n")

# fall(<name> ERGEBNIS <0 passes | 1 refused> [DATEIEN <path> <content> ...]
#      [LISTE <list>] [NENNT <text> ...] [NENNT_NICHT <text> ...]): the base
# tree with DATEIEN added (contents without ";": xgettext reads them all the
# same) and LISTE in place of the base list.
function(fall name)
  cmake_parse_arguments(PARSE_ARGV 1 f "" "ERGEBNIS;LISTE" "DATEIEN;NENNT;NENNT_NICHT")
  file(REMOVE_RECURSE ${ORDNER}/src ${ORDNER}/locale)
  file(WRITE ${ORDNER}/locale/en/c.po "${eintraege}")
  file(WRITE ${ORDNER}/src/planer.cpp "QString d() { return _(\"Stunden\", \"Std.\") + _(\"Kasse\", \"Stornieren\"); }\n")
  file(WRITE ${ORDNER}/src/liste.cpp "const TSpalte s[] = {{\"Std.\", 30}};\n"
                                     "QString k() { return _(\"Kasse\") + ${beide}; }\n")
  file(WRITE ${ORDNER}/src/kasse.cpp "QString n() { return ${beide}; }\n")
  set(dateien ${f_DATEIEN})
  while(dateien)
    list(POP_FRONT dateien pfad inhalt)
    file(WRITE ${ORDNER}/${pfad} "${inhalt}")
  endwhile()
  if(NOT DEFINED f_LISTE)
    set(f_LISTE "${basis_liste}")
  endif()
  file(WRITE ${ORDNER}/eindeutig.txt "${f_LISTE}")
  pruefe(ergebnis ausgabe)
  if((f_ERGEBNIS EQUAL 0) AND NOT (ergebnis EQUAL 0))
    message(FATAL_ERROR "${name}: refused:\n${ausgabe}")
  elseif((f_ERGEBNIS EQUAL 1) AND (ergebnis EQUAL 0))
    message(FATAL_ERROR "${name}: let through:\n${ausgabe}")
  endif()
  foreach(erwartet IN LISTS f_NENNT)
    string(FIND "${ausgabe}" "${erwartet}" stelle)
    if(stelle EQUAL -1)
      message(FATAL_ERROR "${name}: the refusal does not name ${erwartet}:\n${ausgabe}")
    endif()
  endforeach()
  foreach(frei IN LISTS f_NENNT_NICHT)
    string(FIND "${ausgabe}" "${frei}" stelle)
    if(NOT stelle EQUAL -1)
      message(FATAL_ERROR "${name}: the refusal names ${frei}:\n${ausgabe}")
    endif()
  endforeach()
endfunction()

fall("every short text in one file or listed" ERGEBNIS 0)
fall("a second use of a text in a context" ERGEBNIS 1
     DATEIEN src/ui/dauer.cpp "QString s() {\n    return _(\"Std.\") }\n"
     NENNT "\"Std.\" is used without a context in 2 files" "src/ui/dauer.cpp:2" "src/liste.cpp:1"
     NENNT_NICHT "Kasse" "Nr." "[x]" "Ab" "Sehr lang" "Das ist gut." "Abcdefg")
fall("six characters in more bytes, once in a table" ERGEBNIS 1
     DATEIEN src/a.cpp "QString g() { return _(\"Größen\") }\n" src/b.h "const char* t[] = {\"Größen\"}\n"
     NENNT "\"Größen\" is used without a context in 2 files" "src/a.cpp:1" "src/b.h:1")
fall("an abbreviation" ERGEBNIS 1
     DATEIEN src/a.cpp "QString g() { return _(\"Beleg-Nr.\") }\n" src/b.cpp "QString h() { return _(\"Beleg-Nr.\") }\n"
     NENNT "\"Beleg-Nr.\" is used without a context in 2 files")
fall("a listed text used in one file" ERGEBNIS 1 LISTE "${basis_liste}Tag\n"
     NENNT "\"Tag\" is no longer a short text used without a context in two files")
fall("a list out of order" ERGEBNIS 1 LISTE "\\\"Ab\\\"\nNr.\n[x];y\n"
     NENNT "\"Nr.\" stands after \"\\\"Ab\\\"\"" NENNT_NICHT "stands after \"Nr.\"")
