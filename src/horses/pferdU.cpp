/*
 * Holds the horse's fixed text tables and the single-row lookups other parts of the program use.
 * The three global arrays stay empty until fuelleFesteListenPferd fills them with translated
 * texts; holePferdHistorie fills them itself when the kinds are still empty. Each lookup runs one
 * parameterised query and returns a neutral value when no row comes back, while the list functions
 * walk the cursor with istEnde and naechster, collecting or joining the rows.
 */
#include "pferdU.h"

#include "uAlleSprachen.h"
#include "uDB.h"
#include "uFormat.h"
#include "uRhythmusText.h"
#include "uTranslate.h"

std::array<QString, 4> aHistorienArten;
std::array<QString, 4> aGeschlechter;
std::array<QString, 20> aFarben;

void fuelleFesteListenPferd()
{
    // The positions match the typ values of the history query: 0 hoof protocol, 1 order, 2 cash;
    // that query produces no typ 3.
    aHistorienArten = {_("Hufprotokoll"), _("Auftrag"), _("Kasse"), _("Kotuntersuchung")};
    // Slot 0 is empty so that sex index 0 shows no text.
    aGeschlechter = {QString(), _("Hengst"), _("Wallach"), _("Stute")};
    aFarben = {_("Rappe"), _("Dunkelfuchs"), _("Schwarzbrauner"), _("Brauner, hell"),
               _("Wildtyp-Brauner"), _("Brauner, dunkel"), _("heller Fuchs"), _("Fuchs"),
               _("Lichtfuchs"), _("Isabell/Palomino"), _("Braunfalbe"), _("Fuchsfalbe"),
               _("Mausfalbe"), _("Schimmel"), _("Apfelschimmel"), _("Fliegenschimmel"),
               _("Schecke"), _("Brindle"), _("Lacing"), _("Mosaic Pattern")};
}

int geschlechtAusText(const QString& text)
{
    static const QStringList deutsch = {QStringLiteral("Hengst"), QStringLiteral("Wallach"), QStringLiteral("Stute")};
    // Adds one to the position in the German list, turning 0 to 2 into the indices 1 to 3 of
    // aGeschlechter, whose slot 0 is empty.
    return welchesInEinerSprache(text.trimmed(), deutsch, Qt::CaseInsensitive) + 1;
}

QStringList holeFarbenAuswahl(TDBase& db)
{
    QStringList farben;
    // DISTINCT removes repeated colours; farbe <> '' drops empty texts, and NULL fails that
    // comparison as well.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT DISTINCT farbe FROM pferd WHERE farbe <> ''"));
    for (; !t->istEnde(); t->naechster())
        farben << t->feldAlsText("farbe");
    // Presets come after stored colours and are skipped when a stored one matches without case, so
    // a stored "fuchs" keeps "Fuchs" out; empty presets before fuelleFesteListenPferd are skipped.
    for (const QString& farbe : aFarben)
        if (!farbe.isEmpty() && !farben.contains(farbe, Qt::CaseInsensitive))
            farben << farbe;
    return farben;
}

int holeStatusFarbe(TDBase& db, int statusNid)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT farbe FROM zpferdestatus WHERE nid = ?"),
                                        {statusNid});
    // Stored as the decimal text of the colour number.
    return t->istEnde() ? 0 : t->feld("farbe").toInt();
}

QString holePferdName(TDBase& db, int pferdId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT name FROM pferd WHERE id = ?"), {pferdId});
    return t->istEnde() ? QString() : t->feldAlsText("name");
}

QString holeRasse(TDBase& db, int rasseNid)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT text FROM zpferderassen WHERE nid = ?"), {rasseNid});
    return t->istEnde() ? QString() : t->feldAlsText("text");
}

bool istPferdDeaktiv(TDBase& db, int pferdId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT deaktiv FROM pferd WHERE id = ?"), {pferdId});
    // istEnde is tested first, so a missing horse reads as deactivated; only a stored 1 counts as
    // deactivated otherwise.
    return t->istEnde() || t->feldAlsInt("deaktiv") == 1;
}

int holeRhythmusTage(TDBase& db, int rhythmusNid)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT tage FROM zbeschlagsrhythmus WHERE (nid = ?)"),
                                        {rhythmusNid});
    // Stored days are clamped to 0 to 65535; a negative value gives 0.
    return t->istEnde() ? 0 : qBound(0, t->feldAlsInt("tage"), 65535);
}

QString holeRhythmusText(TDBase& db, int rhythmusNid)
{
    // nid <> 0 makes rhythm 0 give empty text, whereas holeRhythmusTage has no such condition.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT text, tage FROM zbeschlagsrhythmus WHERE (nid = ?) AND (nid <> 0)"),
                                    {rhythmusNid});
    return t->istEnde() ? QString() : rhythmusText(t->feldAlsText("text"), qBound(0, t->feldAlsInt("tage"), 65535));
}

QString holePferdeTermineVonAuftrag(TDBase& db, int auftragId)
{
    // DISTINCT on name and date lists a horse once per distinct date; COLLATE DEUTSCH applies to
    // the name, the date sorts first.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT DISTINCT pferd.name, vbauftragpferd.termin FROM pferd, vbauftragpferd "
                       "WHERE (vbauftragpferd.npferdindex = pferd.id) AND (vbauftragpferd.nauftragindex = ?) "
                       "ORDER BY vbauftragpferd.termin, pferd.name COLLATE DEUTSCH"),
        {auftragId});
    QStringList pferde;
    for (; !t->istEnde(); t->naechster()) {
        QString eintrag = t->feldAlsText("name");
        const double termin = t->feldAlsFloat("termin");
        // A date of 0 means none, so only the name is listed.
        if (termin != 0)
            eintrag += QStringLiteral(" - ") + datumZuText(termin);
        pferde << eintrag;
    }
    return pferde.join(QStringLiteral(", "));
}

int zaehlePferdeVonBesitzer(TDBase& db, int besitzerId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT Count(*) AS anz FROM verbind WHERE (verbind.besitzerindex = ?)"), {besitzerId});
    return t->istEnde() ? 0 : t->feldAlsInt("anz");
}

QString holePferdeNamenVonBesitzer(TDBase& db, int besitzerId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT name FROM pferd,verbind WHERE (verbind.besitzerindex = ?) "
                       "AND (pferd.id = verbind.pferdindex)"),
        {besitzerId});
    QStringList namen;
    for (; !t->istEnde(); t->naechster())
        namen << t->feldAlsText("name");
    return namen.join(QStringLiteral(", "));
}

QList<TPferdHistorienZeile> holePferdHistorie(TDBase& db, int pferdId)
{
    // ?1 binds the one horse id into all three parts; the literal typ marks the source, and UNION
    // drops rows equal in id, date and typ before the union is sorted newest first.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT id, datum as termin,'0' AS typ FROM verbindbeschlag WHERE pferdindex = ?1 "
                       "UNION SELECT nauftragindex as ID, vbauftragpferd.termin,'1' AS typ FROM auftrag "
                       "LEFT JOIN vbauftragpferd ON (auftrag.id = vbauftragpferd.nauftragindex) "
                       "WHERE (npferdindex = ?1) AND (papierkorb = 0) "
                       "UNION SELECT nkasseindex as ID, vbkassepferd.termin,'2' AS typ FROM kasse "
                       "LEFT JOIN vbkassepferd ON (kasse.id = vbkassepferd.nkasseindex) "
                       "WHERE (npferdindex = ?1) AND (papierkorb = 0) "
                       "ORDER BY termin DESC"),
        {pferdId});
    // Fills the tables lazily so the kind texts exist even before the horse window has been
    // created.
    if (aHistorienArten[0].isEmpty())
        fuelleFesteListenPferd();
    QList<TPferdHistorienZeile> zeilen;
    double vorherigerTermin = 0;
    qsizetype vorherigeZeile = -1;
    for (; !t->istEnde(); t->naechster()) {
        TPferdHistorienZeile zeile;
        zeile.id = t->feldAlsText("id");
        // The typ is clamped to 0 to 3 so a stray value cannot index past the array.
        zeile.art = aHistorienArten[std::size_t(qBound(0, t->feldAlsText("typ").toInt(), 3))];
        const double termin = t->feldAlsFloat("termin");
        // Only dated rows take part: each one writes its gap onto the previous dated row. Example:
        // days 100 then 86 give the first row "14 Tage". Undated rows, sorted last, and the oldest
        // dated row keep abstand empty.
        if (termin != 0) {
            zeile.datum = datumZuText(termin);
            if (vorherigerTermin > 0)
                zeilen[vorherigeZeile].abstand =
                    QString::number(vorherigerTermin - termin, 'f', 0) + QLatin1Char(' ') + _("Tage");
            vorherigerTermin = termin;
            vorherigeZeile = zeilen.size();
        }
        zeilen << zeile;
    }
    return zeilen;
}

QList<TPferdKrankheitsZeile> holePferdKrankheiten(TDBase& db, int pferdId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT verbindpferdkrankheit.id, zpferdekrankheiten.typ, zpferdekrankheiten.text, "
                       "verbindpferdkrankheit.von, verbindpferdkrankheit.bis "
                       "FROM verbindpferdkrankheit, zpferdekrankheiten WHERE (pferdindex = ?) "
                       "AND (verbindpferdkrankheit.krankheitindex = zpferdekrankheiten.nid)"),
        {pferdId});
    QList<TPferdKrankheitsZeile> zeilen;
    // The lambda reads the cursor's current row; a date of 0 gives empty text, so an open from or
    // to stays blank.
    const auto datum = [&t](const char* spalte) {
        const double wert = t->feldAlsFloat(spalte);
        return wert == 0 ? QString() : datumZuText(wert);
    };
    for (; !t->istEnde(); t->naechster())
        zeilen << TPferdKrankheitsZeile{t->feldAlsText("id"), t->feldAlsText("typ"), t->feldAlsText("text"),
                                        datum("von"), datum("bis")};
    return zeilen;
}

QString neueNotizTitelPferd(TDBase& db, int pferdId)
{
    // A missing horse yields an empty name inside the quotes.
    return _("Notiz für \"%1\" anlegen").arg(holePferdName(db, pferdId));
}
