// The staff window driven as the user drives it: a staff member saved with
// the proposed number and the initials, the colour written at once (a new
// one's with its insert), the orders and cash-book jumps, Esc after a
// change, the recycle bin; and the window on the demo database (its menu
// item: tests/shell/tst_adressenmenue.cpp).
#include "../horses_ui/PferdUiHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "TestDateien.h"
#include "TestSprache.h"
#include "uBefehlsLeiste.h"
#include "uFarbWahl.h"
#include "uFensterRegister.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "uTranslate.h"
#include "ufrmBesitzer.h"
#include "ufrmMitarbeiter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QLineEdit>

namespace {

QPointer<TKontextProbe> frmVorgaengeProbe;
QPointer<TKontextProbe> frmKasseProbeMitarbeiterfenster;

}  // namespace

class TestMitarbeiterFenster : public TFensterTest {
    Q_OBJECT

    TfrmMitarbeiter* oeffne() { return oeffneGezeigt(frmMitarbeiter); }

    void kleineDb()
    {
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO mitarbeiter (id, nr, name, vorname, ort, papierkorb) VALUES "
            "(1, '9', 'Brandt', 'Jan', 'Verden', 0), (2, '10', 'Özdemir', 'Ali', 'Achim', 0);"));
    }

private Q_SLOTS:
    void init()
    {
        richteFensterEin();
        PLZAuto = 0;
        nIdBasis = 0;
        sBenutzer = QStringLiteral("quosk");
    }
    void cleanup()
    {
        delete frmMitarbeiter;
        delete frmVorgaengeProbe;
        delete frmKasseProbeMitarbeiterfenster;
        setzeFarbWahl({});
        raeumeFensterAuf();
    }

    void neuerMitarbeiter()
    {
        kleineDb();
        TfrmMitarbeiter* f = oeffne();
        klickeBefehl(f->befehle(), 0, TStammFenster::mNeu);
        // Numbers count as numbers: after 9 and 10 comes 11.
        QCOMPARE(kind<QLineEdit>(f, "editNr")->text(), QStringLiteral("11"));
        auto* vorname = kind<QLineEdit>(f, "editVorname");
        auto* name = kind<QLineEdit>(f, "editName");
        vorname->setText(QStringLiteral("Ida"));
        name->setText(QStringLiteral("Brückner"));
        Q_EMIT name->editingFinished();
        QCOMPARE(kind<QLineEdit>(f, "editKuerzel")->text(), QStringLiteral("IB"));
        kind<QLineEdit>(f, "editGeburtstag")->setText(QStringLiteral("24.12.1990"));
        klickeBefehl(f->befehle(), 0, TStammFenster::mSpeichern);
        const int id = nAktMitarbeiter;
        QVERIFY(id > 2);
        QCOMPARE(feld(QStringLiteral("SELECT nr || '|' || name || '|' || kuerzel || '|' || (geburtstag > 0) FROM mitarbeiter "
                                     "WHERE id = %1").arg(id)),
                 QStringLiteral("11|Brückner|IB|1"));
        QCOMPARE(f->liste()->anzahl(), 3);

        // A birthday that is no date is reported and nothing changes.
        kind<QLineEdit>(f, "editGeburtstag")->setText(QStringLiteral("32.13."));
        QVERIFY(!f->speichereMitarbeiter());
        QVERIFY(!m_dialoge->texte().isEmpty());
        QCOMPARE(feld(QStringLiteral("SELECT (geburtstag > 0) FROM mitarbeiter WHERE id = %1").arg(id)), QStringLiteral("1"));
    }

    // Leaving the salutation takes the first salutation that begins with the
    // typed text; an empty one stays empty (the list has no empty entry to
    // pick), and a text that begins none stays as typed.
    void anredeBeimVerlassen_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("leer") << "" << "";
        QTest::newRow("Anfang") << "fr" << "Frau";
        QTest::newRow("groß geschrieben") << "HE" << "Herr";
        QTest::newRow("keine Anrede") << "Dr." << "Dr.";
    }
    void anredeBeimVerlassen()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, gespeichert);
        kleineDb();
        TfrmMitarbeiter* f = oeffne();
        klickeBefehl(f->befehle(), 0, TStammFenster::mNeu);
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Brückner"));
        auto* anrede = kind<QComboBox>(f, "cmbAnrede");
        anrede->setFocus();
        QTest::keyClicks(anrede->lineEdit(), getippt);
        Q_EMIT anrede->lineEdit()->editingFinished();
        klickeBefehl(f->befehle(), 0, TStammFenster::mSpeichern);
        QCOMPARE(feld(QStringLiteral("SELECT IFNULL(anrede, '') FROM mitarbeiter WHERE id = %1").arg(nAktMitarbeiter)),
                 gespeichert);
    }

    void farbeSofort()
    {
        kleineDb();
        TfrmMitarbeiter* f = oeffne();
        QVERIFY(f->zeigeMitarbeiter(2));
        setzeFarbWahl([](const QColor&, QWidget*) { return QColor(255, 0, 0); });
        f->waehleFarbe();
        QCOMPARE(feld(QStringLiteral("SELECT farbe FROM mitarbeiter WHERE id = 2")), QString::number(0x0000FF));
    }

    // "..." of the colour after "NEU", where no list row is selected: the
    // square takes the colour, nothing is written before the save, and the
    // insert stores it. A stored staff member without a selected row is
    // left alone (no dialog, nothing written).
    void farbeOhneGewaehlteZeile_data()
    {
        QTest::addColumn<int>("id");  // 0: a new staff member
        QTest::addColumn<int>("gefragt");
        QTest::addColumn<QString>("farbe");
        QTest::newRow("neu") << 0 << 1 << QString::number(0x0000FF);
        QTest::newRow("gespeichert") << 2 << 0 << QStringLiteral("16777215");
    }
    void farbeOhneGewaehlteZeile()
    {
        QFETCH(int, id);
        QFETCH(int, gefragt);
        QFETCH(QString, farbe);
        kleineDb();
        TfrmMitarbeiter* f = oeffne();
        if (id == 0) {
            klickeBefehl(f->befehle(), 0, TStammFenster::mNeu);
        } else {
            QVERIFY(f->zeigeMitarbeiter(id));
            f->liste()->clearSelection();
        }
        QCOMPARE(f->liste()->gewaehlteZeile(), -1);
        int dialoge = 0;
        setzeFarbWahl([&dialoge](const QColor&, QWidget*) {
            ++dialoge;
            return QColor(255, 0, 0);
        });
        const QString vorher = feld(QStringLiteral("SELECT group_concat(id || ':' || farbe) FROM mitarbeiter"));
        f->waehleFarbe();
        QCOMPARE(dialoge, gefragt);
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(id || ':' || farbe) FROM mitarbeiter")), vorher);
        if (id == 0) {
            kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Brückner"));
            klickeBefehl(f->befehle(), 0, TStammFenster::mSpeichern);
            id = nAktMitarbeiter;
            QVERIFY(id > 2);
        }
        QCOMPARE(feld(QStringLiteral("SELECT farbe FROM mitarbeiter WHERE id = %1").arg(id)), farbe);
    }

    void spruenge()
    {
        kleineDb();
        registriereFenster(kFensterVorgaenge, TModul::Abrechnung, frmVorgaengeProbe);
        registriereFenster(kFensterKasse, TModul::Finanzen, frmKasseProbeMitarbeiterfenster);
        TfrmMitarbeiter* f = oeffne();
        QVERIFY(f->zeigeMitarbeiter(1));
        klickeBefehl(f->befehle(), 1, TfrmMitarbeiter::mVorgaenge);
        QVERIFY(frmVorgaengeProbe);
        QCOMPARE(frmVorgaengeProbe->kontexte, QStringList{"mitarbeiter;1"});
        klickeBefehl(f->befehle(), 1, TfrmMitarbeiter::mKasse);
        QVERIFY(frmKasseProbeMitarbeiterfenster);
        QCOMPARE(frmKasseProbeMitarbeiterfenster->kontexte, QStringList{"mitarbeiter;1"});
    }

    // Esc in the detail after a change asks whether to save: "Ja" stores
    // the change and "Nein" drops it, both back in the list; "Abbrechen"
    // stays on the record with the change.
    void escFragtNachDemSpeichern_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<int>("ansicht");
        QTest::newRow("Ja") << int(TAntwort::Ja) << "Brandtx" << 1;
        QTest::newRow("Nein") << int(TAntwort::Nein) << "Brandt" << 1;
        QTest::newRow("Abbrechen") << int(TAntwort::Abbrechen) << "Brandt" << 0;
    }
    void escFragtNachDemSpeichern()
    {
        QFETCH(int, antwort);
        QFETCH(QString, gespeichert);
        QFETCH(int, ansicht);
        kleineDb();
        TfrmMitarbeiter* f = oeffne();
        QVERIFY(f->zeigeMitarbeiter(1));
        auto* name = kind<QLineEdit>(f, "editName");
        name->setFocus();
        name->end(false);
        QTest::keyClicks(name, QStringLiteral("x"));
        QCOMPARE(f->bGeaendert, 1);
        m_dialoge->antworten.enqueue(TAntwort(antwort));
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?")});
        QCOMPARE(feld(QStringLiteral("SELECT name FROM mitarbeiter WHERE id = 1")), gespeichert);
        QCOMPARE(f->nAnsicht, ansicht);
        if (ansicht == 0) QCOMPARE(name->text(), QStringLiteral("Brandtx"));
    }

    void papierkorb()
    {
        kleineDb();
        TfrmMitarbeiter* f = oeffne();
        QVERIFY(f->zeigeMitarbeiter(1));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        klickeBefehl(f->befehle(), 0, TStammFenster::mLoeschen);
        QCOMPARE(f->liste()->anzahl(), 1);
        QCOMPARE(feld(QStringLiteral("SELECT papierkorb FROM mitarbeiter WHERE id = 1")), QStringLiteral("1"));
        QCOMPARE(kind<QLineEdit>(f, "editName")->text(), QStringLiteral("Özdemir"));
    }

    // A file that is no picture is refused with a message in the program's
    // language; the panel then shows the stored picture again (or none), not
    // the failure of loading a file that was never stored.
    void keinBildWirdAbgelehnt_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("deutsch, gespeichertes Bild") << false << true;
        QTest::newRow("englisch, kein Bild") << true << false;
    }
    void keinBildWirdAbgelehnt()
    {
        QFETCH(bool, englisch);
        QFETCH(bool, gespeichert);
        const TEnglisch sprache(englisch);
        kleineDb();
        const QString bild = m_ordner.filePath(QStringLiteral("jan.png"));
        QImage(4, 3, QImage::Format_RGB32).save(bild);
        const QString text = m_ordner.filePath(QStringLiteral("notiz.jpg"));
        schreibeDatei(text, "kein Bild");
        if (gespeichert)
            DBase->fuehreSqlAus(QStringLiteral("UPDATE mitarbeiter SET foto = '%1' WHERE id = 1").arg(bild));
        TfrmMitarbeiter* f = oeffne();
        QVERIFY(f->zeigeMitarbeiter(1));
        kind<QTabWidget>(f, "pcMitarbeiter")->setCurrentWidget(kind<QWidget>(f, "tabFoto"));
        m_dialoge->dateien.enqueue(text);
        kind<QPushButton>(f, "btnFotoLaden")->click();
        QCOMPARE(m_dialoge->texte(), QStringList{_("Ungültiges Bildformat oder keine Bilddatei!")});
        QCOMPARE(_("Ungültiges Bildformat oder keine Bilddatei!") != QStringLiteral("Ungültiges Bildformat oder keine Bilddatei!"),
                 englisch);
        QCOMPARE(kind<QGroupBox>(f, "grpFoto")->title(), gespeichert ? _("Bild (%dx%d)").replace(QStringLiteral("%dx%d"), QStringLiteral("4x3"))
                                                  : _("kein Bild"));
        QCOMPARE(kind<QLabel>(f, "lblFotoDrop")->isHidden(), gespeichert);
        QVERIFY(!kind<QLabel>(f, "lblFotoDrop")->text().contains(text));
        QCOMPARE(feld(QStringLiteral("SELECT IFNULL(foto, '') FROM mitarbeiter WHERE id = 1")), gespeichert ? bild : QString());
    }

    void bild()
    {
        oeffneDemoKopie(m_ordner);
        TfrmMitarbeiter* f = oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(f->liste()->anzahl() >= 2);
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmMitarbeiter_liste.png"), {"lstvMitarbeiter", "mnuBefehle"});
        QVERIFY(f->zeigeMitarbeiter(f->liste()->modell()->zeile(0)->feldAlsInt("id")));
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmMitarbeiter_detail.png"), {"editNr", "editName", "editVorname"});
    }
};

TARNISEL_TEST_MAIN(TestMitarbeiterFenster)
#include "tst_mitarbeiterfenster.moc"
