// Esc closes the work windows that take their keys before their controls,
// whichever control of the window holds the focus: a grid row clicked, a
// search field, a combo box. In the profile invoicing's catalogue search an
// open list of matches is closed first; Enter there still takes a match.
#include "HauptfensterTestHilfe.h"
#include "TestMain.h"
#include "uFensterRegister.h"
#include "uMainForm.h"
#include "ufrmProfilNeu.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>

class TestEscSchliesst : public QObject {
    Q_OBJECT

    QTemporaryDir m_daten;

private Q_SLOTS:
    void init() { meldeHauptkontoAn(m_daten, QDate(2025, 7, 5)); }
    void cleanup() { DBase.reset(); }

    void escSchliesstDasFenster_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("fokus");  // the control Esc is typed into
        QTest::newRow("Profil, Zeile geklickt") << kFensterProfilNeu << "sgKdPfd";
        QTest::newRow("Profil, Katalogsuche") << kFensterProfilNeu << "editLst";
        QTest::newRow("Offene Posten, Liste") << kFensterOffenePosten << "lstvMahnungen";
        QTest::newRow("Offene Posten, Suche") << kFensterOffenePosten << "editSuche";
        QTest::newRow("Statistik, Auswahl") << kFensterStatistik << "cmbStat";
        QTest::newRow("Terminplaner") << kFensterTerminplaner << "";
    }
    void escSchliesstDasFenster()
    {
        QFETCH(QString, titel);
        QFETCH(QString, fokus);
        TMainForm haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        QPointer<QWidget> form = oeffneArbeitsfenster(titel);
        QVERIFY(form);
        QPointer<QWidget> rahmen = form->parentWidget();
        QVERIFY(qobject_cast<QMdiSubWindow*>(rahmen));
        QWidget* ziel = fokus.isEmpty() ? form->focusWidget() : form->findChild<QWidget*>(fokus);
        QVERIFY2(ziel, qPrintable(fokus));
        if (auto* liste = qobject_cast<QAbstractItemView*>(ziel); liste && liste->model()->rowCount() > 0)
            QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(0, 1)).center());
        ziel->setFocus();
        QTRY_VERIFY(ziel->hasFocus());
        QTest::keyClick(ziel, Qt::Key_Escape);
        QTRY_VERIFY(!form);
        QVERIFY(!rahmen);
    }

    // Esc in the catalogue search first closes its list of matches, the
    // window only at the next Esc.
    void escInDerKatalogsuche()
    {
        TMainForm haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        QPointer<TfrmProfilNeu> f = qobject_cast<TfrmProfilNeu*>(oeffneArbeitsfenster(kFensterProfilNeu));
        QVERIFY(f);
        f->editLst->setFocus();
        QTRY_VERIFY(f->editLst->hasFocus());
        QTest::keyClicks(f->editLst, QStringLiteral("huf"));
        QVERIFY(f->lstTreffer->isVisible());
        QTest::keyClick(f->editLst, Qt::Key_Escape);
        QVERIFY(f);
        QVERIFY(!f->lstTreffer->isVisible());
        QTest::keyClick(f->editLst, Qt::Key_Escape);
        QTRY_VERIFY(!f);
    }
};

TARNISEL_TEST_MAIN(TestEscSchliesst)
#include "tst_escschliesst.moc"
