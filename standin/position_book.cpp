#include "standin/position_book.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "standin/host_error.h"

namespace fsd::standin {
namespace {

constexpr double kFilledDuringBar = 1;

}  // namespace

void PositionBook::Rewind() {
    next_fill_ = oldest_open_ = 0;
    contracts_ = 0;
    current_.clear();
    prior_.clear();
}

void PositionBook::AdvanceTo(size_t bar_index) {
    for (; next_fill_ < chart_.fills.size(); ++next_fill_) {
        const Fill& fill = chart_.fills[next_fill_];
        const size_t shows_on = fill.bar_index + (fill.time == FillTime::kAtClose ? 1 : 0);
        if (shows_on > bar_index) return;
        Book(fill);
    }
}

PositionBook::Leg PositionBook::ExitOfPosition(double ago) const {
    return Position(ago).empty() ? Leg{} : Position(ago).back().exit;
}

void PositionBook::Book(const Fill& fill) {
    const Leg leg{chart_.bars[fill.bar_index].end, fill.price,
                  fill.time == FillTime::kAtClose ? kFilledAtClose : kFilledDuringBar};
    const double quantity = std::abs(fill.quantity);
    const double held_against = contracts_ * fill.quantity < 0 ? std::abs(contracts_) : 0;

    CloseOldest(std::min(quantity, held_against), leg);
    if (held_against > 0 && quantity >= held_against) {
        prior_ = std::exchange(current_, {});
        oldest_open_ = 0;
    }
    if (quantity > held_against) {
        current_.push_back({fill.quantity > 0, quantity - held_against, leg, {}});
    }
    contracts_ += fill.quantity;
}

void PositionBook::CloseOldest(double quantity, const Leg& exit) {
    for (; quantity > 0; ++oldest_open_) {
        Trade remainder = current_[oldest_open_];
        const double closed = std::min(quantity, remainder.quantity);
        current_[oldest_open_].quantity = closed;
        current_[oldest_open_].exit = exit;
        quantity -= closed;

        remainder.quantity -= closed;
        if (remainder.quantity > 0) current_.insert(current_.begin() + oldest_open_ + 1, remainder);
    }
}

const std::vector<PositionBook::Trade>& PositionBook::Position(double ago) const {
    if (ago == kCurrentPosition) return current_;
    if (ago == kPriorPosition) return prior_;
    throw HostError("the stand-in host keeps only the last two positions");
}

const PositionBook::Trade& PositionBook::At(double ago, double trade) const {
    const std::vector<Trade>& trades = Position(ago);
    if (!(trade >= 0 && trade < trades.size())) {
        throw HostError("a plug-in asked for trade " + std::to_string(std::lround(trade)) +
                        " of a position that has " + std::to_string(trades.size()));
    }
    return trades[static_cast<size_t>(trade)];
}

PositionBook::Table PositionBook::Slots() {
    using History = PositionHistory;
    return Table("PositionHistory")
        .Serve(&History::TradeCountOfPosition,
               [](auto& book, double ago) { return book.Position(ago).size(); })
        .Serve(&History::QuantityOfTrade,
               [](auto& book, auto... trade) { return book.At(trade...).quantity; })
        .Serve(&History::IsLongTrade,
               [](auto& book, auto... trade) { return book.At(trade...).is_long; })
        .Serve(&History::EntryPriceOfTrade,
               [](auto& book, auto... trade) { return book.At(trade...).entry.price; })
        .Serve(&History::EntryKindOfTrade,
               [](auto& book, auto... trade) { return book.At(trade...).entry.kind; })
        .Serve(&History::EntryDateTimeOfTrade,
               [](auto& book, auto... trade) { return book.At(trade...).entry.moment; })
        .Serve(&History::ExitPriceOfTrade,
               [](auto& book, auto... trade) { return book.At(trade...).exit.price; })
        .Serve(&History::ExitKindOfTrade,
               [](auto& book, auto... trade) { return book.At(trade...).exit.kind; })
        .Serve(&History::ExitDateTimeOfTrade,
               [](auto& book, auto... trade) { return book.At(trade...).exit.moment; });
}

}  // namespace fsd::standin
