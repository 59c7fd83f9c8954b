// Small charts for the tests. A bar's close is its time, and its open half a point less, so that
// a line of the trade file shows where its price came from: the 13:45 bar closes at 1345.00.
#pragma once

#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "standin/chart_data.h"

namespace fsd::standin {

using namespace std::chrono_literals;
using std::chrono::sys_days;

inline const std::string kPlugins = FSD_PLUGINS "/327";

inline constexpr sys_days kWeeklySettlement = 2024y / 3 / 13;
inline constexpr sys_days kMonthlySettlement = 2024y / 3 / 20;

// Days, counted from a settlement day.
enum Day { kTue = -1, kWed = 0, kThu = 1 };

// Which bars a chart has.
struct Sessions {
    bool has_nights = false;
    // The settlement day lacks the day bars that end before the one time or after the other.
    int first_settlement_bar = 900;
    int last_settlement_bar = 1345;
};

inline constexpr Sessions kDayOnly{};
inline constexpr Sessions kDayAndNight{.has_nights = true};
inline constexpr Sessions kDayToCutOff{.last_settlement_bar = 1330};
inline constexpr Sessions kDayToCutOffAndNight{.has_nights = true, .last_settlement_bar = 1330};
inline constexpr Sessions kOneDayBar{.first_settlement_bar = 1345};
inline constexpr Sessions kOneDayBarAndNight{.has_nights = true, .first_settlement_bar = 1345};

struct Order {
    Day day;
    int time;
    FillTime when;
    int quantity;
    double price;
};

inline Order During(Day day, int time, int quantity, double price) {
    return {day, time, FillTime::kDuringBar, quantity, price};
}
inline Order AtClose(Day day, int time, int quantity, double price) {
    return {day, time, FillTime::kAtClose, quantity, price};
}

void AddBars(ChartData& chart, sys_days date, std::initializer_list<int> times);

// Tuesday to Thursday. Each day has bars at 09:00, 09:15, 13:15, 13:30 and 13:45, and each night
// at 15:15, 15:30, 23:45, 00:00 and 05:00, but for those that `sessions` leaves out.
ChartData ChartAround(sys_days wednesday, Sessions sessions, const std::vector<Order>& orders);

}  // namespace fsd::standin
