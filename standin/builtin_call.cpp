/*
 * Computes the two functions that need no plug-in file. `Find` recognises their names; once the
 * argument slots are filled, each `EvaluateAt` stores a new value in `result_` and returns its
 * address, so the next evaluation of the same call overwrites it.
 */
#include "standin/builtin_call.h"

#include "standin/host_error.h"

namespace fsd::standin {

std::optional<BuiltinCall::Function> BuiltinCall::Find(std::string_view name) {
    if (name == "f_barnumber") return Function::kBarNumber;
    if (name == "f_iff") return Function::kIff;
    return std::nullopt;
}

double BuiltinCall::Evaluate(double bars_ago) {
    // The index counts from 0, bar numbers from 1: at index 4, 2 bars ago is bar 3.
    if (function_ == Function::kBarNumber) return bars_.index() + 1 - bars_ago;

    const auto [condition, if_true, if_false] = arguments_;
    if (!condition || !if_true || !if_false) throw HostError("a call of f_iff lacks an argument");
    const bool holds = ValueIn<Boolean>(condition->EvaluateAt(bars_ago));
    // Just the chosen branch is evaluated, at the same offset as the condition.
    return ValueIn<double>((holds ? if_true : if_false)->EvaluateAt(bars_ago));
}

BuiltinCall::Table BuiltinCall::Slots() {
    return Table("FunctionCall")
        .Serve(&FunctionCall::ArgumentSlot,
               [](auto& call, uint32_t index) { return &call.arguments_.at(index); })
        .Serve(&FunctionCall::GetArgumentInfo,
               [](auto& call, uint32_t index) { return InfoOf(call.arguments_.at(index)); })
        .Serve(&FunctionCall::OffsetInfo, [](auto&) { return nullptr; })
        .Serve(&FunctionCall::BarInfo, [](auto&) { return nullptr; })
        .Serve(&FunctionCall::EvaluateAt, [](auto& call, double bars_ago) {
            call.result_ = call.Evaluate(bars_ago);
            return &call.result_;
        });
}

}  // namespace fsd::standin
