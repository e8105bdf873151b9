#include "TestMain.h"
#include "uKodierung.h"

class TestKodierung : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void liest_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf8") << QByteArray("T\xc3\xbcr") << QStringLiteral("Tür");
        QTest::newRow("cp1252 umlaut") << QByteArray("T\xfcr") << QStringLiteral("Tür");
        QTest::newRow("cp1252 euro") << QByteArray("5 \x80") << QStringLiteral("5 €");
        QTest::newRow("ascii") << QByteArray("abc") << QStringLiteral("abc");
        QTest::newRow("leer") << QByteArray() << QString();
    }
    void liest()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(textAusBytes(bytes), text);
    }
    void cp1252HinUndZurueck()
    {
        const QString text = QStringLiteral("Größe ß € „Zitat“ Ω");
        QCOMPARE(cp1252ZuText(textZuCp1252(text)), QStringLiteral("Größe ß € „Zitat“ ?"));
    }
    // One '?' per character the code page lacks, counted, whatever its UTF-16 length.
    void cp1252ErsetztJeZeichen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("ersetzt");
        QTest::newRow("passt") << QStringLiteral("Müller €") << QByteArray("M\xfcller \x80") << 0;
        QTest::newRow("polnisch") << QStringLiteral("Łódź") << QByteArray("?\xf3" "d?") << 2;
        QTest::newRow("emoji") << QStringLiteral("A\U0001F434B") << QByteArray("A?B") << 1;
        QTest::newRow("leer") << QString() << QByteArray() << 0;
    }
    void cp1252ErsetztJeZeichen()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(int, ersetzt);
        qsizetype gezaehlt = 0;
        QCOMPARE(textZuCp1252(text, &gezaehlt), bytes);
        QCOMPARE(gezaehlt, qsizetype(ersetzt));
        QCOMPARE(passtInCp1252(text), ersetzt == 0);
    }
};

TARNISEL_TEST_MAIN(TestKodierung)
#include "tst_kodierung.moc"
