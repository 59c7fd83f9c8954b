/*
 * Runs the weekly and monthly settlement functions over small made-up charts and compares their
 * answers, one digit for each bar, with the expected string. Most tests give only trading dates
 * and the dates to be flagged; `ExpectFlagged` turns these into two day-session bars for each
 * date. The last two tests build their bars themselves, because they are about the hours after
 * midnight.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "standin/host.h"
#include "tests/support/charts.h"

namespace fsd::standin {
namespace {

using std::chrono::days;
using Dates = std::vector<HostDate>;

constexpr const char* kWeekly = "f__tevu_isweeklysettlement";
constexpr const char* kMonthly = "f__tevu_settlement";

sys_days ToDay(HostDate date) { return FromHostDate(Truncated(date)); }

// One digit for each bar. Each is asked for twice, as the strategy does.
std::string Answers(const char* function, const ChartData& chart) {
    Host host(kPlugins, chart);
    FunctionStudy& study = host.LoadFunction(function);
    host.Start();
    std::string answers;
    while (host.NextBar()) {
        // Only the second answer is recorded, so a function that moved its state on with every
        // call, not with every bar, would show up in the string.
        study.EvaluateAt(0);
        answers += ValueIn<Boolean>(study.EvaluateAt(0)) ? '1' : '0';
    }
    return answers;
}

// Checks that of these trading dates exactly those are flagged, on all their bars.
void ExpectFlagged(const char* function, const Dates& trading, const Dates& flagged) {
    ChartData chart;
    std::string expected;
    for (const HostDate date : trading) {
        AddBars(chart, ToDay(date), {900, 1345});
        // Trading on the 12th, 14th and 15th with the 14th flagged expects "001100". A flagged
        // date that is not among the trading dates adds nothing, so it would go unchecked.
        expected += std::ranges::count(flagged, date) ? "11" : "00";
    }
    EXPECT_EQ(Answers(function, chart), expected);
}

struct Case {
    const char* story;
    Dates trading;
    Dates flagged;
};

void ExpectCases(const char* function, const std::vector<Case>& cases) {
    for (const auto& [story, trading, flagged] : cases) {
        // Names the story in the failure message, since all cases fail on the same line.
        SCOPED_TRACE(story);
        ExpectFlagged(function, trading, flagged);
    }
}

// 11 March 2024 is a Monday.
TEST(WeeklyCalendar, FlagsWednesdayOrTheNextTradingDayOfItsWeek) {
    // Dates count years from 1900, so 1240313 is 13 March 2024. Length of a gap matters: after six
    // days, from the 12th to the 18th, the Monday stays unflagged, but after seven, from the 11th,
    // it is flagged and so is Wednesday the 20th.
    ExpectCases(
        kWeekly,
        {
            {"a chart's first date follows no gap",
             {1240311, 1240312, 1240313, 1240314, 1240315, 1240318},
             {1240313}},
            {"Wednesday closed", {1240312, 1240314, 1240315}, {1240314}},
            {"closed until Saturday", {1240312, 1240316}, {1240316}},
            {"closed from Wednesday on", {1240312, 1240318, 1240320}, {1240320}},
            {"a week that opens on Thursday",
             {1240313, 1240315, 1240321, 1240322},
             {1240313, 1240321}},
            {"a gap of seven days", {1240311, 1240318, 1240319, 1240320}, {1240318, 1240320}},
            {"a chart that starts after Wednesday", {1240314, 1240315}, {1240314}},
            {"the turn of 2023's lunar year",
             {1230117, 1230118, 1230130, 1230131, 1230201},
             {1230130, 1230201}},
        });
}

TEST(WeeklyCalendar, AnExcludedWednesdayGivesWayToThursday) {
    for (const HostDate wednesday :
         {1171004, 1180228, 1180404, 1181010, 1190501, 1200101, 1230118, 1240228}) {
        SCOPED_TRACE(wednesday);
        const auto shifted = [&](int count) -> HostDate {
            // Goes through calendar days because the list touches month and year ends: 1180228
            // plus one is 1180301, and 1200101 minus one is 1191231.
            return HostDateOf(ToDay(wednesday) + days(count));
        };
        // Wednesday has bars here, so it is passed over for its date and not for want of trading.
        ExpectFlagged(kWeekly, {shifted(-1), wednesday, shifted(1), shifted(2)}, {shifted(1)});
    }
}

TEST(MonthlyCalendar, FlagsTheThirdWednesdayOrTheNextTradingDay) {
    ExpectCases(
        kMonthly,
        {
            {"the earliest and the latest third Wednesday",
             {1240214, 1240215, 1240220, 1240221, 1240222, 1240228, 1240508, 1240515, 1240516,
              1240522},
             {1240221, 1240515}},
            {"a new month waits for its own",
             {1240221, 1240229, 1240301, 1240321},
             {1240221, 1240321}},
            {"a Sunday before the 22nd does not count", {1240514, 1240519, 1240520}, {1240520}},
            {"a chart that starts late in the month", {1240325, 1240326}, {1240325}},
            {"January 2023, closed", {1230117, 1230118, 1230130, 1230131}, {1230130}},
            {"January 2023 can have two", {1230118, 1230119, 1230120, 1230130}, {1230119, 1230130}},
        });
    // May 2024's is the 15th. The week before must not be taken for it, whichever day it moves to.
    for (const HostDate reopening : {1240516, 1240517, 1240518, 1240520, 1240521, 1240522}) {
        SCOPED_TRACE(reopening);
        // The 15th is absent, so the flag must wait for the reopening day and must not be repeated
        // on the 23rd. The 19th is left out of the loop because it is a Sunday.
        ExpectFlagged(kMonthly, {1240509, 1240510, 1240511, 1240513, 1240514, reopening, 1240523},
                      {reopening});
    }
    // Nor the days just before the latest, 21 February 2024.
    ExpectFlagged(kMonthly, {1240215, 1240216, 1240217, 1240219, 1240220, 1240227}, {1240227});
}

TEST(Calendars, TheEndOfTuesdaysNightDoesNotMakeWednesdayATradingDay) {
    for (const char* function : {kWeekly, kMonthly}) {
        SCOPED_TRACE(function);
        ChartData open, closed;
        AddBars(open, kMonthlySettlement, {0, 500, 900, 1345});
        // No day-session bars on this date, so the next day has to take the flag.
        AddBars(closed, kMonthlySettlement, {0, 500});
        for (ChartData* chart : {&open, &closed})
            AddBars(*chart, kMonthlySettlement + days(1), {900, 1345});
        // The bar at 500 is not flagged, but those at 900 and 1345 are, which leaves nothing for
        // the next day.
        EXPECT_EQ(Answers(function, open), "101100");
        EXPECT_EQ(Answers(function, closed), "1011");
    }
}

TEST(Calendars, AForcedDateIsFlaggedEvenAtTheEndOfTheNight) {
    for (const auto& [function, date] : {std::pair{kWeekly, 1171005}, {kMonthly, 1230130}}) {
        ChartData chart;
        AddBars(chart, ToDay(date), {0, 500, 900});
        // Here the bar at 500 is flagged too, unlike on the ordinary settlement day above.
        EXPECT_EQ(Answers(function, chart), "111") << function;
    }
}

}  // namespace
}  // namespace fsd::standin
