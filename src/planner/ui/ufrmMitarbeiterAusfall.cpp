/*
 * Shows one month as a grid of staff against days. Each day cell is coloured by weekend, working
 * date and absence type, and it shows an order's text in a smaller font. zeigeMonat loads the
 * month into m_monat and rebuilds the whole table. faerbeZelle takes each colour from m_monat, so
 * a saved or deleted absence shows by reloading through zeigeMonat. An event filter on the
 * viewport turns a left drag along one row into a range, which speichereBereich asks a type for
 * and saves. It turns a right click into entferneAusfall and a double click into the info dialog
 * or a one-day absence.
 */
#include "ufrmMitarbeiterAusfall.h"
#include "uDB.h"
#include "uFeldHelfer.h"

#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDialogDienst.h"
#include "uDruckAnfrage.h"
#include "uFehlerMeldung.h"
#include "uFensterRegeln.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

// Points to the open window. As a QPointer it becomes null once that window is destroyed.
QPointer<TfrmMitarbeiterAusfall> frmMitarbeiterAusfall;

namespace {

const QColor kWochenendeKopf(0x33, 0xB6, 0xE8);
const QColor kWochenende(0xB7, 0xEA, 0xFF);
const QColor kHeuteKopf(0xFF, 0xFF, 0x00);
const QColor kHeute(0xFF, 0xFF, 0x80);
const QColor kMarkiert(0x00, 0x80, 0x80);

// A 12×12 colour square, used as the icon of each type's radio button.
QPixmap farbQuadrat(const QColor& farbe)
{
    QPixmap bild(12, 12);
    bild.fill(farbe);
    return bild;
}

} // namespace

// ---- The question -------------------------------------------------------------------

TfrmMitarbeiterAusfallFrage::TfrmMitarbeiterAusfallFrage(const QString& frage, QWidget* parent) : TDialogFenster(parent)
{
    // One radio button per absence type, each with its colour square. Ja closes the dialog only
    // when a type is chosen and leaves that type in nAusfallTyp. Nein rejects.
    setObjectName(QStringLiteral("frmMitarbeiterAusfallFrage"));
    setWindowTitle(_("Frage"));
    auto* layout = new QVBoxLayout(this);
    auto* text = benannt(new QLabel(frage, this), "lblFrage");
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    auto* gruppe = new QGroupBox(_("Termin-Typen"), this);
    auto* g = new QGridLayout(gruppe);
    // Types count from 1. aAusfallFarben is indexed by the type itself, m_typen by type − 1. The
    // buttons fill two columns, row by row.
    for (int typ = 1; typ <= nAusfallTypen; ++typ) {
        auto* rb = new QRadioButton(ausfallName(typ), gruppe);
        rb->setObjectName(QStringLiteral("rbTyp%1").arg(typ));
        rb->setIcon(farbQuadrat(aAusfallFarben[std::size_t(typ)]));
        if (typ == 5)
            rb->setToolTip(_("Flexible Arbeitszeit / Überstundenausgl. / Kompensation"));
        m_typen[std::size_t(typ - 1)] = rb;
        g->addWidget(rb, (typ - 1) / 2, (typ - 1) % 2);
    }
    layout->addWidget(gruppe);
    auto* knoepfe = new QHBoxLayout;
    btnJa = benannt(new QPushButton(_("Ja"), this), "btnJa");
    btnJa->setDefault(true);
    auto* btnNein = benannt(new QPushButton(_("&Nein"), this), "btnNein");
    knoepfe->addStretch();
    knoepfe->addWidget(btnJa);
    knoepfe->addWidget(btnNein);
    layout->addLayout(knoepfe);
    // Without a type the question stays open.
    connect(btnJa, &QPushButton::clicked, this, [this] {
        // 255 marks that no type is chosen.
        nAusfallTyp = 255;
        for (int typ = 1; typ <= nAusfallTypen; ++typ)
            if (m_typen[std::size_t(typ - 1)]->isChecked())
                nAusfallTyp = typ;
        if (nAusfallTyp != 255)
            accept();
    });
    connect(btnNein, &QPushButton::clicked, this, &QDialog::reject);
}

// ---- The window --------------------------------------------------------------------------

TfrmMitarbeiterAusfall::TfrmMitarbeiterAusfall(QWidget* parent)
    : TArbeitsfenster(parent, QStringLiteral("frmMitarbeiterAusfall"), sTabWort)
{
    // Builds the period controls, the legend, the table and the buttons, wires them up, and
    // finally shows the month of the working date, or of today.
    setWindowTitle(_("Mitarbeiter Zeiten"));
    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(_("Zeitraum"), this));
    cmbMonat = benannt(new QComboBox(this), "cmbMonat");
    for (const QString& name : aMonatsNamen)
        cmbMonat->addItem(name);
    cmbJahr = benannt(new QComboBox(this), "cmbJahr");
    fuelleJahre(cmbJahr);
    cmbJahr->removeItem(0);  // "* Alle *"
    // Index i of the year combo is year m_ersterJahr + i. zeigeMonat, blaettere and the combo's
    // handler all rely on this. The fallback applies only when no year is listed.
    m_ersterJahr = cmbJahr->count() > 0 ? cmbJahr->itemText(0).toInt() : 1998;
    btnLinks = benannt(new QToolButton(this), "btnLinks");
    btnLinks->setArrowType(Qt::LeftArrow);
    btnRechts = benannt(new QToolButton(this), "btnRechts");
    btnRechts->setArrowType(Qt::RightArrow);
    oben->addWidget(new QLabel(_("Monat"), this));
    oben->addWidget(cmbMonat);
    oben->addWidget(new QLabel(_("Jahr"), this));
    oben->addWidget(cmbJahr);
    oben->addWidget(btnLinks);
    oben->addWidget(btnRechts);
    oben->addSpacing(20);
    auto* legende = benannt(new QGroupBox(_("Info"), this), "grpInfo");
    // Two rows of three, so the legend fits a narrow work area.
    auto* l = new QGridLayout(legende);
    for (int typ = 1; typ <= nAusfallTypen; ++typ) {
        auto* eintrag = new QLabel(legende);
        eintrag->setText(QStringLiteral("<span style=\"background:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span> %2")
                             .arg(aAusfallFarben[std::size_t(typ)].name(), ausfallName(typ).toHtmlEscaped()));
        l->addWidget(eintrag, (typ - 1) / 3, (typ - 1) % 3);
    }
    oben->addWidget(legende);
    oben->addStretch();

    grdMit = benannt(new QTableWidget(this), "grdMit");
    grdMit->horizontalHeader()->hide();
    grdMit->verticalHeader()->hide();
    grdMit->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMit->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMit->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: #83F37C; selection-color: black; }"));
    // A long order number keeps its end, which tells the orders apart.
    grdMit->setTextElideMode(Qt::ElideLeft);
    grdMit->setWordWrap(false);
    // Resizes and mouse events of the table's viewport go through eventFilter.
    grdMit->viewport()->installEventFilter(this);
    grdMit->viewport()->setMouseTracking(false);

    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(_("Einsatz-Zeiten").toHtmlEscaped()), this));
    // The two hints one above the other, so they fit a narrow work area.
    unten->addWidget(new QLabel(_("*Doppelklick* auf 'AUF' (Auftrag), um Details zu sehen") + QLatin1Char('\n') +
                                    _("Rechtsklick auf eine Abwesenheit entfernt sie."),
                                this));
    unten->addStretch();
    btnDrucken = benannt(new QPushButton(_("Drucken"), this), "btnDrucken");
    auto* btnHilfe = benannt(new QPushButton(QStringLiteral("?"), this), "btnHilfe");
    btnHilfe->setVisible(hilfeInSprache());
    btnSchliessen = benannt(new QPushButton(_("Schließen"), this), "btnSchliessen");
    unten->addWidget(btnDrucken);
    unten->addWidget(btnHilfe);
    unten->addWidget(btnSchliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(grdMit, 1);
    layout->addLayout(unten);

    // Index i of the month combo is month i + 1. Each combo keeps the other value as shown.
    connect(cmbMonat, &QComboBox::activated, this, [this](int i) { zeigeMonat(nAusfallJahr, i + 1); });
    connect(cmbJahr, &QComboBox::activated, this, [this](int i) { zeigeMonat(m_ersterJahr + i, nAusfallMonat); });
    connect(btnLinks, &QToolButton::clicked, this, [this] { blaettere(-1); });
    connect(btnRechts, &QToolButton::clicked, this, [this] { blaettere(1); });
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(28); });
    connect(btnSchliessen, &QPushButton::clicked, this, [this] { schliesseFenster(); });
    // The print dialog gets the month and year now shown.
    connect(btnDrucken, &QPushButton::clicked, this, [this] {
        TDruckAnfrage anfrage;
        anfrage.druckTyp = 15;
        anfrage.formular = 23;
        anfrage.monat = nAusfallMonat;
        anfrage.jahr = nAusfallJahr;
        zeigeDruckDialog(anfrage, this);
    });

    const QDate tag = arbeitsdatumOderHeute();
    // Wide enough for the name and 31 whole days, as far as the work area allows.
    resize(std::max(1000, 190 + 31 * tagMindestbreite() + skaliere(48)), 420);
    zeigeMonat(tag.year(), tag.month());
}

void TfrmMitarbeiterAusfall::zeigeMonat(int jahr, int monat)
{
    // If loading fails, nothing below runs, and the window keeps the previous month, its table and
    // its drag state.
    if (!fuehreAusMitFehlerMeldung([&] { m_monat = ladeAusfallMonat(*DBase, jahr, monat); }))
        return;
    nAusfallJahr = jahr;
    nAusfallMonat = monat;
    cmbMonat->setCurrentIndex(monat - 1);
    cmbJahr->setCurrentIndex(jahr - m_ersterJahr);
    // A new month drops any drag still in progress.
    m_ziehZeile = m_ziehVon = m_ziehBis = -1;
    m_ziehen = false;
    grdMit->clear();
    // Column 0 holds the hidden ids, column 1 the names, and column tag + 1 each day. Row 0 holds
    // the headings. A 30-day month gives 32 columns, and 5 staff give 6 rows.
    grdMit->setColumnCount(m_monat.tage + 2);
    grdMit->setRowCount(int(m_monat.mitarbeiter.size()) + 1);
    auto kopf = [&](int spalte, const QString& text) {
        auto* z = new QTableWidgetItem(text);
        z->setTextAlignment(Qt::AlignCenter);
        QFont f = z->font();
        f.setBold(true);
        z->setFont(f);
        z->setFlags(Qt::ItemIsEnabled);
        grdMit->setItem(0, spalte, z);
    };
    kopf(0, QStringLiteral("ID"));
    kopf(1, _("Name"));
    for (int tag = 1; tag <= m_monat.tage; ++tag)
        kopf(tag + 1, QStringLiteral("%1.").arg(tag));
    for (int i = 0; i < int(m_monat.mitarbeiter.size()); ++i) {
        const TAusfallMitarbeiter& m = m_monat.mitarbeiter[std::size_t(i)];
        grdMit->setItem(i + 1, 0, new QTableWidgetItem(QString::number(m.id)));
        grdMit->setItem(i + 1, 1, new QTableWidgetItem(m.text));
        for (int tag = 1; tag <= m_monat.tage; ++tag) {
            auto* z = new QTableWidgetItem;
            z->setTextAlignment(Qt::AlignCenter);
            // An order entry for this staff member and day puts its text, at 80 % of the font
            // size, in the cell and in its tooltip.
            const auto auftrag = m_monat.auftraege.find({m.id, tag});
            if (auftrag != m_monat.auftraege.end()) {
                QFont klein = z->font();
                klein.setPointSizeF(klein.pointSizeF() * 0.8);
                z->setFont(klein);
                z->setText(auftrag->second);
                z->setToolTip(auftrag->second);
            }
            grdMit->setItem(i + 1, tag + 1, z);
        }
    }
    // Colours are set once all items exist, and the heading row is included.
    for (int zeile = 0; zeile < grdMit->rowCount(); ++zeile)
        for (int tag = 1; tag <= m_monat.tage; ++tag)
            faerbeZelle(zeile, tag + 1);
    grdMit->setColumnHidden(0, true);
    setzeSpaltenbreiten();
}

// Each later rule wins over the earlier ones. A plain cell takes the button colour in the heading
// row and white below it. Then come the weekend colour and the working date's colour. Last, in
// staff rows, comes the colour of an absence type above 0. Column c is day c − 1, and columns 0
// and 1 are left alone.
void TfrmMitarbeiterAusfall::faerbeZelle(int zeile, int spalte)
{
    QTableWidgetItem* z = grdMit->item(zeile, spalte);
    if (!z || spalte < 2)
        return;
    const int tag = spalte - 1;
    const double datum = tagesnummerAusDatum(QDate(m_monat.jahr, m_monat.monat, tag));
    const bool wochenende = wochentag(datum) >= 6;
    // Compared by whole day number, so a time part in either date makes no difference.
    const bool heute = std::floor(datum) == std::floor(tdArbeitsdatum.datum);
    QColor farbe = zeile == 0 ? palette().color(QPalette::Button) : QColor(Qt::white);
    if (wochenende)
        farbe = zeile == 0 ? kWochenendeKopf : kWochenende;
    if (heute)
        farbe = zeile == 0 ? kHeuteKopf : kHeute;
    if (zeile > 0) {
        const int typ = m_monat.typAm(m_monat.mitarbeiter[std::size_t(zeile - 1)].id, tag);
        if (typ > 0)
            farbe = aAusfallFarben[std::size_t(typ)];
    }
    z->setBackground(farbe);
}

// The width of a bold "31." in the table's font, plus 8 scaled pixels.
int TfrmMitarbeiterAusfall::tagMindestbreite() const
{
    QFont fett = grdMit->font();
    fett.setBold(true);
    return QFontMetrics(fett).horizontalAdvance(QStringLiteral("31.")) + skaliere(8);
}

void TfrmMitarbeiterAusfall::setzeSpaltenbreiten()
{
    // A day is never narrower than its bold heading "31." with the cell's
    // margins; a narrow window scrolls instead.
    const int tagBreite = std::max(tagMindestbreite(), (grdMit->viewport()->width() - 190) / std::max(1, m_monat.tage));
    grdMit->setColumnWidth(1, 190);
    for (int tag = 1; tag <= m_monat.tage; ++tag)
        grdMit->setColumnWidth(tag + 1, tagBreite);
}

// One step back from January gives December of the year before, and one step on from December
// gives January of the next. A step outside the years in the combo does nothing.
void TfrmMitarbeiterAusfall::blaettere(int richtung)
{
    int jahr = nAusfallJahr;
    int monat = nAusfallMonat + richtung;
    if (monat < 1) {
        monat = 12;
        --jahr;
    } else if (monat > 12) {
        monat = 1;
        ++jahr;
    }
    // Not beyond the listed years.
    if (jahr < m_ersterJahr || jahr >= m_ersterJahr + cmbJahr->count())
        return;
    zeigeMonat(jahr, monat);
}

void TfrmMitarbeiterAusfall::speichereBereich(int zeile, int vonSpalte, int bisSpalte)
{
    // Rows and columns outside the staff and day cells are ignored.
    if (zeile < 1 || zeile > int(m_monat.mitarbeiter.size()) || std::min(vonSpalte, bisSpalte) < 2 ||
        std::max(vonSpalte, bisSpalte) > m_monat.tage + 1)
        return;
    const TAusfallMitarbeiter& m = m_monat.mitarbeiter[std::size_t(zeile - 1)];
    // von and bis are days of the month (column − 1), whichever way the drag ran. Columns 5 back
    // to 3 give days 2 to 4.
    const int von = std::min(vonSpalte, bisSpalte) - 1;
    const int bis = std::max(vonSpalte, bisSpalte) - 1;
    for (int spalte = von + 1; spalte <= bis + 1; ++spalte)
        grdMit->item(zeile, spalte)->setBackground(kMarkiert);
    TfrmMitarbeiterAusfallFrage frage(ausfallFrage(von, bis, m_monat.monat, m.text), this);
    bool gespeichert = false;
    if (frage.exec() == QDialog::Accepted)
        gespeichert = fuehreAusMitFehlerMeldung(
            [&] { speichereAusfall(*DBase, m.id, m_monat.jahr, m_monat.monat, von, bis, frage.nAusfallTyp); });
    // A save reloads the month, which also removes the marking. A refused question, or a save that
    // returns false, leaves the stored month as it was.
    if (gespeichert) {
        zeigeMonat(m_monat.jahr, m_monat.monat);
        return;
    }
    // "Nein": the cells show again what they showed before.
    for (int spalte = von + 1; spalte <= bis + 1; ++spalte)
        faerbeZelle(zeile, spalte);
}

// Looks up the absence on that day, asks yes or no, deletes it by its id and reloads. When there
// is no absence on that day, or the answer is no, nothing changes.
void TfrmMitarbeiterAusfall::entferneAusfall(int zeile, int spalte)
{
    if (zeile < 1 || zeile > int(m_monat.mitarbeiter.size()) || spalte < 2 || spalte > m_monat.tage + 1)
        return;
    const TAusfallMitarbeiter& m = m_monat.mitarbeiter[std::size_t(zeile - 1)];
    // The question names the whole absence, as the whole row goes, even
    // where it reaches into another month.
    const std::optional<TAusfallEintrag> ausfall = ausfallAm(*DBase, m.id, m_monat.jahr, m_monat.monat, spalte - 1);
    if (!ausfall || !frageJaNein(ausfallEntfernenFrage(*ausfall)))
        return;
    if (fuehreAusMitFehlerMeldung([&] { loescheAusfall(*DBase, ausfall->id); }))
        zeigeMonat(m_monat.jahr, m_monat.monat);
}

// Opens a modal list of the staff member's orders on that day, with time, order and customer. The
// id column is hidden. OK and Abbruch both just close the dialog.
void TfrmMitarbeiterAusfall::zeigeInfo(int zeile, int spalte)
{
    if (zeile < 1 || zeile > int(m_monat.mitarbeiter.size()) || spalte < 2)
        return;
    const int mitarbeiter = m_monat.mitarbeiter[std::size_t(zeile - 1)].id;
    const double tag = tagesnummerAusDatum(QDate(m_monat.jahr, m_monat.monat, spalte - 1));
    QDialog info(this);
    info.setObjectName(QStringLiteral("frmMitarbeiterInfo"));
    info.setWindowTitle(_("Mitarbeiterzeiten - Info"));
    auto* layout = new QVBoxLayout(&info);
    auto* datum = new QLabel(_("Datum: %1").arg(datumZuText(tag)), &info);
    datum->setTextFormat(Qt::PlainText);
    layout->addWidget(datum);
    auto* name = new QLabel(&info);
    name->setTextFormat(Qt::PlainText);
    layout->addWidget(name);
    auto* liste = new QTreeWidget(&info);
    liste->setObjectName(QStringLiteral("lstAuftraege"));
    liste->setRootIsDecorated(false);
    liste->setHeaderLabels({_("Uhrzeit"), _("Auftrag"), QStringLiteral("ID"), _("Kunde")});
    liste->setColumnHidden(2, true);
    liste->setColumnWidth(0, 75);
    liste->setColumnWidth(1, 85);
    liste->setColumnWidth(3, 170);
    fuehreAusMitFehlerMeldung([&] {
        name->setText(_("Mitarbeiter(in): ") + mitarbeiterName(*DBase, mitarbeiter));
        for (const TAusfallAuftrag& a : auftraegeAm(*DBase, mitarbeiter, tag))
            new QTreeWidgetItem(liste, {a.uhrzeit, a.auftrag, QString::number(a.id), a.kunde});
    });
    layout->addWidget(liste);
    auto* knoepfe = new QDialogButtonBox(&info);
    knoepfe->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    knoepfe->addButton(_("Abbruch"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, &info, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, &info, &QDialog::reject);
    layout->addWidget(knoepfe);
    info.resize(380, 240);
    info.exec();
}

bool TfrmMitarbeiterAusfall::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Every object other than the table's viewport goes to the base class.
    if (objekt != grdMit->viewport())
        return TArbeitsfenster::eventFilter(objekt, ereignis);
    const auto typ = ereignis->type();
    // The days share the grid's width as the grid has it: when it is first
    // shown the window's layout sizes the grid only after the window itself.
    if (typ == QEvent::Resize) {
        setzeSpaltenbreiten();
        return false;
    }
    if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseMove && typ != QEvent::MouseButtonRelease &&
        typ != QEvent::MouseButtonDblClick)
        return false;
    auto* maus = static_cast<QMouseEvent*>(ereignis);
    // position() is in viewport coordinates, which is what indexAt expects. Outside any cell, row
    // and column are both −1.
    const QModelIndex zelle = grdMit->indexAt(maus->position().toPoint());
    const int zeile = zelle.isValid() ? zelle.row() : -1;
    const int spalte = zelle.isValid() ? zelle.column() : -1;
    // Day cells are staff rows (above 0) in the columns after the name.
    const bool tagesZelle = zeile > 0 && spalte > 1;
    switch (typ) {
    case QEvent::MouseButtonPress:
        if (maus->button() == Qt::RightButton) {
            if (tagesZelle) {
                grdMit->setCurrentCell(zeile, spalte);
                entferneAusfall(zeile, spalte);
            }
            // Right clicks are consumed anywhere in the viewport, so the table itself never acts
            // on them.
            return true;
        }
        if (maus->button() == Qt::LeftButton && tagesZelle) {
            m_ziehZeile = zeile;
            m_ziehVon = m_ziehBis = spalte;
            m_ziehen = true;
        }
        // The left press is passed on, so the table still selects the cell.
        return false;
    case QEvent::MouseMove:
        // Only moves within the drag's row extend it. With mouse tracking off, Qt sends moves only
        // while a button is held.
        if (m_ziehen && zeile == m_ziehZeile && tagesZelle) {
            const int von = std::min(m_ziehVon, spalte);
            const int bis = std::max(m_ziehBis, spalte);
            for (int s = von; s <= bis; ++s)
                grdMit->item(zeile, s)->setBackground(kMarkiert);
            // Only the first cell is where the drag began; the range grows.
            m_ziehBis = std::max(m_ziehBis, spalte);
            m_ziehVon = std::min(m_ziehVon, spalte);
        }
        return false;
    case QEvent::MouseButtonRelease:
        // A press and release on the same cell saves nothing. A single day comes from a double
        // click.
        if (m_ziehen && m_ziehVon != m_ziehBis) {
            m_ziehen = false;
            speichereBereich(m_ziehZeile, m_ziehVon, m_ziehBis);
        }
        m_ziehen = false;
        return false;
    case QEvent::MouseButtonDblClick:
        m_ziehen = false;
        if (!tagesZelle)
            return true;
        // A cell that shows an order's text opens the info. An empty cell asks for a one-day
        // absence.
        if (!grdMit->item(zeile, spalte)->text().isEmpty())
            zeigeInfo(zeile, spalte);
        else
            speichereBereich(zeile, spalte, spalte);
        return true;
    default:
        return false;
    }
}
