/*
 * Checks that assigning a horse to a stable keeps three things in step: the horse row's stable id,
 * its stable name and its verbindstall link. Each test starts from an empty company copy holding
 * two horses and two stables.
 */
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uDB.h"
#include "uStallZuordnung.h"

#include <QTemporaryDir>

class TestStallZuordnung : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Reads a horse as "stable id|stable name|linked stable ids", for example "5|Lindenhof|5".
    // Nulls read as 0 and empty, and an unknown horse gives an empty string.
    QString zuordnung(int pferd)
    {
        const auto t = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT ifnull(idStall, 0) || '|' || ifnull(stall, '') || '|' || "
            "(SELECT ifnull(group_concat(stallindex), '') FROM verbindstall WHERE pferdindex = pferd.id) AS z "
            "FROM pferd WHERE id = ?"), {pferd});
        return t->istEnde() ? QString() : t->feldAlsText("z");
    }

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO pferd (id, name) VALUES (1, 'Bella'), (2, 'Max');"
            "INSERT INTO stall (id, name) VALUES (5, 'Lindenhof'), (6, 'Am Deich');"));
        aktualisiereTabellenOffsets(*DBase);
    }
    void cleanup() { DBase.reset(); }

    // The horse shows the stable it was put in, whatever path linked it.
    void verbindetUndSpiegelt()
    {
        speichereStallZuordnung(*DBase, 1, 5);
        QCOMPARE(zuordnung(1), QStringLiteral("5|Lindenhof|5"));
        // Choosing another stable replaces both the link and the name.
        speichereStallZuordnung(*DBase, 1, 6);
        QCOMPARE(zuordnung(1), QStringLiteral("6|Am Deich|6"));
        // Choosing the same stable again leaves a single link row.
        speichereStallZuordnung(*DBase, 1, 6);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbindstall")), qint64(1));
        QCOMPARE(zuordnung(2), QStringLiteral("0||"));
        // Stable 0 clears the id and name and deletes the link.
        speichereStallZuordnung(*DBase, 1, 0);
        QCOMPARE(zuordnung(1), QStringLiteral("0||"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbindstall")), qint64(0));
    }
};

TARNISEL_TEST_MAIN(TestStallZuordnung)
#include "tst_stallzuordnung.moc"
