#pragma once
// Open windows show what is stored now. Every row the program inserts,
// changes or deletes (a save in a window, a journal replayed, a bank
// statement booked, an appointment moved) is noticed by the connection; once
// the work that changed it is done and the event loop runs again, everyone
// following one of those tables is told, once per round, whichever route
// wrote it. The data layer only tells; the windows decide what to show anew.
//
//     folgeDaten(this, {QStringLiteral("besitzer")}, [this] { zeigeGespeichertenStand(); });
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

class TDatenMelder : public QObject {
    Q_OBJECT
public:
    // A row of the table (its name in lower case) was written; the tables
    // are told together, after the statement's round of the event loop.
    void merke(const char* tabelle);
    // Tells now what was written since the last message (tests, and a
    // caller that must not wait for the event loop).
    void meldeJetzt();
    // Counts the record rows written so far. A window that notes it after
    // showing what is stored knows, by comparing later, whether anything
    // was written since: its own save followed by its own load needs no
    // second look.
    quint64 stand() const { return m_stand; }
Q_SIGNALS:
    void geaendert(const QSet<QString>& tabellen);

private:
    QSet<QByteArray> m_genannt;  // the tables written since the last report, as the engine names them
    quint64 m_stand = 0;
};
TDatenMelder& datenMelder();
// The connection's hook: a row of the table was written.
void merkeGeschriebeneTabelle(const char* tabelle);

// Whenever one of the tables was written, `aktualisiere` runs; the
// following ends with the receiver.
void folgeDaten(QObject* empfaenger, const QStringList& tabellen, std::function<void()> aktualisiere);
