#pragma once
// The file steps every transfer is built from (uTransfer.cpp), shared with
// the sync routes: temporary names, sync, renames that never replace
// another file, and the journal folder's keeping.
#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class TDBase;
class TIniDatei;
struct TJournalUmfang;

namespace transfer {

// The stick's own ini, beside the database and journals it carries.
extern const QString kStickIni;

void haltepunkt();
QString nativ(const QString& pfad);
QString imOrdner(const QString& ordner, const QString& name);
void syncePfad(const QString& pfad, bool ordner);
void synceDateisystem(const QString& ordner);
void benenneUm(const QString& von, const QString& nach);
void ersetze(const QString& von, const QString& nach);
QString schreibeZwischen(const QString& ziel, const QString* quelle, const QByteArray* bytes);
void raeumeAuf(const QString& ordner);
void kopiereNeu(const QString& quelle, const QString& ziel);
void kopiereDatenbankDatei(const QString& datei, const QString& ziel);
void speichereIni(TIniDatei& ini);
QString gestempelt(const QString& stempel, const QString& datei);
QString freierStempel(const std::vector<std::pair<QString, QString>>& ordnerUndDatei);
void stelleOrdnerSicher(const QString& ordner);
qint64 zaehleZeilen(const QByteArray& inhalt);
QByteArray liesAlles(const QString& datei);
std::optional<TJournalUmfang> umfangVon(const QString& datei);
QString behalteJournal(TDBase& db, const QString& datei);

}  // namespace transfer
