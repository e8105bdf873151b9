// The owner text a horse shows in the lists (pferd.adresse): every way of
// linking an owner writes it in the owners list's form, a rename of the
// customer finds it in every form a stored text may have and follows it, the
// horses window's choose mode only links, and the horse save writes the
// first owner's name only after the owners changed in the window.
#include "../controls/ControlsTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "PferdeFensterTestHilfe.h"
#include "TestMain.h"
#include "besitzerDetailU.h"
#include "schnellEingabeU.h"
#include "uFensterRegister.h"
#include "uListenModell.h"
#include "ufrmPferdNeu.h"
#include "ufrmPferdVerbind.h"
#include "ufrmPferde.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Customer 8 of the routes that link an existing customer.
constexpr int kKunde = 8;

void legeKundenAn(int id, const QString& name, const QString& vorname, bool deaktiv = false)
{
    DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, deaktiv, papierkorb) "
                                          "VALUES (%1, '%2', '%3', %4, 0);")
                               .arg(QString::number(id), name, vorname, QString::number(deaktiv ? 1 : 0)));
}

// The customer renamed as his window saves him.
void benenneUm(int id, const QString& name, const QString& vorname)
{
    const auto gespeichert = ladeBesitzerDetail(*DBase, id);
    QVERIFY(gespeichert);
    TBesitzerFelder felder = *gespeichert;
    felder[QStringLiteral("Name")] = name;
    felder[QStringLiteral("Vorname")] = vorname;
    QCOMPARE(speichereBesitzer(*DBase, felder, id, {}, gespeichert).id, id);
}

QString adresse(int pferd)
{
    return feld(QStringLiteral("SELECT IFNULL(adresse, '<NULL>') FROM pferd WHERE id = %1").arg(pferd));
}

// A click into the first column of the list row.
void klickeZeile(TListenAnsicht* liste, int zeile)
{
    const QRect rechteck = liste->visualRect(liste->modell()->index(zeile, 0));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rechteck.center());
}

int zeileVon(TListenAnsicht* liste, int id)
{
    for (int z = 0; z < liste->anzahl(); ++z)
        if (liste->modell()->id(z) == id)
            return z;
    return -1;
}

QString journal()
{
    return QString::fromUtf8(liesDatei(DBase->journalDatei()));
}

}  // namespace

class TestBesitzerText : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    TTabProtokoll m_tabs;
    TTestDialoge* m_dialoge = nullptr;

    // "+" beside the owners, in the link dialog.
    void plus(TfrmPferde* f, int kunde)
    {
        beiDialog<TfrmPferdVerbind>([kunde](TfrmPferdVerbind* d) {
            d->liste()->waehleId(kunde);
            kind<QPushButton>(d, "btnOK")->click();
        });
        kind<QToolButton>(f, "btnBesitzerPlus")->click();
    }
    void minus(TfrmPferde* f, int kunde)
    {
        auto* besitzer = kind<QTreeWidget>(f, "lstvBesitzer");
        const auto zeilen = besitzer->findItems(QString::number(kunde), Qt::MatchExactly, 1);
        QCOMPARE(zeilen.size(), 1);
        besitzer->setCurrentItem(zeilen.first());
        m_dialoge->antworten << TAntwort::Ja;
        kind<QToolButton>(f, "btnBesitzerMinus")->click();
    }

    // Horse 1 with links to the customers and the owner text, shown in the
    // horses window.
    TfrmPferde* zeigePferdMit(const QList<int>& besitzer, const QString& text)
    {
        for (int i = 0; i < besitzer.size(); ++i)
            DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (%1, 1, %2);")
                                       .arg(10 + i)
                                       .arg(besitzer[i]));
        DBase->fuehreSkriptAus(QStringLiteral("UPDATE pferd SET adresse = '%1' WHERE id = 1;").arg(text));
        TfrmPferde* f = oeffnePferdeFenster();
        [&] { QVERIFY(f->zeigePferd(1)); }();
        return f;
    }

    // Links customer 8 (or, through the quick entry, a new customer of the
    // name) to a horse by the route; the horse and the customer. With "+" a
    // co-owner given as "name|first name" is added with "+" first, as
    // customer 9.
    std::pair<int, int> verbinde(const QString& weg, const QString& name, const QString& vorname,
                                 const QString& mitbesitzer = {})
    {
        if (weg == QLatin1String("Schnelleingabe")) {
            TSchnellEingabe e;
            e.kunde = {{QStringLiteral("Name"), name}, {QStringLiteral("Vorname"), vorname}};
            recPferd fohlen;
            fohlen.name = QStringLiteral("Fohlen");
            e.pferde = {fohlen};
            const TSchnellGespeichert g = speichereSchnelleingabe(e);
            if (g.pferdIds.size() != 1)
                return {0, 0};
            return {g.pferdIds.first(), g.besitzerId};
        }
        legeKundenAn(kKunde, name, vorname);
        if (weg == QLatin1String("Schnelleingabe frei")) {
            TSchnellAuftragEingabe e;
            e.kundeAusListe = true;
            e.kundeId = kKunde;
            e.tierAusListe = true;
            e.tierId = 1;
            e.mitBehandlung = false;
            e.mitAuftrag = false;
            return {speichereSchnellAuftrag(e).pferdId, kKunde};
        }
        if (weg == QLatin1String("neues Pferd")) {
            TfrmPferdNeu d;
            d.nBesitzer = kKunde;
            d.show();
            kind<QLineEdit>(&d, "editPName")->setText(QStringLiteral("Fohlen"));
            kind<QPushButton>(&d, "btnOk")->click();
            return {d.nNeuesPferd, kKunde};
        }
        TfrmPferde* f = oeffnePferdeFenster();
        if (weg == QLatin1String("N")) {
            QSignalSpy neu(f, &TfrmPferde::pferdMitBesitzerVerbunden);
            f->neuesPferdFuer(kKunde, name);
            kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Fohlen"));
            f->speicherePferd();
            return {neu.isEmpty() ? 0 : neu.first().first().toInt(), kKunde};
        }
        f->zeigePferd(1);
        if (!mitbesitzer.isEmpty()) {
            legeKundenAn(9, mitbesitzer.section(QLatin1Char('|'), 0, 0), mitbesitzer.section(QLatin1Char('|'), 1));
            plus(f, 9);
        }
        if (weg == QLatin1String("+"))
            plus(f, kKunde);
        else
            kind<QToolButton>(f, "btnBesitzerNeu")->click();
        return {1, kKunde};
    }

private Q_SLOTS:
    void init()
    {
        m_dialoge = bereitePferdeTestVor(m_ordner, m_tabs);
        oeffneKleinePferdeDb(m_ordner);
        DBase->setzeJournal(true);
        registriereDialog(QStringLiteral("BesitzerNeu"), TModul::Frei, [](QWidget*, int, const QString&) { return kKunde; });
    }
    void cleanup()
    {
        leereRegister();
        schliessePferdeFensterTest();
    }

    // Linked by each route, the horse shows the customer's name with ", "
    // and the first name only when he has one; renamed, it shows the new
    // name, a first name added or not. Beside a co-owner of the same name
    // the text may name either, and it stays; beside one of another name it
    // names the customer added last, and follows him.
    void verbundenUndUmbenannt_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("neuerName");
        QTest::addColumn<QString>("neuerVorname");
        QTest::addColumn<QString>("verbunden");
        QTest::addColumn<QString>("umbenannt");
        QTest::addColumn<QString>("mitbesitzer");
        for (const char* weg : {"+", "neu", "N", "neues Pferd", "Schnelleingabe", "Schnelleingabe frei"}) {
            const QString w = QString::fromUtf8(weg);
            QTest::newRow(qPrintable(w + QStringLiteral(", mit Vorname"))) << w << "Zappa" << "Ida" << "Zappax" << "Ida" << "Zappa, Ida" << "Zappax, Ida" << "";
            QTest::newRow(qPrintable(w + QStringLiteral(", ohne Vorname"))) << w << "Zappa" << "" << "Zappax" << "" << "Zappa" << "Zappax" << "";
            QTest::newRow(qPrintable(w + QStringLiteral(", Vorname dazu"))) << w << "Quast" << "" << "Quast" << "Ida" << "Quast" << "Quast, Ida" << "";
        }
        QTest::newRow("+, Mitbesitzer gleichen Namens") << "+" << "Schulz" << "Anna" << "Schulzx" << "Anna" << "Schulz, Anna" << "Schulz, Anna" << "Schulz|Anna";
        QTest::newRow("+, Mitbesitzer gleichen Namens ohne Vorname") << "+" << "Schulz" << "" << "Schulzx" << "" << "Schulz" << "Schulz" << "Schulz|";
        QTest::newRow("+, Mitbesitzer anderen Namens") << "+" << "Schulz" << "Anna" << "Schulzx" << "Anna" << "Schulz, Anna" << "Schulzx, Anna" << "Becker|Christina";
    }
    void verbundenUndUmbenannt()
    {
        QFETCH(QString, weg);
        QFETCH(QString, name);
        QFETCH(QString, vorname);
        QFETCH(QString, neuerName);
        QFETCH(QString, neuerVorname);
        QFETCH(QString, mitbesitzer);
        const auto [pferd, kunde] = verbinde(weg, name, vorname, mitbesitzer);
        QVERIFY(pferd > 0);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = %1 AND besitzerindex = %2")
                                  .arg(pferd).arg(kunde)),
                 qint64(1));
        QTEST(adresse(pferd), "verbunden");
        benenneUm(kunde, neuerName, neuerVorname);
        QTEST(adresse(pferd), "umbenannt");
    }

    // Texts stored by other hands: the upgrade's form without ", " on a
    // horse without main owner, a name followed by ", " as earlier saves
    // wrote it, the same text on a horse of another customer. The rename
    // follows every text that names the customer on his horses, and only
    // those. The main owner's column does not outweigh a co-owner whose
    // name the text is ("+" wrote it, and left the column): horse 4 beside
    // the other "Zappa", horse 6 beside "Brandt, Claudia".
    void umbenennenFindetJedeForm()
    {
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, papierkorb) VALUES (8, 'Zappa', NULL, 0), (9, 'Zappa', '', 0);"
            "UPDATE pferd SET adresse = 'Zappa', idAdresse = NULL WHERE id = 1;"
            "UPDATE pferd SET adresse = 'Zappa, ', idAdresse = NULL WHERE id = 2;"
            "UPDATE pferd SET adresse = 'Zappa', idAdresse = NULL WHERE id = 3;"
            "UPDATE pferd SET adresse = 'Zappa', idAdresse = 8 WHERE id = 4;"
            "UPDATE pferd SET adresse = 'Brandt, Claudia', idAdresse = 8 WHERE id = 6;"
            "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (10, 1, 8), (11, 2, 8), (12, 3, 9),"
            " (13, 4, 8), (14, 4, 9), (15, 6, 8);"));
        benenneUm(8, QStringLiteral("Zappax"), {});
        QCOMPARE(adresse(1), QStringLiteral("Zappax"));
        QCOMPARE(adresse(2), QStringLiteral("Zappax"));
        QCOMPARE(adresse(3), QStringLiteral("Zappa"));
        QCOMPARE(adresse(4), QStringLiteral("Zappa"));
        QCOMPARE(adresse(6), QStringLiteral("Brandt, Claudia"));
    }

    // A deactivated first owner: the owners list shows "(d) ", the horse's
    // text never; after "+" and "-" the save writes the first owner of the
    // list, and his rename reaches the horse.
    void deaktivierterErsterBesitzer()
    {
        legeKundenAn(10, QStringLiteral("Albers"), QStringLiteral("Anna"), true);
        legeKundenAn(11, QStringLiteral("Becker"), QStringLiteral("Christina"));
        TfrmPferde* f = zeigePferdMit({10}, QStringLiteral("Albers, Anna"));
        QCOMPARE(kind<QTreeWidget>(f, "lstvBesitzer")->topLevelItem(0)->text(2), QStringLiteral("(d) Albers, Anna"));
        plus(f, 11);
        QCOMPARE(adresse(1), QStringLiteral("Becker, Christina"));
        minus(f, 11);
        QCOMPARE(adresse(1), QStringLiteral("Becker, Christina"));
        QVERIFY(f->speicherePferd());
        QCOMPARE(adresse(1), QStringLiteral("Albers, Anna"));
        benenneUm(10, QStringLiteral("Albers-Kamp"), QStringLiteral("Anna"));
        QCOMPARE(adresse(1), QStringLiteral("Albers-Kamp, Anna"));
        QVERIFY(!journal().contains(QLatin1String("(d) ")));
    }

    // Add, remove, save: the text names the first owner again, compared with
    // what the row holds at the save, not with what the window loaded.
    void hinzuWegSpeichern()
    {
        legeKundenAn(9, QStringLiteral("Dittmer"), QStringLiteral("Dora"));
        legeKundenAn(11, QStringLiteral("Becker"), QStringLiteral("Christina"));
        TfrmPferde* f = zeigePferdMit({9}, QStringLiteral("Dittmer, Dora"));
        plus(f, 11);
        // The window shows the stored horse again once the dialog is gone.
        QTest::qWait(400);
        minus(f, 11);
        QTest::qWait(400);
        QCOMPARE(adresse(1), QStringLiteral("Becker, Christina"));
        kind<QLineEdit>(f, "editGewicht")->setText(QStringLiteral("624"));
        QVERIFY(f->speicherePferd());
        QCOMPARE(feld(QStringLiteral("SELECT gewicht || '|' || adresse FROM pferd WHERE id = 1")),
                 QStringLiteral("624.0|Dittmer, Dora"));
    }

    // Owners left as they were: a save of the weight writes the weight only,
    // and the text another owner's "+" put there stays.
    void gewichtAlleinLaesstDenText()
    {
        legeKundenAn(9, QStringLiteral("Dittmer"), QStringLiteral("Dora"));
        legeKundenAn(11, QStringLiteral("Zimmer"), QStringLiteral("Zoe"));
        TfrmPferde* f = zeigePferdMit({9, 11}, QStringLiteral("Zimmer, Zoe"));
        const qsizetype vorher = journal().size();
        kind<QLineEdit>(f, "editGewicht")->setText(QStringLiteral("624"));
        QVERIFY(f->speicherePferd());
        const QString geschrieben = journal().mid(vorher);
        QVERIFY2(geschrieben.contains(QLatin1String("gewicht")), qPrintable(geschrieben));
        QVERIFY2(!geschrieben.contains(QLatin1String("adresse")), qPrintable(geschrieben));
        QCOMPARE(adresse(1), QStringLiteral("Zimmer, Zoe"));
    }

    // The choose mode of the horses window links the horse it is given and
    // leaves the text of its owner.
    void auswahlVerbindetNur()
    {
        DBase->fuehreSkriptAus(QStringLiteral("UPDATE pferd SET adresse = 'Schulz, Anke' WHERE id = 3;"));
        legeKundenAn(kKunde, QStringLiteral("Ahrens"), QStringLiteral("Elke"));
        TfrmPferde* f = oeffnePferdeFenster();
        QSignalSpy verbunden(f, &TfrmPferde::pferdMitBesitzerVerbunden);
        f->waehlePferdFuer(kKunde, QStringLiteral("Ahrens, Elke"));
        const qsizetype vorher = journal().size();
        klickeZeile(f->liste(), zeileVon(f->liste(), 3));
        QCOMPARE(verbunden.size(), 1);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = 3 AND besitzerindex = 8")),
                 qint64(1));
        QCOMPARE(adresse(3), QStringLiteral("Schulz, Anke"));
        QVERIFY(!journal().mid(vorher).contains(QLatin1String("adresse")));
        QTRY_VERIFY(!frmPferde);
    }
};

TARNISEL_TEST_MAIN(TestBesitzerText)
#include "tst_besitzertext.moc"
