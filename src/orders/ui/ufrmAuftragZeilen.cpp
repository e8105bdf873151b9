// The lines of the orders window: one page per horse of the order, the
// catalogue beside them, adding by drag and drop or double click, deleting,
// and the manual-line dialog.
#include "ufrmAuftragZeilen.h"
#include "uKatalogTeile.h"

#include "uFensterRegister.h"

#include "auftragFensterU.h"
#include "uAuftragUiTeile.h"
#include "auftragPostenU.h"
#include "auftragU.h"
#include "leistgruppeU.h"
#include "ufrmAuftragPosten.h"
#include "uDB.h"
#include "uRechte.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uFuellenDatensaetze.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIni.h"
#include "uFensterRegeln.h"
#include "uFeldHelfer.h"
#include "uListenModell.h"
#include "uTranslate.h"

#include <QAction>
#include <QHeaderView>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The orders window's section, which keeps the splitter's width.
const QString kAbschnittZeilen = QStringLiteral("frmAuftrag");

// The type text of a line: "< Lst.gruppe >", "< Leistung >", "< Artikel >",
// "< manuell >".
QString typText(int typ)
{
    // Types 0 to 2 index aPostenArten.lang directly, and 99 uses entry 3. Any other value is shown
    // as its number, so 5 shows "5".
    if (typ >= 0 && typ <= 2)
        return _(aPostenArten.lang[size_t(typ)]);
    if (typ == 99)
        return _(aPostenArten.lang[3]);
    return QString::number(typ);
}

// A line list of one horse page: the horse link (vbauftragpferd) its lines
// belong to, -1 for none, goes with it.
class TPostenliste : public TListenAnsicht {
public:
    // The link starts as given, but a page without one can take it over later through
    // setzePferdVerbindung.
    TPostenliste(qint64 verbindung, QWidget* parent) : TListenAnsicht(parent), verbindung(verbindung) {}
    qint64 verbindung;
};

}  // namespace

// ---- Set-up ------------------------------------------------------------------------

TAuftragZeilen::TAuftragZeilen(const QList<QIcon>& bilder, std::function<TAuftrag()> auftrag, QWidget* parent)
    : QWidget(parent), m_bilder(bilder), m_auftrag(std::move(auftrag))
{
    setObjectName(QStringLiteral("pnlZeilen"));
    Splitter1 = benannt(new QSplitter(Qt::Horizontal, this), "Splitter1");
    Splitter1->addWidget(baueZeilenSeiten());
    Splitter1->addWidget(baueKatalog());
    // The lines keep the width the user gave them; the catalogue pages take
    // what the window leaves.
    Splitter1->setStretchFactor(0, 0);
    // The catalogue side takes all the extra width when the window grows.
    Splitter1->setStretchFactor(1, 1);
    // Restores the saved divider position from the section kAbschnittZeilen;
    // schreibeSplitterBreite writes it back under the same section.
    ladeSplitterBreite(Splitter1, kAbschnittZeilen, 424, 200, skaliere(360));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter1);
}

QWidget* TAuftragZeilen::baueZeilenSeiten()
{
    auto* teil = new QWidget(this);
    PageControl2 = new QTabWidget(teil);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto* seite1 = new QWidget(PageControl2);
    seite1->setObjectName(QStringLiteral("TSheet1"));
    // Page 1 and lstvAuftrag1 always exist and start without a horse link (-1).
    // entferneWeiterePferdeSeiten never removes them, and several methods fall back to them.
    lstvAuftrag1 = new TPostenliste(-1, seite1);
    lstvAuftrag1->setObjectName(QStringLiteral("lstvAuftrag1"));
    auto* seitenLayout = new QVBoxLayout(seite1);
    seitenLayout->setContentsMargins(0, 0, 0, 0);
    seitenLayout->addWidget(lstvAuftrag1);
    PageControl2->addTab(seite1, _("< kein Pferd >"));
    richtePostenlisteEin(lstvAuftrag1);

    pnlBottom = new QWidget(teil);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    // autoDefault is off, so none of these buttons becomes a default button that Enter would
    // press.
    const auto knopf = [this](const char* name, const QString& text, const QString& hinweis) {
        auto* k = new QPushButton(text, pnlBottom);
        k->setObjectName(QLatin1String(name));
        k->setToolTip(hinweis);
        k->setAutoDefault(false);
        return k;
    };
    btnNeuPosten = knopf("btnNeuPosten", QStringLiteral("N"), _("neuer Posten (manuell)"));
    btnEditPosten = knopf("btnEditPosten", QStringLiteral("+"), _("Posten ändern"));
    btnDelPosten = knopf("btnDelPosten", QStringLiteral("-"), _("Posten löschen"));
    for (QPushButton* k : {btnNeuPosten, btnEditPosten, btnDelPosten})
        k->setFixedWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    btnPferd = knopf("btnPferd", _("&Pferd(e)"), QString());
    btnTermin = knopf("btnTermin", _("&Termin"), QString());
    btnProtokoll2 = knopf("btnProtokoll2", _("&Hufprotokoll"), QString());
    btnLieferung = knopf("btnLieferung", _("Lieferung"), QString());
    // The delivery is for supplier orders only.
    btnLieferung->setEnabled(false);
    // The first row holds the line buttons, then a gap, then the horse, appointment and protocol
    // buttons. The second row holds the hint and the delivery button.
    auto* knopfReihe = new QHBoxLayout;
    knopfReihe->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* k : {btnNeuPosten, btnEditPosten, btnDelPosten})
        knopfReihe->addWidget(k);
    knopfReihe->addSpacing(8);
    for (QPushButton* k : {btnPferd, btnTermin, btnProtokoll2})
        knopfReihe->addWidget(k);
    knopfReihe->addStretch(1);
    auto* hinweis = new QLabel(_("Hinzufügen: Von rechts nach links ziehen o. Doppelklick"), pnlBottom);
    hinweis->setObjectName(QStringLiteral("lblHinzufuegen"));
    hinweis->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    hinweis->setWordWrap(true);
    // Two rows, so the lines keep the default width of their part with every
    // button whole.
    auto* hinweisReihe = new QHBoxLayout;
    hinweisReihe->setContentsMargins(0, 0, 0, 0);
    hinweisReihe->addWidget(hinweis, 1);
    hinweisReihe->addWidget(btnLieferung);
    auto* unten = new QVBoxLayout(pnlBottom);
    unten->setContentsMargins(0, 0, 0, 0);
    unten->addLayout(knopfReihe);
    unten->addLayout(hinweisReihe);

    auto* layout = new QVBoxLayout(teil);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl2, 1);
    layout->addWidget(pnlBottom);

    connect(btnNeuPosten, &QPushButton::clicked, this, &TAuftragZeilen::btnNeuPostenClick);
    connect(btnEditPosten, &QPushButton::clicked, this, &TAuftragZeilen::btnEditPostenClick);
    connect(btnDelPosten, &QPushButton::clicked, this, &TAuftragZeilen::loescheGewaehltenPosten);
    connect(btnPferd, &QPushButton::clicked, this, &TAuftragZeilen::pferdeOeffnen);
    connect(btnProtokoll2, &QPushButton::clicked, this, &TAuftragZeilen::hufprotokollOeffnen);
    connect(btnLieferung, &QPushButton::clicked, this, &TAuftragZeilen::lieferungOeffnen);
    connect(btnTermin, &QPushButton::clicked, this, &TAuftragZeilen::terminAendern);
    return teil;
}

// The order of the three tabs defines the typ numbers 0 (groups), 1 (services) and 2 (articles).
// katalog, kKatalogZiehArten, the image rule and the window table in zeigeKatalogEintrag all index
// by them.
QWidget* TAuftragZeilen::baueKatalog()
{
    auto* katalogTeil = new QWidget(this);
    auto* katalogLayout = new QVBoxLayout(katalogTeil);
    katalogLayout->setContentsMargins(0, 0, 0, 0);
    katalogLayout->addWidget(benannt(new QLabel(_("L+A Gruppen") + QStringLiteral(" / ") + _("Leistungen") +
                                                    QStringLiteral(" / ") + _("Artikel"),
                                                katalogTeil),
                                     "lblKatalog"));
    PageControl1 = benannt(new QTabWidget(katalogTeil), "PageControl1");
    const auto katalogListe = [this](const char* name, const QString& titel) {
        auto* liste = benannt(new TListenAnsicht(PageControl1), name);
        liste->modell()->setzeBilder(m_bilder);
        PageControl1->addTab(liste, titel);
        return liste;
    };
    lstvLeistGruppe = katalogListe("lstvLeistGruppe", _("L+A Gruppen"));
    lstvLeist = katalogListe("lstvLeist", _("Leistungen"));
    lstvArtikel = katalogListe("lstvArtikel", _("Artikel"));
    // Each list drags with the kind at its own typ index, which nimmKatalogDrop maps back to typ
    // and id.
    lstvLeistGruppe->setzeZiehbar(kKatalogZiehArten.at(0));
    lstvLeist->setzeZiehbar(kKatalogZiehArten.at(1));
    lstvArtikel->setzeZiehbar(kKatalogZiehArten.at(2));
    // Each catalogue gets a context action "anzeigen" and a double-click handler, both bound to
    // its typ.
    for (int typ = 0; typ < 3; ++typ) {
        TListenAnsicht* liste = katalog(typ);
        liste->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* anzeigen = new QAction(_("anzeigen"), liste);
        anzeigen->setObjectName(QStringLiteral("mnuAnzeigen"));
        liste->addAction(anzeigen);
        connect(anzeigen, &QAction::triggered, this, [this, typ] { zeigeKatalogEintrag(typ); });
        connect(liste, &QAbstractItemView::doubleClicked, this, [this, typ] { katalogDoppelklick(typ); });
    }
    katalogLayout->addWidget(PageControl1, 1);
    return katalogTeil;
}

// Any typ other than 0 or 1 gives the article list.
TListenAnsicht* TAuftragZeilen::katalog(int typ) const
{
    return typ == 0 ? lstvLeistGruppe : typ == 1 ? lstvLeist : lstvArtikel;
}

// Sets up every line list, both page 1 and the pages added later, so they all share columns,
// images, drop handling, the delete action and double-click editing.
void TAuftragZeilen::richtePostenlisteEin(TListenAnsicht* liste)
{
    const auto mwstText = [this](const TDBTable& z) {
        // m_auftrag() is called for each cell, so a header rate set on the order replaces each
        // line's rate on display.
        const double satz = m_auftrag().festeMwSt.value_or(z.feldAlsFloat("mwst"));
        // A rate of -1 shows an empty cell.
        return satz == -1 ? QString() : betragZuText(satz, 1) + QStringLiteral(" %");
    };
    liste->setzeSpalten({
        {QString(), 20, Qt::AlignLeft, QStringLiteral("index")},
        {QStringLiteral("Pos"), 40, Qt::AlignLeft, QStringLiteral("position")},
        {QStringLiteral("Bezeichnung"), 160, Qt::AlignLeft, QStringLiteral("bezeichnung"),
         [](const TDBTable& z) { return einzeilig(z.feldAlsText("bezeichnung")); }},
        {QStringLiteral("Nr"), 40, Qt::AlignLeft, QStringLiteral("nr")},
        {QStringLiteral("Anz."), 38, Qt::AlignHCenter, QStringLiteral("anzahl"),
         [](const TDBTable& z) { return zahlZuText(z.feldAlsFloat("anzahl")); }},
        {QStringLiteral("Typ"), 95, Qt::AlignLeft, QStringLiteral("typ"),
         [](const TDBTable& z) { return typText(z.feldAlsInt("typ")); }},
        {QStringLiteral("Index"), 0, Qt::AlignLeft, QStringLiteral("id")},
        {QStringLiteral("Preis"), 58, Qt::AlignRight, QStringLiteral("preis"),
         [](const TDBTable& z) { return betragZuText(z.feldAlsFloat("preis"), qMax(2, Nachkommastellen)); }},
        {QStringLiteral("MwSt"), 56, Qt::AlignRight, QStringLiteral("mwst"), mwstText},
        {QStringLiteral("Dauer"), 55, Qt::AlignLeft, QStringLiteral("dauer")},
    });
    liste->modell()->setzeBilder(m_bilder);
    liste->modell()->setzeBildRegel([](const TDBTable& z) {
        const int typ = z.feldAlsInt("typ");
        // Types 0 to 2 use images 1 to 3; a manual line (99) gets -1.
        return typ >= 0 && typ <= 2 ? typ + 1 : -1;
    });
    liste->setAcceptDrops(true);
    // Drops reach the viewport, not the view. That is why both accept drops and both are filtered:
    // eventFilter uses the viewport's parent for drops and the view itself for the Delete key.
    liste->viewport()->setAcceptDrops(true);
    liste->viewport()->installEventFilter(this);
    liste->installEventFilter(this);
    liste->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* loeschen = new QAction(_("&löschen"), liste);
    loeschen->setObjectName(QStringLiteral("pmnuDelete"));
    liste->addAction(loeschen);
    connect(loeschen, &QAction::triggered, this, &TAuftragZeilen::loescheGewaehltenPosten);
    connect(liste, &QAbstractItemView::doubleClicked, this, &TAuftragZeilen::btnEditPostenClick);
}

// The object names carry the page number, which is how postenliste(n) finds the list again.
TListenAnsicht* TAuftragZeilen::erzeugePostenliste(const QString& titel, int nummer, qint64 verbindung)
{
    auto* seite = new QWidget(PageControl2);
    seite->setObjectName(QStringLiteral("TSheet%1").arg(nummer));
    auto* liste = new TPostenliste(verbindung, seite);
    liste->setObjectName(QStringLiteral("lstvAuftrag%1").arg(nummer));
    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(liste);
    richtePostenlisteEin(liste);
    // Column widths are copied from page 1 so a new page looks the same as the first.
    for (int i = 0; i < liste->header()->count(); ++i)
        liste->header()->resizeSection(i, lstvAuftrag1->header()->sectionSize(i));
    // A page created while the order is locked starts locked too.
    liste->setEnabled(lstvAuftrag1->isEnabled());
    PageControl2->addTab(seite, titel);
    return liste;
}

// Removes pages from the last one down until only page 1 is left.
void TAuftragZeilen::entferneWeiterePferdeSeiten()
{
    while (PageControl2->count() > 1) {
        QWidget* seite = PageControl2->widget(PageControl2->count() - 1);
        PageControl2->removeTab(PageControl2->count() - 1);
        // removeTab only takes the page out of the tab widget, so it is deleted here together with
        // its list.
        delete seite;
    }
}

TListenAnsicht* TAuftragZeilen::postenliste(int nummer) const
{
    // Page 1's list is returned directly; any other number is looked up by name, which gives
    // nullptr if no page has that number.
    if (nummer == 1)
        return lstvAuftrag1;
    return PageControl2->findChild<TListenAnsicht*>(QStringLiteral("lstvAuftrag%1").arg(nummer));
}

TListenAnsicht* TAuftragZeilen::aktivePostenliste() const
{
    QWidget* seite = PageControl2->currentWidget();
    auto* liste = seite ? seite->findChild<TListenAnsicht*>() : nullptr;
    // Falls back to page 1 when the current page holds no list.
    return liste ? liste : lstvAuftrag1;
}

qint64 TAuftragZeilen::pferdVerbindung(const TListenAnsicht* liste) const
{
    const auto* posten = dynamic_cast<const TPostenliste*>(liste);
    // Anything that is not a page list, including nullptr and the catalogues, reports -1.
    return posten ? posten->verbindung : -1;
}

void TAuftragZeilen::setzePferdVerbindung(TListenAnsicht* liste, qint64 verbindung)
{
    if (auto* posten = dynamic_cast<TPostenliste*>(liste))
        posten->verbindung = verbindung;
}

// Resets only page 1: its title goes back to "< kein Pferd >", its rows are emptied and its link
// becomes -1.
void TAuftragZeilen::leere()
{
    PageControl2->setTabText(0, _("< kein Pferd >"));
    lstvAuftrag1->modell()->leere();
    setzePferdVerbindung(lstvAuftrag1, -1);
}

void TAuftragZeilen::zeigePferdSeiten(const std::vector<TPferdSeite>& seiten)
{
    // The first entry reuses page 1 and the rest become pages 2, 3 and so on. The names match
    // postenliste(n) only when page 1 was the only page before the call. An empty vector leaves
    // page 1 as it was.
    for (size_t i = 0; i < seiten.size(); ++i) {
        if (i == 0) {
            PageControl2->setTabText(0, seiten[i].titel);
            setzePferdVerbindung(lstvAuftrag1, seiten[i].verbindung);
        } else {
            erzeugePostenliste(seiten[i].titel, int(i) + 1, seiten[i].verbindung);
        }
    }
    PageControl2->setCurrentIndex(0);
}

// ---- The order's state, the window's ini ----------------------------------------------

void TAuftragZeilen::sperre(bool sperren)
{
    // Page numbers start at 1, so page i is postenliste(i + 1).
    for (int i = 0; i < PageControl2->count(); ++i)
        if (TListenAnsicht* liste = postenliste(i + 1))
            liste->setEnabled(!sperren);
    // Locking the bottom panel disables every button on it, including the delivery button.
    pnlBottom->setEnabled(!sperren);
}

void TAuftragZeilen::erlaubeLieferung(bool erlaubt)
{
    btnLieferung->setEnabled(erlaubt);
}

void TAuftragZeilen::schreibeSplitterBreite(TIniDatei& ini) const
{
    ::schreibeSplitterBreite(ini, kAbschnittZeilen, Splitter1);
}

// Page 1 and the three catalogues; the later pages copy page 1's column widths when they are made.
std::vector<TListenAnsicht*> TAuftragZeilen::spaltenListen() const
{
    return {lstvAuftrag1, lstvLeistGruppe, lstvLeist, lstvArtikel};
}

// ---- Filling -------------------------------------------------------------------------

void TAuftragZeilen::fuellePosten(qint64 id)
{
    // Every line is shown: a line whose horse link no page shows (none, 0,
    // -1, or a link that is gone) goes on the page "< kein Pferd >", made
    // when the order has none.
    QList<qint64> seitenLinks;
    // Only positive links count as horse links; 0 and -1 both mean no horse.
    for (int n = 1; n <= PageControl2->count(); ++n)
        if (const qint64 v = pferdVerbindung(postenliste(n)); v > 0)
            seitenLinks << v;
    bool seiteOhnePferd = false;
    for (int n = 1; n <= PageControl2->count(); ++n)
        seiteOhnePferd = seiteOhnePferd || pferdVerbindung(postenliste(n)) <= 0;
    // An extra page is added only when no page is without a horse and some line has no page. For
    // example, with pages for links 7 and 9 and lines with links 0 and 12, a third page "< kein
    // Pferd >" with link -1 is added.
    if (!seiteOhnePferd && hatPostenOhneSeite(*DBase, id, seitenLinks))
        erzeugePostenliste(_("< kein Pferd >"), PageControl2->count() + 1, -1);
    for (int n = 1; n <= PageControl2->count(); ++n) {
        TListenAnsicht* liste = postenliste(n);
        if (!liste)
            continue;
        // Each page loads with its own link plus the full list of page links, so the query can
        // give the page without a horse every line no other page shows. LAReihenfolge 1 chooses
        // the other sort order.
        const TPostenSeitenSQL sql = postenSeitenSQL(id, pferdVerbindung(liste), seitenLinks, LAReihenfolge == 1);
        liste->lade(sql.sql, sql.parameter);
    }
}

void TAuftragZeilen::fuelleKatalog()
{
    fuelleLeistgruppenListe(lstvLeistGruppe, int(TAuftragsBild::LstGruppe),
                            [](int gruppe) { return istGruppeLieferbar(*DBase, gruppe); });
    fuelleLeistungen(lstvLeist, int(TAuftragsBild::Leistung));
    fuelleArtikelListe(lstvArtikel, int(TAuftragsBild::Artikel), int(TAuftragsBild::ArtikelKnapp));
    // Only the article list (typ 2) reads the current order. In a supplier order, articles whose
    // lieferantindex equals the order's customer are black and the others are light grey.
    // Otherwise, the category colour is used when it is valid.
    const auto farbe = [this](TListenAnsicht* liste, int typ) {
        liste->modell()->setzeZellRegel([this, typ](const TDBTable& z, int, int, int rolle) -> QVariant {
            if (rolle != Qt::ForegroundRole)
                return {};
            if (const TAuftrag a = typ == 2 ? m_auftrag() : TAuftrag(); a.lieferant)
                return z.feldAlsInt64("lieferantindex") == a.kunde ? QColor(Qt::black) : QColor(0xdd, 0xdd, 0xdd);
            const QColor c = katalogFarbe(holeKategorieFarbe(z.feldAlsText("s_kat_u_farbe")));
            return c.isValid() ? QVariant(c) : QVariant();
        });
    };
    farbe(lstvLeist, 1);
    farbe(lstvArtikel, 2);
    // Groups whose first column starts with "[!]" are shown red, the same mark that
    // fuegePostenHinzu refuses.
    lstvLeistGruppe->modell()->setzeZellRegel([this](const TDBTable&, int zeile, int, int rolle) -> QVariant {
        if (rolle == Qt::ForegroundRole && lstvLeistGruppe->modell()->text(zeile, 0).startsWith(QLatin1String("[!]")))
            return QColor(Qt::red);
        return {};
    });
    // The catalogues are filled while their pages are hidden, so a list
    // measures only its first rows; their names are short lists, so the name
    // column takes the width of the longest one.
    for (TListenAnsicht* katalog : {lstvLeistGruppe, lstvLeist, lstvArtikel}) {
        const QAbstractItemModel* modell = katalog->model();
        // Without an icon size set on the view, the style's small icon size is used.
        const int bild = katalog->iconSize().isValid() ? katalog->iconSize().width()
                                                       : katalog->style()->pixelMetric(QStyle::PM_SmallIconSize);
        // The column only grows: its current width is the starting minimum.
        int breite = katalog->header()->sectionSize(0);
        for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
            const QModelIndex index = modell->index(zeile, 0);
            // Rows with an icon add the icon width plus 4. For example, a 100-pixel name with a
            // 16-pixel icon needs 100 + 20 + 12 = 132 pixels.
            const int rand = index.data(Qt::DecorationRole).isNull() ? 0 : bild + 4;
            breite = std::max(breite, katalog->fontMetrics().horizontalAdvance(index.data().toString()) + rand + 12);
        }
        katalog->header()->resizeSection(0, breite);
    }
}

// ---- Adding and deleting ---------------------------------------------------------------

void TAuftragZeilen::fuegePostenHinzu(int typ, int katalogId, TListenAnsicht* ziel)
{
    const qint64 auftragId = m_auftrag().id;
    // Nothing is added without a saved order, a catalogue id or a target list.
    if (auftragId <= 0 || katalogId <= 0 || !ziel)
        return;
    TListenAnsicht* liste = katalog(typ);
    const int katalogZeile = liste->modell()->zeileMitId(katalogId);
    // A catalogue row marked "[!]" is never added. Articles and groups get a warning, while a
    // marked service is refused without a message.
    if (liste->modell()->text(katalogZeile, 0).startsWith(QLatin1String("[!]"))) {
        if (typ == 2)
            zeigeWarnung(_("Mindestmenge des Artikels erreicht!") + QStringLiteral("\n\n") +
                         _("Artikel wurde nicht zum Auftrag hinzugefügt."));
        else if (typ == 0)
            zeigeWarnung(_("Leistungsgruppe enthält einen / mehrere nicht verfügbare(n) Artikel!") +
                         QStringLiteral("\n\n") + _("Leistungsgruppe wurde nicht zum Auftrag hinzugefügt."));
        return;
    }
    try {
        // The line is added with a count of 1; service mode is passed through as bServiceModus.
        const std::vector<qint64> zeilen =
            ::fuegePostenHinzu(*DBase, auftragId, pferdVerbindung(ziel), typ, katalogId, 1, bServiceModus);
        // A page without a horse link takes the link of the first line just written.
        if (pferdVerbindung(ziel) <= 0 && !zeilen.empty())
            merkeVerbindungDerZeile(ziel, zeilen.front());
    } catch (const EFehler& fehler) {
        zeigeWarnung(fehler.meldung());
        return;
    }
    // Lines are reloaded and the change is signalled only after a successful add.
    nachPostenAenderung(auftragId);
    // The stock of articles changed; the added row stays chosen.
    if (typ != 1) {
        // Refilling the catalogues resets their selection, so the added catalogue row is chosen
        // again afterwards.
        fuelleKatalog();
        liste->waehleId(katalogId);
    }
}

void TAuftragZeilen::loescheGewaehltenPosten()
{
    // Deletes the chosen row of the current page. The variable zeile holds the row's id, not its
    // position.
    TListenAnsicht* liste = aktivePostenliste();
    const int zeile = liste->gewaehlteId();
    const qint64 auftragId = m_auftrag().id;
    if (auftragId <= 0 || zeile <= 0)
        return;
    // The user must confirm before anything is deleted.
    if (!frageJaNein(_("Soll der Posten wirklich gelöscht werden?") + QStringLiteral("\n\n") +
                     _("(Artikel werden ggf. in den Lagerbestand zurückgebucht.)")))
        return;
    try {
        loeschePosten(*DBase, zeile, bServiceModus);
    } catch (const EFehler& fehler) {
        zeigeWarnung(fehler.meldung());
        return;
    }
    // The catalogue is refilled after every delete, since article stock may have been booked back.
    nachPostenAenderung(auftragId);
    fuelleKatalog();
}

// A page without horse link shows the link the service made for its first
// line, unless another page shows that link (the page of lines without a
// horse in an order with horses): the line appears there.
void TAuftragZeilen::merkeVerbindungDerZeile(TListenAnsicht* liste, qint64 zeilenId)
{
    // If no link is found for the line, the page keeps no link.
    const std::optional<qint64> gefunden = verbindungDerZeile(*DBase, zeilenId);
    if (!gefunden)
        return;
    const qint64 link = *gefunden;
    // If another page already shows that link, this page keeps -1, and the line is shown on the
    // other page.
    for (int n = 1; n <= PageControl2->count(); ++n)
        if (pferdVerbindung(postenliste(n)) == link)
            return;
    setzePferdVerbindung(liste, link);
}

// Every change reloads all pages before the orders window is told.
void TAuftragZeilen::nachPostenAenderung(qint64 auftragId)
{
    fuellePosten(auftragId);
    Q_EMIT postenGeaendert();
}

void TAuftragZeilen::katalogDoppelklick(int typ)
{
    // A non-zero Doppelklick setting adds the entry to the current page; 0 opens the entry in its
    // catalogue window.
    if (Doppelklick != 0)
        fuegePostenHinzu(typ, katalog(typ)->gewaehlteId(), aktivePostenliste());
    else
        zeigeKatalogEintrag(typ);
}

void TAuftragZeilen::zeigeKatalogEintrag(int typ)
{
    const int id = katalog(typ)->gewaehlteId();
    // Nothing opens when no row is chosen.
    if (id <= 0)
        return;
    // The catalogue windows belong to this subsystem, but are reached as
    // every other window is: through the registry, with its rights check.
    static const char* const fenster[] = {kFensterLeistgruppen, kFensterLeistungen, kFensterArtikel};
    // typ here only comes from the loop in baueKatalog, so it is 0, 1 or 2 and stays within the
    // array.
    zeigeDatensatzIn(fenster[typ], id);
}

// ---- The manual-line dialog -----------------------------------------------------------

void TAuftragZeilen::btnNeuPostenClick()
{
    // The dialog lives on the stack, and its constructor has already emptied the fields. Currency,
    // service mode and any fixed rate are set before exec, so showEvent sees them.
    const TAuftrag auftrag = m_auftrag();
    if (auftrag.id <= 0)
        return;
    TListenAnsicht* liste = aktivePostenliste();
    TfrmAuftragPosten dialog(this);
    dialog.bearbeiten = 0;
    dialog.nAuftragID = auftrag.id;
    dialog.nPferdVerbindung = pferdVerbindung(liste);
    dialog.nWaehrung = auftrag.euro ? 1 : 0;
    dialog.bTrotzSperre = bServiceModus;
    dialog.setWindowTitle(_("neuer Vorgangs-Posten < manuell >"));
    dialog.setzePferd(PageControl2->tabText(PageControl2->currentIndex()));
    // An order with a header rate fixes the new line's rate in the dialog.
    if (auftrag.festeMwSt)
        dialog.setzeFesteMwSt(*auftrag.festeMwSt);
    dialog.exec();
    // A page without a horse link adopts the link of the new line, but only if one was saved.
    if (pferdVerbindung(liste) <= 0 && dialog.nGespeichertID > 0)
        merkeVerbindungDerZeile(liste, dialog.nGespeichertID);
    // The lines are reloaded after every run of the dialog, even after Cancel.
    nachPostenAenderung(auftrag.id);
}

void TAuftragZeilen::btnEditPostenClick()
{
    TListenAnsicht* liste = aktivePostenliste();
    const TAuftrag auftrag = m_auftrag();
    // Editing needs a saved order, a chosen row and an enabled list, so a locked order's lines
    // cannot be changed here.
    if (auftrag.id <= 0 || liste->gewaehlteId() <= 0 || !liste->isEnabled())
        return;
    TfrmAuftragPosten dialog(this);
    dialog.bearbeiten = 1;
    dialog.nPostenID = liste->gewaehlteId();
    dialog.nWaehrung = auftrag.euro ? 1 : 0;
    dialog.bTrotzSperre = bServiceModus;
    dialog.setWindowTitle(_("Vorgangs-Posten ändern"));
    dialog.setzePferd(PageControl2->tabText(PageControl2->currentIndex()));
    // ladePosten runs after nPostenID and nWaehrung are set, because it reads both.
    dialog.ladePosten();
    // The lines are reloaded only when the dialog was accepted.
    if (dialog.exec() == QDialog::Accepted)
        nachPostenAenderung(auftrag.id);
}

// ---- Drag and drop, keys --------------------------------------------------------------

bool TAuftragZeilen::nimmKatalogDrop(TListenAnsicht* ziel, QEvent* ereignis)
{
    // The drop is decoded into catalogue type and id, and the entry is added to the list it was
    // dropped on.
    return TListenModell::nimmAblage(ereignis, kKatalogZiehArten, [this, ziel](int typ, int id) { fuegePostenHinzu(typ, id, ziel); });
}

bool TAuftragZeilen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    // Drop events arrive from a viewport, so the target list is the object's parent. Only line
    // lists take drops, and only for a saved order.
    if (TListenModell::istAblage(ereignis)) {
        auto* ziel = qobject_cast<TListenAnsicht*>(objekt->parent());
        if (ziel && ziel->objectName().startsWith(QLatin1String("lstvAuftrag")) && m_auftrag().id > 0)
            return nimmKatalogDrop(ziel, ereignis);
    }
    // A Delete key release on a line list itself deletes its chosen row, using the current page's
    // list, and the event is consumed.
    if (art == QEvent::KeyRelease && static_cast<QKeyEvent*>(ereignis)->key() == Qt::Key_Delete) {
        auto* liste = qobject_cast<TListenAnsicht*>(objekt);
        if (liste && liste->objectName().startsWith(QLatin1String("lstvAuftrag"))) {
            loescheGewaehltenPosten();
            return true;
        }
    }
    // Every other event goes on to the base class unchanged.
    return QWidget::eventFilter(objekt, ereignis);
}
