#pragma once

#include <deque>
#include <span>

#include "host/abi/host_storage.h"
#include "standin/chart_data.h"
#include "standin/host_object.h"

namespace fsd::standin {

// The chart's bars, which of them is current, and the `BarSeriesFactory` that shows them.
class BarFeed : public HostObject<BarFeed, BarSeriesFactory> {
public:
    static Table Slots();

    explicit BarFeed(std::span<const Bar> bars);

    // Back to before the first bar.
    void Rewind() { index_ = -1; }
    // False when there is no further bar.
    bool Advance();

    int32_t index() const { return index_; }
    int32_t** index_reference() { return &index_address_; }
    // No bar lies before the first: asking further back gives the first bar.
    const Bar& At(double bars_ago) const;

private:
    class Series : public HostObject<Series, BarSeries> {
    public:
        static Table Slots();
        Series(const BarFeed& feed, int32_t field) : feed_(feed), field_(field) {}

    private:
        const BarFeed& feed_;
        int32_t field_;
    };

    class Provider : public HostObject<Provider, BarSeriesProvider> {
    public:
        static Table Slots();
        Provider(const BarFeed& feed, int32_t field) : series_(feed, field) {}

    private:
        Series series_;
    };

    std::span<const Bar> bars_;
    int32_t index_ = -1;
    int32_t* index_address_ = &index_;
    std::deque<Provider> providers_;
};

}  // namespace fsd::standin
