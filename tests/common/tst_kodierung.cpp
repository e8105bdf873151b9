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
};

TARNISEL_TEST_MAIN(TestKodierung)
#include "tst_kodierung.moc"
