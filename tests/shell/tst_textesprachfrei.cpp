// Texts the program stores or looks for in stored data mean the same in
// German and in English: each place run once in either language over the
// same data, saved in German or in English. What is stored is the German
// text (or what the row kept), what is shown the language of the moment, and
// stored rows are found whatever language they were written in.
#include "AuftragFensterTestHilfe.h"
#include "DemoFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestSprache.h"
#include "TestWidgets.h"
#include "besitzerU.h"
#include "kassenListeU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uKassenEintragAufruf.h"
#include "uKassenModell.h"
#include "uListenModell.h"
#include "uAllgemein.h"
#include "uFormMasterDetail.h"
#include "uTranslate.h"
#include "ufrmAllgEingabe.h"
#include "ufrmAuftrag.h"
#include "ufrmBesitzer.h"
#include "ufrmKasseNeu.h"
#include "ufrmPferde.h"

#include <QComboBox>
#include <QFont>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>

namespace texteSprachfrei {

// One place where a text is stored or looked for, run in the language given.
struct TOrt {
    std::function<void(bool englisch)> pruefe;
};

QString wert(const QString& sql)
{
    return abfrageTextOderKeineZeile(sql);
}

bool speichere(TFormMasterDetail* fenster)
{
    return fenster->speichereAenderungen();
}

// The identification kind saved in English toggles in either language and
// is saved in German.
void kennzeichnung(bool englisch)
{
    DBase->fuehreSqlAus(QStringLiteral("UPDATE pferd SET kennzeichnung = 'Brand mark' WHERE id = 1"));
    std::unique_ptr<TfrmPferde> f(new TfrmPferde);
    f->show();
    QVERIFY(f->zeigeDatensatz(1));
    auto* knopf = kind<QPushButton>(f.get(), "btnKennz");
    QCOMPARE(knopf->text(), englisch ? QStringLiteral("Brand mark") : QStringLiteral("Brandzeichen"));
    knopf->click();
    QCOMPARE(knopf->text(), englisch ? QStringLiteral("Chip no.") : QStringLiteral("Chip-Nr."));
    QVERIFY(speichere(f.get()));
    QCOMPARE(wert(QStringLiteral("SELECT kennzeichnung FROM pferd WHERE id = 1")), QStringLiteral("Chip-Nr."));
}

// The rhythm's days are stored in German and shown in the language of the
// moment, in the list as in the detail.
void rhythmus(bool englisch)
{
    std::unique_ptr<TfrmPferde> f(new TfrmPferde);
    f->show();
    QVERIFY(f->zeigeDatensatz(1));
    auto* combo = kind<QComboBox>(f.get(), "cmbRhythmus");
    combo->setCurrentIndex(combo->findData(4));
    const QString gezeigt = englisch ? QStringLiteral("7 Wochen (49 d.)") : QStringLiteral("7 Wochen (49 T.)");
    QCOMPARE(combo->currentText(), gezeigt);
    QVERIFY(speichere(f.get()));
    QCOMPARE(wert(QStringLiteral("SELECT rhythmus FROM pferd WHERE id = 1")), QStringLiteral("7 Wochen (49 T.)"));
    DBase->fuehreSqlAus(QStringLiteral("UPDATE pferd SET rhythmus = '7 Wochen (49 d.)' WHERE id = 2"));
    TListenModell* m = f->hauptliste()->modell();
    f->fuelleListe(false, 0);
    QStringList texte;
    for (int i = 0; i < m->anzahlDatenzeilen(); ++i)
        if (m->zeile(i)->feldAlsInt("id") <= 2)
            texte << m->data(m->index(i, 9), Qt::DisplayRole).toString();
    QCOMPARE(texte, (QStringList{gezeigt, gezeigt}));
}

// An offered letter salutation is stored in German and printed in the
// language of the moment.
void briefanrede(bool englisch)
{
    TfrmAllgEingabe d;
    d.sModus = QStringLiteral("zanrede");
    d.show();
    d.editBez->setText(QStringLiteral("Herr Dr."));
    QCOMPARE(d.cmbTyp->itemText(0), englisch ? QStringLiteral("Mr") : QStringLiteral("Herrn"));
    d.cmbTyp->setCurrentIndex(0);
    d.btnOK->click();
    QCOMPARE(wert(QStringLiteral("SELECT briefanrede FROM zanrede WHERE text = 'Herr Dr.'")), QStringLiteral("Herrn"));
    QCOMPARE(holeBriefanrede(*DBase, QStringLiteral("Herr Dr.")), englisch ? QStringLiteral("Mr") : QStringLiteral("Herrn"));
}

// An order paid by direct debit ("Lastschrift", as stored) has its number
// on green.
void lastschrift(bool englisch)
{
    Q_UNUSED(englisch);
    const qint64 id = zahl(*DBase, QStringLiteral("SELECT MAX(id) FROM auftrag WHERE bezahltwie = 3 AND termin >= 45809"));
    QVERIFY(id > 0);
    TfrmAuftrag* f = oeffneAuftraege({}, id);
    f->show();
    TListenAnsicht* liste = auftragsListe(f);
    TListenModell* m = liste->modell();
    int spalte = -1;
    for (int s = 0; s < m->columnCount(); ++s)
        if (m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString() == _("Vorgangs-Nr."))
            spalte = s;
    QVERIFY(spalte >= 0);
    int zeile = -1;
    for (int i = 0; i < m->anzahlDatenzeilen(); ++i)
        if (m->zeile(i)->feldAlsInt64("id") == id)
            zeile = i;
    QVERIFY(zeile >= 0);
    QCOMPARE(m->data(m->index(zeile, spalte), Qt::BackgroundRole).value<QColor>(), QColor(0xb0, 0xff, 0x62));
}

// A new customer starts with the status "Kunde" as stored.
void kundenStatus(bool englisch)
{
    Q_UNUSED(englisch);
    std::unique_ptr<TfrmBesitzer> f(new TfrmBesitzer);
    f->show();
    f->neuerBesitzer();
    QCOMPARE(htmlZuText(kind<QComboBox>(f.get(), "cmbStatus")->currentText()), QStringLiteral("Kunde"));
    f->verwirfAenderungen();
}

// "S" chooses the customer kept for other sales, named in German.
void sonstige(bool englisch)
{
    Q_UNUSED(englisch);
    DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, kundennr, papierkorb, deaktiv) "
                                       "VALUES (9001, 'Sonstige', '', '99999', 0, 0)"));
    TKassenEintragAufruf aufruf;
    aufruf.herkunft = QStringLiteral("Kasse");
    TfrmKasseNeu d(aufruf);
    d.show();
    kind<QToolButton>(&d, "btnSonstige")->click();
    QVERIFY2(htmlZuText(d.cmbKunde->currentText()).startsWith(QStringLiteral("Sonstige")), qPrintable(d.cmbKunde->currentText()));
}

// The cash book draws its opening and closing stock and its balance as
// such, and an entry whose text holds such a word as any other entry.
void kassenbuch(bool englisch)
{
    Q_UNUSED(englisch);
    DBase->fuehreSqlAus(QStringLiteral(
        "INSERT INTO kasse (id, neinaus, bezeichnung, betrag, mwst, waehrung, termin, papierkorb) VALUES "
        "(9001, 0, 'Lagerbestand Hufnägel', 10, 19, 1, 45823, 0), (9002, 0, 'Balance', 10, 19, 1, 45823, 0), "
        "(9003, 0, 'Saldo', 10, 19, 1, 45823, 0)"));
    TKassenAbfrage a;
    a.modus = TKassenModus::Monat;
    a.datum = 45809;
    TKassenModell modell;
    modell.zeige(fuelleKassenListe(*DBase, a), QLatin1Char('T'));
    QStringList befunde;
    for (int z = 0; z < modell.rowCount(); ++z) {
        const aList* zeile = modell.zeile(z);
        if (!zeile)
            continue;
        const QModelIndex text = modell.index(z, kspBezeichnung);
        const bool fett = text.data(Qt::FontRole).value<QFont>().bold();
        const bool blau = text.data(Qt::ForegroundRole).value<QColor>() == QColor(0x000080);
        const bool bestand = z == 0 || zeile == &modell.liste().endbestandZeile();
        const bool saldo = zeile == &modell.liste().saldoZeile();
        if (fett != (bestand || saldo) || blau != bestand)
            befunde << QStringLiteral("%1: fett %2, blau %3").arg(zeile->text).arg(fett).arg(blau);
    }
    QVERIFY2(befunde.isEmpty(), qPrintable(befunde.join(QStringLiteral("; "))));
}

}  // namespace texteSprachfrei

using namespace texteSprachfrei;
Q_DECLARE_METATYPE(texteSprachfrei::TOrt)

class TestTexteSprachfrei : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void init() { m_dialoge = bereiteDemoAuftragsFensterVor(m_ordner); }
    void cleanup() { schliesseAuftragsTest(); }

    void inBeidenSprachen_data()
    {
        QTest::addColumn<TOrt>("ort");
        QTest::addColumn<bool>("englisch");
        const struct {
            const char* name;
            void (*ort)(bool);
        } orte[] = {{"Kennzeichnung", kennzeichnung}, {"Rhythmus", rhythmus},       {"Briefanrede", briefanrede},
                    {"Lastschrift", lastschrift},     {"Kundenstatus", kundenStatus}, {"Sonstige", sonstige},
                    {"Kassenbuch", kassenbuch}};
        for (const auto& o : orte)
            for (const bool englisch : {false, true})
                QTest::addRow("%s, %s", o.name, englisch ? "englisch" : "deutsch") << TOrt{o.ort} << englisch;
    }
    void inBeidenSprachen()
    {
        QFETCH(TOrt, ort);
        QFETCH(bool, englisch);
        const TEnglisch sprache(englisch);
        ort.pruefe(englisch);
        QVERIFY2(m_dialoge->meldungen.isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
    }
};

TARNISEL_TEST_MAIN(TestTexteSprachfrei)
#include "tst_textesprachfrei.moc"
