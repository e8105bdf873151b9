# Fails when a German text that the code hands to _() has no English
# translation: such a text stays German on an English screen. A text written
# as several string pieces ("Möchten Sie\n" "anbinden?") is one text to the
# compiler and so to the catalogue, where it is easily missed.
#
# And fails when a short German text is used without a context in two source
# files and does not stand on the list of texts that keep one meaning
# (EINDEUTIG): the catalogue holds one English text per German text, so a
# short word such as "Std." (a default, or hours) or "Uhr" (a time field, or
# "o'clock" after a time) shows the wrong word in one of its places.
#
#   cmake -DXGETTEXT=<xgettext> -DMSGCAT=<msgcat> -DMSGMERGE=<msgmerge> -DMSGATTRIB=<msgattrib>
#         -DWURZEL=<source root> -DKATALOG=<locale/en> -DEINDEUTIG=<locale/one-meaning.txt>
#         -DORDNER=<scratch folder> -P check-catalogue-english.cmake
#
# xgettext reads every literal handed to _(text) and _(context, text) in
# WURZEL/src, adjacent pieces joined as the compiler joins them; msgmerge
# looks each one up in the merged catalogue of KATALOG/*.po, exactly (a text
# asked for in a context needs its entry in that context). A fuzzy or empty
# entry does not reach default.mo and counts as missing. Texts that reach
# _() through a variable or a table (the side menu's items, the category
# tables, _(koepfe[i])) are beyond this check: the English window test
# (shell/englischetexte) finds those on the screen.
#
# Short texts are those of six characters or fewer, and abbreviations (a
# word ending in ".": "Beleg-Nr."). A short text that some _() call hands
# over is looked for a second time among every literal of the sources
# (xgettext --extract-all, which drops contexts), so that it is found in
# tables too ({"Std.", 30, ...}, {"telefon", "Tel."}); the places (file and
# line) that the first pass found are left out of the second, since the
# first knows what stands there. Its uses without a context are the first
# pass's plain ones and the second pass's. When they lie in two or more
# files, the text must stand on the list EINDEUTIG (judged to mean one thing
# in all of them), or get a context where its meaning differs. A table row
# that names its context ({"Tag", 70, ..., "Schlagwort"}) counts as a use
# without one. EINDEUTIG holds one text a line as the .po files write it
# (escapes such as \" and \n), sorted by bytes (LC_ALL=C sort), lines
# starting with "#" being comments; a listed text that is no longer used in
# two files is refused too, so the list says what the code does. The check
# cannot see a new meaning of a listed text: read its places before adding
# a use.
cmake_minimum_required(VERSION 3.25)
foreach(name XGETTEXT MSGCAT MSGMERGE MSGATTRIB WURZEL KATALOG EINDEUTIG ORDNER)
  if(NOT ${name})
    message(FATAL_ERROR "check-catalogue-english.cmake needs -D${name}")
  endif()
endforeach()
file(REMOVE_RECURSE ${ORDNER})
file(MAKE_DIRECTORY ${ORDNER})

function(fuehre_aus)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  if(NOT ergebnis EQUAL 0)
    list(GET ARGN 0 programm)
    message(FATAL_ERROR "${programm} failed:\n${ausgabe}")
  endif()
endfunction()

file(GLOB_RECURSE quellen RELATIVE ${WURZEL} ${WURZEL}/src/*.cpp ${WURZEL}/src/*.h)
list(SORT quellen)
list(JOIN quellen "\n" liste)
file(WRITE ${ORDNER}/quellen.txt "${liste}\n")
# --keyword= drops xgettext's own keywords (gettext, ...); "1,1t" is the call
# with one argument, "1c,2,2t" the one with a context. The second pass takes
# every literal; both run at once (execute_process starts its commands
# together; neither reads or writes the pipe between them).
execute_process(COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword= --keyword=_:1,1t
                        --keyword=_:1c,2,2t --no-wrap --force-po --directory=${WURZEL}
                        --files-from=${ORDNER}/quellen.txt -o ${ORDNER}/texte.pot
                COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --extract-all --no-wrap --force-po
                        --directory=${WURZEL} --files-from=${ORDNER}/quellen.txt -o ${ORDNER}/alle.pot
                RESULTS_VARIABLE ergebnisse OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
if(NOT ergebnisse STREQUAL "0;0")
  message(FATAL_ERROR "xgettext failed:\n${ausgabe}")
endif()

file(GLOB teile ${KATALOG}/*.po)
fuehre_aus(${MSGCAT} --use-first --no-wrap -o ${ORDNER}/katalog.po ${teile})
fuehre_aus(${MSGATTRIB} --no-fuzzy --no-obsolete --no-wrap -o ${ORDNER}/katalog.po ${ORDNER}/katalog.po)
fuehre_aus(${MSGMERGE} --no-fuzzy-matching --no-wrap --quiet -o ${ORDNER}/abgleich.po ${ORDNER}/katalog.po
           ${ORDNER}/texte.pot)
fuehre_aus(${MSGATTRIB} --untranslated --no-obsolete --no-wrap --force-po -o ${ORDNER}/fehlend.po
           ${ORDNER}/abgleich.po)

set(befunde "")
file(READ ${ORDNER}/fehlend.po text)
# The header (msgid "") is the first entry; every further one is missing.
string(FIND "${text}" "\n\n" ende)
if(NOT ende EQUAL -1)
  math(EXPR ende "${ende} + 2")
  string(SUBSTRING "${text}" ${ende} -1 fehlend)
  string(STRIP "${fehlend}" fehlend)
  if(fehlend)
    string(APPEND befunde "${fehlend}\n\nThe texts above reach _() in the code but have no English entry in "
                          "${KATALOG}; give each one an entry in the .po file of its area.\n\n")
  endif()
endif()

# --- Short texts used without a context in two files ---------------------
# A text can hold ";", "[" and "]", which CMake lists split on or group by:
# they are masked while texts are list elements. maskiere(<var>) puts the
# bytes 1, 2, 3 in place of ";", "[", "]"; maskiere(<var> ZURUECK) restores
# them.
function(maskiere text_var)
  set(t "${${text_var}}")
  set(maske 1)
  foreach(zeichen 59 91 93)
    string(ASCII ${zeichen} zeichen)
    string(ASCII ${maske} ersatz)
    if(ARGC GREATER 1)
      string(REPLACE "${ersatz}" "${zeichen}" t "${t}")
    else()
      string(REPLACE "${zeichen}" "${ersatz}" t "${t}")
    endif()
    math(EXPR maske "${maske} + 1")
  endforeach()
  set(${text_var} "${t}" PARENT_SCOPE)
endfunction()

# Calls `funktion`(context, text, places) for each entry of a .pot file:
# the context "-" for none, else "c" and the context; the text as the file
# writes it (escaped, continuation lines joined); the places "file:line" as
# a list. The header and empty texts are left out. (One call per entry: a
# list of all entries, returned at once, would grow by copying.)
macro(fuer_jeden_eintrag pot funktion)
  file(READ ${pot} _inhalt)
  maskiere(_inhalt)
  string(REPLACE "\n\n" ";" _bloecke "${_inhalt}")
  foreach(_block IN LISTS _bloecke)
    if(NOT _block MATCHES "(^|\n)msgid \"([^\n]*)\"((\n\"[^\n]*\")*)\nmsgstr")
      continue()
    endif()
    set(_id "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "\n\"([^\n]*)\"" "\\1" _fortsetzung "${CMAKE_MATCH_3}")
    string(APPEND _id "${_fortsetzung}")
    if(_id STREQUAL "")
      continue()
    endif()
    set(_kontext "-")
    if(_block MATCHES "(^|\n)msgctxt \"([^\n]*)\"")
      set(_kontext "c${CMAKE_MATCH_2}")
    endif()
    string(REGEX MATCHALL "(^|\n)#: [^\n]*" _zeilen "${_block}")
    string(REGEX REPLACE "(^|\n)#: " " " _orte "${_zeilen}")
    string(REPLACE ";" "" _orte "${_orte}")
    string(STRIP "${_orte}" _orte)
    string(REPLACE " " ";" _orte "${_orte}")
    cmake_language(CALL ${funktion} "${_kontext}" "${_id}" "${_orte}")
  endforeach()
endmacro()

# Six characters or fewer (counted as characters of UTF-8: bytes that do not
# continue a character; an escape such as \" is one), or an abbreviation: a
# word without blanks ending in "." ("Beleg-Nr."). A sentence ending in "."
# means one thing wherever it stands.
function(ist_kurz text ergebnis_var)
  set(kurz FALSE)
  string(REGEX REPLACE "\\\\." "x" roh "${text}")
  string(LENGTH "${roh}" bytes)
  if(roh MATCHES "^[^ ]*\\.$" OR bytes LESS_EQUAL 6)
    set(kurz TRUE)
  elseif(bytes LESS_EQUAL 24)
    string(HEX "${roh}" hex)
    string(REGEX MATCHALL ".." bytefolge "${hex}")
    list(FILTER bytefolge EXCLUDE REGEX "^[89ab]")
    list(LENGTH bytefolge zeichen)
    if(zeichen LESS_EQUAL 6)
      set(kurz TRUE)
    endif()
  endif()
  set(${ergebnis_var} ${kurz} PARENT_SCOPE)
endfunction()

# The first pass: its short texts with their places without a context, and
# every place it found (variables named by the text's hash or by the place).
# The macro fuer_jeden_eintrag runs in the script's scope, so these functions
# set their results there (a macro would read escapes such as \" in a text).
set(kurze "")
function(aus_erstem_lauf kontext text orte)
  foreach(ort IN LISTS orte)
    set("ersterLauf_${ort}" TRUE PARENT_SCOPE)
  endforeach()
  ist_kurz("${text}" kurz)
  if(NOT kurz)
    return()
  endif()
  string(MD5 schluessel "${text}")
  if(NOT DEFINED kurz_${schluessel})
    set(kurz_${schluessel} TRUE PARENT_SCOPE)
    list(APPEND kurze "${text}")
    set(kurze "${kurze}" PARENT_SCOPE)
  endif()
  if(kontext STREQUAL "-")
    list(APPEND ohneKontext_${schluessel} ${orte})
    set(ohneKontext_${schluessel} "${ohneKontext_${schluessel}}" PARENT_SCOPE)
  endif()
endfunction()
fuer_jeden_eintrag(${ORDNER}/texte.pot aus_erstem_lauf)

# The second pass: the same texts as literals at the places the first pass
# did not find (tables, data).
function(aus_zweitem_lauf kontext text orte)
  string(MD5 schluessel "${text}")
  if(NOT DEFINED kurz_${schluessel})
    return()
  endif()
  foreach(ort IN LISTS orte)
    if(NOT DEFINED "ersterLauf_${ort}")
      list(APPEND ohneKontext_${schluessel} ${ort})
    endif()
  endforeach()
  set(ohneKontext_${schluessel} "${ohneKontext_${schluessel}}" PARENT_SCOPE)
endfunction()
fuer_jeden_eintrag(${ORDNER}/alle.pot aus_zweitem_lauf)

list(SORT kurze)
set(mehrfach "")
foreach(text IN LISTS kurze)
  string(MD5 schluessel "${text}")
  string(REGEX REPLACE ":[0-9]+(;|$)" "\\1" dateien "${ohneKontext_${schluessel}}")
  list(REMOVE_DUPLICATES dateien)
  list(LENGTH dateien anzahl)
  if(anzahl GREATER_EQUAL 2)
    list(APPEND mehrfach "${text}")
    set(dateien_${schluessel} "${dateien}")
  endif()
endforeach()

# The list: one text a line, sorted, each once.
file(READ ${EINDEUTIG} text)
string(REPLACE "\r" "" text "${text}")
maskiere(text)
string(REPLACE "\n" ";" zeilen "${text}")
set(gelistet "")
set(vorige "")
foreach(zeile IN LISTS zeilen)
  if(zeile STREQUAL "" OR zeile MATCHES "^#")
    continue()
  endif()
  list(APPEND gelistet "${zeile}")
  maskiere(zeile ZURUECK)
  if(NOT vorige STREQUAL "" AND NOT vorige STRLESS zeile)
    string(APPEND befunde "${EINDEUTIG}: \"${zeile}\" stands after \"${vorige}\"; keep the list sorted by "
                          "bytes (LC_ALL=C sort) with each text once.\n")
  endif()
  set(vorige "${zeile}")
endforeach()

set(neu FALSE)
foreach(text IN LISTS mehrfach)
  if(NOT text IN_LIST gelistet)
    string(MD5 schluessel "${text}")
    set(orte "${ohneKontext_${schluessel}}")
    list(JOIN orte " " orte)
    maskiere(text ZURUECK)
    list(LENGTH dateien_${schluessel} anzahl)
    string(APPEND befunde "\"${text}\" is used without a context in ${anzahl} files: ${orte}\n")
    set(neu TRUE)
  endif()
endforeach()
if(neu)
  string(APPEND befunde "Each short text above means one thing in all its places, or it does not: add the "
                        "text to ${EINDEUTIG} (its line sorted in), or give it a context, _(\"Kontext\", "
                        "\"Text\"), where its meaning differs, with the English entry in that context.\n\n")
endif()
foreach(text IN LISTS gelistet)
  if(NOT text IN_LIST mehrfach)
    maskiere(text ZURUECK)
    string(APPEND befunde "${EINDEUTIG}: \"${text}\" is no longer a short text used without a context in "
                          "two files of the code; remove its line.\n")
  endif()
endforeach()

if(NOT befunde STREQUAL "")
  message(NOTICE "${befunde}")
  message(FATAL_ERROR "The English catalogue check found the faults above.")
endif()
