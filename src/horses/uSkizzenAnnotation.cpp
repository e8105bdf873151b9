/*
 * Reads and writes the sketch annotation text, turns region colours into the scale text and back,
 * and answers geometry questions on region polygons. leseSkizzenAnnotation decodes the bytes,
 * takes the brush size from line two and the stroke line from line three, then scans the whole
 * text for "start;…end" blocks and hands each block's inside to leseRegion;
 * schreibeSkizzenAnnotation builds the four lines again through regionText. baueFarbSkala writes
 * the scale in region order, and wendeFarbSkalaAn reads it back by region name. Every format error
 * goes through fehlerhaft, which throws, so a partly read annotation is never returned.
 */
#include "uSkizzenAnnotation.h"

#include "uFehler.h"
#include "uKodierung.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Written between the four lines and after the last one.
const QLatin1String kZeilenEnde("\r\n");

// Marked noreturn so the checks that call it need no path after the call.
[[noreturn]] void fehlerhaft(const QString& grund)
{
    throw EFehler(formatiere(_("Die Skizzen-Datei ist fehlerhaft: %s"), {grund}));
}

// Trims first, so " 12 " reads as 12; empty or non-numeric text leaves ok false.
int zahl(QStringView text, bool& ok)
{
    return text.trimmed().toInt(&ok);
}

// "class=n;name=text;x,y;x,y;..." as it stands between "start;" and "end".
TSkizzenRegion leseRegion(QString definition)
{
    // definition is taken by value because nimmWert cuts every entry it takes out of it, so only
    // the point pairs are left for the loop below.
    TSkizzenRegion region;
    // Finds the key anywhere and takes the value up to the next ";", then removes "key=value;".
    // Example: "class=2;name=Huf;10,20;" gives class "2", leaves "name=Huf;10,20;", then name
    // "Huf", leaves "10,20;".
    const auto nimmWert = [&definition](QLatin1String schluessel, QString& wert) {
        const qsizetype start = definition.indexOf(schluessel);
        if (start < 0)
            return false;
        const qsizetype ende = definition.indexOf(QLatin1Char(';'), start);
        if (ende < 0)
            fehlerhaft(_("Eintrag ohne Abschluss"));
        wert = definition.mid(start + schluessel.size(), ende - start - schluessel.size());
        definition.remove(start, ende - start + 1);
        return true;
    };
    QString wert;
    if (nimmWert(QLatin1String("class="), wert)) {
        bool ok = false;
        region.klasse = zahl(wert, ok);
        if (!ok)
            fehlerhaft(_("Klasse ist keine Zahl"));
    }
    if (nimmWert(QLatin1String("name="), wert))
        region.name = wert;
    // SkipEmptyParts drops the empty piece after the last ";" that stands before "end".
    for (const QString& stueck : definition.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList xy = stueck.split(QLatin1Char(','));
        bool okX = false, okY = false;
        // A piece that is not exactly two parts leaves both oks false and so throws.
        const int x = xy.size() == 2 ? zahl(xy[0], okX) : -1;
        const int y = xy.size() == 2 ? zahl(xy[1], okY) : -1;
        if (!okX || !okY)
            fehlerhaft(formatiere(_("Punkt \"%s\" ist kein Zahlenpaar"), {stueck}));
        // Negative coordinates are passed over without being stored.
        if (x < 0 || y < 0)
            continue;
        // Checked before appending, so a region holds at most kSkizzeMaxPunkte (101) points and
        // the 102nd throws.
        if (region.punkte.size() == kSkizzeMaxPunkte)
            fehlerhaft(formatiere(_("mehr als %d Punkte in einer Region"), {kSkizzeMaxPunkte}));
        region.punkte.append(QPoint(x, y));
    }
    return region;
}

// nearbyint in the default rounding mode rounds ties to even (2.5 gives 2, 3.5 gives 4); llround
// then only converts.
long long rundeGerade(double wert)
{
    return std::llround(std::nearbyint(wert));
}

} // namespace

bool istGueltigerRegionName(const QString& name)
{
    // Rejects the separators ";", "=", "%", line breaks, and the words the reader scans for; the
    // match is case-sensitive and also finds them inside a word, so "Hufende" is refused because
    // of "end".
    static const QRegularExpression verboten(QStringLiteral("[;=%\\r\\n]|start|end"));
    return !name.trimmed().isEmpty() && !name.contains(verboten);
}

TSkizzenAnnotation leseSkizzenAnnotation(const QByteArray& inhalt)
{
    TSkizzenAnnotation annotation;
    // Files of earlier versions hold their umlauts in Windows-1252.
    const QString text = textAusBytes(inhalt);
    // Splitting on LF and chopping a trailing CR reads files with either CR LF or LF line ends.
    QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString& zeile : zeilen)
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
    // The brush line is optional; without it the default size stays. mid(7) skips "pinsel=", and
    // only 0 to 255 is accepted.
    if (zeilen.size() > 1 && zeilen[1].startsWith(QLatin1String("pinsel="))) {
        bool ok = false;
        annotation.pinsel = zahl(QStringView(zeilen[1]).mid(7), ok);
        if (!ok || annotation.pinsel < 0 || annotation.pinsel > 255)
            fehlerhaft(_("Pinselgröße ungültig"));
    }
    if (zeilen.size() > 2)
        annotation.strichZeile = zeilen[2];

    // The regions may stand in any line; each runs from "start;" to "end".
    QString rest = zeilen.join(QLatin1Char('\n'));
    qsizetype start = rest.indexOf(QLatin1String("start"));
    while (start >= 0) {
        if (QStringView(rest).mid(start, 6) != QLatin1String("start;"))
            fehlerhaft(_("Region ohne Inhalt"));
        // The end is searched only after "start;", so the first "end" in the text closes the
        // region.
        const qsizetype ende = rest.indexOf(QLatin1String("end"), start + 6);
        if (ende < 0)
            fehlerhaft(_("Region ohne Ende"));
        // Checked before appending: at most kSkizzeMaxRegionen (31) regions, the 32nd throws.
        if (annotation.regionen.size() == kSkizzeMaxRegionen)
            fehlerhaft(formatiere(_("mehr als %d Regionen"), {kSkizzeMaxRegionen}));
        annotation.regionen.append(leseRegion(rest.mid(start + 6, ende - start - 6)));
        // The next search begins after the three characters of "end".
        start = rest.indexOf(QLatin1String("start"), ende + 3);
    }
    return annotation;
}

QString regionText(const TSkizzenRegion& region)
{
    // Class and name are always written, even when empty. Example: class 2, name "Huf", points
    // (10,20) and (30,40) give "start;class=2;name=Huf;10,20;30,40;end", which the reader takes
    // apart again.
    QString text = QStringLiteral("start;class=%1;name=%2").arg(QString::number(region.klasse), region.name);
    for (const QPoint& p : region.punkte)
        text += QStringLiteral(";%1,%2").arg(p.x()).arg(p.y());
    return text + QStringLiteral(";end");
}

QByteArray schreibeSkizzenAnnotation(const TSkizzenAnnotation& annotation)
{
    // All regions follow each other in one line without separator; the reader finds them by
    // "start" and "end".
    QString regionZeile;
    for (const TSkizzenRegion& region : annotation.regionen)
        regionZeile += regionText(region);
    const QStringList zeilen{QStringLiteral("scale=1"), QStringLiteral("pinsel=%1").arg(annotation.pinsel),
                             annotation.strichZeile, regionZeile};
    return (zeilen.join(kZeilenEnde) + kZeilenEnde).toUtf8();
}

QString annotationsPfad(const QString& bildPfad)
{
    const QFileInfo bild(bildPfad);
    // completeBaseName keeps everything before the last dot: "Pferd.x.jpeg" gives "Pferd.x.ann1".
    const QString pfad = bild.dir().filePath(bild.completeBaseName() + QStringLiteral(".ann1"));
    // Earlier versions cut four characters off the picture's path, so the
    // regions of a ".jpeg" sketch stand in "Pferd..ann1": that file is kept.
    const QString frueher = bildPfad.left(bildPfad.size() - 4) + QStringLiteral(".ann1");
    // The old name is used only when the new file is missing and the old one exists; with neither,
    // the new name is given so a save creates it.
    return !QFileInfo::exists(pfad) && QFileInfo::exists(frueher) ? frueher : pfad;
}

QString farbeZuRRGGBB(QRgb farbe)
{
    // Two uppercase hex digits per channel, alpha left out: qRgb(255, 128, 0) gives "FF8000".
    return QStringLiteral("%1%2%3")
        .arg(qRed(farbe), 2, 16, QLatin1Char('0'))
        .arg(qGreen(farbe), 2, 16, QLatin1Char('0'))
        .arg(qBlue(farbe), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QRgb farbeAusRRGGBB(const QString& text)
{
    // A pair that is missing or not hex reads as 0, so an empty text gives black.
    const auto teil = [&text](int i) { return QStringView(text).mid(i, 2).toInt(nullptr, 16); };
    return qRgb(teil(0), teil(2), teil(4));
}

QString baueFarbSkala(const QList<TSkizzenRegion>& regionen)
{
    QString skala;
    for (const TSkizzenRegion& region : regionen)
        skala += region.name + QLatin1Char('=') + farbeZuRRGGBB(region.farbe) + QLatin1Char(';');
    return skala;
}

void wendeFarbSkalaAn(QList<TSkizzenRegion>& regionen, const QString& skala)
{
    // Whole entries are matched, so "Huf" does not take the colour of
    // "Hufsohle" and long scales are read at every position.
    QHash<QString, QString> farben;
    for (const QString& eintrag : skala.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The last "=" splits name from colour; gleich > 0 skips an entry without a name, and for
        // a name given twice the first entry is kept.
        const qsizetype gleich = eintrag.lastIndexOf(QLatin1Char('='));
        if (gleich > 0 && !farben.contains(eintrag.left(gleich)))
            farben.insert(eintrag.left(gleich), eintrag.mid(gleich + 1));
    }
    for (TSkizzenRegion& region : regionen)
        region.farbe = farbeAusRRGGBB(farben.value(region.name));
}

QPoint regionMitte(const TSkizzenRegion& region)
{
    // The minima start at 65535 and skip coordinates of 0. Example: points (10,10) and (21,30)
    // give x 10 + round(5.5) = 16 and y 10 + round(10) = 20, so (16,20).
    int minX = 65535, minY = 65535, maxX = 0, maxY = 0;
    for (const QPoint& p : region.punkte) {
        if (p.x() > 0) minX = std::min(minX, p.x());
        if (p.y() > 0) minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    // A region without points gives (0,0).
    if (region.punkte.isEmpty())
        return {};
    return {int(minX + rundeGerade((maxX - minX) * 0.5)), int(minY + rundeGerade((maxY - minY) * 0.5))};
}

bool istPunktInRegion(const TSkizzenRegion& region, QPoint punkt)
{
    const qsizetype n = region.punkte.size();
    // Fewer than three points enclose nothing.
    if (n < 3)
        return false;
    int kreuzungen = 0;
    QPoint vorher = region.punkte[0];
    // j runs up to n, and j % n takes point 0 again, so the last edge closes the polygon.
    for (qsizetype j = 1; j <= n; ++j) {
        const QPoint jetzt = region.punkte[j % n];
        // An edge counts only when it spans the point's height half-open (lower end below, upper
        // end at or above), is not horizontal, and reaches the point's x; the half-open span keeps
        // a shared corner from counting twice.
        if (std::min(vorher.y(), jetzt.y()) < punkt.y() && std::max(vorher.y(), jetzt.y()) >= punkt.y()
            && std::max(vorher.x(), jetzt.x()) >= punkt.x() && vorher.y() != jetzt.y()) {
            // The product is taken in qint64 so large coordinates cannot overflow int; x is where
            // the edge crosses the point's height.
            const double x = double(qint64(punkt.y() - vorher.y()) * (jetzt.x() - vorher.x())) / (jetzt.y() - vorher.y())
                             + vorher.x();
            if (vorher.x() == jetzt.x() || punkt.x() <= x)
                ++kreuzungen;
        }
        vorher = jetzt;
    }
    // An odd number of crossings puts the point inside.
    return kreuzungen % 2 == 1;
}
