// The hoof protocol window and its save (next appointment, shoeing dates,
// template), the chooser of an order's horse, and the horses of an order or
// cash entry: stored lines deleted with their order lines and totals, new
// lines stored by OK with the appointments' remark, and the horses of a cash
// entry not stored yet handed back. Each is reached the way a user reaches it.
#include "../controls/ControlsTestHilfe.h"
#include "PferdUiHilfe.h"
#include "TestBild.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestSprache.h"
#include "TestWidgets.h"
#include "auftragPferdU.h"
#include "hufprotokollSpeichernU.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDatum.h"
#include "uGlobal.h"
#include "uFensterRegister.h"
#include "uFoto.h"
#include "uJournalMarken.h"
#include "uKassenPferdeWahl.h"
#include "uListenModell.h"
#include "uPferdeFenster.h"
#include "uUhr.h"
#include "ufrmAuftragPferd.h"
#include "ufrmHufprotokoll.h"
#include "ufrmHufprotokoll1.h"
#include "ufrmPferdNeu.h"
#include "ufrmPferde.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QListWidget>
#include <QLayout>
#include <QScopeGuard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

class TestHufprotokollUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    TTestDialoge* m_dialoge = nullptr;
    TTabProtokoll m_tabs;

    void kleineDb(const QString& ordner = {})
    {
        oeffneFirmaMit(ordner.isEmpty() ? m_ordner.path() : ordner, QStringLiteral(
            "INSERT INTO zbeschlagsrhythmus (nID, text, tage) VALUES (30, '6 Wochen', 42), (31, 'keiner', 0);"
            "INSERT INTO besitzer (id, name, vorname, papierkorb) VALUES (7, 'Brandt', 'Claudia', 0);"
            "INSERT INTO pferd (id, name, papierkorb, deaktiv, beschlagsrhythmus, geschlecht, [Alter], "
            "letzterbeschlag, naechsterbeschlag) VALUES "
            "(1, 'Bella', 0, 0, 30, 3, '9', 45600, 45642), (2, 'Max', 0, 0, 31, 2, '12', 45600, 45650),"
            "(3, 'Quirin \"Q\"', 0, 0, 30, 1, '4', 0, 0);"
            "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 1, 7), (2, 2, 7), (3, 3, 7);"));
    }

    // An order of customer 7 with Bella and Max, each with one order line.
    void auftrag()
    {
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO auftrag (id, besitzerindex, papierkorb, abgerechnet, nfibu, mwst, waehrung, rechbetrag, rechbetrag2) "
            "VALUES (30, 7, 0, 0, 0, 0, 1, 150, 178.5);"
            "INSERT INTO vbauftragpferd (nid, nauftragindex, npferdindex, termin, nhufprotokoll) VALUES "
            "(1, 30, 1, 45721, 0), (2, 30, 2, 45721, 0), (3, 30, 0, 45721, 0);"
            "INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, [index], position, bezeichnung, anzahl, preis, mwst, dauer) "
            "VALUES (1, 30, 1, 99, 0, 1, 'Beschlag', 1, 100, 19, 60), (2, 30, 2, 99, 0, 2, 'Barhuf', 1, 50, 19, 30);"
            "INSERT INTO termine (id, nvorgang, bemerkung) VALUES (50, 30, 'alt');"));
    }

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        setzeRechtePruefung([](TModul) { return true; });
        m_tabs.installiere();
        m_dialoge = &installiereTestDialoge();
        setzeTestUhr(QDateTime(QDate(2025, 3, 5), QTime(10, 40)));
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 3, 3)));
        registrierePferdeFenster();
    }
    void cleanup()
    {
        if (frmPferde)
            delete frmPferde;
        DBase.reset();
        setzeTestUhr({});
        TTabProtokoll::entferne();
    }

    // A next appointment at 08:00 is stored with its time, and the planner
    // appointment made for it begins at 08:00; without a time chosen the
    // preselected half hour holds (10:40 gives 10:30), never the evening before.
    void naechsterTermin_data()
    {
        QTest::addColumn<int>("viertelstunde");
        QTest::addColumn<QString>("uhrzeit");
        QTest::newRow("08:00") << 32 << "08:00";
        QTest::newRow("keine gewählt") << -1 << "10:30";
    }
    void naechsterTermin()
    {
        QFETCH(int, viertelstunde);
        QFETCH(QString, uhrzeit);
        kleineDb();
        THufprotokollSpeichern s;
        s.protokoll.pferd = 1;
        s.protokoll.datum = tag(2025, 3, 5);
        s.herkunft = QStringLiteral("pferd;");
        s.pferdName = QStringLiteral("Bella");
        s.naechsterTag = tag(2025, 4, 16);
        s.viertelstunde = viertelstunde;
        s.terminAnlegen = true;
        QCOMPARE(speichereHufprotokoll(*DBase, s), 2);
        const auto zeitText = [](const QString& wert) {
            const int minuten = feld(QStringLiteral("SELECT CAST(round((%1) * 1440) AS INTEGER)").arg(wert)).toInt();
            return QStringLiteral("%1:%2").arg(minuten / 60, 2, 10, QLatin1Char('0')).arg(minuten % 60, 2, 10, QLatin1Char('0'));
        };
        QCOMPARE(zeitText(QStringLiteral("(SELECT naechstertermin - CAST(naechstertermin AS INTEGER) FROM verbindbeschlag)")), uhrzeit);
        QCOMPARE(feld(QStringLiteral("SELECT CAST(naechstertermin AS INTEGER) FROM verbindbeschlag")),
                 QString::number(qint64(tag(2025, 4, 16))));
        QCOMPARE(zeitText(QStringLiteral("(SELECT beginnzeit FROM termine WHERE ursprung = 'pferd' AND npferd = 1)")), uhrzeit);
        QCOMPARE(feld(QStringLiteral("SELECT CAST(beginn AS INTEGER) FROM termine WHERE ursprung = 'pferd' AND npferd = 1")),
                 QString::number(qint64(tag(2025, 4, 16))));
        QCOMPARE(feld(QStringLiteral("SELECT CAST(letzterbeschlag AS INTEGER) || '/' || CAST(naechsterbeschlag AS INTEGER) FROM pferd WHERE id = 1")),
                 QStringLiteral("%1/%2").arg(qint64(tag(2025, 3, 5))).arg(qint64(tag(2025, 4, 16))));
        QCOMPARE(feld(QStringLiteral("SELECT auftragindex FROM verbindbeschlag")), QStringLiteral("-1"));
    }

    // Without a next appointment and without a rhythm the horse's next
    // shoeing stays; its last shoeing is always the protocol's date.
    void ohneRhythmus()
    {
        kleineDb();
        THufprotokollSpeichern s;
        s.protokoll.pferd = 2;
        s.protokoll.datum = tag(2025, 3, 5);
        QCOMPARE(speichereHufprotokoll(*DBase, s), 1);
        QCOMPARE(feld(QStringLiteral("SELECT CAST(letzterbeschlag AS INTEGER) || '/' || CAST(naechsterbeschlag AS INTEGER) FROM pferd WHERE id = 2")),
                 QStringLiteral("%1/45650").arg(qint64(tag(2025, 3, 5))));
        QCOMPARE(feld(QStringLiteral("SELECT COUNT(*) FROM termine")), QStringLiteral("0"));
    }

    // A protocol without its date is refused with a message; nothing is written.
    void ohneDatum()
    {
        kleineDb();
        TfrmHufprotokoll d;
        d.nPferdID = 1;
        d.show();
        d.editBeschlagAm->clear();
        QVERIFY(!d.speichereProtokoll());
        QCOMPARE(m_dialoge->meldungen.last().text, QStringLiteral("Das Feld < Beschlag am > darf nicht leer sein!"));
        QCOMPARE(feld(QStringLiteral("SELECT COUNT(*) FROM verbindbeschlag")), QStringLiteral("0"));
        QCOMPARE(feld(QStringLiteral("SELECT CAST(letzterbeschlag AS INTEGER) FROM pferd WHERE id = 1")), QStringLiteral("45600"));
    }

    // The horse's kind and status deleted since are shown (the kind by the
    // text the horse keeps, else as missing), never blank; the protocol
    // stores the horse's text, never the "missing" label.
    void geloeschteTierartUndStatus_data()
    {
        QTest::addColumn<QString>("tierart");  // the horse's text for it
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("mit Text") << "Maultier" << "Maultier";
        QTest::newRow("ohne Text") << "" << "*** Tierart fehlt ***";
    }
    void geloeschteTierartUndStatus()
    {
        QFETCH(QString, tierart);
        QFETCH(QString, gezeigt);
        kleineDb();
        DBase->fuehreSqlAus(
            QStringLiteral("UPDATE pferd SET ntierart = 990001, tierart = '%1', nstatus = 990002 WHERE id = 1").arg(tierart));
        TfrmHufprotokoll d;
        d.nPferdID = 1;
        d.show();
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("cmbTierart"))->currentText(), gezeigt);
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("cmbStatus"))->currentText(), QStringLiteral("*** Status fehlt ***"));
        d.editBeschlagAm->setText(QStringLiteral("05.03.2025"));
        QVERIFY2(d.speichereProtokoll(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        QCOMPARE(feld(QStringLiteral("SELECT tierart FROM verbindbeschlag")), tierart);
    }

    // A stored protocol without a kind shows none, and the entry shown for
    // the horse's kind deleted since goes with it: picked, it would stand
    // for the protocol's empty kind.
    void protokollOhneTierartOhneEintragDesPferdes()
    {
        kleineDb();
        DBase->fuehreSkriptAus(QStringLiteral(
            "UPDATE pferd SET ntierart = 990001, tierart = 'Wildesel' WHERE id = 1;"
            "INSERT INTO verbindbeschlag (id, pferdindex, datum, edit_huf1_4, tierart) VALUES (40, 1, 45600, 240, '');"));
        TfrmHufprotokoll d;
        d.nModus = 1;
        d.nProtokollID = 40;
        d.show();
        auto* tierart = d.findChild<QComboBox*>(QStringLiteral("cmbTierart"));
        QCOMPARE(tierart->currentText(), QString());
        QCOMPARE(tierart->findText(QStringLiteral("Wildesel")), -1);
    }

    // "neu" on the horse's history: a new protocol for today, filled from the
    // newest one after the question, saved as a row of its own; the history
    // and the next-shoeing field follow. A double click on the protocol opens
    // it archived, without OK.
    void neuAusPferdeFenster()
    {
        kleineDb();
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO verbindbeschlag (id, pferdindex, datum, naechstertermin, edit_huf1_4, eisenart_hl, behandlung, ppn_name) "
            "VALUES (40, 1, 45600, 45642.5, 250, 'Rundeisen', 'Beschlag', 'DE 4313');"));
        TfrmPferde* f = oeffnePferde();
        f->resize(1000, 600);
        f->show();
        QVERIFY(f->zeigePferd(1));
        m_dialoge->antworten << TAntwort::Ja;
        bool gesehen = false;
        beiDialog<TfrmHufprotokoll>([&](TfrmHufprotokoll* d) {
            gesehen = true;
            QTRY_COMPARE(m_dialoge->fragen.size(), 1);
            QCOMPARE(d->nModus, 0);
            QCOMPARE(d->editBeschlagAm->text(), QStringLiteral("05.03.2025"));
            // The template's hooves: VL and HL (250); its next appointment is not taken.
            QVERIFY(kind<QCheckBox>(d, "chk_VL")->isChecked() && kind<QCheckBox>(d, "chk_HL")->isChecked());
            QVERIFY(!kind<QCheckBox>(d, "chk_VR")->isChecked() && !kind<QGroupBox>(d, "grp_VR")->isVisible());
            QCOMPARE(kind<QComboBox>(d, "cmbEisenArtHL")->currentText(), QStringLiteral("Rundeisen"));
            QCOMPARE(kind<QLineEdit>(d, "editPPN")->text(), QStringLiteral("DE 4313"));
            QCOMPARE(kind<QLineEdit>(d, "editNaechsterTermin")->text(), QStringLiteral("16.04.2025"));
            QCOMPARE(d->windowTitle(), QStringLiteral("Hufprotokoll für < Bella >"));
            kind<QPushButton>(d, "btnOK")->click();
        });
        kind<QToolButton>(f, "btnHufNeu")->click();
        QVERIFY(gesehen);
        QVERIFY(m_dialoge->fragen.last().startsWith(QStringLiteral("Hufprotokoll mit Vorgaben")));
        QCOMPARE(feld(QStringLiteral("SELECT COUNT(*) FROM verbindbeschlag")), QStringLiteral("2"));
        QCOMPARE(feld(QStringLiteral("SELECT eisenart_hl || '/' || CAST(datum AS INTEGER) || '/' || auftragindex FROM verbindbeschlag WHERE id <> 40")),
                 QStringLiteral("Rundeisen/%1/-1").arg(qint64(tag(2025, 3, 5))));
        QCOMPARE(kind<QTreeWidget>(f, "lstvBeschlag")->topLevelItemCount(), 2);
        QCOMPARE(kind<QLineEdit>(f, "editDate")->text(), QStringLiteral("16.04.2025"));

        auto* historie = kind<QTreeWidget>(f, "lstvBeschlag");
        QTreeWidgetItem* alt = nullptr;
        for (int i = 0; i < historie->topLevelItemCount(); ++i)
            if (historie->topLevelItem(i)->text(0) == QLatin1String("40"))
                alt = historie->topLevelItem(i);
        QVERIFY(alt);
        gesehen = false;
        beiDialog<TfrmHufprotokoll>([&](TfrmHufprotokoll* d) {
            gesehen = true;
            QCOMPARE(d->nModus, 1);
            QVERIFY(!kind<QPushButton>(d, "btnOK")->isVisible());
            QCOMPARE(d->editBeschlagAm->text(), datumZuText(45600));
            QCOMPARE(d->windowTitle(), QStringLiteral("Beschlagsbericht für < Bella >"));
            d->reject();
        });
        Q_EMIT historie->itemDoubleClicked(alt, 0);
        QVERIFY(gesehen);
    }

    // A new protocol for a horse with earlier ones asks whether to fill it
    // from the newest one once it stands on the screen at its size: asked
    // while it was being shown, it stayed a blank strip on a display without
    // a window manager. Reached from the horse window and from the horses of
    // an order.
    void vorlageFrageWennGezeigt_data()
    {
        QTest::addColumn<bool>("ausAuftrag");
        QTest::newRow("Pferdefenster") << false;
        QTest::newRow("Pferde des Vorgangs") << true;
    }
    void vorlageFrageWennGezeigt()
    {
        QFETCH(bool, ausAuftrag);
        kleineDb();
        auftrag();
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO verbindbeschlag (id, pferdindex, datum, edit_huf1_4, ppn_name) VALUES (40, 1, 45600, 240, 'DE 4313');"));
        QStringList befunde;
        m_dialoge->beimZeigen = [&befunde](const QString&) {
            TfrmHufprotokoll* d = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<TfrmHufprotokoll*>(w); p && p->isVisible()) d = p;
            if (!d) {
                befunde << QStringLiteral("kein Hufprotokoll offen");
                return;
            }
            if (!d->windowHandle() || !d->windowHandle()->isVisible())
                befunde << QStringLiteral("das Fenster ist noch nicht auf dem Bildschirm");
            const QSize mindestens = d->layout()->minimumSize();
            if (d->width() < mindestens.width() || d->height() < mindestens.height())
                befunde << QStringLiteral("%1 x %2, braucht %3 x %4")
                               .arg(d->width()).arg(d->height()).arg(mindestens.width()).arg(mindestens.height());
        };
        m_dialoge->antworten << TAntwort::Nein;
        const auto schliesseProtokoll = [this] {
            beimModalenDialog<TfrmHufprotokoll>([this](TfrmHufprotokoll* d) {
                const auto schliesse = qScopeGuard([d] { d->reject(); });
                QTRY_COMPARE(m_dialoge->fragen.size(), 1);
                QCOMPARE(kind<QLineEdit>(d, "editPPN")->text(), QString());
            });
        };
        if (ausAuftrag) {
            beimModalenDialog<TfrmAuftragPferd>([&](TfrmAuftragPferd* d) {
                const auto schliesse = qScopeGuard([d] { d->reject(); });
                d->lstvZiel->setCurrentItem(d->lstvZiel->findItems(QStringLiteral("Bella"), Qt::MatchStartsWith).value(0));
                schliesseProtokoll();
                kind<QPushButton>(d, "btnHufprotokoll")->click();
            });
            zeigeDialog(QStringLiteral("AuftragPferde"), nullptr, 30);
        } else {
            TfrmPferde* f = oeffnePferde();
            f->show();
            QVERIFY(f->zeigePferd(1));
            schliesseProtokoll();
            kind<QToolButton>(f, "btnHufNeu")->click();
        }
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Hufprotokoll mit Vorgaben aus letztem Protokoll füllen?")});
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QStringLiteral("; "))));
    }

    // The chooser names each line by its horse and date; a line without a
    // date by the horse alone.
    void wahlZeigtPferdUndDatum()
    {
        kleineDb();
        auftrag();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE vbauftragpferd SET termin = 0 WHERE nid = 2"));
        TfrmHufprotokoll1 wahl(30);
        QStringList zeilen;
        for (int i = 0; i < wahl.lstvZiel->topLevelItemCount(); ++i)
            zeilen << wahl.lstvZiel->topLevelItem(i)->text(0);
        QCOMPARE(zeilen, (QStringList{QStringLiteral("Bella - 05.03.2025"), QStringLiteral("Max")}));
    }

    // The orders window's "Hufprotokoll": an order with two horses asks which
    // one; the chosen line gets a new protocol on its date, linked to it.
    void ausAuftragMitWahl()
    {
        kleineDb();
        auftrag();
        bool gewaehlt = false;
        beiDialog<TfrmHufprotokoll1>([&](TfrmHufprotokoll1* wahl) {
            QCOMPARE(wahl->lstvZiel->topLevelItemCount(), 2);
            wahl->lstvZiel->setCurrentItem(wahl->lstvZiel->topLevelItem(1));  // Max
            beiDialog<TfrmHufprotokoll>([&](TfrmHufprotokoll* d) {
                gewaehlt = true;
                QCOMPARE(d->nPferdID, 2);
                QCOMPARE(d->sHerkunft, QStringLiteral("vorgang;30"));
                QCOMPARE(d->editBeschlagAm->text(), datumZuText(45721));
                kind<QPushButton>(d, "btnOK")->click();
            });
            kind<QPushButton>(wahl, "btnHufProtokoll")->click();
            wahl->reject();
        });
        QCOMPARE(zeigeDialog(QStringLiteral("Hufprotokoll.Vorgang"), nullptr, 30), qint64(1));
        QVERIFY(gewaehlt);
        QCOMPARE(feld(QStringLiteral("SELECT nhufprotokoll = (SELECT id FROM verbindbeschlag) FROM vbauftragpferd WHERE nid = 2")),
                 QStringLiteral("1"));
        QCOMPARE(feld(QStringLiteral("SELECT nhufprotokoll FROM vbauftragpferd WHERE nid = 1")), QStringLiteral("0"));
        QCOMPARE(feld(QStringLiteral("SELECT auftragindex FROM verbindbeschlag")), QStringLiteral("30"));
    }

    // An order whose only horse link names no horse has no protocol to open:
    // the message says so and no window opens.
    void ausAuftragOhnePferd()
    {
        kleineDb();
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO auftrag (id, besitzerindex, papierkorb, abgerechnet, nfibu) VALUES (31, 7, 0, 0, 0);"
            "INSERT INTO vbauftragpferd (nid, nauftragindex, npferdindex, termin, nhufprotokoll) VALUES (9, 31, 0, 45721, 0);"));
        auto& dialoge = installiereTestDialoge();
        QCOMPARE(zeigeDialog(QStringLiteral("Hufprotokoll.Vorgang"), nullptr, 31), qint64(0));
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Es ist kein Pferd an den Vorgang angebunden!")});
    }

    // The planner's link "hufprotokoll;0;<horse>" opens a new protocol on the
    // appointment's day; saving links it to the appointment.
    void ausTerminplaner()
    {
        kleineDb();
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO termine (id, nvorgang, beginn, npferd) VALUES (70, 0, 45730.375, 2);"));
        beiDialog<TfrmHufprotokoll>([](TfrmHufprotokoll* d) {
            QCOMPARE(d->nPferdID, 2);
            QCOMPARE(d->editBeschlagAm->text(), datumZuText(45730));
            kind<QPushButton>(d, "btnOK")->click();
        });
        QCOMPARE(zeigeDialog(QStringLiteral("Hufprotokoll.Termin"), nullptr, 70, QStringLiteral("hufprotokoll;0;2")), qint64(1));
        QCOMPARE(feld(QStringLiteral("SELECT nhufprotokoll = (SELECT id FROM verbindbeschlag WHERE pferdindex = 2) FROM termine WHERE id = 70")),
                 QStringLiteral("1"));
        QCOMPARE(zeigeDialog(QStringLiteral("Hufprotokoll.Termin"), nullptr, 70, QStringLiteral("pferd;2")), qint64(0));
    }

    // "-" deletes a stored line at once, with the order lines booked on it,
    // and stores the new totals; Cancel keeps the deletion.
    void zeileLoeschen()
    {
        kleineDb();
        auftrag();
        beiDialog<TfrmAuftragPferd>([&](TfrmAuftragPferd* d) {
            QCOMPARE(d->lstvZiel->topLevelItemCount(), 2);
            d->lstvZiel->setCurrentItem(d->lstvZiel->findItems(QStringLiteral("Max"), Qt::MatchStartsWith).first());
            m_dialoge->antworten << TAntwort::Ja;
            kind<QPushButton>(d, "btnDelPosten")->click();
            QCOMPARE(d->lstvZiel->topLevelItemCount(), 1);
            kind<QPushButton>(d, "btnAbbruch")->click();
        });
        QCOMPARE(zeigeDialog(QStringLiteral("AuftragPferde"), nullptr, 30), qint64(0));
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Soll \"Max - 05.03.2025\" wirklich gelöscht werden?"));
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(nid) FROM vbauftragpferd")), QStringLiteral("1,3"));
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(nvbauftragindex) FROM verbindauftrag")), QStringLiteral("1"));
        QCOMPARE(feld(QStringLiteral("SELECT rechbetrag || '/' || rechbetrag2 FROM auftrag")), QStringLiteral("100.0/119.0"));
        // The order's appointment no longer names the horse.
        const QString bemerkung = feld(QStringLiteral("SELECT bemerkung FROM termine WHERE id = 50"));
        QVERIFY2(bemerkung.endsWith(QStringLiteral("Pferd(e) => <a href=\"pferd;1\">Bella</a>")), qPrintable(bemerkung));
    }

    // Deleting a stored line is journaled: the journal replayed on a second
    // database of the same rows leaves there the rows left here (the line,
    // its order lines and the totals).
    void geloeschteZeileImJournal()
    {
        kleineDb();
        auftrag();
        DBase->setzeJournal(true);
        beiDialog<TfrmAuftragPferd>([&](TfrmAuftragPferd* d) {
            const auto schliesse = qScopeGuard([d] {
                if (d->isVisible()) d->reject();
            });
            d->lstvZiel->setCurrentItem(d->lstvZiel->findItems(QStringLiteral("Max"), Qt::MatchStartsWith).first());
            m_dialoge->antworten << TAntwort::Ja;
            kind<QPushButton>(d, "btnDelPosten")->click();
            kind<QPushButton>(d, "btnAbbruch")->click();
        });
        QCOMPARE(zeigeDialog(QStringLiteral("AuftragPferde"), nullptr, 30), qint64(0));
        const QString zeilen = QStringLiteral(
            "SELECT (SELECT group_concat(nid) FROM vbauftragpferd) || ' | ' || "
            "(SELECT group_concat(id) FROM verbindauftrag) || ' | ' || "
            "(SELECT rechbetrag || '/' || rechbetrag2 FROM auftrag WHERE id = 30)");
        const QString hier = feld(zeilen);
        QCOMPARE(hier, QStringLiteral("1,3 | 1 | 100.0/119.0"));
        const QString journal = DBase->journalDatei();
        DBase.reset();

        // The second computer: the same rows, before the deletion.
        QTemporaryDir anderer;
        QVERIFY(anderer.isValid());
        kleineDb(anderer.path());
        auftrag();
        QCOMPARE(feld(zeilen), QStringLiteral("1,2,3 | 1,2 | 150.0/178.5"));
        TJournalAbgleich e;
        uebernehmeJournal(*DBase, journal, {.still = true}, &e);
        QCOMPARE(e.fehler, 0);
        QCOMPARE(feld(zeilen), hier);
    }

    // "Termin" on a stored line rewrites that row's caption only: a row added
    // but not stored yet stays, and OK stores it.
    void terminBehaeltNeueZeilen()
    {
        kleineDb();
        auftrag();
        const double neuerTag = tag(2025, 3, 10);
        // The general input dialog stores the date it was given in the line.
        registriereDialog(QStringLiteral("AllgEingabe.vbauftragpferd"), TModul::Frei,
                          [neuerTag](QWidget*, qint64 nid, const QString&) -> qint64 {
                              DBase->fuehreSqlAus(QStringLiteral("UPDATE vbauftragpferd SET termin = %1 WHERE nid = %2")
                                                      .arg(neuerTag)
                                                      .arg(nid));
                              return 1;
                          });
        beiDialog<TfrmAuftragPferd>([&](TfrmAuftragPferd* d) {
            const auto schliesse = qScopeGuard([d] {
                if (d->isVisible()) d->reject();
            });
            QVERIFY(d->lstvQuelle->waehleId(3));
            d->btnHinzuClick();
            d->lstvZiel->setCurrentItem(d->lstvZiel->findItems(QStringLiteral("Bella"), Qt::MatchStartsWith).value(0));
            QVERIFY(d->lstvZiel->currentItem());
            kind<QPushButton>(d, "btnTermin")->click();
            QStringList zeilen;
            for (int i = 0; i < d->lstvZiel->topLevelItemCount(); ++i) zeilen << d->lstvZiel->topLevelItem(i)->text(0);
            zeilen.sort();
            QCOMPARE(zeilen, (QStringList{QStringLiteral("Bella - 10.03.2025"), QStringLiteral("Max - 05.03.2025"),
                                          QStringLiteral("Quirin \"Q\" - neu")}));
            QCOMPARE(d->neuePferde(), QList<int>{3});
            kind<QPushButton>(d, "btnOk")->click();
        });
        QCOMPARE(zeigeDialog(QStringLiteral("AuftragPferde"), nullptr, 30), qint64(30));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM vbauftragpferd WHERE nauftragindex = 30 AND npferdindex = 3")),
                 QStringLiteral("1"));
        QCOMPARE(feld(QStringLiteral("SELECT CAST(termin AS INTEGER) FROM vbauftragpferd WHERE nid = 1")),
                 QString::number(qint64(neuerTag)));
    }

    // OK stores each new row (the same horse twice, too), dated with the
    // working date, and rewrites the remark of the order's appointments; a
    // horse name with a double quote reaches it unchanged, escaped as HTML.
    void neueZeilenSpeichern()
    {
        kleineDb();
        auftrag();
        beiDialog<TfrmAuftragPferd>([&](TfrmAuftragPferd* d) {
            QCOMPARE(d->lstvQuelle->anzahl(), 3);
            for (int i = 0; i < 2; ++i) {
                QVERIFY(d->lstvQuelle->waehleId(3));
                d->btnHinzuClick();
            }
            QCOMPARE(d->neuePferde(), (QList<int>{3, 3}));
            QVERIFY(d->lstvZiel->findItems(QStringLiteral("Quirin \"Q\" - neu"), Qt::MatchExactly).size() == 2);
            kind<QPushButton>(d, "btnOk")->click();
        });
        QCOMPARE(zeigeDialog(QStringLiteral("AuftragPferde"), nullptr, 30), qint64(30));
        QCOMPARE(feld(QStringLiteral("SELECT COUNT(*) || '/' || CAST(MIN(termin) AS INTEGER) || '/' || CAST(MAX(termin) AS INTEGER) "
                                     "FROM vbauftragpferd WHERE npferdindex = 3")),
                 QStringLiteral("2/%1/%1").arg(qint64(tag(2025, 3, 3))));
        const QString bemerkung = feld(QStringLiteral("SELECT bemerkung FROM termine WHERE id = 50"));
        QVERIFY2(bemerkung.startsWith(QStringLiteral("Kunde => <a href=\"kunde;7\">Brandt, Claudia")), qPrintable(bemerkung));
        QVERIFY2(bemerkung.endsWith(QStringLiteral("</a><br>Pferd(e) => <a href=\"pferd;1\">Bella</a>, <a href=\"pferd;2\">Max</a>, "
                                                   "<a href=\"pferd;3\">Quirin &quot;Q&quot;</a>, <a href=\"pferd;3\">Quirin &quot;Q&quot;</a>")),
                 qPrintable(bemerkung));
    }

    // "Hufprotokoll" on a horse added but not stored yet says why it opens
    // nothing, and stores nothing early: Cancel still drops the addition.
    void protokollErstNachOk()
    {
        kleineDb();
        auftrag();
        beiDialog<TfrmAuftragPferd>([&](TfrmAuftragPferd* d) {
            QVERIFY(d->lstvQuelle->waehleId(3));
            d->btnHinzuClick();
            d->lstvZiel->setCurrentItem(d->lstvZiel->findItems(QStringLiteral("Quirin \"Q\" - neu"), Qt::MatchExactly).value(0));
            QVERIFY(d->lstvZiel->currentItem());
            kind<QPushButton>(d, "btnHufprotokoll")->click();
            kind<QPushButton>(d, "btnAbbruch")->click();
        });
        QCOMPARE(zeigeDialog(QStringLiteral("AuftragPferde"), nullptr, 30), qint64(0));
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral(
            "Das Hufprotokoll dieses Pferdes lässt sich erst öffnen, wenn es mit OK gespeichert ist.")});
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM vbauftragpferd WHERE npferdindex = 3")), QStringLiteral("0"));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindbeschlag")), QStringLiteral("0"));
    }

    // The sex a protocol holds is read in the language it was written in,
    // and a template that holds none keeps the horse's (Bella: Stute); the
    // column keeps the text the window shows.
    void geschlechtInJederSprache_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("gespeichert");  // the sex of Bella's protocol
        QTest::addColumn<int>("modus");            // 0 a new one with it as template, 1 it archived
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("neu");          // what the new protocol stores
        QTest::newRow("deutsche Vorlage, englisch") << true << "Wallach" << 0 << "Gelding" << "Gelding";
        QTest::newRow("englische Vorlage, deutsch") << false << "Gelding" << 0 << "Wallach" << "Wallach";
        QTest::newRow("leere Vorlage, deutsch") << false << "" << 0 << "Stute" << "Stute";
        QTest::newRow("leere Vorlage, englisch") << true << "" << 0 << "Mare" << "Mare";
        QTest::newRow("deutsches Protokoll, englisch") << true << "Hengst" << 1 << "Stallion" << "";
        QTest::newRow("englisches Protokoll, deutsch") << false << "Mare" << 1 << "Stute" << "";
    }
    void geschlechtInJederSprache()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, gespeichert);
        QFETCH(int, modus);
        QFETCH(QString, gezeigt);
        QFETCH(QString, neu);
        sProgPfad = testBinOrdner() + QStringLiteral("/");
        const TEnglisch sprache(englisch);
        kleineDb();
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbindbeschlag (id, pferdindex, datum, edit_huf1_4, geschlecht) "
                                           "VALUES (40, 1, 45600, 240, '%1')").arg(gespeichert));
        if (modus == 0)
            m_dialoge->antworten << TAntwort::Ja;
        beimModalenDialog<TfrmHufprotokoll>([&](TfrmHufprotokoll* d) {
            if (modus == 0)
                QTRY_COMPARE(m_dialoge->fragen.size(), 1);
            QCOMPARE(kind<QComboBox>(d, "cmbGeschlecht")->currentText(), gezeigt);
            if (modus == 0)
                kind<QPushButton>(d, "btnOK")->click();
            else
                d->reject();
        });
        THufprotokollAufruf a;
        a.modus = modus;
        a.protokoll = modus == 1 ? 40 : 0;
        a.pferd = 1;
        a.datum = tag(2025, 3, 5);
        a.herkunft = QStringLiteral("pferd;0");
        zeigeHufprotokoll(a, nullptr);
        QCOMPARE(feld(QStringLiteral("SELECT ifnull(group_concat(geschlecht), '') FROM verbindbeschlag WHERE id <> 40")), neu);
    }

    // The age is the horse window's: from the birth date, else the age
    // entered counted on by the years since it was entered, on the day of
    // the shoeing; empty when neither is known. A template's age is an
    // earlier shoeing's: it counts only where the horse's is unknown.
    void alterWieImPferdefenster_data()
    {
        QTest::addColumn<QString>("pferd");    // geburtsdatum, [Alter], alteram of Bella
        QTest::addColumn<QString>("vorlage");  // the template's age; none: no template
        QTest::addColumn<QString>("alter");
        QTest::newRow("Geburtsdatum") << "37603, NULL, NULL" << QString() << "22";
        QTest::newRow("eingetragen und weitergezählt") << "NULL, '9', 45000" << QString() << "11";
        QTest::newRow("unbekannt") << "NULL, NULL, NULL" << QString() << "";
        QTest::newRow("Vorlage von früher") << "37603, NULL, NULL" << "20" << "22";
        QTest::newRow("Vorlage, Alter unbekannt") << "NULL, NULL, NULL" << "20" << "20";
    }
    void alterWieImPferdefenster()
    {
        QFETCH(QString, pferd);
        QFETCH(QString, vorlage);
        QFETCH(QString, alter);
        kleineDb();
        DBase->fuehreSqlAus(QStringLiteral("UPDATE pferd SET (geburtsdatum, [Alter], alteram) = (%1) WHERE id = 1").arg(pferd));
        if (!vorlage.isNull()) {
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbindbeschlag (id, pferdindex, datum, edit_huf1_4, [alter]) "
                                               "VALUES (40, 1, 45600, 240, '%1')").arg(vorlage));
            m_dialoge->antworten << TAntwort::Ja;
        }
        beimModalenDialog<TfrmHufprotokoll>([&](TfrmHufprotokoll* d) {
            if (!vorlage.isNull())
                QTRY_COMPARE(m_dialoge->fragen.size(), 1);
            QCOMPARE(kind<QLineEdit>(d, "editAlter")->text(), alter);
            kind<QPushButton>(d, "btnOK")->click();
        });
        THufprotokollAufruf a;
        a.pferd = 1;
        a.datum = tag(2025, 3, 5);
        a.herkunft = QStringLiteral("pferd;0");
        zeigeHufprotokoll(a, nullptr);
        QCOMPARE(feld(QStringLiteral("SELECT ifnull([alter], '') FROM verbindbeschlag WHERE id <> 40")), alter);
    }

    // A new protocol filled from the newest one shows that one's photos until
    // it is saved; "Photo Löschen" leaves them with it.
    void vorlagenFotoBleibt()
    {
        kleineDb();
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        DBase->fuehreSqlAus(QStringLiteral(
            "INSERT INTO verbindbeschlag (id, pferdindex, datum, edit_huf1_4) VALUES (40, 1, 45600, 240)"));
        QImage bild(20, 20, QImage::Format_RGB32);
        bild.fill(Qt::green);
        QVERIFY(QDir().mkpath(fotoOrdner()));
        const QString foto = QDir(fotoOrdner()).filePath(QStringLiteral("hufpro40_a.png"));
        QVERIFY(bild.save(foto));
        m_dialoge->antworten << TAntwort::Ja;
        TfrmHufprotokoll d;
        d.nPferdID = 1;
        d.show();
        auto* fotos = kind<QListWidget>(&d, "ThumbnailList1");
        QTRY_COMPARE(fotos->count(), 1);
        fotos->setCurrentRow(0);
        kind<QPushButton>(&d, "btnPhotoLoeschen")->click();
        QVERIFY(QFile::exists(foto));
        QCOMPARE(fotos->count(), 1);
    }

    // "neu" makes the horse as the new-horse dialog does everywhere: linked
    // to the order's customer, and so is the new stable it stands in.
    void neuesPferdMitStall()
    {
        kleineDb();
        auftrag();
        beiDialog<TfrmAuftragPferd>([&](TfrmAuftragPferd* d) {
            beiDialog<TfrmPferdNeu>([](TfrmPferdNeu* neu) {
                kind<QLineEdit>(neu, "editPName")->setText(QStringLiteral("Zora"));
                kind<QPushButton>(neu, "btnMore")->click();
                kind<QLineEdit>(neu, "editStall")->setText(QStringLiteral("Hof Ahrens"));
                kind<QPushButton>(neu, "btnOk")->click();
            });
            kind<QPushButton>(d, "btnPferdNeu")->click();
            QVERIFY(d->lstvQuelle->anzahl() == 4);
            kind<QPushButton>(d, "btnAbbruch")->click();
        });
        zeigeDialog(QStringLiteral("AuftragPferde"), nullptr, 30);
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbind, pferd WHERE pferd.name = 'Zora' "
                                     "AND verbind.pferdindex = pferd.id AND verbind.besitzerindex = 7")),
                 QStringLiteral("1"));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindbesitzstall, stall WHERE stall.name = 'Hof Ahrens' "
                                     "AND verbindbesitzstall.stallindex = stall.id AND verbindbesitzstall.besitzerindex = 7")),
                 QStringLiteral("1"));
    }

    // A cash entry not stored yet: the rows go back to the cash entry dialog,
    // nothing is written here.
    void kasseNeu()
    {
        kleineDb();
        beiDialog<TfrmAuftragPferd>([&](TfrmAuftragPferd* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Pferd hinzufügen oder löschen (Kassenbuch-Eintrag, neu)"));
            QCOMPARE(d->lstvZiel->topLevelItemCount(), 1);  // Bella, chosen before
            QVERIFY(d->lstvQuelle->waehleId(2));
            d->btnHinzuClick();
            kind<QPushButton>(d, "btnOk")->click();
        });
        const auto pferde = waehleKassenPferde(7, {1}, nullptr);
        QVERIFY(pferde);
        QCOMPARE(*pferde, (QList<int>{1, 2}));
        QCOMPARE(feld(QStringLiteral("SELECT COUNT(*) FROM vbkassepferd")), QStringLiteral("0"));
    }

    // The protocol and the dialog on the demo database, as the user sees them.
    void bilder()
    {
        DBase = oeffneDemoKopie(m_ordner.path());
        const auto t = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT id FROM verbindbeschlag WHERE ifnull(eisenart_hl, '') <> '' ORDER BY datum DESC LIMIT 1"));
        QVERIFY(!t->istEnde());
        const qint64 protokoll = t->feldAlsInt64("id");
        DBase->fuehreSqlAus(QStringLiteral("UPDATE verbindbeschlag SET bemerkung = 'Hinten links Tragrand ausgebrochen, "
                                           "in 6 Wochen kontrollieren.' WHERE id = %1").arg(protokoll));
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        QImage huf(640, 480, QImage::Format_RGB32);
        huf.fill(QColor(150, 110, 70));
        const QString quelle = QDir(m_ordner.path()).filePath(QStringLiteral("Huf hinten links.jpg"));
        QVERIFY(huf.save(quelle));
        beiDialog<TfrmHufprotokoll>([&](TfrmHufprotokoll* d) {
            const auto schliesse = qScopeGuard([d] { d->reject(); });
            d->resize(1000, 620);
            QApplication::processEvents();
            PRUEFE_BILD(d, QStringLiteral("tarnisel_frmHufprotokoll_standard.png"),
                        {"editBeschlagAm", "editPPN", "cmbBehandlung", "grp_VL", "editNaechsterTermin"});
            // The photo comes through the picture dialog, which offers the
            // kinds the program reads and no others.
            m_dialoge->dateien.enqueue(quelle);
            kind<QPushButton>(d, "btnPhotoLaden")->click();
            QCOMPARE(m_dialoge->dateiFilter, bildDateiFilter());
            kind<QTabWidget>(d, "pgcProtokoll")->setCurrentIndex(1);
            PRUEFE_BILD(d, QStringLiteral("tarnisel_frmHufprotokoll_erweitert.png"), {"Memo2", "ThumbnailList1"});
        });
        THufprotokollAufruf a;
        a.modus = 1;
        a.protokoll = protokoll;
        zeigeHufprotokoll(a, nullptr);
        const auto auftrag = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT nauftragindex, COUNT(*) AS n FROM vbauftragpferd WHERE npferdindex > 0 GROUP BY nauftragindex "
            "HAVING n > 1 LIMIT 1"));
        QVERIFY(!auftrag->istEnde());
        beiDialog<TfrmAuftragPferd>([&](TfrmAuftragPferd* d) {
            const auto schliesse = qScopeGuard([d] { d->reject(); });
            d->resize(560, 360);
            QApplication::processEvents();
            QVERIFY(d->lstvZiel->topLevelItemCount() > 1);
            QVERIFY(d->lstvQuelle->anzahl() > 0);
            PRUEFE_BILD(d, QStringLiteral("tarnisel_frmAuftragPferd.png"), {"lstvZiel", "lstvQuelle"});
        });
        zeigeAuftragPferde(auftrag->feldAlsInt64("nauftragindex"), nullptr);
    }
};

TARNISEL_TEST_MAIN(TestHufprotokollUi)
#include "tst_hufprotokollui.moc"
