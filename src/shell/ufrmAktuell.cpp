#include "ufrmAktuell.h"

#include "aktuellU.h"
#include "auftragListeU.h"
#include "uDatum.h"
#include "uDB.h"
#include "uDebugProtokoll.h"
#include "uDialogDienst.h"
#include "uDruckAnfrage.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFensterAufrufe.h"
#include "ufrmBesitzer.h"
#include "uFensterRegister.h"
#include "uFormHelper.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uIcons.h"
#include "uIni.h"
#include "uLinksKnopf.h"
#include "uSchriftErsatz.h"
#include "uUhr.h"
#include "ufrmAuftrag.h"
#include "ufrmKalender.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

QPointer<TfrmAktuell> frmAktuell;

namespace {

const QString sAbschnitt = QStringLiteral("frmAktuell");
const QString sSchluessel = QStringLiteral("erlaufgaben");

// Columns of the two grids.
enum { kSpalteId = 0, kKalenderZeit = 1, kKalenderText = 2, kAufgabeHaken = 2, kAufgabeText = 3 };

QTableWidgetItem* zelle(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// The window's colours are set through palettes, not style sheets: a style
// sheet gives the window a style of its own to build at each opening and to
// draw every control with.
QWidget* weiss(QWidget* w)
{
    fuelleHintergrund(w, Qt::white);
    return w;
}

const QColor kLinienFarbe(128, 128, 128);

// The delegate baueGitter gave the grid.
const THtmlDelegate* htmlDelegate(const QTableWidget* gitter)
{
    return static_cast<const THtmlDelegate*>(gitter->itemDelegate());
}

// Draws a grid's title row: white, bold, left, over a grey line. It paints
// the grid's own header rather than a header of its own, which the grid
// would set up a second time.
class TKopfMaler : public QObject {
public:
    explicit TKopfMaler(QHeaderView* kopf) : QObject(kopf), m_kopf(kopf)
    {
        QFont fett = kopf->font();
        fett.setBold(true);
        kopf->setFont(fett);
        kopf->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Paint) return false;
        QWidget* flaeche = m_kopf->viewport();
        QPainter maler(flaeche);
        maler.fillRect(flaeche->rect(), Qt::white);
        maler.setPen(kLinienFarbe);
        maler.drawLine(flaeche->rect().bottomLeft(), flaeche->rect().bottomRight());
        maler.setPen(m_kopf->palette().color(QPalette::WindowText));
        for (int spalte = 0; spalte < m_kopf->count(); ++spalte) {
            if (m_kopf->isSectionHidden(spalte)) continue;
            const QRect sektion(m_kopf->sectionViewportPosition(spalte), 0, m_kopf->sectionSize(spalte),
                                flaeche->height());
            const QRect textFeld = QStyle::visualRect(m_kopf->layoutDirection(), sektion,
                                                      sektion.adjusted(skaliere(4), 0, -skaliere(2), -1));
            const QString text = m_kopf->model()->headerData(spalte, Qt::Horizontal).toString();
            maler.drawText(textFeld, Qt::AlignLeft | Qt::AlignVCenter,
                           m_kopf->fontMetrics().elidedText(text, Qt::ElideRight, textFeld.width()));
        }
        return true;
    }

private:
    QHeaderView* m_kopf;
};

// A button that starts a new record through a window or command of another
// subsystem; one still to come says so.
struct TAktion {
    const char* name;
    const char* text;
    void (*ausfuehren)();
};
const TAktion kAktionen[] = {
    {"btnKunde", "Neuer Kunde", neuerKunde},
    {"btnPferd", "Neues Pferd", [] { legeNeuAnIn(kFensterPferde); }},
    {"btnStall", "Neuer Stall", [] { legeNeuAnIn(kFensterStaelle); }},
    {"btnAuftrag", "Neuer Auftrag", [] { fuehreBefehlAus(QStringLiteral("mnuNewAuftrag")); }},
    {"btnKasse", "Neuer Kassenbuch-Eintrag", [] { legeNeuAnIn(kFensterKasse); }},
};

} // namespace

TfrmAktuell::TfrmAktuell(QWidget* parent) : TArbeitsfenster(parent, QStringLiteral("frmAktuell"), sTabWort)
{
    dtAktuellDatum = tagesnummerAusDatum(arbeitsdatumOderHeute());

    m_grdKalender = baueGitter("grdKalender", 3, _("Kalender"));
    // The time span in bold stays on one line in any font.
    QFont fett = m_grdKalender->font();
    fett.setBold(true);
    const int zeitBreite = QFontMetrics(fett).horizontalAdvance(QStringLiteral("00:00 - 00:00")) + skaliere(12);
    m_grdKalender->setColumnWidth(kKalenderZeit, qMax(skaliere(72), zeitBreite));

    m_grdAufgaben = baueGitter("grdAufgaben", 4, _("Aufgaben"));
    m_grdAufgaben->setColumnWidth(1, skaliere(4));
    m_grdAufgaben->setColumnWidth(kAufgabeHaken, skaliere(22));
    m_grdAufgaben->verticalHeader()->setDefaultSectionSize(skaliere(20));
    connect(m_grdAufgaben, &QTableWidget::cellChanged, this, &TfrmAktuell::aufgabeGeaendert);

    m_bildlauf = benannt(new QScrollBar(Qt::Vertical, this), "ScrollBar1");
    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(0);
    auto* panel1 = benannt(new QWidget(this), "Panel1");
    (new QVBoxLayout(panel1))->addWidget(m_grdKalender);
    auto* panel2 = benannt(new QWidget(this), "Panel2");
    (new QVBoxLayout(panel2))->addWidget(m_grdAufgaben);
    for (QWidget* p : {panel1, panel2})
        p->layout()->setContentsMargins(0, 0, 0, 0);
    // The tasks get the wider column: their texts are longer than a day's
    // appointments.
    mitte->addWidget(panel1, 4);
    mitte->addWidget(panel2, 5);
    mitte->addWidget(baueAktionen(), 2);
    mitte->addWidget(m_bildlauf);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(baueKopf());
    layout->addLayout(mitte, 1);
    resize(skaliere(780), skaliere(460));

    verbindeBildlauf();
    for (QTableWidget* gitter : {m_grdKalender, m_grdAufgaben})
        gitter->viewport()->installEventFilter(this);
    installiereTastenVorschau(this);

    m_fuellen = true;
    m_chkVerbergen->setChecked(TIniDatei(sIniDatei).liesInt(sAbschnitt, sSchluessel, 0) != 0);
    m_fuellen = false;
    // A table the day cannot be read from (a damaged database) ends in the
    // error box, and the view opens with what it could fill: the start that
    // opens it reaches the main window, where the service tools mend the
    // database.
    fuehreAusMitFehlerMeldung([this] { fuelle(true); });
}

QWidget* TfrmAktuell::baueKopf()
{
    auto* kopf = weiss(benannt(new QWidget(this), "Panel4"));
    auto* bild = benannt(new QLabel(kopf), "imgICO");
    bild->setPixmap(ladeIcon(QStringLiteral("AKTUELL")));
    m_lblTag = benannt(new QLabel(kopf), "Label1");
    QFont fett = bildschirmSchrift(QStringLiteral("Arial"));
    fett.setBold(true);
    fett.setPointSizeF(m_lblTag->font().pointSizeF() * 1.3);
    m_lblTag->setFont(fett);
    m_lblFeiertag = benannt(new QLabel(kopf), "Label2");
    m_lblFeiertag->setWordWrap(true);
    setzeSchriftfarbe(m_lblFeiertag, Qt::blue);

    auto* btnZurueck = benannt(new QPushButton(QStringLiteral("<"), kopf), "btnZurueck");
    btnZurueck->setToolTip(_("einen Tag zurück"));
    auto* btnKalender = benannt(new QPushButton(_("Gehe zu"), kopf), "btnKalender");
    auto* btnVor = benannt(new QPushButton(QStringLiteral(">"), kopf), "btnVor");
    btnVor->setToolTip(_("einen Tag vor"));
    for (QPushButton* k : {btnZurueck, btnVor})
        k->setFixedWidth(skaliere(30));
    m_chkVerbergen = benannt(new QCheckBox(_("erledigte Aufgaben verbergen"), kopf), "chkAufgabenVerbergen");

    auto* rechts = benannt(new QWidget(kopf), "pnlTopRight");
    auto* btnDrucken = benannt(new QPushButton(_("D"), rechts), "btnDrucken");
    btnDrucken->setToolTip(_("Drucken ..."));
    // The task list prints through the print dialog of the printing windows.
    connect(btnDrucken, &QPushButton::clicked, this, [this] {
        TDruckAnfrage anfrage;
        anfrage.druckTyp = 16;
        anfrage.formular = 26;
        fuehreAusMitFehlerMeldung([&] { zeigeDruckDialog(anfrage, this); });
    });
    auto* btnHilfe = benannt(new QPushButton(QStringLiteral("?"), rechts), "btnHilfe");
    btnHilfe->setToolTip(_("Hilfe-Thema zeigen"));
    btnHilfe->setVisible(hilfeInSprache());
    auto* btnClose = benannt(new QPushButton(_("Schließen"), rechts), "btnClose");
    btnClose->setToolTip(_("Schließt dieses Fenster (<Esc>)"));
    for (QPushButton* k : {btnDrucken, btnHilfe})
        k->setFixedWidth(skaliere(30));
    auto* rechtsLayout = new QHBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addWidget(btnDrucken);
    rechtsLayout->addWidget(btnHilfe);
    rechtsLayout->addWidget(btnClose);

    auto* texte = new QVBoxLayout;
    texte->addWidget(m_lblTag);
    texte->addWidget(m_lblFeiertag);
    // The day's buttons above the box, beside the day and its holiday: the
    // head stays as narrow as the work area at the main window's first size.
    auto* tagKnoepfe = new QHBoxLayout;
    tagKnoepfe->addWidget(btnZurueck);
    tagKnoepfe->addWidget(btnKalender);
    tagKnoepfe->addWidget(btnVor);
    tagKnoepfe->addStretch(1);
    tagKnoepfe->addWidget(rechts);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addLayout(tagKnoepfe);
    knoepfe->addWidget(m_chkVerbergen);
    auto* layout = new QHBoxLayout(kopf);
    layout->addWidget(bild, 0, Qt::AlignTop);
    layout->addLayout(texte, 1);
    layout->addLayout(knoepfe, 2);

    const auto bewege = [this](int tage) {
        dtAktuellDatum = datumPlusTage(tage, dtAktuellDatum);
        aktualisiere();
    };
    connect(btnZurueck, &QPushButton::clicked, this, [bewege] { bewege(-1); });
    connect(btnVor, &QPushButton::clicked, this, [bewege] { bewege(1); });
    connect(btnKalender, &QPushButton::clicked, this, [this] {
        const QString text = waehleDatum(datumZuText(dtAktuellDatum), this);
        const QDate datum = text.isEmpty() ? QDate() : datumTextZuDatum(text);
        if (!datum.isValid())
            return;
        dtAktuellDatum = tagesnummerAusDatum(datum);
        aktualisiere();
    });
    connect(m_chkVerbergen, &QCheckBox::toggled, this, [this] {
        if (!m_fuellen)
            fuehreAusMitFehlerMeldung([this] { fuelleAufgabenSpalte(); });
    });
    connect(btnClose, &QPushButton::clicked, this, &TfrmAktuell::schliesseFenster);
    connect(btnHilfe, &QPushButton::clicked, this, [] { zeigeHilfethema(20); });
    return kopf;
}

QWidget* TfrmAktuell::baueAktionen()
{
    auto* panel = weiss(benannt(new QWidget(this), "Panel3"));
    auto* layout = new QVBoxLayout(panel);
    auto* kopf = benannt(new QLabel(_("Aktionen"), panel), "Panel5");
    QFont fett = kopf->font();
    fett.setBold(true);
    kopf->setFont(fett);
    kopf->setMargin(2);
    auto* linie = new QWidget(panel);
    fuelleHintergrund(linie, kLinienFarbe);
    linie->setFixedHeight(1);
    auto* titel = new QVBoxLayout;
    titel->setSpacing(0);
    titel->addWidget(kopf);
    titel->addWidget(linie);
    layout->addLayout(titel);
    for (const TAktion& a : kAktionen) {
        auto* knopf = benannt(new TLinksKnopf(_(a.text), skaliere(4), panel), a.name);
        knopf->setFlat(true);
        // A little room beyond the caption: the panel is often at its
        // narrowest, and a flat button's text would touch its edge.
        knopf->setMinimumWidth(knopf->sizeHint().width() + skaliere(6));
        layout->addWidget(knopf);
        connect(knopf, &QPushButton::clicked, this, [ausfuehren = a.ausfuehren] { fuehreAusMitFehlerMeldung(ausfuehren); });
    }
    layout->addStretch(1);
    auto* unten = benannt(new QWidget(panel), "pnlBottom");
    auto* info = benannt(new QLabel(unten), "imgInfo");
    info->setPixmap(ladeIcon(QStringLiteral("LAMPE")).scaled(skaliere(24), skaliere(24), Qt::KeepAspectRatio,
                                                              Qt::SmoothTransformation));
    auto* hinweis = benannt(new QLabel(_("Sie können Aufgaben im Terminplaner bearbeiten und löschen"), unten), "Label3");
    hinweis->setWordWrap(true);
    auto* untenLayout = new QHBoxLayout(unten);
    untenLayout->setContentsMargins(0, 0, 0, 0);
    untenLayout->addWidget(info, 0, Qt::AlignTop);
    untenLayout->addWidget(hinweis, 1);
    layout->addWidget(unten);
    return panel;
}

QTableWidget* TfrmAktuell::baueGitter(const char* name, int spalten, const QString& kopf)
{
    auto* gitter = benannt(new QTableWidget(0, spalten, this), name);
    new TKopfMaler(gitter->horizontalHeader());
    // Every cell is HTML, wrapped at its column's width.
    auto* delegate = new THtmlDelegate(gitter);
    delegate->setzeUmbruch(true);
    gitter->setItemDelegate(delegate);
    gitter->setShowGrid(false);
    gitter->setFrameShape(QFrame::NoFrame);
    gitter->verticalHeader()->hide();
    // A row's least height is the view's (mindestHoehe), not the header's.
    gitter->verticalHeader()->setMinimumSectionSize(0);
    gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter->setSelectionMode(QAbstractItemView::NoSelection);
    gitter->setFocusPolicy(Qt::NoFocus);
    gitter->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    gitter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gitter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gitter->horizontalHeader()->setMinimumSectionSize(0);
    gitter->horizontalHeader()->setStretchLastSection(true);
    gitter->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gitter->horizontalHeader()->setFixedHeight(skaliere(21));
    QStringList kopfTexte;
    for (int i = 0; i < spalten; ++i)
        kopfTexte << (i == spalten - 1 ? kopf : QString());
    gitter->setHorizontalHeaderLabels(kopfTexte);
    gitter->setColumnHidden(kSpalteId, true);
    gitter->viewport()->setMouseTracking(true);
    QPalette p = gitter->palette();
    p.setColor(QPalette::Base, Qt::white);
    gitter->setPalette(p);
    return gitter;
}

void TfrmAktuell::aktualisiere()
{
    // A day that cannot be read (a table gone) ends in the error box, and
    // the view keeps what it could fill.
    fuehreAusMitFehlerMeldung([this] { fuelle(false); });
}

void TfrmAktuell::fuelle(bool beimOeffnen)
{
    // The first filling tells the debug window each step.
    const auto schritt = [beimOeffnen](const char* name) {
        if (beimOeffnen) debugZeile(QString::fromLatin1(name));
    };
    m_lblTag->setText(tagesText(dtAktuellDatum));
    schritt("fillTerminGrid");
    fillTerminGrid();
    schritt("zeigeSonderTage");
    zeigeSonderTage();
    fuelleAufgabenSpalte(beimOeffnen);
}

void TfrmAktuell::fillTerminGrid()
{
    // Emptied first: a day that cannot be read shows no row of the day before.
    m_termine.clear();
    m_kalenderGefuellt = 0;
    m_grdKalender->clearContents();
    m_grdKalender->setRowCount(1);
    m_termine = kalenderTermine(dtAktuellDatum);
    m_grdKalender->setRowCount(qMax(1, int(m_termine.size())));
    fuelleKalenderImBlick();
    planeZeilenhoehen();
}

void TfrmAktuell::fuelleKalenderImBlick()
{
    // The rows are measured after the layout, and a paint may come first:
    // the rows in view then stand at their least height, and are built now
    // so that it shows them filled.
    const int hoehe = m_grdKalender->viewport()->height();
    if (hoehe <= 0) return;
    const int letzte = m_grdKalender->rowAt(hoehe - 1);
    fuelleKalenderBis(letzte < 0 ? m_grdKalender->rowCount() - 1 : letzte);
}

void TfrmAktuell::fuelleKalenderBis(int zeile)
{
    for (; m_kalenderGefuellt <= zeile && m_kalenderGefuellt < int(m_termine.size()); ++m_kalenderGefuellt) {
        const int i = m_kalenderGefuellt;
        const TKalenderZeile z = kalenderZeile(m_termine[std::size_t(i)]);
        m_grdKalender->setItem(i, kKalenderZeit, zelle(z.zeit));
        m_grdKalender->setItem(i, kKalenderText, zelle(z.text));
        // Every cell is HTML the view made safe; a time or subject without
        // any tag is drawn the same way.
        m_grdKalender->item(i, kKalenderZeit)->setData(nHtmlRolle, true);
        m_grdKalender->item(i, kKalenderText)->setData(nHtmlRolle, true);
    }
}

void TfrmAktuell::zeigeSonderTage()
{
    m_lblFeiertag->setText(feiertagVon(dtAktuellDatum));
    setzeSchriftfarbe(m_lblTag, istSonntag(dtAktuellDatum) ? Qt::red : Qt::black);
}

void TfrmAktuell::fuelleAufgabenSpalte(bool beimOeffnen)
{
    QList<TAufgabenZeile> zeilen;
    try {
        if (beimOeffnen) debugZeile(QStringLiteral("zeigeGeburtstage"));
        zeilen = geburtstagsZeilen(dtAktuellDatum);
        zeilen += offenePostenZeilen();
        if (beimOeffnen) debugZeile(QStringLiteral("zeigeAufgaben"));
        zeilen += aufgabenZeilen(m_chkVerbergen->isChecked());
    } catch (const EFehler&) {
        // The rows read so far stay shown; the error goes on to the box.
        zeigeAufgabenZeilen(zeilen);
        throw;
    }
    zeigeAufgabenZeilen(zeilen);
}

void TfrmAktuell::zeigeAufgabenZeilen(const QList<TAufgabenZeile>& zeilen)
{
    m_fuellen = true;
    m_grdAufgaben->clearContents();
    m_grdAufgaben->setRowCount(int(zeilen.size()));
    for (int i = 0; i < zeilen.size(); ++i) {
        const TAufgabenZeile& z = zeilen[i];
        m_grdAufgaben->setItem(i, kSpalteId, zelle(QString::number(z.id)));
        m_grdAufgaben->setItem(i, 1, zelle(QString()));
        auto* haken = zelle(QString());
        if (z.art == TAufgabenZeile::Aufgabe) {
            haken->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            haken->setCheckState(z.fertig ? Qt::Checked : Qt::Unchecked);
        }
        m_grdAufgaben->setItem(i, kAufgabeHaken, haken);
        auto* text = zelle(z.text);
        text->setData(nHtmlRolle, true);
        // The hint shows the task as well.
        text->setToolTip(z.text);
        m_grdAufgaben->setItem(i, kAufgabeText, text);
        if (z.hintergrund.isValid())
            for (int spalte = 1; spalte <= kAufgabeText; ++spalte)
                m_grdAufgaben->item(i, spalte)->setBackground(z.hintergrund);
    }
    m_fuellen = false;
    planeZeilenhoehen();
}

void TfrmAktuell::planeZeilenhoehen()
{
    // Filling both columns and the layout that follows measure the rows
    // once, with the widths the columns end up with.
    if (m_zeilenhoehenGeplant) return;
    m_zeilenhoehenGeplant = true;
    QTimer::singleShot(0, this, [this] {
        m_zeilenhoehenGeplant = false;
        passeZeilenhoehenAn();
    });
}

void TfrmAktuell::passeZeilenhoehenAn()
{
    // Measured anew with the columns' widths now: setting the header's
    // default puts every row back at its least height, and those in view
    // (and a page below) are measured.
    m_gemessen = {0, 0};
    for (QTableWidget* gitter : {m_grdKalender, m_grdAufgaben})
        gitter->verticalHeader()->setDefaultSectionSize(mindestHoehe(gitter));
    messeZeilenImBlick();
    richteBildlaufEin();
}

int TfrmAktuell::mindestHoehe(const QTableWidget* gitter) const
{
    return gitter == m_grdKalender ? fontMetrics().lineSpacing() + skaliere(10) : skaliere(20);
}

void TfrmAktuell::messeZeilenImBlick()
{
    // The subject and, below it, the remark; a long one wraps onto further
    // lines rather than being cut at the column's edge. A busy day holds
    // hundreds of rows: only those the user scrolls to are laid out, from
    // the top down, so the rows above the view always have their height.
    // Measured in the layout the paint draws, which it takes up then.
    const auto hoehe = [](const QTableWidget* gitter, int zeile, int spalte, int mindestens) {
        const THtmlDelegate* delegate = htmlDelegate(gitter);
        const QTableWidgetItem* zelle = gitter->item(zeile, spalte);
        if (!zelle || zelle->text().isEmpty()) return mindestens;
        return std::max(mindestens, delegate->textHoehe(gitter, gitter->model()->index(zeile, spalte)) + skaliere(2));
    };
    // A row grown moves the scroll bars, which ask for this again.
    if (m_misst) return;
    m_misst = true;
    const std::array<QTableWidget*, 2> gitterListe{m_grdKalender, m_grdAufgaben};
    bool gemessen = false;
    for (std::size_t g = 0; g < gitterListe.size(); ++g) {
        QTableWidget* gitter = gitterListe[g];
        const int spalte = gitter == m_grdKalender ? kKalenderText : kAufgabeText;
        const int bis = gitter->verticalHeader()->offset() + 2 * std::max(gitter->viewport()->height(), skaliere(460));
        int& zeile = m_gemessen[g];
        for (; zeile < gitter->rowCount() && gitter->verticalHeader()->sectionPosition(zeile) <= bis; ++zeile) {
            if (gitter == m_grdKalender) fuelleKalenderBis(zeile);
            gitter->setRowHeight(zeile, hoehe(gitter, zeile, spalte, mindestHoehe(gitter)));
            gemessen = true;
        }
    }
    m_misst = false;
    if (gemessen) richteBildlaufEin();
}

void TfrmAktuell::aufgabeGeaendert(int zeile, int spalte)
{
    if (m_fuellen || spalte != kAufgabeHaken)
        return;
    const int id = m_grdAufgaben->item(zeile, kSpalteId)->text().toInt();
    const bool fertig = m_grdAufgaben->item(zeile, kAufgabeHaken)->checkState() == Qt::Checked;
    if (!fuehreAusMitFehlerMeldung([&] { setzeAufgabeFertig(*DBase, id, fertig); }))
        // The box shows what is stored again; the other rows stay as they are.
        fuehreAusMitFehlerMeldung([&] { zeigeGespeichertenStand(zeile, id); });
}

void TfrmAktuell::zeigeGespeichertenStand(int zeile, int aufgabeId)
{
    bool gespeichert = false;
    for (const TAufgabe& a : ladeAufgaben(*DBase))
        if (a.id == aufgabeId) gespeichert = a.fertig;
    m_fuellen = true;
    m_grdAufgaben->item(zeile, kAufgabeHaken)->setCheckState(gespeichert ? Qt::Checked : Qt::Unchecked);
    m_fuellen = false;
}

void TfrmAktuell::folgeLink(const QString& anker)
{
    const TAktuellLink link = zerlegeAktuellLink(anker);
    switch (link.art) {
    case TAktuellLink::Keiner:
        return;
    case TAktuellLink::Kunde:
        zeigeBesitzerFenster(link.id);
        return;
    case TAktuellLink::Pferd:
        zeigePferdFenster(link.id);
        return;
    case TAktuellLink::Vorgang: {
        const QDate tag = datumAusTagesnummer(dtAktuellDatum);
        TfrmAuftrag::listenStand().monat = tag.month();
        TfrmAuftrag::listenStand().jahr = tag.year();
        // The order alone, whatever month it was written in.
        oeffneAuftraege({TAuftragKontextArt::Aktuell, link.id}, link.id);
        return;
    }
    case TAktuellLink::Kasse:
        zeigeDatensatzIn(kFensterKasse, link.id);
        return;
    case TAktuellLink::OffenePosten:
        if (TDatensatzFenster* fenster = oeffneDatensatzFenster(kFensterOffenePosten))
            fenster->mahneAutomatisch();
        return;
    }
}

bool TfrmAktuell::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool kalender = objekt == m_grdKalender->viewport();
    if (!kalender && objekt != m_grdAufgaben->viewport())
        return TArbeitsfenster::eventFilter(objekt, ereignis);
    QTableWidget* gitter = kalender ? m_grdKalender : m_grdAufgaben;
    const THtmlDelegate* delegate = htmlDelegate(gitter);
    if (ereignis->type() == QEvent::Resize) {
        // The text columns follow the window's width, and their rows with them.
        if (kalender) fuelleKalenderImBlick();
        planeZeilenhoehen();
    } else if (ereignis->type() == QEvent::MouseMove) {
        const QPoint punkt = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
        gitter->viewport()->setCursor(delegate->ankerBei(gitter, punkt).isEmpty() ? Qt::ArrowCursor
                                                                                  : Qt::PointingHandCursor);
    } else if (ereignis->type() == QEvent::MouseButtonRelease) {
        auto* maus = static_cast<QMouseEvent*>(ereignis);
        if (maus->button() == Qt::LeftButton) {
            const QString anker = delegate->ankerBei(gitter, maus->position().toPoint());
            if (!anker.isEmpty()) {
                fuehreAusMitFehlerMeldung([&] { folgeLink(anker); });
                return true;
            }
        }
    }
    return TArbeitsfenster::eventFilter(objekt, ereignis);
}

TfrmAktuell::~TfrmAktuell() = default;

void TfrmAktuell::verbindeBildlauf()
{
    // One scroll bar moves both columns; the wheel over either column moves
    // it too. While it moves them, the shorter column stopping at its end is
    // no move of the user's.
    for (QTableWidget* g : {m_grdKalender, m_grdAufgaben}) {
        connect(g->verticalScrollBar(), &QScrollBar::rangeChanged, this, &TfrmAktuell::richteBildlaufEin);
        connect(g->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int wert) {
            if (!m_bildlaufLaeuft)
                m_bildlauf->setValue(wert);
            messeZeilenImBlick();
        });
    }
    connect(m_bildlauf, &QScrollBar::valueChanged, this, [this](int wert) {
        m_bildlaufLaeuft = true;
        m_grdKalender->verticalScrollBar()->setValue(wert);
        m_grdAufgaben->verticalScrollBar()->setValue(wert);
        m_bildlaufLaeuft = false;
    });
}

void TfrmAktuell::richteBildlaufEin()
{
    m_bildlauf->setRange(0, qMax(m_grdKalender->verticalScrollBar()->maximum(),
                                 m_grdAufgaben->verticalScrollBar()->maximum()));
    m_bildlauf->setPageStep(qMax(m_grdKalender->viewport()->height(), 1));
    m_bildlauf->setSingleStep(skaliere(18));
}

void TfrmAktuell::resizeEvent(QResizeEvent* ereignis)
{
    TArbeitsfenster::resizeEvent(ereignis);
    richteBildlaufEin();
}

void TfrmAktuell::speichereEinstellungen()
{
    if (sIniDatei.isEmpty())
        return;
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(sAbschnitt, sSchluessel, m_chkVerbergen->isChecked() ? 1 : 0);
    ini.speichere();
}
