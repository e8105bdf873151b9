/*
 * Tests the byte decoding helpers of uKodierung.h with data-driven Qt tests. The rows expect
 * textAusBytes to read valid UTF-8 as UTF-8 and other bytes as Windows-1252; utf8ZuUtf16 and
 * istGueltigesUtf8 to agree on which bytes are UTF-8; textZuCp1252 to count each character the
 * code page lacks; and the two byte order mark helpers to strip marks in different ways. Each
 * _data slot builds a table that its paired slot reads by column name, so a column must be added
 * and fetched under the same name and type.
 */
#include "TestMain.h"
#include "uKodierung.h"

#include <vector>

class TestKodierung : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void liest_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf8") << QByteArray("T\xc3\xbcr") << QStringLiteral("Tür");
        // A lone 0xFC is not valid UTF-8, so this row expects the Windows-1252 reading.
        QTest::newRow("cp1252 umlaut") << QByteArray("T\xfcr") << QStringLiteral("Tür");
        // 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this row
        // tells the two code pages apart.
        QTest::newRow("cp1252 euro") << QByteArray("5 \x80") << QStringLiteral("5 €");
        QTest::newRow("ascii") << QByteArray("abc") << QStringLiteral("abc");
        QTest::newRow("leer") << QByteArray() << QString();
        // A file's mark is taken as the bytes' mark, whatever the rest is.
        QTest::newRow("UTF-8-Marke") << QByteArray("\xEF\xBB\xBFT\xc3\xbcr") << QStringLiteral("Tür");
        QTest::newRow("UTF-8-Marke vor Windows-1252") << QByteArray("\xEF\xBB\xBFT\xfcr") << QStringLiteral("Tür");
    }
    void liest()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(textAusBytes(bytes), text);
    }
    // Decoded and checked in one pass, by the rules of istGueltigesUtf8: each
    // kind of sequence, its edges, and the ways bytes fail to be UTF-8, also
    // behind a run of ASCII that is read eight bytes at a time.
    void utf8ZuUtf16_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");  // null: not UTF-8
        // A null QString marks a row that must be rejected; the empty row below uses a non-null
        // empty string, so empty input counts as valid UTF-8.
        const QString keins;
        QTest::newRow("leer") << QByteArray() << QStringLiteral("");
        // Thirteen bytes: one full eight-byte ASCII block followed by a tail of five.
        QTest::newRow("ASCII über 8 Bytes") << QByteArray("Hufschmied 12") << QStringLiteral("Hufschmied 12");
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << QString(QLatin1Char('a')) + QChar(0) + QLatin1Char('b');
        QTest::newRow("zwei Bytes") << QByteArray("K\xC3\xB6ln") << QStringLiteral("Köln");
        QTest::newRow("drei Bytes") << QByteArray("5 \xE2\x82\xAC") << QStringLiteral("5 €");
        QTest::newRow("vier Bytes") << QByteArray("\xF0\x9F\x90\xB4!") << QStringLiteral("\U0001F434!");
        QTest::newRow("größtes Zeichen") << QByteArray("\xF4\x8F\xBF\xBF") << QStringLiteral("\U0010FFFF");
        QTest::newRow("BOM bleibt") << QByteArray("\xEF\xBB\xBF" "A") << QString(QChar(0xFEFF)) + QLatin1Char('A');
        QTest::newRow("U+FFFD gespeichert") << QByteArray("\xEF\xBF\xBD") << QString(QChar(0xFFFD));
        QTest::newRow("U+FFFF") << QByteArray("\xEF\xBF\xBF") << QString(QChar(0xFFFF));
        // The two-byte sequence starts right after the first eight-byte block, so the switch from
        // the block path is tested.
        QTest::newRow("nach 8 ASCII") << QByteArray("abcdefgh\xC3\x9F") << QStringLiteral("abcdefghß");
        QTest::newRow("Windows-1252") << QByteArray("M\xFCller") << keins;
        QTest::newRow("Folgebyte allein") << QByteArray("abcdefgh\x80") << keins;
        QTest::newRow("abgeschnitten") << QByteArray("abc\xE2\x82") << keins;
        // Overlong forms: each encodes a character that a shorter sequence could hold, and valid
        // UTF-8 forbids that.
        QTest::newRow("zu lang 2") << QByteArray("\xC0\x80") << keins;
        QTest::newRow("zu lang 3") << QByteArray("\xE0\x9F\xBF") << keins;
        QTest::newRow("zu lang 4") << QByteArray("\xF0\x8F\xBF\xBF") << keins;
        // 0xED 0xA0 0x80 would encode U+D800, a surrogate, which UTF-8 may not carry.
        QTest::newRow("Surrogat") << QByteArray("\xED\xA0\x80") << keins;
        QTest::newRow("über U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << keins;
        QTest::newRow("F5") << QByteArray("\xF5\x80\x80\x80") << keins;
        QTest::newRow("Folgebyte fehlt") << QByteArray("\xC3" "A") << keins;
    }
    void utf8ZuUtf16()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // A UTF-8 sequence of n bytes gives at most n UTF-16 units (four bytes give two), so the
        // input size is always enough room.
        std::vector<char16_t> ziel(size_t(bytes.size()));
        const qsizetype laenge = ::utf8ZuUtf16(bytes.constData(), bytes.size(), ziel.data());
        // A negative length signals invalid input; it must match both the expected result and
        // istGueltigesUtf8.
        QCOMPARE(laenge >= 0, !text.isNull());
        QCOMPARE(istGueltigesUtf8(bytes.constData(), bytes.size()), !text.isNull());
        if (!text.isNull()) QCOMPARE(QStringView(ziel.data(), laenge), QStringView(text));
    }
    void cp1252HinUndZurueck()
    {
        const QString text = QStringLiteral("Größe ß € „Zitat“ Ω");
        // Only Ω is missing from the code page. The German quotation marks and € are in it and
        // survive the round trip.
        QCOMPARE(cp1252ZuText(textZuCp1252(text)), QStringLiteral("Größe ß € „Zitat“ ?"));
    }
    // One '?' per character the code page lacks, counted, whatever its UTF-16 length.
    void cp1252ErsetztJeZeichen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("ersetzt");
        QTest::newRow("passt") << QStringLiteral("Müller €") << QByteArray("M\xfcller \x80") << 0;
        // Ł and ź are missing from Windows-1252, but ó is in it as 0xF3, so the count is 2.
        QTest::newRow("polnisch") << QStringLiteral("Łódź") << QByteArray("?\xf3" "d?") << 2;
        // The emoji takes two UTF-16 units but yields one '?' and a count of 1.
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
        // passtInCp1252 must agree with a replacement count of zero.
        QCOMPARE(passtInCp1252(text), ersetzt == 0);
    }

    // The one helper for byte order marks: a reader of every mark gets a
    // UTF-16 file as UTF-8; a reader of UTF-8 only gets the bytes after a
    // UTF-8 mark and a UTF-16 file as it stands, told by its mark.
    void bytemarken_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("marke");
        QTest::addColumn<QByteArray>("alle");     // ohneBytemarke
        QTest::addColumn<QByteArray>("nurUtf8");  // ohneUtf8Bytemarke
        const QByteArray text("T\xc3\xbcr");
        QTest::newRow("keine") << text << int(TBytemarke::Keine) << text << text;
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + text << int(TBytemarke::Utf8) << text << text;
        // Only the first of two marks is stripped, and both helpers leave the second one in place.
        QTest::newRow("UTF-8 zweimal") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF") + text << int(TBytemarke::Utf8)
                                       << QByteArray("\xEF\xBB\xBF") + text << QByteArray("\xEF\xBB\xBF") + text;
        const QByteArray le("\xFF\xFET\0\xFC\0r\0", 8);
        const QByteArray be("\xFE\xFF\0T\0\xFC\0r", 8);
        // ohneBytemarke turns UTF-16 into the UTF-8 bytes of the same text. ohneUtf8Bytemarke
        // returns the bytes unchanged but still reports Utf16.
        QTest::newRow("UTF-16 LE") << le << int(TBytemarke::Utf16) << text << le;
        QTest::newRow("UTF-16 BE") << be << int(TBytemarke::Utf16) << text << be;
        QTest::newRow("leer") << QByteArray() << int(TBytemarke::Keine) << QByteArray() << QByteArray();
    }
    void bytemarken()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, marke);
        QFETCH(QByteArray, alle);
        QFETCH(QByteArray, nurUtf8);
        TBytemarke gefunden = TBytemarke::Keine;
        QCOMPARE(ohneBytemarke(bytes, &gefunden), alle);
        QCOMPARE(int(gefunden), marke);
        // The reset keeps the second helper's report from being mistaken for the first one's.
        gefunden = TBytemarke::Keine;
        QCOMPARE(ohneUtf8Bytemarke(bytes, &gefunden).toByteArray(), nurUtf8);
        QCOMPARE(int(gefunden), marke);
    }
};

TARNISEL_TEST_MAIN(TestKodierung)
#include "tst_kodierung.moc"
