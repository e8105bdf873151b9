#pragma once
// What every fuzz target needs: a QGuiApplication on the offscreen platform
// (fonts for the text layout), made once before the first input, and the
// input as bytes.
#include <QByteArray>
#include <QGuiApplication>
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

#define TARNISEL_FUZZ_INIT                                            \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                \
    {                                                                 \
        starteQt();                                                   \
        return 0;                                                     \
    }
