// The values that cross the boundary. Numbers are doubles, and texts by address are `StudyText`.
#pragma once

#include <cstdint>

namespace fsd {

// (year - 1900) * 10000 + month * 100 + day: 1240228 is 28 February 2024.
using HostDate = double;
// hours * 100 + minutes: 1345 is a quarter to two.
using HostTime = double;
// Whole days, with the time of day as the fraction.
using SerialDateTime = double;

// Given to `Create` and handed back to the host; a plug-in looks into neither.
using StudyFlags = uint32_t;
using CreationContext = void*;
// The address of a study object: what `Create` returns.
using StudyHandle = void*;

// A true/false value that is handed by address. Written as 0 or 1; any byte but 0 reads as true.
class Boolean {
public:
    constexpr Boolean(bool value = false) : byte_(value) {}
    constexpr operator bool() const { return byte_ != 0; }

private:
    uint8_t byte_;
};
static_assert(sizeof(Boolean) == 1);

// The value at an address from the other side: a double, a `Boolean` or a `StudyText`.
template <class Value>
Value& ValueIn(void* address) {
    return *static_cast<Value*>(address);
}

// The host's calendar operations take dates and times as whole numbers.
constexpr int32_t Truncated(double date_or_time) { return static_cast<int32_t>(date_or_time); }

}  // namespace fsd
