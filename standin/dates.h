// The stand-in's calendar. Serial dates count the days from 30 December 1899.
#pragma once

#include <chrono>

#include "host/abi/values.h"

namespace fsd::standin {

using Moment = std::chrono::sys_seconds;

SerialDateTime ToSerial(Moment moment);
// Rounds to the nearest second.
Moment FromSerial(SerialDateTime serial);

int32_t HostDateOf(Moment moment);
int32_t HostTimeOf(Moment moment);

// Date 0, which a variable holds before it is first set, is the first serial day. Any other number
// that is no date raises a `HostError`.
std::chrono::year_month_day FromHostDate(int32_t date);
std::chrono::minutes FromHostTime(int32_t time);

std::chrono::year_month_day DayOf(Moment moment);
std::chrono::hh_mm_ss<std::chrono::seconds> ClockOf(Moment moment);

}  // namespace fsd::standin
