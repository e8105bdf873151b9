#include "planerListeU.h"

#include "planerLinkU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDB_Suche.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uTerminListe.h"
#include "uTranslate.h"

#include <cmath>

namespace {

QString zeitTeil(double zeit)
{
    return zeit != 0 ? zeitZuText(zeit) : QString();
}

QString datumUndZeit(double tag, double zeit, const QString& trenner)
{
    const QString datum = tag != 0 ? datumZuText(tag) : QString();
    const QString uhr = zeitTeil(zeit);
    if (datum.isEmpty() || uhr.isEmpty())
        return datum + uhr;
    return datum + trenner + uhr;
}

QString link(const QString& ziel, const QString& text, bool fett)
{
    const QString t = text.toHtmlEscaped();
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(ziel, fett ? QStringLiteral("<b>") + t + QStringLiteral("</b>") : t);
}

// The hoof-protocol link: to the protocol, or to a new one for the horse.
QString hufprotokollLink(const TDBTable& t)
{
    const int protokoll = t.feldAlsInt("nhufprotokoll");
    return protokoll != 0 ? link(QStringLiteral("hufprotokoll;1;%1").arg(protokoll), _("Hufprotokoll"), true)
                          : link(QStringLiteral("hufprotokoll;0;%1").arg(t.feldAlsInt("nPferd")), _("Hufprotokoll"), false);
}

QString aktionen(const TDBTable& t)
{
    const QString ursprung = t.feldAlsText("ursprung").trimmed().toLower();
    if (ursprung == QLatin1String("pferd")) {
        const int vorgang = t.feldAlsInt("nVorgang");
        return hufprotokollLink(t) + QStringLiteral("&nbsp;&nbsp;") +
               (vorgang != 0 ? link(QStringLiteral("vorgang;1;%1").arg(vorgang), _("Vorgang"), true)
                             : link(QStringLiteral("vorgang;0;%1").arg(t.feldAlsInt("nPferd")), _("Vorgang"), false));
    }
    if (ursprung == QLatin1String("vorgang") || ursprung == QLatin1String("vorg."))
        return hufprotokollLink(t);
    return {};
}

QString mitUmbruch(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

TListenTermin einzeltermin(const TDBTable& t)
{
    TListenTermin z;
    z.id = t.feldAlsInt("id");
    z.thema = planerHtml(mitUmbruch(t.feldAlsText("thema")));
    z.ort = t.feldAlsText("ort");
    z.beginnTag = std::floor(t.feldAlsFloat("beginn"));
    z.beginn = datumUndZeit(z.beginnTag, t.feldAlsFloat("beginnzeit"), QStringLiteral(" "));
    z.ende = datumUndZeit(std::floor(t.feldAlsFloat("ende")), t.feldAlsFloat("endezeit"), QStringLiteral("  "));
    z.bemerkung = planerHtml(mitUmbruch(t.feldAlsText("bemerkung")));
    z.aktion = aktionen(t);
    return z;
}

QString serienArt(const TDBTable& t)
{
    const double start = t.feldAlsFloat("zeitpunkt");
    switch (t.feldAlsInt("typ")) {
    case 1: {
        const QString rhythmus = holeRhythmusTextAusPuffer(t.feldAlsInt("rhythmus"));
        return rhythmus.isEmpty() ? _("rhytm.") : _("rhytm.") + QLatin1Char(' ') + rhythmus;
    }
    case 2: {
        const int tag = wochentagAusZeitwoche(t.feldAlsText("zeitwoche"));
        return tag > 0 ? _("wöch.") + QLatin1Char(' ') + aTagNamen[std::size_t(tag - 1)] : _("wöch.");
    }
    case 3:
        return _("monat.") + QStringLiteral(" %1.").arg(t.feldAlsInt("zeitmonat"));
    case 4:
        return start > 0 ? _("jährl.") + QLatin1Char(' ') + datumOhneJahr(start) : _("jährl.");
    default:
        return {};
    }
}

TListenTermin serie(const TDBTable& t)
{
    TListenTermin z;
    z.id = t.feldAlsInt("id");
    z.serie = true;
    z.thema = planerHtml(mitUmbruch(t.feldAlsText("thema")));
    z.ort = t.feldAlsText("ort");
    z.beginn = datumUndZeit(t.feldAlsFloat("zeitpunkt"), t.feldAlsFloat("beginnzeit"), QStringLiteral("  "));
    z.ende = zeitTeil(t.feldAlsFloat("endezeit"));
    z.art = serienArt(t);
    z.bemerkung = planerHtml(mitUmbruch(t.feldAlsText("bemerkung")));
    return z;
}

} // namespace

double letzterTagDesMonats(double tag)
{
    const QDate d = datumAusTagesnummer(tag);
    return tagesnummerAusDatum(QDate(d.year(), d.month(), d.daysInMonth()));
}

std::vector<TListenTermin> ladeMonatsTermine(double ab, const QString& suchtext)
{
    QString sql = QStringLiteral("SELECT * FROM termine WHERE beginn >= ? AND beginn < ? AND ifnull(papierkorb, 0) = 0");
    QVariantList parameter{std::floor(ab), letzterTagDesMonats(ab) + 1};
    if (!suchtext.trimmed().isEmpty())
        haengeAn(sql, parameter, enthaeltEine({QStringLiteral("thema"), QStringLiteral("bemerkung")}, suchtext.trimmed()));
    sql += QStringLiteral(" ORDER BY beginn, beginnzeit, id");
    std::vector<TListenTermin> zeilen;
    for (auto t = DBase->oeffneAbfrage(sql, parameter); !t->istEnde(); t->naechster())
        zeilen.push_back(einzeltermin(*t));
    return zeilen;
}

std::vector<TListenTermin> ladeSerien()
{
    std::vector<TListenTermin> zeilen;
    for (auto t = DBase->oeffneAbfrage(
             QStringLiteral("SELECT * FROM termineR WHERE ifnull(papierkorb, 0) = 0 ORDER BY zeitpunkt, id"));
         !t->istEnde(); t->naechster())
        zeilen.push_back(serie(*t));
    return zeilen;
}

std::optional<TListenTermin> ladeListenTermin(int id, bool istSerie)
{
    const auto t = DBase->oeffneAbfrage(
        istSerie ? QStringLiteral("SELECT * FROM termineR WHERE id = ?") : QStringLiteral("SELECT * FROM termine WHERE id = ?"),
        {id});
    if (t->istEnde())
        return std::nullopt;
    return istSerie ? serie(*t) : einzeltermin(*t);
}
