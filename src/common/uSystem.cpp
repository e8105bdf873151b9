/*
 * Keeps the locale values in globals filled from a QLocale, and derives the account's and the
 * computer's identifiers from the user id and a machine id. The globals hold meaningful values
 * only after leseLaenderEinstellungen, which hands the same format to
 * uebernehmeFormatEinstellungen, so the globals and the formatting settings agree.
 */
#include "uSystem.h"

#include "uFormat.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QSysInfo>
#include <unistd.h>

QString sSystemSprache;
QString sDatumTrenner;
QString sDezimalTrenner;
QString sTausenderTrenner;
QString sWaehrungSymbol;
QString sWaehrungIntSymbol;
QString sKurzesDatumsFormat;

namespace {

QByteArray leseMaschinenId()
{
    // The systemd path first, the D-Bus copy second; an unreadable or empty file passes on to the
    // next source.
    for (const char* pfad : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile datei(QString::fromLatin1(pfad));
        if (datei.open(QIODevice::ReadOnly)) {
            const QByteArray id = datei.readAll().trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    const QByteArray id = QSysInfo::machineUniqueId();
    // Qt's own id next, and the host name as the last resort.
    return id.isEmpty() ? QSysInfo::machineHostName().toUtf8() : id;
}

} // namespace

void leseLaenderEinstellungen(const QLocale& locale)
{
    const TFormatEinstellungen format = formatAusLocale(locale);
    sSystemSprache = QLocale::languageToString(locale.language());
    sDatumTrenner = format.datumTrenner;
    sDezimalTrenner = format.dezimalTrenner;
    sTausenderTrenner = format.tausenderTrenner;
    sWaehrungSymbol = locale.currencySymbol(QLocale::CurrencySymbol);
    sWaehrungIntSymbol = locale.currencySymbol(QLocale::CurrencyIsoCode);
    sKurzesDatumsFormat = format.kurzesDatumsFormat;
    uebernehmeFormatEinstellungen(format);
}

QString holeBenutzerSID()
{
    return QStringLiteral("S-1-22-1-%1").arg(uint(getuid()));
}

QString rechnerKennungAus(const QByteArray& maschinenId, uint benutzerId)
{
    // Example: machine id abc and uid 1000 hash the bytes "abc:1000"; the first eight hex digits
    // of the SHA-256, upper-cased, form the identifier.
    const QByteArray quelle = maschinenId + ':' + QByteArray::number(benutzerId);
    const QByteArray hash = QCryptographicHash::hash(quelle, QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(8).toUpper());
}

QString holeRechnerKennung()
{
    return rechnerKennungAus(leseMaschinenId(), uint(getuid()));
}

QString holeUmgebungsvariable(const QString& name)
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}
