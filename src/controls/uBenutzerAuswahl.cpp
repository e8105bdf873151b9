#include "uBenutzerAuswahl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

template <class TSteuerelement, class TVerbinde>
TBenutzerAuswahl* TBenutzerAuswahl::waechterFuer(TSteuerelement* steuerelement, TVerbinde verbinde)
{
    if (auto* da = steuerelement->template findChild<TBenutzerAuswahl*>(QString(), Qt::FindDirectChildrenOnly))
        return da;
    auto* waechter = new TBenutzerAuswahl(steuerelement);
    verbinde(waechter);
    return waechter;
}

TBenutzerAuswahl* TBenutzerAuswahl::von(QComboBox* combo)
{
    return waechterFuer(combo, [combo](TBenutzerAuswahl* waechter) {
        // The new focus is announced once the FocusOut was delivered
        // (opening the list moves it into the list).
        connect(qApp, &QApplication::focusChanged, waechter, [waechter] { waechter->m_fokusGeht = false; });
        connect(combo, &QComboBox::currentIndexChanged, waechter, &TBenutzerAuswahl::merkeWertSpaeter);
        connect(combo, &QComboBox::currentTextChanged, waechter, &TBenutzerAuswahl::merkeWertSpaeter);
        connect(combo, &QComboBox::activated, waechter, [waechter](int index) {
            if (!waechter->m_fokusGeht)
                waechter->meldeWennGeaendert(index);
        });
    });
}

TBenutzerAuswahl* TBenutzerAuswahl::von(QAbstractButton* knopf)
{
    return waechterFuer(knopf, [knopf](TBenutzerAuswahl* waechter) {
        connect(knopf, &QAbstractButton::toggled, waechter, &TBenutzerAuswahl::merkeWertSpaeter);
        connect(knopf, &QAbstractButton::clicked, waechter,
                [waechter](bool an) { waechter->meldeWennGeaendert(an ? 1 : 0); });
    });
}

TBenutzerAuswahl* TBenutzerAuswahl::von(QLineEdit* feld)
{
    return waechterFuer(feld, [feld](TBenutzerAuswahl* waechter) {
        connect(feld, &QLineEdit::textChanged, waechter, &TBenutzerAuswahl::merkeWertSpaeter);
        connect(feld, &QLineEdit::textEdited, waechter, [waechter] { waechter->meldeWennGeaendert(-1); });
    });
}

TBenutzerAuswahl::TBenutzerAuswahl(QWidget* steuerelement) : QObject(steuerelement), m_steuerelement(steuerelement)
{
    m_wert = wert();
    steuerelement->installEventFilter(this);
}

QString TBenutzerAuswahl::wert() const
{
    if (auto* combo = qobject_cast<const QComboBox*>(m_steuerelement))
        // Two entries may share a text (one category in two colours).
        return QString::number(combo->currentIndex()) + QLatin1Char('\n') + combo->currentText();
    if (auto* knopf = qobject_cast<const QAbstractButton*>(m_steuerelement))
        return knopf->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* feld = qobject_cast<const QLineEdit*>(m_steuerelement))
        return feld->text();
    return {};
}

void TBenutzerAuswahl::merkeWertSpaeter()
{
    if (m_merkenGeplant)
        return;
    m_merkenGeplant = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_merkenGeplant = false;
            m_wert = wert();
        },
        Qt::QueuedConnection);
}

void TBenutzerAuswahl::meldeWennGeaendert(int index)
{
    if (wert() != m_wert)
        Q_EMIT gewaehlt(index);
}

bool TBenutzerAuswahl::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::FocusOut:
        m_fokusGeht = true;
        break;
    case QEvent::FocusIn:
        m_fokusGeht = false;
        break;
    // The user's input reaches the control: what it holds now is the value
    // before the choice.
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        m_wert = wert();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objekt, ereignis);
}
