#pragma once

#include "host/abi/host_storage.h"

namespace fsd {

// Reads one field of the chart's bars, through a cached series while the runtime allows it.
class BarSeriesAccessor final : public Refreshable {
public:
    void Attach(BarSeriesProvider* provider, const Boolean* cache_valid) {
        provider_ = provider;
        cache_valid_ = cache_valid;
    }

    void Refresh(bool fill) override { cached_ = fill ? Fetch() : nullptr; }

    double At(double bars_ago) const {
        BarSeries* const series = cached_ && *cache_valid_ ? cached_ : Fetch();
        return *series->ValueAt(bars_ago);
    }

private:
    BarSeries* Fetch() const { return provider_->SeriesOf(kOwnDataStream); }

    BarSeriesProvider* provider_ = nullptr;
    BarSeries* cached_ = nullptr;
    const Boolean* cache_valid_ = nullptr;
};

}  // namespace fsd
