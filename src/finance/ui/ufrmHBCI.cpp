/*
 * Matches the payments of a bank statement file against the open invoices and books them. The
 * constructor builds both lists, loads the structure file named in the main ini (or the default
 * under the data folder), and shows the invoices with an empty statement. Loading a statement
 * reads it through that structure, flags rows already booked in the database, reloads the invoices
 * and runs the automatic matching before both lists are redrawn; manual assignment, marking, the
 * cash dialog and booking each change m_rechnungen or m_auszug and then redraw. Each list item
 * keeps in column 0's UserRole the index of its invoice or statement row, so the lists must be
 * rebuilt whenever those vectors change.
 */
#include "ufrmHBCI.h"

#include "auftragFensterU.h"
#include "bankDateiU.h"
#include "bankGebuchtU.h"
#include "uAnzahlText.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uFarben.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterRegeln.h"
#include "uFormat.h"
#include "uFuellen.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uIcons.h"
#include "uIni.h"
#include "uListenExport.h"
#include "uProzess.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "ufrmKasseNeu2.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTime>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

// Held by QPointer, so it reads null once the window is deleted; registriereHBCI hands it to the
// window registry.
QPointer<TfrmHBCI> frmHBCI;

namespace {

// The ini section under which this window reads and writes all its keys in the main ini file.
const QString kAllgemein = QStringLiteral("Allgemein");
constexpr TFarbe kGruen = 6487984;         // matched and marked for booking; a loaded statement
constexpr TFarbe kGrau = 0x808080;         // the panel left of "ZUWEISEN"
const QColor kGelb(0xFF, 0xFF, 0xA0);      // matched, not marked
const QColor kSilber(0xC0, 0xC0, 0xC0);    // booked

// The invoice list's columns; the hidden ones carry what the matching and
// the booking refer to.
enum TRechnungsSpalte {
    // The enumerators' values are the logical column numbers, so their order must match the header
    // labels set in the constructor; rMahngebuehr is the last logical column even though the
    // header shows it elsewhere.
    rBezeichnung, rId, rTermin, rNummer, rRechnungsNr, rPunkte, rBetrag, rSkonto, rDruckAm, rBezahlt, rBezahltAm,
    rTage, rWhr, rWaehrungsflag, rHbci, rHbciWhr, rKunde, rBuchId, rBuchHash,
    rMahngebuehr   // shown beside the amount
};

// What an invoice's picture says, for its tooltip.
QString bildText(int bild)
{
    // Any value outside the listed pictures gets an empty tooltip.
    switch (TAuftragsBild(bild)) {
    case TAuftragsBild::Auftrag: return _("nicht abgerechnet");
    case TAuftragsBild::Rechnung: return _("abgerechnet, nicht bezahlt");
    case TAuftragsBild::Geld: return _("Zahlung aus dem Kontoauszug zugeordnet");
    case TAuftragsBild::KasseEin: return _("bar bezahlt (Kasse)");
    case TAuftragsBild::Fibu: return _("an die Buchhaltung übergeben");
    default: return {};
    }
}

QIcon bildIcon(int bild)
{
    // The index is checked against the icon name table; a negative or too large value gives a null
    // icon, so the row shows no picture.
    return bild >= 0 && bild < int(aAuftragsBildNamen.size()) ? QIcon(ladeIcon(QLatin1String(aAuftragsBildNamen[size_t(bild)])))
                                                              : QIcon();
}

QString strukturVorgabe()
{
    // Used only when the main ini has no HBCIini entry.
    return sDatenPfad + QStringLiteral("hbci/hbci.ini");
}

// A small panel of one colour beside "ZUWEISEN".
QFrame* farbFeld(const char* name, TFarbe farbe)
{
    // Auto-fill is needed for the palette's window colour to be painted; the width is scaled like
    // the rest of the window.
    auto* feld = new QFrame;
    feld->setObjectName(QLatin1String(name));
    feld->setFrameShape(QFrame::Panel);
    feld->setFrameShadow(QFrame::Raised);
    feld->setFixedWidth(skaliere(14));
    feld->setAutoFillBackground(true);
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Window, zuQColor(farbe));
    feld->setPalette(palette);
    return feld;
}

QTreeWidget* neueListe(const QString& name)
{
    // A flat list whose rows are selected whole and cannot be edited in place; both lists of the
    // window are made by it.
    auto* liste = new QTreeWidget;
    liste->setObjectName(name);
    liste->setRootIsDecorated(false);
    liste->setUniformRowHeights(true);
    liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return liste;
}

QString terminText(const TOffeneRechnung& r)
{
    // A termin of 0 means no date and gives an empty cell. The time is a fraction of a day turned
    // into seconds: 0.5 gives 43200 s, shown as "12:00"; a time of 0 is left out.
    if (r.termin == 0)
        return {};
    QString text = datumZuText(r.termin);
    if (r.uhrzeit != 0)
        text += QLatin1Char(' ') + QTime(0, 0).addSecs(int(std::lround(r.uhrzeit * 86400.0))).toString(QStringLiteral("hh:mm"));
    return text;
}

QString tageText(const TOffeneRechnung& r)
{
    // Days from printing to payment; the print date carries a fraction of the day, which floor
    // drops. Example: printed at day 100.75, paid on day 110, gives 110 − 100 = 10. Without a
    // valid payment date or a print date the cell stays empty; a negative count is coloured red by
    // zeigeRechnungen.
    if (!r.zahlungsdatum.isValid() || r.gedrucktam <= 0)
        return {};
    return QString::number(qRound(tagesnummerAusDatum(r.zahlungsdatum) - std::floor(r.gedrucktam)));
}

}  // namespace

TfrmHBCI::TfrmHBCI(QWidget* parent) : TArbeitsfenster(parent, QStringLiteral("frmHBCI"), sTabWort)
{
    setWindowIcon(ladeIcon(QStringLiteral("HBCI")));
    cmbKonto = new QComboBox;
    cmbKonto->setObjectName(QStringLiteral("cmbKonto"));
    cmbKonto->setEditable(true);
    cmbZahlungsart = new QComboBox;
    cmbZahlungsart->setObjectName(QStringLiteral("cmbZahlungsart"));
    fuelleZCombo(QStringLiteral("zzahlungsart"), cmbZahlungsart);
    // The combo is filled from the zzahlungsart table; "Überweisung" is preselected, and if it is
    // missing findText gives −1, which qMax turns into the first entry.
    cmbZahlungsart->setCurrentIndex(qMax(0, cmbZahlungsart->findText(QStringLiteral("Überweisung"))));

    editBuchdatei = new QLineEdit;
    editBuchdatei->setObjectName(QStringLiteral("editBuchdatei"));
    // The path is set only by ladeBuchungsdatei, never typed, so what it shows is always a file
    // that was read.
    editBuchdatei->setReadOnly(true);
    btnBuchDatei = new QPushButton(QStringLiteral("..."));
    btnBuchDatei->setObjectName(QStringLiteral("btnBuchDatei"));
    editStrukt = new QLineEdit;
    editStrukt->setObjectName(QStringLiteral("editStrukt"));
    // Filled by ladeStruktur from the chosen or stored structure file.
    editStrukt->setReadOnly(true);
    btnStruktDatei = new QPushButton(QStringLiteral("..."));
    btnStruktDatei->setObjectName(QStringLiteral("btnStruktDatei"));
    lblStrukturdatei = new QLabel(_("Strukturdatei"));
    btnZeigeBuchDatei = new QPushButton(_("zeige"));
    btnZeigeBuchDatei->setObjectName(QStringLiteral("btnZeigeBuchDatei"));
    btnZeigeBuchDatei->setToolTip(_("Buchungsdatei im Texteditor zeigen"));
    btnEditStruktDatei = new QPushButton(_("Edit."));
    btnEditStruktDatei->setObjectName(QStringLiteral("btnEditStruktDatei"));
    btnEditStruktDatei->setToolTip(_("Strukturdatei im Texteditor bearbeiten"));

    auto* kopf = new QGridLayout;
    kopf->addWidget(new QLabel(_("Konto")), 0, 0);
    kopf->addWidget(cmbKonto, 0, 1);
    kopf->addWidget(new QLabel(_("Zahlungsart")), 0, 2);
    kopf->addWidget(cmbZahlungsart, 0, 3);
    lblBuchungsdatei = benannt(new QLabel(_("Buchungsdatei")), "lblBuchungsdatei");
    kopf->addWidget(lblBuchungsdatei, 1, 0);
    kopf->addWidget(editBuchdatei, 1, 1, 1, 3);
    kopf->addWidget(btnBuchDatei, 1, 4);
    kopf->addWidget(btnZeigeBuchDatei, 1, 5);
    kopf->addWidget(lblStrukturdatei, 2, 0);
    kopf->addWidget(editStrukt, 2, 1, 1, 3);
    kopf->addWidget(btnStruktDatei, 2, 4);
    kopf->addWidget(btnEditStruktDatei, 2, 5);
    kopf->setColumnStretch(1, 1);
    kopf->setColumnStretch(3, 1);

    lstvAuftraege = neueListe(QStringLiteral("lstvAuftraege"));
    lstvAuftraege->setHeaderLabels({_("Bezeichnung"), _("ID"), _("Termin"), _("Vorgangs-Nr."), _("Rechnungs-Nr"),
                                    _("HBCI-Quali"), _("Betrag"), _("Skonto"), _("Druck am"), _("Bezahlt"),
                                    _("Bezahlt am"), _("Tage"), _("Whr."), _("Währungsflag"), _("HBCI bez."),
                                    _("Whr."), _("Kunde"), _("Buch_ID"), _("Buch_Hash"), _("Mahngeb.")});
    // The hidden columns still hold their texts, filled by zeigeRechnungen for the matching and
    // booking data.
    for (const int s : {rId, rTermin, rRechnungsNr, rWaehrungsflag, rBuchId, rBuchHash})
        lstvAuftraege->setColumnHidden(s, true);
    // Only the visual position moves; every setText and setForeground still uses the logical index
    // rMahngebuehr.
    lstvAuftraege->header()->moveSection(rMahngebuehr, rBetrag + 1);
    lstvAuftraege->headerItem()->setToolTip(rMahngebuehr, _("Mahngebühr, die mit der Rechnung offen ist"));
    lstvAuftraege->headerItem()->setToolTip(
        rBezeichnung, _("Symbol: nicht abgerechnet, abgerechnet, bar bezahlt, an die Buchhaltung übergeben; "
                        "nach dem Zuordnen: Zahlung zugeordnet"));
    lstvBuchungen = neueListe(QStringLiteral("lstvBuchungen"));
    // The menu itself is built on each request in the handler connected below.
    lstvBuchungen->setContextMenuPolicy(Qt::CustomContextMenu);
    pnlBTop = new QLabel(_("Laden Sie eine Buchungsdatei"));
    pnlBTop->setObjectName(QStringLiteral("pnlBTop"));
    pnlBTop->setAutoFillBackground(true);
    pnlBTop->setMargin(skaliere(3));
    auto* links = new QWidget;
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->addWidget(new QLabel(_("Rechnungen")));
    linksLayout->addWidget(lstvAuftraege);
    auto* rechts = new QWidget;
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addWidget(pnlBTop);
    rechtsLayout->addWidget(lstvBuchungen);
    auto* teiler = new QSplitter;
    teiler->addWidget(links);
    teiler->addWidget(rechts);

    btnZuweisen = new QPushButton(_("ZUWEISEN"));
    btnZuweisen->setObjectName(QStringLiteral("btnZuweisen"));
    btnF5 = new QPushButton(_("Aktualisieren"));
    btnF5->setObjectName(QStringLiteral("btnF5"));
    btnF5->setToolTip(_("Rechnungen aktualisieren"));
    btnBuchen = new QPushButton(_("Buchen"));
    btnBuchen->setObjectName(QStringLiteral("btnBuchen"));
    btnBuchen->setToolTip(_("Jetzt alle gewählten Rechnungen verbuchen!"));
    btnExport = new QToolButton;
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setText(_("Export"));
    // The lambda runs when the menu is used, so the export takes the statement rows as they are
    // then, not as at construction.
    btnExport->setMenu(erzeugeExportMenue(btnExport, [this] { return exportListe(lstvBuchungen, tabTitel()); }));
    btnExport->setPopupMode(QToolButton::InstantPopup);
    btnHilfe = new QPushButton(QStringLiteral("?"));
    btnHilfe->setObjectName(QStringLiteral("btnHilfe"));
    btnHilfe->setVisible(hilfeInSprache());
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(32); });
    btnQuit = new QPushButton(_("Abbrechen"));
    btnQuit->setObjectName(QStringLiteral("btnQuit"));
    lblInfo = new QLabel;
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    pnlGrau = farbFeld("pnlGrau", kGrau);
    pnlGruen = farbFeld("pnlGruen", kGruen);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(pnlGrau);
    knoepfe->addWidget(btnZuweisen);
    knoepfe->addWidget(pnlGruen);
    knoepfe->addWidget(btnF5);
    knoepfe->addWidget(btnBuchen);
    knoepfe->addWidget(btnExport);
    knoepfe->addWidget(lblInfo, 1);
    knoepfe->addWidget(btnHilfe);
    knoepfe->addWidget(btnQuit);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(kopf);
    haupt->addWidget(teiler, 1);
    haupt->addLayout(knoepfe);
    resize(skaliere(1100), skaliere(560));
    // Both lists are registered with merkeSpaltenbreiten; the statement list's stored widths are
    // applied later in zeigeBuchungen, once its columns exist.
    merkeSpaltenbreiten(lstvAuftraege);
    merkeSpaltenbreiten(lstvBuchungen);

    connect(btnBuchDatei, &QPushButton::clicked, this, &TfrmHBCI::waehleBuchungsdatei);
    connect(btnStruktDatei, &QPushButton::clicked, this, &TfrmHBCI::waehleStruktur);
    connect(btnZeigeBuchDatei, &QPushButton::clicked, this, [this] { oeffneImEditor(editBuchdatei->text()); });
    connect(btnEditStruktDatei, &QPushButton::clicked, this, [this] { oeffneImEditor(editStrukt->text()); });
    connect(btnF5, &QPushButton::clicked, this, &TfrmHBCI::aktualisiere);
    connect(btnZuweisen, &QPushButton::clicked, this, &TfrmHBCI::weiseZuVonHand);
    connect(btnBuchen, &QPushButton::clicked, this, &TfrmHBCI::buche);
    connect(btnQuit, &QPushButton::clicked, this, [this] { schliesseFenster(); });
    connect(lstvBuchungen, &QTreeWidget::itemClicked, this, [this] { folgeBuchung(); });
    connect(lstvAuftraege, &QTreeWidget::itemClicked, this, [this] { folgeRechnung(); });
    connect(lstvBuchungen, &QTreeWidget::itemDoubleClicked, this, [this] { inDieKasse(); });
    connect(lstvAuftraege, &QTreeWidget::itemDoubleClicked, this, [this] { zeigeZahlendeZeilen(); });
    // Only the check box in column 0 changes the invoice's booking mark; the index from UserRole
    // is bounds-checked against m_rechnungen. zeigeRechnungen blocks this signal while it sets the
    // check states itself.
    connect(lstvAuftraege, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int spalte) {
        const int r = item->data(0, Qt::UserRole).toInt();
        if (spalte == 0 && r >= 0 && r < m_rechnungen.size())
            m_rechnungen[r].zumBuchen = item->checkState(0) == Qt::Checked;
    });
    // The menu lives on the stack and exec blocks until an entry is chosen or the menu is closed;
    // every entry works on the current statement row.
    connect(lstvBuchungen, &QWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
        QMenu menue(this);
        menue.addAction(_("markieren"), this, [this] { markiere(true); });
        menue.addAction(_("Markierung aufheben"), this, [this] { markiere(false); });
        menue.addAction(_("Kasse: neuen Ausgang anlegen"), this, &TfrmHBCI::inDieKasse);
        menue.exec(lstvBuchungen->viewport()->mapToGlobal(punkt));
    });

    const TIniDatei ini(sIniDatei);
    // The structure must be loaded before any statement is read, because leseBankAuszugDatei reads
    // the file through it.
    ladeStruktur(ini.liesText(kAllgemein, QStringLiteral("HBCIini"), strukturVorgabe()));
    fuelleRechnungen();
    // With no statement loaded the list gets only the REST column.
    zeigeBuchungen();
    // Hides the matching and booking controls until a statement is loaded.
    zeigeDateiGeladen(false);
    // Widths that fit the invoices, unless the user's stored ones replace them.
    for (int s = 0; s < lstvAuftraege->columnCount(); ++s)
        lstvAuftraege->resizeColumnToContents(s);
}

// Whatever value filter holds after the file dialog is stored back, together with the chosen
// folder, so the next call opens with both again.
void TfrmHBCI::waehleBuchungsdatei()
{
    TIniDatei ini(sIniDatei);
    int filter = ini.liesInt(kAllgemein, QStringLiteral("HBCI_filtIndex"), 0);
    // The folder used last, else the statements' folder of the data folder;
    // the first filter shows every kind of statement the window reads.
    QString ordner = ini.liesText(kAllgemein, QStringLiteral("HBCI_buchdir"));
    if (ordner.isEmpty()) ordner = sDatenPfad + QStringLiteral("hbci/");
    const QString pfad = dialoge().dateiOeffnenMitFilter(
        _("Buchungsdatei"), ordner,
        _("Kontoauszüge (*.csv *.txt *.kto *.mt940 *.sta)") + QStringLiteral(";;") +
            _("CSV-Datei (*.csv);;Textdatei (*.txt);;Konto-Auszug (*.kto);;Konto-Auszug (*.mt940 *.sta);;Alle Dateien (*)"),
        filter);
    // A cancelled dialog stores nothing and leaves the loaded statement as it is.
    if (pfad.isEmpty())
        return;
    // Stored with a trailing slash, like the default folder used when the key is empty.
    ini.schreibeText(kAllgemein, QStringLiteral("HBCI_buchdir"), QFileInfo(pfad).absolutePath() + QLatin1Char('/'));
    ini.schreibeInt(kAllgemein, QStringLiteral("HBCI_filtIndex"), filter);
    ini.speichere();
    ladeBuchungsdatei(pfad);
}

// The dialog starts in the folder of the structure file shown now.
void TfrmHBCI::waehleStruktur()
{
    const QString pfad = dialoge().dateiOeffnen(_("Strukturdatei"), QFileInfo(editStrukt->text()).absolutePath(),
                                                _("Struktur-Datei (*.ini)"));
    if (pfad.isEmpty())
        return;
    TIniDatei ini(sIniDatei);
    ini.schreibeText(kAllgemein, QStringLiteral("HBCIini"), pfad);
    // Which structure belongs to the folder of the statement loaded now; a
    // folder whose name would break the ini line is left out.
    const QString buchdatei = editBuchdatei->text();
    // Example: a statement at /daten/bank/a.csv writes the key "HBCI_/daten/bank/" with the
    // structure's path as its value; with no statement loaded only HBCIini is written.
    const QString ordner = buchdatei.isEmpty() ? QString() : QFileInfo(buchdatei).absolutePath() + QLatin1Char('/');
    if (!ordner.isEmpty() && !ordner.contains(QLatin1Char('=')) && !ordner.contains(QLatin1Char('[')))
        ini.schreibeText(kAllgemein, QStringLiteral("HBCI_") + ordner, pfad);
    ini.speichere();
    ladeStruktur(pfad);
    // The rows were read by the structure before: the statement is read
    // again when it is chosen again.
    leereBuchungen();
}

// An empty path or a file that no longer exists is ignored without a message.
void TfrmHBCI::oeffneImEditor(const QString& pfad)
{
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return;
    // The user picked the file himself, so it may lie anywhere.
    if (!oeffneGewaehlteDatei(pfad))
        dialoge().meldung(TMeldungsArt::Warnung,
                          formatiere(_("Die Datei %s kann nicht geöffnet werden: kein Programm ist für sie eingerichtet "
                                       "oder sie ist ein Programm."),
                                     {pfad}),
                          tabTitel());
}

// The result is used even when the file is missing: vorhanden turns the label red and the errors
// are listed in a warning. The account combo gets the single entry "name account" from the
// structure; it stays editable, and buche passes its current text.
void TfrmHBCI::ladeStruktur(const QString& pfad)
{
    m_struktur = ladeBankStruktur(pfad);
    editStrukt->setText(pfad);
    editStrukt->setToolTip(pfad);
    lblStrukturdatei->setStyleSheet(m_struktur.vorhanden ? QString() : QStringLiteral("color: red"));
    cmbKonto->clear();
    cmbKonto->addItem(m_struktur.daten.name + QLatin1Char(' ') + m_struktur.daten.konto);
    if (!m_struktur.fehler.isEmpty())
        dialoge().meldung(TMeldungsArt::Warnung,
                          formatiere(_("Die Strukturdatei %s ist nicht verwendbar:\n%s"),
                                     {pfad, m_struktur.fehler.join(QLatin1Char('\n'))}),
                          tabTitel());
}

// Returns false when the file cannot be read at all, leaving everything shown as it was. A file
// the structure refuses clears the rows. Flagging the booked rows comes before reloading and
// matching, so rows already booked are known to the matching; a database error there returns false
// with m_auszug already replaced.
bool TfrmHBCI::ladeBuchungsdatei(const QString& pfad)
{
    std::optional<TKontoauszug> auszug = leseBankAuszugDatei(pfad, m_struktur);
    if (!auszug)
        return false;
    // The path stays shown even for a refused file, so "zeige" opens it at
    // the line the message names.
    editBuchdatei->setText(pfad);
    editBuchdatei->setToolTip(pfad);
    if (!auszug->abgelehnt.isEmpty()) {
        leereBuchungen();
        lblInfo->setText(_("Datei nicht gelesen"));
        lblInfo->setToolTip(auszug->abgelehnt);
        dialoge().meldung(TMeldungsArt::Fehler, auszug->abgelehnt, tabTitel());
        return false;
    }
    m_auszug = std::move(*auszug);
    if (!fuehreAusMitFehlerMeldung([this] { markiereGebuchte(*DBase, m_auszug); }))
        return false;
    fuelleRechnungen();
    gleicheAb();
    zeigeDateiGeladen(true);
    // Unreadable rows do not stop loading: with 3 of them the label reads "3 Zeilen nicht lesbar"
    // (anzahlText picks the singular for 1), and the tooltip and a warning list every row's text.
    QStringList fehler;
    for (const TLeseFehler& f : std::as_const(m_auszug.fehler))
        fehler << f.text;
    lblInfo->setText(fehler.isEmpty() ? QString()
                                      : formatiere(anzahlText(fehler.size(), "%d Zeile nicht lesbar",
                                                              "%d Zeilen nicht lesbar"),
                                                   {int(fehler.size())}));
    lblInfo->setToolTip(fehler.join(QLatin1Char('\n')));
    if (!fehler.isEmpty())
        dialoge().meldung(TMeldungsArt::Warnung,
                          formatiere(_("Diese Zeilen von %s sind nicht lesbar und fehlen in der Liste:\n%s"),
                                     {pfad, fehler.join(QLatin1Char('\n'))}),
                          tabTitel());
    return true;
}

// Switches between the two states of the window: the required-field mark on the file label, the
// text and colour of the panel above the rows (green when loaded, yellow otherwise), and the
// visibility of the matching and booking controls; export and quit stay visible.
void TfrmHBCI::zeigeDateiGeladen(bool geladen)
{
    zeigePflichtfeld(lblBuchungsdatei, !geladen);
    pnlBTop->setText(geladen ? _("Buchungen") : _("Laden Sie eine Buchungsdatei"));
    QPalette palette = pnlBTop->palette();
    palette.setColor(QPalette::Window, geladen ? zuQColor(kGruen) : QColor(Qt::yellow));
    pnlBTop->setPalette(palette);
    for (QWidget* w : std::initializer_list<QWidget*>{btnZuweisen, btnF5, btnBuchen, pnlGrau, pnlGruen})
        w->setVisible(geladen);
}

// Reloading the invoices from the database drops every assignment held in m_rechnungen along with
// the statement.
void TfrmHBCI::leereBuchungen()
{
    m_auszug = {};
    fuelleRechnungen();
    zeigeBuchungen();
    zeigeDateiGeladen(false);
    // What it said of the rows read before.
    lblInfo->clear();
    lblInfo->setToolTip(QString());
}

void TfrmHBCI::fuelleRechnungen()
{
    // If loading throws, the error is shown and m_rechnungen keeps its previous content, which the
    // title and the list then show.
    fuehreAusMitFehlerMeldung([this] { m_rechnungen = ladeOffeneRechnungen(*DBase); });
    setWindowTitle(formatiere(_("HBCI Buchen (%d Rechnungen nicht / teilweise bezahlt)"), {int(m_rechnungen.size())}));
    zeigeRechnungen();
}

// The callback settles ties: it lists the candidate invoices in order, and the chosen text's
// position maps back to the invoice index. Example: candidates {4, 9} and the second text chosen
// give indexOf 1, so invoice 9; a cancelled dialog returns −1, as does a text not in the list,
// since value falls back to −1.
void TfrmHBCI::gleicheAb()
{
    ordneZahlungenZu(m_rechnungen, m_auszug, [this](const TAuszugsZeile& zeile, const QVector<int>& kandidaten) {
        QStringList texte;
        for (const int r : kandidaten)
            texte << formatiere(_("%s, %s (offen %s)"),
                                {m_rechnungen.at(r).rechnungsnr, m_rechnungen.at(r).kunde,
                                 betragZuText(m_rechnungen.at(r).offen)});
        const std::optional<QString> wahl =
            dialoge().eingabe(tabTitel(),
                              formatiere(_("Die Zahlung über %s (%s) passt gleich gut zu mehreren Rechnungen. Welche bezahlt sie zuerst?"),
                                         {betragZuText(zeile.betrag), zeile.verwendung}),
                              texte.value(0), texte);
        return wahl ? kandidaten.value(int(texte.indexOf(*wahl)), -1) : -1;
    });
    zeigeRechnungen();
    zeigeBuchungen();
}

// Signals are blocked so setting the check states does not reach the itemChanged handler. Items
// are added in the order of m_rechnungen and no sorting is turned on here, so a row's number
// equals its invoice index, which folgeBuchung relies on.
void TfrmHBCI::zeigeRechnungen()
{
    const QSignalBlocker sperre(lstvAuftraege);
    lstvAuftraege->clear();
    for (int i = 0; i < m_rechnungen.size(); ++i) {
        const TOffeneRechnung& r = m_rechnungen.at(i);
        auto* item = new QTreeWidgetItem(lstvAuftraege);
        item->setData(0, Qt::UserRole, i);
        item->setText(rBezeichnung, r.bezeichnung);
        item->setText(rId, QString::number(r.id));
        item->setText(rTermin, terminText(r));
        // Invoices without an invoice number show their order number instead.
        item->setText(rNummer, r.rechnungsnr.isEmpty() ? r.auftragsnr : r.rechnungsnr);
        item->setText(rRechnungsNr, r.rechnungsnr);
        item->setText(rPunkte, r.punkte > 0 ? QString::number(r.punkte) : QString());
        item->setText(rBetrag, betragZuText(r.betrag));
        item->setIcon(rBezeichnung, bildIcon(r.bild));
        item->setToolTip(rBezeichnung, bildText(r.bild));
        // The payment covers the invoice but leaves its dunning fee, shown in red as still open.
        if (ohneMahngebuehrBezahlt(r)) {
            item->setText(rMahngebuehr, formatiere(_("%s offen"), {betragZuText(r.mahngebuehr)}));
            item->setToolTip(rMahngebuehr, _("Die Zahlung deckt die Rechnung ohne Mahngebühr; gebucht bleibt die "
                                             "Mahngebühr offen."));
            item->setForeground(rMahngebuehr, Qt::red);
        } else {
            item->setText(rMahngebuehr, r.mahngebuehr > 0 ? betragZuText(r.mahngebuehr) : QString());
        }
        item->setText(rSkonto, r.skonto);
        item->setText(rDruckAm, tagText(r.gedrucktam));
        item->setText(rBezahlt, r.bezahlt > 0 ? betragZuText(r.bezahlt) : QString());
        // The payment date from the statement wins over the stored paid date; a paid date of 0 or
        // less leaves the cell empty.
        item->setText(rBezahltAm, r.zahlungsdatum.isValid() ? datumZuText(r.zahlungsdatum)
                                  : r.bezahltam > 0     ? datumZuText(r.bezahltam)
                                                        : QString());
        item->setText(rTage, tageText(r));
        item->setText(rWhr, waehrungsText(r.waehrung));
        item->setText(rWaehrungsflag, QString::number(r.waehrung));
        item->setText(rHbci, r.angewendet > 0 ? betragZuText(r.angewendet) : QString());
        item->setText(rHbciWhr, r.angewendet > 0 ? waehrungsText(r.waehrung) : QString());
        item->setText(rKunde, r.kunde);
        QStringList positionen;
        for (const TZahlungsAnteil& a : r.anteile)
            positionen << QString::number(a.zeile);
        item->setText(rBuchId, positionen.join(QLatin1Char(';')));
        // The hash of the last row paying this invoice; value gives an empty row, and so an empty
        // hash, if that index is not in the statement.
        item->setText(rBuchHash, r.anteile.isEmpty() ? QString() : m_auszug.zeilen.value(r.anteile.last().zeile).hash);
        for (const int s : {rPunkte, rBetrag, rMahngebuehr, rSkonto, rDruckAm, rBezahlt, rBezahltAm, rTage, rHbci})
            item->setTextAlignment(s, Qt::AlignRight | Qt::AlignVCenter);
        for (const int s : {rWhr, rHbciWhr})
            item->setTextAlignment(s, Qt::AlignCenter);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, r.zumBuchen ? Qt::Checked : Qt::Unchecked);
        // A matched invoice is painted green when marked for booking and yellow otherwise; its
        // HBCI amount is dark green only when nothing remains open.
        if (r.angewendet > 0) {
            for (int s = 0; s < lstvAuftraege->columnCount(); ++s)
                item->setBackground(s, r.zumBuchen ? zuQColor(kGruen) : kGelb);
            item->setForeground(rHbci, r.offen == 0 ? Qt::darkGreen : Qt::red);
            // What the statement brings is not booked yet.
            for (const int s : {rBezahlt, rBezahltAm})
                item->setForeground(s, Qt::blue);
        }
        // Paid before the invoice was printed.
        if (item->text(rTage).startsWith(QLatin1Char('-')))
            item->setForeground(rTage, Qt::red);
    }
}

// The header is the statement's columns plus REST; it is compared with the headers shown before to
// know whether the column set changed. Rows with fewer fields are padded, so REST always lands in
// the last column.
void TfrmHBCI::zeigeBuchungen()
{
    lstvBuchungen->clear();
    QStringList kopf = m_auszug.spalten;
    kopf << _("REST");
    QStringList bisher;
    for (int s = 0; s < lstvBuchungen->columnCount(); ++s)
        bisher << lstvBuchungen->headerItem()->text(s);
    const bool neueSpalten = bisher != kopf;
    // Fewer labels than columns would leave the headers of the file before.
    lstvBuchungen->setColumnCount(int(kopf.size()));
    lstvBuchungen->setHeaderLabels(kopf);
    for (int i = 0; i < m_auszug.zeilen.size(); ++i) {
        const TAuszugsZeile& z = m_auszug.zeilen.at(i);
        QStringList texte;
        for (const QString& f : z.felder)
            texte << kuerzeLeerraum(f).replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
        while (texte.size() < m_auszug.spalten.size())
            texte << QString();
        // Booked rows show "gebucht" instead of the amount left unassigned.
        texte << (z.gebucht ? _("gebucht") : betragZuText(z.rest));
        auto* item = new QTreeWidgetItem(lstvBuchungen, texte);
        item->setData(0, Qt::UserRole, i);
        item->setTextAlignment(int(texte.size()) - 1, Qt::AlignRight | Qt::AlignVCenter);
        if (!z.rechnungen.isEmpty()) {
            item->setIcon(0, bildIcon(int(TAuftragsBild::Geld)));
            item->setToolTip(0, bildText(int(TAuftragsBild::Geld)));
        }
        // A row counts as marked if any invoice it pays is marked for booking.
        const bool zumBuchen = std::any_of(z.rechnungen.cbegin(), z.rechnungen.cend(),
                                           [&](int r) { return m_rechnungen.at(r).zumBuchen; });
        for (int s = 0; s < texte.size(); ++s) {
            if (z.gebucht)
                item->setForeground(s, kSilber.darker(150));
            else if (z.betrag < 0)
                item->setForeground(s, Qt::red);
            if (!z.rechnungen.isEmpty())
                item->setBackground(s, zumBuchen ? zuQColor(kGruen) : kGelb);
        }
    }
    // A file of other columns gets widths fitting its texts; the widths the
    // user set for the same columns stay. The first file of the window gets
    // those kept in the main ini when it last closed.
    if (neueSpalten && !m_auszug.zeilen.isEmpty()) {
        for (int s = 0; s < kopf.size(); ++s)
            lstvBuchungen->resizeColumnToContents(s);
        // std::exchange returns the old flag and sets it, so the stored widths are loaded only for
        // the first file with rows in this window.
        if (!std::exchange(m_buchungsBreitenGeladen, true))
            ladeSpaltenbreiten(this, lstvBuchungen);
    }
}

// The invoice index from UserRole, or −1 when no row is current.
int TfrmHBCI::gewaehlteRechnung() const
{
    const QTreeWidgetItem* item = lstvAuftraege->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// The statement row index from UserRole, or −1 when no row is current.
int TfrmHBCI::gewaehlteBuchung() const
{
    const QTreeWidgetItem* item = lstvBuchungen->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// Jumps to the first invoice the row pays; a row without invoices leaves the invoice list as it
// is.
void TfrmHBCI::folgeBuchung()
{
    const int b = gewaehlteBuchung();
    if (b < 0 || m_auszug.zeilen.at(b).rechnungen.isEmpty())
        return;
    QTreeWidgetItem* item = lstvAuftraege->topLevelItem(m_auszug.zeilen.at(b).rechnungen.first());
    lstvAuftraege->setCurrentItem(item);
    lstvAuftraege->scrollToItem(item);
}

// With one paying row it is selected; with several the selection is cleared, since
// zeigeZahlendeZeilen shows them all on a double click.
void TfrmHBCI::folgeRechnung()
{
    const int r = gewaehlteRechnung();
    if (r < 0 || m_rechnungen.at(r).anteile.isEmpty())
        return;
    const QVector<TZahlungsAnteil>& anteile = m_rechnungen.at(r).anteile;
    if (anteile.size() > 1) {
        lstvBuchungen->clearSelection();
        return;
    }
    QTreeWidgetItem* item = lstvBuchungen->topLevelItem(anteile.first().zeile);
    lstvBuchungen->setCurrentItem(item);
    lstvBuchungen->scrollToItem(item);
}

void TfrmHBCI::zeigeZahlendeZeilen()
{
    const int r = gewaehlteRechnung();
    if (r < 0 || m_rechnungen.at(r).anteile.isEmpty())
        return;
    // Selected by the program, several rows at once; a click selects one again.
    lstvBuchungen->clearSelection();
    // Each paying row is selected and scrolled to in turn, so the list ends scrolled to the last
    // one.
    for (const TZahlungsAnteil& a : std::as_const(m_rechnungen.at(r).anteile)) {
        QTreeWidgetItem* item = lstvBuchungen->topLevelItem(a.zeile);
        item->setSelected(true);
        lstvBuchungen->scrollToItem(item);
    }
}

// Re-reads the structure from the shown path and then the statement; with no statement or a failed
// read, invoices and rows are redrawn from what is held now.
void TfrmHBCI::aktualisiere()
{
    ladeStruktur(editStrukt->text());
    const QString datei = editBuchdatei->text();
    if (datei.isEmpty() || !ladeBuchungsdatei(datei)) {
        fuelleRechnungen();
        zeigeBuchungen();
    }
}

// Needs a current invoice and a current statement row; the lists are redrawn whether or not the
// assignment was taken.
void TfrmHBCI::weiseZuVonHand()
{
    const int r = gewaehlteRechnung();
    const int b = gewaehlteBuchung();
    if (r < 0 || b < 0)
        return;
    if (!weiseZu(m_rechnungen, m_auszug, b, r))
        dialoge().meldung(TMeldungsArt::Information,
                          _("Diese Zeile ist gebucht oder bringt kein Geld, das eine Rechnung bezahlen kann."), tabTitel());
    zeigeRechnungen();
    zeigeBuchungen();
}

void TfrmHBCI::buche()
{
    // An entry whose data is zero or less counts as no payment type, and booking goes on only if
    // the user answers yes.
    const int zahlungsart = cmbZahlungsart->currentData().toInt();
    if (zahlungsart <= 0 &&
        dialoge().frage(_("Sie haben keine Zahlungsart gewählt, trotzdem fortfahren?"), tabTitel(), false) !=
            TAntwort::Ja)
        return;
    int anzahl = 0;
    const TBankBuchungsWahl wahl{zahlungsart, cmbKonto->currentText()};
    // On a database error the error is shown and neither the count message nor the refresh
    // follows.
    if (!fuehreAusMitFehlerMeldung([&] { anzahl = bucheZahlungen(*DBase, m_rechnungen, m_auszug, wahl); }))
        return;
    dialoge().meldung(TMeldungsArt::Information,
                      formatiere(_("Es wurden %d Vorgänge / Rechnungen verbucht."), {anzahl}), tabTitel());
    // Re-reading the statement brings the new booked flags and the remaining open invoices into
    // both lists.
    aktualisiere();
}

// Marking needs an unbooked row; unmarking is done only for a row with bookings. The row is
// copied, so it stays as it was while markiereGebuchte rewrites m_auszug.
void TfrmHBCI::markiere(bool gebucht)
{
    const int b = gewaehlteBuchung();
    if (b < 0)
        return;
    const TAuszugsZeile zeile = m_auszug.zeilen.at(b);
    if (gebucht && zeile.gebucht) {
        dialoge().meldung(TMeldungsArt::Information, _("Eintrag ist schon gebucht"), tabTitel());
        return;
    }
    if (!gebucht && zeile.buchungen.isEmpty())
        return;
    if (!fuehreAusMitFehlerMeldung([&] {
            if (gebucht)
                merkeGebucht(*DBase, zeile.hash);
            else
                hebeGebuchtAuf(*DBase, zeile);
            markiereGebuchte(*DBase, m_auszug);
        }))
        return;
    zeigeGebuchte();
}

void TfrmHBCI::zeigeGebuchte()
{
    // Keeps the current assignments in step with the new booked flags before both lists are
    // redrawn.
    behalteZuordnungen(m_rechnungen, m_auszug);
    zeigeRechnungen();
    zeigeBuchungen();
}

// Booked rows are refused; the cash dialog is modal and gets the copied row. Only after it is
// accepted are the booked flags read again from the database and the lists redrawn.
void TfrmHBCI::inDieKasse()
{
    const int b = gewaehlteBuchung();
    if (b < 0)
        return;
    const TAuszugsZeile zeile = m_auszug.zeilen.at(b);
    if (zeile.gebucht) {
        dialoge().meldung(TMeldungsArt::Information, _("Eintrag ist schon gebucht"), tabTitel());
        return;
    }
    TfrmKasseNeu2 dialog(zeile, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (fuehreAusMitFehlerMeldung([&] { markiereGebuchte(*DBase, m_auszug); }))
        zeigeGebuchte();
}

void registriereHBCI()
{
    // Registers the window under the finance module, using the global pointer above.
    registriereFenster(TModul::Finanzen, frmHBCI);
}
