#include "anmeldeBremseU.h"

#include "uDB.h"
#include "uDB_Update.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uLokaleEinstellungen.h"
#include "uSchema.h"
#include "uUhr.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

TAnmeldeBremse::TAnmeldeBremse(int grundzeitMs, int hoechstzeitMs)
    : m_grundzeitMs(std::max(0, grundzeitMs)), m_hoechstzeitMs(std::max(grundzeitMs, hoechstzeitMs))
{
}

void TAnmeldeBremse::fehlversuch(const QDateTime& am)
{
    if (m_fehlversuche < 1000) ++m_fehlversuche;
    m_letzterFehlversuch = am;
}

void TAnmeldeBremse::erfolg()
{
    m_fehlversuche = 0;
    m_letzterFehlversuch = {};
    m_gespeichertMs = 0;
    m_gespeichertAb = {};
}

void TAnmeldeBremse::setzeGespeicherteWartezeit(int ms)
{
    m_gespeichertMs = std::max(0, ms);
    m_gespeichertAb = jetzt();
}

QDateTime TAnmeldeBremse::freiAb() const
{
    QDateTime ab;
    if (m_fehlversuche > 0 && m_letzterFehlversuch.isValid())
        ab = m_letzterFehlversuch.addMSecs(wartezeitMs(m_fehlversuche));
    if (m_gespeichertMs > 0 && m_gespeichertAb.isValid()) {
        const QDateTime gespeichert = m_gespeichertAb.addMSecs(m_gespeichertMs);
        if (!ab.isValid() || gespeichert > ab) ab = gespeichert;
    }
    return ab;
}

int TAnmeldeBremse::wartezeitMs() const
{
    return std::max(wartezeitMs(m_fehlversuche), m_gespeichertMs);
}

int TAnmeldeBremse::wartezeitMs(int fehlversuche) const
{
    if (fehlversuche <= 0) return 0;
    // Doubling stops at the longest wait long before the shift could overflow.
    qint64 warte = m_grundzeitMs;
    for (int i = 1; i < fehlversuche && warte < m_hoechstzeitMs; ++i) warte *= 2;
    return int(std::min<qint64>(warte, m_hoechstzeitMs));
}

TAnmeldeBremse& anmeldeBremse()
{
    static TAnmeldeBremse bremse;
    return bremse;
}

namespace {

const QString kIniAbschnitt = QStringLiteral("Anmeldefehler");

// One key per user name in lower case, so that a name typed in another case
// does not dodge the brake.
QString schluessel(const QString& benutzer)
{
    return QStringLiteral("Anmeldefehler_") + benutzer.toLower();
}

// The main ini's key of a database and user: a hash of both, since a path
// may hold characters an ini key cannot ("=", "[").
QString iniSchluessel(TDBase& db, const QString& benutzer)
{
    const QFileInfo datei(db.datei());
    const QString pfad = datei.canonicalFilePath().isEmpty() ? datei.absoluteFilePath() : datei.canonicalFilePath();
    const QByteArray hash =
        QCryptographicHash::hash((pfad + QLatin1Char('\n') + benutzer.toLower()).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(32));
}

// Where the record lies: nothing is written into a database of an earlier
// version before its upgrade.
bool imIni(TDBase& db)
{
    return istAeltereVersion(db, fSchemaVersion);
}

// "<count>;<time of the last failure, ISO 8601 UTC>"
TAnmeldeFehler ausWert(const QString& wert)
{
    TAnmeldeFehler f;
    const qsizetype trenner = wert.indexOf(QLatin1Char(';'));
    if (trenner < 0) return f;
    f.anzahl = std::clamp(wert.left(trenner).toInt(), 0, 1000);
    f.letzter = QDateTime::fromString(wert.mid(trenner + 1), Qt::ISODateWithMs);
    if (!f.letzter.isValid()) f.anzahl = 0;
    return f;
}

QString alsWert(int anzahl)
{
    return QString::number(anzahl) + QLatin1Char(';') + jetzt().toUTC().toString(Qt::ISODateWithMs);
}

}  // namespace

TAnmeldeFehler leseAnmeldeFehler(TDBase& db, const QString& benutzer)
{
    if (imIni(db)) return ausWert(TIniDatei(sIniDatei).liesText(kIniAbschnitt, iniSchluessel(db, benutzer)));
    return ausWert(leseLokaleEinstellung(db, schluessel(benutzer)));
}

int merkeAnmeldeFehler(TDBase& db, const QString& benutzer)
{
    try {
        if (!imIni(db)) {
            if (db.istNurLesbar()) return 0;
            const int anzahl = std::min(ausWert(leseLokaleEinstellung(db, schluessel(benutzer))).anzahl + 1, 1000);
            schreibeLokaleEinstellung(db, schluessel(benutzer), alsWert(anzahl));
            return anzahl;
        }
        TIniDatei datei(sIniDatei);
        const QString eintrag = iniSchluessel(db, benutzer);
        const int anzahl = std::min(ausWert(datei.liesText(kIniAbschnitt, eintrag)).anzahl + 1, 1000);
        datei.schreibeText(kIniAbschnitt, eintrag, alsWert(anzahl));
        return datei.speichere() ? anzahl : 0;
    } catch (const std::exception&) {
        // A busy or read-only file: the dialog's own count still brakes.
        return 0;
    }
}

void vergissAnmeldeFehler(TDBase& db, const QString& benutzer, bool warAelter)
{
    // The failures before the upgrade lie in the main ini; a database that
    // was current at the login has none there, and the start reads no file
    // for it.
    if (warAelter) {
        TIniDatei datei(sIniDatei);
        if (const QString eintrag = iniSchluessel(db, benutzer); datei.hatSchluessel(kIniAbschnitt, eintrag)) {
            datei.schluesselLoeschen(kIniAbschnitt, eintrag);
            datei.speichere();
        }
    }
    try {
        if (!imIni(db) && !db.istNurLesbar()) loescheLokaleEinstellung(db, schluessel(benutzer));
    } catch (const std::exception&) {
        // The record stays; it only delays the next failed login of the user.
    }
}

int restWartezeitMs(TDBase& db, const QString& benutzer, const TAnmeldeBremse& bremse)
{
    const TAnmeldeFehler f = leseAnmeldeFehler(db, benutzer);
    const int warte = bremse.wartezeitMs(f.anzahl);
    if (warte <= 0) return 0;
    const qint64 vergangen = f.letzter.msecsTo(jetzt().toUTC());
    // A clock set back counts as no time passed.
    return int(std::clamp<qint64>(warte - std::max<qint64>(vergangen, 0), 0, warte));
}
