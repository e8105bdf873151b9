/*
 * Checks a shown window for faults a user would see and returns one text line per fault.
 * maengelDerAnsicht runs two passes. The first finds each named widget through sichtbarGenannt and
 * checks, in that order, that it is shown, lies inside its parents (liegtInnen) and shows
 * something (leer). The second walks the window and every visible descendant of the same window,
 * reporting captions that abgeschnitten finds too small, and labels or buttons lying outside. Size
 * comparisons allow kSpiel pixels of rounding, and nameVon leads every line.
 */
#include "TestBild.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Rounding room in pixels.
constexpr int kSpiel = 1;

// Builds the head of each fault line from the class name and the objectName, or a placeholder when
// the name is empty, e.g. "QLabel titel".
QString nameVon(const QWidget* w)
{
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(ohne Namen)") : w->objectName();
    return QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()), name);
}

// A caption as it is drawn: "&&" is an ampersand, a single "&" marks the key.
QString ohneKuerzel(QString text)
{
    // Doubled ampersands are parked behind a control character first, so the removal below strips
    // only single mnemonic markers: "Save && &Close" becomes "Save \x01 Close", then "Save &
    // Close".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Inside a scroll area the user reaches what lies outside by scrolling.
bool inBildlauf(const QWidget* w, const QWidget* fenster)
{
    // Walks up from the direct parent and stops before the window, so a scroll area around the
    // window itself is not counted.
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (qobject_cast<const QScrollArea*>(p)) return true;
    return false;
}

// True when the widget lies inside every parent up to the window.
bool liegtInnen(const QWidget* w, const QWidget* fenster)
{
    // A widget inside a scroll area passes without the geometry test, because lying partly outside
    // the viewport is normal there.
    if (inBildlauf(w, fenster)) return true;
    // All rectangles are compared in window coordinates: the widget's own, and then each
    // ancestor's mapped the same way.
    QRect bereich(w->mapTo(fenster, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect innen(p->mapTo(fenster, QPoint(0, 0)), p->size());
        // Each ancestor rectangle grows by kSpiel on every side, so a widget reaching 1 px past
        // its parent still passes, while 2 px fails.
        if (!innen.adjusted(-kSpiel, -kSpiel, kSpiel, kSpiel).contains(bereich)) return false;
        // The window is the last rectangle tested; its own parents play no part.
        if (p == fenster) break;
    }
    return true;
}

// Why the caption does not fit, or an empty text.
QString abgeschnitten(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty()) return {};
        // A wrapping label is judged by height alone: the height it needs at its current width,
        // e.g. 40 needed against 36 gives "braucht 40 px Höhe, hat 36".
        if (l->wordWrap()) {
            const int noetig = l->heightForWidth(l->width());
            return noetig > l->height() + kSpiel ? QStringLiteral("braucht %1 px Höhe, hat %2").arg(noetig).arg(l->height())
                                                  : QString();
        }
        // Without wrapping, the minimum size hint must fit in both directions, each with kSpiel of
        // room.
        const QSize noetig = l->minimumSizeHint();
        if (noetig.width() > l->width() + kSpiel || noetig.height() > l->height() + kSpiel)
            return QStringLiteral("braucht %1×%2 px, hat %3×%4")
                .arg(noetig.width()).arg(noetig.height()).arg(l->width()).arg(l->height());
        return {};
    }
    // Check boxes and radio buttons are judged only by the width of their size hint, which
    // includes the indicator.
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        const auto* b = static_cast<QAbstractButton*>(w);
        if (b->text().isEmpty()) return {};
        const QSize noetig = b->sizeHint();
        return noetig.width() > b->width() + kSpiel ? QStringLiteral("braucht %1 px Breite, hat %2").arg(noetig.width()).arg(b->width())
                                                     : QString();
    }
    // Other buttons measure the caption as drawn, mnemonic removed, plus 4 px. An icon beside the
    // text adds its width and another 4, so a 60 px text with a 16 px icon needs 84 px.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString text = ohneKuerzel(b->text());
        if (text.isEmpty()) return {};
        const auto* werkzeug = qobject_cast<QToolButton*>(w);
        // An icon-only tool button draws no text, so there is no caption to cut.
        if (werkzeug && werkzeug->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
        const QFontMetrics fm(b->font());
        int breite = fm.horizontalAdvance(text) + 4;
        const bool nebenSymbol = !b->icon().isNull()
                                 && (!werkzeug || werkzeug->toolButtonStyle() == Qt::ToolButtonTextBesideIcon);
        if (nebenSymbol) breite += b->iconSize().width() + 4;
        if (breite > b->width() + kSpiel)
            return QStringLiteral("braucht %1 px Breite, hat %2").arg(breite).arg(b->width());
        // The height test uses one line of the button's font, checked only once the width fits.
        if (fm.height() > b->height() + kSpiel)
            return QStringLiteral("braucht %1 px Höhe, hat %2").arg(fm.height()).arg(b->height());
        return {};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        const QString titel = ohneKuerzel(g->title());
        // A checkable group box reserves 24 px beside the title for its check box; otherwise 8 px
        // is added.
        const int breite = QFontMetrics(g->font()).horizontalAdvance(titel) + (g->isCheckable() ? 24 : 8);
        return !titel.isEmpty() && breite > g->width() + kSpiel
                   ? QStringLiteral("Titel braucht %1 px Breite, hat %2").arg(breite).arg(g->width())
                   : QString();
    }
    if (auto* t = qobject_cast<QTabBar*>(w)) {
        QStringList fehler;
        for (int i = 0; i < t->count(); ++i) {
            if (!t->isTabVisible(i) || t->tabText(i).isEmpty()) continue;
            const QRect r = t->tabRect(i);
            // A tab needs its caption width plus 8 px, plus the icon width and 4 px when it has an
            // icon.
            const int noetig = QFontMetrics(t->font()).horizontalAdvance(ohneKuerzel(t->tabText(i))) + 8
                               + (t->tabIcon(i).isNull() ? 0 : t->iconSize().width() + 4);
            // A tab also counts as cut when its rectangle leaves the bar, even if its width would
            // suffice.
            if (r.width() + kSpiel < noetig || !t->rect().contains(r))
                fehler << QStringLiteral("Reiter \"%1\" gekürzt").arg(ohneKuerzel(t->tabText(i)));
        }
        // All cut tabs share one line; an empty list joins to an empty text, meaning no fault.
        return fehler.join(QStringLiteral(", "));
    }
    return {};
}

// Why the widget shows nothing, or an empty text.
QString leer(QWidget* w)
{
    // A label with a picture but no text still shows something.
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text().trimmed().isEmpty() && l->pixmap().isNull() ? QStringLiteral("ohne Text") : QString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().trimmed().isEmpty() ? QStringLiteral("leer") : QString();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->text().trimmed().isEmpty() ? QStringLiteral("leer") : QString();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText().trimmed().isEmpty() ? QStringLiteral("nichts gewählt") : QString();
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return t->toPlainText().trimmed().isEmpty() ? QStringLiteral("leer") : QString();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return t->toPlainText().trimmed().isEmpty() ? QStringLiteral("leer") : QString();
    // A view without a model, or whose model has no rows under the view's root index, shows no
    // rows.
    if (auto* v = qobject_cast<QAbstractItemView*>(w))
        return !v->model() || v->model()->rowCount(v->rootIndex()) == 0 ? QStringLiteral("ohne Zeilen") : QString();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text().isEmpty() && b->icon().isNull() ? QStringLiteral("ohne Text") : QString();
    if (auto* t = qobject_cast<QTabWidget*>(w)) return t->count() == 0 ? QStringLiteral("ohne Seiten") : QString();
    // A widget that draws itself shows something when it is not of one colour.
    for (const QWidget* kind : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (kind->isVisible()) return {};
    // Grabs the widget and compares every pixel with the top-left one; a single differing pixel
    // counts as content.
    const QImage bild = w->grab().toImage();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != bild.pixel(0, 0)) return {};
    return QStringLiteral("zeigt nichts");
}

// The widget of that name; where a window holds several (a hidden one of the
// frame beside one of a work window), the one the user sees.
QWidget* sichtbarGenannt(QWidget* fenster, const QString& name)
{
    // The window itself may carry the searched name.
    if (fenster->objectName() == name) return fenster;
    const QList<QWidget*> treffer = fenster->findChildren<QWidget*>(name);
    for (QWidget* w : treffer)
        if (w->isVisible()) return w;
    // With no visible match, the first one found is returned and is then reported as not seen;
    // with no match at all, the null result is reported as missing.
    return treffer.value(0);
}

}  // namespace

QStringList maengelDerAnsicht(QWidget* fenster, const QStringList& schluessel)
{
    QStringList maengel;
    // With the window hidden, every other check would fail as well, so this becomes the only fault
    // returned.
    if (!fenster->isVisible()) return {QStringLiteral("das Fenster ist nicht zu sehen")};
    for (const QString& name : schluessel) {
        QWidget* w = sichtbarGenannt(fenster, name);
        if (!w) {
            maengel << name + QStringLiteral(" fehlt");
            continue;
        }
        // The checks are chained, so each named widget gives at most one line in this pass: a
        // hidden one is not checked for position or content.
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
            maengel << nameVon(w) + QStringLiteral(" ist nicht zu sehen");
        else if (!liegtInnen(w, fenster))
            maengel << nameVon(w) + QStringLiteral(" liegt außerhalb des Fensters");
        else if (const QString grund = leer(w); !grund.isEmpty())
            maengel << nameVon(w) + QLatin1Char(' ') + grund;
    }
    // The second pass covers all descendants, named or not, with the window prepended so its own
    // caption is checked too.
    QList<QWidget*> alle = fenster->findChildren<QWidget*>();
    alle.prepend(fenster);
    for (QWidget* w : std::as_const(alle)) {
        // Skips hidden or zero-sized widgets, and descendants that belong to another top-level
        // window.
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || w->window() != fenster->window()) continue;
        if (const QString grund = abgeschnitten(w); !grund.isEmpty())
            maengel << nameVon(w) + QStringLiteral(" abgeschnitten: ") + grund;
        else if ((qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) && !liegtInnen(w, fenster))
            maengel << nameVon(w) + QStringLiteral(" liegt außerhalb des Fensters");
    }
    return maengel;
}
