// The general input dialog in its modes: lookup entries with their second
// value, the date of a horse link (which moves the horse's shoeing only
// after this week's Monday), the dunning captions, and the dialog as the
// windows of other subsystems reach it through the registry.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uEinstellungenFenster.h"
#include "uFensterRegister.h"
#include "uNachschlageMelder.h"
#include "ufrmAllgEingabe.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Every slot builds its own TfrmAllgEingabe and sets sModus, plus nEdit = 1 and nID when a record
// is changed, before show(). Loaded values and labels are checked only after show(). Results are
// read back from the database through wert and zahl.
class TestAllgEingabe : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        // Prepares the settings in the temporary folder. The registry is then emptied before the
        // settings windows are registered again, so each slot starts with the same registrations
        // whatever the one before it did.
        bereiteEinstellungenVor(m_ordner);
        leereRegister();
        registriereEinstellungsFenster();
    }
    // Releases the database after each slot, so the next init opens a fresh one.
    void cleanup() { DBase.reset(); }

    void rhythmusVon42Auf56Tage()
    {
        // A rhythm of 42 days is stored first, and its new id is the record the dialog changes.
        const int id = DBase->fuegeEinSql(QStringLiteral("INSERT INTO zbeschlagsrhythmus (text, tage) VALUES ('6 Wochen', 42)"),
                                          QStringLiteral("zbeschlagsrhythmus"), QStringLiteral("nid"));
        TfrmAllgEingabe d;
        d.sModus = QStringLiteral("zbeschlagsrhythmus");
        d.nEdit = 1;
        d.nID = id;
        d.editBez->setText(QStringLiteral("8 Wochen"));
        d.show();
        QCOMPARE(d.lblTyp->text(), QStringLiteral("Tage"));
        QVERIFY(!d.cmbTyp->isEditable());
        // The days list has 366 entries and its index equals the day count. The stored 42 is
        // therefore selected, and index 56 stores 56.
        QCOMPARE(d.cmbTyp->count(), 366);
        QCOMPARE(d.cmbTyp->currentText(), QStringLiteral("42"));
        d.cmbTyp->setCurrentIndex(56);
        d.btnOK->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(wert(QStringLiteral("SELECT text || '/' || tage FROM zbeschlagsrhythmus WHERE nid = ?1"), {id}),
                 QStringLiteral("8 Wochen/56"));
        // The cache of the rhythms follows.
        QCOMPARE(holeRhythmusTageAusPuffer(id), 56);
    }

    // A payment kind renamed here reads anew from its cache at once (the
    // orders list shows the new name), whatever its id.
    void zahlungsartUmbenanntImPuffer_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("Bar") << 1;
        QTest::newRow("Id eines anderen Rechners") << 20000005;
    }
    void zahlungsartUmbenanntImPuffer()
    {
        QFETCH(int, id);
        // OR IGNORE lets each data row run this insert again without failing on the duplicate nid
        // 20000005.
        DBase->fuehreSqlAus(QStringLiteral("INSERT OR IGNORE INTO zzahlungsart (nid, text) VALUES (20000005, 'Scheck')"));
        // Fills the payment-kind cache before the dialog opens, so the check below shows whether
        // OK updates the cache itself.
        puffer_Zahlungsarten(*DBase);
        TfrmAllgEingabe d;
        d.sModus = QStringLiteral("zzahlungsart");
        d.nEdit = 1;
        d.nID = id;
        d.editBez->setText(QStringLiteral("Bargeld"));
        d.show();
        d.btnOK->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(holeZahlungsartTextAusPuffer(id), QStringLiteral("Bargeld"));
    }

    void zahlungsartMitKondition()
    {
        TfrmAllgEingabe d;
        d.sModus = QStringLiteral("zzahlungsart");
        d.editBez->setText(QStringLiteral("PayPal"));
        d.show();
        // A new payment kind starts with no condition: the combo's data is -1, and the row it
        // stores holds nskonto 0.
        QCOMPARE(d.cmbTyp->currentData().toInt(), -1);
        d.btnOK->click();
        QCOMPARE(wert(QStringLiteral("SELECT nskonto FROM zzahlungsart WHERE nid = ?1"), {d.nErgebnisId}),
                 QStringLiteral("0"));

        // Changed, it shows its condition and stores the one chosen.
        const int kondition = int(zahl(*DBase, QStringLiteral("SELECT MAX(nid) FROM zskonto")));
        // The kind is given the highest condition id, so the changed dialog must select that
        // condition from the stored column.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE zzahlungsart SET nskonto = %1 WHERE nid = %2").arg(kondition).arg(d.nErgebnisId));
        TfrmAllgEingabe aendern;
        aendern.sModus = QStringLiteral("zzahlungsart");
        aendern.nEdit = 1;
        aendern.nID = d.nErgebnisId;
        aendern.editBez->setText(QStringLiteral("PayPal"));
        aendern.show();
        QCOMPARE(aendern.cmbTyp->currentData().toInt(), kondition);
        // Choosing index 0 stores nskonto 0, the same value a new kind without condition gets.
        aendern.cmbTyp->setCurrentIndex(0);
        aendern.btnOK->click();
        QCOMPARE(wert(QStringLiteral("SELECT nskonto FROM zzahlungsart WHERE nid = ?1"), {d.nErgebnisId}),
                 QStringLiteral("0"));
    }

    void anredeLaedtSichSelbst()
    {
        // A salutation with its letter form is stored, and its id is the record to change.
        const int id = DBase->fuegeEinSql(QStringLiteral("INSERT INTO zanrede (text, briefanrede) VALUES ('Herr Dr.', 'Herrn Dr.')"),
                                          QStringLiteral("zanrede"), QStringLiteral("nid"));
        TfrmAllgEingabe d;
        d.sModus = QStringLiteral("zanrede");
        d.nEdit = 1;
        d.nID = id;
        // No field is filled before show(). Both the name and the letter salutation come from the
        // record given by nID.
        d.show();
        QCOMPARE(d.editBez->text(), QStringLiteral("Herr Dr."));
        QCOMPARE(d.cmbTyp->currentText(), QStringLiteral("Herrn Dr."));
        QCOMPARE(d.lblTyp->text(), QStringLiteral("Briefanr."));
        // The letter salutation combo is editable, so a text no list offers is stored as typed.
        d.cmbTyp->setEditText(QStringLiteral("Herrn Doktor"));
        d.btnOK->click();
        QCOMPARE(wert(QStringLiteral("SELECT briefanrede FROM zanrede WHERE nid = ?1"), {id}), QStringLiteral("Herrn Doktor"));
    }

    // Each mode names what it asks for: the days of a rhythm, the payment
    // condition of a payment kind, the letter salutation (a new salutation
    // too) and the date of a horse link.
    void beschriftungJeModus_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("typ");
        QTest::newRow("Rhythmus") << "zbeschlagsrhythmus" << "Bezeichnung" << "Tage";
        QTest::newRow("Zahlungsart") << "zzahlungsart" << "Bezeichnung" << "Zahlungskondition";
        QTest::newRow("neue Anrede") << "zanrede" << "Bezeichnung" << "Briefanr.";
        QTest::newRow("Datum") << "vbauftragpferd" << "Datum" << "";
    }
    void beschriftungJeModus()
    {
        QFETCH(QString, modus);
        QFETCH(QString, feld);
        QFETCH(QString, typ);
        TfrmAllgEingabe d;
        d.sModus = modus;
        d.show();
        QCOMPARE(d.lblFeld->text(), feld);
        // The date mode hides the type label altogether; the other modes show it with their own
        // caption.
        QCOMPARE(d.lblTyp->isVisible(), !typ.isEmpty());
        if (!typ.isEmpty()) QCOMPARE(d.lblTyp->text(), typ);
    }

    void leererTextUndAbbruchSchreibenNichts()
    {
        // The dialog helper is cast to the test version to read the messages shown. The reference
        // cast throws std::bad_cast if it is another kind.
        auto& dialoge = dynamic_cast<TTestDialoge&>(::dialoge());
        const qint64 vorher = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zhaltung"));
        TfrmAllgEingabe leer;
        leer.sModus = QStringLiteral("zhaltung");
        leer.show();
        // OK with an empty name is refused: the dialog stays visible and the field's message is
        // the last one shown.
        leer.btnOK->click();
        QVERIFY(leer.isVisible());
        QCOMPARE(dialoge.texte().last(), QStringLiteral("Das Feld < Bezeichnung > darf nicht leer sein!"));
        leer.editBez->setText(QStringLiteral("Offenstall"));
        // Abbruch after a name has been typed leaves the row count of zhaltung as it was.
        leer.btnAbbrechen->click();
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zhaltung")), vorher);
    }

    // The horse's shoeing follows a date after this week's Monday (the clock
    // stands on Friday, 1 March 2024, 9 o'clock), not one before.
    void pferdeTerminVerschiebtNurKuenftige_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("gespeichert");  // the day the link holds before
        QTest::addColumn<bool>("verschoben");
        QTest::newRow("letzte Woche") << QStringLiteral("22.02.2024") << QString() << false;
        QTest::newRow("Montag dieser Woche") << QStringLiteral("26.02.2024") << QString() << false;
        QTest::newRow("nächster Dienstag") << QStringLiteral("05.03.2024") << QString() << true;
        // The day the link holds, confirmed again, moves nothing.
        QTest::newRow("gleicher Tag") << QStringLiteral("05.03.2024") << QStringLiteral("05.03.2024") << false;
    }
    void pferdeTerminVerschiebtNurKuenftige()
    {
        QFETCH(QString, datum);
        QFETCH(QString, gespeichert);
        QFETCH(bool, verschoben);
        // vorher is the day number of the date the link already holds, or 0 when the row stores no
        // date.
        const double vorher = gespeichert.isEmpty() ? 0.0 : datumTextZuTagesnummer(gespeichert);
        // Horse 700 starts with naechsterBeschlag 0, so any move of its shoeing shows as a
        // non-zero day.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO pferd (id, name, naechsterBeschlag) VALUES (700, 'Blitz', 0)"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO vbauftragpferd (nID, nauftragindex, npferdindex, termin) VALUES (800, 1, 700, %1)")
                                .arg(QString::number(vorher, 'f', 0)));
        TfrmAllgEingabe d;
        d.sModus = QStringLiteral("vbauftragpferd");
        d.nEdit = 1;
        d.nID = 800;
        d.editBez->setText(datum);
        d.show();
        QVERIFY(d.btnKalender->isVisible());
        QVERIFY(d.UpDown1->isVisible());
        // One day forward and one day back must bring the field to the same date text, whichever
        // date it holds.
        kindMitName<QToolButton>(&d, "btnTagVor")->click();
        kindMitName<QToolButton>(&d, "btnTagZurueck")->click();
        QCOMPARE(d.editBez->text(), datum);
        d.btnOK->click();
        // The link's termin always takes the confirmed day. The horse's naechsterBeschlag takes it
        // only when verschoben is set, and otherwise stays 0.
        const double tag = datumTextZuTagesnummer(datum);
        QCOMPARE(wert(QStringLiteral("SELECT termin FROM vbauftragpferd WHERE nid = 800")).toDouble(), tag);
        QCOMPARE(wert(QStringLiteral("SELECT naechsterBeschlag FROM pferd WHERE id = 700")).toDouble(), verschoben ? tag : 0.0);
    }

    void ungueltigesDatumBleibtOffen()
    {
        auto& dialoge = dynamic_cast<TTestDialoge&>(::dialoge());
        TfrmAllgEingabe d;
        d.sModus = QStringLiteral("auftragneu");
        // 31.02.2024 is not a date: OK keeps the dialog open and the message names the text.
        d.editBez->setText(QStringLiteral("31.02.2024"));
        d.show();
        d.btnOK->click();
        QVERIFY(d.isVisible());
        QVERIFY(dialoge.texte().last().contains(QStringLiteral("31.02.2024")));
        // 29.02.2024 is a valid leap day, and ergebnisDatum returns its day number.
        d.editBez->setText(QStringLiteral("29.02.2024"));
        d.btnOK->click();
        QCOMPARE(d.ergebnisDatum(), datumTextZuTagesnummer(QStringLiteral("29.02.2024")));
    }

    void mahnUeberschrift()
    {
        TfrmAllgEingabe d;
        d.sModus = QStringLiteral("mahnstufe3caption");
        d.editBez->setText(QStringLiteral("Letzte Mahnung vor \"Inkasso\""));
        d.show();
        d.btnOK->click();
        QCOMPARE(wert(QStringLiteral("SELECT mahnstufe3caption FROM settings")), QStringLiteral("Letzte Mahnung vor \"Inkasso\""));
        // Another column is never written, whatever the mode says.
        TfrmAllgEingabe fremd;
        // A caption mode for another level writes nothing, so mahnstufe3caption still holds the
        // quoted text stored before it.
        fremd.sModus = QStringLiteral("mahnstufe5caption");
        fremd.editBez->setText(QStringLiteral("x"));
        fremd.show();
        fremd.btnOK->click();
        QCOMPARE(wert(QStringLiteral("SELECT mahnstufe3caption FROM settings")), QStringLiteral("Letzte Mahnung vor \"Inkasso\""));
    }

    // Other subsystems' windows reach the dialog through the registry: a new
    // breed, which every combo following the breeds takes up at once.
    void ueberDasRegister()
    {
        QComboBox rassen;
        // The combo follows zpferderassen: after each change to the table, the lambda refills it
        // with every breed whose nid is not 0.
        folgeNachschlage(&rassen, {QStringLiteral("zpferderassen")}, [&rassen] {
            rassen.clear();
            const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT nid, text FROM zpferderassen WHERE nid <> 0"));
            for (; !t->istEnde(); t->naechster()) rassen.addItem(t->feldAlsText("text"), t->feldAlsInt("nid"));
        });
        QStringList maengel;
        // The handler runs on the modal dialog opened below. It checks the title, compares a
        // screenshot of editBez and btnOK, and then confirms.
        beimModalenDialog<TfrmAllgEingabe>([&maengel](TfrmAllgEingabe* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("neue Rasse"));
            d->editBez->setText(QStringLiteral("Connemara"));
            maengel = pruefeBild(d, QStringLiteral("allgeingabe.png"), {"editBez", "btnOK"});
            d->btnOK->click();
        });
        // The dialog is opened by its registry name. The call returns the nid of the new breed,
        // which must be positive.
        const int nid = zeigeDialog(QStringLiteral("AllgEingabe.zpferderassen"), nullptr);
        QVERIFY(nid > 0);
        // The new breed is found in the combo by its nid right after the dialog closes, with no
        // refill called here.
        QCOMPARE(rassen.itemText(rassen.findData(nid)), QStringLiteral("Connemara"));
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
    }
};

TARNISEL_TEST_MAIN(TestAllgEingabe)
#include "tst_allgeingabe.moc"
