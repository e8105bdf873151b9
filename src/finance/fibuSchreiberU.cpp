/*
 * Turns postings and person records into the text lines of the bookkeeping targets. There is one
 * line builder per format: DATEV converter, DATEV CSV (written straight into Windows-1252 bytes),
 * Grips, and Banana and FlexFibu (by configurable column lists). Master-data builders collect
 * lines together with the ids of the customers and suppliers they came from. Fields pass
 * sicheresFeld with the file's separator, and free texts in DATEV files also pass the DATEV
 * filter. Banana and FlexFibu lines need the column list that ladeFlexFibuSpalten reads first;
 * beyond that the builders share only constant tables.
 */
#include "fibuSchreiberU.h"

#include "fibuTexteU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uKodierung.h"
#include "uTranslate.h"
#include "zahlungskondU.h"

#include <QFileInfo>

namespace {

const QChar kSemikolon = QLatin1Char(';');
const QChar kTab = QLatin1Char('\t');

// Fields each followed by ";".
QString mitSemikolon(const QStringList& felder)
{
    // A ";" follows the last field too, e.g. {"a", "", "b"} gives "a;;b;".
    QString r;
    for (const QString& f : felder) r += f + kSemikolon;
    return r;
}

QString inAnfz(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A text for a ";" file under the DATEV filter.
QString datevFeld(const QString& text, int maxLaenge = -1)
{
    // The separator is handled before the DATEV filter; a negative maxLaenge keeps the whole
    // cleaned text, otherwise it is cut after cleaning.
    const QString sauber = filtereDatevText(sicheresFeld(text, kSemikolon));
    return maxLaenge < 0 ? sauber : sauber.left(maxLaenge);
}

// The currency field of the targets that have one: the run's main
// currency, in which every amount of the file stands.
QString waehrungsFeld(const QString& waehrung)
{
    return sicheresFeld(waehrung, kSemikolon);
}

// The side a posting's amount lands on: credit for payments and expenses;
// a negative amount (a counter-entry) turns it.
bool aufHabenSeite(const TFiBuBuchung& b)
{
    // A negative amount flips b.haben: a debit posting of -50 lands on credit with 50, and a
    // credit posting of -50 lands on debit.
    return b.haben != (b.betrag < 0);
}

TCent betragOhneVorzeichen(const TFiBuBuchung& b)
{
    return b.betrag < 0 ? -b.betrag : b.betrag;
}

QString personenName(const QString& name, const QString& zusatz)
{
    // An empty addition leaves the name alone; otherwise it becomes "Name, Addition".
    return zusatz.isEmpty() ? name : name + QStringLiteral(", ") + zusatz;
}

// A payment moves money that the invoice's posting has already taxed: it
// carries no VAT code, rate or amount, or a program that books VAT for
// every coded line would book it a second time.
bool mitMwSt(const TFiBuBuchung& b)
{
    return b.art != baZahlung;
}

QString mwstCode(const TFiBuBuchung& b)
{
    // Expenses take "M" and the other kinds take "V", followed by the rate times ten, rounded: 19
    // % gives "V190", and 7 % on an expense gives "M70".
    return (b.art == baKasseAus ? QStringLiteral("M") : QStringLiteral("V")) +
           QString::number(qRound64(b.satz * 10));
}

TCent mwstAnteil(const TFiBuBuchung& b)
{
    // The VAT share is taken out of the gross amount: 119,00 at 19 % gives 119,00 - 119,00/1,19 =
    // 19,00.
    return b.betrag - inCent(ausCent(b.betrag) / (1 + b.satz / 100));
}

}  // namespace

// Fills 17 positional fields, each closed by ";", and leaves the unfilled positions empty. The
// amount is unsigned, with its side as prefix ("-" credit, "+" debit). Discount goes in only for
// invoices and is written unsigned, and the date holds day and month only.
QString datevKonverterZeile(const TFiBuBuchung& b, const QString& waehrung)
{
    QStringList f(17);
    f[0] = (aufHabenSeite(b) ? QStringLiteral("-") : QStringLiteral("+")) + fibuCent(betragOhneVorzeichen(b));
    f[2] = sicheresFeld(b.gegenkonto, kSemikolon);
    f[3] = sicheresFeld(b.belegNr12, kSemikolon);
    f[5] = fibuDatum(b.datum, QStringLiteral("ddMM"));
    f[6] = sicheresFeld(b.konto, kSemikolon);
    if (b.art == baRechnung && b.skonto != 0) f[10] = fibuCent(b.skonto < 0 ? -b.skonto : b.skonto);
    f[11] = datevFeld(b.text);
    f[14] = waehrungsFeld(waehrung);
    return mitSemikolon(f);
}

// Each name is numbered from 1 and quoted; the loops add 8 pairs of document-info columns and 20
// pairs of additional-info columns, 93 columns in all.
QString datevCsvKopf()
{
    QStringList namen = {QStringLiteral("Umsatz"), QStringLiteral("Soll/Haben"), QStringLiteral("WKZ Umsatz"),
                         QStringLiteral("Kurs"), QStringLiteral("Basis-Umsatz"), QStringLiteral("WKZ-Basis-Umsatz"),
                         QStringLiteral("Konto"), QStringLiteral("Gegenkonto"), QStringLiteral("BU-Schlüssel"),
                         QStringLiteral("Belegdatum (TTMM)"), QStringLiteral("Belegfeld 1"), QStringLiteral("Belegfeld 2"),
                         QStringLiteral("Skonto"), QStringLiteral("Buchungstext"), QStringLiteral("Postensperre"),
                         QStringLiteral("Diverse Adressnummer"), QStringLiteral("Geschäftspartnerbank"),
                         QStringLiteral("Sachverhalt"), QStringLiteral("Zinssperre"), QStringLiteral("Beleglink")};
    for (int i = 1; i <= 8; ++i)
        namen << QStringLiteral("Beleginfo Art %1").arg(i) << QStringLiteral("Beleginfo Inhalt %1").arg(i);
    namen << QStringLiteral("KOST1") << QStringLiteral("KOST2") << QStringLiteral("Menge 1")
          << QStringLiteral("EU-Land u. UStID") << QStringLiteral("EU Steuersatz")
          << QStringLiteral("Abw. Versteuerungsart") << QStringLiteral("Sachverhalt L+L")
          << QStringLiteral("Funktionsergänzung L+L") << QStringLiteral("BU 49 Hauptfunktionstyp")
          << QStringLiteral("BU 49 Hauptfunktionsnummer") << QStringLiteral("BU 49 Funktionsergänzung");
    for (int k = 1; k <= 20; ++k)
        namen << QStringLiteral("Zusatzinformation Art %1").arg(k) << QStringLiteral("Zusatzinformation Inhalt %1").arg(k);
    namen << QStringLiteral("Stück Zahl") << QStringLiteral("Gewicht") << QStringLiteral("Zahlungsweise")
          << QStringLiteral("Forderungsart") << QStringLiteral("Veranlagungsjahr")
          << QStringLiteral("Zugeordnete Fälligkeit");
    QStringList felder;
    // felder[59] is column 60, which the loop wrote as "Zusatzinformation Art 7": 47 columns come
    // before the additional-info pairs, and Art 7 falls at 47 + 13 = 60.
    for (int i = 0; i < namen.size(); ++i) felder << inAnfz(QString::number(i + 1) + QLatin1Char(' ') + namen[i]);
    // The header DATEV programs expect writes this one name with an en dash.
    felder[59] = inAnfz(QStringLiteral("60 Zusatzinformation") + QChar(0x2013) + QStringLiteral("Art 7"));
    return mitSemikolon(felder);
}

// Like the header, the line holds 93 fields each closed by ";". Amount, side and currency fill
// fields 1 to 3, account 7, counter account 8, date 10, receipt 11 and text 14. The 79 semicolons
// of kRest then close the empty fields 15 to 93.
void haengeDatevCsvZeileAn(QByteArray& datei, const TFiBuBuchung& b, const QString& waehrung, int& ersetzteZeilen)
{
    // Written straight into the file's bytes: a run writes tens of
    // thousands of these lines.
    static const QByteArray kRest(79, ';');
    static const QString kMuster = QStringLiteral("ddMMyyyy");
    // Only the texts that may hold any character feed the counter; the amount and the date are
    // appended without it.
    qsizetype ersetzt = 0;
    haengeCp1252An(datei, fibuBetrag(betragOhneVorzeichen(b)));
    datei += aufHabenSeite(b) ? ";\"H\";\"" : ";\"S\";\"";
    haengeCp1252An(datei, waehrungsFeld(waehrung), &ersetzt);
    datei += "\";;;;";
    haengeCp1252An(datei, sicheresFeld(b.konto, kSemikolon), &ersetzt);
    datei += ';';
    haengeCp1252An(datei, sicheresFeld(b.gegenkonto, kSemikolon), &ersetzt);
    datei += ";;";
    haengeCp1252An(datei, fibuDatum(b.datum, kMuster));
    datei += ";\"";
    haengeCp1252An(datei, sicheresFeld(b.belegNr12, kSemikolon), &ersetzt);
    datei += "\";;;\"";
    haengeCp1252An(datei, datevFeld(b.text), &ersetzt);
    datei += "\";";
    datei += kRest;
    datei += "\r\n";
    // A line counts once, however many of its characters were replaced.
    if (ersetzt > 0) ++ersetzteZeilen;
}

// Fifteen fields, each closed by ";". The person number goes into indexes 5 and 11, the amount
// keeps its sign, and index 14 carries a fixed import tag.
QString gripsZeile(const TFiBuBuchung& b)
{
    const QString person = QString::number(b.personNr);
    QStringList f(15);
    f[0] = QStringLiteral("0");
    f[1] = fibuDatum(b.datum, QStringLiteral("dd.MM.yyyy"));
    f[2] = sicheresFeld(b.text, kSemikolon);
    f[3] = sicheresFeld(b.belegNr, kSemikolon);
    f[4] = fibuBetrag(b.betrag);
    f[5] = person;
    // The account the posting lands on: the resolved revenue or payment
    // account, for an expense the cash entry's own.
    f[6] = sicheresFeld(b.art == baKasseAus ? b.konto : b.gegenkonto, kSemikolon);
    f[11] = person;
    f[14] = QStringLiteral("auto_import(dasTarnisel)");
    return mitSemikolon(f);
}

// The column types a FlexFibu or Banana ini may name; "-", or any type a builder does not handle,
// gives an empty column.
const QStringList& flexFibuTypen()
{
    static const QStringList typen = {
        QStringLiteral("-"),           QStringLiteral("TERMIN"),        QStringLiteral("DATUM"),
        QStringLiteral("BELEGNR"),     QStringLiteral("BUCHUNGSTEXT"),  QStringLiteral("KRED_DEB_ITOR"),
        QStringLiteral("KONTO"),       QStringLiteral("KONTO_SOLL"),    QStringLiteral("KONTO_HABEN"),
        QStringLiteral("BETRAG"),      QStringLiteral("BETRAG_E"),      QStringLiteral("BETRAG_A"),
        QStringLiteral("MWST"),        QStringLiteral("MWST_CODE"),     QStringLiteral("MWST_SUMME"),
        QStringLiteral("ZAHLUNGSART"), QStringLiteral("SPLITANFKZ"),    QStringLiteral("SPLITENDKZ"),
        QStringLiteral("SPLITKZ"),     QStringLiteral("SPLITKTO")};
    return typen;
}

// Reads [Feld1] to [Feld20] in order and stops at the first section without a Typ, so a gap ends
// the list. Types are trimmed and upper-cased before the check, so " betrag " becomes "BETRAG". On
// a missing file or an unknown type, spalten keeps its old contents and fehler says why.
bool ladeFlexFibuSpalten(const QString& pfad, QList<TFlexFibuSpalte>& spalten, QString& fehler)
{
    if (!QFileInfo(pfad).isFile()) {
        fehler = _("FlexFibu.ini nicht gefunden,\n\nDateipfad = %1").arg(pfad);
        return false;
    }
    const TIniDatei ini(pfad);
    QList<TFlexFibuSpalte> neu;
    for (int i = 1; i <= 20; ++i) {
        const QString abschnitt = QStringLiteral("Feld%1").arg(i);
        const QString typ = ini.liesText(abschnitt, QStringLiteral("Typ")).trimmed().toUpper();
        if (typ.isEmpty()) break;
        if (!flexFibuTypen().contains(typ)) {
            fehler = _("Unbekannter Spaltentyp \"%1\" in [%2] der Datei %3").arg(typ, abschnitt, pfad);
            return false;
        }
        neu.append({typ, ini.liesText(abschnitt, QStringLiteral("ExTitel"))});
    }
    spalten = neu;
    return true;
}

QString bananaKopf(const QList<TFlexFibuSpalte>& spalten)
{
    QStringList titel;
    // The header is the ExTitel values, tab-separated, one per configured column.
    for (const TFlexFibuSpalte& s : spalten) titel << sicheresFeld(s.exTitel, kTab);
    return titel.join(kTab);
}

QString bananaZeile(const TFiBuBuchung& b, const QList<TFlexFibuSpalte>& spalten, TDBase& db)
{
    const QString muster = QStringLiteral("yyyy-MM-dd");
    const QString person = QString::number(b.personNr);
    // Debit and credit accounts: an invoice or income debits the person and
    // credits the revenue account; a payment debits the money account and
    // credits the person; an expense debits the supplier and credits the
    // entry's account, as the DATEV lines book it.
    QString soll = person;
    QString haben = b.art == baKasseAus ? b.konto : b.gegenkonto;
    if (b.art == baZahlung) std::swap(soll, haben);
    QStringList werte;
    for (const TFlexFibuSpalte& s : spalten) {
        const QString& t = s.typ;
        QString w;
        if (t == QLatin1String("TERMIN")) w = fibuDatum(b.termin, muster);
        else if (t == QLatin1String("DATUM")) w = fibuDatum(b.datum, muster);
        else if (t == QLatin1String("BELEGNR")) w = b.belegNr;
        else if (t == QLatin1String("BUCHUNGSTEXT")) w = b.text;
        else if (t == QLatin1String("KRED_DEB_ITOR")) w = person;
        else if (t == QLatin1String("KONTO")) w = b.art == baKasseAus ? b.konto : b.gegenkonto;
        else if (t == QLatin1String("KONTO_SOLL")) w = soll;
        else if (t == QLatin1String("KONTO_HABEN")) w = haben;
        else if (t == QLatin1String("BETRAG_E") || t == QLatin1String("BETRAG")) {
            // Amounts split by kind: BETRAG and BETRAG_E hold every kind but expenses, BETRAG_A
            // only expenses, and the other column stays empty.
            if (b.art != baKasseAus) w = fibuBetrag(b.betrag);
        } else if (t == QLatin1String("BETRAG_A")) {
            if (b.art == baKasseAus) w = fibuBetrag(b.betrag);
        } else if (t == QLatin1String("MWST")) {
            // Payments leave all three VAT columns empty, as mitMwSt decides.
            if (mitMwSt(b)) w = fibuSatz(b.satz);
        } else if (t == QLatin1String("MWST_CODE")) {
            if (mitMwSt(b)) w = mwstCode(b);
        } else if (t == QLatin1String("MWST_SUMME")) {
            if (mitMwSt(b)) w = fibuBetrag(mwstAnteil(b));
        } else if (t == QLatin1String("ZAHLUNGSART")) {
            // The payment kind's text is read from the database for each line that has this
            // column.
            w = leseZahlungsartText(db, b.bezahltwie);
        }
        werte << sicheresFeld(w, kTab);
    }
    return werte.join(kTab);
}

// An automatic account ("-1") resolves to 4400 when the rate is not zero; at 0 % it resolves to
// 4120 for country "CH" and to 4125 otherwise.
QString flexFibuZeile(const TFiBuBuchung& b, const QList<TFlexFibuSpalte>& spalten)
{
    const auto automatisch = [&b](const QString& konto) {
        if (konto != QLatin1String("-1")) return konto;
        if (b.satz == 0) return b.land == QLatin1String("CH") ? QStringLiteral("4120") : QStringLiteral("4125");
        return QStringLiteral("4400");
    };
    const QString geld = QStringLiteral("1800");
    // Invoices and income credit the resolved account against 1800; payments debit the counter
    // account against the person number; expenses, the default, debit the stored account and
    // credit 1800.
    QString soll = geld;
    QString haben;
    switch (b.art) {
    case baRechnung:
    case baKasseEin:
        haben = automatisch(b.kontoGespeichert);
        break;
    case baZahlung:
        // The money comes in on the payment account, out of the debtor.
        soll = b.gegenkonto;
        haben = QString::number(b.personNr);
        break;
    default:
        soll = b.kontoGespeichert;
        haben = geld;
        break;
    }
    // A debit of 1600 is written as 5400, and this happens before the split test, so such a line
    // can be split.
    if (soll == QLatin1String("1600")) soll = QStringLiteral("5400");
    // An invoice at 19 % on an automatic account is credited to 4400, so SPLITANFKZ, SPLITKZ and
    // SPLITKTO say "Ja"; at 0 % it goes to 4120 or 4125 and they say "Nein". SPLITENDKZ always
    // says "Nein".
    const bool teilen =
        mitMwSt(b) && (haben == QLatin1String("4400") || soll == QLatin1String("5400")) && b.satz > 0;
    const QString ja = QStringLiteral("Ja");
    const QString nein = QStringLiteral("Nein");

    QString zeile;
    for (const TFlexFibuSpalte& s : spalten) {
        const QString& t = s.typ;
        QString w;
        // Dates are dd.MM.yyyy here; MWST is written with one decimal and a comma (19 becomes
        // "19,0") and stays empty for payments.
        if (t == QLatin1String("DATUM")) w = fibuDatum(b.datum, QStringLiteral("dd.MM.yyyy"));
        else if (t == QLatin1String("BELEGNR")) w = b.belegNr;
        else if (t == QLatin1String("BUCHUNGSTEXT")) w = b.text;
        else if (t == QLatin1String("KONTO_SOLL")) w = soll;
        else if (t == QLatin1String("KONTO_HABEN")) w = haben;
        else if (t == QLatin1String("BETRAG")) w = fibuBetrag(b.betrag);
        else if (t == QLatin1String("MWST") && mitMwSt(b))
            w = QString::number(b.satz, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
        else if (t == QLatin1String("SPLITANFKZ") || t == QLatin1String("SPLITKZ") || t == QLatin1String("SPLITKTO"))
            w = teilen ? ja : nein;
        else if (t == QLatin1String("SPLITENDKZ")) w = nein;
        zeile += sicheresFeld(w, kSemikolon) + kSemikolon;
    }
    return zeile;
}

// ---- Master data ---------------------------------------------------------------

namespace {

// The column names that differ between the customer and the supplier table, so one query and one
// line builder serve both.
struct TPersonenArt {
    const char* tabelle;
    const char* nummer;
    const char* zusatz;   // first name of customers, addition of suppliers
};
const TPersonenArt kKunden{"besitzer", "debitornr", "vorname"};
const TPersonenArt kLieferanten{"lieferant", "kreditornr", "zusatz"};

// Reads records with papierkorb = 0, ordered by id; with nurNeue it keeps only those whose fibu is
// not 1, NULL included.
std::unique_ptr<TDBTable> personen(TDBase& db, const TPersonenArt& art, bool nurNeue)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT * FROM %1 WHERE (papierkorb = 0)%2 ORDER BY id")
                                .arg(QLatin1String(art.tabelle),
                                     nurNeue ? QStringLiteral(" AND ((fibu IS NULL) OR (fibu <> 1))") : QString()));
}

// Writes a block of tagged lines for each person. Tag 101 appears only when fibu is 0 (value 1) or
// -1 (value 2), and 102 only for a nonzero number. Then come 103 name, 106 postcode, 107 town cut
// to 30 and 108 street cut to 36. A name over 40 characters continues in 203, e.g. 55 characters
// give 40 in 103 and 15 in 203.
void kneZeilen(TDBase& db, const TPersonenArt& art, TStammdaten& r, QList<qint64>& ids)
{
    for (auto t = personen(db, art, true); !t->istEnde(); t->naechster()) {
        // The id is recorded for every person read, before and regardless of which lines the
        // person gets.
        ids << t->feldAlsInt64("id");
        const int fibu = t->feldAlsInt("fibu");
        if (fibu == 0) r.zeilen << QStringLiteral("101;1;");
        else if (fibu == -1) r.zeilen << QStringLiteral("101;2;");
        const qint64 nummer = t->feldAlsInt64(QLatin1String(art.nummer));
        if (nummer != 0) r.zeilen << QStringLiteral("102;%1;").arg(nummer);
        const QString name = datevFeld(personenName(t->feldAlsText("name"), t->feldAlsText(QLatin1String(art.zusatz))));
        r.zeilen << QStringLiteral("103;") + name.left(40) + kSemikolon;
        r.zeilen << QStringLiteral("106;") + datevFeld(t->feldAlsText("plz")) + kSemikolon;
        r.zeilen << QStringLiteral("107;") + datevFeld(t->feldAlsText("ort"), 30) + kSemikolon;
        r.zeilen << QStringLiteral("108;") + datevFeld(t->feldAlsText("strasse"), 36) + kSemikolon;
        if (name.size() > 40) r.zeilen << QStringLiteral("203;") + name.mid(40) + kSemikolon;
    }
}

// Unlike the KNE lines, this takes every person with papierkorb = 0, whether exported before or
// not, and writes one 30-field line each with fixed positions and lengths.
void csvZeilen(TDBase& db, const TPersonenArt& art, TStammdaten& r, QList<qint64>& ids)
{
    // The kind is told by address, so only the kKunden object itself counts as customers and gets
    // a first-name field.
    const bool kunde = &art == &kKunden;
    for (auto t = personen(db, art, false); !t->istEnde(); t->naechster()) {
        ids << t->feldAlsInt64("id");
        QStringList f(30);
        f[0] = datevFeld(QString::number(t->feldAlsInt64(QLatin1String(art.nummer))), 9);
        f[1] = datevFeld(personenName(t->feldAlsText("name"), t->feldAlsText(QLatin1String(art.zusatz))), 50);
        f[3] = datevFeld(t->feldAlsText("name"), 30);
        if (kunde) f[4] = datevFeld(t->feldAlsText("vorname"), 30);
        f[10] = datevFeld(t->feldAlsText("anrede"), 30);
        f[15] = datevFeld(t->feldAlsText("strasse"), 36);
        f[17] = datevFeld(t->feldAlsText("plz"), 10);
        f[18] = datevFeld(t->feldAlsText("ort"), 30);
        f[19] = datevFeld(t->feldAlsText("land"), 2);
        f[28] = datevFeld(t->feldAlsText("telefon"), 60);
        r.zeilen << mitSemikolon(f);
    }
}

}  // namespace

// Customers come first, then suppliers, into one line list, while their ids go into separate
// lists.
TStammdaten debKredKne(TDBase& db)
{
    TStammdaten r;
    kneZeilen(db, kKunden, r, r.kunden);
    kneZeilen(db, kLieferanten, r, r.lieferanten);
    return r;
}

TStammdaten debKredCsv(TDBase& db)
{
    TStammdaten r;
    csvZeilen(db, kKunden, r, r.kunden);
    csvZeilen(db, kLieferanten, r, r.lieferanten);
    return r;
}

// Takes only customers not yet exported. A line starts with the debtor number and ";" only when
// that number is nonzero, then the name, then ";;": number 0 gives "Name, First;;", 1234 gives
// "1234;Name, First;;".
TStammdaten gripsKunden(TDBase& db)
{
    TStammdaten r;
    for (auto t = personen(db, kKunden, true); !t->istEnde(); t->naechster()) {
        r.kunden << t->feldAlsInt64("id");
        const qint64 nummer = t->feldAlsInt64("debitornr");
        QString zeile = nummer != 0 ? QString::number(nummer) + kSemikolon : QString();
        zeile += sicheresFeld(personenName(t->feldAlsText("name"), t->feldAlsText("vorname")), kSemikolon);
        r.zeilen << zeile + QStringLiteral(";;");
    }
    return r;
}
