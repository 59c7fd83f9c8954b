#include "strategy/cut_off.h"

#include "strategy/trade_scan.h"

namespace fsd {

bool WeeklyCutOff::HasJustPassed() {
    return inputs_.FollowsWeeklyContract() && WasWeeklySettlementBefore() &&
           is_.AtMost(TimeBefore(), kCutOffTime) &&
           (is_.Above(TimeNow(), kCutOffTime) || ClockWentBack()) &&
           is_.Below(TimeNow(), *v_.nightsessionstarttime);
}

void WeeklyCutOff::Capture() {
    const double reported = v_.cp.before();
    double& held = *v_.mp_wfsd1330;
    double& after_prior_position = *v_.mp_wfsd1330_tmp;
    held = after_prior_position = reported;
    *v_.wfsd_price = v_.cprice.before();

    TradeScan scan(*this, calls_);
    scan.ScanPriorPosition(reported,
                           {.position = after_prior_position, .only_while_no_trade_is_open = true});
    held = after_prior_position;
    scan.ScanCurrentPosition(after_prior_position, {held});
}

}  // namespace fsd
