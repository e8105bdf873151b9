/*
 * The work window for confirming and invoicing service profiles. TProfilRasterModell shows the
 * window's m_zeilen by reference, together with its own vector of marks. fuelleKdPfdGrid reloads
 * those rows and resets the model, and choosing a row calls zeigeProfil, which loads that owner's
 * lines into sgProfil. Typing in editLst lists catalogue matches from m_katalog, and picking one
 * stores a new line at once. "Speichern" writes the edited period numbers of every line. "Rechnung
 * erstellen" makes one order per marked row and then reloads the grid, which clears the marks.
 */
#include "ufrmProfilNeu.h"

#include "preisU.h"
#include "uBefehlsLeiste.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFehlerMeldung.h"
#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uHilfeSeiten.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QListWidget>
#include <QSplitter>
#include <QAbstractTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

// The open window, if any; being a QPointer, it turns null once the window is deleted.
QPointer<TfrmProfilNeu> frmProfilNeu;

namespace {

constexpr int kHilfeThemaProfilNeu = 24;
// Shown in the first column of a marked row in place of its running number.
const QString kMarke = QStringLiteral("-> R");
// At most this many catalogue matches are offered.
constexpr int kTrefferGrenze = 20;

// Cells are read-only unless editierbar is set; fuelleProfilZeile sets it only for the four period
// cells, so the hidden ids and the description cannot be edited in place.
QTableWidgetItem* profilZelle(const QString& text, bool editierbar = false)
{
    auto* z = new QTableWidgetItem(text);
    if (!editierbar)
        z->setFlags(z->flags() & ~Qt::ItemIsEditable);
    return z;
}

// Zero becomes an empty cell, so the sum columns show only nonzero sums: 0 gives "", 3 gives "3".
QString zahlOderLeer(int wert)
{
    return wert == 0 ? QString() : QString::number(wert);
}

}  // namespace

// The rows of the customer and horse grid with their marks.
class TProfilRasterModell : public QAbstractTableModel {
public:
    // Holds a reference to the window's m_zeilen, not a copy, so the vector must outlive the
    // model. The row count follows m_markiert, so neu() must run after every reload of m_zeilen
    // before the view reads the new rows.
    explicit TProfilRasterModell(const std::vector<TProfilZeile>& zeilen, QObject* eltern)
        : QAbstractTableModel(eltern), m_zeilen(zeilen)
    {
    }
    // Clears every mark and sizes the marks to the loaded rows; the reset makes the views read
    // everything anew.
    void neu()
    {
        beginResetModel();
        m_markiert.assign(m_zeilen.size(), false);
        endResetModel();
    }
    // A row outside the range counts as unmarked.
    bool markiert(int zeile) const { return zeile >= 0 && zeile < int(m_markiert.size()) && m_markiert[size_t(zeile)]; }
    // Ignores rows outside the range; only column 0 is repainted, because only the sNr text
    // depends on the mark.
    void schalte(int zeile)
    {
        if (zeile < 0 || zeile >= int(m_markiert.size()))
            return;
        m_markiert[size_t(zeile)] = !m_markiert[size_t(zeile)];
        Q_EMIT dataChanged(index(zeile, 0), index(zeile, 0));
    }
    // Repaints the whole row, e.g. after its profil flag changed.
    void aktualisiere(int zeile) { Q_EMIT dataChanged(index(zeile, 0), index(zeile, columnCount() - 1)); }
    // Has no range check of its own; data() and rasterText() check the row first. The period
    // columns sW..sJ map onto summe[0..3]: sJ (8) minus sW (5) gives index 3.
    QString text(int zeile, int spalte) const
    {
        const TProfilZeile& z = m_zeilen[size_t(zeile)];
        switch (spalte) {
        case TfrmProfilNeu::sNr: return markiert(zeile) ? kMarke : QString::number(zeile + 1);
        case TfrmProfilNeu::sKunde: return z.kunde;
        case TfrmProfilNeu::sPferd: return z.pferd;
        case TfrmProfilNeu::sProfil: return z.profil ? QStringLiteral("X") : QString();
        case TfrmProfilNeu::sTyp: return z.kundenZeile ? QStringLiteral("1") : QStringLiteral("0");
        case TfrmProfilNeu::sW:
        case TfrmProfilNeu::sM:
        case TfrmProfilNeu::sQ:
        case TfrmProfilNeu::sJ: return zahlOderLeer(z.summe[size_t(spalte - TfrmProfilNeu::sW)]);
        case TfrmProfilNeu::sRech: return z.rech.isEmpty() ? QString() : _("Zeitraum", z.rech);
        case TfrmProfilNeu::sIdKd: return QString::number(z.kundeId);
        case TfrmProfilNeu::sIdPfd: return z.kundenZeile ? QString() : QString::number(z.pferdId);
        default: return {};
        }
    }
    // The count comes from the marks, not from m_zeilen, so between a reload of m_zeilen and neu()
    // it still shows the old number.
    int rowCount(const QModelIndex& eltern = {}) const override { return eltern.isValid() ? 0 : int(m_markiert.size()); }
    // Twelve columns, one for each TSpalte value from sNr to sIdPfd.
    int columnCount(const QModelIndex& eltern = {}) const override { return eltern.isValid() ? 0 : 12; }
    QVariant data(const QModelIndex& i, int rolle) const override
    {
        if (!i.isValid() || i.row() >= rowCount())
            return {};
        if (rolle == Qt::DisplayRole)
            return text(i.row(), i.column());
        // Customer rows get a grey background, which sets them apart from the horse rows below
        // them.
        if (rolle == Qt::BackgroundRole && m_zeilen[size_t(i.row())].kundenZeile)
            return QColor(238, 238, 238);
        // Centres the short columns from sProfil to sRech.
        if (rolle == Qt::TextAlignmentRole && i.column() >= TfrmProfilNeu::sProfil && i.column() <= TfrmProfilNeu::sRech)
            return int(Qt::AlignCenter);
        return {};
    }
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override
    {
        // The names with a leading underscore belong to the columns that the constructor hides
        // with width 0.
        static const char* const koepfe[] = {"lfdNr.", "Kunden", "Pferde", "Profil", "_Typ", "W",
                                             "M",      "Q",      "J",      "Rech",   "_idKd", "_idPfd"};
        if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole || abschnitt < 0 || abschnitt >= 12)
            return {};
        // The year's letter differs in English ("Y"); the other periods read alike.
        if (abschnitt >= TfrmProfilNeu::sW && abschnitt <= TfrmProfilNeu::sJ)
            return _("Zeitraum", koepfe[abschnitt]);
        return _(koepfe[abschnitt]);
    }

private:
    const std::vector<TProfilZeile>& m_zeilen;
    std::vector<bool> m_markiert;
};

// The command bar gets "Rechnung erstellen" and "Speichern", and "Hilfe" only when
// hilfeInSprache() holds.
TfrmProfilNeu::TfrmProfilNeu(QWidget* parent) : TArbeitsfenster(parent, QStringLiteral("frmProfilNeu"), sTabWort)
{
    mnu = new TBefehlsLeiste(this);
    mnu->setObjectName(QStringLiteral("mnu"));
    TBefehlsLeiste::TEintrag rechnung;
    rechnung.id = mRechnung;
    rechnung.text = _("Rechnung erstellen");
    rechnung.bild = QStringLiteral("AKT_DRUCKER");
    TBefehlsLeiste::TEintrag speichern;
    speichern.id = mSpeichern;
    speichern.text = _("Speichern");
    speichern.bild = QStringLiteral("AKT_SPEICHERN");
    QList<TBefehlsLeiste::TEintrag> eintraege{rechnung, speichern};
    if (hilfeInSprache()) {
        TBefehlsLeiste::TEintrag hilfe;
        hilfe.id = mHilfe;
        hilfe.text = _("Hilfe");
        hilfe.bild = QStringLiteral("AKT_HILFE");
        eintraege << hilfe;
    }
    mnu->setzeEintraege(0, eintraege);
    // Every command runs inside fuehreAusMitFehlerMeldung, the same wrapper that the database
    // steps below use.
    connect(mnu, &TBefehlsLeiste::geklickt, this,
            [this](int ebene, int id) { fuehreAusMitFehlerMeldung([&] { befehl(ebene, id); }); });

    // Checked from the start; every toggle reloads the grid and so clears all marks.
    chkNurmitProfil = benannt(new QCheckBox(_("Nur Kd/Pfd mit Profil zeigen"), this), "chkNurmitProfil");
    chkNurmitProfil->setChecked(true);
    connect(chkNurmitProfil, &QCheckBox::toggled, this, &TfrmProfilNeu::fuelleKdPfdGrid);
    editKdPfd = benannt(new QLineEdit(this), "editKdPfd");
    editKdPfd->setPlaceholderText(_("Kunde / Pferd suchen"));
    editKdPfd->setClearButtonEnabled(true);
    // textEdited fires only on typing, not when the text is set from code.
    connect(editKdPfd, &QLineEdit::textEdited, this, &TfrmProfilNeu::sucheKdPfd);

    sgKdPfd = benannt(new QTableView(this), "sgKdPfd");
    // The model is built over m_zeilen while it is still empty; fuelleKdPfdGrid fills it at the
    // end of the constructor.
    m_raster = new TProfilRasterModell(m_zeilen, this);
    sgKdPfd->setModel(m_raster);
    // A width of 0 hides a column; the other widths are scaled by skaliere.
    const int breiten[] = {44, 170, 130, 40, 0, 32, 32, 32, 32, 40, 0, 0};
    for (int s = 0; s < 12; ++s) {
        sgKdPfd->setColumnWidth(s, skaliere(breiten[s]));
        sgKdPfd->setColumnHidden(s, breiten[s] == 0);
    }
    // The names share what the narrow columns leave, so that the last one
    // ("Rech") stays whole in view at the window's first size.
    for (int s : {int(sKunde), int(sPferd)})
        sgKdPfd->horizontalHeader()->setSectionResizeMode(s, QHeaderView::Stretch);
    sgKdPfd->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgKdPfd->setSelectionMode(QAbstractItemView::SingleSelection);
    sgKdPfd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgKdPfd->verticalHeader()->hide();
    sgKdPfd->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgKdPfd->verticalHeader()->setDefaultSectionSize(nZeilenHoehe);
    sgKdPfd->setStyleSheet(QStringLiteral("QTableView::item:selected { background: rgb(255,255,128); color: black; }"));
    // A click toggles the mark when it lands in column sNr, and it always shows that row's
    // profile.
    connect(sgKdPfd, &QTableView::clicked, this,
            [this](const QModelIndex& i) { zelleGeklickt(i.row(), i.column()); });
    // Moves by keyboard or by search also show the row's profile; the row already shown is not
    // loaded again.
    connect(sgKdPfd->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (i.row() != m_profilZeile)
            zeigeProfil(i.row());
    });

    sgProfil = benannt(new QTableWidget(this), "sgProfil");
    sgProfil->setColumnCount(9);
    sgProfil->setHorizontalHeaderLabels({QStringLiteral("_ID-Vbd"), QStringLiteral("_Typ"), QStringLiteral("_ID"),
                                         _("Nr"), _("Leistung(en) / Artikel"),
                                         QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("Q"),
                                         _("Zeitraum", "J")});
    // The hidden columns keep the link id, the type and the catalogue index that speichereAlle
    // reads back.
    for (int s : {int(pIdVbd), int(pTyp), int(pId)})
        sgProfil->setColumnHidden(s, true);
    sgProfil->setColumnWidth(pNr, skaliere(30));
    for (int s : {int(pW), int(pM), int(pQ), int(pJ)})
        sgProfil->setColumnWidth(s, skaliere(34));
    sgProfil->horizontalHeader()->setSectionResizeMode(pBezeichnung, QHeaderView::Stretch);
    sgProfil->verticalHeader()->hide();
    sgProfil->verticalHeader()->setDefaultSectionSize(nZeilenHoehe);

    editLst = benannt(new QLineEdit(this), "editLst");
    editLst->setPlaceholderText(_("Leistung / Artikel hinzufügen: Nr. oder Bezeichnung"));
    // eventFilter takes Return, Esc and the arrow keys of this field to work the list of matches.
    editLst->installEventFilter(this);
    connect(editLst, &QLineEdit::textEdited, this, &TfrmProfilNeu::sucheKatalog);
    lstTreffer = benannt(new QListWidget(this), "lstTreffer");
    lstTreffer->setMaximumHeight(skaliere(160));
    lstTreffer->hide();
    // Qt::UserRole holds the whole catalogue entry, which uebernehmeLeistung splits at ';'.
    connect(lstTreffer, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* treffer) { uebernehmeLeistung(treffer->data(Qt::UserRole).toString()); });

    auto* links = new QWidget(this);
    auto* ll = new QVBoxLayout(links);
    ll->setContentsMargins(0, 0, 0, 0);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(chkNurmitProfil);
    kopf->addWidget(editKdPfd, 1);
    ll->addLayout(kopf);
    ll->addWidget(sgKdPfd, 1);
    auto* hinweis = new QLabel(_("Klicken Sie in die erste Spalte (lfdNr.), um eine Zeile für die Rechnung zu markieren."),
                               links);
    hinweis->setStyleSheet(QStringLiteral("QLabel { color: grey; }"));
    hinweis->setWordWrap(true);
    ll->addWidget(hinweis);
    auto* rechts = new QWidget(this);
    auto* rl = new QVBoxLayout(rechts);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(benannt(new QLabel(_("Profil"), rechts), "lblProfil"));
    rl->addWidget(sgProfil, 1);
    rl->addWidget(editLst);
    rl->addWidget(lstTreffer);
    auto* splitter = benannt(new QSplitter(Qt::Horizontal, this), "Splitter1");
    splitter->addWidget(links);
    splitter->addWidget(rechts);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(mnu);
    layout->addWidget(splitter, 1);
    resize(skaliere(960), skaliere(540));

    // The catalogue is read only here, once per window.
    m_katalog = fuelleArtikelLeistungListe(*DBase, 1);
    fuelleKdPfdGrid();
    // Esc closes the window; in the catalogue search an open list of matches
    // is closed first (eventFilter).
    installiereTastenVorschau(this, [this](QKeyEvent* taste) {
        // While the match list is open and the search field has focus, Esc is left to eventFilter,
        // which closes the list and not the window.
        return !(lstTreffer->isVisible() && editLst->hasFocus()) && escSchliesst(this, taste);
    });
}

TfrmProfilNeu::~TfrmProfilNeu() = default;

void TfrmProfilNeu::fuelleKdPfdGrid()
{
    // The rows depend on the checkbox and on the working date.
    m_zeilen = ladeProfilZeilen(*DBase, chkNurmitProfil->isChecked(), tdArbeitsdatum.datum);
    {
        // Selection signals are blocked during the reset and the first selection, so
        // currentRowChanged does not load a profile for a row that no longer exists. zeigeProfil
        // is then called directly instead.
        const QSignalBlocker sperre(sgKdPfd->selectionModel());
        m_raster->neu();
    }
    m_profilZeile = -1;
    if (!m_zeilen.empty()) {
        const QSignalBlocker sperre(sgKdPfd->selectionModel());
        sgKdPfd->setCurrentIndex(m_raster->index(0, sKunde));
    }
    // An empty grid passes -1, which empties the profile grid and resets the owner.
    zeigeProfil(m_zeilen.empty() ? -1 : 0);
}

void TfrmProfilNeu::schalteMarke(int zeile)
{
    m_raster->schalte(zeile);
}

void TfrmProfilNeu::zelleGeklickt(int zeile, int spalte)
{
    if (spalte == sNr)
        schalteMarke(zeile);
    zeigeProfil(zeile);
}

QString TfrmProfilNeu::rasterText(int zeile, int spalte) const
{
    // Returns an empty text for a row outside the grid.
    return zeile >= 0 && zeile < m_raster->rowCount() ? m_raster->text(zeile, spalte) : QString();
}

int TfrmProfilNeu::rasterZeilen() const
{
    return m_raster->rowCount();
}

void TfrmProfilNeu::zeigeProfil(int zeile)
{
    // m_profilZeile is set before anything else, and it is kept even for -1, so later adds know
    // which grid row to flag.
    m_profilZeile = zeile;
    sgProfil->setRowCount(0);
    if (zeile < 0 || zeile >= int(m_zeilen.size())) {
        // With no row, the owner is reset, and speichereAlle and uebernehmeLeistung then stop at
        // their id check.
        m_inhaber = {};
        return;
    }
    const TProfilZeile& z = m_zeilen[size_t(zeile)];
    // A customer row owns its profile by the customer id, a horse row by the horse id; the bool
    // tells the two apart.
    m_inhaber = z.kundenZeile ? TProfilInhaber{true, z.kundeId} : TProfilInhaber{false, z.pferdId};
    const std::vector<TProfilPosten> posten = ladeProfilPosten(*DBase, m_inhaber);
    sgProfil->setRowCount(int(posten.size()));
    for (int i = 0; i < int(posten.size()); ++i)
        fuelleProfilZeile(i, posten[size_t(i)]);
    // The caption label is found by the object name that the constructor gave it.
    findChild<QLabel*>(QStringLiteral("lblProfil"))
        ->setText(_("Profil") + QStringLiteral(": ") + (z.kundenZeile ? z.kunde : z.pferd));
}

void TfrmProfilNeu::fuelleProfilZeile(int zeile, const TProfilPosten& posten)
{
    sgProfil->setItem(zeile, pIdVbd, profilZelle(QString::number(posten.id)));
    sgProfil->setItem(zeile, pTyp, profilZelle(QString::number(posten.typ)));
    sgProfil->setItem(zeile, pId, profilZelle(QString::number(posten.index)));
    // The Nr column is always filled with "0".
    sgProfil->setItem(zeile, pNr, profilZelle(QStringLiteral("0")));
    sgProfil->setItem(zeile, pBezeichnung, profilZelle(posten.bezeichnung));
    for (int k = 0; k < 4; ++k) {
        const QVariant& wert = posten.zeitraum[size_t(k)];
        // An invalid QVariant gives an empty, still editable cell; zeitraum {1, invalid, invalid,
        // 2} shows "1", "", "", "2".
        QTableWidgetItem* item = profilZelle(wert.isValid() ? QString::number(wert.toInt()) : QString(), true);
        item->setTextAlignment(Qt::AlignCenter);
        sgProfil->setItem(zeile, pW + k, item);
    }
}

bool TfrmProfilNeu::speichereAlle()
{
    // With no owner there is nothing to save, and that counts as success.
    if (m_inhaber.id <= 0)
        return true;
    // Every period number is checked first, so a wrong one writes nothing.
    std::vector<TProfilPosten> posten;
    // The stored lines supply each line's anzahl, which the grid does not show. A line whose id is
    // not among them keeps the anzahl of a default TProfilPosten.
    const std::vector<TProfilPosten> gespeichert = ladeProfilPosten(*DBase, m_inhaber);
    for (int i = 0; i < sgProfil->rowCount(); ++i) {
        TProfilPosten p;
        p.id = sgProfil->item(i, pIdVbd)->text().toLongLong();
        p.typ = sgProfil->item(i, pTyp)->text().toInt();
        p.index = sgProfil->item(i, pId)->text().toLongLong();
        p.bezeichnung = sgProfil->item(i, pBezeichnung)->text();
        for (const TProfilPosten& a : gespeichert)
            if (a.id == p.id)
                p.anzahl = a.anzahl;
        for (int k = 0; k < 4; ++k) {
            // A missing or blank cell leaves that period unset.
            const QString text = sgProfil->item(i, pW + k) ? sgProfil->item(i, pW + k)->text().trimmed() : QString();
            if (text.isEmpty())
                continue;
            bool ok = false;
            // "3" gives 3; "3a" fails, the message names the text and the line, and the method
            // returns before anything is written.
            const int wert = text.toInt(&ok);
            if (!ok) {
                zeigeFehler(formatiere(_("\"%s\" ist keine ganze Zahl (%s)."), {text, p.bezeichnung}));
                return false;
            }
            p.zeitraum[size_t(k)] = wert;
        }
        posten.push_back(p);
    }
    // The grid takes the ids only once all are stored: after a failure it
    // must not hold ids of rows that were rolled back.
    std::vector<qint64> ids;
    // The ids go back by position, so grid row i takes ids[i]; if the storing fails, the grid is
    // left as it was.
    if (!fuehreAusMitFehlerMeldung([&] { ids = speichereProfilPostenListe(*DBase, m_inhaber, posten); }))
        return false;
    for (size_t i = 0; i < ids.size(); ++i)
        sgProfil->item(int(i), pIdVbd)->setText(QString::number(ids[i]));
    return true;
}

void TfrmProfilNeu::uebernehmeLeistung(const QString& eintrag)
{
    // The list is closed and the search cleared even when nothing is stored afterwards.
    lstTreffer->hide();
    editLst->clear();
    const QStringList teile = eintrag.split(QLatin1Char(';'));
    // The entry's fields are ';'-separated: 0 the type, 1 the catalogue index, 3 the description.
    // Fewer than four fields, or no owner, add nothing.
    if (teile.size() < 4 || m_inhaber.id <= 0)
        return;
    TProfilPosten p;
    p.typ = teile[0].toInt();
    p.index = teile[1].toLongLong();
    p.bezeichnung = teile[3];
    // The line is stored at once; if that fails, no row is added to the grid.
    if (!fuehreAusMitFehlerMeldung([&] { p.id = speichereProfilPosten(*DBase, m_inhaber, p); }))
        return;
    const int zeile = sgProfil->rowCount();
    sgProfil->setRowCount(zeile + 1);
    fuelleProfilZeile(zeile, p);
    // The owner's grid row gets its "X" in the Profil column.
    if (m_profilZeile >= 0) {
        m_zeilen[size_t(m_profilZeile)].profil = true;
        m_raster->aktualisiere(m_profilZeile);
    }
}

void TfrmProfilNeu::sucheKatalog(const QString& text)
{
    lstTreffer->clear();
    // Offers at most kTrefferGrenze matches, each showing the entry's fourth field.
    for (const int i : sucheInKatalogListe(m_katalog, text, kTrefferGrenze)) {
        auto* treffer = new QListWidgetItem(m_katalog[i].section(QLatin1Char(';'), 3, 3), lstTreffer);
        treffer->setData(Qt::UserRole, m_katalog[i]);
    }
    lstTreffer->setVisible(lstTreffer->count() > 0);
    // The first match is preselected, so Return takes it at once.
    if (lstTreffer->count() > 0)
        lstTreffer->setCurrentRow(0);
}

void TfrmProfilNeu::sucheKdPfd(const QString& text)
{
    // A case-insensitive substring search. An empty text moves nothing, and a text with no match
    // leaves the current row as it was.
    const QString suche = text.trimmed().toLower();
    if (suche.isEmpty())
        return;
    for (int i = 0; i < int(m_zeilen.size()); ++i) {
        const TProfilZeile& z = m_zeilen[size_t(i)];
        if (z.kunde.toLower().contains(suche) || z.pferd.toLower().contains(suche)) {
            // Changing the current row shows that row's profile through currentRowChanged.
            sgKdPfd->setCurrentIndex(m_raster->index(i, sKunde));
            sgKdPfd->scrollTo(m_raster->index(i, sKunde));
            return;
        }
    }
}

bool TfrmProfilNeu::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == editLst && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (lstTreffer->isVisible() && lstTreffer->currentItem())
                uebernehmeLeistung(lstTreffer->currentItem()->data(Qt::UserRole).toString());
            // Return is always swallowed in this field, even with no match, so it goes no further
            // in the window.
            return true;
        }
        // With the list hidden, Esc is not handled here and falls through to the base class.
        if (taste == Qt::Key_Escape && lstTreffer->isVisible()) {
            lstTreffer->hide();
            return true;
        }
        if ((taste == Qt::Key_Up || taste == Qt::Key_Down) && lstTreffer->isVisible()) {
            const int neu = lstTreffer->currentRow() + (taste == Qt::Key_Down ? 1 : -1);
            // The move is clamped to the list: Up on row 0 gives -1, which becomes 0.
            lstTreffer->setCurrentRow(qBound(0, neu, lstTreffer->count() - 1));
            return true;
        }
    }
    return TArbeitsfenster::eventFilter(objekt, ereignis);
}

void TfrmProfilNeu::erstelleRechnungen()
{
    std::vector<size_t> markiert;
    for (int i = 0; i < m_raster->rowCount(); ++i)
        if (m_raster->markiert(i))
            markiert.push_back(size_t(i));
    // Nothing is marked: only a hint is shown, and nothing is asked.
    if (markiert.empty()) {
        zeigeInfo(_("Keine Rechnung markiert. Klicken Sie dafür in die erste Spalte (lfdNr.)."));
        return;
    }
    QString frage = formatiere(_("Jetzt %d Rechnung(en) erstellen?"), {int(markiert.size())});
    // A second order for the same period is made only knowingly.
    if (const QStringList schon = schonAbgerechnete(m_zeilen, markiert); !schon.isEmpty())
        frage = _("Für ihren Zeitraum schon abgerechnet:") + QStringLiteral("\n") + schon.join(QLatin1Char('\n'))
                + QStringLiteral("\n\n") + frage;
    if (!frageJaNein(frage))
        return;
    int erstellt = 0;
    // Each profile line whose item is gone, with the horse (or the customer)
    // whose profile names it: the orders were made without them.
    QStringList fehlend;
    for (const size_t i : markiert) {
        const TProfilZeile& zeile = m_zeilen[i];
        TAufResult ergebnis;
        // Each row gets its own order; a failure is reported by the wrapper, is not counted, and
        // does not stop the other rows.
        if (!fuehreAusMitFehlerMeldung([&] { ergebnis = erstelleProfilAuftrag(*DBase, zeile, tdArbeitsdatum.datum); }))
            continue;
        ++erstellt;
        for (const TFehlenderProfilPosten& p : ergebnis.fehlendeProfilPosten)
            fehlend << fehlenderPostenText(p, zeile.kunde);
    }
    // A message comes only when at least one order was made; missing catalogue items are added to
    // it.
    if (erstellt > 0) {
        QString text = erstellt == 1 ? _("Rechnung erstellt") : formatiere(_("%d Rechnungen erstellt"), {erstellt});
        if (!fehlend.isEmpty())
            text += QStringLiteral("\n\n") +
                    fehlendePostenHinweis(fehlend, "Diesen Posten eines Profils gibt es im Katalog nicht mehr; er fehlt in der Rechnung:",
                                          "Diese Posten der Profile gibt es im Katalog nicht mehr; sie fehlen in den Rechnungen:");
        zeigeInfo(text);
    }
    // The created orders are in "Rech"; the marks are gone, so a second
    // click creates nothing again.
    fuelleKdPfdGrid();
}

void TfrmProfilNeu::befehl(int ebene, int id)
{
    // Only level 0 has entries. The result of speichereAlle is not used, because its errors were
    // already shown.
    if (ebene != 0)
        return;
    switch (id) {
    case mRechnung:
        erstelleRechnungen();
        break;
    case mSpeichern:
        speichereAlle();
        break;
    case mHilfe:
        zeigeHilfethema(kHilfeThemaProfilNeu);
        break;
    default:
        break;
    }
}
