#pragma once
// The main window: an MDI frame with the tab strip of the open work windows
// and a status bar with the working date.
#include <QMainWindow>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTabBar;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    QMdiArea* mdiArea() const { return m_mdi; }
    QTabBar* tabLeiste() const { return m_tabs; }

    // Lets the user pick another working date with the date picker.
    void waehleArbeitsdatum();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void baueMenue();
    void installiereTabHaken();
    void zeigeArbeitsdatum();
    void merkeMitte();
    int tabIndex(const QString& titel) const;
    QMdiSubWindow* fensterMitTitel(const QString& titel) const;

    QMdiArea* m_mdi;
    QTabBar* m_tabs;
    QLabel* m_lblArbeitsdatum;
    QLabel* m_lblDatenbank;
    bool m_ersteAnzeige = true;
};
