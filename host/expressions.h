// The expressions that a study hands to the host. `OwnedExpressions::Make` makes them.
// `Value` is double, `Boolean` or `StudyText`.
#pragma once

#include <array>
#include <cmath>
#include <utility>

#include "host/abi/expression.h"
#include "host/study_list.h"
#include "host/study_runtime.h"

namespace fsd {

template <class Value>
class ConstantExpression : public Expression<> {
public:
    explicit ConstantExpression(const auto& value) : value_(value) {}

    void* EvaluateAt(double) override { return &value_; }
    bool IsConstant() override { return true; }
    ExpressionKind KindCode() override { return ExpressionKind::kConstant; }

private:
    Value value_;
};

// A value that `Owner`, a member of the study, computes whenever the host asks. The address of a
// result keeps its value until the tenth evaluation after it.
template <class Value, class Owner>
class CallbackExpression : public Expression<> {
public:
    using Callback = Value (Owner::*)(double bars_ago);

    CallbackExpression(StudyRuntime& runtime, Owner& owner, Callback callback)
        : runtime_(runtime), owner_(owner), callback_(callback) {}

    // A callback that fails leaves the caches off, until the next `RefreshCaches`, and the offset
    // evaluation open.
    void* EvaluateAt(double bars_ago) override {
        const bool is_offset = bars_ago != 0.0;
        if (is_offset) runtime_.host().BeginOffsetEvaluation(bars_ago);
        ring_position_ = (ring_position_ + 1) % ring_.size();

        // The cached bar series are those of the bar that the study itself is on.
        Boolean& cache_valid = *runtime_.CacheValidAddress();
        const Boolean was_valid = std::exchange(cache_valid, false);
        const Value result = (owner_.*callback_)(bars_ago);
        cache_valid = was_valid;

        ring_[ring_position_] = result;
        if (is_offset) runtime_.host().EndOffsetEvaluation();
        return &ring_[ring_position_];
    }

    bool IsConstant() override {
        bool constant = marked_constant_;
        dependencies_.ForEach(
            [&](ExpressionInfo* dependency) { constant = constant && dependency->IsConstant(); });
        return constant;
    }
    ExpressionKind KindCode() override { return ExpressionKind::kComputed; }
    void AddDependency(ExpressionInfo* dependency) override { dependencies_.Append(dependency); }
    void MarkConstant(bool constant) override { marked_constant_ = constant; }

private:
    StudyRuntime& runtime_;
    Owner& owner_;
    Callback callback_;
    bool marked_constant_ = false;
    StudyList<ExpressionInfo*> dependencies_;
    size_t ring_position_ = 0;
    std::array<Value, 10> ring_{};
};

// A variable as it stood a fixed number of bars earlier.
class OffsetExpression : public Expression<> {
public:
    OffsetExpression(VariableHandle& variable, double offset)
        : inner_(variable.AsValueExpression()), offset_(offset) {}

    void* EvaluateAt(double bars_ago) override { return inner_->EvaluateAt(bars_ago + offset_); }
    ValueExpression* CurrentExpression() override {
        return std::abs(offset_) <= kCounterTolerance ? inner_ : this;
    }
    ValueExpression* Unwrap(double* offset) override {
        ValueExpression* const stored = inner_->Unwrap(offset);
        *offset += offset_;
        return stored;
    }
    bool IsConstant() override { return InfoOf(inner_)->IsConstant(); }
    ExpressionKind KindCode() override { return InfoOf(inner_)->KindCode(); }

private:
    ValueExpression* inner_;
    double offset_;
};

}  // namespace fsd
