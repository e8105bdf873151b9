#pragma once
// English for one test: while a TEnglisch(true) lives, _() answers from the
// English catalogue the build ships, with the day and month names, and every
// window made meanwhile translates itself (its TranslateProperties derives
// the language anew); German again after it. TEnglisch(false) leaves German,
// for a data row of either language. Tests that also need Qt's own texts in
// English and the main window use setzeTestSprache (tests/shell).
#include "TestOrdner.h"
#include "uDatum.h"
#include "uTranslate.h"

class TEnglisch {
public:
    explicit TEnglisch(bool englisch = true) : m_englisch(englisch)
    {
        if (m_englisch) setze(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
    }
    ~TEnglisch()
    {
        if (m_englisch) setze(QStringLiteral("deutsch"), QString());
    }
    TEnglisch(const TEnglisch&) = delete;
    TEnglisch& operator=(const TEnglisch&) = delete;

private:
    static void setze(const QString& sprache, const QString& programmOrdner)
    {
        setzeUebersetzung(sprache, programmOrdner);
        leiteSprachcodeAb();
        ladeTagUndMonatsnamen();
    }
    bool m_englisch;
};
