// Lookup in the message catalogue: 1M lookups in a catalogue of 5000 texts,
// against std::lower_bound over a vector of string views built beforehand.
// The two sides take turns over 9 rounds; the medians and the median of the
// rounds' ratios are printed.
#include "BenchStart.h"
#include "uMoKatalog.h"

#include <QByteArrayList>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

// Writes a gettext .po file of kTexte entries, compiles it to a .mo with msgfmt, and opens it in
// TMoKatalog. Each round then times kSuchen lookups through katalog.suche against
// std::binary_search over sorted string views of the same keys. A round that misses any key ends
// the program with 1. The output gives both medians and the median of the per-round ratios.
int main()
{
    const int kTexte = benchGroesse(5000, 500);
    const int kSuchen = benchGroesse(1'000'000, 20'000);
    QTemporaryDir dir;
    QFile po(dir.filePath(QStringLiteral("bench.po")));
    if (!po.open(QIODevice::WriteOnly)) return 1;
    // The empty msgid header declares UTF-8, which msgfmt needs because the keys contain "Ü".
    po.write("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n");
    QByteArrayList schluessel;
    for (int i = 0; i < kTexte; ++i) {
        // The multiplier scatters the key numbers away from insertion order: i=1 gives 7919, i=13
        // gives 102947 % 100003 = 2944.
        const QByteArray text = "Übersetzter Text Nummer " + QByteArray::number(i * 7919 % 100003);
        schluessel.append(text);
        po.write("msgid \"" + text + "\"\nmsgstr \"Translated text " + QByteArray::number(i) + "\"\n\n");
    }
    po.close();
    const QString mo = dir.filePath(QStringLiteral("bench.mo"));
    if (QProcess::execute(QStringLiteral("msgfmt"), {QStringLiteral("-o"), mo, po.fileName()}) != 0) return 1;

    TMoKatalog katalog;
    if (!katalog.oeffne(mo)) return 1;

    std::vector<std::string_view> sortiert;
    // The views point into schluessel's byte arrays, so those must stay alive and unchanged while
    // sortiert is used.
    for (const QByteArray& s : schluessel) sortiert.emplace_back(s.constData(), size_t(s.size()));
    std::sort(sortiert.begin(), sortiert.end());

    // The lambda sorts a copy and takes the element at size/2: index 4 of 9 rounds.
    const auto median = [](std::vector<double> werte) {
        std::sort(werte.begin(), werte.end());
        return werte[werte.size() / 2];
    };
    const int kRunden = benchRunden(9);
    std::vector<double> unsere, grundlinie, verhaeltnis;
    for (int runde = 0; runde < kRunden; ++runde) {
        QElapsedTimer uhr;
        qsizetype treffer = 0;
        uhr.start();
        // i % kTexte cycles through every key in turn.
        for (int i = 0; i < kSuchen; ++i) treffer += katalog.suche(schluessel[i % kTexte]).has_value();
        unsere.push_back(double(uhr.nsecsElapsed()) / 1e6);

        qsizetype basis = 0;
        uhr.restart();
        for (int i = 0; i < kSuchen; ++i) {
            const QByteArray& s = schluessel[i % kTexte];
            const std::string_view gesucht(s.constData(), size_t(s.size()));
            basis += std::binary_search(sortiert.begin(), sortiert.end(), gesucht);
        }
        grundlinie.push_back(double(uhr.nsecsElapsed()) / 1e6);
        // Each lookup on both sides must hit, so a broken search cannot report a fast time.
        if (treffer != kSuchen || basis != kSuchen) return 1;
        verhaeltnis.push_back(unsere.back() / grundlinie.back());
    }
    std::printf("translation lookup (%d in %d texts, %d rounds): ours %.1f ms, baseline %.1f ms, ratio %.2f\n",
                kSuchen, kTexte, kRunden, median(unsere), median(grundlinie), median(verhaeltnis));
    return 0;
}
