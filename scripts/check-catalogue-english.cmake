# Fails when a German text that the code hands to _() has no English
# translation: such a text stays German on an English screen. A text written
# as several string pieces ("Möchten Sie\n" "anbinden?") is one text to the
# compiler and so to the catalogue, where it is easily missed.
#
#   cmake -DXGETTEXT=<xgettext> -DMSGCAT=<msgcat> -DMSGMERGE=<msgmerge> -DMSGATTRIB=<msgattrib>
#         -DWURZEL=<source root> -DKATALOG=<locale/en> -DORDNER=<scratch folder> -P check-catalogue-english.cmake
#
# xgettext reads every literal handed to _(text) and _(context, text) in
# WURZEL/src, adjacent pieces joined as the compiler joins them; msgmerge
# looks each one up in the merged catalogue of KATALOG/*.po, exactly (a text
# asked for in a context needs its entry in that context). A fuzzy or empty
# entry does not reach default.mo and counts as missing. Texts that reach
# _() through a variable or a table (the side menu's items, the category
# tables, _(koepfe[i])) are beyond this check: the English window test
# (shell/englischetexte) finds those on the screen.
cmake_minimum_required(VERSION 3.25)
foreach(name XGETTEXT MSGCAT MSGMERGE MSGATTRIB WURZEL KATALOG ORDNER)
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
# with one argument, "1c,2,2t" the one with a context.
fuehre_aus(${XGETTEXT} --language=C++ --from-code=UTF-8 --keyword= --keyword=_:1,1t --keyword=_:1c,2,2t
           --no-wrap --force-po --directory=${WURZEL} --files-from=${ORDNER}/quellen.txt -o ${ORDNER}/texte.pot)

file(GLOB teile ${KATALOG}/*.po)
fuehre_aus(${MSGCAT} --use-first --no-wrap -o ${ORDNER}/katalog.po ${teile})
fuehre_aus(${MSGATTRIB} --no-fuzzy --no-obsolete --no-wrap -o ${ORDNER}/katalog.po ${ORDNER}/katalog.po)
fuehre_aus(${MSGMERGE} --no-fuzzy-matching --no-wrap --quiet -o ${ORDNER}/abgleich.po ${ORDNER}/katalog.po
           ${ORDNER}/texte.pot)
fuehre_aus(${MSGATTRIB} --untranslated --no-obsolete --no-wrap --force-po -o ${ORDNER}/fehlend.po
           ${ORDNER}/abgleich.po)

file(READ ${ORDNER}/fehlend.po text)
# The header (msgid "") is the first entry; every further one is missing.
string(FIND "${text}" "\n\n" ende)
if(ende EQUAL -1)
  return()
endif()
math(EXPR ende "${ende} + 2")
string(SUBSTRING "${text}" ${ende} -1 fehlend)
string(STRIP "${fehlend}" fehlend)
if(fehlend)
  message(NOTICE "${fehlend}\n")
  message(FATAL_ERROR "The texts above reach _() in the code but have no English entry in ${KATALOG}; "
                      "give each one an entry in the .po file of its area.")
endif()
