#pragma once
// Small fixtures of the order tests: an empty company database in a
// temporary folder, and orders, lines and catalogue rows written with
// explicit ids.
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uSqlZeile.h"

#include <QTemporaryDir>
#include <QTest>

// The settings the money rules read, at the values of a new company.
inline void setzeAbrechnungsVorgaben()
{
    nabrechnungstyp = 0;
    NachkommaRunden = 0;
    MwSt = 19;
    MwSt2 = 7;
    Hauptwaehrung = 1;
    Eurofaktor1 = 1;
    Basiswaehrung = QStringLiteral("DM");
    LAReihenfolge = 0;
    Mahnstufe = {14, 28, 42, 56};
    mahngebuehr = {0, 0, 0, 0};
    RechKreis = QStringLiteral("RE");
    RechStart = 10000;
    RechNrAuto = 1;
    RechNrWechsel = 0;
    bRechKreisNeu = false;
    sIniDatei.clear();
    nIdBasis = 0;
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2024, 3, 15)));
}

inline void schreibe(TDBase& db, const QString& tabelle, const QStringList& spalten, const QVariantList& werte)
{
    db.fuehreSqlAus(insertSql(tabelle, spalten, werte));
}

// An order row with the columns the rules read; the rest stay NULL.
struct TTestAuftrag {
    qint64 id = 1;
    QString auftragsnr = QStringLiteral("AUF10002");
    int auftragstyp = 10;
    qint64 besitzer = 0;
    double mwst = 0;
    double skonto = 0;
    double davonBezahlt = 0;
    int abgerechnet = 0;
    int nfibu = 0;
    int waehrung = 1;
    int preisstufe = 1;
    int bezahltwie = 0;
    double termin = 45366;  // 15 March 2024
    QString bezeichnung = QStringLiteral("Ihre Rechnung");
};

inline void schreibeAuftrag(TDBase& db, const TTestAuftrag& a)
{
    schreibe(db, QStringLiteral("auftrag"),
             QString::fromLatin1("id,auftragsnr,auftragstyp,besitzerindex,mwst,skonto,davonbezahlt,abgerechnet,nfibu,"
                                 "waehrung,npreisstufe,bezahltwie,termin,bezeichnung,papierkorb,bezahlt")
                 .split(QLatin1Char(',')),
             {a.id, a.auftragsnr, a.auftragstyp, a.besitzer, a.mwst, a.skonto, a.davonBezahlt, a.abgerechnet, a.nfibu,
              a.waehrung, a.preisstufe, a.bezahltwie, a.termin, a.bezeichnung, 0, 0});
}

inline void schreibePosten(TDBase& db, qint64 id, qint64 auftrag, double anzahl, double preis, double mwst,
                           int typ = 1, qint64 index = 0, int dauer = 0)
{
    schreibe(db, QStringLiteral("verbindauftrag"),
             QString::fromLatin1("id,auftragindex,nvbauftragindex,typ,index,anzahl,preis,mwst,dauer").split(QLatin1Char(',')),
             {id, auftrag, 0, typ, index, anzahl, preis, mwst, dauer});
}

// Condition 4 "immediately, 2 % discount" with its invoice sentence, payment
// kind 5 pointing to it, and order 1 paid by that kind.
inline void schreibeAuftragMitSofortSkonto(TDBase& db, const QString& rechText)
{
    schreibe(db, QStringLiteral("zskonto"), QString::fromLatin1("nid,text,tage,betrag,prozent,rechtext").split(QLatin1Char(',')),
             {4, QStringLiteral("sofort 2 %"), -1, 0.0, 2.0, rechText});
    schreibe(db, QStringLiteral("zzahlungsart"), QString::fromLatin1("nid,text,nskonto").split(QLatin1Char(',')),
             {5, QStringLiteral("Vorkasse"), 4});
    TTestAuftrag a;
    a.bezahltwie = 5;
    schreibeAuftrag(db, a);
}

inline double lagerbestand(TDBase& db, qint64 artikel)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT lagerbestand FROM artikel WHERE id = ?1"), {artikel})
        ->feldAlsFloat("lagerbestand");
}

// A fresh empty company database in the folder, with the money settings reset.
inline std::unique_ptr<TDBase> frischeFirmenDb(const QTemporaryDir& ordner)
{
    setzeAbrechnungsVorgaben();
    return oeffneLeereFirmenKopie(ordner.path());
}
