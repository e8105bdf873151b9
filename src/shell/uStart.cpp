#include "uStart.h"

#include "loginU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatenbankSperre.h"
#include "uDatum.h"
#include "uDebugProtokoll.h"
#include "uDialogDienst.h"
#include "uDialogDienstWidgets.h"
#include "uDruckLauf.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uRegistrierung.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uInstanzSperre.h"
#include "uKennwort.h"
#include "uMainForm.h"
#include "uOrdner.h"
#include "uQtUebersetzung.h"
#include "uRechte.h"
#include "uSchema.h"
#include "uStartSpeicher.h"
#include "uStr.h"
#include "uSystem.h"
#include "uTranslateBaum.h"
#include "ufrmLogin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTimer>

#include <filesystem>
#include <future>


namespace {

constexpr int kRechnerIdVerschiebung = 7;

// Key login of the main ini: 1 shows the login dialog.
int nLogin = 1;

// A text of the start shown before any catalogue is read: German or English
// by the language's code.
QString vorDemKatalog(const QString& deutsch, const QString& englisch)
{
    return sSpracheKurz == QLatin1String("de") ? deutsch : englisch;
}

// Makes the data folder with every folder above it; the system's reason when
// that fails, else empty.
QString legeDatenOrdnerAn(const QString& ordner)
{
    std::error_code fehler;
    // Without the trailing separator a file in the folder's place is named
    // as such, not as a name that exists.
    std::filesystem::create_directories(QFile::encodeName(QDir::cleanPath(ordner)).toStdString(), fehler);
    return fehler ? QString::fromLocal8Bit(fehler.message()) : QString();
}

// The message of a data folder the program cannot work in: the sentence
// naming the folder, and the system's reason on a line of its own.
QString datenOrdnerMeldung(const QString& satz, const QString& grund)
{
    return satz.arg(QDir::toNativeSeparators(sDatenPfad)) + QLatin1Char('\n') + grund;
}

}  // namespace

QString bildeRechnerID()
{
    return verschiebeZeichen(holeRechnerKennung(), kRechnerIdVerschiebung);
}

std::unique_ptr<TInstanzSperre> sichereEinzigeInstanz()
{
    auto sperre = std::make_unique<TInstanzSperre>(sDatenPfad + QStringLiteral("tarnisel.lock"));
    if (sperre->istGesperrt()) return sperre;
    if (sperre->istBelegt())
        zeigeWarnung(vorDemKatalog(QStringLiteral("Die Anwendung läuft bereits!"),
                                   QStringLiteral("Application already running!")));
    else
        zeigeFehler(datenOrdnerMeldung(
            vorDemKatalog(
                QStringLiteral("Im Datenordner %1 kann das Programm seine Sperrdatei tarnisel.lock nicht anlegen. Es wird beendet."),
                QStringLiteral("The program cannot create its lock file tarnisel.lock in the data folder %1. It ends.")),
            sperre->fehlerGrund()));
    return nullptr;
}

bool bereiteStartVor(std::unique_ptr<TInstanzSperre>& sperre)
{
    sRechnerID = bildeRechnerID();
    nZeilenHoehe = skaliere(17);
    setzeOrdner(ermittleDatenPfad(), QString());
    const QString ordnerGrund = legeDatenOrdnerAn(sDatenPfad);
    ladeSprache();
    if (!ordnerGrund.isEmpty()) {
        zeigeFehler(datenOrdnerMeldung(
            vorDemKatalog(QStringLiteral("Der Datenordner %1 kann nicht angelegt werden. Das Programm wird beendet."),
                          QStringLiteral("The data folder %1 cannot be created. The program ends.")),
            ordnerGrund));
        return false;
    }
    sperre = sichereEinzigeInstanz();
    if (!sperre) return false;

    setzeOrdner(sDatenPfad, ermittleProgPfad());
    // Only this instance runs now: no print run can be writing its files.
    entferneUnfertigeBelege();
    pruefeUebersetzung();
    ladeQtUebersetzung(sSpracheKurz);
    setzeSprachabhaengigeNamen();
    // The start goes on with the settings' defaults; the user learns why
    // they are gone.
    if (const QString fehler = uebernimmEinstellungenInNeueSprache(); !fehler.isEmpty()) zeigeFehler(fehler);
    nLogin = TIniDatei(sIniDatei).liesInt(QStringLiteral("Allgemein"), QStringLiteral("login"), 1);
    setzeDebugSchalter();
    beginneStartProtokoll();
    debugZeile(QStringLiteral(" Start: ") + sDatenPfad);
    setzeUebersetzung(sSprache, sProgPfad);
    // Sets the language code, so that every text from here on (the login's
    // messages included) is looked up in the catalogue.
    TranslateProperties(QCoreApplication::instance());
    holeProgrammVersion(nVersionMajor, nVersionMinor, nVersionRelease, nVersionBuild);
    sVersion = QStringLiteral("%1.%2.%3.%4").arg(nVersionMajor).arg(nVersionMinor).arg(nVersionRelease).arg(nVersionBuild);
    ladeTagUndMonatsnamen();
    return true;
}

void beginneAnmeldungOhneDialog()
{
    if (nLogin == 1) return;
    ladeStartIni();
    bereiteDatenbankPfadVor();
    // Nothing is decided here: the login reads the row again and takes this
    // result only for the very same stored value.
    beginneKennwortPruefung(datenbankDatei(), sHauptkonto, QString());
    beginneSperreDerDatenbank();
}

bool meldeAn(const std::function<void()>& vorDemDialog)
{
    bStartAbbruch = gibNull() != 0;
    if (nLogin != 1) {
        try {
            // Quietly: what keeps the main account out is for the dialog to say.
            if (anmelden(sLoginDatum, sHauptkonto, QString(), {}, false)) return true;
        } catch (const EFehler&) {
            // the dialog shows the error when the user tries again
        }
        verwirfVorabSperre();
    }
    if (vorDemDialog) vorDemDialog();
    return zeigeLogin();
}

int fuehreProgrammAus(const std::function<void(QWidget& hauptfenster)>& nachAnzeige)
{
    // Boxes from here on are the program's windows; a service a test
    // installed stays.
    installiereWidgetDialoge();
    std::unique_ptr<TInstanzSperre> sperre;
    richteStartSpeicherEin();
    // Qt reads the system's font configuration when it first measures a
    // text, which takes a while: a thread reads it while the start goes on
    // (the database is guarded), and the run ends only after it.
    const auto schriften = std::async(std::launch::async, [] { QFontDatabase::families(); });
    if (!bereiteStartVor(sperre)) return 1;
    // So does the list of indexes the login's index step compares.
    const auto indizes = std::async(std::launch::async, bereiteIndexPruefungVor);
    // The password check of the main account runs on a thread of its own
    // while the window is built, which needs no database.
    beginneAnmeldungOhneDialog();
    registriereSubsysteme();
    TMainForm hauptfenster{TMainForm::TOhneSitzung{}};
    // False when the login was cancelled.
    const auto oeffneSitzung = [&hauptfenster, &nachAnzeige] {
        // A dialog after all is shown alone, as without the quiet login.
        const bool angemeldet = meldeAn([&hauptfenster] { hauptfenster.hide(); });
        // SQL texts use "." whatever the locale; the settings' separator is
        // what the user types and sees.
        cSystemDezimaltrenner = formatEinstellungen().dezimalTrenner;
        if (!angemeldet) return false;
        hauptfenster.beginneSitzung();
        hauptfenster.show();
        if (nachAnzeige) QTimer::singleShot(0, &hauptfenster, [&hauptfenster, &nachAnzeige] { nachAnzeige(hauptfenster); });
        return true;
    };
    if (nLogin == 1) {
        // The print system answers while the user logs in.
        hauptfenster.beginneDruckerPruefung();
        if (!oeffneSitzung()) {
            schliesseDatenbanken();
            return 0;
        }
    } else {
        // Without the dialog the window appears at once, and the login
        // follows its first paint: the main account's password check has
        // been running meanwhile. Nothing of the database shows before it.
        QObject::connect(
            &hauptfenster, &TMainForm::erstmalsGezeichnet, &hauptfenster,
            [&oeffneSitzung] {
                if (!oeffneSitzung()) QApplication::exit(0);
            },
            Qt::SingleShotConnection);
        hauptfenster.show();
    }
    const int ergebnis = QApplication::exec();
    schliesseDatenbanken();
    return ergebnis;
}

void ladeHauptfensterDaten()
{
    ladeIdBasis();
    debugZeile(QStringLiteral(" Main: fuelleFeiertage()"));
    fuelleFeiertage(tdArbeitsdatum.datum);
    if (!DBase) return;
    puffer_Personentypen(*DBase);
    puffer_Beschlagsrhythmus(*DBase);
    puffer_Pferdestatus(*DBase);
    puffer_MitarbeiterFarben(*DBase);
    puffer_Zahlungsarten(*DBase);
    debugZeile(QStringLiteral(" Main: Puffer geladen"));
}
