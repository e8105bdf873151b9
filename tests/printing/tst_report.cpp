/*
 * Qt Test cases for the report engine: each builds a TReport from testVorlage (sometimes altered,
 * or parsed from a one-band text), runs erzeuge with an event object and checks the resulting
 * TReportDokument's pages, text runs, pictures, shapes and document list. The event object gets
 * vorDruck, page start, page end and one datensatz call per record, and may request page breaks or
 * document ends from inside those calls. TProtokoll, together with after-print hooks set by
 * protokolliereBaender, logs events and band names in one list, so a whole run can be compared as
 * a '|' joined string. Other tests fill records with TListenFueller and check layout in
 * millimetres.
 */
#include "ReportTestHilfe.h"
#include "TestMain.h"
#include "uDruckFunctions.h"
#include "uReport.h"
#include "uReportSeiten.h"

namespace {

// Records every event and every band laid out. The record event answers
// from a script: per call one step of letters, "1" flag true, "0" flag
// false, "-" flag unchanged, "N" call neueSeite first, "B" end a document.
class TProtokoll : public TReportEreignisse {
public:
    // Event names with the page number, plus band names appended by the hooks, in the order they
    // happen.
    QStringList log;
    // One script step per datensatz call; calls past the end get an empty string from value(),
    // which leaves the flag unchanged.
    QStringList schritte;
    // Index of the next step. It is incremented before the document-end key is built, so the first
    // call's key is "beleg1".
    int aufruf = 0;

    void vorDruck(TReport&) override { log << QStringLiteral("vorDruck"); }
    void seitenAnfang(TReport& r) override { log << QStringLiteral("seitenAnfang %1").arg(r.seitenNummer()); }
    void seitenEnde(TReport& r) override { log << QStringLiteral("seitenEnde %1").arg(r.seitenNummer()); }
    void datensatz(TReport& r, bool& weitere) override
    {
        // Logs the flag as received, before the script changes it. The expected sequences show
        // erzeuge passing true to the first call and false to every later one, and printing a
        // Detail band only when the call returns true.
        log << QStringLiteral("datensatz %1").arg(weitere ? 1 : 0);
        const QString s = schritte.value(aufruf++);
        // A page break is requested before the document end and before the flag is set, so "N0"
        // ends the page and then ends the records.
        if (s.contains(QLatin1Char('N'))) r.neueSeite();
        if (s.contains(QLatin1Char('B'))) r.belegEnde(QStringLiteral("beleg%1").arg(aufruf));
        if (s.contains(QLatin1Char('1'))) weitere = true;
        if (s.contains(QLatin1Char('0'))) weitere = false;
    }
};

// Hooks every band by index so its name lands in the same log as the events. A failing QVERIFY
// returns only from this helper, and p is captured by reference, so it must outlive the erzeuge
// run.
void protokolliereBaender(TReport& r, TProtokoll& p)
{
    for (int i = 0; i < r.bandAnzahl(); ++i) {
        const QString name = r.vorlage().baender[i].name;
        QVERIFY(r.setzeNachBandDruck(i, [&p, name] { p.log << name; }));
    }
}

// Layout rectangles are in points; tests compare positions in millimetres.
double mm(double punkte)
{
    return punkteZuMm(punkte);
}

// Page of the first text run with the text, -1 when none.
int seiteVon(const TReportDokument& d, const QString& text)
{
    // Scans pages in order, so the first match wins.
    for (int s = 0; s < int(d.seiten.size()); ++s)
        if (d.seiten[s].alleTexte().contains(text)) return s;
    return -1;
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a script with the expected log. The fixed start and end show vorDruck before
    // the first page, seitenAnfang before the Kopf band, Titel only on page 1, and seitenEnde
    // before the Fuss band.
    void ereignisfolge_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("folge");
        const QString anfang = QStringLiteral("vorDruck|seitenAnfang 1|Kopf|Titel|Spalten|");
        const QString ende = QStringLiteral("Summe|seitenEnde 1|Fuss");
        QTest::newRow("Flag unveraendert: ein Band") << QStringList{QStringLiteral("-"), QStringLiteral("-")}
            << anfang + QStringLiteral("datensatz 1|Detail|datensatz 0|") + ende;
        QTest::newRow("Flag sofort falsch") << QStringList{QStringLiteral("0")}
            << anfang + QStringLiteral("datensatz 1|") + ende;
        QTest::newRow("zwei Datensaetze") << QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}
            << anfang + QStringLiteral("datensatz 1|Detail|datensatz 0|Detail|datensatz 0|") + ende;
        // neueSeite in the second call closes page 1 and opens page 2 with Kopf and Spalten but no
        // Titel, before that record's Detail band prints.
        QTest::newRow("neue Seite im Datensatz")
            << QStringList{QStringLiteral("1"), QStringLiteral("N1"), QStringLiteral("0")}
            << anfang
                   + QStringLiteral("datensatz 1|Detail|datensatz 0|seitenEnde 1|Fuss|seitenAnfang 2|Kopf|Spalten|"
                                    "Detail|datensatz 0|Summe|seitenEnde 2|Fuss");
        // A page break followed by false leaves page 2 with only Kopf, Spalten and Summe.
        QTest::newRow("Quittung: neue Seite und Ende")
            << QStringList{QStringLiteral("N0")}
            << anfang + QStringLiteral("datensatz 1|seitenEnde 1|Fuss|seitenAnfang 2|Kopf|Spalten|Summe|seitenEnde 2|Fuss");
        // Each document end prints Belegende after that record's Detail. The break it asks for is
        // taken only after the next datensatz call, before the next band prints, so even the final
        // Summe moves to page 3.
        QTest::newRow("Belegende mit neuer Seite")
            << QStringList{QStringLiteral("B1"), QStringLiteral("B1"), QStringLiteral("0")}
            << anfang
                   + QStringLiteral("datensatz 1|Detail|Belegende|datensatz 0|seitenEnde 1|Fuss|seitenAnfang 2|Kopf|"
                                    "Spalten|Detail|Belegende|datensatz 0|seitenEnde 2|Fuss|seitenAnfang 3|Kopf|Spalten|"
                                    "Summe|seitenEnde 3|Fuss");
    }
    void ereignisfolge()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QString, folge);
        TReport r(testVorlage());
        TProtokoll p;
        p.schritte = schritte;
        protokolliereBaender(r, p);
        const TReportDokument d = r.erzeuge(p);
        QCOMPARE(p.log.join(QLatin1Char('|')), folge);
        // Each seitenAnfang event must match exactly one page in the document.
        QCOMPARE(int(d.seiten.size()), folge.count(QStringLiteral("seitenAnfang")));
    }

    void nachDruckDesFuenftenBandes()
    {
        // Fillers of old templates hook the fifth band of the band list; a
        // template with fewer bands has none to hook.
        TReport r(testVorlage());
        int gedruckt = 0;
        // Index 4 of the test template is the Belegende band, so the hook fires once per document
        // end.
        QVERIFY(r.setzeNachBandDruck(4, [&gedruckt] { ++gedruckt; }));
        QCOMPARE(r.vorlage().baender[4].art, TBandArt::Belegende);
        TProtokoll p;
        // Two "B1" steps give two document ends; "1" and "0" keep and then end the records.
        p.schritte = {QStringLiteral("B1"), QStringLiteral("1"), QStringLiteral("B1"), QStringLiteral("0")};
        r.erzeuge(p);
        QCOMPARE(gedruckt, 2);
        // A one-band template: index 4 is out of range, so setting a hook fails, index 0 works,
        // and bandIndex gives -1 for a missing band kind.
        TReport kurz(*liesVorlage("TARNISEL-VORLAGE 1\nband art=detail hoehe=5\n").vorlage);
        QVERIFY(!kurz.setzeNachBandDruck(4, [] {}));
        QVERIFY(kurz.setzeNachBandDruck(0, [] {}));
        QCOMPARE(kurz.bandIndex(TBandArt::Belegende), -1);
    }

    void seitenAnfangFuelltDenKopf()
    {
        // The page event runs before the header is laid out: what it sets
        // shows on the same page.
        class T : public TReportEreignisse {
        public:
            void seitenAnfang(TReport& r) override { setzeLabel(r, QStringLiteral("lblKopf"), QStringLiteral("Seite %1").arg(r.seitenNummer())); }
            // seitenEnde runs before the footer band, so the footer shows this page's number.
            void seitenEnde(TReport& r) override { setzeLabel(r, QStringLiteral("lblFuss"), QStringLiteral("Ende %1").arg(r.seitenNummer())); }
            // Only the first call sees true, so exactly one break is requested. The second call
            // gets false and ends the report, giving two pages.
            void datensatz(TReport& r, bool& weitere) override
            {
                if (weitere) r.neueSeite();
            }
        } e;
        TReport r(testVorlage());
        const TReportDokument d = r.erzeuge(e);
        QCOMPARE(int(d.seiten.size()), 2);
        for (int s = 0; s < 2; ++s) {
            QVERIFY(d.seiten[s].alleTexte().contains(QStringLiteral("Seite %1").arg(s + 1)));
            QVERIFY(d.seiten[s].alleTexte().contains(QStringLiteral("Ende %1").arg(s + 1)));
        }
    }

    void fuenfzigDatensaetzeMitZweizeiligemMemo()
    {
        TReport r(testVorlage());
        TListenFueller f(50, [](TReport& r, int i) {
            setzeLabel(r, QStringLiteral("QRLabel1"), QStringLiteral("Pferd %1").arg(i + 1));
            // Clearing first keeps each record at two lines instead of adding up over records.
            leereMemo(r, QStringLiteral("qrMemo1"));
            fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("erste Zeile %1").arg(i + 1));
            fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("zweite Zeile %1").arg(i + 1));
        });
        const TReportDokument d = r.erzeuge(f);
        // Two lines of 10-pt Liberation Sans (about 3.9 mm each) fit the 10 mm
        // detail band, so each record takes exactly 10 mm. Page 1 has
        // 277 - 10 - (15 + 10 + 5) = 237 mm for details (23 records), later
        // pages 277 - 10 - (15 + 5) = 247 mm (24 records): 23 + 24 + 3 = 50.
        QCOMPARE(int(d.seiten.size()), 3);
        // 23 records fit page 1, so 23 is its last and 24 opens page 2; 23 + 24 = 47 is the last
        // on page 2.
        QCOMPARE(seiteVon(d, QStringLiteral("Pferd 23")), 0);
        QCOMPARE(seiteVon(d, QStringLiteral("Pferd 24")), 1);
        QCOMPARE(seiteVon(d, QStringLiteral("Pferd 47")), 1);
        QCOMPARE(seiteVon(d, QStringLiteral("Pferd 48")), 2);
        QCOMPARE(seiteVon(d, QStringLiteral("Summe")), 2);
        for (const TSeite& s : d.seiten) {
            QCOMPARE(s.alleTexte().count(QStringLiteral("Kopfzeile")), 1);
            QCOMPARE(s.alleTexte().count(QStringLiteral("Fusszeile")), 1);
        }
        // Title only on page 1, while the page counter already knows the total of 3 pages on page
        // 2.
        QCOMPARE(seiteVon(d, QStringLiteral("Titelzeile")), 0);
        QCOMPARE(seiteVon(d, QStringLiteral("Seite 2 von 3")), 1);
        QCOMPARE(d.seiten[1].alleTexte().count(QStringLiteral("Titelzeile")), 0);
        // The footer sits at the bottom: 287 mm minus its 10 mm, text at y 2.
        for (const TTextLauf& t : d.seiten[2].texte)
            if (t.text == QLatin1String("Fusszeile")) QVERIFY(qAbs(mm(t.rechteck.top()) - 279) < 0.01);
        // Both memo lines of record 30, the second one line below the first.
        const TTextLauf* eins = nullptr;
        const TTextLauf* zwei = nullptr;
        for (const TTextLauf& t : d.seiten[1].texte) {
            if (t.text == QLatin1String("erste Zeile 30")) eins = &t;
            if (t.text == QLatin1String("zweite Zeile 30")) zwei = &t;
        }
        QVERIFY(eins && zwei);
        // Distance between the two tops, in mm, is one memo line height.
        const double zeile = mm(zwei->rechteck.top() - eins->rechteck.top());
        QVERIFY2(zeile > 3.8 && zeile < 4.05, qPrintable(QString::number(zeile)));
    }

    void wachsendeBaenderUndSeitenumbruch()
    {
        // Six memo lines of 3.8 to 4.05 mm make the band grow to 22.8 to
        // 24.3 mm, plus the 2 mm the template leaves below the memo: 237 mm
        // (page 1) and 247 mm (later pages) hold 9 such bands whatever the
        // exact line height in that range: 9 + 9 + 9 + 3 = 30.
        TReport r(testVorlage());
        TListenFueller f(30, [](TReport& r, int i) {
            setzeLabel(r, QStringLiteral("QRLabel1"), QStringLiteral("Nr %1").arg(i + 1));
            leereMemo(r, QStringLiteral("qrMemo1"));
            for (int z = 0; z < 6; ++z) fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("Zeile %1").arg(z));
        });
        const TReportDokument d = r.erzeuge(f);
        // 30 records at 9 per page end on page 4: 9 is the last on page 1, 10 the first on page 2.
        QCOMPARE(int(d.seiten.size()), 4);
        QCOMPARE(seiteVon(d, QStringLiteral("Nr 9")), 0);
        QCOMPARE(seiteVon(d, QStringLiteral("Nr 10")), 1);
        QCOMPARE(seiteVon(d, QStringLiteral("Nr 30")), 3);
    }

    void leererRaumUnterDemInhaltFaelltInDenFuss()
    {
        // Bands of 30 mm whose label takes the top 5 mm: seven fill 210 of
        // the first page's 237 mm; the eighth prints its label in the 27 mm
        // left and stays, the ninth begins the next page.
        TVorlage v = testVorlage();
        // Detail bands become a fixed 30 mm with only QRLabel1 active, so height no longer depends
        // on the memo.
        for (TBand& b : v.baender)
            if (b.art == TBandArt::Detail) {
                b.hoehe = 30;
                b.dehnen = false;
                for (TKomponente& k : b.komponenten) k.aktiv = k.name == QLatin1String("QRLabel1");
            }
        TReport r(v);
        TListenFueller f(9, [](TReport& r, int i) { setzeLabel(r, QStringLiteral("QRLabel1"), QStringLiteral("Nr %1").arg(i + 1)); });
        const TReportDokument d = r.erzeuge(f);
        QCOMPARE(seiteVon(d, QStringLiteral("Nr 8")), 0);
        QCOMPARE(seiteVon(d, QStringLiteral("Nr 9")), 1);
    }

    void bandUeberMehrereSeiten()
    {
        // A memo of 150 lines is taller than a page: it runs on over the next
        // pages line by line, each page with its header, no line lost or cut.
        TReport r(testVorlage());
        TListenFueller f(1, [](TReport& r, int) {
            for (int z = 1; z <= 150; ++z) fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("Zeile %1").arg(z));
        });
        const TReportDokument d = r.erzeuge(f);
        // 150 lines of about 3.9 mm, about 585 mm, exceed page 1's 237 mm plus one later page's
        // 247 mm, so at least three pages are needed.
        QVERIFY(d.seiten.size() >= 3);
        int gefunden = 0;
        for (const TSeite& s : d.seiten) {
            QCOMPARE(s.alleTexte().count(QStringLiteral("Kopfzeile")), 1);
            for (const TTextLauf& t : s.texte)
                if (t.text.startsWith(QLatin1String("Zeile "))) {
                    ++gefunden;
                    // No line may reach past 277 mm, where the footer band begins, or start above
                    // 25 mm, inside the header.
                    QVERIFY(mm(t.rechteck.bottom()) <= 277.01);
                    QVERIFY(mm(t.rechteck.top()) >= 25);
                }
        }
        // Exactly 150 matches across all pages means no line was lost or printed twice.
        QCOMPARE(gefunden, 150);
        QVERIFY(seiteVon(d, QStringLiteral("Zeile 1")) < seiteVon(d, QStringLiteral("Zeile 150")));
    }

    void belegeBeginnenAufNeuerSeiteMitKopf()
    {
        // Three documents of 2, 30 and 1 lines: each starts on a page of its
        // own (the document-end band asks for a new page) and the document
        // list knows their pages.
        const QList<int> zeilen{2, 30, 1};
        class T : public TReportEreignisse {
        public:
            QList<int> zeilen;
            int beleg = 0, zeile = 0, gefuellt = 0;
            void seitenAnfang(TReport& r) override
            {
                // The hook sets neuerBeleg after the Belegende band. The next page starts only
                // after the following datensatz call has set gefuellt to the new document, so the
                // header reads that document's number. Continuation pages leave the label as it
                // was.
                if (neuerBeleg) setzeLabel(r, QStringLiteral("lblKopf"), QStringLiteral("Rechnung %1").arg(gefuellt + 1));
                neuerBeleg = false;
            }
            void datensatz(TReport& r, bool& weitere) override
            {
                // Ends the records once every document has been filled.
                weitere = beleg < zeilen.size();
                if (!weitere) return;
                gefuellt = beleg;
                setzeLabel(r, QStringLiteral("QRLabel1"), QStringLiteral("R%1 Z%2").arg(beleg + 1).arg(zeile + 1));
                // At a document's last line: key "4711_R" for the first document, "4712_R" for the
                // second, and so on.
                if (++zeile == zeilen[beleg]) {
                    r.belegEnde(QStringLiteral("%1_R").arg(4711 + beleg));
                    ++beleg;
                    zeile = 0;
                }
            }
            bool neuerBeleg = true;
        } e;
        e.zeilen = zeilen;
        TReport r(testVorlage());
        // Hooks the Belegende band by looking up its index, not by a fixed position.
        QVERIFY(r.setzeNachBandDruck(r.bandIndex(TBandArt::Belegende), [&e] { e.neuerBeleg = true; }));
        const TReportDokument d = r.erzeuge(e);
        QCOMPARE(int(d.belege.size()), 3);
        QCOMPARE(d.belege[0].schluessel, QStringLiteral("4711_R"));
        QCOMPARE(d.belege[0].ersteSeite, 0);
        QCOMPARE(d.belege[0].letzteSeite, 0);
        // Document 2's 30 records of 10 mm exceed a later page's 24, so 6 spill onto page index 2
        // and document 3 starts on index 3.
        QCOMPARE(d.belege[1].ersteSeite, 1);
        QCOMPARE(d.belege[1].letzteSeite, 2);
        QCOMPARE(d.belege[2].ersteSeite, 3);
        QCOMPARE(d.belege[2].letzteSeite, 3);
        QCOMPARE(seiteVon(d, QStringLiteral("R2 Z1")), 1);
        QCOMPARE(seiteVon(d, QStringLiteral("R3 Z1")), 3);
        QVERIFY(d.seiten[1].alleTexte().contains(QStringLiteral("Rechnung 2")));
        QVERIFY(d.seiten[3].alleTexte().contains(QStringLiteral("Rechnung 3")));
        // Page 3 continues document 2 and keeps its header.
        QVERIFY(d.seiten[2].alleTexte().contains(QStringLiteral("Rechnung 2")));
    }

    void anzeigeliste()
    {
        TReport r(testVorlage());
        TListenFueller f(1, [](TReport& r, int) {
            setzeLabelFarbe(r, QStringLiteral("QRLabel1"), QStringLiteral("rot"), 255);
            // Per the checks below, the three flags come out as bold and underlined, not italic.
            setzeLabelStil(r, QStringLiteral("QRLabel1"), true, false, true);
            // The RTF font Times New Roman maps to Liberation Serif, and the \b group gives a
            // separate run.
            setzeRichText(r, QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24 Stute {\\b Bella}}"),
                          QStringLiteral("qrRTF1"));
        });
        const TReportDokument d = r.erzeuge(f);
        QCOMPARE(int(d.seiten.size()), 1);
        const TSeite& s = d.seiten[0];
        QHash<QString, TTextLauf> laeufe;
        // Keyed by text, so a repeated text keeps only the last run inserted.
        for (const TTextLauf& t : s.texte) laeufe.insert(t.text, t);
        const TTextLauf kopf = laeufe.value(QStringLiteral("Kopfzeile"));
        QCOMPARE(kopf.schrift.family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(kopf.schrift.pointSizeF(), 12.0);
        QVERIFY(kopf.schrift.bold());
        QCOMPARE(kopf.farbe, QColor(Qt::black));
        // The header's left and top sit at the 10 mm page margins.
        QVERIFY(qAbs(mm(kopf.rechteck.left()) - 10) < 0.01);
        QVERIFY(qAbs(mm(kopf.rechteck.top()) - 10) < 0.01);
        const TTextLauf rot = laeufe.value(QStringLiteral("rot"));
        QCOMPARE(rot.farbe, QColor(255, 0, 0));
        QVERIFY(rot.schrift.bold() && rot.schrift.underline() && !rot.schrift.italic());
        QCOMPARE(rot.komponente, QStringLiteral("QRLabel1"));
        // Rich text: one run per format, the font mapped, bold kept.
        QCOMPARE(laeufe.value(QStringLiteral("Stute")).schrift.family(), QStringLiteral("Liberation Serif"));
        QVERIFY(!laeufe.value(QStringLiteral("Stute")).schrift.bold());
        QVERIFY(laeufe.value(QStringLiteral("Bella")).schrift.bold());
        QVERIFY(laeufe.value(QStringLiteral("Bella")).rechteck.left() > laeufe.value(QStringLiteral("Stute")).rechteck.right());
        // Right-aligned footer ends at the right margin (200 mm).
        QVERIFY(qAbs(mm(laeufe.value(QStringLiteral("Fusszeile")).rechteck.right()) - 200) < 0.2);
        QVERIFY(laeufe.contains(QStringLiteral("Seite 1 von 1")));
        // Centred title.
        const QRectF titel = laeufe.value(QStringLiteral("Titelzeile")).rechteck;
        // Centre between the 10 mm left and 200 mm right margins: (10 + 200) / 2 = 105 mm.
        QVERIFY(qAbs(mm(titel.center().x()) - 105) < 0.2);
        // Picture and shapes with their rectangles and colours.
        QCOMPARE(int(s.bilder.size()), 1);
        QVERIFY(qAbs(mm(s.bilder[0].rechteck.left()) - 160) < 0.01);
        QCOMPARE(s.bilder[0].bild.pixelColor(0, 0), QColor(255, 0, 0));
        // Shapes keep template order: the box first, with no frame colour and a grey fill, then a
        // red horizontal line.
        QCOMPARE(int(s.formen.size()), 2);
        const TFormElement& box = s.formen[0];
        QCOMPARE(box.komponente, QStringLiteral("qrBox"));
        QVERIFY(!box.rahmen.isValid());
        QCOMPARE(box.fuellung, QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(s.formen[1].rahmen, QColor(255, 0, 0));
        QCOMPARE(s.formen[1].art, TFormArt::LinieWaagrecht);
    }

    void entfernteUndAbgeschalteteKomponenten()
    {
        class T : public TReportEreignisse {
        public:
            // vorDruck runs before the first page, so these changes hold for the whole report.
            void vorDruck(TReport& r) override
            {
                QCOMPARE(setzeFormAktiv(r, QStringLiteral("qrBox"), false), 1);
                QVERIFY(r.entferneKomponente(QStringLiteral("lblSpalte")));
                // Once the component is removed, setting its label finds nothing and returns -1.
                QCOMPARE(setzeLabel(r, QStringLiteral("lblSpalte"), QStringLiteral("x")), -1);
            }
        } f;
        TReport r(testVorlage());
        const TReportDokument d = r.erzeuge(f);
        // Only the line is left of the template's two shapes.
        QCOMPARE(int(d.seiten[0].formen.size()), 1);
        QVERIFY(!d.seiten[0].alleTexte().contains(QStringLiteral("Spalte")));
    }

    void seitengrenzeBeendetEndloseFueller()
    {
        class T : public TReportEreignisse {
        public:
            // Never ends on its own: every call keeps the flag true and forces a new page.
            void datensatz(TReport& r, bool& weitere) override
            {
                weitere = true;
                r.neueSeite();
            }
        } e;
        TReport r(testVorlage());
        const TReportDokument d = r.erzeuge(e);
        // erzeuge stops at kSeitenGrenze pages and marks the document as cut off instead of
        // looping forever.
        QVERIFY(d.abgebrochen);
        QCOMPARE(int(d.seiten.size()), TReport::kSeitenGrenze);
    }
};

TARNISEL_TEST_MAIN(TestReport)
#include "tst_report.moc"
