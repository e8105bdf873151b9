// What the cash-book window does with its rows: open, new, cancel, copy,
// print and export.
#include "ufrmKasse.h"

#include "auftragKontextU.h"
#include "kassenEintragU.h"
#include "kasseU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uDruckAnfrage.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uI.h"
#include "uKassenEintragAufruf.h"
#include "uKassenModell.h"
#include "uListenExport.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QComboBox>
#include <QDate>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace {

// The date a new entry starts with on the date page.
double datumFuerNeu(const QTreeWidgetItem* knoten, int jahr)
{
    // The working date when one is set (datum above 0), else today's day number; it is also the
    // answer when no tree node is selected.
    const double heute = tdArbeitsdatum.datum > 0 ? tdArbeitsdatum.datum : tagesnummerAusDatum(jetzt().date());
    if (!knoten || !knoten->isSelected())
        return heute;
    // The node's kind sits in UserRole and its number in UserRole + 1; kinds other than 1, 2 and
    // 3, such as the year node, fall through to the working date.
    const int art = knoten->data(0, Qt::UserRole).toInt();
    const int wert = knoten->data(0, Qt::UserRole + 1).toInt();
    switch (art) {
    case 1:  // a month: its first day, or the working date in the working month
        return tdArbeitsdatum.jahr == jahr && tdArbeitsdatum.monat == wert ? heute : tagesnummerAusDatum(QDate(jahr, wert, 1));
    case 2: return wert;  // a day
    // A quarter starts in month 3 * wert - 2, so quarter 3 gives July 1 and quarter 1 gives
    // January 1.
    case 3: return tagesnummerAusDatum(QDate(jahr, 3 * wert - 2, 1));  // a quarter
    default: return heute;
    }
}

}  // namespace

// A plain entry with no status and the stock mark is an opening row when its id is anything but
// -1. The row with id -1 counts only while the date page shows the whole year (kind 0) or January.
bool TfrmKasse::istAnfangsbestandZeile(int zeile) const
{
    const aList* a = modell->zeile(zeile);
    if (!a || a->art != kzEintrag || a->status != ksKeiner || a->marke != TKassenMarke::bestand)
        return false;
    const QTreeWidgetItem* knoten = tvDatum->currentItem();
    const bool jahrOderJanuar = knoten && (knoten->data(0, Qt::UserRole).toInt() == 0
                                           || (knoten->data(0, Qt::UserRole).toInt() == 1 && knoten->data(0, Qt::UserRole + 1).toInt() == 1));
    return a->id != -1 || (pgcSeiten->currentIndex() == sDatum && jahrOderJanuar);
}

void TfrmKasse::oeffneEintrag(int zeile)
{
    // The empty list and the missing selection get separate messages; the same two checks guard
    // storniereEintrag.
    if (modell->rowCount() == 0) {
        zeigeInfo(_("Kein Eintrag vorhanden."));
        return;
    }
    if (zeile < 0) {
        zeigeInfo(_("Kein Eintrag gewählt."));
        return;
    }
    const aList* a = modell->zeile(zeile);
    if (!a) return;
    TKassenEintragAufruf aufruf;
    aufruf.herkunft = QStringLiteral("Kasse");
    // The opening row opens the dialog as opening stock dated January 1 of the combo's year; an id
    // of 0 or below is passed as 0, so the dialog has no stored entry to load.
    if (istAnfangsbestandZeile(zeile)) {
        aufruf.anfangsbestand = true;
        aufruf.eintragId = a->id > 0 ? a->id : 0;
        aufruf.text = anfangsbestandText();
        aufruf.datum = tagesnummerAusDatum(QDate(jahr(), 1, 1));
    } else if (a->istDatensatz() && a->art == kzAuftrag) {
        zeigeKontextIn(kFensterVorgaenge, TAuftragKontext{TAuftragKontextArt::Kasse, a->id}.text());
        return;
    } else if (a->istDatensatz() && a->art == kzEintrag) {
        aufruf.eintragId = a->id;
    } else {
        return;
    }
    // Kept so the row can be selected again when the dialog returns no positive id.
    const qint64 id = aufruf.eintragId;
    const TKassenEintragErgebnis e = zeigeKassenEintragDialog(aufruf, this);
    if (!e.gespeichert) return;
    // The tree follows the entry to its (new) month or day.
    if (pgcSeiten->currentIndex() == sDatum && e.datum > 0) {
        const QTreeWidgetItem* knoten = tvDatum->currentItem();
        const int art = knoten ? knoten->data(0, Qt::UserRole).toInt() : 0;
        const QDate d = datumAusTagesnummer(e.datum);
        // A month node is refilled on the entry's month, a day node on its month and day; the year
        // and quarter nodes are left as they are.
        if (art == 1)
            fuelleDatumBaum(d.month(), 0);
        else if (art == 2)
            fuelleDatumBaum(d.month(), d.day());
    }
    zeigeEintraege();
    waehleEintrag(kzEintrag, e.id > 0 ? e.id : id);
}

void TfrmKasse::neuerEintrag(int richtung)
{
    TKassenEintragAufruf aufruf;
    aufruf.herkunft = QStringLiteral("Kasse");
    aufruf.richtung = richtung;
    // January 1 of the shown year by default; on the date page the selected node gives the date
    // instead.
    aufruf.datum = tagesnummerAusDatum(QDate(jahr(), 1, 1));
    switch (pgcSeiten->currentIndex()) {
    case sKunde: aufruf.kunde = gewaehltePerson(lstvBesitzer); break;
    case sLieferant: aufruf.lieferant = gewaehltePerson(lstvLieferanten); break;
    case sMitarbeiter: aufruf.mitarbeiter = gewaehltePerson(lstvMitarbeiter); break;
    case sDatum: aufruf.datum = datumFuerNeu(tvDatum->currentItem(), jahr()); break;
    default: break;
    }
    const TKassenEintragErgebnis e = zeigeKassenEintragDialog(aufruf, this);
    if (!e.gespeichert) return;
    // After saving on the search page, the list is neither refilled nor is the new entry selected.
    if (pgcSeiten->currentIndex() == sSuche) return;
    // zeigeDatum moves the tree to the new entry's date and fills the list, so the new row can be
    // selected.
    if (pgcSeiten->currentIndex() == sDatum && e.datum > 0)
        zeigeDatum(e.datum);
    else
        zeigeEintraege();
    waehleEintrag(kzEintrag, e.id);
}

void TfrmKasse::neueEinnahme()
{
    // The window comes to the front before the dialog opens; direction 0 is the income used by
    // legeNeuAn.
    holeNachVorne(this);
    neuerEintrag(0);
}

void TfrmKasse::zeigeKassenEintrag(int id)
{
    const std::optional<TKassenEintrag> e = ladeKassenEintrag(*DBase, id);
    if (!e) {
        zeigeInfo(_("Datensatz nicht gefunden!"));
        return;
    }
    // The tree moves to the entry's date first so that its row can be in the list when looked up.
    zeigeDatum(e->termin);
    waehleEintrag(kzEintrag, id);
    const int zeile = modell->zeileVon(kzEintrag, id);
    if (zeile >= 0) {
        oeffneEintrag(zeile);
        return;
    }
    // An entry the list does not show (a payment kind left out): the dialog alone.
    TKassenEintragAufruf aufruf;
    aufruf.herkunft = QStringLiteral("Kasse");
    aufruf.eintragId = id;
    if (zeigeKassenEintragDialog(aufruf, this).gespeichert)
        zeigeEintraege();
}

void TfrmKasse::storniereEintrag()
{
    if (modell->rowCount() == 0) {
        zeigeInfo(_("Kein Eintrag vorhanden."));
        return;
    }
    const int zeile = gewaehlteZeile();
    if (zeile < 0) {
        zeigeInfo(_("Kein Eintrag gewählt."));
        return;
    }
    const aList* a = modell->zeile(zeile);
    // Rows without a positive id, such as the opening row with id -1, are ignored without a
    // message.
    if (!a || a->id <= 0) return;
    if (a->art == kzAuftrag) {
        zeigeInfo(_("Stornieren Sie Barzahlungs-Vorgänge im Auftrags-Fenster."));
        return;
    }
    const std::optional<TKassenEintrag> e = ladeKassenEintrag(*DBase, a->id);
    if (!e) return;
    if (e->storniert()) {
        zeigeInfo(_("Dieser Eintrag ist bereits storniert."));
        return;
    }
    if (!frageJaNein(kassenStornoFrage(*e))) return;
    // The row's date is read before cancelling because the list is refilled afterwards; a row
    // without a date falls back to January 1.
    const double datum = a->datum > 0 ? a->datum : tagesnummerAusDatum(QDate(jahr(), 1, 1));
    try {
        const TKassenStorno s = storniereKassenEintrag(*DBase, a->id);
        if (!s.meldung.isEmpty()) zeigeInfo(s.meldung);
    } catch (const EFehler& f) {
        zeigeFehler(f.meldung());
        return;
    }
    if (pgcSeiten->currentIndex() == sDatum) {
        const QTreeWidgetItem* knoten = tvDatum->currentItem();
        const int art = knoten ? knoten->data(0, Qt::UserRole).toInt() : 0;
        const QDate d = datumAusTagesnummer(datum);
        // A year node stays on the year (month 0), and a day node keeps its day. A month or
        // quarter node refills on the month (day 0); for example, a quarter node on an entry of
        // May 12 becomes May.
        fuelleDatumBaum(art == 0 ? 0 : d.month(), art == 2 ? d.day() : 0);
    }
    zeigeEintraege();
    // The cursor stays at the same row number, limited to the new last row.
    const int neu = qMin(zeile, modell->rowCount() - 1);
    lstvKasse->setCurrentIndex(modell->index(neu, 0));
    lstvKasse->scrollTo(modell->index(neu, 0));
    lstvKasse->setFocus();
}

void TfrmKasse::kopiereEintrag()
{
    const int zeile = gewaehlteZeile();
    const aList* a = modell->zeile(zeile);
    // Only stored plain entries can be copied; orders and the opening row without a record do
    // nothing.
    if (!a || a->art != kzEintrag || !a->istDatensatz()) return;
    qint64 neu = 0;
    try {
        neu = kopiereKassenEintrag(*DBase, a->id);
    } catch (const EFehler& f) {
        zeigeFehler(f.meldung());
        return;
    }
    zeigeEintraege();
    // The copy's id returned by kopiereKassenEintrag selects it after the list is refilled.
    waehleEintrag(kzEintrag, neu);
}

// Every form of the cash book's print context prints from here: the list
// (form 20) from the rows the window shows, the receipts from the chosen entry.
TDruckAnfrage TfrmKasse::druckAnfrage(int formular) const
{
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 14;
    anfrage.formular = formular;
    std::optional<TKassenDruckDaten> daten = sammleEintraege();
    // List data is attached only when there are data rows or an opening row; druckeListe reads the
    // missing data as an empty page.
    if (daten && (daten->liste.datenZeilen > 0 || daten->liste.mitAnfangszeile))
        anfrage.listenDaten = std::make_shared<const TKassenDruckDaten>(std::move(*daten));
    // The receipt source is the chosen stored row's kind and id; druckeQuittung treats an id of 0
    // as no row chosen.
    if (const aList* a = modell->zeile(gewaehlteZeile()); a && a->istDatensatz()) {
        anfrage.quittungQuelle = a->art;
        anfrage.kassenEintragId = a->id;
    }
    return anfrage;
}

void TfrmKasse::druckeListe()
{
    // Form 20 is the list print, built from the rows the window shows.
    const TDruckAnfrage anfrage = druckAnfrage(20);
    if (!anfrage.listenDaten) {
        zeigeInfo(_("Der Ausdruck ergibt nur eine leere Seite!"));
        return;
    }
    zeigeDruckDialog(anfrage, this);
}

void TfrmKasse::druckeQuittung()
{
    const TDruckAnfrage anfrage = druckAnfrage(21);
    if (anfrage.kassenEintragId == 0) {
        zeigeInfo(_("Kein Eintrag gewählt."));
        return;
    }
    zeigeDruckDialog(anfrage, this);
}

TExportListe TfrmKasse::exportDerListe() const
{
    // The separator lines are drawn, not written: they would be empty rows.
    TExportListe liste = exportListe(lstvKasse, _("Kassenbuch"));
    // A row is dropped when every cell is empty; a row with no cells at all is dropped too, since
    // all_of holds on an empty range.
    liste.zeilen.removeIf([](const QStringList& zeile) {
        return std::all_of(zeile.begin(), zeile.end(), [](const QString& zelle) { return zelle.isEmpty(); });
    });
    return liste;
}
