#pragma once
// The trace window for support: a child window of the main window that shows
// the start-up lines and the lines added while it is open.
#include <QWidget>

class QPlainTextEdit;

class TfrmDebug : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDebug(QWidget* parent = nullptr);
    ~TfrmDebug() override;

    void haengeAn(const QString& zeile);

private:
    QPlainTextEdit* m_Memo1;
};

// The open debug window, none while it is closed.
extern TfrmDebug* frmDebug;

// Opens the debug window in the main window's work area (mdiHauptbereich)
// with the collected start-up lines, while bDebug is on; nothing otherwise.
// The main window calls it when it is first shown.
TfrmDebug* oeffneDebugFenster();
