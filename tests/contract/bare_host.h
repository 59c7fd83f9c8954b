// A host made of plain tables of function pointers, which writes down every call.
//
// The plug-ins and the stand-in share host/abi/, so a wrong slot number there would pass every
// other test. This folder states the numbers and signatures a second time: it must never include
// host/.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "standin/shared_library.h"

namespace contract {

using Calls = std::vector<std::string>;
using Entry = void (*)();

template <class Result = void, class... Arguments>
Result Call(void* object, int slot, Arguments... arguments) {
    const Entry entry = (*static_cast<Entry**>(object))[slot];
    return reinterpret_cast<Result (*)(void*, Arguments...)>(entry)(object, arguments...);
}

// The face that lies one pointer further on.
inline void* NextFace(void* face) { return static_cast<void**>(face) + 1; }

template <class Value>
Value& Evaluate(void* expression) {
    return *Call<Value*>(expression, 0, 0.0);
}

// A text in the host's layout. Those that the host makes here are all short.
struct Text {
    const char* c_str() const {
        return capacity > 15 ? *reinterpret_cast<char* const*>(characters) : characters;
    }

    uint64_t unused = 0;
    char characters[16] = "";
    uint64_t length = 0;
    uint64_t capacity = 15;
};

class BareHost {
public:
    struct Variable {
        std::string name;
        // "number", "boolean" or "text"; then "", " series" or " array".
        std::string type;
        std::string storage;
        void* handle = nullptr;
        void* initial_value = nullptr;
        std::array<double, 3> numbers{};
        Text text{};
    };
    struct Leg {
        double moment = 0, price = 0, kind = 0;
    };
    struct Trade {
        bool is_long;
        double quantity;
        Leg entry, exit{};
    };
    // A date-time is the date with HHMM behind the point: 1240313.1345.
    struct Bar {
        double moment = 0, open = 0, close = 0, position = 0;
        uint8_t is_weekly_settlement = 0, is_monthly_settlement = 0;
    };

    static constexpr uint32_t kFlags = 0x4;

    explicit BareHost(const std::string& plugin, int version = 327);

    int32_t Version() { return plugin_.Find<int32_t()>("Version")(); }
    void* Create();
    void Destroy(void* study) { plugin_.Find<void(void*, void*)>("Destroy")(host_, study); }

    // The calls since the last time, but for those whose names are given.
    Calls TakeCalls(const Calls& leaving_out = {});

    // A constant expression of the host's, with both its faces.
    void* Constant(void* value);
    // Something to register with a study's runtime, as an input binding or as an accessor.
    void* Binding(const std::string& name);

    // What the host answers.
    std::vector<Bar> bars;
    std::array<std::vector<Trade>, 2> positions;
    bool bar_is_due = true;
    bool bar_ends_session = true;
    bool has_memory = true;
    uint8_t result = 0;

    // What the plug-in has handed over.
    std::deque<Variable> variables;
    std::deque<std::array<void*, 3>> iff_arguments;
    std::vector<void*> blocks;
    Calls appended_lines;

private:
    struct Object {
        const Entry* table;
        // For the second face of an expression.
        const Entry* next_table = nullptr;
        BareHost* host;
        std::array<Entry, 300> entries{};
        std::map<int, std::pair<std::string, std::any>> operations{};
    };

    Object* NewObject();
    template <int Slot, class Handler>
    void On(Object* object, const std::string& name, Handler handler);
    template <int Slot, class Result, class... Arguments>
    void Install(Object* object, const std::string& name,
                 std::function<Result(Arguments...)> handler);
    template <class... Arguments>
    void Note(const std::string& name, Arguments... arguments);
    template <class Argument>
    void Describe(std::ostream& out, Argument argument) const;
    static double ListMinimum(Object* library, int32_t count, ...);

    void BuildHost();
    Object* BuildServices();
    Object* BuildLibrary();
    Object* BuildPositionHistory();
    Object* BuildBarField(int32_t field);
    Object* BuildResultSeries();
    Object* BuildCall(const std::string& name);
    Object* BuildSeries(Variable& variable);
    Object* BuildArray(Variable& variable);
    const char* Answer(std::string text);

    fsd::standin::SharedLibrary plugin_;
    std::deque<Object> objects_;
    Object* host_;
    Calls calls_;
    std::string answer_;
    double number_ = 0;
    int32_t bar_index_ = 7;
    int32_t* bar_index_address_ = &bar_index_;
    int context_ = 0;
    double is_weekly_ = 1;
    Text name_{.characters = "abc", .length = 3};
    Text folder_{.characters = "C:\\t", .length = 4};
};

}  // namespace contract
