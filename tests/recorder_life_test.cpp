// The strategy in the hands of a host: its inputs, its file, recalculation, failures and memory.

#include <algorithm>

#include "standin/shared_library.h"
#include "tests/support/scratch_test.h"

namespace fsd::standin {
namespace {

// The shared chart opens one contract on Tuesday at 09:00 and holds it over Wednesday's weekly
// settlement. The chart's bars close at a price equal to their time, so 1345.00 and 1515.00 in the
// expected lines tell which bars' closes were used, although the lines are stamped 13:30 and
// 15:01.
class Recorder : public ScratchTest {
protected:
    const ChartData chart =
        ChartAround(kWeeklySettlement, kDayAndNight, {During(kTue, 900, 1, 10)});
    const RecorderInputs weekly{"a strategy with a long name", 1, folder};
    const std::string entry = "DEMO,2024/03/12,09:00:00,10.000,entry,buy,1,1\r\n";
    const std::string entry_and_roll_over =
        entry +
        "DEMO,2024/03/13,13:30:00,1345.00,FSDWexit,sell,-1,0\r\n"
        "DEMO,2024/03/13,15:01:00,1515.00,FSDWentry,buy,1,1\r\n";
};

TEST_F(Recorder, EveryVersionWritesTheSame) {
    for (const char* version : {"/327", "/322", "/294"}) {
        EXPECT_EQ(Record(chart, weekly, std::string(FSD_PLUGINS) + version), entry_and_roll_over);
    }
}

TEST_F(Recorder, NamesItsFileFromTheInputsAndStaysInTheFolder) {
    // The path is folder, separator, name, "_", number and ".txt". A backslash that ends the
    // folder is not doubled, but a slash is. Separators within the name are kept in "sub\abc", yet
    // become "_" after a part such as ".." or one with "?" in it, and where the whole path would
    // begin with two separators: "\srv\share\x" without a folder gives "/_srv/share/x_0.txt".
    const std::pair<RecorderInputs, std::string> cases[] = {
        {{"abc", 1, folder}, folder + "/abc_1.txt"},
        {{"abc", 2, folder + "\\"}, folder + "/abc_2.txt"},
        {{"abc", 0, folder + "/"}, folder + "//abc_0.txt"},
        {{"no_such_strategy", 0, ""}, "/no_such_strategy_0.txt"},
        {{"sub\\abc", 0, folder}, folder + "/sub/abc_0.txt"},
        {{"..\\../x", 0, folder}, folder + "/.._.._x_0.txt"},
        {{"sub/.. \\x", 0, folder}, folder + "/sub/.. _x_0.txt"},
        {{"\\srv\\share\\x", 0, ""}, "/_srv/share/x_0.txt"},
        {{"//srv/share/x", 0, "\\"}, "/_/srv/share/x_0.txt"},
        {{"\\abc", 0, folder}, folder + "//abc_0.txt"},
        {{"??\\D:\\x", 0, ""}, "/??_D:/x_0.txt"},
        {{"a?/x", 0, folder}, folder + "/a?_x_0.txt"},
    };
    // Without fills there is nothing to record, so the last file that the host was asked for is
    // the one removed on the first bar.
    const ChartData without_fills = ChartAround(kWeeklySettlement, kDayOnly, {});
    for (const auto& [inputs, expected] : cases) {
        Host host(kPlugins, without_fills);
        StartRecorder(host, inputs);
        try {
            host.NextBar();
        } catch (const HostError&) {
            // Windows refuses a name with "?" in it, but the host has been given the name by then.
            if (expected.find('?') == std::string::npos) throw;
        }
        std::string removed = host.last_file();
        std::ranges::replace(removed, '\\', '/');
        EXPECT_EQ(removed, expected);
    }
}

TEST_F(Recorder, EveryCalculationWritesTheFileAnew) {
    // The old text has to disappear, so the file must be removed before the first line is
    // appended.
    const std::string path = Put("s_1.txt", "left from an earlier run");
    Host host(kPlugins, chart);
    StartRecorder(host, {"s", 1, folder});
    for (int calculation = 0; calculation < 2; ++calculation) {
        host.RunToEnd();
        EXPECT_EQ(Contents(path), entry_and_roll_over);
        // Begins the next calculation in the same host. Lines kept from the previous round would
        // show up as a second copy.
        host.Start();
    }

    // Only 1 selects the weekly contract.
    SetInputs(host, {"s", 2, folder});
    host.Start();
    host.RunToEnd();
    EXPECT_EQ(Contents(folder + "/s_2.txt"), entry);
}

TEST_F(Recorder, ReadsComputedInputsOnEveryBarButSettlesTheFolderOnce) {
    Host host(kPlugins, chart);
    StartRecorder(host, {"first", 1, folder, ExpressionKind::kComputed});
    host.NextBar();
    // The first bar has already written Tuesday's entry to first_1.txt. From here on the new name
    // applies, but "elsewhere" does not, because the folder was settled on the first bar.
    SetInputs(host, {"second", 1, "elsewhere", ExpressionKind::kComputed});
    host.RunToEnd();
    EXPECT_EQ(Contents(folder + "/first_1.txt"), entry);
    EXPECT_EQ(entry + Contents(folder + "/second_1.txt"), entry_and_roll_over);
}

TEST_F(Recorder, FollowsTheHostsStorageWhenItMoves) {
    Host host(kPlugins, chart);
    // The storage moves after each bar, so an address kept from one bar to the next would no
    // longer lead to the current values.
    StartRecorder(host, weekly);
    while (host.NextBar()) host.MoveStorage();
    EXPECT_EQ(Contents(host.last_file()), entry_and_roll_over);
}

TEST_F(Recorder, TwoInOneProcessDoNotDisturbEachOther) {
    // This position is opened on Thursday, after the settlement, so its entry is the only record.
    // The chart has no nights and ends sooner, which leaves the first host bars to compute after
    // the other has closed.
    const ChartData other_chart =
        ChartAround(kMonthlySettlement, kDayOnly, {During(kThu, 1315, -1, 20)});
    Host one(kPlugins, chart);
    Host other(kPlugins, other_chart);
    StartRecorder(one, weekly);
    StartRecorder(other, {"other", 0, folder});
    while (other.NextBar()) one.NextBar();
    other.Close();
    one.RunToEnd();
    EXPECT_EQ(Contents(one.last_file()), entry_and_roll_over);
    EXPECT_EQ(Contents(other.last_file()),
              "DEMO,2024/03/21,13:15:00,20.000,entry,sellshort,-1,-1\r\n");
}

TEST_F(Recorder, ABarThatWritesNoRecordAllocatesNothing) {
    Host host(kPlugins, chart);
    StartRecorder(host, weekly);
    host.NextBar();
    size_t quiet_bars = 0;
    for (bool more = true; more;) {
        const size_t allocations = host.Allocations();
        const std::string file = Contents(host.last_file());
        more = host.NextBar();
        if (more && Contents(host.last_file()) == file) {
            EXPECT_EQ(host.Allocations(), allocations);
            ++quiet_bars;
        }
    }
    // The first bar is taken before the loop, and one later bar writes both settlement lines. The
    // other bars must all have been quiet.
    EXPECT_EQ(quiet_bars, chart.bars.size() - 2);
}

// The strategy creates, wires and evaluates both calendars, so this fails their calls as well.
TEST_F(Recorder, WhicheverHostCallFailsTheErrorArrivesAndNothingLeaks) {
    ChartData short_chart;
    AddBars(short_chart, kWeeklySettlement, {1330, 1345, 1515});
    short_chart.fills = {{0, FillTime::kDuringBar, 1, 10}};
    // Keeps the plug-ins loaded, which spares every round the time to load them.
    const SharedLibrary loaded[] = {{kPlugins, "fsd_trade_signal"},
                                    {kPlugins, "f__tevu_settlement"},
                                    {kPlugins, "f__tevu_isweeklysettlement"}};
    CallMeter& meter = StandInRunnerState().meter;
    const auto run = [&](Host& host) {
        StartRecorder(host, weekly);
        host.RunToEnd();
    };

    // A run without failures counts the calls. Counting starts once the host is built, so call 1
    // is the first one made by run, as it is in the loop below.
    const uint64_t calls = [&] {
        Host host(kPlugins, short_chart);
        const uint64_t before = meter.calls();
        run(host);
        // Makes sure that the counted calls include those of the settlement.
        EXPECT_THAT(Contents(host.last_file()), testing::HasSubstr("FSDWentry"));
        return meter.calls() - before;
    }();
    // With a count of 0 the loop would try nothing and still pass.
    ASSERT_GT(calls, 0u);

    for (uint64_t n = 1; n <= calls; ++n) {
        Host host(kPlugins, short_chart);
        meter.FailCall(n);
        EXPECT_THROW(run(host), PlannedFailure) << "call " << n;
        // Lifts the planned failure so that Close can do its work. Close throws if blocks were
        // left unfreed, which makes the next line the check for leaks.
        meter.FailCall(0);
        ASSERT_NO_THROW(host.Close()) << "call " << n;
    }
}

}  // namespace
}  // namespace fsd::standin
