// Every record window on a copy of the demo database follows a change that
// arrives from elsewhere (a journal from the USB stick): the field it
// changed shows the new value, a field the user typed into keeps the user's
// text, before or after the journal came, and "Speichern" writes both, never
// the value loaded before. The window's own save brings no second reload.
// The phone book's list follows the same notice: a number changed elsewhere
// shows at once, and the chosen entry stays chosen.
#include "../controls/ControlsTestHilfe.h"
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
#include "ufrmLeistgruppen.h"
#include "ufrmLeistungen.h"
#include "ufrmLieferant.h"
#include "ufrmMitarbeiter.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"
#include "ufrmTelefonbuch.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using TFensterBau = std::function<TStammFenster*()>;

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

class TestStammFensterStand : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    QPointer<TStammFenster> m_fenster;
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
    void cleanup() { schliesseDemoFenster(m_fenster); }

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
