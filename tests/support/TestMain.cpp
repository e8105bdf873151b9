#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <string>
#include <vector>

namespace {

// Filled while the program's static objects are made, before main.
std::map<std::string, TTestLauf>& angemeldeteTests()
{
    static std::map<std::string, TTestLauf> tests;
    return tests;
}

void zeigeTests(const char* programm)
{
    std::fprintf(stderr, "Aufruf: %s <Test> [QtTest-Optionen]\nTests:", programm);
    for (const auto& [name, lauf] : angemeldeteTests())
        std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
}

}  // namespace

void bereiteTestUmgebungVor()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    installiereTestDialoge();
}

bool meldeTestAn(const char* datei, TTestLauf lauf)
{
    // tests/orders/tst_auftrag.cpp is the test "auftrag" of tst_orders.
    std::string name = QFileInfo(QString::fromLocal8Bit(datei)).completeBaseName().toStdString();
    if (name.rfind("tst_", 0) == 0)
        name.erase(0, 4);
    if (!angemeldeteTests().emplace(name, lauf).second) {
        std::fprintf(stderr, "Test %s ist zweimal angemeldet (%s)\n", name.c_str(), datei);
        std::abort();
    }
    return true;
}

int fuehreTestAus(int argc, char** argv, TAnwendungBau baueAnwendung)
{
    const auto gefunden = argc < 2 ? angemeldeteTests().end() : angemeldeteTests().find(argv[1]);
    if (gefunden == angemeldeteTests().end()) {
        if (argc >= 2)
            std::fprintf(stderr, "Unbekannter Test: %s\n", argv[1]);
        zeigeTests(argv[0]);
        return 2;
    }
    // The test sees the program name and its own options, as if it were alone.
    std::vector<char*> argumente{argv[0]};
    argumente.insert(argumente.end(), argv + 2, argv + argc);
    argumente.push_back(nullptr);
    int anzahl = argc - 1;
    // Headless always; a test may give the offscreen screen's options (its
    // size, from a file).
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps the file dialog's state and other settings under the home and
    // the XDG folders (its test mode for standard paths still writes in the
    // home): the test gets a home of its own, gone when it ends. Its name
    // is short and the same in every run, as the file dialog's side bar
    // shows it.
    const QTemporaryDir ordner;
    const QString heim = ordner.filePath(QStringLiteral("home"));
    if (!ordner.isValid() || !QDir().mkdir(heim)) {
        std::fprintf(stderr, "Kein Ordner für HOME: %s\n", qPrintable(ordner.errorString()));
        return 2;
    }
    qputenv("HOME", QFile::encodeName(heim));
    const std::pair<const char*, const char*> xdgOrdner[] = {{"XDG_CONFIG_HOME", "/.config"},
                                                             {"XDG_DATA_HOME", "/.local/share"},
                                                             {"XDG_CACHE_HOME", "/.cache"},
                                                             {"XDG_STATE_HOME", "/.local/state"}};
    for (const auto& [variable, unterordner] : xdgOrdner)
        qputenv(variable, QFile::encodeName(heim + QLatin1String(unterordner)));
    const std::unique_ptr<QCoreApplication> app = baueAnwendung(anzahl, argumente.data());
    bereiteTestUmgebungVor();
    return gefunden->second(anzahl, argumente.data());
}
