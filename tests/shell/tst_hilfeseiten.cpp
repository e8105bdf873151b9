// The shipped help pages against the program as it is: every menu path a
// page names is a visible item of the menus in the page's language, every
// side-menu path an entry of the side menu, every link leads to a page (and
// its anchor), every window's page exists in German and English, and the
// contents list every page.
#include "TestMain.h"
#include "TestOrdner.h"
#include "VL_Menu.h"
#include "mainU.h"
#include "uGlobal.h"
#include "uHauptmenue.h"
#include "uHilfe.h"
#include "uRechte.h"
#include "uTranslateBaum.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

const QString kHilfe = testQuellOrdner() + QStringLiteral("/help/");
const QString kPfeil = QStringLiteral("→");

struct TSprache {
    const char* code;
    const char* name;  // as lang.ini names it
    const char* ordner;
};
const TSprache kSprachen[] = {{"de", "deutsch", ""}, {"en", "english", "en/"}};

QString liesSeite(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

QString klartext(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QStringList seitenIn(const QString& ordner)
{
    return QDir(ordner).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The texts of the spans of a class, as the reader sees them.
QStringList spannen(const QString& html, const QString& klasse)
{
    QStringList texte;
    const QRegularExpression muster(QStringLiteral("<span class=\"%1\">(.*?)</span>").arg(klasse),
                                    QRegularExpression::DotMatchesEverythingOption);
    for (auto it = muster.globalMatch(html); it.hasNext();) texte << klartext(it.next().captured(1));
    return texte;
}

QString ohneKuerzel(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The item of the menu bar at the end of the path, visible all the way; the
// first step that is missing otherwise.
QString folgeMenuePfad(QMenuBar& leiste, const QStringList& schritte)
{
    QList<QAction*> ebene = leiste.actions();
    for (int i = 0; i < schritte.size(); ++i) {
        QAction* gefunden = nullptr;
        for (QAction* a : std::as_const(ebene))
            if (!a->isSeparator() && a->isVisible() && ohneKuerzel(a->text()) == schritte.at(i)) gefunden = a;
        if (!gefunden) return schritte.at(i);
        if (i + 1 < schritte.size()) {
            if (!gefunden->menu()) return schritte.at(i + 1);
            ebene = gefunden->menu()->actions();
        }
    }
    return {};
}

// An entry of the side menu as the reader sees its caption: the text up to
// the colour marks and the second line.
QString seitenEintrag(const QString& text)
{
    static const QRegularExpression ende(QStringLiteral("[,;/]"));
    return text.section(ende, 0, 0).trimmed();
}

// The side menu: each group's caption with the captions of its entries.
QHash<QString, QStringList> seitenMenue()
{
    TVL_Menu menue;
    mnu_Init(menue);
    QHash<QString, QStringList> gruppen;
    for (const TVL_MenuEintrag& gruppe : menue.List()) {
        baueMenuGruppe(menue, gruppe.objekt.id);
        QStringList eintraege;
        for (const TVL_MenuEintrag& e : menue.List2()) eintraege << seitenEintrag(e.text);
        gruppen.insert(seitenEintrag(gruppe.text), eintraege);
    }
    return gruppen;
}

void setzeSpracheHilfeseiten(const TSprache& sprache)
{
    setzeUebersetzung(QString::fromLatin1(sprache.name), testBinOrdner() + QStringLiteral("/"));
    TranslateProperties(qApp);
    sSpracheKurz = QString::fromLatin1(sprache.code);
}

}  // namespace

class TestHilfeSeiten : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { nRechte = 0xFFFF; }
    void cleanup() { setzeSpracheHilfeseiten(kSprachen[0]); }

    // Both languages have the same pages.
    void jedeSeiteInBeidenSprachen()
    {
        const QStringList deutsch = seitenIn(kHilfe);
        QVERIFY(deutsch.size() > 30);
        QCOMPARE(seitenIn(kHilfe + QStringLiteral("en/")), deutsch);
    }

    void seiten_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("datei");
        for (int s = 0; s < 2; ++s)
            for (const QString& datei : seitenIn(kHilfe + QLatin1String(kSprachen[s].ordner)))
                QTest::addRow("%s/%s", kSprachen[s].code, qPrintable(datei)) << s << datei;
    }

    // The menu paths a page names are the menus as they are, in the page's
    // language, visible there; nothing that looks like a path goes unchecked.
    void seiten()
    {
        QFETCH(int, sprache);
        QFETCH(QString, datei);
        setzeSpracheHilfeseiten(kSprachen[sprache]);
        const QString ordner = kHilfe + QLatin1String(kSprachen[sprache].ordner);
        const QString html = liesSeite(ordner + datei);
        QVERIFY(!html.isEmpty());
        QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(kSprachen[sprache].code))),
                 "the page states its language");
        QVERIFY2(!klartext(html.section(QStringLiteral("<title>"), 1).section(QStringLiteral("</title>"), 0, 0)).isEmpty(),
                 "the page has a title");

        QMenuBar leiste;
        baueHauptmenue(&leiste, [](const QString&) {});
        for (const QString& pfad : spannen(html, QStringLiteral("menue"))) {
            QStringList schritte;
            for (const QString& schritt : pfad.split(kPfeil)) schritte << schritt.trimmed();
            QVERIFY2(schritte.size() >= 2, qPrintable(pfad));
            const QString fehlt = folgeMenuePfad(leiste, schritte);
            QVERIFY2(fehlt.isEmpty(), qPrintable(QStringLiteral("%1: \"%2\" is not in the menu").arg(pfad, fehlt)));
        }
        const QHash<QString, QStringList> seite = seitenMenue();
        for (const QString& pfad : spannen(html, QStringLiteral("seitenmenue"))) {
            const QStringList schritte = pfad.split(kPfeil);
            QCOMPARE(schritte.size(), 2);
            QVERIFY2(seite.value(schritte.at(0).trimmed()).contains(schritte.at(1).trimmed()),
                     qPrintable(pfad + QStringLiteral(" is not in the side menu")));
        }
        static const QRegularExpression markiert(QStringLiteral("<span class=\"(seiten)?menue\">.*?</span>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        QString rest = html;
        rest.remove(markiert);
        QVERIFY2(!rest.contains(kPfeil) && !rest.contains(QStringLiteral("&rarr;")),
                 "a menu path outside <span class=\"menue\"> or <span class=\"seitenmenue\">");
    }

    // Every link of every page leads to a page of its folder, and to an
    // anchor that page has; web and mail links are left to the browser.
    void links_data() { seiten_data(); }
    void links()
    {
        QFETCH(int, sprache);
        QFETCH(QString, datei);
        const QString ordner = kHilfe + QLatin1String(kSprachen[sprache].ordner);
        static const QRegularExpression muster(QStringLiteral("href=\"([^\"]*)\""));
        for (auto it = muster.globalMatch(liesSeite(ordner + datei)); it.hasNext();) {
            const QUrl link(it.next().captured(1));
            if (!link.isRelative()) {
                QVERIFY2(QStringList({QStringLiteral("https"), QStringLiteral("mailto")}).contains(link.scheme()),
                         qPrintable(link.toString()));
                continue;
            }
            const QString ziel = link.path().isEmpty() ? datei : link.path();
            QVERIFY2(!ziel.contains(QLatin1Char('/')), qPrintable(link.toString()));
            const QString zielHtml = liesSeite(ordner + ziel);
            QVERIFY2(!zielHtml.isEmpty(), qPrintable(link.toString()));
            if (link.hasFragment())
                QVERIFY2(zielHtml.contains(QStringLiteral("id=\"%1\"").arg(link.fragment())), qPrintable(link.toString()));
        }
    }

    // The contents (the start page's list) name every page.
    void inhaltNenntJedeSeite_data()
    {
        QTest::addColumn<int>("sprache");
        QTest::newRow("de") << 0;
        QTest::newRow("en") << 1;
    }
    void inhaltNenntJedeSeite()
    {
        QFETCH(int, sprache);
        const QString ordner = kHilfe + QLatin1String(kSprachen[sprache].ordner);
        const QString index = liesSeite(ordner + QStringLiteral("index.html"));
        for (const QString& datei : seitenIn(ordner)) {
            if (datei != QLatin1String("index.html"))
                QVERIFY2(index.contains(QStringLiteral("<li><a href=\"%1\">").arg(datei)), qPrintable(datei));
        }
    }

    // Every window's page (and its section) is there in both languages, the
    // pages of the context numbers the help buttons pass included.
    void jedesFensterHatSeineSeite_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("seite");
        for (const THilfeThema& t : hilfeThemen())
            QTest::addRow("%s", t.fenster) << QString::fromLatin1(t.fenster) << QString::fromLatin1(t.seite);
    }
    void jedesFensterHatSeineSeite()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, seite);
        QCOMPARE(hilfeSeiteDesFensters(fenster), seite);
        const QUrl link(seite);
        for (const TSprache& sprache : kSprachen) {
            const QString html = liesSeite(kHilfe + QLatin1String(sprache.ordner) + link.path());
            QVERIFY2(!html.isEmpty(), qPrintable(QLatin1String(sprache.ordner) + link.path()));
            if (link.hasFragment()) QVERIFY(html.contains(QStringLiteral("id=\"%1\"").arg(link.fragment())));
        }
    }

    // Every context number a window's help button passes has its page: the
    // numbers as the sources write them (in the call, as the window's
    // constant, or handed to the look-up windows' base).
    void jedeKontextnummerHatIhreSeite()
    {
        static const QRegularExpression nummer(
            QStringLiteral(R"((?:zeigeHilfethema\(|kHilfeThema = |TNachschlageFenster\(QStringLiteral\("\w+"\), )(\d+))"));
        QMap<int, QString> gefunden;
        QDirIterator it(testQuellOrdner() + QStringLiteral("/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            for (auto m = nummer.globalMatch(liesSeite(datei)); m.hasNext();)
                gefunden.insert(m.next().captured(1).toInt(), QFileInfo(datei).fileName());
        }
        QVERIFY(gefunden.size() >= 10);
        for (auto e = gefunden.cbegin(); e != gefunden.cend(); ++e)
            QVERIFY2(!hilfeSeite(e.key()).isEmpty(),
                     qPrintable(QStringLiteral("%1: context %2 has no page").arg(e.value()).arg(e.key())));
    }
};

TARNISEL_TEST_MAIN(TestHilfeSeiten)
#include "tst_hilfeseiten.moc"
