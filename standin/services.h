#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/abi/study_host.h"
#include "standin/host_object.h"
#include "standin/storage.h"

namespace fsd::standin {

// The stand-in's `HostAllocator`.
class Allocator : public HostObject<Allocator, HostAllocator> {
public:
    static Table Slots();

    BlockLedger& ledger() { return ledger_; }

private:
    BlockLedger ledger_{"HostAllocator"};
};

// An input of the strategy. A constant may be cached by the study; a computed one may not.
template <class Value>
class HostInput final : public Expression<> {
public:
    void Set(const auto& value, ExpressionKind kind) {
        value_ = value;
        kind_ = kind;
    }

    void* EvaluateAt(double) override { return &value_; }
    bool IsConstant() override { return kind_ == ExpressionKind::kConstant; }
    ExpressionKind KindCode() override { return kind_; }

private:
    Value value_{};
    ExpressionKind kind_ = ExpressionKind::kConstant;
};

// The stand-in's `HostServices`, and everything that it holds for the studies.
class Services : public HostObject<Services, HostServices> {
public:
    static Table Slots();

    explicit Services(Allocator& allocator) : allocator_(allocator) {}

    // An input must exist before a study looks for it.
    HostInput<double>& NumberInput(const std::string& name) { return number_inputs_[name]; }
    HostInput<StudyText>& TextInput(const std::string& name) { return text_inputs_[name]; }

    // Gives every variable its initial value and forgets every result.
    void Reset();
    void MoveStorage();

private:
    template <class Kept>
    auto* Keep();

    Allocator& allocator_;
    std::map<std::string, HostInput<double>> number_inputs_;
    std::map<std::string, HostInput<StudyText>> text_inputs_;
    std::vector<std::unique_ptr<Storage>> storage_;
    std::vector<VariableHandle*> simple_variables_;
};

}  // namespace fsd::standin
