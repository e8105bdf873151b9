// The disease editor: the entry with its sketch file in the folder "sonst",
// renamed with the disease, copied only on OK, never outside that folder,
// never deleted while another disease names it, and what the user typed
// kept when the editor becomes active again.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "krankheitU.h"
#include "ufrmEinstKrankheit.h"

#include <QComboBox>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

class TestKrankheit : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Writes a 40×30 picture filled with one colour under bilder/ in the temporary folder,
    // creating the folder first, and returns its path; QImage::save picks the format from the
    // suffix, so the name decides whether it is PNG or JPEG.
    QString bild(const QString& name, Qt::GlobalColor farbe)
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("bilder/") + name);
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QImage b(40, 30, QImage::Format_RGB32);
        b.fill(farbe);
        b.save(pfad);
        return pfad;
    }

    // Reads one column of one disease row: the column name is put into the SQL text, while the id
    // is bound as parameter ?1.
    QString spalte(int id, const char* name)
    {
        return wert(QStringLiteral("SELECT %1 FROM zpferdekrankheiten WHERE nid = ?1").arg(QLatin1String(name)), {id});
    }

    // Every file below the data folder's parent, relative to it.
    QStringList alleDateien()
    {
        QStringList dateien;
        QDirIterator it(m_ordner.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) dateien << QDir(m_ordner.path()).relativeFilePath(it.next());
        // Sorted so that two listings compare equal regardless of the order the iterator walks the
        // folders.
        dateien.sort();
        return dateien;
    }

private Q_SLOTS:
    // Prepares the settings data and then removes the sketch folder, so each test starts without
    // sketch files.
    void init()
    {
        bereiteEinstellungenVor(m_ordner);
        QDir(skizzenOrdner()).removeRecursively();
    }
    void cleanup() { DBase.reset(); }

    void neueKrankheitZeigtLeereFelder()
    {
        // The stored type must be offered as a choice in the type combo even though the new entry
        // itself starts empty.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zpferdekrankheiten (nID, text, typ) VALUES (900, 'Mauke', 'Haut')"));
        TfrmEinstKrankheit editor;
        // Id 0 opens the editor for a new entry.
        editor.setzeEintrag(QStringLiteral("neue Krankheit"), 0);
        editor.show();
        QCOMPARE(editor.lblHeadline->text(), QStringLiteral("neue Krankheit"));
        QVERIFY(editor.editBez->text().isEmpty());
        QVERIFY(editor.cmbTyp->currentText().isEmpty());
        QVERIFY(editor.cmbTyp->findText(QStringLiteral("Haut")) >= 0);
        // The white picture with its red cross.
        const QImage b = editor.bild();
        QCOMPARE(QColor(b.pixel(0, 0)), QColor(Qt::red));
        QCOMPARE(QColor(b.pixel(b.width() - 1, 0)), QColor(Qt::red));
        QCOMPARE(QColor(b.pixel(b.width() / 2, 5)), QColor(Qt::white));

        // Saved without a picture it names no file.
        editor.editBez->setText(QStringLiteral("Mauke akut"));
        editor.btnOK->click();
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        // nID holds the id the row received on saving.
        QVERIFY(spalte(editor.nID, "skizze_dateiname").isEmpty());
        QVERIFY(QDir(skizzenOrdner()).isEmpty());
    }

    // A disease without a name is refused, whatever the rest holds: the
    // editor stays open and no row is written.
    void ohneNamenAbgelehnt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("leer") << QString();
        QTest::newRow("nur Blanks") << QStringLiteral("   ");
    }
    void ohneNamenAbgelehnt()
    {
        QFETCH(QString, name);
        // The cast to a reference throws if dialoge() is not the test recorder.
        auto& dialoge = dynamic_cast<TTestDialoge&>(::dialoge());
        const qint64 vorher = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferdekrankheiten"));
        TfrmEinstKrankheit editor;
        editor.setzeEintrag(QStringLiteral("neue Krankheit"), 0);
        editor.show();
        editor.editBez->setText(name);
        // A type is set so that only the name is missing.
        editor.cmbTyp->setEditText(QStringLiteral("Huf"));
        editor.btnOK->click();
        // Still visible means OK did not close the editor.
        QVERIFY(editor.isVisible());
        QCOMPARE(dialoge.texte().last(), QStringLiteral("Das Feld < Bezeichnung > darf nicht leer sein!"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferdekrankheiten")), vorher);
    }

    // A database of an earlier version can hold two diseases of one name
    // that name one sketch file. The file is deleted or taken away only
    // when no other row names it: replaced, removed or renamed, the other
    // disease keeps its picture; a new picture that would take its name
    // gets "_" and the id.
    void geteilteSkizzeBleibt_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<bool>("geteilt");
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("alteBleibt");
        // The new PNG is named Hufabszess.png, which differs from the old JPG, so the old file is
        // deleted only when no other row names it.
        QTest::newRow("ersetzt, allein") << "png" << false << "Hufabszess.png" << false;
        QTest::newRow("ersetzt, geteilt") << "png" << true << "Hufabszess.png" << true;
        // A new JPG would be named Hufabszess.jpg, the shared file, so it gets _ and the id 900.
        QTest::newRow("ersetzt durch JPG, geteilt") << "jpg" << true << "Hufabszess_900.jpg" << true;
        QTest::newRow("gelöscht, allein") << "Löschen" << false << "" << false;
        QTest::newRow("gelöscht, geteilt") << "Löschen" << true << "" << true;
        QTest::newRow("umbenannt, allein") << "Name" << false << "Hufabszess akut.jpg" << false;
        QTest::newRow("umbenannt, geteilt") << "Name" << true << "Hufabszess akut.jpg" << true;
    }
    void geteilteSkizzeBleibt()
    {
        QFETCH(QString, aktion);
        QFETCH(bool, geteilt);
        QFETCH(QString, gespeichert);
        QFETCH(bool, alteBleibt);
        // The old sketch is blue, so a blue pixel at 446 proves the shared file kept its content.
        const QString alte = skizzenOrdner() + QStringLiteral("Hufabszess.jpg");
        QVERIFY(QDir().mkpath(skizzenOrdner()));
        QVERIFY(QFile::copy(bild(QStringLiteral("alt.jpg"), Qt::blue), alte));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zpferdekrankheiten (nID, text, typ, beschreibung, skizze_dateiname) "
                                           "VALUES (900, 'Hufabszess', 'Huf', '', 'Hufabszess.jpg')"));
        // Row 901 names the same file, which makes the file shared.
        if (geteilt)
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zpferdekrankheiten (nID, text, typ, beschreibung, "
                                               "skizze_dateiname) VALUES (901, 'Hufabszess', 'Alt', '', 'Hufabszess.jpg')"));
        {
            // The editor lives in its own block so it is destroyed before the checks.
            TfrmEinstKrankheit editor;
            editor.setzeEintrag(QStringLiteral("Krankheit ändern"), 900);
            editor.show();
            if (aktion == QStringLiteral("Löschen"))
                editor.btnPhotoLoeschen->click();
            else if (aktion == QLatin1String("Name"))
                editor.editBez->setText(QStringLiteral("Hufabszess akut"));
            else
                QVERIFY(editor.ladeBild(bild(QStringLiteral("neu.") + aktion, Qt::red)));
            editor.btnOK->click();
            QCOMPARE(editor.result(), int(QDialog::Accepted));
        }
        QCOMPARE(spalte(900, "skizze_dateiname"), gespeichert);
        // An empty expected name means the picture was removed from the row.
        if (!gespeichert.isEmpty()) QVERIFY(QFileInfo::exists(skizzenOrdner() + gespeichert));
        QCOMPARE(QFileInfo::exists(alte), alteBleibt);
        if (geteilt) {
            // The other disease still finds its own picture.
            QCOMPARE(spalte(901, "skizze_dateiname"), QStringLiteral("Hufabszess.jpg"));
            // Blue above 240 rather than exactly 255 allows for JPEG loss.
            QVERIFY(QColor(QImage(alte).pixel(5, 5)).blue() > 240);
        }
    }

    // A new disease with a picture gets it copied under its name; reopened
    // it shows the picture; renamed, the file follows.
    void bildUndUmbenennen()
    {
        const QString quelle = bild(QStringLiteral("skizze.jpg"), Qt::blue);
        int id = 0;
        {
            TfrmEinstKrankheit editor;
            editor.setzeEintrag(QStringLiteral("neue Krankheit"), 0);
            editor.show();
            editor.editBez->setText(QStringLiteral("Hufrehe akut"));
            editor.cmbTyp->setEditText(QStringLiteral("Huf"));
            editor.RichEdit1->setPlainText(QStringLiteral("Entzündung der Huflederhaut"));
            QVERIFY(editor.ladeBild(quelle));
            editor.btnOK->click();
            QCOMPARE(editor.result(), int(QDialog::Accepted));
            id = editor.nID;
        }
        // The file is named after the disease, with the suffix of the source picture.
        QCOMPARE(spalte(id, "skizze_dateiname"), QStringLiteral("Hufrehe akut.jpg"));
        QVERIFY(QFileInfo::exists(skizzenOrdner() + QStringLiteral("Hufrehe akut.jpg")));
        // The description typed into RichEdit1 is stored in the beschreibung column.
        QVERIFY(spalte(id, "beschreibung").contains(QStringLiteral("Huflederhaut")));
        {
            TfrmEinstKrankheit editor;
            editor.setzeEintrag(QStringLiteral("Krankheit ändern"), id);
            editor.show();
            QCOMPARE(editor.editBez->text(), QStringLiteral("Hufrehe akut"));
            QCOMPARE(editor.cmbTyp->currentText(), QStringLiteral("Huf"));
            QVERIFY(QColor(editor.bild().pixel(5, 5)).blue() > 240);  // a JPEG
            editor.editBez->setText(QStringLiteral("Hufrehe chronisch"));
            editor.btnOK->click();
        }
        QCOMPARE(spalte(id, "skizze_dateiname"), QStringLiteral("Hufrehe chronisch.jpg"));
        QVERIFY(QFileInfo::exists(skizzenOrdner() + QStringLiteral("Hufrehe chronisch.jpg")));
        // Renaming moves the file: the file under the old name is gone.
        QVERIFY(!QFileInfo::exists(skizzenOrdner() + QStringLiteral("Hufrehe akut.jpg")));
        {
            TfrmEinstKrankheit editor;
            editor.setzeEintrag(QStringLiteral("Krankheit ändern"), id);
            editor.show();
            editor.btnPhotoLoeschen->click();
            editor.btnOK->click();
        }
        QVERIFY(spalte(id, "skizze_dateiname").isEmpty());
        // Removing the picture of an unshared file deletes it from disk.
        QVERIFY(!QFileInfo::exists(skizzenOrdner() + QStringLiteral("Hufrehe chronisch.jpg")));
    }

    // Cancelling after a picture was loaded leaves every file and every row as before.
    void abbruchKopiertNichts()
    {
        const QString quelle = bild(QStringLiteral("skizze.png"), Qt::green);
        const qint64 zeilen = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferdekrankheiten"));
        // The snapshot covers all files, bilder/ included, and is compared after cancelling.
        const QStringList vorher = alleDateien();
        TfrmEinstKrankheit editor;
        editor.setzeEintrag(QStringLiteral("neue Krankheit"), 0);
        editor.show();
        editor.editBez->setText(QStringLiteral("Kolik"));
        QVERIFY(editor.ladeBild(quelle));
        editor.btnAbbrechen->click();
        QCOMPARE(alleDateien(), vorher);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferdekrankheiten")), zeilen);
    }

    // A folder under the picture's name gets nothing in its place: the
    // message names it, and nothing is saved or left behind.
    void ordnerAmBildnamen()
    {
        const QString quelle = bild(QStringLiteral("s.jpg"), Qt::red);
        const QString ziel = skizzenOrdner() + QStringLiteral("Hufrehe.jpg");
        // mkpath creates a directory exactly where the copied picture would go.
        QVERIFY(QDir().mkpath(ziel));
        const int vorher = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferdekrankheiten"));
        // speichereKrankheit is called directly, without the editor, so its EFehler reaches the
        // test.
        TKrankheit k;
        k.name = QStringLiteral("Hufrehe");
        try {
            speichereKrankheit(*DBase, k, TSkizzenAenderung{quelle, false});
            // QFAIL fails the test if no exception is thrown.
            QFAIL("no error");
        } catch (const EFehler& f) {
            QVERIFY2(f.meldung().startsWith(QDir::toNativeSeparators(ziel) + QStringLiteral(" ist ein Ordner")),
                     qPrintable(f.meldung()));
        }
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferdekrankheiten")), vorher);
        QVERIFY(QFileInfo(ziel).isDir());
        // No temporary .part copy remains beside the blocked name.
        QVERIFY(!QFileInfo::exists(ziel + QStringLiteral(".part")));
    }

    // A file where the sketch folder belongs: the message names the folder
    // and why, and the disease is not saved.
    void skizzenOrdnerNichtAnlegbar()
    {
        const QString quelle = bild(QStringLiteral("s.jpg"), Qt::red);
        const QString ordner = skizzenOrdner();
        // cleanPath drops the trailing separator of the folder path, so the file takes the
        // folder's own name.
        schreibeDatei(QDir::cleanPath(ordner), "x");
        const int vorher = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferdekrankheiten"));
        TKrankheit k;
        k.name = QStringLiteral("Hufrehe");
        try {
            speichereKrankheit(*DBase, k, TSkizzenAenderung{quelle, false});
            QFAIL("no error");
        } catch (const EFehler& f) {
            QVERIFY2(f.meldung().startsWith(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.")
                                                .arg(QDir::toNativeSeparators(ordner))),
                     qPrintable(f.meldung()));
            QVERIFY2(f.meldung().contains(QStringLiteral("ist kein Ordner")), qPrintable(f.meldung()));
        }
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferdekrankheiten")), vorher);
        // The blocking file is left as it was.
        QVERIFY(QFileInfo(QDir::cleanPath(ordner)).isFile());
    }

    // Whatever the name, the picture stays inside "sonst"; a stored name
    // with a folder part is not followed.
    void dateinameVerlaesstDenOrdnerNie_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("datei");
        // Each of the six characters of ../../ becomes _, which gives ______boese.jpg.
        QTest::newRow("..") << QStringLiteral("../../boese") << QStringLiteral("______boese.jpg");
        // The colon and both backslashes become _, which gives C__Windows_x.jpg.
        QTest::newRow("Laufwerk") << QStringLiteral("C:\\Windows\\x") << QStringLiteral("C__Windows_x.jpg");
        // A name of only dots gives no usable file name, so Krankheit plus the id is used; the
        // test fills %1 with the id.
        QTest::newRow("nur Punkte") << QStringLiteral("..") << QStringLiteral("Krankheit%1.jpg");
        // Umlauts and spaces stay; only the slash becomes _.
        QTest::newRow("Umlaute") << QStringLiteral("Strahlfäule / Huf") << QStringLiteral("Strahlfäule _ Huf.jpg");
        // Each double quote becomes _.
        QTest::newRow("Anführungszeichen") << QStringLiteral("Hufkrebs \"2\"") << QStringLiteral("Hufkrebs _2_.jpg");
    }
    void dateinameVerlaesstDenOrdnerNie()
    {
        QFETCH(QString, name);
        QFETCH(QString, datei);
        const QString quelle = bild(QStringLiteral("s.jpg"), Qt::red);
        TKrankheit k;
        k.name = name;
        const int id = speichereKrankheit(*DBase, k, TSkizzenAenderung{quelle, false});
        // arg changes only rows whose expected name contains %1.
        const QString erwartet = datei.arg(id);
        QCOMPARE(spalte(id, "skizze_dateiname"), erwartet);
        QVERIFY(QFileInfo::exists(skizzenOrdner() + erwartet));
        // Any file whose path contains boese must lie inside daten/sonst or bilder.
        for (const QString& f : alleDateien())
            QVERIFY2(f.startsWith(QStringLiteral("daten/sonst/")) || f.startsWith(QStringLiteral("bilder/")) ||
                         !f.contains(QStringLiteral("boese")),
                     qPrintable(f));

        // A row naming a file outside the folder: renaming touches nothing there.
        const QString draussen = m_ordner.filePath(QStringLiteral("daten/wichtig.jpg"));
        schreibeDatei(draussen, "x");
        // The stored name points one folder up, at the file that was just written.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE zpferdekrankheiten SET skizze_dateiname = '../wichtig.jpg' WHERE nid = %1").arg(id));
        k = ladeKrankheit(*DBase, id);
        k.name = QStringLiteral("Neu");
        // An empty TSkizzenAenderung changes only the name, which in bildUndUmbenennen renames the
        // sketch file too.
        speichereKrankheit(*DBase, k, {});
        QVERIFY(QFileInfo::exists(draussen));
        // skizzenPfad gives an empty path for a name with a folder part.
        QVERIFY(skizzenPfad(QStringLiteral("../wichtig.jpg")).isEmpty());
    }

    // The entry is loaded once: typing survives the editor becoming active
    // again (after the larger editor or the picture dialog).
    void eingabeUeberstehtWiederanzeige()
    {
        // fuegeEinSql returns the nid of the new row.
        const int id = DBase->fuegeEinSql(
            QStringLiteral("INSERT INTO zpferdekrankheiten (text, typ) VALUES ('Husten', 'Atemwege')"),
            QStringLiteral("zpferdekrankheiten"), QStringLiteral("nid"));
        TfrmEinstKrankheit editor;
        editor.setzeEintrag(QStringLiteral("Krankheit ändern"), id);
        editor.show();
        editor.editBez->setText(QStringLiteral("Husten, chronisch"));
        QVERIFY(editor.ladeBild(bild(QStringLiteral("h.png"), Qt::blue)));
        // Hiding and showing again makes the editor active once more; the entry must not be
        // reloaded from the database.
        editor.hide();
        editor.show();
        QCOMPARE(editor.editBez->text(), QStringLiteral("Husten, chronisch"));
        // Exactly 255 here, because a PNG keeps the colour without loss.
        QCOMPARE(QColor(editor.bild().pixel(5, 5)).blue(), 255);
        PRUEFE_BILD(&editor, QStringLiteral("krankheit.png"), {"editBez"});
    }
};

TARNISEL_TEST_MAIN(TestKrankheit)
#include "tst_krankheit.moc"
