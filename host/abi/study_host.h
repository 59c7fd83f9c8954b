// The host as `Create` hands it to a study. Every object that it gives out stays the host's.
#pragma once

#include <cstddef>

#include "host/abi/host_function_library.h"
#include "host/abi/host_storage.h"
#include "host/abi/position_history.h"
#include "host/abi/slot.h"

namespace fsd {

// Memory for study objects and their expressions.
union HostAllocator {
    Slot<0, void*(size_t size)> Allocate;
    // Takes null too.
    Slot<1, void(void* block)> Free;
};

// One binding of a function by name. Its slots are those of the same numbers in `FunctionStudy`.
union FunctionCall {
    Slot<7, ValueExpression**(uint32_t index)> ArgumentSlot;
    Slot<16, ExpressionInfo*(uint32_t index)> GetArgumentInfo;
    // These two may give null.
    Slot<17, ExpressionInfo*()> OffsetInfo;
    Slot<18, ExpressionInfo*()> BarInfo;
    Slot<19, void*(double bars_ago)> EvaluateAt;
};

// The expression behind one of a strategy's inputs.
using InputProvider = ValueExpression;

template <class Storage>
using CreateVariable = Storage*(int32_t ordinal, StudyFlags, StudyHandle owner, const char* name,
                                int32_t always_zero);
// The host keeps the handle and resets the variable through it.
using RegisterVariable = void(VariableHandle*, int32_t ordinal, StudyFlags, StudyHandle owner,
                              const char* name);

// Never kept: fetched anew for each use, and so is the allocator.
union HostServices {
    Slot<0, CreateVariable<SeriesVariable>> CreateNumberSeries;
    Slot<2, CreateVariable<SeriesVariable>> CreateTextSeries;
    Slot<3, CreateVariable<SeriesArray>> CreateNumberArray;
    Slot<4, CreateVariable<SeriesArray>> CreateBooleanArray;
    Slot<6, RegisterVariable> RegisterNumberVariable;
    Slot<7, RegisterVariable> RegisterBooleanVariable;
    Slot<8, RegisterVariable> RegisterTextVariable;
    Slot<15, ResultSeries*(int32_t always_one, StudyHandle, CreationContext, StudyFlags)>
        CreateResultSeries;
    Slot<19, void(FunctionCall*, int32_t mode)> ConfigureCall;
    Slot<20, HostAllocator*()> GetAllocator;
    Slot<21, InputProvider*(const char* name)> FindNumberInput;
    Slot<23, InputProvider*(const char* name)> FindTextInput;
};

union StudyHost {
    Slot<13, HostFunctionLibrary*()> GetFunctionLibrary;
    Slot<15, PositionHistory*()> GetPositionHistory;
    Slot<16, FunctionCall*(const char* name, StudyHandle owner, StudyFlags)> BindFunction;
    // Leads to the index of the current bar, counted from 0. Good for the study's whole life.
    Slot<21, int32_t**()> HostBarIndexRef;
    Slot<238, HostServices*()> GetServices;
    Slot<251, BarSeriesFactory*()> GetBarSeriesFactory;

    Slot<33, const char*(int32_t data_stream)> InstrumentName;
    Slot<45, HostTime(int32_t data_stream)> FirstSessionCloseTime;
    Slot<47, HostTime(int32_t data_stream)> SecondSessionCloseTime;
    // These three speak of the current bar.
    Slot<53, HostTime(int32_t data_stream)> BarSessionOpenTime;
    Slot<246, bool(int32_t data_stream)> DataBarFlag;
    Slot<294, SerialDateTime(int32_t data_stream)> DateTimeOfBar;

    // Their product is the strategy's position: positive long, negative short.
    Slot<64, double()> PositionFactorA;
    Slot<66, double()> PositionFactorB;
    Slot<118, double(double positions_ago)> ExitPriceOfPosition;
    Slot<289, SerialDateTime(double positions_ago)> ExitDateTimeOfPosition;

    // Around an argument that is computed for an earlier bar.
    Slot<236, void(double bars_ago)> BeginOffsetEvaluation;
    Slot<237, void()> EndOffsetEvaluation;
    // Around each evaluation of a function study. `bar_number` counts from 1; 0 is the current bar.
    Slot<240, void(int32_t always_one, StudyHandle, double bars_ago, int32_t bar_number)>
        BeginFunctionEvaluation;
    Slot<241, void()> EndFunctionEvaluation;
};

}  // namespace fsd
