// The bookkeeping export on a year of 8,000 billed orders (two or three
// lines at 19 % and 7 %, so about two postings each) and 4,000 cash entries
// (income and expenses), about 20,000 postings, 500 customers and 20
// suppliers, in a temporary folder with the journal on.
//
// ours:     the DATEV-CSV run (exportiereFiBu): the postings collected, the
//           lines and the master data written under unfinished names, the
//           records marked in one transaction, the files put in place and
//           copied into the run folder.
// baseline: the same work by the plainest means: the same rows read through
//           the SQLite C API (the engine joins each record with its person
//           and orders them), the same booking lines and master data built
//           in plain strings, both files written and synced, and every
//           record handed over (persons included) marked by one UPDATE per
//           id in one transaction. It keeps no run folder, no unfinished
//           names and no journal.
// Before the rounds both sides run once and must leave the same bytes in
// both files and the same marks; the bench stops with the first difference
// otherwise.
// Target: ratio <= 3. Medians of 5 alternating runs (BENCH_RUNDEN overrides);
// the marks are cleared between runs.
#include "BenchMedian.h"
#include "BenchStart.h"
#include "fibuLaufU.h"
#include "geldU.h"
#include "uDB.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uSchema.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

const int kAuftraege = benchGroesse(8000, 400);
const int kEintraege = benchGroesse(4000, 200);
constexpr int kRunden = 5;

void pruefe(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

sqlite3_stmt* bereite(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    pruefe(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), db);
    return st;
}

void fuehreAus(sqlite3_stmt* st, sqlite3* db)
{
    pruefe(sqlite3_step(st), db);
    sqlite3_reset(st);
}

void erzeugeDaten(sqlite3* db, double anfang)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "DELETE FROM kontenrahmen WHERE nid <> 0; INSERT INTO kontenrahmen (nid, kontenrahmen, standardkonto, "
                 "standardkonto2, standardkontobuchen, standardkontokasse) VALUES (1, 'SKR03', 8400, 8300, 1200, 1000)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* kunde = bereite(db,
        "INSERT INTO besitzer (id, name, vorname, debitornr, strasse, plz, ort, land, papierkorb, fibu) "
        "VALUES (?, ?, 'Anna', ?, 'Hauptstraße 1', '12345', 'Hufingen', 'D', 0, 0)");
    for (int i = 1; i <= 500; ++i) {
        sqlite3_bind_int(kunde, 1, i);
        const QByteArray name = QStringLiteral("Müller %1").arg(i).toUtf8();
        sqlite3_bind_text(kunde, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(kunde, 3, 10000 + i);
        fuehreAus(kunde, db);
    }
    sqlite3_finalize(kunde);
    sqlite3_stmt* lieferant =
        bereite(db, "INSERT INTO lieferant (id, name, kreditornr, papierkorb, fibu) VALUES (?, ?, ?, 0, 0)");
    for (int i = 1; i <= 20; ++i) {
        sqlite3_bind_int(lieferant, 1, i);
        const QByteArray name = QStringLiteral("Lieferant %1").arg(i).toUtf8();
        sqlite3_bind_text(lieferant, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(lieferant, 3, 70000 + i);
        fuehreAus(lieferant, db);
    }
    sqlite3_finalize(lieferant);

    quint32 zufall = 4711;
    const auto naechste = [&zufall](int bis) {
        zufall = zufall * 1103515245u + 12345u;
        return int((zufall >> 8) % quint32(bis));
    };
    sqlite3_stmt* auftrag = bereite(db,
        "INSERT INTO auftrag (id, auftragsnr, rechnungsnr, auftragstyp, besitzerindex, mwst, davonbezahlt, bezahlt, "
        "waehrung, termin, buchungstext, papierkorb, abgerechnet, abgerechnetam, nfibu, nkonto, skonto) "
        "VALUES (?,?,?,10,?,0,0,0,1,?,'Hufbeschlag',0,-1,?,0,-1,0)");
    sqlite3_stmt* zeile = bereite(db,
        "INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, anzahl, preis, mwst, dauer) VALUES (?,?,0,1,1,?,?,15)");
    int zeilenId = 0;
    for (int id = 1; id <= kAuftraege; ++id) {
        const double tag = anfang + naechste(365);
        const int posten = 2 + naechste(2);
        for (int p = 0; p < posten; ++p) {
            sqlite3_bind_int(zeile, 1, ++zeilenId);
            sqlite3_bind_int(zeile, 2, id);
            sqlite3_bind_double(zeile, 3, 15 + naechste(9000) / 100.0);
            sqlite3_bind_double(zeile, 4, p == 1 ? 7.0 : 19.0);
            fuehreAus(zeile, db);
        }
        sqlite3_bind_int(auftrag, 1, id);
        const QByteArray nr = QStringLiteral("AUF%1").arg(id).toUtf8();
        const QByteArray re = QStringLiteral("RE%1").arg(10000 + id).toUtf8();
        sqlite3_bind_text(auftrag, 2, nr.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(auftrag, 3, re.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(auftrag, 4, 1 + naechste(500));
        sqlite3_bind_double(auftrag, 5, tag);
        sqlite3_bind_double(auftrag, 6, tag);
        fuehreAus(auftrag, db);
    }
    sqlite3_finalize(auftrag);
    sqlite3_finalize(zeile);

    sqlite3_stmt* eintrag = bereite(db,
        "INSERT INTO kasse (id, neinaus, buchungsnr, buchungstext, besitzerindex, lieferantindex, termin, mwst, betrag, "
        "waehrung, nkonto, papierkorb, nfibu) VALUES (?,?,?,?,?,?,?,?,?,1,?,0,0)");
    for (int id = 1; id <= kEintraege; ++id) {
        const bool ausgabe = id % 3 == 0;
        sqlite3_bind_int(eintrag, 1, id);
        sqlite3_bind_int(eintrag, 2, ausgabe ? 1 : 0);
        const QByteArray nummer = QStringLiteral("%1%2").arg(ausgabe ? QLatin1Char('A') : QLatin1Char('E')).arg(id).toUtf8();
        sqlite3_bind_text(eintrag, 3, nummer.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(eintrag, 4, ausgabe ? "Diesel Transporter" : "Hufbeschlag bar", -1, SQLITE_STATIC);
        sqlite3_bind_int(eintrag, 5, ausgabe ? 0 : 1 + naechste(500));
        sqlite3_bind_int(eintrag, 6, ausgabe ? 1 + naechste(20) : 0);
        sqlite3_bind_double(eintrag, 7, anfang + naechste(365));
        sqlite3_bind_double(eintrag, 8, id % 5 == 0 ? 7.0 : 19.0);
        sqlite3_bind_double(eintrag, 9, 20 + naechste(20000) / 100.0);
        sqlite3_bind_int(eintrag, 10, ausgabe ? 1600 : -1);
        fuehreAus(eintrag, db);
    }
    sqlite3_finalize(eintrag);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void loescheMarken(sqlite3* db)
{
    sqlite3_exec(db, "UPDATE auftrag SET nfibu=0; UPDATE kasse SET nfibu=0; UPDATE besitzer SET fibu=0; "
                     "UPDATE lieferant SET fibu=0", nullptr, nullptr, nullptr);
}

// ---- The baseline: the same run by the plainest means ---------------------------
// The engine joins each record with its person and orders the rows; the
// texts are turned into Windows-1252 and filtered byte by byte; the lines
// grow in one std::string; every number is whole cents.

using Cent = long long;

// A text of the database as Windows-1252, as far as the bench's texts need:
// ASCII and the Latin-1 letters (U+00A0 to U+00FF) are the same byte in
// both, anything else becomes "?" (the comparison before the rounds shows
// a text that needs more).
std::string cp1252(const unsigned char* utf8)
{
    std::string r;
    if (!utf8) return r;
    for (const unsigned char* p = utf8; *p;) {
        unsigned zeichen = *p++;
        int folge = zeichen >= 0xF0 ? 3 : zeichen >= 0xE0 ? 2 : zeichen >= 0xC0 ? 1 : 0;
        if (folge > 0) zeichen &= 0x3F >> folge;
        for (; folge > 0 && (*p & 0xC0) == 0x80; --folge) zeichen = (zeichen << 6) | (*p++ & 0x3F);
        r += zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF) ? char(zeichen) : '?';
    }
    return r;
}

std::string spalte(sqlite3_stmt* st, int i)
{
    return cp1252(sqlite3_column_text(st, i));
}

// What a DATEV text field keeps: blank to "Z", "_" to "z" and a few
// eight-bit letters; never the field separator or a quote.
bool datevZeichen(unsigned char c)
{
    if ((c >= 32 && c <= 90) || (c >= 95 && c <= 122)) return c != ';' && c != '"';
    switch (c) {
    case 0x80: case 0x95: case 0xA7: case 0xC4: case 0xD6: case 0xDC: case 0xDF: case 0xE4: case 0xF6: case 0xFC:
        return true;
    default:
        return false;
    }
}

// The filtered text, at most laenge characters; line breaks and tabs count as blanks.
void haengeFeldAn(std::string& aus, const std::string& text, size_t laenge = std::string::npos)
{
    size_t n = 0;
    for (unsigned char c : text) {
        if (n == laenge) break;
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        if (!datevZeichen(c)) continue;
        aus += char(c);
        ++n;
    }
}

// The receipt field: the first 12 characters, of them digits, letters and "$%&*+-/".
void haengeBelegAn(std::string& aus, const std::string& nummer)
{
    for (const char c : nummer.substr(0, 12))
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            (c != 0 && std::strchr("$%&*+-/", c)))
            aus += c;
}

void haengeZahlAn(std::string& aus, long long zahl)
{
    char puffer[24];
    aus.append(puffer, std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr);
}

void haengeBetragAn(std::string& aus, Cent cent)
{
    haengeZahlAn(aus, cent / 100);
    aus += ',';
    aus += char('0' + cent % 100 / 10);
    aus += char('0' + cent % 10);
}

// A day number (days since 30 December 1899) as ddMMyyyy, by the civil calendar.
void haengeDatumAn(std::string& aus, double tag)
{
    const long long z = static_cast<long long>(std::floor(tag)) - 25569 + 719468;  // days since 1 March of year 0
    const long long ara = (z >= 0 ? z : z - 146096) / 146097;
    const long long t = z - ara * 146097;
    const long long jahrDerAra = (t - t / 1460 + t / 36524 - t / 146096) / 365;
    const long long tagImJahr = t - (365 * jahrDerAra + jahrDerAra / 4 - jahrDerAra / 100);
    const long long m = (5 * tagImJahr + 2) / 153;
    const int tagImMonat = int(tagImJahr - (153 * m + 2) / 5 + 1);
    const int monat = int(m < 10 ? m + 3 : m - 9);
    const long long jahr = jahrDerAra + ara * 400 + (monat <= 2);
    char puffer[48];
    std::snprintf(puffer, sizeof puffer, "%02d%02d%04lld", tagImMonat, monat, jahr);
    aus += puffer;
}

// The rate in percent of an amount, rounded half away from zero.
Cent prozent(Cent betrag, double satz)
{
    const Cent x = betrag * std::llround(satz * 100);
    return (x >= 0 ? x + 5000 : x - 5000) / 10000;
}

struct Konten {
    long long erloese = 0, erloese2 = 0;
};

// The counter account: the stored one, or for the automatic account (-1) the revenue account of the rate.
long long gegenkonto(long long nkonto, double satz, const Konten& k)
{
    if (nkonto != -1) return nkonto;
    if (satz == 0) return 0;
    if (satz == 19) return k.erloese;
    if (satz == 7) return k.erloese2;
    std::fprintf(stderr, "baseline: no counter account for the rate %g\n", satz);
    std::exit(1);
}

void haengeBuchungAn(std::string& aus, Cent betrag, bool haben, long long konto, const std::string* kontoText,
                     long long gegen, double datum, const std::string& beleg, const std::string& text)
{
    if (betrag < 0) {
        betrag = -betrag;
        haben = !haben;
    }
    haengeBetragAn(aus, betrag);
    aus += haben ? ";\"H\";\"EUR\";;;;" : ";\"S\";\"EUR\";;;;";
    if (kontoText) aus += *kontoText;
    else haengeZahlAn(aus, konto);
    aus += ';';
    haengeZahlAn(aus, gegen);
    aus += ";;";
    haengeDatumAn(aus, datum);
    aus += ";\"";
    haengeBelegAn(aus, beleg);
    aus += "\";;;\"";
    haengeFeldAn(aus, text.substr(0, 30));
    aus += "\";";
    aus.append(79, ';');
    aus += "\r\n";
}

// The booking text: the record's own, else the name with its addition.
std::string buchungstext(const std::string& eigener, const std::string& name, const std::string& zusatz)
{
    if (!eigener.empty()) return eigener;
    return zusatz.empty() ? name : name + ", " + zusatz;
}

const char* const kDatevCsvKopf =
    "\"1 Umsatz\";\"2 Soll/Haben\";\"3 WKZ Umsatz\";\"4 Kurs\";\"5 Basis-Umsatz\";\"6 WKZ-Basis-Umsatz\";"
    "\"7 Konto\";\"8 Gegenkonto\";\"9 BU-Schl\xFCssel\";\"10 Belegdatum (TTMM)\";\"11 Belegfeld 1\";"
    "\"12 Belegfeld 2\";\"13 Skonto\";\"14 Buchungstext\";\"15 Postensperre\";\"16 Diverse Adressnummer\";"
    "\"17 Gesch\xE4\x66tspartnerbank\";\"18 Sachverhalt\";\"19 Zinssperre\";\"20 Beleglink\";";

std::string datevCsvKopf()
{
    std::string kopf = kDatevCsvKopf;
    int nr = 21;
    const auto feld = [&](const std::string& name) {
        kopf += '"' + std::to_string(nr++) + ' ' + name + "\";";
    };
    for (int i = 1; i <= 8; ++i) {
        feld("Beleginfo Art " + std::to_string(i));
        feld("Beleginfo Inhalt " + std::to_string(i));
    }
    for (const char* name : {"KOST1", "KOST2", "Menge 1", "EU-Land u. UStID", "EU Steuersatz", "Abw. Versteuerungsart",
                             "Sachverhalt L+L", "Funktionserg\xE4nzung L+L", "BU 49 Hauptfunktionstyp",
                             "BU 49 Hauptfunktionsnummer", "BU 49 Funktionserg\xE4nzung"})
        feld(name);
    for (int k = 1; k <= 20; ++k) {
        // The header DATEV programs expect writes this one name with an en dash.
        if (k == 7) {
            feld("Zusatzinformation\x96" "Art 7");
        } else {
            feld("Zusatzinformation Art " + std::to_string(k));
        }
        feld("Zusatzinformation Inhalt " + std::to_string(k));
    }
    for (const char* name : {"St\xFC" "ck Zahl", "Gewicht", "Zahlungsweise", "Forderungsart", "Veranlagungsjahr",
                             "Zugeordnete F\xE4lligkeit"})
        feld(name);
    return kopf + "\r\n";
}

// The booking lines of the orders (one per rate of their lines) and of the
// cash entries of the period, and the ids they mark.
struct BasisBuchungen {
    std::string datei;
    std::vector<long long> auftraege;
    std::vector<std::pair<long long, int>> kasse;  // id, posting kind
};

void auftragsBuchungen(sqlite3* db, double von, double bis, const Konten& konten, BasisBuchungen& r)
{
    sqlite3_stmt* st = bereite(db,
        "SELECT a.id, a.abgerechnetam, a.rechnungsnr, a.buchungstext, a.nkonto, b.debitornr, b.name, b.vorname, "
        "v.anzahl, v.preis, v.mwst FROM auftrag a JOIN besitzer b ON b.id = a.besitzerindex "
        "JOIN verbindauftrag v ON v.auftragindex = a.id "
        "WHERE a.papierkorb = 0 AND a.abgerechnet IN (-1, 1) AND a.auftragstyp IS NOT -99 AND a.storniert IS NOT 1 "
        "AND (a.nfibu IS NULL OR a.nfibu = 0) AND a.abgerechnetam >= ?1 AND a.abgerechnetam < ?2 + 1 "
        "ORDER BY a.abgerechnetam, a.id, v.rowid");
    sqlite3_bind_double(st, 1, von);
    sqlite3_bind_double(st, 2, bis);
    struct Satz {
        double satz;
        Cent netto;
    };
    std::vector<Satz> saetze;
    long long id = 0;
    double datum = 0;
    long long nkonto = 0, debitor = 0;
    std::string beleg, text;
    const auto schreibe = [&] {
        for (const Satz& s : saetze)
            haengeBuchungAn(r.datei, s.netto + prozent(s.netto, s.satz), false, debitor, nullptr,
                            gegenkonto(nkonto, s.satz, konten), datum, beleg, text);
        r.auftraege.push_back(id);
        saetze.clear();
    };
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (sqlite3_column_int64(st, 0) != id) {
            if (id != 0) schreibe();
            id = sqlite3_column_int64(st, 0);
            datum = sqlite3_column_double(st, 1);
            beleg = spalte(st, 2);
            nkonto = sqlite3_column_int64(st, 4);
            debitor = sqlite3_column_int64(st, 5);
            text = buchungstext(spalte(st, 3), spalte(st, 6), spalte(st, 7));
        }
        const double satz = sqlite3_column_double(st, 10);
        const Cent betrag = std::llround(sqlite3_column_double(st, 8) * sqlite3_column_double(st, 9) * 100);
        auto it = std::find_if(saetze.begin(), saetze.end(), [&](const Satz& s) { return s.satz == satz; });
        if (it == saetze.end()) saetze.push_back({satz, betrag});
        else it->netto += betrag;
    }
    pruefe(rc, db);
    if (id != 0) schreibe();
    sqlite3_finalize(st);
}

void kassenBuchungen(sqlite3* db, double von, double bis, const Konten& konten, BasisBuchungen& r)
{
    sqlite3_stmt* st = bereite(db,
        "SELECT k.id, k.neinaus, k.termin, k.mwst, k.betrag, k.buchungsnr, k.buchungstext, k.nkonto, "
        "b.id, b.debitornr, b.name, b.vorname, l.id, l.kreditornr, l.name, l.zusatz FROM kasse k "
        "LEFT JOIN besitzer b ON b.id = k.besitzerindex LEFT JOIN lieferant l ON l.id = k.lieferantindex "
        "WHERE k.papierkorb = 0 AND (k.nfibu IS NULL OR k.nfibu = 0) AND k.termin >= ?1 AND k.termin < ?2 + 1 "
        "ORDER BY k.termin, k.id");
    sqlite3_bind_double(st, 1, von);
    sqlite3_bind_double(st, 2, bis);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int richtung = sqlite3_column_int(st, 1);
        const bool ausgabe = richtung == 1;
        // An entry whose person is gone is left out and stays unmarked.
        if ((richtung != 0 && !ausgabe) || sqlite3_column_type(st, ausgabe ? 12 : 8) == SQLITE_NULL) continue;
        const double satz = sqlite3_column_double(st, 3);
        const Cent netto = std::llround(sqlite3_column_double(st, 4) * 100);
        const int p = ausgabe ? 13 : 9;
        const std::string text = buchungstext(spalte(st, 6), spalte(st, p + 1), spalte(st, p + 2));
        const long long nkonto = sqlite3_column_int64(st, 7);
        const long long person = sqlite3_column_int64(st, p);
        const std::string kontoText = spalte(st, 7);
        haengeBuchungAn(r.datei, netto + prozent(netto, satz), ausgabe, person, ausgabe ? &kontoText : nullptr,
                        ausgabe ? person : gegenkonto(nkonto, satz, konten), sqlite3_column_double(st, 2),
                        spalte(st, 5), text);
        r.kasse.push_back({sqlite3_column_int64(st, 0), ausgabe ? 4 : 3});
    }
    pruefe(rc, db);
    sqlite3_finalize(st);
}

// deb_kred.txt: 30 fields per live person; the ids it marks.
std::vector<long long> stammdaten(sqlite3* db, const char* sql, bool kunden, std::string& aus)
{
    std::vector<long long> ids;
    sqlite3_stmt* st = bereite(db, sql);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ids.push_back(sqlite3_column_int64(st, 0));
        const std::string name = spalte(st, 2), zusatz = spalte(st, 3);
        std::string felder[30];
        haengeFeldAn(felder[0], std::to_string(sqlite3_column_int64(st, 1)), 9);
        haengeFeldAn(felder[1], zusatz.empty() ? name : name + ", " + zusatz, 50);
        haengeFeldAn(felder[3], name, 30);
        if (kunden) haengeFeldAn(felder[4], zusatz, 30);
        haengeFeldAn(felder[10], spalte(st, 4), 30);
        haengeFeldAn(felder[15], spalte(st, 5), 36);
        haengeFeldAn(felder[17], spalte(st, 6), 10);
        haengeFeldAn(felder[18], spalte(st, 7), 30);
        haengeFeldAn(felder[19], spalte(st, 8), 2);
        haengeFeldAn(felder[28], spalte(st, 9), 60);
        for (const std::string& f : felder) aus += f + ';';
        aus += "\r\n";
    }
    pruefe(rc, db);
    sqlite3_finalize(st);
    return ids;
}

void schreibeMitSync(const std::string& pfad, const std::string& inhalt)
{
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, inhalt.data(), inhalt.size()) != ssize_t(inhalt.size()) || ::fsync(fd) != 0) {
        std::perror(pfad.c_str());
        std::exit(1);
    }
    ::close(fd);
}

void markiereJe(sqlite3* db, const char* sql, const std::vector<long long>& ids)
{
    sqlite3_stmt* st = bereite(db, sql);
    for (const long long id : ids) {
        sqlite3_bind_int64(st, 1, id);
        fuehreAus(st, db);
    }
    sqlite3_finalize(st);
}

// The DATEV-CSV run: postings and master data read, both files written and
// synced, every record handed over marked in one transaction.
void basis(sqlite3* db, double von, double bis, const std::string& ordner)
{
    Konten konten;
    sqlite3_stmt* k = bereite(db, "SELECT standardkonto, standardkonto2 FROM kontenrahmen WHERE nid <> 0 ORDER BY nid LIMIT 1");
    if (sqlite3_step(k) == SQLITE_ROW) konten = {sqlite3_column_int64(k, 0), sqlite3_column_int64(k, 1)};
    sqlite3_finalize(k);

    BasisBuchungen b;
    b.datei = datevCsvKopf();
    auftragsBuchungen(db, von, bis, konten, b);
    kassenBuchungen(db, von, bis, konten, b);
    std::string stamm;
    const std::vector<long long> kunden = stammdaten(db,
        "SELECT id, debitornr, name, vorname, anrede, strasse, plz, ort, land, telefon FROM besitzer "
        "WHERE papierkorb = 0 ORDER BY id", true, stamm);
    const std::vector<long long> lieferanten = stammdaten(db,
        "SELECT id, kreditornr, name, zusatz, anrede, strasse, plz, ort, land, telefon FROM lieferant "
        "WHERE papierkorb = 0 ORDER BY id", false, stamm);
    schreibeMitSync(ordner + "/buchung.csv", b.datei);
    schreibeMitSync(ordner + "/deb_kred.txt", stamm);

    pruefe(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    markiereJe(db, "UPDATE auftrag SET nfibu = 1 WHERE id = ?1", b.auftraege);
    sqlite3_stmt* kasse = bereite(db, "UPDATE kasse SET nfibu = ?2 WHERE id = ?1");
    for (const auto& [id, art] : b.kasse) {
        sqlite3_bind_int64(kasse, 1, id);
        sqlite3_bind_int(kasse, 2, art);
        fuehreAus(kasse, db);
    }
    sqlite3_finalize(kasse);
    markiereJe(db, "UPDATE besitzer SET fibu = 1 WHERE id = ?1", kunden);
    markiereJe(db, "UPDATE lieferant SET fibu = 1 WHERE id = ?1", lieferanten);
    pruefe(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
}

// ---- What both sides leave ------------------------------------------------------

QByteArray liesDatei(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every mark of the four tables, as one text.
QByteArray marken(sqlite3* db)
{
    QByteArray r;
    for (const char* sql : {"SELECT id, nfibu FROM auftrag ORDER BY id", "SELECT id, nfibu FROM kasse ORDER BY id",
                            "SELECT id, fibu FROM besitzer ORDER BY id", "SELECT id, fibu FROM lieferant ORDER BY id"}) {
        sqlite3_stmt* st = bereite(db, sql);
        while (sqlite3_step(st) == SQLITE_ROW)
            r += QByteArray::number(sqlite3_column_int64(st, 0)) + ':' + QByteArray::number(sqlite3_column_int(st, 1)) + ',';
        sqlite3_finalize(st);
        r += '\n';
    }
    return r;
}

struct Ausgabe {
    QByteArray buchungen, stammdaten, marken;
};

// The first difference of two outputs, or nothing.
std::optional<QString> unterschied(const Ausgabe& lauf, const Ausgabe& basis)
{
    const std::pair<const char*, const QByteArray Ausgabe::*> teile[] = {
        {"buchung.csv", &Ausgabe::buchungen}, {"deb_kred.txt", &Ausgabe::stammdaten}, {"the marks", &Ausgabe::marken}};
    for (const auto& [name, teil] : teile) {
        const QByteArray& a = lauf.*teil;
        const QByteArray& b = basis.*teil;
        if (a == b) continue;
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        return QStringLiteral("%1 differs at byte %2 (run %3 bytes, baseline %4):\n  run:      %5\n  baseline: %6")
            .arg(QLatin1String(name)).arg(i).arg(a.size()).arg(b.size())
            .arg(QString::fromLatin1(a.mid(std::max<qsizetype>(0, i - 40), 120)))
            .arg(QString::fromLatin1(b.mid(std::max<qsizetype>(0, i - 40), 120)));
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    richteDeutschesFormatEin();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bench.db3"));
    erzeugeLeereDatenbankDatei(datei, {QStringLiteral("8.8.0.0"), QStringLiteral("bench"), QStringLiteral("BENCH001"),
                                       QDateTime(QDate(2025, 1, 2), QTime(3, 4))});
    DBase = std::make_unique<TDBase>(datei);
    const double von = tagesnummerAusDatum(QDate(2024, 1, 1));
    const double bis = tagesnummerAusDatum(QDate(2024, 12, 31));
    erzeugeDaten(DBase->handle(), von);
    DBase->setzeJournal(true);
    sDatenPfad = ordner.path() + QLatin1Char('/');
    MwSt = 19;
    MwSt2 = 7;
    Hauptwaehrung = 1;
    Eurofaktor1 = 1;
    nabrechnungstyp = 0;
    sFiBuSystem = QStringLiteral("DATEVCSV");

    TFibuOptions optionen;
    optionen.istVersteuerung = 0;
    const QString basisOrdner = ordner.filePath(QStringLiteral("basis"));
    QDir().mkpath(basisOrdner);
    const std::string basisPfad = QFile::encodeName(basisOrdner).toStdString();
    int zeilen = 0;
    const auto lauf = [&](Ausgabe* ausgabe) {
        const TFiBuErgebnis r = exportiereFiBu(*DBase, optionen, false, fiBuEinstellungen(*DBase, von, bis));
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(r.meldung));
            std::exit(1);
        }
        zeilen = r.anzahl;
        if (ausgabe)
            *ausgabe = {liesDatei(r.datei), liesDatei(fibuDatei(datevOrdner(), QStringLiteral("deb_kred.txt"))),
                        marken(DBase->handle())};
        QDir(r.laufVerz).removeRecursively();
    };

    // Both sides once beforehand: the same files to the byte and the same marks.
    Ausgabe vomLauf, vonBasis;
    loescheMarken(DBase->handle());
    lauf(&vomLauf);
    loescheMarken(DBase->handle());
    basis(DBase->handle(), von, bis, basisPfad);
    vonBasis = {liesDatei(basisOrdner + QStringLiteral("/buchung.csv")),
                liesDatei(basisOrdner + QStringLiteral("/deb_kred.txt")), marken(DBase->handle())};
    if (const auto text = unterschied(vomLauf, vonBasis)) {
        std::fprintf(stderr, "bench_export: the baseline does not do the run's work: %s\n", qPrintable(*text));
        return 1;
    }

    std::vector<double> rundenLauf, rundenBasis;
    for (int runde = 0; runde < benchRunden(kRunden); ++runde) {
        loescheMarken(DBase->handle());
        QElapsedTimer uhr;
        uhr.start();
        lauf(nullptr);
        rundenLauf.push_back(uhr.nsecsElapsed() / 1e6);

        loescheMarken(DBase->handle());
        uhr.restart();
        basis(DBase->handle(), von, bis, basisPfad);
        rundenBasis.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::printf("bench_export (%d orders, %d cash entries: %d postings, %d bytes)\n", kAuftraege, kEintraege, zeilen,
                int(vomLauf.buchungen.size()));
    const double mittelLauf = median(rundenLauf);
    const double mittelBasis = median(rundenBasis);
    std::printf("export_datevcsv: ours %.1f ms, baseline %.1f ms, ratio %.2f (target <= 3)\n", mittelLauf, mittelBasis,
                mittelLauf / mittelBasis);
    DBase.reset();
    return 0;
}
