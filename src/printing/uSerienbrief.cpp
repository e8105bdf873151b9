/*
 * Builds serial letters. oeffneSerienbriefDokument reads the template bytes once, and
 * TSerienbriefFueller keeps them. For each recipient row, datensatz has
 * ersetzeSerienbriefVariablen fill in "#anrede" and "#name", then puts the letter into the report
 * twice, as rich text and as plain text. serienbriefQuelle and ladeSerienbriefKunden give the
 * customers a window offers, and serienbriefEmpfaengerAbfrage gives the rows of the chosen ids.
 * The filler moves the shared recipient cursor on by one row per datensatz call, and m_erster
 * keeps the first letter from opening with an empty page.
 */
#include "uSerienbrief.h"

#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uDB.h"
#include "uDB_Suche.h"
#include "uDatum.h"
#include "uDialogDienst.h"
#include "uDruckFunctions.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uKodierung.h"
#include "uRtf.h"
#include "uTranslate.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace {

// Matched byte for byte and with case, so "#Name" or "#ANREDE" are copied unchanged.
const QByteArray kAnrede = QByteArrayLiteral("#anrede");
const QByteArray kName = QByteArrayLiteral("#name");

// Every placeholder replaced by its value, left to right; a value is never
// searched again.
QByteArray ersetzeAlle(const QByteArray& vorlage, const QByteArray& anrede, const QByteArray& name)
{
    // Worked example: "#na#anrede" with anrede "Herr" gives "#naHerr". The first '#' matches
    // neither placeholder and is copied, then "na", then "#anrede" becomes "Herr". Because i jumps
    // past each inserted value, a value containing "#name" is never replaced again.
    QByteArray r;
    r.reserve(vorlage.size() + 64);
    qsizetype i = 0;
    while (i < vorlage.size()) {
        // Only the bytes from one '#' to the next are looked at; the text in between is copied as
        // it stands.
        const qsizetype p = vorlage.indexOf('#', i);
        if (p < 0) break;
        r.append(vorlage.mid(i, p - i));
        const QByteArrayView rest = QByteArrayView(vorlage).sliced(p);
        if (rest.startsWith(kAnrede)) {
            r.append(anrede);
            i = p + kAnrede.size();
        } else if (rest.startsWith(kName)) {
            r.append(name);
            i = p + kName.size();
        } else {
            // A lone '#' is kept and the scan resumes right after it, so "##name" becomes "#"
            // followed by the name.
            r.append('#');
            i = p + 1;
        }
    }
    r.append(vorlage.mid(i));
    return r;
}

// A copy the run cannot keep stops the run, as any file it fails to write.
void schreibeTmpText(const QString& text)
{
    // Every letter overwrites the same file; a failed write throws EFehler with the path and
    // reason, which ends the report run before the cursor moves on.
    const QString pfad = sDatenPfad + QStringLiteral("tmp.txt");
    if (TSchreibFehler fehler; !schreibeDateiAtomar(pfad, text.toUtf8(), &fehler))
        throw EFehler(dateiFehlerText(dateiNichtGeschrieben(pfad),
                                      fehler));
}

}  // namespace

QString serienbriefOrdner()
{
    return sDatenPfad + QStringLiteral("RTF/");
}

QStringList ladeBriefVorlagen()
{
    // Matched in any case: "*.RTF" of a folder copied from Windows too.
    QStringList namen = QDir(serienbriefOrdner()).entryList({QStringLiteral("*.rtf")}, QDir::Files | QDir::Hidden | QDir::System);
    // Sorted with German collation and without regard to case.
    QCollator deutsch{QLocale(QLocale::German)};
    deutsch.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(namen.begin(), namen.end(), deutsch);
    return namen;
}

bool istGueltigerBriefName(const QString& name)
{
    static const QString kVerboten = QStringLiteral("\\/*?\"<>|:");
    if (name.trimmed().isEmpty()) return false;
    for (const QChar c : name)
        if (kVerboten.contains(c) || c.unicode() < 0x20) return false;
    // A name of dots and blanks is refused: " .. " trims to "..", which is empty once the dots are
    // removed; "Brief.rtf" passes.
    return !name.trimmed().remove(QLatin1Char('.')).isEmpty();
}

QList<TSerienbriefKunde> ladeSerienbriefKunden(TDBase& db, const TListenAbfrage& abfrage)
{
    QList<TSerienbriefKunde> kunden;
    // One entry per row, read through the column aliases of serienbriefQuelle; deaktiviert is true
    // only for the value 1.
    for (auto t = db.oeffneAbfrage(abfrage.sql, abfrage.parameter); !t->istEnde(); t->naechster())
        kunden.append({t->feldAlsText("id"), t->feldAlsText("name"), t->feldAlsText("kundennr"),
                       t->feldAlsText("vorname"), t->feldAlsText("farbe"), t->feldAlsText("email"),
                       t->feldAlsInt("deaktiv") == 1});
    return kunden;
}

TListenAbfrage serienbriefQuelle(const TEmpfaengerFilter& filter)
{
    // The LEFT JOIN keeps customers without a matching person type, with an empty farbe. Row id 0
    // and rows in the recycle bin are left out.
    TListenAbfrage q{QStringLiteral("SELECT besitzer.id AS id, besitzer.name AS name, besitzer.vorname AS vorname,"
                                    " besitzer.kundennr AS kundennr, besitzer.email AS email, besitzer.deaktiv AS deaktiv,"
                                    " zpersonentypen.farbe AS farbe"
                                    " FROM besitzer LEFT JOIN zpersonentypen ON besitzer.nstatus = zpersonentypen.nid"
                                    " WHERE (besitzer.id <> 0) AND (besitzer.papierkorb = 0)"),
                     {}};
    // The tag goes through enthaelt and haengeAn with its own parameters, so the typed text is
    // never spliced into the SQL.
    if (!filter.tag.trimmed().isEmpty())
        haengeAn(q.sql, q.parameter, enthaelt(QStringLiteral("besitzer.tags"), filter.tag.trimmed()));
    if (filter.personentyp != 0) {
        q.sql += QStringLiteral(" AND (besitzer.nstatus = ?)");
        q.parameter << filter.personentyp;
    }
    // "IS NOT 1" keeps rows whose deaktiv is NULL as well as 0.
    if (filter.ohneDeaktive) q.sql += QStringLiteral(" AND (besitzer.deaktiv IS NOT 1)");
    return q;
}

TListenAbfrage serienbriefEmpfaengerAbfrage(const QList<qint64>& ids)
{
    // Numbers of our own list, written as numbers: nothing typed reaches the SQL.
    QStringList liste;
    for (const qint64 id : ids) liste << QString::number(id);
    // An empty choice becomes "IN (-1)", which keeps the SQL valid instead of an empty "IN ()".
    if (liste.isEmpty()) liste << QStringLiteral("-1");
    return {QStringLiteral("SELECT * FROM besitzer WHERE id IN (") + liste.join(QLatin1Char(',')) + QLatin1Char(')'), {}};
}

std::optional<QByteArray> oeffneSerienbriefDokument(const TDruckAnfrage& anfrage)
{
    // A request without serial-letter data gives an empty path; leseDatei is asked for it all the
    // same, and its refusal is what the user sees.
    const auto* daten = dynamic_cast<const TSerienbriefDaten*>(anfrage.listenDaten.get());
    const QString pfad = daten ? daten->vorlage : QString();
    QString grund;
    std::optional<QByteArray> inhalt = leseDatei(pfad, TDateiArt::Brief, &grund);
    // The refusal names the file; the question follows it.
    if (!inhalt) zeigeFehler(grund + QLatin1Char('\n') + _("Haben Sie das Dokument z.B. gerade in Word geöffnet?"));
    return inhalt;
}

QByteArray ersetzeSerienbriefVariablen(const QByteArray& vorlage, const QString& anrede, const QString& name)
{
    // istRtf decides the escaping: rtfMaskiert for RTF templates, raw UTF-8 for plain text.
    if (istRtf(vorlage)) return ersetzeAlle(vorlage, rtfMaskiert(anrede), rtfMaskiert(name));
    // A plain-text template: read as the reader reads it, written as UTF-8.
    return ersetzeAlle(textAusBytes(vorlage).toUtf8(), anrede.toUtf8(), name.toUtf8());
}

// The database and the recipient table are held by reference and pointer and must outlive the
// filler; the template bytes are moved in.
TSerienbriefFueller::TSerienbriefFueller(TDBase& db, TDBTable* empfaenger, QByteArray brief)
    : m_db(db), m_empfaenger(empfaenger), m_brief(std::move(brief))
{
}

void TSerienbriefFueller::datensatz(TReport& r, bool& weitere)
{
    // A missing table or an exhausted cursor ends the run with weitere false.
    if (!m_empfaenger || m_empfaenger->istEnde()) {
        weitere = false;
        return;
    }
    // Each letter on a page of its own.
    if (!m_erster) r.neueSeite();
    m_erster = false;
    // The logo is loaded only when Logo is set and the file exists.
    if (!Logo.isEmpty() && QFileInfo::exists(Logo)) ladeLogoQR(r, QStringLiteral("qrLogo"), Logo);
    // Both address memos are emptied before fuelleAdressblock, so no line of the previous
    // recipient stays behind.
    leereMemo(r, QStringLiteral("qrMemo1"));
    leereMemo(r, QStringLiteral("qrMemo5"));
    fuelleAdressblock(m_db, r, m_empfaenger->feldAlsInt64("id"), 1);
    setzeLabel(r, QStringLiteral("QRLabel12"), m_empfaenger->feldAlsText("kundennr"));
    setzeLabel(r, QStringLiteral("QRLabel21"), datumZuText(tdArbeitsdatum.datum));

    const QByteArray brief =
        ersetzeSerienbriefVariablen(m_brief, m_empfaenger->feldAlsText("anrede"), m_empfaenger->feldAlsText("name"));
    // The letter is parsed into a QTextDocument only to get its plain text for qrMemo2 and
    // tmp.txt.
    QTextDocument dokument;
    rtfInDokument(brief, dokument);
    const QString klartext = dokument.toPlainText();
    // An RTF letter reaches qRTF3 as its own bytes, through a read-only buffer over a copy; a
    // plain-text letter is set as text.
    if (istRtf(brief)) {
        QByteArray bytes = brief;
        QBuffer strom(&bytes);
        strom.open(QIODevice::ReadOnly);
        ladeRichText(r, QStringLiteral("qRTF3"), strom);
    } else {
        setzeRichText(r, klartext, QStringLiteral("qRTF3"));
    }
    leereMemo(r, QStringLiteral("qrMemo2"));
    // Each line of the plain text becomes one memo line.
    for (const QString& zeile : klartext.split(QLatin1Char('\n'))) fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo2"), zeile);
    schreibeTmpText(klartext);

    // Advanced only after the whole letter is filled; weitere true asks the report for another
    // call.
    m_empfaenger->naechster();
    weitere = true;
}
