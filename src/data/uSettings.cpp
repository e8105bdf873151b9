#include "uSettings.h"

#include "uDB.h"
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

// Runs the UPDATE of the given columns (no WHERE: the table holds one row);
// when the table has no row yet, inserts the whole row with them instead.
// A given column is one of the whole row's or one of the further columns,
// which the row gets only when given.
void schreibeEinzigeZeile(TDBase& db, const QString& tabelle, const QString& idSpalte, const TDatensatz& spalten,
                          TDatensatz ganzeZeile, const QStringList& weitereSpalten = {})
{
    QStringList zuweisungen;
    for (const auto& [spalte, wert] : spalten.felder()) {
        if (!ganzeZeile.enthaelt(spalte) && !weitereSpalten.contains(spalte))
            throw EAssertionFailed(QStringLiteral("Keine Spalte von %1: %2").arg(tabelle, spalte));
        zuweisungen << spalte + QLatin1Char('=') + sqlWert(wert);
        ganzeZeile.setze(spalte, wert);
    }

    TTransaktion transaktion(db);
    db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET %2;").arg(tabelle, zuweisungen.join(QLatin1Char(','))));
    if (db.anzahlGeaendert() == 0)
        fuegeDatensatzEin(db, tabelle, idSpalte, ganzeZeile);
    transaktion.bestaetige();
}

// The row of settings as the program-wide values give it.
TDatensatz settingsZeile()
{
    TDatensatz z;
    z.setze(QStringLiteral("AutoAktuell"), autoaktuell ? 1 : (bAutoStaelle ? 2 : 0))
        .setze(QStringLiteral("Listviewstyle"), Listviewstyle)
        .setze(QStringLiteral("Buttonstyle"), Buttonstyle)
        .setze(QStringLiteral("AutoDebitor"), AutoDebitor)
        .setze(QStringLiteral("StartDebitor"), StartDebitor)
        .setze(QStringLiteral("AutoKreditor"), AutoKreditor)
        .setze(QStringLiteral("StartKreditor"), StartKreditor)
        .setze(QStringLiteral("Eurofaktor1"), Eurofaktor1)
        .setze(QStringLiteral("Eurofaktor1seit"), Eurofaktor1seit)
        .setze(QStringLiteral("Eurofaktor2"), Eurofaktor2)
        .setze(QStringLiteral("Eurofaktor2seit"), Eurofaktor2seit)
        .setze(QStringLiteral("Basiswaehrung"), Basiswaehrung)
        .setze(QStringLiteral("Hauptwaehrung"), int(Hauptwaehrung))
        .setze(QStringLiteral("MwSt"), MwSt)
        .setze(QStringLiteral("mwst2"), MwSt2);
    for (int i = 0; i < 4; ++i) z.setze(QStringLiteral("mahnstufe%1").arg(i + 1), Mahnstufe[i]);
    z.setze(QStringLiteral("mahnbiszum"), mahnbiszum);
    for (int i = 0; i < 4; ++i) z.setze(QStringLiteral("mahngebuehr%1").arg(i + 1), rundeBetrag(mahngebuehr[i]));
    z.setze(QStringLiteral("mahngebuehrein"), mahngebuehrein)
        .setze(QStringLiteral("hufprotokollaufrechnung"), hufprotokollaufrechnung)
        .setze(QStringLiteral("nBelegAuto"), nBelegAuto ? 1 : 0)
        .setze(QStringLiteral("nabrechnungstyp"), int(nabrechnungstyp));
    return z;
}

// The columns of settings without a program-wide value: the captions and
// texts of the four dunning levels, read where they are used.
QStringList settingsTextSpalten()
{
    QStringList spalten;
    for (int i = 1; i <= 4; ++i)
        spalten << QStringLiteral("mahnstufe%1caption").arg(i) << QStringLiteral("mahnstufe%1text").arg(i);
    return spalten;
}

TDatensatz settingsPlanerZeile()
{
    return TDatensatz()
        .setze(QStringLiteral("nautoplaner"), nautoplaner)
        .setze(QStringLiteral("naktivvon"), naktivvon)
        .setze(QStringLiteral("naktivbis"), naktivbis)
        .setze(QStringLiteral("nzeiteinheit"), nzeiteinheit)
        .setze(QStringLiteral("nfarbe"), nfarbe);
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

void speichereSettings(TDBase& db, const TDatensatz& spalten)
{
    if (!spalten.istLeer())
        schreibeEinzigeZeile(db, QStringLiteral("settings"), QStringLiteral("id"), spalten, settingsZeile(),
                             settingsTextSpalten());
    ladeSettings(db);
}

void speichereSettingsPlaner(TDBase& db, const TDatensatz& spalten)
{
    if (!spalten.istLeer())
        schreibeEinzigeZeile(db, QStringLiteral("settingsplaner"), QStringLiteral("nID"), spalten,
                             settingsPlanerZeile());
    ladeSettingsPlaner(db);
}

QString hauptwaehrungsText()
{
    return Hauptwaehrung != 0 ? QStringLiteral("EUR") : Basiswaehrung;
}
