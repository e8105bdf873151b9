/*
 * Builds the links and file names the customer window makes from a customer's typed data, and
 * finds the boarding contract template. webLink, skypeLink and dateinamenTeil each filter the text
 * on their own. einstellvertragDatei builds a file name from two dateinamenTeil parts. The
 * template functions share vorlagenLage, which decides from the data folder and the program folder
 * where the template is and whether the sample may be copied. einstellvertragVorlage may create
 * the folder and copy the sample, while gibtEinstellvertragVorlage makes the same decision without
 * writing anything.
 */
#include "besitzerKontaktU.h"

#include "uDateiFehler.h"
#include "uDateiLesen.h"
#include "uDateien.h"
#include "uOrdner.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QUrl webLink(const QString& adresse)
{
    QString text = adresse.trimmed();
    if (text.isEmpty()) return {};
    static const QRegularExpression mitSchema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (!mitSchema.match(text).hasMatch()) text.prepend(QStringLiteral("http://"));
    const QUrl link(text, QUrl::StrictMode);
    const QString schema = link.scheme().toLower();
    if (!link.isValid() || link.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return {};
    return link;
}

QUrl skypeLink(const QString& nummer)
{
    QString ziffern;
    for (const QChar c : nummer.trimmed())
        if (c.isDigit() && c.unicode() < 0x80) ziffern += c;
    if (ziffern.isEmpty()) return {};
    // The plus is taken only from the start of the trimmed input, so " +1 23" becomes "+123",
    // while a plus in the middle is dropped like any other sign.
    if (nummer.trimmed().startsWith(QLatin1Char('+'))) ziffern.prepend(QLatin1Char('+'));
    return QUrl(QStringLiteral("skype:") + ziffern + QStringLiteral("?call"));
}

QString dateinamenTeil(const QString& text)
{
    QString teil;
    for (const QChar c : text)
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_')) teil += c;
    teil = teil.trimmed();
    return teil.isEmpty() ? QStringLiteral("unbenannt") : teil;
}

QString einstellvertragDatei(const QString& ordner, const QString& name, const QString& vorname, const QString& endung)
{
    // For example, name "Meier" with an empty first name and the default ending gives
    // "EV_Meier_unbenannt.doc" inside the folder.
    return QDir(ordner).filePath(QStringLiteral("EV_%1_%2%3").arg(dateinamenTeil(name), dateinamenTeil(vorname), endung));
}

namespace {

const char* const kVorlagenNamen[] = {"Einstellvertrag.odt", "Einstellvertrag.docx"};

QString wordOrdner(const QString& datenPfad)
{
    return pfadOhneGrossKlein(datenPfad, QStringLiteral("word"));
}

QString gefundeneVorlage(const QString& ordner)
{
    for (const char* name : kVorlagenNamen)
        if (const QString pfad = pfadOhneGrossKlein(ordner, QLatin1String(name)); QFileInfo(pfad).isFile()) return pfad;
    return {};
}

QString musterVorlage(const QString& progPfad)
{
    return QDir(progPfad).filePath(QStringLiteral("word/Einstellvertrag.odt"));
}

// Where the contract template stands: the word folder, the template found
// in it, and whether the program's sample may be copied there (none found,
// the folder not made yet, the sample present). Nothing without a data folder.
struct TVorlagenLage {
    QString ordner;
    QString vorlage;
    bool musterKopierbar = false;
};

TVorlagenLage vorlagenLage(const QString& datenPfad, const QString& progPfad)
{
    TVorlagenLage lage;
    if (datenPfad.isEmpty()) return lage;
    lage.ordner = wordOrdner(datenPfad);
    lage.vorlage = gefundeneVorlage(lage.ordner);
    // The sample is offered only when all three hold: no template was found, the folder is not yet
    // a directory, and the sample exists. A folder whose template the user deleted therefore stays
    // without one.
    lage.musterKopierbar = lage.vorlage.isEmpty() && !QFileInfo(lage.ordner).isDir()
                           && QFileInfo::exists(musterVorlage(progPfad));
    return lage;
}

}  // namespace

QString einstellvertragVorlage(const QString& datenPfad, const QString& progPfad, QString* fehler)
{
    const TVorlagenLage lage = vorlagenLage(datenPfad, progPfad);
    // Without a copy this returns the found template or an empty string, and fehler is left
    // untouched.
    if (!lage.musterKopierbar) return lage.vorlage;
    const QString& ordner = lage.ordner;
    const QString muster = musterVorlage(progPfad);
    const QString ziel = pfadOhneGrossKlein(ordner, QLatin1String(kVorlagenNamen[0]));
    const auto gescheitert = [fehler](const QString& grund) {
        if (fehler) *fehler = grund;
        return QString();
    };
    // The folder is created before the copy; if that fails, the empty result carries the folder's
    // error in fehler.
    if (QString ordnerFehler; !legeOrdnerAn(ordner, &ordnerFehler)) return gescheitert(ordnerFehler);
    // A failed copy reports its reason as text that names the target file.
    if (TKopierFehler grund; !kopiereDateiAtomar(muster, ziel, TDateiArt::Dokument, &grund))
        return gescheitert(kopierFehlerText(grund, dateiNichtGeschrieben(ziel)));
    return ziel;
}

bool gibtEinstellvertragVorlage(const QString& datenPfad, const QString& progPfad)
{
    const TVorlagenLage lage = vorlagenLage(datenPfad, progPfad);
    // This uses the same decision as einstellvertragVorlage, so true means that call would return
    // a path unless the copy fails.
    return !lage.vorlage.isEmpty() || lage.musterKopierbar;
}
