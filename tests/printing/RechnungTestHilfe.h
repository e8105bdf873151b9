#pragma once
// Shared by the invoice print tests: the settings of a new company, a small
// catalogue with round prices in the demo database, and a demo invoice of
// two horses with lines at 19 % and 7 %, a service group and a payment kind
// granting 2 % cash discount.
//
// By hand: horse 1 "Beschlag rundum" 95,00 (19 %), 2 × "Huföl 500 ml" 12,90
// = 25,80 (7 %), the group "Beschlag vorne komplett" 65,00 (19 %: 2 × "Eisen
// vorne" 20,00 and "Aufschlagen" 25,00); horse 2 "Hufkorrektur" 35,00 (19 %).
// Net 220,80; VAT 19 % of 195,00 = 37,05; VAT 7 % of 25,80 = 1,806 -> 1,81;
// invoice amount 259,66; less 2 % discount (5,19) 254,47.
#include "../orders/AuftragTestHilfe.h"
#include "TestOrdner.h"
#include "auftragNeuU.h"
#include "auftragPostenU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uGlobal.h"
#include "uMandant.h"

#include <QProcess>

inline void setzeDruckVorgaben(const QString& datenPfad)
{
    setzeAbrechnungsVorgaben();
    Hauptwaehrung = 1;
    Basiswaehrung = QStringLiteral("EUR");
    Eurofaktor1 = 1;
    Nachkommastellen = 2;
    Umsatzsteuer = true;
    Summe1 = QStringLiteral("Nettobetrag");
    Summe2 = QStringLiteral("Umsatzsteuer");
    Summe3 = QStringLiteral("Rechnungsbetrag");
    Summe4 = QStringLiteral("Rechnungsbetrag minus Skonto");
    Summe5 = QStringLiteral("Stornobetrag");
    Summe6 = QStringLiteral("Rechnungsbetrag mit Kredit");
    ZahlenBis.clear();
    BezahltText.clear();
    InfoZeile.clear();
    LAGruppeRechnung = 0;
    LAReihenfolge = 0;
    PferdStall = 1;
    RechpostenBrutto = false;
    offeneRechnungen = true;
    ZweiteWaehrung = 1;
    hufprotokollaufrechnung.clear();
    ZahlungsZielTextErgaenzen = 1;
    Logo.clear();
    sDatenPfad = datenPfad + QLatin1Char('/');
    sProgPfad = testBinOrdner() + QStringLiteral("/");
    sReportPfad = QStringLiteral("reports");
    sOriginalPfad = QStringLiteral("reports/original");
    sIniDatei.clear();
    // The names the start fills, which titles and headers print.
    ladeTagUndMonatsnamen();
}

struct TDemoRechnung {
    qint64 auftrag = 0;
    qint64 kunde = 0;
    QString kundenName;
    QString pferd1;
    QString pferd2;
    std::vector<qint64> vb;
};

// The demo's company as the documents print it.
inline void ladeDemoMandant(TDBase& db)
{
    Mandant = TMandant();
    ladeMandant(db, 1, Mandant);
}

// The round-price catalogue: services 9001, 9002 (19 %), group members 9003,
// 9004; article 9011 (7 %); group 9021; payment kind 9 with 2 % discount.
inline void legeDruckKatalogAn(TDBase& db)
{
    const QStringList leistung =
        QString::fromLatin1("id,nr,bezeichnung,mwst,preis1,preis1euro,arbeitsdauer,position,papierkorb").split(QLatin1Char(','));
    schreibe(db, QStringLiteral("leistungen"), leistung, {9001, QStringLiteral("201"), QStringLiteral("Beschlag rundum"), 19.0, 95.0, 95.0, 60, 1, 0});
    schreibe(db, QStringLiteral("leistungen"), leistung, {9002, QStringLiteral("202"), QStringLiteral("Hufkorrektur"), 19.0, 35.0, 35.0, 30, 2, 0});
    schreibe(db, QStringLiteral("leistungen"), leistung, {9003, QStringLiteral("203"), QStringLiteral("Eisen vorne"), 19.0, 20.0, 20.0, 10, 3, 0});
    schreibe(db, QStringLiteral("leistungen"), leistung, {9004, QStringLiteral("204"), QStringLiteral("Aufschlagen"), 19.0, 25.0, 25.0, 20, 4, 0});
    schreibe(db, QStringLiteral("artikel"),
             QString::fromLatin1("id,nr,bezeichnung,mwst,vkpreis1,vkpreis1euro,lagerbestand,papierkorb").split(QLatin1Char(',')),
             {9011, QStringLiteral("301"), QStringLiteral("Huföl 500 ml"), 7.0, 12.9, 12.9, 100.0, 0});
    schreibe(db, QStringLiteral("leistgruppen"), QString::fromLatin1("id,nr,bezeichnung,position,papierkorb").split(QLatin1Char(',')),
             {9021, QStringLiteral("G9"), QStringLiteral("Beschlag vorne komplett"), 5, 0});
    const QStringList glied = QString::fromLatin1("id,leistgruppeindex,typ,index,anzahl,position").split(QLatin1Char(','));
    schreibe(db, QStringLiteral("verbindleistgruppe"), glied, {9031, 9021, 0, 9003, 2.0, 1});
    schreibe(db, QStringLiteral("verbindleistgruppe"), glied, {9032, 9021, 0, 9004, 1.0, 2});
    schreibe(db, QStringLiteral("zzahlungsart"), QString::fromLatin1("nid,text,nskonto").split(QLatin1Char(',')),
             {9, QStringLiteral("Überweisung mit Skonto"), 3});
}

// A customer of the demo with at least two horses.
inline TDemoRechnung waehleDemoKunde(TDBase& db, int nr = 0)
{
    TDemoRechnung r;
    const auto k = db.oeffneAbfrage(
        QStringLiteral("SELECT besitzerindex FROM verbind WHERE besitzerindex > 0 GROUP BY besitzerindex"
                       " HAVING COUNT(*) >= 2 ORDER BY besitzerindex LIMIT 1 OFFSET ?1"),
        {nr});
    r.kunde = k->feldAlsInt64("besitzerindex");
    r.kundenName = db.oeffneAbfrage(QStringLiteral("SELECT name FROM besitzer WHERE id = ?1"), {r.kunde})
                       ->feldAlsText("name");
    const auto p = db.oeffneAbfrage(QStringLiteral("SELECT pferd.id, pferd.name FROM verbind, pferd WHERE"
                                                   " verbind.besitzerindex = ?1 AND pferd.id = verbind.pferdindex"
                                                   " ORDER BY pferd.id LIMIT 2"),
                                    {r.kunde});
    r.pferd1 = p->feldAlsText("name");
    p->naechster();
    r.pferd2 = p->feldAlsText("name");
    return r;
}

// A new unbilled invoice on DBase for a demo customer: two horses, the
// lines of the file comment.
inline TDemoRechnung legeDemoRechnungAn(TDBase& db, int kundeNr = 0, const QString& titel = QStringLiteral("Rechnung"))
{
    TDemoRechnung r = waehleDemoKunde(db, kundeNr);
    const auto p = db.oeffneAbfrage(QStringLiteral("SELECT pferd.id, pferd.name FROM verbind, pferd WHERE"
                                                   " verbind.besitzerindex = ?1 AND pferd.id = verbind.pferdindex"
                                                   " ORDER BY pferd.id LIMIT 2"),
                                    {r.kunde});
    TAuftrag a;
    a.idKunde = r.kunde;
    a.bezeichnung = titel;
    a.termin = tdArbeitsdatum.datum;
    a.uhrzeit = QStringLiteral("09:00");
    a.auftragstyp = 10;
    a.preisstufe = 1;
    a.bezahltwie = 9;
    for (; !p->istEnde(); p->naechster())
        a.pferde << QStringLiteral("%1;%2;%3").arg(p->feldAlsInt64("id")).arg(tdArbeitsdatum.datumText, p->feldAlsText("name"));
    const TAufResult e = erstelleAuftrag(db, a);
    r.auftrag = e.id;
    r.vb = e.vbIds;
    fuegePostenHinzu(db, r.auftrag, r.vb[0], 1, 9001, 1);
    fuegePostenHinzu(db, r.auftrag, r.vb[0], 2, 9011, 2);
    fuegePostenHinzu(db, r.auftrag, r.vb[0], 0, 9021, 1);
    fuegePostenHinzu(db, r.auftrag, r.vb[1], 1, 9002, 1);
    return r;
}

// A hoof protocol of the order for one of its horses.
inline void schreibeHufprotokoll(TDBase& db, qint64 id, qint64 auftrag, const QString& pferdName, const QString& bemerkung)
{
    const qint64 pferd = db.oeffneAbfrage(QStringLiteral("SELECT id FROM pferd WHERE name = ?1"), {pferdName})->feldAlsInt64("id");
    schreibe(db, QStringLiteral("verbindbeschlag"),
             QString::fromLatin1("id,pferdindex,auftragindex,besonderheitenalt,strahlfaeule,bemerkung,naechstertermin").split(QLatin1Char(',')),
             {id, pferd, auftrag, QStringLiteral("Eisen locker"), QStringLiteral("leicht"), bemerkung, 45400.5});
}

// The text of a PDF file as pdftotext reads it (layout kept).
inline QString pdfText(const QString& pfad, int seite = 0)
{
    QProcess p;
    QStringList argumente{QStringLiteral("-layout")};
    if (seite > 0) argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite);
    p.start(QStringLiteral("pdftotext"), argumente << pfad << QStringLiteral("-"));
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
