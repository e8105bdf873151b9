#pragma once
// The cases of a stored colour drawn as a readable font colour on white
// (lesbareSchriftfarbe): white and pale greys in black, a light colour
// darkened in its own hue, a dark one as it is. Windows that draw coloured
// names share the table and the check.
#include <QColor>
#include <QString>
#include <QTest>

inline void lesbareSchriftFaelle()
{
    QTest::addColumn<QColor>("farbe");
    QTest::addColumn<QString>("art");  // "schwarz", "dunkler", "gleich"
    QTest::newRow("weiß") << QColor(255, 255, 255) << QStringLiteral("schwarz");
    QTest::newRow("hellgrau") << QColor(230, 230, 230) << QStringLiteral("schwarz");
    QTest::newRow("hellgelb") << QColor(255, 255, 160) << QStringLiteral("dunkler");
    QTest::newRow("dunkelblau") << QColor(0, 0, 128) << QStringLiteral("gleich");
}

inline void pruefeLesbareSchrift(const QColor& schrift, const QColor& farbe, const QString& art)
{
    if (art == QLatin1String("schwarz")) {
        QCOMPARE(schrift, QColor(Qt::black));
    } else if (art == QLatin1String("gleich")) {
        QCOMPARE(schrift, farbe);
    } else {
        QVERIFY2(schrift.lightness() < 150, qPrintable(schrift.name()));
        QVERIFY2(qAbs(schrift.hslHue() - farbe.hslHue()) <= 2, qPrintable(schrift.name()));
    }
}
