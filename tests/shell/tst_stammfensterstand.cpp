// Every record window on a copy of the demo database follows a change that
// arrives from elsewhere (a journal from the USB stick): the field it
// changed shows the new value, a field the user typed into keeps the user's
// text, before or after the journal came, and "Speichern" writes both, never
// the value loaded before. The window's own save brings no second reload.
// The phone book's list follows the same notice: a number changed elsewhere
// shows at once, and the chosen entry stays chosen. A record saved as the
// window showed it writes nothing; a field typed into writes its column.
#include "../controls/ControlsTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "DemoFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestOrdner.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "uDatenMelder.h"
#include "uGlobal.h"
#include "uJournalMarken.h"
#include "uListenModell.h"
#include "uSettings.h"
#include "ufrmArtikel.h"
#include "ufrmBesitzer.h"
#include "ufrmLeistgruppen.h"
#include "ufrmLeistungen.h"
#include "ufrmLieferant.h"
#include "ufrmMitarbeiter.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"
#include "ufrmTelefonbuch.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using TFensterBau = std::function<TStammFenster*()>;
// Builds a record window and shows the record of that id in its detail.
using TDetailBau = std::function<TFormMasterDetail*(int id)>;

template <class TFenster>
TDetailBau stammDetail()
{
    return [](int id) -> TFormMasterDetail* {
        auto* f = new TFenster;
        f->resize(1100, 700);
        f->show();
        return f->zeigeDatensatz(id) ? f : nullptr;
    };
}

// Every column of the row, quote()d, by its name in lower case.
QMap<QString, QString> zeileStammfensterstand(const QString& tabelle, int id)
{
    QStringList spalten;
    DBase->leseSpaltennamen(tabelle, spalten, 1000);
    QMap<QString, QString> werte;
    for (const QString& spalte : spalten)
        werte.insert(spalte.toLower(), abfrageTextOderKeineZeile(
                                           QStringLiteral("SELECT quote([%1]) FROM %2 WHERE id = %3").arg(spalte, tabelle).arg(id)));
    return werte;
}

QString text(const QWidget* feld)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(feld))
        return edit->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(feld))
        return memo->toPlainText();
    return {};
}

QString spalteStammfensterstand(const QString& tabelle, const QString& name, int id)
{
    return abfrageTextOderKeineZeile(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3").arg(name, tabelle).arg(id));
}

}  // namespace

Q_DECLARE_METATYPE(TFensterBau)
Q_DECLARE_METATYPE(TDetailBau)

class TestStammFensterStand : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QPointer<TStammFenster> m_fenster;
    QPointer<TFormMasterDetail> m_detail;
    TTestDialoge* m_dialoge = nullptr;

    // One column of a row changed on another computer: its journal, brought
    // by the stick, replayed here.
    bool vonWoanders(const QString& tabelle, const QString& spalte, int id, const QString& wert)
    {
        const QString journal = m_ordner.filePath(QStringLiteral("stick.sql"));
        schreibeDatei(journal, QStringLiteral("Rechner-ID=WXYZ0000_20000000\nUPDATE %1 SET %2 = '%3' WHERE id = %4;\n")
                                   .arg(tabelle, spalte, wert)
                                   .arg(id)
                                   .toUtf8());
        TJournalAbgleich e;
        return uebernehmeJournal(*DBase, journal, {.still = true}, &e) == 1;
    }

private Q_SLOTS:
    void init() { m_dialoge = bereiteDemoFensterVor(m_ordner); }
    void cleanup()
    {
        if (m_detail) {
            m_detail->verwirfAenderungen();
            delete m_detail;
        }
        schliesseDemoFenster(m_fenster);
    }

    void fremdeAenderungBleibt_data()
    {
        QTest::addColumn<TFensterBau>("bau");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("fremdSpalte");   // what the journal changes ...
        QTest::addColumn<QString>("fremdFeld");     // ... and where the window shows it
        QTest::addColumn<QString>("eigenesFeld");   // where the user types ...
        QTest::addColumn<QString>("eigeneSpalte");  // ... and where it is stored
        QTest::addColumn<bool>("vorher");           // the user typed before the journal came

        struct TFall {
            const char* name;
            TFensterBau bau;
            const char* tabelle;
            int id;
            const char* fremdSpalte;
            const char* fremdFeld;
            const char* eigenesFeld;
            const char* eigeneSpalte;
        };
        const TFall faelle[] = {
            {"Pferd", [] { return new TfrmPferde; }, "pferd", 1, "versnr", "editVersNr", "editKennzNr", "kennz_nr"},
            {"Stall", [] { return new TfrmStall; }, "stall", 1, "fax", "editFax", "editAnsprechpartner", "ansprechpartner"},
            {"Lieferant", [] { return new TfrmLieferant; }, "lieferant", 1, "fax", "editFax", "editZusatz", "zusatz"},
            {"Mitarbeiter", [] { return new TfrmMitarbeiter; }, "mitarbeiter", 1, "telefon", "editTelefon", "editKuerzel",
             "kuerzel"},
            {"Leistung", [] { return new TfrmLeistungen; }, "leistungen", 1, "bemerkung", "memoBemerkung", "editBezeichnung",
             "bezeichnung"},
            {"Artikel", [] { return new TfrmArtikel; }, "artikel", 1, "zusatz", "editZusatz", "editLagerOrt", "lagerort"},
            {"L+A Gruppe", [] { return new TfrmLeistgruppen; }, "leistgruppen", 1, "bemerkung", "editBemerkung",
             "editBezeichnung", "bezeichnung"},
        };
        for (const TFall& f : faelle)
            for (const bool vorher : {false, true})
                QTest::addRow("%s, Eingabe %s dem Journal", f.name, vorher ? "vor" : "nach")
                    << f.bau << QString::fromLatin1(f.tabelle) << f.id << QString::fromLatin1(f.fremdSpalte)
                    << QString::fromLatin1(f.fremdFeld) << QString::fromLatin1(f.eigenesFeld)
                    << QString::fromLatin1(f.eigeneSpalte) << vorher;
    }
    void fremdeAenderungBleibt()
    {
        QFETCH(TFensterBau, bau);
        QFETCH(QString, tabelle);
        QFETCH(int, id);
        QFETCH(QString, fremdSpalte);
        QFETCH(QString, fremdFeld);
        QFETCH(QString, eigenesFeld);
        QFETCH(QString, eigeneSpalte);
        QFETCH(bool, vorher);

        m_fenster = bau();
        m_fenster->resize(1100, 700);
        m_fenster->show();
        QVERIFY(m_fenster->zeigeDatensatz(id));
        QCOMPARE(m_fenster->nAnsicht, 0);
        auto* eigenes = kind<QLineEdit>(m_fenster, eigenesFeld.toLatin1().constData());
        QWidget* fremd = kind<QWidget>(m_fenster, fremdFeld.toLatin1().constData());
        const QString eingabe = eigenes->text() + QStringLiteral("Neu");
        const auto tippe = [&] {
            eigenes->setFocus();
            eigenes->end(false);
            QTest::keyClicks(eigenes, QStringLiteral("Neu"));
            QCOMPARE(eigenes->text(), eingabe);
        };
        if (vorher)
            tippe();

        QVERIFY(vonWoanders(tabelle, fremdSpalte, id, QStringLiteral("Von woanders")));
        QTRY_COMPARE(text(fremd), QStringLiteral("Von woanders"));
        if (vorher)
            QCOMPARE(eigenes->text(), eingabe);
        else
            tippe();

        klickeBefehl(m_fenster->befehle(), 0, TStammFenster::mSpeichern);
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        QCOMPARE(spalteStammfensterstand(tabelle, fremdSpalte, id), QStringLiteral("Von woanders"));
        QCOMPARE(spalteStammfensterstand(tabelle, eigeneSpalte, id), eingabe);
        QCOMPARE(text(fremd), QStringLiteral("Von woanders"));
        QCOMPARE(m_fenster->bGeaendert, 0);

        // The window's own save is shown already: its message reloads nothing.
        QSignalSpy geladen(m_fenster->hauptliste(), &TListenAnsicht::geladen);
        const quint64 stand = datenMelder().stand();
        QTest::qWait(50);
        QCOMPARE(geladen.count(), 0);
        QCOMPARE(datenMelder().stand(), stand);
    }

    // The identification kind the user switched stays switched when the
    // horse is shown anew after a change from elsewhere, and is saved.
    void kennzeichnungBleibtBeiFremderAenderung()
    {
        const int id = 1;
        const QString gespeichert = spalteStammfensterstand(QStringLiteral("pferd"), QStringLiteral("kennzeichnung"), id);
        QVERIFY(gespeichert == QLatin1String("Chip-Nr.") || gespeichert == QLatin1String("Brandzeichen"));
        const QString gewechselt =
            gespeichert == QLatin1String("Brandzeichen") ? QStringLiteral("Chip-Nr.") : QStringLiteral("Brandzeichen");
        m_fenster = new TfrmPferde;
        m_fenster->resize(1100, 700);
        m_fenster->show();
        QVERIFY(m_fenster->zeigeDatensatz(id));
        auto* knopf = kind<QAbstractButton>(m_fenster, "btnKennz");
        knopf->click();
        QCOMPARE(knopf->text(), gewechselt);

        QVERIFY(vonWoanders(QStringLiteral("pferd"), QStringLiteral("versnr"), id, QStringLiteral("Von woanders")));
        QTRY_COMPARE(text(kind<QWidget>(m_fenster, "editVersNr")), QStringLiteral("Von woanders"));
        QCOMPARE(knopf->text(), gewechselt);
        klickeBefehl(m_fenster->befehle(), 0, TStammFenster::mSpeichern);
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        QCOMPARE(spalteStammfensterstand(QStringLiteral("pferd"), QStringLiteral("kennzeichnung"), id), gewechselt);
        knopf->click();
        QCOMPARE(knopf->text(), gespeichert);
    }

    // A stored value the save refuses (a staff number that is no whole
    // number, from an older database) does not block the save that mends it.
    void gespeicherterFehlerLaesstSichBeheben()
    {
        const int id = 1;
        DBase->fuehreSqlAus(QStringLiteral("UPDATE mitarbeiter SET nr = '12a' WHERE id = 1"));
        m_fenster = new TfrmMitarbeiter;
        m_fenster->resize(1100, 700);
        m_fenster->show();
        QVERIFY(m_fenster->zeigeDatensatz(id));
        auto* nr = kind<QLineEdit>(m_fenster, "editNr");
        QCOMPARE(nr->text(), QStringLiteral("12a"));
        nr->setFocus();
        nr->end(false);
        QTest::keyClick(nr, Qt::Key_Backspace);
        klickeBefehl(m_fenster->befehle(), 0, TStammFenster::mSpeichern);
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        QCOMPARE(spalteStammfensterstand(QStringLiteral("mitarbeiter"), QStringLiteral("nr"), id), QStringLiteral("12"));
    }

    // A record saved as the window showed it writes nothing: no column of
    // any table changes (an empty text stays NULL, a customer or supplier
    // is not marked for the bookkeeping again, no derived value is filled
    // in). Typing into one field writes that column alone (with the
    // bookkeeping's mark for a customer or supplier).
    void unveraendertSchreibtNichts_data()
    {
        QTest::addColumn<TDetailBau>("bau");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QStringList>("spalten");  // written when the field is typed into
        const TDetailBau kunde = [](int id) -> TFormMasterDetail* {
            auto* f = new TfrmBesitzer;
            f->resize(1100, 700);
            f->show();
            return f->zeigeBesitzer(id) ? f : nullptr;
        };
        QTest::newRow("Kunde") << kunde << "besitzer" << "editZusatz" << QStringList{"fibu", "zusatz"};
        QTest::newRow("Pferd") << stammDetail<TfrmPferde>() << "pferd" << "editKennzNr" << QStringList{"kennz_nr"};
        QTest::newRow("Stall") << stammDetail<TfrmStall>() << "stall" << "editAnsprechpartner"
                               << QStringList{"ansprechpartner"};
        QTest::newRow("Lieferant") << stammDetail<TfrmLieferant>() << "lieferant" << "editZusatz"
                                   << QStringList{"fibu", "zusatz"};
        QTest::newRow("Mitarbeiter") << stammDetail<TfrmMitarbeiter>() << "mitarbeiter" << "editKuerzel"
                                     << QStringList{"kuerzel"};
        QTest::newRow("Leistung") << stammDetail<TfrmLeistungen>() << "leistungen" << "editBezeichnung"
                                  << QStringList{"bezeichnung"};
        QTest::newRow("Artikel") << stammDetail<TfrmArtikel>() << "artikel" << "editLagerOrt" << QStringList{"lagerort"};
        QTest::newRow("L+A Gruppe") << stammDetail<TfrmLeistgruppen>() << "leistgruppen" << "editBezeichnung"
                                    << QStringList{"bezeichnung"};
    }
    void unveraendertSchreibtNichts()
    {
        QFETCH(TDetailBau, bau);
        QFETCH(QString, tabelle);
        QFETCH(QString, feld);
        QFETCH(QStringList, spalten);
        const int id = 1;
        m_detail = bau(id);
        QVERIFY(m_detail);
        QCOMPARE(m_detail->nAnsicht, 0);
        DBase->setzeJournal(true);
        const QMap<QString, QStringList> vorher = tabellenInhalt(*DBase);
        const QStringList journalVorher = journalZeilen(DBase->journalDatei());
        QVERIFY(m_detail->speichereAenderungen());
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        const QMap<QString, QStringList> nachher = tabellenInhalt(*DBase);
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            QVERIFY2(nachher.value(it.key()) == it.value(), qPrintable(it.key()));
        // Nor is anything journaled for the other computers.
        const QStringList journalNachher = journalZeilen(DBase->journalDatei());
        QVERIFY2(journalNachher == journalVorher, qPrintable(journalNachher.mid(journalVorher.size()).join(QLatin1Char('\n'))));

        const QMap<QString, QString> zeileVorher = zeileStammfensterstand(tabelle, id);
        auto* edit = kind<QLineEdit>(m_detail, feld.toLatin1().constData());
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("Neu"));
        QVERIFY(m_detail->speichereAenderungen());
        const QMap<QString, QString> zeileNachher = zeileStammfensterstand(tabelle, id);
        QStringList geschrieben;
        for (auto it = zeileVorher.cbegin(); it != zeileVorher.cend(); ++it)
            if (zeileNachher.value(it.key()) != it.value())
                geschrieben << it.key();
        QCOMPARE(geschrieben, spalten);
        QVERIFY(journalZeilen(DBase->journalDatei()).size() > journalVorher.size());
    }

    void telefonbuchFolgt_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<int>("typ");           // the kind of the entry in the phone book
        QTest::addColumn<QString>("spalte");    // what the journal changes ...
        QTest::addColumn<int>("listenSpalte");  // ... and where the list shows it
        QTest::newRow("Telefonbuch, Kunde") << "besitzer" << 0 << "telefon" << 4;
        QTest::newRow("Telefonbuch, Mitarbeiter") << "mitarbeiter" << 1 << "telefonhandy" << 6;
        QTest::newRow("Telefonbuch, Lieferant") << "lieferant" << 2 << "ATelefonHandy" << 6;
    }
    void telefonbuchFolgt()
    {
        QFETCH(QString, tabelle);
        QFETCH(int, typ);
        QFETCH(QString, spalte);
        QFETCH(int, listenSpalte);

        std::unique_ptr<TfrmTelefonbuch> buch(new TfrmTelefonbuch);
        buch->resize(1100, 500);
        buch->show();
        TListenAnsicht* liste = buch->liste();
        const auto zeileVon = [&](int art, int id) {
            for (int i = 0; i < liste->modell()->anzahlDatenzeilen(); ++i)
                if (liste->modell()->zeile(i)->feldAlsInt("typ") == art && liste->modell()->zeile(i)->feldAlsInt("id") == id)
                    return i;
            return -1;
        };
        int id = -1;
        for (int i = 0; i < liste->modell()->anzahlDatenzeilen() && id < 0; ++i)
            if (liste->modell()->zeile(i)->feldAlsInt("typ") == typ)
                id = liste->modell()->zeile(i)->feldAlsInt("id");
        QVERIFY(id > 0);
        // Another entry is chosen; it stays chosen.
        const int gewaehlt = liste->anzahl() - 1;
        liste->waehleZeile(gewaehlt);
        const int gewaehltArt = liste->modell()->zeile(gewaehlt)->feldAlsInt("typ");
        const int gewaehltId = liste->modell()->zeile(gewaehlt)->feldAlsInt("id");

        QVERIFY(vonWoanders(tabelle, spalte, id, QStringLiteral("0170 4711")));
        QTRY_COMPARE(liste->modell()->text(zeileVon(typ, id), listenSpalte), QStringLiteral("0170 4711"));
        QCOMPARE(liste->gewaehlteZeile(), zeileVon(gewaehltArt, gewaehltId));
    }
};

TARNISEL_TEST_MAIN(TestStammFensterStand)
#include "tst_stammfensterstand.moc"
