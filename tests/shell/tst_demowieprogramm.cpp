// The demo database holds what the program itself writes: a record of every
// kind, opened in its window and saved unchanged, keeps its row column for
// column (a number stays a number, an empty value empty), apart from what
// every save stamps anew. An empty text counts as empty whether it is NULL or
// '', as every reader takes it; a number never counts as empty. A new hoof
// protocol that takes a demo protocol as its template writes the row the demo
// holds, apart from its id and dates.
#include "AuftragFensterTestHilfe.h"
#include "DemoFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "auftragNeuU.h"
#include "uDB.h"
#include "uFormat.h"
#include "uDatensatzFenster.h"
#include "uFormMasterDetail.h"
#include "uGlobal.h"
#include "uKassenEintragAufruf.h"
#include "ufrmArtikel.h"
#include "ufrmAuftrag.h"
#include "ufrmBesitzer.h"
#include "ufrmHufprotokoll.h"
#include "ufrmKasseNeu.h"
#include "ufrmLeistgruppen.h"
#include "ufrmLeistungen.h"
#include "ufrmLieferant.h"
#include "ufrmMitarbeiter.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <functional>

namespace demoWieProgramm {

// A record window opened on a record, shown; none when it could not show it.
struct TDemoFenster {
    std::function<TFormMasterDetail*(int id)> oeffne;
};

// A record window of the registry's kind on the record.
template <class T>
TFormMasterDetail* aufDatensatz(int id)
{
    auto* fenster = new T;
    fenster->resize(1100, 700);
    fenster->show();
    if (fenster->zeigeId(id))
        return fenster;
    delete fenster;
    return nullptr;
}

// The row as "column=value" texts, every value with its type: empty (NULL or
// ''), a quoted text, a number.
QMap<QString, QString> zeileVon(const QString& tabelle, qint64 id, const QSet<QString>& ohne)
{
    QMap<QString, QString> werte;
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM %1 WHERE id = ?").arg(tabelle), {id});
    if (t->istEnde())
        return werte;
    for (int i = 0; i < t->anzahlSpalten(); ++i) {
        const QString name = t->spaltenNameOriginal(i).toLower();
        if (ohne.contains(name))
            continue;
        const QVariant v = t->feldAlsVariant(name);
        const bool leer = v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
        werte.insert(name, leer                                     ? QStringLiteral("leer")
                           : v.typeId() == QMetaType::QString       ? QLatin1Char('\'') + v.toString() + QLatin1Char('\'')
                           : v.typeId() == QMetaType::QByteArray    ? QStringLiteral("<blob>")
                                                                    : v.toString());
    }
    return werte;
}

// "column: demo -> program" for each column that differs.
QStringList unterschiede(const QMap<QString, QString>& demo, const QMap<QString, QString>& programm)
{
    QStringList liste;
    for (auto it = demo.cbegin(); it != demo.cend(); ++it)
        if (programm.value(it.key()) != it.value())
            liste << QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value(), programm.value(it.key()));
    return liste;
}

}  // namespace demoWieProgramm

using namespace demoWieProgramm;
Q_DECLARE_METATYPE(demoWieProgramm::TDemoFenster)

class TestDemoWieProgramm : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void init() { m_dialoge = bereiteDemoAuftragsFensterVor(m_ordner); }
    void cleanup() { schliesseAuftragsTest(); }

    void speichernUnveraendert_data()
    {
        QTest::addColumn<TDemoFenster>("bau");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("auswahl");  // the demo rows to try, as a query of ids
        // Stamped by every save: the age shown with the day it refers to, the
        // mark of a changed customer or supplier for the bookkeeping.
        QTest::addColumn<QStringList>("gestempelt");
        const auto reihe = [](const char* name, std::function<TFormMasterDetail*(int)> oeffne, const char* tabelle,
                              const char* auswahl, const QStringList& gestempelt = {}) {
            QTest::newRow(name) << TDemoFenster{oeffne} << QString::fromLatin1(tabelle) << QString::fromLatin1(auswahl)
                                << gestempelt;
        };
        reihe("Pferd", aufDatensatz<TfrmPferde>, "pferd", "SELECT id FROM pferd WHERE id IN (1, 2, 3, 40)",
              {QStringLiteral("alter"), QStringLiteral("alteram")});
        reihe("Kunde", aufDatensatz<TfrmBesitzer>, "besitzer", "SELECT id FROM besitzer WHERE id IN (1, 2, 3)",
              {QStringLiteral("fibu")});
        reihe("Stall", aufDatensatz<TfrmStall>, "stall", "SELECT id FROM stall WHERE id IN (1, 2)");
        reihe("Lieferant", aufDatensatz<TfrmLieferant>, "lieferant", "SELECT id FROM lieferant WHERE id IN (1, 2)",
              {QStringLiteral("fibu")});
        reihe("Mitarbeiter", aufDatensatz<TfrmMitarbeiter>, "mitarbeiter", "SELECT id FROM mitarbeiter WHERE id IN (1, 2)");
        reihe("Artikel", aufDatensatz<TfrmArtikel>, "artikel", "SELECT id FROM artikel WHERE id IN (1, 2)");
        reihe("Leistung", aufDatensatz<TfrmLeistungen>, "leistungen", "SELECT id FROM leistungen WHERE id IN (1, 2)");
        reihe("L+A Gruppe", aufDatensatz<TfrmLeistgruppen>, "leistgruppen", "SELECT id FROM leistgruppen WHERE id IN (1, 2)");
    }
    void speichernUnveraendert()
    {
        QFETCH(TDemoFenster, bau);
        QFETCH(QString, tabelle);
        QFETCH(QString, auswahl);
        QFETCH(QStringList, gestempelt);
        const QSet<QString> ohne(gestempelt.cbegin(), gestempelt.cend());
        QStringList befunde;
        const auto ids = DBase->oeffneAbfrage(auswahl);
        QList<qint64> liste;
        for (; !ids->istEnde(); ids->naechster())
            liste << ids->feldNachIndex(0).toLongLong();
        QVERIFY(!liste.isEmpty());
        for (const qint64 id : liste) {
            const QMap<QString, QString> demo = zeileVon(tabelle, id, ohne);
            QVERIFY(!demo.isEmpty());
            QPointer<TFormMasterDetail> fenster = bau.oeffne(int(id));
            QVERIFY(fenster);
            QVERIFY(fenster->speichereAenderungen());
            QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
            for (const QString& u : unterschiede(demo, zeileVon(tabelle, id, ohne)))
                befunde << QStringLiteral("%1 %2: %3").arg(tabelle).arg(id).arg(u);
            if (fenster) {
                fenster->verwirfAenderungen();
                delete fenster.data();
            }
        }
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }

    // An order the window saves only where the user changed it: an order of
    // the demo holds the columns the order creation fills, and no other
    // beside the date of its print (the amounts and numbers differ, not
    // whether they are there).
    void auftragWieNeuAngelegt_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("praefix");
        QTest::addColumn<bool>("mitPferd");
        QTest::newRow("Angebot") << 1 << QStringLiteral("ANG") << true;
        QTest::newRow("Bestellung an Lieferant") << 11 << QStringLiteral("BES") << false;
    }
    void auftragWieNeuAngelegt()
    {
        QFETCH(int, typ);
        QFETCH(QString, praefix);
        QFETCH(bool, mitPferd);
        const qint64 demoId = zahl(*DBase, QStringLiteral("SELECT MAX(id) FROM auftrag WHERE auftragstyp = %1").arg(typ));
        QVERIFY(demoId > 0);
        const auto d = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?"), {demoId});
        TAuftrag a;
        a.idKunde = d->feldAlsInt64("besitzerindex");
        a.idMitarbeiter = d->feldAlsInt64("mitarbeiterindex");
        a.bezeichnung = d->feldAlsText("bezeichnung");
        a.termin = d->feldAlsFloat("termin");
        a.uhrzeit = QStringLiteral("09:00");
        a.auftragstyp = typ;
        a.nrPraefix = praefix;
        a.waehrung = d->feldAlsInt("waehrung");
        a.preisstufe = d->feldAlsInt("npreisstufe");
        a.bezahltwie = d->feldAlsInt("bezahltwie");
        if (mitPferd) {
            const auto pferd =
                DBase->oeffneAbfrage(QStringLiteral("SELECT npferdindex FROM vbauftragpferd WHERE nauftragindex = ?"), {demoId});
            a.pferde << QStringLiteral("%1;%2;Pferd").arg(pferd->feldAlsInt64("npferdindex")).arg(datumZuText(a.termin));
        }
        const qint64 neu = erstelleAuftrag(*DBase, a).id;
        QVERIFY(neu > 0);
        const QMap<QString, QString> demo = zeileVon(QStringLiteral("auftrag"), demoId, {QStringLiteral("angebotam")});
        const QMap<QString, QString> programm = zeileVon(QStringLiteral("auftrag"), neu, {QStringLiteral("angebotam")});
        const auto art = [](const QString& wert) {
            return wert == QLatin1String("leer") ? 0 : wert.startsWith(QLatin1Char('\'')) ? 1 : 2;
        };
        QStringList befunde;
        for (auto it = demo.cbegin(); it != demo.cend(); ++it)
            if (art(it.value()) != art(programm.value(it.key())))
                befunde << QStringLiteral("%1: %2 -> %3").arg(it.key(), it.value(), programm.value(it.key()));
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }

    // A cash expense and a counter sale, opened in the entry dialog and saved
    // by OK. Their amounts are left to the dialog's own tests: it shows a net
    // of whole cents as its gross and takes the net back from that.
    void kassenEintragUnveraendert()
    {
        const QSet<QString> ohne{QStringLiteral("betrag")};
        QStringList befunde;
        for (const char* auswahl : {"SELECT MIN(id) FROM kasse WHERE neinaus = 1", "SELECT MIN(id) FROM kasse WHERE neinaus = 0"}) {
            const qint64 id = zahl(*DBase, QString::fromLatin1(auswahl));
            QVERIFY(id > 0);
            const QMap<QString, QString> demo = zeileVon(QStringLiteral("kasse"), id, ohne);
            TKassenEintragAufruf aufruf;
            aufruf.herkunft = QStringLiteral("Kasse");
            aufruf.eintragId = id;
            TfrmKasseNeu d(aufruf);
            d.show();
            d.btnOK->click();
            QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
            for (const QString& u : unterschiede(demo, zeileVon(QStringLiteral("kasse"), id, ohne)))
                befunde << QStringLiteral("kasse %1: %2").arg(id).arg(u);
        }
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }

    // The protocol of an order's horse taken as the template of the next
    // one: the new row is the demo's but for its own id, date and next
    // appointment.
    void hufprotokollWieVorlage()
    {
        const qint64 vorlage = zahl(*DBase, QStringLiteral("SELECT MAX(id) FROM verbindbeschlag WHERE pferdindex = "
                                                           "(SELECT pferdindex FROM verbindbeschlag WHERE id = 1)"));
        const QSet<QString> ohne{QStringLiteral("id"), QStringLiteral("datum"), QStringLiteral("naechstertermin"),
                                 QStringLiteral("auftragindex")};
        const QMap<QString, QString> demo = zeileVon(QStringLiteral("verbindbeschlag"), vorlage, ohne);
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        TfrmHufprotokoll fenster;
        fenster.nPferdID = int(zahl(*DBase, QStringLiteral("SELECT pferdindex FROM verbindbeschlag WHERE id = %1").arg(vorlage)));
        fenster.sHerkunft = QStringLiteral("pferd;0");
        fenster.editBeschlagAm->setText(QStringLiteral("15.06.2025"));
        fenster.show();
        QTRY_COMPARE(m_dialoge->fragen.size(), 1);
        fenster.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        const qint64 neu = zahl(*DBase, QStringLiteral("SELECT MAX(id) FROM verbindbeschlag"));
        QVERIFY(neu > vorlage);
        const QStringList befunde = unterschiede(demo, zeileVon(QStringLiteral("verbindbeschlag"), neu, ohne));
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QLatin1Char('\n'))));
    }
};

TARNISEL_TEST_MAIN(TestDemoWieProgramm)
#include "tst_demowieprogramm.moc"
