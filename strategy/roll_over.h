#pragma once

#include "strategy/bar_step.h"
#include "strategy/calls.h"
#include "strategy/trade_file.h"

namespace fsd {

// Writes the records that carry a position from the expired contract into the next one. Runs on
// the first bar of the session after a settlement, after `SessionChange::Reconstruct`.
class RollOver : BarStep {
public:
    RollOver(const StepContext& context, TradeFile& file, const SimulatedEntryCalls& calls)
        : BarStep(context), file_(file), calls_(calls) {}

    void WriteWeekly();
    void WriteMonthly();

private:
    void SimulateMove(const Direction& from, const IffCall& contracts_on_other_side);
    void WriteSimulatedExit(const Side& side);
    void WriteSimulatedEntry(const Side& side);
    void SetSimulatedBody(double price, const char* tag, const Side& side);

    // The side of the expiry or the re-entry that is written next.
    void SetSide(const Side& side);
    void WriteExpiry(const char* tag);
    void WriteReentry(const char* tag, double price);
    void SetRolledBody(double price, const char* tag, double position);

    bool IsInNightSession();
    SerialDateTime DateOfBar(double bars_ago);

    TradeFile& file_;
    const SimulatedEntryCalls& calls_;
};

}  // namespace fsd
