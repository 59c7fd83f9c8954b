/*
 * Converts between moments, serial day counts and the host's packed numbers for dates and times.
 * The packed forms hold decimal digit groups, so they are split and joined with divisions by 100
 * and 10000.
 */
#include "standin/dates.h"

#include <string>

#include "standin/host_error.h"

namespace fsd::standin {

using namespace std::chrono;

namespace {

using SerialDays = duration<double, days::period>;
constexpr sys_days kSerialEpoch = 1899y / December / 30;
constexpr int kHostDateBaseYear = 1900;

}  // namespace

SerialDateTime ToSerial(Moment moment) { return SerialDays(moment - kSerialEpoch).count(); }

Moment FromSerial(SerialDateTime serial) {
    // A serial is a binary fraction of a day and seldom hits a second exactly; cutting it off
    // could give the second before.
    return kSerialEpoch + round<seconds>(SerialDays(serial));
}

int32_t HostDateOf(Moment moment) {
    const year_month_day date = DayOf(moment);
    // 4 October 2017 becomes 117 * 10000 + 10 * 100 + 4 = 1171004.
    return (int{date.year()} - kHostDateBaseYear) * 10000 + unsigned{date.month()} * 100 +
           unsigned{date.day()};
}

int32_t HostTimeOf(Moment moment) {
    const auto clock = ClockOf(moment);
    return static_cast<int32_t>(clock.hours().count() * 100 + clock.minutes().count());
}

year_month_day FromHostDate(int32_t date) {
    if (date == 0) return kSerialEpoch;
    const year_month_day day =
        year(kHostDateBaseYear + date / 10000) / (date / 100 % 100) / (date % 100);
    // 1170230 splits into 30 February 2017 and is refused here.
    if (!day.ok()) throw HostError("a plug-in took " + std::to_string(date) + " for a date");
    return day;
}

minutes FromHostTime(int32_t time) { return hours(time / 100) + minutes(time % 100); }

year_month_day DayOf(Moment moment) { return floor<days>(moment); }

hh_mm_ss<seconds> ClockOf(Moment moment) { return hh_mm_ss(moment - floor<days>(moment)); }

}  // namespace fsd::standin
