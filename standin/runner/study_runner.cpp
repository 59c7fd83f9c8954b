// Our own `StudyRunner` library, for machines without the host's.

#include "host/abi/study_runner.h"

#include <stdexcept>

#include "standin/runner/runner_state.h"

namespace fsd::standin {

extern "C" RunnerState* StandInRunnerStateAddress() {
    static RunnerState state;
    return &state;
}

}  // namespace fsd::standin

using fsd::standin::StandInRunnerState;

void* _EL_malloc(size_t size) {
    StandInRunnerState().meter.Count();
    return StandInRunnerState().heap.Allocate(size);
}

void _EL_free(void* block) { StandInRunnerState().heap.Free(block); }

void _EL_Xlen() { throw std::length_error("a plug-in reported a length error"); }

void _EL_Xran() { throw std::out_of_range("a plug-in reported a range error"); }
