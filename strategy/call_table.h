// Functions that the strategy calls by name through the host. Each is bound as it is constructed.
#pragma once

#include <variant>

#include "host/chain.h"
#include "host/study_runtime.h"
#include "strategy/iff_condition.h"
#include "strategy/variables.h"

namespace fsd {

class PlainCall;
class IffCall;

class CallTable {
public:
    CallTable(StudyRuntime& runtime, StudyHandle owner) : runtime_(runtime), owner_(owner) {}

    // Hands over the arguments and configures every call. Belongs in `WireExpressions`.
    void Wire(IffCondition& conditions, Variables& variables);

private:
    friend PlainCall;
    friend IffCall;

    FunctionCall* Bind(const char* name);

    StudyRuntime& runtime_;
    StudyHandle owner_;
    Chain<PlainCall> plain_calls_;
    Chain<IffCall> iff_calls_;
};

// A function without arguments.
class PlainCall : public Chain<PlainCall>::Link {
public:
    PlainCall(CallTable& table, const char* name)
        : Link(table.plain_calls_), call_(table.Bind(name)) {}

    template <class Value>
    Value Evaluate() const {
        return ValueIn<Value>(call_->EvaluateAt(kThisBar));
    }

    void Configure(StudyRuntime& runtime);

private:
    FunctionCall* call_;
};

// One use of the host's `f_iff`: condition ? if_true : if_false.
class IffCall : public Chain<IffCall>::Link {
public:
    using Condition = Boolean (IffCondition::*)(double);
    using Computed = double (IffCondition::*)(double);
    using Variable = Series<double> Variables::*;
    using Operand = std::variant<double, Computed, Variable>;

    IffCall(CallTable& table, Condition condition, Operand if_true, double if_false)
        : Link(table.iff_calls_),
          call_(table.Bind("f_iff")),
          condition_(condition),
          if_true_(if_true),
          if_false_(if_false) {}

    double Evaluate() const { return ValueIn<double>(call_->EvaluateAt(kThisBar)); }

    void WireArguments(StudyRuntime& runtime, IffCondition& conditions, Variables& variables);
    void MarkArguments();

private:
    FunctionCall* call_;
    Condition condition_;
    Operand if_true_;
    double if_false_;
};

}  // namespace fsd
