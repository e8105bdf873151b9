// Files the import windows must refuse whole: a CSV file with a quote that
// never closes, a vCard file cut off inside a card, empty and binary files.
// Each gives its message in the first step, and trying to import afterwards
// leaves the database as it was. Beside them, the cards that are read with a
// fallback: the name from FN, no name at all, a birthday that is no date.
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "uDB.h"
#include "uGlobal.h"
#include "ufrmImportOutlook.h"
#include "ufrmImportText.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// A well-formed card, named through N, that stands beside a broken card in the refused files and
// opens the file of the fallback cards.
const QByteArray kGanzeKarte = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Gut;Anna;;;\r\nFN:Anna Gut\r\nEND:VCARD\r\n";

// Every customer as one text: any change to the table shows.
QString kundenStand()
{
    // Joins every row as id:name with '|', with a NULL name written as empty, so an added, removed
    // or renamed customer changes the string.
    return DBase
        ->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n, group_concat(id || ':' || IFNULL(name, ''), '|') AS alle "
                                       "FROM besitzer"))
        ->feldAlsText("alle");
}

}  // namespace

// init opens a fresh copy of the demo database in m_ordner before each test function, and cleanup
// drops it.
class TestImportDateien : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Truncates an earlier file of the same name, since several rows reuse "kontakte.vcf"; the
    // path comes back even when the file could not be opened.
    QString schreibe(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = m_ordner.filePath(name);
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(inhalt);
        return pfad;
    }

private Q_SLOTS:
    // sBenutzer marks the rows the import writes, so the fallback test can find them by
    // erstelltvon = 'importtest'.
    void init()
    {
        DBase = oeffneDemoKopie(m_ordner.path());
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        nIdBasis = 0;
        AutoDebitor = 0;
        sBenutzer = QStringLiteral("importtest");
        installiereTestDialoge();
    }
    void cleanup() { DBase.reset(); }

    // vCard picks the window that loads the file; meldung is a part that the first message must
    // contain.
    void kaputteDateienWerdenAbgelehnt_data()
    {
        QTest::addColumn<bool>("vCard");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");
        // The bytes hold NULs, so the length of 20 is given; without it the array would end at the
        // first NUL.
        const QByteArray binaer("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
        QTest::newRow("CSV mit offenem Anführungszeichen")
            << false << "kunden.csv"
            << QByteArray("Name;Vorname;Ort\r\nGut;Anna;Berlin\r\n\"Kaputt;Bernd;Hamburg\r\nNach;Carla;K\xc3\xb6ln\r\n"
                          "Auch;Dieter;Bonn\r\n")
            << "Das Anführungszeichen in Zeile 3 wird bis zum Ende der Datei nicht geschlossen";
        QTest::newRow("leere CSV-Datei") << false << "leer.csv" << QByteArray() << "ist leer.";
        // Only blank lines count as empty, like a file of zero bytes.
        QTest::newRow("CSV nur mit Leerzeilen") << false << "leer.txt" << QByteArray("\r\n\r\n") << "ist leer.";
        QTest::newRow("binäre CSV-Datei") << false << "bild.csv" << binaer << "ist keine Textdatei.";
        // The second card is named in the message by its N value, cut short as typed.
        QTest::newRow("vCard ohne END:VCARD")
            << true << "kontakte.vcf" << kGanzeKarte + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Abgeschnit\r\n"
            << "Die Karte 2 (\"Abgeschnit\") endet nicht mit END:VCARD";
        // The first card runs into the next BEGIN:VCARD; it has no N, so the message names it by
        // its FN.
        QTest::newRow("vCard von der nächsten Karte abgeschnitten")
            << true << "kontakte.vcf" << "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Halbe Karte\r\n" + kGanzeKarte
            << "Die Karte 1 (\"Halbe Karte\") endet nicht mit END:VCARD";
        QTest::newRow("leere vCard-Datei") << true << "leer.vcf" << QByteArray() << "ist leer.";
        QTest::newRow("binäre vCard-Datei") << true << "bild.vcf" << binaer << "ist keine Textdatei.";
        // Text with no BEGIN:VCARD at all.
        QTest::newRow("vCard-Datei ohne Karte") << true << "text.vcf" << QByteArray("Name;Ort\r\nGut;Bremen\r\n")
                                                << "enthält keine vCard-Kontakte.";
    }
    void kaputteDateienWerdenAbgelehnt()
    {
        QFETCH(bool, vCard);
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        const QString pfad = schreibe(datei, inhalt);
        const QString vorher = kundenStand();
        auto& d = installiereTestDialoge();
        if (vCard) {
            TfrmImportOutlook f;
            // The refusal comes from loading: no contact is listed and the import button stays
            // off.
            QVERIFY(!f.ladeDatei(pfad));
            QCOMPARE(f.lstvKontakte->topLevelItemCount(), 0);
            QVERIFY(!f.btnImport->isEnabled());
        } else {
            TfrmImportText f;
            // The text window holds no records and leaves the path field empty after a failed
            // load.
            QVERIFY(!f.ladeDatei(pfad));
            QCOMPARE(f.anzahlSaetze(), 0);
            QVERIFY(f.editPfad->text().isEmpty());
            for (int schritt = 0; schritt < 4; ++schritt)
                f.weiter();  // on to step 4 and the import, which finds nothing to write
        }
        // The first message must be the refusal, and it must be an error.
        QVERIFY(!d.meldungen.isEmpty());
        QCOMPARE(d.meldungen.first().art, TMeldungsArt::Fehler);
        QVERIFY2(d.meldungen.first().text.contains(meldung), qPrintable(d.meldungen.first().text));
        for (const TGezeigteMeldung& m : d.meldungen)
            QVERIFY2(m.art != TMeldungsArt::Information, qPrintable(m.text));  // no "Fertig!"
        QCOMPARE(kundenStand(), vorher);
    }

    void kartenOhneNamenUndMitFalschemGeburtstag()
    {
        // Four cards: the complete one, FN only with a birthday of month 13 and day 45, FN with a
        // comma, and one with only an e-mail address.
        const QString pfad = schreibe(
            "kontakte.vcf",
            kGanzeKarte +
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nur Anzeigename\r\nBDAY:1970-13-45\r\nEND:VCARD\r\n"
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jäger, Kai\r\nEND:VCARD\r\n"
                "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:nur@example.de\r\nEND:VCARD\r\n");
        const QString vorher = kundenStand();
        auto& d = installiereTestDialoge();
        TfrmImportOutlook f;
        QVERIFY(f.ladeDatei(pfad));
        QStringList liste;
        // An item with no check state cannot be ticked, which the suffix makes visible in the
        // compared list.
        for (int i = 0; i < f.lstvKontakte->topLevelItemCount(); ++i)
            liste << f.lstvKontakte->topLevelItem(i)->text(0) + (f.lstvKontakte->topLevelItem(i)->data(0, Qt::CheckStateRole).isValid()
                                                                      ? QString()
                                                                      : QStringLiteral(" [ohne Haken]"));
        // The list is not in file order: the card without a name is listed with its e-mail address
        // and without a tick box.
        QCOMPARE(liste, (QStringList{"Anna Gut", "Jäger, Kai", "nicht importierbar: ohne Namen (nur@example.de) [ohne Haken]",
                                     "Nur Anzeigename"}));
        f.btnImport->click();
        // A single summary: 3 contacts taken, 1 skipped, and the birthday that was dropped.
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen.first().text,
                 QStringLiteral("Fertig!\n\nEs wurden 3 Kontakte übernommen.\n\n1 Kontakte ohne Namen sind nicht "
                                "importierbar und wurden übersprungen.\n\nDiese Werte sind kein gültiges Datum und "
                                "wurden weggelassen:\nNur Anzeigename: Geburtstag \"1970-13-45\""));
        QStringList neu;
        for (auto t = DBase->oeffneAbfrage(QStringLiteral(
                 "SELECT name, vorname, geburtstag FROM besitzer WHERE erstelltvon = 'importtest' ORDER BY name"));
             !t->istEnde(); t->naechster())
            neu << t->feldAlsText("name") + "|" + t->feldAlsText("vorname") + "|" +
                       (t->feldAlsVariant("geburtstag").isNull() ? "kein Geburtstag" : t->feldAlsText("geburtstag"));
        // "Nur Anzeigename" becomes vorname Nur and name Anzeigename, "Jäger, Kai" is split at the
        // comma, and the invalid birthday is stored as NULL.
        QCOMPARE(neu, (QStringList{"Anzeigename|Nur|kein Geburtstag", "Gut|Anna|kein Geburtstag",
                                   "Jäger|Kai|kein Geburtstag"}));
        QVERIFY(kundenStand() != vorher);
    }
};

TARNISEL_TEST_MAIN(TestImportDateien)
#include "tst_importdateien.moc"
