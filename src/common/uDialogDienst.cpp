/*
 * Holds a single dialog service that dialoge() builds on its first call: by the registered factory
 * if one is set, else a console service that writes messages to the error output and declines
 * every question. Because the service is built only once, a factory set after that has no effect
 * until setzeDialogDienst(nullptr) clears the held service. setzeDialogDienst and
 * tauscheDialogDienst replace the held service directly. The shorthand functions all reach it
 * through dialoge().
 */
#include "uDialogDienst.h"
#include "uDialogDienstTausch.h"

#include <cstdio>

namespace {

std::unique_ptr<TDialogDienst> g_dienst;
TDialogFabrik g_fabrik = nullptr;

void schreibeFehlerausgabe(const QString& zeile)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(zeile));
}

// The service of a program without windows: nobody could answer a box, so
// the run goes on as if every question were declined.
class TKonsolenDialoge final : public TDialogDienst {
public:
    void meldung(TMeldungsArt art, const QString& text, const QString& titel) override
    {
        (void)art;
        schreibeFehlerausgabe(titel.isEmpty() ? text : titel + QStringLiteral(": ") + text);
    }
    TAntwort frage(const QString& text, const QString& titel, bool mitAbbrechen) override
    {
        meldung(TMeldungsArt::Information, text, titel);
        // A plain question answers Nein and one with Cancel answers Abbrechen, so callers take
        // their declining branch and frageJaNein gives false.
        return mitAbbrechen ? TAntwort::Abbrechen : TAntwort::Nein;
    }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&, const QStringList&) override
    {
        return std::nullopt;
    }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString dateiSpeichern(const QString&, const QString&, const QString&) override { return {}; }
    QString ordnerWaehlen(const QString&, const QString&) override { return {}; }
};

}  // namespace

void TDialogDienst::protokolliere(const QString& text)
{
    schreibeFehlerausgabe(text);
}

TDialogDienst& dialoge()
{
    if (!g_dienst) g_dienst = g_fabrik ? g_fabrik() : std::make_unique<TKonsolenDialoge>();
    return *g_dienst;
}

void setzeDialogFabrik(TDialogFabrik fabrik)
{
    g_fabrik = fabrik;
}

void setzeDialogDienst(std::unique_ptr<TDialogDienst> dienst)
{
    g_dienst = std::move(dienst);
}

std::unique_ptr<TDialogDienst> tauscheDialogDienst(std::unique_ptr<TDialogDienst> dienst)
{
    std::swap(g_dienst, dienst);
    // After the swap the parameter holds the previous service, which is null if dialoge() never
    // built one; the caller now owns it and can install it again.
    return dienst;
}

void zeigeInfo(const QString& text, const QString& titel)
{
    dialoge().meldung(TMeldungsArt::Information, text, titel);
}

void zeigeWarnung(const QString& text, const QString& titel)
{
    dialoge().meldung(TMeldungsArt::Warnung, text, titel);
}

void zeigeFehler(const QString& text, const QString& titel)
{
    dialoge().meldung(TMeldungsArt::Fehler, text, titel);
}

bool frageJaNein(const QString& text, const QString& titel)
{
    return dialoge().frage(text, titel, false) == TAntwort::Ja;
}
