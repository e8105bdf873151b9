// The rules behind the new-order dialog: the origin texts, the defaults, the
// terms line of a payment kind, the note of a day and the order the dialog's
// fields describe.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "auftragNeuDialogU.h"
#include "uFehler.h"

class TestAuftragNeuDialog : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Applies the number and date formats of the default locale before any test runs.
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }
    void init()
    {
        // Releases the previous test's database before a new one is made in the same temporary
        // folder, so each test starts from a fresh company database.
        DBase.reset();
        DBase = frischeFirmenDb(m_ordner);
        // Discount 21 stores 2.5 percent while its text says "2 %". The kondition test expects
        // "2,5", so the shown value comes from the prozent field, not from the text.
        schreibe(*DBase, QStringLiteral("zskonto"), QString::fromLatin1("nID,text,tage,betrag,prozent").split(QLatin1Char(',')),
                 {21, QStringLiteral("8 Tage 2 %"), 8, 0.0, 2.5});
        // Discount 22 has -1 days and an amount of -5. The kondition test reads this back as
        // immediate payment with a surcharge shown as a positive 5 Euro and art -1.
        schreibe(*DBase, QStringLiteral("zskonto"), QString::fromLatin1("nID,text,tage,betrag,prozent").split(QLatin1Char(',')),
                 {22, QStringLiteral("sofort 5 Euro Aufschlag"), -1, -5.0, 0.0});
        // Payment kinds 31 and 32 point through nskonto at discounts 21 and 22.
        schreibe(*DBase, QStringLiteral("zzahlungsart"), QString::fromLatin1("nid,text,nskonto").split(QLatin1Char(',')),
                 {31, QStringLiteral("Überweisung"), 21});
        schreibe(*DBase, QStringLiteral("zzahlungsart"), QString::fromLatin1("nid,text,nskonto").split(QLatin1Char(',')),
                 {32, QStringLiteral("Bar"), 22});
    }
    void cleanupTestCase() { DBase.reset(); }

    void ursprung_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("id");
        // An empty text is Leer with id 0. "Vorgang" has no id part and gives 0. An unknown prefix
        // such as "kasse" becomes Anderer but still keeps the number after the semicolon.
        QTest::newRow("Hauptmenü") << QString() << int(TVorgangsUrsprung::Leer) << 0;
        QTest::newRow("Kunde") << QStringLiteral("besitzer;17") << int(TVorgangsUrsprung::Besitzer) << 17;
        QTest::newRow("Pferd") << QStringLiteral("pferd;40") << int(TVorgangsUrsprung::Pferd) << 40;
        QTest::newRow("Planer") << QStringLiteral("terminplaner;5") << int(TVorgangsUrsprung::Terminplaner) << 5;
        QTest::newRow("Vorgänge") << QStringLiteral("Vorgang") << int(TVorgangsUrsprung::Vorgang) << 0;
        QTest::newRow("anderer") << QStringLiteral("kasse;3") << int(TVorgangsUrsprung::Anderer) << 3;
    }
    void ursprung()
    {
        QFETCH(QString, text);
        QFETCH(int, art);
        QFETCH(int, id);
        const TVorgangsUrsprung u = leseUrsprung(text);
        QCOMPARE(int(u.art), art);
        QCOMPARE(u.id, id);
    }

    void vorgaben()
    {
        const TStandardTyp rechnung = holeStandardTyp(*DBase, 10);
        // Type 4711 does not exist. It yields an empty text but still the default title "Ihre
        // Rechnung".
        const TStandardTyp fehlt = holeStandardTyp(*DBase, 4711);
        QCOMPARE(fehlt.text, QString());
        QCOMPARE(fehlt.titel, QStringLiteral("Ihre Rechnung"));
        QVERIFY(!rechnung.titel.isEmpty());
        // The expected standard account is the largest standardkonto in kontenrahmen, or 0 when
        // the table has no rows.
        QCOMPARE(holeStandardkonto(*DBase), int(zahl(*DBase, QStringLiteral("SELECT ifnull(max(standardkonto), 0) FROM kontenrahmen"))));
        // Only the exact text "Angebot" gives "ANG". The plural "Angebote" and every other text
        // tested fall back to "AUF".
        QCOMPARE(auftragsPraefix(QStringLiteral("Angebot")), QStringLiteral("ANG"));
        QCOMPARE(auftragsPraefix(QStringLiteral("Angebote")), QStringLiteral("AUF"));
        QCOMPARE(auftragsPraefix(QStringLiteral("Rechnung")), QStringLiteral("AUF"));
    }

    void kondition_data()
    {
        QTest::addColumn<int>("zahlungsart");
        QTest::addColumn<bool>("sofort");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("einheit");
        QTest::addColumn<int>("art");
        QTest::newRow("Skonto") << 31 << false << QStringLiteral("2,5") << QStringLiteral("%") << 1;
        QTest::newRow("Aufschlag") << 32 << true << QStringLiteral("5") << QStringLiteral("Euro") << -1;
        // Payment kind 0 has no terms: value "0", empty unit, art 0 and not immediate.
        QTest::newRow("keine") << 0 << false << QStringLiteral("0") << QString() << 0;
    }
    void kondition()
    {
        QFETCH(int, zahlungsart);
        QFETCH(bool, sofort);
        QFETCH(QString, wert);
        QFETCH(QString, einheit);
        QFETCH(int, art);
        const TKonditionsAnzeige k = konditionsAnzeige(*DBase, zahlungsart);
        QCOMPARE(k.sofort, sofort);
        QCOMPARE(k.wert, wert);
        QCOMPARE(k.einheit, einheit);
        QCOMPARE(k.art, art);
    }

    void tagesNotizen_data()
    {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rot");
        // 4 July 2025 is a Friday with no holiday, so it gets no text. 6 July 2025 is a Sunday and
        // is red. Christmas 2025 falls on a Thursday and gets its name without red. Christmas 2022
        // falls on a Sunday and shows the holiday name in red. So red follows the weekday, not the
        // holiday.
        QTest::newRow("Werktag") << QDate(2025, 7, 4) << QString() << false;
        QTest::newRow("Sonntag") << QDate(2025, 7, 6) << QStringLiteral("Sonntag") << true;
        QTest::newRow("Feiertag") << QDate(2025, 12, 25) << QStringLiteral("1. Weihnachtstag") << false;
        QTest::newRow("Feiertag am Sonntag") << QDate(2022, 12, 25) << QStringLiteral("1. Weihnachtstag") << true;
    }
    void tagesNotizen()
    {
        QFETCH(QDate, tag);
        QFETCH(QString, text);
        QFETCH(bool, rot);
        // Adding half a day checks that the time fraction of the day number does not change the
        // note.
        const TTagesNotiz n = tagesNotiz(tagesnummerAusDatum(tag) + 0.5);
        QCOMPARE(n.text, text);
        QCOMPARE(n.rot, rot);
    }

    void auftragAusEingabe()
    {
        TVorgangsEingabe e;
        e.partei = 12;
        e.parteiText = QStringLiteral("Meyer, Jan  (10005)");
        e.hufprotokoll = 9;
        e.mitarbeiter = 3;
        e.ursprung = QStringLiteral("besitzer;12");
        e.uhrzeit = QStringLiteral("09:45");
        e.titel = QStringLiteral("Ihre Rechnung");
        // A date of 45843.7 must give termin 45843.0, so the time of day is dropped from the order
        // date.
        e.datum = 45843.7;
        e.typ = 1;
        e.typText = QStringLiteral("Angebot");
        // With euro false the order's waehrung is 0.
        e.euro = false;
        e.preisstufe = 4;
        // Payment kind 31 brings discount 21 into the order's terms: 8 days and 2.5 percent.
        e.zahlungsart = 31;
        e.dauer = 5;
        // Each horse becomes "id;date;name". A name that itself holds a semicolon and quotes is
        // joined unchanged.
        e.pferde = {{77, QStringLiteral("05.07.2025"), QStringLiteral("Bella")},
                    {78, QStringLiteral("06.07.2025"), QStringLiteral("Max; \"der Große\"")}};
        e.mitProfil = true;
        // Before autoKonto is set to false, the built order carries nKonto -1.
        const TAuftrag a = baueAuftrag(*DBase, e);
        QCOMPARE(a.nrPraefix, QStringLiteral("ANG"));
        QCOMPARE(a.idKunde, qint64(12));
        QCOMPARE(a.idHufprotokoll, qint64(9));
        QCOMPARE(a.idMitarbeiter, qint64(3));
        QCOMPARE(a.ursprung, e.ursprung);
        QCOMPARE(a.uhrzeit, QStringLiteral("09:45"));
        QCOMPARE(a.bezeichnung, e.titel);
        QCOMPARE(a.terminText, e.parteiText);
        QCOMPARE(a.termin, 45843.0);
        QCOMPARE(a.auftragstyp, 1);
        QCOMPARE(a.waehrung, 0);
        QCOMPARE(a.preisstufe, 4);
        QCOMPARE(a.bezahltwie, 31);
        QCOMPARE(a.nKonto, -1);
        QCOMPARE(a.dauer, 5);
        QCOMPARE(a.zahlungskond.tage, 8);
        QCOMPARE(a.zahlungskond.prozent, 2.5);
        QCOMPARE(a.pferde, QStringList({QStringLiteral("77;05.07.2025;Bella"),
                                        QStringLiteral("78;06.07.2025;Max; \"der Große\"")}));
        QVERIFY(a.mitProfil);

        e.autoKonto = false;
        // The typed account is trimmed, so " 8400 " gives 8400. "84o0", with a letter o, throws
        // EConvertError instead.
        e.kontoText = QStringLiteral(" 8400 ");
        QCOMPARE(baueAuftrag(*DBase, e).nKonto, 8400);
        e.kontoText = QStringLiteral("84o0");
        QVERIFY_THROWS_EXCEPTION(EConvertError, baueAuftrag(*DBase, e));
    }
};

TARNISEL_TEST_MAIN(TestAuftragNeuDialog)
#include "tst_auftragneudialog.moc"
