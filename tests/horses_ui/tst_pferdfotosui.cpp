// The photos page of the horses window and the picture viewer: adding,
// listing and deleting photos, recording videos, paging through the photos
// with their descriptions, fitting and actual size; the viewer serves every
// photo of the program.
#include "../controls/ControlsTestHilfe.h"
#include "PferdUiHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uFoto.h"
#include "uFotoPanel.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uPferdFotoSeite.h"
#include "uPferdFotos.h"
#include "uPferdeFenster.h"
#include "ufrmPferde.h"
#include "ufrm_anzeige_bild.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Builds a single-colour RGB32 picture of the given size and saves it under the given name in the
// folder, returning the full path; QImage::save picks the format from the suffix, so "Huf.jpg"
// becomes a JPEG and "Weide.png" a PNG.
QString bildDatei(const QString& ordner, const QString& name, QSize groesse, QColor farbe)
{
    QImage b(groesse, QImage::Format_RGB32);
    b.fill(farbe);
    const QString pfad = QDir(ordner).filePath(name);
    b.save(pfad);
    return pfad;
}

// A picture with a frame and its diagonals, so that its edges show where
// it is drawn.
QString musterDatei(const QString& ordner, QSize groesse)
{
    // The pale fill contrasts with the dark red pen, so the frame and diagonals stand out in a
    // screenshot of the viewer.
    QImage b(groesse, QImage::Format_RGB32);
    b.fill(QColor(250, 240, 200));
    QPainter maler(&b);
    maler.setPen(QPen(Qt::darkRed, 3));
    // The rectangle starts at (1,1) and is 3 pixels smaller than the picture, so the 3-pixel pen
    // keeps the whole frame inside it; for 400 x 300 it is drawn at (1,1) with size 397 x 297.
    maler.drawRect(QRect(QPoint(1, 1), groesse - QSize(3, 3)));
    maler.drawLine(0, 0, groesse.width(), groesse.height());
    maler.drawLine(0, groesse.height(), groesse.width(), 0);
    // The painter must be ended before the picture is saved, or the save could miss strokes still
    // held by the painter.
    maler.end();
    // The name is fixed, so each call overwrites the previous pattern file in that folder.
    const QString pfad = QDir(ordner).filePath(QStringLiteral("muster.png"));
    b.save(pfad);
    return pfad;
}

// Returns the first-column texts of the top-level items in list order; an empty list gives an
// empty result, which QCOMPARE can set against an expected name list.
QStringList eintraege(QTreeWidget* liste)
{
    QStringList namen;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        namen << liste->topLevelItem(i)->text(0);
    return namen;
}

}  // namespace

// Each slot is a Qt Test case; init and cleanup run around every one of them, while both temporary
// folders live as long as the test object and so are shared by all cases.
class TestPferdFotosUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Holds the source pictures handed to the program as if picked in a file dialog, kept apart
    // from the data folder the program copies into.
    QTemporaryDir m_quelle;
    // Points at the test dialogs installed in init; its queue of file names answers the program's
    // file dialogs in order, and its texts record the messages shown.
    TTestDialoge* m_dialoge = nullptr;
    TTabProtokoll m_tabs;

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        // The windows registered by a test keep their rights check: the
        // tests run as a user who may open them.
        setzeRechtePruefung([](TModul) { return true; });
        // Tab protocol and test dialogs are installed afresh each time, and cleanup removes the
        // protocol again.
        m_tabs.installiere();
        m_dialoge = &installiereTestDialoge();
        // The data path needs the trailing slash, since the program's paths are built onto it.
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        // The photo folder lives in the shared temporary folder, so it is emptied here to keep
        // photos stored by an earlier case out of the lists and names of this one.
        QDir(fotoOrdner()).removeRecursively();
    }
    void cleanup()
    {
        // Only a horses window that is still open is deleted, before the database it uses is
        // reset.
        if (frmPferde)
            delete frmPferde;
        DBase.reset();
        setzeRechtePruefung({});
        TTabProtokoll::entferne();
    }

    // Photos are copied and renamed after the horse's id with a running letter, keeping the source
    // suffix: Weide.png becomes pferd12_a.png and Huf.jpg pferd12_b.jpg.
    void fotosHinzufuegenUndLoeschen()
    {
        oeffneFirmaMit(m_ordner.path(), QStringLiteral("INSERT INTO pferd (id, name, papierkorb) VALUES (12, 'Bella', 0), (13, 'Max', 0);"));
        TfrmPferde* f = oeffnePferde();
        f->show();
        QVERIFY(f->zeigePferd(12));
        auto* liste = kind<QTreeWidget>(f, "lstvFotosVideos");
        auto* laden = kind<QToolButton>(f, "btnFotoLaden");
        QVERIFY(laden->isEnabled());
        m_dialoge->dateien << bildDatei(m_quelle.path(), QStringLiteral("Weide.png"), {40, 30}, Qt::green)
                           << bildDatei(m_quelle.path(), QStringLiteral("Huf.jpg"), {40, 30}, Qt::gray);
        // Each click takes the next name from the dialog queue, so the two clicks load the two
        // files in the order they were queued.
        laden->click();
        laden->click();
        QCOMPARE(eintraege(liste), (QStringList{"pferd12_a.png", "pferd12_b.jpg"}));

        // A video is only recorded, the list stays; with nothing copied there
        // is nothing to delete, so no button offers it.
        m_dialoge->dateien << QStringLiteral("/videos/Longe.mp4");
        // The video path need not exist; it is only stored for horse 12 and never copied, so the
        // photo list keeps its two entries.
        kind<QToolButton>(f, "btnVideoLaden")->click();
        QCOMPARE(pferdVideos(12), QStringList{"/videos/Longe.mp4"});
        QCOMPARE(liste->topLevelItemCount(), 2);
        QVERIFY(!kind<QToolButton>(f, "btnVideoLoeschen")->isVisibleTo(f));

        // Not a picture: the message, nothing stored.
        QFile text(QDir(m_quelle.path()).filePath(QStringLiteral("notiz.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("kein Bild");
        text.close();
        m_dialoge->dateien << text.fileName();
        laden->click();
        QVERIFY(m_dialoge->texte().last().contains(QStringLiteral("Unsupported image file, or not an image!")));
        QCOMPARE(liste->topLevelItemCount(), 2);

        // Deleting the first entry leaves the second under its own name; the remaining photo is
        // not renamed to the letter a.
        liste->setCurrentItem(liste->topLevelItem(0));
        kind<QToolButton>(f, "btnFotoLoeschen")->click();
        QCOMPARE(eintraege(liste), QStringList{"pferd12_b.jpg"});

        // Another horse has its own photos; a horse not stored has none.
        QVERIFY(f->zeigePferd(13));
        QCOMPARE(liste->topLevelItemCount(), 0);
        QVERIFY(kind<QToolButton>(f, "btnFotoLaden")->isEnabled());
    }

    // beimModalenDialog must be set up before zeigeFoto, since the viewer opens modally; the
    // handler records the title, checks the description and closes the viewer so that zeigeFoto
    // returns.
    void doppelklickOeffnetDenBetrachter()
    {
        oeffneFirmaMit(m_ordner.path(), QStringLiteral("INSERT INTO pferd (id, name, papierkorb) VALUES (12, 'Bella', 0);"));
        speicherePferdFoto(12, bildDatei(m_quelle.path(), QStringLiteral("Weide.png"), {40, 30}, Qt::green));
        TfrmPferde* f = oeffnePferde();
        f->show();
        QVERIFY(f->zeigePferd(12));
        auto* seite = f->findChild<TPferdFotoSeite*>();
        QString titel;
        beimModalenDialog<Tfrm_anzeige_bild>([&titel](Tfrm_anzeige_bild* w) {
            titel = w->windowTitle();
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblName"))->text(), QStringLiteral("Beschreibung: Weide.png"));
            w->close();
        });
        seite->zeigeFoto(0);
        // The viewer's title is the full path of the stored copy, while the description shown is
        // the name of the source file.
        QCOMPARE(titel, QDir(fotoOrdner()).filePath(QStringLiteral("pferd12_a.png")));
    }

    // A picture outside the horses' photos goes through zeigeBild after the horses window is
    // registered; the viewer takes the given path as its title unchanged.
    void kundenFotoOeffnetDenBetrachter()
    {
        registrierePferdeFenster();
        const QString datei = bildDatei(m_quelle.path(), QStringLiteral("Kunde.png"), {30, 20}, Qt::blue);
        QString titel;
        beimModalenDialog<Tfrm_anzeige_bild>([&titel](Tfrm_anzeige_bild* w) {
            titel = w->windowTitle();
            w->close();
        });
        zeigeBild(datei);
        QCOMPARE(titel, datei);
    }

    // The size label gives height before width: a picture 400 wide and 300 high reads "300 x 400".
    void blaettern()
    {
        QList<TBildListenEintrag> liste;
        for (const auto& [name, farbe] : {std::pair{"eins.png", Qt::red}, {"zwei.png", Qt::green}, {"drei.png", Qt::blue}}) {
            const QString pfad = bildDatei(m_quelle.path(), QString::fromLatin1(name), {400, 300}, farbe);
            liste << TBildListenEintrag{pfad, QString::fromLatin1(name)};
        }
        Tfrm_anzeige_bild v;
        v.setWindowTitle(liste[1].datei);
        v.BildListe = liste;
        v.nBildIndex = 1;
        v.show();
        QCOMPARE(v.findChild<QLabel*>(QStringLiteral("lblGroesse"))->text(), QStringLiteral("Größe: 300 x 400"));
        QCOMPARE(v.findChild<QLabel*>(QStringLiteral("lblName"))->text(), QStringLiteral("Beschreibung: -"));
        auto* vor = v.findChild<QPushButton*>(QStringLiteral("btnVor"));
        auto* zurueck = v.findChild<QPushButton*>(QStringLiteral("btnZurueck"));
        QStringList gesehen;
        // Forward from index 1 wraps past the end: zwei goes to drei, then eins, then back to
        // zwei.
        for (int i = 0; i < 3; ++i) {
            vor->click();
            gesehen << QFileInfo(v.windowTitle()).fileName();
        }
        QCOMPARE(gesehen, (QStringList{"drei.png", "eins.png", "zwei.png"}));
        // Back twice from zwei gives eins and then drei, and the shown picture is drei's blue one,
        // not only its title.
        zurueck->click();
        zurueck->click();
        QCOMPARE(QFileInfo(v.windowTitle()).fileName(), QStringLiteral("drei.png"));
        QCOMPARE(v.bild().pixelColor(0, 0), QColor(Qt::blue));
    }

    // Paging sizes the window to each picture as opening does: a larger
    // picture grows it (within the screen), the small one shrinks it again.
    void blaetternPasstDasFensterAn()
    {
        // No index is set, so the viewer starts at the first entry, which the title names.
        const QList<TBildListenEintrag> liste{
            {bildDatei(m_quelle.path(), QStringLiteral("klein.png"), {400, 300}, Qt::red), QStringLiteral("klein.png")},
            {bildDatei(m_quelle.path(), QStringLiteral("hoch.png"), {1200, 2000}, Qt::green), QStringLiteral("hoch.png")}};
        Tfrm_anzeige_bild v;
        v.setWindowTitle(liste[0].datei);
        v.BildListe = liste;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QSize klein = v.size();
        const QRect schirm = v.screen()->availableGeometry();
        QVERIFY(klein.width() < schirm.width() && klein.height() < schirm.height());

        v.findChild<QPushButton*>(QStringLiteral("btnVor"))->click();
        QCOMPARE(QFileInfo(v.windowTitle()).fileName(), QStringLiteral("hoch.png"));
        // QTRY_VERIFY waits, since the window may grow only after the events that follow the
        // click.
        QTRY_VERIFY(v.width() > klein.width() && v.height() > klein.height());
        QVERIFY(schirm.contains(v.geometry()));
        // Fitted into the grown window, in the picture's proportions.
        QVERIFY(v.bildGeometrie().height() > klein.height());
        // The tolerance of 2000 allows the width to be off by one pixel from the height scaled by
        // 1200/2000.
        QVERIFY(qAbs(v.bildGeometrie().width() * 2000 - v.bildGeometrie().height() * 1200) <= 2000);

        v.findChild<QPushButton*>(QStringLiteral("btnZurueck"))->click();
        QCOMPARE(QFileInfo(v.windowTitle()).fileName(), QStringLiteral("klein.png"));
        // Going back to the small picture must give exactly the window size it opened with.
        QTRY_COMPARE(v.size(), klein);
    }

    // With no picture list the viewer shows only the file named in its title, and the paging
    // buttons stay hidden.
    void einzelnesBildOhneListe()
    {
        Tfrm_anzeige_bild v;
        v.setWindowTitle(bildDatei(m_quelle.path(), QStringLiteral("gross.png"), {3000, 2000}, Qt::yellow));
        v.show();
        QVERIFY(!v.findChild<QPushButton*>(QStringLiteral("btnVor"))->isVisible());
        // Fitted: inside the picture panel, in the picture's proportions.
        const QRect passend = v.bildGeometrie();
        auto* panel = v.findChild<QWidget*>(QStringLiteral("Panel2"));
        QVERIFY(panel->rect().contains(passend));
        // The tolerance of 3000 allows the height to be off by one pixel from the width scaled by
        // 2000/3000.
        QVERIFY(qAbs(passend.width() * 2000 - passend.height() * 3000) <= 3000);
        // Actual size: larger than the panel, centred with negative offsets.
        v.findChild<QPushButton*>(QStringLiteral("btnOriginal"))->click();
        QCOMPARE(v.bildGeometrie().size(), QSize(3000, 2000));
        // At actual size the 3000 x 2000 picture exceeds the panel, so centring it leaves its left
        // and top edges at negative offsets.
        QVERIFY(v.bildGeometrie().left() < 0 && v.bildGeometrie().top() < 0);
        QVERIFY(qAbs(v.bildGeometrie().center().x() - panel->rect().center().x()) <= 1);
    }

    // A picture the window holds opens at its own size, centred in its
    // panel, never stretched; a later change of the window's size fits it.
    void oeffnetInEigenerGroesse_data()
    {
        // Each row is one picture size; the last is narrower than the row of buttons, so the
        // window is wider than the picture it shows.
        QTest::addColumn<QSize>("groesse");
        QTest::newRow("quer") << QSize(400, 300);
        QTest::newRow("hoch") << QSize(300, 450);
        QTest::newRow("schmaler als die Knöpfe") << QSize(120, 50);
    }
    void oeffnetInEigenerGroesse()
    {
        QFETCH(QSize, groesse);
        Tfrm_anzeige_bild v;
        v.setWindowTitle(musterDatei(m_quelle.path(), groesse));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        speichereBild(&v, QStringLiteral("tarnisel_frm_anzeige_bild_%1x%2.png").arg(groesse.width()).arg(groesse.height()));
        const QRect bild = v.bildGeometrie();
        auto* panel = v.findChild<QWidget*>(QStringLiteral("Panel2"));
        // The picture keeps its exact pixel size and lies centred in the panel to within one pixel
        // on both axes.
        QCOMPARE(bild.size(), groesse);
        QVERIFY(panel->rect().contains(bild));
        QVERIFY(qAbs(bild.center().x() - panel->rect().center().x()) <= 1);
        QVERIFY(qAbs(bild.center().y() - panel->rect().center().y()) <= 1);

        // Growing the window by 300 on each side must switch from own size to fitting, so the
        // picture grows past its own height.
        v.resize(v.width() + 300, v.height() + 300);
        QTRY_VERIFY(v.bildGeometrie().height() > groesse.height());
        const QRect passend = v.bildGeometrie();
        QVERIFY(panel->rect().contains(passend));
        // The tolerance is the picture's width, so the fitted height may be off by one pixel from
        // the exact proportion.
        QVERIFY(qAbs(passend.width() * groesse.height() - passend.height() * groesse.width()) <= groesse.width());
    }

    // A picture passed in memory has no file, and so no description; 120 wide and 50 high reads
    // "50 x 120".
    void imSpeicherUebergeben()
    {
        Tfrm_anzeige_bild v;
        QImage logo(120, 50, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        v.setzeBild(logo);
        v.show();
        QCOMPARE(v.findChild<QLabel*>(QStringLiteral("lblGroesse"))->text(), QStringLiteral("Größe: 50 x 120"));
        QCOMPARE(v.findChild<QLabel*>(QStringLiteral("lblName"))->text(), QStringLiteral("Beschreibung: -"));
    }

    // The photos page and the viewer on the demo database.
    void bild()
    {
        oeffneDemoKopie(m_ordner);
        // The data path is set again after the demo copy is opened, so the photos of horse 4 are
        // stored under m_ordner.
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        speicherePferdFoto(4, bildDatei(m_quelle.path(), QStringLiteral("Stute auf der Weide.png"), {640, 480}, QColor(90, 140, 60)));
        speicherePferdFoto(4, bildDatei(m_quelle.path(), QStringLiteral("Huf vorne links.png"), {480, 640}, QColor(120, 100, 80)));
        TfrmPferde* f = oeffnePferde();
        f->resize(1000, 560);
        f->show();
        QVERIFY(f->zeigePferd(4));
        auto* seiten = kind<QTabWidget>(f, "tabSeiten");
        seiten->setCurrentWidget(kind<QWidget>(f, "tabFotos"));
        QCOMPARE(kind<QTreeWidget>(f, "lstvFotosVideos")->topLevelItemCount(), 2);
        speichereBild(f, QStringLiteral("tarnisel_frmPferde_fotos.png"));

        Tfrm_anzeige_bild v;
        // The viewer is opened directly on the first stored photo, with a one-entry list, and the
        // description still comes from the source file's name.
        v.setWindowTitle(pferdFotoPfad(4, QStringLiteral("pferd4_a.png")));
        v.BildListe = {{v.windowTitle(), QStringLiteral("pferd4_a.png")}};
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.findChild<QLabel*>(QStringLiteral("lblName"))->text(), QStringLiteral("Beschreibung: Stute auf der Weide.png"));
        speichereBild(&v, QStringLiteral("tarnisel_frm_anzeige_bild.png"));
    }
};

TARNISEL_TEST_MAIN(TestPferdFotosUi)
#include "tst_pferdfotosui.moc"
