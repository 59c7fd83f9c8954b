#pragma once

#include <string_view>

#include "strategy/bar_step.h"
#include "strategy/trade_file.h"

namespace fsd {

// The base of the steps that write "entry" and "exit" records. Such a record takes its price from
// `output_trade_price` and its date, its time and the suffix of its tag from `_date_time`.
class OrderRecordStep : protected BarStep {
protected:
    OrderRecordStep(const StepContext& context, TradeFile& file) : BarStep(context), file_(file) {}

    void SetPrice(double price, int32_t decimals = kPriceDecimals);
    // Sets `_date_time`, and `outputtime` and `order_tag_suffix` to go with it.
    void SetMoment(SerialDateTime moment);
    void SetBody(std::string_view tag, std::string_view side, double sign, Field position);
    void Write(double contracts);

private:
    bool IsBetweenCutOffAndClose(SerialDateTime moment);

    TradeFile& file_;
};

}  // namespace fsd
