#pragma once
// The help pages in a window of the program's own: used where the desktop
// has no program that opens them, so help never fails without a trace.
#include <QWidget>

class QTextBrowser;

class TfrmHilfe : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHilfe(QWidget* parent = nullptr);
    void zeigeSeite(const QString& pfad);

private:
    QTextBrowser* m_txtHilfe;
};

// Shows the page in the one help window of the run (created on first use,
// brought to the front afterwards).
void zeigeHilfeImFenster(const QString& pfad);
// The help window while it is open, else none.
TfrmHilfe* hilfeFenster();
