// The payment-condition editor: every kind of condition opens as stored and
// stores unchanged, the checks of OK, the proposed invoice texts, and the
// editor driven through its controls.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "skontoU.h"
#include "ufrmSkonto.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

// Registering TWertArt and TWirkung lets vierArtenUnveraendert_data use them as columns.
Q_DECLARE_METATYPE(TWertArt)
Q_DECLARE_METATYPE(TWirkung)

class TestSkonto : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Inserts one condition and returns the nid that fuegeEinSql gives back. The name holds double
    // quotes and rechbemerkung is 'intern', so the round trips also cover those texts. %2 and %3
    // come from QString::arg on a double, which writes a dot without locale grouping (2.5, 5).
    int kondition(int tage, double betrag, double prozent, const QString& rechtext)
    {
        return DBase->fuegeEinSql(QStringLiteral("INSERT INTO zskonto (text, tage, betrag, prozent, rechtext, rechbemerkung) "
                                                 "VALUES ('Bed. \"A\"', %1, %2, %3, '%4', 'intern')")
                                      .arg(tage)
                                      .arg(betrag)
                                      .arg(prozent)
                                      .arg(rechtext),
                                  QStringLiteral("zskonto"), QStringLiteral("nid"));
    }

    // Joins name, days, amount, percentage, invoice text and note with |. The amounts pass through
    // QString::number, so 5.0 reads 5 and 2.5 reads 2.5, which the stored-row expectations below
    // rely on.
    QString zeile(int id)
    {
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM zskonto WHERE nid = ?1"), {id});
        return QStringLiteral("%1|%2|%3|%4|%5|%6")
            .arg(t->feldAlsText("text"), t->feldAlsText("tage"), QString::number(t->feldAlsFloat("betrag")),
                 QString::number(t->feldAlsFloat("prozent")), t->feldAlsText("rechtext"), t->feldAlsText("rechbemerkung"));
    }

private Q_SLOTS:
    void init()
    {
        bereiteEinstellungenVor(m_ordner);
        // The proposals end with the currency text, which these rows expect as EUR.
        sWaehrungText = QStringLiteral("EUR");
    }
    void cleanup() { DBase.reset(); }

    // Each of the four kinds opens with its kind, effect and magnitudes, and
    // OK in the editor stores the row unchanged.
    void vierArtenUnveraendert_data()
    {
        // The stored signs carry the effect: days of -1 mean immediate, and a negative percentage
        // is a surcharge (Kredit). The loaded input holds only the magnitudes, hence the abs
        // comparisons.
        QTest::addColumn<int>("tage");
        QTest::addColumn<double>("betrag");
        QTest::addColumn<double>("prozent");
        QTest::addColumn<TWertArt>("art");
        QTest::addColumn<TWirkung>("wirkung");
        QTest::addColumn<QString>("vorschlag");
        QTest::newRow("Skonto 5 Euro, 10 Tage") << 10 << 5.0 << 0.0 << TWertArt::Festbetrag << TWirkung::Skonto
                                                << QStringLiteral("5 EUR Skonto bei Zahlung innerhalb von 10 Tagen");
        // -2 % over 30 days loads as Kredit with prozent 2; the proposal writes the percentage
        // with one decimal and a comma, 2,0.
        QTest::newRow("Aufschlag 2 %, 30 Tage") << 30 << 0.0 << -2.0 << TWertArt::Prozent << TWirkung::Kredit
                                                << QStringLiteral("auf Kredit, 2,0 % Aufschlag bei Zahlung > 30 Tage");
        // Days of -1 with a positive percentage load as Sofort, and the proposal names no days.
        QTest::newRow("sofort 3 %") << -1 << 0.0 << 3.0 << TWertArt::Prozent << TWirkung::Sofort
                                    << QStringLiteral("3,0 % Skonto");
        // A zero amount and a zero percentage give the text-only kind with an empty proposal.
        QTest::newRow("nur Text") << 14 << 0.0 << 0.0 << TWertArt::NurText << TWirkung::Keine << QString();
        // An amount with cents keeps two decimals in the proposal (2,50), while 5.0 above reads 5.
        QTest::newRow("Skonto 2,50 Euro") << 7 << 2.5 << 0.0 << TWertArt::Festbetrag << TWirkung::Skonto
                                          << QStringLiteral("2,50 EUR Skonto bei Zahlung innerhalb von 7 Tagen");
    }
    void vierArtenUnveraendert()
    {
        QFETCH(int, tage);
        QFETCH(double, betrag);
        QFETCH(double, prozent);
        QFETCH(TWertArt, art);
        QFETCH(TWirkung, wirkung);
        QFETCH(QString, vorschlag);
        const int id = kondition(tage, betrag, prozent, QStringLiteral("Gespeicherter Text"));
        const QString vorher = zeile(id);

        // Loading turns the stored signs into kind and effect; the checks below then compare
        // magnitudes.
        const TSkontoEingabe e = ladeSkontoEingabe(*DBase, id);
        QCOMPARE(e.art, art);
        QCOMPARE(e.wirkung, wirkung);
        QCOMPARE(e.betrag, std::abs(betrag));
        QCOMPARE(e.prozent, std::abs(prozent));
        QCOMPARE(skontoVorschlag(e), vorschlag);
        QCOMPARE(pruefeSkonto(e), TSkontoFehler::Keiner);
        // Saving writes back to the same row and returns its id. The row text must match the one
        // read before.
        QCOMPARE(speichereSkonto(*DBase, id, e), id);
        QCOMPARE(zeile(id), vorher);

        // The same through the editor: opened, OK, nothing changed.
        TfrmSkonto editor;
        // nID is set before show, so the editor opens that row and Memo1 shows the stored invoice
        // text, not a proposal.
        editor.nID = id;
        editor.show();
        QCOMPARE(editor.Memo1->toPlainText(), QStringLiteral("Gespeicherter Text"));
        editor.btnOK->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(zeile(id), vorher);
    }

    void neueKonditionBeginntMitZeileNull()
    {
        TfrmSkonto editor;
        editor.show();
        // A new editor starts from the reserved row with nid 0: pruefungenVorDemSpeichern deletes
        // that row, and then no kind is chosen.
        QVERIFY(editor.rbNurText->isChecked());
        QVERIFY(!editor.rbAutomatik->isChecked() && !editor.rbSkonto->isChecked() && !editor.rbKredit->isChecked());
        // With text only, the days edit is off.
        QVERIFY(!editor.editTage->isEnabled());
    }

    // "sofort" with 3 percent: days -1, no amount; switching to "Skonto"
    // turns "sofort" into 0.
    void sofortUndWechselZuSkonto()
    {
        TfrmSkonto editor;
        editor.show();
        editor.editBezeichnung->setText(QStringLiteral("Sofort 3"));
        editor.rbProzent->click();
        editor.editProzent->setText(QStringLiteral("3"));
        // Choosing immediate writes "sofort" into the days edit and gives a proposal without days.
        editor.rbAutomatik->click();
        QCOMPARE(editor.editTage->text(), QStringLiteral("sofort"));
        QCOMPARE(editor.Memo1->toPlainText(), QStringLiteral("3,0 % Skonto"));
        editor.rbSkonto->click();
        // Switching to Skonto turns "sofort" into 0 days. Choosing immediate again below brings
        // days back to -1, the second stored field.
        QCOMPARE(editor.editTage->text(), QStringLiteral("0"));
        editor.rbAutomatik->click();
        PRUEFE_BILD(&editor, QStringLiteral("zahlungskondition.png"),
                    {"editBezeichnung", "editProzent", "editTage", "Memo1", "btnOK"});
        editor.btnOK->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // Stored: name, days -1, amount 0, 3 %, the proposal as invoice text, and an empty note.
        QCOMPARE(zeile(editor.nID), QStringLiteral("Sofort 3|-1|0|3|3,0 % Skonto|"));
    }

    void pruefungenVorDemSpeichern()
    {
        auto& dialoge = dynamic_cast<TTestDialoge&>(::dialoge());
        // Without the reserved row nothing is chosen.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM zskonto WHERE nid = 0"));
        TfrmSkonto editor;
        editor.show();
        const QString zeilen = QStringLiteral("SELECT COUNT(*) FROM zskonto");
        // The row count is taken so the refused OKs below can be shown to add no row.
        const qint64 vorher = zahl(*DBase, zeilen);
        // No kind: the three buttons are marked and nothing is stored.
        QVERIFY(!editor.rbNurText->isChecked() && !editor.rbFestbetrag->isChecked() && !editor.rbProzent->isChecked());
        editor.btnOK->click();
        // A refused OK marks the kind buttons with a yellow style sheet and keeps the editor open;
        // choosing a kind clears the mark, as the next check shows.
        QVERIFY(editor.rbFestbetrag->styleSheet().contains(QStringLiteral("255,255,0")));
        QVERIFY(editor.isVisible());
        // An amount without effect: the warning.
        editor.rbFestbetrag->click();
        QVERIFY(editor.rbFestbetrag->styleSheet().isEmpty());
        editor.editBetrag->setText(QStringLiteral("5"));
        editor.btnOK->click();
        QCOMPARE(dialoge.texte().last(), QStringLiteral("Wählen Sie Sofortabzug, Skonto oder Kredit."));
        // Days that are no number.
        editor.rbKredit->click();
        editor.editTage->setText(QStringLiteral("dreißig"));
        editor.btnOK->click();
        QVERIFY(dialoge.texte().last().contains(QStringLiteral("dreißig")));
        QCOMPARE(zahl(*DBase, zeilen), vorher);
        editor.editTage->setText(QStringLiteral("30"));
        editor.btnOK->click();
        // Kredit with an amount of 5 is stored as betrag -5. Fields 1 to 3 are days, amount and
        // percentage.
        QCOMPARE(zeile(editor.nID).section(QLatin1Char('|'), 1, 3), QStringLiteral("30|-5|0"));
    }

    void pfeileDerFelder()
    {
        TfrmSkonto editor;
        editor.show();
        editor.editTage->setText(QStringLiteral("0"));
        // The arrows step days by 1 and stop at 0, percentages by 0.5 and amounts by 5. Stepping a
        // percentage or an amount also picks that kind.
        editor.tageHoch(-1);
        QCOMPARE(editor.editTage->text(), QStringLiteral("0"));
        editor.tageHoch(1);
        QCOMPARE(editor.editTage->text(), QStringLiteral("1"));
        editor.prozentHoch(1);
        QVERIFY(editor.rbProzent->isChecked());
        QCOMPARE(editor.editProzent->text(), QStringLiteral("0,5"));
        editor.betragHoch(1);
        QVERIFY(editor.rbFestbetrag->isChecked());
        QCOMPARE(editor.editBetrag->text(), QStringLiteral("5"));
        editor.betragHoch(-1);
        editor.betragHoch(-1);
        // Two steps down from 5 end at 0, not at -5.
        QCOMPARE(editor.editBetrag->text(), QStringLiteral("0"));
    }

    // The fixed amount is money, read as every typed amount ("1.234" is
    // 1.234,00, not 1,23), and its up arrow counts on from that amount. A
    // text that is no amount is refused with its message; nothing is stored.
    void festbetragAlsGeldbetrag_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("nachPfeil");  // the edit after one click on the up arrow
        QTest::addColumn<QString>("gespeichert"); // days|betrag|prozent|rechtext; empty: refused
        // The up arrow adds 5 to the amount read and shows it without cents: 12,50 gives 17, and
        // 1.234,50 gives 1239 just as 1.234 does.
        QTest::newRow("Tausender mit Punkt")
            << "1.234" << "1239" << "10|1234|0|1234 EUR Skonto bei Zahlung innerhalb von 10 Tagen";
        QTest::newRow("Tausender, Cent und Währung")
            << "1.234,50 EUR" << "1239" << "10|1234.5|0|1.234,50 EUR Skonto bei Zahlung innerhalb von 10 Tagen";
        QTest::newRow("Cent") << "12,50" << "17" << "10|12.5|0|12,50 EUR Skonto bei Zahlung innerhalb von 10 Tagen";
        // A blank inside the number makes it no amount. The arrow leaves the text alone and OK is
        // refused.
        QTest::newRow("Leerzeichen in der Zahl") << "12 5" << "12 5" << "";
    }
    void festbetragAlsGeldbetrag()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, nachPfeil);
        QFETCH(QString, gespeichert);
        auto& dialoge = dynamic_cast<TTestDialoge&>(::dialoge());
        const QString zeilen = QStringLiteral("SELECT COUNT(*) FROM zskonto");
        const qint64 vorher = zahl(*DBase, zeilen);
        TfrmSkonto editor;
        editor.show();
        editor.editBezeichnung->setText(QStringLiteral("Festbetrag"));
        editor.rbFestbetrag->click();
        editor.rbSkonto->click();
        editor.editTage->setText(QStringLiteral("10"));

        editor.editBetrag->setText(getippt);
        // Only accepted amounts get a screenshot, named after the data tag.
        if (!gespeichert.isEmpty())
            PRUEFE_BILD(&editor, QStringLiteral("zahlungskondition_festbetrag_%1.png").arg(QTest::currentDataTag()),
                        {"editBetrag", "editTage", "Memo1"});
        // The up arrow is the QToolButton named updownBetragHoch, clicked with the mouse.
        QTest::mouseClick(editor.findChild<QToolButton*>(QStringLiteral("updownBetragHoch")), Qt::LeftButton);
        QCOMPARE(editor.editBetrag->text(), nachPfeil);

        // The arrow changed the edit, so the typed text is put back before OK.
        editor.editBetrag->setText(getippt);
        editor.btnOK->click();
        if (gespeichert.isEmpty()) {
            // The refusal quotes the typed text; the editor stays open and the row count is
            // unchanged.
            QCOMPARE(dialoge.texte().last(), QStringLiteral("'%1' ist kein gültiger Fließkommawert").arg(getippt));
            QVERIFY(editor.isVisible());
            QCOMPARE(zahl(*DBase, zeilen), vorher);
            return;
        }
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // Fields 1 to 4 are days, amount, percentage and invoice text. The amount is stored with a
        // dot, e.g. 1234.5, while the invoice text keeps the typed form.
        QCOMPARE(zeile(editor.nID).section(QLatin1Char('|'), 1, 4), gespeichert);
    }

    // The proposed text follows a percentage or days edit only while it
    // reads as a number: "abc" is no 0,0 %, and the text stays the last
    // proposal until the edit holds a number again.
    void vorschlagNurAusZahlen_data()
    {
        QTest::addColumn<QString>("wirkung");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("vorschlag");
        QTest::newRow("Prozent keine Zahl") << "rbAutomatik" << "editProzent" << "abc" << "2,0 % Skonto";
        QTest::newRow("Prozent 3,5") << "rbAutomatik" << "editProzent" << "3,5" << "3,5 % Skonto";
        QTest::newRow("Tage keine Zahl") << "rbSkonto" << "editTage" << "zehn"
                                         << "2,0 % Skonto bei Zahlung innerhalb von 10 Tagen";
        QTest::newRow("Tage 14") << "rbSkonto" << "editTage" << "14" << "2,0 % Skonto bei Zahlung innerhalb von 14 Tagen";
    }
    void vorschlagNurAusZahlen()
    {
        QFETCH(QString, wirkung);
        QFETCH(QString, feld);
        QFETCH(QString, getippt);
        QFETCH(QString, vorschlag);
        TfrmSkonto editor;
        editor.show();
        // Percentage 2 and days 10 give the starting proposals: "2,0 % Skonto" for immediate, and
        // the one naming 10 days once Skonto is chosen.
        QTest::mouseClick(editor.rbProzent, Qt::LeftButton);
        editor.editProzent->setText(QStringLiteral("2"));
        editor.editTage->setText(QStringLiteral("10"));
        QTest::mouseClick(editor.findChild<QRadioButton*>(wirkung), Qt::LeftButton);
        auto* edit = editor.findChild<QLineEdit*>(feld);
        // After selectAll, typing replaces the text key by key, so the proposal is rebuilt after
        // each character. "abc" and "zehn" never read as numbers, so the proposal stays at 2,0 %
        // and 10 days.
        edit->selectAll();
        QTest::keyClicks(edit, getippt);
        QCOMPARE(edit->text(), getippt);
        QCOMPARE(editor.Memo1->toPlainText(), vorschlag);
    }

    void abbrechenSpeichertNichts()
    {
        // Cancelling after a change of the name must leave the row as it was read before.
        const int id = kondition(10, 5, 0, QStringLiteral("X"));
        const QString vorher = zeile(id);
        TfrmSkonto editor;
        editor.nID = id;
        editor.show();
        editor.editBezeichnung->setText(QStringLiteral("anders"));
        editor.btnAbbrechen->click();
        QCOMPARE(zeile(id), vorher);
    }
};

TARNISEL_TEST_MAIN(TestSkonto)
#include "tst_skonto.moc"
