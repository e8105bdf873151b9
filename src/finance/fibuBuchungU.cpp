#include "fibuBuchungU.h"

#include "auftragSummenU.h"
#include "fibuTexteU.h"
#include "kasseU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uSettings.h"
#include "uTranslate.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A customer or supplier as the postings need it. The persons are read once
// per run into a table by id, so no row of the period joins them again.
struct TPerson {
    QString name;
    QString zusatz;     // first name of a customer, addition of a supplier
    qint64 nummer = 0;  // debitornr or kreditornr
    QString konto;      // the same as text
    QString land;
};
using TPersonen = QHash<qint64, TPerson>;

TPersonen lesePersonen(TDBase& db, const QString& sql)
{
    TPersonen r;
    const auto t = db.oeffneAbfrage(sql);
    r.reserve(t->zeilenAnzahl());
    for (; !t->istEnde(); t->naechster()) {
        const qint64 id = t->feldAlsInt64("id");
        if (r.contains(id)) continue;
        TPerson p;
        p.name = t->feldAlsText("name");
        p.zusatz = t->feldAlsText("zusatz");
        p.nummer = t->feldAlsInt64("nummer");
        p.konto = QString::number(p.nummer);
        p.land = t->feldAlsText("land");
        r.insert(id, std::move(p));
    }
    return r;
}

TPersonen kunden(TDBase& db)
{
    return lesePersonen(db, QStringLiteral("SELECT id, name, vorname AS zusatz, debitornr AS nummer, land FROM besitzer"));
}

TPersonen lieferanten(TDBase& db)
{
    return lesePersonen(db, QStringLiteral("SELECT id, name, zusatz, kreditornr AS nummer, NULL AS land FROM lieferant"));
}

QString markenBedingung(const QString& tabelle, bool erneut)
{
    if (erneut) return {};
    return QStringLiteral(" AND ((%1.nfibu IS NULL) OR (%1.nfibu = 0))").arg(tabelle);
}

QString datumsSpalte(const TFibuOptions& optionen)
{
    return optionen.istVersteuerung == 1 ? QStringLiteral("auftrag.bezahltam") : QStringLiteral("auftrag.abgerechnetam");
}

// The order columns, in the order liesAuftrag reads them: first the
// posting's date (the column that chooses and orders the rows) as "datum",
// then those summenRahmen reads, then the posting rules' columns.
QString auftragsSpalten(const QString& datum)
{
    return QStringLiteral("SELECT %1 AS datum, auftrag.id AS id, auftrag.mwst AS mwst, "
                          "auftrag.auftragstyp AS auftragstyp, auftrag.skonto AS skonto, "
                          "auftrag.davonbezahlt AS davonbezahlt, auftrag.waehrung AS waehrung, "
                          "auftrag.nfibu AS nfibu, auftrag.auftragsnr AS auftragsnr, auftrag.rechnungsnr AS rechnungsnr, "
                          "auftrag.termin AS termin, auftrag.buchungstext AS buchungstext, auftrag.nkonto AS nkonto, "
                          "auftrag.nkonto2 AS nkonto2, auftrag.skontoprozent AS skontoprozent, "
                          "auftrag.bezahlt AS bezahlt, auftrag.bezahltwie AS bezahltwie, "
                          "auftrag.besitzerindex AS besitzerindex FROM auftrag "
                          "WHERE (auftrag.papierkorb = 0) AND ((auftrag.abgerechnet = -1) OR (auftrag.abgerechnet = 1)) "
                          "AND (auftrag.auftragstyp IS NOT -99) AND (auftrag.storniert IS NOT 1)")
        .arg(datum);
}

// The orders a period hands over; dates bound: ?1 the first day, ?2 the last.
QString baueRechnungsAbfrage(const TFibuOptions& optionen, bool erneut)
{
    const QString spalte = datumsSpalte(optionen);
    return auftragsSpalten(spalte) + markenBedingung(QStringLiteral("auftrag"), erneut) +
           QStringLiteral(" AND (%1 >= ?1) AND (%1 < ?2 + 1)").arg(spalte);
}

// Payments are chosen by their own date, whatever the basis, and only
// for invoices handed over before (erneut: also those whose payment was).
QString baueZahlungsAbfrage(bool erneut)
{
    return auftragsSpalten(QStringLiteral("auftrag.bezahltam")) +
           (erneut ? QStringLiteral(" AND (auftrag.nfibu IN (1, 2))") : QStringLiteral(" AND (auftrag.nfibu = 1)")) +
           QStringLiteral(" AND (auftrag.bezahlt = -1) AND (auftrag.bezahltam >= ?1) AND (auftrag.bezahltam < ?2 + 1)");
}

// The cash entries of the period, the columns in the order the postings read them.
QString baueKassenAbfrage(bool erneut)
{
    return QStringLiteral(
               "SELECT kasse.neinaus AS neinaus, kasse.id AS id, kasse.termin AS datum, kasse.nfibu AS nfibu, "
               "kasse.mwst AS mwst, kasse.betrag AS betrag, kasse.waehrung AS waehrung, kasse.buchungsnr AS buchungsnr, "
               "kasse.bezahltwie AS bezahltwie, kasse.nkonto AS nkonto, kasse.buchungstext AS buchungstext, "
               "kasse.besitzerindex AS besitzerindex, kasse.lieferantindex AS lieferantindex "
               "FROM kasse WHERE (kasse.papierkorb = 0)") +
           markenBedingung(QStringLiteral("kasse"), erneut) +
           QStringLiteral(" AND (kasse.termin >= ?1) AND (kasse.termin < ?2 + 1)");
}

// The order of the postings: by their date, then the id. The rows are
// sorted here rather than by the engine, which would sort whole rows.
template <typename T>
bool frueher(const T& a, const T& b)
{
    return a.datum < b.datum || (a.datum == b.datum && a.id < b.id);
}

// The rows of a result set in that order.
std::vector<int> geordneteZeilen(TDBTable& t)
{
    struct TSchluessel {
        double datum;
        qint64 id;
        int zeile;
    };
    std::vector<TSchluessel> schluessel;
    schluessel.reserve(size_t(t.zeilenAnzahl()));
    for (t.ersterSatz(); !t.istEnde(); t.naechster())
        schluessel.push_back({t.feldAlsFloat("datum"), t.feldAlsInt64("id"), t.cursor()});
    std::stable_sort(schluessel.begin(), schluessel.end(), frueher<TSchluessel>);
    std::vector<int> zeilen;
    zeilen.reserve(schluessel.size());
    for (const TSchluessel& s : schluessel) zeilen.push_back(s.zeile);
    return zeilen;
}

void liesPosten(TDBase& db, const QString& bedingung, const QVariantList& werte,
                QHash<qint64, std::vector<TPosten>>& jeAuftrag)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT auftragindex, anzahl, preis, mwst, dauer FROM verbindauftrag "
                                                   "WHERE %1 ORDER BY auftragindex, rowid").arg(bedingung),
                                    werte);
    for (; !t->istEnde(); t->naechster())
        jeAuftrag[t->feldAlsInt64("auftragindex")].push_back(
            {t->feldAlsFloat("anzahl"), t->feldAlsFloat("preis"), t->feldAlsFloat("mwst"), t->feldAlsFloat("dauer")});
}

// The lines of the orders, by order and in the order they were stored,
// which the index on auftragindex gives without sorting. Long runs of
// neighbouring order ids are read as ranges of that index; the other ids
// go bound as one JSON array, however many there are.
void postenAus(TDBase& db, const QList<qint64>& ids, QHash<qint64, std::vector<TPosten>>& jeAuftrag)
{
    constexpr qint64 kLangerLauf = 32;
    jeAuftrag.reserve(ids.size());
    QByteArray einzelne;
    for (const TIdLauf& lauf : idLaeufe(ids)) {
        if (lauf.laenge() >= kLangerLauf) {
            liesPosten(db, QStringLiteral("auftragindex BETWEEN ?1 AND ?2"), {lauf.von, lauf.bis}, jeAuftrag);
            continue;
        }
        for (qint64 id = lauf.von; id <= lauf.bis; ++id) {
            einzelne += einzelne.isEmpty() ? '[' : ',';
            einzelne += QByteArray::number(id);
        }
    }
    if (einzelne.isEmpty()) return;
    einzelne += ']';
    liesPosten(db, QStringLiteral("auftragindex IN (SELECT value FROM json_each(?1))"), {QString::fromLatin1(einzelne)},
               jeAuftrag);
}

const std::vector<TPosten>& postenVon(const QHash<qint64, std::vector<TPosten>>& jeAuftrag, qint64 id)
{
    static const std::vector<TPosten> keine;
    const auto it = jeAuftrag.constFind(id);
    return it == jeAuftrag.cend() ? keine : it.value();
}

// An integer column that may be empty, read once.
struct TGanzzahl {
    bool leer = true;
    qint64 wert = 0;
};

TGanzzahl ganzzahl(const TDBTable& t, const char* spalte)
{
    const QVariant v = t.feldAlsVariant(spalte);
    return {v.isNull(), v.toLongLong()};
}

// The person a row refers to; null when the reference is empty or the person is gone.
const TPerson* person(const TPersonen& personen, const TGanzzahl& verweis)
{
    if (verweis.leer) return nullptr;
    const auto it = personen.constFind(verweis.wert);
    return it == personen.cend() ? nullptr : &it.value();
}

// One order row, read once in the order of its columns.
struct TAuftragsSatz {
    double datum = 0;  // the posting's date
    qint64 id = 0;
    TSummenRahmen rahmen;
    int nfibu = 0;
    QString auftragsnr;
    QString rechnungsnr;
    double termin = 0;
    QString buchungstext;
    TGanzzahl nkonto;
    TGanzzahl nkonto2;
    double skontoprozent = 0;
    int bezahlt = 0;
    int bezahltwie = 0;
    TGanzzahl besitzer;
};

TAuftragsSatz liesAuftrag(const TDBTable& t)
{
    TAuftragsSatz a;
    a.datum = t.feldAlsFloat("datum");
    a.id = t.feldAlsInt64("id");
    a.rahmen = summenRahmen(t);
    a.nfibu = t.feldAlsInt("nfibu");
    a.auftragsnr = t.feldAlsText("auftragsnr");
    a.rechnungsnr = t.feldAlsText("rechnungsnr");
    a.termin = t.feldAlsFloat("termin");
    a.buchungstext = t.feldAlsText("buchungstext");
    a.nkonto = ganzzahl(t, "nkonto");
    a.nkonto2 = ganzzahl(t, "nkonto2");
    a.skontoprozent = t.feldAlsFloat("skontoprozent");
    a.bezahlt = t.feldAlsInt("bezahlt");
    a.bezahltwie = t.feldAlsInt("bezahltwie");
    a.besitzer = ganzzahl(t, "besitzerindex");
    return a;
}

// The order rows of a query in the order of the postings.
std::vector<TAuftragsSatz> leseAuftraege(TDBase& db, const QString& sql, const QVariantList& zeitraum)
{
    std::vector<TAuftragsSatz> r;
    const auto t = db.oeffneAbfrage(sql, zeitraum);
    r.reserve(size_t(t->zeilenAnzahl()));
    for (const int zeile : geordneteZeilen(*t)) {
        t->geheZuSatz(zeile);
        r.push_back(liesAuftrag(*t));
    }
    return r;
}

// The fields every order posting shares.
TFiBuBuchung auftragsBuchung(const TAuftragsSatz& a, const TPerson* kunde, const TFiBuEinstellungen& e)
{
    TFiBuBuchung b;
    b.satzId = a.id;
    b.markeVorher = a.nfibu;
    b.vorgangsNr = a.auftragsnr;
    b.termin = a.termin;
    b.belegNrRoh = a.rechnungsnr;
    b.belegNr = belegfeld(b.belegNrRoh, e.ohneBuchstaben);
    b.belegNr12 = belegfeld12(b.belegNrRoh, e.ohneBuchstaben);
    b.bezahltwie = a.bezahltwie;
    b.bezahlt = a.bezahlt == -1;
    if (!kunde) {
        b.personFehlt = true;
        b.konto = QStringLiteral("0");
        b.name = _("nicht gefunden!");
        b.text = buchungstext(a.buchungstext, {}, {});
        b.fehler = _("Kunde nicht gefunden");
        return b;
    }
    b.personNr = kunde->nummer;
    b.konto = kunde->konto;
    b.land = kunde->land;
    b.name = kunde->name;
    b.text = buchungstext(a.buchungstext, kunde->name, kunde->zusatz);
    return b;
}

// The amount a payment posting books: what was paid, else the invoice less its discount.
TCent zahlungsBetrag(const TAuftragsSummen& summen)
{
    return summen.bezahlt != 0 ? summen.bezahlt : summen.brutto;
}

// The discount of a paid invoice in the second currency. Invoice and payment
// are converted and rounded each on its own, so the discount is what the
// converted invoice exceeds the converted payment by, and the debtor closes
// to the cent; a discount converted on its own could leave one there.
// Nothing for any other invoice: its discount is the percent of its gross.
std::optional<TCent> umgerechnetesSkonto(const TAuftragsSatz& a, const TAuftragsSummen& summen,
                                         const TFiBuEinstellungen& e)
{
    if (!wirdUmgerechnet(a.rahmen.waehrung) || a.bezahlt != -1 || a.rahmen.skonto == 0.0 || a.skontoprozent <= 0 || e.abrechnungstyp != 0)
        return std::nullopt;
    TCent rechnung = 0;
    for (const TMwStAnteil& anteil : summen.mwst)
        rechnung += inHauptwaehrung(anteil.brutto(), a.rahmen.waehrung);
    return rechnung - inHauptwaehrung(zahlungsBetrag(summen), a.rahmen.waehrung);
}

// The postings of the orders; the list is sized for them and `weitere`
// postings that follow.
void sammleRechnungen(TDBase& db, const TFibuOptions& optionen, bool erneut, const TFiBuEinstellungen& e,
                      const TPersonen& kundenJeId, qsizetype weitere, QList<TFiBuBuchung>& buchungen)
{
    const QVariantList zeitraum{e.von, e.bis};
    const std::vector<TAuftragsSatz> rechnungen = leseAuftraege(db, baueRechnungsAbfrage(optionen, erneut), zeitraum);
    const std::vector<TAuftragsSatz> zahlungen =
        e.zahlungen ? leseAuftraege(db, baueZahlungsAbfrage(erneut), zeitraum) : std::vector<TAuftragsSatz>();

    QList<qint64> ids;
    ids.reserve(qsizetype(rechnungen.size() + zahlungen.size()));
    for (const TAuftragsSatz& a : rechnungen) ids << a.id;
    for (const TAuftragsSatz& a : zahlungen) ids << a.id;
    QHash<qint64, std::vector<TPosten>> posten;
    postenAus(db, ids, posten);
    std::vector<TAuftragsSummen> summenJeRechnung;
    summenJeRechnung.reserve(rechnungen.size());
    qsizetype anzahl = weitere + qsizetype(zahlungen.size());
    for (const TAuftragsSatz& a : rechnungen) {
        summenJeRechnung.push_back(berechneSummen(postenVon(posten, a.id), a.rahmen));
        anzahl += qsizetype(std::max<size_t>(summenJeRechnung.back().mwst.size(), 1));
    }
    // Sized once: QList::reserve copies what the list holds.
    buchungen.reserve(anzahl);

    for (size_t n = 0; n < rechnungen.size(); ++n) {
        const TAuftragsSatz& a = rechnungen[n];
        const TAuftragsSummen& summen = summenJeRechnung[n];
        const QString kontoGespeichert = a.nkonto.leer ? QString() : QString::number(a.nkonto.wert);
        TFiBuBuchung vorlage = auftragsBuchung(a, person(kundenJeId, a.besitzer), e);
        if (summen.mwst.empty()) {
            vorlage.ohnePosten = true;
            vorlage.anzahlSaetze = 0;
            vorlage.datum = a.datum;
            vorlage.kontoGespeichert = kontoGespeichert;
            buchungen << std::move(vorlage);
            continue;
        }
        const std::optional<TCent> skontoUmgerechnet = umgerechnetesSkonto(a, summen, e);
        TCent skontoBisher = 0;
        for (size_t i = 0; i < summen.mwst.size(); ++i) {
            const TMwStAnteil& anteil = summen.mwst[i];
            // The last rate takes the shared fields over instead of copying them.
            TFiBuBuchung b = i + 1 < summen.mwst.size() ? vorlage : std::move(vorlage);
            b.art = baRechnung;
            b.satz = anteil.satz;
            b.betrag = inHauptwaehrung(anteil.brutto(), a.rahmen.waehrung);
            b.nettoBetrag = inHauptwaehrung(anteil.netto, a.rahmen.waehrung);
            b.anzahlSaetze = int(summen.mwst.size());
            b.datum = a.datum;
            b.kontoGespeichert = kontoGespeichert;
            b.gegenkonto = gegenkonto(a.nkonto.wert, b.satz, e);
            // The last rate takes what the rounded shares leave of the converted discount.
            if (a.skontoprozent > 0 && e.abrechnungstyp == 0)
                b.skonto = skontoUmgerechnet && i + 1 == summen.mwst.size() ? *skontoUmgerechnet - skontoBisher
                                                                           : prozentVon(b.betrag, a.skontoprozent);
            skontoBisher += b.skonto;
            if (b.fehler.isEmpty() && b.gegenkonto.isEmpty())
                b.fehler = _("kein Gegenkonto für den MwSt-Satz %1 %").arg(fibuSatz(anteil.satz));
            buchungen << std::move(b);
        }
    }
    for (const TAuftragsSatz& a : zahlungen) {
        const TAuftragsSummen summen = berechneSummen(postenVon(posten, a.id), a.rahmen);
        TFiBuBuchung b = auftragsBuchung(a, person(kundenJeId, a.besitzer), e);
        b.art = baZahlung;
        b.haben = true;
        b.satz = summen.mwst.empty() ? 0 : summen.mwst.front().satz;
        b.betrag = inHauptwaehrung(zahlungsBetrag(summen), a.rahmen.waehrung);
        b.nettoBetrag = inHauptwaehrung(summen.netto, a.rahmen.waehrung);
        b.anzahlSaetze = int(summen.mwst.size());
        b.datum = a.datum;
        b.kontoGespeichert = a.nkonto2.leer ? QString() : QString::number(a.nkonto2.wert);
        b.gegenkonto = QString::number(a.nkonto2.wert > 0 ? a.nkonto2.wert : e.konten.buchen);
        buchungen << std::move(b);
    }
}

// The postings of the cash entries of a result set of baueKassenAbfrage.
void sammleKasse(TDBase& db, TDBTable* t, const TFiBuEinstellungen& e, const TPersonen& kundenJeId,
                 QList<TFiBuBuchung>& buchungen)
{
    const TPersonen lieferantenJeId = lieferanten(db);
    for (const int zeile : geordneteZeilen(*t)) {
        t->geheZuSatz(zeile);
        const int richtung = t->feldAlsInt("neinaus");
        if (richtung != 0 && richtung != 1) continue;
        TFiBuBuchung b;
        b.art = richtung == 0 ? baKasseEin : baKasseAus;
        b.haben = richtung == 1;
        b.satzId = t->feldAlsInt64("id");
        b.termin = t->feldAlsFloat("datum");
        b.datum = b.termin;
        b.markeVorher = t->feldAlsInt("nfibu");
        b.satz = t->feldAlsFloat("mwst");
        // Split by the run's own accounting type, as it books them.
        const TKassenBetraege betraege = kassenBetraege(t->feldAlsFloat("betrag"), b.satz, e.abrechnungstyp);
        const int waehrung = t->feldAlsInt("waehrung");
        b.betrag = inHauptwaehrung(betraege.brutto, waehrung);
        b.nettoBetrag = e.abrechnungstyp == 0 ? inHauptwaehrung(betraege.netto, waehrung) : b.betrag;
        b.belegNrRoh = t->feldAlsText("buchungsnr");
        b.belegNr = belegfeld(b.belegNrRoh, e.ohneBuchstaben);
        b.belegNr12 = belegfeld12(b.belegNrRoh, e.ohneBuchstaben);
        b.bezahltwie = t->feldAlsInt("bezahltwie");
        b.bezahlt = true;
        const TGanzzahl nkonto = ganzzahl(*t, "nkonto");
        b.kontoGespeichert = nkonto.leer ? QString() : QString::number(nkonto.wert);
        const QString eigenerText = t->feldAlsText("buchungstext");
        const TGanzzahl kunde = ganzzahl(*t, "besitzerindex");
        const TGanzzahl lieferant = ganzzahl(*t, "lieferantindex");
        const TPerson* p = nullptr;
        if (b.art == baKasseEin) {
            p = person(kundenJeId, kunde);
            b.gegenkonto = gegenkonto(nkonto.wert, b.satz, e);
            if (!p) b.fehler = _("kein Debitor");
            else if (b.gegenkonto.isEmpty()) b.fehler = _("kein Gegenkonto für den MwSt-Satz %1 %").arg(fibuSatz(b.satz));
        } else {
            p = person(lieferantenJeId, lieferant);
            b.konto = b.kontoGespeichert;
            if (!p) b.fehler = _("kein Kreditor");
        }
        b.personFehlt = !p;
        b.personNr = p ? p->nummer : 0;
        const QString personKonto = p ? p->konto : QStringLiteral("0");
        if (b.art == baKasseEin) b.konto = personKonto;
        else b.gegenkonto = personKonto;
        // An entry that names no person shows none; one whose person is gone says so.
        const TGanzzahl& index = b.art == baKasseEin ? kunde : lieferant;
        b.name = p ? p->name : (index.leer || index.wert <= 0 ? QString() : _("nicht gefunden!"));
        b.text = p ? buchungstext(eigenerText, p->name, p->zusatz) : buchungstext(eigenerText, {}, {});
        buchungen << std::move(b);
    }
}

}  // namespace

TFiBuEinstellungen fiBuEinstellungen(TDBase& db, double von, double bis)
{
    TFiBuEinstellungen e;
    e.system = sFiBuSystem;
    e.rechnungen = RechInFiBu == 1;
    e.kasse = KasseInFiBu == 1;
    e.ohneBuchstaben = RechNrAlpha == 1;
    e.abrechnungstyp = nabrechnungstyp;
    e.mwst = MwSt;
    e.mwst2 = MwSt2;
    e.von = von;
    e.bis = bis;
    e.waehrung = hauptwaehrungsText();
    e.konten = ladeStandardkonten(db);
    e.zahlungen = OPOSInFiBu == 1;
    if (db.spalteVorhanden(QStringLiteral("kontenrahmen"), QStringLiteral("nZahlungseingaenge"))) {
        const auto t = db.oeffneAbfrage(
            QStringLiteral("SELECT nZahlungseingaenge FROM kontenrahmen WHERE nid <> 0 ORDER BY nid LIMIT 1"));
        if (!t->istEnde()) e.zahlungen = t->feldAlsInt("nZahlungseingaenge") == 1;
    }
    return e;
}

QList<TFiBuBuchung> sammleBuchungen(TDBase& db, const TFibuOptions& optionen, bool erneut,
                                    const TFiBuEinstellungen& einstellungen)
{
    QList<TFiBuBuchung> buchungen;
    if (!einstellungen.rechnungen && !einstellungen.kasse) return buchungen;
    const TPersonen kundenJeId = kunden(db);
    // The cash entries are read first, so the list of postings is sized once.
    const auto kasse = einstellungen.kasse
                           ? db.oeffneAbfrage(baueKassenAbfrage(erneut), {einstellungen.von, einstellungen.bis})
                           : nullptr;
    const qsizetype kassenZeilen = kasse ? kasse->zeilenAnzahl() : 0;
    if (einstellungen.rechnungen)
        sammleRechnungen(db, optionen, erneut, einstellungen, kundenJeId, kassenZeilen, buchungen);
    else
        buchungen.reserve(kassenZeilen);
    if (kasse) sammleKasse(db, kasse.get(), einstellungen, kundenJeId, buchungen);
    return buchungen;
}

std::vector<TIdLauf> idLaeufe(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    std::vector<TIdLauf> laeufe;
    for (const qint64 id : std::as_const(ids)) {
        if (!laeufe.empty() && id <= laeufe.back().bis + 1) laeufe.back().bis = std::max(laeufe.back().bis, id);
        else laeufe.push_back({id, id});
    }
    return laeufe;
}

QString gegenkonto(qint64 nkonto, double satz, const TFiBuEinstellungen& e)
{
    if (nkonto != -1) return QString::number(nkonto);
    if (satz == 0) return QStringLiteral("0");
    if (satz == e.mwst) return QString::number(e.konten.erloese);
    if (satz == e.mwst2) return QString::number(e.konten.erloese2);
    return {};
}

QString belegfeld(const QString& nummer, bool ohneBuchstaben)
{
    return bereinigeBelegfeld(ohneBuchstaben ? entferneBuchstaben(nummer) : nummer);
}

QString belegfeld12(const QString& nummer, bool ohneBuchstaben)
{
    return belegfeld(nummer.left(12), ohneBuchstaben);
}

QString buchungstext(const QString& eigenerText, const QString& name, const QString& zusatz)
{
    QString text = eigenerText;
    if (text.isEmpty()) {
        text = name;
        if (!zusatz.isEmpty()) text += QStringLiteral(", ") + zusatz;
    }
    return text.left(30);
}

QString standardkontenMaengel(const TStandardkonten& konten, bool kasseInFiBu)
{
    QString r;
    if (konten.erloese == 0)
        r += _("Das Standardkonto ist gleich 0.") + QLatin1Char('\n') +
             _("Legen Sie ein Standardkonto ungleich 0 fest.") + QStringLiteral("*\n\n");
    if (konten.buchen == 0)
        r += _("Das Standardkonto für verbuchte Rechnungssätze ist gleich 0.") + QLatin1Char('\n') +
             _("Legen Sie ein Standardkonto für verb. R.sätze ungleich 0 fest.") + QStringLiteral("*\n\n");
    if (konten.kasse == 0 && kasseInFiBu)
        r += _("Das Standardkonto-Kasse ist gleich 0.") + QLatin1Char('\n') +
             _("Legen Sie ein Standardkonto-Kasse ungleich 0 fest.") + QStringLiteral("*\n\n");
    return r;
}

TKontenAnbindung bindeStandardkontenAn(TDBase& db, const TStandardkonten& konten)
{
    const QString offen = QStringLiteral(" AND ((nfibu IS NULL) OR (nfibu = 0))");
    const QString ohneKonto = QStringLiteral("((nkonto IS NULL) OR (nkonto = 0))");
    TKontenAnbindung r;
    TTransaktion transaktion(db);
    db.fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nkonto=%1 WHERE %2%3 AND (abgerechnet = -1) AND (papierkorb = 0)")
                        .arg(QString::number(konten.erloese), ohneKonto, offen));
    r.rechnungen = db.anzahlGeaendert();
    db.fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nkonto=%1 WHERE %2%3 AND (abgerechnet = 1) AND (papierkorb = 0)")
                        .arg(QString::number(konten.kasse), ohneKonto, offen));
    r.rechnungen += db.anzahlGeaendert();
    // Only a missing payment account is filled; a set one is never overwritten.
    db.fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nkonto2=%1 WHERE ((nkonto2 IS NULL) OR (nkonto2 = 0))%2"
                                   " AND ((abgerechnet = -1) OR (abgerechnet = 1)) AND (bezahlt = -1) AND (papierkorb = 0)")
                        .arg(QString::number(konten.buchen), QStringLiteral(" AND ((nfibu IS NULL) OR (nfibu <= 1))")));
    r.verbucht = db.anzahlGeaendert();
    db.fuehreSqlAus(QStringLiteral("UPDATE kasse SET nkonto=%1 WHERE %2%3 AND (papierkorb = 0)")
                        .arg(QString::number(konten.kasse), ohneKonto, offen));
    r.kasse = db.anzahlGeaendert();
    transaktion.bestaetige();
    return r;
}
