/*
 * The command bar widget: setzeEintraege builds one button per entry into the layout of its level
 * and files it in m_knoepfe under (level, id); the other setters find buttons through knopf and do
 * nothing for a pair without a button. Colours are kept in m_farben beside the style sheet, so
 * farbe can read them back. zeigeMeldung swaps the entries widget for the bold label, and clicks
 * are dropped while a message shows.
 */
#include "uBefehlsLeiste.h"

#include "uI.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

TBefehlsLeiste::TBefehlsLeiste(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mnuBefehle"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(236, 240, 248));
    setPalette(p);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_eintraege = new QWidget(this);
    auto* eintraege = new QHBoxLayout(m_eintraege);
    eintraege->setContentsMargins(0, 0, 0, 0);
    eintraege->setSpacing(2);
    // Level 0, a scaled gap of 24, then level 1; the stretch after both keeps them at the left.
    for (int ebene = 0; ebene < 2; ++ebene) {
        m_ebenen[ebene] = new QHBoxLayout;
        m_ebenen[ebene]->setSpacing(2);
        eintraege->addLayout(m_ebenen[ebene]);
        if (ebene == 0)
            eintraege->addSpacing(skaliere(24));
    }
    eintraege->addStretch(1);
    m_lblMeldung = new QLabel(this);
    m_lblMeldung->setObjectName(QStringLiteral("lblMeldung"));
    QFont fett = m_lblMeldung->font();
    fett.setBold(true);
    m_lblMeldung->setFont(fett);
    m_lblMeldung->hide();
    // Both take stretch 1, and only one of them is shown at a time.
    layout->addWidget(m_eintraege, 1);
    layout->addWidget(m_lblMeldung, 1);
}

void TBefehlsLeiste::setzeEintraege(int ebene, const QList<TEintrag>& eintraege)
{
    // Replacing a level deletes its old buttons and forgets their colours; the other level keeps
    // its own.
    for (auto it = m_knoepfe.begin(); it != m_knoepfe.end();) {
        if (it.key().first == ebene) {
            delete it.value();
            m_farben.remove(it.key());
            it = m_knoepfe.erase(it);
        } else {
            ++it;
        }
    }
    for (const TEintrag& e : eintraege) {
        auto* knopf = new QToolButton(m_eintraege);
        knopf->setObjectName(e.name);
        knopf->setText(e.text);
        knopf->setAutoRaise(true);
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setEnabled(e.aktiv);
        // Scaled minimum width of 34 for an icon-only button, 64 for one with a caption.
        knopf->setMinimumWidth(skaliere(e.text.isEmpty() ? 34 : 64));
        // Any negative bild leaves the button without an icon; otherwise it is taken as a
        // QStyle::StandardPixmap.
        if (e.bild >= 0) {
            knopf->setIcon(style()->standardIcon(QStyle::StandardPixmap(e.bild)));
            knopf->setIconSize(QSize(skaliere(22), skaliere(22)));
            knopf->setToolButtonStyle(e.text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
        }
        if (e.schalter) {
            knopf->setCheckable(true);
            knopf->setChecked(e.an);
        }
        m_ebenen[ebene]->addWidget(knopf);
        knopf->show();
        m_knoepfe.insert({ebene, e.id}, knopf);
        // The lambda checks the message mode when the click comes, not when the button is made.
        const int id = e.id;
        connect(knopf, &QToolButton::clicked, this, [this, ebene, id] {
            if (!istMeldung())
                Q_EMIT geklickt(ebene, id);
        });
    }
}

QToolButton* TBefehlsLeiste::knopf(int ebene, int id) const
{
    return m_knoepfe.value({ebene, id}, nullptr);
}

void TBefehlsLeiste::setzeText(int ebene, int id, const QString& text)
{
    if (QToolButton* k = knopf(ebene, id))
        k->setText(text);
}

void TBefehlsLeiste::setzeFarbe(int ebene, int id, const QColor& farbe)
{
    QToolButton* k = knopf(ebene, id);
    if (!k)
        return;
    // An invalid colour removes the record, so farbe then gives an invalid QColor.
    if (farbe.isValid())
        m_farben.insert({ebene, id}, farbe);
    else
        m_farben.remove({ebene, id});
    zeigeFarbe(k, farbe);
}

QColor TBefehlsLeiste::farbe(int ebene, int id) const
{
    return m_farben.value({ebene, id});
}

void TBefehlsLeiste::zeigeFarbe(QToolButton* knopf, const QColor& farbe)
{
    // An empty style sheet gives the button back its normal look.
    knopf->setStyleSheet(farbe.isValid() ? QStringLiteral("QToolButton { background-color: %1; border-radius: 3px; }")
                                                 .arg(farbe.name())
                                           : QString());
}

void TBefehlsLeiste::setzeSchalter(int ebene, int id, bool an)
{
    if (QToolButton* k = knopf(ebene, id))
        k->setChecked(an);
}

void TBefehlsLeiste::zeigeMeldung(const QString& text)
{
    m_meldung = text;
    m_lblMeldung->setText(text);
    // An empty text hides the label and shows the entries again.
    m_lblMeldung->setVisible(!text.isEmpty());
    m_eintraege->setVisible(text.isEmpty());
}
