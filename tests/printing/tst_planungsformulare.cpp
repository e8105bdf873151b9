// The hoof-protocol, staff-deployment and shoeing-appointment forms over a
// small company: one protocol with its owners, rhythm and photos (places
// without photo lose their frame), all protocols of a horse under its name,
// the deployments of a leap-year February with each staff member on pages of
// his own (orders without staff member under their own heading), and the
// due shoeings of the planner's day or week.
#include "ListenTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTerminFueller.h"
#include "uTerminListe.h"

#include <QDir>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// kHeute being a Monday is what the planner rows rely on: the week row asks for Thursday (kHeute +
// 3) and expects the week from kHeute to kHeute + 6, and the day row expects only Monday's
// shoeing.
const QDate kHeute(2026, 3, 2);        // a Monday
// Next appointment stored on the older protocol of Amira; form 17 is expected to print it as
// today's date followed by 10:30.
const QDateTime kNaechster(QDate(2026, 3, 2), QTime(10, 30));

// Every date column written below and the planner day of the requests take their value from here,
// so stored days and requested days are compared on the same scale.
double tagPlanungsformulare(const QDate& d)
{
    return tagesnummerAusDatum(d);
}

// Amira (two owners, no rhythm, in a stable) and Bruno (rhythm "alle 6 Wochen",
// no owner); two protocols of Amira, one of Bruno; two photos of the newer
// protocol of Amira; a staff member; orders of February 2028 and around it;
// shoeing appointments in the planner.
void legeDatenAn(TDBase& db)
{
    // Rhythm 99 is the one Bruno refers to; Amira's rhythm 0 matches no row, so her rhythm prints
    // as a single space in form 16 and as "-" in form 17.
    schreibe(db, QStringLiteral("zbeschlagsrhythmus"), kommaListe("nid,text,tage"), {99, QStringLiteral("alle 6 Wochen"), 42});
    const QStringList pferd = kommaListe("id,papierkorb,deaktiv,name,beschlagsrhythmus");
    schreibe(db, QStringLiteral("pferd"), pferd, {1, 0, 0, QStringLiteral("Amira"), 0});
    schreibe(db, QStringLiteral("pferd"), pferd, {2, 0, 0, QStringLiteral("Bruno"), 99});
    const QStringList kunde = kommaListe("id,papierkorb,kundennr,anrede,name,vorname,strasse,plz,ort,telefon");
    schreibe(db, QStringLiteral("besitzer"), kunde,
             {1, 0, QStringLiteral("K-1"), QStringLiteral("Herr"), QStringLiteral("Albers"), QStringLiteral("Bernd"),
              QStringLiteral("Lindenweg 3"), QStringLiteral("30159"), QStringLiteral("Hannover"), QStringLiteral("0511 1234")});
    // Owner 2 has no first name and no link to a horse; she appears only through order V-2, as
    // "Frau Zander" on the first page of the deployments.
    schreibe(db, QStringLiteral("besitzer"), kunde,
             {2, 0, QStringLiteral("K-2"), QStringLiteral("Frau"), QStringLiteral("Zander"), QString(),
              QStringLiteral("Am Bach 1"), QStringLiteral("31134"), QStringLiteral("Hildesheim"), QString()});
    schreibe(db, QStringLiteral("besitzer"), kunde,
             {3, 0, QStringLiteral("K-3"), QStringLiteral("Frau"), QStringLiteral("Meier"), QStringLiteral("Maria"),
              QStringLiteral("Hofstraße 9"), QStringLiteral("31008"), QStringLiteral("Elze"), QString()});
    // Only owners 1 and 3 are linked to Amira, so her protocol lists Albers and Meier, and Bruno's
    // protocol has an empty owner field.
    for (int besitzer : {1, 3})
        schreibe(db, QStringLiteral("verbind"), kommaListe("besitzerindex,pferdindex"), {besitzer, 1});
    // The stable is linked to Amira alone; its name and contact person are what the day row of
    // form 24 expects after her owner's street.
    schreibe(db, QStringLiteral("stall"), kommaListe("id,papierkorb,name,ansprechpartner,ort"),
             {1, 0, QStringLiteral("Hof Sonnental"), QStringLiteral("Sommer"), QStringLiteral("Elze")});
    schreibe(db, QStringLiteral("verbindstall"), kommaListe("stallindex,pferdindex"), {1, 1});

    // The value lists below follow this column order one to one, 19 values each; a column added
    // here needs a value in every protocol row.
    const QStringList protokoll = kommaListe(
        "id,pferdindex,datum,naechstertermin,besonderheitenalt,zehenwandwinkel,zw_vr,zw_hl,zw_hr,hufbreite,strahlfaeule,"
        "hornqualitaet,bemerkung,eisengroesse,besonderheiten,pflegehinweis,hufbreite_vr,hufbreite_hl,hufbreite_hr");
    // Protocol 11 is dated today and has next appointment 0, which the forms print as "-"; only
    // its hoof-width, frog and care fields are filled, which gives "leicht /  /  / " with the
    // empty corners kept.
    schreibe(db, QStringLiteral("verbindbeschlag"), protokoll,
             {11, 1, tagPlanungsformulare(kHeute), 0, QStringLiteral("Eisen locker"), QStringLiteral("52"), QStringLiteral("50"),
              QStringLiteral("53"), QStringLiteral("51"), QStringLiteral("12 cm"), QStringLiteral("leicht"),
              QStringLiteral("gut"), QStringLiteral("ruhig"), QStringLiteral("2"), QStringLiteral("keine"),
              QStringLiteral("täglich auskratzen"), QStringLiteral("12 cm"), QStringLiteral("11,5 cm"),
              QStringLiteral("11,5 cm")});
    // Protocol 12 is older than 11, so the newest-first list of form 17 prints it second, with its
    // note "Eisen neu" and its next appointment.
    schreibe(db, QStringLiteral("verbindbeschlag"), protokoll,
             {12, 1, tagPlanungsformulare(QDate(2026, 1, 10)), tagesnummerAusDatumZeit(kNaechster), QString(), QStringLiteral("50"),
              QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("Eisen neu"), QString(),
              QString(), QString(), QString(), QString(), QString()});
    // Bruno's only protocol has every text empty, so the row for record 13 checks the blanks and
    // the photo frames that stay missing.
    schreibe(db, QStringLiteral("verbindbeschlag"), protokoll,
             {13, 2, tagPlanungsformulare(kHeute), 0, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
              QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()});

    schreibe(db, QStringLiteral("mitarbeiter"), kommaListe("id,papierkorb,name,vorname,strasse,plz,ort,telefon"),
             {1, 0, QStringLiteral("Schmidt"), QStringLiteral("Jan"), QStringLiteral("Ringstraße 2"),
              QStringLiteral("30161"), QStringLiteral("Hannover"), QStringLiteral("0511 1")});
    // The orders cover the edge cases of form 23: staff index -1 (none) and 7 (no such staff
    // member), a deleted one (V-4), one in March (V-3), and 29 February 2028. The time is a
    // fraction of the day: 0.375 × 24 = 9 prints 09:00, 0.5 prints 12:00, and 0 prints nothing.
    const QStringList auftrag = kommaListe("id,papierkorb,auftragsnr,mitarbeiterindex,besitzerindex,termin,uhrzeit");
    schreibe(db, QStringLiteral("auftrag"), auftrag, {1, 0, QStringLiteral("V-1"), 1, 1, tagPlanungsformulare(QDate(2028, 2, 29)), 0.375});
    schreibe(db, QStringLiteral("auftrag"), auftrag, {2, 0, QStringLiteral("V-2"), -1, 2, tagPlanungsformulare(QDate(2028, 2, 1)), 0});
    schreibe(db, QStringLiteral("auftrag"), auftrag, {3, 0, QStringLiteral("V-3"), 1, 1, tagPlanungsformulare(QDate(2028, 3, 1)), 0});
    schreibe(db, QStringLiteral("auftrag"), auftrag, {4, 1, QStringLiteral("V-4"), 1, 1, tagPlanungsformulare(QDate(2028, 2, 10)), 0});
    schreibe(db, QStringLiteral("auftrag"), auftrag, {5, 0, QStringLiteral("V-5"), 7, 3, tagPlanungsformulare(QDate(2028, 2, 5)), 0});
    schreibe(db, QStringLiteral("auftrag"), auftrag, {6, 0, QStringLiteral("V-6"), 1, 3, tagPlanungsformulare(QDate(2028, 2, 1)), 0.5});

    // Monday: a timed appointment, a due shoeing of Amira, an all-day one;
    // Wednesday a due shoeing of Bruno; next Monday one more.
    const QStringList termin = kommaListe("id,papierkorb,ursprung,npferd,thema,beginn,ende,beginnzeit,endezeit");
    // Appointments 1 and 3 have no origin "pferd" and no horse, so the shoeing form skips them
    // even though they fall on the same Monday as appointment 2.
    schreibe(db, QStringLiteral("termine"), termin,
             {1, 0, QString(), 0, QStringLiteral("Zahnarzt"), tagPlanungsformulare(kHeute), tagPlanungsformulare(kHeute), 0.4, 0.45});
    schreibe(db, QStringLiteral("termine"), termin,
             {2, 0, QStringLiteral("pferd"), 1, QStringLiteral("Beschlag Amira"), tagPlanungsformulare(kHeute), tagPlanungsformulare(kHeute), 0, 0});
    schreibe(db, QStringLiteral("termine"), termin,
             {3, 0, QString(), 0, QStringLiteral("Messe"), tagPlanungsformulare(kHeute), tagPlanungsformulare(kHeute), 0, 0});
    schreibe(db, QStringLiteral("termine"), termin,
             {4, 0, QStringLiteral("pferd"), 2, QStringLiteral("Beschlag Bruno"), tagPlanungsformulare(kHeute.addDays(2)),
              tagPlanungsformulare(kHeute.addDays(2)), 0, 0});
    // This one falls on the following Monday, outside the Monday-to-Sunday week, and must not
    // appear in the week row.
    schreibe(db, QStringLiteral("termine"), termin,
             {5, 0, QStringLiteral("pferd"), 2, QStringLiteral("Beschlag Bruno"), tagPlanungsformulare(kHeute.addDays(7)),
              tagPlanungsformulare(kHeute.addDays(7)), 0, 0});
}

// Only two photos are written for protocol 11, the b one first, so the third image place of form
// 16 stays empty; protocols 12 and 13 get none.
void legeFotosAn()
{
    const QString ordner = sDatenPfad + QStringLiteral("photos");
    // mkpath also creates missing parent folders and does nothing if the folder is already there.
    QDir().mkpath(ordner);
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    for (const char* name : {"hufpro11_b.png", "hufpro11_a.png"}) bild.save(ordner + QLatin1Char('/') + QLatin1String(name));
}

// Defaults every row starts from: protocol 11, horse 1, February 2028, the day view on kHeute;
// each row then changes only the field it tests.
TDruckAnfrage anfragePlanungsformulare(int formular)
{
    TDruckAnfrage a;
    a.formular = formular;
    a.datensatzId = 11;
    a.pferdId = 1;
    a.monat = 2;
    a.jahr = 2028;
    a.planerAnsicht = 0;
    a.planerTag = tagPlanungsformulare(kHeute);
    return a;
}

// operator[] does no bounds check, so callers must first make sure the page exists, as the
// three-page test does with its size check.
QString seitenText(const TReportDokument& d, size_t seite)
{
    return d.seiten[seite].alleTexte().join(QLatin1Char('\n'));
}

}  // namespace

// All tests share one company copy in the temporary folder; the tests that change rows put them
// back, so later tests still see the data of legeDatenAn.
class TestPlanungsformulare : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TDBase& db() { return *DBase; }

private Q_SLOTS:
    // The database is opened before legeDatenAn runs, because the data is written through DBase.
    void initTestCase()
    {
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        legeDatenAn(db());
        legeFotosAn();
        installiereTestDialoge();
    }
    // The database is released here, while m_ordner still holds the folder it lives in; the folder
    // goes away only when the object is destroyed.
    void cleanupTestCase() { DBase.reset(); }

    // Each row gives a request, the names of the band elements to read, and one expected string
    // per printed record, holding the elements' texts joined by '|' in the order of the names.
    void baender_data()
    {
        QTest::addColumn<TDruckAnfrage>("a");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("erwartet");
        const QString heute = datumZuText(kHeute);
        QTest::newRow("Protokoll mit zwei Besitzern und zwei Fotos")
            << anfragePlanungsformulare(16) << kommaListe("QRLabel1,QRLabel2,QRLabel14,QRLabel13,QRLabel4,QRLabel5,QRLabel6,QRLabel11,QRLabel12,qrImage1,qrImage2,qrImage3,qrBox2,qrBox3,qrBox4")
            << QStringList{QStringLiteral("Amira|%1|Albers, Bernd (K-1), Meier, Maria (K-3)| |52 / 50 / 53 / 51|12 cm / 12 cm / 11,5 cm / 11,5 cm|leicht /  /  / |täglich auskratzen|-|<bild>|<bild>|||<fehlt>|<fehlt>")
                               .arg(heute)};
        TDruckAnfrage bruno = anfragePlanungsformulare(16);
        bruno.datensatzId = 13;
        QTest::newRow("Protokoll ohne Besitzer und Fotos, mit Rhythmus")
            << bruno << kommaListe("QRLabel1,QRLabel14,QRLabel13,QRLabel12,qrBox1,qrBox4")
            << QStringList{QStringLiteral("Bruno||alle 6 Wochen|-|<fehlt>|<fehlt>")};
        // Two records for Amira, protocol 11 of today before protocol 12 of 10 January, with the
        // horse's name and rhythm repeated on each.
        QTest::newRow("alle Protokolle des Pferdes, neueste zuerst")
            << anfragePlanungsformulare(17) << kommaListe("QRLabel12,QRLabel13,QRLabel1,QRLabel3,QRLabel7,QRLabel11")
            << QStringList{QStringLiteral("Hufprotokolle für Amira|Beschlagsrhythmus: -|%1|52|ruhig|-").arg(heute),
                           QStringLiteral("Hufprotokolle für Amira|Beschlagsrhythmus: -|10.01.2026|50|Eisen neu|%1 10:30")
                               .arg(heute)};
        TDruckAnfrage brunoListe = anfragePlanungsformulare(17);
        brunoListe.pferdId = 2;
        QTest::newRow("alle Protokolle, Pferd mit Rhythmus")
            << brunoListe << kommaListe("QRLabel12,QRLabel13") << QStringList{QStringLiteral("Hufprotokolle für Bruno|Beschlagsrhythmus: alle 6 Wochen")};
        // Of Monday's three appointments only appointment 2 has a horse, so exactly one record is
        // expected, carrying the owner's address and the stable.
        QTest::newRow("Beschlagstermine des Tages: nur der fällige Beschlag")
            << anfragePlanungsformulare(24) << kommaListe("QRLabel8,QRLabel1,QRLabel2,QRLabel3,QRLabel4,QRLabel9,QRLabel10")
            << QStringList{QStringLiteral("Beschlagstermine für den %1|%1|Amira|Albers, Bernd|Lindenweg 3|Hof Sonnental|Sommer").arg(heute)};
        // An order without a time prints none (not 00:00); by staff index.
        QTest::newRow("Einsätze: die Zeit nur, wo eine steht")
            << anfragePlanungsformulare(23) << kommaListe("QRLabel13,QRLabel11,QRLabel12")
            << QStringList{QStringLiteral("V-2|01.02.2028|"), QStringLiteral("V-6|01.02.2028|12:00"),
                           QStringLiteral("V-1|29.02.2028|09:00"), QStringLiteral("V-5|05.02.2028|")};
        // Thursday as planner day still yields the week from Monday; Bruno has no owner, so his
        // owner field stays empty.
        TDruckAnfrage woche = anfragePlanungsformulare(24);
        woche.planerAnsicht = 1;
        woche.planerTag = tagPlanungsformulare(kHeute.addDays(3));
        QTest::newRow("Beschlagstermine der Woche: Montag bis Sonntag")
            << woche << kommaListe("QRLabel8,QRLabel1,QRLabel2,QRLabel3")
            << QStringList{QStringLiteral("Beschlagstermine für die Woche vom %1 bis %2|%1|Amira|Albers, Bernd")
                               .arg(heute, datumZuText(kHeute.addDays(6))),
                           QStringLiteral("Beschlagstermine für die Woche vom %1 bis %2|%3|Bruno|")
                               .arg(heute, datumZuText(kHeute.addDays(6)), datumZuText(kHeute.addDays(2)))};
    }
    void baender()
    {
        QFETCH(TDruckAnfrage, a);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, erwartet);
        // Without this check a form that was never built could still match an empty expected list.
        QVERIFY(istFormularGebaut(a.formular));
        QCOMPARE(fuelleBaender(db(), a, a.formular, namen), erwartet);
    }

    // The owners of the protocol's horse in the German order, case ignored.
    void besitzerDeutschSortiert()
    {
        // The name is put back before the comparison, so a failing QCOMPARE cannot leave the
        // lowercase name for the later tests.
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET name = 'albers' WHERE id = 1"));
        const QStringList z = fuelleBaender(db(), anfragePlanungsformulare(16), 16, kommaListe("QRLabel14"));
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET name = 'Albers' WHERE id = 1"));
        QCOMPARE(z, QStringList{QStringLiteral("albers, Bernd (K-1), Meier, Maria (K-3)")});
    }

    // Each staff member on a page of his own under his lines, by staff
    // index: the orders without staff member (-1) and those of a staff
    // member that is gone under "keinem Mitarbeiter zugeordnet"; the 29th
    // of a leap-year February is in, the 1st of March and deleted orders out.
    void einsaetzeJeMitarbeiterEineSeite()
    {
        const TDruckAnfrage a = anfragePlanungsformulare(23);
        TDruckDaten daten = bereiteDatenVor(db(), 23, a);
        std::optional<TReport> r = TReport::lade(vorlagenPfad(db(), 23, true));
        QVERIFY(r && daten.weiter);
        TEinsatzFueller f(db(), daten.daten.get(), a);
        const TReportDokument d = r->erzeuge(f);
        // Three pages in staff index order: -1 (V-2), staff member 1 (V-6, V-1), then staff member
        // 7, who does not exist (V-5), again under the unassigned heading.
        QCOMPARE(int(d.seiten.size()), 3);
        const QString ohne = QStringLiteral("< keinem Mitarbeiter zugeordnet >");
        QVERIFY(seitenText(d, 0).contains(QStringLiteral("Mitarbeiter-Einsätze Februar 2028")));
        QVERIFY(seitenText(d, 0).contains(ohne));
        QVERIFY(seitenText(d, 0).contains(QStringLiteral("Frau Zander")));
        QVERIFY(!seitenText(d, 0).contains(QStringLiteral("Schmidt")));
        const QString schmidt = seitenText(d, 1);
        for (const char* t : {"Schmidt", "Ringstraße 2", "V-6", "V-1", "29.02.2028", "09:00", "Herr Bernd Albers", "30159 Hannover"})
            QVERIFY2(schmidt.contains(QString::fromUtf8(t)), t);
        // Within one staff member the orders are ordered by date: V-6 of 1 February before V-1 of
        // 29 February.
        QVERIFY(schmidt.indexOf(QStringLiteral("V-6")) < schmidt.indexOf(QStringLiteral("V-1")));
        QVERIFY(!schmidt.contains(ohne));
        QVERIFY(seitenText(d, 2).contains(ohne));
        QVERIFY(seitenText(d, 2).contains(QStringLiteral("Frau Maria Meier")));
        QVERIFY(!seitenText(d, 2).contains(QStringLiteral("Ringstraße")));
        // V-3 lies in March and V-4 is deleted, so neither may appear on any page.
        for (const TSeite& s : d.seiten)
            for (const char* t : {"V-3", "V-4"}) QVERIFY2(!s.alleTexte().join(QLatin1Char(' ')).contains(QLatin1String(t)), t);
    }

    // The protocol's owners: one without first name, none or an empty one,
    // without a comma after his name.
    void besitzerOhneVorname_data()
    {
        // The first name is pasted into the SQL as it stands, so each value is either a quoted
        // literal or NULL.
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("mit Vorname") << QStringLiteral("'Bernd'") << QStringLiteral("Albers, Bernd (K-1), Meier, Maria (K-3)");
        QTest::newRow("leerer Vorname") << QStringLiteral("''") << QStringLiteral("Albers (K-1), Meier, Maria (K-3)");
        QTest::newRow("ohne Vorname") << QStringLiteral("NULL") << QStringLiteral("Albers (K-1), Meier, Maria (K-3)");
    }
    void besitzerOhneVorname()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, erwartet);
        // The guard puts the first name back even when the QVERIFY below returns early.
        const auto zurueck =
            qScopeGuard([this] { db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET vorname = 'Bernd' WHERE id = 1")); });
        QVERIFY(db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET vorname = %1 WHERE id = 1").arg(vorname)));
        QCOMPARE(fuelleBaender(db(), anfragePlanungsformulare(16), 16, kommaListe("QRLabel14")), QStringList{erwartet});
    }

    void ohneFaelligeBeschlaegeNichts()
    {
        TDruckAnfrage a = anfragePlanungsformulare(24);
        // Tuesday has no shoeing appointment, so the data preparation reports that there is
        // nothing to print.
        a.planerTag = tagPlanungsformulare(kHeute.addDays(1));
        QVERIFY(!bereiteDatenVor(db(), 24, a).weiter);
        // For view 3 on kHeute the list of due shoeings is also expected to be empty.
        QVERIFY(faelligeBeschlagTermine(db(), 3, tagPlanungsformulare(kHeute)).empty());
    }

    void pdfZeigtDieWerte_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("16") << 16 << QStringList{QStringLiteral("Albers, Bernd (K-1), Meier, Maria (K-3)"),
                                                 QStringLiteral("52 / 50 / 53 / 51")};
        QTest::newRow("17") << 17 << QStringList{QStringLiteral("Hufprotokolle für Amira"), QStringLiteral("Eisen neu")};
        QTest::newRow("23") << 23 << QStringList{QStringLiteral("keinem Mitarbeiter zugeordnet"), QStringLiteral("29.02.2028")};
        QTest::newRow("24") << 24 << QStringList{QStringLiteral("Beschlagstermine für den"), QStringLiteral("Hof Sonnental")};
    }
    void pdfZeigtDieWerte()
    {
        QFETCH(int, formular);
        QFETCH(QStringList, texte);
        // The form is written as a PDF into the test folder and its text is returned; an empty
        // text fails the test before any search.
        const QString text = gibListeAlsPdfAus(db(), anfragePlanungsformulare(formular), formular, m_ordner.path());
        QVERIFY(!text.isEmpty());
        // On failure the message carries the whole extracted text, so the missing string can be
        // looked for in it.
        for (const QString& t : texte) QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" fehlt in:\n") + text));
    }
};


// The macro supplies main for this test object; the moc include after it is what Q_OBJECT needs in
// a source-only class.
TARNISEL_TEST_MAIN(TestPlanungsformulare)
#include "tst_planungsformulare.moc"
