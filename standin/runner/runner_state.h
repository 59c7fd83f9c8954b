#pragma once

#include "standin/runner/block_ledger.h"
#include "standin/runner/call_meter.h"

namespace fsd::standin {

// What our `StudyRunner` keeps for the whole process. Not for use from several threads.
struct RunnerState {
    BlockLedger heap{"_EL_malloc"};
    CallMeter meter;
    // The heap is shared, so it can be audited only when the last host closes.
    int open_hosts = 0;
};

// For the stand-in alone; no plug-in imports it.
extern "C" RunnerState* StandInRunnerStateAddress();

inline RunnerState& StandInRunnerState() { return *StandInRunnerStateAddress(); }

}  // namespace fsd::standin
