// The bookkeeping export: the text rules, the posting rules, each target's
// file against an expected file written from the formats' tables, the marks
// of a run, and a run that fails leaving neither marks nor files.
//
// The company of the fixture (net prices, 19 % and 7 %, March 2024):
//   customers  1 Müller, Anna (10001, D)   2 Meier (10002, CH)
//   supplier   1 Schmiedebedarf GmbH, Lager Nord (70001)
//   invoices   RE10001  5.3.  100 @19 %, automatic account, 2 % discount
//              RE10002 10.3.  100 @19 % and 50 @7 %, automatic account
//              RE-2024/0003#X 15.3.  200 @19 % on 8401, text with quotes
//   cash       E7     15.3. income 50 @19 % of customer 1, automatic account
//              A1001  20.3. expense 20 @19 % of the supplier on 1600
//   chart      8400 revenue, 8300 revenue at 7 %, 1200 payments, 1000 cash
#include "FiBuTestHilfe.h"
#include "KasseTestHilfe.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "auftragSummenU.h"
#include "fibuBuchungU.h"
#include "fibuLaufU.h"
#include "fibuPruefungU.h"
#include "fibuSchreiberU.h"
#include "fibuTexteU.h"
#include "uDateiLesen.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uUhr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

namespace {

// Every date of the fixture is a day number counted from kVon: 45356 is kVon + 4, 5 March, and
// 45366 is 15 March. A record dated on kVon itself is inside the March period, as order 60 in
// vieleAuftraegeMitLuecken shows.
constexpr double kVon = 45352;   // 1 March 2024
// Together with kVon this bounds the March period that einstellungen and lauf use; 45400, used by
// leererZeitraum and schreibeRechnung(55, …), lies after it.
constexpr double kBis = 45382;   // 31 March 2024

// A line of fields each followed by ";", the values given by field number.
QByteArray felder(const QMap<int, QByteArray>& werte, int anzahl)
{
    // Each field from 1 to anzahl gets its value and a ';'. A number missing from werte gives an
    // empty field, so felder({{1, "a"}, {3, "c"}}, 3) is "a;;c;". Keys above anzahl are dropped.
    QByteArray r;
    for (int i = 1; i <= anzahl; ++i) r += werte.value(i) + ';';
    return r;
}

// A DATEV-CSV booking line of 93 fields.
QByteArray datevCsvBuchung(const QByteArray& betrag, const QByteArray& seite, const QByteArray& konto,
                           const QByteArray& gegen, const QByteArray& datum, const QByteArray& beleg,
                           const QByteArray& text, const QByteArray& waehrung = "EUR")
{
    // Fields 2, 3, 11 and 14 are quoted and all others bare, as in the expected files. seite is
    // "S" or "H", datum has eight digits (day, month, year), and waehrung defaults to EUR, so only
    // the franc tests pass it.
    return felder({{1, betrag}, {2, '"' + seite + '"'}, {3, '"' + waehrung + '"'}, {7, konto}, {8, gegen}, {10, datum},
                   {11, '"' + beleg + '"'}, {14, '"' + text + '"'}},
                  93);
}

// A GRIPS booking line of 15 fields.
QByteArray gripsBuchung(const QByteArray& datum, const QByteArray& text, const QByteArray& beleg,
                        const QByteArray& betrag, const QByteArray& person, const QByteArray& konto)
{
    // Field 1 is always "0", the person number stands in both field 6 and field 12, and field 15
    // holds a fixed text. Fields 8 to 11, 13 and 14 stay empty.
    return felder({{1, "0"}, {2, datum}, {3, text}, {4, beleg}, {5, betrag}, {6, person}, {7, konto}, {12, person},
                   {15, "auto_import(dasTarnisel)"}},
                  15);
}

// Puts CRLF after every line, the last one included, as the writers end their lines; an empty list
// gives an empty array.
QByteArray zeilen(const QList<QByteArray>& liste)
{
    QByteArray r;
    for (const QByteArray& z : liste) r += z + "\r\n";
    return r;
}

QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    // A file that cannot be opened reads as "<fehlt>", so a missing file fails a comparison with
    // readable text instead of matching an expected empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreibeText(const QString& pfad, const QByteArray& inhalt)
{
    // Creates the parent folders first, because column lists and ini files go into folders that
    // init does not make.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    // QVERIFY fails the running test when the file cannot be opened. WriteOnly on a QFile
    // truncates, so any earlier content of the file is replaced.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// The header of the DATEV-CSV file, the 93 names of the format's table.
const QByteArray kDatevCsvKopf =
    "\"1 Umsatz\";\"2 Soll/Haben\";\"3 WKZ Umsatz\";\"4 Kurs\";\"5 Basis-Umsatz\";"
    "\"6 WKZ-Basis-Umsatz\";\"7 Konto\";\"8 Gegenkonto\";\"9 BU-Schl\xfc""ssel\";"
    "\"10 Belegdatum (TTMM)\";\"11 Belegfeld 1\";\"12 Belegfeld 2\";\"13 Skonto\";"
    "\"14 Buchungstext\";\"15 Postensperre\";\"16 Diverse Adressnummer\";"
    "\"17 Gesch\xe4""ftspartnerbank\";\"18 Sachverhalt\";\"19 Zinssperre\";\"20 Beleglink\";"
    "\"21 Beleginfo Art 1\";\"22 Beleginfo Inhalt 1\";\"23 Beleginfo Art 2\";"
    "\"24 Beleginfo Inhalt 2\";\"25 Beleginfo Art 3\";\"26 Beleginfo Inhalt 3\";"
    "\"27 Beleginfo Art 4\";\"28 Beleginfo Inhalt 4\";\"29 Beleginfo Art 5\";"
    "\"30 Beleginfo Inhalt 5\";\"31 Beleginfo Art 6\";\"32 Beleginfo Inhalt 6\";"
    "\"33 Beleginfo Art 7\";\"34 Beleginfo Inhalt 7\";\"35 Beleginfo Art 8\";"
    "\"36 Beleginfo Inhalt 8\";\"37 KOST1\";\"38 KOST2\";\"39 Menge 1\";\"40 EU-Land u. UStID\";"
    "\"41 EU Steuersatz\";\"42 Abw. Versteuerungsart\";\"43 Sachverhalt L+L\";"
    "\"44 Funktionserg\xe4""nzung L+L\";\"45 BU 49 Hauptfunktionstyp\";"
    "\"46 BU 49 Hauptfunktionsnummer\";\"47 BU 49 Funktionserg\xe4""nzung\";"
    "\"48 Zusatzinformation Art 1\";\"49 Zusatzinformation Inhalt 1\";\"50 Zusatzinformation Art 2\";"
    "\"51 Zusatzinformation Inhalt 2\";\"52 Zusatzinformation Art 3\";"
    "\"53 Zusatzinformation Inhalt 3\";\"54 Zusatzinformation Art 4\";"
    "\"55 Zusatzinformation Inhalt 4\";\"56 Zusatzinformation Art 5\";"
    "\"57 Zusatzinformation Inhalt 5\";\"58 Zusatzinformation Art 6\";"
    "\"59 Zusatzinformation Inhalt 6\";\"60 Zusatzinformation\x96""Art 7\";"
    "\"61 Zusatzinformation Inhalt 7\";\"62 Zusatzinformation Art 8\";"
    "\"63 Zusatzinformation Inhalt 8\";\"64 Zusatzinformation Art 9\";"
    "\"65 Zusatzinformation Inhalt 9\";\"66 Zusatzinformation Art 10\";"
    "\"67 Zusatzinformation Inhalt 10\";\"68 Zusatzinformation Art 11\";"
    "\"69 Zusatzinformation Inhalt 11\";\"70 Zusatzinformation Art 12\";"
    "\"71 Zusatzinformation Inhalt 12\";\"72 Zusatzinformation Art 13\";"
    "\"73 Zusatzinformation Inhalt 13\";\"74 Zusatzinformation Art 14\";"
    "\"75 Zusatzinformation Inhalt 14\";\"76 Zusatzinformation Art 15\";"
    "\"77 Zusatzinformation Inhalt 15\";\"78 Zusatzinformation Art 16\";"
    "\"79 Zusatzinformation Inhalt 16\";\"80 Zusatzinformation Art 17\";"
    "\"81 Zusatzinformation Inhalt 17\";\"82 Zusatzinformation Art 18\";"
    "\"83 Zusatzinformation Inhalt 18\";\"84 Zusatzinformation Art 19\";"
    "\"85 Zusatzinformation Inhalt 19\";\"86 Zusatzinformation Art 20\";"
    "\"87 Zusatzinformation Inhalt 20\";\"88 St\xfc""ck Zahl\";\"89 Gewicht\";\"90 Zahlungsweise\";"
    "\"91 Forderungsart\";\"92 Veranlagungsjahr\";\"93 Zugeordnete F\xe4""lligkeit\";";

}  // namespace

// Each slot runs against a fresh company database built by init and filled by schreibeFirma, with
// the data folder emptied and the export globals reset, so no mark or file of one slot reaches the
// next.
class TestFiBuExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Declared after m_ordner, so it is destroyed first and the database is closed before the
    // temporary folder is removed; cleanup releases it even earlier.
    std::unique_ptr<TDBase> m_db;

    // Dereferences m_db, which init sets before every slot.
    TDBase& db() { return *m_db; }
    // Carries a trailing slash, so paths below it are formed by appending names such as
    // "fibu/banana".
    QString daten() const { return m_ordner.path() + QStringLiteral("/daten/"); }

    void schreibeFirma()
    {
        // Every row of the chart table except nid 0 is removed first, so the row nid 1 written
        // here is the only company chart. Its defaults are the accounts the automatic cases of
        // gegenkonten return: 8400 at the full rate, 8300 at the reduced rate, 1200 for payments
        // and 1000 for cash.
        db().fuehreSqlAus(QStringLiteral("DELETE FROM kontenrahmen WHERE nid <> 0"));
        schreibe(db(), QStringLiteral("kontenrahmen"),
                 QString::fromLatin1("nid,kontenrahmen,standardkonto,standardkonto2,standardkontobuchen,standardkontokasse,"
                                     "Beraternummer,Mandantennummer").split(QLatin1Char(',')),
                 {1, QStringLiteral("SKR03"), 8400, 8300, 1200, 1000, QStringLiteral("1234567"), QStringLiteral("12345")});
        // The last column, fibu, says whether a person was handed over before. Customer 1 is
        // written with 0 and gets 1 from a run; customer 2 is written with 1.
        const QStringList kunde = QString::fromLatin1("id,name,vorname,debitornr,land,anrede,strasse,plz,ort,telefon,fibu")
                                      .split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("besitzer"), kunde,
                 {1, QStringLiteral("Müller"), QStringLiteral("Anna"), 10001, QStringLiteral("D"), QStringLiteral("Frau"),
                  QStringLiteral("Hauptstraße 1"), QStringLiteral("12345"), QStringLiteral("Hufingen"),
                  QStringLiteral("07721 123"), 0});
        schreibe(db(), QStringLiteral("besitzer"), kunde,
                 {2, QStringLiteral("Meier"), QString(), 10002, QStringLiteral("CH"), QString(), QString(),
                  QStringLiteral("8000"), QStringLiteral("Zürich"), QString(), 1});
        // The supplier's fibu of -1 becomes 1 after a run, as datevCsv checks. Name and zusatz
        // joined give the 31 characters "Schmiedebedarf GmbH, Lager Nord", which booking texts cut
        // to 30, ending in "Lager Nor".
        schreibe(db(), QStringLiteral("lieferant"),
                 QString::fromLatin1("id,name,zusatz,kreditornr,strasse,plz,ort,land,fibu").split(QLatin1Char(',')),
                 {1, QStringLiteral("Schmiedebedarf GmbH"), QStringLiteral("Lager Nord"), 70001,
                  QStringLiteral("Ambossweg 3"), QStringLiteral("54321"), QStringLiteral("Eisenstadt"), QStringLiteral("D"), -1});

        // The value lists below follow this column order position by position: nkonto -1 asks for
        // the automatic account, abgerechnet -1 marks the order as billed, nfibu 0 means not yet
        // handed over, and waehrung 1 is euro.
        const QStringList auftrag = QString::fromLatin1(
            "id,auftragsnr,rechnungsnr,auftragstyp,besitzerindex,mwst,abgerechnet,abgerechnetam,termin,nkonto,nkonto2,"
            "skontoprozent,bezahlt,bezahltam,davonbezahlt,buchungstext,papierkorb,nfibu,waehrung,skonto").split(QLatin1Char(','));
        // RE10001 has skontoprozent 2. From its gross of 119,00 the converter line carries the
        // discount 238, that is 2,38 in cents.
        schreibe(db(), QStringLiteral("auftrag"), auftrag,
                 {1, QStringLiteral("AUF1"), QStringLiteral("RE10001"), 10, 1, 0, -1, 45356, 45356, -1, 0, 2, 0, 0, 0,
                  QStringLiteral("Hufbeschlag März"), 0, 0, 1, 0});
        schreibe(db(), QStringLiteral("auftrag"), auftrag,
                 {2, QStringLiteral("AUF2"), QStringLiteral("RE10002"), 10, 2, 0, -1, 45361, 45361, -1, 0, 0, 0, 0, 0,
                  QString(), 0, 0, 1, 0});
        // The receipt number holds '#' and letters, and the text holds quotes, ';' and brackets.
        // The targets remove different sets of these characters, as datevCsv and gripsDateien
        // expect.
        schreibe(db(), QStringLiteral("auftrag"), auftrag,
                 {3, QStringLiteral("AUF3"), QStringLiteral("RE-2024/0003#X"), 10, 1, 0, -1, 45366, 45366, 8401, 0, 0, 0, 0,
                  0, QStringLiteral("Beschlag \"vorn\"; [neu]"), 0, 0, 1, 0});
        schreibePosten(db(), 101, 1, 1, 100, 19);
        schreibePosten(db(), 201, 2, 1, 100, 19);
        schreibePosten(db(), 202, 2, 2, 25, 7);
        schreibePosten(db(), 301, 3, 2, 100, 19);

        // E7 is income (richtung 0) from customer 1 on the automatic account. A1001 is an expense
        // to the supplier booked on 1600 with a null text, so its line takes the supplier's name
        // instead.
        schreibeKasse(1, 0, QStringLiteral("E7"), 50, 1, 45366, -1, QStringLiteral("Barverkauf Salbe"));
        schreibeKasse(2, 1, QStringLiteral("A1001"), 20, 1, 45371, 1600, QString());
    }

    // An invoice RE<id> of Müller billed on that day, automatic account,
    // not yet handed over; its lines are the caller's.
    void schreibeRechnung(int id, double tag)
    {
        // Static, so the list is split once and shared by every call. It leaves out nkonto2, the
        // discount percent and the payment columns, which this helper does not write.
        static const QStringList spalten = QString::fromLatin1(
            "id,auftragsnr,rechnungsnr,auftragstyp,besitzerindex,mwst,abgerechnet,abgerechnetam,termin,nkonto,"
            "papierkorb,nfibu,waehrung,skonto").split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("auftrag"), spalten,
                 {id, QStringLiteral("AUF%1").arg(id), QStringLiteral("RE%1").arg(id), 10, 1, 0, -1, tag, tag, -1, 0, 0,
                  1, 0});
    }

    // A cash entry at 19 % of a customer (income) or the supplier (expense);
    // a null text stays NULL.
    void schreibeKasse(qint64 id, int richtung, const QString& nummer, double betrag, qint64 person, double termin,
                       qint64 nkonto, const QString& text)
    {
        // schreibeEintrag writes the entry from these fields; nkonto and the text are then set by
        // an UPDATE on the same id.
        TTestEintrag e;
        e.id = id;
        e.richtung = richtung;
        e.nummer = nummer;
        e.betrag = betrag;
        (richtung == 0 ? e.kunde : e.lieferant) = person;
        e.termin = termin;
        schreibeEintrag(db(), e);
        // The text goes into the SQL between single quotes just as it is. A null QString becomes
        // SQL NULL rather than an empty string, and that NULL is what sends the export to the
        // person's name.
        db().fuehreSqlAus(QStringLiteral("UPDATE kasse SET nkonto=%1, buchungstext=%2 WHERE id=%3")
                              .arg(QString::number(nkonto),
                                   text.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + text + QLatin1Char('\''),
                                   QString::number(id)));
    }

    // Settings for the March period with only the target system replaced; all other values are
    // what fiBuEinstellungen derives from the database.
    TFiBuEinstellungen einstellungen(const QString& system)
    {
        TFiBuEinstellungen e = fiBuEinstellungen(db(), kVon, kBis);
        e.system = system;
        return e;
    }

    // Accrual basis, istVersteuerung 0: invoices go out by their billing date. The period text
    // also names the file of the semicolon column-list target, "Mär.'24.csv", which flexFibu
    // checks.
    static TFibuOptions soll()
    {
        TFibuOptions o;
        o.istVersteuerung = 0;
        o.zeitraum = QStringLiteral("Mär.'24");
        return o;
    }

    // erneut writes again records that earlier runs already marked. A plain run takes only
    // unmarked records, so a second plain run of the same period writes 0 lines.
    TFiBuErgebnis lauf(const QString& system, bool erneut = false, const TFibuOptions& optionen = soll())
    {
        return exportiereFiBu(db(), optionen, erneut, einstellungen(system));
    }

    // Reads one integer column of one row. Besides the nfibu mark it also reads persons' fibu
    // flags and account columns. Table and column names go into the SQL as given, so only the
    // tests' own names may be passed.
    int marke(const QString& tabelle, qint64 id, const QString& spalte = QStringLiteral("nfibu"))
    {
        return db().oeffneAbfrage(QStringLiteral("SELECT %1 FROM %2 WHERE id=%3").arg(spalte, tabelle).arg(id))
            ->feldAlsInt(spalte);
    }

    // Marks of the three fixture invoices in id order; a successful March run leaves 1 on each.
    QList<int> auftragsMarken() { return {marke("auftrag", 1), marke("auftrag", 2), marke("auftrag", 3)}; }
    // Marks of the income E7 and the expense A1001. A successful run sets them to 3 and 4; an
    // entry left out keeps 0.
    QList<int> kassenMarken() { return {marke("kasse", 1), marke("kasse", 2)}; }

    // ---- The posting cases of April 2024 ------------------------------------------------
    // With letters removed from receipt numbers (RechNrAlpha):
    //   RE#2025/0002-AB   2.4. invoice 100 @19 % of Müller, automatic account
    //   RE-2025-0007-XYZ  5.4. invoice 26,89 @19 % (32,00 gross) of Meier on 8401, 2 % discount (0,64)
    //   A-77             10.4. cash expense 250 @19 % (297,50) to the supplier from account 1000,
    //                          a text with characters outside Windows-1252
    //   E12              12.4. cash income 0,42 @19 % (0,50) of Meier, automatic account
    // Lines in this order: the invoices, then the cash entries by day.
    static constexpr double kAprilVon = 45383;
    // kAprilVon is one day after kBis and kAprilBis is 29 days after kAprilVon, so the April cases
    // lie outside every March run of the other tests.
    static constexpr double kAprilBis = 45412;

    void schreibeFaelle()
    {
        // This column order differs from schreibeFirma's, with no payment date and davonbezahlt
        // last; the two value lists below follow it.
        const QStringList auftrag = QString::fromLatin1(
            "id,auftragsnr,rechnungsnr,auftragstyp,besitzerindex,mwst,abgerechnet,abgerechnetam,termin,nkonto,nkonto2,"
            "skontoprozent,bezahlt,buchungstext,papierkorb,nfibu,waehrung,skonto,davonbezahlt").split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("auftrag"), auftrag,
                 {11, QStringLiteral("AUF11"), QStringLiteral("RE#2025/0002-AB"), 10, 1, 0, -1, 45384, 45384, -1, 0, 0, 0,
                  QStringLiteral("Hufbeschlag April"), 0, 0, 1, 0, 0});
        // Order 12 is 26,89 net: 26,89 × 1,19 = 31,9991, rounded to 32,00. Its 2 % discount, 0,64,
        // is taken from the gross, and that is the value skontoSpalte reads.
        schreibe(db(), QStringLiteral("auftrag"), auftrag,
                 {12, QStringLiteral("AUF12"), QStringLiteral("RE-2025-0007-XYZ"), 10, 2, 0, -1, 45387, 45387, 8401, 0, 2,
                  0, QString(), 0, 0, 1, 0, 0});
        schreibePosten(db(), 1101, 11, 1, 100, 19);
        schreibePosten(db(), 1201, 12, 1, 26.89, 19);
        // The expense text is built from UTF-8 bytes. Two of its characters have no place in the
        // target code page and come out as '?', which is the one changed line that r.ersetzt
        // counts.
        schreibeKasse(11, 1, QStringLiteral("A-77"), 250, 1, 45392, 1000,
                      QString::fromUtf8("Eisen \xF0\x9F\x90\xB4 f\xC3\xBCr \xC5\x81ukasz"));
        // 0,42 × 1,19 = 0,4998, so the gross is 0,50, an amount under one unit that the converter
        // target writes as +050.
        schreibeKasse(12, 0, QStringLiteral("E12"), 0.42, 2, 45394, -1, QStringLiteral("Salbe"));
    }

    // The run of the cases, and its file's lines without the header.
    QList<QByteArray> faelleLauf(const QString& system, TFiBuErgebnis& r)
    {
        // Writes the April cases anew on every call. pruefeFall calls this once per data row, and
        // Qt runs init before each row, so each row starts from a fresh database.
        schreibeFaelle();
        // With letters removed, RE#2025/0002-AB becomes 2025/0002- when taken whole, or 2025/0002
        // where it is first cut to its 12 characters RE#2025/0002.
        RechNrAlpha = 1;
        TFiBuEinstellungen e = fiBuEinstellungen(db(), kAprilVon, kAprilBis);
        e.system = system;
        TFibuOptions o = soll();
        o.zeitraum = QStringLiteral("Apr.'24");
        r = exportiereFiBu(db(), o, false, e);
        // The converter target's run leaves buchung.txt in the run folder, so its lines are read
        // there; every other target names its file in r.datei.
        const QString datei = system == QLatin1String("DATEV") ? r.laufVerz + QStringLiteral("/buchung.txt") : r.datei;
        QList<QByteArray> z = lies(datei).split('\n');
        // The lines end in CRLF. Splitting at '\n' leaves a CR on each line, removed here, and an
        // empty piece after the last line, removed next. The tab-separated and 93-field CSV files
        // also begin with a header line.
        for (QByteArray& zeile : z) zeile.chop(1);  // the CR
        z.removeLast();                           // after the last line end
        if (system == QLatin1String("Banana") || system == QLatin1String("DATEVCSV")) z.removeFirst();
        return z;
    }

    // One row per case: its line in the file.
    static void faelle(const QList<QByteArray>& zeilen)
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QByteArray>("zeile");
        const char* namen[] = {"Rechnung mit Buchstaben und #", "Skonto unter 1,00", "Barausgabe",
                               "Bareinnahme unter 1,00"};
        // Row i checks line i, so the expected lines must be listed in file order: invoices first,
        // then the cash entries by day.
        for (int i = 0; i < 4; ++i) QTest::newRow(namen[i]) << i << zeilen[i];
    }

    void pruefeFall(const QString& system)
    {
        QFETCH(int, nr);
        QFETCH(QByteArray, zeile);
        TFiBuErgebnis r;
        const QList<QByteArray> z = faelleLauf(system, r);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // One line per case; a target that splits a case into more lines or drops one fails here,
        // before the single line is compared.
        QCOMPARE(z.size(), 4);
        QCOMPARE(z[nr], zeile);
        // The expense's text lost two characters to the code page: one line changed.
        QCOMPARE(r.ersetzt, 1);
    }

private Q_SLOTS:
    void init()
    {
        // The temporary folder lives as long as the test object, so the data folder is removed and
        // made again here; otherwise files of an earlier slot would still be there.
        m_db = frischeFirmenDb(m_ordner);
        QDir(daten()).removeRecursively();
        QDir().mkpath(daten());
        sDatenPfad = daten();
        // Export globals the runs read: invoices and the cash book are handed over, payments
        // received (OPOSInFiBu) only where a test turns them on, and receipt numbers keep their
        // letters (RechNrAlpha 0).
        sFiBuSystem = QStringLiteral("DATEVCSV");
        RechInFiBu = 1;
        KasseInFiBu = 1;
        RechNrAlpha = 0;
        OPOSInFiBu = 0;
        sGripsVerzeichnis = daten() + QStringLiteral("fibu/grips/Zero");
        sGripsBuchungen = sGripsVerzeichnis + QStringLiteral("/tar_buchung.txt");
        sGripsKostenstellen = sGripsVerzeichnis + QStringLiteral("/tar_kost.txt");
        sBananaVerzeichnis = daten() + QStringLiteral("fibu/banana");
        // All target paths lie below daten(). The tab-separated file name carries the moment of
        // the test clock, and ordnerImWeg puts a folder under that same name.
        sBananaBuchungen = sBananaVerzeichnis + QStringLiteral("/2024-04-02 10.00.00-tarnisel.txt");
        // The test clock fixes the run folder name 2024-04-02_10.00.05 and the run date 02.04.2024
        // that the converter ini records.
        setzeTestUhr(QDateTime(QDate(2024, 4, 2), QTime(10, 0, 5)));
        // A company keeping its books in euro.
        Hauptwaehrung = 1;
        Basiswaehrung = QStringLiteral("EUR");
        sWaehrungText = QStringLiteral("EUR");
        Eurofaktor1 = 1;
        schreibeFirma();
    }
    // Only the database is released here; init clears the data folder before the next slot.
    void cleanup() { m_db.reset(); }

    // ---- Posting rules --------------------------------------------------------------

    void gegenkonten_data()
    {
        QTest::addColumn<qint64>("nkonto");
        QTest::addColumn<double>("satz");
        QTest::addColumn<QString>("konto");
        // nkonto -1 asks for the automatic account, chosen by rate. 19 % gives standardkonto 8400,
        // 7 % standardkonto2 8300 and 0 % the text "0".
        QTest::newRow("eigenes Konto") << qint64(8401) << 19.0 << "8401";
        QTest::newRow("Automatik 0 %") << qint64(-1) << 0.0 << "0";
        QTest::newRow("Automatik MwSt") << qint64(-1) << 19.0 << "8400";
        QTest::newRow("Automatik MwSt2") << qint64(-1) << 7.0 << "8300";
        // A rate that matches neither default gives an empty account, which is the case that makes
        // the "Automatik ohne Konto" row of fehlschlagOhneSpuren refuse the run.
        QTest::newRow("Automatik anderer Satz") << qint64(-1) << 16.0 << "";
        // An account above 65535 comes back unchanged.
        QTest::newRow("Konto über 16 Bit") << qint64(4000000) << 19.0 << "4000000";
    }
    void gegenkonten()
    {
        QFETCH(qint64, nkonto);
        QFETCH(double, satz);
        QFETCH(QString, konto);
        // The result is compared as text, so an empty account and "0" count as different results.
        QCOMPARE(gegenkonto(nkonto, satz, einstellungen(QStringLiteral("DATEVCSV"))), konto);
    }

    // ---- Files ---------------------------------------------------------------------------

    void datevCsv()
    {
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEVCSV"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // Six lines: RE10001, RE10002 twice (once per rate), RE-2024/0003, E7 and A1001.
        QCOMPARE(r.anzahl, 6);
        // Amounts are gross: 100 at 19 % gives 119,00 and 50 at 7 % gives 53,50. Invoices and
        // income are debited (S) to the customer's number against revenue. The expense is on H,
        // with 1600 against 70001. A missing text falls back to the person's name, cut to 30
        // characters.
        const QByteArray erwartet = zeilen({
            kDatevCsvKopf,
            datevCsvBuchung("119,00", "S", "10001", "8400", "05032024", "RE10001", "Hufbeschlag M\xe4rz"),
            datevCsvBuchung("119,00", "S", "10002", "8400", "10032024", "RE10002", "Meier"),
            datevCsvBuchung("53,50", "S", "10002", "8300", "10032024", "RE10002", "Meier"),
            datevCsvBuchung("238,00", "S", "10001", "8401", "15032024", "RE-2024/0003", "Beschlag vorn neu"),
            datevCsvBuchung("59,50", "S", "10001", "8400", "15032024", "E7", "Barverkauf Salbe"),
            datevCsvBuchung("23,80", "H", "1600", "70001", "20032024", "A1001", "Schmiedebedarf GmbH, Lager Nor"),
        });
        // datevOrdner() holds the files for the bookkeeping program; the run folder below it keeps
        // copies.
        QCOMPARE(lies(datevOrdner() + QStringLiteral("/buchung.csv")), erwartet);

        // Master data have 30 fields per person: the number, the display name "name, first name",
        // then name and first name apart, title, street, postcode, town, country and telephone at
        // the positions given. The supplier's display name joins name and zusatz.
        const QByteArray stamm = zeilen({
            felder({{1, "10001"}, {2, "M\xfcller, Anna"}, {4, "M\xfcller"}, {5, "Anna"}, {11, "Frau"},
                    {16, "Hauptstra\xdf" "e 1"}, {18, "12345"}, {19, "Hufingen"}, {20, "D"}, {29, "07721 123"}},
                   30),
            felder({{1, "10002"}, {2, "Meier"}, {4, "Meier"}, {18, "8000"}, {19, "Z\xfcrich"}, {20, "CH"}}, 30),
            felder({{1, "70001"}, {2, "Schmiedebedarf GmbH, Lager Nord"}, {4, "Schmiedebedarf GmbH"},
                    {16, "Ambossweg 3"}, {18, "54321"}, {19, "Eisenstadt"}, {20, "D"}},
                   30),
        });
        QCOMPARE(lies(datevOrdner() + QStringLiteral("/deb_kred.txt")), stamm);
        // Three persons: both customers and the supplier.
        QCOMPARE(r.personen, 3);

        // The run folder keeps copies of both files.
        QCOMPARE(QFileInfo(r.laufVerz).fileName(), QStringLiteral("2024-04-02_10.00.05"));
        QCOMPARE(lies(r.laufVerz + QStringLiteral("/buchung.csv")), erwartet);
        QCOMPARE(lies(r.laufVerz + QStringLiteral("/deb_kred.txt")), stamm);
        // Invoices end with mark 1, the income with 3 and the expense with 4, and the supplier's
        // fibu goes from -1 to 1.
        QCOMPARE(auftragsMarken(), (QList<int>{1, 1, 1}));
        QCOMPARE(kassenMarken(), (QList<int>{3, 4}));
        QCOMPARE(marke("lieferant", 1, QStringLiteral("fibu")), 1);
    }

    // A negative amount (the counter-entry of a cancelled posted entry, a
    // refund): the DATEV formats take no sign in the amount and book it on
    // the other side; GRIPS takes the amount with its minus.
    void negativerBetrag_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QByteArray>("zeile");
        // E8 is -50 net, -59,50 gross, on 19 March (kVon + 18). The CSV line writes 59,50 on H,
        // the side opposite E7's S.
        QTest::newRow("DATEV-CSV") << QStringLiteral("DATEVCSV")
                                   << datevCsvBuchung("59,50", "H", "10001", "8400", "19032024", "E8", "Storno Salbe");
        QTest::newRow("GRIPS") << QStringLiteral("Grips")
                               << gripsBuchung("19.03.2024", "Storno Salbe", "E8", "-59,50", "10001", "8400");
    }
    void negativerBetrag()
    {
        QFETCH(QString, system);
        QFETCH(QByteArray, zeile);
        // E8 is added beside the fixture's E7 and A1001, so its line is looked for anywhere in the
        // file.
        schreibeKasse(3, 0, QStringLiteral("E8"), -50, 1, 45370, -1, QStringLiteral("Storno Salbe"));
        const TFiBuErgebnis r = lauf(system);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        const QString datei = system == QLatin1String("DATEVCSV") ? datevOrdner() + QStringLiteral("/buchung.csv") : sGripsBuchungen;
        // A CRLF on both sides means the line is neither the first nor the last in the file. That
        // holds because the invoices come first and E8, dated 19 March, sorts before A1001 of 20
        // March.
        QVERIFY2(lies(datei).contains("\r\n" + zeile + "\r\n"), lies(datei).constData());
    }

    void gripsDateien()
    {
        const TFiBuErgebnis r = lauf(QStringLiteral("Grips"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // No header, six lines of 15 fields in the same order as the CSV, with comma amounts and
        // DD.MM.YYYY dates. With RechNrAlpha 0, only '#' leaves the receipt number.
        QCOMPARE(lies(sGripsBuchungen),
                 zeilen({gripsBuchung("05.03.2024", "Hufbeschlag M\xe4rz", "RE10001", "119,00", "10001", "8400"),
                         gripsBuchung("10.03.2024", "Meier", "RE10002", "119,00", "10002", "8400"),
                         gripsBuchung("10.03.2024", "Meier", "RE10002", "53,50", "10002", "8300"),
                         // The whole receipt number and the text's brackets stay; quotes and ";" never.
                         gripsBuchung("15.03.2024", "Beschlag vorn [neu]", "RE-2024/0003X", "238,00", "10001", "8401"),
                         gripsBuchung("15.03.2024", "Barverkauf Salbe", "E7", "59,50", "10001", "8400"),
                         gripsBuchung("20.03.2024", "Schmiedebedarf GmbH, Lager Nor", "A1001", "23,80", "70001", "1600")}));
        // Only the customer not yet handed over becomes a cost centre; a second run writes none.
        QCOMPARE(lies(sGripsKostenstellen), zeilen({"10001;M\xfcller, Anna;;"}));
        // The run marks customer 1 as handed over, and that mark is what keeps a second run from
        // writing the cost centre again.
        QCOMPARE(marke("besitzer", 1, QStringLiteral("fibu")), 1);
    }

    void banana()
    {
        // The list has Feld4 with an empty title, Feld6 with an empty type and Feld7 after it. The
        // five columns of the expected file show that neither Feld6 nor Feld7 gives a column.
        schreibeText(bananaSpaltenDatei(),
                     "[Feld1]\r\nTyp=DATUM\r\nExTitel=Date\r\n[Feld2]\r\nTyp=BELEGNR\r\nExTitel=Doc\r\n"
                     "[Feld3]\r\nTyp=BETRAG_E\r\nExTitel=Income\r\n[Feld4]\r\nTyp=BETRAG_A\r\nExTitel=\r\n"
                     "[Feld5]\r\nTyp=MWST_CODE\r\nExTitel=VatCode\r\n[Feld6]\r\nTyp=\r\n[Feld7]\r\nTyp=MWST\r\n");
        const TFiBuErgebnis r = lauf(QStringLiteral("Banana"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // Each income amount goes into the BETRAG_E column and the expense A1001 into BETRAG_A, so
        // in each line one of the two stays empty.
        QCOMPARE(r.anzahl, 6);
        // One column per entry in the header and in every line, an empty title included.
        QCOMPARE(lies(sBananaBuchungen), zeilen({"Date\tDoc\tIncome\t\tVatCode",
                                                 "2024-03-05\tRE10001\t119,00\t\tV190",
                                                 "2024-03-10\tRE10002\t119,00\t\tV190",
                                                 "2024-03-10\tRE10002\t53,50\t\tV70",
                                                 "2024-03-15\tRE-2024/0003X\t238,00\t\tV190",
                                                 "2024-03-15\tE7\t59,50\t\tV190",
                                                 "2024-03-20\tA1001\t\t23,80\tM190"}));
    }

    // A column list that names a type the writer does not know stops the
    // run with a message naming it: beside the list no file is written and
    // no record is marked.
    // Banana's header has a field for every column, an empty title too, so
    // each title stands over its column.
    void bananaKopfJeSpalte()
    {
        // bananaKopf is called on a list directly, without a run. The null title of the second
        // column still gives its own empty field between the two tabs.
        const QList<TFlexFibuSpalte> spalten{{QStringLiteral("DATUM"), QStringLiteral("Date")},
                                             {QStringLiteral("BELEGNR"), QString()},
                                             {QStringLiteral("BETRAG_E"), QStringLiteral("Income")}};
        QCOMPARE(bananaKopf(spalten), QStringLiteral("Date\t\tIncome"));
    }

    void unbekannterSpaltentyp_data()
    {
        QTest::addColumn<QString>("system");
        QTest::newRow("Banana") << "Banana";
        QTest::newRow("FlexFibu") << "FlexFibu";
    }
    void unbekannterSpaltentyp()
    {
        QFETCH(QString, system);
        // Each target reads its own column list file, so only that file gets the unknown type
        // WAEHRUNG in Feld2.
        const QString spalten = system == QLatin1String("Banana") ? bananaSpaltenDatei() : flexFibuSpaltenDatei();
        schreibeText(spalten, "[Feld1]\r\nTyp=DATUM\r\n[Feld2]\r\nTyp=WAEHRUNG\r\n");
        const TFiBuErgebnis r = lauf(system);
        QVERIFY(!r.ok);
        QVERIFY2(r.meldung.startsWith(QStringLiteral("Unbekannter Spaltentyp \"WAEHRUNG\" in [Feld2]")), qPrintable(r.meldung));
        // After the failure the list's folder holds only the list itself: no booking file and no
        // temporary file beside it.
        QCOMPARE(QDir(QFileInfo(spalten).path()).entryList(QDir::Files), QStringList{QFileInfo(spalten).fileName()});
        QVERIFY(!QFileInfo::exists(sBananaBuchungen));
        QCOMPARE(auftragsMarken(), (QList<int>{0, 0, 0}));
    }

    void flexFibu()
    {
        // Feld9's type "-" gives an empty column, so every line ends in two ';'. SPLITANFKZ and
        // SPLITENDKZ give the Ja/Nein columns.
        schreibeText(flexFibuSpaltenDatei(),
                     "[Feld1]\r\nTyp=DATUM\r\n[Feld2]\r\nTyp=BELEGNR\r\n[Feld3]\r\nTyp=KONTO_SOLL\r\n"
                     "[Feld4]\r\nTyp=KONTO_HABEN\r\n[Feld5]\r\nTyp=BETRAG\r\n[Feld6]\r\nTyp=MWST\r\n"
                     "[Feld7]\r\nTyp=SPLITANFKZ\r\n[Feld8]\r\nTyp=SPLITENDKZ\r\n[Feld9]\r\nTyp=-\r\n");
        // A Swiss customer's invoice at 0 % on the automatic account.
        schreibe(db(), QStringLiteral("auftrag"),
                 QString::fromLatin1("id,auftragsnr,rechnungsnr,auftragstyp,besitzerindex,mwst,abgerechnet,abgerechnetam,"
                                     "termin,nkonto,papierkorb,nfibu,waehrung,skonto,davonbezahlt").split(QLatin1Char(',')),
                 {4, QStringLiteral("AUF4"), QStringLiteral("RE10004"), 10, 2, 0, -1, 45370, 45370, -1, 0, 0, 1, 0, 0});
        // Order 4 is 80 at 0 % for customer 2 on 19 March. Its automatic account is 4120, while
        // the 19 % and 7 % lines go to 4400.
        schreibePosten(db(), 401, 4, 1, 80, 0);
        const TFiBuErgebnis r = lauf(QStringLiteral("FlexFibu"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // The file is named by the options' period text, with the umlaut and the apostrophe kept.
        QCOMPARE(r.datei, flexFibuOrdner() + QStringLiteral("/Mär.'24.csv"));
        // Invoices come before cash entries whatever their dates: RE10004 of 19 March precedes E7
        // of 15 March.
        QCOMPARE(lies(r.datei),
                 zeilen({"05.03.2024;RE10001;1800;4400;119,00;19,0;Ja;Nein;;",
                         "10.03.2024;RE10002;1800;4400;119,00;19,0;Ja;Nein;;",
                         "10.03.2024;RE10002;1800;4400;53,50;7,0;Ja;Nein;;",
                         "15.03.2024;RE-2024/0003X;1800;8401;238,00;19,0;Nein;Nein;;",
                         "19.03.2024;RE10004;1800;4120;80,00;0,0;Nein;Nein;;",
                         "15.03.2024;E7;1800;4400;59,50;19,0;Ja;Nein;;",
                         "20.03.2024;A1001;5400;1800;23,80;19,0;Ja;Nein;;"}));
    }

    // A payment's line carries no VAT: RE10001, paid on 25 March with 2 %
    // discount (116,62 on account 1210), written again with all invoices of
    // March. The VAT of the whole file is the invoices' VAT, 79,50.
    void zahlungOhneMwSt_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QByteArray>("spalten");
        QTest::addColumn<QByteArray>("zahlung");
        // The payment line leaves rate, code and VAT amount empty; those are the three tabs after
        // 116,62.
        QTest::newRow("Banana") << QStringLiteral("Banana")
                                << QByteArray("[Feld1]\r\nTyp=DATUM\r\nExTitel=Date\r\n[Feld2]\r\nTyp=BELEGNR\r\nExTitel=Doc\r\n"
                                              "[Feld3]\r\nTyp=BETRAG_E\r\nExTitel=Income\r\n"
                                              "[Feld4]\r\nTyp=MWST\r\nExTitel=VatRate\r\n"
                                              "[Feld5]\r\nTyp=MWST_CODE\r\nExTitel=VatCode\r\n"
                                              "[Feld6]\r\nTyp=MWST_SUMME\r\nExTitel=VatAmount\r\n")
                                << QByteArray("2024-03-25\tRE10001\t116,62\t\t\t");
        // The payment debits 1210 against customer 10001 and leaves the rate empty, so the loop
        // below adds no VAT for it.
        QTest::newRow("FlexFibu") << QStringLiteral("FlexFibu")
                                  << QByteArray("[Feld1]\r\nTyp=DATUM\r\n[Feld2]\r\nTyp=BELEGNR\r\n[Feld3]\r\nTyp=KONTO_SOLL\r\n"
                                                "[Feld4]\r\nTyp=KONTO_HABEN\r\n[Feld5]\r\nTyp=BETRAG\r\n"
                                                "[Feld6]\r\nTyp=MWST\r\n[Feld7]\r\nTyp=SPLITANFKZ\r\n")
                                  << QByteArray("25.03.2024;RE10001;1210;10001;116,62;;Nein;");
    }
    void zahlungOhneMwSt()
    {
        QFETCH(QString, system);
        QFETCH(QByteArray, spalten);
        QFETCH(QByteArray, zahlung);
        const bool banana = system == QLatin1String("Banana");
        schreibeText(banana ? bananaSpaltenDatei() : flexFibuSpaltenDatei(), spalten);
        // Payments go out and the cash book does not, so the file holds only invoice lines and the
        // payment.
        OPOSInFiBu = 1;
        KasseInFiBu = 0;
        // The first run marks the invoices; only after that does the payment of RE10001 go out.
        QVERIFY(lauf(system).ok);
        // 119,00 less the discount 2,38 gives the 116,62 received, booked on 1210 on 25 March.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt=-1, bezahltam=45376, davonbezahlt=116.62, skonto=2.38, "
                                         "nkonto2=1210 WHERE id=1"));
        // Written again with erneut, the run takes the four March invoice lines as well as the new
        // payment, 5 lines in all.
        const TFiBuErgebnis r = lauf(system, true);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        QList<QByteArray> z = lies(r.datei).split('\n');
        z.removeLast();
        if (banana) z.removeFirst();
        QCOMPARE(z.size(), 5);
        // chopped(1) drops the CR that the split at '\n' left on the line.
        QCOMPARE(z.last().chopped(1), zahlung);
        // The VAT a program books from the file: Banana's VAT amount; FlexFibu's
        // gross at its rate.
        TCent mwst = 0;
        // The decimal comma is turned into a point before the text becomes a number of cents; an
        // empty field reads as 0.
        const auto betrag = [](const QByteArray& text) { return inCent(QString::fromLatin1(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()); };
        for (const QByteArray& zeile : std::as_const(z)) {
            const QList<QByteArray> f = zeile.chopped(1).split(banana ? '\t' : ';');
            if (banana) {
                // The VAT amount is the sixth field; the payment's empty field adds 0.
                mwst += betrag(f[5]);
            } else if (!f[5].isEmpty()) {
                const TCent brutto = betrag(f[4]);
                // Gross less gross / (1 + rate). The field 19,0 reads as 1900 cents, hence the
                // division by 10000: for 119,00 this gives 11900 − 10000 = 1900.
                mwst += brutto - inCent(ausCent(brutto) / (1 + betrag(f[5]) / 10000.0));
            }
        }
        TCent rechnungen = 0;
        for (const qint64 id : {1, 2, 3}) rechnungen += berechneAuftragsSummen(db(), id).mwstSumme;
        // 19,00 + 19,00 + 3,50 + 38,00 = 79,50. The file must carry exactly this, so the payment
        // line may add nothing.
        QCOMPARE(rechnungen, TCent(7950));
        QCOMPARE(mwst, rechnungen);
    }

    // A company keeping its books in francs (the base currency, 1,60 to the
    // euro): the euro invoice RE10001 (119,00, 2 % discount) and the euro
    // cash income E7 (59,50) are written in francs, and where a format names
    // the currency it names the francs. An order of the main currency stays
    // as it is.
    void zweiteWaehrung_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QByteArray>("spalten");
        QTest::addColumn<QList<QByteArray>>("erwartet");
        // At 1,60 francs to the euro, RE10001 gives 119,00 × 1,6 = 190,40, and 2 % of that, 3,808,
        // is written 381. E7 gives 59,50 × 1,6 = 95,20. RE10004 is in the main currency and stays
        // 119,00.
        QTest::newRow("DATEV") << QStringLiteral("DATEV") << QByteArray()
                               << QList<QByteArray>{"+19040;;8400;RE10001;;0503;10001;;;;381;Hufbeschlag M\xe4rz;;;CHF;;;",
                                                    "+11900;;8400;RE10004;;1903;10001;;;;;M\xfcller, Anna;;;CHF;;;",
                                                    "+9520;;8400;E7;;1503;10001;;;;;Barverkauf Salbe;;;CHF;;;"};
        QTest::newRow("DATEVCSV")
            << QStringLiteral("DATEVCSV") << QByteArray()
            << QList<QByteArray>{
                   datevCsvBuchung("190,40", "S", "10001", "8400", "05032024", "RE10001", "Hufbeschlag M\xe4rz", "CHF"),
                   datevCsvBuchung("119,00", "S", "10001", "8400", "19032024", "RE10004", "M\xfcller, Anna", "CHF"),
                   datevCsvBuchung("95,20", "S", "10001", "8400", "15032024", "E7", "Barverkauf Salbe", "CHF")};
        QTest::newRow("Grips") << QStringLiteral("Grips") << QByteArray()
                               << QList<QByteArray>{
                                      gripsBuchung("05.03.2024", "Hufbeschlag M\xe4rz", "RE10001", "190,40", "10001", "8400"),
                                      gripsBuchung("19.03.2024", "M\xfcller, Anna", "RE10004", "119,00", "10001", "8400"),
                                      gripsBuchung("15.03.2024", "Barverkauf Salbe", "E7", "95,20", "10001", "8400")};
        QTest::newRow("Banana") << QStringLiteral("Banana")
                                << QByteArray("[Feld1]\r\nTyp=DATUM\r\nExTitel=Date\r\n[Feld2]\r\nTyp=BELEGNR\r\nExTitel=Doc\r\n"
                                              "[Feld3]\r\nTyp=BETRAG_E\r\nExTitel=Income\r\n"
                                              "[Feld4]\r\nTyp=MWST_SUMME\r\nExTitel=VatAmount\r\n")
                                << QList<QByteArray>{"2024-03-05\tRE10001\t190,40\t30,40", "2024-03-19\tRE10004\t119,00\t19,00",
                                                     "2024-03-15\tE7\t95,20\t15,20"};
        QTest::newRow("FlexFibu") << QStringLiteral("FlexFibu")
                                  << QByteArray("[Feld1]\r\nTyp=DATUM\r\n[Feld2]\r\nTyp=BELEGNR\r\n[Feld3]\r\nTyp=BETRAG\r\n"
                                                "[Feld4]\r\nTyp=MWST\r\n")
                                  << QList<QByteArray>{"05.03.2024;RE10001;190,40;19,0;", "19.03.2024;RE10004;119,00;19,0;",
                                                       "15.03.2024;E7;95,20;19,0;"};
    }
    void zweiteWaehrung()
    {
        QFETCH(QString, system);
        QFETCH(QByteArray, spalten);
        QFETCH(QList<QByteArray>, erwartet);
        // The company switches to francs before the run. init sets euro again for the next slot,
        // since nothing here restores these globals.
        Hauptwaehrung = 0;
        Basiswaehrung = QStringLiteral("CHF");
        sWaehrungText = QStringLiteral("CHF");
        Eurofaktor1 = 1.6;
        // RE10004 has waehrung 0 and account 8400, for customer 1 on 19 March and without a text,
        // so its lines take the customer's name.
        schreibe(db(), QStringLiteral("auftrag"),
                 QString::fromLatin1("id,auftragsnr,rechnungsnr,auftragstyp,besitzerindex,mwst,abgerechnet,abgerechnetam,"
                                     "termin,nkonto,papierkorb,nfibu,waehrung,skonto,davonbezahlt").split(QLatin1Char(',')),
                 {4, QStringLiteral("AUF4"), QStringLiteral("RE10004"), 10, 1, 0, -1, 45370, 45370, 8400, 0, 0, 0, 0, 0});
        schreibePosten(db(), 401, 4, 1, 100, 19);
        // Only the column-list targets need a list, and only the converter target needs its
        // converter installed.
        if (system == QLatin1String("Banana")) schreibeText(bananaSpaltenDatei(), spalten);
        if (system == QLatin1String("FlexFibu")) schreibeText(flexFibuSpaltenDatei(), spalten);
        if (system == QLatin1String("DATEV")) installiereKonverter();
        const TFiBuErgebnis r = lauf(system);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // The converter target's lines are read from the run folder; the other targets name their
        // file in r.datei.
        const QString datei = system == QLatin1String("DATEV") ? r.laufVerz + QStringLiteral("/buchung.txt") : r.datei;
        QList<QByteArray> z = lies(datei).split('\n');
        for (QByteArray& zeile : z) zeile.chop(1);
        // Each expected line must appear; other lines of the file, such as RE10002's, are not
        // compared.
        for (const QByteArray& zeile : erwartet) QVERIFY2(z.contains(zeile), zeile.constData());
    }

    // The currency field comes from the run's own settings, never from what
    // else the program happened to load: a caller that has not loaded the
    // settings (a command-line run) writes its files with the currency they
    // were set up with, and a run set up for francs writes francs.
    void waehrungDesLaufs_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("waehrung");
        QTest::addColumn<QByteArray>("erwartet");
        // feld is the 0-based index after splitting at ';': the currency is field 14 in a
        // converter line and field 2, quoted, in a CSV line.
        QTest::newRow("DATEV, aus den Einstellungen") << QStringLiteral("DATEV") << 14 << QString() << QByteArray("EUR");
        QTest::newRow("DATEV, Franken") << QStringLiteral("DATEV") << 14 << QStringLiteral("CHF") << QByteArray("CHF");
        QTest::newRow("DATEV-CSV, aus den Einstellungen") << QStringLiteral("DATEVCSV") << 2 << QString()
                                                          << QByteArray("\"EUR\"");
        QTest::newRow("DATEV-CSV, Franken") << QStringLiteral("DATEVCSV") << 2 << QStringLiteral("CHF")
                                            << QByteArray("\"CHF\"");
    }
    void waehrungDesLaufs()
    {
        QFETCH(QString, system);
        QFETCH(int, feld);
        QFETCH(QString, waehrung);
        QFETCH(QByteArray, erwartet);
        if (system == QLatin1String("DATEV")) installiereKonverter();
        TFiBuEinstellungen e = einstellungen(system);
        // An empty data value keeps the currency fiBuEinstellungen put into the settings; a given
        // value replaces it.
        if (!waehrung.isEmpty()) e.waehrung = waehrung;
        // The global currency text is emptied for the run and restored by the scope guard even
        // when a check returns early, so a line can take its currency only from e.
        const QString geladen = std::exchange(sWaehrungText, QString());
        const auto zurueck = qScopeGuard([geladen] { sWaehrungText = geladen; });
        const TFiBuErgebnis r = exportiereFiBu(db(), soll(), false, e);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        QList<QByteArray> z = lies(system == QLatin1String("DATEV") ? r.laufVerz + QStringLiteral("/buchung.txt") : r.datei)
                                  .split('\n');
        z.removeLast();
        if (system == QLatin1String("DATEVCSV")) z.removeFirst();
        QVERIFY(!z.isEmpty());
        // Every line, invoices and cash entries alike, must carry the same currency.
        for (const QByteArray& zeile : std::as_const(z)) QCOMPARE(zeile.split(';').value(feld), erwartet);
    }

    // A euro invoice of 119,04 (1 × 100,03 at 19 %) paid with 2 % discount
    // (2,38, payment 116,66) by a company keeping its books in francs (1,60
    // to the euro): invoice 190,46 and payment 186,66 are converted each on
    // its own, so the discount is their difference, 3,80, and the debtor
    // closes to the cent (2 % of the converted invoice would be 3,81).
    void zweiteWaehrungSkonto()
    {
        // Worked numbers: 100,03 × 1,19 = 119,0357, so 119,04 euro; × 1,6 = 190,464, so 190,46
        // francs. The payment 116,66 × 1,6 = 186,656, so 186,66, and 190,46 − 186,66 = 3,80.
        Hauptwaehrung = 0;
        Basiswaehrung = QStringLiteral("CHF");
        sWaehrungText = QStringLiteral("CHF");
        Eurofaktor1 = 1.6;
        // Payments on, cash off, so these runs write invoices and payments only.
        OPOSInFiBu = 1;
        KasseInFiBu = 0;
        schreibe(db(), QStringLiteral("auftrag"),
                 QString::fromLatin1("id,auftragsnr,rechnungsnr,auftragstyp,besitzerindex,mwst,abgerechnet,abgerechnetam,"
                                     "termin,nkonto,papierkorb,nfibu,waehrung,skontoprozent,skonto,bezahlt,bezahltam,"
                                     "davonbezahlt,nkonto2").split(QLatin1Char(',')),
                 {4, QStringLiteral("AUF4"), QStringLiteral("RE10004"), 10, 1, 0, -1, 45370, 45370, 8400, 0, 0, 1, 2, 2.38,
                  -1, 45376, 116.66, 1210});
        schreibePosten(db(), 401, 4, 1, 100.03, 19);
        installiereKonverter();
        // The invoice goes with the first run, its payment with the next.
        const auto zeileVonRE10004 = [this] {
            // Each call is a full converter run. It returns the last line whose field 3 is
            // RE10004, or an empty list; a failing run only warns, so the checks below show what
            // is missing.
            const TFiBuErgebnis r = lauf(QStringLiteral("DATEV"));
            QList<QByteArray> gefunden;
            if (!r.ok) qWarning("%s", qPrintable(r.meldung));
            for (const QByteArray& zeile : lies(r.laufVerz + QStringLiteral("/buchung.txt")).split('\n'))
                if (zeile.split(';').value(3) == "RE10004") gefunden = zeile.split(';');
            return gefunden;
        };
        // The order of the calls matters: the first run hands over the invoice and marks it, so
        // the second, plain run finds only the payment.
        const QList<QByteArray> rechnung = zeileVonRE10004();
        const QList<QByteArray> zahlung = zeileVonRE10004();
        QCOMPARE(rechnung.value(0), QByteArray("+19046"));
        // Field 10 is the discount in cents, 380: the difference of the two converted amounts, not
        // 2 % of 190,46.
        QCOMPARE(rechnung.value(10), QByteArray("380"));
        QCOMPARE(rechnung.value(14), QByteArray("CHF"));
        QVERIFY(!zahlung.isEmpty());
        // mid(1) drops the sign, so only the amount in cents is compared.
        QCOMPARE(zahlung.value(0).mid(1), QByteArray("18666"));
    }

    // ---- One table of posting cases per writer ----------------------------------------
    // Every column that books: the accounts of both sides, amount, date and
    // receipt field (cut to 12 before it is cleaned where the target takes 12).

    void faelleDatevKonverter_data()
    {
        // amount; counter account; receipt field 12; date; account; discount; text
        faelle({"+11900;;8400;2025/0002;;0204;10001;;;;;Hufbeschlag April;;;EUR;;;",
                "+3200;;8401;-2025-0007;;0504;10002;;;;064;Meier;;;EUR;;;",
                "-29750;;70001;-77;;1004;1000;;;;;Eisen ? f\xfcr ?ukasz;;;EUR;;;",
                "+050;;8400;12;;1204;10002;;;;;Salbe;;;EUR;;;"});
    }
    // The expense A-77 is 250 × 1,19 = 297,50, written with a minus as -29750 against the supplier
    // 70001, and its receipt field is "-77" once the letter is removed.
    void faelleDatevKonverter()
    {
        // The converter must be installed before the run; without it the run stops as
        // fehlendeKonverterDateien shows.
        installiereKonverter();
        pruefeFall(QStringLiteral("DATEV"));
    }

    void faelleDatevCsv_data()
    {
        // The receipt field is cut to 12 characters and then cleaned: RE-2025-0007-XYZ becomes
        // RE-2025-0007, then -2025-0007. Field 13 stays empty, even in the case with the 2 %
        // discount.
        faelle({datevCsvBuchung("119,00", "S", "10001", "8400", "02042024", "2025/0002", "Hufbeschlag April"),
                datevCsvBuchung("32,00", "S", "10002", "8401", "05042024", "-2025-0007", "Meier"),
                datevCsvBuchung("297,50", "H", "1000", "70001", "10042024", "-77", "Eisen ? f\xfcr ?ukasz"),
                datevCsvBuchung("0,50", "S", "10002", "8400", "12042024", "12", "Salbe")});
    }
    void faelleDatevCsv() { pruefeFall(QStringLiteral("DATEVCSV")); }

    // Here the whole receipt number is used, with letters and '#' removed: RE-2025-0007-XYZ
    // becomes -2025-0007-. The expense's amount, 297,50, has no minus, and the person 70001 comes
    // before the account 1000.
    void faelleGrips_data()
    {
        // date; text; receipt field (whole); amount; person; account
        faelle({gripsBuchung("02.04.2024", "Hufbeschlag April", "2025/0002-", "119,00", "10001", "8400"),
                gripsBuchung("05.04.2024", "Meier", "-2025-0007-", "32,00", "10002", "8401"),
                gripsBuchung("10.04.2024", "Eisen ? f\xfcr ?ukasz", "-77", "297,50", "70001", "1000"),
                gripsBuchung("12.04.2024", "Salbe", "12", "0,50", "10002", "8400")});
    }
    void faelleGrips() { pruefeFall(QStringLiteral("Grips")); }

    // In all four lines the debit and credit columns hold the same person and account as the
    // KRED_DEB_ITOR and KONTO columns, the expense included.
    void faelleBanana_data()
    {
        // date, receipt, text, debit, credit, person, account, income, expense, VAT code
        faelle({"2024-04-02\t2025/0002-\tHufbeschlag April\t10001\t8400\t10001\t8400\t119,00\t\tV190",
                "2024-04-05\t-2025-0007-\tMeier\t10002\t8401\t10002\t8401\t32,00\t\tV190",
                "2024-04-10\t-77\tEisen ? f\xfcr ?ukasz\t70001\t1000\t70001\t1000\t\t297,50\tM190",
                "2024-04-12\t12\tSalbe\t10002\t8400\t10002\t8400\t0,50\t\tV190"});
    }
    void faelleBanana()
    {
        // The list names ten columns, so every expected line has ten tab-separated fields, with
        // either the income or the expense field empty.
        schreibeText(bananaSpaltenDatei(),
                     "[Feld1]\r\nTyp=DATUM\r\nExTitel=Date\r\n[Feld2]\r\nTyp=BELEGNR\r\nExTitel=Doc\r\n"
                     "[Feld3]\r\nTyp=BUCHUNGSTEXT\r\nExTitel=Description\r\n"
                     "[Feld4]\r\nTyp=KONTO_SOLL\r\nExTitel=AccountDebit\r\n[Feld5]\r\nTyp=KONTO_HABEN\r\nExTitel=AccountCredit\r\n"
                     "[Feld6]\r\nTyp=KRED_DEB_ITOR\r\nExTitel=Person\r\n[Feld7]\r\nTyp=KONTO\r\nExTitel=Account\r\n"
                     "[Feld8]\r\nTyp=BETRAG_E\r\nExTitel=Income\r\n[Feld9]\r\nTyp=BETRAG_A\r\nExTitel=Expenses\r\n"
                     "[Feld10]\r\nTyp=MWST_CODE\r\nExTitel=VatCode\r\n");
        pruefeFall(QStringLiteral("Banana"));
    }

    void faelleFlexFibu_data()
    {
        // Invoices and income book 1800 against 4400 on the automatic account, and a set 8401
        // stays. The expense books 1000 against 1800.
        faelle({"02.04.2024;2025/0002-;Hufbeschlag April;1800;4400;119,00;19,0;",
                "05.04.2024;-2025-0007-;Meier;1800;8401;32,00;19,0;",
                "10.04.2024;-77;Eisen ? f\xfcr ?ukasz;1000;1800;297,50;19,0;",
                "12.04.2024;12;Salbe;1800;4400;0,50;19,0;"});
    }
    void faelleFlexFibu()
    {
        schreibeText(flexFibuSpaltenDatei(),
                     "[Feld1]\r\nTyp=DATUM\r\n[Feld2]\r\nTyp=BELEGNR\r\n[Feld3]\r\nTyp=BUCHUNGSTEXT\r\n"
                     "[Feld4]\r\nTyp=KONTO_SOLL\r\n[Feld5]\r\nTyp=KONTO_HABEN\r\n[Feld6]\r\nTyp=BETRAG\r\n"
                     "[Feld7]\r\nTyp=MWST\r\n");
        pruefeFall(QStringLiteral("FlexFibu"));
    }

    // A billed order without lines has nothing to book: the run leaves it
    // out unmarked and says so.
    void auftragOhnePosten()
    {
        // Order 4 gets no line from schreibePosten: it is billed, in the period and unmarked, yet
        // has nothing to book.
        schreibe(db(), QStringLiteral("auftrag"),
                 QString::fromLatin1("id,auftragsnr,rechnungsnr,auftragstyp,besitzerindex,mwst,abgerechnet,abgerechnetam,"
                                     "termin,nkonto,papierkorb,nfibu,waehrung,skonto,davonbezahlt").split(QLatin1Char(',')),
                 {4, QStringLiteral("AUF4"), QStringLiteral("RE10004"), 10, 1, 0, -1, 45370, 45370, 8400, 0, 0, 1, 0, 0});
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEVCSV"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // The six fixture lines go out as usual; the order without lines only raises ohnePosten.
        QCOMPARE(r.anzahl, 6);
        QCOMPARE(r.ohnePosten, 1);
        QCOMPARE(marke("auftrag", 4), 0);
        QVERIFY(!lies(r.datei).contains("RE10004"));
    }

    void datevKonverter()
    {
        installiereKonverter();
        // Datentraegernr 6 in the ini makes this run's medium 7, and SelfId reaches the converter
        // as its ID-Nummer.
        schreibeText(datevIni(), "[Allgemein]\r\nDatentraegernr=6\r\nSelfId=4711\r\n");
        // A changed customer whose name needs a second line, without number.
        schreibe(db(), QStringLiteral("besitzer"),
                 QString::fromLatin1("id,name,debitornr,plz,ort,strasse,fibu").split(QLatin1Char(',')),
                 {3, QStringLiteral("Reit- und Fahrverein Sonnental Hufschmiede eV"), 0, QStringLiteral("1"),
                  QStringLiteral("Tal"), QStringLiteral("Weg 1"), -1});
        // Customer 3 has debitornr 0, fibu -1 and a name of 45 characters. Its record is split
        // after the 40th character, "Reit- und Fahrverein Sonnental Hufschmie", with the rest "de
        // eV" in a record of its own.
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEV"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // 6 + 1: the number stored in the ini, plus one.
        QCOMPARE(r.datentraegerNr, 7);
        // Amounts in cents with a sign and dates as DDMM. The discount 238 (2 % of 119,00) appears
        // only on RE10001's line.
        QCOMPARE(lies(r.laufVerz + QStringLiteral("/buchung.txt")),
                 zeilen({"+11900;;8400;RE10001;;0503;10001;;;;238;Hufbeschlag M\xe4rz;;;EUR;;;",
                         "+11900;;8400;RE10002;;1003;10002;;;;;Meier;;;EUR;;;",
                         "+5350;;8300;RE10002;;1003;10002;;;;;Meier;;;EUR;;;",
                         "+23800;;8401;RE-2024/0003;;1503;10001;;;;;Beschlag vorn neu;;;EUR;;;",
                         "+5950;;8400;E7;;1503;10001;;;;;Barverkauf Salbe;;;EUR;;;",
                         "-2380;;70001;A1001;;2003;1600;;;;;Schmiedebedarf GmbH, Lager Nor;;;EUR;;;"}));
        // Customer 2 was handed over before and stays out.
        QCOMPARE(lies(r.laufVerz + QStringLiteral("/deb_kred.txt")),
                 zeilen({"101;1;", "102;10001;", "103;M\xfcller, Anna;", "106;12345;", "107;Hufingen;",
                         "108;Hauptstra\xdf" "e 1;",
                         "101;2;", "103;Reit- und Fahrverein Sonnental Hufschmie;", "106;1;", "107;Tal;", "108;Weg 1;",
                         "203;de eV;",
                         "101;2;", "102;70001;", "103;Schmiedebedarf GmbH, Lager Nord;", "106;54321;",
                         "107;Eisenstadt;", "108;Ambossweg 3;"}));
        // The converter's inputs and results end up in the run folder: EV01, both ED files and the
        // protocol.
        for (const char* name : {"EV01", "ED00001", "ED00002", "Damo32.prt"})
            QVERIFY2(QFileInfo::exists(r.laufVerz + QLatin1Char('/') + QLatin1String(name)), name);
        // The converter's inputs and results leave the DATEV folder.
        for (const char* name : {"EV01", "ED00001", "ED00002", "buchung.txt", "deb_kred.txt"})
            QVERIFY2(!QFileInfo::exists(datevOrdner() + QLatin1Char('/') + QLatin1String(name)), name);

        // The medium number reaches the converter's output ini in both record types, three digits
        // wide: "007".
        const TIniDatei output(datevOrdner() + QStringLiteral("/output32.ini"));
        QCOMPARE(output.liesText(QStringLiteral("Satzart-FBOP-Vollvorlauf-KNE"), QStringLiteral("Datentraegernummer")),
                 QStringLiteral("3,a,C'',M,J,\"007\",N"));
        QCOMPARE(output.liesText(QStringLiteral("Satzart-OPOS-Kurzvorlauf-KNE"), QStringLiteral("Datentraegernummer")),
                 QStringLiteral("3,a,C'',M,J,\"007\",N"));
        const TIniDatei damo(datevOrdner() + QStringLiteral("/Damo32.ini"));
        QCOMPARE(damo.liesText(QStringLiteral("Datev-Vorlauf"), QStringLiteral("Berater")), QStringLiteral("1234567"));
        // Datum-von and Datum-bis are kVon and kBis written as DDMMYY, and the fiscal year is the
        // year of the period.
        QCOMPARE(damo.liesText(QStringLiteral("Datev-Vorlauf"), QStringLiteral("Datum-von")), QStringLiteral("010324"));
        QCOMPARE(damo.liesText(QStringLiteral("Datev-Vorlauf"), QStringLiteral("Datum-bis")), QStringLiteral("310324"));
        QCOMPARE(damo.liesText(QStringLiteral("Datev-Vorlauf"), QStringLiteral("Wirtschaftsjahr")), QStringLiteral("2024"));
        QCOMPARE(damo.liesText(QStringLiteral("Einstellungen"), QStringLiteral("ID-Nummer")), QStringLiteral("4711"));
        const TIniDatei ini(datevIni());
        // The ini keeps the new number 7 and, under lauf7, the test clock's date, the six lines
        // and the run folder.
        QCOMPARE(ini.liesInt(QStringLiteral("Allgemein"), QStringLiteral("Datentraegernr"), -1), 7);
        QCOMPARE(ini.liesText(QStringLiteral("FiBu_Laeufe"), QStringLiteral("lauf7")), QStringLiteral("02.04.2024"));
        QCOMPARE(ini.liesInt(QStringLiteral("FiBu_Laeufe"), QStringLiteral("lauf7_anz"), 0), 6);
        QCOMPARE(ini.liesText(QStringLiteral("FiBu_Laeufe"), QStringLiteral("lauf7_verz")), r.laufVerz);
        QCOMPARE(marke("besitzer", 3, QStringLiteral("fibu")), 1);
    }

    // A data medium number that cannot be kept: the run fails with the
    // reason and marks nothing, for the next run would hand the same number
    // over again. Once the cause is mended, every run gets a number of its own.
    void datevNummerNichtGespeichert()
    {
        installiereKonverter();
        QFile liste(datevIni());
        // The ini is made one byte larger than the limit for settings files, and the run then
        // reports that it cannot be written.
        QVERIFY(liste.open(QIODevice::WriteOnly) && liste.resize(dateiGrenze(TDateiArt::Einstellungen) + 1));
        liste.close();
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEV"));
        QVERIFY(!r.ok);
        QVERIFY2(r.meldung.contains(QStringLiteral("%1 kann nicht geschrieben werden.").arg(datevIni())),
                 qPrintable(r.meldung));
        // Nothing is marked and no customer becomes handed over.
        QCOMPARE(auftragsMarken(), (QList<int>{0, 0, 0}));
        QCOMPARE(kassenMarken(), (QList<int>{0, 0}));
        QCOMPARE(marke("besitzer", 1, QStringLiteral("fibu")), 0);

        // A small ini again: the first run takes 7 and stores it, and the next run, written again
        // with erneut, takes 8.
        schreibeText(datevIni(), "[Allgemein]\r\nDatentraegernr=6\r\n");
        const TFiBuErgebnis erster = lauf(QStringLiteral("DATEV"));
        QVERIFY2(erster.ok, qPrintable(erster.meldung));
        QCOMPARE(erster.datentraegerNr, 7);
        const TFiBuErgebnis zweiter = lauf(QStringLiteral("DATEV"), true);
        QVERIFY2(zweiter.ok, qPrintable(zweiter.meldung));
        QCOMPARE(zweiter.datentraegerNr, 8);
    }

    // A new installation has no data-medium number yet: its first medium is 1.
    void datevErsterLauf()
    {
        installiereKonverter();
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEV"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // With no ini at all, a missing number counts as 0, so the first medium is 1.
        QCOMPARE(r.datentraegerNr, 1);
        // Without a producer number of its own the converter is told 0.
        QCOMPARE(TIniDatei(datevOrdner() + QStringLiteral("/Damo32.ini"))
                     .liesText(QStringLiteral("Einstellungen"), QStringLiteral("ID-Nummer")),
                 QStringLiteral("0"));
    }

    // Results an earlier converter left in the DATEV folder are no results
    // of this run: they are removed before it, and a run without master
    // data neither takes nor leaves an ED00002.
    void datevAlteErgebnisse()
    {
        installiereKonverter();
        // Every person is already marked, so the run has no master data: r.personen is 0, and no
        // deb_kred.txt or ED00002 is made.
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET fibu=1"));
        db().fuehreSqlAus(QStringLiteral("UPDATE lieferant SET fibu=1"));
        // Files from an earlier converter run, each holding "alt".
        schreibeText(datevOrdner() + QStringLiteral("/EV01"), "alt");
        schreibeText(datevOrdner() + QStringLiteral("/ED00002"), "alt");
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEV"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        QCOMPARE(r.personen, 0);
        // The run folder's EV01 holds what this run's converter wrote, not the "alt" left in the
        // DATEV folder before.
        QCOMPARE(lies(r.laufVerz + QStringLiteral("/EV01")), QByteArray("kopf\n"));
        QVERIFY(!QFileInfo::exists(r.laufVerz + QStringLiteral("/ED00002")));
        QVERIFY(!QFileInfo::exists(r.laufVerz + QStringLiteral("/deb_kred.txt")));
        // The old ED00002 is removed from the DATEV folder, not moved into the run folder.
        QVERIFY(!QFileInfo::exists(datevOrdner() + QStringLiteral("/ED00002")));
    }

    // A bookkeeping program the export does not know (a hand-edited ini):
    // the run says so and marks nothing.
    void unbekanntesFiBuProgramm()
    {
        // An unknown system name: the run stops with the message that no program is chosen, before
        // any file or mark.
        const TFiBuErgebnis r = lauf(QStringLiteral("Lexware"));
        QVERIFY(!r.ok);
        QCOMPARE(r.meldung, QStringLiteral("Kein FiBu-Programm gewählt."));
        QCOMPARE(auftragsMarken(), (QList<int>{0, 0, 0}));
        QCOMPARE(kassenMarken(), (QList<int>{0, 0}));
    }

    // A converter not installed: the run names what is missing, the
    // converter by its full path, and touches nothing.
    void fehlendeKonverterDateien()
    {
        // No installiereKonverter here, so the check of the converter's files fails before
        // anything is written.
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEV"));
        QVERIFY(!r.ok);
        // The executable is named by its full native path and the three ini files by name only,
        // each on a line of its own.
        QCOMPARE(r.meldung, QStringLiteral("Folgende Datei(en) fehlen:\n\n%1\nDamo32.ini\ninput32.ini\noutput32.ini\n\n"
                                           "Prüfen Sie die Installation!")
                                .arg(QDir::toNativeSeparators(datevOrdner() + QStringLiteral("/Damo32.exe"))));
        QCOMPARE(auftragsMarken(), (QList<int>{0, 0, 0}));
        QCOMPARE(marke("besitzer", 1, QStringLiteral("fibu")), 0);
    }

    // The converter's amounts and dates do not follow the computer's
    // regional settings: cents and DDMM as on a German computer.
    void datevOhneLaendereinstellung()
    {
        installiereKonverter();
        // The current format settings are saved, and the scope guard restores them even if a check
        // fails, so the US format does not reach later tests.
        const TFormatEinstellungen vorher = formatEinstellungen();
        const auto zurueck = qScopeGuard([&vorher] { uebernehmeFormatEinstellungen(vorher); });
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEV"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        const QList<QByteArray> z = lies(r.laufVerz + QStringLiteral("/buchung.txt")).split('\n');
        // Under the US format the first line still shows +11900 in cents and 0503 as day and
        // month.
        QCOMPARE(z.value(0), QByteArray("+11900;;8400;RE10001;;0503;10001;;;;238;Hufbeschlag M\xe4rz;;;EUR;;;\r"));
    }

    // The converter may be another program, anywhere, named by Konverter=;
    // the installation needs no self32.dll. The run folder is named by the
    // moment of the run, year first.
    void datevAndererKonverter()
    {
        installiereKonverter();
        // The executable is moved out of the DATEV folder to a path of its own.
        const QString programm = daten() + QStringLiteral("werkzeuge/konverter");
        QVERIFY(QDir().mkpath(daten() + QStringLiteral("werkzeuge")));
        QVERIFY(QFile::rename(datevOrdner() + QStringLiteral("/Damo32.exe"), programm));
        // self32.dll is absent after installiereKonverter, so the run below proves the converter
        // target works without it.
        QVERIFY(!QFileInfo::exists(datevOrdner() + QStringLiteral("/self32.dll")));
        // Before Konverter= is set, the moved executable is the only missing file, named at its
        // old place.
        QCOMPARE(fehlendeDatevDateien(), QStringList{datevOrdner() + QStringLiteral("/Damo32.exe")});
        schreibeText(datevIni(), "[Allgemein]\r\nKonverter=" + programm.toUtf8() + "\r\n");
        // Once Konverter= points at the moved program, no file is reported missing.
        QCOMPARE(fehlendeDatevDateien(), QStringList{});
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEV"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        QCOMPARE(QFileInfo(r.laufVerz).fileName(), QStringLiteral("2024-04-02_10.00.05"));
        for (const char* name : {"EV01", "ED00001", "ED00002", "Damo32.prt", "buchung.txt"})
            QVERIFY2(QFileInfo::exists(r.laufVerz + QLatin1Char('/') + QLatin1String(name)), name);
        // The run with the other converter marks the invoices as usual.
        QCOMPARE(auftragsMarken(), (QList<int>{1, 1, 1}));
    }

    // ---- Marks and the run as a whole ---------------------------------------------------

    void zahlungInSpaeteremLauf_data()
    {
        QTest::addColumn<int>("zahlungen");
        QTest::addColumn<QList<int>>("marken");
        // With payments handed over, RE10001's mark goes from 1 to 2 in the second run; without
        // them it stays 1 and the second run writes nothing.
        QTest::newRow("Zahlungseingänge übergeben") << 1 << QList<int>{2, 1, 1};
        QTest::newRow("ohne Zahlungseingänge") << 0 << QList<int>{1, 1, 1};
    }
    void zahlungInSpaeteremLauf()
    {
        QFETCH(int, zahlungen);
        QFETCH(QList<int>, marken);
        OPOSInFiBu = zahlungen;
        // RE10001 paid on 25 March with 2 % discount, no amount booked.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt=-1, bezahltam=45376, skonto=2.38, nkonto2=1210 WHERE id=1"));
        // The first run hands over the invoices only, although RE10001 is already paid; its
        // payment waits for the next run.
        QVERIFY(lauf(QStringLiteral("DATEVCSV")).ok);
        QCOMPARE(auftragsMarken(), (QList<int>{1, 1, 1}));
        // A plain second run: the invoices are all marked, so only the payment can be written.
        const TFiBuErgebnis zweiter = lauf(QStringLiteral("DATEVCSV"));
        QVERIFY(zweiter.ok);
        QCOMPARE(zweiter.anzahl, zahlungen);
        QCOMPARE(auftragsMarken(), marken);
        if (zahlungen) {
            // The amount received, on the credit side, dated by the payment, against its account.
            const QList<QByteArray> z = lies(datevOrdner() + QStringLiteral("/buchung.csv")).split('\n');
            // The first 38 bytes: 116,62 is 119,00 less the discount 2,38, since davonbezahlt
            // stays 0. Then the H side, customer 10001 against 1210, and the date 25 March, cut
            // off inside the year.
            QCOMPARE(z.value(1).left(38), QByteArray("116,62;\"H\";\"EUR\";;;;10001;1210;;250320"));
        }
    }

    // A payment goes out in the run of the period it was received in, once
    // its invoice went out, whatever period the invoice was billed in; a run
    // written again ("erneut") writes it again and keeps its mark.
    void zahlungImZeitraumIhresEingangs()
    {
        // Invoices and payments only, which keeps the April run to the single payment line.
        OPOSInFiBu = 1;
        KasseInFiBu = 0;
        QVERIFY(lauf(QStringLiteral("DATEVCSV")).ok);
        // RE10001 of 5 March, paid on 9 April.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt=-1, bezahltam=45391, nkonto2=1210 WHERE id=1"));
        // A March run does not write the April payment, and the marks stay at 1.
        QCOMPARE(lauf(QStringLiteral("DATEVCSV")).anzahl, 0);
        QCOMPARE(auftragsMarken(), (QList<int>{1, 1, 1}));
        // bezahltam 45391 is kAprilVon + 8, 9 April, inside this period.
        TFiBuEinstellungen april = fiBuEinstellungen(db(), kAprilVon, kAprilBis);
        april.system = QStringLiteral("DATEVCSV");
        // The plain run writes and marks the payment; the repeat with erneut writes the same line
        // again and leaves the mark at 2.
        for (const bool erneut : {false, true}) {
            const TFiBuErgebnis r = exportiereFiBu(db(), soll(), erneut, april);
            QVERIFY2(r.ok, qPrintable(r.meldung));
            QCOMPARE(r.anzahl, 1);
            // value(1) is the first line after the header; field 1 is the side and field 9 the
            // date.
            const QList<QByteArray> f = lies(r.datei).split('\n').value(1).split(';');
            QCOMPARE(f.value(1), QByteArray("\"H\""));
            QCOMPARE(f.value(9), QByteArray("09042024"));
            QCOMPARE(auftragsMarken(), (QList<int>{2, 1, 1}));
        }
        // Writing March again gives only the four invoice lines, and RE10001 keeps its payment
        // mark 2.
        QCOMPARE(lauf(QStringLiteral("DATEVCSV"), true).anzahl, 4);
        QCOMPARE(auftragsMarken(), (QList<int>{2, 1, 1}));
    }

    // A period of many orders: postings in the order of date and id, order
    // lines read alike for long runs of ids and for scattered ones, and
    // exactly the records written marked, whatever lies between their ids.
    void vieleAuftraegeMitLuecken()
    {
        // Orders 10 to 49 form one long run of ids: 40 invoices of 10 at 19 %, gross 11,90 each.
        for (int id = 10; id <= 49; ++id) {  // 19 March, one line each
            schreibeRechnung(id, 45370);
            schreibePosten(db(), id * 10, id, 1, 10, 19);
        }
        schreibePosten(db(), 305, 30, 1, 20, 7);  // a second rate, after the first
        // 45400 is after kBis, so order 55 is neither written nor marked.
        schreibeRechnung(55, 45400);  // April: not in the period
        schreibePosten(db(), 550, 55, 1, 10, 19);
        schreibeRechnung(60, 45352);  // 1 March, before every other
        schreibePosten(db(), 600, 60, 1, 10, 7);
        schreibePosten(db(), 601, 60, 1, 10, 19);
        // Order 61 shares 5 March with RE10001 (id 1) and comes after it, because on the same day
        // the lower id goes first.
        schreibeRechnung(61, 45356);  // 5 March, the day of RE10001
        schreibePosten(db(), 610, 61, 1, 10, 19);

        const TFiBuErgebnis r = lauf(QStringLiteral("DATEVCSV"));
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // 6 fixture lines, 40 invoices, the second line of order 30, both lines of order 60 and
        // one of order 61: 50 in all.
        QCOMPARE(r.anzahl, 6 + 40 + 1 + 2 + 1);
        QList<QByteArray> belege;
        QList<QByteArray> betraege;
        // mid(1) skips the header; the empty piece after the last CRLF has fewer than 11 fields
        // and is passed over.
        for (const QByteArray& zeile : lies(r.datei).split('\n').mid(1)) {
            const QList<QByteArray> f = zeile.split(';');
            if (f.size() < 11) continue;
            // Field 10 is the quoted receipt and field 0 the amount.
            belege << f[10];
            betraege << f[0];
        }
        QCOMPARE(belege.mid(0, 7), (QList<QByteArray>{"\"RE60\"", "\"RE60\"", "\"RE10001\"", "\"RE61\"",
                                                      "\"RE10002\"", "\"RE10002\"", "\"RE-2024/0003\""}));
        // RE60's lines in line order: 10 at 7 % is 10,70 and 10 at 19 % is 11,90.
        QCOMPARE(betraege.mid(0, 2), (QList<QByteArray>{"10,70", "11,90"}));
        QCOMPARE(belege.value(7), QByteArray("\"RE10\""));
        const qsizetype re30 = belege.indexOf("\"RE30\"");
        QCOMPARE(belege.value(re30 + 1), QByteArray("\"RE30\""));
        QCOMPARE(betraege.value(re30), QByteArray("11,90"));
        QCOMPARE(betraege.value(re30 + 1), QByteArray("21,40"));
        // The last invoice is RE49, followed by the two cash entries, which come after all
        // invoices.
        QCOMPARE(belege.mid(belege.size() - 3), (QList<QByteArray>{"\"RE49\"", "\"E7\"", "\"A1001\""}));

        // Ids at the ends of the runs and next to the gaps are marked alike; order 55, outside the
        // period, is not.
        for (const int id : {1, 2, 3, 10, 29, 30, 31, 49, 60, 61}) QCOMPARE(marke("auftrag", id), 1);
        QCOMPARE(marke("auftrag", 55), 0);
        QCOMPARE(kassenMarken(), (QList<int>{3, 4}));
    }

    void idLaeufe_data()
    {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QList<qint64>>("grenzen");  // von, bis of each run
        QTest::newRow("keine") << QList<qint64>{} << QList<qint64>{};
        QTest::newRow("eine") << QList<qint64>{7} << QList<qint64>{7, 7};
        // Sorted and without duplicates, 5 3 4 4 9 3 becomes 3 4 5 9: one run from 3 to 5 and one
        // of 9 alone.
        QTest::newRow("ungeordnet mit doppelten") << QList<qint64>{5, 3, 4, 4, 9, 3}
                                                  << QList<qint64>{3, 5, 9, 9};
        // Ids from two far-apart ranges give one run each, 1 to 3 and 10000001 to 10000002.
        QTest::newRow("Bereiche zweier Rechner") << QList<qint64>{10000002, 1, 2, 10000001, 3}
                                                 << QList<qint64>{1, 3, 10000001, 10000002};
    }
    void idLaeufe()
    {
        QFETCH(QList<qint64>, ids);
        QFETCH(QList<qint64>, grenzen);
        QList<qint64> ist;
        // ::idLaeufe names the free function, not this slot of the same name; each run appends its
        // two bounds in order.
        for (const TIdLauf& lauf : ::idLaeufe(ids)) ist << lauf.von << lauf.bis;
        QCOMPARE(ist, grenzen);
    }

    // Cash basis: only the paid invoice goes out, and every target dates its
    // posting by the payment (29 March), not by the billing (15 March).
    void istVersteuerungNurBezahlte_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QByteArray>("bezahlt");
        QTest::addColumn<QByteArray>("abgerechnet");
        QTest::newRow("DATEV-CSV") << "DATEVCSV" << QByteArray(";29032024;") << QByteArray("15032024");
        QTest::newRow("DATEV") << "DATEV" << QByteArray(";2903;") << QByteArray(";1503;");
        QTest::newRow("GRIPS") << "Grips" << QByteArray("0;29.03.2024;") << QByteArray("15.03.2024");
        QTest::newRow("Banana") << "Banana" << QByteArray("2024-03-29\t") << QByteArray("2024-03-15");
        QTest::newRow("FlexFibu") << "FlexFibu" << QByteArray("29.03.2024;") << QByteArray("15.03.2024");
    }
    void istVersteuerungNurBezahlte()
    {
        QFETCH(QString, system);
        QFETCH(QByteArray, bezahlt);
        QFETCH(QByteArray, abgerechnet);
        // Only the converter target needs its converter; the column-list targets get a two-column
        // list, just enough to show the receipt and its date.
        if (system == QLatin1String("DATEV")) installiereKonverter();
        const QByteArray spalten = "[Feld1]\r\nTyp=DATUM\r\nExTitel=Datum\r\n[Feld2]\r\nTyp=BELEGNR\r\nExTitel=Beleg\r\n";
        if (system == QLatin1String("Banana")) schreibeText(bananaSpaltenDatei(), spalten);
        if (system == QLatin1String("FlexFibu")) schreibeText(flexFibuSpaltenDatei(), spalten);
        TFibuOptions ist = soll();
        ist.istVersteuerung = 1;
        // Order 3 is paid in full, 238,00, on 29 March (kVon + 28); orders 1 and 2 stay unpaid.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt=-1, bezahltam=45380, davonbezahlt=238 WHERE id=3"));
        const TFiBuErgebnis r = lauf(system, false, ist);
        QVERIFY2(r.ok, qPrintable(r.meldung));
        // On cash basis the unpaid orders 1 and 2 are neither written nor marked.
        QCOMPARE(auftragsMarken(), (QList<int>{0, 0, 1}));
        const QString datei = system == QLatin1String("DATEV") ? r.laufVerz + QStringLiteral("/buchung.txt") : r.datei;
        QByteArrayList rechnung;
        // Every target's line contains RE-2024/0003, whether the field is cut to 12 characters or
        // taken whole as RE-2024/0003X.
        for (const QByteArray& zeile : lies(datei).split('\n'))
            if (zeile.contains("RE-2024/0003")) rechnung << zeile;
        // One line, since order 3 has a single line at one rate.
        QCOMPARE(rechnung.size(), 1);
        QVERIFY2(rechnung[0].contains(bezahlt), rechnung[0].constData());
        QVERIFY2(!rechnung[0].contains(abgerechnet), rechnung[0].constData());
    }

    void erneutSchreibtAllesWieder()
    {
        QVERIFY(lauf(QStringLiteral("DATEVCSV")).ok);
        // A plain second run finds every record marked and writes nothing.
        QCOMPARE(lauf(QStringLiteral("DATEVCSV")).anzahl, 0);
        // nfibu 2 marks order 2 as handed over with its payment.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nfibu=2 WHERE id=2"));
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEVCSV"), true);
        // erneut writes all six lines again, whatever their marks.
        QCOMPARE(r.anzahl, 6);
        // A payment's mark is never lowered by writing the invoice again.
        QCOMPARE(auftragsMarken(), (QList<int>{1, 2, 1}));
    }

    void leererZeitraum()
    {
        // Every invoice and cash entry moves to 45400, after kBis, so the period holds nothing.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnetam=45400"));
        db().fuehreSqlAus(QStringLiteral("UPDATE kasse SET termin=45400"));
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEVCSV"));
        QVERIFY(r.ok);
        QCOMPARE(r.anzahl, 0);
        // An empty run still succeeds and writes the CSV file with just its header line.
        QCOMPARE(lies(r.datei), zeilen({kDatevCsvKopf}));
    }

    // A cash sale that names no customer: its row in the check list says
    // what it lacks and shows no person, and the refusal of the run says
    // where those rows are.
    void barverkaufOhneKunde()
    {
        // besitzerindex 0 takes the customer away from the income E7.
        db().fuehreSqlAus(QStringLiteral("UPDATE kasse SET besitzerindex=0 WHERE id=1"));
        const TFiBuEinstellungen e = einstellungen(QStringLiteral("DATEVCSV"));
        const TFiBuPruefung p = fuelleFiBuListe(db(), soll(), TFiBuAnsicht{}, e);
        // A cash entry's row in the check list has K before the entry's id, so K1 is E7; invoice
        // rows use the plain id, as skontoSpalte reads them.
        const auto zeile = std::find_if(p.zeilen.begin(), p.zeilen.end(),
                                        [](const TFiBuPruefZeile& z) { return z.spalten[fsId] == QLatin1String("K1"); });
        QVERIFY(zeile != p.zeilen.end());
        QVERIFY(zeile->fehlerhaft);
        QCOMPARE(zeile->spalten[fsTauglichkeit], QStringLiteral("kein Debitor"));
        // A missing person shows "-" as number and an empty name.
        QCOMPARE(zeile->spalten[fsPersonNr], QStringLiteral("-"));
        QCOMPARE(zeile->spalten[fsName], QString());
        // The refusal begins with the request to correct the faulty rows and names both the list
        // and the column where they are shown.
        const QString hindernis = laufHindernis(p, e, false);
        QVERIFY2(hindernis.startsWith(QStringLiteral("Es gibt noch fehlerhafte Rechnungs-Sätze, korrigieren Sie diese zunächst.")),
                 qPrintable(hindernis));
        QVERIFY2(hindernis.contains(QStringLiteral("„Fehlerhafte Rechnungs-Sätze“")) &&
                     hindernis.contains(QStringLiteral("„FiBu-Tauglichkeit“")),
                 qPrintable(hindernis));
    }

    // The check list's "Skonto" is the discount the file carries, as an
    // amount in either display; an invoice without one shows "-".
    void skontoSpalte_data()
    {
        QTest::addColumn<bool>("brutto");
        QTest::newRow("netto angezeigt") << false;
        QTest::newRow("brutto angezeigt") << true;
    }
    void skontoSpalte()
    {
        QFETCH(bool, brutto);
        // The April cases: order 12 with its 2 % discount of 0,64 on the gross 32,00, and order 11
        // without a discount.
        schreibeFaelle();
        TFiBuAnsicht ansicht;
        ansicht.brutto = brutto;
        // Only the check list is built for April; this test runs no export.
        const TFiBuPruefung p = fuelleFiBuListe(db(), soll(), ansicht, fiBuEinstellungen(db(), kAprilVon, kAprilBis));
        QHash<QString, QString> skonto;
        for (const TFiBuPruefZeile& z : p.zeilen) skonto.insert(z.spalten[fsId], z.spalten[fsSkonto]);
        // 0,64 in both displays: the discount comes from the gross, not from the net 26,89, which
        // would give 0,54.
        QCOMPARE(skonto.value(QStringLiteral("12")), QStringLiteral("0,64"));
        QCOMPARE(skonto.value(QStringLiteral("11")), QStringLiteral("-"));
    }

    // A record whose person is gone is left out and stays unmarked.
    void personFehlt()
    {
        // Without any supplier, A1001 has no person.
        db().fuehreSqlAus(QStringLiteral("DELETE FROM lieferant"));
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEVCSV"));
        QVERIFY(r.ok);
        // Five of the six lines are written; the expense is counted as left out.
        QCOMPARE(r.anzahl, 5);
        QCOMPARE(r.ausgelassen, 1);
        // E7 still gets its mark 3, while A1001 keeps 0.
        QCOMPARE(kassenMarken(), (QList<int>{3, 0}));
    }

    // Every way a run can fail leaves no mark and no booking file, and says why.
    void fehlschlagOhneSpuren_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("fehler");
        // Each row pairs a target with a text the message must contain; the slot builds the
        // obstacle that matches that text.
        QTest::newRow("Datei nicht anlegbar") << "Grips" << "Ordner";
        QTest::newRow("Ziel ist ein Ordner") << "DATEVCSV" << "buchung.csv";
        QTest::newRow("Konverter meldet Fehler") << "DATEV" << "Konverter";
        QTest::newRow("Konverter fehlt") << "DATEV" << "fehlen";
        // The protocol that cannot go into the run folder because the reader
        // refuses it: the refusal names the protocol where it lies.
        QTest::newRow("Protokoll nicht kopiert") << "DATEV" << "/fibu/datev/Damo32.prt ist größer als";
        // The data medium number the converter would not get: it is not
        // started on the last run's.
        QTest::newRow("Einstellungen nicht gespeichert") << "DATEV" << "/output32.ini kann nicht geschrieben werden.\nDie Datei ";
        // A line at 16 % on the automatic account has no account to go to, so the run refuses with
        // a message naming the VAT.
        QTest::newRow("Automatik ohne Konto") << "DATEVCSV" << "MwSt";
    }
    void fehlschlagOhneSpuren()
    {
        QFETCH(QString, system);
        QFETCH(QString, fehler);
        // The file that must not exist after the failure; most cases point it at a booking file in
        // the DATEV folder.
        QString buchungsDatei = datevOrdner() + QStringLiteral("/buchung.csv");
        if (fehler == QLatin1String("Ordner") && system == QLatin1String("Grips")) {
            // A plain file named "sperre" stands where the booking file's folder would have to be
            // made.
            schreibeText(daten() + QStringLiteral("sperre"), "keine Ordner");
            sGripsBuchungen = daten() + QStringLiteral("sperre/tar_buchung.txt");
            buchungsDatei = sGripsBuchungen;
        } else if (fehler == QLatin1String("buchung.csv")) {
            // A folder with content takes the booking file's name.
            QDir().mkpath(buchungsDatei + QStringLiteral("/belegt"));
        } else if (fehler == QLatin1String("Konverter")) {
            installiereKonverter();
            // With the converter installed, a file "ende" holding "3" is put beside it, after
            // which the run must report a converter error.
            schreibeText(datevOrdner() + QStringLiteral("/ende"), "3");
            buchungsDatei = datevOrdner() + QStringLiteral("/buchung.txt");
        } else if (fehler == QLatin1String("fehlen")) {
            buchungsDatei = datevOrdner() + QStringLiteral("/buchung.txt");
        } else if (fehler.contains(QLatin1String("Damo32.prt"))) {
            installiereKonverter();
            QFile protokoll(datevOrdner() + QStringLiteral("/Damo32.prt"));
            // The protocol is made one byte over the limit for booking files, so it cannot be read
            // into the run folder; the message names it where it lies.
            QVERIFY(protokoll.open(QIODevice::WriteOnly) && protokoll.resize(dateiGrenze(TDateiArt::Buchungen) + 1));
            buchungsDatei = datevOrdner() + QStringLiteral("/buchung.txt");
        } else if (fehler.contains(QLatin1String("output32.ini"))) {
            installiereKonverter();
            QFile einstellungen(datevOrdner() + QStringLiteral("/output32.ini"));
            // output32.ini grows past the settings limit, so the converter's settings that carry
            // the medium number cannot be written.
            QVERIFY(einstellungen.open(QIODevice::Append)
                    && einstellungen.resize(dateiGrenze(TDateiArt::Einstellungen) + 1));
            buchungsDatei = datevOrdner() + QStringLiteral("/buchung.txt");
        } else {
            schreibePosten(db(), 102, 1, 1, 10, 16);
        }
        const TFiBuErgebnis r = lauf(system);
        QVERIFY(!r.ok);
        QVERIFY2(r.meldung.contains(fehler), qPrintable(r.meldung));
        // A source that could not be read is no target that could not be written.
        if (fehler.contains(QLatin1String("Damo32.prt")))
            QVERIFY2(!r.meldung.contains(QStringLiteral("geschrieben")), qPrintable(r.meldung));
        // Whatever the failure, no invoice, cash entry or customer is marked.
        QCOMPARE(auftragsMarken(), (QList<int>{0, 0, 0}));
        QCOMPARE(kassenMarken(), (QList<int>{0, 0}));
        QCOMPARE(marke("besitzer", 1, QStringLiteral("fibu")), 0);
        // isFile, so in the case where a folder holds the booking file's name, that folder itself
        // does not count.
        QVERIFY(!QFileInfo(buchungsDatei).isFile());
        // The DATEV folder may hold no unfinished file, no run folder named by the year and no
        // converter input or master data.
        const QStringList reste = QDir(datevOrdner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const QString& rest : reste) {
            QVERIFY2(!rest.endsWith(QStringLiteral(".unfertig")), qPrintable(rest));
            QVERIFY2(!rest.startsWith(QStringLiteral("2024-")), qPrintable(rest));
            QVERIFY2(rest != QStringLiteral("EV01") && rest != QStringLiteral("deb_kred.txt"), qPrintable(rest));
        }
        // A failed run of the 15-field target leaves no cost-centre file either.
        if (system == QLatin1String("Grips")) QVERIFY(!QFileInfo::exists(sGripsKostenstellen));
    }

    // A folder where a file of the run belongs: every writer names the file
    // and says, in the program's words, that a folder stands there; nothing
    // is marked.
    void ordnerImWeg_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("datei");  // below the data folder
        // Both files of the converter target, of the CSV target and of the 15-field target are
        // tried, so a folder in the way of the second file must also stop the run before any mark.
        QTest::newRow("DATEV Buchungen") << "DATEV" << "fibu/datev/buchung.txt";
        QTest::newRow("DATEV Stammdaten") << "DATEV" << "fibu/datev/deb_kred.txt";
        QTest::newRow("DATEV-CSV Buchungen") << "DATEVCSV" << "fibu/datev/buchung.csv";
        QTest::newRow("DATEV-CSV Stammdaten") << "DATEVCSV" << "fibu/datev/deb_kred.txt";
        QTest::newRow("GRIPS Buchungen") << "Grips" << "fibu/grips/Zero/tar_buchung.txt";
        QTest::newRow("GRIPS Kostenstellen") << "Grips" << "fibu/grips/Zero/tar_kost.txt";
        QTest::newRow("Banana") << "Banana" << "fibu/banana/2024-04-02 10.00.00-tarnisel.txt";
        QTest::newRow("FlexFibu") << "FlexFibu" << "fibu/flexfibu/Mär.'24.csv";
    }
    void ordnerImWeg()
    {
        QFETCH(QString, system);
        QFETCH(QString, datei);
        if (system == QLatin1String("DATEV")) installiereKonverter();
        // Two columns are enough for the column-list targets to reach the writing of their file.
        const QByteArray spalten = "[Feld1]\r\nTyp=DATUM\r\n[Feld2]\r\nTyp=BELEGNR\r\n";
        if (system == QLatin1String("Banana")) schreibeText(bananaSpaltenDatei(), spalten);
        if (system == QLatin1String("FlexFibu")) schreibeText(flexFibuSpaltenDatei(), spalten);
        const QString ordner = daten() + datei;
        // The folder gets a subfolder so that it is not empty; the last check makes sure it is
        // left in place.
        QVERIFY(QDir().mkpath(ordner + QStringLiteral("/alt")));
        const TFiBuErgebnis r = lauf(system);
        QVERIFY(!r.ok);
        // The message names the folder by its native path and ends with the sentence that a folder
        // stands under that name.
        QVERIFY2(r.meldung.contains(QDir::toNativeSeparators(ordner)), qPrintable(r.meldung));
        QVERIFY2(r.meldung.endsWith(QStringLiteral("\nUnter diesem Namen steht ein Ordner.")), qPrintable(r.meldung));
        QCOMPARE(auftragsMarken(), (QList<int>{0, 0, 0}));
        QCOMPARE(kassenMarken(), (QList<int>{0, 0}));
        QCOMPARE(marke("besitzer", 1, QStringLiteral("fibu")), 0);
        QVERIFY(QFileInfo(ordner + QStringLiteral("/alt")).isDir());
    }

    // The booking file on a full disk, and with a few KB left for a file
    // larger than that: the run names the full disk in the program's words,
    // the file of the run before keeps every byte, and nothing is marked.
    void vollePlatte_data()
    {
        QTest::addColumn<qint64>("frei");
        QTest::newRow("voll") << qint64(0);
        QTest::newRow("wenige KB frei") << qint64(8192);
    }
    void vollePlatte()
    {
        QFETCH(qint64, frei);
        // TKleinePlatte provides a small disk below the fibu folder; where it cannot, warumNicht
        // gives the reason and the test is skipped.
        TKleinePlatte platte(daten() + QStringLiteral("fibu"));
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        // The first run writes its file while the small disk still has room.
        const TFiBuErgebnis erster = lauf(QStringLiteral("DATEVCSV"));
        QVERIFY2(erster.ok, qPrintable(erster.meldung));
        const QByteArray vorher = lies(erster.datei);
        QVERIFY(vorher.size() > 1000);
        // Eighty invoices more: some 15 KB of lines.
        for (int id = 100; id < 180; ++id) {
            // Orders 100 to 179, one line of 10 at 19 % each, make the second file larger than the
            // first.
            schreibeRechnung(id, 45370);
            schreibePosten(db(), id * 10, id, 1, 10, 19);
        }
        // The disk is filled until frei bytes are left: none, or 8192, less than the new file
        // needs.
        platte.fuelle(frei);

        // A plain run over the 80 unmarked invoices, writing to the same path as the first run,
        // since the message must name erster.datei.
        const TFiBuErgebnis r = lauf(QStringLiteral("DATEVCSV"));
        QVERIFY(!r.ok);
        const QString satz = QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll. Bitte "
                                            "schaffen Sie dort Platz und versuchen Sie es erneut.")
                                 .arg(QDir::toNativeSeparators(erster.datei));
        QVERIFY2(r.meldung.startsWith(satz), qPrintable(r.meldung));
        // The message must be the program's own text, without the system's generic error string.
        QVERIFY2(!r.meldung.contains(QStringLiteral("Unknown error")), qPrintable(r.meldung));
        // The first run's file keeps every byte; the new content is not written over part of it.
        QCOMPARE(lies(erster.datei), vorher);
        QCOMPARE(marke("auftrag", 100), 0);
        QCOMPARE(marke("auftrag", 179), 0);
        // Hidden files are listed too, so an unfinished file is found even if it is hidden.
        for (const QString& rest : QDir(datevOrdner()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(!rest.contains(QStringLiteral(".unfertig")), qPrintable(rest));
    }

    // ---- Default accounts -----------------------------------------------------------------

    // The payment account of paid invoice 3 by its state towards the bookkeeping.
    void standardkontenAnbinden_data()
    {
        QTest::addColumn<int>("nfibu");
        QTest::addColumn<QString>("nkonto2");
        QTest::addColumn<int>("danach");
        // nfibu 0 with 1210 already set: a payment account that is set is kept.
        QTest::newRow("a set payment account stays") << 0 << "1210" << 1210;
        // A NULL payment account on an open invoice gets the payment default 1200; so does invoice
        // 3 handed over earlier without its payment (nfibu 1).
        QTest::newRow("open, no payment account") << 0 << "NULL" << 1200;
        QTest::newRow("invoice handed over, paid later") << 1 << "NULL" << 1200;
        // nfibu 2, handed over with its payment: the 0 stays, since that payment already went out.
        QTest::newRow("handed over with its payment") << 2 << "0" << 0;
    }
    void standardkontenAnbinden()
    {
        QFETCH(int, nfibu);
        QFETCH(QString, nkonto2);
        QFETCH(int, danach);
        // Order 1 has no revenue account; order 2 has 0 and abgerechnet 1.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nkonto=NULL WHERE id=1"));
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET nkonto=0, abgerechnet=1 WHERE id=2"));
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt=-1, nkonto2=%1, nfibu=%2 WHERE id=3")
                              .arg(nkonto2, QString::number(nfibu)));
        // Order 1 is also paid without a payment account, so it counts among the payments bound.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahlt=-1, nkonto2=0 WHERE id=1"));
        // Cash entry 2 has 0, while cash entry 1 keeps -1, the automatic choice.
        db().fuehreSqlAus(QStringLiteral("UPDATE kasse SET nkonto=0 WHERE id=2"));
        // ladeStandardkonten reads the defaults of the chart row that schreibeFirma wrote.
        const TKontenAnbindung a = bindeStandardkontenAn(db(), ladeStandardkonten(db()));
        // Two invoices get a revenue account and one cash entry a cash account. verbucht counts
        // order 1's payment, plus order 3's when it gets 1200.
        QCOMPARE(a.rechnungen, 2);
        QCOMPARE(a.verbucht, danach == 1200 ? 2 : 1);
        QCOMPARE(a.kasse, 1);
        // Order 1 gets revenue 8400, order 2 gets 1000 and order 1's payment 1200; cash entry 2
        // gets 1000 and entry 1 keeps -1.
        QCOMPARE(marke("auftrag", 1, QStringLiteral("nkonto")), 8400);
        QCOMPARE(marke("auftrag", 2, QStringLiteral("nkonto")), 1000);
        QCOMPARE(marke("auftrag", 1, QStringLiteral("nkonto2")), 1200);
        QCOMPARE(marke("auftrag", 3, QStringLiteral("nkonto2")), danach);
        QCOMPARE(marke("kasse", 1, QStringLiteral("nkonto")), -1);
        QCOMPARE(marke("kasse", 2, QStringLiteral("nkonto")), 1000);
    }

    void standardkontenMaengelTexte()
    {
        // Only the revenue and payment defaults are set; the others keep what TStandardkonten
        // gives them.
        TStandardkonten k;
        k.erloese = 8400;
        k.buchen = 1200;
        QVERIFY(standardkontenMaengel(k, false).isEmpty());
        // true also asks for the cash default, unset here, so its name appears in the text.
        QVERIFY(standardkontenMaengel(k, true).contains(QStringLiteral("Standardkonto-Kasse")));
        k.buchen = 0;
        // Without the payment default the text names the booked ("verbuchte") payments.
        QVERIFY(standardkontenMaengel(k, false).contains(QStringLiteral("verbuchte")));
    }
};

// Runs every slot of the class through the project's test main.
TARNISEL_TEST_MAIN(TestFiBuExport)
#include "tst_fibuexport.moc"
