/*
 * Ties a window to data-change reports for the given tables and runs its refresh, but holds the
 * refresh back while a modal dialog is open, checking again until the dialog has closed.
 */
#include "uFensterDatenFolge.h"

#include "uDatenMelder.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace {

// While a dialog is open the refresh looks again this often.
constexpr int kNachDialogMs = 150;

class TFensterDatenFolge : public QObject {
public:
    TFensterDatenFolge(QObject* fenster, std::function<void()> aktualisiere)
        : QObject(fenster), m_aktualisiere(std::move(aktualisiere))
    {
    }
    void gemeldet()
    {
        if (QApplication::activeModalWidget()) {
            // m_wartet keeps reports that arrive during one dialog to a single pending timer, so
            // the refresh runs once after the dialog.
            if (!m_wartet) {
                m_wartet = true;
                QTimer::singleShot(kNachDialogMs, this, [this] {
                    m_wartet = false;
                    gemeldet();
                });
            }
            return;
        }
        m_aktualisiere();
    }

private:
    std::function<void()> m_aktualisiere;
    bool m_wartet = false;
};

}  // namespace

void folgeDatenImFenster(QObject* fenster, const QStringList& tabellen, std::function<void()> aktualisiere)
{
    // Parented to the window, the follower is deleted with it; because the timer's context is the
    // follower, a pending retry is dropped then too.
    auto* folge = new TFensterDatenFolge(fenster, std::move(aktualisiere));
    folgeDaten(folge, tabellen, [folge] { folge->gemeldet(); });
}
