// No German on English screens: every registered work window, the service
// window and the dialogs the menus open, each opened once in German and once
// in English on the demo, and the main window's side menu and status bar; a
// caption, label, tab, column header, button, group title, tree item, menu
// entry, side-menu caption, status-bar panel or combo entry that reads the same in
// both is German left untranslated, unless it is a word both languages share
// or data. And a text is translated once: TranslateProperties called again
// on each English window changes no text.
#include "HauptfensterTestHilfe.h"
#include "SpracheTestHilfe.h"
#include "TestMain.h"
#include "VL_Menu.h"
#include "uMainForm.h"
#include "uQtUebersetzung.h"
#include "uStatusLeiste.h"
#include "uTranslateBaum.h"
#include "ufrmAllgEingabe2.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstellungen2.h"
#include "ufrmEinstellungen3.h"
#include "ufrmEinstellungen4.h"
#include "ufrmMandanten.h"
#include "ufrmPapierkorb.h"
#include "ufrmService.h"
#include "ufrmSync.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QTreeWidget>

namespace {


// Words that read the same in German and in English.
bool gleichInBeiden(const QString& text)
{
    static const QStringList woerter = {
        QStringLiteral("OK"),     QStringLiteral("O K"),    QStringLiteral("Info"),   QStringLiteral("Name"),
        QStringLiteral("ID"),     QStringLiteral("Status"), QStringLiteral("Start"),  QStringLiteral("Test"),
        QStringLiteral("SQL"),    QStringLiteral("USB"),    QStringLiteral("PDF"),    QStringLiteral("HBCI"),
        QStringLiteral("DATEV"),  QStringLiteral("Grips"),  QStringLiteral("Banana"), QStringLiteral("FlexFibu"),
        QStringLiteral("IBAN"),   QStringLiteral("BIC"),    QStringLiteral("Fax"),    QStringLiteral("Internet"),
        QStringLiteral("Logo"),   QStringLiteral("Index"),  QStringLiteral("Text"),   QStringLiteral("Service"),
        QStringLiteral("Detail"), QStringLiteral("Mobil"),  QStringLiteral("Web"),    QStringLiteral("Excel"),
        QStringLiteral("Online"), QStringLiteral("Export"), QStringLiteral("Import"), QStringLiteral("Journal"),
        QStringLiteral("Log"),    QStringLiteral("Skype"),  QStringLiteral("Tag"),    QStringLiteral("Bank"),
        QStringLiteral("Editor"), QStringLiteral("Html"),   QStringLiteral("Clipboard"), QStringLiteral("GUI init"),
        QStringLiteral(".ini"),   QStringLiteral("< BIC / IBAN"), QStringLiteral("Sch"), QStringLiteral("BIC / SWIFT"),
        QStringLiteral("T-E-A-M"), QStringLiteral("IN / OUT"), QStringLiteral("auto"), QStringLiteral("Services"),
        QStringLiteral("A-Z"),    QStringLiteral("A→Z"),   QStringLiteral("Details"), QStringLiteral("Word"),
    };
    // The periods week, month and quarter, "N" (new), "S" (statistics), the
    // font-size buttons' "A" and the seconds of a time taken.
    static const QStringList buchstaben = {QStringLiteral("W"), QStringLiteral("M"), QStringLiteral("Q"),
                                           QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("A"),
                                           QStringLiteral("s")};
    // A file format is judged by its name: "Excel (*.xlsx)".
    const QString t = text.trimmed().remove(QRegularExpression(QStringLiteral(" \\(\\*\\.\\w+\\)$")));
    // No letters (numbers, dates, amounts, symbols).
    if (!t.contains(QRegularExpression(QStringLiteral("\\p{L}")))) return true;
    // A single letter is a word of its own ("J" is "Y" in English).
    if (!t.contains(QRegularExpression(QStringLiteral("\\p{L}.*\\p{L}"))))
        return buchstaben.contains(QString(t).remove(QRegularExpression(QStringLiteral("[^\\p{L}]"))));
    // Abbreviations and the letter buttons ("IJ", "HTML", "REST").
    if (QRegularExpression(QStringLiteral("^[A-Z]{2,5}$")).match(t).hasMatch()) return true;
    // Months that German and English abbreviate alike, with the year ("Jan.'26").
    if (QRegularExpression(QStringLiteral("^(Jan|Feb|Apr|Aug|Sep|Nov)\\.'\\d\\d$")).match(t).hasMatch()) return true;
    // Months both languages name alike, also with the arrow of a month switch.
    if (QRegularExpression(QStringLiteral("^(April|August|September|November)( >>)?$")).match(t).hasMatch()) return true;
    return woerter.contains(t);
}

struct TText {
    QString wo;
    QString text;
};

// Where an object lies below the window: names, or the class and the place
// among its parent's children for an unnamed one (the rows of a form).
QString pfadIn(const QObject* fenster, const QObject* o)
{
    QStringList teile;
    for (; o && o != fenster; o = o->parent()) {
        QString teil = o->objectName();
        if (teil.isEmpty() && o->parent())
            teil = QStringLiteral("%1[%2]").arg(QString::fromLatin1(o->metaObject()->className()))
                       .arg(o->parent()->children().indexOf(const_cast<QObject*>(o)));
        teile.prepend(teil);
    }
    return teile.join(QLatin1Char('/'));
}

QString alsText(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// A widget the user sees whose texts are words of the program: a widget
// marked as data (the letters of a letter filter) is left out.
bool zaehlt(QWidget* w, QWidget* fenster)
{
    return w->isVisibleTo(fenster) && !istUnuebersetzt(w);
}

// The items of a tree widget, depth first, with their place.
// The nodes of a tree (a tree widget with levels; one without is a list of
// rows, which are data) that carry no record's key.
void baumTexte(const QString& wo, QTreeWidgetItem* knoten, QList<TText>& texte)
{
    if (!knoten->data(0, Qt::UserRole).isValid())
        for (int s = 0; s < knoten->columnCount(); ++s)
            texte.append({wo + QStringLiteral(":") + QString::number(s), alsText(knoten->text(s))});
    for (int i = 0; i < knoten->childCount(); ++i) baumTexte(wo + QStringLiteral("/") + QString::number(i), knoten->child(i), texte);
}

bool hatEbenen(const QTreeWidget* baum)
{
    for (int i = 0; i < baum->topLevelItemCount(); ++i)
        if (baum->topLevelItem(i)->childCount() > 0) return true;
    return false;
}

// The captions of a side menu's levels as drawn.
void menueTexte(const QString& wo, const TVL_Menu* menue, QList<TText>& texte)
{
    for (int ebene = 0; ebene < 2; ++ebene) {
        const int anzahl = int((ebene == 0 ? menue->List() : menue->List2()).size());
        for (int i = 0; i < anzahl; ++i)
            texte.append({QStringLiteral("%1#%2.%3").arg(wo).arg(ebene).arg(i), menue->angezeigteBeschriftung(ebene, i)});
    }
}

// The entries of a menu bar or of a menu the user can open (a menu bar's, a
// context menu's): the titles of submenus among them; separators and hidden
// entries left out.
void aktionsTexte(const QString& wo, const QList<QAction*>& aktionen, QList<TText>& texte)
{
    for (int i = 0; i < aktionen.size(); ++i)
        if (!aktionen[i]->isSeparator() && aktionen[i]->isVisible())
            texte.append({wo + QStringLiteral("#") + QString::number(i), aktionen[i]->text()});
}

// A combo box whose entries are data: the rows of a table, each with its
// key (lookup lists, customers), the columns a sort box offers, or what the
// user types.
bool istDatenCombo(const QComboBox* combo)
{
    if (combo->isEditable() || combo->objectName().contains(QStringLiteral("sort"), Qt::CaseInsensitive)) return true;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant daten = combo->itemData(i);
        if (daten.isValid() && daten.canConvert<int>() && daten.typeId() != QMetaType::QString) return true;
    }
    return false;
}

// The visible fixed texts of a window by where they are: its title, labels
// (form labels too; a label with a selectable text shows a record), buttons,
// group titles, tabs, list headers, the items of tree widgets, the entries
// of its menus and context menus, the captions of side menus, status-bar
// panels and the entries of combo boxes that are not data.
QList<TText> texteVon(QWidget* fenster)
{
    QList<TText> texte;
    const auto pfad = [fenster](const QObject* o) { return pfadIn(fenster, o); };
    constexpr Qt::TextInteractionFlags auswaehlbar =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    texte.append({QStringLiteral("Titel"), fenster->windowTitle()});
    for (QLabel* l : fenster->findChildren<QLabel*>())
        if (zaehlt(l, fenster) && !(l->textInteractionFlags() & auswaehlbar)) texte.append({pfad(l), alsText(l->text())});
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
        if (zaehlt(b, fenster)) texte.append({pfad(b), b->text()});
    for (QGroupBox* g : fenster->findChildren<QGroupBox*>())
        if (zaehlt(g, fenster)) texte.append({pfad(g), g->title()});
    for (QTabWidget* r : fenster->findChildren<QTabWidget*>())
        for (int i = 0; i < r->count(); ++i)
            if (r->isTabVisible(i)) texte.append({pfad(r) + QStringLiteral("#") + QString::number(i), r->tabText(i)});
    for (QHeaderView* k : fenster->findChildren<QHeaderView*>()) {
        if (k->orientation() != Qt::Horizontal || !k->model() || !zaehlt(k, fenster)) continue;
        for (int i = 0; i < k->count(); ++i)
            if (!k->isSectionHidden(i) && k->sectionSize(i) > 0)
                texte.append({pfad(k) + QStringLiteral("#") + QString::number(i),
                              k->model()->headerData(i, Qt::Horizontal).toString()});
    }
    for (QTreeWidget* baum : fenster->findChildren<QTreeWidget*>())
        if (zaehlt(baum, fenster) && hatEbenen(baum))
            for (int i = 0; i < baum->topLevelItemCount(); ++i)
                baumTexte(pfad(baum) + QStringLiteral("#") + QString::number(i), baum->topLevelItem(i), texte);
    for (QMenuBar* leiste : fenster->findChildren<QMenuBar*>())
        if (zaehlt(leiste, fenster)) aktionsTexte(pfad(leiste), leiste->actions(), texte);
    for (QMenu* menue : fenster->findChildren<QMenu*>())
        if (menue->menuAction()->isVisible() && !istUnuebersetzt(menue)) aktionsTexte(pfad(menue), menue->actions(), texte);
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->contextMenuPolicy() == Qt::ActionsContextMenu && zaehlt(w, fenster))
            aktionsTexte(pfad(w) + QStringLiteral("/Kontextmenü"), w->actions(), texte);
    for (TVL_Menu* menue : fenster->findChildren<TVL_Menu*>())
        if (zaehlt(menue, fenster)) menueTexte(pfad(menue), menue, texte);
    for (QStatusBar* leiste : fenster->findChildren<QStatusBar*>())
        if (zaehlt(leiste, fenster)) texte.append({pfad(leiste), leiste->currentMessage()});
    for (QComboBox* combo : fenster->findChildren<QComboBox*>())
        if (zaehlt(combo, fenster) && !istDatenCombo(combo))
            for (int i = 0; i < combo->count(); ++i)
                texte.append({pfad(combo) + QStringLiteral("#") + QString::number(i), alsText(combo->itemText(i))});
    return texte;
}

// What the main window shows around the work windows: its side menu and the
// panels of its status bar (the database panel names a file).
QList<TText> texteDesHauptfensters(TMainForm& fenster)
{
    QList<TText> texte;
    menueTexte(QStringLiteral("Seitenmenü"), fenster.seitenMenue(), texte);
    for (int panel = TStatusLeiste::pBenutzer; panel < TStatusLeiste::pDatenbank; ++panel)
        texte.append({QStringLiteral("Statusleiste#%1").arg(panel), fenster.statusLeiste()->text(panel)});
    return texte;
}

// Every text TranslateProperties may write, by object, property or item.
QMap<QString, QString> uebersetzbareTexte(QObject* fenster)
{
    QMap<QString, QString> texte;
    QList<QObject*> objekte{fenster};
    objekte += fenster->findChildren<QObject*>();
    for (QObject* o : objekte) {
        const QString wo = pfadIn(fenster, o);
        const QMetaObject* meta = o->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (p.metaType().id() == QMetaType::QString && p.isReadable() && QByteArrayView(p.name()) != "objectName")
                texte[wo + QStringLiteral(".") + QLatin1String(p.name())] = p.read(o).toString();
        }
        if (auto* reiter = qobject_cast<QTabBar*>(o))
            for (int i = 0; i < reiter->count(); ++i) texte[wo + QStringLiteral("#%1").arg(i)] = reiter->tabText(i);
        if (auto* baum = qobject_cast<QTreeWidget*>(o))
            for (int i = 0; i < baum->headerItem()->columnCount(); ++i)
                texte[wo + QStringLiteral("#%1").arg(i)] = baum->headerItem()->text(i);
        if (auto* tabelle = qobject_cast<QTableWidget*>(o))
            for (int i = 0; i < tabelle->columnCount(); ++i)
                if (auto* kopf = tabelle->horizontalHeaderItem(i)) texte[wo + QStringLiteral("#%1").arg(i)] = kopf->text();
    }
    return texte;
}

// The texts that a second TranslateProperties changes: each was translated
// twice ("Formular" -> "Form" -> "Shape") or not at all before.
QStringList zweimalUebersetzt(const QString& name, QWidget* fenster)
{
    const QMap<QString, QString> vorher = uebersetzbareTexte(fenster);
    TranslateProperties(fenster);
    const QMap<QString, QString> nachher = uebersetzbareTexte(fenster);
    QStringList befunde;
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        if (nachher.value(it.key()) != it.value())
            befunde << QStringLiteral("%1: %2 \"%3\" -> \"%4\"").arg(name, it.key(), it.value(), nachher.value(it.key()));
    return befunde;
}

QString textDerStelle(const QList<TText>& texte, const QString& wo)
{
    for (const TText& t : texte)
        if (t.wo == wo) return t.text;
    return {};
}

}  // namespace

class TestEnglischeTexte : public QObject {
    Q_OBJECT
    QTemporaryDir m_daten;
    QStringList m_zweimal;

    // The texts of each window in one language, by the window's name.
    QMap<QString, QList<TText>> texteInSprache(const QString& sprache)
    {
        setzeTestSprache(sprache);
        ladeTagUndMonatsnamen();
        QMap<QString, QList<TText>> ergebnis;
        TMainForm fenster;
        fenster.resize(1600, 1000);
        fenster.show();
        if (!QTest::qWaitForWindowExposed(&fenster) || !QTest::qWaitFor([&] { return fenster.ersteAnzeigeErledigt(); }))
            return {};
        const bool englisch = sprache == QLatin1String("en");
        const auto merkeTexte = [&](const QString& name, QWidget* form) {
            QCoreApplication::processEvents();
            ergebnis[name] = texteVon(form);
            if (englisch) m_zweimal += zweimalUebersetzt(name, form);
        };
        const auto merke = [&](const QString& name, QWidget* form) {
            merkeTexte(name, form);
            fensterRahmen(form)->close();
            QCoreApplication::processEvents();
        };
        ergebnis[QStringLiteral("Hauptfenster")] = texteDesHauptfensters(fenster);
        for (const QString& titel : gebauteFenster()) {
            QWidget* form = oeffneArbeitsfenster(titel);
            if (form) merke(titel, form);
        }
        if (fuehreBefehlAus(QStringLiteral("mnuService")) && frmService) merke(QStringLiteral("Service"), frmService);
        const QList<QPair<QString, std::function<QWidget*()>>> dialoge = {
            {QStringLiteral("Sync"), [] { return new TfrmSync; }},
            {QStringLiteral("Einstellungen"), [] { return new TfrmEigenschaften; }},
            {QStringLiteral("Einstellungen 2"), [] { return new TfrmEinstellungen2; }},
            {QStringLiteral("Einstellungen 3"), [] { return new TfrmEinstellungen3; }},
            {QStringLiteral("Einstellungen 4"), [] { return new TfrmEinstellungen4; }},
            {QStringLiteral("Mandanten"), [] { return new TfrmMandanten; }},
            {QStringLiteral("Papierkorb"), [] { return new TfrmPapierkorb; }},
            {QStringLiteral("Auftragstyp"), [] { return new TfrmAllgEingabe2; }},
        };
        for (const auto& [name, erzeuge] : dialoge) {
            std::unique_ptr<QWidget> dialog(erzeuge());
            dialog->show();
            merkeTexte(name, dialog.get());
        }
        return ergebnis;
    }

private Q_SLOTS:
    void init()
    {
        meldeHauptkontoAn(m_daten, QDate(2026, 3, 5));
        bErsteSchritte = false;
    }
    void cleanup() { beendeSprachTest(); }

    void keinDeutschImEnglischen()
    {
        const QMap<QString, QList<TText>> deutsch = texteInSprache(QStringLiteral("de"));
        const QMap<QString, QList<TText>> englisch = texteInSprache(QStringLiteral("en"));
        QVERIFY(deutsch.size() >= 20);
        QCOMPARE(englisch.keys(), deutsch.keys());
        QStringList befunde;
        for (auto it = deutsch.cbegin(); it != deutsch.cend(); ++it)
            for (const TText& t : it.value()) {
                const QString englischerText = textDerStelle(englisch.value(it.key()), t.wo);
                // A window that translates its texts as it builds them and
                // then calls TranslateProperties shows a text translated twice.
                const QString einmal = _(t.text);
                if (_(einmal) != einmal && englischerText == _(einmal))
                    m_zweimal << QStringLiteral("%1: %2 \"%3\" -> \"%4\" -> \"%5\"")
                                     .arg(it.key(), t.wo, t.text, einmal, englischerText);
                if (t.text.trimmed().isEmpty() || gleichInBeiden(t.text)) continue;
                if (englischerText == t.text)
                    befunde << QStringLiteral("%1: %2 \"%3\"").arg(it.key(), t.wo, t.text);
            }
        befunde.removeDuplicates();
        QVERIFY2(befunde.isEmpty(), qPrintable(QString::number(befunde.size()) + QStringLiteral(" Texte:\n") + befunde.join(QLatin1Char('\n'))));
        // A text is translated once: a second TranslateProperties on an
        // English window changes nothing, and no text reads as the
        // translation of its translation.
        QVERIFY2(m_zweimal.isEmpty(), qPrintable(QString::number(m_zweimal.size()) + QStringLiteral(" Texte:\n") + m_zweimal.join(QLatin1Char('\n'))));
    }
};

TARNISEL_TEST_MAIN(TestEnglischeTexte)
#include "tst_englischetexte.moc"
