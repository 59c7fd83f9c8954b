#pragma once

#include "strategy/calls.h"
#include "strategy/order_record.h"

namespace fsd {

// A position that is closed at a session's close and opened again on the next bar never changes in
// what the host reports. This finds it in the trade lists and writes its exit and its entry.
class SessionClose : OrderRecordStep {
public:
    SessionClose(const StepContext& context, TradeFile& file, const SessionCloseCalls& calls)
        : OrderRecordStep(context, file), calls_(calls) {}

    // `reported_before` is the previous bar's position as the host gave it, roll-over or not.
    bool WasClosedAndReopened(double reported_before);
    void WriteRecords();

private:
    bool PreviousBarClosedSession();
    bool PriorPositionEndedAtPreviousClose();
    void WriteRecord(const char* tag, const Side& side, SerialDateTime moment, const IffCall& sign,
                     Field position);

    const SessionCloseCalls& calls_;
};

}  // namespace fsd
