// Declaring a study's variables, each with its name and its initial value, if any, on one line:
//
//     VariableTable table{runtime, owner};
//     VariableGroup group{table, kLeadingVariableFlags};
//     Series<double> prevday{group, "prevday", 0};
//
// A variable's ordinal is its place among the declarations.
#pragma once

#include <optional>
#include <type_traits>

#include "host/chain.h"
#include "host/declared_shape.h"
#include "host/expressions.h"
#include "host/variables.h"

namespace fsd {

// OR-ed into the flags of a study's first variables, and of those that follow them. What they mean
// is the host's affair.
inline constexpr StudyFlags kLeadingVariableFlags = 0x11;
inline constexpr StudyFlags kTrailingVariableFlags = 0x21;

class VariableTable {
public:
    class Row : public Chain<Row>::Link {
    public:
        // Hands over this variable's initial value, then those of the rows below.
        virtual void WireFromHere() = 0;

    protected:
        explicit Row(VariableTable& table) : Link(table.rows_) {}
        ~Row() = default;
    };

    VariableTable(StudyRuntime& runtime, StudyHandle owner) : runtime_(runtime), owner_(owner) {}

    // Must be the last thing that `WireExpressions` does: the shapes of arrays end with this call.
    void WireInitialValues() {
        if (rows_.first()) rows_.first()->WireFromHere();
    }

    StudyRuntime& runtime() const { return runtime_; }
    VariableIdentity NextIdentity(StudyFlags flags, const char* name) {
        return {next_ordinal_++, runtime_.flags() | flags, owner_, name};
    }

private:
    StudyRuntime& runtime_;
    StudyHandle owner_;
    int32_t next_ordinal_ = 0;
    Chain<Row> rows_;
};

// Variables of one table that share their flags.
struct VariableGroup {
    VariableTable& table;
    StudyFlags flags;
};

template <template <class> class Storage, class Value>
class Declared final : public Storage<Value>, private VariableTable::Row {
public:
    using Literal = std::conditional_t<std::is_same_v<Value, StudyText>, const char*, Value>;

    Declared(const VariableGroup& group, const char* name, std::optional<Literal> initial = {})
        : Storage<Value>(group.table.runtime(), group.table.NextIdentity(group.flags, name)),
          Row(group.table),
          runtime_(group.table.runtime()),
          initial_(initial) {}

private:
    static constexpr int32_t kHistoryUpperBound = 2;

    void WireFromHere() override {
        // The host may read a shape until the wiring is over, so the rows below are wired from
        // inside this frame.
        std::optional<DeclaredShape> shape;
        if (initial_) {
            ValueExpression* const constant =
                runtime_.owned_expressions().template Make<ConstantExpression<Value>>(*initial_);
            if constexpr (std::is_same_v<Storage<Value>, HistoryAccessor<Value>>) {
                const auto upper_bounds = {kHistoryUpperBound};
                this->SetShape(shape.emplace(constant, upper_bounds));
            } else {
                this->SetInitialValue(constant);
            }
        }
        if (next()) next()->WireFromHere();
    }

    StudyRuntime& runtime_;
    std::optional<Literal> initial_;
};

template <class Value>
using Simple = Declared<SimpleVariable, Value>;
template <class Value>
using Series = Declared<SeriesAccessor, Value>;
// A history gets its shape with its initial value, so it must have one.
template <class Value>
using History = Declared<HistoryAccessor, Value>;

}  // namespace fsd
