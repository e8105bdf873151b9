#include "uKennwort.h"

#include "uDB.h"
#include "uFehler.h"
#include "uLokaleEinstellungen.h"
#include "uRoheVerbindung.h"
#include "uStartSpeicher.h"
#include "uTranslate.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <argon2.h>

#include <cstdlib>
#include <future>
#include <mutex>
#include <optional>
#include <utility>

namespace {

constexpr quint32 kSalzLaenge = 16;
constexpr quint32 kHashLaenge = 32;
const QLatin1String kPraefix("$argon2id$");

struct TZerlegterHash {
    quint32 version = 0;
    TArgon2Parameter parameter;
    QByteArray salz;
    QByteArray hash;
};

// The work memory of one hash lies in huge pages where the system offers
// them, and is filled in in one call: a fresh process then takes a handful
// of page faults instead of some five thousand, which takes most of the
// check's time off the start.
int holeSpeicher(uint8_t** speicher, size_t bytes)
{
    void* p = holeGrosseSeiten(bytes);
    if (!p) return ARGON2_MEMORY_ALLOCATION_ERROR;
    *speicher = static_cast<uint8_t*>(p);
    return ARGON2_OK;
}

void gibSpeicherFrei(uint8_t* speicher, size_t)
{
    std::free(speicher);
}

// The raw hash of the password, or an empty array when the parameters are
// unusable (a damaged stored value).
QByteArray berechne(const QByteArray& kennwort, const QByteArray& salz, const TArgon2Parameter& p,
                    quint32 version, quint32 laenge)
{
    QByteArray ergebnis(qsizetype(laenge), '\0');
    QByteArray eingabe = kennwort;  // the engine wants writable bytes
    QByteArray salzKopie = salz;
    argon2_context kontext{};
    kontext.out = reinterpret_cast<uint8_t*>(ergebnis.data());
    kontext.outlen = laenge;
    kontext.pwd = reinterpret_cast<uint8_t*>(eingabe.data());
    kontext.pwdlen = quint32(eingabe.size());
    kontext.salt = reinterpret_cast<uint8_t*>(salzKopie.data());
    kontext.saltlen = quint32(salzKopie.size());
    kontext.t_cost = p.durchlaeufe;
    kontext.m_cost = p.speicherKiB;
    kontext.lanes = p.bahnen;
    kontext.threads = 1;
    kontext.version = version;
    kontext.allocate_cbk = holeSpeicher;
    kontext.free_cbk = gibSpeicherFrei;
    kontext.flags = ARGON2_DEFAULT_FLAGS;
    const int rc = argon2id_ctx(&kontext);
    eingabe.fill('\0');
    if (rc != ARGON2_OK) return {};
    return ergebnis;
}

QByteArray base64OhneAuffuellung(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::OmitTrailingEquals);
}

// The parameters a check is allowed to cost.
bool imRahmen(const TZerlegterHash& teile)
{
    const TArgon2Parameter& p = teile.parameter;
    return p.bahnen >= 1 && p.bahnen <= kHoechstBahnen && p.durchlaeufe >= 1 && p.durchlaeufe <= kHoechstDurchlaeufe
        && p.speicherKiB >= 8 * p.bahnen && p.speicherKiB <= kHoechstSpeicherKiB
        && quint64(p.speicherKiB) * p.durchlaeufe <= kHoechstArbeitKiB && teile.salz.size() >= 8
        && teile.salz.size() <= 64 && teile.hash.size() >= 16 && teile.hash.size() <= 64;
}

bool zerlege(const QString& text, TZerlegterHash& teile)
{
    static const QRegularExpression muster(QStringLiteral(
        "^\\$argon2id\\$v=(\\d{1,3})\\$m=(\\d{1,10}),t=(\\d{1,10}),p=(\\d{1,3})\\$([A-Za-z0-9+/]+)\\$([A-Za-z0-9+/]+)$"));
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch()) return false;
    bool ok[4] = {};
    teile.version = treffer.captured(1).toUInt(&ok[0]);
    teile.parameter.speicherKiB = treffer.captured(2).toUInt(&ok[1]);
    teile.parameter.durchlaeufe = treffer.captured(3).toUInt(&ok[2]);
    teile.parameter.bahnen = treffer.captured(4).toUInt(&ok[3]);
    for (bool b : ok)
        if (!b) return false;
    const auto dekodiere = [](const QString& b64, QByteArray& ziel) {
        const auto ergebnis = QByteArray::fromBase64Encoding(
            b64.toLatin1(), QByteArray::OmitTrailingEquals | QByteArray::AbortOnBase64DecodingErrors);
        ziel = ergebnis.decoded;
        return ergebnis.decodingStatus == QByteArray::Base64DecodingStatus::Ok && !ziel.isEmpty();
    };
    return dekodiere(treffer.captured(5), teile.salz) && dekodiere(treffer.captured(6), teile.hash)
        && (teile.version == ARGON2_VERSION_10 || teile.version == ARGON2_VERSION_13) && imRahmen(teile);
}

// Equal bytes, in a time that does not depend on where they differ.
bool gleichOhneZeitverrat(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i) unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}

bool rechnePasst(const QString& gespeichert, const QString& eingabe)
{
    if (!istGueltigesKennwort(eingabe)) return false;
    if (!istKennwortHash(gespeichert)) return gleichOhneZeitverrat(gespeichert.toUtf8(), eingabe.toUtf8());
    TZerlegterHash teile;
    if (!zerlege(gespeichert, teile)) return false;
    const QByteArray berechnet =
        berechne(eingabe.toUtf8(), teile.salz, teile.parameter, teile.version, quint32(teile.hash.size()));
    return !berechnet.isEmpty() && gleichOhneZeitverrat(berechnet, teile.hash);
}

const QString kLeeresKennwortSchluessel = QStringLiteral("LeeresKennwort");

struct TGespeichert {
    QString kennwort;
    // The hash noted as the empty password's (merkeLeeresKennwort).
    QString leer;
};

// The stored password of the user's first row and the note on the empty
// password, read without a session and without changing the file; empty
// when the file, the table or the row is missing.
TGespeichert liesGespeichertesKennwort(const QString& datei, const QString& benutzer)
{
    if (!QFileInfo(datei).isFile()) return {};
    try {
        const TRoheVerbindung db(datei, SQLITE_OPEN_READONLY);
        return {db.wert("SELECT Password FROM kennwort WHERE Username=?1 ORDER BY nID LIMIT 1", benutzer),
                db.wert(kLokaleEinstellungLesen, kLeeresKennwortSchluessel)};
    } catch (const EFehler&) {
        return {};
    }
}

// The one check begun ahead of its caller: the stored hash it read, and
// whether the input belongs to it (nothing when no hash was found). It is
// handed out once, and counts only for the very value it was computed for.
struct TVorabPruefung {
    QString eingabe;
    std::shared_future<std::optional<std::pair<QString, bool>>> ergebnis;
};
std::mutex vorabSperre;
std::optional<TVorabPruefung> vorabPruefung;

}  // namespace

QString kennwortHash(const QString& kennwort)
{
    QByteArray salz(kSalzLaenge, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salz.data()), kSalzLaenge / sizeof(quint32));
    return kennwortHash(kennwort, salz);
}

QString kennwortHash(const QString& kennwort, const QByteArray& salz)
{
    if (!istGueltigesKennwort(kennwort)) throw EFehler(_("Das Kennwort enthält ein ungültiges Zeichen!"));
    const TArgon2Parameter p;
    const QByteArray hash = berechne(kennwort.toUtf8(), salz, p, ARGON2_VERSION_13, kHashLaenge);
    if (hash.isEmpty()) throw EFehler(QStringLiteral("Cannot compute a password hash"));
    return kPraefix + QStringLiteral("v=%1$m=%2,t=%3,p=%4$")
                          .arg(ARGON2_VERSION_13)
                          .arg(p.speicherKiB)
                          .arg(p.durchlaeufe)
                          .arg(p.bahnen)
        + QString::fromLatin1(base64OhneAuffuellung(salz)) + QLatin1Char('$')
        + QString::fromLatin1(base64OhneAuffuellung(hash));
}

bool istGueltigesKennwort(const QString& kennwort)
{
    return QStringView(kennwort).isValidUtf16();
}

bool istKennwortHash(const QString& gespeichert)
{
    return gespeichert.startsWith(kPraefix);
}

bool kennwortPasst(const QString& gespeichert, const QString& eingabe)
{
    std::shared_future<std::optional<std::pair<QString, bool>>> vorab;
    {
        const std::lock_guard sperre(vorabSperre);
        if (vorabPruefung && vorabPruefung->eingabe == eingabe) {
            vorab = vorabPruefung->ergebnis;
            vorabPruefung.reset();
        }
    }
    if (vorab.valid() && vorab.get() && vorab.get()->first == gespeichert) return vorab.get()->second;
    return rechnePasst(gespeichert, eingabe);
}

void merkeLeeresKennwort(TDBase& db, const QString& gespeichert)
{
    if (!istKennwortHash(gespeichert) || db.istNurLesbar()) return;
    try {
        if (leseLokaleEinstellung(db, kLeeresKennwortSchluessel) != gespeichert)
            schreibeLokaleEinstellung(db, kLeeresKennwortSchluessel, gespeichert);
    } catch (const std::exception&) {
        // Without the note the next start computes the check again.
    }
}

bool istKennwortPruefungBegonnen(const QString& eingabe)
{
    const std::lock_guard sperre(vorabSperre);
    return vorabPruefung && vorabPruefung->eingabe == eingabe;
}

void beginneKennwortPruefung(const QString& datei, const QString& benutzer, const QString& eingabe)
{
    auto ergebnis = std::async(std::launch::async, [datei, benutzer, eingabe] {
                        std::optional<std::pair<QString, bool>> ergebnis;
                        const TGespeichert gespeichert = liesGespeichertesKennwort(datei, benutzer);
                        // Clear texts of earlier versions are compared at once anyway.
                        if (!istKennwortHash(gespeichert.kennwort)) return ergebnis;
                        if (eingabe.isEmpty() && gespeichert.kennwort == gespeichert.leer)
                            ergebnis.emplace(gespeichert.kennwort, true);
                        else
                            ergebnis.emplace(gespeichert.kennwort, rechnePasst(gespeichert.kennwort, eingabe));
                        return ergebnis;
                    }).share();
    const std::lock_guard sperre(vorabSperre);
    vorabPruefung = TVorabPruefung{eingabe, std::move(ergebnis)};
}
