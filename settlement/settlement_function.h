#pragma once

#include <algorithm>
#include <span>

#include "host/function_study_base.h"
#include "host/variable_table.h"

namespace fsd {

// Weekdays as the host numbers them.
inline constexpr double kMonday = 1;
inline constexpr double kTuesday = 2;
inline constexpr double kWednesday = 3;
inline constexpr double kThursday = 4;
inline constexpr double kFriday = 5;
inline constexpr double kSaturday = 6;

// What the weekly and the monthly calendar share. Their rules count on running once for each bar:
// a date is flagged on its first bar, and the host carries that answer on to the date's other bars.
class SettlementFunction : public FunctionStudyBase {
public:
    SettlementFunction(StudyHost& host, CreationContext context, StudyFlags flags)
        : FunctionStudyBase(host, context, flags) {}

    void WireExpressions() override { table_.WireInitialValues(); }
    void ReservedHook() override {}

protected:
    ~SettlementFunction() = default;

    HostDate Date(double bars_ago) { return runtime().BarValue(BarFieldDate, bars_ago); }
    double Weekday(HostDate date) { return library_.WeekdayOfDate(Truncated(date)); }
    bool IsAmong(HostDate date, std::span<const HostDate> dates) const {
        return std::ranges::any_of(dates, [&](HostDate other) { return is_.Equal(date, other); });
    }

    // A period is the contract's week or month.
    void StartPeriod() { *value1 = 0; }
    bool AwaitsSettlement() { return is_.Zero(*value1); }

    void Flag() {
        result() = true;
        *value1 = 1;
    }

    // Takes a flag back, so that a later bar can be the period's settlement.
    void Postpone() {
        if (!result()) return;
        result() = false;
        *value1 = 0;
    }

    // A night session runs into the next date, but says nothing of whether that date trades.
    bool IsEndOfNightSession() {
        constexpr HostTime kNightSessionEnd = 500;
        return is_.Equal(runtime().BarValue(BarFieldTime, kThisBar), kNightSessionEnd) &&
               runtime().host().DataBarFlag(kOwnDataStream);
    }

    const ComparisonTolerance& is_ = runtime().tolerance();
    HostFunctionLibrary& library_ = runtime().library();
    VariableTable table_{runtime(), handle()};
    const VariableGroup variables_{table_, kLeadingVariableFlags};

private:
    // 1 once the settlement day of the current period has been flagged, else 0.
    Series<double> value1{variables_, "value1"};
};

}  // namespace fsd
