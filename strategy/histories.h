#pragma once

#include "strategy/bar_step.h"
#include "strategy/call_table.h"

namespace fsd {

// Keeps what the strategy remembers of this bar and the one before.
class Histories : BarStep {
public:
    Histories(const StepContext& context, const PlainCall& is_weekly_settlement,
              const PlainCall& is_monthly_settlement)
        : BarStep(context), weekly_(is_weekly_settlement), monthly_(is_monthly_settlement) {}

    void Shift();

private:
    double SignedPosition();

    const PlainCall& weekly_;
    const PlainCall& monthly_;
};

}  // namespace fsd
