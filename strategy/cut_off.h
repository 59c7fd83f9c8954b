#pragma once

#include "strategy/bar_step.h"
#include "strategy/calls.h"

namespace fsd {

// Notes the position and the price with which the weekly contract expired, for the roll-over that
// follows when the next session opens.
class WeeklyCutOff : BarStep {
public:
    WeeklyCutOff(const StepContext& context, const ScanCalls& calls)
        : BarStep(context), calls_(calls) {}

    // The cut-off lies between the previous bar and this one.
    bool HasJustPassed();
    // Sets `mp_wfsd1330` and `wfsd_price`.
    void Capture();

private:
    const ScanCalls& calls_;
};

}  // namespace fsd
