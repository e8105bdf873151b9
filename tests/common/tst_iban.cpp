/*
 * Checks the IBAN helpers row by row against fixed expectations, with no state carried between
 * rows. German IBANs are built from bank code and account number, checked, and split back into
 * their parts. Typed input is turned into the electronic form, and the IBAN field's new value is
 * decided from the two fields and its old content. vieleKontenPruefenSich ties building and
 * checking together: every built IBAN must pass the check. Check digits follow the mod-97 rule of
 * the IBAN standard, so swapped digits fail.
 */
#include "TestMain.h"
#include "uIBAN.h"

class TestIBAN : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void berechne_data()
    {
        QTest::addColumn<QString>("blz");
        QTest::addColumn<QString>("konto");
        QTest::addColumn<QString>("iban");
        // The German example of the standard and of the banks' IBAN brochures.
        QTest::newRow("Beispiel der Norm") << "37040044" << "532013000" << "DE89370400440532013000";
        // A ten-digit account with a leading zero gives the same IBAN, because the account is
        // padded to ten digits: 532013000 becomes 0532013000.
        QTest::newRow("zehnstellig") << "37040044" << "0532013000" << "DE89370400440532013000";
        // The check digits 06 keep their leading zero; account 17 is padded to 0000000017.
        QTest::newRow("Prüfziffer mit Null") << "10000000" << "17" << "DE06100000000000000017";
        // An account over ten digits, a bank code not of eight digits, an empty account or a
        // letter each give an empty result, not a shortened IBAN.
        QTest::newRow("Konto 11 Stellen") << "37040044" << "12345678901" << "";
        QTest::newRow("BLZ 7 Stellen") << "3704004" << "532013000" << "";
        QTest::newRow("Konto leer") << "37040044" << "" << "";
        QTest::newRow("Buchstaben") << "3704004X" << "532013000" << "";
    }
    void berechne()
    {
        QFETCH(QString, blz);
        QFETCH(QString, konto);
        QFETCH(QString, iban);
        // Preset to alt so the comparison proves the output is overwritten, and emptied on
        // failure.
        QString aus = QStringLiteral("alt");
        berechneIBAN(blz, konto, aus);
        QCOMPARE(aus, iban);
        // Only rows with an expected IBAN can be checked further.
        if (!iban.isEmpty())
            QVERIFY(pruefeIBAN(aus));
    }
    void vieleKontenPruefenSich()
    {
        // Steps of seven up to 2997 give accounts from 104729 (six digits) up to 2997 × 104729 =
        // 313872813 (nine digits), so the padding is exercised across lengths.
        for (int i = 1; i < 3000; i += 7) {
            const QString iban = berechneIBAN(QStringLiteral("50010517"), QString::number(i * 104729));
            // 22 is 2 letters, 2 check digits, 8 bank code digits and 10 account digits.
            QCOMPARE(iban.size(), 22);
            QVERIFY(iban.startsWith(QLatin1String("DE")));
            QVERIFY2(pruefeIBAN(iban), qPrintable(iban));
        }
    }

    void pruefe_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("Deutschland") << "DE89370400440532013000" << true;
        QTest::newRow("Großbritannien") << "GB29NWBK60161331926819" << true;
        QTest::newRow("Österreich") << "AT611904300234573201" << true;
        QTest::newRow("Schweiz") << "CH9300762011623852957" << true;
        // Swapped check digits and swapped account digits must both fail the check-digit rule.
        QTest::newRow("Prüfziffern vertauscht") << "DE98370400440532013000" << false;
        QTest::newRow("Ziffern vertauscht") << "DE89370400440532031000" << false;
        // pruefeIBAN takes only the electronic form: blanks, lower case and hyphens all fail;
        // elektronischeIBAN below strips blanks and raises case.
        QTest::newRow("mit Blanks") << "DE89 3704 0044 0532 0130 00" << false;
        QTest::newRow("klein") << "de89370400440532013000" << false;
        QTest::newRow("Zeichen") << "DE89-370400440532013000" << false;
        QTest::newRow("zu kurz") << "DE89" << false;
        QTest::newRow("zu lang") << "DE89370400440532013000000000000000" << false;
        // Both carry correct check digits: only the length decides.
        QTest::newRow("34 Zeichen") << "DE66370400440532013000123456789012" << true;
        QTest::newRow("35 Zeichen") << "DE613704004405320130001234567890123" << false;
        // The accepted length runs from 5 to 34: DE417 and the 34-character row pass, DE36 and 35
        // characters fail.
        QTest::newRow("5 Zeichen") << "DE417" << true;
        QTest::newRow("4 Zeichen") << "DE36" << false;
        // A letter outside A to Z fails even where a capital is expected.
        QTest::newRow("Umlaut") << "DÄ89370400440532013000" << false;
        QTest::newRow("leer") << "" << false;
    }
    void pruefe()
    {
        QFETCH(QString, iban);
        QFETCH(bool, gueltig);
        QCOMPARE(pruefeIBAN(iban), gueltig);
    }

    void zerlege_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("blz");
        QTest::addColumn<QString>("konto");
        QTest::newRow("Beispiel der Norm") << "DE89370400440532013000" << "37040044" << "532013000";
        // Unlike pruefeIBAN, zerlegeIBAN accepts blanks and lower case.
        QTest::newRow("in Gruppen, klein") << "de89 3704 0044 0532 0130 00" << "37040044" << "532013000";
        // Leading zeros of the account are dropped: 0000000017 becomes 17, as 0532013000 becomes
        // 532013000 above.
        QTest::newRow("Konto 17") << "DE06100000000000000017" << "10000000" << "17";
        // A wrong check digit, a foreign country or a wrong length each return false and leave
        // both parts empty.
        QTest::newRow("falsche Prüfziffer") << "DE88370400440532013000" << "" << "";
        QTest::newRow("Österreich") << "AT611904300234573201" << "" << "";
        QTest::newRow("zu kurz") << "DE8937040044053201300" << "" << "";
    }
    void zerlege()
    {
        QFETCH(QString, iban);
        QFETCH(QString, blz);
        QFETCH(QString, konto);
        TIBANTeile teile;
        // The result must be true exactly for rows that expect a bank code.
        QCOMPARE(zerlegeIBAN(iban, teile), !blz.isEmpty());
        QCOMPARE(teile.blz, blz);
        QCOMPARE(teile.kontoNr, konto);
    }

    // The form an IBAN is shown and stored in: one that passes its check
    // without blanks and in capitals takes that form; one that fails stays
    // as typed.
    void elektronischeIBAN_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("iban");
        const QString de89 = QStringLiteral("DE89370400440532013000");
        QTest::newRow("elektronisch") << de89 << de89;
        QTest::newRow("Blanks") << "DE89 3704 0044 0532 0130 00" << de89;
        QTest::newRow("klein") << "de89370400440532013000" << de89;
        QTest::newRow("Blanks und klein") << "de89 3704 0044 0532 0130 00" << de89;
        QTest::newRow("Blanks außen") << " DE89370400440532013000 " << de89;
        // A foreign IBAN that passes is normalised too, mixed case and groups included.
        QTest::newRow("Österreich gemischt") << "At61 1904 3002 3457 3201" << "AT611904300234573201";
        QTest::newRow("falsch, Blanks und klein") << "de89 3704 0044 0532 0130 01" << "de89 3704 0044 0532 0130 01";
        QTest::newRow("Bindestriche") << "DE89-3704-0044-0532-0130-00" << "DE89-3704-0044-0532-0130-00";
        // A tab is not removed like a blank, so the check fails and the text stays as typed.
        QTest::newRow("Tabulator") << "DE89\t370400440532013000" << "DE89\t370400440532013000";
        QTest::newRow("nur Blanks") << "   " << "   ";
        QTest::newRow("leer") << "" << "";
    }
    void elektronischeIBAN()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, iban);
        // The :: picks the free function over the test slot of the same name.
        QCOMPARE(::elektronischeIBAN(getippt), iban);
    }

    // What "< BIC / IBAN" leaves in the IBAN field: formed from the fields
    // when they can, else an old German IBAN emptied and a foreign one kept.
    void ibanFuerFeld_data()
    {
        QTest::addColumn<QString>("blz");
        QTest::addColumn<QString>("konto");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("gueltig");
        const QString de89 = QStringLiteral("DE89370400440532013000");
        QTest::newRow("gebildet") << "37040044" << "532013000" << "" << de89 << true;
        // Blanks inside bank code and account are ignored when the IBAN is formed.
        QTest::newRow("in Gruppen") << "370 400 44" << "0532 0130 00" << "" << de89 << true;
        // When the fields form an IBAN, it replaces even a valid one already in the field.
        QTest::newRow("ersetzt eine fremde") << "37040044" << "532013000" << "AT611904300234573201" << de89 << true;
        // When the fields cannot form one, a German IBAN in the field is emptied, whether valid,
        // grouped or lower case.
        QTest::newRow("Konto 11 Stellen über alter IBAN") << "37040044" << "12345678901" << de89 << "" << false;
        QTest::newRow("BLZ 7 Stellen") << "3704004" << "532013000" << "DE89 3704 0044 0532 0130 00" << "" << false;
        QTest::newRow("alte IBAN klein") << "" << "" << "de89370400440532013000" << "" << false;
        // With no IBAN from the fields, a foreign one stays, normalised and valid.
        QTest::newRow("Österreich ohne Konto") << "37040044" << ""
                                               << "AT61 1904 3002 3457 3201" << "AT611904300234573201" << true;
        // A foreign IBAN that fails its check is kept as typed and marked not valid.
        QTest::newRow("Schweiz falsch") << "" << "" << "CH9400762011623852957" << "CH9400762011623852957" << false;
        QTest::newRow("leer") << "" << "" << "" << "" << false;
    }
    void ibanFuerFeld()
    {
        QFETCH(QString, blz);
        QFETCH(QString, konto);
        QFETCH(QString, feld);
        QFETCH(QString, iban);
        QFETCH(bool, gueltig);
        // The :: picks the free function over the test slot of the same name.
        const TIBANErgebnis ergebnis = ::ibanFuerFeld(blz, konto, feld);
        QCOMPARE(ergebnis.iban, iban);
        QCOMPARE(ergebnis.gueltig, gueltig);
    }
};

TARNISEL_TEST_MAIN(TestIBAN)
#include "tst_iban.moc"
