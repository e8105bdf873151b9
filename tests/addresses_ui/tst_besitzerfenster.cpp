// The customer window on a copy of the demo database, driven through its
// controls and its side menu: the list with its searches and filters, the
// detail with save, new customer, a failing save, deactivation and the
// recycle bin, the postcode and bank lookups, the linked records and the
// contact links.
#include "../data/DBTestHilfe.h"
#include "BesitzerFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TagViewer.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSeitenDb.h"
#include "TestSprache.h"
#include "TestMaus.h"
#include "TestWidgets.h"
#include "uDB.h"
#include "VL_Menu.h"
#include "besitzerU.h"
#include "pferdU.h"
#include "plzBlzU.h"
#include "uAdressenAnzahl.h"
#include "uAllgemein.h"
#include "uAllgemeinDB.h"
#include "uIBAN.h"
#include "uJournalMarken.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uSchema.h"
#include "uProzess.h"
#include "auftragListeU.h"
#include "uBefehlsLeiste.h"
#include "uDB_Puffer.h"
#include "uDatensatz.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uSettings.h"
#include "ufrmBanken.h"
#include "uHtmlDelegate.h"
#include "ufrmBesitzer.h"
#include "ufrmPLZ.h"
#include "uListenModell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QTimer>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

// The base fixture TBesitzerFensterTest supplies the window m_fenster, the folder m_ordner and the
// helpers used below: liste, kind, feld, klickeMenue, verlasse and the opened-link record
// m_geoeffnet.
class TestBesitzerFenster : public TBesitzerFensterTest {
    Q_OBJECT

private Q_SLOTS:
    void listeAufDemoDaten()
    {
        // The count uses the list's own rule: not in the recycle bin, not id 0, and deaktiv IS NOT
        // 1, so a NULL deaktiv counts as active. More than 100 proves the demo data was loaded.
        const int lebend = int(zahl(*DBase, QStringLiteral(
            "SELECT count(*) FROM besitzer WHERE papierkorb = 0 AND id <> 0 AND deaktiv IS NOT 1")));
        QVERIFY(lebend > 100);
        QCOMPARE(liste()->anzahl(), lebend);
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("< %1 > Adressen angezeigt").arg(lebend));
        // Seconds and milliseconds, as the horses and orders windows time their lists.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+:\\d{3} \\[s\\]$")).match(kind<QLabel>("lblLoad")->text()).hasMatch(),
                 qPrintable(kind<QLabel>("lblLoad")->text()));
        // By name, then first name, in German order ("Böttcher" before "Brandt").
        auto sortiert = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT name FROM besitzer WHERE papierkorb = 0 AND id <> 0 ORDER BY name COLLATE DEUTSCH, vorname COLLATE DEUTSCH"));
        QStringList erwartet;
        for (; !sortiert->istEnde(); sortiert->naechster()) erwartet << sortiert->feldAlsText("name");
        QCOMPARE(namen(), erwartet);
        // After filling, the window's current customer is the row the list selected, and that
        // row's name is available.
        QCOMPARE(m_fenster->nAktBesitzer, liste()->gewaehlteId());
        QVERIFY(!m_fenster->gewaehlterName().isEmpty());
    }

    void einstellvertragKnopf()
    {
        // The data folder points into the temporary folder and is wiped, so the test starts
        // without a "word" folder or template.
        sDatenPfad = m_ordner.filePath(QStringLiteral("daten/"));
        QDir(sDatenPfad).removeRecursively();
        auto* knopf = kind<QPushButton>("btnEinstellvertrag");
        // The row's centre is clicked and not only selected, because the check that follows
        // expects the click to make it the window's current customer.
        auto zeige = [this](int id) {
            QVERIFY(liste()->waehleId(id));
            QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, liste()->visualRect(liste()->currentIndex()).center());
            QCOMPARE(m_fenster->nAktBesitzer, id);
        };
        // With no command registered yet, the button stays hidden even for a customer.
        zeige(29);
        // Without the contract's command there is nothing to press.
        QVERIFY(knopf->isHidden());
        QString kontext;
        // The handler only records the context it is given. The click below must pass the current
        // customer's id as text, here "58".
        registriereBefehl(QStringLiteral("Einstellvertrag"), TModul::Adressen, [&](const QString& k) { kontext = k; });
        zeige(58);
        // A new data folder has no template, but the program ships its
        // sample, which the contract puts there: the page shows the button.
        // Showing a customer writes nothing.
        auto* seiten = kind<QTabWidget>("pcBesitzer");
        // The tab is picked by its caption. isVisible needs the button's page shown, while
        // isHidden above does not.
        for (int i = 0; i < seiten->count(); ++i)
            if (seiten->tabText(i) == QStringLiteral("Tel./Info")) seiten->setCurrentIndex(i);
        QVERIFY(knopf->isVisible());
        QVERIFY(!QFileInfo::exists(sDatenPfad + QStringLiteral("word")));
        knopf->click();
        QCOMPARE(kontext, QStringLiteral("58"));
        // A "word" folder without a template (the user removed it): the
        // sample is not brought back, the button goes.
        QVERIFY(QDir().mkpath(sDatenPfad + QStringLiteral("word")));
        zeige(29);
        QVERIFY(knopf->isHidden());
        zeige(58);
        QVERIFY(knopf->isHidden());
        QVERIFY(QDir(sDatenPfad + QStringLiteral("word")).removeRecursively());
        // Neither a template nor the sample: nothing to fill, the button goes.
        const QString programm = sProgPfad;
        sProgPfad = m_ordner.filePath(QStringLiteral("ohneMuster/"));
        zeige(29);
        QVERIFY(knopf->isHidden());
        sProgPfad = programm;
        sDatenPfad.clear();
    }

    // The contract is filled from the stored record: before it, a typed
    // change is saved (Ja) or dropped (Nein), and then dropped from the
    // fields too, so that a later "Speichern" stores none of it; Abbrechen
    // keeps it and fills nothing.
    void einstellvertragNachDerFrage_data()
    {
        // antwort is the queued reply to the save question. gefuellt says whether the command ran,
        // gespeichert whether the database name changed, and markiert whether the window still
        // holds an unsaved change.
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("gefuellt");
        QTest::addColumn<bool>("gespeichert");
        QTest::addColumn<bool>("markiert");
        QTest::newRow("Ja") << int(TAntwort::Ja) << true << true << false;
        QTest::newRow("Nein") << int(TAntwort::Nein) << true << false << false;
        QTest::newRow("Abbrechen") << int(TAntwort::Abbrechen) << false << false << true;
    }
    void einstellvertragNachDerFrage()
    {
        QFETCH(int, antwort);
        QFETCH(bool, gefuellt);
        QFETCH(bool, gespeichert);
        QFETCH(bool, markiert);
        sDatenPfad = m_ordner.filePath(QStringLiteral("daten/"));
        // The guard clears the global data path even when a failed check leaves the function
        // early.
        const auto zurueck = qScopeGuard([] { sDatenPfad.clear(); });
        QString kontext;
        registriereBefehl(QStringLiteral("Einstellvertrag"), TModul::Adressen, [&](const QString& k) { kontext = k; });
        zeigeBesitzerFenster(58);
        const QString name = abfrageText(QStringLiteral("SELECT name FROM besitzer WHERE id = 58"));
        auto* eingabe = feld("editName");
        // Real key clicks at the end of the name append "x" and mark the record changed, which the
        // button's question depends on.
        eingabe->setFocus();
        eingabe->end(false);
        QTest::keyClicks(eingabe, QStringLiteral("x"));
        QCOMPARE(m_fenster->bGeaendert, 1);
        TTestDialoge& dialoge = installiereTestDialoge();
        // The single queued answer is used up by the one question the button asks.
        dialoge.antworten.enqueue(TAntwort(antwort));
        auto* knopf = kind<QPushButton>("btnEinstellvertrag");
        QVERIFY(knopf->isEnabled());
        knopf->click();
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?")});
        QCOMPARE(kontext, gefuellt ? QStringLiteral("58") : QString());
        const QString getippt = name + QLatin1Char('x');
        // Example with name "Meyer": Ja leaves "Meyerx" in the field and the table. Nein shows
        // "Meyer" in both. Abbrechen keeps "Meyerx" typed but "Meyer" stored.
        QCOMPARE(eingabe->text(), gespeichert || markiert ? getippt : name);
        QCOMPARE(m_fenster->bGeaendert, markiert ? 1 : 0);
        QCOMPARE(abfrageText(QStringLiteral("SELECT name FROM besitzer WHERE id = 58")), gespeichert ? getippt : name);
        if (markiert) return;
        // A later save must not change the table: after Nein the dropped "x" must not come back.
        klickeMenue(0, 1);  // "Speichern"
        QCOMPARE(abfrageText(QStringLiteral("SELECT name FROM besitzer WHERE id = 58")), gespeichert ? getippt : name);
        QCOMPARE(eingabe->text(), gespeichert ? getippt : name);
    }

    void buchstabenUndFilter_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("bedingung");
        // "S" excludes names beginning with "Sch" because "Sch" has its own button. "UV" covers
        // two initial letters.
        QTest::newRow("S ohne Sch") << "S" << "name LIKE 'S%' AND name NOT LIKE 'Sch%'";
        QTest::newRow("Sch") << "Sch" << "name LIKE 'Sch%'";
        QTest::newRow("UV") << "UV" << "(name LIKE 'U%' OR name LIKE 'V%')";
        QTest::newRow("K") << "K" << "name LIKE 'K%'";
    }
    void buchstabenUndFilter()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, bedingung);
        // The button's object name is "btnBuchstabe_" followed by its caption.
        kind<QToolButton>(qPrintable(QStringLiteral("btnBuchstabe_") + knopf))->click();
        const QString basis = QStringLiteral("FROM besitzer WHERE papierkorb = 0 AND id <> 0 AND deaktiv IS NOT 1 AND ");
        // The expected count uses the list's base condition plus the letter's condition. A count
        // above zero ensures the demo data has names for every button tested.
        const int erwartet = int(zahl(*DBase, QStringLiteral("SELECT count(*) ") + basis + bedingung));
        QVERIFY(erwartet > 0);
        QCOMPARE(liste()->anzahl(), erwartet);
        // The person-type filter narrows further.
        auto* status = kind<QComboBox>("cmbStatus1");
        // Setting the index from code emits no activated signal, so it is emitted by hand. The
        // entry whose data is 1 must match nstatus = 1.
        status->setCurrentIndex(status->findData(1));
        Q_EMIT status->activated(status->currentIndex());
        QCOMPARE(liste()->anzahl(),
                 int(zahl(*DBase, QStringLiteral("SELECT count(*) ") + basis + bedingung + QStringLiteral(" AND nstatus = 1"))));
    }

    // The sort box offers the fields of the list, each with its folded key;
    // a search in any of them finds what it begins with, capitals and
    // umlauts alike.
    // The sort box offers every column of the customers, not only the
    // fields of the list, but the excluded names (keys, recycle bin,
    // remarks, creation stamps).
    void sortierBoxBietetJedeSpalte_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("angeboten");
        // Listed columns must appear in the sort box; the second loop lists the names that must
        // not.
        for (const char* spalte : {"Name", "Vorname", "Kundennr", "Strasse", "Plz", "Ort", "Telefon", "Email", "Anrede",
                                   "Zusatz", "Geburtstag", "Iban", "Preisstufe", "Zahlungsweise", "Deaktiv", "Tags", "Ust1"})
            QTest::newRow(spalte) << QString::fromLatin1(spalte) << true;
        for (const char* spalte : {"Id", "Papierkorb", "Bemerkung", "Erstelltam", "Erstelltvon", "Mitarbeiterid", "Ust_id"})
            QTest::newRow(spalte) << QString::fromLatin1(spalte) << false;
    }
    void sortierBoxBietetJedeSpalte()
    {
        QFETCH(QString, eintrag);
        QFETCH(bool, angeboten);
        auto* sortier = kind<QComboBox>("cmbSortier");
        QCOMPARE(sortier->findText(eintrag) >= 0, angeboten);
        // More than 50 entries shows the box offers far more than the columns of the list.
        QVERIFY(sortier->count() > 50);
    }

    void sucheImFeldDerListe_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        // "DÖR" in capitals with an umlaut must find the towns stored in mixed case. Anrede is
        // searchable although it is not a column of the list.
        QTest::newRow("Ort mit Umlaut") << "Ort" << "DÖR";
        QTest::newRow("Ort") << "Ort" << "vis";
        QTest::newRow("PLZ") << "PLZ" << "27";
        QTest::newRow("Straße") << "Strasse" << "am m";
        QTest::newRow("Vorname") << "Vorname" << "a";
        QTest::newRow("Anrede, kein Feld der Liste") << "Anrede" << "He";
    }
    void sucheImFeldDerListe()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        auto* sortier = kind<QComboBox>("cmbSortier");
        // Every search column the schema defines for the customers must be in the box, matched
        // without regard to case.
        for (const QString& spalte : schemaTabelle(QStringLiteral("besitzer")).suchSpalten)
            QVERIFY2(sortier->findText(spalte, Qt::MatchFixedString) >= 0, qPrintable(spalte));

        // textActivated is emitted by hand because choosing an entry from code does not emit it,
        // and the window reacts to that signal.
        sortier->setCurrentIndex(sortier->findText(feld, Qt::MatchFixedString));
        Q_EMIT sortier->textActivated(sortier->currentText());
        kind<QLineEdit>("editSuche")->setText(text);
        // tfold is applied to the column and to the typed text alike, and the trailing % makes it
        // a prefix match. The list count must equal this count.
        const int treffer = int(zahl(*DBase, QStringLiteral("SELECT count(*) FROM besitzer WHERE papierkorb = 0 AND id <> 0 "
                                                             "AND deaktiv IS NOT 1 AND tfold(%1) LIKE tfold('%2') || '%'")
                                                 .arg(feld, text)));
        QVERIFY(treffer > 0);
        QCOMPARE(liste()->anzahl(), treffer);
    }

    void tippenInDerListe()
    {
        liste()->setFocus();
        // A typed digit does not go into the search field; the letters "ah" do, and then every
        // name shown begins with "Ah".
        QTest::keyClicks(liste(), QStringLiteral("0"));
        QVERIFY(kind<QLineEdit>("editSuche")->text().isEmpty());
        QTest::keyClicks(liste(), QStringLiteral("ah"));
        QCOMPARE(kind<QLineEdit>("editSuche")->text(), QStringLiteral("ah"));
        QVERIFY(namen().size() >= 3);
        for (const QString& name : namen()) QVERIFY2(name.startsWith(QLatin1String("Ah")), qPrintable(name));
        // A typed quote or wildcard is a character like any other.
        kind<QLineEdit>("editSuche")->setText(QStringLiteral("%\"'_"));
        QCOMPARE(liste()->anzahl(), 0);
    }

    void oeffnetAufKunde()
    {
        // Opening on a customer reuses the open window and switches to view 0, the detail.
        // Customer 29 has five horses in the demo data, counted in the label as well.
        TfrmBesitzer* fenster = zeigeBesitzerFenster(29);
        QCOMPARE(fenster, m_fenster.data());
        QCOMPARE(m_fenster->nAnsicht, 0);
        QCOMPARE(feld("editName")->text(), abfrageTextOderKeineZeile(QStringLiteral("SELECT name FROM besitzer WHERE id = 29")));
        QCOMPARE(kind<TListenAnsicht>("lstvPferde")->anzahl(), 5);
        QCOMPARE(kind<QLabel>("lblPferde")->text(), QStringLiteral("Pferde (5)"));
        // A customer the filters hide: nothing changes.
        kind<QLineEdit>("editSuche")->setText(QStringLiteral("Zzz"));
        m_fenster->nAktBesitzer = 29;
        QVERIFY(!m_fenster->zeigeBesitzer());
    }

    // A file that is no picture is refused with the message; the panel shows
    // the customer's stored picture again and nothing is written.
    void keinBildWirdAbgelehnt()
    {
        const QString bild = m_ordner.filePath(QStringLiteral("kunde.png"));
        // A real 4x3 picture becomes the stored photo. A text file with a .jpg name is then
        // offered through the queued file dialog answer.
        QImage(4, 3, QImage::Format_RGB32).save(bild);
        const QString text = m_ordner.filePath(QStringLiteral("notiz.jpg"));
        schreibeDatei(text, "kein Bild");
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET foto = '%1' WHERE id = 29").arg(bild));
        zeigeBesitzerFenster(29);
        auto& dialoge = installiereTestDialoge();
        dialoge.dateien.enqueue(text);
        kind<QPushButton>("btnFotoLaden")->click();
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Ungültiges Bildformat oder keine Bilddatei!")});
        // The title still gives the stored picture's 4x3 size, the drop hint stays hidden and the
        // foto column is unchanged.
        QCOMPARE(kind<QGroupBox>("grpFoto")->title(), QStringLiteral("Bild (4x3)"));
        QVERIFY(kind<QLabel>("lblFotoDrop")->isHidden());
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT foto FROM besitzer WHERE id = 29")), bild);
    }

    void speichernSchreibtUndKopiertDenNamen()
    {
        // Order 900001 (type 11, an order to a supplier) must keep its address "Lieferant". Order
        // 900002 (type 1, an invoice) must get the new "Name, Vorname (Kundennr)" form.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO auftrag (id, besitzerindex, auftragstyp, sAuftyp, adresse) VALUES"
            " (900001, 29, 11, 'Bestellung an Lieferant', 'Lieferant'), (900002, 29, 1, 'Rechnung', 'alt');"));
        zeigeBesitzerFenster(29);
        QTest::keyClicks(feld("editName"), QStringLiteral("x"));  // marks the record changed
        feld("editName")->setText(QStringLiteral("Neumann"));
        feld("editVorname")->setText(QStringLiteral("Nele"));
        feld("editTelefonPrivat")->setText(QStringLiteral("0461 99"));
        feld("editGeburtstag")->setText(QStringLiteral("02.03.1970"));
        // Index 2 is stored as preisstufe 3, and fibu is expected as -1 after the save.
        kind<QComboBox>("cmbPreisstufe")->setCurrentIndex(2);
        klickeMenue(0, 1);  // "Speichern"
        QVERIFY(installiereTestDialoge().texte().isEmpty());
        auto zeile = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM besitzer WHERE id = 29"));
        QCOMPARE(zeile->feldAlsText("name"), QStringLiteral("Neumann"));
        QCOMPARE(zeile->feldAlsText("telefonprivat"), QStringLiteral("0461 99"));
        QCOMPARE(zeile->feldAlsDatum("geburtstag"), QStringLiteral("02.03.1970"));
        QCOMPARE(zeile->feldAlsInt("preisstufe"), 3);
        QCOMPARE(zeile->feldAlsInt("fibu"), -1);
        const QString kundenNr = zeile->feldAlsText("kundennr");
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT adresse FROM auftrag WHERE id = 900002")),
                 QStringLiteral("Neumann, Nele (%1)").arg(kundenNr));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT adresse FROM auftrag WHERE id = 900001")), QStringLiteral("Lieferant"));
        // No horse linked to customer 29 may keep another address than the new "Neumann, Nele".
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd WHERE idAdresse = 29 AND adresse <> 'Neumann, Nele'")), 0);
        // The list row shows the new name at once, without a refill.
        QVERIFY(liste()->modell()->text(liste()->gewaehlteZeile(), 0) == QStringLiteral("Neumann"));
        QCOMPARE(m_fenster->bGeaendert, 0);
    }

    // A change from outside (a journal from the USB stick) shows in the open
    // customer at once; the user's own edit, made before or after it, is
    // saved beside it and never writes the old value back.
    void fremdeAenderungBleibt_data()
    {
        // vorher decides whether the mobile number is typed before the journal arrives or after
        // it.
        QTest::addColumn<bool>("vorher");
        QTest::newRow("Eingabe nach dem Journal") << false;
        QTest::newRow("Eingabe vor dem Journal") << true;
    }
    void fremdeAenderungBleibt()
    {
        QFETCH(bool, vorher);
        // Both phones start empty, so the journal's value and the typed value cannot be confused.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET telefonprivat = '', telefonhandy = '' WHERE id = 29"));
        zeigeBesitzerFenster(29);
        QCOMPARE(feld("editTelefonPrivat")->text(), QString());
        const auto tippe = [this] {
            feld("editTelefonHandy")->setFocus();
            QTest::keyClicks(feld("editTelefonHandy"), QStringLiteral("0171 555"));
        };
        if (vorher) tippe();
        const QString journal = m_ordner.filePath(QStringLiteral("stick.sql"));
        // The journal has a header line and one UPDATE; taking it over is expected to report 1 for
        // this single statement.
        schreibeDatei(journal, "Rechner-ID=WXYZ0000_20000000\n"
                               "UPDATE besitzer SET telefonprivat = '0461 12345' WHERE id = 29;\n");
        TJournalAbgleich e;
        QCOMPARE(uebernehmeJournal(*DBase, journal, {.still = true}, &e), 1);
        // QTRY_COMPARE waits because the open window picks up the outside change through the event
        // loop.
        QTRY_COMPARE(feld("editTelefonPrivat")->text(), QStringLiteral("0461 12345"));
        if (vorher) QCOMPARE(feld("editTelefonHandy")->text(), QStringLiteral("0171 555"));
        else tippe();
        // The save must store the typed mobile number beside the journal's private number, not the
        // empty private number the window showed before.
        klickeMenue(0, 1);  // "Speichern"
        QVERIFY(installiereTestDialoge().texte().isEmpty());
        auto zeile = DBase->oeffneAbfrage(QStringLiteral("SELECT telefonprivat, telefonhandy FROM besitzer WHERE id = 29"));
        QCOMPARE(zeile->feldAlsText("telefonprivat"), QStringLiteral("0461 12345"));
        QCOMPARE(zeile->feldAlsText("telefonhandy"), QStringLiteral("0171 555"));
        QCOMPARE(feld("editTelefonPrivat")->text(), QStringLiteral("0461 12345"));
    }

    // A horse's next shoeing moved in the planner shows in the open customer.
    void pferdeFolgenDemPlaner()
    {
        zeigeBesitzerFenster(29);
        auto* pferde = kind<TListenAnsicht>("lstvPferde");
        QVERIFY(pferde->anzahl() > 0);
        const int pferd = pferde->modell()->zeile(0)->feldAlsInt("pferd_id");
        // The new date is stored as a day number. QTRY waits until the open customer's horse list
        // shows the value the planner wrote.
        const double neu = tagesnummerAusDatum(QDate(2031, 5, 6));
        QVERIFY(aendereDatensatz(*DBase, QStringLiteral("pferd"), QStringLiteral("id"), pferd,
                                 TDatensatz().setze(QStringLiteral("naechsterbeschlag"), neu)));
        QTRY_COMPARE(pferde->modell()->zeile(0)->feldAlsFloat("naechsterbeschlag"), neu);
    }

    void neuerKunde()
    {
        int statusLeiste = -1;
        // The status bar hook is replaced by a lambda that records the count, which must grow by
        // one after the save.
        zeigeAdressenZahl = [&](int anzahl) { statusLeiste = anzahl; };
        const int vorher = anzahlKunden(*DBase);
        klickeMenue(0, 2);  // "NEU"
        QCOMPARE(m_fenster->nAnsicht, 0);
        QCOMPARE(m_fenster->bDatensatzVorhanden, 0);
        QVERIFY(feld("editName")->text().isEmpty());
        QVERIFY(kind<QLabel>("pnlHinweisPferde")->isVisible() || !kind<QTabWidget>("pcBesitzer")->currentIndex() == 0);
        // A new record starts with a debtor number filled in, the same as the customer number, and
        // the debtor field locked.
        const QString debitor = feld("editDebitorNr")->text();
        QVERIFY(!debitor.isEmpty());
        QCOMPARE(feld("editKundenNr")->text(), debitor);
        QVERIFY(!feld("editDebitorNr")->isEnabled());
        QVERIFY(!feld("editAufgenommenAm")->text().isEmpty());
        QVERIFY(!kind<QPushButton>("btnPferdMinus")->isEnabled());  // links need a saved customer
        feld("editName")->setText(QStringLiteral("Zander"));
        feld("editVorname")->setText(QStringLiteral("Zoe"));
        klickeMenue(0, 1);
        // The new row is found by name. The window, the list selection and both stored numbers
        // must then refer to it.
        const int id = int(zahl(*DBase, QStringLiteral("SELECT id FROM besitzer WHERE name = 'Zander'")));
        QVERIFY(id > 0);
        QCOMPARE(m_fenster->nAktBesitzer, id);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT debitornr || '/' || kundennr FROM besitzer WHERE id = %1").arg(id)),
                 debitor + QLatin1Char('/') + debitor);
        QCOMPARE(liste()->gewaehlteId(), id);
        QCOMPARE(statusLeiste, vorher + 1);
        QVERIFY(kind<QPushButton>("btnPferdMinus")->isEnabled());
    }

    // A new customer's VAT fields say that he has no rate of his own, in the
    // language of the screen; saved either way as -1, no override.
    void neuerKundeOhneEigeneUSt_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("text");
        QTest::newRow("deutsch") << false << "k. A.";
        QTest::newRow("englisch") << true << "n/a";
    }
    void neuerKundeOhneEigeneUSt()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, text);
        // The language switch lasts for this test only; "k. A." and "n/a" are the same placeholder
        // in the two languages.
        const TEnglisch sprache(englisch);
        klickeMenue(0, 2);  // "NEU"
        QCOMPARE(feld("editUst1")->text(), text);
        QCOMPARE(feld("editUst2")->text(), text);
        feld("editName")->setText(QStringLiteral("Zander"));
        klickeMenue(0, 1);
        // Both VAT columns are stored as -1 whichever language showed the placeholder.
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT (ust1 = -1) AND (ust2 = -1) FROM besitzer WHERE name = 'Zander'")),
                 QStringLiteral("1"));
    }

    // Whichever write of the save the engine refuses (the customer's row, or
    // the copies of the name into horses and orders), the window reports it,
    // writes nothing and keeps what was typed.
    void fehlgeschlagenesSpeichernWirdGemeldet_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::newRow("Kunde") << "besitzer";
        QTest::newRow("Pferde") << "pferd";
        QTest::newRow("Aufträge") << "auftrag";
    }
    void fehlgeschlagenesSpeichernWirdGemeldet()
    {
        QFETCH(QString, tabelle);
        zeigeBesitzerFenster(29);
        const QString alterName = feld("editName")->text();
        // The trigger aborts every UPDATE on the chosen table. Order 900002 makes sure the save
        // has an order address to rewrite, so the "auftrag" case has a write to refuse.
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO auftrag (id, besitzerindex, auftragstyp, sAuftyp, adresse)"
                                              " VALUES (900002, 29, 1, 'Rechnung', 'alt');"
                                              "CREATE TRIGGER gesperrt BEFORE UPDATE ON %1 BEGIN"
                                              " SELECT RAISE(ABORT, 'Satz gesperrt'); END;")
                                   .arg(tabelle));
        auto& dialoge = installiereTestDialoge();
        feld("editName")->setText(QStringLiteral("Anders"));
        klickeMenue(0, 1);
        // Exactly one error message carries the engine's own text.
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen.front().art, TMeldungsArt::Fehler);
        QVERIFY(dialoge.meldungen.front().text.contains(QLatin1String("Satz gesperrt")));
        // The customer's name stays unchanged even when only the horse or order write is refused.
        // The save never leaves a partial update, and the typed name stays in the field.
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT name FROM besitzer WHERE id = 29")), alterName);
        QCOMPARE(feld("editName")->text(), QStringLiteral("Anders"));  // nothing typed is lost
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT adresse FROM auftrag WHERE id = 900002")), QStringLiteral("alt"));
    }

    void platzhalterImNamen()
    {
        zeigeBesitzerFenster(29);
        auto& dialoge = installiereTestDialoge();
        // %1, %2 and %3 look like QString::arg markers. They must be stored and shown as typed,
        // with no message, in the customer, in the horses' "name, vorname" copy and in the list
        // row.
        feld("editName")->setText(QStringLiteral("%2 & %1"));
        feld("editVorname")->setText(QStringLiteral("%3"));
        klickeMenue(0, 1);
        QVERIFY2(dialoge.texte().isEmpty(), qPrintable(dialoge.texte().join(QLatin1Char('\n'))));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT name FROM besitzer WHERE id = 29")), QStringLiteral("%2 & %1"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd WHERE idAdresse = 29 AND adresse <> '%2 & %1, %3'")), 0);
        QCOMPARE(liste()->modell()->text(liste()->gewaehlteZeile(), 0), QStringLiteral("%2 & %1"));
    }

    // A name that begins with a tag is shown as written in the list.
    void namenMitTagsAlsText()
    {
        // The name starts with an HTML tag. The cell returns it as plain text, and nHtmlRolle is
        // false, so the tag is not rendered.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET name = '<b>Fett</b>' WHERE id = 29"));
        liste()->ladeNeu();
        const QModelIndex zelle = liste()->modell()->index(liste()->modell()->zeileMitId(29), 0);
        QCOMPARE(zelle.data().toString(), QStringLiteral("<b>Fett</b>"));
        QVERIFY(!zelle.data(nHtmlRolle).toBool());
    }

    void leererNameUndUngueltigesDatum()
    {
        zeigeBesitzerFenster(29);
        auto& dialoge = installiereTestDialoge();
        // A name of spaces counts as empty: the label turns yellow while typing, and the save is
        // refused with the message.
        feld("editName")->setText(QStringLiteral("  "));
        QVERIFY(kind<QLabel>("lblName")->styleSheet().contains(QLatin1String("yellow")));
        klickeMenue(0, 1);
        QCOMPARE(dialoge.texte(), QStringList{"Das Feld < Name > darf nicht leer sein!"});
        feld("editName")->setText(QStringLiteral("Gut"));
        // 31 February is no date. The second message names it, and the valid name "Gut" is not
        // saved either.
        feld("editGeburtstag")->setText(QStringLiteral("31.02.1970"));
        klickeMenue(0, 1);
        QCOMPARE(dialoge.meldungen.size(), 2);
        QVERIFY(dialoge.meldungen.back().text.contains(QLatin1String("31.02.1970")));
        QVERIFY(abfrageTextOderKeineZeile(QStringLiteral("SELECT name FROM besitzer WHERE id = 29")) != QLatin1String("Gut"));
    }

    void deaktivierenUndPapierkorb()
    {
        zeigeBesitzerFenster(29);
        const int anzahl = liste()->anzahl();
        // In the detail, side-menu group 1, item 0 deactivates the customer. The list loses him,
        // and the window clears its current customer and fields.
        klickeMenue(1, 0);  // "aktiv" -> deactivated; hidden ones leave the list
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT deaktiv FROM besitzer WHERE id = 29")), QStringLiteral("1"));
        QCOMPARE(liste()->anzahl(), anzahl - 1);
        QCOMPARE(m_fenster->nAktBesitzer, 0);
        QVERIFY(feld("editName")->text().isEmpty());

        // In the list view the same entry shows deactivated customers, so the count is back to the
        // first one and 29 appears with the "(d) " prefix.
        m_fenster->zeigeListenAnsicht();
        klickeMenue(1, 0);  // "Deaktive": show them
        QCOMPARE(liste()->anzahl(), anzahl);
        QVERIFY(liste()->waehleId(29));
        QVERIFY(liste()->gewaehlterText(0).startsWith(QLatin1String("(d) ")));

        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);
        liste()->waehleId(58);
        const QString name = abfrageTextOderKeineZeile(QStringLiteral("SELECT name || ', ' || vorname FROM besitzer WHERE id = 58"));
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, liste()->visualRect(liste()->currentIndex()).center());
        // After Ja, customer 58 is flagged in papierkorb and gets a bin row "Besitzer/name/58".
        // The list is one shorter but keeps a row selected.
        klickeMenue(0, 3);  // "Löschen"
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Soll \"%1\" wirklich in den Papierkorb verschoben werden?").arg(name)});
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT papierkorb FROM besitzer WHERE id = 58")), QStringLiteral("1"));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT tabelle || '/' || name || '/' || [index] FROM papierkorb")),
                 QStringLiteral("Besitzer/%1/58").arg(name));
        QCOMPARE(liste()->anzahl(), anzahl - 1);
        QVERIFY(liste()->gewaehlteZeile() >= 0);
    }

    // The question and the recycle bin's entry name the customer in the
    // program's one form: without a first name no comma follows.
    void papierkorbNenntDenKunden_data()
    {
        // vorname holds SQL text placed into the INSERT, so '' and NULL test an empty and a
        // missing first name; both give "Lange" without a comma.
        QTest::addColumn<QString>("vorname");  // SQL
        QTest::addColumn<QString>("name");
        QTest::newRow("mit Vorname") << "'Anna'" << "Lange, Anna";
        QTest::newRow("leerer Vorname") << "''" << "Lange";
        QTest::newRow("ohne Vorname") << "NULL" << "Lange";
    }
    void papierkorbNenntDenKunden()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, name);
        DBase->fuehreSqlAus(
            QStringLiteral("INSERT INTO besitzer (id, name, vorname, papierkorb) VALUES (990010, 'Lange', %1, 0)").arg(vorname));
        // The list is refilled so the inserted row can be selected.
        m_fenster->fuelleListe(false, 0);
        QVERIFY(liste()->waehleId(990010));
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, liste()->visualRect(liste()->currentIndex()).center());
        QCOMPARE(m_fenster->gewaehlterName(), name);
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);
        klickeMenue(0, 3);  // "Löschen"
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Soll \"%1\" wirklich in den Papierkorb verschoben werden?").arg(name)});
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT name FROM papierkorb WHERE [index] = 990010")), name);
    }

    // The caption counts what the list shows after every refill: a customer
    // moved into the recycle bin here and brought back from it elsewhere, or
    // customers imported elsewhere while the window is open.
    void titelZaehltNachJedemFuellen_data()
    {
        QTest::addColumn<QString>("anderswo");
        QTest::addColumn<int>("dazu");
        // anderswo is run straight on the database, as another window or import would; dazu is how
        // many rows it brings into the list.
        QTest::newRow("aus dem Papierkorb zurück") << "UPDATE besitzer SET papierkorb = 0 WHERE id = 58" << 1;
        QTest::newRow("zwei importiert") << "INSERT INTO besitzer (id, name, vorname, papierkorb) VALUES "
                                            "(90001, 'Import', 'Ina', 0), (90002, 'Import', 'Udo', 0)"
                                         << 2;
    }
    void titelZaehltNachJedemFuellen()
    {
        QFETCH(QString, anderswo);
        QFETCH(int, dazu);
        const auto titel = [](int n) { return QStringLiteral("< %1 > Adressen angezeigt").arg(n); };
        const int anzahl = liste()->anzahl();
        QCOMPARE(m_fenster->windowTitle(), titel(anzahl));
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);
        QVERIFY(liste()->waehleId(58));
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, liste()->visualRect(liste()->currentIndex()).center());
        klickeMenue(0, 3);  // "Löschen"
        QCOMPARE(liste()->anzahl(), anzahl - 1);
        QCOMPARE(m_fenster->windowTitle(), titel(anzahl - 1));

        // Example: 120 shown, one deleted leaves 119. Restoring 58 brings 120, or importing two
        // brings 121. QTRY waits for the refill, and the title must show the same number.
        DBase->fuehreSqlAus(anderswo);
        const int erwartet = anzahl - 1 + dazu;
        QTRY_COMPARE(liste()->anzahl(), erwartet);
        QCOMPARE(m_fenster->windowTitle(), titel(erwartet));
    }

    // "Deaktive" clicked three times in the list view: after each click the
    // switch shows the state the list was built with (all customers while
    // it is on, the active ones while it is off).
    void deaktiveSchalterFolgtDerListe()
    {
        // Deactivating 29 makes sure the two counts differ, so each switch state can be told apart
        // by the list's size.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET deaktiv = 1 WHERE id = 29"));
        const int aktive = int(zahl(*DBase, QStringLiteral(
            "SELECT count(*) FROM besitzer WHERE papierkorb = 0 AND id <> 0 AND deaktiv IS NOT 1")));
        const int alle = int(zahl(*DBase, QStringLiteral("SELECT count(*) FROM besitzer WHERE papierkorb = 0 AND id <> 0")));
        QVERIFY(alle > aktive);
        m_fenster->zeigeListenAnsicht();
        m_fenster->fuelleListe(false, 0);
        TVL_Menu* menu = m_fenster->seitenMenue();
        // The switch entry's text starts with "T;" while it is on.
        const auto schalterAn = [menu] { return menu->List2().at(0).text.startsWith(QLatin1String("T;")); };
        QCOMPARE(schalterAn(), false);
        QCOMPARE(liste()->anzahl(), aktive);
        for (const bool an : {true, false, true}) {
            klickeMenue(1, 0);
            QTRY_COMPARE(schalterAn(), an);
            // A short wait and a second check catch a switch that flips back after the refill.
            QTest::qWait(20);
            QCOMPARE(schalterAn(), an);
            QCOMPARE(liste()->anzahl(), an ? alle : aktive);
            QCOMPARE(m_fenster->bZeigeDeaktive, an ? 1 : 0);
        }
    }

    void postleitzahlUndBank()
    {
        zeigeBesitzerFenster(29);
        auto* plz = feld("editPLZ");
        // Leaving the postcode field runs the lookup: 01594 offers three towns. A town with one
        // postcode, typed in lower case, fills 24986.
        plz->setText(QStringLiteral("01594"));
        verlasse(plz);
        auto* ort = kind<QComboBox>("cmbOrt");
        QCOMPARE(ort->count(), 3);  // several towns offered
        plz->clear();
        ort->setEditText(QStringLiteral("mittelangeln"));
        verlasse(ort);
        QCOMPARE(plz->text(), QStringLiteral("24986"));  // a town with one postcode fills it

        kind<QTabWidget>("pcBesitzer")->setCurrentWidget(kind<QWidget>("tabBank"));
        auto* blz = feld("editBLZ");
        // Leaving the bank code writes it in groups of 3-3-2 and fills the bank and BIC.
        blz->setText(QStringLiteral("37050198"));
        verlasse(blz);
        QCOMPARE(blz->text(), QStringLiteral("370 501 98"));
        QCOMPARE(feld("editBank")->text(), QStringLiteral("Sparkasse KölnBonn"));
        QCOMPARE(feld("editBIC")->text(), QStringLiteral("COLSDE33XXX"));
        feld("editKontoNr")->setText(QStringLiteral("1234567"));
        // The IBAN is "DE", check digits, bank code and the account padded to ten digits: 1234567
        // becomes 0001234567. The frame turns green for a valid IBAN.
        kind<QPushButton>("btnIBAN1")->click();
        QVERIFY(feld("editIBAN")->text().startsWith(QLatin1String("DE")));
        QVERIFY(feld("editIBAN")->text().endsWith(QLatin1String("370501980001234567")));
        QVERIFY(pruefeIBAN(feld("editIBAN")->text()));
        QVERIFY(kind<QFrame>("shpIBAN")->styleSheet().contains(QLatin1String("#00ff00")));

        // Several banks of a code: the choice is offered.
        QStringList angeboten;
        setzeBankAuswahl([&](const QString&, const QString&, const QStringList& zeilen) {
            angeboten = zeilen;
            return std::optional<int>(0);
        });
        auto* blz2 = feld("editBLZ2");
        blz2->setText(QStringLiteral("12030000"));
        verlasse(blz2);
        QVERIFY(angeboten.size() > 1);
        QCOMPARE(feld("editBank2")->text(), sucheBankenZuBLZ(QStringLiteral("12030000")).front().name);
        QCOMPARE(feld("editBIC2")->text(), QStringLiteral("BYLADEM1001"));

        // The save stores the bank codes without the display spaces.
        klickeMenue(0, 1);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT blz || '/' || bic_swift || '/' || blz2 FROM besitzer WHERE id = 29")),
                 QStringLiteral("37050198/COLSDE33XXX/12030000"));
    }

    // A stored customer with a bank code but no bank: "< BIC / IBAN" looks
    // the bank up first (a branch chosen among the code's nine), then forms
    // the IBAN; the save stores all three.
    void bicIbanFuerGespeicherteBlz()
    {
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET blz = '29151700', bank = '', bic_swift = '', "
                                           "kontonr = '1234567', iban = '' WHERE id = 29"));
        int gefragt = 0;
        setzeBankAuswahl([&](const QString&, const QString&, const QStringList&) {
            ++gefragt;
            return std::optional<int>(0);
        });
        zeigeBesitzerFenster(29);
        kind<QTabWidget>("pcBesitzer")->setCurrentWidget(kind<QWidget>("tabBank"));
        // Leaving the stored code asks nothing. Only the button looks the bank up, asks once for
        // the branch, and forms the IBAN that berechneIBAN gives.
        verlasse(feld("editBLZ"));
        QCOMPARE(gefragt, 0);
        kind<QPushButton>("btnIBAN1")->click();
        QCOMPARE(gefragt, 1);
        QCOMPARE(feld("editBank")->text(), QStringLiteral("Kreissparkasse Syke"));
        QCOMPARE(feld("editBIC")->text(), QStringLiteral("BRLADE21SYK"));
        const QString iban = berechneIBAN(QStringLiteral("29151700"), QStringLiteral("1234567"));
        QCOMPARE(feld("editIBAN")->text(), iban);
        // A second click asks no more, because the bank is now filled.
        kind<QPushButton>("btnIBAN1")->click();
        QCOMPARE(gefragt, 1);
        klickeMenue(0, 1);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT bank || '/' || bic_swift || '/' || iban FROM besitzer WHERE id = 29")),
                 QStringLiteral("Kreissparkasse Syke/BRLADE21SYK/") + iban);
    }

    // A stored customer opens in his number, a new one in the salutation.
    // Passing through the salutation leaves a stored one as it is, also
    // where it is only the beginning of a listed one ("Herr" with "Herr2"
    // listed): the save of another change keeps it. A typed one is
    // completed.
    void gespeicherteAnredeBleibt()
    {
        // The listed salutation becomes "Herr2", so the stored "Herr" is only its beginning, which
        // would invite completion.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE zanrede SET text = 'Herr2' WHERE text = 'Herr'"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET anrede = 'Herr' WHERE id = 29"));
        // The window reads the salutations when it opens.
        m_fenster->schliesseFenster();
        // The old window must be gone before a new one is opened, or the opener would return it
        // unchanged.
        QTRY_VERIFY(!frmBesitzer);
        m_fenster = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(kFensterAdressen));
        QVERIFY(m_fenster);
        m_fenster->resize(1100, 700);
        m_fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        auto* anrede = kind<QComboBox>("cmbAnrede");
        QVERIFY(anrede->findText(QStringLiteral("Herr2")) >= 0);

        QVERIFY(liste()->waehleId(29));
        liste()->setFocus();
        // Return opens the detail with the focus on the customer number. Clicking into the
        // salutation and leaving it must not complete "Herr" to "Herr2".
        QTest::keyClick(liste(), Qt::Key_Return);
        QCOMPARE(m_fenster->nAnsicht, 0);
        QCOMPARE(QApplication::focusWidget(), feld("editKundenNr"));
        QCOMPARE(anrede->currentText(), QStringLiteral("Herr"));
        QTest::mouseClick(anrede->lineEdit(), Qt::LeftButton);
        QTRY_VERIFY(anrede->hasFocus());
        verlasse(anrede);
        QCOMPARE(anrede->currentText(), QStringLiteral("Herr"));
        auto* zusatz = feld("editZusatz");
        zusatz->setFocus();
        QTest::keyClicks(zusatz, QStringLiteral("x"));
        QCOMPARE(m_fenster->bGeaendert, 1);
        klickeMenue(0, 1);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT anrede FROM besitzer WHERE id = 29")), QStringLiteral("Herr"));

        // A new record puts the focus on the salutation, where typed "he" completes to "Herr2"
        // regardless of case.
        klickeMenue(0, 2);  // "NEU"
        QCOMPARE(QApplication::focusWidget(), anrede);
        QTest::keyClicks(anrede->lineEdit(), QStringLiteral("he"));
        verlasse(anrede);
        QCOMPARE(anrede->currentText(), QStringLiteral("Herr2"));
    }

    // The customer's staff member in the recycle bin stays shown, and a save
    // of another change keeps her; the next customer's box no longer offers her.
    void mitarbeiterImPapierkorbBleibt()
    {
        DBase->fuehreSqlAus(QStringLiteral(
            "INSERT INTO mitarbeiter (id, nr, name, vorname, papierkorb) VALUES (990001, 'MA9', 'Weber', 'Anna', 1)"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET mitarbeiterID = 990001 WHERE id = 29"));
        zeigeBesitzerFenster(29);
        auto* mitarbeiter = kind<QComboBox>("cmbMitarbeiter");
        // A staff member in the recycle bin is shown with the "[Papierkorb]" mark, and saving
        // another change keeps her id.
        QCOMPARE(mitarbeiter->currentText(), QStringLiteral("Weber, Anna  (MA9)  [Papierkorb]"));
        const int eintraege = mitarbeiter->count();
        QTest::keyClicks(feld("editZusatz"), QStringLiteral("x"));
        klickeMenue(0, 1);  // "Speichern"
        QCOMPARE(abfrageText(QStringLiteral("SELECT mitarbeiterID FROM besitzer WHERE id = 29")), QStringLiteral("990001"));
        QCOMPARE(abfrageText(QStringLiteral("SELECT zusatz FROM besitzer WHERE id = 29")).right(1), QStringLiteral("x"));

        // The lowest other live customer is opened, and his box has one entry fewer, without id
        // 990001.
        const QString andere = abfrageText(QStringLiteral("SELECT MIN(id) FROM besitzer WHERE id <> 29 AND papierkorb = 0"));
        zeigeBesitzerFenster(andere.toInt());
        QCOMPARE(mitarbeiter->count(), eintraege - 1);
        QCOMPARE(mitarbeiter->findData(990001), -1);
    }

    // The customer's status deleted since is shown as missing, never blank,
    // and a save of another change keeps its number.
    void geloeschterStatusBleibt()
    {
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET nStatus = 990003 WHERE id = 29"));
        zeigeBesitzerFenster(29);
        auto* status = kind<QComboBox>("cmbStatus");
        // A status number no longer in its table shows as missing and is saved back unchanged.
        QCOMPARE(status->currentText(), QStringLiteral("*** Status fehlt ***"));
        QTest::keyClicks(feld("editZusatz"), QStringLiteral("x"));
        klickeMenue(0, 1);  // "Speichern"
        QCOMPARE(abfrageText(QStringLiteral("SELECT nStatus FROM besitzer WHERE id = 29")), QStringLiteral("990003"));
    }

    // A typed IBAN fills the bank data; a branch is chosen once; "< BIC /
    // IBAN" never wipes a typed IBAN; the postcode brings the country.
    void ibanUndBankNurEinmalGefragt()
    {
        zeigeBesitzerFenster(29);
        auto* land = feld("editLand");
        land->clear();
        // Leaving a German postcode fills the emptied country field with "D".
        feld("editPLZ")->setText(QStringLiteral("24986"));
        verlasse(feld("editPLZ"));
        QCOMPARE(land->text(), QStringLiteral("D"));

        kind<QTabWidget>("pcBesitzer")->setCurrentWidget(kind<QWidget>("tabBank"));
        for (const char* name : {"editBLZ", "editBank", "editBIC", "editKontoNr", "editIBAN"}) feld(name)->clear();
        auto* iban = feld("editIBAN");
        iban->setFocus();
        // Leaving an IBAN typed with spaces fills the code with its spaces, the bank, the BIC and
        // the account without leading zeros (0001234567 becomes 1234567).
        QTest::keyClicks(iban, QStringLiteral("DE15 3705 0198 0001 2345 67"));
        verlasse(iban);
        QCOMPARE(feld("editBLZ")->text(), QStringLiteral("370 501 98"));
        QCOMPARE(feld("editBank")->text(), QStringLiteral("Sparkasse KölnBonn"));
        QCOMPARE(feld("editBIC")->text(), QStringLiteral("COLSDE33XXX"));
        QCOMPARE(feld("editKontoNr")->text(), QStringLiteral("1234567"));
        QVERIFY(kind<QFrame>("shpIBAN")->styleSheet().contains(QLatin1String("#00ff00")));

        // The button forms the same IBAN from the fields the IBAN filled;
        // one it cannot form (no account, a foreign IBAN) stays, in its
        // electronic form.
        kind<QPushButton>("btnIBAN1")->click();
        QCOMPARE(iban->text(), QStringLiteral("DE15370501980001234567"));
        feld("editKontoNr")->clear();
        iban->setText(QStringLiteral("AT61 1904 3002 3457 3201"));
        kind<QPushButton>("btnIBAN1")->click();
        QCOMPARE(iban->text(), QStringLiteral("AT611904300234573201"));
        QVERIFY(kind<QFrame>("shpIBAN")->styleSheet().contains(QLatin1String("#00ff00")));

        int gefragt = 0;
        setzeBankAuswahl([&](const QString&, const QString&, const QStringList&) {
            ++gefragt;
            return std::optional<int>(1);
        });
        auto* blz2 = feld("editBLZ2");
        blz2->setFocus();
        QTest::keyClicks(blz2, QStringLiteral("12030000"));
        verlasse(blz2);
        QCOMPARE(gefragt, 1);
        const QString filiale = sucheBankenZuBLZ(QStringLiteral("12030000")).at(1).name;
        QCOMPARE(feld("editBank2")->text(), filiale);
        feld("editKontoNr2")->setText(QStringLiteral("4711"));
        kind<QPushButton>("btnIBAN2")->click();
        QCOMPARE(gefragt, 1);
        QCOMPARE(feld("editBank2")->text(), filiale);
        QCOMPARE(feld("editIBAN2")->text(), berechneIBAN(QStringLiteral("12030000"), QStringLiteral("4711")));
    }

    // A choice made with the mouse counts as a change too.
    void auswahlIstAenderung()
    {
        zeigeBesitzerFenster(29);
        QCOMPARE(m_fenster->bGeaendert, 0);
        auto* stufe = kind<QComboBox>("cmbPreisstufe");
        // setCurrentIndex from code emits nothing, so activated is emitted as a mouse choice
        // would.
        stufe->setCurrentIndex(3);
        Q_EMIT stufe->activated(3);
        QCOMPARE(m_fenster->bGeaendert, 1);
    }

    void verweiseUndKontakte()
    {
        zeigeBesitzerFenster(29);
        // Windows of later parts of the program stay clickable and say
        // that they are not available yet.
        TVL_Menu* menu = m_fenster->seitenMenue();
        // Side-menu entries 2 to 5 carry an icon, so they stay clickable.
        for (int i = 2; i < 6; ++i) QVERIFY2(menu->List2().at(i).objekt.icon > 0, qPrintable(menu->List2().at(i).text));
        auto& hinweise = installiereTestDialoge();
        klickeMenue(1, 4);  // "Kasse"
        kind<QPushButton>("btnPferdNeu")->click();
        QCOMPARE(hinweise.texte(), QStringList({QStringLiteral("\"Kasse\" ist noch nicht verfügbar."),
                                                QStringLiteral("\"Pferde\" ist noch nicht verfügbar.")}));

        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);
        auto* pferde = kind<TListenAnsicht>("lstvPferde");
        pferde->waehleZeile(0);
        const int pferd = pferde->gewaehlteId();
        // After Ja the horse leaves this customer's list (5 to 4) and its link row is deleted, but
        // the horse itself remains.
        kind<QPushButton>("btnPferdMinus")->click();
        QCOMPARE(pferde->anzahl(), 4);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = %1 AND besitzerindex = 29").arg(pferd)), 0);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd WHERE id = %1").arg(pferd)), 1);

        // Two queued inputs answer the two tag clicks; the stored tags are trimmed to "Turnier
        // Winter".
        dialoge.eingaben.enqueue(QStringLiteral("Turnier"));
        dialoge.eingaben.enqueue(QStringLiteral("Winter"));
        kind<QPushButton>("btnTag")->click();
        kind<QPushButton>("btnTag")->click();
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT trim(tags) FROM besitzer WHERE id = 29")), QStringLiteral("Turnier Winter"));

        // Four links open. An address without a scheme gets http. The file URL is not opened but
        // named in the last message. The phone keeps only its digits in the call link. The e-mail
        // and the map open too.
        feld("editUrl")->setText(QStringLiteral("www.hufbeschlag-nord.de"));
        kind<QPushButton>("btnWWW")->click();
        feld("editUrl")->setText(QStringLiteral("file:///etc/passwd"));
        kind<QPushButton>("btnWWW")->click();
        feld("editTelefon")->setText(QStringLiteral("0461 / 123"));
        kind<QPushButton>("btnSkype")->click();
        feld("editEmail")->setText(QStringLiteral("a@b.de"));
        kind<QPushButton>("btnEmail")->click();
        kind<QPushButton>("btnKarte")->click();
        QCOMPARE(m_geoeffnet.size(), 4);
        QCOMPARE(m_geoeffnet.at(0), QUrl(QStringLiteral("http://www.hufbeschlag-nord.de")));
        QCOMPARE(m_geoeffnet.at(1), QUrl(QStringLiteral("skype:0461123?call")));
        QCOMPARE(m_geoeffnet.at(2).scheme(), QStringLiteral("mailto"));
        QCOMPARE(m_geoeffnet.at(3).scheme(), QStringLiteral("https"));
        QVERIFY(dialoge.texte().last().contains(QLatin1String("file:///etc/passwd")));
    }

    void bildschirmfotos()
    {
        // The list image is taken before a customer is opened. The bank image needs its tab shown
        // first.
        PRUEFE_BILD(m_fenster, QStringLiteral("besitzer_liste.png"),
                    {"lstvBesitzer", "pnlBuchstaben", "cmbSortier", "mnuBesitzer"});
        zeigeBesitzerFenster(29);
        PRUEFE_BILD(m_fenster, QStringLiteral("besitzer_detail.png"),
                    {"editName", "editVorname", "editStrasse", "editPLZ", "cmbOrt", "editKundenNr", "editTelefon",
                     "lstvPferde"});
        kind<QTabWidget>("pcBesitzer")->setCurrentWidget(kind<QWidget>("tabBank"));
        PRUEFE_BILD(m_fenster, QStringLiteral("besitzer_bank.png"),
                    {"grpBank1", "editBLZ", "editBank", "editKontoNr", "editIBAN", "grpBank2"});
    }
};

TARNISEL_TEST_MAIN(TestBesitzerFenster)
#include "tst_besitzerfenster.moc"
