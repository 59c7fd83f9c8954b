// What one bar costs the three plug-ins and the stand-in host together.

#include <benchmark/benchmark.h>

#include <chrono>

#include "standin/trade_recorder.h"

namespace fsd::standin {
namespace {

using namespace std::chrono;

// One-minute bars of the day and night sessions of every weekday. With `bars_per_fill` above 0,
// the position is reversed that often.
ChartData MinuteChart(size_t bar_count, size_t bars_per_fill) {
    ChartData chart;
    const auto add_session = [&](Moment open, Moment close) {
        for (Moment end = open + 1min; end <= close && chart.bars.size() < bar_count; end += 1min) {
            chart.bars.emplace_back(end, 20000, 20001);
        }
    };
    for (sys_days day = 2021y / January / 4; chart.bars.size() < bar_count; day += days(1)) {
        if (weekday(day) == Saturday || weekday(day) == Sunday) continue;
        add_session(day + 8h + 45min, day + 13h + 45min);
        add_session(day + 15h, day + days(1) + 5h);
    }

    int position = 0;
    for (size_t bar = 0; bars_per_fill > 0 && bar < bar_count; bar += bars_per_fill) {
        const int wanted = position > 0 ? -1 : 1;
        chart.fills.push_back({bar, FillTime::kDuringBar, wanted - position, 20000});
        position = wanted;
    }
    return chart;
}

// One iteration is a whole calculation of the weekly contract.
void Bars(benchmark::State& state) {
    const ChartData chart = MinuteChart(state.range(0), state.range(1));
    Host host(FSD_PLUGINS, chart);
    StartRecorder(host, {"bench", 1, FSD_SCRATCH});

    const CallMeter& meter = StandInRunnerState().meter;
    double calls = 0;
    double allocations = 0;
    for (auto _ : state) {
        host.Start();
        // The first bar gives the file's name its size.
        host.NextBar();
        calls -= meter.calls();
        allocations -= host.Allocations();
        host.RunToEnd();
        calls += meter.calls();
        allocations += host.Allocations();
    }

    using Counter = benchmark::Counter;
    const double bars = chart.bars.size();
    state.counters["time/bar"] =
        Counter(bars, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["host_calls/bar"] = Counter(calls / bars, Counter::kAvgIterations);
    state.counters["allocations/bar"] = Counter(allocations / bars, Counter::kAvgIterations);
    state.counters["plugin_bytes"] = host.BytesInUse();
}

BENCHMARK(Bars)
    ->ArgNames({"bars", "bars_per_fill"})
    ->ArgsProduct({{100'000, 1'000'000}, {0, 500}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace fsd::standin
