/*
 * Checks that each shipped report template agrees with its name contract, the list of component
 * names a form's filler may write, each with a described use. One test loads every template in the
 * source tree and prints it once, with every contract name given a value, to show the names exist
 * and print. Other tests compare the contract with what the cash-book fillers list and with what
 * the list fillers actually write over a copy of the demo company. Further tests cover
 * case-insensitive lookup of a name's use and that the templates are also copied beside the test
 * binary. The global DBase is opened once for all tests and is used by the helpers in the
 * anonymous namespace.
 */
#include "../printing/RechnungTestHilfe.h"
#include "TestOrdner.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "besitzerListeU.h"
#include "katalogListeU.h"
#include "katalogU.h"
#include "uDB.h"
#include "uDruckDaten.h"
#include "uDruckFormulare.h"
#include "uDruckFunctions.h"
#include "uFormat.h"
#include "uKassenDruck.h"
#include "uMahnFueller.h"
#include "uRechnungFueller.h"
#include "uReport.h"
#include "uVorlagenVertrag.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Keeps the contract's order and any duplicates, so callers can check both.
QStringList namenDes(const std::vector<TVertragsName>& vertrag)
{
    QStringList r;
    for (const TVertragsName& e : vertrag) r << e.name;
    return r;
}

// Lower-casing into a set makes two lists equal regardless of case, order and repeats.
QSet<QString> kleinGeschrieben(const QStringList& namen)
{
    QSet<QString> r;
    for (const QString& n : namen) r.insert(n.toLower());
    return r;
}

// The components a list form's filler writes over the company's data: run
// on its shipped template emptied of components, the report notes every
// name the filler sets a value for as missing.
QStringList geschriebeneKomponenten(int formular, const TDruckAnfrage& a)
{
    TDruckDaten daten = bereiteDatenVor(*DBase, formular, a);
    // An empty result makes the caller's check of more than three names fail, rather than passing
    // silently.
    if (!daten.weiter) return {};
    TVorlageErgebnis e =
        ladeVorlage((testQuellOrdner() + QStringLiteral("/reports/original/%1.qr2")).arg(vorlagenName(formular)));
    if (!e) return {};
    // With every band emptied, each value the filler sets lands on a name the report cannot find,
    // which is what the missing list then reports.
    for (TBand& b : e.vorlage->baender) b.komponenten.clear();
    TReport r(*e.vorlage);
    TFuellerKontext k{*DBase, a, formular};
    k.daten = daten.daten.get();
    r.erzeuge(*erzeugeFueller(k));
    return r.fehlendeKomponenten();
}

// The column "wert" of the query's first row, 0 without rows.
qint64 ersteZahl(const char* sql)
{
    const auto t = DBase->oeffneAbfrage(QString::fromUtf8(sql));
    return t->istEnde() ? 0 : t->feldAlsInt64("wert");
}

TDruckAnfrage listenAnfrage(int formular, std::function<TListenAbfrage()> abfrage)
{
    TDruckAnfrage a;
    a.formular = formular;
    a.brutto = true;
    a.sortierung = QStringLiteral("Nr. ASC");
    a.monat = 3;
    a.jahr = 2026;
    // The form number handed to the list query is dropped; every call runs the same query.
    a.listenAbfrage = [abfrage](int) { return abfrage(); };
    return a;
}

}  // namespace

// m_ordner holds the print settings and the demo database copy for the whole run.
class TestVorlagenVertrag : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    void initTestCase()
    {
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneDemoKopie(m_ordner.path());
        installiereTestDialoge();
    }
    // Resetting DBase here closes the database while m_ordner still exists; the directory is only
    // removed when the test object is destroyed.
    void cleanupTestCase() { DBase.reset(); }

    void jedeVorlageTraegtIhreNamen_data()
    {
        QTest::addColumn<QString>("datei");
        const QDir ordner(testQuellOrdner() + QStringLiteral("/reports/original"));
        // One data row per template file, sorted by name; an empty folder fails the data function
        // itself.
        const QStringList dateien = ordner.entryList({QStringLiteral("*.qr2")}, QDir::Files, QDir::Name);
        QVERIFY(!dateien.isEmpty());
        for (const QString& d : dateien) QTest::newRow(qPrintable(d)) << ordner.filePath(d);
    }
    void jedeVorlageTraegtIhreNamen()
    {
        QFETCH(QString, datei);
        const QString name = QFileInfo(datei).completeBaseName();
        bool istFormular = false;
        // A file name must equal the template name of one of forms 1 to 35, so stray files in the
        // folder fail.
        for (int f = 1; f <= 35; ++f) istFormular = istFormular || vorlagenName(f) == name;
        QVERIFY2(istFormular, "keine Vorlage eines Formulars");
        const QStringList vertrag = namenDes(vorlagenVertrag(name));
        QVERIFY2(!vertrag.isEmpty(), "für diese Vorlage ist keine Namensliste hinterlegt");
        QVERIFY(vertragsVorlagen().contains(name));
        TVorlageErgebnis e = ladeVorlage(datei);
        QVERIFY2(e, qPrintable(e.fehler));
        TReport r(*e.vorlage);
        // Every contract name must resolve to a component in the loaded template, of any kind.
        for (const QString& n : vertrag) QVERIFY2(r.komponente(n), qPrintable(n));
        // The template lays out: one page with every name filled, one record
        // that ends its document; every text component prints its value.
        class T : public TReportEreignisse {
        public:
            QStringList namen;
            void vorDruck(TReport& r) override
            {
                for (const QString& n : namen) {
                    // All three setters are called for each name, so the value reaches the
                    // component whatever kind it is.
                    setzeLabel(r, n, QStringLiteral("Wert"));
                    fuegeMemoZeileHinzu(r, n, QStringLiteral("Wert"));
                    setzeRichText(r, QStringLiteral("Wert"), n);
                }
            }
            void datensatz(TReport& r, bool& weitere) override
            {
                // Ending the document after the first record keeps the output to one page while
                // more records remain.
                if (weitere) r.belegEnde(QStringLiteral("1_R"));
            }
        } fueller;
        fueller.namen = vertrag;
        int texte = 0;
        // Each name adds one, as a bool, if it is a label, memo or rich text. For example, three
        // labels and one memo among five names give 4, and exactly 4 "Wert" texts are expected on
        // the page.
        for (const QString& n : fueller.namen)
            texte += r.komponente(n, TKomponentenArt::Label) || r.komponente(n, TKomponentenArt::Memo)
                     || r.komponente(n, TKomponentenArt::RichText);
        const TReportDokument d = r.erzeuge(fueller);
        QCOMPARE(int(d.seiten.size()), 1);
        QCOMPARE(d.seiten[0].alleTexte().count(QStringLiteral("Wert")), texte);
    }

    // The table names what the fillers of the cash book write (they list
    // their names themselves), each name once, each with the use the
    // designer shows.
    void vertragDecktDieFueller_data()
    {
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QStringList>("fueller");
        // Both receipt layouts share one filler list, so both contracts must cover it.
        QTest::newRow("lstKassenbuch") << QStringLiteral("lstKassenbuch") << kassenbuchKomponenten();
        QTest::newRow("lstQuittung") << QStringLiteral("lstQuittung") << quittungsKomponenten();
        QTest::newRow("lstQuittungA5") << QStringLiteral("lstQuittungA5") << quittungsKomponenten();
    }
    void vertragDecktDieFueller()
    {
        QFETCH(QString, vorlage);
        QFETCH(QStringList, fueller);
        const std::vector<TVertragsName> vertrag = vorlagenVertrag(vorlage);
        QStringList namen = namenDes(vertrag);
        // Only inclusion is checked: the contract may name more than the filler lists.
        for (const QString& n : std::as_const(fueller)) QVERIFY2(namen.contains(n), qPrintable(n));
        for (const TVertragsName& e : vertrag) QVERIFY2(!e.verwendung.isEmpty(), qPrintable(e.name));
        const qsizetype anzahl = namen.size();
        namen.removeDuplicates();
        // removeDuplicates is case-sensitive, so names differing only in case count as distinct
        // here.
        QCOMPARE(namen.size(), anzahl);
    }

    // A list form's filler names the components it writes, each with its
    // own description: over the demo company it writes exactly the names
    // of the contract, and the designer tells every one of them apart.
    void listenFuellerBeschreibenIhreKomponenten_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<TDruckAnfrage>("anfrage");
        QTest::newRow("2 Adressen") << 2 << listenAnfrage(2, [] {
            const TSqlAbfrage q = baueBesitzerListenSQL(*DBase, TBesitzerListenFilter{});
            return TListenAbfrage{q.sql, q.parameter};
        });
        // Billed orders with a non-zero id, the first 30 by order number; forms 6 and 8 share this
        // query.
        const auto auftraege = [] {
            return TListenAbfrage{QStringLiteral("SELECT * FROM auftrag WHERE (id <> 0) AND (abgerechnet <> 0)"
                                                 " ORDER BY auftragsnr LIMIT 30"),
                                  {}};
        };
        QTest::newRow("6 Vorgänge") << 6 << listenAnfrage(6, auftraege);
        QTest::newRow("8 Rechnungen") << 8 << listenAnfrage(8, auftraege);
        QTest::newRow("12 Artikel") << 12 << listenAnfrage(12, [] {
            const TSqlBedingung q = baueKatalogListenSQL(TKatalogTabelle::Artikel, TKatalogListenFilter{});
            return TListenAbfrage{q.sql, q.parameter};
        });
        TDruckAnfrage protokolle = listenAnfrage(17, {});
        // ersteZahl yields 0 when no shoeing is linked to a horse.
        protokolle.pferdId = ersteZahl("SELECT pferdindex AS wert FROM verbindbeschlag WHERE pferdindex <> 0 LIMIT 1");
        QTest::newRow("17 Hufprotokolle eines Pferdes") << 17 << protokolle;
        TDruckAnfrage einsaetze = listenAnfrage(23, {});
        // The month and year of the first such order's date are used, so the employee form finds
        // at least that order.
        const QDate monat = datumAusTagesnummer(double(
            ersteZahl("SELECT termin AS wert FROM auftrag WHERE (mitarbeiterindex > 0) AND (papierkorb = 0) LIMIT 1")));
        einsaetze.monat = monat.month();
        einsaetze.jahr = monat.year();
        QTest::newRow("23 Mitarbeiter-Einsätze") << 23 << einsaetze;
        TDruckAnfrage stall = listenAnfrage(32, {});
        stall.datensatzId = ersteZahl("SELECT stallindex AS wert FROM verbindstall WHERE stallindex <> 0 LIMIT 1");
        QTest::newRow("32 Pferde eines Stalls") << 32 << stall;
    }
    void listenFuellerBeschreibenIhreKomponenten()
    {
        QFETCH(int, formular);
        QFETCH(TDruckAnfrage, anfrage);
        const std::vector<TVertragsName> vertrag = vertragDesFormulars(formular);
        const QStringList geschrieben = geschriebeneKomponenten(formular, anfrage);
        QVERIFY2(geschrieben.size() > 3, qPrintable(geschrieben.join(QLatin1Char(','))));
        // Comparing the lower-cased sets ignores case and repeats: the written names and the
        // contract must name the same components.
        QCOMPARE(kleinGeschrieben(geschrieben), kleinGeschrieben(namenDes(vertrag)));
        QSet<QString> beschreibungen;
        for (const TVertragsName& e : vertrag) {
            QVERIFY2(!e.verwendung.trimmed().isEmpty(), qPrintable(e.name));
            // Uses must also differ from one another, compared exactly, so the designer can tell
            // the names apart.
            QVERIFY2(!beschreibungen.contains(e.verwendung), qPrintable(e.name + QStringLiteral(": ") + e.verwendung));
            beschreibungen.insert(e.verwendung);
        }
    }

    void verwendungUnabhaengigVonGrossKlein()
    {
        const std::vector<TVertragsName> v = vertragDesFormulars(7);
        // The upper-case query still finds the contract entry, so lookup ignores case.
        QCOMPARE(vertragsVerwendung(v, QStringLiteral("QRLABEL13")), QStringLiteral("Rechnungs- oder Vorgangsnummer"));
        QVERIFY(vertragsVerwendung(v, QStringLiteral("lblFrei1")).isEmpty());
        // Form 18 has no contract at all.
        QVERIFY(vertragDesFormulars(18).empty());
    }

    void ausgelieferteVorlagenLiegenBeimProgramm()
    {
        // Checks that the copy beside the binary exists, not the one in the source tree.
        QVERIFY(QFile::exists(testBinOrdner() + QStringLiteral("/reports/original/lstStall.qr2")));
    }
};

TARNISEL_TEST_MAIN(TestVorlagenVertrag)
#include "tst_vorlagenvertrag.moc"
