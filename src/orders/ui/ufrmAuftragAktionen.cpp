// What the orders window does with the selected orders beyond editing them:
// printing through the print dialog, cancelling an invoice, the recycle bin,
// and the customer or supplier of the detail in its own window.
#include "ufrmAuftrag.h"
#include "ufrmLieferung.h"

#include "auftragKopfU.h"
#include "auftragListeU.h"
#include "auftragU.h"
#include "stornoU.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHtmlDelegate.h"
#include "uListenModell.h"
#include "uPdfLauf.h"
#include "uProzess.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "ufrmMiniEdit.h"

namespace {

bool istRechnungsDruck(const TDruckErgebnis& e)
{
    return e.rechnungGedruckt && (e.formular == 7 || e.formular == 34 || e.formular == 35);
}

}  // namespace

bool TfrmAuftrag::waehleDruckZeilen()
{
    if (m_liste->anzahlAuftraege() == 0)
        return false;
    if (!m_liste->hatAuswahl()) {
        m_liste->waehleZeile(0);
        m_liste->fokussiere();
    }
    return m_liste->gewaehlteId() > 0;  // not a sum row
}

void TfrmAuftrag::zeigeAbgerechnet()
{
    // The print billed the invoices: their numbers show and the order in the
    // detail, header and lines, is shown as it now stands, locked even in
    // the service mode.
    fuelleListe();
    if (m_stand.auftragId > 0) {
        ladeAuftrag(m_stand.auftragId);
        sperreDetail(true);
    }
}

void TfrmAuftrag::gibAuswahlAlsPdfAus(bool perEmail)
{
    if (!waehleDruckZeilen())
        return;
    // Without the print dialog nothing refuses an order without number
    // later, so the list is built only when every order has one.
    const TDruckListe liste = bereiteDruckVor(*DBase, gewaehlteZeilen(), 1);
    if (!liste.gebaut || liste.auftraege.empty())
        return;
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 5;
    anfrage.formular = 7;
    anfrage.auftraege = liste.auftraege;
    TPdfLauf lauf;
    lauf.modus = perEmail ? TPdfModus::EmailJeBeleg : TPdfModus::EineDatei;
    const TPdfLaufErgebnis e = fuehrePdfLaufAus(*DBase, anfrage, lauf);
    if (!e.lauf.ausgegeben)
        return;
    if (!perEmail && !e.lauf.dateien.isEmpty())
        zeigePdf(e.lauf.dateien.front());
    zeigeAbgerechnet();
}

void TfrmAuftrag::druckeAuswahl()
{
    if (!waehleDruckZeilen())
        return;

    const TDruckListe liste = bereiteDruckVor(*DBase, gewaehlteZeilen(), 0);
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 5;
    anfrage.formular = 7;
    anfrage.auftraege = liste.auftraege;
    anfrage.ohneRechnungsNr = !liste.ok;
    // The order and invoice lists print this list's orders (see auftragsDruckAbfrage).
    const TAuftragAbfrage abfrage = m_liste->listenAbfrage();
    anfrage.listenAbfrage = [abfrage](int formular) {
        const TAuftragSQL sql = baueAuftragSQL(*DBase, auftragsDruckAbfrage(abfrage, formular == 8));
        return TListenAbfrage{sql.sql, sql.parameter};
    };
    anfrage.sortierung = m_liste->sortierung();
    anfrage.brutto = bBruttoAnzeige;
    anfrage.monat = m_stand.monat;
    anfrage.jahr = m_stand.jahr;
    const TDruckErgebnis ergebnis = zeigeDruckDialog(anfrage, this);
    if (istRechnungsDruck(ergebnis))
        zeigeAbgerechnet();
}

void TfrmAuftrag::storniereAuswahl()
{
    const int id = m_liste->gewaehlteId();
    if (id <= 0)
        return;
    const TStornoStand stand = pruefeStorno(*DBase, id);
    if (stand.pruefung != TStornoPruefung::Moeglich) {
        if (stand.pruefung != TStornoPruefung::FehltDatensatz)
            zeigeInfo(stornoMeldung(stand.pruefung));
        fuelleListe();
        return;
    }
    if (!frageJaNein(stornoFrage(stand.rechnungsNr)))
        return;
    try {
        storniereRechnung(*DBase, id);
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
    }
    fuelleListe();
}

void TfrmAuftrag::verschiebeAuswahlInPapierkorb()
{
    const std::vector<TAuftragsZeile> zeilen = gewaehlteZeilen();
    const int zeile = m_liste->gewaehlteZeile();
    const int id = m_liste->gewaehlteId();
    if (id <= 0 || zeilen.empty())
        return;
    const auto gewaehlt = std::find_if(zeilen.begin(), zeilen.end(), [id](const TAuftragsZeile& z) { return z.id == id; });
    if (gewaehlt == zeilen.end() || gewaehlt->vorgangsNr.trimmed().isEmpty())
        return;
    const TPapierkorbPruefung pruefung = pruefePapierkorb(*DBase, id);
    if (pruefung != TPapierkorbPruefung::Moeglich) {
        if (pruefung != TPapierkorbPruefung::FehltDatensatz)
            zeigeInfo(papierkorbMeldung(pruefung));
        return;
    }
    if (!frageJaNein(_("Soll \"%s\" wirklich in den Papierkorb verschoben werden?")
                         .replace(QStringLiteral("%s"), gewaehlt->titel)))
        return;
    try {
        verschiebeInPapierkorb(*DBase, id);
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return;
    }

    // The row that now stands where the order stood becomes the selected one.
    fuelleListe();
    const int anzahl = m_liste->anzahlZeilen();
    const int neu = zeile < anzahl ? zeile : anzahl - 1;
    leereDetail();
    m_stand.auftragId = 0;
    if (neu < 0)
        return;
    m_liste->waehleZeile(neu);
    const int neueId = m_liste->idInZeile(neu);
    if (neueId > 0) {
        m_stand.auftragId = neueId;
        ladeAuftrag(neueId);
    }
}

void TfrmAuftrag::zeigeKunde()
{
    const int id = m_detail->kundeId();
    if (id == 0)
        return;
    // The customer and supplier windows belong to the addresses: they open
    // through the main window and show the record they are asked for.
    if (bLieferantenAuftrag)
        zeigeDatensatzIn(kFensterLieferanten, id);
    else
        zeigeDatensatzIn(kFensterAdressen, id);
}

void TfrmAuftrag::btnEditBemerkungClick()
{
    if (m_stand.auftragId <= 0 || bGesperrt)
        return;
    TfrmMiniEdit editor(this);
    editor.zeigeLegende(false);
    editor.setWindowTitle(formatiere(_("Text für Auftrag \"%s\" bearbeiten"), {m_detail->auftragsNr()}));
    editor.setzeText(m_detail->bemerkung());
    // Stored before the editor closes: a refused write keeps it open with
    // the text, and the window shows a remark only once it is stored.
    const qint64 auftragId = m_stand.auftragId;
    editor.setzeSpeichern([this, auftragId](const QString& text) {
        if (!fuehreAusMitFehlerMeldung(
                [&] { speichereAuftragsBemerkung(*DBase, auftragId, text, bServiceModus); }))
            return false;
        m_detail->setzeBemerkung(text);
        return true;
    });
    editor.exec();
}

void TfrmAuftrag::btnLieferungClick()
{
    const int id = m_liste->gewaehlteId();
    if (id <= 0 || !bLieferantenAuftrag || !klaereAenderungenFuerBefehl())
        return;
    if (!zeigeLieferung(id, this))
        return;
    m_liste->ladeNeu();
    m_liste->waehleId(id);
    ladeAuftrag(id);
}

void TfrmAuftrag::oeffneHufprotokoll()
{
    const int id = m_liste->gewaehlteId();
    if (id > 0 && zeigeDialog(QStringLiteral("Hufprotokoll.Vorgang"), this, id) > 0)
        m_zeilen->fuellePosten(id);
}

void TfrmAuftrag::oeffnePferde()
{
    const int id = m_liste->gewaehlteId();
    if (id <= 0)
        return;
    // Deleted lines stay deleted even when the dialog is cancelled, so the
    // order is shown anew either way.
    zeigeDialog(QStringLiteral("AuftragPferde"), this, id);
    ladeDetail(qint64(id));
    m_zeilen->fuellePosten(id);
}

void TfrmAuftrag::aendereTermin()
{
    const int id = m_liste->gewaehlteId();
    TListenAnsicht* liste = m_zeilen->aktivePostenliste();
    if (id <= 0 || !liste)
        return;
    qint64 verbindung = m_zeilen->pferdVerbindung(liste);
    if (verbindung == -1) {
        verbindung = fuegePferdZuAuftrag(*DBase, id, m_detail->termin());
        m_zeilen->setzePferdVerbindung(liste, verbindung);
    }
    const double termin = pferdTermin(*DBase, verbindung);
    // The general input dialog writes the date and moves the horse's shoeing with it.
    if (zeigeDialog(QStringLiteral("AllgEingabe.vbauftragpferd"), this, int(verbindung),
                    tagText(termin)) == 0)
        return;
    m_zeilen->fuellePosten(id);
}
