/*
 * Assembles a record from the strategy's variables and passes it to the trade file. `SetPrice` and
 * `SetMoment` must come before `SetBody`, which reads the price text and the tag suffix; `Write`
 * then takes the date and time that `SetMoment` left.
 */
#include "strategy/order_record.h"

namespace fsd {

void OrderRecordStep::SetPrice(double price, int32_t decimals) {
    *v_.output_trade_price = library_.NumberToText(price, decimals);
}

// On a monthly settlement day a moment of 13:40 is written as 13:30:00, while `_date_time` keeps
// the true one.
void OrderRecordStep::SetMoment(SerialDateTime moment) {
    *v_._date_time = moment;

    // The expiring monthly contract cannot be traded later than its cut-off.
    const bool after_monthly_cut_off =
        v_.ismonthlysettlement.now() && IsBetweenCutOffAndClose(moment);
    *v_.outputtime =
        after_monthly_cut_off ? "13:30:00" : library_.FormatTimeText(kTimeFormat, moment);

    // Nor can the weekly one. There the roll-over simulates the change, so this record is skipped.
    const bool after_weekly_cut_off = inputs_.FollowsWeeklyContract() && IsWeeklySettlementNow() &&
                                      WasWeeklySettlementBefore() &&
                                      IsBetweenCutOffAndClose(moment);
    *v_.order_tag_suffix = after_weekly_cut_off ? "Skip" : "";
}

void OrderRecordStep::SetBody(std::string_view tag, std::string_view side, double sign,
                              Field position) {
    file_.SetBody({.price = Field::Text(*v_.output_trade_price),
                   .tag = tag,
                   .tag_suffix = *v_.order_tag_suffix,
                   .side = side,
                   .sign = Field::Whole(sign),
                   .position = position});
}

void OrderRecordStep::Write(double contracts) {
    file_.Write(*v_._date_time, *v_.outputtime, contracts);
}

// The lower end is excluded and the upper one included: 1330 gives false, 1331 and 1345 give true.
bool OrderRecordStep::IsBetweenCutOffAndClose(SerialDateTime moment) {
    constexpr HostTime kDaySessionClose = 1345;
    return is_.Above(TimeOf(moment), kCutOffTime) && is_.AtMost(TimeOf(moment), kDaySessionClose);
}

}  // namespace fsd
