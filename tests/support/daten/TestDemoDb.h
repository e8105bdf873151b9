#pragma once
// The databases the build writes beside the program — the empty company
// database tarnisel_d.db3 and the demo database tarnisel_demo.db3 — copied
// into a test's folder, so a test may change them. Copying is far quicker
// than building the schema anew for every test function.
#include <QString>
#include <memory>

class TDBase;

// Copies bin/tarnisel_d.db3 into the folder (replacing an earlier copy) and
// opens it; fails the running test when it is missing.
std::unique_ptr<TDBase> oeffneLeereFirmenKopie(const QString& ordner);
// The same for bin/tarnisel_demo.db3.
std::unique_ptr<TDBase> oeffneDemoKopie(const QString& ordner);
