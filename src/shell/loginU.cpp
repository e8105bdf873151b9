#include "loginU.h"
#include "uIniAbschnitte.h"

#include "anmeldeBremseU.h"
#include "benutzerU.h"
#include "uAnzahlText.h"
#include "uDB.h"
#include "uDB_Sicherung.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uDatenbankSperre.h"
#include "uDatum.h"
#include "uDebugProtokoll.h"
#include "uDruckLauf.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uIniLaden.h"
#include "uJournalMarken.h"
#include "uOrdner.h"
#include "uRechte.h"
#include "uSchema.h"
#include "uSettings.h"
#include "uSync.h"
#include "uSystem.h"
#include "uTextFormat.h"
#include "uTransfer.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "uUpgradeDienste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


QString db_name = sDemoDatenbank;

namespace {


// ".db3" in any case: copies from Windows often carry ".DB3".
bool hatDb3Endung(const QString& name)
{
    return name.endsWith(QLatin1String(".db3"), Qt::CaseInsensitive);
}

// The ".db3" file of db_name's base name in the database folder, found in any case.
QString db3Zwilling()
{
    const QString basis = db_name.contains(QLatin1Char('.')) ? db_name.left(db_name.lastIndexOf(QLatin1Char('.')))
                                                              : db_name;
    return pfadOhneGrossKlein(Pfad, basis + QStringLiteral(".db3"));
}

// A name that does not end in ".db3" as written (".sql", ".DB3"): the ".db3"
// file of the same base name, in any case, takes its place when it exists
// (and may become the standard). A ".DB3" file that is there under that very
// name is taken as it is; one that is missing is reported by the caller.
bool pruefeDatenbankFormat(bool melden)
{
    const QString name = QFileInfo(datenbankDatei()).fileName();
    if (name != db_name) {
        db_name = name;
        if (frageJaNein(formatiere(_("Datenbank %s als Standard setzen? (Ja)"), {db_name})))
            speichereStandardDB();
        return true;
    }
    if (hatDb3Endung(db_name)) return true;
    if (melden) zeigeFehler(_("Falsches Datenbankformat (%s)").replace(QLatin1String("%s"), db_name));
    return false;
}

// A side database opens read-only while its key is 1; one that cannot be
// opened switches its lookup off (the key is written 0).
void oeffneNebenDatenbank(std::unique_ptr<TDBase>& db, int& schalter, const QString& schluessel,
                          const QString& endung)
{
    db.reset();
    if (schalter != 1) return;
    const QString name = sLand + endung;
    // Downloaded ones lie in the data folder, shipped ones beside the program.
    for (const QString& ordner : {sDatenPfad, sProgPfad}) {
        const QString datei = pfadOhneGrossKlein(ordner, name);
        if (!QFileInfo(datei).isFile()) continue;
        try {
            auto neu = std::make_unique<TDBase>(datei);
            neu->fuehreSkriptAus(QStringLiteral("PRAGMA query_only=1;"));
            db = std::move(neu);
            return;
        } catch (const EFehler&) {
            // not usable: the lookup goes off below
        }
    }
    schalter = 0;
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(kInternational, schluessel, 0);
    ini.speichere();
}

void oeffneNebenDatenbanken()
{
    const TIniDatei ini(sIniDatei);
    PLZAuto = ini.liesInt(kInternational, QStringLiteral("PLZAuto"), 1);
    BLZAuto = ini.liesInt(kInternational, QStringLiteral("BLZAuto"), 1);
    sLand = QFileInfo(ini.liesText(kInternational, QStringLiteral("Land"), QStringLiteral("D"))).fileName();
    oeffneNebenDatenbank(DBase_PLZ, PLZAuto, QStringLiteral("PLZAuto"), QStringLiteral("_plz.db3"));
    oeffneNebenDatenbank(DBase_BLZ, BLZAuto, QStringLiteral("BLZAuto"), QStringLiteral("_blz.db3"));
}

// A damaged database names the copies the program made of it, from which the
// work can go on.
QString unlesbarMeldung(const QString& datei)
{
    const QString meldung = _("Die Datenbank %1 ist beschädigt und kann nicht gelesen werden.")
                                .arg(QDir::toNativeSeparators(datei));
    const QString ordner = QDir::toNativeSeparators(sicherungsOrdner(datei));
    const QStringList kopien = sicherungsKopien(datei);
    if (kopien.isEmpty())
        return meldung + QStringLiteral("\n\n")
            + _("Im Ordner %1, in den das Programm seine Sicherungskopien legt, liegt keine Kopie von ihr.").arg(ordner);
    return meldung + QStringLiteral("\n\n")
        + _("Die Sicherungskopien, die das Programm von ihr angelegt hat, liegen im Ordner %1, die jüngste ist %2. "
            "Kopieren Sie eine davon unter einem neuen Namen in den Datenbank-Ordner und wählen Sie sie in der Liste.")
              .arg(ordner, QFileInfo(kopien.first()).fileName());
}

// Why the lock of the database could not be taken.
QString sperrMeldung(const QString& datei, TSperrFehler fehler)
{
    if (fehler == TSperrFehler::ordnerNichtBeschreibbar)
        return _("In den Ordner %1 kann nicht geschrieben werden, daher öffnet das Programm die Datenbank %2 nicht: "
                 "es braucht dort eine Sperrdatei. Geben Sie den Ordner zum Schreiben frei oder kopieren Sie die "
                 "Datenbank in einen Ordner, in den Sie schreiben dürfen.")
            .arg(QDir::toNativeSeparators(QFileInfo(datei).absolutePath()), QFileInfo(datei).fileName());
    return _("Die Datenbank %1 ist in einem anderen laufenden Programm geöffnet (Sperrdatei %2).")
        .arg(QDir::toNativeSeparators(datei), QDir::toNativeSeparators(sperrDatei(datei)));
}

void ladeEinstellungen(TDBase& db)
{
    ladeSettings(db);
    ladeSettingsPlaner(db);
    ladeDatevIni();
    ladeGripsIni();
    ladeBananaIni();
    ladeRechKreis(RechKreis, RechStart);
    ladeEinstellungenIni();
    ladeSettings2(db);
}

// A database of an earlier version or from a stick gets the indexes it lacks.
// One that cannot be written (a read-only file, a full disk) works without
// them, only slower.
void ergaenzeIndizesWennMoeglich(TDBase& db)
{
    if (db.istNurLesbar()) return;
    try {
        ergaenzeIndizesBeimOeffnen(db);
    } catch (const EFehler& fehler) {
        debugZeile(QStringLiteral("Indizes nicht ergänzt: ") + fehler.meldung());
    }
}

// The login's own writes, after the upgrade: the main account's row of a
// database without users is the first write to a file that may come from
// elsewhere, so a checked copy goes first (the upgrade has made one already).
bool speichereAnmeldung(TAnmeldePruefung& pruefung, bool aktualisiert, bool melden)
{
    if (!aktualisiert && brauchtHauptkonto(*DBase)) {
        try {
            sichereDatenbank(DBase->datei());
        } catch (const EFehler& fehler) {
            if (melden)
                zeigeFehler(_("Die Sicherungskopie der Datenbank konnte nicht angelegt werden; "
                              "die Datenbank wird nicht geöffnet.")
                            + QStringLiteral("\n\n") + fehler.meldung());
            return false;
        }
    }
    pruefung.speichere();
    return true;
}

// The rest of a successful login, once the password was accepted. A current
// database has its settings loaded already; an older one gets them after
// its upgrade.
bool oeffneSitzung(TAnmeldePruefung& pruefung, const QString& benutzer, const TFortschrittProc& fortschritt,
                   bool aktuell, bool melden)
{
    const std::vector<TUpgradeSchritt>& ersatz = upgradeSchritteDerAnmeldung();
    if (!pruefeDbVersion(*DBase, benutzer, fortschritt, fSchemaVersion,
                         ersatz.empty() ? upgradeSchritte(upgradeDienste()) : ersatz))
        return false;
    if (!speichereAnmeldung(pruefung, !aktuell, melden)) return false;
    vergissAnmeldeFehler(*DBase, benutzer, !aktuell);
    ergaenzeIndizesWennMoeglich(*DBase);
    // With SYNC off the table's counters give the new ids; ids drawn past
    // them meanwhile (through tbloffset.ini, before the ini was changed, or
    // in a database copied from another computer) must stay out of their way.
    // Without them raised the session would hand out ids that rows hold
    // (nothing in the tables keeps an id unique): it does not begin.
    if (!bOffsetIni) {
        if (const QString fehler = hebeIdZaehlerAn(
                *DBase, nIdBasis,
                _("Neue Datensätze bekämen sonst Nummern, die schon vergeben sind; daher wird die Datenbank nicht "
                  "geöffnet."));
            !fehler.isEmpty()) {
            if (melden) zeigeFehler(fehler);
            return false;
        }
    }
    if (!aktuell) ladeEinstellungen(*DBase);
    sBenutzer = benutzer;
    if (benutzer == sServicekonto) {
        bServiceModus = true;
    } else if (TIniDatei ini(sIniDatei); ini.liesText(kAllgemein, QStringLiteral("Anmeldung_User")) != benutzer) {
        ini.schreibeText(kAllgemein, QStringLiteral("Anmeldung_User"), benutzer);
        ini.speichere();
    }
    ladeRechte(*DBase, benutzer);
    oeffneNebenDatenbanken();
    // The key that proves this company's journals, made at the first
    // opening; the journal ends on this computer's mark.
    stelleFirmenSchluesselSicher(*DBase);
    DBase->setzeJournal(true);
    if (const QString fehler = gleicheJournalNummernAb(*DBase); !fehler.isEmpty()) zeigeFehler(fehler);
    // A print run killed after billing left its documents unfinished.
    vollendeUnfertigeBelege(*DBase);
    return true;
}

}  // namespace

void ladeStartIni()
{
    // A machine without a language setting ("C") gets German dates and
    // numbers rather than the engineers' defaults (systemLocale).
    leseLaenderEinstellungen();
    const TIniDatei ini(sIniDatei);
    // A bare name inside the database folder only.
    db_name = QFileInfo(ini.liesText(kAllgemein, QStringLiteral("db_name"), sDemoDatenbank)).fileName();
    if (db_name.isEmpty()) db_name = sDemoDatenbank;
    sBenutzer = ini.liesText(kAllgemein, QStringLiteral("Anmeldung_User"), sHauptkonto);
    sLoginDatum = datumZuText(heute());
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatumZeit(jetzt()));
}

void bereiteDatenbankPfadVor()
{
    setzeDatenbankPfad();
    const QString datei = Pfad + db_name;
    if (db_name != sDemoDatenbank || QFileInfo::exists(datei)) return;
    QString fehler;
    if (!legeOrdnerAn(Pfad, &fehler)) {
        zeigeFehler(fehler);
        return;
    }
    if (TKopierFehler kopierFehler;
        !kopiereDateiAtomar(sProgPfad + sDemoDatenbank, datei, TDateiArt::Datenbank, &kopierFehler)) {
        zeigeFehler(kopierFehlerText(kopierFehler, dateiNichtGeschrieben(datei)));
        return;
    }
    QFile(datei).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QStringList datenbankDateien(const QString& ordner)
{
    QStringList namen;
    const QStringList dateien =
        QDir(ordner).entryList({QStringLiteral("*.db3")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : dateien) {
        const QString klein = name.toLower();
        if (klein.contains(QLatin1String("blz")) || klein.contains(QLatin1String("plz"))) continue;
        namen.append(name);
    }
    return namen;
}

void beginneSperreDerDatenbank()
{
    if (hatDb3Endung(db_name) && datenbankVorhanden()) beginneDatenbankSperre(datenbankDatei());
}

QString datenbankDatei()
{
    if (db_name.endsWith(QLatin1String(".db3"))) return Pfad + db_name;
    const QString zwilling = db3Zwilling();
    return QFileInfo(zwilling).isFile() ? zwilling : Pfad + db_name;
}

bool datenbankVorhanden()
{
    return QFileInfo(datenbankDatei()).isFile();
}

QString datenbankFehltMeldung()
{
    return _("Datenbank nicht gefunden!") + QStringLiteral("\n\n") + _("Pfad") + QStringLiteral(" => ")
        + QDir::toNativeSeparators(Pfad + db_name);
}

void speichereStandardDB()
{
    TIniDatei ini(sIniDatei);
    ini.schreibeText(kAllgemein, QStringLiteral("db_pfad"), Pfad);
    ini.schreibeText(kAllgemein, QStringLiteral("db_name"), db_name);
    ini.speichere();
}

void pruefeUpdateIni()
{
    TIniDatei ini(sIniDatei);
    if (ini.liesInt(QStringLiteral("Update"), sVersion, 0) != 0) return;
    updateAktion(sVersion);
    // updateAktion may have written the ini itself: read it anew.
    ini.oeffne(sIniDatei);
    ini.schreibeInt(QStringLiteral("Update"), sVersion, 1);
    ini.speichere();
}

void updateAktion(const QString& version)
{
    if (version != QLatin1String("7.1.0.558")) return;
    AutoCheckUpdateInternet = true;
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(kAllgemein, QStringLiteral("AutoCheckUpdateInternet"), 1);
    ini.speichere();
}

void ladeIdBasis()
{
    const TSyncEinstellungen sync = leseSyncEinstellungen(sIniDatei);
    nIdBasis = sync.basis;
    bOffsetIni = sync.an;
}

void schliesseDatenbanken()
{
    DBase.reset();
    DBase_PLZ.reset();
    DBase_BLZ.reset();
    gibDatenbankFrei();
}

TAnmeldung anmelden(const QString& datumText, const QString& benutzer, const QString& kennwort,
                    const TFortschrittProc& fortschritt, bool melden)
{
    constexpr TAnmeldung gescheitert{TAnmeldung::gescheitert};
    sLoginDatum = datumText;
    schliesseDatenbanken();
    if (!pruefeDatenbankFormat(melden)) return gescheitert;
    pruefeUpdateIni();
    const QString datei = Pfad + db_name;
    if (!QFileInfo(datei).isFile()) {
        if (melden) zeigeFehler(datenbankFehltMeldung());
        return gescheitert;
    }
    // The id base names this computer in the journal header and numbers the
    // rows the login itself may write.
    ladeIdBasis();
    // A network sync on another computer must never replace the database
    // while this program works on it.
    if (TSperrFehler sperrFehler; !sperreDatenbank(datei, &sperrFehler)) {
        if (melden) zeigeFehler(sperrMeldung(datei, sperrFehler));
        return gescheitert;
    }
    // An empty file is most likely a copy cut short by a crash: a damaged
    // database, whose copies the user needs, though the engine would read it
    // as a new, empty one.
    if (QFileInfo(datei).size() == 0) {
        schliesseDatenbanken();
        if (melden) zeigeFehler(unlesbarMeldung(datei));
        return gescheitert;
    }
    try {
        // Opened while the window was built, when the start began this lock.
        DBase = nimmVorabVerbindung();
        if (!DBase) DBase = std::make_unique<TDBase>(datei);
        // A file that is no company database, or one of a newer program,
        // is left exactly as it is.
        if (const QString ablehnung = datenbankAblehnung(*DBase, fSchemaVersion); !ablehnung.isEmpty()) {
            schliesseDatenbanken();
            if (melden) zeigeFehler(ablehnung);
            return gescheitert;
        }
        // Nothing is written before the password was accepted and, for a
        // database of an earlier version, before the user agreed to its
        // upgrade and its untouched copy exists: an older program sharing
        // the file must still be able to open it after a "Nein". While the
        // password is checked: what only reads. A database at the required
        // version gets its settings now; an older one after its upgrade.
        // A person's try too soon after failed ones is refused before its
        // password is checked, however often the program was started
        // meanwhile. The quiet start without the dialog tries only the
        // built-in main account without a password: no guess, not braked.
        anmeldeBremse().setzeGespeicherteWartezeit(0);
        if (const int rest = melden ? restWartezeitMs(*DBase, benutzer) : 0; rest > 0) {
            schliesseDatenbanken();
            anmeldeBremse().setzeGespeicherteWartezeit(rest);
            const int sekunden = (rest + 999) / 1000;
            zeigeFehler(anzahlText(sekunden, "Zu viele fehlgeschlagene Anmeldungen. Bitte warten Sie noch %1 Sekunde.",
                                   "Zu viele fehlgeschlagene Anmeldungen. Bitte warten Sie noch %1 Sekunden.")
                            .arg(sekunden));
            return {TAnmeldung::zuFrueh};
        }
        TAnmeldePruefung pruefung(*DBase, benutzer, kennwort);
        const bool aktuell = !istAeltereVersion(*DBase, fSchemaVersion);
        if (aktuell) ladeEinstellungen(*DBase);
        if (!pruefung.angenommen()) {
            // The one write of a refused login: the failure, in the local
            // settings that no journal carries and no older program reads;
            // for a database of an earlier version in this computer's main
            // ini, so that the file stays as it was until its upgrade.
            if (melden) {
                const int fehlversuche = merkeAnmeldeFehler(*DBase, benutzer);
                anmeldeBremse().setzeGespeicherteWartezeit(anmeldeBremse().wartezeitMs(fehlversuche));
            }
            schliesseDatenbanken();
            if (melden)
                zeigeFehler(_("Ungültiger Benutzername und/oder Passwort!") + QStringLiteral("\n") + _("keine Zugriffsrechte"));
            return {TAnmeldung::abgewiesen};
        }
        if (oeffneSitzung(pruefung, benutzer, fortschritt, aktuell, melden)) {
            uebernimmLoginDatum(datumText);
            return {TAnmeldung::angemeldet};
        }
    } catch (const ESQLiteException& fehler) {
        schliesseDatenbanken();
        if (!fehler.istUnlesbar()) throw;
        if (melden) zeigeFehler(unlesbarMeldung(datei));
        return gescheitert;
    } catch (...) {
        schliesseDatenbanken();
        throw;
    }
    schliesseDatenbanken();
    return gescheitert;
}

void uebernimmLoginDatum(const QString& datumText)
{
    if (datumText.trimmed().isEmpty()) return;
    double tag = 0;
    try {
        tag = datumTextZuTagesnummer(datumText.trimmed());
    } catch (const EConvertError&) {
        return;
    }
    if (int(tag) == int(tagesnummerAusDatum(heute()))) return;
    tdArbeitsdatum = tDatumAus(tag);
}

std::vector<TUpgradeSchritt>& upgradeSchritteDerAnmeldung()
{
    static std::vector<TUpgradeSchritt> schritte;
    return schritte;
}
