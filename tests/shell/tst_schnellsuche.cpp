/*
 * Tests the quick search over customers and horses against a fresh empty company copy filled with
 * kDaten before each test function. Data-driven rows check hit texts and their order, the
 * two-character minimum, literal quotes, percent signs and underscores, and which kinds of hit the
 * global right mask nRechte lets through. oeffneNotizZumTreffer is checked for both outcomes: it
 * returns 0 for a hit the user may not open or for text that is no hit, and otherwise returns the
 * id of a note created through the modal note editor. cleanup releases the database and clears the
 * rights so the next test starts from init again.
 */
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uNotizen.h"
#include "uRechte.h"
#include "uSchnellsuche.h"
#include "ufrmMiniEdit.h"

#include <QAbstractButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Each row covers a case: a doubled apostrophe stores O'Brien, 50% Hof and A_B carry the LIKE
// wildcards, Axe has an empty first name and Axt a NULL one, and Mücke has papierkorb 1 yet is
// still expected in the "MÜ" hits.
const char* kDaten =
    "INSERT INTO besitzer (id, name, vorname, telefon, papierkorb) VALUES "
    "(1, 'Müller', 'Anna', '0421 1234', 0), (2, 'Meyer', 'Otto', '0171 555', 0),"
    "(3, 'O''Brien', 'Sean', '', 0), (4, 'Mücke', 'Alt', '', 1), (5, '50% Hof', '', '', 0),"
    "(6, 'Axe', '', '', 0), (7, 'Axt', NULL, '0172 9', 0);"
    "INSERT INTO pferd (id, name) VALUES (10, 'Mümmel'), (11, 'A_B'), (12, 'Meteor');";

// Only the display texts are compared, in the order the search returned them.
QStringList texteSchnellsuche(const QList<TSchnellTreffer>& treffer)
{
    QStringList r;
    for (const TSchnellTreffer& t : treffer)
        r << t.text;
    return r;
}

} // namespace

class TestSchnellsuche : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        DBase->fuehreSkriptAus(QString::fromUtf8(kDaten));
        // Granting all rights here keeps the rights test's own mask from leaking into the other
        // tests.
        nRechte = nAlleRechte;
    }
    void cleanup()
    {
        DBase.reset();
        nRechte = 0;
    }

    void treffer_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("ein zeichen") << "M" << QStringList();
        // Expected hits are sorted by name across both kinds, not grouped by kind; "me" below
        // lists Meteor before Meyer, and matching is at the start only, so Mümmel, which holds
        // "me" further in, is absent.
        QTest::newRow("umlaut gross") << "MÜ"
                                      << QStringList({"[ Kd ] - Mücke, Alt;", "[ Kd ] - Müller, Anna;0421 1234",
                                                      "[ Pfd ] - Mümmel"});
        QTest::newRow("klein") << "me" << QStringList({"[ Pfd ] - Meteor", "[ Kd ] - Meyer, Otto;0171 555"});
        QTest::newRow("telefon") << "0421" << QStringList({"[ Kd ] - Müller, Anna;0421 1234"});
        QTest::newRow("anfuehrung") << "O'B" << QStringList({"[ Kd ] - O'Brien, Sean;"});
        QTest::newRow("doppeltes anfuehrungszeichen") << "\"x" << QStringList();
        QTest::newRow("prozent woertlich") << "50%" << QStringList({"[ Kd ] - 50% Hof;"});
        // Without first name, empty or none: no comma after the name.
        QTest::newRow("ohne Vorname") << "Ax" << QStringList({"[ Kd ] - Axe;", "[ Kd ] - Axt;0172 9"});
        // If % were a wildcard, "%e" would match Meyer and others; an empty list proves it is
        // taken literally.
        QTest::newRow("prozent kein joker") << "%e" << QStringList();
        QTest::newRow("unterstrich woertlich") << "A_" << QStringList({"[ Pfd ] - A_B"});
    }
    void treffer()
    {
        QFETCH(QString, suche);
        QFETCH(QStringList, erwartet);
        QCOMPARE(texteSchnellsuche(sucheSchnell(suche)), erwartet);
        // The search needs at least two characters, so "M" yields nothing while "MÜ" does.
        QCOMPARE(istSuchtextLangGenug(suche), suche.size() >= 2);
    }

    // Customers only with the right to the addresses, horses only with the
    // right to the horses; a hit of a kind the user may not open opens nothing.
    void trefferNachRechten_data()
    {
        QTest::addColumn<int>("rechte");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("alle") << int(nAlleRechte)
                              << QStringList({"[ Pfd ] - Meteor", "[ Kd ] - Meyer, Otto;0171 555"});
        QTest::newRow("nur Adressen") << int(TRecht::Adressen) << QStringList({"[ Kd ] - Meyer, Otto;0171 555"});
        QTest::newRow("nur Pferde") << int(TRecht::Pferde) << QStringList({"[ Pfd ] - Meteor"});
        QTest::newRow("Abrechnung") << int(TRecht::Abrechnung) << QStringList();
    }
    void trefferNachRechten()
    {
        QFETCH(int, rechte);
        QFETCH(QStringList, erwartet);
        // A row that keeps only TRecht::Abrechnung has neither kind of hit for "me".
        nRechte = quint16(rechte);
        QCOMPARE(texteSchnellsuche(sucheSchnell(QStringLiteral("me"))), erwartet);
        const int notizen = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM notizen"));
        // For each kind missing from the hits, opening its note must return 0 and must not add a
        // row to notizen.
        if (!erwartet.join(QString()).contains(QLatin1String("[ Kd ]")))
            QCOMPARE(oeffneNotizZumTreffer(QStringLiteral("[ Kd ] - Meyer, Otto;0171 555"), 2), 0);
        if (!erwartet.join(QString()).contains(QLatin1String("[ Pfd ]")))
            QCOMPARE(oeffneNotizZumTreffer(QStringLiteral("[ Pfd ] - Meteor"), 12), 0);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM notizen")), notizen);
    }

    void trefferObjekte()
    {
        const QList<TSchnellTreffer> t = sucheSchnell(QStringLiteral("Mü"));
        // Index 0 is Mücke, so index 1 is Müller (customer id 1) and index 2 is Mümmel (horse id
        // 10).
        QCOMPARE(t[1].id, 1);
        QVERIFY(t[1].kunde);
        QCOMPARE(t[2].id, 10);
        QVERIFY(!t[2].kunde);
    }

    void klickOeffnetNotiz_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("titel");
        QTest::newRow("kunde") << "[ Kd ] - Müller, Anna;0421 1234" << 1 << "besitzer" << "Notiz für \"Müller, Anna\" anlegen";
        QTest::newRow("pferd") << "[ Pfd ] - Mümmel" << 10 << "pferd" << "Notiz für \"Mümmel\" anlegen";
    }
    void klickOeffnetNotiz()
    {
        QFETCH(QString, eintrag);
        QFETCH(int, id);
        QFETCH(QString, tabelle);
        QFETCH(QString, titel);
        QString gezeigt;
        // The handler runs once the editor shows modally: it records the title, types a note and
        // confirms with OK so the call below returns.
        beimModalenDialog<TfrmMiniEdit>([&gezeigt](TfrmMiniEdit* editor) {
            gezeigt = editor->windowTitle();
            editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->setPlainText(QStringLiteral("Rechnung per Post"));
            editor->findChild<QAbstractButton*>(QStringLiteral("btnOK"))->click();
        });
        const int notiz = oeffneNotizZumTreffer(eintrag, id);
        QCOMPARE(gezeigt, titel);
        QVERIFY(notiz > 0);
        QCOMPARE(notizText(ladeNotiz(*DBase, tabelle, id, notiz)->bemerkung, QStringLiteral("/")), QStringLiteral("Rechnung per Post"));
        // Text without a "[ Kd ]" or "[ Pfd ]" prefix opens no editor and returns 0.
        QCOMPARE(oeffneNotizZumTreffer(QStringLiteral("Gefunden:"), id), 0);
    }
};

TARNISEL_TEST_MAIN(TestSchnellsuche)
#include "tst_schnellsuche.moc"
