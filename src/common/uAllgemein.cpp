#include "uAllgemein.h"

#include "uDialogDienst.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uProzess.h"
#include "uStr.h"
#include "uTranslate.h"
#include "uZwischenablage.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <optional>
#include <vector>

bool debuggerAktiv()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("TracerPid:")) return zeile.mid(10).trimmed().toInt() != 0;
    }
    return false;
}

void versionAusText(const QString& text, quint16& major, quint16& minor, quint16& release,
                    quint16& build)
{
    const QStringList teile = text.split(QLatin1Char('.'));
    quint16* ziele[] = {&major, &minor, &release, &build};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint wert = i < teile.size() ? teile[i].toUInt(&ok) : 0;
        *ziele[i] = ok && wert <= 0xFFFF ? quint16(wert) : 0;
    }
}

void holeProgrammVersion(quint16& major, quint16& minor, quint16& release, quint16& build)
{
#ifdef TARNISEL_VERSION
    versionAusText(QStringLiteral(TARNISEL_VERSION), major, minor, release, build);
#else
    versionAusText(QString(), major, minor, release, build);
#endif
}

QUrl bildeMailLink(const QString& adresse, const QString& betreff, const QString& text)
{
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(adresse);
    if (!betreff.isEmpty() || !text.isEmpty()) {
        // Encoded here, so an "&" or "=" in the text stays part of it.
        const auto kodiert = [](const QString& s) {
            return QString::fromLatin1(QUrl::toPercentEncoding(s));
        };
        link.setQuery(QStringLiteral("subject=") + kodiert(betreff) + QStringLiteral("&Body=")
                      + kodiert(text));
    }
    return link;
}

bool pruefeEMail(const QString& adresse, const QString& betreff, const QString& text)
{
    if (adresse.isEmpty()) {
        zeigeInfo(_("Keine e-Mail Adresse angegeben"));
        return false;
    }
    if (!oeffneLink(bildeMailLink(adresse, betreff, text))) {
        kopiereInZwischenablage(adresse);
        zeigeInfo(_("Es ist kein E-Mail-Programm eingerichtet, das eine Nachricht an %1 öffnen kann.").arg(adresse) +
                  QLatin1Char(' ') + _("Die Adresse steht in der Zwischenablage."));
        return false;
    }
    return true;
}

bool zeigeWebseite(const QUrl& adresse)
{
    if (oeffneLink(adresse)) return true;
    const QString text = adresse.toDisplayString();
    kopiereInZwischenablage(text);
    zeigeInfo(_("Es ist kein Browser eingerichtet, der die Seite %1 öffnen kann.").arg(text) + QLatin1Char(' ') +
              _("Die Adresse steht in der Zwischenablage."));
    return false;
}

QString entferneLeerzeichen(const QString& text)
{
    return entferneZeichen(text, QLatin1Char(' '));
}

QString formatiereBLZ(const QString& text)
{
    const QString ziffern = entferneLeerzeichen(text);
    return (ziffern.mid(0, 3) + QLatin1Char(' ') + ziffern.mid(3, 3) + QLatin1Char(' ')
            + ziffern.mid(6, 2))
        .trimmed();
}

namespace {

// The currency a user may type before or after an amount: the euro sign and
// names and the base currency's name, longest first, so that "Euro" is not
// taken for "EUR" and a stray "o".
QStringList waehrungsAngaben()
{
    QStringList angaben{QStringLiteral("Euro"), QStringLiteral("EUR"), QStringLiteral("€")};
    for (const QString& basis : {Basiswaehrung.trimmed(), entferneZeichen(Basiswaehrung, QLatin1Char(' '))})
        if (!basis.isEmpty() && !angaben.contains(basis, Qt::CaseInsensitive))
            angaben << basis;
    std::stable_sort(angaben.begin(), angaben.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return angaben;
}

// The currency at the front (or the end) taken off, with the blanks beside it.
void nimmWaehrungAb(QString& zahl, bool vorn)
{
    for (const QString& a : waehrungsAngaben()) {
        if (vorn ? zahl.startsWith(a, Qt::CaseInsensitive) : zahl.endsWith(a, Qt::CaseInsensitive)) {
            zahl = (vorn ? zahl.mid(a.size()) : zahl.chopped(a.size())).trimmed();
            return;
        }
    }
}

bool istZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A blank between digits separates thousands groups as the group separator
// does ("1 234,56", "12 345"): only before any decimal separator, the first
// group of one to three digits, every other of three. Any other blank inside
// the number is a typo ("12 5" must not book 125): nothing then.
std::optional<QString> ohneGruppenLeerzeichen(const QString& zahl)
{
    qsizetype ende = 0;
    while (ende < zahl.size() && (istZiffer(zahl[ende]) || zahl[ende].isSpace()))
        ++ende;
    const QStringView rest = QStringView(zahl).mid(ende);
    if (std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isSpace(); }))
        return std::nullopt;
    QString ziffern;
    std::vector<qsizetype> gruppen{0};
    for (QChar c : QStringView(zahl).left(ende)) {
        if (c.isSpace()) {
            gruppen.push_back(0);
        } else {
            ziffern += c;
            ++gruppen.back();
        }
    }
    for (std::size_t i = 1; i < gruppen.size(); ++i)
        if (gruppen[0] < 1 || gruppen[0] > 3 || gruppen[i] != 3)
            return std::nullopt;
    return ziffern + rest.toString();
}

// A German user who types "1.234" means one thousand two hundred thirty-four:
// the thousands separator of the settings followed by groups of three digits,
// with no decimal separator and a first group that does not start with 0
// ("0.125" stays 0,125), groups thousands in an amount.
bool nurTausenderGruppen(const QString& zahl)
{
    const TFormatEinstellungen& format = formatEinstellungen();
    if (format.tausenderTrenner == format.dezimalTrenner || zahl.contains(format.dezimalTrenner))
        return false;
    const auto gruppen = QStringView(zahl).split(format.tausenderTrenner);
    if (gruppen.size() < 2)
        return false;
    for (qsizetype i = 0; i < gruppen.size(); ++i) {
        const QStringView g = gruppen[i];
        if (!std::all_of(g.begin(), g.end(), istZiffer))
            return false;
        if (i == 0 ? (g.size() < 1 || g.size() > 3 || g.front() == QLatin1Char('0')) : g.size() != 3)
            return false;
    }
    return true;
}

std::optional<double> betragAusText(const QString& text)
{
    QString zahl = text.trimmed();
    nimmWaehrungAb(zahl, true);
    nimmWaehrungAb(zahl, false);
    QString vorzeichen;
    if (zahl.startsWith(QLatin1Char('-')) || zahl.startsWith(QLatin1Char('+'))) {
        vorzeichen = zahl.left(1);
        zahl = zahl.mid(1).trimmed();
    }
    // Anything else is a typo: "12a5" must not book 125, nor "1e3" 1000.
    if (std::any_of(zahl.cbegin(), zahl.cend(), [](QChar c) { return c.isLetter(); }))
        return std::nullopt;
    std::optional<QString> ziffern = ohneGruppenLeerzeichen(zahl);
    if (!ziffern)
        return std::nullopt;
    if (nurTausenderGruppen(*ziffern))
        ziffern->remove(formatEinstellungen().tausenderTrenner);
    return eingabeAlsZahl(vorzeichen + *ziffern);
}

}  // namespace

double textZuBetrag(const QString& text)
{
    const std::optional<double> wert = betragAusText(text);
    if (!wert)
        throw EConvertError(_("'%s' ist kein gültiger Fließkommawert").replace(QLatin1String("%s"), text));
    // An amount keeps four decimals, as the currency type always did.
    return rundeBetrag(*wert, 4);
}

bool starteProgramm(const QString& programm, const QStringList& argumente)
{
    return QProcess::startDetached(programm, argumente);
}

QString entferneHtmlTags(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    bool imTag = false;
    for (QChar c : text) {
        if (c == QLatin1Char('<')) imTag = true;
        else if (c == QLatin1Char('>')) imTag = false;
        else if (!imTag) ergebnis += c;
    }
    return ergebnis;
}

QString htmlZuText(const QString& text)
{
    if (!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&')))
        return text;
    QString ergebnis = entferneHtmlTags(text);
    ergebnis.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return ergebnis;
}

QString htmlZuZeile(const QString& text)
{
    return htmlZuText(QString(text).replace(QLatin1String("<br>"), QLatin1String(" "), Qt::CaseInsensitive));
}

QString holeHtmlFarbe(const QString& html)
{
    static const QString anfang = QStringLiteral("color=\"#");
    const qsizetype start = html.indexOf(anfang);
    if (start < 0) return {};
    const qsizetype von = start + anfang.size();
    const qsizetype bis = html.indexOf(QStringLiteral("\">"), von);
    if (bis < 0) return {};
    return html.mid(von, bis - von);
}

int gibNull()
{
    return 0;
}
