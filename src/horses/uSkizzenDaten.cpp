/*
 * Keeps the sketch pictures in the "sonst" folder of the data folder and reads and writes their
 * names in zTierarten and the horses' colour scales in pferd. skizzenBild and uebernehmeSkizze
 * agree on one form: only a file name is stored, and the folder is always tierSkizzenOrdner, which
 * is created whenever it is asked for.
 */
#include "uSkizzenDaten.h"

#include "uDB.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QString tierSkizzenOrdner()
{
    const QString ordner = QDir(sDatenPfad).filePath(QStringLiteral("sonst"));
    QDir().mkpath(ordner);
    return ordner;
}

QString skizzenBild(TDBase& db, int tierart)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT skizze_dateiname AS d FROM zTierarten WHERE nID = ?"), {tierart});
    // Backslashes become slashes before fileName, so a stored "C:\x\Pferd.jpg" gives "Pferd.jpg"
    // on every platform.
    const QString name = t->istEnde() ? QString() : QFileInfo(t->feldAlsText("d").replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    return name.isEmpty() ? QString() : QDir(tierSkizzenOrdner()).filePath(name);
}

std::unique_ptr<TDBTable> ladeTierarten(TDBase& db)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT nID, text FROM zTierarten WHERE nID > 0 ORDER BY text"));
}

QString uebernehmeSkizze(TDBase& db, int tierart, const QString& quelle)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT text AS t FROM zTierarten WHERE nID = ?"), {tierart});
    QString art = t->istEnde() ? QString() : t->feldAlsText("t");
    // Every character other than a word character, blank or "-" becomes "_": "Pony/Kleinpferd"
    // gives "Pony_Kleinpferd".
    art.replace(QRegularExpression(QStringLiteral("[^\\w \\-]")), QStringLiteral("_"));
    // A kind without text, or an unknown kind, is named after its id, for example "Tierart7".
    if (art.trimmed().isEmpty())
        art = QStringLiteral("Tierart%1").arg(tierart);
    const QString name = art + QLatin1Char('.') + QFileInfo(quelle).suffix().toLower();
    const QString ziel = QDir(tierSkizzenOrdner()).filePath(name);
    // When the chosen picture already is the target, no copy is made, so the file is not copied
    // onto itself; the name is still recorded.
    if (QFileInfo(quelle).absoluteFilePath() != QFileInfo(ziel).absoluteFilePath()) {
        TKopierFehler grund;
        if (!kopiereDateiAtomar(quelle, ziel, TDateiArt::Bild, &grund))
            throw EFehler(kopierFehlerText(grund, formatiere(_("Die Skizze kann nicht gespeichert werden: %s"), {ziel})));
    }
    TDatensatz z;
    z.setze(QStringLiteral("skizze_dateiname"), name);
    if (!aendereDatensatz(db, QStringLiteral("zTierarten"), QStringLiteral("nID"), tierart, z))
        throw EFehler(db.letzterFehler());
    return ziel;
}

QString farbSkalaVon(TDBase& db, int pferdId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT sfarbskala AS s FROM pferd WHERE id = ?"), {pferdId});
    // A missing horse gives an empty scale, which wendeFarbSkalaAn turns into black for every
    // region.
    return t->istEnde() ? QString() : t->feldAlsText("s");
}

void speichereFarbSkala(TDBase& db, int pferdId, const QString& skala)
{
    TDatensatz z;
    z.setze(QStringLiteral("sfarbskala"), skala);
    if (!aendereDatensatz(db, QStringLiteral("pferd"), QStringLiteral("id"), pferdId, z))
        throw EFehler(db.letzterFehler());
}
