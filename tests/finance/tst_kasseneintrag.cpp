// One cash entry: the net and gross input, the checks of saving, a new
// income with its horse, shoeing dates and appointment in one transaction,
// receipt numbers drawn at saving, cancelling (a counter-entry for a posted
// entry), booking again and copying.
#include "KasseTestHilfe.h"
#include "TestMain.h"
#include "auftragU.h"
#include "bankKasseU.h"
#include "belegNrU.h"
#include "kassenEintragU.h"
#include "uFehler.h"
#include "uUhr.h"

// Each test starts from a fresh database, with the clock fixed at 11 March 2024 09:00 and
// automatic numbers on. Income numbers use prefix E from 1, and expense numbers prefix A from
// 1000. The database holds owner 12 and horses 77 and 78.
class TestKassenEintrag : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TDBase& db() { return *DBase; }
    // Runs a query that yields one number; used both for counts and for single values.
    qint64 anzahl(const QString& sql) { return zahl(db(), sql); }

    // A new income (no id) of 100 at 19 % on 1 March, for owner 12 and staff member 3, with an
    // automatic number.
    TKassenSpeichern neueEinnahme()
    {
        TKassenSpeichern s;
        s.eintrag.bezeichnung = QStringLiteral("Beschlag vorne");
        s.eintrag.betrag = 100;
        s.eintrag.mwst = 19;
        s.eintrag.termin = tag(2024, 3, 1);
        s.eintrag.besitzer = 12;
        s.eintrag.mitarbeiter = 3;
        s.automatischeNummer = true;
        s.herkunft = QStringLiteral("Kasse");
        return s;
    }

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }
    void init()
    {
        DBase.reset();
        DBase = frischeFirmenDb(m_ordner);
        sBenutzer = QStringLiteral("tester");
        setzeTestUhr(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
        nBelegAuto = true;
        sBelegPraefixE = QStringLiteral("E");
        // The first number drawn is one above the start: E2 for income and A1001 for expenses, as
        // the tests below expect.
        nBelegStartE = 1;
        sBelegPraefixA = QStringLiteral("A");
        nBelegStartA = 1000;
        schreibe(db(), QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name")}, {12, QStringLiteral("Hansen")});
        const QStringList pferd{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("beschlagsrhythmus")};
        // With its rhythm, a shoeing on 1 March sets the next one to 12 April.
        schreibe(db(), QStringLiteral("pferd"), pferd, {77, QStringLiteral("Bella <Stute>"), 3});  // 6 weeks
        schreibe(db(), QStringLiteral("pferd"), pferd, {78, QStringLiteral("Max"), 0});
    }

    void eingabeNettoBrutto_data()
    {
        QTest::addColumn<int>("abrechnung");
        QTest::addColumn<bool>("brutto");
        QTest::addColumn<double>("satz");
        QTest::addColumn<double>("eingabe");
        QTest::addColumn<double>("betrag");
        // Net accounting stores the net: 119 gross at 19 % gives 119 / 1,19 = 100. Gross
        // accounting stores the gross: 100 net at 7 % gives 107.
        QTest::newRow("Netto-Abrechnung, Brutto 119 zu 19") << 0 << true << 19.0 << 119.0 << 100.0;
        QTest::newRow("Brutto-Abrechnung, Netto 100 zu 7") << 1 << false << 7.0 << 100.0 << 107.0;
        QTest::newRow("Netto-Abrechnung, Netto") << 0 << false << 19.0 << 84.03 << 84.03;
        QTest::newRow("Brutto-Abrechnung, Brutto") << 1 << true << 19.0 << 50.0 << 50.0;
        QTest::newRow("ohne Satz") << 0 << true << 0.0 << 12.5 << 12.5;
        // A net without whole cents keeps four decimals: the gross typed
        // comes back to the cent.
        QTest::newRow("Netto-Abrechnung, Brutto 24,90 zu 19") << 0 << true << 19.0 << 24.9 << 20.9244;
        // 19,03 / 1,07 = 17,78505, kept as 17,785. Then 17,785 × 1,07 = 19,02995, which rounds
        // back to 19,03.
        QTest::newRow("Netto-Abrechnung, Brutto 19,03 zu 7") << 0 << true << 7.0 << 19.03 << 17.785;
        QTest::newRow("Netto-Abrechnung, Netto mit vier Stellen") << 0 << false << 19.0 << 20.9244 << 20.9244;
    }
    void eingabeNettoBrutto()
    {
        QFETCH(int, abrechnung);
        QFETCH(bool, brutto);
        QFETCH(double, satz);
        QFETCH(double, eingabe);
        QFETCH(double, betrag);
        nabrechnungstyp = quint8(abrechnung);
        // Each row is checked both ways, so the input-to-amount and amount-to-input conversions
        // must invert each other.
        QCOMPARE(eingabeZuBetrag(eingabe, satz, brutto), betrag);
        QCOMPARE(betragZuEingabe(betrag, satz, brutto), eingabe);
    }

    // Saving draws the number then: a number another dialog committed
    // meanwhile is not given twice.
    void nummerBeimSpeichern()
    {
        // Four draws give E2 to E5, so the preview shows E6. A preview only reads the counter and
        // reserves nothing.
        for (int i = 0; i < 4; ++i) holeBelegNr(db(), QStringLiteral("E"), QStringLiteral("E"), 1, true);
        QCOMPARE(belegNrVorschau(db(), 0), QStringLiteral("E6"));
        QCOMPARE(belegNrVorschau(db(), 1), QStringLiteral("A1001"));
        // Takes E6, so the save must draw E7 rather than the number once previewed.
        holeBelegNr(db(), QStringLiteral("E"), QStringLiteral("E"), 1, true);  // another dialog
        const TKassenSpeicherErgebnis r = speichereKassenEintrag(db(), neueEinnahme());
        QVERIFY2(r.ok, qPrintable(r.meldung));
        QCOMPARE(r.nummer, QStringLiteral("E7"));
        const std::optional<TKassenEintrag> e = ladeKassenEintrag(db(), r.id);
        QCOMPARE(e->buchungsnr, QStringLiteral("E7"));
        QCOMPARE(e->betrag, 100.0);
        QCOMPARE(e->besitzer, qint64(12));
        QCOMPARE(e->lieferant, qint64(0));
        QCOMPARE(e->fibu, 0);
        QCOMPARE(e->papierkorb, 0);
    }

    // A payment date that is none is refused with its text before anything
    // is written (no row, no receipt number drawn), new or changed.
    void falschesBezahltAmSchreibtNichts()
    {
        const QString naechsteNr = belegNrVorschau(db(), 0);
        TKassenSpeichern s = neueEinnahme();
        // 31 February does not exist.
        s.bezahltAm = QStringLiteral("31.02.2024");
        TKassenSpeicherErgebnis r = speichereKassenEintrag(db(), s);
        QVERIFY(!r.ok);
        QVERIFY2(r.meldung.contains(QStringLiteral("31.02.2024")), qPrintable(r.meldung));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM kasse")), qint64(0));
        // An unchanged preview shows that no number was drawn.
        QCOMPARE(belegNrVorschau(db(), 0), naechsteNr);

        s.bezahltAm = QStringLiteral("01.03.2024");
        r = speichereKassenEintrag(db(), s);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        QCOMPARE(ladeKassenEintrag(db(), r.id)->bezahltam, tag(2024, 3, 1));
        // With the id set, the same input now changes the saved row. The refused change must leave
        // both the remark and the paid date as they were.
        s.eintrag.id = r.id;
        s.eintrag.bemerkung = QStringLiteral("bar");
        s.bezahltAm = QStringLiteral("31.02.2024");
        QVERIFY(!speichereKassenEintrag(db(), s).ok);
        QCOMPARE(ladeKassenEintrag(db(), r.id)->bemerkung, QString());
        QCOMPARE(ladeKassenEintrag(db(), r.id)->bezahltam, tag(2024, 3, 1));
    }

    // A new income on 1 March with a horse of 6 weeks' rhythm and
    // "Termin anlegen": the row, one horse link, the shoeing dates and one
    // appointment of the cash book.
    void neueEinnahmeMitPferdUndTermin()
    {
        TKassenSpeichern s = neueEinnahme();
        s.pferd = 77;
        // The angle brackets must reach the appointment's remark escaped as &lt; and &gt;.
        s.pferdText = QStringLiteral("Bella <Stute>");
        s.terminAnlegen = true;
        s.zeitText = QStringLiteral("10:15");
        s.dauerIndex = 3;
        s.kundenText = QStringLiteral("Hansen");
        const TKassenSpeicherErgebnis r = speichereKassenEintrag(db(), s);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM kasse")), qint64(1));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM vbkassepferd WHERE nkasseindex = %1 AND npferdindex = 77").arg(r.id)),
                 qint64(1));
        const auto p = db().oeffneAbfrage(QStringLiteral("SELECT letzterbeschlag, naechsterbeschlag FROM pferd WHERE id = 77"));
        QCOMPARE(p->feldAlsFloat("letzterbeschlag"), tag(2024, 3, 1));
        QCOMPARE(p->feldAlsFloat("naechsterbeschlag"), tag(2024, 4, 12));
        const auto t = db().oeffneAbfrage(QStringLiteral("SELECT * FROM termine"));
        QCOMPARE(t->anzahlSaetze(), 1);
        QCOMPARE(t->feldAlsText("ursprung").toLower(), QStringLiteral("kasse"));
        QCOMPARE(t->feldAlsInt64("nvorgang"), r.id);
        QCOMPARE(t->feldAlsInt("npferd"), 77);
        QVERIFY(t->feldAlsText("bemerkung").contains(QStringLiteral("Bella &lt;Stute&gt;")));

        // A horse without rhythm: only its last shoeing.
        s.pferd = 78;
        s.terminAnlegen = false;
        QVERIFY(speichereKassenEintrag(db(), s).ok);
        const auto max = db().oeffneAbfrage(QStringLiteral("SELECT letzterbeschlag, naechsterbeschlag FROM pferd WHERE id = 78"));
        QCOMPARE(max->feldAlsFloat("letzterbeschlag"), tag(2024, 3, 1));
        QCOMPARE(max->feldAlsFloat("naechsterbeschlag"), 0.0);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM termine")), qint64(1));
    }

    // The appointment's link names the receipt number; an entry without one
    // (automatic numbers off, none typed) is named by its text, so the
    // planner never shows an empty link.
    void terminLinkText_data()
    {
        QTest::addColumn<bool>("automatisch");
        QTest::newRow("mit Beleg-Nr.") << true;
        QTest::newRow("ohne Beleg-Nr.") << false;
    }
    void terminLinkText()
    {
        QFETCH(bool, automatisch);
        TKassenSpeichern s = neueEinnahme();
        s.automatischeNummer = automatisch;
        s.terminAnlegen = true;
        s.zeitText = QStringLiteral("10:15");
        const TKassenSpeicherErgebnis r = speichereKassenEintrag(db(), s);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // With automatic numbers off and no number typed, the entry has no number, and the link
        // falls back to the text "Beschlag vorne".
        QCOMPARE(r.nummer.isEmpty(), !automatisch);
        const QString linkText = automatisch ? r.nummer : QStringLiteral("Beschlag vorne");
        const auto t = db().oeffneAbfrage(QStringLiteral("SELECT thema FROM termine"));
        QCOMPARE(t->anzahlSaetze(), 1);
        QVERIFY2(t->feldAlsText("thema").endsWith(QLatin1Char('>') + linkText + QStringLiteral("</a>")),
                 qPrintable(t->feldAlsText("thema")));
    }

    // The further horses chosen for a new entry are stored with it, each a
    // line of its own on the entry's date.
    void weiterePferde()
    {
        TKassenSpeichern s = neueEinnahme();
        s.pferd = 77;
        // A horse chosen twice is stored twice, so 78 has two links and the entry has three horses
        // with 77.
        s.weiterePferde = {78, 78};
        const TKassenSpeicherErgebnis r = speichereKassenEintrag(db(), s);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM vbkassepferd WHERE nkasseindex = %1 AND npferdindex = 78 "
                                       "AND termin = %2").arg(r.id).arg(tag(2024, 3, 1))),
                 qint64(2));
        QCOMPARE(anzahlKassenPferde(db(), r.id), 3);
    }

    // A step that fails leaves nothing: no row, no number, no horse link, no
    // shoeing date.
    void allesOderNichts()
    {
        TKassenSpeichern s = neueEinnahme();
        s.pferd = 77;
        s.terminAnlegen = true;
        s.weiterePferde = {78, 78};
        // This time cannot be parsed, so the save throws EFehler instead of returning ok = false.
        s.zeitText = QStringLiteral("25:99");
        QVERIFY_THROWS_EXCEPTION(EFehler, speichereKassenEintrag(db(), s));
        for (const char* tabelle : {"kasse", "belegnrE", "vbkassepferd", "termine"})
            QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabelle))), qint64(0));
        // IFNULL turns an unset last shoeing into 0.
        QCOMPARE(anzahl(QStringLiteral("SELECT IFNULL(letzterbeschlag, 0) FROM pferd WHERE id = 77")), qint64(0));
    }

    void pruefungen_data()
    {
        QTest::addColumn<int>("fall");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("gebucht") << 0 << QStringLiteral("Dieser Eintrag war bereits in der FiBu. Sie können ihn nicht mehr ändern.");
        QTest::newRow("ohne Richtung") << 1 << QStringLiteral("Wählen Sie: Eingang oder Ausgang");
        QTest::newRow("ohne Betrag") << 2 << QStringLiteral("Das Feld < Betrag > darf nicht leer sein!");
        QTest::newRow("ohne Text") << 3 << QStringLiteral("Das Feld < Bezeichnung > darf nicht leer sein!");
    }
    void pruefungen()
    {
        QFETCH(int, fall);
        QFETCH(QString, meldung);
        TTestEintrag alt;
        alt.fibu = 3;
        // Entry 1 with fibu 3, which is posted per the message for case 0. Case 0 edits it; the
        // other cases try to add a new entry.
        schreibeEintrag(db(), alt);
        TKassenSpeichern s = neueEinnahme();
        if (fall == 0) s.eintrag.id = 1;
        s.richtungGewaehlt = fall != 1;
        s.betragLeer = fall == 2;
        // A text of spaces only counts as empty.
        if (fall == 3) s.eintrag.bezeichnung = QStringLiteral("  ");
        const TKassenSpeicherErgebnis r = speichereKassenEintrag(db(), s);
        QVERIFY(!r.ok);
        QCOMPARE(r.meldung, meldung);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM kasse")), qint64(1));
        // The stored entry is unchanged at 100 (10000 cents), and no number was drawn.
        QCOMPARE(anzahl(QStringLiteral("SELECT ROUND(betrag * 100) FROM kasse")), qint64(10000));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM belegnrE")), qint64(0));
    }

    void stornierenUndWiederBuchen()
    {
        TTestEintrag e;
        schreibeEintrag(db(), e);
        // An unposted entry is cancelled in place by setting papierkorb to 2. A second call
        // reports it as already cancelled, and no further row is added.
        QCOMPARE(storniereKassenEintrag(db(), 1).art, TKassenStornoArt::Storniert);
        QCOMPARE(ladeKassenEintrag(db(), 1)->papierkorb, 2);
        QCOMPARE(storniereKassenEintrag(db(), 1).art, TKassenStornoArt::SchonStorniert);
        QVERIFY(bucheKassenEintragWieder(db(), 1));
        QCOMPARE(ladeKassenEintrag(db(), 1)->papierkorb, 0);
        QString meldung;
        // The message pointer is optional; it is filled only when booking again is refused.
        QVERIFY(!bucheKassenEintragWieder(db(), 1, &meldung));
        QCOMPARE(meldung, QStringLiteral("Dieser Eintrag ist nicht storniert."));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM kasse")), qint64(1));
    }

    // An exported entry stays as it is; its counter-entry carries the
    // negated amount into the next export, once.
    void gebuchtesStornoIstGegenbuchung()
    {
        // The working date becomes the counter-entry's date.
        tdArbeitsdatum = tDatumAus(tag(2024, 6, 3));
        TTestEintrag e;
        e.id = 501;  // apart from the ids the allocator hands out
        e.fibu = 3;
        e.nummer = QStringLiteral("E5");
        schreibeEintrag(db(), e);
        QVERIFY(kassenStornoFrage(*ladeKassenEintrag(db(), 501)).contains(QStringLiteral("Gegenbuchung")));
        const TKassenStorno s = storniereKassenEintrag(db(), 501);
        QCOMPARE(s.art, TKassenStornoArt::Gegenbuchung);
        const TKassenEintrag original = *ladeKassenEintrag(db(), 501);
        QCOMPARE(original.papierkorb, 0);
        QCOMPARE(original.fibu, 3);
        QCOMPARE(original.betrag, 100.0);
        // The counter-entry is an unposted income with the amount negated, the text "Storno " plus
        // the original's text, and the original's number in its booking text. It takes E2, the
        // first number of the income circle.
        const TKassenEintrag gegen = *ladeKassenEintrag(db(), s.gegenbuchung);
        QCOMPARE(gegen.betrag, -100.0);
        QCOMPARE(gegen.richtung, 0);
        QCOMPARE(gegen.fibu, 0);
        QCOMPARE(gegen.papierkorb, 0);
        QCOMPARE(gegen.termin, tag(2024, 6, 3));
        QCOMPARE(gegen.bezeichnung, QStringLiteral("Storno Hufbeschlag"));
        QCOMPARE(gegen.buchungstext, QStringLiteral("Storno E5"));
        QCOMPARE(gegen.buchungsnr, QStringLiteral("E2"));
        // Once countered, the entry counts as cancelled, cannot be booked again, and cannot be
        // changed.
        QCOMPARE(storniereKassenEintrag(db(), 501).art, TKassenStornoArt::SchonStorniert);
        QVERIFY(!bucheKassenEintragWieder(db(), 501));
        TKassenSpeichern aendern;
        aendern.eintrag = original;
        aendern.eintrag.betrag = 1;
        QVERIFY(!speichereKassenEintrag(db(), aendern).ok);
        QCOMPARE(ladeKassenEintrag(db(), 501)->betrag, 100.0);
    }

    // A copy is a new, live entry: unposted, not cancelled, with the next
    // number of its direction's circle (none without automatic numbers),
    // whatever the marks of the entry copied; its date and amount stay.
    void kopie_data()
    {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("papierkorb");
        QTest::addColumn<int>("fibu");
        QTest::addColumn<QString>("nummer");  // of the copy
        // The original draws the first number of its circle (E2 or A1001), so the copy gets the
        // next one (E3 or A1002).
        QTest::newRow("Einnahme") << 0 << 0 << 0 << "E3";
        QTest::newRow("storniert") << 0 << 2 << 0 << "E3";
        QTest::newRow("an die FiBu übergeben") << 0 << 0 << 3 << "E3";
        QTest::newRow("Ausgabe, gebucht") << 1 << 0 << 4 << "A1002";
        QTest::newRow("Ausgabe, storniert und gebucht") << 1 << 2 << 4 << "A1002";
    }
    void kopie()
    {
        QFETCH(int, richtung);
        QFETCH(int, papierkorb);
        QFETCH(int, fibu);
        QFETCH(QString, nummer);
        TTestEintrag e;
        e.id = 501;
        e.fibu = fibu;
        e.richtung = richtung;
        // A real draw advances the circle, so the copy's number follows it.
        e.nummer = richtung == 0 ? holeBelegNr(db(), QStringLiteral("E"), QStringLiteral("E"), 1, true)
                                 : holeBelegNr(db(), QStringLiteral("A"), QStringLiteral("A"), 1000, true);
        e.papierkorb = papierkorb;
        schreibeEintrag(db(), e);
        const qint64 neu = kopiereKassenEintrag(db(), 501);
        QVERIFY(neu > 0 && neu != 501);
        const TKassenEintrag k = *ladeKassenEintrag(db(), neu);
        // The copy's text is the original's with " (Kopie)" appended.
        QCOMPARE(k.bezeichnung, QStringLiteral("Hufbeschlag (Kopie)"));
        QCOMPARE(k.buchungsnr, nummer);
        QCOMPARE(k.fibu, 0);
        QCOMPARE(k.papierkorb, 0);
        QCOMPARE(k.richtung, richtung);
        QCOMPARE(k.betrag, 100.0);
        QCOMPARE(k.termin, e.termin);
        // The entry copied keeps its marks.
        const TKassenEintrag original = *ladeKassenEintrag(db(), 501);
        QCOMPARE(original.papierkorb, papierkorb);
        QCOMPARE(original.fibu, fibu);
        // With automatic numbers off, a further copy gets no number.
        nBelegAuto = false;
        QCOMPARE(ladeKassenEintrag(db(), kopiereKassenEintrag(db(), 501))->buchungsnr, QString());
    }

    // What a new entry proposes: the customer's staff member, and the VAT
    // rate of the latest entry with the same text.
    void vorschlaegeDerEingabe()
    {
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET mitarbeiterID = 3 WHERE id = 12"));
        // An unknown owner yields staff member 0.
        QCOMPARE(holeKundenVorgaben(db(), 12).mitarbeiter, 3);
        QCOMPARE(holeKundenVorgaben(db(), 999).mitarbeiter, 0);
        const QStringList spalten{QStringLiteral("id"), QStringLiteral("bezeichnung"), QStringLiteral("mwst")};
        // Two entries share the text "Hufeisen" with different rates; the proposal must give 19,
        // the rate of the latest one.
        schreibe(db(), QStringLiteral("kasse"), spalten, {401, QStringLiteral("Hufeisen"), 7.0});
        schreibe(db(), QStringLiteral("kasse"), spalten, {402, QStringLiteral("Hufeisen"), 19.0});
        schreibe(db(), QStringLiteral("kasse"), spalten, {403, QStringLiteral("Nägel"), 7.0});
        QCOMPARE(kassenVorlage(db(), QStringLiteral("Hufeisen"))->mwst, 19.0);
        QCOMPARE(kassenVorlage(db(), QStringLiteral("Nägel"))->mwst, 7.0);
        // The text must match exactly: a trailing space or an unknown text gives no proposal.
        QVERIFY(!kassenVorlage(db(), QStringLiteral("Hufeisen ")));
        QVERIFY(!kassenVorlage(db(), QStringLiteral("Raspel")));
    }
};

TARNISEL_TEST_MAIN(TestKassenEintrag)
#include "tst_kasseneintrag.moc"
