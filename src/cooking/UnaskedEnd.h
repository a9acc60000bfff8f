#pragma once

// What the cooking pages tell the cook when a run ends without the cook's
// word: what has stopped, why (the oven's control board restarted, or did
// not take the panel's orders), and what the cook does next. The sentences
// are translated here once for every page that tells them.

#include <QString>

namespace UnaskedEnd {

// What has stopped.
enum class Ended { Preheat, Cooldown, KeepingWarm, Shelves, Cooking };
// What the cook does next.
enum class Next { ChooseRecipe, WarmUp, StartAgain };

// Why, in one sentence.
QString reason(bool boardReset);
// What has stopped, why, and what next, in this order (the food checked
// first where there was food in the oven).
QString message(Ended ended, bool boardReset, Next next);

} // namespace UnaskedEnd
