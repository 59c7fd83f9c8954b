/*
 * Runs a study's rule for one bar and leaves the answer in the host's result series.
 * `ComputeAtBar` runs the rule for the bar it is given, whatever the series says, while
 * `EvaluateAt` runs it only when the series reports that the bar is due, then returns the stored
 * value. Both move the series first, because the rule writes to its current place, and both do so
 * between the host's begin and end calls.
 */
#include "host/function_study_base.h"

namespace fsd {
namespace {

constexpr int32_t kAlwaysOne = 1;

template <class Value>
Value ExpressionOr(ValueExpression* expression, Value field) {
    return expression ? ValueIn<Value>(expression->EvaluateAt(kThisBar)) : field;
}

}  // namespace

// The host expects to be asked for the result series before anything else.
FunctionStudyBase::FunctionStudyBase(StudyHost& host, CreationContext context, StudyFlags flags)
    : FunctionStudyBase(host.GetServices()->CreateResultSeries(kAlwaysOne, this, context, flags),
                        host, flags) {}

FunctionStudyBase::FunctionStudyBase(ResultSeries* results, StudyHost& host, StudyFlags flags)
    : runtime_(host, flags), results_(results), host_bar_index_(host.HostBarIndexRef()) {}

RelayWord FunctionStudyBase::ResultRelayA(RelayWord a, RelayWord b, RelayWord c) {
    return results_->RelayA(a, b, c);
}

RelayWord FunctionStudyBase::ResultRelayB(RelayWord a, RelayWord b, RelayWord c) {
    return results_->RelayB(a, b, c);
}

RelayWord FunctionStudyBase::ResultRelayC(RelayWord a, RelayWord b, RelayWord c) {
    return results_->RelayC(a, b, c);
}

RelayWord FunctionStudyBase::ResultRelayD(bool flag) { return results_->RelayD(flag); }

ValueExpression** FunctionStudyBase::ArgumentSlot(uint32_t index) {
    return runtime_.input_bindings()[index]->ProviderSlot();
}

ExpressionInfo* FunctionStudyBase::GetArgumentInfo(uint32_t index) {
    return runtime_.input_bindings()[index]->ProviderInfo();
}

void FunctionStudyBase::RefreshCaches(bool fill) {
    StudyList<InputBinding*>& arguments = runtime_.input_bindings();
    // The list's storage moves when it grows, so its address is handed over again on each refresh.
    // An empty list has no storage to hand over.
    if (arguments.size() > 0) {
        results_->SetArgumentBindings(arguments.data(), static_cast<int32_t>(arguments.size()));
    }
    runtime_.RefreshCaches(fill);
}

void FunctionStudyBase::ComputeAtBar(int32_t bar_index) {
    StudyList<InputBinding*>& arguments = runtime_.input_bindings();
    runtime_.host().BeginFunctionEvaluation(kAlwaysOne, handle(), kThisBar, bar_index + 1);
    results_->MoveToBar(bar_index);
    arguments.ForEach([bar_index](InputBinding* argument) { argument->BeforeBar(bar_index); });
    ComputeBar();
    arguments.ForEach([](InputBinding* argument) { argument->AfterBar(); });
    runtime_.host().EndFunctionEvaluation();
}

void* FunctionStudyBase::EvaluateAt(double bars_ago) {
    // An expression in the slot takes precedence over the plain field. The caller's offset adds to
    // the study's own: 1 and 2 give 3 bars ago.
    bars_ago += ExpressionOr(offset_expression_, offset_);
    const int32_t bar_number = ExpressionOr(bar_expression_, bar_number_);
    // Bar numbers count from one, and zero means the host's current bar: 5 gives index 4.
    const int32_t bar_index = bar_number != 0 ? bar_number - 1 : **host_bar_index_;

    runtime_.host().BeginFunctionEvaluation(kAlwaysOne, handle(), bars_ago, bar_number);
    if (results_->MoveToBar(bar_index)) ComputeBar();
    runtime_.host().EndFunctionEvaluation();
    return results_->ValueAt(bars_ago);
}

}  // namespace fsd
