#pragma once
// A picture of a window for a look by eye, written only when TARNISEL_BILDER
// names a folder: tests write nothing outside their temporary folders
// otherwise.
#include <QDir>
#include <QString>
#include <QWidget>

inline void speichereBild(QWidget* fenster, const QString& name)
{
    const QString ordner = qEnvironmentVariable("TARNISEL_BILDER");
    if (!ordner.isEmpty())
        fenster->grab().save(QDir(ordner).filePath(name));
}

// The folder for pictures of pages: TARNISEL_BILDER when it names one, the
// test's own temporary folder otherwise.
inline QString bildOrdner(const QString& testOrdner)
{
    const QString ordner = qEnvironmentVariable("TARNISEL_BILDER");
    return ordner.isEmpty() ? testOrdner : ordner;
}
