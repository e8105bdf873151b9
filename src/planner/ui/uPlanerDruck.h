#pragma once
// The planner on paper (form 18 of the print dialog): the day or week view
// as the screen shows it, on one A4 page across, from the start of the
// working day (or the earliest appointment) to its end (or the latest); the
// list view as a table of its rows over as many pages as it needs.
#include "planerListeU.h"
#include "uReportSeiten.h"

#include <vector>

class TPlanerAnsicht;

TReportDokument planerSeiten(const TPlanerAnsicht& planer);
TReportDokument listenSeiten(const QString& titel, const std::vector<TListenTermin>& termine,
                             const std::vector<TListenTermin>& serien);
