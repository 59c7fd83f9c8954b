#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "standin/trade_recorder.h"
#include "tests/support/charts.h"

namespace fsd::standin {

// Matches a function that raises a `HostError` with this in its message.
inline auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<HostError>(testing::HasSubstr(text));
}

// A test with an empty folder of its own.
class ScratchTest : public testing::Test {
protected:
    ScratchTest() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    // Empty if there is no such file.
    static std::string Contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::string Put(const std::string& name, const std::string& contents) {
        std::ofstream(folder + "/" + name, std::ios::binary) << contents;
        return folder + "/" + name;
    }

    // Runs the three plug-ins over the chart and gives the trade file.
    static std::string Record(const ChartData& chart, const RecorderInputs& inputs,
                              const std::string& plugins = kPlugins) {
        Host host(plugins, chart);
        StartRecorder(host, inputs);
        host.RunToEnd();
        return Contents(host.last_file());
    }

    const std::string folder = [] {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        return std::string(FSD_SCRATCH "/") + test.test_suite_name() + "." + test.name();
    }();
};

}  // namespace fsd::standin
