#include "uDB_FixIDs.h"

#include "uDB.h"
#include "uDateiFehler.h"
#include "uDB_Help.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uSchema.h"
#include "uTranslate.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace {

// A recycle-bin entry or a note of the given kinds (lower case).
QString artIst(std::initializer_list<const char*> arten)
{
    QStringList texte;
    for (const char* art : arten)
        texte << sqlText(QString::fromLatin1(art));
    return QStringLiteral("LOWER(tabelle) IN (%1)").arg(texte.join(QLatin1Char(',')));
}

// An order whose type is the supplier order: its besitzerindex names a
// supplier. The types are compared before they are renumbered themselves.
QString lieferantenBestellung()
{
    return QStringLiteral("IFNULL(auftragstyp,0) IN (SELECT nID FROM zauftragstyp WHERE text IN (%1,%2))")
        .arg(sqlText(QStringLiteral("Bestellung an Lieferant")), sqlText(_("Bestellung an Lieferant")));
}

// An appointment of a cash entry: nvorgang names the entry, else the order.
const QString kKassenTermin = QStringLiteral("LOWER(IFNULL(ursprung,''))='kasse'");

TIdVerweis v(const char* tabelle, const char* spalte, const QString& bedingung = {})
{
    return {QString::fromLatin1(tabelle), QString::fromLatin1(spalte), bedingung};
}

std::vector<TIdTabelle> baueListe()
{
    const auto t = [](const char* tabelle, const char* id, std::vector<TIdVerweis> verweise = {}) {
        return TIdTabelle{QString::fromLatin1(tabelle), QString::fromLatin1(id), std::move(verweise)};
    };
    const QString typ0 = QStringLiteral("typ=0");
    const QString typ1 = QStringLiteral("typ=1");
    const QString typ2 = QStringLiteral("typ=2");
    return {
        t("Artikel", "ID", {v("verbindauftrag", "index", typ1), v("verbindprofil", "index", typ1),
                            v("verbindleistgruppe", "index", typ1), v("papierkorb", "index", artIst({"artikel"}))}),
        t("Aufgaben", "nID"),
        t("Auftrag", "ID",
          {v("termine", "nvorgang", QStringLiteral("NOT ") + kKassenTermin), v("vbauftragpferd", "nauftragindex"),
           v("verbindauftrag", "auftragindex"), v("verbindbeschlag", "auftragindex"),
           v("papierkorb", "index", artIst({"auftrag", "rechnung", "bezahlt", "fibu", "storno"}))}),
        t("BelegNrA", "ID"),
        t("BelegNrE", "ID"),
        t("Besitzer", "ID",
          {v("auftrag", "besitzerindex", QStringLiteral("NOT ") + lieferantenBestellung()),
           v("kasse", "besitzerindex"), v("verbind", "besitzerindex"), v("verbindbesitzstall", "besitzerindex"),
           v("papierkorb", "index", artIst({"besitzer"})), v("notizen", "tabelle_id", artIst({"besitzer"})),
           v("pferd", "idVet"), v("kotuntersuchung", "idVet")}),
        t("buchung", "ID"),
        t("buchung_paare", "ID"),
        t("Einheit", "ID", {v("artikel", "Einheitindex")}),
        t("fuhrpark", "ID"),
        t("futterplan", "ID"),
        t("futterplantempl", "ID", {v("futterplan", "idfptyp")}),
        t("Kasse", "ID",
          {v("vbkassepferd", "nkasseindex"), v("termine", "nvorgang", kKassenTermin),
           v("papierkorb", "index", artIst({"kasse"}))}),
        t("Kennwort", "nID"),
        t("Konten", "nID"),
        t("Kontenrahmen", "nID"),
        t("LeistGruppen", "ID", {v("verbindauftrag", "index", typ2), v("verbindprofil", "index", typ2),
                                 v("verbindleistgruppe", "leistgruppeindex"),
                                 v("papierkorb", "index", artIst({"leistgruppen"}))}),
        t("Leistungen", "ID", {v("verbindauftrag", "index", typ0), v("verbindprofil", "index", typ0),
                               v("verbindleistgruppe", "index", typ0),
                               v("papierkorb", "index", artIst({"leistungen"}))}),
        t("Lieferant", "ID",
          {v("kasse", "lieferantindex"), v("papierkorb", "index", artIst({"lieferant"})),
           v("notizen", "tabelle_id", artIst({"lieferanten"})), v("artikel", "Lieferantindex"),
           v("auftrag", "besitzerindex", lieferantenBestellung())}),
        t("Mitarbeiter", "ID",
          {v("Auftrag", "mitarbeiterIndex"), v("Besitzer", "mitarbeiterID"), v("mitarbeiterzeiten", "idMitarbeiter"),
           v("stallboxen", "weide_mitid"), v("stallboxen", "longieren_mitid"), v("stallboxen", "reiten_mitid"),
           v("stallboxen", "springen_mitid"), v("stallboxen", "fuehren_mitid"),
           v("stallboxen", "verschiedenes_mitid"), v("stallboxen", "FuetternMitarbeiterID"),
           v("stallboxen", "MistenMitarbeiterID"), v("stallboxen", "SaeubernMitarbeiterID"),
           v("stallboxen", "KoppelgangMitarbeiterID"), v("Termine", "nMitarbeiter"), v("TermineR", "nMitarbeiter"),
           v("verbindbeschlag", "id_mit"), v("kasse", "Mitarbeiterindex"),
           v("papierkorb", "index", artIst({"mitarbeiter"})), v("notizen", "tabelle_id", artIst({"mitarbeiter"}))}),
        t("mitarbeiterzeiten", "ID"),
        t("Notizen", "nID"),
        t("Papierkorb", "ID"),
        t("Pferd", "ID",
          {v("futterplan", "idpferd"), v("Kasse", "pferdindex"), v("pferdimpfung", "pferdid"),
           v("stallboxen", "pferdid"), v("Termine", "nPferd"), v("TermineR", "nPferd"),
           v("vbauftragpferd", "npferdindex"), v("vbkassepferd", "npferdindex"), v("verbind", "pferdindex"),
           v("verbindbeschlag", "pferdindex"), v("verbindbeschlag", "id_pferd"),
           v("verbindpferdkrankheit", "pferdindex"), v("verbindprofil", "pferdindex"),
           v("verbindstall", "pferdindex"), v("kotuntersuchung", "idPferd"),
           v("papierkorb", "index", artIst({"pferd"})), v("notizen", "tabelle_id", artIst({"pferd"}))}),
        t("pferdimpfung", "ID"),
        t("RechnungsNr", "ID"),
        t("Settings", "ID"),
        t("SettingsMandant", "nID"),
        t("SettingsPlaner", "nID"),
        t("SettingsSortier", "nID"),
        t("Stall", "ID", {v("verbindstall", "stallindex"), v("verbindbesitzstall", "stallindex"),
                          v("papierkorb", "index", artIst({"stall"})), v("notizen", "tabelle_id", artIst({"stall"}))}),
        t("stallboxen", "ID"),
        t("stallintern", "ID", {v("stallboxen", "stallinternid")}),
        t("Telefonbuch", "ID"),
        t("Termine", "ID"),
        t("TermineR", "ID"),
        t("VbAuftragPferd", "nID", {v("verbindauftrag", "nvbauftragindex")}),
        t("VbKassePferd", "nID"),
        t("Verbind", "ID"),
        t("VerbindAuftrag", "ID"),
        t("VerbindBeschlag", "ID", {v("termine", "nhufprotokoll"), v("vbauftragpferd", "nhufprotokoll"),
                                    v("vbkassepferd", "nhufprotokoll")}),
        t("VerbindBesitzStall", "ID"),
        t("VerbindLeistgruppe", "ID"),
        t("VerbindPferdKrankheit", "ID"),
        t("VerbindProfil", "ID"),
        t("VerbindStall", "ID"),
        t("ZAnrede", "nID"),
        t("ZAuftragstyp", "nID", {v("auftrag", "auftragstyp")}),
        t("ZBeschlagsrhythmus", "nID", {v("pferd", "beschlagsrhythmus"), v("terminer", "rhythmus")}),
        t("zBesonderheiten", "nID"),
        t("zEisenart", "nID"),
        t("Zeitraeume", "nID"),
        t("ZeitraumPferde", "nID"),
        t("zHaltung", "nID"),
        t("zHornqualitaet", "nID"),
        t("zKategorie", "nID", {v("termine", "Kategorie"), v("termineR", "Kategorie")}),
        t("zLieferbedingung", "nID"),
        t("zPersonentypen", "nID", {v("besitzer", "nstatus")}),
        t("ZPferdekrankheiten", "nID", {v("verbindpferdkrankheit", "krankheitindex")}),
        t("ZPferderassen", "nID", {v("pferd", "rassenindex")}),
        t("zPferdeStatus", "nID", {v("pferd", "nstatus")}),
        t("zPflegehinweise", "nID"),
        t("zSkonto", "nID"),
        t("zStrahlfaeule", "nID"),
        t("zTierarten", "nID", {v("pferd", "ntierart")}),
        t("zVersandart", "nID"),
        t("zZahlungsart", "nID", {v("besitzer", "zahlungsweise"), v("lieferant", "zahlungsweise"),
                                  v("auftrag", "bezahltwie"), v("kasse", "bezahltwie")}),
    };
}

// The settings tables keep their ids: the program reads and writes their
// one row without asking for its id, except the company record, which it
// finds by nID 1. Renumbering would move that record away, and removing a
// row of id 0 would lose the settings.
bool behaeltIds(const QString& tabelle)
{
    return tabelle.compare(QLatin1String("Settings"), Qt::CaseInsensitive) == 0
        || tabelle.compare(QLatin1String("SettingsMandant"), Qt::CaseInsensitive) == 0
        || tabelle.compare(QLatin1String("SettingsPlaner"), Qt::CaseInsensitive) == 0;
}

// The subject of a horse's recurring shoeing appointment is a link to the
// horse, shown with its present name.
QStringList sqlSerienThemen(TDBase& db)
{
    if (!db.tabelleVorhanden(QStringLiteral("terminer")))
        return {};
    return {QStringLiteral("UPDATE terminer SET thema='Beschl.Rh <a href=\"pferd;'||npferd||'\">'||"
                           "(SELECT name FROM pferd WHERE id=npferd)||'</a>' WHERE ursprung='pferd';")};
}

// Ids of renumbered rows that the main ini keeps: the standard order type
// of a new order (one id; the program takes 10 while the key is missing) and
// the payment kinds the cash book counts as cash (ids separated by commas,
// or "alle").
struct TIniIds {
    const char* abschnitt;
    const char* schluessel;
    const char* vorgabe;
    const char* tabelle;
    const char* idSpalte;
};
constexpr TIniIds kIniIds[] = {{"Vorgang", "StdAuftragsTyp", "10", "zauftragstyp", "nID"},
                               {"Vorgang", "ZahlungsartKasse", "", "zzahlungsart", "nID"}};

// The value with each id that names a row replaced by that row's id after
// the renumbering, its rowid (the first row where the id repeats); every
// other part stays as it is.
QString umnummerierteIds(TDBase& db, const QString& wert, const TIniIds& eintrag)
{
    QStringList teile = wert.split(QLatin1Char(','));
    for (QString& teil : teile) {
        bool ok = false;
        const qint64 alt = teil.trimmed().toLongLong(&ok);
        if (!ok || alt == 0)
            continue;
        const auto zeile = db.oeffneAbfrage(
            QStringLiteral("SELECT rowid AS r FROM \"%1\" WHERE typeof([%2])='integer' AND [%2]=?1 ORDER BY rowid LIMIT 1;")
                .arg(QString::fromLatin1(eintrag.tabelle), QString::fromLatin1(eintrag.idSpalte)),
            {alt});
        if (!zeile->istEnde())
            teil = QString::number(zeile->feldAlsInt64(u"r"));
    }
    return teile.join(QLatin1Char(','));
}

// The ini values as they must read once the renumbering is done, computed
// before it: (entry, new value) for each value that changes.
std::vector<std::pair<const TIniIds*, QString>> neueIniIds(TDBase& db)
{
    std::vector<std::pair<const TIniIds*, QString>> neu;
    const TIniDatei ini(sIniDatei);
    for (const TIniIds& eintrag : kIniIds) {
        if (!db.tabelleVorhanden(QString::fromLatin1(eintrag.tabelle)))
            continue;
        const QString wert = ini.liesText(QString::fromLatin1(eintrag.abschnitt), QString::fromLatin1(eintrag.schluessel),
                                          QString::fromLatin1(eintrag.vorgabe));
        if (const QString umnummeriert = umnummerierteIds(db, wert, eintrag); umnummeriert != wert)
            neu.emplace_back(&eintrag, umnummeriert);
    }
    return neu;
}

} // namespace

const std::vector<TIdTabelle>& renummerierungsListe()
{
    static const std::vector<TIdTabelle> liste = baueListe();
    return liste;
}

QStringList renummerierungsSkript(TDBase& db, const TIdTabelle& eintrag)
{
    QStringList skript;
    if (!db.tabelleVorhanden(eintrag.tabelle) || !db.spalteVorhanden(eintrag.tabelle, eintrag.idSpalte))
        return skript;
    const QString& t = eintrag.tabelle;
    const QString& id = eintrag.idSpalte;
    if (!behaeltIds(t)) {
        // The old and the new id of each row; of rows with the same old id
        // the first keeps the references.
        skript << QStringLiteral("DROP TABLE IF EXISTS temp.idmap;")
               << QStringLiteral("CREATE TEMP TABLE idmap (alt INTEGER PRIMARY KEY, neu INTEGER NOT NULL);")
               << QStringLiteral("INSERT OR IGNORE INTO temp.idmap (alt, neu) SELECT [%2], rowid FROM \"%1\" "
                                 "WHERE typeof([%2])='integer' AND [%2]<>0 ORDER BY rowid;")
                      .arg(t, id);
        for (const TIdVerweis& verweis : eintrag.verweise) {
            if (!db.spalteVorhanden(verweis.tabelle, verweis.spalte))
                continue;
            const QString bedingung =
                verweis.bedingung.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(verweis.bedingung);
            skript << QStringLiteral("UPDATE \"%1\" SET [%2]=m.neu FROM temp.idmap AS m WHERE \"%1\".[%2]=m.alt%3;")
                          .arg(verweis.tabelle, verweis.spalte, bedingung);
            // A renumbering that an earlier version broke off left references
            // it had moved as "F" and the new id: they point at their row already.
            skript << QStringLiteral("UPDATE \"%1\" SET [%2]=CAST(substr([%2],2) AS INTEGER) "
                                     "WHERE typeof([%2])='text' AND substr([%2],1,1)='F'%3;")
                          .arg(verweis.tabelle, verweis.spalte, bedingung);
        }
        skript << QStringLiteral("UPDATE \"%1\" SET [%2]=rowid WHERE [%2]<>0;").arg(t, id)
               << QStringLiteral("DELETE FROM \"%1\" WHERE [%2]=0;").arg(t, id)
               << QStringLiteral("DROP TABLE temp.idmap;");
    }
    skript << sqlErgaenzeTabellenOffset(t) << sqlHebeTabellenOffset(t, id);
    return skript;
}

QStringList renummerierungsSkript(TDBase& db)
{
    QStringList skript;
    for (const TIdTabelle& eintrag : renummerierungsListe())
        skript << renummerierungsSkript(db, eintrag);
    skript << sqlSerienThemen(db);
    return skript;
}

void korrigiereIDs(TDBase& db, const TFortschrittProc& fortschritt)
{
    const auto iniIds = neueIniIds(db);
    // The ini cannot be taken back: an ini that could not be written after
    // the renumbering would be left naming rows by their old ids. It is
    // written anew beside itself and renamed over the old one, so its folder
    // must take a file, and the ini itself, where there is one, be writable.
    if (!iniIds.empty()) {
        const QFileInfo iniDatei(sIniDatei);
        const auto schreibbar = [](const QString& pfad) {
            return ::access(QFile::encodeName(pfad).constData(), W_OK) == 0;
        };
        if (!schreibbar(iniDatei.absolutePath()) || (iniDatei.exists() && !schreibbar(sIniDatei))) {
            const int grund = errno;  // before building the message can touch it
            throw EFehler(dateiFehlerText(dateiNichtGeschrieben(sIniDatei), grund));
        }
    }
    TTransaktion transaktion(db);
    const std::vector<TIdTabelle>& liste = renummerierungsListe();
    const auto anzahl = quint16(liste.size() - 1);
    for (size_t nr = 0; nr < liste.size(); ++nr) {
        if (fortschritt)
            fortschritt(1, anzahl, quint16(nr), 0, 1);
        db.fuehreSkriptAus(renummerierungsSkript(db, liste[nr]).join(QLatin1Char('\n')));
        if (fortschritt)
            fortschritt(2, anzahl, quint16(nr), 1, 1);
    }
    db.fuehreSkriptAus(sqlSerienThemen(db).join(QLatin1Char('\n')));
    transaktion.bestaetige();
    if (iniIds.empty())
        return;
    // Only once the step that holds the renumbering has committed: after a
    // rollback the ini still matches the rows, and a second attempt maps
    // each id once.
    db.nachCommit([iniIds](bool gelungen) {
        if (!gelungen)
            return;
        TIniDatei ini(sIniDatei);
        for (const auto& [eintrag, wert] : iniIds)
            ini.schreibeText(QString::fromLatin1(eintrag->abschnitt), QString::fromLatin1(eintrag->schluessel), wert);
        if (!ini.speichere())
            zeigeFehler(ini.speicherFehlerText());
    });
}
