/*
 * Puts text on the system clipboard, cleared first; does nothing without a QGuiApplication.
 */
#include "uZwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>

void kopiereInZwischenablage(const QString& text)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
}
