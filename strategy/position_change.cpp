/*
 * Turns the change in `cp` into records, guided by `order_tag` and `order_tag_detail`. The price
 * and the moment are settled first, from the host's trade history or the previous close, and the
 * records are then written with them, so both halves of a reversal share price and time.
 */
#include "strategy/position_change.h"

namespace fsd {
namespace {

constexpr int32_t kEntryPriceDecimals = 3;

}  // namespace

void PositionChange::WriteRecords() {
    SetMoment(PriceChange());
    if (*v_.order_tag_detail == kLong.reversal) {
        WriteReversal(kLong);
    } else if (*v_.order_tag_detail == kShort.reversal) {
        WriteReversal(kShort);
    } else {
        WriteSingleChange();
    }
}

SerialDateTime PositionChange::PriceChange() {
    if (*v_.order_tag == kEntryTag) return PriceEntry();
    // Any other tag leaves the price and the moment as they were.
    if (*v_.order_tag != kExitTag) return *v_._date_time;
    // Once flat, the position that was left is the prior one; after a partial exit the trade still
    // belongs to the current one.
    return is_.Zero(v_.cp.now()) ? PriceFullExit() : PricePartialExit();
}

SerialDateTime PositionChange::NoLaterThanThisBar(auto ask_moment) {
    const SerialDateTime now = v_.iogbartime.now();
    // The moment is asked for twice, once to compare and once to return, so `ask_moment` must give
    // the same answer both times.
    return is_.Below(ask_moment(), now) ? ask_moment() : now;
}

SerialDateTime PositionChange::PriceEntry() {
    PositionHistory& trades = chart_.trades();
    const auto last_trade = [&] { return chart_.LastTradeOf(kCurrentPosition); };
    SetPrice(trades.EntryPriceOfTrade(kCurrentPosition, last_trade()), kEntryPriceDecimals);
    return NoLaterThanThisBar(
        [&] { return trades.EntryDateTimeOfTrade(kCurrentPosition, last_trade()); });
}

SerialDateTime PositionChange::PriceFullExit() {
    SetPrice(host_.ExitPriceOfPosition(kPriorPosition));
    return NoLaterThanThisBar([&] { return host_.ExitDateTimeOfPosition(kPriorPosition); });
}

SerialDateTime PositionChange::PricePartialExit() {
    const double trade = FindExitedTrade();
    const SerialDateTime now = v_.iogbartime.now();
    // An exit from before this bar was filled at the previous bar's close.
    if (is_.Below(chart_.trades().ExitDateTimeOfTrade(kCurrentPosition, trade), now)) {
        SetPrice(v_.cprice.before());
        return v_.iogbartime.before();
    }
    SetPrice(chart_.trades().ExitPriceOfTrade(kCurrentPosition, trade));
    return now;
}

// The last trade exited on this bar; else the first exited on the previous bar; else the last.
double PositionChange::FindExitedTrade() {
    double& found = *v_.value19;
    double& trade = *v_.value18;
    const SerialDateTime now = v_.iogbartime.now();
    const auto exited = [&] {
        return chart_.trades().ExitDateTimeOfTrade(kCurrentPosition, trade);
    };

    // This is the answer if the loop finds no exit, and -1 if there are no trades.
    found = chart_.LastTradeOf(kCurrentPosition);
    for (trade = chart_.LastTradeOf(kCurrentPosition); IsTradeIndex(trade); --trade) {
        if (is_.Equal(exited(), now) || is_.Above(exited(), now)) return found = trade;
        // The search goes on to lower indices: if trades 1 and 2 both exited on the previous bar,
        // 1 is kept, unless a lower one exited on this bar.
        if (IsAtPreviousBar(exited())) found = trade;
    }
    return found;
}

// From 2 to -3 this writes an exit of 2 with position 0, then an entry of 3 with position -3.
void PositionChange::WriteReversal(const Direction& from) {
    *v_.pos_amnt = library_.AbsoluteValue(-v_.cp.before());
    SetBody(kExitTag, from.exit.name, from.exit.sign, Field::Whole(0));
    Write(*v_.pos_amnt);

    const Side& entry = Opposite(from).entry;
    const double now = v_.cp.now();
    *v_.pos_amnt = library_.AbsoluteValue(now);
    SetBody(*v_.order_tag, entry.name, entry.sign, Field::Whole(now));
    Write(*v_.pos_amnt);
}

void PositionChange::WriteSingleChange() {
    const double now = v_.cp.now();
    const double before = v_.cp.before();
    // The monthly roll-over deals with the exit of the old side, so going from 2 to -3 records 3
    // contracts here, not 5.
    const bool roll_over_closed_old_side = *v_.condition20 && is_.Negative(now * before);
    *v_.pos_amnt = library_.AbsoluteValue(roll_over_closed_old_side ? now : now - before);
    *v_.value11 = sign_.Evaluate();
    SetBody(*v_.order_tag, *v_.order_tag_detail, *v_.value11, Field::Whole(now));
    Write(*v_.pos_amnt);
}

}  // namespace fsd
