#include "standin/storage.h"

#include <algorithm>

namespace fsd::standin {

bool HostResults::MoveToBar(size_t bar_index) {
    current_ = bar_index;
    if (bar_index < answers_.size()) return false;
    answers_.resize(bar_index + 1, !answers_.empty() && answers_.back());
    return true;
}

Boolean* HostResults::ValueAt(double bars_ago) {
    return &answers_.at(static_cast<size_t>(std::max(0.0, current_ - bars_ago)));
}

HostResults::Table HostResults::Slots() {
    return Table("ResultSeries")
        .Serve(&ResultSeries::ValueAt,
               [](auto& self, double bars_ago) { return self.ValueAt(bars_ago); })
        .Serve(&ResultSeries::MoveToBar,
               [](auto& self, int32_t bar_index) { return self.MoveToBar(bar_index); })
        .Serve(&ResultSeries::IsConstant, [](auto&) { return false; });
}

}  // namespace fsd::standin
