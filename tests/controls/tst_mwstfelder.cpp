// The VAT combo and the paired net/gross and first/second currency fields.
#include "TestMain.h"
#include "uGlobal.h"
#include "uMwStFelder.h"

#include <QComboBox>
#include <QLineEdit>

// Exercises three groups of helpers: the VAT rate combo (fill, choose, read back), the net/gross
// conversion between two line edits, and the conversion between first and second currency by the
// global factor. init saves the globals MwSt, MwSt2 and Eurofaktor1 and sets them to 19, 7 and
// 1.95583, which every expected string below depends on. cleanup puts the saved values back after
// each row, so a row that sets the factor to 0 or -1.5 does not reach the next one. Refusals go
// through the test dialogs, and the tests read the error messages they record.
class TestMwStFelder : public QObject {
    Q_OBJECT

    double m_mwst = 0, m_mwst2 = 0, m_faktor = 0;

private Q_SLOTS:
    void init()
    {
        // Saved before being overwritten, so that cleanup can restore the values the rest of the
        // program had.
        m_mwst = MwSt;
        m_mwst2 = MwSt2;
        m_faktor = Eurofaktor1;
        MwSt = 19;
        MwSt2 = 7;
        Eurofaktor1 = 1.95583;
        installiereTestDialoge();
    }
    void cleanup()
    {
        MwSt = m_mwst;
        MwSt2 = m_mwst2;
        Eurofaktor1 = m_faktor;
    }

    void mwStCombo_data()
    {
        // The filled combo always starts with an empty entry, then MwSt and MwSt2 as text. A rate
        // it does not list is appended with a decimal comma and selected, so 10.7 becomes "10,7"
        // at index 3.
        QTest::addColumn<double>("satz");
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<int>("gewaehlt");
        // Rate -1 means no choice is made, which checks the default selection fuelleMwStCombo
        // leaves: index 1, the 19.
        QTest::newRow("ohne") << -1.0 << QStringList{"", "19", "7"} << 1;
        QTest::newRow("Normalsatz") << 19.0 << QStringList{"", "19", "7"} << 1;
        QTest::newRow("ermäßigt") << 7.0 << QStringList{"", "19", "7"} << 2;
        // Rate 0 selects the empty entry at index 0 and adds nothing.
        QTest::newRow("keine") << 0.0 << QStringList{"", "19", "7"} << 0;
        QTest::newRow("alter Satz") << 16.0 << QStringList{"", "19", "7", "16"} << 3;
        QTest::newRow("Bruch") << 10.7 << QStringList{"", "19", "7", "10,7"} << 3;
    }
    void mwStCombo()
    {
        QFETCH(double, satz);
        QFETCH(QStringList, eintraege);
        QFETCH(int, gewaehlt);
        QComboBox combo;
        fuelleMwStCombo(&combo);
        // Only a non-negative rate is chosen; -1 leaves the combo as filled.
        if (satz >= 0)
            waehleMwSt(&combo, satz);
        QStringList texte;
        for (int i = 0; i < combo.count(); ++i)
            texte << combo.itemText(i);
        QCOMPARE(texte, eintraege);
        QCOMPARE(combo.currentIndex(), gewaehlt);
        // Expected value: the empty entry reads as 0, the untouched default reads as MwSt (19),
        // and any other row reads back its own rate, e.g. "Bruch" gives index 3 and 10.7.
        QCOMPARE(mwStAusCombo(&combo), gewaehlt == 0 ? 0.0 : satz < 0 ? 19.0 : satz);
    }

    // Rates chosen one after the other in the same box (a text typed anew,
    // another line): the rate shown is the last one asked for, and a rate
    // the box lists already is not added twice.
    void mwStFolge_data()
    {
        QTest::addColumn<QList<double>>("saetze");
        QTest::addColumn<QStringList>("eintraege");
        QTest::newRow("19") << QList<double>{19} << QStringList{"", "19", "7"};
        // Appended rates keep the order they were asked for. A repeated 16 reuses its entry, and 7
        // is found among the listed ones, so neither is added again.
        QTest::newRow("16, dann 5") << QList<double>{16, 5} << QStringList{"", "19", "7", "16", "5"};
        QTest::newRow("5, dann 16") << QList<double>{5, 16} << QStringList{"", "19", "7", "5", "16"};
        QTest::newRow("16, 5, wieder 16") << QList<double>{16, 5, 16} << QStringList{"", "19", "7", "16", "5"};
        QTest::newRow("16, dann 7 aus der Box") << QList<double>{16, 7} << QStringList{"", "19", "7", "16"};
        // Choosing 0 afterwards selects the empty entry, but the appended "10,7" stays in the
        // list.
        QTest::newRow("10,7, dann keiner") << QList<double>{10.7, 0} << QStringList{"", "19", "7", "10,7"};
    }
    void mwStFolge()
    {
        QFETCH(QList<double>, saetze);
        QFETCH(QStringList, eintraege);
        QComboBox combo;
        fuelleMwStCombo(&combo);
        for (const double satz : saetze) {
            waehleMwSt(&combo, satz);
            // Checked after every choice, not only the last, so each selection must take effect on
            // its own.
            QCOMPARE(mwStAusCombo(&combo), satz);
        }
        QStringList texte;
        for (int i = 0; i < combo.count(); ++i)
            texte << combo.itemText(i);
        QCOMPARE(texte, eintraege);
    }

    void nettoUndBrutto_data()
    {
        QTest::addColumn<bool>("zuBrutto");
        QTest::addColumn<QString>("betrag");
        QTest::addColumn<double>("satz");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("betragDanach");
        QTest::addColumn<QString>("partner");
        // 100 at 19 % gives 119,00. The typed amount is also rewritten with the given number of
        // places ("100" becomes "100,00").
        QTest::newRow("netto 100 zu 19 %") << true << "100" << 19.0 << 2 << "100,00" << "119,00";
        QTest::newRow("brutto 119 zurück") << false << "119" << 19.0 << 2 << "119,00" << "100,00";
        // Gross to net at four places: 10 / 1.19 = 8.40336… becomes 8,4034.
        QTest::newRow("Nettopreis vier Stellen") << false << "10" << 19.0 << 4 << "10,0000" << "8,4034";
        // 0,5 × 1.05 = 0.525 rounds to 0,53, and -0.525 to -0,53, so halves go away from zero.
        QTest::newRow("halber Cent weg von null") << true << "0,5" << 5.0 << 2 << "0,50" << "0,53";
        QTest::newRow("negativ weg von null") << true << "-0,5" << 5.0 << 2 << "-0,50" << "-0,53";
        // The currency sign is dropped from the typed amount, and 1000 × 1.07 gives 1070,00.
        QTest::newRow("Währungszeichen") << true << "1000,00 €" << 7.0 << 2 << "1000,00" << "1070,00";
        QTest::newRow("große Beträge ohne Verlust") << true << "1234567,89" << 0.0 << 2 << "1234567,89"
                                                     << "1234567,89";
        // 1234,5678 × 1.19 = 1469.135682 becomes 1469,1357. No thousands separator appears in
        // either field.
        QTest::newRow("Nettopreis ab 1000 mit vier Stellen") << true << "1234,5678" << 19.0 << 4 << "1234,5678"
                                                              << "1469,1357";
        // With rate 0 both fields get the amount rounded to two places: 12,345 becomes 12,35.
        QTest::newRow("ohne Satz") << true << "12,345" << 0.0 << 2 << "12,35" << "12,35";
    }
    void nettoUndBrutto()
    {
        QFETCH(bool, zuBrutto);
        QFETCH(QString, betrag);
        QFETCH(double, satz);
        QFETCH(int, stellen);
        QFETCH(QString, betragDanach);
        QFETCH(QString, partner);
        // The partner starts empty. The false argument lets the partner be overwritten whatever it
        // holds.
        QLineEdit feld(betrag), partnerFeld;
        const bool ok = zuBrutto ? rechneNettoZuBrutto(&feld, &partnerFeld, false, satz, stellen)
                                 : rechneBruttoZuNetto(&feld, &partnerFeld, false, satz, stellen);
        QVERIFY(ok);
        QCOMPARE(feld.text(), betragDanach);
        QCOMPARE(partnerFeld.text(), partner);
    }

    // The input switched between net and gross: the typed amount is
    // converted in its own field.
    void umschaltenImSelbenFeld()
    {
        QLineEdit feld(QStringLiteral("100"));
        // Source and partner are the same field, so the result replaces the typed amount: 100
        // becomes 119,00. Converting back at four places gives 100,0000.
        QVERIFY(rechneNettoZuBrutto(&feld, &feld, false, 19, 2));
        QCOMPARE(feld.text(), QStringLiteral("119,00"));
        QVERIFY(rechneBruttoZuNetto(&feld, &feld, false, 19, 4));
        QCOMPARE(feld.text(), QStringLiteral("100,0000"));
    }

    void partnerNurWennLeer()
    {
        QLineEdit feld(QStringLiteral("100")), partner(QStringLiteral("5,00"));
        // With true, a partner that already holds 5,00 is left alone, and the source is not
        // reformatted either ("100" stays).
        QVERIFY(rechneNettoZuBrutto(&feld, &partner, true, 19, 2));
        QCOMPARE(feld.text(), QStringLiteral("100"));
        QCOMPARE(partner.text(), QStringLiteral("5,00"));
        // A partner of "0" counts as empty, so the next call fills it with 119,00.
        partner.setText(QStringLiteral("0"));
        QVERIFY(rechneNettoZuBrutto(&feld, &partner, true, 19, 2));
        QCOMPARE(partner.text(), QStringLiteral("119,00"));
        QLineEdit leer;
        // An empty source changes nothing, and the call still reports success.
        QVERIFY(rechneNettoZuBrutto(&leer, &partner, false, 19, 2));
        QCOMPARE(partner.text(), QStringLiteral("119,00"));
    }

    void waehrungEinmal()
    {
        QLineEdit erste(QStringLiteral("195,583")), zweite;
        // 195,583 / 1.95583 = 100. The second field gets 100,00 and the first is rounded to
        // 195,58.
        QVERIFY(umrechnenInZweitwaehrung(&erste, &zweite, 2));
        QCOMPARE(erste.text(), QStringLiteral("195,58"));
        QCOMPARE(zweite.text(), QStringLiteral("100,00"));
        erste.setText(QStringLiteral("391,166"));
        // With the second field already filled, 391,166 (which would give 200) changes neither
        // field.
        QVERIFY(umrechnenInZweitwaehrung(&erste, &zweite, 2));
        QCOMPARE(erste.text(), QStringLiteral("391,166"));
        QCOMPARE(zweite.text(), QStringLiteral("100,00"));

        QLineEdit euro(QStringLiteral("100")), mark;
        // The other direction: 100 × 1.95583 = 195.583 becomes 195,58 in the partner.
        QVERIFY(umrechnenInErstwaehrung(&euro, &mark, 2));
        QCOMPARE(euro.text(), QStringLiteral("100,00"));
        QCOMPARE(mark.text(), QStringLiteral("195,58"));
    }

    void ungueltigesWirdAbgelehnt_data()
    {
        QTest::addColumn<int>("art");  // 0 currency, 1 net to gross, 2 gross to net
        QTest::addColumn<double>("faktor");
        QTest::addColumn<QString>("betrag");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("meldung");
        // Rows for art 0 put the factor column into Eurofaktor1. The message quotes the refused
        // value with a decimal comma.
        QTest::newRow("Faktor null") << 0 << 0.0 << "100" << "" << "Umrechnungsfaktor der Währungen (0)";
        QTest::newRow("Faktor negativ") << 0 << -1.5 << "100" << "" << "Umrechnungsfaktor der Währungen (-1,5)";
        QTest::newRow("Satz -100") << 2 << -100.0 << "100" << "" << "Mehrwertsteuersatz -100 % ist ungültig";
        QTest::newRow("keine Zahl") << 1 << 19.0 << "abc" << "" << "'abc' ist kein gültiger Fließkommawert";
        // The rejected partner text is checked only up to the start of the message.
        QTest::newRow("Partner keine Zahl") << 0 << 1.95583 << "100" << "x1" << "'x1' ist kein gültiger";
    }
    void ungueltigesWirdAbgelehnt()
    {
        QFETCH(int, art);
        QFETCH(double, faktor);
        QFETCH(QString, betrag);
        QFETCH(QString, partner);
        QFETCH(QString, meldung);
        auto& dialoge = installiereTestDialoge();
        QLineEdit feld(betrag), partnerFeld(partner);
        bool ok = true;
        if (art == 0) {
            // Only the currency case uses the column as a global; the VAT cases pass it as the
            // rate. cleanup restores the factor.
            Eurofaktor1 = faktor;
            ok = umrechnenInZweitwaehrung(&feld, &partnerFeld, 2);
        } else if (art == 1) {
            ok = rechneNettoZuBrutto(&feld, &partnerFeld, false, faktor, 2);
        } else {
            ok = rechneBruttoZuNetto(&feld, &partnerFeld, false, faktor, 2);
        }
        // A refusal leaves both fields as typed and shows exactly one message, of the error kind.
        QVERIFY(!ok);
        QCOMPARE(feld.text(), betrag);
        QCOMPARE(partnerFeld.text(), partner);
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen[0].art, TMeldungsArt::Fehler);
        QVERIFY2(dialoge.meldungen[0].text.contains(meldung), qPrintable(dialoge.meldungen[0].text));
    }
};

TARNISEL_TEST_MAIN(TestMwStFelder)
#include "tst_mwstfelder.moc"
