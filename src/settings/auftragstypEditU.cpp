/*
 * Loads, stores and deletes the order types of zauftragstyp for the options dialog. Storing first
 * asks umbenennungVerboten whether a rename would move the type between supplier and customer
 * kind. It then inserts a new type, or updates a stored one with only the columns changed since
 * the dialog showed it. Deleting refuses the standard type and reports how many orders use the
 * type.
 */
#include "auftragstypEditU.h"

#include "auftragsartU.h"
#include "nachschlageU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uTranslate.h"


TAuftragstyp ladeAuftragstyp(TDBase& db, int id)
{
    TAuftragstyp typ;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT text, report, titel FROM zauftragstyp WHERE nid = ?1"), {id});
    // Id 0 stands for a new type, so it yields the empty type even if a row with nid 0 exists.
    if (t->istEnde() || id == 0) return typ;
    typ.id = id;
    typ.text = t->feldAlsText("text");
    typ.report = t->feldAlsText("report");
    typ.titel = t->feldAlsText("titel");
    return typ;
}

QString umbenennungVerboten(TDBase& db, const TAuftragstyp& typ)
{
    if (typ.id == 0) return {};
    // The check compares against the name stored now, not the one the dialog showed.
    const QString bisher = holeAuftragstypText(db, typ.id);
    const bool warLieferant = istLieferantenTyp(bisher);
    if (warLieferant == istLieferantenTyp(typ.text)) return {};
    if (warLieferant)
        return _("Der Name „%1“ bleibt: an ihm erkennt das Programm die Bestellungen an Lieferanten. Unter einem "
                 "anderen Namen zählten diese als Vorgänge von Kunden.")
            .arg(bisher);
    return _("Ein Vorgangstyp kann nicht in „%1“ umbenannt werden: an diesem Namen erkennt das Programm die "
             "Bestellungen an Lieferanten, und die Vorgänge dieses Typs zählten dann als Bestellungen.")
        .arg(typ.text);
}

namespace {

TDatensatz auftragstypZeile(const TAuftragstyp& typ)
{
    // Both the stored and the shown type pass through this, so both titles are cut to 50
    // characters before they are compared.
    return TDatensatz()
        .setze(QStringLiteral("text"), typ.text)
        .setze(QStringLiteral("report"), typ.report)
        .setze(QStringLiteral("titel"), typ.titel.left(nTitelLaenge));
}

}  // namespace

int speichereAuftragstyp(TDBase& db, const TAuftragstyp& typ, const std::optional<TAuftragstyp>& gezeigt)
{
    if (const QString grund = umbenennungVerboten(db, typ); !grund.isEmpty()) throw EFehler(grund);
    const TDatensatz zeile = auftragstypZeile(typ);
    if (typ.id == 0) return fuegeDatensatzEin(db, QStringLiteral("zauftragstyp"), QStringLiteral("nid"), zeile);
    if (!aendereDatensatz(db, QStringLiteral("zauftragstyp"), QStringLiteral("nid"), typ.id,
                          nurGeaendertSeitGezeigt(gezeigt, zeile, auftragstypZeile)))
        throw EFehler(db.letzterFehler());
    return typ.id;
}

int vorlagenIndex(const QStringList& vorlagen, const QString& report)
{
    // An empty report matches nothing, not even an empty entry in the list.
    if (report.isEmpty()) return -1;
    for (int i = 0; i < vorlagen.size(); ++i)
        if (vorlagen.at(i).compare(report, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

TTypLoeschung loescheAuftragstyp(TDBase& db, int id, int* anzahl)
{
    // Reset first, so the standard-type return leaves the count at 0.
    if (anzahl) *anzahl = 0;
    if (id == StdAuftragsTyp) return TTypLoeschung::IstStandard;
    const int verwendet = loescheNachschlageEintrag(db, QStringLiteral("zauftragstyp"), id);
    if (anzahl) *anzahl = verwendet;
    // A count above zero means orders use the type.
    return verwendet > 0 ? TTypLoeschung::Verwendet : TTypLoeschung::Geloescht;
}
