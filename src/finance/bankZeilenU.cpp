#include "bankZeilenU.h"

#include <QByteArrayView>
#include <optional>

namespace {

constexpr QByteArrayView kBom("\xEF\xBB\xBF");

struct TStelle {
    qsizetype anfang = 0;
    qsizetype ende = 0;
};

// Where the first line of d that holds more than blanks stands; nullopt for none.
std::optional<TStelle> ersteVolleZeile(const QByteArray& d, bool mitDoppelAt)
{
    for (qsizetype pos = 0; pos < d.size();) {
        const TZeilenGrenze g = zeilenGrenze(d, pos, mitDoppelAt);
        if (!QByteArrayView(d).sliced(pos, g.ende - pos).trimmed().isEmpty())
            return TStelle{pos, g.ende};
        pos = g.weiter;
    }
    return std::nullopt;
}

}  // namespace

TZeilenGrenze zeilenGrenze(const QByteArray& inhalt, qsizetype pos, bool mitDoppelAt)
{
    const char* d = inhalt.constData();
    const qsizetype n = inhalt.size();
    const auto doppelAt = [&](qsizetype p) { return mitDoppelAt && p + 1 < n && d[p] == '@' && d[p + 1] == '@'; };
    qsizetype ende = pos;
    while (ende < n && d[ende] != '\r' && d[ende] != '\n' && !doppelAt(ende))
        ++ende;
    qsizetype weiter = ende;
    if (doppelAt(weiter))
        weiter += 2;
    if (weiter < n && d[weiter] == '\r') {
        ++weiter;
        if (weiter < n && d[weiter] == '\n')
            ++weiter;
    } else if (weiter < n && d[weiter] == '\n') {
        ++weiter;
    }
    return {ende, weiter};
}

QByteArray ohneBom(const QByteArray& inhalt)
{
    return inhalt.startsWith(kBom) ? inhalt.sliced(kBom.size()) : inhalt;
}

bool trenntMitDoppelAt(const QByteArray& inhalt)
{
    const QByteArray d = ohneBom(inhalt);
    const std::optional<TStelle> erste = ersteVolleZeile(d, false);
    return erste && QByteArrayView(d).sliced(erste->anfang, erste->ende - erste->anfang).contains("@@");
}

QVector<TDateiZeile> mt940Zeilen(const QByteArray& inhalt)
{
    const QByteArray d = ohneBom(inhalt);
    const bool mitDoppelAt = trenntMitDoppelAt(d);
    QVector<TDateiZeile> zeilen;
    int nr = 0;
    for (qsizetype pos = 0; pos < d.size();) {
        const TZeilenGrenze g = zeilenGrenze(d, pos, mitDoppelAt);
        zeilen.push_back({++nr, d.mid(pos, g.ende - pos)});
        pos = g.weiter;
    }
    return zeilen;
}

QByteArray ersteZeile(const QByteArray& inhalt)
{
    const QByteArray d = ohneBom(inhalt);
    const std::optional<TStelle> erste = ersteVolleZeile(d, trenntMitDoppelAt(d));
    return erste ? d.mid(erste->anfang, erste->ende - erste->anfang) : QByteArray();
}
