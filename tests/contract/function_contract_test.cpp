/*
 * Loads the plug-ins into a BareHost and checks, slot by slot, what they return and which host
 * calls they make in what order. A study is created, wired through slot 8, switched through slot
 * 11, computed through slots such as 14 or 19, and destroyed while its host still lives. TakeCalls
 * empties the log, so an expectation covers just the calls since the one before. Slot numbers are
 * written out as plain numbers on purpose, and pointers appear in the log by role, such as study,
 * block 1 or *.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "tests/contract/bare_host.h"

namespace contract {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two function names serve twice: as libraries to load here, and in BareHost as the names a
// study may bind.
const std::string kWeekly = "f__tevu_isweeklysettlement";
const std::string kMonthly = "f__tevu_settlement";
const std::string kStrategy = "fsd_trade_signal";

TEST(Exports, EveryBuildAnswersItsVersionAndAsksForItsBarFields) {
    for (const int version : {327, 326, 322, 294}) {
        for (const std::string& plugin : {kWeekly, kMonthly, kStrategy}) {
            if (plugin == kStrategy && version == 326) continue;
            SCOPED_TRACE(plugin + " " + std::to_string(version));
            BareHost host(plugin, version);
            EXPECT_EQ(host.Version(), version);
            host.Destroy(host.Create());

            Calls expected;
            // Build 294 asks for 28 fields and the others for 38, two calls each, in the order of
            // the field numbers.
            for (int field = 0; field < (version == 294 ? 28 : 38); ++field) {
                expected.push_back("GetBarSeriesFactory()");
                expected.push_back("ProviderOfField(" + std::to_string(field) + ")");
            }
            const Calls calls = host.TakeCalls();
            // Looks for the requests as one unbroken run, so a call in between or a field out of
            // order fails the test.
            const auto run =
                std::search(calls.begin(), calls.end(), expected.begin(), expected.end());
            ASSERT_NE(run, calls.end());
            // The neighbours pin both ends of the run: the function library comes right before it,
            // and no further field follows. A call does follow, as Destroy has already added its
            // own.
            EXPECT_EQ(run[-1], "GetFunctionLibrary()");
            EXPECT_NE(run[expected.size()], "GetBarSeriesFactory()");
        }
    }
}

// The null study still goes through the allocator's Free, so Destroy asks for the services just as
// for a real one.
TEST(Exports, WithoutMemoryCreateGivesNullAndDestroyTakesIt) {
    BareHost host(kWeekly);
    host.has_memory = false;
    EXPECT_EQ(host.Create(), nullptr);
    EXPECT_THAT(host.TakeCalls(), ElementsAre("GetServices()", "GetAllocator()", "Allocate()"));
    host.Destroy(nullptr);
    EXPECT_THAT(host.TakeCalls(), ElementsAre("GetServices()", "GetAllocator()", "Free(null)"));
}

TEST(Exports, WithoutMemoryForAnExpressionWiringReportsALengthError) {
    BareHost host(kWeekly);
    void* const study = host.Create();
    // Memory runs out only after Create, so the study exists and the failure falls on the
    // expressions that slot 8 allocates. Destroy must then cope with a study that is wired only in
    // part.
    host.has_memory = false;
    EXPECT_THROW(Call(study, 8), std::length_error);
    host.Destroy(study);
}

#ifdef _WIN32
// Loads and unloads without creating a study, so any difference comes from the library's own start
// and end.
TEST(Exports, AnUnloadedDllLeavesNothingOnTheHeap) {
    const auto heap_in_use = [] {
        size_t bytes = 0;
        // A zeroed _HEAPINFO starts the walk at the first entry, and the loop ends when _heapwalk
        // returns anything but _HEAPOK.
        for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) {
            if (block._useflag == _USEDENTRY) bytes += block._size;
        }
        return bytes;
    };
    for (const std::string& plugin : {kWeekly, kMonthly, kStrategy}) {
        const size_t before = heap_in_use();
        // The temporary is destroyed at the end of this statement, which unloads the library
        // before the heap is measured again.
        fsd::standin::SharedLibrary(FSD_PLUGINS "/327", plugin);
        EXPECT_EQ(heap_in_use(), before) << plugin;
    }
}
#endif

TEST(FunctionContract, TheWeeklyFunctionsLife) {
    BareHost host(kWeekly);
    void* const study = host.Create();
    // The bar field requests are left out, as the first test covers them. The study is already
    // called by its name here because it is the first block allocated.
    EXPECT_EQ(host.TakeCalls({"GetBarSeriesFactory", "ProviderOfField"}),
              (Calls{"GetServices()", "GetAllocator()", "Allocate()",                //
                     "GetServices()", "CreateResultSeries(1, study, context, 0x4)",  //
                     "GetFunctionLibrary()", "HostBarIndexRef()",                    //
                     "GetServices()", "CreateNumberSeries(0, 0x15, study, value1, 0)",
                     "GetServices()", "CreateNumberSeries(1, 0x15, study, prevday, 0)",
                     "GetServices()", "RegisterNumberVariable(*, 2, 0x15, study, daysdiff)"}));

    // Wiring allocates two expressions, which become block 1 and block 2 when they are freed at
    // the end.
    Call(study, 8);
    EXPECT_EQ(host.TakeCalls(),
              (Calls{"GetServices()", "GetAllocator()", "Allocate()", "prevday.SetInitialValue(*)",
                     "GetServices()", "GetAllocator()", "Allocate()"}));

    // A Thursday's bar at 05:00, after a Tuesday.
    Call(study, 11, true);
    host.TakeCalls();
    // The weekdays come out as (14 + 4) % 7 = 4 and (12 + 4) % 7 = 2, and the day count as 1240314
    // - 1240312 = 2, the number passed to WholeNumberValue.
    host.bars = {{1240312.1345}, {1240314.0500}};
    host.bar_ends_session = false;
    EXPECT_EQ(*Call<uint8_t*>(study, 19, 0.0), 1);
    EXPECT_EQ(host.TakeCalls({"bar.ValueAt", "result.ValueAt"}),
              (Calls{"BeginFunctionEvaluation(1, study, 0, 0)", "MoveToBar(7)",
                     "HostDateToSerial(1240314)", "HostDateToSerial(1240312)",
                     "WholeNumberValue(2)", "WeekdayOfDate(1240314)", "WeekdayOfDate(1240312)",
                     "WeekdayOfDate(1240314)", "WeekdayOfDate(1240314)", "WeekdayOfDate(1240314)",
                     "DataBarFlag(0)", "EndFunctionEvaluation()"}));

    // The day count is a variable that the host reads and resets through its faces.
    void* const handle = host.variables.at(2).handle;
    void* const daysdiff = Call<void*>(handle, 1);
    EXPECT_EQ(Evaluate<double>(daysdiff), 2);
    EXPECT_EQ(Call<int32_t>(NextFace(daysdiff), 1), 1);
    EXPECT_FALSE(Call<bool>(daysdiff, 6));
    EXPECT_EQ(Call<int32_t>(daysdiff, 7), 1);
    EXPECT_EQ(Call<void*>(daysdiff, 8), daysdiff);
    // Slot 9 resets the variable, so the same expression gives 0 instead of 2 afterwards.
    Call(daysdiff, 9);
    EXPECT_EQ(Evaluate<double>(daysdiff), 0);

    // The expressions are freed before the study that holds them.
    host.Destroy(study);
    EXPECT_EQ(host.TakeCalls(), (Calls{"GetServices()", "GetAllocator()", "Free(block 1)",  //
                                       "GetServices()", "GetAllocator()", "Free(block 2)",  //
                                       "GetServices()", "GetAllocator()", "Free(study)"}));
}

// Gives each test a wired study with its caches on and an empty log. The second bar, 20 March
// 2024, is the third Wednesday of its month. The host is declared before the study, whose
// initialiser needs it, and the destructor body runs while both still exist.
class MonthlyContract : public testing::Test {
protected:
    MonthlyContract() {
        Call(study, 8);
        Call(study, 11, true);
        host.bars = {{1240319.1345}, {1240320.0900}};
        host.TakeCalls();
    }
    ~MonthlyContract() override { host.Destroy(study); }

    BareHost host{kMonthly};
    void* study = host.Create();
};

TEST_F(MonthlyContract, ComputingAtABarRunsTheRuleEvenIfTheBarIsNotDue) {
    host.bar_is_due = false;
    // Bar 4 goes to MoveToBar as it is, but opens the evaluation as 5, one higher.
    Call(study, 14, 4);
    EXPECT_EQ(host.result, 1);
    EXPECT_EQ(
        host.TakeCalls({"bar.ValueAt", "result.ValueAt"}),
        (Calls{"BeginFunctionEvaluation(1, study, 0, 5)", "MoveToBar(4)", "MonthOfDate(1240319)",
               "MonthOfDate(1240320)", "DayInMonthOfDate(1240320)", "DayInMonthOfDate(1240320)",
               "WeekdayOfDate(1240320)", "EndFunctionEvaluation()"}));
}

TEST_F(MonthlyContract, ReadsGoToTheHostOnlyWhileTheCachesAreDropped) {
    // The fixture has passed true to slot 11, so this run must not fetch the series or the
    // variable. After false, the same slot 13 fetches both.
    Call(study, 13);
    EXPECT_THAT(
        host.TakeCalls(),
        testing::Not(testing::Contains(testing::AnyOf("SeriesOf(0)", "variable.ValueAt(0)"))));
    Call(study, 11, false);
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
    Call(study, 13);
    EXPECT_THAT(host.TakeCalls(), testing::IsSupersetOf({"SeriesOf(0)", "variable.ValueAt(0)"}));
}

TEST_F(MonthlyContract, TheHostChoosesBarAndOffsetByFieldOrByExpression) {
    host.bar_is_due = false;
    EXPECT_EQ(Call<void*>(study, 17), nullptr);
    EXPECT_EQ(Call<void*>(study, 18), nullptr);
    *Call<int32_t*>(study, 5) = 5;
    *Call<double*>(study, 6) = 2;
    // The offset field is added to the argument, 1 + 2 = 3, and bar 5 becomes 4 for MoveToBar. As
    // the bar is not due, the evaluation closes without running the rule, but the result is still
    // read.
    EXPECT_EQ(Call<void*>(study, 19, 1.0), &host.result);
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("BeginFunctionEvaluation(1, study, 3, 5)", "MoveToBar(4)",
                            "EndFunctionEvaluation()", "result.ValueAt(3)"));

    int32_t bar = 9;
    double offset = 4;
    // Expressions take precedence over the fields set above: the offset is now 1 + 4 = 5, and bar
    // 9 becomes 8. Both constants point at the local variables, which must live until the last
    // call.
    void* const bar_expression = *Call<void**>(study, 3) = host.Constant(&bar);
    void* const offset_expression = *Call<void**>(study, 4) = host.Constant(&offset);
    EXPECT_EQ(Call<void*>(study, 17), NextFace(offset_expression));
    EXPECT_EQ(Call<void*>(study, 18), NextFace(bar_expression));
    // Slot 24 makes the same calls as slot 19.
    Call<void*>(study, 24, 1.0);
    EXPECT_THAT(host.TakeCalls({"constant.EvaluateAt"}),
                ElementsAre("BeginFunctionEvaluation(1, study, 5, 9)", "MoveToBar(8)",
                            "EndFunctionEvaluation()", "result.ValueAt(5)"));
}

TEST_F(MonthlyContract, RelaysPassThroughAndTheIdleSlotsDoNothing) {
    // The value, 1099511627776, does not fit in 32 bits, so a relay that narrowed an argument or
    // the result would give a wrong sum.
    constexpr intptr_t kWide = 1LL << 40;
    for (const int slot : {0, 1, 10}) {
        EXPECT_EQ(Call<intptr_t>(study, slot, intptr_t{1}, intptr_t{2}, kWide), kWide + 3);
    }
    Call<intptr_t>(study, 12, true);
    // These leave nothing in the log, which ends with the call from slot 12.
    for (const int slot : {2, 9, 15}) Call(study, slot);
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("result.7(1, 2, 1099511627776)", "result.8(1, 2, 1099511627776)",
                            "result.3(1, 2, 1099511627776)", "result.4(1)"));
}

TEST_F(MonthlyContract, ItHasNoArguments) {
    // Even index 0 is out of range until an argument is registered; the next test registers one
    // and uses the same two slots.
    EXPECT_THROW(Call<void*>(study, 7, 0), std::out_of_range);
    EXPECT_THROW(Call<void*>(study, 16, 0), std::out_of_range);
}

TEST_F(MonthlyContract, WhatIsRegisteredWithItsRuntimeIsRefreshedAndToldOfBars) {
    void* const runtime = Call<void*>(study, 21);
    Call(runtime, 0, host.Binding("argument"));
    Call(runtime, 1, host.Binding("field"));
    Call(runtime, 2, host.Binding("variable"));

    Call<void*>(study, 7, 0);
    Call<void*>(study, 16, 0);
    // The order of refreshing, field, argument, variable, differs from the order of registering
    // above. The 1 passed with the bindings is the single argument.
    Call(study, 11, false);
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("argument.ProviderSlot()", "argument.ProviderInfo()",
                            "result.SetArgumentBindings(*, 1)", "field.Refresh(0)",
                            "argument.Refresh(0)", "variable.Refresh(0)"));

    Call(study, 14, 3);
    const Calls calls = host.TakeCalls();
    // BeforeBar comes third, after the two calls that open the evaluation, and AfterBar comes
    // second to last, just before it is closed.
    EXPECT_EQ(calls.at(2), "argument.BeforeBar(3)");
    EXPECT_EQ(calls.at(calls.size() - 2), "argument.AfterBar()");
}

TEST_F(MonthlyContract, TheStudyIsAnExpressionAndShowsItsRuntime) {
    void* const value = Call<void*>(study, 20);
    ASSERT_EQ(value, NextFace(study));
    EXPECT_EQ(&Evaluate<uint8_t>(value), &host.result);
    EXPECT_EQ(Call<void*>(value, 1), value);
    // Slot 2 gets the offset by address and could change it; the check below shows that it stays
    // 2.
    double offset = 2;
    EXPECT_EQ(Call<void*>(value, 2, &offset), value);
    EXPECT_EQ(offset, 2);
    EXPECT_EQ(Call<void*>(value, 3), nullptr);

    // Clears the calls made so far, so that the log shows that just two of the next four reach the
    // host.
    host.TakeCalls();
    EXPECT_TRUE(Call<bool>(study, 22));
    EXPECT_TRUE(Call<bool>(NextFace(value), 0));
    EXPECT_EQ(Call<int32_t>(study, 23), 1);
    EXPECT_EQ(Call<int32_t>(NextFace(value), 1), 1);
    EXPECT_THAT(host.TakeCalls(), ElementsAre("result.IsConstant()", "result.IsConstant()"));

    void* const runtime = Call<void*>(study, 21);
    EXPECT_EQ(*Call<uint8_t*>(runtime, 3), 1);
    // Compares the bits, so that even the smallest difference in the value shows.
    EXPECT_EQ(std::bit_cast<uint64_t>(*Call<double*>(runtime, 5)), 0x3D83880000000000u);
    // Slot 238 is GetServices in the host's table, so one logged call for each slot shows that
    // both lead to the host object.
    for (const int slot : {4, 6}) Call<void*>(Call<void*>(runtime, slot), 238);
    EXPECT_THAT(host.TakeCalls(), ElementsAre("GetServices()", "GetServices()"));
}

}  // namespace
}  // namespace contract
