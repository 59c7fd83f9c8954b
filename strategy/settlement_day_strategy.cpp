// fsd_trade_signal: places no orders, but writes every change of the strategy's position, and its
// roll-over at every final settlement, to the trade file.

#include "host/study_class.h"
#include "strategy/classification.h"
#include "strategy/cut_off.h"
#include "strategy/histories.h"
#include "strategy/position_change.h"
#include "strategy/roll_over.h"
#include "strategy/session_change.h"
#include "strategy/session_close.h"
#include "strategy/strategy_study_base.h"
#include "strategy/trade_file.h"

namespace fsd {
namespace {

class SettlementDayStrategy final : public StrategyStudyBase {
public:
    SettlementDayStrategy(StudyHost& host, CreationContext, StudyFlags flags)
        : StrategyStudyBase(host, flags) {}

    void WireExpressions() override {
        calls_.table.Wire(conditions_, variables_);
        variables_.table.WireInitialValues();
    }

    void ReservedHook() override {}

    void ComputeBar() override {
        trade_file_.Prepare();
        histories_.Shift();

        // A contract expires at 13:30, and its position is rolled over when the next session opens.
        if (weekly_cut_off_.HasJustPassed()) weekly_cut_off_.CaptureFromPreviousBar();
        if (weekly_cut_off_.PassedBeforeFirstDayBarEnded()) weekly_cut_off_.CaptureFromThisBar();
        if (session_change_.DetectWeekly()) {
            session_change_.Reconstruct(calls_.weekly_session_change);
            roll_over_.WriteWeekly();
        }
        if (session_change_.DetectMonthly()) {
            session_change_.Reconstruct(calls_.monthly_session_change);
            roll_over_.WriteMonthly();
        }

        // What no roll-over has accounted for is an entry or an exit.
        const double reported_before = variables_.cp.before();
        classification_.StartFromRolledPosition();
        if (classification_.Classify()) position_change_.WriteRecords();
        if (session_close_.WasClosedAndReopened(reported_before)) session_close_.WriteRecords();
    }

private:
    // These three make themselves known to the host, which expects them in this order.
    Calls calls_{{runtime(), handle()}};
    Inputs inputs_{runtime()};
    Variables variables_{runtime()};

    Chart chart_{runtime()};
    IffCondition conditions_{runtime().tolerance(), chart_, variables_};

    const StepContext context_{runtime(), chart_, inputs_, variables_};
    TradeFile trade_file_{context_, calls_.bar_number};
    Histories histories_{context_, calls_.is_weekly_settlement, calls_.is_monthly_settlement};
    WeeklyCutOff weekly_cut_off_{context_, calls_.cut_off};
    SessionChange session_change_{context_};
    RollOver roll_over_{context_, trade_file_, calls_.simulated_entry};
    Classification classification_{context_};
    PositionChange position_change_{context_, trade_file_, calls_.position_change_sign};
    SessionClose session_close_{context_, trade_file_, calls_.session_close};
};

}  // namespace

const StudyClass kPluginClass = kClassOf<SettlementDayStrategy>;

}  // namespace fsd
