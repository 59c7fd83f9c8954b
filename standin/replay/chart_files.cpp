#include "standin/replay/chart_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>

#include "standin/replay/csv_reader.h"

namespace fsd::standin {
namespace {

using namespace std::chrono;

// Every contract is a line of the trade file.
constexpr int kMaxQuantity = 10000;
constexpr year kFirstYear{1900};

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// In `shape`, 0 stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape, [](char is, char wanted) {
        return wanted == '0' ? is >= '0' && is <= '9' : is == wanted;
    });
}

int Digits(std::string_view text, size_t start, size_t count) {
    return *Parse<int>(text.substr(start, count));
}

sys_days ReadDate(const CsvReader& row) {
    if (const std::string_view text = row["date"]; HasShape(text, "0000-00-00")) {
        const year_month_day date =
            year(Digits(text, 0, 4)) / Digits(text, 5, 2) / Digits(text, 8, 2);
        if (date.ok() && date.year() >= kFirstYear) return date;
    }
    row.Reject("date", "is not a date from 1900 on, written as YYYY-MM-DD");
}

minutes ReadTime(const CsvReader& row) {
    if (const std::string_view text = row["time"]; HasShape(text, "00:00")) {
        const hours hour(Digits(text, 0, 2));
        const minutes minute(Digits(text, 3, 2));
        if (hour < 24h && minute < 60min) return hour + minute;
    }
    row.Reject("time", "is not a time of day, written as HH:MM");
}

Moment ReadMoment(const CsvReader& row) {
    const sys_days date = ReadDate(row);
    return date + ReadTime(row);
}

double ReadPrice(const CsvReader& row, std::string_view column) {
    const std::optional<double> price = Parse<double>(row[column]);
    if (!price || !std::isfinite(*price)) row.Reject(column, "is not a finite number");
    return *price;
}

int ReadQuantity(const CsvReader& row) {
    const int quantity = Parse<int>(row["quantity"]).value_or(0);
    if (quantity == 0 || quantity < -kMaxQuantity || quantity > kMaxQuantity) {
        row.Reject("quantity", "is not a whole number from 1 to " + std::to_string(kMaxQuantity) +
                                   ", negative to sell");
    }
    return quantity;
}

FillTime ReadFillTime(const CsvReader& row) {
    if (row["when"] == "during") return FillTime::kDuringBar;
    if (row["when"] == "close") return FillTime::kAtClose;
    row.Reject("when", "is neither \"during\" nor \"close\"");
}

void ReadBars(const std::string& path, std::vector<Bar>& bars) {
    CsvReader row(path, {"date", "time", "open", "close"});
    while (row.NextRow()) {
        const Bar bar{ReadMoment(row), ReadPrice(row, "open"), ReadPrice(row, "close")};
        if (!bars.empty() && bar.end <= bars.back().end) {
            row.Reject("bars out of order: this one is not later than the one before");
        }
        bars.push_back(bar);
    }
    if (bars.empty()) row.Reject("the file has no bars");
}

bool ComesBefore(const Fill& a, const Fill& b) {
    return std::tie(a.bar_index, a.time) < std::tie(b.bar_index, b.time);
}

void ReadFills(const std::string& path, ChartData& chart) {
    CsvReader row(path, {"date", "time", "when", "quantity", "price"});
    while (row.NextRow()) {
        const std::optional<size_t> bar = chart.FindBar(ReadMoment(row));
        if (!bar) row.Reject("the fill is on no bar: none has this date and time");
        const Fill fill{*bar, ReadFillTime(row), ReadQuantity(row), ReadPrice(row, "price")};
        if (!chart.fills.empty() && ComesBefore(fill, chart.fills.back())) {
            row.Reject("fills out of order: this one is earlier than the one before");
        }
        chart.fills.push_back(fill);
    }
}

}  // namespace

ChartData ReadChart(const std::string& bars_path, const std::string& fills_path) {
    ChartData chart;
    ReadBars(bars_path, chart.bars);
    ReadFills(fills_path, chart);
    return chart;
}

}  // namespace fsd::standin
