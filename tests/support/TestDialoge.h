#pragma once
// A scripted dialog service for tests: it records every text shown and answers
// from queues; an unexpected question fails loudly instead of blocking.
#include "uDialogDienst.h"

#include <QList>
#include <QQueue>
#include <functional>

struct TGezeigteMeldung {
    TMeldungsArt art;
    QString text;
};

class TTestDialoge final : public TDialogDienst {
public:
    QList<TGezeigteMeldung> meldungen;
    QStringList fragen;
    QQueue<TAntwort> antworten;
    QQueue<std::optional<QString>> eingaben;
    QQueue<QString> dateien;  // answers of the three file dialogs, in order
    int filterStart = -1;     // the filter entry the last open dialog showed first
    int filterWahl = -1;      // the entry "chosen" there; -1 keeps the one shown
    QString dateiOrdner;      // the folder (or suggestion) the last file dialog was asked to start in
    QString dateiFilter;      // the filter of the last file dialog
    QStringList protokoll;    // the lines written into the error log
    // Runs while a message is shown (after it was recorded), as a user
    // would act before closing it: the test moves the clock, for instance.
    std::function<void(const TGezeigteMeldung&)> beiMeldung;
    // Runs when a question comes, before it is answered: what the screen
    // shows at that moment (the window that asks, its size).
    std::function<void(const QString& text)> beiFrage;

    void meldung(TMeldungsArt art, const QString& text, const QString& titel) override;
    TAntwort frage(const QString& text, const QString& titel, bool mitAbbrechen) override;
    std::optional<QString> eingabe(const QString& titel, const QString& aufforderung, const QString& vorgabe,
                                   const QStringList& auswahl) override;
    QString dateiOeffnen(const QString& titel, const QString& ordner, const QString& filter) override;
    QString dateiOeffnenMitFilter(const QString& titel, const QString& ordner, const QString& filter,
                                  int& filterIndex) override;
    QString dateiSpeichern(const QString& titel, const QString& vorschlag, const QString& filter) override;
    QString ordnerWaehlen(const QString& titel, const QString& ordner) override;
    void protokolliere(const QString& text) override;

    QStringList texte() const;
};

// Installs a fresh scripted service for the current test and returns it.
TTestDialoge& installiereTestDialoge();
