# Refuses a whole-file writer outside the one writer (see "The change journal
# and crashes" in docs/architecture.md). Every file the program writes whole
# goes through schreibeDateiAtomar (uDateien.h), which keeps the old file whole
# until every byte of the new one is on the disk and names a full disk. A
# writer of its own (Qt's save file, a file opened for writing, a picture
# saved to a path, a file copy) left an empty ini or logo on a full disk and
# reported success, so such a writer is refused in every file but those named
# below, each apart for its reason.
#
# What counts, in code (comments, strings and character literals taken out),
# as whole words, with blanks and line breaks allowed around "::" and
# between a name and its bracket:
#   QSaveFile, QImageWriter, QTextDocumentWriter, QFile::copy,
#   std::filesystem::copy_file and copy, the output file streams (ofstream,
#   fstream), an fopen whose mode is not a literal for reading ("r", "rb"),
#   an open mode for writing (WriteOnly, ReadWrite, Append, NewOnly,
#   Truncate of QIODevice, QIODeviceBase, QFile, QFileDevice or QBuffer, also
#   written as OpenModeFlag::WriteOnly), a POSIX open with a flag for
#   writing (O_WRONLY, O_RDWR, O_CREAT, O_TRUNC, O_APPEND), a POSIX creat
#   (it always creates or truncates, whatever its mode), a QPdfWriter
#   made on a path, a printer's setOutputFileName with a path, and save( with
#   a first argument that is not a device's address: a picture saved to a
#   path (QPainter's save() passes). A writer into memory (a QPdfWriter or a
#   picture on a buffer's address) passes; the buffer's own open for writing
#   does not, so bytes made in memory are made in a file named below.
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
  # a picture's bytes made in memory, for the one writer or a template, and
  # a text document's PDF made in memory for the one writer
  common/uBild.cpp
  common/uDokumentPdf.cpp
  # the change journal, appended to with POSIX calls and synced line by line,
  # and the file of a replay's refused lines, appended to like a journal
  data/uDBJournal.cpp
  data/uJournalAnwenden.cpp
  # the server password: a file of its own created with mode 0600, so that
  # no one else can read it for a moment (the one writer's temporary file
  # would take the default mode)
  common/uServerZugang.cpp
  # the instance lock: an empty file held open under a lock, never written
  common/uInstanzSperre.cpp
  # the database itself: an empty file the engine then fills, a copy of the
  # demo database, the side databases built from public lists
  data/uSchema.cpp
  data/generators/uAltDatenbank.cpp
  addresses/uSeitenDatenbankBau.cpp
  shell/loginU.cpp
  # transfer copies of whole databases and journals, each written beside
  # its target and moved in by the transfer's own steps
  data/uTransfer.cpp
  # the bookkeeping file set: several files that replace their old ones together
  finance/fibuDateienU.cpp
  # the report archive: many invoices of one run, each complete or absent
  printing/uReportArchiv.cpp
  # Word documents: a new file under a free name, never replacing one
  printing/uWordVorlage.cpp
  # the PDF writer of Qt, writing into memory for the one writer
  printing/uReportAusgabe.cpp)

# Blanks and line breaks, as C++ allows them between the parts of a name and
# before a bracket.
set(l "[ \t\n]*")
# A mark for ";" while the patterns look: lists split at ";".
string(ASCII 1 sk)
# Patterns for whole words: what stands before one is no part of a name.
# Each is looked for only in a file that holds one of the words before its
# "@@".
set(worte
  "QSaveFile@@QSaveFile"
  "QImageWriter@@QImageWriter"
  "QTextDocumentWriter@@QTextDocumentWriter"
  "fstream@@(w?o?|basic_o?)fstream"
  "copy_file@@copy_file${l}[(]"
  "fopen@@fopen${l}[(]"
  "copy@@QFile${l}::${l}copy"
  "filesystem@@filesystem${l}::${l}copy${l}[(]"
  "WriteOnly,ReadWrite,Append,NewOnly,Truncate@@(QIODevice|QIODeviceBase|QFile|QFileDevice|QBuffer)${l}::${l}(OpenModeFlag${l}::${l})?(WriteOnly|ReadWrite|Append|NewOnly|Truncate)"
  "O_@@(open|open64|openat)${l}[(]([^{}${sk}]*[^A-Za-z0-9_])?O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)"
  "creat@@creat(64)?${l}[(]"
  "QPdfWriter@@QPdfWriter${l}>?${l}[A-Za-z0-9_]*${l}[({]${l}[^)}& \t\n]"
  "setOutputFileName@@setOutputFileName${l}[(]${l}[^) \t\n]")
# save( of a picture: its own boundary, a point or an arrow before it.
set(speichern "save${l}[(]${l}[^)& \t\n]")
# The words of the quick look (a plain search is quick, a pattern over a
# whole file is not): every pattern holds one of them.
set(stichworte Write Save save copy Append NewOnly Truncate O_ creat fstream fopen setOutputFileName)

file(GLOB_RECURSE dateien RELATIVE ${QUELLEN} ${QUELLEN}/*.cpp ${QUELLEN}/*.h)
list(SORT dateien)
set(verstoesse "")
foreach(datei ${dateien})
  if(datei IN_LIST eigene_schreiber)
    continue()
  endif()
  file(READ ${QUELLEN}/${datei} inhalt)
  # A quick look first: most files name none of these words.
  set(gefunden FALSE)
  foreach(wort IN LISTS stichworte)
    string(FIND "${inhalt}" "${wort}" stelle)
    if(NOT stelle EQUAL -1)
      set(gefunden TRUE)
      break()
    endif()
  endforeach()
  if(NOT gefunden)
    continue()
  endif()
  # An fopen for reading only passes; its mode is a string, read before
  # strings go.
  string(FIND "${inhalt}" fopen stelle)
  if(NOT stelle EQUAL -1)
    string(REGEX REPLACE "([^A-Za-z0-9_])fopen(${l}[(]([^;\"]|\"[^\"\n]*\")*,${l}\"r[be]*\"${l}[)])" "\\1fopen_lesen\\2"
           inhalt "${inhalt}")
  endif()
  # Out with what is no code: character literals, strings, comments. A block
  # comment keeps its line breaks, so that the lines after it keep their numbers.
  string(REGEX REPLACE "'([^'\\\\\n]|\\\\.)*'" "''" inhalt "${inhalt}")
  string(REGEX REPLACE "\"([^\"\\\\\n]|\\\\.)*\"" "\"\"" inhalt "${inhalt}")
  while(inhalt MATCHES "/[*]([^*]|[*]+[^*/])*[*]+/")
    set(kommentar "${CMAKE_MATCH_0}")
    string(REGEX REPLACE "[^\n]" "" umbrueche "${kommentar}")
    string(REPLACE "${kommentar}" " ${umbrueche}" inhalt "${inhalt}")
  endwhile()
  string(REGEX REPLACE "//[^\n]*" "" inhalt "${inhalt}")
  # Lists split at ";" and bind at brackets, so those are masked.
  string(REPLACE ";" "${sk}" inhalt "${inhalt}")
  string(REPLACE "[" "<ka>" inhalt "${inhalt}")
  string(REPLACE "]" "<kz>" inhalt "${inhalt}")
  # A printer set back to no file passes.
  string(REGEX REPLACE "setOutputFileName${l}[(]${l}(QString${l}[(]${l}[)]|[{]${l}[}])${l}[)]" "setOutputFileName()"
         inhalt "${inhalt}")
  # Each place found is marked where it begins, so its line is named.
  foreach(wort IN LISTS worte)
    string(REGEX REPLACE "@@.*" "" schluessel "${wort}")
    string(REGEX REPLACE ".*@@" "" muster "${wort}")
    string(REPLACE "," ";" schluessel "${schluessel}")
    foreach(s IN LISTS schluessel)
      string(FIND "${inhalt}" "${s}" stelle)
      if(NOT stelle EQUAL -1)
        string(REGEX REPLACE "(^|[^A-Za-z0-9_])(${muster})" "\\1<treffer>\\2" inhalt "${inhalt}")
        break()
      endif()
    endforeach()
  endforeach()
  if(inhalt MATCHES "${speichern}")
    string(REGEX REPLACE "((\\.|->)${l}${speichern})" "<treffer>\\1" inhalt "${inhalt}")
  endif()
  if(NOT inhalt MATCHES "<treffer>")
    continue()
  endif()
  string(REPLACE "\n" ";" zeilen "${inhalt}")
  set(nummer 0)
  foreach(zeile IN LISTS zeilen)
    math(EXPR nummer "${nummer} + 1")
    if(zeile MATCHES "<treffer>")
      string(REPLACE "<treffer>" "" text "${zeile}")
      string(STRIP "${text}" text)
      string(REPLACE "${sk}" ";" text "${text}")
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
