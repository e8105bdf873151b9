#include "uStart.h"

#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDB_Update.h"
#include "uDebugProtokoll.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uIniLaden.h"
#include "uOrdner.h"
#include "uSettings.h"
#include "uStr.h"
#include "uSystem.h"
#include "uTranslate.h"
#include "uAllgemein.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uUhr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>

namespace {

constexpr int kRechnerIdVerschiebung = 7;
const QString kDemoDatenbank = QStringLiteral("tarnisel_demo.db3");
constexpr double kSchemaVersion = 8.8;

}  // namespace

QString bildeRechnerID()
{
    return verschiebeZeichen(holeRechnerKennung(), kRechnerIdVerschiebung);
}

void bereiteStartVor()
{
    sRechnerID = bildeRechnerID();
    setzeOrdner(ermittleDatenPfad(), ermittleProgPfad());
    QDir().mkpath(sDatenPfad);
    ladeSprache();
    pruefeUebersetzung();
    setzeSprachabhaengigeNamen();
    setzeUebersetzung(sSprache, sProgPfad);
    setzeDebugSchalter();
    beginneStartProtokoll();
    debugZeile(QStringLiteral(" Start: ") + sDatenPfad);
    quint16 major = 0, minor = 0, release = 0, build = 0;
    holeProgrammVersion(major, minor, release, build);
    sVersion = QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
    // A machine without a language setting ("C") gets the program's own
    // language for dates and numbers rather than the engineers' defaults.
    if (QLocale::system().language() == QLocale::C) QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    leseLaenderEinstellungen();
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatumZeit(jetzt()));
    // Sets the language code, so that every text from here on (the messages of
    // the database opening included) is looked up in the catalogue.
    TranslateProperties(QCoreApplication::instance());
    ladeTagUndMonatsnamen();
}

std::unique_ptr<QLockFile> sichereEinzigeInstanz()
{
    auto sperre = std::make_unique<QLockFile>(sDatenPfad + QStringLiteral("tarnisel.lock"));
    sperre->setStaleLockTime(0);
    if (sperre->tryLock(100)) return sperre;
    zeigeWarnung(sSpracheKurz == QLatin1String("de") ? QStringLiteral("Die Anwendung läuft bereits!")
                                                     : QStringLiteral("Application already running!"));
    return nullptr;
}

QString standardDatenbank()
{
    setzeDatenbankPfad();
    TIniDatei ini(sIniDatei);
    const QString name = QFileInfo(ini.liesText(QStringLiteral("Allgemein"), QStringLiteral("db_name"),
                                                kDemoDatenbank))
                             .fileName();  // a bare name inside the database folder only
    const QString datei = QDir(Pfad).filePath(name.isEmpty() ? kDemoDatenbank : name);
    if (!QFileInfo::exists(datei) && name == kDemoDatenbank) {
        QDir().mkpath(Pfad);
        QFile::copy(sProgPfad + kDemoDatenbank, datei);
        QFile(datei).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return datei;
}

bool oeffneFirmenDatenbank(const QString& datei)
{
    try {
        DBase = std::make_unique<TDBase>(datei);
        debugZeile(QStringLiteral(" DB: ") + datei);
        if (!pruefeDbVersion(*DBase, sBenutzer, {}, kSchemaVersion, {})) {
            DBase.reset();
            return false;
        }
        ladeSettings(*DBase);
        ladeSettingsPlaner(*DBase);
        ladeDatevIni();
        ladeGripsIni();
        ladeBananaIni();
        ladeRechKreis(RechKreis, RechStart);
        ladeEinstellungenIni();
        ladeSettings2(*DBase);
        DBase->setzeJournal(true);
        return true;
    } catch (const EAssertionFailed& fehler) {
        zeigeFehler(fehler.text());
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
    }
    DBase.reset();
    return false;
}

void ladeHauptfensterDaten()
{
    TIniDatei ini(sIniDatei);
    nIdBasis = ini.liesInt(QStringLiteral("DB"), QStringLiteral("idBASIS"), 0);
    bOffsetIni = ini.liesInt(QStringLiteral("DB"), QStringLiteral("bOffsetIni"), 0) == 1;
    if (!DBase) return;
    puffer_Personentypen(*DBase);
    puffer_Beschlagsrhythmus(*DBase);
    puffer_Pferdestatus(*DBase);
    puffer_MitarbeiterFarben(*DBase);
    puffer_Zahlungsarten(*DBase);
    debugZeile(QStringLiteral(" Main: Puffer geladen"));
}
