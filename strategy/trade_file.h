#pragma once

#include <string_view>

#include "strategy/bar_step.h"
#include "strategy/call_table.h"

namespace fsd {

inline constexpr const char* kTimeFormat = "HH:mm:ss";
inline constexpr int32_t kPriceDecimals = 2;

// A field of a record: a finished text, or a number that the host is to put into words.
struct Field {
    static Field Text(const char* text) { return {.text = text}; }
    static Field Text(const StudyText& text) { return Text(text.c_str()); }
    static Field Price(double price) { return {.number = price, .decimals = kPriceDecimals}; }
    static Field Whole(double number) { return {.number = number}; }

    const char* text = nullptr;
    double number = 0;
    int32_t decimals = 0;
};

// What follows instrument, date and time on a line.
struct RecordBody {
    Field price;
    std::string_view tag;
    std::string_view tag_suffix = "";
    std::string_view side;
    Field sign;
    Field position;
};

// The strategy's only output. A record is `SetBody`, then `Write`.
class TradeFile : BarStep {
public:
    TradeFile(const StepContext& context, const PlainCall& bar_number)
        : BarStep(context), bar_number_(bar_number) {}

    // Names the file for this bar. On the first bar, removes what an earlier calculation wrote.
    void Prepare();

    void SetBody(const RecordBody& body);
    // Appends the line once for each contract. The host does not say whether that worked.
    void Write(SerialDateTime date, std::string_view time, double contracts);

private:
    bool IsFirstBar() const;
    void SettleFolder();
    const char* TextOf(const Field& field);

    const PlainCall& bar_number_;
};

}  // namespace fsd
