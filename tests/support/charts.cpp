/*
 * Builds charts around a settlement Wednesday, with fills tied to their bars by index. Prices
 * follow from the time, so the bar at 915 opens at 914.5 and closes at 915.
 */
#include "tests/support/charts.h"

namespace fsd::standin {

using std::chrono::days;

void AddBars(ChartData& chart, sys_days date, std::initializer_list<int> times) {
    for (const int time : times)
        chart.bars.emplace_back(date + FromHostTime(time), time - 0.5, time);
}

ChartData ChartAround(sys_days wednesday, Sessions sessions, const std::vector<Order>& orders) {
    ChartData chart;
    for (const Day day : {kTue, kWed, kThu}) {
        for (const int time : {900, 915, 1315, 1330, 1345}) {
            const bool is_left_out = day == kWed && (time < sessions.first_settlement_bar ||
                                                     time > sessions.last_settlement_bar);
            if (!is_left_out) AddBars(chart, wednesday + days(day), {time});
        }
        if (!sessions.has_nights) continue;
        AddBars(chart, wednesday + days(day), {1515, 1530, 2345});
        // Bars after midnight carry the next date and still precede that day's 900 bar.
        AddBars(chart, wednesday + days(day + 1), {0, 500});
    }
    for (const Order& order : orders) {
        // An order has to name the time of an existing bar, since value() throws otherwise.
        const size_t bar =
            chart.FindBar(wednesday + days(order.day) + FromHostTime(order.time)).value();
        chart.fills.push_back({bar, order.when, order.quantity, order.price});
    }
    return chart;
}

}  // namespace fsd::standin
