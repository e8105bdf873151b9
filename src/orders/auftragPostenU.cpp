#include "auftragPostenU.h"

#include "artikelU.h"
#include "auftragSummenU.h"
#include "auftragU.h"
#include "auftragsartU.h"
#include "leistgruppeU.h"
#include "preisU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uTranslate.h"

#include <map>

namespace {

// What the lines need of their order.
struct TAuftragsRahmen {
    int stufe = 1;
    int waehrung = 0;
    TKundenUst ust;
    bool abgerechnet = false;
    bool gesperrt = false;
    TSummenRahmen summen;
};

TAuftragsRahmen ladeRahmen(TDBase& db, qint64 auftragId)
{
    // The order with what its totals need, the text of its type and its
    // customer's rates in one read.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT a.npreisstufe, a.waehrung, a.abgerechnet, a.nfibu, a.mwst, a.auftragstyp, a.skonto, "
                       "a.davonbezahlt, "
                       "(SELECT text FROM zauftragstyp WHERE nid = a.auftragstyp) AS typtext, "
                       "b.id AS kunde, b.ust1, b.ust2 "
                       "FROM auftrag a LEFT JOIN besitzer b ON b.id = a.besitzerindex WHERE a.id = ?1 LIMIT 1"),
        {auftragId});
    if (t->istEnde())
        throw EFehler(_("Datensatz nicht gefunden!"));
    TAuftragsRahmen r;
    r.stufe = gueltigePreisstufe(t->feldAlsInt("npreisstufe"));
    r.waehrung = t->feldAlsInt("waehrung");
    if (!istLieferantenTyp(t->feldAlsText("typtext")) && !t->istNull("kunde"))
        r.ust = kundenUst(*t);
    r.abgerechnet = t->feldAlsInt("abgerechnet") != 0;
    r.gesperrt = r.abgerechnet || t->feldAlsInt("nfibu") != 0;
    r.summen = summenRahmen(*t);
    return r;
}

void pruefeSperre(const TAuftragsRahmen& rahmen, bool trotzSperre)
{
    if (rahmen.gesperrt && !trotzSperre)
        throw EFehler(_("Der Vorgang ist abgerechnet oder gebucht und kann nicht mehr geändert werden."));
}

// A line about to be written, one per rate for a group.
struct TNeueZeile {
    QString bezeichnung;
    QString nr;
    int position = 0;
    double preis = 0;
    double mwst = 0;
    int dauer = 0;
};

// The lines of a catalogue item; nothing when its row is gone.
std::optional<std::vector<TNeueZeile>> katalogZeilen(TDBase& db, int typ, qint64 index, const TAuftragsRahmen& rahmen)
{
    std::vector<TNeueZeile> zeilen;
    if (typ == 0) {
        const auto g = db.oeffneAbfrage(
            QStringLiteral("SELECT bezeichnung, nr, position FROM leistgruppen WHERE id = ?1"), {index});
        if (g->istEnde())
            return std::nullopt;
        for (const TGruppenPreis& teil : berechneGruppenPreiseJeSatz(db, index, rahmen.stufe, rahmen.ust))
            zeilen.push_back({g->feldAlsText("bezeichnung"), g->feldAlsText("nr"), g->feldAlsInt("position"),
                              rahmen.waehrung != 0 ? teil.preisEuro : teil.preis, teil.mwst, teil.arbeitsdauer});
        return zeilen;
    }
    const TKatalog katalog = typ == 2 ? TKatalog::Artikel : TKatalog::Leistung;
    const QString sql = QStringLiteral("SELECT bezeichnung, nr, position, mwst, %1 AS dauer, %2 AS preis FROM %3 WHERE id = ?1")
                            .arg(typ == 2 ? QStringLiteral("0") : QStringLiteral("arbeitsdauer"),
                                 preisSpalteFuerWaehrung(katalog, rahmen.stufe, rahmen.waehrung),
                                 typ == 2 ? QStringLiteral("artikel") : QStringLiteral("leistungen"));
    const auto t = db.oeffneAbfrage(sql, {index});
    if (t->istEnde())
        return std::nullopt;
    zeilen.push_back({t->feldAlsText("bezeichnung"), t->feldAlsText("nr"), t->feldAlsInt("position"),
                      t->feldAlsFloat("preis"), kundenMwSt(t->feldAlsFloat("mwst"), rahmen.ust), t->feldAlsInt("dauer")});
    return zeilen;
}

// A line already written, with what its stock's booking needs.
struct TVorhandeneZeile {
    qint64 id = 0;
    double anzahl = 0;
    double mwst = 0;
};

// The lines of one item on one horse link: one, or one per rate of a group.
struct TZeilenGruppe {
    qint64 auftragId = 0;
    int typ = 0;
    qint64 index = 0;
    std::vector<TVorhandeneZeile> zeilen;
};

// The lines on one horse link by item (kind, catalogue id), each item's in id
// order: an item added again counts these up.
using TZeilenDerVerbindung = std::map<std::pair<qint64, qint64>, std::vector<TVorhandeneZeile>>;

TZeilenDerVerbindung zeilenDerVerbindung(TDBase& db, qint64 auftragId, qint64 vbId)
{
    TZeilenDerVerbindung zeilen;
    const auto t = db.oeffneAbfrage(
        // Only whole numbers name an item, as only they equal the ids asked
        // for; read as expressions, they come whole (a declared integer
        // column is read as 32 bits).
        QStringLiteral("SELECT id, anzahl, mwst, typ + 0 AS art, [index] + 0 AS posten FROM verbindauftrag WHERE auftragindex = ?1 "
                       "AND +nvbauftragindex = ?2 AND typ = CAST(typ AS INTEGER) AND [index] = CAST([index] AS INTEGER) "
                       "ORDER BY id"),
        {auftragId, vbId});
    for (; !t->istEnde(); t->naechster())
        zeilen[{t->feldAlsInt64("art"), t->feldAlsInt64("posten")}].push_back(
            {t->feldAlsInt64("id"), t->feldAlsFloat("anzahl"), t->feldAlsFloat("mwst")});
    return zeilen;
}

// The line and, for a group, its other rate lines.
TZeilenGruppe zeilenMitGeschwistern(TDBase& db, qint64 zeilenId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT auftragindex, nvbauftragindex, typ, [index], anzahl, mwst FROM verbindauftrag WHERE id = ?1"),
        {zeilenId});
    if (t->istEnde())
        throw EFehler(_("Datensatz nicht gefunden!"));
    TZeilenGruppe gruppe{t->feldAlsInt64("auftragindex"), t->feldAlsInt("typ"), t->feldAlsInt64("index"), {}};
    if (gruppe.typ == 0)
        gruppe.zeilen = zeilenDerVerbindung(db, gruppe.auftragId, t->feldAlsInt64("nvbauftragindex"))[{0, gruppe.index}];
    else
        gruppe.zeilen = {{zeilenId, t->feldAlsFloat("anzahl"), t->feldAlsFloat("mwst")}};
    return gruppe;
}

// The stock of a line of this kind and item: an article's own, a group's
// articles of the line's rate.
void bucheLager(TDBase& db, int typ, qint64 index, double mwst, const TAuftragsRahmen& rahmen, double differenz)
{
    if (differenz == 0.0)
        return;
    if (typ == 2) {
        bucheLagerAb(db, index, differenz);
    } else if (typ == 0) {
        TTransaktion transaktion(db, TTransaktion::Teil);
        for (const TGruppenGlied& g : gliederDerZeile(db, index, rahmen.stufe, rahmen.ust, mwst))
            if (g.artikel)
                bucheLagerAb(db, g.index, differenz * g.anzahl);
        transaktion.bestaetige();
    }
}

// A written line of the item counted anew, its stock booked by the
// difference with the order's frame at hand.
void setzeAnzahl(TDBase& db, int typ, qint64 index, const TVorhandeneZeile& zeile, double neu,
                 const TAuftragsRahmen& rahmen)
{
    bucheLager(db, typ, index, zeile.mwst, rahmen, neu - zeile.anzahl);
    aendereZeile(db, QStringLiteral("verbindauftrag"), QStringLiteral("id"), zeile.id,
                 TDatensatz().setze(QStringLiteral("anzahl"), neu));
}

}  // namespace

std::vector<qint64> fuegePostenHinzu(TDBase& db, qint64 auftragId, qint64 vbId, int typ, qint64 index, double anzahl,
                                     bool trotzSperre)
{
    return fuegePostenHinzu(db, auftragId, vbId, {{typ, index, anzahl}}, trotzSperre);
}

std::vector<qint64> fuegePostenHinzu(TDBase& db, qint64 auftragId, qint64 vbId, const std::vector<TNeuerPosten>& posten,
                                     bool trotzSperre)
{
    if (posten.empty())
        return {};
    // An operation of its own, or a step of an order's making (profile
    // lines); the order is read under its lock.
    TTransaktion transaktion(db, TTransaktion::Teil);
    const TAuftragsRahmen rahmen = ladeRahmen(db, auftragId);
    pruefeSperre(rahmen, trotzSperre);
    if (vbId <= 0)
        vbId = erstePferdVerbindung(db, auftragId);

    std::vector<qint64> ids;
    // Kept as the lines are written: an item named twice counts its first line up.
    TZeilenDerVerbindung vorhanden = zeilenDerVerbindung(db, auftragId, vbId);
    for (const TNeuerPosten& p : posten) {
        auto& zeilen = vorhanden[{qint64(p.typ), p.index}];
        if (!zeilen.empty()) {
            for (TVorhandeneZeile& z : zeilen) {
                setzeAnzahl(db, p.typ, p.index, z, z.anzahl + p.anzahl, rahmen);
                z.anzahl += p.anzahl;
                ids.push_back(z.id);
            }
            continue;
        }
        const auto neu = katalogZeilen(db, p.typ, p.index, rahmen);
        if (!neu) {
            if (p.auslassenWennFehlt)
                continue;
            throw EFehler(_("Datensatz nicht gefunden!"));
        }
        for (const TNeueZeile& z : *neu) {
            const qint64 id = fuegeDatensatzEin(db, QStringLiteral("verbindauftrag"), QStringLiteral("id"),
                                                TDatensatz()
                                                    .setze(QStringLiteral("auftragindex"), auftragId)
                                                    .setze(QStringLiteral("nvbauftragindex"), vbId)
                                                    .setze(QStringLiteral("typ"), p.typ)
                                                    .setze(QStringLiteral("index"), p.index)
                                                    .setze(QStringLiteral("position"), z.position)
                                                    .setze(QStringLiteral("nr"), z.nr)
                                                    .setze(QStringLiteral("bezeichnung"), z.bezeichnung)
                                                    .setze(QStringLiteral("anzahl"), p.anzahl)
                                                    .setze(QStringLiteral("preis"), z.preis)
                                                    .setze(QStringLiteral("mwst"), z.mwst)
                                                    .setze(QStringLiteral("dauer"), z.dauer));
            bucheLager(db, p.typ, p.index, z.mwst, rahmen, p.anzahl);
            if (p.typ == 0 && rahmen.abgerechnet)
                friereGruppenEin(db, auftragId, id);
            zeilen.push_back({id, p.anzahl, z.mwst});
            ids.push_back(id);
        }
    }
    // Adding lines changes none of the frame's columns. The totals are the
    // last lines' sum, written once: nothing reads them in between.
    if (!ids.empty())
        speichereAuftragsSummen(db, auftragId, rahmen.summen);
    transaktion.bestaetige();
    return ids;
}

void aenderePostenAnzahl(TDBase& db, qint64 zeilenId, double neueAnzahl, bool trotzSperre)
{
    TTransaktion transaktion(db);
    const TZeilenGruppe gruppe = zeilenMitGeschwistern(db, zeilenId);
    const TAuftragsRahmen rahmen = ladeRahmen(db, gruppe.auftragId);
    pruefeSperre(rahmen, trotzSperre);
    for (const TVorhandeneZeile& z : gruppe.zeilen)
        setzeAnzahl(db, gruppe.typ, gruppe.index, z, neueAnzahl, rahmen);
    speichereAuftragsSummen(db, gruppe.auftragId, rahmen.summen);
    transaktion.bestaetige();
}

void loeschePosten(TDBase& db, qint64 zeilenId, bool trotzSperre)
{
    TTransaktion transaktion(db);
    const TZeilenGruppe gruppe = zeilenMitGeschwistern(db, zeilenId);
    const TAuftragsRahmen rahmen = ladeRahmen(db, gruppe.auftragId);
    pruefeSperre(rahmen, trotzSperre);
    for (const TVorhandeneZeile& z : gruppe.zeilen) {
        bucheLager(db, gruppe.typ, gruppe.index, z.mwst, rahmen, -z.anzahl);
        db.fuehreSqlAus(QStringLiteral("DELETE FROM verbindauftrag WHERE id = %1").arg(z.id));
    }
    speichereAuftragsSummen(db, gruppe.auftragId, rahmen.summen);
    transaktion.bestaetige();
}

namespace {

// The lines of the order that no page of the links shows, as a condition
// whose parameters follow the order id (?1).
QString postenOhneSeiteBedingung(const QList<qint64>& seitenVerbindungen, QVariantList& werte)
{
    QStringList platzhalter;
    for (const qint64 v : seitenVerbindungen) {
        platzhalter << QStringLiteral("?%1").arg(werte.size() + 1);
        werte << v;
    }
    return QStringLiteral("(nvbauftragindex IS NULL OR nvbauftragindex NOT IN (%1))")
        .arg(platzhalter.join(QLatin1Char(',')));
}

}  // namespace

TPostenSeitenSQL postenSeitenSQL(qint64 auftragId, qint64 verbindung, const QList<qint64>& seitenVerbindungen,
                                 bool nachPosition)
{
    const QString ordnung = nachPosition ? QStringLiteral(" ORDER BY position, id") : QStringLiteral(" ORDER BY rowid");
    if (verbindung > 0)
        return {QStringLiteral("SELECT * FROM verbindauftrag WHERE auftragindex = ?1 AND nvbauftragindex = ?2") + ordnung,
                {auftragId, verbindung}};
    QVariantList werte{auftragId};
    const QString ohneSeite = postenOhneSeiteBedingung(seitenVerbindungen, werte);
    return {QStringLiteral("SELECT * FROM verbindauftrag WHERE auftragindex = ?1 AND ") + ohneSeite + ordnung, werte};
}

bool hatPostenOhneSeite(TDBase& db, qint64 auftragId, const QList<qint64>& seitenVerbindungen)
{
    QVariantList werte{auftragId};
    const QString ohneSeite = postenOhneSeiteBedingung(seitenVerbindungen, werte);
    return !db.oeffneAbfrage(
                  QStringLiteral("SELECT 1 FROM verbindauftrag WHERE auftragindex = ?1 AND ") + ohneSeite +
                      QStringLiteral(" LIMIT 1"),
                  werte)
                ->istEnde();
}

std::optional<qint64> verbindungDerZeile(TDBase& db, qint64 zeilenId)
{
    const auto z =
        db.oeffneAbfrage(QStringLiteral("SELECT nvbauftragindex FROM verbindauftrag WHERE id = ?1"), {zeilenId});
    if (z->istEnde())
        return std::nullopt;
    return z->feldAlsInt64("nvbauftragindex");
}
