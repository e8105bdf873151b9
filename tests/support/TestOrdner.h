#pragma once
// The folders of the build a test reads from: the program's folder with its
// catalogues and databases, and the source tree with templates and fixtures.
// They are compiled into the support library alone, so that the test sources
// themselves carry no absolute path and a clone in another folder finds
// them in the compiler cache.
#include <QString>

QString testBinOrdner();
QString testQuellOrdner();
