// The strategy's function calls. The host sees them bound and wired in the order of declaration.
#pragma once

#include "strategy/call_table.h"

namespace fsd {

// The signs of the exit and of the entry of the trade under examination: 1 buys, -1 sells.
struct TradeSignCalls {
    CallTable& table;
    IffCall::Condition trade_is_long;

    IffCall exit_sign{table, trade_is_long, -1.0, 1.0};
    IffCall entry_sign{table, trade_is_long, 1.0, -1.0};
};

// For the scans of the position closed last and of the open one.
struct ScanCalls {
    CallTable& table;

    TradeSignCalls prior{table, &IffCondition::PriorPositionTradeIsLong};
    TradeSignCalls current{table, &IffCondition::CurrentPositionTradeIsLong};
};

struct SessionChangeCalls {
    CallTable& table;

    ScanCalls scan{table};
    IffCall first_bar_sign{table, &IffCondition::CurrentPositionTradeIsLong, 1.0, -1.0};
};

// The contracts of the position at the end of the day session if it is on that side, else 0.
struct SimulatedEntryCalls {
    CallTable& table;

    IffCall contracts_short{table, &IffCondition::PosAt1345IsShort, &IffCondition::PosAt1345Negated,
                            0.0};
    IffCall contracts_long{table, &IffCondition::PosAt1345IsLong, &Variables::pos_at1345, 0.0};
};

struct SessionCloseCalls {
    CallTable& table;

    IffCall exit_sign{table, &IffCondition::PosAmntIsPositive, -1.0, 1.0};
    IffCall reentry_sign{table, &IffCondition::PosAmntIsPositive, 1.0, -1.0};
};

struct Calls {
    CallTable table;

    PlainCall bar_number{table, "f_barnumber"};
    PlainCall is_weekly_settlement{table, "f__tevu_isweeklysettlement"};
    PlainCall is_monthly_settlement{table, "f__tevu_settlement"};
    ScanCalls cut_off{table};
    SessionChangeCalls weekly_session_change{table};
    SimulatedEntryCalls simulated_entry{table};
    SessionChangeCalls monthly_session_change{table};
    IffCall position_change_sign{table, &IffCondition::PositionRose, 1.0, -1.0};
    SessionCloseCalls session_close{table};
};

}  // namespace fsd
