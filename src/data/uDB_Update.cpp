#include "uDB_Update.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uDB_Sicherung.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QFileInfo>

#include <cmath>

double fDbVersion = 0.0;

namespace {

// Versions are written in single precision (8.8 reads back as 8.80000019…);
// anything this close counts as equal.
constexpr double toleranz = 0.01;

// A version as the steps are named ("6.1", "7.95"), also one read back in
// single precision (6.09999990463257): one form for a step and the version
// before it, so that 6.1 never reads as 6.10 beside 6.2.
QString versionsText(double version)
{
    return zahlZuText(std::round(version * 100) / 100, QLatin1Char('.'));
}

// Fills each "%.2f" of the text, in order, with the next version in the one
// form of versionsText: the question, the refusal and the failure of an
// upgrade show a version alike.
QString mitVersionen(QString text, std::initializer_list<double> versionen)
{
    for (double version : versionen) {
        const qsizetype stelle = text.indexOf(QLatin1String("%.2f"));
        if (stelle < 0)
            break;
        text.replace(stelle, 4, versionsText(version));
    }
    return text;
}

QString fehlertext(const std::exception& fehler)
{
    if (const auto* eigener = dynamic_cast<const EFehler*>(&fehler))
        return eigener->meldung();
    return QString::fromLocal8Bit(fehler.what());
}

} // namespace

QString dbVersionText()
{
    return versionsText(fDbVersion);
}

double leseDbVersion(TDBase& db)
{
    if (!db.tabelleVorhanden(QStringLiteral("_dbversion")))
        return 1.0;
    // Compared as numbers: in text order "10.0" would sort below "9.0".
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT db_version FROM _dbversion ORDER BY CAST(db_version AS REAL) DESC LIMIT 1"));
    if (t->istEnde())
        return 0.0;
    return eingabeZuZahl(t->feldSql("db_version"));
}

bool istAeltereVersion(TDBase& db, double erforderlich)
{
    return leseDbVersion(db) - erforderlich < -toleranz;
}

bool istFirmenDatenbank(TDBase& db)
{
    if (db.tabelleVorhanden(QStringLiteral("_dbversion")))
        return true;
    for (const char* tabelle : {"besitzer", "pferd", "auftrag"})
        if (!db.tabelleVorhanden(QString::fromLatin1(tabelle)))
            return false;
    return true;
}

QString datenbankAblehnung(TDBase& db, double erforderlich)
{
    if (!istFirmenDatenbank(db))
        return _("Falsches Datenbankformat (%s)").replace(QLatin1String("%s"), QFileInfo(db.datei()).fileName());
    const double version = leseDbVersion(db);
    if (version - erforderlich > toleranz)
        return mitVersionen(_("Datenbank-Version = %.2f; dieses Programm kennt nur Versionen bis %.2f!\n\n"
                              "Bitte verwenden Sie eine neuere Programmversion."),
                            {version, erforderlich});
    return {};
}

bool pruefeDbVersion(TDBase& db, const QString& benutzer, const TFortschrittProc& fortschritt,
                     double erforderlich, const std::vector<TUpgradeSchritt>& schritte)
{
    if (const QString ablehnung = datenbankAblehnung(db, erforderlich); !ablehnung.isEmpty()) {
        zeigeFehler(ablehnung);
        return false;
    }
    fDbVersion = leseDbVersion(db);
    if (fDbVersion - erforderlich >= -toleranz)
        return true;

    try {
        sichereDatenbank(db.datei());
    } catch (const EFehler& fehler) {
        zeigeFehler(_("Die Sicherungskopie der Datenbank konnte nicht angelegt werden; "
                      "die Datenbank wird nicht angepasst.")
                    + QStringLiteral("\n\n") + fehler.meldung());
        return false;
    }

    if (!frageJaNein(mitVersionen(_("Datenbank-Version = %.2f; mind. Version %.2f erforderlich!\n\n"
                                    "Anpassung jetzt vornehmen?"),
                                  {fDbVersion, erforderlich})))
        return false;

    aktualisiereDb(db, benutzer, fortschritt, schritte);
    if (fDbVersion - erforderlich < -toleranz)
        throw EFehler(mitVersionen(_("Die Datenbank konnte nur bis Version %.2f angepasst werden; "
                                     "erforderlich ist Version %.2f."),
                                   {fDbVersion, erforderlich}));
    return true;
}

bool aktualisiereDb(TDBase& db, const QString& benutzer, const TFortschrittProc& fortschritt,
                    const std::vector<TUpgradeSchritt>& schritte)
{
    // Upgrade statements never reach the change journal: every computer
    // upgrades its own copy.
    TJournalAus journalAus(db);
    for (const TUpgradeSchritt& schritt : schritte) {
        if (fDbVersion + toleranz >= schritt.waechter)
            continue;
        try {
            TTransaktion transaktion(db);
            schritt.ausfuehren(db, fortschritt);
            schreibeDbVersion(db, static_cast<float>(schritt.nummer), benutzer);
            transaktion.bestaetige();
        } catch (const std::exception& fehler) {
            // The file stays at the last completed step; the next login
            // offers the upgrade again and goes on from there.
            throw EFehler(_("Die Anpassung der Datenbank auf Version %1 ist fehlgeschlagen; "
                            "die Änderungen dieses Schritts wurden zurückgenommen. Die Datenbank bleibt auf "
                            "Version %2; bei der nächsten Anmeldung wird die Anpassung erneut angeboten.")
                              .arg(versionsText(schritt.nummer), versionsText(fDbVersion))
                          + QStringLiteral("\n\n") + fehlertext(fehler));
        }
        fDbVersion = schritt.nummer;
    }
    return true;
}

void schreibeDbVersion(TDBase& db, float nummer, const QString& benutzer)
{
    db.fuehreSqlAus(QStringLiteral("INSERT INTO _dbversion (db_version,prog_version,changedate,user,rechnerid) "
                                   "VALUES (%1,%2,%3,%4,%5);")
                        .arg(sqlText(floatZuSqlPunkt(static_cast<double>(nummer))), sqlText(sVersion),
                             floatZuSqlPunkt(tagesnummerAusDatumZeit(jetzt())), sqlText(benutzer),
                             sqlText(sRechnerID)));
    db.fuehreSqlAus(QStringLiteral("UPDATE _dbversion SET nID=%1 WHERE rowid=%1;").arg(db.letzteRowId()));
}
