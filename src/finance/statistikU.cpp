#include "statistikU.h"

#include "kasseU.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uSchema.h"
#include "uTranslate.h"

#include <QDate>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstring>
#include <map>
#include <vector>

quint8 nStatistikTyp = 1;
quint16 nStatistikJahr = 0;

namespace {

constexpr int kTypen[kAnzahlStatistiken] = {1, 0, 2, 3, 4, 5, 6, -1, 7};

QString uebersicht(const QString& was)
{
    return _("Übersicht") + QLatin1Char(' ') + was;
}

// The rows of one year: from 1 January on, before 1 January of the next, so
// entries with a time of day on 31 December count too.
TSqlBedingung jahresFilter(const QString& spalte, int jahr)
{
    if (jahr <= 0) return {};
    return {QStringLiteral("(%1 >= ? AND %1 < ?)").arg(spalte),
            {tagesnummerAusDatum(QDate(jahr, 1, 1)), tagesnummerAusDatum(QDate(jahr + 1, 1, 1))}};
}

// The stored amount of a row in cents of the main currency: an amount in the
// other currency is converted with the euro factor before it is added up.
TSqlBedingung centInHauptwaehrung(const QString& betrag, const QString& waehrung)
{
    const int haupt = hauptwaehrungsNummer();
    const double faktor = Eurofaktor1 == 0.0 ? 1.0 : Eurofaktor1;
    // A base-currency amount becomes euro by ÷ factor, a euro amount base currency by × factor.
    const double mal = haupt == 1 ? 1.0 : faktor;
    const double durch = haupt == 1 ? faktor : 1.0;
    return {QStringLiteral("(CASE WHEN (IFNULL(%2, 0) <> 0) = ? THEN cent(%1) ELSE cent(%1 * ? / ?) END)")
                .arg(betrag, waehrung),
            {haupt, mal, durch}};
}

QString monat(const QString& spalte)
{
    return QStringLiteral("CAST(%1 AS INTEGER)").arg(sqlMonat(spalte));
}

QString jahrAusdruck(const QString& spalte)
{
    return QStringLiteral("CAST(%1 AS INTEGER)").arg(sqlJahr(spalte));
}

void haengeBedingungAn(TSqlBedingung& ziel, const TSqlBedingung& teil)
{
    haengeAn(ziel.sql, ziel.parameter, teil);
}

TSqlBedingung postenTop30(TStatistikArt art, int jahr)
{
    const int kind = art == TStatistikArt::Leistungen ? 1 : art == TStatistikArt::Artikel ? 2 : 0;
    TSqlBedingung a{QStringLiteral("SELECT verbindauftrag.bezeichnung AS bezeichnung, COUNT(*) AS anz "
                                   "FROM verbindauftrag, auftrag WHERE (verbindauftrag.auftragindex = auftrag.id) "
                                   "AND (auftrag.papierkorb = 0) AND (verbindauftrag.typ = ?)"),
                    {kind}};
    haengeBedingungAn(a, jahresFilter(QStringLiteral("auftrag.termin"), jahr));
    a.sql += QStringLiteral(" GROUP BY verbindauftrag.bezeichnung ORDER BY COUNT(*) DESC, verbindauftrag.bezeichnung LIMIT 30");
    return a;
}

// Summed per date first, in the order of idx_auftrag_termin_betrag (no sort):
// the month and year are then worked out once per date, not once per order.
TSqlBedingung auftraegeProMonat(int jahr)
{
    const TSqlBedingung cent = centInHauptwaehrung(QStringLiteral("rechbetrag"), QStringLiteral("waehrung"));
    TSqlBedingung tage{QStringLiteral("SELECT termin AS tag, SUM(%1) AS summe FROM auftrag WHERE (papierkorb = 0)").arg(cent.sql),
                       cent.parameter};
    haengeBedingungAn(tage, jahresFilter(QStringLiteral("termin"), jahr));
    tage.sql += QStringLiteral(" GROUP BY termin");
    return {QStringLiteral("SELECT %1 AS m, %2 AS j, SUM(summe) AS summe FROM (%3) GROUP BY j, m ORDER BY j, m")
                .arg(monat(QStringLiteral("tag")), jahrAusdruck(QStringLiteral("tag")), tage.sql),
            tage.parameter};
}

// The three series of the profitability: cash income (without the opening
// stock), paid orders, cash expenses (negative).
QList<TSqlBedingung> rentabilitaet(TDBase& db, int jahr)
{
    const QString m = monat(QStringLiteral("termin"));
    const QString j = jahrAusdruck(QStringLiteral("termin"));
    const QString gruppe = jahr > 0 ? QStringLiteral(" GROUP BY j, m ORDER BY j, m") : QStringLiteral(" GROUP BY j ORDER BY j");
    const TSqlBedingung kassenCent = centInHauptwaehrung(QStringLiteral("betrag"), QStringLiteral("waehrung"));
    const TSqlBedingung auftragCent = centInHauptwaehrung(QStringLiteral("rechbetrag"), QStringLiteral("auftrag.waehrung"));
    const QString kopf = QStringLiteral("SELECT %1 AS m, %2 AS j, ").arg(m, j);

    // The opening stock in every language it may have been saved in.
    const QStringList anfang = anfangsbestandTexte();
    QStringList platz;
    QVariantList anfangWerte;
    for (const QString& text : anfang) {
        platz << QStringLiteral("?");
        anfangWerte << text;
    }
    TSqlBedingung eingang{kopf + QStringLiteral("SUM(%1) AS summe FROM kasse WHERE (papierkorb = 0) AND (neinaus = 0) "
                                                "AND (IFNULL(bezeichnung, '') NOT IN (%2))")
                                     .arg(kassenCent.sql, platz.join(QLatin1Char(','))),
                          kassenCent.parameter + anfangWerte};
    TSqlBedingung rechnungen{kopf + QStringLiteral("SUM(%1) AS summe FROM auftrag WHERE ").arg(auftragCent.sql),
                             auftragCent.parameter};
    const TSqlBedingung bezahlt = bezahltFilter(db, kZahlartEinstellungen);
    rechnungen.sql += bezahlt.sql;
    rechnungen.parameter += bezahlt.parameter;
    TSqlBedingung ausgang{kopf + QStringLiteral("-SUM(%1) AS summe FROM kasse WHERE (papierkorb = 0) AND (neinaus = 1)")
                                     .arg(kassenCent.sql),
                          kassenCent.parameter};
    QList<TSqlBedingung> r{eingang, rechnungen, ausgang};
    for (TSqlBedingung& a : r) {
        haengeBedingungAn(a, jahresFilter(QStringLiteral("termin"), jahr));
        a.sql += gruppe;
    }
    return r;
}

// Cancelled entries (recycle bin) are left out: they are no money.
TSqlBedingung kassenEintraege(int jahr)
{
    const TSqlBedingung cent = centInHauptwaehrung(QStringLiteral("betrag"), QStringLiteral("waehrung"));
    TSqlBedingung a{QStringLiteral("SELECT bezeichnung, SUM(%1) AS bez_summe FROM kasse WHERE (papierkorb = 0)").arg(cent.sql),
                    cent.parameter};
    haengeBedingungAn(a, jahresFilter(QStringLiteral("termin"), jahr));
    a.sql += QStringLiteral(" GROUP BY kasse.bezeichnung ORDER BY bez_summe DESC, bezeichnung LIMIT 30");
    return a;
}

// The orders are summed per customer and year in idx_auftrag_umsatz, in its
// order (the year by the index's own expression); only these sums meet the
// customers' rows.
TSqlBedingung kunden(int jahr)
{
    const TSqlBedingung cent = centInHauptwaehrung(QStringLiteral("rechbetrag"), QStringLiteral("waehrung"));
    TSqlBedingung summen{QStringLiteral("SELECT besitzerindex, %1 AS j, SUM(%2) AS re_summe FROM auftrag "
                                        "WHERE (papierkorb = 0)")
                             .arg(sqlAuftragsJahr(), cent.sql),
                         cent.parameter};
    haengeBedingungAn(summen, jahresFilter(QStringLiteral("+termin"), jahr));
    summen.sql += QStringLiteral(" GROUP BY besitzerindex, j");
    return {QStringLiteral("SELECT besitzer.name AS name, besitzer.vorname AS vorname, besitzer.kundennr AS kundennr, "
                           "SUM(s.re_summe) AS re_summe, s.j AS j FROM (%1) AS s, besitzer "
                           "WHERE (besitzer.id = s.besitzerindex) GROUP BY s.j, besitzer.id "
                           "ORDER BY re_summe DESC, besitzer.name, besitzer.vorname LIMIT 30")
                .arg(summen.sql),
            summen.parameter};
}

// Each member of staff's orders are summed in idx_auftrag_mitarbeiter_umsatz
// (CROSS JOIN: the staff outside, each member's entries one range of the
// index), so no order's row is read and nothing but the few members is sorted.
TSqlBedingung mitarbeiter(int jahr)
{
    const TSqlBedingung cent = centInHauptwaehrung(QStringLiteral("auftrag.rechbetrag"), QStringLiteral("auftrag.waehrung"));
    TSqlBedingung a{QStringLiteral("SELECT mitarbeiter.name AS name, mitarbeiter.vorname AS vorname, SUM(%1) AS re_summe "
                                   "FROM mitarbeiter CROSS JOIN auftrag WHERE (auftrag.mitarbeiterindex = mitarbeiter.id) "
                                   "AND (auftrag.papierkorb = 0)")
                        .arg(cent.sql),
                    cent.parameter};
    haengeBedingungAn(a, jahresFilter(QStringLiteral("+auftrag.termin"), jahr));
    a.sql += QStringLiteral(" GROUP BY mitarbeiter.id ORDER BY mitarbeiter.name, mitarbeiter.vorname LIMIT 30");
    return a;
}

// Days from billing to payment, rounded; an order paid on its billing day
// (or one in the recycle bin) is not a delay. Each customer's orders are
// read in idx_auftrag_umsatz (CROSS JOIN: the customers outside, so each
// customer's row is read once, not once per order); "+" keeps the engine off
// the index on bezahltam, which would read the row of nearly every order.
TSqlBedingung zahlungsmoral(int jahr)
{
    TSqlBedingung a{QStringLiteral("SELECT ROUND(auftrag.bezahltam - auftrag.abgerechnetam) AS diff, besitzer.name AS name, "
                                   "besitzer.vorname AS vorname, besitzer.kundennr AS kundennr FROM besitzer CROSS JOIN auftrag "
                                   "WHERE (besitzer.id = auftrag.besitzerindex) AND (auftrag.papierkorb = 0) "
                                   "AND (auftrag.abgerechnetam > 0) AND (+auftrag.bezahltam > 0) "
                                   "AND (ROUND(auftrag.bezahltam - auftrag.abgerechnetam) >= 1)"),
                    {}};
    haengeBedingungAn(a, jahresFilter(QStringLiteral("auftrag.termin"), jahr));
    a.sql += QStringLiteral(" ORDER BY diff DESC, besitzer.name LIMIT 30");
    return a;
}

// The month's short name in the program's language ("Mär", "Mar"): the
// default locale is the language's (setzeSprachLocale).
QString monatsName(int m)
{
    return QLocale().standaloneMonthName(m, QLocale::ShortFormat);
}

QString personText(const QString& name, const QString& vorname, const QString& nummer)
{
    QString t = nameKommaVorname(name, vorname);
    if (!nummer.isEmpty()) t += QStringLiteral(" (") + nummer + QLatin1Char(')');
    return t;
}

std::unique_ptr<TDBTable> oeffne(TDBase& db, const TSqlBedingung& a)
{
    return db.oeffneAbfrage(a.sql, a.parameter);
}

qint64 ganz(const TDBTable& t, const char* feld)
{
    return qint64(std::llround(t.feldAlsFloat(feld)));
}

// A prepared statement of the connection, finalised when it goes.
class TAnweisung {
public:
    TAnweisung(TDBase& db, const QString& sql, const QVariantList& parameter)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_st, nullptr) != SQLITE_OK)
            throw EFehler(QString::fromUtf8(sqlite3_errmsg(db.handle())));
        for (int i = 0; i < parameter.size(); ++i)
            if (parameter[i].typeId() == QMetaType::Double)
                sqlite3_bind_double(m_st, i + 1, parameter[i].toDouble());
            else
                sqlite3_bind_int64(m_st, i + 1, parameter[i].toLongLong());
    }
    ~TAnweisung() { sqlite3_finalize(m_st); }
    TAnweisung(const TAnweisung&) = delete;
    TAnweisung& operator=(const TAnweisung&) = delete;
    bool zeile() { return sqlite3_step(m_st) == SQLITE_ROW; }
    sqlite3_stmt* st() const { return m_st; }

private:
    sqlite3_stmt* m_st = nullptr;
};

// A text of the order lines as the engine groups and sorts it: NULL before
// texts before blobs, texts and blobs by their bytes.
struct TPostenText {
    int art = SQLITE_NULL;
    QByteArray bytes;
    auto operator<=>(const TPostenText& b) const
    {
        const auto rang = [](int a) { return a == SQLITE_NULL ? 0 : a == SQLITE_TEXT ? 1 : 2; };
        if (rang(art) != rang(b.art)) return rang(art) <=> rang(b.art);
        return bytes.compare(b.bytes) <=> 0;
    }
    bool operator==(const TPostenText& b) const { return (*this <=> b) == 0; }
};

struct TPostenAnzahl {
    QString text;
    qint64 anzahl;
};

// The 30 most frequent texts of the order lines of one kind whose order
// counts (not in the recycle bin, of the year), as postenTop30 gives them.
// Its join looks up each line's order in an index, hundreds of thousands of
// searches at a large company; instead the orders that count are read once,
// in the order of their ids, and each line's order is found among them by
// bisection, the lines read in idx_verbindauftrag_posten alone.
// An order id that is no whole number (never written by the program) takes
// the join.
std::vector<TPostenAnzahl> postenAnzahlen(TDBase& db, TStatistikArt art, int jahr)
{
    const int kind = art == TStatistikArt::Leistungen ? 1 : art == TStatistikArt::Artikel ? 2 : 0;
    std::vector<TPostenAnzahl> ergebnis;
    {
        TAnweisung gibt(db, QStringLiteral("SELECT 1 FROM verbindauftrag WHERE (typ = ?) LIMIT 1"), {kind});
        if (!gibt.zeile()) return ergebnis;  // no line of the kind: no order to read
    }
    std::vector<qint64> ids;
    {
        TSqlBedingung auftraege{QStringLiteral("SELECT id FROM auftrag WHERE (papierkorb = 0)"), {}};
        haengeBedingungAn(auftraege, jahresFilter(QStringLiteral("termin"), jahr));
        auftraege.sql += QStringLiteral(" ORDER BY id");
        TAnweisung a(db, auftraege.sql, auftraege.parameter);
        bool ganzeZahlen = true;
        while (ganzeZahlen && a.zeile()) {
            if (sqlite3_column_type(a.st(), 0) == SQLITE_NULL) continue;  // equal to no line
            ganzeZahlen = sqlite3_column_type(a.st(), 0) == SQLITE_INTEGER;
            ids.push_back(sqlite3_column_int64(a.st(), 0));
        }
        if (!ganzeZahlen) {
            for (auto t = oeffne(db, postenTop30(art, jahr)); !t->istEnde(); t->naechster())
                ergebnis.push_back({t->feldAlsText("bezeichnung"), t->feldAlsInt64("anz")});
            return ergebnis;
        }
    }
    std::map<TPostenText, qint64> anzahlen;
    TAnweisung zeilen(db, QStringLiteral("SELECT bezeichnung, auftragindex FROM verbindauftrag WHERE (typ = ?) "
                                         "ORDER BY bezeichnung, auftragindex"),
                      {kind});
    TPostenText text;
    qint64* anzahl = nullptr;
    auto ab = ids.cbegin();
    qint64 letzte = 0;
    while (zeilen.zeile()) {
        sqlite3_stmt* st = zeilen.st();
        const int textArt = sqlite3_column_type(st, 0);
        const char* bytes = textArt == SQLITE_NULL ? nullptr
                            : textArt == SQLITE_BLOB ? static_cast<const char*>(sqlite3_column_blob(st, 0))
                                                     : reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const int laenge = sqlite3_column_bytes(st, 0);
        if (!anzahl || textArt != text.art || text.bytes.size() != laenge ||
            (laenge > 0 && std::memcmp(text.bytes.constData(), bytes, size_t(laenge)) != 0)) {
            text = {textArt, textArt == SQLITE_NULL ? QByteArray() : QByteArray(bytes, laenge)};
            anzahl = &anzahlen[text];
            ab = ids.cbegin();
            letzte = 0;
        }
        // Only a whole number equals a whole-number id.
        if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) continue;
        const qint64 id = sqlite3_column_int64(st, 1);
        if (id < letzte) ab = ids.cbegin();  // the lines of a text come by their order
        letzte = id;
        const auto [von, bis] = std::equal_range(ab, ids.cend(), id);
        *anzahl += bis - von;  // once per order of that id, as the join counts
        ab = von;
    }
    std::vector<std::pair<TPostenText, qint64>> liste;
    for (const auto& [t, n] : anzahlen)
        if (n > 0) liste.emplace_back(t, n);
    std::stable_sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (size_t i = 0; i < liste.size() && i < 30; ++i)
        ergebnis.push_back({QString::fromUtf8(liste[i].first.bytes), liste[i].second});
    return ergebnis;
}

void fuellePosten(TDBase& db, TStatistikArt art, int jahr, TStatistikTabelle& tab)
{
    const QString text = art == TStatistikArt::Leistungen ? _("Leistungen")
                         : art == TStatistikArt::Artikel  ? _("Artikel")
                                                          : _("Leistungsgruppen");
    int spalte = 0;
    for (const TPostenAnzahl& p : postenAnzahlen(db, art, jahr)) {
        if (p.anzahl <= 0) continue;
        tab.setzeWert(1, ++spalte, p.anzahl);
        tab.setzeSpaltenText(spalte, p.text);
    }
    tab.setzeLegende(1, text);
    tab.titel = text;
    tab.xTitel = text;
}

// One series per year; the months with a sum follow one another across the
// years, each labelled with its month.
void fuelleAuftraegeProMonat(TDBase& db, int jahr, TStatistikTabelle& tab)
{
    tab.einheit = TStatistikEinheit::Cent;
    int reihe = 0;
    int spalte = 0;
    int letztesJahr = -1;
    for (auto t = oeffne(db, auftraegeProMonat(jahr)); !t->istEnde(); t->naechster()) {
        const int j = t->feldAlsInt("j");
        if (j != letztesJahr) {
            letztesJahr = j;
            tab.setzeLegende(++reihe, QString::number(j));
        }
        const qint64 summe = ganz(*t, "summe");
        if (summe <= 0) continue;
        ++spalte;
        tab.addiereWert(reihe, spalte, summe);
        // Over all years the months of different years stand side by side.
        tab.setzeSpaltenText(spalte, jahr > 0 ? monatsName(t->feldAlsInt("m"))
                                              : monatsName(t->feldAlsInt("m")) + QLatin1Char(' ') + QString::number(j));
    }
    tab.titel = uebersicht(QStringLiteral("(") + _("Monat") + QLatin1Char(')'));
    tab.xTitel = _("Monate");
}

void fuelleRentabilitaet(TDBase& db, int jahr, int laufendesJahr, TStatistikTabelle& tab)
{
    tab.einheit = TStatistikEinheit::Cent;
    struct TZeile {
        int reihe, m, j;
        qint64 summe;
    };
    QList<TZeile> zeilen;
    int reihe = 0;
    int neuestesJahr = laufendesJahr;
    for (const TSqlBedingung& a : rentabilitaet(db, jahr)) {
        ++reihe;
        for (auto t = oeffne(db, a); !t->istEnde(); t->naechster()) {
            zeilen.append({reihe, t->feldAlsInt("m"), t->feldAlsInt("j"), ganz(*t, "summe")});
            neuestesJahr = std::max(neuestesJahr, zeilen.last().j);
        }
    }
    // Over all years the newest year is column 1 and each earlier year one
    // further right; counting from the newest year with data keeps entries
    // dated ahead from sharing a column with a past year.
    qint64 saldo[13] = {};
    for (const TZeile& z : zeilen) {
        const int spalte = jahr > 0 ? z.m : neuestesJahr - z.j + 1;
        tab.setzeWert(z.reihe, spalte, z.summe);
        if (spalte >= 1 && spalte <= 12) saldo[spalte] += z.summe;
    }
    for (int spalte = 1; spalte <= 12; ++spalte) {
        tab.setzeWert(4, spalte, saldo[spalte]);
        tab.setzeSpaltenText(spalte, jahr > 0 ? monatsName(spalte) : QString::number(neuestesJahr - spalte + 1));
    }
    for (int s = jahr > 0 ? 13 : 1; s <= tab.spalten(); ++s)
        tab.setzeSpaltenText(s, QString::number(neuestesJahr - s + 1));
    const QStringList legenden{_("Eingänge"), _("Rechnungen"), _("Ausgänge"), _("Saldo")};
    for (int i = 0; i < legenden.size(); ++i) tab.setzeLegende(i + 1, legenden[i]);
    tab.titel = _("Rentabilität");
    tab.xTitel = jahr > 0 ? _("Monate") : _("Jahre");
}

void fuelleKassenEintraege(TDBase& db, int jahr, TStatistikTabelle& tab)
{
    tab.einheit = TStatistikEinheit::Cent;
    int spalte = 0;
    for (auto t = oeffne(db, kassenEintraege(jahr)); !t->istEnde(); t->naechster()) {
        tab.setzeWert(1, ++spalte, ganz(*t, "bez_summe"));
        tab.setzeSpaltenText(spalte, t->feldAlsText("bezeichnung"));
    }
    const QString eintraege = _("Kasse") + QLatin1Char(' ') + _("Einträge");
    tab.setzeLegende(1, eintraege);
    tab.titel = eintraege + QStringLiteral(" (") + _("Netto") + QLatin1Char(')');
    tab.xTitel = eintraege;
}

void fuelleKunden(TDBase& db, int jahr, TStatistikTabelle& tab)
{
    tab.einheit = TStatistikEinheit::Cent;
    int spalte = 0;
    for (auto t = oeffne(db, kunden(jahr)); !t->istEnde(); t->naechster()) {
        tab.setzeWert(1, ++spalte, ganz(*t, "re_summe"));
        QString text = personText(t->feldAlsText("name"), t->feldAlsText("vorname"), t->feldAlsText("kundennr"));
        // Over all years a customer may appear once per year.
        if (jahr <= 0) text += QStringLiteral(" ") + t->feldAlsText("j");
        tab.setzeSpaltenText(spalte, text);
    }
    tab.setzeLegende(1, _("Kunden"));
    tab.titel = _("Kunden") + QStringLiteral(" (") + _("Netto") + QLatin1Char(')');
    tab.xTitel = _("Kunde");
}

void fuelleMitarbeiter(TDBase& db, int jahr, TStatistikTabelle& tab)
{
    tab.einheit = TStatistikEinheit::Cent;
    int spalte = 0;
    for (auto t = oeffne(db, mitarbeiter(jahr)); !t->istEnde(); t->naechster()) {
        tab.setzeWert(1, ++spalte, ganz(*t, "re_summe"));
        tab.setzeSpaltenText(spalte, personText(t->feldAlsText("name"), t->feldAlsText("vorname"), {}));
    }
    tab.setzeLegende(1, _("Mitarbeiter"));
    tab.titel = _("Mitarbeiter") + QStringLiteral(" (") + _("Netto") + QLatin1Char(')');
    tab.xTitel = _("Mitarbeiter");
}

void fuelleZahlungsmoral(TDBase& db, int jahr, TStatistikTabelle& tab)
{
    tab.einheit = TStatistikEinheit::Tage;
    int spalte = 0;
    for (auto t = oeffne(db, zahlungsmoral(jahr)); !t->istEnde(); t->naechster()) {
        tab.setzeWert(1, ++spalte, ganz(*t, "diff"));
        tab.setzeSpaltenText(spalte, personText(t->feldAlsText("name"), t->feldAlsText("vorname"), t->feldAlsText("kundennr")));
    }
    tab.setzeLegende(1, _("Tage"));
    tab.titel = _("Zahlungsmoral");
    tab.xTitel = _("Kunden");
}

}  // namespace

int statistikTyp(TStatistikArt art)
{
    return kTypen[int(art)];
}

TStatistikArt statistikAusTyp(int typ)
{
    for (int i = 0; i < kAnzahlStatistiken; ++i)
        if (kTypen[i] == typ) return TStatistikArt(i);
    return TStatistikArt::Leistungen;
}

QString statistikName(TStatistikArt art)
{
    switch (art) {
    case TStatistikArt::Leistungen: return uebersicht(_("Leistungen"));
    case TStatistikArt::Artikel: return uebersicht(_("Artikel"));
    case TStatistikArt::Gruppen: return uebersicht(_("L+A Gruppen"));
    case TStatistikArt::AuftraegeProMonat:
        return uebersicht(_("Auftrag") + QStringLiteral(" (") + _("Monat") + QLatin1Char(')'));
    case TStatistikArt::Rentabilitaet: return _("Rentabilität");
    case TStatistikArt::KassenEintraege: return uebersicht(_("Kasse") + QStringLiteral(" (") + _("Einträge") + QLatin1Char(')'));
    case TStatistikArt::Kunden: return uebersicht(_("Kunde"));
    case TStatistikArt::Zahlungsmoral: return _("Zahlungsmoral");
    case TStatistikArt::Mitarbeiter: return uebersicht(_("Mitarbeiter"));
    }
    return {};
}

bool TStatistikTabelle::gueltig(int reihe, int spalte) const
{
    return reihe >= 1 && reihe <= kMaxReihen && spalte >= 1 && spalte <= kMaxSpalten;
}

void TStatistikTabelle::setzeWert(int reihe, int spalte, qint64 w)
{
    if (!gueltig(reihe, spalte)) return;
    while (m_werte.size() < reihe) m_werte.append(QList<qint64>());
    QList<qint64>& zeile = m_werte[reihe - 1];
    while (zeile.size() < spalte) zeile.append(0);
    zeile[spalte - 1] = w;
    m_reihen = std::max(m_reihen, reihe);
    m_spalten = std::max(m_spalten, spalte);
}

void TStatistikTabelle::addiereWert(int reihe, int spalte, qint64 w)
{
    setzeWert(reihe, spalte, wert(reihe, spalte) + w);
}

qint64 TStatistikTabelle::wert(int reihe, int spalte) const
{
    if (!gueltig(reihe, spalte) || reihe > m_werte.size() || spalte > m_werte[reihe - 1].size()) return 0;
    return m_werte[reihe - 1][spalte - 1];
}

void TStatistikTabelle::setzeSpaltenText(int spalte, const QString& text)
{
    if (!gueltig(1, spalte)) return;
    while (m_spaltenTexte.size() < spalte) m_spaltenTexte.append(QString());
    m_spaltenTexte[spalte - 1] = text.left(kMaxText);
}

void TStatistikTabelle::setzeLegende(int reihe, const QString& text)
{
    if (!gueltig(reihe, 1)) return;
    while (m_legenden.size() < reihe) m_legenden.append(QString());
    m_legenden[reihe - 1] = text.left(kMaxText);
}

QString TStatistikTabelle::spaltenText(int spalte) const
{
    if (spalte >= 1 && spalte <= m_spaltenTexte.size() && !m_spaltenTexte[spalte - 1].isEmpty())
        return m_spaltenTexte[spalte - 1];
    return QString::number(spalte);
}

QString TStatistikTabelle::legende(int reihe) const
{
    return reihe >= 1 && reihe <= m_legenden.size() ? m_legenden[reihe - 1] : QString();
}

QList<TSqlBedingung> statistikAbfragen(TDBase& db, TStatistikArt art, int jahr)
{
    switch (art) {
    case TStatistikArt::Leistungen:
    case TStatistikArt::Artikel:
    case TStatistikArt::Gruppen: return {postenTop30(art, jahr)};
    case TStatistikArt::AuftraegeProMonat: return {auftraegeProMonat(jahr)};
    case TStatistikArt::Rentabilitaet: return rentabilitaet(db, jahr);
    case TStatistikArt::KassenEintraege: return {kassenEintraege(jahr)};
    case TStatistikArt::Kunden: return {kunden(jahr)};
    case TStatistikArt::Zahlungsmoral: return {zahlungsmoral(jahr)};
    case TStatistikArt::Mitarbeiter: return {mitarbeiter(jahr)};
    }
    return {};
}

TStatistikTabelle berechneStatistik(TDBase& db, TStatistikArt art, int jahr, int laufendesJahr)
{
    TStatistikTabelle tab;
    switch (art) {
    case TStatistikArt::Leistungen:
    case TStatistikArt::Artikel:
    case TStatistikArt::Gruppen: fuellePosten(db, art, jahr, tab); break;
    case TStatistikArt::AuftraegeProMonat: fuelleAuftraegeProMonat(db, jahr, tab); break;
    case TStatistikArt::Rentabilitaet: fuelleRentabilitaet(db, jahr, laufendesJahr, tab); break;
    case TStatistikArt::KassenEintraege: fuelleKassenEintraege(db, jahr, tab); break;
    case TStatistikArt::Kunden: fuelleKunden(db, jahr, tab); break;
    case TStatistikArt::Zahlungsmoral: fuelleZahlungsmoral(db, jahr, tab); break;
    case TStatistikArt::Mitarbeiter: fuelleMitarbeiter(db, jahr, tab); break;
    }
    return tab;
}
