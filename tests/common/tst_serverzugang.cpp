// The server settings: the password lives in a file of its own that only the
// user may read, never in the ini; the checks of address and exchange name.
#include "TestDateien.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "uFehler.h"
#include "uIni.h"
#include "uServerZugang.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestServerZugang : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void kennwortNurFuerDenBenutzer()
    {
        const QString ordner = m_dir.path() + QLatin1Char('/');
        QCOMPARE(liesServerKennwort(ordner), QString());
        schreibeServerKennwort(ordner, QStringLiteral("Geheim ä:1"));
        const QString datei = serverKennwortDatei(ordner);
        // Mode 0600: read and write for the owner, nothing for anyone else.
        QCOMPARE(QFile::permissions(datei),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(liesServerKennwort(ordner), QStringLiteral("Geheim ä:1"));
        schreibeServerKennwort(ordner, QStringLiteral("neu"));
        QCOMPARE(liesServerKennwort(ordner), QStringLiteral("neu"));
        QVERIFY(!QFile::exists(datei + QStringLiteral(".unfertig")));

        const QString ini = m_dir.filePath(QStringLiteral("tarnisel.ini"));
        const TServerEinstellungen e{QStringLiteral("https://dav.example.org/t"), QStringLiteral("hufschmied"),
                                     QStringLiteral("MaxMüller"), QString()};
        schreibeServerEinstellungen(ini, e);
        const TServerEinstellungen gelesen = liesServerEinstellungen(ini);
        QCOMPARE(gelesen.adresse, e.adresse);
        QCOMPARE(gelesen.konto, e.konto);
        QCOMPARE(gelesen.austauschname, e.austauschname);
        QVERIFY(!liesDatei(ini).contains("neu"));
        const THttpsZugang z = serverZugang(gelesen, ordner);
        QCOMPARE(z.kennwort, QStringLiteral("neu"));

        schreibeServerKennwort(ordner, QString());
        QVERIFY(!QFile::exists(datei));
    }

    // A new password on a full disk: the message says the disk is full, in
    // the program's words, and the password so far stays whole.
    void kennwortAufVollerPlatte()
    {
        const QString ordner = m_dir.filePath(QStringLiteral("platte")) + QLatin1Char('/');
        TKleinePlatte platte(ordner);
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        schreibeServerKennwort(ordner, QStringLiteral("bisher"));
        platte.fuelle();
        QString meldung;
        try {
            schreibeServerKennwort(ordner, QStringLiteral("neues Kennwort"));
        } catch (const EFehler& e) {
            meldung = e.meldung();
        }
        const QString datei = QDir::toNativeSeparators(serverKennwortDatei(ordner));
        QVERIFY2(meldung.startsWith(QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.")
                                        .arg(datei)),
                 qPrintable(meldung));
        QCOMPARE(liesServerKennwort(ordner), QStringLiteral("bisher"));
        QVERIFY(!QFile::exists(serverKennwortDatei(ordner) + QStringLiteral(".unfertig")));
    }

    void pruefung_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fehler");  // part of the message; empty: accepted
        QTest::newRow("gut") << "https://dav.example.org/tarnisel/" << "Max Müller" << "";
        QTest::newRow("mit Port") << "https://127.0.0.1:8443" << "Firma_1" << "";
        QTest::newRow("http") << "http://dav.example.org" << "Firma" << "https://";
        QTest::newRow("ftp") << "ftp://dav.example.org" << "Firma" << "https://";
        QTest::newRow("leer") << "" << "Firma" << "https://";
        QTest::newRow("Kennwort in der Adresse") << "https://max:geheim@dav.example.org" << "Firma" << "https://";
        QTest::newRow("ohne Austauschname") << "https://dav.example.org" << "  " << "Austauschnamen";
        QTest::newRow("Schrägstrich") << "https://dav.example.org" << "a/../b" << "Schrägstriche";
        QTest::newRow("zu lang") << "https://dav.example.org" << QString(61, QLatin1Char('x')) << "60 Zeichen";
    }
    void pruefung()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, name);
        QFETCH(QString, fehler);
        const QString ergebnis = pruefeServerEinstellungen({adresse, QString(), name, QString()});
        if (fehler.isEmpty())
            QCOMPARE(ergebnis, QString());
        else
            QVERIFY2(ergebnis.contains(fehler), qPrintable(ergebnis));
    }
};

TARNISEL_TEST_MAIN(TestServerZugang)
#include "tst_serverzugang.moc"
