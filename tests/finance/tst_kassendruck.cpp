// The cash book's forms through the print run: the list with its opening
// balance, red expenses and cancellations, the closing lines and the VAT per
// rate; receipts of cash entries and of paid orders with the paid box and
// the horses, printed from their company while another one is open.
#include "KasseTestHilfe.h"
#include "TestDemoDb.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "kassenAnzeigeU.h"
#include "uDruckLauf.h"
#include "uDruckFormulare.h"
#include "uDruckFunctions.h"
#include "uKassenDruck.h"
#include "uReportAusgabe.h"

#include <QDir>
#include <QProcess>

namespace {

// Every text a component printed, in page order.
QStringList texteVon(const TReportDokument& d, const QString& komponente)
{
    // Collects texts run by run, page by page, so the list follows print order. The component name
    // is matched case-insensitively, and empty texts are skipped, so a label that printed nothing
    // yields an empty list.
    QStringList r;
    for (const TSeite& s : d.seiten)
        for (const TTextLauf& t : s.texte)
            if (t.komponente.compare(komponente, Qt::CaseInsensitive) == 0 && !t.text.isEmpty()) r << t.text;
    return r;
}

// Returns the colour of the first run whose component matches case-insensitively and whose text
// matches exactly. If none matches, it returns a default QColor, which equals no named colour, so
// a missing text fails the comparison.
QColor farbeVon(const TReportDokument& d, const QString& komponente, const QString& text)
{
    for (const TSeite& s : d.seiten)
        for (const TTextLauf& t : s.texte)
            if (t.komponente.compare(komponente, Qt::CaseInsensitive) == 0 && t.text == text) return t.farbe;
    return {};
}

// The text of one page of a PDF file as pdftotext reads it.
QString pdfSeitenText(const QString& pfad, int seite)
{
    // Setting both -f and -l to the same number limits the output to that one page, and "-" sends
    // the text to standard output. The receipt test expects an empty result for a page past the
    // end.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(seite),
                                          QStringLiteral("-l"), QString::number(seite), pfad, QStringLiteral("-")});
    // Waits at most 30 seconds. Whatever has reached standard output by then is returned, which
    // may be nothing if the tool is absent or still running.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The same texts on each of the two pages of a receipt.
QStringList zweiSeiten(const QStringList& texte)
{
    // Page one's texts come first, then page two's, which is the order texteVon returns.
    return texte + texte;
}

// Unlike texteVon, this also searches the shapes and accepts empty texts, so a box drawn without
// text still counts.
bool hatKomponente(const TReportDokument& d, const QString& komponente)
{
    for (const TSeite& s : d.seiten) {
        for (const TTextLauf& t : s.texte)
            if (t.komponente.compare(komponente, Qt::CaseInsensitive) == 0) return true;
        for (const TFormElement& f : s.formen)
            if (f.komponente.compare(komponente, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

// The horses of a cash entry: name and date (0: none).
using TKassenPferde = QList<QPair<QString, double>>;

// Each test runs against a fresh company database created by init. The receipt test moves that
// database aside and opens an empty copy in m_offeneFirma as the global one.
class TestKassenDruck : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QTemporaryDir m_offeneFirma;

    // Dereferences the global DBase, so it is valid only after init has replaced it for the
    // running test.
    TDBase& db() { return *DBase; }

    // Builds a screen-output job from the template in the test source tree and runs it against the
    // given database, which need not be the global one. A run that produces no output only logs a
    // warning and still returns its document, so the comparisons that follow report the failure.
    TReportDokument drucke(TDBase& db, const TDruckAnfrage& anfrage, int formular)
    {
        TDruckAuftragsDaten auftrag;
        auftrag.formular = formular;
        auftrag.ausgabe = TAusgabeArt::Bildschirm;
        auftrag.vorlage = testQuellOrdner() + QStringLiteral("/reports/original/") + vorlagenName(formular) + QStringLiteral(".qr2");
        auftrag.titel = formularTitel(formular);
        const TDruckLaufErgebnis e = fuehreDruckAus(db, anfrage, auftrag, {});
        if (!e.ausgegeben) qWarning("nicht ausgegeben");
        return e.dokument;
    }

    // The pages as PNG through the PDF and pdftoppm, for a look by eye.
    void zeichne(const TReportDokument& d, const QString& name)
    {
        // Without TARNISEL_BILDER set, nothing is drawn, so normal runs need neither the PDF nor
        // pdftoppm.
        if (qEnvironmentVariable("TARNISEL_BILDER").isEmpty()) return;
        const QString pdf = m_ordner.filePath(name + QStringLiteral(".pdf"));
        // A failing QVERIFY here returns only from zeichne, not from the calling test.
        QVERIFY(schreibePdf(d, pdf));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), pdf,
                           QDir(bildOrdner(m_ordner.path())).filePath(name)});
    }

private Q_SLOTS:
    void initTestCase()
    {
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
        registriereKassenFueller();
    }
    // Runs before every test function.
    void init()
    {
        // Releases the previous test's database before a fresh one is made in the same folder.
        DBase.reset();
        DBase = frischeFirmenDb(m_ordner);
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        // Two decimals give amounts such as "119,00" in the checks below.
        Nachkommastellen = 2;
        installiereTestDialoge();
    }

    void formulareSindGebaut()
    {
        // These are the list and the two receipt forms that the tests below print.
        for (int f : {20, 21, 22}) QVERIFY(istFormularGebaut(f));
    }

    // A cancelled income and a cancelled expense read "storniert" in the
    // language of the screen, in the list's column of their direction and
    // in the same column of the printed cash book.
    void storniertInDerSprache_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("text");
        QTest::newRow("deutsch") << false << "storniert";
        QTest::newRow("englisch") << true << "cancelled";
    }
    void storniertInDerSprache()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, text);
        TTestEintrag e;
        e.papierkorb = 2;
        schreibeEintrag(db(), e);
        // The same e is reused, so the second entry keeps papierkorb 2 and is cancelled as well;
        // only its id, direction and number change.
        e.id = 2;
        e.richtung = 1;
        e.nummer = QStringLiteral("A1001");
        schreibeEintrag(db(), e);
        const TEnglisch sprache(englisch);

        auto daten = std::make_shared<TKassenDruckDaten>();
        TKassenAbfrage a;
        a.modus = TKassenModus::Monat;
        a.datum = tag(2024, 3, 1);
        daten->liste = fuelleKassenListe(db(), a);
        QStringList spalten;
        // For each cancelled row, builds "number:incoming|outgoing". The income E2 should fill
        // only its incoming cell, and the expense A1001 only its outgoing cell.
        for (const TKassenAnzeigeZeile& z : baueKassenAnzeige(daten->liste)) {
            const aList* zeile = kassenZeile(daten->liste, z);
            if (zeile && zeile->storniert)
                spalten << zeile->nummer + QLatin1Char(':') + kassenZellText(daten->liste, z, kspEingang) +
                               QLatin1Char('|') + kassenZellText(daten->liste, z, kspAusgang);
        }
        // Sorting removes any dependence on display order; "A1001" sorts before "E2".
        spalten.sort();
        QCOMPARE(spalten, (QStringList{QStringLiteral("A1001:|") + text, QStringLiteral("E2:") + text + QLatin1Char('|')}));

        daten->seite = TKassenDruckDaten::TSeite::Datum;
        TDruckAnfrage anfrage;
        anfrage.druckTyp = 14;
        anfrage.formular = 20;
        anfrage.listenDaten = daten;
        const TReportDokument d = drucke(db(), anfrage, 20);
        // Each column label prints the word exactly once, so no other row puts text into these
        // columns.
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel3")), QStringList{text});
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel4")), QStringList{text});
    }

    // A month on the date page: the opening balance above the first entry,
    // an expense in red, a cancelled income, an order's cancellation all in
    // red, then the closing lines and one VAT line per rate.
    void kassenbuchListe()
    {
        // This owner is the customer of E3 and E4, and prints as "Hansen, Ute".
        schreibe(db(), QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("vorname")},
                 {7, QStringLiteral("Hansen"), QStringLiteral("Ute")});
        TTestEintrag e;
        // February lies before the March query, so this entry counts only toward the opening
        // balance.
        e.termin = tag(2024, 2, 1);
        e.nummer = QStringLiteral("E2");
        schreibeEintrag(db(), e);  // opening balance 119.00
        e.id = 2;
        e.termin = tag(2024, 3, 4);
        e.nummer = QStringLiteral("E3");
        e.kunde = 7;
        schreibeEintrag(db(), e);
        // Same date and customer as E3, but cancelled, so it adds nothing to any total.
        e.id = 3;
        e.nummer = QStringLiteral("E4");
        e.papierkorb = 2;
        schreibeEintrag(db(), e);
        // Because e is reused, the cancel mark and customer are reset for the expense A1001. Its
        // net 50 at 19 % prints as 59,50 in red.
        e.id = 4;
        e.richtung = 1;
        e.nummer = QStringLiteral("A1001");
        e.text = QStringLiteral("Diesel");
        e.betrag = 50;
        e.papierkorb = 0;
        e.kunde = 0;
        schreibeEintrag(db(), e);
        // A paid order dated 5 March with one line of 100 at 7 % and 107 paid. The checks below
        // expect it as RE10001, with -107,00 in the incoming column and its "Storno" text in red.
        TTestBezahlt b;
        b.auftragstyp = -99;
        b.termin = tag(2024, 3, 5);
        b.posten = {{100, 7}};
        b.davonbezahlt = 107;
        schreibeBezahlt(db(), b);

        auto daten = std::make_shared<TKassenDruckDaten>();
        TKassenAbfrage a;
        a.modus = TKassenModus::Monat;
        a.datum = tag(2024, 3, 1);
        daten->liste = fuelleKassenListe(db(), a);
        daten->seite = TKassenDruckDaten::TSeite::Datum;
        daten->zeitraum = QStringLiteral("März 2024");
        daten->zeitraumArt = QStringLiteral("monat");
        TDruckAnfrage anfrage;
        anfrage.druckTyp = 14;
        anfrage.formular = 20;
        anfrage.listenDaten = daten;
        const TReportDokument d = drucke(db(), anfrage, 20);
        QCOMPARE(int(d.seiten.size()), 1);
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel21")), QStringList{QStringLiteral("für März 2024")});
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel7")), QStringList{QStringLiteral("Anfangsbestand")});
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel8")), QStringList{QStringLiteral("119,00")});
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel27")),
                 (QStringList{QStringLiteral("A1001"), QStringLiteral("E3"), QStringLiteral("E4"), QStringLiteral("RE10001")}));
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel3")),
                 (QStringList{QStringLiteral("119,00"), QStringLiteral("storniert"), QStringLiteral("-107,00")}));
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel4")), QStringList{QStringLiteral("59,50")});
        QCOMPARE(farbeVon(d, QStringLiteral("QRLabel4"), QStringLiteral("59,50")), QColor(Qt::red));
        QCOMPARE(farbeVon(d, QStringLiteral("QRLabel2"), QStringLiteral("Storno")), QColor(Qt::red));
        QCOMPARE(farbeVon(d, QStringLiteral("QRLabel2"), QStringLiteral("Hufbeschlag")), QColor(Qt::black));
        // Only the first customer text is checked, since both E3 and E4 carry customer 7.
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel28")).value(0), QStringLiteral("Hansen, Ute"));
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel22")), QStringList{QStringLiteral("Summe für 3 / 2024")});
        // Incoming total: 119 from E3 minus 107 from the order gives 12,00; the cancelled E4 adds
        // nothing.
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel23")), QStringList{QStringLiteral("12,00")});
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel24")), QStringList{QStringLiteral("59,50")});
        // Period balance: 12,00 incoming minus 59,50 outgoing gives -47,50. The closing balance
        // adds the opening 119,00 to this, giving 71,50.
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel26")), QStringList{QStringLiteral("-47,50")});
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel13")), QStringList{QStringLiteral("71,50")});
        QCOMPARE(texteVon(d, QStringLiteral("qrMemo2")),
                 (QStringList{QStringLiteral("Eingang USt 19 %"), QStringLiteral("Eingang USt 7 %"),
                              QStringLiteral("Ausgang USt 19 %")}));
        // VAT per rate: 19 on E3's 100, -7 on the order's 100 at 7 %, and 9,50 on Diesel's 50. The
        // Saldo is 19 - 7 - 9,50 = 2,50.
        QCOMPARE(texteVon(d, QStringLiteral("qrMemo3")),
                 (QStringList{QStringLiteral("19,00"), QStringLiteral("-7,00"), QStringLiteral("9,50")}));
        QCOMPARE(texteVon(d, QStringLiteral("qrLabel35")), QStringList{QStringLiteral("Saldo = 2,50")});
        zeichne(d, QStringLiteral("kassenbuch_formular"));
    }

    void positiverSaldoMitPlus()
    {
        // One default income, which prints as 119,00 gross.
        TTestEintrag e;
        schreibeEintrag(db(), e);
        auto daten = std::make_shared<TKassenDruckDaten>();
        TKassenAbfrage a;
        a.modus = TKassenModus::Kunde;
        a.datum = tag(2024, 1, 1);
        daten->liste = fuelleKassenListe(db(), a);
        daten->seite = TKassenDruckDaten::TSeite::Kunde;
        // The heading name comes from daten->person; no owner row is written.
        daten->person = QStringLiteral("Hansen, Ute");
        TDruckAnfrage anfrage;
        anfrage.listenDaten = daten;
        const TReportDokument d = drucke(db(), anfrage, 20);
        // A positive balance gets a leading plus. The customer page has no opening balance
        // (QRLabel7) and no closing balance (QRLabel13).
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel26")), QStringList{QStringLiteral("+119,00")});
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel21")), QStringList{QStringLiteral("für Hansen, Ute")});
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel22")), QStringList{QStringLiteral("Kunde, Summe")});
        QVERIFY(texteVon(d, QStringLiteral("QRLabel7")).isEmpty());
        QVERIFY(texteVon(d, QStringLiteral("QRLabel13")).isEmpty());
    }

    // A receipt prints two pages alike (one for the payer, one kept), each
    // as its PDF shows it; an order's amounts are those stored with its
    // invoice, whatever its lines say now.
    void quittung_data()
    {
        QTest::addColumn<int>("quelle");
        QTest::addColumn<int>("abrechnung");
        QTest::addColumn<QList<double>>("gespeichert");  // an order's rechbetrag, rechbetrag2, davonbezahlt[, header rate]
        QTest::addColumn<QStringList>("betraege");  // net, VAT, gross, paid ("" = no paid box)
        // The cash entry's 100 is net under net accounting (100 + 19 = 119). Under gross
        // accounting it is the gross: 100 / 1,19 = 84,03 net and 15,97 VAT.
        QTest::newRow("Kasse netto") << 1 << 0 << QList<double>{} << QStringList{"100,00", "19,00", "119,00", ""};
        QTest::newRow("Kasse brutto") << 1 << 1 << QList<double>{} << QStringList{"84,03", "15,97", "100,00", ""};
        QTest::newRow("Auftrag bezahlt") << 2 << 0 << QList<double>{100, 119, 119}
                                         << QStringList{"100,00", "19,00", "119,00", ""};
        // A payment of 20 on a stored gross of 50 shows the paid box with 20,00.
        QTest::newRow("Auftrag Teilzahlung") << 2 << 1 << QList<double>{42.02, 50, 20}
                                             << QStringList{"42,02", "7,98", "50,00", "20,00"};
        QTest::newRow("Auftrag, Zeilen nach der Abrechnung geändert")
            << 2 << 0 << QList<double>{90, 107.1, 107.1} << QStringList{"90,00", "17,10", "107,10", ""};
        // An older order with a header rate keeps its payment net under net accounting.
        QTest::newRow("Auftrag mit Kopfsatz, bezahlt netto gespeichert")
            << 2 << 0 << QList<double>{100, 119, 100, 19} << QStringList{"100,00", "19,00", "119,00", ""};
    }
    void quittung()
    {
        QFETCH(int, quelle);
        QFETCH(int, abrechnung);
        QFETCH(QList<double>, gespeichert);
        QFETCH(QStringList, betraege);
        // Global accounting type: 0 for the net rows and 1 for the gross rows.
        nabrechnungstyp = quint8(abrechnung);
        schreibe(db(), QStringLiteral("besitzer"),
                 {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("vorname"), QStringLiteral("plz"),
                  QStringLiteral("ort")},
                 {7, QStringLiteral("Hansen"), QStringLiteral("Ute"), QStringLiteral("27283"), QStringLiteral("Verden")});
        // Horse 3 is linked to both the cash entry and the order on their own dates, which print
        // as "Bella - 15.03.2024".
        schreibe(db(), QStringLiteral("pferd"), {QStringLiteral("id"), QStringLiteral("name")}, {3, QStringLiteral("Bella")});
        TTestEintrag e;
        e.kunde = 7;
        e.betrag = 100;
        schreibeEintrag(db(), e);
        schreibe(db(), QStringLiteral("vbkassepferd"),
                 {QStringLiteral("nid"), QStringLiteral("nkasseindex"), QStringLiteral("npferdindex"), QStringLiteral("termin")},
                 {1, 1, 3, e.termin});
        TTestBezahlt b;
        b.kunde = 7;
        // Only the gross rows give the order a line of 50 at 19 % and a partial payment of 20. Any
        // stored values below override the paid amount.
        if (abrechnung == 1) {
            b.posten = {{50, 19}};
            b.davonbezahlt = 20;
            b.bezahlt = 0;
        }
        if (!gespeichert.isEmpty())
            b.davonbezahlt = gespeichert[2];
        if (gespeichert.size() > 3)
            b.mwst = gespeichert[3];
        schreibeBezahlt(db(), b);
        // Runs after the order is written, overwriting its invoice totals so they can differ from
        // its lines. The receipt must print these stored totals.
        if (!gespeichert.isEmpty())
            db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechbetrag = %1, rechbetrag2 = %2 WHERE id = %3")
                                  .arg(QString::number(gespeichert[0]), QString::number(gespeichert[1]),
                                       QString::number(b.id)));
        schreibe(db(), QStringLiteral("vbauftragpferd"),
                 {QStringLiteral("nid"), QStringLiteral("nauftragindex"), QStringLiteral("npferdindex"), QStringLiteral("termin")},
                 {1, b.id, 3, b.termin});

        TDruckAnfrage anfrage;
        anfrage.druckTyp = 14;
        anfrage.formular = 21;
        anfrage.quittungQuelle = quelle;
        anfrage.kassenEintragId = 1;
        // The print runs on the moved database, while the global DBase becomes an empty company.
        // Any data read from the global database instead of the passed one would be missing from
        // the receipt.
        const std::unique_ptr<TDBase> lauf = std::move(DBase);
        DBase = oeffneLeereFirmenKopie(m_offeneFirma.path());
        const TReportDokument d = drucke(*lauf, anfrage, 21);
        QCOMPARE(int(d.seiten.size()), 2);
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel7")), zweiSeiten({betraege[0]}));
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel11")), zweiSeiten({betraege[1]}));
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel9")), zweiSeiten({betraege[2]}));
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel14")), betraege[3].isEmpty() ? QStringList{} : zweiSeiten({betraege[3]}));
        QCOMPARE(hatKomponente(d, QStringLiteral("qrBox")), !betraege[3].isEmpty());
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel6")),
                 zweiSeiten({quelle == 1 ? QStringLiteral("E2") : QStringLiteral("RE10001")}));
        // Counted rather than compared, because the memo also holds the other address lines: one
        // address per page.
        QCOMPARE(texteVon(d, QStringLiteral("qrMemo1")).count(QStringLiteral("27283 Verden")), 2);
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel10")), zweiSeiten({QStringLiteral("Bella - 15.03.2024")}));
        // Only a cash entry's receipt prints its VAT rate.
        if (quelle == 1) QCOMPARE(texteVon(d, QStringLiteral("QRLabel12")), zweiSeiten({QStringLiteral("(19,0 %)")}));
        if (quelle == 1 && abrechnung == 0) zeichne(d, QStringLiteral("quittung"));

        // The rendered PDF must show the gross and the address on page one, the same text on page
        // two, and no third page.
        const QString pdf = m_ordner.filePath(QStringLiteral("quittung.pdf"));
        QVERIFY(schreibePdf(d, pdf));
        const QString erste = pdfSeitenText(pdf, 1);
        QVERIFY2(erste.contains(betraege[2]) && erste.contains(QStringLiteral("27283 Verden")), qPrintable(erste));
        QCOMPARE(pdfSeitenText(pdf, 2), erste);
        QVERIFY(pdfSeitenText(pdf, 3).isEmpty());
    }

    // The horses of a cash entry: by date, then name; a horse line without a
    // date names the horse alone.
    void pferdeDesEintrags_data()
    {
        QTest::addColumn<TKassenPferde>("pferde");
        QTest::addColumn<QString>("text");
        // A day number, so maerz + 1 is 16 March. A termin of 0 means no date.
        const double maerz = tagesnummerAusDatum(QDate(2024, 3, 15));
        QTest::newRow("eins mit Datum") << TKassenPferde{{"Bella", maerz}} << "Bella - 15.03.2024";
        QTest::newRow("eins ohne Datum") << TKassenPferde{{"Bella", 0}} << "Bella";
        // Expected order: Lotte, which has no date, first; then Anton and Zora by name on 15
        // March; then Max on the 16th.
        QTest::newRow("nach Datum und Name")
            << TKassenPferde{{"Max", maerz + 1}, {"Zora", maerz}, {"Anton", maerz}, {"Lotte", 0}}
            << "Lotte, Anton - 15.03.2024, Zora - 15.03.2024, Max - 16.03.2024";
    }
    void pferdeDesEintrags()
    {
        QFETCH(TKassenPferde, pferde);
        QFETCH(QString, text);
        TTestEintrag e;
        schreibeEintrag(db(), e);
        int id = 0;
        // Each horse gets its own id, from 1 upward, and a link to cash entry 1 with its date.
        for (const auto& [name, termin] : pferde) {
            ++id;
            schreibe(db(), QStringLiteral("pferd"), {QStringLiteral("id"), QStringLiteral("name")}, {id, name});
            schreibe(db(), QStringLiteral("vbkassepferd"),
                     {QStringLiteral("nid"), QStringLiteral("nkasseindex"), QStringLiteral("npferdindex"), QStringLiteral("termin")},
                     {id, 1, id, termin});
        }
        QCOMPARE(pferdeZuKasse(db(), 1), text);
    }

    // An expense prints its text and number in red with the supplier's address.
    void quittungEinerAusgabe()
    {
        // Supplier 4, whose name must appear in the receipt's address memo.
        schreibe(db(), QStringLiteral("lieferant"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("ort")},
                 {4, QStringLiteral("Hufeisen GmbH"), QStringLiteral("Bremen")});
        TTestEintrag e;
        e.richtung = 1;
        e.lieferant = 4;
        e.text = QStringLiteral("Eisen");
        e.nummer = QStringLiteral("A1001");
        schreibeEintrag(db(), e);
        TDruckAnfrage anfrage;
        anfrage.quittungQuelle = 1;
        anfrage.kassenEintragId = 1;
        const TReportDokument d = drucke(db(), anfrage, 22);
        QCOMPARE(int(d.seiten.size()), 2);
        QCOMPARE(texteVon(d, QStringLiteral("QRLabel6")), zweiSeiten({QStringLiteral("A1001")}));
        QCOMPARE(farbeVon(d, QStringLiteral("QRLabel5"), QStringLiteral("Eisen")), QColor(Qt::red));
        QCOMPARE(farbeVon(d, QStringLiteral("QRLabel6"), QStringLiteral("A1001")), QColor(Qt::red));
        QVERIFY(texteVon(d, QStringLiteral("qrMemo1")).contains(QStringLiteral("Hufeisen GmbH")));
        // No horse is linked to this expense, so the horse line stays empty.
        QVERIFY(texteVon(d, QStringLiteral("QRLabel10")).isEmpty());
    }
};

TARNISEL_TEST_MAIN(TestKassenDruck)
#include "tst_kassendruck.moc"
