/*
 * Loads a supplier order's delivery into a TLieferung for the dialog, and saves it back with stock
 * booking. Saving parses every typed count before it opens the transaction, so a bad count raises
 * before anything is written. Inside the transaction it writes only the head fields and lines that
 * differ from what was shown. For each changed line it reads the count booked so far and passes
 * the difference to bucheLagerZu.
 */
#include "lieferungU.h"

#include "artikelU.h"
#include "uDB.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uNeueZeile.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <cmath>
#include <optional>

namespace {

// The delivered count as typed: empty for none; a whole number of 0 or more.
std::optional<int> geliefertAus(const TLieferZeile& z)
{
    // Surrounding spaces are ignored: " 3 " gives 3. toInt accepts whole numbers only, so "2.5"
    // and "-1" throw.
    const QString text = z.geliefert.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int anzahl = text.toInt(&ok);
    if (!ok || anzahl < 0)
        throw EConvertError(formatiere(_("Bei \"%s\" ist \"%s\" keine gültige Anzahl."), {z.bezeichnung, text}));
    return anzahl;
}

int gebuchtAus(const QString& gespeichert)
{
    // Empty or unreadable stored text counts as 0. Other values round to the nearest whole number:
    // "2.6" gives 3.
    return int(std::lround(eingabeAlsZahl(gespeichert).value_or(0.0)));
}

TDatensatz lieferKopf(const TLieferung& l)
{
    return TDatensatz()
        .setze(QStringLiteral("lieferung"), l.bits)
        .setze(QStringLiteral("geliefertam"), tagAusEingabe(l.datum))
        .setze(QStringLiteral("liefernotiz"), l.notiz);
}

// Whether the line's count stands as the dialog showed it.
bool wieGezeigt(const TLieferZeile& z, qsizetype i, const std::optional<TLieferung>& gezeigt)
{
    // Lines are matched by position and id, so a line moved or removed counts as changed. Spaces
    // alone do not count as a change.
    return gezeigt && i < gezeigt->zeilen.size() && gezeigt->zeilen[i].id == z.id &&
           gezeigt->zeilen[i].geliefert.trimmed() == z.geliefert.trimmed();
}

}  // namespace

TLieferung ladeLieferung(TDBase& db, qint64 auftragId)
{
    TLieferung l;
    l.auftrag = auftragId;
    const auto a = db.oeffneAbfrage(QStringLiteral("SELECT lieferung, geliefertam, liefernotiz FROM auftrag WHERE id = ?"),
                                    {auftragId});
    if (a->istEnde())
        return l;
    l.bits = a->feldAlsInt("lieferung");
    const double datum = a->feldAlsFloat("geliefertam");
    l.datum = tagText(datum);
    l.notiz = a->feldAlsText("liefernotiz");
    const auto z = db.oeffneAbfrage(
        QStringLiteral("SELECT id, [index], typ, bezeichnung, anzahl, geliefert FROM verbindauftrag WHERE auftragindex = ? ") +
            (LAReihenfolge == 1 ? QStringLiteral("ORDER BY position, id ASC") : QStringLiteral("ORDER BY rowid")),
        {auftragId});
    for (; !z->istEnde(); z->naechster()) {
        TLieferZeile zeile;
        zeile.id = z->feldAlsInt64("id");
        zeile.index = z->feldAlsInt64("index");
        zeile.typ = z->feldAlsInt("typ");
        zeile.bezeichnung = z->feldAlsText("bezeichnung");
        zeile.bestellt = z->feldAlsFloat("anzahl");
        // NULL stays empty in the dialog, and any other stored value is shown as its rounded whole
        // number.
        zeile.geliefert = z->istNull("geliefert") ? QString() : QString::number(gebuchtAus(z->feldAlsText("geliefert")));
        zeile.gebucht = gebuchtAus(z->feldAlsText("geliefert"));
        l.zeilen << zeile;
    }
    return l;
}

QString lieferZeilenArt(int typ)
{
    switch (typ) {
    case 0: return _("L/A-Gruppe");
    case 1: return _("Leistung");
    case 2: return _("Einzahl", "Artikel");
    default: return {};
    }
}

void alleGeliefert(TLieferung& lieferung)
{
    // The OR keeps the other bits, such as late, as they are.
    lieferung.bits |= lbGeliefert;
    for (TLieferZeile& z : lieferung.zeilen)
        z.geliefert = QString::number(std::lround(z.bestellt));
}

void speichereLieferung(TDBase& db, const TLieferung& l, const std::optional<TLieferung>& gezeigt)
{
    // Every count is parsed here, before the transaction opens.
    QList<std::optional<int>> anzahlen;
    for (const TLieferZeile& z : l.zeilen)
        anzahlen << geliefertAus(z);
    const TDatensatz kopf = nurGeaendertSeitGezeigt(gezeigt, lieferKopf(l), lieferKopf);
    TTransaktion transaktion(db);
    // An empty head means no head field differs from the shown state, so auftrag is not written.
    if (!kopf.istLeer())
        schreibeAenderung(db, QStringLiteral("auftrag"), QStringLiteral("id"), l.auftrag, kopf);
    for (qsizetype i = 0; i < l.zeilen.size(); ++i) {
        const TLieferZeile& z = l.zeilen[i];
        if (wieGezeigt(z, i, gezeigt))
            continue;
        // What the line booked so far is read inside the transaction, so a
        // delivery saved twice (or from two windows) never books twice.
        const auto alt = db.oeffneAbfrage(QStringLiteral("SELECT typ, [index], geliefert FROM verbindauftrag WHERE id = ?"),
                                          {z.id});
        // A line deleted since loading is skipped.
        if (alt->istEnde())
            continue;
        const int gebucht = gebuchtAus(alt->feldAlsText("geliefert"));
        const std::optional<int>& neu = anzahlen[i];
        schreibeAenderung(db, QStringLiteral("verbindauftrag"), QStringLiteral("id"), z.id,
                          TDatensatz().setze(QStringLiteral("geliefert"), neu ? QVariant(*neu) : QVariant()));
        // Only article lines touch stock, booking the difference. For example, booked 3 and newly
        // 5 gives +2, and a count cleared to empty gives -3.
        if (alt->feldAlsInt("typ") == 2)
            bucheLagerZu(db, alt->feldAlsInt64("index"), neu.value_or(0) - gebucht);
    }
    transaktion.bestaetige();
}
