#pragma once

#include "host/abi/slot.h"
#include "host/abi/values.h"

namespace fsd {

// The host's arithmetic, calendar, formatting and file operations. Good for a study's whole life.
union HostFunctionLibrary {
    // Neither tells the caller whether it worked.
    Slot<5, void(const char* path)> RemoveFile;
    Slot<6, void(const char* path, const char* text)> AppendTextToFile;

    Slot<9, double(int32_t count, ...)> ListMinimum;
    Slot<22, double(double)> WholeNumberValue;
    Slot<36, double(double)> AbsoluteValue;

    Slot<38, SerialDateTime(int32_t date)> HostDateToSerial;
    Slot<47, double(int32_t date)> MonthOfDate;
    Slot<48, double(int32_t date)> DayInMonthOfDate;
    // 0 is Sunday and 6 is Saturday.
    Slot<49, double(int32_t date)> WeekdayOfDate;
    Slot<223, SerialDateTime(int32_t time)> HostTimeToSerial;
    Slot<228, int32_t(SerialDateTime)> SerialToHostTime;

    Slot<60, const char*(const char* format, SerialDateTime)> FormatDateText;
    Slot<61, const char*(const char* format, SerialDateTime)> FormatTimeText;
    Slot<71, const char*(double value, int32_t decimals)> NumberToText;
    Slot<75, const char*(const char* text, int32_t count)> RightText;
    Slot<81, const char*()> LineTerminator;
};

}  // namespace fsd
