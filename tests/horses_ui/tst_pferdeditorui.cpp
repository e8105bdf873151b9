// The sketch editor: the regions of an animal kind read from its annotation
// file, a horse's colours kept in its colour scale, a new region drawn and
// named, the question before closing with changes, a damaged file refused.
#include "../controls/ControlsTestHilfe.h"
#include "PferdUiHilfe.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "TestSonderDateien.h"
#include "uDateiLesen.h"
#include "uGlobal.h"
#include "uFensterRegister.h"
#include "uListenModell.h"
#include "uPferdeFenster.h"
#include "uSkizzenDaten.h"
#include "ufrmPferdEditor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <qplatformdefs.h>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kBeispiel = "scale=1\r\npinsel=7\r\n\r\n"
                             "start;class=0;name=Huf;10,20;30,40;50,20;endstart;class=0;name=Kopf;100,100;200,100;200,200;end\r\n";

QStringList regionen(TfrmPferdEditor* f)
{
    QStringList namen;
    auto* liste = kind<QListWidget>(f, "lstRegionen");
    for (int i = 0; i < liste->count(); ++i)
        namen << liste->item(i)->text();
    return namen;
}

}  // namespace

class TestPferdEditorUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    TTestDialoge* m_dialoge = nullptr;

    void skizze(const QByteArray& annotation)
    {
        QImage bild(400, 300, QImage::Format_RGB32);
        bild.fill(QColor(230, 220, 200));
        QVERIFY(bild.save(QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Pferd.png"))));
        QFile datei(QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Pferd.ann1")));
        // What an earlier test left there (a pipe would block the open) goes first.
        datei.remove();
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(annotation);
    }

    TfrmPferdEditor* oeffne()
    {
        auto* f = new TfrmPferdEditor;
        frmPferdEditor = f;
        f->show();
        auto* arten = kind<QComboBox>(f, "cmbTierart");
        arten->setCurrentIndex(arten->findText(QStringLiteral("Pferd")));
        return f;
    }

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        // The windows registered by a test keep their rights check: the
        // tests run as a user who may open them.
        setzeRechtePruefung([](TModul) { return true; });
        m_dialoge = &installiereTestDialoge();
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "DELETE FROM zTierarten;"
            "INSERT INTO zTierarten (nID, Text, Skizze_dateiname) VALUES (1, 'Pferd', 'Pferd.png'), (2, 'Esel', NULL);"
            "INSERT INTO pferd (id, name, papierkorb, deaktiv, nTierart, sfarbskala) VALUES "
            "(1, 'Bella', 0, 0, 1, NULL), (2, 'Max', 0, 0, 1, 'Kopf=00FF00;Huf=FFFF00;'), (3, 'Emil', 0, 0, 2, NULL);"));
    }
    void cleanup()
    {
        delete frmPferdEditor;
        DBase.reset();
        setzeRechtePruefung({});
    }

    void farbenEinesPferds()
    {
        skizze(kBeispiel);
        TfrmPferdEditor* f = oeffne();
        QCOMPARE(kind<QComboBox>(f, "cmbTierart")->itemText(0), QStringLiteral("* Alle *"));
        QCOMPARE(regionen(f), (QStringList{"Huf (3 Pkte)", "Kopf (3 Pkte)"}));
        auto* tiere = kind<TListenAnsicht>(f, "lstvTiere");
        QCOMPARE(tiere->anzahl(), 2);
        QVERIFY(tiere->waehleId(1));
        QCOMPARE(f->gezeigtesPferd(), 1);
        QCOMPARE(baueFarbSkala(f->annotation().regionen), QStringLiteral("Huf=000000;Kopf=000000;"));

        f->waehleFarbe(0);
        f->klickAufSkizze({30, 28});  // inside "Huf"
        QVERIFY(tiere->waehleId(2));
        QCOMPARE(feld(QStringLiteral("SELECT sfarbskala FROM pferd WHERE id = 1")), QStringLiteral("Huf=FF0000;Kopf=000000;"));
        QCOMPARE(baueFarbSkala(f->annotation().regionen), QStringLiteral("Huf=FFFF00;Kopf=00FF00;"));
        // Colours alone change no file: closing asks nothing.
        QVERIFY(f->close());
        QVERIFY(m_dialoge->fragen.isEmpty());
    }

    void neueRegionUndSpeichern()
    {
        skizze(kBeispiel);
        TfrmPferdEditor* f = oeffne();
        kind<QTabWidget>(f, "pgSeiten")->setCurrentIndex(1);
        for (const QPoint p : {QPoint(300, 50), QPoint(350, 50), QPoint(350, 90)})
            f->klickAufSkizze(p);
        m_dialoge->eingaben << QStringLiteral("Kopf;ende") << QStringLiteral("Mähne");
        f->doppelklickAufSkizze({350, 90});
        QCOMPARE(regionen(f).last(), QStringLiteral("Mähne (3 Pkte)"));
        QVERIFY(f->istGeaendert());
        m_dialoge->antworten << TAntwort::Ja;
        QVERIFY(f->close());
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Möchten Sie die Änderungen speichern?"));
        QFile datei(QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Pferd.ann1")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(datei.readAll().endsWith("endstart;class=0;name=Mähne;300,50;350,50;350,90;end\r\n"));
    }

    // On the page "Editor" the caption names the pixel under the mouse, and
    // while a region is drawn a red line runs from its last corner to the
    // mouse; the page "Skala" keeps its caption.
    void mausBeimZeichnen()
    {
        skizze(kBeispiel);
        TfrmPferdEditor* f = oeffne();
        auto* flaeche = kind<QWidget>(f, "Image1");
        const auto bewege = [flaeche](QPoint p) {
            QMouseEvent e(QEvent::MouseMove, QPointF(p), flaeche->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(flaeche, &e);
        };
        bewege({120, 45});
        QCOMPARE(f->windowTitle(), QStringLiteral("Skala"));
        kind<QTabWidget>(f, "pgSeiten")->setCurrentIndex(1);
        bewege({120, 45});
        QCOMPARE(f->windowTitle(), QStringLiteral("Maus bei x/y=120,45"));
        const QPoint mitte(330, 250);
        QVERIFY(flaeche->grab().toImage().pixelColor(mitte) != QColor(Qt::red));
        f->klickAufSkizze({300, 250});
        bewege({360, 250});
        QCOMPARE(flaeche->grab().toImage().pixelColor(mitte), QColor(Qt::red));
    }

    // A kind without a sketch says so when chosen and again on "Speichern",
    // which writes nothing; "* Alle *" asks for a kind first.
    void ohneSkizze()
    {
        skizze(kBeispiel);
        TfrmPferdEditor* f = oeffne();
        kind<QTabWidget>(f, "pgSeiten")->setCurrentIndex(1);
        auto* arten = kind<QComboBox>(f, "cmbTierart");
        const QString keineSkizze = QStringLiteral("Keine Skizze, laden Sie zuerst ein Photo / Zeichnung!");
        arten->setCurrentIndex(arten->findText(QStringLiteral("Esel")));
        QCOMPARE(m_dialoge->texte().value(m_dialoge->texte().size() - 1), keineSkizze);
        const qsizetype vorher = m_dialoge->texte().size();
        kind<QPushButton>(f, "btnSpeichern")->click();
        QCOMPARE(m_dialoge->texte().size(), vorher + 1);
        QCOMPARE(m_dialoge->texte().last(), keineSkizze);
        QVERIFY(!QFileInfo::exists(QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Esel.ann1"))));
        arten->setCurrentIndex(0);
        kind<QPushButton>(f, "btnSpeichern")->click();
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Wählen Sie zuerst eine Tierart (s.o.)!"));
    }

    // Drawn with the mouse as the system sends it: three clicks and a double
    // click on the last corner (press, release, double click, release) give a
    // region of three corners, and the next region starts afresh.
    void regionMitDerMaus()
    {
        skizze(kBeispiel);
        TfrmPferdEditor* f = oeffne();
        kind<QTabWidget>(f, "pgSeiten")->setCurrentIndex(1);
        auto* flaeche = kind<QWidget>(f, "Image1");
        const auto sende = [flaeche](QEvent::Type art, QPoint p) {
            QMouseEvent e(art, QPointF(p), flaeche->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(flaeche, &e);
        };
        const auto klick = [&](QPoint p) {
            sende(QEvent::MouseButtonPress, p);
            sende(QEvent::MouseButtonRelease, p);
        };
        const auto region = [&](int x, const QString& name) {
            klick({x, 50});
            klick({x + 50, 50});
            klick({x + 50, 90});
            m_dialoge->eingaben << name;
            sende(QEvent::MouseButtonDblClick, {x + 50, 90});
            sende(QEvent::MouseButtonRelease, {x + 50, 90});
        };
        region(200, QStringLiteral("Mähne"));
        QCOMPARE(regionen(f).last(), QStringLiteral("Mähne (3 Pkte)"));
        region(100, QStringLiteral("Rücken"));
        QCOMPARE(regionen(f).last(), QStringLiteral("Rücken (3 Pkte)"));
    }

    // A file that cannot be written is named in the message; the region
    // stays, and so does the change mark.
    void speichernNenntDieDatei()
    {
        skizze(kBeispiel);
        TfrmPferdEditor* f = oeffne();
        kind<QTabWidget>(f, "pgSeiten")->setCurrentIndex(1);
        for (const QPoint p : {QPoint(300, 50), QPoint(350, 50), QPoint(350, 90)})
            f->klickAufSkizze(p);
        m_dialoge->eingaben << QStringLiteral("Mähne");
        f->doppelklickAufSkizze({350, 90});
        const QString datei = QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Pferd.ann1"));
        QVERIFY(QFile::remove(datei));
        QVERIFY(QDir().mkdir(datei));
        kind<QPushButton>(f, "btnSpeichern")->click();
        const bool ordner = QFileInfo(datei).isDir();
        QDir().rmdir(datei);
        QVERIFY(ordner);
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n"
                                                          "Unter diesem Namen steht ein Ordner.")
                                                .arg(QDir::toNativeSeparators(datei)));
        QVERIFY(f->istGeaendert());
        QCOMPARE(regionen(f).last(), QStringLiteral("Mähne (3 Pkte)"));
    }

    void abbruchVerwirftDieNeueRegion()
    {
        skizze(kBeispiel);
        TfrmPferdEditor* f = oeffne();
        kind<QTabWidget>(f, "pgSeiten")->setCurrentIndex(1);
        for (const QPoint p : {QPoint(300, 50), QPoint(350, 50), QPoint(350, 90)})
            f->klickAufSkizze(p);
        f->doppelklickAufSkizze({350, 90});  // the name dialog cancelled
        QCOMPARE(f->annotation().regionen.size(), 2);
        QVERIFY(!f->istGeaendert());
    }

    void beschaedigteDatei()
    {
        skizze("scale=1\r\npinsel=7\r\n\r\nstart;class=0;name=Huf;10,x;30,40\r\n");
        TfrmPferdEditor* f = oeffne();
        QVERIFY(f->annotation().regionen.isEmpty());
        QVERIFY(m_dialoge->texte().last().startsWith(QStringLiteral("Die Skizzen-Datei ist fehlerhaft")));
    }

    // Opening the editor, showing horses and closing it writes nothing: a
    // horse without a scale keeps none, one with a scale keeps its text, and
    // the annotation file stays as it was.
    void oeffnenUndSchliessenSchreibtNichts()
    {
        skizze(kBeispiel);
        const QString datei = QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Pferd.ann1"));
        QT_STATBUF vorher;
        QCOMPARE(QT_LSTAT(QFile::encodeName(datei).constData(), &vorher), 0);
        TfrmPferdEditor* f = oeffne();
        auto* tiere = kind<TListenAnsicht>(f, "lstvTiere");
        QVERIFY(f->gezeigtesPferd() > 0);
        QVERIFY(tiere->waehleId(1));
        QVERIFY(tiere->waehleId(2));
        // A click with the colour the region has already changes nothing.
        f->waehleFarbe(3);
        f->klickAufSkizze({30, 28});  // inside "Huf", yellow already
        QVERIFY(tiere->waehleId(1));
        QVERIFY(f->close());
        QCOMPARE(feld(QStringLiteral("SELECT ifnull(sfarbskala, '<NULL>') FROM pferd WHERE id = 1")), QStringLiteral("<NULL>"));
        QCOMPARE(feld(QStringLiteral("SELECT sfarbskala FROM pferd WHERE id = 2")), QStringLiteral("Kopf=00FF00;Huf=FFFF00;"));
        QVERIFY(m_dialoge->fragen.isEmpty());
        QT_STATBUF nachher;
        QCOMPARE(QT_LSTAT(QFile::encodeName(datei).constData(), &nachher), 0);
        QCOMPARE(nachher.st_ino, vorher.st_ino);
        QCOMPARE(nachher.st_mtim.tv_nsec, vorher.st_mtim.tv_nsec);
    }

    // An annotation file that was not read (refused, damaged) is never
    // written over: "Speichern" says so, and closing with a new region keeps
    // the window open after "Ja".
    void abgelehnteDateiBleibt_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("gesagt");  // the start of the refusal
        QTest::newRow("Pipe") << int(TSonderDatei::Pipe) << sonderDateiSatz(TSonderDatei::Pipe, 0);
        QTest::newRow("zu groß") << int(TSonderDatei::ZuGross) << sonderDateiSatz(TSonderDatei::ZuGross, dateiGrenze(TDateiArt::Einstellungen));
        QTest::newRow("beschädigt") << int(TSonderDatei::Datei) << QStringLiteral("Die Skizzen-Datei ist fehlerhaft");
    }
    void abgelehnteDateiBleibt()
    {
        QFETCH(int, art);
        QFETCH(QString, gesagt);
        skizze(kBeispiel);
        const QString datei = QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Pferd.ann1"));
        QVERIFY(QFile::remove(datei));
        legeSonderDateiAn(tierSkizzenOrdner(), TSonderDatei(art), QStringLiteral("Pferd.ann1"),
                          dateiGrenze(TDateiArt::Einstellungen), "scale=1\r\npinsel=7\r\n\r\nstart;class=0;name=Huf;10,x;30,40\r\n");
        QT_STATBUF vorher;
        QCOMPARE(QT_LSTAT(QFile::encodeName(datei).constData(), &vorher), 0);
        const QByteArray inhalt = TSonderDatei(art) == TSonderDatei::Datei ? liesDatei(datei) : QByteArray();

        TfrmPferdEditor* f = oeffne();
        // The refusal is told once as the sketch opens.
        QVERIFY2(m_dialoge->texte().last().contains(gesagt), qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
        QCOMPARE(m_dialoge->texte().filter(gesagt).size(), 1);
        const int gezeigt = m_dialoge->meldungen.size();
        QVERIFY(f->annotation().regionen.isEmpty());
        kind<QTabWidget>(f, "pgSeiten")->setCurrentIndex(1);
        for (const QPoint p : {QPoint(300, 50), QPoint(350, 50), QPoint(350, 90)})
            f->klickAufSkizze(p);
        m_dialoge->eingaben << QStringLiteral("Mähne");
        f->doppelklickAufSkizze({350, 90});
        QVERIFY(f->istGeaendert());

        kind<QPushButton>(f, "btnSpeichern")->click();
        QCOMPARE(m_dialoge->meldungen.size(), gezeigt + 1);
        QVERIFY(m_dialoge->texte().last().endsWith(QStringLiteral("Die Skizzen-Datei wird darum nicht überschrieben.")));
        m_dialoge->antworten << TAntwort::Ja;
        QVERIFY(!f->close());
        QCOMPARE(m_dialoge->meldungen.size(), gezeigt + 2);
        m_dialoge->antworten << TAntwort::Nein;
        QVERIFY(f->close());

        QT_STATBUF nachher;
        QCOMPARE(QT_LSTAT(QFile::encodeName(datei).constData(), &nachher), 0);
        QCOMPARE(nachher.st_ino, vorher.st_ino);
        QCOMPARE(nachher.st_mode, vorher.st_mode);
        QCOMPARE(nachher.st_size, vorher.st_size);
        if (!inhalt.isEmpty())
            QCOMPARE(liesDatei(datei), inhalt);
    }

    // Another kind, or "Laden" of another picture, with a region drawn and
    // not saved asks as closing does: "Ja" saves the region to the file of
    // the kind it was drawn on, "Nein" drops it, "Abbrechen" (or "Ja" whose
    // save is refused) keeps the kind, its sketch and the region.
    void ungespeicherteRegionFragt_data()
    {
        QTest::addColumn<bool>("laden");        // "Laden" rather than another kind
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("abgelehnt");    // the kind's file was refused: "Ja" cannot save
        QTest::addColumn<bool>("gewechselt");   // another kind, or the new picture, shown
        QTest::addColumn<bool>("gespeichert");  // the region in the kind's file
        QTest::newRow("Tierart, Ja") << false << int(TAntwort::Ja) << false << true << true;
        QTest::newRow("Tierart, Nein") << false << int(TAntwort::Nein) << false << true << false;
        QTest::newRow("Tierart, Abbrechen") << false << int(TAntwort::Abbrechen) << false << false << false;
        QTest::newRow("Tierart, Speichern abgelehnt") << false << int(TAntwort::Ja) << true << false << false;
        QTest::newRow("Laden, Ja") << true << int(TAntwort::Ja) << false << true << true;
        QTest::newRow("Laden, Abbrechen") << true << int(TAntwort::Abbrechen) << false << false << false;
    }
    void ungespeicherteRegionFragt()
    {
        QFETCH(bool, laden);
        QFETCH(int, antwort);
        QFETCH(bool, abgelehnt);
        QFETCH(bool, gewechselt);
        QFETCH(bool, gespeichert);
        skizze(abgelehnt ? QByteArray("scale=1\r\npinsel=7\r\n\r\nstart;class=0;name=Huf;10,x;30,40\r\n") : kBeispiel);
        const QString datei = QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Pferd.ann1"));
        const QString bild = QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Pferd.png"));
        const QByteArray dateiVorher = liesDatei(datei);
        const QByteArray bildVorher = liesDatei(bild);
        const QString neuesBild = m_ordner.filePath(QStringLiteral("neu.png"));
        QImage anderes(200, 100, QImage::Format_RGB32);
        anderes.fill(Qt::white);
        QVERIFY(anderes.save(neuesBild));

        TfrmPferdEditor* f = oeffne();
        auto* arten = kind<QComboBox>(f, "cmbTierart");
        kind<QTabWidget>(f, "pgSeiten")->setCurrentIndex(1);
        for (const QPoint p : {QPoint(300, 50), QPoint(350, 50), QPoint(350, 90)})
            f->klickAufSkizze(p);
        m_dialoge->eingaben << QStringLiteral("Mähne");
        f->doppelklickAufSkizze({350, 90});
        QVERIFY(f->istGeaendert());
        const int gefragt = m_dialoge->fragen.size();

        m_dialoge->antworten << TAntwort(antwort);
        if (laden) {
            m_dialoge->dateien << neuesBild;
            kind<QPushButton>(f, "btnLaden")->click();
        } else {
            arten->setCurrentIndex(arten->findText(QStringLiteral("Esel")));
        }
        QCOMPARE(m_dialoge->fragen.size(), gefragt + 1);
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Möchten Sie die Änderungen speichern?"));
        QCOMPARE(arten->currentText(), QString::fromLatin1(laden || !gewechselt ? "Pferd" : "Esel"));
        QCOMPARE(liesDatei(bild) != bildVorher, laden && gewechselt);
        QCOMPARE(liesDatei(datei).endsWith("endstart;class=0;name=Mähne;300,50;350,50;350,90;end\r\n"), gespeichert);
        if (!gespeichert)
            QCOMPARE(liesDatei(datei), dateiVorher);
        QCOMPARE(f->istGeaendert(), !gewechselt);
        QCOMPARE(regionen(f).contains(QStringLiteral("Mähne (3 Pkte)")), !gewechselt || (laden && gespeichert));
    }

    // "Laden" with a file that holds no picture keeps the kind's sketch,
    // its file name and its regions.
    void ladenOhneBildAendertNichts()
    {
        skizze(kBeispiel);
        const QString bild = QDir(tierSkizzenOrdner()).filePath(QStringLiteral("Pferd.png"));
        const QByteArray vorher = liesDatei(bild);
        const QString text = m_ordner.filePath(QStringLiteral("notiz.png"));
        schreibeDatei(text, "kein Bild");
        TfrmPferdEditor* f = oeffne();
        kind<QTabWidget>(f, "pgSeiten")->setCurrentIndex(1);
        const int gezeigt = m_dialoge->meldungen.size();
        m_dialoge->dateien << text;
        kind<QPushButton>(f, "btnLaden")->click();
        QCOMPARE(m_dialoge->meldungen.size(), gezeigt + 1);
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Ungültiges Bildformat oder keine Bilddatei!"));
        QCOMPARE(liesDatei(bild), vorher);
        QCOMPARE(feld(QStringLiteral("SELECT skizze_dateiname FROM zTierarten WHERE nID = 1")), QStringLiteral("Pferd.png"));
        QCOMPARE(regionen(f), (QStringList{"Huf (3 Pkte)", "Kopf (3 Pkte)"}));
    }

    // The main window's command "Pferd-Editor" opens the editor.
    void befehlOeffnetDenEditor()
    {
        skizze(kBeispiel);
        TTabProtokoll tabs;
        tabs.installiere();
        registrierePferdeFenster();
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuPferdEditor")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuPferdEditor")));
        QVERIFY(frmPferdEditor);
        QCOMPARE(frmPferdEditor->objectName(), QStringLiteral("frmPferdEditor"));
        delete frmPferdEditor;
        TTabProtokoll::entferne();
    }

    void bild()
    {
        skizze(kBeispiel);
        TfrmPferdEditor* f = oeffne();
        QVERIFY(kind<TListenAnsicht>(f, "lstvTiere")->waehleId(2));
        QVERIFY(QTest::qWaitForWindowExposed(f));
        speichereBild(f, QStringLiteral("tarnisel_frmPferdEditor.png"));
    }
};

TARNISEL_TEST_MAIN(TestPferdEditorUi)
#include "tst_pferdeditorui.moc"
