/*
 * Builds three sets of feature restrictions and registers them with the error handler, one entry
 * for each four-number error code. Codes are listed one by one, apart from two blocks that a loop
 * fills in.
 */
#include "errors/StandardLimiters.h"

#include "errors/ErrorHandler.h"

namespace {

// Four bools in a row compile in any order, so keep to this one: affects cooking, automated
// cooking, automated loading, Sprindo.
Limiter flags(bool affectsCooking, bool automatedCooking, bool automatedLoading, bool sprindo)
{
    Limiter limiter;
    limiter.setAffectsCooking(affectsCooking);
    limiter.setAutomatedCookingAvailable(automatedCooking);
    limiter.setAutomatedCookingLoadingAvailable(automatedLoading);
    limiter.setSprindoAvailable(sprindo);
    return limiter;
}

} // namespace

void StandardLimiters::registerWith(ErrorHandler* handler)
{
    if (!handler)
        return;
    // Camera and cloud troubles take away automated cooking only.
    const Limiter cameraOnly = flags(false, false, false, true);
    // An overheated camera module stops cooking as well.
    const Limiter cameraHot = flags(true, false, false, true);
    // Fan and chamber sensor failures stop cooking and the quick start.
    const Limiter ovenFault = flags(true, false, true, false);

    const auto add = [handler](int main, int sub1, int sub2, int sub3, const Limiter& limiter) {
        handler->registerLimit(Error(main, sub1, sub2, sub3), limiter);
    };

    add(42, 2, 1, 1, cameraOnly);
    add(42, 2, 1, 2, cameraOnly);
    add(42, 2, 2, 1, cameraOnly);
    add(42, 2, 2, 2, cameraOnly);
    add(40, 99, 1, 0, cameraOnly);

    add(42, 1, 2, 0, cameraHot);
    add(42, 2, 3, 0, cameraHot);

    add(3, 1, 99, 1, ovenFault);
    add(3, 0, 0, 0, ovenFault);
    add(3, 0, 1, 1, ovenFault);
    add(3, 0, 1, 2, ovenFault);
    add(3, 0, 2, 1, ovenFault);
    add(3, 0, 2, 2, ovenFault);
    // Adds 510 entries, (3, 1, 0, 0) to (3, 2, 254, 0). The last number stays 0, so the loop
    // reaches (3, 1, 99, 0) but not (3, 1, 99, 1), which needs its own line above.
    for (int n = 0; n <= 254; ++n) {
        add(3, 1, n, 0, ovenFault);
        add(3, 2, n, 0, ovenFault);
    }
    add(21, 1, 0, 0, ovenFault);
    add(21, 3, 0, 0, ovenFault);
}
