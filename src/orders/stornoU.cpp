/*
 * Cancels billed orders by writing a negated counter-record and moves orders to the recycle bin,
 * each guarded by a check that returns a reason. pruefeStorno and pruefePapierkorb read the order
 * row and classify it. stornoMeldung and papierkorbMeldung turn that class into the text to show,
 * and storniereRechnung and verschiebeInPapierkorb run the same check again and throw EFehler with
 * that text before writing anything. Both writers do their changes inside one TTransaktion and
 * call bestaetige only after every write has returned. papierkorbArt picks the label the
 * recycle-bin row stores in its tabelle column.
 */
#include "stornoU.h"

#include "auftragU.h"
#include "auftragsartU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "uUhr.h"

namespace {

// The single order row by its id, as a bound parameter; callers test istEnde for a missing id.
std::unique_ptr<TDBTable> auftragZeile(TDBase& db, qint64 auftragId)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?1"), {auftragId});
}

// A NULL column gives an invalid QVariant, so it stays NULL; a value such as 119.5 becomes -119.5.
QVariant negiert(const TDBTable& t, const char* spalte)
{
    return t.istNull(spalte) ? QVariant() : QVariant(-t.feldAlsFloat(spalte));
}

// The counter-record: every column of the invoice's row by its stored value,
// with the cancellation's own values in place.
TDatensatz gegenbuchung(const TDBTable& t)
{
    // Built from the row as read, before the caller sets storniert on the invoice, so every copied
    // column holds the invoice's values from before the cancellation.
    TDatensatz z;
    for (int i = 0; i < t.anzahlSpalten(); ++i) {
        const QString spalte = t.spaltenNameOriginal(i);
        const QString name = spalte.toLower();
        // The column name is compared in lower case, so "ID" or "Id" is skipped as well and the
        // insert gets a new key.
        if (name == QLatin1String("id")) continue;
        z.setze(spalte, t.feldAlsVariant(spalte));
    }
    // These setze calls come after the copy loop, so they replace the copied values of the same
    // columns.
    z.setze(QStringLiteral("rechbetrag"), negiert(t, "rechbetrag"))
        .setze(QStringLiteral("rechbetrag2"), negiert(t, "rechbetrag2"))
        .setze(QStringLiteral("auftragstyp"), -99)
        .setze(QStringLiteral("bezeichnung"), QStringLiteral("Storno"))
        .setze(QStringLiteral("gedrucktam"), 0)
        .setze(QStringLiteral("nfibu"), 0)
        .setze(QStringLiteral("erstelltam"), tagesnummerAusDatumZeit(jetzt()))
        .setze(QStringLiteral("erstelltvon"), sBenutzer);
    return z;
}

}  // namespace

// The checks run in order and the first one that matches wins; a missing row returns the default
// FehltDatensatz with an empty rechnungsNr.
TStornoStand pruefeStorno(TDBase& db, qint64 auftragId)
{
    TStornoStand stand;
    const auto t = auftragZeile(db, auftragId);
    if (t->istEnde()) return stand;
    stand.rechnungsNr = t->feldAlsText("rechnungsnr");
    // A row that is itself a counter-record is refused before the billing checks.
    if (t->feldAlsInt("auftragstyp") == -99) {
        stand.pruefung = TStornoPruefung::IstStorno;
    } else if (t->feldAlsInt("abgerechnet") == 0 || t->feldAlsFloat("abgerechnetam") == 0) {
        stand.pruefung = TStornoPruefung::NichtAbgerechnet;
    } else if (!db.oeffneAbfrage(QStringLiteral("SELECT id FROM auftrag WHERE rechnungsnr = ?1 AND auftragstyp = -99"),
                                 {stand.rechnungsNr})
                    ->istEnde()) {
        // A counter-record keeps the invoice's number and has auftragstyp -99, so after one
        // cancellation this query finds it and a second cancellation is refused.
        stand.pruefung = TStornoPruefung::SchonStorniert;
    } else {
        stand.pruefung = TStornoPruefung::Moeglich;
    }
    return stand;
}

// The final return is reached only for a value outside the listed enumerators.
QString stornoMeldung(TStornoPruefung pruefung)
{
    switch (pruefung) {
    case TStornoPruefung::Moeglich: return {};
    case TStornoPruefung::FehltDatensatz: return _("Datensatz nicht gefunden!");
    case TStornoPruefung::IstStorno: return _("Sie können ein Storno nicht stornieren.");
    case TStornoPruefung::NichtAbgerechnet: return _("Vorgang wurde noch nicht abgerechnet. Stornierung unnötig.");
    case TStornoPruefung::SchonStorniert: return _("Sie haben diese Rechnung bereits storniert.");
    }
    return {};
}

QString stornoFrage(const QString& rechnungsNr)
{
    // Every "%s" in the translated text is replaced by the invoice number.
    return _("Wollen Sie die Rechnung %s wirklich stornieren?").replace(QLatin1String("%s"), rechnungsNr);
}

qint64 storniereRechnung(TDBase& db, qint64 auftragId)
{
    // The check runs again here, so a caller that skipped pruefeStorno still gets the refusal and
    // nothing is written.
    const TStornoStand stand = pruefeStorno(db, auftragId);
    if (stand.pruefung != TStornoPruefung::Moeglich) throw EFehler(stornoMeldung(stand.pruefung));
    TTransaktion transaktion(db);
    const auto t = auftragZeile(db, auftragId);
    const TDatensatz kopie = gegenbuchung(*t);
    aendereZeile(db, QStringLiteral("auftrag"), QStringLiteral("id"), auftragId,
                 TDatensatz().setze(QStringLiteral("storniert"), 1));
    const qint64 storno = fuegeDatensatzEin(db, QStringLiteral("auftrag"), QStringLiteral("id"), kopie);
    // A zero id means the insert failed; throwing here skips bestaetige, so the transaction is not
    // confirmed.
    if (storno == 0) throw EFehler(_("Das Storno konnte nicht gespeichert werden."));

    // Lines already marked nr '-99' are left out; rowid order keeps the lines in the order they
    // were inserted.
    const auto zeilen = db.oeffneAbfrage(
        QStringLiteral("SELECT * FROM verbindauftrag WHERE (auftragindex = ?1) AND (nr IS NULL OR nr <> '-99')"
                       " ORDER BY rowid"),
        {auftragId});
    // The inserted lines carry the counter-record's id as auftragindex, so they fall outside this
    // open query's filter.
    for (; !zeilen->istEnde(); zeilen->naechster()) {
        TDatensatz z;
        z.setze(QStringLiteral("auftragindex"), storno).setze(QStringLiteral("nvbauftragindex"), -1);
        // Only these columns are copied from each line; all other columns of the new line are left
        // to the insert.
        for (const char* spalte : {"anzahl", "typ", "index", "preis", "dauer", "mwst", "bezeichnung", "freezeLAGrp"})
            z.setze(QString::fromLatin1(spalte), zeilen->feldAlsVariant(spalte));
        z.setze(QStringLiteral("nr"), QStringLiteral("-99"));
        fuegeDatensatzEin(db, QStringLiteral("verbindauftrag"), QStringLiteral("id"), z);
    }
    transaktion.bestaetige();
    return storno;
}

// A row handed to the bookkeeping is refused as Gebucht before the billing test. A cancelled
// invoice (abgerechnet 1, storniert 1, nfibu 0, auftragstyp not -99) passes. Its counter-record
// has nfibu 0 and auftragstyp -99, so it ends at Abgerechnet.
TPapierkorbPruefung pruefePapierkorb(TDBase& db, qint64 auftragId)
{
    const auto t = auftragZeile(db, auftragId);
    if (t->istEnde()) return TPapierkorbPruefung::FehltDatensatz;
    if (t->feldAlsInt("nfibu") != 0) return TPapierkorbPruefung::Gebucht;
    const bool storniert = t->feldAlsInt("storniert") == 1;
    if ((t->feldAlsInt("abgerechnet") != 0 && !storniert) || t->feldAlsInt("auftragstyp") == -99)
        return TPapierkorbPruefung::Abgerechnet;
    return TPapierkorbPruefung::Moeglich;
}

QString papierkorbMeldung(TPapierkorbPruefung pruefung)
{
    switch (pruefung) {
    case TPapierkorbPruefung::Moeglich: return {};
    case TPapierkorbPruefung::FehltDatensatz: return _("Datensatz nicht gefunden!");
    case TPapierkorbPruefung::Abgerechnet:
        return _("Eine abgerechnete Rechnung kann nicht in den Papierkorb verschoben werden. Stornieren Sie sie.");
    case TPapierkorbPruefung::Gebucht:
        return _("Der Vorgang wurde an die Buchhaltung übergeben und kann nicht in den Papierkorb verschoben werden.");
    }
    return {};
}

// Each later test overwrites the earlier result, so the order of priority is FiBu, then Storno,
// then Rechnung by abgerechnet, then Bezahlt, then the abgerechnetam test. For example, bezahlt -1
// together with abgerechnet 1 gives "Rechnung". A missing row or a row for which
// istLieferantenBestellung holds gives "Auftrag".
QString papierkorbArt(TDBase& db, qint64 auftragId)
{
    const auto t = auftragZeile(db, auftragId);
    if (t->istEnde() || istLieferantenBestellung(db, t->feldAlsInt("auftragstyp"))) return QStringLiteral("Auftrag");
    QString art = t->feldAlsFloat("abgerechnetam") == 0 ? QStringLiteral("Auftrag") : QStringLiteral("Rechnung");
    if (t->feldAlsInt("bezahlt") == -1) art = QStringLiteral("Bezahlt");
    if (t->feldAlsInt("abgerechnet") == 1) art = QStringLiteral("Rechnung");
    if (t->feldAlsInt("auftragstyp") == -99 || t->feldAlsInt("storniert") == 1) art = QStringLiteral("Storno");
    const int fibu = t->feldAlsInt("nfibu");
    // Only nfibu values 1 to 3 give "FiBu"; any other value leaves the earlier result.
    if (fibu >= 1 && fibu <= 3) art = QStringLiteral("FiBu");
    return art;
}

// The order row is read three times: by the check, for the name and by papierkorbArt. All three
// reads happen before the transaction starts.
void verschiebeInPapierkorb(TDBase& db, qint64 auftragId)
{
    const TPapierkorbPruefung pruefung = pruefePapierkorb(db, auftragId);
    if (pruefung != TPapierkorbPruefung::Moeglich) throw EFehler(papierkorbMeldung(pruefung));
    const auto t = auftragZeile(db, auftragId);
    // An invoice number of only blanks counts as empty, so the order number names the entry.
    const QString name = t->feldAlsText("rechnungsnr").trimmed().isEmpty() ? t->feldAlsText("auftragsnr")
                                                                          : t->feldAlsText("rechnungsnr");
    const QString art = papierkorbArt(db, auftragId);
    TTransaktion transaktion(db);
    aendereZeile(db, QStringLiteral("auftrag"), QStringLiteral("id"), auftragId,
                 TDatensatz().setze(QStringLiteral("papierkorb"), 1));
    // Appointments are matched under both spellings of ursprung. The id is formatted into the text
    // as an integer.
    db.fuehreSqlAus(QStringLiteral("UPDATE termine SET papierkorb = 1 WHERE (ursprung = 'vorgang' OR ursprung = 'Vorg.')"
                                   " AND nvorgang = %1")
                        .arg(auftragId));
    // A zero id from the recycle-bin insert throws before bestaetige, like the counter-record
    // insert above.
    if (fuegeDatensatzEin(db, QStringLiteral("papierkorb"), QStringLiteral("ID"),
                          TDatensatz()
                              .setze(QStringLiteral("name"), name)
                              .setze(QStringLiteral("tabelle"), art)
                              .setze(QStringLiteral("loeschdatum"), tagesnummerAusDatumZeit(jetzt()))
                              .setze(QStringLiteral("index"), auftragId))
        == 0)
        throw EFehler(_("Der Eintrag im Papierkorb konnte nicht gespeichert werden."));
    transaktion.bestaetige();
}
