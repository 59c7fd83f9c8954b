// f__tevu_isweeklysettlement: does this bar lie on the weekly contract's final settlement day?

#include <array>

#include "host/study_class.h"
#include "settlement/settlement_function.h"

namespace fsd {
namespace {

// Wednesdays that have bars but are no settlement days.
constexpr std::array kExcludedWednesdays = {1171004.0, 1180228.0, 1180404.0, 1181010.0,
                                            1190501.0, 1200101.0, 1230118.0, 1240228.0};
// Settlement days whatever the rule says.
constexpr std::array kForcedDates = {1171005.0};

constexpr double kDaysInWeek = 7;

class WeeklySettlementFunction final : public SettlementFunction {
public:
    using SettlementFunction::SettlementFunction;

    void ComputeBar() override {
        const HostDate today = Date(kThisBar);
        if (const HostDate before = Date(kPreviousBar); !is_.Equal(today, before)) {
            *prevday = before;
            result() = false;
        }
        *daysdiff = DaysSincePreviousDate(today);
        if (IsInNewWeek(today)) StartPeriod();

        if (IsAfterLongGap() || IsWednesday(today) || IsAfterMissedWednesday(today)) Flag();
        if (IsEndOfNightSession()) Postpone();
        if (IsAmong(today, kForcedDates)) Flag();
        if (IsAmong(today, kExcludedWednesdays)) Postpone();
    }

private:
    double DaysSincePreviousDate(HostDate today) {
        // A chart's first date follows no other, and so no gap.
        if (is_.Zero(*prevday)) return 0;
        const SerialDateTime now = library_.HostDateToSerial(Truncated(today));
        const SerialDateTime then = library_.HostDateToSerial(Truncated(*prevday));
        return library_.WholeNumberValue(now - then);
    }

    bool IsInNewWeek(HostDate today) {
        if (is_.Equal(Weekday(today), kMonday)) return true;
        const double previous_weekday = Weekday(*prevday);
        return is_.AtLeast(previous_weekday, Weekday(today)) || is_.Above(*daysdiff, kDaysInWeek);
    }

    bool IsAfterLongGap() { return is_.AtLeast(*daysdiff, kDaysInWeek); }
    bool IsWednesday(HostDate date) { return is_.Equal(Weekday(date), kWednesday); }
    bool IsAfterMissedWednesday(HostDate date) {
        return AwaitsSettlement() && is_.Above(Weekday(date), kWednesday);
    }

    // The last date with bars before the current one; 0 on the chart's first date.
    Series<HostDate> prevday{variables_, "prevday", 0};
    // Calendar days from `prevday` to the current date.
    Simple<double> daysdiff{variables_, "daysdiff", 0};
};

}  // namespace

const StudyClass kPluginClass = kClassOf<WeeklySettlementFunction>;

}  // namespace fsd
