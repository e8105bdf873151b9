#include "uDialogDienst.h"
#include "uDialogDienstTausch.h"

std::unique_ptr<TDialogDienst> erzeugeWidgetDialoge();  // uDialogDienstWidgets.cpp

namespace {
std::unique_ptr<TDialogDienst> g_dienst;
}

TDialogDienst& dialoge()
{
    if (!g_dienst) g_dienst = erzeugeWidgetDialoge();
    return *g_dienst;
}

void setzeDialogDienst(std::unique_ptr<TDialogDienst> dienst)
{
    g_dienst = std::move(dienst);
}

std::unique_ptr<TDialogDienst> tauscheDialogDienst(std::unique_ptr<TDialogDienst> dienst)
{
    std::swap(g_dienst, dienst);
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
