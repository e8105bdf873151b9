// The dialogs that change a stored row, on a copy of the demo database: OK
// without a change writes nothing and journals nothing, whatever the row
// holds (NULL, a text with a trailing blank or line feeds alone, a number
// with a leading zero, a text longer than its field takes, a staff member or
// customer the boxes no longer list); a stored value the box cannot list is
// shown, never blank. One change is stored as typed. A click on a choice
// already made changes no value of the dialog.
#include "../data/DBTestHilfe.h"
#include "DemoFensterTestHilfe.h"
#include "TestAbfrage.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uKassenEintragAufruf.h"
#include "ufrmAuftragPosten.h"
#include "ufrmFiBuEinstellungen.h"
#include "ufrmHufprotokoll.h"
#include "ufrmKasseNeu.h"
#include "ufrmKontenrahmen.h"
#include "ufrmEinstellungen2.h"
#include "ufrmLieferung.h"
#include "ufrmPferdVerbind.h"
#include "ufrmSkonto.h"
#include "ufrmTerminNeu.h"
#include "ufrmVerbuchen.h"
#include "terminDialogU.h"
#include "uGlobal.h"
#include "uIni.h"
#include "waehrungU.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

// One dialog on one stored row.
struct TDialogFall {
    // Run as one script by fuehreSkriptAus before the dialog opens. It may hold several statements
    // separated by ';'.
    QString vorbereitung;                    // SQL: the rows the dialog shows
    // Each call builds a new dialog that the caller owns. okOhneAenderung calls it twice and
    // deletes each result through a unique_ptr.
    std::function<QDialog*()> oeffne;        // the dialog on them, shown
    // Compared with the row's "gezeigt" before anything is changed. Several fields are joined with
    // '|', and an empty combo text leaves two bars next to each other.
    std::function<QString(QDialog*)> zeigt;  // what the field of the odd value shows
    // Some cases call the dialog's slot directly and others click its button. Where the slot
    // returns a bool, it is checked with QVERIFY.
    std::function<void(QDialog*)> ok;        // "OK" ("Speichern")
    // Applied only when the dialog is opened the second time, after the unchanged OK has been
    // checked.
    std::function<void(QDialog*)> aendere;   // the user's one change
    // Built from SQLite quote(), so NULL reads as NULL, a text comes in single quotes and a number
    // stays bare. For example, "'Karton nass'NULLNULL" means the note was written while lieferung
    // and geliefertam stayed NULL.
    QString geschrieben;                     // SELECT: what the change wrote
    // The one table whose rows and journal lines are compared; empty: all.
    // A hoof protocol's save sets its horse's shoeing dates as well.
    QString nurTabelle;
};

// Returns what the combo box shows, which may be an entry added for a stored value the list no
// longer holds.
QString comboText(QDialog* d, const char* name)
{
    return kindMitName<QComboBox>(d, name)->currentText();
}

// The user chooses the entry whose data is `id` (the empty entry: -1).
void waehleDaten(QDialog* d, const char* name, int id)
{
    // findData compares the id with each entry's item data. The empty entry carries -1.
    auto* combo = kindMitName<QComboBox>(d, name);
    const int index = combo->findData(id);
    // qFatal ends the whole test run at once, so a data row that names an id the box does not list
    // never passes unnoticed.
    if (index < 0)
        qFatal("%s lists no %d", name, id);
    combo->setCurrentIndex(index);
}

// A staff member in the recycle bin, as her boxes show her.
const char* const kMitarbeiterImPapierkorb =
    "INSERT INTO mitarbeiter (id, nr, name, vorname, papierkorb) VALUES (990001, 'MA9', 'Weber', 'Anna', 1);";
// The text the staff boxes must show for the row kMitarbeiterImPapierkorb inserts: name and first
// name, the number in brackets, and a recycle bin mark.
const QString kMitarbeiterGezeigt = QStringLiteral("Weber, Anna  (MA9)  [Papierkorb]");

// A dialog whose radio button `knopf` is the choice made, with what the
// user typed after making it.
struct TWahlFall {
    // Empty for most cases here, and fuehreSkriptAus is still called with it.
    QString vorbereitung;                    // SQL: the rows the dialog shows
    // oeffne both makes the choice and types over its values, so zeigt sees the user's text and
    // not the values the choice filled in.
    std::function<QDialog*()> oeffne;        // the dialog on them, shown, the choice made and typed over
    // The test requires this button to be checked already when oeffne returns.
    const char* knopf = nullptr;             // the radio button chosen
    // Read before and after the clicks, and both readings must match.
    std::function<QString(QDialog*)> zeigt;  // the values the choice would fill in
};

// The payment dialog on the demo's first invoice not paid.
QDialog* zahlungseingang(const char* wahl)
{
    // The context names the lowest-id order with abgerechnet = -1, bezahlt = 0 and not in the
    // recycle bin.
    auto* d = new TfrmVerbuchen;
    d->sKontext = QStringLiteral("vorgang;%1").arg(
        zahl(*DBase, QStringLiteral("SELECT MIN(id) FROM auftrag WHERE abgerechnet = -1 AND bezahlt = 0 AND papierkorb = 0")));
    d->show();
    // The choice is made after show(). The amount is typed afterwards, so a second click on the
    // same button would have to overwrite "50,00" for the test to catch it.
    kindMitName<QRadioButton>(d, wahl)->click();
    d->editTeilzahlung1->setText(QStringLiteral("50,00"));
    return d;
}

}  // namespace

// Registering both structs lets QTest::addColumn and QFETCH carry them through QVariant. Each
// newRow stores a copy, so changing a case after newRow leaves the earlier rows as they were.
Q_DECLARE_METATYPE(TDialogFall)
Q_DECLARE_METATYPE(TWahlFall)

class TestDialogeUnveraendert : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // Collects the texts of every message the dialogs raise. Each test requires texte() to stay
    // empty.
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    // Qt runs init and cleanup around every data row, so each row starts from what
    // bereiteDemoFensterVor sets up.
    void init() { m_dialoge = bereiteDemoFensterVor(m_ordner); }
    void cleanup() { schliesseDemoFenster(nullptr); }

    // Each row gives a case, the text its field must show, and the quote() string its one change
    // must write.
    void okOhneAenderung_data()
    {
        QTest::addColumn<TDialogFall>("fall");
        QTest::addColumn<QString>("gezeigt");   // what the odd value's field shows
        QTest::addColumn<QString>("erwartet");  // what the change wrote

        TDialogFall lieferung;
        lieferung.vorbereitung = QStringLiteral(
            "INSERT INTO auftrag (id, auftragsnr, lieferung, geliefertam, liefernotiz) VALUES (990001, 'B-9001', NULL, NULL, NULL);"
            "INSERT INTO verbindauftrag (id, auftragindex, typ, [index], bezeichnung, anzahl, geliefert) "
            "VALUES (990001, 990001, 1, 0, 'Anfahrt', 1, NULL);");
        // The delivery's text box must show an empty string for a NULL note, and after the change
        // lieferung and geliefertam must still be NULL, not '' or 0.
        lieferung.oeffne = [] { return new TfrmLieferung(990001); };
        lieferung.zeigt = [](QDialog* d) { return kindMitName<QLineEdit>(d, "editVermerk")->text(); };
        lieferung.ok = [](QDialog* d) { static_cast<TfrmLieferung*>(d)->btnOkClick(); };
        lieferung.aendere = [](QDialog* d) { kindMitName<QLineEdit>(d, "editVermerk")->setText(QStringLiteral("Karton nass")); };
        lieferung.geschrieben = QStringLiteral("SELECT quote(liefernotiz) || quote(lieferung) || quote(geliefertam) FROM auftrag WHERE id = 990001");
        QTest::newRow("Lieferung, NULL") << lieferung << "" << "'Karton nass'NULLNULL";

        TDialogFall krankheit;
        // char(13, 10) stores a CR LF pair and the text ends in a blank. The dialog shows the pair
        // as a single line feed, yet the unchanged columns must keep CR LF and the blank.
        krankheit.vorbereitung = QStringLiteral(
            "INSERT INTO verbindpferdkrankheit (id, pferdindex, krankheitindex, von, bis, behandlung, therapie, iZustand) "
            "VALUES (990001, (SELECT MIN(id) FROM pferd WHERE id <> 0), (SELECT MIN(nid) FROM zpferdekrankheiten WHERE nid <> 0), "
            "NULL, NULL, NULL, 'Salbe' || char(13, 10) || 'dreimal ', NULL);");
        krankheit.oeffne = [] {
            auto* d = new TfrmPferdVerbind(TVerbindModus::Krankheit, nullptr,
                                           int(zahl(*DBase, QStringLiteral("SELECT pferdindex FROM verbindpferdkrankheit WHERE id = 990001"))),
                                           QStringLiteral("Bella"));
            // Mode and link id are set before show(). speichereAuswahl later writes row 990001.
            d->nKrankheitModus = 1;
            d->nKrankheitLinkID = 990001;
            d->show();
            return d;
        };
        krankheit.zeigt = [](QDialog* d) { return kindMitName<QPlainTextEdit>(d, "memoTherapie")->toPlainText(); };
        krankheit.ok = [](QDialog* d) { QVERIFY(static_cast<TfrmPferdVerbind*>(d)->speichereAuswahl()); };
        krankheit.aendere = [](QDialog* d) { kindMitName<QPlainTextEdit>(d, "memoBehandlung")->setPlainText(QStringLiteral("Ruhe")); };
        krankheit.geschrieben = QStringLiteral("SELECT quote(behandlung) || quote(therapie) || quote(von) || quote(iZustand) "
                                               "FROM verbindpferdkrankheit WHERE id = 990001");
        QTest::newRow("Krankheit, NULL und Zeilenumbruch") << krankheit << "Salbe\ndreimal "
                                                           << "'Ruhe''Salbe\r\ndreimal 'NULLNULL";

        TDialogFall berater;
        // A kontenrahmen row is added only when none exists with nID other than 0, and then every
        // such row gets the same advisor values.
        berater.vorbereitung = QStringLiteral(
            "INSERT INTO kontenrahmen (nID, kontenrahmen) SELECT 990001, 'SKR03' WHERE NOT EXISTS "
            "(SELECT 1 FROM kontenrahmen WHERE nID <> 0);"
            "UPDATE kontenrahmen SET Beraternummer = '12345678', Beratername = 'Müller ', anrede = NULL, "
            "Namenskuerzel = NULL, BeraterEMail = NULL, Mandantennummer = '042' WHERE nID <> 0;");
        berater.oeffne = [] {
            auto* d = new TfrmDatev;
            d->show();
            return d;
        };
        berater.zeigt = [](QDialog* d) {
            return kindMitName<QLineEdit>(d, "editBeraternummer")->text() + QLatin1Char('|') +
                   kindMitName<QLineEdit>(d, "editBeratername")->text();
        };
        berater.ok = [](QDialog* d) { static_cast<TfrmDatev*>(d)->btnOkClick(); };
        berater.aendere = [](QDialog* d) { kindMitName<QLineEdit>(d, "editNamenskuerzel")->setText(QStringLiteral("MÜ")); };
        berater.geschrieben = QStringLiteral("SELECT quote(Namenskuerzel) || quote(Beraternummer) || quote(Beratername) || quote(anrede) "
                                             "FROM kontenrahmen WHERE nID = (SELECT MIN(nID) FROM kontenrahmen WHERE nID <> 0)");
        // The 8-character advisor number shows as its first 7 characters. Saving, even after a
        // change, must still keep '12345678', and the trailing blank in the name must stay too.
        QTest::newRow("Steuerberater, Leerzeichen und zu lang") << berater << "1234567|Müller "
                                                                << "'MÜ''12345678''Müller 'NULL";

        TDialogFall konto;
        konto.vorbereitung = QStringLiteral(
            "INSERT INTO konten (nID, Kontenrahmen, KontoNr, KontoName, Bemerkung) VALUES (990001, '1', '098765', 'Kasse Süd ', NULL);");
        konto.oeffne = [] {
            auto* d = new TfrmKonto(nullptr, 990001);
            d->show();
            return d;
        };
        konto.zeigt = [](QDialog* d) { return kindMitName<QLineEdit>(d, "editKontoNr")->text(); };
        konto.ok = [](QDialog* d) { QVERIFY(static_cast<TfrmKonto*>(d)->btnOkClick()); };
        konto.aendere = [](QDialog* d) { kindMitName<QLineEdit>(d, "editKontoName")->setText(QStringLiteral("Kasse Nord")); };
        konto.geschrieben = QStringLiteral("SELECT quote(KontoName) || quote(KontoNr) || quote(Bemerkung) FROM konten WHERE nID = 990001");
        QTest::newRow("Konto, führende Null und NULL") << konto << "098765" << "'Kasse Nord''098765'NULL";

        TDialogFall posten;
        posten.vorbereitung = QStringLiteral(
            "INSERT INTO auftrag (id, auftragsnr, waehrung) VALUES (990002, 'AUF-9002', 0);"
            "INSERT INTO verbindauftrag (id, auftragindex, typ, [index], bezeichnung, anzahl, preis, mwst, dauer) "
            "VALUES (990002, 990002, 99, 0, 'Zuschlag' || char(10) || 'Nacht', 1, 10, NULL, NULL);");
        posten.oeffne = [] {
            auto* d = new TfrmAuftragPosten;
            // The item is loaded by an explicit ladePosten() after bearbeiten and nPostenID are
            // set and before show().
            d->bearbeiten = 1;
            d->nPostenID = 990002;
            d->ladePosten();
            d->show();
            return d;
        };
        posten.zeigt = [](QDialog* d) { return static_cast<TfrmAuftragPosten*>(d)->memoBezeichnung->toPlainText(); };
        posten.ok = [](QDialog* d) { static_cast<TfrmAuftragPosten*>(d)->btnOk->click(); };
        posten.aendere = [](QDialog* d) { static_cast<TfrmAuftragPosten*>(d)->editDauer->setText(QStringLiteral("20")); };
        posten.geschrieben = QStringLiteral("SELECT quote(dauer) || quote(bezeichnung) || quote(mwst) FROM verbindauftrag WHERE id = 990002");
        QTest::newRow("Auftragsposten, NULL und Zeilenvorschub") << posten << "Zuschlag\nNacht"
                                                                << "20'Zuschlag\nNacht'NULL";

        TDialogFall termin;
        // The appointment's staff member, 990001, is in the recycle bin. The staff box must still
        // show her with the bin mark and keep 990001 on an unchanged save.
        termin.vorbereitung = QString::fromLatin1(kMitarbeiterImPapierkorb) + QStringLiteral(
            "INSERT INTO termine (id, thema, beginn, ende, beginnzeit, endezeit, nMitarbeiter, kategorie, papierkorb) "
            "VALUES (990001, 'Zahnarzt ', 45728, 45728, 0.375, 0.4375, 990001, -1, 0);");
        termin.oeffne = [] {
            auto* d = new TfrmTerminNeu(1, 990001, nullptr, {}, {}, nArtEinzel);
            d->show();
            return d;
        };
        termin.zeigt = [](QDialog* d) { return comboText(d, "cmbMitarbeiter"); };
        termin.ok = [](QDialog* d) { static_cast<TfrmTerminNeu*>(d)->btnSpeichern->click(); };
        termin.aendere = [](QDialog* d) { kindMitName<QLineEdit>(d, "editBetreff")->setText(QStringLiteral("Zahnarzt Dr. Weber")); };
        termin.geschrieben = QStringLiteral("SELECT quote(thema) || quote(nMitarbeiter) || quote(ort) FROM termine WHERE id = 990001");
        QTest::newRow("Termin, Mitarbeiterin im Papierkorb") << termin << kMitarbeiterGezeigt
                                                            << "'Zahnarzt Dr. Weber'990001NULL";
        // The staff box itself changed over the marked entry: the choice is stored.
        termin.aendere = [](QDialog* d) { waehleDaten(d, "cmbMitarbeiter", 1); };
        QTest::newRow("Termin, andere Mitarbeiterin") << termin << kMitarbeiterGezeigt << "'Zahnarzt '1NULL";
        termin.aendere = [](QDialog* d) { waehleDaten(d, "cmbMitarbeiter", -1); };
        QTest::newRow("Termin, keine Mitarbeiterin") << termin << kMitarbeiterGezeigt << "'Zahnarzt '-1NULL";

        // A series whose rhythm and category were deleted since, made by a
        // horse's rhythm without staff (0, as the demo's).
        TDialogFall serie;
        // Neither rhythm 990001 nor category 990002 exists, and staff is 0. The boxes show the two
        // "fehlt" marks and an empty staff entry, and an unchanged save must keep all three
        // numbers.
        serie.vorbereitung = QStringLiteral(
            "INSERT INTO termineR (id, ursprung, npferd, thema, typ, rhythmus, zeitpunkt, beginnzeit, endezeit, "
            "nMitarbeiter, kategorie) VALUES (990001, 'pferd', 0, 'Beschlag', 1, 990001, 45000, 0.375, 0.4375, 0, 990002);");
        serie.oeffne = [] {
            auto* d = new TfrmTerminNeu(1, 990001, nullptr, {}, {}, nArtSerie);
            d->show();
            return d;
        };
        serie.zeigt = [](QDialog* d) {
            return comboText(d, "cmbRhythmus") + QLatin1Char('|') + comboText(d, "cmbKategorie") + QLatin1Char('|') +
                   comboText(d, "cmbMitarbeiter");
        };
        serie.ok = [](QDialog* d) { static_cast<TfrmTerminNeu*>(d)->btnSpeichern->click(); };
        serie.aendere = [](QDialog* d) { kindMitName<QLineEdit>(d, "editBetreff")->setText(QStringLiteral("Beschlag Bella")); };
        serie.geschrieben = QStringLiteral(
            "SELECT quote(thema) || quote(rhythmus) || quote(kategorie) || quote(nMitarbeiter) FROM termineR WHERE id = 990001");
        QTest::newRow("Terminserie, Rhythmus und Kategorie gelöscht")
            << serie << "*** Rhythmus fehlt ***|*** Kategorie fehlt ***|" << "'Beschlag Bella'9900019900020";
        serie.aendere = [](QDialog* d) { waehleDaten(d, "cmbKategorie", 1); };
        QTest::newRow("Terminserie, andere Kategorie")
            << serie << "*** Rhythmus fehlt ***|*** Kategorie fehlt ***|" << "'Beschlag'99000110";

        TDialogFall huf;
        // The protocol references the binned staff member through id_mit. behandlung is NULL and
        // must stay NULL whichever change is made.
        huf.vorbereitung = QString::fromLatin1(kMitarbeiterImPapierkorb) + QStringLiteral(
            "INSERT INTO verbindbeschlag (id, pferdindex, datum, edit_huf1_4, id_mit, behandlung, [alter], id_pferd) "
            "VALUES (990001, (SELECT MIN(id) FROM pferd WHERE id <> 0), 45000, 0, 990001, NULL, 12, 7);");
        huf.oeffne = [] {
            auto* d = new TfrmHufprotokoll;
            // Mode and protocol id are set before show(). speichereProtokoll then saves the
            // protocol without a button click.
            d->nModus = 1;
            d->nProtokollID = 990001;
            d->show();
            return d;
        };
        huf.zeigt = [](QDialog* d) { return comboText(d, "cmbMitarbeiter"); };
        huf.ok = [](QDialog* d) { QVERIFY(static_cast<TfrmHufprotokoll*>(d)->speichereProtokoll()); };
        huf.aendere = [](QDialog* d) { kindMitName<QPlainTextEdit>(d, "Memo2")->setPlainText(QStringLiteral("Eisen ab")); };
        // Only verbindbeschlag rows and journal lines naming it are compared, since the save also
        // writes the horse's shoeing dates elsewhere.
        huf.nurTabelle = QStringLiteral("verbindbeschlag");
        // The text typed into Memo2 reads back as bemerkung. With no change to it, bemerkung stays
        // NULL, as the second row's "NULL1NULL" shows.
        huf.geschrieben = QStringLiteral("SELECT quote(bemerkung) || quote(id_mit) || quote(behandlung) FROM verbindbeschlag WHERE id = 990001");
        QTest::newRow("Hufprotokoll, Mitarbeiterin im Papierkorb") << huf << kMitarbeiterGezeigt << "'Eisen ab'990001NULL";
        huf.aendere = [](QDialog* d) { waehleDaten(d, "cmbMitarbeiter", 1); };
        QTest::newRow("Hufprotokoll, andere Mitarbeiterin") << huf << kMitarbeiterGezeigt << "NULL1NULL";

        TDialogFall kasse;
        // The entry points to the binned staff member and to customer 990002, who is deactivated.
        // Both boxes must still show them, and an unchanged save keeps both ids.
        kasse.vorbereitung = QString::fromLatin1(kMitarbeiterImPapierkorb) + QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, deaktiv, papierkorb) VALUES (990002, 'Alt', 'Otto', 1, 0);"
            "INSERT INTO kasse (id, neinaus, bezeichnung, termin, betrag, mwst, waehrung, mitarbeiterindex, besitzerindex, "
            "papierkorb, bemerkung) VALUES (990001, 0, 'Hufschuh', 45000, 10, 19, 0, 990001, 990002, 0, NULL);");
        kasse.oeffne = [] {
            TKassenEintragAufruf aufruf;
            aufruf.eintragId = 990001;
            auto* d = new TfrmKasseNeu(aufruf);
            d->show();
            return d;
        };
        kasse.zeigt = [](QDialog* d) { return comboText(d, "cmbMitarbeiter") + QLatin1Char('|') + comboText(d, "cmbKunde"); };
        kasse.ok = [](QDialog* d) { static_cast<TfrmKasseNeu*>(d)->btnOK->click(); };
        kasse.aendere = [](QDialog* d) { kindMitName<QPlainTextEdit>(d, "memoBemerkung")->setPlainText(QStringLiteral("bar")); };
        kasse.geschrieben = QStringLiteral("SELECT quote(bemerkung) || quote(mitarbeiterindex) || quote(besitzerindex) FROM kasse WHERE id = 990001");
        QTest::newRow("Kasse, Mitarbeiterin im Papierkorb, Kunde deaktiviert")
            << kasse << kMitarbeiterGezeigt + QStringLiteral("|Alt, Otto") << "'bar'990001990002";
        kasse.aendere = [](QDialog* d) { waehleDaten(d, "cmbMitarbeiter", 1); };
        QTest::newRow("Kasse, andere Mitarbeiterin")
            << kasse << kMitarbeiterGezeigt + QStringLiteral("|Alt, Otto") << "NULL1990002";
        // Choosing the empty entry stores -1 in mitarbeiterindex, while bemerkung stays NULL and
        // the customer stays 990002.
        kasse.aendere = [](QDialog* d) { waehleDaten(d, "cmbMitarbeiter", -1); };
        QTest::newRow("Kasse, keine Mitarbeiterin")
            << kasse << kMitarbeiterGezeigt + QStringLiteral("|Alt, Otto") << "NULL-1990002";

        // A payment kind deleted since, no staff stored as 0, a payment date
        // with a time of day.
        TDialogFall kasseAlt;
        kasseAlt.vorbereitung = QStringLiteral(
            "INSERT INTO zzahlungsart (nid, text) VALUES (990010, 'Scheck');"
            "INSERT INTO kasse (id, neinaus, bezeichnung, termin, betrag, mwst, waehrung, mitarbeiterindex, besitzerindex, "
            "papierkorb, bemerkung, bezahltwie, bezahltam) VALUES (990001, 0, 'Hufschuh', 45000, 10, 19, 0, 0, 0, 0, NULL, "
            "990009, 45000.5);");
        // The opening and OK of kasse are reused. Both cases insert their kasse row as 990001, so
        // either setup fits the same calls.
        kasseAlt.oeffne = kasse.oeffne;
        kasseAlt.zeigt = [](QDialog* d) {
            return comboText(d, "cmbZahlungsart") + QLatin1Char('|') + comboText(d, "cmbMitarbeiter") + QLatin1Char('|') +
                   kindMitName<QLineEdit>(d, "editBezahltAm")->text();
        };
        kasseAlt.ok = kasse.ok;
        kasseAlt.aendere = [](QDialog* d) {
            kindMitName<QPlainTextEdit>(d, "memoBemerkung")->setPlainText(QStringLiteral("bar"));
        };
        kasseAlt.geschrieben = QStringLiteral(
            "SELECT quote(bemerkung) || quote(bezahltwie) || quote(mitarbeiterindex) || quote(bezahltam) FROM kasse WHERE id = 990001");
        // The payment kind shows the "fehlt" mark, the staff 0 shows empty, and the date field
        // shows only the day.
        const QString kasseAltGezeigt = QStringLiteral("*** Zahlungsart fehlt ***||15.03.2023");
        QTest::newRow("Kasse, Zahlungsart gelöscht, Mitarbeiter 0, bezahlt mit Uhrzeit")
            << kasseAlt << kasseAltGezeigt << "'bar'9900090" "45000.5";
        kasseAlt.aendere = [](QDialog* d) { kindMitName<QLineEdit>(d, "editBezahltAm")->setText(QStringLiteral("01.03.2024")); };
        // A date typed into the field is stored as a whole day, 45352.0, and the payment kind and
        // staff stay as stored.
        QTest::newRow("Kasse, bezahlt am geändert") << kasseAlt << kasseAltGezeigt << "NULL9900090" "45352.0";
        kasseAlt.aendere = [](QDialog* d) { waehleDaten(d, "cmbZahlungsart", 990010); };
        // Choosing the kind that exists stores its id, and the stored date keeps its fraction.
        QTest::newRow("Kasse, andere Zahlungsart") << kasseAlt << kasseAltGezeigt << "NULL9900100" "45000.5";
        kasseAlt.aendere = [](QDialog* d) { waehleDaten(d, "cmbMitarbeiter", 1); };
        QTest::newRow("Kasse, eine Mitarbeiterin") << kasseAlt << kasseAltGezeigt << "NULL9900091" "45000.5";
    }
    // Clicked or pressed with Space while already chosen, a radio button
    // leaves what it filled in when chosen, and what was typed since, as it
    // is: the payment typed after "bezahlt", a stored series' rhythm and
    // start, a condition's own text, a gross price, the payment kinds the
    // cash book shows.
    void klickAufDieGetroffeneWahl_data()
    {
        // Every row needs its button checked after oeffne.
        QTest::addColumn<TWahlFall>("fall");

        TWahlFall bezahlt;
        bezahlt.oeffne = [] { return zahlungseingang("rbBezahlt"); };
        bezahlt.knopf = "rbBezahlt";
        bezahlt.zeigt = [](QDialog* d) { return static_cast<TfrmVerbuchen*>(d)->editTeilzahlung1->text(); };
        QTest::newRow("Zahlungseingang, bezahlt") << bezahlt;
        // The copy keeps zeigt, so only the dialog's opening and the button differ from the row
        // above.
        TWahlFall ausgleichen = bezahlt;
        ausgleichen.oeffne = [] { return zahlungseingang("rbVollBezahlt"); };
        ausgleichen.knopf = "rbVollBezahlt";
        QTest::newRow("Zahlungseingang, bezahlt + ausgleichen") << ausgleichen;

        TWahlFall serie;
        // The rhythm row exists, with 42 days. The test reads the rhythm box, the day count and
        // the series start, which a new click on the rhythmic choice must leave alone.
        serie.vorbereitung = QStringLiteral(
            "INSERT INTO zbeschlagsrhythmus (nid, text, tage) VALUES (990001, 'Sechs Wochen', 42);"
            "INSERT INTO termineR (id, ursprung, npferd, thema, typ, rhythmus, zeitpunkt, beginnzeit, endezeit, "
            "nMitarbeiter, kategorie) VALUES (990001, 'pferd', 0, 'Beschlag', 1, 990001, 45000, 0.375, 0.4375, 0, -1);");
        serie.oeffne = [] {
            auto* d = new TfrmTerminNeu(1, 990001, nullptr, {}, {}, nArtSerie);
            d->show();
            return d;
        };
        serie.knopf = "rbRhythmisch";
        serie.zeigt = [](QDialog* d) {
            return comboText(d, "cmbRhythmus") + QLatin1Char('|') + kindMitName<QLineEdit>(d, "editRhythmusTage")->text() +
                   QLatin1Char('|') + kindMitName<QLineEdit>(d, "editSerienStart")->text();
        };
        QTest::newRow("Terminserie, rhythmisch") << serie;

        TWahlFall kondition;
        kondition.vorbereitung = QStringLiteral(
            "INSERT INTO zskonto (nid, text, tage, betrag, prozent, rechtext, rechbemerkung) "
            "VALUES (990001, 'Bar', 10, 0, 2, 'Bei Zahlung binnen 10 Tagen 2 % weniger', '');");
        kondition.oeffne = [] {
            // The condition's id is set before show(). The percentage and the text are typed
            // afterwards, so the stored 2 % and text stay out of what zeigt reads.
            auto* d = new TfrmSkonto;
            d->nID = 990001;
            d->show();
            d->editProzent->setText(QStringLiteral("3,5"));
            d->Memo1->setPlainText(QStringLiteral("Bei Zahlung binnen 10 Tagen 3,5 % weniger"));
            return d;
        };
        kondition.zeigt = [](QDialog* d) {
            const auto* k = static_cast<TfrmSkonto*>(d);
            return k->editProzent->text() + QLatin1Char('|') + k->editTage->text() + QLatin1Char('|') + k->Memo1->toPlainText();
        };
        kondition.knopf = "rbProzent";
        QTest::newRow("Zahlungskondition, Prozent") << kondition;
        // Both rows share the same setup and differ only in the button that is clicked again.
        kondition.knopf = "rbSkonto";
        QTest::newRow("Zahlungskondition, Skonto") << kondition;

        TWahlFall posten;
        posten.oeffne = [] {
            auto* d = new TfrmAuftragPosten;
            d->nWaehrung = 0;
            d->show();
            d->cmbMwSt->setCurrentIndex(1);  // the full rate
            // Gross is chosen before the price is typed, so 119,00 is the user's gross price,
            // which a second click must not recompute.
            d->rbBrutto->click();
            d->editPreis->setText(QStringLiteral("119,00"));
            return d;
        };
        posten.knopf = "rbBrutto";
        posten.zeigt = [](QDialog* d) {
            const auto* p = static_cast<TfrmAuftragPosten*>(d);
            return p->cmbMwSt->currentText() + QLatin1Char('|') + p->editPreis->text();
        };
        QTest::newRow("Auftragsposten, Brutto") << posten;

        TWahlFall kasse;
        kasse.oeffne = [] {
            // The payment kind for the cash book is saved before the dialog opens. zeigt then
            // reads it both from the global and from the ini file, and neither may change.
            speichereZahlungsartKasse(QStringLiteral("1"));
            auto* d = new TfrmEinstellungen2;
            d->show();
            d->zeigeSeite(e2Zahlungsart);
            return d;
        };
        kasse.knopf = "rbKasseWaehle";
        kasse.zeigt = [](QDialog*) {
            return ZahlungsartKasse + QLatin1Char('|') +
                   TIniDatei(sIniDatei).liesText(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse"));
        };
        QTest::newRow("Zahlungsarten, Kasse Z.-Art") << kasse;
    }
    void klickAufDieGetroffeneWahl()
    {
        QFETCH(TWahlFall, fall);
        DBase->fuehreSkriptAus(fall.vorbereitung);
        // The dialog is deleted when the test function returns.
        const std::unique_ptr<QDialog> d(fall.oeffne());
        auto* knopf = kindMitName<QRadioButton>(d.get(), fall.knopf);
        // Checked before the click, so the click hits a choice that is already made.
        QVERIFY(knopf->isChecked());
        const QString vorher = fall.zeigt(d.get());
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(fall.zeigt(d.get()), vorher);
        // Space on a focused radio button is handled apart from the mouse click, so both ways are
        // checked.
        QTest::keyClick(knopf, Qt::Key_Space);
        QCOMPARE(fall.zeigt(d.get()), vorher);
        QVERIFY(knopf->isChecked());
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
    }

    void okOhneAenderung()
    {
        QFETCH(TDialogFall, fall);
        QFETCH(QString, gezeigt);
        QFETCH(QString, erwartet);
        // The setup rows are inserted before the journal is switched on, and both snapshots are
        // taken after it.
        DBase->fuehreSkriptAus(fall.vorbereitung);
        DBase->setzeJournal(true);
        const QMap<QString, QStringList> vorher = tabellenInhalt(*DBase);
        const QStringList journalVorher = journalZeilen(DBase->journalDatei());
        {
            const std::unique_ptr<QDialog> d(fall.oeffne());
            QCOMPARE(fall.zeigt(d.get()), gezeigt);
            fall.ok(d.get());
        }
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        const QMap<QString, QStringList> nachher = tabellenInhalt(*DBase);
        // Every table in the before-snapshot must be unchanged, or only nurTabelle where it is
        // set. The failure message names the table.
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            if (fall.nurTabelle.isEmpty() || it.key() == fall.nurTabelle)
                QVERIFY2(nachher.value(it.key()) == it.value(), qPrintable(it.key()));
        // Lines past the old count are the ones written since, which assumes the journal only
        // grows at its end.
        QStringList neueZeilen = journalZeilen(DBase->journalDatei()).mid(journalVorher.size());
        // The lines are filtered by the table name as a case-insensitive substring, so journal
        // lines for the horse's dates do not count.
        if (!fall.nurTabelle.isEmpty())
            neueZeilen = neueZeilen.filter(fall.nurTabelle, Qt::CaseInsensitive);
        QVERIFY2(neueZeilen.isEmpty(), qPrintable(neueZeilen.join(QLatin1Char('\n'))));

        {
            // A fresh dialog is used for the change, because the first one was deleted at the end
            // of the block above.
            const std::unique_ptr<QDialog> d(fall.oeffne());
            fall.aendere(d.get());
            fall.ok(d.get());
        }
        // Only the columns named in geschrieben are checked here. The unchanged columns among them
        // must read as stored, NULL included.
        QCOMPARE(abfrageText(fall.geschrieben), erwartet);
    }
};

TARNISEL_TEST_MAIN(TestDialogeUnveraendert)
#include "tst_dialogeunveraendert.moc"
