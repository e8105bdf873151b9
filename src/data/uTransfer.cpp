#include "uTransfer.h"
#include "uTransferIntern.h"

#include "uDB.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uJournalMarken.h"
#include "uJournalUebernahme.h"
#include "uRoheVerbindung.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <tuple>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

std::function<void()> fTransferHaltepunkt;

namespace transfer {

const QString kStickIni = QStringLiteral("__usb_stick.ini");
const QString kJournalIni = QStringLiteral("journal.ini");
const QString kSicherung = QStringLiteral("Sicherung");
const QString kJournal = QStringLiteral("Journal");
const QString kVerlassen = QStringLiteral("Verlassen");

void haltepunkt()
{
    if (fTransferHaltepunkt) fTransferHaltepunkt();
}

QString nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

QString imOrdner(const QString& ordner, const QString& name)
{
    return QDir(ordner).filePath(name);
}

[[noreturn]] void wirfDateiFehler(const QString& text, const QString& pfad, int fehler)
{
    throw EFehler(dateiFehlerText(text + QLatin1Char(' ') + nativ(pfad), fehler));
}

void syncePfad(const QString& pfad, bool ordner)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), (ordner ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) wirfDateiFehler(_("Kann nicht synchronisieren:"), pfad, errno);
    const int ergebnis = ::fsync(fd);
    const int fehler = errno;
    ::close(fd);
    if (ergebnis != 0 && fehler != EINVAL) wirfDateiFehler(_("Kann nicht synchronisieren:"), pfad, fehler);
}

// Writes everything the stick's file system still holds in memory.
void synceDateisystem(const QString& ordner)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) wirfDateiFehler(_("Kann nicht synchronisieren:"), ordner, errno);
    const int ergebnis = ::syncfs(fd);
    const int fehler = errno;
    ::close(fd);
    if (ergebnis != 0) wirfDateiFehler(_("Kann nicht synchronisieren:"), ordner, fehler);
    haltepunkt();
}

bool gleicherInhalt(const QString& a, const QString& b)
{
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size()) return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20)) return false;
    return true;
}

// Renames without replacing another file. A target of the same content
// counts as done (a repeated command), one of another content is an error.
void benenneUm(const QString& von, const QString& nach)
{
    const QByteArray a = QFile::encodeName(von), b = QFile::encodeName(nach);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) != 0) {
        const int fehler = errno;
        if (fehler == EEXIST && gleicherInhalt(von, nach)) {
            QFile::remove(von);
        } else if (fehler == EINVAL || fehler == ENOSYS) {
            // A file system without the flag: look first, then rename.
            if (QFileInfo::exists(nach)) {
                if (!gleicherInhalt(von, nach)) wirfDateiFehler(_("Die Datei gibt es schon:"), nach, EEXIST);
                QFile::remove(von);
            } else if (::rename(a.constData(), b.constData()) != 0) {
                wirfDateiFehler(_("Kann nicht umbenennen:"), von, errno);
            }
        } else if (fehler == EEXIST) {
            wirfDateiFehler(_("Die Datei gibt es schon:"), nach, fehler);
        } else {
            wirfDateiFehler(_("Kann nicht umbenennen:"), von, fehler);
        }
    }
    syncePfad(QFileInfo(nach).absolutePath(), true);
    haltepunkt();
}

// Replaces the target on purpose (a file the user chose to load over it). The
// new file keeps the mode of the one it replaces, a database that only its
// owner may read stays so; it takes that mode only once it stands in its
// place, so that the temporary file is never wider than it was written
// (no wider than the data it holds). Only a file is replaced: in the place
// of a folder, a pipe or a device nothing is written. When the target is
// refused or the rename fails, the temporary file goes.
void ersetze(const QString& von, const QString& nach)
{
    if (const QString grund = zielPruefung(nach); !grund.isEmpty()) {
        QFile::remove(von);
        throw EFehler(grund);
    }
    const QByteArray ziel = QFile::encodeName(nach);
    struct stat vorher{};
    const bool hatModus = ::stat(ziel.constData(), &vorher) == 0;
    if (::rename(QFile::encodeName(von).constData(), ziel.constData()) != 0) {
        const int fehler = errno;
        QFile::remove(von);
        wirfDateiFehler(_("Kann nicht ersetzen:"), nach, fehler);
    }
    // The data is in place: a file system without modes (a stick's FAT, some
    // network shares) refuses the change, and any other failure leaves the
    // file narrower than the one it replaced, which loses nothing.
    if (hatModus) ::chmod(ziel.constData(), vorher.st_mode & 07777);
    syncePfad(QFileInfo(nach).absolutePath(), true);
    haltepunkt();
}

bool bKopieInBloecken = false;

namespace {

// Where the kernel will not copy between the two files (some file systems,
// across file systems, older kernels): the loop of large blocks takes over.
bool kernelLehntKopieAb(int fehler)
{
    return fehler == EXDEV || fehler == EINVAL || fehler == ENOSYS || fehler == EOPNOTSUPP;
}

// Copies from the current position of `von` to its end, through a buffer
// that is reused for every block.
bool kopiereInBloecken(int von, int nach)
{
    std::vector<char> puffer(size_t(1) << 20);
    for (;;) {
        const ssize_t gelesen = ::read(von, puffer.data(), puffer.size());
        if (gelesen == 0) return true;
        if (gelesen < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        for (ssize_t geschrieben = 0; geschrieben < gelesen;) {
            const ssize_t n = ::write(nach, puffer.data() + geschrieben, size_t(gelesen - geschrieben));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write that takes nothing would never end the loop.
                if (n == 0) errno = EIO;
                return false;
            }
            geschrieben += n;
        }
    }
}

// Copies the whole of `von` into `nach`, by the kernel where it can, so the
// bytes of a database of hundreds of megabytes never pass through this
// process; false with errno set when reading or writing fails. Where the
// kernel refuses, or stops short of the size the file had at the start,
// the block loop goes on from where it stopped.
bool kopiereInhalt(int von, int nach)
{
    struct stat info{};
    if (::fstat(von, &info) != 0) return false;
    off_t kopiert = 0;
    while (!bKopieInBloecken && kopiert < info.st_size) {
        const ssize_t n = ::copy_file_range(von, nullptr, nach, nullptr, size_t(info.st_size - kopiert), 0);
        if (n > 0) {
            kopiert += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && !kernelLehntKopieAb(errno)) return false;
        break;
    }
    return kopiereInBloecken(von, nach);
}

}  // namespace

// Writes the bytes (or copies the file) under a temporary name beside the
// target and syncs them; returns that name.
QString schreibeZwischen(const QString& ziel, const QString* quelle, const QByteArray* bytes, const QString& datenbank)
{
    const QString zwischen = ziel + QStringLiteral(".unfertig");
    QFile::remove(zwischen);
    QFile aus(zwischen);
    if (!aus.open(QIODevice::WriteOnly | QIODevice::NewOnly)) wirfDateiFehler(_("Kann nicht schreiben:"), zwischen, errno);
    if (!datenbank.isEmpty())
        if (const int fehler = modusWieDatenbank(zwischen, datenbank); fehler != 0) {
            aus.remove();
            wirfDateiFehler(_("Kann die Zugriffsrechte nicht setzen:"), zwischen, fehler);
        }
    bool gut = true;
    if (bytes) {
        gut = aus.write(*bytes) == bytes->size() && aus.flush();
    } else {
        const int ein = ::open(QFile::encodeName(*quelle).constData(), O_RDONLY | O_CLOEXEC);
        if (ein < 0) {
            const int fehler = errno;
            aus.remove();
            wirfDateiFehler(_("Kann nicht lesen:"), *quelle, fehler);
        }
        gut = kopiereInhalt(ein, aus.handle());
        const int fehler = errno;
        ::close(ein);
        errno = fehler;
    }
    gut = gut && ::fsync(aus.handle()) == 0;
    const int fehler = errno;
    aus.close();
    if (!gut) {
        QFile::remove(zwischen);
        wirfDateiFehler(_("Kann nicht schreiben:"), ziel, fehler ? fehler : EIO);
    }
    haltepunkt();
    return zwischen;
}

// Removes what a transfer that was cut off left under a temporary name.
void raeumeAuf(const QString& ordner)
{
    for (const QString& rest : QDir(ordner).entryList({QStringLiteral("*.unfertig")}, QDir::Files))
        QFile::remove(imOrdner(ordner, rest));
}

namespace {

// Renames the temporary file to its target; it goes when that fails.
void legeAb(const QString& zwischen, const QString& ziel)
{
    try {
        benenneUm(zwischen, ziel);
    } catch (...) {
        QFile::remove(zwischen);
        throw;
    }
}

}  // namespace

void kopiereNeu(const QString& quelle, const QString& ziel, const QString& datenbank)
{
    legeAb(schreibeZwischen(ziel, &quelle, nullptr, datenbank), ziel);
}

void schreibeNeu(const QByteArray& bytes, const QString& ziel, const QString& datenbank = {})
{
    legeAb(schreibeZwischen(ziel, nullptr, &bytes, datenbank), ziel);
}

// A copy of the database file as committed: a read transaction keeps every
// writer out while the bytes are copied.
void kopiereDatenbankDatei(const QString& datei, const QString& ziel, const QString& datenbank)
{
    TRoheVerbindung lesen(datei, SQLITE_OPEN_READONLY);
    if (sqlite3_exec(lesen.handle(), "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        throw EFehler(lesen.fehlerText(datei));
    kopiereNeu(datei, ziel, datenbank);
    sqlite3_exec(lesen.handle(), "COMMIT;", nullptr, nullptr, nullptr);
}

void speichereIni(TIniDatei& ini)
{
    if (!ini.speichere()) throw EFehler(ini.speicherFehlerText());
    syncePfad(QFileInfo(ini.pfad()).absolutePath(), true);
    haltepunkt();
}

QString gestempelt(const QString& stempel, const QString& datei)
{
    return stempel + QLatin1Char('_') + QFileInfo(datei).fileName();
}

// The stamp of now; when a file of that stamp is there already (two
// transfers in one second), the stamp with a number, so nothing is replaced.
QString freierStempel(const std::vector<std::pair<QString, QString>>& ordnerUndDatei)
{
    const QString basis = dateiZeitstempel();
    QString stempel = basis;
    for (int n = 2;; ++n) {
        const bool frei = std::none_of(ordnerUndDatei.begin(), ordnerUndDatei.end(), [&](const auto& od) {
            return QFileInfo::exists(imOrdner(od.first, gestempelt(stempel, od.second)));
        });
        if (frei) return stempel;
        stempel = basis + QLatin1Char('-') + QString::number(n);
    }
}

void stelleOrdnerSicher(const QString& ordner)
{
    if (QString fehler; !legeOrdnerAn(ordner, &fehler)) throw EFehler(fehler);
}

QString zweiteZeile()
{
    return _("Kopieren Sie die Datei(en) erneut oder informieren Sie den Hersteller.");
}

// The statement lines of a journal's bytes after its header (not blank lines).
qint64 zaehleZeilen(const QByteArray& inhalt)
{
    qint64 n = 0;
    bool inhaltInZeile = false;
    bool erste = true;
    for (const char c : inhalt) {
        if (c == '\n' || c == '\r') {
            if (inhaltInZeile && !erste) ++n;
            if (inhaltInZeile) erste = false;
            inhaltInZeile = false;
        } else if (c != ' ' && c != '\t') {
            inhaltInZeile = true;
        }
    }
    if (inhaltInZeile && !erste) ++n;
    return n;
}

QByteArray liesAlles(const QString& datei, const QString& name, qint64 anfang)
{
    QString grund;
    std::optional<QByteArray> inhalt = leseJournalBytes(datei, name, &grund, anfang);
    if (!inhalt) throw EFehler(grund);
    return std::move(*inhalt);
}

QByteArray ersteZeile(const QByteArray& inhalt)
{
    QByteArray z = inhalt.left(kKopfLaenge);
    const qsizetype ende = z.indexOf('\n');
    if (ende >= 0) z.truncate(ende);
    return z.trimmed();
}

std::optional<TJournalUmfang> umfangVon(const QString& datei, const QString& name)
{
    auto u = journalUmfang(liesAlles(datei, name));
    if (u) u->datei = datei;
    return u;
}

// A journal is kept in the journal folder under its own name; where a file
// of that name holds other bytes, the name gets a number.
QString behaltenerName(TDBase& db, const QString& datei, const QByteArray* inhalt)
{
    const QString ordner = journalOrdner(db);
    if (!inhalt && QFileInfo(datei).absolutePath() == QFileInfo(ordner).absoluteFilePath()) return datei;
    const QFileInfo fi(datei);
    auto gleich = [&](const QString& ziel) {
        if (!inhalt) return gleicherInhalt(datei, ziel);
        QFile f(ziel);
        return f.size() == inhalt->size() && f.open(QIODevice::ReadOnly) && f.readAll() == *inhalt;
    };
    QString ziel = imOrdner(ordner, fi.fileName());
    for (int n = 2; QFileInfo::exists(ziel) && !gleich(ziel); ++n)
        ziel = imOrdner(ordner, QStringLiteral("%1_%2.%3").arg(fi.completeBaseName(), QString::number(n), fi.suffix()));
    return ziel;
}

void behalteJournal(TDBase& db, const QString& datei, const QString& ziel, const QByteArray* inhalt)
{
    if (!QFileInfo::exists(ziel)) {
        stelleOrdnerSicher(journalOrdner(db));
        if (inhalt)
            schreibeNeu(*inhalt, ziel, db.datei());
        else
            kopiereNeu(datei, ziel, db.datei());
    }
}

// The journals that hold the lines (von, bis] of the computer, in order;
// none when a line is in none of them.
std::optional<std::vector<QString>> deckeAb(const std::vector<TJournalUmfang>& alle, const QString& rechner,
                                             qint64 von, qint64 bis)
{
    std::vector<TJournalUmfang> seine;
    for (const auto& u : alle)
        if (u.rechner == rechner && u.letzte >= u.erste) seine.push_back(u);
    std::vector<QString> gewaehlt;
    qint64 naechste = von + 1;
    while (naechste <= bis) {
        const TJournalUmfang* bester = nullptr;
        for (const auto& u : seine)
            if (u.erste <= naechste && u.letzte >= naechste && (!bester || u.letzte > bester->letzte)) bester = &u;
        if (!bester) return std::nullopt;
        gewaehlt.push_back(bester->datei);
        naechste = bester->letzte + 1;
    }
    return gewaehlt;
}

// The numbered journals kept in a journal folder (not the files of failed
// lines); with a key only those that carry its signature.
std::vector<TJournalUmfang> behalteneJournale(const QString& ordner, const QByteArray& schluessel)
{
    std::vector<TJournalUmfang> umfaenge;
    for (const QFileInfo& fi : QDir(ordner).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        // The lines a replay could not apply are kept beside it under this
        // name with the journal's header: they are no journal of that range.
        if (fi.fileName().endsWith(QLatin1String("_fehler.sql"))) continue;
        const QByteArray inhalt = liesAlles(fi.absoluteFilePath());
        if (!schluessel.isEmpty() && pruefeSignatur(inhalt, schluessel, nullptr) != TSignatur::Richtig) continue;
        if (auto u = journalUmfang(inhalt)) {
            u->datei = fi.absoluteFilePath();
            umfaenge.push_back(*u);
        }
    }
    return umfaenge;
}


QString verlassenesJournal(const QString& ordner, const QString& rechner, qint64 nr)
{
    const QString pfad = imOrdner(ordner, kJournalIni);
    if (!QFileInfo::exists(pfad)) return {};
    const TIniDatei log(pfad);
    for (const QString& name : log.schluessel(kVerlassen)) {
        const QStringList teile = log.liesText(kVerlassen, name).split(QLatin1Char(';'));
        if (teile.size() == 3 && teile[0] == rechner && teile[1].toLongLong() <= nr && teile[2].toLongLong() >= nr)
            return name;
    }
    return {};
}

void schreibeLog(TDBase& db, const QString& abschnitt, const QString& stempel, const QString& wert)
{
    stelleOrdnerSicher(journalOrdner(db));
    TIniDatei log(imOrdner(journalOrdner(db), kJournalIni));
    log.schreibeText(abschnitt, stempel, wert);
    speichereIni(log);
}

}  // namespace transfer

using namespace transfer;

// ---------------------------------------------------------------------------
// Folders, journals
// ---------------------------------------------------------------------------

QString journalOrdner(const TDBase& db)
{
    return QFileInfo(db.datei()).absolutePath() + QStringLiteral("/journal");
}

bool istBloserDateiname(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

std::optional<TJournalUmfang> journalUmfang(const QByteArray& bytes)
{
    QByteArray inhalt;
    pruefeSignatur(bytes, QByteArray(), &inhalt);
    const auto kopf = leseJournalKopf(ersteZeile(inhalt));
    if (!kopf || !kopf->nummeriert()) return std::nullopt;
    return TJournalUmfang{QString(), kopf->rechner, kopf->ersteNr, kopf->ersteNr + zaehleZeilen(inhalt) - 1};
}

QByteArray signierteJournalKopie(TDBase& db)
{
    QByteArray inhalt = liesAlles(db.journalDatei());
    const qint64 zeilen = zaehleZeilen(inhalt);
    const auto kopf = leseJournalKopf(ersteZeile(inhalt));
    if (!kopf || !kopf->nummeriert()) {
        // A journal begun by an earlier version: its lines end on the own mark.
        const qint64 erste = qMax<qint64>(1, leseMarke(db, sRechnerID) - zeilen + 1);
        const qsizetype ende = inhalt.indexOf('\n');
        const QByteArray neuerKopf = bildeJournalKopf(sRechnerID, nIdBasis, erste) + "\r\n";
        if (kopf)
            inhalt.replace(0, ende < 0 ? inhalt.size() : ende + 1, neuerKopf);
        else
            inhalt.prepend(neuerKopf);
    }
    return signiereJournal(inhalt, stelleFirmenSchluesselSicher(db));
}

QString syncKennung()
{
    return sRechnerID + QLatin1Char('_') + QString::number(nIdBasis);
}

QString syncModusFehler(const QString& andererRechner)
{
    const QString wie = _("Schalten Sie auf der Seite \"Einstellungen\" auf jedem Rechner \"SYNC ein\" "
                          "und geben Sie jedem Rechner eine eigene Basis-ID (<< 1, << 2, << 3).");
    if (!bOffsetIni)
        return _("SYNC ist auf diesem Rechner aus: die Rechner vergäben dieselben Nummern.") + QStringLiteral("\n\n") + wie;
    const qsizetype trenner = andererRechner.lastIndexOf(QLatin1Char('_'));
    if (trenner > 0 && andererRechner != syncKennung() &&
        andererRechner.mid(trenner + 1) == QString::number(nIdBasis))
        return _("Rechner %1 hat dieselbe Basis-ID wie dieser Rechner (%2): die Rechner vergäben dieselben Nummern.")
                   .arg(andererRechner.left(trenner), QString::number(nIdBasis)) +
               QStringLiteral("\n\n") + wie;
    return {};
}

QString journalSyncFehler(const QByteArray& inhalt)
{
    const auto kopf = leseJournalKopf(ersteZeile(inhalt));
    return syncModusFehler(kopf ? kopf->rechner + QLatin1Char('_') + kopf->basis : QString());
}

QString journalSyncFehler(const QStringList& pfade, const TJournalHerkunft& herkunft)
{
    for (const QString& pfad : pfade)
        if (const QString fehler = journalSyncFehler(liesAlles(pfad, herkunft.namen.value(pfad), kKopfLaenge));
            !fehler.isEmpty())
            return fehler;
    return {};
}

TJournalAbgleich uebernehmeFremdesJournal(TDBase& db, const QString& datei, bool hauptkonto,
                                          TTransferFragen* fragen, const TJournalHerkunft& herkunft)
{
    TJournalOptionen optionen;
    optionen.still = true;
    optionen.marken = true;
    optionen.signatur = true;
    optionen.behaltenAls = behaltenerName(db, datei);
    optionen.name = herkunft.namen.value(datei);
    TJournalAbgleich e;
    uebernehmeJournal(db, datei, optionen, &e);
    haltepunkt();
    if (e.abgelehnt && e.unsigniert && !e.schonUebernommen && hauptkonto &&
        bestaetigt(fragen, e.meldung + QStringLiteral("\n\n") +
                               _("Als Hauptkonto können Sie es trotzdem übernehmen. Es ändert dann nur die Geschäftsdaten "
                                 "(Kunden, Pferde, Ställe, Aufträge, Termine, Kasse und dergleichen), nie Benutzer, "
                                 "Kennwörter, Rechte, Einstellungen oder Nummernkreise; es wird ohne Zeilennummern "
                                 "übernommen und nur ein einziges Mal. Trotzdem übernehmen?"))) {
        optionen.ohneSignatur = true;
        uebernehmeJournal(db, datei, optionen, &e);
    }
    if (e.abgelehnt) return e;
    if (!e.eigenes) behalteJournal(db, datei, optionen.behaltenAls);
    haltepunkt();
    return e;
}

bool sichereJournal(TDBase& db, const QString& stempel, QString* fehler)
{
    const QString journal = db.journalDatei();
    if (!QFileInfo::exists(journal)) return false;
    try {
        stelleOrdnerSicher(journalOrdner(db));
        benenneUm(journal, imOrdner(journalOrdner(db), gestempelt(stempel, journal)));
    } catch (const EFehler&) {
        if (fehler) *fehler = _("Fehler beim Sichern des Datenbank-Journals");
        return false;
    }
    db.erzeugeJournal();
    haltepunkt();
    return true;
}

bool journalHatVerlassen(TDBase& db, const QByteArray& kopie, const QString& name)
{
    const QString journal = db.journalDatei();
    stelleOrdnerSicher(journalOrdner(db));
    schreibeNeu(kopie, imOrdner(journalOrdner(db), name), db.datei());
    // Should the kept copy be lost, the network sync can still name the
    // journal that holds these lines.
    if (const auto u = journalUmfang(kopie); u && u->letzte >= u->erste)
        schreibeLog(db, kVerlassen, name,
                    QStringLiteral("%1;%2;%3").arg(u->rechner, QString::number(u->erste), QString::number(u->letzte)));
    if (!QFile::remove(journal)) return false;
    syncePfad(QFileInfo(journal).absolutePath(), true);
    haltepunkt();
    db.erzeugeJournal();
    haltepunkt();
    return true;
}

QString gleicheJournalNummernAb(TDBase& db)
{
    const QString journal = db.journalDatei();
    if (journal == QLatin1String("undef.") || !QFileInfo::exists(journal)) return {};
    const QByteArray inhalt = liesAlles(journal);
    const auto kopf = leseJournalKopf(ersteZeile(inhalt));
    if (!kopf || !kopf->nummeriert()) return {};  // an earlier version's journal counts from the mark
    if (kopf->ersteNr + zaehleZeilen(inhalt) - 1 == leseMarke(db, sRechnerID)) return {};
    QString fehler;
    sichereJournal(db, freierStempel({{journalOrdner(db), journal}}), &fehler);
    return fehler;
}

// ---------------------------------------------------------------------------
// Whole database
// ---------------------------------------------------------------------------

namespace {

// Lines of a computer that the local database holds and no journal here.
struct TFehlendeZeilen {
    QString rechner;
    qint64 von = 0, bis = 0;
};

// The journals, in the order to replay, that hold every line the local
// database holds beyond the loaded one: per computer from the loaded mark up
// to the local one, from the local journal and the kept ones (behalten).
// Where a line is in none of them, fehlt says whose lines.
std::vector<QString> lokaleZeilen(TDBase& db, const QMap<QString, qint64>& geladeneMarken,
                                  const std::vector<TJournalUmfang>& behalten, std::optional<TFehlendeZeilen>& fehlt)
{
    std::vector<TJournalUmfang> umfaenge;
    const QString journal = db.journalDatei();
    if (QFileInfo::exists(journal))
        if (const auto u = umfangVon(journal)) umfaenge.push_back(*u);
    umfaenge.insert(umfaenge.end(), behalten.begin(), behalten.end());
    std::vector<QString> reihe;
    const QMap<QString, qint64> eigeneMarken = leseMarken(db);
    for (auto it = eigeneMarken.cbegin(); it != eigeneMarken.cend(); ++it) {
        const qint64 geladen = geladeneMarken.value(it.key(), 0);
        if (it.value() <= geladen) continue;
        const auto dateien = deckeAb(umfaenge, it.key(), geladen, it.value());
        if (!dateien) {
            fehlt = TFehlendeZeilen{it.key(), geladen + 1, it.value()};
            return {};
        }
        reihe.insert(reihe.end(), dateien->begin(), dateien->end());
    }
    return reihe;
}

TTransferErgebnis ladenVerweigert(const TFehlendeZeilen& fehlt, bool* luecke)
{
    QString text = _("Die Datenbank auf dem Stick wird nicht geladen: ihr fehlen Änderungen von "
                     "Rechner %1 (Zeilen %2 bis %3), die hier in keinem Journal mehr vorliegen; "
                     "beim Laden gingen sie verloren. Es wurde nichts geändert.")
                       .arg(fehlt.rechner, QString::number(fehlt.von), QString::number(fehlt.bis));
    // A caller that takes the refusal (the sync wizard) says itself where
    // the exchange begins anew; two different instructions would leave the
    // user guessing.
    if (luecke)
        *luecke = true;
    else
        text += QStringLiteral("\n\n") +
                _("Beginnen Sie den Austausch auf diesem Rechner (%1): speichern Sie hier die "
                  "Datenbank auf den Stick und laden Sie sie auf dem anderen Rechner.")
                    .arg(sRechnerID);
    return TTransferErgebnis::abgelehnt(text);
}

}  // namespace

TTransferErgebnis ladeGanzeDatenbank(std::unique_ptr<TDBase>& db, const QString& quelle, const QString& stempel,
                                     bool* luecke, TTransferFragen* fragen, const TVorDemErsetzen& vorDemErsetzen)
{
    const QString datei = db->datei();
    const bool journalAn = db->journalAn();
    const QString zwischen = datei + QStringLiteral(".laden");
    QFile::remove(zwischen);
    raeumeAuf(QFileInfo(datei).absolutePath());
    // It holds the company's data as long as the load runs; when it cannot
    // take its place, the copy goes and the message names that place.
    ersetze(schreibeZwischen(zwischen, &quelle, nullptr, datei), zwischen);
    try {
        const QByteArray eigenerSchluessel = stelleFirmenSchluesselSicher(*db);
        {
            TDBase neu(zwischen);
            const bool fremd = firmenSchluessel(neu) != eigenerSchluessel;
            const QMap<QString, qint64> geladeneMarken = leseMarken(neu);
            std::vector<TJournalUmfang> behalten;
            if (!fremd) behalten = behalteneJournale(journalOrdner(*db), {});
            std::optional<TFehlendeZeilen> fehlt;
            if (fremd) {
                if (!bestaetigt(fragen,
                                _("Die Datenbank auf dem Stick stammt nicht aus dieser Datenbank: sie gehört zu einer "
                                  "anderen Firma oder wurde auf ihrem Rechner für sich allein eingerichtet.\n\n"
                                  "Wird sie geladen, bleiben die Änderungen dieses Rechners, die ihr fehlen, nur in "
                                  "der gesicherten Kopie der bisherigen Datenbank. Trotzdem laden?"))) {
                    QFile::remove(zwischen);
                    return {};
                }
            } else {
                // Refused now, while the caller has closed nothing yet.
                lokaleZeilen(*db, geladeneMarken, behalten, fehlt);
                if (fehlt) {
                    QFile::remove(zwischen);
                    return ladenVerweigert(*fehlt, luecke);
                }
            }
            // Every question is answered: the caller may end what works on
            // the connection now (a window that saves its record as it closes
            // writes one more line, which is replayed below with the rest).
            if (vorDemErsetzen && !vorDemErsetzen()) {
                QFile::remove(zwischen);
                return {};
            }
            if (!fremd) {
                // Every line the local database held beyond the loaded one.
                const std::vector<QString> dateien = lokaleZeilen(*db, geladeneMarken, behalten, fehlt);
                if (fehlt) {
                    QFile::remove(zwischen);
                    return ladenVerweigert(*fehlt, luecke);
                }
                TJournalOptionen optionen;
                optionen.still = true;
                optionen.marken = true;
                optionen.eigeneZeilen = true;
                for (const QString& d : dateien) {
                    TJournalAbgleich e;
                    uebernehmeJournal(neu, d, optionen, &e);
                    if (e.abgelehnt) throw EFehler(e.meldung);
                    haltepunkt();
                }
            }
            // The loaded file's row names another journal: it must never cut ours.
            TJournalAus aus(neu);
            neu.fuehreSkriptAus(QStringLiteral("DELETE FROM _journalstand;"));
            neu.schliesse();
        }
        syncePfad(zwischen, false);
        haltepunkt();
        kopiereDatenbankDatei(datei, imOrdner(QFileInfo(datei).absolutePath(), gestempelt(stempel, datei)), datei);
        db.reset();
        ersetze(zwischen, datei);
    } catch (...) {
        QFile::remove(zwischen);
        if (!db) {
            db = std::make_unique<TDBase>(datei);
            db->setzeJournal(journalAn);
        }
        throw;
    }
    db = std::make_unique<TDBase>(datei);
    db->setzeJournal(journalAn);
    TTransferErgebnis ergebnis;
    ergebnis.erfolgreich = true;
    if (journalAn)
        if (const QString fehler = gleicheJournalNummernAb(*db); !fehler.isEmpty()) ergebnis.fehler(fehler);
    return ergebnis;
}

// ---------------------------------------------------------------------------
// USB stick
// ---------------------------------------------------------------------------

TTransferErgebnis pruefeUsbStick(const QString& stick, const QString& datei)
{
    if (stick.isEmpty()) return {};
    if (!QFileInfo(stick).isDir())
        return TTransferErgebnis::abgelehnt(
            _("Fehler. Kann nicht Verzeichnis wechseln auf den Stick (%s).").replace(QLatin1String("%s"), nativ(stick)));
    const QStorageInfo platz(stick);
    const qint64 freiMb = platz.bytesAvailable() / 1024 / 1024;
    const qint64 dateiMb = QFileInfo(datei).size() / 1024 / 1024;
    if (freiMb - 1 > dateiMb) {
        TTransferErgebnis passt;
        passt.erfolgreich = true;
        return passt;
    }
    return TTransferErgebnis::abgelehnt(
        _("Datei (%1) zu groß für USB-Stick (%2 frei).").arg(QString::number(dateiMb), QString::number(freiMb - 1)));
}

TTransferErgebnis sichereAufUsbStick(TDBase& db, const QString& stick, const TTransferDateien& d)
{
    if (TTransferErgebnis platz = pruefeUsbStick(stick, d.datenbank); !platz) return platz;
    for (const QString& datei : {d.rechnungVorlage, d.mahnungVorlage})
        if (!QFileInfo(datei).isFile())
            return TTransferErgebnis::abgelehnt(_("Datei(en) nicht gefunden:") + QLatin1Char(' ') + nativ(datei));
    raeumeAuf(stick);
    stelleFirmenSchluesselSicher(db);  // the other computers get it with this copy
    const QString stempel = freierStempel({{stick, d.datenbank}, {stick, d.rechnungVorlage},
                                           {stick, d.mahnungVorlage}, {stick, d.logo}});
    const QString dbName = gestempelt(stempel, d.datenbank);
    kopiereDatenbankDatei(d.datenbank, imOrdner(stick, dbName));
    kopiereNeu(d.rechnungVorlage, imOrdner(stick, gestempelt(stempel, d.rechnungVorlage)));
    kopiereNeu(d.mahnungVorlage, imOrdner(stick, gestempelt(stempel, d.mahnungVorlage)));
    const bool mitLogo = !d.logo.isEmpty() && QFileInfo(d.logo).isFile();
    if (mitLogo) kopiereNeu(d.logo, imOrdner(stick, gestempelt(stempel, d.logo)));
    TIniDatei ini(imOrdner(stick, kStickIni));
    ini.schreibeFloat(kSicherung, QStringLiteral("fDatumToUSB"), tagesnummerAusDatumZeit(jetzt()));
    ini.schreibeText(kSicherung, QStringLiteral("db"), dbName);
    ini.schreibeText(kSicherung, QStringLiteral("rep_rechnung"), gestempelt(stempel, d.rechnungVorlage));
    ini.schreibeText(kSicherung, QStringLiteral("rep_mahnung"), gestempelt(stempel, d.mahnungVorlage));
    ini.schreibeText(kSicherung, QStringLiteral("logo"), mitLogo ? gestempelt(stempel, d.logo) : QString());
    speichereIni(ini);
    synceDateisystem(stick);
    TTransferErgebnis ergebnis;
    ergebnis.erfolgreich = true;
    // The size in the program's number format ("6,74" in Germany).
    const QString groesse = groesseZuText(QFileInfo(d.datenbank).size(), TGroessenEinheit::MB, 2);
    ergebnis.info(_("Datenbank + Reports (Rechn,Mahn) erfolgreich auf Stick (%1) kopiert.").arg(nativ(stick)) +
                  QStringLiteral("\n\n\n") + QStringLiteral("Size DATABASE: %1 MB").arg(groesse));
    return ergebnis;
}

namespace {

// The files of a database save as the stick's ini names them.
struct TStickSicherung {
    QString db, rechnung, mahnung, logo;
    bool mitLogo = false;
};

TTransferErgebnis leseStickSicherung(const QString& stick, const TTransferDateien& d, TStickSicherung& s)
{
    if (stick.isEmpty()) return {};
    const TIniDatei ini(imOrdner(stick, kStickIni));
    s.db = ini.liesText(kSicherung, QStringLiteral("db"));
    s.rechnung = ini.liesText(kSicherung, QStringLiteral("rep_rechnung"));
    s.mahnung = ini.liesText(kSicherung, QStringLiteral("rep_mahnung"));
    s.logo = ini.liesText(kSicherung, QStringLiteral("logo"));
    if (s.db.isEmpty() || s.rechnung.isEmpty() || s.mahnung.isEmpty())
        return TTransferErgebnis::abgelehnt(_("Kann Datei(en) nicht ermitteln.") + QLatin1Char('\n') + zweiteZeile());
    s.mitLogo = !s.logo.isEmpty() && !d.logo.isEmpty();
    std::vector<std::pair<QString, TDateiArt>> dateien = {
        {s.db, TDateiArt::Datenbank}, {s.rechnung, TDateiArt::Dokument}, {s.mahnung, TDateiArt::Dokument}};
    if (s.mitLogo) dateien.emplace_back(s.logo, TDateiArt::Bild);
    for (const auto& [name, art] : dateien) {
        const QString pfad = imOrdner(stick, name);
        if (!istBloserDateiname(name) || !QFileInfo::exists(pfad))
            return TTransferErgebnis::abgelehnt(_("Datei(en) nicht auf USB-Stick.") + QLatin1Char('\n') + zweiteZeile());
        // A pipe or a device there would hold the copy up or never end it.
        if (const QString grund = dateiPruefung(pfad, art); !grund.isEmpty()) return TTransferErgebnis::abgelehnt(grund);
    }
    TTransferErgebnis passt;
    passt.erfolgreich = true;
    return passt;
}

}  // namespace

TTransferErgebnis ladeVonUsbStick(std::unique_ptr<TDBase>& db, const QString& stick, const TTransferDateien& d,
                                  bool* luecke, TTransferFragen* fragen, const TVorDemErsetzen& vorDemErsetzen)
{
    TStickSicherung s;
    if (TTransferErgebnis pruefung = leseStickSicherung(stick, d, s); !pruefung) return pruefung;
    // Refused before the database is loaded: a template or logo can only be
    // replaced where a file (or nothing) stands.
    for (const QString& lokal : {d.rechnungVorlage, d.mahnungVorlage, s.mitLogo ? d.logo : QString()})
        if (const QString grund = zielPruefung(lokal); !grund.isEmpty()) return TTransferErgebnis::abgelehnt(grund);
    const QString reportOrdner = QFileInfo(d.rechnungVorlage).absolutePath();
    const QString stempel = freierStempel({{QFileInfo(d.datenbank).absolutePath(), d.datenbank},
                                           {reportOrdner, d.rechnungVorlage}, {reportOrdner, d.mahnungVorlage},
                                           {reportOrdner, d.logo}});
    TTransferErgebnis ergebnis = ladeGanzeDatenbank(db, imOrdner(stick, s.db), stempel, luecke, fragen, vorDemErsetzen);
    if (!ergebnis) return ergebnis;
    // The templates and the logo: each local file kept under the stamp first.
    auto uebernimm = [&](const QString& vomStick, const QString& lokal) {
        if (QFileInfo::exists(lokal)) {
            const QString sicherung = imOrdner(reportOrdner, gestempelt(stempel, lokal));
            if (!QFileInfo::exists(sicherung)) kopiereNeu(lokal, sicherung, lokal);
        }
        stelleOrdnerSicher(QFileInfo(lokal).absolutePath());
        ersetze(schreibeZwischen(lokal, &vomStick, nullptr, lokal), lokal);
    };
    uebernimm(imOrdner(stick, s.rechnung), d.rechnungVorlage);
    uebernimm(imOrdner(stick, s.mahnung), d.mahnungVorlage);
    if (s.mitLogo) uebernimm(imOrdner(stick, s.logo), d.logo);
    ergebnis.info(_("Datenbank + Reports (Rechn,Mahn) erfolgreich vom Stick (%1) kopiert.").arg(nativ(stick)) +
                  QLatin1Char('\n') + _("Bisherige Datenbank und Dateien gesichert."));
    return ergebnis;
}

TTransferErgebnis journalAufUsbStick(TDBase& db, const QString& stick)
{
    TTransferErgebnis ergebnis;
    const QString journal = db.journalDatei();
    if (!QFileInfo::exists(journal) || QFileInfo(journal).size() == 0) {
        ergebnis.info(_("Kein Datenbank-Journal aufgezeichnet oder keine Änderungen."));
        return ergebnis;
    }
    if (TTransferErgebnis platz = pruefeUsbStick(stick, journal); !platz) return platz;
    raeumeAuf(stick);
    const QString stempel = freierStempel({{stick, journal}, {journalOrdner(db), journal}});
    const QString name = gestempelt(stempel, journal);
    const QByteArray kopie = signierteJournalKopie(db);
    schreibeNeu(kopie, imOrdner(stick, name));
    {
        TIniDatei ini(imOrdner(stick, kStickIni));
        ini.schreibeText(kJournal, QStringLiteral("fDatumToUSB"), stempel);
        ini.schreibeText(kJournal, QStringLiteral("datei"), name);
        ini.schreibeText(kJournal, QStringLiteral("SYNCed"), QStringLiteral("0"));
        speichereIni(ini);
    }
    {
        TIniDatei liste(imOrdner(stick, kJournalIni));
        liste.schreibeText(QStringLiteral("To_Stick"), stempel, name);
        speichereIni(liste);
    }
    synceDateisystem(stick);
    // Only now the journal has left; the signed copy is the one to mail for
    // the file route.
    if (!journalHatVerlassen(db, kopie, name)) ergebnis.fehler(_("Fehler beim Sichern des Datenbank-Journals"));
    ergebnis.info(_("Datenbank-Journal erfolgreich auf Stick (%1) kopiert.").arg(nativ(stick)) + QStringLiteral("\n\n\n") +
                  QStringLiteral("Size JOURNAL: %1 MB").arg(groesseZuText(kopie.size(), TGroessenEinheit::MB, 2)));
    ergebnis.erfolgreich = true;
    return ergebnis;
}

TTransferErgebnis uebernehmeJournale(TDBase& db, const QStringList& pfade, bool hauptkonto, const QString& logAbschnitt,
                                     bool* luecke, TTransferFragen* fragen, const TJournalHerkunft& herkunft)
{
    if (const QString fehler = journalSyncFehler(pfade, herkunft); !fehler.isEmpty())
        return TTransferErgebnis::abgelehnt(fehler);
    TTransferErgebnis ergebnis;
    // Each computer's journals in the order of their numbers.
    std::vector<std::pair<TJournalUmfang, QString>> journale;
    std::vector<QString> ohneNummern;
    for (const QString& pfad : pfade) {
        if (const auto u = umfangVon(pfad, herkunft.namen.value(pfad)))
            journale.emplace_back(*u, pfad);
        else
            ohneNummern.push_back(pfad);
    }
    std::sort(journale.begin(), journale.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.rechner, a.first.erste, a.second) < std::tie(b.first.rechner, b.first.erste, b.second);
    });
    QStringList reihe;
    for (const auto& j : journale) reihe << j.second;
    for (const QString& pfad : ohneNummern) reihe << pfad;

    TJournalAbgleich summe;
    QStringList ablehnungen;
    bool angenommen = false;
    const QString stempel = dateiZeitstempel();
    for (const QString& pfad : reihe) {
        TJournalAbgleich e = uebernehmeFremdesJournal(db, pfad, hauptkonto, nullptr, herkunft);
        // The main account decides on each unsigned journal by itself; one it
        // takes is counted and logged like any other, one refused all the
        // same (declined, or taken once before) is reported like any refusal.
        if (e.abgelehnt && e.unsigniert && !e.schonUebernommen && hauptkonto)
            e = uebernehmeFremdesJournal(db, pfad, hauptkonto, fragen, herkunft);
        if (e.abgelehnt) {
            if (luecke && !e.unsigniert) *luecke = true;
            ablehnungen << e.meldung;
            continue;
        }
        if (e.eigenes) {
            // Its changes were made here; the result names why they count 0.
            ++summe.eigene;
            continue;
        }
        summe.zaehleDazu(e);
        summe.schonVorhanden += e.schonVorhanden;
        summe.unsigniert = summe.unsigniert || e.unsigniert;
        summe.ohneNummern = summe.ohneNummern || e.ohneNummern;
        angenommen = true;
        schreibeLog(db, logAbschnitt, stempel + QLatin1Char('_') + QFileInfo(pfad).fileName(),
                    imOrdner(journalOrdner(db), QFileInfo(pfad).fileName()));
    }
    if (!ablehnungen.isEmpty()) ergebnis.fehler(ablehnungen.join(QStringLiteral("\n\n")));
    if (angenommen || ablehnungen.isEmpty()) {
        if (summe.fehler > 0 || summe.ohneNummern)
            ergebnis.warnung(journalErgebnisText(summe));
        else
            ergebnis.info(journalErgebnisText(summe));
    }
    ergebnis.erfolgreich = angenommen;
    return ergebnis;
}

TTransferErgebnis journalVonUsbStick(TDBase& db, const QString& stick, bool hauptkonto, bool* luecke,
                                     TTransferFragen* fragen)
{
    if (stick.isEmpty()) return {};
    if (!QFileInfo::exists(imOrdner(stick, kStickIni)))
        return TTransferErgebnis::abgelehnt(_("Kein Journal auf USB-Stick gefunden."));
    TIniDatei ini(imOrdner(stick, kStickIni));
    QStringList namen;
    const TIniDatei liste(imOrdner(stick, kJournalIni));
    for (const QString& schluessel : liste.schluessel(QStringLiteral("To_Stick")))
        namen << liste.liesText(QStringLiteral("To_Stick"), schluessel);
    namen << ini.liesText(kJournal, QStringLiteral("datei"));
    namen.removeAll(QString());
    namen.removeDuplicates();
    if (namen.isEmpty())
        return TTransferErgebnis::abgelehnt(_("Kann Datei(en) nicht ermitteln.") + QLatin1Char('\n') + zweiteZeile());
    QStringList pfade;
    for (const QString& name : namen) {
        const QString pfad = imOrdner(stick, name);
        if (istBloserDateiname(name) && QFileInfo(pfad).isFile()) pfade << pfad;
    }
    if (pfade.isEmpty())
        return TTransferErgebnis::abgelehnt(_("Datei(en) nicht auf USB-Stick.") + QLatin1Char('\n') + zweiteZeile());
    TTransferErgebnis ergebnis = uebernehmeJournale(db, pfade, hauptkonto, QStringLiteral("From_Stick"), luecke, fragen);
    if (ergebnis) {
        ini.schreibeText(kJournal, QStringLiteral("SYNCed"), QStringLiteral("1"));
        // The changes are taken by now; a write-protected stick only keeps
        // no note of it.
        try {
            speichereIni(ini);
        } catch (const EFehler& f) {
            ergebnis.warnung(f.meldung());
        }
    }
    return ergebnis;
}

TTransferErgebnis journalAusDatei(TDBase& db, const QString& datei, bool hauptkonto, TTransferFragen* fragen)
{
    TTransferErgebnis ergebnis;
    if (!QFileInfo::exists(datei)) {
        ergebnis.info(_("Keine Änderungen vorhanden."));
        return ergebnis;
    }
    if (const QString grund = dateiPruefung(datei, TDateiArt::Journal); !grund.isEmpty())
        return TTransferErgebnis::abgelehnt(grund);
    if (QFileInfo(datei).size() == 0) {
        ergebnis.info(_("Keine Änderungen vorhanden."));
        return ergebnis;
    }
    if (const QString fehler = journalSyncFehler({datei}); !fehler.isEmpty()) return TTransferErgebnis::abgelehnt(fehler);
    const TJournalAbgleich e = uebernehmeFremdesJournal(db, datei, hauptkonto, fragen);
    if (e.abgelehnt) return TTransferErgebnis::abgelehnt(e.meldung);
    if (e.eigenes) {
        ergebnis.info(_("Das Journal stammt von diesem Rechner; seine Änderungen sind hier schon vorhanden."));
        return ergebnis;
    }
    if (e.anzahl > 0) schreibeLog(db, QStringLiteral("From_File"), dateiZeitstempel(), QFileInfo(datei).absoluteFilePath());
    if (e.fehler > 0 || e.ohneNummern)
        ergebnis.warnung(journalErgebnisText(e));
    else
        ergebnis.info(journalErgebnisText(e));
    ergebnis.erfolgreich = true;
    return ergebnis;
}
