// The unattended PDF runs of invoices and dunning letters: mode 1 writes one
// file in print-list order and replaces the last one, mode 2 one file and
// one message per order with a file of its own; billing and dunning stamps
// only when the files are written; no box waits during a run, its messages
// come at the end; an invoice running over pages carries its line total with
// "bitte wenden!"; the amounts equal the order's totals and the open-items
// row to the cent.
#include "RechnungTestHilfe.h"
#include "TestAbfrage.h"
#include "TestOrdner.h"
#include "ReportTestHilfe.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "auftragSummenU.h"
#include "offenePostenU.h"
#include "uDruckLauf.h"
#include "uPdfLauf.h"
#include "uReportAusgabe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TDruckAnfrage anfrageFuerPdflauf(const std::vector<qint64>& auftraege, int formular = 7)
{
    TDruckAnfrage a;
    a.druckTyp = formular == 7 ? 5 : 6;
    a.formular = formular;
    for (qint64 id : auftraege) a.auftraege.push_back({id, QStringLiteral("Rechnung")});
    return a;
}

TPdfLauf laufFuer(TPdfModus modus, int formular = 7)
{
    TPdfLauf l;
    l.formular = formular;
    l.modus = modus;
    l.vorlage = testQuellOrdner() + QStringLiteral("/reports/original/%1.qr2")
                    .arg(formular == 7 ? QStringLiteral("lstRechnung") : QStringLiteral("lstMahnung"));
    return l;
}

QString textPdflauf(TDBase& db, const QString& sql, qint64 id)
{
    return abfrageText(db, sql, {id});
}

QString rechnungsNr(TDBase& db, qint64 id)
{
    return textPdflauf(db, QStringLiteral("SELECT rechnungsnr AS w FROM auftrag WHERE id = ?1"), id);
}

// The texts of one component on one page.
QStringList texteVon(const TSeite& s, const QString& name)
{
    QStringList r;
    for (const TTextLauf& t : s.texte)
        if (t.komponente.compare(name, Qt::CaseInsensitive) == 0) r << t.text;
    return r;
}

// "1.234,50" (with or without words around it) in cents.
TCent centAus(const QString& textPdflauf)
{
    static const QRegularExpression betrag(QStringLiteral("-?[0-9.]+,[0-9]{2}"));
    QString z = betrag.match(textPdflauf).captured(0);
    z.remove(QLatin1Char('.'));
    z.replace(QLatin1Char(','), QLatin1Char('.'));
    return TCent(qRound64(z.toDouble() * 100));
}

// The page as a picture, or the file as written, for a look by eye when
// TARNISEL_BILDER names a folder.
void zeigeSeite(const TSeite& seite, const QString& name)
{
    const QString ordner = qEnvironmentVariable("TARNISEL_BILDER");
    if (!ordner.isEmpty()) seiteAlsBild(seite, 100).save(QDir(ordner).filePath(name));
}
void zeigeDatei(const QString& datei, const QString& name)
{
    const QString ordner = qEnvironmentVariable("TARNISEL_BILDER");
    if (ordner.isEmpty()) return;
    QFile::remove(QDir(ordner).filePath(name));
    QFile::copy(datei, QDir(ordner).filePath(name));
}

QStringList unfertigeDateien(const QString& ordner)
{
    QStringList r;
    for (const QString& d : {ordner, ordner + QStringLiteral("/PDF")})
        r << QDir(d).entryList({QStringLiteral("*.unfertig")}, QDir::Files | QDir::Hidden);
    return r;
}

}  // namespace

class TestPdfLauf : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TDBase& db() { return *DBase; }

    std::vector<TMail> m_mails;
    TAusgabeWege mailWege()
    {
        TAusgabeWege w;
        w.email = [this](const TMail& m, QString*) {
            m_mails.push_back(m);
            return true;
        };
        return w;
    }

    // A demo invoice billed by a mode-1 run and printed 20 days before the
    // working date, so its first dunning letter is due.
    TDemoRechnung faelligeRechnung(int kundeNr)
    {
        const TDemoRechnung r = legeDemoRechnungAn(db(), kundeNr);
        if (!fuehrePdfLaufAus(db(), anfrageFuerPdflauf({r.auftrag}), laufFuer(TPdfModus::EineDatei)).lauf.ausgegeben)
            qFatal("Rechnung nicht ausgegeben");
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET gedrucktam = %1 WHERE id = %2")
                              .arg(tdArbeitsdatum.datum - 20)
                              .arg(r.auftrag));
        return r;
    }

private Q_SLOTS:
    void init()
    {
        DBase.reset();
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneDemoKopie(m_ordner.path());
        legeDruckKatalogAn(db());
        ladeDemoMandant(db());
        Mahnstufe = {14, 28, 42, 56};
        mahngebuehrein = 1;
        mahngebuehr = {2.5, 5, 7.5, 10};
        QDir(m_ordner.filePath(QStringLiteral("PDF"))).removeRecursively();
        QFile::remove(m_ordner.filePath(QStringLiteral("PDF")));
        QDir(m_ordner.filePath(QStringLiteral("gedruckt"))).removeRecursively();
        QFile::remove(rechnungPdfDatei());
        QFile::remove(mahnungPdfDatei());
        m_mails.clear();
        installiereTestDialoge();
    }
    void cleanupTestCase() { DBase.reset(); }

    // Mode 1: one file in the data folder, the invoices in print-list
    // order, each billed; nothing is asked; the next run replaces the file.
    void eineDateiInListenReihenfolge()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        const TDemoRechnung a = legeDemoRechnungAn(db(), 0);
        const TDemoRechnung b = legeDemoRechnungAn(db(), 1);
        const TDemoRechnung c = legeDemoRechnungAn(db(), 2);
        const TPdfLaufErgebnis e =
            fuehrePdfLaufAus(db(), anfrageFuerPdflauf({c.auftrag, a.auftrag, b.auftrag}), laufFuer(TPdfModus::EineDatei));
        QVERIFY(e.lauf.ausgegeben);
        QCOMPARE(e.lauf.dateien, QStringList{rechnungPdfDatei()});
        QCOMPARE(QFileInfo(rechnungPdfDatei()).fileName(), QStringLiteral("Rechnung.pdf"));
        QVERIFY(unfertigeDateien(m_ordner.path()).isEmpty());
        QVERIFY2(dialoge.texte().isEmpty(), qPrintable(dialoge.texte().join(QLatin1Char('|'))));

        const QString nrA = rechnungsNr(db(), a.auftrag), nrB = rechnungsNr(db(), b.auftrag), nrC = rechnungsNr(db(), c.auftrag);
        for (const QString& nr : {nrA, nrB, nrC}) QVERIFY(!nr.isEmpty());
        const QString pdf = pdfText(rechnungPdfDatei());
        QVERIFY(pdf.indexOf(nrC) >= 0);
        QVERIFY(pdf.indexOf(nrC) < pdf.indexOf(nrA));
        QVERIFY(pdf.indexOf(nrA) < pdf.indexOf(nrB));
        QCOMPARE(pdfSeiten(rechnungPdfDatei()), int(e.lauf.dokument.seiten.size()));
        zeigeSeite(e.lauf.dokument.seiten[0], QStringLiteral("pdflauf_seite1.png"));

        // The next run writes the same file anew; the billed invoice keeps its number.
        QVERIFY(fuehrePdfLaufAus(db(), anfrageFuerPdflauf({a.auftrag}), laufFuer(TPdfModus::EineDatei)).lauf.ausgegeben);
        const QString neu = pdfText(rechnungPdfDatei());
        QVERIFY(neu.contains(nrA));
        QVERIFY(!neu.contains(nrC));
        QCOMPARE(rechnungsNr(db(), a.auftrag), nrA);
    }

    // Mode 2: one message per order, each with a file of its own that holds
    // only that invoice; a customer without address gets a message without
    // recipient, and the run says so once it is over instead of asking.
    void eineMailJeAuftrag()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        const TDemoRechnung a = legeDemoRechnungAn(db(), 0);
        const TDemoRechnung b = legeDemoRechnungAn(db(), 1);
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET email = 'a@example.org' WHERE id = %1").arg(a.kunde));
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET email = '' WHERE id = %1").arg(b.kunde));
        const TPdfLaufErgebnis e =
            fuehrePdfLaufAus(db(), anfrageFuerPdflauf({a.auftrag, b.auftrag}), laufFuer(TPdfModus::EmailJeBeleg), mailWege());
        QVERIFY(e.lauf.ausgegeben);
        QCOMPARE(e.lauf.emails, 2);
        QCOMPARE(int(m_mails.size()), 2);
        QCOMPARE(m_mails[0].empfaenger, QStringLiteral("a@example.org"));
        QVERIFY(m_mails[1].empfaenger.isEmpty());
        for (const TMail& m : m_mails) {
            QCOMPARE(m.betreff, QStringLiteral("Ihre Rechnung"));
            QVERIFY(m.text.startsWith(QStringLiteral("In der Anlage senden wir Ihre Rechnung.")));
            QVERIFY(m.text.endsWith(QStringLiteral("Mit freundlichen Grüßen,\n") + Mandant.vollerName));
            QCOMPARE(m.anhaenge.size(), 1);
        }
        const QString nrA = rechnungsNr(db(), a.auftrag), nrB = rechnungsNr(db(), b.auftrag);
        QVERIFY(m_mails[0].anhaenge.front() != m_mails[1].anhaenge.front());
        QVERIFY(pdfText(m_mails[0].anhaenge.front()).contains(nrA));
        QVERIFY(!pdfText(m_mails[0].anhaenge.front()).contains(nrB));
        QVERIFY(pdfText(m_mails[1].anhaenge.front()).contains(nrB));
        QVERIFY(dialoge.fragen.isEmpty());
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(dialoge.meldungen.front().text.contains(QStringLiteral("keine gültige E-Mail-Adresse")));
        QVERIFY(dialoge.meldungen.front().text.contains(nrB));

        // Sent again, the same invoice gets a new file: the one a mail
        // program may still be reading stays as it is.
        m_mails.clear();
        QVERIFY(fuehrePdfLaufAus(db(), anfrageFuerPdflauf({a.auftrag}), laufFuer(TPdfModus::EmailJeBeleg), mailWege())
                    .lauf.ausgegeben);
        QCOMPARE(int(m_mails.size()), 1);
        QVERIFY(m_mails[0].anhaenge.front() != e.lauf.dateien.front());
        QVERIFY(QFile::exists(e.lauf.dateien.front()));
    }

    // A file that cannot be written bills nothing, stamps nothing, sends
    // nothing and leaves no file; the reason comes once the run is over.
    void misslungeneAusgabeBilltNichts_data()
    {
        QTest::addColumn<int>("modus");
        QTest::newRow("eine Datei") << int(TPdfModus::EineDatei);
        QTest::newRow("Email") << int(TPdfModus::EmailJeBeleg);
    }
    void misslungeneAusgabeBilltNichts()
    {
        QFETCH(int, modus);
        TTestDialoge& dialoge = installiereTestDialoge();
        // Mode 1 finds a folder where its file belongs, mode 2 a file where its folder belongs.
        QVERIFY(QDir().mkpath(rechnungPdfDatei() + QStringLiteral(".unfertig")));
        QFile sperre(m_ordner.filePath(QStringLiteral("PDF")));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();

        const TDemoRechnung r = legeDemoRechnungAn(db());
        const TPdfLaufErgebnis e =
            fuehrePdfLaufAus(db(), anfrageFuerPdflauf({r.auftrag}), laufFuer(TPdfModus(modus)), mailWege());
        QDir(rechnungPdfDatei() + QStringLiteral(".unfertig")).removeRecursively();
        QVERIFY(!e.lauf.ausgegeben);
        QVERIFY(m_mails.empty());
        QCOMPARE(textPdflauf(db(), QStringLiteral("SELECT abgerechnet AS w FROM auftrag WHERE id = ?1"), r.auftrag).toDouble(), 0.0);
        QCOMPARE(textPdflauf(db(), QStringLiteral("SELECT gedrucktam AS w FROM auftrag WHERE id = ?1"), r.auftrag).toDouble(), 0.0);
        QVERIFY(rechnungsNr(db(), r.auftrag).isEmpty());
        QVERIFY(!QFile::exists(rechnungPdfDatei()));
        QVERIFY(dialoge.fragen.isEmpty());
        QCOMPARE(dialoge.meldungen.size(), 1);
    }

    // A data folder without its working copy of the template gets it from
    // the original first; a copy that fails says which file and why, and the
    // run stops before anything is billed.
    void vorlageNichtKopiert()
    {
        const QString ordner = sDatenPfad + sReportPfad;
        TKleinePlatte platte(ordner);
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        platte.fuelle();
        TTestDialoge& dialoge = installiereTestDialoge();
        const TDemoRechnung r = legeDemoRechnungAn(db());
        TPdfLauf lauf = laufFuer(TPdfModus::EineDatei);
        lauf.vorlage.clear();  // the working copy
        QVERIFY(!fuehrePdfLaufAus(db(), anfrageFuerPdflauf({r.auftrag}), lauf).lauf.ausgegeben);
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY2(dialoge.meldungen.front().text.startsWith(
                     QStringLiteral("Die Datei %1/lstRechnung.qr2 kann nicht geschrieben werden. Der Datenträger ist voll.")
                         .arg(ordner)),
                 qPrintable(dialoge.meldungen.front().text));
        QVERIFY(rechnungsNr(db(), r.auftrag).isEmpty());
        QVERIFY(!QFile::exists(rechnungPdfDatei()));
    }

    // A PDF file that finds no room is named as the user will look for it
    // (not under its unfinished name) with the full disk; nothing is billed
    // and nothing unfinished is left.
    void pdfAufVollerPlatte()
    {
        TKleinePlatte platte(pdfOrdner());
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        platte.fuelle();
        TTestDialoge& dialoge = installiereTestDialoge();
        const TDemoRechnung r = legeDemoRechnungAn(db());
        const TPdfLaufErgebnis e =
            fuehrePdfLaufAus(db(), anfrageFuerPdflauf({r.auftrag}), laufFuer(TPdfModus::EmailJeBeleg), mailWege());
        QVERIFY(!e.lauf.ausgegeben);
        QCOMPARE(dialoge.texte().size(), 1);
        const QString text = dialoge.texte().first();
        const QRegularExpression satz(QStringLiteral("^Die Datei %1/[^/\\n]+\\.pdf kann nicht geschrieben werden\\. "
                                                            "Der Datenträger ist voll\\.")
                                                 .arg(QRegularExpression::escape(pdfOrdner())));
        QVERIFY2(satz.match(text).hasMatch(), qPrintable(text));
        QVERIFY(rechnungsNr(db(), r.auftrag).isEmpty());
        QVERIFY2(unfertigeDateien(sDatenPfad).isEmpty(), qPrintable(unfertigeDateien(sDatenPfad).join(QLatin1Char(' '))));
    }

    // A full archive disk: the run cannot record the files that take their
    // names after its COMMIT, so it writes, bills, stamps and sends nothing.
    // The message names the archive folder the user knows and the full
    // disk, not the run's own record in it.
    void archivAufVollerPlatte_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<int>("modus");
        QTest::newRow("Rechnung, eine Datei") << 7 << int(TPdfModus::EineDatei);
        QTest::newRow("Rechnung, Email") << 7 << int(TPdfModus::EmailJeBeleg);
        QTest::newRow("Mahnung, eine Datei") << 9 << int(TPdfModus::EineDatei);
        QTest::newRow("Mahnung, Email") << 9 << int(TPdfModus::EmailJeBeleg);
    }
    void archivAufVollerPlatte()
    {
        QFETCH(int, formular);
        QFETCH(int, modus);
        const TDemoRechnung r = formular == 9 ? faelligeRechnung(0) : legeDemoRechnungAn(db());
        QDir(pdfOrdner()).removeRecursively();
        TKleinePlatte platte(archivOrdner());
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        platte.fuelle();
        TTestDialoge& dialoge = installiereTestDialoge();
        const TPdfLaufErgebnis e =
            fuehrePdfLaufAus(db(), anfrageFuerPdflauf({r.auftrag}, formular), laufFuer(TPdfModus(modus), formular), mailWege());
        QVERIFY(!e.lauf.ausgegeben);
        QCOMPARE(dialoge.texte().size(), 1);
        const QString text = dialoge.texte().first();
        QVERIFY2(text.startsWith(QStringLiteral("Im Archivordner %1 kann nicht geschrieben werden. Der Druck wurde nicht "
                                                "ausgeführt und hat nichts verändert. Der Datenträger ist voll.")
                                     .arg(archivOrdner())),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral(".beleglauf")) && !text.contains(QStringLiteral(".qrs")), qPrintable(text));
        QVERIFY(m_mails.empty());
        if (formular == 9)
            QCOMPARE(textPdflauf(db(), QStringLiteral("SELECT mahnstufe1druck AS w FROM auftrag WHERE id = ?1"), r.auftrag)
                         .toDouble(),
                     0.0);
        else
            QVERIFY(rechnungsNr(db(), r.auftrag).isEmpty());
        QVERIFY(!QFile::exists(formular == 9 ? mahnungPdfDatei() : rechnungPdfDatei()));
        QVERIFY(QDir(pdfOrdner()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
        QVERIFY2(unfertigeDateien(sDatenPfad).isEmpty(), qPrintable(unfertigeDateien(sDatenPfad).join(QLatin1Char(' '))));
        QVERIFY(QDir(archivOrdner()).entryList({QStringLiteral("*.unfertig"), QStringLiteral("*.beleglauf")}, QDir::Files)
                    .isEmpty());
    }

    // A logo that cannot be read asks nothing in the middle of a run: the
    // invoice goes out without it and the reason is shown at the end.
    void kaputtesLogoFragtNicht()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        Logo = m_ordner.filePath(QStringLiteral("logo.png"));
        QFile f(Logo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kein Bild");
        f.close();
        const TDemoRechnung r = legeDemoRechnungAn(db());
        const TPdfLaufErgebnis e = fuehrePdfLaufAus(db(), anfrageFuerPdflauf({r.auftrag}), laufFuer(TPdfModus::EineDatei));
        Logo.clear();
        QVERIFY(e.lauf.ausgegeben);
        QVERIFY(!rechnungsNr(db(), r.auftrag).isEmpty());
        QVERIFY(dialoge.fragen.isEmpty());
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(dialoge.meldungen.front().text.contains(QStringLiteral("logo.png")));
    }

    // An invoice over several pages: the foot of each page it goes on from
    // carries the sum of the line amounts laid out so far and "bitte
    // wenden!", the next page's head repeats it, the last page has neither;
    // all lines add up to the net total, which the invoice, the stored
    // total and the open-items row show to the cent.
    void uebertragUndBitteWenden()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        for (int i = 0; i < 40; ++i) {
            schreibePosten(db(), 99300 + i, r.auftrag, 1 + i % 3, 12.345 + i, i % 2 ? 19 : 7);
            db().fuehreSqlAus(QStringLiteral("UPDATE verbindauftrag SET bezeichnung = 'Position %1' WHERE id = %2")
                                  .arg(i + 1)
                                  .arg(99300 + i));
        }
        // As every change of a line does, the order keeps its totals.
        QVERIFY(speichereAuftragsSummen(db(), r.auftrag));
        const TPdfLaufErgebnis e = fuehrePdfLaufAus(db(), anfrageFuerPdflauf({r.auftrag}), laufFuer(TPdfModus::EineDatei));
        QVERIFY(e.lauf.ausgegeben);
        const std::vector<TSeite>& seiten = e.lauf.dokument.seiten;
        QVERIFY(seiten.size() >= 2);

        TCent zeilen = 0;
        for (size_t s = 0; s < seiten.size(); ++s) {
            for (const QString& betrag : texteVon(seiten[s], QStringLiteral("QRLabel9"))) zeilen += centAus(betrag);
            const QStringList fuss = texteVon(seiten[s], QStringLiteral("lblUebertrag"));
            const QStringList wenden = texteVon(seiten[s], QStringLiteral("lblBitteWenden"));
            if (s + 1 == seiten.size()) {
                QVERIFY(fuss.isEmpty());
                QVERIFY(wenden.isEmpty());
                break;
            }
            QCOMPARE(wenden, QStringList{QStringLiteral("bitte wenden!")});
            // After the totals only the rest of the invoice follows: nothing is carried.
            if (!texteVon(seiten[s], QStringLiteral("qrMemo3")).isEmpty()) {
                QVERIFY(fuss.isEmpty());
                continue;
            }
            QCOMPARE(fuss.size(), 1);
            QVERIFY2(fuss.front().startsWith(QStringLiteral("Übertrag: ")), qPrintable(fuss.front()));
            QVERIFY(fuss.front().endsWith(QStringLiteral(" EUR")));
            QCOMPARE(centAus(fuss.front()), zeilen);
            QCOMPARE(texteVon(seiten[s + 1], QStringLiteral("lblUebertragKopf")), fuss);
        }
        QVERIFY(texteVon(seiten[0], QStringLiteral("lblUebertragKopf")).isEmpty());

        const TAuftragsSummen summen = berechneAuftragsSummen(db(), r.auftrag);
        QCOMPARE(zeilen, summen.netto);
        const QString pdf = pdfText(rechnungPdfDatei());
        QVERIFY(pdf.contains(betragZuText(summen.rechnungsbetrag)));
        QCOMPARE(centAus(texteVon(seiten.back(), QStringLiteral("qrLabel128")).join(QString())), summen.rechnungsbetrag);
        const auto t = db().oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?1"), {r.auftrag});
        QCOMPARE(offenerPosten(*t, tdArbeitsdatum.datum).betrag.betrag, summen.rechnungsbetrag);
        zeigeDatei(rechnungPdfDatei(), QStringLiteral("pdflauf_modus1.pdf"));
        zeigeSeite(seiten[0], QStringLiteral("pdflauf_uebertrag1.png"));
        zeigeSeite(seiten[1], QStringLiteral("pdflauf_uebertrag2.png"));
    }

    // Dunning letters, mode 1: one file "Mahnung.pdf"; each letter shows
    // the open amount of the open-items row and stamps its level.
    void mahnungenInEinerDatei()
    {
        const TDemoRechnung a = faelligeRechnung(0);
        const TDemoRechnung b = faelligeRechnung(1);
        const TPdfLaufErgebnis e =
            fuehrePdfLaufAus(db(), anfrageFuerPdflauf({b.auftrag, a.auftrag}, 9), laufFuer(TPdfModus::EineDatei, 9));
        QVERIFY(e.lauf.ausgegeben);
        QCOMPARE(e.lauf.dateien, QStringList{mahnungPdfDatei()});
        QCOMPARE(QFileInfo(mahnungPdfDatei()).fileName(), QStringLiteral("Mahnung.pdf"));
        const QString pdf = pdfText(mahnungPdfDatei());
        QVERIFY(pdf.indexOf(rechnungsNr(db(), b.auftrag)) < pdf.indexOf(rechnungsNr(db(), a.auftrag)));
        for (qint64 id : {a.auftrag, b.auftrag}) {
            const auto t = db().oeffneAbfrage(QStringLiteral("SELECT * FROM auftrag WHERE id = ?1"), {id});
            QCOMPARE(t->feldAlsFloat("mahnstufe1druck"), tdArbeitsdatum.datum);
            QVERIFY(pdf.contains(betragZuText(offenerPosten(*t, tdArbeitsdatum.datum).betrag.offen())));
        }
        zeigeSeite(e.lauf.dokument.seiten[0], QStringLiteral("pdflauf_mahnung.png"));
        zeigeDatei(mahnungPdfDatei(), QStringLiteral("pdflauf_mahnung.pdf"));
    }

    // A dunned supplier order names the supplier, its creditor number and
    // its order number; the next letter of the run is the customer's again.
    void mahnungEinerLieferantenBestellung()
    {
        const TDemoRechnung a = faelligeRechnung(0);
        const TDemoRechnung b = faelligeRechnung(1);
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET auftragstyp = 11, besitzerindex = 1 WHERE id = %1").arg(a.auftrag));
        const TPdfLaufErgebnis e =
            fuehrePdfLaufAus(db(), anfrageFuerPdflauf({a.auftrag, b.auftrag}, 9), laufFuer(TPdfModus::EineDatei, 9));
        QVERIFY(e.lauf.ausgegeben);
        QCOMPARE(int(e.lauf.dokument.seiten.size()), 2);
        const QStringList lieferant = e.lauf.dokument.seiten[0].alleTexte();
        const QStringList kunde = e.lauf.dokument.seiten[1].alleTexte();
        QVERIFY(lieferant.contains(QStringLiteral("Kred-Nr.")));
        QVERIFY(lieferant.contains(QStringLiteral("Auftr.-Nr.")));
        QVERIFY(lieferant.contains(textPdflauf(db(), QStringLiteral("SELECT auftragsnr AS w FROM auftrag WHERE id = ?1"), a.auftrag)));
        QVERIFY(lieferant.join(QLatin1Char(' ')).contains(
            textPdflauf(db(), QStringLiteral("SELECT name AS w FROM lieferant WHERE id = ?1"), 1)));
        QVERIFY(kunde.contains(QStringLiteral("Kunden-Nr.")));
        QVERIFY(kunde.contains(QStringLiteral("Rechnungs-Nr.")));
        QVERIFY(kunde.contains(rechnungsNr(db(), b.auftrag)));
    }

    // Dunning letters, mode 2: one reminder per order with the salutation of
    // its customer and only its own letter attached.
    void mahnungPerMail()
    {
        const TDemoRechnung a = faelligeRechnung(0);
        const TDemoRechnung b = faelligeRechnung(1);
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET email = 'x@example.org'"));
        const TPdfLaufErgebnis e = fuehrePdfLaufAus(db(), anfrageFuerPdflauf({a.auftrag, b.auftrag}, 9),
                                                    laufFuer(TPdfModus::EmailJeBeleg, 9), mailWege());
        QVERIFY(e.lauf.ausgegeben);
        QCOMPARE(int(m_mails.size()), 2);
        const TDemoRechnung* rechnungen[] = {&a, &b};
        for (int i = 0; i < 2; ++i) {
            const TMail& m = m_mails[size_t(i)];
            QCOMPARE(m.betreff, QStringLiteral("Zahlungserinnerung / Mahnung"));
            const qint64 kunde = rechnungen[i]->kunde;
            const QString anrede = textPdflauf(db(), QStringLiteral("SELECT anrede AS w FROM besitzer WHERE id = ?1"), kunde);
            QVERIFY2(m.text.startsWith(QStringLiteral("Sehr geehrte(r) %1 %2\n\n").arg(anrede, rechnungen[i]->kundenName)),
                     qPrintable(m.text));
            QVERIFY(m.text.contains(QStringLiteral("Bitte beachten Sie unser Erinnerungsschreiben in der Anlage (PDF-Dokument).")));
            QVERIFY(pdfText(m.anhaenge.front()).contains(rechnungsNr(db(), rechnungen[i]->auftrag)));
            QVERIFY(!pdfText(m.anhaenge.front()).contains(rechnungsNr(db(), rechnungen[1 - i]->auftrag)));
        }
    }
};

TARNISEL_TEST_MAIN(TestPdfLauf)
#include "tst_pdflauf.moc"
