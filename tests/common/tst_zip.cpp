// Archives of one file: what the program writes unpacks to the same bytes,
// and an archive from outside that is not one plain file is refused with a
// reason instead of being half read. Archives of several entries (the
// documents of a word processor) keep their entries, their order and an
// entry stored as it is.
#include "TestMain.h"
#include "uZip.h"

#include <zip.h>

namespace {

// An archive with the given entries, written by libzip directly.
QByteArray archivMit(const QList<QPair<QString, QByteArray>>& eintraege)
{
    zip_error_t fehler;
    zip_error_init(&fehler);
    zip_source_t* puffer = zip_source_buffer_create(nullptr, 0, 0, &fehler);
    zip_source_keep(puffer);
    zip_t* z = zip_open_from_source(puffer, ZIP_TRUNCATE, &fehler);
    for (const auto& [name, daten] : eintraege) {
        // A folder entry has no content: a source made for it would never be freed.
        if (name.endsWith(QLatin1Char('/'))) {
            zip_dir_add(z, name.toUtf8().constData(), 0);
            continue;
        }
        zip_source_t* q = zip_source_buffer(z, daten.constData(), zip_uint64_t(daten.size()), 0);
        zip_file_add(z, name.toUtf8().constData(), q, 0);
    }
    zip_close(z);
    zip_stat_t st;
    zip_source_stat(puffer, &st);
    zip_source_open(puffer);
    QByteArray aus(qsizetype(st.size), Qt::Uninitialized);
    zip_source_read(puffer, aus.data(), st.size);
    zip_source_close(puffer);
    zip_source_free(puffer);
    return aus;
}

}  // namespace

class TestZip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hinUndZurueck()
    {
        QByteArray journal = "Rechner-ID=AAAA0001_0;Nr=1\r\n";
        for (int i = 0; i < 2000; ++i) journal += "UPDATE kunde SET ort='Köln' WHERE id=1;\r\n";
        const QByteArray archiv = packeEinzeln(QStringLiteral("firma.sql"), journal);
        QVERIFY(archiv.startsWith("PK\x03\x04"));
        QVERIFY(archiv.size() < journal.size() / 10);  // deflated
        QString fehler;
        const auto e = entpackeEinzeln(archiv, journal.size(), &fehler);
        QVERIFY2(e, qPrintable(fehler));
        QCOMPARE(e->name, QStringLiteral("firma.sql"));
        QCOMPARE(e->daten, journal);
        QVERIFY(entpackeEinzeln(packeEinzeln(QStringLiteral("leer.sql"), {}), 0));
    }

    void abgelehnt_data()
    {
        QTest::addColumn<QByteArray>("archiv");
        QTest::addColumn<QString>("grund");
        const QByteArray gut = packeEinzeln(QStringLiteral("firma.sql"), QByteArray(5000, 'x'));
        QTest::newRow("kein Archiv") << QByteArray("<html>not found</html>") << "kein ZIP-Archiv";
        QTest::newRow("leer") << QByteArray() << "nicht genau eine Datei";
        QTest::newRow("abgeschnitten") << gut.left(gut.size() - 20) << "kein ZIP-Archiv";
        QTest::newRow("zwei Dateien") << archivMit({{"a.sql", "1"}, {"b.sql", "2"}}) << "nicht genau eine Datei";
        QTest::newRow("kein Eintrag") << archivMit({}) << "";
        QTest::newRow("Datei in Ordner") << archivMit({{"../firma.sql", "1"}}) << "in einem Ordner";
        QTest::newRow("nur ein Ordner") << archivMit({{"journal/", ""}}) << "in einem Ordner";
        QTest::newRow("zu groß") << gut << "zu groß";
    }
    void abgelehnt()
    {
        QFETCH(QByteArray, archiv);
        QFETCH(QString, grund);
        QString fehler;
        QVERIFY(!entpackeEinzeln(archiv, 4000, &fehler));
        QVERIFY2(!fehler.isEmpty(), "a refusal says why");
        QVERIFY2(fehler.contains(grund), qPrintable(fehler));
    }

    void mehrereEintraegeHinUndZurueck()
    {
        const QByteArray mime = "application/vnd.oasis.opendocument.text";
        const std::vector<TZipEintrag> eintraege = {
            {QStringLiteral("mimetype"), mime, true},
            {QStringLiteral("content.xml"), QByteArray(3000, 'c'), false},
            {QStringLiteral("META-INF/manifest.xml"), "<manifest/>", false},
            {QStringLiteral("Pictures/leer.png"), QByteArray(), false},
        };
        const QByteArray archiv = packeAlle(eintraege);
        // An OpenDocument reader finds the type at a fixed place: the first
        // entry, stored, right after its 30-byte header and its name.
        QCOMPARE(archiv.mid(30, 8 + mime.size()), QByteArray("mimetype") + mime);
        QString fehler;
        const auto gelesen = entpackeAlle(archiv, 1 << 20, 100, &fehler);
        QVERIFY2(gelesen, qPrintable(fehler));
        QCOMPARE(gelesen->size(), eintraege.size());
        for (size_t i = 0; i < eintraege.size(); ++i) {
            QCOMPARE((*gelesen)[i].name, eintraege[i].name);
            QCOMPARE((*gelesen)[i].daten, eintraege[i].daten);
        }
        QVERIFY((*gelesen)[0].ungepackt);
        QVERIFY(!(*gelesen)[1].ungepackt);
        QVERIFY(archiv.size() < 3000);  // the content was deflated
    }

    void alleOhneOrdnerEintraege()
    {
        const auto gelesen = entpackeAlle(archivMit({{"word/", ""}, {"word/document.xml", "<w/>"}}), 100);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->size(), size_t(1));
        QCOMPARE(gelesen->front().name, QStringLiteral("word/document.xml"));
    }

    void alleAbgelehnt_data()
    {
        QTest::addColumn<QByteArray>("archiv");
        QTest::addColumn<QString>("grund");
        QTest::newRow("kein Archiv") << QByteArray("PK kaputt") << "kein ZIP-Archiv";
        QTest::newRow("zusammen zu groß") << archivMit({{"a.xml", QByteArray(600, 'a')}, {"b.xml", QByteArray(600, 'b')}})
                                          << "zu groß";
        QTest::newRow("zu viele Einträge") << archivMit({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}}) << "zu viele";
    }
    void alleAbgelehnt()
    {
        QFETCH(QByteArray, archiv);
        QFETCH(QString, grund);
        QString fehler;
        QVERIFY(!entpackeAlle(archiv, 1000, 3, &fehler));
        QVERIFY2(fehler.contains(grund), qPrintable(fehler));
    }
};

TARNISEL_TEST_MAIN(TestZip)
#include "tst_zip.moc"
