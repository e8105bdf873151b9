#include "uStatistikDiagramm.h"

#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QStackedBarSeries>
#include <QChart>
#include <QFont>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

double anzeigeWert(const TStatistikTabelle& t, int reihe, int spalte)
{
    const qint64 w = t.wert(reihe, spalte);
    return t.einheit == TStatistikEinheit::Cent ? double(w) / 100.0 : double(w);
}

// Column labels as the axis shows them: a label that repeats (a customer
// with several late payments) gets invisible marks, since the axis keeps
// each text only once.
QStringList eindeutigeBeschriftungen(const TStatistikTabelle& t)
{
    QStringList r;
    for (int c = 1; c <= t.spalten(); ++c) {
        QString text = t.spaltenText(c);
        while (r.contains(text)) text += QChar(0x200B);
        r << text;
    }
    return r;
}

// True when no column holds values of two series (the months of different
// years): the bars may then take the column's whole width.
bool reihenGetrennt(const TStatistikTabelle& t)
{
    for (int c = 1; c <= t.spalten(); ++c) {
        int belegt = 0;
        for (int r = 1; r <= t.reihen(); ++r)
            if (t.wert(r, c) != 0) ++belegt;
        if (belegt > 1) return false;
    }
    return true;
}

}  // namespace

QString statistikEinheitText(TStatistikEinheit einheit)
{
    switch (einheit) {
    case TStatistikEinheit::Cent: return Hauptwaehrung != 0 ? QStringLiteral("Euro") : Basiswaehrung;
    case TStatistikEinheit::Tage: return _("Tage");
    case TStatistikEinheit::Anzahl: break;
    }
    return _("Anzahl");
}

QChart* erzeugeStatistikDiagramm(const TStatistikTabelle& t, bool linie)
{
    auto* chart = new QChart;
    chart->setTitle(t.titel);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    // The axis's numbers with the settings' separators, not the language's.
    chart->setLocalizeNumbers(true);
    chart->setLocale(systemLocale());

    const QStringList beschriftungen = eindeutigeBeschriftungen(t);
    auto* xAchse = new QBarCategoryAxis;
    xAchse->append(beschriftungen);
    xAchse->setTitleText(t.xTitel);
    // Many or long labels stand at a slant so none hides another.
    const qsizetype laengste = beschriftungen.isEmpty() ? 0
        : std::max_element(beschriftungen.cbegin(), beschriftungen.cend(),
                           [](const QString& a, const QString& b) { return a.size() < b.size(); })->size();
    if (t.spalten() > 14 || laengste * t.spalten() > 90) {
        xAchse->setLabelsAngle(-90);
        QFont schrift = xAchse->labelsFont();
        schrift.setPointSizeF(schrift.pointSizeF() * (laengste > 20 ? 0.75 : 0.85));
        xAchse->setLabelsFont(schrift);
    }
    auto* yAchse = new QValueAxis;
    yAchse->setTitleText(statistikEinheitText(t.einheit));
    yAchse->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(xAchse, Qt::AlignBottom);
    chart->addAxis(yAchse, Qt::AlignLeft);

    double tief = 0;
    double hoch = 0;
    if (linie) {
        for (int r = 1; r <= t.reihen(); ++r) {
            auto* reihe = new QLineSeries;
            reihe->setName(t.legende(r));
            for (int c = 1; c <= t.spalten(); ++c) {
                const double w = anzeigeWert(t, r, c);
                reihe->append(c - 1, w);
                tief = std::min(tief, w);
                hoch = std::max(hoch, w);
            }
            chart->addSeries(reihe);
            reihe->attachAxis(xAchse);
            reihe->attachAxis(yAchse);
        }
    } else {
        QAbstractBarSeries* balken = nullptr;
        if (t.reihen() > 1 && reihenGetrennt(t)) balken = new QStackedBarSeries;
        else balken = new QBarSeries;
        for (int r = 1; r <= t.reihen(); ++r) {
            auto* satz = new QBarSet(t.legende(r));
            for (int c = 1; c <= t.spalten(); ++c) {
                const double w = anzeigeWert(t, r, c);
                *satz << w;
                tief = std::min(tief, w);
                hoch = std::max(hoch, w);
            }
            balken->append(satz);
        }
        chart->addSeries(balken);
        balken->attachAxis(xAchse);
        balken->attachAxis(yAchse);
    }
    yAchse->setRange(tief, hoch > tief ? hoch : tief + 1);
    yAchse->applyNiceNumbers();
    // Whole-number labels between ticks less than one apart would repeat ("1, 1, 2"): tick every whole number.
    if ((yAchse->max() - yAchse->min()) / (yAchse->tickCount() - 1) < 1.0) {
        const double unten = std::floor(yAchse->min());
        const double oben = std::ceil(yAchse->max());
        yAchse->setRange(unten, oben);
        yAchse->setTickCount(int(oben - unten) + 1);
    }
    return chart;
}
