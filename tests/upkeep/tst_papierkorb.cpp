// The recycle bin's rules: kind words through the fixed table, restoring
// with appointments, and emptying that deletes only what nothing refers to
// and asks about every entry that is not of a bookkeeping kind.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestMain.h"
#include "papierkorbU.h"

// Before every test, init passes the temporary folder to bereiteEinstellungenVor, and cleanup
// resets DBase after it. The tests then write records straight through DBase and check the bin
// functions of papierkorbU.h against SQL counts.
class TestPapierkorb : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Runs a single statement; scripts with several statements go through fuehreSkriptAus instead.
    void sql(const QString& text) { DBase->fuehreSqlAus(text); }

    // A record moved to the bin the way the deleting windows do it.
    void inPapierkorb(const char* tabelle, int id, const char* art, const QString& name, double datum = 45000)
    {
        // Sets the record's own bin mark; nurDieEigenenModule expects records left behind to keep
        // it.
        sql(QStringLiteral("UPDATE %1 SET papierkorb = 1 WHERE id = %2").arg(QLatin1String(tabelle)).arg(id));
        // The entry ID is 900 plus the record id, e.g. 905 for horse 5, keeping entry and record
        // ids apart. tabelle holds the kind word, not the table name, and [index] holds the record
        // id. The name is inserted unescaped, so callers pass names without quotes.
        sql(QStringLiteral("INSERT INTO papierkorb (ID, name, tabelle, loeschdatum, [index]) VALUES (%1, '%2', '%3', %4, %5)")
                .arg(QString::number(900 + id), name, QLatin1String(art), QString::number(datum), QString::number(id)));
    }

    // Reads a count, flag or id through wert as an int.
    int anzahl(const QString& sqlText) { return wert(sqlText).toInt(); }

private Q_SLOTS:
    // Called without the second argument; the demo tests call bereiteEinstellungenVor again with
    // true.
    void init() { bereiteEinstellungenVor(m_ordner); }
    // Closes the database before the next init sets it up again.
    void cleanup() { DBase.reset(); }

    // papierkorbTabelle maps kind words to record tables by a fixed list. Case plays no part in
    // this lookup ('besitzer', 'FIBU'), and several bookkeeping kinds share auftrag. A word
    // outside the list, an existing table name or one carrying SQL text maps to an empty name.
    void artWoerterNurAusDerFestenTabelle_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("tabelle");
        QTest::newRow("Pferd") << "Pferd" << "pferd";
        QTest::newRow("klein geschrieben") << "besitzer" << "besitzer";
        QTest::newRow("Storno") << "Storno" << "auftrag";
        QTest::newRow("FiBu") << "FIBU" << "auftrag";
        QTest::newRow("ohne Tabelle") << "Einnahme" << "";
        QTest::newRow("unbekannt") << "sqlite_master" << "";
        // The whole text is expected to yield no table, not the leading table name it starts with.
        QTest::newRow("eingeschleust") << "pferd SET name='x' WHERE 1=1; --" << "";
    }
    void artWoerterNurAusDerFestenTabelle()
    {
        QFETCH(QString, wort);
        QFETCH(QString, tabelle);
        // Only the mapping is checked; no database work is involved.
        QCOMPARE(papierkorbTabelle(wort), tabelle);
    }

    // Two customers binned at loeschdatum 45000 and 45100: the higher value comes first, so 'Neu'
    // leads the list.
    void listeNachLoeschdatumNeuesteZuerst()
    {
        sql(QStringLiteral("INSERT INTO besitzer (id, name) VALUES (1, 'Alt'), (2, 'Neu')"));
        inPapierkorb("besitzer", 1, "Besitzer", QStringLiteral("Alt"), 45000);
        inPapierkorb("besitzer", 2, "Besitzer", QStringLiteral("Neu"), 45100);
        const auto liste = ladePapierkorb(*DBase);
        QCOMPARE(int(liste.size()), 2);
        QCOMPARE(liste[0].name, QStringLiteral("Neu"));
        // index carries the record id written by inPapierkorb, here 1 for 'Alt' at position 1.
        QCOMPARE(liste[1].index, 1);
        // papierkorbArtPosition finds 'Besitzer' at 1 but gives -1 for the lower-case word, so it
        // matches case exactly, unlike papierkorbTabelle.
        QCOMPARE(papierkorbArtPosition(QStringLiteral("Besitzer")), 1);
        QCOMPARE(papierkorbArtPosition(QStringLiteral("besitzer")), -1);
    }

    // Restoring a horse and a cancelled order (Storno, table auftrag) must also lift the bin mark
    // of their appointments. These are found in termine and termineR by ursprung together with
    // nPferd or nVorgang.
    void wiederherstellenMitTerminen()
    {
        sql(QStringLiteral("INSERT INTO pferd (id, name) VALUES (5, 'Blitz')"));
        sql(QStringLiteral("INSERT INTO auftrag (id, auftragsnr) VALUES (6, 'A6')"));
        sql(QStringLiteral("INSERT INTO termine (id, papierkorb, ursprung, nPferd) VALUES (1, 1, 'pferd', 5)"));
        sql(QStringLiteral("INSERT INTO termineR (id, papierkorb, ursprung, nPferd) VALUES (2, 1, 'pferd', 5)"));
        sql(QStringLiteral("INSERT INTO termine (id, papierkorb, ursprung, nVorgang) VALUES (3, 1, 'vorgang', 6)"));
        inPapierkorb("pferd", 5, "Pferd", QStringLiteral("Blitz"));
        inPapierkorb("auftrag", 6, "Storno", QStringLiteral("A6"));
        // Every entry is restored on its own, and each restore must report success.
        for (const auto& e : ladePapierkorb(*DBase)) QVERIFY(stelleEintragWiederHer(*DBase, e));
        // Restoring removes the entry from the bin as well as lifting the record's mark.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM papierkorb")), 0);
        QCOMPARE(anzahl(QStringLiteral("SELECT papierkorb FROM pferd WHERE id = 5")), 0);
        QCOMPARE(anzahl(QStringLiteral("SELECT papierkorb FROM auftrag WHERE id = 6")), 0);
        // The sum over all appointment rows is 0, so none keeps its mark.
        QCOMPARE(anzahl(QStringLiteral("SELECT SUM(papierkorb) FROM termine")), 0);
        QCOMPARE(anzahl(QStringLiteral("SELECT SUM(papierkorb) FROM termineR")), 0);
    }

    void unbekannteArtWirdNichtWiederhergestellt()
    {
        // A kind word that papierkorbTabelle does not know, written straight into the bin with no
        // record behind it.
        sql(QStringLiteral("INSERT INTO papierkorb (ID, name, tabelle, loeschdatum, [index]) "
                           "VALUES (1, 'x', 'settings', 45000, 1)"));
        const auto liste = ladePapierkorb(*DBase);
        // Restoring fails, and the failure leaves the entry in place, so the count below stays 1.
        QVERIFY(!stelleEintragWiederHer(*DBase, liste.front()));
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM papierkorb")), 1);
    }

    // Two free customers, one customer of an invoice, the invoice and a cash
    // entry: the two free ones go with their links, the rest stays listed.
    void leerenBehaeltWasAufgerufenWird()
    {
        // Customers 1 and 2 appear only in link rows, while customer 3 is named by order 10 and so
        // must stay.
        sql(QStringLiteral("INSERT INTO besitzer (id, name) VALUES (1, 'Frei1'), (2, 'Frei2'), (3, 'Kunde mit Rechnung')"));
        sql(QStringLiteral("INSERT INTO auftrag (id, auftragsnr, besitzerindex) VALUES (10, 'R10', 3)"));
        sql(QStringLiteral("INSERT INTO kasse (id, bezeichnung) VALUES (20, 'Bar')"));
        // The links name horse 99 and stable 98, which do not exist; they still have to go with
        // their customer.
        sql(QStringLiteral("INSERT INTO verbind (id, besitzerindex, pferdindex) VALUES (30, 1, 99)"));
        sql(QStringLiteral("INSERT INTO verbindbesitzstall (id, besitzerindex, stallindex) VALUES (31, 2, 98)"));
        sql(QStringLiteral("INSERT INTO mitarbeiter (id, name) VALUES (40, 'Gesell')"));
        for (int id : {1, 2, 3}) inPapierkorb("besitzer", id, "Besitzer", QStringLiteral("Kunde %1").arg(id));
        inPapierkorb("auftrag", 10, "Rechnung", QStringLiteral("R10"));
        inPapierkorb("kasse", 20, "Kasse", QStringLiteral("Bar"));
        inPapierkorb("mitarbeiter", 40, "Mitarbeiter", QStringLiteral("Gesell"));
        // A marked record without an entry is deleted too, but not asked about.
        sql(QStringLiteral("INSERT INTO artikel (id, papierkorb, bezeichnung) VALUES (50, 1, 'Eisen')"));

        // The question counts the entries of the customers and the staff
        // member, the kept customer's too; the invoice and the cash entry
        // are bookkeeping kinds.
        QCOMPARE(zaehleLoeschbare(*DBase), 4);
        // leerePapierkorb returns how many records it deleted and the names of the entries it
        // kept.
        const TLeerErgebnis ergebnis = leerePapierkorb(*DBase);
        // Three records go: customers 1 and 2, and article 50, which had a mark but no entry.
        QCOMPARE(ergebnis.geloescht, 3);
        // Only 'Kunde 3' is listed as kept, although the entries of the invoice, the cash entry
        // and the staff member also stay.
        QCOMPARE(ergebnis.behalten, QStringList{QStringLiteral("Kunde 3")});
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE id IN (1, 2)")), 0);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE id = 3")), 1);
        // Both link rows went with their customers, although the horse and stable they name never
        // existed.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM verbind")), 0);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM verbindbesitzstall")), 0);
        // A marked record without an entry is purged as well.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM artikel WHERE id = 50")), 0);
        // The remaining entries in ID order, each record id plus 900: customer 3 (903), invoice
        // (910), cash (920) and staff (940).
        QCOMPARE(wert(QStringLiteral("SELECT group_concat(tabelle, ',') FROM (SELECT tabelle FROM papierkorb ORDER BY ID)")),
                 QStringLiteral("Besitzer,Rechnung,Kasse,Mitarbeiter"));
        // Staff stay restorable.
        for (const auto& e : ladePapierkorb(*DBase))
            if (e.tabelle == QLatin1String("Mitarbeiter")) QVERIFY(stelleEintragWiederHer(*DBase, e));
        // Restoring the staff member lifts the record's mark after the emptying.
        QCOMPARE(anzahl(QStringLiteral("SELECT papierkorb FROM mitarbeiter WHERE id = 40")), 0);
    }

    // A user sees, counts and empties only the entries of the modules his
    // rights open (a customer: addresses, a horse: horses, an article:
    // billing); an entry of an unknown kind needs every right. What he
    // cannot see stays marked with its entry.
    void nurDieEigenenModule_data()
    {
        // rechte is a bit set built from TRecht values, cast to quint16 when used.
        QTest::addColumn<int>("rechte");
        // An empty expectation means the user sees nothing and no table is emptied.
        QTest::addColumn<QString>("gesehen");   // names, newest first
        QTest::addColumn<QString>("geloescht");  // record tables emptied
        QTest::newRow("keine Rechte") << 0 << "" << "";
        // The horse right shows and empties only the horse 'Blitz'.
        QTest::newRow("Pferde") << int(TRecht::Pferde) << "Blitz" << "pferd";
        // The customer needs the address right and the article needs billing. 'Eisen' comes first
        // because its loeschdatum of 45002 is higher than Meier's 45000.
        QTest::newRow("Adressen und Abrechnung") << int(TRecht::Adressen) + int(TRecht::Abrechnung) << "Eisen,Meier"
                                                 << "artikel,besitzer";
        // 'Fremd', of unknown kind, is listed only with every right, first because its loeschdatum
        // of 45003 is the highest.
        QTest::newRow("alle Rechte") << int(nAlleRechte) << "Fremd,Eisen,Blitz,Meier" << "artikel,besitzer,pferd";
    }
    void nurDieEigenenModule()
    {
        QFETCH(int, rechte);
        QFETCH(QString, gesehen);
        QFETCH(QString, geloescht);
        sql(QStringLiteral("INSERT INTO besitzer (id, name) VALUES (1, 'Meier')"));
        sql(QStringLiteral("INSERT INTO pferd (id, name) VALUES (2, 'Blitz')"));
        sql(QStringLiteral("INSERT INTO artikel (id, bezeichnung) VALUES (3, 'Eisen')"));
        inPapierkorb("besitzer", 1, "Besitzer", QStringLiteral("Meier"), 45000);
        inPapierkorb("pferd", 2, "Pferd", QStringLiteral("Blitz"), 45001);
        inPapierkorb("artikel", 3, "Artikel", QStringLiteral("Eisen"), 45002);
        // An entry of unknown kind with no record behind it; ID 999 keeps it out of the count
        // below.
        sql(QStringLiteral("INSERT INTO papierkorb (ID, name, tabelle, loeschdatum, [index]) "
                           "VALUES (999, 'Fremd', 'Unbekannt', 45003, 4)"));

        QStringList namen;
        // ladePapierkorb takes the rights as a filter and returns entries newest first.
        for (const auto& e : ladePapierkorb(*DBase, quint16(rechte))) namen << e.name;
        QCOMPARE(namen.join(QLatin1Char(',')), gesehen);
        // The question counts exactly the entries the user may see.
        QCOMPARE(zaehleLoeschbare(*DBase, quint16(rechte)), int(namen.size()));

        leerePapierkorb(*DBase, quint16(rechte));
        QStringList weg;
        // A table counts as emptied when its test record is gone; the ids stay below 4, so other
        // rows are not counted.
        for (const char* t : {"artikel", "besitzer", "pferd"})
            if (anzahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id < 4").arg(QLatin1String(t))) == 0)
                weg << QLatin1String(t);
        QCOMPARE(weg.join(QLatin1Char(',')), geloescht);
        // The others keep their mark and their entry.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM papierkorb WHERE ID <> 999")), 3 - int(weg.size()));
    }

    // Whatever an order, a cash entry, a treatment or a live appointment
    // needs stays marked when the bin is emptied.
    void verweisHaeltDatensatz_data()
    {
        // Each row marks record 7 of tabelle and adds one row that refers to it; any such
        // reference must keep the record.
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("verweis");
        // An order without a type names a customer through besitzerindex.
        QTest::newRow("Kunde im Auftrag") << "besitzer" << "INSERT INTO auftrag (id, besitzerindex) VALUES (1, 7)";
        QTest::newRow("Kunde einer Rechnung")
            << "besitzer" << "INSERT INTO auftrag (id, besitzerindex, auftragstyp) VALUES (1, 7, 10)";
        QTest::newRow("Kunde in der Kasse") << "besitzer" << "INSERT INTO kasse (id, besitzerindex) VALUES (1, 7)";
        QTest::newRow("Kunde einer Behandlung") << "besitzer" << "INSERT INTO behandlung (id, idKd) VALUES (1, 7)";
        QTest::newRow("Pferd im Auftrag") << "pferd" << "INSERT INTO vbauftragpferd (nID, npferdindex) VALUES (1, 7)";
        QTest::newRow("Pferd in der Kasse") << "pferd" << "INSERT INTO vbkassepferd (nID, npferdindex) VALUES (1, 7)";
        // A series appointment not in the bin (papierkorb 0) holds its horse.
        QTest::newRow("Pferd mit Terminserie") << "pferd" << "INSERT INTO termineR (id, papierkorb, nPferd) VALUES (1, 0, 7)";
        // In verbindauftrag, typ tells which table [index] names: 0 group, 1 service, 2 article,
        // as the row names show.
        QTest::newRow("Artikel als Posten") << "artikel" << "INSERT INTO verbindauftrag (id, typ, [index]) VALUES (1, 2, 7)";
        QTest::newRow("Leistung als Posten") << "leistungen" << "INSERT INTO verbindauftrag (id, typ, [index]) VALUES (1, 1, 7)";
        QTest::newRow("Gruppe als Posten") << "leistgruppen" << "INSERT INTO verbindauftrag (id, typ, [index]) VALUES (1, 0, 7)";
        QTest::newRow("Lieferant in der Kasse") << "lieferant" << "INSERT INTO kasse (id, lieferantindex) VALUES (1, 7)";
        // With order type 11, besitzerindex names a supplier rather than a customer.
        QTest::newRow("Lieferant einer Bestellung")
            << "lieferant" << "INSERT INTO auftrag (id, besitzerindex, auftragstyp) VALUES (1, 7, 11)";
        // A type renamed by an earlier version, or gone: the order's own
        // sAuftyp still tells a supplier order.
        QTest::newRow("Lieferant einer Bestellung, Typ umbenannt")
            << "lieferant"
            << "UPDATE zauftragstyp SET text = 'Lieferantenbestellung' WHERE nid = 11;"
               "INSERT INTO auftrag (id, besitzerindex, auftragstyp, sAuftyp) VALUES (1, 7, 11, 'Bestellung an Lieferant')";
        // With type 99 in place of 11, only sAuftyp marks this as a supplier order.
        QTest::newRow("Lieferant einer Bestellung, Typ gelöscht")
            << "lieferant"
            << "INSERT INTO auftrag (id, besitzerindex, auftragstyp, sAuftyp) VALUES (1, 7, 99, 'Bestellung an Lieferant')";
        // A profile billed later needs its items.
        QTest::newRow("Artikel im Profil eines Pferds")
            << "artikel" << "INSERT INTO verbindprofil (id, pfd_kd, pferdindex, typ, [index]) VALUES (1, 0, 5, 2, 7)";
        // pfd_kd 1 ties a profile line to a customer through kdIndex, while 0 ties it to a horse
        // through pferdindex.
        QTest::newRow("Leistung im Profil eines Kunden")
            << "leistungen" << "INSERT INTO verbindprofil (id, pfd_kd, kdIndex, typ, [index]) VALUES (1, 1, 5, 1, 7)";
        QTest::newRow("Gruppe im Profil") << "leistgruppen"
                                          << "INSERT INTO verbindprofil (id, pfd_kd, pferdindex, typ, [index]) VALUES (1, 0, 5, 0, 7)";
    }
    void verweisHaeltDatensatz()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, verweis);
        // Only the mark is set and no bin entry is written, so the outcome is judged by geloescht
        // and by whether the record survives.
        sql(QStringLiteral("INSERT INTO %1 (id, papierkorb) VALUES (7, 1)").arg(tabelle));
        // fuehreSkriptAus runs several statements, which the renamed-type row needs.
        DBase->fuehreSkriptAus(verweis);
        // Without an entry there is nothing to ask about, so the question counts 0.
        QCOMPARE(zaehleLoeschbare(*DBase), 0);
        QCOMPARE(leerePapierkorb(*DBase).geloescht, 0);
        // The referenced record itself is still there after the emptying.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = 7").arg(tabelle)), 1);
    }

    // Emptying leaves no row pointing at a purged record: a stable's horses
    // and lessons stand in no stable, the notes of a customer, horse or
    // stable go, a purged owner or vet is cleared from the horses, a
    // purged horse leaves its box.
    void keinVerweisAufGeloeschtes()
    {
        sql(QStringLiteral("INSERT INTO stall (id, name) VALUES (1, 'Reitstall Lindenhof'), (2, 'Hof Birkenweg')"));
        sql(QStringLiteral("INSERT INTO besitzer (id, name) VALUES (3, 'Kunde'), (4, 'Tierarzt'), (5, 'Bleibt')"));
        // Horses 6 and 7 stand in the binned stable 1, and both have the binned vet 4. Horse 6
        // also has the binned customer 3 as main owner. Horses 8 and 9 stand in stable 2, which
        // stays, and horse 9 is binned itself.
        sql(QStringLiteral("INSERT INTO pferd (id, name, idStall, Stall, idAdresse, adresse, idvet) VALUES "
                           "(6, 'Blitz', 1, 'Reitstall Lindenhof', 3, 'Kunde', 4), (7, 'Sturm', 1, 'Reitstall Lindenhof', 5, 'Bleibt', 4), "
                           "(8, 'Wind', 2, 'Hof Birkenweg', 5, 'Bleibt', 0), (9, 'Fort', 2, 'Hof Birkenweg', 5, 'Bleibt', 0)"));
        // Notes 1, 3 and 4 belong to records that will be purged, while notes 2 and 5 belong to
        // records that stay.
        sql(QStringLiteral("INSERT INTO notizen (nID, tabelle, tabelle_id, bemerkung) VALUES (1, 'besitzer', 3, 'Schlüssel'), "
                           "(2, 'besitzer', 5, 'bleibt'), (3, 'stall', 1, 'Tor'), (4, 'pferd', 9, 'ruhig'), (5, 'pferd', 8, 'bleibt')"));
        // Box 1 holds the binned horse 9, and box 2 holds horse 8.
        sql(QStringLiteral("INSERT INTO stallboxen_neu (id, idStallIntern, BoxNr, idPferd) VALUES (1, 2, 1, 9), (2, 2, 2, 8)"));
        sql(QStringLiteral("INSERT INTO rstd_stunde (id, idStall) VALUES (1, 1)"));
        sql(QStringLiteral("INSERT INTO rstd_vorgaben (id, idstall) VALUES (1, 1)"));
        inPapierkorb("stall", 1, "Stall", QStringLiteral("Reitstall Lindenhof"));
        inPapierkorb("besitzer", 3, "Besitzer", QStringLiteral("Kunde"));
        inPapierkorb("besitzer", 4, "Besitzer", QStringLiteral("Tierarzt"));
        inPapierkorb("pferd", 9, "Pferd", QStringLiteral("Fort"));

        // Nothing but rows that the purge clears refers to the four binned records, so all are
        // counted and all go.
        QCOMPARE(zaehleLoeschbare(*DBase), 4);
        QCOMPARE(leerePapierkorb(*DBase).geloescht, 4);
        // Each query counts rows naming an id that no longer exists. An id of 0 is excluded, since
        // it means none.
        const char* verweise[] = {
            "SELECT COUNT(*) FROM pferd WHERE idStall <> 0 AND idStall NOT IN (SELECT id FROM stall)",
            "SELECT COUNT(*) FROM pferd WHERE idAdresse <> 0 AND idAdresse NOT IN (SELECT id FROM besitzer)",
            "SELECT COUNT(*) FROM pferd WHERE idvet <> 0 AND idvet NOT IN (SELECT id FROM besitzer)",
            "SELECT COUNT(*) FROM notizen WHERE (tabelle = 'besitzer' AND tabelle_id NOT IN (SELECT id FROM besitzer)) "
            "OR (tabelle = 'stall' AND tabelle_id NOT IN (SELECT id FROM stall)) "
            "OR (tabelle = 'pferd' AND tabelle_id NOT IN (SELECT id FROM pferd))",
            "SELECT COUNT(*) FROM stallboxen_neu WHERE idPferd <> 0 AND idPferd NOT IN (SELECT id FROM pferd)",
            "SELECT COUNT(*) FROM rstd_stunde WHERE idStall <> 0 AND idStall NOT IN (SELECT id FROM stall)",
            "SELECT COUNT(*) FROM rstd_vorgaben WHERE idstall <> 0 AND idstall NOT IN (SELECT id FROM stall)"};
        for (const char* verweis : verweise)
            QVERIFY2(anzahl(QString::fromLatin1(verweis)) == 0, verweis);
        // What belongs to records that stay is kept.
        QCOMPARE(wert(QStringLiteral("SELECT Stall FROM pferd WHERE id = 7")), QStringLiteral(""));
        // Stable 2 was not binned, so horse 8 keeps its id.
        QCOMPARE(wert(QStringLiteral("SELECT idStall FROM pferd WHERE id = 8")).toInt(), 2);
        // Notes 2 and 5 remain, while 1, 3 and 4 went with their records.
        QCOMPARE(wert(QStringLiteral("SELECT group_concat(nID) FROM notizen")), QStringLiteral("2,5"));
        QCOMPARE(wert(QStringLiteral("SELECT idPferd FROM stallboxen_neu WHERE id = 2")).toInt(), 8);
        // Only horse 9 is deleted; horses 6 and 7 stay although their owner, vet or stable was
        // purged.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM pferd")), 3);
    }

    // A horse's owner text names the owner "+" added last, not always its
    // main owner (idAdresse). Emptying a customer clears his id from the
    // horses, and the text where it names him and no other owner still
    // linked to the horse bears that name. Customers: 1 "Meier, Anna",
    // 2 "Schulz", 3 "Meier, Anna" again, 4 "Zappa" (no first name).
    void leerenBesitzerText_data()
    {
        // geloescht is the customer binned and emptied, while textDanach and idDanach are the
        // horse's owner text and main owner afterwards.
        QTest::addColumn<int>("geloescht");     // the customer emptied from the bin
        QTest::addColumn<int>("idAdresse");     // the horse's main owner
        QTest::addColumn<QString>("verbunden"); // the customers linked to the horse
        QTest::addColumn<QString>("adresse");   // its owner text
        QTest::addColumn<QString>("textDanach");
        QTest::addColumn<int>("idDanach");
        // Customer 1 is the sole owner and is named in the text, so both the text and the id are
        // cleared.
        QTest::newRow("alleiniger Besitzer") << 1 << 1 << "1" << "Meier, Anna" << "" << 0;
        // Main owner 1 goes and the id drops to 0, but the text names Schulz, who is still linked,
        // so it stays.
        QTest::newRow("Hauptbesitzer, Text nennt den mit + verbundenen")
            << 1 << 1 << "1,2" << "Schulz" << "Schulz" << 0;
        // Linked customer 1, named in the text, goes and the text is cleared, while the main owner
        // 2 keeps his id.
        QTest::newRow("mit + verbunden, Text nennt ihn") << 1 << 2 << "2,1" << "Meier, Anna" << "" << 2;
        // Customer 3 bears the same name and stays linked, so the text 'Meier, Anna' survives
        // customer 1.
        QTest::newRow("Mitbesitzer gleichen Namens bleibt verbunden")
            << 1 << 1 << "1,3" << "Meier, Anna" << "Meier, Anna" << 0;
        // Customer 4 has a NULL first name, and the text 'Zappa, ' with its trailing comma still
        // counts as naming him, so it is cleared.
        QTest::newRow("frühere Form ohne Vorname, nur verbunden") << 4 << 0 << "2,4" << "Zappa, " << "" << 0;
    }
    void leerenBesitzerText()
    {
        QFETCH(int, geloescht);
        QFETCH(int, idAdresse);
        QFETCH(QString, verbunden);
        QFETCH(QString, adresse);
        QFETCH(QString, textDanach);
        QFETCH(int, idDanach);
        sql(QStringLiteral("INSERT INTO besitzer (id, name, vorname) VALUES "
                           "(1, 'Meier', 'Anna'), (2, 'Schulz', ''), (3, 'Meier', 'Anna'), (4, 'Zappa', NULL)"));
        // The owner text is written exactly as the row gives it.
        sql(QStringLiteral("INSERT INTO pferd (id, name, idAdresse, adresse) VALUES (5, 'Blitz', %1, '%2')")
                .arg(QString::number(idAdresse), adresse));
        // Link ids start at 10, one per linked customer, in the listed order.
        int verbind = 10;
        for (const QString& kunde : verbunden.split(QLatin1Char(',')))
            sql(QStringLiteral("INSERT INTO verbind (id, besitzerindex, pferdindex) VALUES (%1, %2, 5)")
                    .arg(QString::number(verbind++), kunde));
        // Only the customer entry is binned; the horse itself is never marked.
        inPapierkorb("besitzer", geloescht, "Besitzer", QStringLiteral("Kunde"));

        // Exactly one record goes, the binned customer, whatever the horse's owner fields say.
        QCOMPARE(leerePapierkorb(*DBase).geloescht, 1);
        QCOMPARE(wert(QStringLiteral("SELECT adresse FROM pferd WHERE id = 5")), textDanach);
        QCOMPARE(anzahl(QStringLiteral("SELECT idAdresse FROM pferd WHERE id = 5")), idDanach);
        // Every link of the purged customer to the horse is removed.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM verbind WHERE besitzerindex = %1").arg(geloescht)), 0);
    }

    // One record of each kind the bin purges, emptied on the demo, where the
    // other kinds hold records of the same id that orders, cash entries and
    // appointments refer to (customer 4 has orders, supplier 4 none; the
    // demo's order lines name services and articles of the same numbers).
    // The record goes, and afterwards no column the purge minds points at a
    // record that is gone. A record the demo has none of that is free is
    // made first, with the links the purge must take along.
    void leerenAufDerDemo_data()
    {
        // art is the kind word, tabelle the record table, id the binned record, and vorbereitung a
        // script run after the demo is loaded.
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("vorbereitung");
        // Customer 151 is new. The supplier of the same number, with a type-11 order and a cash
        // entry, must not hold the customer, while the customer's own link, profile line and note
        // must go with it.
        QTest::newRow("Kunde") << "Besitzer" << "besitzer" << 151
            << "INSERT INTO besitzer (id, name) VALUES (151, 'Neukunde');"
               "INSERT INTO lieferant (id, name) VALUES (151, 'Namensvetter');"
               "INSERT INTO auftrag (id, auftragstyp, besitzerindex, papierkorb) VALUES (9001, 11, 151, 0);"
               "INSERT INTO kasse (id, neinaus, lieferantindex, papierkorb) VALUES (9001, 1, 151, 0);"
               "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (9001, 1, 151);"
               "INSERT INTO verbindprofil (id, pfd_kd, kdIndex, typ, [index]) VALUES (9001, 1, 151, 1, 1);"
               "INSERT INTO notizen (nID, tabelle, tabelle_id, bemerkung) VALUES (9001, 'besitzer', 151, 'neu');";
        // Supplier 4 of the demo needs no preparation; customer 4 of the same number has orders.
        QTest::newRow("Lieferant") << "Lieferant" << "lieferant" << 4 << "";
        // Horse 301 is made with an owner link, a stable link, a profile line, a box and a binned
        // appointment, all of which must go with the horse.
        QTest::newRow("Pferd") << "Pferd" << "pferd" << 301
            << "INSERT INTO pferd (id, name, idStall, idAdresse) VALUES (301, 'Neu', 1, 1);"
               "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (9001, 301, 1);"
               "INSERT INTO verbindstall (id, pferdindex, stallindex) VALUES (9001, 301, 1);"
               "INSERT INTO verbindprofil (id, pfd_kd, pferdindex, typ, [index]) VALUES (9001, 0, 301, 1, 1);"
               "INSERT INTO stallboxen_neu (id, idStallIntern, BoxNr, idPferd) VALUES (9001, 1, 99, 301);"
               "INSERT INTO termine (id, papierkorb, ursprung, nPferd) VALUES (9001, 1, 'pferd', 301);";
        // Stable 1 and the article, service and group below are demo records, binned as they are.
        QTest::newRow("Stall") << "Stall" << "stall" << 1 << "";
        QTest::newRow("Artikel") << "Artikel" << "artikel" << 4 << "";
        QTest::newRow("Leistung") << "Leistungen" << "leistungen" << 2 << "";
        QTest::newRow("Gruppe") << "Leistgruppen" << "leistgruppen" << 1 << "";
        // Treatment 1 is made with customer 1 and horse 1 and one treatment line, which must go
        // with the treatment.
        QTest::newRow("Behandlung") << "Behandlung" << "behandlung" << 1
            << "INSERT INTO behandlung (id, idKd, idPfd) VALUES (1, 1, 1);"
               "INSERT INTO verbindbehandlung (id, idBhnd) VALUES (9001, 1);";
    }
    void leerenAufDerDemo()
    {
        QFETCH(QString, art);
        QFETCH(QString, tabelle);
        QFETCH(int, id);
        QFETCH(QString, vorbereitung);
        // Calling bereiteEinstellungenVor again with true provides the demo records that the rows
        // name.
        bereiteEinstellungenVor(m_ordner, true);
        // The preparation runs before binning, so the purge sees the extra links as existing
        // references.
        if (!vorbereitung.isEmpty()) DBase->fuehreSkriptAus(vorbereitung);
        // The QString columns become the char pointers inPapierkorb takes; the temporary byte
        // arrays last until the call returns.
        inPapierkorb(tabelle.toLatin1().constData(), id, art.toLatin1().constData(), QStringLiteral("Eintrag"));

        // Exactly one entry is binned, so the question counts 1.
        QCOMPARE(zaehleLoeschbare(*DBase), 1);
        const TLeerErgebnis ergebnis = leerePapierkorb(*DBase);
        QCOMPARE(ergebnis.geloescht, 1);
        // Nothing is kept, so no reference held the record back.
        QVERIFY(ergebnis.behalten.isEmpty());
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = %2").arg(tabelle).arg(id)), 0);
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM papierkorb")), 0);

        // Each column the purge minds, and the rows it names that are gone.
        const char* verweise[][2] = {
            {"Posten: Gruppe", "verbindauftrag WHERE typ = 0 AND [index] NOT IN (SELECT id FROM leistgruppen)"},
            {"Posten: Leistung", "verbindauftrag WHERE typ = 1 AND [index] NOT IN (SELECT id FROM leistungen)"},
            {"Posten: Artikel", "verbindauftrag WHERE typ = 2 AND [index] NOT IN (SELECT id FROM artikel)"},
            {"Gruppenglied: Gruppe", "verbindleistgruppe WHERE leistgruppeindex NOT IN (SELECT id FROM leistgruppen)"},
            {"Gruppenglied: Leistung", "verbindleistgruppe WHERE typ = 0 AND [index] NOT IN (SELECT id FROM leistungen)"},
            {"Gruppenglied: Artikel", "verbindleistgruppe WHERE typ = 1 AND [index] NOT IN (SELECT id FROM artikel)"},
            {"Bestellung: Lieferant", "auftrag WHERE auftragstyp = 11 AND besitzerindex NOT IN (SELECT id FROM lieferant)"},
            {"Vorgang: Kunde",
             "auftrag WHERE IFNULL(auftragstyp, 0) <> 11 AND besitzerindex <> 0 AND besitzerindex NOT IN (SELECT id FROM besitzer)"},
            {"Kasse: Kunde", "kasse WHERE besitzerindex <> 0 AND besitzerindex NOT IN (SELECT id FROM besitzer)"},
            {"Kasse: Lieferant", "kasse WHERE lieferantindex <> 0 AND lieferantindex NOT IN (SELECT id FROM lieferant)"},
            {"Kasse: Pferd", "kasse WHERE pferdindex <> 0 AND pferdindex NOT IN (SELECT id FROM pferd)"},
            {"Kasse: Pferde", "vbkassepferd WHERE npferdindex NOT IN (SELECT id FROM pferd)"},
            {"Vorgang: Pferde", "vbauftragpferd WHERE npferdindex <> 0 AND npferdindex NOT IN (SELECT id FROM pferd)"},
            {"Behandlung", "behandlung WHERE (idKd <> 0 AND idKd NOT IN (SELECT id FROM besitzer)) "
                           "OR (idPfd <> 0 AND idPfd NOT IN (SELECT id FROM pferd))"},
            {"Behandlungsposten", "verbindbehandlung WHERE idBhnd NOT IN (SELECT id FROM behandlung)"},
            {"Besitzer der Pferde", "verbind WHERE besitzerindex NOT IN (SELECT id FROM besitzer) "
                                    "OR pferdindex NOT IN (SELECT id FROM pferd)"},
            {"Ställe der Besitzer", "verbindbesitzstall WHERE besitzerindex NOT IN (SELECT id FROM besitzer) "
                                    "OR stallindex NOT IN (SELECT id FROM stall)"},
            {"Ställe der Pferde", "verbindstall WHERE pferdindex NOT IN (SELECT id FROM pferd) "
                                  "OR stallindex NOT IN (SELECT id FROM stall)"},
            {"Pferd: Besitzer, Tierarzt, Stall",
             "pferd WHERE (idAdresse <> 0 AND idAdresse NOT IN (SELECT id FROM besitzer)) "
             "OR (idvet <> 0 AND idvet NOT IN (SELECT id FROM besitzer)) "
             "OR (idStall <> 0 AND idStall NOT IN (SELECT id FROM stall))"},
            {"Kotuntersuchung: Tierarzt", "kotuntersuchung WHERE idVet <> 0 AND idVet NOT IN (SELECT id FROM besitzer)"},
            {"Artikel: Lieferant", "artikel WHERE Lieferantindex <> 0 AND Lieferantindex NOT IN (SELECT id FROM lieferant)"},
            {"Notizen", "notizen WHERE (tabelle = 'besitzer' AND tabelle_id NOT IN (SELECT id FROM besitzer)) "
                        "OR (tabelle = 'lieferanten' AND tabelle_id NOT IN (SELECT id FROM lieferant)) "
                        "OR (tabelle = 'pferd' AND tabelle_id NOT IN (SELECT id FROM pferd)) "
                        "OR (tabelle = 'stall' AND tabelle_id NOT IN (SELECT id FROM stall))"},
            {"Pferdedaten", "(SELECT pferdindex FROM verbindpferdkrankheit UNION ALL SELECT pferdindex FROM verbindbeschlag) "
                            "WHERE pferdindex NOT IN (SELECT id FROM pferd)"},
            {"Profil eines Pferds", "verbindprofil WHERE pfd_kd = 0 AND pferdindex NOT IN (SELECT id FROM pferd)"},
            {"Profil eines Kunden", "verbindprofil WHERE pfd_kd = 1 AND kdIndex NOT IN (SELECT id FROM besitzer)"},
            {"Box", "stallboxen_neu WHERE idPferd <> 0 AND idPferd NOT IN (SELECT id FROM pferd)"},
            {"Termine", "(SELECT nPferd FROM termine UNION ALL SELECT nPferd FROM termineR) "
                        "WHERE nPferd <> 0 AND nPferd NOT IN (SELECT id FROM pferd)"},
            {"Reitstunden", "(SELECT idStall FROM rstd_stunde UNION ALL SELECT idstall FROM rstd_vorgaben) "
                            "WHERE idStall <> 0 AND idStall NOT IN (SELECT id FROM stall)"}};
        // The query is 'SELECT COUNT(*) FROM ' plus the tail; a non-zero count names the column
        // still pointing at a missing record.
        for (const auto& [name, rest] : verweise)
            QVERIFY2(anzahl(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(rest)) == 0, name);
    }

    // On the demo with the supplier type renamed (as an earlier version
    // let it be): supplier 1 keeps its supplier orders, known by their own
    // sAuftyp; supplier 4 goes although customer 4 has orders, and a new
    // customer goes although a supplier of its number has a supplier order.
    // Profile lines keep the article and the service they name; the kept
    // records are named.
    void leerenMitUmbenanntemLieferantenTyp_data()
    {
        // bleibt tells whether the record must survive the emptying, and so also whether its entry
        // is listed as kept.
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("vorbereitung");
        QTest::addColumn<bool>("bleibt");
        // Demo supplier 1 has supplier orders, found by their sAuftyp despite the renamed type, so
        // it stays.
        QTest::newRow("Lieferant mit Bestellungen") << "Lieferant" << "lieferant" << 1 << "" << true;
        // Supplier 4 goes, because the orders of customer 4 are not supplier orders.
        QTest::newRow("Lieferant 4, Kunde 4 mit Vorgängen") << "Lieferant" << "lieferant" << 4 << "" << false;
        // The customer goes, because order 9001 is a supplier order by type and sAuftyp, so its
        // besitzerindex 151 names the supplier.
        QTest::newRow("Kunde, Namensvetter mit Bestellung")
            << "Besitzer" << "besitzer" << 151
            << "INSERT INTO besitzer (id, name) VALUES (151, 'Neukunde');"
               "INSERT INTO lieferant (id, name) VALUES (151, 'Namensvetter');"
               "INSERT INTO auftrag (id, auftragstyp, sAuftyp, besitzerindex, papierkorb) "
               "VALUES (9001, 11, 'Bestellung an Lieferant', 151, 0);"
            << false;
        // Order lines naming article 6 are deleted first, so only the profile line of horse 5
        // holds it.
        QTest::newRow("Artikel im Profil von Pferd 5")
            << "Artikel" << "artikel" << 6
            << "DELETE FROM verbindauftrag WHERE typ = 2 AND [index] = 6;"
               "INSERT INTO verbindprofil (id, pfd_kd, pferdindex, typ, [index], bezeichnung) VALUES (9001, 0, 5, 2, 6, 'Stollen');"
            << true;
        // The same setup for service 6: only the profile line holds it.
        QTest::newRow("Leistung im Profil von Pferd 5")
            << "Leistungen" << "leistungen" << 6
            << "DELETE FROM verbindauftrag WHERE typ = 1 AND [index] = 6;"
               "INSERT INTO verbindprofil (id, pfd_kd, pferdindex, typ, [index], bezeichnung) VALUES (9001, 0, 5, 1, 6, 'Ausschneiden');"
            << true;
        // Without a profile line or order lines, nothing holds article 6, so it goes.
        QTest::newRow("Artikel ohne Profil und Posten")
            << "Artikel" << "artikel" << 6 << "DELETE FROM verbindauftrag WHERE typ = 2 AND [index] = 6;" << false;
    }
    void leerenMitUmbenanntemLieferantenTyp()
    {
        QFETCH(QString, art);
        QFETCH(QString, tabelle);
        QFETCH(int, id);
        QFETCH(QString, vorbereitung);
        QFETCH(bool, bleibt);
        bereiteEinstellungenVor(m_ordner, true);
        // The rename runs first in every row, then the row's own script, both in one call.
        DBase->fuehreSkriptAus(QStringLiteral("UPDATE zauftragstyp SET text = 'Lieferantenbestellung' WHERE nid = 11;") +
                               vorbereitung);
        inPapierkorb(tabelle.toLatin1().constData(), id, art.toLatin1().constData(), QStringLiteral("Eintrag"));

        // Asked about whether it goes or stays.
        QCOMPARE(zaehleLoeschbare(*DBase), 1);
        // The same entry count is expected whether the record goes or stays.
        const TLeerErgebnis ergebnis = leerePapierkorb(*DBase);
        // The record is either deleted and counted, or kept with its entry name listed.
        QCOMPARE(ergebnis.geloescht, bleibt ? 0 : 1);
        QCOMPARE(ergebnis.behalten, bleibt ? QStringList{QStringLiteral("Eintrag")} : QStringList{});
        // The record itself is checked in its table.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = %2").arg(tabelle).arg(id)), bleibt ? 1 : 0);
        // No supplier order, no profile line names a record that is gone.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM auftrag WHERE sAuftyp = 'Bestellung an Lieferant' "
                                       "AND besitzerindex NOT IN (SELECT id FROM lieferant)")),
                 0);
        // Only profile lines of typ 1 (service) and 2 (article) are checked here.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM verbindprofil WHERE (typ = 1 AND [index] NOT IN "
                                       "(SELECT id FROM leistungen)) OR (typ = 2 AND [index] NOT IN (SELECT id FROM artikel))")),
                 0);
        // The customers of the same numbers keep their orders.
        QCOMPARE(anzahl(QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE id = 4")), 1);
    }

    // The question counts the entries, by their kind word in any case:
    // every kind but the six bookkeeping ones, unknown words included,
    // whether emptying will delete the record or keep it.
    void frageZaehltDieEintraege_data()
    {
        // Each kind word becomes an entry with ID and index i+1, and no records exist behind them.
        QTest::addColumn<QStringList>("arten");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("leer") << QStringList{} << 0;
        // The six bookkeeping kinds are never counted.
        QTest::newRow("Buchhaltung") << QStringList{"Kasse", "Auftrag", "Rechnung", "Storno", "Bezahlt", "FiBu"} << 0;
        // Lower- and upper-case spellings of those kinds are not counted either.
        QTest::newRow("Buchhaltung klein und groß") << QStringList{"rechnung", "FIBU", "kasse"} << 0;
        QTest::newRow("Stammdaten") << QStringList{"Pferd", "Besitzer", "Stall", "Lieferant", "Mitarbeiter"} << 5;
        // Unknown words and kinds without a table are counted.
        QTest::newRow("ohne Tabelle und unbekannt") << QStringList{"Einnahme", "ARTIKEL_MM", "Notiz"} << 3;
        // Lieferant and besitzer count and Rechnung and Kasse do not, which gives 2.
        QTest::newRow("gemischt") << QStringList{"Lieferant", "Rechnung", "besitzer", "Kasse"} << 2;
    }
    void frageZaehltDieEintraege()
    {
        QFETCH(QStringList, arten);
        QFETCH(int, anzahl);
        for (int i = 0; i < arten.size(); ++i)
            sql(QStringLiteral("INSERT INTO papierkorb (ID, name, tabelle, loeschdatum, [index]) VALUES (%1, 'x', '%2', 45000, %1)")
                    .arg(QString::number(i + 1), arten[i]));
        QCOMPARE(zaehleLoeschbare(*DBase), anzahl);
    }

    // With an empty bin, nothing is counted or deleted.
    void leererPapierkorbZaehltNull()
    {
        QCOMPARE(zaehleLoeschbare(*DBase), 0);
        QCOMPARE(leerePapierkorb(*DBase).geloescht, 0);
    }

    void pferdMitLebendemTerminBleibt()
    {
        // Horse 5 has an appointment not in the bin (papierkorb 0), while horse 6's appointment is
        // binned along with it.
        sql(QStringLiteral("INSERT INTO pferd (id, name) VALUES (5, 'Blitz'), (6, 'Sturm')"));
        sql(QStringLiteral("INSERT INTO termine (id, papierkorb, ursprung, nPferd) VALUES (1, 0, 'pferd', 5)"));
        sql(QStringLiteral("INSERT INTO termine (id, papierkorb, ursprung, nPferd) VALUES (2, 1, 'pferd', 6)"));
        inPapierkorb("pferd", 5, "Pferd", QStringLiteral("Blitz"));
        inPapierkorb("pferd", 6, "Pferd", QStringLiteral("Sturm"));
        // Horse 5 is held by its live appointment, and horse 6 goes.
        const TLeerErgebnis ergebnis = leerePapierkorb(*DBase);
        QCOMPARE(ergebnis.geloescht, 1);
        // The held horse is listed by its entry name.
        QCOMPARE(ergebnis.behalten, QStringList{QStringLiteral("Blitz")});
        // Only appointment 1 remains, so horse 6's binned appointment went with it.
        QCOMPARE(wert(QStringLiteral("SELECT group_concat(id) FROM termine")), QStringLiteral("1"));
    }
};

// TARNISEL_TEST_MAIN provides the program entry for this test class.
TARNISEL_TEST_MAIN(TestPapierkorb)
#include "tst_papierkorb.moc"
