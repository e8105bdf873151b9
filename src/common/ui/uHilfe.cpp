/*
 * Resolves help requests to local page files and shows them in the program's help window.
 * zeigeHilfe dispatches by command, and context numbers and window object names map to pages in
 * the start page's folder or the help folder. oeffneSeite checks that the file exists before
 * showing it. An application-wide filter catches an unmodified F1 and asks for the page of the
 * widget it was aimed at.
 */
#include "uHilfe.h"

#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uTranslate.h"
#include "ufrmHilfe.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

namespace {

// The page of the folder, its anchor kept.
QUrl seitenUrl(const QString& ordner, const QString& seite)
{
    // The text after the first '#' becomes the URL fragment and only the part before it is joined
    // to the folder.
    const qsizetype raute = seite.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(QDir(ordner).filePath(raute < 0 ? seite : seite.left(raute)));
    if (raute >= 0) url.setFragment(seite.mid(raute + 1));
    return url;
}

int oeffneSeite(const QUrl& seite)
{
    // The existence check uses the local file path alone, since the fragment is not part of it.
    if (!QFileInfo::exists(seite.toLocalFile())) {
        zeigeInfo(_("Die Hilfeseite wurde nicht gefunden:") + QStringLiteral("\n\n") +
                  QDir::toNativeSeparators(seite.toLocalFile()));
        return 0;
    }
    zeigeHilfeImFenster(seite);
    return 1;
}

// F1 belongs to the help before any shortcut: accepting the shortcut
// override keeps the menu's F1 (the contents) from firing, and the key press
// that follows shows the page of the window in front.
class THilfeTaste final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        // Both event types are looked at; only an unmodified F1 aimed at a widget is taken.
        if (ereignis->type() != QEvent::ShortcutOverride && ereignis->type() != QEvent::KeyPress) return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() != Qt::Key_F1 || taste->modifiers() != Qt::NoModifier || !ziel->isWidgetType()) return false;
        // Taking both events stops other shortcuts; the page opens only on the press, so one F1
        // shows it once.
        ereignis->accept();
        if (ereignis->type() == QEvent::KeyPress) zeigeHilfeZu(static_cast<QWidget*>(ziel));
        return true;
    }
};

}  // namespace

int zeigeHilfe(int befehl, int daten, const QString& datei)
{
    // Context pages are looked up beside the start page in use, so another start page brings its
    // own pages.
    const QString startseite = datei.isEmpty() ? hilfeStartseite() : datei;
    switch (befehl) {
    case hhInhalt:
        return oeffneSeite(QUrl::fromLocalFile(startseite));
    case hhKontext: {
        const QString seite = hilfeSeite(daten);
        if (seite.isEmpty()) {
            zeigeInfo(_("Zu diesem Thema gibt es keine Hilfeseite (Kontext %1).").arg(daten));
            return 0;
        }
        return oeffneSeite(seitenUrl(QFileInfo(startseite).path(), seite));
    }
    case hhSchliessen:
        if (TfrmHilfe* fenster = hilfeFenster()) fenster->close();
        return 0;
    default:
        return 0;
    }
}

int zeigeHilfethema(int kontext)
{
    return zeigeHilfe(hhKontext, kontext);
}

int zeigeHilfeZu(const QWidget* widget)
{
    // Walks up the parents and takes the first object name that has a page.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString seite = hilfeSeiteDesFensters(w->objectName());
        if (!seite.isEmpty()) return oeffneSeite(seitenUrl(hilfeOrdner(), seite));
    }
    return zeigeHilfe(hhInhalt, 0);
}

void installiereHilfeTaste()
{
    // The static pointer makes a repeated call do nothing; the filter is a child of the
    // application object.
    static THilfeTaste* taste = nullptr;
    if (taste) return;
    taste = new THilfeTaste(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(taste);
}
