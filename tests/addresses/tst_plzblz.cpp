// The side databases built from their source files, and the postcode and
// bank-code lookups on them: several towns per postcode, towns to postcodes,
// 0, 1 and several banks of a code with the choice, typed wildcards, the
// idle state without a database, and the IBAN.
#include "TestMain.h"
#include "plzBlzU.h"
#include "uDB.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uSeitenDatenbankBau.h"
#include "TestDateien.h"
#include "TestSeitenDb.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// One record of the bank-code file: the fields padded to their widths.
QByteArray bankSatz(const char* blz, char merkmal, const QString& name, const char* plz, const QString& ort,
                    const QString& kurz, const char* bic, char aenderung = 'U')
{
    // Pads with blanks or cuts to exactly the given width, so every record has the same layout.
    auto feld = [](const QString& text, int breite) { return text.leftJustified(breite, QLatin1Char(' '), true); };
    // The fields in order are code 8, merkmal 1, name 58, postcode 5, town 35, short name 27,
    // fixed '12345', BIC 11, fixed '09' and '000001', the change flag, then '0' and eight zeros:
    // 168 characters in all.
    const QString zeile = QString::fromLatin1(blz) + QLatin1Char(merkmal) + feld(name, 58) +
                          feld(QString::fromLatin1(plz), 5) + feld(ort, 35) + feld(kurz, 27) +
                          QStringLiteral("12345") + feld(QString::fromLatin1(bic), 11) + QStringLiteral("09") +
                          QStringLiteral("000001") + QLatin1Char(aenderung) + QStringLiteral("0") +
                          QStringLiteral("00000000");
    // Latin-1 holds ö. Each record ends with CR LF, which satzDerBankleitzahlDatei chops before
    // parsing one record.
    return zeile.toLatin1() + "\r\n";
}

QByteArray kleineBankDatei()
{
    // There are six records. 12030000 appears once with merkmal 1 and a BIC and twice with merkmal
    // 2 and no BIC, and 12030099 is flagged 'D'. The built database is expected to hold 5 rows,
    // without the 'D' record.
    return bankSatz("37050198", '1', QStringLiteral("Sparkasse KölnBonn"), "50667", QStringLiteral("Köln"),
                    QStringLiteral("Sparkasse KölnBonn"), "COLSDE33XXX") +
           bankSatz("12030000", '1', QStringLiteral("Deutsche Kreditbank Berlin"), "10919", QStringLiteral("Berlin"),
                    QStringLiteral("Deutsche Kreditbank Berlin"), "BYLADEM1001") +
           bankSatz("12030000", '2', QStringLiteral("Deutsche Kreditbank Berlin"), "04109", QStringLiteral("Leipzig"),
                    QStringLiteral("Deutsche Kreditbank Leipzig"), "") +
           bankSatz("12030000", '2', QStringLiteral("Deutsche Kreditbank Berlin"), "01067", QStringLiteral("Dresden"),
                    QStringLiteral("Deutsche Kreditbank Dresden"), "") +
           bankSatz("12030099", '1', QStringLiteral("Gelöschte Bank"), "10000", QStringLiteral("Berlin"),
                    QStringLiteral("Gelöschte Bank"), "GELODEXXXXX", 'D') +
           bankSatz("50010517", '1', QStringLiteral("ING-DiBa"), "60628", QStringLiteral("Frankfurt am Main"),
                    QStringLiteral("ING-DiBa"), "INGDDEFFXXX");
}

// Tab-separated with a header line and seven rows: three towns for 24986, two codes for Berlin,
// and '50_67' to show that an underscore is matched literally.
const char* kPLZDatei = "plz\tort\n"
                        "24986\tMittelangeln\n"
                        "24986\tSatrup\n"
                        "24986\tRüde\n"
                        "10115\tBerlin\n"
                        "10117\tBerlin\n"
                        "50667\tKöln\n"
                        "50_67\tUnterstrich\n";

} // namespace

// Builds both side databases once in initTestCase. init reopens them before every test, because
// some tests close them or open the shipped ones.
class TestPLZBLZ : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Holds the question, count line and rows of the last bank choice offered; it is empty when no
    // choice was offered.
    QStringList m_gefragt;
    // The index the choice returns. init resets it, and an empty value acts as a cancelled choice.
    std::optional<int> m_antwort;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        // The bank file name carries a date, which blzStand later reports as 2024-03-04.
        schreibeDatei(m_ordner.filePath(QStringLiteral("blz_20240304.txt")), kleineBankDatei());
        schreibeDatei(m_ordner.filePath(QStringLiteral("plz.tsv")), kPLZDatei);
        // 5 of the 6 bank records are built, and the postcode database gets all 7 rows.
        QCOMPARE(erzeugeBLZDatenbank(m_ordner.filePath(QStringLiteral("blz_20240304.txt")), QStringLiteral("D"),
                                     m_ordner.filePath(QStringLiteral("d_blz.db3"))),
                 5);
        QCOMPARE(erzeugePLZDatenbank(m_ordner.filePath(QStringLiteral("plz.tsv")),
                                     m_ordner.filePath(QStringLiteral("d_plz.db3"))),
                 7);
        // sProgPfad is set to the folder where d_blz.db3 and d_plz.db3 were written, and sLand to
        // 'D', the country passed to the build.
        sProgPfad = m_ordner.path() + QLatin1Char('/');
        sLand = QStringLiteral("D");
        // Replaces the bank choice with a callback that records what would be shown and returns
        // m_antwort.
        setzeBankAuswahl([this](const QString& frage, const QString& anzahl, const QStringList& zeilen) {
            m_gefragt = QStringList{frage, anzahl} + zeilen;
            return m_antwort;
        });
    }
    void init()
    {
        installiereTestDialoge();
        // Reopening here undoes ohneDatenbankRuhtDieSuche, which closes the databases.
        oeffneTestSeitenDb(m_ordner.path());
        m_gefragt.clear();
        m_antwort.reset();
    }
    void cleanupTestCase() { schliesseTestSeitenDb(); }

    // A side database that cannot be made: the message names the file the
    // user asked for, never its temporary twin, and gives the reason; no
    // temporary file is left.
    void nichtAngelegteDatenbankNenntIhreDatei_data()
    {
        QTest::addColumn<QString>("ordnerStatt");
        QTest::newRow("Zwischendatei") << ".neu";
        QTest::newRow("Ziel") << "";
    }
    void nichtAngelegteDatenbankNenntIhreDatei()
    {
        QFETCH(QString, ordnerStatt);
        const QString ziel = m_ordner.filePath(QStringLiteral("gesperrt/x_plz.db3"));
        // A non-empty folder placed at the temporary twin path (ziel + '.neu') or at the target
        // itself keeps the file from being created.
        QVERIFY(QDir().mkpath(ziel + ordnerStatt + QStringLiteral("/drin")));
        QString meldung;
        // If nothing is thrown, meldung stays empty and the line count check fails.
        try {
            erzeugePLZDatenbank(m_ordner.filePath(QStringLiteral("plz.tsv")), ziel);
        } catch (const EFehler& e) {
            meldung = e.meldung();
        }
        // The folder is removed before the checks, because a failing QCOMPARE returns at once and
        // would leave it behind.
        QDir(m_ordner.filePath(QStringLiteral("gesperrt"))).removeRecursively();
        const QStringList zeilen = meldung.split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 2);
        QCOMPARE(zeilen[0], QStringLiteral("Datenbank-Datei kann nicht angelegt werden: ") + ziel);
        QVERIFY2(!zeilen[1].isEmpty(), qPrintable(meldung));
        // The twin path can only be checked when the target itself is blocked; in the other row it
        // is the test's own folder.
        if (ordnerStatt.isEmpty()) QVERIFY(!QFileInfo::exists(ziel + QStringLiteral(".neu")));
    }

    void satzDerBankleitzahlDatei()
    {
        QByteArray zeile = bankSatz("37050198", '2', QStringLiteral("Sparkasse KölnBonn"), "50667",
                                    QStringLiteral("Köln"), QStringLiteral("Spk KölnBonn"), "COLSDE33XXX");
        // Drops CR LF so the record is the bare line.
        zeile.chop(2);
        const auto satz = leseBankleitzahlSatz(zeile);
        QVERIFY(satz);
        QCOMPARE(satz->blz, QStringLiteral("37050198"));
        // merkmal is read as a number, and the change flag keeps bankSatz's default 'U'.
        QCOMPARE(satz->merkmal, 2);
        QCOMPARE(satz->ort, QStringLiteral("Köln"));
        QCOMPARE(satz->kurzbezeichnung, QStringLiteral("Spk KölnBonn"));
        QCOMPARE(satz->bic, QStringLiteral("COLSDE33XXX"));
        QCOMPARE(satz->aenderung, QStringLiteral("U"));
        // A line cut to 100 bytes and a code containing a letter are both refused.
        QVERIFY(!leseBankleitzahlSatz(zeile.left(100)));
        QVERIFY(!leseBankleitzahlSatz("3705019X" + zeile.mid(8)));
        // The date comes from the blz_YYYYMMDD part of the file name, even with a folder in front.
        // Without that part the date is invalid.
        QCOMPARE(standAusDateiname(QStringLiteral("/usr/share/x/blz_20200420.txt")), QDate(2020, 4, 20));
        QVERIFY(!standAusDateiname(QStringLiteral("blz.txt")).isValid());
        // A table text that isn't a valid country gives an empty result.
        QVERIFY(blzTabelle(QStringLiteral("x; DROP")).isEmpty());
    }

    void gebauteBankDatenbank()
    {
        const QString datei = m_ordner.filePath(QStringLiteral("d_blz.db3"));
        // The built file has no owner write permission.
        QVERIFY(!(QFileInfo(datei).permissions() & QFileDevice::WriteOwner));
        TDBase db(datei);
        // The record flagged 'D' is absent from the table.
        auto geloescht = db.oeffneAbfrage(QStringLiteral("SELECT * FROM d_blz0004 WHERE blz = '12030099'"));
        QVERIFY(geloescht->istEnde());
        // Branches carry the BIC of their provider.
        auto filialen = db.oeffneAbfrage(
            QStringLiteral("SELECT DISTINCT biccode FROM d_blz0004 WHERE blz = '12030000'"));
        // All rows of 12030000 show a single distinct BIC, the one from the merkmal 1 record.
        QCOMPARE(filialen->zeilenAnzahl(), 1);
        QCOMPARE(filialen->feldAlsText("biccode"), QStringLiteral("BYLADEM1001"));
        QCOMPARE(blzStand(), QDate(2024, 3, 4));
    }

    void orteZuPostleitzahl_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QStringList>("orte");
        // Towns come in file order, not sorted, so Rüde stays after Satrup. Blanks around a code
        // are trimmed, and '%' finds nothing.
        QTest::newRow("mehrere Orte") << "24986" << QStringList{"Mittelangeln", "Satrup", "Rüde"};
        QTest::newRow("ein Ort, Leerzeichen") << " 50667 " << QStringList{"Köln"};
        QTest::newRow("unbekannt") << "99999" << QStringList{};
        QTest::newRow("Joker gilt nicht") << "2498%" << QStringList{};
    }
    void orteZuPostleitzahl()
    {
        QFETCH(QString, plz);
        QFETCH(QStringList, orte);
        QCOMPARE(orteZuPLZ(plz), orte);
    }

    void postleitzahlenZuOrt()
    {
        // The town match ignores case, and both Berlin codes come back in order.
        QCOMPARE(plzZuOrt(QStringLiteral("berlin")), (QStringList{"10115", "10117"}));
        QCOMPARE(plzZuOrt(QStringLiteral("Köln")), QStringList{"50667"});
        QVERIFY(plzZuOrt(QStringLiteral("Nirgendwo")).empty());
    }

    void sucheMitGetipptenJokern()
    {
        // '101' finds 10115 and 10117 by prefix.
        QCOMPARE(suchePLZ(QStringLiteral("101")).size(), size_t(2));
        // A typed "_" is a character, not a wildcard.
        const auto unterstrich = suchePLZ(QStringLiteral("50_"));
        QCOMPARE(unterstrich.size(), size_t(1));
        QCOMPARE(unterstrich.front().ort, QStringLiteral("Unterstrich"));
        // '%' matches nothing, and 'sat' finds Satrup regardless of case.
        QVERIFY(suchePLZ(QStringLiteral("%")).empty());
        QCOMPARE(sucheOrt(QStringLiteral("sat")).size(), size_t(1));
    }

    void bankOhneTreffer()
    {
        // The braces set bic first, then name, as the checks below show.
        TBankBLZ bank{QStringLiteral("ALTBIC"), QStringLiteral("alt")};
        // Without a hit, the typed name is taken, the BIC is cleared and no choice is offered.
        sucheBankZuBLZ(QStringLiteral("999 999 99"), QStringLiteral("getippt"), bank);
        QCOMPARE(bank.name, QStringLiteral("getippt"));
        QVERIFY(bank.bic.isEmpty());
        QVERIFY(m_gefragt.isEmpty());
    }

    void bankMitEinemTreffer()
    {
        TBankBLZ bank;
        // Spaces in the code are ignored, and the single hit fills name and BIC without asking.
        sucheBankZuBLZ(QStringLiteral("370 501 98"), QStringLiteral("getippt"), bank);
        QCOMPARE(bank.name, QStringLiteral("Sparkasse KölnBonn"));
        QCOMPARE(bank.bic, QStringLiteral("COLSDE33XXX"));
        QVERIFY(m_gefragt.isEmpty());
    }

    void bankMitMehrerenTreffern()
    {
        // Answer index 1 picks the second row offered.
        m_antwort = 1;
        TBankBLZ bank;
        sucheBankZuBLZ(QStringLiteral("12030000"), QString(), bank);
        QCOMPARE(m_gefragt.value(0),
                 QStringLiteral("Es wurden mehrere Banken mit der BLZ \"12030000\" gefunden, wählen Sie bitte eine aus:"));
        QCOMPARE(m_gefragt.value(1), QStringLiteral("< 3 > Banken angezeigt"));
        // Rows read 'code | BIC | short name (town)'. They are sorted, so Dresden now comes before
        // Leipzig, unlike in the file, and the branches show the provider's BIC. Index 1 is
        // therefore Dresden.
        QCOMPARE(m_gefragt.mid(2),
                 (QStringList{"12030000 | BYLADEM1001 | Deutsche Kreditbank Berlin (Berlin)",
                              "12030000 | BYLADEM1001 | Deutsche Kreditbank Dresden (Dresden)",
                              "12030000 | BYLADEM1001 | Deutsche Kreditbank Leipzig (Leipzig)"}));
        QCOMPARE(bank.name, QStringLiteral("Deutsche Kreditbank Dresden"));
        QCOMPARE(bank.bic, QStringLiteral("BYLADEM1001"));
    }

    void abgebrocheneAuswahlBehaeltGetipptenNamen()
    {
        TBankBLZ bank;
        // '1203' matches the three 12030000 rows (12030099 was not built), so the prompt holds 2
        // lines plus 3 rows. m_antwort is empty, so the typed name stays and the BIC is empty.
        sucheBankZuBLZ(QStringLiteral("1203"), QStringLiteral("Meine Bank"), bank);
        QCOMPARE(m_gefragt.size(), 5);  // a partial code matches every code beginning with it
        QCOMPARE(bank.name, QStringLiteral("Meine Bank"));
        QVERIFY(bank.bic.isEmpty());
    }

    void ohneDatenbankRuhtDieSuche()
    {
        // With the side databases closed, the bank lookup leaves both fields as they were and
        // every lookup returns empty; the next init reopens the databases.
        schliesseTestSeitenDb();
        TBankBLZ bank{QStringLiteral("BIC"), QStringLiteral("Name")};
        sucheBankZuBLZ(QStringLiteral("37050198"), QStringLiteral("getippt"), bank);
        QCOMPARE(bank.name, QStringLiteral("Name"));
        QCOMPARE(bank.bic, QStringLiteral("BIC"));
        QVERIFY(orteZuPLZ(QStringLiteral("24986")).isEmpty());
        QVERIFY(sucheBankenNachName(QStringLiteral("Spar")).empty());
        QVERIFY(!blzStand().isValid());

    }

    void bankNachNameUndDetails()
    {
        // The name search ignores case.
        const auto kurz = sucheBankenNachName(QStringLiteral("ing"));
        QCOMPARE(kurz.size(), size_t(1));
        QCOMPARE(kurz.front().blz, QStringLiteral("50010517"));
        // The branch column is searched by its end only.
        QCOMPARE(sucheBankenNachName(QStringLiteral("Berlin")).size(), size_t(3));
        QCOMPARE(sucheBankenNachName(QStringLiteral("Deutsche Kreditbank B")).size(), size_t(1));

        // For the code prefix '370' the details are column/value pairs; the first is blz, and
        // biccode is among them.
        const auto details = bankDetails(QStringLiteral("370"));
        QVERIFY(!details.empty());
        QCOMPARE(details.front(), std::make_pair(QStringLiteral("blz"), QStringLiteral("37050198")));
        QVERIFY(std::find(details.begin(), details.end(),
                          std::make_pair(QStringLiteral("biccode"), QStringLiteral("COLSDE33XXX"))) != details.end());
    }

    void lookupsDatenbankenNurLesend()
    {
        // The lookup database rejects writes with EFehler, and the row is still found afterwards.
        QVERIFY_THROWS_EXCEPTION(EFehler, DBase_BLZ->fuehreSqlAus(QStringLiteral("DELETE FROM d_blz0004")));
        QCOMPARE(sucheBankenZuBLZ(QStringLiteral("37050198")).size(), size_t(1));
    }

    // The databases the build places beside the program, from the real files.
    void mitgelieferteDatenbanken()
    {
        // Without a folder, oeffneTestSeitenDb opens the shipped databases; cleanupTestCase closes
        // them.
        oeffneTestSeitenDb();
        QVERIFY(orteZuPLZ(QStringLiteral("10115")).contains(QStringLiteral("Berlin")));
        // Köln has more than 20 postcodes in the real data.
        QVERIFY(plzZuOrt(QStringLiteral("Köln")).size() > 20);
        TBankBLZ bank;
        sucheBankZuBLZ(QStringLiteral("370 501 98"), QString(), bank);
        QCOMPARE(bank.bic, QStringLiteral("COLSDE33XXX"));
        QVERIFY(blzStand().isValid());
    }
};

TARNISEL_TEST_MAIN(TestPLZBLZ)
#include "tst_plzblz.moc"
