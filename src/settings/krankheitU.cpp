#include "krankheitU.h"

#include "uDB.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uTransferIntern.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool istErlaubtesZeichen(QChar z)
{
    return z.isLetterOrNumber() || z == QLatin1Char(' ') || z == QLatin1Char('-') || z == QLatin1Char('_');
}

// Whether another disease's row already names this file.
bool dateinameVergeben(TDBase& db, const QString& dateiname, int id)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT COUNT(*) AS anz FROM zpferdekrankheiten WHERE skizze_dateiname = ?1 AND nid <> ?2"),
        {dateiname, id});
    return !t->istEnde() && t->feldAlsInt("anz") > 0;
}

void schreibeSkizze(TDBase& db, int id, const QString& dateiname)
{
    if (!aendereDatensatz(db, QStringLiteral("zpferdekrankheiten"), QStringLiteral("nid"), id,
                          TDatensatz().setze(QStringLiteral("skizze_dateiname"), dateiname)))
        throw EFehler(db.letzterFehler());
}

TDatensatz krankheitsZeile(const TKrankheit& k)
{
    return TDatensatz()
        .setze(QStringLiteral("text"), k.name)
        .setze(QStringLiteral("typ"), k.typ)
        .setze(QStringLiteral("beschreibung"), k.beschreibung);
}

}  // namespace

TKrankheit ladeKrankheit(TDBase& db, int id)
{
    TKrankheit k;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM zpferdekrankheiten WHERE nid = ?1"), {id});
    if (t->istEnde() || id == 0) return k;
    k.id = id;
    k.name = t->feldAlsText("text");
    k.typ = t->feldAlsText("typ");
    k.beschreibung = t->feldAlsText("beschreibung");
    k.skizze = t->feldAlsText("skizze_dateiname");
    return k;
}

QStringList krankheitsTypen(TDBase& db)
{
    QStringList typen;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT DISTINCT typ FROM zpferdekrankheiten WHERE nid <> 0"));
    for (; !t->istEnde(); t->naechster()) {
        const QString typ = t->feldAlsText("typ");
        if (!typen.contains(typ)) typen << typ;
    }
    typen.sort(Qt::CaseInsensitive);
    return typen;
}

QString skizzenOrdner()
{
    return sDatenPfad + QStringLiteral("sonst/");
}

QString skizzenPfad(const QString& dateiname)
{
    if (dateiname.isEmpty() || dateiname.contains(QLatin1Char('/')) || dateiname.contains(QLatin1Char('\\')) ||
        dateiname.contains(QLatin1Char(':')) || dateiname == QLatin1String(".") || dateiname == QLatin1String(".."))
        return {};
    return skizzenOrdner() + dateiname;
}

QString dateiEndung(const QString& dateiname)
{
    const QString name = QFileInfo(dateiname).fileName();
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt <= 0) return {};
    QString endung = name.mid(punkt);
    // Only letters and digits after the dot, so the extension cannot carry a path either.
    for (qsizetype i = 1; i < endung.size(); ++i)
        if (!endung.at(i).isLetterOrNumber()) return {};
    return endung;
}

QString skizzenDateiname(const QString& name, const QString& endung, int id)
{
    QString sicher;
    bool hatInhalt = false;
    for (const QChar z : name.trimmed()) {
        sicher += istErlaubtesZeichen(z) ? z : QLatin1Char('_');
        hatInhalt = hatInhalt || z.isLetterOrNumber();
    }
    if (!hatInhalt) sicher = QStringLiteral("Krankheit") + QString::number(id);
    return sicher + endung;
}

int speichereKrankheit(TDBase& db, const TKrankheit& krankheit, const TSkizzenAenderung& skizze,
                       const std::optional<TKrankheit>& gezeigt)
{
    TTransaktion transaktion(db);
    int id = krankheit.id;
    if (id == 0)
        id = fuegeDatensatzEin(db, QStringLiteral("zpferdekrankheiten"), QStringLiteral("nid"),
                               krankheitsZeile(krankheit));
    else if (!aendereDatensatz(db, QStringLiteral("zpferdekrankheiten"), QStringLiteral("nid"), id,
                               nurGeaendertSeitGezeigt(gezeigt, krankheitsZeile(krankheit), krankheitsZeile)))
        throw EFehler(db.letzterFehler());

    const QString alterPfad = skizzenPfad(krankheit.skizze);
    QString entfernen;  // the earlier picture's file, once the row names it no longer
    if (!skizze.neuesBild.isEmpty()) {
        QString dateiname = skizzenDateiname(krankheit.name, dateiEndung(skizze.neuesBild), id);
        if (dateinameVergeben(db, dateiname, id))
            dateiname = skizzenDateiname(krankheit.name + QLatin1Char('_') + QString::number(id),
                                         dateiEndung(skizze.neuesBild), id);
        const QString ziel = skizzenOrdner() + dateiname;
        // The row first: a write it refuses leaves no copy behind.
        schreibeSkizze(db, id, dateiname);
        if (QString fehler; !legeOrdnerAn(skizzenOrdner(), &fehler)) throw EFehler(fehler);
        const QString zwischen = ziel + QStringLiteral(".part");
        TKopierFehler grund;
        if (!kopiereDateiAtomar(skizze.neuesBild, zwischen, TDateiArt::Bild, &grund))
            throw EFehler(kopierFehlerText(grund, _("Das Bild konnte nicht in den Ordner %1 kopiert werden.")
                                                      .arg(QDir::toNativeSeparators(skizzenOrdner()))));
        // The earlier picture stays until the new one takes its place; the
        // message names the file and why it could not.
        transfer::ersetze(zwischen, ziel);
        if (alterPfad != ziel) entfernen = alterPfad;
    } else if (skizze.loeschen) {
        schreibeSkizze(db, id, QString());
        entfernen = alterPfad;
    } else if (!alterPfad.isEmpty()) {
        QString dateiname = skizzenDateiname(krankheit.name, dateiEndung(krankheit.skizze), id);
        if (dateiname != krankheit.skizze && dateinameVergeben(db, dateiname, id))
            dateiname = skizzenDateiname(krankheit.name + QLatin1Char('_') + QString::number(id),
                                         dateiEndung(krankheit.skizze), id);
        const QString neuerPfad = skizzenOrdner() + dateiname;
        // A file that cannot be renamed keeps its name in the row, so the
        // picture is still found. One that another disease names as well
        // stays for it: this one takes a copy under its new name.
        const auto nimmMit = [&] {
            if (QFileInfo::exists(neuerPfad)) return false;
            if (!dateinameVergeben(db, krankheit.skizze, id)) return QFile::rename(alterPfad, neuerPfad);
            return kopiereDateiAtomar(alterPfad, neuerPfad, TDateiArt::Bild);
        };
        if (dateiname != krankheit.skizze && (!QFileInfo::exists(alterPfad) || nimmMit()))
            schreibeSkizze(db, id, dateiname);
    }
    // A file goes only when no other row names it: a database of an earlier
    // version can hold two diseases of one name, and so one file for both.
    if (!entfernen.isEmpty() && dateinameVergeben(db, krankheit.skizze, id)) entfernen.clear();
    transaktion.bestaetige();
    if (!entfernen.isEmpty()) QFile::remove(entfernen);
    return id;
}
