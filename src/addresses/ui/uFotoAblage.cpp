/*
 * Provides a drop target that accepts drags carrying URLs and passes the local path of a single
 * dropped file to the callback given at construction.
 */
#include "uFotoAblage.h"

#include "uDialogDienst.h"
#include "uTranslate.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

TFotoAblage::TFotoAblage(QWidget* eltern, std::function<void(const QString&)> abgelegt)
    : QWidget(eltern), m_abgelegt(std::move(abgelegt))
{
    setAcceptDrops(true);
}

void TFotoAblage::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (ereignis->mimeData()->hasUrls())
        ereignis->acceptProposedAction();
}

void TFotoAblage::dropEvent(QDropEvent* ereignis)
{
    const QList<QUrl> dateien = ereignis->mimeData()->urls();
    // Zero or several URLs bring up a message, and the drop is not accepted.
    if (dateien.size() != 1) {
        zeigeInfo(_("Bitte nur 1 Datei droppen!"));
        return;
    }
    // A URL that is not a local file is ignored without a message, yet the drop is still accepted.
    if (dateien.front().isLocalFile())
        m_abgelegt(dateien.front().toLocalFile());
    ereignis->acceptProposedAction();
}
