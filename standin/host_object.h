// The host's side of host/abi/slot.h: objects that a plug-in can call by slot number.
#pragma once

#include <array>
#include <cstdarg>

#include "host/abi/slot.h"
#include "standin/runner/runner_state.h"

namespace fsd::standin {

// A table in which every slot that is not served raises a `HostError` that names it.
class SlotTable {
public:
    static constexpr int kSize = 320;

    explicit SlotTable(const char* name);

    const char* name() const { return name_; }
    const SlotEntry* entries() const { return entries_.data(); }

protected:
    const char* name_;
    std::array<SlotEntry, kSize> entries_;
};

// What the pointer that a plug-in holds points to.
struct ObjectHead {
    const SlotEntry* entries;
    const char* name;
};

// The base of a class `Self` that serves `Contract`. `Self::Slots()` gives its table.
template <class Self, class Contract>
class HostObject : ObjectHead {
public:
    HostObject(const HostObject&) = delete;

    Contract* face() { return SeenAs<Contract>(static_cast<ObjectHead*>(this)); }

protected:
    HostObject() : ObjectHead{SharedTable().entries(), SharedTable().name()} {}

    class Table : public SlotTable {
    public:
        using SlotTable::SlotTable;

        // `Handler` is a lambda without captures that takes `Self&`, then the slot's arguments.
        template <int Number, class Result, class... Arguments, class Handler>
        Table& Serve(Slot<Number, Result(Arguments...)> Contract::*, Handler) {
            using Served = Slot<Number, Result(Arguments...)>;
            return Set<Number>(EntryFor<Served>(
                [](void* object, Arguments... arguments) ->
                typename Served::RawResult { return Handler{}(Enter(object), arguments...); }));
        }

        // Here the handler takes `Self&`, the count and a `va_list`.
        template <int Number, class Handler>
        Table& Serve(Slot<Number, double(int32_t, ...)> Contract::*, Handler) {
            using Served = Slot<Number, double(int32_t, ...)>;
            return Set<Number>(EntryFor<Served>(&CallWithList<Handler>));
        }

    private:
        template <int Number>
        Table& Set(SlotEntry entry) {
            std::get<Number>(entries_) = entry;
            return *this;
        }

        template <class Handler>
        static double CallWithList(void* object, int32_t count, ...) {
            Self& self = Enter(object);
            va_list values;
            va_start(values, count);
            const double result = Handler{}(self, count, values);
            va_end(values);
            return result;
        }
    };

private:
    static const Table& SharedTable() {
        static const Table table = Self::Slots();
        return table;
    }

    static Self& Enter(void* object) {
        static CallMeter& meter = StandInRunnerState().meter;
        meter.Count();
        return static_cast<Self&>(static_cast<HostObject&>(*static_cast<ObjectHead*>(object)));
    }
};

}  // namespace fsd::standin
