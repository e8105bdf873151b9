// Every icon the program asks for by name is built in: a name missing from
// resources/icons shows the program's horse head instead (the open items'
// rows not due, the deactivated customers of the phone book did). The names
// are read from the sources: the literal handed to an icon function, the
// literal handed to a function that passes its parameter on to one (a tool
// button's icon), and every name in a table of icon names (a table of
// literals of which at least one is an icon).
#include "TestMain.h"
#include "TestQuellen.h"
#include "uIcons.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace {

struct TIconName {
    QString datei;
    QString name;
};

// An icon's name: capitals, digits and '_' ("AKT_DRUCKER").
bool siehtAusWieIconName(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^[A-Z][A-Z0-9_]{2,}$"));
    return form.match(text).hasMatch();
}

// The argument's text without the wrapper that makes a QString of it.
QString ohneHuelle(QString argument)
{
    static const QRegularExpression huelle(
        QStringLiteral("^\\s*(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8)\\s*\\((.*)\\)\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    for (QRegularExpressionMatch t = huelle.match(argument); t.hasMatch(); t = huelle.match(argument))
        argument = t.captured(1);
    return argument.trimmed();
}

// The argument of every call of the function in the source, by its place.
QStringList argumente(const QString& quelle, const QString& funktion, qsizetype stelle)
{
    QStringList ergebnis;
    const QRegularExpression aufruf(QStringLiteral("\\b%1\\s*\\(").arg(funktion));
    for (const auto& treffer : aufruf.globalMatch(quelle)) {
        const qsizetype anfang = treffer.capturedEnd();
        const QStringList teile = teileOben(quelle.mid(anfang, klammerEnde(quelle, anfang) - anfang));
        if (stelle < teile.size()) ergebnis << teile[stelle];
    }
    return ergebnis;
}

// The function whose parameter list, before `bis`, names the parameter:
// its name and the parameter's place; none when the name is no parameter.
std::optional<std::pair<QString, qsizetype>> parameterStelle(const QString& quelle, qsizetype bis, const QString& name)
{
    static const QRegularExpression kopf(QStringLiteral("\\b(\\w+)\\s*\\(([^;{}()]*)\\)\\s*(?:const\\s*)?\\{"));
    static const QRegularExpression parameterName(QStringLiteral("(\\w+)\\s*$"));
    std::optional<std::pair<QString, qsizetype>> gefunden;
    for (const auto& treffer : kopf.globalMatch(quelle)) {
        if (treffer.capturedStart() >= bis) break;
        const QStringList parameter = teileOben(treffer.captured(2));
        gefunden.reset();
        for (qsizetype i = 0; i < parameter.size(); ++i)
            if (parameterName.match(parameter[i].section(QLatin1Char('='), 0, 0)).captured(1) == name)
                gefunden = std::pair{treffer.captured(1), i};
    }
    return gefunden;
}

// The capitals' literals of a table, those inside _() left out (a caption "NEU").
QStringList grossLiterale(const QString& tabelle)
{
    static const QRegularExpression uebersetzt(QStringLiteral("\\b_\\s*\\("));
    QString ohneTexte = tabelle;
    for (QRegularExpressionMatch t = uebersetzt.match(ohneTexte); t.hasMatch(); t = uebersetzt.match(ohneTexte)) {
        const qsizetype zu = klammerEnde(ohneTexte, t.capturedEnd());
        ohneTexte.remove(t.capturedStart(), zu - t.capturedStart() + 1);
    }
    QStringList namen;
    for (const QString& literal : literaleIn(ohneTexte))
        if (siehtAusWieIconName(literal)) namen << literal;
    return namen;
}

// The names the sources ask for; istIcon tells a table of icon names.
QList<TIconName> iconNamen(const QList<TQuelle>& quellen, const std::function<bool(const QString&)>& istIcon)
{
    static const QRegularExpression iconAufruf(QStringLiteral("\\b(?:ladeIcon|ladeIconBild|gibtEsIcon)\\s*\\("));
    static const QRegularExpression bezeichner(QStringLiteral("^\\w+$"));
    static const QRegularExpression tabelle(QStringLiteral("(?:=\\s*|\\w)\\{"));
    QList<TIconName> namen;
    for (const TQuelle& datei : quellen) {
        for (const auto& treffer : iconAufruf.globalMatch(datei.text)) {
            const qsizetype anfang = treffer.capturedEnd();
            const QString argument = ohneHuelle(datei.text.mid(anfang, klammerEnde(datei.text, anfang) - anfang));
            if (const std::optional<QString> name = literalText(argument)) {
                namen.append({datei.name, *name});
                continue;
            }
            if (!bezeichner.match(argument).hasMatch()) continue;
            const auto parameter = parameterStelle(datei.text, treffer.capturedStart(), argument);
            if (!parameter) continue;
            for (const TQuelle& aufrufer : quellen)
                for (const QString& wert : argumente(aufrufer.text, parameter->first, parameter->second))
                    if (const std::optional<QString> name = literalText(ohneHuelle(wert)))
                        namen.append({aufrufer.name, *name});
        }
        for (const auto& treffer : tabelle.globalMatch(datei.text)) {
            const qsizetype auf = treffer.capturedEnd() - 1;
            const QStringList imInhalt =
                grossLiterale(datei.text.mid(auf, klammerEnde(datei.text, auf + 1, QLatin1Char('{'), QLatin1Char('}')) - auf));
            if (std::any_of(imInhalt.begin(), imInhalt.end(), istIcon))
                for (const QString& name : imInhalt) namen.append({datei.name, name});
        }
    }
    return namen;
}

}  // namespace

class TestIconNamen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jederNameIstEingebaut()
    {
        // Two states of the cash book's rows are drawn from other icons
        // (kassenBild: KASSE_EIN mirrored, KASSE), not loaded by name.
        const QStringList gezeichnet = {QStringLiteral("KASSE_AUS"), QStringLiteral("BAR_AUFTRAG")};
        QStringList fehlend;
        QStringList gesehen;
        for (const TIconName& n : iconNamen(programmQuellen(), gibtEsIcon)) {
            gesehen << n.name;
            if (!gibtEsIcon(n.name) && !gezeichnet.contains(n.name)) fehlend << n.datei + QStringLiteral(": ") + n.name;
        }
        gesehen.removeDuplicates();
        // The scan still reads the sources: most icons are asked for.
        QVERIFY2(gesehen.size() > 50, qPrintable(QString::number(gesehen.size())));
        for (const char* name : {"AUSRUF_GRAU", "BESITZER_DEAKT", "AKT_NEU", "KASSE_EIN", "STORNO"})
            QVERIFY2(gesehen.contains(QLatin1String(name)), name);
        fehlend.removeDuplicates();
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QLatin1Char('\n'))));
    }

    // The scan on a source that holds every way a name reaches an icon.
    void namenErkannt()
    {
        const QString quelle = ohneKommentare(QStringLiteral(
            "const char* const kBilder[] = {\"PFERD\", \"FEHLT_A\"};\n"
            "const std::array<TEintrag, 2> kIcons{{{\"STALL\", 1.0}, {\"FEHLT_B\", 0.5}}};\n"
            "const char* const kWoerter[] = {\"SQL\", \"DATEV\"};\n"
            "const TAktion kAktionen[] = {e(1, _(\"NEU\"), \"AKT_NEU\")};\n"
            "QToolButton* knopf(QWidget* w, const char* name, const char* icon = nullptr) {\n"
            "    k->setIcon(ladeIcon(QLatin1String(icon)));\n"
            "}\n"
            "void baue() {\n"
            "    knopf(this, \"btnA\", \"KALENDER\");\n"
            "    knopf(this, \"btnB\");\n"
            "    zeige(ladeIcon(QStringLiteral(\"FEHLT_C\")), gibtEsIcon(name));\n"
            "}\n"));
        const auto istIcon = [](const QString& n) {
            return QStringList{"PFERD", "STALL", "AKT_NEU", "KALENDER"}.contains(n);
        };
        QStringList namen;
        for (const TIconName& n : iconNamen({{QStringLiteral("a.cpp"), quelle}}, istIcon)) namen << n.name;
        namen.sort();
        QCOMPARE(namen, (QStringList{"AKT_NEU", "FEHLT_A", "FEHLT_B", "FEHLT_C", "KALENDER", "PFERD", "STALL"}));
    }
};

TARNISEL_TEST_MAIN(TestIconNamen)
#include "tst_iconnamen.moc"
