/*
 * Draws a push button by hand so that its icon and caption start a fixed margin from the left edge
 * instead of being centred. The style still draws the bevel and the focus frame. The contents box
 * is computed here, shifted while the button is pressed and mirrored for right-to-left layouts.
 */
#include "uLinksKnopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>

// m_rand is the distance in pixels from the button's left edge to its icon, or to its caption when
// there is no icon.
TLinksKnopf::TLinksKnopf(const QString& text, int rand, QWidget* parent) : QPushButton(text, parent), m_rand(rand) {}

TLinksKnopf::TLinksKnopf(const QIcon& icon, const QString& text, int rand, QWidget* parent)
    : QPushButton(icon, text, parent), m_rand(rand)
{
}

void TLinksKnopf::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // Only the bevel comes from the style, because CE_PushButton would also draw the centred label
    // that this method replaces.
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    // Laid out from the left edge, then mirrored where the layout runs from
    // the right; a pressed button moves its contents as the style's do.
    QRect feld = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    feld.setLeft(rect().left() + m_rand);
    if (opt.state & (QStyle::State_Sunken | QStyle::State_On))
        feld.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));
    if (!opt.icon.isNull()) {
        const QIcon::Mode modus = !isEnabled() ? QIcon::Disabled : hasFocus() ? QIcon::Active : QIcon::Normal;
        // The icon is centred vertically in the contents box: in a box 30 pixels high, a 16-pixel
        // icon has its top 7 pixels below the box's top.
        const QRect bildFeld(feld.left(), feld.top() + (feld.height() - opt.iconSize.height()) / 2,
                             opt.iconSize.width(), opt.iconSize.height());
        opt.icon.paint(&p, QStyle::visualRect(layoutDirection(), rect(), bildFeld), Qt::AlignCenter, modus,
                       isChecked() ? QIcon::On : QIcon::Off);
        // The caption starts after the icon's right edge plus half of the style's button margin.
        feld.setLeft(bildFeld.right() + 1 + style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, this) / 2);
    }
    int ausrichtung = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &opt, this)) ausrichtung |= Qt::TextHideMnemonic;
    p.drawItemText(QStyle::visualRect(layoutDirection(), rect(), feld), ausrichtung, opt.palette, isEnabled(), opt.text,
                   QPalette::ButtonText);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect fokus;
        // Only the common option fields (state, palette, rect, direction) are copied into the
        // focus option.
        fokus.QStyleOption::operator=(opt);
        fokus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}
