/*
 * Base of the master-data windows, which switch between a list view (nAnsicht 1) and a detail view
 * (nAnsicht 0). A two-level command bar drives every action through befehlGeklickt. Subclasses
 * build their widgets with baueSuchListe and feld, place them with ordneAn and end with
 * schliesseAufbauAb, which fills the menu and starts with an empty detail. The window follows
 * datenMelder's stand: m_standListe for the list, m_standDetail and m_angezeigt for the detail.
 * zeigeGespeichertenStand reloads when writes elsewhere raised the stand, and keeps the user's own
 * edits over the stored record.
 */
#include "uStammFenster.h"

#include "uBefehlsLeiste.h"
#include "uDatenMelder.h"
#include "uDetailFelder.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterRegeln.h"
#include "uListenModell.h"
#include "uFensterDatenFolge.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uI.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>


TStammFenster::TStammFenster(QWidget* parent, const QString& formName, const char* tabWort, int hilfeThema,
                             const QString& standardSortFeld)
    : TFormMasterDetail(parent, formName, tabWort, standardSortFeld), m_hilfeThema(hilfeThema)
{
    // The bar is created here, so it exists before ordneAn puts it into the layout and baueMenue
    // fills it.
    mnuBefehle = new TBefehlsLeiste(this);
    // A command's error (the database engine's) ends in the error box inside
    // the slot, never in Qt's frames above it.
    connect(mnuBefehle, &TBefehlsLeiste::geklickt, this,
            [this](int ebene, int id) { fuehreAusMitFehlerMeldung([&] { befehlGeklickt(ebene, id); }); });
}

void TStammFenster::baueMenue()
{
    // nAnsicht 1 is the list view; the first entry's caption and the save icon depend on it.
    const bool liste = nAnsicht == 1;
    const auto e = [](int id, const QString& text, const char* bild, bool aktiv = true) {
        TBefehlsLeiste::TEintrag eintrag;
        eintrag.id = id;
        eintrag.text = text;
        eintrag.bild = QLatin1String(bild);
        eintrag.aktiv = aktiv;
        return eintrag;
    };
    QList<TBefehlsLeiste::TEintrag> eintraege = {
        e(mDetail, liste ? _("Detail") : _("Ansicht", "Gesamt"), ""),
        e(mSpeichern, _("Speichern"), liste ? "MAINICON" : "AKT_SPEICHERN"),
        e(mNeu, _("NEU"), "AKT_NEU"),
        e(mLoeschen, _("Löschen"), "AKT_PAPIERKORB"),
        e(mZurueck, {}, "AKT_LINKS"),
        e(mVor, {}, "AKT_RECHTS"),
        e(mDrucken, _("Drucken"), "AKT_DRUCKER"),
    };
    // mHilfe only appears when hilfeInSprache() holds, so its case in befehlGeklickt is reached
    // only then.
    if (hilfeInSprache()) eintraege << e(mHilfe, _("Hilfe"), "AKT_HILFE");
    mnuBefehle->setzeEintraege(0, eintraege);
    mnuBefehle->setzeHinweis(0, mZurueck, _("vorheriger Datensatz"));
    mnuBefehle->setzeHinweis(0, mVor, _("nächster Datensatz"));
    baueZweiteEbene();
    // After the entries are set anew, a detail with unsaved changes gets the changed colour on its
    // save button again.
    if (!liste && bGeaendert)
        geaendertMarkiert();
}

void TStammFenster::ansichtGewechselt()
{
    baueMenue();
}

void TStammFenster::ordneAn(QWidget* pnlListe, QWidget* pnlDetail, TListenAnsicht* liste)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(mnuBefehle);
    layout->addWidget(pnlListe, 1);
    layout->addWidget(pnlDetail, 1);
    setzeHauptliste(liste);
    setzeAnsichten(pnlListe, pnlDetail);
}

void TStammFenster::ordneAn(QWidget* pnlListe, QWidget* pnlDetail, TListenAnsicht* liste, QLineEdit* suche,
                            QComboBox* sortier, QAbstractButton* richtung, const QStringList& sortSpalten)
{
    ordneAn(pnlListe, pnlDetail, liste);
    setzeSuchfeld(suche);
    setzeSortierung(sortier, richtung, sortSpalten);
}

void TStammFenster::ordneAn(const TSuchListe& suchListe, QWidget* pnlDetail, const QStringList& sortSpalten)
{
    ordneAn(suchListe.panel, pnlDetail, suchListe.liste, suchListe.suche, suchListe.sortier, suchListe.richtung,
            sortSpalten);
    // The sort combo and direction button are shown only in a German interface; the search field
    // always is.
    const bool deutsch = istDeutsch();
    suchListe.sortier->setVisible(deutsch);
    suchListe.richtung->setVisible(deutsch);
}

void TStammFenster::schliesseAufbauAb(int breite, int hoehe)
{
    TranslateProperties(this);
    baueMenue();
    resize(skaliere(breite), skaliere(hoehe));
    // The window starts with no current record and an empty detail; the subclass's widgets must
    // exist by now.
    merkeAktuell(0);
    leereDetail();
}

QLineEdit* TStammFenster::feld(QWidget* eltern, QLineEdit*& edit, const char* name)
{
    // The out parameter and the return value are the same new edit, so a caller can assign and
    // place it in one expression.
    edit = benannt(new QLineEdit(eltern), name);
    return edit;
}

void TStammFenster::baueNamensFeld(QWidget* eltern, QLabel*& label, QLineEdit*& edit)
{
    label = benannt(new QLabel(_("Name"), eltern), "lblName");
    feld(eltern, edit, "editName");
    QLabel* name = label;
    // The label shows the mandatory mark while the name is blank; spaces alone count as blank.
    connect(edit, &QLineEdit::textChanged, this,
            [name](const QString& text) { zeigePflichtfeld(name, text.trimmed().isEmpty()); });
}

TStammFenster::TSuchListe TStammFenster::baueSuchListe(const char* listenName)
{
    TSuchListe s;
    s.panel = benannt(new QWidget(this), "pnlListe");
    s.suche = benannt(new QLineEdit(s.panel), "editSuche");
    s.suche->setClearButtonEnabled(true);
    s.sortier = benannt(new QComboBox(s.panel), "cmbSortier");
    s.richtung = benannt(new QToolButton(s.panel), "btnSort");
    s.alle = benannt(new QCheckBox(_("alle"), s.panel), "chkAlle");
    // The head row is kept in the result, so a window can add its own widgets to it.
    auto* kopf = s.kopf = new QHBoxLayout;
    kopf->addWidget(benannt(new QLabel(_("Suche"), s.panel), "lblSuche"));
    kopf->addWidget(s.suche, 2);
    kopf->addWidget(benannt(new QLabel(_("Sortierung"), s.panel), "lblSortierung"));
    kopf->addWidget(s.sortier, 1);
    kopf->addWidget(s.richtung);
    kopf->addWidget(s.alle);
    s.liste = benannt(new TListenAnsicht(s.panel), listenName);
    QLineEdit* suche = s.suche;
    QCheckBox* alle = s.alle;
    // Checking "alle" clears the letter filter and the search, then refills; unchecking does
    // nothing.
    connect(alle, &QCheckBox::clicked, this, [this, suche](bool an) {
        if (!an)
            return;
        sBuchstabenFilter.clear();
        suche->clear();
        fuelleListe();
    });
    // Only the user's typing (textEdited, not setText) unchecks "alle".
    connect(suche, &QLineEdit::textEdited, this, [alle] { alle->setChecked(false); });
    auto* layout = new QVBoxLayout(s.panel);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->addLayout(kopf);
    layout->addWidget(s.liste, 1);
    layout->addWidget(erzeugeBuchstabenLeiste(alle));
    return s;
}

void TStammFenster::geaendertMarkiert()
{
    mnuBefehle->setzeFarbe(0, mSpeichern, kFarbeGeaendert);
}

void TStammFenster::auswahlUebernommen(int id)
{
    merkeAktuell(id);
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
}

void TStammFenster::aenderungenVerworfen()
{
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
}

void TStammFenster::befehlGeklickt(int ebene, int id)
{
    // The commands act on the record the detail shows, with its changes,
    // whatever the list's selection became meanwhile; in the list on the row
    // picked there.
    if (nAnsicht == 1)
        auswahlUebernommen(hauptliste()->gewaehlteId());
    if (ebene == 1) {
        // Level 1 is the second row of commands, handed on by its id.
        zweiteEbeneGeklickt(id);
        return;
    }
    switch (id) {
    case mDetail:
        // mDetail toggles: from the list it opens the detail, and from the detail it returns only
        // when leaving the record is allowed.
        if (nAnsicht == 1)
            zeigeDetailAnsicht(true);
        else if (darfDatensatzVerlassen())
            zeigeListenAnsicht();
        break;
    case mSpeichern:
        // Saving goes through speichereMitStand, so changes from elsewhere are taken in first.
        speichereMitStand();
        break;
    case mNeu:
        neuerDatensatz();
        break;
    case mLoeschen:
        loescheDatensatz();
        break;
    case mZurueck:
        btnBackClick();
        break;
    case mVor:
        btnNextClick();
        break;
    case mDrucken:
        drucke();
        break;
    case mHilfe:
        zeigeHilfethema(m_hilfeThema);
        break;
    default:
        break;
    }
}

void TStammFenster::drucke()
{
    // A window whose lists cannot be printed yet says so.
    fuehreBefehlAus(QStringLiteral("drucken"));
}

void TStammFenster::listeGefuellt(int aktuell)
{
    // The list's stand is noted here; zeigeGespeichertenStand reloads the list only when the stand
    // has moved on.
    m_standListe = datenMelder().stand();
    if (nAnsicht == 1) {
        auswahlUebernommen(hauptliste()->gewaehlteId());
        return;
    }
    // A new record not saved yet has no row.
    if (aktuell <= 0 || !hauptliste()->waehleId(aktuell))
        hauptliste()->clearSelection();
}

void TStammFenster::btnBackClick()
{
    // Only the detail view asks before leaving a record; the list just moves its selection.
    if (nAnsicht == 0 && !darfDatensatzVerlassen())
        return;
    const int id = vorherigerEintrag(hauptliste());
    auswahlUebernommen(id);
    // -1 means no entry in that direction, and then the detail is not shown anew.
    if (id != -1 && nAnsicht == 0)
        zeigeDetailAnsicht(true);
}

void TStammFenster::btnNextClick()
{
    if (nAnsicht == 0 && !darfDatensatzVerlassen())
        return;
    const int id = naechsterEintrag(hauptliste());
    auswahlUebernommen(id);
    if (id != -1 && nAnsicht == 0)
        zeigeDetailAnsicht(true);
}

void TStammFenster::fuelleHauptliste(const std::function<TSqlBedingung()>& abfrage, bool einzelsatz, int id,
                                     int aktuell)
{
    TListenAnsicht* liste = hauptliste();
    const TSqlBedingung gesucht = abfrage();
    liste->lade(gesucht.sql, gesucht.parameter);
    // If the record is filtered out, the search is cleared and abfrage is called again without it.
    // Example: id 12 hidden by the search "Mül" → unfiltered list, 12 selected.
    if (einzelsatz && !liste->waehleId(id)) {
        leereSuche();
        const TSqlBedingung alle = abfrage();
        liste->lade(alle.sql, alle.parameter);
        liste->waehleId(id);
    }
    zeigeAnzahl(liste->anzahl());
    listeGefuellt(aktuell);
    gibListeDenFokus(liste);
}

void TStammFenster::gespeichertAls(int id)
{
    merkeAktuell(id);
    bDatensatzVorhanden = 1;
    bGeaendert = 0;
    mnuBefehle->setzeFarbe(0, mSpeichern, {});
    // The stand is taken after the save, so holeGespeichertenStand counts this window's own write
    // as already shown.
    merkeGezeigtenStand();
}

bool TStammFenster::beginneNeuenDatensatz()
{
    if (!darfDatensatzVerlassen())
        return false;
    bDatensatzVorhanden = 0;
    if (nAnsicht == 1)
        zeigeDetailAnsicht(false);
    hauptliste()->clearSelection();
    merkeAktuell(0);
    leereDetail();
    return true;
}

bool TStammFenster::verschiebeAktuellenInPapierkorb(
    int id, const QString& name, int zeileDanach, const std::function<void(int id, const QString& name)>& verschieben)
{
    if (!frageJaNein(formatiere(_("Soll \"%s\" wirklich in den Papierkorb verschoben werden?"), {name})))
        return false;
    // A failed move leaves the list and detail as they were.
    if (!fuehreAusMitFehlerMeldung([&] { verschieben(id, name); }))
        return false;
    fuelleListe();
    zeigeNachDemEntfernen(zeileDanach);
    return true;
}

bool TStammFenster::zeigeNachDemEntfernen(int zeileDanach)
{
    TListenAnsicht* liste = hauptliste();
    if (liste->anzahl() > 0) {
        // The row is clamped to the last one. Example: the last of six rows (index 5) removed, 5
        // rows left → index 4.
        liste->waehleZeile(std::min(zeileDanach, liste->anzahl() - 1));
        const int naechste = liste->gewaehlteId();
        auswahlUebernommen(naechste);
        // A negative id from gewaehlteId loads as 0.
        ladeDetail(std::max(naechste, 0));
        return true;
    }
    // The record that left is no longer the current one.
    merkeAktuell(0);
    leereDetail();
    return false;
}

void TStammFenster::setzeZweiteEbene(const QList<std::pair<int, QString>>& eintraege)
{
    QList<TBefehlsLeiste::TEintrag> ebene;
    for (const auto& [id, text] : eintraege) {
        TBefehlsLeiste::TEintrag eintrag;
        eintrag.id = id;
        eintrag.text = text;
        ebene << eintrag;
    }
    mnuBefehle->setzeEintraege(1, ebene);
}

bool TStammFenster::zeigeDatensatz(int id)
{
    if (!darfDatensatzVerlassen())
        return false;
    // A search text that hides the record gives way to it (docs/own-rules.md).
    gibSucheFreiFuer(id);
    // An empty list returns false without the warning.
    if (hauptliste()->anzahl() == 0)
        return false;
    if (!hauptliste()->waehleId(id)) {
        zeigeWarnung(_("Datensatz nicht gefunden!"));
        return false;
    }
    auswahlUebernommen(id);
    zeigeDetailAnsicht(true);
    return true;
}

bool TStammFenster::speichereMitMeldung(const std::function<QString()>& speichern)
{
    QString fehler;
    try {
        // speichern returns an error text, empty for success. An EFehler is shown as an error and
        // a text as info; both give false.
        fehler = speichern();
    } catch (const EFehler& ausnahme) {
        zeigeFehler(ausnahme.meldung());
        return false;
    }
    if (!fehler.isEmpty()) {
        zeigeInfo(fehler);
        return false;
    }
    return true;
}

void TStammFenster::schliesseDanach()
{
    // The window's work is done: its record was saved or chosen.
    bGeaendert = 0;
    // Queued: schliesseFenster runs once control is back in the event loop, so the callers still
    // on the stack finish with the window alive. bGeaendert is cleared first, so the close finds
    // no unsaved changes.
    QMetaObject::invokeMethod(this, &TStammFenster::schliesseFenster, Qt::QueuedConnection);
}

void TStammFenster::waehleFuerBesitzer(int besitzerId, const QString& meldung, const QString& keine, const QString& titel)
{
    // With nothing to choose the window says so and closes.
    if (hauptliste()->anzahl() == 0) {
        zeigeInfo(keine);
        schliesseDanach();
        return;
    }
    // A non-zero m_waehlenFuerBesitzer stops the refresh in zeigeGespeichertenStand and
    // holeGespeichertenStand while the user chooses.
    m_waehlenFuerBesitzer = besitzerId;
    if (nAnsicht == 0)
        zeigeListenAnsicht();
    mnuBefehle->zeigeMeldung(meldung);
    setWindowTitle(titel);
    hauptliste()->setFocus();
}

// ---- Records changed elsewhere ------------------------------------------------------

void TStammFenster::ladeDetail(int id)
{
    ladeDatensatz(id);
    // Every load notes the shown fields and the stand, the base that later refreshes compare
    // against.
    merkeGezeigtenStand();
}

void TStammFenster::folgeGespeichertemStand(const QStringList& tabellen)
{
    folgeDatenImFenster(this, tabellen, [this] { zeigeGespeichertenStand(); });
}

TFeldTexte TStammFenster::liesFelder() const
{
    TFeldTexte felder = liesDetailFelder(detailTeil());
    const TFeldTexte weitere = weitereFelder();
    for (auto it = weitere.cbegin(); it != weitere.cend(); ++it)
        felder.insert(QStringLiteral("#") + it.key(), it.value());
    return felder;
}

void TStammFenster::merkeGezeigtenStand()
{
    m_angezeigt = liesFelder();
    m_standDetail = datenMelder().stand();
    merkeGezeigteWerte();
}

void TStammFenster::ladeListeNeu()
{
    TListenAnsicht* liste = hauptliste();
    const int aktuell = aktuelleId();
    liste->ladeNeu();
    // Under the detail its record stays the selected row; a new record has none.
    if (nAnsicht == 0 && aktuell > 0 && bDatensatzVorhanden)
        liste->waehleId(aktuell);
    else if (nAnsicht == 0)
        liste->clearSelection();
    zeigeAnzahl(liste->anzahl());
}

void TStammFenster::zeigeGespeichertenStand()
{
    // Not while the window loads, saves or refreshes itself, nor while it
    // waits for the user to choose a record for a customer.
    if (nDetailLaden != 0 || m_frischt || m_waehlenFuerBesitzer != 0)
        return;
    // m_frischt is true until the method returns, and it is restored even when an exception
    // passes.
    const QScopedValueRollback sperre(m_frischt, true);
    const quint64 stand = datenMelder().stand();
    // The list is reloaded only when the stand changed since its last fill.
    if (hauptliste() && stand != m_standListe) {
        ladeListeNeu();
        m_standListe = stand;
    }
    holeGespeichertenStand();
}

void TStammFenster::holeGespeichertenStand()
{
    const int id = aktuelleId();
    // Only in the detail view, for a stored record, not while loading or while a choice for a
    // customer is pending.
    if (nAnsicht != 0 || bDatensatzVorhanden == 0 || id <= 0 || nDetailLaden != 0 || m_waehlenFuerBesitzer != 0)
        return;
    // Nothing written since the detail was shown (its own save included).
    if (datenMelder().stand() == m_standDetail)
        return;
    const TFeldTexte angezeigt = m_angezeigt;
    const TFeldTexte eingegeben = liesFelder();
    const int geaendert = bGeaendert;
    // A QPointer turns null if the reload destroys the focused edit, so the cursor is restored
    // only on a live widget.
    QPointer<QLineEdit> fokus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const int cursor = fokus ? fokus->cursorPosition() : 0;
    beginneLaden(id);
    // Only what the user changed since goes back over the stored record.
    const TFeldTexte gespeichert = m_angezeigt;
    const TFeldTexte zusammen = mitEigenenAenderungen(angezeigt, eingegeben, gespeichert);
    // Only fields whose merged value differs from the stored one are written back. Example: stored
    // Ort "Bonn", merged "Köln" → kept; merged "Bonn" → dropped.
    TFeldTexte eigene;
    for (auto it = zusammen.cbegin(); it != zusammen.cend(); ++it)
        if (!gespeichert.contains(it.key()) || gespeichert.value(it.key()) != it.value())
            eigene.insert(it.key(), it.value());
    TFeldTexte weitere;
    for (auto it = eigene.cbegin(); it != eigene.cend(); ++it)
        if (it.key().startsWith(QLatin1Char('#')))
            weitere.insert(it.key().mid(1), it.value());
    // Only these fields are overwritten; all others keep the reloaded values.
    zeigeDetailFelder(detailTeil(), eigene);
    if (!weitere.isEmpty())
        zeigeWeitereFelder(weitere);
    nDetailLaden = 0;
    bDatensatzVorhanden = 1;
    // The changed flag is put back as it was before the reload, and the save colour with it.
    bGeaendert = geaendert;
    if (bGeaendert)
        geaendertMarkiert();
    if (fokus && fokus->hasFocus())
        fokus->setCursorPosition(std::min(cursor, int(fokus->text().size())));
}

bool TStammFenster::speichereMitStand()
{
    // A change from elsewhere not shown yet (its message waits for the
    // event loop) is taken under the user's edits before anything is written.
    holeGespeichertenStand();
    return speichereDatensatz();
}
