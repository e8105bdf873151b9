#pragma once
// The rounding of amounts for SQL: queries that add amounts up in the
// database (the statistics) round each one to cents as the program rounds
// every amount (rundeBetrag, half away from zero), not by the engine's ROUND
// on the binary value, which takes 2,675 for 2,67.
struct sqlite3;

// Registers cent(x) on a connection: x rounded to cents, as a whole number
// of cents (NULL stays NULL).
void registriereGeldFunktionen(sqlite3* db);
