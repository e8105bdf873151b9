/*
 * Supplies the main window's counts and texts. It registers and runs the due counters and builds
 * the title and status-bar panel texts from the global version, user, date, company and database.
 * panelBeiX maps an x position to the status panel under it.
 */
#include "uHauptfenster.h"

#include "uAllgemein.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDB_Update.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "mahnungU.h"
#include "uTranslate.h"

#include <QFileInfo>
#include <algorithm>

int zaehleFuhrparkFaellig(TDBase& db, double datum)
{
    const TDatum d = tDatumAus(datum);
    // erster and ende bound a half-open range, as the >= and < comparisons below use it.
    const double erster = addiereTage(d.jahr, d.monat, 1, 0);
    // The month ends before the first day of the next one.
    const double ende = erster + tageImMonat(d.jahr, d.monat);
    const QString von = floatZuSqlPunkt(erster), bis = floatZuSqlPunkt(ende);
    // Count(*) counts each vehicle once, even when both its next service and its HU fall in the
    // month.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT Count(*) AS anz FROM fuhrpark WHERE (naewartung >= %1 and "
                                                   "naewartung < %2) OR  (hu >= %1 and hu < %2);")
                                        .arg(von, bis));
    // No row gives 0.
    return t->istEnde() ? 0 : t->feldAlsInt("anz");
}

void registriereHauptfensterZaehler()
{
    registriereZaehler(TZaehler::FaelligeFahrzeuge, [](double datum) {
        // Without an open database the count is 0.
        return DBase ? zaehleFuhrparkFaellig(*DBase, datum) : 0;
    });
}

void zaehleAlles(double datum)
{
    // The reminders are counted only with a database; the other two counts go through the registry
    // with the date.
    if (DBase) zaehleMahnungen(*DBase);
    nFaelligeImpfungen = zaehle(TZaehler::FaelligeImpfungen, datum);
    nFaelligeFahrzeuge = zaehle(TZaehler::FaelligeFahrzeuge, datum);
}

QString bildeTitel()
{
    return QStringLiteral("%1 %2, DB-v%3").arg(_("Tarnisel"), sVersion, dbVersionText());
}

QString statusBenutzer()
{
    return QStringLiteral("  ") + _("Benutzer") + QStringLiteral(": ") + sBenutzer;
}

QString statusArbeitsdatum(const TDatum& datum)
{
    // Clamped to 1 to 7, so the index into aTagNamen stays within its first seven entries whatever
    // wochentag returns.
    const int tag = std::clamp(wochentag(datum.datum), 1, 7);
    return QStringLiteral("%1, %2 / %3 %4").arg(aTagNamen[tag - 1], datum.datumText, _("KW"), QString::number(datum.kw));
}

QString statusAdressen(int anzahl)
{
    return _("%1 Adresse(n)").arg(anzahl);
}

QString statusMandant(const TMandant& mandant)
{
    // A company without a first name (or without a name) shows no lone comma.
    QStringList teile;
    for (const QString& teil : {mandant.name.trimmed(), mandant.vorname.trimmed()})
        if (!teil.isEmpty())
            teile << teil;
    // A name "X GmbH" without first name gives "X GmbH" after the label; when both are empty,
    // nothing follows the colon.
    return QStringLiteral("  ") + _("Mandant") + QStringLiteral(": ") + teile.join(QStringLiteral(", "));
}

QString statusDatenbank()
{
    if (!DBase) return {};
    return QStringLiteral("%1 (DB-v%2)").arg(QFileInfo(DBase->datei()).fileName(), dbVersionText());
}

int panelBeiX(const QList<int>& breiten, int x)
{
    int rechts = 0;
    for (int i = 0; i < breiten.size(); ++i) {
        rechts += breiten.at(i);
        // Each panel runs up to, not including, its right edge: widths 100 and 50 put x 99 in
        // panel 0 and x 100 in panel 1, while x 150 or more gives -1.
        if (rechts > x) return i;
    }
    return -1;
}
