#pragma once

#include "host/abi/study.h"
#include "host/study_runtime.h"

namespace fsd {

// What every strategy has: its runtime, and the two operations that only concern that.
class StrategyStudyBase : public StrategyStudy {
public:
    void RefreshCaches() override { runtime_.RefreshCaches(true); }
    bool GetPropertyFlag() override { return runtime_.property_flag(); }

protected:
    StrategyStudyBase(StudyHost& host, StudyFlags flags) : runtime_(host, flags) {}
    ~StrategyStudyBase() = default;

    StudyRuntime& runtime() { return runtime_; }
    StudyHandle handle() { return static_cast<StrategyStudy*>(this); }

private:
    StudyRuntime runtime_;
};

}  // namespace fsd
