# Refuses a language's catalogue when two of its .po files translate one
# German text differently. The catalogue is merged from one file per area of
# the program, and of two translations only the first would reach default.mo:
# the other area's window would show a word meant for another place ("Tag"
# as "Tag" on the planner's day button). Such a clash is settled by one
# wording, or, where the German word means two things, by a context
# (msgctxt, looked up by _(context, text)); see "German texts, numbers and
# order" in docs/architecture.md.
#
#   cmake -DMSGCAT=<msgcat> -DTEILE=<a.po|b.po|...> -DAUSGABE=<file> -P check-catalogue.cmake
#
# AUSGABE receives the merge with every clash marked (msgcat without
# --use-first); the check reads it and names each clashing text with the
# files and their translations. The header entries (msgid "") may differ.
cmake_minimum_required(VERSION 3.25)
if(NOT MSGCAT OR NOT TEILE OR NOT AUSGABE)
  message(FATAL_ERROR "check-catalogue.cmake needs -DMSGCAT, -DTEILE and -DAUSGABE")
endif()
string(REPLACE "|" ";" teile "${TEILE}")
execute_process(COMMAND ${MSGCAT} --no-wrap -o ${AUSGABE} ${teile}
                RESULT_VARIABLE ergebnis ERROR_VARIABLE fehler)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "msgcat failed: ${fehler}")
endif()

file(READ ${AUSGABE} text)
# Entries are separated by a blank line; a ";" inside a text would split a
# CMake list, so it is masked while the entries are a list.
string(REPLACE ";" "<semikolon>" text "${text}")
string(REPLACE "\n\n" ";" eintraege "${text}")
set(konflikte "")
foreach(eintrag IN LISTS eintraege)
  if(NOT eintrag MATCHES "\nmsgstr[^\n]*\n\"#-#-#-#-#")
    continue()
  endif()
  # The header: msgid "" directly followed by its msgstr.
  if(eintrag MATCHES "(^|\n)msgid \"\"\nmsgstr")
    continue()
  endif()
  # Without the comments msgcat collected from every file.
  string(REGEX REPLACE "(^|\n)#[^\n]*" "" eintrag "${eintrag}")
  string(STRIP "${eintrag}" eintrag)
  string(REPLACE "<semikolon>" ";" eintrag "${eintrag}")
  string(APPEND konflikte "\n${eintrag}\n")
endforeach()
if(konflikte)
  message(NOTICE "${konflikte}")
  message(FATAL_ERROR "The texts above are translated differently in two .po files; give each one "
                      "translation, or a context (msgctxt) where the German text means two things.")
endif()
