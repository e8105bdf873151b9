// tarnisel_sidedb: writes the read-only side databases beside the program.
//   tarnisel_sidedb --plz TSV-DATEI ZIEL
//   tarnisel_sidedb --blz BUNDESBANK-DATEI LAND ZIEL
#include "uFehler.h"
#include "uSeitenDatenbankBau.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <exception>

namespace {

// Command-line entry that picks one of two side-database builders from the first argument and the
// argument count, passes the remaining arguments through, and prints the returned row count beside
// the target path. Wrong usage prints help and exits with 2; an EFehler or std::exception from a
// builder prints its message and exits with 1.
int hilfe()
{
    QTextStream(stderr) << "Aufruf:\n"
                           "  tarnisel_sidedb --plz TSV-DATEI ZIEL\n"
                           "  tarnisel_sidedb --blz BUNDESBANK-DATEI LAND ZIEL\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name, so argumente[0] is the mode switch.
    const QStringList argumente = app.arguments().mid(1);
    try {
        int anzahl = 0;
        if (argumente.size() == 3 && argumente[0] == QLatin1String("--plz"))
            anzahl = erzeugePLZDatenbank(argumente[1], argumente[2]);
        else if (argumente.size() == 4 && argumente[0] == QLatin1String("--blz"))
            anzahl = erzeugeBLZDatenbank(argumente[1], argumente[2], argumente[3]);
        else
            return hilfe();
        // last() is the ZIEL argument in both modes.
        QTextStream(stdout) << argumente.last() << ": " << anzahl << " Zeilen\n";
    } catch (const EFehler& fehler) {
        QTextStream(stderr) << fehler.meldung() << '\n';
        return 1;
    } catch (const std::exception& fehler) {
        QTextStream(stderr) << fehler.what() << '\n';
        return 1;
    }
    return 0;
}
