#include "fibuLaufU.h"

#include "fibuDateienU.h"
#include "fibuSchreiberU.h"
#include "fibuTexteU.h"
#include "uDB.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uKodierung.h"
#include "uOrdner.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <map>

namespace {

const QString kIniAllgemein = QStringLiteral("Allgemein");

// The marks of one run: per record the kind of its last posting, and the
// persons whose master data went out.
struct TMarken {
    QHash<qint64, int> auftraege;
    QHash<qint64, int> kasse;
    QList<qint64> kunden;
    QList<qint64> lieferanten;
};

// "The id is one of ids" in a short form: runs of three or more
// consecutive ids as ranges, the others as one list, so the statement and
// its journal line stay short however many records a run marks.
QString idBedingung(const QList<qint64>& ids)
{
    QStringList teile;
    QStringList einzelne;
    for (const TIdLauf& lauf : idLaeufe(ids)) {
        if (lauf.laenge() >= 3) {
            teile << QStringLiteral("id BETWEEN %1 AND %2").arg(QString::number(lauf.von), QString::number(lauf.bis));
            continue;
        }
        for (qint64 id = lauf.von; id <= lauf.bis; ++id) einzelne << QString::number(id);
    }
    if (!einzelne.isEmpty()) teile << QStringLiteral("id IN (%1)").arg(einzelne.join(QLatin1Char(',')));
    return QLatin1Char('(') + teile.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// One statement per table and kind; a mark is never lowered, so a posting
// written again by "erneut" keeps a payment's mark.
void setzeMarken(TDBase& db, const QString& tabelle, const QHash<qint64, int>& marken)
{
    std::map<int, QList<qint64>> jeArt;
    for (auto it = marken.cbegin(); it != marken.cend(); ++it) jeArt[it.value()] << it.key();
    for (const auto& [art, ids] : jeArt) {
        db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET nfibu=%2 WHERE %3 AND ((nfibu IS NULL) OR (nfibu < %2))")
                            .arg(tabelle, QString::number(art), idBedingung(ids)));
    }
}

void setzePersonenMarken(TDBase& db, const QString& tabelle, const QList<qint64>& ids)
{
    if (ids.isEmpty()) return;
    db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET fibu=1 WHERE %2").arg(tabelle, idBedingung(ids)));
}

void markiere(TDBase& db, const TMarken& m)
{
    TTransaktion transaktion(db);
    setzeMarken(db, QStringLiteral("auftrag"), m.auftraege);
    setzeMarken(db, QStringLiteral("kasse"), m.kasse);
    setzePersonenMarken(db, QStringLiteral("besitzer"), m.kunden);
    setzePersonenMarken(db, QStringLiteral("lieferant"), m.lieferanten);
    transaktion.bestaetige();
}

// Marks, COMMIT, then the files into place. What could keep a file from its
// place (a folder of its name) is refused before anything is marked.
bool schliesseAb(TDBase& db, const TMarken& marken, TFiBuDateien& dateien, QString& fehler)
{
    if (!dateien.pruefeZiele(fehler)) return false;
    markiere(db, marken);
    return dateien.vollziehe(fehler);
}

// The booking lines of the postings and their marks.
struct TZeilen {
    QStringList zeilen;
    TMarken marken;
    int geschrieben = 0;
    int ausgelassen = 0;
    int ohnePosten = 0;
};

// Hands every posting that is written to schreibe and notes its mark;
// postings whose person is gone and orders without lines are counted as
// left out.
template <typename Schreibe>
void schreibeBuchungen(const QList<TFiBuBuchung>& buchungen, TZeilen& r, Schreibe schreibe)
{
    for (const TFiBuBuchung& b : buchungen) {
        if (b.ohnePosten) {
            ++r.ohnePosten;
            continue;
        }
        if (b.personFehlt) {
            ++r.ausgelassen;
            continue;
        }
        schreibe(b);
        ++r.geschrieben;
        if (b.art == baRechnung || b.art == baZahlung) {
            int& marke = r.marken.auftraege[b.satzId];
            marke = std::max(marke, b.art);
        } else {
            r.marken.kasse[b.satzId] = b.art;
        }
    }
}

template <typename Schreiber>
TZeilen baueZeilen(const QList<TFiBuBuchung>& buchungen, Schreiber schreiber)
{
    TZeilen r;
    r.zeilen.reserve(buchungen.size() + 1);
    schreibeBuchungen(buchungen, r, [&](const TFiBuBuchung& b) { r.zeilen << schreiber(b); });
    return r;
}

// The first posting that cannot be written, as the refusal of the run.
QString unschreibbareBuchung(const QList<TFiBuBuchung>& buchungen)
{
    for (const TFiBuBuchung& b : buchungen) {
        if (b.personFehlt || b.ohnePosten || b.fehler.isEmpty()) continue;
        const QString satz = b.art <= baZahlung ? _("Vorgang %1").arg(b.vorgangsNr) : _("Kassenbuch-Eintrag %1").arg(b.belegNrRoh);
        return _("Der FiBu-Lauf wurde nicht gestartet: %1 (%2). Es wurde nichts geschrieben.").arg(b.fehler, satz);
    }
    return {};
}

QString freierLaufOrdner()
{
    const QString basis = mitSchraegstrich(datevOrdner()) + laufOrdnerName();
    QString pfad = basis;
    for (int i = 2; QFileInfo::exists(pfad); ++i) pfad = basis + QStringLiteral("_%1").arg(i);
    return pfad;
}

void uebernimmStammdaten(TMarken& marken, const TStammdaten& stamm)
{
    marken.kunden = stamm.kunden;
    marken.lieferanten = stamm.lieferanten;
}

TFiBuErgebnis fehlschlag(const QString& meldung)
{
    TFiBuErgebnis r;
    r.meldung = meldung;
    return r;
}

// What every successful run reports of its postings.
void uebernimmZaehler(TFiBuErgebnis& r, const TZeilen& z, int ersetzt)
{
    r.ok = true;
    r.ausgelassen = z.ausgelassen;
    r.ohnePosten = z.ohnePosten;
    r.ersetzt = ersetzt;
}

// ---- DATEV-CSV -------------------------------------------------------------------

TFiBuErgebnis laufDatevCsv(TDBase& db, const QList<TFiBuBuchung>& buchungen, const QString& waehrung)
{
    // The file's bytes built in one buffer, header first.
    QByteArray inhalt = textZuCp1252(datevCsvKopf() + QStringLiteral("\r\n"));
    inhalt.reserve(inhalt.size() + buchungen.size() * 192);
    TZeilen z;
    int ersetzt = 0;
    schreibeBuchungen(buchungen, z, [&](const TFiBuBuchung& b) { haengeDatevCsvZeileAn(inhalt, b, waehrung, ersetzt); });
    const TStammdaten stamm = debKredCsv(db);
    uebernimmStammdaten(z.marken, stamm);

    TFiBuErgebnis r;
    r.datei = fibuDatei(datevOrdner(), QStringLiteral("buchung.csv"));
    r.laufVerz = freierLaufOrdner();
    TFiBuDateien dateien;
    QString fehler;
    const bool mitStamm = stamm.anzahl() > 0;
    const QString stammDatei = fibuDatei(datevOrdner(), QStringLiteral("deb_kred.txt"));
    bool gut = dateien.schreibe(r.datei, inhalt, fehler) &&
               (!mitStamm || dateien.schreibe(stammDatei, stamm.zeilen, fehler));
    const QString lauf = gut ? dateien.ordner(r.laufVerz, fehler) : QString();
    gut = gut && !lauf.isEmpty();
    // The run folder keeps the same files.
    gut = gut && dateien.verknuepfe(r.datei, lauf + QStringLiteral("/buchung.csv"), fehler) &&
          (!mitStamm || dateien.verknuepfe(stammDatei, lauf + QStringLiteral("/deb_kred.txt"), fehler));
    if (!gut || !schliesseAb(db, z.marken, dateien, fehler)) return fehlschlag(fehler);
    uebernimmZaehler(r, z, ersetzt + dateien.ersetzteZeilen());
    r.anzahl = z.geschrieben;
    r.personen = stamm.anzahl();
    return r;
}

// ---- DATEV converter ---------------------------------------------------------------

struct TKonverterDateien {
    QStringList eingaben;   // written into the DATEV folder for the converter
    QStringList ausgaben;   // its results
    ~TKonverterDateien()
    {
        for (const QString& d : std::as_const(eingaben)) QFile::remove(d);
        for (const QString& d : std::as_const(ausgaben)) QFile::remove(d);
    }
};

bool schreibeDirekt(const QString& ziel, const QStringList& zeilen, int& ersetzt, QString& fehler)
{
    TFiBuDateien d;
    const bool gut = d.schreibe(ziel, zeilen, fehler) && d.vollziehe(fehler);
    ersetzt += d.ersetzteZeilen();
    return gut;
}

bool starteKonverter(const QString& format, QString& fehler)
{
    QProcess prozess;
    prozess.setWorkingDirectory(datevOrdner());
    prozess.setProgram(datevKonverter());
    prozess.setArguments({QStringLiteral("/F:") + format});
    prozess.start();
    if (!prozess.waitForStarted()) {
        fehler = _("Der DATEV-Konverter %1 kann nicht gestartet werden: %2")
                     .arg(QDir::toNativeSeparators(datevKonverter()), prozess.errorString());
        return false;
    }
    prozess.waitForFinished(-1);
    if (prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        fehler = _("Der DATEV-Konverter hat mit dem Fehler %1 geendet (%2). Es wurde nichts übergeben.")
                     .arg(QString::number(prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1), format);
        return false;
    }
    return true;
}

QString ddmmjj(double tag)
{
    return fibuDatum(tag, QStringLiteral("ddMMyy"));
}

// The converter's settings for this run; false with the reason when a file
// cannot be saved, as the converter would run on the last run's settings.
bool schreibeKonverterEinstellungen(TDBase& db, const TFiBuEinstellungen& e, int datentraeger, QString& fehler)
{
    const QString ordner = datevOrdner();
    TIniDatei damo(fibuDatei(ordner, QStringLiteral("DAMO32.INI")));
    const TIniDatei einstellungen(datevIni());
    const QString abschnitt = QStringLiteral("Einstellungen");
    damo.schreibeText(abschnitt, QStringLiteral("Ausgabepfad"), QDir::toNativeSeparators(mitSchraegstrich(ordner)));
    damo.schreibeText(abschnitt, QStringLiteral("ID-Nummer"), einstellungen.liesText(kIniAllgemein, QStringLiteral("SelfId"), QStringLiteral("0")));
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT Beraternummer, Mandantennummer FROM kontenrahmen WHERE nid <> 0 ORDER BY nid LIMIT 1"));
    const QString vorlauf = QStringLiteral("Datev-Vorlauf");
    damo.schreibeText(vorlauf, QStringLiteral("Berater"), t->istEnde() ? QString() : t->feldAlsText("Beraternummer"));
    damo.schreibeText(vorlauf, QStringLiteral("Mandant"), t->istEnde() ? QString() : t->feldAlsText("Mandantennummer"));
    damo.schreibeText(vorlauf, QStringLiteral("Wirtschaftsjahr"), fibuDatum(e.von, QStringLiteral("yyyy")));
    damo.schreibeText(vorlauf, QStringLiteral("Datum-von"), ddmmjj(e.von));
    damo.schreibeText(vorlauf, QStringLiteral("Datum-bis"), ddmmjj(e.bis));
    if (!damo.speichere()) {
        fehler = damo.speicherFehlerText();
        return false;
    }

    TIniDatei output(fibuDatei(ordner, QStringLiteral("OUTPUT32.INI")));
    const QString wert = QStringLiteral("3,a,C'',M,J,\"%1\",N").arg(datentraeger, 3, 10, QLatin1Char('0'));
    output.schreibeText(QStringLiteral("Satzart-FBOP-Vollvorlauf-KNE"), QStringLiteral("Datentraegernummer"), wert);
    output.schreibeText(QStringLiteral("Satzart-OPOS-Kurzvorlauf-KNE"), QStringLiteral("Datentraegernummer"), wert);
    if (!output.speichere()) {
        fehler = output.speicherFehlerText();
        return false;
    }
    return true;
}

bool konvertiere(const QString& eingabe, const QString& format, QString& fehler)
{
    TIniDatei damo(fibuDatei(datevOrdner(), QStringLiteral("DAMO32.INI")));
    damo.schreibeText(QStringLiteral("Einstellungen"), QStringLiteral("Eingabedatei"), QDir::toNativeSeparators(eingabe));
    damo.schreibeText(QStringLiteral("Einstellungen"), QStringLiteral("Formatname"), format);
    if (!damo.speichere()) {
        fehler = damo.speicherFehlerText();
        return false;
    }
    return starteKonverter(format, fehler);
}

// Copies a file into the run folder (lauf: its unfinished folder, laufVerz:
// the name it will have); false with the reason, naming the file by the name
// the user will find it under.
bool kopiereInLauf(const QString& quelle, const QString& name, const QString& lauf, const QString& laufVerz,
                   QString& fehler)
{
    TKopierFehler grund;
    if (kopiereDateiAtomar(quelle, lauf + QLatin1Char('/') + name, TDateiArt::Buchungen, &grund)) return true;
    fehler = kopierFehlerText(grund, dateiNichtGeschrieben(laufVerz + QLatin1Char('/') + name));
    return false;
}

// Copies a result of the converter into the run folder; false when it is missing.
bool kopiereErgebnis(const QString& name, const QString& lauf, const QString& laufVerz, QString& fehler)
{
    const QString quelle = fibuDatei(datevOrdner(), name);
    if (!QFileInfo(quelle).isFile()) {
        fehler = _("Der DATEV-Konverter hat die Datei %1 nicht erstellt. Es wurde nichts übergeben.").arg(name);
        return false;
    }
    return kopiereInLauf(quelle, name, lauf, laufVerz, fehler);
}

// The run's data medium number, kept before anything is marked: a run that
// cannot keep it fails, for the next run would hand the same number over
// again; a number skipped by a run that fails afterwards does no harm.
bool merkeDatentraeger(int datentraeger, QString& fehler)
{
    TIniDatei ini(datevIni());
    ini.schreibeInt(kIniAllgemein, QStringLiteral("Datentraegernr"), datentraeger);
    if (ini.speichere()) return true;
    fehler = ini.speicherFehlerText();
    return false;
}

// The run in the run history; the reason when it cannot be saved, empty
// otherwise.
QString protokolliereLauf(int datentraeger, int anzahl, const QString& laufVerz)
{
    TIniDatei ini(datevIni());
    const QString abschnitt = QStringLiteral("FiBu_Laeufe");
    const QString n = QString::number(datentraeger);
    ini.schreibeText(abschnitt, QStringLiteral("lauf") + n, datumZuText(jetzt().date()));
    ini.schreibeInt(abschnitt, QStringLiteral("lauf") + n + QStringLiteral("_anz"), anzahl);
    ini.schreibeText(abschnitt, QStringLiteral("lauf") + n + QStringLiteral("_verz"), QDir::toNativeSeparators(laufVerz));
    return ini.speichere() ? QString() : ini.speicherFehlerText();
}

TFiBuErgebnis laufDatevKonverter(TDBase& db, const QList<TFiBuBuchung>& buchungen, const TFiBuEinstellungen& e)
{
    const QStringList fehlend = fehlendeDatevDateien();
    if (!fehlend.isEmpty())
        return fehlschlag(_("Folgende Datei(en) fehlen:\n\n%1\n\nPrüfen Sie die Installation!").arg(fehlend.join(QLatin1Char('\n'))));

    TZeilen z = baueZeilen(buchungen, [&e](const TFiBuBuchung& b) { return datevKonverterZeile(b, e.waehrung); });
    const TStammdaten stamm = debKredKne(db);
    uebernimmStammdaten(z.marken, stamm);
    const bool mitStamm = stamm.anzahl() > 0;

    const int bisher = TIniDatei(datevIni()).liesInt(kIniAllgemein, QStringLiteral("Datentraegernr"), -1);
    TFiBuErgebnis r;
    r.datentraegerNr = std::max(bisher, 0) + 1;
    r.datei = fibuDatei(datevOrdner(), QStringLiteral("buchung.txt"));
    r.laufVerz = freierLaufOrdner();

    TKonverterDateien konverter;
    const QString stammDatei = fibuDatei(datevOrdner(), QStringLiteral("deb_kred.txt"));
    konverter.eingaben << r.datei;
    if (mitStamm) konverter.eingaben << stammDatei;
    for (const char* name : {"EV01", "ED00001", "ED00002"})
        konverter.ausgaben << fibuDatei(datevOrdner(), QLatin1String(name));
    for (const QString& alt : std::as_const(konverter.ausgaben)) QFile::remove(alt);

    QString fehler;
    int ersetzt = 0;
    bool gut = schreibeKonverterEinstellungen(db, e, r.datentraegerNr, fehler) &&
               schreibeDirekt(r.datei, z.zeilen, ersetzt, fehler) &&
               (!mitStamm || schreibeDirekt(stammDatei, stamm.zeilen, ersetzt, fehler));
    gut = gut && (!mitStamm || konvertiere(stammDatei, QStringLiteral("OPOS-ST-KNE"), fehler));
    gut = gut && konvertiere(r.datei, QStringLiteral("FBOP-BW-KNE"), fehler);

    TFiBuDateien dateien;
    const QString lauf = gut ? dateien.ordner(r.laufVerz, fehler) : QString();
    gut = gut && !lauf.isEmpty();
    QStringList ergebnisse = {QStringLiteral("EV01"), QStringLiteral("ED00001")};
    if (mitStamm) ergebnisse << QStringLiteral("ED00002");
    for (const QString& name : std::as_const(ergebnisse)) gut = gut && kopiereErgebnis(name, lauf, r.laufVerz, fehler);
    // The protocol and the settings go with the results, when the converter
    // left them, and so do its inputs: a run folder without them could not
    // show what the run did.
    for (const QString& name : {QStringLiteral("Damo32.prt"), QStringLiteral("DAMO32.INI")}) {
        const QString quelle = fibuDatei(datevOrdner(), name);
        if (gut && QFileInfo(quelle).isFile()) gut = kopiereInLauf(quelle, name, lauf, r.laufVerz, fehler);
    }
    gut = gut && kopiereInLauf(r.datei, QStringLiteral("buchung.txt"), lauf, r.laufVerz, fehler)
          && (!mitStamm || kopiereInLauf(stammDatei, QStringLiteral("deb_kred.txt"), lauf, r.laufVerz, fehler));
    gut = gut && merkeDatentraeger(r.datentraegerNr, fehler);
    if (!gut || !schliesseAb(db, z.marken, dateien, fehler)) return fehlschlag(fehler);
    // The run is handed over and marked, its number kept: a history that
    // cannot be saved only misses the run in the list, which the user is told.
    if (const QString grund = protokolliereLauf(r.datentraegerNr, int(z.zeilen.size()), r.laufVerz); !grund.isEmpty())
        r.warnung = _("Der Lauf konnte nicht in die Liste der Läufe eingetragen werden.") + QLatin1Char('\n') + grund;
    uebernimmZaehler(r, z, ersetzt);
    r.anzahl = int(z.zeilen.size());
    r.personen = stamm.anzahl();
    r.datei = r.laufVerz + QStringLiteral("/buchung.txt");
    return r;
}

// ---- GRIPS, Banana, FlexFibu ----------------------------------------------------

TFiBuErgebnis laufEinfach(TDBase& db, TZeilen z, const QString& datei, const TStammdaten* stamm = nullptr,
                          const QString& stammDatei = {})
{
    TFiBuErgebnis r;
    r.datei = datei;
    TFiBuDateien dateien;
    QString fehler;
    const bool mitStamm = stamm && stamm->anzahl() > 0;
    if (mitStamm) uebernimmStammdaten(z.marken, *stamm);
    const bool gut = dateien.schreibe(datei, z.zeilen, fehler) &&
                     (!mitStamm || dateien.schreibe(stammDatei, stamm->zeilen, fehler));
    if (!gut || !schliesseAb(db, z.marken, dateien, fehler)) return fehlschlag(fehler);
    uebernimmZaehler(r, z, dateien.ersetzteZeilen());
    r.anzahl = int(z.zeilen.size());
    r.personen = mitStamm ? stamm->anzahl() : 0;
    return r;
}

TFiBuErgebnis laufGrips(TDBase& db, const QList<TFiBuBuchung>& buchungen)
{
    const TStammdaten kunden = gripsKunden(db);
    return laufEinfach(db, baueZeilen(buchungen, gripsZeile), sGripsBuchungen, &kunden, sGripsKostenstellen);
}

TFiBuErgebnis laufBanana(TDBase& db, const QList<TFiBuBuchung>& buchungen)
{
    QList<TFlexFibuSpalte> spalten;
    QString fehler;
    if (!ladeFlexFibuSpalten(bananaSpaltenDatei(), spalten, fehler)) return fehlschlag(fehler);
    TZeilen z = baueZeilen(buchungen, [&](const TFiBuBuchung& b) { return bananaZeile(b, spalten, db); });
    z.zeilen.prepend(bananaKopf(spalten));
    TFiBuErgebnis r = laufEinfach(db, z, sBananaBuchungen);
    if (r.ok) --r.anzahl;
    return r;
}

TFiBuErgebnis laufFlexFibu(TDBase& db, const QList<TFiBuBuchung>& buchungen, const TFibuOptions& optionen)
{
    QList<TFlexFibuSpalte> spalten;
    QString fehler;
    if (!ladeFlexFibuSpalten(flexFibuSpaltenDatei(), spalten, fehler)) return fehlschlag(fehler);
    const QString datei = mitSchraegstrich(flexFibuOrdner()) + sichererDateiname(optionen.zeitraum) + QStringLiteral(".csv");
    return laufEinfach(db, baueZeilen(buchungen, [&](const TFiBuBuchung& b) { return flexFibuZeile(b, spalten); }), datei);
}

}  // namespace

TFiBuErgebnis exportiereFiBu(TDBase& db, const TFibuOptions& optionen, bool erneut, const TFiBuEinstellungen& e)
{
    const QList<TFiBuBuchung> buchungen = sammleBuchungen(db, optionen, erneut, e);
    const QString refus = unschreibbareBuchung(buchungen);
    if (!refus.isEmpty()) return fehlschlag(refus);
    if (e.system == QLatin1String("DATEVCSV")) return laufDatevCsv(db, buchungen, e.waehrung);
    if (e.system == QLatin1String("DATEV")) return laufDatevKonverter(db, buchungen, e);
    if (e.system == QLatin1String("Grips")) return laufGrips(db, buchungen);
    if (e.system == QLatin1String("Banana")) return laufBanana(db, buchungen);
    if (e.system == QLatin1String("FlexFibu")) return laufFlexFibu(db, buchungen, optionen);
    return fehlschlag(_("Kein FiBu-Programm gewählt."));
}

QString datevOrdner() { return pfadOhneGrossKlein(sDatenPfad, QStringLiteral("fibu/datev")); }
QString datevIni() { return fibuDatei(datevOrdner(), QStringLiteral("tarnisel_datev.ini")); }
QString flexFibuOrdner() { return pfadOhneGrossKlein(sDatenPfad, QStringLiteral("fibu/flexfibu")); }
QString bananaSpaltenDatei() { return pfadOhneGrossKlein(sDatenPfad, QStringLiteral("fibu/banana/flexFiBu.ini")); }
QString flexFibuSpaltenDatei() { return fibuDatei(flexFibuOrdner(), QStringLiteral("flexFibu.ini")); }

QString datevKonverter()
{
    const QString vorgabe = fibuDatei(datevOrdner(), QStringLiteral("Damo32.exe"));
    const QString programm = TIniDatei(datevIni()).liesText(kIniAllgemein, QStringLiteral("Konverter"), vorgabe);
    return programm.isEmpty() ? vorgabe : programm;
}

QStringList fehlendeDatevDateien()
{
    QStringList fehlend;
    if (!QFileInfo(datevKonverter()).isFile()) fehlend << QDir::toNativeSeparators(datevKonverter());
    for (const char* name : {"Damo32.ini", "input32.ini", "output32.ini"})
        if (!QFileInfo(fibuDatei(datevOrdner(), QLatin1String(name))).isFile()) fehlend << QLatin1String(name);
    return fehlend;
}

QString laufOrdnerName()
{
    return jetzt().toString(QStringLiteral("yyyy-MM-dd_HH.mm.ss"));
}

QString fibuDatei(const QString& ordner, const QString& name)
{
    return pfadOhneGrossKlein(mitSchraegstrich(ordner), name);
}
