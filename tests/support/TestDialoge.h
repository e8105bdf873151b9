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
    QStringList vorgaben;     // the text each input box was opened with, in order
    QQueue<QString> dateien;  // answers of the three file dialogs, in order
    int filterStart = -1;     // the filter entry the last open dialog showed first
    int filterWahl = -1;      // the entry "chosen" there; -1 keeps the one shown
    QString dateiOrdner;      // the folder (or suggestion) the last file dialog was asked to start in
    QString dateiFilter;      // the filter of the last file dialog
    QStringList protokoll;    // the lines written to the error output
    // Runs while a message or question is shown (after it was recorded,
    // before it is closed or answered), as a user would act or look before
    // answering: the test moves the clock, or notes what the screen shows.
    std::function<void(const QString& text)> beimZeigen;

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
