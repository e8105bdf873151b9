#include "uStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnisel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnisel"));
    return fuehreProgrammAus();
}
