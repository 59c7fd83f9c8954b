#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/abi/study_host.h"
#include "standin/bar_feed.h"
#include "standin/builtin_call.h"
#include "standin/chart_data.h"
#include "standin/function_library.h"
#include "standin/position_book.h"
#include "standin/services.h"

namespace fsd::standin {

// The stand-in host for one chart. It loads plug-ins as files and drives them through their
// exports: load the studies, `Start`, run the bars, `Close`.
// After an error, the only thing left to do with it is to close it.
class Host : public HostObject<Host, StudyHost> {
public:
    static Table Slots();

    // The chart must outlive the host.
    Host(std::string plugin_folder, const ChartData& chart);
    // Closes the host, and ends the program if that finds a fault.
    ~Host();

    // A function is computed when it is evaluated; the strategy on every bar.
    FunctionStudy& LoadFunction(const std::string& name);
    void LoadStrategy(const std::string& name);

    // Begins a calculation from the first bar. May be called again.
    void Start();
    // False when there is no further bar.
    bool NextBar();
    void RunToEnd() {
        while (NextBar()) continue;
    }
    // Moves every value that the host keeps, and tells the studies.
    void MoveStorage();
    // Destroys the studies. A block that was freed twice or never raises a `HostError`.
    void Close();

    Services& services() { return *services_; }
    const std::string& last_file() const { return library_.last_file(); }
    // What has been taken from `HostAllocator` and `_EL_malloc` together.
    size_t Allocations();
    size_t BytesInUse();

private:
    class LoadedStudy;

    StudyHandle Load(const std::string& name);
    FunctionCall* BindFunction(const char* name);
    void RefreshCaches();

    std::string plugin_folder_;
    BarFeed bars_;
    PositionBook positions_;
    FunctionLibrary library_;
    Allocator allocator_;
    // Empty once the host is closed.
    std::optional<Services> services_;
    std::deque<BuiltinCall> builtin_calls_;

    std::vector<std::unique_ptr<LoadedStudy>> studies_;
    std::vector<FunctionStudy*> functions_;
    StrategyStudy* strategy_ = nullptr;
    bool is_wired_ = false;
};

}  // namespace fsd::standin
