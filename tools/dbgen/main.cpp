// tarnisel_dbgen: writes the empty company database, the demo database or a
// benchmark database of a given size.
//   tarnisel_dbgen --leer DATEI
//   tarnisel_dbgen --demo DATEI [--seed N]
//   tarnisel_dbgen --bench KUNDEN PFERDE AUFTRAEGE DATEI [--seed N] [--jahre N]
//   tarnisel_dbgen --alt KUNDEN PFERDE AUFTRAEGE ZEILEN DATEI [--seed N]
// A benchmark database spreads its orders over the years before its
// reference date (5 unless --jahre says otherwise).
// --alt writes a database of the first version (before every upgrade step),
// for trying the upgrade by hand.
#include "uAltDatenbank.h"
#include "uDemoDaten.h"
#include "uFehler.h"
#include "uSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <exception>

namespace {

int hilfe()
{
    QTextStream(stderr) << "Aufruf:\n"
                           "  tarnisel_dbgen --leer DATEI\n"
                           "  tarnisel_dbgen --demo DATEI [--seed N]\n"
                           "  tarnisel_dbgen --bench KUNDEN PFERDE AUFTRAEGE DATEI [--seed N] [--jahre N]\n"
                           "  tarnisel_dbgen --alt KUNDEN PFERDE AUFTRAEGE ZEILEN DATEI [--seed N]\n";
    return 2;
}

bool zahl(const QString& text, int& wert)
{
    bool ok = false;
    wert = text.toInt(&ok);
    return ok && wert >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList argumente = app.arguments().mid(1);

    TDemoUmfang umfang = demoUmfang();
    const qsizetype seedStelle = argumente.indexOf(QStringLiteral("--seed"));
    if (seedStelle >= 0) {
        int seed = 0;
        if (seedStelle + 1 >= argumente.size() || !zahl(argumente[seedStelle + 1], seed))
            return hilfe();
        umfang.seed = static_cast<quint32>(seed);
        argumente.remove(seedStelle, 2);
    }
    int jahre = benchUmfang(0, 0, 0).jahre;
    const qsizetype jahreStelle = argumente.indexOf(QStringLiteral("--jahre"));
    if (jahreStelle >= 0) {
        if (jahreStelle + 1 >= argumente.size() || !zahl(argumente[jahreStelle + 1], jahre) || jahre < 1)
            return hilfe();
        argumente.remove(jahreStelle, 2);
    }
    if (argumente.isEmpty())
        return hilfe();

    const QString art = argumente.takeFirst();
    const QString ziel = argumente.isEmpty() ? QString() : argumente.last();
    // Written under a temporary name and renamed when complete, so a failed
    // run never leaves a half-filled database that the build takes as done.
    const QString neu = ziel + QStringLiteral(".neu");
    try {
        QElapsedTimer uhr;
        uhr.start();
        if (art == QLatin1String("--leer") && argumente.size() == 1) {
            erzeugeLeereDatenbankDatei(neu, demoVersionsZeile(umfang));
        } else if (art == QLatin1String("--demo") && argumente.size() == 1) {
            erzeugeDemoDatenbankDatei(neu, umfang);
        } else if (art == QLatin1String("--bench") && argumente.size() == 4) {
            if (!zahl(argumente[0], umfang.kunden) || !zahl(argumente[1], umfang.pferde)
                || !zahl(argumente[2], umfang.auftraege))
                return hilfe();
            umfang = benchUmfang(umfang.kunden, umfang.pferde, umfang.auftraege, umfang.seed, jahre);
            erzeugeDemoDatenbankDatei(neu, umfang);
        } else if (art == QLatin1String("--alt") && argumente.size() == 5) {
            TAltUmfang alt;
            alt.seed = umfang.seed;
            if (!zahl(argumente[0], alt.kunden) || !zahl(argumente[1], alt.pferde) || !zahl(argumente[2], alt.auftraege)
                || !zahl(argumente[3], alt.zeilen))
                return hilfe();
            erzeugeAlteDatenbankDatei(neu, alt);
        } else {
            return hilfe();
        }
        QFile::remove(ziel);
        if (!QFile::rename(neu, ziel)) {
            QTextStream(stderr) << "Cannot rename " << neu << " to " << ziel << '\n';
            return 1;
        }
        QTextStream(stdout) << ziel << ": " << uhr.elapsed() << " ms\n";
    } catch (const EFehler& fehler) {
        QFile::remove(neu);
        QTextStream(stderr) << fehler.meldung() << '\n';
        return 1;
    } catch (const std::exception& fehler) {
        QFile::remove(neu);
        QTextStream(stderr) << fehler.what() << '\n';
        return 1;
    }
    return 0;
}
