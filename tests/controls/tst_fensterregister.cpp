/*
 * Tests the window register, which maps window names, menu commands, dialogs and counters to
 * factories, each tied to a module whose right comes from the bits in nRechte or from a rights
 * check set by setzeRechtePruefung. Each test starts from an emptied register with all rights set
 * and a fresh collector of messages from installiereTestDialoge. It then counts the messages a
 * refusal, a "noch nicht verfügbar" or a caught exception produces. Windows built by the register
 * are held in file-level QPointer variables, which turn null when a window is deleted and are
 * deleted again in cleanup.
 */
#include "TestDialoge.h"
#include "TestMain.h"
#include "uArbeitsfenster.h"
#include "uFehler.h"
#include "uFensterRegister.h"

#include <QMdiArea>
#include <QPointer>

namespace {

// A plain widget that the register builds as the horse window. It is no record window.
class TTestFenster : public QWidget {
public:
    explicit TTestFenster(QWidget* parent = nullptr) : QWidget(parent) {}
};

// Handed to the register, which fills it with the window it builds. Tests check it for null to see
// whether a window was made.
QPointer<TTestFenster> frmPferde;

// Its static sTabWort is kFensterKasse. After the registration at 788, which passes no window
// name, istFensterGebaut(kFensterKasse) is true.
class TfrmKasseTest : public TArbeitsfenster {
public:
    static constexpr const char* sTabWort = kFensterKasse;
    explicit TfrmKasseTest(QWidget* parent = nullptr) : TArbeitsfenster(parent, QStringLiteral("frmKasseTest"), sTabWort) {}
};
QPointer<TfrmKasseTest> frmKasse;

// A record window that serves records and contexts, nothing else.
class TDatensatzProbe : public QWidget, public TDatensatzFenster {
public:
    explicit TDatensatzProbe(QWidget* parent = nullptr) : QWidget(parent) {}
    // A negative id throws the same EFehler a missing table raises. The error test uses -1 to
    // reach the error box this way.
    bool zeigeId(int id) override
    {
        // A record that cannot be read, as a table that is gone raises it.
        if (id < 0) throw EFehler(QStringLiteral("no such table: kasse"));
        ids << id;
        return true;
    }
    bool zeigeKontext(const QString& kontext) override
    {
        kontexte << kontext;
        return true;
    }
    // Every id and context served, in order, so the tests can see which requests reached the
    // window.
    QList<int> ids;
    QStringList kontexte;
};
QPointer<TDatensatzProbe> frmDatensatzProbe;

}  // namespace

class TestFensterRegister : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // 0xFFFF sets every rights bit the tests use, so only a test that lowers nRechte sees a
    // refusal.
    void init()
    {
        leereRegister();
        nRechte = 0xFFFF;
        installiereTestDialoge();
    }
    // Deleting through a QPointer that is already null does nothing. Windows a test deleted itself
    // are therefore harmless here.
    void cleanup()
    {
        delete frmPferde;
        delete frmDatensatzProbe;
        leereRegister();
        nRechte = 0xFFFF;
    }

    // Pferde is bit 0 and Finanzen bit 4. 0x17 (binary 10111) lacks bit 3, so Abrechnung is
    // refused, while Frei passes even with no bits.
    void rechteBits_data()
    {
        QTest::addColumn<int>("rechte");
        QTest::addColumn<int>("modul");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("Pferde mit Bit 0") << 1 << int(TModul::Pferde) << true;
        QTest::newRow("Pferde ohne") << 2 << int(TModul::Pferde) << false;
        QTest::newRow("Finanzen mit Bit 4") << 16 << int(TModul::Finanzen) << true;
        QTest::newRow("Abrechnung ohne Bit 3") << 0x17 << int(TModul::Abrechnung) << false;
        QTest::newRow("frei ohne Rechte") << 0 << int(TModul::Frei) << true;
    }
    // hatRecht tests an explicit mask and darf tests the global nRechte, so both must agree on
    // each row.
    void rechteBits()
    {
        QFETCH(int, rechte);
        QFETCH(int, modul);
        QFETCH(bool, erlaubt);
        QCOMPARE(hatRecht(rechte, TModul(modul)), erlaubt);
        nRechte = rechte;
        QCOMPARE(darf(TModul(modul)), erlaubt);
    }

    // A registered window opens once; without the right the opener refuses
    // it with a message, whichever command asks for it.
    void fensterUndBefehle()
    {
        // The command names a window that has no factory yet, so it is unavailable and every way
        // of opening it fails.
        registriereFensterBefehl(QStringLiteral("mnuPferde"), kFensterPferde);
        QVERIFY(!istBefehlVerfuegbar(QStringLiteral("mnuPferde")));
        QVERIFY(!fuehreBefehlAus(QStringLiteral("mnuPferde")));
        QVERIFY(!oeffneArbeitsfenster(kFensterPferde));

        registriereFenster(kFensterPferde, TModul::Pferde, frmPferde);
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuPferde")));
        QCOMPARE(modulDesBefehls(QStringLiteral("mnuPferde")), TModul::Pferde);
        QVERIFY(!offenesArbeitsfenster(kFensterPferde));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuPferde")));
        QVERIFY(frmPferde);
        // A second open returns the window already built rather than a new one.
        QWidget* erstes = frmPferde;
        QCOMPARE(oeffneArbeitsfenster(kFensterPferde), erstes);
        QCOMPARE(offenesArbeitsfenster(kFensterPferde), erstes);
        delete frmPferde;

        auto& dialoge = installiereTestDialoge();
        // 0x1E lacks bit 0. Command and opener both refuse, each with its own message, and no
        // window is built.
        nRechte = 0x1E;
        QVERIFY(!fuehreBefehlAus(QStringLiteral("mnuPferde")));
        QVERIFY(!oeffneArbeitsfenster(kFensterPferde));
        QVERIFY(!frmPferde);
        QCOMPARE(dialoge.meldungen.size(), 2);
        QVERIFY(dialoge.meldungen.first().text.startsWith(QStringLiteral("Keine Berechtigung")));
    }

    // A record window is asked through the registry by its German caption:
    // what it serves is done, what it does not serve and a window that is no
    // record window answer false; the rights check and the message for a
    // window not built yet are the opener's.
    void datensatzFenster()
    {
        auto& dialoge = installiereTestDialoge();
        // Before registration the request fails with the "not available" text, not a rights
        // message.
        QVERIFY(!zeigeDatensatzIn(kFensterAdressen, 17));
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("\"Adressen\" ist noch nicht verfügbar.")});

        registriereFenster(kFensterAdressen, TModul::Adressen, frmDatensatzProbe);
        registriereFenster(kFensterPferde, TModul::Pferde, frmPferde);
        QVERIFY(!offenesDatensatzFenster(kFensterAdressen));
        QVERIFY(zeigeDatensatzIn(kFensterAdressen, 17));
        QVERIFY(zeigeKontextIn(kFensterAdressen, QStringLiteral("kunden;17")));
        QCOMPARE(frmDatensatzProbe->ids, QList<int>{17});
        QCOMPARE(frmDatensatzProbe->kontexte, QStringList{QStringLiteral("kunden;17")});
        QCOMPARE(offenesDatensatzFenster(kFensterAdressen), static_cast<TDatensatzFenster*>(frmDatensatzProbe.data()));
        // The probe overrides neither creating nor automatic dunning, so both answer false.
        QVERIFY(!legeNeuAnIn(kFensterAdressen));
        QVERIFY(!oeffneDatensatzFenster(kFensterAdressen)->mahneAutomatisch());
        // The horse window is built but is no record window: the answer is false with no further
        // message, so the count stays 1.
        QVERIFY(!zeigeDatensatzIn(kFensterPferde, 3));
        QVERIFY(frmPferde);
        QCOMPARE(dialoge.texte().size(), 1);

        // 0x1D lacks bit 1. The request is refused before the window sees it, so ids keeps only 17
        // and a rights message is added.
        nRechte = 0x1D;  // no addresses
        QVERIFY(!zeigeDatensatzIn(kFensterAdressen, 18));
        QCOMPARE(frmDatensatzProbe->ids, QList<int>{17});
        QCOMPARE(dialoge.meldungen.size(), 2);
        QVERIFY(dialoge.meldungen.last().text.startsWith(QStringLiteral("Keine Berechtigung")));
    }

    // An error raised while a window, command, dialog or record is asked for
    // (the database engine's, for a table that is gone) ends in the error
    // box inside the asking handler; the request counts as failed.
    void fehlerEndetImFehlerfenster_data()
    {
        QTest::addColumn<QString>("anfrage");
        QTest::newRow("Fenster") << "fenster";
        QTest::newRow("Befehl") << "befehl";
        QTest::newRow("Dialog") << "dialog";
        QTest::newRow("Datensatz") << "datensatz";
    }
    void fehlerEndetImFehlerfenster()
    {
        QFETCH(QString, anfrage);
        // One throwing lambda serves every kind of request, so all four rows expect the same text.
        const auto wirft = [] { throw EFehler(QStringLiteral("no such table: kasse")); };
        registriereFenster(kFensterKasse, TModul::Frei, [wirft]() -> QWidget* { wirft(); return nullptr; },
                           []() -> QWidget* { return nullptr; });
        registriereBefehl(QStringLiteral("mnuKasse"), TModul::Frei, [wirft] { wirft(); });
        registriereDialog(QStringLiteral("KasseNeu"), TModul::Frei, [wirft](QWidget*, qint64) -> qint64 { wirft(); return 1; });
        registriereFenster(kFensterAdressen, TModul::Frei, frmDatensatzProbe);
        // The collector is installed after registering, so the one expected message comes from the
        // request alone.
        auto& dialoge = installiereTestDialoge();
        // Each branch expects failure: false, or 0 for the dialog.
        if (anfrage == QLatin1String("fenster"))
            QVERIFY(!oeffneArbeitsfenster(kFensterKasse));
        else if (anfrage == QLatin1String("befehl"))
            QVERIFY(!fuehreBefehlAus(QStringLiteral("mnuKasse")));
        else if (anfrage == QLatin1String("dialog"))
            QCOMPARE(zeigeDialog(QStringLiteral("KasseNeu"), nullptr), 0);
        else
            QVERIFY(!zeigeDatensatzIn(kFensterAdressen, -1));
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen.first().art, TMeldungsArt::Fehler);
        QCOMPARE(dialoge.meldungen.first().text, QStringLiteral("no such table: kasse"));
    }

    // A command that takes the opener's context, and a dialog of another
    // subsystem that hands back the record it made; both pass the rights check.
    void kontextBefehleUndDialoge()
    {
        QStringList kontexte;
        // With no context given, the command receives a null QString, as the comparison at 741
        // shows.
        registriereBefehl(QStringLiteral("mnuNewAuftrag"), TModul::Abrechnung,
                          [&](const QString& kontext) { kontexte << kontext; });
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuNewAuftrag"), QStringLiteral("besitzer;17")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuNewAuftrag")));
        QCOMPARE(kontexte, QStringList({QStringLiteral("besitzer;17"), QString()}));

        QVERIFY(!istDialogGebaut(QStringLiteral("PferdNeu")));
        // A dialog that is not registered answers 0. Once registered, its result comes back: 17
        // becomes 18.
        QCOMPARE(zeigeDialog(QStringLiteral("PferdNeu"), nullptr, 17), 0);
        registriereDialog(QStringLiteral("PferdNeu"), TModul::Pferde, [](QWidget*, int kunde) { return kunde + 1; });
        QVERIFY(istDialogGebaut(QStringLiteral("PferdNeu")));
        QCOMPARE(zeigeDialog(QStringLiteral("PferdNeu"), nullptr, 17), 18);

        auto& dialoge = installiereTestDialoge();
        // Without bit 0 the horse dialog gives 0 with a message, while the Abrechnung command
        // still runs. 0x17 lacks bit 3, which refuses it, leaving 3 contexts and 2 messages.
        nRechte = 0x1E;  // no horses
        QCOMPARE(zeigeDialog(QStringLiteral("PferdNeu"), nullptr, 17), 0);
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuNewAuftrag"), QStringLiteral("pferd;3")));
        nRechte = 0x17;  // no billing
        QVERIFY(!fuehreBefehlAus(QStringLiteral("mnuNewAuftrag"), QStringLiteral("pferd;4")));
        QCOMPARE(kontexte.size(), 3);
        QCOMPARE(dialoge.meldungen.size(), 2);
    }

    // What a later version brings says so, however it is asked for; a
    // dialog that takes a text from its opener gets it.
    void nochNichtVerfuegbar()
    {
        // The command's window is unregistered, so it is reported by caption. The unknown command
        // mnuHBCI and the unknown dialog Kontenrahmen get the general text, in request order.
        registriereFensterBefehl(QStringLiteral("mnuKasse"), kFensterKasse);
        auto& dialoge = installiereTestDialoge();
        QVERIFY(!fuehreBefehlAus(QStringLiteral("mnuKasse")));
        QVERIFY(!oeffneArbeitsfenster(kFensterOffenePosten));
        QVERIFY(!zeigeDatensatzIn(kFensterKasse, 3));
        QVERIFY(!fuehreBefehlAus(QStringLiteral("mnuHBCI")));
        QCOMPARE(zeigeDialog(QStringLiteral("Kontenrahmen"), nullptr), 0);
        QCOMPARE(dialoge.texte(), QStringList({QStringLiteral("\"Kasse\" ist noch nicht verfügbar."),
                                               QStringLiteral("\"Offene Posten\" ist noch nicht verfügbar."),
                                               QStringLiteral("\"Kasse\" ist noch nicht verfügbar."),
                                               QStringLiteral("Diese Funktion ist noch nicht verfügbar."),
                                               QStringLiteral("Diese Funktion ist noch nicht verfügbar.")}));

        QString zusatz;
        // A dialog whose function takes a third text argument receives the text given to
        // zeigeDialog.
        registriereDialog(QStringLiteral("BesitzerNeu"), TModul::Adressen, [&](QWidget*, int wert, const QString& text) {
            zusatz = text;
            return wert;
        });
        QCOMPARE(zeigeDialog(QStringLiteral("BesitzerNeu"), nullptr, 5, QStringLiteral("für Blitz")), 5);
        QCOMPARE(zusatz, QStringLiteral("für Blitz"));
    }

    // A window on the work-window base is refused by its own opener too.
    void arbeitsfensterBasisPrueftDasRecht()
    {
        registriereFenster(TModul::Finanzen, frmKasse);
        QVERIFY(istFensterGebaut(kFensterKasse));
        auto& dialoge = installiereTestDialoge();
        // 0x0F lacks bit 4, so opening by pointer and by name each refuse with a message. With
        // 0x10 both return the same window.
        nRechte = 0x0F;
        QVERIFY(!oeffneArbeitsfenster(frmKasse));
        QVERIFY(!oeffneArbeitsfenster(kFensterKasse));
        QCOMPARE(dialoge.meldungen.size(), 2);
        nRechte = 0x10;
        QVERIFY(oeffneArbeitsfenster(frmKasse));
        QCOMPARE(oeffneArbeitsfenster(kFensterKasse), frmKasse.data());
        delete frmKasse;
    }

    void eigeneRechtePruefung()
    {
        int ausgefuehrt = 0;
        registriereBefehl(QStringLiteral("mnuKasse"), TModul::Finanzen, [&] { ++ausgefuehrt; });
        // The custom check replaces the bit test. Clearing it with an empty function falls back to
        // nRechte, still 0xFFFF from init.
        setzeRechtePruefung([](TModul m) { return m != TModul::Finanzen; });
        installiereTestDialoge();
        QVERIFY(!fuehreBefehlAus(QStringLiteral("mnuKasse")));
        setzeRechtePruefung({});
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuKasse")));
        QCOMPARE(ausgefuehrt, 1);
    }

    void zaehlerZaehlenErstMitIhremDienst()
    {
        // An unregistered counter counts 0. Once registered, its function decides: 46003 % 7 = 6.
        QVERIFY(!istZaehlerGebaut(TZaehler::FaelligeImpfungen));
        QCOMPARE(zaehle(TZaehler::FaelligeImpfungen, 46000), 0);
        registriereZaehler(TZaehler::FaelligeImpfungen, [](double datum) { return int(datum) % 7; });
        QCOMPARE(zaehle(TZaehler::FaelligeImpfungen, 46003), 46003 % 7);
        int angezeigt = 0;
        // Refreshing before a display is set calls nothing. Afterwards the display is called once
        // per refresh.
        aktualisiereOffenePosten();
        setzeOffenePostenAnzeige([&] { ++angezeigt; });
        aktualisiereOffenePosten();
        QCOMPARE(angezeigt, 1);
    }
};

TARNISEL_TEST_MAIN(TestFensterRegister)
#include "tst_fensterregister.moc"
