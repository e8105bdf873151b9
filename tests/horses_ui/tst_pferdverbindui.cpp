// The horse link dialog in its five modes: what it lists, what it writes,
// and that choosing only writes nothing.
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "PferdUiHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "pferdU.h"
#include "uDB.h"
#include "uListenModell.h"
#include "ufrmPferdVerbind.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QPushButton* ok(TfrmPferdVerbind& d)
{
    // Returns the dialog's confirm button; the tests click it to accept a choice.
    return d.findChild<QPushButton*>(QStringLiteral("btnOK"));
}

}  // namespace

class TestPferdVerbindUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // The horse the dialogs are opened for.
    int nAktPferd = 0;
    QString sAktPferd;
    TTestDialoge* m_dialoge = nullptr;

    void schreibeNichtsGeaendert()
    {
        // ifnull maps a missing id to 0, so "0|0|0" means that no vet, stable or paddock was
        // stored on horse 1.
        QCOMPARE(feld(QStringLiteral("SELECT ifnull(idvet, 0) || '|' || ifnull(idStall, 0) || '|' || ifnull(idKoppel, 0) "
                                     "FROM pferd WHERE id = 1")),
                 QStringLiteral("0|0|0"));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindstall")), QStringLiteral("0"));
    }

private Q_SLOTS:
    void init()
    {
        // Owner 2 has nstatus 4 and appears in the vet list, while the owner list shows both
        // owners. The illness table is reduced to the row with nid 0 plus two known entries.
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, nstatus, papierkorb) VALUES (1, 'Brandt', 'Claudia', 0, 0),"
            "(2, 'Dr. Vogt', 'Jan', 4, 0);"
            "INSERT INTO stall (id, name, papierkorb) VALUES (17, 'Lindenhof', 0);"
            "INSERT INTO koppel (id, bezeichnung, lage, papierkorb) VALUES (3, 'Südweide', 'am Bach', 0);"
            "DELETE FROM zpferdekrankheiten WHERE nid <> 0;"
            "INSERT INTO zpferdekrankheiten (nid, typ, text) VALUES (1, 'Huf', 'Hufrehe'), (2, 'Atemwege', 'Husten');"
            "INSERT INTO pferd (id, name) VALUES (1, 'Bella');"));
        m_dialoge = &installiereTestDialoge();
        nAktPferd = 1;
        sAktPferd = QStringLiteral("Bella");
    }
    void cleanup() { DBase.reset(); }

    void waehltNurAus_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        // In choose-only mode the text of a vet or stable carries its id in parentheses; the
        // paddock text has no id.
        QTest::newRow("Veterinär") << int(TVerbindModus::Veterinaer) << 2 << "Dr. Vogt (2)";
        QTest::newRow("Stall") << int(TVerbindModus::Stall) << 17 << "Lindenhof (17)";
        QTest::newRow("Koppel") << int(TVerbindModus::Koppel) << 3 << "Südweide";
    }
    void waehltNurAus()
    {
        QFETCH(int, modus);
        QFETCH(int, id);
        QFETCH(QString, text);
        TfrmPferdVerbind d{TVerbindModus(modus), nullptr, nAktPferd, sAktPferd};
        d.bNurAuswahl = true;
        d.show();
        // waehleId returns false if the id is not in the list, so the row must exist before OK is
        // clicked.
        QVERIFY(d.liste()->waehleId(id));
        ok(d)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.nAuswahlID, id);
        QCOMPARE(d.sAuswahlText, text);
        // Together with the check below, this shows that choose-only mode only returns the choice
        // and writes nothing.
        QCOMPARE(d.nBoxNr, 0);
        schreibeNichtsGeaendert();
    }

    void schreibt()
    {
        {
            TfrmPferdVerbind d(TVerbindModus::Besitzer, nullptr, nAktPferd, sAktPferd);
            d.show();
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("pnlTop"))->text(),
                     QStringLiteral("Füge Adresse hinzu für Pferd \"Bella\""));
            // Both owners are listed, but the vet mode below lists only one row.
            QCOMPARE(d.liste()->anzahl(), 2);
            QVERIFY(d.liste()->waehleId(1));
            ok(d)->click();
        }
        QCOMPARE(feld(QStringLiteral("SELECT besitzerindex FROM verbind WHERE pferdindex = 1")), QStringLiteral("1"));
        {
            TfrmPferdVerbind d(TVerbindModus::Veterinaer, nullptr, nAktPferd, sAktPferd);
            d.show();
            QCOMPARE(d.liste()->anzahl(), 1);
            // OK is clicked without a choice; the single row is already selected, which later
            // writes idvet 2.
            ok(d)->click();
        }
        {
            TfrmPferdVerbind d(TVerbindModus::Stall, nullptr, nAktPferd, sAktPferd);
            d.show();
            ok(d)->click();
            // When saving, sAuswahlText is the bare stable name, without the "(17)" shown in
            // choose-only mode.
            QCOMPARE(d.sAuswahlText, QStringLiteral("Lindenhof"));
        }
        {
            TfrmPferdVerbind d(TVerbindModus::Koppel, nullptr, nAktPferd, sAktPferd);
            d.show();
            ok(d)->click();
        }
        // Vet, stable and paddock are each stored on the horse row, with their names beside the
        // stable and paddock ids.
        QCOMPARE(feld(QStringLiteral("SELECT idvet || '|' || idStall || '|' || stall || '|' || idKoppel || '|' || koppel "
                                     "FROM pferd WHERE id = 1")),
                 QStringLiteral("2|17|Lindenhof|3|Südweide"));
        // A stable is also linked in verbindstall, which vet and paddock are not.
        QCOMPARE(feld(QStringLiteral("SELECT stallindex FROM verbindstall WHERE pferdindex = 1")), QStringLiteral("17"));
    }

    // An illness with its dates, memos and condition; changing it keeps its
    // kind unless another is chosen.
    void krankheit()
    {
        int link = 0;
        {
            TfrmPferdVerbind d(TVerbindModus::Krankheit, nullptr, nAktPferd, sAktPferd);
            d.show();
            // Row 0, column 2 shows "Husten", which is not the illness with the lowest id.
            QCOMPARE(d.liste()->modell()->text(0, 2), QStringLiteral("Husten"));
            QVERIFY(d.liste()->waehleId(1));
            d.findChild<QPlainTextEdit*>(QStringLiteral("memoBehandlung"))->setPlainText(QStringLiteral("kühlen\nruhen"));
            d.findChild<QPlainTextEdit*>(QStringLiteral("memoTherapie"))->setPlainText(QStringLiteral("Eisen \"ab\""));
            // Clicking the frame Shape5 sets the condition to 5.
            QTest::mouseClick(d.findChild<QFrame*>(QStringLiteral("Shape5")), Qt::LeftButton);
            QCOMPARE(d.nZustand, 5);
            // 31 February is not a valid date, so OK fails: the result stays 0, a message is
            // recorded and no link row is written.
            d.findChild<QLineEdit*>(QStringLiteral("editVon"))->setText(QStringLiteral("31.02.2025"));
            ok(d)->click();
            QCOMPARE(d.result(), 0);
            QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindpferdkrankheit")), QStringLiteral("0"));
            QVERIFY(!m_dialoge->meldungen.isEmpty());
            d.findChild<QLineEdit*>(QStringLiteral("editVon"))->setText(QStringLiteral("01.02.2025"));
            ok(d)->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            // The id of the new link is kept so the second dialog can open the same record.
            link = d.nKrankheitLinkID;
        }
        // An empty end date is stored as 0.0; the memo line break and the quotes come back
        // unchanged.
        QCOMPARE(feld(QStringLiteral("SELECT krankheitindex || '|' || bis || '|' || behandlung || '|' || therapie || '|' || "
                                     "iZustand FROM verbindpferdkrankheit WHERE id = %1").arg(link)),
                 QStringLiteral("1|0.0|kühlen\nruhen|Eisen \"ab\"|5"));
        {
            TfrmPferdVerbind d(TVerbindModus::Krankheit, nullptr, nAktPferd, sAktPferd);
            // Mode 1 together with a link id opens the existing record for editing: its kind,
            // start date and condition are loaded.
            d.nKrankheitModus = 1;
            d.nKrankheitLinkID = link;
            d.show();
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("pnlTop"))->text(), QStringLiteral("Ändere Krankheit von Pferd \"Bella\""));
            QCOMPARE(d.liste()->gewaehlteId(), 1);
            QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("editVon"))->text(), QStringLiteral("01.02.2025"));
            // The stored condition 5 is shown by the Box frame on Shape5.
            QCOMPARE(d.findChild<QFrame*>(QStringLiteral("Shape5"))->frameStyle() & QFrame::Box, int(QFrame::Box));
            d.findChild<QLineEdit*>(QStringLiteral("editBis"))->setText(QStringLiteral("10.02.2025"));
            ok(d)->click();
        }
        // Editing updates the same row, so there is still one row, and its kind 1 is kept because
        // no other kind was chosen.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) || '|' || krankheitindex FROM verbindpferdkrankheit")),
                 QStringLiteral("1|1"));
        // The end date entered while editing replaces the stored 0.0.
        QVERIFY(feld(QStringLiteral("SELECT bis FROM verbindpferdkrankheit")) != QStringLiteral("0.0"));
    }

    void ohneZeileNichts()
    {
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM koppel"));
        TfrmPferdVerbind leer(TVerbindModus::Koppel, nullptr, nAktPferd, sAktPferd);
        leer.show();
        // With no paddocks left, OK is disabled and speichereAuswahl returns false.
        QVERIFY(!ok(leer)->isEnabled());
        QVERIFY(!leer.speichereAuswahl());

        TfrmPferdVerbind d(TVerbindModus::Stall, nullptr, nAktPferd, sAktPferd);
        d.show();
        // Clearing the selection in a filled list also makes speichereAuswahl return false, and
        // the horse keeps no stable.
        d.liste()->clearSelection();
        QVERIFY(!d.speichereAuswahl());
        schreibeNichtsGeaendert();
    }

    void bild()
    {
        DBase = oeffneDemoKopie(m_ordner.path());
        nAktPferd = 7;
        sAktPferd = QStringLiteral("Ramona");
        // The stable and illness modes are each opened in choose-only mode on demo horse 7 and
        // compared with their own reference picture.
        for (const auto& [modus, name] : {std::pair{TVerbindModus::Stall, "stall"}, std::pair{TVerbindModus::Krankheit, "krankheit"}}) {
            TfrmPferdVerbind d(modus, nullptr, nAktPferd, sAktPferd);
            d.bNurAuswahl = true;
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            PRUEFE_BILD(&d, QStringLiteral("tarnisel_frmPferdVerbind_%1.png").arg(QLatin1String(name)),
                        {"pnlTop", "lv", "btnOK"});
        }
    }
};

TARNISEL_TEST_MAIN(TestPferdVerbindUi)
#include "tst_pferdverbindui.moc"
