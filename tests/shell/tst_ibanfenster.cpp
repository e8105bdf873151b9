// The IBAN fields of the record windows with bank data (customer, supplier,
// stable) on a copy of the demo database, typed as people write an IBAN on
// paper: in groups of four, in lower case, or both. One that passes its
// check is shown and stored in its electronic form, left by Tab or saved
// while the cursor is still in the field; one that fails stays red and is
// stored as typed. An IBAN the record came with in its paper form stays so
// until the user edits it: leaving its field or saving the record writes
// nothing.
#include "../data/DBTestHilfe.h"
#include "DemoFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestWidgets.h"
#include "ufrmBesitzer.h"
#include "ufrmLieferant.h"
#include "ufrmStall.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace {

const QString sDE89 = QStringLiteral("DE89370400440532013000");
const QString sDE89Papier = QStringLiteral("DE89 3704 0044 0532 0130 00");

// The window of the table, shown and active (so Tab moves the focus) on its
// record 1.
TFormMasterDetail* oeffneFenster(const QString& tabelle)
{
    const auto gezeigt = [](auto* f, auto zeige) -> TFormMasterDetail* {
        f->resize(1100, 700);
        f->show();
        f->activateWindow();
        if (QTest::qWaitForWindowActive(f) && zeige(f)) return f;
        delete f;
        return nullptr;
    };
    if (tabelle == QLatin1String("besitzer"))
        return gezeigt(new TfrmBesitzer, [](TfrmBesitzer* f) { return f->zeigeBesitzer(1); });
    if (tabelle == QLatin1String("lieferant"))
        return gezeigt(new TfrmLieferant, [](TfrmLieferant* f) { return f->zeigeDatensatz(1); });
    return gezeigt(new TfrmStall, [](TfrmStall* f) { return f->zeigeDatensatz(1); });
}

QString spalteIbanfenster(const QString& tabelle, const QString& spalte)
{
    return abfrageTextOderKeineZeile(QStringLiteral("SELECT %1 FROM %2 WHERE id = 1").arg(spalte, tabelle));
}

}  // namespace

class TestIbanFenster : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QPointer<TFormMasterDetail> m_fenster;
    TTestDialoge* m_dialoge = nullptr;

    QLineEdit* feld(const QString& name) { return kindMitName<QLineEdit>(m_fenster.data(), name.toLatin1().constData()); }
    QFrame* quadrat(const QString& name) { return kindMitName<QFrame>(m_fenster.data(), name.toLatin1().constData()); }

private Q_SLOTS:
    void init() { m_dialoge = bereiteDemoFensterVor(m_ordner); }
    void cleanup() { schliesseDemoFenster(m_fenster); }

    void getippteIban_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("feldName");
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("verlassen");   // left by Tab before the save
        QTest::addColumn<QString>("gespeichert");
        const QString klein = QStringLiteral("de89370400440532013000");
        const QString beides = QStringLiteral("de89 3704 0044 0532 0130 00");
        const QString falsch = QStringLiteral("de89 3704 0044 0532 0130 01");
        for (const bool tab : {true, false}) {
            const char* wie = tab ? ", Tab" : ", ohne Verlassen";
            QTest::addRow("Kunde, Blanks%s", wie) << "besitzer" << "editIBAN" << "iban" << sDE89Papier << tab << sDE89;
            QTest::addRow("Kunde, klein%s", wie) << "besitzer" << "editIBAN" << "iban" << klein << tab << sDE89;
            QTest::addRow("Kunde Bankverb. 2, beides%s", wie) << "besitzer" << "editIBAN2" << "iban2" << beides << tab << sDE89;
            QTest::addRow("Kunde, falsch%s", wie) << "besitzer" << "editIBAN" << "iban" << falsch << tab << falsch;
            QTest::addRow("Lieferant, beides%s", wie) << "lieferant" << "editIBAN" << "iban" << beides << tab << sDE89;
            QTest::addRow("Stall, klein%s", wie) << "stall" << "editIBAN" << "iban" << klein << tab << sDE89;
        }
        QTest::newRow("Kunde, Österreich, Tab") << "besitzer" << "editIBAN" << "iban" << "at61 1904 3002 3457 3201" << true
                                                << "AT611904300234573201";
        QTest::newRow("Lieferant, falsch, Tab") << "lieferant" << "editIBAN" << "iban" << falsch << true << falsch;
    }
    void getippteIban()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, feldName);
        QFETCH(QString, spalte);
        QFETCH(QString, getippt);
        QFETCH(bool, verlassen);
        QFETCH(QString, gespeichert);
        m_fenster = oeffneFenster(tabelle);
        QVERIFY(m_fenster);
        DBase->setzeJournal(true);
        const int journalVorher = journalZeilen(DBase->journalDatei()).size();
        QLineEdit* iban = feld(feldName);
        holeNachVorn(iban);
        QVERIFY(tippeUeber(iban, getippt, verlassen));
        if (verlassen) {
            QCOMPARE(iban->text(), gespeichert);
            const bool gueltig = gespeichert != getippt;
            QFrame* anzeige = quadrat(feldName == QLatin1String("editIBAN2") ? QStringLiteral("shpIBAN2") : QStringLiteral("shpIBAN"));
            QVERIFY2(anzeige->styleSheet().contains(QLatin1String(gueltig ? "#00ff00" : "#ff0000")),
                     qPrintable(anzeige->styleSheet()));
        }
        QVERIFY(m_fenster->speichereAenderungen());
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        QCOMPARE(spalteIbanfenster(tabelle, spalte), gespeichert);
        // The other computers get the same.
        const QString neu = journalZeilen(DBase->journalDatei()).mid(journalVorher).join(QLatin1Char('\n'));
        QVERIFY2(neu.contains(QLatin1Char('\'') + gespeichert + QLatin1Char('\'')), qPrintable(neu));
    }

    // A record stored with its IBAN in the paper form: leaving the field
    // without an edit shows it as stored (green) and the save writes
    // nothing, journal included; a save of another field leaves the IBAN as
    // stored.
    void gespeichertePapierformBleibt_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("anderesFeld");
        QTest::newRow("Kunde") << "besitzer" << "editZusatz";
        QTest::newRow("Lieferant") << "lieferant" << "editZusatz";
        QTest::newRow("Stall") << "stall" << "editAnsprechpartner";
    }
    void gespeichertePapierformBleibt()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, anderesFeld);
        // Bank code and account as the IBAN names them, which leaving the
        // IBAN field would fill in otherwise.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE %1 SET iban = '%2', BLZ = '37040044', KontoNr = '532013000' WHERE id = 1")
                                .arg(tabelle, sDE89Papier));
        m_fenster = oeffneFenster(tabelle);
        QVERIFY(m_fenster);
        DBase->setzeJournal(true);
        const QMap<QString, QStringList> vorher = tabellenInhalt(*DBase);
        const QStringList journalVorher = journalZeilen(DBase->journalDatei());
        QLineEdit* iban = feld(QStringLiteral("editIBAN"));
        QCOMPARE(iban->text(), sDE89Papier);
        holeNachVorn(iban);
        QVERIFY(tippeUeber(iban, QString(), true));
        QCOMPARE(iban->text(), sDE89Papier);
        QVERIFY(quadrat(QStringLiteral("shpIBAN"))->styleSheet().contains(QLatin1String("#00ff00")));
        QVERIFY(m_fenster->speichereAenderungen());
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        const QMap<QString, QStringList> nachher = tabellenInhalt(*DBase);
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            QVERIFY2(nachher.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(journalZeilen(DBase->journalDatei()), journalVorher);

        QLineEdit* anderes = feld(anderesFeld);
        holeNachVorn(anderes);
        QVERIFY(tippeUeber(anderes, QStringLiteral("Neu"), false));
        QVERIFY(m_fenster->speichereAenderungen());
        QVERIFY(journalZeilen(DBase->journalDatei()).size() > journalVorher.size());
        QCOMPARE(spalteIbanfenster(tabelle, QStringLiteral("iban")), sDE89Papier);
    }
};

TARNISEL_TEST_MAIN(TestIbanFenster)
#include "tst_ibanfenster.moc"
