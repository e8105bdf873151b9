// Archives of one file: what the program writes unpacks to the same bytes,
// and an archive from outside that is not one plain file is refused with a
// reason instead of being half read.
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
        zip_source_t* q = zip_source_buffer(z, daten.constData(), zip_uint64_t(daten.size()), 0);
        if (name.endsWith(QLatin1Char('/')))
            zip_dir_add(z, name.toUtf8().constData(), 0);
        else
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
};

TARNISEL_TEST_MAIN(TestZip)
#include "tst_zip.moc"
