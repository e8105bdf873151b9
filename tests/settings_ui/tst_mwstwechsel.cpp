// The change of the VAT rates: the prices of each button on net and gross
// catalogues, the checked backup before any change, one transaction, and
// the dialog driven through its buttons.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "mwstWechselU.h"
#include "uFehler.h"
#include "ufrmMwst.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <sqlite3.h>

// Registering the two enums as metatypes lets preiseJeKnopf_data use them as columns of QTest
// data.
Q_DECLARE_METATYPE(TMwStRichtung)
Q_DECLARE_METATYPE(TPreisBehalten)

class TestMwstWechsel : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // A service at 19 % with preis1 100, an article at 5 % with vkpreis2
    // 10.50, and a service at 10 % with preis1 50.
    void legeKatalogAn()
    {
        // The catalogue is emptied before the three rows go in, so each test sees only these
        // items. The dialog test's count of one affected item when lowering is the service with id
        // 1 alone: lowering moves 19 to 16 and 7 to 5, and the 5 % article and the 10 % service
        // are at neither old rate.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM leistungen"));
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM artikel"));
        DBase->fuehreSqlAus(QStringLiteral(
            "INSERT INTO leistungen (id, Bezeichnung, mwst, preis1, preis1euro) VALUES (1, 'Beschlag', 19, 100, 100)"));
        DBase->fuehreSqlAus(QStringLiteral(
            "INSERT INTO leistungen (id, Bezeichnung, mwst, preis1, preis1euro) VALUES (2, 'Sonder', 10, 50, 50)"));
        DBase->fuehreSqlAus(QStringLiteral(
            "INSERT INTO artikel (id, Bezeichnung, mwst, vkpreis2, vkpreis2euro) VALUES (3, 'Eisen', 5, 10.5, 10.5)"));
    }

    // Reads the first column of a single-row result as a float by asking for that column's name.
    // The tests also pass counts and rates through it and cast the result to int.
    double preis(const QString& sql)
    {
        const auto t = DBase->oeffneAbfrage(sql);
        return t->feldAlsFloat(t->spaltenName(0));
    }

private Q_SLOTS:
    void init()
    {
        // Each test starts from freshly prepared settings and then the same three catalogue rows.
        bereiteEinstellungenVor(m_ordner);
        legeKatalogAn();
    }
    void cleanup()
    {
        // savebase can be left behind as a folder holding the backup (dialogErstNachSicherung) or
        // as a plain file (ohneSicherungKeineUmstellung), so both removals run. The next test then
        // finds no earlier copy, which the check for exactly one copy relies on.
        DBase.reset();
        QFile::remove(m_ordner.filePath(QStringLiteral("savebase")));
        QDir(m_ordner.filePath(QStringLiteral("savebase"))).removeRecursively();
    }

    // Every button's choices (keep net, keep gross), each over a net and a gross catalogue.
    void preiseJeKnopf_data()
    {
        // typ is the catalogue handed to wechsleMwSt; the row tags pair 0 with "netto" and 1 with
        // "brutto", and lblBruttoNetto reads "Netto-Buchhaltung" for the default database.
        QTest::addColumn<TMwStRichtung>("richtung");
        QTest::addColumn<TPreisBehalten>("behalten");
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("leistung");   // preis1 of the service at 19 / 16
        QTest::addColumn<int>("leistungSatz");
        QTest::addColumn<double>("artikel");    // vkpreis2 of the article at 5 / 7
        QTest::addColumn<int>("artikelSatz");
        // r(a, b, c) is a * b / c, the net price that keeps a gross amount when the rate moves: in
        // the last row, 10.5 net at 5 % is 11.025 gross, and 11.025 / 1.07 is about 10.304.
        const auto r = [](double a, double b, double c) { return a * b / c; };
        QTest::newRow("netto, a) Netto behalten") << TMwStRichtung::Senken << TPreisBehalten::Netto << 0 << 100.0 << 16
                                                  << 10.5 << 5;
        // Lowering 19 to 16 while keeping gross on a net catalogue: 100 net is 119 gross, so the
        // new net price is 119 / 1.16 = 102.5862... The 5 % article matches no lowered rate and
        // keeps 10.5.
        QTest::newRow("netto, b) Brutto behalten")
            << TMwStRichtung::Senken << TPreisBehalten::Brutto << 0 << 102.58620689655173 << 16 << 10.5 << 5;
        // Raising on a gross catalogue while keeping net: the article's 10.5 gross at 5 % is 10
        // net, so at 7 % it becomes 10 * 1.07, which is the double 10.700000000000001. The 19 %
        // service matches neither rate being raised and stays at 100.
        QTest::newRow("brutto, (A) Bruttopreise erhöhen")
            << TMwStRichtung::Erhoehen << TPreisBehalten::Netto << 1 << 100.0 << 19 << 10.700000000000001 << 7;
        QTest::newRow("netto, (B) Brutto behalten")
            << TMwStRichtung::Erhoehen << TPreisBehalten::Brutto << 0 << 100.0 << 19 << r(10.5, 1.05, 1.07) << 7;
    }
    void preiseJeKnopf()
    {
        QFETCH(TMwStRichtung, richtung);
        QFETCH(TPreisBehalten, behalten);
        QFETCH(int, typ);
        QFETCH(double, leistung);
        QFETCH(int, leistungSatz);
        QFETCH(double, artikel);
        QFETCH(int, artikelSatz);
        // One call changes the catalogue, the settings row and the globals MwSt and MwSt2;
        // everything below reads them back.
        wechsleMwSt(*DBase, richtung, behalten, typ);
        QCOMPARE(preis(QStringLiteral("SELECT preis1 FROM leistungen WHERE id = 1")), leistung);
        // preis1euro starts equal to preis1, so it must come out with the same value.
        QCOMPARE(preis(QStringLiteral("SELECT preis1euro FROM leistungen WHERE id = 1")), leistung);
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst FROM leistungen WHERE id = 1"))), leistungSatz);
        QCOMPARE(preis(QStringLiteral("SELECT vkpreis2 FROM artikel WHERE id = 3")), artikel);
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst FROM artikel WHERE id = 3"))), artikelSatz);
        // An item at another rate is never touched.
        QCOMPARE(preis(QStringLiteral("SELECT preis1 FROM leistungen WHERE id = 2")), 50.0);
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst FROM leistungen WHERE id = 2"))), 10);
        // After lowering, the rates are 16 and 5; after raising, 19 and 7. The settings row and
        // the globals must agree.
        const bool senken = richtung == TMwStRichtung::Senken;
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst FROM settings"))), senken ? 16 : 19);
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst2 FROM settings"))), senken ? 5 : 7);
        QCOMPARE(MwSt, senken ? 16.0 : 19.0);
        QCOMPARE(MwSt2, senken ? 5.0 : 7.0);
    }

    void anweisungWieImBeispiel()
    {
        // With typ 1 and net kept, each gross price p at 19 % becomes p / 1.19 * 1.16 (119 becomes
        // 116). This applies to all five sales prices and their euro columns.
        const QStringList a = mwstWechselAnweisungen(TMwStRichtung::Senken, TPreisBehalten::Netto, 1);
        QCOMPARE(a.first(), QStringLiteral(
            "UPDATE artikel SET mwst=16, vkpreis1=vkpreis1/1.19*1.16, vkpreis1euro=vkpreis1euro/1.19*1.16, "
            "vkpreis2=vkpreis2/1.19*1.16, vkpreis2euro=vkpreis2euro/1.19*1.16, vkpreis3=vkpreis3/1.19*1.16, "
            "vkpreis3euro=vkpreis3euro/1.19*1.16, vkpreis4=vkpreis4/1.19*1.16, vkpreis4euro=vkpreis4euro/1.19*1.16, "
            "vkpreis5=vkpreis5/1.19*1.16, vkpreis5euro=vkpreis5euro/1.19*1.16 WHERE mwst=19;"));
        // The second rate on leistungen ends the list, and its statement sets only the rate.
        QCOMPARE(a.last(), QStringLiteral("UPDATE leistungen SET mwst=5 WHERE mwst=7;"));
        // On a net catalogue with net kept, no price moves, and the list holds four statements.
        QCOMPARE(mwstWechselAnweisungen(TMwStRichtung::Senken, TPreisBehalten::Netto, 0).size(), 4);
        // The rates of settings go through the settings writer, not a statement of the list.
        for (const QString& anweisung : a) QVERIFY2(!anweisung.contains(QStringLiteral("settings")), qPrintable(anweisung));
    }

    // A database that has lost its settings row gets one with the new rates
    // (journaled, in the change's transaction); the program uses them at once.
    void ohneSettingsZeileEntstehtSie()
    {
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM settings"));
        // The journal length is taken before the change, so the check below sees only the lines
        // the change writes.
        const qsizetype zeilenVorher = journalZeilen(DBase->journalDatei()).size();
        wechsleMwSt(*DBase, TMwStRichtung::Senken, TPreisBehalten::Netto, 0);
        // The change must have created exactly one settings row holding the new rates.
        QCOMPARE(int(preis(QStringLiteral("SELECT COUNT(*) FROM settings"))), 1);
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst FROM settings"))), 16);
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst2 FROM settings"))), 5);
        QCOMPARE(MwSt, 16.0);
        QCOMPARE(MwSt2, 5.0);
        const QStringList neu = journalZeilen(DBase->journalDatei()).mid(zeilenVorher);
        // Exactly one journaled INSERT must create the row.
        QVERIFY2(neu.filter(QStringLiteral("INSERT INTO settings")).size() == 1, qPrintable(neu.join(u'\n')));
    }

    // A failing statement leaves every price and rate as it was.
    void fehlerLaesstAllesWieEsWar()
    {
        // The trigger aborts any update on artikel that sets mwst to 7, which raising does to the
        // 5 % article. Any statement of the change that already ran must be undone with it.
        DBase->fuehreSkriptAus(QStringLiteral(
            "CREATE TRIGGER kein_artikel BEFORE UPDATE ON artikel WHEN NEW.mwst = 7 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
        // The journal is read after the trigger exists, so creating it does not count. After the
        // failure, the journal must be the same list.
        const QStringList zeilen = journalZeilen(DBase->journalDatei());
        QVERIFY_THROWS_EXCEPTION(EFehler, wechsleMwSt(*DBase, TMwStRichtung::Erhoehen, TPreisBehalten::Brutto, 0));
        // A raise that keeps gross would have rewritten this price, so 10.5 shows the rollback.
        QCOMPARE(preis(QStringLiteral("SELECT vkpreis2 FROM artikel WHERE id = 3")), 10.5);
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst FROM leistungen WHERE id = 1"))), 19);
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst FROM settings"))), 19);
        QCOMPARE(journalZeilen(DBase->journalDatei()), zeilen);
    }

    // The buttons wait for the checked backup; the backup lies in
    // "savebase" and opens; the connection stays open.
    void dialogErstNachSicherung()
    {
        // The reference dynamic_cast throws std::bad_cast unless dialoge() returns the test
        // double, whose queued answers and recorded questions are used below.
        auto& dialoge = dynamic_cast<TTestDialoge&>(::dialoge());
        TfrmMwst dialog;
        dialog.show();
        // A net catalogue, which is why Button2 with Ja below gives 102.586..., the keep-gross
        // price of preiseJeKnopf's second row.
        QCOMPARE(dialog.lblBruttoNetto->text(), QStringLiteral("Netto-Buchhaltung"));
        QVERIFY(!dialog.Button2->isEnabled());
        dialog.btnDBsichern->click();
        QVERIFY(dialog.Button2->isEnabled());
        // Only files are listed. The backup must be the single file in savebase, end in _firma.db3
        // and contain no blank.
        const QStringList kopien = QDir(m_ordner.filePath(QStringLiteral("savebase"))).entryList(QDir::Files);
        QCOMPARE(kopien.size(), 1);
        QVERIFY(kopien.first().endsWith(QStringLiteral("_firma.db3")));
        QVERIFY2(!kopien.first().contains(QLatin1Char(' ')), qPrintable(kopien.first()));
        sqlite3* kopie = nullptr;
        // The copy is opened read-only, so the check cannot alter it, and the handle is closed
        // right after.
        QCOMPARE(sqlite3_open_v2(m_ordner.filePath(QStringLiteral("savebase/") + kopien.first()).toUtf8().constData(),
                                 &kopie, SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        sqlite3_close(kopie);
        // The backup is made while the program's own connection stays open.
        QVERIFY(!DBase->istGeschlossen());
        PRUEFE_BILD(&dialog, QStringLiteral("mwst.png"), {"lblBruttoNetto", "btnDBsichern"});

        // The label gives the backup's full path in the platform's separators.
        QCOMPARE(dialog.lblSicherung->text(),
                 QStringLiteral("Gesichert und geprüft: ") + QDir::toNativeSeparators(
                                                                 m_ordner.filePath(QStringLiteral("savebase/") + kopien.first())));

        // Each button asks first, naming the change and the items it
        // touches; "Nein" changes nothing and the dialog stays.
        dialoge.antworten.enqueue(TAntwort::Nein);
        // The queued Nein answers this question; the unchanged price after it shows nothing was
        // written.
        dialog.Button2->click();
        QCOMPARE(dialoge.fragen.last(),
                 QStringLiteral("Die Mehrwertsteuer von 19 % (7 %) -> 16 % (5 %) wird jetzt umgestellt; 1 Leistung oder "
                                "Artikel ist betroffen.\n\nFortfahren?"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(preis(QStringLiteral("SELECT preis1 FROM leistungen WHERE id = 1")), 100.0);

        dialoge.antworten.enqueue(TAntwort::Ja);
        // The queued Ja lets the change run. A message confirms it and the dialog closes as
        // accepted.
        dialog.Button2->click();
        QVERIFY(dialoge.fragen.last().contains(QStringLiteral("1 Leistung oder Artikel ist betroffen")));
        QCOMPARE(dialoge.texte().last(), QStringLiteral("Die Mehrwertsteuer wurde umgestellt."));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(preis(QStringLiteral("SELECT preis1 FROM leistungen WHERE id = 1")), 102.58620689655173);
        // After a change, zeige_fenster_mwst holds 2; skipping with the box unchecked in the next
        // test writes 1.
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("Allgemein"), QStringLiteral("zeige_fenster_mwst"), 0), 2);
    }

    // A backup that cannot be made keeps the buttons off and says so.
    void ohneSicherungKeineUmstellung()
    {
        auto& dialoge = dynamic_cast<TTestDialoge&>(::dialoge());
        // savebase is replaced by a plain file, so no backup folder can be made there.
        QDir(m_ordner.filePath(QStringLiteral("savebase"))).removeRecursively();
        schreibeDatei(m_ordner.filePath(QStringLiteral("savebase")), "kein Ordner");
        TfrmMwst dialog;
        dialog.show();
        dialog.btnDBsichern->click();
        // Button1, like Button2 earlier, stays off while no backup exists.
        QVERIFY(!dialog.Button1->isEnabled());
        QVERIFY(dialoge.texte().last().startsWith(QStringLiteral("Die Datenbank konnte nicht gesichert werden")));
        dialog.chkFensternichtmehrzeigen->setChecked(false);
        dialog.btnUeberspringen->click();
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("Allgemein"), QStringLiteral("zeige_fenster_mwst"), 0), 1);
        // Skipping changes no rate.
        QCOMPARE(int(preis(QStringLiteral("SELECT mwst FROM leistungen WHERE id = 1"))), 19);
    }
};

TARNISEL_TEST_MAIN(TestMwstWechsel)
#include "tst_mwstwechsel.moc"
