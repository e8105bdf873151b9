#include "planerListeU.h"

#include "planerLinkU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDB_Suche.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uTerminListe.h"
#include "uTranslate.h"

#include <QHash>

#include <bit>
#include <charconv>
#include <cmath>

namespace {

// Two stored numbers as a key (by their bits: equal bits, equal texts).
struct TZahlenPaar {
    quint64 erste;
    quint64 zweite;
    bool operator==(const TZahlenPaar&) const = default;
};

size_t qHash(const TZahlenPaar& k, size_t seed = 0)
{
    return qHashMulti(seed, k.erste, k.zweite);
}

// The texts many rows of a list share, made once per load instead of once
// per row and handed out shared: the dates and times (a month has few
// distinct ones), the kinds of series and the translated words.
class TListenTexte {
public:
    enum class Trenner { Leer, ZweiLeer };

    const QString& datum(double tag)
    {
        const qint64 schluessel = qint64(std::trunc(tag));
        auto it = m_daten.constFind(schluessel);
        if (it == m_daten.cend())
            it = m_daten.insert(schluessel, datumZuText(tag));
        return *it;
    }

    // "hh:mm"; empty for 0.
    const QString& zeit(double wert)
    {
        if (wert == 0)
            return m_leer;
        const quint64 schluessel = std::bit_cast<quint64>(wert);
        auto it = m_zeiten.constFind(schluessel);
        if (it == m_zeiten.cend())
            it = m_zeiten.insert(schluessel, zeitZuText(wert));
        return *it;
    }

    // Date and time joined by one or two spaces; a part of 0 is left out.
    const QString& datumUndZeit(double tag, double zeit, Trenner trenner)
    {
        QHash<TZahlenPaar, QString>& texte = trenner == Trenner::Leer ? m_mitLeer : m_mitZweiLeeren;
        const TZahlenPaar schluessel{std::bit_cast<quint64>(tag), std::bit_cast<quint64>(zeit)};
        auto it = texte.constFind(schluessel);
        if (it != texte.cend())
            return *it;
        const QString& d = tag != 0 ? datum(tag) : m_leer;
        const QString& z = this->zeit(zeit);
        if (d.isEmpty() || z.isEmpty())
            return *texte.insert(schluessel, d.isEmpty() ? z : d);
        const QLatin1StringView zwischen(trenner == Trenner::Leer ? " " : "  ");
        QString text;
        text.reserve(d.size() + zwischen.size() + z.size());
        text += d;
        text += zwischen;
        text += z;
        return *texte.insert(schluessel, text);
    }

    // A series' kind from its type and the value that goes with it (rhythm,
    // weekday, day of the month or start); made by `erzeuge` the first time.
    template<typename F>
    const QString& serienArt(int typ, quint64 wert, F erzeuge)
    {
        const TZahlenPaar schluessel{quint64(typ), wert};
        auto it = m_serienArten.constFind(schluessel);
        if (it == m_serienArten.cend())
            it = m_serienArten.insert(schluessel, erzeuge());
        return *it;
    }

    // A stored subject or remark as the list shows it.
    QString html(const QString& gespeichert) const
    {
        return planerHtml(mitHtmlUmbruch(sprache.text(gespeichert)));
    }

    const TTerminSprache sprache;
    const QString hufprotokoll = _("Hufprotokoll").toHtmlEscaped();
    const QString vorgang = _("Vorgang").toHtmlEscaped();
    const QString rhythmisch = _("rhytm.");
    const QString woechentlich = _("wöch.");
    const QString monatlich = _("monat.");
    const QString jaehrlich = _("jährl.");

private:
    QHash<qint64, QString> m_daten;
    QHash<quint64, QString> m_zeiten;
    QHash<TZahlenPaar, QString> m_mitLeer;
    QHash<TZahlenPaar, QString> m_mitZweiLeeren;
    QHash<TZahlenPaar, QString> m_serienArten;
    const QString m_leer;
};

// The columns the list shows, in the order the rows are read (each column
// found as the one after the last; a series reads only one of the columns
// its kind needs, so they come last).
const QString sTerminSpalten = QStringLiteral(
    "SELECT id, thema, ort, beginn, beginnzeit, ende, endezeit, bemerkung, ursprung, nhufprotokoll, nVorgang, nPferd "
    "FROM termine");
const QString sSerienSpalten = QStringLiteral(
    "SELECT id, thema, ort, bemerkung, zeitpunkt, beginnzeit, endezeit, typ, rhythmus, zeitwoche, zeitmonat "
    "FROM termineR");

// <a href="ziel">text</a>, the text bold when the target exists.
void haengeLinkAn(QString& aus, const TPlanerLink& link, const QString& text, bool fett)
{
    aus += QLatin1StringView("<a href=\"");
    aus += planerLinkZiel(link);
    aus += QLatin1StringView(fett ? "\"><b>" : "\">");
    aus += text;
    aus += QLatin1StringView(fett ? "</b></a>" : "</a>");
}

// The hoof-protocol link: to the protocol, or to a new one for the horse.
void haengeHufprotokollLinkAn(QString& aus, int protokoll, int pferd, const TListenTexte& texte)
{
    if (protokoll != 0)
        haengeLinkAn(aus, {TPlanerLink::Hufprotokoll, protokoll}, texte.hufprotokoll, true);
    else
        haengeLinkAn(aus, {TPlanerLink::NeuesHufprotokoll, pferd}, texte.hufprotokoll, false);
}

// The links of a shoeing's and an order's appointment. The columns are read
// in the order of the query, and only those the links need.
QString aktionen(const TDBTable& t, const TListenTexte& texte)
{
    const QString gespeichert = t.feldAlsText("ursprung");
    QString aus;
    if (istUrsprung(gespeichert, {"pferd"})) {
        const int protokoll = t.feldAlsInt("nhufprotokoll");
        const int vorgang = t.feldAlsInt("nVorgang");
        const int pferd = protokoll == 0 || vorgang == 0 ? t.feldAlsInt("nPferd") : 0;
        aus.reserve(160);
        haengeHufprotokollLinkAn(aus, protokoll, pferd, texte);
        aus += QLatin1StringView("&nbsp;&nbsp;");
        if (vorgang != 0)
            haengeLinkAn(aus, {TPlanerLink::Vorgang, vorgang}, texte.vorgang, true);
        else
            haengeLinkAn(aus, {TPlanerLink::NeuerVorgang, pferd}, texte.vorgang, false);
    } else if (istUrsprung(gespeichert, {"vorgang", "vorg."})) {
        const int protokoll = t.feldAlsInt("nhufprotokoll");
        aus.reserve(80);
        haengeHufprotokollLinkAn(aus, protokoll, protokoll == 0 ? t.feldAlsInt("nPferd") : 0, texte);
    }
    return aus;
}

TListenTermin einzeltermin(const TDBTable& t, TListenTexte& texte)
{
    TListenTermin z;
    z.id = t.feldAlsInt("id");
    z.thema = texte.html(t.feldAlsText("thema"));
    z.ort = t.feldAlsText("ort");
    z.beginnTag = std::floor(t.feldAlsFloat("beginn"));
    const double beginnzeit = t.feldAlsFloat("beginnzeit");
    const double ende = std::floor(t.feldAlsFloat("ende"));
    const double endezeit = t.feldAlsFloat("endezeit");
    z.beginn = texte.datumUndZeit(z.beginnTag, beginnzeit, TListenTexte::Trenner::Leer);
    z.ende = texte.datumUndZeit(ende, endezeit, TListenTexte::Trenner::ZweiLeer);
    z.bemerkung = texte.html(t.feldAlsText("bemerkung"));
    z.aktion = aktionen(t, texte);
    return z;
}

// The kind of the series on the current row; reads the one column its type
// needs.
QString serienArt(const TDBTable& t, int typ, double start, TListenTexte& texte)
{
    switch (typ) {
    case 1: {
        const int rhythmus = t.feldAlsInt("rhythmus");
        return texte.serienArt(typ, quint64(rhythmus), [&] {
            const QString text = holeRhythmusTextAusPuffer(rhythmus);
            return text.isEmpty() ? texte.rhythmisch : texte.rhythmisch + QLatin1Char(' ') + text;
        });
    }
    case 2: {
        const int tag = wochentagAusZeitwoche(t.feldAlsText("zeitwoche"));
        return texte.serienArt(typ, quint64(tag), [&] {
            return tag > 0 ? texte.woechentlich + QLatin1Char(' ') + aTagNamen[std::size_t(tag - 1)] : texte.woechentlich;
        });
    }
    case 3: {
        const int tag = t.feldAlsInt("zeitmonat");
        return texte.serienArt(typ, quint64(tag), [&] {
            return texte.monatlich + QLatin1Char(' ') + QString::number(tag) + QLatin1Char('.');
        });
    }
    case 4:
        return texte.serienArt(typ, std::bit_cast<quint64>(start), [&] {
            return start > 0 ? texte.jaehrlich + QLatin1Char(' ') + datumOhneJahr(start) : texte.jaehrlich;
        });
    default:
        return {};
    }
}

TListenTermin serie(const TDBTable& t, TListenTexte& texte)
{
    TListenTermin z;
    z.id = t.feldAlsInt("id");
    z.serie = true;
    z.thema = texte.html(t.feldAlsText("thema"));
    z.ort = t.feldAlsText("ort");
    z.bemerkung = texte.html(t.feldAlsText("bemerkung"));
    const double start = t.feldAlsFloat("zeitpunkt");
    const double beginnzeit = t.feldAlsFloat("beginnzeit");
    z.beginn = texte.datumUndZeit(start, beginnzeit, TListenTexte::Trenner::ZweiLeer);
    z.ende = texte.zeit(t.feldAlsFloat("endezeit"));
    z.art = serienArt(t, t.feldAlsInt("typ"), start, texte);
    return z;
}

} // namespace

double letzterTagDesMonats(double tag)
{
    const QDate d = datumAusTagesnummer(tag);
    return tagesnummerAusDatum(QDate(d.year(), d.month(), d.daysInMonth()));
}

std::vector<TListenTermin> ladeMonatsTermine(TDBase& db, double ab, const QString& suchtext)
{
    QString sql = sTerminSpalten + QStringLiteral(" WHERE beginn >= ? AND beginn < ? AND ifnull(papierkorb, 0) = 0");
    QVariantList parameter{std::floor(ab), letzterTagDesMonats(ab) + 1};
    if (!suchtext.trimmed().isEmpty())
        haengeAn(sql, parameter, enthaeltEine({QStringLiteral("thema"), QStringLiteral("bemerkung")}, suchtext.trimmed()));
    sql += QStringLiteral(" ORDER BY beginn, beginnzeit, id");
    TListenTexte texte;
    const auto t = db.oeffneAbfrage(sql, parameter);
    std::vector<TListenTermin> zeilen;
    zeilen.reserve(std::size_t(t->zeilenAnzahl()));
    for (; !t->istEnde(); t->naechster())
        zeilen.push_back(einzeltermin(*t, texte));
    return zeilen;
}

std::vector<TListenTermin> ladeSerien(TDBase& db)
{
    TListenTexte texte;
    const auto t =
        db.oeffneAbfrage(sSerienSpalten + QStringLiteral(" WHERE ifnull(papierkorb, 0) = 0 ORDER BY zeitpunkt, id"));
    std::vector<TListenTermin> zeilen;
    zeilen.reserve(std::size_t(t->zeilenAnzahl()));
    for (; !t->istEnde(); t->naechster())
        zeilen.push_back(serie(*t, texte));
    return zeilen;
}

std::optional<TListenTermin> ladeListenTermin(TDBase& db, int id, bool istSerie)
{
    const auto t = db.oeffneAbfrage(
        (istSerie ? sSerienSpalten : sTerminSpalten) + QStringLiteral(" WHERE id = ?"),
        {id});
    if (t->istEnde())
        return std::nullopt;
    TListenTexte texte;
    return istSerie ? serie(*t, texte) : einzeltermin(*t, texte);
}
