#include "uFoto.h"

#include "uDateien.h"
#include "uFehler.h"
#include "uGlobal.h"

#include <QDir>
#include <algorithm>

QString fotoOrdner()
{
    return QDir(sDatenPfad).filePath(QStringLiteral("photos"));
}

QString folgendeFotoEndung(const QString& bisher)
{
    if (bisher.isEmpty())
        return QStringLiteral("a");
    const QChar letztes = bisher.back();
    if (letztes < QLatin1Char('z'))
        return bisher.chopped(1) + QChar(letztes.unicode() + 1);
    return bisher + QLatin1Char('a');
}

QString naechsteFotoEndung(const QString& praefix)
{
    QString name = praefix;
    while (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);

    QDir ordner(fotoOrdner());
    if (QString fehler; !ordner.exists() && !legeOrdnerAn(ordner.path(), &fehler)) throw EFehler(fehler);

    // File names are matched without regard to case, as on the systems the
    // photos may have been copied from.
    const QStringList dateien = ordner.entryList({name + QStringLiteral("_*.*")}, QDir::Files, QDir::NoSort);
    if (dateien.isEmpty())
        return QStringLiteral("a");
    // The prefix may differ in case, so only the part after it is compared.
    const qsizetype start = name.size() + 1;
    const QString hoechste = *std::max_element(dateien.begin(), dateien.end(), [start](const QString& a, const QString& b) {
        return QStringView(a).mid(start) < QStringView(b).mid(start);
    });
    const qsizetype punkt = hoechste.indexOf(QLatin1Char('.'), start);
    return folgendeFotoEndung(hoechste.mid(start, punkt - start));
}
