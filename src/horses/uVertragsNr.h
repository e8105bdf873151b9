#pragma once
// The numbers of a horse's boarding, riding and paddock contracts: the
// letter, the working year and a running number of at least three digits,
// "E-2025-001", "E-2025-999", "E-2025-1000". The running numbers count per
// letter and year, in this computer's block of contract numbers, so two
// computers never hand out the same number.
#include <QString>

class TDBase;

// The next number of the letter ("E", "B" or "K") for the column that holds
// it ("einst_vertrag", "beritt_vertrag" or "koppel_vertrag"; any other
// column is a programming error). Numbers typed by hand that do not end in
// digits are passed over. EFehler when this computer's block is used up.
QString holeNaechsteVertragsNr(TDBase& db, const QString& buchstabe, const QString& spalte);
