#include "uI.h"

#include "uFormat.h"
#include "uIni.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

QPoint ptHauptfensterMitte;
TTabHaken fuegeTabHinzu = [](const QString&) {};
TTabHaken waehleTab = [](const QString&) {};
TTabHaken entferneTab = [](const QString&) {};
QPointer<QMdiArea> mdiHauptbereich;

namespace {

QRect bildschirmFlaeche(const QWidget* fenster)
{
    const QScreen* schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    return schirm ? schirm->geometry() : QRect();
}

void zentriereAufBildschirm(QWidget* fenster)
{
    const QRect flaeche = bildschirmFlaeche(fenster);
    fenster->move(flaeche.left() + (flaeche.width() - fenster->width()) / 2,
                  flaeche.top() + (flaeche.height() - fenster->height()) / 2);
}

bool liegtAufEinemBildschirm(const QRect& rechteck)
{
    const auto schirme = QGuiApplication::screens();
    return std::any_of(schirme.begin(), schirme.end(),
                       [&](const QScreen* s) { return s->availableGeometry().intersects(rechteck); });
}

bool istGroesseVeraenderbar(const QWidget* form)
{
    return form->minimumSize() != form->maximumSize();
}

// The frame property that holds the caption of the window's tab.
const char* const kTabTitel = "tabTitel";

// The row whose selection counts (the first selected one), -1 for none.
int gewaehlteZeile(const QAbstractItemView* liste)
{
    if (!liste->model() || !liste->selectionModel())
        return -1;
    int zeile = -1;
    for (const QModelIndex& index : liste->selectionModel()->selectedIndexes())
        if (zeile < 0 || index.row() < zeile)
            zeile = index.row();
    return zeile;
}

void waehleZeile(QAbstractItemView* liste, int zeile)
{
    const QModelIndex index = liste->model()->index(zeile, 0);
    liste->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    liste->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    liste->scrollTo(index);
    liste->setFocus();
}

QString zellText(const QAbstractItemView* liste, int zeile, int spalte)
{
    return liste->model()->index(zeile, spalte).data(Qt::DisplayRole).toString();
}

int idDerZeile(const QAbstractItemView* liste, int zeile)
{
    const QString text = zellText(liste, zeile, nSpalteId);
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    if (!ok)
        keinGueltigerIntegerwert(text);
    return id;
}

// The width left for the text column of the notes grid.
int notizTextBreite(const QTableWidget* gitter)
{
    return std::max(0, gitter->width() - gitter->columnWidth(0) - gitter->columnWidth(1) - gitter->columnWidth(2) -
                           skaliere(17));
}

}  // namespace

void passeBreiteAnTitelAn(QWidget* form)
{
    if (!form || form->windowTitle().isEmpty()) return;
    // The icon and three buttons of a title bar take about this much.
    const int noetig = form->fontMetrics().horizontalAdvance(form->windowTitle()) + skaliere(120);
    if (form->width() < noetig) form->resize(noetig, form->height());
}

namespace {

// The free part of the screen the dialog opens on: the one under the main
// window's centre, else the dialog's own.
QRect freierBildschirm(const QWidget* form)
{
    const QScreen* schirm = ptHauptfensterMitte.x() != 0 ? QGuiApplication::screenAt(ptHauptfensterMitte) : nullptr;
    if (!schirm) schirm = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect();
}

// What the title bar and the borders add to the form. A window manager
// tells it only once the window is on the screen; until then the main
// window's serve.
QSize rahmenRand(const QWidget* form)
{
    QSize rand = form->frameGeometry().size() - form->size();
    if (rand.isNull() && mdiHauptbereich) {
        const QWidget* haupt = mdiHauptbereich->window();
        rand = haupt->frameGeometry().size() - haupt->size();
    }
    return rand.expandedTo(QSize(0, 0));
}

}  // namespace

void holeInDenFreienBildschirm(QWidget* form)
{
    if (!form) return;
    const QRect frei = freierBildschirm(form);
    if (frei.isEmpty()) return;
    // A dialog larger than the room left beside the centre moves (and, when
    // larger than the screen, shrinks) so its buttons stay on the screen.
    const QSize rand = rahmenRand(form);
    const QRect lage(form->pos(), form->size() + rand);
    const QRect platz = legeAufBildschirm(lage, {frei}, lage);
    if (platz.size() != lage.size()) form->resize(platz.size() - rand);
    form->move(platz.topLeft());
}

namespace {

void setzeInDieMitte(QWidget* form)
{
    if (ptHauptfensterMitte.x() == 0) zentriereAufBildschirm(form);
    else form->move(ptHauptfensterMitte.x() - form->width() / 2, ptHauptfensterMitte.y() - form->height() / 2);
    holeInDenFreienBildschirm(form);
}

// A dialog that centres itself while it is built has no size yet: its
// layout gives it one only when it is shown. It is centred again then,
// unless someone placed it in the meantime (the form's property holds where
// it was centred).
const char* const kZentriertBei = "tarniselZentriertBei";

class TZentrierungBeimZeigen : public QObject
{
public:
    explicit TZentrierungBeimZeigen(QWidget* form) : QObject(form) { form->installEventFilter(this); }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Show && objekt == parent()) {
            auto* form = static_cast<QWidget*>(objekt);
            if (form->pos() == form->property(kZentriertBei).toPoint()) setzeInDieMitte(form);
            form->setProperty(kZentriertBei, QVariant());
            objekt->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void zentriereFormular(QWidget* form)
{
    if (!form)
        return;
    setzeInDieMitte(form);
    if (form->isVisible())
        return;
    const bool bestellt = form->property(kZentriertBei).isValid();
    form->setProperty(kZentriertBei, form->pos());
    if (!bestellt) new TZentrierungBeimZeigen(form);
}

namespace {

class TRollbereich : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        if (!widget()) return QScrollArea::sizeHint();
        const int rand = 2 * frameWidth();
        return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(rand, rand);
    }
};

}  // namespace

QScrollArea* rollbereich(QWidget* inhalt)
{
    auto* bereich = new TRollbereich;
    bereich->setFrameShape(QFrame::NoFrame);
    bereich->setWidgetResizable(true);
    bereich->setWidget(inhalt);
    return bereich;
}

QWidget* fensterRahmen(QWidget* form)
{
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return rahmen;
    return form->window();
}

bool schliesseMitRahmen(QWidget* form)
{
    return fensterRahmen(form)->close();
}

void fuelleHintergrund(QWidget* flaeche, const QColor& farbe)
{
    flaeche->setAutoFillBackground(true);
    QPalette palette = flaeche->palette();
    palette.setColor(QPalette::Window, farbe);
    flaeche->setPalette(palette);
}

namespace {
// The field whose leave check took the focus back, until the event loop
// turns: Qt gives a clicked control the focus, and so runs the check, while
// it delivers the press, before the control sees it.
QPointer<QWidget> g_zurueckGeholt;
}  // namespace

void holeFokusZurueck(QWidget* feld)
{
    feld->setFocus();
    if (!g_zurueckGeholt)
        QTimer::singleShot(0, qApp, [] { g_zurueckGeholt = nullptr; });
    g_zurueckGeholt = feld;
}

bool klickFokusVerweigert(const QWidget* control)
{
    // The window's focus child: the focus the field took back is there even
    // before its window is active again after the message.
    return g_zurueckGeholt && g_zurueckGeholt != control && control->window()->focusWidget() == g_zurueckGeholt;
}

void setzeSchriftfarbe(QWidget* w, const QColor& farbe)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, farbe);
    w->setPalette(palette);
}

QPushButton* neuerKnopf(QWidget* eltern, const char* name, const QString& text, const QString& hinweis)
{
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setToolTip(hinweis);
    knopf->setAutoDefault(false);
    return knopf;
}

void holeNachVorne(QWidget* form)
{
    QWidget* rahmen = fensterRahmen(form);
    if (rahmen->isMinimized())
        rahmen->showNormal();
    auto* mdiRahmen = qobject_cast<QMdiSubWindow*>(rahmen);
    if (mdiRahmen && mdiRahmen->mdiArea()) {
        mdiRahmen->mdiArea()->setActiveSubWindow(mdiRahmen);
        return;
    }
    rahmen->raise();
    rahmen->activateWindow();
}

QString tabTitel(const QMdiSubWindow* rahmen)
{
    const QVariant titel = rahmen->property(kTabTitel);
    return titel.isValid() ? titel.toString() : rahmen->windowTitle();
}

QMdiSubWindow* neuerMdiRahmen()
{
    if (!mdiHauptbereich)
        return nullptr;
    auto* rahmen = new QMdiSubWindow;
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    mdiHauptbereich->addSubWindow(rahmen);
    return rahmen;
}

namespace {
// A window wider than the work area hides its buttons beyond the edge once
// the area narrows (the side search list opens, the main window shrinks).
class TBereichsWaechter : public QObject
{
public:
    explicit TBereichsWaechter(QMdiArea* mdi) : QObject(mdi), m_mdi(mdi) {}
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Resize) passeFensterAn();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    void passeFensterAn()
    {
        const QRect bereich = m_mdi->viewport()->rect();
        if (bereich.isEmpty()) return;
        for (QMdiSubWindow* rahmen : m_mdi->subWindowList()) {
            if (rahmen->isMaximized() || rahmen->isMinimized() || bereich.contains(rahmen->geometry())) continue;
            QRect lage = rahmen->geometry();
            lage.setSize(lage.size().boundedTo(bereich.size()).expandedTo(rahmen->minimumSizeHint()));
            rahmen->setGeometry(legeAufBildschirm(lage, {bereich}, lage));
        }
    }
    QMdiArea* m_mdi;
};
}  // namespace

void halteArbeitsfensterImBereich(QMdiArea* bereich)
{
    bereich->viewport()->installEventFilter(new TBereichsWaechter(bereich));
}

void zeigeImRahmen(QWidget* form, QMdiSubWindow* rahmen, const QRect& freierPlatz)
{
    // What the form's set-up put in place (a stored placement); a frame it
    // maximised has no place or size of its own.
    const bool gespeichertMaximiert = rahmen->isMaximized();
    const bool eigenerOrt = !gespeichertMaximiert && rahmen->pos() != freierPlatz.topLeft();
    const bool eigeneGroesse = !gespeichertMaximiert && rahmen->size() != freierPlatz.size();
    const QSize gespeichert = rahmen->size();
    const QSize eigene = form->size();
    rahmen->setWidget(form);
    // Shown before it is sized: the frame's border is known only then, and
    // a window that fills itself when shown asks for its room by then.
    rahmen->show();
    // A frame shown maximised (stored so, or because the active one is) gets
    // its normal place and size all the same: Qt restores it to them as soon
    // as another frame becomes the active one, and its placement stores them.
    const bool maximiert = rahmen->isMaximized();
    if (maximiert) rahmen->showNormal();
    // A window opens at least as large as its contents ask, so no text is
    // cut, as far as the work area has room.
    const QSize wunsch = eigene.expandedTo(form->sizeHint());
    const QRect bereich = rahmen->mdiArea() ? rahmen->mdiArea()->viewport()->rect() : QRect();
    const QSize rand = rahmen->size() - form->size();
    // A stored size is the user's own and stays as it was.
    QSize groesse = eigeneGroesse ? gespeichert - rand : wunsch.expandedTo(form->minimumSizeHint());
    if (!bereich.isEmpty()) groesse = groesse.boundedTo(bereich.size() - rand);
    QRect lage(rahmen->pos(), groesse + rand);
    // Not where the area's own placement finds a gap (a corner, once other
    // windows are open) but in the middle of the work area.
    if (!eigenerOrt && !bereich.isEmpty()) lage.moveCenter(bereich.center());
    if (!bereich.isEmpty()) lage = legeAufBildschirm(lage, {bereich}, lage);
    rahmen->setGeometry(lage);
    if (maximiert) rahmen->showMaximized();
}

void zeigeArbeitsfenster(QWidget* form, QMdiSubWindow* rahmen, const QRect& freierPlatz, const QString& titel)
{
    const QString uebersetzt = _(titel);
    if (!rahmen) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        fuegeTabHinzu(uebersetzt);
        return;
    }
    rahmen->setProperty(kTabTitel, uebersetzt);
    zeigeImRahmen(form, rahmen, freierPlatz);
    fuegeTabHinzu(uebersetzt);
    // A form inside an MDI frame is not told when the user switches between
    // the frames, so the frame selects the window's tab.
    QObject::connect(rahmen, &QMdiSubWindow::windowStateChanged, rahmen,
                     [uebersetzt](Qt::WindowStates alt, Qt::WindowStates neu) {
                         if ((neu & Qt::WindowActive) && !(alt & Qt::WindowActive))
                             waehleTab(uebersetzt);
                     });
}

namespace {
const QString kSplitterSchluessel = QStringLiteral("Splitter");
// The width read at the opening, kept on the splitter until the user drags
// it: what the window shows before may differ without his doing (a splitter
// never laid out, a part whose controls need more room, a narrow window).
const char* const kGeleseneBreite = "tarniselSplitterGelesen";
}  // namespace

void ladeSplitterBreite(QSplitter* splitter, const QString& abschnitt, int vorgabe, int mindestens, int rest)
{
    const int gespeichert = qMax(TIniDatei(iniPfadOderHaupt({})).liesInt(abschnitt, kSplitterSchluessel, vorgabe), mindestens);
    splitter->setSizes({gezeigteBreite(gespeichert, bildschirmDpi()), rest});
    splitter->setProperty(kGeleseneBreite, gespeichert);
    QObject::connect(splitter, &QSplitter::splitterMoved, splitter,
                     [splitter] { splitter->setProperty(kGeleseneBreite, QVariant()); });
}

void schreibeSplitterBreite(TIniDatei& ini, const QString& abschnitt, const QSplitter* splitter)
{
    const QVariant gelesen = splitter->property(kGeleseneBreite);
    ini.schreibeInt(abschnitt, kSplitterSchluessel,
                    gelesen.isValid() ? gelesen.toInt() : gespeicherteBreite(splitter->sizes().value(0), bildschirmDpi()));
}

namespace {
// Set on a list whose column widths are the user's: loaded from the main
// ini or set by his hand.
constexpr char kEigeneBreiten[] = "tarniselEigeneBreiten";
// Set on a list whose header tells the user's resizing from the program's.
constexpr char kBreitenBewacht[] = "tarniselBreitenBewacht";
// Set on a list held whole in memory: its columns are measured over every row.
constexpr char kAlleZeilen[] = "tarniselAlleZeilen";
}  // namespace

void ladeFensterposition(QWidget* form, const QString& iniPfad)
{
    if (!form)
        return;
    QWidget* rahmen = fensterRahmen(form);
    const bool mdiKind = qobject_cast<QMdiSubWindow*>(rahmen) != nullptr;
    if (!mdiKind)
        zentriereAufBildschirm(rahmen);

    const TIniDatei ini(iniPfadOderHaupt(iniPfad));
    const auto position = liesFensterWert(ini.liesText(form->objectName(), sFensterSchluessel));
    if (!position)
        return;
    if (position->maximiert()) {
        rahmen->setWindowState(rahmen->windowState() | Qt::WindowMaximized);
        return;
    }
    const bool neueGroesse = istGroesseVeraenderbar(form) && position->height > 0 && position->width > 0;
    const QSize groesse = neueGroesse ? QSize(position->width, position->height) : rahmen->size();
    QRect platz(QPoint(position->left, position->top), groesse);
    if (!mdiKind && !liegtAufEinemBildschirm(platz))
        return;
    // A work window stays inside the main window's work area, wherever its
    // stored place lies.
    auto* bereich = mdiKind ? qobject_cast<QMdiSubWindow*>(rahmen)->mdiArea() : nullptr;
    if (bereich && !bereich->viewport()->rect().isEmpty())
        platz = legeAufBildschirm(platz, {bereich->viewport()->rect()}, rahmen->geometry());
    rahmen->move(platz.topLeft());
    if (neueGroesse)
        rahmen->resize(platz.size());
}

void speichereFensterposition(QWidget* form, const QString& iniPfad)
{
    if (!form)
        return;
    const QWidget* rahmen = fensterRahmen(form);
    // The work area shows its windows maximised while its active one is: Qt
    // keeps only that frame maximised and the others whole behind it, but to
    // the user each of them is maximised, and so it comes back.
    const auto* mdiRahmen = qobject_cast<const QMdiSubWindow*>(rahmen);
    const QMdiArea* bereich = mdiRahmen ? mdiRahmen->mdiArea() : nullptr;
    const bool maximiert = rahmen->isMaximized() ||
                           (bereich && bereich->activeSubWindow() && bereich->activeSubWindow()->isMaximized());
    const QString wert = maximiert ? fensterWertMaximiert()
                                   : fensterWert({rahmen->y(), rahmen->x(), rahmen->height(), rahmen->width()});
    TIniDatei ini(iniPfadOderHaupt(iniPfad));
    ini.schreibeText(form->objectName(), sFensterSchluessel, wert);
    ini.speichere();
}

QHeaderView* spaltenKopf(QAbstractItemView* liste)
{
    if (auto* baum = qobject_cast<QTreeView*>(liste))
        return baum->header();
    if (auto* tabelle = qobject_cast<QTableView*>(liste))
        return tabelle->horizontalHeader();
    return nullptr;
}

void speichereSpaltenbreiten(QWidget* form, QAbstractItemView* liste, const QString& iniPfad)
{
    const QHeaderView* kopf = form ? spaltenKopf(liste) : nullptr;
    if (!kopf || kopf->count() == 0)
        return;
    TIniDatei ini(iniPfadOderHaupt(iniPfad));
    const QString abschnitt = spaltenAbschnitt(form->objectName(), liste->objectName());
    for (int spalte = 0; spalte < kopf->count(); ++spalte)
        ini.schreibeInt(abschnitt, spaltenSchluessel(spalte), kopf->sectionSize(spalte));
    ini.speichere();
}

void ladeSpaltenbreiten(QWidget* form, QAbstractItemView* liste, const QString& iniPfad)
{
    QHeaderView* kopf = form ? spaltenKopf(liste) : nullptr;
    if (!kopf || kopf->count() == 0)
        return;
    const TIniDatei ini(iniPfadOderHaupt(iniPfad));
    const QString abschnitt = spaltenAbschnitt(form->objectName(), liste->objectName());
    for (int spalte = 0; spalte < kopf->count(); ++spalte) {
        if (ini.hatSchluessel(abschnitt, spaltenSchluessel(spalte))) liste->setProperty(kEigeneBreiten, true);
        kopf->resizeSection(spalte, ini.liesInt(abschnitt, spaltenSchluessel(spalte), kopf->sectionSize(spalte)));
    }
}

namespace {

bool spalteVersteckt(const QHeaderView* kopf, int spalte)
{
    return kopf->isSectionHidden(spalte) || kopf->sectionSize(spalte) == 0;
}

// Only the rows in view are measured: a long list reads its rows as they
// come into view, and measuring must not read them all. A list held whole
// in memory is measured over every row, so its lines further down, such as
// its sums, are not cut.
void setzeMessPraezision(QAbstractItemView* liste, QHeaderView* kopf)
{
    const int praezision = liste->property(kAlleZeilen).toBool() ? -1 : 0;
    kopf->setResizeContentsPrecision(praezision);
    if (auto* tabelle = qobject_cast<QTableView*>(liste)) tabelle->verticalHeader()->setResizeContentsPrecision(praezision);
}

// What a column's rows and caption need; the rows measured as the header's
// precision says.
int spaltenBedarf(const QAbstractItemView* liste, const QHeaderView* kopf, int spalte)
{
    return std::max(liste->sizeHintForColumn(spalte), kopf->sectionSizeHint(spalte));
}

// Room kept for a vertical scroll bar that may yet appear; one that is shown
// already stands beside the viewport.
int rollleistenReserve(const QAbstractItemView* liste)
{
    return liste->verticalScrollBar()->isVisible() ? 0 : liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Watches the header's viewport for the user's hand on it: a section resized
// while a button is held there is his doing, not the program's fitting.
class TBreitenWaechter : public QObject {
public:
    TBreitenWaechter(QAbstractItemView* liste, QHeaderView* kopf) : QObject(kopf)
    {
        kopf->viewport()->installEventFilter(this);
        connect(kopf, &QHeaderView::sectionResized, this, [this, liste] {
            if (m_gedrueckt) liste->setProperty(kEigeneBreiten, true);
        });
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::MouseButtonDblClick)
            m_gedrueckt = true;
        else if (ereignis->type() == QEvent::MouseButtonRelease)
            m_gedrueckt = false;
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    bool m_gedrueckt = false;
};

}  // namespace

void folgeBenutzerBreiten(QAbstractItemView* liste)
{
    QHeaderView* kopf = spaltenKopf(liste);
    if (!kopf || liste->property(kBreitenBewacht).toBool()) return;
    liste->setProperty(kBreitenBewacht, true);
    new TBreitenWaechter(liste, kopf);
}

bool hatEigeneBreiten(const QAbstractItemView* liste)
{
    return liste->property(kEigeneBreiten).toBool();
}

void misstAlleZeilen(QAbstractItemView* liste)
{
    liste->setProperty(kAlleZeilen, true);
}

void passeLetzteSpalteAn(QAbstractItemView* liste)
{
    QHeaderView* kopf = spaltenKopf(liste);
    if (!kopf || kopf->count() == 0)
        return;
    // Widths the user set and the program stored stay as they are; the
    // others follow the texts of the rows and the captions.
    const bool eigeneBreiten = hatEigeneBreiten(liste);
    setzeMessPraezision(liste, kopf);
    QList<int> breiten, bedarf;
    for (int spalte = 0; spalte < kopf->count(); ++spalte) {
        const bool versteckt = spalteVersteckt(kopf, spalte);
        breiten.append(versteckt ? 0 : kopf->sectionSize(spalte));
        if (!eigeneBreiten) bedarf.append(versteckt ? 0 : spaltenBedarf(liste, kopf, spalte));
    }
    const int verfuegbar = liste->viewport()->width() - rollleistenReserve(liste);
    const QList<int> neu = aufgefuellteBreiten(breiten, verfuegbar, bedarf, liste->property(kAlleZeilen).toBool());
    for (int spalte = 0; spalte < neu.size(); ++spalte)
        if (neu[spalte] != breiten[spalte])
            kopf->resizeSection(spalte, neu[spalte]);
}

int breiteBisSpalte(QAbstractItemView* liste, int letzteSpalte)
{
    QHeaderView* kopf = spaltenKopf(liste);
    if (!kopf) return liste->width();
    const bool eigeneBreiten = hatEigeneBreiten(liste);
    setzeMessPraezision(liste, kopf);
    int breite = 0;
    for (int spalte = 0; spalte <= std::min(letzteSpalte, kopf->count() - 1); ++spalte)
        if (!spalteVersteckt(kopf, spalte))
            breite += eigeneBreiten ? kopf->sectionSize(spalte) : spaltenBedarf(liste, kopf, spalte);
    // The frame, a scroll bar shown and the room kept for one not yet shown.
    return breite + liste->width() - liste->viewport()->width() + rollleistenReserve(liste);
}

int vorherigerEintrag(QAbstractItemView* liste)
{
    const int zeile = gewaehlteZeile(liste);
    if (zeile < 0)
        return -1;
    if (zeile > 0) {
        waehleZeile(liste, zeile - 1);
        return idDerZeile(liste, zeile - 1);
    }
    return idDerZeile(liste, zeile);
}

int naechsterEintrag(QAbstractItemView* liste)
{
    const int zeile = gewaehlteZeile(liste);
    if (zeile < 0)
        return -1;
    const int naechste = zeile + 1;
    if (naechste < liste->model()->rowCount() && zellText(liste, naechste, nSpalteId) != QLatin1String("-1")) {
        waehleZeile(liste, naechste);
        return idDerZeile(liste, naechste);
    }
    return idDerZeile(liste, zeile);
}

QString buchstabenFilter(const QString& buchstaben, QComboBox* sortierung, QLineEdit* suche, QCheckBox* springen,
                         QAbstractItemView* liste)
{
    for (int i = sortierung->count() - 1; i >= 0; --i) {
        if (sortierung->itemText(i).compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) {
            sortierung->setCurrentIndex(i);
            break;
        }
    }
    if (springen->isChecked()) {
        const int zeilen = liste->model() ? liste->model()->rowCount() : 0;
        for (int zeile = 0; zeile < zeilen; ++zeile) {
            if (passtZuBuchstaben(zellText(liste, zeile, 0), buchstaben)) {
                waehleZeile(liste, zeile);
                break;
            }
        }
    } else {
        suche->setText(buchstabenFilterText(buchstaben));
    }
    return sortierung->currentText();
}

void richteNotizGitterEin(QTableWidget* gitter)
{
    gitter->clear();
    QPalette palette = gitter->palette();
    palette.setColor(QPalette::Highlight, QColor(255, 128, 0));
    gitter->setPalette(palette);
    gitter->setShowGrid(false);
    gitter->setSelectionBehavior(QAbstractItemView::SelectRows);
    gitter->verticalHeader()->hide();
    gitter->setColumnCount(4);
    // Four rows with the header row, which Qt keeps apart from the cells.
    gitter->setRowCount(3);
    gitter->verticalHeader()->setDefaultSectionSize(skaliere(18));
    // The mark column is narrower than the style's smallest column.
    gitter->horizontalHeader()->setMinimumSectionSize(0);
    gitter->setHorizontalHeaderLabels({QString(), QString(), _("Datum"), _("Text")});
    gitter->setColumnWidth(0, 0);
    gitter->setColumnWidth(1, skaliere(18));
    gitter->setColumnWidth(2, skaliere(62));
    passeNotizGitterAn(gitter);
}

void passeNotizGitterAn(QTableWidget* gitter)
{
    gitter->setColumnWidth(3, notizTextBreite(gitter));
}
