#include "uHauptfenster.h"
#include "uIniAbschnitte.h"

#include "uAllgemein.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDB_Update.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uMandant.h"
#include "mahnungU.h"
#include "uTranslate.h"

#include <QFileInfo>
#include <algorithm>

namespace {

const QString kHauptfenster = QStringLiteral("Hauptfenster");

}  // namespace

int zaehleFuhrparkFaellig(TDBase& db, double datum)
{
    const TDatum d = tDatumAus(datum);
    const double erster = addiereTage(d.jahr, d.monat, 1, 0);
    // The month ends before the first day of the next one.
    const double ende = erster + tageImMonat(d.jahr, d.monat);
    const QString von = floatZuSqlPunkt(erster), bis = floatZuSqlPunkt(ende);
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT Count(*) AS anz FROM fuhrpark WHERE (naewartung >= %1 and "
                                                   "naewartung < %2) OR  (hu >= %1 and hu < %2);")
                                        .arg(von, bis));
    return t->istEnde() ? 0 : t->feldAlsInt("anz");
}

void registriereHauptfensterZaehler()
{
    registriereZaehler(TZaehler::FaelligeFahrzeuge, [](double datum) {
        return DBase ? zaehleFuhrparkFaellig(*DBase, datum) : 0;
    });
}

void zaehleAlles(double datum)
{
    if (DBase) zaehleMahnungen(*DBase);
    nFaelligeImpfungen = zaehle(TZaehler::FaelligeImpfungen, datum);
    nFaelligeFahrzeuge = zaehle(TZaehler::FaelligeFahrzeuge, datum);
}

QString bildeTitel()
{
    // "." whatever the locale.
    const QString version = QString::number(fDbVersion, 'f', 1);
    return QStringLiteral("%1 %2, DB-v%3").arg(_("Tarnisel"), sVersion, version);
}

QString statusBenutzer()
{
    return QStringLiteral("  ") + _("Benutzer") + QStringLiteral(": ") + sBenutzer;
}

QString statusArbeitsdatum(const TDatum& datum)
{
    const int tag = std::clamp(wochentag(datum.datum), 1, 7);
    return QStringLiteral("%1, %2 / KW %3").arg(aTagNamen[tag - 1], datum.datumText, QString::number(datum.kw));
}

QString statusAdressen(int anzahl)
{
    return _("%1 Adresse(n)").arg(anzahl);
}

QString statusMandant(const TMandant& mandant)
{
    return QStringLiteral("  ") + _("Mandant") + QStringLiteral(": ") + mandant.name + QStringLiteral(", ") +
           mandant.vorname;
}

QString statusDatenbank()
{
    if (!DBase) return {};
    return QStringLiteral("%1 (DB-v%2)").arg(QFileInfo(DBase->datei()).fileName(), QString::number(fDbVersion, 'f', 1));
}

int panelBeiX(const QList<int>& breiten, int x)
{
    int rechts = 0;
    for (int i = 0; i < breiten.size(); ++i) {
        rechts += breiten.at(i);
        if (rechts > x) return i;
    }
    return -1;
}

THauptfensterPlatz liesHauptfensterPlatz(const TIniDatei& ini)
{
    THauptfensterPlatz platz;
    platz.zustand = ini.liesText(kHauptfenster, QStringLiteral("maximiert"), QStringLiteral("wsNormal"));
    platz.rechteck = QRect(ini.liesInt(kHauptfenster, QStringLiteral("Links"), 100),
                           ini.liesInt(kHauptfenster, QStringLiteral("Oben"), 50),
                           ini.liesInt(kHauptfenster, QStringLiteral("Breite"), 990),
                           ini.liesInt(kHauptfenster, QStringLiteral("Hoehe"), 650));
    return platz;
}

void schreibeHauptfensterPlatz(TIniDatei& ini, const THauptfensterPlatz& platz)
{
    ini.schreibeText(kHauptfenster, QStringLiteral("maximiert"), platz.zustand);
    ini.schreibeInt(kHauptfenster, QStringLiteral("Links"), platz.rechteck.left());
    ini.schreibeInt(kHauptfenster, QStringLiteral("Oben"), platz.rechteck.top());
    ini.schreibeInt(kHauptfenster, QStringLiteral("Breite"), platz.rechteck.width());
    ini.schreibeInt(kHauptfenster, QStringLiteral("Hoehe"), platz.rechteck.height());
}

bool ladeHauptfensterEinstellungen(TIniDatei& ini)
{
    if (!debuggerAktiv()) bDebug = ini.liesBool(kAllgemein, QStringLiteral("b_debug_win"), false);
    bErsteSchritte = ini.liesBool(kAllgemein, QStringLiteral("bErsteSchritte"), false);
    Einfache_Darstellung = ini.liesInt(kAllgemein, QStringLiteral("Einfache_Darstellung"), 0);
    Doppelklick = ini.liesInt(kAllgemein, QStringLiteral("Doppelklick"), 0);
    ZweiteWaehrung = ini.liesInt(QStringLiteral("International"), QStringLiteral("2teWaehrung"), 1);
    sFiBuSystem = ini.liesText(kAllgemein, QStringLiteral("FiBu"), QStringLiteral("DATEVCSV"));
    StdAuftragsTyp = ini.liesInt(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp"), 10);
    ZahlungsartKasse = ini.liesText(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse"));
    const QString abrechnung = QStringLiteral("Abrechnung");
    Nachkommastellen = ini.liesInt(abrechnung, QStringLiteral("Nachkommastellen"), 2);
    NachkommaRunden = ini.liesInt(abrechnung, QStringLiteral("NachkommaRunden"), 0);
    ZahlenBis = ini.liesText(abrechnung, QStringLiteral("ZahlenBis"),
                             _("Bitte zahlen Sie innerhalb von %d Tagen ab Rechnungsdatum zum %s"));
    BezahltText = ini.liesText(abrechnung, QStringLiteral("BezahltText"), _("Betrag erhalten."));
    ZahlungsZielTextErgaenzen = ini.liesInt(abrechnung, QStringLiteral("ZahlungsZielTextErgaenzen"), 1);
    MahngebuehrText = ini.liesText(QStringLiteral("Mahnung"), QStringLiteral("MahngebuehrText"),
                                   _("inkl. %s Mahngebühren"));
    zeige_fenster_mwst = ini.liesInt(kAllgemein, QStringLiteral("zeige_fenster_mwst"), 1);
    if (Nachkommastellen >= 2) return false;
    Nachkommastellen = 2;
    ini.schreibeInt(abrechnung, QStringLiteral("Nachkommastellen"), 2);
    return true;
}

void speichereFiBuSystem(const QString& name)
{
    sFiBuSystem = name;
    TIniDatei ini(sIniDatei);
    ini.schreibeText(kAllgemein, QStringLiteral("FiBu"), name);
    ini.speichere();
}
