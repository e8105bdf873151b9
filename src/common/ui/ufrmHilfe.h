#pragma once
// The program's help window: the pages in a text browser with back, forward
// and the start page, on the left the contents (the links of the start page)
// and the search in all pages of the language. Links to other pages stay in
// the window; a web or mail link goes to the desktop's program, and where
// none is set up the window says so.
#include "uHilfeSuche.h"

#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;

class TfrmHilfe : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHilfe(QWidget* parent = nullptr);
    // Shows a page (a local file, its anchor kept).
    void zeigeSeite(const QUrl& seite);
    // Searches the pages of the shown page's folder and lists the pages found
    // on the search tab; their number.
    int suche(const QString& text);

private:
    void linkGeklickt(const QUrl& link);
    void seiteGewechselt(const QUrl& quelle);
    void fuelleInhalt();
    // A link of the contents or a hit (a file, perhaps with an anchor) in the shown folder.
    QUrl seiteImOrdner(const QString& link) const;
    void markiereSuchwoerter();

    QTextBrowser* m_txtHilfe;
    QTabWidget* m_tabNavigation;
    QListWidget* m_lstInhalt;
    QListWidget* m_lstTreffer;
    QLabel* m_lblTreffer;
    QLineEdit* m_editSuche;
    QString m_ordner;              // the folder of the shown page, the language of the help
    QList<THilfeSeite> m_seiten;   // its pages, read at the first search
    QStringList m_suchWoerter;     // marked in every page opened from the hits
};

// Shows the page in the one help window of the run (created on first use,
// brought to the front afterwards). While a modal dialog is open the window
// belongs to it, so the dialog does not block it.
void zeigeHilfeImFenster(const QUrl& seite);
// The help window while it is open, else none.
TfrmHilfe* hilfeFenster();
