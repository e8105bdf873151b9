// No German on English screens: every registered work window, the service
// window and the dialogs the menus open, each opened once in German and once
// in English on the demo; a caption, tab, column header, button or group
// title that reads the same in both is German left untranslated, unless it
// is a word both languages share.
#include "HauptfensterTestHilfe.h"
#include "SpracheTestHilfe.h"
#include "TestMain.h"
#include "uQtUebersetzung.h"
#include "uTranslateBaum.h"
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
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeView>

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
        QStringLiteral(".ini"),   QStringLiteral("< BIC / IBAN"), QStringLiteral("Sch"),
    };
    const QString t = text.trimmed();
    // No letters (numbers, dates, amounts, symbols) or a single letter.
    if (!t.contains(QRegularExpression(QStringLiteral("\\p{L}{2,}")))) return true;
    // Abbreviations and the letter buttons ("IJ", "HTML", "REST").
    if (QRegularExpression(QStringLiteral("^[A-Z]{2,5}$")).match(t).hasMatch()) return true;
    // Months that German and English abbreviate alike, with the year ("Jan.'26").
    if (QRegularExpression(QStringLiteral("^(Jan|Feb|Apr|Aug|Sep|Nov)\\.'\\d\\d$")).match(t).hasMatch()) return true;
    return woerter.contains(t);
}

struct TText {
    QString wo;
    QString text;
};

// The visible fixed texts of a window by where they are: its title, labels
// without a selectable text (a label showing a record is data), buttons,
// group titles, tabs and list headers.
QList<TText> texteVon(QWidget* fenster)
{
    QList<TText> texte;
    const auto pfad = [fenster](const QObject* o) {
        QStringList teile;
        for (; o && o != fenster; o = o->parent()) teile.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        return teile.join(QLatin1Char('/'));
    };
    texte.append({QStringLiteral("Titel"), fenster->windowTitle()});
    for (QLabel* l : fenster->findChildren<QLabel*>())
        if (l->isVisibleTo(fenster) && l->textInteractionFlags() == Qt::NoTextInteraction && !l->text().contains(QLatin1Char('<')))
            texte.append({pfad(l), l->text()});
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>())
        if (b->isVisibleTo(fenster)) texte.append({pfad(b), b->text()});
    for (QGroupBox* g : fenster->findChildren<QGroupBox*>())
        if (g->isVisibleTo(fenster)) texte.append({pfad(g), g->title()});
    for (QTabWidget* r : fenster->findChildren<QTabWidget*>())
        for (int i = 0; i < r->count(); ++i)
            if (r->isTabVisible(i)) texte.append({pfad(r) + QStringLiteral("#") + QString::number(i), r->tabText(i)});
    for (QHeaderView* k : fenster->findChildren<QHeaderView*>()) {
        if (k->orientation() != Qt::Horizontal || !k->model() || !k->isVisibleTo(fenster)) continue;
        for (int i = 0; i < k->count(); ++i)
            if (!k->isSectionHidden(i) && k->sectionSize(i) > 0)
                texte.append({pfad(k) + QStringLiteral("#") + QString::number(i),
                              k->model()->headerData(i, Qt::Horizontal).toString()});
    }
    return texte;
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
        const auto merke = [&](const QString& name, QWidget* form) {
            QCoreApplication::processEvents();
            ergebnis[name] = texteVon(form);
            fensterRahmen(form)->close();
            QCoreApplication::processEvents();
        };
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
        };
        for (const auto& [name, erzeuge] : dialoge) {
            std::unique_ptr<QWidget> dialog(erzeuge());
            dialog->show();
            QCoreApplication::processEvents();
            ergebnis[name] = texteVon(dialog.get());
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
                if (t.text.trimmed().isEmpty() || gleichInBeiden(t.text)) continue;
                if (textDerStelle(englisch.value(it.key()), t.wo) == t.text)
                    befunde << QStringLiteral("%1: %2 \"%3\"").arg(it.key(), t.wo, t.text);
            }
        befunde.removeDuplicates();
        QVERIFY2(befunde.isEmpty(), qPrintable(QString::number(befunde.size()) + QStringLiteral(" Texte:\n") + befunde.join(QLatin1Char('\n'))));
    }
};

TARNISEL_TEST_MAIN(TestEnglischeTexte)
#include "tst_englischetexte.moc"
