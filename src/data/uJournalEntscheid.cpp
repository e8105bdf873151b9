// The decide step of a journal's replay (see uJournalUebernahme.h): which
// lines are new, which journals are refused, and which tables an accepted
// one may write (the company key's and the marks' rules of uJournalMarken.h).
#include "uJournalUebernahme.h"

#include "uDB.h"
#include "uDBIntern.h"
#include "uGlobal.h"
#include "uTransfer.h"
#include "uTransferIntern.h"
#include "uTranslate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString meldungUnsigniert(const QString& name)
{
    return _("Das Journal %1 stammt nicht von einem Rechner dieser Firma: seine Signatur fehlt oder stimmt nicht.\n\n"
             "Haben die Rechner die Datenbank bisher jeder für sich geöffnet, laden Sie zuerst die ganze Datenbank "
             "des einen Rechners auf dem anderen (Sicherung: „Daten auf USB-Stick (->)“, dann „Daten von USB-Stick "
             "(<-)“); danach werden seine Journale angenommen.\n\n"
             "Eine Kopie des lokalen Journals ist nicht signiert: die signierte Kopie schreibt „S-Y-N-C“, "
             "„auf USB-Stick (->)“ auf den Stick und in den Ordner „journal“ des sendenden Rechners.")
        .arg(name);
}

QString meldungLuecke(const QString& name, const QString& rechner, qint64 von, qint64 bis)
{
    return _("Das Journal %1 von Rechner %2 wird nicht übernommen: dieser Datenbank fehlen davor die Zeilen %3 "
             "bis %4 dieses Rechners. Übernehmen Sie zuerst das Journal, das diese Zeilen enthält.")
        .arg(name, rechner, QString::number(von), QString::number(bis));
}

QString meldungSchonUebernommen(const QString& name)
{
    return _("Das Journal %1 ohne Signatur wurde hier schon einmal übernommen; es wird kein zweites Mal "
             "übernommen.")
        .arg(name);
}

// The statement lines an unsigned journal is recognised by (line ends and
// a signature line do not count).
QByteArray inhaltsHash(const std::vector<TJournalZeile>& zeilen, int start)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (size_t i = size_t(start); i < zeilen.size(); ++i) {
        h.addData(zeilen[i].sql);
        h.addData(QByteArrayView("\n"));
    }
    return h.result().toHex();
}

// The computer a header line names; empty for none.
QString kopfRechner(const QByteArray& zeile)
{
    const auto kopf = leseJournalKopf(zeile.trimmed());
    return kopf ? kopf->rechner : QString();
}

// Where the lines that fail are kept: in the journal folder beside the
// database, never beside the journal (a stick may be write-protected, a
// mailed file may lie in a folder of anyone's), named after the name the
// journal is kept under there. A file of that name that begins with another
// computer's header (the lines of a journal since moved away, or of the
// local journal a database load replayed) is never added to: the name gets
// a number, so that one file never holds two computers' lines.
QString fehlerDateiFuer(TDBase& db, const QString& datei, const TJournalOptionen& o, const QByteArray& kopf)
{
    const QDir ordner(journalOrdner(db));
    const QString basis = QFileInfo(o.behaltenAls.isEmpty() ? datei : o.behaltenAls).completeBaseName();
    const QString rechner = kopfRechner(kopf);
    // Only a file is looked into (a pipe would hold the program); anything
    // else at the name is for the apply step to refuse.
    const auto fremd = [&](const QString& pfad) {
        QFile f(pfad);
        if (!QFileInfo(pfad).isFile() || !f.open(QIODevice::ReadOnly)) return false;
        return kopfRechner(transfer::ersteZeile(f.read(transfer::kKopfLaenge))) != rechner;
    };
    QString pfad = ordner.filePath(basis + QStringLiteral("_fehler.sql"));
    for (int n = 2; fremd(pfad); ++n)
        pfad = ordner.filePath(QStringLiteral("%1_%2_fehler.sql").arg(basis, QString::number(n)));
    return pfad;
}


}  // namespace

TJournalPlan entscheideJournal(TDBase& db, const QString& datei, const TGelesenesJournal& j, const TJournalOptionen& o,
                               TJournalAbgleich& e)
{
    TJournalPlan plan;
    plan.name = o.name.isEmpty() ? QDir::toNativeSeparators(datei) : o.name;
    auto lehneAb = [&](const QString& meldung) {
        e.abgelehnt = true;
        e.meldung = meldung;
        plan.ausgang = TJournalPlan::TAusgang::Abgelehnt;
        return plan;
    };

    // The signature comes first: a journal that does not prove its company
    // is refused before anything else is looked at.
    if (o.signatur && j.signatur != TSignatur::Richtig) {
        e.unsigniert = true;
        if (!o.ohneSignatur) {
            // Taken once under the override already: refused as such, so
            // that nobody is asked to override what cannot apply again.
            if (istFremdjournalBekannt(db, inhaltsHash(j.zeilen, j.kopfZeilen))) {
                e.schonUebernommen = true;
                return lehneAb(meldungSchonUebernommen(plan.name));
            }
            return lehneAb(meldungUnsigniert(plan.name));
        }
    }

    const int anzahlZeilen = int(j.zeilen.size());
    int start = j.kopfZeilen;

    // Numbered journals apply only the lines above the mark of their computer.
    const std::optional<TJournalKopf>& kopf = j.kopf;
    bool mitMarke = false;
    // An unsigned journal taken under the override proves neither its
    // computer nor its numbers: it applies like a journal of an earlier
    // version, without marks, and is recorded so that it applies only once.
    const bool ohneMarken = e.unsigniert;
    if (o.marken && kopf && kopf->nummeriert() && !ohneMarken) {
        const qint64 anzahl = anzahlZeilen - start;
        e.rechner = kopf->rechner;
        e.ersteNr = kopf->ersteNr;
        e.letzteNr = kopf->ersteNr + anzahl - 1;
        if (kopf->rechner == sRechnerID && !o.eigeneZeilen) {
            // One's own journal coming back: every change is here already.
            e.eigenes = true;
            e.schonVorhanden = int(anzahl);
            plan.ausgang = TJournalPlan::TAusgang::Fertig;
            return plan;
        }
        const qint64 marke = leseMarke(db, kopf->rechner);
        if (anzahl > 0 && kopf->ersteNr > marke + 1)
            return lehneAb(meldungLuecke(plan.name, kopf->rechner, marke + 1, kopf->ersteNr - 1));
        const qint64 gehalten = qBound<qint64>(0, marke - kopf->ersteNr + 1, anzahl);
        e.schonVorhanden = int(gehalten);
        start += int(gehalten);
        mitMarke = e.letzteNr > marke;
    } else if (o.marken) {
        // A journal of an earlier version: only under the main account's override.
        if (o.signatur && !o.ohneSignatur) {
            e.unsigniert = true;
            return lehneAb(meldungUnsigniert(plan.name));
        }
        e.ohneNummern = true;
    }
    plan.start = start;
    plan.mitMarke = mitMarke;
    const bool anwenden = o.marken ? start < anzahlZeilen : anzahlZeilen >= 2;
    if (!anwenden) return plan;  // NichtsNeues

    if (!db.handle()) throw ESQLiteException(QStringLiteral("Database \"%1\" is closed").arg(db.datei()));
    {
        auto t = db.oeffneAbfrage(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\';"));
        // Tables beginning with "_" are each copy's own bookkeeping (version,
        // id counters, journal length, marks, key): never from a journal. A
        // journal that does not prove its company writes only the business
        // tables: never the users and their rights, the settings or number blocks.
        for (; !t->istEnde(); t->naechster()) {
            const QByteArray name = t->feldAlsText(u"name").toLower().toUtf8();
            if (name.startsWith('_') || istLokaleTabelle(QString::fromUtf8(name))) continue;
            if (e.unsigniert && (name == "kennwort" || istEinstellungsTabelle(name))) continue;
            plan.tabellen.insert(name);
        }
    }
    if (ohneMarken) {
        plan.fremdHash = inhaltsHash(j.zeilen, start);
        if (istFremdjournalBekannt(db, plan.fremdHash)) {
            e.schonUebernommen = true;
            return lehneAb(meldungSchonUebernommen(plan.name));
        }
    }
    // The failed lines of a journal without a header get a header of this
    // computer's.
    plan.fehlerKopf = start >= 1 ? j.zeilen[0].roh
                                 : (QStringLiteral("Rechner-ID=") + sRechnerID + QStringLiteral("_0")).toUtf8();
    plan.fehlerDatei = fehlerDateiFuer(db, datei, o, plan.fehlerKopf);
    plan.ausgang = TJournalPlan::TAusgang::Anwenden;
    return plan;
}
