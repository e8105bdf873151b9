#include "uHilfeSuche.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

constexpr int kTitelGewicht = 10;
constexpr int kAuszugRand = 70;  // characters on each side of the place found

std::optional<QString> liesSeite(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(datei.readAll());
}

// A text folded for the search (lower case, ä → ae, ß → ss), with the place
// in the original text of every folded character, so a place found in the
// folded text can be shown in the original.
struct TGefaltet {
    QString text;
    QList<qsizetype> herkunft;
};

TGefaltet falte(const QString& text)
{
    TGefaltet f;
    f.text.reserve(text.size());
    f.herkunft.reserve(text.size());
    const auto haenge = [&f](QStringView teil, qsizetype stelle) {
        f.text += teil;
        for (qsizetype i = 0; i < teil.size(); ++i) f.herkunft << stelle;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i).toLower();
        switch (c.unicode()) {
        case 0x00E4: haenge(u"ae", i); break;  // ä
        case 0x00F6: haenge(u"oe", i); break;  // ö
        case 0x00FC: haenge(u"ue", i); break;  // ü
        case 0x00DF: haenge(u"ss", i); break;  // ß
        default: haenge(QStringView(&c, 1), i);
        }
    }
    return f;
}

int zaehle(const QString& text, const QString& wort)
{
    int anzahl = 0;
    for (qsizetype stelle = text.indexOf(wort); stelle >= 0; stelle = text.indexOf(wort, stelle + wort.size()))
        ++anzahl;
    return anzahl;
}

QString auszug(const QString& text, qsizetype stelle)
{
    const qsizetype anfang = std::max<qsizetype>(0, stelle - kAuszugRand);
    const qsizetype ende = std::min<qsizetype>(text.size(), stelle + kAuszugRand);
    QString teil = text.mid(anfang, ende - anfang).simplified();
    if (anfang > 0) teil.prepend(QStringLiteral("… "));
    if (ende < text.size()) teil.append(QStringLiteral(" …"));
    return teil;
}

}  // namespace

QList<THilfeSeite> ladeHilfeSeiten(const QString& ordner)
{
    QList<THilfeSeite> seiten;
    const QDir verzeichnis(ordner);
    for (const QString& name : verzeichnis.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        const std::optional<QString> html = liesSeite(verzeichnis.filePath(name));
        if (!html) continue;
        QTextDocument dokument;
        dokument.setHtml(*html);
        const QString titel = dokument.metaInformation(QTextDocument::DocumentTitle).trimmed();
        seiten.append({name, titel, titel + QLatin1Char('\n') + dokument.toPlainText()});
    }
    return seiten;
}

QList<THilfeEintrag> hilfeInhalt(const QString& startseite)
{
    QList<THilfeEintrag> eintraege;
    const std::optional<QString> html = liesSeite(startseite);
    if (!html) return eintraege;
    QTextDocument dokument;
    dokument.setHtml(*html);
    const QString eigeneDatei = QFileInfo(startseite).fileName();
    QString letzterLink;
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        // The contents are the bulleted lists; links in the text and in
        // numbered steps lead to pages the lists name again.
        if (!block.textList() || block.textList()->format().style() != QTextListFormat::ListDisc) continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QString link = format.isAnchor() ? format.anchorHref() : QString();
            const QUrl url(link);
            // Pages of the help only: no web or mail links, no jumps within a page.
            const bool seite = !link.isEmpty() && url.isRelative() && !url.path().isEmpty() && url.path() != eigeneDatei;
            if (!seite) {
                letzterLink.clear();
                continue;
            }
            // A link whose text changes its format comes in several pieces.
            if (link == letzterLink && !eintraege.isEmpty())
                eintraege.last().titel += it.fragment().text();
            else
                eintraege.append({it.fragment().text(), link});
            letzterLink = link;
        }
        letzterLink.clear();
    }
    for (THilfeEintrag& e : eintraege) e.titel = e.titel.simplified();
    return eintraege;
}

QStringList suchWoerter(const QString& suche)
{
    static const QRegularExpression trenner(QStringLiteral("[\\s,;:.!?\"'()]+"));
    return suche.split(trenner, Qt::SkipEmptyParts);
}

QList<THilfeTreffer> sucheInHilfe(const QList<THilfeSeite>& seiten, const QString& suche)
{
    QStringList woerter;
    for (const QString& wort : suchWoerter(suche)) woerter << falte(wort).text;
    QList<THilfeTreffer> treffer;
    if (woerter.isEmpty()) return treffer;
    for (const THilfeSeite& seite : seiten) {
        const TGefaltet text = falte(seite.text);
        const QString titel = falte(seite.titel).text;
        int gewicht = 0;
        bool alle = true;
        for (const QString& wort : std::as_const(woerter)) {
            const int anzahl = zaehle(text.text, wort);
            alle = alle && anzahl > 0;
            gewicht += anzahl + (titel.contains(wort) ? kTitelGewicht : 0);
        }
        if (!alle) continue;
        // The first place in the page's body, past the title that heads the text.
        qsizetype stelle = text.text.indexOf(woerter.first(), titel.size());
        if (stelle < 0) stelle = text.text.indexOf(woerter.first());
        treffer.append({seite.datei, seite.titel, auszug(seite.text, text.herkunft.at(stelle)), gewicht});
    }
    std::stable_sort(treffer.begin(), treffer.end(), [](const THilfeTreffer& a, const THilfeTreffer& b) {
        if (a.gewicht != b.gewicht) return a.gewicht > b.gewicht;
        return QString::localeAwareCompare(a.titel, b.titel) < 0;
    });
    return treffer;
}
