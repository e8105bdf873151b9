#include "uSettings.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QVariant>
#include <algorithm>
#include <array>

namespace {

// The six activities of a horse's weekly programme, in the order of
// sAktivitaetWert and sAktivitaetKuerzel.
constexpr std::array<const char*, 6> aktivitaetBuchstaben = {"W", "L", "R", "S", "F", "V"};

// The last quarter hour of the planner day (23:45).
constexpr int letzteViertelstunde = 95;

// A number column: NULL reads as 0; a number stored as text is read in the
// system's format, anything else raises the conversion error.
double zahl(const TDBTable& tabelle, const char* spalte)
{
    const QVariant wert = tabelle.feldAlsVariant(spalte);
    if (wert.isNull())
        return 0.0;
    switch (wert.typeId()) {
    case QMetaType::LongLong:
        return static_cast<double>(wert.toLongLong());
    case QMetaType::Double:
        return wert.toDouble();
    default:
        return textZuZahl(wert.toString());
    }
}

int ganzzahl(const TDBTable& tabelle, const char* spalte)
{
    const QVariant wert = tabelle.feldAlsVariant(spalte);
    if (wert.isNull())
        return 0;
    switch (wert.typeId()) {
    case QMetaType::LongLong:
        return static_cast<int>(wert.toLongLong());
    case QMetaType::Double:
        return static_cast<int>(wert.toDouble());
    default: {
        bool ok = false;
        const int n = wert.toString().trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(
                _("'%s' ist kein gültiger ganzzahliger Wert").replace(QLatin1String("%s"), wert.toString()));
        return n;
    }
    }
}

QString text(const TDBTable& tabelle, const char* spalte)
{
    return tabelle.feldAlsText(spalte);
}

// A conversion factor of 0 would zero every converted amount.
double eurofaktor(double gespeichert)
{
    return gespeichert == 0.0 ? 1.0 : gespeichert;
}

QString sqlZahl(double wert)
{
    return floatZuSqlPunkt(wert);
}

QString sqlZahl(int wert)
{
    return QString::number(wert);
}

// Runs the UPDATE (no WHERE: the table holds one row); when the table has no
// row yet, inserts one with the same values instead.
void schreibeEinzigeZeile(TDBase& db, const QString& tabelle, const QString& idSpalte,
                          const QStringList& spalten, const QStringList& werte)
{
    QStringList zuweisungen;
    for (qsizetype i = 0; i < spalten.size(); ++i)
        zuweisungen << spalten[i] + QLatin1Char('=') + werte[i];

    TTransaktion transaktion(db);
    db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET %2;").arg(tabelle, zuweisungen.join(QLatin1Char(','))));
    if (db.anzahlGeaendert() == 0)
        db.fuegeEinSql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                           .arg(tabelle, spalten.join(QLatin1Char(',')), werte.join(QLatin1Char(','))),
                       tabelle, idSpalte);
    transaktion.bestaetige();
}

} // namespace

void ladeSettings(TDBase& db)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM settings"));
    if (t->istEnde())
        return;

    const int autoAktuellWert = ganzzahl(*t, "autoaktuell");
    autoaktuell = autoAktuellWert == 1;
    bAutoStaelle = autoAktuellWert == 2;
    Listviewstyle = ganzzahl(*t, "Listviewstyle");
    Buttonstyle = ganzzahl(*t, "Buttonstyle");
    AutoDebitor = ganzzahl(*t, "AutoDebitor");
    StartDebitor = ganzzahl(*t, "StartDebitor");
    AutoKreditor = ganzzahl(*t, "AutoKreditor");
    StartKreditor = ganzzahl(*t, "StartKreditor");
    Eurofaktor1 = eurofaktor(zahl(*t, "Eurofaktor1"));
    Eurofaktor1seit = zahl(*t, "Eurofaktor1seit");
    Eurofaktor2 = eurofaktor(zahl(*t, "Eurofaktor2"));
    Eurofaktor2seit = zahl(*t, "Eurofaktor2seit");
    Basiswaehrung = text(*t, "Basiswaehrung");
    Hauptwaehrung = static_cast<quint8>(ganzzahl(*t, "Hauptwaehrung"));
    sWaehrungText = hauptwaehrungsText();
    MwSt = zahl(*t, "MwSt");
    MwSt2 = zahl(*t, "MwSt2");
    Mahnstufe[0] = ganzzahl(*t, "Mahnstufe1");
    Mahnstufe[1] = ganzzahl(*t, "Mahnstufe2");
    Mahnstufe[2] = ganzzahl(*t, "Mahnstufe3");
    Mahnstufe[3] = ganzzahl(*t, "Mahnstufe4");
    mahnbiszum = ganzzahl(*t, "mahnbiszum");
    mahngebuehr[0] = rundeBetrag(zahl(*t, "mahngebuehr1"));
    mahngebuehr[1] = rundeBetrag(zahl(*t, "mahngebuehr2"));
    mahngebuehr[2] = rundeBetrag(zahl(*t, "mahngebuehr3"));
    mahngebuehr[3] = rundeBetrag(zahl(*t, "mahngebuehr4"));
    mahngebuehrein = ganzzahl(*t, "mahngebuehrein");
    hufprotokollaufrechnung = text(*t, "hufprotokollaufrechnung");
    nBelegAuto = ganzzahl(*t, "nBelegAuto") != 0;
    nabrechnungstyp = static_cast<quint8>(ganzzahl(*t, "nabrechnungstyp"));
}

void ladeSettingsPlaner(TDBase& db)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM settingsplaner"));
    if (!t->istEnde()) {
        nautoplaner = ganzzahl(*t, "nautoplaner");
        naktivvon = ganzzahl(*t, "naktivvon");
        naktivbis = ganzzahl(*t, "naktivbis");
        nzeiteinheit = ganzzahl(*t, "nzeiteinheit");
        nfarbe = ganzzahl(*t, "nfarbe");
    }
    // The active hours index the 96 quarter hours of the day; a stored value
    // outside them would index past the planner's time tables.
    naktivvon = std::clamp(naktivvon, 0, letzteViertelstunde);
    naktivbis = std::clamp(naktivbis, naktivvon, letzteViertelstunde);
}

void ladeSettings2(TDBase& db)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM settings2"));
    for (; !t->istEnde(); t->naechster()) {
        const QString buchstabe = text(*t, "var");
        for (std::size_t i = 0; i < aktivitaetBuchstaben.size(); ++i) {
            if (buchstabe == QLatin1String(aktivitaetBuchstaben[i])) {
                sAktivitaetWert[i] = text(*t, "wert");
                sAktivitaetKuerzel[i] = text(*t, "kuerzel");
            }
        }
    }
}

void speichereSettings(TDBase& db)
{
    const int autoAktuellWert = autoaktuell ? 1 : (bAutoStaelle ? 2 : 0);
    const QStringList spalten = {
        QStringLiteral("AutoAktuell"),     QStringLiteral("Listviewstyle"),   QStringLiteral("Buttonstyle"),
        QStringLiteral("AutoDebitor"),     QStringLiteral("StartDebitor"),    QStringLiteral("AutoKreditor"),
        QStringLiteral("StartKreditor"),   QStringLiteral("Eurofaktor1"),     QStringLiteral("Eurofaktor1seit"),
        QStringLiteral("Eurofaktor2"),     QStringLiteral("Eurofaktor2seit"), QStringLiteral("Basiswaehrung"),
        QStringLiteral("Hauptwaehrung"),   QStringLiteral("MwSt"),            QStringLiteral("mwst2"),
        QStringLiteral("mahnstufe1"),      QStringLiteral("mahnstufe2"),      QStringLiteral("mahnstufe3"),
        QStringLiteral("mahnstufe4"),      QStringLiteral("mahnbiszum"),      QStringLiteral("mahngebuehr1"),
        QStringLiteral("mahngebuehr2"),    QStringLiteral("mahngebuehr3"),    QStringLiteral("mahngebuehr4"),
        QStringLiteral("mahngebuehrein"),  QStringLiteral("hufprotokollaufrechnung"),
        QStringLiteral("nBelegAuto"),      QStringLiteral("nabrechnungstyp")};
    const QStringList werte = {
        sqlZahl(autoAktuellWert),
        sqlZahl(Listviewstyle),
        sqlZahl(Buttonstyle),
        sqlZahl(AutoDebitor),
        sqlZahl(StartDebitor),
        sqlZahl(AutoKreditor),
        sqlZahl(StartKreditor),
        sqlZahl(Eurofaktor1),
        sqlZahl(Eurofaktor1seit),
        sqlZahl(Eurofaktor2),
        sqlZahl(Eurofaktor2seit),
        sqlText(Basiswaehrung),
        sqlZahl(int(Hauptwaehrung)),
        sqlZahl(MwSt),
        sqlZahl(MwSt2),
        sqlZahl(Mahnstufe[0]),
        sqlZahl(Mahnstufe[1]),
        sqlZahl(Mahnstufe[2]),
        sqlZahl(Mahnstufe[3]),
        sqlZahl(mahnbiszum),
        sqlZahl(rundeBetrag(mahngebuehr[0])),
        sqlZahl(rundeBetrag(mahngebuehr[1])),
        sqlZahl(rundeBetrag(mahngebuehr[2])),
        sqlZahl(rundeBetrag(mahngebuehr[3])),
        sqlZahl(mahngebuehrein),
        sqlText(hufprotokollaufrechnung),
        sqlZahl(nBelegAuto ? 1 : 0),
        sqlZahl(int(nabrechnungstyp))};
    schreibeEinzigeZeile(db, QStringLiteral("settings"), QStringLiteral("id"), spalten, werte);
}

void speichereSettingsPlaner(TDBase& db)
{
    schreibeEinzigeZeile(db, QStringLiteral("settingsplaner"), QStringLiteral("nID"),
                         {QStringLiteral("nautoplaner"), QStringLiteral("naktivvon"), QStringLiteral("naktivbis"),
                          QStringLiteral("nzeiteinheit"), QStringLiteral("nfarbe")},
                         {sqlZahl(nautoplaner), sqlZahl(naktivvon), sqlZahl(naktivbis), sqlZahl(nzeiteinheit),
                          sqlZahl(nfarbe)});
}

void speichereSettings2(TDBase& db)
{
    TTransaktion transaktion(db);
    for (std::size_t i = 0; i < aktivitaetBuchstaben.size(); ++i) {
        const QString buchstabe = sqlText(QLatin1String(aktivitaetBuchstaben[i]));
        const QString wert = sqlText(sAktivitaetWert[i]);
        const QString kuerzel = sqlText(sAktivitaetKuerzel[i]);
        db.fuehreSqlAus(QStringLiteral("UPDATE settings2 SET wert=%1,kuerzel=%2 WHERE var=%3;")
                            .arg(wert, kuerzel, buchstabe));
        if (db.anzahlGeaendert() == 0)
            db.fuegeEinSql(QStringLiteral("INSERT INTO settings2 (var,wert,kuerzel) VALUES (%1,%2,%3);")
                               .arg(buchstabe, wert, kuerzel),
                           QStringLiteral("settings2"), QStringLiteral("id"));
    }
    transaktion.bestaetige();
}

QString hauptwaehrungsText()
{
    return Hauptwaehrung != 0 ? QStringLiteral("EUR") : Basiswaehrung;
}
