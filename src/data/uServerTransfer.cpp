/*
 * Uploads the local journal to a WebDAV folder on the server as one zip per upload, and downloads
 * other computers' zips to replay them. An upload takes a signed copy of the journal, reads its
 * computer and number range, names the archive with journalArchivName and PUTs it. Only after the
 * server has it does journalHatVerlassen move the local journal aside. A download lists the folder
 * and keeps the names leseJournalArchivName accepts that lie above this database's marks. It
 * fetches and unpacks each into a temporary folder, then hands all of them to uebernehmeJournale
 * in one call, so the name format written and the format parsed must stay in step.
 */
#include "uServerTransfer.h"

#include "uDB.h"
#include "uDateiFehler.h"
#include "uDateien.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uJournalMarken.h"
#include "uTransfer.h"
#include "uTranslate.h"
#include "uZip.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>

namespace {

// The two path segments of the exchange folder below the server address; a file's address appends
// the archive name as a third segment.
const QStringList kOrdner{QStringLiteral("mob"), QStringLiteral("transfer")};
// A journal from the server may not unpack to more than this.
constexpr qint64 kMaxJournal = qint64(512) << 20;

QUrl ordnerAdresse(const TServerZiel& ziel)
{
    return httpsAdresse(ziel.adresse, kOrdner, true);
}

QUrl dateiAdresse(const TServerZiel& ziel, const QString& name)
{
    return httpsAdresse(ziel.adresse, kOrdner + QStringList{name});
}

QString ohneEndung(const QString& name)
{
    // Drops the last four characters, so it needs a name ending in ".zip", as journalArchivName
    // makes and leseJournalArchivName demands: "journal_a_PC1_3-7.zip" gives "journal_a_PC1_3-7".
    return name.left(name.size() - 4);  // ".zip"
}

// The file names of the folder's listing (a DAV multistatus); empty with
// fehler set when the answer is no listing.
QStringList dateienDerListe(const QByteArray& xml, QString* fehler)
{
    QStringList namen;
    QXmlStreamReader leser(xml);
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement() && leser.name() == QLatin1String("href") &&
            leser.namespaceUri() == QLatin1String("DAV:")) {
            // An href may be a full URL or a path, percent-encoded; the decoded path's last
            // segment is the file name, so "/mob/transfer/journal_x_PC1_1-5.zip" gives
            // "journal_x_PC1_1-5.zip".
            QString pfad = QUrl(leser.readElementText().trimmed()).path(QUrl::FullyDecoded);
            if (pfad.endsWith(QLatin1Char('/'))) continue;  // the folder itself, or a subfolder
            namen << pfad.section(QLatin1Char('/'), -1);
        }
    }
    if (leser.hasError()) {
        *fehler = _("Die Liste des Servers ist nicht lesbar: %1").arg(leser.errorString());
        return {};
    }
    return namen;
}

TTransferErgebnis serverFehler(const QString& was, const THttpsAntwort& a)
{
    return TTransferErgebnis::abgelehnt(was + QStringLiteral("\n\n") + a.grund());
}

}  // namespace

QString journalArchivName(const QString& austauschname, const QString& rechner, qint64 erste, qint64 letzte)
{
    return QStringLiteral("journal_%1_%2_%3-%4.zip")
        .arg(austauschname, rechner, QString::number(erste), QString::number(letzte));
}

std::optional<TArchivAngaben> leseJournalArchivName(const QString& name, const QString& austauschname)
{
    const QString praefix = QStringLiteral("journal_") + austauschname + QLatin1Char('_');
    // Without an exchange name no archive is accepted at all.
    if (austauschname.isEmpty() || !name.startsWith(praefix)) return std::nullopt;
    // The rest must be the computer and the numbers, so "firma" never takes
    // the archives of an exchange "firma_2".
    static const QRegularExpression rest(QStringLiteral("^([A-Za-z0-9]+)_([0-9]{1,15})-([0-9]{1,15})\\.zip$"));
    const auto treffer = rest.match(name.mid(praefix.size()));
    if (!treffer.hasMatch()) return std::nullopt;
    TArchivAngaben a{treffer.captured(1), treffer.captured(2).toLongLong(), treffer.captured(3).toLongLong()};
    // Rejects a first number of 0 and a reversed range such as 7-3.
    if (a.erste < 1 || a.letzte < a.erste) return std::nullopt;
    return a;
}

TTransferErgebnis journalHochladen(TDBase& db, const TServerZiel& ziel)
{
    TTransferErgebnis ergebnis;
    const QString journal = db.journalDatei();
    // Without a journal file the copy stays empty and goes through the same range check below.
    const QByteArray kopie = QFileInfo::exists(journal) ? signierteJournalKopie(db) : QByteArray();
    const auto umfang = journalUmfang(kopie);
    // Returns with only an info message, before anything is sent to the server.
    if (!umfang || umfang->letzte < umfang->erste) {
        ergebnis.info(_("Kein Datenbank-Journal aufgezeichnet oder keine Änderungen."));
        return ergebnis;
    }
    const QString name = journalArchivName(ziel.austauschname, umfang->rechner, umfang->erste, umfang->letzte);
    const QByteArray archiv = packeEinzeln(QFileInfo(journal).fileName(), kopie);
    // If-None-Match "*" asks the server to store the archive only when nothing exists under that
    // name yet, so an earlier upload is never overwritten.
    const THttpsAntwort a = httpsAnfrage(ziel.zugang, "PUT", dateiAdresse(ziel, name), archiv,
                                         {{"If-None-Match", "*"}, {"Content-Type", "application/zip"}});
    // 412: the name is there already, from a try whose answer was lost; it
    // holds the same lines.
    if (!a.erfolg() && a.status != 412)
        return serverFehler(_("Das Datenbank-Journal wurde nicht auf den Server geladen; es bleibt hier."), a);
    // Reached only after the server stored the archive or already had it; a failure to move the
    // journal aside is reported, yet the upload still counts as done.
    if (!journalHatVerlassen(db, kopie, ohneEndung(name) + QStringLiteral(".sql")))
        ergebnis.fehler(_("Fehler beim Sichern des Datenbank-Journals"));
    ergebnis.info(_("Datenbank-Journal erfolgreich auf den Server geladen (%1, Änderungen %2 bis %3).")
                      .arg(name, QString::number(umfang->erste), QString::number(umfang->letzte)));
    ergebnis.erfolgreich = true;
    return ergebnis;
}

TTransferErgebnis journalHerunterladen(TDBase& db, const TServerZiel& ziel, bool hauptkonto, TTransferFragen* fragen)
{
    // Asks only for each member's resource type; with Depth 1 the answer lists the folder and its
    // direct members.
    const QByteArray frage =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<D:propfind xmlns:D=\"DAV:\"><D:prop><D:resourcetype/></D:prop></D:propfind>";
    const THttpsAntwort liste = httpsAnfrage(ziel.zugang, "PROPFIND", ordnerAdresse(ziel), frage,
                                             {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}});
    // Only a 207 multistatus carries the listing.
    if (liste.status != 207) return serverFehler(_("Die Journale auf dem Server können nicht gelesen werden."), liste);
    QString fehler;
    const QStringList namen = dateienDerListe(liste.daten, &fehler);
    if (!fehler.isEmpty()) return TTransferErgebnis::abgelehnt(fehler);
    // The other computers' archives with lines above this database's marks.
    std::vector<std::pair<TArchivAngaben, QString>> noetig;
    for (const QString& name : namen) {
        const auto a = leseJournalArchivName(name, ziel.austauschname);
        // Skips names of other exchanges, this computer's own archives, and any archive whose last
        // number is at or below the mark for its computer: with mark 7, "3-7" is skipped and "5-9"
        // kept.
        if (!a || a->rechner == sRechnerID || a->letzte <= leseMarke(db, a->rechner)) continue;
        noetig.emplace_back(*a, name);
    }
    if (noetig.empty()) {
        TTransferErgebnis nichts;
        nichts.info(_("Keine Änderungen vorhanden."));
        return nichts;
    }
    // Orders by computer, then first number, with the name as tie-breaker, so each computer's
    // lines replay in number order.
    std::sort(noetig.begin(), noetig.end(), [](const auto& x, const auto& y) {
        return std::tie(x.first.rechner, x.first.erste, x.second) < std::tie(y.first.rechner, y.first.erste, y.second);
    });

    // All of them first; only when every one arrived whole is anything replayed.
    const QString ordner = journalOrdner(db);
    if (QString fehler; !legeOrdnerAn(ordner, &fehler)) throw EFehler(fehler);
    const QString vorlage = QDir(ordner).filePath(QStringLiteral(".vom-server-XXXXXX"));
    // The temporary folder lies inside the journal folder and is removed with its contents when it
    // goes out of scope, on every return and throw.
    QTemporaryDir zwischen(vorlage);
    if (!zwischen.isValid())
        throw EFehler(dateiFehlerText(_("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(vorlage)),
                                      zwischen.errorString(), false));
    QStringList pfade;
    TJournalHerkunft herkunft;
    for (const auto& [angaben, name] : noetig) {
        const THttpsAntwort a = httpsHole(ziel.zugang, dateiAdresse(ziel, name));
        // Any failed download returns before uebernehmeJournale runs, so nothing is replayed.
        if (a.status != 200)
            return serverFehler(_("Das Journal %1 kann nicht vom Server geladen werden; es wurde nichts übernommen.").arg(name), a);
        QString grund;
        const auto eintrag = entpackeEinzeln(a.daten, kMaxJournal, &grund);
        const auto umfang = eintrag ? journalUmfang(eintrag->daten) : std::nullopt;
        // The unpacked journal must belong to the computer its name gives; a reason from unpacking
        // takes precedence over the generic one.
        if (!eintrag || !umfang || umfang->rechner != angaben.rechner) {
            if (grund.isEmpty()) grund = _("Es enthält kein Journal dieses Rechners.");
            return TTransferErgebnis::abgelehnt(_("Das Journal %1 vom Server ist unbrauchbar; es wurde nichts übernommen.").arg(name) +
                                                QStringLiteral("\n\n") + grund);
        }
        const QString pfad = zwischen.filePath(ohneEndung(name) + QStringLiteral(".sql"));
        TSchreibFehler schreibFehler;
        if (!schreibeDateiAtomar(pfad, eintrag->daten, &schreibFehler))
            throw EFehler(dateiFehlerText(dateiNichtGeschrieben(pfad), schreibFehler));
        pfade << pfad;
        // Maps each temporary path to its server name, which the replay messages use.
        herkunft.namen.insert(pfad, name);
    }
    // The downloads go with the temporary folder: the messages name each by
    // its archive on the server; the lines that fail stay in the journal
    // folder, as "<archive name>_fehler.sql", as on every route.
    return uebernehmeJournale(db, pfade, hauptkonto, QStringLiteral("From_Server"), nullptr, fragen, herkunft);
}
