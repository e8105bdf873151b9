/*
 * Bookkeeping window that checks the records of a chosen period for handover to the accounting
 * program named by sFiBuSystem, lists them coloured by state and starts the export run or its
 * mail. The controls gather a TFiBuAnsicht plus the options and settings, and ::fuelleFiBuListe
 * turns them into m_pruefung. zeigeZeilen then draws the tree only from m_pruefung. zeitraum holds
 * the period and the state of the three month boxes, and m_aufbau holds back refreshes while it is
 * set. Both run buttons go through fuehreLaufAus, which refuses when laufHindernis reports a
 * problem. It then switches to the faulty rows and remembers the earlier view in
 * m_anzeigeVorDenFehlern, so that view returns once no faults remain.
 */
#include "ufrmFiBu.h"

#include "auftragKontextU.h"
#include "fibuEinstellungenU.h"
#include "fibuLaufU.h"
#include "uAnzahlText.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFensterRegeln.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uIni.h"
#include "uKodierung.h"
#include "uListenExport.h"
#include "uMail.h"
#include "uMandant.h"
#include "uNachschlageMelder.h"
#include "uOrdner.h"
#include "uProzess.h"
#include "uTranslate.h"
#include "ufrmKalender.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Guarded pointer to the open window, nulled by Qt when the window is destroyed; registriereFiBu
// hands it to the window registry.
QPointer<TfrmFiBu> frmFiBu;

namespace {

// The ini section holding the gross display and taxation choices read in the constructor and
// written by speichereEinstellungen.
const QString kAbschnittFiBu = QStringLiteral("frmFiBu");

struct TSpalte {
    const char* titel;
    int breite;
    Qt::Alignment ausrichtung;
};
// Indexed by the fs column constants, with widths in unscaled pixels that pass through skaliere.
// The ID column has width 0 because it is hidden; it holds the key zeigeZeilen uses to reselect a
// row.
const TSpalte kSpalten[fsAnzahl] = {
    {"Satz-Nr.", 53, Qt::AlignHCenter}, {"ID", 0, Qt::AlignLeft},           {"R.-/Beleg-Nr.", 90, Qt::AlignLeft},
    {"Vorgangs-Nr.", 78, Qt::AlignLeft}, {"Datum", 72, Qt::AlignLeft},      {"Betrag", 70, Qt::AlignRight},
    {"MwSt", 55, Qt::AlignRight},        {"Skonto", 60, Qt::AlignRight},    {"bez.", 38, Qt::AlignHCenter},
    {"Land", 34, Qt::AlignLeft},         {"Konto", 90, Qt::AlignLeft},      {"Deb/Kred-Nr.", 75, Qt::AlignLeft},
    {"Name", 130, Qt::AlignLeft},        {"#Sätze(St)", 60, Qt::AlignLeft}, {"FiBu-Tauglichkeit", 200, Qt::AlignLeft},
};

QString systemName()
{
    // The CSV variant shows as "DATEV" on the settings button; every other system shows its stored
    // name.
    return sFiBuSystem == QLatin1String("DATEVCSV") ? QStringLiteral("DATEV") : sFiBuSystem;
}

// The text of a file, read as Windows-1252 when it is not UTF-8.
QString dateiText(const QString& pfad)
{
    const std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Buchungen);
    // A file that leseDatei cannot read gives an empty text, not an error.
    return inhalt ? textAusBytes(*inhalt) : QString();
}

}  // namespace

TfrmFiBu::TfrmFiBu(QWidget* parent) : TArbeitsfenster(parent, QStringLiteral("frmFiBu"), sTabWort)
{
    // The widgets must exist before the ini values are applied to them.
    baueOberflaeche();
    const TIniDatei ini(sIniDatei);
    // Gross display is forced on and locked when nabrechnungstyp is 1; otherwise it follows the
    // stored "brutto" value.
    chkBruttoAnzeige->setChecked(ini.liesInt(kAbschnittFiBu, QStringLiteral("brutto"), 0) == 1 || nabrechnungstyp == 1);
    chkBruttoAnzeige->setEnabled(nabrechnungstyp != 1);
    (ini.liesInt(kAbschnittFiBu, QStringLiteral("versteuerung"), 0) == 1 ? rbSoll : rbIst)->setChecked(true);
    // The period starts at the month of the working date.
    zeitraum.datum = datumAusTagesnummer(tdArbeitsdatum.datum);
    richteKnoepfeEin();
    // setzeZeitraum and fuelleFiBuListe return at once while m_aufbau is set, so the setChecked
    // calls above fill nothing. The setzeZeitraum after this line fills the list once.
    m_aufbau = false;
    setzeZeitraum();
    merkeSpaltenbreiten(lstvFiBu);
    resize(skaliere(900), skaliere(520));
    // A change to the "fibusystem" lookup relabels the buttons and rechecks the records.
    folgeNachschlage(this, {QStringLiteral("fibusystem")}, [this] { fiBuSystemGewechselt(); });
}

void TfrmFiBu::baueOberflaeche()
{
    setWindowTitle(_("FiBu"));
    auto* haupt = new QVBoxLayout(this);

    auto* oben = new QHBoxLayout;
    auto* gbZeitraum = new QGroupBox(_("Zeitraum"), this);
    auto* zeitLayout = new QVBoxLayout(gbZeitraum);
    auto* monate = new QHBoxLayout;
    btnZurueck = new QToolButton(gbZeitraum);
    btnZurueck->setObjectName(QStringLiteral("btnZurueck"));
    btnZurueck->setArrowType(Qt::LeftArrow);
    btnZurueck->setToolTip(_("einen Monat zurück"));
    btnVor = new QToolButton(gbZeitraum);
    btnVor->setObjectName(QStringLiteral("btnVor"));
    btnVor->setArrowType(Qt::RightArrow);
    btnVor->setToolTip(_("einen Monat vor"));
    monate->addWidget(btnZurueck);
    // The three month boxes share one handler, which reads all three states together.
    for (QCheckBox** box : {&chkDat1, &chkDat2, &chkDat3}) {
        *box = new QCheckBox(gbZeitraum);
        monate->addWidget(*box);
        connect(*box, &QCheckBox::clicked, this, [this] { monatGewaehlt(); });
    }
    chkDat1->setObjectName(QStringLiteral("chkDat1"));
    chkDat2->setObjectName(QStringLiteral("chkDat2"));
    chkDat3->setObjectName(QStringLiteral("chkDat3"));
    monate->addWidget(btnVor);
    btnKalender = new QPushButton(QStringLiteral("..."), gbZeitraum);
    btnKalender->setObjectName(QStringLiteral("btnKalender"));
    btnKalender->setToolTip(_("Monat im Kalender wählen"));
    monate->addWidget(btnKalender);
    monate->addStretch();
    zeitLayout->addLayout(monate);
    auto* schalter = new QHBoxLayout;
    chkGeschriebene = new QCheckBox(_("geschr. zeigen"), gbZeitraum);
    chkGeschriebene->setObjectName(QStringLiteral("chkGeschriebene"));
    chkErneut = new QCheckBox(_("erneut"), gbZeitraum);
    chkErneut->setObjectName(QStringLiteral("chkErneut"));
    chkErneut->setToolTip(_("den Zeitraum noch einmal übergeben, auch schon geschriebene Sätze"));
    schalter->addWidget(chkGeschriebene);
    schalter->addWidget(chkErneut);
    schalter->addStretch();
    zeitLayout->addLayout(schalter);
    auto* hinweis = new QLabel(_("Nicht gedruckte Vorgänge werden NICHT an die FiBu übergeben, erscheinen also nicht hier!"),
                               gbZeitraum);
    hinweis->setWordWrap(true);
    zeitLayout->addWidget(hinweis);
    auto* gbFiBuZeitraum = new QGroupBox(_("FiBu - Zeitraum"), gbZeitraum);
    auto* fzLayout = new QVBoxLayout(gbFiBuZeitraum);
    lblZeitraum = new QLabel(gbFiBuZeitraum);
    lblZeitraum->setObjectName(QStringLiteral("lblZeitraum"));
    // Sized for a full "date - date" range, so the layout does not jump when the period text
    // changes.
    lblZeitraum->setMinimumWidth(lblZeitraum->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000 - 00.00.0000")) +
                                 skaliere(8));
    fzLayout->addWidget(lblZeitraum);
    zeitLayout->addWidget(gbFiBuZeitraum);
    oben->addWidget(gbZeitraum, 3);

    auto* gbAnzeige = new QGroupBox(_("Anzeige"), this);
    auto* anzeigeLayout = new QVBoxLayout(gbAnzeige);
    cmbAnzeige = new QComboBox(gbAnzeige);
    cmbAnzeige->setObjectName(QStringLiteral("cmbAnzeige"));
    cmbAnzeige->addItems({_("Alle"), _("Richtige Rechnungs-Sätze"), _("Fehlerhafte Rechnungs-Sätze")});
    // The colours match the row colours of zeigeZeilen: green for correct rows, red for faulty
    // ones.
    cmbAnzeige->setItemData(1, QColor(0x00, 0x80, 0x00), Qt::ForegroundRole);
    cmbAnzeige->setItemData(2, QColor(0xFF, 0x00, 0x00), Qt::ForegroundRole);
    anzeigeLayout->addWidget(cmbAnzeige);
    chkBruttoAnzeige = new QCheckBox(_("Brutto-Anzeige"), gbAnzeige);
    chkBruttoAnzeige->setObjectName(QStringLiteral("chkBruttoAnzeige"));
    chkKorrigieren = new QCheckBox(_("unerl. Zeichen entf."), gbAnzeige);
    chkKorrigieren->setObjectName(QStringLiteral("chkKorrigieren"));
    chkKorrigieren->setChecked(true);
    anzeigeLayout->addWidget(chkBruttoAnzeige);
    anzeigeLayout->addWidget(chkKorrigieren);
    auto* anzeigeKnoepfe = new QHBoxLayout;
    btnHtml = new QPushButton(_("Html"), gbAnzeige);
    btnHtml->setObjectName(QStringLiteral("btnHtml"));
    btnHtml->setToolTip(_("die Liste im Browser zeigen"));
    btnExport = new QToolButton(gbAnzeige);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setText(_("Liste exportieren..."));
    // The menu's lambda builds the export from whatever the tree shows when an entry is chosen.
    btnExport->setMenu(erzeugeExportMenue(btnExport, [this] { return exportListe(lstvFiBu, tabTitel()); }));
    btnExport->setPopupMode(QToolButton::InstantPopup);
    btnHilfe = new QPushButton(QStringLiteral("?"), gbAnzeige);
    btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    // The help button appears only where help exists in the current language.
    btnHilfe->setVisible(hilfeInSprache());
    anzeigeKnoepfe->addWidget(btnHtml);
    anzeigeKnoepfe->addWidget(btnExport);
    anzeigeKnoepfe->addWidget(btnHilfe);
    anzeigeLayout->addLayout(anzeigeKnoepfe);
    oben->addWidget(gbAnzeige, 2);
    haupt->addLayout(oben);

    lstvFiBu = new QTreeWidget(this);
    lstvFiBu->setObjectName(QStringLiteral("lstvFiBu"));
    lstvFiBu->setRootIsDecorated(false);
    lstvFiBu->setUniformRowHeights(false);
    lstvFiBu->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstvFiBu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvFiBu->setAlternatingRowColors(true);
    QStringList titel;
    for (const TSpalte& s : kSpalten) titel << _(s.titel);
    lstvFiBu->setHeaderLabels(titel);
    for (int i = 0; i < fsAnzahl; ++i) {
        lstvFiBu->setColumnWidth(i, skaliere(kSpalten[i].breite));
        lstvFiBu->headerItem()->setTextAlignment(i, kSpalten[i].ausrichtung | Qt::AlignVCenter);
    }
    // Hidden, but still filled, because zeigeZeilen reselects by this column's text.
    lstvFiBu->setColumnHidden(fsId, true);
    haupt->addWidget(lstvFiBu, 1);

    auto* unten = new QHBoxLayout;
    auto* gbKorrektur = new QGroupBox(_("Fehlerkorrektur"), this);
    auto* korrekturLayout = new QVBoxLayout(gbKorrektur);
    btnKontenAnbinden = new QPushButton(_("alle Konten anbinden!"), gbKorrektur);
    btnKontenAnbinden->setObjectName(QStringLiteral("btnKontenAnbinden"));
    korrekturLayout->addWidget(btnKontenAnbinden);
    unten->addWidget(gbKorrektur);

    auto* gbEinstellungen = new QGroupBox(_("Einstellungen"), this);
    auto* einstLayout = new QHBoxLayout(gbEinstellungen);
    btnKonten = new QPushButton(_("Konten"), gbEinstellungen);
    btnKonten->setObjectName(QStringLiteral("btnKonten"));
    btnDatev = new QPushButton(gbEinstellungen);
    btnDatev->setObjectName(QStringLiteral("btnDatev"));
    btnFiBu = new QPushButton(_("FiBu"), gbEinstellungen);
    btnFiBu->setObjectName(QStringLiteral("btnFiBu"));
    einstLayout->addWidget(btnKonten);
    einstLayout->addWidget(btnDatev);
    einstLayout->addWidget(btnFiBu);
    unten->addWidget(gbEinstellungen);

    rgVersteuerung = new QGroupBox(_("Versteuerung"), this);
    rgVersteuerung->setObjectName(QStringLiteral("rgVersteuerung"));
    auto* vLayout = new QVBoxLayout(rgVersteuerung);
    rbIst = new QRadioButton(_("Ist"), rgVersteuerung);
    rbIst->setObjectName(QStringLiteral("rbIst"));
    rbSoll = new QRadioButton(_("Soll"), rgVersteuerung);
    rbSoll->setObjectName(QStringLiteral("rbSoll"));
    vLayout->addWidget(rbIst);
    vLayout->addWidget(rbSoll);
    // Placed at index 1 of the top row, between the period box and the display box.
    oben->insertWidget(1, rgVersteuerung);

    auto* gbAktion = new QGroupBox(_("Aktion"), this);
    auto* aktionLayout = new QGridLayout(gbAktion);
    btnDiskette = new QPushButton(gbAktion);
    btnDiskette->setObjectName(QStringLiteral("btnDiskette"));
    btnEMail = new QPushButton(gbAktion);
    btnEMail->setObjectName(QStringLiteral("btnEMail"));
    btnUebersicht = new QPushButton(_("Ü"), gbAktion);
    btnUebersicht->setObjectName(QStringLiteral("btnUebersicht"));
    btnUebersicht->setToolTip(_("die bisherigen FiBu-Läufe"));
    btnProtokoll = new QPushButton(_("P"), gbAktion);
    btnProtokoll->setObjectName(QStringLiteral("btnProtokoll"));
    btnProtokoll->setToolTip(_("das Protokoll des letzten Laufs"));
    btnClose = new QPushButton(_("Schließen"), gbAktion);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // The one-character buttons take the width of their text, so the action
    // buttons' captions keep theirs in a narrow work area.
    for (QPushButton* k : {btnKalender, btnHilfe, btnUebersicht, btnProtokoll})
        k->setFixedWidth(k->fontMetrics().horizontalAdvance(k->text()) + skaliere(24));
    aktionLayout->addWidget(btnDiskette, 0, 0);
    aktionLayout->addWidget(btnEMail, 1, 0);
    aktionLayout->addWidget(btnUebersicht, 0, 1);
    aktionLayout->addWidget(btnProtokoll, 1, 1);
    aktionLayout->addWidget(btnClose, 0, 2, 2, 1);
    unten->addWidget(gbAktion);
    haupt->addLayout(unten);

    connect(btnZurueck, &QToolButton::clicked, this, [this] {
        zeitraum.verschiebe(-1);
        setzeZeitraum();
    });
    connect(btnVor, &QToolButton::clicked, this, [this] {
        zeitraum.verschiebe(1);
        setzeZeitraum();
    });
    connect(btnKalender, &QPushButton::clicked, this, [this] {
        // If the calendar's text does not convert to a date, the EConvertError is caught and the
        // period stays unchanged.
        const QString text = waehleDatum(datumZuText(zeitraum.datum), this);
        try {
            zeitraum.datum = datumTextZuDatum(text);
        } catch (const EConvertError&) {
            return;
        }
        setzeZeitraum();
    });
    // Each of these toggles refills the list.
    for (QCheckBox* box : {chkGeschriebene, chkErneut, chkKorrigieren, chkBruttoAnzeige})
        connect(box, &QCheckBox::toggled, this, [this] { fuelleFiBuListe(); });
    // Choosing any view but the faulty one forgets the remembered view, so a choice the user makes
    // is not undone later by fuelleFiBuListe.
    connect(cmbAnzeige, &QComboBox::currentIndexChanged, this, [this](int anzeige) {
        if (anzeige != 2) m_anzeigeVorDenFehlern = -1;
        fuelleFiBuListe();
    });
    // toggled fires on both checking and unchecking, so switching to Soll refills through this
    // connection too.
    connect(rbIst, &QRadioButton::toggled, this, [this] { fuelleFiBuListe(); });
    connect(btnHtml, &QPushButton::clicked, this, [this] {
        if (lstvFiBu->topLevelItemCount() > 0) zeigeListeImBrowser(exportListe(lstvFiBu, tabTitel()));
    });
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(46); });
    connect(lstvFiBu, &QTreeWidget::itemDoubleClicked, this, [this] { oeffneZeile(); });
    connect(btnKontenAnbinden, &QPushButton::clicked, this, [this] { btnKontenAnbindenClick(); });
    connect(btnKonten, &QPushButton::clicked, this, [this] {
        // The list is refilled after the command returns, since accounts or settings may have
        // changed.
        fuehreBefehlAus(QStringLiteral("mnuFibuKontenrahmen"));
        fuelleFiBuListe();
    });
    connect(btnDatev, &QPushButton::clicked, this, [this] { btnDatevClick(); });
    connect(btnFiBu, &QPushButton::clicked, this, [this] {
        fuehreBefehlAus(QStringLiteral("mnuFiBuEinst"));
        fuelleFiBuListe();
    });
    connect(btnDiskette, &QPushButton::clicked, this, [this] { btnDisketteClick(); });
    connect(btnEMail, &QPushButton::clicked, this, [this] { btnEMailClick(); });
    connect(btnUebersicht, &QPushButton::clicked, this, [] { fuehreBefehlAus(QStringLiteral("mnuFibuUebersicht")); });
    connect(btnProtokoll, &QPushButton::clicked, this, [this] { btnProtokollClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { schliesseFenster(); });
}

void TfrmFiBu::fiBuSystemGewechselt()
{
    // Relabels the buttons for the new system first, then rechecks the records under its rules.
    richteKnoepfeEin();
    // The checks depend on the program (Banana takes longer receipt numbers).
    fuelleFiBuListe();
}

void TfrmFiBu::richteKnoepfeEin()
{
    btnDatev->setText(systemName());
    btnDatev->setToolTip(_("zu den %1-Grundeinstellungen").arg(sFiBuSystem));
    // FlexFibu has no settings target, so its settings button is disabled.
    btnDatev->setEnabled(sFiBuSystem != QLatin1String("FlexFibu"));
    struct TKnopf {
        const char* system;
        const char* lauf;
        const char* laufTipp;
        const char* zweiter;
        const char* zweiterTipp;
    };
    // Captions for the run button and the second button per system. A system missing from the
    // table keeps the captions it had.
    static const TKnopf kKnoepfe[] = {
        {"DATEV", "DTA Diskette erstellen", "jetzt eine DTA Diskette für den Steuerberater erstellen", "FiBu per E-Mail",
         "jetzt diese FiBu-Sätze per E-Mail an den Steuerberater schicken"},
        {"Grips", "nach Grips exportieren", "jetzt FiBu-Sätze zur Grips Buchhaltung exportieren", "Grips starten",
         "jetzt Grips starten, um Buchungen zu sehen"},
        {"Banana", "zu Banana exportieren", "jetzt FiBu-Sätze zur Banana Buchhaltung exportieren", "Banana starten",
         "jetzt Banana starten, um Buchungen zu sehen"},
        {"DATEVCSV", "DATEV exportieren", "jetzt Buchungen für den Steuerberater erstellen", "DATEV per Email",
         "jetzt Buchungen per E-Mail an den Steuerberater schicken"},
        {"FlexFibu", "FlexExport", "jetzt Buchungen erstellen", "per Email", "jetzt Buchungen per E-Mail verschicken"},
    };
    for (const TKnopf& k : kKnoepfe) {
        if (sFiBuSystem != QLatin1String(k.system)) continue;
        btnDiskette->setText(_(k.lauf));
        btnDiskette->setToolTip(_(k.laufTipp));
        btnEMail->setText(_(k.zweiter));
        btnEMail->setToolTip(_(k.zweiterTipp));
    }
    const bool grips = sFiBuSystem == QLatin1String("Grips");
    // The protocol button exists only for the DATEV converter, and Grips has no overview of runs.
    btnProtokoll->setVisible(sFiBuSystem == QLatin1String("DATEV"));
    btnUebersicht->setVisible(!grips);
    // FlexFibu has no mail of its own: the file is the user's to pass on.
    btnEMail->setEnabled(sFiBuSystem != QLatin1String("FlexFibu"));
}

TFibuOptions TfrmFiBu::optionen() const
{
    TFibuOptions o;
    // Ist taxation is passed as 1 and Soll as 0.
    o.istVersteuerung = rbIst->isChecked() ? 1 : 0;
    o.zeitraum = zeitraum.zeitraumText();
    return o;
}

TFiBuEinstellungen TfrmFiBu::einstellungen() const
{
    // Loads the settings for the current from and to dates on every call, so they follow any
    // period change.
    return fiBuEinstellungen(*DBase, zeitraum.von(), zeitraum.bis());
}

void TfrmFiBu::monatGewaehlt()
{
    // Takes all three box states, then lets setzeZeitraum normalise them.
    zeitraum.haken = {chkDat1->isChecked(), chkDat2->isChecked(), chkDat3->isChecked()};
    setzeZeitraum();
}

void TfrmFiBu::setzeZeitraum()
{
    if (m_aufbau) return;
    // The period may adjust its own marks before they are shown. The signal blockers keep the box
    // updates from emitting signals back into the handlers.
    zeitraum.schliesseLuecke();
    QCheckBox* boxen[3] = {chkDat1, chkDat2, chkDat3};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker sperre(boxen[i]);
        boxen[i]->setText(zeitraum.titel(i));
        boxen[i]->setChecked(zeitraum.haken[size_t(i)]);
    }
    // An empty period shows a hint instead of a date range.
    lblZeitraum->setText(zeitraum.leer() ? _("bitte einstellen (s.o.)")
                                         : datumZuText(zeitraum.von()) + QStringLiteral(" - ") + datumZuText(zeitraum.bis()));
    fuelleFiBuListe();
}

void TfrmFiBu::fuelleFiBuListe()
{
    if (m_aufbau) return;
    TFiBuAnsicht ansicht;
    ansicht.geschriebeneZeigen = chkGeschriebene->isChecked();
    ansicht.erneut = chkErneut->isChecked();
    ansicht.korrigieren = chkKorrigieren->isChecked();
    ansicht.brutto = chkBruttoAnzeige->isChecked();
    ansicht.anzeige = cmbAnzeige->currentIndex();
    // An exception is shown as a message. Because the assignment sits inside the lambda, a failed
    // check leaves the previous m_pruefung in place.
    fuehreAusMitFehlerMeldung([&] { m_pruefung = ::fuelleFiBuListe(*DBase, optionen(), ansicht, einstellungen()); });
    // The faulty rows shown after a refused run are mended: the list shows
    // again what it showed before (choosing it fills it anew).
    if (m_anzeigeVorDenFehlern >= 0 && m_pruefung.fehlerhaft == 0) {
        cmbAnzeige->setCurrentIndex(m_anzeigeVorDenFehlern);
        return;
    }
    zeigeZeilen();
}

void TfrmFiBu::zeigeZeilen()
{
    // The selection is remembered by the hidden ID, because clear() deletes every item.
    const QString gewaehlt = lstvFiBu->currentItem() ? lstvFiBu->currentItem()->text(fsId) : QString();
    lstvFiBu->clear();
    const QColor gruen(0, 128, 0), grau(128, 128, 128), rot(255, 0, 0), braun(160, 90, 0);
    QList<QTreeWidgetItem*> eintraege;
    for (const TFiBuPruefZeile& z : std::as_const(m_pruefung.zeilen)) {
        auto* e = new QTreeWidgetItem(z.spalten);
        // Colour priority: written grey, then faulty red, then skipped brown, else green.
        const QColor farbe = z.geschrieben ? grau : z.fehlerhaft ? rot : z.ausgelassen ? braun : gruen;
        for (int i = 0; i < fsAnzahl; ++i) {
            e->setForeground(i, farbe);
            e->setTextAlignment(i, kSpalten[i].ausrichtung | Qt::AlignVCenter);
        }
        // Payment rows stand out in bold, with an arrow before the record number.
        if (z.art == baZahlung) {
            QFont fett = e->font(0);
            fett.setBold(true);
            for (int i = 0; i < fsAnzahl; ++i) e->setFont(i, fett);
            e->setText(fsSatzNr, QStringLiteral("→ ") + e->text(fsSatzNr));
        }
        // The row kind and record id are stored for oeffneZeile.
        e->setData(0, Qt::UserRole, z.art);
        e->setData(0, Qt::UserRole + 1, z.satzId);
        eintraege << e;
    }
    lstvFiBu->addTopLevelItems(eintraege);
    // Columns widen to the texts in view; nothing is cut.
    for (int i = 0; i < fsAnzahl; ++i) {
        if (lstvFiBu->isColumnHidden(i)) continue;
        const int vorher = lstvFiBu->columnWidth(i);
        lstvFiBu->resizeColumnToContents(i);
        if (lstvFiBu->columnWidth(i) < vorher) lstvFiBu->setColumnWidth(i, vorher);
    }
    // Reselects the item whose ID matches the remembered one. If several match, the last wins; if
    // none match, nothing is selected.
    for (QTreeWidgetItem* e : std::as_const(eintraege))
        if (e->text(fsId) == gewaehlt) lstvFiBu->setCurrentItem(e);
    QString titel = _("FiBu") + QLatin1Char(' ') +
                    _("< %1 > %2 angezeigt").arg(QString::number(eintraege.size()), _("Rechnungs-Sätze"));
    // The fault count appears only in the "all" view.
    if (cmbAnzeige->currentIndex() == 0) titel += _(", davon %1 fehlerhaft").arg(m_pruefung.fehlerhaft);
    titel += QLatin1Char(' ') + (KasseInFiBu == 1 ? _("(mit Kassenbuch)") : _("(ohne Kassenbuch)"));
    setWindowTitle(titel);
}

void TfrmFiBu::oeffneZeile()
{
    QTreeWidgetItem* e = lstvFiBu->currentItem();
    if (!e) return;
    const qint64 id = e->data(0, Qt::UserRole + 1).toLongLong();
    // Kinds from baKasseEin upward are cash entries and open the cash entry dialog, followed by a
    // refill. Other kinds open the order's context in the orders window.
    if (e->data(0, Qt::UserRole).toInt() >= baKasseEin) {
        zeigeDialog(QStringLiteral("KassenEintrag"), this, id);
        fuelleFiBuListe();
    } else {
        zeigeKontextIn(kFensterVorgaenge, TAuftragKontext{TAuftragKontextArt::FiBu, id}.text());
    }
}

void TfrmFiBu::btnKontenAnbindenClick()
{
    const TStandardkonten konten = ladeStandardkonten(*DBase);
    const QString maengel = standardkontenMaengel(konten, KasseInFiBu == 1);
    // When a default account is lacking, the shortcomings are shown with the menu path and nothing
    // is bound.
    if (!maengel.isEmpty()) {
        zeigeFehler(maengel + _("* Menü: \"Optionen\" -> \"FiBu\" -> \"Kontenrahmen\""));
        return;
    }
    const QString frage =
        _("Möchten Sie\n\n- an alle kontolosen Rechnungs-Sätze das Standardkonto ' %1 '\n\n"
          "- an alle kontolosen verbuchten Rechnungs-Sätze (OPOS) das Standardkonto ' %2 '\n\n"
          "- an alle kontolosen Kassenbuch-Sätze das Standardkonto ' %3 '\n\nanbinden?")
            .arg(QString::number(konten.erloese), QString::number(konten.buchen), QString::number(konten.kasse));
    if (!frageJaNein(frage)) return;
    TKontenAnbindung a;
    if (!fuehreAusMitFehlerMeldung([&] { a = bindeStandardkontenAn(*DBase, konten); })) return;
    // Shows a breakdown when any account was bound; otherwise it reports that all accounts are in
    // order.
    if (a.summe() > 0)
        zeigeInfo(_("%1 Rechnungs-Sätz(e) geändert.\n\ndavon\n\n%2 Kont(en) (Rechnungen, Barzahlungs-Vorgänge),\n"
                    "%3 Kont(en) (verbuchte Rechnungen),\n%4 Kont(en) (Kasse)")
                      .arg(QString::number(a.summe()), QString::number(a.rechnungen), QString::number(a.verbucht),
                           QString::number(a.kasse)));
    else
        zeigeInfo(_("Alle Konten okay!\n\n%1 Rechnungs-Sätze geändert.").arg(QString::number(a.rechnungen)));
    fuelleFiBuListe();
}

void TfrmFiBu::btnDatevClick()
{
    // DATEV and DATEVCSV both open the DATEV settings; FlexFibu opens nothing, matching its
    // disabled button.
    if (sFiBuSystem == QLatin1String("Grips")) fuehreBefehlAus(QStringLiteral("mnuGrips1"));
    else if (sFiBuSystem == QLatin1String("Banana")) fuehreBefehlAus(QStringLiteral("mnuBanana1"));
    else if (sFiBuSystem != QLatin1String("FlexFibu")) fuehreBefehlAus(QStringLiteral("mnuDatev1"));
}

void TfrmFiBu::btnProtokollClick()
{
    const QString datei = pfadOhneGrossKlein(mitSchraegstrich(datevOrdner()), QStringLiteral("Damo32.prt"));
    // Reports when no protocol exists yet, rather than showing an empty text.
    if (!QFileInfo(datei).isFile()) {
        zeigeInfo(_("Noch keine Protokoll-Datei erstellt!"));
        return;
    }
    zeigeInfo(dateiText(datei));
}

bool TfrmFiBu::fuehreLaufAus(const QString& frage, TFiBuErgebnis& ergebnis)
{
    // The order is fixed: the obstacle check, then the question, the export and the result check.
    // Only a run that passes all four marks the written records as shown.
    const QString hindernis = laufHindernis(m_pruefung, einstellungen(), chkErneut->isChecked());
    if (!hindernis.isEmpty()) {
        // The message points at the faulty rows: the list shows just them.
        if (m_pruefung.fehlerhaft > 0 && !chkErneut->isChecked() && cmbAnzeige->currentIndex() != 2) {
            const int vorher = cmbAnzeige->currentIndex();
            cmbAnzeige->setCurrentIndex(2);
            m_anzeigeVorDenFehlern = vorher;
        }
        zeigeInfo(hindernis);
        return false;
    }
    if (!frageJaNein(frage)) return false;
    if (!fuehreAusMitFehlerMeldung([&] { ergebnis = exportiereFiBu(*DBase, optionen(), chkErneut->isChecked(), einstellungen()); }))
        return false;
    if (!ergebnis.ok) {
        zeigeFehler(ergebnis.meldung);
        return false;
    }
    // The list now shows what was handed over.
    chkGeschriebene->setChecked(true);
    fuelleFiBuListe();
    return true;
}

QString TfrmFiBu::laufMeldung(const TFiBuErgebnis& e) const
{
    // The converter's run names its run folder, where its results lie;
    // every other run the booking file it wrote.
    const QString wo = sFiBuSystem == QLatin1String("DATEV") && !e.laufVerz.isEmpty() ? e.laufVerz : e.datei;
    QString text = _("Der FiBu-Lauf ist abgeschlossen.") + QStringLiteral("\n\n") +
                   _("Es wurden %1 Sätze geschrieben.").arg(e.anzahl) + QStringLiteral("\n\n(") +
                   QDir::toNativeSeparators(wo) + QLatin1Char(')');
    // Each count is appended only when it is non-zero, with singular or plural text chosen by
    // anzahlText.
    if (e.ausgelassen > 0)
        text += QStringLiteral("\n\n") + anzahlText(e.ausgelassen, "%1 Satz ohne Kunde oder Lieferant wurde nicht übergeben.",
                                                    "%1 Sätze ohne Kunde oder Lieferant wurden nicht übergeben.")
                                             .arg(e.ausgelassen);
    if (e.ohnePosten > 0)
        text += QStringLiteral("\n\n") + anzahlText(e.ohnePosten, "%1 Vorgang ohne Positionen wurde nicht übergeben.",
                                                    "%1 Vorgänge ohne Positionen wurden nicht übergeben.")
                                             .arg(e.ohnePosten);
    if (e.ersetzt > 0)
        text += QStringLiteral("\n\n") +
                anzahlText(e.ersetzt,
                           "In %1 Zeile standen Zeichen, die es in der Zeichentabelle Windows-1252 nicht gibt; jedes "
                           "wurde durch ein \"?\" ersetzt.",
                           "In %1 Zeilen standen Zeichen, die es in der Zeichentabelle Windows-1252 nicht gibt; jedes "
                           "wurde durch ein \"?\" ersetzt.")
                    .arg(e.ersetzt);
    // The closing line depends on the system. DATEVCSV matches none of these and gets no closing
    // line.
    if (sFiBuSystem == QLatin1String("DATEV"))
        text += QStringLiteral("\n\n") + _("Datenträger-Nr. %1").arg(e.datentraegerNr);
    else if (sFiBuSystem == QLatin1String("Grips"))
        text += QStringLiteral("\n\n") + _("Sie können jetzt die Grips-Buchhaltung starten.");
    else if (sFiBuSystem == QLatin1String("Banana"))
        text += QStringLiteral("\n\n") + _("Sie können jetzt die Banana-Buchhaltung starten.");
    else if (sFiBuSystem == QLatin1String("FlexFibu"))
        text += QStringLiteral("\n\n") + _("Sie können jetzt Ihre Buchhaltung starten.");
    if (!e.warnung.isEmpty()) text += QStringLiteral("\n\n") + e.warnung;
    return text;
}

void TfrmFiBu::btnDisketteClick()
{
    // Only the converter's run is a DATEV run; DATEV-CSV exports its file
    // as the other programs do.
    const QString frage = sFiBuSystem == QLatin1String("DATEV") ? _("Möchten Sie jetzt den DATEV-Lauf starten?")
                                                                : _("Möchten Sie die Sätze jetzt exportieren?");
    TFiBuErgebnis ergebnis;
    if (!fuehreLaufAus(frage, ergebnis)) return;
    // A run with a warning is reported in a warning box, otherwise in an info box.
    if (ergebnis.warnung.isEmpty())
        zeigeInfo(laufMeldung(ergebnis));
    else
        zeigeWarnung(laufMeldung(ergebnis));
}

void TfrmFiBu::btnEMailClick()
{
    // For Grips and Banana, the second button starts their program. A missing file or a failed
    // start shows an error, and no run takes place.
    if (sFiBuSystem == QLatin1String("Grips") || sFiBuSystem == QLatin1String("Banana")) {
        const QString programm = sFiBuSystem == QLatin1String("Grips") ? gripsProgramm() : bananaProgramm();
        if (!QFileInfo(programm).isFile() || !starteUndPruefe(programm, {}, 1000))
            zeigeFehler(_("Das Programm %1 kann nicht gestartet werden.").arg(QDir::toNativeSeparators(programm)));
        return;
    }
    // Only DATEV and DATEVCSV send mail; any other system does nothing here.
    if (!sFiBuSystem.startsWith(QStringLiteral("DATEV"))) return;
    const TDatevBerater berater = ladeDatevBerater(*DBase);
    if (berater.email.isEmpty()) {
        zeigeInfo(_("Geben Sie zuerst die E-Mail Adresse Ihres Beraters ein") + QLatin1Char('\n') +
                  _("Menü \"Optionen\" -> \"FiBu\" -> \"Einstellungen ( DATEV )\""));
        return;
    }
    // Checked before the run: a run whose files could not go out would
    // leave its records marked as handed over.
    if (Mandant.email.trimmed().isEmpty()) {
        zeigeInfo(_("Geben Sie zuerst Ihre E-Mail Adresse (Menü \"Datei\" -> \"Mandant(en)\")"));
        return;
    }
    TFiBuErgebnis ergebnis;
    if (!fuehreLaufAus(_("Möchten Sie jetzt den DATEV-Lauf starten?"), ergebnis)) return;
    TMail mail;
    mail.empfaenger = berater.email;
    mail.betreff = _("FiBu-Daten von %1").arg(Mandant.vollerName);
    const QDir lauf(ergebnis.laufVerz);
    // The attachments are the converter's files for DATEV or the CSV files for DATEVCSV, each only
    // if it exists in the run folder. For DATEV, the protocol text also becomes the mail body.
    const QStringList namen = sFiBuSystem == QLatin1String("DATEV")
                                  ? QStringList{QStringLiteral("Damo32.prt"), QStringLiteral("EV01"),
                                                QStringLiteral("ED00001"), QStringLiteral("ED00002")}
                                  : QStringList{QStringLiteral("deb_kred.txt"), QStringLiteral("buchung.csv")};
    for (const QString& name : namen)
        if (lauf.exists(name)) mail.anhaenge << lauf.filePath(name);
    if (sFiBuSystem == QLatin1String("DATEV")) mail.text = dateiText(lauf.filePath(QStringLiteral("Damo32.prt")));
    QString fehler;
    // The run has already happened at this point, so a failed handover still shows the run
    // message, followed by the reason.
    if (gibAnMailprogramm(mail, &fehler)) {
        const QString text = laufMeldung(ergebnis) + QStringLiteral("\n\n")
                             + _("Die Dateien wurden Ihrem E-Mail-Programm übergeben. Prüfen Sie dort die Nachricht "
                                 "und senden Sie sie ab.");
        if (ergebnis.warnung.isEmpty())
            zeigeInfo(text);
        else
            zeigeWarnung(text);
    } else
        zeigeFehler(laufMeldung(ergebnis) + QStringLiteral("\n\n") +
                    _("Die E-Mail konnte nicht übergeben werden: %1").arg(fehler));
}

void TfrmFiBu::speichereEinstellungen()
{
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(kAbschnittFiBu, QStringLiteral("brutto"), chkBruttoAnzeige->isChecked() ? 1 : 0);
    // Stores 1 for Soll, matching the constructor, which checks rbSoll on 1.
    ini.schreibeInt(kAbschnittFiBu, QStringLiteral("versteuerung"), rbIst->isChecked() ? 0 : 1);
    ini.speichere();
}

void registriereFiBu()
{
    // Registers the window with the finance module.
    registriereFenster(TModul::Finanzen, frmFiBu);
}
