/*
 * Reads from the database what an invoice prints besides its lines: the payment terms, the invoice
 * a cancellation takes back, the hoof-protocol summary and its horses, and the customer's older
 * open invoices. It also picks the template name and formats the amount texts. Each lookup opens
 * its own parameterised SELECT and reads only the current row of the table it is given, so callers
 * keep their row position. None of these functions writes to the database.
 */
#include "uRechnungDaten.h"

#include "auftragSummenU.h"
#include "uAlleSprachen.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRtf.h"
#include "uTranslate.h"
#include "uUhr.h"


namespace {

// The integer part of the day number is the date and the fraction is the time of day. A time is
// appended only when the fraction exceeds 1e-6, so a whole day number prints the date alone.
QString datumUndZeit(double tagesnummer)
{
    const double zeit = tagesnummer - std::floor(tagesnummer);
    QString text = datumZuText(tagesnummer);
    if (zeit > 1e-6)
        text += QLatin1Char(' ') + datumZeitAusTagesnummer(tagesnummer).time().toString(QStringLiteral("HH:mm"));
    return text;
}

}  // namespace

TZahlungsbedingung zahlungsbedingungText(TDBase& db, const TDBTable& auftrag, double rechnungsdatum,
                                         const QString& bankverbindung)
{
    TZahlungsbedingung b;
    // An invoice date of 0 or less makes the due date count from the current moment.
    const double basis = rechnungsdatum > 0 ? rechnungsdatum : tagesnummerAusDatumZeit(jetzt());
    // The first dunning interval is both the "%d" day count and the offset of the "%s" due date,
    // which is basis plus frist days.
    const int frist = Mahnstufe[0];
    // An empty ZahlenBis setting falls back to the built-in sentence. Both are filled by plain
    // replacement, so every "%d" and "%s" in the text is replaced.
    b.text = ZahlenBis.isEmpty() ? _("Bitte zahlen Sie innerhalb von %d Tagen ab Rechnungsdatum zum %s") : ZahlenBis;
    b.text.replace(QLatin1String("%d"), QString::number(frist))
        .replace(QLatin1String("%s"), datumZuText(datumPlusTage(frist, basis)));

    // The order's own condition columns are read first; the payment kind's values below replace
    // them only while the order has no condition of its own.
    const bool abgerechnet = auftrag.feldAlsInt("abgerechnet") != 0;
    b.kond.tage = auftrag.feldAlsInt("skontoTage");
    b.kond.betrag = auftrag.feldAlsFloat("skontoBetrag");
    b.kond.prozent = auftrag.feldAlsFloat("skontoProzent");
    QString bedingung = auftrag.feldAlsText("skontoText");

    // Joins the order's payment kind (bezahltwie) to its discount row. When there is no such row,
    // the order's own values stand and the kind adds no remark.
    const auto art = db.oeffneAbfrage(
        QStringLiteral("SELECT zskonto.rechtext, zskonto.tage, zskonto.betrag, zskonto.prozent, zskonto.rechbemerkung"
                       " FROM auftrag, zzahlungsart, zskonto WHERE auftrag.bezahltwie = zzahlungsart.nid"
                       " AND zzahlungsart.nskonto = zskonto.nid AND auftrag.id = ?1"),
        {auftrag.feldAlsInt64("id")});
    // The order holds its own terms once the order window saved them (the
    // condition chosen there); a billed invoice keeps those written at billing.
    const bool eigeneBedingung = abgerechnet || !bedingung.trimmed().isEmpty();
    if (!art->istEnde()) {
        // The kind's invoice text fills an empty condition text even for a billed order; only
        // tage, betrag and prozent depend on eigeneBedingung.
        if (bedingung.trimmed().isEmpty()) bedingung = art->feldAlsText("rechtext");
        if (!eigeneBedingung) {
            b.kond.tage = art->feldAlsInt("tage");
            b.kond.betrag = art->feldAlsFloat("betrag");
            b.kond.prozent = art->feldAlsFloat("prozent");
        }
        b.bemerkung = art->feldAlsText("rechbemerkung");
        b.bemerkung.replace(QLatin1String("#bankverbindung"), bankverbindung);
    }
    // For a billed order, a non-blank zahlungsart column wins over both the order's and the kind's
    // condition text.
    if (abgerechnet && !auftrag.feldAlsText("zahlungsart").trimmed().isEmpty())
        bedingung = auftrag.feldAlsText("zahlungsart");
    b.kond.rechText = bedingung;
    // Any non-zero amount or percent counts, including a negative one that charges a surcharge.
    b.mitSkonto = b.kond.betrag != 0 || b.kond.prozent != 0;

    // The order's RTF remark becomes plain text with newline breaks. It follows the trimmed kind
    // remark on its own line, or stands alone when that remark is blank.
    const QString bemerkung = rtfZuText(auftrag.feldAlsText("bemerkung"), QStringLiteral("\n"));
    if (!bemerkung.isEmpty())
        b.bemerkung = b.bemerkung.trimmed().isEmpty() ? bemerkung : b.bemerkung.trimmed() + QLatin1Char('\n') + bemerkung;

    // A condition text either follows the terms on a new line (ZahlungsZielTextErgaenzen non-zero)
    // or replaces them; a blank condition leaves the terms as built.
    if (!bedingung.trimmed().isEmpty())
        b.text = ZahlungsZielTextErgaenzen != 0 ? b.text + QLatin1Char('\n') + bedingung.trimmed() : bedingung.trimmed();
    return b;
}

bool istStorno(const TDBTable& auftrag)
{
    return auftrag.feldAlsInt("auftragstyp") == -99;
}

TStornierteRechnung stornierteRechnung(TDBase& db, const TDBTable& storno)
{
    TStornierteRechnung r;
    // Any order that is not a cancellation gets an empty number and date 0.
    if (!istStorno(storno)) return r;
    r.nummer = storno.feldAlsText("rechnungsnr");
    // Looks for the original row with the same number that is marked cancelled and is not itself a
    // counter-record; of several, the lowest id is taken, and with no match the date stays 0.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT gedrucktam, abgerechnetam FROM auftrag WHERE (rechnungsnr = ?1) AND (storniert = 1)"
                       " AND (auftragstyp IS NOT -99) ORDER BY id LIMIT 1"),
        {r.nummer});
    if (!t->istEnde())
        r.datum = t->feldAlsFloat("gedrucktam") > 0 ? t->feldAlsFloat("gedrucktam") : t->feldAlsFloat("abgerechnetam");
    return r;
}

std::vector<THufprotokollPferd> hufprotokollPferde(TDBase& db, qint64 auftragId)
{
    std::vector<THufprotokollPferd> pferde;
    // DISTINCT lists each horse once, however many protocol rows it has. Rows with
    // verbindbeschlag.id 0 are left out, and the names are sorted with the DEUTSCH collation.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT DISTINCT pferd.id, pferd.name FROM verbindbeschlag, pferd WHERE (verbindbeschlag.id <> 0)"
                       " AND (verbindbeschlag.auftragindex = ?1) AND (pferd.id = verbindbeschlag.pferdindex)"
                       " ORDER BY pferd.name COLLATE DEUTSCH"),
        {auftragId});
    for (; !t->istEnde(); t->naechster()) pferde.push_back({t->feldAlsInt64("id"), t->feldAlsText("name")});
    return pferde;
}

QString hufprotokollFuerRechnung(TDBase& db, qint64 auftragId, qint64 pferdId)
{
    QString sql = QStringLiteral("SELECT pferd.name AS pferd_name, verbindbeschlag.* FROM verbindbeschlag, pferd"
                                 " WHERE (verbindbeschlag.auftragindex = ?1) AND (pferd.id = verbindbeschlag.pferdindex)");
    QVariantList parameter{auftragId};
    // A pferdId below 1 means no horse is chosen, so the first protocol row by id of any horse is
    // used; 1 or more adds the horse as the second parameter.
    if (pferdId >= 1) {
        sql += QStringLiteral(" AND (verbindbeschlag.pferdindex = ?2)");
        parameter << pferdId;
    }
    const auto t = db.oeffneAbfrage(sql + QStringLiteral(" ORDER BY verbindbeschlag.id"), parameter);
    if (t->istEnde()) return {};
    // Only the first row by id is read; its horse name heads the summary.
    QStringList zeilen{_("Hufprotokoll") + QLatin1Char(' ') + _("für") + QLatin1Char(' ') + t->feldAlsText("pferd_name")};
    // Each digit present in hufprotokollaufrechnung switches on one item, and items always print
    // in table order. For example, "71" prints "alter Hufbeschlag" before "nächster Termin";
    // digits outside 1..7 are ignored.
    static const struct {
        char ziffer;
        const char* spalte;
        const char* titel;
    } kPunkte[] = {{'1', "besonderheitenalt", "alter Hufbeschlag"}, {'2', "strahlfaeule", "Strahlfäule"},
                   {'3', "hornqualitaet", "Hornqualität"},        {'4', "bemerkung", "Bemerkung"},
                   {'5', "besonderheiten", "Besonderheiten"},     {'6', "pflegehinweis", "Pflegehinweis"},
                   {'7', "naechstertermin", "nächster Termin"}};
    for (const auto& p : kPunkte) {
        if (!hufprotokollaufrechnung.contains(QLatin1Char(p.ziffer))) continue;
        QString wert;
        // Item 7 is a day number, printed as date and time unless it is 0. The other items are
        // trimmed text, and an empty value adds no line.
        if (p.ziffer == '7')
            wert = t->feldAlsFloat(p.spalte) != 0 ? datumUndZeit(t->feldAlsFloat(p.spalte)) : QString();
        else
            wert = t->feldAlsText(p.spalte).trimmed();
        if (!wert.isEmpty()) zeilen << _(p.titel) + QStringLiteral(": ") + wert;
    }
    return zeilen.join(QLatin1Char('\n'));
}

TOffeneRechnungen holeOffeneRechnungen(TDBase& db, qint64 kundeId, qint64 ausserAuftrag)
{
    TOffeneRechnungen r;
    // ?1 is the working date minus the first dunning interval, so with 14 days only invoices
    // printed more than 14 days before it are listed. ?3 keeps the invoice being printed out of
    // its own list.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT id, gedrucktam, rechnungsnr FROM auftrag WHERE (papierkorb = 0) AND (abgerechnet = -1)"
                       " AND (gedrucktam < ?1) AND (gedrucktam > 0.0) AND (bezahlt IS NOT -1) AND (storniert IS NOT 1)"
                       " AND (auftragstyp IS NOT -99) AND (besitzerindex = ?2) AND (id <> ?3) ORDER BY gedrucktam ASC"),
        {datumPlusTage(-Mahnstufe[0], tdArbeitsdatum.datum), kundeId, ausserAuftrag});
    QStringList eintraege;
    for (; !t->istEnde(); t->naechster()) {
        // Each line's open amount comes from berechneAuftragsSummen, so every listed invoice costs
        // its own sums calculation.
        const TAuftragsSummen s = berechneAuftragsSummen(db, t->feldAlsInt64("id"));
        eintraege << QStringLiteral("%1: %2 (%3 %4)")
                         .arg(datumZuText(t->feldAlsFloat("gedrucktam")), t->feldAlsText("rechnungsnr"),
                              betragZuText(s.offen()), waehrungsText(s.waehrung));
    }
    r.anzahl = int(eintraege.size());
    r.text = eintraege.join(QLatin1Char('\n'));
    return r;
}

QString rechnungsFormularName(TDBase& db, const std::vector<aDruckList>& auftraege)
{
    const QString vorgabe = QStringLiteral("lstRechnung.qr2");
    // An empty list, or any order whose caption differs from the first one's, falls back to the
    // default template.
    if (auftraege.empty()) return vorgabe;
    for (const aDruckList& a : auftraege)
        if (a.titel != auftraege.front().titel) return vorgabe;
    // The LEFT JOIN yields an empty name when the first order's type has no row or no report,
    // which again means the default.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT zauftragstyp.report FROM auftrag LEFT JOIN zauftragstyp"
                       " ON auftrag.auftragstyp = zauftragstyp.nid WHERE auftrag.id = ?1"),
        {auftraege.front().id});
    const QString name = t->istEnde() ? QString() : t->feldAlsText("report").trimmed();
    // The name comes from the data: only a bare template name counts.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.startsWith(QLatin1Char('.')) || !name.endsWith(QLatin1String(".qr2"), Qt::CaseInsensitive))
        return vorgabe;
    return name;
}

bool istAngebot(const TDBTable& auftrag)
{
    const QString art = auftrag.feldAlsText("sAuftyp");
    // The order's type text is tested with enthaeltInEinerSprache, the same test the invoice
    // filler applies to its stored titles.
    return enthaeltInEinerSprache(art, QStringLiteral("Angebot"));
}

QString preisText(double preis)
{
    // Prices keep at least two decimals: Nachkommastellen 3 gives three, while 0 or 1 give two.
    return betragZuText(preis, qMax(2, Nachkommastellen));
}

QString satzText(double satz)
{
    return betragZuText(satz, 1);
}

QString anzahlText(double anzahl)
{
    return zahlZuText(anzahl);
}
