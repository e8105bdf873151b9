// The master-data list forms over a small company: each band gets the
// row's values (deactivated marks, the breed, the customers' and stables'
// horses joined, the horses of one stable with each owner and the next
// shoeing), and each form writes a PDF that shows them.
#include "ListenTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "besitzerListeU.h"
#include "pferdListeU.h"
#include "uDB.h"
#include "uDruckDaten.h"
#include "uDruckFormulare.h"
#include "uDruckFunctions.h"
#include "uDruckLauf.h"
#include "uFormat.h"
#include "uKalenderAuswahl.h"
#include "uUhr.h"
#include "uStammlistenFueller.h"

#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// A shorthand that turns a comma-separated C string into a column list.
QStringList spalten(const char* liste)
{
    return kommaListe(liste);
}

// The next-shoeing dates are fixed so the expected band texts can be built with datumZuText.
const QDate kAmiraTermin(2026, 3, 2);
const QDate kCaesarTermin(2026, 4, 15);

// Four horses (Bella deactivated with a breed, Dino without owner or next
// shoeing), three customers (Albers deactivated with three horses, Meier
// sharing Cäsar, Zander without horses), two stables (one without horses),
// a supplier, a staff member and two tasks.
void legeStammdatenAn(TDBase& db)
{
    // Only Bella refers to breed 99. The other horses have RassenIndex 0 and show " " in the breed
    // column.
    schreibe(db, QStringLiteral("zpferderassen"), spalten("nID,text"), {99, QStringLiteral("Haflinger")});
    // Amira's age was entered this year, Bella's comes from her birth date
    // (the age column keeps an old entry the list ignores).
    const double diesesJahr = tagesnummerAusDatum(arbeitsdatumOderHeute());
    // Bella's birth date lies 12 years and 20 days back, so the list prints 12 and not her stored
    // Alter of "3".
    const double bellasGeburt = tagesnummerAusDatum(heute().addYears(-12).addDays(-20));
    const QStringList pferd = spalten("id,papierkorb,deaktiv,Name,RassenIndex,Alter,alteram,geburtsdatum,Bemerkung,naechsterbeschlag");
    schreibe(db, QStringLiteral("pferd"), pferd, {1, 0, 0, QStringLiteral("Amira"), 0, QStringLiteral("7"), diesesJahr, 0,
                                                  QStringLiteral("scheut beim Aufhalten"), tagesnummerAusDatum(kAmiraTermin)});
    schreibe(db, QStringLiteral("pferd"), pferd,
             {2, 0, 1, QStringLiteral("Bella"), 99, QStringLiteral("3"), 0, bellasGeburt, QString(), 0});
    schreibe(db, QStringLiteral("pferd"), pferd, {3, 0, 0, QStringLiteral("Cäsar"), 0, QStringLiteral("4"), diesesJahr, 0,
                                                  QString(), tagesnummerAusDatum(kCaesarTermin)});
    // An age without the day it was entered is unknown.
    schreibe(db, QStringLiteral("pferd"), pferd, {4, 0, 0, QStringLiteral("Dino"), 0, QStringLiteral("9"), 0, 0, QString(), 0});
    const QStringList kunde = spalten("id,papierkorb,deaktiv,KundenNr,DebitorNr,Anrede,Name,Vorname,Zusatz,strasse,Land,"
                                      "PLZ,Ort,Telefon,TelefonHandy,email");
    schreibe(db, QStringLiteral("besitzer"), kunde,
             {1, 0, 1, QStringLiteral("K-1"), 10001, QStringLiteral("Herr"), QStringLiteral("Albers"), QStringLiteral("Bernd"),
              QStringLiteral("Gestüt Lindenhof"), QStringLiteral("Lindenweg 3"), QStringLiteral("D"), QStringLiteral("30159"),
              QStringLiteral("Hannover"), QStringLiteral("0511 1234"), QStringLiteral("0171 555"), QStringLiteral("albers@example.de")});
    schreibe(db, QStringLiteral("besitzer"), kunde,
             {2, 0, 0, QStringLiteral("K-2"), 10002, QStringLiteral("Frau"), QStringLiteral("Zander"), QStringLiteral("Zoe"),
              QString(), QStringLiteral("Am Bach 1"), QStringLiteral("D"), QStringLiteral("31134"), QStringLiteral("Hildesheim"),
              QStringLiteral("05121 77"), QString(), QString()});
    schreibe(db, QStringLiteral("besitzer"), kunde,
             {3, 0, 0, QStringLiteral("K-3"), 10003, QStringLiteral("Frau"), QStringLiteral("Meier"), QStringLiteral("Maria"),
              QString(), QStringLiteral("Hofstraße 9"), QStringLiteral("D"), QStringLiteral("31008"), QStringLiteral("Elze"),
              QStringLiteral("05068 42"), QStringLiteral("0160 99"), QString()});
    // Albers's horses are inserted as 3, 1, 2, yet form 30 expects "Amira, Bella, Cäsar", so the
    // names are joined in name order. Cäsar also belongs to Meier, and Zander owns none.
    for (const auto& [besitzer, p] : std::vector<std::pair<int, int>>{{1, 3}, {1, 1}, {1, 2}, {3, 3}})
        schreibe(db, QStringLiteral("verbind"), spalten("besitzerindex,pferdindex"), {besitzer, p});
    const QStringList stall = spalten("id,papierkorb,Name,Anrede,Ansprechpartner,strasse,PLZ,Ort,Land,Telefon");
    schreibe(db, QStringLiteral("stall"), stall,
             {1, 0, QStringLiteral("Hof Sonnental"), QStringLiteral("Frau"), QStringLiteral("Sommer"),
              QStringLiteral("Feldweg 1"), QStringLiteral("31008"), QStringLiteral("Elze"), QStringLiteral("D"),
              QStringLiteral("05068 1")});
    schreibe(db, QStringLiteral("stall"), stall,
             {2, 0, QStringLiteral("Reitstall Nord"), QStringLiteral("Herr"), QStringLiteral("Nordmann"),
              QStringLiteral("Moorweg 5"), QStringLiteral("30900"), QStringLiteral("Wedemark"), QStringLiteral("D"), QString()});
    // All four horses stand in stable 1, and stable 2 stays empty for
    // stallOhnePferdeDruecktSeineZeilen.
    for (int p : {1, 2, 3, 4})
        schreibe(db, QStringLiteral("verbindstall"), spalten("stallindex,pferdindex"), {1, p});
    schreibe(db, QStringLiteral("lieferant"), spalten("id,papierkorb,Name,Anrede,Ansprechpartner,strasse,PLZ,Ort,Telefon"),
             {1, 0, QStringLiteral("Hufbedarf Nord GmbH"), QStringLiteral("Herr"), QStringLiteral("Kraft"),
              QStringLiteral("Industriestraße 4"), QStringLiteral("30659"), QStringLiteral("Hannover"), QStringLiteral("0511 900")});
    schreibe(db, QStringLiteral("mitarbeiter"),
             spalten("id,papierkorb,name,vorname,strasse,plz,ort,telefon,telefonprivat,telefonhandy,fax"),
             {1, 0, QStringLiteral("Schmidt"), QStringLiteral("Jan"), QStringLiteral("Ringstraße 2"), QStringLiteral("30161"),
              QStringLiteral("Hannover"), QStringLiteral("0511 1"), QStringLiteral("0511 2"), QStringLiteral("0172 3"),
              QStringLiteral("0511 4")});
    // Position 2 is done and position 1 is open, so form 26, which lists by position, expects
    // "Rechnungen schreiben|nein" before "Eisen bestellen|ja".
    schreibe(db, QStringLiteral("aufgaben"), spalten("nid,pos,aufgabe,fertig"), {1, 2, QStringLiteral("Eisen bestellen"), 1});
    schreibe(db, QStringLiteral("aufgaben"), spalten("nid,pos,aufgabe,fertig"), {2, 1, QStringLiteral("Rechnungen schreiben"), 0});
}

// The request of the window that prints the form: its list (all horses or
// customers, deactivated ones shown, by name; the stables by name), the
// stable of form 32.
TDruckAnfrage anfrageFuerStammlisten(int formular)
{
    // datensatzId 1 selects stable 1 for form 32. The list query branches on its argument: 1 gives
    // horses, 3 gives stables, and any other value gives owners, with deactivated rows included in
    // both filters.
    TDruckAnfrage a;
    a.formular = formular;
    a.datensatzId = 1;
    a.mitDeaktivierten = true;
    a.listenAbfrage = [](int f) -> TListenAbfrage {
        if (f == 1) {
            TPferdListenFilter filter;
            filter.zeigeDeaktivierte = true;
            const TSqlBedingung q = baueListenSQL(*DBase, filter);
            return {q.sql, q.parameter};
        }
        // Stable id 0 and trashed rows are excluded, and the result is ordered by name.
        if (f == 3) return {QStringLiteral("SELECT * FROM stall WHERE (id <> 0) AND (papierkorb = 0) ORDER BY name"), {}};
        TBesitzerListenFilter filter;
        filter.zeigeDeaktivierte = true;
        const TSqlAbfrage q = baueBesitzerListenSQL(*DBase, filter);
        return {q.sql, q.parameter};
    };
    return a;
}

}  // namespace

class TestStammlisten : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TDBase& db() { return *DBase; }

private Q_SLOTS:
    // One database is built once for the whole class. A test that changes data must put it back,
    // as besitzerOhneVorname does.
    void initTestCase()
    {
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        legeStammdatenAn(db());
        installiereTestDialoge();
    }
    void cleanupTestCase() { DBase.reset(); }

    // Each expected string joins the texts of one band's named components with "|", in the order
    // of namen, and each band follows the list's row order.
    void baender_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("erwartet");
        const QString amira = datumZuText(kAmiraTermin), caesar = datumZuText(kCaesarTermin);
        // "(d) " marks the deactivated Bella. A missing breed prints as a single blank.
        QTest::newRow("Pferde: Marke, Alter wie im Fenster, Rasse, Bemerkung")
            << 1 << spalten("QRLabel1,QRLabel2,QRLabel3,QRLabel4,Memo1")
            << QStringList{QStringLiteral("1|Amira|7| |scheut beim Aufhalten"), QStringLiteral("2|(d) Bella|12|Haflinger|"),
                           QStringLiteral("3|Cäsar|4| |"), QStringLiteral("4|Dino|| |")};
        // Owners come ordered by name: Albers, Meier, Zander. Empty fields such as Meier's suffix
        // stay as empty slots.
        QTest::newRow("Adressen: deaktiviert markiert")
            << 2 << spalten("QRLabel2,QRLabel3,QRLabel10,QRLabel4,QRLabel5,QRLabel6,QRLabel7,QRLabel8,QRLabel9,QRLabel11,QRLabel12")
            << QStringList{QStringLiteral("(d) Albers|Bernd|Gestüt Lindenhof|Lindenweg 3|30159|Hannover|0511 1234|K-1|D|10001|"
                                          "albers@example.de"),
                           QStringLiteral("Meier|Maria||Hofstraße 9|31008|Elze|05068 42|K-3|D|10003|"),
                           QStringLiteral("Zander|Zoe||Am Bach 1|31134|Hildesheim|05121 77|K-2|D|10002|")};
        QTest::newRow("Adressen quer") << 29 << spalten("QRLabel2,QRLabel8")
                                       << QStringList{QStringLiteral("(d) Albers|K-1"), QStringLiteral("Meier|K-3"),
                                                      QStringLiteral("Zander|K-2")};
        QTest::newRow("Adressen + Pferde: ein Band je Kunde, ohne Marke")
            << 30 << spalten("QRLabel2,QRLabel3,QRLabel8,QRLabel11")
            << QStringList{QStringLiteral("Albers|Bernd|K-1|Amira, Bella, Cäsar"), QStringLiteral("Meier|Maria|K-3|Cäsar"),
                           QStringLiteral("Zander|Zoe|K-2|")};
        QTest::newRow("Stall") << 3 << spalten("QRLabel1,QRLabel2,QRLabel3,QRLabel4,QRLabel5,QRLabel6,QRLabel7")
                               << QStringList{QStringLiteral("1|Hof Sonnental|Frau Sommer|Feldweg 1|31008|Elze|D"),
                                              QStringLiteral("2|Reitstall Nord|Herr Nordmann|Moorweg 5|30900|Wedemark|D")};
        QTest::newRow("Stall + Pferde: Namen ohne Komma am Ende")
            << 31 << spalten("QRLabel1,QRLabel2,QRLabel3,QRLabel11")
            << QStringList{QStringLiteral("1|Hof Sonnental|Frau Sommer|Amira, Bella, Cäsar, Dino"),
                           QStringLiteral("2|Reitstall Nord|Herr Nordmann|")};
        // Form 32 prints one band per owner and horse. Dino, without an owner or next shoeing,
        // shows "-" in both places. Cäsar appears twice, once for each owner. Deactivated Bella is
        // left out even though the request includes deactivated rows.
        QTest::newRow("Pferde eines Stalls: je Besitzer ein Band, ohne deaktivierte")
            << 32 << spalten("QRLabel1,QRLabel2,QRLabel3,QRLabel4,QRLabel8,QRLabel20,QRLabel21")
            << QStringList{
                   QStringLiteral("Hof Sonnental|(1)|Feldweg 1|31008 Elze|Frau Sommer|Dino, nächster Termin: -|-"),
                   QStringLiteral("Hof Sonnental|(1)|Feldweg 1|31008 Elze|Frau Sommer|Amira, nächster Termin: %1|"
                                  "Herr Albers, Bernd (K-1), Telefon: 0511 1234, Tel. mobil: 0171 555").arg(amira),
                   QStringLiteral("Hof Sonnental|(1)|Feldweg 1|31008 Elze|Frau Sommer|Cäsar, nächster Termin: %1|"
                                  "Herr Albers, Bernd (K-1), Telefon: 0511 1234, Tel. mobil: 0171 555").arg(caesar),
                   QStringLiteral("Hof Sonnental|(1)|Feldweg 1|31008 Elze|Frau Sommer|Cäsar, nächster Termin: %1|"
                                  "Frau Meier, Maria (K-3), Telefon: 05068 42, Tel. mobil: 0160 99").arg(caesar)};
        QTest::newRow("Lieferanten") << 14 << spalten("QRLabel1,QRLabel2,QRLabel3,QRLabel4,QRLabel5,QRLabel6,QRLabel7")
                                     << QStringList{QStringLiteral("1|Hufbedarf Nord GmbH|Herr Kraft|Industriestraße 4|30659|"
                                                                   "Hannover|0511 900")};
        QTest::newRow("Mitarbeiter")
            << 15 << spalten("QRLabel1,QRLabel2,QRLabel3,QRLabel4,QRLabel5,QRLabel6,QRLabel7,QRLabel8,QRLabel9,QRLabel10")
            << QStringList{QStringLiteral("1|Schmidt|Jan|Ringstraße 2|30161|Hannover|0511 1|0511 2|0172 3|0511 4")};
        // "ja" and "nein" come from the fertig column.
        QTest::newRow("Aufgaben nach Position") << 26 << spalten("QRLabel1,QRLabel2")
                                                << QStringList{QStringLiteral("Rechnungen schreiben|nein"),
                                                               QStringLiteral("Eisen bestellen|ja")};
    }
    void baender()
    {
        QFETCH(int, formular);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, erwartet);
        // Checking that the form is built first makes an unbuilt form fail here rather than with
        // an empty band list.
        QVERIFY(istFormularGebaut(formular));
        QCOMPARE(fuelleBaender(db(), anfrageFuerStammlisten(formular), formular, namen), erwartet);
    }

    // An owner without first name, none or an empty one, is named without a
    // comma after his name, as the lists show him.
    void besitzerOhneVorname_data()
    {
        // The values are spliced into the UPDATE as SQL literals, which is why NULL is written
        // unquoted.
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("mit Vorname") << QStringLiteral("'Bernd'") << QStringLiteral("Herr Albers, Bernd (K-1), Telefon:");
        QTest::newRow("leerer Vorname") << QStringLiteral("''") << QStringLiteral("Herr Albers (K-1), Telefon:");
        QTest::newRow("ohne Vorname") << QStringLiteral("NULL") << QStringLiteral("Herr Albers (K-1), Telefon:");
    }
    void besitzerOhneVorname()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, erwartet);
        // The guard puts "Bernd" back even when a check fails, because the database is shared by
        // all tests in the class.
        const auto zurueck =
            qScopeGuard([this] { db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET vorname = 'Bernd' WHERE id = 1")); });
        QVERIFY(db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET vorname = %1 WHERE id = 1").arg(vorname)));
        const QStringList baender = fuelleBaender(db(), anfrageFuerStammlisten(32), 32, spalten("QRLabel21"));
        // These are the same four bands as the form 32 row in baender. Entries 1 and 2 are
        // Albers's horses Amira and Cäsar.
        QCOMPARE(baender.size(), 4);
        QVERIFY2(baender.at(1).startsWith(erwartet), qPrintable(baender.at(1)));
        QVERIFY2(baender.at(2).startsWith(erwartet), qPrintable(baender.at(2)));
    }

    void stallOhnePferdeDruecktSeineZeilen()
    {
        // Stable 2 has no horses, yet its page must still print the stable's own lines.
        TDruckAnfrage a = anfrageFuerStammlisten(32);
        a.datensatzId = 2;
        TDruckDaten daten = bereiteDatenVor(db(), 32, a);
        QVERIFY(daten.weiter);
        std::optional<TReport> r = TReport::lade(vorlagenPfad(db(), 32, true));
        QVERIFY(r);
        // The filler gets a raw pointer into daten, so daten must stay alive until erzeuge has
        // finished.
        TStammlistenFueller f(db(), daten.daten.get(), 32);
        const TReportDokument d = r->erzeuge(f);
        QCOMPARE(int(d.seiten.size()), 1);
        QVERIFY(d.seiten[0].alleTexte().contains(QStringLiteral("Reitstall Nord")));
        QVERIFY(d.seiten[0].alleTexte().contains(QStringLiteral("30900 Wedemark")));
    }

    // For each form, one or two texts that must appear in the text extracted from its PDF.
    void pdfZeigtDieWerte_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("1") << 1 << QStringList{QStringLiteral("(d) Bella"), QStringLiteral("Haflinger")};
        QTest::newRow("2") << 2 << QStringList{QStringLiteral("(d) Albers"), QStringLiteral("albers@example.de")};
        QTest::newRow("29") << 29 << QStringList{QStringLiteral("Hildesheim"), QStringLiteral("10003")};
        QTest::newRow("30") << 30 << QStringList{QStringLiteral("Amira, Bella, Cäsar")};
        QTest::newRow("3") << 3 << QStringList{QStringLiteral("Herr Nordmann")};
        QTest::newRow("31") << 31 << QStringList{QStringLiteral("Amira, Bella, Cäsar, Dino")};
        QTest::newRow("32") << 32 << QStringList{QStringLiteral("Hof Sonnental"), QStringLiteral("Dino, nächster Termin: -")};
        QTest::newRow("14") << 14 << QStringList{QStringLiteral("Hufbedarf Nord GmbH")};
        QTest::newRow("15") << 15 << QStringList{QStringLiteral("0172 3")};
        QTest::newRow("26") << 26 << QStringList{QStringLiteral("Eisen bestellen")};
    }
    void pdfZeigtDieWerte()
    {
        QFETCH(int, formular);
        QFETCH(QStringList, texte);
        // The PDF is written into the temporary folder. An empty result means no readable text
        // came back.
        const QString text = gibListeAlsPdfAus(db(), anfrageFuerStammlisten(formular), formular, m_ordner.path());
        QVERIFY(!text.isEmpty());
        // The failure message names the missing text and shows the whole extracted text.
        for (const QString& t : texte) QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" fehlt in:\n") + text));
    }
};

TARNISEL_TEST_MAIN(TestStammlisten)
#include "tst_stammlisten.moc"
