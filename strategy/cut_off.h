#pragma once

#include "strategy/bar_step.h"
#include "strategy/calls.h"

namespace fsd {

// Notes the position and the price with which the weekly contract expired, for the roll-over that
// follows when the next session opens. Either capture sets `mp_wfsd1330` and `wfsd_price`.
class WeeklyCutOff : BarStep {
public:
    WeeklyCutOff(const StepContext& context, const ScanCalls& calls)
        : BarStep(context), calls_(calls) {}

    // The cut-off lies between the previous bar and this one.
    bool HasJustPassed();
    void CaptureFromPreviousBar();

    // The settlement day has no day bar that ends by the cut-off, so this one stands in for it.
    bool PassedBeforeFirstDayBarEnded();
    void CaptureFromThisBar();

private:
    const ScanCalls& calls_;
};

}  // namespace fsd
