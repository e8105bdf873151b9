// The options dialog: every control writes its ini key or settings column,
// OK checks every page before it writes anything, the previews change
// nothing, the actions that run at once (price increases, order types,
// dunning captions and texts), stored values the lists do not offer, and
// the page each opener asks for.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "auftragstypEditU.h"
#include "rechnungsNrU.h"
#include "uEinstellungenFenster.h"
#include "uFensterRegister.h"
#include "uListenModell.h"
#include "uRadioGruppe.h"
#include "ufrmAllgEingabe.h"
#include "ufrmAllgEingabe2.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstellungen2.h"
#include "ufrmMiniEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <functional>

namespace {

using TSetzen = std::function<void(TfrmEigenschaften&)>;

// Sends a FocusOut event straight to the field, so the field's handling on leaving runs without
// moving keyboard focus. mahnstufenBeimVerlassen reads the corrected text this produces.
void verlasse(QWidget* feld)
{
    QFocusEvent aus(QEvent::FocusOut);
    QApplication::sendEvent(feld, &aus);
}

// Clicks the button whose id is index in the group's button group, as a user choosing that option
// would. QButtonGroup::button returns null for an id it does not hold.
void klickeGruppe(QGroupBox* gruppe, int index)
{
    knopfGruppe(gruppe)->button(index)->click();
}

// Where a value is stored: "ini:Abschnitt/Schlüssel", "lang:Abschnitt/Schlüssel",
// "settings:spalte" or "settingsplaner:spalte".
QString gespeichert(const QString& ort)
{
    // ort is split at its first colon into the kind and the rest. For example,
    // "settings:mahnstufe4" gives the kind settings and the rest mahnstufe4.
    const QString art = ort.section(QLatin1Char(':'), 0, 0);
    const QString rest = ort.section(QLatin1Char(':'), 1);
    if (art == QLatin1String("ini") || art == QLatin1String("lang")) {
        // ini reads the main ini, and lang reads lang.ini in the data folder. The rest splits at
        // its first slash into section and key, and a key that is absent reads as <fehlt>, so
        // absent can be told from empty.
        const TIniDatei ini(art == QLatin1String("ini") ? sIniDatei : sDatenPfad + QStringLiteral("lang.ini"));
        return ini.liesText(rest.section(QLatin1Char('/'), 0, 0), rest.section(QLatin1Char('/'), 1), QStringLiteral("<fehlt>"));
    }
    // Any other kind is a table and the rest its column. settings:mahnstufe4 runs SELECT
    // CAST(mahnstufe4 AS TEXT) FROM settings, so a fee typed as 7,5 compares as the text 7.5.
    return wert(QStringLiteral("SELECT CAST(%1 AS TEXT) FROM %2").arg(rest, art));
}

}  // namespace


class TestEigenschaften : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Records the messages, questions and queued answers of the dialog helper, and is set anew by
    // each init. Slots read texte(), fragen and meldungen from it and enqueue the answer to the
    // next question.
    TTestDialoge* m_dialoge = nullptr;

    // "Neu" or "Ändern" of the order types, the name and a title typed and
    // OK pressed: whether the input dialog stayed open (it is closed after).
    static bool typMitOkBleibtOffen(TfrmEigenschaften& d, bool aendern, const QString& name)
    {
        bool bliebOffen = false;
        // The handler is registered before the click, because the click opens the input dialog
        // modally and returns only after it closes. bliebOffen is read right after OK, and
        // reject() then closes the dialog either way.
        beimModalenDialog<TfrmAllgEingabe2>([&](TfrmAllgEingabe2* e) {
            e->editBez->setText(name);
            e->editTitel->setText(QStringLiteral("Titel"));
            e->btnOK->click();
            bliebOffen = e->isVisible();
            e->reject();
        });
        // aendern calls Ändern, which works on the selected row; the callers select row 0 before
        // this.
        if (aendern)
            d.btnAufTypEditClick();
        else
            d.btnAufTypNeuClick();
        return bliebOffen;
    }

private Q_SLOTS:
    void init()
    {
        // Keeps the helper the settings preparation returns, so the slots can read shown messages
        // and queue answers.
        m_dialoge = &bereiteEinstellungenVor(m_ordner);
        // Resets the page the options dialog opens on, so a page chosen in one slot does not carry
        // into the next.
        nEigenschaftenSeite = 0;
        leereRegister();
        registriereEinstellungsFenster();
        // The main ini and lang.ini as a first start leaves them.
        TIniDatei ini(sIniDatei);
        // Gives the main ini a country from the start, so a later save has an existing key to
        // change and a saved file to compare against.
        ini.schreibeText(QStringLiteral("International"), QStringLiteral("Land"), QStringLiteral("D"));
        QVERIFY(ini.speichere());
    }
    void cleanup() { DBase.reset(); }

    // Every control of the pages with the key or column it is stored in:
    // each one changed, OK writes each where it belongs, and the next
    // opening shows what was stored.
    void steuerelementSchreibtSchluessel()
    {
        // One row per control. name labels a failure, setzen changes the control, ort is a place
        // in the form gespeichert reads, and erwartet is the text expected there after OK.
        struct TFall {
            const char* name;
            TSetzen setzen;
            QString ort;
            QString erwartet;
        };
        QList<TFall> faelle;
        // Collects one row per control, turning ort into a QString so gespeichert can split it.
        const auto zeile = [&faelle](const char* name, TSetzen s, const char* ort, const QString& erwartet) {
            faelle.append({name, std::move(s), QString::fromUtf8(ort), erwartet});
        };
        zeile("Vereinfachte Darstellung", [](auto& d) { d.chkEinfach->setChecked(true); },
              "ini:Allgemein/Einfache_Darstellung", QStringLiteral("1"));
        zeile("Terminplaner beim Start", [](auto& d) { d.rbAutoTerminplaner->click(); }, "settingsplaner:nautoplaner",
              QStringLiteral("1"));
        zeile("Aktualisierung", [](auto& d) { d.chkUpdateInternet->setChecked(false); },
              "ini:Allgemein/AutoCheckUpdateInternet", QStringLiteral("0"));
        zeile("Doppelklick", [](auto& d) { d.rbDoppelklick1->click(); }, "ini:Allgemein/Doppelklick", QStringLiteral("1"));
        // The language is picked by its shown name, but lang.ini stores the short code, "it" for
        // italiano.
        zeile("Sprache", [](auto& d) { d.cmbSprache->setCurrentText(QStringLiteral("italiano")); },
              "lang:Allgemein/SpracheKurz", QStringLiteral("it"));
        // Index 2 of the country list stores the code CH.
        zeile("Land", [](auto& d) { d.cmbLand->setCurrentIndex(2); }, "ini:International/Land", QStringLiteral("CH"));
        zeile("Postleitzahlen", [](auto& d) { d.chkPLZAuto->setChecked(false); }, "ini:International/PLZAuto",
              QStringLiteral("0"));
        zeile("Bankleitzahlen", [](auto& d) { d.chkBLZAuto->setChecked(false); }, "ini:International/BLZAuto",
              QStringLiteral("0"));
        zeile("2. Währung", [](auto& d) { d.chkZweiteWaehrung->setChecked(false); }, "ini:International/2teWaehrung",
              QStringLiteral("0"));
        zeile("Planer beginnt", [](auto& d) { d.cmbUhrAnfang->setCurrentIndex(32); }, "settingsplaner:naktivvon",
              QStringLiteral("32"));
        zeile("Planer endet", [](auto& d) { d.cmbUhrEnde->setCurrentIndex(80); }, "settingsplaner:naktivbis",
              QStringLiteral("80"));
        // The time unit list stores minutes rather than its index: index 1 stores 30.
        zeile("Zeiteinheit", [](auto& d) { d.cmbZeitEinheit->setCurrentIndex(1); }, "settingsplaner:nzeiteinheit",
              QStringLiteral("30"));
        zeile("Planerfarbe", [](auto& d) { d.cmbPlanerFarbe->setCurrentIndex(1); }, "settingsplaner:nfarbe",
              QStringLiteral("1"));
        zeile("Listenansicht", [](auto& d) { d.SpeedButton[1]->click(); }, "settings:Listviewstyle", QStringLiteral("2"));
        zeile("Buttons als Text", [](auto& d) { d.btnText->click(); }, "settings:Buttonstyle", QStringLiteral("1"));
        zeile("Schnelleingabe", [](auto& d) { klickeGruppe(d.rgSchnelleingabe, 1); }, "ini:Anzeige/Schnelleingabe",
              QStringLiteral("1"));
        zeile("Rechnungskreis", [](auto& d) { d.editRechkreis->setText(QStringLiteral("RG")); },
              "ini:Abrechnung/RechKreis", QStringLiteral("RG"));
        // Typing a circle also marks it as new. The same text RG sets bRechKreisNeu to 1 besides
        // storing RechKreis.
        zeile("neuer Kreis gemerkt", [](auto& d) { d.editRechkreis->setText(QStringLiteral("RG")); },
              "ini:Abrechnung/bRechKreisNeu", QStringLiteral("1"));
        zeile("Rechnungsstart", [](auto& d) { d.editRechstart->setText(QStringLiteral("500")); },
              "ini:Abrechnung/RechStart", QStringLiteral("500"));
        zeile("Rech.-Nr. automatisch", [](auto& d) { d.chkRechNrAuto->setChecked(false); }, "ini:Abrechnung/RechNrAuto",
              QStringLiteral("0"));
        zeile("neu hochzählen", [](auto& d) { d.chkRechNrWechsel->click(); }, "ini:Abrechnung/RechNrWechsel",
              QStringLiteral("1"));
        zeile("Debitoren automatisch", [](auto& d) { d.chkAutoDebitor->setChecked(false); }, "settings:AutoDebitor",
              QStringLiteral("0"));
        zeile("Debitoren-Start", [](auto& d) { d.editStartDeb->setText(QStringLiteral("20000")); },
              "settings:StartDebitor", QStringLiteral("20000"));
        zeile("Kreditoren automatisch", [](auto& d) { d.chkAutoKreditor->setChecked(false); }, "settings:AutoKreditor",
              QStringLiteral("0"));
        zeile("Kreditoren-Start", [](auto& d) { d.editStartKred->setText(QStringLiteral("80000")); },
              "settings:StartKreditor", QStringLiteral("80000"));
        zeile("Hufprotokoll 1, 3, 7",
              [](auto& d) {
                  // Boxes 0, 2 and 6 are ticked and stored one-based, each followed by a
                  // semicolon: "1;3;7;".
                  for (int i = 0; i < 7; ++i) d.chkInfo[i]->setChecked(i == 0 || i == 2 || i == 6);
              },
              "settings:hufprotokollaufrechnung", QStringLiteral("1;3;7;"));
        zeile("offene Rechnungen", [](auto& d) { d.chkOffeneRechnungen->setChecked(false); },
              "ini:Abrechnung/offeneRechnungen", QStringLiteral("0"));
        zeile("Zahlungsziel", [](auto& d) { d.editZahlenBis->setText(QStringLiteral("Zahlbar in %d Tagen")); },
              "ini:Abrechnung/ZahlenBis", QStringLiteral("Zahlbar in %d Tagen"));
        zeile("bezahlt", [](auto& d) { d.editBezahltText->setText(QStringLiteral("Bezahlt am %s.")); },
              "ini:Abrechnung/BezahltText", QStringLiteral("Bezahlt am %s."));
        zeile("Pferd und Stall", [](auto& d) { klickeGruppe(d.rgRechnungPferdStall, 0); }, "ini:Abrechnung/PferdStall",
              QStringLiteral("0"));
        zeile("Posten brutto", [](auto& d) { d.chkRechPostenBrutto->setChecked(true); },
              "ini:Abrechnung/RechpostenBrutto", QStringLiteral("1"));
        // The button stores 4 decimal places whatever the key held before.
        zeile("Nachkommastellen", [](auto& d) { d.btnNachkommastellen->click(); }, "ini:Abrechnung/Nachkommastellen",
              QStringLiteral("4"));
        zeile("Runden", [](auto& d) { klickeGruppe(d.rgNachkommaRunden, 2); }, "ini:Abrechnung/NachkommaRunden",
              QStringLiteral("2"));
        zeile("L+A-Gruppen", [](auto& d) { klickeGruppe(d.rgLAGruppeRechnung, 3); }, "ini:Abrechnung/LAGruppeRechnung",
              QStringLiteral("3"));
        zeile("Reihenfolge", [](auto& d) { klickeGruppe(d.rgLAReihenfolge, 1); }, "ini:Abrechnung/LAReihenfolge",
              QStringLiteral("1"));
        zeile("USt.-Zeile", [](auto& d) { d.chkUmsatzsteuer->setChecked(false); }, "ini:Abrechnung/Umsatzsteuer",
              QStringLiteral("0"));
        zeile("Summe 3", [](auto& d) { d.editSumme[2]->setText(QStringLiteral("Gesamt")); }, "ini:Abrechnung/Summe3",
              QStringLiteral("Gesamt"));
        zeile("Infozeile", [](auto& d) { d.editInfoZeile->setText(QStringLiteral("Danke!")); }, "ini:Abrechnung/InfoZeile",
              QStringLiteral("Danke!"));
        zeile("Mahnstufe 4", [](auto& d) { d.editMahn[3]->setText(QStringLiteral("90")); }, "settings:mahnstufe4",
              QStringLiteral("90"));
        zeile("bis zum", [](auto& d) { d.editMahnbiszum->setText(QStringLiteral("5")); }, "settings:mahnbiszum",
              QStringLiteral("5"));
        // The fee is typed with a decimal comma and stored in the column with a point: 7,5 becomes
        // 7.5.
        zeile("Mahngebühr 2", [](auto& d) { d.editMahnGeb[1]->setText(QStringLiteral("7,5")); }, "settings:mahngebuehr2",
              QStringLiteral("7.5"));
        zeile("Mahngebühr aktiv", [](auto& d) { d.chkMahngebuehr->setChecked(false); }, "settings:mahngebuehrein",
              QStringLiteral("0"));
        zeile("Gebührentext", [](auto& d) { d.editMahngebuehrText->setText(QStringLiteral("zzgl. %s")); },
              "ini:Mahnung/MahngebuehrText", QStringLiteral("zzgl. %s"));
        zeile("Beleg automatisch", [](auto& d) { d.chkBelegAuto->setChecked(false); }, "settings:nBelegAuto",
              QStringLiteral("0"));
        zeile("Präfix Eingang", [](auto& d) { d.editPraefixE->setText(QStringLiteral("EIN")); },
              "ini:Kasse/sBelegPraefixE", QStringLiteral("EIN"));
        zeile("Start Eingang", [](auto& d) { d.editStartE->setText(QStringLiteral("100")); }, "ini:Kasse/nBelegStartE",
              QStringLiteral("100"));
        zeile("Präfix Ausgang", [](auto& d) { d.editPraefixA->setText(QStringLiteral("AUS")); },
              "ini:Kasse/sBelegPraefixA", QStringLiteral("AUS"));
        zeile("Start Ausgang", [](auto& d) { d.editStartA->setText(QStringLiteral("5000")); }, "ini:Kasse/nBelegStartA",
              QStringLiteral("5000"));
        // Every stored value must differ beforehand. Otherwise a passing check after OK would not
        // show that OK wrote it.
        for (const TFall& f : faelle)
            QVERIFY2(gespeichert(f.ort) != f.erwartet, f.name);
        TfrmEigenschaften d;
        d.show();
        // All rows change one dialog, so one OK must store every page together.
        for (const TFall& f : faelle) f.setzen(d);
        // What the dialog holds is taken before OK, and the settings loaded afterwards must match
        // it field by field.
        const TEigenschaften eingabe = d.eingabe();
        d.btnOK->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        for (const TFall& f : faelle)
            QVERIFY2(gespeichert(f.ort) == f.erwartet,
                     qPrintable(QStringLiteral("%1: %2 statt %3").arg(QString::fromUtf8(f.name), gespeichert(f.ort), f.erwartet)));
        const TEigenschaften wieder = ladeEigenschaften(*DBase);
        QCOMPARE(wieder.rechKreis, eingabe.rechKreis);
        QCOMPARE(wieder.hufprotokoll, eingabe.hufprotokoll);
        QCOMPARE(wieder.mahnTage, eingabe.mahnTage);
        QCOMPARE(wieder.summen, eingabe.summen);
        QCOMPARE(wieder.aktivVon, eingabe.aktivVon);
        QCOMPARE(wieder.praefixA, eingabe.praefixA);
    }

    // OK checks every page before it writes: days out of order leave every
    // setting OK writes as it was.
    void okPrueftAllesZuerst()
    {
        // The ini bytes and the journal lines are taken before the first OK. Each refused OK must
        // leave both byte for byte as they were.
        const QByteArray ini = liesDatei(sIniDatei);
        const QStringList journal = journalZeilen(DBase->journalDatei());
        TfrmEigenschaften d;
        d.show();
        d.editRechkreis->setText(QStringLiteral("RG"));
        d.chkEinfach->setChecked(true);
        // The days 10 then 9 break the order of the levels, because level 2 must be greater than
        // level 1.
        const char* tage[] = {"10", "9", "20", "30"};
        for (int i = 0; i < 4; ++i) d.editMahn[i]->setText(QLatin1String(tage[i]));
        d.btnOK->click();
        QVERIFY(d.isVisible());
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Mahnstufe 2 muss größer als Mahnstufe 1 sein!"));
        // The refused OK switches to the page that holds the faulty field.
        QCOMPARE(d.seite(), int(esMahnung1));
        QCOMPARE(liesDatei(sIniDatei), ini);
        QCOMPARE(journalZeilen(DBase->journalDatei()), journal);
        // Although RG was typed and the simplified view ticked, the program-wide RechKreis still
        // holds RE: nothing was applied.
        QCOMPARE(RechKreis, QStringLiteral("RE"));

        // With the days now in order, the next fault found is the fee "zehn", which is not a
        // number. That fault is on the second dunning page.
        d.editMahn[1]->setText(QStringLiteral("10"));
        d.editMahnGeb[0]->setText(QStringLiteral("zehn"));
        d.btnOK->click();
        QCOMPARE(d.seite(), int(esMahnung2));
        QCOMPARE(liesDatei(sIniDatei), ini);
        // Only with every page valid does OK close, and only then does the program-wide RechKreis
        // become RG.
        d.editMahnGeb[0]->setText(QStringLiteral("2,5"));
        d.btnOK->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(RechKreis, QStringLiteral("RG"));
    }

    // Texts that would break the numbers made from them are refused at OK,
    // on their page, and nothing is stored.
    void okLehntZeichenAb_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seite");
        QTest::addColumn<QString>("meldung");
        const QString praefix = QStringLiteral("Das Präfix der Beleg-Nr. darf weder \"%\" noch Leerzeichen am Rand enthalten.");
        // "RE%d" contains a percent sign, which the circle may not hold.
        QTest::newRow("Rechnungskreis mit %") << "editRechkreis" << "RE%d" << int(esBuchhaltung1)
                                             << "Der Rechnungskreis darf kein \"%\" enthalten.";
        QTest::newRow("Präfix Eingang mit %") << "editPraefixE" << "E%" << int(esKasse) << praefix;
        // A leading blank is refused just as a percent sign is, with the same message.
        QTest::newRow("Präfix Ausgang mit Blank") << "editPraefixA" << " A" << int(esKasse) << praefix;
    }
    void okLehntZeichenAb()
    {
        QFETCH(QString, feld);
        QFETCH(QString, text);
        QFETCH(int, seite);
        QFETCH(QString, meldung);
        const QByteArray ini = liesDatei(sIniDatei);
        const QStringList journal = journalZeilen(DBase->journalDatei());
        TfrmEigenschaften d;
        d.show();
        // The field is found by the object name given in the data row.
        d.findChild<QLineEdit*>(feld)->setText(text);
        d.btnOK->click();
        QVERIFY(d.isVisible());
        QCOMPARE(m_dialoge->texte().last(), meldung);
        QCOMPARE(d.seite(), seite);
        QCOMPARE(liesDatei(sIniDatei), ini);
        QCOMPARE(journalZeilen(DBase->journalDatei()), journal);
    }

    void mahnstufenBeimVerlassen()
    {
        TfrmEigenschaften d;
        d.show();
        // Both level 3 and level 4 hold 12000, but only level 3 is left. Leaving it replaces 12000
        // with 9000.
        d.editMahn[2]->setText(QStringLiteral("12000"));
        d.editMahn[3]->setText(QStringLiteral("12000"));
        verlasse(d.editMahn[2]);
        QCOMPARE(d.editMahn[2]->text(), QStringLiteral("9000"));
        d.editMahnGeb[1]->setText(QStringLiteral("2,5"));
        verlasse(d.editMahnGeb[1]);
        // Leaving the fee field writes it back with two decimals: 2,5 becomes 2,50.
        QCOMPARE(d.editMahnGeb[1]->text(), QStringLiteral("2,50"));
    }

    // Looking at the invoice-number preview changes nothing, neither in the
    // database nor in memory; the warning shows for long numbers.
    void vorschauAendertNichts()
    {
        // The number count, the journal lines and the flag are taken before the previews run, to
        // show the previews draw and store nothing.
        const qint64 nummern = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM rechnungsnr"));
        const QStringList journal = journalZeilen(DBase->journalDatei());
        const bool neu = bRechKreisNeu;
        TfrmEigenschaften d;
        d.show();
        // Parts in braces expand from the working date: "RE{JJ}{Q}" on 1 March 2024 gives
        // RE24I10001, and the number panel shows. With plain RE the panel hides again.
        d.editRechkreis->setText(QStringLiteral("RE{JJ}{Q}"));
        QVERIFY(!d.pnlRechNr->isHidden());
        QCOMPARE(d.editNaechsteRechNr->text(), QStringLiteral("RE24I10001"));
        d.editRechkreis->setText(QStringLiteral("RE"));
        QVERIFY(d.pnlRechNr->isHidden());
        d.chkRechNrWechsel->click();
        d.editRechstart->setText(QStringLiteral("777"));
        QVERIFY(!d.editNaechsteRechNr->text().isEmpty());
        // Neither the previews nor the tick changed the number table, the journal, or the
        // program-wide values RechNrWechsel 0, RechStart 10000 and RechKreis RE.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM rechnungsnr")), nummern);
        QCOMPARE(journalZeilen(DBase->journalDatei()), journal);
        QCOMPARE(bRechKreisNeu, neu);
        QCOMPARE(RechNrWechsel, 0);
        QCOMPARE(RechStart, 10000);
        QCOMPARE(RechKreis, QStringLiteral("RE"));
        // Abbruch after the tick still leaves bRechKreisNeu and RechNrWechsel as they were.
        d.btnAbbruch->click();
        QCOMPARE(bRechKreisNeu, neu);
        QCOMPARE(RechNrWechsel, 0);
    }

    // The preview shows the number the next invoice gets once OK has stored
    // what the page holds, and OK judges that number against the 12
    // characters. The circle RE has drawn RE10005; working date 1 March 2024.
    void vorschauIstDieNaechsteRechnung_data()
    {
        QTest::addColumn<bool>("neuHochzaehlen");
        QTest::addColumn<QString>("kreis");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<bool>("zuLang");
        // The drawn RE10005 holds r_nr 5 from start 10000, so circle RE continues at 10000 + 6 =
        // RE10006, and ticking alone does not restart it. A new circle counts from 1 (RX10001),
        // and a new start 500 gives RE501 with or without the tick.
        QTest::newRow("nichts geändert") << false << "RE" << "10000" << "RE10006" << false;
        QTest::newRow("nur neu hochzählen") << true << "RE" << "10000" << "RE10006" << false;
        QTest::newRow("neuer Kreis") << false << "RX" << "10000" << "RX10001" << false;
        // The first number of a new circle keeps the start, the tick or not.
        QTest::newRow("neuer Kreis, neu hochzählen") << true << "RX" << "10000" << "RX10001" << false;
        QTest::newRow("neuer Start") << false << "RE" << "500" << "RE501" << false;
        QTest::newRow("neuer Start, neu hochzählen") << true << "RE" << "500" << "RE501" << false;
        // RE24-3-10001 is exactly 12 characters long, so it is still accepted.
        QTest::newRow("Kreis mit Datum, 12 Zeichen") << true << "RE{JJ}-{MM}-" << "10000" << "RE24-3-10001" << false;
        // Judged with the start 0 the tick would give, it would fit: the
        // number the invoice gets has 16 characters.
        QTest::newRow("langer Kreis, neu hochzählen") << true << "RECHNUNG{JJ}-" << "10000" << "RECHNUNG24-10001" << true;
        QTest::newRow("langer Kreis, Start 0") << true << "RECHNUNG{JJ}-" << "0" << "RECHNUNG24-1" << false;
    }
    void vorschauIstDieNaechsteRechnung()
    {
        QFETCH(bool, neuHochzaehlen);
        QFETCH(QString, kreis);
        QFETCH(QString, start);
        QFETCH(QString, nummer);
        QFETCH(bool, zuLang);
        // Circle RE has drawn one number, RE10005, for order 2024-000001 with start 10000 and
        // counter 5.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO rechnungsnr (id, rechnungsnr, auftragsnr, r_kreis, r_start, r_nr) "
                                           "VALUES (1, 'RE10005', '2024-000001', 'RE', 10000, 5)"));
        const QByteArray ini = liesDatei(sIniDatei);
        TfrmEigenschaften d;
        d.show();
        // Opens the page holding the circle, the start and the number preview.
        d.zeigeSeite(esBuchhaltung1);
        // The tick is clicked before circle and start are typed, so the preview below has seen
        // every change.
        if (neuHochzaehlen) d.chkRechNrWechsel->click();
        d.editRechkreis->setText(kreis);
        d.editRechstart->setText(start);
        // The preview follows each typed change without any OK.
        QCOMPARE(d.editNaechsteRechNr->text(), nummer);
        // Nothing program-wide has changed before OK.
        QCOMPARE(RechNrWechsel, 0);
        QVERIFY(!bRechKreisNeu);
        d.btnOK->click();
        // A too-long number is refused on its page with the ini and RechKreis unchanged. The slot
        // ends there, because no number may be drawn.
        if (zuLang) {
            QVERIFY(d.isVisible());
            QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Rech.-Nr. darf nicht länger als 12 Stellen sein!"));
            QCOMPARE(d.seite(), int(esBuchhaltung1));
            QCOMPARE(liesDatei(sIniDatei), ini);
            QCOMPARE(RechKreis, QStringLiteral("RE"));
            return;
        }
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The dialog opened again shows the same number, and the invoice
        // drawn next gets it.
        {
            // The block destroys the reopened dialog before the next number is drawn.
            TfrmEigenschaften wieder;
            wieder.show();
            QCOMPARE(wieder.editNaechsteRechNr->text(), nummer);
        }
        // The number drawn next for a new order, 2024-000002, from the stored circle and start
        // must equal the preview.
        QCOMPARE(holeRechnungsNr(*DBase, RechKreis, QStringLiteral("2024-000002"), RechStart, true), nummer);
    }

    void preiserhoehung()
    {
        // The table is emptied, so exactly the two rows inserted below are counted and raised.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM leistungen"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO leistungen (id, preis1, preis5euro, preisMA) VALUES (1, 100, 20, 40)"));
        // Row 2 has papierkorb set, yet it is counted among the 2 items and raised with them.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO leistungen (id, papierkorb, preis3) VALUES (2, 1, 10)"));
        TfrmEigenschaften d;
        d.show();
        d.zeigeSeite(esRechnung3);
        d.editPreisLeist->setText(QStringLiteral("10"));
        // The queued Nein answers the question, so preis1 stays 100.0.
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        d.btnPreisLeist->click();
        QVERIFY(m_dialoge->fragen.last().contains(QStringLiteral("2 Leistungen")));
        // The question names the item count and the factor. For 10 % that is 1 + 10/100, written
        // 1,1.
        QVERIFY(m_dialoge->fragen.last().contains(QStringLiteral("1,1")));
        QCOMPARE(wert(QStringLiteral("SELECT CAST(preis1 AS TEXT) FROM leistungen WHERE id = 1")), QStringLiteral("100.0"));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        d.btnPreisLeist->click();
        // With Ja, every price column of the row is multiplied by 1,1: 100, 20 and 40 become 110,
        // 22 and 44, and preis3 of row 2 goes from 10 to 11.
        QCOMPARE(wert(QStringLiteral("SELECT CAST(preis1 AS TEXT) || '|' || preis5euro || '|' || preisMA FROM leistungen WHERE id = 1")),
                 QStringLiteral("110.0|22.0|44.0"));
        QCOMPARE(wert(QStringLiteral("SELECT preis3 FROM leistungen WHERE id = 2")).toDouble(), 11.0);
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Fertig!"));
        // A second click raises nothing: the percentage must be typed anew.
        QVERIFY(!d.btnPreisLeist->isEnabled());
        QVERIFY(d.editPreisLeist->text().isEmpty());
        d.btnPreisLeist->click();
        QCOMPARE(wert(QStringLiteral("SELECT CAST(preis1 AS TEXT) FROM leistungen WHERE id = 1")), QStringLiteral("110.0"));
        // -100 % or less is refused.
        QTest::keyClicks(d.editPreisLeist, QStringLiteral("-100"));
        QVERIFY(d.btnPreisLeist->isEnabled());
        const int fragen = m_dialoge->fragen.size();
        d.btnPreisLeist->click();
        QCOMPARE(m_dialoge->fragen.size(), fragen);
        QVERIFY(m_dialoge->texte().last().contains(QStringLiteral("100 %")));
        QCOMPARE(wert(QStringLiteral("SELECT CAST(preis1 AS TEXT) FROM leistungen WHERE id = 1")), QStringLiteral("110.0"));
        // Abbruch keeps the raised prices.
        d.btnAbbruch->click();
        QCOMPARE(wert(QStringLiteral("SELECT CAST(preis1 AS TEXT) FROM leistungen WHERE id = 1")), QStringLiteral("110.0"));
    }

    void preisFaktorText()
    {
        // The percentage is read with a decimal comma and turned into 1 + p/100: 2,5 gives 1.025
        // and -10 gives 0.9. Both -100 and an empty text throw EFehler.
        QCOMPARE(preisFaktor(QStringLiteral("2,5")), 1.025);
        QCOMPARE(preisFaktor(QStringLiteral("-10")), 0.9);
        QVERIFY_THROWS_EXCEPTION(EFehler, preisFaktor(QStringLiteral("-100")));
        QVERIFY_THROWS_EXCEPTION(EFehler, preisFaktor(QString()));
    }

    void vorgangstypen()
    {
        // The report folder in the data path gets two templates, one all lower case and one with a
        // capitalised extension, to test how case is handled.
        QDir().mkpath(sDatenPfad + sReportPfad);
        schreibeDatei(sDatenPfad + sReportPfad + QStringLiteral("/lstrechnung.qr2"), "x");
        schreibeDatei(sDatenPfad + sReportPfad + QStringLiteral("/lstAngebot.QR2"), "x");
        TfrmEigenschaften d;
        d.show();
        d.zeigeSeite(esVorgang);
        // The row count before the new type is taken so one added row can be checked.
        const int zeilen = d.lstvAuftragstyp->anzahl();
        QStringList maengel;
        beimModalenDialog<TfrmAllgEingabe2>([&maengel](TfrmAllgEingabe2* e) {
            QCOMPARE(e->windowTitle(), QStringLiteral("neuer Vorgangstyp"));
            // The data folder's own templates and the shipped ones, each name once.
            QStringList vorlagen;
            for (int i = 0; i < e->cmbTyp->count(); ++i) vorlagen << e->cmbTyp->itemText(i);
            QVERIFY(vorlagen.contains(QStringLiteral("lstAngebot.QR2")));
            QVERIFY(vorlagen.contains(QStringLiteral("lstRechnung2.qr2")));
            // Filtered regardless of case, the list holds exactly the data folder's lower-case
            // spelling.
            QCOMPARE(vorlagen.filter(QStringLiteral("lstrechnung.qr2"), Qt::CaseInsensitive),
                     QStringList{QStringLiteral("lstrechnung.qr2")});
            e->editBez->setText(QStringLiteral("Reparatur"));
            e->cmbTyp->setCurrentText(QStringLiteral("LSTRECHNUNG.QR2"));
            // A title of 60 characters is typed, and the stored title holds 50 of them.
            e->editTitel->setText(QString(60, QLatin1Char('T')));
            maengel = pruefeBild(e, QStringLiteral("vorgangstyp.png"), {"editBez", "cmbTyp", "editTitel", "btnOK"});
            e->btnOK->click();
        });
        d.btnAufTypNeuClick();
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
        // The list grows by one row and selects the new type, whose id is read from the selection.
        QCOMPARE(d.lstvAuftragstyp->anzahl(), zeilen + 1);
        const int neu = d.lstvAuftragstyp->gewaehlteId();
        QCOMPARE(wert(QStringLiteral("SELECT length(titel) FROM zauftragstyp WHERE nid = ?1"), {neu}), QStringLiteral("50"));

        // Changed: the stored template in capitals selects the file in small letters.
        beimModalenDialog<TfrmAllgEingabe2>([](TfrmAllgEingabe2* e) {
            QCOMPARE(e->windowTitle(), QStringLiteral("Vorgangs-Typ ändern"));
            QCOMPARE(e->cmbTyp->currentText(), QStringLiteral("lstrechnung.qr2"));
            e->editBez->setText(QStringLiteral("Reparatur vor Ort"));
            e->btnOK->click();
        });
        d.btnAufTypEditClick();
        QCOMPARE(wert(QStringLiteral("SELECT text FROM zauftragstyp WHERE nid = ?1"), {neu}), QStringLiteral("Reparatur vor Ort"));

        // A type that orders use stays; the standard type always stays.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO auftrag (id, auftragstyp) VALUES (990001, %1)").arg(neu));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        d.btnAufTypDelClick();
        QVERIFY(m_dialoge->texte().last().contains(QStringLiteral("einem Datensatz")));
        // Making the type the standard sets StdAuftragsTyp and writes the same id to the Vorgang
        // section of the main ini.
        d.btnStdVorgangsTypClick();
        QCOMPARE(StdAuftragsTyp, neu);
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp"), 0), neu);
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM auftrag WHERE id = 990001"));
        // With the order gone the type is still kept, now because it is the standard. Its row
        // count stays 1.
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        d.btnAufTypDelClick();
        QVERIFY(m_dialoge->texte().last().startsWith(QStringLiteral("Der Standard-Vorgangstyp kann nicht gelöscht werden")));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zauftragstyp WHERE nid = %1").arg(neu)), 1);
    }

    // Double quotes in the three fields of an order type are stored as typed.
    void vorgangstypMitAnfuehrungszeichen()
    {
        TfrmEigenschaften d;
        d.show();
        d.zeigeSeite(esVorgang);
        beimModalenDialog<TfrmAllgEingabe2>([](TfrmAllgEingabe2* e) {
            e->editBez->setText(QStringLiteral("Reparatur \"vor Ort\""));
            // The template name is typed as edit text, quotes included, and is stored that way in
            // report.
            e->cmbTyp->setEditText(QStringLiteral("lst\"Eigen\".qr2"));
            e->editTitel->setText(QStringLiteral("Rechnung \"Reparatur\""));
            e->btnOK->click();
        });
        d.btnAufTypNeuClick();
        const int neu = d.lstvAuftragstyp->gewaehlteId();
        QCOMPARE(wert(QStringLiteral("SELECT text || '|' || report || '|' || titel FROM zauftragstyp WHERE nid = ?1"), {neu}),
                 QStringLiteral("Reparatur \"vor Ort\"|lst\"Eigen\".qr2|Rechnung \"Reparatur\""));
    }

    // On a database the program may only read, a new or changed order type
    // is refused as a failed save, with the engine's reason below; nothing
    // is stored and the dialog stays open.
    void vorgangstypNurLesbar_data()
    {
        QTest::addColumn<bool>("aendern");
        QTest::newRow("neu") << false;
        QTest::newRow("ändern") << true;
    }
    void vorgangstypNurLesbar()
    {
        QFETCH(bool, aendern);
        // One text that joins nid, text and titel of every order type. Comparing it before and
        // after shows no row was added or changed.
        const QString typen =
            QStringLiteral("SELECT group_concat(nid || '|' || ifnull(text, '') || '|' || ifnull(titel, ''), ';') FROM zauftragstyp");
        const QString vorher = wert(typen);
        TfrmEigenschaften d;
        d.show();
        d.zeigeSeite(esVorgang);
        // Row 0 is selected so Ändern has a record to work on.
        d.lstvAuftragstyp->waehleZeile(0);
        const int meldungen = m_dialoge->texte().size();
        // query_only makes SQLite refuse every write with a read-only error. It is switched off
        // right after the dialog, so the checks below run on a writable database.
        DBase->fuehreSqlAus(QStringLiteral("PRAGMA query_only = ON"));
        const bool bliebOffen = typMitOkBleibtOffen(d, aendern, QStringLiteral("Reparatur"));
        DBase->fuehreSqlAus(QStringLiteral("PRAGMA query_only = OFF"));
        QVERIFY(bliebOffen);
        // Only the messages shown since the start of this slot count, and exactly one is expected.
        const QStringList gezeigt = m_dialoge->texte().mid(meldungen);
        QCOMPARE(gezeigt.size(), 1);
        QVERIFY2(gezeigt.first().startsWith(QStringLiteral("Die Datenbank-Anweisung konnte nicht ausgeführt werden.")),
                 qPrintable(gezeigt.first()));
        // The engine's own reason, containing readonly, is shown below the save message.
        QVERIFY2(gezeigt.first().contains(QStringLiteral("readonly")), qPrintable(gezeigt.first()));
        QCOMPARE(wert(typen), vorher);
    }

    // An order type without a name (empty or blanks only) is refused with
    // the field's message; the dialog stays open and nothing is stored, new
    // or changed.
    void vorgangstypOhneNamenAbgelehnt_data()
    {
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<QString>("name");
        QTest::newRow("neu, leer") << false << "";
        QTest::newRow("neu, Leerzeichen") << false << "   ";
        QTest::newRow("ändern, Leerzeichen") << true << "  ";
    }
    void vorgangstypOhneNamenAbgelehnt()
    {
        QFETCH(bool, aendern);
        QFETCH(QString, name);
        const QString typen =
            QStringLiteral("SELECT group_concat(nid || '|' || ifnull(text, '') || '|' || ifnull(titel, ''), ';') FROM zauftragstyp");
        const QString vorher = wert(typen);
        TfrmEigenschaften d;
        d.show();
        d.zeigeSeite(esVorgang);
        // The row count is taken to check that a refused name adds no row.
        const int zeilen = d.lstvAuftragstyp->anzahl();
        d.lstvAuftragstyp->waehleZeile(0);
        const int meldungen = m_dialoge->texte().size();
        const bool bliebOffen = typMitOkBleibtOffen(d, aendern, name);
        QVERIFY(bliebOffen);
        // The field message must be the only message shown, with no save error after it.
        QCOMPARE(m_dialoge->texte().mid(meldungen), QStringList{QStringLiteral("Das Feld < Bezeichnung > darf nicht leer sein!")});
        QCOMPARE(wert(typen), vorher);
        QCOMPARE(d.lstvAuftragstyp->anzahl(), zeilen);
    }

    // The supplier type names lstBestellung.QR2, which the report folder does
    // not offer: the field shows it, and OK stores it unchanged unless the
    // user picks or types another form.
    void formularAusserhalbDerVorlagenBleibt_data()
    {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("unverändert") << "" << "" << "lstBestellung.QR2";
        QTest::newRow("gewählt") << "lstRechnung2.qr2" << "" << "lstRechnung2.qr2";
        QTest::newRow("getippt") << "" << "lstEigen.qr2" << "lstEigen.qr2";
    }
    void formularAusserhalbDerVorlagenBleibt()
    {
        QFETCH(QString, gewaehlt);
        QFETCH(QString, getippt);
        QFETCH(QString, gespeichert);
        // Checks the precondition that type 11 names a form the report folder does not offer.
        QCOMPARE(wert(QStringLiteral("SELECT report FROM zauftragstyp WHERE nid = 11")), QStringLiteral("lstBestellung.QR2"));
        TfrmEigenschaften d;
        d.show();
        d.zeigeSeite(esVorgang);
        // waehleId returns whether the id was found, so a missing type 11 fails here rather than
        // later.
        QVERIFY(d.lstvAuftragstyp->waehleId(11));
        QString gezeigt;
        beimModalenDialog<TfrmAllgEingabe2>([&](TfrmAllgEingabe2* e) {
            gezeigt = e->cmbTyp->currentText();
            // findText finds the template in the list, and choosing it replaces the stored name.
            if (!gewaehlt.isEmpty()) e->cmbTyp->setCurrentIndex(e->cmbTyp->findText(gewaehlt));
            if (!getippt.isEmpty()) {
                // Selecting everything first makes the typed text replace the shown name rather
                // than add to it.
                e->cmbTyp->lineEdit()->selectAll();
                QTest::keyClicks(e->cmbTyp->lineEdit(), getippt);
            }
            e->btnOK->click();
        });
        d.btnAufTypEditClick();
        // The field shows the stored name although no list entry has it.
        QCOMPARE(gezeigt, QStringLiteral("lstBestellung.QR2"));
        QCOMPARE(wert(QStringLiteral("SELECT report FROM zauftragstyp WHERE nid = 11")), gespeichert);
    }

    // Supplier orders are known by their type's name: the supplier type
    // keeps it, no other type takes it; the warning says why, the field
    // shows the stored name again and the rest of the dialog still stores.
    void lieferantenTypBehaeltSeinenNamen_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("neuerName");
        QTest::addColumn<QString>("gespeicherterName");
        QTest::addColumn<QString>("grund");
        // Type 11 is the supplier type and may not be renamed. Type 10 may not take the supplier
        // type's name.
        QTest::newRow("Lieferantentyp umbenannt") << 11 << "Lieferantenbestellung" << "Bestellung an Lieferant"
                                                  << "Der Name „Bestellung an Lieferant“ bleibt";
        QTest::newRow("Rechnung wird Lieferantentyp") << 10 << "Bestellung an Lieferant" << "Rechnung"
                                                      << "Ein Vorgangstyp kann nicht in „Bestellung an Lieferant“";
    }
    void lieferantenTypBehaeltSeinenNamen()
    {
        QFETCH(int, typ);
        QFETCH(QString, neuerName);
        QFETCH(QString, gespeicherterName);
        QFETCH(QString, grund);
        TfrmEigenschaften d;
        d.show();
        d.zeigeSeite(esVorgang);
        QVERIFY(d.lstvAuftragstyp->waehleId(typ));
        bool offenNachOk = false;
        QString feldNachOk;
        // The first OK is refused: the dialog stays open and the field shows the stored name
        // again. The second OK then stores that name with the new title, and reject() closes the
        // dialog only if it is still open.
        beimModalenDialog<TfrmAllgEingabe2>([&](TfrmAllgEingabe2* e) {
            e->editBez->setText(neuerName);
            e->editTitel->setText(QStringLiteral("Neuer Titel"));
            e->btnOK->click();
            offenNachOk = e->isVisible();
            feldNachOk = e->editBez->text();
            e->btnOK->click();
            if (e->isVisible()) e->reject();
        });
        d.btnAufTypEditClick();
        QVERIFY(offenNachOk);
        QCOMPARE(feldNachOk, gespeicherterName);
        // The single warning is the only message of the whole slot, so the second OK showed
        // nothing.
        QCOMPARE(m_dialoge->texte().size(), 1);
        QVERIFY2(m_dialoge->texte().first().startsWith(grund), qPrintable(m_dialoge->texte().first()));
        QCOMPARE(wert(QStringLiteral("SELECT text || '|' || titel FROM zauftragstyp WHERE nid = ?1"), {typ}),
                 gespeicherterName + QStringLiteral("|Neuer Titel"));
        // The rule holds below the dialog too.
        TAuftragstyp umbenannt = ladeAuftragstyp(*DBase, typ);
        umbenannt.text = neuerName;
        // Saving the renamed record directly, without the dialog, also throws EFehler.
        QVERIFY_THROWS_EXCEPTION(EFehler, speichereAuftragstyp(*DBase, umbenannt));
    }

    // A main ini that can no longer be saved once the dialog is open (below
    // a plain file, which fails even for root): OK tells it in one box and
    // stays open, with a new language too, and lang.ini keeps the language
    // it had.
    void okOhneIniEineMeldung_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::newRow("Vereinfachte Darstellung") << QStringLiteral("deutsch");
        QTest::newRow("neue Sprache") << QStringLiteral("english");
    }
    void okOhneIniEineMeldung()
    {
        QFETCH(QString, sprache);
        const QString lang = sDatenPfad + QStringLiteral("lang.ini");
        // lang.ini gets a known content with CRLF line ends, compared byte for byte at the end.
        const QByteArray langVorher = "[Allgemein]\r\nSprache=deutsch\r\nSpracheKurz=de\r\n";
        schreibeDatei(lang, langVorher);
        // A file of its own for each row: a failure told once stays told.
        const QString keinOrdner = sDatenPfad + QString::fromUtf8(QTest::currentDataTag());
        // keinOrdner is a plain file, so no ini can be saved below it.
        schreibeDatei(keinOrdner, "eine Datei");
        {
            TfrmEigenschaften d;
            d.show();
            // The path is changed only after show(), so the dialog loads from the working ini and
            // only the save fails.
            sIniDatei = keinOrdner + QStringLiteral("/tarnisel.ini");
            d.chkEinfach->setChecked(true);
            d.cmbSprache->setCurrentText(sprache);
            d.btnOK->click();
            QVERIFY(d.isVisible());
            // The block destroys the dialog before the messages are counted, so anything it shows
            // on closing is counted too.
            d.btnAbbruch->click();
        }
        // Across OK and Abbruch exactly one message box was shown.
        QVERIFY2(m_dialoge->meldungen.size() == 1, qPrintable(m_dialoge->texte().join(QStringLiteral("\n---\n"))));
        QVERIFY2(m_dialoge->meldungen[0].text.startsWith(QStringLiteral("Die Einstellungen konnten nicht in")),
                 qPrintable(m_dialoge->meldungen[0].text));
        QCOMPARE(liesDatei(lang), langVorher);
        // The program-wide language stays deutsch, even when english was chosen.
        QCOMPARE(sSprache, QStringLiteral("deutsch"));
    }

    // A stored language or country the lists do not offer is shown as
    // stored and kept by OK.
    void unbekannteSpracheUndLandBleiben()
    {
        // The language is set program-wide to a text the list does not offer, and the main ini
        // gets country LU.
        sSprache = QStringLiteral("Deutsch");
        TIniDatei ini(sIniDatei);
        ini.schreibeText(QStringLiteral("International"), QStringLiteral("Land"), QStringLiteral("LU"));
        QVERIFY(ini.speichere());
        TfrmEigenschaften d;
        d.show();
        QCOMPARE(d.cmbSprache->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(d.cmbLand->currentText(), QStringLiteral("LU"));
        d.btnOK->click();
        QCOMPARE(gespeichert(QStringLiteral("ini:International/Land")), QStringLiteral("LU"));
        // lang.ini never gets a Sprache key, since OK does not write a language it left unchanged.
        QCOMPARE(gespeichert(QStringLiteral("lang:Allgemein/Sprache")), QStringLiteral("<fehlt>"));
        QCOMPARE(sSprache, QStringLiteral("Deutsch"));
        QCOMPARE(sLand, QStringLiteral("LU"));
    }

    // A dunning text the database refuses (its disk full) keeps the editor
    // open with what was typed; once the database takes it, OK stores it.
    void abgelehnterMahntextBleibtImEditor()
    {
        TfrmEigenschaften d;
        d.show();
        // The trigger aborts every UPDATE of settings with the engine's disk-full text. It is
        // created after the dialog has loaded.
        DBase->fuehreSqlAus(QStringLiteral("CREATE TRIGGER voll BEFORE UPDATE ON settings "
                                           "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;"));
        const QString text = QStringLiteral("Bitte zahlen Sie bis #biszum.");
        bool offen = false;
        QString behalten;
        // The first OK fails and the editor keeps the typed text. The trigger is dropped inside
        // the editor, and the second OK then stores the text.
        beimModalenDialog<TfrmMiniEdit>([&](TfrmMiniEdit* editor) {
            auto* feld = kindMitName<QTextEdit>(editor, "RichEdit1");
            feld->setPlainText(text);
            kindMitName<QPushButton>(editor, "btnOK")->click();
            offen = editor->isVisible();
            behalten = feld->toPlainText();
            DBase->fuehreSqlAus(QStringLiteral("DROP TRIGGER voll"));
            kindMitName<QPushButton>(editor, "btnOK")->click();
        });
        // Opens the text editor of dunning level 2.
        d.btnEditMahnClick(2);
        QVERIFY(offen);
        QCOMPARE(behalten, text);
        // The refusal is shown once, with the engine's text in it.
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY2(m_dialoge->meldungen.front().text.contains(QStringLiteral("database or disk is full")),
                 qPrintable(m_dialoge->meldungen.front().text));
        QVERIFY(mahnText(*DBase, 2).contains(QStringLiteral("Bitte zahlen Sie bis #biszum.")));
        d.btnAbbruch->click();
    }

    void planerZeiten()
    {
        TfrmEigenschaften d;
        d.show();
        d.cmbUhrEnde->setCurrentIndex(28);   // 07:00
        d.cmbUhrAnfang->setCurrentIndex(32); // 08:00
        // A start of 08:00 after an end of 07:00 pushes the end to the step after the start,
        // 08:15.
        QCOMPARE(d.cmbUhrEnde->currentText(), QStringLiteral("08:15"));
        d.cmbUhrAnfang->setCurrentIndex(95); // 23:45: no later end
        // With a start of 23:45 the end list selects nothing.
        QCOMPARE(d.cmbUhrEnde->currentIndex(), -1);
        d.btnOK->click();
        // OK stores the end equal to the start, 95 for both, and writes that to settingsplaner.
        QCOMPARE(naktivvon, 95);
        QCOMPARE(naktivbis, 95);
        QCOMPARE(gespeichert(QStringLiteral("settingsplaner:naktivbis")), QStringLiteral("95"));
    }

    // Stored settings that ask for the planner and the current-day view show
    // the planner chosen; OK without a change keeps both (the buttons cannot
    // show them), choosing another start window stores that one alone.
    void startFensterBleibtPlaner()
    {
        // Both start windows are asked for in the stored settings, which the radio buttons cannot
        // show together.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE settings SET AutoAktuell = 1"));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE settingsplaner SET nautoplaner = 1"));
        {
            TfrmEigenschaften d;
            d.show();
            // The planner button is the one shown checked.
            QVERIFY(d.rbAutoTerminplaner->isChecked());
            // The block destroys the dialog before the columns are read again.
            d.btnOK->click();
        }
        QCOMPARE(gespeichert(QStringLiteral("settings:AutoAktuell")), QStringLiteral("1"));
        QCOMPARE(gespeichert(QStringLiteral("settingsplaner:nautoplaner")), QStringLiteral("1"));
        TfrmEigenschaften aktuell;
        aktuell.show();
        // Choosing the current-day view stores AutoAktuell 1 and clears nautoplaner.
        aktuell.rbAutoAktuell->click();
        aktuell.btnOK->click();
        QCOMPARE(gespeichert(QStringLiteral("settings:AutoAktuell")), QStringLiteral("1"));
        QCOMPARE(gespeichert(QStringLiteral("settingsplaner:nautoplaner")), QStringLiteral("0"));
    }

    // Captions and texts of the dunning levels are stored at once.
    void mahnUeberschriftUndText()
    {
        // A caption of blanks only is stored first.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE settings SET mahnstufe3caption = '   '"));
        TfrmEigenschaften d;
        d.show();
        beimModalenDialog<TfrmAllgEingabe>([](TfrmAllgEingabe* e) {
            // The input dialog shows the default caption for level 3 in place of the blank one.
            QCOMPARE(e->editBez->text(), QStringLiteral("3. Mahnung"));
            QCOMPARE(e->windowTitle(), QStringLiteral("Mahnungs-Überschrift ändern"));
            e->editBez->setText(QStringLiteral("Dritte Mahnung"));
            e->btnOK->click();
        });
        // Opens the caption input for level 3. Its OK writes the column before the options
        // dialog's own OK.
        d.btnMahnClick(3);
        QCOMPARE(gespeichert(QStringLiteral("settings:mahnstufe3caption")), QStringLiteral("Dritte Mahnung"));
        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* e) {
            QCOMPARE(e->windowTitle(), QStringLiteral("Text für Mahnstufe 2 bearbeiten"));
            kindMitName<QTextEdit>(e, "RichEdit1")->setPlainText(QStringLiteral("Bitte zahlen Sie bis #biszum."));
            kindMitName<QPushButton>(e, "btnOK")->click();
        });
        d.btnEditMahnClick(2);
        QVERIFY(gespeichert(QStringLiteral("settings:mahnstufe2text")).contains(QStringLiteral("#biszum")));
        // The editor's legend, kept program-wide, lists the dunning placeholders, #mahn4datum
        // among them.
        QVERIFY(sEditorLegende.contains(QStringLiteral("#mahn4datum")));
        // Abbruch leaves the caption that was already stored.
        d.btnAbbruch->click();
        QCOMPARE(gespeichert(QStringLiteral("settings:mahnstufe3caption")), QStringLiteral("Dritte Mahnung"));
    }

    // A dunning text is a letter: its editor keeps the formatting while the
    // notes are plain text, and leaves their setting and the ini alone.
    void mahnTextBleibtFormatiertBeiNurTextNotizen()
    {
        {
            TIniDatei ini(sIniDatei);
            // The main ini says notes are plain text, and the ini bytes are compared after the
            // editor has run.
            ini.schreibeBool(QStringLiteral("Allgemein"), QStringLiteral("Notiz_ist_PlainText"), true);
            ini.speichere();
        }
        bNotizPlainText = true;
        // The guard sets the flag back at the end of the slot, even when a check ends it early.
        const auto zurueck = qScopeGuard([] { bNotizPlainText = false; });
        // A stored RTF text with Bitte in bold.
        speichereMahnText(*DBase, 2, QStringLiteral("{\\rtf1\\ansi {\\b Bitte} zahlen Sie bis #biszum.\\par}"));
        const QByteArray iniVorher = liesDatei(sIniDatei);
        TfrmEigenschaften d;
        d.show();
        bool nurTextKasten = true;
        beimModalenDialog<TfrmMiniEdit>([&nurTextKasten](TfrmMiniEdit* e) {
            // The plain-text box is not visible in the dunning editor.
            nurTextKasten = kindMitName<QCheckBox>(e, "chkPlainText")->isVisibleTo(e);
            // find returns a cursor selecting "zahlen". insertText replaces only that selection,
            // leaving the bold word before it as it is.
            QTextCursor c = kindMitName<QTextEdit>(e, "RichEdit1")->document()->find(QStringLiteral("zahlen"));
            c.insertText(QStringLiteral("überweisen"));
            kindMitName<QPushButton>(e, "btnOK")->click();
        });
        d.btnEditMahnClick(2);
        QVERIFY(!nurTextKasten);
        // A second rich-text editor loads the stored text to read back its formats.
        TfrmMiniEdit wieder(nullptr, TEditorArt::RichText);
        wieder.setzeText(mahnText(*DBase, 2));
        const QTextDocument& text = *kindMitName<QTextEdit>(&wieder, "RichEdit1")->document();
        QCOMPARE(text.toPlainText(), QStringLiteral("Bitte überweisen Sie bis #biszum."));
        // QTextCursor needs a non-const document, and the cursor here only reads formats.
        QTextCursor fett(const_cast<QTextDocument*>(&text));
        // charFormat gives the format of the character before the position. Position 1 reads the
        // bold B, and position 8 reads the b of "überweisen", which is not bold.
        fett.setPosition(1);
        QVERIFY(fett.charFormat().font().bold());
        fett.setPosition(8);
        QVERIFY(!fett.charFormat().font().bold());
        QVERIFY(bNotizPlainText);
        QCOMPARE(liesDatei(sIniDatei), iniVorher);
        d.btnAbbruch->click();
    }

    void fensterpositionZuruecksetzen()
    {
        TfrmEigenschaften d;
        d.show();
        // The reset button writes the window position at once. Abbruch does not undo it: maximiert
        // becomes wsNormal and Breite 0.
        kindMitName<QPushButton>(&d, "Button1")->click();
        d.btnAbbruch->click();
        QCOMPARE(gespeichert(QStringLiteral("ini:Hauptfenster/maximiert")), QStringLiteral("wsNormal"));
        QCOMPARE(gespeichert(QStringLiteral("ini:Hauptfenster/Breite")), QStringLiteral("0"));
    }

    // The page of the opener: the cash book's 16, the orders window's 9, the
    // menu's 0.
    void seiteDesOeffners()
    {
        int seite = -1;
        // Records the page shown, checks that the page list selects the same row, and closes the
        // dialog with Abbruch.
        const auto merke = [&seite](TfrmEigenschaften* d) {
            seite = d->seite();
            QCOMPARE(d->cLstBox->currentRow(), seite);
            d->btnAbbruch->click();
        };
        // Each command opens the dialog modally, so the handler is registered again before each
        // one.
        beimModalenDialog<TfrmEigenschaften>(merke);
        // The page argument may be a tab name or a number: tabKasse gives esKasse, 14 gives
        // esMahnung1, 9 gives esRechnung, and no argument gives esAllgemeines.
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), QStringLiteral("tabKasse")));
        QCOMPARE(seite, int(esKasse));
        beimModalenDialog<TfrmEigenschaften>(merke);
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), QStringLiteral("14")));
        QCOMPARE(seite, int(esMahnung1));
        beimModalenDialog<TfrmEigenschaften>(merke);
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen"), QStringLiteral("9")));
        QCOMPARE(seite, int(esRechnung));
        beimModalenDialog<TfrmEigenschaften>(merke);
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuEinstellungen")));
        QCOMPARE(seite, int(esAllgemeines));
    }

    // "Währung >>" opens the lookup-lists dialog on its currency page.
    void waehrungKnopf()
    {
        TfrmEigenschaften d;
        d.show();
        d.zeigeSeite(esInternational);
        int seite = -1;
        // The button opens the lookup-lists dialog modally. The handler reads its page and closes
        // it.
        beimModalenDialog<TfrmEinstellungen2>([&seite](TfrmEinstellungen2* e) {
            seite = e->seite();
            e->btnAbbruch->click();
        });
        d.btnWaehrung->click();
        QCOMPARE(seite, int(e2Waehrung));
        // The side databases of the country: green while there.
        QVERIFY(d.chkPLZAuto->styleSheet().contains(QStringLiteral("0,128,0")));
    }

    void seitenBilder()
    {
        // The database is released and prepared again with the extra flag. The check below expects
        // more than three order types from it.
        DBase.reset();
        m_dialoge = &bereiteEinstellungenVor(m_ordner, true);
        TfrmEigenschaften d;
        d.show();
        QVERIFY(d.lstvAuftragstyp->anzahl() > 3);
        // Every page is shown in turn, and the page control index must equal the page number.
        // Screenshots are named with a two-digit page number, such as eigenschaften_05.png.
        for (int s = 0; s < esAnzahlSeiten; ++s) {
            d.zeigeSeite(s);
            QCOMPARE(d.PageControl1->currentIndex(), s);
            PRUEFE_BILD(&d, QStringLiteral("eigenschaften_%1.png").arg(s, 2, 10, QLatin1Char('0')), {"PageControl1"});
        }
    }
};

TARNISEL_TEST_MAIN(TestEigenschaften)
#include "tst_eigenschaften.moc"
