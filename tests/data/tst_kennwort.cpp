// Password hashes: the stored form, the check against hashes and against
// clear texts of earlier versions, damaged values, and the rights mask.
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uGlobal.h"
#include "uKennwort.h"
#include "uRechte.h"

#include <QElapsedTimer>
#include <QRegularExpression>

class TestKennwort : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hashForm()
    {
        const QString hash = kennwortHash(QStringLiteral("Hufeisen"));
        static const QRegularExpression form(
            QStringLiteral("^\\$argon2id\\$v=19\\$m=19456,t=2,p=1\\$[A-Za-z0-9+/]{22}\\$[A-Za-z0-9+/]{43}$"));
        QVERIFY2(form.match(hash).hasMatch(), qPrintable(hash));
        QVERIFY(istKennwortHash(hash));
        // A fresh salt every time.
        QVERIFY(kennwortHash(QStringLiteral("Hufeisen")) != hash);
        // The same salt gives the same hash (the shipped databases).
        const QByteArray salz("0123456789abcdef");
        QCOMPARE(kennwortHash(QString(), salz), kennwortHash(QString(), salz));
    }

    void pruefen_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("passt");
        const QString hash = kennwortHash(QStringLiteral("Sattel 7ä'\""));
        const QString leer = kennwortHash(QString());
        QTest::newRow("Hash, richtig") << hash << "Sattel 7ä'\"" << true;
        QTest::newRow("Hash, falsch") << hash << "Sattel 7a'\"" << false;
        QTest::newRow("Hash, leer eingegeben") << hash << "" << false;
        QTest::newRow("leerer Hash, leer") << leer << "" << true;
        QTest::newRow("leerer Hash, etwas") << leer << " " << false;
        QTest::newRow("Klartext, richtig") << "alt1234" << "alt1234" << true;
        QTest::newRow("Klartext, Groß/klein") << "alt1234" << "ALT1234" << false;
        QTest::newRow("Klartext leer, leer") << "" << "" << true;
        QTest::newRow("Klartext leer, etwas") << "" << "x" << false;
        QString beschaedigt = hash;
        beschaedigt.chop(3);
        QTest::newRow("Hash gekürzt") << beschaedigt << "Sattel 7ä'\"" << false;
        QTest::newRow("Hash mit fremden Zeichen") << QString(hash).replace(QLatin1Char('$'), QLatin1Char('%'))
                                                  << "Sattel 7ä'\"" << false;
        QTest::newRow("unbrauchbare Parameter")
            << "$argon2id$v=19$m=1,t=0,p=0$c2FsdHNhbHQ$aGFzaGhhc2hoYXNo" << "x" << false;
        // A hash written by other tools with the same algorithm is understood.
        QTest::newRow("Hash eines anderen Werkzeugs")
            << "$argon2id$v=19$m=19456,t=2,p=1$AQIDAAAAAAAAAAAAAAAAAA$7XiLDFUC+kmsZJMv9KdFV4qEJ2+hc2MhJv/hW7QJyhw"
            << "" << true;
        QTest::newRow("andere Parameter")
            << QStringLiteral("$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$") + QStringLiteral("x") << "" << false;
    }
    void pruefen()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, eingabe);
        QFETCH(bool, passt);
        QCOMPARE(kennwortPasst(gespeichert, eingabe), passt);
    }

    // A stored hash carries its own parameters; one planted with parameters
    // beyond the bounds matches nothing at once, instead of making the login
    // ask for gigabytes or compute for minutes.
    void grenzenDerParameter_data()
    {
        QTest::addColumn<QString>("parameter");
        QTest::newRow("4 GiB Speicher") << "m=4194304,t=2,p=1";
        QTest::newRow("100000 Durchläufe") << "m=64,t=100000,p=1";
        QTest::newRow("255 Bahnen") << "m=65536,t=1,p=255";
        QTest::newRow("zu viel Arbeit zusammen") << "m=65536,t=10,p=1";
        QTest::newRow("Speicher unter dem Mindestmaß") << "m=8,t=2,p=4";
    }
    void grenzenDerParameter()
    {
        QFETCH(QString, parameter);
        const QString salzUndHash = QStringLiteral("$AQIDAAAAAAAAAAAAAAAAAA$7XiLDFUC+kmsZJMv9KdFV4qEJ2+hc2MhJv/hW7QJyhw");
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!kennwortPasst(QStringLiteral("$argon2id$v=19$") + parameter + salzUndHash, QString()));
        QVERIFY2(uhr.elapsed() < 500, qPrintable(QString::number(uhr.elapsed())));
    }

    // Half of a character (an unpaired surrogate) would reach the hash as
    // "?": such a password is refused, never matched.
    void halbesZeichen()
    {
        const QString halb = QStringLiteral("Hufeisen") + QChar(0xD800);
        QVERIFY(!istGueltigesKennwort(halb));
        QVERIFY(!istGueltigesKennwort(QStringLiteral("Hufeisen") + QChar(0xDC00) + QChar(0xD800)));
        QVERIFY(istGueltigesKennwort(QStringLiteral("Hufeisen 🐴")));
        QVERIFY(!kennwortPasst(kennwortHash(QStringLiteral("Hufeisen?")), halb));
        QVERIFY(!kennwortPasst(QStringLiteral("Hufeisen?"), halb));
        QVERIFY(kennwortPasst(kennwortHash(QStringLiteral("Hufeisen 🐴")), QStringLiteral("Hufeisen 🐴")));
        QVERIFY_THROWS_EXCEPTION(EFehler, kennwortHash(halb));
    }

    // The check begun ahead (the start's main account) answers only for the
    // very value it read: a row changed meanwhile, another input, a clear
    // text or a missing row or file are checked afresh, never with its result.
    void vorabPruefung_data()
    {
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<QString>("vorher");  // the row before the check begins; "*" keeps the shipped hash
        QTest::addColumn<QString>("danach");  // the row changed meanwhile; "*" keeps it
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("dateiDa");
        QTest::addColumn<bool>("passt");
        const QString neu = kennwortHash(QStringLiteral("Hufnagel"));
        QTest::newRow("unverändert") << sHauptkonto << "*" << "*" << "" << true << true;
        QTest::newRow("Zeile geändert") << sHauptkonto << "*" << neu << "" << true << false;
        QTest::newRow("Zeile geändert, neues Kennwort") << sHauptkonto << "*" << neu << "Hufnagel" << true << true;
        QTest::newRow("andere Eingabe") << sHauptkonto << "*" << "*" << "x" << true << false;
        QTest::newRow("Klartext leer") << sHauptkonto << "" << "*" << "" << true << true;
        QTest::newRow("Zeile fehlt") << "niemand" << "*" << "*" << "" << true << true;
        QTest::newRow("Datei fehlt") << sHauptkonto << "*" << "*" << "" << false << true;
    }
    void vorabPruefung()
    {
        QFETCH(QString, benutzer);
        QFETCH(QString, vorher);
        QFETCH(QString, danach);
        QFETCH(QString, eingabe);
        QFETCH(bool, dateiDa);
        QFETCH(bool, passt);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("firma.db3"));
        auto db = leereFirmenDb(datei);
        const auto setze = [&db](const QString& wert) {
            if (wert != QLatin1String("*"))
                db->fuehreSqlAus(QStringLiteral("UPDATE kennwort SET Password='%1'").arg(wert));
        };
        setze(vorher);
        beginneKennwortPruefung(dateiDa ? datei : ordner.filePath(QStringLiteral("fehlt.db3")), benutzer, QString());
        QVERIFY(istKennwortPruefungBegonnen(QString()));
        QVERIFY(!istKennwortPruefungBegonnen(QStringLiteral("x")));
        setze(danach);
        const QString gespeichert =
            db->oeffneAbfrage(QStringLiteral("SELECT Password FROM kennwort WHERE Username=?1"), {sHauptkonto})
                ->feldAlsText(u"Password");
        QCOMPARE(kennwortPasst(gespeichert, eingabe), passt);
        QCOMPARE(istKennwortPruefungBegonnen(QString()), !eingabe.isEmpty());
        // Handed out once: a second check computes, and agrees.
        QCOMPARE(kennwortPasst(gespeichert, eingabe), passt);
    }

    // The note that a stored hash is the empty password's answers the check
    // begun ahead for an empty input, for that very value only; a typed
    // password is always computed. The note is written only for a hash.
    void leeresKennwortGemerkt_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gemerkt");  // "=" notes the stored value itself
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("passt");
        const QString leer = kennwortHash(QString());
        const QString hufnagel = kennwortHash(QStringLiteral("Hufnagel"));
        QTest::newRow("gemerkt") << leer << "=" << "" << true;
        QTest::newRow("nicht gemerkt, gerechnet") << leer << "" << "" << true;
        QTest::newRow("anderer Hash gemerkt") << hufnagel << leer << "" << false;
        // Beside the hash in the same file, the note is taken as it stands.
        QTest::newRow("gemerkt, ohne Rechnung übernommen") << hufnagel << "=" << "" << true;
        QTest::newRow("getipptes Kennwort wird gerechnet") << hufnagel << "=" << "x" << false;
        QTest::newRow("getipptes Kennwort, richtig") << hufnagel << "=" << "Hufnagel" << true;
    }
    void leeresKennwortGemerkt()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, gemerkt);
        QFETCH(QString, eingabe);
        QFETCH(bool, passt);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("firma.db3"));
        auto db = leereFirmenDb(datei);
        db->fuehreSqlAus(QStringLiteral("UPDATE kennwort SET Password='%1'").arg(gespeichert));
        if (!gemerkt.isEmpty()) merkeLeeresKennwort(*db, gemerkt == QLatin1String("=") ? gespeichert : gemerkt);
        beginneKennwortPruefung(datei, sHauptkonto, eingabe);
        QCOMPARE(kennwortPasst(gespeichert, eingabe), passt);
    }

    void leeresKennwortNurAlsHash()
    {
        QTemporaryDir ordner;
        auto db = leereFirmenDb(ordner.filePath(QStringLiteral("firma.db3")));
        const auto notiz = [&db] {
            return db->oeffneAbfrage(QStringLiteral("SELECT count(*) AS n FROM sqlite_master WHERE name='_lokaleinstellungen'"))
                           ->feldAlsInt(u"n")
                       ? db->oeffneAbfrage(QStringLiteral("SELECT group_concat(wert) AS w FROM _lokaleinstellungen"))
                             ->feldAlsText(u"w")
                       : QString();
        };
        merkeLeeresKennwort(*db, QString());
        merkeLeeresKennwort(*db, QStringLiteral("alt1234"));
        QCOMPARE(notiz(), QString());
        const QString leer = kennwortHash(QString());
        merkeLeeresKennwort(*db, leer);
        merkeLeeresKennwort(*db, leer);
        QCOMPARE(notiz(), leer);
    }

    // A new database ships the main account: empty password (as a hash),
    // every right.
    void hauptkontoDerNeuenDatenbank()
    {
        QTemporaryDir ordner;
        auto db = leereFirmenDb(ordner.filePath(QStringLiteral("firma.db3")));
        auto t = db->oeffneAbfrage(QStringLiteral("SELECT Username, Password, rechte FROM kennwort"));
        QCOMPARE(t->anzahlSaetze(), 1);
        QCOMPARE(t->feldAlsText(u"Username"), sHauptkonto);
        QVERIFY(istKennwortHash(t->feldAlsText(u"Password")));
        QVERIFY(kennwortPasst(t->feldAlsText(u"Password"), QString()));
        QCOMPARE(t->feldAlsInt(u"rechte"), int(nAlleRechte));
    }

    void rechte_data()
    {
        QTest::addColumn<int>("maske");
        QTest::addColumn<QList<int>>("erlaubt");
        QTest::newRow("keine") << 0 << QList<int>{};
        QTest::newRow("alle") << 31 << QList<int>{1, 2, 4, 8, 16};
        QTest::newRow("Adressen und Abrechnung") << 10 << QList<int>{2, 8};
        QTest::newRow("nur Finanzen") << 16 << QList<int>{16};
    }
    void rechte()
    {
        QFETCH(int, maske);
        QFETCH(QList<int>, erlaubt);
        nRechte = quint16(maske);
        for (int bit : {1, 2, 4, 8, 16})
            QCOMPARE(hatRecht(TRecht(bit)), erlaubt.contains(bit));
        nRechte = 0;
    }

    void rechteAusDerTabelle()
    {
        QTemporaryDir ordner;
        auto db = leereFirmenDb(ordner.filePath(QStringLiteral("firma.db3")));
        db->fuehreSqlAus(QStringLiteral("INSERT INTO kennwort (nID, Username, rechte) VALUES (2, 'anna', 5)"));
        ladeRechte(*db, QStringLiteral("anna"));
        QCOMPARE(nRechte, quint16(5));
        ladeRechte(*db, QStringLiteral("quosk"));
        QCOMPARE(nRechte, nAlleRechte);
        ladeRechte(*db, QStringLiteral("niemand"));
        QCOMPARE(nRechte, quint16(0));
        sBenutzer = QStringLiteral("quosk");
        QVERIFY(istHauptkonto());
        sBenutzer = QStringLiteral("anna");
        QVERIFY(!istHauptkonto());
        sBenutzer.clear();
    }
};

TARNISEL_TEST_MAIN(TestKennwort)
#include "tst_kennwort.moc"
