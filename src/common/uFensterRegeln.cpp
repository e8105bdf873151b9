/*
 * Widget-free helpers behind window layout: scaling by dots per inch, the text form of a stored
 * window place, the ini section and keys of column widths, column and panel width arithmetic, the
 * letter buttons' search text and placing a rectangle on a screen. Only skaliere(int) and
 * bildschirmDpi read the primary screen. Only the two ini writers touch files, through TIniDatei
 * on the path iniPfadOderHaupt picks. aufgefuellteBreiten first widens columns to their need, then
 * lets gibUeberschussAb shrink overflowing ones, and finally hands the remaining room to the last
 * visible column.
 */
#include "uFensterRegeln.h"

#include "uGlobal.h"
#include "uIni.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <array>
#include <numeric>

int skaliere(int pixel, int dpi)
{
    // Integer division: 100 px at 144 dpi gives 150, and 10 px at 120 dpi gives 12 (12.5 cut
    // down).
    return pixel * dpi / 96;
}

int bildschirmDpi()
{
    const QScreen* schirm = QGuiApplication::primaryScreen();
    // Without a primary screen this falls back to 96, so skaliere leaves sizes unchanged.
    return schirm ? qRound(schirm->logicalDotsPerInch()) : 96;
}

int skaliere(int pixel)
{
    return skaliere(pixel, bildschirmDpi());
}

int gezeigteBreite(int gespeichert, int dpi)
{
    // Rounded rather than truncated, so the two directions undo each other: stored 200 at 144 dpi
    // shows as 300, and gespeicherteBreite(300, 144) gives 200 again.
    return qRound(gespeichert * dpi / 96.0);
}

int gespeicherteBreite(int gezeigt, int dpi)
{
    // A dpi of 0 or less keeps the width as it is instead of dividing by zero.
    return dpi > 0 ? qRound(gezeigt * 96.0 / dpi) : gezeigt;
}

std::optional<TFensterPosition> liesFensterWert(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QStringList teile = text.split(QLatin1Char(','));
    std::array<int, 4> zahlen{};
    // Only the first four parts are read; missing ones keep the 0 of the initialiser, so "5,10"
    // gives 5, 10, 0, 0. An empty part such as in "5,,7" fails toInt and spoils the value.
    for (int i = 0; i < std::min<int>(teile.size(), 4); ++i) {
        bool ok = false;
        zahlen[i] = teile[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return TFensterPosition{zahlen[0], zahlen[1], zahlen[2], zahlen[3]};
}

QString fensterWert(const TFensterPosition& position)
{
    return QStringLiteral("%1,%2,%3,%4").arg(position.top).arg(position.left).arg(position.height).arg(position.width);
}

QString fensterWertMaximiert()
{
    // Writes "-1,-1,-1,-1", the value TFensterPosition::maximiert recognises.
    return fensterWert({-1, -1, -1, -1});
}

QString spaltenAbschnitt(const QString& formName, const QString& listenName)
{
    return formName + QLatin1Char('.') + listenName;
}

QString spaltenSchluessel(int spalte)
{
    return QStringLiteral("width_%1").arg(spalte);
}

QString iniPfadOderHaupt(const QString& iniPfad)
{
    return iniPfad.isEmpty() ? sIniDatei : iniPfad;
}

void schreibeSpaltenbreiten(const QString& formName, const QString& listenName, const QList<int>& breiten,
                            const QString& iniPfad)
{
    // A single width or none returns before the ini file is opened.
    if (breiten.size() < 2)
        return;
    TIniDatei ini(iniPfadOderHaupt(iniPfad));
    const QString abschnitt = spaltenAbschnitt(formName, listenName);
    for (int i = 0; i < breiten.size(); ++i)
        ini.schreibeInt(abschnitt, spaltenSchluessel(i), breiten[i]);
    ini.speichere();
}

void loescheIniAbschnitt(const QString& iniPfad, const QString& formName, const QString& listenName)
{
    TIniDatei ini(iniPfadOderHaupt(iniPfad));
    ini.abschnittLoeschen(spaltenAbschnitt(formName, listenName));
    ini.speichere();
}

namespace {

// Columns too wide for the list give back what they hold beyond their
// contents' need, each in proportion to that excess, until they fit or none
// holds more than it needs: at a window's first size the columns to the
// right (a cash book's amounts) come into view before a wide text column
// shows blanks.
void gibUeberschussAb(QList<int>& breiten, int verfuegbar, const QList<int>& bedarf)
{
    // zuviel is how far the visible widths overrun the list. Hidden columns (width 0) hold no
    // excess. bedarf must be as long as breiten, which its only caller ensures. Example: widths
    // 150 and 150, needs 100 and 100, room 250: zuviel 50, excess 50 and 50, each column ends at
    // 125.
    const int zuviel = std::accumulate(breiten.begin(), breiten.end(), 0) - std::max(verfuegbar, 0);
    if (zuviel <= 0)
        return;
    QList<int> ueberschuss;
    for (int spalte = 0; spalte < breiten.size(); ++spalte)
        ueberschuss.append(breiten[spalte] > 0 ? std::max(0, breiten[spalte] - bedarf[spalte]) : 0);
    const int gesamt = std::accumulate(ueberschuss.begin(), ueberschuss.end(), 0);
    if (gesamt == 0)
        return;
    // When all the excess is less than the overrun, columns shrink only down to their need, and
    // the list still scrolls sideways.
    const int abzugeben = std::min(zuviel, gesamt);
    int abgegeben = 0;
    for (int spalte = 0, bisher = 0; spalte < breiten.size(); ++spalte) {
        bisher += ueberschuss[spalte];
        // Shared out on the running sums, so the parts add up to the whole.
        const int bisHier = static_cast<int>(static_cast<qint64>(abzugeben) * bisher / gesamt);
        breiten[spalte] -= bisHier - abgegeben;
        abgegeben = bisHier;
    }
}

}  // namespace

QList<int> aufgefuellteBreiten(QList<int> breiten, int verfuegbar, const QList<int>& bedarf, bool bedarfGanz)
{
    if (breiten.isEmpty())
        return breiten;
    // The last column of non-zero width, or column 0 when every width is 0.
    int letzte = breiten.size() - 1;
    while (letzte > 0 && breiten[letzte] == 0)
        --letzte;
    if (bedarf.size() == breiten.size()) {
        // The last column keeps only what it needs; what it held beyond
        // that comes back below if there is room.
        breiten[letzte] = std::min(breiten[letzte], std::max(bedarf[letzte], 0));
        // No column is wider than the list, however long its text.
        const int hoechstens = std::max(verfuegbar, 0);
        for (int spalte = 0; spalte <= letzte; ++spalte)
            if (breiten[spalte] > 0 || spalte == letzte)
                breiten[spalte] = std::max(breiten[spalte], std::min(bedarf[spalte], hoechstens));
        if (bedarfGanz) gibUeberschussAb(breiten, verfuegbar, bedarf);
    }
    const int summe = std::accumulate(breiten.begin(), breiten.end(), 0);
    // Without bedarf: widths 100, 0 and 50 with room 300 give 100, 0 and 200. A sum larger than
    // the room takes nothing away here.
    breiten[letzte] += std::max(0, verfuegbar - summe);
    return breiten;
}

int breiteNebenListe(int gesamt, int listenBedarf, int mindestens, int gewuenscht)
{
    // Example: gesamt 800, list 600, least 150, wish 250 gives 200. With a list of 700 it gives
    // 150. Raising the upper bound to at least mindestens keeps std::clamp's lower bound at or
    // below its upper bound.
    return std::clamp(gesamt - listenBedarf, mindestens, std::max(mindestens, gewuenscht));
}

QString buchstabenFilterText(const QString& buchstaben)
{
    // "AB" gives "A**B"; "Sch" and single characters stay as they are.
    if (buchstaben.size() >= 2 && buchstaben != QLatin1String("Sch"))
        return buchstaben.left(1) + QStringLiteral("**") + buchstaben.mid(1, 1);
    return buchstaben;
}

bool passtZuBuchstaben(const QString& zeilentext, const QString& buchstaben)
{
    if (zeilentext.isEmpty() || buchstaben.isEmpty())
        return false;
    // Only the row's character is upper-cased; the button's characters are compared as they stand.
    const QChar erstes = zeilentext.at(0).toUpper();
    return erstes == buchstaben.at(0) || (buchstaben.size() > 1 && erstes == buchstaben.at(1));
}

QRect legeAufBildschirm(const QRect& gespeichert, const QList<QRect>& schirme, const QRect& vorgabe)
{
    // A place of zero or negative width or height falls back to vorgabe.
    QRect platz = gespeichert.width() > 0 && gespeichert.height() > 0 ? gespeichert : vorgabe;
    if (schirme.isEmpty()) return platz;
    // The screen that shares most of the place, else the first one.
    QRect schirm = schirme.first();
    // Starting below 0 lets the first screen win when no screen overlaps at all; the strict
    // comparison keeps the earlier screen on a tie.
    qint64 besteFlaeche = -1;
    for (const QRect& s : schirme) {
        const QRect schnitt = s.intersected(platz);
        const qint64 flaeche = schnitt.isEmpty() ? 0 : qint64(schnitt.width()) * schnitt.height();
        if (flaeche > besteFlaeche) {
            besteFlaeche = flaeche;
            schirm = s;
        }
    }
    // Shrinking first keeps each std::clamp range valid. Example: a screen 1920 wide from 0, and a
    // place 400 wide at left 1800, is moved to left 1520.
    platz.setWidth(std::min(platz.width(), schirm.width()));
    platz.setHeight(std::min(platz.height(), schirm.height()));
    platz.moveLeft(std::clamp(platz.left(), schirm.left(), schirm.right() + 1 - platz.width()));
    platz.moveTop(std::clamp(platz.top(), schirm.top(), schirm.bottom() + 1 - platz.height()));
    return platz;
}
