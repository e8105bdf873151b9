/*
 * Runs the maintenance operations on the database: counts that tell the user how many rows a
 * repair would touch, and the repairs themselves. The helper zahl reads a single number from the
 * first column of the first row. Shared WHERE fragments (kOhneMwSt, kUngefroren,
 * kLeereRechnungsNrn) serve both a count and its repair, so the two always see the same rows. Most
 * repairs run inside a TTransaktion that is confirmed only after their last statement. Some also
 * switch the journal off with TJournalAus while they delete.
 */
#include "serviceU.h"

#include "auftragU.h"
#include "besitzerDetailU.h"
#include "leistgruppeU.h"
#include "uBeschlag.h"
#include "uDB.h"
#include "uDB_Update_Fcts.h"
#include "uDatensatz.h"

#include <QCryptographicHash>
#include <QSet>
#include <optional>

namespace {

// Matches rates that are zero or not below 10000. A NULL rate matches neither branch, so it is
// neither counted nor changed.
const QString kOhneMwSt = QStringLiteral("(NOT (mwst < 10000.0)) OR (mwst = 0.0)");

// Returns 0 when the query gives no row.
int zahl(TDBase& db, const QString& sql, const QVariantList& parameter = {})
{
    const auto t = db.oeffneAbfrage(sql, parameter);
    return t->istEnde() ? 0 : t->feldAlsInt(t->spaltenName(0));
}

// Group lines (typ 0) of orders with abgerechnet = -1 that have no freeze mark yet.
const QString kUngefroren = QStringLiteral(
    "FROM verbindauftrag, auftrag WHERE abgerechnet = -1 AND auftragindex = auftrag.id AND freezeLAGrp IS NULL "
    "AND verbindauftrag.typ = 0");

// Invoice-number rows with an empty number whose order, matched by order number, carries one.
const QString kLeereRechnungsNrn = QStringLiteral(
    "FROM rechnungsnr, auftrag WHERE IFNULL(rechnungsnr.rechnungsnr, '') = '' "
    "AND rechnungsnr.auftragsnr = auftrag.auftragsnr AND IFNULL(auftrag.rechnungsnr, '') <> ''");

}  // namespace

TOhneMwSt zaehleOhneMwSt(TDBase& db)
{
    return {zahl(db, QStringLiteral("SELECT COUNT(*) FROM artikel WHERE ") + kOhneMwSt),
            zahl(db, QStringLiteral("SELECT COUNT(*) FROM leistungen WHERE ") + kOhneMwSt)};
}

void setzeMwStOhne(TDBase& db, double satz)
{
    // The rate is formatted once by sqlWert and applied to both tables in one transaction.
    const QString wert = sqlWert(satz);
    TTransaktion transaktion(db);
    db.fuehreSqlAus(QStringLiteral("UPDATE artikel SET mwst=%1 WHERE %2").arg(wert, kOhneMwSt));
    db.fuehreSqlAus(QStringLiteral("UPDATE leistungen SET mwst=%1 WHERE %2").arg(wert, kOhneMwSt));
    transaktion.bestaetige();
}

TTerminAbgleich gleicheTermineAb(TDBase& db)
{
    // Only appointments of orders in the bin follow their order there; an
    // appointment the user deleted alone stays where it is.
    const QString verwaist = QStringLiteral(
        "FROM termine, auftrag WHERE (termine.ursprung = 'vorgang' OR termine.ursprung = 'Vorg.') "
        "AND termine.nvorgang = auftrag.id AND auftrag.papierkorb = 1 AND IFNULL(termine.papierkorb, 0) = 0");
    TTerminAbgleich ergebnis;
    TTransaktion transaktion(db);
    // The count is taken before the update, because afterwards the same condition matches nothing.
    ergebnis.termine = zahl(db, QStringLiteral("SELECT COUNT(*) ") + verwaist);
    db.fuehreSqlAus(QStringLiteral("UPDATE termine SET papierkorb=1 WHERE id IN (SELECT termine.id ") + verwaist +
                    QLatin1Char(')'));
    // Only horses that have a shoeing rhythm are visited. A horse is skipped when it has no last
    // order date, when no due date can be computed, or when the due date equals the stored
    // naechsterbeschlag. Only moved horses are counted.
    for (auto t = db.oeffneAbfrage(QStringLiteral(
             "SELECT pferd.id AS id, naechsterbeschlag FROM pferd, zbeschlagsrhythmus "
             "WHERE pferd.beschlagsrhythmus = zbeschlagsrhythmus.nid"));
         !t->istEnde(); t->naechster()) {
        const int pferd = t->feldAlsInt("id");
        const double letzter = holeLetztenAuftragsTermin(db, pferd);
        if (letzter <= 0) continue;
        const double faellig = berechneNaechstenBeschlag(db, pferd, letzter);
        if (faellig <= 0 || faellig == t->feldAlsFloat("naechsterbeschlag")) continue;
        verschiebeBeschlagTermine(db, pferd, faellig);
        ++ergebnis.pferde;
    }
    transaktion.bestaetige();
    return ergebnis;
}

int anzahlAllerKunden(TDBase& db)
{
    return zahl(db, QStringLiteral("SELECT COUNT(*) FROM besitzer"));
}

void setzeZahlungsartAllerKunden(TDBase& db, int zahlungsartId)
{
    db.fuehreSqlAus(QStringLiteral("UPDATE besitzer SET zahlungsweise = %1").arg(zahlungsartId));
}

// Lists every table except those starting with "_" or "sqlite_" and keeps only the tables with an
// id column. In each table the first row of every identical group is kept and the later copies are
// deleted by rowid. Progress is reported as the table index against the last index; for three
// tables that is (0,2), (1,2), (2,2). The result names each table that lost rows, with its count.
std::vector<TDoubletten> entferneDoubletten(TDBase& db, const TFortschritt& fortschritt)
{
    QStringList tabellen;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
         !t->istEnde(); t->naechster()) {
        const QString name = t->feldAlsText("name");
        // The local tables (counters, journal state, marks) are no records.
        if (name.startsWith(QLatin1Char('_')) || name.startsWith(QLatin1String("sqlite_"))) continue;
        if (!idSpalteDerTabelle(db, name).isEmpty()) tabellen << name;
    }
    std::vector<TDoubletten> ergebnis;
    TTransaktion transaktion(db);
    // The duplicate deletes are not written to the journal.
    TJournalAus ohneJournal(db);
    for (int i = 0; i < tabellen.size(); ++i) {
        if (fortschritt) fortschritt(i, int(tabellen.size()) - 1);
        const auto t = db.oeffneAbfrage(QStringLiteral("SELECT rowid AS rowid_, * FROM %1").arg(sqlName(tabellen[i])));
        QSet<QByteArray> gesehen;
        QList<qint64> doppelt;
        for (int zeile = 0; zeile < t->zeilenAnzahl(); ++zeile) {
            t->geheZuSatz(zeile);
            QCryptographicHash hash(QCryptographicHash::Sha1);
            // Column 0 is rowid_, which differs on every row, so hashing starts at column 1. The
            // cell type is hashed with each value, so an integer 1 and a text "1" do not count as
            // equal.
            for (int spalte = 1; spalte < t->anzahlSpalten(); ++spalte) {
                hash.addData(QByteArray::number(int(t->zellArt(zeile, spalte))));
                hash.addData(t->feldNachIndex(spalte).toUtf8());
                hash.addData(";");
            }
            const QByteArray digest = hash.result();
            if (gesehen.contains(digest))
                doppelt << t->feldAlsInt64("rowid_");
            else
                gesehen.insert(digest);
        }
        // Deletion waits until the whole table has been hashed.
        for (qint64 rowid : doppelt)
            db.fuehreSqlAus(QStringLiteral("DELETE FROM %1 WHERE rowid=%2").arg(sqlName(tabellen[i])).arg(rowid));
        if (!doppelt.isEmpty()) ergebnis.push_back({tabellen[i], int(doppelt.size())});
    }
    transaktion.bestaetige();
    return ergebnis;
}

int zaehleUngefroreneGruppen(TDBase& db)
{
    return zahl(db, QStringLiteral("SELECT COUNT(*) ") + kUngefroren);
}

int friereAlleGruppenEin(TDBase& db)
{
    int anzahl = 0;
    TTransaktion transaktion(db);
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT auftrag.id AS auf_id, verbindauftrag.id AS vbauf_id ") +
                                   kUngefroren);
         !t->istEnde(); t->naechster()) {
        friereGruppenEin(db, t->feldAlsInt64("auf_id"), t->feldAlsInt64("vbauf_id"));
        ++anzahl;
    }
    transaktion.bestaetige();
    return anzahl;
}

int zaehleLeereRechnungsNrn(TDBase& db)
{
    return zahl(db, QStringLiteral("SELECT COUNT(*) ") + kLeereRechnungsNrn);
}

int setzeLeereRechnungsNrn(TDBase& db)
{
    int anzahl = 0;
    TTransaktion transaktion(db);
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT rechnungsnr.id AS rid, auftrag.rechnungsnr AS nr ") +
                                   kLeereRechnungsNrn);
         !t->istEnde(); t->naechster()) {
        aendereZeile(db, QStringLiteral("rechnungsnr"), QStringLiteral("id"), t->feldAlsInt64("rid"),
                     TDatensatz().setze(QStringLiteral("rechnungsnr"), t->feldAlsText("nr")));
        ++anzahl;
    }
    transaktion.bestaetige();
    return anzahl;
}

int ergaenzeKundenNummern(TDBase& db, const TFortschritt& fortschritt)
{
    int anzahl = 0;
    TTransaktion transaktion(db);
    // Customers other than id 0 that have neither a customer number nor a debtor number, in id
    // order.
    const auto t = db.oeffneAbfrage(QStringLiteral(
        "SELECT id FROM besitzer WHERE id <> 0 AND IFNULL(kundennr, '') = '' AND IFNULL(debitornr, 0) = 0 ORDER BY id"));
    for (int zeile = 0; zeile < t->zeilenAnzahl(); ++zeile) {
        t->geheZuSatz(zeile);
        if (fortschritt) fortschritt(zeile, t->zeilenAnzahl() - 1);
        // Each number drawn is stored before the next is drawn.
        const int nummer = naechsteDebitorNrVorschlag(db);
        // The drawn number is written both as the text kundennr and as the number debitornr.
        aendereZeile(db, QStringLiteral("besitzer"), QStringLiteral("id"), t->feldAlsInt64("id"),
                     TDatensatz().setze(QStringLiteral("kundennr"), QString::number(nummer))
                         .setze(QStringLiteral("debitornr"), nummer));
        ++anzahl;
    }
    transaktion.bestaetige();
    return anzahl;
}

int teileNamen(TDBase& db, const TFortschritt& fortschritt)
{
    int anzahl = 0;
    TTransaktion transaktion(db);
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT id, name FROM besitzer WHERE instr(name, ',') > 0"));
    for (int zeile = 0; zeile < t->zeilenAnzahl(); ++zeile) {
        t->geheZuSatz(zeile);
        if (fortschritt) fortschritt(zeile, t->zeilenAnzahl() - 1);
        const QString name = t->feldAlsText("name");
        // Splits at the first comma only. "Meier, Hans" gives name "Meier" and vorname "Hans"; "A,
        // B, C" gives "A" and "B, C".
        const qsizetype komma = name.indexOf(QLatin1Char(','));
        aendereZeile(db, QStringLiteral("besitzer"), QStringLiteral("id"), t->feldAlsInt64("id"),
                     TDatensatz().setze(QStringLiteral("name"), name.left(komma).trimmed())
                         .setze(QStringLiteral("vorname"), name.mid(komma + 1).trimmed()));
        ++anzahl;
    }
    transaktion.bestaetige();
    return anzahl;
}

void wandleAnzahlenZuReal(TDBase& db)
{
    TTransaktion transaktion(db);
    // Both conversions run in one transaction.
    aendereAnzahlZuReal(db);
    aendereLagerbestandZuReal(db);
    transaktion.bestaetige();
}

void erweitereFuerHalvoren(TDBase& db)
{
    // Each column is added only where its table exists and lacks it, so the
    // conversion can run again and on databases without the stable tables.
    const auto ergaenze = [&db](const char* tabelle, const char* spalte, const char* typ) {
        const QString t = QLatin1String(tabelle);
        // Returns true only when it actually added the column.
        if (!db.tabelleVorhanden(t) || db.spalteVorhanden(t, QLatin1String(spalte))) return false;
        db.fuehreSqlAus(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                            .arg(t, QLatin1String(spalte), QLatin1String(typ)));
        return true;
    };
    TTransaktion transaktion(db);
    for (const char* spalte : {"versnr", "lebensnr", "schranknr", "halsbandnr"}) ergaenze("pferd", spalte, "TEXT");
    if (!db.tabelleVorhanden(QStringLiteral("kotuntersuchung")))
        db.fuehreSqlAus(QStringLiteral(
            "CREATE TABLE \"kotuntersuchung\" ([id] INTEGER,[idPferd] INTEGER,[idVet] INTEGER,[datum] REAL,"
            "[strongy] TEXT,[magendarm] TEXT,[asca] TEXT,[lunge] TEXT,[cocci] TEXT,[band] TEXT,[leberegel] TEXT,"
            "[giardien] TEXT,[krypto] TEXT,[sand] TEXT,[erstelltam] REAL,[erstelltvon] TEXT);"));
    ergaenze("stallboxen", "gesperrt", "INTEGER");
    // skalierung is set to 75 only in the run that adds the gesperrt column, so a repeated run
    // keeps the values users have set since.
    if (ergaenze("stallintern", "gesperrt", "INTEGER DEFAULT 0"))
        db.fuehreSqlAus(QStringLiteral("UPDATE stallintern SET skalierung=75;"));
    ergaenze("stallintern", "iGruppe", "INTEGER");
    ergaenze("stallintern", "xPos", "INTEGER");
    ergaenze("stallintern", "yPos", "INTEGER");
    ergaenze("stallboxen", "bFohlen", "INTEGER DEFAULT 0");
    transaktion.bestaetige();
}

int entferneKassenDoubletten(TDBase& db)
{
    TTransaktion transaktion(db);
    TJournalAus ohneJournal(db);
    // For each id, only the row with the highest rowid is kept. anzahlGeaendert is read right
    // after the delete, so it gives the number of rows it removed.
    db.fuehreSqlAus(
        QStringLiteral("DELETE FROM kasse WHERE rowid NOT IN (SELECT max(rowid) FROM kasse GROUP BY id)"));
    const int anzahl = db.anzahlGeaendert();
    transaktion.bestaetige();
    return anzahl;
}

QStringList spaltenBreitenDesAuftragsfensters()
{
    return {QStringLiteral("lstvAuftraege"), QStringLiteral("lstvArtikel"), QStringLiteral("lstvLeist"),
            QStringLiteral("lstvLeistgruppe")};
}

void fuehreServiceSqlAus(TDBase& db, const QString& sql, bool journalieren)
{
    TTransaktion transaktion(db);
    std::optional<TJournalAus> ohneJournal;
    // The journal is switched off only when journalieren is false.
    if (!journalieren) ohneJournal.emplace(db);
    db.fuehreSqlAus(sql);
    // The journal is back on before the transaction is confirmed.
    ohneJournal.reset();
    transaktion.bestaetige();
}
