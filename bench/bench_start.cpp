// bench_start: from process start to the main window shown, on the demo
// database with login 0 (the main account without the dialog), against an
// empty Qt main window started the same way. Both run as child processes of
// this program (the same binary in another role) on the offscreen platform;
// the time runs from the start of the process to the line the child prints
// once its window is shown. Several alternating runs; the medians are compared.
//
//   bench_start [runs]
#include "uStart.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* kGezeigt = "gezeigt";

void meldeGezeigt()
{
    std::puts(kGezeigt);
    std::fflush(stdout);
    QApplication::quit();
}

int rolleTarnisel(int argc, char** argv)
{
    QApplication app(argc, argv);
    return fuehreProgrammAus([](QWidget&) { meldeGezeigt(); });
}

int rolleLeer(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.show();
    QTimer::singleShot(0, &fenster, meldeGezeigt);
    return QApplication::exec();
}

// Milliseconds from the start of the child to its line; -1 on failure.
double laufe(const QString& rolle, const QString& appData)
{
    QProcess kind;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("APPDATA"), appData);
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), appData);
    // The offscreen platform's notes on window hints are of no interest here.
    umgebung.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("default.warning=false"));
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer uhr;
    uhr.start();
    kind.start(QCoreApplication::applicationFilePath(), {rolle});
    double ms = -1;
    while (kind.waitForReadyRead(30000)) {
        if (kind.readAll().contains(kGezeigt)) {
            ms = double(uhr.nsecsElapsed()) / 1e6;
            break;
        }
    }
    kind.waitForFinished(30000);
    return kind.exitCode() == 0 ? ms : -1;
}

double median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && qstrcmp(argv[1], "--tarnisel") == 0) return rolleTarnisel(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--leer") == 0) return rolleLeer(argc, argv);

    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    QTemporaryDir appData;
    QFile(appData.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString daten = appData.filePath(QStringLiteral("dasTarnisel"));
    QDir().mkpath(daten);
    QFile ini(daten + QStringLiteral("/tarnisel.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return 1;
    ini.write("[Allgemein]\r\nlogin=0\r\nAutoCheckUpdateInternet=0\r\n");
    ini.close();

    // The first start copies the demo database into the data folder; one
    // round of each warms the caches before the measured runs.
    if (laufe(QStringLiteral("--tarnisel"), appData.path()) < 0 || laufe(QStringLiteral("--leer"), appData.path()) < 0) {
        std::fprintf(stderr, "bench_start: a start failed\n");
        return 1;
    }
    std::vector<double> unsere, basis;
    for (int i = 0; i < laeufe; ++i) {
        basis.push_back(laufe(QStringLiteral("--leer"), appData.path()));
        unsere.push_back(laufe(QStringLiteral("--tarnisel"), appData.path()));
    }
    if (std::count(unsere.begin(), unsere.end(), -1.0) + std::count(basis.begin(), basis.end(), -1.0) > 0) {
        std::fprintf(stderr, "bench_start: a start failed\n");
        return 1;
    }
    const double u = median(unsere);
    const double b = median(basis);
    std::printf("start to main window (demo database, login 0, %d runs): ours %.1f ms, baseline %.1f ms, ratio %.2f\n",
                laeufe, u, b, u / b);
    return 0;
}
