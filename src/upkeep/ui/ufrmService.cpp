/*
 * Builds the maintenance window "Service": tabbed pages of buttons plus a read-only log page, with
 * a progress bar and the SQL, .ini and close buttons below. Each button's handler runs one tool
 * from serviceU.h, the order-sum check or the id counters inside fuehreAusMitFehlerMeldung. The
 * result then goes to the log (Memo5), a message, or both. Long tools get a TFortschrittsLauf
 * bound to ProgressBar1 and pass its rueckmeldung on as progress. At most one window exists at a
 * time: frmService tracks it, and zeigeServiceFenster brings an open one forward instead of
 * creating another.
 */
#include "ufrmService.h"

#include "auftragSummenU.h"
#include "serviceU.h"
#include "uAnzahlText.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uFensterRegeln.h"
#include "uFormat.h"
#include "uFortschrittsLauf.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uI.h"
#include "uMwStFelder.h"
#include "uProzess.h"
#include "uRechte.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// QPointer becomes null once the window is deleted (it deletes itself on close), which is how
// zeigeServiceFenster tells whether one is open.
QPointer<TfrmService> frmService;

namespace {

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    return k;
}

// A word-wrapped label for the explanation texts placed beside the controls in the grids.
QLabel* hinweis(const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setWordWrap(true);
    return l;
}

}  // namespace

TfrmService::TfrmService(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmService"));
    setWindowTitle(_("Service"));
    // Closing deletes the widget, which also clears frmService.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* kopf = new QLabel(_("Services"), this);
    QFont gross = kopf->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    kopf->setFont(gross);
    auto* warnung = new QLabel(_("...bitte nur in Absprache mit dem Hersteller durchführen."), this);

    seiten = new QTabWidget(this);
    seiten->setObjectName(QStringLiteral("PageControl1"));

    // The pages are built and added in the order 4, 3, 2, 1, so page "4" becomes the first tab and
    // is the one shown on opening (setCurrentIndex(0)).
    auto* seite4 = new QWidget;
    auto* l4 = new QVBoxLayout(seite4);
    btnDBSyncKasseDoubletten = knopf(seite4, "btnDBSyncKasseDoubletten", _("Kasse-Doubletten-Fix n. DB-SYNC"));
    btn_tblOffsets = knopf(seite4, "btn_tblOffsets", _("_tblOffsets aktualisieren"));
    btnGUIinit = knopf(seite4, "btnGUIinit", _("GUI init"));
    for (QPushButton* k : {btnDBSyncKasseDoubletten, btn_tblOffsets, btnGUIinit}) l4->addWidget(k);
    l4->addStretch();

    auto* seite3 = new QWidget;
    auto* l3 = new QGridLayout(seite3);
    chkMwSt = new QCheckBox(seite3);
    chkMwSt->setObjectName(QStringLiteral("chkMwSt"));
    cmbMwSt = new QComboBox(seite3);
    cmbMwSt->setObjectName(QStringLiteral("cmbMwSt"));
    chkTermine_R = new QCheckBox(seite3);
    chkTermine_R->setObjectName(QStringLiteral("chkTermine_R"));
    chk_ZArt_Kunden = new QCheckBox(_("Z.-Art -> Kunde"), seite3);
    chk_ZArt_Kunden->setObjectName(QStringLiteral("chk_ZArt_Kunden"));
    cmbZahlungsart = new QComboBox(seite3);
    cmbZahlungsart->setObjectName(QStringLiteral("cmbZahlungsart"));
    btnOk = knopf(seite3, "btnOk", _("Anpassungen vornehmen"));
    // Stays disabled until at least one of the three adjustments is ticked; pruefeAnpassungen
    // keeps it in step with the checkboxes.
    btnOk->setEnabled(false);
    l3->addWidget(chkMwSt, 0, 0);
    l3->addWidget(hinweis(_("Update von Version auf Version 4: Anbinden dieser MwSt an alle Artikel / Leistungen."), seite3), 0, 1);
    l3->addWidget(cmbMwSt, 0, 2);
    l3->addWidget(chkTermine_R, 1, 0);
    l3->addWidget(hinweis(_("Bugfix: Termine, Terminserien f. alle gelöschten Pferde / Aufträge ebenso löschen "
                            "(bzw. in den Papierkorb verschieben)"),
                          seite3),
                  1, 1, 1, 2);
    l3->addWidget(chk_ZArt_Kunden, 2, 0);
    l3->addWidget(hinweis(_("Hinterlegen Sie die oben ausgewählte Zahlungsart für jeden Kunden"), seite3), 2, 1);
    l3->addWidget(cmbZahlungsart, 2, 2);
    l3->addWidget(btnOk, 3, 2);
    l3->setColumnStretch(1, 1);
    l3->setRowStretch(4, 1);

    auto* seite2 = new QWidget;
    auto* l2 = new QGridLayout(seite2);
    btnDoubles = knopf(seite2, "btnDoubles", _("Doubletten finden + entfernen"));
    btnLeistgruppenFreeze = knopf(seite2, "btnLeistgruppenFreeze", _("Leistungsgruppen Freeze"));
    btnRechnungsNrn = knopf(seite2, "btnRechnungsNrn", _("Rechnungs-Nrn.-Fix"));
    btnRechBetragDauer = knopf(seite2, "btnRechBetragDauer", _("Rechnungs-Betrag / Dauer-Check"));
    btnKd_Deb_Nr = knopf(seite2, "btnKd_Deb_Nr", _("KdNr + DebNr ergänzen"));
    btnVor_Name_Split = knopf(seite2, "btnVor_Name_Split", _("Nachname, Vorname SPLIT"));
    Verbindbeschlag_fAnzahl = knopf(seite2, "Verbindbeschlag_fAnzahl", QStringLiteral("Verbindbeschlag_fAnzahl"));
    // Counts the grid rows. After the loop it is 7, so the row stretch below pushes all seven
    // buttons to the top. The "nach dem Importieren" hint spans rows 4 and 5, beside the
    // customer-number and name-split buttons.
    int zeile = 0;
    for (QPushButton* k : {btnDoubles, btnLeistgruppenFreeze, btnRechnungsNrn, btnRechBetragDauer, btnKd_Deb_Nr,
                           btnVor_Name_Split, Verbindbeschlag_fAnzahl})
        l2->addWidget(k, zeile++, 0);
    l2->addWidget(hinweis(_("nach DB-Sync (auf sich selbst)"), seite2), 0, 1);
    l2->addWidget(hinweis(_("nach dem Importieren"), seite2), 4, 1, 2, 1);
    l2->setColumnStretch(1, 1);
    l2->setRowStretch(zeile, 1);

    auto* seite1 = new QWidget;
    auto* l1 = new QVBoxLayout(seite1);
    btn_H_to_St = knopf(seite1, "btn_H_to_St", _("DB: dasTarnisel -> Halvoren"));
    l1->addWidget(btn_H_to_St);
    l1->addStretch();

    // Created without a parent; addTab reparents it, as it does the pages.
    Memo5 = new QPlainTextEdit;
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo5->setReadOnly(true);
    Memo5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    seiten->addTab(seite4, QStringLiteral("4"));
    seiten->addTab(seite3, QStringLiteral("3"));
    seiten->addTab(seite2, QStringLiteral("2"));
    seiten->addTab(seite1, QStringLiteral("1"));
    seiten->addTab(Memo5, _("Log"));
    seiten->setCurrentIndex(0);

    btnCancel = knopf(this, "btnCancel", _("Schließen"));
    btnSQL = knopf(this, "btnSQL", QStringLiteral("SQL"));
    btnIni = knopf(this, "btnIni", QStringLiteral(".ini"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    auto* unten = new QHBoxLayout;
    unten->addWidget(btnSQL);
    unten->addWidget(btnIni);
    unten->addWidget(ProgressBar1, 1);
    unten->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(warnung);
    layout->addWidget(seiten, 1);
    layout->addLayout(unten);

    // A failing query is reported and leaves the combos empty while the window still opens. The
    // adjustments then refuse to run because no rate or payment method can be chosen.
    fuehreAusMitFehlerMeldung([this] {
        fuelleMwStCombo(cmbMwSt);
        fuelleZComboMitAuswahl(QStringLiteral("zzahlungsart"), cmbZahlungsart, 0);
    });
    for (QCheckBox* c : {chkMwSt, chkTermine_R, chk_ZArt_Kunden})
        connect(c, &QCheckBox::toggled, this, &TfrmService::pruefeAnpassungen);
    connect(btnOk, &QPushButton::clicked, this, &TfrmService::btnOkClick);
    connect(btnDoubles, &QPushButton::clicked, this, &TfrmService::btnDoublesClick);
    connect(btnLeistgruppenFreeze, &QPushButton::clicked, this, &TfrmService::btnLeistgruppenFreezeClick);
    connect(btnRechnungsNrn, &QPushButton::clicked, this, &TfrmService::btnRechnungsNrnClick);
    connect(btnRechBetragDauer, &QPushButton::clicked, this, &TfrmService::btnRechBetragDauerClick);
    connect(btnKd_Deb_Nr, &QPushButton::clicked, this, &TfrmService::btnKd_Deb_NrClick);
    connect(btnVor_Name_Split, &QPushButton::clicked, this, &TfrmService::btnVor_Name_SplitClick);
    connect(Verbindbeschlag_fAnzahl, &QPushButton::clicked, this, &TfrmService::Verbindbeschlag_fAnzahlClick);
    connect(btn_H_to_St, &QPushButton::clicked, this, &TfrmService::btn_H_to_StClick);
    connect(btnDBSyncKasseDoubletten, &QPushButton::clicked, this, &TfrmService::btnDBSyncKasseDoublettenClick);
    connect(btn_tblOffsets, &QPushButton::clicked, this, &TfrmService::btn_tblOffsetsClick);
    connect(btnGUIinit, &QPushButton::clicked, this, &TfrmService::btnGUIinitClick);
    connect(btnSQL, &QPushButton::clicked, this, &TfrmService::btnSQLClick);
    connect(btnIni, &QPushButton::clicked, this, &TfrmService::btnIniClick);
    // Closes through schliesseMitRahmen so that the frame holding the window is handled too. Esc
    // is a shortcut for the same button.
    connect(btnCancel, &QPushButton::clicked, this, [this] { schliesseMitRahmen(this); });
    btnCancel->setShortcut(QKeySequence(Qt::Key_Escape));

    resize(skaliere(640), skaliere(420));
    zentriereFormular(this);
}

void TfrmService::pruefeAnpassungen()
{
    btnOk->setEnabled(chkMwSt->isChecked() || chkTermine_R->isChecked() || chk_ZArt_Kunden->isChecked());
}

void TfrmService::protokoll(const QString& zeile)
{
    Memo5->appendPlainText(zeile);
}

void TfrmService::zeigeLog()
{
    seiten->setCurrentWidget(Memo5);
}

// Returns true for the main account. For any other account it shows a warning and returns false,
// and the caller stops.
bool TfrmService::nurHauptkonto()
{
    if (istHauptkonto()) return true;
    dialoge().meldung(TMeldungsArt::Warnung, _("Dieses Werkzeug steht nur dem Hauptkonto zur Verfügung."),
                      windowTitle());
    return false;
}

// An unparsable rate makes eingabeZuZahl throw EFehler. That gives a warning and false, which
// stops btnOkClick before the later adjustments. Answering No still returns true, so the run goes
// on. Example: 12 articles and 3 services at 19 ask "12 Artikel und 3 Leistungen … 19.00 %".
bool TfrmService::anpassungMwSt()
{
    double satz = 0;
    try {
        satz = eingabeZuZahl(cmbMwSt->currentText());
    } catch (const EFehler&) {
        dialoge().meldung(TMeldungsArt::Warnung, _("Bitte wählen Sie einen MwSt-Satz."), windowTitle());
        return false;
    }
    const TOhneMwSt anzahl = zaehleOhneMwSt(*DBase);
    if (dialoge().frage(formatiere(_("Möchten Sie %d Artikel und %d Leistungen ohne MwSt jetzt mit der MwSt %.2f %% "
                                     "versehen?"),
                                   {anzahl.artikel, anzahl.leistungen, satz}),
                        windowTitle(), false) == TAntwort::Ja)
        setzeMwStOhne(*DBase, satz);
    return true;
}

// An id of 0 or less means no payment method is chosen, which gives a warning and false. Answering
// No still counts as done.
bool TfrmService::anpassungZahlungsart()
{
    const int art = cmbZahlungsart->currentData().toInt();
    if (art <= 0) {
        dialoge().meldung(TMeldungsArt::Warnung, _("Bitte wählen Sie eine Zahlungsart."), windowTitle());
        return false;
    }
    if (dialoge().frage(formatiere(_("Möchten Sie ALLE %d Kunden jetzt mit der Zahlungsart \"%s\" versehen?"),
                                   {anzahlAllerKunden(*DBase), cmbZahlungsart->currentText()}),
                        windowTitle(), false) == TAntwort::Ja)
        setzeZahlungsartAllerKunden(*DBase, art);
    return true;
}

// The adjustments run in a fixed order: VAT, then appointments, then payment method. A false
// result or an exception leaves fertig false, so the window stays open, but any adjustment that
// already ran stays applied. The appointment step asks nothing and reports its two counts right
// away.
void TfrmService::btnOkClick()
{
    bool fertig = false;
    fuehreAusMitFehlerMeldung([&] {
        if (chkMwSt->isChecked() && !anpassungMwSt()) return;
        if (chkTermine_R->isChecked()) {
            const TTerminAbgleich a = gleicheTermineAb(*DBase);
            dialoge().meldung(TMeldungsArt::Information,
                              formatiere(_("Es wurden %d Termine und %d Pferde-Termine aktualisiert."),
                                         {a.termine, a.pferde}),
                              windowTitle());
        }
        if (chk_ZArt_Kunden->isChecked() && !anpassungZahlungsart()) return;
        fertig = true;
    });
    if (fertig) schliesseMitRahmen(this);
}

// Main account only. Writes one log line per table with duplicates, or a single line when none
// were found. The log page is shown afterwards even when the run failed.
void TfrmService::btnDoublesClick()
{
    if (!nurHauptkonto()) return;
    fuehreAusMitFehlerMeldung([this] {
        TFortschrittsLauf lauf(this, ProgressBar1);
        const auto ergebnis = entferneDoubletten(*DBase, lauf.rueckmeldung());
        for (const TDoubletten& d : ergebnis)
            protokoll(d.tabelle + QStringLiteral(" = ") + QString::number(d.anzahl) + _(" Doubletten."));
        if (ergebnis.empty()) protokoll(_("Keine Doubletten gefunden."));
    });
    zeigeLog();
}

// Counts first and, when the count is 0, only reports that all groups are frozen. The number shown
// at the end is what friereAlleGruppenEin returns, which is not necessarily the count asked about.
void TfrmService::btnLeistgruppenFreezeClick()
{
    fuehreAusMitFehlerMeldung([this] {
        const int anzahl = zaehleUngefroreneGruppen(*DBase);
        if (anzahl == 0) {
            dialoge().meldung(TMeldungsArt::Information, _("Alle Leistungsgruppen sind gefreezet."), windowTitle());
            return;
        }
        if (dialoge().frage(formatiere(_("%d nicht gefreezte Leistungsgruppen jetzt freezen?"), {anzahl}), windowTitle(),
                            false) != TAntwort::Ja)
            return;
        const int gefroren = friereAlleGruppenEin(*DBase);
        dialoge().meldung(TMeldungsArt::Information, formatiere(_("%d Leistungsgruppen gefreezt!"), {gefroren}),
                          windowTitle());
    });
}

// The same pattern as the freeze: count, ask, then set, reporting the number
// setzeLeereRechnungsNrn returns.
void TfrmService::btnRechnungsNrnClick()
{
    fuehreAusMitFehlerMeldung([this] {
        const int anzahl = zaehleLeereRechnungsNrn(*DBase);
        if (anzahl == 0) {
            dialoge().meldung(TMeldungsArt::Information, _("Alle Rechnungs-Nrn sind korrekt."), windowTitle());
            return;
        }
        if (dialoge().frage(formatiere(_("%d leere Rechnungs-Nrn. jetzt setzen?"), {anzahl}), windowTitle(), false) !=
            TAntwort::Ja)
            return;
        const int gesetzt = setzeLeereRechnungsNrn(*DBase);
        dialoge().meldung(TMeldungsArt::Information, formatiere(_("%d Rechnungs-Nrn. gesetzt!"), {gesetzt}),
                          windowTitle());
    });
}

void TfrmService::btnRechBetragDauerClick()
{
    // Only this run's differences: those of a run before may be mended by now.
    Memo5->clear();
    fuehreAusMitFehlerMeldung([this] {
        const auto abweichungen = pruefeAuftragsBetraege(*DBase);
        int offen = 0;
        {
            // The inner block ends the progress run before any message or question appears.
            // melde(i, size − 1) reports 0 to 4 of 4 for five differences.
            TFortschrittsLauf lauf(this, ProgressBar1);
            for (size_t i = 0; i < abweichungen.size(); ++i) {
                const TBetragsAbweichung& a = abweichungen[i];
                lauf.melde(int(i), int(abweichungen.size()) - 1);
                protokoll(formatiere(_("Auftrag %d: netto %.2f statt %.2f, Dauer %d statt %d%s"),
                                     {a.id, a.nettoGespeichert, a.nettoBerechnet, a.dauerGespeichert, a.dauerBerechnet,
                                      a.gesperrt ? _(" (abgerechnet, nicht geändert)") : QString()}));
                // Locked orders are logged but not counted as open, yet the whole list goes to
                // korrigiereAuftragsBetraege. Example: 3 differences with 2 locked leave offen =
                // 1, so the question uses the singular text.
                if (!a.gesperrt) ++offen;
            }
        }
        zeigeLog();
        if (abweichungen.empty()) {
            dialoge().meldung(TMeldungsArt::Information, _("Alle Datensätze korrekt!"), windowTitle());
            return;
        }
        // Billed and posted orders keep what was printed and handed over.
        if (offen == 0) {
            dialoge().meldung(TMeldungsArt::Information,
                              formatiere(anzahlText(qint64(abweichungen.size()),
                                                     "Keine Datensätze zu korrigieren: %d abweichender Vorgang ist "
                                                     "abgerechnet oder gebucht und bleibt unverändert.",
                                                     "Keine Datensätze zu korrigieren: %d abweichende Vorgänge sind "
                                                     "abgerechnet oder gebucht und bleiben unverändert."),
                                         {int(abweichungen.size())}),
                              windowTitle());
            return;
        }
        if (dialoge().frage(formatiere(anzahlText(offen, "%d Datensatz korrigieren ?", "%d Datensätze korrigieren ?"), {offen}), windowTitle(), false) != TAntwort::Ja)
            return;
        const int korrigiert = korrigiereAuftragsBetraege(*DBase, abweichungen);
        const QString ergebnis =
            formatiere(anzahlText(korrigiert, "%d Datensatz korrigiert", "%d Datensätze korrigiert"), {korrigiert});
        protokoll(ergebnis);
        dialoge().meldung(TMeldungsArt::Information, ergebnis, windowTitle());
    });
    zeigeLog();
}

// The progress run ends with the lambda, before the count is logged with singular or plural text.
void TfrmService::btnKd_Deb_NrClick()
{
    fuehreAusMitFehlerMeldung([this] {
        TFortschrittsLauf lauf(this, ProgressBar1);
        const int anzahl = ergaenzeKundenNummern(*DBase, lauf.rueckmeldung());
        protokoll(formatiere(anzahlText(anzahl, "%d Kunde hat eine Kunden- und Debitoren-Nr. erhalten.",
                                        "%d Kunden haben eine Kunden- und Debitoren-Nr. erhalten."),
                             {anzahl}));
    });
    zeigeLog();
}

void TfrmService::btnVor_Name_SplitClick()
{
    fuehreAusMitFehlerMeldung([this] {
        TFortschrittsLauf lauf(this, ProgressBar1);
        const int anzahl = teileNamen(*DBase, lauf.rueckmeldung());
        protokoll(formatiere(_("%d Namen in Nachname und Vorname geteilt."), {anzahl}));
    });
    zeigeLog();
}

// "Fertig!" is logged only when the conversion succeeded.
void TfrmService::Verbindbeschlag_fAnzahlClick()
{
    if (fuehreAusMitFehlerMeldung([] { wandleAnzahlenZuReal(*DBase); })) protokoll(_("Fertig!"));
}

void TfrmService::btn_H_to_StClick()
{
    if (fuehreAusMitFehlerMeldung([] { erweitereFuerHalvoren(*DBase); }))
        dialoge().meldung(TMeldungsArt::Information, _("Datenbank angepaßt!"), windowTitle());
}

// When the removal fails, the error is reported and the handler returns before any log line. On
// success it logs the count, e.g. "1 Kasse-Doublette entfernt.", and then shows "Fertig!".
void TfrmService::btnDBSyncKasseDoublettenClick()
{
    int anzahl = 0;
    if (!fuehreAusMitFehlerMeldung([&] { anzahl = entferneKassenDoubletten(*DBase); })) return;
    protokoll(formatiere(anzahlText(anzahl, "%d Kasse-Doublette entfernt.", "%d Kasse-Doubletten entfernt."), {anzahl}));
    dialoge().meldung(TMeldungsArt::Information, _("Fertig!"), windowTitle());
}

// Logs one line per table from aktualisiereIdZaehler: the table name, its alt value and its
// hoechste value.
void TfrmService::btn_tblOffsetsClick()
{
    fuehreAusMitFehlerMeldung([this] {
        for (const TOffsetZeile& z : aktualisiereIdZaehler(*DBase))
            protokoll(formatiere(QStringLiteral("%s, %d, %d"), {z.tabelle, z.alt, z.hoechste}));
    });
    zeigeLog();
}

// Touches only the ini file, with no database and no error handler. It removes the frmAuftrag
// entry of each list named by spaltenBreitenDesAuftragsfensters.
void TfrmService::btnGUIinitClick()
{
    for (const QString& liste : spaltenBreitenDesAuftragsfensters())
        loescheIniAbschnitt(sIniDatei, QStringLiteral("frmAuftrag"), liste);
    protokoll(_("Die Spaltenbreiten des Auftragsfensters sind zurückgesetzt."));
}

// Main account only. Stops if the input is cancelled or blank, then shows the statement again for
// confirmation before asking about the journal. A failed statement is reported and is not logged.
void TfrmService::btnSQLClick()
{
    if (!nurHauptkonto()) return;
    const auto sql = dialoge().eingabe(_("Geben Sie nur einen vom Hersteller gelieferten SQL-String ein!"),
                                       _("Vom Hersteller gelieferter SQL-String:"), QString(), {});
    if (!sql || sql->trimmed().isEmpty()) return;
    if (dialoge().frage(_("Möchten Sie folgenden String ausführen? Bitte vergleichen Sie diesen noch einmal") +
                            QStringLiteral("\n\n") + *sql,
                        windowTitle(), false) != TAntwort::Ja)
        return;
    // A statement in the journal runs on every other computer too: only
    // when the user wants exactly that.
    const bool journal = dialoge().frage(_("Soll die Anweisung auch auf den anderen Computern ausgeführt werden "
                                           "(Journal)?"),
                                         windowTitle(), false) == TAntwort::Ja;
    if (fuehreAusMitFehlerMeldung([&] { fuehreServiceSqlAus(*DBase, *sql, journal); }))
        protokoll(formatiere(_("Ausgeführt: %s"), {*sql}));
}

void TfrmService::btnIniClick()
{
    // A desktop without a program for ".ini" files opens nothing: the user
    // then learns where the file lies to open it by hand.
    if (!oeffneDatei(sIniDatei))
        zeigeInfo(_("Die Datei konnte mit keinem Programm geöffnet werden. Sie liegt hier:") + QStringLiteral("\n")
                  + QDir::toNativeSeparators(sIniDatei));
}

// If a window is already open, it is only brought forward, so there is never a second one.
void zeigeServiceFenster()
{
    if (frmService) {
        holeNachVorne(frmService);
        return;
    }
    // A work window without a tab: in the main window's area, or a window of
    // its own where there is no main window.
    QMdiSubWindow* rahmen = neuerMdiRahmen();
    // The frame's geometry is taken before the form is created inside it and is handed to
    // zeigeImRahmen as the free space. Without a frame the form becomes a top-level window and is
    // shown directly.
    const QRect freierPlatz = rahmen ? rahmen->geometry() : QRect();
    frmService = new TfrmService(rahmen);
    if (!rahmen) {
        frmService->setWindowFlag(Qt::Window);
        frmService->show();
        return;
    }
    zeigeImRahmen(frmService, rahmen, freierPlatz);
}
