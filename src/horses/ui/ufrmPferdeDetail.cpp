// The horses window: the detail of one horse and its commands.
#include "ufrmPferde.h"

#include "auftragKontextU.h"
#include "besitzerU.h"
#include "pferdListeU.h"
#include "pferdSpeichernU.h"
#include "pferdU.h"
#include "pferdVerbindU.h"
#include "uBefehlsLeiste.h"
#include "uDatum.h"
#include "uDB.h"
#include "auftragU.h"
#include "ufrmHufprotokoll.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterRegister.h"
#include "uFensterTeile.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGespeicherteAuswahl.h"
#include "uHtmlDelegate.h"
#include "uKontext.h"
#include "uListenModell.h"
#include "uNachschlageMelder.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"
#include "uPferdFotoSeite.h"
#include "uPferdeFenster.h"
#include "uStellungsBild.h"
#include "uRhythmusText.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "uVertragsNr.h"
#include "ufrmPferdStellung.h"
#include "ufrmPferdVerbind.h"

#include <QCheckBox>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>

namespace {

// Entry numbers inside command group 1 of mnuBefehle, the group that only the detail view uses.
// mDetailDeaktiv is the active/deactivated toggle. mDetailProfil is the entry coloured when the
// horse has a profile.
enum { mDetailDeaktiv = 1, mDetailProfil = 2 };

// Day number of the current date and time, which the age calculation takes. heuteTag converts only
// today's date, for the date warnings and the protocol date.
double jetztTag()
{
    return tagesnummerAusDatumZeit(jetzt());
}

double heuteTag()
{
    return tagesnummerAusDatum(heute());
}

// Selects the entry whose item data equals nid. A nid of 0 or less clears the selection with -1,
// and so does an id that findData does not find.
void waehleNachDaten(QComboBox* combo, int nid)
{
    combo->setCurrentIndex(nid > 0 ? combo->findData(nid) : -1);
}

// An empty optional gives an empty text, so a missing weight or age leaves the field blank instead
// of showing 0.
QString zahlText(const std::optional<double>& zahl)
{
    return zahl ? zahlZuText(*zahl) : QString();
}


}  // namespace

// Fills every choice box of the detail. It also registers each box for refilling when its lookup
// table changes. Both status boxes are filled together here, but each is registered alone below.
void TfrmPferde::fuelleListen()
{
    fuelleZComboMitAuswahl(QStringLiteral("zTierarten"), cmbTierart, 0);
    fuelleFarbCombo(cmbStatus, cmbStatus1, QStringLiteral("zpferdestatus"));
    // The sex box holds aGeschlechter in order. The index chosen is what gets stored, so this
    // order must match the stored values.
    cmbGeschlecht->clear();
    for (const QString& geschlecht : aGeschlechter)
        cmbGeschlecht->addItem(geschlecht);
    fuelleRhythmusCombo(cmbRhythmus);
    fuelleRassenCombo(cmbRasse);
    fuelleZTabelle(QStringLiteral("zHaltung"), cmbHaltung);
    // Qt keeps a box's smallest width from before it was filled: each is at
    // least as wide as its longest entry, so "Shetlandpony" shows whole.
    for (QComboBox* combo : {cmbRasse, cmbGeschlecht, cmbHaltung, cmbRhythmus})
        combo->setMinimumWidth(combo->sizeHint().width());
    // The lists follow the lookup-lists dialog while the window is open.
    folgeNachschlage(cmbTierart, {QStringLiteral("ztierarten")},
                     [this] { fuelleZComboMitAuswahl(QStringLiteral("zTierarten"), cmbTierart, 0); });
    // Each status box refills only itself. The nullptr leaves the other box to its own
    // registration, so one change does not refill either box twice.
    folgeNachschlage(cmbStatus, {QStringLiteral("zpferdestatus")},
                     [this] { fuelleFarbCombo(cmbStatus, nullptr, QStringLiteral("zpferdestatus")); });
    folgeNachschlage(cmbStatus1, {QStringLiteral("zpferdestatus")},
                     [this] { fuelleFarbCombo(nullptr, cmbStatus1, QStringLiteral("zpferdestatus")); });
    folgeNachschlage(cmbRhythmus, {QStringLiteral("zbeschlagsrhythmus")}, [this] { fuelleRhythmusCombo(cmbRhythmus); });
    folgeNachschlage(cmbRasse, {QStringLiteral("zpferderassen")}, [this] { fuelleRassenCombo(cmbRasse); });
    folgeNachschlage(cmbHaltung, {QStringLiteral("zhaltung")}, [this] { fuelleZTabelle(QStringLiteral("zHaltung"), cmbHaltung); });
}

// The single path in this file for flagging unsaved edits. Dialogs and buttons call it after they
// change a field that the change signals do not cover.
void TfrmPferde::markiereGeaendert()
{
    setzeGeaendert();
}

// Empties every field, list and marker of the detail. nDetailLaden is held at 1 so change handlers
// such as geburtstagGeaendert ignore these edits. It is then restored to its earlier value, not 0,
// so a caller that is already loading stays in loading mode.
void TfrmPferde::leereDetail()
{
    const int vorher = nDetailLaden;
    nDetailLaden = 1;
    bGeaendert = 0;
    // Takes the unsaved colour off the save command.
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    // Only the detail view shows the detail command group, so its entries are reset only there.
    if (nAnsicht == 0) {
        zeigeDeaktivEintrag(false);
        mnuBefehle->setzeFarbe(1, mDetailProfil, {});
    }
    for (QComboBox* combo : {cmbTierart, static_cast<QComboBox*>(cmbStatus), cmbRasse, cmbRhythmus, cmbGeschlecht})
        combo->setCurrentIndex(-1);
    // The colour list is read again from the database on each clear, so colours added since the
    // last clear appear. The box is editable, so its edit text is emptied as well.
    cmbFarbe->clear();
    cmbFarbe->addItems(holeFarbenAuswahl(*DBase));
    cmbFarbe->setCurrentIndex(-1);
    cmbFarbe->setEditText({});
    cmbHaltung->setCurrentIndex(-1);
    cmbHaltung->setEditText({});
    for (QLineEdit* feld : {editName, editKennzNr, editStall, editKoppel, editVet, editDate, editTerminVet, editAufnahme,
                            editGeburtstag, editAlter, editTodestag, editGewicht, editStockmass, editVersNr, editLebensNr,
                            editSchrankNr, editHalsbandNr, editEinstVertrag, editBerittVertrag, editKoppelVertrag})
        feld->clear();
    Memo1->clear();
    // The ids of the linked stable, paddock and vet are reset, so sammleFelder cannot carry the
    // previous horse's links into a new one.
    m_idStall = m_idKoppel = m_idVet = 0;
    m_deaktiv = false;
    m_besitzerGeaendert = false;
    // m_geladen is the baseline for the next save. sammleFelder takes the texts of stored choices
    // and the paddock name from it, so it must not keep the last horse's values.
    m_geladen = {};
    // A new horse starts with the chip as its kind of identification.
    zeigeKennzeichnung(QStringLiteral("Chip-Nr."));
    chkSchlachtpferd->setChecked(false);
    lstvBeschlag->clear();
    lstvBesitzer->clear();
    lstvKrankheit->clear();
    // Id 0 empties the notes and the photo page and disables the note buttons.
    fuelleNotizenVon(0);
    // A position of 0 shows the "hier klicken" prompt and sets m_stellungVo and m_stellungHi back
    // to 0.
    zeigeStellung(true, 0);
    zeigeStellung(false, 0);
    zeigePflichtfeld(lblName, true);
    // The three warnings get a zero value, the same calls that ladeDatensatz makes with the stored
    // dates.
    zeigeDatumsWarnung(lblRhythmus, 0, 1);
    zeigeDatumsWarnung(lblNaechsterTermin, 0, 1);
    zeigeDatumsWarnung(lblTerminVet, 0, 1);
    nDetailLaden = vorher;
}

// Loads horse id into the detail. In choose mode it instead links the horse to the waiting
// customer. The mode is cleared before linking, so a second load cannot link again. The window
// closes whether or not the link succeeded, and the signal is sent only when it did.
void TfrmPferde::ladeDatensatz(int id)
{
    if (m_waehlenFuerBesitzer != 0) {
        // Choose mode: the horse opened goes to the customer.
        const int besitzer = m_waehlenFuerBesitzer;
        m_waehlenFuerBesitzer = 0;
        // Only the link: the horse keeps the owner text it shows.
        if (fuehreAusMitFehlerMeldung([&] { verbindeBesitzer(*DBase, id, besitzer); }))
            Q_EMIT pferdMitBesitzerVerbunden(id, besitzer);
        schliesseDanach();
        return;
    }
    // The fields are cleared first, so anything the stored record lacks stays blank. nDetailLaden
    // is set after leereDetail, because leereDetail restores the value it found.
    leereDetail();
    const int vorher = nDetailLaden;
    nDetailLaden = 1;
    nAktPferd = id;
    // When the horse cannot be loaded, the detail stays empty and bDatensatzVorhanden stays as it
    // was. The history, owner and disease lists are still filled for this id.
    if (const auto geladen = ladePferdDetail(*DBase, id)) {
        const TPferdFelder& f = *geladen;
        m_geladen = f;
        // The stored id and text go to waehleGespeicherteWahl. sammleFelder later recognises that
        // entry through zeigtGespeichertenEintrag and takes its text from m_geladen instead of
        // from the box.
        waehleGespeicherteWahl(cmbTierart, f.nTierart, f.tierart, _("Tierart fehlt"));
        waehleGespeicherteWahl(cmbStatus, f.nStatus, QString(), _("Status fehlt"));
        m_deaktiv = f.deaktiv;
        zeigeDeaktivEintrag(m_deaktiv);
        zeigeTextImFeld(cmbFarbe, f.farbe);
        editName->setText(f.name);
        editKennzNr->setText(f.kennzNr);
        zeigeKennzeichnung(kennzeichnungAusText(f.kennzeichnung));
        editStall->setText(f.stall);
        m_idStall = f.idStall;
        m_idKoppel = f.idKoppel;
        // The paddock shows as "name (id)", for example "Nordweide (12)", and only when a paddock
        // id is stored. waehleVerbindung writes the same form.
        if (f.idKoppel != 0)
            editKoppel->setText(QStringLiteral("%1 (%2)").arg(f.koppel, QString::number(f.idKoppel)));
        m_idVet = f.idVet;
        editVet->setText(holeBesitzerName(*DBase, f.idVet, 2));
        editAufnahme->setText(tagText(f.aufgenommenAm));
        editGeburtstag->setText(tagText(f.geburtsdatum));
        // The age comes from pferdAlter, using the birth date or the stored age together with the
        // day it was entered, both measured against now and the current year. No result leaves the
        // field empty.
        editAlter->setText(zahlText(pferdAlter(f.geburtsdatum, f.alter, f.alteram, jetztTag(), heute().year())));
        editTodestag->setText(tagText(f.todesdatum));
        cmbGeschlecht->setCurrentIndex(f.geschlecht);
        editGewicht->setText(zahlText(f.gewicht));
        editStockmass->setText(zahlText(f.stockmass));
        zeigeTextImFeld(cmbHaltung, f.haltung);
        waehleGespeicherteWahl(cmbRasse, f.rassenIndex, f.rasse, _("Rasse fehlt"));
        waehleGespeicherteWahl(cmbRhythmus, f.beschlagsrhythmus, rhythmusAnzeige(f.rhythmus), _("Rhythmus fehlt"));
        // The rhythm warning takes 1 as its comparison value. The two date warnings take today's
        // day number.
        zeigeDatumsWarnung(lblRhythmus, f.beschlagsrhythmus, 1);
        editTerminVet->setText(tagText(f.naeTerminVet));
        zeigeDatumsWarnung(lblTerminVet, f.naeTerminVet, heuteTag());
        editDate->setText(tagText(f.naechsterBeschlag));
        zeigeDatumsWarnung(lblNaechsterTermin, f.naechsterBeschlag, heuteTag());
        Memo1->setPlainText(f.bemerkung);
        zeigeStellung(true, f.stellungVo);
        zeigeStellung(false, f.stellungHi);
        // An invalid QColor restores the entry's normal colour when the horse has no profile.
        mnuBefehle->setzeFarbe(1, mDetailProfil, f.profil ? kFarbeGeaendert : QColor());
        editVersNr->setText(f.versnr);
        editLebensNr->setText(f.lebensnr);
        editSchrankNr->setText(f.schranknr);
        editHalsbandNr->setText(f.halsbandnr);
        editEinstVertrag->setText(f.einstVertrag);
        editBerittVertrag->setText(f.berittVertrag);
        editKoppelVertrag->setText(f.koppelVertrag);
        chkSchlachtpferd->setChecked(f.schlachtpferd);
        // The horse counts as stored only when it actually loaded. Only then are the owner and
        // disease hints hidden and the notes filled.
        bDatensatzVorhanden = 1;
        zeigeHinweise(false);
        fuelleNotizenVon(id);
    }
    fuelleHistorie();
    fuelleBesitzer();
    fuelleKrankheiten();
    nDetailLaden = vorher;
}

// With id 0, the note buttons are disabled, since notes need a stored horse to belong to.
void TfrmPferde::fuelleNotizenVon(int pferdId)
{
    fuelleNotizen(grdNotizen, QLatin1String(sNotizPferd), pferdId);
    for (QToolButton* k : std::as_const(m_notizKnoepfe)) k->setEnabled(pferdId != 0);
    m_fotoSeite->zeigePferd(pferdId);
}

// Starts an empty detail for a new horse. It returns early when darfDatensatzVerlassen refuses to
// leave the current record. Both owner modes are cleared, so the new horse links to no customer
// when it is saved. The admission date is set after the clear, because leereDetail would empty it.
void TfrmPferde::neuesPferd()
{
    if (!darfDatensatzVerlassen())
        return;
    m_neuFuerBesitzer = 0;
    m_waehlenFuerBesitzer = 0;
    mnuBefehle->zeigeMeldung({});
    bDatensatzVorhanden = 0;
    if (nAnsicht == 1)
        zeigeDetailAnsicht(false);
    lstvPferde->clearSelection();
    tabSeiten->setCurrentIndex(0);
    zeigeHinweise(true);
    nAktPferd = 0;
    sAktPferd.clear();
    leereDetail();
    editAufnahme->setText(datumZuText(heute()));
    zeigeTitel();
    editName->setFocus();
}

// Reads every detail field into a TPferdFelder. tagAusFeld and zahlAusFeld can throw EConvertError
// on text that is not a date or number, and both callers catch it. Texts of stored choices that
// are no longer in the lists come from m_geladen.
TPferdFelder TfrmPferde::sammleFelder() const
{
    TPferdFelder f;
    f.deaktiv = m_deaktiv;
    f.nTierart = cmbTierart->currentData().toInt();
    // The entry added for a stored choice stands for the texts the horse keeps.
    f.tierart = zeigtGespeichertenEintrag(cmbTierart) ? m_geladen.tierart
                : f.nTierart > 0                        ? cmbTierart->currentText()
                                                        : QString();
    // The status is saved as the colour of the chosen status, looked up in the database, or 0 when
    // none is chosen.
    f.nStatus = cmbStatus->currentData().toInt();
    f.status = zeigtGespeichertenEintrag(cmbStatus) ? m_geladen.status
               : f.nStatus > 0                     ? holeStatusFarbe(*DBase, f.nStatus)
                                                   : 0;
    f.farbe = cmbFarbe->currentText().trimmed();
    f.name = editName->text().trimmed();
    f.kennzeichnung = m_kennzeichnung;
    f.kennzNr = editKennzNr->text().trimmed();
    f.rassenIndex = cmbRasse->currentData().toInt();
    f.rasse = zeigtGespeichertenEintrag(cmbRasse) ? m_geladen.rasse
              : f.rassenIndex > 0                ? cmbRasse->currentText()
                                                 : QString();
    f.aufgenommenAm = tagAusFeld(editAufnahme);
    f.geburtsdatum = tagAusFeld(editGeburtstag);
    // An empty age becomes 0. Weight and height stay optional, so an empty field is saved as empty
    // and not as 0.
    f.alter = zahlAusFeld(editAlter).value_or(0);
    f.todesdatum = tagAusFeld(editTodestag);
    f.idVet = m_idVet;
    // No selection (-1) is saved as index 0.
    f.geschlecht = std::max(0, cmbGeschlecht->currentIndex());
    f.stellungVo = m_stellungVo;
    f.stellungHi = m_stellungHi;
    f.gewicht = zahlAusFeld(editGewicht);
    f.stockmass = zahlAusFeld(editStockmass);
    f.haltung = cmbHaltung->currentText().trimmed();
    // The remark is one line.
    f.bemerkung = Memo1->toPlainText().trimmed().replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    f.beschlagsrhythmus = cmbRhythmus->currentData().toInt();
    // There is no check for an id above 0 here, so holeRhythmusText also receives 0 when no rhythm
    // is chosen.
    f.rhythmus = zeigtGespeichertenEintrag(cmbRhythmus) ? m_geladen.rhythmus : holeRhythmusText(*DBase, f.beschlagsrhythmus);
    f.naeTerminVet = tagAusFeld(editTerminVet);
    f.naechsterBeschlag = tagAusFeld(editDate);
    f.versnr = editVersNr->text();
    f.lebensnr = editLebensNr->text();
    f.schranknr = editSchrankNr->text();
    f.halsbandnr = editHalsbandNr->text();
    f.schlachtpferd = chkSchlachtpferd->isChecked();
    f.einstVertrag = editEinstVertrag->text().trimmed();
    f.berittVertrag = editBerittVertrag->text().trimmed();
    f.koppelVertrag = editKoppelVertrag->text().trimmed();
    // The owners decide the owner text only when they changed here; a save
    // of the weight leaves the text of a horse with several owners alone.
    if (m_besitzerGeaendert)
        for (int i = 0; i < lstvBesitzer->topLevelItemCount(); ++i)
            if (const int id = lstvBesitzer->topLevelItem(i)->text(1).toInt(); id != 0) {
                f.ersterBesitzer = id;
                break;
            }
    f.idStall = m_idStall;
    f.stall = editStall->text();
    f.idKoppel = m_idKoppel;
    // The paddock name is read from m_geladen, which waehleVerbindung updates on each choice, even
    // for a new horse. It is used only while a paddock id is set.
    f.koppel = m_idKoppel != 0 ? m_geladen.koppel : QString();
    return f;
}

// Keeps the values as shown, for a later save to compare against. A field that cannot be converted
// leaves no snapshot at all, rather than a partial one.
void TfrmPferde::merkeGezeigteWerte()
{
    try {
        m_gezeigt = sammleFelder();
    } catch (const EConvertError&) {
        m_gezeigt.reset();
    }
}

// Saves the detail and returns whether it succeeded. Saving works only in the detail view. A
// conversion error is shown and nothing is written.
bool TfrmPferde::speicherePferd()
{
    if (nAnsicht != 0)
        return false;
    TPferdFelder felder;
    try {
        felder = sammleFelder();
    } catch (const EConvertError& fehler) {
        zeigeFehler(fehler.meldung());
        return false;
    }
    // A new horse is saved with an empty baseline, id 0 and no snapshot. A stored one is saved
    // with m_geladen, nAktPferd and m_gezeigt. Only a new horse can be created for a waiting
    // customer.
    const bool neu = !bDatensatzVorhanden;
    const int fuerBesitzer = neu ? m_neuFuerBesitzer : 0;
    TPferdGespeichert g;
    // speichereMitMeldung runs the save and treats the returned g.fehler as the outcome. On
    // failure the detail stays as typed.
    if (!speichereMitMeldung([&] {
            g = ::speicherePferd(*DBase, felder, neu ? TPferdFelder{} : m_geladen, neu ? 0 : nAktPferd, fuerBesitzer,
                                 neu ? std::nullopt : m_gezeigt);
            return g.fehler;
        }))
        return false;
    zeigeHinweise(false);
    nAktPferd = g.id;
    // A horse created for a customer is handed over and the window closes, skipping the list
    // refresh and reload below.
    if (fuerBesitzer != 0) {
        m_neuFuerBesitzer = 0;
        Q_EMIT pferdMitBesitzerVerbunden(g.id, fuerBesitzer);
        schliesseDanach();
        return true;
    }
    // The list is refilled and the saved horse selected. When the selection does not take, for
    // example because the horse falls outside the current filter, sAktPferd falls back to the
    // typed name.
    fuelleListe();
    lstvPferde->waehleId(g.id);
    sAktPferd = lstvPferde->gewaehlteId() == g.id ? lstvPferde->gewaehlterText(0) : felder.name;
    // The reload shows what the database now holds. It runs with nDetailLaden at 1, which is then
    // set to 0. The state flags are set again afterwards, so the horse counts as stored and
    // unchanged whatever the reload did.
    nDetailLaden = 1;
    ladeDetail(g.id);
    nDetailLaden = 0;
    nAktPferd = g.id;
    bDatensatzVorhanden = 1;
    bGeaendert = 0;
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    return true;
}

// Flips the deactivated state of a stored horse. The database is written first, and the window's
// state changes only when that succeeds. m_geladen is kept in step, so the next save's baseline
// matches the database.
void TfrmPferde::schalteDeaktiv()
{
    if (nAktPferd == 0 || nDetailLaden || !bDatensatzVorhanden)
        return;
    if (!fuehreAusMitFehlerMeldung([&] { setzePferdDeaktiv(*DBase, nAktPferd, !m_deaktiv); }))
        return;
    m_deaktiv = !m_deaktiv;
    m_geladen.deaktiv = m_deaktiv;
    zeigeDeaktivEintrag(m_deaktiv);
    const int id = nAktPferd;
    fuelleListe();
    if (m_deaktiv && !bZeigeDeaktive) {
        // The horse leaves the list: as after a delete, the first horse
        // takes its place; with none left the list shows, since a horse
        // typed into the empty detail would be a new one.
        if (!zeigeNachDemEntfernen(0) && nAnsicht == 0)
            zeigeListenAnsicht();
        return;
    }
    // A horse that stays visible is selected again and taken over as the current record.
    lstvPferde->waehleId(id);
    auswahlUebernommen(id);
}

// Moves the current horse to the trash after a yes/no question, then shows the first horse of the
// refilled list. The title shown in the question is also the one passed to the trash.
void TfrmPferde::btnKillClick()
{
    if (nAktPferd == 0)
        return;
    // Under the detail the horse it shows, whatever the list holds.
    const QString titel = nAnsicht == 1 ? lstvPferde->gewaehlterText(0) : m_geladen.name;
    if (!frageJaNein(formatiere(_("Soll \"%s\" wirklich in den Papierkorb verschoben werden?"), {titel})))
        return;
    if (!fuehreAusMitFehlerMeldung([&] { verschiebePferdInPapierkorb(*DBase, nAktPferd, titel); }))
        return;
    fuelleListe();
    zeigeNachDemEntfernen(0);
}

// Shows the active/deactivated entry. It does nothing outside the detail view, where the detail
// command group is not in use.
void TfrmPferde::zeigeDeaktivEintrag(bool deaktiv)
{
    if (nAnsicht != 0)
        return;
    mnuBefehle->setzeText(1, mDetailDeaktiv, deaktiv ? _("deaktiv") : _("aktiv"));
    mnuBefehle->setzeFarbe(1, mDetailDeaktiv, deaktiv ? kFarbeDeaktiv : QColor());
}

// Shows the front or hind hoof position as picture and text. A position of 0 or less shows the
// "hier klicken" prompt. The stored value is clamped to at least 0, so -1 becomes 0.
void TfrmPferde::zeigeStellung(bool vorne, int stellung)
{
    (vorne ? imgVorne : imgHinten)->setzeBild(stellungsBildName(vorne, stellung));
    (vorne ? lblVorne : lblHinten)->setText(stellung > 0 ? stellungsText(vorne, stellung) : _("hier klicken"));
    (vorne ? m_stellungVo : m_stellungHi) = std::max(0, stellung);
}

// Opens the position chooser. It gets the horse id only for a stored horse, so a new horse's
// position stays local until it is saved. -1 from the dialog means nothing was chosen.
void TfrmPferde::waehleStellung(bool vorne)
{
    TfrmPferdStellung dialog(this);
    dialog.sSeite = vorne ? QStringLiteral("vorne") : QStringLiteral("hinten");
    dialog.nPferdID = bDatensatzVorhanden ? nAktPferd : 0;
    dialog.nStellung = vorne ? m_stellungVo : m_stellungHi;
    dialog.exec();
    if (dialog.nStellung == -1)
        return;
    zeigeStellung(vorne, dialog.nStellung);
    // The chooser wrote it for a stored horse.
    if (dialog.nPferdID != 0)
        (vorne ? m_geladen.stellungVo : m_geladen.stellungHi) = dialog.nStellung;
}

// For a stored horse the position is cleared in the database first, and a failure leaves the
// picture as it was. For a new horse only the display changes.
void TfrmPferde::loescheStellung(bool vorne)
{
    if (bDatensatzVorhanden && nAktPferd != 0
        && !fuehreAusMitFehlerMeldung([&] { setzePferdStellung(*DBase, nAktPferd, vorne, 0); }))
        return;
    zeigeStellung(vorne, 0);
}

// Opens the link dialog for the given mode. For a stored horse the dialog writes the link itself.
// For a horse not yet saved it only chooses (bNurAuswahl), and the choice is kept in the window's
// state until the save.
void TfrmPferde::waehleVerbindung(int modusZahl)
{
    const auto modus = TVerbindModus(modusZahl);
    const bool gespeichert = bDatensatzVorhanden && nAktPferd != 0;
    TfrmPferdVerbind dialog(modus, this, nAktPferd, sAktPferd);
    dialog.bNurAuswahl = !gespeichert;
    dialog.nPferdID = gespeichert ? nAktPferd : 0;
    dialog.sPferdName = editName->text();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int id = dialog.nAuswahlID;
    const QString name = dialog.liste()->gewaehlterText(0);
    switch (modus) {
    case TVerbindModus::Veterinaer:
        m_idVet = id;
        // The baseline vet changes only for a stored horse, whose link the dialog has already
        // written.
        m_geladen.idVet = gespeichert ? id : m_geladen.idVet;
        // A stored horse shows the vet's name read back from the database. A new one shows the
        // dialog's own text.
        editVet->setText(gespeichert ? holeBesitzerName(*DBase, id, 1) : dialog.sAuswahlText);
        break;
    case TVerbindModus::Stall:
        m_idStall = id;
        editStall->setText(name);
        if (gespeichert) {
            m_geladen.idStall = id;
            m_geladen.stall = name;
        }
        break;
    case TVerbindModus::Koppel:
        m_idKoppel = id;
        // The name goes into m_geladen even for a new horse, because sammleFelder takes the
        // paddock name from there.
        m_geladen.koppel = name;
        if (gespeichert)
            m_geladen.idKoppel = id;
        editKoppel->setText(QStringLiteral("%1 (%2)").arg(name, QString::number(id)));
        break;
    case TVerbindModus::Besitzer:
        // A changed owner list lets sammleFelder set the first owner on the next save.
        m_besitzerGeaendert = true;
        fuelleBesitzer();
        break;
    // Diseases are handled by krankheit, not through this dialog path.
    case TVerbindModus::Krankheit:
        break;
    }
    // A stored horse's list is reloaded because the dialog changed the database. A new horse is
    // only marked changed, so the choice gets saved.
    if (gespeichert)
        lstvPferde->ladeNeu();
    else
        markiereGeaendert();
}

// Without a linked stable, or with an empty name, the stable chooser opens instead of the stables
// window.
void TfrmPferde::oeffneStall()
{
    if (m_idStall < 1 || editStall->text().isEmpty()) {
        waehleVerbindung(int(TVerbindModus::Stall));
        return;
    }
    oeffneStaelle(m_idStall);
}

// Without a linked vet, or with an empty name, the vet chooser opens instead of the customers
// window.
void TfrmPferde::zeigeVeterinaer()
{
    if (m_idVet < 1 || editVet->text().isEmpty()) {
        waehleVerbindung(int(TVerbindModus::Veterinaer));
        return;
    }
    // A vet seldom owns the horse: the customers window shows him among all
    // its customers, not in the list of the horse's owners.
    zeigeDatensatzIn(kFensterAdressen, m_idVet);
}

// Owners can be added only to a stored horse that has a name.
void TfrmPferde::besitzerPlus()
{
    if (bDatensatzVorhanden && nAktPferd != 0 && !editName->text().trimmed().isEmpty())
        waehleVerbindung(int(TVerbindModus::Besitzer));
}

// Creates a customer and links it as an owner of the current stored horse. The dialog returns the
// new customer's id, and 0 or less means it was cancelled. The link is written directly, then the
// owner list and the horse list are refreshed.
void TfrmPferde::besitzerNeu()
{
    if (!bDatensatzVorhanden || nAktPferd == 0 || editName->text().trimmed().isEmpty())
        return;
    // The customers' dialog is another subsystem's: it opens through the
    // main window's registry.
    const int kunde = zeigeDialog(QStringLiteral("BesitzerNeu"), this, 0, _("für") + QLatin1Char(' ') + editName->text().trimmed());
    if (kunde <= 0)
        return;
    speichereVerbindAuswahl(*DBase, TVerbindModus::Besitzer, nAktPferd, kunde, {});
    m_besitzerGeaendert = true;
    fuelleBesitzer();
    lstvPferde->ladeNeu();
}

// Removes the selected owner link after a yes/no question. Column 1 holds the customer id, and
// column 2 the text shown in the question.
void TfrmPferde::besitzerMinus()
{
    QTreeWidgetItem* zeile = lstvBesitzer->currentItem();
    if (!zeile || zeile->text(1).isEmpty() || nAktPferd == 0)
        return;
    if (!frageJaNein(formatiere(_("Wollen Sie die Verbindung zu < %s > wirklich löschen?"), {zeile->text(2)})))
        return;
    if (fuehreAusMitFehlerMeldung([&] { loescheBesitzerVerbindung(*DBase, nAktPferd, zeile->text(1).toInt()); })) {
        m_besitzerGeaendert = true;
        fuelleBesitzer();
    }
}

// Opens the customers window at besitzerId, limited to the owners of the current horse.
void TfrmPferde::oeffneBesitzerFuerPferd(int besitzerId)
{
    // The customer list then shows only the owners of this horse.
    if (TDatensatzFenster* fenster = oeffneDatensatzFenster(kFensterAdressen))
        fenster->zeigeIdUnter(besitzerId, nAktPferd);
}

// Adds a disease, or changes the selected one when aendern is true. Changing needs a selected row,
// whose column 0 holds the link id. The list is refilled only when the dialog is accepted.
void TfrmPferde::krankheit(bool aendern)
{
    if (nAktPferd == 0 || !bDatensatzVorhanden)
        return;
    QTreeWidgetItem* zeile = lstvKrankheit->currentItem();
    if (aendern && !zeile)
        return;
    TfrmPferdVerbind dialog(TVerbindModus::Krankheit, this, nAktPferd, sAktPferd);
    dialog.nPferdID = nAktPferd;
    dialog.sPferdName = editName->text();
    dialog.nKrankheitModus = aendern ? 1 : 0;
    dialog.nKrankheitLinkID = aendern ? zeile->text(0).toInt() : 0;
    if (dialog.exec() == QDialog::Accepted)
        fuelleKrankheiten();
}

// Deletes the selected disease link after a yes/no question. Column 0 holds the link id.
void TfrmPferde::krankheitMinus()
{
    QTreeWidgetItem* zeile = lstvKrankheit->currentItem();
    if (!zeile || nAktPferd == 0)
        return;
    if (!frageJaNein(formatiere(_("Wollen Sie die Krankheit < %s > wirklich löschen?"), {zeile->text(2)})))
        return;
    if (fuehreAusMitFehlerMeldung([&] { loescheKrankheitsVerbindung(*DBase, nAktPferd, zeile->text(0).toInt()); }))
        fuelleKrankheiten();
}

// Deletes a hoof protocol. Only rows whose kind (column 1) is aHistorienArten[0] qualify. On
// success only that row is removed, without refilling the history.
void TfrmPferde::hufprotokollMinus()
{
    QTreeWidgetItem* zeile = lstvBeschlag->currentItem();
    if (!zeile || nAktPferd == 0 || zeile->text(1) != aHistorienArten[0])
        return;
    if (!frageJaNein(formatiere(_("Wollen Sie das Hufprotokoll < %s > wirklich löschen?"), {zeile->text(2)})))
        return;
    if (fuehreAusMitFehlerMeldung([&] { loescheHufprotokoll(*DBase, nAktPferd, zeile->text(0).toInt()); }))
        delete zeile;
}

// Opens a history row by its kind in column 1, using the id in column 0. An order (kind 1) opens
// in the orders window unless it lies in the trash. A cash entry (kind 2) opens its dialog and
// refills the history when that returns above 0. A hoof protocol (kind 0) opens in mode 1.
void TfrmPferde::oeffneHistorienEintrag(QTreeWidgetItem* zeile)
{
    if (!zeile || zeile->text(0).isEmpty())
        return;
    const qint64 id = zeile->text(0).toLongLong();
    if (zeile->text(1) == aHistorienArten[1]) {
        if (istAuftragImPapierkorb(*DBase, id))
            zeigeInfo(_("Objekt liegt im Papierkorb"));
        else
            zeigeKontextIn(kFensterVorgaenge, TAuftragKontext{TAuftragKontextArt::PferdAuftrag, id}.text());
    } else if (zeile->text(1) == aHistorienArten[2]) {
        if (zeigeDialog(QStringLiteral("KassenEintrag"), this, id) > 0)
            fuelleHistorie();
    } else if (zeile->text(1) == aHistorienArten[0]) {
        THufprotokollAufruf a;
        a.modus = 1;
        a.protokoll = id;
        a.titel = formatiere(_("Beschlagsbericht für < %s >"), {m_geladen.name});
        // An archived protocol can still take photos, and nothing else changes.
        zeigeHufprotokoll(a, this);
    }
}

// Starts a hoof protocol for today for the stored horse. A return of 0 means nothing was saved.
// Afterwards only the last and next shoeing dates are read back into m_geladen and the date field,
// so other edits in the detail stay as typed.
void TfrmPferde::neuesHufprotokoll()
{
    if (nAktPferd == 0 || !bDatensatzVorhanden)
        return;
    THufprotokollAufruf a;
    a.pferd = nAktPferd;
    a.datum = tagesnummerAusDatum(heute());
    a.herkunft = TKontext{TKontextArt::Pferd}.text();
    if (zeigeHufprotokoll(a, this) == 0)
        return;
    fuelleHistorie();
    // The protocol moved the horse's next shoeing; what the detail loaded follows it.
    if (const auto geladen = ladePferdDetail(*DBase, nAktPferd)) {
        m_geladen.naechsterBeschlag = geladen->naechsterBeschlag;
        m_geladen.letzterBeschlag = geladen->letzterBeschlag;
        editDate->setText(tagText(geladen->naechsterBeschlag));
    }
}

// Adds a breed through the general input dialog and selects it by the id returned. An id of 0 or
// less means cancelled.
void TfrmPferde::neueRasse()
{
    // The general input dialog writes the breed; every open breed list follows it.
    const int nid = zeigeDialog(QStringLiteral("AllgEingabe.zpferderassen"), this);
    if (nid <= 0)
        return;
    waehleNachDaten(cmbRasse, nid);
    markiereGeaendert();
}

// Keeps the stored kind in m_kennzeichnung. The two known kinds show translated on the button, and
// any other text shows as it is.
void TfrmPferde::zeigeKennzeichnung(const QString& kennzeichnung)
{
    m_kennzeichnung = kennzeichnung;
    if (kennzeichnung == QLatin1String("Chip-Nr."))
        btnKennz->setText(_("Chip-Nr."));
    else if (kennzeichnung == QLatin1String("Brandzeichen"))
        btnKennz->setText(_("Brandzeichen"));
    else
        btnKennz->setText(kennzeichnung);
}

// The horse is marked changed even when a kind of its own was left untoggled.
void TfrmPferde::btnKennzClick()
{
    // The kind is toggled as it is stored, so a horse saved in one language
    // toggles in every other; a text of its own stays.
    if (m_kennzeichnung == QLatin1String("Brandzeichen"))
        zeigeKennzeichnung(QStringLiteral("Chip-Nr."));
    else if (m_kennzeichnung == QLatin1String("Chip-Nr."))
        zeigeKennzeichnung(QStringLiteral("Brandzeichen"));
    markiereGeaendert();
}

// Fills each empty contract field with the next number for its letter and column, and keeps filled
// fields. An error stops at the failing field, and numbers already filled stay. The horse is
// marked changed in every case.
void TfrmPferde::btnAutoClick()
{
    const struct {
        QLineEdit* feld;
        const char* buchstabe;
        const char* spalte;
    } vertraege[] = {{editEinstVertrag, "E", "einst_vertrag"},
                     {editBerittVertrag, "B", "beritt_vertrag"},
                     {editKoppelVertrag, "K", "koppel_vertrag"}};
    try {
        for (const auto& v : vertraege)
            if (v.feld->text().trimmed().isEmpty())
                v.feld->setText(holeNaechsteVertragsNr(*DBase, QLatin1String(v.buchstabe), QLatin1String(v.spalte)));
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
    }
    markiereGeaendert();
}

// Sets the next shoeing date from the rhythm's number of days, counted from the working date or
// today. For example, a 42-day rhythm from 1 March gives 12 April. A rhythm of 0 days keeps the
// date.
void TfrmPferde::rhythmusGewaehlt()
{
    const QString vorher = editDate->text();
    const int tage = holeRhythmusTage(*DBase, cmbRhythmus->currentData().toInt());
    if (tage > 0)
        editDate->setText(datumZuText(datumPlusTage(tage, tagesnummerAusDatum(arbeitsdatumOderHeute()))));
    zeigeDatumsWarnung(lblRhythmus, cmbRhythmus->currentData().toInt(), 1);
    // Another rhythm marks the horse as every box's choice does; the rhythm
    // shown chosen again only where it moves the next date.
    if (editDate->text() != vorher)
        markiereGeaendert();
}

// Recalculates the age from a newly typed birth date, with no stored age. It is skipped while a
// record loads, so the stored age is not overwritten.
void TfrmPferde::geburtstagGeaendert()
{
    if (nDetailLaden)
        return;
    try {
        const double geburt = tagAusFeld(editGeburtstag);
        // A birth date of 0 or less, such as an empty field, leaves the age as it is.
        if (geburt > 0)
            editAlter->setText(zahlText(pferdAlter(geburt, 0, 0, jetztTag(), heute().year())));
    } catch (const EConvertError&) {
        // Half a date while it is typed.
    }
}

// Lists the current horse's owners as title, id, text, colour and type. A status colour sets the
// text colour, and a text beginning with "(d)" marks a deactivated customer with a row background.
void TfrmPferde::fuelleBesitzer()
{
    lstvBesitzer->clear();
    if (nAktPferd == 0)
        return;
    QList<TBesitzerListenZeile> zeilen;
    fuelleBesitzerListe(*DBase, zeilen, true, nAktPferd, 0);
    for (const TBesitzerListenZeile& z : zeilen) {
        auto* item = new QTreeWidgetItem(lstvBesitzer, {z.titel, z.id, z.text, z.farbe, z.typ});
        const QColor schrift = statusSchrift(z.farbe);
        const bool deaktiv = z.text.startsWith(QLatin1String("(d)"));
        for (int s = 0; s < item->columnCount(); ++s) {
            if (schrift.isValid())
                item->setForeground(s, schrift);
            if (deaktiv)
                item->setBackground(s, kFarbeDeaktivZeile);
        }
    }
}

// Lists the current horse's diseases with the link id in column 0, which krankheit and
// krankheitMinus read.
void TfrmPferde::fuelleKrankheiten()
{
    lstvKrankheit->clear();
    if (nAktPferd == 0)
        return;
    for (const TPferdKrankheitsZeile& k : holePferdKrankheiten(*DBase, nAktPferd))
        new QTreeWidgetItem(lstvKrankheit, {k.id, k.typ, k.text, k.von, k.bis});
}

// Lists the horse's history, with the id in column 0 and the kind in column 1, which the open and
// delete handlers read. Kind 1 rows are grey, kind 2 rows dark blue, and other rows keep the
// default colour. The interval column is right-aligned.
void TfrmPferde::fuelleHistorie()
{
    lstvBeschlag->clear();
    if (nAktPferd == 0)
        return;
    for (const TPferdHistorienZeile& h : holePferdHistorie(*DBase, nAktPferd)) {
        auto* item = new QTreeWidgetItem(lstvBeschlag, {h.id, h.art, h.datum, h.abstand});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        QColor farbe;
        if (h.art == aHistorienArten[1])
            farbe = QColor(128, 128, 128);
        else if (h.art == aHistorienArten[2])
            farbe = QColor(0, 0, 128);
        if (farbe.isValid())
            for (int s = 0; s < item->columnCount(); ++s)
                item->setForeground(s, farbe);
    }
}

// The hints appear only for a horse not yet stored, where owners and diseases cannot be linked.
void TfrmPferde::zeigeHinweise(bool zeigen)
{
    lblHinweisBesitzer->setVisible(zeigen);
    lblHinweisKrankheit->setVisible(zeigen);
}

// The title shows the number of horses in the list.
void TfrmPferde::zeigeTitel()
{
    zeigeAnzahl(lstvPferde->anzahl());
}
