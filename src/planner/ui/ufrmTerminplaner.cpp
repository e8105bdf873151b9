/*
 * Runs the planner window. It builds a header row, a stack holding the planner control and the
 * list, a side panel and a status line. Every view method works on m_zustand, where ansicht is 0
 * for a day, 1 for a week and 3 for the list, and datum is a day number. Navigation first changes
 * m_zustand, then calls setzeAnsicht to lay out the empty view, then zeigeTermine or ladeListe to
 * fill it. Writes made elsewhere arrive through the data notices; they are reloaded only when
 * datenMelder().stand() differs from the stand recorded at the last load.
 */
#include "ufrmTerminplaner.h"

#include "uDB.h"
#include "ufrmTerminNeu.h"

#include "terminU.h"
#include "uDatenMelder.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uBeschlag.h"
#include "uDruckAnfrage.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterDatenFolge.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uIcons.h"
#include "uKontext.h"
#include "uPlanerAnsicht.h"
#include "uPlanerDruck.h"
#include "uPlanerLinks.h"
#include "uUhr.h"
#include "ufrmKalender.h"
#include "ufrmSuche.h"

#include <QApplication>
#include <QButtonGroup>
#include <QTableWidget>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

// Global handle to the planner window; as a QPointer it reads null once the window is destroyed.
QPointer<TfrmTerminplaner> frmTerminplaner;

namespace {

// Makes an auto-raised tool button with an object name, text and tooltip; only when an icon name
// is given does it show that icon beside the text at a scaled 18 pixels.
QToolButton* knopf(QWidget* eltern, const char* name, const QString& text, const QString& hinweis,
                   const char* icon = nullptr)
{
    auto* k = benannt(new QToolButton(eltern), name);
    k->setText(text);
    k->setToolTip(hinweis);
    k->setAutoRaise(true);
    if (icon) {
        k->setIcon(ladeIcon(QLatin1String(icon)));
        k->setIconSize(QSize(skaliere(18), skaliere(18)));
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return k;
}

// The working date, or today, as the day number that m_zustand.datum holds.
double arbeitsdatum()
{
    return tagesnummerAusDatum(arbeitsdatumOderHeute());
}

// Minute of the day as zero-padded "HH:MM": 545 gives 9 and 5, so "09:05"; 1439 gives "23:59".
QString uhrzeit(int minute)
{
    return QStringLiteral("%1:%2").arg(minute / 60, 2, 10, QLatin1Char('0')).arg(minute % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// The side panel comes from baueSeitenleiste and the list from baueListe; the window starts on the
// week view of the working date.
TfrmTerminplaner::TfrmTerminplaner(QWidget* parent)
    : TArbeitsfenster(parent, QStringLiteral("frmTerminplaner"), sTabWort)
{
    stapel = benannt(new QStackedWidget(this), "stapel");
    planer = new TPlanerAnsicht(stapel);
    stapel->addWidget(planer);
    baueListe();
    // baueListe must run first, because lstTermine stays null until it does.
    stapel->addWidget(lstTermine);

    m_teiler = benannt(new QSplitter(Qt::Horizontal, this), "splitSeite");
    m_teiler->addWidget(stapel);
    m_teiler->addWidget(baueSeitenleiste());
    // Stretch factor 1 gives any extra width to the planner or list, and the panels cannot be
    // collapsed to nothing.
    m_teiler->setStretchFactor(0, 1);
    m_teiler->setChildrenCollapsible(false);
    m_teiler->setSizes({skaliere(760), skaliere(250)});

    lblStatus = benannt(new QLabel(this), "lblStatus");
    lblStatus->setContentsMargins(6, 2, 6, 2);
    lblStatus->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(baueKopfleiste());
    layout->addWidget(m_teiler, 1);
    // Settings, help, print and close share the status line at the bottom,
    // so the top row keeps the planner's own buttons whole in a narrow work
    // area.
    auto* unten = new QHBoxLayout;
    unten->setContentsMargins(0, 0, 4, 2);
    unten->setSpacing(2);
    unten->addWidget(lblStatus, 1);
    // These buttons are created by baueKopfleiste at the layout step above, so that step must come
    // before this loop.
    for (QWidget* w : std::initializer_list<QWidget*>{btnEinstellungen, btnHilfe, btnDrucken, btnSchliessen})
        unten->addWidget(w);
    layout->addLayout(unten);
    resize(skaliere(1020), skaliere(640));

    // The planner's signals and its move callback are wired before the first load, so no event
    // goes unhandled.
    verbindePlaner();
    m_zustand.datum = arbeitsdatum();
    m_zustand.ansicht = 1;
    // Settings are taken before the first setzeAnsicht, so the planner already has its time unit
    // and working hours when the slots are laid out.
    uebernimmEinstellungen();
    // Without keeping the scroll position, the view scrolls to the start of the working day and
    // selects that slot.
    setzeAnsicht(false);
    zeigeTermine();
    ladeAufgaben();
    // Appointments moved or made elsewhere (a journal, the horses window,
    // an order) and the planner's own moves, whose horses' next shoeings the
    // due list shows, appear at once; so do tasks written elsewhere.
    folgeDatenImFenster(this, {QStringLiteral("termine"), QStringLiteral("termineR"), QStringLiteral("pferd")},
                        [this] { zeigeGespeicherteTermine(); });
    // Skips the reload when the stand matches m_standAufgaben, meaning the write came from here,
    // or while a task is being edited.
    folgeDatenImFenster(this, {QStringLiteral("aufgaben")}, [this] {
        // Not under a task being typed (its editor holds the focus).
        const QWidget* fokus = QApplication::focusWidget();
        // True only for a widget inside the task grid, such as a cell editor, and not for the grid
        // itself.
        const bool tippt = fokus && fokus != grdAufgaben && grdAufgaben->isAncestorOf(fokus);
        if (datenMelder().stand() != m_standAufgaben && !tippt)
            ladeAufgaben();
    });
    // Esc closes the planner from any of its controls; the other keys stay
    // theirs (a letter typed in the planner opens a new appointment).
    installiereTastenVorschau(this, [this](QKeyEvent* taste) { return escSchliesst(this, taste); });
}

// Returns early during a load, or when nothing was written since m_standTermine was recorded. The
// list view reloads with the search it last showed.
void TfrmTerminplaner::zeigeGespeicherteTermine()
{
    if (m_laedt || datenMelder().stand() == m_standTermine)
        return;
    if (m_zustand.ansicht == 3) {
        ladeListe(m_suchtext);
        return;
    }
    // The appointment chosen stays chosen, and the status line tells its
    // time as stored now.
    const int gewaehlt = planer->gewaehlterEintrag();
    // The status line is rewritten only if it was showing something for the chosen item.
    const bool mitStatus = gewaehlt >= 0 && !lblStatus->text().isEmpty();
    // Copied by value, because zeigeTermine replaces the planner's entries.
    std::optional<TPlanerEintrag> vorher;
    if (gewaehlt >= 0)
        vorher = planer->eintraege()[std::size_t(gewaehlt)];
    zeigeTermine();
    if (!vorher)
        return;
    const auto& eintraege = planer->eintraege();
    for (int i = 0; i < int(eintraege.size()); ++i)
        if (eintraege[std::size_t(i)].id == vorher->id && eintraege[std::size_t(i)].istSerie() == vorher->istSerie()
            && (!vorher->istSerie() || eintraege[std::size_t(i)].tag == vorher->tag)) {
            planer->waehleEintrag(i);
            if (mitStatus)
                eintragGeklickt(i);
            return;
        }
}

QWidget* TfrmTerminplaner::baueKopfleiste()
{
    auto* leiste = benannt(new QWidget(this), "pnlOben");
    btnNeu = knopf(leiste, "btnNeu", _("Neu"), _("Neuer Termin"), "AKT_NEU");
    btnLoeschen = knopf(leiste, "btnLoeschen", _("Löschen"), _("Termin Löschen"), "AKT_PAPIERKORB");
    btnZurueck = knopf(leiste, "btnZurueck", QStringLiteral("<"), _("eine(n) Tag/Woche/Monat zurück"));
    btnTag = knopf(leiste, "btnTag", _("Tag"), _("umstellen auf 1-Tage-Ansicht"));
    btnWoche = knopf(leiste, "btnWoche", _("Woche"), _("umstellen auf 7-Tage-Ansicht"));
    btnMonat = knopf(leiste, "btnMonat", _("Monat"), _("umstellen auf 31-Tage-Ansicht"));
    btnVor = knopf(leiste, "btnVor", QStringLiteral(">"), _("eine(n) Tag/Woche/Monat vor"));
    chkOhneVorgang = benannt(new QCheckBox(_("ohne Vorg."), leiste), "chkOhneVorgang");
    chkOhneVorgang->setToolTip(_("Vorgangs-Termine nicht anzeigen"));
    btnGeheZu = knopf(leiste, "btnGeheZu", _("Gehe &zu"), _("zu einem bestimmten Datum gehen"), "KALENDER");
    btnSuche = knopf(leiste, "btnSuche", _("Suche"), _("Suche"));
    btnEinstellungen = knopf(leiste, "btnEinstellungen", _("E"), _("Einstellungen ..."));
    btnHilfe = knopf(leiste, "btnHilfe", QStringLiteral("?"), _("Hilfe-Thema zeigen"));
    btnHilfe->setVisible(hilfeInSprache());
    btnDrucken = knopf(leiste, "btnDrucken", _("D"), _("Drucken"), "AKT_DRUCKER");
    btnSchliessen = knopf(leiste, "btnSchliessen", _("Schließen"), _("Schließt dieses Fenster (<Esc>)"));
    btnSeite = knopf(leiste, "btnSeite", QString(), _("Seitenleiste ein- und ausblenden"));
    btnSeite->setArrowType(Qt::RightArrow);
    // Tag, Woche and Monat form an exclusive group; setzeAnsicht checks whichever one matches
    // m_zustand.ansicht.
    for (QToolButton* k : {btnTag, btnWoche, btnMonat})
        k->setCheckable(true);
    auto* ansichten = new QButtonGroup(leiste);
    ansichten->setExclusive(true);
    ansichten->addButton(btnTag);
    ansichten->addButton(btnWoche);
    ansichten->addButton(btnMonat);

    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(4, 2, 4, 2);
    zeile->setSpacing(2);
    for (QWidget* w : std::initializer_list<QWidget*>{btnNeu, btnLoeschen})
        zeile->addWidget(w);
    zeile->addSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*>{btnZurueck, btnTag, btnWoche, btnMonat, btnVor})
        zeile->addWidget(w);
    zeile->addSpacing(12);
    for (QWidget* w : std::initializer_list<QWidget*>{chkOhneVorgang, btnGeheZu, btnSuche})
        zeile->addWidget(w);
    zeile->addStretch(1);
    zeile->addWidget(btnSeite);

    connect(btnNeu, &QToolButton::clicked, this, &TfrmTerminplaner::neuerTermin);
    connect(btnLoeschen, &QToolButton::clicked, this, &TfrmTerminplaner::loescheTermin);
    connect(btnZurueck, &QToolButton::clicked, this, [this] { blaettere(-1); });
    connect(btnVor, &QToolButton::clicked, this, [this] { blaettere(1); });
    connect(btnTag, &QToolButton::clicked, this, [this] { wechsleAnsicht(0); });
    connect(btnWoche, &QToolButton::clicked, this, [this] { wechsleAnsicht(1); });
    // "Monat" switches to view 3, the list; this window never uses view 2.
    connect(btnMonat, &QToolButton::clicked, this, [this] { wechsleAnsicht(3); });
    // Hides or shows order appointments. The scroll position is kept, and only the current view is
    // reloaded.
    connect(chkOhneVorgang, &QCheckBox::clicked, this, [this] {
        setzeAnsicht(true);
        if (m_zustand.ansicht == 3)
            ladeListe();
        else
            zeigeTermine();
    });
    // A date that cannot be read is reported by fuehreAusMitFehlerMeldung; geheZu ignores any day
    // number of zero or less.
    connect(btnGeheZu, &QToolButton::clicked, this, [this] {
        const QString text = waehleDatum(datumZuText(m_zustand.datum), this);
        fuehreAusMitFehlerMeldung([&] { geheZu(datumTextZuTagesnummer(text)); });
    });
    connect(btnSuche, &QToolButton::clicked, this, [this] {
        TfrmSuche prompt(this);
        if (prompt.exec() == QDialog::Accepted)
            suche(prompt.suchtext());
    });
    connect(btnEinstellungen, &QToolButton::clicked, this, [this] {
        fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), TSeitenKontext{QString::fromUtf8(sTabWort)}.text());
        // Called after the settings command, so changes made there show at once.
        uebernimmEinstellungen();
    });
    connect(btnHilfe, &QToolButton::clicked, this, [] { zeigeHilfethema(9); });
    connect(btnDrucken, &QToolButton::clicked, this, &TfrmTerminplaner::drucke);
    connect(btnSchliessen, &QToolButton::clicked, this, [this] { schliesseFenster(); });
    // The arrow points right while the panel is visible and left while it is hidden.
    connect(btnSeite, &QToolButton::clicked, this, [this] {
        pnlSeite->setVisible(!pnlSeite->isVisible());
        btnSeite->setArrowType(pnlSeite->isVisible() ? Qt::RightArrow : Qt::LeftArrow);
    });
    return leiste;
}

void TfrmTerminplaner::verbindePlaner()
{
    // The planner hands each drag or resize to eintragVerschoben and gets back whether it was
    // stored.
    planer->aufVerschieben = [this](const TPlanerEintrag& e, int position, int ersterSlot, int endSlot, bool groesse) {
        return eintragVerschoben(e, position, ersterSlot, endSlot, groesse);
    };
    connect(planer, &TPlanerAnsicht::zelleGeklickt, this, &TfrmTerminplaner::zelleGeklickt);
    connect(planer, &TPlanerAnsicht::eintragGeklickt, this, &TfrmTerminplaner::eintragGeklickt);
    connect(planer, &TPlanerAnsicht::eintragDoppelklick, this, &TfrmTerminplaner::oeffneEintrag);
    connect(planer, &TPlanerAnsicht::zelleDoppelklick, this, &TfrmTerminplaner::oeffneZelle);
    connect(planer, &TPlanerAnsicht::linkGeklickt, this, &TfrmTerminplaner::folgeLink);
    connect(planer, &TPlanerAnsicht::linkUeber, this, &TfrmTerminplaner::zeigeLinkStatus);
    connect(planer, &TPlanerAnsicht::kontextmenue, this, &TfrmTerminplaner::zeigeKontextmenue);
    connect(planer, &TPlanerAnsicht::faelligAbgelegt, this, &TfrmTerminplaner::faelligAbgelegt);
    connect(planer, &TPlanerAnsicht::blaettern, this, &TfrmTerminplaner::blaettere);
    connect(planer, &TPlanerAnsicht::loeschTaste, this, &TfrmTerminplaner::loescheTermin);
    connect(planer, &TPlanerAnsicht::zeichenGetippt, this, &TfrmTerminplaner::tasteGetippt);
    // Enter opens the chosen item, or starts a new appointment when no item is chosen.
    connect(planer, &TPlanerAnsicht::eingabeTaste, this, [this] {
        if (planer->gewaehlterEintrag() >= 0)
            oeffneEintrag(planer->gewaehlterEintrag());
        else
            neuerTermin();
    });
}

// Compares the cached copies with the global settings. The planner is updated only on a change;
// the day or week is redrawn only when the list view is not shown and no load is running.
void TfrmTerminplaner::uebernimmEinstellungen()
{
    // The options dialog may have changed them while the planner was open.
    if (m_einheit == nzeiteinheit && m_farbe == nfarbe && m_aktivVon == naktivvon && m_aktivBis == naktivbis)
        return;
    m_einheit = nzeiteinheit;
    m_farbe = nfarbe;
    m_aktivVon = naktivvon;
    m_aktivBis = naktivbis;
    planer->uebernimmEinstellungen();
    if (m_zustand.ansicht != 3 && !m_laedt) {
        setzeAnsicht(true);
        zeigeTermine();
    }
}

// Each activation picks up settings changed while another window had the focus.
void TfrmTerminplaner::fensterAktiviert()
{
    uebernimmEinstellungen();
}

void TfrmTerminplaner::zeigeStatus(const QString& text)
{
    // The two leading spaces indent the text from the edge; empty text clears the line.
    lblStatus->setText(text.isEmpty() ? QString() : QStringLiteral("  ") + text);
}

void TfrmTerminplaner::zeigeLinkStatus(const QString& ziel)
{
    // The lists tell the link at every move: only a change is shown, so a
    // move leaves the time of a clicked cell in place.
    if (ziel == m_linkUnterMaus)
        return;
    m_linkUnterMaus = ziel;
    zeigeStatus(planerLinkWirkung(zerlegePlanerLink(ziel)));
}

// Clears the due list and the status line. The list view is emptied here, while the planner gets
// its header, days and today with no items; zeigeTermine or ladeListe fills either one afterwards.
void TfrmTerminplaner::setzeAnsicht(bool scrollBehalten)
{
    m_faellige.clear();
    fuelleFaellige();
    zeigeStatus({});
    btnTag->setChecked(m_zustand.ansicht == 0);
    btnWoche->setChecked(m_zustand.ansicht == 1);
    btnMonat->setChecked(m_zustand.ansicht == 3);
    if (m_zustand.ansicht == 3) {
        stapel->setCurrentWidget(lstTermine);
        lstTermine->clear();
        // clear() deletes the group items, so the pointers to them must be reset.
        m_gruppeTermine = m_gruppeSerien = nullptr;
        return;
    }
    stapel->setCurrentWidget(planer);
    const TPlanerKopf kopf = setzePlanerKopf(m_zustand);
    planer->setzeTitel(kopf.titel);
    planer->setzeTage(tageDerAnsicht(m_zustand.ansicht, m_zustand.datum), kopf.spalten);
    planer->setzeHeute(arbeitsdatum());
    planer->setzeEintraege({});
    const int position = positionDesTages(m_zustand.ansicht, m_zustand.datum);
    if (!scrollBehalten) {
        planer->zeigeArbeitsbeginn();
        // Example: work starting at minute 480 with a 15-minute unit selects slot 32.
        const int slot = aktivVonMinute() / planer->einheit();
        planer->setzeAuswahl(position, slot, slot);
    } else {
        const auto a = planer->auswahl();
        planer->setzeAuswahl(position, a.ersterSlot, a.letzterSlot);
    }
    // Moves datum to the day of the selected column, so a week view points at a real day of that
    // week; if there is none, the old date stays.
    m_zustand.datum = m_zustand.tagAn(position).value_or(m_zustand.datum);
}

void TfrmTerminplaner::zeigeTermine()
{
    if (m_zustand.ansicht == 3) {
        ladeListe();
        return;
    }
    // m_laedt stops uebernimmEinstellungen and zeigeGespeicherteTermine from starting a second
    // load during this one.
    m_laedt = true;
    fuehreAusMitFehlerMeldung([this] {
        TPlanerLadung ladung = ladePlaner(*DBase, m_zustand.ansicht, m_zustand.datum, chkOhneVorgang->isChecked());
        m_tagesListe = std::move(ladung.tagesListe);
        m_faellige = std::move(ladung.faellige);
        planer->setzeEintraege(std::move(ladung.eintraege));
    });
    // Runs even when the load failed and the error was reported, so the due list matches
    // m_faellige.
    fuelleFaellige();
    m_laedt = false;
    // Records the stand, so the notice for this same state does not trigger another reload.
    m_standTermine = datenMelder().stand();
}

void TfrmTerminplaner::wechsleAnsicht(int ansicht)
{
    if (ansicht == m_zustand.ansicht) {
        setzeAnsicht(true);
        zeigeTermine();
        return;
    }
    // Only a real change of view gets here; choosing the same view again refreshes it and keeps
    // the scroll position.
    m_zustand.ansicht = ansicht;
    if (ansicht == 3) {
        const QDate d = datumAusTagesnummer(m_zustand.datum);
        // The list starts on the first of the month: 17 March becomes 1 March.
        m_zustand.datum = tagesnummerAusDatum(QDate(d.year(), d.month(), 1));
        setzeAnsicht(false);
        ladeListe();
        return;
    }
    setzeAnsicht(false);
    zeigeTermine();
}

void TfrmTerminplaner::blaettere(int richtung)
{
    if (m_zustand.ansicht == 3) {
        const QDate d = datumAusTagesnummer(m_zustand.datum);
        // In the list view, each step moves one month from the first of the month, so -1 from 1
        // March goes to 1 February.
        m_zustand.datum = tagesnummerAusDatum(QDate(d.year(), d.month(), 1).addMonths(richtung));
        setzeAnsicht(true);
        ladeListe();
        return;
    }
    // The day view moves by one day and the week view by seven: -1 in the week view goes back 7
    // days.
    m_zustand.datum = datumPlusTage(richtung * (m_zustand.ansicht == 0 ? 1 : 7), m_zustand.datum);
    setzeAnsicht(true);
    zeigeTermine();
}

void TfrmTerminplaner::geheZu(double tag)
{
    if (tag <= 0)
        return;
    // Drops any fraction, so datum holds a whole day number.
    m_zustand.datum = std::floor(tag);
    setzeAnsicht(true);
    zeigeTermine();
}

void TfrmTerminplaner::zeigeDatum(const QString& datumText)
{
    fuehreAusMitFehlerMeldung([&] {
        // A date shown from outside opens the week view when the list is showing.
        if (m_zustand.ansicht == 3)
            m_zustand.ansicht = 1;
        geheZu(datumTextZuTagesnummer(datumText));
    });
}

void TfrmTerminplaner::suche(const QString& text)
{
    // A search always shows its hits in the list view.
    m_zustand.ansicht = 3;
    setzeAnsicht(false);
    ladeListe(text);
}

void TfrmTerminplaner::zelleGeklickt(int position, int slot)
{
    // Example: slot 36 with a 15-minute unit is minute 540, so the status reads "09:00".
    const int minute = slot * planer->einheit();
    // The day view's only column is its own day.
    const double tag = *m_zustand.tagAn(std::clamp(position, 0, 6));
    zeigeStatus(tagesText(tag) + QLatin1Char(' ') +
                uhrzeit(minute) + QStringLiteral(" ") + _("nach Uhrzeit", "Uhr"));
    // The clicked day becomes the planner date that the dialogs and the print use.
    m_zustand.datum = tag;
}

void TfrmTerminplaner::eintragGeklickt(int index)
{
    const TPlanerEintrag& e = planer->eintraege()[std::size_t(index)];
    if (e.istFeiertag()) {
        zeigeStatus(tagesText(e.tag) +
                    QStringLiteral(" - ") + e.klartext());
        return;
    }
    zeigeStatus(tagesText(e.tag) + QLatin1Char(' ') +
                uhrzeit(e.beginnMinute) + QStringLiteral(" - ") + uhrzeit(std::min(e.endeMinute, 1439)) +
                QLatin1Char(' ') + _("nach Uhrzeit", "Uhr"));
}

bool TfrmTerminplaner::eintragVerschoben(const TPlanerEintrag& eintrag, int position, int ersterSlot, int endSlot,
                                         bool groesse)
{
    // Holidays and series cannot be moved, and false tells the planner to reject the move.
    if (eintrag.istFeiertag())
        return false;
    if (eintrag.istSerie()) {
        zeigeInfo(groesse ? _("Sie können eine Termin-Serie (NOCH) nicht ziehen!")
                          : _("Sie können eine Termin-Serie (NOCH) nicht verschieben!"));
        return false;
    }
    TVerschiebung ergebnis = TVerschiebung::Keine;
    if (!fuehreAusMitFehlerMeldung([&] { ergebnis = verschiebeTermin(*DBase, m_zustand, eintrag.id, ersterSlot, endSlot, position); }))
        return false;
    // Keine means nothing was stored, so the move is also rejected.
    if (ergebnis == TVerschiebung::Keine)
        return false;
    if (ergebnis == TVerschiebung::VorgangGesperrt)
        zeigeInfo(_("Der Termin wurde verschoben. Der Vorgang ist abgerechnet oder gebucht; "
                    "sein Datum und seine Uhrzeit bleiben unverändert."));
    // The status line tells where the appointment now is, as verschiebeTermin stored it.
    const double tag = *m_zustand.tagAn(std::clamp(position, 0, 6));
    const int einheit = planer->einheit();
    const int beginn = std::max(0, ersterSlot) * einheit;
    const int ende = std::max(0, endSlot) * einheit;
    zeigeStatus(tagesText(tag) + QLatin1Char(' ') +
                uhrzeit(beginn) + QStringLiteral(" - ") + uhrzeit(std::min(ende == beginn ? beginn + einheit : ende, 1439)) +
                QLatin1Char(' ') + _("nach Uhrzeit", "Uhr"));
    return true;
}

void TfrmTerminplaner::oeffneEintrag(int index)
{
    if (index < 0 || index >= int(planer->eintraege().size()))
        return;
    const TPlanerEintrag e = planer->eintraege()[std::size_t(index)];
    if (e.istFeiertag()) {
        zeigeInfo(_("Info:") + QStringLiteral("\r\r") + datumZuText(e.tag) + QStringLiteral(" - ") + e.klartext());
        return;
    }
    // The kind of appointment follows the item's image.
    const int art = e.bild == 0 ? 0 : e.bild == 3 ? 2 : e.bild == 4 ? 3 : 1;
    // The view is reloaded only when the dialog reports a result above zero.
    if (oeffneBestehendenTermin(e.id, art)) {
        setzeAnsicht(true);
        zeigeTermine();
    }
}

void TfrmTerminplaner::oeffneZelle(int position, int slot)
{
    // Selects just the double-clicked slot, so uebernimmAuswahl passes that cell to the dialog.
    planer->setzeAuswahl(position, slot, slot);
    neuerTermin();
}

void TfrmTerminplaner::uebernimmAuswahl()
{
    if (m_zustand.ansicht == 3) {
        // The list has no cells, so the first position and slot are used.
        m_zustand.selPosition = m_zustand.selStart = m_zustand.selEnde = 1;
        return;
    }
    const TPlanerAnsicht::TAuswahl a = planer->auswahl();
    // Clamped to the last column: in a view with 7 positions, anything past the end becomes 6.
    m_zustand.selPosition = std::min(a.position, planer->geometrie().positionen - 1);
    m_zustand.selStart = a.ersterSlot;
    m_zustand.selEnde = a.letzterSlot;
}

void TfrmTerminplaner::neuerTermin()
{
    uebernimmAuswahl();
    if (oeffneNeuenTermin()) {
        setzeAnsicht(true);
        zeigeTermine();
    }
}

void TfrmTerminplaner::tasteGetippt(const QString& text)
{
    // The order's appointment goes to the cell the user chose, not to the
    // one an earlier opening left behind.
    uebernimmAuswahl();
    oeffneNeuenTermin(text);
}

void TfrmTerminplaner::loescheTermin()
{
    if (m_zustand.ansicht == 3) {
        loescheListenZeilen();
        return;
    }
    const int index = planer->gewaehlterEintrag();
    if (index < 0)
        return;
    const TPlanerEintrag e = planer->eintraege()[std::size_t(index)];
    // Items with id 0 and holidays have nothing to delete.
    if (e.id == 0 || e.istFeiertag())
        return;
    // A series goes with all its appointments: the question says so.
    const QString frage = e.istSerie()
                              ? _("Dieser Termin gehört zu einer Termin-Serie. Die ganze Serie mit allen ihren Terminen "
                                  "wirklich löschen?")
                              : _("Diesen Termin wirklich löschen?");
    if (!frageJaNein(frage))
        return;
    if (!fuehreAusMitFehlerMeldung([&] { e.istSerie() ? loescheTerminSerie(*DBase, e.id) : ::loescheTermin(*DBase, e.id); }))
        return;
    const bool serie = e.istSerie();
    // Rows of m_tagesListe with image 0 count as series rows; the rest are single appointments.
    std::erase_if(m_tagesListe, [&](const aTerminList& t) { return t.nID == e.id && (t.nBild == 0) == serie; });
    // The item is removed locally rather than by reloading the view.
    planer->entferneEintrag(index);
    markiereGeplanteBeschlaege();
}

void TfrmTerminplaner::zeigeKontextmenue(int index, const QPoint& wo)
{
    QMenu menue(this);
    if (index < 0) {
        menue.addAction(_("&Neuer Termin"), this, &TfrmTerminplaner::neuerTermin);
    } else {
        menue.addAction(_("Öffnen"), this, [this, index] { oeffneEintrag(index); });
        // Deletes the planner's chosen item rather than the index that was clicked.
        menue.addAction(_("Löschen"), this, &TfrmTerminplaner::loescheTermin);
    }
    menue.exec(wo);
}

void TfrmTerminplaner::folgeLink(const QString& ziel)
{
    const TPlanerLink link = zerlegePlanerLink(ziel);
    // oeffnePlanerLink handles the links it can open; only the legend and the next-week move fall
    // through.
    if (oeffnePlanerLink(link))
        return;
    if (link.art == TPlanerLink::Legende) {
        zeigeLegende(QCursor::pos());
    } else if (link.art == TPlanerLink::NaechsteWoche) {
        // The move writes the horse's next shoeing, as the horses window does.
        if (!darfMitMeldung(TModul::Pferde))
            return;
        if (!fuehreAusMitFehlerMeldung([&] { verschiebeBeschlagUmWoche(*DBase, link.id); }))
            return;
        // Only the unplanned row of that horse is dropped; the list is not reloaded from the
        // database.
        std::erase_if(m_faellige, [&](const TFaelligerBeschlag& z) { return z.pferdId == link.id && !z.geplant; });
        fuelleFaellige();
    }
}

void TfrmTerminplaner::faelligAbgelegt(const QString& schluessel, int position, int slot)
{
    const auto zeile = std::find_if(m_faellige.begin(), m_faellige.end(),
                                    [&](const TFaelligerBeschlag& z) { return z.schluessel == schluessel; });
    // Unknown keys and drops while the list view is showing are ignored.
    if (zeile == m_faellige.end() || m_zustand.ansicht == 3)
        return;
    TPlanerEintrag eintrag;
    QString meldung;
    bool geplant = false;
    // An error inside planning is reported and leaves geplant false.
    fuehreAusMitFehlerMeldung([&] { geplant = planeFaelligenBeschlag(*DBase, m_zustand, *zeile, slot, position, eintrag, meldung); });
    if (!geplant) {
        if (!meldung.isEmpty())
            zeigeInfo(meldung);
        return;
    }
    // On success the row leaves the due list and the new item is added without a reload.
    m_faellige.erase(zeile);
    fuelleFaellige();
    planer->fuegeEintragHinzu(eintrag);
}

void TfrmTerminplaner::drucke()
{
    TDruckAnfrage anfrage;
    anfrage.druckTyp = 13;
    anfrage.formular = 18;
    anfrage.eigenesFormular = 18;
    anfrage.planerAnsicht = m_zustand.ansicht;
    anfrage.planerTag = m_zustand.datum;
    // Runs when the pages are built. The day and week views print the planner itself; the list
    // view loads the month's appointments and every series again.
    anfrage.eigeneSeiten = [this] {
        if (m_zustand.ansicht != 3)
            return planerSeiten(*planer);
        std::vector<TListenTermin> termine, serien;
        fuehreAusMitFehlerMeldung([&] {
            termine = ladeMonatsTermine(*DBase, m_zustand.datum);
            serien = ladeSerien(*DBase);
        });
        const QDate d = datumAusTagesnummer(m_zustand.datum);
        // aMonatsNamen is indexed from zero, hence month minus one.
        return listenSeiten(_("Termine") + QStringLiteral(" ") + aMonatsNamen[std::size_t(d.month() - 1)] +
                                QLatin1Char(' ') + QString::number(d.year()),
                            termine, serien);
    };
    zeigeDruckDialog(anfrage, this);
}

bool TfrmTerminplaner::oeffneNeuenTermin(const QString& startTaste)
{
    // Mode 0 with id 0 opens a new single appointment at m_zustand; a result above zero makes
    // callers reload.
    return zeigeTerminDialog(this, 0, 0, startTaste, m_zustand, nArtEinzel) > 0;
}

bool TfrmTerminplaner::oeffneBestehendenTermin(int id, int terminArt)
{
    // Mode 1 opens the stored appointment with this id and kind.
    return zeigeTerminDialog(this, 1, id, {}, m_zustand, terminArt) > 0;
}
