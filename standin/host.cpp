/*
 * Loads studies from plug-in files, replays the chart to them and checks their memory use at the
 * end. Creating a study can call back into `BindFunction`, which loads further functions before
 * the first one is finished. `Start` wires the studies and rewinds the chart, each `NextBar` moves
 * the bars, then the positions, then the strategy, and `Close` destroys the studies before it
 * audits the allocations. `Slots` is the table through which plug-ins reach all this.
 */
#include "standin/host.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "standin/host_error.h"
#include "standin/shared_library.h"

namespace fsd::standin {
namespace {

constexpr const char* kInstrumentName = "DEMO";

constexpr HostTime kDayOpen = 845;
constexpr HostTime kDayClose = 1345;
constexpr HostTime kNightOpen = 1500;
constexpr HostTime kNightClose = 500;

HostTime SessionOpen(const Bar& bar) {
    // Bars carry their end time, so one stamped 500 still belongs to the night and gives 1500,
    // while one stamped 900 gives 845.
    return bar.time > kNightClose && bar.time < kNightOpen ? kDayOpen : kNightOpen;
}

// Tests for equality, as the last bar of a session is stamped with exactly the closing time.
bool EndsSession(const Bar& bar) { return bar.time == kDayClose || bar.time == kNightClose; }

// Each comparison counts as 0 or 1: -3 gives 0 - 1 = -1, and 0 gives 0.
double Sign(double value) { return (value > 0) - (value < 0); }

}  // namespace

// A study, and the plug-in that must stay loaded while it lives.
class Host::LoadedStudy {
public:
    LoadedStudy(StudyHost* host, const std::string& folder, const std::string& name)
        : host_(host), plugin_(folder, name), destroy_(plugin_.Find<DestroyFunction>("Destroy")) {
        // A plug-in must have this export, but every version has the same slots.
        plugin_.Find<VersionFunction>("Version");
        handle_ = plugin_.Find<CreateFunction>("Create")(host, /*context=*/nullptr, /*flags=*/0);
        // Throwing from the constructor skips the destructor, so `destroy_` is not called for a
        // study that was never made.
        if (!handle_) throw HostError(plugin_.path() + ": the plug-in made no study");
    }
    // The body runs before the members are destroyed, so the plug-in's code is still loaded during
    // this call.
    ~LoadedStudy() { destroy_(host_, handle_); }

    StudyHandle handle() const { return handle_; }

private:
    StudyHost* host_;
    // Must stay ahead of `destroy_`, which is looked up in it during construction.
    SharedLibrary plugin_;
    DestroyFunction* destroy_;
    StudyHandle handle_;
};

Host::Host(std::string plugin_folder, const ChartData& chart)
    : plugin_folder_(std::move(plugin_folder)),
      bars_(chart.bars),
      positions_(chart),
      services_(allocator_) {
    ++StandInRunnerState().open_hosts;
}

Host::~Host() {
    try {
        // Does nothing if the host was closed before. An error cannot leave a destructor, so it is
        // printed and the program ends.
        Close();
    } catch (const HostError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::abort();
    }
}

FunctionStudy& Host::LoadFunction(const std::string& name) {
    // Functions that this one binds enter the list first, because `Load` returns only after they
    // have been loaded.
    return *functions_.emplace_back(static_cast<FunctionStudy*>(Load(name)));
}

void Host::LoadStrategy(const std::string& name) {
    strategy_ = static_cast<StrategyStudy*>(Load(name));
}

void Host::Start() {
    // Wiring happens once in the host's life, however often a calculation is started again.
    if (!std::exchange(is_wired_, true)) {
        if (strategy_) strategy_->WireExpressions();
        for (FunctionStudy* function : functions_) function->WireExpressions();
    }
    bars_.Rewind();
    positions_.Rewind();
    services_->Reset();
    // Comes after the rewinding and the reset, so that the studies do not refresh from the state
    // of the previous run.
    RefreshCaches();
}

bool Host::NextBar() {
    if (!bars_.Advance()) return false;
    // The positions catch up before the strategy computes, so that it sees those that belong to
    // the new bar.
    positions_.AdvanceTo(bars_.index());
    if (strategy_) strategy_->ComputeBar();
    return true;
}

void Host::MoveStorage() {
    services_->MoveStorage();
    RefreshCaches();
}

// Studies go from the back, so one that binds functions is destroyed before the functions it may
// still refer to. The services are emptied before the audit, which marks the host as closed even
// if the audit throws.
void Host::Close() {
    if (!services_) return;
    while (!studies_.empty()) studies_.pop_back();
    services_.reset();

    RunnerState& runner = StandInRunnerState();
    std::string faults = allocator_.ledger().Audit();
    // The runner's heap is shared between hosts. Blocks of another open host are no leak, so only
    // the last one to close audits it.
    if (--runner.open_hosts == 0) faults += runner.heap.Audit();
    if (!faults.empty()) throw HostError(faults);
}

size_t Host::Allocations() {
    return allocator_.ledger().allocations() + StandInRunnerState().heap.allocations();
}

size_t Host::BytesInUse() {
    // The second part is shared, so it includes what other open hosts hold.
    return allocator_.ledger().BytesInUse() + StandInRunnerState().heap.BytesInUse();
}

StudyHandle Host::Load(const std::string& name) {
    // A study loads the functions that it binds while it is being created.
    auto study = std::make_unique<LoadedStudy>(face(), plugin_folder_, name);
    // Added only once it is complete, which puts the functions that it bound ahead of it, the
    // order that `Close` relies on.
    return studies_.emplace_back(std::move(study))->handle();
}

FunctionCall* Host::BindFunction(const char* name) {
    if (const auto builtin = BuiltinCall::Find(name)) {
        // Each binding gets its own call, as the arguments live in it. A deque leaves the earlier
        // ones in place, so the pointers already given out stay valid.
        return builtin_calls_.emplace_back(*builtin, bars_).face();
    }
    return SeenAs<FunctionCall>(&LoadFunction(name));
}

void Host::RefreshCaches() {
    for (FunctionStudy* function : functions_) function->RefreshCaches(true);
    if (strategy_) strategy_->RefreshCaches();
}

Host::Table Host::Slots() {
    // For slots that plug-ins may call but that need no work here; left unserved, they would raise
    // an error.
    const auto nothing = [](auto&, auto...) {};
    // The slots that read `At(0)` raise an error until the first `NextBar`. A position of -3
    // contracts is given in two parts, -1 as factor A and 3 as factor B.
    return Table("StudyHost")
        .Serve(&StudyHost::GetFunctionLibrary, [](auto& host) { return host.library_.face(); })
        .Serve(&StudyHost::GetPositionHistory, [](auto& host) { return host.positions_.face(); })
        .Serve(&StudyHost::GetServices, [](auto& host) { return host.services_->face(); })
        .Serve(&StudyHost::GetBarSeriesFactory, [](auto& host) { return host.bars_.face(); })
        .Serve(&StudyHost::HostBarIndexRef, [](auto& host) { return host.bars_.index_reference(); })
        .Serve(&StudyHost::BindFunction,
               [](auto& host, const char* name, auto...) { return host.BindFunction(name); })

        .Serve(&StudyHost::InstrumentName, [](auto&, int32_t) { return kInstrumentName; })
        .Serve(&StudyHost::FirstSessionCloseTime, [](auto&, int32_t) { return kDayClose; })
        .Serve(&StudyHost::SecondSessionCloseTime, [](auto&, int32_t) { return kNightClose; })
        .Serve(&StudyHost::BarSessionOpenTime,
               [](auto& host, int32_t) { return SessionOpen(host.bars_.At(0)); })
        .Serve(&StudyHost::DataBarFlag,
               [](auto& host, int32_t) { return EndsSession(host.bars_.At(0)); })
        .Serve(&StudyHost::DateTimeOfBar, [](auto& host, int32_t) { return host.bars_.At(0).end; })

        .Serve(&StudyHost::PositionFactorA,
               [](auto& host) { return Sign(host.positions_.contracts()); })
        .Serve(&StudyHost::PositionFactorB,
               [](auto& host) { return std::abs(host.positions_.contracts()); })
        .Serve(&StudyHost::ExitPriceOfPosition,
               [](auto& host, double ago) { return host.positions_.ExitOfPosition(ago).price; })
        .Serve(&StudyHost::ExitDateTimeOfPosition,
               [](auto& host, double ago) { return host.positions_.ExitOfPosition(ago).moment; })

        .Serve(&StudyHost::BeginOffsetEvaluation, nothing)
        .Serve(&StudyHost::EndOffsetEvaluation, nothing)
        .Serve(&StudyHost::BeginFunctionEvaluation, nothing)
        .Serve(&StudyHost::EndFunctionEvaluation, nothing);
}

}  // namespace fsd::standin
