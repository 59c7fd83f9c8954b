/*
 * Tells from the clock and the settlement flags whether this bar opens the first session after a
 * settlement, then rebuilds the position held at that settlement's end. Each detector looks back
 * at the previous bar's flag and accepts the opening of either a night session or the next day
 * session. `Reconstruct` belongs after a detector has answered true, because it takes the previous
 * bar as the settlement's last.
 */
#include "strategy/session_change.h"

#include "strategy/trade_scan.h"

namespace fsd {
namespace {

// The clock also goes back at midnight, inside a night session. Only a bar later than this belongs
// to the next day session.
constexpr HostTime kDaySessionOpen = 845;

}  // namespace

bool SessionChange::DetectWeekly() {
    const auto next_day_has_opened = [&] {
        return ClockWentBack() && is_.Above(TimeNow(), kDaySessionOpen);
    };
    *v_.condition21 = inputs_.FollowsWeeklyContract() && WasWeeklySettlementBefore() &&
                      (next_day_has_opened() || (v_.issettlement.now() && NightSessionHasOpened()));
    return *v_.condition21;
}

// A bar still on the settlement day can only open the night session; a later one can only open the
// day session.
bool SessionChange::DetectMonthly() {
    const auto next_day_has_opened = [&] {
        return ClockWentBack() && is_.Above(chart_.Time(kThisBar), kDaySessionOpen);
    };
    *v_.condition20 =
        v_.ismonthlysettlement.before() &&
        (v_.ismonthlysettlement.now() ? NightSessionHasOpened() : next_day_has_opened());
    return *v_.condition20;
}

void SessionChange::Reconstruct(const SessionChangeCalls& calls) {
    const double reported = v_.cp.before();
    double& held = *v_.pos_at1345;
    // The scans write here only when they apply a fill, so without one the reported position
    // stands.
    held = reported;

    TradeScan scan(*this, calls.scan);
    scan.ScanPriorPosition(reported, {held});
    scan.ScanCurrentPosition(reported, {held});
    CountFirstBarEntries(calls.first_bar_sign);
}

// With the default timetable, 1345 followed by 1505 passes, but 1505 followed by 1510 does not.
bool SessionChange::NightSessionHasOpened() {
    return is_.AtLeast(chart_.Time(kThisBar), *v_.nightsessionstarttime) &&
           is_.AtMost(TimeBefore(), *v_.morningsessionendtime) &&
           is_.Above(TimeNow(), *v_.morningsessionendtime);
}

void SessionChange::CountFirstBarEntries(const IffCall& entry_sign) {
    double& entered = *v_.pos_amnt_at_sessionfirstbar;
    double& trade = *v_.value18;

    entered = 0;
    for (trade = chart_.LastTradeOf(kCurrentPosition); IsTradeIndex(trade); --trade) {
        const SerialDateTime entry = chart_.trades().EntryDateTimeOfTrade(kCurrentPosition, trade);
        if (is_.AtLeast(entry, v_.iogbartime.now())) {
            const double quantity = chart_.trades().QuantityOfTrade(kCurrentPosition, trade);
            entered += quantity * entry_sign.Evaluate();
        }
    }
}

}  // namespace fsd
