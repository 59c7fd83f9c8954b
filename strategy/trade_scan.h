#pragma once

#include "strategy/bar_step.h"
#include "strategy/calls.h"

namespace fsd {

// A fill at a bar's close shows in the position only on the next bar. To learn what was really held
// when the previous bar ended, this applies such fills from the trade lists to that bar's position.
// An object serves one reconstruction: its scans share one running sum, `pos_amnt_at1345`.
class TradeScan : BarStep {
public:
    // Where a scan puts the position each time that it has applied a fill.
    struct Target {
        double& position;
        bool only_while_no_trade_is_open = false;
    };

    TradeScan(const BarStep& step, const ScanCalls& calls) : BarStep(step), calls_(calls) {
        *v_.pos_amnt_at1345 = 0;
    }

    // The position closed last counts only if it was closed on the previous bar.
    void ScanPriorPosition(double base, Target target);
    void ScanCurrentPosition(double base, Target target);

private:
    void Scan(double position, const TradeSignCalls& signs, double base, Target target);
    bool ExitedAtPreviousClose(double position, double trade);
    bool EnteredAtPreviousClose(double position, double trade);
    void Set(Target target, double position);

    const ScanCalls& calls_;
};

}  // namespace fsd
