// From bars and fills to the lines of the trade file. See support/charts.h for the bars' prices.

#include <sstream>

#include "tests/support/scratch_test.h"

namespace fsd::standin {
namespace {

// The numbers matter, because the recorder gets them as its second input after a cast to double: 0
// for the monthly contract, 1 for the weekly one.
enum Contract { kMonthly = 0, kWeekly = 1 };

// A line without its instrument, and how often it stands.
struct Lines {
    // A line stands for one contract, so a fill of three contracts is listed once here with 3
    // copies. `Expect` writes them out one after the other.
    int copies;
    // Runs from the date to the position after the trade. `Expect` puts "DEMO," in front and the
    // line end behind, and the comparison is exact, so "12.00" and "12.000" are different prices
    // here.
    const char* text;
};

// One chart and the lines it must give. The stories are initialised by position, so the order of
// these fields is fixed by the tables below.
struct Story {
    // Shown with a failure, since all stories of a test run through the same assertion.
    const char* title;
    Sessions sessions;
    // The position that is taken on the chart's first bar. Its lines are not listed.
    int held;
    // In order of time. Fills of the same bar take effect in the order given here, and some
    // stories differ in nothing else, such as an exit followed by a new entry.
    std::vector<Order> orders;
    // In the order of the file, which is not always the order of the stamps: an FSDSimExit stamped
    // 13:30 may follow a line stamped 13:45.
    std::vector<Lines> lines;
};

// Shares the building of charts with the sweep over single fills further down, which uses `Chart`
// and `Record` but checks a total instead of exact lines.
class TradeRecords : public ScratchTest {
protected:
    // Takes `orders` by value, since it may put one more in front and the story must stay as it is
    // for later use.
    static ChartData Chart(sys_days wednesday, Sessions sessions, int held,
                           std::vector<Order> orders) {
        // The held position is an ordinary fill at 10 during Tuesday's 09:00 bar. It goes to the
        // front because it is earlier than the story's own orders. A flat start adds no fill,
        // rather than one of zero contracts.
        if (held != 0) orders.insert(orders.begin(), During(kTue, 900, held, 10));
        return ChartAround(wednesday, sessions, orders);
    }

    // Compares the whole file, so an extra, missing or misplaced line fails as much as a wrong
    // one. The contract changes only what the recorder is told, never the expected text; that is
    // how one list of stories can serve both contracts.
    void Expect(Contract contract, sys_days wednesday, const std::vector<Story>& stories) {
        for (const Story& story : stories) {
            SCOPED_TRACE(story.title);
            std::string expected;
            // Adds nothing for zero copies, which is what a story that starts flat relies on.
            const auto add = [&](int copies, const std::string& text) {
                while (copies-- > 0) expected += "DEMO," + text + "\r\n";
            };
            // The lines of the held position, one for each contract, all showing the full position
            // at the end. With -2 held before the monthly settlement, this adds
            // "2024/03/19,09:00:00,10.000,entry,sellshort,-1,-2" twice. The date is the Tuesday
            // before, and is picked from two fixed texts, so a third settlement day would need its
            // own.
            add(std::abs(story.held),
                std::string(wednesday == kWeeklySettlement ? "2024/03/12" : "2024/03/19") +
                    ",09:00:00,10.000,entry," + (story.held > 0 ? "buy,1," : "sellshort,-1,") +
                    std::to_string(story.held));
            for (const auto& [copies, text] : story.lines) add(copies, text);

            const ChartData chart = Chart(wednesday, story.sessions, story.held, story.orders);
            // Does not stop at a mismatch, so the remaining stories are still run and reported.
            EXPECT_EQ(Record(chart, {"s", static_cast<double>(contract), folder}), expected);
        }
    }
};

// To the monthly contract, a weekly settlement day is a day like any other.
TEST_F(TradeRecords, ChangesOfPosition) {
    // clang-format off
    Expect(kMonthly, kWeeklySettlement, {
        {"long: added to, reduced, closed", kDayOnly, 2,
         {During(kWed, 1315, +1, 11), During(kWed, 1330, -1, 12), During(kWed, 1345, -2, 13)},
         {{1, "2024/03/13,13:15:00,11.000,entry,buy,1,3"},
          {1, "2024/03/13,13:30:00,12.00,exit,sell,-1,2"},
          {2, "2024/03/13,13:45:00,13.00,exit,sell,-1,0"}}},
        {"short: added to, reduced, closed", kDayAndNight, -1,
         {During(kWed, 1515, -2, 11), During(kThu, 0, +2, 12), During(kThu, 500, +1, 13)},
         {{2, "2024/03/13,15:15:00,11.000,entry,sellshort,-1,-3"},
          {2, "2024/03/14,00:00:00,12.00,exit,buytocover,1,-1"},
          {1, "2024/03/14,05:00:00,13.00,exit,buytocover,1,0"}}},
        {"a fill at a close keeps its bar's time; a partial exit takes that bar's close", kDayOnly, 0,
         {AtClose(kTue, 1345, +2, 11), AtClose(kWed, 1315, -1, 12), AtClose(kWed, 1345, -1, 13)},
         {{2, "2024/03/12,13:45:00,11.000,entry,buy,1,2"},
          {1, "2024/03/13,13:15:00,1315.00,exit,sell,-1,1"},
          {1, "2024/03/13,13:45:00,13.00,exit,sell,-1,0"}}},
        {"of exits that show together, the last one gives the price", kDayOnly, 4,
         {AtClose(kWed, 900, -1, 11), During(kWed, 915, -1, 12), During(kWed, 915, -1, 13)},
         {{3, "2024/03/13,09:15:00,13.00,exit,sell,-1,1"}}},
        {"reversed, and reversed back", kDayOnly, 2,
         {During(kWed, 1315, -3, 11), During(kWed, 1330, +3, 12)},
         {{2, "2024/03/13,13:15:00,11.000,exit,sell,-1,0"},
          {1, "2024/03/13,13:15:00,11.000,entry,sellshort,-1,-1"},
          {1, "2024/03/13,13:30:00,12.000,exit,buytocover,1,0"},
          {2, "2024/03/13,13:30:00,12.000,entry,buy,1,2"}}},
    });
    // clang-format on
}

// In the first four stories the position is the same before and after the break between sessions,
// for instance 2, then 0 at the last close, then 2 again on the next bar. It must still give an
// exit and an entry, both priced with two decimals. The same round trip inside a session, or
// within the session's last bar, leaves no lines.
TEST_F(TradeRecords, PositionsClosedWithTheSession) {
    // clang-format off
    Expect(kMonthly, kWeeklySettlement, {
        {"long, at the end of the day", kDayOnly, 2,
         {AtClose(kWed, 1345, -2, 11), During(kThu, 900, +2, 12)},
         {{2, "2024/03/13,13:45:00,11.00,exit,sell,-1,0"},
          {2, "2024/03/14,09:00:00,12.00,entry,buy,1,2"}}},
        {"short, at the end of the night", kDayAndNight, -1,
         {AtClose(kThu, 500, +1, 11), During(kThu, 900, -1, 12)},
         {{1, "2024/03/14,05:00:00,11.00,exit,buytocover,1,0"},
          {1, "2024/03/14,09:00:00,12.00,entry,sellshort,-1,-1"}}},
        {"closed in two steps: the last gives the price", kDayOnly, 2,
         {During(kWed, 1330, -1, 11), AtClose(kWed, 1345, -1, 12), During(kThu, 900, +1, 13)},
         {{1, "2024/03/13,13:30:00,11.00,exit,sell,-1,1"},
          {1, "2024/03/13,13:45:00,12.00,exit,sell,-1,0"},
          {1, "2024/03/14,09:00:00,13.00,entry,buy,1,1"}}},
        {"opened again in two steps: the first gives the price", kDayOnly, 2,
         {AtClose(kWed, 1345, -2, 11), During(kThu, 900, +1, 12), During(kThu, 900, +1, 13)},
         {{2, "2024/03/13,13:45:00,11.00,exit,sell,-1,0"},
          {2, "2024/03/14,09:00:00,12.00,entry,buy,1,2"}}},
        {"not inside a session", kDayOnly, 1,
         {AtClose(kWed, 1315, -1, 11), During(kWed, 1330, +1, 12)}, {}},
        {"not before the close", kDayOnly, 1,
         {During(kWed, 1345, -1, 11), During(kWed, 1345, +1, 12)}, {}},
        {"the first position has no earlier one to ask about", kDayAndNight, 1, {}, {}},
    });
    // clang-format on
}

// The day's last bar is 13:45, one after the cut-off at 13:30. A position that passes both
// unchanged leaves at 13:30 with the 13:45 close, and returns at 15:01 or 08:46 with the close of
// the next session's first bar. Fills during the 13:45 bar are written as "Skip" lines and then
// simulated; fills at its close are simulated without them. Holding 2 and selling 3 during that
// bar, the lines without "Skip" give 2 - 2 - 1 = -1, the true position.
TEST_F(TradeRecords, WeeklyRollOver) {
    // clang-format off
    Expect(kWeekly, kWeeklySettlement, {
        {"flat", kDayAndNight, 0, {}, {}},
        {"long, into the night", kDayAndNight, 2, {},
         {{2, "2024/03/13,13:30:00,1345.00,FSDWexit,sell,-1,0"},
          {2, "2024/03/13,15:01:00,1515.00,FSDWentry,buy,1,2"}}},
        {"short, into the next day, and added to there", kDayOnly, -1, {During(kThu, 900, -1, 11)},
         {{1, "2024/03/13,13:30:00,1345.00,FSDWexit,buytocover,1,0"},
          {1, "2024/03/14,08:46:00,900.00,FSDWentry,sellshort,-1,-2"},
          {1, "2024/03/14,09:00:00,11.000,entry,sellshort,-1,-2"}}},
        {"an entry at the cut-off is rolled over", kDayAndNight, 1, {AtClose(kWed, 1330, +1, 11)},
         {{1, "2024/03/13,13:30:00,11.000,entry,buy,1,2"},
          {2, "2024/03/13,13:30:00,1345.00,FSDWexit,sell,-1,0"},
          {2, "2024/03/13,15:01:00,1515.00,FSDWentry,buy,1,2"}}},
        {"an exit at the cut-off is not", kDayAndNight, 2, {AtClose(kWed, 1330, -2, 11)},
         {{2, "2024/03/13,13:30:00,11.00,exit,sell,-1,0"}}},
        {"closed and opened smaller at the cut-off", kDayAndNight, 2,
         {AtClose(kWed, 1330, -2, 11), AtClose(kWed, 1330, +1, 12)},
         {{1, "2024/03/13,13:30:00,1330.00,exit,sell,-1,1"},
          {1, "2024/03/13,13:30:00,1345.00,FSDWexit,sell,-1,0"},
          {1, "2024/03/13,15:01:00,1515.00,FSDWentry,buy,1,1"}}},
        {"reversed and reversed back at the cut-off", kDayAndNight, 1,
         {AtClose(kWed, 1330, -3, 11), AtClose(kWed, 1330, +4, 12)},
         {{1, "2024/03/13,13:30:00,12.000,entry,buy,1,2"},
          {2, "2024/03/13,13:30:00,1345.00,FSDWexit,sell,-1,0"},
          {2, "2024/03/13,15:01:00,1515.00,FSDWentry,buy,1,2"}}},
        {"reduced after the cut-off: the rest is not rolled over", kDayAndNight, 3,
         {During(kWed, 1345, -2, 11)},
         {{2, "2024/03/13,13:45:00,11.00,exitSkip,sell,-1,1"},
          {2, "2024/03/13,13:30:00,1330.00,FSDSimExit,sell,-1,1"}}},
        {"opened short after the cut-off", kDayOnly, 0, {During(kWed, 1345, -2, 11)},
         {{2, "2024/03/13,13:45:00,11.000,entrySkip,sellshort,-1,-2"},
          {2, "2024/03/14,09:00:00,900.00,FSDSimEntry,sellshort,-1,-2"}}},
        {"added to at the close", kDayAndNight, 1, {AtClose(kWed, 1345, +2, 11)},
         {{2, "2024/03/13,15:15:00,1515.00,FSDSimEntry,buy,1,3"}}},
        {"two trades closed by one fill at the close", kDayAndNight, 1,
         {During(kWed, 900, +2, 11), AtClose(kWed, 1345, -3, 12)},
         {{2, "2024/03/13,09:00:00,11.000,entry,buy,1,3"},
          {3, "2024/03/13,13:30:00,1330.00,FSDSimExit,sell,-1,0"}}},
        {"opened by two fills at the close", kDayAndNight, 0,
         {AtClose(kWed, 1345, +1, 11), AtClose(kWed, 1345, +2, 12)},
         {{3, "2024/03/13,15:15:00,1515.00,FSDSimEntry,buy,1,3"}}},
        {"opened and reduced at the close: only the entry is simulated", kDayOnly, 0,
         {AtClose(kWed, 1345, +3, 11), AtClose(kWed, 1345, -1, 12)},
         {{3, "2024/03/14,09:00:00,900.00,FSDSimEntry,buy,1,3"},
          {1, "2024/03/13,13:45:00,1345.00,exit,sell,-1,2"}}},
        {"reversed after the cut-off", kDayAndNight, 2, {During(kWed, 1345, -3, 11)},
         {{2, "2024/03/13,13:45:00,11.000,exitSkip,sell,-1,0"},
          {1, "2024/03/13,13:45:00,11.000,entrySkip,sellshort,-1,-1"},
          {2, "2024/03/13,13:30:00,1330.00,FSDSimExit,sell,-1,-1"},
          {1, "2024/03/13,15:15:00,1515.00,FSDSimEntry,sellshort,-1,-1"}}},
        {"reversed at the close: no round trip follows", kDayOnly, -2, {AtClose(kWed, 1345, +3, 11)},
         {{2, "2024/03/13,13:30:00,1330.00,FSDSimExit,buytocover,1,1"},
          {1, "2024/03/14,09:00:00,900.00,FSDSimEntry,buy,1,1"}}},
        {"closed at the close and opened again", kDayAndNight, 1,
         {AtClose(kWed, 1345, -1, 11), During(kWed, 1515, +1, 12)},
         {{1, "2024/03/13,13:30:00,1330.00,FSDSimExit,sell,-1,0"},
          {1, "2024/03/13,15:15:00,12.000,entry,buy,1,1"}}},
    });
    // clang-format on
}

// Here the 13:30 bar is the last of the day, so the roll-over takes its price from that bar. A
// contract added at that close is counted in the roll-over although its own entry line comes after
// it: 1 held, 2 out, 2 in, then 1 entered, which makes 2.
TEST_F(TradeRecords, WeeklyRollOverWhenTheDaysBarsEndByTheCutOff) {
    // clang-format off
    Expect(kWeekly, kWeeklySettlement, {
        {"held into the night", kDayToCutOffAndNight, 1, {},
         {{1, "2024/03/13,13:30:00,1330.00,FSDWexit,sell,-1,0"},
          {1, "2024/03/13,15:01:00,1515.00,FSDWentry,buy,1,1"}}},
        {"an entry at the last close follows the roll-over", kDayToCutOffAndNight, 1,
         {AtClose(kWed, 1330, +1, 11)},
         {{2, "2024/03/13,13:30:00,1330.00,FSDWexit,sell,-1,0"},
          {2, "2024/03/13,15:01:00,1515.00,FSDWentry,buy,1,2"},
          {1, "2024/03/13,13:30:00,11.000,entry,buy,1,2"}}},
        {"an exit at the last close leaves nothing to roll over", kDayToCutOff, -2,
         {AtClose(kWed, 1330, +2, 11)},
         {{2, "2024/03/13,13:30:00,11.00,exit,buytocover,1,0"}}},
        {"closed at the last close and opened again: the exit stands once", kDayToCutOff, 2,
         {AtClose(kWed, 1330, -2, 11), During(kThu, 900, +1, 12)},
         {{2, "2024/03/13,13:30:00,1330.00,FSDSimExit,sell,-1,0"},
          {1, "2024/03/14,09:00:00,12.000,entry,buy,1,1"}}},
    });
    // clang-format on
}

// The settlement day's only day bar ends at 13:45. With no 13:30 bar to take a price from,
// simulated exits use 1345.00. A fill during the bar counts as made in time: -1 held and -1 more
// are rolled over as two contracts.
TEST_F(TradeRecords, WeeklyRollOverWhenTheFirstDayBarEndsAfterTheCutOff) {
    // clang-format off
    Expect(kWeekly, kWeeklySettlement, {
        {"held into the night", kOneDayBarAndNight, 1, {},
         {{1, "2024/03/13,13:30:00,1345.00,FSDWexit,sell,-1,0"},
          {1, "2024/03/13,15:01:00,1515.00,FSDWentry,buy,1,1"}}},
        {"a fill during that bar is not skipped, and is rolled over", kOneDayBar, -1,
         {During(kWed, 1345, -1, 11)},
         {{1, "2024/03/13,13:45:00,11.000,entry,sellshort,-1,-2"},
          {2, "2024/03/13,13:30:00,1345.00,FSDWexit,buytocover,1,0"},
          {2, "2024/03/14,08:46:00,900.00,FSDWentry,sellshort,-1,-2"}}},
        {"a fill at its close is simulated, at that bar's price", kOneDayBarAndNight, 3,
         {AtClose(kWed, 1345, -2, 11)},
         {{2, "2024/03/13,13:30:00,1345.00,FSDSimExit,sell,-1,1"}}},
    });
    // clang-format on
}

// The entry's stamp, 08:46, is here also the time of the bar that gives its price, 846.00. In the
// other charts that bar ends at 09:00 or 15:15.
TEST_F(TradeRecords, TheNextDaysFirstBarMayEndAMinuteAfterTheOpen) {
    // Built by hand, because `ChartAround` has no bar at 08:46.
    ChartData chart;
    AddBars(chart, kWeeklySettlement, {1315, 1330});
    AddBars(chart, kWeeklySettlement + std::chrono::days(1), {846});
    // Bar 0 is the 13:15 bar, so the position is open before the cut-off and has to be rolled
    // over.
    chart.fills = {{0, FillTime::kDuringBar, 1, 10}};
    // The 1 is `kWeekly`. This test does not go through `Expect`, so the instrument and line ends
    // are written out.
    EXPECT_EQ(Record(chart, {"s", 1, folder}),
              "DEMO,2024/03/13,13:15:00,10.000,entry,buy,1,1\r\n"
              "DEMO,2024/03/13,13:30:00,1330.00,FSDWexit,sell,-1,0\r\n"
              "DEMO,2024/03/14,08:46:00,846.00,FSDWentry,buy,1,1\r\n");
}

// Unlike the weekly roll-over, the entry is priced at the first bar's open, so 1514.50 and not
// 1515.00, and changes after the cut-off are neither skipped nor simulated but stamped 13:30. Only
// contracts still held from before the first bar are entered again. Adding 3 to 1 on that bar
// gives one FSDMentry line, which already shows the position of 4, and three entry lines.
TEST_F(TradeRecords, MonthlyRollOverIsTheSameForBothContracts) {
    // clang-format off
    const std::vector<Story> stories = {
        {"long, into the night", kDayAndNight, 2, {},
         {{2, "2024/03/20,13:30:00,1345.00,FSDMexit,sell,-1,0"},
          {2, "2024/03/20,15:01:00,1514.50,FSDMentry,buy,1,2"}}},
        {"short, into the next day, and added to there", kDayOnly, -2, {During(kThu, 900, -1, 11)},
         {{2, "2024/03/20,13:30:00,1345.00,FSDMexit,buytocover,1,0"},
          {2, "2024/03/21,08:46:00,899.50,FSDMentry,sellshort,-1,-3"},
          {1, "2024/03/21,09:00:00,11.000,entry,sellshort,-1,-3"}}},
        {"a change after the cut-off is stamped with the cut-off", kDayAndNight, 2,
         {During(kWed, 1345, -1, 11)},
         {{1, "2024/03/20,13:30:00,11.00,exit,sell,-1,1"},
          {1, "2024/03/20,13:30:00,1345.00,FSDMexit,sell,-1,0"},
          {1, "2024/03/20,15:01:00,1514.50,FSDMentry,buy,1,1"}}},
        {"so is one on the settlement day's first bar", kOneDayBar, 1, {During(kWed, 1345, -1, 11)},
         {{1, "2024/03/20,13:30:00,11.00,exit,sell,-1,0"}}},
        {"added to twice on the first bar", kDayAndNight, 1,
         {During(kWed, 1515, +1, 11), During(kWed, 1515, +2, 12)},
         {{1, "2024/03/20,13:30:00,1345.00,FSDMexit,sell,-1,0"},
          {1, "2024/03/20,15:01:00,1514.50,FSDMentry,buy,1,4"},
          {3, "2024/03/20,15:15:00,12.000,entry,buy,1,4"}}},
        {"closed on the first bar", kDayAndNight, 2, {During(kWed, 1515, -2, 11)},
         {{2, "2024/03/20,13:30:00,1345.00,FSDMexit,sell,-1,0"}}},
        {"reversed on the first bar", kDayAndNight, 2, {During(kWed, 1515, -3, 11)},
         {{2, "2024/03/20,13:30:00,1345.00,FSDMexit,sell,-1,0"},
          {1, "2024/03/20,15:15:00,11.000,entry,sellshort,-1,-1"}}},
        {"opened from flat at the close", kDayAndNight, 0,
         {AtClose(kWed, 1345, +2, 11), During(kWed, 1530, -2, 12)},
         {{2, "2024/03/20,15:01:00,1514.50,FSDMentry,buy,1,2"},
          {2, "2024/03/20,15:30:00,12.00,exit,sell,-1,0"}}},
        {"opened from flat on the first bar", kDayOnly, 0, {During(kThu, 900, -1, 11)},
         {{1, "2024/03/21,09:00:00,11.000,entry,sellshort,-1,-1"}}},
        {"closed and opened again at the close", kDayAndNight, 1,
         {AtClose(kWed, 1345, -1, 11), AtClose(kWed, 1345, +1, 12)},
         {{1, "2024/03/20,13:30:00,1345.00,FSDMexit,sell,-1,0"},
          {1, "2024/03/20,15:01:00,1514.50,FSDMentry,buy,1,1"}}},
        {"closed and opened again on the first bar", kDayAndNight, 2,
         {During(kWed, 1515, -2, 11), During(kWed, 1515, +2, 12)},
         {{2, "2024/03/20,13:30:00,1345.00,FSDMexit,sell,-1,0"},
          {2, "2024/03/20,15:15:00,12.000,entry,buy,1,2"}}},
        {"closed and opened smaller on the first bar", kDayOnly, -2,
         {During(kThu, 900, +2, 11), During(kThu, 900, -1, 12)},
         {{2, "2024/03/20,13:30:00,1345.00,FSDMexit,buytocover,1,0"},
          {1, "2024/03/21,09:00:00,12.000,entry,sellshort,-1,-1"}}},
    };
    // clang-format on
    Expect(kMonthly, kMonthlySettlement, stories);
    Expect(kWeekly, kMonthlySettlement, stories);
}

// What a trader holds who has followed every line but those marked "Skip".
int PositionAfter(const std::string& trade_file) {
    // Starts flat, since the file also holds the lines of the position taken on the chart's first
    // bar.
    int position = 0;
    std::istringstream lines(trade_file);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string sign;
        // Each read overwrites the last, so the seventh field is left: the 1 or -1 after "buy" or
        // "sell". The position in the eighth is not used, as this sum is meant to be independent
        // of it.
        for (int field = 0; field < 7; ++field) std::getline(fields, sign, ',');
        // A skipped trade appears again as a simulated one, so counting both would count it twice.
        if (line.find("Skip") == line.npos) position += std::stoi(sign);
    }
    return position;
}

// Every fill of up to four contracts, on the last three bars before the next session and on its
// first two.
std::vector<Fill> SingleFillsAroundSettlement(const ChartData& chart, Moment last_day_bar) {
    // The chart needs two bars on either side of this one. Without nights and with a single
    // settlement bar, the two before it are Tuesday's 13:30 and 13:45.
    const size_t last = chart.FindBar(last_day_bar).value();
    std::vector<Fill> fills;
    for (size_t bar = last - 2; bar <= last + 2; ++bar) {
        // With at most two contracts held, four are enough to add, reduce, close and reverse. Zero
        // is left out, as it is no trade.
        for (const int quantity : {-4, -3, -2, -1, 1, 2, 3, 4}) {
            fills.push_back({bar, FillTime::kDuringBar, quantity, 11});
            fills.push_back({bar, FillTime::kAtClose, quantity, 11});
        }
    }
    return fills;
}

// Takes the parameters through `WithParamInterface`, because `testing::Test` is already a base by
// way of `TradeRecords`. The tuple's order must match that of `Combine` below.
class AnySingleFill : public TradeRecords,
                      public testing::WithParamInterface<std::tuple<Contract, bool, Sessions>> {};

// Checks no price or stamp, only that the lines add up. This covers combinations that have no
// story of their own.
TEST_P(AnySingleFill, LeavesTheFileInStepWithThePosition) {
    const auto [contract, in_monthly_week, sessions] = GetParam();
    const sys_days wednesday = in_monthly_week ? kMonthlySettlement : kWeeklySettlement;
    // Either 13:45 or 13:30, so that the fills stay centred on the day's real last bar.
    const Moment last_day_bar = wednesday + FromHostTime(sessions.last_settlement_bar);
    for (int held = -2; held <= 2; ++held) {
        const ChartData holding = Chart(wednesday, sessions, held, {});
        for (const Fill& fill : SingleFillsAroundSettlement(holding, last_day_bar)) {
            ChartData chart = holding;
            // Goes last, which keeps the fills in order of time: the held position was taken on
            // Tuesday's 09:00 bar, before any bar tried here.
            chart.fills.push_back(fill);
            const std::string file = Record(chart, {"s", static_cast<double>(contract), folder});
            // Holding 2 and then selling 3 must leave -1. The file is printed on failure, since
            // the sum alone does not show which line is wrong.
            EXPECT_EQ(PositionAfter(file), held + fill.quantity)
                << "holding " << held << ", then " << fill.quantity << " at "
                << chart.bars[fill.bar_index].time
                << (fill.time == FillTime::kAtClose ? " (close):\n" : ":\n") << file;
        }
    }
}

// Makes 2 x 2 x 6 = 24 tests, each recording 5 positions x 5 bars x 8 quantities x 2 fill times =
// 400 charts. Another value in a list multiplies that.
INSTANTIATE_TEST_SUITE_P(AroundSettlement, AnySingleFill,
                         testing::Combine(testing::Values(kMonthly, kWeekly), testing::Bool(),
                                          testing::Values(kDayOnly, kDayAndNight, kDayToCutOff,
                                                          kDayToCutOffAndNight, kOneDayBar,
                                                          kOneDayBarAndNight)));

}  // namespace
}  // namespace fsd::standin
