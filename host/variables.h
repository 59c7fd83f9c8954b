// The three ways in which a study keeps a variable. Each makes itself known to the host as it is
// constructed. `Value` is double, `Boolean` or `StudyText`.
#pragma once

#include <type_traits>

#include "host/abi/study_host.h"
#include "host/abi/study_text.h"
#include "host/study_runtime.h"

namespace fsd {

// What the host is told about a variable.
struct VariableIdentity {
    int32_t ordinal;
    StudyFlags flags;
    StudyHandle owner;
    const char* name;
};

// A value that lives in the study. The host holds its handle, and resets it through that.
template <class Value>
class SimpleVariable : public Expression<StoredValue>, public VariableHandle {
public:
    SimpleVariable(StudyRuntime& runtime, const VariableIdentity& id) {
        const auto announce = [&](auto& slot) {
            slot(this, id.ordinal, id.flags, id.owner, id.name);
        };
        HostServices& services = runtime.services();
        if constexpr (std::is_same_v<Value, StudyText>) {
            announce(services.RegisterTextVariable);
        } else if constexpr (std::is_same_v<Value, Boolean>) {
            announce(services.RegisterBooleanVariable);
        } else {
            announce(services.RegisterNumberVariable);
        }
    }

    Value& operator*() { return value_; }
    Value* operator->() { return &value_; }
    void SetInitialValue(ValueExpression* expression) { initial_value_ = expression; }

    void* EvaluateAt(double) override { return &value_; }
    bool IsConstant() override { return false; }
    ExpressionKind KindCode() override { return ExpressionKind::kStored; }
    ValueExpression* AsValueExpression() override { return this; }
    void ResetToInitialValue() override {
        value_ = initial_value_ ? ValueIn<Value>(initial_value_->EvaluateAt(kThisBar)) : Value{};
    }

private:
    Value value_{};
    ValueExpression* initial_value_ = nullptr;
};

// Reaches a `SeriesVariable` or a `SeriesArray` on the current bar, through a pointer that
// `RefreshCaches` caches.
template <class Storage>
class VariableAccessor : public Refreshable {
public:
    VariableAccessor(const VariableAccessor&) = delete;
    void Refresh(bool fill) override { cached_ = fill ? Fetch() : nullptr; }

protected:
    template <class CreatingSlot>
    VariableAccessor(StudyRuntime& runtime, const VariableIdentity& id,
                     CreatingSlot HostServices::*create)
        : storage_((runtime.services().*create)(id.ordinal, id.flags, id.owner, id.name, 0)) {
        runtime.RegisterVariableAccessor(this);
    }

    Storage& storage() const { return *storage_; }
    auto* Current() const { return cached_ ? cached_ : Fetch(); }

private:
    static constexpr bool kIsArray = std::is_same_v<Storage, SeriesArray>;
    using Pointer = std::conditional_t<kIsArray, ArrayElements*, void*>;

    Pointer Fetch() const {
        if constexpr (kIsArray) {
            return storage_->ElementsAt(kThisBar);
        } else {
            return storage_->ValueAt(kThisBar);
        }
    }

    Storage* storage_;
    Pointer cached_ = nullptr;
};

// Picks between two slots, which have different types, by the type of a variable.
template <class Value>
constexpr auto NumberOr(auto for_numbers, auto for_others) {
    if constexpr (std::is_same_v<Value, double>) {
        return for_numbers;
    } else {
        return for_others;
    }
}

// A number or a text that the host keeps and carries from bar to bar.
template <class Value>
class SeriesAccessor : public VariableAccessor<SeriesVariable> {
    static_assert(!std::is_same_v<Value, Boolean>);

public:
    SeriesAccessor(StudyRuntime& runtime, const VariableIdentity& id)
        : VariableAccessor(
              runtime, id,
              NumberOr<Value>(&HostServices::CreateNumberSeries, &HostServices::CreateTextSeries)) {
    }

    Value& operator*() { return ValueIn<Value>(Current()); }
    Value* operator->() { return &**this; }
    void SetInitialValue(ValueExpression* expression) { storage().SetInitialValue(expression); }
    VariableHandle& GetVariableHandle() { return *storage().GetVariableHandle(); }
};

// A host-kept array of numbers or true/false values, used as a history of two bars.
template <class Value>
class HistoryAccessor : public VariableAccessor<SeriesArray> {
    static_assert(!std::is_same_v<Value, StudyText>);

public:
    HistoryAccessor(StudyRuntime& runtime, const VariableIdentity& id)
        : VariableAccessor(runtime, id,
                           NumberOr<Value>(&HostServices::CreateNumberArray,
                                           &HostServices::CreateBooleanArray)) {}

    Value& now() { return ValueIn<Value>(Current()->Element(0)); }
    Value& before() { return ValueIn<Value>(Current()->Element(1)); }
    void SetShape(ArrayShape& shape) { storage().SetShape(&shape); }
};

}  // namespace fsd
