#pragma once

#include "strategy/chart.h"
#include "strategy/variables.h"

namespace fsd {

// The computed arguments of the `f_iff` calls. The host runs them while the strategy evaluates a
// call, and they read what the strategy has just set, whatever bar the host asks about.
class IffCondition {
public:
    IffCondition(const ComparisonTolerance& tolerance, Chart& chart, Variables& variables)
        : is_(tolerance), chart_(chart), v_(variables) {}

    Boolean PriorPositionTradeIsLong(double) { return ExaminedTradeIsLong(kPriorPosition); }
    Boolean CurrentPositionTradeIsLong(double) { return ExaminedTradeIsLong(kCurrentPosition); }
    Boolean PosAt1345IsShort(double) { return is_.Negative(*v_.pos_at1345); }
    Boolean PosAt1345IsLong(double) { return is_.Positive(*v_.pos_at1345); }
    double PosAt1345Negated(double) { return -*v_.pos_at1345; }
    Boolean PosAmntIsPositive(double) { return is_.Positive(*v_.pos_amnt); }
    Boolean PositionRose(double) {
        const double now = v_.cp.now();
        return is_.Above(now, v_.cp.before());
    }

private:
    bool ExaminedTradeIsLong(double position) {
        return chart_.trades().IsLongTrade(position, *v_.value18);
    }

    const ComparisonTolerance& is_;
    Chart& chart_;
    Variables& v_;
};

}  // namespace fsd
