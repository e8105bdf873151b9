#include "uMandantDialog.h"

#include "uAllgemein.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uIniLaden.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

const QString sTabelle = QStringLiteral("settingsmandant");

void setzeBank(TDatensatz& zeile, int nr, const TMandantBank& bank)
{
    const QString n = QString::number(nr);
    zeile.setze(QStringLiteral("BLZ") + n, entferneLeerzeichen(bank.blz))
        .setze(QStringLiteral("Bank") + n, bank.bank)
        .setze(QStringLiteral("IBAN") + n, bank.iban)
        .setze(QStringLiteral("BICSWIFT") + n, bank.bicSwift)
        .setze(QStringLiteral("Konto") + n, bank.konto);
}

QString kanonisch(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

bool liegtIn(const QString& datei, const QString& ordner)
{
    const QString o = kanonisch(ordner);
    return kanonisch(datei).startsWith(o.endsWith(QLatin1Char('/')) ? o : o + QLatin1Char('/'));
}

// Writes the picture as a 24-bit bitmap on white (a transparent logo prints
// on white paper), through a temporary file so a failed write leaves the old
// twin.
void schreibeBitmap(const QImage& bild, const QString& ziel)
{
    QImage bmp(bild.size(), QImage::Format_RGB888);
    bmp.fill(Qt::white);
    {
        QPainter maler(&bmp);
        maler.drawImage(0, 0, bild);
    }
    const QString zwischen = ziel + QStringLiteral(".part");
    QFile::remove(zwischen);
    if (!bmp.save(zwischen, "BMP") || (QFile::exists(ziel) && !QFile::remove(ziel)) || !QFile::rename(zwischen, ziel)) {
        QFile::remove(zwischen);
        throw EFehler(_("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(ziel)));
    }
}

} // namespace

TMandantEingabe ladeMandantEingabe(TDBase& db)
{
    TMandantEingabe e;
    e.vorname = Mandant.vorname;
    e.name = Mandant.name;
    e.bezeichnung = Mandant.bezeichnung;
    e.strasse = Mandant.strasse;
    e.telefon = Mandant.telefon;
    e.mobil = Mandant.mobil;
    e.fax = Mandant.fax;
    e.email = Mandant.email;
    e.webseite = Mandant.webseite;
    e.ustIdNummer = Mandant.ustIdNummer;
    e.steuernummer = Mandant.steuernummer;
    e.bank1 = Mandant.bank1;
    e.bank2 = Mandant.bank2;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM settingsmandant WHERE nID = ?"), {e.mandantNr});
    if (!t->istEnde()) {
        e.land = t->feldAlsText("Land");
        e.plz = t->feldAlsText("PLZ");
        e.ort = t->feldAlsText("Ort");
        e.filialNr = t->feldAlsText("nFilialNr");
    }
    return e;
}

bool speichereMandantEingabe(TDBase& db, const TMandantEingabe& e, QString& fehler)
{
    TDatensatz zeile;
    zeile.setze(QStringLiteral("nMandantNr"), e.mandantNr)
        .setze(QStringLiteral("nFilialNr"), e.filialNr.trimmed().isEmpty() ? QVariant() : QVariant(e.filialNr.trimmed().toInt()))
        .setze(QStringLiteral("name"), e.name)
        .setze(QStringLiteral("vorname"), e.vorname)
        .setze(QStringLiteral("bezeichnung"), e.bezeichnung)
        .setze(QStringLiteral("Strasse"), e.strasse)
        .setze(QStringLiteral("Land"), e.land)
        .setze(QStringLiteral("PLZ"), e.plz)
        .setze(QStringLiteral("Ort"), e.ort)
        .setze(QStringLiteral("Telefon"), e.telefon)
        .setze(QStringLiteral("Mobil"), e.mobil)
        .setze(QStringLiteral("FAX"), e.fax)
        .setze(QStringLiteral("email"), e.email)
        .setze(QStringLiteral("webseite"), e.webseite);
    setzeBank(zeile, 1, e.bank1);
    setzeBank(zeile, 2, e.bank2);
    zeile.setze(QStringLiteral("Steuernummer"), e.steuernummer).setze(QStringLiteral("UStIDNummer"), e.ustIdNummer);
    if (!aendereDatensatz(db, sTabelle, QStringLiteral("nID"), e.mandantNr, zeile)) {
        fehler = db.letzterFehler();
        return false;
    }
    TMandant neu;
    ladeMandant(db, e.mandantNr, neu);
    Mandant = neu;
    return true;
}

QString logoZwilling(const QString& logo)
{
    return logo.left(logo.size() - 3) + QStringLiteral("bmp");
}

QString leeresLogo()
{
    return sDatenPfad + sReportPfad + QStringLiteral("/weiss.bmp");
}

QString gespeichertesLogo()
{
    return liesLogoPfad(TIniDatei(sIniDatei));
}

QString uebernimmLogo(const QString& bild)
{
    if (bild == leeresLogo()) {
        if (!QFileInfo::exists(bild)) {
            QDir().mkpath(QFileInfo(bild).absolutePath());
            QImage weiss(200, 80, QImage::Format_RGB888);
            weiss.fill(Qt::white);
            schreibeBitmap(weiss, bild);
        }
        return bild;
    }
    QImageReader leser(bild);
    const QImage geladen = leser.read();
    if (geladen.isNull())
        throw EFehler(_("Das Bild \"%1\" kann nicht geladen werden: %2").arg(QDir::toNativeSeparators(bild), leser.errorString()));

    QString logo = bild;
    if (!liegtIn(bild, sDatenPfad)) {
        const QString ordner = sDatenPfad + QStringLiteral("logo");
        if (!QDir().mkpath(ordner))
            throw EFehler(_("Der Ordner %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ordner)));
        logo = ordner + QLatin1Char('/') + QFileInfo(bild).fileName();
        const QString zwischen = logo + QStringLiteral(".part");
        QFile::remove(zwischen);
        if (!QFile::copy(bild, zwischen) || (QFile::exists(logo) && !QFile::remove(logo)) || !QFile::rename(zwischen, logo)) {
            QFile::remove(zwischen);
            throw EFehler(_("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(logo)));
        }
    }
    const QString zwilling = logoZwilling(logo);
    if (zwilling.compare(logo, Qt::CaseInsensitive) != 0)
        schreibeBitmap(geladen, zwilling);
    return logo;
}

void speichereLogo(const QString& logo)
{
    Logo = logo;
    TIniDatei ini(sIniDatei);
    ini.schreibeText(QStringLiteral("Allgemein"), QStringLiteral("Logo"),
                     liegtIn(logo, sDatenPfad) ? QDir(kanonisch(sDatenPfad)).relativeFilePath(kanonisch(logo)) : logo);
    ini.speichere();
}
