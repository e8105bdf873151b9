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
#include <cmath>

namespace {

// The texts many rows of a list share, made once per load instead of once
// per row: the dates and times (a month has few distinct ones) and the
// translated words.
class TListenTexte {
public:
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

    // Date and time joined by the separator; a part of 0 is left out.
    QString datumUndZeit(double tag, double zeit, QLatin1StringView trenner)
    {
        const QString& d = tag != 0 ? datum(tag) : m_leer;
        const QString& z = this->zeit(zeit);
        if (d.isEmpty() || z.isEmpty())
            return d + z;
        return d + trenner + z;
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
    const QString m_leer;
};

// The columns the list shows, in the order the rows are read.
const QString sTerminSpalten = QStringLiteral(
    "SELECT id, thema, ort, beginn, beginnzeit, ende, endezeit, bemerkung, ursprung, nhufprotokoll, nVorgang, nPferd "
    "FROM termine");
const QString sSerienSpalten = QStringLiteral(
    "SELECT id, thema, ort, zeitpunkt, beginnzeit, endezeit, typ, rhythmus, zeitwoche, zeitmonat, bemerkung FROM termineR");

QString link(const QString& ziel, const QString& text, bool fett)
{
    return QStringLiteral("<a href=\"") + ziel + QStringLiteral("\">") +
           (fett ? QStringLiteral("<b>") + text + QStringLiteral("</b>") : text) + QStringLiteral("</a>");
}

// The hoof-protocol link: to the protocol, or to a new one for the horse.
QString hufprotokollLink(const TDBTable& t, const TListenTexte& texte)
{
    const int protokoll = t.feldAlsInt("nhufprotokoll");
    return protokoll != 0 ? link(QStringLiteral("hufprotokoll;1;") + QString::number(protokoll), texte.hufprotokoll, true)
                          : link(QStringLiteral("hufprotokoll;0;") + QString::number(t.feldAlsInt("nPferd")),
                                 texte.hufprotokoll, false);
}

QString aktionen(const TDBTable& t, const TListenTexte& texte)
{
    const QString ursprung = t.feldAlsText("ursprung").trimmed().toLower();
    if (ursprung == QLatin1String("pferd")) {
        const int vorgang = t.feldAlsInt("nVorgang");
        return hufprotokollLink(t, texte) + QStringLiteral("&nbsp;&nbsp;") +
               (vorgang != 0 ? link(QStringLiteral("vorgang;1;") + QString::number(vorgang), texte.vorgang, true)
                             : link(QStringLiteral("vorgang;0;") + QString::number(t.feldAlsInt("nPferd")),
                                    texte.vorgang, false));
    }
    if (ursprung == QLatin1String("vorgang") || ursprung == QLatin1String("vorg."))
        return hufprotokollLink(t, texte);
    return {};
}

TListenTermin einzeltermin(const TDBTable& t, TListenTexte& texte)
{
    TListenTermin z;
    z.id = t.feldAlsInt("id");
    z.thema = planerHtml(mitHtmlUmbruch(texte.sprache.text(t.feldAlsText("thema"))));
    z.ort = t.feldAlsText("ort");
    z.beginnTag = std::floor(t.feldAlsFloat("beginn"));
    z.beginn = texte.datumUndZeit(z.beginnTag, t.feldAlsFloat("beginnzeit"), QLatin1StringView(" "));
    z.ende = texte.datumUndZeit(std::floor(t.feldAlsFloat("ende")), t.feldAlsFloat("endezeit"), QLatin1StringView("  "));
    z.bemerkung = planerHtml(mitHtmlUmbruch(texte.sprache.text(t.feldAlsText("bemerkung"))));
    z.aktion = aktionen(t, texte);
    return z;
}

QString serienArt(const TDBTable& t, const TListenTexte& texte)
{
    const double start = t.feldAlsFloat("zeitpunkt");
    switch (t.feldAlsInt("typ")) {
    case 1: {
        const QString rhythmus = holeRhythmusTextAusPuffer(t.feldAlsInt("rhythmus"));
        return rhythmus.isEmpty() ? texte.rhythmisch : texte.rhythmisch + QLatin1Char(' ') + rhythmus;
    }
    case 2: {
        const int tag = wochentagAusZeitwoche(t.feldAlsText("zeitwoche"));
        return tag > 0 ? texte.woechentlich + QLatin1Char(' ') + aTagNamen[std::size_t(tag - 1)] : texte.woechentlich;
    }
    case 3:
        return texte.monatlich + QLatin1Char(' ') + QString::number(t.feldAlsInt("zeitmonat")) + QLatin1Char('.');
    case 4:
        return start > 0 ? texte.jaehrlich + QLatin1Char(' ') + datumOhneJahr(start) : texte.jaehrlich;
    default:
        return {};
    }
}

TListenTermin serie(const TDBTable& t, TListenTexte& texte)
{
    TListenTermin z;
    z.id = t.feldAlsInt("id");
    z.serie = true;
    z.thema = planerHtml(mitHtmlUmbruch(texte.sprache.text(t.feldAlsText("thema"))));
    z.ort = t.feldAlsText("ort");
    z.beginn = texte.datumUndZeit(t.feldAlsFloat("zeitpunkt"), t.feldAlsFloat("beginnzeit"), QLatin1StringView("  "));
    z.ende = texte.zeit(t.feldAlsFloat("endezeit"));
    z.art = serienArt(t, texte);
    z.bemerkung = planerHtml(mitHtmlUmbruch(texte.sprache.text(t.feldAlsText("bemerkung"))));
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
