#pragma once
// Shared by the list-form tests: the label values of each band a form's
// filler fills over the data of a request, and one PDF of the form.
#include "RechnungTestHilfe.h"
#include "uDruckDaten.h"
#include "uDruckFormulare.h"
#include "uDruckLauf.h"
#include "uReport.h"

#include <QProcess>
#include <QTest>
#include <memory>
#include <optional>

// Names written "a,b,c" (the schema's own spaltenListe splits at ", ").
inline QStringList kommaListe(const char* liste)
{
    return QString::fromLatin1(liste).split(QLatin1Char(','));
}

// The value of a component as the band shows it: a memo's lines joined by
// "/", "<fehlt>" when the template lacks it, "<weg>" when it was taken out.
inline QString komponentenWert(TReport& r, const QString& name)
{
    const TKomponente* c = r.komponente(name);
    if (!c) return QStringLiteral("<fehlt>");
    if (!c->aktiv) return QStringLiteral("<weg>");
    if (c->art == TKomponentenArt::Memo) return c->zeilen.join(QLatin1Char('/'));
    if (c->art == TKomponentenArt::Bild) return c->bild.isNull() ? QString() : QStringLiteral("<bild>");
    return c->text;
}

// The values of the named components after each filled band (the page
// event of the first page first), one text per band: "<value>|<value>…" in
// the order of the names. "keine Daten" when the output stops before.
inline QStringList fuelleBaender(TDBase& db, const TDruckAnfrage& a, int formular, const QStringList& namen)
{
    TDruckDaten daten = bereiteDatenVor(db, formular, a);
    std::optional<TReport> r = TReport::lade(vorlagenPfad(db, formular, true));
    if (!r || !daten.weiter) return {QStringLiteral("keine Daten")};
    TFuellerKontext k{db, a, formular};
    k.daten = daten.daten.get();
    const std::unique_ptr<TReportEreignisse> fueller = erzeugeFueller(k);
    fueller->vorDruck(*r);
    fueller->seitenAnfang(*r);
    QStringList baender;
    bool weitere = true;
    for (int band = 0; band < 20; ++band) {
        fueller->datensatz(*r, weitere);
        if (!weitere) break;
        QStringList werte;
        for (const QString& n : namen) werte << komponentenWert(*r, n);
        baender << werte.join(QLatin1Char('|'));
        weitere = false;
    }
    return baender;
}

// Writes the form as PDF into the folder ("liste<form>.pdf") and gives its
// text, empty when nothing was output. With TARNISEL_BILDER naming a
// folder its first page is drawn there as PNG too.
inline QString gibListeAlsPdfAus(TDBase& db, const TDruckAnfrage& a, int formular, const QString& ordner)
{
    TDruckAuftragsDaten d;
    d.formular = formular;
    d.ausgabe = TAusgabeArt::Pdf;
    d.vorlage = vorlagenPfad(db, formular, true);
    d.titel = formularTitel(formular);
    d.pdfDatei = ordner + QStringLiteral("/liste%1.pdf").arg(formular);
    if (!fuehreDruckAus(db, a, d, {}).ausgegeben) return {};
    if (!qEnvironmentVariableIsEmpty("TARNISEL_BILDER"))
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), d.pdfDatei,
                           qEnvironmentVariable("TARNISEL_BILDER") + QStringLiteral("/liste%1").arg(formular)});
    return pdfText(d.pdfDatei);
}
