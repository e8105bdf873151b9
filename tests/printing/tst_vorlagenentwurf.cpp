// Editing a template as the designer does it, without a window: every change
// one undo step (typing merged), components moved between bands, names kept
// unique and valid, and no name a filler writes lost without a question that
// names its use.
#include "TestDateien.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "uVorlagenEntwurf.h"

#include <QTemporaryDir>

namespace {

// The horse list's contract: QRLabel1 is the number of the horse.
TVorlage kleineVorlage()
{
    // The template has two bands and three components: index 0 is the page header holding lblFix,
    // and index 1 is the detail band holding QRLabel1 and QRLabel2 in that order. The tests
    // address bands and names by these indices.
    const QByteArray text = "TARNISEL-VORLAGE 1\n"
                            "seite format=A4 ausrichtung=hoch rand=10,10,10,10\n"
                            "band art=seitenkopf hoehe=20 name=Kopf\n"
                            "label name=lblFix x=0 y=0 b=50 h=6 text=\"Pferde-Liste\"\n"
                            "band art=detail hoehe=6\n"
                            "label name=QRLabel1 x=0 y=0 b=12 h=5\n"
                            "label name=QRLabel2 x=12 y=0 b=40 h=5\n";
    TVorlageErgebnis e = liesVorlage(text);
    // This uses qFatal, not QVERIFY, because the helper returns a value; a template that does not
    // read would make every test meaningless.
    if (!e) qFatal("%s", qPrintable(e.fehler));
    return *e.vorlage;
}

// Returns the names of one band joined by commas in their order, or an empty string for an empty
// band; band must be a valid index.
QString imBand(const TVorlage& v, int band)
{
    QStringList r;
    for (const TKomponente& k : v.baender[size_t(band)].komponenten) r << k.name;
    return r.join(QLatin1Char(','));
}

}  // namespace

// m_ordner lives as long as the test object and is shared by all its tests; the designers take
// their file path v.qr2 from it.
class TestVorlagenEntwurf : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    // Builds a designer on a fresh copy of kleineVorlage with the lstPferde contract. The contract
    // gives uses such as QRLabel1: Nummer des Pferdes and QRLabel2: Name des Pferdes, and the
    // questions before renaming or deleting rest on it.
    TVorlagenEntwurf entwurf() { return TVorlagenEntwurf(kleineVorlage(), m_ordner.filePath(QStringLiteral("v.qr2")), vorlagenVertrag(QStringLiteral("lstPferde"))); }

private Q_SLOTS:
    // Before every test the recording dialogs are installed: questions take their answers from the
    // queue antworten and are kept in fragen, and warnings are kept in meldungen. Tests that look
    // at them call it again to get the record.
    void init() { installiereTestDialoge(); }

    void einfuegenRueckgaengigWiederholen()
    {
        TVorlagenEntwurf e(kleineVorlage(), m_ordner.filePath(QStringLiteral("v.qr2")), vorlagenVertrag(QStringLiteral("lstPferde")));
        int meldungen = 0;
        // Counts every geaendert signal for the check at the end.
        connect(&e, &TVorlagenEntwurf::geaendert, this, [&] { ++meldungen; });
        const QString neu = e.fuegeKomponenteHinzu(TKomponentenArt::Memo, 1, QPointF(60, 0.5));
        // A new memo is named memFrei with the first free number.
        QCOMPARE(neu, QStringLiteral("memFrei1"));
        // It is placed at the end of its band, with its top left at the given point.
        QCOMPARE(imBand(e.vorlage(), 1), QStringLiteral("QRLabel1,QRLabel2,memFrei1"));
        QCOMPARE(e.komponente(neu)->rechteck.topLeft(), QPointF(60, 0.5));
        QVERIFY(e.istGeaendert());
        // The second memo is in band 0 yet takes number 2: numbers are counted over the whole
        // template, not per band.
        QCOMPARE(e.fuegeKomponenteHinzu(TKomponentenArt::Memo, 0, QPointF()), QStringLiteral("memFrei2"));
        e.schritte().undo();
        e.schritte().undo();
        QCOMPARE(imBand(e.vorlage(), 1), QStringLiteral("QRLabel1,QRLabel2"));
        // After both undos the template is back at its loaded state and counts as unchanged.
        QVERIFY(!e.istGeaendert());
        e.schritte().redo();
        QCOMPARE(imBand(e.vorlage(), 1), QStringLiteral("QRLabel1,QRLabel2,memFrei1"));
        // Five signals: two insertions, two undos and one redo, one signal each.
        QCOMPARE(meldungen, 5);
        // Band 7 does not exist, so no component is added and the name is empty.
        QCOMPARE(e.fuegeKomponenteHinzu(TKomponentenArt::Label, 7, QPointF()), QString());
    }

    void verschiebenInEinAnderesBand()
    {
        TVorlagenEntwurf e = entwurf();
        TKomponente k = *e.komponente(QStringLiteral("lblFix"));
        k.rechteck.moveTo(30, 1);
        k.text = QStringLiteral("Pferde");
        // The name is given in another case and is still found; the last argument is the band to
        // move to.
        QVERIFY(e.aendereKomponente(QStringLiteral("lblfix"), k, 1));
        QCOMPARE(imBand(e.vorlage(), 0), QString());
        // The moved component goes to the end of band 1, and band 0 is left empty.
        QCOMPARE(imBand(e.vorlage(), 1), QStringLiteral("QRLabel1,QRLabel2,lblFix"));
        // The position comes from the changed rectangle, and the size of 50 by 6 is kept from
        // lblFix.
        QCOMPARE(e.komponente(QStringLiteral("lblFix"))->rechteck, QRectF(30, 1, 50, 6));
        e.schritte().undo();
        // One undo restores both the band and the text, so the move and the edit are a single
        // step.
        QCOMPARE(imBand(e.vorlage(), 0), QStringLiteral("lblFix"));
        QCOMPARE(e.komponente(QStringLiteral("lblFix"))->text, QStringLiteral("Pferde-Liste"));
        QVERIFY(!e.aendereKomponente(QStringLiteral("fehlt"), k));
    }

    void tippenIstEinSchritt()
    {
        TVorlagenEntwurf e = entwurf();
        TKomponente k = *e.komponente(QStringLiteral("lblFix"));
        // The three typing calls pass 7 as their fourth argument and become one undo step. The
        // bold change is passed without it and makes a second step, so the count is 2.
        for (const QString& t : {QStringLiteral("P"), QStringLiteral("Pf"), QStringLiteral("Pfe")}) {
            k.text = t;
            e.aendereKomponente(QStringLiteral("lblFix"), k, -1, 7);
        }
        k.schrift.fett = true;
        e.aendereKomponente(QStringLiteral("lblFix"), k);
        QCOMPARE(e.schritte().count(), 2);
        e.schritte().undo();
        // The first undo takes back only the bold change and keeps the last typed text.
        QCOMPARE(e.komponente(QStringLiteral("lblFix"))->text, QStringLiteral("Pfe"));
        QVERIFY(!e.komponente(QStringLiteral("lblFix"))->schrift.fett);
        e.schritte().undo();
        // The second undo takes back all three typing changes at once.
        QCOMPARE(e.komponente(QStringLiteral("lblFix"))->text, QStringLiteral("Pferde-Liste"));
    }

    void umbenennen_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<bool>("ja");          // the answer to the question, when one comes
        QTest::addColumn<bool>("umbenannt");
        QTest::addColumn<QString>("gefragt");  // the use the question names; empty: no question
        QTest::addColumn<QString>("warnung");  // part of the warning; empty: none
        QTest::newRow("frei") << "lblFix" << "lblTitel" << true << true << "" << "";
        QTest::newRow("leer") << "lblFix" << "" << true << false << "" << "Buchstaben";
        QTest::newRow("Ziffer vorn") << "lblFix" << "1Titel" << true << false << "" << "Buchstaben";
        QTest::newRow("Leerzeichen") << "lblFix" << "lbl Titel" << true << false << "" << "Buchstaben";
        // qrlabel2 is taken because QRLabel2 exists; names clash regardless of case.
        QTest::newRow("vergeben") << "lblFix" << "qrlabel2" << true << false << "" << "\"qrlabel2\" ist schon vergeben";
        // Changing only the case of a component's own name is allowed, and it still makes one undo
        // step because alt and neu differ.
        QTest::newRow("nur Groß/Klein") << "QRLabel1" << "qrLabel1" << true << true << "" << "";
        // QRLabel1 is in the contract, so a question comes; when the answer is no, nothing
        // changes.
        QTest::newRow("Vertrag, nein") << "QRLabel1" << "lblId" << false << false << "Nummer des Pferdes" << "";
        QTest::newRow("Vertrag, ja") << "QRLabel1" << "lblId" << true << true << "Nummer des Pferdes" << "";
    }
    void umbenennen()
    {
        QFETCH(QString, alt);
        QFETCH(QString, neu);
        QFETCH(bool, ja);
        QFETCH(bool, umbenannt);
        QFETCH(QString, gefragt);
        QFETCH(QString, warnung);
        TTestDialoge& d = installiereTestDialoge();
        // An answer is queued only for the rows that expect a question.
        if (!gefragt.isEmpty()) d.antworten.enqueue(ja ? TAntwort::Ja : TAntwort::Nein);
        TVorlagenEntwurf e = entwurf();
        QCOMPARE(e.benenneUm(alt, neu), umbenannt);
        QCOMPARE(d.fragen.size(), gefragt.isEmpty() ? 0 : 1);
        if (!gefragt.isEmpty()) {
            // The question quotes the old name with its use and says that it is about renaming.
            QVERIFY2(d.fragen.front().contains(alt + QStringLiteral(": ") + gefragt), qPrintable(d.fragen.front()));
            QVERIFY(d.fragen.front().contains(QStringLiteral("umbenennen")));
        }
        QCOMPARE(d.meldungen.size(), warnung.isEmpty() ? 0 : 1);
        if (!warnung.isEmpty()) QVERIFY2(d.meldungen.front().text.contains(warnung), qPrintable(d.meldungen.front().text));
        // The lookup ignores case, so the stored name is compared as well; this tells a case-only
        // rename apart from no rename at all.
        QCOMPARE(e.komponente(neu) != nullptr && e.komponente(neu)->name == neu, umbenannt);
        // A rename that is done makes one undo step; a refused one makes none.
        QCOMPARE(e.schritte().count(), umbenannt && alt != neu ? 1 : 0);
    }

    void loeschenFragtBeiVertragsNamen()
    {
        TTestDialoge& d = installiereTestDialoge();
        TVorlagenEntwurf e = entwurf();
        // lblFix is not in the contract, so it is deleted without a question.
        QVERIFY(e.loescheKomponente(QStringLiteral("lblFix")));
        QVERIFY(d.fragen.isEmpty());
        d.antworten.enqueue(TAntwort::Nein);
        // QRLabel2 is in the contract: with the answer no, the deletion is refused and the
        // component stays.
        QVERIFY(!e.loescheKomponente(QStringLiteral("QRLabel2")));
        QVERIFY(e.komponente(QStringLiteral("QRLabel2")));
        QVERIFY(d.fragen.back().contains(QStringLiteral("QRLabel2: Name des Pferdes")));
        d.antworten.enqueue(TAntwort::Ja);
        QVERIFY(e.loescheKomponente(QStringLiteral("QRLabel2")));
        QVERIFY(!e.komponente(QStringLiteral("QRLabel2")));
        // There are two steps: the deletion of lblFix and the accepted deletion of QRLabel2. The
        // refused attempt adds none.
        QCOMPARE(e.schritte().count(), 2);
        e.schritte().undo();
        // One undo brings QRLabel2 back to its old place in band 1.
        QCOMPARE(imBand(e.vorlage(), 1), QStringLiteral("QRLabel1,QRLabel2"));
    }

    void baender()
    {
        TTestDialoge& d = installiereTestDialoge();
        TVorlagenEntwurf e = entwurf();
        // A page footer is appended after the two bands, at index 2.
        QCOMPARE(e.fuegeBandHinzu(TBandArt::Seitenfuss), 2);
        // Given 0, the column header goes in just after band 0, at index 1, so the detail band
        // moves to 2 and the footer to 3.
        QCOMPARE(e.fuegeBandHinzu(TBandArt::Spaltenkopf, 0), 1);
        QCOMPARE(e.vorlage().baender[1].art, TBandArt::Spaltenkopf);
        QCOMPARE(e.vorlage().baender[3].art, TBandArt::Seitenfuss);
        TBand b = e.vorlage().baender[2];
        b.hoehe = 8.5;
        b.dehnen = true;
        // Changing a band's height and stretching keeps its components.
        QVERIFY(e.aendereBand(2, b));
        QCOMPARE(e.vorlage().baender[2].hoehe, 8.5);
        QCOMPARE(imBand(e.vorlage(), 2), QStringLiteral("QRLabel1,QRLabel2"));
        b.hoehe = -1;
        // A negative height is refused.
        QVERIFY(!e.aendereBand(2, b));
        // The detail band holds what the fillers write: asked, refused, kept.
        d.antworten.enqueue(TAntwort::Nein);
        // The question lists every contract name in the band, each with its use.
        QVERIFY(!e.loescheBand(2));
        QVERIFY(d.fragen.back().contains(QStringLiteral("QRLabel1: Nummer des Pferdes")));
        QVERIFY(d.fragen.back().contains(QStringLiteral("QRLabel2: Name des Pferdes")));
        QCOMPARE(e.vorlage().baender.size(), size_t(4));
        // Band 1, the column header, holds nothing, so it is deleted without a question and the
        // question count stays 1.
        QVERIFY(e.loescheBand(1));  // empty: no question
        QCOMPARE(d.fragen.size(), 1);
        QCOMPARE(e.vorlage().baender.size(), size_t(3));
        e.schritte().undo();
        // The undo puts the column header back at index 1.
        QCOMPARE(e.vorlage().baender[1].art, TBandArt::Spaltenkopf);
    }

    void speichernUndWiederLaden()
    {
        TVorlagenEntwurf e = entwurf();
        TKomponente k = *e.komponente(QStringLiteral("QRLabel2"));
        k.rechteck.moveTo(20, 0.5);
        k.schrift.kursiv = true;
        k.farbe = 0x0000FF;
        e.aendereKomponente(QStringLiteral("QRLabel2"), k);
        QString fehler;
        // A save marks the designer as unchanged.
        QVERIFY2(e.speichere(&fehler), qPrintable(fehler));
        QVERIFY(!e.istGeaendert());
        TVorlageErgebnis wieder = ladeVorlage(e.pfad());
        QVERIFY2(wieder, qPrintable(wieder.fehler));
        // The file read back writes the same bytes as the designer's template, so nothing of the
        // change is lost.
        QCOMPARE(schreibeVorlage(*wieder.vorlage), schreibeVorlage(e.vorlage()));
        e.schritte().undo();
        // Undoing after a save makes the template differ from the saved file again.
        QVERIFY(e.istGeaendert());
        // A file that cannot be written: the template stays changed.
        TVorlagenEntwurf nirgends(kleineVorlage(), m_ordner.filePath(QStringLiteral("fehlt/v.qr2")), {});
        nirgends.fuegeBandHinzu(TBandArt::Titel);
        QVERIFY(!nirgends.speichere(&fehler));
        QVERIFY(!fehler.isEmpty());
        // The failed save leaves the change marked, so it is not lost.
        QVERIFY(nirgends.istGeaendert());
    }
};

TARNISEL_TEST_MAIN(TestVorlagenEntwurf)
#include "tst_vorlagenentwurf.moc"
