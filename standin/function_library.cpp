/*
 * Serves a plug-in's calls for dates, numbers, text and files. The calendar slots go through the
 * conversions of `dates.h`. The text slots build their text and pass it to `Answer`, which keeps
 * it in a single buffer and returns a pointer into it. The file operations first call `UsePath`,
 * which stores the path in `last_file_`, and `ReportFileError` then names that path in its
 * message.
 */
#include "standin/function_library.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "standin/dates.h"
#include "standin/host_error.h"

namespace fsd::standin {
namespace {

using std::chrono::sys_days;

double Minimum(int32_t count, va_list values) {
    // The starting value loses to any finite number, and is itself the answer when the count is 0.
    // The list must hold doubles, as `va_arg` reads it without any check of the types.
    double minimum = std::numeric_limits<double>::infinity();
    while (count-- > 0) minimum = std::min(minimum, va_arg(values, double));
    return minimum;
}

std::string FixedText(double value, int32_t decimals) {
    // Room for the largest double.
    char text[400];
    // `to_chars` writes no terminating zero, so the text is built from the range up to `end`. 3.5
    // with 2 decimals gives "3.50".
    const auto [end, error] =
        std::to_chars(text, std::end(text), value, std::chars_format::fixed, decimals);
    // The largest double takes 309 digits, and a sign and a point bring that to 311, which leaves
    // it 89 decimals before the buffer is full.
    if (error != std::errc()) throw HostError("a plug-in asked for too many decimals");
    return {text, end};
}

// Three numbers in the one format that the stand-in knows for them.
std::string Formatted(std::string_view format, std::string_view known_format, const char* pattern,
                      long long first, long long second, long long third) {
    // The match is exact, so a format that differs in a single letter raises an error instead of
    // giving text in another layout.
    if (format != known_format) {
        throw HostError("the stand-in host lacks the format " + std::string(format));
    }
    char text[64];
    std::snprintf(text, sizeof text, pattern, first, second, third);
    return text;
}

std::string DateText(const char* format, SerialDateTime moment) {
    const auto date = DayOf(FromSerial(moment));
    return Formatted(format, "yyyy/MM/dd", "%04lld/%02lld/%02lld", int{date.year()},
                     unsigned{date.month()}, unsigned{date.day()});
}

std::string TimeText(const char* format, SerialDateTime moment) {
    // Date and time text both round to the second through `FromSerial`. A moment just short of
    // midnight therefore moves to 00:00:00 here and to the next day in `DateText`, and the two
    // agree.
    const auto clock = ClockOf(FromSerial(moment));
    return Formatted(format, "HH:mm:ss", "%02lld:%02lld:%02lld", clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

std::string_view Right(std::string_view text, size_t count) {
    // Limiting the count keeps the start from falling below 0: 5 characters of "abc" give 3 - 3 =
    // 0, the whole text.
    return text.substr(text.size() - std::min(count, text.size()));
}

}  // namespace

void FunctionLibrary::RemoveFile(const char* path) {
    // A file that does not exist is no failure, since the caller wants it gone.
    if (unlink(UsePath(path)) != 0 && errno != ENOENT) ReportFileError("removed");
}

void FunctionLibrary::AppendTextToFile(const char* path, const char* text) {
    // Binary mode keeps the "\r\n" of `LineTerminator` as it is; text mode could add a second "\r"
    // on Windows.
    std::FILE* const file = std::fopen(UsePath(path), "ab");
    if (!file) ReportFileError("written");
    const bool written = std::fputs(text, file) >= 0;
    // `fclose` stands first so that the file is closed even after a failed write. It also flushes
    // the buffer, so a full disk may show only here.
    if (std::fclose(file) != 0 || !written) ReportFileError("written");
}

const char* FunctionLibrary::UsePath(const char* path) {
    last_file_ = path;
#ifndef _WIN32
    std::ranges::replace(last_file_, '\\', '/');
#endif
    // Points into `last_file_`, and so holds only until the next file operation.
    return last_file_.c_str();
}

void FunctionLibrary::ReportFileError(const char* what) const {
    // Read before the message is put together, because building strings may change `errno`.
    const char* const reason = std::strerror(errno);
    throw HostError(last_file_ + ": cannot be " + what + " (" + reason + ")");
}

const char* FunctionLibrary::Answer(std::string_view text) { return answer_.assign(text).c_str(); }

FunctionLibrary::Table FunctionLibrary::Slots() {
    using Library = HostFunctionLibrary;
    return Table("HostFunctionLibrary")
        .Serve(&Library::RemoveFile, [](auto& self, const char* path) { self.RemoveFile(path); })
        .Serve(&Library::AppendTextToFile,
               [](auto& self, auto... arguments) { self.AppendTextToFile(arguments...); })

        .Serve(&Library::ListMinimum,
               [](auto&, int32_t count, va_list values) { return Minimum(count, values); })
        .Serve(&Library::WholeNumberValue, [](auto&, double value) { return std::trunc(value); })
        .Serve(&Library::AbsoluteValue, [](auto&, double value) { return std::abs(value); })

        .Serve(&Library::HostDateToSerial,
               [](auto&, int32_t date) { return ToSerial(sys_days(FromHostDate(date))); })
        .Serve(&Library::MonthOfDate,
               [](auto&, int32_t date) { return unsigned{FromHostDate(date).month()}; })
        .Serve(&Library::DayInMonthOfDate,
               [](auto&, int32_t date) { return unsigned{FromHostDate(date).day()}; })
        .Serve(&Library::WeekdayOfDate,
               [](auto&, int32_t date) {
                   // Counts from Sunday as 0, which makes Monday 1 and Saturday 6, as in the
                   // host's own numbering.
                   return std::chrono::weekday(FromHostDate(date)).c_encoding();
               })
        .Serve(&Library::HostTimeToSerial,
               [](auto&, int32_t time) { return ToSerial(FromSerial(0) + FromHostTime(time)); })
        .Serve(&Library::SerialToHostTime,
               [](auto&, SerialDateTime moment) { return HostTimeOf(FromSerial(moment)); })

        .Serve(&Library::FormatDateText,
               [](auto& self, auto... arguments) { return self.Answer(DateText(arguments...)); })
        .Serve(&Library::FormatTimeText,
               [](auto& self, auto... arguments) { return self.Answer(TimeText(arguments...)); })
        .Serve(&Library::NumberToText,
               [](auto& self, auto... arguments) { return self.Answer(FixedText(arguments...)); })
        .Serve(&Library::RightText,
               [](auto& self, auto... arguments) { return self.Answer(Right(arguments...)); })
        .Serve(&Library::LineTerminator, [](auto& self) { return self.Answer("\r\n"); });
}

}  // namespace fsd::standin
