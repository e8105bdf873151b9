#pragma once
// What every fuzz target needs: a QGuiApplication on the offscreen platform
// (fonts for the text layout), made once before the first input, the input
// as bytes, and a folder of the process's own for the files a reader opens.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline void starteQt()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    // Qt's warnings about the odd values a fuzzer feeds are expected noise.
    qInstallMessageHandler([](QtMsgType art, const QMessageLogContext&, const QString&) {
        if (art == QtFatalMsg) std::abort();
    });
}

inline QByteArray bytes(const std::uint8_t* daten, std::size_t groesse)
{
    return QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse));
}

// The folder of this process's files.
inline QString fuzzOrdner()
{
    static QTemporaryDir ordner;
    return ordner.path() + QLatin1Char('/');
}

// Writes the bytes into the process's one file of that name; its path.
inline QString fuzzDatei(const QString& name, const QByteArray& inhalt)
{
    const QString pfad = fuzzOrdner() + name;
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size()) std::abort();
    return pfad;
}

#define TARNISEL_FUZZ_INIT                                            \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                \
    {                                                                 \
        starteQt();                                                   \
        return 0;                                                     \
    }
