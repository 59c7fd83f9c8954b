/*
 * Walks the trades of the prior and the current position from last to first and applies those
 * filled at the previous bar's close to a base position. Changes add up in `pos_amnt_at1345`
 * across both scans, while the caller's target receives the resulting position. A target that no
 * fill reaches keeps its old value, so the caller must set it beforehand.
 */
#include "strategy/trade_scan.h"

namespace fsd {

void TradeScan::ScanPriorPosition(double base, Target target) {
    if (IsAtPreviousBar(host_.ExitDateTimeOfPosition(kPriorPosition))) {
        Scan(kPriorPosition, calls_.prior, base, target);
    }
}

void TradeScan::ScanCurrentPosition(double base, Target target) {
    if (is_.Positive(chart_.trades().TradeCountOfPosition(kCurrentPosition))) {
        Scan(kCurrentPosition, calls_.current, base, target);
    }
}

void TradeScan::Scan(double position, const TradeSignCalls& signs, double base, Target target) {
    // Used only to tell the direction of a fill; the arithmetic starts from `base`.
    const double reported = v_.cp.before();
    double& sum = *v_.pos_amnt_at1345;
    double& trade = *v_.value18;

    for (trade = chart_.LastTradeOf(position); IsTradeIndex(trade); --trade) {
        if (ExitedAtPreviousClose(position, trade)) {
            const double sign = *v_.value12 = signs.exit_sign.Evaluate();
            // An exit counts only against the reported position: with 2 held, a sign of -1 and a
            // quantity of 2 bring the sum to -2 and the target to 0.
            if (is_.Negative(sign * reported)) {
                sum += chart_.trades().QuantityOfTrade(position, trade) * sign;
                Set(target, base + sum);
            }
        }
        if (EnteredAtPreviousClose(position, trade)) {
            const double sign = *v_.value13 = signs.entry_sign.Evaluate();
            const double quantity = chart_.trades().QuantityOfTrade(position, trade);
            if (is_.Negative(sign * reported)) {
                // An entry against the reported position is a reversal: it is all that is held.
                sum = library_.AbsoluteValue(base - quantity) * sign;
                Set(target, quantity * sign);
            } else {
                // Also taken when nothing was reported, as the product is then zero.
                sum += quantity * sign;
                Set(target, base + sum);
            }
        }
    }
}

bool TradeScan::EnteredAtPreviousClose(double position, double trade) {
    return IsAtPreviousBar(chart_.trades().EntryDateTimeOfTrade(position, trade)) &&
           is_.Equal(chart_.trades().EntryKindOfTrade(position, trade), kFilledAtClose);
}

bool TradeScan::ExitedAtPreviousClose(double position, double trade) {
    return IsAtPreviousBar(chart_.trades().ExitDateTimeOfTrade(position, trade)) &&
           is_.Equal(chart_.trades().ExitKindOfTrade(position, trade), kFilledAtClose);
}

void TradeScan::Set(Target target, double position) {
    if (!target.only_while_no_trade_is_open ||
        is_.Zero(chart_.trades().TradeCountOfPosition(kCurrentPosition))) {
        target.position = position;
    }
}

}  // namespace fsd
