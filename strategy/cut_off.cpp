/*
 * Recognises from bar times and settlement flags that the weekly contract has stopped trading, and
 * stores the position and price that count as its last.
 */
#include "strategy/cut_off.h"

#include "strategy/trade_scan.h"

namespace fsd {

// Bars at 1330 and 1345 pass, as 1330 itself still lies before the cut-off; 1325 and 1330 do not.
// A clock that went back, say from 1330 to 846, also shows that the cut-off is over.
bool WeeklyCutOff::HasJustPassed() {
    return inputs_.FollowsWeeklyContract() && WasWeeklySettlementBefore() &&
           is_.AtMost(TimeBefore(), kCutOffTime) &&
           (is_.Above(TimeNow(), kCutOffTime) || ClockWentBack());
}

void WeeklyCutOff::CaptureFromPreviousBar() {
    const double reported = v_.cp.before();
    double& held = *v_.mp_wfsd1330;
    double& after_prior_position = *v_.mp_wfsd1330_tmp;
    held = after_prior_position = reported;
    *v_.wfsd_price = v_.cprice.before();

    TradeScan scan(*this, calls_);
    scan.ScanPriorPosition(reported,
                           {.position = after_prior_position, .only_while_no_trade_is_open = true});
    // The second scan starts from what the first leaves in `mp_wfsd1330_tmp`, so the two cannot
    // change places.
    held = after_prior_position;
    scan.ScanCurrentPosition(after_prior_position, {held});
}

bool WeeklyCutOff::PassedBeforeFirstDayBarEnded() {
    return inputs_.FollowsWeeklyContract() && IsWeeklySettlementNow() &&
           !v_.issettlement.before() && is_.Above(TimeNow(), kCutOffTime) &&
           is_.Below(TimeNow(), *v_.nightsessionstarttime);
}

// No record of this bar is marked "Skip", so its position is the one that the trade file holds.
void WeeklyCutOff::CaptureFromThisBar() {
    *v_.mp_wfsd1330 = v_.cp.now();
    *v_.wfsd_price = v_.cprice.now();
}

}  // namespace fsd
