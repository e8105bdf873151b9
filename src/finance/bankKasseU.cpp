#include "bankKasseU.h"

#include "bankGebuchtU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uTranslate.h"

namespace {

QString empfaenger(const TAuszugsZeile& zeile)
{
    return kuerzeLeerraum(zeile.name.trimmed());
}

}  // namespace

qint64 gelernterLieferant(TDBase& db, const QString& zahlungsempfaenger)
{
    if (zahlungsempfaenger.isEmpty())
        return 0;
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT lieferant.id AS id FROM buchung_paare JOIN lieferant ON lieferant.name = buchung_paare.lief "
                       "WHERE buchung_paare.hbci_lief = ?1 AND lieferant.papierkorb = 0 "
                       "ORDER BY buchung_paare.id DESC LIMIT 1"),
        {zahlungsempfaenger});
    return t->istEnde() ? 0 : t->feldAlsInt64(u"id");
}

TKassenEintragAufruf kassenAufrufAusZeile(TDBase& db, const TAuszugsZeile& zeile)
{
    TKassenEintragAufruf a;
    a.herkunft = QStringLiteral("Kasse");
    a.richtung = 1;
    a.datum = zeile.datum.isValid() ? tagesnummerAusDatum(zeile.datum) : 0;
    a.text = kuerzeLeerraum(zeile.verwendung.trimmed());
    a.betragEuro = double(qAbs(zeile.betrag)) / 100.0;
    a.lieferant = gelernterLieferant(db, empfaenger(zeile));
    a.titel = _("Buchung in die Kasse übernehmen");
    return a;
}

void merkeKassenUebernahme(TDBase& db, const TAuszugsZeile& zeile, qint64 kassenId)
{
    TTransaktion transaktion(db);
    merkeGebucht(db, zeile.hash);
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT lieferant.name AS name FROM kasse JOIN lieferant ON lieferant.id = kasse.lieferantindex "
                       "WHERE kasse.id = ?1"),
        {kassenId});
    const QString lieferant = t->istEnde() ? QString() : t->feldAlsText(u"name");
    const QString name = empfaenger(zeile);
    if (!lieferant.isEmpty() && !name.isEmpty() &&
        db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM buchung_paare WHERE hbci_lief = ?1 AND lief = ?2"),
                         {name, lieferant})
                ->feldAlsInt(u"n") == 0) {
        TDatensatz paar;
        paar.setze(QStringLiteral("hbci_lief"), name).setze(QStringLiteral("lief"), lieferant);
        fuegeDatensatzEin(db, QStringLiteral("buchung_paare"), QStringLiteral("id"), paar);
    }
    transaktion.bestaetige();
}
