/*
 * Checks the report template format in both directions. liesVorlage turns bytes into a
 * TVorlageErgebnis, which tests true and holds a vorlage, or tests false and holds a fehler
 * message. schreibeVorlage turns a TVorlage back into bytes, and ladeVorlage and speichereVorlage
 * do the same through files. The tests hold that writing what was read gives the same bytes again,
 * and that each malformed or out-of-bounds input is refused with one exact message, most of them
 * naming the line. They also check that the bounds themselves are accepted, that a failed save
 * leaves the old file intact, and that form numbers map to template names.
 */
#include "ReportTestHilfe.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "uDruckFunctions.h"
#include "uReportVorlage.h"

#include <QTemporaryDir>

// The class has no fields. Each test builds its template from testVorlage() or from its own text,
// and each file test makes its own QTemporaryDir, so no test depends on another running first.
class TestVorlage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The indices below pin the layout of testVorlage(): seven bands, band 3 a stretching detail
    // band, band 4 a document-end band that starts a new page, band 6 holding a right-aligned
    // component, and 13 component names over all bands. A change to that helper template must
    // change these numbers with it.
    void liestAlleMerkmale()
    {
        const TVorlage v = testVorlage();
        QCOMPARE(v.titel, QStringLiteral("Testbericht"));
        QCOMPARE(v.seitenGroesse(), QSizeF(210, 297));
        QCOMPARE(v.rand, QMarginsF(10, 10, 10, 10));
        QCOMPARE(int(v.baender.size()), 7);
        QCOMPARE(v.baender[3].art, TBandArt::Detail);
        QVERIFY(v.baender[3].dehnen);
        QCOMPARE(v.baender[4].art, TBandArt::Belegende);
        QVERIFY(v.baender[4].neueSeite);
        const TKomponente& kopf = v.baender[0].komponenten[0];
        QCOMPARE(kopf.name, QStringLiteral("lblKopf"));
        QCOMPARE(kopf.rechteck, QRectF(0, 0, 100, 6));
        QCOMPARE(kopf.schrift.groesse, 12.0);
        QVERIFY(kopf.schrift.fett);
        // The 4 by 2 picture is part of the template text itself;
        // schreibenUndLesenGibtDieselbeVorlage reads one of its pixels back after a write and a
        // read of bytes only.
        QCOMPARE(v.baender[0].komponenten[1].bild.size(), QSize(4, 2));
        QCOMPARE(v.baender[4].komponenten[0].farbe, TFarbe(0xFF0000));  // "#0000FF" is blue: BGR 0xFF0000
        QCOMPARE(v.baender[6].komponenten[0].ausrichtung, Qt::AlignRight);
        QCOMPARE(komponentenNamen(v).size(), 13);
    }

    void schreibenUndLesenGibtDieselbeVorlage()
    {
        TVorlage v = testVorlage();
        // v.quer is set to true so the round trip also has to carry this flag.
        v.quer = true;
        // Each line holds a character the key=value syntax itself uses: a double quote, an equals
        // sign and a trailing backslash. The writer must escape them for the reader to give the
        // same lines back.
        v.baender[3].komponenten[1].zeilen = {QStringLiteral("Zeile \"eins\""), QStringLiteral("Zeile = zwei \\")};
        // The RTF value has backslash control words of its own, which must come back as the same
        // bytes after a write and a read.
        v.baender[3].komponenten[2].rtf = "{\\rtf1 Gr\\'fc\\'df}";
        const QByteArray text = schreibeVorlage(v);
        TVorlageErgebnis e = liesVorlage(text);
        QVERIFY2(e, qPrintable(e.fehler));
        // Writing the read template again gives the very bytes of the first write, so the output
        // has one fixed form and no field is lost on the way.
        QCOMPARE(schreibeVorlage(*e.vorlage), text);
        QVERIFY(e.vorlage->quer);
        QCOMPARE(e.vorlage->baender[3].komponenten[1].zeilen, v.baender[3].komponenten[1].zeilen);
        QCOMPARE(e.vorlage->baender[3].komponenten[2].rtf, v.baender[3].komponenten[2].rtf);
        // Only bytes were read, with no folder around, yet the picture is there: its pixels travel
        // inside the text.
        QCOMPARE(e.vorlage->baender[0].komponenten[1].bild.pixelColor(3, 1), QColor(0, 0, 255));
    }

    // A template read and saved, then read and saved again, gives the same
    // file: line ends inside a value are written as "\n", whatever form
    // they had (a bare CR comes from old Mac files of another editor).
    void zweimalGespeichertGleich_data()
    {
        QTest::addColumn<QByteArray>("zeile");     // a component line of the template
        QTest::addColumn<QByteArray>("erwartet");  // what the first save writes of it
        QTest::newRow("CR im Label") << QByteArray("label name=a x=0 y=0 b=1 h=1 text=\"Pferde\rListe\"")
                                     << QByteArray("text=\"Pferde\\nListe\"");
        QTest::newRow("CR im Memo") << QByteArray("memo name=m x=0 y=0 b=1 h=1 text=\"Kopf\rFuss\"")
                                    << QByteArray("text=\"Kopf\\nFuss\"");
        // The C++ text holds a bare CR followed by the two characters backslash and n. The pair
        // reads as a single line end, so the save has one \n between the words and not two.
        QTest::newRow("CR vor \\n") << QByteArray("label name=a x=0 y=0 b=1 h=1 text=\"eins\r\\nzwei\"")
                                     << QByteArray("text=\"eins\\nzwei\"");
    }
    void zweimalGespeichertGleich()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QByteArray, erwartet);
        // This is the smallest template a component line can stand in: the header, then one detail
        // band before the row's line.
        const TVorlageErgebnis gelesen = liesVorlage("TARNISEL-VORLAGE 1\nband art=detail hoehe=10\n" + zeile + "\n");
        QVERIFY2(gelesen, qPrintable(gelesen.fehler));
        const QByteArray einmal = schreibeVorlage(*gelesen.vorlage);
        // The first save must already write the normalized form, and the second read and save must
        // change nothing.
        QVERIFY2(einmal.contains(erwartet), einmal.constData());
        const TVorlageErgebnis wieder = liesVorlage(einmal);
        QVERIFY2(wieder, qPrintable(wieder.fehler));
        QCOMPARE(schreibeVorlage(*wieder.vorlage), einmal);
    }

    // A letter typed into a template's rich text prints as that letter, and
    // saving the template keeps it.
    void buchstabenImRichText()
    {
        // In the file bytes the backslash of the RTF is doubled inside the quotes, and the letters
        // outside ASCII are UTF-8.
        const QByteArray datei = "TARNISEL-VORLAGE 1\nband art=detail hoehe=10\n"
                                 "rtf name=qrRTF1 x=0 y=0 b=100 h=5 rtf=\"{\\\\rtf1 Grüße an Łukasiewicz ✓}\"\n";
        TVorlageErgebnis e = liesVorlage(datei);
        QVERIFY2(e, qPrintable(e.fehler));
        TReport r(*e.vorlage);
        // A filler whose callback writes nothing, so the page shows the template's own text only.
        TListenFueller f(1, [](TReport&, int) {});
        // The page's texts are exactly the greeting: the RTF control word prints nothing and every
        // letter prints as itself.
        QCOMPARE(r.erzeuge(f).seiten[0].alleTexte(), QStringList{QStringLiteral("Grüße an Łukasiewicz ✓")});
        TVorlageErgebnis wieder = liesVorlage(schreibeVorlage(*e.vorlage));
        QCOMPARE(wieder.vorlage->baender[0].komponenten[0].rtf, e.vorlage->baender[0].komponenten[0].rtf);
    }

    void fehlerhafteVorlagen_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("fehler");
        const QByteArray k = "TARNISEL-VORLAGE 1\n";
        QTest::newRow("leer") << QByteArray() << QStringLiteral("Die Datei ist keine Tarnisel-Vorlage.");
        QTest::newRow("fremd") << QByteArray("object QuickRep1: TQuickRep\n") << QStringLiteral("Die Datei ist keine Tarnisel-Vorlage.");
        // The length 11 is given because the text starts with a zero byte. Without it QByteArray
        // would stop at that byte and the row would only repeat the empty case.
        QTest::newRow("binaer") << QByteArray("\x00\x01\x02TARNISEL", 11) << QStringLiteral("Die Datei ist keine Tarnisel-Vorlage.");
        // A version above 1 is refused with a message naming both numbers, not with the message
        // for a file of another kind.
        QTest::newRow("neuere Version") << QByteArray("TARNISEL-VORLAGE 2\n")
                                        << QStringLiteral("Die Vorlage hat die Version 2; dieses Programm liest bis Version 1.");
        QTest::newRow("Komponente ohne Band") << k + "label name=a x=0 y=0 b=1 h=1\n"
                                              << QStringLiteral("Zeile 2: Komponente vor dem ersten Band");
        QTest::newRow("doppelter Name") << k + "band art=detail hoehe=5\nlabel name=Ab x=0 y=0 b=1 h=1\nmemo name=aB x=0 y=0 b=1 h=1\n"
                                        << QStringLiteral("Zeile 4: Der Name \"aB\" ist schon vergeben");
        // Bands take no farbe, although labels do (row Farbe), so here the same key is unknown.
        QTest::newRow("unbekanntes Merkmal") << k + "band art=detail hoehe=5 farbe=#000000\n"
                                             << QStringLiteral("Zeile 2: Unbekanntes Merkmal \"farbe\"");
        QTest::newRow("Zahl") << k + "band art=detail hoehe=fuenf\n" << QStringLiteral("Zeile 2: Ungültige Zahl bei \"hoehe\"");
        QTest::newRow("Rechteck fehlt") << k + "band art=detail hoehe=5\nlabel name=a x=0 y=0 b=1\n"
                                        << QStringLiteral("Zeile 3: Angabe \"h\" fehlt");
        // A quoted value does not go on across the end of its line.
        QTest::newRow("Anfuehrung offen") << k + "band art=detail hoehe=5\nlabel name=a x=0 y=0 b=1 h=1 text=\"offen\n"
                                          << QStringLiteral("Zeile 3: Anführungszeichen nicht geschlossen");
        QTest::newRow("Bandart") << k + "band art=gruppe hoehe=5\n" << QStringLiteral("Zeile 2: Unbekannte Bandart \"gruppe\"");
        // Only a plain file name is accepted for a picture, so the picture stays beside the
        // template; any folder part is refused.
        QTest::newRow("Bild mit Ordner") << k + "band art=detail hoehe=5\nbild name=b x=0 y=0 b=1 h=1 datei=../../etc/passwd\n"
                                         << QStringLiteral("Zeile 3: Bilddatei muss ein Dateiname ohne Ordner sein");
        // 80 plus 80 is 160, more than the 148 width of an A5 page, so the margins leave no room.
        QTest::newRow("Raender") << k + "seite format=A5 rand=80,10,80,10\n" << QStringLiteral("Zeile 2: Die Ränder sind größer als die Seite");
        QTest::newRow("Farbe") << k + "band art=detail hoehe=5\nlabel name=a x=0 y=0 b=1 h=1 farbe=rot\n"
                               << QStringLiteral("Zeile 3: Ungültige Farbe bei \"farbe\"");
        // Beyond the bounds: pages, lengths and fonts a damaged or hostile
        // file asks for would make the outputs draw pictures of gigabytes.
        QTest::newRow("Seite zu groß") << k + "seite groesse=210x1e300\n" << QStringLiteral("Zeile 2: Ungültige Seitengröße");
        // Each side may be at most 2000: 2000.1 is refused here, while groessteVorlage accepts
        // 2000 exactly.
        QTest::newRow("Seite knapp zu groß") << k + "seite groesse=2000.1x297\n" << QStringLiteral("Zeile 2: Ungültige Seitengröße");
        // A number parser may accept the spellings inf and nan; the size is refused all the same.
        QTest::newRow("Seite unendlich") << k + "seite groesse=infx297\n" << QStringLiteral("Zeile 2: Ungültige Seitengröße");
        QTest::newRow("Seite keine Zahl") << k + "seite groesse=nanx297\n" << QStringLiteral("Zeile 2: Ungültige Seitengröße");
        QTest::newRow("Rand unendlich") << k + "seite format=A4 rand=inf,0,0,0\n" << QStringLiteral("Zeile 2: Ungültiger Rand");
        // 2001 is one over the 2000 that groessteVorlage shows accepted for a band height.
        QTest::newRow("Band zu hoch") << k + "band art=detail hoehe=2001\n" << QStringLiteral("Zeile 2: Ungültige Zahl bei \"hoehe\"");
        QTest::newRow("Breite keine Zahl") << k + "band art=detail hoehe=5\nlabel name=a x=0 y=0 b=nan h=1\n"
                                           << QStringLiteral("Zeile 3: Ungültige Zahl bei \"b\"");
        // A font size of 501 is one over the 500 that groessteVorlage accepts.
        QTest::newRow("Schrift zu groß") << k + "band art=detail hoehe=5\nlabel name=a x=0 y=0 b=1 h=1 groesse=501\n"
                                         << QStringLiteral("Zeile 3: Ungültige Zahl bei \"groesse\"");
        QTest::newRow("Linie zu breit") << k + "band art=detail hoehe=5\nform name=f x=0 y=0 b=1 h=1 breite=1e12\n"
                                        << QStringLiteral("Zeile 3: Ungültige Zahl bei \"breite\"");
    }
    void fehlerhafteVorlagen()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fehler);
        const TVorlageErgebnis e = liesVorlage(inhalt);
        // The result tests false and carries exactly the row's message, wording included.
        QVERIFY(!e);
        QCOMPARE(e.fehler, fehler);
    }

    // The bounds themselves are still good.
    void groessteVorlage()
    {
        // Every bound is at its limit at once: a page of 2000 by 2000 without margins, a band and
        // a component 2000 high, and font size 500.
        const TVorlageErgebnis e = liesVorlage("TARNISEL-VORLAGE 1\nseite groesse=2000x2000 rand=0,0,0,0\n"
                                               "band art=detail hoehe=2000\n"
                                               "label name=a x=0 y=0 b=2000 h=2000 groesse=500\n");
        QVERIFY2(e, qPrintable(e.fehler));
        QCOMPARE(e.vorlage->papier, QSizeF(2000, 2000));
    }

    void fehlendeDatei()
    {
        QTemporaryDir ordner;
        // The folder exists but the file does not, and the message must name the file it could not
        // find.
        const TVorlageErgebnis e = ladeVorlage(ordner.filePath(QStringLiteral("lstFehlt.qr2")));
        QVERIFY(!e);
        QVERIFY(e.fehler.contains(QStringLiteral("lstFehlt.qr2")));
    }

    void bildNebenDerVorlage()
    {
        QTemporaryDir ordner;
        QImage bild(6, 3, QImage::Format_RGB32);
        bild.fill(Qt::green);
        QVERIFY(bild.save(ordner.filePath(QStringLiteral("logo.png"))));
        schreibeDatei(ordner.filePath(QStringLiteral("v.qr2")),
                      "TARNISEL-VORLAGE 1\nband art=detail hoehe=5\nbild name=qrLogo x=0 y=0 b=30 h=15 datei=logo.png\n");
        // ladeVorlage finds datei=logo.png in the template's own folder, as the 6 by 3 picture it
        // gets shows.
        TVorlageErgebnis e = ladeVorlage(ordner.filePath(QStringLiteral("v.qr2")));
        QVERIFY2(e, qPrintable(e.fehler));
        QCOMPARE(e.vorlage->baender[0].komponenten[0].bild.size(), QSize(6, 3));
        // Saving writes the file name again, so the reference stays as it was given.
        QVERIFY(schreibeVorlage(*e.vorlage).contains("datei=logo.png"));
    }

    void speichertAtomar()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("t.qr2"));
        QString fehler;
        // A save into an existing folder works, and the file it writes loads again.
        QVERIFY(speichereVorlage(testVorlage(), pfad, &fehler));
        TVorlageErgebnis e = ladeVorlage(pfad);
        QVERIFY(e);
        // The folder fehlt is never made, so this save must fail and fill fehler.
        QVERIFY(!speichereVorlage(testVorlage(), ordner.filePath(QStringLiteral("fehlt/t.qr2")), &fehler));
        QVERIFY(!fehler.isEmpty());
    }

    // A template saved on a full disk: the save says so, and the template
    // that was there keeps every byte.
    void vollePlatteLaesstVorlageGanz()
    {
        QTemporaryDir ordner;
        TKleinePlatte platte(ordner.filePath(QStringLiteral("platte")));
        // Where the small disk cannot be made, warumNicht holds the reason and the test is
        // skipped.
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        const QString pfad = ordner.filePath(QStringLiteral("platte/lstPferde.qr2"));
        QString fehler;
        QVERIFY2(speichereVorlage(testVorlage(), pfad, &fehler), qPrintable(fehler));
        // The bytes of the good save are kept to compare with after the failed one.
        const QByteArray vorher = liesDatei(pfad);
        platte.fuelle();
        TVorlage geaendert = testVorlage();
        // A new title makes the new text differ from the old, so a partly written file would show
        // in the comparison.
        geaendert.titel = QStringLiteral("Pferdeliste, neu");
        QVERIFY(!speichereVorlage(geaendert, pfad, &fehler));
        QVERIFY2(fehler.startsWith(QStringLiteral("Der Datenträger ist voll.")), qPrintable(fehler));
        // Not a byte of the earlier template may change.
        QCOMPARE(liesDatei(pfad), vorher);
    }

    void vorlagenTabelle()
    {
        // Form numbers run from 1 to 35: 0 and 36 give an empty name, and 35 gives the last
        // template.
        QCOMPARE(vorlagenName(1), QStringLiteral("lstPferde"));
        QCOMPARE(vorlagenName(7), QStringLiteral("lstRechnung"));
        QCOMPARE(vorlagenName(35), QStringLiteral("lstRechnung_Mac"));
        QCOMPARE(vorlagenName(0), QString());
        QCOMPARE(vorlagenName(36), QString());
        QVERIFY(istPlatzhalterVorlage(18));
        QVERIFY(!istPlatzhalterVorlage(20));
    }
};

TARNISEL_TEST_MAIN(TestVorlage)
#include "tst_vorlage.moc"
