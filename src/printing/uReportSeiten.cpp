/*
 * Lists a page's run texts in drawing order, and copies a document's title and a clamped page
 * range; belege and abgebrochen are not copied.
 */
#include "uReportSeiten.h"

QStringList TSeite::alleTexte() const
{
    QStringList r;
    r.reserve(int(texte.size()));
    for (const TTextLauf& t : texte) r.append(t.text);
    return r;
}

TReportDokument TReportDokument::ausschnitt(int ersteSeite, int letzteSeite) const
{
    TReportDokument d;
    d.titel = titel;
    for (int i = qMax(0, ersteSeite); i <= letzteSeite && i < int(seiten.size()); ++i) d.seiten.push_back(seiten[i]);
    return d;
}
