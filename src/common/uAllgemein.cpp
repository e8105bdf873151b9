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
#include <cmath>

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
    const QString basis = entferneZeichen(Basiswaehrung, QLatin1Char(' '));
    if (!basis.isEmpty() && !angaben.contains(basis, Qt::CaseInsensitive))
        angaben << basis;
    std::stable_sort(angaben.begin(), angaben.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return angaben;
}

}  // namespace

double textZuBetrag(const QString& text)
{
    QString zahl;
    for (QChar c : text)
        if (!c.isSpace()) zahl += c;
    const QStringList angaben = waehrungsAngaben();
    for (const QString& a : angaben)
        if (zahl.startsWith(a, Qt::CaseInsensitive)) {
            zahl.remove(0, a.size());
            break;
        }
    for (const QString& a : angaben)
        if (zahl.endsWith(a, Qt::CaseInsensitive)) {
            zahl.chop(a.size());
            break;
        }
    // Anything else is a typo: "12a5" must not book 125, nor "1e3" 1000.
    const bool buchstabe = std::any_of(zahl.cbegin(), zahl.cend(), [](QChar c) { return c.isLetter(); });
    const std::optional<double> wert = buchstabe ? std::nullopt : eingabeAlsZahl(zahl);
    if (!wert)
        throw EConvertError(_("'%s' ist kein gültiger Fließkommawert").replace(QLatin1String("%s"), text));
    // An amount keeps four decimals, as the currency type always did.
    return std::round(*wert * 10000.0) / 10000.0;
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
