#include "uOrdner.h"

#include "uGlobal.h"
#include "uIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
const QString kOrdnerName = QStringLiteral("dasTarnisel");
}

QString mitSchraegstrich(const QString& ordner)
{
    if (ordner.isEmpty()) return ordner;
    QString ergebnis = ordner;
    while (ergebnis.size() > 1 && ergebnis.endsWith(QLatin1Char('/'))) ergebnis.chop(1);
    return ergebnis == QLatin1String("/") ? ergebnis : ergebnis + QLatin1Char('/');
}

QString ermittleDatenPfad()
{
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

void setzeOrdner(const QString& datenPfad, const QString& progPfad)
{
    sDatenPfad = mitSchraegstrich(datenPfad);
    sProgPfad = mitSchraegstrich(progPfad);
}

void ladeSprache()
{
    const TIniDatei langIni(sDatenPfad + QStringLiteral("lang.ini"));
    sSprache = langIni.liesText(QStringLiteral("Allgemein"), QStringLiteral("Sprache"),
                                QStringLiteral("deutsch"));
    sSpracheKurz = langIni.liesText(QStringLiteral("Allgemein"), QStringLiteral("SpracheKurz"),
                                    QStringLiteral("de"));
    // The code becomes part of file and folder names: letters only.
    static const QRegularExpression nurBuchstaben(QStringLiteral("^[A-Za-z]{1,8}$"));
    if (!nurBuchstaben.match(sSpracheKurz).hasMatch()) {
        sSprache = QStringLiteral("deutsch");
        sSpracheKurz = QStringLiteral("de");
    }
}

QString iniDateiName(const QString& spracheKurz)
{
    if (spracheKurz.isEmpty() || spracheKurz == QLatin1String("de"))
        return QStringLiteral("tarnisel.ini");
    return QStringLiteral("tarnisel_") + spracheKurz + QStringLiteral(".ini");
}

void setzeSprachabhaengigeNamen()
{
    sIniDatei = sDatenPfad + iniDateiName(sSpracheKurz);
    sReportPfad = QStringLiteral("reports");
    if (!sSpracheKurz.isEmpty() && sSpracheKurz != QLatin1String("de"))
        sReportPfad += QLatin1Char('/') + sSpracheKurz;
    sOriginalPfad = sReportPfad + QStringLiteral("/original");
}

void setzeDatenbankPfad()
{
    const TIniDatei ini(sIniDatei);
    const QString konfiguriert = ini.liesText(QStringLiteral("Allgemein"), QStringLiteral("db_pfad"));
    Pfad = mitSchraegstrich(konfiguriert.trimmed().isEmpty() ? sDatenPfad : konfiguriert.trimmed());
}
