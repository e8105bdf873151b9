#include "papierkorbU.h"

#include "auftragsartU.h"
#include "uBesitzerName.h"
#include "uDB.h"

#include <QSet>

#include <algorithm>

namespace {

// The module of each kind is the one of the window that deletes it: staff
// belong with the stables to the team's right, suppliers with the customers
// to the addresses'. Emptying a table asks for the right of its kinds.
const std::vector<TPapierkorbArt> kArten = {
    {"Pferd", "pferd", TRecht::Pferde},
    {"Besitzer", "besitzer", TRecht::Adressen},
    {"Stall", "stall", TRecht::Stall},
    {"Auftrag", "auftrag", TRecht::Abrechnung},
    {"Leistungen", "leistungen", TRecht::Abrechnung},
    {"Artikel", "artikel", TRecht::Abrechnung},
    {"Leistgruppen", "leistgruppen", TRecht::Abrechnung},
    {"Lieferant", "lieferant", TRecht::Adressen},
    {"Mitarbeiter", "mitarbeiter", TRecht::Stall},
    {"Kasse", "kasse", TRecht::Finanzen},
    {"Rechnung", "auftrag", TRecht::Abrechnung},
    {"Bezahlt", "auftrag", TRecht::Abrechnung},
    {"Einnahme", nullptr, TRecht::Finanzen},
    {"FiBu", "auftrag", TRecht::Abrechnung},
    {"ARTIKEL_MM", nullptr, TRecht::Abrechnung},
    {"Storno", "auftrag", TRecht::Abrechnung},
    {"Behandlung", "behandlung", TRecht::Pferde},
};

// A table emptying purges: what still refers to one of its records and
// keeps it (each a condition on the record's id, written r.id), and the
// statements that delete the rows hanging on it or clear what else points
// at it, so that no row names a record that is gone. Every condition asks
// only for rows that point at this kind of record: order and profile lines
// name their item by kind (0 group, 1 service, 2 article), and an order's
// besitzerindex names a supplier for a supplier order and a customer for
// any other, the ids of the two counting apart.
struct TLoeschTabelle {
    const char* tabelle;  // emptied under the right of its kinds in kArten
    QStringList verweise;
    QStringList verknuepfungen;  // "DELETE FROM …" or "UPDATE …", the record's id in %1
};

// Made anew for each use: the supplier orders' type is known by its text in
// the current language too.
std::vector<TLoeschTabelle> loeschTabellen()
{
    const QString lieferantenBestellung = sqlIstLieferantenAuftrag(QStringLiteral("auftrag"));
    // A horse's owner text names the owner "+" added last, whoever its main
    // owner is: it is emptied where it names the purged customer, on his
    // horses (main owner or linked, so before his links go), unless another
    // customer still linked to the horse bears that name, whom the text may
    // name as well. A text naming another owner stays.
    const QString besitzerText =
        QStringLiteral("UPDATE pferd SET adresse = '' WHERE (idAdresse = %1 OR id IN "
                       "(SELECT pferdindex FROM verbind WHERE besitzerindex = %1)) "
                       "AND EXISTS (SELECT 1 FROM besitzer WHERE id = %1 AND ")
        + nenntBesitzerSql(QStringLiteral("pferd.adresse"))
        + QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM besitzer WHERE id <> %1 "
                         "AND id IN (SELECT besitzerindex FROM verbind WHERE pferdindex = pferd.id) AND ")
        + nenntBesitzerSql(QStringLiteral("pferd.adresse")) + QStringLiteral(")");
    return {
        {"artikel",
         {QStringLiteral("SELECT 1 FROM verbindauftrag WHERE typ = 2 AND [index] = r.id"),
          // A profile billed later would lose the item.
          QStringLiteral("SELECT 1 FROM verbindprofil WHERE typ = 2 AND [index] = r.id")},
         {QStringLiteral("DELETE FROM verbindleistgruppe WHERE (Typ = 1) AND ([index] = %1)")}},
        {"besitzer",
         {QStringLiteral("SELECT 1 FROM auftrag WHERE besitzerindex = r.id AND NOT ") + lieferantenBestellung,
          QStringLiteral("SELECT 1 FROM kasse WHERE besitzerindex = r.id"),
          QStringLiteral("SELECT 1 FROM behandlung WHERE idKd = r.id")},
         {besitzerText,
          QStringLiteral("DELETE FROM verbind WHERE (besitzerindex = %1)"),
          QStringLiteral("DELETE FROM verbindbesitzstall WHERE (besitzerindex = %1)"),
          QStringLiteral("DELETE FROM notizen WHERE (tabelle = 'besitzer') AND (tabelle_id = %1)"),
          // The customer's own service profile (a horse's lines name the horse).
          QStringLiteral("DELETE FROM verbindprofil WHERE (pfd_kd = 1) AND (kdIndex = %1)"),
          // As vet it leaves the horses and examinations it was named on.
          QStringLiteral("UPDATE pferd SET idAdresse = 0 WHERE (idAdresse = %1)"),
          QStringLiteral("UPDATE pferd SET idvet = 0 WHERE (idvet = %1)"),
          QStringLiteral("UPDATE kotuntersuchung SET idVet = 0 WHERE (idVet = %1)")}},
        {"leistgruppen",
         {QStringLiteral("SELECT 1 FROM verbindauftrag WHERE typ = 0 AND [index] = r.id"),
          QStringLiteral("SELECT 1 FROM verbindprofil WHERE typ = 0 AND [index] = r.id")},
         {QStringLiteral("DELETE FROM verbindleistgruppe WHERE (leistgruppeindex = %1)")}},
        {"leistungen",
         {QStringLiteral("SELECT 1 FROM verbindauftrag WHERE typ = 1 AND [index] = r.id"),
          QStringLiteral("SELECT 1 FROM verbindprofil WHERE typ = 1 AND [index] = r.id")},
         {QStringLiteral("DELETE FROM verbindleistgruppe WHERE (Typ = 0) AND ([index] = %1)")}},
        {"lieferant",
         {QStringLiteral("SELECT 1 FROM kasse WHERE lieferantindex = r.id"),
          QStringLiteral("SELECT 1 FROM auftrag WHERE besitzerindex = r.id AND ") + lieferantenBestellung},
         {QStringLiteral("DELETE FROM notizen WHERE (tabelle = 'lieferanten') AND (tabelle_id = %1)"),
          QStringLiteral("UPDATE artikel SET Lieferantindex = 0 WHERE (Lieferantindex = %1)")}},
        {"pferd",
         {QStringLiteral("SELECT 1 FROM vbauftragpferd WHERE npferdindex = r.id"),
          QStringLiteral("SELECT 1 FROM kasse WHERE pferdindex = r.id"),
          QStringLiteral("SELECT 1 FROM vbkassepferd WHERE npferdindex = r.id"),
          QStringLiteral("SELECT 1 FROM behandlung WHERE idPfd = r.id"),
          QStringLiteral("SELECT 1 FROM termine WHERE nPferd = r.id AND IFNULL(papierkorb, 0) = 0"),
          QStringLiteral("SELECT 1 FROM termineR WHERE nPferd = r.id AND IFNULL(papierkorb, 0) = 0")},
         {QStringLiteral("DELETE FROM verbind WHERE (pferdindex = %1)"),
          QStringLiteral("DELETE FROM verbindpferdkrankheit WHERE (pferdindex = %1)"),
          QStringLiteral("DELETE FROM verbindprofil WHERE (pferdindex = %1)"),
          QStringLiteral("DELETE FROM verbindbeschlag WHERE (pferdindex = %1)"),
          QStringLiteral("DELETE FROM verbindstall WHERE (pferdindex = %1)"),
          QStringLiteral("DELETE FROM notizen WHERE (tabelle = 'pferd') AND (tabelle_id = %1)"),
          QStringLiteral("UPDATE stallboxen_neu SET idPferd = 0 WHERE (idPferd = %1)"),
          // The horse's appointments went to the bin with it.
          QStringLiteral("DELETE FROM termine WHERE (nPferd = %1) AND (papierkorb = 1)"),
          QStringLiteral("DELETE FROM termineR WHERE (nPferd = %1) AND (papierkorb = 1)")}},
        {"stall",
         {},
         {QStringLiteral("DELETE FROM verbindstall WHERE (stallindex = %1)"),
          QStringLiteral("DELETE FROM verbindbesitzstall WHERE (stallindex = %1)"),
          QStringLiteral("DELETE FROM notizen WHERE (tabelle = 'stall') AND (tabelle_id = %1)"),
          // Its horses and riding lessons stand in no stable any more.
          QStringLiteral("UPDATE pferd SET idStall = 0, Stall = '' WHERE (idStall = %1)"),
          QStringLiteral("UPDATE rstd_stunde SET idStall = 0 WHERE (idStall = %1)"),
          QStringLiteral("UPDATE rstd_vorgaben SET idstall = 0 WHERE (idstall = %1)")}},
        {"behandlung",
         {},
         {QStringLiteral("DELETE FROM verbindbehandlung WHERE (idbhnd = %1)")}},
    };
}

// The marked records of a table that nothing refers to.
QString loeschbareAbfrage(const TLoeschTabelle& t)
{
    QString sql = QStringLiteral("SELECT r.id AS id FROM %1 r WHERE r.papierkorb = 1").arg(QLatin1String(t.tabelle));
    for (const QString& verweis : t.verweise) sql += QStringLiteral(" AND NOT EXISTS (%1)").arg(verweis);
    return sql;
}

std::vector<int> loeschbareIds(TDBase& db, const TLoeschTabelle& t)
{
    std::vector<int> ids;
    if (!db.tabelleVorhanden(QLatin1String(t.tabelle))) return ids;
    for (auto r = db.oeffneAbfrage(loeschbareAbfrage(t)); !r->istEnde(); r->naechster())
        ids.push_back(r->feldAlsInt("id"));
    return ids;
}

bool datensatzVorhanden(TDBase& db, const QString& tabelle, int id)
{
    return !db.oeffneAbfrage(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?1").arg(tabelle), {id})->istEnde();
}

const TPapierkorbArt* sucheArt(const QString& wort)
{
    for (const TPapierkorbArt& art : kArten)
        if (wort.compare(QLatin1String(art.wort), Qt::CaseInsensitive) == 0) return &art;
    return nullptr;
}

// The first kind whose records the table holds; a table's kinds share their module.
const TPapierkorbArt* artDerTabelle(const char* tabelle)
{
    for (const TPapierkorbArt& art : kArten)
        if (art.tabelle && qstrcmp(art.tabelle, tabelle) == 0) return &art;
    return nullptr;
}

// Whether a rights mask opens a kind: its module's right, every right for an
// unknown kind.
bool darfPapierkorbArt(const TPapierkorbArt* art, quint16 rechte)
{
    const quint16 noetig = art ? static_cast<quint16>(art->recht) : nAlleRechte;
    return (rechte & noetig) == noetig;
}

}  // namespace

const std::vector<TPapierkorbArt>& papierkorbArten() { return kArten; }

int papierkorbArtPosition(const QString& wort)
{
    for (size_t i = 0; i < kArten.size(); ++i)
        if (wort == QLatin1String(kArten[i].wort)) return int(i);
    return -1;
}

QString papierkorbTabelle(const QString& wort)
{
    const TPapierkorbArt* art = sucheArt(wort);
    return art && art->tabelle ? QString::fromLatin1(art->tabelle) : QString();
}

bool istBuchhaltungsArt(const TPapierkorbArt& art)
{
    return art.tabelle && (qstrcmp(art.tabelle, "auftrag") == 0 || qstrcmp(art.tabelle, "kasse") == 0);
}

std::vector<TPapierkorbEintrag> ladePapierkorb(TDBase& db, quint16 rechte)
{
    std::vector<TPapierkorbEintrag> eintraege;
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM papierkorb ORDER BY loeschdatum DESC")); !t->istEnde();
         t->naechster()) {
        if (!darfPapierkorbArt(sucheArt(t->feldAlsText("tabelle")), rechte)) continue;
        TPapierkorbEintrag e;
        e.id = t->feldAlsInt("id");
        e.name = t->feldAlsText("name");
        e.tabelle = t->feldAlsText("tabelle");
        e.loeschdatum = t->feldAlsFloat("loeschdatum");
        e.index = t->feldAlsInt("index");
        eintraege.push_back(e);
    }
    return eintraege;
}

bool stelleEintragWiederHer(TDBase& db, const TPapierkorbEintrag& eintrag)
{
    const QString tabelle = papierkorbTabelle(eintrag.tabelle);
    if (tabelle.isEmpty()) return false;
    const QString id = QString::number(eintrag.index);
    TTransaktion transaktion(db);
    db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET papierkorb=0 WHERE id=%2").arg(tabelle, id));
    db.fuehreSqlAus(QStringLiteral("DELETE FROM papierkorb WHERE ID = %1").arg(eintrag.id));
    if (tabelle == QLatin1String("pferd")) {
        db.fuehreSqlAus(QStringLiteral("UPDATE termineR SET papierkorb=0 WHERE ursprung='pferd' AND npferd=") + id);
        db.fuehreSqlAus(QStringLiteral("UPDATE termine SET papierkorb=0 WHERE ursprung='pferd' AND npferd=") + id);
    } else if (tabelle == QLatin1String("auftrag")) {
        db.fuehreSqlAus(
            QStringLiteral("UPDATE termine SET papierkorb=0 WHERE (ursprung='vorgang' OR ursprung='Vorg.') AND nvorgang=") +
            id);
    }
    transaktion.bestaetige();
    return true;
}

int zaehleLoeschbare(TDBase& db, quint16 rechte)
{
    const std::vector<TPapierkorbEintrag> eintraege = ladePapierkorb(db, rechte);
    return int(std::count_if(eintraege.begin(), eintraege.end(), [](const TPapierkorbEintrag& e) {
        const TPapierkorbArt* art = sucheArt(e.tabelle);
        return !art || !istBuchhaltungsArt(*art);
    }));
}

TLeerErgebnis leerePapierkorb(TDBase& db, quint16 rechte)
{
    TLeerErgebnis ergebnis;
    TTransaktion transaktion(db);
    for (const TLoeschTabelle& t : loeschTabellen()) {
        if (!darfPapierkorbArt(artDerTabelle(t.tabelle), rechte)) continue;
        for (int id : loeschbareIds(db, t)) {
            for (const QString& verknuepfung : t.verknuepfungen) db.fuehreSqlAus(verknuepfung.arg(id));
            db.fuehreSqlAus(QStringLiteral("DELETE FROM %1 WHERE id = %2").arg(QLatin1String(t.tabelle)).arg(id));
            ++ergebnis.geloescht;
        }
    }
    // Entries leave the bin when their record is gone; staff entries and
    // entries of an unknown kind stay, as do the bookkeeping kinds.
    for (const TPapierkorbEintrag& e : ladePapierkorb(db, rechte)) {
        const TPapierkorbArt* art = sucheArt(e.tabelle);
        if (!art || istBuchhaltungsArt(*art)) continue;
        const QString tabelle = art->tabelle ? QString::fromLatin1(art->tabelle) : QString();
        if (tabelle == QLatin1String("mitarbeiter")) continue;
        if (!tabelle.isEmpty() && datensatzVorhanden(db, tabelle, e.index)) {
            ergebnis.behalten << e.name;
            continue;
        }
        db.fuehreSqlAus(QStringLiteral("DELETE FROM papierkorb WHERE ID = %1").arg(e.id));
    }
    transaktion.bestaetige();
    return ergebnis;
}

double erstelltAm(TDBase& db, const TPapierkorbEintrag& eintrag)
{
    const QString tabelle = papierkorbTabelle(eintrag.tabelle);
    if (tabelle.isEmpty() || !db.spalteVorhanden(tabelle, QStringLiteral("erstelltam"))) return 0;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT erstelltam FROM %1 WHERE id = ?1").arg(tabelle), {eintrag.index});
    return t->istEnde() ? 0 : t->feldAlsFloat("erstelltam");
}
