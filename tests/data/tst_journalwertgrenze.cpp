// No value is lost on the way between computers: the replay runs every line
// under the length limit of a value and a row (kJournalWertGrenze), so a
// value beyond it fails as a line, counted and kept in the failed-lines file,
// and never arrives as NULL; a journaled save here refuses what the other
// computers could not take, with a message naming the field and the limit.
// The long texts and their literals are built once; each case has its own
// folder in memory.
#include "TestMain.h"
#include "TransferTestHilfe.h"
#include "uDatensatz.h"
#include "uIni.h"

#include <malloc.h>

class TestJournalWertGrenze : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{transferTestOrdner()};
    TRechner a{QStringLiteral("AAAA0001"), 10000000, {}, {}};
    TRechner b{QStringLiteral("BBBB0002"), 20000000, {}, {}};
    QString wurzel;
    // Texts of one byte a character (with a quote that the literal doubles),
    // and 17 MB in UTF-8 of 8.5 million "ü".
    QString m_15;
    QString m_17;
    QString m_17Umlaute;
    QString m_9;
    QHash<QString, QByteArray> m_literale17;  // m_17's literal by form

    static QString textVon(qsizetype bytes)
    {
        const QString muster = QStringLiteral("Huf 'vorne' links; ");
        return muster.repeated(bytes / muster.size() + 1).left(bytes);
    }
    // The literal of a value as a line writes it: a text, a blob X'…' of its
    // UTF-8 bytes, or the text in the form CAST(X'…' AS TEXT).
    static QByteArray literalVon(const QString& wert, const QString& form)
    {
        const QByteArray hex = wert.toUtf8().toHex();
        if (form == QLatin1String("blob")) return "X'" + hex + "'";
        if (form == QLatin1String("cast")) return "CAST(X'" + hex + "' AS TEXT)";
        return sqlText(wert).toUtf8();
    }
    static QString notiz(TDBase& db, int id)
    {
        auto t = db.oeffneAbfrage(QStringLiteral("SELECT notiz, notiz IS NULL AS leer FROM kunde WHERE id=?1"), {id});
        if (t->istEnde()) return QStringLiteral("<keine Zeile>");
        return t->feldAlsInt(u"leer") ? QStringLiteral("<NULL>") : t->feldAlsText(u"notiz");
    }
    // A journal of computer a with the lines above b's mark, signed or not.
    QString journalVonA(const QByteArray& zeile, bool signiert)
    {
        QByteArray j = bildeJournalKopf(a.id, a.basis, leseMarke(*b.db, a.id) + 1) + "\r\n" + zeile + "\r\n";
        if (signiert) j = signiereJournal(j, firmenSchluessel(*b.db));
        const QString pfad = wurzel + QStringLiteral("/gebaut.sql");
        schreibeDatei(pfad, j);
        return pfad;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Every case passes values of 15 to 70 MB through buffers of their
        // size, which the C library maps fresh from the system and hands back
        // when they are freed: the page faults of refilling them took two
        // thirds of the test's time. Kept in the heap, they are reused.
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        m_17 = textVon(17 * 1024 * 1024);
        m_15 = m_17.left(15 * 1024 * 1024);
        m_9 = m_17.left(9 * 1024 * 1024);
        m_17Umlaute = QString(17 * 1024 * 1024 / 2, QChar(0x00FC));
        for (const QString& form : {QStringLiteral("text"), QStringLiteral("blob"), QStringLiteral("cast")})
            m_literale17[form] = literalVon(m_17, form);
    }
    void init()
    {
        installiereTestDialoge();
        bOffsetIni = true;
        wurzel = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                QString::fromUtf8(QTest::currentDataTag()).remove(QLatin1Char(' ')));
        a.ordner = wurzel + QStringLiteral("/a");
        b.ordner = wurzel + QStringLiteral("/b");
        richteFirmaEin(wurzel, {&a, &b});
    }
    void cleanup()
    {
        a.schliesse();
        b.schliesse();
        bOffsetIni = false;
    }

    // A value of 15 MB saved on a arrives whole, as a new row and as a
    // change; one of 17 MB (which a no longer saves, so the journal is built)
    // fails as its line: counted, kept in the failed-lines file, and the
    // value b holds stays, on the signed route and under the main account's
    // override of an unsigned journal alike. A blob literal, which the engine
    // itself would run as NULL, fails the same way.
    void fremdesJournal_data()
    {
        QTest::addColumn<int>("mb");
        QTest::addColumn<bool>("aenderung");
        QTest::addColumn<bool>("signiert");
        QTest::addColumn<QString>("form");  // of the literal: text, blob or cast
        QTest::newRow("15 MB neu") << 15 << false << true << "text";
        QTest::newRow("15 MB geändert") << 15 << true << true << "text";
        QTest::newRow("15 MB Blob neu") << 15 << false << true << "blob";
        QTest::newRow("17 MB neu, gebaut") << 17 << false << true << "text";
        QTest::newRow("17 MB geändert, gebaut, ohne Signatur") << 17 << true << false << "text";
        QTest::newRow("17 MB Blob neu, gebaut") << 17 << false << true << "blob";
        QTest::newRow("17 MB CAST(X'…' AS TEXT) geändert, gebaut") << 17 << true << true << "cast";
    }
    void fremdesJournal()
    {
        QFETCH(int, mb);
        QFETCH(bool, aenderung);
        QFETCH(bool, signiert);
        QFETCH(QString, form);
        const QString& wert = mb == 15 ? m_15 : m_17;
        // b holds the customer with its old note when the line changes it.
        int id = 0;
        if (aenderung) {
            TDatensatz z;
            z.setze(QStringLiteral("name"), QStringLiteral("Anna")).setze(QStringLiteral("notiz"), QStringLiteral("alt"));
            id = fuegeDatensatzEin(a.aktiv(), QStringLiteral("kunde"), QStringLiteral("id"), z);
            const QString vorher = wurzel + QStringLiteral("/vorher.sql");
            schreibeDatei(vorher, signierteJournalKopie(*a.db));
            QCOMPARE(uebernehmeFremdesJournal(b.aktiv(), vorher, false).abgelehnt, false);
            QCOMPARE(notiz(*b.db, id), QStringLiteral("alt"));
        }
        QString datei;
        if (mb == 15) {
            TDatensatz z;
            z.setze(QStringLiteral("notiz"), form == QLatin1String("blob") ? QVariant(wert.toUtf8()) : QVariant(wert));
            if (aenderung)
                QVERIFY(aendereDatensatz(a.aktiv(), QStringLiteral("kunde"), QStringLiteral("id"), id, z));
            else
                id = fuegeDatensatzEin(a.aktiv(), QStringLiteral("kunde"), QStringLiteral("id"), z);
            QVERIFY(notiz(*a.db, id) == wert);
            datei = wurzel + QStringLiteral("/a15.sql");
            schreibeDatei(datei, signierteJournalKopie(*a.db));
        } else {
            if (!aenderung) id = a.basis + 9;
            const QByteArray& literal = m_literale17[form];
            // The logged update's form, which the replay binds.
            datei = journalVonA(aenderung ? "UPDATE kunde SET notiz=" + literal + " WHERE id = " +
                                                QByteArray::number(id) + ";"
                                          : "INSERT INTO kunde ([id],[name],[notiz]) VALUES (" +
                                                QByteArray::number(id) + ",'Lang'," + literal + ");",
                                signiert);
        }
        auto& dialoge = installiereTestDialoge();
        if (!signiert) dialoge.antworten.enqueue(TAntwort::Ja);  // the main account's override
        const TJournalAbgleich e = uebernehmeFremdesJournal(b.aktiv(), datei, true, &dialogTransferFragen());
        QVERIFY2(!e.abgelehnt, qPrintable(e.meldung));
        QCOMPARE(e.unsigniert, !signiert);
        if (mb == 15) {
            QCOMPARE(e.fehler, 0);
            QVERIFY(notiz(*b.db, id) == wert);
            return;
        }
        QCOMPARE(e.fehler, 1);
        QCOMPARE(e.anzahl, 0);
        QVERIFY2(e.fehlerTexte.value(0).contains(QStringLiteral("länger als 16 MB")), qPrintable(e.fehlerTexte.value(0)));
        QCOMPARE(notiz(*b.db, id), aenderung ? QStringLiteral("alt") : QStringLiteral("<keine Zeile>"));
        QVERIFY(liesDatei(e.fehlerDateien.value(0)).contains(m_literale17[form]));
    }

    // From the stick: the line of 17 MB is named in the message with the
    // file in the journal folder that keeps it; nothing of it arrives.
    void vomStickInDieFehlerdatei()
    {
        const QString stick = wurzel + QStringLiteral("/stick");
        QDir().mkpath(stick);
        const QByteArray zeile =
            "INSERT INTO kunde ([id],[name],[notiz]) VALUES (10000009,'Lang'," + m_literale17[QStringLiteral("text")] + ");";
        QVERIFY(QFile::rename(journalVonA(zeile, true), stick + QStringLiteral("/a.sql")));
        {
            TIniDatei ini(stick + QStringLiteral("/__usb_stick.ini"));
            ini.schreibeText(QStringLiteral("Journal"), QStringLiteral("datei"), QStringLiteral("a.sql"));
        }
        auto& dialoge = installiereTestDialoge();
        zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, false));
        const QString text = dialoge.texte().join(QLatin1Char('\n'));
        const QString fehlerDatei = b.journalOrdner() + QStringLiteral("/a_fehler.sql");
        QVERIFY2(text.contains(QStringLiteral("1 Zeile konnte nicht übernommen werden; sie steht in der Datei %1:")
                                   .arg(QDir::toNativeSeparators(fehlerDatei))),
                 qPrintable(text.left(2000)));
        QVERIFY2(text.contains(QStringLiteral("länger als 16 MB")), qPrintable(text.left(2000)));
        QVERIFY(liesDatei(fehlerDatei).contains(zeile));
        QCOMPARE(zahl(*b.db, QStringLiteral("SELECT count(*) FROM kunde")), 0);
    }

    // Every journaled write refuses a value, or a row, longer than the limit
    // in UTF-8 bytes, naming the field and the limit: nothing is stored and
    // the journal and the own mark stay as they were. Without the journal
    // (an upgrade step) a write is not bounded.
    void zuLangesSpeichern_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("zaehlerIni");  // ids from tbloffset.ini: a new row is numbered by a second write
        QTest::addColumn<QString>("erwartet");  // the message's start; empty: stored
        const QString notizZuLang = QStringLiteral("Das Feld „notiz“ (Tabelle kunde) ist länger als 16 MB");
        QTest::newRow("neuer Datensatz") << "neu" << false << notizZuLang;
        QTest::newRow("neuer Datensatz, Zähler in der Ini") << "neu" << true << notizZuLang;
        QTest::newRow("Änderung, 17 MB Umlaute in UTF-8") << "aendern" << false << notizZuLang;
        QTest::newRow("zwei Felder zu 9 MB") << "zeile" << false
                                             << QStringLiteral("Der Datensatz der Tabelle kunde wäre mit dem Feld „");
        QTest::newRow("SQL-Anweisung") << "sql" << false
                                       << QStringLiteral("Das Feld „ort“ (Tabelle kunde) ist länger als 16 MB");
        QTest::newRow("ohne Journal") << "ohneJournal" << false << QString();
        // The engine would store a blob literal over the limit as NULL.
        QTest::newRow("Blob, neuer Datensatz") << "blobNeu" << false << notizZuLang;
        QTest::newRow("Kopie eines Datensatzes mit Blob") << "kopie" << false << notizZuLang;
        QTest::newRow("Text in der Form CAST(X'…' AS TEXT)") << "cast" << false << notizZuLang;
    }
    void zuLangesSpeichern()
    {
        QFETCH(QString, weg);
        QFETCH(bool, zaehlerIni);
        QFETCH(QString, erwartet);
        bOffsetIni = zaehlerIni;
        TDBase& db = a.aktiv();
        TDatensatz kurz;
        kurz.setze(QStringLiteral("name"), QStringLiteral("Anna"));
        const int id = fuegeDatensatzEin(db, QStringLiteral("kunde"), QStringLiteral("id"), kurz);
        const QByteArray journalVorher = liesDatei(a.journal());
        const qint64 markeVorher = leseMarke(db, a.id);

        QString meldung;
        try {
            TDatensatz z;
            if (weg == QLatin1String("neu")) {
                z.setze(QStringLiteral("notiz"), m_17);
                fuegeDatensatzEin(db, QStringLiteral("kunde"), QStringLiteral("id"), z);
            } else if (weg == QLatin1String("aendern")) {
                z.setze(QStringLiteral("notiz"), m_17Umlaute);
                if (!aendereDatensatz(db, QStringLiteral("kunde"), QStringLiteral("id"), id, z))
                    meldung = db.letzterFehler();
            } else if (weg == QLatin1String("zeile")) {
                z.setze(QStringLiteral("ort"), m_9).setze(QStringLiteral("notiz"), m_9);
                fuegeDatensatzEin(db, QStringLiteral("kunde"), QStringLiteral("id"), z);
            } else if (weg == QLatin1String("blobNeu")) {
                z.setze(QStringLiteral("notiz"), m_17.toUtf8());
                fuegeDatensatzEin(db, QStringLiteral("kunde"), QStringLiteral("id"), z);
            } else if (weg == QLatin1String("kopie")) {
                {
                    TJournalAus aus(db);  // unbounded: the row holds the blob
                    db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET notiz=%1 WHERE id=%2")
                                        .arg(QString::fromLatin1(m_literale17[QStringLiteral("blob")]))
                                        .arg(id));
                }
                db.kopiereDatensatz(QStringLiteral("kunde"), QStringLiteral("id"), {QStringLiteral("id")}, id);
            } else if (weg == QLatin1String("cast")) {
                // A text holding every mark the literal could stand in for its
                // line breaks is written as its UTF-8 bytes.
                QString text(1, QChar(0x00B6));
                for (char16_t c = 0xE000; c <= 0xF8FF; ++c) text += QChar(c);
                z.setze(QStringLiteral("notiz"), text + QStringLiteral("\r\n") + m_17);
                QVERIFY(sqlText(z.felder().at(0).second.toString()).startsWith(QLatin1String("CAST(X'")));
                fuegeDatensatzEin(db, QStringLiteral("kunde"), QStringLiteral("id"), z);
            } else if (weg == QLatin1String("sql")) {
                db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort=%1 WHERE id=%2").arg(sqlText(m_17)).arg(id));
            } else {
                TJournalAus aus(db);
                db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET notiz=%1 WHERE id=%2").arg(sqlText(m_17)).arg(id));
            }
        } catch (const ESQLiteException& e) {
            meldung = e.meldung();
        }
        if (erwartet.isEmpty()) {
            QVERIFY2(meldung.isEmpty(), qPrintable(meldung.left(300)));
            QVERIFY(notiz(db, id) == m_17);
            QCOMPARE(liesDatei(a.journal()), journalVorher);
            return;
        }
        QVERIFY2(meldung.startsWith(erwartet), qPrintable(meldung.left(300)));
        QVERIFY(meldung.contains(QStringLiteral("16 MB")));
        QVERIFY2(meldung.size() < 500, "the message carries no statement");
        QCOMPARE(zahl(db, QStringLiteral("SELECT count(*) FROM kunde")), 1);
        // The copied row holds its blob; every other stays as it was.
        QCOMPARE(zahl(db, QStringLiteral("SELECT count(*) FROM kunde WHERE ort IS NULL AND notiz IS NULL")),
                 weg == QLatin1String("kopie") ? 0 : 1);
        QCOMPARE(liesDatei(a.journal()), journalVorher);
        QCOMPARE(leseMarke(db, a.id), markeVorher);
    }
};

TARNISEL_TEST_MAIN(TestJournalWertGrenze)
#include "tst_journalwertgrenze.moc"
