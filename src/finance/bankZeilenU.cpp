#include "bankZeilenU.h"

#include "uKodierung.h"

#include <QByteArrayView>
#include <optional>

namespace {

struct TZeilenGrenze {
    qsizetype ende = 0;            // after the line's last byte
    qsizetype weiter = 0;          // where the next line begins
};

// The line that begins at pos; mitDoppelAt: "@@" ends it too.
TZeilenGrenze zeilenGrenze(QByteArrayView d, qsizetype pos, bool mitDoppelAt = false)
{
    const qsizetype n = d.size();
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

// The first line of d that holds more than blanks; nullopt for none.
std::optional<QByteArrayView> ersteVolleZeile(QByteArrayView d, bool mitDoppelAt)
{
    for (qsizetype pos = 0; pos < d.size();) {
        const TZeilenGrenze g = zeilenGrenze(d, pos, mitDoppelAt);
        const QByteArrayView zeile = d.sliced(pos, g.ende - pos);
        if (!zeile.trimmed().isEmpty())
            return zeile;
        pos = g.weiter;
    }
    return std::nullopt;
}

// Whether the file ends its lines with "@@": its first line that is not
// empty holds "@@" (d without a byte-order mark).
bool trenntMitDoppelAt(QByteArrayView d)
{
    const std::optional<QByteArrayView> erste = ersteVolleZeile(d, false);
    return erste && erste->contains("@@");
}

}  // namespace

qsizetype naechsteZeile(QByteArrayView inhalt, qsizetype pos)
{
    return zeilenGrenze(inhalt, pos).weiter;
}

QVector<TDateiZeile> mt940Zeilen(QByteArrayView inhalt)
{
    const QByteArrayView d = ohneUtf8Bytemarke(inhalt);
    const bool mitDoppelAt = trenntMitDoppelAt(d);
    QVector<TDateiZeile> zeilen;
    int nr = 0;
    for (qsizetype pos = 0; pos < d.size();) {
        const TZeilenGrenze g = zeilenGrenze(d, pos, mitDoppelAt);
        zeilen.push_back({++nr, d.sliced(pos, g.ende - pos).toByteArray()});
        pos = g.weiter;
    }
    return zeilen;
}

QByteArray ersteZeile(QByteArrayView inhalt)
{
    const QByteArrayView d = ohneUtf8Bytemarke(inhalt);
    const std::optional<QByteArrayView> erste = ersteVolleZeile(d, trenntMitDoppelAt(d));
    return erste ? erste->toByteArray() : QByteArray();
}
