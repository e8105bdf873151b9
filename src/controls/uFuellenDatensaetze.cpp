/*
 * Fills combo boxes and list views for people, horses, and the article, service and service-group
 * catalogues from their database tables. Combos are filled row by row, with a display text from
 * the helpers at the top and the row id as data. They are then selected by id through waehleId, or
 * through waehleGespeichertenDatensatz for records the box may leave out. The catalogue lists
 * start from katalogSpalten and attach fields or per-row text functions to its columns by index.
 * They load an SQL whose ORDER BY is the stored sort, checked against the table's columns by
 * katalogSortierung.
 */
#include "uFuellenDatensaetze.h"

#include "uBesitzerName.h"
#include "uDB.h"
#include "uFarben.h"
#include "uFehler.h"
#include "uFuellen.h"
#include "uGespeicherteAuswahl.h"
#include "uHtmlDelegate.h"
#include "uHtmlText.h"
#include "uListenEinstellungen.h"
#include "uListenModell.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QSet>
#include <memory>

namespace {

// The decimal text under which the button-face colour is stored.
const QString& buttonFaceText()
{
    // Computed once, on first use. The qint32 cast gives the decimal text of the 32-bit value,
    // which is the form colour parts are compared against.
    static const QString text = QString::number(qint32(clBtnFace));
    return text;
}

// How the staff, supplier and customer boxes list a row.
QString mitarbeiterText(const TDBTable& t)
{
    // The nr is always appended in parentheses after two blanks, even when it is empty.
    return nameKommaVorname(t.feldAlsText("name"), t.feldAlsText("vorname")) + QStringLiteral("  (") +
           t.feldAlsText("nr") + QLatin1Char(')');
}

QString lieferantText(const TDBTable& t)
{
    // The column is read as "Name" with a capital N; zusatz follows after a comma only when
    // present.
    QString text = t.feldAlsText("Name");
    const QString zusatz = t.feldAlsText("zusatz");
    if (!zusatz.isEmpty())
        text += QStringLiteral(", ") + zusatz;
    return text;
}

QString besitzerText(const TDBTable& t)
{
    QString text = nameKommaVorname(t.feldAlsText("name"), t.feldAlsText("vorname"));
    // Unlike the staff text, the parentheses appear only when a customer number exists.
    const QString kundennr = t.feldAlsText("kundennr");
    if (!kundennr.isEmpty())
        text += QStringLiteral("  (") + kundennr + QLatin1Char(')');
    return text;
}

// Selects the record `id` in a box that lists the live records of the table
// (none: 0 or below, selects nothing). One it leaves out is shown all the
// same, as the box would list it, with the recycle bin named; a row that is
// gone as `fehlt`.
void waehleGespeichertenDatensatz(QComboBox* combo, const QString& tabelle, int id,
                                  QString (*text)(const TDBTable&), const QString& fehlt)
{
    // An id of 0 or below means no record: waehleLeer handles it and nothing is queried.
    if (id <= 0) {
        waehleLeer(combo);
        return;
    }
    entferneGespeichertenEintrag(combo);
    // This search runs after entferneGespeichertenEintrag; the table is queried only when the box
    // does not list the id.
    if (const int index = combo->findData(id); index >= 0) {
        combo->setCurrentIndex(index);
        return;
    }
    // tabelle is put into the statement text, so it must be one of the fixed names from
    // waehleMitarbeiter, waehleLieferant and waehleBesitzer; the id is bound.
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(tabelle), {id});
    // The text starts as the fehltEintrag text. If the row exists it is replaced by the row's
    // text, with the recycle-bin marker when papierkorb is not 0.
    QString anzeige = fehltEintrag(fehlt);
    if (!t->istEnde()) {
        anzeige = text(*t);
        if (t->feldAlsInt("papierkorb") != 0)
            anzeige += QStringLiteral("  [") + _("Papierkorb") + QLatin1Char(']');
    }
    // The id and its display text are handed to waehleGespeicherteId for the selection.
    waehleGespeicherteId(combo, id, anzeige);
}

// A colour stored as its decimal text, as a text colour: the person types'
// and horse states' pale colours are darkened as in every other colour box,
// so the names can be read on the white ground of the list.
TFarbe lesbareFarbe(const QString& text)
{
    bool ok = false;
    // Parses the trimmed decimal text, falling back to black when it is not a number;
    // lesbareSchriftfarbe is applied in either case.
    const qint64 wert = text.trimmed().toLongLong(&ok);
    return lesbareSchriftfarbe(ok ? TFarbe(wert) : clBlack);
}

void waehleId(QComboBox* combo, int id)
{
    // findData gives -1 for an id the box does not hold, so the box is then left without a
    // selection.
    combo->setCurrentIndex(combo->findData(id));
}

// The sort of a catalogue list: what the owning window keeps in the ini,
// when it names a column of the table; the default otherwise.
TSortierung katalogSortierung(const QString& abschnitt, const QString& tabelle, const QString& standard,
                              const QStringList& weitere = {})
{
    // Only the stored field is checked below; the direction is kept as read.
    TSortierung sortierung = liesSortierung(abschnitt);
    QStringList spalten;
    DBase->leseSpaltennamen(tabelle, spalten, 1000);
    QStringList erlaubt = weitere;
    // Each column is allowed bare and qualified: for artikel with a column nr, both "nr" and
    // "artikel.nr" pass, besides the names in weitere.
    for (const QString& spalte : std::as_const(spalten))
        erlaubt << spalte << tabelle + QLatin1Char('.') + spalte;
    // A stored field that is not in the allowed list is replaced by standard.
    sortierung.feld = erlaubtesSortFeld(sortierung.feld, erlaubt, standard);
    return sortierung;
}

QString katalogOrderBy(const QString& abschnitt, const QString& tabelle, const QString& standard)
{
    const TSortierung sortierung = katalogSortierung(abschnitt, tabelle, standard);
    return sortierKlausel(sortierung.feld, sortierung.richtung);
}

QList<TListenSpalte> katalogSpalten()
{
    QList<TListenSpalte> spalten;
    // Titles and widths come from aKatalogSpalten; no column has a field yet. Callers set a field
    // or a text function per index, and fuelleArtikelListe uses indexes 0 to 7.
    for (const TKatalogSpalte& s : aKatalogSpalten)
        spalten.append({QString::fromUtf8(s.titel), s.breite, Qt::AlignLeft, {}});
    return spalten;
}

TListenSpalte& mitFeld(TListenSpalte& spalte, const char* feld)
{
    // Returns the same column so calls can be chained; any field set earlier is overwritten.
    spalte.feld = QString::fromUtf8(feld);
    return spalte;
}

bool istArtikelKnapp(const TDBTable& z)
{
    // mindestmenge is read as an integer, lagerbestand as a float.
    return istLagerKnapp(z.feldAlsInt("mindestmenge"), z.feldAlsFloat("lagerbestand"));
}

// The colour text of an article: what follows the first bar (the value
// itself without one), at most 15 characters.
QString artikelFarbe(const QString& wert)
{
    const qsizetype strich = wert.indexOf(QLatin1Char('|'));
    // Without a bar the value's start is taken, so "255" gives "255"; "Huf|255" gives "255"; the
    // button-face text gives "0".
    const QString teil = strich < 0 ? wert.left(15) : wert.mid(strich + 1, 15);
    return teil == buttonFaceText() ? QStringLiteral("0") : teil;
}

const QString kKeineLeistungen = QStringLiteral("keine Leistungen m. APP_ID 1");

QString leistungenSql()
{
    // Lists only services not in the recycle bin whose appid is 1 or null; the ORDER BY is the
    // sort stored for frmleistungen, by default nr.
    return QStringLiteral("SELECT DISTINCT * FROM Leistungen WHERE (id <> 0) AND (papierkorb = 0) AND "
                          "((appid = 1) OR (appid is null))") +
           katalogOrderBy(QStringLiteral("frmleistungen"), QStringLiteral("leistungen"), QStringLiteral("nr"));
}

}  // namespace

bool istLagerKnapp(double mindestmenge, double lagerbestand)
{
    // An article is scarce only when a minimum is set. With minimum 5, a stock of 5 or 4 is scarce
    // and 6 is not; a minimum of 0 is never scarce.
    return mindestmenge > 0 && mindestmenge >= lagerbestand;
}

QString holeKategorieFarbe(const QString& wert)
{
    const qsizetype strich = wert.indexOf(QLatin1Char('|'));
    // Unlike artikelFarbe, a value without a bar gives "0" here: "255" gives "0", while "Huf|255"
    // gives "255".
    if (strich < 0)
        return QStringLiteral("0");
    const QString teil = wert.mid(strich + 1, 15);
    return teil == buttonFaceText() ? QStringLiteral("0") : teil;
}

QString katalogMwStText(double satz)
{
    // A rate of 0 shows as an empty cell; any other rate is formatted with one decimal and a
    // percent sign.
    return satz == 0 ? QString() : formatiere(QStringLiteral("%.1f %%"), {satz});
}

void fuelleBesitzerCombo(THtmlComboBox* combo, const QString& modus, int id)
{
    // The join to zpersonentypen supplies the person type's colour, and DISTINCT lists an owner
    // linked to several horses once. "deaktiv IS NOT 1" also keeps rows whose deaktiv is null.
    QString sql = QStringLiteral(
        "SELECT DISTINCT besitzer.id, besitzer.name, besitzer.vorname, besitzer.kundennr, zpersonentypen.farbe "
        "FROM (besitzer LEFT JOIN zpersonentypen ON besitzer.nstatus = zpersonentypen.nID) "
        "LEFT JOIN verbind on (besitzer.id = verbind.besitzerindex) "
        "WHERE (besitzer.deaktiv IS NOT 1) AND (papierkorb = 0)");
    QVariantList parameter;
    // Only mode "pferd" filters; id is then a horse's id, bound as a parameter.
    if (modus == QLatin1String("pferd")) {
        sql += QStringLiteral(" AND (verbind.pferdindex = ?)");
        parameter << id;
    }
    sql += QStringLiteral(" ORDER BY name COLLATE DEUTSCH, vorname COLLATE DEUTSCH ASC");
    auto t = DBase->oeffneAbfrage(sql, parameter);
    combo->clear();
    for (; !t->istEnde(); t->naechster())
        fuegeHtmlEintragHinzu(combo, htmlFarbText(besitzerText(*t), lesbareFarbe(t->feldAlsText("farbe"))),
                              t->feldAlsInt("id"));
    // An empty result becomes one red entry with key -1, so the box is never empty.
    if (combo->count() == 0)
        fuegeHtmlEintragHinzu(combo, htmlFarbText(fehltEintrag(_("Besitzer fehlt")), clRed), -1);
    // In mode idx_besitzer the id is the owner to select, and in mode kein nothing is selected. In
    // other modes the first entry stays current, as QComboBox sets it when the first item is
    // added.
    if (modus == QLatin1String("idx_besitzer"))
        waehleId(combo, id);
    else if (modus == QLatin1String("kein"))
        combo->setCurrentIndex(-1);
}

void fuelleMitarbeiterCombo(QComboBox* combo, int id)
{
    auto t = DBase->oeffneAbfrage(
        QStringLiteral("SELECT * FROM mitarbeiter WHERE (id <> 0) AND (papierkorb = 0) ORDER BY name COLLATE DEUTSCH, vorname COLLATE DEUTSCH ASC"));
    combo->clear();
    for (; !t->istEnde(); t->naechster())
        combo->addItem(mitarbeiterText(*t), t->feldAlsInt("id"));
    waehleId(combo, id);
}

void waehleMitarbeiter(QComboBox* combo, int id)
{
    waehleGespeichertenDatensatz(combo, QStringLiteral("mitarbeiter"), id, mitarbeiterText, _("Mitarbeiter fehlt"));
}

void waehleLieferant(QComboBox* combo, int id)
{
    waehleGespeichertenDatensatz(combo, QStringLiteral("lieferant"), id, lieferantText, _("Lieferant fehlt"));
}

void waehleBesitzer(QComboBox* combo, int id)
{
    waehleGespeichertenDatensatz(combo, QStringLiteral("besitzer"), id, besitzerText, _("Besitzer fehlt"));
}

void fuelleLieferantenCombo(QComboBox* combo, int id)
{
    auto t = DBase->oeffneAbfrage(
        QStringLiteral("SELECT * FROM lieferant WHERE (id <> 0) AND (papierkorb = 0) ORDER BY name COLLATE DEUTSCH ASC"));
    combo->clear();
    for (; !t->istEnde(); t->naechster())
        combo->addItem(lieferantText(*t), t->feldAlsInt("id"));
    waehleId(combo, id);
}

void fuellePferdeCombo(THtmlComboBox* combo, bool nurVonBesitzer, int besitzerId, int auswahl, int ordnung)
{
    // The status colour comes with the rows (the first zpferdestatus row of
    // the status, as the horses' own lookup answers it), not one query per horse.
    QString sql = QStringLiteral(
        "SELECT pferd.id,nStatus,deaktiv,name,stall,"
        "(SELECT farbe FROM zpferdestatus WHERE nid = pferd.nStatus LIMIT 1) AS statusfarbe FROM pferd");
    QVariantList parameter;
    // The join to verbind is added only when filtering by owner; its condition follows the
    // papierkorb clause.
    if (nurVonBesitzer)
        sql += QStringLiteral(" LEFT JOIN verbind ON pferd.id = verbind.pferdindex");
    sql += QStringLiteral(" WHERE (papierkorb = 0)");
    if (nurVonBesitzer) {
        sql += QStringLiteral(" AND (verbind.besitzerindex = ?)");
        parameter << besitzerId;
        // A horse linked to the customer twice is still one horse.
        sql += QStringLiteral(" GROUP BY pferd.id");
    }
    // ordnung 1 sorts by stable and any other value sorts by name; the text built below puts the
    // sort key first in the same way.
    sql += ordnung == 1 ? QStringLiteral(" ORDER BY stall COLLATE DEUTSCH") : QStringLiteral(" ORDER BY name COLLATE DEUTSCH");
    auto t = DBase->oeffneAbfrage(sql, parameter);
    combo->clear();
    for (; !t->istEnde(); t->naechster()) {
        // Deactivated horses are listed as well, marked "(d) ".
        const QString vorsatz = t->feldAlsInt("deaktiv") == 1 ? QStringLiteral("(d) ") : QString();
        const QString name = t->feldAlsText("name");
        const QString stall = t->feldAlsText("stall");
        QString text;
        // For a deactivated horse "Max" in stable "A", ordnung 1 gives "A / (d) Max" and any other
        // value gives "(d) Max / A"; an empty stable drops the separator.
        if (ordnung == 1)
            text = (stall.isEmpty() ? QString() : stall + QStringLiteral(" / ")) + vorsatz + name;
        else
            text = vorsatz + name + (stall.isEmpty() ? QString() : QStringLiteral(" / ") + stall);
        fuegeHtmlEintragHinzu(combo, htmlFarbText(text, lesbareFarbe(t->feldAlsText("statusfarbe"))), t->feldAlsInt("id"));
    }
    // An id the box does not list leaves it without a selection.
    waehleId(combo, auswahl);
}

void fuellePferdeListe(TListenAnsicht* liste, const QString& spalte, int wert)
{
    QString sql = QStringLiteral(
        "SELECT DISTINCT pferd.id, pferd.name, pferd.deaktiv, sfarbskala, zpferdestatus.farbe "
        "FROM (pferd LEFT JOIN zpferdestatus ON pferd.nstatus = zpferdestatus.nid) "
        "LEFT JOIN verbind on (pferd.id = verbind.pferdindex) "
        "WHERE (pferd.id <> 0) AND (papierkorb = 0) AND (pferd.deaktiv ") +
        sIsJoker + QStringLiteral(" null OR pferd.deaktiv = 0)");
    QVariantList parameter;
    if (!spalte.isEmpty()) {
        static const QStringList erlaubt = {QStringLiteral("verbind.besitzerindex"), QStringLiteral("nTierart"),
                                            QStringLiteral("pferd.id")};
        // The column must be one of the three allowed names. Any other name gives an empty result,
        // and EFehler is thrown before a query runs; wert is bound.
        const QString gewaehlt = erlaubtesSortFeld(spalte, erlaubt, QString());
        if (gewaehlt.isEmpty())
            throw EFehler(QStringLiteral("fuellePferdeListe: unknown column ") + spalte);
        sql += QStringLiteral(" AND (") + sqlBezeichner(gewaehlt) + QStringLiteral(" = ?)");
        parameter << wert;
    }
    sql += QStringLiteral(" ORDER BY pferd.name COLLATE DEUTSCH");
    // The ID and Farbe columns are given width 0.
    liste->setzeSpalten({{QStringLiteral("Name"), 150, Qt::AlignLeft, QStringLiteral("name")},
                         {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                         {QStringLiteral("Farbe"), 0, Qt::AlignLeft, QStringLiteral("farbe")}},
                        true);
    liste->modell()->setzeBildRegel([](const TDBTable& z) {
        const QString skala = z.feldAlsText("sfarbskala");
        // A row without a colour scale gets picture 0.
        if (skala.isEmpty())
            return 0;
        // Tested in this order; the last test that matches decides.
        int bild = -1;
        // The tests run in order and a later match overrides: a scale containing both 00FF00 and
        // FF0000 gives 1. A non-empty scale matching none of the three gives -1.
        if (skala.contains(QLatin1String("00FF00")))
            bild = 3;
        if (skala.contains(QLatin1String("FFFF00")))
            bild = 2;
        if (skala.contains(QLatin1String("FF0000")))
            bild = 1;
        return bild;
    });
    liste->lade(sql, parameter);
    // The first row is selected once loading is done.
    liste->waehleZeile(0);
}

void fuelleArtikelListe(TListenAnsicht* liste, int bildNormal, int bildKnapp)
{
    TSortierung sortierung = katalogSortierung(QStringLiteral("frmArtikel"), QStringLiteral("artikel"),
                                               QStringLiteral("artikel.nr"), {QStringLiteral("lieferant.name")});
    // A stored "nr" in any case becomes artikel.nr, since the query also joins lieferant.
    if (sortierung.feld.compare(QLatin1String("nr"), Qt::CaseInsensitive) == 0)
        sortierung.feld = QStringLiteral("artikel.nr");
    const QString sql =
        QStringLiteral("SELECT DISTINCT artikel.*, lieferant.name FROM artikel LEFT JOIN lieferant ON "
                       "(artikel.lieferantindex = lieferant.id) WHERE (artikel.id <> 0) AND (artikel.papierkorb = 0) "
                       "AND ((appid = 1) OR (appid is null))") +
        sortierKlausel(sortierung.feld, sortierung.richtung);
    QList<TListenSpalte> spalten = katalogSpalten();
    // The first column shows the description, prefixed "[!] " when istArtikelKnapp holds for the
    // row.
    spalten[0].text = [](const TDBTable& z) {
        return (istArtikelKnapp(z) ? QStringLiteral("[!] ") : QString()) + z.feldAlsText("bezeichnung");
    };
    mitFeld(spalten[1], "position");
    mitFeld(spalten[2], "nr");
    mitFeld(spalten[3], "id");
    spalten[4].text = [](const TDBTable& z) { return katalogMwStText(z.feldAlsFloat("mwst")); };
    spalten[5].text = [](const TDBTable& z) { return artikelFarbe(z.feldAlsText("s_kat_u_farbe")); };
    mitFeld(spalten[6], "lieferantindex");
    mitFeld(spalten[7], "zusatz");
    liste->setzeSpalten(spalten, true);
    // The empty row here gets no values, unlike the placeholder row in fuelleLeistungen.
    liste->modell()->setzeLeerZeile({});
    // Each row's picture is bildKnapp for a scarce article and bildNormal otherwise.
    liste->modell()->setzeBildRegel(
        [bildNormal, bildKnapp](const TDBTable& z) { return istArtikelKnapp(z) ? bildKnapp : bildNormal; });
    liste->lade(sql);
}

void fuelleLeistungen(TListenAnsicht* liste, int bild)
{
    // Updates stay off while the columns, empty row and data are set, and come back on after lade.
    liste->setUpdatesEnabled(false);
    QList<TListenSpalte> spalten = katalogSpalten();
    mitFeld(spalten[0], "bezeichnung");
    mitFeld(spalten[1], "position");
    mitFeld(spalten[2], "nr");
    mitFeld(spalten[3], "id");
    spalten[4].text = [](const TDBTable& z) { return katalogMwStText(z.feldAlsFloat("mwst")); };
    spalten[5].text = [](const TDBTable& z) { return holeKategorieFarbe(z.feldAlsText("s_kat_u_farbe")); };
    liste->setzeSpalten(spalten, true);
    // When no service is listed, one row is shown instead: the translated kKeineLeistungen text,
    // zeros and an empty colour, with key 0 and picture bild.
    liste->modell()->setzeLeerZeile({_(kKeineLeistungen), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0"), QString()},
                                    0, bild);
    // Every row gets the same picture.
    liste->modell()->setzeBildRegel([bild](const TDBTable&) { return bild; });
    liste->lade(leistungenSql());
    liste->setUpdatesEnabled(true);
}

void fuelleLeistungenCombo(QComboBox* combo)
{
    combo->setUpdatesEnabled(false);
    combo->clear();
    auto t = DBase->oeffneAbfrage(leistungenSql());
    for (; !t->istEnde(); t->naechster())
        combo->addItem(t->feldAlsText("bezeichnung"), t->feldAlsInt("id"));
    // An empty result gives one entry with the translated placeholder and key 0.
    if (combo->count() == 0)
        combo->addItem(_(kKeineLeistungen), 0);
    combo->setUpdatesEnabled(true);
}

void fuelleLeistgruppenListe(TListenAnsicht* liste, int bild, const std::function<bool(int)>& istLieferbar)
{
    // The order is the sort stored for frmleistgruppen, by default nr.
    const QString sql = QStringLiteral("SELECT DISTINCT id, bezeichnung, Nr, position FROM leistgruppen WHERE "
                                       "(id <> 0) AND (papierkorb = 0) AND ((appid = 1) OR (appid is null))") +
                        katalogOrderBy(QStringLiteral("frmleistgruppen"), QStringLiteral("leistgruppen"),
                                       QStringLiteral("nr"));
    // The stock check runs once per group and load, not at every repaint.
    auto nichtLieferbar = std::make_shared<QSet<int>>();
    QList<TListenSpalte> spalten = katalogSpalten();
    // The lambda shares ownership of the set, so the set outlives this call; it is read whenever a
    // cell's text is asked for.
    spalten[0].text = [nichtLieferbar](const TDBTable& z) {
        return (nichtLieferbar->contains(z.feldAlsInt("id")) ? QStringLiteral("[!] ") : QString()) +
               z.feldAlsText("bezeichnung");
    };
    mitFeld(spalten[1], "position");
    mitFeld(spalten[2], "nr");
    mitFeld(spalten[3], "id");
    liste->setzeSpalten(spalten, true);
    liste->modell()->setzeLeerZeile({});
    liste->modell()->setzeBildRegel([bild](const TDBTable&) { return bild; });
    // Without istLieferbar no group is marked. Otherwise the same statement runs once here, and
    // each group id for which istLieferbar returns false is recorded.
    if (istLieferbar)
        for (auto gruppen = DBase->oeffneAbfrage(sql); !gruppen->istEnde(); gruppen->naechster())
            if (!istLieferbar(gruppen->feldAlsInt("id")))
                nichtLieferbar->insert(gruppen->feldAlsInt("id"));
    // Loading only after the set is filled lets the first display already show the markers.
    liste->lade(sql);
}
