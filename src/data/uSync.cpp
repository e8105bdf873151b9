#include "uSync.h"

#include "uDB.h"
#include "uDateiFehler.h"
#include "uDatenbankSperre.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uJournalMarken.h"
#include "uJournalUebernahme.h"
#include "uLaufwerke.h"
#include "uRoheVerbindung.h"
#include "uTransferIntern.h"
#include "uTranslate.h"

#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QMap>
#include <QSet>
#include <QStorageInfo>

#include <limits>
#include <optional>

using namespace transfer;

namespace {

const QString kSync = QStringLiteral("Sync");

}  // namespace

QString stickGroesseText(const QString& stick)
{
    return groesseZuText(QStorageInfo(stick).bytesTotal(), TGroessenEinheit::GB, 2);
}

// ---------------------------------------------------------------------------
// Settings
// ---------------------------------------------------------------------------

TSyncEinstellungen leseSyncEinstellungen(const QString& iniDatei)
{
    const TIniDatei ini(iniDatei);
    TSyncEinstellungen e;
    e.an = ini.liesInt(QStringLiteral("DB"), QStringLiteral("bOffsetIni"), 0) == 1;
    e.basis = ini.liesInt(QStringLiteral("DB"), QStringLiteral("idBASIS"), 0);
    e.pc2 = ini.liesText(QStringLiteral("SYNC"), QStringLiteral("PC2"));
    e.pc3 = ini.liesText(QStringLiteral("SYNC"), QStringLiteral("PC3"));
    return e;
}

std::optional<int> leseBasisId(const QString& text)
{
    bool zahl = false;
    const qint64 basis = text.trimmed().toLongLong(&zahl);
    if (!zahl || basis < 0 || basis > std::numeric_limits<int>::max() - nIdBereich) return std::nullopt;
    return int(basis);
}

bool speichereSyncModus(const QString& iniDatei, bool an, int basis, QString& fehler, TDBase* db)
{
    // The ids drawn through tbloffset.ini went past the table's counters.
    // They are raised for the new base before anything is switched: a switch
    // whose raise failed would draw ids that rows hold.
    if (!an && db) {
        fehler = hebeIdZaehlerAn(*db, basis, _("SYNC und die Basis-ID bleiben, wie sie waren."));
        if (!fehler.isEmpty()) return false;
    }
    TIniDatei ini(iniDatei);
    ini.schreibeInt(QStringLiteral("DB"), QStringLiteral("bOffsetIni"), an ? 1 : 0);
    ini.schreibeInt(QStringLiteral("DB"), QStringLiteral("idBASIS"), basis);
    if (!ini.speichere()) {
        fehler = ini.speicherFehlerText();
        return false;
    }
    bOffsetIni = an;
    nIdBasis = basis;
    return true;
}

void merkeNetzZiele(const QString& iniDatei, const QString& pc2, const QString& pc3)
{
    TIniDatei ini(iniDatei);
    if (!pc2.isEmpty()) ini.schreibeText(QStringLiteral("SYNC"), QStringLiteral("PC2"), pc2);
    if (!pc3.isEmpty()) ini.schreibeText(QStringLiteral("SYNC"), QStringLiteral("PC3"), pc3);
    ini.speichere();
}

void stelleErsatzStickEin(const QString& iniDatei)
{
    setzeErsatzLaufwerk(TIniDatei(iniDatei).liesText(QStringLiteral("USB"), QStringLiteral("Ersatzordner")));
}

// ---------------------------------------------------------------------------
// Stick state
// ---------------------------------------------------------------------------

TStickStatus leseStickStatus(const QString& stick)
{
    TStickStatus s;
    const QString pfad = imOrdner(stick, kStickIni);
    if (!QFileInfo::exists(pfad)) return s;
    const TIniDatei ini(pfad);
    s.journal = ini.liesText(QStringLiteral("Journal"), QStringLiteral("Datei"));
    s.datenbank = ini.liesText(QStringLiteral("Sicherung"), QStringLiteral("db"));
    s.schritt = ini.liesInt(kSync, QStringLiteral("Step"), 0);
    s.rechner = ini.liesText(kSync, QStringLiteral("Rechner-ID"));
    s.eigener = s.rechner == syncKennung();
    return s;
}

void schreibeStickSchritt(const QString& stick, int schritt, const QString& rechner)
{
    TIniDatei ini(imOrdner(stick, kStickIni));
    ini.schreibeInt(kSync, QStringLiteral("Step"), schritt);
    ini.schreibeText(kSync, QStringLiteral("Rechner-ID"), rechner);
    speichereIni(ini);
    synceDateisystem(stick);
}

// ---------------------------------------------------------------------------
// State machine
// ---------------------------------------------------------------------------

TSyncAktion syncAktion(int schritt, bool eigener)
{
    switch (schritt) {
    case 0:
    case 3:
        return TSyncAktion::JournalAufStick;
    case 1:
        return eigener ? TSyncAktion::Nichts : TSyncAktion::JournalEinbinden;
    case 2:
        return eigener ? TSyncAktion::Nichts : TSyncAktion::DatenbankLaden;
    default:
        return schritt < 0 ? TSyncAktion::JournalAufStick : TSyncAktion::Unbekannt;
    }
}

TSyncSchrittAnzeige syncGrundAnzeige(const QString& stickText)
{
    TSyncSchrittAnzeige a;
    a.text[0] = _("Journal auf %1 kopieren").arg(stickText);
    a.text[1] = _("Journal von %1 einbinden, Datenbank auf %2 kopieren").arg(stickText, stickText);
    a.text[2] = _("Synchronisierte Datenbank von %1 einlesen").arg(stickText);
    return a;
}

TSyncSchrittAnzeige syncSchrittAnzeige(int schritt, bool eigener, const QString& stickText, const QString& schreiber)
{
    TSyncSchrittAnzeige a = syncGrundAnzeige(stickText);
    if (eigener) {
        if (schritt == 1) {
            a.text[0] = _("Journal von diesem Rechner auf Stick");
            a.text[1] = _("Zum Fortfahren Stick in den anderen Rechner");
            a.text[2].clear();
        } else if (schritt == 2) {
            a.text[0] = _("Journal kopiert");
            a.text[1] = _("Datenbank von diesem Rechner auf Stick");
            a.text[2] = _("Zum Fortfahren Stick in den anderen Rechner");
        }
    } else {
        if (schritt >= 1 && schritt <= 3) a.text[0] = _("Journal von Rechner %1").arg(schreiber);
        if (schritt == 2 || schritt == 3) a.text[1] = _("Datenbank von Rechner %1").arg(schreiber);
    }
    switch (schritt) {
    case 0:
    case 3:
        a.gelb[0] = true;
        break;
    case 1:
        a.gelb[1] = true;
        a.gruen[0] = true;
        break;
    case 2:
        a.gelb[2] = true;
        a.gruen[0] = a.gruen[1] = true;
        break;
    default:
        break;
    }
    return a;
}

QString syncStatusText(const QString& stick, const TStickStatus& s)
{
    auto beschreibe = [&](const QString& name, const char* keine, const char* vorhanden) {
        const QFileInfo fi(imOrdner(stick, name));
        if (name.isEmpty() || !istBloserDateiname(name) || !fi.isFile()) return _(keine);
        return _(vorhanden).arg(name, groesseZuText(fi.size(), TGroessenEinheit::KB, 2)) + QLatin1Char('\r');
    };
    const QString cr = QStringLiteral("\r");
    switch (s.schritt) {
    case 1:
        return cr + beschreibe(s.journal, "Kein Journal auf dem Stick.", "Journal \"%1\" auf dem Stick, Größe = %2 KB") + cr;
    case 2:
        return cr +
               beschreibe(s.datenbank, "Keine Datenbank auf dem Stick.", "Datenbank \"%1\" auf dem Stick, Größe = %2 KB") +
               cr;
    case 3:
        return QStringLiteral("\r") + _("Alle Sync-Schritte abgeschlossen.") + QStringLiteral("\r\r") + _("Neuer Sync --> [ OK ]");
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// One step by stick
// ---------------------------------------------------------------------------

namespace {

// The step's messages so far (its transfers'), then why it was reset.
TSyncSchrittErgebnis setzeZurueck(const QString& stick, const QString& startRechner, TTransferErgebnis bisher)
{
    schreibeStickSchritt(stick, 0, syncKennung());
    TSyncSchrittErgebnis e;
    e.zurueckgesetzt = true;
    e.meldung = _("Der Sync wurde auf Schritt 0 zurückgesetzt; es wurde nichts verloren.\n\n"
                               "Beginnen Sie ihn neu auf Rechner %1 (Schritt 1 dort, mit diesem Stick).")
                    .arg(startRechner);
    e.anzeige = std::move(bisher);
    e.anzeige.warnung(e.meldung);
    return e;
}

TSyncSchrittErgebnis fertig(const QString& meldung, TTransferErgebnis bisher = {})
{
    TSyncSchrittErgebnis e;
    e.fertig = true;
    e.meldung = meldung;
    e.anzeige = std::move(bisher);
    e.anzeige.erfolgreich = true;
    if (!meldung.isEmpty()) e.anzeige.info(meldung);
    return e;
}

// A step that stopped: what its transfers said, nothing else.
TSyncSchrittErgebnis nichtFertig(TTransferErgebnis bisher)
{
    TSyncSchrittErgebnis e;
    e.anzeige = std::move(bisher);
    e.anzeige.erfolgreich = false;
    return e;
}

}  // namespace

TSyncSchrittErgebnis fuehreSyncSchrittAus(std::unique_ptr<TDBase>& db, const QString& stick,
                                          const TTransferDateien& dateien, bool hauptkonto, TTransferFragen* fragen,
                                          const TVorDemErsetzen& vorDemErsetzen)
{
    const TStickStatus status = leseStickStatus(stick);
    const TSyncAktion aktion = syncAktion(status.schritt, status.eigener);
    if (aktion != TSyncAktion::Nichts && aktion != TSyncAktion::Unbekannt) {
        const QString fehler =
            syncModusFehler(aktion == TSyncAktion::JournalAufStick ? QString() : status.rechner);
        if (!fehler.isEmpty()) return nichtFertig(TTransferErgebnis::abgelehnt(fehler));
    }
    switch (syncAktion(status.schritt, status.eigener)) {
    case TSyncAktion::JournalAufStick:
    {
        TTransferErgebnis journal = journalAufUsbStick(*db, stick);
        if (!journal) return nichtFertig(std::move(journal));
        schreibeStickSchritt(stick, 1, syncKennung());
        return fertig(_("Entfernen Sie den USB-Stick und stecken ihn in den zweiten Rechner."),
                      std::move(journal));
    }
    case TSyncAktion::JournalEinbinden: {
        bool luecke = false;
        TTransferErgebnis bisher = journalVonUsbStick(*db, stick, hauptkonto, &luecke, fragen);
        if (!bisher) {
            // This computer lacks lines that reached the first one from a
            // third: its database must be the one that travels.
            return luecke ? setzeZurueck(stick, syncKennung(), std::move(bisher)) : nichtFertig(std::move(bisher));
        }
        // Its own journal stays: its changes leave with its next journal, and
        // the receivers skip what they hold already.
        TTransferErgebnis sicherung;
        try {
            sicherung = sichereAufUsbStick(*db, stick, dateien);
        } catch (const EFehler& fehler) {
            // The journal is in already: its result is read first, then why
            // the database did not go onto the stick.
            bisher.fehler(fehler.meldung());
            return nichtFertig(std::move(bisher));
        }
        bisher.haengeAn(sicherung);
        if (!sicherung) return nichtFertig(std::move(bisher));
        schreibeStickSchritt(stick, 2, syncKennung());
        return fertig(_("Entfernen Sie den USB-Stick und stecken ihn zurück in den ersten Rechner."),
                      std::move(bisher));
    }
    case TSyncAktion::DatenbankLaden: {
        bool luecke = false;
        TTransferErgebnis laden = ladeVonUsbStick(db, stick, dateien, &luecke, fragen, vorDemErsetzen);
        if (!laden) {
            // This computer holds changes the stick's database lacks and
            // whose journal is gone: its database must be the one that travels,
            // so the other computer begins.
            return luecke ? setzeZurueck(stick, status.rechner, std::move(laden)) : nichtFertig(std::move(laden));
        }
        schreibeStickSchritt(stick, 3, syncKennung());
        return fertig(_("Fertig! SYNC ist abgeschlossen."), std::move(laden));
    }
    case TSyncAktion::Nichts:
        return fertig({});
    case TSyncAktion::Unbekannt:
        break;
    }
    return {};
}

// ---------------------------------------------------------------------------
// Network sync
// ---------------------------------------------------------------------------

QString netzJournal(const QString& datenbank)
{
    const QFileInfo fi(datenbank);
    return imOrdner(fi.absolutePath(), fi.completeBaseName() + QStringLiteral(".sql"));
}

namespace {

struct TNetzZiel {
    TNetzZielErgebnis ergebnis;
    std::unique_ptr<QLockFile> sperre;
    bool vorhanden = false;           // a database file is there (else the copy makes it)
    QMap<QString, qint64> marken;     // what the target holds, per computer
    QString rechner;                  // the computer of its own journal, when it has one
    // The journals that hold its lines: the one beside it (read as this
    // company's, like the database) and those kept in its journal folder
    // that carry the company's signature.
    std::vector<TJournalUmfang> quellen;
    TJournalAbgleich summe;  // what its journals brought: lines applied, lines failed
};

QMap<QString, qint64> markenVon(const TRoheVerbindung& v)
{
    QMap<QString, qint64> marken;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(v.handle(), "SELECT rechner, nr FROM _marken;", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW)
            marken.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))),
                          sqlite3_column_int64(s, 1));
    sqlite3_finalize(s);
    return marken;
}

QString zielJournalOrdner(const QString& datenbank)
{
    return imOrdner(QFileInfo(datenbank).absolutePath(), QStringLiteral("journal"));
}

// A target whose journal beside it cannot be read, when it is checked or
// later during the exchange: named as the target, with the reader's reason.
QString journalNebenZielUnlesbar(const QString& datenbank, const QString& grund)
{
    return _("Das Journal neben %1 kann nicht gelesen werden; die Datenbank bleibt unverändert.").arg(nativ(datenbank)) +
           QLatin1Char('\n') + grund;
}

// Why the target may not be taken over by itself (lock, key, journal beside
// it); empty when it may. Gathers its marks and the journals beside it.
QString pruefeZiel(TDBase& db, TNetzZiel& ziel)
{
    const QString datei = ziel.ergebnis.datenbank;
    const QString name = nativ(datei);
    if (QFileInfo(datei).absoluteFilePath() == QFileInfo(db.datei()).absoluteFilePath())
        return _("%1 ist die Datenbank dieses Rechners.").arg(name);
    // A folder or a pipe is no database that is missing: nothing is put in its place.
    if (const QString grund = zielPruefung(datei); !grund.isEmpty()) return grund;
    ziel.sperre = std::make_unique<QLockFile>(sperrDatei(datei));
    ziel.sperre->setStaleLockTime(0);
    if (!ziel.sperre->tryLock(0)) {
        ziel.sperre.reset();
        return _("Die Datenbank %1 ist in einem laufenden Programm geöffnet und wird übersprungen. "
                              "Schließen Sie dort das Programm und starten Sie den Abgleich erneut.")
            .arg(name);
    }
    ziel.vorhanden = QFileInfo(datei).isFile();
    const QString journal = netzJournal(datei);
    if (!ziel.vorhanden) {
        if (QFileInfo::exists(journal))
            return _("Neben %1 liegt ein Journal, aber keine Datenbank; sie wird nicht angelegt.").arg(name);
        return {};
    }
    // A journal beside it that cannot be read (a folder, a pipe, no right to
    // read it) refuses this target only.
    std::optional<QByteArray> inhalt;
    if (QFileInfo::exists(journal)) {
        QString grund;
        inhalt = leseJournalBytes(journal, {}, &grund);
        if (!inhalt) return journalNebenZielUnlesbar(datei, grund);
    }
    const QByteArray schluessel = firmenSchluessel(db);
    try {
        if (inhalt)
            if (const QString fehler = journalSyncFehler(*inhalt); !fehler.isEmpty()) return fehler;
        const TRoheVerbindung v(datei, SQLITE_OPEN_READONLY);
        const QString seiner = v.wert("SELECT hex(schluessel) FROM _firmenschluessel WHERE nr=1;");
        if (seiner.isEmpty() || seiner.compare(QString::fromLatin1(schluessel.toHex()), Qt::CaseInsensitive) != 0)
            return _("Die Datenbank %1 gehört nicht zu dieser Firma (oder wurde für sich allein "
                                  "eingerichtet); sie bleibt unverändert.")
                .arg(name);
        ziel.marken = markenVon(v);
    } catch (const EFehler& f) {
        return f.meldung();
    }
    if (inhalt) {
        auto umfang = journalUmfang(*inhalt);
        if (!umfang && zaehleZeilen(*inhalt) > 0)
            return _("Das Journal neben %1 stammt von einer älteren Version; die Datenbank bleibt "
                                  "unverändert.")
                .arg(name);
        if (umfang) {
            umfang->datei = journal;
            ziel.rechner = umfang->rechner;
            ziel.quellen.push_back(*umfang);
        }
    }
    // A journal that left by stick, file or server lies signed in the
    // folder; one that lost its signature or never had it proves nothing.
    try {
        for (const TJournalUmfang& u : behalteneJournale(zielJournalOrdner(datei), schluessel))
            ziel.quellen.push_back(u);
    } catch (const EFehler& f) {
        return f.meldung();
    }
    return {};
}

// Why the target may not be taken over since it holds lines this database
// lacks that no journal at hand holds; empty when every such line is covered
// by the journals of all targets.
QString pruefeAbdeckung(TDBase& db, const TNetzZiel& ziel, const std::vector<TJournalUmfang>& alle,
                        const std::vector<TNetzZiel>& ziele)
{
    const QString name = nativ(ziel.ergebnis.datenbank);
    const QMap<QString, qint64> eigene = leseMarken(db);
    for (auto it = ziel.marken.cbegin(); it != ziel.marken.cend(); ++it) {
        const qint64 hier = eigene.value(it.key(), 0);
        if (it.value() <= hier) continue;
        if (it.key() == sRechnerID) {
            // A replay never applies this computer's own lines: this database
            // is older than the target (a restored copy) and must not replace it.
            return _("Die Datenbank %1 enthält Änderungen dieses Rechners (Zeilen %2 bis %3), die dieser "
                                  "Datenbank fehlen (wurde sie aus einer älteren Kopie zurückgeholt?); sie bleibt "
                                  "unverändert. Starten Sie den Abgleich auf dem Rechner dieser Datenbank.")
                .arg(name, QString::number(hier + 1), QString::number(it.value()));
        }
        if (const auto dateien = deckeAb(alle, it.key(), hier, it.value())) {
            // One that cannot be read now refuses this target only, with its reason.
            try {
                if (const QString fehler = journalSyncFehler(QStringList(dateien->begin(), dateien->end()));
                    !fehler.isEmpty())
                    return fehler;
            } catch (const EFehler& f) {
                return f.meldung();
            }
            continue;
        }
        // The first line no journal holds.
        qint64 fehlt = hier + 1;
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (const TJournalUmfang& u : alle)
                if (u.rechner == it.key() && u.erste <= fehlt && u.letzte >= fehlt) {
                    fehlt = u.letzte + 1;
                    weiter = true;
                }
        }
        QString text = _("Die Datenbank %1 enthält Änderungen von Rechner %2 (Zeilen %3 bis %4), die "
                                      "dieser Datenbank fehlen und in keinem Journal neben ihr stehen; sie bleibt "
                                      "unverändert.")
                           .arg(name, it.key(), QString::number(fehlt), QString::number(it.value()));
        // The journal that left with that line, as the folders beside the
        // targets record it: taken here, it covers the line.
        QString datei;
        for (const TNetzZiel& z : ziele) {
            const QString ordner = zielJournalOrdner(z.ergebnis.datenbank);
            if (const QString n = verlassenesJournal(ordner, it.key(), fehlt); !n.isEmpty()) {
                datei = n;
                break;
            }
        }
        if (datei.isEmpty() && it.key() == ziel.rechner) {
            // The target's own lines and no journal of them left from there:
            // its database is the one that must travel.
            text += QLatin1Char(' ') + _("Starten Sie den Abgleich auf Rechner %1 (dem Rechner dieser Datenbank).")
                        .arg(it.key());
        } else {
            if (datei.isEmpty())
                datei = _("von Rechner %1 mit den Zeilen %2 bis %3")
                            .arg(it.key(), QString::number(fehlt), QString::number(it.value()));
            text += QLatin1Char(' ') + _("Laden Sie zuerst das Journal %1 auf Rechner %2 und starten Sie den Abgleich dann "
                                   "erneut.")
                        .arg(datei, sRechnerID);
        }
        return text;
    }
    return {};
}

// Replaces the target by a copy of this database; the old one is kept in
// the journal folder beside it first.
void ersetzeZiel(TDBase& db, const TNetzZiel& ziel, const QString& stempel)
{
    const QString datei = ziel.ergebnis.datenbank;
    const QString ordner = QFileInfo(datei).absolutePath();
    const QString journalOrdnerZiel = imOrdner(ordner, QStringLiteral("journal"));
    stelleOrdnerSicher(journalOrdnerZiel);
    raeumeAuf(ordner);
    if (ziel.vorhanden) {
        const QString sicherung = imOrdner(journalOrdnerZiel, gestempelt(stempel, datei));
        if (!QFileInfo::exists(sicherung)) kopiereDatenbankDatei(datei, sicherung, datei);
    }
    const QString neu = datei + QStringLiteral(".neu");
    QFile::remove(neu);
    // It holds all of this database's data: no wider than this database
    // until it takes the target's mode in the target's place.
    kopiereDatenbankDatei(db.datei(), neu, db.datei());
    try {
        {
            // The copy's row names this computer's journal: it must never cut the target's.
            TRoheVerbindung v(neu, SQLITE_OPEN_READWRITE);
            if (sqlite3_exec(v.handle(), "DELETE FROM _journalstand;", nullptr, nullptr, nullptr) != SQLITE_OK)
                throw EFehler(v.fehlerText(neu));
        }
        syncePfad(neu, false);
        haltepunkt();
        ersetze(neu, datei);
    } catch (...) {
        QFile::remove(neu);
        throw;
    }
}

}  // namespace

std::vector<TNetzZielErgebnis> synchronisiereNetzwerk(TDBase& db, const QStringList& ziele)
{
    std::vector<TNetzZiel> alle;
    if (const QString fehler = syncModusFehler({}); !fehler.isEmpty()) {
        for (const QString& d : ziele) alle.push_back({{d, false, 0, fehler, 0}, nullptr, false, {}, {}, {}, {}});
        std::vector<TNetzZielErgebnis> ergebnisse;
        for (TNetzZiel& z : alle) ergebnisse.push_back(z.ergebnis);
        return ergebnisse;
    }
    for (const QString& d : ziele) {
        TNetzZiel z;
        z.ergebnis.datenbank = d;
        alle.push_back(std::move(z));
    }
    // Every target is checked before anything changes. The lines a target
    // holds beyond this database may come from the journals of any target
    // (one that left another computer by stick lies kept in the folder of
    // the computer that took it).
    for (TNetzZiel& z : alle) z.ergebnis.meldung = pruefeZiel(db, z);
    std::vector<TJournalUmfang> quellen;
    // The journals beside the targets, read without signature, and their databases.
    QHash<QString, QString> beiDerDatenbank;
    for (const TNetzZiel& z : alle) {
        if (!z.ergebnis.meldung.isEmpty()) continue;
        for (const TJournalUmfang& u : z.quellen) quellen.push_back(u);
        beiDerDatenbank.insert(netzJournal(z.ergebnis.datenbank), z.ergebnis.datenbank);
    }
    for (TNetzZiel& z : alle)
        if (z.ergebnis.meldung.isEmpty()) z.ergebnis.meldung = pruefeAbdeckung(db, z, quellen, alle);

    const QByteArray schluessel = firmenSchluessel(db);
    const QString stempel = freierStempel({});
    QSet<QString> genommen;  // kept here already
    // Replays one journal with marks; the one beside a target database is
    // kept here signed, so that it serves later exchanges like any other.
    // The targets' journals bear their databases' names: each is kept under
    // a name of its own, and so are its lines that fail.
    auto spiele = [&](const QString& journal, TJournalAbgleich& e) {
        TJournalOptionen optionen;
        optionen.still = true;
        optionen.marken = true;
        optionen.signatur = !beiDerDatenbank.contains(journal);
        std::optional<QByteArray> signiert;
        try {
            if (!optionen.signatur) {
                QString grund;
                const std::optional<QByteArray> inhalt = leseJournalBytes(journal, {}, &grund);
                if (!inhalt) throw EFehler(journalNebenZielUnlesbar(beiDerDatenbank.value(journal), grund));
                signiert = signiereJournal(*inhalt, schluessel);
            }
            optionen.behaltenAls = behaltenerName(db, journal, signiert ? &*signiert : nullptr);
            uebernehmeJournal(db, journal, optionen, &e);
        } catch (const EFehler& f) {
            // One that cannot be read now, or whose failed lines cannot be
            // kept, refuses its target only; the others go on.
            e.abgelehnt = true;
            e.meldung = f.meldung();
            return;
        }
        haltepunkt();
        if (e.abgelehnt || genommen.contains(journal)) return;
        genommen.insert(journal);
        behalteJournal(db, journal, optionen.behaltenAls, signiert ? &*signiert : nullptr);
    };
    for (TNetzZiel& z : alle) {
        if (!z.ergebnis.meldung.isEmpty()) continue;
        bool abgelehnt = false;
        // What it holds beyond this database, from the journals at hand in
        // the order of their numbers.
        for (auto it = z.marken.cbegin(); it != z.marken.cend() && !abgelehnt; ++it) {
            const qint64 hier = leseMarke(db, it.key());
            if (it.value() <= hier) continue;
            const auto dateien = deckeAb(quellen, it.key(), hier, it.value());
            if (!dateien) {
                z.ergebnis.meldung = pruefeAbdeckung(db, z, quellen, alle);
                abgelehnt = true;
                break;
            }
            for (const QString& d : *dateien) {
                TJournalAbgleich e;
                spiele(d, e);
                if (e.abgelehnt) {
                    z.ergebnis.meldung = e.meldung;
                    abgelehnt = true;
                    break;
                }
                z.summe.zaehleDazu(e);
            }
        }
        if (abgelehnt) continue;
        // Its journal beside it, also the lines its marks do not count yet.
        const QString journal = netzJournal(z.ergebnis.datenbank);
        if (QFileInfo::exists(journal)) {
            TJournalAbgleich e;
            spiele(journal, e);
            if (e.abgelehnt) {
                z.ergebnis.meldung = e.meldung;
                continue;
            }
            z.summe.zaehleDazu(e);
        }
        z.ergebnis.anzahl = z.summe.anzahl;
        z.ergebnis.fehler = z.summe.fehler;
        z.ergebnis.uebernommen = true;
    }
    for (TNetzZiel& z : alle) {
        if (!z.ergebnis.uebernommen) continue;
        ersetzeZiel(db, z, stempel);
        z.ergebnis.meldung = journalErgebnisText(z.summe);
    }
    std::vector<TNetzZielErgebnis> ergebnisse;
    for (TNetzZiel& z : alle) ergebnisse.push_back(z.ergebnis);
    return ergebnisse;
}
