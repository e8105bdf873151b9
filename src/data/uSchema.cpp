/*
 * Builds the company database from the table list in code and keeps its indexes in step with what
 * this program wants. erzeugeLeereDatenbankDatei makes an empty file and hands it to
 * erzeugeLeereDatenbank, which creates every table, then the indexes, then the shipped rows, the
 * version row, the main account and the id counters, all in one transaction.
 * ergaenzeIndizesBeimOeffnen compares a stored note (a hash of the wanted indexes plus the schema
 * cookie) with the current one and runs ergaenzeIndizes only when they differ. The remaining
 * functions return SQL text built once into function-local statics, which queries must repeat
 * exactly for the matching partial or expression indexes to serve them.
 */
#include "uSchema.h"

#include "uDB.h"
#include "uDateiFehler.h"
#include "uDB_Help.h"
#include "uDB_Suche.h"
#include "uFormat.h"
#include "uKennwort.h"
#include "uLokaleEinstellungen.h"
#include "uRechte.h"
#include "uSqlZeile.h"
#include "uTranslate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <vector>

namespace {

// The column text is split at every comma with no trimming, so callers write it without spaces;
// the values go in the order of those columns.
void zeile(TDBase& db, const char* tabelle, const char* spalten, std::initializer_list<QVariant> werte)
{
    db.fuehreSqlAus(insertSql(QString::fromLatin1(tabelle),
                              QString::fromLatin1(spalten).split(QLatin1Char(',')), werte));
}

// The lookup lists that filter "nid <> 0" keep a reserved, empty row 0.
void reservierteZeile(TDBase& db, const char* tabelle)
{
    zeile(db, tabelle, "nID,text", {0, QString()});
}

// Numbers the texts from 1 in the order given, after the reserved row 0: {"a", "b"} gives rows 0
// (empty), 1 "a" and 2 "b".
void einfacheListe(TDBase& db, const char* tabelle, std::initializer_list<const char*> texte)
{
    reservierteZeile(db, tabelle);
    int nid = 0;
    for (const char* text : texte)
        zeile(db, tabelle, "nID,text", {++nid, QString::fromUtf8(text)});
}

// Writes the single settings row (id 1), the planner and company rows and the activity list; each
// value lines up with its column by position in the list.
void schreibeSettings(TDBase& db)
{
    const auto t = [](const char* s) { return QVariant(QString::fromUtf8(s)); };
    zeile(db, "settings",
          "id,AutoAktuell,Listviewstyle,Buttonstyle,nabrechnungstyp,AutoDebitor,StartDebitor,AutoKreditor,"
          "StartKreditor,Basiswaehrung,Hauptwaehrung,Eurofaktor1,Eurofaktor1seit,Eurofaktor2,Eurofaktor2seit,"
          "MwSt,mwst2,mahnstufe1,mahnstufe2,mahnstufe3,mahnstufe4,mahnbiszum,mahngebuehr1,mahngebuehr2,"
          "mahngebuehr3,mahngebuehr4,mahngebuehrein,mahnstufe1text,mahnstufe1caption,mahnstufe2text,"
          "mahnstufe2caption,mahnstufe3text,mahnstufe3caption,mahnstufe4text,mahnstufe4caption,"
          "hufprotokollaufrechnung,nBelegAuto,sBelegPraefixE,nBelegStartE,sBelegPraefixA,nBelegStartA",
          {1, 1, 4, 0, 0, 1, 10000, 1, 70000, t("EUR"), 1, 1.0, 0.0, 1.0, 0.0, 19.0, 7.0, 14, 28, 42, 56, 10,
           0.0, 5.0, 10.0, 15.0, 1,
           t("sicherlich haben Sie übersehen, die unten aufgeführte Rechnung zu begleichen. "
             "Wir bitten Sie, den offenen Betrag bis zum genannten Datum zu überweisen."),
           t("Zahlungserinnerung"),
           t("leider konnten wir bis heute keinen Zahlungseingang feststellen. "
             "Bitte überweisen Sie den offenen Betrag bis zum genannten Datum."),
           t("1. Mahnung"),
           t("trotz unserer Erinnerungen ist die unten aufgeführte Rechnung noch offen. "
             "Bitte begleichen Sie den Betrag umgehend."),
           t("2. Mahnung"),
           t("da die Rechnung weiterhin offen ist, kündigen wir hiermit die Übergabe an ein "
             "Inkassounternehmen an, falls der Betrag nicht bis zum genannten Datum eingeht."),
           t("Letzte Mahnung"),
           QString(), 1, t("E"), 1, t("A"), 1000});
    // Planner: active from 07:00 (quarter hour 28) to 19:00 (76), slots of 15 minutes, white.
    zeile(db, "settingsplaner", "nID,nautoplaner,naktivvon,naktivbis,nzeiteinheit,nfarbe", {1, 0, 28, 76, 15, 0});
    // The placeholder name and first name in this row are what the main window looks for before it
    // asks for the real company data.
    zeile(db, "settingsmandant", "nID,nMandantNr,nFilialNr,bezeichnung,name,vorname,Land",
          {1, 1, 0, t("Hufbeschlag"), t(sMandantPlatzhalterName), t(sMandantPlatzhalterVorname), t("D")});
    // Each activity gets ids 1 to 6 in this order, and its short code serves both as var and as
    // kuerzel.
    const char* aktivitaeten[][2] = {{"W", "Weide/Koppel"}, {"L", "Longieren"}, {"R", "Reiten"},
                                     {"S", "(Frei-)springen"}, {"F", "Führen"}, {"V", "Verschiedenes"}};
    int id = 0;
    for (const auto& a : aktivitaeten)
        zeile(db, "settings2", "id,var,wert,kuerzel", {++id, t(a[0]), t(a[1]), t(a[0])});
}

void schreibeNachschlagelisten(TDBase& db)
{
    const auto t = [](const char* s) { return QVariant(QString::fromUtf8(s)); };

    // The letter salutation is the first line of an address on letters and
    // in the window of an envelope ("Herrn", "Frau").
    reservierteZeile(db, "zanrede");
    // Only "Herr" has a letter form that differs from its display text.
    zeile(db, "zanrede", "nID,text,briefanrede", {1, t("Herr"), t("Herrn")});
    zeile(db, "zanrede", "nID,text,briefanrede", {2, t("Frau"), t("Frau")});
    zeile(db, "zanrede", "nID,text,briefanrede", {3, t("Familie"), t("Familie")});
    zeile(db, "zanrede", "nID,text,briefanrede", {4, t("Firma"), t("Firma")});

    // 10 is the standard order type of a new main ini.
    reservierteZeile(db, "zauftragstyp");
    // The ids are held as text and turned into numbers with toInt; they jump from 6 to 10, so
    // these ids are not a running count.
    const char* typen[][3] = {{"1", "Angebot", "Angebot"},
                              {"2", "Auftragsbestätigung", "Auftragsbestätigung"},
                              {"3", "Lieferschein", "Lieferschein"},
                              {"4", "Quittung", "Quittung"},
                              {"5", "Barzahlungs-Vorgang", "Barzahlung"},
                              {"6", "Gutschrift", "Gutschrift"},
                              {"10", "Rechnung", "Rechnung"}};
    for (const auto& typ : typen)
        zeile(db, "zauftragstyp", "nID,text,report,titel", {QString::fromLatin1(typ[0]).toInt(), t(typ[1]), QString(), t(typ[2])});
    // The only order type shipped with a report file of its own.
    zeile(db, "zauftragstyp", "nID,text,report,titel",
          {11, t("Bestellung an Lieferant"), t("lstBestellung.QR2"), t("Bestellung")});

    reservierteZeile(db, "zbeschlagsrhythmus");
    int nid = 0;
    // Each rhythm stores its length in days: 10 weeks gives the text "10 Wochen", 70 days and id
    // 6.
    for (int wochen : {4, 5, 6, 7, 8, 10, 12})
        zeile(db, "zbeschlagsrhythmus", "nID,text,tage",
              {++nid, QStringLiteral("%1 Wochen").arg(wochen), wochen * 7});

    einfacheListe(db, "zbesonderheiten", {"Hornspalt", "lose Wand", "Zwanghuf", "Hufrehe", "Hufgeschwür",
                                          "Strahlbeinlahmheit", "Bockhuf"});
    einfacheListe(db, "zeisenart", {"Standardeisen", "Rundeisen", "Keileisen", "Stegeisen", "Herzeisen",
                                    "Aluminiumeisen", "Kunststoffbeschlag", "Klebebeschlag"});
    einfacheListe(db, "zhaltung", {"Boxenhaltung", "Paddockbox", "Offenstall", "Aktivstall", "Weidehaltung"});
    einfacheListe(db, "zhornqualitaet", {"gut", "mittel", "brüchig", "weich", "trocken"});
    einfacheListe(db, "zlieferbedingung", {"frei Haus", "ab Werk", "unfrei"});
    einfacheListe(db, "zpferderassen", {"Hannoveraner", "Oldenburger", "Trakehner", "Holsteiner", "Westfale",
                                        "Deutsches Reitpony", "Haflinger", "Friese", "Isländer", "Fjordpferd",
                                        "Shetlandpony", "Welsh Pony", "Connemara", "Tinker", "Noriker",
                                        "Quarter Horse", "Araber", "Englisches Vollblut", "Lipizzaner",
                                        "Appaloosa"});
    einfacheListe(db, "zpflegehinweise", {"Hufe täglich auskratzen", "Huföl zweimal wöchentlich",
                                          "Strahl trocken halten", "Weidegang einschränken",
                                          "Nach dem Reiten Hufe kontrollieren"});
    einfacheListe(db, "zstrahlfaeule", {"keine", "leicht", "mittel", "stark"});
    einfacheListe(db, "zversandart", {"Post", "Paketdienst", "Spedition", "Abholung"});

    // Colours as the decimal text of a number in blue-green-red order.
    reservierteZeile(db, "zpersonentypen");
    // Unlike zKategorie below, the colour is stored here as the text itself, not converted to a
    // number.
    const char* personen[][3] = {{"Kunde", "Privatkunde", "16777215"},
                                 {"Stammkunde", "regelmäßiger Kunde", "13434828"},
                                 {"Stallbetreiber", "Betreiber eines Pensionsstalls", "16764057"},
                                 {"Tierarzt", "Tierarzt oder Tierklinik", "13421823"},
                                 {"Interessent", "noch kein Auftrag", "10079487"}};
    nid = 0;
    for (const auto& p : personen)
        zeile(db, "zpersonentypen", "nID,text,beschreibung,farbe", {++nid, t(p[0]), t(p[1]), t(p[2])});

    reservierteZeile(db, "zpferdestatus");
    // The colours stay text, as in zpersonentypen.
    const char* status[][3] = {{"aktiv", "wird regelmäßig beschlagen", "16777215"},
                               {"in Behandlung", "orthopädischer Beschlag", "10079487"},
                               {"Ruhepause", "zurzeit nicht im Einsatz", "13421772"},
                               {"verkauft", "nicht mehr in Betreuung", "8421504"}};
    nid = 0;
    for (const auto& s : status)
        zeile(db, "zpferdestatus", "nID,text,beschreibung,farbe", {++nid, t(s[0]), t(s[1]), t(s[2])});

    reservierteZeile(db, "zpferdekrankheiten");
    const char* krankheiten[][2] = {{"Hufrehe", "Huf"}, {"Hufabszess", "Huf"}, {"Strahlfäule", "Huf"},
                                    {"Hufrollenentzündung", "Huf"}, {"Arthrose", "Bewegungsapparat"},
                                    {"Sehnenschaden", "Bewegungsapparat"}, {"Mauke", "Haut"},
                                    {"Sommerekzem", "Haut"}, {"Kolik", "Verdauung"}, {"Husten", "Atemwege"}};
    nid = 0;
    for (const auto& k : krankheiten)
        zeile(db, "zpferdekrankheiten", "nID,text,typ,beschreibung,skizze_dateiname",
              {++nid, t(k[0]), t(k[1]), QString(), QString()});

    // tage -1: due at once; prozent above 0: cash discount.
    reservierteZeile(db, "zskonto");
    zeile(db, "zskonto", "nID,text,tage,betrag,prozent,rechtext,rechbemerkung",
          {1, t("sofort"), -1, 0.0, 0.0, t("Zahlbar sofort ohne Abzug."), QString()});
    zeile(db, "zskonto", "nID,text,tage,betrag,prozent,rechtext,rechbemerkung",
          {2, t("14 Tage netto"), 14, 0.0, 0.0, t("Zahlbar innerhalb von 14 Tagen ohne Abzug."), QString()});
    zeile(db, "zskonto", "nID,text,tage,betrag,prozent,rechtext,rechbemerkung",
          {3, t("8 Tage 2 % Skonto"), 8, 0.0, 2.0,
           t("Bei Zahlung innerhalb von 8 Tagen gewähren wir 2 % Skonto."), QString()});

    reservierteZeile(db, "zzahlungsart");
    // The second entry fills nskonto and the third kasse, both converted from text; nskonto2 is 0
    // for every row.
    const char* arten[][3] = {{"Bar", "1", "1"}, {"Überweisung", "2", "0"}, {"Lastschrift", "2", "0"},
                              {"EC-Karte", "1", "1"}};
    nid = 0;
    for (const auto& a : arten)
        zeile(db, "zzahlungsart", "nID,text,nskonto,nskonto2,kasse",
              {++nid, t(a[0]), QString::fromLatin1(a[1]).toInt(), 0, QString::fromLatin1(a[2]).toInt()});

    // Lists read without a filter on nid: no reserved row.
    const char* kategorien[][3] = {{"Kalender", "Beschlag", "13434828"}, {"Kalender", "Barhuf", "16764057"},
                                   {"Kalender", "Kontrolle", "10079487"}, {"Kalender", "Privat", "13421772"}};
    nid = 0;
    for (const auto& k : kategorien)
        zeile(db, "zKategorie", "nID,Tabelle,Name,Farbe,Bemerkung",
              {++nid, t(k[0]), t(k[1]), QString::fromLatin1(k[2]).toInt(), QString()});
    const char* tierarten[] = {"Pferd", "Pony", "Esel", "Maultier"};
    nid = 0;
    // A braced list is evaluated left to right, so ++nid runs before nid is read: the first row
    // gets nID 1 and Schluessel 1.
    for (const char* art : tierarten)
        zeile(db, "zTierarten", "nID,Schluessel,Text,Text_lang,Skizze_dateiname",
              {++nid, nid, t(art), t(art), QString()});

    nid = 0;
    // This table keys on "id" rather than nID and has no reserved row.
    for (const char* einheit : {"Stück", "Paar", "Satz", "Packung", "Stunde", "kg", "Liter"})
        zeile(db, "einheit", "id,einheit", {++nid, t(einheit)});
}

void schreibeVersionsZeile(TDBase& db, const TVersionsZeile& version)
{
    // The version is written as its single-precision value ("8.80000019073486"),
    // as every upgrade step writes its number; the check reads it back within 0.01.
    const double version88 = static_cast<double>(static_cast<float>(fSchemaVersion));
    // Text values pass through sqlText, while the creation moment is written as a plain day number
    // from tagesnummerAusDatumZeit.
    db.fuehreSqlAus(QStringLiteral("INSERT INTO \"_dbversion\" (nID,db_version,prog_version,changedate,user,rechnerid) "
                                   "VALUES (1,%1,%2,%3,%4,%5);")
                        .arg(sqlText(floatZuSqlPunkt(version88)), sqlText(version.programmVersion),
                             floatZuSqlPunkt(tagesnummerAusDatumZeit(version.zeitpunkt)),
                             sqlText(version.benutzer), sqlText(version.rechnerId)));
}

// The main account with an empty password and every right, so the first
// start gets in without knowing anything. Its salt comes from the version
// row, so the build writes the same file every time; the password the user
// sets later gets a random one.
void schreibeHauptkonto(TDBase& db, const TVersionsZeile& version)
{
    // SHA-256 gives 32 bytes, of which the first 16 form the salt; the same user, computer and
    // moment always give the same salt.
    const QByteArray salz = QCryptographicHash::hash(
        (version.benutzer + version.rechnerId + version.zeitpunkt.toString(Qt::ISODate)).toUtf8(),
        QCryptographicHash::Sha256).left(16);
    // Group stays empty, and the rights are the whole nAlleRechte mask.
    zeile(db, "kennwort", "nID,Username,Group,Password,rechte",
          {1, sHauptkonto, QString(), kennwortHash(QString(), salz), int(nAlleRechte)});
}

void schreibeTabellenOffsets(TDBase& db)
{
    // Every schema table gets a row with idMax 0, including those with no id column;
    // aktualisiereTabellenOffsets later raises the rows of tables that have one.
    for (const TSchemaTabelle& tabelle : schemaTabellen())
        zeile(db, "_tblOffsets", "tbl,idMax", {tabelle.name, 0});
}

} // namespace

QString spaltenDefinition(const QString& definition)
{
    // Only the first space counts: "Group TEXT DEFAULT 0" becomes "[Group] TEXT DEFAULT 0".
    const qsizetype leer = definition.indexOf(QLatin1Char(' '));
    return QLatin1Char('[') + definition.left(leer) + QLatin1Char(']') + definition.mid(leer);
}

QString createTabelleSql(const QString& name, const QStringList& spalten)
{
    QStringList definitionen;
    for (const QString& spalte : spalten)
        definitionen << spaltenDefinition(spalte);
    // Definitions are joined by commas with no spaces, giving for example CREATE TABLE "x" ([a]
    // INTEGER,[b] TEXT);.
    return QStringLiteral("CREATE TABLE \"%1\" (%2);").arg(name, definitionen.join(QLatin1Char(',')));
}

namespace {

// Every index of the schema: those of the tables' ids, references and
// search columns, and the schema's own.
const std::vector<TSchemaIndex>& gewollteIndizes()
{
    // Built once per run on first use; C++ makes that first initialization run only once even when
    // threads race for it.
    static const std::vector<TSchemaIndex> gewollt = [] {
        std::vector<TSchemaIndex> alle;
        for (const TSchemaTabelle& tabelle : schemaTabellen()) {
            const QString klein = tabelle.name.toLower();
            QStringList spalten = tabelle.verweise;
            if (!tabelle.idSpalte.isEmpty())
                spalten.prepend(tabelle.idSpalte);
            for (const QString& spalte : spalten)
                alle.push_back({QStringLiteral("idx_%1_%2").arg(klein, spalte), tabelle.name, {spalte},
                                QLatin1Char('[') + spalte + QLatin1Char(']'), {}});
            for (const QString& spalte : tabelle.suchSpalten)
                alle.push_back({QStringLiteral("idx_%1_such_%2").arg(klein, spalte.toLower()), tabelle.name, {spalte},
                                faltAusdruck(spalte), {}});
        }
        // The schema's own indexes come after all the per-table ones.
        alle.insert(alle.end(), schemaIndizes().begin(), schemaIndizes().end());
        return alle;
    }();
    return gewollt;
}

}  // namespace

void ergaenzeIndizes(TDBase& db)
{
    // Every index of the schema, then those the database lacks.
    std::vector<TSchemaIndex> gewollt = gewollteIndizes();

    // The indexes the database has, and the columns in order of those whose
    // columns may have grown (below), in one read: reading the columns of
    // each of some 200 indexes prepares a statement for every one of them,
    // which took a good part of the login's time.
    const auto ausSpalten = [](const TSchemaIndex& index) {
        // True only when the expression is nothing but the column list joined by ", ", as with
        // columns {a, b} and expression "a, b"; only such indexes can be compared by their
        // columns.
        return index.ausdruck == index.spalten.join(QStringLiteral(", "));
    };
    QStringList mitSpalten;
    for (const TSchemaIndex& index : schemaIndizes())
        if (ausSpalten(index)) mitSpalten << sqlText(index.name.toLower());
    QHash<QString, QStringList> gebaut;
    // The first part yields every index name once with nr -1; the second adds the columns of the
    // listed indexes with their positions. Ordering by name and then position puts the -1 row
    // first and the columns in index order after it.
    for (auto t = db.oeffneAbfrage(
             QStringLiteral("SELECT lower(name) AS n, NULL AS s, -1 AS nr FROM sqlite_master WHERE type='index' "
                            "UNION ALL SELECT lower(m.name), lower(p.name), p.seqno FROM sqlite_master m, "
                            "pragma_index_info(m.name) p WHERE m.type='index' AND lower(m.name) IN (%1) ORDER BY 1, 3")
                 .arg(mitSpalten.join(QLatin1Char(','))));
         !t->istEnde(); t->naechster()) {
        QStringList& spalten = gebaut[t->feldAlsText(u"n")];
        // A row with nr -1 only creates the key, so every index in the file appears in gebaut,
        // even one with no listed columns.
        if (t->feldAlsInt(u"nr") >= 0) spalten << t->feldAlsText(u"s");
    }
    QSet<QString> indizes(gebaut.keyBegin(), gebaut.keyEnd());
    // An index of columns that gained columns since it was built is built
    // anew: its name alone would keep the narrower one in every database.
    QSet<QString> veraltet;
    for (const TSchemaIndex& index : schemaIndizes()) {
        const auto alt = gebaut.constFind(index.name.toLower());
        if (alt == gebaut.cend() || !ausSpalten(index))
            continue;
        // The query returned lower-cased column names, so the wanted list is lower-cased before
        // comparing: a wanted "a,b" against a built "a" differs, and the index is rebuilt.
        if (*alt != index.spalten.join(QLatin1Char(',')).toLower().split(QLatin1Char(','))) {
            veraltet.insert(index.name);
            // Taken out of the present set so that it stays in gewollt and is created again below.
            indizes.remove(index.name.toLower());
        }
    }
    // Drops every wanted index that the database already has, matching names without regard to
    // case.
    std::erase_if(gewollt, [&](const TSchemaIndex& index) { return indizes.contains(index.name.toLower()); });
    QStringList anweisungen;
    for (const QString& name : ausgedienteIndizes())
        if (indizes.contains(name.toLower()))
            anweisungen << QStringLiteral("DROP INDEX IF EXISTS \"%1\";").arg(name);
    // Nothing missing and nothing retired: the whole step cost only the one read above.
    if (gewollt.empty() && anweisungen.isEmpty())
        return;

    // Only those whose table and columns the database has.
    QHash<QString, QSet<QString>> spaltenJeTabelle;
    for (auto t = db.oeffneAbfrage(QStringLiteral(
             "SELECT lower(m.name) AS t, lower(p.name) AS s FROM sqlite_master m, pragma_table_info(m.name) p "
             "WHERE m.type='table'"));
         !t->istEnde(); t->naechster())
        spaltenJeTabelle[t->feldAlsText(u"t")].insert(t->feldAlsText(u"s"));
    // An index is left out when its table is absent or any column it needs is; its expression is
    // not inspected beyond that.
    const auto hat = [&](const TSchemaIndex& index) {
        const auto gefunden = spaltenJeTabelle.constFind(index.tabelle.toLower());
        if (gefunden == spaltenJeTabelle.cend())
            return false;
        for (const QString& spalte : index.spalten)
            if (!gefunden->contains(spalte.toLower()))
                return false;
        return true;
    };
    for (const TSchemaIndex& index : gewollt)
        if (hat(index)) {
            // Dropped first because CREATE INDEX IF NOT EXISTS would otherwise keep the narrower
            // index under the same name.
            if (veraltet.contains(index.name))
                anweisungen << QStringLiteral("DROP INDEX IF EXISTS \"%1\";").arg(index.name);
            // A plain id index comes out as CREATE INDEX IF NOT EXISTS "idx_x_id" ON "x" ([id]);
            // with " WHERE …" added only for a partial one.
            anweisungen << QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1\" ON \"%2\" (%3)%4;")
                           .arg(index.name, index.tabelle, index.ausdruck,
                                index.bedingung.isEmpty() ? QString() : QStringLiteral(" WHERE ") + index.bedingung);
        }
    // Still empty when every missing index lacks its table or columns.
    if (anweisungen.isEmpty())
        return;

    // Declared before the transaction, so it is destroyed after it and stays in force for every
    // statement and the commit.
    TJournalAus ohneJournal(db);
    TTransaktion transaktion(db);
    for (const QString& sql : std::as_const(anweisungen))
        db.fuehreSqlAus(sql);
    transaktion.bestaetige();
}

namespace {

// Everything the index step's answer depends on, besides the database's
// schema: the indexes it wants, as it builds them.
const QByteArray& gewollteIndizesKennung()
{
    // Hashed once per run; each field ends with a 0x1f byte, so name "ab" with table "c" and name
    // "a" with table "bc" give different hashes.
    static const QByteArray kennung = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        const auto nimm = [&hash](const QString& text) {
            hash.addData(text.toUtf8());
            hash.addData(QByteArrayView("\x1f"));
        };
        for (const TSchemaIndex& index : gewollteIndizes()) {
            nimm(index.name);
            nimm(index.tabelle);
            nimm(index.spalten.join(QLatin1Char(',')));
            nimm(index.ausdruck);
            nimm(index.bedingung);
        }
        for (const QString& name : ausgedienteIndizes())
            nimm(QStringLiteral("-") + name);
        return hash.result().toHex();
    }();
    return kennung;
}

const QString kIndizesGeprueft = QStringLiteral("indizes_geprueft");

QString indexStand(TDBase& db)
{
    // The stored note has the form "<hex hash>:<schema cookie>", for example "<hash>:42"; a change
    // to either side triggers a complete step.
    return QString::fromLatin1(gewollteIndizesKennung()) + QLatin1Char(':') + QString::number(db.schemaStand());
}

}  // namespace

void bereiteIndexPruefungVor()
{
    // Called only to fill the static hash; the return value is not needed.
    gewollteIndizesKennung();
}

void ergaenzeIndizesBeimOeffnen(TDBase& db)
{
    // Equal notes mean the same wanted indexes on the same schema, so the step is skipped with
    // just these reads.
    if (leseLokaleEinstellung(db, kIndizesGeprueft) == indexStand(db))
        return;
    ergaenzeIndizes(db);
    // Worked out only after the step, since creating or dropping indexes moves the schema cookie.
    const QString stand = indexStand(db);
    schreibeLokaleEinstellung(db, kIndizesGeprueft, stand);
    // The first note may create the local table, which moves the schema on.
    if (const QString neu = indexStand(db); neu != stand)
        schreibeLokaleEinstellung(db, kIndizesGeprueft, neu);
}

const QString& sqlAuftragsNummer()
{
    // rtrim strips the trailing digits, so the number begins just after what remains: "RE0042"
    // leaves "RE" of length 2, substr from 3 gives "0042", and the cast gives 42; a number with no
    // trailing digits gives 0.
    static const QString ausdruck =
        QStringLiteral("CAST(substr(auftragsnr, length(rtrim(auftragsnr, '0123456789')) + 1) AS INTEGER)");
    return ausdruck;
}

const QString& sqlAuftragsJahr()
{
    // sqlJahr is applied once to the termin column; the text never changes afterwards.
    static const QString ausdruck = QStringLiteral("CAST(%1 AS INTEGER)").arg(sqlJahr(QStringLiteral("termin")));
    return ausdruck;
}

const QString& sqlNichtGezaehlterKunde()
{
    // IS NOT 1 is true for 0 as well as NULL: a customer with id 0 gives 0 and one with papierkorb
    // NULL gives NULL, so both land in this index.
    static const QString bedingung = QStringLiteral("(+papierkorb = 0 AND id <> 0) IS NOT 1");
    return bedingung;
}

const QString& sqlRhythmusSerie()
{
    // "+" keeps the engine from reading these series through the index that
    // leads with typ (idx_terminer_serie), where all of a rhythm's series
    // lie between any two start days sought.
    static const QString bedingung = QStringLiteral(
        "+typ = 1 AND typeof(rhythmus) = 'integer' AND typeof(zeitpunkt) IN ('integer', 'real') AND +zeitpunkt > 0");
    return bedingung;
}

namespace {

// A stored number as the program reads it (TDBTable::feldAlsFloat): NULL and
// anything that is no number count as 0.
QString alsZahl(const QString& spalte)
{
    // A text such as "abc" or NULL yields 0, so any comparison like "> 0" on it is false.
    return QStringLiteral("(CASE WHEN typeof(%1) IN ('integer', 'real') THEN %1 ELSE 0 END)").arg(spalte);
}

QString mahnBrief(int brief)
{
    // Letter 2 reads the column "mahnstufe2druck".
    return QStringLiteral("mahnstufe%1druck").arg(brief);
}

}  // namespace

const QString& sqlOffeneRechnung()
{
    // IS NOT -1 and IS NOT 1 let NULL in bezahlt and storniert count as not paid and not
    // cancelled, while gedrucktam > 0.0 is false for NULL.
    static const QString bedingung =
        QStringLiteral("+abgerechnet = -1 AND bezahlt IS NOT -1 AND gedrucktam > 0.0 AND +papierkorb = 0 AND "
                       "storniert IS NOT 1 AND auftragstyp <> -99");
    return bedingung;
}

const QString& sqlMahnFolge()
{
    static const QString ausdruck = [] {
        // bezahlt as the program reads it (feldAlsInt, a 32-bit int): -1 is paid.
        const QString bezahlt = QStringLiteral(
            "(CASE typeof(bezahlt) WHEN 'integer' THEN bezahlt WHEN 'real' THEN (CASE WHEN bezahlt > -9.2e18 AND "
            "bezahlt < 9.2e18 THEN CAST(bezahlt AS INTEGER) ELSE 0 END) ELSE 0 END)");
        // Masking with 4294967295 keeps the low 32 bits, as a 32-bit read does: bezahlt -1 gives
        // 4294967295 and counts as paid, and so does a stored 4294967295.
        QString sql = QStringLiteral("(CASE WHEN NOT (typeof(gedrucktam) IN ('integer', 'real') AND %1 > 0 AND "
                                     "(%2 & 4294967295) <> 4294967295) THEN -1")
                          .arg(alsZahl(QStringLiteral("rechbetrag2")), bezahlt);
        // The first letter not printed decides the result: letters 1 and 2 printed and letter 3
        // not gives 2.
        for (int brief = 1; brief <= 4; ++brief)
            sql += QStringLiteral(" WHEN NOT (%1 > 0) THEN %2").arg(alsZahl(mahnBrief(brief)), QString::number(brief - 1));
        return sql + QStringLiteral(" ELSE 4 END)");
    }();
    return ausdruck;
}

const QString& sqlMahnDatum()
{
    // Each branch takes the date of the last letter printed before the first gap: letter 1 printed
    // and letter 2 not gives sqlMahnTag(mahnstufe1druck); none printed gives the printing date.
    static const QString ausdruck = [] {
        QString sql = QStringLiteral("(CASE");
        QString zuletzt = QStringLiteral("gedrucktam");
        for (int brief = 1; brief <= 4; ++brief) {
            sql += QStringLiteral(" WHEN NOT (%1 > 0) THEN %2").arg(alsZahl(mahnBrief(brief)), sqlMahnTag(zuletzt));
            // Moved on only after the branch is appended, so each branch refers to the letter
            // before the one it tests.
            zuletzt = mahnBrief(brief);
        }
        return sql + QStringLiteral(" ELSE %1 END)").arg(sqlMahnTag(zuletzt));
    }();
    return ausdruck;
}

QString sqlMahnTag(const QString& spalte)
{
    // A NULL column makes the comparison NULL and falls to ELSE, giving -1.
    return QStringLiteral("(CASE WHEN %1 < %2 THEN %1 ELSE -1 END)").arg(spalte, sqlTagNachDemLetzten());
}

const QString& sqlLangerTermin()
{
    // Built once from the constant, giving the text "ende - beginn > 31".
    static const QString bedingung = QStringLiteral("ende - beginn > %1").arg(kLangerTermin);
    return bedingung;
}

const QString& sqlTagesTermin()
{
    // ifnull makes a NULL recycle-bin mark count as 0, that is, not in the bin.
    static const QString bedingung = QStringLiteral("beginn > 0 AND ifnull(papierkorb, 0) = 0");
    return bedingung;
}

namespace {

// The highest id of this computer's range in the table, less the base; 0
// when there is none. The counter of this computer: ids of other computers'
// ranges (rows that came by a journal) must not push it into theirs, and a
// text id left by an interrupted renumbering must not count as a number.
QString sqlHoechsterZaehler(const QString& tabelle, const QString& idSpalte)
{
    // Both bounds of the range are exclusive, and with no ids in range COALESCE gives the base
    // itself, hence 0; with base B and ids B+3 and B+57 the result is 57.
    const qint64 basis = nIdBasis;
    return QStringLiteral("(SELECT COALESCE(MAX([%2]),%3)-%3 FROM \"%1\" WHERE typeof([%2])='integer' AND [%2]>%3 AND [%2]<%4)")
        .arg(tabelle, idSpalte, QString::number(basis), QString::number(basis + nIdBereich));
}

} // namespace

void aktualisiereTabellenOffsets(TDBase& db)
{
    for (const TSchemaTabelle& tabelle : schemaTabellen()) {
        // Tables without an id column, or missing from this database, keep their idMax as it is.
        if (tabelle.idSpalte.isEmpty() || !db.tabelleVorhanden(tabelle.name))
            continue;
        // The row is matched without regard to case; a table with no row is left without one,
        // since UPDATE adds nothing.
        db.fuehreSqlAus(QStringLiteral("UPDATE \"_tblOffsets\" SET idMax=%1 WHERE LOWER(tbl)=LOWER(%2);")
                            .arg(sqlHoechsterZaehler(tabelle.name, tabelle.idSpalte), sqlText(tabelle.name)));
    }
}

QString sqlErgaenzeTabellenOffset(const QString& tabelle)
{
    // The SELECT produces a row only when no row of that name exists in any case, so running it
    // twice adds a single row.
    return QStringLiteral("INSERT INTO \"_tblOffsets\" (tbl,idMax) SELECT %1,0 "
                          "WHERE NOT EXISTS (SELECT 1 FROM \"_tblOffsets\" WHERE LOWER(tbl)=LOWER(%1));")
        .arg(sqlText(tabelle));
}

QString sqlHebeTabellenOffset(const QString& tabelle, const QString& idSpalte)
{
    // MAX against the current value (NULL taken as 0) means the counter only ever rises.
    return QStringLiteral("UPDATE \"_tblOffsets\" SET idMax=MAX(IFNULL(idMax,0),%1) WHERE LOWER(tbl)=LOWER(%2);")
        .arg(sqlHoechsterZaehler(tabelle, idSpalte), sqlText(tabelle));
}

void erzeugeTabelle(TDBase& db, const QString& name)
{
    // Looked up without regard to case; only the id index is built here, and the index step adds
    // the rest.
    for (const TSchemaTabelle& tabelle : schemaTabellen()) {
        if (tabelle.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        db.fuehreSqlAus(createTabelleSql(tabelle.name, tabelle.spalten));
        if (!tabelle.idSpalte.isEmpty())
            db.fuehreSqlAus(QStringLiteral("CREATE INDEX IF NOT EXISTS \"idx_%1_%2\" ON \"%1\" ([%2]);")
                                .arg(tabelle.name.toLower(), tabelle.idSpalte));
        return;
    }
    // A name not in the schema list raises rather than creating nothing.
    throw EFehler(QStringLiteral("Unknown table \"%1\"").arg(name));
}

void erzeugeLeereDatenbank(TDBase& db, const TVersionsZeile& version)
{
    TJournalAus ohneJournal(db);
    TTransaktion transaktion(db);
    for (const TSchemaTabelle& tabelle : schemaTabellen())
        db.fuehreSqlAus(createTabelleSql(tabelle.name, tabelle.spalten));
    // Indexes are built straight after the tables, before any rows are written.
    ergaenzeIndizes(db);
    schreibeSettings(db);
    schreibeNachschlagelisten(db);
    schreibeVersionsZeile(db, version);
    schreibeHauptkonto(db, version);
    // Counters are inserted at 0 and then raised to the highest ids the shipped rows left in this
    // computer's range.
    schreibeTabellenOffsets(db);
    aktualisiereTabellenOffsets(db);
    transaktion.bestaetige();
}

void erzeugeLeereDatenbankDatei(const QString& pfad, const TVersionsZeile& version, const QString& genannt)
{
    // Any earlier file at the path is removed, so the database always starts from nothing.
    QFile::remove(pfad);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        throw EFehler(dateiFehlerText(
            _("Datenbank-Datei kann nicht angelegt werden: ") + QDir::toNativeSeparators(genannt.isEmpty() ? pfad : genannt),
            datei.errorString(), false));
    // Opened only to create the file and closed at once; SQLite treats a zero-length file as a
    // new, empty database.
    datei.close();
    TDBase db(pfad);
    erzeugeLeereDatenbank(db, version);
}
