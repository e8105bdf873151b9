/*
 * Tests the helpers that fill a report template. The setters look a component up by name, in any
 * case, and change its text, colour, style, memo lines, RTF, image, geometry or visibility. Each
 * returns 1 when it finds a matching component, and -1 when no component of the right kind has
 * that name; the name is then listed in fehlendeKomponenten(). Further tests check that RTF text
 * survives page generation, that logos keep their proportions, which printer names are accepted
 * and how amounts are formatted. They also check the address, horse and company-footer blocks
 * filled from a database or a TMandant.
 */
#include "../data/DBTestHilfe.h"
#include "ReportTestHilfe.h"
#include "TestMain.h"
#include "uDruckFunctions.h"
#include "uFormat.h"
#include "uMandant.h"

#include <QBuffer>
#include <QTemporaryDir>

// Unlike TestDruckDaten it has no init slot: each slot builds its own TReport from testVorlage()
// and, where it needs data, opens its own database into DBase.
class TestDruckFunktionen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each setter is given a name the template lacks and must return -1 and record that name, in
    // call order. It must also leave the template unchanged, which the serialised bytes taken
    // before and after prove.
    void fehlendeKomponentenWerdenUebersprungen()
    {
        TReport r(testVorlage());
        const QByteArray vorher = schreibeVorlage(r.vorlage());
        QCOMPARE(setzeLabel(r, QStringLiteral("qrLabel999"), QStringLiteral("x")), -1);
        QCOMPARE(setzeLabelFarbe(r, QStringLiteral("qrLabel998"), QStringLiteral("x"), 255), -1);
        QCOMPARE(setzeLabelStil(r, QStringLiteral("qrLabel997"), true, true, true), -1);
        QCOMPARE(fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo5"), QStringLiteral("x")), -1);
        QCOMPARE(setzeRichText(r, QStringLiteral("{\\rtf1 x}"), QStringLiteral("qRTF2")), -1);
        QCOMPARE(ladeLogoQR(r, QStringLiteral("qrImage1"), QStringLiteral("/nirgends.png")), -1);
        QCOMPARE(setzeFormAktiv(r, QStringLiteral("qrBox4"), false), -1);
        // A component of another kind is no match either.
        QCOMPARE(fuegeMemoZeileHinzu(r, QStringLiteral("QRLabel1"), QStringLiteral("x")), -1);
        QCOMPARE(schreibeVorlage(r.vorlage()), vorher);
        QCOMPARE(r.fehlendeKomponenten(),
                 (QStringList{QStringLiteral("qrLabel999"), QStringLiteral("qrLabel998"), QStringLiteral("qrLabel997"),
                              QStringLiteral("qrMemo5"), QStringLiteral("qRTF2"), QStringLiteral("qrImage1"),
                              QStringLiteral("qrBox4"), QStringLiteral("QRLabel1")}));
    }

    void setzerAendernDieKomponente()
    {
        TReport r(testVorlage());
        // Names are found whatever their case, as the fillers write them.
        QCOMPARE(setzeLabel(r, QStringLiteral("qrlabel1"), QStringLiteral("Hufschmiede")), 1);
        QCOMPARE(r.komponente(QStringLiteral("QRLabel1"))->text, QStringLiteral("Hufschmiede"));
        // The colour number holds red in its lowest byte and blue in its highest: 255 (0x0000FF)
        // gives red, and 16711680 (0xFF0000) gives blue.
        QCOMPARE(setzeLabelFarbe(r, QStringLiteral("QRLabel1"), QStringLiteral("rot"), 255), 1);
        QCOMPARE(zuQColor(r.komponente(QStringLiteral("QRLabel1"))->farbe), QColor(255, 0, 0));
        QCOMPARE(setzeLabelFarbe(r, QStringLiteral("QRLabel1"), QStringLiteral("blau"), 16711680), 1);
        QCOMPARE(zuQColor(r.komponente(QStringLiteral("QRLabel1"))->farbe), QColor(0, 0, 255));
        // -1 leaves the colour as it was, though the call still counts as found.
        QCOMPARE(setzeLabelFarbe(r, QStringLiteral("QRLabel1"), QStringLiteral("bleibt"), -1), 1);
        QCOMPARE(zuQColor(r.komponente(QStringLiteral("QRLabel1"))->farbe), QColor(0, 0, 255));
        QCOMPARE(setzeLabelStil(r, QStringLiteral("QRLabel1"), true, true, false), 1);
        QVERIFY(r.komponente(QStringLiteral("QRLabel1"))->schrift.kursiv);
        // Memo lines are appended in call order, and leereMemo empties the list again.
        QCOMPARE(fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("a")), 1);
        QCOMPARE(fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("b")), 1);
        QCOMPARE(r.komponente(QStringLiteral("qrMemo1"))->zeilen, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(leereMemo(r, QStringLiteral("qrMemo1")), 1);
        QVERIFY(r.komponente(QStringLiteral("qrMemo1"))->zeilen.isEmpty());
        // RTF kept as text: letters of Windows-1252 become its bytes.
        QCOMPARE(setzeRichText(r, QStringLiteral("{\\rtf1 Grün}"), QStringLiteral("qrRTF1")), 1);
        QCOMPARE(r.komponente(QStringLiteral("qrRTF1"))->rtf, QByteArray("{\\rtf1 Gr\xfcn}"));
        // ladeRichText reads the RTF from a device, and the stored bytes equal the stream's bytes.
        QByteArray rtf("{\\rtf1 Strom}");
        QBuffer strom(&rtf);
        strom.open(QIODevice::ReadOnly);
        QCOMPARE(ladeRichText(r, QStringLiteral("qrRTF1"), strom), 1);
        QCOMPARE(r.komponente(QStringLiteral("qrRTF1"))->rtf, rtf);
        QCOMPARE(setzeGeometrie(r, QStringLiteral("qrBox"), QRectF(1, 2, 3, 4)), 1);
        QCOMPARE(r.komponente(QStringLiteral("qrBox"))->rechteck, QRectF(1, 2, 3, 4));
        // Every name used above was found, so nothing is recorded as missing.
        QVERIFY(r.fehlendeKomponenten().isEmpty());
    }

    // Remarks and hoof-protocol summaries print every letter as typed, plain
    // text in the component's font, RTF with its own formats.
    void richTextBehaeltJedenBuchstaben_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("gedruckt");
        // Letters outside Windows-1252, such as Ł and ✓, must still print.
        QTest::newRow("Text") << QStringLiteral("Łukasiewicz ✓") << QStringList{QStringLiteral("Łukasiewicz ✓")};
        QTest::newRow("Umlaute") << QStringLiteral("Grüße vom Hufschmied") << QStringList{QStringLiteral("Grüße vom Hufschmied")};
        // A line break splits the text into two printed runs.
        QTest::newRow("Zeilen") << QStringLiteral("Hufprotokoll für Łada\nStrahlfäule: leicht")
                                << QStringList{QStringLiteral("Hufprotokoll für Łada"), QStringLiteral("Strahlfäule: leicht")};
        // In RTF the bold group starts a second run.
        QTest::newRow("RTF") << QStringLiteral("{\\rtf1 Stute Łada {\\b ✓}}")
                             << QStringList{QStringLiteral("Stute Łada"), QStringLiteral("✓")};
        // This row uses a character outside the Basic Multilingual Plane, which QString holds as a
        // surrogate pair; it must print whole.
        QTest::newRow("außerhalb der Ebene") << QStringLiteral("Hufeisen 𝄞") << QStringList{QStringLiteral("Hufeisen 𝄞")};
    }
    void richTextBehaeltJedenBuchstaben()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, gedruckt);
        TReport r(testVorlage());
        // The filler sets the RTF while erzeuge builds the document, so the text goes through the
        // same path as a real fill.
        TListenFueller f(1, [&](TReport& r, int) { QCOMPARE(setzeRichText(r, text, QStringLiteral("qrRTF1")), 1); });
        const TReportDokument d = r.erzeuge(f);
        QStringList texte;
        QList<double> groessen;
        // Only the runs of qrRTF1 on the first page are collected, together with their point
        // sizes.
        for (const TTextLauf& t : d.seiten[0].texte)
            if (t.komponente == QLatin1String("qrRTF1")) {
                texte << t.text;
                groessen << t.schrift.pointSizeF();
            }
        QCOMPARE(texte, gedruckt);
        // Plain text, meaning anything not starting with '{', must take the component's 10 point
        // font.
        if (!text.startsWith(QLatin1Char('{')))
            for (double g : std::as_const(groessen)) QCOMPARE(g, 10.0);  // the component's font
        // What the program writes is plain ASCII, the letters as \'xx or \uN.
        for (char c : r.komponente(QStringLiteral("qrRTF1"))->rtf) QVERIFY(uchar(c) < 0x80);
    }

    void logoBehaeltSeitenverhaeltnis_data()
    {
        QTest::addColumn<QSize>("bild");
        QTest::addColumn<QRectF>("ergebnis");
        // The template gives qrLogo x=150 y=0 b=40 h=12.
        QTest::newRow("quer") << QSize(400, 100) << QRectF(150, 1, 40, 10);
        // A 1:2 image at height 12 is 6 wide, centred at x = 150 + (40 - 6) / 2 = 167.
        QTest::newRow("hoch") << QSize(100, 200) << QRectF(167, 0, 6, 12);
        // A square image becomes 12 by 12, centred at x = 150 + (40 - 12) / 2 = 164.
        QTest::newRow("quadratisch") << QSize(50, 50) << QRectF(164, 0, 12, 12);
    }
    void logoBehaeltSeitenverhaeltnis()
    {
        QFETCH(QSize, bild);
        QFETCH(QRectF, ergebnis);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("logo.png"));
        QImage b(bild, QImage::Format_RGB32);
        b.fill(Qt::blue);
        QVERIFY(b.save(pfad));
        TReport r(testVorlage());
        QCOMPARE(ladeLogoQR(r, QStringLiteral("qrLogo"), pfad), 1);
        const TKomponente* k = r.komponente(QStringLiteral("qrLogo"));
        // The image keeps its pixel size; only the rectangle is fitted to it.
        QCOMPARE(k->bild.size(), bild);
        // Each edge must match within 1e-9, and on failure the actual rectangle is printed.
        QVERIFY2(qAbs(k->rechteck.x() - ergebnis.x()) < 1e-9 && qAbs(k->rechteck.y() - ergebnis.y()) < 1e-9
                     && qAbs(k->rechteck.width() - ergebnis.width()) < 1e-9
                     && qAbs(k->rechteck.height() - ergebnis.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(k->rechteck.x()).arg(k->rechteck.y()).arg(k->rechteck.width()).arg(k->rechteck.height())));
    }

    // A logo that cannot be read returns -1 and asks whether to open the client settings; only a
    // yes calls the opener.
    void unlesbaresLogoFragtNachMandant()
    {
        TTestDialoge& d = installiereTestDialoge();
        int geoeffnet = 0;
        setzeMandantenEinstellungOeffner([&geoeffnet] { ++geoeffnet; });
        // The answer is queued before the call that asks the question.
        d.antworten.enqueue(TAntwort::Ja);
        TReport r(testVorlage());
        QCOMPARE(ladeLogoQR(r, QStringLiteral("qrLogo"), QStringLiteral("/nicht/da.png")), -1);
        QCOMPARE(geoeffnet, 1);
        QVERIFY(d.fragen.value(0).endsWith(QStringLiteral("\r\rMandanten-Einstellung öffnen?")));
        d.antworten.enqueue(TAntwort::Nein);
        QCOMPARE(ladeLogoQR(r, QStringLiteral("qrLogo"), QStringLiteral("/nicht/da.png")), -1);
        // After a no, the opener is not called and the count stays at 1.
        QCOMPARE(geoeffnet, 1);
        // The opener captures the local geoeffnet by reference, so it is cleared before the
        // function returns.
        setzeMandantenEinstellungOeffner({});
    }

    void druckerPruefung_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("brauchbar");
        // An empty name and the XPS document writer are refused, while a named printer queue and
        // PDF are accepted.
        QTest::newRow("leer") << QString() << false;
        QTest::newRow("XPS") << QStringLiteral("Microsoft XPS Document Writer") << false;
        QTest::newRow("Laser") << QStringLiteral("Brother_HL_L2350DW") << true;
        QTest::newRow("PDF") << QStringLiteral("PDF") << true;
    }
    void druckerPruefung()
    {
        QFETCH(QString, name);
        QFETCH(bool, brauchbar);
        QCOMPARE(istDruckerBrauchbar(name), brauchbar);
    }

    void betraege_data()
    {
        QTest::addColumn<double>("betrag");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("text");
        // Amounts use a dot between thousands and a comma before the decimals, up to the billions.
        QTest::newRow("sechsstellig") << 123456.78 << 2 << QStringLiteral("123.456,78");
        QTest::newRow("achtstellig voll") << 12345678.90 << 2 << QStringLiteral("12.345.678,90");
        QTest::newRow("Milliarde") << 1234567890.12 << 2 << QStringLiteral("1.234.567.890,12");
        // 0.285 and -2.675 lie just short of their halves in binary, yet the expected texts round
        // both away from zero, to 0,29 and -2,68.
        QTest::newRow("halbe Cent aufwaerts") << 0.285 << 2 << QStringLiteral("0,29");
        QTest::newRow("negativ halb weg von null") << -2.675 << 2 << QStringLiteral("-2,68");
        QTest::newRow("null") << 0.0 << 2 << QStringLiteral("0,00");
        // A negative amount that rounds to zero prints without a sign.
        QTest::newRow("klein negativ") << -0.001 << 2 << QStringLiteral("0,00");
        QTest::newRow("drei Stellen") << 1.0005 << 3 << QStringLiteral("1,001");
        // With no decimals, 999.5 rounds up to 1000, which then gets its thousands dot.
        QTest::newRow("ohne Stellen") << 999.5 << 0 << QStringLiteral("1.000");
        QTest::newRow("tausend") << 1000.0 << 2 << QStringLiteral("1.000,00");
    }
    void betraege()
    {
        QFETCH(double, betrag);
        QFETCH(int, stellen);
        QFETCH(QString, text);
        QCOMPARE(betragZuText(betrag, stellen), text);
    }

    void adressblock_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("kundenNr");
        // Rows with art 1 read from besitzer and those with art 2 from lieferant, as the inserts
        // below show. Here country A and postcode 5020 join as A-5020, and the first name precedes
        // the surname.
        QTest::newRow("Kunde mit Land") << 1 << qint64(7)
            << QStringList{QStringLiteral("Frau"), QStringLiteral("Anna Huber"), QStringLiteral("Reitstall"),
                           QStringLiteral("Hofweg 1"), QStringLiteral("A-5020 Salzburg")}
            << QStringLiteral("K-100");
        // A blank or empty title, addition, street, country and postcode each leave no line, so
        // only the surname and the town remain.
        QTest::newRow("Kunde ohne PLZ und Anrede") << 1 << qint64(8)
            << QStringList{QStringLiteral("Berger"), QStringLiteral("Oyten")} << QStringLiteral("K-101");
        // The supplier's country D is stored but not printed, and a supplier returns no customer
        // number.
        QTest::newRow("Lieferant ohne Land") << 2 << qint64(3)
            << QStringList{QStringLiteral("Eisenhandel Nord"), QStringLiteral("Werkstr. 5"), QStringLiteral("28195 Bremen")}
            << QString();
        // An unknown id yields no lines and an empty customer number.
        QTest::newRow("fehlt") << 1 << qint64(99) << QStringList() << QString();
    }
    void adressblock()
    {
        QFETCH(int, art);
        QFETCH(qint64, id);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, kundenNr);
        QTemporaryDir ordner;
        // Each row gets a fresh empty company database in its own temporary folder, installed as
        // the global DBase.
        DBase = leereFirmenDb(ordner.filePath(QStringLiteral("f.db3")));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, Anrede, Name, Vorname, Zusatz, strasse, Land, PLZ, Ort, "
                                           "KundenNr, KontoNr, bank, BLZ) VALUES (7, 'Frau', 'Huber', 'Anna', 'Reitstall', "
                                           "'Hofweg 1', 'A', '5020', 'Salzburg', 'K-100', '123', 'Sparkasse', '70050000')"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, Name, Zusatz, strasse, Land, PLZ, Ort, KundenNr) "
                                           "VALUES (8, 'Berger', ' ', '', ' ', '', 'Oyten', 'K-101')"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO lieferant (id, Name, strasse, land, PLZ, Ort, KontoNr, bank, BLZ) "
                                           "VALUES (3, 'Eisenhandel Nord', 'Werkstr. 5', 'D', '28195', 'Bremen', '9', 'Volksbank', '1')"));
        TReport r(testVorlage());
        // The preset value shows whether the fill overwrote it: customer 7 sets account, bank and
        // sort code, while the unknown id leaves it as it is.
        sKundenBankverbindung = QStringLiteral("alt");
        QCOMPARE(fuelleAdressblock(*DBase, r, id, art), kundenNr);
        QCOMPARE(r.komponente(QStringLiteral("qrMemo1"))->zeilen, zeilen);
        // The template has no qrMemo5: that half is skipped.
        QVERIFY(r.fehlendeKomponenten().isEmpty() == zeilen.isEmpty());
        if (id == 7) QCOMPARE(sKundenBankverbindung, QStringLiteral("123 Sparkasse (70050000)"));
        if (id == 99) QCOMPARE(sKundenBankverbindung, QStringLiteral("alt"));
        // DBase is reset before ordner and its database file go at the end of the function.
        DBase.reset();
    }

    // Horse 5 is linked to owner 7 through verbind and to stall 3 through verbindstall. The
    // template carries QRLabel3 to QRLabel14, all preset to 'alt', so every label a filler touches
    // shows the change.
    void pferdeBloecke()
    {
        QTemporaryDir ordner;
        DBase = leereFirmenDb(ordner.filePath(QStringLiteral("f.db3")));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, Name, Vorname, strasse, PLZ, Ort, Telefon, TelefonHandy) "
                                           "VALUES (7, 'Huber', 'Anna', 'Hofweg 1', '83022', 'Rosenheim', ' ', '0170 1')"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 5, 7)"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO stall (id, Name, strasse, PLZ, Ort, Telefon, Ansprechpartner, "
                                           "ATelefonHandy) VALUES (3, 'Gut Ried', 'Ried 2', '83026', 'Rosenheim', "
                                           "'08031 5', 'Herr Maier', '0171 2')"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbindstall (id, pferdindex, stallindex) VALUES (1, 5, 3)"));
        TVorlage v = *liesVorlage("TARNISEL-VORLAGE 1\nband art=detail hoehe=5\n").vorlage;
        for (int i = 3; i <= 14; ++i) {
            TKomponente k;
            k.name = QStringLiteral("QRLabel%1").arg(i);
            k.text = QStringLiteral("alt");
            v.baender[0].komponenten.push_back(k);
        }
        TReport r(v);
        auto text = [&r](int i) { return r.komponente(QStringLiteral("QRLabel%1").arg(i))->text; };
        // The owner's labels run from 3 to 7: name as surname, first name, then street, postcode,
        // town and phone.
        fuellePferdBesitzer(*DBase, r, 5);
        QCOMPARE(text(3), QStringLiteral("Huber, Anna"));
        QCOMPARE(text(4), QStringLiteral("Hofweg 1"));
        QCOMPARE(text(5), QStringLiteral("83022"));
        QCOMPARE(text(6), QStringLiteral("Rosenheim"));
        QCOMPARE(text(7), QStringLiteral("0170 1"));  // phone blank: the mobile
        // The stall's labels run from 9 to 14; of these, 9, 10, 11 and 14 are checked, holding
        // name, contact, street and phone.
        fuellePferdStall(*DBase, r, 5);
        QCOMPARE(text(9), QStringLiteral("Gut Ried"));
        QCOMPARE(text(10), QStringLiteral("Herr Maier"));
        QCOMPARE(text(11), QStringLiteral("Ried 2"));
        QCOMPARE(text(14), QStringLiteral("08031 5"));
        // Horse 6 has no links, so both fillers clear their labels instead of leaving the previous
        // horse's values.
        fuellePferdBesitzer(*DBase, r, 6);
        fuellePferdStall(*DBase, r, 6);
        for (int i : {3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14}) QCOMPARE(text(i), QString());
        // QRLabel8 belongs to neither filler and keeps 'alt'.
        QCOMPARE(text(8), QStringLiteral("alt"));
        DBase.reset();
    }

    void firmenFuss()
    {
        // The footer band carries qrLabel109 to qrLabel126, all preset to 'alt'.
        TVorlage v = *liesVorlage("TARNISEL-VORLAGE 1\nband art=seitenfuss hoehe=5\n").vorlage;
        for (int i = 109; i <= 126; ++i) {
            TKomponente k;
            k.name = QStringLiteral("qrLabel%1").arg(i);
            k.text = QStringLiteral("alt");
            v.baender[0].komponenten.push_back(k);
        }
        TMandant m;
        m.vollerName = QStringLiteral("Jonas Brandt");
        m.bezeichnung = QStringLiteral("Hufbeschlag");
        m.strasse = QStringLiteral("Lindenweg 12");
        m.plzOrt = QStringLiteral("27283 Verden");
        m.telefon = QStringLiteral("04231 1");
        m.steuernummer = QStringLiteral("54/123");
        m.ustIdNummer = QStringLiteral("DE1");
        // The bank fields come in this order: name, account number, sort code, IBAN and BIC, as
        // the expected bank line shows.
        m.bank1 = {QStringLiteral("Sparkasse"), QStringLiteral("123"), QStringLiteral("29152670"), QStringLiteral("DE17"),
                   QStringLiteral("BRLADE21")};
        TReport r(v);
        auto text = [&r](int i) { return r.komponente(QStringLiteral("qrLabel%1").arg(i))->text; };
        fuelleFirmenFuss(r, m);
        // Three labels show the bezeichnung and the full name joined by ' - '.
        for (int i : {113, 116, 117}) QCOMPARE(text(i), QStringLiteral("Hufbeschlag - Jonas Brandt"));
        QCOMPARE(text(114), QStringLiteral("Lindenweg 12, 27283 Verden"));
        QCOMPARE(text(115), QStringLiteral("Sparkasse (BLZ 29152670) Kto.Nr. 123 IBAN DE17 BIC BRLADE21"));
        QCOMPARE(text(119), QString());  // no second bank
        QCOMPARE(text(121), QStringLiteral("29152670"));
        QCOMPARE(text(123), QStringLiteral("DE17"));
        QCOMPARE(text(120), QStringLiteral("54/123"));
        QCOMPARE(text(118), QStringLiteral("DE1"));
        QCOMPARE(text(109), QStringLiteral("04231 1"));
        // Without a bezeichnung the name line is the full name alone, and a second bank holding
        // only an IBAN prints just that IBAN.
        m.bezeichnung.clear();
        m.bank2.iban = QStringLiteral("DE99");
        fuelleFirmenFuss(r, m);
        QCOMPARE(text(113), QStringLiteral("Jonas Brandt"));
        QCOMPARE(text(119), QStringLiteral("IBAN DE99"));
        // Without a street the line is the postcode and town alone.
        m.strasse.clear();
        fuelleFirmenFuss(r, m);
        QCOMPARE(text(114), QStringLiteral("27283 Verden"));
        // A template without the footer takes nothing and raises nothing.
        TReport leer(*liesVorlage("TARNISEL-VORLAGE 1\nband art=detail hoehe=5\n").vorlage);
        fuelleFirmenFuss(leer, m);
        QVERIFY(leer.fehlendeKomponenten().contains(QStringLiteral("qrLabel119")));
    }
};

TARNISEL_TEST_MAIN(TestDruckFunktionen)
#include "tst_druckfunktionen.moc"
