#pragma once

#include "host/abi/study.h"
#include "host/abi/study_host.h"
#include "host/study_runtime.h"

namespace fsd {

// Everything of a true/false function but its variables and its rule. The answers are kept by the
// host, which also decides when a bar is due. The study is an expression too: its own answer.
class FunctionStudyBase : public FunctionStudy, public Expression<> {
public:
    RelayWord ResultRelayA(RelayWord a, RelayWord b, RelayWord c) override;
    RelayWord ResultRelayB(RelayWord a, RelayWord b, RelayWord c) override;
    RelayWord ResultRelayC(RelayWord a, RelayWord b, RelayWord c) override;
    RelayWord ResultRelayD(bool flag) override;

    ValueExpression** BarExpressionSlot() override { return &bar_expression_; }
    ValueExpression** OffsetExpressionSlot() override { return &offset_expression_; }
    int32_t* BarNumberField() override { return &bar_number_; }
    double* OffsetField() override { return &offset_; }
    ExpressionInfo* OffsetInfo() override { return InfoOf(offset_expression_); }
    ExpressionInfo* BarInfo() override { return InfoOf(bar_expression_); }

    ValueExpression** ArgumentSlot(uint32_t index) override;
    ExpressionInfo* GetArgumentInfo(uint32_t index) override;

    void RefreshCaches(bool fill) override;
    void ComputeAtBar(int32_t bar_index) override;
    void* EvaluateAt(double bars_ago) override;
    void* EvaluateAsExpression(double bars_ago) override { return EvaluateAt(bars_ago); }

    ValueExpression* AsValueExpression() override { return this; }
    RuntimeInterface* GetRuntime() override { return &runtime_; }
    bool IsConstant() override { return results_->IsConstant(); }
    ExpressionKind KindCode() override { return ExpressionKind::kStored; }

protected:
    FunctionStudyBase(StudyHost& host, CreationContext context, StudyFlags flags);
    ~FunctionStudyBase() = default;

    StudyRuntime& runtime() { return runtime_; }
    StudyHandle handle() { return static_cast<FunctionStudy*>(this); }
    // The current bar's answer. Until the rule writes it, it is that of the bar before.
    Boolean& result() { return *results_->ValueAt(kThisBar); }

private:
    FunctionStudyBase(ResultSeries* results, StudyHost& host, StudyFlags flags);

    StudyRuntime runtime_;
    int32_t bar_number_ = 0;
    double offset_ = 0;
    ValueExpression* bar_expression_ = nullptr;
    ValueExpression* offset_expression_ = nullptr;
    ResultSeries* results_;
    int32_t** host_bar_index_;
};

}  // namespace fsd
