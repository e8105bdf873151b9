#include "uBenutzerAuswahl.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>

TBenutzerAuswahl* TBenutzerAuswahl::von(QComboBox* combo)
{
    if (auto* da = combo->findChild<TBenutzerAuswahl*>(QString(), Qt::FindDirectChildrenOnly))
        return da;
    return new TBenutzerAuswahl(combo);
}

TBenutzerAuswahl::TBenutzerAuswahl(QComboBox* combo) : QObject(combo)
{
    combo->installEventFilter(this);
    // The new focus is announced once the FocusOut was delivered (opening
    // the list moves it into the list).
    connect(qApp, &QApplication::focusChanged, this, [this] { m_fokusGeht = false; });
    connect(combo, &QComboBox::activated, this, [this](int index) {
        if (!m_fokusGeht)
            Q_EMIT gewaehlt(index);
    });
}

bool TBenutzerAuswahl::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusOut)
        m_fokusGeht = true;
    else if (ereignis->type() == QEvent::FocusIn)
        m_fokusGeht = false;
    return QObject::eventFilter(objekt, ereignis);
}
