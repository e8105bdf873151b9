#include "uAdressenAnzahl.h"

#include "uAllgemein.h"
#include "uTranslate.h"

std::function<void(const QString& text)> zeigeAdressenText = [](const QString&) {};

QString adressenAnzahlText()
{
    return _("%d Adresse(n)").replace(QLatin1String("%d"), QString::number(anzahlKunden()));
}

void zeigeAdressenAnzahl()
{
    zeigeAdressenText(adressenAnzahlText());
}
