#pragma once
// The check list of the bookkeeping window: every posting of the period the
// run would write (fibuBuchungU.h, the same postings and the same counter
// accounts), with its verdict, and the check before a run.
//
// Verdicts, in this order: no account ("kein Konto angebunden oder Konto =
// 0"; payments "Konto = 0"), no debtor number, a lost customer or supplier,
// an amount of 0, a receipt number with characters DATEV refuses (shown
// cleaned with "R.-/Beleg-Nr. korrigiert" when the user lets them be
// removed), an empty or too long receipt number (more than 12 characters,
// except for Banana), an automatic account without a rule for the rate;
// an automatic account at 0 % for a domestic customer (or a cash entry on
// 5400 at 0 %) replaces them by "MwSt=0 Satz bei Konten-Automatik". A row
// without any is "okay!". Written rows ("schon geschrieben") are not checked.
// A billed order without lines is not faulty but is never handed over: its
// row says so, shows under "Alle" and "Fehlerhafte Rechnungs-Sätze", and does
// not count as a row to write.
#include "fibuBuchungU.h"

#include <QList>
#include <QString>
#include <QStringList>

enum TFiBuSpalte : int {
    fsSatzNr, fsId, fsBeleg, fsVorgang, fsDatum, fsBetrag, fsMwSt, fsSkonto, fsBezahlt, fsLand, fsKonto,
    fsPersonNr, fsName, fsSaetze, fsTauglichkeit, fsAnzahl
};

// What the window's switches ask of the list.
struct TFiBuAnsicht {
    bool geschriebeneZeigen = false;  // chkGeschriebene
    bool erneut = false;              // chkErneut
    bool korrigieren = true;          // chkKorrigieren
    bool brutto = false;              // chkBruttoAnzeige
    int anzeige = 0;                  // 0 all, 1 right rows, 2 faulty rows
};

struct TFiBuPruefZeile {
    QStringList spalten;     // fsAnzahl texts
    int art = baRechnung;
    qint64 satzId = 0;       // auftrag.id or kasse.id
    bool geschrieben = false;
    bool fehlerhaft = false;
    bool korrigiert = false;
    bool ausgelassen = false;  // an order without lines: shown, never written
};

struct TFiBuPruefung {
    QList<TFiBuPruefZeile> zeilen;  // the rows the filter shows
    int alle = 0;                   // rows before the filter
    int fehlerhaft = 0;             // faulty rows of all
    int geschrieben = 0;            // written rows of all
    int ausgelassen = 0;            // rows of all the run leaves out
};

// The rows of the postings under the switches.
TFiBuPruefung pruefeBuchungen(const QList<TFiBuBuchung>& buchungen, const TFiBuAnsicht& ansicht,
                              const TFiBuEinstellungen& einstellungen);
// The postings and their rows for a period.
TFiBuPruefung fuelleFiBuListe(TDBase& db, const TFibuOptions& optionen, const TFiBuAnsicht& ansicht,
                              const TFiBuEinstellungen& einstellungen);

// Why a run may not start yet (the first reason), empty when it may: the
// converter's files for DATEV, no period, no rows, faulty rows, nothing new.
// With erneut a run always may.
QString laufHindernis(const TFiBuPruefung& pruefung, const TFiBuEinstellungen& einstellungen, bool erneut);
