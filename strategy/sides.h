// The words of the trade file for buying and selling.
#pragma once

namespace fsd {

inline constexpr const char* kEntryTag = "entry";
inline constexpr const char* kExitTag = "exit";

struct Side {
    const char* name;
    const char* buy_or_sell;
    double sign;
};

// Long or short: how such a position is entered and left, and what its reversal is called.
struct Direction {
    Side entry;
    Side exit;
    const char* reversal;
};

inline constexpr Direction kLong = {{"buy", "buy", 1}, {"sell", "sell", -1}, "sell_and_sellshort"};
inline constexpr Direction kShort = {
    {"sellshort", "sell", -1}, {"buytocover", "buy", 1}, "buytocover_and_buy"};

constexpr const Direction& Opposite(const Direction& direction) {
    return direction.entry.sign > 0 ? kShort : kLong;
}

}  // namespace fsd
