#pragma once

#include "host/variable_table.h"

namespace fsd {

// The strategy's variables, through which the steps of a bar hand on their results. The host
// knows each by its name and by its place in this list, so neither may change.
// Positions are in contracts: positive long, negative short.
struct Variables {
    StudyRuntime& runtime;
    VariableTable table{runtime, /*owner=*/nullptr};

    const VariableGroup leading{table, kLeadingVariableFlags};
    // This bar is the first of the session after a monthly settlement.
    Simple<Boolean> condition20{leading, "condition20"};
    // The same for a weekly settlement that is not also a monthly one.
    Simple<Boolean> condition21{leading, "condition21"};
    // Counts the copies of a line as they are written.
    Simple<double> value3{leading, "value3"};
    // The sign field of an entry or exit record.
    Simple<double> value11{leading, "value11"};
    // The sign of the exit, and of the entry, of the trade under examination.
    Simple<double> value12{leading, "value12"};
    Simple<double> value13{leading, "value13"};
    // The index of the trade under examination.
    Simple<double> value18{leading, "value18"};
    // The index of the trade that a partial exit closed.
    Simple<double> value19{leading, "value19"};
    // The timetable. Nothing writes these, and the three marked * are only shown to the host.
    Simple<StudyText> fsdsession1endtime{leading, "fsdsession1endtime", "13:30:00"};
    Simple<HostTime> fsdsession1endtime_num{leading, "fsdsession1endtime_num", 1330};  // *
    Simple<HostTime> morningsessionstarttime{leading, "morningsessionstarttime", 845};
    Simple<HostTime> morningsessionendtime{leading, "morningsessionendtime", 1345};
    Simple<HostTime> nightsessionstarttime{leading, "nightsessionstarttime", 1500};
    Simple<HostTime> nightsessionendtime{leading, "nightsessionendtime", 500};          // *
    Simple<HostDate> nightsessionbegindate{leading, "nightsessionbegindate", 1170512};  // *

    const VariableGroup trailing{table, kTrailingVariableFlags};
    // The output folder, ending in a backslash.
    Series<StudyText> realoutputtradefilepath{trailing, "realoutputtradefilepath", ""};
    // The time field of an entry or exit record.
    Simple<StudyText> outputtime{trailing, "outputtime", ""};
    // The trade file's full name.
    Simple<StudyText> filename{trailing, "filename", ""};
    // The line being written.
    Simple<StudyText> output_trade{trailing, "output_trade", ""};
    // "entry" or "exit", and what follows it: "Skip" or nothing.
    Series<StudyText> order_tag{trailing, "order_tag", ""};
    Simple<StudyText> order_tag_suffix{trailing, "order_tag_suffix", ""};
    // The side of a change of position, or the name of a reversal.
    Series<StudyText> order_tag_detail{trailing, "order_tag_detail", ""};
    // "buy" or "sell"; only shown to the host.
    Simple<StudyText> buy_or_sell{trailing, "buy_or_sell", ""};
    // The price field and the date-time of an entry or exit record.
    Series<StudyText> output_trade_price{trailing, "output_trade_price", ""};
    Series<SerialDateTime> _date_time{trailing, "_date_time", 0};
    // The body of the line being written: price, tag, side, sign and position.
    Simple<StudyText> contract_change_info{trailing, "contract_change_info", ""};
    // The contracts of the record being written; signed in the records of a session close.
    Simple<double> pos_amnt{trailing, "pos_amnt", 0};
    // The contracts that leave the expiring contract in a roll-over.
    Simple<double> pos_amnt0{trailing, "pos_amnt0", 0};
    // What the fills at the previous bar's close add to the position, summed up by the scans.
    Simple<double> pos_amnt_at1345{trailing, "pos_amnt_at1345", 0};
    // The position at the end of the settlement day's session, fills at its close included.
    Series<double> pos_at1345{trailing, "pos_at1345", 0};
    // The signed contracts entered on the first bar after settlement.
    Series<double> pos_amnt_at_sessionfirstbar{trailing, "pos_amnt_at_sessionfirstbar", 0};
    // The position, the bar's date-time and its close.
    History<double> cp{trailing, "cp", 0};
    History<SerialDateTime> iogbartime{trailing, "iogbartime", 0};
    History<double> cprice{trailing, "cprice", 0};
    // The bar lies on a settlement day of the contract that the strategy follows.
    History<Boolean> issettlement{trailing, "issettlement", false};
    // The side field of a roll-over record.
    Simple<StudyText> str0{trailing, "str0", ""};
    // The time field of a roll-over's re-entry.
    Series<StudyText> fsdentrydt{trailing, "fsdentrydt", ""};
    // The sign field of a roll-over record.
    Simple<StudyText> str1{trailing, "str1", ""};
    // The position at the weekly cut-off, a working copy of it, and the close at that cut-off.
    Series<double> mp_wfsd1330{trailing, "mp_wfsd1330", 0};
    Simple<double> mp_wfsd1330_tmp{trailing, "mp_wfsd1330_tmp", 0};
    Series<double> wfsd_price{trailing, "wfsd_price", 0};
    // The bar lies on a settlement day of the monthly contract.
    History<Boolean> ismonthlysettlement{trailing, "ismonthlysettlement", false};
};

}  // namespace fsd
