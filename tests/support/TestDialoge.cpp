/*
 * Implements the scripted dialog service. Each override writes what it was asked into the public
 * lists and answers from its own queue, and an empty queue reads as cancel or no choice.
 * installiereTestDialoge hands a new instance to setzeDialogDienst and returns it, so a test fills
 * the queues before the code under test asks and reads the lists afterwards.
 */
#include "TestDialoge.h"

#include <QTest>

void TTestDialoge::meldung(TMeldungsArt art, const QString& text, const QString&)
{
    meldungen.append({art, text});
    // The callback runs after the text is stored, so it already finds it in meldungen.
    if (beimZeigen) beimZeigen(text);
}

TAntwort TTestDialoge::frage(const QString& text, const QString&, bool)
{
    fragen.append(text);
    if (beimZeigen) beimZeigen(text);
    // An unscripted question returns Abbrechen with a warning instead of waiting for a user who is
    // not there.
    if (antworten.isEmpty()) {
        qWarning("unexpected question: %s", qPrintable(text));
        return TAntwort::Abbrechen;
    }
    return antworten.dequeue();
}

std::optional<QString> TTestDialoge::eingabe(const QString&, const QString& aufforderung, const QString& vorgabe,
                                             const QStringList&)
{
    fragen.append(aufforderung);
    vorgaben.append(vorgabe);
    // With no queued input the box counts as cancelled (nullopt); the prompt and the default are
    // recorded either way.
    return eingaben.isEmpty() ? std::nullopt : eingaben.dequeue();
}

QString TTestDialoge::dateiOeffnen(const QString&, const QString& ordner, const QString& filter)
{
    dateiOrdner = ordner;
    dateiFilter = filter;
    return dateien.isEmpty() ? QString() : dateien.dequeue();
}

QString TTestDialoge::dateiOeffnenMitFilter(const QString& titel, const QString& ordner, const QString& filter,
                                           int& filterIndex)
{
    // filterStart keeps the index the caller passed in before any change. filterWahl overrides it
    // only when it is >= 0; for example, filterIndex 2 with filterWahl -1 stays 2. The shared
    // dateiOeffnen path then records the folder and filter and takes the next file.
    filterStart = filterIndex;
    if (filterWahl >= 0) filterIndex = filterWahl;
    return dateiOeffnen(titel, ordner, filter);
}

QString TTestDialoge::dateiSpeichern(const QString&, const QString& vorschlag, const QString& filter)
{
    // The suggestion goes into dateiOrdner too, so one field covers both open and save.
    dateiOrdner = vorschlag;
    dateiFilter = filter;
    return dateien.isEmpty() ? QString() : dateien.dequeue();
}

QString TTestDialoge::ordnerWaehlen(const QString&, const QString& ordner)
{
    dateiOrdner = ordner;
    // This shares the dateien queue with the file dialogs and leaves dateiFilter as it was.
    return dateien.isEmpty() ? QString() : dateien.dequeue();
}

void TTestDialoge::protokolliere(const QString& text)
{
    protokoll.append(text);
}

QStringList TTestDialoge::texte() const
{
    QStringList liste;
    for (const auto& m : meldungen) liste.append(m.text);
    return liste;
}

TTestDialoge& installiereTestDialoge()
{
    auto dienst = std::make_unique<TTestDialoge>();
    // The reference is taken before the move, since dienst is empty afterwards.
    TTestDialoge& ref = *dienst;
    setzeDialogDienst(std::move(dienst));
    return ref;
}
