// The values that the stand-in keeps for the studies.
#pragma once

#include <memory>
#include <vector>

#include "host/abi/host_storage.h"
#include "host/abi/study_text.h"
#include "standin/host_error.h"
#include "standin/host_object.h"

namespace fsd::standin {

class Storage {
public:
    virtual ~Storage() = default;
    // Back to how it is before the first bar.
    virtual void Reset() = 0;
    // Puts the values at new addresses and frees the old ones.
    virtual void Move() = 0;
};

// The values of a variable on the current bar. They stay where they are from bar to bar, which
// carries them forward. No plug-in looks further back, so nothing older is kept.
template <class Value>
class VariableStorage : public Storage {
public:
    void Reset() override {
        for (Value& value : values_) {
            value = initial_ ? ValueIn<Value>(initial_->EvaluateAt(0)) : Value{};
        }
    }
    void Move() override { values_ = std::vector<Value>(values_); }

protected:
    explicit VariableStorage(size_t count) : values_(count) {}

    static void RequireCurrentBar(double bars_ago) {
        if (bars_ago != 0)
            throw HostError("the stand-in host keeps no earlier values of variables");
    }

    std::vector<Value> values_;
    ValueExpression* initial_ = nullptr;
};

template <class Value>
class HostSeries final : public HostObject<HostSeries<Value>, SeriesVariable>,
                         public VariableStorage<Value>,
                         private Expression<>,
                         private VariableHandle {
public:
    HostSeries() : VariableStorage<Value>(1) {}

    static auto Slots() {
        return typename HostSeries::Table("SeriesVariable")
            .Serve(&SeriesVariable::SetInitialValue,
                   [](auto& self, ValueExpression* initial) { self.initial_ = initial; })
            .Serve(&SeriesVariable::ValueAt,
                   [](auto& self, double bars_ago) { return self.EvaluateAt(bars_ago); })
            .Serve(&SeriesVariable::GetVariableHandle,
                   [](auto& self) -> VariableHandle* { return &self; });
    }

private:
    void* EvaluateAt(double bars_ago) override {
        this->RequireCurrentBar(bars_ago);
        return this->values_.data();
    }
    bool IsConstant() override { return false; }
    ExpressionKind KindCode() override { return ExpressionKind::kStored; }

    void ResetToInitialValue() override { this->Reset(); }
    ValueExpression* AsValueExpression() override {
        StandInRunnerState().meter.Count();
        return this;
    }
};

template <class Value>
class HostArray final : public HostObject<HostArray<Value>, SeriesArray>,
                        public VariableStorage<Value> {
public:
    HostArray() : VariableStorage<Value>(0) {}

    static auto Slots() {
        return typename HostArray::Table("SeriesArray")
            .Serve(&SeriesArray::SetShape,
                   [](auto& self, ArrayShape* shape) {
                       self.values_.resize(shape->CumulativeCounts()[0]);
                       self.initial_ = shape->FillExpression();
                   })
            .Serve(&SeriesArray::ElementsAt, [](auto& self, double bars_ago) {
                self.RequireCurrentBar(bars_ago);
                return self.elements_->face();
            });
    }

    void Move() override {
        VariableStorage<Value>::Move();
        elements_ = std::make_unique<Elements>(this->values_);
    }

private:
    class Elements : public HostObject<Elements, ArrayElements> {
    public:
        explicit Elements(std::vector<Value>& values) : values_(values) {}

        static auto Slots() {
            return typename Elements::Table("ArrayElements")
                .Serve(&ArrayElements::Element, [](auto& self, double index) {
                    return &self.values_.at(static_cast<int32_t>(index));
                });
        }

    private:
        std::vector<Value>& values_;
    };

    std::unique_ptr<Elements> elements_ = std::make_unique<Elements>(this->values_);
};

// A function's answers so far. A bar is due the first time that it is moved to.
class HostResults final : public HostObject<HostResults, ResultSeries>, public Storage {
public:
    static Table Slots();

    void Reset() override { answers_.clear(); }
    void Move() override { answers_ = std::vector<Boolean>(answers_); }

private:
    bool MoveToBar(size_t bar_index);
    Boolean* ValueAt(double bars_ago);

    std::vector<Boolean> answers_;
    size_t current_ = 0;
};

}  // namespace fsd::standin
