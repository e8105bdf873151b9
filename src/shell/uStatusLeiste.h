#pragma once
// The main window's status bar: user, working date, customer count,
// company, a notice panel and the open database. Panel 1 turns cyan while
// the working date is not today; the notice panel warns of a read-only
// database, shows a found update, or a note such as a missing printer.
#include <QList>
#include <QStatusBar>
#include <QString>

class TStatusLeiste : public QStatusBar {
    Q_OBJECT
public:
    enum TPanel { pBenutzer = 0, pArbeitsdatum = 1, pAdressen = 2, pMandant = 3, pHinweis = 4, pDatenbank = 5 };

    explicit TStatusLeiste(QWidget* parent = nullptr);

    void setzeText(int panel, const QString& text);
    QString text(int panel) const { return m_texte.value(panel); }
    // The widths of the panels; the database panel takes the rest.
    QList<int> breiten() const;
    int panelBei(int x) const;
    // Where the panel lies in the bar, as last laid out.
    QRect panelFlaeche(int panel) const { return panelRechteck(breiten(), panel); }

    bool bArbeitsdatumAnders = false;  // working date other than today
    bool bNurLesbar = false;           // the company database is read-only
    QString sUpdateHinweis;            // not empty: a newer version was found
    // The colour panel 1 shows, for tests.
    QColor datumsFarbe() const;

Q_SIGNALS:
    void panelGeklickt(int panel);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    QSize sizeHint() const override;

private:
    // The panel's rectangle for the widths b of breiten().
    QRect panelRechteck(const QList<int>& b, int panel) const;
    QList<QString> m_texte;
};
