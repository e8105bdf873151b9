// The read step of a journal's replay (see uJournalUebernahme.h): the file's
// bytes, its signature line, its statement lines and its header.
#include "uJournalUebernahme.h"

#include "uDB.h"
#include "uDBIntern.h"
#include "uDateiLesen.h"
#include "uKodierung.h"
#include "uTranslate.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What is still open at the end of a line: a '…' or "…" literal (its
// quote) or a /* comment */. An earlier version wrote a text's line breaks as
// they were, so such a statement goes on in the next line.
struct TZeilenZustand {
    char offen = 0;
    bool kommentar = false;
    bool offenGeblieben() const { return offen || kommentar; }
};

// Scans from von to the end of the line (the first CR or LF, or n) and
// returns that position; z tells what is open there. Quotes inside comments
// and the rest of a line after "--" count for nothing.
qsizetype scanneZeile(const char* p, qsizetype von, qsizetype n, TZeilenZustand& z)
{
    bool klammer = false;  // [name]
    qsizetype i = von;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c == '\n' || c == '\r') break;
        if (z.kommentar) {
            if (c == '*' && i + 1 < n && p[i + 1] == '/') {
                z.kommentar = false;
                ++i;
            }
        } else if (z.offen) {
            if (c == z.offen) z.offen = 0;  // a doubled quote closes and opens again
        } else if (klammer) {
            if (c == ']') klammer = false;
        } else if (c == '\'' || c == '"') {
            z.offen = c;
        } else if (c == '[') {
            klammer = true;
        } else if (c == '-' && i + 1 < n && p[i + 1] == '-') {
            while (i < n && p[i] != '\n' && p[i] != '\r') ++i;  // to the end of the line
            break;
        } else if (c == '/' && i + 1 < n && p[i + 1] == '*') {
            z.kommentar = true;
            ++i;
        }
    }
    return i;
}

}  // namespace

std::optional<QByteArray> leseJournalBytes(const QString& datei, const QString& name, QString* grund, qint64 anfang)
{
    QString warum;
    std::optional<QByteArray> inhalt = anfang < 0 ? leseDatei(datei, TDateiArt::Journal, &warum)
                                                  : leseDateiAnfang(datei, TDateiArt::Journal, anfang, &warum);
    // The reason names the file: the folder of a download is gone when the
    // message is read, the name the user knows stands in its place.
    if (!inhalt && !name.isEmpty()) warum.replace(QDir::toNativeSeparators(datei), name);
    if (grund) *grund = warum;
    return inhalt;
}

TGelesenesJournal leseJournalDatei(const QString& datei, const QByteArray& schluessel, const QString& name)
{
    TGelesenesJournal j;
    if (!QFileInfo::exists(datei)) return j;
    QString grund;
    std::optional<QByteArray> inhalt = leseJournalBytes(datei, name, &grund);
    if (!inhalt) throw EFehler(_("Das Journal kann nicht gelesen werden.") + QLatin1Char('\n') + grund);
    if (inhalt->isEmpty()) return j;
    j.leer = false;
    QByteArray alles = std::move(*inhalt);
    // A mark an editor saved; a UTF-16 file is no journal of ours and is read
    // as it stands.
    if (alles.startsWith(kUtf8Bytemarke)) alles.remove(0, kUtf8Bytemarke.size());

    // The signature line is checked first and never replayed.
    {
        QByteArray ohneSignatur;
        j.signatur = pruefeSignatur(alles, schluessel, &ohneSignatur);
        alles = ohneSignatur;
    }


    // One statement a line; a line ends at CR LF, LF or CR. An earlier
    // version wrote a text's line breaks as they were, so a statement whose
    // literal (or comment) is still open at the end of its line goes on in the
    // next ones: they are joined again (with their own line breaks), so the
    // text arrives whole and a continuation line is never run as a statement
    // of its own.
    j.zeilen.reserve(size_t(alles.count('\n') + 1));
    {
        const qsizetype n = alles.size();
        const char* daten = alles.constData();
        qsizetype pos = 0;
        int nr = 0;
        while (pos < n) {
            ++nr;
            const qsizetype start = pos;
            const int ersteNr = nr;
            TZeilenZustand zustand;
            qsizetype e2 = start;
            while (true) {
                e2 = scanneZeile(daten, pos, n, zustand);
                pos = e2;
                if (pos < n && daten[pos] == '\r') ++pos;
                if (pos < n && daten[pos] == '\n') ++pos;
                if (!zustand.offenGeblieben() || pos >= n) break;
                ++nr;
            }
            const char* p = alles.constData() + start;
            const qsizetype laenge = e2 - start;
            bool leer = true;
            for (qsizetype k = 0; k < laenge; ++k)
                if (p[k] != ' ' && p[k] != '\t' && p[k] != '\r') {
                    leer = false;
                    break;
                }
            if (leer) continue;  // blank lines are not statements
            TJournalZeile z;
            z.nr = ersteNr;
            z.roh = QByteArray(p, laenge);
            if (istAscii(p, laenge) || istGueltigesUtf8(p, laenge)) {
                z.sql = z.roh;
            } else {
                z.sql = cp1252ZuText(z.roh).toUtf8();  // written by an earlier version
                j.altesFormat = true;
            }
            if (nr > ersteNr) j.altesFormat = true;
            j.zeilen.push_back(std::move(z));
        }
    }

    const int anzahlZeilen = int(j.zeilen.size());
    if (anzahlZeilen > 0 && j.zeilen[0].sql.startsWith("Rechner-ID")) j.kopfZeilen = 1;
    if (anzahlZeilen > 1 && j.zeilen[1].sql.startsWith("idBasis")) j.kopfZeilen = 2;
    if (j.kopfZeilen >= 1) j.kopf = leseJournalKopf(j.zeilen[0].sql.trimmed());
    return j;
}
