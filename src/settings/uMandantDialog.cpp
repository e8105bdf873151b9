/*
 * Loads the company row into the dialog's fields and writes them back, and turns a chosen picture
 * into the stored logo. ladeMandantEingabe first refreshes the program-wide Mandant and then
 * copies its fields out. speichereMandantEingabe builds the row with mandantZeile, writes it, and
 * reads Mandant back. For the logo, uebernimmLogo reads and checks the picture, copies it into the
 * data folder's "logo" folder when it lies outside, and writes its bitmap twin; speichereLogo puts
 * a logo path into the main ini and into Logo. Every picture file is written through
 * schreibeDateiAtomar, so a failed write leaves the old file as it was.
 */
#include "uMandantDialog.h"

#include "uAllgemein.h"
#include "uBild.h"
#include "uDB.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uIBAN.h"
#include "uIni.h"
#include "uIniLaden.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

namespace {

const QString sTabelle = QStringLiteral("settingsmandant");

// Writes one bank connection into the columns numbered nr: nr 2 fills BLZ2, Bank2, IBAN2,
// BICSWIFT2 and Konto2. The bank code is stripped of blanks and the IBAN is put into the form
// elektronischeIBAN gives, so the stored value does not depend on how the user spaced it.
void setzeBank(TDatensatz& zeile, int nr, const TMandantBank& bank)
{
    const QString n = QString::number(nr);
    zeile.setze(QStringLiteral("BLZ") + n, entferneLeerzeichen(bank.blz))
        .setze(QStringLiteral("Bank") + n, bank.bank)
        .setze(QStringLiteral("IBAN") + n, elektronischeIBAN(bank.iban))
        .setze(QStringLiteral("BICSWIFT") + n, bank.bicSwift)
        .setze(QStringLiteral("Konto") + n, bank.konto);
}

// An existing path is resolved with its links followed; a missing one is only made absolute. So
// two spellings of the same existing file compare equal in liegtIn and speichereLogo.
QString kanonisch(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// The folder is compared with a trailing slash, so "/daten2/a.png" does not count as lying in
// "/daten". The folder itself does not count as lying in itself either.
bool liegtIn(const QString& datei, const QString& ordner)
{
    const QString o = kanonisch(ordner);
    return kanonisch(datei).startsWith(o.endsWith(QLatin1Char('/')) ? o : o + QLatin1Char('/'));
}

QString nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// The whole file or nothing: a failed write leaves the old file whole and
// names a full disk as such.
void schreibeGanz(const QString& ziel, const QByteArray& inhalt)
{
    TSchreibFehler fehler;
    if (!schreibeDateiAtomar(ziel, inhalt, &fehler))
        throw EFehler(dateiFehlerText(dateiNichtGeschrieben(ziel), fehler));
}

// Reads the whole file as a picture. Any read failure becomes an EFehler that carries the reason
// leseDatei gave.
QByteArray liesGanz(const QString& datei)
{
    QString fehler;
    std::optional<QByteArray> inhalt = leseDatei(datei, TDateiArt::Bild, &fehler);
    if (!inhalt) throw EFehler(fehler);
    return std::move(*inhalt);
}

// Writes the picture as a 24-bit bitmap on white (a transparent logo prints
// on white paper). The bitmap is made in memory first, so the disk sees it
// whole or not at all.
void schreibeBitmap(const QImage& bild, const QString& ziel)
{
    // Format_RGB888 has no alpha channel. The image is filled white first and the logo is painted
    // over it, so transparent parts blend onto white.
    QImage bmp(bild.size(), QImage::Format_RGB888);
    bmp.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished painting onto bmp before bmp
        // is encoded.
        QPainter maler(&bmp);
        maler.drawImage(0, 0, bild);
    }
    const QByteArray daten = bildDaten(bmp, "BMP");
    if (daten.isEmpty()) throw EFehler(dateiNichtGeschrieben(ziel));
    schreibeGanz(ziel, daten);
}

// The bitmap twin beside the logo; a bitmap logo is its own twin.
void schreibeZwilling(const QImage& bild, const QString& logo)
{
    // For example, ".../logo/firma.png" gives ".../logo/firma.bmp". "Firma.BMP" gives "Firma.bmp",
    // which differs only in case, so nothing is written over the logo itself.
    const QString zwilling = logoZwilling(logo);
    if (zwilling.compare(logo, Qt::CaseInsensitive) != 0) schreibeBitmap(bild, zwilling);
}

// The picture copied into the data folder's "logo" folder with its twin
// beside it. When the twin cannot be written, the copy it would have
// replaced comes back (a new copy goes again), so logo and twin stay a pair.
QString kopiereLogo(const QString& bild, const TBildDatei& geladen)
{
    const QString ordner = sDatenPfad + QStringLiteral("logo");
    if (QString fehler; !legeOrdnerAn(ordner, &fehler)) throw EFehler(fehler);
    // The copy keeps the picture's file name, so an earlier logo with the same name is
    // overwritten. Its old bytes are read first so that they can be put back.
    const QString logo = ordner + QLatin1Char('/') + QFileInfo(bild).fileName();
    const bool ersetzt = QFileInfo::exists(logo);
    const QByteArray vorher = ersetzt ? liesGanz(logo) : QByteArray();
    schreibeGanz(logo, geladen.inhalt);
    try {
        schreibeZwilling(geladen.bild, logo);
    } catch (const EFehler& e) {
        // A logo that cannot come back is said too: the folder now holds
        // a logo without its twin.
        TSchreibFehler grund;
        // When the twin fails, a replaced logo gets its old bytes back and the twin's error is
        // rethrown. If the old bytes cannot be written back, both reasons go into one message.
        if (ersetzt && !schreibeDateiAtomar(logo, vorher, &grund))
            throw EFehler(e.meldung() + QStringLiteral("\n\n") + dateiFehlerText(dateiNichtGeschrieben(logo), grund));
        // A copy that replaced nothing is removed, so no logo is left without its twin.
        if (!ersetzt) QFile::remove(logo);
        throw;
    }
    return logo;
}

// Builds the row from the fields. A blank branch becomes NULL; otherwise the trimmed text is taken
// as a number: " 3 " gives 3, and text that is not a number gives 0, as QString::toInt does.
TDatensatz mandantZeile(const TMandantEingabe& e)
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
    return zeile.setze(QStringLiteral("Steuernummer"), e.steuernummer).setze(QStringLiteral("UStIDNummer"), e.ustIdNummer);
}

} // namespace

TMandantEingabe ladeMandantEingabe(TDBase& db)
{
    TMandantEingabe e;
    // mandantNr keeps its default of 1, so Mandant is refreshed from row 1 and the query below
    // reads the same row.
    ladeMandant(db, e.mandantNr, Mandant);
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
    // When the row is missing, postcode, town, country and branch stay empty.
    if (!t->istEnde()) {
        e.land = t->feldAlsText("Land");
        e.plz = t->feldAlsText("PLZ");
        e.ort = t->feldAlsText("Ort");
        e.filialNr = t->feldAlsText("nFilialNr");
    }
    return e;
}

bool speichereMandantEingabe(TDBase& db, const TMandantEingabe& e, QString& fehler,
                             const std::optional<TMandantEingabe>& gezeigt)
{
    // The shown fields go through the same mandantZeile as the input, so both rows are built alike
    // and a difference between them comes from the user's edit.
    const TDatensatz zeile = nurGeaendertSeitGezeigt(gezeigt, mandantZeile(e), mandantZeile);
    // On failure Mandant stays as it was and the database's last error is handed back.
    if (!aendereDatensatz(db, sTabelle, QStringLiteral("nID"), e.mandantNr, zeile)) {
        fehler = db.letzterFehler();
        return false;
    }
    // Mandant is read back from the row just written, so it holds the values as stored (for
    // example, the IBAN in its electronic form) and not as typed.
    TMandant neu;
    ladeMandant(db, e.mandantNr, neu);
    Mandant = neu;
    return true;
}

QString logoZwilling(const QString& logo)
{
    // The last three characters are dropped whatever the extension is, which matches three-letter
    // extensions: "firma.jpg" gives "firma.bmp".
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
    // Only this exact path counts as the blank logo. It is never copied into "logo", and when it
    // is missing it is created as a 200 by 80 white bitmap, together with its folder.
    if (bild == leeresLogo()) {
        if (!QFileInfo::exists(bild)) {
            if (QString fehler; !legeOrdnerAn(QFileInfo(bild).absolutePath(), &fehler)) throw EFehler(fehler);
            QImage weiss(200, 80, QImage::Format_RGB888);
            weiss.fill(Qt::white);
            schreibeBitmap(weiss, bild);
        }
        return bild;
    }
    const TBildDatei geladen = leseBildDatei(bild, false);
    // abgelehnt holds a refusal of the picture and leseFehler the reason it could not be loaded.
    // Either one raises an error before any file is written.
    if (!geladen.abgelehnt.isEmpty()) throw EFehler(geladen.abgelehnt);
    if (!geladen.ok())
        throw EFehler(_("Das Bild \"%1\" kann nicht geladen werden: %2").arg(nativ(bild), geladen.leseFehler));
    // A picture outside the data folder is copied there along with its twin. One inside the folder
    // stays where it is, and only its twin is written anew.
    if (!liegtIn(bild, sDatenPfad)) return kopiereLogo(bild, geladen);
    schreibeZwilling(geladen.bild, bild);
    return bild;
}

void speichereLogo(const QString& logo)
{
    Logo = logo;
    TIniDatei ini(sIniDatei);
    // Both paths are made canonical first, so a data folder reached through a link still gives a
    // relative path. For example, data folder "/home/u/daten" and logo
    // "/home/u/daten/logo/firma.png" store "logo/firma.png"; a logo elsewhere is stored as given.
    ini.schreibeText(QStringLiteral("Allgemein"), QStringLiteral("Logo"),
                     liegtIn(logo, sDatenPfad) ? QDir(kanonisch(sDatenPfad)).relativeFilePath(kanonisch(logo)) : logo);
    ini.speichere();
}
