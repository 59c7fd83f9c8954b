#pragma once

#include <vector>

#include "host/abi/position_history.h"
#include "standin/chart_data.h"
#include "standin/host_object.h"

namespace fsd::standin {

// The `PositionHistory` that a chart's fills make. Trades close first in, first out, and a trade
// that is partly closed is split. A position ends when it is flat or reversed; only the open one
// and the one before it are kept.
class PositionBook : public HostObject<PositionBook, PositionHistory> {
public:
    // One end of a trade. The exit of an open trade is all zeros.
    struct Leg {
        SerialDateTime moment = 0;
        double price = 0;
        double kind = 0;
    };

    static Table Slots();

    explicit PositionBook(const ChartData& chart) : chart_(chart) {}

    void Rewind();
    // Books the fills that show on this bar: its own, but for those at its close.
    void AdvanceTo(size_t bar_index);

    // Positive long, negative short.
    double contracts() const { return contracts_; }
    // How a position ended; all zeros if it has not, or if there is none.
    Leg ExitOfPosition(double ago) const;

private:
    struct Trade {
        bool is_long;
        double quantity;
        Leg entry;
        Leg exit;
    };

    void Book(const Fill& fill);
    void CloseOldest(double quantity, const Leg& exit);
    const std::vector<Trade>& Position(double ago) const;
    const Trade& At(double ago, double trade) const;

    const ChartData& chart_;
    size_t next_fill_ = 0;
    double contracts_ = 0;
    std::vector<Trade> current_;
    size_t oldest_open_ = 0;
    std::vector<Trade> prior_;
};

}  // namespace fsd::standin
