/*
 * Stores, reads and counts the profile entries of one horse or one customer in verbindprofil, and
 * builds the profile invoicing grid from them. Every owner query shares one owner condition, bound
 * as parameter ?1. The grid loader turns the customer/horse query into rows, then fills in the
 * period sums from the grouped profile entries and "Rech" from each customer's latest order in the
 * working year. The marked rows are then checked for billing in their period, and an order is made
 * per row. Writes run inside a TTransaktion that commits only once its last step has succeeded.
 */
#include "profilU.h"

#include "auftragNeuU.h"
#include "auftragSummenU.h"
#include "besitzerU.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uUhr.h"

#include <QHash>
#include <array>

namespace {

// The owner condition of a profile, with its value bound as ?1.
QString inhaberBedingung(const TProfilInhaber& inhaber)
{
    // pfd_kd keeps a customer's entries apart from a horse's entries whose id has the same number.
    return inhaber.kunde ? QStringLiteral("pfd_kd = 1 AND kdindex = ?1") : QStringLiteral("pfd_kd = 0 AND pferdindex = ?1");
}

// The order W, M, Q, J is the index into TProfilPosten::zeitraum and TProfilZeile::summe.
// istImZeitraumAbgerechnet also reads a later index as a wider period.
const std::array<const char*, 4> kZeitraeume = {"W", "M", "Q", "J"};

}  // namespace

qint64 fuegeProfilEintragHinzu(TDBase& db, const TProfilInhaber& inhaber, int typ, qint64 index, const QString& name)
{
    TTransaktion transaktion(db);
    // Looks for an entry of the same type and item for this owner: ?1 is the owner id, ?2 the typ
    // and ?3 the item index.
    const auto vorhanden = db.oeffneAbfrage(
        QStringLiteral("SELECT id, anzahl FROM verbindprofil WHERE %1 AND typ = ?2 AND [index] = ?3").arg(inhaberBedingung(inhaber)),
        {inhaber.id, typ, index});
    qint64 id = 0;
    if (vorhanden->istEnde()) {
        TDatensatz z;
        z.setze(QStringLiteral("pfd_kd"), inhaber.kunde ? 1 : 0)
            .setze(inhaber.kunde ? QStringLiteral("kdIndex") : QStringLiteral("pferdindex"), inhaber.id)
            .setze(QStringLiteral("index"), index)
            .setze(QStringLiteral("bezeichnung"), name)
            .setze(QStringLiteral("anzahl"), 1.0)
            .setze(QStringLiteral("typ"), typ);
        id = fuegeDatensatzEin(db, QStringLiteral("verbindprofil"), QStringLiteral("id"), z);
    } else {
        id = vorhanden->feldAlsInt64("id");
        // IFNULL lets a NULL count become 1, since NULL + 1 stays NULL in SQL.
        db.fuehreSqlAus(QStringLiteral("UPDATE verbindprofil SET anzahl = IFNULL(anzahl, 0) + 1 WHERE id = %1").arg(id));
    }
    transaktion.bestaetige();
    return id;
}

void loescheProfilEintrag(TDBase& db, qint64 eintragId)
{
    db.fuehreSqlAus(QStringLiteral("DELETE FROM verbindprofil WHERE id = %1").arg(eintragId));
}

int zaehleProfilEintraege(TDBase& db, const TProfilInhaber& inhaber)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT count(*) AS n FROM verbindprofil WHERE %1 AND id <> 0").arg(inhaberBedingung(inhaber)),
        {inhaber.id});
    // An empty result counts as 0. Row id 0 is never counted as an entry.
    return t->istEnde() ? 0 : t->feldAlsInt("n");
}

bool schreibeProfilKennung(TDBase& db, const TProfilInhaber& inhaber)
{
    const bool hat = zaehleProfilEintraege(db, inhaber) > 0;
    setzeProfilKennung(db, inhaber.kunde, hat ? 1 : 0, int(inhaber.id));
    return hat;
}

std::vector<TProfilPosten> ladeProfilPosten(TDBase& db, const TProfilInhaber& inhaber)
{
    std::vector<TProfilPosten> posten;
    // Sorting by typ, then id, lists groups, services and articles in that order, each in the
    // order it was added.
    for (auto t = db.oeffneAbfrage(
             QStringLiteral("SELECT * FROM verbindprofil WHERE %1 AND id <> 0 ORDER BY typ, id").arg(inhaberBedingung(inhaber)),
             {inhaber.id});
         !t->istEnde(); t->naechster()) {
        TProfilPosten p;
        p.id = t->feldAlsInt64("id");
        p.typ = t->feldAlsInt("typ");
        p.index = t->feldAlsInt64("index");
        p.bezeichnung = t->feldAlsText("bezeichnung");
        p.anzahl = t->feldAlsFloat("anzahl");
        // A NULL period column leaves its QVariant invalid, so "not set" stays apart from 0.
        for (size_t i = 0; i < kZeitraeume.size(); ++i)
            if (!t->istNull(kZeitraeume[i]))
                p.zeitraum[i] = t->feldAlsInt(kZeitraeume[i]);
        posten.push_back(p);
    }
    return posten;
}

qint64 speichereProfilPosten(TDBase& db, const TProfilInhaber& inhaber, const TProfilPosten& posten)
{
    TTransaktion transaktion(db);
    TDatensatz z;
    // Both owner columns are written, the other owner's column as 0. Adding an entry through
    // fuegeProfilEintragHinzu sets only the owner's own column.
    z.setze(QStringLiteral("pferdindex"), inhaber.kunde ? 0 : inhaber.id)
        .setze(QStringLiteral("index"), posten.index)
        .setze(QStringLiteral("anzahl"), posten.anzahl)
        .setze(QStringLiteral("typ"), posten.typ)
        .setze(QStringLiteral("bezeichnung"), posten.bezeichnung)
        .setze(QStringLiteral("pfd_kd"), inhaber.kunde ? 1 : 0)
        .setze(QStringLiteral("kdIndex"), inhaber.kunde ? inhaber.id : 0);
    for (size_t i = 0; i < kZeitraeume.size(); ++i)
        z.setze(QLatin1String(kZeitraeume[i]), posten.zeitraum[i]);
    qint64 id = posten.id;
    // An id above 0 means the entry is stored already. A failed update raises ESQLiteException
    // with the database's last error, so the commit below is skipped.
    if (id > 0) {
        if (!aendereDatensatz(db, QStringLiteral("verbindprofil"), QStringLiteral("id"), id, z))
            throw ESQLiteException(db.letzterFehler());
    } else {
        // Only new entries get preis 0 and dauer 0. An update leaves these columns as they are,
        // since z does not hold them.
        z.setze(QStringLiteral("preis"), 0.0).setze(QStringLiteral("dauer"), 0);
        id = fuegeDatensatzEin(db, QStringLiteral("verbindprofil"), QStringLiteral("id"), z);
    }
    // The owner is marked as having a profile without counting entries, unlike
    // schreibeProfilKennung.
    setzeProfilKennung(db, inhaber.kunde, 1, int(inhaber.id));
    transaktion.bestaetige();
    return id;
}

std::vector<qint64> speichereProfilPostenListe(TDBase& db, const TProfilInhaber& inhaber,
                                               const std::vector<TProfilPosten>& posten)
{
    TTransaktion transaktion(db);
    std::vector<qint64> ids;
    ids.reserve(posten.size());
    // An exception from any entry leaves this loop before the outer commit, so the list is stored
    // only as a whole.
    for (const TProfilPosten& p : posten)
        ids.push_back(speichereProfilPosten(db, inhaber, p));
    transaktion.bestaetige();
    return ids;
}

QString zeitraumDesTages(double tag, double arbeitsdatum)
{
    const TDatum d = tDatumAus(arbeitsdatum);
    // The bounds are widened by one day, so a fractional day number on the last day still counts.
    // For example, 10.5 lies in [10, 10].
    const auto liegtIn = [tag](double erster, double letzter) { return tag > erster - 1 && tag < letzter + 1; };
    const double jahrAnfang = tagesnummerAusDatum(QDate(d.jahr, 1, 1));
    const double jahrEnde = tagesnummerAusDatum(QDate(d.jahr, 12, 31));
    // With a working date of 14 May: a day in its week gives W, 2 May gives M, 20 April Q, 3
    // February J, and a day of another year gives an empty text.
    if (!liegtIn(jahrAnfang, jahrEnde))
        return {};
    const double montag = wochenanfang(arbeitsdatum);
    if (liegtIn(montag, montag + 6))
        return QStringLiteral("W");
    if (liegtIn(tagesnummerAusDatum(QDate(d.jahr, d.monat, 1)),
                tagesnummerAusDatum(QDate(d.jahr, d.monat, tageImMonat(d.jahr, d.monat)))))
        return QStringLiteral("M");
    // Month 5 gives (4 / 3) * 3 + 1 = 4, so the quarter runs from April to June.
    const int ersterMonat = (d.monat - 1) / 3 * 3 + 1;
    const int letzterMonat = ersterMonat + 2;
    if (liegtIn(tagesnummerAusDatum(QDate(d.jahr, ersterMonat, 1)),
                tagesnummerAusDatum(QDate(d.jahr, letzterMonat, tageImMonat(d.jahr, letzterMonat)))))
        return QStringLiteral("Q");
    return QStringLiteral("J");
}

// DISTINCT removes repeated customer/horse pairs from duplicate verbind links. LEFT JOIN keeps
// customers without horses, with an empty pfd.
QString profilRasterSql()
{
    // A customer without first name and a horse without number keep their
    // names; customers whose flags are NULL count as active.
    return QStringLiteral("SELECT DISTINCT ") + nameKommaVornameSql(QStringLiteral("b")) + QStringLiteral(
        " AS kd, b.id AS idKd, IFNULL(b.bProfil, 0) AS kd_profil, CASE WHEN p.id IS NULL THEN '' "
        "WHEN IFNULL(p.nr, '') = '' THEN IFNULL(p.name, '') ELSE IFNULL(p.name, '') || ' (' || p.nr || ')' END AS pfd, "
        "IFNULL(p.deaktiv, 0) AS pdeaktiv, IFNULL(p.papierkorb, 0) AS ppapierkorb, p.id AS idPfd, "
        "IFNULL(p.bProfil, 0) AS pfd_profil FROM besitzer b LEFT JOIN verbind v ON v.besitzerindex = b.id "
        "LEFT JOIN pferd p ON p.id = v.pferdindex WHERE b.deaktiv IS NOT 1 AND b.papierkorb IS NOT 1 AND b.id <> 0 "
        "ORDER BY b.name, b.vorname, b.id, p.name");
}

std::vector<TProfilZeile> ladeProfilZeilen(TDBase& db, bool nurMitProfil, double arbeitsdatum)
{
    std::vector<TProfilZeile> zeilen;
    const auto t = db.oeffneAbfrage(profilRasterSql());
    // -1 stands for "no customer yet", so the first row opens a customer.
    qint64 vorigerKunde = -1;
    bool kundeGezeigt = false;
    for (; !t->istEnde(); t->naechster()) {
        const qint64 kunde = t->feldAlsInt64("idKd");
        const bool kdProfil = t->feldAlsInt("kd_profil") == 1;
        const QString kdText = t->feldAlsText("kd");
        // The query sorts by name, first name and id, so a customer's rows come together. His own
        // row is added once, when the id changes, and kundeGezeigt is kept for his horse rows.
        if (kunde != vorigerKunde) {
            kundeGezeigt = kdProfil || !nurMitProfil;
            if (kundeGezeigt) {
                TProfilZeile z;
                z.kundenZeile = true;
                z.kundeId = kunde;
                z.kunde = kdText;
                z.profil = kdProfil;
                zeilen.push_back(z);
            }
        }
        const bool pfdProfil = t->feldAlsInt("pfd_profil") == 1;
        const QString pferd = t->feldAlsText("pfd");
        // An empty pfd is the row of a customer without a horse. Inactive or binned horses get no
        // row.
        if (!pferd.isEmpty() && t->feldAlsInt("pdeaktiv") != 1 && t->feldAlsInt("ppapierkorb") != 1 &&
            (pfdProfil || !nurMitProfil)) {
            TProfilZeile z;
            z.kundeId = kunde;
            z.pferdId = t->feldAlsInt64("idPfd");
            z.pferd = pferd;
            z.profil = pfdProfil;
            // The customer's name stands on his first horse when his own row is missing.
            if (!kundeGezeigt && (zeilen.empty() || zeilen.back().kundeId != kunde))
                z.kunde = kdText;
            zeilen.push_back(z);
        }
        vorigerKunde = kunde;
    }

    // Period sums: one query, matched through hash maps.
    QHash<qint64, size_t> kundenZeile, pferdZeile;
    QHash<qint64, QList<size_t>> zeilenDesKunden;
    // Customer rows are indexed by customer id. Horse rows are indexed by horse id, first row
    // only, so a horse listed under two customers gets its sums once. zeilenDesKunden collects
    // every row of each customer.
    for (size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].kundenZeile)
            kundenZeile.insert(zeilen[i].kundeId, i);
        else if (!pferdZeile.contains(zeilen[i].pferdId))
            pferdZeile.insert(zeilen[i].pferdId, i);
        zeilenDesKunden[zeilen[i].kundeId] << i;
    }
    for (auto s = db.oeffneAbfrage(QStringLiteral(
             "SELECT pfd_kd, pferdindex, kdindex, sum(w) AS w, sum(m) AS m, sum(q) AS q, sum(j) AS j FROM verbindprofil "
             "GROUP BY pfd_kd, pferdindex, kdindex"));
         !s->istEnde(); s->naechster()) {
        const bool kunde = s->feldAlsInt("pfd_kd") == 1;
        // pfd_kd chooses the map to look in. Sums of owners without a grid row, such as inactive
        // or filtered ones, are skipped.
        const auto& index = kunde ? kundenZeile : pferdZeile;
        const auto it = index.constFind(kunde ? s->feldAlsInt64("kdindex") : s->feldAlsInt64("pferdindex"));
        if (it == index.constEnd())
            continue;
        for (size_t k = 0; k < kZeitraeume.size(); ++k)
            zeilen[*it].summe[k] = s->feldAlsInt(QString::fromLatin1(kZeitraeume[k]).toLower());
    }

    // The invoiced period: the latest order of the working year decides.
    const TDatum d = tDatumAus(arbeitsdatum);
    QHash<qint64, double> letzterAuftrag;
    // The bounds one day outside 1 January and 31 December cover the whole working year, times of
    // day included. Binned orders are ignored, and max(termin) gives each customer's latest order.
    for (auto a = db.oeffneAbfrage(QStringLiteral("SELECT besitzerindex, max(termin) AS n FROM auftrag WHERE termin > ?1 "
                                                  "AND termin < ?2 AND papierkorb IS NOT 1 GROUP BY besitzerindex"),
                                   {tagesnummerAusDatum(QDate(d.jahr, 1, 1)) - 1, tagesnummerAusDatum(QDate(d.jahr, 12, 31)) + 1});
         !a->istEnde(); a->naechster())
        letzterAuftrag.insert(a->feldAlsInt64("besitzerindex"), a->feldAlsFloat("n"));
    for (auto it = letzterAuftrag.constBegin(); it != letzterAuftrag.constEnd(); ++it) {
        // Each row of the customer, his own and his horses', gets the same period. Customers
        // without an order in the year keep an empty "Rech".
        const QString rech = zeitraumDesTages(it.value(), arbeitsdatum);
        for (const size_t i : zeilenDesKunden.value(it.key()))
            zeilen[i].rech = rech;
    }
    return zeilen;
}

bool istImZeitraumAbgerechnet(const TProfilZeile& zeile)
{
    if (zeile.rech.isEmpty())
        return false;
    // The first nonzero sum decides the period. For example, summe {0, 0, 2, 0} gives index 2 (Q):
    // "W", "M" or "Q" then return true, and "J" returns false.
    size_t zeitraum = 1;  // the month
    for (size_t k = 0; k < zeile.summe.size(); ++k)
        if (zeile.summe[k] != 0) {
            zeitraum = k;
            break;
        }
    // W lies in M, M in Q, Q in J: a later letter is a wider period.
    for (size_t k = 0; k <= zeitraum; ++k)
        if (zeile.rech == QLatin1String(kZeitraeume[k]))
            return true;
    return false;
}

QStringList schonAbgerechnete(const std::vector<TProfilZeile>& zeilen, const std::vector<size_t>& markiert)
{
    // A horse row names its customer only when his own row is not listed.
    QHash<qint64, QString> kunden;
    // The first non-empty name of each customer is kept, from his own row or from the horse row
    // that carries it.
    for (const TProfilZeile& z : zeilen)
        if (!z.kunde.isEmpty() && !kunden.contains(z.kundeId))
            kunden.insert(z.kundeId, z.kunde);
    QStringList namen;
    for (const size_t i : markiert) {
        const TProfilZeile& z = zeilen.at(i);
        if (!istImZeitraumAbgerechnet(z))
            continue;
        QString name = kunden.value(z.kundeId);
        // A horse row adds " – " and the horse. Equal names from repeated rows are listed only
        // once.
        if (!z.kundenZeile)
            name += QStringLiteral(" – ") + z.pferd;
        if (!namen.contains(name))
            namen << name;
    }
    return namen;
}

TAufResult erstelleProfilAuftrag(TDBase& db, const TProfilZeile& zeile, double arbeitsdatum)
{
    quint8 stufe = 1, zahlungsweise = 0;
    // stufe and zahlungsweise are passed by reference for this call to fill from the customer.
    holePreisstufeZahlungsweise(db, int(zeile.kundeId), stufe, zahlungsweise);
    TAuftrag a;
    a.nrPraefix = sAuftragsPraefix;
    a.idKunde = zeile.kundeId;
    a.ursprung = QStringLiteral("ProfilNeu");
    // The working date keeps no time of day: the order and its appointment
    // take the time at which they are made.
    a.uhrzeit = jetzt().time().toString(QStringLiteral("hh:mm"));
    a.bezeichnung = QStringLiteral("Auto-Auftrag");
    a.termin = arbeitsdatum;
    a.auftragstyp = StdAuftragsTyp;
    // The prices come from the main currency's columns, so the order is in it.
    a.waehrung = Hauptwaehrung == 1 ? 1 : 0;
    a.preisstufe = stufe;
    a.bezahltwie = 0;
    a.nKonto = -1;
    a.mitProfil = true;
    // An order made from a profile records no shoeing and moves no appointment.
    a.beschlagEintragen = false;
    if (!zeile.kundenZeile)
        a.pferde << QStringLiteral("%1;%2;%3").arg(zeile.pferdId).arg(datumZuText(arbeitsdatum), zeile.pferd);
    TTransaktion transaktion(db);
    // The totals are stored with the new order's id inside the same transaction, so the order and
    // its totals are committed together.
    const TAufResult ergebnis = erstelleAuftrag(db, a);
    speichereAuftragsSummen(db, ergebnis.id);
    transaktion.bestaetige();
    return ergebnis;
}
