/*
 * Finds a position that was closed at a session's close and taken up again at the same size, and
 * writes an exit and an entry for it. The check compares positions and times before it looks into
 * the trade list for the closing fill. Both records draw their contract count from `pos_amnt`, so
 * `WriteRecords` must set it before `WriteRecord` runs.
 */
#include "strategy/session_close.h"

namespace fsd {

bool SessionClose::WasClosedAndReopened(double reported_before) {
    const double now = v_.cp.now();
    // A reversal at the close ends a position too, but the weekly roll-over has simulated that.
    const bool was_simulated = *v_.condition21 && is_.OppositeSign(reported_before, now);
    return is_.Equal(now, v_.cp.before()) && !is_.Zero(now) && PreviousBarClosedSession() &&
           !IsMonthlyRollOverWithoutEntries() && !was_simulated &&
           PriorPositionEndedAtPreviousClose();
}

void SessionClose::WriteRecords() {
    // Keeps its sign until the lines are written: -2 gives an exit with position 0 and an entry
    // with position -2, for 2 contracts each.
    const double position = *v_.pos_amnt = v_.cp.now();
    const Direction& direction = DirectionOf(position);

    SetPrice(chart_.trades().ExitPriceOfTrade(kPriorPosition, chart_.LastTradeOf(kPriorPosition)));
    WriteRecord(kExitTag, direction.exit, v_.iogbartime.before(), calls_.exit_sign,
                Field::Text("0"));

    // The price of trade 0 stands for the whole position, however many trades make it up.
    SetPrice(chart_.trades().EntryPriceOfTrade(kCurrentPosition, 0));
    WriteRecord(kEntryTag, direction.entry, v_.iogbartime.now(), calls_.reentry_sign,
                Field::Whole(position));
}

bool SessionClose::PreviousBarClosedSession() {
    const auto was_at = [&](HostTime close) { return is_.Equal(TimeBefore(), close); };
    return was_at(host_.FirstSessionCloseTime(kOwnDataStream)) ||
           was_at(host_.SecondSessionCloseTime(kOwnDataStream));
}

bool SessionClose::PriorPositionEndedAtPreviousClose() {
    PositionHistory& trades = chart_.trades();
    // The index is tested first, so no lookup is made with one that names no trade.
    const double last_trade = chart_.LastTradeOf(kPriorPosition);
    // The chart's first position has none before it.
    return IsTradeIndex(last_trade) &&
           IsAtPreviousBar(trades.ExitDateTimeOfTrade(kPriorPosition, last_trade)) &&
           is_.Equal(trades.ExitKindOfTrade(kPriorPosition, chart_.LastTradeOf(kPriorPosition)),
                     kFilledAtClose);
}

void SessionClose::WriteRecord(const char* tag, const Side& side, SerialDateTime moment,
                               const IffCall& sign, Field position) {
    DescribeOrder(tag, side);
    SetMoment(moment);
    *v_.value11 = sign.Evaluate();
    SetBody(tag, side.name, *v_.value11, position);
    Write(library_.AbsoluteValue(*v_.pos_amnt));
}

}  // namespace fsd
