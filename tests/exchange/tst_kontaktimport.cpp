// The contact import: vCard 2.1, 3.0 and 4.0 cards of one file (folding,
// quoted-printable with soft breaks, CHARSET, several values per property)
// read into the contact fields, the default mapping and the field chooser's
// rule, and the import of the chosen cards as customers.
#include "../data/DBTestHilfe.h"
#include "ImportTestHilfe.h"
#include "TestOrdner.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "kontaktImportU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "vCardU.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QList<TVCard> fixture()
{
    QFile f(testQuellOrdner() + QStringLiteral("/tests/exchange/daten/drei_kontakte.vcf"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return leseVCards(f.readAll());
}

int feld(const char* name)
{
    return int(kontaktFeldNamen().indexOf(QString::fromUtf8(name)));
}

}  // namespace

class TestKontaktImport : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init() { oeffneFirmaOhneKunden(m_ordner); }
    void cleanup() { DBase.reset(); }

    void felderDerKarten_data()
    {
        QTest::addColumn<int>("karte");
        QTest::addColumn<QString>("feldName");
        QTest::addColumn<QString>("wert");
        QTest::newRow("2.1 CHARSET Nachname") << 0 << "Nachname" << "Müller";
        QTest::newRow("2.1 Anrede aus N") << 0 << "Anrede" << "Herr";
        QTest::newRow("2.1 QP mit weichem Umbruch") << 0 << "Adresse geschäftlich: Land" << "Deutschland";
        QTest::newRow("2.1 QP UTF-8 Straße") << 0 << "Adresse geschäftlich: Straße" << "Am Grünen Weg 5";
        QTest::newRow("2.1 ganze Adresse") << 0 << "Adresse geschäftlich" << "Am Grünen Weg 5\n28195 Bremen\nDeutschland";
        QTest::newRow("2.1 zweites Telefon") << 0 << "Telefon geschäftlich 2" << "0421 5678";
        QTest::newRow("2.1 Fax") << 0 << "Fax geschäftlich" << "0421 9999";
        QTest::newRow("2.1 Mobil") << 0 << "Mobiltelefon" << "0170 111";
        QTest::newRow("2.1 Geburtstag") << 0 << "Geburtstag" << "17.05.1970";
        QTest::newRow("3.0 gefaltete Notiz") << 1 << "Notizen"
                                             << "Stute \"Bella\" lahmt, beschlagen am Montag\nzweite Zeile mit einem "
                                                "sehr langen Text; der gefaltet ist";
        QTest::newRow("3.0 leerer Geburtstag") << 1 << "Geburtstag" << "";
        QTest::newRow("3.0 zweite E-Mail") << 1 << "E-Mail 2" << "kai2@example.de";
        QTest::newRow("3.0 privat PLZ") << 1 << "Adresse privat: PLZ" << "28832";
        QTest::newRow("3.0 Telefon privat") << 1 << "Telefon privat" << "04202 55";
        QTest::newRow("4.0 PREF Haupttelefon") << 2 << "Haupttelefon" << "+49-421-777";
        QTest::newRow("4.0 Zentrale") << 2 << "Telefonzentrale Firma" << "+49-421-777";
        QTest::newRow("4.0 Gruppe vor EMAIL") << 2 << "E-Mail" << "ute@example.de";
        QTest::newRow("4.0 Firma") << 2 << "Firma" << "Reitstall Zimmer";
        QTest::newRow("4.0 Ort") << 2 << "Adresse geschäftlich: Ort" << "Verden";
    }
    void felderDerKarten()
    {
        QFETCH(int, karte);
        QFETCH(QString, feldName);
        QFETCH(QString, wert);
        const QList<TVCard> karten = fixture();
        QCOMPARE(karten.size(), 3);
        QCOMPARE(kontaktWerte(karten.at(karte)).at(feld(feldName.toUtf8().constData())), wert);
    }

    void vorgabeUndFeldwahl()
    {
        TKontaktZuordnung z;
        QCOMPARE(kundenZiel(z.ziel(feld("Nachname"))).spalte, "name");
        QCOMPARE(kundenZiel(z.ziel(feld("Adresse geschäftlich: PLZ"))).spalte, "plz");
        QCOMPARE(z.ziel(feld("Anrede")), 0);
        const int telefon = z.ziel(feld("Telefon geschäftlich"));
        z.setze(feld("Telefon privat 2"), telefon);
        QCOMPARE(z.ziel(feld("Telefon privat 2")), telefon);
        QCOMPARE(z.ziel(feld("Telefon geschäftlich")), 0);
    }

    void importGewaehlterKarten()
    {
        AutoDebitor = 1;
        StartDebitor = 20000;
        const QList<TVCard> karten = fixture();
        const TKontaktImportErgebnis e = importiereKontakte(*DBase, karten, {0, 1}, TKontaktZuordnung(), -1);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        QCOMPARE(e.eingefuegt, 2);
        QStringList zeilen;
        for (auto t = DBase->oeffneAbfrage(
                 "SELECT name, vorname, strasse, plz, ort, land, email, email2, bemerkung, geburtstag, nstatus, "
                 "debitornr, kundennr, erstelltvon FROM besitzer WHERE id <> 0 ORDER BY debitornr");
             !t->istEnde(); t->naechster())
            zeilen << QStringList{t->feldAlsText("name"),      t->feldAlsText("vorname"),
                                  t->feldAlsText("strasse"),   t->feldAlsText("plz"),
                                  t->feldAlsText("ort"),       t->feldAlsText("land"),
                                  t->feldAlsText("email"),     t->feldAlsText("email2"),
                                  t->feldAlsText("bemerkung").left(13), t->feldAlsDatum("geburtstag"),
                                  t->feldAlsVariant("nstatus").isNull() ? "NULL" : "gesetzt",
                                  t->feldAlsText("debitornr"), t->feldAlsText("kundennr"),
                                  t->feldAlsText("erstelltvon")}
                          .join('|');
        QCOMPARE(zeilen, (QStringList{
                             "Müller|Jürgen|Am Grünen Weg 5|28195|Bremen|Deutschland|juergen@example.de||"
                             "|17.05.1970|NULL|20000|20000|quosk",
                             "O'Neill|Kai|||||kai@example.de|kai2@example.de|Stute \"Bella\"||NULL|20001|20001|quosk"}));
        AutoDebitor = 0;
    }

    void vCardTextUndFaltung()
    {
        QCOMPARE(vCardText("a,b;c\\d\r\ne"), QStringLiteral("a\\,b\\;c\\\\d\\ne"));
        const QByteArray zeile = vCardZeile("NOTE:" + QString(80, QChar(0x00FC)));
        for (const QByteArray& teil : zeile.split('\n'))
            QVERIFY(teil.size() <= 76);  // 75 octets and the CR
        const QList<TVCard> zurueck = leseVCards("BEGIN:VCARD\r\n" + zeile + "END:VCARD\r\n");
        QCOMPARE(zurueck.first().erster("NOTE"), QString(80, QChar(0x00FC)));
    }
};

TARNISEL_TEST_MAIN(TestKontaktImport)
#include "tst_kontaktimport.moc"
