/*
 * Runs the one help window: a text browser for the pages, beside a tab with the contents list and
 * the search hits. zeigeSeite reloads the contents when the page's folder changes, then sets the
 * browser source. The browser's sourceChanged drives seiteGewechselt, which retitles the window,
 * selects the page in both lists and marks the current search words. zeigeHilfeImFenster reuses
 * the window held by a QPointer and moves it into any running modal dialog. A TDialogWaechter then
 * passes it on when that dialog hides.
 */
#include "ufrmHilfe.h"

#include "uAllgemein.h"
#include "uDialogDienst.h"
#include "uFensterRegeln.h"
#include "uHilfe.h"
#include "uHtmlSicher.h"
#include "uI.h"
#include "uTranslate.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Item data role that holds the page link (a file name, perhaps with an anchor) in both the
// contents and the hit list.
constexpr int kSeitenRolle = Qt::UserRole;

QPointer<TfrmHilfe>& offenesFenster()
{
    // The QPointer turns null by itself when the window, deleted on close, is destroyed, so the
    // next request builds a new one.
    static QPointer<TfrmHilfe> fenster;
    return fenster;
}

// The entry of the page (a link of the contents may carry an anchor).
void waehleSeiteInListe(QListWidget* liste, const QString& datei)
{
    // Signals stay blocked so that mirroring the shown page does not emit the list's selection
    // signals.
    const QSignalBlocker sperre(liste);
    // Cleared first, so a page that is not in the list leaves no row selected.
    liste->clearSelection();
    for (int i = 0; i < liste->count(); ++i) {
        // Only the path is compared, so the entry "seite.html#teil" matches the shown
        // "seite.html"; the first matching row wins.
        if (QUrl(liste->item(i)->data(kSeitenRolle).toString()).path() == datei) {
            liste->setCurrentRow(i);
            return;
        }
    }
}

// Declared ahead because the watcher class below calls it, while it in turn creates watchers.
void haengeAn(TfrmHilfe* hilfe, QWidget* dialog);

// While a modal dialog runs, only its own windows take input: the help window
// becomes one of the dialog's, and when the dialog goes it passes on to the
// modal dialog still open, or back to the desktop, so it outlives the dialog.
class TDialogWaechter final : public QObject {
public:
    // Parented to the help window, so the watcher dies with it at the latest; the event filter
    // lets it see the dialog hide.
    TDialogWaechter(TfrmHilfe* hilfe, QWidget* dialog) : QObject(hilfe), m_hilfe(hilfe), m_dialog(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        // Hiding is what ends the dialog's hold, whether or not the dialog is destroyed
        // afterwards.
        if (objekt == m_dialog && ereignis->type() == QEvent::Hide) {
            m_dialog->removeEventFilter(this);
            // deleteLater, because the watcher is still running inside its own eventFilter.
            deleteLater();
            // Unless a dialog opened from this one has taken the window over.
            if (m_hilfe->parentWidget() == m_dialog) {
                // When the hiding dialog is itself still reported as the active modal widget, the
                // help window goes back to the top level (nullptr).
                QWidget* offen = QApplication::activeModalWidget();
                haengeAn(m_hilfe, offen == m_dialog ? nullptr : offen);
            }
        }
        // Always false, so the dialog still gets its own events.
        return false;
    }

private:
    TfrmHilfe* m_hilfe;
    QWidget* m_dialog;
};

void haengeAn(TfrmHilfe* hilfe, QWidget* dialog)
{
    // Already owned by that parent (or already top level when both are null): no move and no
    // second watcher.
    if (hilfe->parentWidget() == dialog) return;
    // setParent hides the widget and can move it, so the position and the visibility are saved
    // here and restored below.
    const QRect platz = hilfe->geometry();
    const bool sichtbar = hilfe->isVisible();
    // Keeping the window flags (Qt::Window) leaves it a window of its own instead of embedding it
    // in the dialog.
    hilfe->setParent(dialog, hilfe->windowFlags());
    if (sichtbar) {
        hilfe->setGeometry(platz);
        hilfe->show();
    }
    // Each dialog that takes the window gets its own watcher; the top level needs none.
    if (dialog) new TDialogWaechter(hilfe, dialog);
}

}  // namespace

TfrmHilfe::TfrmHilfe(QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_txtHilfe(new QTextBrowser(this)),
      m_tabNavigation(new QTabWidget(this)),
      m_lstInhalt(new QListWidget(this)),
      m_lstTreffer(new QListWidget(this)),
      m_lblTreffer(new QLabel(this)),
      m_editSuche(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmHilfe"));
    // Deleted on close; offenesFenster's QPointer then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(_("Tarnisel-Hilfe"));

    m_txtHilfe->setObjectName(QStringLiteral("txtHilfe"));
    // Every link passes linkGeklickt: pages of the help open here, the rest
    // goes to the desktop.
    m_txtHilfe->setOpenLinks(false);
    // Styles for the page headings, table heads and the menu and button marks the pages use.
    m_txtHilfe->document()->setDefaultStyleSheet(QStringLiteral(
        "h1 { color: #1f4e79; } h2 { color: #1f4e79; margin-top: 14px; } "
        "th { background-color: #dde8f4; text-align: left; } "
        ".menue { font-weight: bold; } .seitenmenue { font-weight: bold; } .knopf { font-weight: bold; }"));
    connect(m_txtHilfe, &QTextBrowser::anchorClicked, this, &TfrmHilfe::linkGeklickt);
    connect(m_txtHilfe, &QTextBrowser::sourceChanged, this, &TfrmHilfe::seiteGewechselt);

    auto* btnZurueck = neuerKnopf(this, "btnZurueck", _("Zurück"), _("Die vorige Seite (Alt+Pfeil links)"));
    // Starts disabled; backwardAvailable enables it once the browser has history, and likewise
    // forwardAvailable for the forward button.
    btnZurueck->setEnabled(false);
    connect(btnZurueck, &QPushButton::clicked, m_txtHilfe, &QTextBrowser::backward);
    connect(m_txtHilfe, &QTextBrowser::backwardAvailable, btnZurueck, &QPushButton::setEnabled);
    auto* btnVor = neuerKnopf(this, "btnVor", _("Vor"), _("Die nächste Seite (Alt+Pfeil rechts)"));
    btnVor->setEnabled(false);
    connect(btnVor, &QPushButton::clicked, m_txtHilfe, &QTextBrowser::forward);
    connect(m_txtHilfe, &QTextBrowser::forwardAvailable, btnVor, &QPushButton::setEnabled);
    auto* btnInhalt = neuerKnopf(this, "btnInhalt", _("Inhalt"), _("Die Startseite der Hilfe"));
    // Back to index.html of the shown folder on the contents tab. The search words are dropped so
    // the start page shows no marks.
    connect(btnInhalt, &QPushButton::clicked, this, [this] {
        m_suchWoerter.clear();
        m_tabNavigation->setCurrentIndex(0);
        zeigeSeite(seiteImOrdner(QStringLiteral("index.html")));
    });

    m_editSuche->setObjectName(QStringLiteral("editSuche"));
    m_editSuche->setPlaceholderText(_("In der Hilfe suchen"));
    m_editSuche->setClearButtonEnabled(true);
    m_editSuche->setMinimumWidth(skaliere(200));
    auto* btnSuchen = neuerKnopf(this, "btnSuchen", _("Suchen"), _("Alle Seiten der Hilfe durchsuchen (Strg+F)"));
    connect(m_editSuche, &QLineEdit::returnPressed, this, [this] { suche(m_editSuche->text()); });
    connect(btnSuchen, &QPushButton::clicked, this, [this] { suche(m_editSuche->text()); });
    auto* btnSchliessen = neuerKnopf(this, "btnSchliessen", _("Schließen"), _("Schließt die Hilfe (Esc)"));
    connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    // Ctrl+F focuses the search field with its text selected, ready to be typed over.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_editSuche->setFocus();
        m_editSuche->selectAll();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    m_lstInhalt->setObjectName(QStringLiteral("lstInhalt"));
    m_lstTreffer->setObjectName(QStringLiteral("lstTreffer"));
    m_tabNavigation->setObjectName(QStringLiteral("tabNavigation"));
    m_lblTreffer->setObjectName(QStringLiteral("lblTreffer"));
    // The heading quotes the search as typed: "<b>x</b>" is text, not markup.
    m_lblTreffer->setTextFormat(Qt::PlainText);
    m_lblTreffer->setWordWrap(true);
    m_lblTreffer->setContentsMargins(4, 4, 4, 4);
    // The search tab (index 1): the result heading above the hit list, which takes the extra
    // height.
    auto* seiteSuche = new QWidget(this);
    auto* sucheLayout = new QVBoxLayout(seiteSuche);
    sucheLayout->setContentsMargins(0, 0, 0, 0);
    sucheLayout->addWidget(m_lblTreffer);
    sucheLayout->addWidget(m_lstTreffer, 1);
    m_tabNavigation->addTab(m_lstInhalt, _("Inhalt"));
    m_tabNavigation->addTab(seiteSuche, _("Suche"));
    // A contents entry clears the search words, so the page opens unmarked.
    connect(m_lstInhalt, &QListWidget::itemClicked, this, [this](QListWidgetItem* eintrag) {
        m_suchWoerter.clear();
        zeigeSeite(seiteImOrdner(eintrag->data(kSeitenRolle).toString()));
    });
    connect(m_lstTreffer, &QListWidget::itemClicked, this, [this](QListWidgetItem* eintrag) {
        // Entries without a file are skipped. The words are taken from the field at click time, so
        // hits opened later mark the field's current words.
        const QString datei = eintrag->data(kSeitenRolle).toString();
        if (datei.isEmpty()) return;
        m_suchWoerter = suchWoerter(m_editSuche->text());
        const QUrl seite = seiteImOrdner(datei);
        // The same page again: only the marks change.
        if (m_txtHilfe->source() == seite)
            markiereSuchwoerter();
        else
            zeigeSeite(seite);
    });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(btnZurueck);
    knoepfe->addWidget(btnVor);
    knoepfe->addWidget(btnInhalt);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_editSuche);
    knoepfe->addWidget(btnSuchen);
    knoepfe->addSpacing(skaliere(12));
    knoepfe->addWidget(btnSchliessen);
    auto* teiler = new QSplitter(this);
    teiler->setObjectName(QStringLiteral("splHilfe"));
    teiler->addWidget(m_tabNavigation);
    teiler->addWidget(m_txtHilfe);
    teiler->setStretchFactor(1, 1);
    // The splitter gives the browser the extra width, starting at about 230 by 600 scaled pixels.
    teiler->setSizes({skaliere(230), skaliere(600)});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(knoepfe);
    layout->addWidget(teiler, 1);
    resize(skaliere(880), skaliere(640));
}

void TfrmHilfe::zeigeSeite(const QUrl& seite)
{
    // The page's folder fixes the language. A new folder refills the contents and drops the cached
    // pages, so the next search reads the new folder.
    const QString ordner = QFileInfo(seite.toLocalFile()).absolutePath();
    if (ordner != m_ordner) {
        m_ordner = ordner;
        m_seiten.clear();
        fuelleInhalt();
    }
    // The title, list selection and marks follow through the browser's sourceChanged.
    m_txtHilfe->setSource(seite);
}

int TfrmHilfe::suche(const QString& text)
{
    // Also called from outside with a text, so the field is set to show what was searched.
    if (m_editSuche->text() != text) m_editSuche->setText(text);
    m_lstTreffer->clear();
    m_tabNavigation->setCurrentIndex(1);
    // No words, as suchWoerter judges (empty or only blanks), gives a prompt and 0 hits.
    if (suchWoerter(text).isEmpty()) {
        m_lblTreffer->setText(_("Tippen Sie oben ein oder mehrere Wörter ein."));
        return 0;
    }
    // The pages are read at the first search in a folder and kept until zeigeSeite sees another
    // folder.
    if (m_seiten.isEmpty()) m_seiten = ladeHilfeSeiten(m_ordner);
    const QList<THilfeTreffer> treffer = sucheInHilfe(m_seiten, text);
    for (const THilfeTreffer& t : treffer) {
        auto* eintrag = new QListWidgetItem(t.titel, m_lstTreffer);
        eintrag->setData(kSeitenRolle, t.datei);
        eintrag->setToolTip(klartextTipp(t.auszug));
    }
    // simplified collapses the blanks for the heading: "  a   b " becomes "a b".
    const QString suche = text.simplified();
    // 0 hits gives the "Keine Seite" text, 1 the singular, and for example 3 gives "3 Seiten
    // enthalten „a b“:".
    m_lblTreffer->setText(treffer.isEmpty()      ? _("Keine Seite enthält „%1“.").arg(suche)
                          : treffer.size() == 1 ? _("Eine Seite enthält „%1“:").arg(suche)
                                                : _("%1 Seiten enthalten „%2“:").arg(treffer.size()).arg(suche));
    return int(treffer.size());
}

void TfrmHilfe::linkGeklickt(const QUrl& link)
{
    // Relative links resolve against the shown page: "b.html#x" clicked on …/de/a.html gives
    // …/de/b.html#x.
    const QUrl ziel = m_txtHilfe->source().resolved(link);
    const QString schema = ziel.scheme().toLower();
    // Local files stay in the browser; a missing one produces a message with its native path
    // instead.
    if (ziel.isLocalFile()) {
        if (QFileInfo::exists(ziel.toLocalFile()))
            m_txtHilfe->setSource(ziel);
        else
            zeigeInfo(_("Die Hilfeseite wurde nicht gefunden:") + QStringLiteral("\n\n") +
                      QDir::toNativeSeparators(ziel.toLocalFile()));
    } else if (schema == QLatin1String("mailto")) {
        // The address is the mailto URL's path, "a@b" in "mailto:a@b".
        pruefeEMail(ziel.path(), {}, {});
    } else if (schema == QLatin1String("http") || schema == QLatin1String("https")) {
        // Links with any other scheme are ignored.
        zeigeWebseite(ziel);
    }
}

void TfrmHilfe::seiteGewechselt(const QUrl& quelle)
{
    // A page's title is its own name; one that already names the help stands alone.
    const QString titel = m_txtHilfe->documentTitle();
    const QString hilfe = _("Tarnisel-Hilfe");
    // An empty title gives "Tarnisel-Hilfe", a title starting with it stays as it is, and "Suche"
    // becomes "Tarnisel-Hilfe – Suche".
    setWindowTitle(titel.isEmpty() || titel.startsWith(hilfe) ? (titel.isEmpty() ? hilfe : titel)
                                                              : hilfe + QStringLiteral(" – ") + titel);
    // Both lists select the page by its file name, with no anchor, so a hit stays selected while
    // its page is shown.
    waehleSeiteInListe(m_lstInhalt, QFileInfo(quelle.toLocalFile()).fileName());
    waehleSeiteInListe(m_lstTreffer, QFileInfo(quelle.toLocalFile()).fileName());
    // Runs on each page change; with no search words it clears the marks.
    markiereSuchwoerter();
}

QUrl TfrmHilfe::seiteImOrdner(const QString& link) const
{
    // Resolving against the folder's index.html puts a bare file name into that folder and keeps
    // its anchor: "x.html#a" gives <ordner>/x.html#a.
    return QUrl::fromLocalFile(QDir(m_ordner).filePath(QStringLiteral("index.html"))).resolved(QUrl(link));
}

void TfrmHilfe::fuelleInhalt()
{
    m_lstInhalt->clear();
    // The contents are the entries hilfeInhalt reads from the folder's start page.
    for (const THilfeEintrag& e : hilfeInhalt(QDir(m_ordner).filePath(QStringLiteral("index.html")))) {
        auto* eintrag = new QListWidgetItem(e.titel, m_lstInhalt);
        eintrag->setData(kSeitenRolle, e.datei);
    }
}

void TfrmHilfe::markiereSuchwoerter()
{
    QList<QTextEdit::ExtraSelection> marken;
    QTextCharFormat gelb;
    gelb.setBackground(QColor(255, 236, 120));
    // Every occurrence of each word is collected, with each search continuing from the previous
    // match.
    for (const QString& wort : std::as_const(m_suchWoerter)) {
        for (QTextCursor c = m_txtHilfe->document()->find(wort); !c.isNull();
             c = m_txtHilfe->document()->find(wort, c))
            marken.append({c, gelb});
    }
    // Extra selections only colour the view; the document itself stays unchanged.
    m_txtHilfe->setExtraSelections(marken);
    if (marken.isEmpty()) return;
    // To the first place found, without leaving a selection behind.
    QTextCursor erste = marken.first().cursor;
    // The first mark's cursor keeps its position with the selection dropped, so the view scrolls
    // there without text being selected.
    erste.clearSelection();
    m_txtHilfe->setTextCursor(erste);
    m_txtHilfe->ensureCursorVisible();
}

void zeigeHilfeImFenster(const QUrl& seite)
{
    QPointer<TfrmHilfe>& fenster = offenesFenster();
    // Created at the first call, and again after the window has been closed.
    if (!fenster) fenster = new TfrmHilfe;
    // Into a running modal dialog; otherwise it stays where it is.
    if (QWidget* dialog = QApplication::activeModalWidget()) haengeAn(fenster, dialog);
    fenster->zeigeSeite(seite);
    fenster->show();
    // show alone would leave a window already open behind others.
    holeNachVorne(fenster);
}

TfrmHilfe* hilfeFenster()
{
    // Null after the window was closed.
    return offenesFenster();
}
