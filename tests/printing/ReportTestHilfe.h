#pragma once
// Shared by the report tests: the test template and a filler that walks a
// list of records.
#include "uReport.h"
#include "TestOrdner.h"

#include <QProcess>
#include <QTest>
#include <functional>

inline TVorlage testVorlage()
{
    TVorlageErgebnis e = ladeVorlage(testQuellOrdner() + QStringLiteral("/tests/printing/daten/testbericht.qr2"));
    if (!e) qFatal("Testvorlage: %s", qPrintable(e.fehler));
    return *e.vorlage;
}

// Fills one detail band per record through the given function, then ends.
class TListenFueller : public TReportEreignisse {
public:
    TListenFueller(int anzahl, std::function<void(TReport&, int)> fuelle) : m_anzahl(anzahl), m_fuelle(std::move(fuelle)) {}
    void datensatz(TReport& r, bool& weitere) override
    {
        weitere = m_nr < m_anzahl;
        if (weitere) m_fuelle(r, m_nr++);
    }
    int nachDruckAufrufe = 0;
    int nachVorschauAufrufe = 0;
    void nachDruck(TReport&) override { ++nachDruckAufrufe; }
    void nachVorschau(TReport&) override { ++nachVorschauAufrufe; }

private:
    int m_anzahl;
    int m_nr = 0;
    std::function<void(TReport&, int)> m_fuelle;
};

// A line of pdfinfo about the file ("Pages", "Page size"), empty when none.
inline QString pdfAngabe(const QString& pfad, const QString& schluessel)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pfad});
    p.waitForFinished(30000);
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (zeile.startsWith(schluessel + QLatin1Char(':'))) return zeile.mid(schluessel.size() + 1).trimmed();
    return {};
}

// The page count of a PDF file as pdfinfo reads it; -1 when it cannot.
inline int pdfSeiten(const QString& pfad)
{
    bool ok = false;
    const int n = pdfAngabe(pfad, QStringLiteral("Pages")).toInt(&ok);
    return ok ? n : -1;
}
