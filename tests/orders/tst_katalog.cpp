// The catalogue's records: a saved stock keeps what others booked meanwhile,
// the invoice position reaches the group lines, a copy is "(Kopie)", the
// recycle bin counts the orders that use an item, and prices are shown in
// the kind asked for.
#include "AuftragTestHilfe.h"
#include "TestAbfrage.h"
#include "TestMain.h"
#include "artikelU.h"
#include "katalogU.h"

class TestKatalog : public QObject {
    Q_OBJECT
    // The fixture's rows lie far above the ids the database hands out.
    static constexpr qint64 kL = 500;
    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

    void glied(qint64 id, qint64 gruppe, int typ, qint64 index, double anzahl, int position)
    {
        schreibe(*m_db, QStringLiteral("verbindleistgruppe"),
                 QString::fromLatin1("id,leistgruppeindex,typ,index,anzahl,position").split(QLatin1Char(',')),
                 {id, gruppe, typ, index, anzahl, position});
    }

private Q_SLOTS:
    void initTestCase()
    {
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
        m_db = frischeFirmenDb(m_ordner);
        sBenutzer = QStringLiteral("anna");
        schreibe(*m_db, QStringLiteral("leistungen"),
                 QString::fromLatin1("id,nr,bezeichnung,mwst,preis1,position,appid,papierkorb").split(QLatin1Char(',')),
                 {kL, QStringLiteral("101"), QStringLiteral("Beschlag vorne"), 19.0, 100.0, 3, 1, 0});
        schreibe(*m_db, QStringLiteral("artikel"),
                 QString::fromLatin1("id,nr,bezeichnung,mwst,vkpreis1,lagerbestand,mindestmenge,position,papierkorb")
                     .split(QLatin1Char(',')),
                 {kL, QStringLiteral("A-1"), QStringLiteral("Eisen"), 7.0, 5.0, 10.0, 2.0, 1, 0});
        schreibe(*m_db, QStringLiteral("leistgruppen"),
                 QString::fromLatin1("id,nr,bezeichnung,papierkorb").split(QLatin1Char(',')),
                 {kL, QStringLiteral("G1"), QStringLiteral("Vorne komplett"), 0});
        glied(kL, kL, 0, kL, 2, 3);
        glied(kL + 1, kL, 1, kL, 4, 1);
        // Two live orders and one in the recycle bin use the service; one the article.
        for (const int a : {1, 2, 3}) {
            TTestAuftrag auftrag;
            auftrag.id = a;
            schreibeAuftrag(*m_db, auftrag);
        }
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET papierkorb = 1 WHERE id = 3"));
        schreibePosten(*m_db, 1, 1, 1, 100, 19, 1, kL);
        schreibePosten(*m_db, 2, 1, 2, 100, 19, 1, kL);
        schreibePosten(*m_db, 3, 2, 1, 100, 19, 1, kL);
        schreibePosten(*m_db, 4, 3, 1, 100, 19, 1, kL);
        schreibePosten(*m_db, 5, 2, 1, 5, 7, 2, kL);
    }
    void init() { setzeAbrechnungsVorgaben(); }

    // A save books only the difference the user typed: what orders booked
    // out of stock since the detail was loaded stays booked.
    void lagerNurAlsDifferenz_data()
    {
        QTest::addColumn<double>("geladen");
        QTest::addColumn<double>("getippt");
        QTest::addColumn<double>("zwischendurch");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("unverändert, 3 verkauft") << 10.0 << 10.0 << -3.0 << 7.0;
        QTest::newRow("5 zugebucht, 3 verkauft") << 10.0 << 15.0 << -3.0 << 12.0;
        QTest::newRow("auf 0 gezählt") << 10.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("Lieferung dazwischen") << 10.0 << 8.0 << 6.0 << 14.0;
    }
    void lagerNurAlsDifferenz()
    {
        QFETCH(double, geladen);
        QFETCH(double, getippt);
        QFETCH(double, zwischendurch);
        QFETCH(double, erwartet);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE artikel SET lagerbestand = %1 WHERE id = %2").arg(geladen).arg(kL));
        bucheLagerZu(*m_db, kL, zwischendurch);
        TDatensatz f;
        f.setze(QStringLiteral("Bezeichnung"), QStringLiteral("Eisen")).setze(QStringLiteral("Position"), 1);
        QCOMPARE(speichereArtikelMitLager(*m_db, kL, f, getippt - geladen), kL);
        QCOMPARE(lagerbestand(*m_db, kL), erwartet);
    }

    // A new article starts at the stock typed, with its creation noted.
    void neuerArtikelMitLager()
    {
        TDatensatz f;
        f.setze(QStringLiteral("Bezeichnung"), QStringLiteral("Stollen")).setze(QStringLiteral("appID"), 1);
        const qint64 id = speichereArtikelMitLager(*m_db, 0, f, 25);
        QVERIFY(id > 0 && id != kL);
        QCOMPARE(lagerbestand(*m_db, id), 25.0);
        QCOMPARE(abfrageText(*m_db, QStringLiteral("SELECT erstelltvon FROM artikel WHERE id = %1").arg(id)), QStringLiteral("anna"));
    }

    // The group lines of the item carry its new position; those of the
    // other kind with the same id do not.
    void positionInGruppenzeilen()
    {
        TDatensatz f;
        f.setze(QStringLiteral("Bezeichnung"), QStringLiteral("Beschlag vorne")).setze(QStringLiteral("Position"), 7);
        speichereKatalogEintrag(*m_db, TKatalogTabelle::Leistungen, kL, f);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT position FROM verbindleistgruppe WHERE id = 500")), 7);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT position FROM verbindleistgruppe WHERE id = 501")), 1);
        TDatensatz artikel;
        artikel.setze(QStringLiteral("Position"), 9);
        speichereArtikelMitLager(*m_db, kL, artikel, 0);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT position FROM verbindleistgruppe WHERE id = 501")), 9);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT position FROM verbindleistgruppe WHERE id = 500")), 7);
    }

    void kopie_data()
    {
        QTest::addColumn<int>("tabelle");
        QTest::addColumn<QString>("name");
        QTest::newRow("Leistung") << int(TKatalogTabelle::Leistungen) << QStringLiteral("Beschlag vorne (Kopie)");
        QTest::newRow("Artikel") << int(TKatalogTabelle::Artikel) << QStringLiteral("Eisen (Kopie)");
        QTest::newRow("Gruppe") << int(TKatalogTabelle::Leistgruppen) << QStringLiteral("Vorne komplett (Kopie)");
    }
    void kopie()
    {
        QFETCH(int, tabelle);
        QFETCH(QString, name);
        const auto t = TKatalogTabelle(tabelle);
        const QString tab = katalogTabellenName(t);
        const qint64 kopie = kopiereKatalogEintrag(*m_db, t, kL);
        QVERIFY(kopie > 0 && kopie != kL);
        QCOMPARE(abfrageText(*m_db, QStringLiteral("SELECT bezeichnung FROM %1 WHERE id = %2").arg(tab).arg(kopie)), name);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT appid FROM %1 WHERE id = %2").arg(tab).arg(kopie)), 1);
        QCOMPARE(abfrageText(*m_db, QStringLiteral("SELECT nr FROM %1 WHERE id = %2").arg(tab).arg(kopie)),
                 abfrageText(*m_db, QStringLiteral("SELECT nr FROM %1 WHERE id = %2").arg(tab).arg(kL)));
        // A group's copy has the same members, the original keeps its own.
        if (t == TKatalogTabelle::Leistgruppen) {
            QCOMPARE(zahl(*m_db, QStringLiteral("SELECT count(*) FROM verbindleistgruppe WHERE leistgruppeindex = %1")
                                     .arg(kopie)),
                     2);
            QCOMPARE(zahl(*m_db, QStringLiteral("SELECT count(*) FROM verbindleistgruppe WHERE leistgruppeindex = 500")), 2);
        }
        QCOMPARE(kopiereKatalogEintrag(*m_db, t, 999), 0);
    }

    // Orders in the recycle bin do not count; a service and an article with
    // the same id are told apart by the line's kind.
    void auftraegeGezaehlt()
    {
        QCOMPARE(zaehleAuftraegeMitEintrag(*m_db, TKatalogTabelle::Leistungen, kL), 2);
        QCOMPARE(zaehleAuftraegeMitEintrag(*m_db, TKatalogTabelle::Artikel, kL), 1);
        QCOMPARE(zaehleAuftraegeMitEintrag(*m_db, TKatalogTabelle::Leistgruppen, kL), 0);
    }

    void papierkorb()
    {
        const qint64 kopie = kopiereKatalogEintrag(*m_db, TKatalogTabelle::Leistungen, kL);
        verschiebeKatalogEintragInPapierkorb(*m_db, TKatalogTabelle::Leistungen, kopie, QStringLiteral("Beschlag \"alt\""));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT papierkorb FROM leistungen WHERE id = %1").arg(kopie)), 1);
        QCOMPARE(abfrageText(*m_db, QStringLiteral("SELECT name || '/' || tabelle FROM papierkorb WHERE [index] = %1").arg(kopie)),
                 QStringLiteral("Beschlag \"alt\"/Leistungen"));
    }

    // Stored net or gross, shown in the kind wanted; a rate of -1 is never
    // converted.
    void preisInArt_data()
    {
        QTest::addColumn<int>("abrechnung");
        QTest::addColumn<double>("preis");
        QTest::addColumn<double>("mwst");
        QTest::addColumn<bool>("brutto");
        QTest::addColumn<double>("erwartet");
        QTest::newRow("netto gespeichert, brutto gezeigt") << 0 << 100.0 << 19.0 << true << 119.0;
        QTest::newRow("netto gespeichert, netto gezeigt") << 0 << 100.0 << 19.0 << false << 100.0;
        QTest::newRow("brutto gespeichert, netto gezeigt") << 1 << 119.0 << 19.0 << false << 100.0;
        QTest::newRow("brutto gespeichert, brutto gezeigt") << 1 << 119.0 << 19.0 << true << 119.0;
        QTest::newRow("ohne MwSt") << 0 << 100.0 << 0.0 << true << 100.0;
        QTest::newRow("MwSt -1") << 0 << 100.0 << -1.0 << true << 100.0;
        QTest::newRow("MwSt -1 brutto") << 1 << 100.0 << -1.0 << false << 100.0;
    }
    void preisInArt()
    {
        QFETCH(int, abrechnung);
        QFETCH(double, preis);
        QFETCH(double, mwst);
        QFETCH(bool, brutto);
        QFETCH(double, erwartet);
        nabrechnungstyp = quint8(abrechnung);
        QCOMPARE(qRound64(::preisInArt(preis, mwst, brutto) * 10000), qRound64(erwartet * 10000));
    }
};

TARNISEL_TEST_MAIN(TestKatalog)
#include "tst_katalog.moc"
