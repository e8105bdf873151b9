/*
 * Builds a map-search link from a town and a street and opens it in the desktop browser.
 */
#include "uKarte.h"

#include "uAllgemein.h"

QUrl kartenLink(const QString& ort, const QString& strasse)
{
    QUrl link(QStringLiteral("https://maps.google.com/maps"));
    // The comma is left unencoded, so the query reads town,street. Every other character is
    // percent-encoded.
    const QByteArray suche = QUrl::toPercentEncoding(ort + QLatin1Char(',') + strasse, ",");
    link.setQuery(QStringLiteral("q=") + QString::fromLatin1(suche) + QStringLiteral("&z=12"), QUrl::StrictMode);
    return link;
}

bool zeigeKarte(const QString& ort, const QString& strasse)
{
    return zeigeWebseite(kartenLink(ort, strasse));
}
