/*
 * Works out the data and program folders, the language, the main ini and the database folder,
 * storing each in global strings that later steps read. Start-up must call them in order:
 * setzeOrdner fills sDatenPfad, ladeSprache reads lang.ini from it, setzeSprachabhaengigeNamen
 * derives sIniDatei from the language code, and uebernimmEinstellungenInNeueSprache and
 * setzeDatenbankPfad then use that ini. Files in the data folder are looked up through
 * pfadOhneGrossKlein, so names that differ only in case are still found.
 */
#include "uOrdner.h"

#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uGlobal.h"
#include "uIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace {
const QString kOrdnerName = QStringLiteral("dasTarnisel");
}

QString mitSchraegstrich(const QString& ordner)
{
    // Empty stays empty instead of becoming "/", which would name the root folder.
    if (ordner.isEmpty()) return ordner;
    // Every trailing '/' is stripped, but a lone root is kept: "a//" gives "a/", and "///" gives
    // "/".
    QString ergebnis = ordner;
    while (ergebnis.size() > 1 && ergebnis.endsWith(QLatin1Char('/'))) ergebnis.chop(1);
    return ergebnis == QLatin1String("/") ? ergebnis : ergebnis + QLatin1Char('/');
}

QString ermittleDatenPfad()
{
    // A set APPDATA takes precedence over the XDG data location.
    const QString appData = qEnvironmentVariable("APPDATA");
    const QString basis = appData.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        : appData;
    return mitSchraegstrich(mitSchraegstrich(basis) + kOrdnerName);
}

QString ermittleProgPfad()
{
    return mitSchraegstrich(QCoreApplication::applicationDirPath());
}

QString pfadOhneGrossKlein(const QString& ordner, const QString& relativ)
{
    QString pfad = ordner;
    bool aufPlatte = true;  // the path so far exists, so its entries can be searched
    for (const QString& teil : relativ.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString name = teil;
        const QDir dir(pfad);
        // A part that exists exactly is used as given; only a missing part is searched without
        // regard to case.
        if (aufPlatte && !dir.exists(teil)) {
            // Sorted by name, so when several entries differ only in case, the first one in that
            // order is taken.
            const QStringList eintraege =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            const auto treffer = std::find_if(eintraege.cbegin(), eintraege.cend(), [&teil](const QString& e) {
                return e.compare(teil, Qt::CaseInsensitive) == 0;
            });
            // Once a part is not found, later parts cannot be listed and are appended as given.
            if (treffer != eintraege.cend()) name = *treffer;
            else aufPlatte = false;
        }
        pfad = dir.filePath(name);
    }
    return pfad;
}

void setzeOrdner(const QString& datenPfad, const QString& progPfad)
{
    sDatenPfad = mitSchraegstrich(datenPfad);
    sProgPfad = mitSchraegstrich(progPfad);
}

void ladeSprache()
{
    const TIniDatei langIni(pfadOhneGrossKlein(sDatenPfad, QStringLiteral("lang.ini")));
    sSprache = langIni.liesText(QStringLiteral("Allgemein"), QStringLiteral("Sprache"),
                                QStringLiteral("deutsch"));
    sSpracheKurz = langIni.liesText(QStringLiteral("Allgemein"), QStringLiteral("SpracheKurz"),
                                    QStringLiteral("de"));
    // The code becomes part of file and folder names: letters only.
    static const QRegularExpression nurBuchstaben(QStringLiteral("^[A-Za-z]{1,8}$"));
    // A code that fails the check (empty, with digits or '/', or longer than 8 letters) resets
    // both the name and the code, so the pair stays consistent.
    if (!nurBuchstaben.match(sSpracheKurz).hasMatch()) {
        sSprache = QStringLiteral("deutsch");
        sSpracheKurz = QStringLiteral("de");
    }
}

QString iniDateiName(const QString& spracheKurz)
{
    // An empty code counts as German, as it does for the report folder in
    // setzeSprachabhaengigeNamen.
    if (spracheKurz.isEmpty() || spracheKurz == QLatin1String("de"))
        return QStringLiteral("tarnisel.ini");
    return QStringLiteral("tarnisel_") + spracheKurz + QStringLiteral(".ini");
}

void setzeSprachabhaengigeNamen()
{
    // Needs setzeOrdner and ladeSprache first, because it reads sDatenPfad and sSpracheKurz.
    sIniDatei = pfadOhneGrossKlein(sDatenPfad, iniDateiName(sSpracheKurz));
    sReportPfad = QStringLiteral("reports");
    // For "en" this gives "reports/en" and "reports/en/original".
    if (!sSpracheKurz.isEmpty() && sSpracheKurz != QLatin1String("de"))
        sReportPfad += QLatin1Char('/') + sSpracheKurz;
    sOriginalPfad = sReportPfad + QStringLiteral("/original");
}

QString uebernimmEinstellungenInNeueSprache()
{
    // An existing ini of the current language is never overwritten, so the copy happens only on
    // the first start in that language.
    if (QFileInfo::exists(sIniDatei)) return {};
    const QString deutsch = pfadOhneGrossKlein(sDatenPfad, iniDateiName(QStringLiteral("de")));
    // Under German both names are the same file, so nothing is copied; nor is anything copied when
    // there is no German ini.
    if (deutsch == sIniDatei || !QFileInfo::exists(deutsch)) return {};
    TKopierFehler fehler;
    if (kopiereDateiAtomar(deutsch, sIniDatei, TDateiArt::Einstellungen, &fehler)) return {};
    return kopierFehlerText(fehler, dateiNichtGeschrieben(sIniDatei));
}

void setzeDatenbankPfad()
{
    const TIniDatei ini(sIniDatei);
    // QDir::filePath keeps an absolute db_pfad as it is and puts a relative one below sDatenPfad:
    // "daten" gives "<data folder>/daten/".
    const QString konfiguriert = ini.liesText(QStringLiteral("Allgemein"), QStringLiteral("db_pfad")).trimmed();
    // A value that is blank, or only spaces, means the data folder itself.
    if (konfiguriert.isEmpty()) {
        Pfad = mitSchraegstrich(sDatenPfad);
        return;
    }
    // A relative folder lies in the data folder: taken from the working folder
    // of the process, it would change with the way the program was started,
    // and the start would then open (or create) another company's database.
    Pfad = mitSchraegstrich(QDir(sDatenPfad).filePath(konfiguriert));
}
