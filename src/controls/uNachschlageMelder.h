#pragma once
// Open windows keep their choice lists current without a restart. Whoever
// changes a lookup table (a breed, a payment kind, a horse state's colour)
// or the settings the windows show (currency) says so here: the lookup
// caches of uDB_Puffer are loaded again, and every list that follows the
// table is filled anew with its chosen entry kept.
//
//     fuelleZCombo(QStringLiteral("zversandart"), cmbVersandart);
//     folgeNachschlage(cmbVersandart, {QStringLiteral("zversandart")},
//                      [this] { fuelleZCombo(QStringLiteral("zversandart"), cmbVersandart); });
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;

class TNachschlageMelder : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // The table's name in lower case ("zpferderassen", "settings"), or
    // "fibusystem": the main menu chose another bookkeeping program
    // (sFiBuSystem, kept in the INI file).
    void geaendert(const QString& tabelle);
};
TNachschlageMelder& nachschlageMelder();

// Reloads the caches that hold the table and tells every follower.
void meldeNachschlageGeaendert(const QString& tabelle);

// Whenever one of the tables changes, `fuellen` fills the combo anew; the
// entry chosen before (by its id, in an editable combo by its text) stays
// chosen, the entry added for a stored value the list lacks too
// (uGespeicherteAuswahl.h), and the refill sends none of the combo's
// signals, so a record window does not take it for the user's choice. Ends
// with the combo.
void folgeNachschlage(QComboBox* combo, const QStringList& tabellen, std::function<void()> fuellen);
// The same for anything else a window shows from the tables.
void folgeNachschlage(QObject* empfaenger, const QStringList& tabellen, std::function<void()> aktualisiere);
