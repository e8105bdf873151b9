#include "besitzerKontaktU.h"

#include "uDateiLesen.h"
#include "uDateien.h"
#include "uOrdner.h"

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
    return QDir(ordner).filePath(QStringLiteral("EV_%1_%2%3").arg(dateinamenTeil(name), dateinamenTeil(vorname), endung));
}

QString einstellvertragVorlage(const QString& datenPfad, const QString& progPfad)
{
    if (datenPfad.isEmpty()) return {};
    const QString ordner = pfadOhneGrossKlein(datenPfad, QStringLiteral("word"));
    const QString muster = QDir(progPfad).filePath(QStringLiteral("word/Einstellvertrag.odt"));
    if (!QFileInfo::exists(ordner) && QFileInfo::exists(muster) && QDir().mkpath(ordner))
        kopiereDateiAtomar(muster, QDir(ordner).filePath(QStringLiteral("Einstellvertrag.odt")), TDateiArt::Dokument);
    for (const char* name : {"Einstellvertrag.odt", "Einstellvertrag.docx"}) {
        const QString pfad = pfadOhneGrossKlein(ordner, QLatin1String(name));
        if (QFileInfo(pfad).isFile()) return pfad;
    }
    return {};
}
