/*
 * Fills combo boxes and list widgets with choices read from small database tables. Most fillers
 * query through abfrage and gather each row into a TEintrag holding the shown text, the key and an
 * HTML flag. Some then sort the entries with sortiere; each clears its widget and hands the
 * entries to one of the two fuelle overloads. tabellenSql turns a lookup-table name into a SELECT
 * and passes a caller's own SELECT unchanged. Afterwards an entry is selected by text
 * (letzteMitText) or by key (findData), or the selection is cleared with leereAuswahl, which
 * relies on entries being added in vector order after a clear.
 */
#include "uFuellen.h"
#include "uRhythmusText.h"

#include "uDB.h"
#include "uFarben.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uHtmlText.h"
#include "uListenEinstellungen.h"
#include "uListenModell.h"
#include "uSkontoZeile.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QCollator>
#include <QComboBox>
#include <QListWidget>
#include <algorithm>
#include <vector>

namespace {

// One choice before it reaches a widget: the shown text, the value stored as the item's data, and
// whether the text is HTML for the HTML delegate. Entries built by zeilen leave html false.
struct TEintrag {
    QString text;
    QVariant daten;
    bool html = false;  // the text is HTML (a coloured entry)
};

// Every query in this file goes through DBase here, with optional bound parameters; the returned
// cursor is walked with istEnde and naechster.
std::unique_ptr<TDBTable> abfrage(const QString& sql, const QVariantList& parameter = {})
{
    return DBase->oeffneAbfrage(sql, parameter);
}

// A lookup table's rows, or the caller's own SELECT unchanged.
QString tabellenSql(const QString& tabelle, const QString& bedingung = QStringLiteral(" WHERE (nid <> 0)"))
{
    // The check is a substring test ignoring case. For a plain name such as "zanrede" the result
    // is SELECT * FROM, then sqlBezeichner of the name, then the condition, by default " WHERE
    // (nid <> 0)".
    if (tabelle.contains(QLatin1String("SELECT"), Qt::CaseInsensitive))
        return tabelle;
    return QStringLiteral("SELECT * FROM ") + sqlBezeichner(tabelle) + bedingung;
}

// Sorted as the user reads them: by the plain text, umlauts in their place,
// upper and lower case alike.
void sortiere(std::vector<TEintrag>& eintraege)
{
    // The collator follows the default locale, and ignoring case makes "apfel" and "Apfel" compare
    // equal.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps texts that compare equal in the order the query delivered them. Both texts
    // pass through htmlZuText first, so the colour markup of HTML entries does not decide the
    // order.
    std::stable_sort(eintraege.begin(), eintraege.end(), [&](const TEintrag& a, const TEintrag& b) {
        return collator.compare(htmlZuText(a.text), htmlZuText(b.text)) < 0;
    });
}

void fuelle(QComboBox* combo, const std::vector<TEintrag>& eintraege)
{
    for (const TEintrag& e : eintraege) {
        // HTML entries go through fuegeHtmlEintragHinzu so the colour can be drawn; plain ones are
        // added with addItem, their data in the user role.
        if (e.html)
            fuegeHtmlEintragHinzu(combo, e.text, e.daten);
        else
            combo->addItem(e.text, e.daten);
    }
}

void fuelle(QListWidget* liste, const std::vector<TEintrag>& eintraege)
{
    for (const TEintrag& e : eintraege) {
        // Passing the list as parent appends the item and makes the list its owner, so nothing
        // here deletes it.
        auto* item = new QListWidgetItem(e.text, liste);
        item->setData(Qt::UserRole, e.daten);
        // Only HTML entries get the nHtmlRolle flag; plain items carry nothing in that role.
        if (e.html) item->setData(nHtmlRolle, true);
    }
}

std::vector<TEintrag> zeilen(const QString& sql, const QString& idSpalte, const QString& textSpalte,
                             const QVariantList& parameter)
{
    std::vector<TEintrag> eintraege;
    auto t = abfrage(sql, parameter);
    for (; !t->istEnde(); t->naechster())
        eintraege.push_back({t->feldAlsText(textSpalte), t->feldAlsInt(idSpalte)});
    return eintraege;
}

int letzteMitText(const std::vector<TEintrag>& eintraege, const QString& text)
{
    // The search runs from the end, so the last match wins: with texts A, B, A and "A" wanted the
    // result is 2. -1 means no entry has the text.
    for (int i = int(eintraege.size()) - 1; i >= 0; --i)
        if (eintraege[size_t(i)].text == text)
            return i;
    return -1;
}

// A colour stored as a number or its decimal text (also negative, the system
// colours); anything else is black.
TFarbe farbeAusText(const QString& text)
{
    bool ok = false;
    // Blanks around the number are trimmed, so " 255 " gives 255. An empty or non-numeric text
    // fails the parse and yields clBlack.
    const qint64 wert = text.trimmed().toLongLong(&ok);
    return ok ? TFarbe(wert) : clBlack;
}

void leereAuswahl(QComboBox* combo)
{
    // Index -1 leaves nothing selected. An editable combo also gets its edit field emptied, so no
    // leftover text is shown.
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText({});
}

}  // namespace

void fuelleComboAusSQL(QComboBox* combo, const QString& sql, const QString& idSpalte, const QString& textSpalte,
                       const QString& auswahl, const QVariantList& parameter)
{
    const auto eintraege = zeilen(sql, idSpalte, textSpalte, parameter);
    // Clearing first makes each entry's position in eintraege equal its combo index, which is how
    // letzteMitText's result is used.
    combo->clear();
    fuelle(combo, eintraege);
    // Without a match the first row stays current, because QComboBox selects the first item added
    // to an empty box; with no rows nothing is selected.
    const int gewaehlt = letzteMitText(eintraege, auswahl);
    if (gewaehlt >= 0)
        combo->setCurrentIndex(gewaehlt);
}

namespace {

// The order types' one order, in the combos and in the options' list alike.
const QString kAuftragstypOrdnung = QStringLiteral(" ORDER BY text COLLATE DEUTSCH, nid");

}  // namespace

void fuelleAuftragstypCombo(QComboBox* combo, const QString& auswahl)
{
    // Type 0 is excluded. The ordering constant is shared with fuelleAuftragstypen so that combo
    // and list agree; nid breaks ties between equal texts.
    fuelleComboAusSQL(combo, QStringLiteral("SELECT nid, text FROM zauftragstyp WHERE nid <> 0") + kAuftragstypOrdnung,
                 QStringLiteral("nid"), QStringLiteral("text"), auswahl, {});
}

void fuelleRassenCombo(QComboBox* combo, int keineRasse)
{
    fuelleComboAusSQL(combo, QStringLiteral("SELECT nid, text FROM zpferderassen WHERE nid <> 0 ORDER BY text COLLATE DEUTSCH"),
                 QStringLiteral("nid"), QStringLiteral("text"), {}, {});
    // The empty breed is inserted after filling, at index 0. This shifts every breed down by one
    // and lets the empty entry carry a key other than 0.
    combo->insertItem(0, QString(), keineRasse);
    combo->setCurrentIndex(0);
}

void fuelleZListe(const QString& tabelle, QListWidget* liste)
{
    // There is no empty entry here. tabellenSql adds no ORDER BY, so the order comes only from
    // sortiere.
    auto eintraege = zeilen(tabellenSql(tabelle), QStringLiteral("nid"), QStringLiteral("text"), {});
    sortiere(eintraege);
    liste->clear();
    fuelle(liste, eintraege);
}

void fuelleZCombo(const QString& tabelle, QComboBox* combo)
{
    std::vector<TEintrag> eintraege;
    auto t = abfrage(tabellenSql(tabelle));
    // zeile counts rows in query order, before sorting, so the number in a placeholder text is the
    // row's position in the result.
    for (int zeile = 0; !t->istEnde(); t->naechster(), ++zeile) {
        QString text = t->feldAlsText("text");
        if (text.isEmpty())
            text = formatiere(QStringLiteral("%s < %s,%d >"), {_("Text fehlt"), tabelle, zeile});
        eintraege.push_back({text, t->feldAlsInt("nid")});
    }
    sortiere(eintraege);
    combo->clear();
    // The empty entry is added before the sorted rows, so it stays first whatever its text.
    combo->addItem(QString(), 0);
    fuelle(combo, eintraege);
}

void fuelleZComboMitAuswahl(const QString& tabelle, QComboBox* combo, int auswahl)
{
    const auto eintraege = zeilen(tabellenSql(tabelle), QStringLiteral("nid"), QStringLiteral("text"), {});
    combo->clear();
    combo->addItem(QString(), 0);
    fuelle(combo, eintraege);
    // A requested 0 is never searched, since the empty entry also carries 0. Requiring an index
    // above 0 selects only a real row; a 0 or a missing key leaves no selection, not the empty
    // entry.
    const int gewaehlt = auswahl != 0 ? combo->findData(auswahl) : -1;
    if (gewaehlt > 0)
        combo->setCurrentIndex(gewaehlt);
    else
        leereAuswahl(combo);
}

void fuelleZTabelle(const QString& tabelle, QComboBox* combo)
{
    // Behaves as fuelleZComboMitAuswahl with key 0: empty entry first, then rows in query order,
    // and no current item.
    fuelleZComboMitAuswahl(tabelle, combo, 0);
}

void fuelleRhythmusCombo(QComboBox* combo)
{
    std::vector<TEintrag> eintraege;
    auto t = abfrage(QStringLiteral("SELECT * FROM zbeschlagsrhythmus WHERE (nid <> 0)"));
    for (; !t->istEnde(); t->naechster()) {
        // rhythmusText builds the text from the row's text and its days, and rhythmusAnzeige
        // formats it. Rows stay in query order, unsorted.
        const QString text = rhythmusAnzeige(rhythmusText(t->feldAlsText("text"), t->feldAlsInt("tage")));
        eintraege.push_back({text, t->feldAlsInt("nid")});
    }
    combo->clear();
    combo->addItem(QString(), 0);
    fuelle(combo, eintraege);
    // Not even the empty entry is selected afterwards.
    leereAuswahl(combo);
}

void fuelleFarbCombo(THtmlComboBox* combo, THtmlComboBox* comboMitAlle, const QString& tabelle)
{
    std::vector<TEintrag> eintraege;
    // The rows are read once and the same entries fill both combos. Each text is wrapped in HTML
    // in the row's colour, after lesbareSchriftfarbe adjusts that colour.
    auto t = abfrage(tabellenSql(tabelle, QStringLiteral(" WHERE nid <> 0")));
    for (; !t->istEnde(); t->naechster())
        eintraege.push_back({htmlFarbText(t->feldAlsText("text"), lesbareSchriftfarbe(farbeAusText(t->feldAlsText("farbe")))),
                             t->feldAlsInt("nid"), true});
    // A null pointer just skips that combo.
    if (combo) {
        combo->clear();
        fuelle(combo, eintraege);
    }
    if (comboMitAlle) {
        comboMitAlle->clear();
        comboMitAlle->addItem(_("Alle"), 0);
        fuelle(comboMitAlle, eintraege);
        // "Alle" is a plain entry with key 0, placed before the coloured rows and selected.
        comboMitAlle->setCurrentIndex(0);
    }
}

void fuelleKategorieCombo(THtmlComboBox* combo)
{
    std::vector<TEintrag> eintraege;
    // This query has no nid filter and no ORDER BY. The shown column is name, not text.
    auto t = abfrage(QStringLiteral("SELECT * from zkategorie"));
    for (; !t->istEnde(); t->naechster()) {
        const TFarbe farbe = lesbareSchriftfarbe(farbeAusText(t->feldAlsText("farbe")));
        eintraege.push_back({htmlFarbText(t->feldAlsText("name"), farbe), t->feldAlsInt("nid"), true});
    }
    combo->clear();
    fuelle(combo, eintraege);
}

void fuelleKategorieFarben(QComboBox* combo, const QString& tabelle)
{
    std::vector<TEintrag> eintraege;
    // DISTINCT and the emptiness filter make each stored combination appear once; the table name
    // passes through sqlBezeichner.
    auto t = abfrage(QStringLiteral("SELECT DISTINCT s_kat_u_farbe FROM ") + sqlBezeichner(tabelle) +
                     QStringLiteral(" WHERE (s_kat_u_farbe IS NOT NULL) AND (s_kat_u_farbe <> '')"
                                    " ORDER BY s_kat_u_farbe"));
    for (; !t->istEnde(); t->naechster()) {
        const QString wert = t->feldAlsText("s_kat_u_farbe");
        // For a value "Huf|255" the category is "Huf" and the colour text is "255".
        const qsizetype strich = wert.indexOf(QLatin1Char('|'));
        if (strich < 0)
            continue;
        const QString kategorie = wert.left(strich);
        if (kategorie.trimmed().isEmpty())
            continue;
        // At most 15 characters after the bar are taken, then trimmed; an empty colour part keeps
        // clBtnFace.
        const QString farbText = wert.mid(strich + 1, 15).trimmed();
        TFarbe farbe = clBtnFace;
        if (!farbText.isEmpty()) {
            bool ok = false;
            const qint64 zahl = farbText.toLongLong(&ok);
            // A colour part that is not a whole number is reported through
            // keinGueltigerIntegerwert.
            if (!ok)
                keinGueltigerIntegerwert(farbText);
            farbe = TFarbe(zahl);
        }
        // The data is the colour itself, not a row key, so callers read a TFarbe from the selected
        // item.
        eintraege.push_back({kategorie, QVariant::fromValue(farbe)});
    }
    combo->clear();
    fuelle(combo, eintraege);
}

void fuelleAuftragstypen(TListenAnsicht* liste, int markierterTyp)
{
    // Setting the id field and the columns before lade lets the model key its rows by nid.
    liste->modell()->setzeIdFeld(QStringLiteral("nid"));
    liste->setzeSpalten({{QStringLiteral("Nr"), 30, Qt::AlignLeft, QStringLiteral("nid")},
                         {QStringLiteral("Std."), 30, Qt::AlignLeft, {},
                          [markierterTyp](const TDBTable& z) {
                              // The Std. column has no field. Its text is computed per row: "-1"
                              // for the type equal to markierterTyp, empty for every other.
                              return z.feldAlsInt("nid") == markierterTyp ? QStringLiteral("-1") : QString();
                          }},
                         {QStringLiteral("Text"), 150, Qt::AlignLeft, QStringLiteral("text")},
                         {QStringLiteral("Formular"), 100, Qt::AlignLeft, QStringLiteral("report")},
                         {QStringLiteral("Titel"), 100, Qt::AlignLeft, QStringLiteral("titel")}},
                        true);
    liste->lade(QStringLiteral("SELECT * FROM zauftragstyp WHERE (nid <> 0)") + kAuftragstypOrdnung);
}

namespace {

std::vector<TEintrag> skontoZeilen(bool mitName)
{
    std::vector<TEintrag> eintraege;
    auto t = abfrage(QStringLiteral("SELECT * FROM zskonto WHERE (nid <> 0)"));
    for (; !t->istEnde(); t->naechster()) {
        // skontoZeile words the condition from the row's days, amount, percent and invoice text;
        // row 0 is excluded.
        const QString zeile = skontoZeile(t->feldAlsInt("tage"), t->feldAlsFloat("betrag"),
                                          t->feldAlsFloat("prozent"), t->feldAlsText("rechtext"));
        // With mitName the row's name and the condition are joined by " / ".
        eintraege.push_back({mitName ? t->feldAlsText("text") + QStringLiteral(" / ") + zeile : zeile,
                             t->feldAlsInt("nid")});
    }
    return eintraege;
}

}  // namespace

void fuelleSkontoListe(QListWidget* liste)
{
    // The list is sorted as a whole, the entries already there included.
    std::vector<TEintrag> eintraege;
    // Existing items contribute their text and user-role data, so a second call lists every
    // condition a second time.
    for (int i = 0; i < liste->count(); ++i)
        eintraege.push_back({liste->item(i)->text(), liste->item(i)->data(Qt::UserRole)});
    const auto neu = skontoZeilen(true);
    eintraege.insert(eintraege.end(), neu.begin(), neu.end());
    sortiere(eintraege);
    liste->clear();
    // The list is cleared only after its items were copied out; every entry is rebuilt as a plain
    // item.
    fuelle(liste, eintraege);
}

void fuelleSkontoCombo(QComboBox* combo)
{
    // There is no clear and no sorting here: conditions are appended in query order after whatever
    // the combo holds.
    fuelle(combo, skontoZeilen(false));
}

bool istSortierSpalte(const QString& spaltenname)
{
    // Matching is by substring on the lower-cased name, so any name containing "id", such as
    // "kundenid" or "idx", is rejected.
    const QString name = spaltenname.toLower();
    for (const char* teil : {"papierkorb", "bemerkung", "beschreibung", "s_generation", "s_guid", "s_lineage",
                             "erstelltam", "erstelltvon", "id"})
        if (name.contains(QLatin1String(teil)))
            return false;
    // Names starting with an underscore or "gen_" are also rejected; "stall", for example, passes.
    return !name.startsWith(QLatin1Char('_')) && !name.startsWith(QLatin1String("gen_"));
}

void fuelleSortierCombo(QComboBox* combo, const QStringList& spalten, const QString& aktuell)
{
    std::vector<TEintrag> eintraege;
    for (const QString& spalte : spalten) {
        const QString name = spalte.toLower();
        if (!istSortierSpalte(name))
            continue;
        // The name is lower-cased and its first letter upper-cased, so "STALL" becomes "Stall".
        // These entries carry no data.
        eintraege.push_back({name.left(1).toUpper() + name.mid(1), {}});
    }
    sortiere(eintraege);
    combo->clear();
    fuelle(combo, eintraege);
    for (int i = 0; i < combo->count(); ++i) {
        // aktuell is trimmed and compared ignoring case, so " stall " selects "Stall". The first
        // match wins; with none the box has no selection.
        if (combo->itemText(i).compare(aktuell.trimmed(), Qt::CaseInsensitive) == 0) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
}
