#pragma once

#include "host/abi/slot.h"
#include "host/abi/values.h"

namespace fsd {

// Positions are counted backwards: the open one, then the one closed last.
inline constexpr double kCurrentPosition = 0;
inline constexpr double kPriorPosition = 1;

// The kind code of a fill at the close of a bar. It shows in the position only on the next bar.
inline constexpr double kFilledAtClose = 4;

// The trades of the strategy's positions. Good for a study's whole life. `trade` runs from 0 to
// the count less one, and a trade made on a bar carries exactly that bar's date-time.
union PositionHistory {
    Slot<33, double(double ago)> TradeCountOfPosition;
    // Always positive; IsLongTrade gives the side.
    Slot<34, double(double ago, double trade)> QuantityOfTrade;
    Slot<38, double(double ago, double trade)> EntryPriceOfTrade;
    Slot<40, double(double ago, double trade)> EntryKindOfTrade;
    Slot<41, SerialDateTime(double ago, double trade)> EntryDateTimeOfTrade;
    Slot<43, double(double ago, double trade)> ExitPriceOfTrade;
    Slot<45, double(double ago, double trade)> ExitKindOfTrade;
    Slot<46, SerialDateTime(double ago, double trade)> ExitDateTimeOfTrade;
    Slot<47, bool(double ago, double trade)> IsLongTrade;
};

}  // namespace fsd
