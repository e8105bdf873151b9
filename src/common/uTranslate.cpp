#include "uTranslate.h"

#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uMoKatalog.h"
#include "uQtUebersetzung.h"

#include <QThread>

#include <atomic>

namespace {

enum class TKatalogZustand { Ungeoeffnet, Offen, Unbrauchbar };

struct TUebersetzung {
    QString sprache;
    QString programmOrdner;
    QString code;  // empty until leiteSprachcodeAb; "de" translates nothing
    TKatalogZustand zustand = TKatalogZustand::Ungeoeffnet;
    TMoKatalog katalog;
};

TUebersetzung& uebersetzung()
{
    static TUebersetzung u;
    return u;
}

// Why the catalogue cannot be used: a missing file in the words of the
// start's check, one that is no catalogue in the catalogue's own.
QString katalogMeldung(const TMoKatalog& katalog, const QString& pfad, const QString& fehler)
{
    if (katalog.letzterFehler() == TMoKatalog::TFehler::Fehlt)
        return QStringLiteral("Error! translation file not found:\n\n") + pfad;
    return fehler;
}

// Opens the catalogue at the first lookup. A catalogue that cannot be used is
// reported once; from then on every text stays German.
bool katalogBereit(TUebersetzung& u)
{
    if (u.zustand == TKatalogZustand::Ungeoeffnet) {
        // German meanwhile: the file check's own sentences, made while the
        // catalogue is read, ask for their translation too.
        u.zustand = TKatalogZustand::Unbrauchbar;
        const QString pfad = katalogPfad(u.programmOrdner, u.code);
        QString fehler;
        if (u.katalog.oeffne(pfad, &fehler))
            u.zustand = TKatalogZustand::Offen;
        else
            zeigeFehler(katalogMeldung(u.katalog, pfad, fehler));
    }
    return u.zustand == TKatalogZustand::Offen;
}

// The thread that answers German just now, if any. (Not a thread-local flag:
// the linker this project uses misplaces thread-local data in the program's
// image, and the program then fails to load.)
std::atomic<Qt::HANDLE> nurDeutschThread{nullptr};

}  // namespace

TNurDeutschAufDiesemThread::TNurDeutschAufDiesemThread()
{
    Qt::HANDLE frei = nullptr;
    const bool genommen = nurDeutschThread.compare_exchange_strong(frei, QThread::currentThreadId());
    Q_ASSERT(genommen);  // one such thread at a time
    Q_UNUSED(genommen);
}

TNurDeutschAufDiesemThread::~TNurDeutschAufDiesemThread()
{
    // Gives up only its own thread's claim.
    Qt::HANDLE eigener = QThread::currentThreadId();
    nurDeutschThread.compare_exchange_strong(eigener, nullptr);
}

QString _(const char* deutsch)
{
    return _(QString::fromUtf8(deutsch));
}

QString _(const QString& deutsch)
{
    if (const Qt::HANDLE nurDeutsch = nurDeutschThread.load(std::memory_order_relaxed);
        nurDeutsch && nurDeutsch == QThread::currentThreadId())
        return deutsch;
    TUebersetzung& u = uebersetzung();
    if (u.code.isEmpty() || u.code == QLatin1String("de") || deutsch.isEmpty()) return deutsch;
    if (!katalogBereit(u)) return deutsch;

    // A translation that is no valid UTF-8 is a broken entry; the German text
    // is more use to the reader than an empty one.
    return u.katalog.uebersetzung(deutsch).value_or(deutsch);
}

QString _(const char* kontext, const char* deutsch)
{
    return _(kontext, QString::fromUtf8(deutsch));
}

QString _(const char* kontext, const QString& text)
{
    TUebersetzung& u = uebersetzung();
    if (u.code.isEmpty() || u.code == QLatin1String("de") || text.isEmpty()) return text;
    const QString imKontext = _(QString::fromUtf8(kontext) + QChar(4) + text);
    return imKontext.contains(QChar(4)) ? _(text) : imKontext;
}

QString sprachCode(const QString& sprache)
{
    static const struct {
        const char* name;
        const char* code;
    } tabelle[] = {
        {"deutsch", "de"},     {"englisch", "en"}, {"english", "en"},     {"französisch", "fr"},
        {"francais", "fr"},    {"spanisch", "es"}, {"espanol", "es"},     {"schwedisch", "se"},
        {"svenska", "se"},     {"dänisch", "dk"},  {"dansk", "dk"},       {"italienisch", "it"},
        {"italiano", "it"},
    };
    for (const auto& eintrag : tabelle) {
        if (sprache == QString::fromUtf8(eintrag.name)) return QString::fromLatin1(eintrag.code);
    }
    return QStringLiteral("de");
}

QString katalogPfad(const QString& programmOrdner, const QString& code)
{
    return programmOrdner + QStringLiteral("locale/") + code.left(2) + QStringLiteral("/LC_MESSAGES/default.mo");
}

void setzeUebersetzung(const QString& sprache, const QString& programmOrdner)
{
    TUebersetzung& u = uebersetzung();
    u.katalog.schliesse();
    u.zustand = TKatalogZustand::Ungeoeffnet;
    u.code.clear();
    u.sprache = sprache;
    u.programmOrdner = programmOrdner;
}

bool leiteSprachcodeAb()
{
    TUebersetzung& u = uebersetzung();
    u.code = sprachCode(u.sprache);
    setzeSprachLocale(u.code);
    return u.code != QLatin1String("de");
}

bool istDeutsch()
{
    return sSpracheKurz.isEmpty() || sSpracheKurz == QLatin1String("de");
}

bool pruefeUebersetzung()
{
    if (istDeutsch()) return true;
    const QString pfad = katalogPfad(sProgPfad, sSpracheKurz);
    TMoKatalog probe;
    QString fehler;
    if (probe.oeffne(pfad, &fehler)) return true;
    zeigeFehler(katalogMeldung(probe, pfad, fehler));
    sSprache = QStringLiteral("deutsch");
    sSpracheKurz = QStringLiteral("de");
    return false;
}
