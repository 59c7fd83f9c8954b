// f__tevu_settlement: does this bar lie on the monthly contract's final settlement day?

#include <algorithm>
#include <array>

#include "host/study_class.h"
#include "settlement/settlement_function.h"

namespace fsd {
namespace {

// Third Wednesdays that have bars but are no settlement days.
constexpr std::array kExcludedWednesdays = {1230118.0};
// Settlement days whatever the rule says.
constexpr std::array kForcedDates = {1230130.0};

// The one day of a month that has this weekday and lies between these days.
struct Window {
    double first_day;
    double last_day;
    double weekday;
};

constexpr Window kThirdWednesday = {15, 21, kWednesday};
constexpr std::array<Window, 5> kDaysAfterThirdWednesday = {{
    {16, 22, kThursday},
    {17, 23, kFriday},
    {18, 24, kSaturday},
    {20, 26, kMonday},
    {21, 27, kTuesday},
}};
constexpr double kFirstDayPastAnyThirdWednesday = 22;

class MonthlySettlementFunction final : public SettlementFunction {
public:
    using SettlementFunction::SettlementFunction;

    void ComputeBar() override {
        const HostDate today = Date(kThisBar);
        const HostDate before = Date(kPreviousBar);
        if (!is_.Equal(today, before)) result() = false;
        if (const double month = Month(before); !is_.Equal(month, Month(today))) StartPeriod();

        if (IsRegularSettlementDay(today) || IsAfterMissedWednesday(today)) Flag();
        if (IsEndOfNightSession()) Postpone();
        if (IsAmong(today, kForcedDates)) Flag();
    }

private:
    double Month(HostDate date) { return library_.MonthOfDate(Truncated(date)); }
    double Day(HostDate date) { return library_.DayInMonthOfDate(Truncated(date)); }

    bool IsIn(HostDate date, const Window& window) {
        return is_.AtLeast(Day(date), window.first_day) && is_.AtMost(Day(date), window.last_day) &&
               is_.Equal(Weekday(date), window.weekday);
    }

    bool IsRegularSettlementDay(HostDate date) {
        return IsIn(date, kThirdWednesday) && !IsAmong(date, kExcludedWednesdays);
    }

    bool IsAfterMissedWednesday(HostDate date) {
        const auto holds_date = [&](const Window& window) { return IsIn(date, window); };
        return AwaitsSettlement() && (std::ranges::any_of(kDaysAfterThirdWednesday, holds_date) ||
                                      is_.AtLeast(Day(date), kFirstDayPastAnyThirdWednesday));
    }
};

}  // namespace

const StudyClass kPluginClass = kClassOf<MonthlySettlementFunction>;

}  // namespace fsd
