#include "uFormHelper.h"

#include "uDetailFelder.h"
#include "uI.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

bool bEnterWeiter = true;

namespace {

const char* const kTag = "tag";
const char* const kNeueZeile = "enterNeueZeile";

// One application-wide filter stands in for the key preview of every form:
// a key press goes to the focused control, and only a filter on the
// application sees it before that control does.
class TTastenVorschau : public QObject {
public:
    static TTastenVorschau& instanz()
    {
        static TTastenVorschau* vorschau = [] {
            auto* v = new TTastenVorschau(qApp);
            qApp->installEventFilter(v);
            return v;
        }();
        return *vorschau;
    }

    void melde(QWidget* form, TTastenHandler handler)
    {
        m_formen.erase(std::remove_if(m_formen.begin(), m_formen.end(),
                                      [form](const Eintrag& e) { return !e.form || e.form == form; }),
                       m_formen.end());
        m_formen.push_back({form, std::move(handler)});
    }

    // The control the key now being handled was sent to.
    QWidget* tastenZiel() const { return m_letzterEmpfaenger; }

    // Runs the check once the key now being handled has reached its
    // control: at the key's release, at the next key or when the event loop
    // runs again, whichever comes first; once.
    void nachDerTaste(std::function<void()> pruefung)
    {
        pruefeNachDerTaste();
        m_nachDerTaste = std::move(pruefung);
        QTimer::singleShot(0, this, [this] { pruefeNachDerTaste(); });
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::KeyRelease) {
            m_letztes = nullptr;
            m_escImPopup = false;
            pruefeNachDerTaste();
            return false;
        }
        if (ereignis->type() == QEvent::ShortcutOverride && objekt->isWidgetType()) {
            merkeEscImPopup(static_cast<QWidget*>(objekt), static_cast<QKeyEvent*>(ereignis));
            return false;
        }
        if (ereignis->type() != QEvent::KeyPress || !objekt->isWidgetType())
            return false;
        if (escSchlossPopup(static_cast<QKeyEvent*>(ereignis)))
            return true;
        auto* empfaenger = static_cast<QWidget*>(objekt);
        // A key a control did not use travels on to its parents; the form
        // has seen it already.
        if (ereignis == m_letztes && m_letzterEmpfaenger && m_letzterEmpfaenger != empfaenger &&
            empfaenger->isAncestorOf(m_letzterEmpfaenger))
            return false;
        // A new key: the one before has done its work.
        pruefeNachDerTaste();
        m_letztes = ereignis;
        m_letzterEmpfaenger = empfaenger;
        const Eintrag* eintrag = formVon(arbeitsfensterFuer(empfaenger));
        if (!eintrag)
            return false;
        return eintrag->handler(static_cast<QKeyEvent*>(ereignis));
    }

private:
    struct Eintrag {
        QPointer<QWidget> form;
        TTastenHandler handler;
    };

    explicit TTastenVorschau(QObject* parent) : QObject(parent) {}

    void pruefeNachDerTaste()
    {
        if (auto pruefung = std::exchange(m_nachDerTaste, {}))
            pruefung();
    }

    // A combo box closes its open list on Esc before the key is pressed (at
    // the shortcut check). The key press then goes to the window below,
    // when the window system gave the list no keyboard of its own (a list
    // dropped down while its dialog was still opening): that Esc has done
    // its work and closes nothing more.
    void merkeEscImPopup(QWidget* empfaenger, const QKeyEvent* taste)
    {
        QWidget* fenster = empfaenger->window();
        if (taste->key() == Qt::Key_Escape && fenster->windowType() == Qt::Popup && fenster->isVisible()) {
            m_escImPopup = true;
            m_escPopup = fenster;
        }
    }
    bool escSchlossPopup(const QKeyEvent* taste)
    {
        return std::exchange(m_escImPopup, false) && taste->key() == Qt::Key_Escape &&
               (!m_escPopup || !m_escPopup->isVisible());
    }

    // A key that no widget holds goes to the active window: in the main
    // window it belongs to the work window the work area shows active, so
    // Esc there still goes back to the list.
    static QWidget* arbeitsfensterFuer(QWidget* empfaenger)
    {
        if (!empfaenger->isWindow() || QApplication::focusWidget())
            return empfaenger;
        const auto* bereich = empfaenger->findChild<QMdiArea*>();
        const QMdiSubWindow* aktiv = bereich ? bereich->activeSubWindow() : nullptr;
        return aktiv && aktiv->widget() ? aktiv->widget() : empfaenger;
    }

    // The nearest registered form above the control, within its window; an
    // item view's editor and a popup of their own keep their keys.
    const Eintrag* formVon(QWidget* w) const
    {
        for (QWidget* stelle = w; stelle; stelle = stelle->parentWidget()) {
            for (const Eintrag& e : m_formen)
                if (e.form == stelle)
                    return &e;
            if (stelle != w && qobject_cast<QAbstractItemView*>(stelle))
                return nullptr;
            if (stelle->isWindow())
                return nullptr;
        }
        return nullptr;
    }

    std::vector<Eintrag> m_formen;
    const QEvent* m_letztes = nullptr;
    QPointer<QWidget> m_letzterEmpfaenger;
    bool m_escImPopup = false;     // an Esc reached a popup at the shortcut check,
    QPointer<QWidget> m_escPopup;  // this one
    std::function<void()> m_nachDerTaste;
};

bool kannFokusNehmen(const QWidget* w, const QWidget* form)
{
    return w->isVisibleTo(form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy() && form->isAncestorOf(w);
}

// The control takes typing: a text field, spin box or date field, or an
// editable combo box, none of them read-only.
bool nimmtEingabe(const QWidget* steuerelement)
{
    if (auto* feld = qobject_cast<const QLineEdit*>(steuerelement))
        return !feld->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(steuerelement))
        return !text->isReadOnly();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(steuerelement))
        return !text->isReadOnly();
    if (auto* zahl = qobject_cast<const QAbstractSpinBox*>(steuerelement))
        return !zahl->isReadOnly();
    if (auto* box = qobject_cast<const QComboBox*>(steuerelement))
        return box->isEditable() && box->lineEdit() && !box->lineEdit()->isReadOnly();
    return false;
}

}  // namespace

void setzeTag(QWidget* steuerelement, int tag)
{
    steuerelement->setProperty(kTag, tag);
}

int tagVon(const QWidget* steuerelement)
{
    return steuerelement ? steuerelement->property(kTag).toInt() : 0;
}

bool istListenfensterName(const QString& formName)
{
    static const QStringList namen = {
        QStringLiteral("frmBesitzer"), QStringLiteral("frmPferde"),    QStringLiteral("frmStall"),
        QStringLiteral("frmMitarbeiter"), QStringLiteral("frmAuftrag"), QStringLiteral("frmArtikel"),
        QStringLiteral("frmLeistungen"), QStringLiteral("frmLeistgruppen"), QStringLiteral("frmLieferant")};
    return namen.contains(formName);
}

void fokusAufNaechstes(QWidget* form)
{
    QWidget* start = form->focusWidget();
    if (!start || !form->isAncestorOf(start))
        start = form;
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (kannFokusNehmen(w, form)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool fokusAufErstesFeld(QWidget* teil)
{
    if (!teil)
        return false;
    QWidget* erstes = nullptr;
    for (QWidget* w = teil->nextInFocusChain(); w && w != teil; w = w->nextInFocusChain()) {
        if (!kannFokusNehmen(w, teil))
            continue;
        if (nimmtEingabe(w)) {
            erstes = w;
            break;
        }
        if (!erstes)
            erstes = w;
    }
    if (!erstes)
        return false;
    erstes->setFocus(Qt::OtherFocusReason);
    return true;
}

bool tasteAendertWert(const QWidget* ziel, const QKeyEvent* taste)
{
    if (!ziel || !ziel->isEnabled() || !nimmtEingabe(ziel))
        return false;
    switch (taste->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return qobject_cast<const QTextEdit*>(ziel) || qobject_cast<const QPlainTextEdit*>(ziel);
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // A spin box hands its focus to the field inside it.
        return qobject_cast<const QAbstractSpinBox*>(ziel) ||
               qobject_cast<const QAbstractSpinBox*>(ziel->parentWidget());
    default:
        break;
    }
    for (const QKeySequence::StandardKey bearbeiten :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::DeleteCompleteLine})
        if (taste->matches(bearbeiten))
            return true;
    // Ctrl with a letter is a command (copy, select all), not typing; Ctrl
    // with Alt is AltGr on some systems. The keys that only move or choose
    // bring no text.
    const Qt::KeyboardModifiers mods = taste->modifiers();
    if (mods.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier) && !mods.testFlag(Qt::AltModifier))
        return false;
    const QString text = taste->text();
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

QWidget* tastenZiel()
{
    return TTastenVorschau::instanz().tastenZiel();
}

void beiGeaendertemWert(QWidget* ziel, std::function<void()> geaendert)
{
    if (!ziel)
        return;
    QPointer<QWidget> steuerelement = ziel;
    TTastenVorschau::instanz().nachDerTaste(
        [steuerelement, vorher = eingabeWert(ziel), geaendert = std::move(geaendert)] {
            if (steuerelement && eingabeWert(steuerelement) != vorher)
                geaendert();
        });
}

void beiUmschaltenAuf(QAbstractButton* knopf, std::function<void()> gewaehlt)
{
    // Every click, by mouse, key, shortcut or click(), is announced by
    // pressed before the button changes: the state there is the one before.
    auto warAn = std::make_shared<bool>(knopf->isChecked());
    QObject::connect(knopf, &QAbstractButton::pressed, knopf, [knopf, warAn] { *warAn = knopf->isChecked(); });
    QObject::connect(knopf, &QAbstractButton::clicked, knopf,
                     [warAn, gewaehlt = std::move(gewaehlt)](bool an) {
                         if (an && !*warAn)
                             gewaehlt();
                     });
}

void nimmEnterAlsNeueZeile(QPlainTextEdit* box)
{
    box->setProperty(kNeueZeile, true);
}

bool formTasteGedrueckt(QWidget* form, QKeyEvent* taste)
{
    if (istEnter(taste)) {
        // Every Enter, with Ctrl or Shift or from the keypad, is the same
        // line break here; the box alone would take only some of them.
        auto* box = qobject_cast<QPlainTextEdit*>(form->focusWidget());
        if (box && form->isAncestorOf(box) && box->property(kNeueZeile).toBool() && !box->isReadOnly()) {
            box->textCursor().insertBlock();
            box->ensureCursorVisible();
            return true;
        }
    }
    if (istEnter(taste) && bEnterWeiter) {
        QWidget* aktiv = form->focusWidget();
        const bool behaeltEnter = aktiv && form->isAncestorOf(aktiv) && tagVon(aktiv) == nTagBehaeltEnter;
        if (istListenfensterName(form->objectName())) {
            if (behaeltEnter)
                return false;
            fokusAufNaechstes(form);
            return true;
        }
        if (!behaeltEnter)
            fokusAufNaechstes(form);
        return true;
    }
    return escSchliesst(form, taste);
}

bool escSchliesst(QWidget* form, QKeyEvent* taste)
{
    if (taste->key() != Qt::Key_Escape)
        return false;
    if (auto* dialog = qobject_cast<QDialog*>(form))
        dialog->reject();
    else
        schliesseMitRahmen(form);
    return true;
}

bool formTasteNieder(QWidget*, QKeyEvent*)
{
    return false;
}

void installiereTastenVorschau(QWidget* form, TTastenHandler handler)
{
    if (!handler)
        handler = [form](QKeyEvent* taste) { return formTasteGedrueckt(form, taste); };
    TTastenVorschau::instanz().melde(form, std::move(handler));
}

bool istEnter(const QKeyEvent* taste)
{
    return taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
}
