// The check behind every picture of a window: a window that shows its key
// widgets filled and its captions whole passes; each kind of fault is found
// and named.
#include "TestBild.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// A small window as a farrier's dialog has it: a caption, a filled field,
// a list with a row and a button.
struct TProbe {
    // Owns every probe widget as a child, so destroying the probe at the end of a test row also
    // destroys whatever widgets that row's change added.
    QWidget fenster;
    QLabel* titel;
    QLineEdit* name;
    QListWidget* liste;
    QPushButton* knopf;
    // A panel of fixed height 60 where cases place extra widgets by absolute geometry, outside the
    // layout's control.
    QWidget* freierPlatz;

    TProbe()
    {
        auto* layout = new QVBoxLayout(&fenster);
        titel = neu<QLabel>(layout, "lblTitel");
        titel->setText(QStringLiteral("Rechnungsbetrag"));
        name = neu<QLineEdit>(layout, "editName");
        name->setText(QStringLiteral("Hansen"));
        liste = neu<QListWidget>(layout, "lstPferde");
        liste->addItem(QStringLiteral("Orkan"));
        knopf = neu<QPushButton>(layout, "btnDrucken");
        knopf->setText(QStringLiteral("Drucker-Einstellung"));
        freierPlatz = neu<QWidget>(layout, "pnlFrei");
        freierPlatz->setFixedHeight(60);
    }

    // Parents the widget to the window first, so the window owns it, then lets the layout place
    // and size it; the object name is the key the check reports and looks up.
    template <class T>
    T* neu(QVBoxLayout* layout, const char* name)
    {
        auto* w = new T(&fenster);
        w->setObjectName(QLatin1String(name));
        layout->addWidget(w);
        return w;
    }
};

// A widget that draws nothing of its own.
class TLeeresBild : public QWidget {
public:
    using QWidget::QWidget;
    // The 40 by 40 hint gets it real space in a layout, yet with nothing painted the check must
    // report it as showing nothing.
    QSize sizeHint() const override { return {40, 40}; }
};

}  // namespace

class TestAnsichtspruefung : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row changes the probe, names the key widgets that must be present and filled, and gives
    // the expected start of the single fault, or an empty string when none may be found.
    void fehler_data()
    {
        QTest::addColumn<std::function<void(TProbe&)>>("aendere");
        QTest::addColumn<QStringList>("schluessel");
        QTest::addColumn<QString>("mangel");
        using F = std::function<void(TProbe&)>;
        const QStringList alle{QStringLiteral("lblTitel"), QStringLiteral("editName"), QStringLiteral("lstPferde"),
                               QStringLiteral("btnDrucken")};
        QTest::newRow("alles da") << F([](TProbe&) {}) << alle << QString();
        // Rows with an empty key list show that clipping and placement faults are found for any
        // widget, not only for keys.
        QTest::newRow("Beschriftung zu schmal")
            << F([](TProbe& p) { p.titel->setFixedWidth(30); }) << QStringList() << "QLabel lblTitel abgeschnitten";
        QTest::newRow("Knopf zu schmal")
            << F([](TProbe& p) { p.knopf->setFixedWidth(40); }) << QStringList() << "QPushButton btnDrucken abgeschnitten";
        QTest::newRow("Kästchen zu schmal") << F([](TProbe& p) {
            auto* c = new QCheckBox(QStringLiteral("Original zeigen"), p.freierPlatz);
            c->setObjectName(QStringLiteral("chkOriginal"));
            c->setGeometry(0, 0, 40, 20);
        }) << QStringList() << "QCheckBox chkOriginal abgeschnitten";
        // The wrapped text needs several lines, but a height of 16 holds only one, so the label is
        // clipped although its width is fixed.
        QTest::newRow("Umbruch zu niedrig") << F([](TProbe& p) {
            p.titel->setWordWrap(true);
            p.titel->setText(QStringLiteral("Bitte zahlen Sie innerhalb von 14 Tagen ab Rechnungsdatum ohne Abzug."));
            p.titel->setFixedSize(90, 16);
        }) << QStringList() << "QLabel lblTitel abgeschnitten";
        // Placed at y 50 with height 20, the label ends at 70, 10 pixels past the bottom of the
        // 60-high panel.
        QTest::newRow("Beschriftung außerhalb") << F([](TProbe& p) {
            auto* l = new QLabel(QStringLiteral("Kunde"), p.freierPlatz);
            l->setObjectName(QStringLiteral("lblKunde"));
            l->setGeometry(0, 50, 60, 20);
        }) << QStringList() << "QLabel lblKunde liegt außerhalb des Fensters";
        // No widget carries this name, so the key alone produces the fault.
        QTest::newRow("Schlüssel fehlt") << F([](TProbe&) {}) << QStringList{QStringLiteral("editFehlt")}
                                          << "editFehlt fehlt";
        QTest::newRow("Feld leer") << F([](TProbe& p) { p.name->clear(); }) << alle << "QLineEdit editName leer";
        QTest::newRow("Liste leer") << F([](TProbe& p) { p.liste->clear(); }) << alle
                                    << "QListWidget lstPferde ohne Zeilen";
        QTest::newRow("verborgen") << F([](TProbe& p) { p.knopf->hide(); }) << alle
                                   << "QPushButton btnDrucken ist nicht zu sehen";
        // A frame's hidden widget of the same name does not hide the one shown.
        QTest::newRow("Name doppelt, einer zu sehen") << F([](TProbe& p) {
            // Lowered to the front of the window's children, the hidden twin is met before the
            // shown label, so the check must look past it.
            auto* verborgen = new QLabel(QStringLiteral("Beta"), &p.fenster);
            verborgen->setObjectName(QStringLiteral("lblTitel"));
            verborgen->hide();
            verborgen->lower();  // found first
        }) << alle << QString();
        QTest::newRow("Name doppelt, keiner zu sehen") << F([](TProbe& p) {
            auto* verborgen = new QLabel(QStringLiteral("Beta"), &p.fenster);
            verborgen->setObjectName(QStringLiteral("lblTitel"));
            verborgen->hide();
            verborgen->lower();
            p.titel->hide();
        }) << alle << "QLabel lblTitel ist nicht zu sehen";
        QTest::newRow("Bild ohne Inhalt") << F([](TProbe& p) {
            auto* b = new TLeeresBild(p.freierPlatz);
            b->setObjectName(QStringLiteral("imgStellung"));
            b->setGeometry(0, 0, 40, 40);
        }) << QStringList{QStringLiteral("imgStellung")} << "QWidget imgStellung zeigt nichts";
    }
    void fehler()
    {
        QFETCH(std::function<void(TProbe&)>, aendere);
        QFETCH(QStringList, schluessel);
        QFETCH(QString, mangel);
        // The change runs before show, so the window is laid out and exposed with it in place
        // before the check runs.
        TProbe p;
        aendere(p);
        p.fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.fenster));
        const QStringList maengel = maengelDerAnsicht(&p.fenster, schluessel);
        if (mangel.isEmpty()) {
            QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QLatin1Char('\n'))));
        } else {
            // Exactly one fault keeps each row to one kind of fault; startsWith allows the message
            // to carry more text after the expected prefix.
            QCOMPARE(maengel.size(), 1);
            QVERIFY2(maengel.front().startsWith(mangel), qPrintable(maengel.front()));
        }
    }

    // A window never shown yields this one fault only, with no fault reported for the widgets
    // inside it.
    void verborgenesFensterZeigtNichts()
    {
        TProbe p;
        QCOMPARE(maengelDerAnsicht(&p.fenster), QStringList{QStringLiteral("das Fenster ist nicht zu sehen")});
    }
};

TARNISEL_TEST_MAIN(TestAnsichtspruefung)
#include "tst_ansichtspruefung.moc"
