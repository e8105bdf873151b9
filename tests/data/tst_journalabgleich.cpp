// The journal carries every change: a scripted session on copy A of the 8.8
// database with the journal on, then A's journal replayed on a pristine copy
// B, leaves every table of both equal, row by row, ids and values.
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uDB_Help.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uJournalMarken.h"
#include "uSchema.h"

#include <QRandomGenerator>

namespace {

// The texts put apostrophes, double quotes, "+!" runs, separators, printf-style percent markers,
// CR LF and LF breaks, non-ASCII and astral characters, column names, an SQL statement, edge
// blanks and a null string into the journal. Callers index it modulo its 13 entries.
const QStringList kTexte = {QStringLiteral("Müller"),
                            QStringLiteral("O'Brien"),
                            QStringLiteral("\"Hufschmiede\" & Söhne"),
                            QStringLiteral("a+!b +! '+!'"),
                            QStringLiteral("x; y, z"),
                            QStringLiteral("100%s %d 5% WHERE rowid=%d"),
                            QStringLiteral("Zeile 1\r\nZeile 2\nZeile 3"),
                            QStringLiteral("Größe ÄÖÜ äöü ß € „“ 漢字 \U0001F434"),
                            QStringLiteral("Name"),
                            QStringLiteral("id"),
                            QStringLiteral("DELETE FROM besitzer"),
                            QStringLiteral("  Blanks  "),
                            QString()};

}  // namespace

class TestJournalAbgleich : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // fuegeEin gets only the table and key column, so the fields and values go through the globals
    // sFelder and sWerte, which must be set just before the call. The six "%s"-separated names
    // match the six comma-joined values. The new id is returned.
    int neuerBesitzer(TDBase& db, const QString& name, const QString& vorname, const QString& ort, double geburt)
    {
        sFelder = QStringLiteral("Name%s Vorname%s Ort%s geburtstag%s erstelltam%s erstelltvon");
        sWerte = sqlText(name) + QStringLiteral(", ") + sqlText(vorname) + QStringLiteral(", ") + sqlText(ort) +
                 QStringLiteral(", ") + floatZuSql(geburt) + QStringLiteral(", ") + floatZuSql(45000.25) +
                 QStringLiteral(", ") + sqlText(QStringLiteral("test"));
        sWerte = maskeZuAnfzPaar(sWerte);
        return db.fuegeEin(QStringLiteral("besitzer"), QStringLiteral("id"));
    }

    int neuerArtikel(TDBase& db, const QString& bezeichnung, double preis)
    {
        // the classic form: texts collected with the mask
        sFelder = QStringLiteral("Nr%s Bezeichnung%s VKPreis1%s MwSt%s Lagerbestand");
        // The text is quoted by hand with anfzMaskieren and numbers use floatZuSqlPunkt, unlike
        // the sqlText/floatZuSql path in neuerBesitzer, so both literal builders reach the
        // journal.
        sWerte = QStringLiteral("'A-1', '") + anfzMaskieren(bezeichnung) + QStringLiteral("', ") +
                 floatZuSqlPunkt(preis) + QStringLiteral(", 19, ") + floatZuSqlPunkt(2.5);
        sWerte = maskeZuAnfzPaar(sWerte);
        return db.fuegeEin(QStringLiteral("Artikel"), QStringLiteral("id"));
    }

    bool aendereArtikel(TDBase& db, int id, const QString& bezeichnung, double preis)
    {
        sFelder = QStringLiteral("Nr%s Bezeichnung%s VKPreis1%s MwSt%s Lagerbestand");
        sWerte = QStringLiteral("'A-1', ") + sqlText(bezeichnung) + QStringLiteral(", ") + floatZuSqlPunkt(preis) +
                 QStringLiteral(", 19, ") + floatZuSqlPunkt(2.5);
        // The extra "%s" gives the last field a placeholder too. After the replace the template
        // reads "Nr=%s Bezeichnung=%s VKPreis1=%s MwSt=%s Lagerbestand=%s", five slots for the
        // five values in sWerte, which fuelleVorlage fills in.
        QString vorlage = sFelder + QStringLiteral("%s");
        vorlage.replace(QLatin1String("%s"), QLatin1String("=%s"));
        const QString set = fuelleVorlage(vorlage, sWerte);
        // The logged update also gets the table, row id and key column, and sFelder/sWerte stay
        // set for it. It returns whether it succeeded.
        return db.fuehreUpdateAus(QStringLiteral("UPDATE Artikel SET %1 WHERE id=%2").arg(set).arg(id),
                                  QStringLiteral("Artikel"), id, QStringLiteral("id"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // This must match the computer id passed to erzeugeLeereDatenbankDatei below.
        sRechnerID = QStringLiteral("RECHNERA");
    }
    void cleanup()
    {
        // Closes the global database and clears the id base, so the next test starts with neither.
        DBase.reset();
        nIdBasis = 0;
    }

    void replayGibtGleicheTabellen()
    {
        const QString a = m_dir.filePath(QStringLiteral("a.db3"));
        const QString b = m_dir.filePath(QStringLiteral("b.db3"));
        erzeugeLeereDatenbankDatei(a, {QStringLiteral("8.8.0.0"), QStringLiteral("test"), QStringLiteral("RECHNERA"),
                                       QDateTime(QDate(2024, 1, 2), QTime(3, 4))});
        // QFile::copy does not overwrite, so a leftover b.db3 is removed first. B is then a byte
        // copy of A before any change.
        QFile::remove(b);
        QVERIFY(QFile::copy(a, b));

        DBase = std::make_unique<TDBase>(a);
        TDBase& db = *DBase;
        db.setzeJournal(true);  // journal with base 0, as the login creates it
        nIdBasis = 20000000;    // then the main window reads the base
        // A fixed seed makes the records picked for copying the same in every run.
        QRandomGenerator zufall(4711);

        QList<int> besitzer, artikel, notizen;
        for (int i = 0; i < 40; ++i) {
            // Appending i keeps names distinct, although kTexte repeats every 13 rounds.
            const QString name = kTexte[i % kTexte.size()] + QString::number(i);
            const QString vorname = kTexte[(i * 7 + 3) % kTexte.size()];
            besitzer << neuerBesitzer(db, name, vorname, kTexte[(i + 5) % kTexte.size()], 30000 + i * 17.5);
            artikel << neuerArtikel(db, kTexte[(i * 3) % kTexte.size()], 10 + i * 0.1);
            // notes with multi-line texts, inside one transaction with an inner rollback
            TTransaktion tr(db);
            // The raw INSERT goes in with its table and key column, and the new nID is returned.
            // The two-argument arg fills %2 (the note text with CR LF) and %3 (the date).
            const int n = db.fuegeEinSql(QStringLiteral("INSERT INTO notizen (tabelle, tabelle_id, bemerkung, datum) "
                                                        "VALUES ('besitzer', %1, %2, %3);")
                                             .arg(besitzer.last())
                                             .arg(sqlText(kTexte[i % kTexte.size()] + QStringLiteral("\r\nzweite Zeile")),
                                                  floatZuSqlPunkt(45000 + i)),
                                         QStringLiteral("notizen"), QStringLiteral("nID"));
            notizen << n;
            {
                TTransaktion verworfen(db);
                db.fuehreSqlAus(QStringLiteral("DELETE FROM besitzer"));
            }  // rolled back: neither change nor journal line
            // Only the note insert is committed. The inner DELETE was already discarded when
            // verworfen left scope without bestaetige.
            tr.bestaetige();
        }
        // The first id is nIdBasis + 1, so ids come from the base set after the journal was
        // switched on.
        QCOMPARE(besitzer.first(), 20000001);
        // logged updates: some unchanged (nothing journaled), some changed
        for (int i = 0; i < artikel.size(); ++i) {
            // Where i%3==0 the price equals the inserted 10+i*0.1, and where i%4==0 the text
            // equals the inserted kTexte[(i*3)%13]. For i=0, 12, 24 and 36 both match and nothing
            // changes. For i=3 the price matches but the text becomes kTexte[4] instead of
            // kTexte[9].
            const double preis = (i % 3 == 0) ? 10 + i * 0.1 : 99.95 + i;
            const QString text = (i % 4 == 0) ? kTexte[(i * 3) % kTexte.size()] : kTexte[(i + 1) % kTexte.size()];
            QVERIFY(aendereArtikel(db, artikel[i], text, preis));
        }
        // copies
        for (int i = 0; i < 10; ++i) {
            // The source row is drawn from all owners so far, and a copy may be copied again.
            // Every copy must return a positive new id.
            const int neu = db.kopiereDatensatz(QStringLiteral("besitzer"), QStringLiteral("id"), {QStringLiteral("id")},
                                                besitzer[zufall.bounded(besitzer.size())]);
            QVERIFY(neu > 0);
            besitzer << neu;
            QVERIFY(db.kopiereDatensatz(QStringLiteral("Artikel"), QStringLiteral("id"), {QStringLiteral("ID")},
                                        artikel[i]) > 0);
        }
        // plain statements, deletes and a mass change
        for (int i = 0; i < 8; ++i)
            db.fuehreSqlAus(QStringLiteral("UPDATE besitzer SET Zusatz=%1, Telefon=%2 WHERE id=%3")
                                .arg(sqlText(kTexte[i]), sqlText(QStringLiteral("0221/%1").arg(i)))
                                .arg(besitzer[i * 2]));
        // This deletes besitzer[1], [4], [7], [10], [13] and [16]. Rows 4, 10 and 16 were updated
        // just before, so replay order matters.
        for (int i = 0; i < 6; ++i)
            db.fuehreSqlAus(QStringLiteral("DELETE FROM besitzer WHERE id=%1").arg(besitzer[i * 3 + 1]));
        // Round 5's note goes, and round 6's note stays for the text check at the end.
        db.fuehreSqlAus(QStringLiteral("DELETE FROM notizen WHERE nID=%1").arg(notizen[5]));
        // The prices 99.95+i from the update loop and copies of those rows lie above 100, so one
        // statement changes many rows.
        db.fuehreSqlAus(QStringLiteral("UPDATE Artikel SET MwSt=7 WHERE VKPreis1 > 100"));
        db.fuehreSqlAus(QStringLiteral("INSERT INTO zanrede (nID, text, briefanrede) VALUES (20000001, %1, %2)")
                            .arg(sqlText(QStringLiteral("Frau Dr.")), sqlText(QStringLiteral("Sehr geehrte Frau Dr. ,\n"))));
        // a failed write leaves no line
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, db.fuehreSqlAus(QStringLiteral("UPDATE besitzer SET gibtsnicht=1")));

        // The journal path is read while A is still open, because DBase is reset next.
        const QString journal = db.journalDatei();
        const auto inhaltA = tabellenInhalt(db);
        DBase.reset();

        DBase = std::make_unique<TDBase>(b);
        // B differs before the replay, so the equality checked below comes only from the journal.
        QVERIFY(tabellenInhalt(*DBase) != inhaltA);
        nIdBasis = 30000000;  // the replaying computer's own base plays no part
        TJournalAbgleich e;
        // The replay runs silently and collects its errors in e. Each error text is shown if any
        // occurred, and the returned count must exceed 250.
        const int n = uebernehmeJournal(*DBase, journal, {.still = true}, &e);
        QVERIFY2(e.fehler == 0, qPrintable(e.fehlerTexte.join(QLatin1Char('\n'))));
        QVERIFY(!e.altesFormat);
        QVERIFY(n > 250);
        const auto inhaltB = tabellenInhalt(*DBase);
        // Table names are compared first, so a missing or extra table fails before any row
        // comparison.
        QCOMPARE(inhaltB.keys(), inhaltA.keys());
        for (auto it = inhaltA.cbegin(); it != inhaltA.cend(); ++it)
            QCOMPARE(inhaltB.value(it.key()), it.value());
        // and the texts are exactly the written ones
        auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT bemerkung FROM notizen WHERE nID=%1").arg(notizen[6]));
        // The CR LF inside the text must survive journal and replay unchanged.
        QCOMPARE(t->feld(u"bemerkung"), kTexte[6] + QStringLiteral("\r\nzweite Zeile"));
    }

    // In each row the old and new SQL literals differ as stored values even where they look alike
    // as text. For example 0.1+0.2 stores 0.30000000000000004, not 0.3. The replayed copy matches
    // only if each change was journaled.
    void geloggtesUpdateVergleichtWerteNichtTexte_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("vorher");  // SQL literal
        QTest::addColumn<QString>("nachher");
        QTest::newRow("NULL zu leer") << QStringLiteral("Zusatz") << QStringLiteral("NULL") << QStringLiteral("''");
        // Lowercase null is still SQL NULL.
        QTest::newRow("leer zu NULL") << QStringLiteral("Zusatz") << QStringLiteral("''") << QStringLiteral("null");
        QTest::newRow("'null' zu NULL") << QStringLiteral("Zusatz") << QStringLiteral("'null'") << QStringLiteral("null");
        QTest::newRow("NULL zu 'null'") << QStringLiteral("Zusatz") << QStringLiteral("NULL") << QStringLiteral("'null'");
        QTest::newRow("0.1+0.2 zu 0.3") << QStringLiteral("geburtstag") << QStringLiteral("0.1+0.2") << QStringLiteral("0.3");
        QTest::newRow("NULL zu 0") << QStringLiteral("geburtstag") << QStringLiteral("NULL") << QStringLiteral("0");
        QTest::newRow("BOM") << QStringLiteral("Zusatz") << QStringLiteral("'x'") << sqlText(QChar(0xFEFF) + QStringLiteral("x"));
    }
    void geloggtesUpdateVergleichtWerteNichtTexte()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        const QString a = m_dir.filePath(QStringLiteral("ua.db3"));
        const QString b = m_dir.filePath(QStringLiteral("ub.db3"));
        // The file names are fixed, so each data row removes the last row's databases and the
        // journal ua.sql beside ua.db3.
        for (const QString& p : {a, b, m_dir.filePath(QStringLiteral("ua.sql"))}) QFile::remove(p);
        erzeugeLeereDatenbankDatei(a, {QStringLiteral("8.8.0.0"), QStringLiteral("test"), QStringLiteral("RECHNERA"),
                                       QDateTime(QDate(2024, 1, 2), QTime(3, 4))});
        {
            TDBase db(a);
            // The start row is written without a journal and before the copy, so it lies in both A
            // and B.
            db.fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, Name, %1) VALUES (7, 'x', %2)").arg(spalte, vorher));
        }
        QVERIFY(QFile::copy(a, b));
        {
            TDBase db(a);
            db.setzeJournal(true);
            // sFelder/sWerte describe the same two assignments as the SET clause.
            sFelder = QStringLiteral("Name%s ") + spalte;
            sWerte = QStringLiteral("'x', ") + nachher;
            QVERIFY(db.fuehreUpdateAus(QStringLiteral("UPDATE besitzer SET Name='x', %1=%2 WHERE id=7").arg(spalte, nachher),
                                       QStringLiteral("besitzer"), 7, QStringLiteral("id")));
        }
        TDBase kopie(b);
        TJournalAbgleich e;
        // The journal of A is read from its name beside ua.db3.
        uebernehmeJournal(kopie, m_dir.filePath(QStringLiteral("ua.sql")), {.still = true}, &e);
        QCOMPARE(e.fehler, 0);
        TDBase original(a);
        QCOMPARE(tabellenInhalt(kopie).value(QStringLiteral("besitzer")),
                 tabellenInhalt(original).value(QStringLiteral("besitzer")));
    }
};

TARNISEL_TEST_MAIN(TestJournalAbgleich)
#include "tst_journalabgleich.moc"
