#pragma once

#include "host/input.h"

namespace fsd {

// What the trader sets. The host holds the values and their defaults.
struct Inputs {
    StudyRuntime& runtime;

    Input<StudyText> strategyname{runtime, "strategyname"};
    Input<double> isweeklycontract{runtime, "isweeklycontract"};
    Input<StudyText> output_trade_file_path{runtime, "output_trade_file_path"};

    // Any value but 1 selects the monthly contract.
    bool FollowsWeeklyContract() const { return runtime.tolerance().Equal(*isweeklycontract, 1); }
};

}  // namespace fsd
