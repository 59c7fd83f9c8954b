/*
 * Drives the fsd_trade_signal study through the numbered slots of its interface, with BareHost
 * standing in for the trading host and logging the calls that the study makes to it. Start brings
 * the study to the state in which it can compute, and Compute then feeds it one bar at a time. The
 * tests compare the logged calls and the lines appended to the file with literal expectations,
 * often including their order. Taking the log also empties it, so a test takes it at the points
 * that separate one phase from the next.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <span>
#include <utility>

#include "tests/contract/bare_host.h"

namespace contract {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct VariableRow {
    const char* name;
    const char* kind;
    const char* initial_value;
};

// In the order of their ordinals.
constexpr VariableRow kVariables[] = {
    {"condition20", "boolean", "0"},
    {"condition21", "boolean", "0"},
    {"value3", "number", "0"},
    {"value11", "number", "0"},
    {"value12", "number", "0"},
    {"value13", "number", "0"},
    {"value18", "number", "0"},
    {"value19", "number", "0"},
    {"fsdsession1endtime", "text", "13:30:00"},
    {"fsdsession1endtime_num", "number", "1330"},
    {"morningsessionstarttime", "number", "845"},
    {"morningsessionendtime", "number", "1345"},
    {"nightsessionstarttime", "number", "1500"},
    {"nightsessionendtime", "number", "500"},
    {"nightsessionbegindate", "number", "1170512"},
    {"realoutputtradefilepath", "text series", ""},
    {"outputtime", "text", ""},
    {"filename", "text", ""},
    {"output_trade", "text", ""},
    {"order_tag", "text series", ""},
    {"order_tag_suffix", "text", ""},
    {"order_tag_detail", "text series", ""},
    {"buy_or_sell", "text", ""},
    {"output_trade_price", "text series", ""},
    {"_date_time", "number series", "0"},
    {"contract_change_info", "text", ""},
    {"pos_amnt", "number", "0"},
    {"pos_amnt0", "number", "0"},
    {"pos_amnt_at1345", "number", "0"},
    {"pos_at1345", "number series", "0"},
    {"pos_amnt_at_sessionfirstbar", "number series", "0"},
    {"cp", "number array", "0"},
    {"iogbartime", "number array", "0"},
    {"cprice", "number array", "0"},
    {"issettlement", "boolean array", "0"},
    {"str0", "text", ""},
    {"fsdentrydt", "text series", ""},
    {"str1", "text", ""},
    {"mp_wfsd1330", "number series", "0"},
    {"mp_wfsd1330_tmp", "number", "0"},
    {"wfsd_price", "number series", "0"},
    {"ismonthlysettlement", "boolean array", "0"},
};

// Reading and writing values in the host's storage.
const Calls kStorageCalls = {"Element", "bar.ValueAt", "constant.EvaluateAt"};

Calls Having(Calls calls, const std::string& text) {
    // The list is a copy, so the caller's log stays whole and can be searched again for another
    // text.
    std::erase_if(calls, [&](const std::string& call) { return call.find(text) == call.npos; });
    return calls;
}

class StrategyContract : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the host is still there to take the study
    // back.
    ~StrategyContract() override { host.Destroy(study); }

    // Slot 4 comes first, since it wires the arguments and sets the initial values. Slot 0 of each
    // variable that has a handle follows, then slot 5. The log is dropped at the end, so a test of
    // the start-up calls has to make them itself.
    void Start() {
        Call(study, 4);
        for (const BareHost::Variable& variable : host.variables) {
            if (variable.handle) Call(variable.handle, 0);
        }
        Call(study, 5);
        host.TakeCalls();
    }

    // Gives the lines of this bar. The calls that are left to take are this bar's too.
    Calls Compute(const BareHost::Bar& bar) {
        host.TakeCalls();
        host.bars.push_back(bar);
        Call(study, 7);
        // The exchange leaves an empty list behind, so the next bar's lines do not mix with these.
        return std::exchange(host.appended_lines, {});
    }

    // Reads through slot 1 of the variable's handle if it has one, else through the pointer kept
    // by the host. Rounding to a whole number avoids the decimals that to_string gives a double,
    // so 1170512.0 matches "1170512" in the table.
    static std::string InitialValue(const BareHost::Variable& variable) {
        void* const value =
            variable.handle ? Call<void*>(variable.handle, 1) : variable.initial_value;
        if (variable.type == "text") return Evaluate<Text>(value).c_str();
        if (variable.type == "boolean") return std::to_string(Evaluate<uint8_t>(value));
        return std::to_string(std::lround(Evaluate<double>(value)));
    }

    // Has to be declared before study, whose initializer calls Create on it.
    BareHost host{"fsd_trade_signal"};
    void* study = host.Create();
};

TEST_F(StrategyContract, BindsFunctionsThenInputsThenVariables) {
    Calls expected = {"BindFunction(f_barnumber, study, 0x104)",
                      "BindFunction(f__tevu_isweeklysettlement, study, 0x104)",
                      "BindFunction(f__tevu_settlement, study, 0x104)"};
    // Three functions are listed already, so this appends 19 copies, one for each f_iff call.
    expected.resize(22, "BindFunction(f_iff, study, 0x104)");
    expected.insert(expected.end(),
                    {"FindTextInput(strategyname)", "FindNumberInput(isweeklycontract)",
                     "FindTextInput(output_trade_file_path)"});
    const Calls calls =
        host.TakeCalls({"GetServices", "GetAllocator", "Allocate", "GetFunctionLibrary",
                        "GetBarSeriesFactory", "ProviderOfField"});
    // 22 functions, 3 inputs and 42 variables make 67 calls. Stopping here on a mismatch keeps the
    // indexing below within the list.
    ASSERT_EQ(calls.size(), expected.size() + std::size(kVariables));
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + expected.size()), expected);

    Start();
    for (size_t ordinal = 0; const VariableRow& row : kVariables) {
        SCOPED_TRACE(row.name);
        const BareHost::Variable& variable = host.variables.at(ordinal);
        // Row 15 gives "15, 0x25, null, realoutputtradefilepath". The ordinal is raised only in
        // the index below, after this text has been built from it.
        const std::string identity =
            std::to_string(ordinal) + (ordinal < 15 ? ", 0x15" : ", 0x25") + ", null, " + row.name;
        EXPECT_THAT(
            calls[expected.size() + ordinal++],
            testing::EndsWith(variable.handle ? "(*, " + identity + ")" : "(" + identity + ", 0)"));
        EXPECT_EQ(variable.type + variable.storage, row.kind);
        EXPECT_EQ(InitialValue(variable), row.initial_value);
    }
}

TEST_F(StrategyContract, WiresArgumentsThenCallsThenMarksThenInitialValues) {
    // These two calls take their second argument from pos_at1345; the other calls have a constant
    // there.
    constexpr int kShortContracts = 9;
    constexpr int kLongContracts = 10;
    Calls expected;
    const auto expect = [&](const Calls& calls) {
        expected.insert(expected.end(), calls.begin(), calls.end());
    };
    for (int call = 0; call < 19; ++call) {
        expect({"ArgumentSlot(0)", "Allocate()", "ArgumentSlot(1)"});
        // Call 10 passes the stored variable itself, which is why its handle is fetched while
        // wiring. Call 9 passes the negated value and fetches nothing at this stage.
        expect(call == kLongContracts
                   ? Calls{"pos_at1345.GetVariableHandle()", "Allocate()", "AsValueExpression()"}
                   : Calls{"Allocate()"});
        expect({"ArgumentSlot(2)", "Allocate()"});
    }
    for (int call = 0; call < 3; ++call) {
        expect({"ConfigureCall(*, 2)", "OffsetInfo()", "MarkConstant(1)", "BarInfo()",
                "MarkConstant(1)"});
    }
    for (int call = 0; call < 19; ++call) {
        const bool is_computed = call == kShortContracts || call == kLongContracts;
        // The condition in argument 0 is marked as not constant in each call, and argument 2 as
        // constant. Argument 1 depends on the call.
        expect({"GetArgumentInfo(0)", "MarkConstant(0)", "GetArgumentInfo(1)",
                is_computed ? "MarkConstant(0)" : "MarkConstant(1)", "GetArgumentInfo(2)",
                "MarkConstant(1)", "OffsetInfo()", "BarInfo()"});
    }
    // The first eight variables have no initial value.
    for (const VariableRow& row : std::span(kVariables).subspan(8)) {
        const std::string kind = row.kind;
        expect({"Allocate()"});
        if (kind.ends_with("series")) expect({std::string(row.name) + ".SetInitialValue(*)"});
        if (kind.ends_with("array")) expect({"SetShape(*)", "shape(1, 3, 3, 1)"});
    }

    // Empties the log of what Create did. Slot 4 is then called directly, because Start would
    // discard the very calls under test.
    host.TakeCalls();
    Call(study, 4);
    EXPECT_EQ(host.TakeCalls({"GetServices", "GetAllocator"}), expected);
    // 19 calls with 3 allocations each make 57, and the 34 variables with an initial value bring
    // that to 91. The remaining block was there before slot 4 ran.
    EXPECT_EQ(host.blocks.size(), 1u + 91u);
}

TEST_F(StrategyContract, EachIffCallHasItsOwnConditionAndValues) {
    Start();
    // The prior position was long, the current one is short, and it was short 5 at the close.
    host.positions = {{{{false, 1, {}}}, {{true, 1, {}}}}};
    // Ordinal 29 is pos_at1345 in the table. The -5 comes back as 5 from call 9 and as -5 from
    // call 10.
    host.variables.at(29).numbers[0] = -5;

    std::string conditions;
    std::vector<double> if_true, if_false;
    for (const auto& arguments : host.iff_arguments) {
        conditions += std::to_string(Evaluate<uint8_t>(arguments[0]));
        if_true.push_back(Evaluate<double>(arguments[1]));
        if_false.push_back(Evaluate<double>(arguments[2]));
    }
    // One digit for each call, in groups: calls 0 to 3, 4 to 8, 9 and 10, 11 to 15, and 16 to 18.
    EXPECT_EQ(conditions,
              "1100"
              "11000"
              "10"
              "11000"
              "000");
    EXPECT_THAT(if_true,
                ElementsAre(-1, 1, -1, 1, -1, 1, -1, 1, 1, 5, -5, -1, 1, -1, 1, 1, 1, -1, 1));
    // Each value is the negative of its counterpart above, except for calls 9 and 10, which fall
    // back to 0 contracts.
    EXPECT_THAT(if_false,
                ElementsAre(1, -1, 1, -1, 1, -1, 1, -1, -1, 0, 0, 1, -1, 1, -1, -1, -1, 1, -1));

    host.TakeCalls();
    // Asked for 2 bars back, the condition has to put its question to the host between the two
    // offset calls, so that the answer belongs to that bar.
    Call<void*>(host.iff_arguments[0][0], 0, 2.0);
    EXPECT_THAT(host.TakeCalls(), ElementsAre("BeginOffsetEvaluation(2)", "IsLongTrade(1, 0)",
                                              "EndOffsetEvaluation()"));
}

TEST_F(StrategyContract, TheIdleSlotsDoNothing) {
    Start();
    for (const int slot : {0, 1, 2, 3, 6, 9}) Call(study, slot);
    EXPECT_EQ(Call<uint8_t>(study, 8), 0);
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
}

// This host has a null instrument name, and writes a "_" for each decimal of a number.
TEST_F(StrategyContract, AWeekOfBarsReachesEveryOperationOfTheHost) {
    Start();
    // These are references into the host. What is assigned to them below is what the study finds
    // at the next Compute, so the order of assignments and bars matters.
    auto& [current, prior] = host.positions;

    // One entry of two contracts gives two equal lines, each with -1 for its own contract and -2
    // for the position.
    current = {{false, 2, {1240313.1330, 11, 1}}};
    EXPECT_EQ(Compute({1240313.1330, 20, 21, -2, true}),
              Calls(2, ",d13,t1330,11___,entry,sellshort,-1,-2;"));
    const Calls first_bar = host.TakeCalls(kStorageCalls);
    EXPECT_EQ(
        Calls(first_bar.begin(), first_bar.begin() + 10),
        (Calls{"f_barnumber(0)", "RightText(C:\\t, 1)", "NumberToText(1, 0)", "f_barnumber(0)",
               "RemoveFile(C:\\t\\abc_1.txt)", "DateTimeOfBar(0)", "f__tevu_isweeklysettlement(0)",
               "PositionFactorA()", "PositionFactorB()", "f__tevu_settlement(0)"}));
    // Of the 19 calls just number 16 is evaluated here: the study evaluates a call when a line
    // needs it, not on each bar.
    EXPECT_THAT(Having(first_bar, "f_iff"), ElementsAre("f_iff[16](0)"));

    // Reversed at the close of the weekly settlement day.
    EXPECT_THAT(Compute({1240313.1345, 22, 23, -2, true}), IsEmpty());
    // The 13:45 fills are put in place after the 13:45 bar was computed, so their lines come with
    // the 15:15 bar. Both exits carry 21, the second price of the 13:30 bar, and the entry carries
    // 25, the second price of the bar now computed.
    prior = {{false, 2, {1240313.1330, 11, 1}, {1240313.1345, 12, 4}}};
    current = {{true, 1, {1240313.1345, 12, 4}}};
    EXPECT_THAT(Compute({1240313.1515, 24, 25, 1, true}),
                ElementsAre(",d13,13:30:00,21__,FSDSimExit,buytocover,1,1;",
                            ",d13,13:30:00,21__,FSDSimExit,buytocover,1,1;",
                            ",d13,t1515,25__,FSDSimEntry,buy,1,1;"));
    const Calls weekly = host.TakeCalls();
    EXPECT_THAT(Having(weekly, "f_iff"), ElementsAre("f_iff[4](0)", "f_iff[7](0)", "f_iff[10](0)"));
    EXPECT_THAT(weekly, testing::Contains("ListMinimum(2, 2, 3)"));
    EXPECT_THAT(Having(weekly, "GetPositionHistory"), IsEmpty());

    // Closed at the end of the night session, and opened again.
    EXPECT_THAT(Compute({1240314.0500, 26, 27, 1}), IsEmpty());
    // The exit at 05:00 was not there when that bar was computed, so it is written on the next
    // one, ahead of the new entry. The position in the last column goes to 0 and then to 1.
    prior = {{true, 1, {1240313.1345, 12, 4}, {1240314.0500, 13, 4}}};
    current = {{true, 1, {1240314.0900, 14, 1}}};
    EXPECT_THAT(Compute({1240314.0900, 28, 29, 1}),
                ElementsAre(",d14,t500,13__,exit,sell,-1,0;", ",d14,t900,14__,entry,buy,1,1;"));
    const Calls reopened = host.TakeCalls();
    EXPECT_THAT(Having(reopened, "SessionCloseTime"),
                ElementsAre("FirstSessionCloseTime(0)", "SecondSessionCloseTime(0)"));
    EXPECT_THAT(Having(reopened, "f_iff"), ElementsAre("f_iff[17](0)", "f_iff[18](0)"));

    // Held over the monthly settlement and added to, then closed.
    EXPECT_THAT(Compute({1240320.1345, 30, 31, 1, true, true}), IsEmpty());
    // Both entry lines end in 2, the position of this bar, although the first one re-enters a
    // single contract. The settlement pair is priced 31, the second price of the 13:45 bar, and
    // 32, the first price of this one.
    current.push_back({true, 1, {1240320.1515, 15, 1}});
    EXPECT_THAT(
        Compute({1240320.1515, 32, 33, 2, true, true}),
        ElementsAre(",d20,13:30:00,31__,FSDMexit,sell,-1,0;", ",d20,t1501,32__,FSDMentry,buy,1,2;",
                    ",d20,t1515,15___,entry,buy,1,2;"));
    EXPECT_THAT(Having(host.TakeCalls(), "f_iff"), ElementsAre("f_iff[15](0)", "f_iff[16](0)"));
    // A single trade of two contracts still gives one line per contract, and both lines show the
    // final position 0.
    prior = {{true, 2, {1240314.0900, 14, 1}, {1240320.1530, 16, 1}}};
    current = {};
    EXPECT_EQ(Compute({1240320.1530, 34, 35, 0, true, true}),
              Calls(2, ",d20,t1530,16__,exit,sell,-1,0;"));
    EXPECT_THAT(host.TakeCalls(),
                testing::IsSupersetOf({"FormatTimeText(HH:mm:ss, 1240320.153)", "InstrumentName(0)",
                                       "FormatDateText(yyyy/MM/dd, 1240320.153)",
                                       "AppendTextToFile(C:\\t\\abc_1.txt)"}));
}

}  // namespace
}  // namespace contract
