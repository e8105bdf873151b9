// The hoof protocol's services: the encoding of the hooves, the row written
// and read back, the template, and the links a new protocol makes to where
// it was opened from.
#include "PferdTestHilfe.h"
#include "TestMain.h"
#include "hufprotokollU.h"
#include "uDB.h"

#include <QTemporaryDir>

// m_ordner lives as long as the test object and holds the database file that init opens for each
// test.
class TestHufprotokoll : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // A protocol for horse 1 with VL and HR marked and both of those hooves filled; the quotes,
    // the comma in 12,5, the ü and the CRLF in the remark check that text comes back unchanged.
    THufprotokoll beispiel() const
    {
        THufprotokoll p;
        p.pferd = 1;
        p.datum = tag(2025, 3, 5);
        p.ppnName = QStringLiteral("DE 431310000123");
        p.tierart = QStringLiteral("Pferd");
        p.geschlecht = QStringLiteral("Stute");
        p.alter = QStringLiteral("9");
        p.behandlung = QStringLiteral("Beschlag \"rundum\"");
        p.diagnose = QStringLiteral("Zehe lang, Trachten untergeschoben");
        p.mitarbeiter = 3;
        p.hufe = hufVL | hufHR;
        // huf[0] is VL and huf[3] HR, as the column checks in schreibenUndLesen show.
        p.huf[0] = {QStringLiteral("52"), QStringLiteral("12,5"), QStringLiteral("leicht"), QStringLiteral("gut"),
                    QStringLiteral("5"), QStringLiteral("Rundeisen")};
        p.huf[3] = {QStringLiteral("54"), QStringLiteral("12"), QString(), QStringLiteral("brüchig"),
                    QStringLiteral("4"), QStringLiteral("Steckstollen")};
        p.bemerkung = QStringLiteral("Zeile 1\r\nZeile 2");
        return p;
    }

private Q_SLOTS:
    void init()
    {
        // Order 30 has lines for horse 1 at 45721.5 and 45722 and for horse 2 at 45721;
        // appointment 50 belongs to order 30 and 51 to none; cash entry 60 has horse 1 lines at
        // 45721 and 45700. These are the rows the origin tests link or leave alone.
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO pferd (id, name, papierkorb) VALUES (1, 'Bella', 0), (2, 'Max', 0);"
            "INSERT INTO auftrag (id, besitzerindex, papierkorb) VALUES (30, 7, 0);"
            "INSERT INTO vbauftragpferd (nid, nauftragindex, npferdindex, termin, nhufprotokoll) VALUES "
            "(1, 30, 1, 45721.5, 0), (2, 30, 1, 45722, 0), (3, 30, 2, 45721, 0);"
            "INSERT INTO termine (id, nvorgang, nhufprotokoll) VALUES (50, 30, 0), (51, 0, 0);"
            "INSERT INTO kasse (id, besitzerindex) VALUES (60, 7);"
            "INSERT INTO vbkassepferd (nid, nkasseindex, npferdindex, termin, nhufprotokoll) VALUES "
            "(1, 60, 1, 45721, 0), (2, 60, 1, 45700, 0);"));
    }
    void cleanup() { DBase.reset(); }

    void hufKodierung_data()
    {
        QTest::addColumn<int>("hufe");
        QTest::addColumn<int>("gespeichert");
        // Each marked hoof lowers the stored value from 255: none gives 255, VL alone 254, HR
        // alone 247, all four 240.
        QTest::newRow("alle vier") << int(hufAlle) << 240;
        QTest::newRow("keiner") << 0 << 255;
        QTest::newRow("VL allein") << int(hufVL) << 254;
        QTest::newRow("VR und HL") << int(hufVR | hufHL) << 249;
        QTest::newRow("HR allein") << int(hufHR) << 247;
    }
    void hufKodierung()
    {
        QFETCH(int, hufe);
        QFETCH(int, gespeichert);
        // The mapping is checked both ways, so every stored value here decodes back to its mask.
        QCOMPARE(hufeZuWert(hufe), gespeichert);
        QCOMPARE(wertZuHufe(gespeichert), hufe);
    }

    // Rows from before the column existed hold 0: VL alone.
    void alteZeileNurVL()
    {
        QCOMPARE(wertZuHufe(0), int(hufVL));
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO verbindbeschlag (id, pferdindex, datum, edit_huf1_4) VALUES (9, 1, 45000, 0);"));
        // A loaded old row therefore shows VL marked, not no hoof at all.
        QCOMPARE(ladeHufprotokoll(*DBase, 9)->hufe, int(hufVL));
    }

    void schreibenUndLesen()
    {
        THufprotokoll p = beispiel();
        schreibeHufprotokoll(*DBase, p);
        // The write hands the new id back through the passed object.
        QVERIFY(p.id > 0);
        // VL and HR together are stored as 246.
        QCOMPARE(feld(QStringLiteral("SELECT edit_huf1_4 FROM verbindbeschlag")), QStringLiteral("246"));
        QCOMPARE(feld(QStringLiteral("SELECT eisenart_hr FROM verbindbeschlag")), QStringLiteral("Steckstollen"));
        // VL's value sits in zehenwandwinkel while HR has its own zw_hr column.
        QCOMPARE(feld(QStringLiteral("SELECT zehenwandwinkel || '/' || zw_hr FROM verbindbeschlag")), QStringLiteral("52/54"));
        QCOMPARE(feld(QStringLiteral("SELECT id_mit FROM verbindbeschlag")), QStringLiteral("3"));
        const auto gelesen = ladeHufprotokoll(*DBase, p.id);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->behandlung, p.behandlung);
        QCOMPARE(gelesen->diagnose, p.diagnose);
        QCOMPARE(gelesen->bemerkung, p.bemerkung);
        QCOMPARE(gelesen->hufe, p.hufe);
        QCOMPARE(gelesen->huf[3].hornqualitaet, QStringLiteral("brüchig"));
        QCOMPARE(gelesen->huf[0].hufbreite, QStringLiteral("12,5"));
        // A second write changes the stored row, never a new one.
        THufprotokoll geaendert = *gelesen;
        geaendert.huf[1].eisenart = QStringLiteral("Hufschuh");
        // gelesen carries the stored id, so this write targets the same row.
        schreibeHufprotokoll(*DBase, geaendert);
        QCOMPARE(feld(QStringLiteral("SELECT COUNT(*) || ':' || eisenart_vr FROM verbindbeschlag")), QStringLiteral("1:Hufschuh"));
    }

    // A protocol written back as it was read changes nothing: an old row's
    // empty fields stay NULL and its hoof mark 0 stays 0; a field changed is
    // the one column written.
    void unveraendertBleibtDieZeile()
    {
        // An old-style row with only id, horse, date and a hoof mark of 0 set.
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO verbindbeschlag (id, pferdindex, datum, edit_huf1_4) VALUES (9, 1, 45000, 0);"));
        const QString zeile = QStringLiteral("SELECT quote(edit_huf1_4) || quote(behandlung) || quote(bemerkung) || quote([alter]) "
                                             "|| quote(eisenart_hr) FROM verbindbeschlag WHERE id = 9");
        const QString vorher = feld(zeile);
        THufprotokoll p = *ladeHufprotokoll(*DBase, 9);
        schreibeHufprotokoll(*DBase, p);
        QCOMPARE(feld(zeile), vorher);
        p.bemerkung = QStringLiteral("Eisen abgenommen");
        schreibeHufprotokoll(*DBase, p);
        // Only the remark changed; the other quoted columns are still 0 and NULL.
        QCOMPARE(feld(zeile), QStringLiteral("0NULL'Eisen abgenommen'NULLNULL"));
    }

    // The newest protocol is the template: every field but the id and the dates.
    void vorlage()
    {
        THufprotokoll alt = beispiel();
        // The older protocol is dated 1 December 2024 and the newer keeps the 5 March 2025 of
        // beispiel, so the newer one counts as newest.
        alt.datum = tag(2024, 12, 1);
        alt.naechsterTermin = tag(2025, 1, 12, 8);
        schreibeHufprotokoll(*DBase, alt);
        THufprotokoll neuer = beispiel();
        neuer.datumBis = tag(2025, 3, 6);
        neuer.naechsterTermin = tag(2025, 4, 16, 9);
        schreibeHufprotokoll(*DBase, neuer);
        QCOMPARE(neuestesHufprotokoll(*DBase, 1), neuer.id);
        // Horse 2 has no protocol, which gives 0.
        QCOMPARE(neuestesHufprotokoll(*DBase, 2), qint64(0));
        // The template is built from what was stored, not from the object in memory.
        const THufprotokoll v = alsVorlage(*ladeHufprotokoll(*DBase, neuer.id));
        QCOMPARE(v.id, qint64(0));
        QCOMPARE(v.datum, 0.0);
        QCOMPARE(v.datumBis, 0.0);
        QCOMPARE(v.naechsterTermin, 0.0);
        QCOMPARE(v.huf[3].eisenart, neuer.huf[3].eisenart);
        QCOMPARE(v.ppnName, neuer.ppnName);
        QCOMPARE(v.mitarbeiter, neuer.mitarbeiter);
        QCOMPARE(v.hufe, neuer.hufe);
    }

    // Opened from an order: the horse's line on the protocol's day (whatever
    // its time of day) is linked, the order and its appointments too; the
    // line of another day and another horse's line are not.
    void herkunftVorgang()
    {
        THufprotokoll p = beispiel();
        p.datum = 45721;
        schreibeHufprotokoll(*DBase, p);
        // The origin is given as kind;id.
        verknuepfeHufprotokoll(*DBase, p, QStringLiteral("vorgang;30"));
        const QString id = QString::number(p.id);
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(nhufprotokoll) FROM (SELECT nhufprotokoll FROM vbauftragpferd ORDER BY nid)")),
                 id + QStringLiteral(",0,0"));
        QCOMPARE(feld(QStringLiteral("SELECT auftragindex FROM verbindbeschlag")), QStringLiteral("30"));
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(nhufprotokoll) FROM (SELECT nhufprotokoll FROM termine ORDER BY id)")),
                 id + QStringLiteral(",0"));
    }

    void herkunftAndere_data()
    {
        QTest::addColumn<QString>("herkunft");
        QTest::addColumn<QString>("abfrage");
        QTest::addColumn<QString>("erwartet");
        // Opened from the horse itself, no order is recorded, which shows as -1.
        QTest::newRow("Pferd") << "pferd;" << "SELECT auftragindex FROM verbindbeschlag" << "-1";
        // Cash entry 60: only the line on the protocol's day, 45721, gets the id; the one at 45700
        // keeps 0.
        QTest::newRow("Kassenbuch") << "kassenbuch;60"
                                    << "SELECT group_concat(nhufprotokoll) FROM (SELECT nhufprotokoll FROM vbkassepferd ORDER BY nid)"
                                    << "P,0";
        // An appointment with an order links the appointment, records order 30 on the protocol and
        // links the horse's order line of that day.
        QTest::newRow("Planer mit Vorgang") << "terminplaner;50"
                                            << "SELECT (SELECT nhufprotokoll FROM termine WHERE id = 50) || '/' || "
                                               "(SELECT auftragindex FROM verbindbeschlag) || '/' || "
                                               "(SELECT nhufprotokoll FROM vbauftragpferd WHERE nid = 1)"
                                            << "P/30/P";
        // Without an order only the appointment is linked; auftragindex stays NULL.
        QTest::newRow("Planer ohne Vorgang") << "terminplaner;51"
                                             << "SELECT (SELECT nhufprotokoll FROM termine WHERE id = 51) || '/' || "
                                                "ifnull((SELECT auftragindex FROM verbindbeschlag), 'leer')"
                                             << "P/leer";
        // An unknown kind links nothing and leaves auftragindex NULL.
        QTest::newRow("unbekannt") << "irgendwo;30" << "SELECT ifnull(auftragindex, 'leer') FROM verbindbeschlag" << "leer";
    }
    void herkunftAndere()
    {
        QFETCH(QString, herkunft);
        QFETCH(QString, abfrage);
        QFETCH(QString, erwartet);
        THufprotokoll p = beispiel();
        p.datum = 45721;
        schreibeHufprotokoll(*DBase, p);
        verknuepfeHufprotokoll(*DBase, p, herkunft);
        // P in the expected text stands for the protocol's id, known only after the write.
        QCOMPARE(feld(abfrage), erwartet.replace(QLatin1Char('P'), QString::number(p.id)));
    }
};

TARNISEL_TEST_MAIN(TestHufprotokoll)
#include "tst_hufprotokoll.moc"
