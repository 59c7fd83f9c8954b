// Applying the strategy plug-in to a chart, as a trader would in the real host.
#pragma once

#include <string>

#include "standin/host.h"

namespace fsd::standin {

struct RecorderInputs {
    std::string strategyname;
    double isweeklycontract = 0;
    std::string output_trade_file_path;
    ExpressionKind kind = ExpressionKind::kConstant;
};

inline void SetInputs(Host& host, const RecorderInputs& inputs) {
    Services& services = host.services();
    services.TextInput("strategyname").Set(inputs.strategyname, inputs.kind);
    services.NumberInput("isweeklycontract").Set(inputs.isweeklycontract, inputs.kind);
    services.TextInput("output_trade_file_path").Set(inputs.output_trade_file_path, inputs.kind);
}

// Loads the strategy, which brings in the two calendars, and leaves it before the first bar.
inline void StartRecorder(Host& host, const RecorderInputs& inputs) {
    SetInputs(host, inputs);
    host.LoadStrategy("fsd_trade_signal");
    host.Start();
}

}  // namespace fsd::standin
