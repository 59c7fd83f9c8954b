#pragma once

#include "strategy/bar_step.h"

namespace fsd {

// Decides whether the position has changed in a way that the trade file does not show yet.
class Classification : BarStep {
public:
    explicit Classification(const StepContext& context) : BarStep(context) {}

    // After a roll-over, replaces the previous position in `cp` by the one that it has led to.
    void StartFromRolledPosition();

    // Says whether there is a change to record. If so, `order_tag`, `buy_or_sell` and
    // `order_tag_detail` describe it.
    bool Classify();

private:
    double PositionAfterWeeklyRollOver();
    double PositionAfterMonthlyRollOver();
};

}  // namespace fsd
