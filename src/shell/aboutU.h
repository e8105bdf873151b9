#pragma once
// The technical lines of the about box: processor clock, memory, database
// size, each with three decimals and the program's decimal separator, without
// thousands separator (festeZahlZuText): "2096,024 MHz".
#include <QString>

// The processor's clock in MHz as the system reports it (/proc/cpuinfo); 0
// when unknown. The program never raises its own priority to measure it.
double messeCpuTakt();
// Memory in KB: 0 total physical, 1 free (available) physical, 2 total swap,
// 3 free swap, 4 total virtual (physical and swap), 5 free virtual; 0 for
// any other kind or when unknown.
qint64 holeSpeicher(int art);

QString cpuText(double mhz);
QString speicherText(qint64 freiKB, qint64 gesamtKB);
QString datenbankGroesseText(qint64 bytes);

// The text file of the about box in the program folder ("Aenderungen.txt",
// "danke.txt"): for a language other than German its own file beside it
// ("Aenderungen_en.txt") when the program ships one, else the German file.
QString infoTextDatei(const QString& name);
