/*
 * Stores, reads and searches notes in table notizen. Each note is keyed by nid and tied to a
 * record by tabelle and tabelle_id. Every query selects the same columns through sSpalten, and
 * notizAus turns a row into a TNotiz. The list functions then fill text through notizText. The
 * last two functions convert between the stored form and an editor's QTextDocument.
 */
#include "uNotizen.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRtf.h"
#include "uUhr.h"

#include <QTextDocument>

namespace {

const QString sTabelle = QStringLiteral("notizen");
const QString sNotizIdSpalte = QStringLiteral("nID");

// Leaves text empty; only notizenVon and sucheNotizen fill it.
TNotiz notizAus(const TDBTable& t)
{
    TNotiz n;
    n.nid = t.feldAlsInt("nid");
    n.tabelle = t.feldAlsText("tabelle");
    n.tabelleId = t.feldAlsInt("tabelle_id");
    n.datum = t.feldAlsFloat("datum");
    n.bemerkung = t.feldAlsText("bemerkung");
    return n;
}

// The trailing blank lets a WHERE clause be appended directly.
const QString sSpalten = QStringLiteral("SELECT nid, tabelle, tabelle_id, datum, bemerkung FROM notizen ");

} // namespace

int fuegeNotizEin(TDBase& db, const QString& tabelle, int tabelleId, const QString& bemerkung)
{
    TDatensatz zeile;
    // datum is today's day number; erstelltam is the current moment. Both come from the same clock
    // helpers.
    zeile.setze(QStringLiteral("tabelle"), tabelle)
        .setze(QStringLiteral("tabelle_id"), tabelleId)
        .setze(QStringLiteral("bemerkung"), bemerkung)
        .setze(QStringLiteral("datum"), tagesnummerAusDatum(heute()))
        .setze(QStringLiteral("erstelltam"), tagesnummerAusDatumZeit(jetzt()))
        .setze(QStringLiteral("erstelltvon"), sBenutzer);
    return fuegeDatensatzEin(db, sTabelle, sNotizIdSpalte, zeile);
}

bool aendereNotiz(TDBase& db, const QString& tabelle, int tabelleId, int notizId, const QString& bemerkung)
{
    // Checks that the note belongs to that record before writing. A note id of another record
    // returns false and writes nothing.
    if (!ladeNotiz(db, tabelle, tabelleId, notizId))
        return false;
    TDatensatz zeile;
    zeile.setze(QStringLiteral("bemerkung"), bemerkung);
    return aendereDatensatz(db, sTabelle, sNotizIdSpalte, notizId, zeile);
}

void loescheNotiz(TDBase& db, const QString& tabelle, int tabelleId, int notizId)
{
    // The kind word is quoted by sqlText and the numbers are formatted into the text. A note of
    // another record matches no row, so nothing is deleted.
    db.fuehreSqlAus(QStringLiteral("DELETE FROM notizen WHERE (tabelle=%1) AND (tabelle_id=%2) AND (nid=%3)")
                        .arg(sqlText(tabelle), QString::number(tabelleId), QString::number(notizId)));
}

std::optional<TNotiz> ladeNotiz(TDBase& db, const QString& tabelle, int tabelleId, int notizId)
{
    const auto t = db.oeffneAbfrage(sSpalten + QStringLiteral("WHERE (tabelle=?) AND (tabelle_id=?) AND (nid=?)"),
                                    {tabelle, tabelleId, notizId});
    if (t->istEnde())
        return std::nullopt;
    return notizAus(*t);
}

QList<TNotiz> notizenVon(TDBase& db, const QString& tabelle, int tabelleId, const QString& trenner)
{
    QList<TNotiz> notizen;
    // Newest day first; notes of the same day are ordered by the higher nid first.
    const auto t = db.oeffneAbfrage(
        sSpalten + QStringLiteral("WHERE (tabelle=?) AND (tabelle_id=?) ORDER BY datum DESC, nid DESC"),
        {tabelle, tabelleId});
    for (; !t->istEnde(); t->naechster()) {
        TNotiz n = notizAus(*t);
        n.text = notizText(n.bemerkung, trenner);
        notizen.append(n);
    }
    return notizen;
}

QList<TNotiz> sucheNotizen(TDBase& db, const QString& suchtext)
{
    // The markup is no part of what the user reads, so the search runs over
    // the converted texts, not in SQL, and folds every letter.
    const QString gesucht = suchtext.trimmed().toLower();
    QList<TNotiz> notizen;
    // Rows with nid 0 never appear in search results.
    const auto t = db.oeffneAbfrage(sSpalten + QStringLiteral("WHERE (nid <> 0) ORDER BY datum DESC, nid DESC"));
    for (; !t->istEnde(); t->naechster()) {
        TNotiz n = notizAus(*t);
        n.text = notizText(n.bemerkung, QStringLiteral(" "));
        // The converted text is lowercased and compared with the lowercased search text, so "Huf"
        // finds "huf".
        if (gesucht.isEmpty() || n.text.toLower().contains(gesucht))
            notizen.append(n);
    }
    return notizen;
}

QString notizText(const QString& bemerkung, const QString& trenner)
{
    return rtfZuText(bemerkung, trenner);
}

QString notizAusDokument(const QTextDocument& dokument, bool alsText)
{
    if (alsText)
        return dokument.toPlainText().trimmed();
    // The RTF bytes are read as Latin-1, and blanks and line ends at both ends are dropped.
    return QString::fromLatin1(dokumentZuRtf(dokument)).trimmed();
}

void notizInDokument(const QString& bemerkung, QTextDocument& dokument, bool alsText)
{
    // The note is always loaded through the RTF reader first. With alsText the document's own
    // plain text then replaces its content, which drops the formatting.
    rtfTextInDokument(bemerkung, dokument);
    if (alsText)
        dokument.setPlainText(dokument.toPlainText());
}
