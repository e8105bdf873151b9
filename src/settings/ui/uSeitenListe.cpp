/*
 * Builds the page list and the pages of the settings dialogs. baueSeitenListe fills the list from
 * the entry table and ties its current row to the stacked widget's index, so entries and pages
 * must be added in the same order. baueSeite returns a page whose layout already holds its
 * heading; the caller adds the content below it.
 */
#include "uSeitenListe.h"

#include "uI.h"
#include "uIcons.h"
#include "uTranslate.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

QListWidget* baueSeitenListe(QWidget* eltern, const TSeitenEintrag* eintraege, int anzahl, QStackedWidget* seiten)
{
    auto* liste = new QListWidget(eltern);
    liste->setObjectName(QStringLiteral("cLstBox"));
    liste->setIconSize(QSize(skaliere(20), skaliere(20)));
    liste->setSpacing(1);
    int breite = 0;
    for (int i = 0; i < anzahl; ++i) {
        // Titles are translated when the list is built, so the width measured below follows the
        // translated text.
        auto* eintrag = new QListWidgetItem(QIcon(ladeIcon(QString::fromLatin1(eintraege[i].icon))), _(eintraege[i].titel), liste);
        eintrag->setSizeHint(QSize(0, skaliere(24)));
        breite = std::max(breite, liste->fontMetrics().horizontalAdvance(eintrag->text()));
    }
    // The list is fixed at the widest title plus 70 scaled pixels, so it does not grow or shrink
    // with the dialog.
    liste->setFixedWidth(breite + skaliere(70));
    QObject::connect(liste, &QListWidget::currentRowChanged, seiten, [seiten](int zeile) {
        // Row -1 (no current entry) and rows past the last page leave the shown page unchanged.
        if (zeile >= 0 && zeile < seiten->count()) seiten->setCurrentIndex(zeile);
    });
    return liste;
}

QWidget* baueSeite(QWidget* eltern, const char* objektName, const QString& ueberschrift)
{
    auto* seite = new QWidget(eltern);
    seite->setObjectName(QLatin1String(objektName));
    auto* spalte = new QVBoxLayout(seite);
    auto* titel = new QLabel(ueberschrift, seite);
    QFont fett = titel->font();
    fett.setBold(true);
    // The heading is 1.2 times the label's font size, so 9 pt becomes 10.8 pt.
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    titel->setFont(fett);
    spalte->addWidget(titel);
    return seite;
}
