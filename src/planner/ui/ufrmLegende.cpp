/*
 * Fills the legend dialog's list with HTML lines drawn by THtmlDelegate, which wraps them in rows
 * 48 scaled pixels high. A line that starts with an idx image tag gets that planner image as its
 * icon. The tag is then cut from the line's text.
 */
#include "ufrmLegende.h"

#include "uFeldHelfer.h"
#include "uHtmlDelegate.h"
#include "uI.h"
#include "uPlanerZeichnen.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QVBoxLayout>

TfrmLegende::TfrmLegende(const QStringList& zeilen, QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmLegende"));
    setWindowTitle(_("Legende"));
    lstLegende = benannt(new QListWidget(this), "lstLegende");
    auto* delegate = new THtmlDelegate(lstLegende);
    delegate->setzeUmbruch(true);
    delegate->setzeZeilenHoehe(skaliere(48));
    lstLegende->setItemDelegate(delegate);
    lstLegende->setWordWrap(true);
    lstLegende->setIconSize(QSize(skaliere(16), skaliere(16)));
    lstLegende->setStyleSheet(QStringLiteral("QListWidget { background: palette(button); }"));
    // Matches only at the start of a line, in any case, and takes the spaces around the tag with
    // it.
    static const QRegularExpression bild(QStringLiteral("^\\s*<IMG\\s+src=\"idx:(\\d+)\">\\s*"),
                                         QRegularExpression::CaseInsensitiveOption);
    int anzahl = 0;
    for (const QString& zeile : zeilen) {
        // Blank lines do not count toward the ten. Every line after the tenth kept line is
        // skipped.
        if (zeile.trimmed().isEmpty() || anzahl == 10)
            continue;
        ++anzahl;
        auto* eintrag = new QListWidgetItem(lstLegende);
        QString html = zeile;
        if (const auto m = bild.match(zeile); m.hasMatch()) {
            // An index outside 0 to 4 gets planerBild's null pixmap, so the line shows no icon.
            eintrag->setIcon(planerBild(m.captured(1).toInt()));
            html = zeile.mid(m.capturedLength(0));
        }
        eintrag->setText(html);
        eintrag->setData(nHtmlRolle, true);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstLegende);
    resize(skaliere(320), skaliere(170));
}
