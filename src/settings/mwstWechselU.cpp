#include "mwstWechselU.h"

#include "uDB.h"
#include "uDB_Sicherung.h"
#include "uGlobal.h"
#include "uSettings.h"

#include <array>

namespace {

struct TSatzPaar {
    int alt;
    int neu;
};

// The higher rate first, then the lower.
std::array<TSatzPaar, 2> saetze(TMwStRichtung richtung)
{
    if (richtung == TMwStRichtung::Senken) return {{{19, 16}, {7, 5}}};
    return {{{16, 19}, {5, 7}}};
}

QString faktor(int satz)
{
    // "1.19", "1.05": the rates are whole numbers.
    return QStringLiteral("1.%1").arg(satz, 2, 10, QLatin1Char('0'));
}

// p / (1 + alt) * (1 + neu) keeps the net price of a gross price;
// p * (1 + alt) / (1 + neu) keeps the gross price of a net price.
QString umrechnung(const QString& tabelle, const QStringList& spalten, TSatzPaar satz, bool nettoBehalten)
{
    QStringList zuweisungen{QStringLiteral("mwst=%1").arg(satz.neu)};
    const QString alt = faktor(satz.alt), neu = faktor(satz.neu);
    for (const QString& s : spalten) {
        for (const QString& spalte : {s, s + QStringLiteral("euro")}) {
            zuweisungen << (nettoBehalten ? QStringLiteral("%1=%1/%2*%3") : QStringLiteral("%1=%1*%2/%3"))
                               .arg(spalte, alt, neu);
        }
    }
    return QStringLiteral("UPDATE %1 SET %2 WHERE mwst=%3;")
        .arg(tabelle, zuweisungen.join(QStringLiteral(", ")), QString::number(satz.alt));
}

QStringList preisSpalten(const QString& praefix)
{
    QStringList spalten;
    for (int i = 1; i <= 5; ++i) spalten << praefix + QString::number(i);
    return spalten;
}

}  // namespace

QStringList mwstWechselAnweisungen(TMwStRichtung richtung, TPreisBehalten behalten, int abrechnungstyp)
{
    // Brutto prices kept on a net catalogue, or net prices kept on a gross
    // catalogue, change the stored prices; otherwise only the rates change.
    const bool katalogBrutto = abrechnungstyp != 0;
    const bool umrechnen = katalogBrutto != (behalten == TPreisBehalten::Brutto);
    const auto paare = saetze(richtung);
    QStringList anweisungen;
    if (umrechnen) {
        for (const TSatzPaar& satz : paare) {
            anweisungen << umrechnung(QStringLiteral("artikel"), preisSpalten(QStringLiteral("vkpreis")), satz,
                                      katalogBrutto);
            anweisungen << umrechnung(QStringLiteral("leistungen"), preisSpalten(QStringLiteral("preis")), satz,
                                      katalogBrutto);
        }
    }
    for (const QString& tabelle : {QStringLiteral("artikel"), QStringLiteral("leistungen")})
        for (const TSatzPaar& satz : paare)
            anweisungen << QStringLiteral("UPDATE %1 SET mwst=%2 WHERE mwst=%3;")
                               .arg(tabelle, QString::number(satz.neu), QString::number(satz.alt));
    return anweisungen;
}

QString sichereVorMwStWechsel(TDBase& db)
{
    return sichereDatenbank(db.datei());
}

void wechsleMwSt(TDBase& db, TMwStRichtung richtung, TPreisBehalten behalten, int abrechnungstyp)
{
    const auto paare = saetze(richtung);
    try {
        TTransaktion transaktion(db);
        for (const QString& anweisung : mwstWechselAnweisungen(richtung, behalten, abrechnungstyp))
            db.fuehreSqlAus(anweisung);
        speichereSettings(db, TDatensatz()
                                  .setze(QStringLiteral("MwSt"), paare[0].neu)
                                  .setze(QStringLiteral("mwst2"), paare[1].neu));
        transaktion.bestaetige();
    } catch (...) {
        // The settings writer has read the new rates in already; a change
        // rolled back must leave the program with the rates the row keeps.
        ladeSettings(db);
        throw;
    }
}

int zaehleBetroffenePreise(TDBase& db, TMwStRichtung richtung)
{
    const auto paare = saetze(richtung);
    int anzahl = 0;
    for (const char* tabelle : {"artikel", "leistungen"}) {
        const auto t = db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS anz FROM %1 WHERE mwst = ?1 OR mwst = ?2")
                                            .arg(QLatin1String(tabelle)),
                                        {paare[0].alt, paare[1].alt});
        anzahl += t->istEnde() ? 0 : t->feldAlsInt("anz");
    }
    return anzahl;
}
