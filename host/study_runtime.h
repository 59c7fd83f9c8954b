#pragma once

#include <array>

#include "host/abi/study.h"
#include "host/abi/study_host.h"
#include "host/bar_series_accessor.h"
#include "host/comparison_tolerance.h"
#include "host/host_version.h"
#include "host/owned_expressions.h"
#include "host/study_list.h"

namespace fsd {

// Counts of bars ago.
inline constexpr double kThisBar = 0;
inline constexpr double kPreviousBar = 1;

// What every study embeds: its way to the host, the expressions that it owns, and the lists of
// everything in it that caches pointers into host storage.
class StudyRuntime final : public RuntimeInterface {
public:
    StudyRuntime(StudyHost& host, StudyFlags flags);

    void RegisterInputBinding(InputBinding* binding) override;
    void RegisterBarSeriesAccessor(Refreshable* accessor) override;
    void RegisterVariableAccessor(Refreshable* accessor) override;
    Boolean* CacheValidAddress() override { return &cache_valid_; }
    StudyHost* GetHost() override { return &host_; }
    double* ToleranceAddress() override { return tolerance_.address(); }
    StudyHost* GetContextHost() override { return &host_; }

    // Fetches every cached pointer anew, or drops them all when `fill` is false.
    void RefreshCaches(bool fill);

    double BarValue(BarField field, double bars_ago) const {
        return bar_fields_[field].At(bars_ago);
    }
    bool IsAtMost(double a, double b) const { return tolerance_.AtMost(a, b); }

    StudyHost& host() const { return host_; }
    HostServices& services() const { return *host_.GetServices(); }
    HostFunctionLibrary& library() const { return *library_; }
    StudyFlags flags() const { return flags_; }
    bool property_flag() const { return property_flag_; }
    const ComparisonTolerance& tolerance() const { return tolerance_; }
    OwnedExpressions& owned_expressions() { return owned_expressions_; }
    StudyList<InputBinding*>& input_bindings() { return input_bindings_; }

private:
    class Context final : public RuntimeContext {
    public:
        explicit Context(StudyRuntime& runtime) : runtime_(runtime) {}
        double* ToleranceAddress() override { return runtime_.ToleranceAddress(); }
        StudyHost* GetContextHost() override { return runtime_.GetContextHost(); }

    private:
        StudyRuntime& runtime_;
    };

    StudyHost& host_;
    StudyFlags flags_;
    bool property_flag_ = false;
    ComparisonTolerance tolerance_;
    HostFunctionLibrary* library_;
    // The host sees these four released from the last to the first.
    OwnedExpressions owned_expressions_{host_};
    StudyList<InputBinding*> input_bindings_;
    StudyList<Refreshable*> bar_series_accessors_;
    StudyList<Refreshable*> variable_accessors_;
    // While false, bar fields are not read through their cached series.
    Boolean cache_valid_ = true;
    std::array<BarSeriesAccessor, kBarFieldCount> bar_fields_;
    // There for the host alone.
    Context context_{*this};
    [[maybe_unused]] RuntimeContext* context_face_ = &context_;
};

}  // namespace fsd
