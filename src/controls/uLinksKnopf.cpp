#include "uLinksKnopf.h"

#include <QStyleOptionButton>
#include <QStylePainter>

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
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    QRect feld = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    feld.setLeft(rect().left() + m_rand);
    if (!opt.icon.isNull()) {
        const QIcon::Mode modus = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QRect bildFeld =
            QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, opt.iconSize, feld);
        opt.icon.paint(&p, bildFeld, Qt::AlignCenter, modus, isChecked() ? QIcon::On : QIcon::Off);
        feld.setLeft(bildFeld.right() + 1 + style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, this) / 2);
    }
    p.drawItemText(feld, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, opt.palette, isEnabled(), opt.text,
                   QPalette::ButtonText);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect fokus;
        fokus.QStyleOption::operator=(opt);
        fokus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}
