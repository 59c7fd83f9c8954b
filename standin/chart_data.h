#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "standin/dates.h"

namespace fsd::standin {

// A bar is stamped with its end.
struct Bar {
    Bar(Moment end, double open, double close)
        : end(ToSerial(end)),
          date(HostDateOf(end)),
          time(HostTimeOf(end)),
          open(open),
          close(close) {}

    SerialDateTime end;
    HostDate date;
    HostTime time;
    double open;
    double close;
};

enum class FillTime { kDuringBar, kAtClose };

struct Fill {
    size_t bar_index;
    FillTime time;
    // Positive buys, negative sells.
    int quantity;
    double price;
};

// What the stand-in replays. Bars and fills are each in the order of time.
struct ChartData {
    std::vector<Bar> bars;
    std::vector<Fill> fills;

    // The index of the bar that ends at this moment.
    std::optional<size_t> FindBar(Moment end) const {
        const SerialDateTime serial = ToSerial(end);
        const auto bar = std::ranges::lower_bound(bars, serial, {}, &Bar::end);
        if (bar == bars.end() || bar->end != serial) return std::nullopt;
        return bar - bars.begin();
    }
};

}  // namespace fsd::standin
