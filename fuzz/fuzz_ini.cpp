// The ini class: any file is read, and every value written comes back
// exactly as written (its line breaks as blanks), in memory and from the
// saved file, while the file's other keys keep what they read. The input is
// the file's bytes, then after the first NUL byte a value to write; every
// value the file holds is written back too.
#include "FuzzHilfe.h"
#include "uIni.h"

#include <vector>

TARNISEL_FUZZ_INIT

namespace {

struct TEintrag {
    QString abschnitt;
    QString schluessel;
    QString wert;
};

QString alsEineZeile(QString wert)
{
    return wert.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '));
}

bool gleich(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

void pruefe(const TIniDatei& ini, const std::vector<TEintrag>& erwartet)
{
    for (const TEintrag& e : erwartet)
        if (ini.liesText(e.abschnitt, e.schluessel, QStringLiteral("<fehlt>")) != e.wert) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QByteArray roh = bytes(daten, groesse);
    const qsizetype trenner = roh.indexOf('\0');
    const QString pfad = fuzzDatei(QStringLiteral("fuzz.ini"), trenner < 0 ? roh : roh.left(trenner));
    const QString neu = trenner < 0 ? QString() : QString::fromUtf8(roh.mid(trenner + 1));

    TIniDatei ini(pfad);
    std::vector<TEintrag> erwartet;
    for (const QString& abschnitt : ini.abschnitte()) {
        for (const QString& schluessel : ini.schluessel(abschnitt)) {
            const QString wert = ini.liesText(abschnitt, schluessel);
            ini.liesInt(abschnitt, schluessel, 0);
            ini.liesFloat(abschnitt, schluessel, 0);
            erwartet.push_back({abschnitt, schluessel, wert});
        }
    }
    pruefe(ini, erwartet);

    // Each value written back as it was read; then the input's value under a
    // key of its own (which may be one of the file's).
    for (TEintrag& e : erwartet) {
        ini.schreibeText(e.abschnitt, e.schluessel, e.wert);
        e.wert = alsEineZeile(e.wert);
    }
    const QString abschnitt = QStringLiteral("Fuzz");
    const QString schluessel = QStringLiteral("Wert");
    ini.schreibeText(abschnitt, schluessel, neu);
    for (TEintrag& e : erwartet)
        if (gleich(e.abschnitt, abschnitt) && gleich(e.schluessel, schluessel)) e.wert = alsEineZeile(neu);
    erwartet.push_back({abschnitt, schluessel, alsEineZeile(neu)});
    pruefe(ini, erwartet);

    if (!ini.speichere()) std::abort();
    pruefe(TIniDatei(pfad), erwartet);
    return 0;
}
