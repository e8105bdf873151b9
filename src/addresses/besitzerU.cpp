/*
 * Reads customer rows from the besitzer table and turns them into the forms other code needs: an
 * address record, a name with optional first name and customer number, a carriage-return address
 * block, letter salutations mapped between stored German and the current language, an open-invoice
 * count with its label and colour, and the flat list of a horse's or stable's customers with phone
 * rows. Each function opens its own query on the database it is handed and checks istEnde before
 * reading any field, so a missing row yields the neutral value. The duplicate check reuses the
 * address block to show the other customer, and briefanredeAnzeige goes through
 * briefanredeZumSpeichern so both use one list of German salutations.
 */
#include "besitzerU.h"

#include "uAlleSprachen.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uNeueZeile.h"
#include "uTranslate.h"


namespace {

// Shared by ladeAdresseBesitzer and holeAdressText; it selects every column so both can read the
// fields they need, and the id is bound as a parameter rather than spliced into the SQL text.
std::unique_ptr<TDBTable> besitzerZeile(TDBase& db, int besitzerId)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT * FROM besitzer WHERE id = ?"), {besitzerId});
}

// The phone columns of a customer row in list order, with their labels.
struct TTelefonSpalte {
    // Column name handed to feldAlsText of the list query.
    const char* spalte;
    // Untranslated label; fuelleBesitzerListe passes it through _() when it builds the phone row.
    const char* bezeichnung;
};
// This order is the order of the phone rows under each customer in fuelleBesitzerListe, and every
// column named here must also be in that function's SELECT list, since it is read from that query.
constexpr TTelefonSpalte kTelefonSpalten[] = {
    {"telefon", "Tel."}, {"telefonprivat", "Priv."}, {"telefonhandy", "Mobil"},
    {"telefon2", "Tel.2"}, {"telefonmobil2", "Mobil2"}};

// The list draws phone rows in grey, RGB(128, 128, 128).
const QString sTelefonFarbe = QStringLiteral("8421504");

} // namespace

bool ladeAdresseBesitzer(TDBase& db, int besitzerId, tAdresse& adresse)
{
    const auto t = besitzerZeile(db, besitzerId);
    // Without a row the record is left untouched, so whatever the caller had in it survives.
    if (t->istEnde())
        return false;
    const QString name = t->feldAlsText("name");
    const QString vorname = t->feldAlsText("vorname");
    adresse.id = besitzerId;
    adresse.anrede = t->feldAlsText("anrede");
    adresse.name = name;
    adresse.vorname = vorname;
    adresse.nameVorname = nameKommaVorname(name, vorname);
    // Example: vorname "Anna" and name "Berg" give "Anna Berg"; an empty vorname gives just
    // "Berg", without a leading blank.
    adresse.vornameName = vorname.isEmpty() ? name : vorname + QLatin1Char(' ') + name;
    adresse.zusatz = t->feldAlsText("zusatz");
    adresse.strasse = t->feldAlsText("strasse");
    adresse.plz = t->feldAlsText("plz");
    adresse.ort = t->feldAlsText("ort");
    // Example: plz "12345" and ort "Musterhausen" give "12345 Musterhausen".
    adresse.plzOrt = adresse.plz + QLatin1Char(' ') + adresse.ort;
    adresse.land = t->feldAlsText("land");
    adresse.kundenNr = t->feldAlsText("kundennr");
    adresse.email = t->feldAlsText("email");
    adresse.kontoNr = t->feldAlsText("kontonr");
    adresse.bank = t->feldAlsText("bank");
    adresse.blz = t->feldAlsText("blz");
    return true;
}

QString holeBesitzerName(TDBase& db, int besitzerId, quint8 modus)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT name, vorname, kundennr, id FROM besitzer WHERE id = ?"), {besitzerId});
    if (t->istEnde())
        return {};
    QString text = t->feldAlsText("name");
    // The modes stack: mode 2 first takes mode 1's nameKommaVorname form and then appends the
    // number, so name "Berg", vorname "Anna", kundennr "1001" ends in " (1001)".
    if (modus >= 1)
        text = nameKommaVorname(text, t->feldAlsText("vorname"));
    if (modus >= 2) {
        const QString nummer = t->feldAlsText("kundennr");
        // An empty customer number adds nothing, so no empty parentheses appear.
        if (!nummer.isEmpty())
            text += QStringLiteral(" (") + nummer + QLatin1Char(')');
    }
    return text;
}

QString holeAdressText(TDBase& db, int besitzerId)
{
    const auto t = besitzerZeile(db, besitzerId);
    if (t->istEnde())
        return {};
    // Every line is built whether or not its field is filled, so an empty field still gives its
    // line (empty text or a bare label such as "Tel.: ") and the block always has nine lines.
    const QStringList zeilen = {
        t->feldAlsText("vorname") + QLatin1Char(' ') + t->feldAlsText("name"),
        t->feldAlsText("zusatz"),
        t->feldAlsText("strasse"),
        t->feldAlsText("plz") + QLatin1Char(' ') + t->feldAlsText("ort"),
        t->feldAlsText("land"),
        QStringLiteral("Tel.: ") + t->feldAlsText("telefon"),
        QStringLiteral("Tel.-priv: ") + t->feldAlsText("telefonprivat"),
        QStringLiteral("Mobil: ") + t->feldAlsText("telefonhandy"),
        QStringLiteral("Email: ") + t->feldAlsText("email"),
    };
    // Carriage return as separator; pruefeBesitzerDoppelt turns it into '\n' before showing the
    // block.
    return zeilen.join(QLatin1Char('\r'));
}

QString holeBriefanrede(TDBase& db, const QString& anrede)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT briefanrede FROM ZAnrede WHERE text = ?"),
                                        {anrede});
    // No ZAnrede row for this salutation returns the input itself, untranslated; a found value
    // goes through briefanredeAnzeige.
    return t->istEnde() ? anrede : briefanredeAnzeige(t->feldAlsText("briefanrede"));
}

QStringList briefanredeVorschlaege()
{
    // welchesInEinerSprache returns an index into this same list, and briefanredeZumSpeichern
    // takes the German entry at that index.
    return {QStringLiteral("Herrn"), QStringLiteral("Frau"), QStringLiteral("Familie"), QStringLiteral("Firma")};
}

QString briefanredeZumSpeichern(const QString& text)
{
    const QStringList deutsch = briefanredeVorschlaege();
    // A negative index means the trimmed text matched no entry; the text is then returned as
    // given, untrimmed.
    const int welche = welchesInEinerSprache(text.trimmed(), deutsch);
    return welche >= 0 ? deutsch[welche] : text;
}

QString briefanredeAnzeige(const QString& gespeichert)
{
    const QString deutsch = briefanredeZumSpeichern(gespeichert);
    // Going through briefanredeZumSpeichern first maps a salutation stored in another language
    // back to its German entry before translating it into the current one; contains rejects texts
    // that came back unchanged because they matched nothing.
    return briefanredeVorschlaege().contains(deutsch) ? _(deutsch) : gespeichert;
}

int zaehleOffenePosten(TDBase& db, int besitzerId)
{
    // abgerechnet = -1 is the billed flag; IS NOT also lets NULL through, so a row with no
    // storniert or bezahlt value still counts as open.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT Count(*) as nOPs FROM auftrag WHERE (papierkorb = 0) AND (abgerechnet = -1) "
                       "AND (gedrucktam > 0.0) AND (storniert IS NOT 1) AND (bezahlt IS NOT -1) "
                       "AND (besitzerindex = ?)"),
        {besitzerId});
    // Count(*) yields one row; the istEnde guard returns 0 only when none comes back.
    return t->istEnde() ? 0 : t->feldAlsInt("nOPs");
}

QString offenePostenText(int anzahl)
{
    // Zero and any negative count both give the "none" text.
    if (anzahl <= 0)
        return _("keine OP's");
    if (anzahl == 1)
        return QStringLiteral("1 ") + _("OP");
    return QString::number(anzahl) + QLatin1Char(' ') + _("OP's");
}

TFarbe offenePostenFarbe(int anzahl)
{
    // Same threshold as offenePostenText, so text and colour always agree.
    return anzahl > 0 ? clRed : clWhite;
}

int fuelleBesitzerListe(TDBase& db, QList<TBesitzerListenZeile>& zeilen, bool mitDeaktivierten, int pferdId,
                        int stallId)
{
    // Cleared first, so the list holds only this query's rows even when the caller reuses it.
    zeilen.clear();
    // DISTINCT keeps one row per customer when the same customer is linked more than once to the
    // chosen horse or stable.
    QString sql = QStringLiteral(
        "SELECT DISTINCT besitzer.id, besitzer.kundennr, besitzer.name, besitzer.vorname, besitzer.deaktiv, "
        "telefon,telefonprivat,telefonhandy,telefon2,telefonmobil2, zPersonentypen.farbe, zPersonentypen.text "
        "FROM (besitzer LEFT JOIN zPersonentypen ON besitzer.nstatus = zPersonentypen.nid)");
    QVariantList parameter;
    // pferdId wins when both ids are set; each filter branch ends its WHERE with AND so the
    // papierkorb condition below completes it, while the unfiltered branch only opens WHERE.
    if (pferdId != 0) {
        sql += QStringLiteral(" LEFT JOIN verbind ON (besitzer.id = verbind.besitzerindex)"
                              " WHERE (verbind.pferdindex = ?) AND");
        parameter << pferdId;
    } else if (stallId != 0) {
        sql += QStringLiteral(" LEFT JOIN verbindbesitzstall ON (besitzer.id = verbindbesitzstall.besitzerindex)"
                              " WHERE (verbindbesitzstall.stallindex = ?) AND");
        parameter << stallId;
    } else {
        sql += QStringLiteral(" WHERE");
    }
    sql += QStringLiteral(" (papierkorb = 0)");
    // A NULL deaktiv counts as active.
    if (!mitDeaktivierten)
        sql += QStringLiteral(" AND (deaktiv IS null OR deaktiv = 0)");
    sql += QStringLiteral(" ORDER BY besitzer.name COLLATE DEUTSCH");

    const auto t = db.oeffneAbfrage(sql, parameter);
    // Taken before the loop, this is the number of customers, not the number of entries added to
    // zeilen, which also holds phone rows.
    const int anzahl = t->zeilenAnzahl();
    for (; !t->istEnde(); t->naechster()) {
        TBesitzerListenZeile kunde;
        kunde.titel = t->feldAlsText("kundennr");
        kunde.id = t->feldAlsText("id");
        kunde.text = nameKommaVorname(t->feldAlsText("name"), t->feldAlsText("vorname"));
        // Only a deaktiv of exactly 1 gets the prefix.
        if (t->feldAlsInt("deaktiv") == 1)
            kunde.text.prepend(QStringLiteral("(d) "));
        kunde.farbe = t->feldAlsText("farbe");
        kunde.typ = t->feldAlsText("text");
        zeilen << kunde;
        for (const TTelefonSpalte& spalte : kTelefonSpalten) {
            const QString nummer = t->feldAlsText(spalte.spalte);
            if (nummer.isEmpty())
                continue;
            // Fields follow TBesitzerListenZeile's order (titel, id, text, farbe, typ): indented
            // translated label, empty id, the number, grey, empty type; the empty id is what tells
            // callers this is not a customer row.
            zeilen << TBesitzerListenZeile{QStringLiteral("   ") + _(spalte.bezeichnung), QString(),
                                           nummer, sTelefonFarbe, QString()};
        }
    }
    return anzahl;
}

bool pruefeBesitzerDoppelt(TDBase& db, const QString& name, const QString& vorname, int eigeneId)
{
    // ifnull lets a NULL name or first name match an empty trimmed input; id <> ? leaves out the
    // customer being edited, and no recycle-bin or deactivation filter is applied.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT id FROM besitzer WHERE ifnull(name, '') = ? AND ifnull(vorname, '') = ? AND id <> ?"),
        {name.trimmed(), vorname.trimmed(), eigeneId});
    if (t->istEnde())
        return false;
    // Only the first matching row is shown, even when several customers share the name.
    const QString adresse = holeAdressText(db, t->feldAlsInt("id"));
    zeigeInfo(_("Kunde doppelt?") + QStringLiteral("\n\n") + QString(adresse).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    return true;
}

int holePersonentyp(TDBase& db, const QStringList& namen)
{
    // Returning early avoids building a query that would end in a bare WHERE.
    if (namen.isEmpty())
        return 0;
    // One placeholder per name joined by OR: ["A", "B"] gives "text = ? OR text = ?" with
    // parameters A and B; with no ORDER BY, which match comes first is up to the database.
    QStringList bedingungen;
    QVariantList parameter;
    for (const QString& name : namen) {
        bedingungen << QStringLiteral("text = ?");
        parameter << name;
    }
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT nid FROM zpersonentypen WHERE ") + bedingungen.join(QStringLiteral(" OR ")), parameter);
    return t->istEnde() ? 0 : t->feldAlsInt("nid");
}

void holePreisstufeZahlungsweise(TDBase& db, int besitzerId, quint8& preisstufe, quint8& zahlungsweise)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT preisstufe,zahlungsweise FROM besitzer WHERE id = ?"), {besitzerId});
    // Defaults for a missing row; read values are clamped, so a stored price level of 0 becomes 1
    // and 9 becomes 5, and a payment kind of -1 becomes 0 instead of wrapping in the quint8 cast.
    int stufe = 1;
    int weise = 0;
    if (!t->istEnde()) {
        stufe = t->feldAlsInt("preisstufe");
        weise = t->feldAlsInt("zahlungsweise");
    }
    preisstufe = quint8(qBound(1, stufe, 5));
    zahlungsweise = quint8(qBound(0, weise, 255));
}

void setzeProfilKennung(TDBase& db, bool kunde, quint8 wert, int id)
{
    // Writes only bProfil into the row with that id, in besitzer or pferd as kunde chooses.
    schreibeAenderung(db, kunde ? QStringLiteral("besitzer") : QStringLiteral("pferd"), QStringLiteral("id"), id,
                      TDatensatz().setze(QStringLiteral("bProfil"), int(wert)));
}

QString neueNotizTitelBesitzer(TDBase& db, int besitzerId)
{
    // Mode 2, so the caption carries name, first name and customer number when they exist.
    return _("Notiz für \"%1\" anlegen").arg(holeBesitzerName(db, besitzerId, 2));
}

int holeBesitzerVonAuftrag(TDBase& db, int auftragId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = ?"),
                                        {auftragId});
    return t->istEnde() ? 0 : t->feldAlsInt("besitzerindex");
}

void loescheStallVerbindung(TDBase& db, int besitzerId, int stallId)
{
    // Journaled as written: the ids go in as literal numbers.
    db.fuehreSqlAus(QStringLiteral("DELETE FROM verbindbesitzstall WHERE (stallindex = %1) AND (besitzerindex = %2)")
                            .arg(QString::number(stallId), QString::number(besitzerId)));
}
