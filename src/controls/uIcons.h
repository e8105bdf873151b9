#pragma once
// The program's icons by name ("PFERD", "AKT_DRUCKER" …), 32 × 32 pixels,
// built into the program (resources/icons).
#include <QImage>
#include <QPixmap>
#include <QString>

// The icon of that name; "MAINICON" when there is none of that name.
QPixmap ladeIcon(const QString& name);
// The same as an image, which any thread may read.
QImage ladeIconBild(const QString& name);
// Whether an icon of that name is built in.
bool gibtEsIcon(const QString& name);
