#include "strategy/classification.h"

#include <cmath>

namespace fsd {

void Classification::StartFromRolledPosition() {
    if (*v_.condition21) v_.cp.before() = PositionAfterWeeklyRollOver();
    if (*v_.condition20) v_.cp.before() = PositionAfterMonthlyRollOver();
}

bool Classification::Classify() {
    const double after = v_.cp.now();
    const double before = v_.cp.before();
    if (is_.Equal(after, before) || IsMonthlyRollOverWithoutEntries()) return false;

    if (is_.OppositeSign(before, after)) {
        DescribeOrder(kEntryTag, DirectionOf(after).entry);
        // The monthly roll-over has already closed the old side.
        if (!*v_.condition20) *v_.order_tag_detail = DirectionOf(before).reversal;
    } else if (is_.SameSign(after - before, after)) {
        DescribeOrder(kEntryTag, DirectionOf(after).entry);
    } else if (!is_.Zero(before)) {
        DescribeOrder(kExitTag, DirectionOf(before).exit);
    }
    return true;
}

double Classification::PositionAfterWeeklyRollOver() {
    if (is_.Above(TimeBefore(), kCutOffTime)) return *v_.pos_at1345;

    // The day's bars ended by the cut-off, so a fill at the last one's close shows only now. The
    // roll-over has counted it as held, but it has yet to be written.
    return v_.cp.before() + *v_.pos_at1345 - *v_.mp_wfsd1330;
}

double Classification::PositionAfterMonthlyRollOver() {
    const double now = v_.cp.now();
    const double entered = *v_.pos_amnt_at_sessionfirstbar;

    // The monthly roll-over leaves out what was entered on this bar, even where that replaces a
    // position closed on the same bar. The change is measured from what it did re-enter.
    const bool entries_are_still_held =
        is_.SameSign(entered, now) && is_.AtMost(std::abs(entered), std::abs(now));
    return entries_are_still_held ? now - entered : *v_.pos_at1345;
}

}  // namespace fsd
