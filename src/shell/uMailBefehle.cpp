/*
 * Builds and hands over the "data by mail" message. sendeDatenPerMail checks that the company has
 * an e-mail address, asks for a recipient with herstellerEMail as the default, and copies the
 * database into a "mail" folder under the data path. It then passes the message from datenMail to
 * the mail program. Each failure after the question shows its message and returns false.
 */
#include "uMailBefehle.h"

#include "uDB.h"
#include "uDB_Sicherung.h"
#include "uDateien.h"
#include "uDialogDienst.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uMandant.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString herstellerEMail()
{
    // The third argument is the value returned when the key is missing.
    return TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("HerstellerEMail"),
                                         QStringLiteral("support@tarnisel.de"));
}

TMail datenMail(const QString& empfaenger, const QString& datenbankKopie)
{
    TMail mail;
    mail.empfaenger = empfaenger;
    mail.betreff = _("Datenbank + Reports (Rechn,Mahn) von %1").arg(Mandant.vollerName);
    mail.text = _("Hallo ..., hier ist meine Datenbank von \"%1\". Bitte vertraulich behandeln! Grüße ...")
                    .arg(QStringLiteral("dasTarnisel"));
    mail.anhaenge << datenbankKopie;
    // Each path is sDatenPfad + sReportPfad + "/" + name + ".qr2", e.g. ".../lstRechnung.qr2"; a
    // template that does not exist is skipped without a word.
    for (const char* vorlage : {"lstRechnung", "lstMahnung"}) {
        const QString datei = sDatenPfad + sReportPfad + QLatin1Char('/') + QLatin1String(vorlage) +
                              QStringLiteral(".qr2");
        if (QFile::exists(datei)) mail.anhaenge << datei;
    }
    if (QFile::exists(sIniDatei)) mail.anhaenge << sIniDatei;
    return mail;
}

bool sendeDatenPerMail()
{
    // trimmed() means an address of blanks only counts as missing.
    if (Mandant.email.trimmed().isEmpty()) {
        zeigeInfo(_("Geben Sie zuerst Ihre Email Adresse (Menü \"Datei\" -> \"Mandant(en)\")"));
        return false;
    }
    const std::optional<QString> empfaenger =
        dialoge().eingabe(_("Geben Sie eine EMail Adresse ein"), _("EMail-Adresse"), herstellerEMail(), {});
    // nullopt means the dialog was cancelled; a blank entry is treated the same way, with no
    // message.
    if (!empfaenger || empfaenger->trimmed().isEmpty()) return false;

    // The copy goes beside the data, where the mail program can still read
    // it after this call returns; the next sending replaces it.
    const QString ordner = sDatenPfad + QStringLiteral("mail");
    // The copy keeps the database's file name, so each sending overwrites the previous copy.
    const QString kopie = ordner + QLatin1Char('/') + QFileInfo(DBase->datei()).fileName();
    try {
        // A folder error becomes an EFehler, so one catch reports both the folder failure and the
        // copy failure.
        if (QString fehler; !legeOrdnerAn(ordner, &fehler)) throw EFehler(fehler);
        kopiereDatenbank(DBase->datei(), kopie);
    } catch (const EFehler& fehler) {
        zeigeFehler(fehler.meldung());
        return false;
    }
    QString fehler;
    if (!gibAnMailprogramm(datenMail(empfaenger->trimmed(), kopie), &fehler)) {
        zeigeFehler(fehler);
        return false;
    }
    return true;
}
