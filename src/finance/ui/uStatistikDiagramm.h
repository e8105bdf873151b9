#pragma once
// Draws a statistic table as a Qt chart: bars (a bar set per series) or
// lines (a line per series) over the column labels, the legend at the
// bottom, the header above, the x-axis header below the labels and the
// value axis in the statistic's unit (money in the main currency).
#include "statistikU.h"

class QChart;

QChart* erzeugeStatistikDiagramm(const TStatistikTabelle& tabelle, bool linie);
// The unit of the value axis: the main currency's name, "Anzahl" or "Tage".
QString statistikEinheitText(TStatistikEinheit einheit);
