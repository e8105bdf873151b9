/*
 * Backs the supplier window: builds the list query with search and sort, loads one supplier into
 * text fields as the window shows them, and turns those fields back into a row to insert or
 * update. speichereLieferant converts every field through lieferantZeile before the transaction
 * opens, so a bad number raises before any write; for an existing supplier it keeps only columns
 * that differ from the shown state, then adds the fibu mark and writes in one transaction.
 * nAktLieferant holds the window's current supplier.
 */
#include "lieferantDetailU.h"

#include "LieferantU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uAnsprechpartner.h"
#include "uDeutscheSortierung.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uNeueZeile.h"
#include "uPapierkorbEintrag.h"
#include "uSortierSpalte.h"
#include "uTextFormat.h"
#include "uTranslate.h"

int nAktLieferant = 0;

namespace {

const QString sLieferant = QStringLiteral("lieferant");

// A number field as typed: comma or point, empty for none.
double zahlOderNull(const QString& text)
{
    // 0.0 is passed as the value eingabeZuZahl falls back to.
    return eingabeZuZahl(text, 0.0);
}

qint64 ganzzahlOderNull(const QString& text)
{
    // Blank text gives 0 without complaint; otherwise " 14 " gives 14, and text that is no integer
    // goes to keinGueltigerIntegerwert, which per lieferantZeile raises EConvertError.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 wert = t.toLongLong(&ok);
    if (!ok)
        keinGueltigerIntegerwert(t);
    return wert;
}

}  // namespace

TSqlBedingung baueLieferantenListenSQL(TDBase& db, const TLieferantenListenFilter& filter, bool einzelsatz, int id)
{
    TSqlBedingung abfrage;
    // The papierkorb condition holds in single-row mode too, so a supplier in the recycle bin is
    // not found by id here.
    abfrage.sql = QStringLiteral("SELECT * FROM lieferant WHERE (papierkorb = 0)");
    if (einzelsatz) {
        abfrage.sql += QStringLiteral(" AND (id = ?)");
        abfrage.parameter << id;
        return abfrage;
    }
    // Row 0 is left out only in list mode.
    abfrage.sql += QStringLiteral(" AND (id <> 0)");
    // Only a column the table has reaches the SQL text.
    const QString spalte = QStringLiteral("[%1]").arg(sortierSpalte(db, sLieferant, filter.sortFeld));
    haengeAn(abfrage.sql, abfrage.parameter, listenSuche(spalte, filter.suchtext));
    // ", id" breaks ties, so suppliers with equal sort values keep a fixed order.
    abfrage.sql += QStringLiteral(" ORDER BY ") + deutschSortiert(spalte) +
                   (filter.aufsteigend ? QStringLiteral(" ASC") : QStringLiteral(" DESC")) + QStringLiteral(", id");
    return abfrage;
}

std::optional<TLieferantFelder> ladeLieferant(TDBase& db, int id)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM lieferant WHERE id = ?"), {id});
    if (t->istEnde())
        return std::nullopt;
    TLieferantFelder f;
    f.name = t->feldAlsText("Name");
    f.zusatz = t->feldAlsText("Zusatz");
    f.strasse = t->feldAlsText("strasse");
    f.plz = t->feldAlsText("PLZ");
    f.ort = t->feldAlsText("Ort");
    f.telefon = t->feldAlsText("Telefon");
    f.fax = t->feldAlsText("FAX");
    f.url = t->feldAlsText("url");
    f.email = t->feldAlsText("email");
    liesAnsprechpartnerUndBank(*t, f);
    f.aemail = t->feldAlsText("aemail");
    f.zahlungsbed = t->feldAlsText("zahlungsbed");
    f.zahlungsweise = t->feldAlsText("zahlungsweise");
    // Shown with the user's decimal separator, so 2.5 appears as "2,5" where that separator is a
    // comma.
    f.skonto = zahlZuText(t->feldAlsFloat("skonto"), formatEinstellungen().dezimalTrenner);
    f.skontotage = QString::number(t->feldAlsInt("skontotage"));
    // A NULL number shows as an empty field rather than "0".
    f.kreditorNr = t->istNull("KreditorNr") ? QString() : QString::number(t->feldAlsInt64("KreditorNr"));
    return f;
}

namespace {

// The columns the window writes; raises EConvertError for a number field
// that is no number.
TDatensatz lieferantZeile(const TLieferantFelder& f)
{
    TDatensatz zeile;
    zeile.setze(QStringLiteral("Name"), f.name.trimmed())
        .setze(QStringLiteral("Zusatz"), f.zusatz)
        .setze(QStringLiteral("strasse"), f.strasse)
        .setze(QStringLiteral("PLZ"), f.plz)
        .setze(QStringLiteral("Ort"), f.ort)
        .setze(QStringLiteral("Telefon"), f.telefon)
        .setze(QStringLiteral("FAX"), f.fax);
    // The bank code goes in with its blanks removed.
    setzeAnsprechpartnerUndBank(zeile, f, entferneLeerzeichen(f.blz));
    // With AutoKreditor 1 the column is not written at all, so an existing supplier keeps its
    // stored number and a new one gets it in speichereLieferant.
    if (AutoKreditor != 1)
        zeile.setze(QStringLiteral("KreditorNr"), ganzzahlOderNull(f.kreditorNr));
    zeile.setze(QStringLiteral("url"), f.url)
        .setze(QStringLiteral("email"), f.email)
        .setze(QStringLiteral("aemail"), f.aemail)
        .setze(QStringLiteral("zahlungsbed"), f.zahlungsbed)
        .setze(QStringLiteral("zahlungsweise"), f.zahlungsweise)
        .setze(QStringLiteral("skonto"), zahlOderNull(f.skonto))
        .setze(QStringLiteral("skontotage"), ganzzahlOderNull(f.skontotage));
    return zeile;
}

}  // namespace

TLieferantGespeichert speichereLieferant(TDBase& db, const TLieferantFelder& f, int id,
                                         const std::optional<TLieferantFelder>& gezeigt)
{
    // An empty name returns id 0 and the message before the database is touched.
    if (f.name.trimmed().isEmpty())
        return {0, formatiere(_("Das Feld < %s > darf nicht leer sein!"), {_("Name")})};
    const bool neu = id == 0;
    // Every conversion before the first write.
    TDatensatz felder = lieferantZeile(f);
    // nurGeaendertSeitGezeigt compares against what the shown fields would have produced through
    // the same lieferantZeile, so only real changes remain.
    if (!neu)
        felder = nurGeaendertSeitGezeigt(gezeigt, felder, lieferantZeile);
    // The mark for the bookkeeping's master data: a changed supplier goes
    // out again, one saved unchanged does not.
    TDatensatz zeile;
    // New gives fibu 0 and changed gives -1; an existing supplier with no changed column leaves
    // zeile empty, fibu included.
    if (neu || !felder.istLeer())
        zeile.setze(QStringLiteral("fibu"), neu ? 0 : -1);
    for (const auto& [spalte, wert] : felder.felder())
        zeile.setze(spalte, wert);
    TTransaktion transaktion(db);
    if (neu) {
        // The creditor number is drawn inside the transaction, together with the insert that uses
        // it.
        if (AutoKreditor == 1)
            zeile.setze(QStringLiteral("KreditorNr"), naechsteKreditorNrImBlock(db));
        id = fuegeDatensatzEin(db, sLieferant, sIdSpalte, setzeErstellung(zeile));
    } else {
        schreibeAenderung(db, sLieferant, sIdSpalte, id, zeile);
    }
    transaktion.bestaetige();
    return {id, {}};
}

QString vorschlagKreditorNrFenster(TDBase& db)
{
    // Empty whenever AutoKreditor is not 1, so the field starts blank.
    return AutoKreditor == 1 ? QString::number(naechsteKreditorNrImBlock(db)) : QString();
}

void verschiebeLieferantInPapierkorb(TDBase& db, int id, const QString& name)
{
    // "Lieferant" is the label the recycle-bin entry carries.
    verschiebeDatensatzInPapierkorb(db, sLieferant, id, name, QStringLiteral("Lieferant"));
}
