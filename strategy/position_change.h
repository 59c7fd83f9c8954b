#pragma once

#include "strategy/call_table.h"
#include "strategy/order_record.h"

namespace fsd {

// Writes the change that `Classification` has described: one record, or two for a reversal.
class PositionChange : OrderRecordStep {
public:
    PositionChange(const StepContext& context, TradeFile& file, const IffCall& sign)
        : OrderRecordStep(context, file), sign_(sign) {}

    void WriteRecords();

private:
    // Each sets the price and gives the moment of the change.
    SerialDateTime PriceChange();
    SerialDateTime PriceEntry();
    SerialDateTime PriceFullExit();
    SerialDateTime PricePartialExit();
    double FindExitedTrade();
    SerialDateTime NoLaterThanThisBar(auto ask_moment);

    void WriteReversal(const Direction& from);
    void WriteSingleChange();

    const IffCall& sign_;
};

}  // namespace fsd
