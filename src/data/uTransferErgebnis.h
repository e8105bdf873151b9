#pragma once
// What a transfer tells the user when it ends: done, refused, what was
// applied. The transfers (uTransfer.h, uServerTransfer.h, uSync.h) show
// nothing themselves; they return their outcome with its messages in the
// order they are to be read, and the commands and the sync wizard
// (zeigeTransferErgebnis, uTransferDialog.h) show them.
#include <QString>
#include <QStringList>

#include <vector>

struct TTransferMeldung {
    enum class TArt { Info, Warnung, Fehler } art;
    QString text;
};

struct TTransferErgebnis {
    bool erfolgreich = false;  // the transfer did what it was asked
    std::vector<TTransferMeldung> meldungen;

    explicit operator bool() const { return erfolgreich; }

    void info(const QString& text) { meldungen.push_back({TTransferMeldung::TArt::Info, text}); }
    void warnung(const QString& text) { meldungen.push_back({TTransferMeldung::TArt::Warnung, text}); }
    void fehler(const QString& text) { meldungen.push_back({TTransferMeldung::TArt::Fehler, text}); }
    // The messages of a step the transfer took, after its own so far.
    void haengeAn(const TTransferErgebnis& teil)
    {
        meldungen.insert(meldungen.end(), teil.meldungen.begin(), teil.meldungen.end());
    }
    // A refusal: not done, and why.
    static TTransferErgebnis abgelehnt(const QString& warum)
    {
        TTransferErgebnis e;
        e.fehler(warum);
        return e;
    }
    // Every message's text, one after the other.
    QString text() const
    {
        QStringList texte;
        for (const auto& m : meldungen) texte << m.text;
        return texte.join(QStringLiteral("\n\n"));
    }
};
