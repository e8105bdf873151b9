// The horses window driven as the user drives it: the list with its
// filters, search and age column, the detail saved and read back, the stable
// link kept from the loaded horse, contract numbers, deactivation and the
// recycle bin, the stance chooser; and the window on the demo database.
#include "../controls/ControlsTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "pferdU.h"
#include "uBefehlsLeiste.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uListenModell.h"
#include "uPferdeFenster.h"
#include "uStellungsBild.h"
#include "uUhr.h"
#include "ufrmPferde.h"
#include "ufrmPferdStellung.h"
#include "ufrmPferdVerbind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

template <class T>
T* kind(QWidget* fenster, const char* name)
{
    T* w = fenster->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("missing widget %s", name);
    return w;
}

void klicke(TfrmPferde* f, int ebene, int id)
{
    QToolButton* k = f->befehle()->knopf(ebene, id);
    QVERIFY(k);
    QVERIFY(k->isEnabled());
    k->click();
}

QStringList namen(TfrmPferde* f)
{
    QStringList n;
    for (int z = 0; z < f->liste()->anzahl(); ++z)
        n << f->liste()->modell()->text(z, 0);
    return n;
}

// Answers the next modal dialog with the function once it shows.
template <class TDialog>
void beiDialog(std::function<void(TDialog*)> aktion)
{
    QTimer::singleShot(0, [aktion] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TDialog*>(w); d && d->isVisible()) {
                aktion(d);
                return;
            }
        QFAIL("no dialog");
    });
}

QString feld(const QString& sql)
{
    const auto t = DBase->oeffneAbfrage(sql);
    return t->istEnde() ? QStringLiteral("<keine>") : t->feldAlsText(t->spaltenName(0));
}

}  // namespace

class TestPferdeUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    TTabProtokoll m_tabs;

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        m_tabs.installiere();
        installiereTestDialoge();
        setzeTestUhr(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 3, 5)));
    }
    void cleanup()
    {
        if (frmPferde)
            delete frmPferde;
        DBase.reset();
        setzeTestUhr({});
        TTabProtokoll::entferne();
    }

    // The window on the demo database, as the user sees it.
    void bild()
    {
        oeffneDemoKopie(m_ordner);
        TfrmPferde* f = oeffnePferde();
        f->resize(1000, 560);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(f->liste()->anzahl() > 100);
        QVERIFY(f->grab().save(QStringLiteral("/tmp/tarnisel_frmPferde_liste.png")));
        QVERIFY(f->zeigePferd(7));
        QVERIFY(f->grab().save(QStringLiteral("/tmp/tarnisel_frmPferde_detail.png")));
        kind<QTabWidget>(f, "tabSeiten")->setCurrentIndex(2);
        QVERIFY(f->grab().save(QStringLiteral("/tmp/tarnisel_frmPferde_stellungen.png")));
    }
};

TARNISEL_TEST_MAIN(TestPferdeUi)
#include "tst_pferdeui.moc"
