/*
 * Checks a download server for a newer version of the installed version line. It fetches
 * version.txt from the folder named after the installed major and minor number and keeps a local
 * copy. The result is compared as version numbers. For a newer version it can also fetch the
 * change notes and cut out the part between the two versions. A refused local write is kept in the
 * result without stopping the check.
 */
#include "uAktualisierung.h"

#include "uDateiFehler.h"
#include "uDateien.h"
#include "uIni.h"
#include "uServerZugang.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QVersionNumber>

namespace {

const QString kVersionDatei = QStringLiteral("version.txt");
const QString kNotizDatei = QStringLiteral("Aenderungen.txt");

// The local copy of a server file; a refused write goes into the check's
// result (the first one: a full disk refuses the second as well).
void schreibeLokal(const QString& datenPfad, const QString& name, const QByteArray& daten, TUpdatePruefung& p)
{
    const QString pfad = QDir(datenPfad).filePath(name);
    TSchreibFehler fehler;
    // Returns on success, and also when an earlier write already failed, so the text always names
    // the first file that could not be written.
    if (schreibeDateiAtomar(pfad, daten, &fehler) || !p.schreibFehler.isEmpty()) return;
    p.schreibFehler = dateiFehlerText(
        dateiNichtGeschrieben(pfad), fehler);
}

}  // namespace

TUpdateServer updateServer(const QString& iniDatei)
{
    const TIniDatei ini(iniDatei);
    TUpdateServer s;
    s.basis = ini.liesText(QStringLiteral("Server"), QStringLiteral("DownloadBasis"));
    s.zugang.caDatei = ini.liesText(QStringLiteral("Server"), QStringLiteral("CADatei"));
    // The wait is fixed at 15 seconds; the ini gives only the base address and the CA file.
    s.zugang.wartezeitMs = 15000;
    return s;
}

QString versionsOrdner(const QString& version)
{
    const QVersionNumber v = QVersionNumber::fromString(version);
    return QStringLiteral("v%1.%2/").arg(v.majorVersion()).arg(v.minorVersion());
}

bool istNichtGefunden(const QByteArray& antwort)
{
    // Lower-cased first, so "File Not Found" matches too; the phrases are looked for anywhere in
    // the answer.
    const QByteArray klein = antwort.toLower();
    return klein.contains("not exist") || klein.contains("not found") || klein.contains("doesn't exist");
}

QString notizenZwischen(const QString& text, const QString& neu, const QString& installiert)
{
    // A heading is the version text at the start of a line; "8.8.0.1" must
    // not be found inside "8.8.0.10".
    auto kopf = [&](const QString& version) {
        // The escaped version matches its dots only as dots, and ^ with MultilineOption matches at
        // each line start after optional spaces; the lookahead refuses a following digit or dot.
        const QRegularExpression re(QStringLiteral("^\\s*%1(?![0-9.])").arg(QRegularExpression::escape(version)),
                                    QRegularExpression::MultilineOption);
        return text.indexOf(re);
    };
    const qsizetype von = kopf(neu);
    const qsizetype bis = kopf(installiert);
    // The newer version's heading must stand above the installed one's; otherwise, or when either
    // is missing, no notes are given.
    if (von < 0 || bis < 0 || bis <= von) return {};
    return text.mid(von, bis - von).trimmed();
}

TUpdatePruefung pruefeNeueVersion(const TUpdateServer& server, const QString& installiert, const QString& datenPfad,
                                  bool mitNotizen)
{
    TUpdatePruefung p;
    // No stale file is ever compared.
    QFile::remove(QDir(datenPfad).filePath(kVersionDatei));
    QFile::remove(QDir(datenPfad).filePath(kNotizDatei));
    // A blank base address tries no connection at all.
    if (server.basis.trimmed().isEmpty()) {
        p.stand = TUpdateStand::NichtEingerichtet;
        p.antwort = _("Es ist keine Adresse für die Aktualisierung eingerichtet.");
        return p;
    }
    const QString ordner = versionsOrdner(installiert);
    // A slash is added only when missing: bases "x" and "x/" both give "x/v8.8/version.txt".
    const QString basis = server.basis.trimmed() + (server.basis.trimmed().endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"));
    const THttpsAntwort a = httpsHole(server.zugang, QUrl(basis + ordner + kVersionDatei));
    // Status 0 means no HTTP answer came; the answer's reason is shown instead.
    if (a.status == 0) {
        p.stand = TUpdateStand::KeineVerbindung;
        p.antwort = a.grund();
        return p;
    }
    if (a.status >= 400 || istNichtGefunden(a.daten)) {
        p.stand = TUpdateStand::NichtGefunden;
        p.serverVersion = QStringLiteral("not found");
        // An error status with an empty body shows the reason; otherwise the server's own page
        // text is kept.
        p.antwort = a.status >= 400 && a.daten.trimmed().isEmpty() ? a.grund() : QString::fromUtf8(a.daten);
        return p;
    }
    // The copy is written before the answer is checked as a version, so an unusable answer is
    // still kept locally.
    schreibeLokal(datenPfad, kVersionDatei, a.daten, p);
    p.serverVersion = QString::fromUtf8(a.daten).trimmed();
    const QVersionNumber server_ = QVersionNumber::fromString(p.serverVersion);
    const QVersionNumber lokal = QVersionNumber::fromString(installiert.trimmed());
    // An answer that is no version number, or longer than 40 characters after trimming, counts as
    // not found; at most 2000 bytes of it are kept.
    if (server_.isNull() || p.serverVersion.size() > 40) {
        p.stand = TUpdateStand::NichtGefunden;
        p.antwort = QString::fromUtf8(a.daten.left(2000));
        p.serverVersion = QStringLiteral("not found");
        return p;
    }
    const int vergleich = QVersionNumber::compare(server_.normalized(), lokal.normalized());
    p.stand = vergleich > 0 ? TUpdateStand::Neuer : vergleich == 0 ? TUpdateStand::Aktuell : TUpdateStand::Aelter;
    if (p.stand == TUpdateStand::Neuer && mitNotizen) {
        const THttpsAntwort n = httpsHole(server.zugang, QUrl(basis + ordner + kNotizDatei));
        // Only status 200 counts; a failed notes fetch leaves notizen empty and does not change
        // the stand.
        if (n.status == 200 && !istNichtGefunden(n.daten)) {
            schreibeLokal(datenPfad, kNotizDatei, n.daten, p);
            p.notizen = notizenZwischen(QString::fromUtf8(n.daten), p.serverVersion, installiert.trimmed());
        }
    }
    return p;
}
