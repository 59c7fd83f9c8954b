/*
 * Binds host functions by name and prepares their calls for evaluation. A call gets its handle
 * through `Bind` while it is constructed and joins one of the table's two chains; `Wire` later
 * walks both chains to hand over arguments and flags. The arguments are expression objects made
 * through the runtime, so evaluating a call can lead back into `IffCondition` or to a strategy
 * variable.
 */
#include "strategy/call_table.h"

#include "host/expressions.h"

namespace fsd {
namespace {

// What these two mean is the host's affair.
constexpr StudyFlags kBindingFlags = 0x100;
constexpr int32_t kPlainCallMode = 2;

// The values are the argument positions of `f_iff`, so their order must stay as it is.
enum IffArgument : uint32_t { kCondition, kIfTrue, kIfFalse };

// Every call is for the current bar, with no offset that could change.
void MarkBarAndOffsetConstant(FunctionCall& call) {
    if (ExpressionInfo* const offset = call.OffsetInfo()) offset->MarkConstant(true);
    if (ExpressionInfo* const bar = call.BarInfo()) bar->MarkConstant(true);
}

// Makes the expression for each kind of argument.
struct ArgumentMaker {
    StudyRuntime& runtime;
    IffCondition& conditions;
    Variables& variables;

    ValueExpression* Make(double constant) const {
        return runtime.owned_expressions().Make<ConstantExpression<double>>(constant);
    }
    // Serves the `Boolean` conditions as well as the `double` operands, since `Value` follows from
    // the callback's return type.
    template <class Value>
    ValueExpression* Make(Value (IffCondition::*callback)(double)) const {
        return runtime.owned_expressions().Make<CallbackExpression<Value, IffCondition>>(
            runtime, conditions, callback);
    }
    ValueExpression* Make(IffCall::Variable variable) const {
        return runtime.owned_expressions().Make<OffsetExpression>(
            (variables.*variable).GetVariableHandle(), kThisBar);
    }
    // Not std::visit, which would bring code that throws into the plug-in.
    ValueExpression* Make(const IffCall::Operand& operand) const {
        if (const auto* callback = std::get_if<IffCall::Computed>(&operand)) return Make(*callback);
        if (const auto* variable = std::get_if<IffCall::Variable>(&operand)) return Make(*variable);
        // With the other two alternatives ruled out, the variant holds a `double`. A fourth
        // alternative would need its own test above, or this would dereference null.
        return Make(*std::get_if<double>(&operand));
    }
};

}  // namespace

FunctionCall* CallTable::Bind(const char* name) {
    return runtime_.host().BindFunction(name, owner_, runtime_.flags() | kBindingFlags);
}

void CallTable::Wire(IffCondition& conditions, Variables& variables) {
    iff_calls_.ForEach([&](IffCall& call) { call.WireArguments(runtime_, conditions, variables); });
    plain_calls_.ForEach([&](PlainCall& call) { call.Configure(runtime_); });
    iff_calls_.ForEach([](IffCall& call) { call.MarkArguments(); });
}

void PlainCall::Configure(StudyRuntime& runtime) {
    runtime.services().ConfigureCall(call_, kPlainCallMode);
    MarkBarAndOffsetConstant(*call_);
}

void IffCall::WireArguments(StudyRuntime& runtime, IffCondition& conditions, Variables& variables) {
    const ArgumentMaker maker{runtime, conditions, variables};
    const auto wire = [&](IffArgument index, const auto& argument) {
        ValueExpression** const slot = call_->ArgumentSlot(index);
        *slot = maker.Make(argument);
    };
    wire(kCondition, condition_);
    wire(kIfTrue, if_true_);
    wire(kIfFalse, if_false_);
}

void IffCall::MarkArguments() {
    call_->GetArgumentInfo(kCondition)->MarkConstant(false);
    // A literal such as the -1.0 of `exit_sign` is constant; a callback, or a variable such as
    // `pos_at1345` in `contracts_long`, can change from bar to bar and must not be marked so.
    call_->GetArgumentInfo(kIfTrue)->MarkConstant(std::holds_alternative<double>(if_true_));
    call_->GetArgumentInfo(kIfFalse)->MarkConstant(true);
    MarkBarAndOffsetConstant(*call_);
}

}  // namespace fsd
