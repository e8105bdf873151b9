# Refuses a whole-file writer outside the one writer (see "The change journal
# and crashes" in docs/architecture.md). Every file the program writes whole
# goes through schreibeDateiAtomar (uDateien.h), which keeps the old file whole
# until every byte of the new one is on the disk and names a full disk. A
# writer of its own (Qt's save file, a file opened for writing, a picture
# saved to a path, a file copy) left an empty ini or logo on a full disk and
# reported success, so such a writer is refused in every file but those named
# below, each apart for its reason.
#
# What counts, in code (comments, strings and character literals taken out):
#   QSaveFile, QFile::copy, QImageWriter, an open mode for writing
#   (WriteOnly, ReadWrite, Append of QIODevice, QIODeviceBase, QFile,
#   QFileDevice or QBuffer), and save( with a first argument that is not a
#   device's address: a picture saved to a path (QPainter's save() passes).
#
#   cmake -DQUELLEN=<src folder> [-DSTEMPEL=<file>] -P check-file-writers.cmake
#
# STEMPEL is touched when nothing is refused.
cmake_minimum_required(VERSION 3.25)
if(NOT QUELLEN)
  message(FATAL_ERROR "check-file-writers.cmake needs -DQUELLEN")
endif()

# The writers that stay apart, and why (the same list stands in docs/architecture.md).
set(eigene_schreiber
  # the one writer itself
  common/uDateien.cpp
  # a picture's bytes made in memory, for the one writer or a template
  common/uBild.cpp
  # the file of a replay's refused lines, appended to like a journal
  data/uJournalAnwenden.cpp
  # the database itself: an empty file the engine then fills, a copy of the
  # demo database, the side databases built from public lists
  data/uSchema.cpp
  data/generators/uAltDatenbank.cpp
  addresses/uSeitenDatenbankBau.cpp
  shell/loginU.cpp
  # transfer copies of whole databases and journals, and downloads, each
  # written beside its target and moved in by the transfer's own steps
  data/uTransfer.cpp
  data/uServerTransfer.cpp
  shell/erstSchritteU.cpp
  # the bookkeeping file set: several files that replace their old ones together
  finance/fibuDateienU.cpp
  # the report archive: many invoices of one run, each complete or absent
  printing/uReportArchiv.cpp
  # Word documents: a new file under a free name, never replacing one
  printing/uWordVorlage.cpp
  # the PDF writer of Qt, writing into memory for the one writer
  printing/uReportAusgabe.cpp)

set(modus "(QIODevice|QIODeviceBase|QFile|QFileDevice|QBuffer)::(WriteOnly|ReadWrite|Append)")
set(muster "QSaveFile|QFile::copy|QImageWriter|${modus}|(\\.|->)save[ \t]*\\([ \t]*[^)& \t]")

file(GLOB_RECURSE dateien RELATIVE ${QUELLEN} ${QUELLEN}/*.cpp ${QUELLEN}/*.h)
list(SORT dateien)
set(verstoesse "")
foreach(datei ${dateien})
  if(datei IN_LIST eigene_schreiber)
    continue()
  endif()
  file(READ ${QUELLEN}/${datei} inhalt)
  if(NOT inhalt MATCHES "${muster}")
    continue()
  endif()
  # Out with what is no code: character literals, strings, comments. Lists
  # split at ";" and bind at brackets, so those are masked before the split.
  string(REGEX REPLACE "'([^'\\\\\n]|\\\\.)*'" "''" inhalt "${inhalt}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" inhalt "${inhalt}")
  string(REGEX REPLACE "/[*]([^*]|[*]+[^*/])*[*]+/" " " inhalt "${inhalt}")
  string(REGEX REPLACE "//[^\n]*" "" inhalt "${inhalt}")
  string(REPLACE ";" "<sk>" inhalt "${inhalt}")
  string(REPLACE "[" "<ka>" inhalt "${inhalt}")
  string(REPLACE "]" "<kz>" inhalt "${inhalt}")
  string(REPLACE "\n" ";" zeilen "${inhalt}")
  set(nummer 0)
  foreach(zeile IN LISTS zeilen)
    math(EXPR nummer "${nummer} + 1")
    if(zeile MATCHES "${muster}")
      string(STRIP "${zeile}" text)
      string(REPLACE "<sk>" ";" text "${text}")
      string(REPLACE "<ka>" "[" text "${text}")
      string(REPLACE "<kz>" "]" text "${text}")
      string(APPEND verstoesse "src/${datei}:${nummer}: ${text}\n")
    endif()
  endforeach()
endforeach()

if(verstoesse)
  message(NOTICE "Files written whole outside schreibeDateiAtomar (uDateien.h):\n${verstoesse}"
                 "Write the bytes through schreibeDateiAtomar (a copy through kopiereDateiAtomar, a picture's "
                 "bytes from bildDaten); a writer that must stay apart is named with its reason in "
                 "scripts/check-file-writers.cmake and docs/architecture.md.")
  message(FATAL_ERROR "A whole-file writer outside the one writer was refused (the lines above name each place).")
endif()
if(STEMPEL)
  file(TOUCH ${STEMPEL})
endif()
