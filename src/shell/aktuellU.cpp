#include "aktuellU.h"


#include "faelligU.h"
#include "mahnungU.h"
#include "planerLinkU.h"
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDebugProtokoll.h"
#include "uFormat.h"
#include "uHtmlSicher.h"
#include "uTerminListe.h"
#include "uTranslate.h"

#include <algorithm>

double dtAktuellDatum = 0;

namespace {

// A day's appointments without time last from 0 to half an hour.
constexpr double dGanztagsGrenze = 0.021;

const QString sHtmlTrennung = QStringLiteral("<br>");

} // namespace

QString terminZeitText(const aTerminList& termin)
{
    if (termin.dBeginn == 0 && termin.dEnde < dGanztagsGrenze)
        return _("ganztägig");
    return QStringLiteral("<b>") + zeitZuText(termin.dBeginn) + QStringLiteral(" - ") + zeitZuText(termin.dEnde) +
           QStringLiteral("</b>");
}

std::vector<aTerminList> kalenderTermine(double tag)
{
    std::vector<aTerminList> liste;
    debugZeile(QStringLiteral("->fillaTerminListe"));
    fillaTerminListe(*DBase, liste, 0, tag);
    debugZeile(QStringLiteral("->fillaTerminListeR"));
    fillaTerminListeR(*DBase, liste, 0, tag);
    // The horses shod that day are gathered once: a busy day holds hundreds
    // of appointments and reminders. The reminders they make needless go
    // before the sort, which keeps the order of the rest.
    const QSet<int> beschlagenePferde = pferdeMitBeschlag(liste);
    std::erase_if(liste, [&](const aTerminList& termin) { return beschlagSchonGeplant(termin, beschlagenePferde); });
    // The single appointments and the series come each in the order of their
    // times; the day reads as one order.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const aTerminList& a, const aTerminList& b) { return a.dBeginn < b.dBeginn; });
    return liste;
}

TKalenderZeile kalenderZeile(const aTerminList& termin)
{
    QString text = sicheresHtml(termin.sThema);
    // A rhythm reminder keeps its horse's id where others keep a remark.
    const bool mitBemerkung = termin.sHerkunft != QLatin1String("brhythmus") && !termin.sBemerkung.trimmed().isEmpty();
    if (mitBemerkung)
        text += sHtmlTrennung + sicheresHtml(termin.sBemerkung);
    return {terminZeitText(termin), text};
}

QList<TAufgabenZeile> geburtstagsZeilen(double tag)
{
    QList<TAufgabenZeile> zeilen;
    // The day and month and the condition are those of idx_besitzer_geburtstag.
    const auto t = DBase->oeffneAbfrage(
        QStringLiteral("SELECT id, name, vorname FROM besitzer WHERE ifnull(papierkorb, 0) = 0 "
                       "AND ifnull(geburtstag, 0) <> 0 "
                       "AND strftime('%m-%d', geburtstag + 2415018.5) = strftime('%m-%d', ? + 2415018.5) "
                       "ORDER BY name COLLATE DEUTSCH, vorname COLLATE DEUTSCH"),
        {tag});
    for (; !t->istEnde(); t->naechster()) {
        const QString name = nameKommaVorname(t->feldAlsText("name"), t->feldAlsText("vorname"));
        TAufgabenZeile z;
        z.art = TAufgabenZeile::Geburtstag;
        z.text = _("Geburtstag") + QLatin1Char(' ') + planerLink({TPlanerLink::Kunde, t->feldAlsInt("id")}, name.toHtmlEscaped());
        z.hintergrund = Qt::white;
        zeilen.append(z);
    }
    return zeilen;
}

QList<TAufgabenZeile> offenePostenZeilen()
{
    TAufgabenZeile offen;
    offen.art = TAufgabenZeile::OffenePosten;
    offen.id = -99;
    offen.text = _("Offene Rechnungen") + QStringLiteral(": ") + QString::number(nOffeneRechnungen);
    offen.hintergrund = QColor(255, 187, 0);
    TAufgabenZeile mahnen = offen;
    mahnen.text = _("davon anzumahnen") + QStringLiteral(": ") + QString::number(nFaelligeMahnungen);
    mahnen.hintergrund = QColor(255, 136, 0);
    TAufgabenZeile link = offen;
    link.text = QStringLiteral("<a href=\"%1\">%2</a>").arg(_("OP's").toHtmlEscaped(), _("Offene Posten öffnen + drucken").toHtmlEscaped());
    link.hintergrund = Qt::white;
    return {offen, mahnen, link};
}

QList<TAufgabenZeile> aufgabenZeilen(bool erledigteVerbergen)
{
    QList<TAufgabenZeile> zeilen;
    for (const TAufgabe& a : ladeAufgaben(*DBase, erledigteVerbergen)) {
        TAufgabenZeile z;
        z.id = a.id;
        z.fertig = a.fertig;
        z.text = a.text.toHtmlEscaped();
        zeilen.append(z);
    }
    return zeilen;
}

QString feiertagVon(double tag)
{
    // The tables hold the working date's year for the other windows; they are
    // filled for the shown day's year only for this look-up.
    const auto datum = aFeiertagDatum;
    const auto namen = aFeiertagName;
    fuelleFeiertage(tag);
    QString name;
    for (int i = 0; i < kAnzahlFeiertage; ++i)
        if (aFeiertagDatum[std::size_t(i)] == std::floor(tag))
            name = aFeiertagName[std::size_t(i)];
    aFeiertagDatum = datum;
    aFeiertagName = namen;
    return name;
}

bool istSonntag(double tag)
{
    return wochentag(tag) == 7;
}

TAktuellLink zerlegeAktuellLink(QStringView anker)
{
    if (anker == _("OP's"))
        return {TAktuellLink::OffenePosten, 0};
    // The planner's reader knows every spelling the program writes and has
    // written ("Vorg.;1;12" and "vorgang;1;12" alike); the view follows four
    // of its kinds, the others stay text here.
    const TPlanerLink link = zerlegePlanerLink(anker);
    switch (link.art) {
    case TPlanerLink::Kunde: return {TAktuellLink::Kunde, link.id};
    case TPlanerLink::Pferd: return {TAktuellLink::Pferd, link.id};
    case TPlanerLink::Vorgang: return {TAktuellLink::Vorgang, link.id};
    case TPlanerLink::Kasse: return {TAktuellLink::Kasse, link.id};
    default: return {};
    }
}

QString sicheresHtml(const QString& html)
{
    return bereinigeHtml(html, [](QStringView ziel) { return zerlegeAktuellLink(ziel).art != TAktuellLink::Keiner; });
}
