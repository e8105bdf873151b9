#include "uBenutzerAuswahl.h"

#include "uDetailFelder.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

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

TBenutzerAuswahl* TBenutzerAuswahl::von(QPlainTextEdit* feld)
{
    return waechterFuer(feld, [feld](TBenutzerAuswahl* waechter) { waechter->vergleicheNachEingaben(feld->viewport()); });
}

TBenutzerAuswahl* TBenutzerAuswahl::von(QTextEdit* feld)
{
    return waechterFuer(feld, [feld](TBenutzerAuswahl* waechter) { waechter->vergleicheNachEingaben(feld->viewport()); });
}

TBenutzerAuswahl* TBenutzerAuswahl::von(QAbstractSpinBox* feld)
{
    return waechterFuer(feld, [](TBenutzerAuswahl* waechter) { waechter->vergleicheNachEingaben(nullptr); });
}

void TBenutzerAuswahl::vergleicheNachEingaben(QWidget* seite)
{
    m_vergleichtNachEingabe = true;
    // A text area's page takes the mouse (a right click, a drop).
    if (seite)
        seite->installEventFilter(this);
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
    return eingabeWert(m_steuerelement);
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

void TBenutzerAuswahl::meldeWennAnders(const QString& vorher)
{
    if (wert() != vorher)
        Q_EMIT gewaehlt(-1);
}

void TBenutzerAuswahl::vergleicheSpaeter()
{
    // Once the input has been delivered (this filter sees it before the
    // control does); m_wert is the value from before it.
    QMetaObject::invokeMethod(this, [this, vorher = m_wert] { meldeWennAnders(vorher); }, Qt::QueuedConnection);
}

void TBenutzerAuswahl::vergleicheNachDemMenue()
{
    // The control opens its menu once this filter has let the request pass;
    // the menu runs the entry chosen after it closed, within the same event.
    QMetaObject::invokeMethod(
        this,
        [this, vorher = m_wert] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menue)
                connect(menue, &QMenu::aboutToHide, this, &TBenutzerAuswahl::vergleicheSpaeter,
                        Qt::SingleShotConnection);
            else
                meldeWennAnders(vorher);
        },
        Qt::QueuedConnection);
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
    if (m_vergleichtNachEingabe) {
        switch (ereignis->type()) {
        case QEvent::ContextMenu:
            vergleicheNachDemMenue();
            break;
        // A middle button's paste, the arrows of a spin box (held, they
        // step until released), the wheel, a drop.
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::Drop:
            vergleicheSpaeter();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
