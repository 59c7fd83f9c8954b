/*
 * Fills a new slot table with entries that raise an error, which `Serve` later replaces one by
 * one. A call of an unserved slot thus ends in a message with its number and the object's name.
 */
#include "standin/host_object.h"

#include <string>
#include <utility>

#include "standin/host_error.h"

namespace fsd::standin {
namespace {

[[noreturn]] void ReportMissingSlot(void* object, int number) {
    throw HostError("a plug-in called slot " + std::to_string(number) + " of " +
                    static_cast<ObjectHead*>(object)->name + ", which the stand-in host lacks");
}

template <int... Numbers>
std::array<SlotEntry, SlotTable::kSize> MissingSlots(std::integer_sequence<int, Numbers...>) {
    // The lambda captures nothing, so its number comes from the pack: entry 7 reports slot 7.
    return {EntryFor<Slot<0, void()>>([](void* object) { ReportMissingSlot(object, Numbers); })...};
}

}  // namespace

SlotTable::SlotTable(const char* name)
    : name_(name), entries_(MissingSlots(std::make_integer_sequence<int, kSize>())) {}

}  // namespace fsd::standin
