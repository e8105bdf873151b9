/*
 * Creates the application object and sets its names before the program runs; its result becomes
 * the exit code.
 */
#include "uAnwendung.h"
#include "uStart.h"

int main(int argc, char** argv)
{
    TAnwendung app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarnisel"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarnisel"));
    return fuehreProgrammAus();
}
