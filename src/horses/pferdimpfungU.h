#pragma once

class TDBase;
// pferdimpfungU: the vaccinations and wormings that fall due. Table
// pferdimpfung holds one row per horse and year with the day numbers of up
// to five vaccinations (impfung1 … impfung5) and five wormings (wk_jan,
// wk_aprilmai, wk_junijuli, wk_augsept, wk_oktnov); 0 or NULL when none is
// planned. The main window shows the count of the working date's week in
// its side menu.

// The rows with a vaccination or worming from the Monday of the date's week
// (00:00) up to, not including, the next Monday; a row counts once.
int zaehleFaelligeImpfungen(TDBase& db, double datum);
