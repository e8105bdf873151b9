// The day lists. Days are compared as whole calendar days, so rows whose
// begin carries a time of day (written by other programs) land on their day,
// and a weekly series keeps its weekday across the daylight-saving changes:
// nothing here counts seconds.
#include "uTerminListe.h"

#include "besitzerU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uDebugProtokoll.h"
#include "uFormat.h"
#include "uHtmlSicher.h"
#include "uSchema.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QSet>
#include <QTime>
#include <algorithm>
#include <cmath>

namespace {

// Rhythm ids from here on are not shoeing rhythms.
constexpr int nRhythmusGrenze = 150;

// toHtmlEscaped builds a new text character by character; a place without
// any of the characters it escapes is handed on as it is.
QString htmlSicher(const QString& text)
{
    for (const QChar c : text)
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"'))
            return text.toHtmlEscaped();
    return text;
}

// The column that tells whether the appointment's horse is deactivated or
// missing, read with the row instead of one query per appointment. The
// queries name the columns the day list uses, in the order it reads them,
// and the rows read them by those names as UTF-16 literals (u"…"): the
// result set then finds each one by a plain comparison instead of comparing
// a UTF-8 name letter by letter in upper case.
// The horse's first row (of the index on id, the lowest rowid) decides, and
// it is found in that index alone; whether it is deactivated, in the index
// of the deactivated horses (idx_pferd_deaktiviert), which repeats its
// condition. So a busy day reads no horse's row: each would be a page of its
// own.
const QString sPferdAusSpalte = QStringLiteral(
    ", CASE WHEN lower(ursprung) = 'pferd' THEN ifnull((SELECT EXISTS (SELECT 1 FROM pferd AS aus WHERE "
    "aus.id = pferd.id AND aus.deaktiv = 1 AND +aus.rowid = pferd.rowid) FROM pferd WHERE pferd.id = %1.nPferd "
    "LIMIT 1), 1) ELSE 0 END AS pferdAus");

void setzeZeiten(aTerminList& eintrag, const TDBTable& t)
{
    eintrag.dBeginn = t.feldAlsFloat(u"beginnzeit");
    const double ende = t.feldAlsFloat(u"endezeit");
    eintrag.dEnde = ende == 0 ? eintrag.dBeginn + dHalbeStunde : ende;
    if (eintrag.dBeginn == eintrag.dEnde)
        eintrag.dEnde = eintrag.dBeginn + dHalbeStunde;
}

// Subject, place, staff member and category; the remark is the caller's,
// as a rhythm reminder keeps its horse there.
void setzeTexte(aTerminList& eintrag, const TDBTable& t, const QString& thema, const TTerminSprache& sprache)
{
    eintrag.sThema = mitHtmlUmbruch(sprache.text(thema));
    eintrag.sOrt = mitHtmlUmbruch(htmlSicher(t.feldAlsText(u"ort")));
    eintrag.nMitarbeiter = t.feldAlsInt(u"nMitarbeiter");
    eintrag.nKategorie = t.feldAlsInt(u"Kategorie");
}

// One appearance of a single appointment; false when it is not shown (the
// shoeing appointment of a deactivated or missing horse).
bool baueEinzeltermin(TDBase& db, aTerminList& eintrag, const TDBTable& t, double tag, bool mehrtaegig,
                      const TTerminSprache& sprache)
{
    const QString ursprung = t.feldAlsText(u"ursprung");
    const bool pferd = istUrsprung(ursprung, {"pferd"});
    if (pferd && t.feldAlsInt(u"pferdAus") != 0)
        return false;
    eintrag.nID = t.feldAlsInt(u"id");
    eintrag.dTag = tag;
    setzeTexte(eintrag, t, aufgeloestesThema(db, t.feldAlsText(u"thema")), sprache);
    eintrag.sBemerkung = mitHtmlUmbruch(sprache.text(t.feldAlsText(u"bemerkung")));
    setzeZeiten(eintrag, t);
    const bool ohneZeit = eintrag.dBeginn == 0;
    eintrag.nArt = nArtMitZeit;
    if (pferd) {
        eintrag.sHerkunft = QStringLiteral("beschlag");
        if (ohneZeit)
            eintrag.nArt = nArtBeschlagFaellig;
        eintrag.nBild = 4;
    } else if (istUrsprung(ursprung, {"vorgang", "vorg."})) {
        eintrag.sHerkunft = QStringLiteral("vorgang");
        eintrag.nBild = 3;
    } else {
        if (mehrtaegig)
            eintrag.nArt = nArtMehrtaegig;
        else if (ohneZeit)
            eintrag.nArt = nArtGanztags;
        eintrag.nBild = -1;
    }
    return true;
}

// The days of the shown ones on which a series occurs. Nothing occurs before
// the series' start day.
struct TSerienTag {
    double tag;
    QDate datum;
};

bool nachStart(double tag, double start)
{
    return start <= 0 || tag >= std::floor(start);
}

std::vector<double> serienTage(const TDBTable& t, const std::vector<TSerienTag>& tage)
{
    std::vector<double> treffer;
    const double start = t.feldAlsFloat(u"zeitpunkt");
    switch (t.feldAlsInt(u"typ")) {
    case 1: {  // by the shoeing rhythm
        if (bDebug) debugZeile(QStringLiteral("-->rhythmisch"));
        const int rhythmus = t.feldAlsInt(u"rhythmus");
        if (rhythmus == 0 || start <= 0)
            break;
        const int abstand = rhythmus > 0 && rhythmus < nRhythmusGrenze ? holeRhythmusTageAusPuffer(rhythmus) : 0;
        if (abstand <= 0)
            break;
        for (const TSerienTag& d : tage) {
            const qint64 differenz = qint64(d.tag - std::floor(start));
            if (differenz >= 0 && differenz % abstand == 0)
                treffer.push_back(d.tag);
        }
        break;
    }
    case 2: {  // weekly
        if (bDebug) debugZeile(QStringLiteral("-->wöchentlich"));
        const int wochentag = wochentagAusZeitwoche(t.feldAlsText(u"zeitwoche"));
        if (wochentag == 0)
            break;
        for (const TSerienTag& d : tage)
            if (d.datum.dayOfWeek() == wochentag && nachStart(d.tag, start))
                treffer.push_back(d.tag);
        break;
    }
    case 3: {  // monthly; a day beyond the month's length falls on its last day
        if (bDebug) debugZeile(QStringLiteral("-->monatlich"));
        const int monatstag = t.feldAlsInt(u"zeitmonat");
        if (monatstag < 1 || monatstag > 31)
            break;
        for (const TSerienTag& d : tage)
            if (d.datum.day() == std::min(monatstag, d.datum.daysInMonth()) && nachStart(d.tag, start))
                treffer.push_back(d.tag);
        break;
    }
    case 4: {  // yearly on the start's day and month
        if (bDebug) debugZeile(QStringLiteral("-->jährlich"));
        if (start <= 0)
            break;
        const QDate jahrestag = datumAusTagesnummer(start);
        for (const TSerienTag& d : tage)
            if (d.datum.day() == jahrestag.day() && d.datum.month() == jahrestag.month() && nachStart(d.tag, start))
                treffer.push_back(d.tag);
        break;
    }
    default:
        break;
    }
    return treffer;
}

// The series that may occur on the shown days with the columns given, as a
// query on termineR with its texts bound from ?2 on (?1 is the day after the
// last): every series serienTage would find on one of the days, and none of
// the many it would not (a shoeing rhythm per horse grows with the horses).
// It only sorts out; serienTage decides, so a value of a kind the query does
// not know (a text where a number belongs) keeps its row. Each row comes
// once, in no order; "reihe" (its rowid) orders them.
//
// The series in a rhythm with a start day (sqlRhythmusSerie) are sought in
// their index by rhythm and start day, which holds what the lists show of
// them (idx_terminer_rhythmus_tag), so no row of theirs is read: a day shown
// lies a multiple of the interval after the start, so for each rhythm the
// start days lie in the shown span moved back by 0, 1, 2 … intervals, down
// to the rhythm's earliest start. A moved span ends below the one before it,
// so that none overlap where the interval is shorter than the days shown. A
// view of several days takes every start in each moved span, a few more than
// occur; serienTage drops those. The
// other series are few and found in their own index with what tells their
// days.
QString serienDerTage(const std::vector<TSerienTag>& tage, const QString& spalten, QVariantList& parameter)
{
    const QString lebend = QStringLiteral("((zeitpunkt < ?1) OR (zeitpunkt IS null)) AND (ifnull(papierkorb, 0) = 0)");
    QStringList abstaende;
    const QHash<int, int>& rhythmen = rhythmusTageImPuffer();
    for (auto it = rhythmen.cbegin(); it != rhythmen.cend(); ++it)
        if (it.key() > 0 && it.key() < nRhythmusGrenze && it.value() > 0)
            abstaende << QStringLiteral("(%1, %2)").arg(it.key()).arg(it.value());
    QString spannen, rhythmisch;
    if (!abstaende.isEmpty()) {
        double erster = tage.front().tag, letzter = tage.front().tag;
        for (const TSerienTag& d : tage) {
            erster = std::min(erster, d.tag);
            letzter = std::max(letzter, d.tag);
        }
        spannen =
            QStringLiteral(
                "WITH RECURSIVE abstand(r, p, tief) AS (SELECT column1, column2, (SELECT CAST(zeitpunkt AS INTEGER) "
                "FROM termineR WHERE %1 AND rhythmus = column1 ORDER BY CAST(zeitpunkt AS INTEGER) LIMIT 1) FROM "
                "(VALUES %2)), spanne(r, p, tief, von, bis) AS (SELECT r, p, tief, %3, %4 FROM abstand WHERE tief IS "
                "NOT NULL UNION ALL SELECT r, p, tief, von - p, min(bis - p, von - 1) FROM spanne WHERE min(bis - p, von - 1) "
                ">= tief) ")
                .arg(sqlRhythmusSerie(), abstaende.join(QStringLiteral(", ")), QString::number(qint64(erster)),
                     QString::number(qint64(letzter)));
        rhythmisch = QStringLiteral(
                         " UNION ALL SELECT %1, termineR.rowid AS reihe FROM spanne CROSS JOIN termineR WHERE "
                         "termineR.rhythmus = spanne.r AND CAST(termineR.zeitpunkt AS INTEGER) BETWEEN spanne.von AND "
                         "spanne.bis AND %2 AND %3")
                         .arg(spalten, sqlRhythmusSerie(), lebend);
    }

    // Every other series: a rhythm with a value of another kind, or none.
    QString bedingung = QStringLiteral(
        "typeof(typ) NOT IN ('integer', 'null') OR typ = 4 OR (typ = 1 AND (typeof(rhythmus) <> 'integer' OR "
        "typeof(zeitpunkt) NOT IN ('integer', 'real')))");

    // Weekly: the texts that name a weekday not shown (or none) are left out.
    QSet<int> wochentage;
    for (const TSerienTag& d : tage)
        wochentage.insert(d.datum.dayOfWeek());
    static const char* const deutsch[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                          "Freitag", "Samstag", "Sonntag"};
    QStringList texte{QString()};
    for (int i = 0; i < 7; ++i)
        texte << QString::number(i + 1) << aTagNamen[std::size_t(i)] << QString::fromUtf8(deutsch[i]);
    QStringList platzhalter;
    for (const QString& text : texte)
        if (!wochentage.contains(wochentagAusZeitwoche(text))) {
            parameter << text;
            platzhalter << QStringLiteral("?%1").arg(parameter.size());
        }
    bedingung += QStringLiteral(" OR (typ = 2 AND zeitwoche IS NOT NULL AND NOT (typeof(zeitwoche) = 'text' AND "
                                "zeitwoche IN (") +
                 platzhalter.join(QStringLiteral(", ")) + QStringLiteral(")))");

    // Monthly: the days of the month that fall on a shown day.
    QStringList monatstage;
    for (int monatstag = 1; monatstag <= 31; ++monatstag)
        for (const TSerienTag& d : tage)
            if (d.datum.day() == std::min(monatstag, d.datum.daysInMonth())) {
                monatstage << QString::number(monatstag);
                break;
            }
    bedingung += QStringLiteral(" OR (typ = 3 AND zeitmonat IS NOT NULL AND NOT (typeof(zeitmonat) = 'integer' AND "
                                "zeitmonat NOT IN (") +
                 monatstage.join(QStringLiteral(", ")) + QStringLiteral(")))");
    return spannen + QStringLiteral("SELECT %1, termineR.rowid AS reihe FROM termineR WHERE ").arg(spalten) + lebend +
           QStringLiteral(" AND NOT (") + sqlRhythmusSerie() + QStringLiteral(") AND (") + bedingung +
           QLatin1Char(')') + rhythmisch;
}

} // namespace

QString mitHtmlUmbruch(const QString& text)
{
    // Most texts of a list hold no line break: they are handed on untouched.
    if (!text.contains(QLatin1Char('\r')))
        return text;
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

TTerminSprache::TAnfang::TAnfang(const char* w, const char* t)
    : wort(w), trenner(t), deutsch(QString::fromUtf8(w) + QLatin1String(t))
{
}

TTerminSprache::TTerminSprache()
{
    // The opening words of a stored appointment text: "Kasse" there is the
    // cash entry it came from, not the cash book.
    for (TAnfang& anfang : m_amAnfang)
        anfang.uebersetzt = _("Terminnotiz", anfang.wort) + QLatin1String(anfang.trenner);
    m_pferde = QStringLiteral("<br>") + _("Pferd(e)") + QStringLiteral(" => ");
    m_wieGespeichert = m_pferde == pferdeDeutsch() &&
                       std::all_of(m_amAnfang.begin(), m_amAnfang.end(),
                                   [](const TAnfang& anfang) { return anfang.uebersetzt == anfang.deutsch; });
}

const QString& TTerminSprache::pferdeDeutsch()
{
    static const QString pferde = QStringLiteral("<br>Pferd(e) => ");
    return pferde;
}

QString TTerminSprache::text(const QString& text) const
{
    if (m_wieGespeichert)
        return text;
    QString r = text;
    for (const TAnfang& anfang : m_amAnfang)
        if (r.startsWith(anfang.deutsch)) {
            if (anfang.uebersetzt != anfang.deutsch)
                r = anfang.uebersetzt + r.mid(anfang.deutsch.size());
            break;
        }
    if (m_pferde == pferdeDeutsch())
        return r;
    const qsizetype stelle = r.indexOf(pferdeDeutsch());
    if (stelle >= 0)
        r = r.left(stelle) + m_pferde + r.mid(stelle + pferdeDeutsch().size());
    return r;
}

bool istUrsprung(QStringView ursprung, std::initializer_list<const char*> woerter)
{
    const QStringView wort = ursprung.trimmed();
    for (const char* w : woerter)
        if (wort.compare(QLatin1StringView(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString aufgeloestesThema(TDBase& db, const QString& thema)
{
    const bool kunde = thema.startsWith(QLatin1String("kd/A/"));
    if (!kunde && !thema.startsWith(QLatin1String("pfd/A/")))
        return thema;
    bool zahl = false;
    const int id = thema.section(QLatin1Char('/'), 2, 2).trimmed().toInt(&zahl);
    if (!zahl)
        return thema.toHtmlEscaped();
    return (kunde ? holeBesitzerName(db, id, 2) : holePferdName(db, id)).toHtmlEscaped();
}


std::array<double, 7> wochenTageVon(double tag)
{
    std::array<double, 7> tage{};
    const double montag = wochenanfang(tag);
    for (std::size_t i = 0; i < tage.size(); ++i)
        tage[i] = montag + double(i);
    return tage;
}

std::vector<double> tageDerAnsicht(int ansicht, double datum)
{
    if (ansicht == 0)
        return {std::floor(datum)};
    if (ansicht == 1) {
        std::vector<double> tage;
        for (double tag : wochenTageVon(datum))
            tage.push_back(std::floor(tag));
        return tage;
    }
    return {};
}

int positionDesTages(int ansicht, double tag)
{
    return ansicht == 0 ? 0 : wochentag(tag) - 1;
}

std::optional<double> TPlanerZustand::tagAn(int position) const
{
    if (ansicht == 0)
        return datum;
    if (position < 0 || position > 6)
        return std::nullopt;
    return wochenTage()[std::size_t(position)];
}

void fillaTerminListe(TDBase& db, std::vector<aTerminList>& liste, int ansicht, double datum)
{
    const std::vector<double> tage = tageDerAnsicht(ansicht, datum);
    if (tage.empty())
        return;
    const double erster = tage.front();
    const double letzter = tage.back();
    // An appointment that began before the first day and still runs is
    // either short (found among the appointments over more than one day
    // that began at most kLangerTermin days before the first day, through
    // their index idx_termine_mehrtaegig) or long, and the long ones have an
    // index of their own (idx_termine_lang, on ende) in which only those
    // still running are read. So the query reads the days shown and the
    // few appointments over several days of the month before them, however
    // old or long the other appointments are. The three parts exclude each
    // other by beginn; in the second and third, "+beginn" keeps the engine
    // off the indexes on beginn (the third would walk every earlier year
    // there, the second every appointment of the month). The days shown are
    // read in idx_termine_tag alone, by day and time.
    // The rows are put in order here, not by the query (see zeilenfolge):
    // by day and time; of the same day and time, the long ones by their
    // ends, after the others, each in the order of their rows.
    const QString lebend = QStringLiteral(" AND (+beginn > 0) AND (ifnull(papierkorb, 0) = 0)");
    const auto spalten = [](const char* reiheLang) {
        return QStringLiteral("SELECT beginn, ende, ursprung") + sPferdAusSpalte.arg(QStringLiteral("termine")) +
               QStringLiteral(", id, thema, ort, nMitarbeiter, Kategorie, bemerkung, beginnzeit, endezeit, %1 AS "
                              "reiheLang, rowid AS reihe")
                   .arg(QLatin1String(reiheLang));
    };
    const auto t = db.oeffneAbfrage(
        spalten("NULL") + QStringLiteral(" FROM termine WHERE beginn >= ?1 AND beginn < ?2 AND ") + sqlTagesTermin() +
            QStringLiteral(" UNION ALL ") + spalten("NULL") +
            QStringLiteral(" FROM termine WHERE beginn >= ?1 - ?3 AND beginn < ?1 AND ende > beginn AND ende >= ?1") +
            lebend + QStringLiteral(" UNION ALL ") + spalten("ende") + QStringLiteral(" FROM termine WHERE ") +
            sqlLangerTermin() + QStringLiteral(" AND ende >= ?1 AND +beginn < ?1 - ?3") + lebend,
        {erster, letzter + 1, double(kLangerTermin + 1)});
    const TTerminSprache sprache;
    for (const int zeile : t->zeilenfolge({u"beginn", u"beginnzeit", u"reiheLang", u"reihe"})) {
        t->geheZuSatz(zeile);
        const double beginnTag = std::floor(t->feldAlsFloat(u"beginn"));
        const double endeTag = std::max(beginnTag, std::floor(t->feldAlsFloat(u"ende")));
        aTerminList eintrag;
        if (endeTag > beginnTag) {
            if (ansicht == 0) {
                if (baueEinzeltermin(db, eintrag, *t, erster, true, sprache))
                    liste.push_back(eintrag);
                continue;
            }
            for (double tag : tage)
                if (tag >= beginnTag && tag <= endeTag && baueEinzeltermin(db, eintrag, *t, tag, true, sprache))
                    liste.push_back(eintrag);
            continue;
        }
        for (double tag : tage)
            if (tag == beginnTag && baueEinzeltermin(db, eintrag, *t, tag, false, sprache))
                liste.push_back(eintrag);
    }
}

void fillaTerminListeR(TDBase& db, std::vector<aTerminList>& liste, int ansicht, double datum)
{
    std::vector<TSerienTag> tage;
    for (double tag : tageDerAnsicht(ansicht, datum))
        tage.push_back({tag, datumAusTagesnummer(tag)});
    if (tage.empty())
        return;
    QVariantList parameter{tage.back().tag + 1};
    const auto t = db.oeffneAbfrage(
        serienDerTage(tage,
                      QStringLiteral("zeitpunkt, typ, rhythmus, zeitwoche, zeitmonat, beginnzeit, endezeit, ursprung") +
                          sPferdAusSpalte.arg(QStringLiteral("termineR")) +
                          QStringLiteral(", id, thema, ort, nMitarbeiter, Kategorie, npferd, bemerkung"),
                      parameter),
        parameter);
    const TTerminSprache sprache;
    for (const int zeile : t->zeilenfolge({u"reihe"})) {
        t->geheZuSatz(zeile);
        const std::vector<double> treffer = serienTage(*t, tage);
        if (treffer.empty())
            continue;
        aTerminList eintrag;
        setzeZeiten(eintrag, *t);
        const bool ohneZeit = eintrag.dBeginn == 0;
        const bool pferd = istUrsprung(t->feldAlsText(u"ursprung"), {"pferd"});
        if (pferd && ohneZeit && t->feldAlsInt(u"pferdAus") != 0)
            continue;
        eintrag.nID = t->feldAlsInt(u"id");
        setzeTexte(eintrag, *t, t->feldAlsText(u"thema"), sprache);
        if (pferd && ohneZeit) {
            eintrag.sHerkunft = QStringLiteral("brhythmus");
            eintrag.sBemerkung = QString::number(t->feldAlsInt(u"npferd"));
            eintrag.nArt = nArtBeschlagFaellig;
        } else {
            eintrag.sBemerkung = mitHtmlUmbruch(sprache.text(t->feldAlsText(u"bemerkung")));
            eintrag.nArt = ohneZeit ? nArtGanztags : nArtMitZeit;
        }
        eintrag.nBild = 0;
        for (double tag : treffer) {
            if (bDebug) debugZeile(QStringLiteral("--->fülleTerminR"));
            eintrag.dTag = tag;
            liste.push_back(eintrag);
            if (bDebug) debugZeile(QStringLiteral("--->fertig"));
        }
    }
    if (bDebug) debugZeile(QStringLiteral("-->fertig"));
}

int vergleicheTerminTag(const aTerminList& a, const aTerminList& b)
{
    if (a.dTag < b.dTag)
        return -1;
    return a.dTag > b.dTag ? 1 : 0;
}

int wochentagAusZeitwoche(const QString& zeitwoche)
{
    const QString text = zeitwoche.trimmed();
    bool zahl = false;
    const int nummer = text.toInt(&zahl);
    if (zahl)
        return nummer >= 1 && nummer <= 7 ? nummer : 0;
    static const char* const deutsch[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                          "Freitag", "Samstag", "Sonntag"};
    for (int i = 0; i < 7; ++i)
        if (text == aTagNamen[std::size_t(i)] || text == QString::fromUtf8(deutsch[i]))
            return i + 1;
    return 0;
}

QString zeitwocheText(int wochentag)
{
    return QString::number(wochentag);
}

void fuelleTagesTermine(TDBase& db, QStringList& eintraege, double tag)
{
    eintraege.clear();
    const double erster = std::floor(tag);
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT * FROM termine WHERE beginn >= ?1 AND beginn < ?2 AND (ifnull(papierkorb, 0) = 0) "
                       "ORDER BY beginnzeit ASC"),
        {erster, erster + 1});
    const TTerminSprache sprache;
    for (; !t->istEnde(); t->naechster()) {
        const double beginn = t->feldAlsFloat(u"beginnzeit");
        const double endezeit = t->feldAlsFloat(u"endezeit");
        const double ende = endezeit == 0 ? beginn + dHalbeStunde : endezeit;
        QString text = zeitZuText(beginn) + QStringLiteral(" - ") + zeitZuText(ende);
        // Subject and remark hold a little HTML (links the day list does not
        // follow): only the harmless tags of it are shown as such.
        const QString thema = bereinigeHtml(sprache.text(t->feldAlsText(u"thema")), {});
        if (!thema.isEmpty())
            text += QStringLiteral("<br>") + mitHtmlUmbruch(thema);
        const QString ort = t->feldAlsText(u"ort");
        if (!ort.isEmpty())
            text += QStringLiteral("<br>") + mitHtmlUmbruch(htmlSicher(ort));
        const QString bemerkung = bereinigeHtml(sprache.text(t->feldAlsText(u"bemerkung")), {});
        if (!bemerkung.isEmpty())
            text += QStringLiteral("<br>") + mitHtmlUmbruch(bemerkung);
        eintraege << text + QStringLiteral("<hr>");
        const QTime endeUhr = datumZeitAusTagesnummer(ende).time();
        eintraege << QStringLiteral("<a href=\"zeit:%1\">").arg(endeUhr.toString(QStringLiteral("HH:mm:ss"))) +
                         _("Hier klicken für Termin um") + QLatin1Char(' ') + zeitZuText(ende) + QStringLiteral("</a>");
    }
}

QString zeitAusTagesLink(const QString& link)
{
    if (!link.startsWith(QLatin1String("zeit:")))
        return {};
    const QTime zeit = QTime::fromString(link.mid(5).left(8), QStringLiteral("HH:mm:ss"));
    return zeit.isValid() ? zeit.toString(QStringLiteral("HH:mm")) : QString();
}
