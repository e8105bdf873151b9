/*
 * Reads, writes and links hoof protocols, each one row of verbindbeschlag. zeileVon turns a
 * protocol into the columns to write, hufSpalte names the per-hoof columns, and ladeHufprotokoll
 * reads the same names back. schreibeHufprotokoll inserts a new row, or loads the stored row and
 * writes only the columns that differ. verknuepfeHufprotokoll needs the id that writing produced,
 * so it comes after schreibeHufprotokoll. The covered hooves are stored inverted: hufeZuWert
 * writes them and wertZuHufe reads them back.
 */
#include "hufprotokollU.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uKontext.h"

#include <QList>
#include <cmath>

namespace {

// Used only for insert and update; the SELECT and UPDATE statements below spell the table name
// out.
const QString kTabelle = QStringLiteral("verbindbeschlag");

// The per-hoof columns: VL has no suffix.
const std::array<const char*, 4> kEndungen = {"", "_vr", "_hl", "_hr"};

// huf must be 0 to 3, the index into kEndungen: ("hufbreite", 2) gives "hufbreite_hl",
// ("zehenwandwinkel", 0) gives "zehenwandwinkel", ("zehenwandwinkel", 1) gives "zw_vr".
QString hufSpalte(const char* wert, int huf)
{
    // The toe wall angle of the other hooves is kept as zw_vr ….
    if (huf > 0 && QLatin1String(wert) == QLatin1String("zehenwandwinkel"))
        return QStringLiteral("zw") + QLatin1String(kEndungen[std::size_t(huf)]);
    return QLatin1String(wert) + QLatin1String(kEndungen[std::size_t(huf)]);
}

// Leaves out id, pferdindex and naechsterTermin, so an update never moves a protocol to another
// horse or touches the next appointment. Both sides of the change comparison are built here, so
// their columns line up.
TDatensatz zeileVon(const THufprotokoll& p)
{
    TDatensatz z;
    // A datumBis of 0 or less is stored as NULL, not as 0.
    z.setze(QStringLiteral("datum"), p.datum)
        .setze(QStringLiteral("datumbis"), p.datumBis > 0 ? QVariant(p.datumBis) : QVariant())
        .setze(QStringLiteral("ppn_name"), p.ppnName)
        .setze(QStringLiteral("tierart"), p.tierart)
        .setze(QStringLiteral("geschlecht"), p.geschlecht)
        .setze(QStringLiteral("alter"), p.alter)
        .setze(QStringLiteral("id_pferd"), p.pferdNr)
        .setze(QStringLiteral("behandlung"), p.behandlung)
        .setze(QStringLiteral("besonderheitenAlt"), p.diagnose)
        .setze(QStringLiteral("bemerkung"), p.bemerkung)
        .setze(QStringLiteral("edit_huf1_4"), hufeZuWert(p.hufe));
    for (int h = 0; h < 4; ++h) {
        const THufDaten& d = p.huf[std::size_t(h)];
        z.setze(hufSpalte("zehenwandwinkel", h), d.zehenwandwinkel)
            .setze(hufSpalte("hufbreite", h), d.hufbreite)
            .setze(hufSpalte("strahlfaeule", h), d.strahlfaeule)
            .setze(hufSpalte("hornqualitaet", h), d.hornqualitaet)
            .setze(hufSpalte("eisengroesse", h), d.eisengroesse)
            .setze(hufSpalte("eisenart", h), d.eisenart);
    }
    // A missing staff member (0 or negative) is stored as -1.
    z.setze(QStringLiteral("id_mit"), p.mitarbeiter > 0 ? p.mitarbeiter : -1)
        .setze(QStringLiteral("besonderheiten"), p.besonderheiten)
        .setze(QStringLiteral("pflegehinweis"), p.pflegehinweis);
    return z;
}

}  // namespace

// Only bits 0 to 3 count: VL+VR (3) gives 252, all four (15) give 240, none gives 255.
int hufeZuWert(int hufe)
{
    return 255 - (hufe & hufAlle);
}

int wertZuHufe(int gespeichert)
{
    // 0 means a row written before the column existed and reads as VL alone: 255-254 = 1.
    if (gespeichert == 0)
        gespeichert = 254;
    // 240 gives 15 (all four) and 255 gives 0; the mask drops any bits above HR.
    return (255 - gespeichert) & hufAlle;
}

// Returns nullopt when no row has this id. It also reads pferdindex and naechstertermin, which
// zeileVon never writes.
std::optional<THufprotokoll> ladeHufprotokoll(TDBase& db, qint64 id)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM verbindbeschlag WHERE id = ?1"), {id});
    if (t->istEnde())
        return std::nullopt;
    THufprotokoll p;
    p.id = id;
    p.pferd = t->feldAlsInt("pferdindex");
    p.datum = t->feldAlsFloat("datum");
    p.datumBis = t->feldAlsFloat("datumbis");
    p.ppnName = t->feldAlsText("ppn_name");
    p.tierart = t->feldAlsText("tierart");
    p.geschlecht = t->feldAlsText("geschlecht");
    p.alter = t->feldAlsText("alter");
    p.pferdNr = t->feldAlsText("id_pferd");
    p.behandlung = t->feldAlsText("behandlung");
    p.diagnose = t->feldAlsText("besonderheitenalt");
    p.besonderheiten = t->feldAlsText("besonderheiten");
    p.pflegehinweis = t->feldAlsText("pflegehinweis");
    p.bemerkung = t->feldAlsText("bemerkung");
    p.mitarbeiter = t->feldAlsInt64("id_mit");
    // Goes through wertZuHufe, so the 0 of old rows comes back as VL.
    p.hufe = wertZuHufe(t->feldAlsInt("edit_huf1_4"));
    for (int h = 0; h < 4; ++h) {
        THufDaten& d = p.huf[std::size_t(h)];
        // The Latin-1 temporary lives until the end of the full expression, so the pointer passed
        // to feldAlsText stays valid for that call.
        const auto text = [&](const char* wert) { return t->feldAlsText(hufSpalte(wert, h).toLatin1().constData()); };
        d.zehenwandwinkel = text("zehenwandwinkel");
        d.hufbreite = text("hufbreite");
        d.strahlfaeule = text("strahlfaeule");
        d.hornqualitaet = text("hornqualitaet");
        d.eisengroesse = text("eisengroesse");
        d.eisenart = text("eisenart");
    }
    p.naechsterTermin = t->feldAlsFloat("naechstertermin");
    return p;
}

// When two protocols share a date, the higher id counts as newer.
qint64 neuestesHufprotokoll(TDBase& db, int pferdId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT id FROM verbindbeschlag WHERE pferdindex = ?1 ORDER BY datum DESC, id DESC LIMIT 1"),
        {pferdId});
    return t->istEnde() ? 0 : t->feldAlsInt64("id");
}

// Taken by value, so the caller's protocol stays as it is. An id of 0 makes the next
// schreibeHufprotokoll insert a new row.
THufprotokoll alsVorlage(THufprotokoll p)
{
    p.id = 0;
    p.datum = 0;
    p.datumBis = 0;
    p.naechsterTermin = 0;
    return p;
}

void schreibeHufprotokoll(TDBase& db, THufprotokoll& p)
{
    // pferdindex is added only on insert, since zeileVon does not carry it.
    if (p.id == 0) {
        p.id = fuegeDatensatzEin(db, kTabelle, QStringLiteral("id"),
                                 zeileVon(p).setze(QStringLiteral("pferdindex"), p.pferd));
        // An id of 0 from the insert means it failed; the engine's last error is raised.
        if (p.id == 0)
            throw EFehler(db.letzterFehler());
    } else {
        // Only what differs from the protocol as stored and loaded: saved
        // unchanged, nothing is written (an empty field stays NULL).
        const std::optional<THufprotokoll> gespeichert = ladeHufprotokoll(db, p.id);
        // When the stored row is gone, every column of zeileVon is written.
        const TDatensatz zeile = gespeichert ? nurGeaenderte(zeileVon(*gespeichert), zeileVon(p)) : zeileVon(p);
        if (!aendereDatensatz(db, kTabelle, QStringLiteral("id"), p.id, zeile))
            throw EFehler(db.letzterFehler());
    }
}

// Each value is spliced into the SQL as a literal number. amTag limits the linked horse lines to
// the protocol's calendar day: datum 45000.6 gives termin >= 45000 and termin < 45001.
void verknuepfeHufprotokoll(TDBase& db, const THufprotokoll& p, const QString& herkunft)
{
    // Every value below is a number the program made, written as its literal.
    const QString id = QString::number(p.id);
    const QString pferd = QString::number(p.pferd);
    const QString amTag = QStringLiteral("(termin >= %1) AND (termin < %2)")
                              .arg(sqlWert(std::floor(p.datum)), sqlWert(std::floor(p.datum) + 1));
    const auto setzeAuftrag = [&](qint64 auftrag) {
        db.fuehreSqlAus(QStringLiteral("UPDATE verbindbeschlag SET auftragindex = %1 WHERE id = %2").arg(QString::number(auftrag), id));
    };
    const auto verknuepfeZeile = [&](const char* tabelle, const char* spalte, qint64 satz) {
        db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET nhufprotokoll = %2 WHERE (%3 = %4) AND (npferdindex = %5) AND %6")
                            .arg(QLatin1String(tabelle), id, QLatin1String(spalte), QString::number(satz), pferd, amTag));
    };
    const TKontext ursprung = TKontext::ausText(herkunft);
    // From an appointment: the appointment takes the protocol, then its order (nvorgang) is
    // linked, but only when it has one above 0.
    if (ursprung.art == TKontextArt::Terminplaner) {
        const qint64 termin = ursprung.id;
        db.fuehreSqlAus(QStringLiteral("UPDATE termine SET nhufprotokoll = %1 WHERE id = %2").arg(id, QString::number(termin)));
        const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nvorgang FROM termine WHERE id = ?1"), {termin});
        // A missing appointment row counts as no order.
        const qint64 auftrag = t->istEnde() ? 0 : t->feldAlsInt64("nvorgang");
        if (auftrag > 0) {
            setzeAuftrag(auftrag);
            verknuepfeZeile("vbauftragpferd", "nauftragindex", auftrag);
        }
    } else if (ursprung.art == TKontextArt::Vorgang) {
        const qint64 auftrag = ursprung.id;
        verknuepfeZeile("vbauftragpferd", "nauftragindex", auftrag);
        setzeAuftrag(auftrag);
        db.fuehreSqlAus(QStringLiteral("UPDATE termine SET nhufprotokoll = %1 WHERE nvorgang = %2").arg(id, QString::number(auftrag)));
    } else if (ursprung.art == TKontextArt::Kassenbuch) {
        verknuepfeZeile("vbkassepferd", "nkasseindex", ursprung.id);
    } else if (ursprung.art == TKontextArt::Pferd) {
        setzeAuftrag(-1);
    }
}

// kasse picks the cash table or the order table; nullopt when no line has this nid.
std::optional<THufprotokollZeile> holeProtokollZeile(TDBase& db, bool kasse, qint64 zeilenId)
{
    const auto t = db.oeffneAbfrage(kasse ? QStringLiteral("SELECT npferdindex, termin, nhufprotokoll FROM vbkassepferd WHERE nid = ?1")
                                          : QStringLiteral("SELECT npferdindex, termin, nhufprotokoll FROM vbauftragpferd WHERE nid = ?1"),
                                    {zeilenId});
    if (t->istEnde())
        return std::nullopt;
    return THufprotokollZeile{t->feldAlsInt("npferdindex"), t->feldAlsFloat("termin"),
                              t->feldAlsInt64("nhufprotokoll")};
}

QList<TAuftragsPferdZeile> holeAuftragsPferdZeilen(TDBase& db, qint64 auftragId)
{
    // The join keeps only lines whose horse exists in pferd. They are sorted by name under the
    // DEUTSCH collation, then by date.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT vbauftragpferd.nid, npferdindex, vbauftragpferd.termin, nhufprotokoll, pferd.name "
                       "FROM vbauftragpferd, pferd WHERE (nauftragindex = ?1) AND (pferd.id = vbauftragpferd.npferdindex) "
                       "ORDER BY pferd.name COLLATE DEUTSCH, vbauftragpferd.termin"),
        {auftragId});
    QList<TAuftragsPferdZeile> zeilen;
    for (; !t->istEnde(); t->naechster())
        zeilen << TAuftragsPferdZeile{t->feldAlsInt64("nid"), t->feldAlsInt("npferdindex"),
                                      t->feldAlsText("name"), t->feldAlsFloat("termin"),
                                      t->feldAlsInt64("nhufprotokoll")};
    return zeilen;
}
