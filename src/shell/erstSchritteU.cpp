/*
 * Records the first-steps marks in an ini file, creates a fresh company database under a free
 * name, and fetches a country's postcode and bank-code databases over HTTPS. A download first
 * reads the server's SHA256SUMS listing into a map. Each file is then fetched and its hash
 * compared, written with the ending ".unfertig", and opened read-only for an integrity and table
 * check. Only after both files pass does a second loop rename the temporary files onto their
 * targets; a refusal before that removes the temporary files written so far.
 */
#include "erstSchritteU.h"
#include "uIniAbschnitte.h"

#include "uDateiFehler.h"
#include "uDateien.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uRoheVerbindung.h"
#include "uSchema.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <cstdio>

namespace {

// The cap on each HTTPS answer, the listing included: 200 << 20 is 209,715,200 bytes.
constexpr qint64 kMaxNebenDatenbank = qint64(200) << 20;

// Trims the base and ensures one trailing slash, so "basis " and "basis/" both give "basis/" and a
// folder name can be appended directly.
QString ordnerMitSchraegstrich(QString basis)
{
    basis = basis.trimmed();
    if (!basis.endsWith(QLatin1Char('/'))) basis += QLatin1Char('/');
    return basis;
}

// Why the file is no usable side database with that table; empty when it is.
QString pruefeDatenbank(const QString& datei, const QString& tabelle)
{
    // Opening or preparing can raise EFehler, for example when the file is no database; its
    // message becomes the refusal.
    try {
        TRoheVerbindung db(datei, SQLITE_OPEN_READONLY);
        sqlite3_stmt* st = nullptr;
        QString ergebnis;
        // A failed prepare or step leaves ergebnis empty, which counts as damaged just like any
        // answer other than "ok".
        if (sqlite3_prepare_v2(db.handle(), "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            ergebnis = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (ergebnis != QLatin1String("ok")) return _("Die Datenbank ist beschädigt.");
        st = nullptr;
        bool tabelleDa = false;
        if (sqlite3_prepare_v2(db.handle(), "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", -1, &st,
                               nullptr) == SQLITE_OK) {
            const QByteArray name = tabelle.toUtf8();
            sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            tabelleDa = sqlite3_step(st) == SQLITE_ROW;
        }
        sqlite3_finalize(st);
        if (!tabelleDa) return _("Der Datenbank fehlt die Tabelle %1.").arg(tabelle);
    } catch (const EFehler& e) {
        return e.meldung();
    }
    return {};
}

}  // namespace

bool schrittErledigt(const QString& iniDatei, int schritt)
{
    // A missing key reads 0, so only an explicit 1 counts as done.
    return TIniDatei(iniDatei).liesInt(kAllgemein, QStringLiteral("ErsteSchritte%1").arg(schritt), 0) == 1;
}

void markiereSchritt(const QString& iniDatei, int schritt)
{
    TIniDatei ini(iniDatei);
    ini.schreibeInt(kAllgemein, QStringLiteral("ErsteSchritte%1").arg(schritt), 1);
    ini.speichere();
}

QString legeLeereDatenbankAn(const QString& ordner)
{
    QString name = QStringLiteral("tarnisel_firma.db3");
    // The first free name wins: tarnisel_firma.db3, then tarnisel_firma_2.db3,
    // tarnisel_firma_3.db3 and so on.
    for (int n = 2; QFileInfo::exists(QDir(ordner).filePath(name)); ++n)
        name = QStringLiteral("tarnisel_firma_%1.db3").arg(n);
    const QString ziel = QDir(ordner).filePath(name);
    const QString zwischen = ziel + QStringLiteral(".unfertig");
    // A temporary file left by an interrupted earlier run is removed before the empty database is
    // written there.
    QFile::remove(zwischen);
    erzeugeLeereDatenbankDatei(zwischen, {sVersion, sBenutzer, sRechnerID, jetzt()}, ziel);
    // Never over a file that took the name meanwhile.
    QFile datei(zwischen);
    if (!datei.rename(ziel)) {
        const QString grund = datei.errorString();
        datei.remove();
        throw EFehler(dateiFehlerText(_("Datenbank-Datei kann nicht angelegt werden: ") + QDir::toNativeSeparators(ziel),
                                      grund, false));
    }
    return name;
}

QMap<QString, QByteArray> leseSha256Liste(const QByteArray& liste)
{
    QMap<QString, QByteArray> summen;
    for (QByteArray zeile : liste.split('\n')) {
        zeile = zeile.trimmed();
        const qsizetype trenner = zeile.indexOf(' ');
        // The hash must be exactly the 64 characters before the first space. A line without a
        // space (-1) or with a shorter or longer first field is skipped.
        if (trenner != 64) continue;
        QByteArray name = zeile.mid(trenner).trimmed();
        if (name.startsWith('*')) name.remove(0, 1);  // binary mode of sha256sum
        const QByteArray hex = zeile.left(64).toLower();
        // fromHex skips characters that are not hex digits, so any such character yields fewer
        // than 32 bytes and drops the line. A name listed twice keeps its last hash.
        if (QByteArray::fromHex(hex).size() == 32 && !name.isEmpty()) summen.insert(QString::fromUtf8(name), hex);
    }
    return summen;
}

QString ladeNebenDatenbanken(const TUpdateServer& server, const QString& land, const QString& zielOrdner)
{
    if (server.basis.trimmed().isEmpty()) return _("Es ist keine Adresse für die Aktualisierung eingerichtet.");
    const QString ordner = ordnerMitSchraegstrich(server.basis) + QStringLiteral("datenbank/");
    THttpsZugang zugang = server.zugang;
    zugang.maxAntwort = kMaxNebenDatenbank;
    const THttpsAntwort liste = httpsHole(zugang, QUrl(ordner + QStringLiteral("SHA256SUMS")));
    if (liste.status != 200) return _("Die Prüfsummen (SHA256SUMS) können nicht geladen werden.") + QLatin1Char(' ') + liste.grund();
    const QMap<QString, QByteArray> summen = leseSha256Liste(liste.daten);

    // Each file is paired with the table it must hold: for land "a" that is a_blz.db3 with
    // a_blz0004, and a_plz.db3 with plz.
    const QList<QPair<QString, QString>> dateien{{land + QStringLiteral("_blz.db3"), land + QStringLiteral("_blz0004")},
                                                 {land + QStringLiteral("_plz.db3"), QStringLiteral("plz")}};
    QStringList geprueft;
    auto raeumeAuf = [&] {
        for (const QString& d : std::as_const(geprueft)) QFile::remove(d);
    };
    for (const auto& [name, tabelle] : dateien) {
        if (!summen.contains(name)) {
            raeumeAuf();
            return _("Für %1 gibt es keine Prüfsumme auf dem Server.").arg(name);
        }
        const THttpsAntwort a = httpsHole(zugang, QUrl(ordner + name));
        if (a.status != 200) {
            raeumeAuf();
            return _("%1 kann nicht geladen werden: %2").arg(name, a.grund());
        }
        // Both sides are lower-case hex: toHex writes lower case, and leseSha256Liste lowered the
        // listed hash.
        if (QCryptographicHash::hash(a.daten, QCryptographicHash::Sha256).toHex() != summen.value(name)) {
            raeumeAuf();
            return _("%1 stimmt nicht mit seiner Prüfsumme überein.").arg(name);
        }
        const QString zwischen = QDir(zielOrdner).filePath(name + QStringLiteral(".unfertig"));
        TSchreibFehler schreibFehler;
        if (!schreibeDateiAtomar(zwischen, a.daten, &schreibFehler)) {
            raeumeAuf();
            QFile::remove(zwischen);  // one left by an earlier run
            return dateiFehlerText(
                dateiNichtGeschrieben(QDir(zielOrdner).filePath(name)),
                schreibFehler);
        }
        // Recorded only after a successful write, in the order of dateien, so geprueft[i] is the
        // temporary file of dateien[i] in the rename loop.
        geprueft << zwischen;
        const QString fehler = pruefeDatenbank(zwischen, tabelle);
        if (!fehler.isEmpty()) {
            raeumeAuf();
            return name + QStringLiteral(": ") + fehler;
        }
    }
    for (int i = 0; i < dateien.size(); ++i) {
        const QString ziel = QDir(zielOrdner).filePath(dateien[i].first);
        if (std::rename(QFile::encodeName(geprueft[i]).constData(), QFile::encodeName(ziel).constData()) != 0) {
            // errno is saved at once, before the file removals of raeumeAuf can overwrite it.
            const int fehlerNr = errno;
            raeumeAuf();
            return dateiFehlerText(dateiNichtGeschrieben(ziel),
                                   fehlerNr);
        }
    }
    return {};
}
