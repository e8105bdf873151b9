#pragma once
// The archive of printed documents: the filled pages of one document (one
// invoice, one dunning letter) kept in the folder "gedruckt" so that it can
// be opened in the preview again. Only outputs that left the program are
// archived (printer, PDF, e-mail), never a preview, and each output gets a
// file of its own: an archived document is never overwritten.
#include "uReportSeiten.h"

#include <QString>
#include <optional>

enum class TAusgabeArt { Drucker, Bildschirm, Pdf, Email };

// The first free file name "<basis><endung>", "<basis>-2<endung>", ... in
// the folder. The base must be a bare name (no folder, no ".."). With
// zwilling, a name counts as free only when the name with zwilling appended
// is free too (a file being written under that name).
QString freierDateiName(const QString& ordner, const QString& basis, const QString& endung,
                        const QString& zwilling = {});
// The same for archive files ("<schluessel>.qrs").
QString freierArchivName(const QString& ordner, const QString& schluessel);

// Archives the pages of the document under its key; nothing for a preview or
// a document without key. The path of the written file, or empty (with the
// reason in fehler when something failed). The folder is created. With
// unfertig the file is written under the returned name with ".unfertig"
// appended (the name chosen so that both are free): a print run renames it
// once its COMMIT has happened.
QString archiviereBeleg(const TReportDokument& dokument, const TBeleg& beleg, const QString& ordner,
                        TAusgabeArt ausgabe, QString* fehler = nullptr, bool unfertig = false);

// Writes and reads the archive format (see uReportArchiv.cpp).
QByteArray archivDaten(const TReportDokument& dokument);
std::optional<TReportDokument> liesArchiv(const QByteArray& daten, QString* fehler = nullptr);
std::optional<TReportDokument> ladeArchiv(const QString& pfad, QString* fehler = nullptr);
