// The order list query in every context, run on a small fixture: which
// orders each context lists, the period, the search (bound, with quotes and
// "%"), the sort (only columns of the list) and the sums (gross from the
// gross column).
#include "AuftragTestHilfe.h"
#include "TestAbfrage.h"
#include "TestMain.h"
#include "auftragListeU.h"
#include "uFormat.h"

namespace {

// Converts a calendar date to the day number that the termin and gedrucktam columns hold, so
// fixture dates and query bounds use one unit.
double tag(int j, int m, int t)
{
    return tagesnummerAusDatum(QDate(j, m, t));
}

}  // namespace

class TestAuftragListe : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // Created once in initTestCase inside m_ordner and shared by every slot. The slots here only
    // query it, so they do not depend on each other's order.
    std::unique_ptr<TDBase> m_db;

    // Writes one order row. The number defaults to "AUF" followed by 10000 + id, so id 2 gives
    // "AUF10002". Net is always 100 and gross 119. davonbezahlt is 119 only when bezahlt is -1.
    // Only order 1 gets employee 3, and erstelltam copies termin.
    void auftrag(qint64 id, qint64 besitzer, int abgerechnet, double termin, double gedruckt, int storniert = 0,
                 int typ = 10, int papierkorb = 0, int bezahlt = 0, const QString& nr = {}, const QString& adresse = {})
    {
        schreibe(*m_db, QStringLiteral("auftrag"),
                 QString::fromLatin1("id,besitzerindex,abgerechnet,termin,gedrucktam,storniert,auftragstyp,papierkorb,"
                                     "bezahlt,auftragsnr,adresse,rechbetrag,rechbetrag2,davonbezahlt,mitarbeiterindex,"
                                     "erstelltam")
                     .split(QLatin1Char(',')),
                 {id, besitzer, abgerechnet, termin, gedruckt, storniert, typ, papierkorb, bezahlt,
                  nr.isEmpty() ? QStringLiteral("AUF%1").arg(10000 + id) : nr, adresse, 100.0, 119.0,
                  bezahlt == -1 ? 119.0 : 0.0, id == 1 ? 3 : 0, termin});
    }

    // Builds the query, runs it with its bound parameters and returns the ids sorted ascending, so
    // comparisons do not depend on any ORDER BY in the query.
    QList<qint64> ids(const TAuftragAbfrage& a)
    {
        const TAuftragSQL s = baueAuftragSQL(*m_db, a);
        QList<qint64> liste;
        for (auto t = m_db->oeffneAbfrage(s.sql, s.parameter); !t->istEnde(); t->naechster())
            liste << t->feldAlsInt64("id");
        std::sort(liste.begin(), liste.end());
        return liste;
    }

private Q_SLOTS:
    void initTestCase()
    {
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
        m_db = frischeFirmenDb(m_ordner);
        // Customer 12 and supplier 12 share an id on purpose: only the supplier context may read
        // the lieferant table, and lieferantenName checks that it does.
        schreibe(*m_db, QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("erstelltam")},
                 {12, QStringLiteral("Müller"), 1.0});
        schreibe(*m_db, QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name")}, {13, QStringLiteral("Brien")});
        schreibe(*m_db, QStringLiteral("lieferant"), {QStringLiteral("id"), QStringLiteral("name")},
                 {12, QStringLiteral("Hufeisen GmbH")});
        schreibe(*m_db, QStringLiteral("mitarbeiter"), {QStringLiteral("id"), QStringLiteral("name")}, {3, QStringLiteral("Hinrichs")});
        // Fixture: order 0 has owner 0, 3 is paid and printed on the leap day, 4 is cancelled, 5
        // has type -99, 6 is in the bin, 7 is a supplier order (type 11), 8 is printed in March,
        // and 345 is billed with a number and address that hold quotes and "%". Orders 0 and 6
        // appear in no expected list.
        auftrag(0, 0, 0, tag(2024, 2, 10), 0);
        auftrag(1, 12, -1, tag(2024, 2, 15), tag(2024, 2, 1));
        auftrag(2, 12, 0, tag(2024, 2, 10), 0);
        auftrag(3, 13, -1, tag(2023, 5, 5), tag(2024, 2, 29), 0, 10, 0, -1);
        auftrag(4, 12, -1, tag(2024, 1, 20), tag(2024, 1, 31), 1);
        auftrag(5, 12, -1, tag(2024, 1, 20), 0, 0, -99);
        auftrag(6, 12, 0, tag(2024, 2, 11), 0, 0, 10, 1);
        auftrag(7, 12, 0, tag(2024, 3, 1), 0, 0, 11);
        auftrag(8, 13, -1, tag(2024, 2, 20), tag(2024, 3, 1));
        auftrag(345, 13, 1, tag(2024, 2, 12), 0, 0, 10, 0, 0, QStringLiteral("AUF 10%"),
                QStringLiteral("O'Brien \"Stall\""));
        const QStringList vb = {QStringLiteral("nid"), QStringLiteral("nauftragindex"), QStringLiteral("npferdindex")};
        // Horse 77 is linked to order 1 twice and to order 3 once. This lets the tests check that
        // order 1 is still counted once.
        schreibe(*m_db, QStringLiteral("vbauftragpferd"), vb, {1, 1, 77});
        schreibe(*m_db, QStringLiteral("vbauftragpferd"), vb, {2, 1, 77});
        schreibe(*m_db, QStringLiteral("vbauftragpferd"), vb, {3, 3, 77});
    }
    void init() { setzeAbrechnungsVorgaben(); }

    void kontexte_data()
    {
        QTest::addColumn<QString>("kontext");
        QTest::addColumn<bool>("abgerechnet");
        QTest::addColumn<bool>("mitStorno");
        QTest::addColumn<QList<qint64>>("erwartet");
        // Owner 12's billed orders are 1, 4 and 5. Without cancellations only 1 is left, so both
        // the cancelled order 4 and order 5 of type -99 drop out.
        QTest::newRow("Kunde, abgerechnet") << "kunden;12" << true << true << QList<qint64>{1, 4, 5};
        QTest::newRow("Kunde ohne Storno") << "kunden;12" << true << false << QList<qint64>{1};
        // Without the billed filter, order 2 joins. Order 6 (bin) and order 7 (supplier order) are
        // still left out.
        QTest::newRow("Kunde, ohne Bestellungen") << "kunden;12" << false << true << QList<qint64>{1, 2, 4, 5};
        QTest::newRow("Lieferant, nur Bestellungen") << "lieferant;12" << false << true << QList<qint64>{7};
        QTest::newRow("Mitarbeiter") << "mitarbeiter;3" << false << true << QList<qint64>{1};
        QTest::newRow("Pferd") << "pferde;77" << false << true << QList<qint64>{1, 3};
        QTest::newRow("ein Auftrag") << "pferdauftrag;345" << false << true << QList<qint64>{345};
        QTest::newRow("Kasse") << "kasse;345" << false << true << QList<qint64>{345};
        // Order 0 exists but is not listed; likewise "kunden;x" reads as owner 0 and lists
        // nothing, although order 0 belongs to owner 0.
        QTest::newRow("Kasse, Auftrag 0") << "kasse;0" << false << true << QList<qint64>{};
        QTest::newRow("Mahnungen") << "mahnungen;8" << true << true << QList<qint64>{8};
        QTest::newRow("keine Zahl") << "kunden;x" << false << true << QList<qint64>{};
    }
    void kontexte()
    {
        QFETCH(QString, kontext);
        QFETCH(bool, abgerechnet);
        QFETCH(bool, mitStorno);
        QFETCH(QList<qint64>, erwartet);
        TAuftragAbfrage a;
        a.kontext = TAuftragKontext::ausText(kontext);
        a.nurAbgerechnete = abgerechnet;
        a.mitStornierten = mitStorno;
        // Period, search and unpaid filter belong to the plain list only.
        a.monat = 2;
        a.jahr = 2024;
        a.suchText = QStringLiteral("xyz");
        a.suchSpalte = QStringLiteral("adresse");
        a.nurUnbezahlte = true;
        QCOMPARE(ids(a), erwartet);
    }

    void einAuftragKontext()
    {
        TAuftragAbfrage a;
        a.kontext = {TAuftragKontextArt::PferdAuftrag, 345};
        // auftragId carries the context's id only for a single order; every other kind gives -1.
        QCOMPARE(baueAuftragSQL(*m_db, a).auftragId, qint64(345));
        a.kontext = {TAuftragKontextArt::Kunde, 12};
        QCOMPARE(baueAuftragSQL(*m_db, a).auftragId, qint64(-1));
    }

    void lieferantenName()
    {
        TAuftragAbfrage a;
        a.kontext = {TAuftragKontextArt::Lieferant, 12};
        // The alias Kunde is kept unqualified, gets the German collation, and the direction is
        // upper-cased.
        a.sortierung = QStringLiteral("Kunde desc");
        const TAuftragSQL s = baueAuftragSQL(*m_db, a);
        QVERIFY(s.sql.endsWith(QStringLiteral(" ORDER BY Kunde COLLATE DEUTSCH DESC")));
        auto t = m_db->oeffneAbfrage(s.sql, s.parameter);
        // The first row shows supplier 12's name, not customer 12's name "Müller".
        QCOMPARE(t->feldAlsText("Kunde"), QStringLiteral("Hufeisen GmbH"));
    }

    void zeitraum_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QList<qint64>>("erwartet");
        // Order 1 and order 3 (printed on the leap day) fall in February. Order 4, printed on the
        // last day of January, and order 8, printed on the first of March, fall outside, which
        // tests both month bounds.
        QTest::newRow("Druckdatum Februar 2024, Schaltjahr") << "D" << 2 << 2024 << QList<qint64>{1, 3};
        // Order 3 has a 2023 date, so by due date February keeps 1, 2, 8 and 345.
        QTest::newRow("Termin Februar 2024") << "T" << 2 << 2024 << QList<qint64>{1, 2, 8, 345};
        QTest::newRow("leer ist Termin") << "" << 2 << 2024 << QList<qint64>{1, 2, 8, 345};
        // Month 0 widens the range to the year, adding the January orders 4 and 5 and the March
        // order 7.
        QTest::newRow("ganzes Jahr 2024") << "T" << 0 << 2024 << QList<qint64>{1, 2, 4, 5, 7, 8, 345};
        // With this year the period filter is dropped entirely, so order 3 from 2023 appears too.
        QTest::newRow("1997: alle Jahre") << "T" << 2 << 1997 << QList<qint64>{1, 2, 3, 4, 5, 7, 8, 345};
        QTest::newRow("Zahldatum") << "Z" << 2 << 2024 << QList<qint64>{};
    }
    void zeitraum()
    {
        QFETCH(QString, art);
        QFETCH(int, monat);
        QFETCH(int, jahr);
        QFETCH(QList<qint64>, erwartet);
        TAuftragAbfrage a;
        a.anzeigeDatum = art;
        a.monat = monat;
        a.jahr = jahr;
        QCOMPARE(ids(a), erwartet);
    }

    void suche_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qint64>>("erwartet");
        // Quotes in the search text are matched as plain characters against the address of order
        // 345.
        QTest::newRow("Anführungszeichen") << "Adresse" << "O'Brien \"Stall\"" << QList<qint64>{345};
        // Only order 345's number holds the characters "10%", so the percent sign must be matched
        // literally.
        QTest::newRow("Prozent als Zeichen") << "auftragsnr" << "10%" << QList<qint64>{345};
        // As a wildcard "_" would match the default numbers, such as AUF10001; taken as a
        // character, it matches nothing.
        QTest::newRow("Unterstrich als Zeichen") << "auftragsnr" << "1000_" << QList<qint64>{};
        // A full date typed into a date column is turned into a day number and finds order 1,
        // which is due on that day.
        QTest::newRow("Datum als Tagesnummer") << "termin" << "15.02.2024" << QList<qint64>{1};
        // Text that is not a full date is compared as typed and matches no day number.
        QTest::newRow("kein Datum: wie getippt") << "termin" << "03.2024" << QList<qint64>{};
        // A column name that is not a list column drops the search, so the whole list is returned.
        QTest::newRow("unbekannte Spalte: keine Suche") << "name) OR (1=1" << "x" << QList<qint64>{1, 2, 3, 4, 5, 7, 8, 345};
        // The quotes and OR stay part of one bound value, which matches no address.
        QTest::newRow("Einschleusung bleibt Text") << "adresse" << "x') OR ('1'='1" << QList<qint64>{};
    }
    void suche()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, text);
        QFETCH(QList<qint64>, erwartet);
        TAuftragAbfrage a;
        a.suchSpalte = spalte;
        a.suchText = text;
        QCOMPARE(ids(a), erwartet);
    }

    void unbezahlt()
    {
        TAuftragAbfrage a;
        a.nurUnbezahlte = true;
        // Order 3 is fully paid: bezahlt is -1 and davonbezahlt equals its gross amount of 119.
        QVERIFY(!ids(a).contains(3));
    }

    void sortierung_data()
    {
        QTest::addColumn<QString>("sortierung");
        QTest::addColumn<QString>("klausel");
        // A known column is qualified with auftrag and written in lower case, and the direction is
        // upper-cased; text that is not a list column, or a direction alone, gives no clause at
        // all.
        QTest::newRow("termin desc") << "termin desc" << " ORDER BY auftrag.termin DESC";
        QTest::newRow("nur DESC") << "DESC" << "";
        QTest::newRow("leer") << "  " << "";
        QTest::newRow("mehrere") << "Adresse asc, id" << " ORDER BY auftrag.adresse ASC, auftrag.id";
        // erstelltam exists in both auftrag and besitzer, so it must be qualified to stay
        // unambiguous.
        QTest::newRow("in beiden Tabellen") << "erstelltam DESC" << " ORDER BY auftrag.erstelltam DESC";
        QTest::newRow("keine Spalte") << "termin; DROP TABLE auftrag" << "";
        QTest::newRow("Ausdruck") << "(SELECT 1) DESC" << "";
    }
    void sortierung()
    {
        QFETCH(QString, sortierung);
        QFETCH(QString, klausel);
        TAuftragAbfrage a;
        a.sortierung = sortierung;
        const TAuftragSQL s = baueAuftragSQL(*m_db, a);
        if (klausel.isEmpty())
            QVERIFY(!s.sql.contains(QStringLiteral("ORDER BY")));
        else
            QVERIFY2(s.sql.endsWith(klausel), qPrintable(s.sql));
        // Every built query runs.
        QVERIFY(m_db->oeffneAbfrage(s.sql, s.parameter)->zeilenAnzahl() > 0);
    }

    void summen()
    {
        TAuftragAbfrage a;
        // Asks for the sums row alone instead of the order rows.
        a.zeilen = false;
        a.kontext = {TAuftragKontextArt::Pferd, 77};
        TAuftragSQL s = baueAuftragSQL(*m_db, a);
        auto t = m_db->oeffneAbfrage(s.sql, s.parameter);
        // 200 is the net 100 of orders 1 and 3. Counting order 1's second link would give 300.
        // sum_b matches the 119 recorded as paid on order 3 alone.
        QCOMPARE(t->feldAlsFloat("sum_r"), 200.0);  // order 1 counted once
        QCOMPARE(t->feldAlsFloat("sum_b"), 119.0);
        a.bruttoSummen = true;
        s = baueAuftragSQL(*m_db, a);
        t = m_db->oeffneAbfrage(s.sql, s.parameter);
        // Gross sums use rechbetrag2: 2 × 119 = 238.
        QCOMPARE(t->feldAlsFloat("sum_r"), 238.0);
    }

    // The list reads auftrag alone: no join can bring a row twice, so none is
    // sorted to find doubles; it carries the columns it is asked for; and
    // "* Alle *" in the order of the numbers is read along their index.
    void liestNurAuftrag_data()
    {
        QTest::addColumn<QString>("kontext");
        // An empty string cannot name a data row, so the plain list's row is named "Liste".
        for (const char* k : {"", "kunden;12", "lieferant;12", "mitarbeiter;3", "pferde;77", "pferdauftrag;345", "kasse;345"})
            QTest::newRow(*k ? k : "Liste") << QString::fromLatin1(k);
    }
    void liestNurAuftrag()
    {
        QFETCH(QString, kontext);
        TAuftragAbfrage a;
        a.kontext = TAuftragKontext::ausText(kontext);
        a.sortierung = QStringLiteral("auftragsnr ASC");
        a.spalten = auftragsListenSpalten();
        const TAuftragSQL s = baueAuftragSQL(*m_db, a);
        QVERIFY2(!s.sql.contains(QStringLiteral("DISTINCT")) && !s.sql.contains(QStringLiteral("JOIN")), qPrintable(s.sql));
        auto t = m_db->oeffneAbfrage(s.sql, s.parameter);
        QVERIFY(!t->istEnde());
        // The supplier context returns one column more than it was asked for.
        QCOMPARE(t->anzahlSpalten(), int(auftragsListenSpalten().size()) + (kontext.startsWith(QLatin1String("lieferant")) ? 1 : 0));
        a.spalten.clear();
        a.zeilen = false;
        // Even the sums query, with no columns asked for, must not join.
        QVERIFY(!baueAuftragSQL(*m_db, a).sql.contains(QStringLiteral("JOIN")));
    }
    void alleNachNummerImIndex()
    {
        TAuftragAbfrage a;
        a.sortierung = QStringLiteral("auftragsnr ASC");
        a.spalten = auftragsListenSpalten();
        const TAuftragSQL s = baueAuftragSQL(*m_db, a);
        // This is SQLite's query plan. Reading the index and finding no temporary B-tree means the
        // index delivers the sort order, without a separate sort step.
        const QString plan = abfragePlan(*m_db, s.sql, s.parameter);
        QVERIFY2(plan.contains(QStringLiteral("idx_auftrag_auftragsnr")) && !plan.contains(QStringLiteral("TEMP B-TREE")),
                 qPrintable(plan));
    }

    void ausDemKontext()
    {
        TAuftragListenStand stand;
        stand.kontext = {TAuftragKontextArt::Kunde, 13};
        // An empty date choice must be filled with "T" (due date).
        stand.anzeigeDatum.clear();
        stand.monat = 2;
        stand.jahr = 2024;
        const TAuftragAbfrage a = auftragAbfrageAusStand(stand);
        QCOMPARE(a.kontext.text(), QStringLiteral("kunden;13"));
        QCOMPARE(a.anzeigeDatum, QStringLiteral("T"));
        // Owner 13 has orders 3, 8 and 345. Order 3 is due in 2023 but still listed, because the
        // February period does not apply inside a context.
        QCOMPARE(ids(a), (QList<qint64>{3, 8, 345}));
    }
};

TARNISEL_TEST_MAIN(TestAuftragListe)
#include "tst_auftragliste.moc"
