// What the host calls in a plug-in. The rules for these interfaces are in expression.h.
//
// A study's life: `Create`; `WireExpressions`, once; `RefreshCaches`, before the first bar and
// whenever host storage has moved; the bars; `Destroy`. Calls into one study never overlap.
#pragma once

#include <cstdint>

#include "host/abi/expression.h"
#include "host/abi/values.h"

namespace fsd {

union StudyHost;

// The three exports of a plug-in. `Create` gives null when the host has no memory for the study.
using VersionFunction = int32_t();
using CreateFunction = StudyHandle(StudyHost* host, CreationContext context, StudyFlags flags);
using DestroyFunction = void(StudyHost* host, StudyHandle study);

// An integer or a pointer that a relay passes on unread.
using RelayWord = uintptr_t;

// Something in a study that caches what it got from the host.
class Refreshable {
public:
    // Fetches the cache anew, or drops it when `fill` is false.
    /* 0 */ virtual void Refresh(bool fill) = 0;

protected:
    ~Refreshable() = default;
};

// An input of a strategy or an argument of a function.
class InputBinding : public Refreshable {
public:
    // Where the expression that provides the value is stored, before the next `Refresh`.
    /* 1 */ virtual ValueExpression** ProviderSlot() = 0;
    // Null while there is no provider.
    /* 2 */ virtual ExpressionInfo* ProviderInfo() = 0;
    /* 3 */ virtual void BeforeBar(int32_t bar_index) = 0;
    /* 4 */ virtual void AfterBar() = 0;

protected:
    ~InputBinding() = default;
};

// A study's `StudyRuntime`. What is registered must live as long as the study.
class RuntimeInterface {
public:
    /* 0 */ virtual void RegisterInputBinding(InputBinding* binding) = 0;
    /* 1 */ virtual void RegisterBarSeriesAccessor(Refreshable* accessor) = 0;
    /* 2 */ virtual void RegisterVariableAccessor(Refreshable* accessor) = 0;
    /* 3 */ virtual Boolean* CacheValidAddress() = 0;
    /* 4 */ virtual StudyHost* GetHost() = 0;
    /* 5 */ virtual double* ToleranceAddress() = 0;
    /* 6 */ virtual StudyHost* GetContextHost() = 0;

protected:
    ~RuntimeInterface() = default;
};

class RuntimeContext {
public:
    /* 0 */ virtual double* ToleranceAddress() = 0;
    /* 1 */ virtual StudyHost* GetContextHost() = 0;

protected:
    ~RuntimeContext() = default;
};

class StrategyStudy {
public:
    /* 0 */ virtual void Ignored0() {}
    /* 1 */ virtual void Ignored1() {}
    /* 2 */ virtual void Ignored2() {}
    /* 3 */ virtual void Ignored3() {}
    /* 4 */ virtual void WireExpressions() = 0;
    /* 5 */ virtual void RefreshCaches() = 0;
    /* 6 */ virtual void ReservedHook() = 0;
    /* 7 */ virtual void ComputeBar() = 0;
    /* 8 */ virtual bool GetPropertyFlag() = 0;
    /* 9 */ virtual void Ignored9() {}

protected:
    ~StrategyStudy() = default;
};

// A true/false function that other studies call by name.
class FunctionStudy {
public:
    // The relays pass their arguments to the `ResultSeries`, and its answer back.
    /*  0 */ virtual RelayWord ResultRelayA(RelayWord, RelayWord, RelayWord) = 0;
    /*  1 */ virtual RelayWord ResultRelayB(RelayWord, RelayWord, RelayWord) = 0;
    /*  2 */ virtual void Ignored2() {}
    // Where the host may store which bar to evaluate (from 1; 0 is its current bar) and an offset
    // in bars. An expression takes the place of the plain field, and stays the host's.
    /*  3 */ virtual ValueExpression** BarExpressionSlot() = 0;
    /*  4 */ virtual ValueExpression** OffsetExpressionSlot() = 0;
    /*  5 */ virtual int32_t* BarNumberField() = 0;
    /*  6 */ virtual double* OffsetField() = 0;
    // An index beyond the arguments is a range error.
    /*  7 */ virtual ValueExpression** ArgumentSlot(uint32_t index) = 0;
    /*  8 */ virtual void WireExpressions() = 0;
    /*  9 */ virtual void ReservedHook() = 0;
    /* 10 */ virtual RelayWord ResultRelayC(RelayWord, RelayWord, RelayWord) = 0;
    /* 11 */ virtual void RefreshCaches(bool fill) = 0;
    /* 12 */ virtual RelayWord ResultRelayD(bool) = 0;
    /* 13 */ virtual void ComputeBar() = 0;
    // Computes the bar whether or not it has been computed before.
    /* 14 */ virtual void ComputeAtBar(int32_t bar_index) = 0;
    /* 15 */ virtual void Ignored15() {}
    // Each of these three is null while no expression is stored.
    /* 16 */ virtual ExpressionInfo* GetArgumentInfo(uint32_t index) = 0;
    /* 17 */ virtual ExpressionInfo* OffsetInfo() = 0;
    /* 18 */ virtual ExpressionInfo* BarInfo() = 0;
    // Computes the bar if the host says that it is due. Gives the address of a `Boolean`.
    /* 19 */ virtual void* EvaluateAt(double bars_ago) = 0;
    /* 20 */ virtual ValueExpression* AsValueExpression() = 0;
    /* 21 */ virtual RuntimeInterface* GetRuntime() = 0;
    /* 22 */ virtual bool IsConstant() = 0;
    /* 23 */ virtual ExpressionKind KindCode() = 0;
    /* 24 */ virtual void* EvaluateAsExpression(double bars_ago) = 0;

protected:
    ~FunctionStudy() = default;
};

}  // namespace fsd
