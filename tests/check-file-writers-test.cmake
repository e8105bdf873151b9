# Runs scripts/check-file-writers.cmake over a small tree of its own: each
# whole-file writer outside the one writer is refused with its file and line
# (also after a block comment over several lines), what only looks like one
# passes (a painter's save(), a picture or a PDF written into a device, the
# words in comments and strings, names that only hold a word, reading), the
# writers named apart pass, and a clean tree leaves the build's stamp.
#   cmake -DPRUEFUNG=<check-file-writers.cmake> -DORDNER=<scratch folder> -P check-file-writers-test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ORDNER})

function(pruefe ergebnis_var ausgabe_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLEN=${ORDNER}/src -DSTEMPEL=${ORDNER}/stempel -P ${PRUEFUNG}
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE ausgabe)
  set(${ergebnis_var} ${ergebnis} PARENT_SCOPE)
  set(${ausgabe_var} "${ausgabe}" PARENT_SCOPE)
endfunction()

# Allowed: the one writer and the writers named apart, and what only looks
# like a writer.
file(WRITE ${ORDNER}/src/common/uDateien.cpp "QSaveFile datei(pfad);\ndatei.open(QIODevice::WriteOnly);\n")
file(WRITE ${ORDNER}/src/printing/uReportArchiv.cpp "QFile d(p);\nd.open(QIODevice::WriteOnly);\n")
file(WRITE ${ORDNER}/src/orders/harmlos.cpp
  "// QSaveFile and QFile::copy named in a comment\n"
  "/* bild.save(pfad, \"PNG\") in a block\n   comment over lines, QIODevice::WriteOnly */\n"
  "const char* t = \"QFile::copy(a, b) in a string\";\n"
  "const QChar c = '\"'; const char* u = \"QSaveFile\";\n"
  "maler.save();\np->save( );\nbild.save(&puffer, \"PNG\");\n"
  "datei.open(QIODevice::ReadOnly);\nint kopie = bild.copy(rechteck).width();\n"
  "zip_file_t* z = zip_fopen_index(archiv, 0, 0);\nFILE* f = fopen(pfad, \"rb\");\n"
  "QPdfWriter pdf(&puffer);\ndrucker.setOutputFileName(QString());\n"
  "int fd = ::open(pfad, O_RDONLY | O_CLOEXEC);\nstd::ifstream ein(pfad);\n"
  "QWidget* w = erzeuge.create();\nauto* f = recreat(pfad);\nint creatur = 0;\n")
pruefe(ergebnis ausgabe)
if(NOT ergebnis EQUAL 0 OR NOT EXISTS ${ORDNER}/stempel)
  message(FATAL_ERROR "a clean tree was refused:\n${ausgabe}")
endif()

# Refused, each in its own file and on the line it stands.
set(faelle
  "settings/sicher.cpp@@QSaveFile datei(pfad)@@src/settings/sicher.cpp:2: QSaveFile datei"
  "settings/kopie.cpp@@QFile::copy(bild, ziel)@@src/settings/kopie.cpp:2: QFile::copy"
  "shell/offen.cpp@@f.open(QIODevice::WriteOnly | QIODevice::Truncate)@@src/shell/offen.cpp:2: f.open"
  "shell/basis.cpp@@f.open(QIODeviceBase::ReadWrite)@@src/shell/basis.cpp:2: f.open"
  "shell/anhang.cpp@@f.open(QFile::Append)@@src/shell/anhang.cpp:2: f.open"
  "addresses/ui/foto.cpp@@bild.save(datei, \"PNG\")@@src/addresses/ui/foto.cpp:2: bild.save"
  "addresses/ui/zeiger.cpp@@bild->save(pfad)@@src/addresses/ui/zeiger.cpp:2: bild->save"
  "horses/schreiber.cpp@@QImageWriter schreiber(pfad)@@src/horses/schreiber.cpp:2: QImageWriter"
  "shell/neu.cpp@@f.open(QIODevice::NewOnly)@@src/shell/neu.cpp:2: f.open"
  "shell/flagge.cpp@@f.open(QIODevice::OpenModeFlag::WriteOnly)@@src/shell/flagge.cpp:2: f.open"
  "shell/luecken.cpp@@f.open(QFile :: WriteOnly)@@src/shell/luecken.cpp:2: f.open"
  "addresses/ui/umbruch.cpp@@bild.save(\n    pfad, \"PNG\")@@src/addresses/ui/umbruch.cpp:2: bild.save("
  "data/strom.cpp@@std::ofstream aus(pfad)@@src/data/strom.cpp:2: std::ofstream aus"
  "data/schreiben.cpp@@FILE* f = fopen(pfad, \"w\")@@src/data/schreiben.cpp:2: FILE* f = fopen"
  "data/anhaengen.cpp@@FILE* f = fopen(pfad, \"ab\")@@src/data/anhaengen.cpp:2: FILE* f = fopen"
  "data/posix.cpp@@int fd = ::open(pfad, O_WRONLY | O_CREAT, 0600)@@src/data/posix.cpp:2: int fd = ::open"
  "data/neu.cpp@@int fd = ::creat(pfad, 0600)@@src/data/neu.cpp:2: int fd = ::creat"
  "data/neu64.cpp@@int fd = creat64 (pfad,\n    S_IRUSR)@@src/data/neu64.cpp:2: int fd = creat64 (pfad,"
  "data/abschneiden.cpp@@int fd = ::open(pfad,\n    O_TRUNC)@@src/data/abschneiden.cpp:2: int fd = ::open(pfad,"
  "data/dateikopie.cpp@@std::filesystem::copy_file(a, b)@@src/data/dateikopie.cpp:2: std::filesystem::copy_file"
  "printing/pdf.cpp@@QPdfWriter pdf(pfad)@@src/printing/pdf.cpp:2: QPdfWriter pdf"
  "printing/drucker.cpp@@drucker.setOutputFileName(pfad)@@src/printing/drucker.cpp:2: drucker.setOutputFileName"
  "printing/text.cpp@@QTextDocumentWriter w(pfad)@@src/printing/text.cpp:2: QTextDocumentWriter"
  "settings/kommentar.cpp@@/* eins\n   zwei\n   drei */\nQSaveFile d(p)@@src/settings/kommentar.cpp:5: QSaveFile d(p)")
foreach(fall ${faelle})
  string(REPLACE "@@" ";" fall "${fall}")
  list(GET fall 0 datei)
  list(GET fall 1 zeile)
  file(WRITE ${ORDNER}/src/${datei} "// davor\n${zeile};\n")
endforeach()
file(REMOVE ${ORDNER}/stempel)
pruefe(ergebnis ausgabe)
if(ergebnis EQUAL 0 OR EXISTS ${ORDNER}/stempel)
  message(FATAL_ERROR "whole-file writers outside the one writer passed:\n${ausgabe}")
endif()
foreach(fall ${faelle})
  string(REPLACE "@@" ";" fall "${fall}")
  list(GET fall 2 meldung)
  string(FIND "${ausgabe}" "${meldung}" stelle)
  if(stelle EQUAL -1)
    message(FATAL_ERROR "no message \"${meldung}\" in:\n${ausgabe}")
  endif()
endforeach()
if(ausgabe MATCHES "harmlos[.]cpp|uDateien[.]cpp|uReportArchiv[.]cpp")
  message(FATAL_ERROR "an allowed place was refused:\n${ausgabe}")
endif()
