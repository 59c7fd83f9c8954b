// Expressions: how values pass between a study and the host, in both directions.
//
// Here and in study.h, the place of a virtual function in its class is its slot number. That holds
// under every compiler only while an interface has no virtual destructor and no overloads, and
// declares every slot itself.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fsd {

enum class ExpressionKind : int32_t { kComputed = 0, kStored = 1, kConstant = 2 };

class ValueExpression {
public:
    // The address of the value; good at least until this expression is evaluated again.
    /* 0 */ virtual void* EvaluateAt(double bars_ago) = 0;
    // The expression that stands behind this one.
    /* 1 */ virtual ValueExpression* CurrentExpression() = 0;
    // The stored value that this refers to. Adds the bars-ago that it removes to `offset`.
    /* 2 */ virtual ValueExpression* Unwrap(double* offset) = 0;
    /* 3 */ virtual void* ExpressionLink() = 0;
    // Announced around a function study's calculation of a bar.
    /* 4 */ virtual void BeforeBar(int32_t bar_index) = 0;
    /* 5 */ virtual void AfterBar() = 0;

protected:
    ~ValueExpression() = default;
};

class ExpressionInfo {
public:
    /* 0 */ virtual bool IsConstant() = 0;
    /* 1 */ virtual ExpressionKind KindCode() = 0;
    // Records an expression on whose constancy this one depends. It stays the caller's.
    /* 2 */ virtual void AddDependency(ExpressionInfo* dependency) = 0;
    // Says whether the caller treats this expression as constant.
    /* 3 */ virtual void MarkConstant(bool constant) = 0;

protected:
    ~ExpressionInfo() = default;
};

// In every expression, ours or the host's, `ExpressionInfo` lies one pointer after
// `ValueExpression`. Null gives null.
inline ExpressionInfo* InfoOf(ValueExpression* expression) {
    if (!expression) return nullptr;
    return reinterpret_cast<ExpressionInfo*>(reinterpret_cast<std::byte*>(expression) +
                                             sizeof(void*));
}

// The base of every expression: the two faces side by side, then the link. Its answers are those
// of an expression that stands for itself and takes no notice of what it is told.
template <class ValueFace = ValueExpression>
class Expression : public ValueFace, public ExpressionInfo {
public:
    ValueExpression* CurrentExpression() override { return this; }
    ValueExpression* Unwrap(double*) override { return this; }
    void* ExpressionLink() override { return link_; }
    void BeforeBar(int32_t) override {}
    void AfterBar() override {}
    void AddDependency(ExpressionInfo*) override {}
    void MarkConstant(bool) override {}

protected:
    Expression() {
        static_assert(sizeof(ValueFace) == sizeof(void*) && sizeof(Expression) == 3 * sizeof(void*),
                      "InfoOf relies on nothing lying between the two faces");
    }
    // The other side holds an expression by its address.
    Expression(const Expression&) = delete;
    ~Expression() = default;

private:
    void* link_ = nullptr;
};

// The value face of a variable whose value lives in a study.
class StoredValue : public ValueExpression {
public:
    /* 6 */ virtual bool IsConstant() = 0;
    /* 7 */ virtual ExpressionKind KindCode() = 0;
    /* 8 */ virtual ValueExpression* AsValueExpression() = 0;
    /* 9 */ virtual void ResetToInitialValue() = 0;

protected:
    ~StoredValue() = default;
};

// A variable as the side that does not hold it sees it. Lives as long as the variable.
class VariableHandle {
public:
    /* 0 */ virtual void ResetToInitialValue() = 0;
    /* 1 */ virtual ValueExpression* AsValueExpression() = 0;

protected:
    ~VariableHandle() = default;
};

// The size and first contents of an array. Lives only until `WireExpressions` returns.
class ArrayShape {
public:
    /* 0 */ virtual ValueExpression* FillExpression() = 0;
    /* 1 */ virtual int32_t DimensionCount() = 0;
    // One count for each dimension.
    /* 2 */ virtual const int32_t* ElementCounts() = 0;
    // For each dimension, the elements in it and all later ones together; then a 1.
    /* 3 */ virtual const int32_t* CumulativeCounts() = 0;

protected:
    ~ArrayShape() = default;
};

}  // namespace fsd
