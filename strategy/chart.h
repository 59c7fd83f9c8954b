#pragma once

#include "host/study_runtime.h"

namespace fsd {

// The bars and the trades of the chart, as the strategy reads them from the host.
class Chart {
public:
    explicit Chart(StudyRuntime& runtime) : runtime_(runtime) {}

    double Open(double bars_ago) const { return runtime_.BarValue(BarFieldOpen, bars_ago); }
    double Close(double bars_ago) const { return runtime_.BarValue(BarFieldClose, bars_ago); }
    HostDate Date(double bars_ago) const { return runtime_.BarValue(BarFieldDate, bars_ago); }
    HostTime Time(double bars_ago) const { return runtime_.BarValue(BarFieldTime, bars_ago); }

    // Fetched at the first use and kept from then on.
    PositionHistory& trades() {
        if (!trades_) trades_ = runtime_.host().GetPositionHistory();
        return *trades_;
    }
    // The index of a position's last trade; -1 when it has none.
    double LastTradeOf(double position) { return trades().TradeCountOfPosition(position) - 1; }

private:
    StudyRuntime& runtime_;
    PositionHistory* trades_ = nullptr;
};

// For loops that count a trade index down to 0.
constexpr bool IsTradeIndex(double index) { return CounterAtMost(0, index); }

}  // namespace fsd
