#pragma once

#include "strategy/bar_step.h"
#include "strategy/calls.h"

namespace fsd {

// Recognises the first bar of the session after a settlement, and works out what the roll-over
// needs to know. No bar follows both a weekly and a monthly settlement.
class SessionChange : BarStep {
public:
    explicit SessionChange(const StepContext& context) : BarStep(context) {}

    // Each leaves its answer in its flag as well: `condition21` and `condition20`.
    bool DetectWeekly();
    bool DetectMonthly();

    // Sets `pos_at1345` and `pos_amnt_at_sessionfirstbar`.
    void Reconstruct(const SessionChangeCalls& calls);

private:
    bool NightSessionHasOpened();
    void CountFirstBarEntries(const IffCall& entry_sign);
};

}  // namespace fsd
