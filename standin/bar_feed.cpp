/*
 * Replays a chart's bars one by one and shows them to plug-ins by field number. A plug-in gets a
 * provider from the factory, a series from the provider, and from the series a value some bars
 * back. Every such read goes through `At`, which counts from the one `index_`, so a single
 * `Advance` moves all series together.
 */
#include "standin/bar_feed.h"

#include <algorithm>
#include <string>

#include "standin/host_error.h"

namespace fsd::standin {
namespace {

constexpr int32_t kFieldCount = 38;

// Gives a reference because `ValueAt` hands out the value's address, which has to point into the
// bar itself.
const double& FieldOf(const Bar& bar, int32_t field) {
    switch (field) {
        case BarFieldOpen:
            return bar.open;
        case BarFieldClose:
            return bar.close;
        case BarFieldDate:
            return bar.date;
        case BarFieldTime:
            return bar.time;
    }
    throw HostError("the stand-in host has no values for bar field " + std::to_string(field));
}

}  // namespace

BarFeed::BarFeed(std::span<const Bar> bars) : bars_(bars) {
    for (int32_t field = 0; field < kFieldCount; ++field) providers_.emplace_back(*this, field);
}

bool BarFeed::Advance() {
    // A chart without bars stops here at once: -1 + 1 equals its size of 0.
    if (index_ + 1 == std::ssize(bars_)) return false;
    ++index_;
    return true;
}

const Bar& BarFeed::At(double bars_ago) const {
    if (index_ < 0 || bars_ago < 0) throw HostError("a plug-in read a bar that has yet to come");
    // At index 2, 1 bar ago is bar 1; 5 bars ago would be -3 and is raised to bar 0.
    return bars_[static_cast<size_t>(std::max(0.0, index_ - bars_ago))];
}

BarFeed::Table BarFeed::Slots() {
    return Table("BarSeriesFactory")
        .Serve(&BarSeriesFactory::ProviderOfField,
               [](BarFeed& feed, int32_t field) { return feed.providers_.at(field).face(); });
}

BarFeed::Provider::Table BarFeed::Provider::Slots() {
    return Table("BarSeriesProvider")
        .Serve(&BarSeriesProvider::SeriesOf,
               [](Provider& self, int32_t) { return self.series_.face(); });
}

BarFeed::Series::Table BarFeed::Series::Slots() {
    return Table("BarSeries").Serve(&BarSeries::ValueAt, [](Series& self, double bars_ago) {
        return &FieldOf(self.feed_.At(bars_ago), self.field_);
    });
}

}  // namespace fsd::standin
