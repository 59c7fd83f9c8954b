/*
 * Attaches an accessor to each bar field and refreshes, in one pass, whatever has registered
 * itself as caching host pointers. The bar accessors all share one validity flag.
 */
#include "host/study_runtime.h"

namespace fsd {

StudyRuntime::StudyRuntime(StudyHost& host, StudyFlags flags)
    : host_(host), flags_(flags), library_(host.GetFunctionLibrary()) {
    for (int32_t field = 0; field < kBarFieldCount; ++field) {
        BarSeriesAccessor& accessor = bar_fields_[field];
        accessor.Attach(host.GetBarSeriesFactory()->ProviderOfField(field), &cache_valid_);
        RegisterBarSeriesAccessor(&accessor);
    }
}

void StudyRuntime::RegisterInputBinding(InputBinding* binding) { input_bindings_.Append(binding); }

void StudyRuntime::RegisterBarSeriesAccessor(Refreshable* accessor) {
    bar_series_accessors_.Append(accessor);
}

void StudyRuntime::RegisterVariableAccessor(Refreshable* accessor) {
    variable_accessors_.Append(accessor);
}

void StudyRuntime::RefreshCaches(bool fill) {
    // Set even when the caches are being dropped. A callback that failed in `CallbackExpression`
    // may have left it false, which keeps bar fields off their cached series.
    cache_valid_ = true;
    const auto refresh = [fill](Refreshable* cache) { cache->Refresh(fill); };
    bar_series_accessors_.ForEach(refresh);
    input_bindings_.ForEach(refresh);
    variable_accessors_.ForEach(refresh);
}

}  // namespace fsd
