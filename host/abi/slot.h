// Calling the host by slot number.
//
// A host object is one pointer to a table of functions, and each function takes the object as its
// first argument. An object's contract is written as a union of `Slot`s: every member of a union
// lies at the object's own address, so `object->Operation(x)` calls `table[number](object, x)`.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace fsd {

static_assert(sizeof(void*) == 8, "the host is a 64-bit program");

// One entry of a table, whatever its signature.
using SlotEntry = void (*)();

// The function in entry `number` of the table that `object` begins with.
template <class Function>
Function* FunctionInSlot(const void* object, int number) {
    const SlotEntry* table;
    std::memcpy(&table, object, sizeof table);
    return reinterpret_cast<Function*>(table[number]);
}

template <int Number, class Signature>
class Slot;

// Any byte but 0 that the host returns is true, and a null text is the empty text. A text stays
// the host's and must be copied before the next call.
template <int Number, class Result, class... Arguments>
class Slot<Number, Result(Arguments...)> {
public:
    using RawResult = std::conditional_t<std::is_same_v<Result, bool>, uint8_t, Result>;
    using Function = RawResult(void* object, Arguments...);

    Result operator()(Arguments... arguments) {
        Function* const function = FunctionInSlot<Function>(this, Number);
        if constexpr (std::is_same_v<Result, const char*>) {
            const char* const text = function(this, arguments...);
            return text ? text : "";
        } else {
            return static_cast<Result>(function(this, arguments...));
        }
    }
};

// A count followed by that many doubles. A variadic call also suits a host that declares the
// operation with fixed arguments.
template <int Number>
class Slot<Number, double(int32_t, ...)> {
public:
    using Function = double(void* object, int32_t count, ...);

    double operator()(std::same_as<double> auto... values) {
        return FunctionInSlot<Function>(this, Number)(this, int32_t{sizeof...(values)}, values...);
    }
};

// For whoever plays the host: `function` as the table entry of a slot.
template <class SlotType>
SlotEntry EntryFor(typename SlotType::Function* function) {
    return reinterpret_cast<SlotEntry>(function);
}

// For whoever plays the host: an object that begins with a pointer to its table, as `Contract`.
template <class Contract>
Contract* SeenAs(void* object) {
    return static_cast<Contract*>(object);
}

}  // namespace fsd
