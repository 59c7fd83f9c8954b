#include "strategy/classification.h"

#include <cmath>

namespace fsd {

void Classification::StartFromRolledPosition() {
    if (!*v_.condition20 && !*v_.condition21) return;
    const double now = v_.cp.now();
    const double entered = *v_.pos_amnt_at_sessionfirstbar;

    // The monthly roll-over leaves out what was entered on this bar, even where that replaces a
    // position closed on the same bar. The change is measured from what it did re-enter.
    const bool entries_are_still_held = *v_.condition20 && is_.SameSign(entered, now) &&
                                        is_.AtMost(std::abs(entered), std::abs(now));
    v_.cp.before() = entries_are_still_held ? now - entered : *v_.pos_at1345;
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

}  // namespace fsd
