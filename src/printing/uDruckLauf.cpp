#include "uDruckLauf.h"

#include "LieferantU.h"
#include "auftragsartU.h"
#include "besitzerU.h"
#include "rechnungsNrU.h"
#include "uDB.h"
#include "uDialogDienst.h"
#include "uDruckDaten.h"
#include "uDruckFormulare.h"
#include "uDruckFunctions.h"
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
#include <optional>
#include <utility>

namespace {

struct TBelegAngaben {
    QString titel;
    QString nummer;
    QString email;
};

QString belegTitel(const QString& bezeichnung)
{
    return bezeichnung == QLatin1String("< Neue Rechnung >") ? _("Ihre Rechnung") : bezeichnung;
}

TBelegAngaben belegAngaben(TDBase& db, qint64 auftragId)
{
    TBelegAngaben a;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT bezeichnung, auftragsnr, rechnungsnr, auftragstyp,"
                                                   " besitzerindex FROM auftrag WHERE id = ?1"),
                                    {auftragId});
    if (t->istEnde()) return a;
    a.titel = belegTitel(t->feldAlsText("bezeichnung"));
    a.nummer = t->feldAlsText("rechnungsnr").isEmpty() ? t->feldAlsText("auftragsnr") : t->feldAlsText("rechnungsnr");
    tAdresse adresse;
    const int empfaenger = t->feldAlsInt("besitzerindex");
    if (istLieferantenBestellung(db, t->feldAlsInt("auftragstyp")))
        ladeAdresseLieferant(empfaenger, adresse);
    else
        ladeAdresseBesitzer(empfaenger, adresse);
    a.email = adresse.email.trimmed();
    return a;
}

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

// The unfinished file takes its own name; one that meanwhile appeared keeps
// its place and the file gets the next free name. The name, or empty.
QString gibEigenenNamen(const QString& unfertig, const QString& pfad)
{
    if (QFile::rename(unfertig, pfad)) return pfad;
    const QString basis = QFileInfo(pfad).completeBaseName();
    const QString frei = freierPdfName(basis);
    return QFile::rename(unfertig, frei) ? frei : QString();
}

bool schreibePdfDatei(const TReportDokument& d, const QString& pfad, int von, int bis, QString* fehler)
{
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner)) {
        if (fehler) *fehler = _("Der Ordner \"%1\" kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ordner));
        return false;
    }
    return schreibePdf(d, pfad, fehler, von, bis);
}

}  // namespace

void entferneUnfertigeBelege()
{
    QDir ordner(pdfOrdner());
    for (const QString& name : ordner.entryList({QStringLiteral("*") + kUnfertig}, QDir::Files | QDir::Hidden))
        ordner.remove(name);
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
    TDruckDaten daten = bereiteDatenVor(db, formular, anfrage);
    if (!daten.weiter) return ergebnis;
    if (istBelegFormular(formular) && anfrage.auftraege.empty()) {
        zeigeInfo(_("Der Ausdruck ergibt nur eine leere Seite!"));
        return ergebnis;
    }
    std::optional<TReport> report = TReport::lade(auftrag.vorlage);
    if (!report) return ergebnis;
    fuelleFirmenFuss(*report, Mandant);

    const bool commit = auftrag.ausgabe != TAusgabeArt::Bildschirm;
    const TFuellerKontext kontext{db, anfrage, formular, commit, daten.daten.get(), auftrag.hufprotokollPferd};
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
    std::vector<std::pair<TBeleg, QString>> emailDateien;
    try {
        std::optional<TTransaktion> transaktion;
        if (commit) transaktion.emplace(db);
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
            break;
        case TAusgabeArt::Pdf: {
            const QString basis = dokument.belege.size() == 1
                                      ? dateiName(dokument.belege.front())
                                      : sauber(auftrag.titel + QLatin1Char('_')
                                               + jetzt().toString(QStringLiteral("yyyy-MM-dd_HH.mm.ss")));
            const QString pfad = freierPdfName(basis);
            ergebnis.ausgegeben = schreibePdfDatei(dokument, unfertigerName(pfad), 0, -1, &fehler);
            if (ergebnis.ausgegeben) ergebnis.dateien << pfad;
            break;
        }
        case TAusgabeArt::Email:
            ergebnis.ausgegeben = true;
            for (const TBeleg& b : dokument.belege) {
                const QString pfad = freierPdfName(dateiName(b));
                if (!schreibePdfDatei(dokument, unfertigerName(pfad), b.ersteSeite, b.letzteSeite, &fehler)) {
                    ergebnis.ausgegeben = false;
                    break;
                }
                ergebnis.dateien << pfad;
                emailDateien.emplace_back(b, pfad);
            }
            break;
        }
        if (!ergebnis.ausgegeben) {
            for (const QString& d : std::as_const(ergebnis.dateien)) QFile::remove(unfertigerName(d));
            ergebnis.dateien.clear();
            if (!fehler.isEmpty()) zeigeFehler(fehler);
            return ergebnis;
        }
        if (transaktion) transaktion->bestaetige();
    } catch (const EFehler& e) {
        for (const QString& d : std::as_const(ergebnis.dateien)) QFile::remove(unfertigerName(d));
        ergebnis.dateien.clear();
        ergebnis.ausgegeben = false;
        zeigeFehler(e.meldung());
        return ergebnis;
    }

    // Billed and committed: now the files may show their numbers.
    for (QString& pfad : ergebnis.dateien) {
        const QString genannt = gibEigenenNamen(unfertigerName(pfad), pfad);
        if (genannt.isEmpty()) {
            zeigeFehler(_("Die Datei \"%1\" kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(pfad)));
            QFile::remove(unfertigerName(pfad));
        }
        for (auto& [beleg, datei] : emailDateien)
            if (datei == pfad) datei = genannt;
        pfad = genannt;
    }
    ergebnis.dateien.removeAll(QString());
    std::erase_if(emailDateien, [](const auto& e) { return e.second.isEmpty(); });

    QString fehler;
    ergebnis.archiv = archiviereBelege(ergebnis.dokument, archivOrdner(), auftrag.ausgabe, &fehler);
    if (!fehler.isEmpty()) zeigeFehler(fehler);
    fueller->nachDruck(*report);

    for (const auto& [beleg, pfad] : emailDateien) {
        TBelegAngaben a = belegAngaben(db, auftragDesBelegs(beleg));
        if (istMahnFormular(formular)) a.titel = _("Mahnung");
        TMail email;
        email.empfaenger = a.email;
        if (!istEmailAdresse(email.empfaenger)) {
            const std::optional<QString> eingabe =
                dialoge().eingabe(_("Email"), _("Email") + QStringLiteral(" (") + a.titel + QLatin1Char(' ') + a.nummer
                                                  + QLatin1Char(')'),
                                  email.empfaenger, {});
            if (!eingabe) continue;
            email.empfaenger = eingabe->trimmed();
        }
        email.betreff = a.titel + QLatin1Char(' ') + a.nummer;
        email.text = _("In der Anlage senden wir Ihnen „%1“.").arg(email.betreff) + QStringLiteral("\n\n")
                     + _("Mit freundlichen Grüßen") + QLatin1Char('\n') + Mandant.vollerName;
        email.anhaenge << QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath());
        QString mailFehler;
        if (wege.email && wege.email(email, &mailFehler))
            ++ergebnis.emails;
        else
            zeigeFehler(mailFehler.isEmpty() ? _("Die E-Mail konnte nicht übergeben werden.") : mailFehler);
    }
    return ergebnis;
}
