// Dunning letters and the dunning list through the output run: a letter
// prints the level the dunning rules give, its fee and open amount equal the
// open-items row to the cent, its level's date is stamped only when the
// output went out, each letter is archived alone; a letter never shows the
// date of a letter not printed; the list shows days, level, due state and
// the fee of the highest printed letter, and its "only due" filter skips rows
// while the count stays.
#include "RechnungTestHilfe.h"
#include "TestOrdner.h"
#include "ReportTestHilfe.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "offenePostenU.h"
#include "uDruckLauf.h"
#include "uMahnFueller.h"
#include "uReportAusgabe.h"
#include "zahlungU.h"

#include <QDir>
#include <QHash>
#include <QScopeGuard>

#include <map>
#include <QTemporaryDir>

namespace {

TDruckAuftragsDaten auftragFuerMahndruck(TAusgabeArt art, int formular = 9)
{
    TDruckAuftragsDaten d;
    d.formular = formular;
    d.ausgabe = art;
    d.vorlage = testQuellOrdner() + QStringLiteral("/reports/original/%1.qr2")
                    .arg(formular == 9 ? QStringLiteral("lstMahnung") : QStringLiteral("lstMahnliste"));
    d.titel = formular == 9 ? QStringLiteral("Mahnung") : QStringLiteral("Mahnliste");
    return d;
}

TDruckAnfrage mahnAnfrage(std::initializer_list<qint64> auftraege, int stufe = 0)
{
    TDruckAnfrage a;
    a.druckTyp = 6;
    a.formular = 9;
    a.mahnStufe = stufe;
    for (qint64 id : auftraege) a.auftraege.push_back({id, QString()});
    return a;
}

double wert(TDBase& db, const QString& sql, QVariantList parameter = {})
{
    const auto t = db.oeffneAbfrage(sql, parameter);
    return t->istEnde() ? 0 : t->feldAlsFloat(QStringLiteral("w"));
}

// The texts of one component on every page, in page order.
QStringList komponentenTexte(const TReportDokument& d, const QString& name)
{
    QStringList r;
    for (const TSeite& s : d.seiten)
        for (const TTextLauf& t : s.texte)
            if (t.komponente.compare(name, Qt::CaseInsensitive) == 0) r << t.text;
    return r;
}

// The list's rows: the labels laid out on one line of a page, by name.
std::vector<QHash<QString, QString>> listenZeilen(const TReportDokument& d)
{
    std::map<std::pair<int, int>, QHash<QString, QString>> zeilen;
    for (size_t s = 0; s < d.seiten.size(); ++s)
        for (const TTextLauf& t : d.seiten[s].texte)
            zeilen[{int(s), qRound(t.rechteck.top())}][t.komponente.toLower()] += t.text;
    std::vector<QHash<QString, QString>> r;
    for (auto& [lage, zeile] : zeilen)
        if (zeile.contains(QStringLiteral("qrlabel6"))) r.push_back(zeile);
    return r;
}

}  // namespace

class TestMahndruck : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TDBase& db() { return *DBase; }

    // A demo invoice billed and printed 20 days before the working date.
    TDemoRechnung gedruckteRechnung(int kundeNr = 0)
    {
        const TDemoRechnung r = legeDemoRechnungAn(db(), kundeNr);
        TDruckAnfrage a;
        a.druckTyp = 5;
        a.formular = 7;
        a.auftraege.push_back({r.auftrag, QStringLiteral("Rechnung")});
        TDruckAuftragsDaten d = auftragFuerMahndruck(TAusgabeArt::Pdf, 7);
        d.vorlage = testQuellOrdner() + QStringLiteral("/reports/original/lstRechnung.qr2");
        if (!fuehreDruckAus(db(), a, d, {}).ausgegeben) qFatal("Rechnung nicht gedruckt");
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = %1 WHERE id = %2")
                              .arg(tdArbeitsdatum.datum - 20).arg(r.auftrag));
        return r;
    }

    TOffenerPosten posten(qint64 id)
    {
        const auto t = db().oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?1"), {id});
        return offenerPosten(*t, tdArbeitsdatum.datum);
    }

    // Form 10 over every open item, as the open-items window prints it.
    TReportDokument mahnlisteAufDemSchirm(bool nurFaellige, bool brutto = true,
                                          const QString& sortierung = QStringLiteral("Gedrucktam Desc"))
    {
        TDruckAnfrage a;
        a.druckTyp = 6;
        a.formular = 10;
        a.nurFaellige = nurFaellige;
        a.brutto = brutto;
        a.sortierung = sortierung;
        a.listenAbfrage = [](int) {
            TOffenePostenFilter f;
            f.sortKlausel = QStringLiteral(" ORDER BY gedrucktam DESC");
            const TSqlBedingung q = offenePostenAbfrage(f);
            return TListenAbfrage{q.sql, q.parameter};
        };
        TReportDokument d;
        TAusgabeWege wege;
        wege.vorschau = [&d](const TReportDokument& dok) { d = dok; };
        if (!fuehreDruckAus(db(), a, auftragFuerMahndruck(TAusgabeArt::Bildschirm, 10), wege).ausgegeben) qFatal("Mahnliste nicht gedruckt");
        return d;
    }

    // The list's row of an invoice; empty when the list skipped it.
    QHash<QString, QString> listenZeile(const TReportDokument& d, const TDemoRechnung& r)
    {
        const QString nr = posten(r.auftrag).rechnungsNr;
        for (const auto& z : listenZeilen(d))
            if (z.value(QStringLiteral("qrlabel7")) == nr) return z;
        return {};
    }

private Q_SLOTS:
    void init()
    {
        DBase.reset();
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneDemoKopie(m_ordner.path());
        legeDruckKatalogAn(db());
        ladeDemoMandant(db());
        mahngebuehrein = 1;
        mahngebuehr = {2.5, 5, 7.5, 10};
        mahnbiszum = 10;
        MahngebuehrText = QStringLiteral("inkl. %s Mahngebühren");
        db().fuehreSqlAus(QStringLiteral("UPDATE settings SET mahnstufe1text = 'Sehr geehrte(r) #name, bitte zahlen Sie bis "
                                         "zum #biszum. Brief 1: [#mahn1datum] Brief 2: [#mahn2datum] #mandant', "
                                         "mahnstufe1caption = '', mahnstufe2caption = 'Letzte Erinnerung'"));
        QDir(m_ordner.filePath(QStringLiteral("PDF"))).removeRecursively();
        QDir(m_ordner.filePath(QStringLiteral("gedruckt"))).removeRecursively();
        installiereTestDialoge();
    }
    void cleanupTestCase() { DBase.reset(); }

    void briefAlsPdfStempeltUndArchiviert()
    {
        const TDemoRechnung r = gedruckteRechnung();
        QCOMPARE(druckMahnstufe(posten(r.auftrag).daten, tdArbeitsdatum.datum), 1);
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), auftragFuerMahndruck(TAusgabeArt::Pdf), {});
        QVERIFY(e.ausgegeben);
        QCOMPARE(wert(db(), QStringLiteral("SELECT mahnstufe1druck AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                 tdArbeitsdatum.datum);
        QCOMPARE(wert(db(), QStringLiteral("SELECT mahnstufe2druck AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 0.0);
        QCOMPARE(e.archiv.size(), 1);
        QVERIFY(e.archiv.front().contains(QStringLiteral("%1_M1").arg(r.auftrag)));
        QCOMPARE(QFileInfo(e.dateien.front()).fileName(), QStringLiteral("Mahnung_%1.pdf").arg(posten(r.auftrag).rechnungsNr));

        // The letter's fee and open amount are the open-items row's, now
        // that letter 1 went out.
        const TOffenerPosten p = posten(r.auftrag);
        QCOMPARE(p.betrag.gebuehr, TCent(250));
        QCOMPARE(p.betrag.betrag, TCent(25966));
        QCOMPARE(komponentenTexte(e.dokument, QStringLiteral("QRLabel17")),
                 QStringList{betragZuText(p.betrag.offen()) + QStringLiteral(" EUR")});
        QCOMPARE(komponentenTexte(e.dokument, QStringLiteral("QRLabel28")), QStringList{QStringLiteral("262,16 EUR")});
        QCOMPARE(komponentenTexte(e.dokument, QStringLiteral("QRLabel25")),
                 QStringList{QStringLiteral("inkl. 2,50 EUR Mahngebühren")});
        const QString pdf = pdfText(e.dateien.front()).simplified();
        for (const QString& s : {QStringLiteral("1. Mahnung"), QStringLiteral("262,16"), QStringLiteral("259,66"),
                                 r.kundenName, Mandant.vollerName})
            QVERIFY2(pdf.contains(s), qPrintable(s));
        // Letters not printed before have no date: never the day-number origin.
        QVERIFY(pdf.contains(QStringLiteral("Brief 1: [] Brief 2: []")));
        QVERIFY(!pdf.contains(QStringLiteral("1899")));
        QVERIFY(!schreibePngSeiten(e.dokument, QDir(bildOrdner(m_ordner.path())).filePath(QStringLiteral("tarnisel_mahnung")), 110).isEmpty());
    }

    // A part payment of 100,00 with 2 % discount (5,19 of 259,66): the
    // letter's invoice amount is the gross less the discount, 254,47, split
    // into the VAT the cash book counts for it and the net, which add up to
    // it. The invoice's VAT is 37,05 at 19 % and 1,81 at 7 %; of 254,47 paid
    // on 259,66 that is 36,31 + 1,77 = 38,08, net 216,39 (the whole VAT,
    // 38,86, would leave a net of 215,61).
    void briefNachSkontoTeilzahlung()
    {
        const TDemoRechnung r = gedruckteRechnung();
        const TZahlungsAuftrag auftrag = ladeZahlungsAuftrag(db(), r.auftrag);
        TZahlungsBuchung buchung;
        buchung.wahl = TZahlungsWahl::Teilbezahlt;
        buchung.betragLeer = false;
        buchung.eingabe = eingabeAusAuftrag(auftrag);
        buchung.eingabe.art = TBedingungsArt::Skonto;
        buchung.eingabe.prozent = 2;
        buchung.eingabe.skontoAn = true;
        buchung.eingabe.zahlungsdatum = auftrag.rechnungsdatum;
        buchung.eingabe.zahlung = 10000;
        bucheZahlung(db(), auftrag, buchung);
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), auftragFuerMahndruck(TAusgabeArt::Pdf), {});
        QVERIFY(e.ausgegeben);
        QCOMPARE(komponentenTexte(e.dokument, QStringLiteral("QRLabel15")), QStringList{QStringLiteral("254,47 EUR")});
        QCOMPARE(komponentenTexte(e.dokument, QStringLiteral("QRLabel11")), QStringList{QStringLiteral("216,39 EUR")});
        QCOMPARE(komponentenTexte(e.dokument, QStringLiteral("QRLabel14")), QStringList{QStringLiteral("38,08 EUR")});
        QCOMPARE(komponentenTexte(e.dokument, QStringLiteral("QRLabel22")), QStringList{QStringLiteral("100,00 EUR")});
    }

    void zweiterBriefBehaeltErstesDatum()
    {
        const TDemoRechnung r = gedruckteRechnung();
        QVERIFY(fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), auftragFuerMahndruck(TAusgabeArt::Pdf), {}).ausgegeben);
        const double erstes = tdArbeitsdatum.datum;
        tdArbeitsdatum = tDatumAus(erstes + 3);
        // The gap to the next level has not passed: level 1 again, its first date kept.
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), auftragFuerMahndruck(TAusgabeArt::Pdf), {});
        QVERIFY(e.ausgegeben);
        QVERIFY(e.archiv.front().contains(QStringLiteral("%1_M1").arg(r.auftrag)));
        QCOMPARE(wert(db(), QStringLiteral("SELECT mahnstufe1druck AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), erstes);
        // Fixed level 2 from the manual print: its own caption and the first letter's date.
        const TDruckLaufErgebnis zwei = fuehreDruckAus(db(), mahnAnfrage({r.auftrag}, 2), auftragFuerMahndruck(TAusgabeArt::Pdf), {});
        QVERIFY(zwei.ausgegeben);
        QCOMPARE(komponentenTexte(zwei.dokument, QStringLiteral("QRLabel24")).join(QString()).trimmed(),
                 QStringLiteral("Letzte Erinnerung"));
        QCOMPARE(wert(db(), QStringLiteral("SELECT mahnstufe2druck AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                 tdArbeitsdatum.datum);
    }

    void fehlgeschlageneAusgabeStempeltNichts()
    {
        const TDemoRechnung r = gedruckteRechnung();
        TAusgabeWege wege;
        wege.drucker = [](const TReportDokument&, QString* fehler) {
            *fehler = QStringLiteral("Der Drucker hat den Auftrag abgelehnt.");
            return false;
        };
        QVERIFY(!fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), auftragFuerMahndruck(TAusgabeArt::Drucker), wege).ausgegeben);
        // A preview shows the letter and writes nothing either.
        TAusgabeWege vorschau;
        vorschau.vorschau = [](const TReportDokument&) {};
        QVERIFY(fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), auftragFuerMahndruck(TAusgabeArt::Bildschirm), vorschau).ausgegeben);
        QCOMPARE(wert(db(), QStringLiteral("SELECT mahnstufe1druck AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 0.0);
        QVERIFY(QDir(archivOrdner()).entryList({QStringLiteral("*_M*")}, QDir::Files).isEmpty());
    }

    // The PDF file that replaces "Mahnung.pdf" in the data folder. A folder
    // of that name refuses the letter before anything is stamped; one that
    // takes the name after the COMMIT leaves the stamp (the letter was
    // made) but no archive copy; a letter written is archived.
    void verweigertesPdfOhneArchivkopie()
    {
        const TDemoRechnung r = gedruckteRechnung();
        TDruckAuftragsDaten d = auftragFuerMahndruck(TAusgabeArt::Pdf);
        d.pdfDatei = sDatenPfad + QStringLiteral("Mahnung.pdf");
        const auto stempel = [&] {
            return wert(db(), QStringLiteral("SELECT mahnstufe1druck AS w FROM auftrag WHERE id = ?1"), {r.auftrag});
        };
        const auto archiviert = [] { return QDir(archivOrdner()).entryList({QStringLiteral("*_M*")}, QDir::Files); };

        QVERIFY(QDir().mkpath(d.pdfDatei));
        TTestDialoge& dialoge = installiereTestDialoge();
        QVERIFY(!fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), d, {}).ausgegeben);
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n"
                                                             "Unter diesem Namen steht ein Ordner.").arg(d.pdfDatei)});
        QCOMPARE(stempel(), 0.0);
        QVERIFY2(archiviert().isEmpty(), qPrintable(archiviert().join(QLatin1Char(' '))));

        QVERIFY(QDir(d.pdfDatei).removeRecursively());
        fDruckHaltepunkt = [&d](TDruckSchritt s) {
            if (s == TDruckSchritt::NachCommit) QDir().mkpath(d.pdfDatei);
        };
        const TDruckLaufErgebnis spaet = fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), d, {});
        fDruckHaltepunkt = {};
        QVERIFY(spaet.dateien.isEmpty());
        QVERIFY(spaet.archiv.isEmpty());
        QVERIFY2(archiviert().isEmpty(), qPrintable(archiviert().join(QLatin1Char(' '))));
        QCOMPARE(stempel(), tdArbeitsdatum.datum);
        QVERIFY2(dialoge.texte().last().startsWith(
                     QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n").arg(d.pdfDatei)),
                 qPrintable(dialoge.texte().last()));
        QVERIFY(QDir(sDatenPfad).entryList({QStringLiteral("*.unfertig")}, QDir::Files).isEmpty());

        QVERIFY(QDir(d.pdfDatei).removeRecursively());
        const TDruckLaufErgebnis gut = fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), d, {});
        QVERIFY(gut.ausgegeben);
        QCOMPARE(gut.dateien, QStringList{d.pdfDatei});
        QCOMPARE(gut.archiv.size(), 1);
        QCOMPARE(archiviert().size(), 1);
    }

    // An archive copy that cannot take its name after the COMMIT (its disk
    // turned read-only meanwhile) is said with its name and the system's
    // reason; the letter went out and keeps its stamp.
    void archivkopieOhneNamen()
    {
        const TDemoRechnung r = gedruckteRechnung();
        TKleinePlatte platte(archivOrdner());
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        TTestDialoge& dialoge = installiereTestDialoge();
        fDruckHaltepunkt = [&platte](TDruckSchritt s) {
            if (s == TDruckSchritt::NachUmbenennen) platte.schuetzeVorSchreiben();
        };
        const TDruckLaufErgebnis e =
            fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), auftragFuerMahndruck(TAusgabeArt::Pdf), {});
        fDruckHaltepunkt = {};
        QVERIFY(e.ausgegeben);
        QCOMPARE(e.dateien.size(), 1);
        QVERIFY(e.archiv.isEmpty());
        QCOMPARE(dialoge.texte().size(), 1);
        const QString satz = QStringLiteral("Die Datei %1/%2_M1.qrs kann nicht geschrieben werden.\n")
                                 .arg(archivOrdner())
                                 .arg(r.auftrag);
        QVERIFY2(dialoge.texte().first().startsWith(satz), qPrintable(dialoge.texte().first()));
        QVERIFY(dialoge.texte().first().size() > satz.size());  // the reason
        QCOMPARE(wert(db(), QStringLiteral("SELECT mahnstufe1druck AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                 tdArbeitsdatum.datum);
    }

    // Paper that went out on a full archive disk keeps what it shows: the
    // invoice its number, the letter its stamp. Nothing is archived, and the
    // message names the archive folder and the full disk.
    void papierTrotzVollemArchiv_data()
    {
        QTest::addColumn<int>("formular");
        QTest::newRow("Rechnung") << 7;
        QTest::newRow("Mahnung") << 9;
    }
    void papierTrotzVollemArchiv()
    {
        QFETCH(int, formular);
        const TDemoRechnung r = formular == 9 ? gedruckteRechnung() : legeDemoRechnungAn(db());
        TKleinePlatte platte(archivOrdner());
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        platte.fuelle();
        TTestDialoge& dialoge = installiereTestDialoge();
        TDruckAnfrage anfrage = mahnAnfrage({r.auftrag});
        TDruckAuftragsDaten daten = auftragFuerMahndruck(TAusgabeArt::Drucker);
        if (formular == 7) {
            anfrage.druckTyp = 5;
            anfrage.formular = 7;
            daten.formular = 7;
            daten.vorlage = testQuellOrdner() + QStringLiteral("/reports/original/lstRechnung.qr2");
        }
        int gedruckt = 0;
        TAusgabeWege wege;
        wege.drucker = [&gedruckt](const TReportDokument&, QString*) { return ++gedruckt > 0; };
        const TDruckLaufErgebnis e = fuehreDruckAus(db(), anfrage, daten, wege);
        QVERIFY(e.ausgegeben);
        QCOMPARE(gedruckt, 1);
        QVERIFY(e.archiv.isEmpty());
        if (formular == 9)
            QCOMPARE(wert(db(), QStringLiteral("SELECT mahnstufe1druck AS w FROM auftrag WHERE id = ?1"), {r.auftrag}),
                     tdArbeitsdatum.datum);
        else
            QCOMPARE(wert(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), -1.0);
        QCOMPARE(dialoge.texte().size(), 1);
        QVERIFY2(dialoge.texte().first().startsWith(
                     QStringLiteral("Im Archivordner %1 kann nicht geschrieben werden. Der Druck ist ausgeführt, aber nicht "
                                    "archiviert. Der Datenträger ist voll.")
                         .arg(archivOrdner())),
                 qPrintable(dialoge.texte().first()));
        QVERIFY(QDir(archivOrdner()).entryList({QStringLiteral("*.unfertig"), QStringLiteral("*.beleglauf")}, QDir::Files)
                    .isEmpty());
    }

    // The run's record lies in the archive folder: a file of that name
    // refuses the letter before anything is stamped, and says so.
    void archivordnerUnanlegbar()
    {
        const TDemoRechnung r = gedruckteRechnung();
        QVERIFY(QDir(archivOrdner()).removeRecursively());
        QFile platzhalter(archivOrdner());
        QVERIFY(platzhalter.open(QIODevice::WriteOnly));
        platzhalter.close();
        const auto weg = qScopeGuard([] { QFile::remove(archivOrdner()); });
        TTestDialoge& dialoge = installiereTestDialoge();
        QVERIFY(!fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), auftragFuerMahndruck(TAusgabeArt::Pdf), {}).ausgegeben);
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Der Ordner %1 kann nicht angelegt werden. Der Druck wurde "
                                                             "nicht ausgeführt und hat nichts verändert.\n"
                                                             "%1 ist kein Ordner.").arg(archivOrdner())});
        QCOMPARE(wert(db(), QStringLiteral("SELECT mahnstufe1druck AS w FROM auftrag WHERE id = ?1"), {r.auftrag}), 0.0);
    }

    void jederBriefAufEigenenSeitenArchiviert()
    {
        const TDemoRechnung a = gedruckteRechnung(0);
        const TDemoRechnung b = gedruckteRechnung(1);
        const TDruckLaufErgebnis e =
            fuehreDruckAus(db(), mahnAnfrage({a.auftrag, b.auftrag}), auftragFuerMahndruck(TAusgabeArt::Pdf), {});
        QVERIFY(e.ausgegeben);
        QCOMPARE(e.dokument.belege.size(), size_t(2));
        QCOMPARE(e.archiv.size(), 2);
        QVERIFY(e.dokument.belege[1].ersteSeite > e.dokument.belege[0].letzteSeite);
        QCOMPARE(komponentenTexte(e.dokument, QStringLiteral("QRLabel13")).size(), 2);
    }

    void platzhalter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Name und Frist") << "#name bis #biszum" << "Frau Meier bis 25.03.2024";
        QTest::newRow("gedruckter Brief") << "vom #mahn1datum" << "vom 01.03.2024";
        QTest::newRow("nie gedruckter Brief") << "vom #mahn2datum." << "vom .";
        QTest::newRow("Mandant") << "#mandant" << "Hans Beschlag";
        QTest::newRow("Groß- und Kleinschreibung") << "#Name" << "#Name";
    }
    void platzhalter()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        const std::array<double, 4> briefe{tagesnummerAusDatum(QDate(2024, 3, 1)), 0, 0, 0};
        QCOMPARE(ersetzeMahnPlatzhalter(text, QStringLiteral("Frau Meier"), QStringLiteral("25.03.2024"), briefe,
                                        QStringLiteral("Hans Beschlag")),
                 erwartet);
    }

    // An invoice 40 days old (level 2 by age) whose first letter went out
    // 5 days ago: the list shows the level the next letter prints, the
    // letter's own.
    void listeZeigtStufeDesBriefs()
    {
        const TDemoRechnung r = gedruckteRechnung();
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = %1, mahnstufe1druck = %2 WHERE id = %3")
                              .arg(tdArbeitsdatum.datum - 40).arg(tdArbeitsdatum.datum - 5).arg(r.auftrag));
        QCOMPARE(posten(r.auftrag).stufe, 2);
        const QHash<QString, QString> zeile = listenZeile(mahnlisteAufDemSchirm(false), r);
        QCOMPARE(zeile.value(QStringLiteral("qrlabel11")), QStringLiteral("1"));
        QCOMPARE(zeile.value(QStringLiteral("qrlabel6")), QStringLiteral("Nein"));
        const TDruckLaufErgebnis brief = fuehreDruckAus(db(), mahnAnfrage({r.auftrag}), auftragFuerMahndruck(TAusgabeArt::Pdf), {});
        QVERIFY(brief.ausgegeben);
        QCOMPARE(brief.archiv.size(), 1);
        QVERIFY2(brief.archiv.front().contains(QStringLiteral("%1_M1").arg(r.auftrag)), qPrintable(brief.archiv.front()));
    }

    void mahnliste()
    {
        const TDemoRechnung faellig = gedruckteRechnung(0);
        const TDemoRechnung jung = gedruckteRechnung(1);
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = %1 WHERE id = %2")
                              .arg(tdArbeitsdatum.datum - 14).arg(jung.auftrag));
        const TDemoRechnung gemahnt = gedruckteRechnung(2);
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = %1, mahnstufe1druck = %2, mahnstufe2druck = %3 "
                                         "WHERE id = %4")
                              .arg(tdArbeitsdatum.datum - 45).arg(tdArbeitsdatum.datum - 30)
                              .arg(tdArbeitsdatum.datum - 5).arg(gemahnt.auftrag));
        for (bool nurFaellige : {false, true}) {
            const bool brutto = !nurFaellige;
            // A caption of several words is printed whole.
            const TReportDokument d = mahnlisteAufDemSchirm(nurFaellige, brutto, QStringLiteral("gedruckt am Desc"));
            const int alle = int(wert(db(), QStringLiteral("SELECT COUNT(*) AS w FROM auftrag WHERE (abgerechnet = -1) "
                                                           "AND (bezahlt IS NOT -1) AND (papierkorb = 0) AND "
                                                           "((gedrucktam > 0) OR (abgerechnetam > 0)) AND "
                                                           "(storniert IS NOT 1) AND (auftragstyp <> -99)")));
            QCOMPARE(komponentenTexte(d, QStringLiteral("QRLabel16")).front(),
                     QStringLiteral("%1(%2)").arg(brutto ? QStringLiteral("Brutto") : QString()).arg(alle));
            QCOMPARE(komponentenTexte(d, QStringLiteral("QRLabel17")).front(),
                     QStringLiteral("Sortierkriterium: gedruckt am, abst. %1")
                         .arg(nurFaellige ? QStringLiteral("(nur Anzumahnende)") : QStringLiteral("(auch nicht anzumahnende)")));
            const auto f = listenZeile(d, faellig), j = listenZeile(d, jung), g = listenZeile(d, gemahnt);
            QCOMPARE(f.value(QStringLiteral("qrlabel6")), QStringLiteral("Ja"));
            QCOMPARE(f.value(QStringLiteral("qrlabel11")), QStringLiteral("1"));
            QCOMPARE(f.value(QStringLiteral("qrlabel10")), QStringLiteral("20"));
            QCOMPARE(f.value(QStringLiteral("qrlabel2")), QStringLiteral("259,66"));
            if (nurFaellige) {
                QVERIFY(j.isEmpty());
                QVERIFY(g.isEmpty());
                for (const auto& z : listenZeilen(d)) QCOMPARE(z.value(QStringLiteral("qrlabel6")), QStringLiteral("Ja"));
                continue;
            }
            QCOMPARE(j.value(QStringLiteral("qrlabel6")), QStringLiteral("Nein"));
            QCOMPARE(j.value(QStringLiteral("qrlabel11")), QStringLiteral("0"));
            // Letters 1 and 2 printed, the second 5 days ago: level 3 by age, but
            // the next letter is letter 2 again while its gap runs; not due,
            // the fee of letter 2.
            QCOMPARE(g.value(QStringLiteral("qrlabel6")), QStringLiteral("Nein"));
            QCOMPARE(g.value(QStringLiteral("qrlabel11")), QStringLiteral("2"));
            QCOMPARE(g.value(QStringLiteral("qrlabel2")), QStringLiteral("264,66"));
            QCOMPARE(g.value(QStringLiteral("qrlabel12")), datumZuText(tdArbeitsdatum.datum - 30));
            QCOMPARE(g.value(QStringLiteral("qrlabel14")), QString());
            QVERIFY(!schreibePngSeiten(d, QDir(bildOrdner(m_ordner.path())).filePath(QStringLiteral("tarnisel_mahnliste")), 110).isEmpty());
        }
    }
};

TARNISEL_TEST_MAIN(TestMahndruck)
#include "tst_mahndruck.moc"
