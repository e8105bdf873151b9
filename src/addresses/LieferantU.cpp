#include "LieferantU.h"

#include "uDB.h"

void ladeAdresseLieferant(int lieferantId, tAdresse& adresse)
{
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM lieferant WHERE id = ?"), {lieferantId});
    if (t->istEnde())
        return;
    const QString name = t->feldAlsText("name");
    adresse.name = name;
    adresse.nameVorname = name;
    adresse.vornameName = name;
    adresse.zusatz = t->feldAlsText("zusatz");
    adresse.strasse = t->feldAlsText("strasse");
    adresse.plzOrt = t->feldAlsText("plz") + QLatin1Char(' ') + t->feldAlsText("ort");
    adresse.kundenNr = t->feldAlsText("kreditornr");
    adresse.email = t->feldAlsText("email");
}

QString holeLieferantName(int lieferantId)
{
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT name FROM lieferant WHERE id = ?"), {lieferantId});
    return t->istEnde() ? QString() : t->feldAlsText("name");
}

void holeLieferantSkonto(int lieferantId, double& prozent, quint8& tage)
{
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT skonto,skontotage FROM lieferant WHERE id = ?"),
                                        {lieferantId});
    prozent = t->istEnde() ? 0.0 : t->feldAlsFloat("skonto");
    tage = t->istEnde() ? 0 : quint8(qBound(0, t->feldAlsInt("skontotage"), 255));
}
