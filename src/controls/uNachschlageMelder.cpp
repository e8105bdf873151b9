/*
 * Tells open windows that a lookup table changed, so they can refill what they show from it. One
 * notifier object for the whole program carries the signal. meldeNachschlageGeaendert first
 * reloads the matching uDB_Puffer cache, when a database is open, and then emits the lower-cased
 * name, so followers read fresh caches. folgeNachschlage connects a follower's callback, filtered
 * by table name, for as long as the receiver lives. The combo variant wraps the refill so that the
 * choice survives and the combo sends no signals.
 */
#include "uNachschlageMelder.h"

#include "uDB.h"
#include "uDB_Puffer.h"
#include "uGespeicherteAuswahl.h"

#include <QComboBox>
#include <QSignalBlocker>

TNachschlageMelder& nachschlageMelder()
{
    // A function-local static is built on first use, and the same instance serves every caller.
    static TNachschlageMelder melder;
    return melder;
}

void meldeNachschlageGeaendert(const QString& tabelle)
{
    // Names are lower-cased here and in folgeNachschlage, so "ZZahlungsart" and "zzahlungsart"
    // reach the same followers.
    const QString name = tabelle.toLower();
    // The caches reload before the emit, so followers that refill from them see the new rows.
    // Without a database only the signal goes out.
    if (DBase) {
        if (name == QLatin1String("zpersonentypen")) puffer_Personentypen(*DBase);
        if (name == QLatin1String("zbeschlagsrhythmus")) puffer_Beschlagsrhythmus(*DBase);
        if (name == QLatin1String("zpferdestatus")) puffer_Pferdestatus(*DBase);
        if (name == QLatin1String("zzahlungsart")) puffer_Zahlungsarten(*DBase);
    }
    Q_EMIT nachschlageMelder().geaendert(name);
}

void folgeNachschlage(QObject* empfaenger, const QStringList& tabellen, std::function<void()> aktualisiere)
{
    QStringList namen;
    for (const QString& t : tabellen) namen << t.toLower();
    // Qt drops the connection when empfaenger is destroyed, so the callback never runs for a
    // deleted combo.
    QObject::connect(&nachschlageMelder(), &TNachschlageMelder::geaendert, empfaenger,
                     [namen, aktualisiere = std::move(aktualisiere)](const QString& tabelle) {
                         if (namen.contains(tabelle)) aktualisiere();
                     });
}

void folgeNachschlage(QComboBox* combo, const QStringList& tabellen, std::function<void()> fuellen)
{
    folgeNachschlage(static_cast<QObject*>(combo), tabellen, [combo, fuellen = std::move(fuellen)] {
        // The blocker holds the combo's signals until the lambda returns, the early return
        // included.
        const QSignalBlocker still(combo);
        const QVariant id = combo->currentData();
        const QString text = combo->currentText();
        // The entry of a stored value the list lacks goes with the old list:
        // added again, the box still shows, and a save still keeps, the value.
        const bool gespeichert = zeigtGespeichertenEintrag(combo);
        // The id, text and stored-entry state were read before fuellen, because fuellen replaces
        // the items.
        fuellen();
        if (gespeichert) {
            if (id.isValid())
                waehleGespeicherteId(combo, id, text);
            else
                waehleGespeichertenText(combo, text);
            return;
        }
        // An id of 0 counts as none and falls back to the text. Example: the old choice is id 7,
        // "Bar", renamed meanwhile; it is still found by id 7.
        int index = id.isValid() && id.toInt() != 0 ? combo->findData(id) : -1;
        if (index < 0) index = combo->findText(text);
        // With no match, an editable combo keeps the typed text. Otherwise an empty text picks a
        // blank first item, and anything else clears the choice.
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(text.isEmpty() && combo->count() > 0 && combo->itemText(0).isEmpty() ? 0 : -1);
    });
}
