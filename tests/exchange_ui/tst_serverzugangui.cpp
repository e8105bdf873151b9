// The dialog "Server einrichten": what it proposes, what it refuses, that
// OK keeps the password out of the ini in a file only the user reads, and
// that a full disk is said as such.
#include "../controls/ControlsTestHilfe.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uMandant.h"
#include "ufrmServerZugang.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

// Each slot runs against a fresh main ini in m_ordner, prepared by init, so no slot sees the
// Server section or password file another slot wrote.
class TestServerZugangUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        // The password file is removed as well as the ini being renewed, because a password kept
        // by an earlier slot would make the empty-field case in einrichtenUndWiederOeffnen pass
        // for the wrong reason.
        neueHauptIni(m_ordner);
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        QFile::remove(serverKennwortDatei(sDatenPfad));
        // The dialog proposes the exchange name from these two fields with the spaces dropped:
        // "Max" and "Müller Hufbeschlag" give "MaxMüllerHufbeschlag".
        Mandant.vorname = QStringLiteral("Max");
        Mandant.name = QStringLiteral("Müller Hufbeschlag");
    }

    void einrichtenUndWiederOeffnen()
    {
        auto& dialoge = installiereTestDialoge();
        {
            TfrmServerZugang d;
            d.show();
            QCOMPARE(d.editAustauschname->text(), QStringLiteral("MaxMüllerHufbeschlag"));
            QCOMPARE(d.editKennwort->echoMode(), QLineEdit::Password);
            d.editAdresse->setText(QStringLiteral("http://dav.example.org"));
            d.editKonto->setText(QStringLiteral("hufschmied"));
            d.editKennwort->setText(QStringLiteral("Sehr-geheim-1"));
            d.btnOK->click();
            QVERIFY(d.isVisible());
            QVERIFY2(dialoge.texte().value(0).contains(QStringLiteral("https://")), qPrintable(dialoge.texte().join('\n')));
            QVERIFY(!TIniDatei(sIniDatei).hatAbschnitt(QStringLiteral("Server")));

            d.editAdresse->setText(QStringLiteral("https://dav.example.org/tarnisel"));
            // The picture is taken after the address is corrected but before the accepting OK, so
            // it shows the filled-in form.
            PRUEFE_BILD(&d, QStringLiteral("server_einrichten.png"),
                        {QStringLiteral("editAdresse"), QStringLiteral("editKonto"), QStringLiteral("editAustauschname")});
            d.btnOK->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        // The settings are read back from the ini only after the dialog's scope has closed and the
        // dialog is destroyed.
        const TServerEinstellungen e = liesServerEinstellungen(sIniDatei);
        QCOMPARE(e.adresse, QStringLiteral("https://dav.example.org/tarnisel"));
        QCOMPARE(e.konto, QStringLiteral("hufschmied"));
        QCOMPARE(e.austauschname, QStringLiteral("MaxMüllerHufbeschlag"));
        // The raw ini bytes are searched, so the password must not appear in any section or key.
        QVERIFY(!liesDatei(sIniDatei).contains("Sehr-geheim"));
        QCOMPARE(liesServerKennwort(sDatenPfad), QStringLiteral("Sehr-geheim-1"));
        // The mask keeps only the group-read and other-read bits; an empty result means only the
        // owner may read the password file.
        QCOMPARE(QFile::permissions(serverKennwortDatei(sDatenPfad)) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());

        // Renaming the company later changes nothing; an empty password field
        // keeps the stored password.
        Mandant.name = QStringLiteral("Neu");
        // The dialog is built again but never shown; the stored exchange name must win over the
        // new company name "Neu".
        TfrmServerZugang wieder;
        QCOMPARE(wieder.editAustauschname->text(), QStringLiteral("MaxMüllerHufbeschlag"));
        QCOMPARE(wieder.editKennwort->text(), QString());
        QVERIFY(!wieder.editKennwort->placeholderText().isEmpty());
        // OK with the password field left empty keeps the stored password rather than overwriting
        // it with an empty one.
        wieder.btnOK->click();
        QCOMPARE(liesServerKennwort(sDatenPfad), QStringLiteral("Sehr-geheim-1"));
    }

    // A folder or a named pipe as certificate is refused at OK, with the
    // sentence the upload would give; the dialog stays open, nothing is kept.
    void zertifikatKeineDatei_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("meldung");  // %1: the path
        QTest::newRow("Ordner") << false << "Die Datei %1 wurde nicht gefunden.";
        QTest::newRow("benannte Pipe") << true
                                       << "%1 ist eine benannte Pipe, keine Datei. Das Programm liest sie nicht: es "
                                          "müsste warten, bis ein anderes Programm in sie schreibt.";
    }
    void zertifikatKeineDatei()
    {
        QFETCH(bool, pipe);
        QFETCH(QString, meldung);
        const QString ca = m_ordner.filePath(QStringLiteral("ca.pem"));
        // Whatever an earlier row left at the path, a pipe or a folder, is removed first so that
        // mkfifo or mkdir can create it anew.
        QFile::remove(ca);
        QDir().rmdir(ca);
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(ca).constData(), 0644), 0);
        else
            QVERIFY(QDir().mkdir(ca));
        auto& dialoge = installiereTestDialoge();
        TfrmServerZugang d;
        d.show();
        d.editAdresse->setText(QStringLiteral("https://dav.example.org/tarnisel"));
        d.editKonto->setText(QStringLiteral("hufschmied"));
        d.editCADatei->setText(ca);
        d.btnOK->click();
        QVERIFY(d.isVisible());
        // Exactly one message is expected, with the path written in native separators.
        QCOMPARE(dialoge.texte(), QStringList{meldung.arg(QDir::toNativeSeparators(ca))});
        QVERIFY(!TIniDatei(sIniDatei).hatAbschnitt(QStringLiteral("Server")));
    }

    // OK with the data folder on a full disk: one box that says the disk is
    // full, the dialog stays open and the ini keeps what it held.
    void aufVollerPlatte()
    {
        const QString ordner = m_ordner.filePath(QStringLiteral("platte"));
        TKleinePlatte platte(ordner);
        // When the disk cannot be prepared, warumNicht holds the reason and the slot is skipped
        // instead of failing.
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        sDatenPfad = ordner + QLatin1Char('/');
        sIniDatei = sDatenPfad + QStringLiteral("tarnisel.ini");
        // The ini is written with known content before the disk is filled, so its bytes can be
        // compared afterwards.
        schreibeDatei(sIniDatei, "[Allgemein]\r\nSprache=deutsch\r\n");
        const QByteArray vorher = liesDatei(sIniDatei);
        platte.fuelle();
        auto& dialoge = installiereTestDialoge();
        {
            TfrmServerZugang d;
            d.show();
            d.editAdresse->setText(QStringLiteral("https://dav.example.org/tarnisel"));
            d.editKonto->setText(QStringLiteral("hufschmied"));
            d.btnOK->click();
            QVERIFY(d.isVisible());
        }
        // The full disk must produce one box only, with no second message from a later step.
        QCOMPARE(dialoge.texte().size(), 1);
        QVERIFY2(dialoge.texte()[0].startsWith(
                     QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.")
                         .arg(QDir::toNativeSeparators(sIniDatei))),
                 qPrintable(dialoge.texte()[0]));
        // Byte equality shows the failed write left the earlier ini untouched.
        QCOMPARE(liesDatei(sIniDatei), vorher);
    }
};

TARNISEL_TEST_MAIN(TestServerZugangUi)
#include "tst_serverzugangui.moc"
