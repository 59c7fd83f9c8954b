#pragma once

#include <cstdint>

#include "standin/host_error.h"

namespace fsd::standin {

class PlannedFailure : public HostError {
public:
    PlannedFailure() : HostError("a host call failed, as planned") {}
};

// Counts the calls that reach the host, `_EL_malloc` among them, and can make one of them fail.
class CallMeter {
public:
    void Count() {
        if (++calls_ == failing_call_) throw PlannedFailure();
    }

    // The n-th call from now on throws `PlannedFailure`. With 0, none does.
    void FailCall(uint64_t n) { failing_call_ = calls_ + n; }
    uint64_t calls() const { return calls_; }

private:
    uint64_t calls_ = 0;
    uint64_t failing_call_ = 0;
};

}  // namespace fsd::standin
