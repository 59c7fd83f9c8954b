// What the host stores for a study. All of it is the host's: no plug-in frees any. An address that
// these objects return is good until the host next calls `RefreshCaches`.
#pragma once

#include "host/abi/expression.h"
#include "host/abi/slot.h"
#include "host/abi/study.h"
#include "host/abi/values.h"

namespace fsd {

enum BarField : int32_t { BarFieldOpen = 0, BarFieldClose = 3, BarFieldDate = 6, BarFieldTime = 7 };

// The chart that a study is applied to, as opposed to further data streams beside it.
inline constexpr int32_t kOwnDataStream = 0;

// One field of the chart's bars.
union BarSeries {
    Slot<1, const double*(double bars_ago)> ValueAt;
};

union BarSeriesProvider {
    Slot<0, BarSeries*(int32_t data_stream)> SeriesOf;
};

union BarSeriesFactory {
    Slot<0, BarSeriesProvider*(int32_t field)> ProviderOfField;
};

// A number or a text that the host carries from bar to bar until the study writes it again.
union SeriesVariable {
    // The expression stays the study's.
    Slot<0, void(ValueExpression*)> SetInitialValue;
    Slot<1, void*(double bars_ago)> ValueAt;
    Slot<2, VariableHandle*()> GetVariableHandle;
};

union ArrayElements {
    Slot<0, void*(double index)> Element;
};

// An array of numbers or of true/false values, carried from bar to bar in the same way.
union SeriesArray {
    Slot<0, void(ArrayShape*)> SetShape;
    Slot<1, ArrayElements*(double bars_ago)> ElementsAt;
};

// A function's answers, one for each bar. A bar starts with the answer of the bar before.
union ResultSeries {
    Slot<0, Boolean*(double bars_ago)> ValueAt;
    // Makes the bar current; true when it has still to be computed.
    Slot<2, bool(int32_t bar_index)> MoveToBar;
    Slot<3, RelayWord(RelayWord, RelayWord, RelayWord)> RelayC;
    Slot<4, RelayWord(bool)> RelayD;
    Slot<5, void(InputBinding** first, int32_t count)> SetArgumentBindings;
    Slot<6, bool()> IsConstant;
    Slot<7, RelayWord(RelayWord, RelayWord, RelayWord)> RelayA;
    Slot<8, RelayWord(RelayWord, RelayWord, RelayWord)> RelayB;
};

}  // namespace fsd
