// New records on the demo database while the source of their ids changes:
// the sync wizard's "SYNC ein" switched on and off, the main ini changed
// between two logins. Every new record gets an id no other row holds, and
// its save changes no other record (a customer's save writes its name into
// the horses and orders that bear its id).
#include "AnmeldeTestHilfe.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "besitzerDetailU.h"
#include "pferdDetailU.h"
#include "uSync.h"

#include <QCryptographicHash>

class TestIdQuelle : public QObject {
    Q_OBJECT

    std::unique_ptr<TAnmeldeUmgebung> m_u;
    QStringList m_kunden;
    QStringList m_pferde;

    static qint64 zahl(const QString& sql, const QVariantList& parameter = {})
    {
        auto t = DBase->oeffneAbfrage(sql, parameter);
        return t->istEnde() ? -1 : t->feldAlsInt64(t->spaltenName(0));
    }
    // What the horses and orders show of their customers.
    static QString adressen()
    {
        auto t = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT (SELECT group_concat(id || '=' || IFNULL(idAdresse, '') || IFNULL(adresse, ''), ';') FROM pferd) || '|' || "
            "(SELECT group_concat(id || '=' || IFNULL(adresse, ''), ';') FROM auftrag) AS a"));
        return t->feldAlsText(u"a");
    }

    void schritt(const QString& text)
    {
        const QString verb = text.section(QLatin1Char(' '), 0, 0);
        const QString rest = text.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("anmelden")) {
            TAnmeldeUmgebung::bereiteVor();
            QVERIFY(anmelden(QStringLiteral("05.03.2026"), sHauptkonto, QString(), {}));
        } else if (verb == QLatin1String("abmelden")) {
            schliesseDatenbanken();
        } else if (verb == QLatin1String("ini")) {  // the main ini changed by hand
            m_u->ini(QStringLiteral("DB"), rest.section(QLatin1Char('='), 0, 0), rest.section(QLatin1Char('='), 1));
        } else if (verb == QLatin1String("zaehler")) {  // tbloffset.ini
            TIniDatei ini(m_u->daten.filePath(QStringLiteral("tbloffset.ini")));
            ini.schreibeText(QStringLiteral("idMax"), rest.section(QLatin1Char('='), 0, 0), rest.section(QLatin1Char('='), 1));
            QVERIFY(ini.speichere());
        } else if (verb == QLatin1String("assistent")) {  // "O K" on the wizard's page "Einstellungen"
            QString fehler;
            QVERIFY2(speichereSyncModus(sIniDatei, rest != QLatin1String("aus"), rest.toInt(), fehler, DBase.get()),
                     qPrintable(fehler));
        } else if (verb == QLatin1String("kunde")) {
            const QString vorher = adressen();
            TBesitzerFelder kunde;
            kunde.insert(QStringLiteral("Name"), QStringLiteral("Kunde %1").arg(m_kunden.size() + 1));
            const TBesitzerGespeichert k = speichereBesitzer(*DBase, kunde, 0);
            QVERIFY2(k.id > 0, qPrintable(k.fehler));
            m_kunden << QString::number(k.id);
            QCOMPARE(adressen(), vorher);
        } else if (verb == QLatin1String("pferd")) {
            TPferdFelder pferd;
            pferd.name = QStringLiteral("Pferd %1").arg(m_pferde.size() + 1);
            const int id = schreibePferd(*DBase, pferd, 0, 0);
            m_pferde << QString::number(id);
            // owned by the last new customer, as the owners list links it
            DBase->fuehreSqlAus(QStringLiteral("UPDATE pferd SET idAdresse=%1, adresse='Kunde %2' WHERE id=%3")
                                    .arg(m_kunden.constLast())
                                    .arg(m_kunden.size())
                                    .arg(id));
        } else {
            QFAIL(qPrintable(text));
        }
    }

private Q_SLOTS:
    void init()
    {
        m_u = std::make_unique<TAnmeldeUmgebung>();
        installiereTestDialoge();
        m_u->datenbank(QStringLiteral("tarnisel_demo.db3"), QStringLiteral("tarnisel_demo.db3"));
        m_kunden.clear();
        m_pferde.clear();
    }
    void cleanup() { m_u.reset(); }

    void neueIdsNachDemWechsel_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("kunden");
        QTest::addColumn<QString>("pferde");
        // The demo holds customers 1 to 150 and horses 1 to 300.
        QTest::newRow("SYNC ein, Kunde und Pferd, SYNC aus")
            << QStringList{"anmelden", "assistent 0", "kunde", "pferd", "assistent aus", "kunde", "pferd"}
            << "151 152" << "301 302";
        // The first id of the connection is kept in mind for the next draw.
        QTest::newRow("Zähler schon gezogen, dann SYNC ein und aus")
            << QStringList{"anmelden", "kunde", "assistent 0", "kunde", "kunde", "assistent aus", "kunde"}
            << "151 152 153 154" << "";
        QTest::newRow("bOffsetIni=0 zwischen zwei Anmeldungen")
            << QStringList{"ini bOffsetIni=1", "anmelden", "kunde", "pferd", "kunde", "abmelden", "ini bOffsetIni=0",
                           "anmelden", "kunde", "pferd"}
            << "151 152 153" << "301 302";
        QTest::newRow("von Hand SYNC aus mit Basis 20000000")
            << QStringList{"ini bOffsetIni=1", "ini idBASIS=20000000", "zaehler besitzer=150", "anmelden", "kunde",
                           "abmelden", "ini bOffsetIni=0", "anmelden", "kunde", "kunde"}
            << "20000151 20000152 20000153" << "";
    }
    void neueIdsNachDemWechsel()
    {
        QFETCH(QStringList, schritte);
        for (const QString& s : schritte) {
            schritt(s);
            if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("at \"%1\"").arg(s)));
        }
        QTEST(m_kunden.join(QLatin1Char(' ')), "kunden");
        QTEST(m_pferde.join(QLatin1Char(' ')), "pferde");
        // Every id is held by one row.
        for (const char* tabelle : {"besitzer", "pferd"})
            QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM (SELECT id FROM %1 GROUP BY id HAVING COUNT(*) > 1)")
                              .arg(QLatin1String(tabelle))),
                     qint64(0));
    }
    // The login raises the counters only where ids are drawn: a database the
    // user may only read logs in as it is, one counter behind or not, and
    // stays byte for byte as it was. Where the raise fails on a database
    // that is written, the login stops and says that the counters could not
    // be raised, and why.
    void anmeldungHebtZaehler_data()
    {
        QTest::addColumn<QString>("fall");     // "nur lesbar", "Trigger", "volle Platte"
        QTest::addColumn<QString>("skript");   // run on the file beforehand
        QTest::addColumn<QString>("grund");    // the reason the message ends with; empty: logged in
        const QString zurueck = QStringLiteral("UPDATE _tblOffsets SET idMax=140 WHERE tbl='besitzer';");
        QTest::newRow("nur lesbar, Zähler wie sie sind") << "nur lesbar" << QString() << QString();
        QTest::newRow("nur lesbar, ein Zähler zurück") << "nur lesbar" << zurueck << QString();
        QTest::newRow("Zähler gesperrt")
            << "Trigger"
            << zurueck + QStringLiteral("CREATE TRIGGER zaehlerSperre BEFORE UPDATE ON _tblOffsets "
                                        "BEGIN SELECT RAISE(ABORT, 'Zähler gesperrt'); END;")
            << "Zähler gesperrt";
        QTest::newRow("volle Platte") << "volle Platte" << zurueck
                                      << "Die Datenbank {datei} kann nicht geschrieben werden. Der Datenträger ist voll. "
                                         "Bitte schaffen Sie dort Platz und versuchen Sie es erneut.";
    }
    void anmeldungHebtZaehler()
    {
        QFETCH(QString, fall);
        QFETCH(QString, skript);
        QFETCH(QString, grund);
        std::unique_ptr<TKleinePlatte> platte;
        QString datei = m_u->daten.filePath(QStringLiteral("tarnisel_demo.db3"));
        if (fall == QLatin1String("volle Platte")) {
            platte = std::make_unique<TKleinePlatte>(m_u->daten.filePath(QStringLiteral("platte")), 16 * 1024 * 1024);
            if (!platte->warumNicht().isEmpty()) QSKIP(qPrintable(platte->warumNicht()));
            const QString neu = m_u->daten.filePath(QStringLiteral("platte/tarnisel_demo.db3"));
            QVERIFY(QFile::rename(datei, neu) || (QFile::copy(datei, neu) && QFile::remove(datei)));
            datei = neu;
            m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_pfad"), QFileInfo(datei).absolutePath());
            // Opened before, so that the login's own notes are there and its
            // first write is the raise.
            schritt(QStringLiteral("anmelden"));
            schritt(QStringLiteral("abmelden"));
        }
        TAnmeldeUmgebung::fuehreAus(datei, skript);
        std::unique_ptr<TSchreibgeschuetzt> schutz;
        if (fall == QLatin1String("nur lesbar")) {
            schutz = std::make_unique<TSchreibgeschuetzt>(datei);
            if (!schutz->warumNichtGeschuetzt().isEmpty()) QSKIP(qPrintable(schutz->warumNichtGeschuetzt()));
        }
        const auto pruefsumme = [&datei] { return QCryptographicHash::hash(liesDatei(datei), QCryptographicHash::Sha256); };
        const QByteArray vorher = pruefsumme();
        auto& dialoge = installiereTestDialoge();
        TAnmeldeUmgebung::bereiteVor();
        if (platte) platte->fuelle(4096);  // the lock file's page
        const TAnmeldung anmeldung = anmelden(QStringLiteral("05.03.2026"), sHauptkonto, QString(), {});
        if (grund.isEmpty()) {
            QCOMPARE(int(anmeldung.ausgang), int(TAnmeldung::angemeldet));
            QVERIFY(DBase->istNurLesbar());
            QCOMPARE(dialoge.texte(), QStringList());
            schliesseDatenbanken();
            QCOMPARE(pruefsumme(), vorher);
            return;
        }
        QCOMPARE(int(anmeldung.ausgang), int(TAnmeldung::gescheitert));
        QVERIFY(!DBase);
        grund.replace(QLatin1String("{datei}"), QDir::toNativeSeparators(datei));
        QCOMPARE(dialoge.texte(),
                 QStringList{QStringLiteral("Die Nummernzähler der Datenbank konnten nicht auf die höchsten Nummern "
                                            "ihrer Tabellen gebracht werden. Neue Datensätze bekämen sonst Nummern, "
                                            "die schon vergeben sind; daher wird die Datenbank nicht geöffnet.\n\n")
                             + grund});
        TDBase db(datei);
        QCOMPARE(db.oeffneAbfrage(QStringLiteral("SELECT idMax FROM _tblOffsets WHERE tbl='besitzer'"))->feldAlsInt64(u"idMax"),
                 qint64(140));
    }
};

TARNISEL_TEST_MAIN(TestIdQuelle)
#include "tst_idquelle.moc"
