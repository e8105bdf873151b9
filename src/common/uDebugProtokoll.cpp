/*
 * Keeps one trace state for the whole process, created on first use, with a flag for whether start
 * lines are still being gathered, the gathered lines, and the current output callback. debugZeile
 * sends a line to the callback if one is set. Otherwise it keeps the line only while gathering,
 * and drops it once nimmStartProtokoll has ended the gathering.
 */
#include "uDebugProtokoll.h"

#include "uAllgemein.h"
#include "uDatum.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uIni.h"

namespace {

struct TDebugProtokoll {
    bool sammeln = true;
    QStringList zeilen;
    TDebugAusgabe ausgabe;
};

TDebugProtokoll& protokoll()
{
    static TDebugProtokoll p;
    return p;
}

}  // namespace

void setzeDebugSchalter(const QString& iniPfad)
{
    bDebug = debuggerAktiv()
        || TIniDatei(iniPfadOderHaupt(iniPfad)).liesBool(QStringLiteral("Allgemein"), QStringLiteral("b_debug_win"), false);
}

void beginneStartProtokoll()
{
    protokoll().zeilen.clear();
    protokoll().sammeln = true;
}

void debugZeile(const QString& text)
{
    if (!bDebug) return;
    TDebugProtokoll& p = protokoll();
    const QString zeile = zeitstempel() + text;
    if (p.ausgabe) p.ausgabe(zeile);
    else if (p.sammeln) p.zeilen.append(zeile);
}

QStringList nimmStartProtokoll()
{
    TDebugProtokoll& p = protokoll();
    p.sammeln = false;
    // std::exchange hands out the list and leaves it empty in one step, so a second call returns
    // nothing.
    return std::exchange(p.zeilen, {});
}

void setzeDebugAusgabe(TDebugAusgabe ausgabe)
{
    protokoll().ausgabe = std::move(ausgabe);
}
