#pragma once

#include <type_traits>

#include "host/abi/study.h"
#include "host/abi/study_text.h"
#include "host/study_runtime.h"

namespace fsd {

// A number or a text that a study is given. It cannot be read before the first `RefreshCaches`.
template <class Value>
class Input final : public InputBinding {
public:
    // An argument of a function: the caller stores the provider.
    explicit Input(StudyRuntime& runtime) { runtime.RegisterInputBinding(this); }

    // An input of a strategy: the host has the provider under this name.
    Input(StudyRuntime& runtime, const char* name) : Input(runtime) {
        if constexpr (std::is_same_v<Value, StudyText>) {
            provider_ = runtime.services().FindTextInput(name);
        } else {
            provider_ = runtime.services().FindNumberInput(name);
        }
    }
    Input(const Input&) = delete;

    // Good until the input is read again.
    const Value& At(double bars_ago) const {
        return is_constant_ ? cached_ : ValueIn<Value>(current_->EvaluateAt(bars_ago + offset_));
    }
    const Value& operator*() const { return At(kThisBar); }

    void Refresh(bool fill) override {
        is_constant_ = false;
        current_ = provider_->CurrentExpression();
        offset_ = 0;
        if (!fill) return;
        if (CurrentIs(ExpressionKind::kStored)) current_ = current_->Unwrap(&offset_);
        if (CurrentIs(ExpressionKind::kConstant)) {
            cached_ = ValueIn<Value>(current_->EvaluateAt(kThisBar));
            is_constant_ = true;
        }
    }
    ValueExpression** ProviderSlot() override { return &provider_; }
    ExpressionInfo* ProviderInfo() override { return InfoOf(provider_); }
    void BeforeBar(int32_t bar_index) override {
        if (current_) current_->BeforeBar(bar_index);
    }
    void AfterBar() override {
        if (current_) current_->AfterBar();
    }

private:
    bool CurrentIs(ExpressionKind kind) const { return InfoOf(current_)->KindCode() == kind; }

    ValueExpression* current_ = nullptr;
    double offset_ = 0;
    ValueExpression* provider_ = nullptr;
    bool is_constant_ = false;
    Value cached_{};
};

}  // namespace fsd
