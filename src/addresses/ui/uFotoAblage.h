#pragma once
// The photo panel of the customer and staff windows: it takes one dropped
// picture file and hands its path on; more than one file is refused with
// "Bitte nur 1 Datei droppen!".
#include <QWidget>
#include <functional>

class TFotoAblage : public QWidget {
public:
    TFotoAblage(QWidget* eltern, std::function<void(const QString&)> abgelegt);

protected:
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    std::function<void(const QString&)> m_abgelegt;
};
