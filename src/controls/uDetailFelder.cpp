/*
 * Reads every named input control of a detail panel into a map from name to text, and writes such
 * a map back. besucheEingaben walks the panel's descendants in findChildren order, skips unnamed
 * widgets and the editors inside combo and spin boxes, and numbers repeated names. Reading and
 * writing both go through it, so a map read from a panel finds the same controls again as long as
 * the children keep their order. eingabeWert and zeige are the matching read and write for each
 * kind of control.
 */
#include "uDetailFelder.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

namespace {

// A non-editable combo box keeps its index beside the text, so that two
// entries of one text stay apart.
constexpr QChar kTrenner = QChar(0x1f);

bool istEingabe(const QWidget* w)
{
    // The name is the map key, so an unnamed control cannot be stored.
    if (w->objectName().isEmpty())
        return false;
    // The editor of a combo or spin box belongs to its box.
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget()) && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget());
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QCheckBox*>(w)
           || qobject_cast<const QRadioButton*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w);
}

void zeige(QWidget* w, const QString& wert)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(wert);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setPlainText(wert);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setHtml(wert);
    } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
        k->setChecked(wert == QLatin1String("1"));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable()) {
            // Selects a matching entry when there is one, then sets the edit text, so a text
            // missing from the list still shows.
            const int index = c->findText(wert);
            if (index >= 0)
                c->setCurrentIndex(index);
            c->setEditText(wert);
        } else {
            // For a value of 2, separator, "Schimmel": index 2 is kept if that item still reads
            // "Schimmel", else the first item with that text is taken. Without a separator,
            // left(-1) and mid(0) are both the whole value.
            const int trenner = wert.indexOf(kTrenner);
            const int index = wert.left(trenner).toInt();
            const QString text = wert.mid(trenner + 1);
            c->setCurrentIndex(index >= 0 && index < c->count() && c->itemText(index) == text ? index : c->findText(text));
        }
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        s->setValue(wert.toInt());
    } else if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) {
        s->setValue(wert.toDouble());
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        d->setDateTime(QDateTime::fromString(wert, Qt::ISODateWithMs));
    }
}

template <class TBesuch>
void besucheEingaben(const QWidget* panel, TBesuch besuch)
{
    QHash<QString, int> gesehen;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!istEingabe(w))
            continue;
        // Counting per name in visiting order is what lets zeigeDetailFelder hit the keys that
        // liesDetailFelder produced.
        const int n = ++gesehen[w->objectName()];
        besuch(n == 1 ? w->objectName() : w->objectName() + QLatin1Char('#') + QString::number(n), w);
    }
}

}  // namespace

QString eingabeWert(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toHtml();
    // Check and radio buttons give "1" or "0", which zeige reads back by comparing with "1".
    if (auto* k = qobject_cast<const QAbstractButton*>(w))
        return k->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->isEditable() ? c->currentText() : QString::number(c->currentIndex()) + kTrenner + c->currentText();
    if (auto* s = qobject_cast<const QSpinBox*>(w))
        return QString::number(s->value());
    if (auto* s = qobject_cast<const QDoubleSpinBox*>(w))
        return QString::number(s->value(), 'g', 17);
    if (auto* d = qobject_cast<const QDateTimeEdit*>(w))
        return d->dateTime().toString(Qt::ISODateWithMs);
    // Any other spin box kind is read by its shown text.
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->text();
    return {};
}

TFeldTexte liesDetailFelder(const QWidget* panel)
{
    TFeldTexte felder;
    if (panel)
        besucheEingaben(panel, [&](const QString& name, QWidget* w) { felder.insert(name, eingabeWert(w)); });
    return felder;
}

void zeigeDetailFelder(QWidget* panel, const TFeldTexte& felder)
{
    // An empty map returns at once, so no control is touched and no change signal goes out.
    if (!panel || felder.isEmpty())
        return;
    besucheEingaben(panel, [&](const QString& name, QWidget* w) {
        const auto it = felder.constFind(name);
        if (it != felder.cend())
            zeige(w, it.value());
    });
}
