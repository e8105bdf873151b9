#pragma once
// The demo database the build writes beside the program, copied into a
// test's folder so a test may change it.
#include <QString>
#include <memory>

class TDBase;

// Copies bin/tarnisel_demo.db3 into the folder and opens the copy; fails the
// running test when the demo database is missing.
std::unique_ptr<TDBase> oeffneDemoKopie(const QString& ordner);
