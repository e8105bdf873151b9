// Server contract: what the program asks of the download and upload server
// and what it takes from its answers. Every address is HTTPS; <server> is the
// server address of the settings ([Server] Adresse of the main ini, for
// example "https://dav.example.org/tarnisel").
//
// Journal exchange: one WebDAV folder <server>/mob/transfer/ (it exists; the
// account may list, read and create files there).
// - Names: "journal_<exchange>_<computer>_<first>-<last>.zip", each part
//   percent-encoded in the address. <exchange> is the exchange name fixed in
//   the settings when the exchange was set up, <computer> the uploading
//   computer's 8-character identifier, <first> and <last> the numbers of the
//   journal's first and last line. A name that exists holds those lines, so
//   a name is never replaced.
// - The file: a ZIP archive with one entry, the journal under its bare file
//   name, its last line the company's signature.
// - PUT <server>/mob/transfer/<name> with "If-None-Match: *" and
//   "Content-Type: application/zip": 201 or 204 = stored; 412 = the name
//   exists (an earlier try whose answer was lost), counts as stored; any
//   other status = not stored.
// - PROPFIND <server>/mob/transfer/ with "Depth: 1": 207 with a DAV
//   multistatus; the file name is the last part of each <D:href>
//   (percent-decoded). Any other status = no listing.
// - GET <server>/mob/transfer/<name>: 200 with the archive; anything else =
//   not fetched.
//
// Update check: below the download base ([Server] DownloadBasis, ending in
// "/"), one folder per version line "v<major>.<minor>/" holding
// - "version.txt": the newest version of the line, numbers joined by "."
//   (blanks and line ends around it ignored), compared as version numbers;
// - "Aenderungen.txt": change notes, newest first, each section headed by
//   its version text at the start of a line.
// GET with 200 = the file; status 400 and above, or a page containing
// "not found", "not exist" or "doesn't exist" = no version known. The
// update program itself is never fetched or started by the program: a
// newer version is announced and its folder opened in the browser.
//
// Side databases (first steps): the folder "datenbank/" below the download
// base holds "a_blz.db3", "a_plz.db3", "ch_blz.db3", "ch_plz.db3" and
// "SHA256SUMS", the output of sha256sum for them ("<64 hex>  <name>" per
// line). A file whose SHA-256 differs, that is no intact SQLite database
// (PRAGMA integrity_check) or lacks its table ("a_blz0004", "ch_blz0004",
// "plz") is refused and replaces nothing.
//
// Every request carries the account as Basic authorization; 401 or 403 means
// a wrong account or password. Redirects are not followed.
#include "uHttps.h"

#include "uDateiLesen.h"
#include "uTranslate.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>


namespace {

QHash<QString, QPointer<QNetworkAccessManager>>& netze()
{
    static QHash<QString, QPointer<QNetworkAccessManager>> alle;
    return alle;
}

// The managers and their open connections end while the application object
// is still whole: as its children they would go only after it, and the
// network thread that closes a TLS connection then connects to an
// application object that is gone.
void beendeNetzZugaenge()
{
    for (const QPointer<QNetworkAccessManager>& netz : std::as_const(netze())) delete netz.data();
    netze().clear();
}

// A manager for the program's whole life, one per set of trusted
// authorities: a manager keeps open connections for the next request, which
// must never carry a connection checked against other authorities; and its
// network thread must never see it go while a reply is still wound down.
QNetworkAccessManager& netzZugang(const QString& caDatei)
{
    if (netze().isEmpty()) qAddPostRoutine(beendeNetzZugaenge);
    QPointer<QNetworkAccessManager>& netz = netze()[caDatei];
    if (!netz) {
        netz = new QNetworkAccessManager(QCoreApplication::instance());
        netz->setAutoDeleteReplies(false);
    }
    return *netz;
}

}  // namespace

QString THttpsAntwort::grund() const
{
    if (status == 0) return fehler;
    if (status == 401 || status == 403) return _("Benutzername oder Kennwort für den Server stimmen nicht (HTTP %1).").arg(status);
    if (status == 404) return _("Die Datei oder der Ordner ist auf dem Server nicht vorhanden (HTTP 404).");
    return _("Der Server antwortet mit HTTP %1.").arg(status);
}

QUrl httpsAdresse(const QString& basis, const QStringList& teile, bool ordner)
{
    QString text = basis.trimmed();
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    for (const QString& teil : teile)
        text += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(teil));
    if (ordner) text += QLatin1Char('/');
    return QUrl(text, QUrl::StrictMode);
}

THttpsAntwort httpsAnfrage(const THttpsZugang& zugang, const QByteArray& methode, const QUrl& url,
                           const QByteArray& daten, const THttpsKopf& kopf)
{
    THttpsAntwort antwort;
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        antwort.fehler = _("Die Serveradresse muss mit https:// beginnen: %1").arg(url.toDisplayString());
        return antwort;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!zugang.caDatei.isEmpty()) {
        const std::optional<QByteArray> pem = leseDatei(zugang.caDatei, TDateiArt::Zertifikat, &antwort.fehler);
        if (!pem) return antwort;
        const QList<QSslCertificate> zertifikate = QSslCertificate::fromData(*pem, QSsl::Pem);
        if (zertifikate.isEmpty()) {
            antwort.fehler = _("Die Zertifikatsdatei %1 enthält kein Zertifikat.").arg(zugang.caDatei);
            return antwort;
        }
        tls.addCaCertificates(zertifikate);
    }
    QNetworkRequest anfrage(url);
    anfrage.setSslConfiguration(tls);
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // HTTP/1.1 only. The exchange needs nothing of HTTP/2, and Qt 6.4's
    // HTTP/2 handler crashes its network thread now and then while it winds
    // a stream down: when the stream's reply is deleted, the handler
    // disconnects from an object that is already gone (seen after refused
    // uploads, under load).
    anfrage.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    anfrage.setTransferTimeout(zugang.wartezeitMs);
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Tarnisel/" TARNISEL_VERSION));
    if (!zugang.konto.isEmpty())
        anfrage.setRawHeader("Authorization",
                             "Basic " + (zugang.konto + QLatin1Char(':') + zugang.kennwort).toUtf8().toBase64());
    for (const auto& [name, wert] : kopf) anfrage.setRawHeader(name, wert);

    QNetworkAccessManager& netz = netzZugang(zugang.caDatei);
    QNetworkReply* r = daten.isEmpty() && methode == "GET" ? netz.get(anfrage) : netz.sendCustomRequest(anfrage, methode, daten);
    bool zuGross = false;
    QEventLoop warten;
    QObject::connect(r, &QNetworkReply::finished, &warten, &QEventLoop::quit);
    QObject::connect(r, &QNetworkReply::downloadProgress, &warten, [&](qint64 empfangen, qint64) {
        if (empfangen > zugang.maxAntwort && !zuGross) {
            zuGross = true;
            r->abort();
        }
    });
    if (!r->isFinished()) warten.exec(QEventLoop::ExcludeUserInputEvents);

    antwort.status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (zuGross) {
        antwort.status = 0;
        antwort.fehler = _("Die Antwort des Servers ist zu groß.");
    } else if (antwort.status == 0) {
        antwort.fehler = _("Keine Verbindung zum Server (%1): %2").arg(url.host(), r->errorString());
    } else {
        antwort.daten = r->readAll();
    }
    r->deleteLater();
    return antwort;
}
