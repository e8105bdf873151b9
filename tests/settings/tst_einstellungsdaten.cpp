// What the settings dialogs read and write through their units: the lookup
// lists as the lookup-lists dialog shows them, the colours of the state
// lists, the dunning captions and texts, the payment kinds with their
// conditions and uses, and the date of a horse link with the shoeing that
// follows it.
#include "EinstellungenTestHilfe.h"
#include "TestMain.h"
#include "allgEingabeU.h"
#include "eigenschaftenU.h"
#include "nachschlageU.h"
#include "uFehler.h"
#include "waehrungU.h"

class TestEinstellungsdaten : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    static QStringList texte(const QList<TNachschlageZeile>& zeilen)
    {
        QStringList t;
        for (const TNachschlageZeile& z : zeilen) t << z.text;
        return t;
    }

private Q_SLOTS:
    void init() { bereiteEinstellungenVor(m_ordner); }
    void cleanup() { DBase.reset(); }

    // The reserved row 0 is never listed; the units, which reserve none, list
    // every row; each table's own columns come along.
    void listenOhneReservierteZeile()
    {
        DBase->fuehreSkriptAus(QStringLiteral(
            "DELETE FROM zanrede; DELETE FROM einheit; DELETE FROM zbeschlagsrhythmus;"
            "INSERT INTO zanrede (nID, text, briefanrede) VALUES (0, 'reserviert', ''), (5, 'Frau', 'Sehr geehrte Frau');"
            "INSERT INTO einheit (id, einheit) VALUES (0, 'Stk.'), (3, 'Std.');"
            "INSERT INTO zbeschlagsrhythmus (nID, text, tage) VALUES (0, '', 0), (2, '6 Wochen', 42), (4, 'ohne', NULL);"));
        const QList<TNachschlageZeile> anreden = ladeNachschlageZeilen(*DBase, QStringLiteral("zAnrede"));
        QCOMPARE(texte(anreden), QStringList{QStringLiteral("Frau")});
        QCOMPARE(anreden.front().id, 5);
        QCOMPARE(anreden.front().briefanrede, QStringLiteral("Sehr geehrte Frau"));
        QCOMPARE(texte(ladeNachschlageZeilen(*DBase, QStringLiteral("einheit"))),
                 (QStringList{QStringLiteral("Stk."), QStringLiteral("Std.")}));
        const QList<TNachschlageZeile> rhythmen = ladeNachschlageZeilen(*DBase, QStringLiteral("zbeschlagsrhythmus"));
        QCOMPARE(rhythmen.size(), 2);
        QCOMPARE(rhythmen[0].tage, QStringLiteral("42"));
        QCOMPARE(rhythmen[1].tage, QString());
        const auto eine = ladeNachschlageZeile(*DBase, QStringLiteral("zbeschlagsrhythmus"), 2);
        QVERIFY(eine);
        QCOMPARE(eine->text, QStringLiteral("6 Wochen"));
        QVERIFY(!ladeNachschlageZeile(*DBase, QStringLiteral("zbeschlagsrhythmus"), 99));
    }

    // Only lookup tables are read: no other name reaches the SQL text.
    void fremdeTabellenAbgelehnt_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::newRow("Benutzer") << QStringLiteral("kennwort");
        QTest::newRow("Einschub") << QStringLiteral("zanrede; DELETE FROM besitzer");
        QTest::newRow("leer") << QString();
    }
    void fremdeTabellenAbgelehnt()
    {
        QFETCH(QString, tabelle);
        QVERIFY_THROWS_EXCEPTION(EFehler, ladeNachschlageZeilen(*DBase, tabelle));
        QVERIFY_THROWS_EXCEPTION(EFehler, ladeNachschlageZeile(*DBase, tabelle, 1));
        QVERIFY_THROWS_EXCEPTION(EFehler, setzeNachschlageFarbe(*DBase, tabelle, 1, 255));
    }

    // A state's colour is stored as its decimal text and journaled; the
    // other lookup tables have no colour to set.
    void farbeDerStatusListen()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zpferdestatus (nID, text, farbe) VALUES (70, 'krank', '0')"));
        setzeNachschlageFarbe(*DBase, QStringLiteral("zpferdestatus"), 70, 0x00FF8000);
        QCOMPARE(wert(QStringLiteral("SELECT farbe FROM zpferdestatus WHERE nid = 70")), QString::number(0x00FF8000));
        QVERIFY(journalZeilen(DBase->journalDatei()).join(QLatin1Char('\n')).contains(QString::number(0x00FF8000)));
        QVERIFY_THROWS_EXCEPTION(EFehler, setzeNachschlageFarbe(*DBase, QStringLiteral("zpferdestatus"), 71, 1));
        QVERIFY_THROWS_EXCEPTION(EFehler, setzeNachschlageFarbe(*DBase, QStringLiteral("zpferderassen"), 1, 1));
    }

    // The captions and texts of the four dunning levels: stored as typed,
    // the caption's proposal when none is stored, no fifth level.
    void mahnUeberschriftenUndTexte()
    {
        DBase->fuehreSqlAus(QStringLiteral("UPDATE settings SET mahnstufe2caption = NULL"));
        QCOMPARE(mahnUeberschriftVorschlag(*DBase, 2), QStringLiteral("2. Mahnung"));
        speichereMahnUeberschrift(*DBase, 2, QStringLiteral("Zweite \"freundliche\" Mahnung's"));
        QCOMPARE(mahnUeberschrift(*DBase, 2), QStringLiteral("Zweite \"freundliche\" Mahnung's"));
        QCOMPARE(mahnUeberschriftVorschlag(*DBase, 2), QStringLiteral("Zweite \"freundliche\" Mahnung's"));
        speichereMahnText(*DBase, 4, QStringLiteral("Zeile 1\nZeile 2 #name"));
        QCOMPARE(mahnText(*DBase, 4), QStringLiteral("Zeile 1\nZeile 2 #name"));
        for (int stufe : {0, 5, -1}) {
            QVERIFY_THROWS_EXCEPTION(EFehler, mahnText(*DBase, stufe));
            QVERIFY_THROWS_EXCEPTION(EFehler, speichereMahnUeberschrift(*DBase, stufe, QStringLiteral("x")));
        }
    }

    // A database without the settings row: the caption and the text are
    // stored in a new row, beside the settings the program holds.
    void mahnTexteOhneSettingsZeile()
    {
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM settings"));
        speichereMahnUeberschrift(*DBase, 1, QStringLiteral("Erinnerung"));
        speichereMahnText(*DBase, 1, QStringLiteral("Bitte zahlen Sie bis #biszum."));
        QCOMPARE(mahnUeberschrift(*DBase, 1), QStringLiteral("Erinnerung"));
        QCOMPARE(mahnText(*DBase, 1), QStringLiteral("Bitte zahlen Sie bis #biszum."));
        QCOMPARE(wert(QStringLiteral("SELECT count(*) || '|' || mahnstufe1 FROM settings")),
                 QStringLiteral("1|") + QString::number(Mahnstufe[0]));
    }

    void mahnUeberschriftStufeDesModus_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<int>("stufe");
        QTest::newRow("1") << QStringLiteral("mahnstufe1caption") << 1;
        QTest::newRow("4 groß") << QStringLiteral("MahnStufe4Caption") << 4;
        QTest::newRow("5") << QStringLiteral("mahnstufe5caption") << 0;
        QTest::newRow("Text") << QStringLiteral("mahnstufe1text") << 0;
        QTest::newRow("Anhang") << QStringLiteral("mahnstufe1caption=1") << 0;
    }
    void mahnUeberschriftStufeDesModus()
    {
        QFETCH(QString, modus);
        QFETCH(int, stufe);
        QCOMPARE(mahnUeberschriftStufe(modus), stufe);
    }

    // A payment kind shows the name of its condition, or what the condition
    // grants when it has none, and the orders that use it.
    void zahlungsartenMitKonditionUndVerwendung()
    {
        DBase->fuehreSkriptAus(QStringLiteral(
            "DELETE FROM zzahlungsart; DELETE FROM zskonto;"
            "INSERT INTO zskonto (nID, text, tage, betrag, prozent, rechtext) VALUES (1, 'Skonto 2%', 10, 0, 2, ''),"
            " (2, '', 14, 0, 3, '');"
            "INSERT INTO zzahlungsart (nID, text, nskonto) VALUES (0, '', 0), (7, 'Überweisung', 1), (8, 'Bar', 2),"
            " (9, 'Lastschrift', 0);"
            "INSERT INTO auftrag (id, bezahltwie) VALUES (501, 7), (502, 7), (503, 9);"));
        const QList<TZahlungsartZeile> arten = ladeZahlungsarten(*DBase);
        QCOMPARE(arten.size(), 3);
        QCOMPARE(arten[0].text, QStringLiteral("Überweisung"));
        QCOMPARE(arten[0].kondition, QStringLiteral("Skonto 2%"));
        QCOMPARE(arten[0].anzahl, 2);
        QCOMPARE(arten[1].kondition, zahlungsKonditionText(QString(), 14, 0, 3, QString()));
        QCOMPARE(arten[1].anzahl, 0);
        QCOMPARE(arten[2].kondition, zahlungsKonditionText(QString(), 0, 0, 0, QString()));
        QCOMPARE(arten[2].anzahl, 1);
    }

    // A condition's fixed amount is named in the main currency as the
    // currency page sets it ("EUR", or the base currency), not as "Euro".
    void konditionsBetragInDerHauptwaehrung_data()
    {
        QTest::addColumn<int>("hauptwaehrung");
        QTest::addColumn<QString>("skonto");
        QTest::addColumn<QString>("aufschlag");
        QTest::newRow("Euro") << 1 << "bis 10 Tage - 5,00 EUR Skonto" << "größer 30 Tage - 12,50 EUR Aufschlag";
        QTest::newRow("Franken") << 0 << "bis 10 Tage - 5,00 CHF Skonto" << "größer 30 Tage - 12,50 CHF Aufschlag";
    }
    void konditionsBetragInDerHauptwaehrung()
    {
        QFETCH(int, hauptwaehrung);
        QFETCH(QString, skonto);
        QFETCH(QString, aufschlag);
        DBase->fuehreSkriptAus(QStringLiteral(
            "DELETE FROM zzahlungsart; DELETE FROM zskonto;"
            "INSERT INTO zskonto (nID, text, tage, betrag, prozent, rechtext) VALUES (1, '', 10, 5, 0, ''),"
            " (2, '', 30, -12.5, 0, '');"
            "INSERT INTO zzahlungsart (nID, text, nskonto) VALUES (7, 'Überweisung', 1), (8, 'Rechnung', 2);"));
        TWaehrungEingabe e = ladeWaehrung();
        e.basiswaehrung = QStringLiteral("CHF");
        e.hauptwaehrung = hauptwaehrung;
        speichereWaehrung(*DBase, e);
        const QList<TZahlungsartZeile> arten = ladeZahlungsarten(*DBase);
        QCOMPARE(arten.size(), 2);
        QCOMPARE(arten[0].kondition, skonto);
        QCOMPARE(arten[1].kondition, aufschlag);
    }

    // The currency page refuses rates and factors no price could be
    // computed with, and a date that is none; nothing is stored then.
    void waehrungAbgelehnt_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");  // empty: stored
        const QString satz = QStringLiteral("Der Mehrwertsteuersatz muss zwischen 0 und 100 % liegen.");
        const QString faktor = QStringLiteral("Der Eurofaktor muss größer als 0 sein");
        QTest::newRow("MwSt 100") << "mwst" << "100" << satz;
        QTest::newRow("MwSt negativ") << "mwst2" << "-7" << satz;
        QTest::newRow("Faktor 0") << "euro1" << "0" << faktor;
        QTest::newRow("Faktor negativ") << "euro2" << "-1,5" << faktor;
        QTest::newRow("Datum keines") << "euro1Seit" << "31.02.2024" << "31.02.2024";
        QTest::newRow("MwSt 0") << "mwst2" << "0" << "";
        QTest::newRow("Faktor leer") << "euro2" << "" << "";
    }
    void waehrungAbgelehnt()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        TWaehrungEingabe e = ladeWaehrung();
        e.basiswaehrung = QStringLiteral("CHF");
        QString* ziel = feld == QLatin1String("mwst")      ? &e.mwst
                        : feld == QLatin1String("mwst2")   ? &e.mwst2
                        : feld == QLatin1String("euro1")   ? &e.euro1
                        : feld == QLatin1String("euro2")   ? &e.euro2
                                                           : &e.euro1Seit;
        *ziel = text;
        const std::optional<QString> fehler = pruefeWaehrung(e);
        QCOMPARE(fehler.has_value(), !meldung.isEmpty());
        if (meldung.isEmpty()) {
            speichereWaehrung(*DBase, e);
            QCOMPARE(wert(QStringLiteral("SELECT Basiswaehrung FROM settings")), QStringLiteral("CHF"));
            return;
        }
        QVERIFY2(fehler->contains(meldung), qPrintable(*fehler));
        QVERIFY_THROWS_EXCEPTION(EFehler, speichereWaehrung(*DBase, e));
        QCOMPARE(wert(QStringLiteral("SELECT Basiswaehrung FROM settings")), QStringLiteral("EUR"));
    }

    // The date of a horse link: only the two link tables, and a link that
    // is missing changes nothing.
    void pferdVerbindungsDatum()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO pferd (id, name, naechsterBeschlag) VALUES (700, 'Blitz', 0)"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO vbkassepferd (nID, nkasseindex, npferdindex, termin) VALUES (810, 1, 700, 0)"));
        const double tag = tagesnummerAusDatum(QDate(2024, 3, 12));
        setzePferdVerbindungsDatum(*DBase, QStringLiteral("vbKassePferd"), 810, tag);
        QCOMPARE(wert(QStringLiteral("SELECT termin FROM vbkassepferd WHERE nid = 810")).toDouble(), tag);
        QCOMPARE(wert(QStringLiteral("SELECT naechsterBeschlag FROM pferd WHERE id = 700")).toDouble(), tag);
        QVERIFY_THROWS_EXCEPTION(EFehler, setzePferdVerbindungsDatum(*DBase, QStringLiteral("vbkassepferd"), 811, tag + 7));
        QCOMPARE(wert(QStringLiteral("SELECT naechsterBeschlag FROM pferd WHERE id = 700")).toDouble(), tag);
        QVERIFY_THROWS_EXCEPTION(EFehler, setzePferdVerbindungsDatum(*DBase, QStringLiteral("pferd"), 700, tag));
    }

    void futterplanTyp()
    {
        const int id = legeFutterplanTypAn(*DBase, QStringLiteral("Heu 'extra'"), QStringLiteral("H"));
        QVERIFY(id > 0);
        QCOMPARE(wert(QStringLiteral("SELECT name || '|' || namekurz || '|' || farbe FROM futterplantempl WHERE id = ?1"), {id}),
                 QStringLiteral("Heu 'extra'|H|8421504"));
    }
};

TARNISEL_TEST_MAIN(TestEinstellungsdaten)
#include "tst_einstellungsdaten.moc"
