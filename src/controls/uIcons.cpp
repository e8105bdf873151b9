#include "uIcons.h"

#include <QFile>
#include <QImageReader>

// Outside any namespace, as the resource initialiser requires.
static void initialisiereIconRessourcen()
{
    Q_INIT_RESOURCE(icons);
}

namespace {

QString iconPfad(const QString& name)
{
    static const bool geladen = (initialisiereIconRessourcen(), true);
    Q_UNUSED(geladen);
    return QStringLiteral(":/icons/%1.png").arg(name);
}

}  // namespace

bool gibtEsIcon(const QString& name)
{
    return !name.isEmpty() && QFile::exists(iconPfad(name));
}

QPixmap ladeIcon(const QString& name)
{
    return QPixmap::fromImage(ladeIconBild(name));
}

QImage ladeIconBild(const QString& name)
{
    // The format named and not guessed: guessing, the reader loads every
    // image plugin installed to ask each whether it reads the file.
    QImageReader leser(iconPfad(gibtEsIcon(name) ? name : QStringLiteral("MAINICON")), "png");
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}
