#include "uArbeitsfenster.h"

#include "uFensterAbbau.h"
#include "uTranslate.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTimer>

TArbeitsfenster::TArbeitsfenster(QWidget* parent, const QString& formName, const char* tabWort)
    : QWidget(parent), m_tabWort(QString::fromUtf8(tabWort))
{
    setObjectName(formName);
    setWindowTitle(tabTitel());
}

TArbeitsfenster::~TArbeitsfenster()
{
    // The window's own part is gone; its fields must not reach it while Qt
    // takes them down (uFensterAbbau.h).
    verstummeZumAbbau(this);
}

QString TArbeitsfenster::tabTitel() const
{
    return _(m_tabWort);
}

void TArbeitsfenster::merkeSpaltenbreiten(QAbstractItemView* liste)
{
    if (liste && !m_listen.contains(liste)) {
        m_listen.append(liste);
        folgeBenutzerBreiten(liste);
    }
}

void TArbeitsfenster::nachDemAufbau()
{
    if (m_aufgebaut)
        return;
    m_aufgebaut = true;
    ladeFensterposition(this);
    for (const QPointer<QAbstractItemView>& liste : std::as_const(m_listen)) {
        if (!liste)
            continue;
        ladeSpaltenbreiten(this, liste);
        passeLetzteSpalteAn(liste);
    }
    // Inside the main window the frame tells when the user switches to this
    // window; the frame itself selects the tab.
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        connect(rahmen, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates alt, Qt::WindowStates neu) {
                    if ((neu & Qt::WindowActive) && !(alt & Qt::WindowActive))
                        fensterAktiviert();
                });
    }
}

bool TArbeitsfenster::schliesseFenster()
{
    return schliesseMitRahmen(this);
}

void TArbeitsfenster::closeEvent(QCloseEvent* ereignis)
{
    if (!darfSchliessen()) {
        ereignis->ignore();
        return;
    }
    if (!m_geschlossen) {
        m_geschlossen = true;
        speichereEinstellungen();
        speichereFensterposition(this);
        // Only widths the user set are stored: the others keep following
        // the texts the list shows next time.
        for (const QPointer<QAbstractItemView>& liste : std::as_const(m_listen))
            if (liste && hatEigeneBreiten(liste))
                speichereSpaltenbreiten(this, liste);
        entferneTab(tabTitel());
    }
    QWidget::closeEvent(ereignis);
}

void TArbeitsfenster::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    nachDemAufbau();
    // A window that was closed without being freed and is shown again saves
    // again when it closes.
    m_geschlossen = false;
    if (bAufbau)
        QTimer::singleShot(0, this, [this] { bAufbau = 0; });
}

void TArbeitsfenster::changeEvent(QEvent* ereignis)
{
    QWidget::changeEvent(ereignis);
    // A window of its own (no main window around it) selects its tab itself.
    if (ereignis->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) {
        waehleTab(tabTitel());
        fensterAktiviert();
    }
}
