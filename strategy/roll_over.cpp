/*
 * Writes the records that close a position in an expired contract and reopen it in the next. The
 * weekly path compares the position at the cut-off with that at the close and either rolls it
 * whole or simulates the difference; the monthly path uses the two values of `cp`, less what was
 * entered on this bar. Rolled records take their side from `str0` and `str1` and their contracts
 * from `pos_amnt0` or `pos_amnt`, so these must be set before the write.
 */
#include "strategy/roll_over.h"

namespace fsd {

void RollOver::WriteWeekly() {
    const double at_cut_off = *v_.mp_wfsd1330;
    const double at_close = *v_.pos_at1345;

    // Two flat positions match no branch, so nothing is written for them.
    if (!is_.Zero(at_cut_off) && !is_.Zero(at_close) && is_.Equal(at_cut_off, at_close)) {
        const Direction& direction = DirectionOf(at_close);
        *v_.pos_amnt = library_.AbsoluteValue(at_cut_off);
        *v_.pos_amnt0 = library_.AbsoluteValue(at_cut_off);
        SetSide(direction.exit);
        WriteExpiry("FSDWexit");
        *v_.pos_amnt = library_.AbsoluteValue(at_cut_off);
        SetSide(direction.entry);
        WriteReentry("FSDWentry", v_.cprice.now());
    } else if (is_.Above(at_cut_off, at_close)) {
        SimulateMove(kLong, calls_.contracts_short);
    } else if (is_.Below(at_cut_off, at_close)) {
        SimulateMove(kShort, calls_.contracts_long);
    }
}

void RollOver::WriteMonthly() {
    const double expired = v_.cp.before();
    const double now = v_.cp.now();
    // What was entered on this bar is no roll-over: it is written as an entry of its own.
    const double carried = now - *v_.pos_amnt_at_sessionfirstbar;

    // A position opened from flat at the close has nothing to exit, but has yet to be entered.
    const bool was_flat = is_.Zero(expired);
    // With `expired` 0 and `now` 2, an entry of 2 on this bar leaves nothing carried and nothing
    // to write; without it, only the re-entry of 2 follows.
    if (was_flat && !is_.SameSign(carried, now)) return;

    *v_.pos_amnt = library_.AbsoluteValue(carried);
    if (!was_flat) {
        *v_.pos_amnt0 = library_.AbsoluteValue(expired);
        SetSide(DirectionOf(expired).exit);
        WriteExpiry("FSDMexit");
    }
    // If nothing was carried, the exit stands without a re-entry.
    if (is_.Positive(*v_.pos_amnt)) {
        SetSide(DirectionOf(now).entry);
        WriteReentry("FSDMentry", chart_.Open(kThisBar));
    }
}

// The position moved away from `from` between the cut-off and the close, when the weekly contract
// no longer traded. What it gave up leaves at the cut-off; what it took on enters now.
void RollOver::SimulateMove(const Direction& from, const IffCall& contracts_on_other_side) {
    // Multiplying by the entry sign makes a move away from `from` positive for either side.
    const double held = from.entry.sign * *v_.mp_wfsd1330;
    const double moved = from.entry.sign * (*v_.mp_wfsd1330 - *v_.pos_at1345);

    // From 2 to -1, `held` is 2 and `moved` 3, so 2 leave and 1 enters on the other side. From 3
    // to 1, 2 leave and the call gives 0, so nothing enters. From -1 to -3, nothing was held on
    // this side and the 2 moved enter.
    if (is_.Positive(held)) {
        *v_.pos_amnt = library_.ListMinimum(held, moved);
        WriteSimulatedExit(from.exit);
        *v_.pos_amnt = contracts_on_other_side.Evaluate();
    } else {
        *v_.pos_amnt = moved;
    }
    if (is_.Positive(*v_.pos_amnt)) WriteSimulatedEntry(Opposite(from).entry);
}

void RollOver::WriteSimulatedExit(const Side& side) {
    SetSimulatedBody(*v_.wfsd_price, "FSDSimExit", side);
    file_.Write(DateOfBar(kPreviousBar), *v_.fsdsession1endtime, *v_.pos_amnt);
}

void RollOver::WriteSimulatedEntry(const Side& side) {
    SetSimulatedBody(chart_.Close(kThisBar), "FSDSimEntry", side);
    const StudyText time(library_.FormatTimeText(kTimeFormat, v_.iogbartime.now()));
    file_.Write(DateOfBar(kThisBar), time, *v_.pos_amnt);
}

// Both records of a move state the position at the close, even the exit that precedes the entry.
void RollOver::SetSimulatedBody(double price, const char* tag, const Side& side) {
    file_.SetBody({.price = Field::Price(price),
                   .tag = tag,
                   .side = side.name,
                   .sign = Field::Whole(side.sign),
                   .position = Field::Whole(*v_.pos_at1345)});
}

void RollOver::SetSide(const Side& side) {
    *v_.str0 = side.name;
    *v_.str1 = library_.NumberToText(side.sign, 0);
}

void RollOver::WriteExpiry(const char* tag) {
    SetRolledBody(chart_.Close(kPreviousBar), tag, 0);
    file_.Write(DateOfBar(kPreviousBar), *v_.fsdsession1endtime, *v_.pos_amnt0);
}

// Stamped one minute after the session's start.
void RollOver::WriteReentry(const char* tag, double price) {
    SetRolledBody(price, tag, v_.cp.now());
    // The minute is added to the HHMM number, so 845 becomes 846; this relies on a start that is
    // not at minute 59.
    const HostTime start =
        IsInNightSession() ? *v_.nightsessionstarttime : *v_.morningsessionstarttime;
    *v_.fsdentrydt =
        library_.FormatTimeText(kTimeFormat, library_.HostTimeToSerial(Truncated(start + 1)));
    file_.Write(DateOfBar(kThisBar), *v_.fsdentrydt, *v_.pos_amnt);
}

void RollOver::SetRolledBody(double price, const char* tag, double position) {
    file_.SetBody({.price = Field::Price(price),
                   .tag = tag,
                   .side = *v_.str0,
                   .sign = Field::Text(*v_.str1),
                   .position = Field::Whole(position)});
}

bool RollOver::IsInNightSession() {
    constexpr HostTime kNightSessionOpen = 1500;
    if (is_.AtLeast(chart_.Time(kThisBar), *v_.nightsessionstarttime)) {
        const HostTime open = host_.BarSessionOpenTime(kOwnDataStream);
        if (is_.AtMost(chart_.Time(kThisBar), open)) return true;
    }
    // A bar at 1501 in a session opened at 1500 fails the range test above and is recognised here;
    // one at 846 in a session opened at 845 fails both.
    return is_.Equal(host_.BarSessionOpenTime(kOwnDataStream), kNightSessionOpen);
}

SerialDateTime RollOver::DateOfBar(double bars_ago) {
    return library_.HostDateToSerial(Truncated(chart_.Date(bars_ago)));
}

}  // namespace fsd
