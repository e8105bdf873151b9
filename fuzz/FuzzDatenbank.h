#pragma once
// What the targets that need a company database share: an empty database of
// the current schema made once per process in a folder of its own (never per
// input), a dialog service that answers every question with "no", and a
// transaction around each input that is rolled back, so every input meets
// the same database.
#include "FuzzHilfe.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uSchema.h"

#include <QDateTime>
#include <memory>

class TStilleDialoge : public TDialogDienst {
public:
    void meldung(TMeldungsArt, const QString&, const QString&) override {}
    TAntwort frage(const QString&, const QString&, bool) override { return TAntwort::Nein; }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&, const QStringList&) override
    {
        return std::nullopt;
    }
    QString dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString dateiSpeichern(const QString&, const QString&, const QString&) override { return {}; }
    QString ordnerWaehlen(const QString&, const QString&) override { return {}; }
};

inline TDBase& fuzzDatenbank()
{
    static std::unique_ptr<TDBase> db = [] {
        setzeDialogDienst(std::make_unique<TStilleDialoge>());
        sRechnerID = QStringLiteral("FUZZ0001");
        sBenutzer = QStringLiteral("quosk");
        const QString pfad = fuzzOrdner() + QStringLiteral("fuzz.db3");
        erzeugeLeereDatenbankDatei(pfad, {QStringLiteral("8.8.0.0"), sBenutzer, sRechnerID,
                                          QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC)});
        auto db = std::make_unique<TDBase>(pfad);
        // Every input is rolled back: nothing needs to reach the disk.
        db->fuehreSkriptAus(QStringLiteral("PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;"));
        return db;
    }();
    return *db;
}

