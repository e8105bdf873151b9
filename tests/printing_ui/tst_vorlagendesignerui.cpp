// The template designer behind the print dialog's "Layout" button: opened on
// the working copy of the invoice template, a label dragged to another place
// and another one renamed (after the question that names what the program
// prints there), saved, printed as PDF: the PDF shows both changes;
// "Original kopieren" brings the shipped template back. Bands and
// components added, resized and deleted through the window, and the question
// about unsaved changes when it closes.
#include "../printing/RechnungTestHilfe.h"
#include "TestOrdner.h"
#include "../printing/ReportTestHilfe.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "TestMaus.h"
#include "TestWidgets.h"
#include "uDesignerSzene.h"
#include "uDruckFormulare.h"
#include "uDruckFunctions.h"
#include "uDruckLauf.h"
#include "uReportDrucker.h"
#include "uReportSeiten.h"
#include "ufrmDrucken.h"
#include "ufrmReportVorschau.h"
#include "ufrmVorlagenDesigner.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

void maus(QWidget* ziel, QEvent::Type art, QPoint punkt)
{
    QMouseEvent e(art, punkt, ziel->mapToGlobal(punkt), Qt::LeftButton,
                  art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &e);
}

// Drags on the page from one scene point to another, as the mouse does.
void ziehe(TfrmVorlagenDesigner& d, QPointF von, QPointF nach)
{
    QWidget* flaeche = d.ansicht().viewport();
    const QPoint a = d.ansicht().mapFromScene(von);
    const QPoint b = d.ansicht().mapFromScene(nach);
    maus(flaeche, QEvent::MouseButtonPress, a);
    bewegeMaus(flaeche, a + (b - a) / 2, true);
    bewegeMaus(flaeche, b, true);
    maus(flaeche, QEvent::MouseButtonRelease, b);
    // The scene hands a finished drag over once its mouse handler returned.
    QCoreApplication::processEvents();
}

QAction* aktion(QWidget& w, const char* name)
{
    return w.findChild<QAction*>(QLatin1String(name));
}

// The left edge of the first word of a PDF page, in points, as pdftotext
// places it; -1 when the word is missing.
double linksVon(const QString& pdf, const QString& wort)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression muster(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>").arg(QRegularExpression::escape(wort)));
    const QRegularExpressionMatch m = muster.match(html);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

}  // namespace

class TestVorlagenDesignerUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TDBase& db() { return *DBase; }

    TDruckAnfrage rechnungsAnfrage(qint64 auftrag)
    {
        TDruckAnfrage a;
        a.druckTyp = 5;
        a.formular = 7;
        a.auftraege.push_back({auftrag, QStringLiteral("Rechnung")});
        return a;
    }

    QString arbeitsKopie() const { return sDatenPfad + QStringLiteral("reports/lstRechnung.qr2"); }

    // What the test does in the designer the print dialog opened.
    std::function<void(TfrmVorlagenDesigner&)> m_imDesigner;
    bool m_designerGeoeffnet = false;

    // The wait for the designer, for a test to disarm where none opens.
    TDialogWarte oeffneDesignerAus(TfrmDrucken& druck)
    {
        m_designerGeoeffnet = false;
        TDialogWarte warte = beimModalenDialog<TfrmVorlagenDesigner>([this](TfrmVorlagenDesigner* d) {
            m_designerGeoeffnet = true;
            m_imDesigner(*d);
            d->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->click();
        });
        druck.findChild<QPushButton*>(QStringLiteral("btnLayout"))->click();
        return warte;
    }

private Q_SLOTS:
    void init()
    {
        DBase.reset();
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneDemoKopie(m_ordner.path());
        legeDruckKatalogAn(db());
        ladeDemoMandant(db());
        QDir(sDatenPfad + QStringLiteral("reports")).removeRecursively();
        QDir(m_ordner.filePath(QStringLiteral("PDF"))).removeRecursively();
        setzeDruckerQuelle({QStringLiteral("Büro-Laser")}, [](const QString&) { return std::make_unique<QPrinter>(); });
        TfrmDrucken::setzeVorschau([](const TReportDokument&, int) {});
        installiereTestDialoge();
    }
    void cleanup()
    {
        setzeDruckerQuelle({}, {});
        TfrmDrucken::setzeVorschau({});
    }
    void cleanupTestCase() { DBase.reset(); }

    void rechnungGestaltenUndDrucken()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        TfrmDrucken druck(rechnungsAnfrage(r.auftrag));
        TTestDialoge& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);  // rename a component the invoice filler writes
        bool fertig = false;
        m_imDesigner = [&](TfrmVorlagenDesigner& d) {
            d.resize(1400, 1000);
            d.setzeZoom(0.9);
            QCoreApplication::processEvents();
            QVERIFY(d.windowTitle().contains(QStringLiteral("lstRechnung.qr2")));
            QCOMPARE(d.entwurf().pfad(), arbeitsKopie());
            // The invoice as it prints: its bands and every component.
            QCOMPARE(d.entwurf().vorlage().baender.size(), ladeVorlage(arbeitsKopie()).vorlage->baender.size());
            for (const QString& n : komponentenNamen(d.entwurf().vorlage())) QVERIFY2(d.szene().komponentenElement(n), qPrintable(n));
            // Bands that grow with their content, stored without a height of
            // their own, show as tall as their components reach: none lies
            // over the next band.
            const auto& baender = d.entwurf().vorlage().baender;
            for (int i = 0; i < int(baender.size()); ++i)
                for (const TKomponente& k : baender[size_t(i)].dehnen ? baender[size_t(i)].komponenten
                                                                      : std::vector<TKomponente>{})
                    QVERIFY2(d.szene().bandOben(i) + mmZuPunkte(k.rechteck.bottom()) <= d.szene().bandOben(i + 1) + 0.01,
                             qPrintable(k.name));
            d.waehleKomponente(QStringLiteral("qrLabel52"));
            const QStringList maengel = pruefeBild(&d, QStringLiteral("tarnisel_designer.png"),
                                                   {"viewSeite", "edtName", "lblArt", "lblVerwendung", "spnX", "spnY",
                                                    "cmbSchrift", "spnGroesse", "btnFarbe", "cmbAusrichtung", "grpBand"});
            QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QLatin1Char('\n'))));
            QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblVerwendung"))->text(),
                     QStringLiteral("Das Programm füllt sie beim Druck: Belegart und Nummer als Überschrift"));

            // Drag the greeting 30 mm to the right: a click selects it, the
            // drag moves it.
            QGraphicsItem* gruss = d.szene().komponentenElement(QStringLiteral("lblGruss"));
            const QPointF mitte = gruss->sceneBoundingRect().center();
            const QPointF griffpunkt(gruss->scenePos().x() + mmZuPunkte(10), gruss->scenePos().y() + mmZuPunkte(2));
            ziehe(d, griffpunkt, griffpunkt);
            QCOMPARE(d.gewaehlteKomponente(), QStringLiteral("lblGruss"));
            ziehe(d, griffpunkt, griffpunkt + QPointF(mmZuPunkte(30), 0));
            const TKomponente* k = d.entwurf().komponente(QStringLiteral("lblGruss"));
            QCOMPARE(k->rechteck.x(), 50.0);
            QCOMPARE(k->rechteck.y(), 2.5);  // unchanged by the drag
            QCOMPARE(d.findChild<QDoubleSpinBox*>(QStringLiteral("spnX"))->value(), 50.0);
            Q_UNUSED(mitte);

            // The info line gets a text and a name of its own.
            d.waehleKomponente(QStringLiteral("qrLabel127"));
            d.findChild<QPlainTextEdit*>(QStringLiteral("edtText"))->setPlainText(QStringLiteral("Eigene Zeile"));
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("edtName"));
            name->setText(QStringLiteral("lblEigeneZeile"));
            Q_EMIT name->editingFinished();
            QCOMPARE(dialoge.fragen.size(), 1);
            QVERIFY2(dialoge.fragen.front().contains(QStringLiteral("qrLabel127: Infozeile oder Lieferdatum")),
                     qPrintable(dialoge.fragen.front()));
            QCOMPARE(d.gewaehlteKomponente(), QStringLiteral("lblEigeneZeile"));

            // Undo and redo the rename.
            aktion(d, "actRueckgaengig")->trigger();
            QVERIFY(d.entwurf().komponente(QStringLiteral("qrLabel127")));
            aktion(d, "actWiederholen")->trigger();
            QVERIFY(d.entwurf().komponente(QStringLiteral("lblEigeneZeile")));
            QVERIFY(aktion(d, "actSpeichern")->isEnabled());
            aktion(d, "actSpeichern")->trigger();
            QVERIFY(!aktion(d, "actSpeichern")->isEnabled());
            fertig = true;
        };
        oeffneDesignerAus(druck);
        QVERIFY(m_designerGeoeffnet);
        QVERIFY(fertig);
        QCOMPARE(dialoge.fragen.size(), 1);  // saved: closing asked nothing

        // The saved template loads in the report layer and prints the change.
        TVorlageErgebnis gespeichert = ladeVorlage(arbeitsKopie());
        QVERIFY2(gespeichert, qPrintable(gespeichert.fehler));
        TDruckAuftragsDaten auftrag;
        auftrag.formular = 7;
        auftrag.ausgabe = TAusgabeArt::Pdf;
        auftrag.titel = QStringLiteral("Rechnung");
        auftrag.vorlage = vorlagenPfad(db(), 7, false, rechnungsAnfrage(r.auftrag).auftraege);
        QCOMPARE(auftrag.vorlage, arbeitsKopie());
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), rechnungsAnfrage(r.auftrag), auftrag, {});
        QVERIFY(e.ausgegeben);
        QCOMPARE(e.dateien.size(), 1);
        const QString text = pdfText(e.dateien.front());
        QVERIFY(text.contains(QStringLiteral("Eigene Zeile")));
        QVERIFY(text.contains(QStringLiteral("Vielen Dank für Ihren Auftrag!")));
        // Left margin 5 mm, the band's 50 mm: 55 mm = 155.9 pt.
        QVERIFY2(qAbs(linksVon(e.dateien.front(), QStringLiteral("Vielen")) - 155.9) < 2,
                 qPrintable(QString::number(linksVon(e.dateien.front(), QStringLiteral("Vielen")))));

        // "Original kopieren" brings the shipped template back.
        dialoge.antworten.enqueue(TAntwort::Ja);
        druck.findChild<QPushButton*>(QStringLiteral("btnOriginal"))->click();
        QCOMPARE(liesDatei(arbeitsKopie()), liesDatei(testBinOrdner() + QStringLiteral("/reports/original/lstRechnung.qr2")));
    }

    void ohneFormularKeinDesigner()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        TDruckAnfrage a;
        a.druckTyp = 4;
        TfrmDrucken druck(a);
        druck.findChild<QPushButton*>(QStringLiteral("btnLayout"))->click();
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Wählen Sie ein Formular aus")});
    }

    // "&Layout" shapes the template the outputs print from, also while
    // "Original zeigen" is ticked: the installed original stays as shipped.
    void designerImmerMitArbeitskopie()
    {
        TDruckAnfrage a;
        a.druckTyp = 2;
        a.formular = 2;
        TfrmDrucken druck(a);
        druck.findChild<QCheckBox*>(QStringLiteral("chkOriginal"))->setChecked(true);
        const QString kopie = sDatenPfad + QStringLiteral("reports/lstBesitzer.qr2");
        QString geoeffnet;
        m_imDesigner = [&geoeffnet](TfrmVorlagenDesigner& d) { geoeffnet = d.entwurf().pfad(); };
        oeffneDesignerAus(druck);
        QVERIFY(m_designerGeoeffnet);
        QCOMPARE(geoeffnet, kopie);
        QVERIFY(QFileInfo::exists(kopie));
    }

    void kaputteVorlageWirdGemeldet()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        schreibeDatei(arbeitsKopie(), "TARNISEL-VORLAGE 1\nband art=nirgends hoehe=5\n");
        TfrmDrucken druck(rechnungsAnfrage(legeDemoRechnungAn(db()).auftrag));
        druck.findChild<QPushButton*>(QStringLiteral("btnLayout"))->click();
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY2(dialoge.meldungen.front().text.contains(QStringLiteral("Unbekannte Bandart")),
                 qPrintable(dialoge.meldungen.front().text));
    }

    // The working copy the designer is to open cannot be made (a full disk):
    // the message names it with the reason, and no designer opens.
    void designerOhneArbeitskopie()
    {
        TKleinePlatte platte(sDatenPfad + QStringLiteral("reports"));
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        platte.fuelle();
        TTestDialoge& dialoge = installiereTestDialoge();
        TfrmDrucken druck(rechnungsAnfrage(legeDemoRechnungAn(db()).auftrag));
        m_imDesigner = [](TfrmVorlagenDesigner&) {};
        TDialogWarte warte = oeffneDesignerAus(druck);
        // None opens, and none the later tests open is taken for this one.
        QVERIFY(warte.wartet());
        warte.entwaffne();
        QVERIFY(!warte.wartet());
        QVERIFY(!m_designerGeoeffnet);
        QCOMPARE(dialoge.texte().size(), 1);
        QVERIFY2(dialoge.texte().first().startsWith(
                     QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.").arg(arbeitsKopie())),
                 qPrintable(dialoge.texte().first()));
    }

    // A template that is not loaded reads the same in the designer as when
    // printing: a file read that holds no template of ours with the print's
    // sentence and the reason, a refused file with the refusal that names it.
    void nichtGeladenWieBeimDruck_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("keine Vorlage") << QByteArray("object QuickRep1: TQuickRep\n")
                                       << "Kann Formular \"{pfad}\" nicht laden (QReportDesigner).\n";
        QTest::newRow("fehlt") << QByteArray() << "Das Formular kann nicht geladen werden.\nDie Datei {pfad} wurde nicht gefunden.";
    }
    void nichtGeladenWieBeimDruck()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, anfang);
        const QString pfad = arbeitsKopie();
        if (!inhalt.isEmpty()) schreibeDatei(pfad, inhalt);
        TTestDialoge& dialoge = installiereTestDialoge();
        zeigeVorlagenDesigner(pfad, 7, nullptr);
        QVERIFY(!TReport::lade(pfad));
        QCOMPARE(dialoge.texte().size(), 2);
        QCOMPARE(dialoge.texte().at(0), dialoge.texte().at(1));
        QVERIFY2(dialoge.texte().at(0).startsWith(anfang.replace(QStringLiteral("{pfad}"), pfad)),
                 qPrintable(dialoge.texte().at(0)));
    }

    void baenderUndKomponenten()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        const QString pfad = m_ordner.filePath(QStringLiteral("stall.qr2"));
        QFile::remove(pfad);
        QVERIFY(QFile::copy(testQuellOrdner() + QStringLiteral("/reports/original/lstStall.qr2"), pfad));
        TVorlageErgebnis v = ladeVorlage(pfad);
        QVERIFY(v);
        TfrmVorlagenDesigner d(*v.vorlage, pfad, vertragDesFormulars(3));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));

        // A click left of the page, on the caption of the detail band,
        // selects the band; its lower edge dragged makes it 4 mm taller.
        TDesignerSzene& s = d.szene();
        const double detailOben = s.bandOben(2);
        ziehe(d, QPointF(-mmZuPunkte(10), detailOben + mmZuPunkte(3)), QPointF(-mmZuPunkte(10), detailOben + mmZuPunkte(3)));
        QCOMPARE(d.gewaehltesBand(), 2);
        QVERIFY(d.gewaehlteKomponente().isEmpty());
        const double unten = s.bandOben(3);
        ziehe(d, QPointF(mmZuPunkte(100), unten), QPointF(mmZuPunkte(100), unten + mmZuPunkte(4)));
        QCOMPARE(d.entwurf().vorlage().baender[2].hoehe, 9.5);
        QCOMPARE(d.findChild<QDoubleSpinBox*>(QStringLiteral("spnBandHoehe"))->value(), 9.5);

        // A new label goes into the selected band; resized at its corner.
        aktion(d, "actLabel")->trigger();
        QCOMPARE(d.gewaehlteKomponente(), QStringLiteral("lblFrei1"));
        QCOMPARE(d.entwurf().finde(QStringLiteral("lblFrei1")).band, 2);
        QGraphicsItem* neu = s.komponentenElement(QStringLiteral("lblFrei1"));
        const QPointF ecke = neu->scenePos() + QPointF(mmZuPunkte(40), mmZuPunkte(5));
        ziehe(d, ecke, ecke + QPointF(mmZuPunkte(10), mmZuPunkte(1)));
        QCOMPARE(d.entwurf().komponente(QStringLiteral("lblFrei1"))->rechteck.size(), QSizeF(50, 6));

        // Every kind can be added; the picture comes from a file into the template.
        for (const char* a : {"actMemo", "actRichText", "actBild", "actForm"}) aktion(d, a)->trigger();
        QCOMPARE(d.gewaehlteKomponente(), QStringLiteral("shpFrei1"));
        d.waehleKomponente(QStringLiteral("imgFrei1"));
        QImage bild(40, 20, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        const QString bildDatei = m_ordner.filePath(QStringLiteral("logo.png"));
        QVERIFY(bild.save(bildDatei));
        dialoge.dateien.enqueue(bildDatei);
        d.findChild<QPushButton*>(QStringLiteral("btnBild"))->click();
        QCOMPARE(d.entwurf().komponente(QStringLiteral("imgFrei1"))->bild.size(), QSize(40, 20));

        // Deleting a column the list fills asks; "Nein" keeps it.
        d.waehleKomponente(QStringLiteral("QRLabel2"));
        dialoge.antworten.enqueue(TAntwort::Nein);
        aktion(d, "actLoeschen")->trigger();
        QVERIFY(d.entwurf().komponente(QStringLiteral("QRLabel2")));
        QVERIFY(dialoge.fragen.back().contains(QStringLiteral("QRLabel2: Name des Stalls")));
        d.waehleKomponente(QStringLiteral("lblFrei1"));
        aktion(d, "actLoeschen")->trigger();
        QVERIFY(!d.entwurf().komponente(QStringLiteral("lblFrei1")));

        // A summary band after the detail, then removed again.
        d.waehleBand(2);
        d.findChild<QAction*>(QStringLiteral("actBand_zusammenfassung"))->trigger();
        QCOMPARE(d.entwurf().vorlage().baender[3].art, TBandArt::Zusammenfassung);
        QCOMPARE(d.gewaehltesBand(), 3);
        aktion(d, "actBandLoeschen")->trigger();
        QCOMPARE(d.entwurf().vorlage().baender[3].art, TBandArt::Seitenfuss);

        // Closing asks about the changes: cancel stays, yes saves.
        const QByteArray vorher = liesDatei(pfad);
        dialoge.antworten.enqueue(TAntwort::Abbrechen);
        d.reject();
        QVERIFY(d.isVisible());
        QCOMPARE(liesDatei(pfad), vorher);
        dialoge.antworten.enqueue(TAntwort::Ja);
        d.reject();
        QVERIFY(!d.isVisible());
        QVERIFY(dialoge.fragen.contains(QStringLiteral("Möchten Sie die Änderungen speichern?")));
        TVorlageErgebnis gespeichert = ladeVorlage(pfad);
        QVERIFY2(gespeichert, qPrintable(gespeichert.fehler));
        QCOMPARE(gespeichert.vorlage->baender[2].hoehe, 9.5);
        QVERIFY(!gespeichert.vorlage->baender[2].komponenten.empty());
        QCOMPARE(komponentenNamen(*gespeichert.vorlage).filter(QStringLiteral("Frei")),
                 (QStringList{QStringLiteral("memFrei1"), QStringLiteral("rtfFrei1"), QStringLiteral("imgFrei1"),
                              QStringLiteral("shpFrei1")}));
    }

    // A list template shows for each component what its filler writes there,
    // in full beside the page.
    void listenVorlageZeigtWasDasProgrammFuellt_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<QString>("komponente");
        QTest::addColumn<QString>("verwendung");
        QTest::newRow("Adressen") << 2 << QStringLiteral("QRLabel7") << QStringLiteral("Telefon des Kunden");
        QTest::newRow("Hufprotokoll") << 16 << QStringLiteral("qrImage3") << QStringLiteral("Foto 3 des Hufprotokolls");
        QTest::newRow("fällige Beschläge")
            << 24 << QStringLiteral("QRLabel14")
            << QStringLiteral("Telefon des Stalls, ohne Telefon das Mobiltelefon des Ansprechpartners");
    }
    void listenVorlageZeigtWasDasProgrammFuellt()
    {
        QFETCH(int, formular);
        QFETCH(QString, komponente);
        QFETCH(QString, verwendung);
        const QString pfad = m_ordner.filePath(vorlagenName(formular) + QStringLiteral(".qr2"));
        QFile::remove(pfad);
        QVERIFY(QFile::copy(testQuellOrdner() + QStringLiteral("/reports/original/") + vorlagenName(formular)
                                + QStringLiteral(".qr2"),
                            pfad));
        TVorlageErgebnis v = ladeVorlage(pfad);
        QVERIFY(v);
        TfrmVorlagenDesigner d(*v.vorlage, pfad, vertragDesFormulars(formular));
        d.resize(1400, 1000);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.waehleKomponente(komponente);
        QCOMPARE(d.gewaehlteKomponente(), komponente);
        PRUEFE_BILD(&d, QStringLiteral("tarnisel_designer_liste%1.png").arg(formular),
                    {"viewSeite", "edtName", "lblArt", "lblVerwendung"});
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblVerwendung"))->text(),
                 QStringLiteral("Das Programm füllt sie beim Druck: ") + verwendung);
    }

    void vorschauOeffnetDenDesigner()
    {
        TReportDokument dokument;
        dokument.seiten.resize(1);
        dokument.seiten[0].groesse = QSizeF(mmZuPunkte(210), mmZuPunkte(297));
        TfrmReportVorschau v(dokument);
        auto* layout = v.findChild<QToolButton*>(QStringLiteral("btnLayout"));
        QVERIFY(!layout->isEnabled());
        int geoeffnet = 0;
        v.setzeLayout([&] { ++geoeffnet; });
        QVERIFY(layout->isEnabled());
        layout->click();
        QCOMPARE(geoeffnet, 1);
    }
};

TARNISEL_TEST_MAIN(TestVorlagenDesignerUi)
#include "tst_vorlagendesignerui.moc"
