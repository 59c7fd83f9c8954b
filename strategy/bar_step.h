#pragma once

#include "host/study_runtime.h"
#include "strategy/chart.h"
#include "strategy/inputs.h"
#include "strategy/sides.h"
#include "strategy/variables.h"

namespace fsd {

// On its settlement day a contract stops trading a quarter of an hour before the day session ends.
inline constexpr HostTime kCutOffTime = 1330;

// What every step of a bar may read, and the variables through which it hands on its results.
// Function calls and the trade file go only to the steps that need them.
struct StepContext {
    StudyRuntime& runtime;
    Chart& chart;
    const Inputs& inputs;
    Variables& variables;
};

// The base of the steps, with the words that several of them use. A step keeps no state of its own.
class BarStep {
protected:
    explicit BarStep(const StepContext& context)
        : host_(context.runtime.host()),
          library_(context.runtime.library()),
          is_(context.runtime.tolerance()),
          chart_(context.chart),
          inputs_(context.inputs),
          v_(context.variables) {}

    HostTime TimeOf(SerialDateTime moment) { return library_.SerialToHostTime(moment); }
    HostTime TimeNow() { return TimeOf(v_.iogbartime.now()); }
    HostTime TimeBefore() { return TimeOf(v_.iogbartime.before()); }
    bool IsAtPreviousBar(SerialDateTime moment) {
        return is_.Equal(moment, v_.iogbartime.before());
    }
    bool ClockWentBack() {
        const HostTime before = TimeBefore();
        return is_.Above(before, TimeNow());
    }

    // A flat position counts as short.
    const Direction& DirectionOf(double position) const {
        return is_.Positive(position) ? kLong : kShort;
    }

    void DescribeOrder(const char* tag, const Side& side) {
        *v_.order_tag = tag;
        *v_.buy_or_sell = side.buy_or_sell;
        *v_.order_tag_detail = side.name;
    }

    // In the week of the monthly settlement, the monthly rules hold for the weekly contract too.
    bool IsWeeklySettlementNow() { return v_.issettlement.now() && !v_.ismonthlysettlement.now(); }
    bool WasWeeklySettlementBefore() {
        return v_.issettlement.before() && !v_.ismonthlysettlement.before();
    }

    // Then the monthly roll-over has said all that there is to say about this bar.
    bool IsMonthlyRollOverWithoutEntries() {
        return *v_.condition20 && is_.Zero(*v_.pos_amnt_at_sessionfirstbar);
    }

    StudyHost& host_;
    HostFunctionLibrary& library_;
    const ComparisonTolerance& is_;
    Chart& chart_;
    const Inputs& inputs_;
    Variables& v_;
};

}  // namespace fsd
