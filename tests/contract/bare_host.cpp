/*
 * Builds the tables of function pointers that a plug-in sees as its host. Construction loads the
 * library and wires the host object; the plug-in then reaches services, library functions, bar
 * fields and positions by calling slots of objects that earlier slots returned. A slot wired with
 * On first logs its name and arguments, then runs a handler, which reads the public fields at that
 * moment, so a test may change them between calls. Objects and variables sit in deques, because
 * the plug-in and the handlers hold plain pointers to them. TakeCalls hands the log to the test
 * and empties it.
 */
#include "tests/contract/bare_host.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <iomanip>
#include <type_traits>
#include <utility>

namespace contract {
namespace {

// Rounds because the fraction is not exact in binary: 1240313.1345 leaves roughly 0.1345, and
// plain truncation after the multiplication could give 1344 instead of 1345.
int32_t TimeOf(double moment) { return std::lround((moment - std::floor(moment)) * 10000); }

// Good for March 2024, which began on a Friday.
double Weekday(int32_t date) { return (date % 100 + 4) % 7; }

}  // namespace

// NewObject already runs in the initialiser list, which works because objects_ is declared before
// host_. Keep that order in the class.
BareHost::BareHost(const std::string& plugin, int version)
    : plugin_(FSD_PLUGINS "/" + std::to_string(version), plugin), host_(NewObject()) {
    BuildHost();
}

void* BareHost::Create() {
    return plugin_.Find<void*(void*, void*, uint32_t)>("Create")(host_, &context_, kFlags);
}

// Names are compared whole, up to the first bracket, so "f_iff" would not match a call logged as
// "f_iff[0](0)". What is left out is dropped for good and does not turn up in the next call.
Calls BareHost::TakeCalls(const Calls& leaving_out) {
    std::erase_if(calls_, [&](const std::string& call) {
        return std::ranges::count(leaving_out, call.substr(0, call.find('('))) > 0;
    });
    return std::exchange(calls_, {});
}

// The table pointer can be set only once the object has its final place, as it points into the
// object's own entries. Copying or moving an object later would leave it pointing at the old one.
// A deque keeps its elements in place when it grows at the end.
BareHost::Object* BareHost::NewObject() {
    Object& object = objects_.emplace_back(Object{.table = nullptr, .host = this});
    object.table = object.entries.data();
    return &object;
}

// Wrapping the handler in std::function deduces its result and argument types, so the parameter
// list of each lambda is also the binary signature of its slot. Changing an int32_t to a double
// there changes the contract.
template <int Slot, class Handler>
void BareHost::On(Object* object, const std::string& name, Handler handler) {
    Install<Slot>(object, name, std::function(handler));
}

template <int Slot, class Result, class... Arguments>
void BareHost::Install(Object* object, const std::string& name,
                       std::function<Result(Arguments...)> handler) {
    // The handler is stored as a std::any since each slot has its own signature. The any_cast
    // below names exactly the type stored here, or it would throw.
    object->operations[Slot] = {name, handler};
    // A plain function pointer cannot carry captures, so the slot number comes from the template
    // and everything else from the object passed as first argument. The call is noted before the
    // handler runs; handlers that rewrite calls_.back() depend on that order.
    object->entries[Slot] = reinterpret_cast<Entry>(+[](Object* self, Arguments... arguments) {
        const auto& [name, handler] = self->operations.at(Slot);
        self->host->Note(name, arguments...);
        return std::any_cast<const std::function<Result(Arguments...)>&>(handler)(arguments...);
    });
}

// Twelve digits keep a date-time whole: 1240313.1345 has eleven, and the default of six would cut
// it. The separator starts empty and becomes a comma after the first argument, and an empty
// argument list gives just "name()".
template <class... Arguments>
void BareHost::Note(const std::string& name, Arguments... arguments) {
    std::ostringstream call;
    call << std::setprecision(12) << name << '(';
    [[maybe_unused]] const char* separator = "";
    ((call << std::exchange(separator, ", "), Describe(call, arguments)), ...);
    calls_.push_back(call.str() + ')');
}

// Addresses differ from run to run, so pointers are logged by role. The number is the index in
// blocks, where the first allocation is the study itself; a pointer found nowhere becomes "*". The
// stream goes back to decimal after a hexadecimal value, as it serves the arguments that follow
// too.
template <class Argument>
void BareHost::Describe(std::ostream& out, Argument argument) const {
    if constexpr (std::is_same_v<Argument, void*>) {
        const size_t block = std::ranges::find(blocks, argument) - blocks.begin();
        if (block < blocks.size()) {
            out << (block == 0 ? "study" : "block " + std::to_string(block));
        } else {
            out << (!argument ? "null" : argument == &context_ ? "context" : "*");
        }
    } else if constexpr (std::is_same_v<Argument, uint32_t>) {
        out << "0x" << std::hex << argument << std::dec;
    } else {
        out << argument;
    }
}

// The text is kept in one shared member, so the pointer holds only until the next answer.
const char* BareHost::Answer(std::string text) { return (answer_ = std::move(text)).c_str(); }

// The value is returned by address and not copied, so it must outlive the expression. The offset
// asked for makes no difference.
void* BareHost::Constant(void* value) {
    Object* const expression = NewObject();
    On<0>(expression, "constant.EvaluateAt", [value](double) { return value; });
    On<1>(expression, "constant.CurrentExpression", [expression] { return expression; });
    // The second face starts at next_table, one pointer into the object, so these functions do not
    // receive an Object they could log through. They ignore their argument and leave no trace in
    // the log.
    static const Entry info[] = {reinterpret_cast<Entry>(+[](void*) { return true; }),
                                 reinterpret_cast<Entry>(+[](void*) -> int32_t { return 2; })};
    expression->next_table = info;
    return expression;
}

// The name goes before each slot's name, so the log tells apart several bindings registered with
// the same runtime.
void* BareHost::Binding(const std::string& name) {
    Object* const binding = NewObject();
    On<0>(binding, name + ".Refresh", [](bool) {});
    On<1>(binding, name + ".ProviderSlot", [] { return nullptr; });
    On<2>(binding, name + ".ProviderInfo", [] { return nullptr; });
    On<3>(binding, name + ".BeforeBar", [](int32_t) {});
    On<4>(binding, name + ".AfterBar", [] {});
    return binding;
}

// Handlers that capture this look up bars and positions when called, so these may still be empty
// while the host is built. Those that use bars.back() need at least one bar by the time they are
// called.
void BareHost::BuildHost() {
    Object* const factory = NewObject();
    On<0>(factory, "ProviderOfField", [this](int32_t field) { return BuildBarField(field); });

    On<13>(host_, "GetFunctionLibrary", [this] { return BuildLibrary(); });
    On<15>(host_, "GetPositionHistory", [this] { return BuildPositionHistory(); });
    On<16>(host_, "BindFunction",
           [this](const char* name, void*, uint32_t) { return BuildCall(name); });
    // The answer is the address of a pointer to the index, so the plug-in has to follow two
    // pointers to reach the 7.
    On<21>(host_, "HostBarIndexRef", [this] { return &bar_index_address_; });
    On<33>(host_, "InstrumentName", [](int32_t) -> const char* { return nullptr; });
    On<45>(host_, "FirstSessionCloseTime", [](int32_t) { return 1345.0; });
    On<47>(host_, "SecondSessionCloseTime", [](int32_t) { return 500.0; });
    On<53>(host_, "BarSessionOpenTime", [](int32_t) { return 1500.0; });
    // The two factors multiply to the position: for a position of 2 they are -2 and -1.
    On<64>(host_, "PositionFactorA", [this] { return -bars.back().position; });
    On<66>(host_, "PositionFactorB", [] { return -1.0; });
    // The last trade of the position gives its exit; a position without trades gives zeros. There
    // are two positions, so an ago of 2 or more throws.
    const auto exit_of = [this](double ago) {
        return positions.at(ago).empty() ? Leg{} : positions.at(ago).back().exit;
    };
    On<118>(host_, "ExitPriceOfPosition", [=](double ago) { return exit_of(ago).price; });
    On<236>(host_, "BeginOffsetEvaluation", [](double) {});
    On<237>(host_, "EndOffsetEvaluation", [] {});
    // The services are built once, while the handler is made, and every call returns the same
    // object. The function library, by contrast, is built anew at each request.
    On<238>(host_, "GetServices", [services = BuildServices()] { return services; });
    On<240>(host_, "BeginFunctionEvaluation", [](int32_t, void*, double, int32_t) {});
    On<241>(host_, "EndFunctionEvaluation", [] {});
    On<246>(host_, "DataBarFlag", [this](int32_t) { return bar_ends_session; });
    On<251>(host_, "GetBarSeriesFactory", [factory] { return factory; });
    On<289>(host_, "ExitDateTimeOfPosition", [=](double ago) { return exit_of(ago).moment; });
    On<294>(host_, "DateTimeOfBar", [this](int32_t) { return bars.back().moment; });
}

BareHost::Object* BareHost::BuildServices() {
    Object* const allocator = NewObject();
    On<0>(allocator, "Allocate", [this](size_t size) {
        // Replaces the line just noted, to keep the size out of the log: the tests should not
        // depend on how large the plug-in's objects are.
        calls_.back() = "Allocate()";
        return has_memory ? blocks.emplace_back(std::malloc(size)) : nullptr;
    });
    // A freed block stays in blocks, so the numbers of later blocks do not shift.
    On<1>(allocator, "Free", [](void* block) { std::free(block); });

    // Makes the handler for one kind of variable. The builder gets a reference into the deque and
    // its handlers keep it, which needs variables to grow at the end only.
    const auto create = [this](const char* type, const char* storage, auto build) {
        return [=, this](int32_t, uint32_t, void*, const char* name, int32_t) {
            return (this->*build)(variables.emplace_back(Variable{name, type, storage}));
        };
    };
    // These variables live in the plug-in, so only the handle is recorded. Created and registered
    // ones share one deque in the order of the calls, and tests find them by that index.
    const auto keep = [this](const char* type) {
        return [=, this](void* handle, int32_t, uint32_t, void*, const char* name) {
            variables.push_back({name, type, "", handle});
        };
    };
    Object* const services = NewObject();
    On<0>(services, "CreateNumberSeries", create("number", " series", &BareHost::BuildSeries));
    On<2>(services, "CreateTextSeries", create("text", " series", &BareHost::BuildSeries));
    On<3>(services, "CreateNumberArray", create("number", " array", &BareHost::BuildArray));
    On<4>(services, "CreateBooleanArray", create("boolean", " array", &BareHost::BuildArray));
    On<6>(services, "RegisterNumberVariable", keep("number"));
    On<7>(services, "RegisterBooleanVariable", keep("boolean"));
    On<8>(services, "RegisterTextVariable", keep("text"));
    On<15>(services, "CreateResultSeries",
           [this](int32_t, void*, void*, uint32_t) { return BuildResultSeries(); });
    On<19>(services, "ConfigureCall", [](void*, int32_t) {});
    On<20>(services, "GetAllocator", [allocator] { return allocator; });
    On<21>(services, "FindNumberInput", [this](const char*) { return Constant(&is_weekly_); });
    On<23>(services, "FindTextInput", [this](const char* name) {
        return Constant(std::string(name) == "strategyname" ? &name_ : &folder_);
    });
    return services;
}

// Takes a variable argument list, which On cannot wrap, so it is put into the table directly and
// notes its own call. It reads exactly two doubles whatever the count, so a caller must pass two.
double BareHost::ListMinimum(Object* library, int32_t count, ...) {
    va_list values;
    va_start(values, count);
    const double first = va_arg(values, double);
    const double second = va_arg(values, double);
    va_end(values);
    library->host->Note("ListMinimum", count, first, second);
    return std::min(first, second);
}

BareHost::Object* BareHost::BuildLibrary() {
    Object* const library = NewObject();
    On<5>(library, "RemoveFile", [](const char*) {});
    // The line of text goes to appended_lines and only the path stays in the log, so tests can
    // check the two apart.
    On<6>(library, "AppendTextToFile", [this](const char* path, const char* line) {
        calls_.back() = std::string("AppendTextToFile(") + path + ")";
        appended_lines.push_back(line);
    });
    library->entries[9] = reinterpret_cast<Entry>(&ListMinimum);
    On<22>(library, "WholeNumberValue", [](double value) { return value; });
    On<36>(library, "AbsoluteValue", [](double value) { return std::abs(value); });
    // A date is its own serial number here, so differences are right within a month: 1240314 -
    // 1240312 = 2.
    On<38>(library, "HostDateToSerial", [](int32_t date) -> double { return date; });
    On<47>(library, "MonthOfDate", [](int32_t date) -> double { return date / 100 % 100; });
    On<48>(library, "DayInMonthOfDate", [](int32_t date) -> double { return date % 100; });
    On<49>(library, "WeekdayOfDate", [](int32_t date) { return Weekday(date); });
    // The format is only logged. The answer is a short mark with the day, "d13" for 1240313.1345;
    // the time below gives "t1345".
    On<60>(library, "FormatDateText", [this](const char*, double moment) {
        return Answer("d" + std::to_string(static_cast<int>(moment) % 100));
    });
    On<61>(library, "FormatTimeText", [this](const char*, double moment) {
        return Answer("t" + std::to_string(TimeOf(moment)));
    });
    // Shows the decimals asked for as underscores: 12 with two decimals becomes "12__".
    On<71>(library, "NumberToText", [this](double value, int32_t decimals) {
        return Answer(std::to_string(std::lround(value)) + std::string(decimals, '_'));
    });
    On<75>(library, "RightText", [this](const char*, int32_t) { return Answer("t"); });
    On<81>(library, "LineTerminator", [this] { return Answer(";"); });
    On<223>(library, "HostTimeToSerial", [](int32_t time) { return time / 10000.0; });
    On<228>(library, "SerialToHostTime", [](double moment) { return TimeOf(moment); });
    return library;
}

BareHost::Object* BareHost::BuildPositionHistory() {
    // Turns a reader of one trade into a slot handler. Its two double parameters are fixed and the
    // reader decides the result type; an ago or trade out of range throws.
    const auto of_trade = [this](auto read) {
        return [=, this](double ago, double trade) { return read(positions.at(ago).at(trade)); };
    };
    Object* const history = NewObject();
    On<33>(history, "TradeCountOfPosition",
           [this](double ago) -> double { return positions.at(ago).size(); });
    On<34>(history, "QuantityOfTrade", of_trade([](Trade t) { return t.quantity; }));
    On<38>(history, "EntryPriceOfTrade", of_trade([](Trade t) { return t.entry.price; }));
    On<40>(history, "EntryKindOfTrade", of_trade([](Trade t) { return t.entry.kind; }));
    On<41>(history, "EntryDateTimeOfTrade", of_trade([](Trade t) { return t.entry.moment; }));
    On<43>(history, "ExitPriceOfTrade", of_trade([](Trade t) { return t.exit.price; }));
    On<45>(history, "ExitKindOfTrade", of_trade([](Trade t) { return t.exit.kind; }));
    On<46>(history, "ExitDateTimeOfTrade", of_trade([](Trade t) { return t.exit.moment; }));
    // The byte is all that counts of a true/false answer, and any but 0 is true.
    On<47>(history, "IsLongTrade",
           of_trade([](Trade t) -> uint32_t { return t.is_long ? 0x7702 : 0x7700; }));
    return history;
}

// Any field number gets a provider, as a study asks for many it may not read. A number missing
// from the map below throws only when a value is read.
BareHost::Object* BareHost::BuildBarField(int32_t field) {
    Object* const series = NewObject();
    On<1>(series, "bar.ValueAt", [=, this](double bars_ago) {
        // Counts back from the newest bar and stops at the oldest: with two bars, 0 ago is index
        // 1, and 5 ago gives -4, raised to 0.
        const Bar& bar = bars.at(std::max(0.0, bars.size() - 1 - bars_ago));
        const std::map<int32_t, double> fields = {
            {0, bar.open}, {3, bar.close}, {6, std::floor(bar.moment)}, {7, TimeOf(bar.moment)}};
        // All bar fields share number_, so the caller must take the value before it reads another.
        return &(number_ = fields.at(field));
    });
    Object* const provider = NewObject();
    On<0>(provider, "SeriesOf", [series](int32_t) { return series; });
    return provider;
}

BareHost::Object* BareHost::BuildResultSeries() {
    // A sum shows that all three arguments arrived, and at full width.
    const auto sum = [](intptr_t a, intptr_t b, intptr_t c) { return a + b + c; };
    Object* const results = NewObject();
    On<0>(results, "result.ValueAt", [this](double) { return &result; });
    // The answer tells the plug-in whether the bar is due; tests switch it off to see what happens
    // without the rule.
    On<2>(results, "MoveToBar", [this](int32_t) { return bar_is_due; });
    On<3>(results, "result.3", sum);
    On<4>(results, "result.4", [](bool) { return intptr_t{0}; });
    On<5>(results, "result.SetArgumentBindings", [](void*, int32_t) {});
    On<6>(results, "result.IsConstant", [] { return true; });
    On<7>(results, "result.7", sum);
    On<8>(results, "result.8", sum);
    return results;
}

// The handlers copy the name, since the reference may be to a temporary made from the plug-in's
// characters.
BareHost::Object* BareHost::BuildCall(const std::string& name) {
    Object* const call = NewObject();
    Object* const info = NewObject();
    On<3>(info, "MarkConstant", [](bool) {});
    // Only the calls without arguments have an offset and a bar to mark.
    const auto maybe_info = [=] { return name == "f_iff" ? nullptr : info; };
    On<17>(call, "OffsetInfo", maybe_info);
    On<18>(call, "BarInfo", maybe_info);

    if (name == "f_iff") {
        // The three slots start as null and the plug-in fills them through ArgumentSlot. The log
        // numbers these calls from 0 in the order they are bound.
        auto& arguments = iff_arguments.emplace_back();
        On<7>(call, "ArgumentSlot", [&arguments](int32_t index) { return &arguments.at(index); });
        On<16>(call, "GetArgumentInfo", [info](int32_t) { return info; });
        On<19>(call, "f_iff[" + std::to_string(iff_arguments.size() - 1) + "]",
               [&arguments](double) {
                   return &Evaluate<double>(arguments[Evaluate<uint8_t>(arguments[0]) ? 1 : 2]);
               });
    } else {
        // The settlement functions answer with the flag byte of the newest bar, and any other name
        // with the number of bars.
        On<19>(call, name, [=, this](double) -> void* {
            if (name == "f__tevu_isweeklysettlement") return &bars.back().is_weekly_settlement;
            if (name == "f__tevu_settlement") return &bars.back().is_monthly_settlement;
            return &(number_ = bars.size());
        });
    }
    return call;
}

// One storage place serves every offset, so a value written now is also the value of any earlier
// bar. The initial value is kept as an expression and not evaluated.
BareHost::Object* BareHost::BuildSeries(Variable& variable) {
    void* const value =
        variable.type == "text" ? static_cast<void*>(&variable.text) : &variable.numbers;
    Object* const handle = NewObject();
    On<1>(handle, "AsValueExpression", [=, this] { return Constant(value); });

    Object* const series = NewObject();
    On<0>(series, variable.name + ".SetInitialValue",
          [&variable](void* expression) { variable.initial_value = expression; });
    On<1>(series, "variable.ValueAt", [value](double) { return value; });
    On<2>(series, variable.name + ".GetVariableHandle", [handle] { return handle; });
    return series;
}

BareHost::Object* BareHost::BuildArray(Variable& variable) {
    Object* const elements = NewObject();
    // An array has three elements at most; an index beyond them throws.
    On<0>(elements, "Element", [&variable](double index) { return &variable.numbers.at(index); });

    Object* const array = NewObject();
    // Calls back into the shape while handling the call, which leaves two lines in the log:
    // SetShape, then "shape" with the numbers read from its slots.
    On<0>(array, "SetShape", [this, &variable](void* shape) {
        variable.initial_value = Call<void*>(shape, 0);
        const int32_t* const cumulative = Call<int32_t*>(shape, 3);
        Note("shape", Call<int32_t>(shape, 1), *Call<int32_t*>(shape, 2), cumulative[0],
             cumulative[1]);
    });
    On<1>(array, "ElementsAt", [elements](double) { return elements; });
    return array;
}

}  // namespace contract
