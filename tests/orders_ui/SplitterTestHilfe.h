#pragma once
// The divider between the lines and the catalogue pages, which the groups
// window and the orders window keep under key "Splitter" of their sections:
// the cases both windows' tests run, the key set before a window opens, the
// divider dragged as the user drags it, and one case driven through a window.
#include "TestBild.h"
#include "uFensterRegeln.h"
#include "uGlobal.h"
#include "uIni.h"

#include <QPointer>
#include <QSplitter>
#include <QTest>
#include <functional>

// How the window is closed in a case: from the detail; from the list, the
// detail never shown; from the list, after the detail was shown.
inline const QString kSchlussImDetail = QStringLiteral("Detail");
inline const QString kSchlussNieDetail = QStringLiteral("Liste");
inline const QString kSchlussNachDetail = QStringLiteral("Detail, dann Liste");

// The cases: the key as stored before (-1: none), the width dragged to (0:
// not dragged), the width shown (0: the narrowest the left part's controls
// allow), the width stored at closing (all as at 96 dots per inch), the way
// the window is closed. A width the user did not drag is stored as read,
// whatever the window showed; `mindestens` is the least the window reads.
inline void splitterFaelle(int vorgabe, int mindestens)
{
    QTest::addColumn<int>("gespeichert");
    QTest::addColumn<int>("gezogen");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("bleibt");
    QTest::addColumn<QString>("schluss");
    QTest::newRow("ohne Schlüssel") << -1 << 0 << vorgabe << vorgabe << kSchlussImDetail;
    QTest::newRow("gespeichert") << 480 << 0 << 480 << 480 << kSchlussImDetail;
    QTest::newRow("gezogen") << -1 << 560 << 560 << 560 << kSchlussImDetail;
    QTest::newRow("schmaler als die Knöpfe") << 48 << 0 << 0 << qMax(48, mindestens) << kSchlussImDetail;
    QTest::newRow("ohne Schlüssel, im Listenmodus geschlossen") << -1 << 0 << vorgabe << vorgabe << kSchlussNieDetail;
    QTest::newRow("gespeichert, im Listenmodus geschlossen") << 502 << 0 << 502 << 502 << kSchlussNieDetail;
    QTest::newRow("gezogen, im Listenmodus geschlossen") << -1 << 560 << 560 << 560 << kSchlussNachDetail;
}

// The width of the left part the case expects, in pixels.
inline int erwarteteSplitterBreite(const QSplitter* splitter, int breite)
{
    return breite ? gezeigteBreite(breite, bildschirmDpi()) : splitter->widget(0)->minimumSizeHint().width();
}

// The key of the section in the main ini as the case has it.
inline void setzeSplitterSchluessel(const QString& abschnitt, int gespeichert)
{
    TIniDatei ini(sIniDatei);
    if (gespeichert < 0)
        ini.schluesselLoeschen(abschnitt, QStringLiteral("Splitter"));
    else
        ini.schreibeInt(abschnitt, QStringLiteral("Splitter"), gespeichert);
    ini.speichere();
}

inline int gespeicherterSplitter(const QString& abschnitt)
{
    return TIniDatei(sIniDatei).liesInt(abschnitt, QStringLiteral("Splitter"), 0);
}

// Drags the divider so that the first part is that wide (as at 96 dots per
// inch).
inline void zieheSplitter(QSplitter* splitter, int breite)
{
    QSplitterHandle* griff = splitter->handle(1);
    const QPoint mitte(griff->width() / 2, griff->height() / 2);
    const QPoint ziel = mitte + QPoint(gezeigteBreite(breite, bildschirmDpi()) - splitter->sizes().value(0), 0);
    QTest::mousePress(griff, Qt::LeftButton, {}, mitte);
    QTest::mouseMove(griff, ziel);
    QTest::mouseRelease(griff, Qt::LeftButton, {}, ziel);
}

// Runs the current case of splitterFaelle on the window of `abschnitt`:
// `oeffne(detail, groesse)` opens it at that size, with a record in its
// detail when asked; `teiler` is its divider; `imDetail` checks what else
// the window shows once the divider stands where the case puts it. Opened first at `erst`,
// closed as the case says, then opened in the detail at `dann`.
template <class TFenster>
void pruefeSplitterFall(const QString& abschnitt, const std::function<TFenster*(bool, QSize)>& oeffne,
                        const std::function<QSplitter*(TFenster*)>& teiler, QSize erst, QSize dann,
                        const QString& bild, const std::function<void(TFenster*)>& imDetail = {})
{
    QFETCH(int, gespeichert);
    QFETCH(int, gezogen);
    QFETCH(int, breite);
    QFETCH(int, bleibt);
    QFETCH(QString, schluss);
    setzeSplitterSchluessel(abschnitt, gespeichert);
    TFenster* f = oeffne(schluss != kSchlussNieDetail, erst);
    QVERIFY(f);
    if (schluss != kSchlussNieDetail) {
        QTRY_VERIFY(teiler(f)->isVisible());
        if (gezogen)
            zieheSplitter(teiler(f), gezogen);
        QCOMPARE(teiler(f)->sizes().value(0), erwarteteSplitterBreite(teiler(f), breite));
        if (imDetail) {
            imDetail(f);
            if (QTest::currentTestFailed())
                return;
        }
        speichereBild(f, bild);
    }
    if (schluss == kSchlussNachDetail)
        f->zeigeListenAnsicht();
    QPointer<TFenster> geschlossen(f);
    QVERIFY(f->schliesseFenster());
    QCOMPARE(gespeicherterSplitter(abschnitt), bleibt);
    QTRY_VERIFY(geschlossen.isNull());

    f = oeffne(true, dann);
    QVERIFY(f);
    QTRY_VERIFY(teiler(f)->isVisible());
    QCOMPARE(teiler(f)->sizes().value(0), erwarteteSplitterBreite(teiler(f), breite));
}
