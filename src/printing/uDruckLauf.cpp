#include "uDruckLauf.h"

#include "LieferantU.h"
#include "auftragsartU.h"
#include "besitzerU.h"
#include "rechnungsNrU.h"
#include "uDateien.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uLokaleEinstellungen.h"
#include "uDruckDaten.h"
#include "uDruckFormulare.h"
#include "uDruckFunctions.h"
#include "uFehlerMeldung.h"
#include "uGlobal.h"
#include "uMandant.h"
#include "uReport.h"
#include "uReportAusgabe.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace {

QString belegTitel(const QString& bezeichnung)
{
    return bezeichnung == QLatin1String("< Neue Rechnung >") ? _("Ihre Rechnung") : bezeichnung;
}

}  // namespace

TBelegAngaben belegAngaben(TDBase& db, qint64 auftragId)
{
    TBelegAngaben a;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT bezeichnung, auftragsnr, rechnungsnr, auftragstyp,"
                                                   " besitzerindex FROM auftrag WHERE id = ?1"),
                                    {auftragId});
    if (t->istEnde()) return a;
    a.titel = belegTitel(t->feldAlsText("bezeichnung"));
    a.rechnung = !t->feldAlsText("rechnungsnr").isEmpty();
    a.nummer = t->feldAlsText("rechnungsnr").isEmpty() ? t->feldAlsText("auftragsnr") : t->feldAlsText("rechnungsnr");
    tAdresse adresse;
    const int empfaenger = t->feldAlsInt("besitzerindex");
    if (istLieferantenBestellung(db, t->feldAlsInt("auftragstyp")))
        ladeAdresseLieferant(db, empfaenger, adresse);
    else
        ladeAdresseBesitzer(db, empfaenger, adresse);
    a.email = adresse.email.trimmed();
    a.anrede = adresse.anrede;
    a.name = adresse.name;
    a.nameVorname = adresse.nameVorname;
    return a;
}

namespace {

QString sauber(const QString& name)
{
    static const QRegularExpression fremd(QStringLiteral("[^A-Za-z0-9ÄÖÜäöüß._-]+"));
    QString r = name;
    r.replace(fremd, QStringLiteral("_"));
    while (r.startsWith(QLatin1Char('.'))) r.remove(0, 1);
    return r.isEmpty() ? QStringLiteral("Beleg") : r;
}

qint64 auftragDesBelegs(const TBeleg& beleg)
{
    return beleg.schluessel.section(QLatin1Char('_'), 0, 0).toLongLong();
}

const QString kUnfertig = QStringLiteral(".unfertig");

QString unfertigerName(const QString& pfad)
{
    return pfad + kUnfertig;
}

// A free name in the PDF folder whose unfinished twin is free as well.
QString freierPdfName(const QString& basis)
{
    return freierDateiName(pdfOrdner(), basis, QStringLiteral(".pdf"), kUnfertig);
}

// The unfinished file of pfad takes its own name; one that meanwhile
// appeared keeps its place and the file gets the next free name, unless the
// file is to replace it. The name, or empty with the system's reason in grund.
QString gibEigenenNamen(const QString& pfad, bool ersetzen, QString& grund)
{
    const QString unfertig = unfertigerName(pfad);
    if (ersetzen) {
        if (std::rename(QFile::encodeName(unfertig).constData(), QFile::encodeName(pfad).constData()) == 0) return pfad;
        grund = QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    QFile datei(unfertig);
    if (datei.rename(pfad)) return pfad;
    const QString frei = freierPdfName(QFileInfo(pfad).completeBaseName());
    if (datei.rename(frei)) return frei;
    grund = datei.errorString();
    return {};
}

// The record of a run whose files wait for its COMMIT, the file
// "<run>.beleglauf" in the archive folder, written before the COMMIT (UTF-8,
// one entry a line):
//   Lauf=<run id>
//   Datenbank=<database file>
//   Pdf=<1: replaces an older file, else 0><final path of a PDF file>
//   Archiv=<final path of an archived document that went out on paper>
//   PdfArchiv=<number of the Pdf line, from 1>;<final path of an archived
//             document that went out in that PDF file>
//   Mail=<0, 1 once handed to the mail program or declined by the user>
//        <number of the Pdf line, from 1>;<order id>
// Until the run completes each named file exists only with ".unfertig"
// appended. The run's mark, the local setting "Beleglauf_<run id>", is
// written in the run's own transaction: the next start that finds it knows
// the COMMIT happened and completes the files; without it the run was rolled
// back, and they are removed. Paths outside the PDF, data and archive
// folders are ignored when read. An e-mail run keeps its record until its
// mails are handed over, so the login can name those that never were.
struct TArchivKopie {
    QString pfad;  // final path
    int pdf = 0;   // the number of the PDF file (from 1) its document went out in; 0 for none
};
struct TMailVermerk {
    int pdf = 0;          // the number of the PDF file (from 1) it sends
    qint64 auftrag = 0;   // the order of its document
    bool erledigt = false;
};
struct TBelegLauf {
    QString id;
    QString datenbank;
    std::vector<std::pair<QString, bool>> pdfs;  // final path, replaces an older file
    std::vector<TArchivKopie> archiv;
    std::vector<TMailVermerk> mails;
};

const QString kLaufEndung = QStringLiteral(".beleglauf");

QString laufMarke(const QString& id)
{
    return QStringLiteral("Beleglauf_") + id;
}

QString laufDatei(const QString& id)
{
    return QDir(archivOrdner()).filePath(id + kLaufEndung);
}

bool liegtIn(const QString& pfad, const QString& ordner)
{
    const QFileInfo info(pfad);
    return !ordner.isEmpty() && info.isAbsolute() && !info.fileName().isEmpty()
           && info.absolutePath() == QDir(ordner).absolutePath();
}

// A record that cannot be written is reported as the archive folder the
// user knows, with what became of the print (folge) and the reason; the
// record itself is the program's own business. A folder that cannot be made
// is named by its own message, followed by the same folge.
bool schreibeBelegLauf(const TBelegLauf& lauf, const QString& folge, QString* fehler)
{
    QByteArray inhalt = "Lauf=" + lauf.id.toUtf8() + "\nDatenbank=" + lauf.datenbank.toUtf8() + '\n';
    for (const auto& [pfad, ersetzen] : lauf.pdfs)
        inhalt += "Pdf=" + QByteArray(ersetzen ? "1" : "0") + pfad.toUtf8() + '\n';
    for (const TArchivKopie& a : lauf.archiv)
        inhalt += a.pdf > 0 ? "PdfArchiv=" + QByteArray::number(a.pdf) + ';' + a.pfad.toUtf8() + '\n'
                            : "Archiv=" + a.pfad.toUtf8() + '\n';
    for (const TMailVermerk& m : lauf.mails)
        inhalt += "Mail=" + QByteArray(m.erledigt ? "1" : "0") + QByteArray::number(m.pdf) + ';'
                  + QByteArray::number(m.auftrag) + '\n';
    // The user learns what became of the print whichever way the record
    // failed: a folder that cannot be made as much as a full disk.
    if (!legeOrdnerAn(archivOrdner(), fehler, folge)) return false;
    TSchreibFehler grund;
    if (schreibeDateiAtomar(laufDatei(lauf.id), inhalt, &grund)) return true;
    if (fehler)
        *fehler = dateiFehlerText(_("Im Archivordner %1 kann nicht geschrieben werden.")
                                          .arg(QDir::toNativeSeparators(archivOrdner()))
                                      + QLatin1Char(' ') + folge,
                                  grund);
    return false;
}

bool istArchivPfad(const QString& pfad)
{
    return liegtIn(pfad, archivOrdner()) && pfad.endsWith(QLatin1String(".qrs"));
}

std::optional<TBelegLauf> liesBelegLauf(const QString& datei)
{
    const std::optional<QByteArray> inhalt = leseDatei(datei, TDateiArt::Einstellungen);
    if (!inhalt) return std::nullopt;
    TBelegLauf lauf;
    for (const QByteArray& roh : inhalt->split('\n')) {
        const QString zeile = QString::fromUtf8(roh);
        if (zeile.startsWith(QLatin1String("Lauf="))) {
            lauf.id = zeile.mid(5);
        } else if (zeile.startsWith(QLatin1String("Datenbank="))) {
            lauf.datenbank = zeile.mid(10);
        } else if (zeile.startsWith(QLatin1String("Pdf=")) && zeile.size() > 5) {
            const QString pfad = zeile.mid(5);
            if (liegtIn(pfad, pdfOrdner()) || liegtIn(pfad, sDatenPfad))
                lauf.pdfs.emplace_back(pfad, zeile.at(4) == QLatin1Char('1'));
        } else if (zeile.startsWith(QLatin1String("Archiv="))) {
            const QString pfad = zeile.mid(7);
            if (istArchivPfad(pfad)) lauf.archiv.push_back({pfad, 0});
        } else if (zeile.startsWith(QLatin1String("PdfArchiv="))) {
            bool zahl = false;
            const int pdf = zeile.mid(10).section(QLatin1Char(';'), 0, 0).toInt(&zahl);
            const QString pfad = zeile.mid(10).section(QLatin1Char(';'), 1);
            if (zahl && pdf > 0 && istArchivPfad(pfad)) lauf.archiv.push_back({pfad, pdf});
        } else if (zeile.startsWith(QLatin1String("Mail=")) && zeile.size() > 6) {
            bool pdfZahl = false;
            bool auftragZahl = false;
            const int pdf = zeile.mid(6).section(QLatin1Char(';'), 0, 0).toInt(&pdfZahl);
            const qint64 auftrag = zeile.mid(6).section(QLatin1Char(';'), 1).toLongLong(&auftragZahl);
            if (pdfZahl && auftragZahl && pdf > 0)
                lauf.mails.push_back({pdf, auftrag, zeile.at(5) == QLatin1Char('1')});
        }
    }
    // The file's own name is the run's id.
    if (lauf.id.isEmpty() || QFileInfo(datei).fileName() != lauf.id + kLaufEndung) return std::nullopt;
    return lauf;
}

// The archived copy takes its own name, the next free one when that
// meanwhile appeared. The name, or empty with the message that names the
// copy and the system's reason in fehler; the unfinished copy then goes with
// the run's record (beendeBelegLauf).
QString gibArchivEigenenNamen(const QString& pfad, QString& fehler)
{
    QFile unfertig(pfad + kUnfertig);
    if (!QFile::exists(pfad) && unfertig.rename(pfad)) return pfad;
    const QString frei = freierDateiName(QFileInfo(pfad).absolutePath(), QFileInfo(pfad).completeBaseName(),
                                         QStringLiteral(".qrs"), kUnfertig);
    if (unfertig.rename(frei)) return frei;
    fehler = dateiFehlerText(dateiNichtGeschrieben(pfad), unfertig.errorString(), false);
    return {};
}

void haltepunkt(TDruckSchritt schritt)
{
    if (fDruckHaltepunkt) fDruckHaltepunkt(schritt);
}

// The run's record goes, with the unfinished files it still names: all of a
// run rolled back, the refused ones of a committed run.
// Its mark stays: deleting it would take a COMMIT of its own after every
// run; the next login drops the marks whose records are gone.
// The archived copies go before the PDF files: a run that ends between the
// two must not leave a refused PDF file gone while its document's copy still
// waits, or the next start would take the file for named and archive a
// letter that never went out.
// An e-mail run keeps the record itself (mailsFolgen) until its mails are
// handed over.
void beendeBelegLauf(const TBelegLauf& lauf, bool mailsFolgen = false)
{
    for (const TArchivKopie& a : lauf.archiv) QFile::remove(a.pfad + kUnfertig);
    haltepunkt(TDruckSchritt::BeimAufraeumen);
    for (const auto& pdf : lauf.pdfs) QFile::remove(pdf.first + kUnfertig);
    if (!mailsFolgen) QFile::remove(laufDatei(lauf.id));
}

// The mail of the PDF file number pdf (from 1) was handed over, or the user
// wanted none: the run's record is written again with its mark. A record
// that cannot be written (a full disk) keeps the mail unmarked: after a
// crash the login names it with the others, which tells too much rather
// than too little.
void vermerkeMail(TBelegLauf& lauf, int pdf)
{
    for (TMailVermerk& m : lauf.mails)
        if (m.pdf == pdf) m.erledigt = true;
    schreibeBelegLauf(lauf, QString(), nullptr);
}

// The document of an order as a mail's messages name it: its invoice
// number (the order number while it has none) and its customer.
QString belegMitKunde(TDBase& db, qint64 auftragId)
{
    const TBelegAngaben a = belegAngaben(db, auftragId);
    return a.nameVorname.isEmpty() ? a.nummer : QStringLiteral("%1 (%2)").arg(a.nummer, a.nameVorname);
}

// The mails of a committed run that were never handed over: its invoice
// number (the order number while it has none), its customer and where its
// PDF file stands (genannt: the files as the login named them), so the user
// can send them himself.
QStringList ungesendeteMails(TDBase& db, const TBelegLauf& lauf, const QStringList& genannt)
{
    QStringList zeilen;
    for (const TMailVermerk& m : lauf.mails) {
        if (m.erledigt || m.pdf > int(lauf.pdfs.size())) continue;
        const qsizetype i = m.pdf - 1;
        const QString pdf = i < genannt.size() && !genannt[i].isEmpty() ? genannt[i] : lauf.pdfs[size_t(i)].first;
        zeilen << QStringLiteral("%1: %2").arg(belegMitKunde(db, m.auftrag),
                                               QFileInfo(pdf).isFile() ? QDir::toNativeSeparators(pdf)
                                                                       : _("keine PDF-Datei"));
    }
    return zeilen;
}

// The PDF files of a committed run take their names. Each Pdf line's file
// as named now; empty for one named before (no unfinished file left) and for
// one that could not take its name, whose number (from 1) goes into
// abgelehnt and whose message into meldungen. The unfinished file of a
// refused one stays until the run's record goes (beendeBelegLauf): a crash
// before then completes the run again at the next start, the archived
// copies of its documents left out again. imLauf: the run itself names its
// files, and every one was written a moment ago: one whose unfinished file
// is gone did not go out and is refused as well.
QStringList benennePdfs(const TBelegLauf& lauf, bool imLauf, QSet<int>& abgelehnt, QStringList& meldungen)
{
    QStringList genannt;
    for (int i = 0; i < int(lauf.pdfs.size()); ++i) {
        const auto& [pfad, ersetzen] = lauf.pdfs[size_t(i)];
        if (!QFile::exists(unfertigerName(pfad))) {
            genannt << QString();
            if (!imLauf) continue;
            abgelehnt.insert(i + 1);
            meldungen << dateiFehlerText(dateiNichtGeschrieben(pfad), ENOENT);
            continue;
        }
        QString grund;
        genannt << gibEigenenNamen(pfad, ersetzen, grund);
        if (!genannt.last().isEmpty()) continue;
        abgelehnt.insert(i + 1);
        meldungen << dateiFehlerText(dateiNichtGeschrieben(pfad), grund, false);
    }
    return genannt;
}

// The archived copies of a committed run take their names, but for the
// documents of a PDF file in abgelehnt: the archive keeps what went out, and
// a document whose file was refused did not. Their unfinished copies go with
// the run's record.
QStringList benenneArchiv(const TBelegLauf& lauf, const QSet<int>& abgelehnt, QStringList& meldungen)
{
    QStringList genannt;
    for (const TArchivKopie& a : lauf.archiv) {
        if (abgelehnt.contains(a.pdf) || !QFile::exists(a.pfad + kUnfertig)) continue;
        QString fehler;
        if (const QString name = gibArchivEigenenNamen(a.pfad, fehler); !name.isEmpty())
            genannt << name;
        else
            meldungen << fehler;
    }
    return genannt;
}

// The PDF file of the pages von..bis under its unfinished name; a failure
// names the file by the name it is to have.
bool schreibePdfDatei(const TReportDokument& d, const QString& pfad, int von, int bis, QString* fehler)
{
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!legeOrdnerAn(ordner, fehler)) return false;
    const std::optional<QByteArray> daten = pdfDaten(d, fehler, von, bis);
    if (!daten) return false;
    TSchreibFehler grund;
    if (schreibeDateiAtomar(unfertigerName(pfad), *daten, &grund)) return true;
    if (fehler) *fehler = dateiFehlerText(dateiNichtGeschrieben(pfad), grund);
    return false;
}

// The print dialog's message: "<title> <number>"; an address the recipient
// lacks is asked for, and none is sent when the user cancels.
std::optional<TMail> belegNachricht(TDBase& db, int formular, qint64 auftragId, const QString& anhang)
{
    TBelegAngaben a = belegAngaben(db, auftragId);
    if (istMahnFormular(formular)) a.titel = _("Mahnung");
    TMail email;
    email.empfaenger = a.email;
    if (!istEmailAdresse(email.empfaenger)) {
        const std::optional<QString> eingabe = dialoge().eingabe(
            _("Email"), _("Email") + QStringLiteral(" (") + a.titel + QLatin1Char(' ') + a.nummer + QLatin1Char(')'),
            email.empfaenger, {});
        if (!eingabe) return std::nullopt;
        email.empfaenger = eingabe->trimmed();
    }
    email.betreff = a.titel + QLatin1Char(' ') + a.nummer;
    email.text = _("In der Anlage senden wir Ihnen „%1“.").arg(email.betreff) + QStringLiteral("\n\n")
                 + _("Mit freundlichen Grüßen") + QLatin1Char('\n') + Mandant.vollerName;
    email.anhaenge << anhang;
    return email;
}

// The message of a run that failed: its error, and what failed after its
// transaction ended. Invoices that went out on paper while their orders
// stay unbilled are named with their orders, those whose numbers stay used
// (behalten) apart from those whose numbers could not be stored: the paper
// in hand carries numbers that no billed order holds, and printing the
// orders again gives them new ones, so the user must hold the paper back.
QString laufFehlerText(const QString& fehler, const std::vector<std::exception_ptr>& folgen,
                       const std::vector<TRechnungAufPapier>& behalten)
{
    const auto zeile = [](const QString& nummer, const QString& auftragsNr) {
        return _("Rechnung %1 zum Auftrag %2").arg(nummer, auftragsNr);
    };
    QStringList ungespeichert;
    QStringList gruende{fehler};
    for (const std::exception_ptr& folge : folgen) {
        try {
            std::rethrow_exception(folge);
        } catch (const ERechnungsNrNichtGespeichert& n) {
            ungespeichert << zeile(n.nummer(), n.auftragsNr());
            gruende << n.grund();
        } catch (...) {
            gruende << fehlerText(folge);
        }
    }
    gruende.removeDuplicates();
    gruende.removeAll(QString());
    if (behalten.empty() && ungespeichert.isEmpty()) return gruende.join(QStringLiteral("\n\n"));
    QStringList gruppen;
    if (!behalten.empty()) {
        QStringList zeilen;
        for (const TRechnungAufPapier& r : behalten) zeilen << zeile(r.nummer, r.auftragsNr);
        gruppen << _("Diese Rechnungen stehen auf dem Papier; ihre Nummern bleiben belegt und werden nicht noch "
                     "einmal vergeben, auch nicht beim erneuten Druck dieser Aufträge:")
                       + QLatin1Char('\n') + zeilen.join(QLatin1Char('\n'));
    }
    if (!ungespeichert.isEmpty())
        gruppen << _("Diese Rechnungen stehen auf dem Papier, ihre Nummern konnten aber nicht gespeichert werden und "
                     "können noch einmal vergeben werden:")
                       + QLatin1Char('\n') + ungespeichert.join(QLatin1Char('\n'));
    return _("Der Druck ist ausgeführt, aber nicht gebucht: die Aufträge sind nicht abgerechnet.") + QLatin1Char(' ')
           + gruppen.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n")
           + _("Geben Sie diese Ausdrucke nicht heraus, und drucken Sie die Aufträge erneut, sobald der Fehler "
               "behoben ist.")
           + QStringLiteral("\n\n") + gruende.join(QStringLiteral("\n\n"));
}

}  // namespace

std::function<void(TDruckSchritt)> fDruckHaltepunkt;

void entferneUnfertigeBelege()
{
    // What a recorded run names waits for the login to its database.
    QSet<QString> vermerkt;
    if (!sDatenPfad.isEmpty()) {
        const QDir archiv(archivOrdner());
        for (const QString& name : archiv.entryList({QStringLiteral("*") + kLaufEndung}, QDir::Files)) {
            const std::optional<TBelegLauf> lauf = liesBelegLauf(archiv.filePath(name));
            if (!lauf) continue;
            for (const auto& pdf : lauf->pdfs) vermerkt.insert(QFileInfo(pdf.first + kUnfertig).absoluteFilePath());
            for (const TArchivKopie& a : lauf->archiv) vermerkt.insert(QFileInfo(a.pfad + kUnfertig).absoluteFilePath());
        }
    }
    // The unattended runs write their one file into the data folder itself.
    const std::pair<QString, QString> orte[] = {{pdfOrdner(), QStringLiteral("*.pdf")},
                                                 {sDatenPfad, QStringLiteral("*.pdf")},
                                                 {archivOrdner(), QStringLiteral("*.qrs")}};
    for (const auto& [pfad, muster] : orte) {
        if (sDatenPfad.isEmpty()) continue;
        QDir ordner(pfad);
        for (const QString& name : ordner.entryList({muster + kUnfertig}, QDir::Files | QDir::Hidden))
            if (!vermerkt.contains(QFileInfo(ordner.filePath(name)).absoluteFilePath())) ordner.remove(name);
    }
    // An archived copy is written beside its name before its run is
    // recorded: one still there was cut off in a run that cannot have
    // committed.
    if (!sDatenPfad.isEmpty()) {
        QDir archiv(archivOrdner());
        for (const QString& name : archiv.entryList({QStringLiteral("*.qrs.part")}, QDir::Files | QDir::Hidden))
            archiv.remove(name);
    }
}

QStringList vollendeUnfertigeBelege(TDBase& db)
{
    QStringList vollendet;
    QStringList meldungen;
    QStringList ungesendet;
    if (sDatenPfad.isEmpty()) return vollendet;
    const QDir archiv(archivOrdner());
    const QString unsere = QFileInfo(db.datei()).canonicalFilePath();
    for (const QString& name : archiv.entryList({QStringLiteral("*") + kLaufEndung}, QDir::Files)) {
        std::optional<TBelegLauf> lauf = liesBelegLauf(archiv.filePath(name));
        // A run of another database waits for the login to that one.
        if (!lauf || QFileInfo(lauf->datenbank).canonicalFilePath() != unsere) continue;
        bool bestaetigt = false;
        try {
            bestaetigt = istLokaleEinstellungGesetzt(db, laufMarke(lauf->id));
        } catch (const std::exception&) {
            continue;  // decided at a later login
        }
        if (bestaetigt) {
            QSet<int> abgelehnt;
            const QStringList genannt = benennePdfs(*lauf, false, abgelehnt, meldungen);
            for (const QString& pdf : genannt)
                if (!pdf.isEmpty()) vollendet << pdf;
            vollendet << benenneArchiv(*lauf, abgelehnt, meldungen);
            // Billed, but never sent: the user learns which, and sends
            // them himself; mails going out days later unasked would be worse.
            ungesendet << ungesendeteMails(db, *lauf, genannt);
        }
        // What is still unfinished was refused, or belongs to a run rolled back.
        beendeBelegLauf(*lauf);
    }
    QStringList teile;
    if (!meldungen.isEmpty())
        teile << _("Ein Druck wurde nach dem Buchen unterbrochen; das Programm hat seine Dateien jetzt "
                   "fertiggestellt, bis auf diese:")
                     + QStringLiteral("\n\n") + meldungen.join(QStringLiteral("\n\n"));
    if (!ungesendet.isEmpty())
        teile << _("Ein Versand per E-Mail wurde nach dem Buchen unterbrochen. Diese Belege sind gebucht, aber "
                   "nicht an das Mailprogramm übergeben worden; bitte versenden Sie ihre PDF-Dateien selbst:")
                     + QStringLiteral("\n\n") + ungesendet.join(QLatin1Char('\n'));
    if (!teile.isEmpty()) zeigeFehler(teile.join(QStringLiteral("\n\n")));
    // The marks of runs that ended (their record is gone) have done their work.
    try {
        const QStringList marken = lokaleEinstellungsSchluessel(db, laufMarke(QString()));
        std::optional<TTransaktion> transaktion;
        for (const QString& marke : marken) {
            if (QFile::exists(laufDatei(marke.mid(laufMarke(QString()).size())))) continue;
            if (!transaktion) transaktion.emplace(db);
            loescheLokaleEinstellung(db, marke);
        }
        if (transaktion) transaktion->bestaetige();
    } catch (const std::exception&) {
        // A read-only or busy file keeps them until a later login.
    }
    return vollendet;
}

QString pdfOrdner()
{
    return sDatenPfad + QStringLiteral("PDF");
}

QString archivOrdner()
{
    return sDatenPfad + QStringLiteral("gedruckt");
}

QString belegDateiName(TDBase& db, qint64 auftragId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT bezeichnung, auftragsnr, rechnungsnr, auftragstyp FROM auftrag WHERE id = ?1"), {auftragId});
    if (t->istEnde()) return sauber(QString::number(auftragId));
    if (t->feldAlsInt("auftragstyp") == -99) return sauber(_("Storno") + QLatin1Char('_') + t->feldAlsText("rechnungsnr"));
    const bool rechnung = istRechnungsTitel(t->feldAlsText("bezeichnung"), true) && !t->feldAlsText("rechnungsnr").isEmpty();
    QString wort = rechnung ? _("Rechnung") : holeAuftragstypText(db, t->feldAlsInt("auftragstyp"));
    if (wort.trimmed().isEmpty()) wort = _("Beleg");
    return sauber(wort + QLatin1Char('_') + (rechnung ? t->feldAlsText("rechnungsnr") : t->feldAlsText("auftragsnr")));
}

TDruckLaufErgebnis fuehreDruckAus(TDBase& db, const TDruckAnfrage& anfrage, const TDruckAuftragsDaten& auftrag,
                                  const TAusgabeWege& wege)
{
    TDruckLaufErgebnis ergebnis;
    const int formular = auftrag.formular;
    const bool commit = auftrag.ausgabe != TAusgabeArt::Bildschirm;
    // What becomes of the run's numbers, files and mails is decided by its
    // own COMMIT: inside a transaction already open its end would only
    // release a savepoint, the files would take their numbers and the mails
    // go while the numbers could still be rolled back, and a savepoint rolled
    // back would give back numbers that stand on paper.
    if (commit && db.transaktionsTiefe() > 0)
        throw EAssertionFailed(QStringLiteral("A print run that bills or stamps cannot start inside an open transaction"));
    TDruckDaten daten = bereiteDatenVor(db, formular, anfrage);
    if (!daten.weiter) return ergebnis;
    if (istBelegFormular(formular) && anfrage.auftraege.empty()) {
        zeigeInfo(_("Der Ausdruck ergibt nur eine leere Seite!"));
        return ergebnis;
    }
    std::optional<TReport> report = TReport::lade(auftrag.vorlage);
    if (!report) return ergebnis;
    fuelleFirmenFuss(*report, Mandant);

    const TFuellerKontext kontext{db, anfrage, formular, commit, daten.daten.get(), auftrag.hufprotokollPferd,
                                  daten.briefText};
    const std::unique_ptr<TReportEreignisse> fueller = erzeugeFueller(kontext);
    if (!fueller) {
        zeigeInfo(_("Dieses Formular kann noch nicht gedruckt werden."));
        return ergebnis;
    }
    report->setzeTitel(auftrag.ausgabe == TAusgabeArt::Drucker
                           ? auftrag.titel + QLatin1Char('_') + jetzt().toString(QStringLiteral("yyyy_MM_dd_hh_mm"))
                           : auftrag.titel);

    // A dunning letter is named after its invoice, so it is not taken for
    // the invoice itself.
    auto dateiName = [&db, formular](const TBeleg& b) {
        const qint64 id = auftragDesBelegs(b);
        if (!istMahnFormular(formular)) return belegDateiName(db, id);
        return sauber(_("Mahnung") + QLatin1Char('_') + belegAngaben(db, id).nummer);
    };
    std::vector<std::pair<const TBeleg*, QString>> emailDateien;  // in the order of ergebnis.dateien
    TBelegLauf lauf;
    QStringList meldungen;  // shown once the run is complete
    // The files and the record of the run go when it is rolled back.
    const auto verwirf = [&lauf, &ergebnis]() {
        for (const QString& d : std::as_const(ergebnis.dateien)) QFile::remove(unfertigerName(d));
        for (const QString& a : std::as_const(ergebnis.archiv)) QFile::remove(unfertigerName(a));
        if (!lauf.id.isEmpty()) QFile::remove(laufDatei(lauf.id));
        ergebnis.dateien.clear();
        ergebnis.archiv.clear();
    };
    // Numbers on paper that stay used when the run fails after the printer
    // took the job; their orders stay unbilled.
    TRechnungenAufPapier aufPapier(db);
    std::optional<TTransaktion> transaktion;
    try {
        if (commit) {
            transaktion.emplace(db);
            if (fDruckHaltepunkt)
                db.nachCommit([](bool gelungen) {
                    haltepunkt(gelungen ? TDruckSchritt::NachCommit : TDruckSchritt::NachGescheitertemCommit);
                });
        }
        ergebnis.dokument = report->erzeuge(*fueller);
        const TReportDokument& dokument = ergebnis.dokument;
        QString fehler;
        switch (auftrag.ausgabe) {
        case TAusgabeArt::Bildschirm:
            if (wege.vorschau) wege.vorschau(dokument);
            fueller->nachVorschau(*report);
            ergebnis.ausgegeben = true;
            return ergebnis;
        case TAusgabeArt::Drucker:
            ergebnis.ausgegeben = wege.drucker && wege.drucker(dokument, &fehler);
            // The pages are on paper whatever becomes of the run: the numbers
            // they show are kept even when it rolls back.
            if (ergebnis.ausgegeben) db.markiereHinaus();
            break;
        case TAusgabeArt::Pdf: {
            const QString basis = dokument.belege.size() == 1
                                      ? dateiName(dokument.belege.front())
                                      : sauber(auftrag.titel + QLatin1Char('_')
                                               + jetzt().toString(QStringLiteral("yyyy-MM-dd_HH.mm.ss")));
            const QString pfad = auftrag.pdfDatei.isEmpty() ? freierPdfName(basis) : auftrag.pdfDatei;
            // A folder or a pipe where the file is to replace one is found
            // now, before anything is billed or stamped: the rename after
            // the COMMIT would fail.
            if (const QString grund = schreibZielGrund(pfad); !grund.isEmpty()) {
                fehler = dateiFehlerText(dateiNichtGeschrieben(pfad), grund, false);
                break;
            }
            ergebnis.ausgegeben = schreibePdfDatei(dokument, pfad, 0, -1, &fehler);
            if (ergebnis.ausgegeben) ergebnis.dateien << pfad;
            break;
        }
        case TAusgabeArt::Email:
            ergebnis.ausgegeben = true;
            for (const TBeleg& b : dokument.belege) {
                const QString pfad = freierPdfName(dateiName(b));
                if (!schreibePdfDatei(dokument, pfad, b.ersteSeite, b.letzteSeite, &fehler)) {
                    ergebnis.ausgegeben = false;
                    break;
                }
                ergebnis.dateien << pfad;
                emailDateien.emplace_back(&b, pfad);
            }
            break;
        }
        if (!ergebnis.ausgegeben) {
            verwirf();
            if (!fehler.isEmpty()) zeigeFehler(fehler);
            return ergebnis;
        }
        // The archived copies are written unfinished too, and the run is
        // recorded with its files before the COMMIT, its mark inside it: a
        // run killed after the COMMIT is completed at the next start.
        // Each copy is recorded with the PDF file its document went out in:
        // by now e-mail made one file per document, in their order.
        const auto pdfDesBelegs = [&auftrag](size_t i) {
            switch (auftrag.ausgabe) {
            case TAusgabeArt::Pdf: return 1;
            case TAusgabeArt::Email: return int(i) + 1;
            default: return 0;
            }
        };
        for (size_t i = 0; i < dokument.belege.size(); ++i) {
            const TBeleg& b = dokument.belege[i];
            QString archivFehler;
            const QString a = archiviereBeleg(dokument, b, archivOrdner(), auftrag.ausgabe, &archivFehler, true);
            if (!archivFehler.isEmpty()) meldungen << archivFehler;
            if (a.isEmpty()) continue;
            ergebnis.archiv << a;
            lauf.archiv.push_back({a, pdfDesBelegs(i)});
        }
        lauf.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        lauf.datenbank = QFileInfo(db.datei()).absoluteFilePath();
        for (const QString& d : std::as_const(ergebnis.dateien)) lauf.pdfs.emplace_back(d, d == auftrag.pdfDatei);
        for (size_t i = 0; i < emailDateien.size(); ++i)
            lauf.mails.push_back({int(i) + 1, auftragDesBelegs(*emailDateien[i].first)});
        const bool papier = auftrag.ausgabe == TAusgabeArt::Drucker;
        if (schreibeBelegLauf(lauf, papier ? _("Der Druck ist ausgeführt, aber nicht archiviert.")
                                           : _("Der Druck wurde nicht ausgeführt und hat nichts verändert."),
                              &fehler)) {
            schreibeLokaleEinstellung(db, laufMarke(lauf.id), QStringLiteral("1"));
        } else if (papier) {
            // The paper is out and keeps its number: the run is committed
            // without its record, which only its archived copies need, so
            // they go.
            for (const QString& a : std::as_const(ergebnis.archiv)) QFile::remove(unfertigerName(a));
            ergebnis.archiv.clear();
            lauf.archiv.clear();
            meldungen = QStringList{fehler};
        } else {
            // Files that take their names after the COMMIT need the record.
            ergebnis.ausgegeben = false;
            verwirf();
            zeigeFehler(fehler);
            return ergebnis;
        }
        haltepunkt(TDruckSchritt::VorCommit);
        if (transaktion) transaktion->bestaetige();
    } catch (const EFehler& e) {
        // Rolled back here rather than by its guard, so that what failed
        // after the rollback reaches the message.
        std::vector<std::exception_ptr> folgen = e.folgeFehler();
        try {
            if (transaktion) transaktion->verwerfe();
        } catch (const EFehler& f) {
            folgen.insert(folgen.end(), f.folgeFehler().begin(), f.folgeFehler().end());
        } catch (...) {
            // As its guard would: the run's own error is the one to report.
        }
        verwirf();
        ergebnis.ausgegeben = false;
        zeigeFehler(laufFehlerText(e.meldung(), folgen, aufPapier.behalten()));
        return ergebnis;
    }
    haltepunkt(TDruckSchritt::NachIni);

    // Billed and committed: now the files may show their numbers.
    QSet<int> abgelehnt;  // PDF files refused, numbered from 1
    const QStringList pdfNamen = benennePdfs(lauf, true, abgelehnt, meldungen);
    for (size_t i = 0; i < emailDateien.size(); ++i) emailDateien[i].second = pdfNamen[qsizetype(i)];
    ergebnis.dateien = pdfNamen;
    ergebnis.dateien.removeAll(QString());
    haltepunkt(TDruckSchritt::NachUmbenennen);

    // The archive keeps what went out: a document whose file was refused
    // leaves no copy.
    ergebnis.archiv = benenneArchiv(lauf, abgelehnt, meldungen);
    haltepunkt(TDruckSchritt::NachArchiv);
    beendeBelegLauf(lauf, !lauf.mails.empty());
    if (!meldungen.isEmpty()) zeigeFehler(meldungen.join(QStringLiteral("\n\n")));
    fueller->nachDruck(*report);

    // Each mail handed over (or declined) is marked in the record, which
    // goes after the last: the login names those a crash kept back.
    for (size_t i = 0; i < emailDateien.size(); ++i) {
        const auto& [beleg, pfad] = emailDateien[i];
        if (pfad.isEmpty()) continue;  // its file was refused, and the message says so
        const qint64 id = auftragDesBelegs(*beleg);
        const QString anhang = QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
        const std::optional<TMail> email = wege.nachricht ? wege.nachricht(id, anhang) : belegNachricht(db, formular, id, anhang);
        QString mailFehler;
        if (!email) {
            vermerkeMail(lauf, int(i) + 1);
        } else if (wege.email && wege.email(*email, &mailFehler)) {
            ++ergebnis.emails;
            vermerkeMail(lauf, int(i) + 1);
        } else {
            // In a run of several the user must learn which one did not go out.
            QString text = _("Die E-Mail zu %1 konnte nicht übergeben werden.").arg(belegMitKunde(db, id));
            if (!mailFehler.isEmpty()) text += QLatin1Char('\n') + mailFehler;
            zeigeFehler(text);
        }
        haltepunkt(TDruckSchritt::NachEmail);
    }
    if (!lauf.mails.empty()) QFile::remove(laufDatei(lauf.id));
    return ergebnis;
}
