#include "besitzerDetailU.h"

#include "besitzerU.h"
#include "uAllgemein.h"
#include "uAlleSprachen.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIBAN.h"
#include "uNummernBlock.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <vector>

QString keineUStAngabe()
{
    return _("k. A.");
}

namespace {

// How a column's text is shown and written.
enum class TArt {
    Text,
    PLZ,         // written trimmed
    Datum,       // date text; null when blank
    Geburtstag,  // a date shown only within the plausible range
    Zahl,        // number, 0.0 when blank
    Ganz,        // integer, 0 when blank
    BLZ,         // grouped "123 456 78" while the bank-code lookup is on
    USt,         // keineUStAngabe() (no override) written as -1.0
    IBAN,        // written in its electronic form when it passes its check
    Flag,        // "1" or "0"
    Auswahl,     // the nid of a chosen lookup entry, 0 for none
};

struct TSpalte {
    const char* name;
    TArt art;
};

// In the order the save writes them; fibu, DebitorNr and status follow rules
// of their own.
const std::vector<TSpalte>& spalten()
{
    static const std::vector<TSpalte> liste = {
        {"deaktiv", TArt::Flag},        {"nStatus", TArt::Auswahl},     {"preisstufe", TArt::Auswahl},
        {"KundenNr", TArt::Text},       {"Anrede", TArt::Text},         {"duzen", TArt::Flag},
        {"Name", TArt::Text},           {"Vorname", TArt::Text},        {"Zusatz", TArt::Text},
        {"Strasse", TArt::Text},        {"Land", TArt::Text},           {"PLZ", TArt::PLZ},
        {"Ort", TArt::Text},            {"Telefon", TArt::Text},        {"TelefonPrivat", TArt::Text},
        {"TelefonHandy", TArt::Text},   {"kfzkennzeichen", TArt::Text}, {"kfzstandort", TArt::Text},
        {"aufgenommenam", TArt::Datum}, {"kuendigungam", TArt::Datum},  {"kuendigungsgrund", TArt::Text},
        {"geburtstag", TArt::Geburtstag}, {"unternehmen", TArt::Text},  {"position", TArt::Text},
        {"FAX", TArt::Text},            {"email", TArt::Text},          {"url", TArt::Text},
        {"email2", TArt::Text},         {"telefon2", TArt::Text},       {"telefonmobil2", TArt::Text},
        {"adresse2", TArt::Text},       {"account", TArt::Text},        {"rst_fEinh", TArt::Zahl},
        {"rst_Intervall", TArt::Ganz},  {"rst_fHinzu", TArt::Zahl},     {"BLZ", TArt::BLZ},
        {"bank", TArt::Text},           {"bic_swift", TArt::Text},      {"KontoNr", TArt::Text},
        {"iban", TArt::IBAN},           {"BLZ2", TArt::BLZ},            {"bank2", TArt::Text},
        {"bic_swift2", TArt::Text},     {"KontoNr2", TArt::Text},       {"iban2", TArt::IBAN},
        {"DebitorNr", TArt::Ganz},      {"ust_id", TArt::Text},         {"ust1", TArt::USt},
        {"ust2", TArt::USt},            {"zahlungsweise", TArt::Auswahl}, {"mitarbeiterID", TArt::Auswahl},
        {"Bemerkung", TArt::Text},
    };
    return liste;
}

// Birthdays outside this range are stray values of old databases.
constexpr double kGeburtstagGrenze = 1095750000.0;
// Stored VAT rates at or below this mean "no override" as well.
constexpr double kKeineUStGrenze = -10000.0;

QString zeige(const TDBTable& zeile, const QString& spalte, TArt art)
{
    switch (art) {
    case TArt::Datum:
        return zeile.feldAlsDatum(spalte);
    case TArt::Geburtstag: {
        const double wert = zeile.feldAlsFloat(spalte);
        return wert > 0 && wert < kGeburtstagGrenze ? datumZuText(wert) : QString();
    }
    case TArt::Zahl:
        return zeile.istNull(spalte) ? QString() : zahlZuText(zeile.feldAlsFloat(spalte));
    case TArt::Ganz:
        return zeile.istNull(spalte) ? QString() : QString::number(zeile.feldAlsInt64(spalte));
    case TArt::BLZ:
        return BLZAuto ? formatiereBLZ(zeile.feldAlsText(spalte)) : zeile.feldAlsText(spalte);
    case TArt::USt: {
        // A missing rate means no override, never 0 %.
        if (zeile.istNull(spalte)) return keineUStAngabe();
        const double wert = zeile.feldAlsFloat(spalte);
        return wert <= kKeineUStGrenze ? keineUStAngabe() : zahlZuText(wert);
    }
    case TArt::Flag:
    case TArt::Auswahl:
        return QString::number(zeile.feldAlsInt(spalte));
    case TArt::Text:
    case TArt::PLZ:
    case TArt::IBAN:
        break;
    }
    return zeile.feldAlsText(spalte);
}

qint64 ganzeZahl(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    bool ok = false;
    const qint64 wert = t.toLongLong(&ok);
    if (!ok) keinGueltigerIntegerwert(t);
    return wert;
}

QVariant schreibe(const QString& text, TArt art)
{
    const QString t = text.trimmed();
    switch (art) {
    case TArt::Text:
        return text;
    case TArt::PLZ:
        return t;
    case TArt::Datum:
    case TArt::Geburtstag:
        return t.isEmpty() || t == QLatin1String("0") ? QVariant() : QVariant(datumTextZuDatum(t));
    case TArt::Zahl:
        return eingabeZuZahl(t, 0.0);
    case TArt::Ganz:
        return ganzeZahl(t);
    case TArt::BLZ:
        return BLZAuto ? entferneLeerzeichen(text) : text;
    case TArt::USt:
        return t.isEmpty() || t == keineUStAngabe() || t == QLatin1String("n/a") ? -1.0 : eingabeZuZahl(t);
    case TArt::IBAN:
        return elektronischeIBAN(text);
    case TArt::Flag:
        return t == QLatin1String("1") ? 1 : 0;
    case TArt::Auswahl:
        return qMax<qint64>(0, ganzeZahl(t));
    }
    return text;
}

// The colour of the person type, as the list paints the customer: "0"
// without a type.
QString statusFarbe(TDBase& db, int nStatus)
{
    if (nStatus <= 0) return QStringLiteral("0");
    auto typ = db.oeffneAbfrage(QStringLiteral("SELECT farbe FROM zpersonentypen WHERE nid = ?"), {nStatus});
    return typ->istEnde() || typ->feldAlsText("farbe").isEmpty() ? QStringLiteral("0") : typ->feldAlsText("farbe");
}

qint64 debitorStart()
{
    return qMax(1, StartDebitor);
}

// The customer and the debtor number are one number: a customer that came
// with only a customer number (an import, a number typed by hand) holds it
// as much as a debtor number would, so the draw skips both columns.
qint64 naechsteDebitorNrImBlock(TDBase& db)
{
    return naechsteNummerImBlock(db, QStringLiteral("besitzer"), {QStringLiteral("DebitorNr"), QStringLiteral("KundenNr")},
                                 TNummernArt::Debitor, debitorStart());
}

// The texts a horse's owner text may hold for the customer under his
// previous name: the owners list's form, and without a first name also the
// name followed by ", " that earlier saves wrote.
QStringList pferdeAdressen(const TDBTable& alt)
{
    const QString name = alt.feldAlsText("name");
    const QString vorname = alt.feldAlsText("vorname");
    QStringList texte{nameKommaVorname(name, vorname)};
    if (vorname.isEmpty())
        texte << name + QStringLiteral(", ");
    return texte;
}

// Horses whose owner text names this customer: those whose main owner is
// the customer, and those linked to the customer that still show the
// customer's previous name in either form (the main-owner column is not
// kept by every path that links a horse). A horse whose text is also the
// name, in either form, of another customer linked to it keeps its text:
// the text may name that one ("+" writes the owner added last), and
// nothing the program keeps tells the two apart.
void kopiereNameInPferde(TDBase& db, int id, const QStringList& alteTexte, const QString& neuerText)
{
    // One arg() call each: a second one would read a "%1" typed into the
    // name as one more place to fill.
    const QString nummer = QString::number(id);
    QString sql = QStringLiteral("UPDATE pferd SET adresse=%1 WHERE (idAdresse=%2").arg(sqlText(neuerText), nummer);
    if (!alteTexte.isEmpty()) {
        QStringList literale;
        for (const QString& text : alteTexte)
            literale << sqlText(text);
        sql += QStringLiteral(" OR (adresse IN (%1) AND id IN (SELECT pferdindex FROM verbind WHERE besitzerindex=%2))")
                   .arg(literale.join(QLatin1Char(',')), nummer);
    }
    // The unqualified name and vorname are the other customer's: the
    // innermost FROM is besitzer.
    sql += QStringLiteral(") AND NOT EXISTS (SELECT 1 FROM besitzer WHERE id<>%1 "
                          "AND id IN (SELECT besitzerindex FROM verbind WHERE pferdindex=pferd.id) AND %2)")
               .arg(nummer, nenntBesitzerSql(QStringLiteral("pferd.adresse")));
    db.fuehreSqlAus(sql);
}

// The customer's own orders only: a supplier order's besitzerindex is a
// supplier id that may equal this customer's.
void kopiereNameInAuftraege(TDBase& db, int id, const QString& text)
{
    QStringList lieferant;
    for (const QString& form : inAllenSprachen(QStringLiteral("Bestellung an Lieferant")))
        lieferant << sqlText(form);
    const QString typen = lieferant.join(QLatin1Char(','));
    db.fuehreSqlAus(QStringLiteral("UPDATE auftrag SET adresse=%1 WHERE besitzerindex=%2 "
                                       "AND IFNULL(sAuftyp,'') NOT IN (%3) "
                                       "AND IFNULL(auftragstyp,0) NOT IN (SELECT nID FROM zauftragstyp WHERE text IN (%3))")
                            .arg(sqlText(text), QString::number(id), typen));
}

// A new customer's debtor number with AutoDebitor, drawn in the transaction
// of the insert so no other save takes it. The customer number follows when
// it still shows the debtor number offered.
void zieheDebitorNr(TDBase& db, const TBesitzerFelder& felder, TDatensatz& zeile, TBesitzerGespeichert& ergebnis)
{
    if (AutoDebitor != 1) return;
    const QString angeboten = felder.value(QStringLiteral("DebitorNr")).trimmed();
    const QString gezogen = QString::number(naechsteDebitorNrImBlock(db));
    zeile.setze(QStringLiteral("DebitorNr"), gezogen.toLongLong());
    ergebnis.debitorNr = gezogen;
    if (felder.value(QStringLiteral("KundenNr")).trimmed() == angeboten) {
        zeile.setze(QStringLiteral("KundenNr"), gezogen);
        ergebnis.kundenNr = gezogen;
    }
}

} // namespace

const QStringList& besitzerDetailSpalten()
{
    static const QStringList namen = [] {
        QStringList n;
        for (const auto& s : spalten()) n << QLatin1String(s.name);
        return n;
    }();
    return namen;
}

std::optional<TBesitzerFelder> ladeBesitzerDetail(TDBase& db, int id)
{
    auto zeile = db.oeffneAbfrage(QStringLiteral("SELECT * FROM besitzer WHERE id = ?"), {id});
    if (zeile->istEnde()) return std::nullopt;
    TBesitzerFelder felder;
    for (const auto& s : spalten()) {
        const QString name = QLatin1String(s.name);
        felder.insert(name, zeige(*zeile, name, s.art));
    }
    felder.insert(QStringLiteral("bProfil"), QString::number(zeile->feldAlsInt("bProfil")));
    felder.insert(QStringLiteral("foto"), zeile->feldAlsText("foto"));
    felder.insert(QStringLiteral("Tags"), zeile->feldAlsText("Tags"));
    return felder;
}

bool istBesitzerDeaktiv(const TBesitzerFelder& felder)
{
    return felder.value(QStringLiteral("deaktiv")) == QLatin1String("1");
}

bool hatBesitzerProfil(const TBesitzerFelder& felder)
{
    return felder.value(QStringLiteral("bProfil")).toInt() != 0;
}

int naechsteDebitorNrVorschlag(TDBase& db)
{
    return int(naechsteDebitorNrImBlock(db));
}

TBesitzerGespeichert speichereBesitzer(TDBase& db, const TBesitzerFelder& felder, int id, const QString& foto,
                                       const std::optional<TBesitzerFelder>& gespeichert)
{
    TBesitzerGespeichert ergebnis;
    const QString name = felder.value(QStringLiteral("Name")).trimmed();
    if (name.isEmpty()) {
        ergebnis.fehler = _("Das Feld < %s > darf nicht leer sein!").replace(QLatin1String("%s"), _("Name"));
        return ergebnis;
    }
    const bool neu = id == 0;
    const bool debitorSchreiben = neu || AutoDebitor == 0;

    // Every conversion first: a bad field stops the save before any write.
    const auto spaltenWerte = [&](const TBesitzerFelder& f) {
        TDatensatz werte;
        for (const auto& s : spalten()) {
            const QString spalte = QLatin1String(s.name);
            if (spalte == QLatin1String("DebitorNr") && !debitorSchreiben) continue;
            werte.setze(spalte, schreibe(f.value(spalte), s.art));
        }
        werte.setze(QStringLiteral("status"), statusFarbe(db, werte.wert(QStringLiteral("nStatus")).toInt()));
        return werte;
    };
    const TDatensatz voll = spaltenWerte(felder);
    // Over a stored customer only what differs from the record as stored:
    // saved unchanged, nothing is written, fibu included.
    const TDatensatz werte = neu ? voll : nurGeaendertSeitGezeigt(gespeichert, voll, spaltenWerte);
    TDatensatz zeile;
    if (neu || !werte.istLeer())
        zeile.setze(QStringLiteral("fibu"), neu ? 0 : -1);
    for (const auto& [spalte, wert] : werte.felder())
        zeile.setze(spalte, wert);

    TTransaktion transaktion(db);
    if (neu) zieheDebitorNr(db, felder, zeile, ergebnis);

    // The name as the horses and orders show it follows the customer's; an
    // unchanged name rewrites (and journals) nothing there, the horses do
    // not show the customer number, and a new customer has no horses or
    // orders yet.
    const bool pferdeFolgen = !neu && (werte.enthaelt(QStringLiteral("Name")) || werte.enthaelt(QStringLiteral("Vorname")));
    const bool auftraegeFolgen = pferdeFolgen || (!neu && werte.enthaelt(QStringLiteral("KundenNr")));
    QStringList altePferdeTexte;
    if (neu) {
        if (!foto.isEmpty()) zeile.setze(QStringLiteral("foto"), foto);
        zeile.setze(QStringLiteral("erstelltam"), jetzt());
        zeile.setze(QStringLiteral("erstelltvon"), sBenutzer);
        id = fuegeDatensatzEin(db, QStringLiteral("besitzer"), QStringLiteral("id"), zeile);
        if (id == 0) {
            ergebnis.fehler = _("Der Kunde konnte nicht gespeichert werden.");
            return ergebnis;
        }
    } else {
        if (pferdeFolgen) {
            auto alt = db.oeffneAbfrage(QStringLiteral("SELECT name, vorname FROM besitzer WHERE id = ?"), {id});
            if (!alt->istEnde()) altePferdeTexte = pferdeAdressen(*alt);
        }
        if (!aendereDatensatz(db, QStringLiteral("besitzer"), QStringLiteral("id"), id, zeile)) {
            ergebnis.fehler = _("Der Kunde konnte nicht gespeichert werden.") + QStringLiteral("\n\n") +
                              db.letzterFehler();
            return ergebnis;
        }
    }

    // The horses and orders take the texts a new link or order would get.
    if (pferdeFolgen) kopiereNameInPferde(db, id, altePferdeTexte, holeBesitzerName(db, id, 1));
    if (auftraegeFolgen) kopiereNameInAuftraege(db, id, holeBesitzerName(db, id, 2));
    transaktion.bestaetige();
    ergebnis.id = id;
    return ergebnis;
}

QString fuegeBesitzerTagHinzu(TDBase& db, int id, const QString& tag)
{
    const auto alt = db.oeffneAbfrage(QStringLiteral("SELECT tags FROM besitzer WHERE id = ?"), {id});
    const QString tags = (alt->istEnde() ? QString() : alt->feldAlsText("tags")) + QLatin1Char(' ') + tag.trimmed();
    if (!aendereDatensatz(db, QStringLiteral("besitzer"), QStringLiteral("id"), id,
                          TDatensatz().setze(QStringLiteral("tags"), tags)))
        throw ESQLiteException(db.letzterFehler());
    return tags;
}

void setzeBesitzerFoto(TDBase& db, int id, const QString& datei)
{
    if (!aendereDatensatz(db, QStringLiteral("besitzer"), QStringLiteral("id"), id,
                          TDatensatz().setze(QStringLiteral("foto"), datei.isEmpty() ? QVariant() : QVariant(datei))))
        throw ESQLiteException(db.letzterFehler());
}

void setzeBesitzerDeaktiv(TDBase& db, int id, bool deaktiv)
{
    db.fuehreSqlAus(QStringLiteral("UPDATE besitzer SET deaktiv=%1 WHERE id=%2")
                            .arg(QString::number(deaktiv ? 1 : 0), QString::number(id)));
}

void verschiebeBesitzerInPapierkorb(TDBase& db, int id, const QString& name)
{
    TTransaktion transaktion(db);
    db.fuehreSqlAus(QStringLiteral("UPDATE besitzer SET papierkorb=1 WHERE id=%1").arg(id));
    db.fuegeEinSql(QStringLiteral("INSERT INTO papierkorb (name,tabelle,loeschdatum,[index]) VALUES (%1,%2,%3,%4)")
                           .arg(sqlText(name), sqlText(QStringLiteral("Besitzer")),
                                floatZuSqlPunkt(tagesnummerAusDatumZeit(jetzt())), QString::number(id)),
                       QStringLiteral("papierkorb"), QStringLiteral("ID"));
    transaktion.bestaetige();
}

TBesitzerGespeichert fuegeBesitzerKurzEin(TDBase& db, const TBesitzerFelder& felder)
{
    TBesitzerGespeichert ergebnis;
    const QString name = felder.value(QStringLiteral("Name")).trimmed();
    if (name.isEmpty()) {
        ergebnis.fehler = _("Das Feld < %s > darf beim %s nicht leer sein!")
                              .replace(QLatin1String("< %s >"), QStringLiteral("< ") + _("Name") + QStringLiteral(" >"))
                              .replace(QLatin1String("%s"), _("Kunden"));
        return ergebnis;
    }
    TDatensatz zeile;
    zeile.setze(QStringLiteral("nStatus"), schreibe(felder.value(QStringLiteral("nStatus")), TArt::Auswahl));
    for (const char* spalte : {"KundenNr", "Anrede", "Name", "Vorname", "Zusatz", "Strasse", "Land"})
        zeile.setze(QLatin1String(spalte), felder.value(QLatin1String(spalte)));
    zeile.setze(QStringLiteral("PLZ"), felder.value(QStringLiteral("PLZ")).trimmed());
    for (const char* spalte : {"Ort", "Telefon", "email"})
        zeile.setze(QLatin1String(spalte), felder.value(QLatin1String(spalte)));
    // The quick entry from free text also brings the mobile number.
    if (felder.contains(QStringLiteral("Telefonhandy")))
        zeile.setze(QStringLiteral("Telefonhandy"), felder.value(QStringLiteral("Telefonhandy")));
    zeile.setze(QStringLiteral("DebitorNr"), schreibe(felder.value(QStringLiteral("DebitorNr")), TArt::Ganz));
    zeile.setze(QStringLiteral("aufgenommenam"),
                tdArbeitsdatum.datum > 0 ? datumAusTagesnummer(tdArbeitsdatum.datum) : heute());
    zeile.setze(QStringLiteral("erstelltam"), jetzt());
    zeile.setze(QStringLiteral("erstelltvon"), sBenutzer);

    TTransaktion transaktion(db);
    zieheDebitorNr(db, felder, zeile, ergebnis);
    ergebnis.id = fuegeDatensatzEin(db, QStringLiteral("besitzer"), QStringLiteral("id"), zeile);
    if (ergebnis.id == 0) {
        ergebnis.fehler = _("Der Kunde konnte nicht gespeichert werden.");
        return ergebnis;
    }
    transaktion.bestaetige();
    return ergebnis;
}

TSqlBedingung zahlungsartenSQL()
{
    return {QStringLiteral("SELECT nid, text FROM zzahlungsart WHERE nid <> 0 ORDER BY nid"), {}};
}

TSqlBedingung besitzerTextwerteSQL(const QString& spalte)
{
    // The column name reaches the SQL text, so only these two do.
    if (spalte != QLatin1String("unternehmen") && spalte != QLatin1String("position")) return {};
    return {QStringLiteral("SELECT DISTINCT %1 AS text, 0 AS id FROM besitzer WHERE IFNULL(%1, '') <> '' ORDER BY %1")
                .arg(spalte),
            {}};
}

TSqlBedingung besitzerPferdeSQL(int besitzerId)
{
    return {QStringLiteral("SELECT DISTINCT verbind.pferdindex, pferd.id AS pferd_id, pferd.name, pferd.deaktiv, "
                           "pferd.naechsterbeschlag, pferd.status FROM pferd LEFT JOIN verbind ON "
                           "pferd.id = verbind.pferdindex WHERE (verbind.besitzerindex = ?) "
                           "AND (pferd.papierkorb = 0) ORDER BY pferd.name COLLATE DEUTSCH"),
            {besitzerId}};
}

TSqlBedingung besitzerStaelleSQL(int besitzerId)
{
    return {QStringLiteral("SELECT DISTINCT verbindbesitzstall.*, stall.id AS stall_id, stall.name, stall.telefon "
                           "FROM verbindbesitzstall, stall WHERE (verbindbesitzstall.besitzerindex = ?) "
                           "AND (stall.id = verbindbesitzstall.stallindex) AND (verbindbesitzstall.id <> 0) "
                           "AND (stall.papierkorb = 0)"),
            {besitzerId}};
}
