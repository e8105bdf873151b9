#include "uDB_Update_Fcts.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uDB_UpdateHilfe.h"
#include "uDB_UpdateSchritte.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uSchema.h"
#include "uSqlZeile.h"
#include "uStr.h"
#include "uTranslate.h"

#include <QHash>
#include <QRegularExpression>

namespace {

void melde(const TFortschrittProc& fortschritt, quint8 art, quint16 eintrag, quint16 position, qint32 anzahl)
{
    if (fortschritt)
        fortschritt(art, 1, eintrag, position, anzahl);
}

// The name of the table as the database stores it (the case may differ).
QString gespeicherterName(TDBase& db, const QString& tabelle)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND LOWER(name)=LOWER(?1);"), {tabelle});
    return t->istEnde() ? QString() : t->feldAlsText(u"name");
}

// The stored statement of the table made to create "<name>_TMP" instead: its
// name is replaced where the statement names the table, whatever the quotes
// and the case, so no column of a similar name is touched.
QString createSqlFuerKopie(const QString& createSql, const QString& kopie)
{
    static const QRegularExpression kopf(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\"[^\"]+\"|\\[[^\\]]+\\]|`[^`]+`|\\S+?)\\s*\\("),
                                         QRegularExpression::CaseInsensitiveOption);
    QString sql = createSql;
    const QRegularExpressionMatch treffer = kopf.match(sql);
    if (!treffer.hasMatch())
        throw EFehler(QStringLiteral("Unexpected table statement: %1").arg(createSql));
    sql.replace(treffer.capturedStart(1), treffer.capturedLength(1), QLatin1Char('"') + kopie + QLatin1Char('"'));
    return sql;
}

// Copies the table into one whose column of that name is REAL instead of
// INTEGER, keeping its rows and its name. Nothing when the column is not
// declared INTEGER. The error text names what failed, as the maintenance
// tools show it.
void aendereZuReal(TDBase& db, const QString& tabelle, const QString& spalte, const QString& fehlertext)
{
    const QString createSql = holeCreateSql(db, tabelle);
    if (createSql.isEmpty())
        throw EFehler(fehlertext);
    const QRegularExpression definition(
        QStringLiteral("([(,]\\s*[\\[\"`]?%1[\\]\"`]?\\s+)INTEGER\\b").arg(QRegularExpression::escape(spalte)),
        QRegularExpression::CaseInsensitiveOption);
    if (!definition.match(createSql).hasMatch())
        return;
    const QString name = gespeicherterName(db, tabelle);
    const QString kopie = name + QStringLiteral("_TMP");
    QString neu = createSqlFuerKopie(createSql, kopie);
    neu.replace(definition, QStringLiteral("\\1REAL"));
    entferneTabelle(db, kopie.toLatin1().constData());
    db.fuehreSqlAus(neu);
    db.fuehreSqlAus(QStringLiteral("INSERT INTO \"%1\" SELECT * FROM \"%2\";").arg(kopie, name));
    db.fuehreSqlAus(QStringLiteral("DROP TABLE \"%1\";").arg(name));
    db.fuehreSqlAus(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\";").arg(kopie, name));
}

// The number after the circle's text (its digits only); -1 when they form
// no number.
qint64 nummerImKreis(const QString& nummer, const QString& kreis)
{
    bool ok = false;
    const qint64 zahl = nurZiffern(nummer.mid(kreis.size())).toLongLong(&ok);
    return ok ? zahl : -1;
}

} // namespace

void leseRechKreis(QString& kreis, int& start)
{
    const TIniDatei ini(sIniDatei);
    kreis = ini.liesText(QStringLiteral("Abrechnung"), QStringLiteral("RechKreis"), QStringLiteral("RE"));
    start = ini.liesInt(QStringLiteral("Abrechnung"), QStringLiteral("RechStart"), 10000);
}

int migriereRechnungsKreis(TDBase& db)
{
    QString kreis;
    int start = 0;
    leseRechKreis(kreis, start);
    // Compared as numbers: in text order RE9999 would come after RE10012,
    // and the next number would be one that was issued already.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT rowid AS r, rechnungsnr FROM rechnungsnr "
                                                   "WHERE substr(rechnungsnr,1,length(?1))=?1 ORDER BY rowid;"),
                                    {kreis});
    if (t->istEnde())
        return 0;
    qint64 zeile = 0;
    qint64 groesste = -2;
    for (; !t->istEnde(); t->naechster()) {
        const qint64 zahl = nummerImKreis(t->feldAlsText(u"rechnungsnr"), kreis);
        if (zahl > groesste) {
            groesste = zahl;
            zeile = t->feldAlsInt64(u"r");
        }
    }
    // Digits that form no number count as 0, as if the circle began anew.
    const qint64 n = groesste < 0 ? 0 : groesste - start;
    zeigeInfo(_("Die RechnungsNr. wird mit einem neuen Algorithmus berechnet.\n\n"
                "Bitte prüfen Sie RechnungsNr., Rechnungskreis und -Start den Einstellungen.\n\n"
                "Nächste RechnungsNr. = %s\n\n"
                "Falls Sie das Programm auf weiteren Rechnern nutzen, prüfen Sie unbedingt auch dort die RechnungsNr.!")
                  .replace(QLatin1String("%s"), kreis + QString::number(n + start + 1)));
    db.fuehreSqlAus(QStringLiteral("UPDATE rechnungsnr SET r_kreis=%1, r_start=%2, r_nr=%3 WHERE rowid=%4;")
                        .arg(sqlText(kreis), QString::number(start), QString::number(n), QString::number(zeile)));
    return int(n);
}

int migriereBelegKreis(TDBase& db, const QString& art)
{
    if (art != QLatin1String("E") && art != QLatin1String("A"))
        return 0;
    // The cash book reads prefix and start from the main ini, with these
    // defaults; the circle must be marked with what it will look for.
    const TIniDatei ini(sIniDatei);
    const QString praefix = ini.liesText(QStringLiteral("Kasse"), QStringLiteral("sBelegPraefix") + art, art);
    const int start = ini.liesInt(QStringLiteral("Kasse"), QStringLiteral("nBelegStart") + art,
                                  art == QLatin1String("E") ? 1 : 1000);
    const QString tabelle = QStringLiteral("belegnr") + art;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT rowid AS r, nr FROM %1 WHERE substr(belegnr,1,length(?1))=?1 "
                                                   "ORDER BY nr DESC, rowid LIMIT 1;")
                                        .arg(tabelle),
                                    {praefix});
    if (t->istEnde())
        return 0;
    const qint64 n = t->feldAlsInt64(u"nr") - start;
    db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET b_kreis=%2, b_start=%3, b_nr=%4 WHERE rowid=%5;")
                        .arg(tabelle, sqlText(praefix), QString::number(start), QString::number(n),
                             QString::number(t->feldAlsInt64(u"r"))));
    return int(n);
}

void berechneLetztenBeschlag(TDBase& db, const TFortschrittProc& fortschritt)
{
    melde(fortschritt, 1, 0, 0, 1);
    db.fuehreSqlAus(QStringLiteral(
        "UPDATE pferd SET letzterbeschlag=z.termin FROM "
        "(SELECT npferdindex AS pferd, MAX(termin) AS termin FROM vbauftragpferd GROUP BY npferdindex) AS z "
        "WHERE pferd.id=z.pferd AND z.termin<>0;"));
    melde(fortschritt, 2, 1, 1, 1);
}

QString holeCreateSql(TDBase& db, const QString& tabelle)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND LOWER(name)=LOWER(?1);"), {tabelle});
    return t->istEnde() ? QString() : t->feldAlsText(u"sql");
}

void aendereAnzahlZuReal(TDBase& db)
{
    aendereZuReal(db, QStringLiteral("Verbindauftrag"), QStringLiteral("Anzahl"),
                  _("Fehler beim Ändern von Verbindauftrag-Tabelle Anzahl (INT -> REAL)"));
}

void aendereLagerbestandZuReal(TDBase& db)
{
    aendereZuReal(db, QStringLiteral("Artikel"), QStringLiteral("Lagerbestand"),
                  _("Fehler beim Ändern von Artikel-Tabelle Lagerbestand (INT -> REAL)"));
}

void erzeugeBehandlungTabellen(TDBase& db)
{
    legeTabelleAn(db, "behandlung",
                  "id INTEGER, papierkorb INTEGER DEFAULT 0, nr TEXT, idKd INTEGER DEFAULT 0, Kd TEXT, "
                  "idMit INTEGER DEFAULT 0, Mit TEXT, idPfd INTEGER DEFAULT 0, Pfd TEXT, Termin REAL, "
                  "Dauer INTEGER DEFAULT 0, nPreisstufe INTEGER DEFAULT 0, nRechnung INTEGER DEFAULT 0, "
                  "idRechnung INTEGER, storniert INTEGER DEFAULT 0, t1 TEXT, t2 TEXT, t3 TEXT, t4 TEXT, t5 TEXT, "
                  "t6 TEXT, t7 TEXT, Diagnose TEXT, erstelltam REAL, erstelltvon TEXT");
    legeTabelleAn(db, "verbindbehandlung",
                  "id INTEGER, idBhnd INTEGER, typ INTEGER, idA_L_GR INTEGER, nr TEXT, bezeichnung TEXT, "
                  "einheit TEXT, anzahl REAL, preis REAL, ust REAL, dauer REAL");
}

void berechneAlleAuftraege(TDBase& db, const TUpgradeDienste& dienste, const TFortschrittProc& fortschritt)
{
    if (!dienste.auftragsBetraege || !dienste.auftragsAdresse)
        throw EAssertionFailed(QStringLiteral("The upgrade needs the order services"));
    // The services find an order's lines and its person by their ids.
    ergaenzeIndizes(db);
    const auto auftraege = db.oeffneAbfrage(QStringLiteral(
        "SELECT rowid AS zeile, id, rechbetrag, auftragstyp, mwst, bezahlt, skonto, skontoprozent, skontobetrag, "
        "gedrucktam, besitzerindex, davonbezahlt, waehrung FROM auftrag ORDER BY rowid;"));
    const int anzahl = auftraege->zeilenAnzahl();
    melde(fortschritt, 1, 0, 0, anzahl);

    // The results are collected and written by one statement at the end.
    db.fuehreSqlAus(QStringLiteral("DROP TABLE IF EXISTS temp.upgrade_auftrag;"));
    db.fuehreSqlAus(QStringLiteral(
        "CREATE TEMP TABLE upgrade_auftrag (zeile INTEGER PRIMARY KEY, netto REAL, brutto REAL, adresse TEXT);"));
    const QStringList spalten = {QStringLiteral("zeile"), QStringLiteral("netto"), QStringLiteral("brutto"),
                                 QStringLiteral("adresse")};
    TSammelInsert zeilen(db, 500);
    // Many orders share their person and type.
    QHash<QPair<int, int>, QString> adressen;
    for (int nr = 0; !auftraege->istEnde(); auftraege->naechster(), ++nr) {
        const auto [netto, brutto] = dienste.auftragsBetraege(db, *auftraege);
        const QPair<int, int> person(auftraege->feldAlsInt(u"auftragstyp"), auftraege->feldAlsInt(u"besitzerindex"));
        auto adresse = adressen.constFind(person);
        if (adresse == adressen.cend())
            adresse = adressen.insert(person, dienste.auftragsAdresse(db, person.first, person.second));
        zeilen.zeile(QStringLiteral("temp.upgrade_auftrag"), spalten,
                     {auftraege->feldAlsInt64(u"zeile"), netto, brutto, *adresse});
        if (nr % 256 == 255)
            melde(fortschritt, 2, 1, quint16(qMin(nr + 1, 65535)), anzahl);
    }
    zeilen.schreibeAlle();
    db.fuehreSqlAus(QStringLiteral(
        "UPDATE auftrag SET rechbetrag=u.netto, rechbetrag2=u.brutto, adresse=u.adresse "
        "FROM temp.upgrade_auftrag AS u WHERE auftrag.rowid=u.zeile;"));
    db.fuehreSqlAus(QStringLiteral("DROP TABLE temp.upgrade_auftrag;"));
    melde(fortschritt, 2, 1, quint16(qMin(anzahl, 65535)), anzahl);
}

void migriereStallboxen(TDBase& db)
{
    if (tabelleFehlt(db, "stallboxen"))
        return;
    // The activities of the box a horse stands in go onto the horse (the
    // values read as numbers, so an empty one is 0). A horse in two boxes
    // takes those of the one with the higher number.
    QStringList zuweisungen;
    const char* aktivitaeten[][2] = {{"W", "weide"},   {"L", "longieren"}, {"R", "reiten"},
                                     {"S", "springen"}, {"F", "fuehren"},  {"V", "verschiedenes"}};
    for (const auto& [buchstabe, alt] : aktivitaeten) {
        const QString b = QString::fromLatin1(buchstabe);
        const QString a = QString::fromLatin1(alt);
        zuweisungen << QStringLiteral("%1=IFNULL(b.%2,0)").arg(b, a)
                    << QStringLiteral("%1_rhythmus=IFNULL(b.%2_rhythmus,0)").arg(b, a)
                    << QStringLiteral("%1_mitid=IFNULL(b.%2_mitid,0)").arg(b, a)
                    << QStringLiteral("%1_algtyp=IFNULL(b.%1_algtyp,0)").arg(b)
                    << QStringLiteral("%1_algid=IFNULL(b.%1_algid,0)").arg(b);
    }
    db.fuehreSqlAus(QStringLiteral(
        "UPDATE pferd SET %1 FROM (SELECT *, ROW_NUMBER() OVER (PARTITION BY pferdid ORDER BY boxnr DESC, rowid DESC) "
        "AS rang FROM stallboxen WHERE boxnr<>'' AND IFNULL(pferdid,0)<>0 AND pferdid<>'' AND gesperrt IS NOT 1) AS b "
        "WHERE b.rang=1 AND pferd.id=b.pferdid;")
                        .arg(zuweisungen.join(QLatin1Char(','))));

    // Every box once per stable and number, blocked and empty ones too, with
    // its price; of several rows of one box the one with a horse counts.
    db.fuehreSqlAus(QStringLiteral(
        "INSERT INTO stallboxen_neu (idStallIntern,BoxNr,BoxName,BoxArt,bGesperrt,bFohlen,idPferd,von,bis,bPaddock,"
        "bKoppelzugang,bFuettern,Fuettern_Rhythmus,Fuettern_idMit,Misten,Misten_Rhythmus,Misten_idMit,Saeubern,"
        "Saeubern_idMit,preis) "
        "SELECT IFNULL(StallInternID,0),BoxNr,IFNULL(boxname,''),IFNULL(BoxArt,0),IFNULL(gesperrt,0),"
        "IFNULL(bFohlen,0),IFNULL(pferdid,0),IFNULL(DatumVon,0),IFNULL(DatumBis,0),IFNULL(mitPaddock,0),"
        "IFNULL(mitKoppelgang,0),IFNULL(Fuettern,0),IFNULL(FuetternRhythmus,0),IFNULL(FuetternMitarbeiterID,0),"
        "IFNULL(Misten,0),IFNULL(MistenRhythmus,0),IFNULL(MistenMitarbeiterID,0),IFNULL(Saeubern,0),"
        "CAST(NULLIF(SaeubernMitarbeiterID,'') AS INTEGER),Preis "
        "FROM (SELECT *, ROW_NUMBER() OVER (PARTITION BY StallInternID, BoxNr "
        "ORDER BY (IFNULL(pferdid,0)<>0 AND pferdid<>'') DESC, rowid) AS rang FROM stallboxen) "
        "WHERE rang=1 ORDER BY StallInternID, BoxNr;"));
    vergibFehlendeIds(db, QStringLiteral("stallboxen_neu"), QStringLiteral("id"));
}

void migrierePferdimpfung(TDBase& db)
{
    if (!tabelleFehlt(db, "pferdimpfung_OLD") || tabelleFehlt(db, "pferdimpfung"))
        return;
    const QString name = gespeicherterName(db, QStringLiteral("pferdimpfung"));
    entferneTabelle(db, "pferdimpfung_TMP");
    db.fuehreSqlAus(createSqlFuerKopie(holeCreateSql(db, name), QStringLiteral("pferdimpfung_TMP")));

    // One row per old row and calendar year of its dates (day numbers since
    // 30 December 1899); in each, the dates of that year at their columns, 0
    // elsewhere. A row without a date gives no row.
    const QStringList datumsSpalten = {
        QStringLiteral("impfung1"), QStringLiteral("impfung2"),    QStringLiteral("impfung3"),
        QStringLiteral("impfung4"), QStringLiteral("impfung5"),    QStringLiteral("wk_jan"),
        QStringLiteral("wk_aprilmai"), QStringLiteral("wk_junijuli"), QStringLiteral("wk_augsept"),
        QStringLiteral("wk_oktnov")};
    const auto jahr = [](const QString& spalte) {
        return QStringLiteral("CAST(strftime('%Y',%1+2415018.5) AS INTEGER)").arg(spalte);
    };
    QStringList jahre;
    QStringList werte;
    for (const QString& spalte : datumsSpalten) {
        jahre << QStringLiteral("SELECT rowid AS r, %1 AS j FROM \"%2\" WHERE %3>=1").arg(jahr(spalte), name, spalte);
        werte << QStringLiteral("CASE WHEN p.%1>=1 AND %2=j.j THEN p.%1 ELSE 0 END").arg(spalte, jahr(QStringLiteral("p.") + spalte));
    }
    db.fuehreSqlAus(QStringLiteral(
        "INSERT INTO pferdimpfung_TMP (id,pferdid,jahr,status,geplant,erledigt,%1,impftyp1,impftyp2,impftyp3,"
        "impftyp4,impftyp5,impfung6) "
        "SELECT IFNULL(p.id,0),IFNULL(p.pferdid,0),j.j,IFNULL(p.status,0),IFNULL(p.geplant,0),IFNULL(p.erledigt,0),%2,"
        "IFNULL(p.impftyp1,0),IFNULL(p.impftyp2,0),IFNULL(p.impftyp3,0),IFNULL(p.impftyp4,0),IFNULL(p.impftyp5,0),NULL "
        "FROM (%3) AS j JOIN \"%4\" AS p ON p.rowid=j.r ORDER BY j.r, j.j;")
                        .arg(datumsSpalten.join(QLatin1Char(',')), werte.join(QLatin1Char(',')),
                             jahre.join(QStringLiteral(" UNION ")), name));
    entferneIndizes(db, name);
    db.fuehreSqlAus(QStringLiteral("ALTER TABLE \"%1\" RENAME TO pferdimpfung_OLD;").arg(name));
    db.fuehreSqlAus(QStringLiteral("ALTER TABLE pferdimpfung_TMP RENAME TO pferdimpfung;"));
}
