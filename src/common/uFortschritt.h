#pragma once
// Progress of a run that walks many rows or records: the step reached and
// the last step. A logic unit reports through it and knows nothing of bars;
// a window moves its bar with it (TFortschrittsLauf, src/common/ui).
#include <functional>

using TFortschritt = std::function<void(int schritt, int letzter)>;
